// The cast of the shipped story besides the heroine: Theo, Nadia, Ines and
// Felix, each in two outfit variants. Their face rigs show the emotions
// their entries in the story book list (the book's layer lists are
// "Face_" + emotion and "Mouth_" + emotion).

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "src/actors/actor_control.h"
#include "src/actors/actor_skin_control.h"
#include "src/screens/actor_prefabs.h"
#include "src/screens/actor_rig.h"

namespace velmora {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using rig::Rgb;

struct Variant {
  const char* suffix;  // "" for the first variant
  Color top, bottom, jacket;
  bool hasJacket;
};

struct CastMember {
  const char* key;
  const char* texture;
  bool isMan;
  float height;  // top of the head
  Color skin, hair, eyes;
  std::vector<std::string> emotions;
  std::vector<Variant> variants;
};

const std::vector<std::string> kHeroineEmotions = {
    "Neutral", "Smile",      "Laugh",    "Joy", "Silly", "Shocked", "Sad",   "Cry",
    "Angry",   "Determined", "Surprise", "Shy", "Fear",  "Relief",  "Upset", "Confused"};

const std::vector<CastMember>& Cast() {
  // clang-format off
  static const std::vector<CastMember> kCast = {
      {"Theo", "actor_theo", true, 1820, Rgb(226, 178, 140), Rgb(70, 50, 35), Rgb(90, 130, 80),
       {"Neutral", "Smile", "Laugh", "Joy", "Shocked", "Determined", "Angry", "Surprise", "Shy", "Relief", "Confused"},
       {{"", Rgb(70, 120, 90), Rgb(50, 60, 90), Color::White(), false},
        {"Coat", Rgb(150, 190, 210), Rgb(50, 60, 90), Rgb(245, 245, 245), true}}},
      {"Nadia", "actor_nadia", false, 1720, Rgb(170, 110, 80), Rgb(25, 20, 20), Rgb(70, 45, 30),
       {"Neutral", "Smile", "Laugh", "Joy", "Silly", "Sad", "Spoiled", "Determined", "Angry"},
       {{"", Rgb(240, 170, 60), Rgb(40, 40, 60), Color::White(), false},
        {"Party", Rgb(170, 30, 90), Rgb(170, 30, 90), Rgb(20, 20, 20), true}}},
      {"Ines", "actor_ines", false, 1660, Rgb(250, 215, 190), Rgb(200, 160, 100), Rgb(70, 110, 170),
       {"Neutral", "Smile", "Laugh", "Joy", "Silly", "Sad", "Cry", "Determined", "Shy"},
       {{"", Rgb(200, 220, 250), Rgb(120, 90, 70), Color::White(), false},
        {"Apron", Rgb(200, 220, 250), Rgb(120, 90, 70), Rgb(230, 90, 80), true}}},
      {"Felix", "actor_felix", true, 1860, Rgb(235, 195, 165), Rgb(30, 30, 35), Rgb(60, 70, 80),
       {"Neutral", "Smile", "Laugh", "Pissed", "Contempt"},
       {{"", Rgb(245, 245, 250), Rgb(40, 40, 50), Rgb(40, 40, 50), true},
        {"Casual", Rgb(120, 120, 130), Rgb(60, 70, 100), Color::White(), false}}},
  };
  // clang-format on
  return kCast;
}

const CastMember* FindCast(std::string_view key) {
  for (const auto& c : Cast())
    if (c.key == key) return &c;
  return nullptr;
}

}  // namespace

std::vector<std::string> ActorPrefabs::CastKeys() {
  std::vector<std::string> keys;
  for (const auto& c : Cast()) keys.emplace_back(c.key);
  return keys;
}

std::string ActorPrefabs::VariantName(std::string_view key, int variant) {
  const CastMember* c = FindCast(key);
  if (!c || variant < 0 || variant >= static_cast<int>(c->variants.size())) return {};
  const std::string suffix = c->variants[static_cast<size_t>(variant)].suffix;
  return suffix.empty() ? std::string(key) : std::string(key) + "_" + suffix;
}

std::vector<std::string> ActorPrefabs::Names() {
  std::vector<std::string> names = {"Me"};
  for (const auto& c : Cast())
    for (int v = 0; v < static_cast<int>(c.variants.size()); ++v)
      names.push_back(VariantName(c.key, v));
  return names;
}

std::vector<std::string> ActorPrefabs::RigEmotions(std::string_view key) {
  if (key == "Me") return kHeroineEmotions;
  const CastMember* c = FindCast(key);
  return c ? c->emotions : std::vector<std::string>{};
}

