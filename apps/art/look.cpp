/*
 * Runs the game's actor code without a window: a Stage owns a runtime, a temporary data folder and
 * one slot in which characters are built. The usual order is Build, then Wear or SetEmotion, then
 * drawing, and Clear before the next character. The story book lives in GlobalVariables, which
 * both the constructor and the destructor reset, so only one Stage should be alive at a time.
 */
#include "apps/art/look.h"

#include <cstdlib>

#include "src/actors/actor_clothes_control.h"
#include "src/actors/actor_control.h"
#include "src/screens/actor_prefabs.h"
#include "src/state/global_variables.h"
#include "src/state/story_files.h"
#include "src/story/parser.h"
#include "src/story/story_book.h"

namespace art {

using velmora::GlobalVariables;

Stage::Stage(std::filesystem::path contentRoot) {
  // The object's own address goes into the folder name, so two stages alive in one process get
  // different folders.
  data_ = std::filesystem::temp_directory_path() /
          ("velmora-art-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)));
  std::filesystem::create_directories(data_);
  runtime_ = std::make_unique<engine::Runtime>(
      engine::RuntimeConfig::ForTests(std::move(contentRoot), data_));
  GlobalVariables::ResetForTests();
  GlobalVariables::storyBook = std::make_unique<velmora::StoryBook>();
  velmora::StoryFiles::ReadXMLBook();
  velmora::StoryFiles::ReadEditorCharacter();
}

// A new size first gets a null map entry, which is then filled. The renderer stays until the
// destructor, so the returned reference holds for the stage's lifetime.
engine::Offscreen& Stage::Offscreen(int width, int height) {
  auto& shot = offscreens_[{width, height}];
  if (!shot) shot = std::make_unique<engine::Offscreen>(width, height, runtime_->resources());
  return *shot;
}

// The order matters: Clear still steps the runtime, and the offscreens were made with its
// resources, so both come before the runtime goes. The error code keeps a failed folder removal
// from throwing out of the destructor.
Stage::~Stage() {
  Clear();
  offscreens_.clear();
  GlobalVariables::ResetForTests();
  runtime_.reset();
  std::error_code ec;
  std::filesystem::remove_all(data_, ec);
}

void Stage::Clear() {
  if (slot_) engine::GameObject::Destroy(slot_);
  slot_ = nullptr;
  runtime_->Step(1.0 / 60);
}

engine::GameObject* Stage::Build(const std::string& prefab) {
  // The slot is reused until Clear, so two Builds in a row put both actors in it, and
  // DrawCharacter would move them together.
  if (!slot_) slot_ = runtime_->CreateObject("Slot");
  engine::GameObject* actor = velmora::ActorPrefabs::Build(slot_, prefab);
  runtime_->Step(1.0 / 60);
  return actor;
}

void Stage::SetEmotion(engine::GameObject& actor, const std::string& emotion) {
  if (auto* control = actor.GetComponent<velmora::ActorControl>()) control->ChangeEmotion(emotion);
  // Four frames, about 0.07 seconds, run even when the actor has no control.
  for (int i = 0; i < 4; ++i) runtime_->Step(1.0 / 60);
}

void Stage::Wear(engine::GameObject& actor, const Look& look) {
  auto* control = actor.GetComponent<velmora::ActorControl>();
  velmora::StoryBook* book = GlobalVariables::storyBook.get();
  // An actor without a control, or a missing book, returns here, before the emotion is set. Actors
  // other than "Me" skip the dressing and get only the emotion.
  if (!control || !book) return;
  if (actor.name() == "Me") {
    control->SetHair(book->GetHairType(look.hair));
    control->SetHairColor(book->GetHairColor(look.hairColour));
    // An empty second colour reuses the first id, but looks it up in the second-colour catalog.
    control->SetHairColor2(book->GetHairColor2(look.hair2.empty() ? look.hairColour : look.hair2));
    control->SetEyeColor(book->GetEyeColor(look.eyes));
    control->SetEyeColor2(book->GetEyeColor2(look.eyes2.empty() ? look.eyes : look.eyes2));
    control->SetSkinColor(book->GetSkinColor(look.skin));
    control->SetLipsColor(book->GetLipsColor(look.lips));
    control->SetEyebrowColor(book->GetEyebrowColor(look.brows));
    control->SetShadeColor(book->GetShadeColor(look.shade));
    control->SetAccessories(book->GetHairAccessories(look.accessory));
    control->SetEarrings(look.earrings);
    control->SetGlasses(look.glasses);
    control->SetNecklace(look.necklace);
    if (auto* clothes = control->actorClothesControl.get()) {
      control->DequipClothes();
      clothes->currentOutfit.clear();
      if (!look.outfit.empty()) {
        clothes->outfitOption = 0;
        control->SetClothes(look.outfit);
      } else {
        // The option, the parts and the colours are all in place before SetClothes and
        // PaintClothes run.
        clothes->outfitOption = 1;
        clothes->currentlyEquipped.assign(look.parts.begin(), look.parts.end());
        clothes->currentColors.clear();
        for (const std::string& id : look.colours) {
          const velmora::MyColor* c = book->GetClothesColor(id);
          // An unknown id still adds an entry, white, so that each colour stays at the index of
          // its part.
          clothes->currentColors.push_back(c ? c->col : engine::Color::White());
        }
        control->SetClothes("0");
        clothes->PaintClothes();
      }
    }
  }
  SetEmotion(actor, look.emotion);
}

}  // namespace art
