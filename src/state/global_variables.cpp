/*
 * Keeps the story book, the player's profile and the flow flags in static members, and backs the
 * lasting ones with the preferences. SetStoryBook builds the book, then restores the reading
 * position and the profile, storing defaults for whatever is absent. Profile setters change memory
 * and store together, whereas avatar choices live only in the store as ids and are resolved
 * against the book on each request. The picture helpers at the end look sprites up by name and
 * answer null, usually with a log line, when nothing fits.
 */
#include "src/state/global_variables.h"

#include <algorithm>
#include <array>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/platform/preferences.h"
#include "engine/platform/resources.h"
#include "engine/ui/text.h"
#include "src/state/story_files.h"
#include "src/story/parser.h"
#include "src/story/read_problems.h"
#include "src/story/story_book.h"

namespace velmora {
namespace {

constexpr std::string_view kInvalidName = "Invalid Format - prazan string";

engine::Preferences& Prefs() { return engine::Runtime::Current().prefs(); }

// Saves at once, so each changed value costs one save of the preferences.
void StoreString(std::string_view key, const std::string& value) {
  Prefs().SetString(key, value);
  Prefs().Save();
}

// The profile setters share one rule: an empty text changes nothing.
bool SetProfileString(std::string& field, std::string_view key, const std::string& value) {
  // Names arrive here already trimmed, so one made only of blanks is refused too, and both the
  // field and the store keep their old value.
  if (value.empty()) {
    engine::LogError(kInvalidName);
    return false;
  }
  field = value;
  StoreString(key, value);
  return true;
}

// Loads a profile string, or stores its default through its setter.
void LoadProfileString(std::string& field, std::string_view key, const std::string& fallback,
                       void (*setter)(const std::string&)) {
  // A stored value is taken as it is, without the trimming its setter would do. A default goes
  // through the setter, which fills the field and creates the key for the next start.
  if (Prefs().HasKey(key))
    field = Prefs().GetString(key);
  else
    setter(fallback);
}

std::string WithoutPhone(std::string name) {
  constexpr std::string_view kPhone = "_Phone";
  // The search resumes at the position just erased, so adjacent suffixes go as well:
  // "A_Phone_Phone" becomes "A_Phone" and then "A".
  for (auto at = name.find(kPhone); at != std::string::npos; at = name.find(kPhone, at))
    name.erase(at, kPhone.size());
  return name;
}

engine::SpritePtr FindSprite(const std::vector<engine::SpritePtr>& sprites,
                             const std::string& name) {
  // Empty entries are skipped, and the first sprite with the exact name wins.
  auto it = std::find_if(sprites.begin(), sprites.end(),
                         [&](const engine::SpritePtr& s) { return s && s->name == name; });
  return it == sprites.end() ? nullptr : *it;
}

// Joins the typed avatar getters to the book: the getter passed in decides the record type, and
// without a book the answer is null.
template <class Record>
const Record* Lookup(Record* (StoryBook::*getter)(const std::string&), const std::string& id) {
  if (!GlobalVariables::storyBook) return nullptr;
  // The raw pointer is needed because std::unique_ptr has no ->* operator.
  return (GlobalVariables::storyBook.get()->*getter)(id);
}

}  // namespace

// ---- State ------------------------------------------------------------------------

std::unique_ptr<StoryBook> GlobalVariables::storyBook;
std::string GlobalVariables::projectName = "Velmora";
std::string GlobalVariables::strMyName;
std::string GlobalVariables::strDogName;
std::string GlobalVariables::strBabyName;
std::string GlobalVariables::strBlogName;
std::string GlobalVariables::strMyChlothes;
std::string GlobalVariables::strWeponBowOnMe;
std::string GlobalVariables::strAnimActor = "none";
std::string GlobalVariables::actorToShow = "null";
std::int32_t GlobalVariables::isNextScene = 0;
std::int32_t GlobalVariables::isChoserAnima = 0;
bool GlobalVariables::isFirstSceneLoaded = false;
bool GlobalVariables::shouldGoBackToHome = false;
std::int32_t GlobalVariables::newBlogId = 0;
std::optional<Quest> GlobalVariables::currentQuest;
// An optional hook; it is empty by default, so callers test it before calling.
std::function<void(const std::string&)> GlobalVariables::testerNameCheck;

void Quest::SetQuestType(int i) {
  // A number outside 0 to 4 leaves the type unchanged, which keeps the cast within the intended
  // range.
  if (i >= 0 && i <= 4) type = static_cast<QuestType>(i);
}

// ---- Start-up and reading position ---------------------------------------------------

void GlobalVariables::SetStoryBook() {
  // Replaces and destroys any earlier book, so a raw pointer to that book must not be kept across
  // this call.
  storyBook = std::make_unique<StoryBook>();
  StoryFiles::ReadXMLBook();
  WarnOfBuiltInRuleNames();
  StoryFiles::ReadEditorCharacter();

  engine::Preferences& prefs = Prefs();
  // One key answers for all five, because ResetStory writes them together.
  if (prefs.HasKey("currentScene")) {
    storyBook->currentChapter = prefs.GetInt("currentChapter");
    storyBook->currentScene = prefs.GetInt("currentScene");
    storyBook->currentStoryItem = prefs.GetInt("currentStoryItem");
    storyBook->currentAnswerIndex = prefs.GetInt("currentAnswer");
    storyBook->currentLine = prefs.GetInt("currentLine");
  } else {
    // Also stores the starting position, so the next start takes the branch above.
    ResetStory();
  }

  if (prefs.HasKey("myname")) {
    strMyName = prefs.GetString("myname");
    // Loading bypasses SetMyName, so the hook has to be called here.
    if (testerNameCheck) testerNameCheck(strMyName);
  } else {
    SetMyName(std::string(kDefaultName));  // runs the tester check itself
  }
  LoadProfileString(strDogName, "dogname", "Lady Daredevil", &SetDogName);
  LoadProfileString(strBlogName, "blogname", "Lady Daredevil", &SetBlogName);
  LoadProfileString(strBabyName, "babyname", "Alisa", &SetBabyName);
  LoadProfileString(strMyChlothes, "myclothes", "SchoolUniform", &SetMyClothes);
  // "Finished_4" matters only while no bow setting is stored, and its presence counts, not its
  // value. Once "On" or "Off" has been written, finishing that part later does not change it here.
  LoadProfileString(strWeponBowOnMe, "WeponBowOnMe", prefs.HasKey("Finished_4") ? "On" : "Off",
                    &SetWeponBowOnMe);

  strAnimActor = "none";
}

void GlobalVariables::ResetStory() {
  // Without a book the stored position is still reset, and SetStoryBook will pick it up from
  // there.
  if (storyBook) {
    storyBook->currentChapter = 0;
    storyBook->currentScene = 0;
    storyBook->currentStoryItem = 0;
    storyBook->currentAnswerIndex = -1;
    storyBook->currentLine = 0;
  }
  engine::Preferences& prefs = Prefs();
  prefs.SetInt("currentChapter", 0);
  prefs.SetInt("currentScene", 0);
  prefs.SetInt("currentStoryItem", 0);
  // The answer starts at -1 rather than 0, since 0 could be read as the first answer. The stored
  // key is "currentAnswer", although the field is currentAnswerIndex.
  prefs.SetInt("currentAnswer", -1);
  prefs.SetInt("currentLine", 0);
  prefs.Save();
}

// ---- Chapter status ---------------------------------------------------------------------

void GlobalVariables::SetChapterStatus(int index, ChapterStatus status) {
  Prefs().SetInt("ChapterStatus_" + std::to_string(index), static_cast<int>(status));
  Prefs().Save();
}

int GlobalVariables::GetChapterStatus(int index) {
  const std::string key = "ChapterStatus_" + std::to_string(index);
  // -1 means that no status was ever stored, which keeps it apart from a stored 0.
  return Prefs().HasKey(key) ? Prefs().GetInt(key) : -1;
}

// ---- Profile ------------------------------------------------------------------------------

std::string GlobalVariables::NormalizeName(std::string_view name) {
  // Spaces: ASCII blanks, no-break space (U+00A0) and ideographic space (U+3000).
  auto leadingSpace = [](std::string_view s) -> std::size_t {
    // Gives the byte length of one blank at the front: 1 for ASCII, 2 and 3 for the two UTF-8
    // sequences. Zero means no blank and ends the loop that calls it.
    if (!s.empty() && (s[0] == ' ' || s[0] == '\t' || s[0] == '\n' || s[0] == '\r')) return 1;
    if (s.starts_with("\xC2\xA0")) return 2;
    if (s.starts_with("\xE3\x80\x80")) return 3;
    return 0;
  };
  auto trailingSpace = [](std::string_view s) -> std::size_t {
    if (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\n' || s.back() == '\r'))
      return 1;
    // The whole sequence is compared because its last byte also ends ordinary letters: "à" is C3
    // A0 and must stay intact.
    if (s.ends_with("\xC2\xA0")) return 2;
    if (s.ends_with("\xE3\x80\x80")) return 3;
    return 0;
  };
  while (std::size_t n = leadingSpace(name)) name.remove_prefix(n);
  while (std::size_t n = trailingSpace(name)) name.remove_suffix(n);
  // Trimming comes before the cut so that leading blanks do not use up the allowed characters. A
  // name of blanks alone is empty by now and stays so.
  std::string kept(engine::Utf8Prefix(name, kMaxNameCharacters));
  // A cut may leave spaces at the new end.
  std::string_view end = kept;
  while (std::size_t n = trailingSpace(end)) end.remove_suffix(n);
  // `end` is a view into `kept` that lost bytes only at its tail, so its size is exactly the
  // length to keep.
  kept.resize(end.size());
  return kept;
}

void GlobalVariables::SetMyName(const std::string& name) {
  // The hook sees the trimmed and shortened name, and runs only when that name was accepted.
  if (SetProfileString(strMyName, "myname", NormalizeName(name)) && testerNameCheck)
    testerNameCheck(strMyName);
}
void GlobalVariables::AddQuestScore() {
  // Progress stops at the goal: with a goal of 5, a sixth call changes neither memory nor store.
  if (!currentQuest || currentQuest->currentProgress >= currentQuest->goal) return;
  ++currentQuest->currentProgress;
  engine::Preferences& prefs = engine::Runtime::Current().prefs();
  // Raises the stored count by one instead of copying the count in memory; a missing key starts
  // from 0.
  prefs.SetInt("QuestProgress", prefs.GetInt("QuestProgress", 0) + 1);
  prefs.Save();
}

void GlobalVariables::SetDogName(const std::string& name) {
  SetProfileString(strDogName, "dogname", NormalizeName(name));
}
void GlobalVariables::SetBlogName(const std::string& name) {
  SetProfileString(strBlogName, "blogname", NormalizeName(name));
}
void GlobalVariables::SetBabyName(const std::string& name) {
  SetProfileString(strBabyName, "babyname", NormalizeName(name));
}
void GlobalVariables::SetMyClothes(const std::string& clothes) {
  // Clothes are stored exactly as given, without the trimming and shortening that names get; an
  // empty text is still refused.
  SetProfileString(strMyChlothes, "myclothes", clothes);
}
void GlobalVariables::SetWeponBowOnMe(const std::string& active) {
  SetProfileString(strWeponBowOnMe, "WeponBowOnMe", active);
}

// SetStoryBook stores kDefaultName itself when no name exists, so finding that name does not show
// that the player chose one. With "isAppStarted" absent, a missing or default name answers true
// and a name of the player's own answers false.
bool GlobalVariables::ShowStartLanguage() {
  if (Prefs().HasKey("isAppStarted")) return false;
  // An older store that recorded a name of the player's own is past its first run.
  return !(Prefs().HasKey("myname") && Prefs().GetString("myname") != kDefaultName);
}

void GlobalVariables::FirstRunDone() {
  // ShowStartLanguage tests only that this key exists, so the number itself carries no meaning
  // there.
  Prefs().SetInt("isAppStarted", 1);
  Prefs().Save();
}

// ---- Avatar appearance ------------------------------------------------------------------

std::string GlobalVariables::GetAvatarParameter(const std::string& param) {
  if (!Prefs().HasKey(param)) {
    // Reading an absent parameter writes "0", so even a getter can cause a save, and afterwards
    // the key exists.
    StoreString(param, "0");
    return "0";
  }
  return Prefs().GetString(param);
}

// The avatar setters store the id without asking the book whether it exists, and unlike the
// profile setters they accept an empty text.
void GlobalVariables::SetAvatartHairType(const std::string& id) {
  StoreString("AvatartHairType", id);
}
void GlobalVariables::SetAvatartHairColor(const std::string& id) {
  StoreString("AvatartHairColor", id);
}
void GlobalVariables::SetAvatartHairColor2(const std::string& id) {
  StoreString("AvatartHairColor2", id);
}
void GlobalVariables::SetAvatartEyeColor(const std::string& id) {
  StoreString("AvatartEyeColor", id);
}
void GlobalVariables::SetAvatarEyeColor2(const std::string& id) {
  StoreString("AvatarEyeColor2", id);
}
void GlobalVariables::SetAvatarEyebrowColor(const std::string& id) {
  StoreString("AvatarEyebrowColor", id);
}
void GlobalVariables::SetAvatarShadeColor(const std::string& id) {
  // The key is spelled "Avatart" although the method says "Avatar". GetAvatarShadeColorKey uses
  // the same spelling; changing either side alone would lose the player's stored choice.
  StoreString("AvatartShadeColor", id);
}
void GlobalVariables::SetAvatarClothesColor(const std::string& id) {
  StoreString("AvatarClothesColor", id);
}
void GlobalVariables::SetAvatartSkinColor(const std::string& id) {
  StoreString("AvatartSkinColor", id);
}
void GlobalVariables::SetAvatartLipsColor(const std::string& id) {
  StoreString("AvatartLipsColor", id);
}
void GlobalVariables::SetAvatartClothesType(const std::string& id) {
  StoreString("AvatartClothesType", id);
}
void GlobalVariables::SetAvatarEarringType(const std::string& id) {
  StoreString("AvatarEarringType", id);
}
void GlobalVariables::SetAvatartHairAccessories(const std::string& id) {
  StoreString("AvatartHairAccessories", id);
}
void GlobalVariables::SetAvatarGlassesType(const std::string& id) {
  StoreString("AvatarGlassesType", id);
}
void GlobalVariables::SetAvatarNecklaceType(const std::string& id) {
  StoreString("AvatarNecklaceType", id);
}

std::string GlobalVariables::GetAvatartHairTypeKey() {
  return GetAvatarParameter("AvatartHairType");
}
std::string GlobalVariables::GetAvatartHairColorKey() {
  return GetAvatarParameter("AvatartHairColor");
}
std::string GlobalVariables::GetAvatartHairColorKey2() {
  return GetAvatarParameter("AvatartHairColor2");
}
std::string GlobalVariables::GetAvatartEyeColorKey() {
  return GetAvatarParameter("AvatartEyeColor");
}
std::string GlobalVariables::GetAvatarEyeColorKey2() {
  return GetAvatarParameter("AvatarEyeColor2");
}
std::string GlobalVariables::GetAvatarEyebrowColorKey() {
  return GetAvatarParameter("AvatarEyebrowColor");
}
std::string GlobalVariables::GetAvatarShadeColorKey() {
  return GetAvatarParameter("AvatartShadeColor");
}
std::string GlobalVariables::GetAvatarClothesColorKey() {
  return GetAvatarParameter("AvatarClothesColor");
}
std::string GlobalVariables::GetAvatartSkinColorKey() {
  return GetAvatarParameter("AvatartSkinColor");
}
std::string GlobalVariables::GetAvatartLipsColorKey() {
  return GetAvatarParameter("AvatartLipsColor");
}
std::string GlobalVariables::GetAvatartClothesTypeKey() {
  return GetAvatarParameter("AvatartClothesType");
}
std::string GlobalVariables::GetAvatarEarringTypeKey() {
  return GetAvatarParameter("AvatarEarringType");
}
std::string GlobalVariables::GetAvatartHairAccessoriesKey() {
  return GetAvatarParameter("AvatartHairAccessories");
}
// Glasses and necklaces are available here only as ids; the record getters below do not cover
// them.
std::string GlobalVariables::GetAvatarGlassesTypeKey() {
  return GetAvatarParameter("AvatarGlassesType");
}
std::string GlobalVariables::GetAvatarNecklaceTypeKey() {
  return GetAvatarParameter("AvatarNecklaceType");
}

// This and the getters after it read the id afresh on each call, so a new choice shows at once.
// They need SetStoryBook to have run, and callers must handle null.
const HairType* GlobalVariables::GetAvatartHairType() {
  return Lookup(&StoryBook::GetHairType, GetAvatartHairTypeKey());
}
const MyColor* GlobalVariables::GetAvatartHairColor() {
  return Lookup(&StoryBook::GetHairColor, GetAvatartHairColorKey());
}
const MyColor* GlobalVariables::GetAvatartHairColor2() {
  return Lookup(&StoryBook::GetHairColor2, GetAvatartHairColorKey2());
}
const MyColor* GlobalVariables::GetAvatartEyeColor() {
  return Lookup(&StoryBook::GetEyeColor, GetAvatartEyeColorKey());
}
const MyColor* GlobalVariables::GetAvatarEyeColor2() {
  return Lookup(&StoryBook::GetEyeColor2, GetAvatarEyeColorKey2());
}
const MyColor* GlobalVariables::GetAvatarEyebrowColor() {
  return Lookup(&StoryBook::GetEyebrowColor, GetAvatarEyebrowColorKey());
}
const MyColor* GlobalVariables::GetAvatarShadeColor() {
  return Lookup(&StoryBook::GetShadeColor, GetAvatarShadeColorKey());
}
const MyColor* GlobalVariables::GetAvatarClothesColor() {
  return Lookup(&StoryBook::GetClothesColor, GetAvatarClothesColorKey());
}
const MyColor* GlobalVariables::GetAvatartSkinColor() {
  return Lookup(&StoryBook::GetSkinColor, GetAvatartSkinColorKey());
}
const MyColor* GlobalVariables::GetAvatartLipsColor() {
  return Lookup(&StoryBook::GetLipsColor, GetAvatartLipsColorKey());
}
const ClothesType* GlobalVariables::GetAvatartClothesType() {
  return Lookup(&StoryBook::GetClothesType, GetAvatartClothesTypeKey());
}
const EarringType* GlobalVariables::GetAvatarEarringType() {
  return Lookup(&StoryBook::GetAvatarEarringType, GetAvatarEarringTypeKey());
}
const HairAccessories* GlobalVariables::GetAvatartHairAccessories() {
  return Lookup(&StoryBook::GetHairAccessories, GetAvatartHairAccessoriesKey());
}

// ---- Pictures ---------------------------------------------------------------------------------

engine::SpritePtr GlobalVariables::GetSpriteEmotion(const std::string& nameEmo,
                                                    const ActorData& actor) {
  // An actor's phone variant shares the ordinary pictures: "Ana_Phone" with the emotion "happy"
  // looks for "Ana_happy".
  const std::string name = WithoutPhone(actor.name);
  // "null" as text means no emotion: nothing is loaded, and control goes straight to the message
  // below.
  if (nameEmo != "null") {
    const auto sprites = engine::LoadAllSprites(engine::Runtime::Current().resources(),
                                                projectName + "/Texture/" + actor.texture);
    if (auto sprite = FindSprite(sprites, name + "_" + nameEmo)) return sprite;
  }
  // The two narrators end without a message. The comparison uses the full name, before "_Phone" is
  // removed.
  if (actor.name != "Narator" && actor.name != "Narator_Clock")
    engine::Log("ERROR: Ne postoji Emo sa imenom: " + name + "_" + nameEmo + " u tex " +
                actor.texture);
  return nullptr;
}

engine::SpritePtr GlobalVariables::GetSpriteByName(const std::string& name,
                                                   const std::string& pathTexture) {
  const std::string path = projectName + "/" + pathTexture;
  if (name != "null") {
    // Loads the sprites at the path on each call; for several names from one sheet, load them once
    // and use GetSpriteFromSpriteArray.
    const auto sprites = engine::LoadAllSprites(engine::Runtime::Current().resources(), path);
    if (auto sprite = FindSprite(sprites, name)) return sprite;
  }
  engine::LogError("Ne postoji Sprite sa imenom: " + name + " , u tex : " + path);
  return nullptr;
}

// Searches sprites the caller has already loaded; an empty list ends in the same log line and null
// as an unknown name.
engine::SpritePtr GlobalVariables::GetSpriteFromSpriteArray(
    const std::vector<engine::SpritePtr>& sprites, const std::string& name) {
  if (name != "null") {
    if (auto sprite = FindSprite(sprites, name)) return sprite;
  }
  engine::LogError("Ne postoji Sprite sa imenom: " + name + " , u zadatoj sliti");
  return nullptr;
}

std::shared_ptr<engine::Texture> GlobalVariables::GetTexture2D(const std::string& texName) {
  const std::string path = projectName + "/Textures/" + texName;
  auto texture = engine::LoadTexture(engine::Runtime::Current().resources(), path);
  // A missing texture is only a warning, and the caller receives the null pointer.
  if (!texture) engine::LogWarning("GlobalVariables: texture not found: " + path);
  return texture;
}

// ---- Tests
// ----------------------------------------------------------------------------------------

void GlobalVariables::ResetForTests() {
  storyBook.reset();
  ReadProblems::ResetForTests();
  projectName = "Velmora";
  // Fields are cleared directly because the setters refuse an empty text and would write to the
  // preferences. Stored values are therefore left alone.
  strMyName.clear();
  strDogName.clear();
  strBabyName.clear();
  strBlogName.clear();
  strMyChlothes.clear();
  strWeponBowOnMe.clear();
  // The values from here on repeat the initial ones in the definitions above; a changed default
  // has to be changed in both places.
  strAnimActor = "none";
  actorToShow = "null";
  isNextScene = 0;
  isChoserAnima = 0;
  isFirstSceneLoaded = false;
  shouldGoBackToHome = false;
  newBlogId = 0;
  currentQuest.reset();
  // Drops the hook so that nothing captured by one test is called in the next.
  testerNameCheck = nullptr;
}

}  // namespace velmora
