// Every picture the shipped game names resolves to shipped art, not to the
// placeholder: the pictures of every screen and of every prefab (stage,
// interface, characters), the backgrounds and title cards the scene
// containers stage, and the emotion pictures of the flat actors.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/media/renderer.h"
#include "engine/media/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "src/playback/scene_container.h"
#include "src/screens/actor_prefabs.h"
#include "src/screens/moment_prefabs.h"
#include "src/screens/phone_prefabs.h"
#include "src/screens/screen_parts.h"
#include "src/screens/screens.h"
#include "src/screens/stage_prefabs.h"
#include "src/state/global_variables.h"
#include "src/state/story_files.h"
#include "src/story/parser.h"
#include "src/story/story_book.h"
#include "tests/screens/screen_fixture.h"

namespace {

using engine::GameObject;

// Walks up from the object to its root and puts each parent's name in front, so an Icon in a Panel
// under Canvas gives "Canvas/Panel/Icon". Siblings that share a name give the same path.
std::string PathOf(const GameObject* o) {
  std::string path = o->name();
  for (const GameObject* p = o->parent(); p; p = p->parent()) path = p->name() + "/" + path;
  return path;
}

// Every sprite below `root` (inactive objects too) that is a placeholder.
void CollectPlaceholders(GameObject* root, std::vector<std::string>& out) {
  // A null sprite is passed over: a component without a picture is no failure, only one whose
  // sprite is set and turns out to be a placeholder.
  auto check = [&](const GameObject* o, const engine::SpritePtr& sprite) {
    if (sprite && sprite->isPlaceholder()) out.push_back(PathOf(o) + " (" + sprite->name + ")");
  };
  // One loop for each kind of component checked for a sprite. A new kind needs its own loop here,
  // or its placeholders go unnoticed.
  for (auto* image : root->GetComponentsInChildren<engine::Image>(true))
    check(image->gameObject(), image->sprite);
  for (auto* r : root->GetComponentsInChildren<engine::SpriteRenderer>(true))
    check(r->gameObject(), r->sprite);
  for (auto* m : root->GetComponentsInChildren<engine::SkinnedSpriteMesh>(true))
    check(m->gameObject(), m->sprite);
}

// Adds nothing to the base fixture; it gives these tests their own suite name while they use its
// runtime, `rt`.
class ShippedPictures : public screens_test::ScreenTest {};

TEST_F(ShippedPictures, NoScreenShowsAPlaceholder) {
  // The list is written by hand, so a new screen is checked only once its name is added.
  for (const char* screen : {"Loading", "MainMenu", "EndMenu", "Gameplay", "EditorCharacter",
                             "RatingScene", "BlogScene"}) {
    rt->LoadScreenNow(screen);
    std::vector<std::string> placeholders;
    for (GameObject* root : rt->Roots()) CollectPlaceholders(root, placeholders);
    // A failure is recorded without ending the test, so one run reports the placeholders of all
    // the listed screens.
    for (const std::string& p : placeholders) ADD_FAILURE() << screen << ": " << p;
  }
}

TEST_F(ShippedPictures, NoPrefabHasAPlaceholder) {
  // The story book is global, so a new one takes the place of whatever an earlier test left there
  // before the files are read.
  velmora::GlobalVariables::storyBook = std::make_unique<velmora::StoryBook>();
  velmora::StoryFiles::ReadXMLBook();
  velmora::StoryFiles::ReadEditorCharacter();
  GameObject* holder = rt->CreateObject("Holder");
  std::vector<std::string> names = velmora::ActorPrefabs::Names();
  for (const auto& table :
       {velmora::StagePrefabs::BackgroundNames(), velmora::StagePrefabs::PrologNames(),
        velmora::StagePrefabs::CanvasActorNames()})
    names.insert(names.end(), table.begin(), table.end());
  names.push_back("Actor_Text");
  for (const auto& table : {velmora::MomentPrefabs::Names(), velmora::PhonePrefabs::ActorNames()})
    names.insert(names.end(), table.begin(), table.end());
  names.push_back("ChatMessage_Me");
  names.push_back("ChatMessage_Other");
  // The names are not made unique; one that came from two tables would just be built and checked
  // twice.
  for (const std::string& name : names) {
    GameObject* built = velmora::Prefabs::Instantiate(name, holder);
    ASSERT_NE(built, nullptr) << name;
    std::vector<std::string> placeholders;
    // The search starts at the new object, not at `holder`, which still has the prefabs built
    // before it. Starting there would report their placeholders again under the wrong name.
    CollectPlaceholders(built, placeholders);
    for (const std::string& p : placeholders) ADD_FAILURE() << name << ": " << p;
  }
}

TEST_F(ShippedPictures, ButtonsOfAnyShapeGetAButtonPicture) {
  GameObject* holder = rt->CreateObject("Holder");
  // Widths run from 60 to 1040 in steps of 70 (the next, 1110, is past the limit), so 15 widths by
  // 4 heights make 60 buttons, from 60 x 180 to 1040 x 60.
  for (float h : {60.0f, 90.0f, 130.0f, 180.0f})
    for (float w = 60; w <= 1080; w += 70) {
      engine::Button* b = velmora::screens::MakeButton(holder, "B", {}, {w, h}, "", nullptr, {});
      auto* image = b->gameObject()->GetComponent<engine::Image>();
      EXPECT_TRUE(image->sprite && !image->sprite->isPlaceholder()) << w << " x " << h;
    }
}

TEST_F(ShippedPictures, EveryStagedPictureAndFlatActorEmotionIsShipped) {
  const engine::Resources& res = rt->resources();
  const auto containers = velmora::SceneContainer::LoadAll(res);
  // Without this an empty list would let the loops below pass with nothing checked.
  ASSERT_FALSE(containers.empty());
  for (const auto& container : containers) {
    // Each folder name is paired with the address of its list, so the container's lists are not
    // copied.
    for (const auto& [folder, names] : {std::pair{"Backgrounds", &container.backgrounds},
                                        std::pair{"Prologs", &container.prologs}})
      for (const std::string& name : names->objects) {
        auto sprite = engine::LoadSprite(res, "Velmora/" + std::string(folder) + "/" + name);
        EXPECT_TRUE(sprite && !sprite->isPlaceholder()) << folder << "/" << name;
      }
  }

  // The book is loaded here again, so this test does not depend on the prefab test having run
  // first.
  velmora::GlobalVariables::storyBook = std::make_unique<velmora::StoryBook>();
  velmora::StoryFiles::ReadXMLBook();
  int flat = 0;
  for (const auto& [key, actor] : velmora::GlobalVariables::storyBook->dicActorsData) {
    // Narration shows no picture; the shared text holder has no lines.
    if (actor.isAnima2D || key == "Narator" || key == "Text") continue;
    for (const auto& [emotion, layers] : actor.dicEmoParameter) {
      // Counts emotions, not actors: an actor with three emotions adds three.
      ++flat;
      auto sprite = velmora::GlobalVariables::GetSpriteEmotion(emotion, actor);
      EXPECT_TRUE(sprite && !sprite->isPlaceholder()) << key << " " << emotion;
    }
  }
  // The minimum keeps the test from passing when the filter above skips nearly every actor.
  EXPECT_GE(flat, 6);
}

}  // namespace
