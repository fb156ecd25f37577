/*
 * Builds the object trees through which a screen plays moments, shares their stills and captures
 * outfits, and wires each tree to the components that run it. BuildMomentLayer hands its finished
 * parts to the MomentHolder, and WireMomentTapArea must come after it because it reaches the tap
 * button through that player. The share card keeps no pointer to the layer: it looks up
 * MomentHolder's static instance when it is enabled. The click handlers capture Refs and test them
 * before use.
 */
#include "src/screens/moment_screen_parts.h"

#include <memory>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/media/camera.h"
#include "engine/media/video_player.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/input_gate.h"
#include "engine/ui/raw_image.h"
#include "src/playback/moment_holder.h"
#include "src/playback/story_manager.h"
#include "src/playback/text_box.h"
#include "src/screens/screen_parts.h"
#include "src/services/share_manager.h"

namespace velmora::screens {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Ref;
using engine::Vec2;

// The overlay's sign breathes while it waits for the player.
engine::ControllerPtr Breathing() {
  auto c = std::make_shared<engine::AnimatorController>("Breathing");
  auto& state = c->AddLayer("Base Layer").AddState("Breathe", 1.4f, /*loop=*/true);
  // The scale starts and ends at 1, so the loop repeats without a jump; at 0.7 s the 150-unit sign
  // is 168 units wide.
  state.AddScale({{0, 1}, {0.7f, 1.12f}, {1.4f, 1}});
  return c;
}

// Shows the still of the moment played last in the card's "Pic".
class MomentStill : public engine::Component {
 public:
  engine::Ref<engine::Image> pic;

 protected:
  void OnEnable() override {
    const MomentHolder* player = MomentHolder::instance;
    if (!player || !pic) return;
    const int n = player->counter;
    // With three moments, counters 0 to 2 pass, while -1, 3 or an empty slot leaves the card's
    // picture as it was.
    if (n < 0 || n >= static_cast<int>(player->moment.size()) || !player->moment[n]) return;
    // A moment without a "Still", or a still without a sprite, also keeps the current picture,
    // which at first is "Prop_MomentShare".
    if (GameObject* still = player->moment[static_cast<size_t>(n)]->Find("Still", true))
      if (auto* image = still->GetComponent<engine::Image>(); image && image->sprite)
        pic->sprite = image->sprite;
  }
};

}  // namespace

MomentLayer BuildMomentLayer(engine::Runtime& runtime, engine::Camera* actorCamera) {
  MomentLayer layer;
  GameObject* root = runtime.CreateObject("MomentHolder");
  root->transform().size = kScreen;
  layer.root = root;
  auto* canvas = root->AddComponent<engine::Canvas>();
  auto* player = root->AddComponent<MomentHolder>();
  layer.player = player;

  engine::Image* mask = Picture(root, "Mask", {}, kScreen, Color{0.12f, 0.06f, 0.12f, 0.92f});
  // The mask, snapshot, video, continue overlay and frame all start hidden; the tap area is left
  // active.
  mask->gameObject()->SetActive(false);
  layer.holder = root->AddChild("Holder");

  auto* snapshot = Rect(root, "PreMomentImage", {}, kScreen)->AddComponent<engine::RawImage>();
  snapshot->gameObject()->SetActive(false);

  GameObject* video = Rect(root, "VideoMoment", {}, kScreen);
  auto* screen = Rect(video, "VideoTexture", {}, kScreen)->AddComponent<engine::RawImage>();
  auto* videoPlayer = video->AddComponent<engine::VideoPlayer>();
  videoPlayer->frameRate = 2.5;  // the frame rate of the shipped clips
  // The player and the RawImage must share this one texture object, or the decoded frames would
  // not reach the screen.
  videoPlayer->targetTexture = std::make_shared<engine::Texture>();
  screen->texture = videoPlayer->targetTexture;
  video->SetActive(false);

  // The tap area: the whole screen under the interface. It is drawn all but
  // clear (a clear picture takes no taps).
  engine::Button* tap =
      MakeButton(root, "EnableNextLine", {}, kScreen, "", nullptr, "TextBox.Next");
  auto* tapImage = tap->gameObject()->GetComponent<engine::Image>();
  tapImage->sprite = nullptr;
  // 0.004 is about one step of 255 (0.004 × 255 = 1.02), so the alpha stays just above zero even
  // in eight bits.
  tapImage->color = Color{0, 0, 0, 0.004f};
  // The story is looked up on each query, so the layer can be built before a StoryManager exists;
  // while there is none, the gate refuses taps.
  tap->gameObject()->AddComponent<engine::InputGate>()->allows = [] {
    StoryManager* story = StoryManager::Find();
    return story && story->TakesPlayerTap(StoryManager::PlayerTap::Next);
  };

  GameObject* overlay = Rect(root, "ContinueStory", {}, kScreen);
  engine::Image* sign = Dress(Picture(overlay, "Sign", {0, -330}, {150, 150}), "Moment_Continue");
  // The sign lies over the tap area, so it must not catch the taps meant for it.
  sign->raycastTarget = false;
  sign->gameObject()->AddComponent<engine::Animator>(Breathing());
  overlay->SetActive(false);

  layer.frame = Rect(root, "MomentFrame", {}, kScreen);
  layer.frame->SetActive(false);

  GameObject* cameraObject = root->AddChild("Moment Camera");
  auto* camera = cameraObject->AddComponent<engine::Camera>();
  // The distance follows from the field of view, so changing that later means placing the camera
  // again.
  cameraObject->transform().localPosition = {
      0, 0, -engine::Camera::OneToOneDistance(camera->fieldOfView)};
  camera->depth = 1;
  canvas->worldCamera = camera;

  // The player was added before these parts existed, so its fields are filled only now.
  player->maskObject = mask->gameObject();
  player->preMomentImage = snapshot;
  player->timeForPreMomentImage = 1.2f;
  player->videoMoment = video;
  player->videoTexture = screen;
  player->videoPlayer = videoPlayer;
  player->enableNextLine = tap->gameObject();
  player->continueStory = overlay;
  player->actorCamera = actorCamera;
  player->mainCamera = camera;
  return layer;
}

