#pragma once
// TextBox: the dialogue bubble of the gameplay screen. It parks at the
// speaking actor's text anchor, picks the bubble (speech box, narrator box,
// thought cloud or none), prepares the line (names, word wrap by UTF-16 code
// units, right-to-left shaping) and reveals it one step every 0.03 s in the
// routine "ShowText". The skip button ("ButtonEOL") completes the line; the
// next button ("ButtonNext") asks the moment player, then the story manager,
// for the next line.
//
// One per gameplay screen; when created it registers as the story manager's
// `_textBox`. Its own animator ("IsOpen") opens the box and must end with the
// event AnimScaleFinish.
//
// A line's reveal starts exactly once: the first of the stage events that
// may start it (the box opening, an actor opening, the camera move ending,
// the actor manager when the speaker stays) starts it, and any later one
// for the same line, or for a line already over, changes nothing. The
// skip and next buttons take a player's tap only when the story manager's
// gate lets them (StoryManager::TakesPlayerTap); the story's own presses
// (the click invoked by code, KissAnimationFinish) are not gated.
//
// Messages by method name: "AnimScaleFinish", "SetColor", "EndOfLine",
// "Next", "NextCode", "ShowTextStarted", "ShowTextEnded", "SetText" (string),
// "SetPosition" (object).

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "src/story/story_items.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace velmora {

class ActorManager;
class MenuManager;
class StoryManager;

class TextBox : public engine::Component {
 public:
  // ---- Lines ---------------------------------------------------------------------
  // Where the reveal of `_line` stands.
  enum class Reveal {
    NotStarted,  // handed over; its speaker is still coming on stage
    Running,     // letter by letter
    Ended,       // complete, skipped, or replaced by SetText
  };
  // Sets `_line`; a reveal still running for the line before stops.
  void ShowLine(const Line& tempLine);
  Reveal reveal() const { return reveal_; }
  // Shows `strText` at once (no reveal): choice questions, and "" to clear.
  // A leading "#" drops the first and last characters (a thought's marks).
  void SetText(const std::string& strText);
  // The text component of the box (its child "Text"); null when missing.
  engine::Text* GetText() const;
  // What a mirror of the box shows (TextBoxShadow): the box's text on one
  // line. For a right-to-left language the line is shaped whole, as one
  // line (a renderer wraps it in reading order), and the part of it shown
  // follows the reveal: as many characters as the box shows, taken from
  // the right, where the line starts.
  std::string MirrorText() const;

  // ---- Staging ---------------------------------------------------------------------
  // Parks the box under the actor's "HolderTexBox/PositionTexBox" and opens
  // it; an already open box starts the line at once.
  void SetPosition(engine::GameObject* actor);
  // Chooses the bubble for `_line` and starts its reveal, unless that
  // reveal has started already. The box's and the actors' opening
  // animations end with this; the actor manager calls it when the speaker
  // stays.
  void AnimScaleFinish();
  // colTextStart for `_line`, fully transparent for "Puppy".
  void SetColor();

  // ---- The reveal ----------------------------------------------------------------------
  // Started and stopped only under the name "ShowText", with the prepared text.
  engine::Routine ShowText(std::string lineO);
  void ShowTextStarted();
  void ShowTextEnded();
  // The skip button: the whole line at once.
  void EndOfLine();

  // ---- Moving on ---------------------------------------------------------------------
  // The next button (also the event KissAnimationFinish): asks the moment
  // player whether the story may move on.
  void Next();
  // Clears the box and asks the story manager for the next line.
  void NextCode();

  // ---- Text preparation ------------------------------------------------------------------
  // Names replaced, wrapped at LineLimit() UTF-16 code units, and for "_ar"
  // and "_ir" shaped for a left-to-right renderer.
  std::string FormatLine(const std::string& strLine) const;
  // 42 for the right-to-left languages, 37 otherwise.
  static int LineLimit();
  static bool IsRightToLeft();
  // The wrap step alone: words split at every single space; a line feed
  // goes before the word that does not fit (`limit` in UTF-16 code units).
  static std::string WrapLine(const std::string& text, int limit);
  // Drops the first and the last character (code points) of a thought.
  static std::string StripThoughtMarks(const std::string& text);
  // UTF-16 code units of a UTF-8 text.
  static int Utf16Length(std::string_view text);

  // The reveal's step.
  static constexpr double kLetterSeconds = 0.03;

  bool ReceiveMessage(std::string_view method, const engine::MessageArg& arg) override;

  // ---- Fields ----------------------------------------------------------------------------
  engine::Ref<StoryManager> _storyManager;
  engine::Ref<ActorManager> _actorManager;
  engine::Ref<engine::Text> textLine;
  engine::Ref<engine::GameObject> imgArrow;  // "HolderTexBox/Arrow" of the actor; may be absent
  engine::Ref<engine::Button> btnEndOfLine;  // "ButtonEOL"; may be absent
  engine::Ref<engine::Button> btnNext;       // "ButtonNext"
  bool isShowTextProgress = false;
  std::optional<Line> _line;  // none while a choice is open
  engine::Ref<MenuManager> _menuManager;
  engine::Color colTextStart = engine::Color::Black();

 protected:
  void Awake() override;
  void Start() override;

 private:
  // Whether the line just shown offers the next button (not after the
  // naming prompts, not after the story's last line).
  bool OffersNextButton() const;
  void RestartReveal(const std::string& prepared);
  void ShowSkipButton(bool shown);
  void ShowNextButton(bool shown);
  void ShowArrow(bool shown);
  void SetBubbles(bool speech, bool cloud, bool narrator);
  void StopActorTalking();
  void SetMomentTextWriting(bool writing);
  void ShowTextNow(const std::string& text);
  void SetMirrorSource(const std::string& text);
  // Freezes the bubbles of the speaker's phone when it is a phone actor
  // (PhoneActors): the line has ended, so its bubble keeps its text.
  void PushSmsOfCurrentActor();
  void GateButtons();

  Reveal reveal_ = Reveal::NotStarted;
  // The text on show shaped as one line (right-to-left languages only).
  std::string mirrorSource_;
};

}  // namespace velmora
