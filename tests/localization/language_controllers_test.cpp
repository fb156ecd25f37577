/*
 * Builds small panels of named labels, adds a language controller to each and checks which texts
 * and fonts it writes. The texts come from static fields of LanguageManager, filled from the
 * tables the fixture writes. A controller copies them to its labels when it is told of a change,
 * when it starts or when its object becomes active, so the language must be switched before that
 * moment. Table entries read like "fr 29", so a failed check shows both the language and the entry
 * used.
 */
#include "src/localization/language_controllers.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "src/localization/language_options.h"
#include "tests/localization/language_fixture.h"

namespace velmora::localization_test {
namespace {

using L = LanguageManager;

// A panel with one Text child per name, nested one level down so that
// lookups by name have to search.
class LanguageControllersTest : public LanguageTest {
 protected:
  // Tables exist for French and Korean but not for "_ar", which the tests use to see the font
  // change while the texts stay.
  LanguageControllersTest() {
    manager = rt->CreateObject("Aplikacija")->AddComponent<LanguageManager>();
    manager->fallBackFont = "Fallback";
    WriteTable("_fr", Table(Numbered("fr")));
    WriteTable("_ko", Table(Numbered("ko")));
  }

  // The "?" marks a label that no controller has written, and "Regular" is the font it should
  // return to. The tests rely on both to show what was left alone.
  engine::GameObject* Panel(const std::vector<std::string>& labels) {
    engine::GameObject* panel = rt->CreateObject("Panel");
    engine::GameObject* body = panel->AddChild("Body");
    for (const std::string& name : labels) {
      auto* text = body->AddChild(name)->AddComponent<engine::Text>();
      text->font = "Regular";
      text->text = "?";
    }
    return panel;
  }
  static std::string TextOf(engine::GameObject* panel, const std::string& name) {
    // The name must be one given to Panel, as the result is used at once. Inactive labels must be
    // found too: the alert test reads one it has switched off.
    return panel->FindDescendant(name, true)->GetComponent<engine::Text>()->text;
  }
  static std::string FontOf(engine::GameObject* panel, const std::string& name) {
    return panel->FindDescendant(name, true)->GetComponent<engine::Text>()->font;
  }
  // The refresh has to follow the new code, since it is what brings the static fields to that
  // language. Labels change later, when a test calls OnLanguageChange or lets a controller start
  // or become active.
  void Switch(const std::string& code) {
    L::chosenLanguage = code;
    L::RefreshTexts();
  }

