/*
 * Plays the game in a text terminal through curses. Each pass of the frame loop handles the
 * waiting keys, steps the runtime by the real time passed, and paints. Painting builds the draw
 * list, reduces it to texts, keyed buttons and one input field, lays these out as lines, and
 * rewrites the screen only when the result differs from what is there. Keys are matched against
 * the view of the last paint, so a key chooses what stood beside it on screen.
 */
#include "apps/velmora/terminal_front_end.h"

#include <curses.h>

#include <algorithm>
#include <chrono>
#include <clocale>
#include <cstdio>
#include <iostream>
#include <string_view>

#include "apps/velmora/game_session.h"
#include "apps/velmora/options.h"
#include "apps/velmora/quit_signals.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/render/text_drawer.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "native/desktop/desktop_activity.h"

namespace velmora::app {
namespace {

using Clock = std::chrono::steady_clock;

// The keys of the numbered buttons: digits, then letters that are no other key.
constexpr std::string_view kButtonKeys = "123456789acdefghijklmnoprsuvwxyz";
constexpr double kFrameSeconds = 1.0 / 30.0;
// Caps the real time one frame may pass on, before the speed factor: after a stall of 2 s the game
// moves on by 0.1 s, not by 2.
constexpr double kLongestStep = 0.1;
constexpr double kToastSeconds = 4;

// Byte offsets of the code points of `text`.
std::vector<size_t> CodePoints(const std::string& text) {
  // A UTF-8 continuation byte has the form 10xxxxxx, so a byte of any other form starts a code
  // point. "é" is two bytes but gives one offset; an empty text gives none.
  std::vector<size_t> at;
  for (size_t i = 0; i < text.size(); ++i)
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) at.push_back(i);
  return at;
}

// Counts one column for each code point, not for each byte.
size_t Columns(const std::string& text) { return CodePoints(text).size(); }

// Runs of spaces give no empty words: "a  b" yields "a" and "b", and an empty line yields nothing.
std::vector<std::string> Words(const std::string& line) {
  std::vector<std::string> words;
  size_t start = 0;
  while (start <= line.size()) {
    const size_t space = line.find(' ', start);
    const size_t end = space == std::string::npos ? line.size() : space;
    if (end > start) words.push_back(line.substr(start, end - start));
    if (space == std::string::npos) break;
    start = space + 1;
  }
  return words;
}

// `text` wrapped at spaces to `width` columns; right-to-left text (in
// visual order) puts the first words read on top and lines up on the right.
void Wrap(const std::string& text, size_t width, std::vector<std::string>& out) {
  // Decided once for the whole text, so all its lines are wrapped in the same direction.
  const bool rtl = engine::TextDrawer::IsRightToLeft(text);
  size_t start = 0;
  for (;;) {
    const size_t end = text.find('\n', start);
    std::vector<std::string> words =
        Words(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    // In visual order the word read first stands last. Reversing lets it fill the top line first;
    // joining below puts each later word in front, which restores the visual order within the
    // line.
    if (rtl) std::reverse(words.begin(), words.end());
    std::string line;
    // An empty line writes nothing, so blank lines in the text are dropped. A right-to-left line
    // of 3 columns in a width of 10 gets 7 spaces in front.
    auto flush = [&] {
      if (line.empty()) return;
      if (rtl && Columns(line) < width) line.insert(0, width - Columns(line), ' ');
      out.push_back(line);
      line.clear();
    };
    for (std::string& word : words) {
      // A word wider than the screen is cut into screen-wide pieces.
      while (Columns(word) > width) {
        // The words gathered so far must go out first, or the pieces would overtake them.
        flush();
        // The offset of the first code point that no longer fits, so a cut never splits a
        // character. The width must be above 0: at 0 nothing would be erased and the loop would
        // not end.
        const size_t cut = CodePoints(word)[width];
        out.push_back(word.substr(0, cut));
        word.erase(0, cut);
      }
      // The 1 is the joining space: at width 10, a line of 5 columns takes a word of 4 but not one
      // of 5.
      if (!line.empty() && Columns(line) + 1 + Columns(word) > width) flush();
      if (line.empty())
        line = word;
      else
        line = rtl ? word + " " + line : line + " " + word;
    }
    flush();
    if (end == std::string::npos) break;
    start = end + 1;
  }
}

// Climbs from the object through its parents, so a label nested anywhere inside a button counts as
// part of it.
bool Contains(const std::vector<ShownButton>& buttons, const engine::GameObject* object) {
  for (const ShownButton& b : buttons)
    for (const engine::GameObject* o = object; o; o = o->parent())
      if (o == b.button->gameObject()) return true;
  return false;
}

}  // namespace

TerminalView ComposeTerminalView(const engine::DrawList& list) {
  TerminalView view;
  std::vector<ShownButton> buttons = ShownButtons(list);
  if (engine::Button* b = SkipOrNext(list))
    for (const ShownButton& shown : buttons)
      if (shown.button == b) view.enter = shown;
  // Answers are keyed before the other buttons, so they get the first digits in the order
  // ShownAnswers gives them.
  const std::vector<engine::Button*> answers = ShownAnswers(list);
  for (engine::Button* a : answers)
    for (const ShownButton& shown : buttons)
      if (shown.button == a) view.keyed.push_back(shown);
  for (size_t i = 0; i < buttons.size(); ++i) {
    const ShownButton& shown = buttons[i];
    // Buttons already reached by Enter or keyed as answers must not get a second key.
    const bool taken = shown.button == view.enter.button ||
                       std::find(answers.begin(), answers.end(), shown.button) != answers.end();
    if (!taken) view.keyed.push_back(shown);
    // After a list's last shown button: the key for its next items.
    if (shown.list && (i + 1 == buttons.size() || buttons[i + 1].list != shown.list))
      if (auto more = NextItemsOf(list, shown.list)) view.keyed.push_back(std::move(*more));
  }
  // There are 32 keys, so of 40 entries the last 8 are dropped. TerminalLines relies on this when
  // it indexes kButtonKeys by position.
  if (view.keyed.size() > kButtonKeys.size()) view.keyed.resize(kButtonKeys.size());
  for (const engine::DrawItem& item : list.items) {
    // What is folded away (a closed panel), parked off the canvas or
    // scrolled out of its list is not shown.
    if (!item.ui || !item.object || item.size.x == 0 || item.size.y == 0 || OffCanvas(item) ||
        ScrolledAway(item))
      continue;
    // The first field in draw order that can be operated wins; later ones are ignored.
    if (!view.field)
      if (auto* field = item.object->GetComponentInParent<engine::InputField>();
          field && field->CanBeOperated())
        view.field = field;
    if (item.kind != engine::DrawItem::Kind::Text || !item.text) continue;
    // These texts already appear as a button's label or as the field's content.
    if (Contains(buttons, item.object) || item.object->GetComponentInParent<engine::InputField>())
      continue;
    view.texts.push_back(item.text->text);
  }
  return view;
}

std::vector<std::string> TerminalLines(const TerminalView& view, const std::string& title,
                                       const std::string& toast, const std::string& typing,
                                       bool isTyping, int width) {
  // The floor of 20 also keeps the unsigned w - 5 below from wrapping round and leaves labels at
  // least 15 columns.
  const size_t w = static_cast<size_t>(std::max(width, 20));
  std::vector<std::string> lines;
  lines.push_back(title);
  lines.emplace_back();
  for (const std::string& text : view.texts) {
    Wrap(text, w, lines);
    lines.emplace_back();
  }
  for (size_t i = 0; i < view.keyed.size(); ++i) {
    // "  1  " before the label's first line, its width of spaces before the others.
    std::vector<std::string> label;
    Wrap(view.keyed[i].label, w - 5, label);
    for (size_t k = 0; k < label.size(); ++k)
      lines.push_back(
          (k == 0 ? "  " + std::string(1, kButtonKeys[i]) + "  " : std::string(5, ' ')) + label[k]);
  }
  if (view.field) {
    // As the field shows it: right-to-left letters joined, in reading order.
    const std::string shown =
        view.field->text().empty() ? std::string("(empty)") : view.field->Shown(view.field->text());
    // While typing, the unsubmitted buffer is shown with "_" as the cursor, not the field's own
    // text.
    lines.push_back(isTyping ? "  > " + view.field->Shown(typing + "_") : "  t  type: " + shown);
  }
  lines.emplace_back();
  std::string keys;
  if (view.enter.button) keys += "Enter: " + view.enter.label + "   ";
  // Names the last key in use: with 12 entries it reads "1-d", as "b" is left out of the keys.
  if (!view.keyed.empty())
    keys += "1-" + std::string(1, kButtonKeys[view.keyed.size() - 1]) + ": choose   ";
  keys += isTyping ? "Enter: done   Esc: leave the field" : "b: back   q: quit";
  Wrap(keys, w, lines);
  if (!toast.empty()) Wrap("* " + toast, w, lines);
  return lines;
}

namespace {

class Terminal {
 public:
  Terminal(engine::Runtime& runtime, const Options& options)
      : runtime_(runtime), options_(options) {}
  // The reminder callback captures this object, so it is cleared before the object goes. Without a
  // screen there is no terminal mode to restore.
  ~Terminal() {
    if (auto* activity = dynamic_cast<DesktopActivity*>(runtime_.nativeActivity()))
      activity->onReminderDue = nullptr;
    if (screen_) {
      endwin();
      delscreen(screen_);
    }
  }

