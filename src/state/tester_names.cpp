/*
 * Compares a name with two changeable static settings, one by equality and one by substring, both
 * case-sensitive.
 */
#include "src/state/tester_names.h"

namespace velmora {
namespace {

constexpr std::string_view kUnlockAllName = "PlumvokeRiva";
constexpr std::string_view kTesterWord = "Plumvoke";

}  // namespace

std::string TesterNames::unlockAllName = std::string(kUnlockAllName);
std::string TesterNames::testerWord = std::string(kTesterWord);

bool TesterNames::IsUnlockAllName(std::string_view name) {
  return !unlockAllName.empty() && name == unlockAllName;
}

bool TesterNames::IsTesterName(std::string_view name) {
  // The empty check matters: find returns 0 for an empty word, so every name would match.
  return !testerWord.empty() && name.find(testerWord) != std::string_view::npos;
}

void TesterNames::ResetForTests() {
  unlockAllName = std::string(kUnlockAllName);
  testerWord = std::string(kTesterWord);
}

}  // namespace velmora
