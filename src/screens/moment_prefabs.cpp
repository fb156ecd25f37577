#include "src/screens/moment_prefabs.h"

#include <memory>
#include <string_view>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/media/audio_clip.h"
#include "engine/media/material.h"
#include "engine/media/renderer.h"
#include "engine/media/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "src/actors/actor_control.h"
#include "src/actors/actor_skin_control.h"
#include "src/playback/moment_customization.h"
#include "src/playback/moments_sounds.h"
#include "src/playback/scene_container.h"
#include "src/screens/screen_parts.h"
#include "src/state/global_variables.h"

namespace velmora {
namespace {

using engine::GameObject;
using engine::TrackProperty;
using engine::Vec2;
using screens::kScreen;

// A full-screen world piece at one reference pixel per pixel, in stage units.
constexpr Vec2 kFullFrame{10.8f, 19.2f};
// The window's glass in the candlelight picture, in canvas units.
constexpr Vec2 kWindow{520, 700};
constexpr float kWindowCentreY = 420;

// The sheet's sprite `name`, or its placeholder when the art is missing.
engine::SpritePtr MomentSprite(const std::vector<engine::SpritePtr>& sheet,
                               const std::string& name) {
  for (const auto& s : sheet)
    if (s && s->name == name) return s;
  return engine::Sprite::Placeholder(name);
}

// A piece of the moment's picture: every piece is drawn on the whole frame.
engine::SpriteRenderer* Piece(GameObject* parent, const std::string& name,
                              const std::vector<engine::SpritePtr>& sheet,
                              const std::string& sprite) {
  GameObject* o = parent->AddChild(name);
  o->transform().size = kFullFrame;
  auto* r = o->AddComponent<engine::SpriteRenderer>();
  r->sprite = MomentSprite(sheet, sprite);
  return r;
}

// The moment's clips: the room fades in, then the two of them; her head
// sinks onto his shoulder; the candle flickers and the rain runs down the
// glass all along.
engine::ControllerPtr CandlelightController() {
  auto c = std::make_shared<engine::AnimatorController>("Candlelight");
  auto& base = c->AddLayer("Base Layer");
  auto& play = base.AddState("Play", MomentPrefabs::kCandlelightSeconds);
  play.AddTrack(TrackProperty::Alpha, "Back").Key(0, 0).Key(0.6f, 1);
  play.AddTrack(TrackProperty::Alpha, "Figures").Key(0, 0).Key(0.5f, 0).Key(1.5f, 1);
  play.AddTrack(TrackProperty::PositionY, "Figures/Me_Moment").Key(0, 0.22f).Key(2.8f, 0);
  play.AddTrack(TrackProperty::PositionX, "Figures/Me_Moment").Key(0, -0.12f).Key(2.8f, 0);
  play.AddTrack(TrackProperty::Alpha, "Glow").Key(0, 0).Key(1.0f, 0).Key(2.0f, 1);
  play.AddEvent(0.2f, "PlayNextSound");
  play.AddEvent(2.8f, "PlayNextSound");
  play.AddEvent(MomentPrefabs::kCandlelightSeconds, "AnimationEndEvent");

  auto& ambient = c->AddLayer("Ambient");
  auto& flicker = ambient.AddState("Flicker", 1.6f, /*loop=*/true);
  flicker.AddTrack(TrackProperty::ScaleY, "Glow")
      .Key(0, 1)
      .Key(0.4f, 1.04f)
      .Key(0.7f, 0.97f)
      .Key(1.2f, 1.03f)
      .Key(1.6f, 1);
  // The streaks repeat every unit: one unit a loop runs on without a seam.
  flicker.AddTrack(TrackProperty::PositionY, "Window/Rain").Key(0, 0.5f).Key(1.6f, -0.5f);
  return c;
}

}  // namespace

std::vector<std::string> MomentPrefabs::Names() { return {"Moment_Candlelight"}; }

GameObject* MomentPrefabs::BuildCandlelight(GameObject* parent) {
  engine::ActivationBatch batch;
  std::vector<engine::SpritePtr> sheet;
  if (engine::Runtime::HasCurrent())
    sheet = engine::LoadAllSprites(engine::Runtime::Current().resources(),
                                   GlobalVariables::projectName + "/Moments/moment_candlelight");
  GameObject* moment = screens::Rect(parent, "Moment_Candlelight", {}, kScreen);

  engine::Image* still = screens::Picture(moment, "Still", {}, kScreen);
  still->sprite = MomentSprite(sheet, "Candlelight_Still");
  still->gameObject()->SetActive(false);

  Piece(moment, "Back", sheet, "Candlelight_Back");
  // The rain runs down the window's glass only. The mask stays at the
  // frame's centre (the pieces below it are placed in stage units) and
  // reaches the glass, 420 above, through its pivot.
  GameObject* window = screens::Rect(moment, "Window", {}, {kWindow.x, kWindow.y});
  window->transform().pivot = {0.5f, 0.5f - kWindowCentreY / kWindow.y};
  window->AddComponent<engine::RectMask>();
  engine::SpriteRenderer* rain = Piece(window, "Rain", sheet, "Candlelight_Rain");
  rain->transform().size = {10.8f, 20.2f};  // a unit of streaks more than the frame
  rain->transform().localPosition.y = 0.5f;
  GameObject* figures = moment->AddChild("Figures");
  Piece(figures, "Theo", sheet, "Candlelight_Theo");

  // The heroine's layers, back to front; the art names them "Candlelight_Me" + layer.
  GameObject* me = figures->AddChild("Me_Moment");
  auto* skin = me->AddComponent<ActorSkinControl>();
  auto* control = me->AddComponent<ActorControl>();
  auto* custom = moment->AddComponent<MomentCustomization>();
  for (const char* layer : {"HairBack", "HairBack_Ombre", "Skin", "Cardigan", "Face", "Brow",
                            "Lips", "Hair", "Hair_Ombre"}) {
    engine::SpriteRenderer* piece = Piece(me, layer, sheet, std::string("Candlelight_Me") + layer);
    const std::string_view name = layer;
    if (name == "Skin") skin->skinFace = {piece};
    if (name == "Brow") skin->eyebrows = {piece};
    if (name == "Lips") skin->lips = {piece};
    if (name.find("Hair") == 0) custom->meHairs.push_back(piece->gameObject());
  }
  control->skinControl = skin;
  control->hairHard = std::make_shared<engine::Material>("HairHard", "Sprites/HairHard");
  control->hairHard->SetFloat("_Contrast", 1.3f);
  Piece(figures, "Dog", sheet, "Candlelight_Dog");

  Piece(moment, "Glow", sheet, "Candlelight_Glow");

  moment->AddComponent<engine::Animator>(CandlelightController());
  auto* sounds = moment->AddComponent<MomentsSounds>();
  if (engine::Runtime::HasCurrent())
    for (const char* clip : {"Rain", "Heartbeat"})
      sounds->audioInOrder.push_back(engine::LoadAudioClip(
          engine::Runtime::Current().resources(), GlobalVariables::projectName + "/Audio/" + clip));
  return moment;
}

void MomentPrefabs::RegisterAll() {
  Prefabs::Register("Moment_Candlelight",
                    [](GameObject* parent) { return BuildCandlelight(parent); });
}

}  // namespace velmora
