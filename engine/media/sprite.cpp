#include "engine/media/sprite.h"

#include <filesystem>
#include <pugixml.hpp>

#include "engine/core/log.h"
#include "engine/platform/resources.h"

namespace engine {
namespace {

const std::vector<std::string> kPictureExtensions = {".png", ".jpg"};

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

std::vector<SpritePtr> ReadAllSprites(const Resources& resources, std::string_view path) {
  std::vector<SpritePtr> out;
  if (auto sheetFile = resources.Resolve(path, {".xml"})) {
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load_file(sheetFile->c_str());
    if (!parsed) {
      LogError("Sprite sheet " + std::string(path) + " is not valid XML: " + parsed.description());
      return out;
    }
    const pugi::xml_node root = doc.document_element();
    std::string picture;
    if (const char* file = root.attribute("picture").as_string(nullptr); file && *file) {
      const std::string candidate = FolderOf(path) + file;
      if (Resources::IsSafePath(candidate) && resources.Resolve(candidate, {})) picture = candidate;
    }
    for (pugi::xml_node node : root.children("sprite")) {
      auto s = std::make_shared<Sprite>();
      s->name = node.attribute("name").as_string();
      if (s->name.empty()) {
        LogError("Sprite sheet " + std::string(path) + " has a sprite without a name");
        continue;
      }
      s->picture = picture;
      s->rect = {node.attribute("x").as_float(), node.attribute("y").as_float(),
                 node.attribute("w").as_float(256), node.attribute("h").as_float(256)};
      out.push_back(std::move(s));
    }
    return out;
  }
  if (auto pictureFile = resources.Resolve(path, kPictureExtensions)) {
    auto s = std::make_shared<Sprite>();
    s->name = NameOf(path);
    s->picture = std::string(path) + pictureFile->extension().string();
    s->rect = {0, 0, 0, 0};
    out.push_back(std::move(s));
  }
  return out;
}

}  // namespace

// A sheet is kept in the resources' cache while any of its sprites is held
// outside it, so the sprites of one sheet are shared by every holder.
std::vector<SpritePtr> LoadAllSprites(const Resources& resources, std::string_view path) {
  using Sheet = const std::vector<SpritePtr>;
  const std::string key = "sprites:" + std::string(path);
  if (auto cached = resources.cache().Find<Sheet>(key)) return *cached;
  auto sheet = std::make_shared<Sheet>(ReadAllSprites(resources, path));
  if (sheet->empty()) return {};
  std::weak_ptr<Sheet> weak = sheet;
  resources.cache().Store(key, sheet, [weak] {
    auto held = weak.lock();
    if (!held) return false;
    for (const SpritePtr& s : *held)
      if (s.use_count() > 1) return true;
    return false;
  });
  return *sheet;
}

SpritePtr LoadSprite(const Resources& resources, std::string_view path) {
  auto all = LoadAllSprites(resources, path);
  if (all.empty()) return nullptr;
  return all.front();
}

}  // namespace engine
