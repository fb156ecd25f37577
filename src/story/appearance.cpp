#include "src/story/appearance.h"

#include <algorithm>

namespace velmora {

MyColor::MyColor(std::string id, int red, int green, int blue)
    : idCol(std::move(id)),
      shader(std::nullopt),
      col{static_cast<float>(red) / 255.0f, static_cast<float>(green) / 255.0f,
          static_cast<float>(blue) / 255.0f, 1.0f} {}

void ClothesData::Copy(const ClothesData& cd) {
  outfitOption = cd.outfitOption;
  // Pairs only: a record whose lists differ in length copies the common part.
  const std::size_t n = std::min(cd.indexes.size(), cd.colors.size());
  for (std::size_t i = 0; i < n; ++i) {
    indexes.push_back(cd.indexes[i]);
    colors.push_back(cd.colors[i]);
  }
}

}  // namespace velmora
