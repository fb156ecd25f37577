// The character editor's custom outfit, category navigation, Revert and OK.

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/ui/image.h"
#include "src/actors/actor_clothes_control.h"
#include "src/actors/actor_control.h"
#include "src/editor/editor_chapter_manager.h"
#include "src/editor/editor_controls.h"
#include "src/editor/editor_scroll_item.h"
#include "src/editor/item_template.h"
#include "src/playback/scena_controler.h"
#include "src/state/global_variables.h"
#include "src/state/story_files.h"
#include "src/story/parser.h"
#include "src/story/text_values.h"

namespace velmora {
namespace {

using engine::GameObject;
// The slot index used throughout is 0 dress, 1 jacket, 2 top, 3 bottom, 4 scarf.
// clothesColoringOption counts the same slots from 1, so slot 3 there is index 2 here.
constexpr int kSlots = ActorClothesControl::kSlotCount;

// Rows follow the slot index, not the order of the unlock record, because EquipClothes picks a row
// by that index: index 3 gives Clothes, Bottom, Bottoms.
const EditorChapterManager::UnlockAddress kPieceAddresses[kSlots] = {
    {"Clothes", "Dress", "Dresses"},  {"Clothes", "Jacket", "Jackets"}, {"Clothes", "Top", "Tops"},
    {"Clothes", "Bottom", "Bottoms"}, {"Clothes", "Scarf", "Scarfs"},
};

// Returns a reference, so that callers can both read the worn piece and put another in its place.
// An index outside 1 to 4 means the dress.
PieceList& Worn(ActorClothesControl& cc, int slotIndex) {
  switch (slotIndex) {
    case 1:
      return cc.equippedJacket;
    case 2:
      return cc.equippedTop;
    case 3:
      return cc.equippedBottom;
    case 4:
      return cc.equippedScarf;
    default:
      return cc.equippedDress;
  }
}

// An index below 0 or past the end gives an empty PieceList instead of reading outside the table,
// so callers must test the result before using it.
PieceList Entry(const std::vector<PieceList>& table, int i) {
  return i >= 0 && i < static_cast<int>(table.size()) ? table[static_cast<std::size_t>(i)]
                                                      : PieceList();
}

// Takes the piece off the figure but leaves the caller's handle set, which is what lets a hidden
// top or bottom be shown again later.
void Hide(const PieceList& piece) {
  if (piece) piece->Dequip();
}

void Show(const PieceList& piece) {
  if (piece) piece->Equip();
}

void Unmark(const engine::Ref<EditorScrollItem>& item) {
  if (item) item->Deselect();
}

// Shows the mark without running the pick; a real tap here would enter EquipClothes again from
// inside itself.
void Mark(const engine::Ref<EditorScrollItem>& item) {
  if (item) item->SelectWithoutInvoking();
}

}  // namespace

// ---- The piece lists ---------------------------------------------------------------------------

void EditorChapterManager::BuildPieceList(GameObject* holder, int slotIndex, int first) {
  // Indexed by slot, in the same order as kPieceAddresses.
  static constexpr const char* kTemplates[kSlots] = {"HaljinaItem", "JaknaItem", "TopItem",
                                                     "BottomItem", "SalItem"};
  GameObject* templ = holder ? holder->Find(kTemplates[slotIndex], true) : nullptr;
  ActorClothesControl* cc = clothes();
  if (!templ || !cc) {
    engine::LogError(std::string("EditorChapterManager: no ") + kTemplates[slotIndex] +
                     " template or no clothes to list");
    return;
  }
  // One clone per table entry from `first` on: a dress table of 6 entries with first 1 gives items
  // "1" to "5".
  const int count = static_cast<int>(cc->SlotTable(slotIndex).size());
  for (int i = first; i < count; ++i) {
    GameObject* clone = ItemTemplate::Clone(templ);
    if (!clone) break;
    // The name is the piece's position in the slot table; EquipClothes parses it back to find the
    // piece, so it must stay a plain number.
    clone->SetName(std::to_string(i));
    clone->SetActive(true);
  }
  // The template is hidden but not removed, so code that walks the list's children has to skip it.
  templ->SetActive(false);
}

void EditorChapterManager::LoadCustomClothes() {
  LoadCustomDresses();
  LoadCustomJackets();
  LoadCustomTops();
  LoadCustomBottoms();
  LoadCustomScarfs();
}

// Dress entry 0 stands for no dress and is not offered.
void EditorChapterManager::LoadCustomDresses() { BuildPieceList(dressesContent.get(), 0, 1); }
// In these four lists entry 0 is a real choice. For tops and bottoms it is also the piece
// EquipClothes falls back on when a dress is replaced and the other half is missing.
void EditorChapterManager::LoadCustomJackets() { BuildPieceList(jacketsContent.get(), 1, 0); }
void EditorChapterManager::LoadCustomTops() { BuildPieceList(topsContent.get(), 2, 0); }
void EditorChapterManager::LoadCustomBottoms() { BuildPieceList(bottomsContent.get(), 3, 0); }
void EditorChapterManager::LoadCustomScarfs() { BuildPieceList(scarfContent.get(), 4, 0); }

// ---- Wearing a piece ---------------------------------------------------------------------------

void EditorChapterManager::EquipClothes(EditorScrollItem* item) {
  ActorClothesControl* cc = clothes();
  if (!cc) return;
  // A ready-made outfit and single pieces are not worn together: the first piece tapped takes the
  // outfit off, and clearing the flag spares later taps from doing it again.
  if (cc->predefinedEquipped) {
    Hide(Entry(cc->clothes, cc->predefinedInd));
    cc->predefinedEquipped = false;
  }
  cc->outfitOption = 1;
  // The slot comes from the category being coloured, not from the item, so whoever taps an item by
  // code must set clothesColoringOption first, as TapInSlot does.
  const int slot = clothesColoringOption;
  if (slot < 1 || slot > kSlots) return;
  const auto index = ParseInteger(item->name());
  if (!index) {
    engine::LogWarning("EditorChapterManager: piece \"" + item->name() + "\" is no number");
    return;
  }
  const int si = slot - 1;
  // The three lists are brought to one entry per slot before anything below indexes them. Missing
  // pieces become blank lists, missing numbers 0 and missing colours white; existing entries are
  // kept.
  cc->currentOutfit.resize(kSlots);
  for (auto& piece : cc->currentOutfit)
    if (!piece) piece = MakePieceList();
  cc->currentlyEquipped.resize(kSlots, 0);
  cc->currentColors.resize(kSlots, engine::Color::White());

  // Dress entry 0 stands for no dress, so it doesn't count as worn. dressWorn is fixed here,
  // before the switch changes equippedDress, and both helpers below rely on that earlier state.
  const PieceList noDress = Entry(cc->predefinedDresses, 0);
  const bool dressWorn = cc->equippedDress && cc->equippedDress != noDress;
  // The base layer under a jacket or a scarf: the dress, or top and bottom.
  auto showBaseLayer = [&] {
    // With dress entry 0 or no dress at all, the top and bottom are what lies under the jacket or
    // scarf.
    if (!dressWorn) {
      Show(cc->equippedTop);
      Show(cc->equippedBottom);
    } else {
      Show(cc->equippedDress);
    }
  };
  // A top or a bottom takes the place of a worn dress; the other half of
  // the pair comes back (entry 0 when there was none, in this slot's colour).
  auto replaceDress = [&](PieceList& other, const std::vector<PieceList>& otherTable,
                          engine::Ref<EditorScrollItem>& otherItem, int otherIndex) {
    // Traced for a top tapped over dress 4: the dress is hidden, equippedDress becomes entry 0,
    // its saved number becomes 0, and the last bottom's item is marked again.
    if (dressWorn) {
      Hide(cc->equippedDress);
      cc->equippedDress = noDress;
      cc->currentOutfit[0] = noDress ? noDress : MakePieceList();
      cc->currentlyEquipped[0] = 0;
      Mark(otherItem);
    }
    Unmark(oldDressItem);
    // `other` refers to the worn field itself, so the fallback is really put on. A top picked with
    // no bottom ever worn gets bottom entry 0, painted with currentColors[2], and that colour is
    // copied to currentColors[3].
    if (!other) {
      other = Entry(otherTable, 0);
      if (other) other->Paint(cc->currentColors[static_cast<std::size_t>(si)]);
      cc->currentColors[static_cast<std::size_t>(otherIndex)] =
          cc->currentColors[static_cast<std::size_t>(si)];
    }
    // Runs whether or not a dress was worn, because an earlier dress pick may have left the other
    // half hidden.
    Show(other);
  };

  // The cases only clear the way; the new piece goes on after the switch. The slot's old piece
  // must be hidden here, since its handle is overwritten below and could then no longer be used to
  // take it off.
  switch (slot) {
    case 1:
      // Top and bottom are hidden but stay in equippedTop and equippedBottom, so a later top pick
      // can bring back the same bottom.
      Hide(cc->equippedTop);
      Unmark(oldTopItem);
      Hide(cc->equippedBottom);
      Unmark(oldBottomItem);
      Hide(cc->equippedDress);
      break;
    case 2:
      showBaseLayer();
      Hide(cc->equippedJacket);
      break;
    case 3:
      replaceDress(cc->equippedBottom, cc->predefinedBottoms, oldBottomItem, 3);
      Hide(cc->equippedTop);
      break;
    case 4:
      replaceDress(cc->equippedTop, cc->predefinedTops, oldTopItem, 2);
      Hide(cc->equippedBottom);
      break;
    case 5:
      showBaseLayer();
      Hide(cc->equippedScarf);
      break;
  }

  PieceList piece = Entry(cc->SlotTable(si), *index);
  if (!piece) {
    engine::LogWarning("EditorChapterManager: there is no piece " + item->name() + " in slot " +
                       std::to_string(slot));
    // A blank list takes the place of the missing piece, so that Equip and Paint below have an
    // object to work on.
    piece = MakePieceList();
  }
  Worn(*cc, si) = piece;
  cc->currentOutfit[static_cast<std::size_t>(si)] = piece;
  piece->Equip();
  // The colour belongs to the slot, not to the piece: a new top appears in the colour last used
  // for tops, and the swatch marked next is the one for that colour.
  piece->Paint(cc->currentColors[static_cast<std::size_t>(si)]);
  SelectSelectedColor(si);
  cc->currentlyEquipped[static_cast<std::size_t>(si)] = *index;
  SyncWornPieces();

  // Pointers to the manager's own fields, in slot order, so that Replace updates the remembered
  // item of this slot and leaves the other four alone.
  engine::Ref<EditorScrollItem>* current[kSlots] = {&oldDressItem, &oldJacketItem, &oldTopItem,
                                                    &oldBottomItem, &oldScarfItem};
  Replace(*current[si], item);
  SetAddress(kPieceAddresses[si]);
  AfterPlayerPick();
}

// What is saved is what is worn: every worn piece is its slot's entry of
// currentOutfit and its number in currentlyEquipped (a piece put on as the
// other half of a top or a bottom, or taken over from a ready-made outfit,
// would otherwise be shown but not saved).
void EditorChapterManager::SyncWornPieces() {
  ActorClothesControl* cc = clothes();
  if (!cc) return;
  for (int si = 0; si < kSlots; ++si) {
    const PieceList& worn = Worn(*cc, si);
    // An empty slot is skipped, so its saved piece and number stay as they were. The writes below
    // need currentOutfit and currentlyEquipped to hold kSlots entries already; EquipClothes sizes
    // them before calling.
    if (!worn) continue;
    cc->currentOutfit[static_cast<std::size_t>(si)] = worn;
    const auto& table = cc->SlotTable(si);
    // The number is recovered by finding the worn piece in its table: a top found at position 3
    // sets currentlyEquipped[2] to 3. A piece that isn't in the table, such as a blank one, leaves
    // the number unchanged.
    const auto at = std::find(table.begin(), table.end(), worn);
    if (at != table.end())
      cc->currentlyEquipped[static_cast<std::size_t>(si)] = static_cast<int>(at - table.begin());
  }
}

void EditorChapterManager::SelectSelectedColor(int i) {
  ActorClothesControl* cc = clothes();
  if (!cc || !clothesColorContent || i < 0 || i >= static_cast<int>(cc->currentColors.size()))
    return;
  const engine::Color& wanted = cc->currentColors[static_cast<std::size_t>(i)];
  // The old mark goes even when no swatch has the piece's colour.
  if (oldClothesColor) oldClothesColor->Deselect();
  // The scan doesn't stop at a match, so if two swatches share the colour, the later one is the
  // last handed to Replace.
  for (int c = 0; c < clothesColorContent->childCount(); ++c) {
    GameObject* child = clothesColorContent->GetChild(c);
    EditorScrollItem* item = ItemOn(child);
    // Skips the hidden template and children without an item or a picture of their own; the
    // childCount test has to come before GetChild(0) below.
    if (!item || child->GetComponent<ItemTemplate>() || child->childCount() == 0) continue;
    auto* swatch = child->GetChild(0)->GetComponent<engine::Image>();
    // The comparison is exact, so a colour that differs slightly from every swatch leaves none
    // marked.
    if (!swatch || !(swatch->color == wanted)) continue;
    Replace(oldClothesColor, item);
    // Marks the swatch without picking it, since the piece has already been painted.
    item->SelectWithoutInvoking();
  }
}

// ---- Categories
// ----------------------------------------------------------------------------------

void EditorChapterManager::SelectedCategory(GameObject* button) {
  // The old category is closed completely before the new one opens. Tapping the current category
  // again therefore closes and reopens it.
  if (EditorButton* old = oldCategory.get()) {
    if (old->gameObject()->name() == "ButtonFrizura") {
      if (GameObject* hairStyle = runtime().Find("HairStyle", true)) hairStyle->SetActive(false);
      if (GameObject* holder = runtime().Find("DonjiHolder", true))
        if (auto* animator = holder->GetComponent<engine::Animator>())
          animator->SetTrigger("close2");
    }
    // Leaving a category ends any trial of a locked item, so this runs on each change of category,
    // including those made by the menu methods below.
    PutBackUnlockedPick();
    old->ChangeMode(false);
  }
  EditorButton* next = button ? button->GetComponent<EditorButton>() : nullptr;
  if (!next) {
    engine::LogWarning(
        "EditorChapterManager: " + (button ? button->Path() : std::string("(none)")) +
        " is no category button");
    // The old category is already closed, so it is forgotten; otherwise the next call would close
    // it a second time.
    oldCategory = nullptr;
    return;
  }
  oldCategory = next;
  next->ChangeMode(true);
  // The hair category opens the hair panel (its tabs and colours).
  if (button->name() == "ButtonFrizura") {
    if (GameObject* hairStyle = runtime().Find("HairStyle", true)) hairStyle->SetActive(true);
    if (GameObject* holder = runtime().Find("DonjiHolder", true))
      if (auto* animator = holder->GetComponent<engine::Animator>()) animator->SetTrigger("open2");
  }
}

void EditorChapterManager::OpenSubCategoryMenu(GameObject* menu) {
  if (!menu) return;
  // Hiding comes before showing, so that reopening the menu that is already open leaves it
  // visible.
  if (openSubCategoryMenu) openSubCategoryMenu->SetActive(false);
  menu->SetActive(true);
  openSubCategoryMenu = menu;
  // The menu's first child must be a category button; SelectedCategory logs a warning and leaves
  // no category selected if it isn't.
  if (menu->childCount() > 0) SelectedCategory(menu->GetChild(0));
}

void EditorChapterManager::OpenClothesSubMenu(GameObject* menu) {
  if (!menu) return;
  if (openSubCategoryMenu) openSubCategoryMenu->SetActive(false);
  menu->SetActive(true);
  openSubCategoryMenu = menu;
  ActorClothesControl* cc = clothes();
  // While a ready-made outfit is chosen, or when there are no clothes, the menu opens on its first
  // category.
  if (!cc || cc->outfitOption == 0) {
    if (menu->childCount() > 0) SelectedCategory(menu->GetChild(0));
  } else {
    // With a custom outfit it opens on the second child, and slot 1 makes the next piece tapped
    // count as a dress.
    if (menu->childCount() > 1) SelectedCategory(menu->GetChild(1));
    clothesColoringOption = 1;
    if (HolderZaBojeOdece) HolderZaBojeOdece->SetActive(true);
  }
}

void EditorChapterManager::CloseClothesSubMenu(GameObject* menu) {
  if (openSubCategoryMenu) openSubCategoryMenu->SetActive(false);
  if (menu) menu->SetActive(false);
  if (!desniHolder) return;
  // The holder is shown first, then its first button is clicked by code, so that its click
  // handlers open the category as a tap would.
  desniHolder->SetActive(true);
  if (desniHolder->childCount() > 0)
    if (auto* button = desniHolder->GetChild(0)->GetComponent<engine::Button>())
      button->onClick.Invoke();
}

void EditorChapterManager::PredefinedClothes(GameObject* button) {
  if (openSubCategoryMenu) openSubCategoryMenu->SetActive(false);
  SelectedCategory(button);
}

// ---- Putting an unlocked pick back --------------------------------------------------------------

void EditorChapterManager::TapInSlot(EditorScrollItem* item, int slot) {
  if (!item) return;
  // Slot 0 marks a list that isn't one of the five piece lists; its items don't depend on
  // clothesColoringOption.
  if (slot <= 0) {
    item->SelectItem();
    return;
  }
  // SelectItem leads to EquipClothes, which reads the slot from clothesColoringOption. The slot is
  // set just for this tap and then restored, so the player's current category is undisturbed.
  const int previous = clothesColoringOption;
  clothesColoringOption = slot;
  item->SelectItem();
  clothesColoringOption = previous;
}

// A locked item on trial is taken off when the player leaves its category
// or confirms: the last unlocked pick of the same list goes back on. A
// dress tried on over no dress gives way to the last top (which brings the
// bottom back). Without any unlocked pick in that list, its first item is
// worn (for the clothing pieces: the first dress).
void EditorChapterManager::PutBackUnlockedPick() {
  EditorScrollItem* trial = lastSelected.get();
  // Nothing to undo if nothing was picked, or if the item was unlocked during its trial; it then
  // simply stays on.
  if (!trial || !trial->IsLocked()) return;
  GameObject* list = trial->gameObject()->parent();
  const GameObject* pieceLists[kSlots] = {dressesContent.get(), jacketsContent.get(),
                                          topsContent.get(), bottomsContent.get(),
                                          scarfContent.get()};
  const auto slotAt = std::find(std::begin(pieceLists), std::end(pieceLists), list);
  // The position plus one is the slot: the tops list is at position 2 and gives slot 3. A list not
  // among the five gives 0.
  const int slot = slotAt == std::end(pieceLists) ? 0 : static_cast<int>(slotAt - pieceLists) + 1;
  // Uses find, so that looking up a list adds no entry to the map, and ignores a remembered item
  // that has gone or shows its lock.
  auto remembered = [&](const GameObject* holder) -> EditorScrollItem* {
    const auto it = lastUnlockedByList_.find(holder);
    EditorScrollItem* item = it == lastUnlockedByList_.end() ? nullptr : it->second.get();
    return item && !item->IsLocked() ? item : nullptr;
  };
  if (EditorScrollItem* back = remembered(list)) {
    TapInSlot(back, slot);
    return;
  }
  if (slot == 1)
    if (EditorScrollItem* top = remembered(topsContent.get())) {
      TapInSlot(top, 3);
      return;
    }
  // No unlocked pick is known from here on. A list two levels below "ScrollClothes" falls back on
  // the first dress, whichever piece was on trial.
  GameObject* scroll = list ? list->parent() : nullptr;
  if (scroll && scroll->parent() && scroll->parent()->name() == "ScrollClothes") {
    engine::Log("Treba da promenim predef");
    const auto dresses = RealItems(dressesContent.get());
    if (!dresses.empty()) TapInSlot(dresses.front(), 1);
    return;
  }
  const auto items = RealItems(list);
  if (!items.empty()) items.front()->SelectItem();
}

// ---- Revert
// ----------------------------------------------------------------------------------------

void EditorChapterManager::Revert() {
  RevertClothes();
  SetStartParameter(true);
}

void EditorChapterManager::RevertClothes() {
  ActorClothesControl* cc = clothes();
  if (!cc) return;
  if (startClothesData.outfitOption == 1) {
    cc->outfitOption = 1;
    // Every piece is taken off before the list is cleared, because clearing drops the handles
    // needed to do it.
    for (const auto& piece : cc->currentOutfit) Hide(piece);
    cc->currentOutfit.clear();
  } else {
    cc->outfitOption = 0;
  }
  // Copies: the snapshot stays as it was for the next Revert.
  cc->currentlyEquipped = startClothesData.indexes;
  cc->currentColors = startClothesData.colors;
  cc->StartRoutine("ClothesSetting", cc->ClothesSetting());
  cc->PaintClothes();
  // Without a stored outfit, the editor's current choice is used.
  const ClothesType* outfit = GlobalVariables::GetAvatartClothesType();
  if (actorMe) actorMe->SetClothes(outfit ? outfit->idClothes : chooseClothesType);
  // The pieces are worn at once (the clothes setting repeats it shortly),
  // so that a piece tapped right after Revert starts from the opening look.
  if (!cc->predefinedEquipped && cc->currentOutfit.size() >= static_cast<std::size_t>(kSlots))
    for (int si = 0; si < kSlots; ++si)
      Worn(*cc, si) = cc->currentOutfit[static_cast<std::size_t>(si)];
}

// ---- OK
// --------------------------------------------------------------------------------------------

void EditorChapterManager::OkButton() {
  if (confirmed_) return;  // a second tap before the screen has gone
  confirmed_ = true;
  // Must come before SetAllParamOK: otherwise a locked item still on trial would be stored as part
  // of the look.
  PutBackUnlockedPick();
  SetAllParamOK();
  LeaveWithTheLook();
}

void EditorChapterManager::LeaveWithTheLook() {
  if (GlobalVariables::currentQuest &&
      GlobalVariables::currentQuest->type == QuestType::OutfitChange)
    GlobalVariables::AddQuestScore();
  // The flag serves one exit only. Once it is cleared, the next exit goes through pseudoOk unless
  // the flag is set again.
  if (GlobalVariables::shouldGoBackToHome) {
    GlobalVariables::shouldGoBackToHome = false;
    ScenaControler* navigation = ScenaControler::Find();
    if (navigation)
      navigation->GoToHome();
    else
      engine::LogError("EditorChapterManager: no navigation on \"Canvas\"; the editor stays");
    return;
  }
  ClickPseudoOk();
}

void EditorChapterManager::SetAllParamOK() {
  GlobalVariables::SetAvatartHairType(chooseHairType);
  GlobalVariables::SetAvatartHairColor(chooseHairColor);
  GlobalVariables::SetAvatartHairColor2(chooseHairColor2);
  GlobalVariables::SetAvatartEyeColor(chooseEyeColor);
  GlobalVariables::SetAvatarEyeColor2(chooseEyeColor2);
  GlobalVariables::SetAvatarEyebrowColor(chooseEyebrowColor);
  GlobalVariables::SetAvatarShadeColor(chooseShadeColor);
  GlobalVariables::SetAvatartClothesType(chooseClothesType);
  GlobalVariables::SetAvatartSkinColor(chooseSkinColor);
  GlobalVariables::SetAvatartLipsColor(chooseLipsColor);
  GlobalVariables::SetAvatarEarringType(chooseEarringType);
  GlobalVariables::SetAvatarGlassesType(chooseGlassesType);
  GlobalVariables::SetAvatarNecklaceType(chooseNecklaceType);
  // The custom pieces are saved to a file, separately from the choices stored above.
  StoryFiles::SaveOutfit(StoreClothesData());
  if (actorMe) actorMe->ChangeEmotion("Joy");
}

void EditorChapterManager::ClickPseudoOk() {
  // The click handlers of this button do the actual leaving.
  if (pseudoOk)
    pseudoOk->onClick.Invoke();
  else
    engine::LogError("EditorChapterManager: no pseudoOk button; the editor stays");
}

}  // namespace velmora
