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
// When it starts on "MainMenu" and the store holds "ShowPopUpUpdate" (a new
// version was announced while the player was elsewhere), it opens the
// update pop-up ("Canvas/PopUp") and deletes the key.
//
// Outside links (store pages, help pages, the maker's pages, the support
// mail) are settings with defaults; they open through Runtime::OpenURL,
// which accepts only https: and mailto: links.
//
// Messages by method name: "GoToStart", "GoToEditor", "GoToRating",
// "WatchTrailer", "Rate", "MoreGames", "VisitFAQ" (int), "LikeUsOnFacebook",
// "LikeUsOnYoutube", "LikeUsOnTwitter", "LikeUsOnInstagram", "LikeUsOnVK",
// "LikeUsOnSite", "ReportProblem", "CrosspromotionDrama", "PlayVideo",
// "FlurryEvent" (string), "FlurryEventFromEndMenu" (string), "SoundClick",
// "SoundChoiceser", "SoundNext", "SaveProgress", "SetPivotPanel" (object).

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"

namespace engine {
class GameObject;
}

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

  // ---- Outside links ---------------------------------------------------------------
  void WatchTrailer();  // CorvennaCMS::trailerNewChapterLink
  void Rate();
  void MoreGames();
  void VisitFAQ(int i);  // FAQUrls[i]; out of range: logged
  void LikeUsOnFacebook();
  void LikeUsOnYoutube();
  void LikeUsOnTwitter();
  void LikeUsOnInstagram();
  void LikeUsOnVK();
  void LikeUsOnSite();
  // A new mail to the support address with the subject "Velmora".
  void ReportProblem();
  void CrosspromotionDrama();
  // CorvennaCMS::StartCMSAction("Video"), which does nothing.
  void PlayVideo();
  // The rectangle's pivot becomes (0.5, 0.4).
  static void SetPivotPanel(engine::GameObject* rect);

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
  std::string rateUrlGooglePlay = "https://velmora.example/store";
  std::string moreGamesUrlGooglePlay = "https://velmora.example/games";
  std::string rateUrlAppStore;       // another platform's; not used
  std::string moreGamesUrlAppStore;  // another platform's; not used
  std::vector<std::string> FAQUrls = {
      "https://velmora.example/help/change-language", "https://velmora.example/help/auto-update",
      "https://velmora.example/help/clear-cache",     "https://velmora.example/help/manual-update",
      "https://velmora.example/help/update-button",   "https://velmora.example/help/release-dates"};
  // ---- Settings: the maker's pages and addresses ------------------------------------------
  std::string facebookUrl = "https://velmora.example/facebook";
  std::string youtubeUrl = "https://velmora.example/youtube";
  std::string twitterUrl = "https://velmora.example/twitter";
  std::string instagramUrl = "https://velmora.example/instagram";
  std::string vkUrl = "https://velmora.example/vk";
  std::string siteUrl = "https://velmora.example/";
  std::string supportMail = "support@velmora.example";
  std::string crossPromotionUrl = "https://velmora.example/more-stories";

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
};

}  // namespace velmora
