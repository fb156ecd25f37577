#pragma once
// The in-story chat: SMSManager sits on the child "Phone" of a chat actor
// and piles up message bubbles; each bubble's Message carries a mirror of
// the dialogue box (TextBoxShadow), so the bubble fills letter by letter
// with the line being read and is frozen when that line ends.
//
// At most the newest bubble is live; every older one is frozen. The text
// box freezes the bubbles at the end of each line of a phone actor (its
// reveal's end, the skip button, and moving on), so the next line never
// writes into a bubble that has had its line (PhoneActors).
//
// Messages by method name: "AddMessage" (int: 1 the heroine's bubble, 0
// the other person's), "PushToOld", "DeleteConversation".

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/ui/text.h"

namespace engine {
class GameObject;
class ScrollRect;
class TextMeasure;
}  // namespace engine

namespace velmora {

class TextBoxShadow;

class SMSManager : public engine::Component {
 public:
  // ---- The conversation ---------------------------------------------------------------
  // Freezes the bubbles, adds a copy of the heroine's (`me`) or the other
  // person's bubble under messageApp, and scrolls to it a frame later.
  void AddMessage(bool me);
  // Every bubble keeps the text it shows now.
  void PushToOld();
  void DeleteConversation();
  engine::Routine WaitForScroll();

  bool ReceiveMessage(std::string_view method, const engine::MessageArg& arg) override;

  // ---- Fields ----------------------------------------------------------------------------
  engine::Ref<engine::GameObject> messageApp;  // editor: the bubbles' column
  // editor: the bubble templates, by prefab name (Prefabs)
  std::string otherMessage;
  std::string meMessage;
  engine::Ref<engine::ScrollRect> messageAppView;  // editor
  // Oldest first; empty when the chat is made.
  std::vector<engine::Ref<engine::GameObject>> messages;

 protected:
  // The view stays on the newest bubble while it grows.
  void LateUpdate() override;
};

// One bubble. While it has its mirror (textScript) its text follows the
// dialogue box; its height follows its text (as the runtime's text measure
// lays it out, else estimated from its length), and its
// children "Top" and "Bottom" (rounded caps, when it has them) stay at its
// edges with "Middle" filling the space between.
class Message : public engine::Component {
 public:
  // The mirror takes the box's text one last time and is removed; a bubble
  // already frozen stays as it is.
  void RemoveTextBoxShadow();
  bool IsFrozen() const { return !textScript; }

  // The lines a text of `characters` takes in a label `width` units wide at
  // `fontSize` (an estimate: half the font size per character), used where
  // no text measure is installed.
  static int EstimatedLines(std::size_t characters, float width, int fontSize);

  engine::Ref<TextBoxShadow> textScript;
  // Room around the text inside the bubble, in canvas units.
  float verticalPadding = 48;
  // The sizes of the bubble's caps.
  float topHeight = 30;
  float bottomHeight = 46;

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  float TextHeight(const engine::Text& label) const;

  engine::Ref<engine::Text> label_;
  engine::Ref<engine::GameObject> top_, middle_, bottom_;
  // What the text's height was last found for, and that height.
  struct Sizing {
    std::string text, font;
    engine::FontStyle style{};
    int fontSize = 0;
    float lineSpacing = 0, width = -1;
    const engine::TextMeasure* measure = nullptr;
    bool Matches(const engine::Text& l, float w, const engine::TextMeasure* m) const {
      return l.text == text && l.font == font && l.fontStyle == style && l.fontSize == fontSize &&
             l.lineSpacing == lineSpacing && w == width && m == measure;
    }
  };
  Sizing sized_;
  float textHeight_ = 0;
};

}  // namespace velmora
