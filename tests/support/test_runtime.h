#pragma once
// Test helpers: a temporary folder, and a headless Runtime on in-memory
// preferences with a fixture content root.

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/platform/preferences.h"

namespace testing_support {

// A fresh folder under the system temp folder, removed on destruction.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }
  // Writes a file below the folder (creating parent folders).
  std::filesystem::path Write(const std::string& relative, const std::string& text) const;

 private:
  std::filesystem::path path_;
};

// The repository's tests/fixtures folder.
std::filesystem::path FixturesRoot();
// The repository's shipped content folder.
std::filesystem::path ShippedContentRoot();

// A Runtime on in-memory preferences, with its own temporary data folder.
class TestRuntime {
 public:
  explicit TestRuntime(std::filesystem::path contentRoot = FixturesRoot());
  engine::Runtime& rt() { return *runtime_; }
  engine::Runtime* operator->() { return runtime_.get(); }
  engine::MemoryPreferences& prefs() {
    return static_cast<engine::MemoryPreferences&>(runtime_->prefs());
  }
  const std::filesystem::path& data() const { return data_.path(); }
  // Runs frames of `dt` seconds until `seconds` of game time have passed.
  void Run(double seconds, double dt = 1.0 / 60.0);
  void Frames(int n, double dt = 1.0 / 60.0);

 private:
  TempFolder data_;
  std::unique_ptr<engine::Runtime> runtime_;
};

}  // namespace testing_support
