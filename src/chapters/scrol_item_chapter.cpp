/*
 * Draws one chapter card from its StoryChapter and keeps it in step with the chapter's state.
 * SetData fills in picture and titles and ends in OnStatusChange, which for a FreeToUnlock chapter
 * calls SetDurationTime. That shows the time left and starts RefreshDuration, which waits once and
 * calls SetDurationTime again, so the two form the timer loop. When the time is up, the story book
 * is told to unlock the chapter, the card is redrawn and the preview is informed.
 */
#include "src/chapters/scrol_item_chapter.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "engine/platform/preferences.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "src/chapters/chapter_actions.h"
#include "src/chapters/chapter_preview.h"
#include "src/chapters/cool_down_counter.h"
#include "src/chapters/notification_logic.h"
#include "src/chapters/scroll_manager.h"
#include "src/localization/language_manager.h"
#include "src/services/corvenna_cms.h"
#include "src/state/global_variables.h"
#include "src/state/tester_names.h"

namespace velmora {
namespace {

using engine::GameObject;

// A part the card does not have is passed over, so callers need not check which parts exist.
void SetActive(GameObject* card, std::string_view path, bool active) {
  if (GameObject* o = card->Find(path, true)) o->SetActive(active);
}

engine::Text* TextAt(GameObject* card, std::string_view path) {
  GameObject* o = card->Find(path, true);
  return o ? o->GetComponent<engine::Text>() : nullptr;
}

}  // namespace

// ---- Parts ----------------------------------------------------------------------------------

GameObject* ScrolItemChapter::countdownObject() const {
  // Found by position because Scroll::AddButton renames this child to the card's number;
  // reordering the card's children would break the lookup.
  return gameObject()->childCount() > 3 ? gameObject()->GetChild(3) : nullptr;
}

CoolDownCounter* ScrolItemChapter::countdown() const {
  GameObject* o = countdownObject();
  return o ? o->GetComponent<CoolDownCounter>() : nullptr;
}

void ScrolItemChapter::Start() {
  ScrollItem::Start();
  // The end-of-chapter card is the preview's chapter.
  if (isEndChapter) Invoke("ChapterSetting", 0.2);
}

// ---- Contents ---------------------------------------------------------------------------------

void ScrolItemChapter::SetData(StoryChapter* objData) {
  // Stored before the null test, so null detaches the card: taps and timer calls then return at
  // once, while picture and titles keep their last look.
  data = objData;
  if (!data) return;
  if (GameObject* img = gameObject()->Find("Chapter_Img", true))
    if (auto* image = img->GetComponent<engine::Image>())
      image->sprite = ScrollManager::ChapterPicture("chapter_" + data->name);
  ShowTitles();
  OnStatusChange();
}

void ScrolItemChapter::ShowTitles() {
  if (!data) return;
  const std::string title = data->state == ChapterStatus::Promotion
                                ? chapters::Title(*data)
                                : chapters::ChapterCaption(data->name);
  // Both texts get the title although only one is shown, so OnStatusChange can switch between them
  // by activation alone.
  for (std::string_view path : {"Chapter/Text", "Chapter/TextLock"})
    if (engine::Text* text = TextAt(gameObject(), path)) text->text = title;
  if (data->state != ChapterStatus::Promotion)
    if (engine::Text* trailer = TextAt(gameObject(), "WatchTrailer/TextHolder/Text"))
      trailer->text = LanguageManager::trailer;
}

void ScrolItemChapter::OnLanguageChange() { ShowTitles(); }

void ScrolItemChapter::OnStatusChange() {
  if (!data) return;
  const ChapterStatus state = data->state;
  const bool waiting = state == ChapterStatus::FreeToUnlock;
  // A waiting chapter counts as locked for the picture, but only Lock lacks the timer and video
  // button.
  const bool locked = waiting || state == ChapterStatus::Lock;
  SetActive(gameObject(), "Slider", waiting);
  SetActive(gameObject(), "Chapter/ButtonWatchVideo", waiting);
  SetActive(gameObject(), "Chapter/Text", !waiting);
  SetActive(gameObject(), "Chapter/TextLock", waiting);
  SetActive(gameObject(), "WatchTrailer", state == ChapterStatus::End && chapters::OnEndMenu());
  if (GameObject* img = gameObject()->Find("Chapter_Img", true))
    if (auto* image = img->GetComponent<engine::Image>())
      image->material = locked ? lockedMaterial : unlockedMaterial;
  if (waiting) {
    // Stays the last step: when the time is up this call comes back into OnStatusChange, and parts
    // set after it would get the look of the old state.
    SetDurationTime();
  } else {
    StopRoutine("RefreshDuration");
  }
}

// ---- The short timer ---------------------------------------------------------------------------

void ScrolItemChapter::SetDurationTime() {
  if (!data) return;
  NotificationLogic* logic = NotificationLogic::Find();
  if (!logic) {
    engine::LogWarning("ScrolItemChapter: no NotificationLogic; chapter " + data->name +
                       " keeps waiting");
    return;
  }
  // Asking also starts the wait the first time, so the countdown of a chapter begins when its card
  // is first shown as FreeToUnlock.
  const long long left = logic->CheckChapterTime(data->name);
  if (left > 0) {
    if (engine::Text* text = TextAt(gameObject(), "Slider/TextTime"))
      text->text = NotificationLogic::GetFormatedTime(left);
    const long long duration = logic->GetChapterDurationInSeconds(data->name);
    // With 75 s left of 300 the bar stands at 0.75; with 295 left the result is about 0.017 and is
    // raised to 0.05 below, so a sliver stays visible. A duration of 0 can get here when the clock
    // was set back behind the stored start, and must not be divided by.
    float filled = 1;
    if (duration > 0)
      filled = 1 - static_cast<float>(left) / static_cast<float>(duration);
    else
      engine::LogWarning("ScrolItemChapter: chapter " + data->name +
                         " waits for no time; its bar is shown full");
    if (GameObject* slider = gameObject()->Find("Slider", true))
      if (auto* bar = slider->GetComponent<engine::Slider>())
        bar->SetValueWithoutNotify(std::max(0.05f, filled));
    // From an hour up the text shows no seconds, so the slower rate is enough. The change comes
    // before the routine starts, which reads the rate for its wait.
    if (left < 3600) refreshrate = kFastRefreshSeconds;
    // An inactive card shows the time once but does not go on refreshing until SetDurationTime is
    // called again.
    if (isActiveAndEnabled()) StartRoutine("RefreshDuration", RefreshDuration());
    return;
  }
  StoryChapter* chapter = data;
  if (StoryBook* book = GlobalVariables::storyBook.get()) book->SetChapterUnlock(*chapter);
  OnStatusChange();
  if (ChapterPreview* preview = ChapterPreview::instance())
    preview->CheckIfNeedUpdate(chapter, this);
}

engine::Routine ScrolItemChapter::RefreshDuration() {
  co_await engine::WaitForSeconds(refreshrate);
  SetDurationTime();
}

// ---- Taps ---------------------------------------------------------------------------------------

void ScrolItemChapter::AskForReward(const StoryChapter& chapter) {
  engine::Preferences& prefs = engine::Runtime::Current().prefs();
  // Chapter 3 stores 2, and a chapter without a number stores -1. The value is saved before the ad
  // is requested, so it is already in place while the ad runs.
  prefs.SetInt("ChapterReward", chapters::Number(chapter).value_or(0) - 1);
  prefs.Save();
  chapters::Event("GetReward" + chapter.name);
  if (CorvennaCMS* cms = CorvennaCMS::Instance())
    cms->ShowAd("Reward");
  else
    engine::LogWarning("ScrolItemChapter: no ad service for the reward of chapter " + chapter.name);
}

void ScrolItemChapter::OnClick() {
  if (!data) return;
  StoryChapter& chapter = *data;
  // Row cards only select the chapter in the preview; a waiting one also asks for the rewarded
  // video. The switch below serves the end-of-chapter card alone.
  if (!isEndChapter) {
    if (ChapterPreview* preview = ChapterPreview::instance())
      preview->SetStoryChapter(&chapter, this);
    if (chapter.state == ChapterStatus::FreeToUnlock) AskForReward(chapter);
    return;
  }
  switch (chapter.state) {
    case ChapterStatus::Unlock:
      chapters::Play(chapter);
      break;
    case ChapterStatus::Lock:
      // A tester's name opens the locked chapter directly; anyone else gets the hint on the main
      // menu, and on other screens the tap does nothing.
      if (TesterNames::IsUnlockAllName(GlobalVariables::strMyName)) {
        if (StoryBook* book = GlobalVariables::storyBook.get()) book->SetChapterUnlock(chapter);
        OnStatusChange();
      } else if (chapters::OnMainMenu()) {
        chapters::ShowFinishPrevious();
      }
      break;
    case ChapterStatus::End:
      chapters::WatchTrailer();
      break;
    case ChapterStatus::Promotion:
      chapters::OpenPromotion(chapter);
      break;
    case ChapterStatus::FreeToUnlock:
      AskForReward(chapter);
      break;
  }
}

void ScrolItemChapter::ChapterSetting() {
  ChapterPreview* preview = ChapterPreview::instance();
  if (!preview || !data) return;
  preview->SetStoryChapter(data, this);
  // Set after SetStoryChapter, so this card's countdown is what remains whatever that call does
  // with the field.
  preview->chapterToUnlock = countdownObject();
}

bool ScrolItemChapter::ReceiveMessage(std::string_view method, const engine::MessageArg& arg) {
  // The name must match the string Start gives to Invoke.
  if (method == "ChapterSetting") {
    ChapterSetting();
    return true;
  }
  return ScrollItem::ReceiveMessage(method, arg);
}

}  // namespace velmora
