// The first run as a player has it, through the velmora program on a fresh
// data folder: loading bars, the language chooser, the heroine's name, the
// main menu in the chosen language with its coin award, the options, the
// back key on each panel; and a later start where the update notice and
// the coin award come one after the other. The time server is a thread of
// this test on 127.0.0.1.

#include <gtest/gtest.h>

#include <pugixml.hpp>
#include <string>

#include "engine/platform/http_date.h"
#include "engine/platform/sqlite_preferences.h"
#include "src/localization/text_shaper.h"
#include "tests/apps/run_velmora.h"
#include "tests/support/loopback_http_server.h"
#include "tests/support/test_runtime.h"

namespace {

using e2e::CommonArgs;
using e2e::Result;
using e2e::RunVelmora;
using testing_support::LoopbackHttpServer;

// A text of a shipped language table, by position, as the game shows it.
std::string TableText(const std::string& language, int position) {
  pugi::xml_document doc;
  const auto file =
      testing_support::ShippedContentRoot() / ("Velmora/XML/Language/Language" + language + ".xml");
  EXPECT_TRUE(doc.load_file(file.c_str())) << file;
  int i = 0;
  for (pugi::xml_node entry : doc.document_element().children()) {
    if (entry.type() != pugi::node_element) continue;
    if (i++ == position) {
      const std::string text = entry.text().get();
      return language == "_ar" ? velmora::TextShaper::Fix(text, false, false) : text;
    }
  }
  return "(no text)";
}

enum Position {
  kSoundOn = 0,
  kSoundOff = 1,
  kChooseLanguage = 7,
  kInsertName = 8,
  kChapter = 12,
  kUpdatePopUp = 15,
  kSettings = 18,
  kPlay = 31,
  kLoyalty = 60,
};

class FirstRunTest : public ::testing::Test {
 protected:
  FirstRunTest()
      : server([](const std::string&) {
          return LoopbackHttpServer::Reply{200, {{"Date", "Mon, 03 Jun 2024 09:30:00 GMT"}}};
        }) {}

  Result Run(const std::string& script) {
    const auto file = data.Write("run.script", script);
    return RunVelmora("script " + file.string() + " " + CommonArgs(data) + " --time-url " +
                      server.Url("/") + " --clock 2024-06-03T09:00:00Z --time-zone Europe/Paris");
  }
  // Plays the first run in `language` and answers what the runner printed.
  Result FirstRun(const std::string& language, const std::string& name) {
    const auto T = [&](Position p) { return "\"" + TableText(language, p) + "\""; };
    // A panel takes taps once it is open: the script waits out each opening.
    return Run(
        "until \"Choose story language:\" 10\n"
        "wait 0.5\n"
        "tap Canvas/StartLanguage/LanguageHolder/" +
        language +
        "\n"
        "until " +
        T(kChooseLanguage) +
        "\n"
        "tap Canvas/StartLanguage/ButtonOK\n"
        "until " +
        T(kInsertName) +
        "\n"
        "wait 0.5\n"
        "type Canvas/InsertName/Card/NameInput " +
        name +
        "\n"
        "tap Canvas/InsertName/Card/ButtonOK\n"
        "pref myname\n"
        "pref choosenLanguage\n"
        "until " +
        T(kLoyalty) +
        "\n"
        "wait 0.5\n"
        "back\n"  // the award has no close button: the back key leaves it
        "wait 0.5\n"
        "dump Canvas/PopUp/Card/LoyaltyTitle\n"
        "tap Canvas/PopUp/Card/BtnCoinsClaim\n"
        "wait 0.5\n"
        "dump Canvas/MainMenu/Header\n"
        "dump Canvas/MainMenu/PlayBtn\n"
        "dump Canvas/MainMenu/Preview/ChapterNumber\n"
        "back\n"  // the main menu's top level: nothing
        "screen\n"
        // The options: the sound switch, then the back key.
        "tap Canvas/MainMenu/Header/ButtonOptions\n"
        "until " +
        T(kSoundOn) +
        "\n"
        "wait 0.5\n"
        "tap Canvas/Options/Card/ButtonSound\n"
        "pref SoundOn\n"
        "until " +
        T(kSoundOff) +
        "\n"
        "back\n"
        "wait 0.5\n"
        "dump Canvas/Options/Card/settings\n"
        // The name entry from the options, closed by the back key.
        "tap Canvas/MainMenu/Header/ButtonOptions\n"
        "wait 0.5\n"
        "tap Canvas/Options/Card/ButtonSetName\n"
        "wait 0.5\n"
        "back\n"
        "wait 0.5\n"
        "dump Canvas/InsertName/Card/insertName\n"
        // The help pages inside the options, then the options, each by the back key.
        "tap Canvas/MainMenu/Header/ButtonOptions\n"
        "wait 0.5\n"
        "tap Canvas/Options/Card/ButtonFAQ\n"
        "back\n"
        "back\n"
        "wait 0.5\n"
        "dump Canvas/Options/Card/settings\n"
        "log\n");
  }

