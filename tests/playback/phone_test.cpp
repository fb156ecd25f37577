// The in-story phone on a small stage: chat bubbles that mirror the line
// being read and are frozen when it ends (also after a skip followed by
// narration, and for a chat named without "Sms"), a right-to-left bubble
// shaped as one line, the call's screens and the contacts' names.

#include <string>
#include <vector>

#include "engine/ui/scroll_rect.h"
#include "engine/ui/text_measure.h"
#include "engine/ui/vertical_layout_group.h"
#include "src/localization/story_text.h"
#include "src/playback/phone_actors.h"
#include "src/playback/phone_manager.h"
#include "src/playback/scene_container.h"
#include "src/playback/sms_manager.h"
#include "src/playback/text_box_shadow.h"
#include "tests/playback/story_manager_fixture.h"

namespace velmora::testing {
namespace {

// Builds the bubble that AddChat registers as a prefab. Bubbles() and the message code look inside
// it, so the child has to keep the name "Text". The new object belongs to `parent`; the returned
// pointer only refers to it.
engine::GameObject* MakeBubble(engine::GameObject* parent) {
  engine::GameObject* bubble = parent->AddChild("Bubble");
  bubble->transform().size = {600, 100};
  engine::GameObject* text = bubble->AddChild("Text");
  text->transform().size = {560, 60};
  text->AddComponent<engine::Text>()->fontSize = 36;
  text->AddComponent<TextBoxShadow>();
  bubble->AddComponent<Message>();
  return bubble;
}

// A chat actor named `objectName` beside the fixture's cast.
class PhoneTest : public StoryStageTest {
 protected:
  // Has to be called before BuildStage: the actor is not made here, only described in a callback
  // kept for when the stage is built. The book's entry and the object "Actor_" + key must share
  // the same key.
  void AddChat(const std::string& key) {
    book().dicActorsData.emplace(key, ActorData(key, "actor_0", 0, 1));
    // The prefab registry is global, so it is emptied before "TestBubble" is registered. That name
    // is what the chat's two message fields refer to.
    Prefabs::ResetForTests();
    Prefabs::Register("TestBubble", [](engine::GameObject* parent) { return MakeBubble(parent); });
    // The key is captured by copy because the callback runs after AddChat has returned, when a
    // reference to the argument could be dangling.
    addToStage = [key](engine::GameObject* talk) {
      engine::GameObject* actor = talk->AddChild("Actor_" + key);
      engine::OpenCloseOptions options;
      options.openDuration = options.closeDuration = kOpenSeconds;
      options.openEndEvent = "ActorFinishRightToLeft";
      actor->AddComponent<engine::Animator>(engine::MakeOpenCloseController(options));
      actor->AddComponent<AnimationEventController>();
      actor->AddChild("emotion")->AddComponent<engine::Image>();
      actor->AddChild("HolderTexBox")->AddChild("PositionTexBox");
      engine::GameObject* phone = actor->AddChild("Phone");
      auto* sms = phone->AddComponent<SMSManager>();
      engine::GameObject* view = phone->AddChild("View");
      view->transform().size = {600, 400};
      sms->messageApp = view->AddChild("MessageApp");
      sms->messageApp->transform().pivot = {0, 1};
      sms->messageApp->AddComponent<engine::VerticalLayoutGroup>()->fitHeight = true;
      sms->messageAppView = view->AddComponent<engine::ScrollRect>();
      sms->messageAppView->content = sms->messageApp;
      // Both sides of the chat use the same prefab, so these tests cannot tell the player's
      // bubbles from the other person's by their look.
      sms->meMessage = sms->otherMessage = "TestBubble";
    };
  }
  // The registered prefab must not stay behind in the global registry for the tests that follow.
  ~PhoneTest() override { Prefabs::ResetForTests(); }

