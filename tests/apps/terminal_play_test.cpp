// The terminal front end: what a frame shows as lines of text, and the real
// program on a pseudo-terminal, played with keys only from a fresh data
// folder to the end of chapter 1, quit, and started again at the saved place.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <string>
#include <vector>

#include "apps/velmora/terminal_front_end.h"
#include "engine/render/draw_list.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "tests/support/test_runtime.h"

namespace {

using engine::GameObject;

// ---- The view of a frame ---------------------------------------------------------------

GameObject* Labelled(GameObject* parent, const std::string& name, engine::Vec2 at,
                     const std::string& text, bool button) {
  // The image on the outer object is what a tap hits. The text is a child of the same size with
  // `raycastTarget` off, so it does not stand in front of its own button. The outer object is
  // returned so that a caller can hide image, button and text together.
  GameObject* o = parent->AddChild(name);
  o->transform().SetAnchoredPosition(at);
  o->transform().size = {600, 100};
  o->AddComponent<engine::Image>();
  if (button) o->AddComponent<engine::Button>();
  GameObject* label = o->AddChild("Text");
  label->transform().size = {600, 100};
  label->AddComponent<engine::Text>(text)->raycastTarget = false;
  return o;
}

TEST(TerminalView, ShowsTextsThenAnswersFirstAndKeepsRightToLeftOnTheRight) {
  testing_support::TestRuntime rt;
  GameObject* canvas = rt->CreateObject("Canvas");
  canvas->transform().size = {1080, 1920};
  Labelled(canvas, "Bubble", {0, 400}, "Port Avelin. The last week of September.", false);
  // Added before the answers and placed above them, yet expected after them in `keyed`: answers
  // get the first keys whatever the tree order.
  Labelled(canvas, "ButtonMainMenu", {-400, 880}, "Home", true);
  Labelled(canvas, "ButtonAnswer0", {0, 0}, "Stay", true);
  Labelled(canvas, "ButtonAnswer1", {0, -150}, "Leave", true);
  Labelled(canvas, "ButtonNext", {380, -880}, "Next", true)->SetActive(false);
  // At y = 3000 it lies far outside the 1920-high canvas, so it must be missing from the texts
  // although it is active.
  Labelled(canvas, "Parked", {0, 3000}, "Nobody sees this", false);
  Labelled(canvas, "Arabic", {0, 600}, "\uFE8D\uFE8D \uFE8F\uFE8F", false);

  const velmora::app::TerminalView view =
      velmora::app::ComposeTerminalView(engine::BuildDrawList(rt.rt()));
  ASSERT_EQ(view.keyed.size(), 3u);
  EXPECT_EQ(view.keyed[0].label, "Stay");
  EXPECT_EQ(view.keyed[1].label, "Leave");
  EXPECT_EQ(view.keyed[2].label, "Home");
  EXPECT_EQ(view.enter.button, nullptr);  // Next is hidden
  // The bubble comes first although the Arabic line sits higher on the canvas (600 against 400):
  // the order is that of the tree, not of the height.
  EXPECT_EQ(view.texts, (std::vector<std::string>{"Port Avelin. The last week of September.",
                                                  "\uFE8D\uFE8D \uFE8F\uFE8F"}));

  const auto lines =
      velmora::app::TerminalLines(view, "Velmora - Gameplay", "Chapter 2 is open", "", false, 24);
  const auto has = [&](const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  };
  // "Port Avelin. The last" is 21 characters wide, and " week" would make it 26, more than the 24
  // allowed.
  EXPECT_TRUE(has("Port Avelin. The last"));  // wrapped to 24 columns
  EXPECT_TRUE(has("  1  Stay"));
  EXPECT_TRUE(has("  3  Home"));
  // The text is five glyphs wide, so 24 - 5 = 19 spaces push it to the right edge. Counting bytes
  // would give another number, since each of these letters takes three.
  EXPECT_TRUE(has(std::string(19, ' ') + "\uFE8D\uFE8D \uFE8F\uFE8F"));  // set on the right
  EXPECT_EQ(lines.back(), "* Chapter 2 is open");
}

TEST(TerminalView, AListShowsTheItemsInItsViewportAndAKeyForItsNextOnes) {
  testing_support::TestRuntime rt;
  GameObject* canvas = rt->CreateObject("Canvas");
  canvas->transform().size = {1080, 1920};
  // Ten 180-wide items 200 apart in a 600-wide viewport: three at a time.
  GameObject* view = canvas->AddChild("ScrollHair");
  view->transform().size = {600, 200};
  // With the pivot at the top left, the position is that corner: the viewport runs from x = -300
  // to 300 and from y = 100 down to -100.
  view->transform().pivot = {0, 1};
  view->transform().SetAnchoredPosition({-300, 100});
  view->AddComponent<engine::RectMask>();
  auto* scroll = view->AddComponent<engine::ScrollRect>();
  scroll->vertical = false;
  GameObject* content = view->AddChild("Content");
  content->transform().size = {2000, 200};
  content->transform().pivot = {0, 1};
  scroll->content = content;
  for (int i = 0; i < 10; ++i) {
    GameObject* item = content->AddChild(std::to_string(i));
    // Measured from the content's left edge, item i covers 10 + 200i to 190 + 200i. Items 0 to 2
    // end at 590, inside the 600 wide viewport, and item 3 starts at 610, outside it.
    item->transform().SetAnchoredPosition({100.0f + 200 * i, -100});
    item->transform().size = {180, 180};
    item->AddComponent<engine::Image>();
    item->AddComponent<engine::Button>();
  }
  Labelled(canvas, "ButtonOK", {0, -600}, "OK", true);
  scroll->UpdateContentPosition();

  // The view is composed anew on each call, so the labels follow the scroll position of that
  // moment.
  const auto labels = [&] {
    std::vector<std::string> out;
    for (const auto& b : velmora::app::ComposeTerminalView(engine::BuildDrawList(rt.rt())).keyed)
      out.push_back(b.label);
    return out;
  };
  // Presses the key that pages a list, found by its `pages` mark and not by its label, because the
  // label carries a count.
  const auto more = [&] {
    for (const auto& b : velmora::app::ComposeTerminalView(engine::BuildDrawList(rt.rt())).keyed)
      if (b.pages) velmora::app::Choose(b);
  };
  EXPECT_EQ(labels(), (std::vector<std::string>{"ScrollHair 0", "ScrollHair 1", "ScrollHair 2",
                                                "more of ScrollHair (3 of 10 shown)", "OK"}));
  more();
  EXPECT_EQ(labels().front(), "ScrollHair 3");
  more();
  more();  // the last page: the list's end
  // The pages start at items 0, 3 and 6. Another full step would pass the end, so the list stops
  // at 2000 - 600 = 1400, where items 7, 8 and 9 show and the third label is item 9.
  EXPECT_EQ(labels()[2], "ScrollHair 9");
  more();
  EXPECT_EQ(labels().front(), "ScrollHair 0") << "after the last items come the first again";
}

// ---- The program on a pseudo-terminal ------------------------------------------------------

// A small terminal: enough of a VT100 to follow what ncurses draws.
class Screen {
 public:
  // A cell holds a string, not a char, because one glyph may be several UTF-8 bytes.
  Screen(int rows, int cols)
      : rows_(rows), cols_(cols), cells_(rows, std::vector<std::string>(cols, " ")) {}