  LoopbackHttpServer server;
  testing_support::TempFolder data;
};

bool Has(const Result& r, const std::string& text) {
  return r.output.find(text) != std::string::npos;
}
int Count(const Result& r, const std::string& text) {
  int n = 0;
  for (auto at = r.output.find(text); at != std::string::npos; at = r.output.find(text, at + 1))
    ++n;
  return n;
}

TEST_F(FirstRunTest, InFrenchFromTheChooserToTheMenuAndItsPanels) {
  const Result r = FirstRun("_fr", "Mila");
  ASSERT_EQ(r.status, 0) << r.output;
  EXPECT_TRUE(Has(r, "Mila\n_fr\n")) << "pref myname, pref choosenLanguage";
  EXPECT_TRUE(Has(r, "LoyaltyTitle \"Prix de fidélité\"")) << r.output;
  EXPECT_TRUE(Has(r, "settings \"Paramètres\"")) << "the menu in the chosen language";
  EXPECT_TRUE(Has(r, "Coins \"20\"")) << "the coin label shows the award";
  EXPECT_TRUE(Has(r, "Text \"JOUER\""));
  EXPECT_TRUE(Has(r, "ChapterNumber \"Chapitre 1\"")) << "the preview shows the first chapter";
  EXPECT_TRUE(Has(r, "\nMainMenu\n")) << "the back key at the menu's top level stays";
  EXPECT_TRUE(Has(r, "\n0\n")) << "pref SoundOn after the switch";
  EXPECT_EQ(Count(r, "\nsettings\n"), 2) << "the options closed twice: their title is not shown";
  EXPECT_TRUE(Has(r, "\ninsertName\n")) << "name entry closed";
  EXPECT_FALSE(server.paths().empty()) << "the time server was asked";
  EXPECT_FALSE(Has(r, "time probe")) << "and it answered every probe";
}

TEST_F(FirstRunTest, InArabicTheMenuShowsShapedRightToLeftTexts) {
  const Result r = FirstRun("_ar", "ليلى");
  ASSERT_EQ(r.status, 0) << r.output;
  EXPECT_TRUE(Has(r, "ليلى\n_ar\n"));
  EXPECT_TRUE(Has(r, "LoyaltyTitle \"" + TableText("_ar", kLoyalty) + "\""));
  EXPECT_TRUE(Has(r, "settings \"" + TableText("_ar", kSettings) + "\""));
  EXPECT_TRUE(Has(r, "Text \"" + TableText("_ar", kPlay) + "\"")) << r.output;
  // Read from the right: "Chapter 1".
  EXPECT_TRUE(Has(r, "ChapterNumber \"1 " + TableText("_ar", kChapter) + "\"")) << r.output;
  EXPECT_TRUE(Has(r, "Coins \"20\""));
}

TEST_F(FirstRunTest, APlayerWhoQuitsAtTheChooserIsAskedAgainAndTheAwardWaitsForTheName) {
  ASSERT_EQ(Run("until \"Choose story language:\" 10\n").status, 0);
  const Result r =
      Run("until \"Choose story language:\" 10\n"
          "wait 3\n"  // past the award's delay
          "dump Canvas/StartLanguage\n"
          "pref Coins\n");
  ASSERT_EQ(r.status, 0) << r.output;
  EXPECT_TRUE(Has(r, "StartLanguage sprite=Loading IsOpen=true"))
      << "no award pop-up closed the chooser\n"
      << r.output;
  EXPECT_TRUE(Has(r, "\n(none)\n")) << "no coins before the name is confirmed";
  const Result named = FirstRun("_usa", "Mila");
  ASSERT_EQ(named.status, 0) << named.output;
  EXPECT_TRUE(Has(named, "Coins \"20\"")) << "the award comes once the name is confirmed";
}

TEST_F(FirstRunTest, ALaterStartShowsTheUpdateNoticeThenTheCoinAward) {
  ASSERT_EQ(FirstRun("_fr", "Mila").status, 0);
  {
    // A new version was announced while the game was elsewhere, and it adds chapters.
    engine::SqlitePreferences prefs(data.path() / "preferences.db");
    prefs.SetInt("ShowPopUpUpdate", 1);
    prefs.DeleteKey("LastLaunch");
    ASSERT_TRUE(prefs.Save());
  }
  const Result r = Run("until \"" + TableText("_fr", kUpdatePopUp) +
                       "\" 10\n"
                       "wait 1\n"
                       "dump Canvas/PopUp/Card/Message\n"  // the award waits its turn
                       "back\n"                            // closes the notice
                       "until \"" +
                       TableText("_fr", kLoyalty) +
                       "\"\n"
                       "wait 0.5\n"
                       "tap Canvas/PopUp/Card/BtnCoinsClaim\n"
                       "wait 0.5\n"
                       "pref Coins\n"
                       "pref ShowPopUpUpdate\n");
  ASSERT_EQ(r.status, 0) << r.output;
  EXPECT_TRUE(Has(r, "Message \"" + TableText("_fr", kUpdatePopUp) + "\"")) << r.output;
  EXPECT_TRUE(Has(r, "40\n(none)\n")) << r.output;
}

}  // namespace
