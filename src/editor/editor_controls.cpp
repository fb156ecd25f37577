/*
 * Drives the small controls of the character editor: fading scroll lists, category buttons,
 * eye-colour options, category tabs and the hair-style page. A category button passes its selected
 * state to its scroll, which fades in or out over several frames. Eye options and the hair page
 * work through the editor manager: the first writes its eyeColorOption, the second reads its ombre
 * flag. Most object links are checked for null, so a control with missing links skips that part.
 */
#include "src/editor/editor_controls.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "src/editor/editor_chapter_manager.h"

namespace velmora {

// ---- EditorScroll ------------------------------------------------------------------------

void EditorScroll::Awake() {
  myVisibility = gameObject()->GetComponent<engine::CanvasGroup>();
  if (!myVisibility) myVisibility = gameObject()->AddComponent<engine::CanvasGroup>();
}

// Stops the running fade first, so two routines never push alpha in opposite directions. Closing
// cuts input at once, while opening grants it only when Fade has finished.
void EditorScroll::ToggleScroll(bool open) {
  StopRoutine("Fade");
  if (!myVisibility) return;
  if (!open) {
    myVisibility->interactable = false;
    myVisibility->blocksRaycasts = false;
  }
  StartRoutine("Fade", Fade(open));
}

engine::Routine EditorScroll::Fade(bool open) {
  engine::CanvasGroup* group = myVisibility.get();
  // Starts from the current alpha, so a reversed toggle continues from where the last fade
  // stopped. With animationSpeed 2 and 0.1 s frames, each step is 0.2, about five frames for a
  // full fade.
  while (group && (open ? group->alpha < 1 : group->alpha > 0)) {
    const float step = static_cast<float>(runtime().deltaTime()) * animationSpeed;
    group->alpha = std::clamp(group->alpha + (open ? step : -step), 0.0f, 1.0f);
    co_await engine::NextFrame();
    // Fetched again after the wait, since the component may have gone in the meantime; null ends
    // the loop.
    group = myVisibility.get();
  }
  if (open && group) {
    group->interactable = true;
    group->blocksRaycasts = true;
  }
}

// ---- EditorButton ------------------------------------------------------------------------

void EditorButton::Start() {
  if (!invokeClick) return;
  if (auto* button = gameObject()->GetComponent<engine::Button>()) button->onClick.Invoke();
}

void EditorButton::ChangeMode(bool selected) {
  selectedMode = selected;
  if (buttonBackground)
    buttonBackground->sprite = selected ? selectedBackgroundSprite : unselectedBackgroundSprite;
  if (buttonDetail) buttonDetail->color = selected ? selectedDetailSprite : unselectedDetailSprite;
  if (myScroll) myScroll->ToggleScroll(selected);
  if (gameObject()->name() == "ButtonBojaOciju") {
    engine::GameObject* holder = runtime().Find("HolderZaIzmene", true);
    if (engine::GameObject* eyes = holder ? holder->Find("ScrollEyes", true) : nullptr)
      eyes->SetActive(selected);
  }
}

// ---- EyeColorOption ----------------------------------------------------------------------

void EyeColorOption::OnEnable() {
  if (invokeClick) Select();
}

void EyeColorOption::Select() {
  if (selected) selected->SetActive(true);
  if (grayscale) grayscale->SetActive(false);
  for (const auto& other : otherOptions) {
    // Only options now showing as selected are switched off, so the others keep their grayscale
    // state. The list may hold nulls or this option itself.
    if (!other || other.get() == this || !other->selected || !other->selected->activeSelf())
      continue;
    other->selected->SetActive(false);
    if (other->grayscale) other->grayscale->SetActive(true);
  }
  if (editor) editor->eyeColorOption = opt;
}

void EyeColorOption::Deselect() {
  if (selected) selected->SetActive(false);
}

// ---- SelectedCategoryController ----------------------------------------------------------

void SelectedCategoryController::DetermineSelection() {
  auto show = [](engine::Image* tab, const engine::GameObject* holder,
                 const engine::SpritePtr& selected, const engine::SpritePtr& unselected) {
    // A missing holder counts as closed, giving the unselected sprite.
    if (tab) tab->sprite = holder && holder->activeSelf() ? selected : unselected;
  };
  show(basic.get(), basicSubcat.get(), selected1, unselected1);
  show(sminka.get(), sminkaSubcat.get(), selected2, unselected2);
  show(odeca.get(), odecaSubcat.get(), selected2, unselected2);
  show(aksesoari.get(), aksesoariSubcat.get(), selected3, unselected3);
}

// ---- HairStyleControl --------------------------------------------------------------------

void HairStyleControl::OnEnable() {
  // With ombre on, the button's click actions are run; a missing button does not fall back to the
  // classic branch.
  if (editor && editor->ombre) {
    if (ombre) ombre->onClick.Invoke();
  } else if (classic && classic->gameObject()->childCount() > 0) {
    classic->gameObject()->GetChild(0)->SetActive(true);
  }
}

}  // namespace velmora
