#pragma once
// PopUpControl: the fast pass, a pop-up that opens a waiting chapter at
// once for chapterCost coins. ShopManager::OpenPopUpForChapter shows it for
// the preview's waiting chapter; its buy button (UnlockChapter):
//   - charges only a chapter still waiting (Lock): one whose countdown has
//     ended in the meantime is opened already and costs nothing;
//   - with fewer coins than the price opens the shop and spends nothing;
//   - otherwise takes the coins, plays the coin burst, stores the chapter's
//     unlock date as UnlockDates::kOpenDate and removes the preview's lock
//     (the chapter unlocks);
//   - hides the pop-up in every case.
// The buy button is switched off at the first press until the pop-up is
// shown again, so a double tap cannot charge twice.
//
// Messages by method name: "UnlockChapter", "OpenForChapter" (object),
// "ClosePopUp".

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace velmora {

class ChapterPreview;
class StoryChapter;

class PopUpControl : public engine::Component {
 public:
  static constexpr std::int32_t kChapterCost = 50;

  // Shows the pop-up for the chapter whose countdown object is `go`.
  void OpenForChapter(engine::GameObject* go);
  void UnlockChapter();
  void ClosePopUp();

  bool ReceiveMessage(std::string_view method, const engine::MessageArg& arg) override;

  // ---- Editor fields ----------------------------------------------------------------
  engine::Ref<ChapterPreview> chapterPreview;  // the screen's preview when unset
  std::int32_t chapterCost = kChapterCost;
  engine::Ref<engine::Text> descText;
  engine::Ref<engine::Text> buyText;
  engine::Ref<engine::Button> buyButton;

 protected:
  void OnEnable() override;

 private:
  ChapterPreview* Preview() const;
  StoryChapter* WaitingChapter() const;
};

}  // namespace velmora
