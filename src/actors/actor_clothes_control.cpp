/*
 * Keeps what a character wears in step with numbers that arrive as text. outfitOption decides what
 * ChangeClothes does: 1 fills currentOutfit from the saved part numbers, 0 hides those parts and
 * shows one entry of clothes. currentOutfit is indexed by slot, in step with currentColors, and
 * PaintClothes relies on that pairing. At start a short routine copies the worn pieces into the
 * equipped fields and then paints.
 */
#include "src/actors/actor_clothes_control.h"

#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/core/runtime.h"

namespace velmora {
namespace {

// An index out of range reads as "dress", matching the fallback in SlotTable.
const char* SlotName(int k) {
  static const char* kNames[] = {"dress", "jacket", "top", "bottom", "scarf"};
  return k >= 0 && k < ActorClothesControl::kSlotCount ? kNames[k] : "dress";
}

}  // namespace

// ---- Dressing ----------------------------------------------------------------------

void ActorClothesControl::Start() { ClothesSettingFunc(); }

void ActorClothesControl::ClothesSettingFunc() {
  if (runtime().activeScreen() == "RatingScene") return;
  StartRoutine("ClothesSetting", ClothesSetting());
}

engine::Routine ActorClothesControl::ClothesSetting() {
  co_await engine::WaitForSeconds(0.05);
  if (predefinedEquipped) {
    auto entry = [](const std::vector<PieceList>& table, size_t i) {
      return i < table.size() ? table[i] : PieceList();
    };
    // The dress comes from entry 1 while the other slots use entry 0, so a dress table with a
    // single entry leaves equippedDress empty.
    equippedDress = entry(predefinedDresses, 1);
    equippedJacket = entry(predefinedJackets, 0);
    equippedTop = entry(predefinedTops, 0);
    equippedBottom = entry(predefinedBottoms, 0);
    equippedScarf = entry(predefinedScarfs, 0);
  } else if (currentOutfit.size() >= kSlotCount) {
    equippedDress = currentOutfit[0];
    equippedJacket = currentOutfit[1];
    equippedTop = currentOutfit[2];
    equippedBottom = currentOutfit[3];
    equippedScarf = currentOutfit[4];
  }
  PaintClothes();
}

void ActorClothesControl::PaintClothes() {
  // Stops at the shorter list, so an outfit without colours, or colours without an outfit, paints
  // nothing.
  for (size_t i = 0; i < currentOutfit.size() && i < currentColors.size(); ++i)
    if (currentOutfit[i]) currentOutfit[i]->Paint(currentColors[i]);
}

void ActorClothesControl::ChangeClothes(std::string_view id) {
  if (outfitOption == 1) {
    predefinedEquipped = false;
    engine::Log("Upadam u custom");
    // selectedclothes can hold a number that has no outfit, since the predefined branch stores it
    // before checking its range.
    if (selectedclothes >= 0 && static_cast<size_t>(selectedclothes) < clothes.size() &&
        clothes[selectedclothes])
      clothes[static_cast<size_t>(selectedclothes)]->Dequip();
    // The loop below appends, so a list that is already filled must not go through it again.
    if (!currentOutfit.empty()) return;
    if (currentlyEquipped.size() < kSlotCount || currentColors.size() < kSlotCount) {
      engine::LogWarning("ActorClothesControl: the saved outfit has " +
                         std::to_string(currentlyEquipped.size()) + " parts and " +
                         std::to_string(currentColors.size()) +
                         " colours, not five; missing parts are number 0 in white");
      // Numbers already saved keep their slots: three saved parts 4, 1, 2 become 4, 1, 2, 0, 0.
      currentlyEquipped.resize(kSlotCount, 0);
      currentColors.resize(kSlotCount, engine::Color::White());
    }
    // Pushed in slot order, so that position k is slot k. With part numbers 3, 1, 2, 2, 0 the
    // dress is not 0, so top 2 and bottom 2 are shown and at once hidden again, yet keep their
    // places in the list.
    for (int k = 0; k < kSlotCount; ++k) {
      currentOutfit.push_back(EquipClothes(k, currentlyEquipped[static_cast<size_t>(k)],
                                           currentColors[static_cast<size_t>(k)]));
      // A dress replaces top and bottom.
      if ((k == 2 || k == 3) && currentlyEquipped[0] != 0) currentOutfit.back()->Dequip();
    }
  } else if (outfitOption == 0) {
    // Parsed before anything changes, so text that is no number leaves the present outfit on.
    const std::optional<int> parsed = engine::ParseInteger(id);
    if (!parsed) {
      engine::LogWarning("ActorClothesControl: outfit number \"" + std::string(id) +
                         "\" is not a number");
      return;
    }
    const int index = *parsed;
    predefinedEquipped = true;
    predefinedInd = index;
    for (const auto& part : currentOutfit)
      if (part) part->Dequip();
    engine::Log("Upadam u predefinisane");
    // Remembered so that a later switch to the custom outfit can take this one off.
    selectedclothes = index;
    if (index < 0 || static_cast<size_t>(index) >= clothes.size())
      engine::LogWarning("ActorClothesControl: there is no predefined outfit " + std::string(id) +
                         " (" + std::to_string(clothes.size()) + " outfits); none is shown");
    // A number without an outfit matches no entry: with four outfits, number 9 hides all four.
    for (size_t i = 0; i < clothes.size(); ++i) {
      if (!clothes[i]) continue;
      if (static_cast<int>(i) == index)
        clothes[i]->Equip();
      else
        clothes[i]->Dequip();
    }
    if (currentOutfit.empty())
      for (int k = 0; k < kSlotCount; ++k) currentOutfit.push_back(MakePieceList());
  }
}

const std::vector<PieceList>& ActorClothesControl::SlotTable(int k) const {
  switch (k) {
    case 1:
      return predefinedJackets;
    case 2:
      return predefinedTops;
    case 3:
      return predefinedBottoms;
    case 4:
      return predefinedScarfs;
    default:
      return predefinedDresses;
  }
}

PieceList ActorClothesControl::EquipClothes(int k, int id, const engine::Color& /*col*/) {
  const std::vector<PieceList>& table = SlotTable(k);
  if (id < 0 || static_cast<size_t>(id) >= table.size() || !table[static_cast<size_t>(id)]) {
    engine::LogWarning(std::string("ActorClothesControl: there is no ") + SlotName(k) + " number " +
                       std::to_string(id) + " (" + std::to_string(table.size()) +
                       " in the table); the slot stays empty");
    // ChangeClothes calls Dequip on the result without testing it, so a list is returned here
    // rather than a null.
    return MakePieceList();
  }
  const PieceList& part = table[static_cast<size_t>(id)];
  part->Equip();
  return part;
}

// Sets the mode only; the clothes themselves change at the next ChangeClothes.
void ActorClothesControl::SetOutfitOption(bool i) { outfitOption = i ? 1 : 0; }

void ActorClothesControl::AddRemoveClothes(std::string_view /*id*/, bool /*add*/) {}

// ---- Jewellery and glasses -------------------------------------------------------------

void ActorClothesControl::ShowOnly(std::vector<engine::Ref<engine::GameObject>>& items,
                                   std::string_view id, const char* what) {
  const std::optional<int> parsed = engine::ParseInteger(id);
  if (!parsed) {
    engine::LogWarning(std::string("ActorClothesControl: ") + what + " number \"" +
                       std::string(id) + "\" is not a number; nothing changes");
    return;
  }
  // A number that matches no index, such as 7 among three items, switches them all off.
  for (size_t i = 0; i < items.size(); ++i)
    if (items[i]) items[i]->SetActive(static_cast<int>(i) == *parsed);
}

void ActorClothesControl::ChangeEarrings(std::string_view id) {
  ShowOnly(earrings, id, "earrings");
}
void ActorClothesControl::ChangeGlasses(std::string_view id) { ShowOnly(glasses, id, "glasses"); }
void ActorClothesControl::ChangeNecklaces(std::string_view id) {
  ShowOnly(necklaces, id, "necklace");
}

// ---- Messages ---------------------------------------------------------------------------

bool ActorClothesControl::ReceiveMessage(std::string_view method, const engine::MessageArg& arg) {
  using M = engine::Method<ActorClothesControl>;
  static constexpr M kMethods[] = {
      {"ClothesSettingFunc",
       [](ActorClothesControl& c, const engine::MessageArg&) { c.ClothesSettingFunc(); }},
      {"PaintClothes", [](ActorClothesControl& c, const engine::MessageArg&) { c.PaintClothes(); }},
      {"ChangeClothes", [](ActorClothesControl& c,
                           const engine::MessageArg& x) { c.ChangeClothes(engine::ArgString(x)); }},
  };
  // The base class is asked only when the table has not handled the name.
  return engine::Dispatch(*this, kMethods, method, arg) || Component::ReceiveMessage(method, arg);
}

// The legs follow this component's enabled state in reverse, so code that shows or hides the
// garment need not touch them. With no object in noge both hooks do nothing.
void SpecialPants::OnEnable() {
  if (noge) noge->SetActive(false);
}

void SpecialPants::OnDisable() {
  if (noge) noge->SetActive(true);
}

}  // namespace velmora
