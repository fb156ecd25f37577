#pragma once
// Shared set-up of the localization tests: a runtime on a temporary content
// folder, clean static state, and language tables written by the test.

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "src/audio/sound_manager.h"
#include "src/localization/language_manager.h"
#include "src/state/general_global_variables.h"
#include "src/state/global_variables.h"
#include "tests/support/test_runtime.h"

namespace velmora::localization_test {

class LanguageTest : public ::testing::Test {
 protected:
  LanguageTest() { Clean(); }
  ~LanguageTest() override { Clean(); }

  static void Clean() {
    LanguageManager::ResetForTests();
    GeneralGlobalVariables::ResetForTests();
    SoundManager::ResetForTests();
  }

  // A table whose i-th entry is texts[i] (element names vary on purpose:
  // only positions count).
  static std::string Table(const std::vector<std::string>& texts) {
    std::string xml =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<language>\n  <!-- a comment is no entry "
        "-->\n";
    for (std::size_t i = 0; i < texts.size(); ++i)
      xml +=
          "  <e" + std::to_string(i % 3) + ">" + texts[i] + "</e" + std::to_string(i % 3) + ">\n";
    return xml + "</language>\n";
  }
  // `count` entries "<prefix> <position>".
  static std::vector<std::string> Numbered(const std::string& prefix,
                                           int count = LanguageManager::kPositions) {
    std::vector<std::string> texts;
    for (int i = 0; i < count; ++i) texts.push_back(prefix + " " + std::to_string(i));
    return texts;
  }
  void WriteTable(const std::string& code, const std::string& xml) {
    content.Write("Velmora/XML/Language/Language" + code + ".xml", xml);
  }

  testing_support::TempFolder content;
  testing_support::TestRuntime rt{content.path()};
};

}  // namespace velmora::localization_test
