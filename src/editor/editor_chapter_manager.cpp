// The character editor's lists, picks and saved look. Custom outfits,
// categories, Revert and OK are in editor_outfit.cpp; the unlock record in
// editor_unlocks.cpp.

#include "src/editor/editor_chapter_manager.h"

#include <algorithm>
#include <map>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/ui/image.h"
#include "src/actors/actor_clothes_control.h"
#include "src/actors/actor_control.h"
#include "src/editor/editor_controls.h"
#include "src/editor/editor_scroll_item.h"
#include "src/editor/item_template.h"
#include "src/localization/text_shaper.h"
#include "src/state/global_variables.h"
#include "src/story/story_book.h"
#include "src/story/text_values.h"

namespace velmora {
namespace {

using engine::GameObject;
using Address = EditorChapterManager::UnlockAddress;

// Category, subcategory and unit that Picked copies into the current selection through SetAddress.
// Picks of hair colour, eyes, skin, outfit and clothes colour pass no address and leave the
// previous one in place.
const Address kHairAddress{"Basic", "HairType", "Hair"};
const Address kEyebrowAddress{"Makeup", "Eyebrows", "Eyebrow"};
const Address kShadeAddress{"Makeup", "Shade", "Shades"};
const Address kLipsAddress{"Makeup", "Lipstick", "Lips"};
const Address kEarringAddress{"Accessories", "Earring", "Earrings"};
const Address kGlassesAddress{"Accessories", "Glass", "Glasses"};
const Address kNecklaceAddress{"Accessories", "Necklace", "Necklaces"};

// Templates sit in the same holder as their clones and are told apart by name alone. Clones are
// named with plain numbers, so "HairItem" is a template and "12" is not; a real item must not have
// "Item" in its name.
bool IsTemplateName(const std::string& name) { return name.find("Item") != std::string::npos; }

StoryBook* Book() { return GlobalVariables::storyBook.get(); }

// The ids of a catalog table in list order: "0", "1", ... up to the
// largest id. An id missing in between (an entry the catalog reader
// refused) is skipped with one log line, so every later entry keeps its
// own swatch; ids that are not numbers are left out, logged.
std::vector<std::string> CatalogIds(const std::map<std::string, MyColor>& table, const char* what) {
  // Starting at -1 makes the second loop run zero times when the table has no usable id.
  int largest = -1;
  for (const auto& [id, color] : table) {
    const auto n = ParseInteger(id);
    // Converting the number back to text rejects spellings such as "07": even if it were read as
    // 7, the later lookup would ask for "7" and miss it.
    if (!n || *n < 0 || std::to_string(*n) != id) {
      engine::LogWarning(std::string("EditorChapterManager: the ") + what + " catalog id \"" + id +
                         "\" is no list position; the entry is not offered");
      continue;
    }
    largest = std::max(largest, *n);
  }
  std::vector<std::string> ids;
  // Counting up is needed because the map sorts its keys as text, with "10" before "2". Ids "0",
  // "2" and "10" come out in that numeric order, and 1 and 3 to 9 are logged as missing.
  for (int i = 0; i <= largest; ++i) {
    std::string id = std::to_string(i);
    if (table.count(id) == 0) {
      engine::LogWarning(std::string("EditorChapterManager: the ") + what + " catalog has no id " +
                         id + "; it is skipped");
      continue;
    }
    ids.push_back(std::move(id));
  }
  return ids;
}

// Returns null after logging when the holder or the template is missing, so a caller may also use
// it purely as a check that reports.
GameObject* TemplateIn(GameObject* holder, std::string_view templateName) {
  GameObject* t = holder ? holder->Find(templateName, true) : nullptr;
  if (!t)
    engine::LogError("EditorChapterManager: no template " + std::string(templateName) + " under " +
                     (holder ? holder->Path() : std::string("(no list)")));
  return t;
}

engine::Image* ImageOfChild(GameObject* item, int child) {
  // An item with too few children gives null, as does a child without an Image. Callers pass fixed
  // child positions from 0 to 2.
  if (!item || child >= item->childCount()) return nullptr;
  return item->GetChild(child)->GetComponent<engine::Image>();
}

}  // namespace

// ---- Helpers -------------------------------------------------------------------------------

EditorScrollItem* EditorChapterManager::ItemOn(GameObject* object) {
  return object ? object->GetComponent<EditorScrollItem>() : nullptr;
}

// Returns the items in child order, without templates and without children that carry no
// EditorScrollItem. A null holder gives an empty list, so the walks below can pass an unset list
// directly.
std::vector<EditorScrollItem*> EditorChapterManager::RealItems(const GameObject* holder) {
  std::vector<EditorScrollItem*> items;
  if (!holder) return items;
  for (int i = 0; i < holder->childCount(); ++i) {
    GameObject* child = holder->GetChild(i);
    if (IsTemplateName(child->name())) continue;
    if (EditorScrollItem* item = ItemOn(child)) items.push_back(item);
  }
  return items;
}

// Null without an actor or when the actor has no clothes control; callers test the result.
ActorClothesControl* EditorChapterManager::clothes() const {
  return actorMe ? actorMe->actorClothesControl.get() : nullptr;
}

// Moves the "current item" of one list and unmarks the previous one. It does not mark the new
// item; that is left to the tap or to the caller. When the same item is passed again it is
// unmarked here as well.
void EditorChapterManager::Replace(engine::Ref<EditorScrollItem>& current, EditorScrollItem* item) {
  if (current) current->Deselect();
  current = item;
}

void EditorChapterManager::SetAddress(const UnlockAddress& address) {
  selectedCat = address.category;
  selectedSubCat = address.subCategory;
  unitName = address.unit;
}

// The common end of a pick, called after the actor has been changed: it moves the list's current
// item, records the item's name as the choice, sets the unlock address if there is one, and offers
// Revert.
void EditorChapterManager::Picked(engine::Ref<EditorScrollItem>& current, EditorScrollItem* item,
                                  std::string& chosen, const UnlockAddress* address) {
  Replace(current, item);
  chosen = item->name();
  if (address) SetAddress(*address);
  AfterPlayerPick();
}

void EditorChapterManager::AfterPlayerPick() {
  // Revert is offered once the player has changed something.
  if (opened_ && btnReset) btnReset->gameObject()->SetActive(true);
}

// ---- Creation ------------------------------------------------------------------------------

void EditorChapterManager::Awake() {
  // A missing actor is logged but does not stop the lists from being built; the pick methods test
  // actorMe themselves and still record the choice. The lists have to exist before Start, which
  // walks them to mark the saved picks.
  if (!actorMe) engine::LogError("EditorChapterManager: no actor to dress (actorMe)");
  BuildHairStyles();
  BuildColorLists();
  LoadCustomClothes();
}

void EditorChapterManager::BuildHairStyles() {
  GameObject* templ = TemplateIn(hairTypeContent.get(), "HairItem");
  if (!templ) return;
  const std::string saved = GlobalVariables::GetAvatartHairTypeKey();
  for (std::size_t i = 0; i < hairTypes.size(); ++i) {
    GameObject* clone = ItemTemplate::Clone(templ);
    if (!clone) break;
    // The name is the style's position in hairTypes and doubles as its id: it is compared with the
    // saved key below, and SetHairType uses it for the book lookup. It must be set before the item
    // is selected.
    clone->SetName(std::to_string(i));
    if (engine::Image* picture = ImageOfChild(clone, 0)) picture->sprite = hairTypes[i];
    if (clone->name() == saved)
      if (EditorScrollItem* item = ItemOn(clone)) item->SelectItem();
    clone->SetActive(true);
  }
  // Hidden after the loop, once all the clones have been made from it.
  templ->SetActive(false);
}

void EditorChapterManager::BuildColorLists() {
  StoryBook* book = Book();
  if (!book) {
    engine::LogError("EditorChapterManager: no story book; the colour lists stay empty");
    return;
  }
  // One list: a clone of the template per catalog id, its swatch (child
  // `swatch` of the clone) tinted with the entry's colour.
  struct Built {
    GameObject* clone;
    EditorScrollItem* item;
  };
  auto build = [&](GameObject* holder, std::string_view templateName, const std::string& id,
                   const MyColor& entry, int swatch) -> Built {
    // Looked up quietly: TemplateIn here would log a missing template once for every catalog id.
    GameObject* templ = holder ? holder->Find(templateName, true) : nullptr;
    GameObject* clone = templ ? ItemTemplate::Clone(templ) : nullptr;
    // Both pointers are null when nothing could be cloned, so callers can test the one they use.
    if (!clone) return {nullptr, nullptr};
    clone->SetName(id);
    if (engine::Image* image = ImageOfChild(clone, swatch)) {
      image->color = entry.col;
      image->gameObject()->SetName(id);
    }
    clone->SetActive(true);
    return {clone, ItemOn(clone)};
  };
  auto hideTemplate = [](GameObject* holder, std::string_view templateName) {
    if (GameObject* t = TemplateIn(holder, templateName)) t->SetActive(false);
  };
  // Hair swatches take their own copy of the vivid or hard material.
  auto hairMaterial = [&](GameObject* clone, const MyColor& entry) {
    engine::Image* image = ImageOfChild(clone, 0);
    // An entry without a shader becomes "null", which matches neither name below, so its swatch
    // keeps the material it came with.
    const std::string shader = entry.shader.value_or("null");
    // The conditional produces a temporary pointer, and binding it to a const reference keeps it
    // alive until the lambda ends.
    const engine::MaterialPtr& source =
        shader == "vivid" ? hairVivid : (shader == "hard" ? hairHard : engine::MaterialPtr());
    if (!image || !source) return;
    // The copy is needed because the next line colours the material itself; tinting the shared one
    // would recolour the other swatches that use it.
    image->material = source->Instantiate();
    image->material->color = entry.col;
  };

  // Hair colours, both lists in one loop over the main hair-colour table.
  const std::string savedHair = GlobalVariables::GetAvatartHairColorKey();
  const std::string savedHair2 = GlobalVariables::GetAvatartHairColorKey2();
  // These two calls are made for their log line: a missing template is reported before the loop,
  // while build stays silent about it.
  TemplateIn(hairColorContent.get(), "ColorItem");
  TemplateIn(hairColorContent2.get(), "ColorItem2");
  // The ids of the first table drive both lists, so a second colour whose id is missing from
  // dicColorHair gets no swatch.
  for (const std::string& id : CatalogIds(book->dicColorHair, "hair colour")) {
    if (const MyColor* entry = book->GetHairColor(id)) {
      Built b = build(hairColorContent.get(), "ColorItem", id, *entry, 0);
      if (b.clone) hairMaterial(b.clone, *entry);
      if (b.item && id == savedHair) b.item->SelectItem();
    }
    if (const MyColor* entry = book->GetHairColor2(id)) {
      Built b = build(hairColorContent2.get(), "ColorItem2", id, *entry, 0);
      if (b.clone) hairMaterial(b.clone, *entry);
      if (b.item && id == savedHair2) {
        b.item->SelectItem();
        oldHairColorItem2 = b.item;
      }
    }
  }
  hideTemplate(hairColorContent.get(), "ColorItem");
  hideTemplate(hairColorContent2.get(), "ColorItem2");

  // Eye colours: the saved first and second eye are marked, not picked (a
  // pick would go through the alternating eye option and could colour the
  // other eye).
  const std::string savedEye = GlobalVariables::GetAvatartEyeColorKey();
  const std::string savedEye2 = GlobalVariables::GetAvatarEyeColorKey2();
  for (const std::string& id : CatalogIds(book->dicColorEye, "eye colour")) {
    // The lookup result is dereferenced without a test, which relies on GetEyeColor finding every
    // id that dicColorEye holds.
    const Built b = build(eyesContent.get(), "EyeItem", id, *book->GetEyeColor(id), 0);
    if (!b.item) continue;
    // Both references may end up on the same item when the two eyes share a colour. ColorPickerEye
    // and ColorPickerEye2 compare them to decide whether an old mark has to stay.
    if (id == savedEye) oldEyeColorItem = b.item;
    if (id == savedEye2) oldEyeColorItem2 = b.item;
    if (id == savedEye || id == savedEye2) b.item->SelectWithoutInvoking();
  }
  hideTemplate(eyesContent.get(), "EyeItem");

  // The simple colour lists: the matching clone is tapped.
  auto simpleList = [&](GameObject* holder, std::string_view templateName,
                        const std::map<std::string, MyColor>& table, const char* what,
                        MyColor* (StoryBook::*lookup)(const std::string&), int swatch,
                        const std::string& saved) {
    for (const std::string& id : CatalogIds(table, what)) {
      // Table and lookup must be passed as a matching pair: the ids come from the table and the
      // lookup's result is dereferenced untested. Eyebrows pair the hair table with
      // GetEyebrowColor, and eye shadow pairs the lip table with GetShadeColor.
      const Built b = build(holder, templateName, id, *(book->*lookup)(id), swatch);
      if (b.item && id == saved) b.item->SelectItem();
    }
    hideTemplate(holder, templateName);
  };
  simpleList(eyebrowColorContent.get(), "EyebrowItem", book->dicColorHair, "eyebrow colour",
             &StoryBook::GetEyebrowColor, 2, GlobalVariables::GetAvatarEyebrowColorKey());
  simpleList(shadeColorContent.get(), "ShadesItem", book->dicColorLips, "eye shadow",
             &StoryBook::GetShadeColor, 1, GlobalVariables::GetAvatarShadeColorKey());
  MarkReadyMadeOutfit();
  simpleList(skinContent.get(), "SkinItem", book->dicColorSkin, "skin", &StoryBook::GetSkinColor, 0,
             GlobalVariables::GetAvatartSkinColorKey());
  simpleList(lipsContent.get(), "LipsItem", book->dicColorLips, "lipstick",
             &StoryBook::GetLipsColor, 1, GlobalVariables::GetAvatartLipsColorKey());

  // Clothes colours: the matching clone is only remembered.
  const std::string savedClothesColor = chooseClothesColor;
  // A saved colour that matches no id leaves oldClothesColor as it was.
  for (const std::string& id : CatalogIds(book->dicColorClothes, "clothes colour")) {
    const Built b =
        build(clothesColorContent.get(), "ColorClothes", id, *book->GetClothesColor(id), 0);
    if (b.item && id == savedClothesColor) oldClothesColor = b.item;
  }
  hideTemplate(clothesColorContent.get(), "ColorClothes");
}

void EditorChapterManager::MarkReadyMadeOutfit() {
  ActorClothesControl* cc = clothes();
  // Option 0 is the value SetClothesType sets for a ready-made outfit. With another option nothing
  // is tapped, because a tap that reached SetClothesType would set the option back to 0 and
  // replace the worn outfit.
  if (!cc || cc->outfitOption != 0 || !clothesContent) return;
  const std::string saved = GlobalVariables::GetAvatartClothesTypeKey();
  if (GameObject* child = clothesContent->Find(saved, true))
    if (EditorScrollItem* item = ItemOn(child)) item->SelectItem();
}

// ---- The first frame ---------------------------------------------------------------------------

void EditorChapterManager::Start() {
  SetBtnMyAvatarName();
  // Option 4 lets the next picks alternate between the eyes; DetermineEye shows how it ends.
  eyeColorOption = 4;
  SetStartParameter(false);
  if (actorMe) actorMe->ChangeEmotion("Neutral");
  if (btnReset) btnReset->gameObject()->SetActive(false);
  UnlockItems();
  if (unlockPanel) unlockPanel->SetActive(false);
  RememberUnlockedPicks();
  // Set last, because AfterPlayerPick shows the Revert button once this is true, and the
  // selections made while the lists were built and marked are not changes by the player.
  opened_ = true;
}

// ---- The saved look ----------------------------------------------------------------------------

void EditorChapterManager::SetStartParameter(bool forRevert) {
  // Runs in three steps: the saved keys go into the choose fields, the actor is dressed from the
  // saved values, and the lists are marked to match. With forRevert the outfit is not put on here
  // and the starting snapshot is kept.
  chooseHairType = GlobalVariables::GetAvatartHairTypeKey();
  chooseHairColor = GlobalVariables::GetAvatartHairColorKey();
  chooseHairColor2 = GlobalVariables::GetAvatartHairColorKey2();
  chooseEyeColor = GlobalVariables::GetAvatartEyeColorKey();
  chooseEyebrowColor = GlobalVariables::GetAvatarEyebrowColorKey();
  chooseEyeColor2 = GlobalVariables::GetAvatarEyeColorKey2();
  chooseShadeColor = GlobalVariables::GetAvatarShadeColorKey();
  chooseSkinColor = GlobalVariables::GetAvatartSkinColorKey();
  chooseLipsColor = GlobalVariables::GetAvatartLipsColorKey();
  chooseClothesType = GlobalVariables::GetAvatartClothesTypeKey();
  chooseEarringType = GlobalVariables::GetAvatarEarringTypeKey();
  chooseGlassesType = GlobalVariables::GetAvatarGlassesTypeKey();
  chooseNecklaceType = GlobalVariables::GetAvatarNecklaceTypeKey();
  // This only switches ombre on. With two equal colours it keeps whatever value it had, and
  // MarkSavedPicks below depends on it.
  if (chooseHairColor != chooseHairColor2) ombre = true;

  if (ActorControl* actor = actorMe.get()) {
    actor->SetHair(GlobalVariables::GetAvatartHairType());
    actor->SetHairColor(GlobalVariables::GetAvatartHairColor());
    actor->SetHairColor2(GlobalVariables::GetAvatartHairColor2());
    actor->SetEyeColor(GlobalVariables::GetAvatartEyeColor());
    actor->SetEyeColor2(GlobalVariables::GetAvatarEyeColor2());
    actor->SetEyebrowColor(GlobalVariables::GetAvatarEyebrowColor());
    actor->SetShadeColor(GlobalVariables::GetAvatarShadeColor());
    actor->SetSkinColor(GlobalVariables::GetAvatartSkinColor());
    actor->SetLipsColor(GlobalVariables::GetAvatartLipsColor());
    if (!forRevert) {
      // The actor wears the catalog's idClothes, which need not equal the saved key. The key
      // itself serves as the id when the catalog has no entry. Earrings below follow the same
      // pattern, while glasses and necklaces use the key directly.
      const ClothesType* outfit = GlobalVariables::GetAvatartClothesType();
      actor->SetClothes(outfit ? outfit->idClothes : chooseClothesType);
    }
    const EarringType* earring = GlobalVariables::GetAvatarEarringType();
    actor->SetEarrings(earring ? earring->idEarring : chooseEarringType);
    actor->SetGlasses(chooseGlassesType);
    actor->SetNecklace(chooseNecklaceType);
  }
  if (!forRevert) {
    // Taken after SetClothes so that it records the outfit now worn, and reset first so that
    // nothing from an earlier snapshot remains.
    startClothesData = ClothesData();
    startClothesData.Copy(StoreClothesData());
  }
  MarkSavedPicks();
}

// The saved picks are marked list by list: a matching item is tapped (so
// the actor and the list's current item follow), the others are unmarked.
// Items match by name, which is the catalog id (for lists built from the
// catalog) or the position (for the lists set up in the screen).
void EditorChapterManager::MarkSavedPicks() {
  auto tapWalk = [](GameObject* holder, const std::string& saved) -> EditorScrollItem* {
    EditorScrollItem* matched = nullptr;
    for (EditorScrollItem* item : RealItems(holder)) {
      if (item->name() == saved) {
        // `saved` often refers to the very choose field that a tap rewrites. The comparison stays
        // correct for the remaining items because the new value is this item's name, which has
        // just been found equal.
        item->SelectItem();
        matched = item;
      } else {
        // The walk goes on past a match so that items after it lose their marks too. If no item
        // matches, the whole list ends unmarked and the result is null.
        item->Deselect();
      }
    }
    return matched;
  };
  // A top or bottom under a dress is unmarked but stays the list's current
  // item, so that a top or bottom tapped later can mark its partner again.
  auto markWalk = [](GameObject* holder, int index, bool hidden,
                     engine::Ref<EditorScrollItem>& current) {
    for (EditorScrollItem* item : RealItems(holder)) {
      item->Deselect();
      if (item->name() != std::to_string(index)) continue;
      // Stored before the test of `hidden`, which affects the mark and not the list's current
      // item.
      current = item;
      if (!hidden) item->SelectWithoutInvoking();
    }
  };

  tapWalk(hairTypeContent.get(), chooseHairType);
  tapWalk(hairColorContent.get(), chooseHairColor);
  // Without ombre this walk is not needed: PickHairColor sends a colour from the first list to the
  // second as well.
  if (ombre) tapWalk(hairColorContent2.get(), chooseHairColor2);
  tapWalk(eyebrowColorContent.get(), chooseEyebrowColor);
  tapWalk(shadeColorContent.get(), chooseShadeColor);
  ActorClothesControl* cc = clothes();
  if (cc && cc->outfitOption == 0) tapWalk(clothesContent.get(), chooseClothesType);
  if (cc && !cc->predefinedEquipped) {
    std::vector<int> pieces = cc->currentlyEquipped;
    // Works on a copy, so the actor's own list is untouched. Padding with 0 makes a short list
    // long enough for the positions read below, 0 to 4: dress, jacket, top, bottom, scarf.
    pieces.resize(ActorClothesControl::kSlotCount, 0);
    // Piece 0 in the first slot means no dress. For pieces 3, 0, 2, 5, 0, dress "3" is marked,
    // while top "2" and bottom "5" become current without a mark.
    const bool dressWorn = pieces[0] != 0;
    markWalk(dressesContent.get(), pieces[0], false, oldDressItem);
    markWalk(jacketsContent.get(), pieces[1], false, oldJacketItem);
    markWalk(topsContent.get(), pieces[2], dressWorn, oldTopItem);
    markWalk(bottomsContent.get(), pieces[3], dressWorn, oldBottomItem);
    markWalk(scarfContent.get(), pieces[4], false, oldScarfItem);
  }
  tapWalk(necklaceContent.get(), chooseNecklaceType);
  tapWalk(earringContent.get(), chooseEarringType);
  tapWalk(glassesContent.get(), chooseGlassesType);
  tapWalk(lipsContent.get(), chooseLipsColor);
  // The eyes were given their saved colours above; their items are only marked.
  for (EditorScrollItem* item : RealItems(eyesContent.get())) {
    // One item can be both first and second, in which case both references point to it and it is
    // marked once.
    const bool first = item->name() == chooseEyeColor;
    const bool second = item->name() == chooseEyeColor2;
    if (first) oldEyeColorItem = item;
    if (second) oldEyeColorItem2 = item;
    if (first || second)
      item->SelectWithoutInvoking();
    else
      item->Deselect();
  }
  // If no skin item has the saved name, lastSelected and lastUnlockedSelected keep their earlier
  // values.
  if (EditorScrollItem* skin = tapWalk(skinContent.get(), chooseSkinColor)) {
    lastSelected = skin;
    lastUnlockedSelected = skin;
  }
}

// ---- Picks
// -----------------------------------------------------------------------------------------

void EditorChapterManager::SetHairType(EditorScrollItem* item) {
  // The item's name is the catalog id. Without an actor or a book the look does not change, but
  // the choice is still recorded by Picked.
  if (actorMe && Book()) actorMe->SetHair(Book()->GetHairType(item->name()));
  Picked(oldhairType, item, chooseHairType, &kHairAddress);
}

void EditorChapterManager::PickHairColor(EditorScrollItem* item) {
  // Without ombre one tap sets both hair colours to the same id; with ombre this method changes
  // the first colour alone.
  if (!ombre) ColorPickerHair2(item);
  ColorPickerHair(item);
}

void EditorChapterManager::ColorPickerHair(EditorScrollItem* item) {
  PickColor(oldHairColorItem, item, &ActorControl::SetHairColor, &StoryBook::GetHairColor,
            chooseHairColor, nullptr);
}

void EditorChapterManager::ColorPickerHair2(EditorScrollItem* item) {
  // A plain colour picked in the first list also marks the same colour in
  // the second list, so that the first list keeps its own mark.
  EditorScrollItem* second = item;
  // The twin is searched for just when the tapped item lies in the first list. If the second list
  // has no item of that name, the tapped item itself is remembered as the second colour's current
  // item.
  if (item->gameObject()->parent() == hairColorContent.get() && hairColorContent2)
    if (EditorScrollItem* twin = ItemOn(hairColorContent2->Find(item->name(), true))) second = twin;
  Replace(oldHairColorItem2, second);
  // The twin was not tapped, so it has to be marked here, without running its handler, which would
  // count as another pick.
  if (second != item) second->SelectWithoutInvoking();
  if (actorMe && Book()) actorMe->SetHairColor2(Book()->GetHairColor2(item->name()));
  // Finished by hand instead of through Picked, which would make the tapped item current in place
  // of the twin.
  chooseHairColor2 = item->name();
  AfterPlayerPick();
}

void EditorChapterManager::DetermineEye(EditorScrollItem* item) {
  // Option 0 colours the first eye, 1 both and 2 the second. Option 4 alternates once: with `left`
  // true, a tap on "3" colours the first eye and a tap on "5" the second, after which the option
  // is 0 and further taps change the first eye. A value without a case ignores the tap.
  switch (eyeColorOption) {
    case 0:
      ColorPickerEye(item);
      break;
    case 1:
      // Both calls are needed to clear an old shared mark. If both eyes wear "2" and "6" is
      // tapped, the first call leaves "2" marked because the second eye still has it; the second
      // call finds the references different and unmarks "2".
      ColorPickerEye(item);
      ColorPickerEye2(item);
      break;
    case 2:
      ColorPickerEye2(item);
      break;
    case 4:
      if (left) {
        ColorPickerEye(item);
        left = false;
      } else {
        ColorPickerEye2(item);
        eyeColorOption = 0;
      }
      break;
    default:
      break;
  }
}

// An eye's old colour keeps its mark while the other eye still wears it.
void EditorChapterManager::ColorPickerEye(EditorScrollItem* item) {
  // The comparison must come before the reference changes. If both eyes wear "3" and the first
  // gets "5", "3" stays marked for the second eye; if they wear "3" and "4", "3" is unmarked.
  if (oldEyeColorItem == oldEyeColorItem2.get())
    oldEyeColorItem = item;
  else
    Replace(oldEyeColorItem, item);
  if (actorMe && Book()) actorMe->SetEyeColor(Book()->GetEyeColor(item->name()));
  chooseEyeColor = item->name();
  AfterPlayerPick();
}

void EditorChapterManager::ColorPickerEye2(EditorScrollItem* item) {
  // Mirrors ColorPickerEye with the roles swapped, so a change to one method has to be made in the
  // other too.
  if (oldEyeColorItem2 == oldEyeColorItem.get())
    oldEyeColorItem2 = item;
  else
    Replace(oldEyeColorItem2, item);
  if (actorMe && Book()) actorMe->SetEyeColor2(Book()->GetEyeColor2(item->name()));
  chooseEyeColor2 = item->name();
  AfterPlayerPick();
}

// Shared by the colour lists that differ just in their setter, lookup and fields. `wear` and
// `lookup` must belong to the same feature, since the item's name is used as an id in that lookup.
void EditorChapterManager::PickColor(engine::Ref<EditorScrollItem>& current, EditorScrollItem* item,
                                     void (ActorControl::*wear)(const MyColor*),
                                     MyColor* (StoryBook::*lookup)(const std::string&),
                                     std::string& chosen, const UnlockAddress* address) {
  if (actorMe && Book()) (actorMe.get()->*wear)((Book()->*lookup)(item->name()));
  Picked(current, item, chosen, address);
}

void EditorChapterManager::ColorPickerEyebrow(EditorScrollItem* item) {
  PickColor(oldEyebrowColor, item, &ActorControl::SetEyebrowColor, &StoryBook::GetEyebrowColor,
            chooseEyebrowColor, &kEyebrowAddress);
}

void EditorChapterManager::ColorPickerShade(EditorScrollItem* item) {
  PickColor(oldShadeColor, item, &ActorControl::SetShadeColor, &StoryBook::GetShadeColor,
            chooseShadeColor, &kShadeAddress);
}

void EditorChapterManager::ColorPickerSkin(EditorScrollItem* item) {
  PickColor(oldSkinColorItem, item, &ActorControl::SetSkinColor, &StoryBook::GetSkinColor,
            chooseSkinColor, nullptr);
}

void EditorChapterManager::ColorPickerLips(EditorScrollItem* item) {
  PickColor(oldLipsColorItem, item, &ActorControl::SetLipsColor, &StoryBook::GetLipsColor,
            chooseLipsColor, &kLipsAddress);
}

void EditorChapterManager::ColorPickerClothes(EditorScrollItem* item) {
  const MyColor* color = Book() ? Book()->GetClothesColor(item->name()) : nullptr;
  // clothesColoringOption counts from 1 and the actor's colour slots from 0, so option 2 colours
  // slot 1. The colour is passed by its value, which is why a null entry has to be ruled out
  // first, unlike in PickColor.
  if (actorMe && color) actorMe->SetClothesColor(clothesColoringOption - 1, color->col);
  Picked(oldClothesColor, item, chooseClothesColor, nullptr);
}

void EditorChapterManager::SetClothesType(EditorScrollItem* item) {
  // Choosing a ready-made outfit leaves the custom mode; StoreClothesData later reads this option
  // from the same control.
  if (ActorClothesControl* cc = clothes()) cc->outfitOption = 0;
  const ClothesType* outfit = Book() ? Book()->GetClothesType(item->name()) : nullptr;
  // An outfit the catalog lacks is logged and the actor keeps its clothes, yet the item still
  // becomes the current pick.
  if (!outfit)
    engine::LogWarning("EditorChapterManager: the catalog has no outfit " + item->name());
  else if (actorMe)
    actorMe->SetClothes(outfit->idClothes);
  Picked(oldClothesType, item, chooseClothesType, nullptr);
}

void EditorChapterManager::SetEarringType(EditorScrollItem* item) {
  // The catalog entry is needed because the actor takes idEarring, not the item's name. Without an
  // entry the actor is left alone and the pick is still recorded.
  const EarringType* earring = Book() ? Book()->GetAvatarEarringType(item->name()) : nullptr;
  if (!earring)
    engine::LogWarning("EditorChapterManager: the catalog has no earrings " + item->name());
  else if (actorMe)
    actorMe->SetEarrings(earring->idEarring);
  Picked(oldEarrings, item, chooseEarringType, &kEarringAddress);
}

void EditorChapterManager::SetGlassesType(EditorScrollItem* item) {
  // The item's name goes to the actor as it is, with no catalog lookup, so it must already be the
  // id the actor knows. Necklaces work the same way.
  if (actorMe) actorMe->SetGlasses(item->name());
  Picked(oldGlasses, item, chooseGlassesType, &kGlassesAddress);
}

void EditorChapterManager::SetNecklaceType(EditorScrollItem* item) {
  if (actorMe) actorMe->SetNecklace(item->name());
  Picked(oldNecklace, item, chooseNecklaceType, &kNecklaceAddress);
}

// ---- Accessories on demand
// -------------------------------------------------------------------------

namespace {
// Taps the first match and stops. Other items are not touched here, unlike in MarkSavedPicks; a
// missing name or an unset list does nothing.
void TapFirstNamed(GameObject* holder, const std::string& name) {
  for (EditorScrollItem* item : EditorChapterManager::RealItems(holder))
    if (item->name() == name) {
      item->SelectItem();
      return;
    }
}
}  // namespace

void EditorChapterManager::LoadEarringType() {
  // Earrings are taken from the saved key, glasses and necklaces below from the editor's current
  // choice, which can differ from the saved one after a pick.
  TapFirstNamed(earringContent.get(), GlobalVariables::GetAvatarEarringTypeKey());
}
void EditorChapterManager::LoadGlassesType() {
  TapFirstNamed(glassesContent.get(), chooseGlassesType);
}
void EditorChapterManager::LoadNecklaceType() {
  TapFirstNamed(necklaceContent.get(), chooseNecklaceType);
}

// ---- The outfit as stored
// -----------------------------------------------------------------------------

ClothesData EditorChapterManager::StoreClothesData() const {
  // Without a clothes control the default ClothesData is returned, so callers get a usable value
  // in either case.
  ClothesData cd;
  if (const ActorClothesControl* cc = clothes()) {
    cd.outfitOption = cc->outfitOption;
    cd.indexes = cc->currentlyEquipped;
    cd.colors = cc->currentColors;
  }
  return cd;
}

int EditorChapterManager::GetClothesType() const {
  // Text that is not a number gives 0, which a caller cannot tell apart from outfit "0".
  return ParseInteger(chooseClothesType).value_or(0);
}

// ---- Name
// ---------------------------------------------------------------------------------------------

void EditorChapterManager::SetMyAvatarName(const std::string& name) {
  // The global name is set first because the label and the input field are both refilled from
  // GlobalVariables.
  GlobalVariables::SetMyName(name);
  SetBtnMyAvatarName();
}

void EditorChapterManager::SetBtnMyAvatarName() {
  // Shown as every interface text: a name in a right-to-left script joined
  // and in reading order (the field shapes what it shows itself).
  if (textMyAvatarName)
    textMyAvatarName->text = TextShaper::Fix(GlobalVariables::strMyName, false, false);
  // The field gets the unshaped name, since it shapes its own display. It is filled without
  // notifying, so that this refresh does not count as typing and lead back into SetMyAvatarName.
  if (textMyAvatarNameInput)
    textMyAvatarNameInput->SetTextWithoutNotify(GlobalVariables::strMyName);
}

// ---- Messages (the screen's buttons, by method name)
// -----------------------------------------------

bool EditorChapterManager::ReceiveMessage(std::string_view method, const engine::MessageArg& arg) {
  using M = engine::Method<EditorChapterManager>;
  using A = engine::MessageArg;
  // The strings are the names the screen's buttons send, so renaming a method must leave its
  // string unchanged. The lambdas capture nothing, which lets the table be a compile-time
  // constant; the entries convert the argument to the type their method takes.
  static constexpr M kMethods[] = {
      {"OkButton", [](EditorChapterManager& e, const A&) { e.OkButton(); }},
      {"Revert", [](EditorChapterManager& e, const A&) { e.Revert(); }},
      {"UnlockPanelCoins", [](EditorChapterManager& e, const A&) { e.UnlockPanelCoins(); }},
      {"UnlockPanelAd", [](EditorChapterManager& e, const A&) { e.UnlockPanelAd(); }},
      {"LoadCustomClothes", [](EditorChapterManager& e, const A&) { e.LoadCustomClothes(); }},
      {"LoadEarringType", [](EditorChapterManager& e, const A&) { e.LoadEarringType(); }},
      {"LoadGlassesType", [](EditorChapterManager& e, const A&) { e.LoadGlassesType(); }},
      {"LoadNecklaceType", [](EditorChapterManager& e, const A&) { e.LoadNecklaceType(); }},
      {"ChangeOmbreStatus",
       [](EditorChapterManager& e, const A& a) { e.ChangeOmbreStatus(engine::ArgInt(a) != 0); }},
      {"ChangeClothesColoringOption",
       [](EditorChapterManager& e, const A& a) {
         e.ChangeClothesColoringOption(engine::ArgInt(a));
       }},
      {"SelectSelectedColor",
       [](EditorChapterManager& e, const A& a) { e.SelectSelectedColor(engine::ArgInt(a)); }},
      {"SelectedCategory",
       [](EditorChapterManager& e, const A& a) { e.SelectedCategory(engine::ArgObject(a)); }},
      {"OpenSubCategoryMenu",
       [](EditorChapterManager& e, const A& a) { e.OpenSubCategoryMenu(engine::ArgObject(a)); }},
      {"OpenClothesSubMenu",
       [](EditorChapterManager& e, const A& a) { e.OpenClothesSubMenu(engine::ArgObject(a)); }},
      {"CloseClothesSubMenu",
       [](EditorChapterManager& e, const A& a) { e.CloseClothesSubMenu(engine::ArgObject(a)); }},
      {"PredefinedClothes",
       [](EditorChapterManager& e, const A& a) { e.PredefinedClothes(engine::ArgObject(a)); }},
      {"SetMyAvatarName",
       [](EditorChapterManager& e, const A& a) { e.SetMyAvatarName(engine::ArgString(a)); }},
  };
  // A name that the table does not handle is passed on to the base class.
  return engine::Dispatch(*this, kMethods, method, arg) || Component::ReceiveMessage(method, arg);
}

}  // namespace velmora
