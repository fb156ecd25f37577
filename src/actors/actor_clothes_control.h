#pragma once
// ActorClothesControl: dresses a character either in one predefined outfit
// (`clothes`, by number) or in a custom outfit of five slots — dress,
// jacket, top, bottom, scarf — each a part number with its own tint; and
// picks earrings, necklaces and glasses by number. Item numbers arrive as
// decimal text.
//
// Bad numbers (not a number, past the end of their table) are logged and
// show nothing; slot lists always keep five entries so that painting and
// slot access stay valid.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "src/actors/piece_object_list.h"
#include "src/story/appearance.h"

namespace velmora {

class ActorClothesControl : public engine::Component {
 public:
  static constexpr int kSlotCount = 5;  // dress, jacket, top, bottom, scarf

  // ---- Dressing ----------------------------------------------------------------
  // On every screen but "RatingScene": starts the routine "ClothesSetting".
  void ClothesSettingFunc();
  // After 0.05 s: takes the worn pieces (see the .cpp) and paints them.
  engine::Routine ClothesSetting();
  void ChangeClothes(std::string_view id);
  // Shows part `id` of slot k and returns it (an empty list, logged, when
  // there is no such part). The colour is applied later by PaintClothes.
  PieceList EquipClothes(int k, int id, const engine::Color& col);
  void PaintClothes();
  void SetOutfitOption(bool i);
  void AddRemoveClothes(std::string_view id, bool add);  // does nothing

  // ---- Jewellery and glasses -------------------------------------------------------
  void ChangeEarrings(std::string_view id);
  void ChangeGlasses(std::string_view id);
  void ChangeNecklaces(std::string_view id);

  // ---- Predefined outfit state ----------------------------------------------------
  bool GetPredefinedEquipped() const { return predefinedEquipped; }
  int GetPredefinedInd() const { return predefinedInd; }
  void SetPredefinedEquipped(bool b) { predefinedEquipped = b; }
  void SetPredefinedInd(int i) { predefinedInd = i; }

  bool ReceiveMessage(std::string_view method, const engine::MessageArg& arg) override;

  // ---- Fields (editor fields first) ------------------------------------------------
  std::vector<PieceList> clothes;
  std::vector<engine::Ref<engine::GameObject>> earrings, necklaces, glasses;
  std::vector<PieceList> predefinedDresses, predefinedJackets, predefinedTops, predefinedBottoms,
      predefinedScarfs;
  std::vector<PieceList> currentOutfit;  // the five slots once dressed
  PieceList equippedDress, equippedJacket, equippedTop, equippedBottom, equippedScarf;
  std::vector<engine::Ref<engine::GameObject>> coatRemoveObjects;
  int outfitOption = 1;                      // 0 predefined, 1 custom
  std::vector<int> currentlyEquipped;        // custom part number per slot
  std::vector<engine::Color> currentColors;  // custom tint per slot
  std::vector<PieceList> previousOutfit;
  bool predefinedEquipped = false;
  int predefinedInd = 0;
  std::vector<ColorPallete> predefinedColors;
  int selectedclothes = 0;

  // The table of slot k (any other k: the dresses).
  const std::vector<PieceList>& SlotTable(int k) const;

 protected:
  void Start() override;

 private:
  void ShowOnly(std::vector<engine::Ref<engine::GameObject>>& items, std::string_view id,
                const char* what);
};

// SpecialPants: sits on a covering garment (a long coat, a gown) and hides
// the legs while the garment is shown, showing them again when it is hidden.
class SpecialPants : public engine::Component {
 public:
  engine::Ref<engine::GameObject> noge;  // the legs (editor)

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace velmora
