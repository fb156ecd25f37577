/*
 * Turns what is on screen into PNG files and hands their paths to the device. ShareManager reads
 * one sprite back, writes it to a fixed file and opens the share sheet; CaptureCam draws its
 * camera into a texture of its own, scales it and writes a new file for the gallery. Both run as
 * routines spread over several frames, and each step that fails logs and ends the routine before
 * the device is called.
 */
#include "src/services/share_manager.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/media/camera.h"
#include "engine/media/frame_renderer.h"
#include "engine/media/png_file.h"
#include "engine/media/texture_ops.h"
#include "engine/platform/data_folder.h"
#include "engine/ui/image.h"
#include "src/app/aplikacija.h"
#include "src/services/android_extension.h"
#include "src/services/picture_files.h"

namespace velmora {

// ---- Sharing ----------------------------------------------------------------------------------

std::filesystem::path ShareManager::SharePath() const {
  return runtime().dataFolder() / "ShareScreenShoot.png";
}

void ShareManager::SetShareDesign(engine::Image* img) {
  if (!img) {
    engine::LogError("SetShareDesign get null for Image UI");
    return;
  }
  uiImgShare = img;
  StartRoutine("Share", Share());
}

engine::Routine ShareManager::Share() {
  // Cleared first so that a failed read-back cannot share the picture of an earlier call.
  textureShare = nullptr;
  co_await engine::EndOfFrame{};

  // The sprite's rectangle, read back at its size.
  const engine::Image* image = uiImgShare.get();
  const engine::SpritePtr shown = image ? image->sprite : nullptr;
  if (shown && !shown->isPlaceholder()) {
    // Rounded to the nearest whole pixel, since a cast alone would turn 255.9 into 255.
    const int w = static_cast<int>(std::lround(shown->rect.width));
    const int h = static_cast<int>(std::lround(shown->rect.height));
    engine::Texture read;
    std::string why;
    engine::FrameRenderer* renderer = runtime().frameRenderer();
    if (!renderer) {
      engine::LogWarning("ShareManager: there is no renderer to read " + shown->name + " back");
    } else if (!renderer->RenderSprite(runtime(), *shown, w, h, read, why)) {
      engine::LogWarning("ShareManager: " + shown->name + " cannot be read back: " + why);
    } else if (engine::TexturePtr rgb = engine::CopyPixels(read, 0, 0, w, h, 3)) {
      // Only an object named "Pic" is shared as it stands. Any other is turned a quarter, so a
      // picture of 200 by 300 becomes 300 by 200.
      textureShare =
          image->gameObject()->name() == "Pic" ? rgb : engine::TurnCounterClockwise(*rgb);
    }
  }
  co_await engine::EndOfFrame{};
  co_await engine::NextFrame{};

  if (!textureShare) {
    engine::LogWarning("Textura screen shoot shared je prazna - null");
    engine::LogWarning("ShareManager: nothing to share; no share sheet is opened");
    co_return;
  }
  std::string png, why;
  if (!engine::EncodePng(*textureShare, png, why) ||
      !engine::WriteFileAtomically(SharePath(), png)) {
    // An empty reason means that the encoder reported nothing, so the file path is logged in its
    // place.
    engine::LogError("ShareManager: the picture to share could not be written (" +
                     (why.empty() ? SharePath().string() : why) + "); no share sheet is opened");
    co_return;
  }
  co_await engine::NextFrame{};
  ShareTo();
}

void ShareManager::ShareTo() {
  const Aplikacija* app = Aplikacija::instance();
  // With no application object the picture is still shared, with an empty link.
  const std::string link = app ? app->rateUrlGooglePlay : std::string();
  if (!AndroidExtension::CallMethod("ShareToAll", SharePath().string(), link))
    engine::LogWarning("ShareManager: the device did not take the picture to share");
}

// ---- Outfit capture
// ------------------------------------------------------------------------------

void CaptureCam::Start() {
  path = runtime().dataFolder().string() + "/";
  tw = runtime().screenWidth();
  th = runtime().screenHeight();
}

void CaptureCam::CaptureScreen() {
  // A second capture during the wait would remember the first one's texture as the camera's target
  // and put it back at the end, leaving the camera drawing off screen.
  if (capturing()) {
    engine::Log("CaptureCam: a capture is being taken; this tap waits for none");
    return;
  }
  StartRoutine("Capture", Capture());
}

engine::Routine CaptureCam::Capture() {
  auto* camera = gameObject()->GetComponent<engine::Camera>();
  // The sizes come from Start. tw must not be zero because the scaled height is divided by it.
  if (!camera || tw <= 0 || th <= 0) {
    engine::LogWarning("CaptureCam: no camera or screen size to capture");
    co_return;
  }
  auto target = std::make_shared<engine::Texture>();
  target->name = "OutfitCapture";
  target->width = tw;
  target->height = th;
  // Kept so that the camera can go back to its earlier target, which may be null. This happens
  // before any of the later exits, so a failed capture restores it too.
  const engine::TexturePtr before = camera->targetTexture;
  camera->targetTexture = target;
  const bool drawn = camera->Render();
  co_await engine::WaitForSeconds{0.1};

  // The pixels are copied out before the target is released; a failed draw leaves the picture null
  // and is reported with the encoding failures below.
  engine::TexturePtr picture = drawn ? engine::CopyPixels(*target, 0, 0, tw, th, 3) : nullptr;
  camera->targetTexture = before;
  target.reset();
  // Keeps the screen's proportions at the fixed width: a screen of 1080 by 2160 gives a height of
  // twice kWidth. The product is taken in double, so the division loses no fraction before the
  // floor.
  const int height = static_cast<int>(std::floor(static_cast<double>(th) * kWidth / tw));
  engine::TexturePtr scaled = picture ? engine::ScaleBilinear(*picture, kWidth, height) : nullptr;
  std::string why;
  if (!scaled || !engine::EncodePng(*scaled, bytes, why)) {
    engine::LogWarning("CaptureCam: nothing was captured" + (why.empty() ? "" : " (" + why + ")"));
    co_return;
  }
  const auto file = PictureFiles::WriteNew(
      std::filesystem::path(path) / "OutfitCapture",
      PictureFiles::TimeStem("outfit_", engine::ToLocalTime(runtime().Now(), runtime().locale())),
      bytes);
  if (!file) {
    engine::LogError("CaptureCam: the capture could not be written; nothing goes to the gallery");
    co_return;
  }
  // Set before the gallery is asked, so it names the written file even when the device refuses it.
  lastFile = *file;
  co_await engine::WaitForSeconds{0.1};
  if (!AndroidExtension::CallMethod("SaveToSD", file->string(), kAlbum))
    engine::LogWarning("CaptureCam: the device did not take " + file->string() +
                       " into the gallery");
}

}  // namespace velmora
