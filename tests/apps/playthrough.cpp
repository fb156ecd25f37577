/*
 * Drives the game through the script runner's text commands and records what the text box and the
 * screens show. StartAt saves a reading position and goes on to StartChapter, which starts the
 * game and taps Play on the main menu. From there a test either moves frame by frame, with Frame
 * and the helpers built on it, or lets PlayUntilScreen repeat Step, which makes one decision at a
 * time. Commands sent through Do fail the running test when they fail, whereas TryTap only reports
 * a refusal. ContentCopy supplies an editable copy of the content for a Playthrough to read.
 */
#include "tests/apps/playthrough.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "engine/anim/animator.h"
#include "engine/platform/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "src/playback/text_box.h"

namespace e2e {
namespace {

// kDogName is built from this string during static initialisation, so this definition has to stay
// above it.
const std::string kTalk = "Canvas/Panel/Talk/";
const std::string kDogName = kTalk + "ActorHolder/Actor_DogName";

}  // namespace

// A break becomes one space, unless the result is still empty or already ends in a space. So
// "a\nb", "a \nb" and "a\n\nb" all give "a b", and a leading break disappears.
std::string Unwrapped(std::string text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\n')
      out += text[i];
    else if (!out.empty() && out.back() != ' ')
      out += ' ';
  }
  return out;
}

Playthrough::Playthrough(std::vector<int> answers, std::uint32_t seed,
                         std::filesystem::path content)
    : answers_(std::move(answers)) {
  screens_test::ResetGameState();
  velmora::app::Options options;
  options.content = std::move(content);
  options.data = data_.path();
  options.seed = seed;
  runtime_ = velmora::app::MakeRuntime(options);
  // Registered before any start method can run, so the first screen loaded is recorded too.
  runtime_->AddScreenLoadedListener([this](const std::string& s) {
    screensLoaded_.push_back(s);
    transcript_.push_back("screen " + s);
  });
  runner_ = std::make_unique<velmora::app::ScriptRunner>(*runtime_, out_);
}

// The runner was built on *runtime_, so it goes first. The game state is reset once both are gone,
// which leaves a fresh state for the next test in the same process.
Playthrough::~Playthrough() {
  runner_.reset();
  runtime_.reset();
  screens_test::ResetGameState();
}

bool Playthrough::Do(const std::string& command) {
  bool ok = runner_->Execute(command);
  // A player's taps come between frames: let the game answer each one.
  if (ok && (command.rfind("tap ", 0) == 0 || command.rfind("type ", 0) == 0))
    ok = runner_->Execute("frames 1");
  // out_ is never cleared, so the message carries the output of the whole play up to the failing
  // command.
  EXPECT_TRUE(ok) << command << ": " << out_.str();
  return ok;
}

bool Playthrough::Active(const std::string& path) {
  engine::GameObject* o = runtime_->Find(path);
  if (!o || !o->activeInHierarchy()) return false;
  auto* widget = o->GetComponent<engine::Selectable>();
  return !widget || widget->CanBeOperated();
}

bool Playthrough::IsOpen(const std::string& path) {
  engine::GameObject* o = runtime_->Find(path);
  auto* a = o ? o->GetComponent<engine::Animator>() : nullptr;
  return a && a->GetBool("IsOpen");
}

// Gives an empty string while there is no text box or it has no text, so callers can poll it on
// any screen.
std::string Playthrough::DialogueText() {
  // The box moves into a choice panel with its question: find it wherever it is.
  auto* box = runtime_->FindObjectOfType<velmora::TextBox>(true);
  engine::Text* t = box ? box->GetText() : nullptr;
  return t ? t->text : std::string();
}

ContentCopy::ContentCopy() {
  std::filesystem::copy(testing_support::ShippedContentRoot(), folder_.path(),
                        std::filesystem::copy_options::recursive);
}

void ContentCopy::Write(const std::string& relative, const std::string& text) const {
  folder_.Write(relative, text);
}