// Needs a layer from BuildMomentLayer, as the player, tap object and button are used unchecked.
// Call it once per layer: a second call adds another listener, and one tap would then advance
// twice.
void WireMomentTapArea(const MomentLayer& layer, TextBox* box) {
  Ref<TextBox> ref = box;
  layer.player->enableNextLine->GetComponent<engine::Button>()->onClick.AddListener(
      [ref] {
        if (ref) ref->Next();
      },
      engine::ListenerState::RuntimeOnly, "TextBox.Next");
}

GameObject* BuildMomentShare(GameObject* talk) {
  engine::Image* card = Dress(Picture(talk, "MomentShare", {0, 200}, {720, 1100}), "Panel_PopUp");
  GameObject* share = card->gameObject();
  engine::Image* pic = Picture(share, "Pic", {0, 10}, {400, 700});
  pic->preserveAspect = true;
  Dress(pic, "Prop_MomentShare");
  auto* still = share->AddComponent<MomentStill>();
  still->pic = pic;
  auto* manager = share->AddComponent<ShareManager>();
  Ref<ShareManager> managerRef = manager;
  Ref<engine::Image> picRef = pic;
  engine::Button* shareButton = MakeButton(
      share, "ButtonShare", {0, -440}, {360, 120}, "",
      [managerRef, picRef] {
        if (managerRef) managerRef->SetShareDesign(picRef.get());
      },
      "ShareManager.SetShareDesign");
  // The icon covers part of the button, so it lets presses through to it.
  Dress(Picture(shareButton->gameObject(), "Icon", {}, {80, 80}), "Icon_Share")->raycastTarget =
      false;
  Ref<GameObject> self = share;
  engine::Button* close = MakeButton(
      share, "ButtonClose", {300, 460}, {100, 100}, "",
      [self] {
        // Closing only deactivates the card, so showing it again runs MomentStill's OnEnable and
        // picks up the latest still.
        if (self) self->SetActive(false);
      },
      "MomentShare.Close");
  Dress(Picture(close->gameObject(), "Icon", {}, {56, 56}), "Icon_Close")->raycastTarget = false;
  share->SetActive(false);
  return share;
}

// The camera must not be null. Each call adds another CaptureCam to its object, while the button
// goes under the parent and is returned.
GameObject* AddOutfitCapture(GameObject* parent, engine::Camera* camera, float x, float y) {
  auto* capture = camera->gameObject()->AddComponent<CaptureCam>();
  Ref<CaptureCam> ref = capture;
  engine::Button* button = MakeButton(
      parent, "ButtonCapture", {x, y}, {130, 130}, "",
      [ref] {
        if (ref) ref->CaptureScreen();
      },
      "CaptureCam.CaptureScreen");
  Dress(Picture(button->gameObject(), "Icon", {}, {78, 78}), "Icon_Camera")->raycastTarget = false;
  return button->gameObject();
}

}  // namespace velmora::screens