  LanguageManager* manager = nullptr;
};

TEST_F(LanguageControllersTest, SimpleControllersShowTheirFields) {
  const struct {
    const char* controller;
    std::function<LanguageBase*(engine::GameObject*)> add;
    // Holds pointers to the static fields, not their texts: the table is built before the switch,
    // and the fields are read after it.
    std::vector<std::pair<std::string, std::string*>> labels;
  } cases[] = {
      {"Language_EditorCharacter",
       [](engine::GameObject* o) { return o->AddComponent<Language_EditorCharacter>(); },
       {{"hairStyle", &L::hairStyles},
        {"hairColor", &L::hairColours},
        {"hairAccessories", &L::hairAccessories},
        {"eyeColor", &L::eyeColours},
        {"outfits", &L::outfits}}},
      {"Language_EndMenu",
       [](engine::GameObject* o) { return o->AddComponent<Language_EndMenu>(); },
       {{"end", &L::end}, {"moreGames", &L::moreGames}, {"watchVideo", &L::watchVideo}}},
      {"Language_InsertName",
       [](engine::GameObject* o) { return o->AddComponent<Language_InsertName>(); },
       {{"insertName", &L::insertName}}},
      {"Language_StartLanguage",
       [](engine::GameObject* o) { return o->AddComponent<Language_StartLanguage>(); },
       {{"chooseLanguage", &L::chooseLanguage}}},
  };
  for (const auto& c : cases) {
    std::vector<std::string> names;
    for (const auto& [name, field] : c.labels) names.push_back(name);
    engine::GameObject* panel = Panel(names);
    LanguageBase* controller = c.add(panel);
    Switch("_fr");
    // Called by hand because these panels are not registered with the manager.
    controller->OnLanguageChange();
    for (const auto& [name, field] : c.labels) {
      EXPECT_EQ(TextOf(panel, name), *field) << c.controller << " " << name;
      EXPECT_EQ(FontOf(panel, name), "Regular") << c.controller << " " << name;
    }
    Switch("_ar");  // no table: texts stay, the font switches
    controller->OnLanguageChange();
    for (const auto& [name, field] : c.labels)
      EXPECT_EQ(FontOf(panel, name), "Fallback") << c.controller;
    // The old panel is destroyed and a frame run before the static fields are reset, so the next
    // controller starts without texts or labels from this one.
    engine::GameObject::Destroy(panel);
    rt.Frames(1);
    L::ResetForTests();
  }
}

TEST_F(LanguageControllersTest, OptionsFollowTheSwitchesAndFillTheFaqWhenItOpens) {
  engine::GameObject* panel = Panel({"languages", "rate", "setName", "settings", "report", "sound",
                                     "vibration", "changeLanguage", "autoUpdate", "clearCache",
                                     "manualUpdate", "updateFix", "newChapter"});
  auto* options = panel->AddComponent<Language_Options>();
  // Registering the panel is what lets SetChangeLanguageSceneMenu reach it: the texts below change
  // without a call to the controller.
  manager->arrAllMeniWithLanguage.push_back(panel);

  L::SetChangeLanguageSceneMenu("_fr");
  EXPECT_EQ(TextOf(panel, "languages"), "fr 2");
  EXPECT_EQ(TextOf(panel, "report"), "fr 29");
  EXPECT_EQ(TextOf(panel, "sound"), "fr 0");
  EXPECT_EQ(TextOf(panel, "vibration"), "fr 26");
  EXPECT_EQ(TextOf(panel, "changeLanguage"), "?");  // only when the FAQ opens

  // Sound and vibration have one entry for on and another for off: 0 and 1, 26 and 27. The labels
  // take up the switches at the next OnLanguageChange.
  SoundManager::soundOn = false;
  SoundManager::vibrateOn = false;
  options->OnLanguageChange();
  EXPECT_EQ(TextOf(panel, "sound"), "fr 1");
  EXPECT_EQ(TextOf(panel, "vibration"), "fr 27");

  // Sent by name, as the method is found by its text. Until then the FAQ labels keep their "?".
  panel->SendMessage("FAQOpened");
  const std::pair<const char*, const char*> faq[] = {
      {"changeLanguage", "fr 32"}, {"autoUpdate", "fr 33"}, {"clearCache", "fr 34"},
      {"manualUpdate", "fr 35"},   {"updateFix", "fr 36"},  {"newChapter", "fr 37"}};
  for (const auto& [name, text] : faq) EXPECT_EQ(TextOf(panel, name), text) << name;

  // Fonts of every registered label follow the language, and come back.
  L::SetChangeLanguageSceneMenu("_ko");
  EXPECT_EQ(FontOf(panel, "newChapter"), manager->koreanFont);
  L::SetChangeLanguageSceneMenu("_fr");
  // The font from before the Korean switch must be remembered, or the label could not get
  // "Regular" back.
  EXPECT_EQ(FontOf(panel, "newChapter"), "Regular");
}

TEST_F(LanguageControllersTest, EditorFieldsWinOverNamesAndMissingLabelsAreSkipped) {
  engine::GameObject* panel = Panel({"end", "elsewhere"});
  auto* menu = panel->AddComponent<Language_EndMenu>();
  // The controller does not look for the name "elsewhere", so a text there can come only from this
  // assignment.
  menu->end = panel->FindDescendant("elsewhere")->GetComponent<engine::Text>();
  Switch("_fr");
  menu->OnLanguageChange();  // no moreGames or watchVideo labels
  EXPECT_EQ(TextOf(panel, "elsewhere"), "fr 9");
  // A label with the expected name exists, but a field that is already set is not looked up again.
  EXPECT_EQ(TextOf(panel, "end"), "?");
  ASSERT_TRUE(menu->listTextStructura.has_value());
  // The list holds the one label there is; the two missing ones leave no empty entries.
  EXPECT_EQ(menu->listTextStructura->size(), 1u);
}

TEST_F(LanguageControllersTest, FontOnlyControllersKeepTheirTexts) {
  engine::GameObject* share = Panel({"btnShare", "other"});
  auto* shareController = share->AddComponent<Language_PopUpShare>();
  engine::GameObject* alert = Panel({"title", "body"});
  // Switched off before the controller is added, so the controller has to search inactive children
  // as well.
  alert->FindDescendant("body")->SetActive(false);
  auto* alertController = alert->AddComponent<Language_PopUpAlert>();
  engine::GameObject* menu = Panel({"a", "b"});
  auto* menuController = menu->AddComponent<Language_MainMenu>();
  // Just "b" is listed, so "a" shows that this controller leaves unlisted labels alone.
  menuController->labels.push_back(menu->FindDescendant("b")->GetComponent<engine::Text>());

  Switch("_ar");
  // The list type is written out because the three pointers have different types, from which none
  // could be deduced.
  for (LanguageBase* c :
       std::initializer_list<LanguageBase*>{shareController, alertController, menuController})
    c->OnLanguageChange();
  EXPECT_EQ(FontOf(share, "btnShare"), "Fallback");
  EXPECT_EQ(FontOf(share, "other"), "Regular");
  EXPECT_EQ(TextOf(share, "btnShare"), "?");
  EXPECT_EQ(FontOf(alert, "title"), "Fallback");
  EXPECT_EQ(FontOf(alert, "body"), "Fallback");  // inactive labels too
  EXPECT_EQ(FontOf(menu, "a"), "Regular");
  EXPECT_EQ(FontOf(menu, "b"), "Fallback");
}

TEST_F(LanguageControllersTest, BlogHeadingsAreWrittenWhenItStartsOnly) {
  Switch("_fr");
  engine::GameObject* blog = Panel({"topComments", "post", "post2"});
  auto* controller = blog->AddComponent<BlogLanguageController>();
  // The headings are written as the controller starts, during this frame, so the French texts must
  // be in place by now.
  rt.Frames(1);
  // The spaces and the line are added by the controller after the table's entry 38.
  EXPECT_EQ(TextOf(blog, "topComments"), "fr 38    ______________________");
  EXPECT_EQ(TextOf(blog, "post"), "fr 39");
  EXPECT_EQ(TextOf(blog, "post2"), "fr 39");
  Switch("_ko");
  // A later change does not touch the headings: "post" stays French although the fields are Korean
  // by now.
  controller->OnLanguageChange();
  EXPECT_EQ(TextOf(blog, "post"), "fr 39");
}

TEST_F(LanguageControllersTest, EditorAndQuestLabels) {
  Switch("_fr");
  engine::GameObject* editor = Panel({"classic", "ombre"});
  editor->AddComponent<EditorLanguageController>();
  engine::GameObject* quest = Panel({"header", "reset", "description"});
  quest->AddComponent<QuestLanguageManager>();
  // No frame has run yet: the quest controller writes as it is added to an active object, while
  // the editor's labels are checked after a frame.
  EXPECT_EQ(TextOf(quest, "header"), "fr 63");  // on becoming active, at once
  rt.Frames(1);
  EXPECT_EQ(TextOf(editor, "classic"), "fr 40");
  EXPECT_EQ(TextOf(editor, "ombre"), "fr 41");

  Switch("_ko");
  // Turning the object off and on makes the controller write again, which is how it picks up
  // Korean without OnLanguageChange.
  quest->SetActive(false);
  quest->SetActive(true);
  EXPECT_EQ(TextOf(quest, "header"), "ko 63");
  EXPECT_EQ(TextOf(quest, "reset"), "ko 64");
  EXPECT_EQ(TextOf(quest, "description"), "ko 65");
}

}  // namespace
}  // namespace velmora::localization_test
