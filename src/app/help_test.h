#pragma once
// Tester mode: the hidden test menu of the main menu and the tools behind
// it. The menu shows only for a heroine whose name contains the tester word
// (TesterNames, "Plumvoke" by default). It jumps to any chapter, scene and
// story item, takes screenshots, wipes the saved state, moves the device
// to the test messaging topic, copies story-line snippets for authors and
// inspects the rigs.
//
// Objects on the main menu: "Canvas/MainMenu/TestON" (the switch),
// "Canvas/MainMenu/TestChapter/Text" (the selected chapter),
// "Canvas/MainMenu/TestCoshka" (scene buttons "0", "1", ... each with its
// label as first child) and "Canvas/MainMenu/TestCoshkaItems" (story-item
// buttons "0" to "17").
//
// The reset (ResetPreferences) wipes the game as a new install has it:
// every preference, the save files "Clothes.xml", "Unlocks.xml" and
// "BlogState.xml", and the chapters' reminders; the story in memory is let
// go and the main menu loads afresh, so nothing of the old position is
// saved back when the game pauses or quits.
//
// The rig tools walk the tree under `root` depth first. Our rigs have no
// spring bones or spring managers and their meshes no bounds of their own:
// the tools report what the rig has (pieces, meshes, renderers, the world
// bounds of the meshes' centres) in the log, and the spring tools change
// nothing.

#include <map>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace velmora {

class HelpTest : public engine::Component {
 public:
  // Shows "Canvas/MainMenu/TestON" for a tester's name, hides it otherwise.
  static void CheckTestOnBtn();

  // ---- Chapter, scene and story item ---------------------------------------------------
  void SetChapNum();
  void ReverseChapNum();
  // The button's name is the scene's number in chapter chapNum.
  void SetNextSceneParam(engine::GameObject* btnSceneIndex);
  void SetNextSceneIndex(int index);
  void SetNextStoryItemIndex(engine::GameObject* btnSceneIndex);
  void RefereshTestBtnName();
  void RefereshTestStoryItemBtn(int sceneNum);

  // ---- Tools ----------------------------------------------------------------------------
  void ResetPreferences();
  void SaveScreenShoot();
  void TestNotification();
  void ActionToClipBoard(const std::string& action, const std::string& param);
  void ActionToClipBoard(const std::string& action, const std::string& param,
                         const std::string& action2, const std::string& param2);
  void ActionToClipBoardEmpty(const std::string& action, const std::string& param);
  void ActionToClipBoardEmpty(const std::string& action, const std::string& param,
                              const std::string& action2, const std::string& param2);
  void DailyRewardAllFinished();

  // ---- Rig tools ------------------------------------------------------------------------
  // The first mesh whose centre's x is not a number, or null.
  static engine::GameObject* CheckInfinityError(engine::GameObject* root);
  // Null: our rigs have no spring managers.
  static engine::GameObject* CheckSpringManager(engine::GameObject* root);
  static void DeleteSpringManager(engine::GameObject* root);
  static void ChangeStiffnessForce(engine::GameObject* root);
  // A ScrollBarDisableRotOfModel on every object with a button, slider or scroll view.
  static void AddScirptToGuiELements(engine::GameObject* root);

  // The most story-item buttons the menu has.
  static constexpr int kStoryItemButtons = 18;

  // ---- Fields ---------------------------------------------------------------------------
  engine::Ref<engine::Text> chapBtn;
  std::map<std::string, int> dicsShowStoryItem;
  int experience = 0;
  static int chapNum;

  static void ResetForTests() { chapNum = -1; }

 protected:
  void Start() override;

 private:
  void ShowChapter();
  int ChapterCount() const;
  // The story items of scene `sceneNum` of chapter chapNum (read from its
  // file), -1 when it cannot be read.
  int CountStoryItems(int sceneNum);
  void Jump(int chapter, int scene);
};

// An object carrying it destroys itself when it wakes, when a player name
// is set that is no tester's. With no name set yet (none, or the default
// GlobalVariables::kDefaultName) it stays.
class DeleteIfNotPlumvoke : public engine::Component {
 protected:
  void Awake() override;
};

// Sets GeneralGlobalVariables::disableGUI while the widget on its object is
// pressed or dragged.
class ScrollBarDisableRotOfModel : public engine::Component {
 protected:
  void Awake() override;
};

// The small test components with no effect on play.
class TestStrt : public engine::Component {
 public:
  std::string startScreen;

 protected:
  void Start() override;
};

class TextChangerToDirtyCanvas : public engine::Component {
 public:
  int counter = 0;

 protected:
  void Update() override;
};

class TestClass : public engine::Component {
 public:
  float values[3] = {0, 0, 0};
};

class TestCompression : public engine::Component {};

}  // namespace velmora
