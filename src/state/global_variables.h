#pragma once
// GlobalVariables: the process-wide state every screen reads. It owns the
// one story book and builds it, restores the saved reading position and the
// player profile, keeps the heroine's chosen appearance as catalog ids in
// the preferences store, carries the flags that pass a request from one
// screen to the next, and looks up sprites by name.
//
// All members are static and live for the whole run. Persistent values live
// in engine::Runtime::Current().prefs(); every change is saved at once
// unless a member says otherwise.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/media/sprite.h"
#include "engine/media/texture.h"
#include "src/story/story_enums.h"

namespace velmora {

class StoryBook;
class ActorData;
struct MyColor;
struct HairType;
struct ClothesType;
struct EarringType;
struct HairAccessories;

// ---- The active quest --------------------------------------------------------
enum class QuestType : int {
  BasicRate = 0,
  OutfitChange = 1,
  CorrectRate = 2,
  PlayChapter = 3,
  WatchAds = 4
};

struct Quest {
  std::string title;        // in the current language
  std::string description;  // in the current language
  std::int32_t reward = 0;  // coins
  std::int32_t currentProgress = 0;
  std::int32_t goal = 0;
  QuestType type = QuestType::BasicRate;
  bool claimed = false;

  // Sets `type` when `i` is 0 to 4; any other value changes nothing.
  void SetQuestType(int i);
};

class GlobalVariables {
 public:
  // ---- Start-up and reading position -------------------------------------------
  // Builds a fresh book (story book file, then the appearance catalog),
  // restores the saved position or resets it, loads the profile (defaults are
  // stored), and sets strAnimActor to "none". Runs each time the main menu loads.
  static void SetStoryBook();
  // Position to chapter 0, scene 0, item 0, answer -1, line 0, in the book
  // (when there is one) and under the five position keys; saves.
  static void ResetStory();

  // ---- Scene progression (branch records, saving, chapter choice) ------------
  static void SetNextScene(const std::string& toScene);
  static void SetSaveScene(const std::string& toScene);
  static void SetFinished(const std::string& chapNumber);
  static void SetNewBlog(int i, int j);
  // Stores the reading position and saves the store; answers whether the
  // save reached the disk (the store's saveProblem() says why not).
  static bool SaveCurrentProgress();
  static void SetChapterStory(int index);
  static int GetLastUnlockSceneIndex();
  static int GetNextScene();
  static int GetStartScene();
  // Logs one warning naming the book's chapters and scenes that the built-in
  // start and next-scene rules react to (nothing when there are none).
  static void WarnOfBuiltInRuleNames();

  // ---- Chapter status ("ChapterStatus_" + chapter list index) ------------------
  static void SetChapterStatus(int index, ChapterStatus status);
  // The stored status, or -1 when none is stored.
  static int GetChapterStatus(int index);

  // ---- Profile -------------------------------------------------------------------
  // An empty text is refused with the error "Invalid Format - prazan string"
  // and changes nothing; otherwise the field is set and stored.
  static void SetMyName(const std::string& name);  // then runs testerNameCheck
  static void SetDogName(const std::string& name);
  static void SetBlogName(const std::string& name);
  static void SetBabyName(const std::string& name);
  static void SetMyClothes(const std::string& clothes);
  static void SetWeponBowOnMe(const std::string& active);  // "On" or "Off"

  // Runs after every accepted SetMyName and once the profile name is known at
  // start-up; set by the tester mode, empty otherwise.
  static std::function<void(const std::string& name)> testerNameCheck;

  // One step of the active quest: while its progress is below its goal, 1 is
  // added to currentProgress and to the stored "QuestProgress".
  static void AddQuestScore();

  // Whether the first run's language and name choice is still due: true
  // until FirstRunDone has stored "isAppStarted" (a store that holds a name
  // of the player's own counts as done too). Asking changes nothing, so a
  // player who leaves before confirming a name is asked again.
  static bool ShowStartLanguage();
  // The player has confirmed a name: stores 1 under "isAppStarted".
  static void FirstRunDone();

  // A typed name as it is kept: spaces around it removed, at most
  // kMaxNameCharacters characters (never half a character). Only spaces: "".
  static constexpr std::size_t kMaxNameCharacters = 20;
  static std::string NormalizeName(std::string_view name);

  // ---- Avatar appearance (catalog ids under fixed keys) -----------------------
  // The string stored under `param`; a missing key is created with "0".
  static std::string GetAvatarParameter(const std::string& param);