  bool Open() {
    // Must come before newterm, as curses takes the character encoding from the locale.
    std::setlocale(LC_ALL, "");
    // Unlike initscr, newterm returns null on failure instead of ending the process, so the caller
    // can report it.
    screen_ = newterm(nullptr, stdout, stdin);
    if (!screen_) return false;
    set_term(screen_);
    if (auto* activity = dynamic_cast<DesktopActivity*>(runtime_.nativeActivity()))
      activity->onReminderDue = [this](const NotificationStore::Entry& due) {
        toasts_.push_back(due.text);
      };
    cbreak();
    noecho();
    nonl();
    keypad(stdscr, TRUE);
    idlok(stdscr, FALSE);  // plain rewrites rather than scrolled regions
    // Makes get_wch answer ERR when no key waits, which ends the key loop in Run without holding
    // up the frame.
    nodelay(stdscr, TRUE);
    // Esc also begins the sequences of special keys; 25 ms is how long curses waits to tell them
    // apart.
    set_escdelay(25);
    curs_set(0);
    return true;
  }

  int Run() {
    std::string why;
    if (!StartGame(runtime_, options_.startScreen, why)) {
      // Leaves curses mode first, so that the message lands on the ordinary screen.
      endwin();
      std::cerr << "velmora: " << why << "\n";
      return 1;
    }
    Clock::time_point last = Clock::now();
    const Clock::time_point started = last;
    while (!runtime_.quitRequested()) {
      const Clock::time_point frameStart = Clock::now();
      // Takes every waiting key before the step, so fast typing does not lag by a frame per key.
      for (wint_t key = 0; get_wch(&key) != ERR;) {
        if (!HandleKey(key)) {
          PauseAndQuit(runtime_);
          return 0;
        }
      }
      if (const int signal = QuitSignal()) {
        PauseAndQuit(runtime_);
        return QuitStatus(signal);
      }
      const double dt =
          std::clamp(std::chrono::duration<double>(frameStart - last).count(), 0.0, kLongestStep);
      last = frameStart;
      runtime_.Step(dt * options_.speed);
      // Real time, untouched by the speed option, so toasts stay readable in a sped-up game.
      const double now = std::chrono::duration<double>(Clock::now() - started).count();
      Paint(now);
      const double spent = std::chrono::duration<double>(Clock::now() - frameStart).count();
      // Sleeps for the rest of the frame: after 10 ms of work, 23 ms remain of about 33.
      if (spent < kFrameSeconds) napms(static_cast<int>((kFrameSeconds - spent) * 1000));
    }
    return 0;
  }

