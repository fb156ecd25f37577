// The velmora program's headless runner, run as a player's tools would run
// it: a script file against the shipped story, its output and exit status.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

#include "tests/support/test_runtime.h"

namespace {

struct Result {
  int status = -1;
  std::string output;
};

Result RunVelmora(const std::string& args) {
  const std::string command =
      std::string(VELMORA_BINARY_DIR) + "/apps/velmora " + args + " 2>/dev/null";
  Result r;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return r;
  std::array<char, 4096> buffer{};
  while (std::fgets(buffer.data(), buffer.size(), pipe)) r.output += buffer.data();
  const int raw = pclose(pipe);
  r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return r;
}

std::string CommonArgs(const testing_support::TempFolder& data) {
  return "--content " + testing_support::ShippedContentRoot().string() + " --data " +
         data.path().string();
}

TEST(VelmoraScript, PlaysTheOpeningFromAScriptFile) {
  testing_support::TempFolder data;
  const auto script = testing_support::FixturesRoot() / "scripts" / "opening.script";
  const Result r =
      RunVelmora("script " + script.string() + " --start Gameplay " + CommonArgs(data));
  EXPECT_EQ(r.status, 0) << r.output;
  EXPECT_EQ(r.output, "Gameplay\n0\nButtonEOL button=interactable\n  Text \"Skip\"\n")
      << "the skip button is offered while the next line reveals";
}

TEST(VelmoraScript, AFailingCommandStopsTheRunWithItsReason) {
  testing_support::TempFolder data;
  const auto script = data.Write("bad.script", "screen\ntap Canvas/Nowhere\nscreen\n");
  const Result r = RunVelmora("script " + script.string() + " " + CommonArgs(data));
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.output, "Loading\nline 2: cannot tap: no object at Canvas/Nowhere\n");
}

TEST(VelmoraScript, CommandLineErrors) {
  testing_support::TempFolder data;
  EXPECT_EQ(RunVelmora("script " + CommonArgs(data)).status, 2);
  EXPECT_EQ(RunVelmora("script /no/such/file " + CommonArgs(data)).status, 2);
  const Result r = RunVelmora("script - --start Nowhere " + CommonArgs(data) + " </dev/null");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.output.find("there is no screen \"Nowhere\""), std::string::npos);
}

}  // namespace
