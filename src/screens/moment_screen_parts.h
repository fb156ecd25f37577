#pragma once
// The parts of the screens that play moments and take pictures:
//
//   MomentHolder                 the moment layer (a canvas drawing its own
//                                world pieces through "Moment Camera")
//     Mask                       the dark mask behind a moment
//     Holder                     the scene's moments
//     PreMomentImage             a dream's snapshot of the stage
//     VideoMoment/VideoTexture   the video moment and its picture
//     EnableNextLine             the tap area: the player's Next
//     ContinueStory              the continue overlay
//     MomentFrame, Moment Camera
//
// and the share card "MomentShare" (the last moment's still, "Pic", with
// Share and close buttons) and the editor's outfit capture button.

namespace engine {
class Camera;
class GameObject;
class Runtime;
}  // namespace engine

namespace velmora {
class MomentHolder;
class TextBox;
}  // namespace velmora

namespace velmora::screens {

struct MomentLayer {
  engine::GameObject* root = nullptr;
  MomentHolder* player = nullptr;
  engine::GameObject* holder = nullptr;  // parent of the moments
  engine::GameObject* frame = nullptr;   // MomentFrame
};

// The layer, a root of the screen: build it before the interface canvas,
// which is drawn over it. `actorCamera` is the stage camera.
MomentLayer BuildMomentLayer(engine::Runtime& runtime, engine::Camera* actorCamera);
// The tap area presses `box`'s Next, through the story manager's tap gate.
void WireMomentTapArea(const MomentLayer& layer, TextBox* box);

// "MomentShare" below `talk`: hidden until the story shows it.
engine::GameObject* BuildMomentShare(engine::GameObject* talk);

// A "Capture" button below `parent` at (x, y) that captures what `camera`
// sees into the gallery (CaptureCam on the camera's object).
engine::GameObject* AddOutfitCapture(engine::GameObject* parent, engine::Camera* camera, float x,
                                     float y);

}  // namespace velmora::screens
