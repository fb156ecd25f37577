#pragma once
// Running the velmora program from a test, as a player's tools would: a
// command line, its standard output and its exit status.

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/test_runtime.h"

namespace e2e {

struct Result {
  int status = -1;
  std::string output;
};

inline std::string Velmora() { return std::string(VELMORA_BINARY_DIR) + "/apps/velmora"; }

inline std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Runs velmora with `args` (a shell command line); standard error goes to
// `errors` when given.
inline Result RunVelmora(const std::string& args,
                         const std::filesystem::path& errors = "/dev/null") {
  const std::string command = Velmora() + " " + args + " 2>" + errors.string();
  Result r;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return r;
  std::array<char, 4096> buffer{};
  while (std::fgets(buffer.data(), buffer.size(), pipe)) r.output += buffer.data();
  const int raw = pclose(pipe);
  r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return r;
}

// The shipped story and the given data folder.
inline std::string CommonArgs(const testing_support::TempFolder& data) {
  return "--content " + testing_support::ShippedContentRoot().string() + " --data " +
         data.path().string();
}

}  // namespace e2e
