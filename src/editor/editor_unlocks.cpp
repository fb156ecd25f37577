// The character editor's unlock record, data folder + "/Unlocks.xml":
//
//   <?xml version="1.0" encoding="utf-8"?>
//   <Root>
//   	<Basic>
//   		<Skin><SkinType id="0">1</SkinType> ...</Skin>
//   		<HairType><Hair id="0">1</Hair> ...</HairType>
//   	</Basic>
//   	<Makeup> Lipstick/Lips, Eyebrows/Eyebrow, Shade/Shades </Makeup>
//   	<Clothes> Dress/Dresses, Top/Tops, Bottom/Bottoms, Jacket/Jackets, Scarf/Scarfs </Clothes>
//   	<Accessories> Earring/Earrings, Glass/Glasses, Necklace/Necklaces </Accessories>
//   </Root>
//
// One element per item of a list, "id" the item's name, text "1" unlocked
// and "0" locked; indented with one tab per level. The ready-made outfits
// are kept apart, as the preference keys "Clothes_" + position.
//
// Counting quirks kept as the record has always had them: a list's starter
// count and the clothing extension count the list's hidden template among
// its children, so the first extension after creation appends one element
// per clothing list (for dresses, whose ids start at 1, a second element
// with the last dress's id).
//
// A damaged record (not XML, a missing part of the tree, or a value or id
// that is no number) is set aside as "Unlocks.xml.damaged" (an earlier
// damaged copy is kept) with a log line, and the starter record takes its
// place, so the editor's first frame always runs to its end. The record is
// written through the data folder's one atomic write path.

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <system_error>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/preferences.h"
#include "src/editor/editor_chapter_manager.h"
#include "src/editor/editor_scroll_item.h"
#include "src/playback/scene_container.h"
#include "src/state/general_global_variables.h"
#include "src/story/text_values.h"

