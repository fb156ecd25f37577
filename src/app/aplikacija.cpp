/*
 * Keeps one shared reference to the screen's application object and turns button messages into
 * screen changes, opened links, sounds and analytics events. Awake registers the object,
 * instance() hands it out or searches for it again, and OnDestroy withdraws it. Messages arrive by
 * name in ReceiveMessage, whose table forwards them to the same methods that code can call
 * directly. The story book is shared through GlobalVariables, so the methods that read it first
 * check that it exists.
 */
#include "src/app/aplikacija.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "src/app/pop_up_manager.h"
#include "src/audio/sound_manager.h"
#include "src/services/corvenna_cms.h"
#include "src/state/global_variables.h"
#include "src/story/story_book.h"

namespace velmora {
namespace {

// A function-local static is constructed on the first call, so no other file's static
// initialisation can reach it too early.
engine::Ref<Aplikacija>& Current() {
  static engine::Ref<Aplikacija> current;
  return current;
}

}  // namespace

Aplikacija* Aplikacija::instance() {
  // An object already marked for destruction is not served from the cache; the search below then
  // replaces the reference, possibly with null.
  if (Aplikacija* known = Current().get(); known && !known->IsDestroyRequested()) return known;
  if (!engine::Runtime::HasCurrent()) return nullptr;
  Current() = engine::Runtime::Current().FindObjectOfType<Aplikacija>();
  return Current().get();
}

void Aplikacija::Awake() {
  // Registered before the story book is built, so code that SetStoryBook reaches gets this object
  // from instance().
  Current() = this;
  if (runtime().activeScreen() == "MainMenu") GlobalVariables::SetStoryBook();
}

void Aplikacija::Start() {
  // On other screens the key stays stored, so the notice waits until the main menu next starts.
  if (runtime().activeScreen() != "MainMenu" || !runtime().prefs().HasKey("ShowPopUpUpdate"))
    return;
  if (PopUpManager* popUp = PopUpManager::OnScreen()) popUp->ShowUpdate();
  // Deleting and saving at once keeps the notice from coming back at the next start.
  runtime().prefs().DeleteKey("ShowPopUpUpdate");
  runtime().prefs().Save();
}

void Aplikacija::OnDestroy() {
  // If another Aplikacija has registered in the meantime, the reference belongs to it and must
  // survive this one's destruction.
  if (Current().get() == this) Current() = nullptr;
}

void Aplikacija::Update() {
  // The field wins over the runtime: a scale set directly on the runtime is overwritten at the
  // next update, so change the speed through timeScale.
  if (runtime().timeScale() != timeScale) runtime().SetTimeScale(timeScale);
}

void Aplikacija::OnApplicationPause(bool paused) {
  // Saves on entering the pause only; resuming writes nothing.
  if (paused) SaveProgress();
}

void Aplikacija::GoToStart() { runtime().LoadScreen("MainMenu"); }
void Aplikacija::GoToEditor() { runtime().LoadScreen("EditorCharacter"); }
void Aplikacija::GoToRating() { runtime().LoadScreen("RatingScene"); }

void Aplikacija::WatchTrailer() {
  if (CorvennaCMS* cms = CorvennaCMS::Instance()) runtime().OpenURL(cms->trailerNewChapterLink);
}
void Aplikacija::Rate() { runtime().OpenURL(rateUrlGooglePlay); }
void Aplikacija::MoreGames() { runtime().OpenURL(moreGamesUrlGooglePlay); }

void Aplikacija::VisitFAQ(int i) {
  // With the six default links, 0 to 5 pass while -1 and 6 are logged. The check must come before
  // the cast, which would turn a negative number into a huge index.
  if (i < 0 || i >= static_cast<int>(FAQUrls.size())) {
    engine::LogWarning("Aplikacija: no help page " + std::to_string(i));
    return;
  }
  runtime().OpenURL(FAQUrls[static_cast<std::size_t>(i)]);
}

void Aplikacija::LikeUsOnFacebook() { runtime().OpenURL(facebookUrl); }
void Aplikacija::LikeUsOnYoutube() { runtime().OpenURL(youtubeUrl); }
void Aplikacija::LikeUsOnTwitter() { runtime().OpenURL(twitterUrl); }
void Aplikacija::LikeUsOnInstagram() { runtime().OpenURL(instagramUrl); }
void Aplikacija::LikeUsOnVK() { runtime().OpenURL(vkUrl); }
void Aplikacija::LikeUsOnSite() { runtime().OpenURL(siteUrl); }
void Aplikacija::ReportProblem() {
  runtime().OpenURL("mailto:" + supportMail + "?subject=Velmora");
}
void Aplikacija::CrosspromotionDrama() { runtime().OpenURL(crossPromotionUrl); }

void Aplikacija::PlayVideo() {
  if (CorvennaCMS* cms = CorvennaCMS::Instance()) cms->StartCMSAction("Video");
}

void Aplikacija::SetPivotPanel(engine::GameObject* rect) {
  if (rect) rect->transform().pivot = {0.5f, 0.4f};
}

void Aplikacija::FlurryEvent(const std::string& logEvent) {
  if (CorvennaCMS* cms = CorvennaCMS::Instance()) cms->FlurryEvent(logEvent);
}

void Aplikacija::FlurryEventFromEndMenu(const std::string& logEvent) {
  // Without a story book the chapter counts as 0: "End" becomes "End0", and in chapter 3 "End3".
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
  // The names are matched as text, so renaming a method leaves its message working, while changing
  // a string here cuts off its senders. The lambdas capture nothing and receive the object as
  // self, which lets one constant table serve every instance.
  static constexpr engine::Method<Aplikacija> kMethods[] = {
      {"GoToStart", [](Aplikacija& self, const MessageArg&) { self.GoToStart(); }},
      {"GoToEditor", [](Aplikacija& self, const MessageArg&) { self.GoToEditor(); }},
      {"GoToRating", [](Aplikacija& self, const MessageArg&) { self.GoToRating(); }},
      {"WatchTrailer", [](Aplikacija& self, const MessageArg&) { self.WatchTrailer(); }},
      {"Rate", [](Aplikacija& self, const MessageArg&) { self.Rate(); }},
      {"MoreGames", [](Aplikacija& self, const MessageArg&) { self.MoreGames(); }},
      {"VisitFAQ", [](Aplikacija& self, const MessageArg& a) { self.VisitFAQ(engine::ArgInt(a)); }},
      {"LikeUsOnFacebook", [](Aplikacija& self, const MessageArg&) { self.LikeUsOnFacebook(); }},
      {"LikeUsOnYoutube", [](Aplikacija& self, const MessageArg&) { self.LikeUsOnYoutube(); }},
      {"LikeUsOnTwitter", [](Aplikacija& self, const MessageArg&) { self.LikeUsOnTwitter(); }},
      {"LikeUsOnInstagram", [](Aplikacija& self, const MessageArg&) { self.LikeUsOnInstagram(); }},
      {"LikeUsOnVK", [](Aplikacija& self, const MessageArg&) { self.LikeUsOnVK(); }},
      {"LikeUsOnSite", [](Aplikacija& self, const MessageArg&) { self.LikeUsOnSite(); }},
      {"ReportProblem", [](Aplikacija& self, const MessageArg&) { self.ReportProblem(); }},
      {"CrosspromotionDrama",
       [](Aplikacija& self, const MessageArg&) { self.CrosspromotionDrama(); }},
      {"PlayVideo", [](Aplikacija& self, const MessageArg&) { self.PlayVideo(); }},
      {"SetPivotPanel",
       [](Aplikacija&, const MessageArg& a) { Aplikacija::SetPivotPanel(engine::ArgObject(a)); }},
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
  // The base class sees a message only when Dispatch returns false.
  return engine::Dispatch(*this, kMethods, method, arg) || Component::ReceiveMessage(method, arg);
}

}  // namespace velmora
