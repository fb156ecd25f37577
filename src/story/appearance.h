#pragma once
// Appearance records of the heroine's catalog (filled by the catalog reader)
// and the saved outfit.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/math.h"

namespace velmora {

struct MyColor {
  MyColor() = default;
  // From integer channels 0..255: each divided by 255, alpha 1; the shader
  // stays unset.
  MyColor(std::string id, int red, int green, int blue);

  std::string idCol = "0";
  // Name of a special material ("vivid", "hard"); "null" by default, unset
  // (no value) for a colour built from channels without a shader.
  std::optional<std::string> shader = std::string("null");
  engine::Color col = engine::Color::White();
};

// A hair style: the sprite parts that make it up ("null" means no part).
// Not the enumeration enums::HairType.
struct HairType {
  std::string idHairType = "0";
  std::string back = "HairBack01";
  std::string front = "HairFront1";
  std::string side = "null";
  std::string headWear = "null";
};

struct ClothesType {
  std::string idClothes = "0";
  std::string name = "Crimson";
};

struct EarringType {
  EarringType(std::string id, std::string earringName)
      : idEarring(std::move(id)), name(std::move(earringName)) {}
  std::string idEarring;
  std::string name;
};

struct HairAccessories {
  std::string idAccessories = "0";
  std::string name = "Crimson";
};

// A predefined outfit palette.
struct ColorPallete {
  engine::Color dressColor;
  engine::Color jacketColor;
  engine::Color topColor;
  engine::Color bottomColor;
  engine::Color scarfColor;
};

// An outfit: the item index and tint of each clothes slot (dress, jacket,
// top, bottom, scarf), parallel lists.
struct ClothesData {
  int outfitOption = 0;
  std::vector<int> indexes;
  std::vector<engine::Color> colors;

  // Copies outfitOption and appends every (indexes[i], colors[i]) of `cd`.
  void Copy(const ClothesData& cd);
};

}  // namespace velmora