namespace velmora {
namespace {

constexpr const char* kFileName = "Unlocks.xml";
constexpr const char* kCategories[] = {"Basic", "Makeup", "Clothes", "Accessories"};

std::filesystem::path RecordPath() { return GeneralGlobalVariables::GetDataPath() / kFileName; }

bool Save(const pugi::xml_document& doc) {
  const std::filesystem::path path = RecordPath();
  if (!engine::EnsureFolder(path.parent_path())) return false;
  std::ostringstream out;
  doc.save(out, "\t", pugi::format_indent, pugi::encoding_utf8);
  return engine::WriteFileAtomically(path, out.str());
}

}  // namespace

std::vector<EditorChapterManager::UnlockList> EditorChapterManager::UnlockLists() const {
  // clang-format off
  return {
      {"Basic",       "Skin",     "SkinType",  999, skinContent.get()},
      {"Basic",       "HairType", "Hair",      10,  hairTypeContent.get()},
      {"Makeup",      "Lipstick", "Lips",      999, lipsContent.get()},
      {"Makeup",      "Eyebrows", "Eyebrow",   999, eyebrowColorContent.get()},
      {"Makeup",      "Shade",    "Shades",    999, shadeColorContent.get()},
      {"Clothes",     "Dress",    "Dresses",   2,   dressesContent.get()},
      {"Clothes",     "Top",      "Tops",      2,   topsContent.get()},
      {"Clothes",     "Bottom",   "Bottoms",   2,   bottomsContent.get()},
      {"Clothes",     "Jacket",   "Jackets",   1,   jacketsContent.get()},
      {"Clothes",     "Scarf",    "Scarfs",    1,   scarfContent.get()},
      {"Accessories", "Earring",  "Earrings",  2,   earringContent.get()},
      {"Accessories", "Glass",    "Glasses",   2,   glassesContent.get()},
      {"Accessories", "Necklace", "Necklaces", 2,   necklaceContent.get()},
  };
  // clang-format on
}

EditorChapterManager::UnlockAddress EditorChapterManager::AddressOf(
    const EditorScrollItem* item) const {
  const engine::GameObject* holder = item ? item->gameObject()->parent() : nullptr;
  for (const UnlockList& list : UnlockLists())
    if (holder && list.holder == holder) return {list.category, list.subCategory, list.unit};
  return {};
}

// ---- The first frame ---------------------------------------------------------------------------

void EditorChapterManager::UnlockItems() {
  std::error_code ec;
  if (!std::filesystem::exists(RecordPath(), ec)) GenerateUnlocksState();
  UpdateUnlocksIfNeeded();
  ReadUnlockState();
  UnlockClothes();
}

namespace {

// The fixed tree with empty sub-categories.
pugi::xml_node EmptyTree(pugi::xml_document& doc,
                         const std::vector<EditorChapterManager::UnlockList>& lists) {
  doc.reset();
  pugi::xml_node declaration = doc.append_child(pugi::node_declaration);
  declaration.append_attribute("version") = "1.0";
  declaration.append_attribute("encoding") = "utf-8";
  pugi::xml_node root = doc.append_child("Root");
  for (const char* category : kCategories) {
    pugi::xml_node c = root.append_child(category);
    for (const auto& list : lists)
      if (std::string_view(list.category) == category) c.append_child(list.subCategory);
  }
  return root;
}

pugi::xml_node SubCategory(const pugi::xml_document& doc,
                           const EditorChapterManager::UnlockList& list) {
  return doc.child("Root").child(list.category).child(list.subCategory);
}

// Why a record cannot be used, or "" when it can.
std::string Fault(const pugi::xml_document& doc,
                  const std::vector<EditorChapterManager::UnlockList>& lists) {
  if (!doc.child("Root")) return "no <Root>";
  for (const auto& list : lists) {
    const pugi::xml_node sub = SubCategory(doc, list);
    if (!sub) return std::string("no <") + list.category + "/" + list.subCategory + ">";
    for (const pugi::xml_node e : sub.children(list.unit)) {
      if (!ParseInteger(e.attribute("id").value()) || !ParseInteger(e.child_value()))
        return std::string("a <") + list.unit + "> with id \"" + e.attribute("id").value() +
               "\" and value \"" + e.child_value() + "\"";
    }
  }
  return {};
}

}  // namespace

void EditorChapterManager::GenerateUnlocksState() {
  pugi::xml_document doc;
  const std::vector<UnlockList> lists = UnlockLists();
  EmptyTree(doc, lists);
  for (const UnlockList& list : lists) {
    pugi::xml_node sub = SubCategory(doc, list);
    for (const EditorScrollItem* item : RealItems(list.holder)) {
      pugi::xml_node e = sub.append_child(list.unit);
      e.append_attribute("id") = item->name().c_str();
      e.text().set("0");
    }
  }
  for (const UnlockList& list : lists) {
    const int starter = std::min(list.holder ? list.holder->childCount() : 0, list.starterCap);
    for (pugi::xml_node e : SubCategory(doc, list).children(list.unit)) {
      const auto id = ParseInteger(e.attribute("id").value());
      if (!id) {
        engine::LogWarning(std::string("EditorChapterManager: ") + list.unit + " item \"" +
                           e.attribute("id").value() + "\" is no number; it starts locked");
        continue;
      }
      if (*id < starter) e.text().set("1");
    }
  }
  Save(doc);
}

void EditorChapterManager::LoadRecord(pugi::xml_document& doc) {
  const std::filesystem::path path = RecordPath();
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) GenerateUnlocksState();
  std::string fault;
  if (const pugi::xml_parse_result parsed =
          doc.load_file(path.c_str(), pugi::parse_default | pugi::parse_declaration);
      !parsed)
    fault = std::string("not valid XML: ") + parsed.description();
  else
    fault = Fault(doc, UnlockLists());
  if (fault.empty()) return;

  std::string why;
  const auto aside = engine::SetAsideDamaged(path, why);
  const std::string kept =
      aside ? "set aside as " + aside->filename().string() : "it could not be set aside: " + why;
  engine::LogError("EditorChapterManager: " + path.string() + " is damaged (" + fault + "); " +
                   kept + "; the starter record is written and used");
  GenerateUnlocksState();
  if (!doc.load_file(path.c_str(), pugi::parse_default | pugi::parse_declaration) ||
      !Fault(doc, UnlockLists()).empty()) {
    // The data folder cannot be written: go on with the starter record in memory.
    engine::LogError("EditorChapterManager: the starter record could not be written");
    EmptyTree(doc, UnlockLists());
  }
}

