/*
 * Checks which links the game may open, how the runtime reports an accepted or refused link, and
 * how the system opener hands a link to another program. The first two tests start no program: one
 * asks the filter directly and the other uses a recording opener. The last runs a small script in
 * place of the real opener and reads back the arguments it received.
 */
#include "engine/platform/link_opener.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "engine/core/log.h"
#include "tests/support/test_runtime.h"

namespace engine {
namespace {

TEST(LinkOpenerTest, OnlyHttpsPagesAndMailAddressesAreOpened) {
  // clang-format off
  const struct { const char* url; bool accepted; } cases[] = {
      {"https://velmora.example/faq", true},
      {"HTTPS://velmora.example/", true},
      {"mailto:support@velmora.example?subject=Velmora", true},
      {"http://velmora.example/", false},
      {"javascript:alert(1)", false},
      {"file:///etc/passwd", false},
      {"https://", false},
      {"mailto:", false},
      {"https://a.example/ --help", false},
      {"https://a.example/\n", false},
      {"-https://a.example/", false},
      {"", false},
  };
  // clang-format on
  for (const auto& c : cases) EXPECT_EQ(IsAcceptedLink(c.url), c.accepted) << c.url;
}

TEST(LinkOpenerTest, RuntimeRecordsAcceptedLinksAndLogsRefusals) {
  testing_support::TestRuntime rt;
  LogCapture log;
  EXPECT_TRUE(rt->OpenURL("https://velmora.example/rate"));
  EXPECT_FALSE(rt->OpenURL("intent://evil"));
  // The cast relies on the test runtime having a RecordingLinkOpener installed. The refused link
  // must not appear in its list.
  auto& recorded = static_cast<RecordingLinkOpener&>(rt->links());
  EXPECT_EQ(recorded.opened(), std::vector<std::string>{"OpenURL: https://velmora.example/rate"});
  EXPECT_TRUE(log.Contains("OpenURL: https://velmora.example/rate"));
  EXPECT_TRUE(log.Has(
      LogLevel::Warning,
      "Runtime: a link is refused (only https: and mailto: links are opened): intent://evil"));
}

TEST(LinkOpenerTest, SystemOpenerPassesTheLinkAsOneArgumentWithoutAShell) {
  testing_support::TempFolder folder;
  const auto out = folder.path() / "argv.txt";
  // A stand-in opener that writes each argument it gets on a line.
  const auto script = folder.Write(
      "opener.sh", "#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done > '" + out.string() + "'\n");
  std::filesystem::permissions(script, std::filesystem::perms::owner_all);
  SystemLinkOpener opener(script.string());
  // A shell would run the $(...) part and split the text at the semicolon. Passed directly as an
  // argument, it stays plain text.
  ASSERT_TRUE(opener.Open("mailto:a@b.example?subject=$(touch pwned);x"));
  // Open does not wait for the script to finish, so the test polls for its output for up to 200 x
  // 10 ms = 2 s.
  for (int i = 0; i < 200 && !std::filesystem::exists(out); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  // The shell creates the output file before the loop writes to it, so the file can exist while
  // still empty. This pause gives the script time to finish writing.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  std::ifstream in(out);
  std::string line, all;
  int lines = 0;
  // Counts the lines as well as keeping the last one: a link split into several arguments would
  // give more than one line.
  while (std::getline(in, line)) {
    all = line;
    ++lines;
  }
  EXPECT_EQ(lines, 1);
  EXPECT_EQ(all, "mailto:a@b.example?subject=$(touch pwned);x");
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "pwned"));
  EXPECT_FALSE(SystemLinkOpener("/no/such/opener").Open("https://a.example/"));
}

}  // namespace
}  // namespace engine
