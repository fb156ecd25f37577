#pragma once
// The character editor's screen on the shipped content and catalog, opened
// as the story opens it, with a saved look set beforehand.

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>

#include "engine/media/renderer.h"
#include "src/actors/actor_clothes_control.h"
#include "src/actors/actor_control.h"
#include "src/editor/editor_chapter_manager.h"
#include "src/editor/editor_scroll_item.h"
#include "src/shop/shop_manager.h"
#include "src/story/story_book.h"
#include "tests/screens/screen_fixture.h"

namespace engine {
// Colours in failure messages as channels, not bytes.
inline void PrintTo(const Color& c, std::ostream* os) {
  *os << "rgba(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}
}  // namespace engine

namespace editor_test {

using velmora::ActorClothesControl;
using velmora::ActorControl;
using velmora::EditorChapterManager;
using velmora::EditorScrollItem;

// List holders below the bottom holder.
inline constexpr std::string_view kLists = "Canvas/Panel/DonjiHolder/";

class EditorTest : public screens_test::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    velmora::ShopManager::ResetForTests();
    velmora::GlobalVariables::isFirstSceneLoaded = true;
  }
  void TearDown() override {
    velmora::ShopManager::ResetForTests();
    ScreenTest::TearDown();
  }

  void Saved(const std::string& key, const std::string& value) {
    rt->prefs().SetString(key, value);
  }
  // Opens the editor and runs its first frame.
  void Open() {
    rt->LoadScreenNow("EditorCharacter");
    rt.Frames(2);
    editor = rt->FindObjectOfType<EditorChapterManager>(true);
    ASSERT_NE(editor, nullptr);
  }
  // The item `id` of the list whose panel is `list` ("ScrollHair",
  // "ScrollClothes/ScrollTops", "HairStyle/ScrollHairColor": below the
  // bottom holder, unless the path starts at "Canvas/").
  EditorScrollItem* Item(std::string_view list, std::string_view id) {
    const std::string root = list.rfind("Canvas/", 0) == 0 ? "" : std::string(kLists);
    const std::string path = root + std::string(list) + "/Content/" + std::string(id);
    engine::GameObject* o = rt->Find(path, true);
    EXPECT_NE(o, nullptr) << path;
    return o ? o->GetComponent<EditorScrollItem>() : nullptr;
  }
  ActorControl& Me() { return *editor->actorMe; }
  ActorClothesControl& Clothes() { return *editor->clothes(); }
  engine::Color LeftEye() { return Me().eyeLeft->material()->color; }
  engine::Color RightEye() { return Me().eyeRight->material()->color; }
  engine::Color EyeColor(const std::string& id) {
    return velmora::GlobalVariables::storyBook->GetEyeColor(id)->col;
  }
  std::string Pref(const std::string& key) { return rt->prefs().GetString(key, "(none)"); }
  std::string File(const std::string& name) {
    std::ifstream in(rt.data() / name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  std::string UnlocksXml() { return File("Unlocks.xml"); }
  // The saved outfit file: mode (1 custom, 0 ready-made) and the piece of
  // each slot (dress, jacket, top, bottom, scarf), all white.
  void SavedOutfit(int mode, std::array<int, 5> pieces) {
    std::string xml =
        "<OutfitInformation><OutfitMode>" + std::to_string(mode) + "</OutfitMode><Outfit>";
    for (int p : pieces)
      xml +=
          "<OutfitPart><Index>" + std::to_string(p) + "</Index><Color>#FFFFFF</Color></OutfitPart>";
    xml += "</Outfit></OutfitInformation>";
    std::ofstream(rt.data() / "Clothes.xml") << xml;
  }
  // Piece `index` of slot index `slot` (0 dress .. 4 scarf), and whether it is on.
  const velmora::PieceList& Piece(int slot, int index) {
    return Clothes().SlotTable(slot).at(static_cast<std::size_t>(index));
  }
  bool Worn(int slot, int index) {
    const auto& piece = Piece(slot, index);
    if (piece->outfit.empty()) return false;
    for (const auto& o : piece->outfit)
      if (!o || !o->activeSelf()) return false;
    return true;
  }
  // Taps a clothing piece as its list does, with its slot (1 dress .. 5 scarf) selected.
  void TapPiece(std::string_view list, int slot, std::string_view id) {
    editor->ChangeClothesColoringOption(slot);
    Item(std::string("ScrollClothes/") + std::string(list), id)->SelectItem();
  }
  // Shows the item's lock mark: the item is locked from now on.
  void Lock(EditorScrollItem* item) { item->locker->SetActive(true); }

  EditorChapterManager* editor = nullptr;
};

}  // namespace editor_test
