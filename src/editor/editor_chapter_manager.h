#pragma once
// EditorChapterManager: the character editor. It owns the item lists
// (list holders whose children are EditorScrollItems named by id, each
// list with at most one hidden template whose name contains "Item"),
// remembers the current pick of every list and dresses the heroine shown
// on the screen (`actorMe`) with every pick. Nothing is stored until OK:
// then the picks go to the profile's avatar keys and the outfit to
// "Clothes.xml".
//
// Lifecycle:
//   creation (Awake)  builds the lists and taps the saved picks, then the
//                     five clothing-piece lists (the unlock record counts them);
//   first frame       name, eye option 4, the saved look (SetStartParameter),
//                     emotion "Neutral", Revert hidden, the unlock record
//                     (UnlockItems), unlock panel hidden.
//
// The unlock record "Unlocks.xml" (editor_unlocks.cpp) keeps, for thirteen
// lists, which items are unlocked; the ready-made outfits use the
// preference keys "Clothes_" + position. Applying it clears every lock mark.
//
// Operations are grouped by file: editor_chapter_manager.cpp (lists,
// picks, the saved look), editor_outfit.cpp (custom outfit, categories,
// Revert, OK), editor_unlocks.cpp (the unlock record, the unlock panel).

#include <cstdint>
#include <map>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/media/material.h"
#include "engine/media/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "src/story/appearance.h"

namespace velmora {

class ActorClothesControl;
class ActorControl;
class EditorButton;
class EditorScrollItem;
class StoryBook;
struct MyColor;

class EditorChapterManager : public engine::Component {
 public:
  // The unlock-record address of a list: category, sub-category and item
  // element ("Basic" / "HairType" / "Hair").
  struct UnlockAddress {
    std::string category;
    std::string subCategory;
    std::string unit;
    bool empty() const { return category.empty(); }
  };
  // One list of the unlock record: its address, how many of its first ids
  // a new record unlocks, and its holder.
  struct UnlockList {
    const char* category;
    const char* subCategory;
    const char* unit;
    int starterCap;
    engine::GameObject* holder;
  };

  // ---- Picks (a tapped list item calls these with itself) ---------------------------------
  void SetHairType(EditorScrollItem* item);
  // A tap in the first hair-colour list: both colours while `ombre` is off.
  void PickHairColor(EditorScrollItem* item);
  void ColorPickerHair(EditorScrollItem* item);
  void ColorPickerHair2(EditorScrollItem* item);
  // By eyeColorOption: 0 first eye, 1 both, 2 second eye, 3 nothing,
  // 4 first eye then (left off) the second eye once.
  void DetermineEye(EditorScrollItem* item);
  void ColorPickerEye(EditorScrollItem* item);
  void ColorPickerEye2(EditorScrollItem* item);
  void ColorPickerEyebrow(EditorScrollItem* item);
  void ColorPickerShade(EditorScrollItem* item);
  void ColorPickerSkin(EditorScrollItem* item);
  void ColorPickerLips(EditorScrollItem* item);
  void ColorPickerClothes(EditorScrollItem* item);
  void SetClothesType(EditorScrollItem* item);
  void EquipClothes(EditorScrollItem* item);
  void SetEarringType(EditorScrollItem* item);
  void SetGlassesType(EditorScrollItem* item);
  void SetNecklaceType(EditorScrollItem* item);

  // ---- The saved look and the name ----------------------------------------------------------
  // Shows the saved look on the actor and marks the saved picks; the first
  // opening also keeps the outfit as the Revert snapshot.
  void SetStartParameter(bool forRevert);
  // Stores `name` as the heroine's name (an empty one is refused) and shows it.
  void SetMyAvatarName(const std::string& name);
  void SetBtnMyAvatarName();