  // Works only after BuildStage and with the key given to AddChat, since the result of the lookup
  // is dereferenced at once.
  SMSManager* Sms(const std::string& key) {
    return Obj("Canvas/Panel/Talk/Actor_" + key + "/Phone")->GetComponent<SMSManager>();
  }
  // Gives the bubbles' present texts in the order of `messages`, oldest first. It is a copy, so a
  // test can compare it with what the same bubbles show later.
  std::vector<std::string> Bubbles(const std::string& key) {
    std::vector<std::string> out;
    for (const auto& b : Sms(key)->messages)
      out.push_back(b->Find("Text", true)->GetComponent<engine::Text>()->text);
    return out;
  }
  // The text goes into the XML as it is, so it must not contain characters such as < or &. An
  // empty action leaves the attribute out altogether.
  static std::string Line(const std::string& actor, const std::string& text,
                          const std::string& action = "") {
    return "<storyItem type=\"StoryLine\"><line actor=\"" + actor + "\" emotion=\"Neutral\"" +
           (action.empty() ? "" : " action=\"" + action + "\"") + ">" + text +
           "</line></storyItem>";
  }
  static std::string Narration(const std::string& text) {
    return "<storyItem type=\"Narator\"><line actor=\"Narator\" emotion=\"Neutral\">" + text +
           "</line></storyItem>";
  }
};

// Lays a text out as one line of 50 units per 10 characters.
class TenPerLine : public engine::TextMeasure {
 public:
  float Height(const engine::Text& label, float) override {
    // Whole-number division rounded up: 25 characters give 34 / 10 = 3 lines, or 150 units, and an
    // empty text gives 0. The width is ignored, so the result depends on the text alone.
    return 50.0f * static_cast<float>((label.text.size() + 9) / 10);
  }
};

TEST(MessageBubble, GrowsToTheTextMeasuresHeightOrElseToTheEstimate) {
  testing_support::TestRuntime rt;
  engine::GameObject* bubble = rt->CreateObject("Bubble");
  bubble->transform().size = {600, 100};
  engine::GameObject* text = bubble->AddChild("Text");
  text->transform().size = {560, 60};
  // 25 characters fit one line of the estimate, which allows 31, but take three lines under
  // TenPerLine. The two ways of measuring therefore cannot be mistaken for each other.
  auto* label = text->AddComponent<engine::Text>(std::string(25, 'a'));
  label->fontSize = 36;
  text->AddComponent<TextBoxShadow>();  // no box to mirror: the text stays
  auto* message = bubble->AddComponent<Message>();
  rt.Frames(1);
  // No measure: 31 characters a line at 36 units, one line of 45 units.
  EXPECT_FLOAT_EQ(text->transform().size.y, 45);
  EXPECT_FLOAT_EQ(bubble->transform().size.y, 45 + message->verticalPadding);

  rt->SetTextMeasure(std::make_unique<TenPerLine>());
  // Neither the text nor the font has changed, yet the height goes from 45 to 156 units within a
  // frame, so the bubble does not hold on to its first measurement.
  rt.Frames(1);
  EXPECT_FLOAT_EQ(text->transform().size.y, 150 * 1.04f) << "three lines, with room to spare";
  EXPECT_FLOAT_EQ(bubble->transform().size.y, 150 * 1.04f + message->verticalPadding);
}

TEST(PhoneActors, OneRuleTellsWhichActorsCarryAPhone) {
  // "Chat" is enough without "Sms", and "phone" counts in lower case and inside a longer word.
  for (const char* name :
       {"Actor_Chat_Sms_Nadia", "Actor_Chat_Nadia", "Actor_Phone_Theo", "Actor_smartphone"})
    EXPECT_TRUE(PhoneActors::IsPhoneActor(name)) << name;
  // "SMS" by itself does not make a phone actor; a chat has to be named as one.
  for (const char* name : {"Actor_Narator", "Actor_Text", "Me", "Actor_SMS"})
    EXPECT_FALSE(PhoneActors::IsPhoneActor(name)) << name;
}

TEST_F(PhoneTest, BubblesMirrorTheirLineOnOneLineAndAreFrozenWhenItEnds) {
  // A chat named without "Sms": its bubbles are frozen all the same.
  AddChat("Chat_Nadia");
  // 59 characters, more than one box line of 42 holds, so the box has to break it while the bubble
  // must not.
  const std::string longLine = "Power is out on the whole street! Are you alive over there?";
  AddScene(0, "scene_1",
           Line("Chat_Nadia", longLine, "AnimationActor_SMSOther") +
               Line("Chat_Nadia", "Answer me!", "AnimationActor_SMSOther") +
               Narration("Then the lights went out."));
  BuildStage();
  ASSERT_TRUE(RunUntilRevealed());
  // Without a break in the box, the comparison with the unbroken line below would pass even if the
  // bubble copied the box's breaks.
  ASSERT_NE(Shown().find('\n'), std::string::npos) << "the box wraps the long line";
  ASSERT_EQ(Bubbles("Chat_Nadia").size(), 1u);
  EXPECT_EQ(Bubbles("Chat_Nadia")[0], longLine);  // one line, no breaks
  EXPECT_TRUE(Sms("Chat_Nadia")->messages[0]->GetComponent<Message>()->IsFrozen());

  // The second bubble is skipped mid-reveal; the narration after it leaves it whole.
  ASSERT_TRUE(Press("Canvas/Panel/Talk/ButtonNext"));
  // Waits until part of the line is showing, so that the next tap really cuts the reveal short and
  // does not arrive before or after it.
  ASSERT_TRUE(RunUntil([&] { return box()->isShowTextProgress && !Shown().empty(); }));
  ASSERT_TRUE(Press("Canvas/Panel/Talk/ButtonEOL"));
  ASSERT_TRUE(RunUntil([&] { return TakesTap("Canvas/Panel/Talk/ButtonNext"); }));
  ASSERT_TRUE(Press("Canvas/Panel/Talk/ButtonNext"));
  ASSERT_TRUE(RunUntilRevealed());
  EXPECT_EQ(Shown(), "Then the lights went out.");
  // By now the box holds the narration. The second bubble must show neither that nor the part
  // revealed before the skip, but its own line in full.
  EXPECT_EQ(Bubbles("Chat_Nadia"), (std::vector<std::string>{longLine, "Answer me!"}));
}

TEST_F(PhoneTest, TwoBubblesInARowFreezeTheFirstWithWhatTheBoxShowedThen) {
  AddChat("Chat_Sms_Nadia");
  AddScene(0, "scene_1", Line("Chat_Sms_Nadia", "Are you there?", "AnimationActor_SMSOther"));
  BuildStage();
  // Waits for at least four of the line's 14 characters, so that the bubble has some text of its
  // own to be frozen with.
  ASSERT_TRUE(RunUntil([&] { return Shown().size() >= 4; }));
  // Gives the bubble a frame to catch up with the box before it is frozen.
  Frames(1);
  // Called directly, in the middle of the line, to put a second bubble behind the first while the
  // box is still revealing.
  Sms("Chat_Sms_Nadia")->AddMessage(true);
  const std::vector<std::string> bubbles = Bubbles("Chat_Sms_Nadia");
  ASSERT_EQ(bubbles.size(), 2u);
  EXPECT_EQ(bubbles[0], Shown());  // frozen as it stood
  ASSERT_TRUE(RunUntilRevealed());
  EXPECT_EQ(Bubbles("Chat_Sms_Nadia")[0], bubbles[0]);
  // The new bubble takes over the mirroring and follows the line to its end, while the first keeps
  // the part it had.
  EXPECT_EQ(Bubbles("Chat_Sms_Nadia")[1], "Are you there?");
  Sms("Chat_Sms_Nadia")->DeleteConversation();
  EXPECT_TRUE(Sms("Chat_Sms_Nadia")->messages.empty());
}

TEST_F(PhoneTest, ARightToLeftBubbleIsTheLineShapedWholeAndRevealedFromItsStart) {
  // Chosen before the scene is added and the stage built, so that the line is prepared for a
  // right-to-left language from the start.
  LanguageManager::chosenLanguage = "_ar";
  AddChat("Chat_Nadia");
  // Longer than a box line (42): the box wraps it, the bubble does not.
  const std::string authored = "انقطعت الكهرباء في الشارع كله، هل أنت بخير هناك يا صديقتي؟";
  AddScene(0, "scene_1", Line("Chat_Nadia", authored, "AnimationActor_SMSOther"));
  BuildStage();
  // size() counts UTF-8 bytes, and an Arabic letter takes at least two of them, so the threshold
  // is only a handful of letters.
  ASSERT_TRUE(RunUntil([&] { return box()->isShowTextProgress && Shown().size() > 10; }));
  Frames(1);
  const std::string whole = StoryText::Prepare(authored);
  const std::string partial = Bubbles("Chat_Nadia")[0];
  ASSERT_FALSE(partial.empty());
  // Shows that the bubble was caught halfway; with the whole line on show, the comparison of
  // endings below would say nothing.
  EXPECT_LT(partial.size(), whole.size());
  // The reading starts at the right end of the shaped line.
  EXPECT_EQ(whole.substr(whole.size() - partial.size()), partial);
  ASSERT_TRUE(RunUntilRevealed());
  EXPECT_NE(Shown().find('\n'), std::string::npos);
  EXPECT_EQ(Bubbles("Chat_Nadia")[0], whole);
}

TEST(PhoneManager, ACallSwitchesBetweenRingingAndTalking) {
  testing_support::TestRuntime rt;
  engine::GameObject* phone = rt->CreateObject("Phone");
  auto* calls = phone->AddComponent<PhoneManager>();
  calls->inCallPhone = phone->AddChild("InCall");
  calls->callPhone = phone->AddChild("Ringing");
  // The message carries a number where the direct call below passes true: 1 shows the talking
  // screen and hides the ringing one, and 0 does the reverse.
  phone->SendMessage("InCall", 1);
  EXPECT_TRUE(calls->inCallPhone->activeSelf());
  EXPECT_FALSE(calls->callPhone->activeSelf());
  phone->SendMessage("InCall", 0);
  EXPECT_FALSE(calls->inCallPhone->activeSelf());
  EXPECT_TRUE(calls->callPhone->activeSelf());
  // Without a ringing screen only the talking screen switches.
  calls->callPhone = nullptr;
  calls->InCall(true);
  EXPECT_TRUE(calls->inCallPhone->activeSelf());
}

TEST_F(PhoneTest, ContactNamesFollowTheBookTheLanguageAndThePlayersName) {
  ActorData theo("Theo", "actor_theo", 1, 1);
  theo.dicNames["_usa"] = "Theo Marlow";
  theo.dicNames["_ar"] = "ثيو";
  // emplace leaves an entry that already exists untouched, so any "Theo" from the fixture's cast
  // has to go first or the names set above would be lost.
  book().dicActorsData.erase("Theo");
  book().dicActorsData.emplace("Theo", theo);
  GlobalVariables::strMyName = "ليلى";
  // Builds a new label for each question, so every answer reflects the language chosen at that
  // moment.
  const auto label = [&](const std::string& key, const std::string& fallback) {
    ActorNameForPhones names;
    names.actorName = key;
    names.nameForActor = fallback;
    return names.NameShown();
  };
  LanguageManager::chosenLanguage = "_usa";
  EXPECT_EQ(label("Theo", "Unknown"), "Theo Marlow");
  EXPECT_EQ(label("Ines", "Grandma"), "Grandma");  // not in the book
  LanguageManager::chosenLanguage = "_fr";
  EXPECT_EQ(label("Theo", "Unknown"), "Unknown");  // no French name
  LanguageManager::chosenLanguage = "_ar";
  EXPECT_EQ(label("Theo", "Unknown"), StoryText::ShapeForLanguage("ثيو"));
  // "Me" takes the player's own name instead of the fallback, and it is shaped like any other
  // Arabic name.
  EXPECT_EQ(label("Me", "Me"), StoryText::ShapeForLanguage("ليلى"));
  // Makes sure that shaping changes this name at all; if it did not, the check above would also
  // pass for an unshaped one.
  EXPECT_NE(label("Me", "Me"), "ليلى");
}

}  // namespace
}  // namespace velmora::testing
