/*
 * Drives the static language state through its public calls and checks which text stands in each
 * field afterwards. A test writes a table of numbered entries, sets chosenLanguage, calls
 * RefreshTexts and compares: "fr 24" in a field proves it was read from position 24. The later
 * tests store a language in the preferences instead, load small registered screens and run frames,
 * so the manager's own start sequence does the work. The list g_changes outlives a test, so it has
 * to be cleared before notifications are counted.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "src/localization/language_base.h"
#include "src/localization/text_shaper.h"
#include "tests/localization/language_fixture.h"

namespace velmora::localization_test {
namespace {

using L = LanguageManager;

// Counts language changes, in order, across controllers.
std::vector<std::string> g_changes;
// Writes "<object name>:<language>", so one entry shows who was told and that chosenLanguage
// already held the new code by then.
class RecordingController : public LanguageBase {
 public:
  void OnLanguageChange() override { g_changes.push_back(name() + ":" + L::chosenLanguage); }
};

class LanguageManagerTest : public LanguageTest {};

TEST_F(LanguageManagerTest, EnglishDefaultsStandUntilATableLoads) {
  EXPECT_EQ(L::chosenLanguage, "_eng");
  EXPECT_EQ(L::chooseChapter, "CHOOSE A CHAPTER");
  EXPECT_EQ(L::contentText, "CHOOSE A CHAPTER");
  EXPECT_EQ(L::noInternet, "No Internet connection!\nPlease turn on your data or WiFi.");
  EXPECT_EQ(L::noVideoAvailable, "No Video Available!");
  int shown = 0;
  for (int i = 0; i < L::kPositions; ++i) {
    // Stops the test before the comparison below could build a string from a null default: fields
    // and defaults must have their gaps at the same positions.
    ASSERT_EQ(L::Fields()[i] == nullptr, L::Defaults()[i] == nullptr) << i;
    if (L::Fields()[i]) {
      ++shown;
      EXPECT_EQ(*L::Fields()[i], L::Defaults()[i]) << i;
    }
  }
  // The loop alone would accept a field and its default vanishing together; this total does not.
  EXPECT_EQ(shown, 58);
}

TEST_F(LanguageManagerTest, EntriesAreReadByPosition) {
  auto texts = Numbered("fr");
  texts[12] = "Cha<b>pi</b>tre";  // all text inside the entry
  WriteTable("_fr", Table(texts));
  engine::LogCapture log;
  L::chosenLanguage = "_fr";
  L::RefreshTexts();
  EXPECT_EQ(log.ErrorCount(), 0);
  EXPECT_EQ(L::soundOn, "fr 0");
  EXPECT_EQ(L::chooseLanguage, "fr 7");
  EXPECT_EQ(L::chapter, "Chapitre");
  EXPECT_EQ(L::chooseChapter, "fr 24");
  EXPECT_EQ(L::contentText, "fr 25");
  EXPECT_EQ(L::vibrateOn, "fr 26");
  EXPECT_EQ(L::unlockItem, "fr 55");
  EXPECT_EQ(L::limitedEdition, "fr 70");
  // Keeps its built-in text although a full table was applied without an error, so no table
  // position feeds this field.
  EXPECT_EQ(L::noVideoAvailable, "No Video Available!");
}

TEST_F(LanguageManagerTest, ADeeplyNestedEntryIsGatheredWithoutExhaustingTheStack) {
  // A walk that recursed once per element would need 300000 nested calls; an 8 MB stack leaves
  // about 28 bytes for each.
  constexpr int kDepth = 300000;
  std::string nested;
  // Each level costs 7 bytes, 3 for the opening and 4 for the closing tag; the extra 64 hold the
  // eight letters.
  nested.reserve(kDepth * 7 + 64);
  for (int i = 0; i < kDepth; ++i) nested += "<i>";
  nested += "Cha";
  // "pi" follows closing tag 150001, with 149999 elements still open, so text found on the way
  // back up must be gathered too.
  for (int i = 0; i < kDepth; ++i) nested += i == kDepth / 2 ? "</i>pi" : "</i>";
  nested += "tre";
  auto texts = Numbered("fr");
  texts[12] = nested;
  WriteTable("_fr", Table(texts));
  engine::LogCapture log;
  L::chosenLanguage = "_fr";
  L::RefreshTexts();
  EXPECT_EQ(log.ErrorCount(), 0);
  EXPECT_EQ(L::chapter, "Chapitre") << "text before, between and after the nesting, in order";
  // The next entry is still at position 13: nested elements belong to their entry and are not
  // counted as positions.
  EXPECT_EQ(L::toBeContinue, "fr 13");
}

TEST_F(LanguageManagerTest, AShortTableAppliesWhatItHasAndLogs) {
  WriteTable("_fr", Table(Numbered("fr", 30)));
  engine::LogCapture log;
  L::chosenLanguage = "_fr";
  L::RefreshTexts();
  // One line for the whole table, not one for each missing position. Entries 0 to 29 are applied,
  // and fields beyond them keep their defaults.
  EXPECT_EQ(log.Count("Error XML parssing...."), 1);
  EXPECT_EQ(L::reportProblem, "fr 29");
  EXPECT_EQ(L::trailer, "TRAILER");
  EXPECT_EQ(L::limitedEdition, "Limited Edition");
}

TEST_F(LanguageManagerTest, AShortRightToLeftTableIsNotShaped) {
  std::vector<std::string> texts(10, "مرحبا");
  WriteTable("_ar", Table(texts));
  L::chosenLanguage = "_ar";
  engine::LogCapture log;
  L::RefreshTexts();
  EXPECT_EQ(log.Count("Error XML parssing...."), 1);
  // The ten entries are applied, but the shaping that a complete table gets is skipped, so the
  // text stays as written.
  EXPECT_EQ(L::soundOn, "مرحبا");
}

TEST_F(LanguageManagerTest, MalformedOrMissingTablesChangeNothing) {
  // A good table goes in first: "fr 0" can then be told apart from both a default and a value of
  // the broken table.
  WriteTable("_fr", Table(Numbered("fr")));
  L::chosenLanguage = "_fr";
  L::RefreshTexts();
  const struct {
    const char* code;
    std::string text;
  } cases[] = {
      {"_de", Table(Numbered("de")).substr(0, 400)},  // cut off mid-table
      {"_es", "<language><a>one</b></language>"},
      {"_pt", "plain words, not a document"},
  };
  for (const auto& c : cases) {
    WriteTable(c.code, c.text);
    engine::LogCapture log;
    L::chosenLanguage = c.code;
    L::RefreshTexts();
    EXPECT_EQ(log.ErrorCount(), 1) << c.code;
    EXPECT_TRUE(log.Contains("LanguageManager: the table Velmora/XML/Language/Language" +
                             std::string(c.code) + " could not be parsed"))
        << c.code;
    // The cut "_de" table has whole entries before the cut, yet none shows up: the document must
    // parse to its end before a field is written.
    EXPECT_EQ(L::soundOn, "fr 0") << c.code;
    EXPECT_EQ(L::limitedEdition, "fr 70") << c.code;
  }
  engine::LogCapture log;
  L::chosenLanguage = "_ko";  // no table shipped
  L::RefreshTexts();
  // An absent table is an accepted case and stays silent, while a broken one logs an error.
  EXPECT_EQ(log.ErrorCount(), 0);
  EXPECT_EQ(L::soundOn, "fr 0");
}

TEST_F(LanguageManagerTest, RightToLeftTextsAreShapedExceptTheConnectionPanel) {
  const std::string raw = "الصوت 12";
  WriteTable("_ar", Table(std::vector<std::string>(L::kPositions, raw)));
  WriteTable("_usa", Table(Numbered("en")));
  L::chosenLanguage = "_ar";
  L::RefreshTexts();
  // These options keep the digits "12" as they are; the one-argument form of Fix would turn them
  // into Arabic-Indic digits and not match.
  const std::string shaped = TextShaper::Fix(raw, false, false);
  // Without a visible difference between the two forms, the checks below could not tell shaped
  // fields from raw ones.
  ASSERT_NE(shaped, raw);
  EXPECT_EQ(L::soundOn, shaped);
  EXPECT_EQ(L::dailyTaskTip, shaped);
  for (const std::string* kept :
       {&L::adsQuestion, &L::yesContinue, &L::noExit, &L::noInternet, &L::exit})
    EXPECT_EQ(*kept, raw);

  // Switching back reloads the table: nothing shaped survives.
  L::chosenLanguage = "_usa";
  L::RefreshTexts();
  EXPECT_EQ(L::soundOn, "en 0");
  EXPECT_EQ(L::noInternet, "en 45");
}

TEST_F(LanguageManagerTest, SetChangeLanguageSceneMenuStoresRefreshesAndNotifiesInOrder) {
  WriteTable("_fr", Table(Numbered("fr")));
  g_changes.clear();
  // The call under test is static, but the menus it notifies come from this component's list.
  auto* manager = rt->CreateObject("Aplikacija")->AddComponent<LanguageManager>();
  for (const char* name : {"Options", "EndMenu"}) {
    engine::GameObject* menu = rt->CreateObject(name);
    menu->AddComponent<RecordingController>();
    manager->arrAllMeniWithLanguage.push_back(menu);
  }
  manager->arrAllMeniWithLanguage.push_back(nullptr);  // an empty slot is skipped

  L::SetChangeLanguageSceneMenu("_fr");
  EXPECT_EQ(GeneralGlobalVariables::strMyLanguage, "_fr");
  EXPECT_EQ(rt.prefs().GetString("choosenLanguage"), "_fr");
  EXPECT_EQ(L::soundOn, "fr 0");
  EXPECT_EQ(g_changes, (std::vector<std::string>{"Options:_fr", "EndMenu:_fr"}));

  engine::LogCapture log;
  // An unknown code changes only the running language: the stored one and strMyLanguage stay at
  // "_fr", and so do the texts, as "xx" has no table.
  L::SetChangeLanguageSceneMenu("xx");
  EXPECT_EQ(log.Count("Jezik --xx-- ne postoji u listi jezika!!!"), 1);
  EXPECT_EQ(L::chosenLanguage, "xx");  // for the rest of the run
  EXPECT_EQ(GeneralGlobalVariables::strMyLanguage, "_fr");
  EXPECT_EQ(rt.prefs().GetString("choosenLanguage"), "_fr");
  EXPECT_EQ(L::soundOn, "fr 0");
  // Two entries from "_fr" and two from "xx": menus are notified even for an unknown code, and the
  // null slot adds nothing.
  EXPECT_EQ(g_changes.size(), 4u);
}

TEST_F(LanguageManagerTest, FontsFollowTheChosenLanguage) {
  EXPECT_EQ(L::GetFont("Regular"), "Regular");  // no manager yet
  auto* manager = rt->CreateObject("Aplikacija")->AddComponent<LanguageManager>();
  manager->fallBackFont = "Fallback";
  manager->koreanFont = "Korean";
  // An empty code takes the fallback font like "_ar", "_ir" and "_ch"; it does not keep the font
  // passed in.
  const struct {
    const char* code;
    const char* font;
  } cases[] = {
      {"_usa", "Regular"}, {"_ja", "Regular"},  {"_fr", "Regular"}, {"_ar", "Fallback"},
      {"_ir", "Fallback"}, {"_ch", "Fallback"}, {"", "Fallback"},   {"_ko", "Korean"},
  };
  for (const auto& c : cases) {
    L::chosenLanguage = c.code;
    EXPECT_EQ(L::GetFont("Regular"), c.font) << c.code;
  }
  EXPECT_EQ(L::Instance(), manager);
}

// Three screens built alike, so differences between the tests come from which screen is loaded and
// what is stored. The tables are written before a load, since a starting manager reads them.
class LanguageScreensTest : public LanguageTest {
 protected:
  LanguageScreensTest() {
    WriteTable("_usa", Table(Numbered("en")));
    WriteTable("_fr", Table(Numbered("fr")));
    g_changes.clear();
    for (auto [name, index] : {std::pair{"Loading", 0}, {"MainMenu", 1}, {"EndMenu", 2}}) {
      rt->RegisterScreen(name, index, [](engine::Runtime& r) {
        engine::GameObject* menu = r.CreateObject("Menu");
        menu->AddComponent<RecordingController>();
        auto* manager = r.CreateObject("Languages")->AddComponent<LanguageManager>();
        manager->arrAllMeniWithLanguage.push_back(menu);
      });
    }
  }
};

TEST_F(LanguageScreensTest, TheMainMenuStartsTheStoredLanguageOnce) {
  rt.prefs().SetString("choosenLanguage", "_fr");
  rt->LoadScreenNow("MainMenu");
  // The second frame would expose a start sequence that ran again and notified twice.
  rt.Frames(2);
  EXPECT_EQ(L::chosenLanguage, "_fr");
  EXPECT_EQ(GeneralGlobalVariables::strMyLanguage, "_fr");
  EXPECT_EQ(L::soundOn, "fr 0");
  EXPECT_EQ(g_changes, (std::vector<std::string>{"Menu:_fr"}));
}

TEST_F(LanguageScreensTest, ARetiredStoredLanguageComesBackAsEnglish) {
  for (const char* retired : {"_el", "_hol"}) {
    // On the second pass chosenLanguage is already "_usa", so the overwritten preference is what
    // proves that the replacement ran again.
    rt.prefs().SetString("choosenLanguage", retired);
    rt->LoadScreenNow("MainMenu");
    rt.Frames(1);
    EXPECT_EQ(L::chosenLanguage, "_usa") << retired;
    EXPECT_EQ(rt.prefs().GetString("choosenLanguage"), "_usa") << retired;
    EXPECT_EQ(L::soundOn, "en 0");
  }
}

TEST_F(LanguageScreensTest, TheFirstScreenOnlyReloadsTheStoredTable) {
  rt.prefs().SetString("choosenLanguage", "_fr");
  rt->LoadScreenNow("Loading");
  rt.Frames(2);
  EXPECT_EQ(L::chosenLanguage, "_fr");
  EXPECT_EQ(L::soundOn, "fr 0");
  // The menu is on the manager's list here too, but this screen only loads texts and notifies
  // nobody.
  EXPECT_TRUE(g_changes.empty());
  EXPECT_EQ(GeneralGlobalVariables::strMyLanguage, "_usa");  // not validated here

  rt.prefs().DeleteKey("choosenLanguage");
  rt->LoadScreenNow("Loading");
  // No frame has run since the load, so the stored code is read during it; a missing key gives an
  // empty code, not a default.
  EXPECT_EQ(L::chosenLanguage, "");
}

TEST_F(LanguageScreensTest, EveryOtherScreenRunsTheStartSequenceOnceWhenItArrives) {
  rt->LoadScreenNow("EndMenu");
  rt.Frames(1);
  // Nothing is stored, and this screen settles on "_usa", where the first screen would leave the
  // code empty.
  EXPECT_EQ(L::chosenLanguage, "_usa");
  EXPECT_EQ(g_changes, (std::vector<std::string>{"Menu:_usa"}));
}

TEST_F(LanguageScreensTest, AManagerThatOutlivesScreensRefreshesEachScreensControllers) {
  // This screen has no manager of its own; its menu joins the list of the lasting one through
  // AddMenu.
  rt->RegisterScreen("Gameplay", 3, [](engine::Runtime& r) {
    r.CreateObject("Menu")->AddComponent<RecordingController>();
    L::AddMenu(r.Find("Menu"));
  });
  engine::GameObject* lasting = rt->CreateObject("Languages");
  lasting->AddComponent<LanguageManager>();
  // Needed before the first load, which would otherwise remove the manager together with the old
  // screen.
  lasting->DontDestroyOnLoad();
  rt.prefs().SetString("choosenLanguage", "_fr");
  rt->LoadScreenNow("Gameplay");
  rt.Frames(1);
  rt->LoadScreenNow("Gameplay");
  rt.Frames(1);
  EXPECT_EQ(g_changes, (std::vector<std::string>{"Menu:_fr", "Menu:_fr"}));
  EXPECT_EQ(L::Instance()->arrAllMeniWithLanguage.size(), 1u)
      << "the gone screen's object is dropped";
}

}  // namespace
}  // namespace velmora::localization_test
