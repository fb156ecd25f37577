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

engine::GameObject* Placed(engine::GameObject* parent, std::string name, engine::Vec2 centre,
                           engine::Vec2 size, bool active) {
  engine::GameObject* o = parent->AddChild(std::move(name));
  o->transform().localPosition = {centre.x, centre.y, 0};
  o->transform().size = size;
  o->SetActive(active);
  return o;
}

}  // namespace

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
  for (const LayoutEntry& e : kLayout)
    if (e.sheet == g_sheet && e.key == key) return {e.centre, e.size};
  // A qualified key shares its piece's box unless it has one of its own.
  if (const auto slash = key.rfind('/'); slash != std::string_view::npos)
    for (const LayoutEntry& e : kLayout)
      if (e.sheet == g_sheet && e.key == key.substr(slash + 1)) return {e.centre, e.size};
  engine::LogError("Rig: the art of " + g_sheet + " has no piece \"" + std::string(key) + "\"");
  return {};
}

void SetSheet(std::string_view texture) {
  g_sheet = std::string(texture);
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
  const std::string spriteKey(key.empty() ? std::string_view(name) : key);
  const PieceBox box = BoxOf(spriteKey);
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

std::vector<std::string> EmotionLayers(std::string_view emotion) {
  return {"Face_" + std::string(emotion), "Mouth_" + std::string(emotion)};
}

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
  base.AddTransition("Close", "Open").When("IsOpen");
  base.AddTransition("Open", "Close").WhenNot("IsOpen");
  base.AddTransition("Close", "Closed").ExitTime(1);

  for (const auto& emotion : emotions) {
    for (const auto& layerName : EmotionLayers(emotion)) {
      const std::string trigger = "Trigger_" + layerName;
      c->AddTrigger(trigger);
      engine::AnimatorLayer& layer = c->AddLayer(layerName, 0);
      layer.AddState("Idle");
      engine::AnimatorState& shown = layer.AddState(layerName, 0.4f);
      const bool isFace = layerName.rfind("Face_", 0) == 0;
      for (const std::string& piece : isFace ? pieces.face : pieces.mouth)
        if (auto sprite = FindSheetSprite(PieceName(piece) + "_" + emotion))
          shown.AddTrack(engine::TrackProperty::Sprite, piece).Key(0, std::move(sprite));
      layer.AddTransition("", layerName).When(trigger).canTransitionToSelf = true;
    }
  }

  engine::AnimatorLayer& talk = c->AddLayer("Talk", 0);
  engine::AnimatorState& talking = talk.AddState("Talk", 0.3f, true);
  if (!pieces.talk.empty())
    talking.AddTrack(engine::TrackProperty::ScaleY, pieces.talk)
        .Key(0, 1)
        .Key(0.15f, 1.8f)
        .Key(0.3f, 1);
  if (isMan) c->AddLayer("HandInPocket", 0).AddState("HandInPocket");
  return c;
}

engine::Color Rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1}; }

}  // namespace velmora::rig