  // ---- Lists ----------------------------------------------------------------------------------
  void LoadCustomClothes();
  void LoadCustomDresses();
  void LoadCustomJackets();
  void LoadCustomTops();
  void LoadCustomBottoms();
  void LoadCustomScarfs();
  void LoadEarringType();
  void LoadGlassesType();
  void LoadNecklaceType();
  // Marks the clothes colour of piece slot index `i` (0 dress .. 4 scarf).
  void SelectSelectedColor(int i);
  // The actor's outfit as the saved outfit file holds it.
  ClothesData StoreClothesData() const;
  const std::string& GetSelectedCat() const { return selectedCat; }
  const std::string& GetSelectedSubCat() const { return selectedSubCat; }
  int GetClothesType() const;
  void ChangeOmbreStatus(bool status) { ombre = status; }
  void ChangeClothesColoringOption(int slot) { clothesColoringOption = slot; }

  // ---- Categories -------------------------------------------------------------------------------
  void SelectedCategory(engine::GameObject* button);
  void OpenSubCategoryMenu(engine::GameObject* menu);
  void OpenClothesSubMenu(engine::GameObject* menu);
  void CloseClothesSubMenu(engine::GameObject* menu);
  void PredefinedClothes(engine::GameObject* button);

  // ---- Revert and OK
  // ------------------------------------------------------------------------------
  void Revert();
  void RevertClothes();
  // Puts back an unlocked pick for a locked one on trial, stores the look,
  // counts an outfit quest step and leaves. Acts once per opening.
  void OkButton();
  void SetAllParamOK();
  // After a confirmed look (by OK or the pay dialog): counts an outfit quest
  // step, then goes home when the menu opened the editor, else runs pseudoOk.
  void LeaveWithTheLook();
  // Whether the look was confirmed (by OK or the pay dialog) in this opening.
  bool confirmed() const { return confirmed_; }
  void MarkConfirmed() { confirmed_ = true; }
  // Runs pseudoOk's click action (its bound action leaves the editor).
  void ClickPseudoOk();

  // ---- Unlocking --------------------------------------------------------------------------------
  void UnlockPanelCoins();
  void UnlockPanelAd();
  void UnlockItems();
  void GenerateUnlocksState();
  void UpdateUnlocksIfNeeded();
  void ReadUnlockState();
  static std::vector<int> ReadType(const pugi::xml_node& xe, std::string_view s);
  void UnlockClothes();
  // Records `esi` as unlocked at its own list's address.
  void UpdateUnlocks(EditorScrollItem* esi);
  // Where a list's items are recorded (empty for the lists without a record).
  UnlockAddress AddressOf(const EditorScrollItem* item) const;
  // An item was unlocked (by coins or a video): it is its list's last unlocked pick.
  void ItemUnlocked(EditorScrollItem* item);
  // The coin burst at `at`'s position, on the screen's root object.
  void CoinBurstAt(engine::GameObject* at);

  bool ReceiveMessage(std::string_view method, const engine::MessageArg& arg) override;

  // ---- Editor fields: list holders ------------------------------------------------------------
  engine::Ref<engine::GameObject> hairTypeContent, hairColorContent, hairColorContent2, eyesContent,
      eyebrowColorContent, shadeColorContent, skinContent, lipsContent, clothesContent,
      clothesColorContent, dressesContent, jacketsContent, topsContent, bottomsContent,
      scarfContent, earringContent, glassesContent, necklaceContent;

  // ---- Editor fields: pictures, the actor, the screen's objects ------------------------------
  std::vector<engine::SpritePtr> hairTypes;  // one per hair style, in id order
  engine::MaterialPtr hairVivid, hairHard;   // hair swatch materials
  engine::Ref<ActorControl> actorMe;
  engine::Ref<engine::GameObject> unlockPanel;
  std::string coinParticle;  // prefab name of the coin burst
  engine::Ref<engine::Button> okButton, pseudoOk, btnReset;
  engine::Ref<engine::GameObject> HolderZaBojeOdece;  // the clothes-colour holder
  engine::Ref<engine::GameObject> desniHolder;        // the right-hand category holder
  engine::Ref<engine::Text> textMyAvatarName;
  engine::Ref<engine::InputField> textMyAvatarNameInput;

