#pragma once
// The small components the character editor's screen is assembled from:
// category buttons and the list panels they fade in and out, the eye
// options, the category tab highlighter and the hair tab switch.

#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/media/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

namespace velmora {

class EditorChapterManager;
class EditorScrollItem;

// A list panel that fades in (and then takes touches again) or fades out
// (and stops taking touches at once) at `animationSpeed` alpha per second.
class EditorScroll : public engine::Component {
 public:
  void ToggleScroll(bool open);

  float animationSpeed = 1;
  engine::Ref<engine::CanvasGroup> myVisibility;  // this object's group, taken on creation

 protected:
  void Awake() override;

 private:
  engine::Routine Fade(bool open);
};

// A category button: its selected or unselected look, and its list panel
// faded in or out with it. Started with `invokeClick`, it clicks itself.
class EditorButton : public engine::Component {
 public:
  void ChangeMode(bool selected);

  bool selectedMode = false;
  bool invokeClick = false;
  engine::Ref<engine::Image> buttonBackground, buttonDetail;
  engine::SpritePtr unselectedBackgroundSprite, selectedBackgroundSprite;
  engine::Color unselectedDetailSprite, selectedDetailSprite;
  engine::Ref<EditorScroll> myScroll;

 protected:
  void Start() override;
};

// One eye-colour option: which eye the next eye-colour pick colours (the
// editor's eyeColorOption: 0 first eye, 1 both, 2 second eye, 4 alternate).
class EyeColorOption : public engine::Component {
 public:
  void Select();
  void Deselect();

  engine::Ref<EditorChapterManager> editor;
  engine::Ref<engine::GameObject> selected, grayscale;
  std::int32_t opt = 1;
  std::vector<engine::Ref<EyeColorOption>> otherOptions;
  bool invokeClick = false;

 protected:
  void OnEnable() override;
};

// The four category tabs: each shows its selected picture while its
// sub-category holder is shown.
class SelectedCategoryController : public engine::Component {
 public:
  void DetermineSelection();

  engine::Ref<engine::Image> basic, sminka, odeca, aksesoari;
  engine::SpritePtr unselected1, selected1, unselected2, selected2, unselected3, selected3;
  engine::Ref<engine::GameObject> basicSubcat, sminkaSubcat, odecaSubcat, aksesoariSubcat;

 protected:
  void Update() override { DetermineSelection(); }
};

// The hair panel's tabs: shown, the panel reopens on the ombre tab when the
// editor's `ombre` is on, otherwise marks the classic tab.
class HairStyleControl : public engine::Component {
 public:
  engine::Ref<EditorChapterManager> editor;
  engine::Ref<engine::Button> ombre, classic;

 protected:
  void OnEnable() override;
};

// Sits on a lock mark and names the item it belongs to; no behaviour.
class LockerDisabler : public engine::Component {
 public:
  engine::Ref<EditorScrollItem> parentScript;
};

}  // namespace velmora
