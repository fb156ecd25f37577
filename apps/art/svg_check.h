#pragma once
// What the game's SVG rasteriser draws: paths and basic shapes, groups with
// transforms and opacity, linear and radial gradients, presentation
// attributes and `style`. Everything else (clip paths, masks, <use>, text,
// embedded images, filters) it ignores or drops without a word, so the
// shipped art keeps to this subset.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace art {

struct SvgSize {
  float width = 0;
  float height = 0;
};

// The picture's size in its own units (viewBox, else width and height).
std::optional<SvgSize> SvgTextSize(std::string_view svg);
std::optional<SvgSize> SvgFileSize(const std::filesystem::path& file);

// Why the SVG text falls outside the subset, one line a problem (an empty
// list when it keeps to it): not well-formed, an element or attribute the
// rasteriser does not draw, a style property it does not know, a paint
// that refers to no gradient of the file.
std::vector<std::string> SubsetProblems(std::string_view svg);

}  // namespace art