 private:
  // Answers false when the player quits.
  bool HandleKey(wint_t key) {
    // While typing, every key belongs to the field, so "q" and "b" are letters here. Esc drops the
    // buffer and leaves the field's text as it was.
    if (typing_) {
      engine::InputField* field = view_.field;
      if (key == 27) {
        typing_ = false;
      } else if (key == '\r' || key == '\n' || key == KEY_ENTER) {
        typing_ = false;
        // The field may have stopped taking input since typing began; the buffer is then dropped.
        if (field && field->CanBeOperated()) {
          field->SetText(buffer_);
          field->Submit();
        }
      } else if (key == KEY_BACKSPACE || key == 127 || key == 8) {
        // Erases from the start of the last code point, so a multi-byte character goes as a whole.
        const auto at = CodePoints(buffer_);
        if (!at.empty()) buffer_.erase(at.back());
      } else if (key >= 32 && key != KEY_RESIZE && key < KEY_MIN) {
        char bytes[8] = {};
        std::mbstate_t state{};
        const size_t n = wcrtomb(bytes, static_cast<wchar_t>(key), &state);
        if (n != static_cast<size_t>(-1)) buffer_.append(bytes, n);
      }
      return true;
    }
    if (key == 'q' || key == 'Q') return false;
    // Codes from 128 up must not be narrowed to char: 305 would become 49, the digit "1".
    if (const size_t i =
            key < 128 ? kButtonKeys.find(static_cast<char>(key)) : std::string_view::npos;
        i != std::string_view::npos) {
      if (i < view_.keyed.size()) Choose(view_.keyed[i]);
      return true;
    }
    if (key == '\r' || key == '\n' || key == ' ' || key == KEY_ENTER) {
      if (view_.enter.button) view_.enter.button->Press();
    } else if (key == 'b' || key == 'B' || key == 27) {
      runtime_.PressBackKey();
    } else if ((key == 't' || key == 'T') && view_.field) {
      typing_ = true;
      // Editing starts from the field's present text rather than from nothing.
      buffer_ = view_.field->text();
    }
    return true;
  }

