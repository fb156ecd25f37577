#pragma once
// Aplikacija: the application object every screen carries (the gameplay
// screen's one sits on the object "Aplikacija", beside the story manager).
// It changes screens for menu buttons, sends analytics events, plays the
// click sounds, keeps the screen's time scale and saves the reading
// position when the application is paused.
//
// On "MainMenu" it builds the story book when it wakes
// (GlobalVariables::SetStoryBook): every return to the main menu rebuilds
// the book from the story files and the saved position.
//
// Outside links, the update pop-up and the help pages belong to the menus
// of the main screens and are not built here yet.
//
// Messages by method name: "GoToStart", "GoToEditor", "GoToRating",
// "FlurryEvent" (string), "FlurryEventFromEndMenu" (string), "SoundClick",
// "SoundChoiceser", "SoundNext", "SaveProgress".

#include <string>
#include <string_view>

#include "engine/core/component.h"

namespace velmora {

class Aplikacija : public engine::Component {
 public:
  // The application object of the active screen, looked up on first use;
  // null when the screen has none.
  static Aplikacija* instance();

  // ---- Screens ---------------------------------------------------------------------
  void GoToStart();   // "MainMenu"
  void GoToEditor();  // "EditorCharacter"
  void GoToRating();  // "RatingScene"

  // ---- Analytics and sounds -----------------------------------------------------------
  void FlurryEvent(const std::string& logEvent);
  // logEvent followed by the current chapter number.
  void FlurryEventFromEndMenu(const std::string& logEvent);
  void SoundClick();
  void SoundChoiceser();
  void SoundNext();

  // ---- Progress ------------------------------------------------------------------------
  // GlobalVariables::SaveCurrentProgress(); nothing without a story book.
  static void SaveProgress();

  bool ReceiveMessage(std::string_view method, const engine::MessageArg& arg) override;

  // ---- Editor fields -------------------------------------------------------------------
  float timeScale = 1;

 protected:
  void Awake() override;
  void OnDestroy() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
};

}  // namespace velmora