void EditorChapterManager::UpdateUnlocksIfNeeded() {
  pugi::xml_document doc;
  LoadRecord(doc);
  for (const UnlockList& list : UnlockLists()) {
    if (std::string_view(list.category) != "Clothes" || !list.holder) continue;
    pugi::xml_node sub = SubCategory(doc, list);
    int c = static_cast<int>(
        std::distance(sub.children(list.unit).begin(), sub.children(list.unit).end()));
    for (; c < list.holder->childCount(); ++c) {
      pugi::xml_node e = sub.append_child(list.unit);
      e.append_attribute("id") = c;
      e.text().set("0");
    }
  }
  Save(doc);
}

std::vector<int> EditorChapterManager::ReadType(const pugi::xml_node& xe, std::string_view s) {
  std::vector<int> values;
  const std::string name(s);
  for (const pugi::xml_node e : xe.children(name.c_str()))
    values.push_back(ParseInteger(e.child_value()).value_or(0));
  return values;
}

void EditorChapterManager::ReadUnlockState() {
  pugi::xml_document doc;
  LoadRecord(doc);
  for (const UnlockList& list : UnlockLists()) {
    // What the record holds (1 unlocked, 0 locked) is read, but every item
    // of the thirteen lists is offered unlocked.
    [[maybe_unused]] const std::vector<int> values = ReadType(SubCategory(doc, list), list.unit);
    for (EditorScrollItem* item : RealItems(list.holder)) item->Unlock();
  }
}

void EditorChapterManager::UnlockClothes() {
  if (!clothesContent) return;
  engine::Preferences& prefs = runtime().prefs();
  for (int i = 0; i < clothesContent->childCount(); ++i) {
    const std::string key = "Clothes_" + std::to_string(i);
    if (!prefs.HasKey(key)) prefs.SetInt(key, 1);
    if (EditorScrollItem* item = ItemOn(clothesContent->GetChild(i))) item->Unlock();
  }
  prefs.Save();
}

// ---- Recording an unlock ------------------------------------------------------------------------

void EditorChapterManager::UpdateUnlocks(EditorScrollItem* esi) {
  // The item's own list says where it is recorded (not the list picked from last).
  const UnlockAddress address = AddressOf(esi);
  if (address.empty()) {
    engine::Log("EditorChapterManager: " + (esi ? esi->name() : std::string("(none)")) +
                " has no place in the unlock record");
    return;
  }
  const auto id = ParseInteger(esi->name());
  if (!id) {
    engine::LogWarning("EditorChapterManager: item \"" + esi->name() +
                       "\" is no number; its unlock is not recorded");
    return;
  }
  pugi::xml_document doc;
  LoadRecord(doc);
  pugi::xml_node sub =
      doc.child("Root").child(address.category.c_str()).child(address.subCategory.c_str());
  for (pugi::xml_node e : sub.children(address.unit.c_str()))
    if (ParseInteger(e.attribute("id").value()) == id) e.text().set("1");
  Save(doc);
}

void EditorChapterManager::ItemUnlocked(EditorScrollItem* item) {
  if (!item) return;
  lastUnlockedSelected = item;
  lastUnlockedByList_[item->gameObject()->parent()] = item;
  if (lastSelected == item) lastSelectedIsUnlocked = true;
}

void EditorChapterManager::RememberUnlockedPicks() {
  std::vector<const engine::GameObject*> holders;
  for (const UnlockList& list : UnlockLists()) holders.push_back(list.holder);
  holders.push_back(clothesContent.get());
  for (const engine::GameObject* holder : holders)
    for (EditorScrollItem* item : RealItems(holder))
      if (item->IsMarked() && !item->IsLocked()) lastUnlockedByList_[holder] = item;
}

// ---- The unlock panel
// -----------------------------------------------------------------------------

void EditorChapterManager::UnlockPanelCoins() {
  if (lastSelected) lastSelected->UnlockWithCoins();
}

void EditorChapterManager::UnlockPanelAd() {
  if (lastSelected) lastSelected->UnlockWithVideoReward();
}

void EditorChapterManager::CoinBurstAt(engine::GameObject* at) {
  if (!at || coinParticle.empty()) return;
  // On the screen's root, so that it outlives the panel it starts from.
  engine::GameObject* root = at;
  while (root->parent()) root = root->parent();
  if (engine::GameObject* burst = Prefabs::Instantiate(coinParticle, root)) {
    burst->transform().SetPosition(at->transform().position());
    burst->transform().localRotation = 0;
  }
}

}  // namespace velmora
