#include "src/playback/text_box.h"

#include <vector>

#include "engine/anim/open_close.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/input_gate.h"
#include "engine/ui/text.h"
#include "src/actors/actor_manager.h"
#include "src/app/menu_manager.h"
#include "src/audio/sound_manager.h"
#include "src/localization/language_manager.h"
#include "src/localization/story_text.h"
#include "src/playback/moment_holder.h"
#include "src/playback/phone_actors.h"
#include "src/playback/story_manager.h"
#include "src/state/global_variables.h"

namespace velmora {
namespace {

// One character of a UTF-8 text: where it ends and how many UTF-16 code
// units it takes (two for characters beyond the basic plane).
struct Glyph {
  std::size_t begin = 0;
  std::size_t end = 0;
  int units = 1;
};

// Needs Utf8Prefix to return at least one byte for a non-empty rest; a length of zero would keep
// the loop at the same place.
std::vector<Glyph> Glyphs(std::string_view text) {
  std::vector<Glyph> out;
  std::size_t i = 0;
  while (i < text.size()) {
    const std::size_t n = engine::Utf8Prefix(text.substr(i), 1).size();
    const auto lead = static_cast<unsigned char>(text[i]);
    // "a" followed by U+1F600 gives the byte ranges 0 to 1 and 1 to 5, with 1 and 2 units.
    out.push_back({i, i + n, (n == 4 && lead >= 0xF0) ? 2 : 1});
    i += n;
  }
  return out;
}

// The longest prefix of whole characters that fits in `units` code units.
// A step that would end inside a surrogate pair shows the text before that
// character, so half a character is never drawn.
std::string_view PrefixUnits(std::string_view text, const std::vector<Glyph>& glyphs, int units) {
  std::size_t end = 0;
  for (const Glyph& g : glyphs) {
    // Stops at the first character that does not fit, even if a later one would, so the result
    // stays a prefix. With characters of 1 and 2 units, a budget of 2 yields just the first.
    if (units < g.units) break;
    units -= g.units;
    end = g.end;
  }
  return text.substr(0, end);
}

// The longest suffix of whole characters that fits in `units` code units.
std::string_view SuffixUnits(std::string_view text, const std::vector<Glyph>& glyphs, int units) {
  // Starting at the end makes the result empty when not even the last character fits.
  std::size_t begin = text.size();
  for (auto it = glyphs.rbegin(); it != glyphs.rend(); ++it) {
    if (units < it->units) break;
    units -= it->units;
    begin = it->begin;
  }
  return text.substr(begin);
}

int UnitsOf(const std::vector<Glyph>& glyphs) {
  int n = 0;
  for (const Glyph& g : glyphs) n += g.units;
  return n;
}

bool StartsWithHash(const std::string& text) { return !text.empty() && text.front() == '#'; }

bool IsNamingPrompt(const std::string& actor) { return actor == "DogName" || actor == "BabyName"; }

void SetButtonShown(engine::Button* button, bool shown) {
  if (button) button->gameObject()->SetActive(shown);
}

// The story's closing line: the story manager hides the next button for
// it, and the end of its reveal must not bring it back.
constexpr std::string_view kTheEnd = "THE END !!!";

}  // namespace

// ---- Text preparation -----------------------------------------------------------

int TextBox::Utf16Length(std::string_view text) { return UnitsOf(Glyphs(text)); }

bool TextBox::IsRightToLeft() {
  return LanguageManager::IsRightToLeft(LanguageManager::chosenLanguage);
}

int TextBox::LineLimit() { return IsRightToLeft() ? 42 : 37; }

std::string TextBox::StripThoughtMarks(const std::string& text) {
  const std::vector<Glyph> glyphs = Glyphs(text);
  // With one character, front and back are the same glyph and the length below would wrap around;
  // with none, they do not exist.
  if (glyphs.size() < 2) return {};
  return text.substr(glyphs.front().end, glyphs.back().begin - glyphs.front().end);
}

std::string TextBox::WrapLine(const std::string& text, int limit) {
  std::string result;
  int lineLength = 0;
  std::size_t start = 0;
  bool first = true;
  while (true) {
    const std::size_t space = text.find(' ', start);
    const std::string_view word = std::string_view(text).substr(
        start, space == std::string::npos ? std::string::npos : space - start);
    const int length = Utf16Length(word);
    if (!first) result += ' ';
    if (length + lineLength < limit) {
      lineLength += length + 1;
    } else {
      result += '\n';
      lineLength = length + 1;
    }
    result += word;
    first = false;
    if (space == std::string::npos) break;
    start = space + 1;
  }
  return result;
}

std::string TextBox::FormatLine(const std::string& strLine) const {
  const int limit = LineLimit();
  std::string text = StoryText::FillNames(strLine);
  if (Utf16Length(text) > limit) text = WrapLine(text, limit);
  return StoryText::ShapeForLanguage(std::move(text));
}

// ---- Creation ----------------------------------------------------------------------

void TextBox::Awake() {
  engine::Runtime& rt = runtime();
  if (engine::GameObject* canvas = rt.Find("Canvas", true))
    _menuManager = canvas->GetComponent<MenuManager>();
  if (engine::GameObject* app = rt.Find("Aplikacija", true)) {
    _storyManager = app->GetComponent<StoryManager>();
    _actorManager = app->GetComponent<ActorManager>();
  }
  if (_storyManager)
    _storyManager->_textBox = this;
  else
    engine::LogWarning("TextBox: no StoryManager on \"Aplikacija\"");

  if (engine::GameObject* text = gameObject()->Find("Text", true))
    textLine = text->GetComponent<engine::Text>();
  if (!textLine) engine::LogError("TextBox: no text component at its child \"Text\"");
  if (engine::GameObject* parent = gameObject()->parent()) {
    if (engine::GameObject* eol = parent->Find("ButtonEOL", true))
      btnEndOfLine = eol->GetComponent<engine::Button>();
    if (engine::GameObject* next = parent->Find("ButtonNext", true))
      btnNext = next->GetComponent<engine::Button>();
  }
  if (!btnNext) engine::LogWarning("TextBox: no \"ButtonNext\" beside the text box");
  GateButtons();
  if (textLine)
    textLine->alignment =
        IsRightToLeft() ? engine::TextAnchor::UpperRight : engine::TextAnchor::UpperLeft;
}

// The player's taps on the two buttons go through the story manager's gate.
void TextBox::GateButtons() {
  const auto gate = [this](engine::Button* button, StoryManager::PlayerTap tap) {
    if (!button) return;
    auto* g = button->gameObject()->GetComponent<engine::InputGate>();
    if (!g) g = button->gameObject()->AddComponent<engine::InputGate>();
    engine::Ref<TextBox> self = this;
    g->allows = [self, tap] {
      return self && self->_storyManager && self->_storyManager->TakesPlayerTap(tap);
    };
  };
  gate(btnNext.get(), StoryManager::PlayerTap::Next);
  gate(btnEndOfLine.get(), StoryManager::PlayerTap::Skip);
}

void TextBox::Start() {
  ShowSkipButton(false);
  ShowNextButton(false);
}

// ---- Lines -----------------------------------------------------------------------------

engine::Text* TextBox::GetText() const { return textLine.get(); }

void TextBox::ShowLine(const Line& tempLine) {
  // A reveal left running would write the old line into the box and, at its
  // end, report the new line as shown.
  StopRoutine("ShowText");
  _line = tempLine;
  reveal_ = Reveal::NotStarted;
}

void TextBox::SetText(const std::string& strText) {
  StopRoutine("ShowText");
  if (reveal_ == Reveal::Running) reveal_ = Reveal::Ended;
  const std::string shown = StartsWithHash(strText) ? StripThoughtMarks(strText) : strText;
  mirrorSource_ = IsRightToLeft() ? StoryText::Prepare(shown) : std::string();
  ShowTextNow(FormatLine(shown));
  isShowTextProgress = false;
  StopActorTalking();
}

// ---- Staging -------------------------------------------------------------------------------

void TextBox::SetPosition(engine::GameObject* actor) {
  if (!actor) {
    engine::LogWarning("TextBox: no actor to stand at");
    return;
  }
  engine::GameObject* anchor = actor->Find("HolderTexBox/PositionTexBox", true);
  if (anchor) {
    gameObject()->SetParent(anchor);
    gameObject()->SetAsLastSibling();
  } else {
    engine::LogWarning("TextBox: no \"HolderTexBox/PositionTexBox\" in " + actor->name());
  }
  imgArrow = actor->Find("HolderTexBox/Arrow", true);
  ShowArrow(false);
  transform().SetAnchoredPosition({0, 0});

  if (engine::OpenPanel(gameObject())) {
    SetColor();  // the opening animation ends with AnimScaleFinish
  } else {
    AnimScaleFinish();
  }
}

void TextBox::AnimScaleFinish() {
  if (_line && reveal_ != Reveal::NotStarted) return;  // this line has had its start
  if (_line) {
    const Line line = *_line;
    if (line.actor != "Puppy") {
      if (StartsWithHash(line.textLine)) {
        if (textLine) textLine->fontStyle = engine::FontStyle::BoldAndItalic;
        SetBubbles(/*speech=*/false, /*cloud=*/true, /*narrator=*/false);
        SetMirrorSource(StripThoughtMarks(line.textLine));
        RestartReveal(FormatLine(StripThoughtMarks(line.textLine)));
        StopActorTalking();  // a thinking actor keeps its mouth still
        SetMomentTextWriting(true);
        SetColor();
        return;
      }
      if (textLine) textLine->fontStyle = engine::FontStyle::Bold;
      // The narrator box: the keys "Narrator" and "News", and the book's own
      // narrator "Narator" (the actor kind's spelling, which the shipped story uses).
      const bool narrator =
          line.actor == "Narrator" || line.actor == "Narator" || line.actor == "News";
      SetBubbles(/*speech=*/!narrator, /*cloud=*/false, /*narrator=*/narrator);
    } else {
      SetBubbles(false, false, false);
    }
    SetMirrorSource(line.textLine);
    RestartReveal(FormatLine(line.textLine));
    SetMomentTextWriting(true);
  }
  SetColor();
}

void TextBox::SetColor() {
  if (!_line || !textLine) return;
  textLine->color = _line->actor == "Puppy" ? engine::Color::Clear() : colTextStart;
}

// ---- The reveal
// ----------------------------------------------------------------------------------

void TextBox::RestartReveal(const std::string& prepared) {
  StopRoutine("ShowText");
  reveal_ = Reveal::Running;
  StartRoutine("ShowText", ShowText(prepared));
}

engine::Routine TextBox::ShowText(std::string lineO) {
  ShowTextStarted();
  ShowTextNow("");
  if (!IsRightToLeft()) {
    const std::vector<Glyph> glyphs = Glyphs(lineO);
    const int total = UnitsOf(glyphs);
    for (int i = 1; i <= total; ++i) {
      ShowTextNow(std::string(PrefixUnits(lineO, glyphs, i)));
      co_await engine::WaitForSeconds{kLetterSeconds};
    }
  } else {
    // Each line grows from its right edge; earlier lines stay complete.
    std::string prefix;
    std::size_t start = 0;
    while (!lineO.empty()) {
      const std::size_t feed = lineO.find('\n', start);
      const std::string_view line = std::string_view(lineO).substr(
          start, feed == std::string::npos ? std::string::npos : feed - start);
      const std::vector<Glyph> glyphs = Glyphs(line);
      const int total = UnitsOf(glyphs);
      std::string shown = prefix;
      for (int i = 1; i <= total; ++i) {
        shown = prefix + std::string(SuffixUnits(line, glyphs, i));
        ShowTextNow(shown);
        co_await engine::WaitForSeconds{kLetterSeconds};
      }
      prefix = shown + "\n";
      ShowTextNow(prefix);
      co_await engine::WaitForSeconds{kLetterSeconds};
      if (feed == std::string::npos) break;
      start = feed + 1;
    }
  }
  ShowTextEnded();
}

void TextBox::ShowTextStarted() {
  isShowTextProgress = true;
  ShowSkipButton(true);
  ShowNextButton(false);
  ShowArrow(false);
}

void TextBox::ShowTextEnded() {
  reveal_ = Reveal::Ended;
  ShowSkipButton(false);
  ShowNextButton(OffersNextButton());
  isShowTextProgress = false;
  StopActorTalking();
  PushSmsOfCurrentActor();
  // The line is written: a moment that has finished may offer its tap area.
  SetMomentTextWriting(false);
  ShowArrow(true);
}

void TextBox::EndOfLine() {
  StopRoutine("ShowText");
  if (_line) reveal_ = Reveal::Ended;
  if (_line) {
    const std::string& text = _line->textLine;
    ShowTextNow(FormatLine(StartsWithHash(text) ? StripThoughtMarks(text) : text));
  }
  isShowTextProgress = false;
  ShowSkipButton(false);
  ShowNextButton(OffersNextButton());
  SetMomentTextWriting(false);
  ShowArrow(true);
  StopActorTalking();
  // The whole line is in the bubble now; it keeps it.
  PushSmsOfCurrentActor();
}

// ---- Moving on
// -----------------------------------------------------------------------------------------

void TextBox::Next() {
  MomentHolder* moment = MomentHolder::instance;
  if (!moment || (!moment->startedAnimation && !moment->startedVideo)) {
    NextCode();
    return;
  }
  if (moment->stoppedAnimation || moment->stoppedVideo) {
    if (moment->momentEndCalled)
      moment->CloseMoment();
    else if (moment->videoEndCalled)
      moment->ContinueAfterVideo();
    NextCode();
    return;
  }
  // A moment is still playing: the lines go on under it, except while its
  // end has been asked for and the player waits for the animation's end.
  if (moment->startedAnimation && !moment->momentEndCalled) NextCode();
  if (moment->startedVideo && !moment->videoEndCalled) NextCode();
}

void TextBox::NextCode() {
  StopRoutine("ShowText");  // the line is over, even when the story presses on mid-reveal
  // A bubble keeps what it shows before the box is cleared for the next line.
  PushSmsOfCurrentActor();
  SetBubbles(false, false, false);
  ShowTextNow("");
  mirrorSource_.clear();
  SoundManager::StopAllEffect();
  ShowNextButton(false);
  if (_storyManager)
    _storyManager->Next();
  else
    engine::LogError("TextBox: no StoryManager to move the story on");
}

// ---- Helpers
// ---------------------------------------------------------------------------------------------

bool TextBox::OffersNextButton() const {
  if (!_line) return true;
  // Compares the raw text of the line, before names and wrapping, so the closing line has to match
  // kTheEnd exactly.
  return !IsNamingPrompt(_line->actor) && _line->textLine != kTheEnd;
}

void TextBox::ShowSkipButton(bool shown) { SetButtonShown(btnEndOfLine.get(), shown); }

void TextBox::ShowNextButton(bool shown) { SetButtonShown(btnNext.get(), shown); }

void TextBox::ShowArrow(bool shown) {
  if (imgArrow) imgArrow->SetActive(shown);
}

void TextBox::SetBubbles(bool speech, bool cloud, bool narrator) {
  // The bubbles are looked up under the story manager's actorText, not under the actor given to
  // SetPosition, so that reference has to be current first. Pieces an actor lacks are skipped.
  engine::GameObject* holder = _storyManager ? _storyManager->actorText.get() : nullptr;
  if (!holder) return;
  const auto set = [&](std::string_view path, bool shown) {
    if (engine::GameObject* o = holder->Find(path, true)) o->SetActive(shown);
  };
  set("HolderTexBox/Image", speech);
  set("HolderTexBox/Cloud", cloud);
  set("HolderTexBox/ImageNarator", narrator);
}

void TextBox::StopActorTalking() {
  if (_actorManager) _actorManager->CurrentActorStopTalk();
}

void TextBox::SetMomentTextWriting(bool writing) {
  if (MomentHolder* moment = MomentHolder::instance) moment->TextWritting(writing);
}

void TextBox::ShowTextNow(const std::string& text) {
  if (textLine) textLine->text = text;
}

void TextBox::PushSmsOfCurrentActor() {
  if (!_actorManager) return;
  // A chat's SMS manager answers "PushToOld" by name; a call's phone has none.
  if (engine::GameObject* phone = PhoneActors::Phone(_actorManager->GetCurrentActor()))
    phone->SendMessage("PushToOld");
}

void TextBox::SetMirrorSource(const std::string& text) {
  mirrorSource_ = IsRightToLeft() ? StoryText::Prepare(text) : std::string();
}

std::string TextBox::MirrorText() const {
  std::string shown = textLine ? textLine->text : std::string();
  std::erase_if(shown, [](char c) { return c == '\n' || c == '\r'; });
  if (mirrorSource_.empty()) return shown;
  const std::vector<Glyph> all = Glyphs(mirrorSource_);
  const std::size_t count = std::min(Glyphs(shown).size(), all.size());
  if (count == 0) return {};
  return mirrorSource_.substr(all[all.size() - count].begin);
}

// ---- Messages by method name
// --------------------------------------------------------------------------------

bool TextBox::ReceiveMessage(std::string_view method, const engine::MessageArg& arg) {
  static constexpr engine::Method<TextBox> kMethods[] = {
      {"AnimScaleFinish", [](TextBox& self, const engine::MessageArg&) { self.AnimScaleFinish(); }},
      {"SetColor", [](TextBox& self, const engine::MessageArg&) { self.SetColor(); }},
      {"EndOfLine", [](TextBox& self, const engine::MessageArg&) { self.EndOfLine(); }},
      {"Next", [](TextBox& self, const engine::MessageArg&) { self.Next(); }},
      {"NextCode", [](TextBox& self, const engine::MessageArg&) { self.NextCode(); }},
      {"ShowTextStarted", [](TextBox& self, const engine::MessageArg&) { self.ShowTextStarted(); }},
      {"ShowTextEnded", [](TextBox& self, const engine::MessageArg&) { self.ShowTextEnded(); }},
      {"SetText",
       [](TextBox& self, const engine::MessageArg& a) { self.SetText(engine::ArgString(a)); }},
      {"SetPosition",
       [](TextBox& self, const engine::MessageArg& a) { self.SetPosition(engine::ArgObject(a)); }},
  };
  return engine::Dispatch(*this, kMethods, method, arg) || Component::ReceiveMessage(method, arg);
}

}  // namespace velmora
