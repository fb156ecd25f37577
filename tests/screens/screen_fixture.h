#pragma once
// A runtime on the shipped content with the game's screens registered and
// the process-wide state reset before and after each test.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "src/app/internet_manager.h"
#include "src/audio/sound_manager.h"
#include "src/chapters/cooldown_checker.h"
#include "src/chapters/notification_logic.h"
#include "src/chapters/scroll_manager.h"
#include "src/localization/language_manager.h"
#include "src/playback/mini_game_in_scene.h"
#include "src/playback/scene_container.h"
#include "src/screens/screens.h"
#include "src/services/corvenna_cms.h"
#include "src/shop/shop_manager.h"
#include "src/state/general_global_variables.h"
#include "src/state/global_variables.h"
#include "src/state/tester_names.h"
#include "src/state/trusted_time.h"
#include "tests/support/test_runtime.h"

namespace screens_test {

inline void ResetGameState() {
  velmora::GlobalVariables::ResetForTests();
  velmora::GeneralGlobalVariables::ResetForTests();
  velmora::SoundManager::ResetForTests();
  velmora::LanguageManager::ResetForTests();
  velmora::CorvennaCMS::ResetForTests();
  velmora::MiniGameInScene::ResetForTests();
  velmora::Prefabs::ResetForTests();
  velmora::ShopManager::ResetForTests();
  velmora::InternetManager::ResetForTests();
  velmora::TrustedTime::ResetForTests();
  velmora::TesterNames::ResetForTests();
  velmora::CooldownChecker::ResetForTests();
  velmora::ScrollManager::ResetForTests();
  velmora::NotificationLogic::ResetForTests();
}

class ScreenTest : public ::testing::Test {
 protected:
  explicit ScreenTest(std::filesystem::path content = testing_support::ShippedContentRoot())
      : rt(std::move(content)) {}

  void SetUp() override {
    ResetGameState();
    velmora::RegisterScreens(rt.rt());
  }
  void TearDown() override { ResetGameState(); }

  // The object at `path` (inactive ones too), failing the test when absent.
  engine::GameObject* At(std::string_view path) {
    engine::GameObject* o = rt->Find(path, true);
    EXPECT_NE(o, nullptr) << path;
    return o;
  }
  bool Tap(std::string_view path) {
    engine::GameObject* o = rt->Find(path);
    auto* button = o ? o->GetComponent<engine::Button>() : nullptr;
    return button && button->Press();
  }
  // Runs frames until `done` holds or `seconds` of game time have passed.
  template <class F>
  bool RunUntil(F done, double seconds = 10) {
    for (double t = 0; t < seconds; t += 1.0 / 60.0) {
      if (done()) return true;
      rt.Frames(1);
    }
    return done();
  }
  // From the loading screen on: runs frames until the main menu is in
  // (the loading bars take a second and a half).
  bool ReachMainMenu(double seconds = 5) {
    return RunUntil([this] { return rt->activeScreen() == "MainMenu"; }, seconds);
  }
  bool IsOpen(std::string_view path) {
    engine::GameObject* o = rt->Find(path, true);
    auto* a = o ? o->GetComponent<engine::Animator>() : nullptr;
    return a && a->GetBool("IsOpen");
  }

  engine::LogCapture log;
  testing_support::TestRuntime rt;
};

}  // namespace screens_test
