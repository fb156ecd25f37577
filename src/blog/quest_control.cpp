/*
 * Runs the daily quest panel: it shows the active quest, counts down to the end of its day and
 * handles the go and claim buttons. ShowQuest() is the centre, reached when the panel is enabled,
 * after a claim, through RefreshAll() and by message. It hands the global quest to the view and
 * restarts the countdown routine. When the time is up, that routine ends and asks for
 * RunDailyCycle(), which moves on to the next quest or shows the panel again to start a new
 * countdown. The last part of a claim, swapping the quest indicators, is a ShopManager method
 * defined here.
 */
#include "src/blog/quest_control.h"

#include <algorithm>
#include <chrono>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/blog/quests.h"
#include "src/chapters/cooldown_checker.h"
#include "src/localization/language_manager.h"
#include "src/localization/story_text.h"
#include "src/playback/scena_controler.h"
#include "src/services/corvenna_cms.h"
#include "src/shop/shop_manager.h"
#include "src/state/trusted_time.h"

namespace velmora {
namespace {

// The panels that exist now, added in Awake() and removed in OnDestroy(), so that RefreshAll() can
// reach them without a search.
std::vector<engine::Ref<QuestControl>>& Live() {
  static std::vector<engine::Ref<QuestControl>> live;
  return live;
}

void SetText(const engine::Ref<engine::Text>& label, std::string text) {
  if (label) label->text = std::move(text);
}

void Show(engine::Object* widget, bool shown) {
  // The cast gives null for an absent widget too, so optional buttons need no check by the caller.
  if (auto* c = dynamic_cast<engine::Component*>(widget)) c->gameObject()->SetActive(shown);
}

}  // namespace

// ---- QuestInterface ---------------------------------------------------------------------------

void QuestInterface::SetQuest(const Quest* quest) {
  // The view keeps its own copy, so later changes to the global quest appear only after another
  // SetQuest() and UpdateView().
  quest_.reset();
  if (quest) quest_ = *quest;
}

void QuestInterface::UpdateView() {
  for (engine::GameObject* part : {progressHolder.get(), rewardHolder.get()})
    if (part) part->SetActive(quest_.has_value());
  if (!quest_) {
    // No quest yet: the day begins once the time server has answered.
    SetText(title, "");
    // An empty panel explains itself only while there is no trusted time; once the time is known,
    // the description stays blank until a quest arrives.
    SetText(description, TrustedTime::HasTime() ? "" : LanguageManager::serverError);
    SetText(reward, "");
    SetText(progress, "");
    if (progressBar) progressBar->SetFillAmount(0);
    Show(goBtn.get(), false);
    Show(claimBtn.get(), false);
    if (claimedMark) claimedMark->SetActive(false);
    return;
  }
  const Quest& q = *quest_;
  SetText(title, StoryText::Prepare(q.title));
  SetText(description, StoryText::Prepare(q.description));
  SetText(reward, std::to_string(q.reward));
  SetText(progress, std::to_string(q.currentProgress) + "/" + std::to_string(q.goal));
  // The goal is checked to avoid a division by zero; in that case the bar keeps its earlier fill.
  if (progressBar && q.goal > 0)
    progressBar->SetFillAmount(static_cast<float>(q.currentProgress) / static_cast<float>(q.goal));
  // One of three states follows: at 2/3 the go button shows, at 3/3 the claim button, and at 3/3
  // once claimed the mark.
  const bool reached = q.currentProgress >= q.goal;
  Show(goBtn.get(), !reached);
  Show(claimBtn.get(), reached && !q.claimed);
  // Switched on again at each update, whatever state an earlier press left the button in.
  if (claimBtn && reached && !q.claimed) claimBtn->interactable = true;
  if (claimedMark) claimedMark->SetActive(reached && q.claimed);
}

// ---- QuestControl ------------------------------------------------------------------------------

void QuestControl::Awake() { Live().emplace_back(this); }

void QuestControl::OnDestroy() {
  // Drops references that have already gone dead along with this panel's own.
  std::erase_if(Live(),
                [this](const engine::Ref<QuestControl>& c) { return !c || c.get() == this; });
}

void QuestControl::OnEnable() { ShowQuest(); }

void QuestControl::RefreshAll() {
  // Walks a copy of the list, so a panel created or destroyed during ShowQuest() cannot invalidate
  // the loop.
  for (auto& control : std::vector(Live()))
    if (control && control->isActiveAndEnabled()) control->ShowQuest();
}

void QuestControl::ShowQuest() {
  if (!view) return;
  // A day that ended while the panel was closed (the menu left open past
  // midnight) brings its cycle now.
  if (Quests::DayIsOver()) Quests::DailyCycle(CooldownChecker::Find());
  // Read after the daily cycle above, which may have replaced the quest.
  const std::optional<Quest>& quest = GlobalVariables::currentQuest;
  view->SetQuest(quest ? &*quest : nullptr);
  if (view->questPicture && !questPictures.empty()) {
    const int id = runtime().prefs().GetInt(Quests::kCurrentQuest, 0);
    // An id that is negative, past the end or has an empty slot falls back to picture 0. With 4
    // pictures, ids 0 to 3 are looked up and id 7 shows picture 0.
    const bool filled =
        id >= 0 && id < static_cast<int>(questPictures.size()) && questPictures[id] != nullptr;
    view->questPicture->sprite = questPictures[filled ? static_cast<std::size_t>(id) : 0];
  }
  view->UpdateView();
  // The old countdown is stopped first, so repeated calls never leave two routines writing to the
  // same timer.
  StopRoutine("CountDown");
  StartRoutine("CountDown", CountDown());
}

engine::Routine QuestControl::CountDown() {
  // The end of the quest day shown: a trusted clock that jumps past it
  // (a probe after a pause) ends the day all the same.
  std::optional<engine::Instant> next;
  for (;;) {
    // Asked for only until it is known, then held: asking again after midnight could give the end
    // of the following day, and the change of day would be missed.
    if (!next) next = Quests::NextDay();
    const auto now = TrustedTime::Now();
    // Also the retry interval while the clock or the day's end is unknown.
    double wait = 1;
    if (!next || !now) {
      SetText(view ? view->timer : engine::Ref<engine::Text>(), "--:--:--");
    } else {
      const auto left = *next - *now;
      if (left <= std::chrono::milliseconds(0)) {
        // The day is over: the cycle runs outside this routine, which it restarts.
        Invoke("RunDailyCycle", 0);
        co_return;
      }
      // Rounded up, so the timer reaches zero only when the day is really over: 2500 ms left shows
      // 3 seconds.
      SetText(view ? view->timer : engine::Ref<engine::Text>(),
              Quests::TimeSpanText(std::chrono::ceil<std::chrono::seconds>(left)));
      // Wake on the next whole second of the countdown, and at its end.
      const double ms = static_cast<double>(left.count() % 1000);
      // With 2500 ms left it waits 0.5 s, and with exactly 2000 ms a full second. A remainder of 0
      // must not become a wait of 0, which would repeat the loop without any time passing.
      wait = ms == 0 ? 1 : ms / 1000.0;
    }
    co_await engine::WaitForSecondsRealtime(wait);
  }
}

void QuestControl::RunDailyCycle() {
  // The trusted time may be lost between the request and this call. The countdown has already
  // ended by then, so showing the panel again is what starts a new one.
  if (TrustedTime::HasTime())
    Quests::DailyCycle(CooldownChecker::Find());
  else
    ShowQuest();
}

void QuestControl::Go() {
  const std::optional<Quest>& quest = GlobalVariables::currentQuest;
  if (!quest) return;
  ScenaControler* navigation = ScenaControler::Find();
  switch (quest->type) {
    case QuestType::BasicRate:
    case QuestType::CorrectRate:
      if (navigation) navigation->GoToRating();
      break;
    case QuestType::OutfitChange:
      // Set before the navigation call, so the flag is already in place when the editor opens.
      GlobalVariables::shouldGoBackToHome = true;
      if (navigation) navigation->GoToEditorCharacter();
      break;
    case QuestType::WatchAds:
      if (CorvennaCMS* cms = CorvennaCMS::Instance()) cms->PlayVideoRewardFor(nullptr);
      break;
    case QuestType::PlayChapter:
      break;
  }
}

void QuestControl::Claim() {
  ShopManager* shop = ShopManager::instance();
  if (!shop) {
    engine::LogWarning("QuestControl: no shop on this screen; the quest is not claimed");
    return;
  }
  // Passes the claim button's object, or the panel's own when the view has no such button.
  shop->QuestClaim(view && view->claimBtn ? view->claimBtn->gameObject() : gameObject());
  // Follows the claim because it acts only on a quest already marked as claimed; the panel is
  // redrawn last to show the result.
  ShopManager::HideQuestCompleteIndicator(CooldownChecker::Find());
  ShowQuest();
}

// The shop's half of the claim that reads the time check: defined with the
// quests, which link against the chapter list (the shop does not).
void ShopManager::HideQuestCompleteIndicator(CooldownChecker* cc) {
  const std::optional<Quest>& quest = GlobalVariables::currentQuest;
  // Until the quest is claimed both indicators are left as they are.
  if (!cc || !quest || !quest->claimed) return;
  if (cc->questClaimedIndicator) cc->questClaimedIndicator->SetActive(true);
  if (cc->questCompleteIndicator) cc->questCompleteIndicator->SetActive(false);
}

bool QuestControl::ReceiveMessage(std::string_view method, const engine::MessageArg& arg) {
  using Self = QuestControl;
  // CountDown() asks for "RunDailyCycle" by name, so the text here and there must stay the same.
  static constexpr engine::Method<Self> kMethods[] = {
      {"UpdateQuest", [](Self& s, const engine::MessageArg&) { s.ShowQuest(); }},
      {"Go", [](Self& s, const engine::MessageArg&) { s.Go(); }},
      {"Claim", [](Self& s, const engine::MessageArg&) { s.Claim(); }},
      {"RunDailyCycle", [](Self& s, const engine::MessageArg&) { s.RunDailyCycle(); }},
  };
  // Names not in the table are passed on to the base class.
  return engine::Dispatch(*this, kMethods, method, arg) || Component::ReceiveMessage(method, arg);
}

}  // namespace velmora