  // The bytes come in whatever pieces the reads gave, so an escape sequence or a glyph may be cut
  // in two. `state_`, `params_` and `utf8_` keep the unfinished part until the next call.
  void Feed(const std::string& bytes) {
    for (char c : bytes) Put(static_cast<unsigned char>(c));
  }
  // Trailing blanks are cut, but empty rows stay as empty strings, so index 0 is still the top
  // row, where PlayerStep looks for the title.
  std::vector<std::string> Lines() const {
    std::vector<std::string> out;
    for (const auto& row : cells_) {
      std::string line;
      for (const auto& cell : row) line += cell;
      while (!line.empty() && line.back() == ' ') line.pop_back();
      out.push_back(line);
    }
    return out;
  }
  std::string Text() const {
    std::string all;
    for (const auto& l : Lines()) all += l + "\n";
    return all;
  }

 private:
  // The order of the checks matters: a byte inside an escape sequence must be used up there before
  // it can be taken for a glyph or a control character.
  void Put(unsigned char c) {
    if (state_ == State::Escape) return Escape(c);
    if (state_ == State::Csi) return Csi(c);
    // Swallows the single byte after `ESC (` or `ESC )`. In `ESC ( B` the B names a character set
    // and would otherwise be printed.
    if (state_ == State::Skip) {
      state_ = State::Text;
      return;
    }
    if (!utf8_.empty() || c >= 0xC0) {
      if (c >= 0xC0) utf8_.clear();
      utf8_ += static_cast<char>(c);
      // The first byte tells the length of the glyph. U+FE8D arrives as EF BA 8D: 0xEF is at least
      // 0xE0 but below 0xF0, so three bytes are gathered and then printed as one cell.
      const size_t need = static_cast<unsigned char>(utf8_[0]) >= 0xF0   ? 4
                          : static_cast<unsigned char>(utf8_[0]) >= 0xE0 ? 3
                                                                         : 2;
      if (utf8_.size() == need) {
        Print(utf8_);
        utf8_.clear();
      }
      return;
    }
    switch (c) {
      case 0x1B:
        state_ = State::Escape;
        return;
      case '\r':
        col_ = 0;
        return;
      case '\n':
        LineFeed();
        return;
      case '\b':
        col_ = std::max(0, col_ - 1);
        return;
      case '\t':
        // Moves to the next multiple of 8 but not past the last column: from column 3 to 8, from 8
        // to 16.
        col_ = std::min(cols_ - 1, (col_ / 8 + 1) * 8);
        return;
      default:
        if (c >= 0x20 && c < 0x7F) Print(std::string(1, static_cast<char>(c)));
    }
  }
  void Print(const std::string& glyph) {
    // The wrap is put off until another glyph comes. After the last column is written `col_`
    // equals `cols_`, so filling the bottom right cell does not scroll the screen by itself.
    if (col_ >= cols_) {
      col_ = 0;
      LineFeed();
    }
    cells_[row_][col_++] = glyph;
  }
  void LineFeed() {
    // Only the rows from `top_` to `bottom_` scroll. With a region of 2 to 5, erasing row 2 moves
    // all lower rows up by one, and inserting a blank at 5 puts row 6 and those below it back in
    // place. The column is left alone; only a carriage return resets it.
    if (row_ == bottom_) {
      cells_.erase(cells_.begin() + top_);
      cells_.insert(cells_.begin() + bottom_, std::vector<std::string>(cols_, " "));
    } else {
      row_ = std::min(rows_ - 1, row_ + 1);
    }
  }
  void Escape(unsigned char c) {
    // Back to text first, so that a sequence not handled here ends after this one byte and cannot
    // swallow what follows.
    state_ = State::Text;
    if (c == '[') {
      state_ = State::Csi;
      params_.clear();
    } else if (c == '(' || c == ')') {
      state_ = State::Skip;
    } else if (c == '7') {
      saved_ = {row_, col_};
    } else if (c == '8') {
      row_ = saved_.first, col_ = saved_.second;
    } else if (c == 'M') {  // reverse index: at the region's top, the region scrolls down
      // The mirror image of LineFeed: the region's last row is dropped before the blank goes in at
      // its top, so the rows outside the region keep their places.
      if (row_ == top_) {
        cells_.erase(cells_.begin() + bottom_);
        cells_.insert(cells_.begin() + top_, std::vector<std::string>(cols_, " "));
      } else {
        row_ = std::max(0, row_ - 1);
      }
    }
  }
  void Csi(unsigned char c) {
    // Parameters are gathered until some other byte arrives, which is the command. The '?' of
    // private modes is accepted here and dropped when the numbers are parsed.
    if ((c >= '0' && c <= '9') || c == ';' || c == '?') {
      params_ += static_cast<char>(c);
      return;
    }
    state_ = State::Text;
    std::vector<int> p;
    std::string number;
    // The added ';' closes the last number. "5;10" gives {5, 10}, and no parameters at all give
    // {0}, so `p` has at least one entry.
    for (char ch : params_ + ";") {
      if (ch == ';') {
        p.push_back(number.empty() ? 0 : std::atoi(number.c_str()));
        number.clear();
      } else if (ch != '?') {
        number += ch;
      }
    }
    // A missing parameter and a zero both mean the default, as in a plain `ESC [ H`, which goes to
    // the top left corner.
    auto arg = [&](size_t i, int fallback) { return i < p.size() && p[i] > 0 ? p[i] : fallback; };
    switch (c) {
      case 'H':
      case 'f':
        // The terminal counts from 1 and the cells from 0: "5;10H" goes to row 4, column 9. The
        // clamp keeps a position beyond the edge inside `cells_`.
        row_ = std::clamp(arg(0, 1) - 1, 0, rows_ - 1);
        col_ = std::clamp(arg(1, 1) - 1, 0, cols_ - 1);
        break;
      case 'A':
        row_ = std::max(0, row_ - arg(0, 1));
        break;
      case 'B':
        row_ = std::min(rows_ - 1, row_ + arg(0, 1));
        break;
      case 'C':
        col_ = std::min(cols_ - 1, col_ + arg(0, 1));
        break;
      case 'D':
        col_ = std::max(0, col_ - arg(0, 1));
        break;
      case 'K':
        for (int x = p.empty() || p[0] == 0 ? col_ : 0;
             x < (p.size() && p[0] == 1 ? col_ + 1 : cols_); ++x)
          cells_[row_][x] = " ";
        break;
      case 'J':
        // 2 clears the whole screen, and other values clear from the cursor to the end. The cursor
        // stays where it is in both cases.
        if (!p.empty() && p[0] == 2) {
          for (auto& row : cells_) std::fill(row.begin(), row.end(), " ");
        } else {
          for (int x = col_; x < cols_; ++x) cells_[row_][x] = " ";
          for (int y = row_ + 1; y < rows_; ++y) std::fill(cells_[y].begin(), cells_[y].end(), " ");
        }
        break;
      case 'r':
        // Sets the rows that scroll, again counted from 1: "2;10r" gives 1 and 9, and no
        // parameters give the full screen. The cursor goes to the top left corner.
        top_ = arg(0, 1) - 1;
        bottom_ = arg(1, rows_) - 1;
        row_ = col_ = 0;
        break;
      default:
        break;  // colours, modes
    }
  }

