#pragma once
// Sprites and sprite sheets. A sheet is a content file at its resource path
// ("Velmora/Texture/actor_0.xml") that names its sprites and, optionally, the
// picture they are cut from:
//
//   <spriteSheet picture="actor_0.png">
//     <sprite name="Me_Smile" x="0" y="0" w="512" h="1024"/>
//     <sprite name="Me_Sad" svg="me/sad.svg"/>
//   </spriteSheet>
//
// A sprite with an `svg` file of its own is that whole picture (or the part
// its x, y, w, h give). When the picture is not shipped the sprites are
// placeholders: drawn in a colour derived from the name, with the name as a
// label. A lone picture with no sheet file ("Velmora/Textures/bg_park.png",
// or ".jpg", ".svg") is one sprite named after the file.
//
// Picture index: a folder's "PictureIndex.xml" names the SVG file of every
// sheet and lone picture of that folder that has no file of its own, so
// content keeps its names whatever the files are called (and several names
// may share one file):
//
//   <pictureIndex>
//     <sheet name="actor_me">                 <!-- Velmora/Texture/actor_me -->
//       <sprite name="SPRITE_Me_Head" svg="me/head.svg"/>
//       <sprite name="Outfit_Casual/Top" svg="me/casual_top.svg"/>
//     </sheet>
//     <picture name="Background_Pier" svg="pier.svg"/>  <!-- one sprite -->
//   </pictureIndex>
//
// File names are relative to the sheet's or index's folder. A sprite's rect
// is in picture units from the picture's top-left (for an SVG, its viewBox
// units); an SVG's size is read from its viewBox (or width and height).

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Resources;

struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;
  friend bool operator==(const Rect&, const Rect&) = default;
};
// "Rect(x, y, width, height)".
std::ostream& operator<<(std::ostream& os, const Rect& r);

struct Sprite {
  std::string name;
  // Resource path of the picture file below the content root; empty when
  // the picture is not shipped.
  std::string picture;
  Rect rect;

  bool isPlaceholder() const { return picture.empty(); }
  // The colour a front end fills a placeholder with; stable for a name.
  Color placeholderColor() const { return PlaceholderColor(name); }
  static Color PlaceholderColor(std::string_view name);
  static std::shared_ptr<Sprite> Placeholder(std::string name);
};

using SpritePtr = std::shared_ptr<const Sprite>;

// Every sprite of the sheet at `path`, in file order; empty when there is no
// such sheet (or picture). A malformed sheet logs an error and gives what
// it could read.
std::vector<SpritePtr> LoadAllSprites(const Resources& resources, std::string_view path);
// The first sprite at `path`, or nothing.
SpritePtr LoadSprite(const Resources& resources, std::string_view path);

}  // namespace engine
