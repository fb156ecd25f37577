/*
 * Turns entries of the art's layout table into placed sprite objects and assembles the animator
 * controller that drives them. SetSheet stores the sheet's name and sprites in file-wide
 * variables, which every later box or sprite lookup reads, so it has to run before a character's
 * pieces are built. Mesh and Flat combine a box with a sprite on a new child object.
 * MakeActorController then looks up emotion sprites in the same sheet, so the sheet must not
 * change between the two steps.
 */
#include "src/screens/actor_rig.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/media/sprite.h"
#include "src/state/global_variables.h"
#include "src/story/story_enums.h"

namespace velmora::rig {
namespace {

std::string g_sheet;
std::vector<engine::SpritePtr> g_sprites;

struct LayoutEntry {
  std::string_view sheet;
  std::string_view key;
  engine::Vec2 centre;
  engine::Vec2 size;
};

constexpr LayoutEntry kLayout[] = {
#include "src/screens/doll_layout.inc"
};

// The last segment of a path: the piece's (and its sprite's) name.
std::string PieceName(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Stores the centre as the local position, so callers must already have made it relative to the
// parent.
engine::GameObject* Placed(engine::GameObject* parent, std::string name, engine::Vec2 centre,
                           engine::Vec2 size, bool active) {
  engine::GameObject* o = parent->AddChild(std::move(name));
  o->transform().localPosition = {centre.x, centre.y, 0};
  o->transform().size = size;
  o->SetActive(active);
  return o;
}

}  // namespace

// Skips null entries and compares exact names.
engine::SpritePtr FindSheetSprite(std::string_view name) {
  for (const auto& s : g_sprites)
    if (s && s->name == name) return s;
  return nullptr;
}

engine::SpritePtr SheetSprite(const std::string& name) {
  if (auto s = FindSheetSprite(name)) return s;
  return engine::Sprite::Placeholder(name);
}

PieceBox BoxOf(std::string_view key) {
  // An exact match wins over the fallback: "Outfit_Casual/Top" is tried whole, and only then as
  // "Top".
  for (const LayoutEntry& e : kLayout)
    if (e.sheet == g_sheet && e.key == key) return {e.centre, e.size};
  // A qualified key shares its piece's box unless it has one of its own.
  if (const auto slash = key.rfind('/'); slash != std::string_view::npos)
    for (const LayoutEntry& e : kLayout)
      if (e.sheet == g_sheet && e.key == key.substr(slash + 1)) return {e.centre, e.size};
  engine::LogError("Rig: the art of " + g_sheet + " has no piece \"" + std::string(key) + "\"");
  // The caller still gets a usable value, so the piece is created, with zero size.
  return {};
}

void SetSheet(std::string_view texture) {
  g_sheet = std::string(texture);
  // Cleared before the runtime check, so sprites of the previous sheet never linger. With no
  // runtime the list stays empty and pieces get placeholders, while boxes still work because they
  // need only the name.
  g_sprites.clear();
  if (engine::Runtime::HasCurrent() && !g_sheet.empty())
    g_sprites = engine::LoadAllSprites(engine::Runtime::Current().resources(),
                                       GlobalVariables::projectName + "/Texture/" + g_sheet);
}

engine::GameObject* Group(engine::GameObject* parent, std::string name, engine::Vec3 at) {
  engine::GameObject* o = parent->AddChild(std::move(name));
  o->transform().localPosition = at;
  return o;
}

engine::SkinnedSpriteMesh* Mesh(engine::GameObject* parent, std::string name, int order,
                                engine::Color color, bool active, std::string_view key,
                                engine::Vec2 parentAt) {
  // An empty key falls back to the object's name, which then selects both the box and the sprite.
  const std::string spriteKey(key.empty() ? std::string_view(name) : key);
  const PieceBox box = BoxOf(spriteKey);
  // Boxes are in the character's space; subtracting `parentAt` converts the centre to the
  // parent's. A centre at y 1500 under a parent at 1450 gives a local y of 50.
  engine::GameObject* o = Placed(parent, name, box.centre - parentAt, box.size, active);
  auto* mesh = o->AddComponent<engine::SkinnedSpriteMesh>(name);
  mesh->sprite = SheetSprite(spriteKey);
  mesh->sortingOrder = order;
  mesh->color = color;
  return mesh;
}

engine::SpriteRenderer* Flat(engine::GameObject* parent, std::string name, int order,
                             engine::Color color, bool active, engine::Vec2 parentAt) {
  const PieceBox box = BoxOf(name);
  engine::GameObject* o = Placed(parent, name, box.centre - parentAt, box.size, active);
  auto* r = o->AddComponent<engine::SpriteRenderer>(SheetSprite(name));
  r->sortingOrder = order;
  r->color = color;
  return r;
}

std::string_view FaceOf(std::string_view emotion) {
  // clang-format off
  static constexpr std::pair<std::string_view, std::string_view> kPoses[] = {
      {"PoseHappy", "Joy"}, {"PoseSad", "Sad"}, {"Pose1", "Smile"},
      {"Pose2", "Shy"},     {"Pose3", "Laugh"}, {"Pose4", "Determined"},
  };
  // clang-format on
  for (const auto& [pose, face] : kPoses)
    if (pose == emotion) return face;
  // This returns the caller's own view, so the result must not outlive the text passed in.
  return emotion;
}

std::vector<std::string> EmotionLayers(std::string_view emotion) {
  return {"Face_" + std::string(emotion), "Mouth_" + std::string(emotion)};
}

namespace {

// What a pose does with the whole body (`body`: the group of every piece):
// a happy hop, a sad slump; the other poses stand as they are.
void AddGesture(engine::AnimatorState& state, std::string_view emotion, const std::string& body) {
  // The hop returns to 0 after 0.4 seconds, whereas the slump's last key stays at 0.97.
  if (emotion == "PoseHappy")
    state.AddTrack(engine::TrackProperty::PositionY, body).Key(0, 0).Key(0.2f, 60).Key(0.4f, 0);
  else if (emotion == "PoseSad")
    state.AddTrack(engine::TrackProperty::ScaleY, body).Key(0, 1).Key(0.4f, 0.97f);
}

void AddBlinkLayer(engine::AnimatorController& controller, std::string layerName,
                   const std::vector<std::string>& eyes) {
  // The eyes close for a tenth of a second every four seconds.
  engine::AnimatorState& blink =
      controller.AddLayer(std::move(layerName), 1).AddState("Blink", 4, true);
  for (const std::string& eye : eyes)
    blink.AddTrack(engine::TrackProperty::ScaleY, eye)
        .Key(0, 1)
        .Key(3.86f, 1)
        .Key(3.91f, 0.1f)
        .Key(3.96f, 1)
        .Key(4, 1);
}

}  // namespace

engine::ControllerPtr MakeActorController(const std::vector<std::string>& emotions, bool isMan,
                                          const FacePieces& pieces) {
  auto c = std::make_shared<engine::AnimatorController>("Actor");
  c->AddBool("IsOpen");
  for (std::string_view member : enums::MemberNames(ActorEmotion{}))
    c->AddTrigger(std::string(member));

  engine::AnimatorLayer& base = c->AddLayer("Base Layer");
  base.AddState("Closed");
  base.AddState("Open", 0.3f);
  base.AddState("Close", 0.3f);
  base.AddTransition("Closed", "Open").When("IsOpen");
  // Lets the character reopen while still closing, without passing through "Closed".
  base.AddTransition("Close", "Open").When("IsOpen");
  base.AddTransition("Open", "Close").WhenNot("IsOpen");
  base.AddTransition("Close", "Closed").ExitTime(1);

  for (const auto& emotion : emotions) {
    for (const auto& layerName : EmotionLayers(emotion)) {
      // For "Smile" the two triggers are "Trigger_Face_Smile" and "Trigger_Mouth_Smile", so face
      // and mouth can be set apart.
      const std::string trigger = "Trigger_" + layerName;
      c->AddTrigger(trigger);
      engine::AnimatorLayer& layer = c->AddLayer(layerName, 0);
      layer.AddState("Idle");
      engine::AnimatorState& shown = layer.AddState(layerName, 0.4f);
      // Searching backwards from position 0 can match only at the start, so this tests for the
      // prefix.
      const bool isFace = layerName.rfind("Face_", 0) == 0;
      // Only the sprite uses the borrowed face: "PoseHappy" keeps its layer "Face_PoseHappy" but
      // looks for sprites ending in "_Joy".
      const std::string face(FaceOf(emotion));
      for (const std::string& piece : isFace ? pieces.face : pieces.mouth)
        if (auto sprite = FindSheetSprite(PieceName(piece) + "_" + face))
          shown.AddTrack(engine::TrackProperty::Sprite, piece).Key(0, std::move(sprite));
      // Added on the face layer alone, so the mouth layer does not move the body a second time.
      if (isFace && !pieces.body.empty()) AddGesture(shown, emotion, pieces.body);
      // Allowing a transition to itself lets the same emotion be triggered again while it is
      // showing.
      layer.AddTransition("", layerName).When(trigger).canTransitionToSelf = true;
    }
  }

  engine::AnimatorLayer& talk = c->AddLayer("Talk", 0);
  engine::AnimatorState& talking = talk.AddState("Talk", 0.3f, true);
  // The layer and its state exist even without a talking piece; they just have no track.
  if (!pieces.talk.empty())
    talking.AddTrack(engine::TrackProperty::ScaleY, pieces.talk)
        .Key(0, 1)
        .Key(0.15f, 1.8f)
        .Key(0.3f, 1);
  if (isMan) c->AddLayer("HandInPocket", 0).AddState("HandInPocket");
  if (!pieces.blinkLayer.empty()) AddBlinkLayer(*c, pieces.blinkLayer, pieces.eyes);
  return c;
}

// Dividing by a float keeps the fraction: 51 gives 0.2, where integer division would give 0. Alpha
// is fixed at 1.
engine::Color Rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1}; }

}  // namespace velmora::rig
