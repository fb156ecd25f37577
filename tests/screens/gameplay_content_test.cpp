// The shipped scene containers against the shipped story: every scene of
// the book can be staged, and every actor its lines name is on its stage.

#include <gtest/gtest.h>

#include <pugixml.hpp>
#include <set>
#include <string>

#include "engine/platform/resources.h"
#include "src/playback/scene_container.h"
#include "src/screens/screens.h"
#include "src/state/story_files.h"
#include "src/story/parser.h"
#include "src/story/story_book.h"
#include "tests/screens/screen_fixture.h"

namespace {

using velmora::GlobalVariables;
using velmora::SceneContainer;

// Adds nothing to ScreenTest but a suite name. Its one test loads no screen, so it has to fill the
// process-wide story book itself.
class ShippedContainersTest : public screens_test::ScreenTest {};

TEST_F(ShippedContainersTest, EverySceneOfTheBookIsStagedWithEveryActorItsLinesName) {
  GlobalVariables::storyBook = std::make_unique<velmora::StoryBook>();
  velmora::StoryFiles::ReadXMLBook();
  const velmora::StoryBook& book = *GlobalVariables::storyBook;
  std::vector<SceneContainer> all = SceneContainer::LoadAll(rt->resources());
  // Must hold before the loop: container `ch` is checked against chapter `ch` of the book, so the
  // two lists are paired by position alone.
  ASSERT_EQ(all.size(), 3u) << "one container per written chapter";

  for (size_t ch = 0; ch < all.size(); ++ch) {
    const SceneContainer& c = all[ch];
    for (const auto& names : {c.backgrounds.objects, c.prologs.objects, c.canvasActors.objects})
      for (const std::string& name : names) EXPECT_TRUE(velmora::Prefabs::Has(name)) << name;
    for (const auto& actor : c.allActors.allActors)
      for (const std::string& name : actor->actor) EXPECT_TRUE(velmora::Prefabs::Has(name)) << name;

    for (const velmora::StoryScene& storyScene : book.listChapter[ch].listStoryScene) {
      const SceneContainer::Scene* staged = nullptr;
      // The search does not stop at a match, so among containers' scenes with equal names the last
      // one is taken.
      for (const auto& s : c.scenes)
        if (s.name == storyScene.nameScene) staged = &s;
      ASSERT_NE(staged, nullptr) << storyScene.nameScene;
      EXPECT_EQ(c.Problem(*staged), "") << storyScene.nameScene;

      // A line may name "Text" without any stage object, so it counts as present from the start.
      std::set<std::string> onStage = {"Text"};
      // The scene holds indices into the chapter's canvas actors. Dropping the six characters of
      // "Actor_" gives the name the lines use: "Actor_Narator" becomes "Narator".
      for (int k : staged->selectedCanvasActors)
        onStage.insert(c.canvasActors.objects[static_cast<size_t>(k)].substr(6));
      for (const auto& a : staged->actors) onStage.insert(a->name);
      // The resource path goes without an extension, although the file on disk ends in .xml.
      auto text = rt->resources().LoadText("Velmora/XML/" + storyScene.nameChapter + "/_usa/" +
                                           storyScene.nameScene);
      ASSERT_TRUE(text.has_value()) << storyScene.nameScene;
      pugi::xml_document doc;
      ASSERT_TRUE(doc.load_string(text->c_str()));
      // Takes elements at any depth and of any tag, as long as they carry an actor attribute.
      for (pugi::xpath_node n : doc.select_nodes("//*[@actor]")) {
        const std::string actor = n.node().attribute("actor").as_string();
        EXPECT_TRUE(onStage.count(actor)) << storyScene.nameScene << " names " << actor;
      }
    }
  }
}

}  // namespace
