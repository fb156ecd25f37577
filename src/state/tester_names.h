#pragma once
// The tester names: a heroine with one of them opens chapters without their
// wait, and testers see their menu. They are settings, not part of the
// game's rules: a front end or a test may change them, and an empty name
// switches its check off.
//
//   unlockAllName  the exact name the end-of-chapter card checks
//                  ("PlumvokeRiva" by default)
//   testerWord     the word a name contains for the preview's play button
//                  and the tester menu ("Plumvoke" by default)

#include <string>
#include <string_view>

namespace velmora {

class TesterNames {
 public:
  static std::string unlockAllName;
  static std::string testerWord;

  // `name` is unlockAllName exactly.
  static bool IsUnlockAllName(std::string_view name);
  // `name` contains testerWord.
  static bool IsTesterName(std::string_view name);

  // Both settings back to their defaults.
  static void ResetForTests();
};

}  // namespace velmora