void ContentCopy::Edit(const std::string& relative, const std::string& from,
                       const std::string& to) const {
  std::ifstream in(folder_.path() / relative, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::size_t at = text.find(from);
  // A failed ASSERT returns from this function at once, so the copied file stays as it was.
  ASSERT_NE(at, std::string::npos) << relative << " has no \"" << from << "\"";
  text.replace(at, from.size(), to);
  folder_.Write(relative, text);
}

bool ShownComplete(const std::vector<std::string>& lines, const std::string& text) {
  for (const std::string& l : lines)
    if (Unwrapped(l) == text) return true;
  return false;
}

// Adds exactly one entry for the frame it runs. The extra frame that Do runs after a tap or type
// command is not recorded in frameTexts_.
void Playthrough::Frame() {
  Do("frames 1");
  frameTexts_.push_back(DialogueText());
}

// Looks before running a frame, so text already in the box costs no frame. A part of the line is
// enough here, unlike ShownComplete, which wants the whole line.
bool Playthrough::FramesUntilShown(const std::string& text, double seconds) {
  for (double t = 0; t < seconds; t += velmora::app::ScriptRunner::kFrameSeconds) {
    if (Unwrapped(DialogueText()).find(text) != std::string::npos) return true;
    Frame();
  }
  return false;
}

bool Playthrough::TryTap(const std::string& path) {
  // Output only grows, so the size before the command marks where its own answer begins. An older
  // "tapped" further up can't be mistaken for it.
  const std::size_t before = out_.str().size();
  if (!runner_->Execute("try-tap " + path)) return false;
  return out_.str().compare(before, 6, "tapped") == 0;
}

// Returns straight after the tap without running a frame, so the caller sees the very next frame
// itself.
bool Playthrough::TapAsSoonAsItTakes(const std::string& path, double seconds) {
  for (double t = 0; t < seconds; t += velmora::app::ScriptRunner::kFrameSeconds) {
    if (TryTap(path)) return true;
    Frame();
  }
  ADD_FAILURE() << path << " never took a tap; the box shows \"" << DialogueText() << "\"";
  return false;
}

bool Playthrough::StartAt(int chapter, int scene, int item, int line) {
  engine::Preferences& prefs = runtime_->prefs();
  prefs.SetInt("currentChapter", chapter);
  prefs.SetInt("currentScene", scene);
  prefs.SetInt("currentStoryItem", item);
  prefs.SetInt("currentLine", line);
  prefs.SetInt("currentAnswer", -1);
  // The same name Step types at the naming prompt, so lines that use it read alike wherever the
  // play began.
  prefs.SetString("dogname", "Biscuit");
  prefs.Save();
  return StartChapter();
}

bool Playthrough::StartChapter() {
  std::string why;
  if (!velmora::app::StartGame(*runtime_, "", why)) {
    ADD_FAILURE() << why;
    return false;
  }
  return PlayFromMainMenu();
}

bool Playthrough::PlayFromMainMenu() {
  // The loading bars take their time before the main menu comes in.
  for (int i = 0; i < 600 && runtime_->activeScreen() != "MainMenu"; ++i) Do("frames 1");
  return Do("wait 1") && Do("tap Canvas/MainMenu/PlayBtn");
}

// Returns true only when an answer was tapped. With no panel open, or a button not yet usable, it
// returns false and Step goes on to its other choices.
bool Playthrough::AnswerOpenChoice() {
  for (const std::string panel : {"Choiceser", "ChoiceserQuest"}) {
    if (!IsOpen(kTalk + panel)) continue;
    // With answers {1}, the first choice taps ButtonAnswer1 and each later one ButtonAnswer0.
    const int wanted =
        choicesMade_ < static_cast<int>(answers_.size()) ? answers_[choicesMade_] : 0;
    const std::string button = kTalk + panel + "/ButtonAnswer" + std::to_string(wanted);
    if (!Active(button)) return false;  // still opening
    // Counted only once the button is usable, so a panel met by several steps while it opens uses
    // up a single answer.
    ++choicesMade_;
    // The label is read before the tap, because Do runs a frame after it and the text could
    // change.
    engine::GameObject* label = runtime_->Find(button + "/Text");
    auto* t = label ? label->GetComponent<engine::Text>() : nullptr;
    transcript_.push_back("answer " + std::to_string(wanted) + " \"" + (t ? t->text : "") + "\"");
    return Do("tap " + button);
  }
  return false;
}

void Playthrough::Step() {
  const std::string text = DialogueText();
  if (!text.empty() && (shownLines_.empty() || shownLines_.back() != text)) {
    // Keep the complete line only: a revealing line grows into the next entry.
    const std::string entry = "line " + Unwrapped(text);
    // The new text starts with the last one, so it is the same line further revealed: "So?"
    // followed by "So? How" leaves one entry, "So? How". If another entry, such as a screen, was
    // added to the transcript in between, the longer text is appended there instead.
    if (!shownLines_.empty() && text.rfind(shownLines_.back(), 0) == 0) {
      if (!transcript_.empty() && transcript_.back() == "line " + Unwrapped(shownLines_.back()))
        transcript_.back() = entry;
      else
        transcript_.push_back(entry);
      shownLines_.back() = text;
    } else {
      shownLines_.push_back(text);
      transcript_.push_back(entry);
    }
  }
  if (runtime_->activeScreen() == "EditorCharacter") {
    // The story opened the editor: confirm the look as it is.
    if (Active("Canvas/Panel/ButtonOK"))
      Do("tap Canvas/Panel/ButtonOK");
    else
      Do("wait 0.1");
    return;
  }
  if (runtime_->activeScreen() == "BlogScene") {
    // The story opened the blog with a new post: go back to the story.
    if (TryTap("Canvas/Panel/ButtonStory"))
      Do("wait 0.5");  // the cover closes
    else
      Do("wait 0.1");
    return;
  }
  // The order matters from here: an open choice comes first, then the naming prompt, then skipping
  // the reveal, then Next. If none can be used, a short wait lets the game move on.
  if (AnswerOpenChoice()) return;
  if (IsOpen(kDogName) && Active(kDogName + "/NameEntry/InputField")) {
    Do("type " + kDogName + "/NameEntry/InputField Biscuit");  // submitting confirms it
    return;
  }
  if (Active(kTalk + "ButtonEOL")) {
    Do("tap " + kTalk + "ButtonEOL");
    return;
  }
  if (Active(kTalk + "ButtonNext")) {
    Do("tap " + kTalk + "ButtonNext");
    return;
  }
  Do("wait 0.1");
}

bool Playthrough::PlayUntilScreen(const std::string& screen, int maxSteps) {
  for (int i = 0; i < maxSteps; ++i) {
    if (runtime_->activeScreen() == screen) return true;
    // Stops at the first failure instead of using up maxSteps. A failure recorded earlier in the
    // same test stops it as well.
    if (::testing::Test::HasFailure()) return false;
    Step();
  }
  // The last step may itself have brought the screen in, so it is checked once more.
  return runtime_->activeScreen() == screen;
}

}  // namespace e2e