  enum class State { Text, Escape, Csi, Skip };
  int rows_, cols_;
  std::vector<std::vector<std::string>> cells_;
  int row_ = 0, col_ = 0, top_ = 0, bottom_;
  std::pair<int, int> saved_{0, 0};
  State state_ = State::Text;
  std::string params_, utf8_;
};

// Owns one running game and the controlling end of its pseudo-terminal. Keys writes to that end,
// Read feeds what comes back into `screen_`, and a test looks only at that screen, which is no
// newer than the last Read.
class TerminalGame {
 public:
  static constexpr int kRows = 40, kCols = 100;

  // `tty`: asked for with --tty; else it is the missing display that sends the game here.
  TerminalGame(const testing_support::TempFolder& data, bool tty) : screen_(kRows, kCols) {
    // The game must believe in the same size as `screen_`, or its cursor positions would not match
    // the cells.
    winsize size{kRows, kCols, 0, 0};
    pid_ = forkpty(&master_, nullptr, nullptr, &size);
    if (pid_ == 0) {
      // Names the terminal whose sequences Screen follows; another type could make ncurses send
      // some it ignores.
      setenv("TERM", "vt100", 1);
      unsetenv("DISPLAY");
      unsetenv("WAYLAND_DISPLAY");
      const std::string velmora = std::string(VELMORA_BINARY_DIR) + "/apps/velmora";
      const std::string content = testing_support::ShippedContentRoot().string();
      const std::string folder = data.path().string();
      // Four times as fast: the whole chapter in about a minute of real time.
      std::vector<const char*> args = {velmora.c_str(), "play",          "--speed", "4",
                                       "--content",     content.c_str(), "--data",  folder.c_str()};
      if (tty) args.push_back("--tty");
      // execv needs the list to end in a null pointer. The entries before it point into the
      // strings above, which live until the program is replaced.
      args.push_back(nullptr);
      execv(velmora.c_str(), const_cast<char* const*>(args.data()));
      // Reached only when execv fails. `_exit` ends the child without running the exit handlers it
      // shares with the test program, and 127 is what Wait then reports.
      _exit(127);
    }
  }
  ~TerminalGame() {
    // A game that Wait has already collected has `pid_` at -1 and is left alone. One still
    // running, as after a failed assertion, is killed and then collected so that no zombie stays
    // behind.
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      Wait();
    }
    if (master_ >= 0) close(master_);
  }

