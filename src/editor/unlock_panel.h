#pragma once
// UnlockPanel: the panel that offers the locked item on trial (the editor's
// `lastSelected`) for its price in coins or for a rewarded video. Shown, it
// says "unlock item" with the price; a special or limited-edition item
// offers no video and cannot be bought with coins here; a limited-edition
// item shows no price and offers the shop instead. Hidden, every button is
// back as authored.

#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace velmora {

class EditorChapterManager;

class UnlockPanel : public engine::Component {
 public:
  // The rewarded video could not be shown to the end: the panel says so.
  void SayNoVideo();

  bool ReceiveMessage(std::string_view method, const engine::MessageArg& arg) override;

  // ---- Editor fields -------------------------------------------------------------------------
  engine::Ref<engine::Text> costText;  // its parent is the price holder
  engine::Ref<EditorChapterManager> editor;
  engine::Ref<engine::GameObject> videoBtn;
  engine::Ref<engine::Button> okBtn;  // pays with coins
  engine::Ref<engine::GameObject> screenshotBtn;
  engine::Ref<engine::Button> shopNow;
  engine::Ref<engine::Text> unlockText;
  engine::Vec3 originalCostPos;
  std::string originalText;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::GameObject* PriceHolder() const;
  // 0.02 s after the panel is shown: what the last tapped item allows.
  void ShowOffer();
};

}  // namespace velmora