  void Paint(double now) {
    engine::BuildDrawList(runtime_, list_);
    view_ = ComposeTerminalView(list_);
    // When the field has gone from the screen, keys go back to their usual meaning.
    if (typing_ && !view_.field) typing_ = false;
    if (!toasts_.empty() && toastAt_ < 0) toastAt_ = now;
    // Each toast gets its own 4 seconds: with two waiting and the first begun at 10.0, the first
    // paint after 14.0 removes it and starts the second one's time.
    if (toastAt_ >= 0 && now - toastAt_ > kToastSeconds) {
      toasts_.erase(toasts_.begin());
      toastAt_ = toasts_.empty() ? -1 : now;
    }
    int rows = 0, cols = 0;
    getmaxyx(stdscr, rows, cols);
    const std::vector<std::string> lines =
        TerminalLines(view_, "Velmora - " + runtime_.activeScreen(),
                      toasts_.empty() ? std::string() : toasts_.front(), buffer_, typing_, cols);
    // The size is compared too, since a resized terminal needs a repaint even when the lines are
    // equal.
    if (lines == shown_ && rows == rows_ && cols == cols_) return;
    shown_ = lines;
    rows_ = rows;
    cols_ = cols;
    erase();
    // The keys and the toast stay on screen when the texts are too long for it.
    const int tail = std::min<int>(static_cast<int>(lines.size()), 3);
    for (int i = 0; i < static_cast<int>(lines.size()) && i < rows; ++i) {
      const bool tailLine = i >= static_cast<int>(lines.size()) - tail;
      const int row = static_cast<int>(lines.size()) > rows && tailLine
                          ? rows - (static_cast<int>(lines.size()) - i)
                          : i;
      if (i == 0) attron(A_BOLD);
      mvaddstr(row, 0, lines[static_cast<size_t>(i)].c_str());
      if (i == 0) attroff(A_BOLD);
    }
    refresh();
  }

  engine::Runtime& runtime_;
  // Held by reference, so the options must outlive the terminal.
  const Options& options_;
  SCREEN* screen_ = nullptr;
  engine::DrawList list_;
  TerminalView view_;
  bool typing_ = false;
  std::string buffer_;
  std::vector<std::string> shown_;
  int rows_ = 0, cols_ = 0;
  std::vector<std::string> toasts_;
  // When the front toast began, in seconds since Run started; negative while none is being timed.
  double toastAt_ = -1;
};

}  // namespace

int PlayInTerminal(GameSession& session, const Options& options) {
  Terminal terminal(session.runtime(), options);
  if (!terminal.Open()) {
    // TERM is tested first because streaming a null character pointer is undefined.
    std::cerr << "velmora: there is no display and no terminal to play in (TERM="
              << (std::getenv("TERM") ? std::getenv("TERM") : "") << ")\n";
    return 1;
  }
  return terminal.Run();
}

}  // namespace velmora::app