  static void SetAvatartHairType(const std::string& id);
  static void SetAvatartHairColor(const std::string& id);
  static void SetAvatartHairColor2(const std::string& id);
  static void SetAvatartEyeColor(const std::string& id);
  static void SetAvatarEyeColor2(const std::string& id);
  static void SetAvatarEyebrowColor(const std::string& id);
  static void SetAvatarShadeColor(const std::string& id);
  static void SetAvatarClothesColor(const std::string& id);
  static void SetAvatartSkinColor(const std::string& id);
  static void SetAvatartLipsColor(const std::string& id);
  static void SetAvatartClothesType(const std::string& id);
  static void SetAvatarEarringType(const std::string& id);
  static void SetAvatartHairAccessories(const std::string& id);
  static void SetAvatarGlassesType(const std::string& id);
  static void SetAvatarNecklaceType(const std::string& id);

  static std::string GetAvatartHairTypeKey();
  static std::string GetAvatartHairColorKey();
  static std::string GetAvatartHairColorKey2();
  static std::string GetAvatartEyeColorKey();
  static std::string GetAvatarEyeColorKey2();
  static std::string GetAvatarEyebrowColorKey();
  static std::string GetAvatarShadeColorKey();
  static std::string GetAvatarClothesColorKey();
  static std::string GetAvatartSkinColorKey();
  static std::string GetAvatartLipsColorKey();
  static std::string GetAvatartClothesTypeKey();
  static std::string GetAvatarEarringTypeKey();
  static std::string GetAvatartHairAccessoriesKey();
  static std::string GetAvatarGlassesTypeKey();
  static std::string GetAvatarNecklaceTypeKey();

  // The chosen records, looked up in the current book; null when there is
  // no book or the id is not in its table. Pointers stay valid until the
  // book is rebuilt.
  static const HairType* GetAvatartHairType();
  static const MyColor* GetAvatartHairColor();
  static const MyColor* GetAvatartHairColor2();
  static const MyColor* GetAvatartEyeColor();
  static const MyColor* GetAvatarEyeColor2();
  static const MyColor* GetAvatarEyebrowColor();
  static const MyColor* GetAvatarShadeColor();
  static const MyColor* GetAvatarClothesColor();
  static const MyColor* GetAvatartSkinColor();
  static const MyColor* GetAvatartLipsColor();
  static const ClothesType* GetAvatartClothesType();
  static const EarringType* GetAvatarEarringType();
  static const HairAccessories* GetAvatartHairAccessories();

  // ---- Pictures --------------------------------------------------------------------
  // The sprite actor.name (every "_Phone" removed) + "_" + nameEmo from the
  // sheet "Velmora/Texture/" + actor.texture; null for nameEmo "null" or
  // when there is none (logged, except for the narrator actors).
  static engine::SpritePtr GetSpriteEmotion(const std::string& nameEmo, const ActorData& actor);
  // The sprite `name` of the sheet "Velmora/" + pathTexture; null (logged)
  // for "null" or when none matches.
  static engine::SpritePtr GetSpriteByName(const std::string& name, const std::string& pathTexture);
  static engine::SpritePtr GetSpriteFromSpriteArray(const std::vector<engine::SpritePtr>& sprites,
                                                    const std::string& name);
  // The texture "Velmora/Textures/" + texName, or null when it is not shipped.
  static std::shared_ptr<engine::Texture> GetTexture2D(const std::string& texName);

  // ---- Right-to-left preparation (defined with the text shaper, in localization) --
  // Before a story line or answer is shaped: up to three leading "." or "!"
  // move to the end, each as "."; an empty text is left alone.
  static void SetTackaForArabian(std::string& resultStr);

  // ---- Tests -------------------------------------------------------------------------
  // Every field back to its start value, no book, no tester hook.
  static void ResetForTests();

  // ---- State ---------------------------------------------------------------------------
  static std::unique_ptr<StoryBook> storyBook;
  static std::string projectName;  // "Velmora": root folder of every resource path
  static std::string strMyName;    // replaces "****" in texts
  // The heroine's name until the player gives one.
  static constexpr std::string_view kDefaultName = "Player";
  static std::string strDogName;   // replaces "++++"
  static std::string strBabyName;  // replaces "$$$$"
  static std::string strBlogName;
  static std::string strMyChlothes;
  static std::string strWeponBowOnMe;
  static std::string strAnimActor;  // actor running a story animation; "none"
  static std::string actorToShow;   // actor the camera should frame; "null"
  // Screen to open when the covering animation ends: 1 next scene, 2 end of
  // chapter, 3 editor, 4 blog, 5 rating game, other values the home menu.
  static std::int32_t isNextScene;
  static std::int32_t isChoserAnima;
  static bool isFirstSceneLoaded;
  static bool shouldGoBackToHome;
  static std::int32_t newBlogId;
  static std::optional<Quest> currentQuest;  // none until the quests draw one
};

}  // namespace velmora