GameObject* ActorPrefabs::BuildCastMember(GameObject* parent, std::string_view key, int variant) {
  const CastMember* c = FindCast(key);
  const std::string name = VariantName(key, variant);
  if (!c || name.empty()) {
    engine::LogError("ActorPrefabs: there is no cast member \"" + std::string(key) +
                     "\" with outfit variant " + std::to_string(variant));
    return nullptr;
  }
  const Variant& v = c->variants[static_cast<size_t>(variant)];
  engine::ActivationBatch batch(parent->runtime());
  rig::SetSheet(c->texture);

  // Proportions follow the height: the head's centre sits 270 below the top.
  const float h = c->height;
  const float headY = h - 270;
  const float shoulders = c->isMan ? 360.0f : 300.0f;
  const std::string k = c->key;

  GameObject* actor = parent->AddChild(name);
  actor->transform().size = {shoulders + 300, h};
  actor->transform().pivot = {0.5f, 0};
  GameObject* meshes = rig::Group(actor, "SpriteMeshes");
  GameObject* body = rig::Group(meshes, "Body");
  auto* legs = rig::Mesh(body, "SPRITE_" + k + "_Legs", {0, h * 0.25f},
                         {shoulders * 0.75f, h * 0.5f}, 10, c->skin);
  auto* torso =
      rig::Mesh(body, "SPRITE_" + k + "_Body", {0, h * 0.59f}, {shoulders, h * 0.28f}, 11, c->skin);
  auto* armL = rig::Mesh(body, "SPRITE_" + k + "_ArmL", {-shoulders / 2 - 35, h * 0.58f},
                         {80, h * 0.29f}, 12, c->skin);
  auto* armR = rig::Mesh(body, "SPRITE_" + k + "_ArmR", {shoulders / 2 + 35, h * 0.58f},
                         {80, h * 0.29f}, 12, c->skin);
  rig::Mesh(body, "SPRITE_" + k + "_Top", {0, h * 0.6f}, {shoulders + 10, h * 0.24f}, 45, v.top);
  rig::Mesh(body, "SPRITE_" + k + "_Bottom", {0, h * 0.26f}, {shoulders * 0.8f, h * 0.5f}, 40,
            v.bottom);
  if (v.hasJacket)
    rig::Mesh(body, "SPRITE_" + k + "_Jacket", {0, h * 0.57f}, {shoulders + 40, h * 0.32f}, 55,
              v.jacket);

  GameObject* head = rig::Group(meshes, "Head");
  auto* headMesh = rig::Mesh(head, "SPRITE_" + k + "_Head", {0, headY}, {300, 360}, 20, c->skin);
  auto* face = rig::Flat(head, "SPRITE_" + k + "_Face", {0, headY - 20}, {260, 300}, 21, c->skin);
  rig::Flat(head, "SPRITE_" + k + "_EyeWhiteL", {-60, headY + 20}, {70, 40}, 22);
  rig::Flat(head, "SPRITE_" + k + "_EyeWhiteR", {60, headY + 20}, {70, 40}, 22);
  auto* irisL = rig::Flat(head, "SPRITE_" + k + "_IrisL", {-60, headY + 20}, {36, 36}, 23, c->eyes);
  auto* irisR = rig::Flat(head, "SPRITE_" + k + "_IrisR", {60, headY + 20}, {36, 36}, 23, c->eyes);
  auto* browL = rig::Flat(head, "SPRITE_" + k + "_EyebrowL", {-60, headY + 72},
                          {80, c->isMan ? 22.0f : 16.0f}, 24, c->hair);
  auto* browR = rig::Flat(head, "SPRITE_" + k + "_EyebrowR", {60, headY + 72},
                          {80, c->isMan ? 22.0f : 16.0f}, 24, c->hair);
  auto* mouth =
      rig::Flat(head, "SPRITE_" + k + "_Mouth", {0, headY - 90}, {70, 24}, 24, Rgb(170, 90, 90));

  GameObject* hair = rig::Group(meshes, "Hair");
  const float hairLength = c->isMan ? 200.0f : 560.0f;
  rig::Mesh(hair, "SPRITE_" + k + "_HairBack", {0, h - 110 - hairLength / 2}, {380, hairLength}, 2,
            c->hair);
  rig::Mesh(hair, "SPRITE_" + k + "_HairFront", {0, h - 60}, {330, 150}, 70, c->hair);

  auto* skin = actor->AddComponent<ActorSkinControl>();
  for (auto* m : {legs, torso, armL, armR, headMesh}) skin->skinBody.emplace_back(m);
  skin->skinFace = {face};
  skin->lips = {mouth};
  skin->eyebrows = {browL, browR};

  actor->AddComponent<engine::Animator>(rig::MakeActorController(
      c->emotions, c->isMan,
      {"SpriteMeshes/Head/SPRITE_" + k + "_Face", "SpriteMeshes/Head/SPRITE_" + k + "_Mouth"}));
  auto* control = actor->AddComponent<ActorControl>();
  control->isMan = c->isMan;
  control->skinControl = skin;
  control->eyeLeft = irisL;
  control->eyeRight = irisR;
  return actor;
}

}  // namespace velmora
