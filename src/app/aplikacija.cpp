#include "src/app/aplikacija.h"

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "src/audio/sound_manager.h"
#include "src/services/corvenna_cms.h"
#include "src/state/global_variables.h"
#include "src/story/story_book.h"

namespace velmora {
namespace {

engine::Ref<Aplikacija>& Current() {
  static engine::Ref<Aplikacija> current;
  return current;
}

}  // namespace

Aplikacija* Aplikacija::instance() {
  if (Aplikacija* known = Current().get(); known && !known->IsDestroyRequested()) return known;
  if (!engine::Runtime::HasCurrent()) return nullptr;
  Current() = engine::Runtime::Current().FindObjectOfType<Aplikacija>();
  return Current().get();
}

void Aplikacija::Awake() {
  Current() = this;
  if (runtime().activeScreen() == "MainMenu") GlobalVariables::SetStoryBook();
}

void Aplikacija::OnDestroy() {
  if (Current().get() == this) Current() = nullptr;
}

void Aplikacija::Update() {
  if (runtime().timeScale() != timeScale) runtime().SetTimeScale(timeScale);
}

void Aplikacija::OnApplicationPause(bool paused) {
  if (paused) SaveProgress();
}

void Aplikacija::GoToStart() { runtime().LoadScreen("MainMenu"); }
void Aplikacija::GoToEditor() { runtime().LoadScreen("EditorCharacter"); }
void Aplikacija::GoToRating() { runtime().LoadScreen("RatingScene"); }

void Aplikacija::FlurryEvent(const std::string& logEvent) {
  if (CorvennaCMS* cms = CorvennaCMS::Instance()) cms->FlurryEvent(logEvent);
}

void Aplikacija::FlurryEventFromEndMenu(const std::string& logEvent) {
  int chapter =
      GlobalVariables::storyBook ? GlobalVariables::storyBook->GetCurrentNumOfChapter() : 0;
  FlurryEvent(logEvent + std::to_string(chapter));
}

void Aplikacija::SoundClick() { SoundManager::SoundAction("Click_Interface"); }
void Aplikacija::SoundChoiceser() { SoundManager::SoundAction("Click_Choiceser"); }
void Aplikacija::SoundNext() { SoundManager::SoundAction("Click_Next"); }

void Aplikacija::SaveProgress() {
  if (GlobalVariables::storyBook) GlobalVariables::SaveCurrentProgress();
}

bool Aplikacija::ReceiveMessage(std::string_view method, const engine::MessageArg& arg) {
  using engine::MessageArg;
  static constexpr engine::Method<Aplikacija> kMethods[] = {
      {"GoToStart", [](Aplikacija& self, const MessageArg&) { self.GoToStart(); }},
      {"GoToEditor", [](Aplikacija& self, const MessageArg&) { self.GoToEditor(); }},
      {"GoToRating", [](Aplikacija& self, const MessageArg&) { self.GoToRating(); }},
      {"FlurryEvent",
       [](Aplikacija& self, const MessageArg& a) { self.FlurryEvent(engine::ArgString(a)); }},
      {"FlurryEventFromEndMenu",
       [](Aplikacija& self, const MessageArg& a) {
         self.FlurryEventFromEndMenu(engine::ArgString(a));
       }},
      {"SoundClick", [](Aplikacija& self, const MessageArg&) { self.SoundClick(); }},
      {"SoundChoiceser", [](Aplikacija& self, const MessageArg&) { self.SoundChoiceser(); }},
      {"SoundNext", [](Aplikacija& self, const MessageArg&) { self.SoundNext(); }},
      {"SaveProgress", [](Aplikacija&, const MessageArg&) { Aplikacija::SaveProgress(); }},
  };
  return engine::Dispatch(*this, kMethods, method, arg) || Component::ReceiveMessage(method, arg);
}

}  // namespace velmora
