#pragma once
// The story as text: reads the current book from the saved reading position,
// chapter by chapter, through the book's own accessors and movements. Each
// line is printed with its speaker's display name; at a choice the answers
// are numbered and the player types one. Enter goes on, "q" stops; the
// position is saved as each scene starts and when it stops. A story that
// cannot be read is said so on the page (file and reason), and the place
// stays where it was.

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace velmora {
class ActionStory;
struct Line;
}  // namespace velmora

namespace velmora::app {

class TextReader {
 public:
  TextReader(std::istream& in, std::ostream& out) : in_(in), out_(out) {}

  // Plays until the reader stops, the input ends, or the story reaches a
  // chapter that is not open or a part that cannot be read; then saves the
  // position. Answers false when the story could not be read or the place
  // could not be saved (both said on the page). Expects
  // GlobalVariables::SetStoryBook to have run.
  bool Run();

  // The texts of the reminders that came due, shown on the page before the
  // reader is asked to go on (unset: none).
  std::function<std::vector<std::string>()> dueReminders;

 private:
  enum class Step { Continue, Stop };
  Step Advance();
  Step ShowLine(const Line& line);
  Step AskChoice();
  Step EndOfChapter();
  void RunActions(const std::vector<ActionStory>& actions);
  std::string SpeakerName(const std::string& actor) const;
  bool WaitForEnter();
  // Saves the place; on failure says so on the page and answers false.
  bool SavePlace();
  // Prints the notices of what could not be read; answers whether there were any.
  bool ShowReadProblems();
  void ShowReminders();

  std::istream& in_;
  std::ostream& out_;
  int shownChapter_ = -1;
  bool storyUnreadable_ = false;
  bool saveFailed_ = false;
};

}  // namespace velmora::app