  // Reads what the game drew for up to `ms` milliseconds.
  void Read(int ms) {
    // The limit is for the whole call: each round polls only for the time that is left, so a game
    // that draws without pause cannot hold the test here.
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    for (;;) {
      const int left = static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                            until - std::chrono::steady_clock::now())
                                            .count());
      if (left <= 0) return;
      pollfd p{master_, POLLIN, 0};
      if (poll(&p, 1, left) <= 0) return;
      char buffer[8192];
      const ssize_t n = read(master_, buffer, sizeof buffer);
      if (n <= 0) return;
      screen_.Feed(std::string(buffer, static_cast<size_t>(n)));
    }
  }
  // The `!` uses the result of write, since a cast to void alone does not quiet the compiler's
  // warning about ignoring it.
  void Keys(const std::string& keys) { (void)!write(master_, keys.data(), keys.size()); }
  const Screen& screen() const { return screen_; }
  // The exit status, or -1.
  int Wait() {
    int raw = 0;
    if (pid_ <= 0 || waitpid(pid_, &raw, 0) != pid_) return -1;
    // Forgotten once collected: a second Wait gives -1, and the destructor does not signal a
    // process number that may belong to another program by then.
    pid_ = -1;
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  }
  bool Running() {
    int raw = 0;
    return pid_ > 0 && waitpid(pid_, &raw, WNOHANG) == 0;
  }

 private:
  int master_ = -1;
  pid_t pid_ = -1;
  Screen screen_;
};

bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// The key in front of a numbered button whose label starts with `label`
// (in any case), or "".
std::string KeyOf(const std::vector<std::string>& lines, const std::string& label) {
  // The lines have the form "  1  Stay": the key in column 2 and the label from column 5. The 't'
  // line is the text field and not a button, so it is passed over. An empty `label` matches the
  // first keyed line of any kind.
  auto lower = [](std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
  };
  for (const std::string& line : lines)
    if (line.size() > 5 && line.compare(0, 2, "  ") == 0 && line[2] != ' ' && line[2] != 't' &&
        line.compare(3, 2, "  ") == 0 && lower(line.substr(5, label.size())) == lower(label))
      return std::string(1, line[2]);
  return {};
}

// One decision of a player who reads the screen and uses only keys.
void PlayerStep(TerminalGame& game) {
  const std::vector<std::string> lines = game.screen().Lines();
  const std::string text = game.screen().Text();
  const bool gameplay = Has(lines[0], "Velmora - Gameplay");
  if (gameplay && Has(text, "  t  type: (empty)")) {
    game.Keys("tRex\r");  // the dog's name
  } else if (gameplay && Has(text, "Enter: ")) {
    // Enter is tried before the numbered keys, so those are pressed only when the story offers
    // nothing to go on with.
    game.Keys("\r");
  } else if (gameplay && !KeyOf(lines, "").empty() && KeyOf(lines, "Home") != "1" &&
             KeyOf(lines, "Dress") != "1") {
    // Answers take the first keys, so if key 1 is Home or Dress there is no choice on the screen
    // and pressing it would leave the story.
    game.Keys("1");  // the first answer of a choice
  } else if (Has(lines[0], "MainMenu") && Has(text, "  t  type: (empty)")) {
    game.Keys("tMila\r");  // the heroine's name, asked on the first run
  } else if (!gameplay) {
    // Other screens the story passes through (the editor, the blog): their
    // way back to the story, else the back key.
    std::string key;
    // The labels are tried in this order and the first one found wins, so an OK is pressed before
    // a way back to the story.
    for (const char* label : {"OK", "Play", "ButtonStory"})
      if (key.empty()) key = KeyOf(lines, label);
    if (!key.empty())
      game.Keys(key);
    else if (!Has(lines[0], "Loading") && !Has(lines[0], "MainMenu"))
      game.Keys("b");
  }
}

// Plays on with keys only until the end-of-chapter screen comes (false
// when it does not within four minutes, or the game ends).
bool PlayToTheEndOfTheChapter(TerminalGame& game) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(4);
  while (std::chrono::steady_clock::now() < deadline && game.Running()) {
    // Gives the game 120 ms to answer the last key, so the next decision is made on a redrawn
    // screen.
    game.Read(120);
    // Checked before PlayerStep, so no key is sent to the end screen and the caller finds it as it
    // came up.
    if (Has(game.screen().Lines()[0], "Velmora - EndMenu")) return true;
    PlayerStep(game);
  }
  return false;
}

TEST(TerminalPlay, ChapterOneWithKeysOnlyThenTheNextStartPlaysChapterTwoFromTheSavedPlace) {
  testing_support::TempFolder data;
  {
    // The inner block ends the first game before the second one opens the same data folder.
    TerminalGame game(data, true);
    ASSERT_TRUE(PlayToTheEndOfTheChapter(game)) << "the end-of-chapter screen did not come:\n"
                                                << game.screen().Text();
    game.Keys("q");
    EXPECT_EQ(game.Wait(), 0);
  }
  TerminalGame again(data, false);  // no display: the terminal all the same
  bool playing = false;
  // At most 200 reads of 120 ms, about 24 seconds, for chapter 2 to appear.
  for (int i = 0; i < 200 && !playing && again.Running(); ++i) {
    again.Read(120);
    const std::string text = again.screen().Text();
    playing = Has(text, "Paper Lanterns") || Has(text, "Saturday night");
    // No key is sent while the gameplay screen shows, or the player could go past the opening
    // lines before they are recognised.
    if (!playing && !Has(again.screen().Lines()[0], "Gameplay")) PlayerStep(again);
  }
  ASSERT_TRUE(playing) << "chapter 2 did not start where the first run left off:\n"
                       << again.screen().Text();
  EXPECT_TRUE(PlayToTheEndOfTheChapter(again))
      << "chapter 2 did not reach its end-of-chapter screen:\n"
      << again.screen().Text();
  again.Keys("q");
  EXPECT_EQ(again.Wait(), 0);
}

}  // namespace
