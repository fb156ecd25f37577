/*
 * Turns a resource path into sprites, from an XML sheet, a single picture or the folder's picture
 * index. ReadAllSprites chooses the source, and sheets and index entries both build their sprites
 * through ReadSprite. LoadAllSprites puts the resources' cache in front of this, and LoadSprite
 * takes the first sprite of the result. Files that cannot be parsed and sprites without a name are
 * logged and left out, so callers get a shorter or empty list.
 */
#include "engine/media/sprite.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <pugixml.hpp>

#include "engine/core/log.h"
#include "engine/platform/resources.h"

namespace engine {
namespace {

const std::vector<std::string> kPictureExtensions = {".png", ".jpg", ".svg"};

// Keeps the trailing slash so that a file name can be appended directly: "a/b" gives "a/", and "b"
// gives an empty string.
std::string FolderOf(std::string_view path) {
  const auto slash = path.rfind('/');
  return slash == std::string_view::npos ? std::string() : std::string(path.substr(0, slash + 1));
}

std::string NameOf(std::string_view path) {
  const auto slash = path.rfind('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

}  // namespace

Color Sprite::PlaceholderColor(std::string_view name) {
  // FNV-1a of the name picks a hue-ish mix; kept light so labels stay legible.
  std::uint32_t h = 2166136261u;
  for (unsigned char c : name) {
    h ^= c;
    h *= 16777619u;
  }
  auto channel = [&](int shift) {
    // Maps one byte of the hash to 0.35 for 0 up to 0.90 for 255, so no channel is very dark or
    // fully bright.
    return 0.35f + static_cast<float>((h >> shift) & 0xFF) / 255.0f * 0.55f;
  };
  return {channel(0), channel(8), channel(16), 1};
}

std::shared_ptr<Sprite> Sprite::Placeholder(std::string name) {
  auto s = std::make_shared<Sprite>();
  s->name = std::move(name);
  s->rect = {0, 0, 256, 256};
  return s;
}

namespace {

constexpr const char* kIndexName = "PictureIndex";

// The size of an SVG picture in its own units: the viewBox's, else the
// width and height attributes (a trailing "px" allowed); nothing when the
// file is missing or is no SVG.
std::optional<Rect> SvgBounds(const Resources& resources, const std::string& path) {
  auto file = resources.Resolve(path, {});
  if (!file) return std::nullopt;
  pugi::xml_document doc;
  if (!doc.load_file(file->c_str())) return std::nullopt;
  const pugi::xml_node svg = doc.document_element();
  if (std::string_view(svg.name()) != "svg") return std::nullopt;
  float x = 0, y = 0, w = 0, h = 0;
  // The numbers may be separated by spaces or commas, and the skipped separators do not count
  // towards the 4. The origin is dropped: "10 10 64 32" gives a rect at 0, 0 of 64 x 32.
  if (const char* box = svg.attribute("viewBox").as_string(nullptr);
      box && std::sscanf(box, "%f%*[ ,]%f%*[ ,]%f%*[ ,]%f", &x, &y, &w, &h) == 4) {
    if (w > 0 && h > 0) return Rect{0, 0, w, h};
  }
  // strtof stops at the first character that is not part of the number, so "64px" reads as 64. A
  // missing attribute reads as 0 and leads to no bounds.
  w = std::strtof(svg.attribute("width").as_string("0"), nullptr);
  h = std::strtof(svg.attribute("height").as_string("0"), nullptr);
  if (w > 0 && h > 0) return Rect{0, 0, w, h};
  return std::nullopt;
}

bool IsSvg(std::string_view path) { return path.ends_with(".svg"); }

// The sprite a <sprite> element describes. `folder` is where its own `svg`
// file is looked up; `sheetPicture` the sheet's picture ("" when none).
SpritePtr ReadSprite(const Resources& resources, pugi::xml_node node, const std::string& folder,
                     const std::string& sheetPicture, std::string_view source) {
  auto s = std::make_shared<Sprite>();
  s->name = node.attribute("name").as_string();
  if (s->name.empty()) {
    LogError("Sprites: sheet " + std::string(source) + " has a sprite without a name");
    return nullptr;
  }
  std::optional<Rect> whole;
  // A sprite's own SVG takes the place of the sheet picture. If it cannot be read, the sprite is
  // still returned with its name and rect, but no picture is assigned.
  if (const char* svg = node.attribute("svg").as_string(nullptr); svg && *svg) {
    const std::string candidate = folder + svg;
    if (Resources::IsSafePath(candidate)) whole = SvgBounds(resources, candidate);
    if (whole)
      s->picture = candidate;
    else
      LogError("Sprite " + s->name + " of " + std::string(source) + ": no readable SVG at " +
               candidate);
  } else {
    s->picture = sheetPicture;
    if (IsSvg(sheetPicture)) whole = SvgBounds(resources, sheetPicture);
  }
  // Each missing attribute falls back by itself: on a 64 x 64 SVG, x="8" and w="32" alone give 8,
  // 0, 32, 64. Without SVG bounds the fallback size is 256 x 256.
  const Rect fallback = whole.value_or(Rect{0, 0, 256, 256});
  s->rect = {node.attribute("x").as_float(fallback.x), node.attribute("y").as_float(fallback.y),
             node.attribute("w").as_float(fallback.width),
             node.attribute("h").as_float(fallback.height)};
  return s;
}

std::vector<SpritePtr> ReadSheet(const Resources& resources, const std::filesystem::path& file,
                                 std::string_view path) {
  std::vector<SpritePtr> out;
  pugi::xml_document doc;
  const pugi::xml_parse_result parsed = doc.load_file(file.c_str());
  if (!parsed) {
    LogError("Sprites: sheet " + std::string(path) + " is not valid XML: " + parsed.description());
    return out;
  }
  const pugi::xml_node root = doc.document_element();
  const std::string folder = FolderOf(path);
  std::string picture;
  if (const char* name = root.attribute("picture").as_string(nullptr); name && *name) {
    const std::string candidate = folder + name;
    // The sheet's picture is used only if it resolves; otherwise the name stays empty and sprites
    // can still bring their own SVG.
    if (Resources::IsSafePath(candidate) && resources.Resolve(candidate, {})) picture = candidate;
  }
  // File order is kept, which decides the sprite LoadSprite returns.
  for (pugi::xml_node node : root.children("sprite"))
    if (auto s = ReadSprite(resources, node, folder, picture, path)) out.push_back(std::move(s));
  return out;
}

// The sprites the folder's picture index gives the sheet or picture `path`.
std::vector<SpritePtr> ReadFromIndex(const Resources& resources, std::string_view path) {
  std::vector<SpritePtr> out;
  const std::string folder = FolderOf(path);
  const std::string indexPath = folder + kIndexName;
  auto file = resources.Resolve(indexPath, {".xml"});
  if (!file) return out;
  pugi::xml_document doc;
  const pugi::xml_parse_result parsed = doc.load_file(file->c_str());
  if (!parsed) {
    LogError("Sprites: picture index " + indexPath + " is not valid XML: " + parsed.description());
    return out;
  }
  const std::string name = NameOf(path);
  const pugi::xml_node root = doc.document_element();
  // A sheet entry wins over a picture entry of the same name. Both pass an empty sheet picture, so
  // an indexed sprite gets its picture only from its own svg attribute.
  if (pugi::xml_node sheet = root.find_child_by_attribute("sheet", "name", name.c_str())) {
    for (pugi::xml_node node : sheet.children("sprite"))
      if (auto s = ReadSprite(resources, node, folder, "", indexPath)) out.push_back(std::move(s));
  } else if (pugi::xml_node picture =
                 root.find_child_by_attribute("picture", "name", name.c_str())) {
    if (auto s = ReadSprite(resources, picture, folder, "", indexPath)) out.push_back(std::move(s));
  }
  return out;
}

bool NamesPicture(std::string_view path) {
  for (const std::string& ext : kPictureExtensions)
    if (path.ends_with(ext)) return true;
  return false;
}

std::vector<SpritePtr> ReadAllSprites(const Resources& resources, std::string_view path) {
  // A path that ends in a picture extension skips the sheet lookup. Once a sheet file is found its
  // result is final: an invalid one gives an empty list and does not fall through to the picture
  // or the index.
  if (auto sheetFile = NamesPicture(path) ? std::nullopt : resources.Resolve(path, {".xml"}))
    return ReadSheet(resources, *sheetFile, path);
  if (auto pictureFile = resources.Resolve(path, kPictureExtensions)) {
    auto s = std::make_shared<Sprite>();
    s->name = NameOf(path);
    s->picture = std::string(path);
    // A path given without an extension takes that of the file found, so "ui/star" found as a PNG
    // becomes "ui/star.png".
    if (!std::filesystem::path(s->picture).has_extension())
      s->picture += pictureFile->extension().string();
    // Only an SVG gets its size here; for the other formats the rect stays zero.
    s->rect = {0, 0, 0, 0};
    if (IsSvg(s->picture)) s->rect = SvgBounds(resources, s->picture).value_or(Rect{});
    return {std::move(s)};
  }
  return ReadFromIndex(resources, path);
}

}  // namespace

// A sheet is kept in the resources' cache while any of its sprites is held
// outside it, so the sprites of one sheet are shared by every holder.
std::vector<SpritePtr> LoadAllSprites(const Resources& resources, std::string_view path) {
  using Sheet = const std::vector<SpritePtr>;
  const std::string key = "sprites:" + std::string(path);
  if (auto cached = resources.cache().Find<Sheet>(key)) return *cached;
  auto sheet = std::make_shared<Sheet>(ReadAllSprites(resources, path));
  // An empty result is not cached, so the next call looks at the files again.
  if (sheet->empty()) return {};
  // Captured weakly so that the callback does not itself keep the sheet alive.
  std::weak_ptr<Sheet> weak = sheet;
  resources.cache().Store(key, sheet, [weak] {
    auto held = weak.lock();
    if (!held) return false;
    // The sheet's own vector accounts for one reference to each sprite, so a count above 1 means a
    // holder elsewhere. With counts of 1, 1 and 2 the whole sheet is kept.
    for (const SpritePtr& s : *held)
      if (s.use_count() > 1) return true;
    return false;
  });
  return *sheet;
}

SpritePtr LoadSprite(const Resources& resources, std::string_view path) {
  // This vector is a copy that goes away on return; the one sprite handed out is then enough to
  // keep its whole sheet cached.
  auto all = LoadAllSprites(resources, path);
  if (all.empty()) return nullptr;
  return all.front();
}

std::ostream& operator<<(std::ostream& os, const Rect& r) {
  return os << "Rect(" << r.x << ", " << r.y << ", " << r.width << ", " << r.height << ")";
}

}  // namespace engine
