#pragma once
// Scroll: the layout of the chapter row, on the scroll view's content. It
// keeps the hidden card template (its child "ButtonEmpty"), builds one card
// per chapter from it, and scrolls the row so that a chosen card is in
// view. After each frame it sends "OnLanguageChange" to its active cards
// when refreshLaguage is on and "RefreshUnlockItemData" when refreshPrice
// is on, switching the flag off.

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/media/material.h"

namespace engine {
class GameObject;
class HorizontalLayoutGroup;
class ScrollRect;
}  // namespace engine

namespace velmora {

class StoryChapter;
class ScrolItemChapter;

class Scroll : public engine::Component {
 public:
  // Rebuilds the row: every card but the template destroyed, one card per
  // chapter (`name` "Chapter": chapter cards). The template's clone i has
  // its fourth child (the countdown) named i + 1.
  void AddList(const std::string& name, const std::vector<StoryChapter*>& listItems);
  // A shown clone of the template as the row's last child, named
  // "ChapterCard" + (i + 1); null without a template.
  engine::GameObject* AddButton(int i);
  // AddButton(i) with the card component `componentName` holding `data`.
  ScrolItemChapter* AddButton(const std::string& componentName, StoryChapter* data, int i);
  void ClearScroll();
  void ClearFlag();
  void OnScrolling();
  // The preview shows the chapter to read next, and the row scrolls to it.
  void ScrollToLast();
  void ScrollToPosition();

  // The row's cards, in order.
  std::vector<ScrolItemChapter*> Cards() const;
  ScrolItemChapter* CardOf(const StoryChapter* chapter) const;

  bool ReceiveMessage(std::string_view method, const engine::MessageArg& arg) override;

  // ---- Editor fields and flags ---------------------------------------------------------
  engine::Ref<engine::GameObject> buttonEmpty;
  engine::MaterialPtr lockedMaterial;
  engine::MaterialPtr unlockedMaterial;
  engine::Ref<engine::ScrollRect> scrollView;  // the view that holds the row; found when unset
  bool refreshLaguage = false;
  bool refreshPrice = false;
  bool onClear = false;
  bool isCalled = false;
  std::string tempNameScrollTo;

  static constexpr double kClearFlagSeconds = 2;

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  engine::HorizontalLayoutGroup* Layout() const;
  void FitContent();
  bool listening_ = false;
};

}  // namespace velmora
