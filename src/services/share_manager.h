#pragma once
// Sharing and outfit capture, on the device bridge.
//
// ShareManager: SetShareDesign(img) (a button's action) reads the picture
// of the image element's sprite back at the sprite rectangle's size (an
// SVG sprite: its viewBox size), turns it a quarter counter-clockwise
// unless the element is named "Pic", writes it as
// persistent data path + "/ShareScreenShoot.png" and hands it to the
// device's share sheet ("ShareToAll", with the store link). With no
// picture, or when the file cannot be written, it stops and says so
// (sharing the picture left from an earlier share would share the wrong
// one).
//
// CaptureCam (on a camera that sees the heroine): CaptureScreen() (a
// button's action) renders the camera once at the screen's size, scales
// the picture bilinearly to 1024 wide, writes it into the "OutfitCapture"
// folder under a new name (the local time, and a counter when that name
// is taken) and asks the device to put it into the gallery album
// "Velmora" ("SaveToSD"). One capture runs at a time; a tap during one is
// ignored.

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/media/sprite.h"
#include "engine/media/texture.h"

namespace engine {
class Image;
}

namespace velmora {

class ShareManager : public engine::Component {
 public:
  void SetShareDesign(engine::Image* img);
  void ShareTo();
  engine::Routine Share();

  // persistent data path + "/ShareScreenShoot.png"
  std::filesystem::path SharePath() const;

  engine::TexturePtr textureShare;
  engine::Ref<engine::Image> uiImgShare;
  engine::SpritePtr sprite;  // not used by the flow
  engine::TexturePtr grab;   // not used by the flow
};

class CaptureCam : public engine::Component {
 public:
  void CaptureScreen();
  engine::Routine Capture();
  bool capturing() const { return IsRoutineRunning("Capture"); }

  // The gallery picture's width; its height keeps the screen's aspect.
  static constexpr int kWidth = 1024;
  static constexpr std::string_view kAlbum = "Velmora";

  std::string path;  // persistent data path + "/"
  int tw = 0, th = 0;
  std::string bytes;  // the last encoded picture
  // The last capture's file ("" until one is written).
  std::filesystem::path lastFile;

 protected:
  void Start() override;
};

}  // namespace velmora
