#include "tests/support/test_runtime.h"

#include <atomic>
#include <fstream>
#include <random>

namespace testing_support {

TempFolder::TempFolder() {
  // The counter separates folders within one process, the random number those of processes running
  // side by side.
  static std::atomic<int> counter{0};
  std::random_device rd;
  path_ = std::filesystem::temp_directory_path() /
          ("velmora-test-" + std::to_string(rd()) + "-" + std::to_string(counter++));
  std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() {
  std::error_code ec;
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  std::filesystem::remove_all(path_, ec);
}

std::filesystem::path TempFolder::Write(const std::string& relative,
                                        const std::string& text) const {
  const auto file = path_ / relative;
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
  return file;
}

std::filesystem::path FixturesRoot() {
  return std::filesystem::path(VELMORA_SOURCE_DIR) / "tests" / "fixtures";
}
std::filesystem::path ShippedContentRoot() {
  return std::filesystem::path(VELMORA_SOURCE_DIR) / "content";
}

TestRuntime::TestRuntime(std::filesystem::path contentRoot)
    : runtime_(std::make_unique<engine::Runtime>(
          engine::RuntimeConfig::ForTests(std::move(contentRoot), data_.path()))) {}

void TestRuntime::Run(double seconds, double dt) {
  // The small slack absorbs rounding: sixty steps of 1/60 may add up to just under 1.0, which
  // would otherwise cost a 61st frame.
  const double end = runtime_->time() + seconds - 1e-9;
  while (runtime_->time() < end) runtime_->Step(dt);
}

void TestRuntime::Frames(int n, double dt) {
  for (int i = 0; i < n; ++i) runtime_->Step(dt);
}

}  // namespace testing_support