  // ---- Editing state --------------------------------------------------------------------------
  std::string chooseHairType = "0", chooseHairColor = "0", chooseHairColor2 = "0",
              chooseEyeColor = "0", chooseEyeColor2 = "0", chooseEyebrowColor = "0",
              chooseShadeColor = "0", chooseSkinColor = "0", chooseLipsColor = "0",
              chooseClothesType = "0", chooseClothesColor = "0", chooseEarringType = "0",
              chooseGlassesType = "0", chooseNecklaceType = "0";
  bool ombre = false;
  std::int32_t eyeColorOption = 4;
  bool left = true;
  std::int32_t clothesColoringOption = 1;  // 1 dress, 2 jacket, 3 top, 4 bottom, 5 scarf
  ClothesData startClothesData;
  std::string selectedCat, selectedSubCat, unitName;
  engine::Ref<EditorScrollItem> lastSelected, lastUnlockedSelected;
  bool lastSelectedIsUnlocked = true;
  engine::Ref<EditorScrollItem> oldhairType, oldHairColorItem, oldHairColorItem2, oldEyeColorItem,
      oldEyeColorItem2, oldEyebrowColor, oldShadeColor, oldSkinColorItem, oldLipsColorItem,
      oldClothesType, oldClothesColor, oldDressItem, oldJacketItem, oldTopItem, oldBottomItem,
      oldScarfItem, oldEarrings, oldGlasses, oldNecklace;
  engine::Ref<EditorButton> oldCategory;
  engine::Ref<engine::GameObject> openSubCategoryMenu;

  // ---- Helpers for the other editor components ---------------------------------------------
  // The list item on `object` (null when it carries none).
  static EditorScrollItem* ItemOn(engine::GameObject* object);
  // A list's real items (children whose name does not contain "Item"), in order.
  static std::vector<EditorScrollItem*> RealItems(const engine::GameObject* holder);
  ActorClothesControl* clothes() const;

 protected:
  void Awake() override;
  void Start() override;

 private:
  // ---- editor_chapter_manager.cpp
  void BuildHairStyles();
  void BuildColorLists();
  void MarkReadyMadeOutfit();
  // Unmarks `current`, then makes `item` the list's current item.
  static void Replace(engine::Ref<EditorScrollItem>& current, EditorScrollItem* item);
  void SetAddress(const UnlockAddress& address);
  // What every pick does after dressing the actor: `item` replaces the
  // list's current item, its id is the list's chosen id, the list's
  // address (if any) becomes the unlock-record address.
  void Picked(engine::Ref<EditorScrollItem>& current, EditorScrollItem* item, std::string& chosen,
              const UnlockAddress* address);
  // A colour pick: the list's current item, the actor wears the catalog
  // colour of the item's id, the chosen id, the list's address (if any).
  void PickColor(engine::Ref<EditorScrollItem>& current, EditorScrollItem* item,
                 void (ActorControl::*wear)(const MyColor*),
                 MyColor* (StoryBook::*lookup)(const std::string&), std::string& chosen,
                 const UnlockAddress* address);
  void MarkSavedPicks();
  void AfterPlayerPick();

  // ---- editor_outfit.cpp
  void BuildPieceList(engine::GameObject* holder, int slotIndex, int first);
  // Every worn piece is the matching entry of currentOutfit and currentlyEquipped.
  void SyncWornPieces();
  // A locked item is on trial: an unlocked pick goes back on (see the .cpp).
  void PutBackUnlockedPick();
  void TapInSlot(EditorScrollItem* item, int slot);

  // ---- editor_unlocks.cpp
  std::vector<UnlockList> UnlockLists() const;
  // The record on disk, created or (damaged) set aside and created anew.
  void LoadRecord(pugi::xml_document& doc);
  void RememberUnlockedPicks();

  // The last unlocked pick of each list (by list holder), so that leaving a
  // locked item on trial puts back what the player had in that very list.
  std::map<const engine::GameObject*, engine::Ref<EditorScrollItem>> lastUnlockedByList_;
  bool opened_ = false;     // the first frame's steps have run
  bool confirmed_ = false;  // OK or the pay dialog stored the look
};

}  // namespace velmora
