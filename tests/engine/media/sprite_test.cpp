// Sprites from SVG pictures: a sheet's sprites with files of their own, lone
// SVG pictures, and the folder's picture index that names the files of
// sheets and pictures shipped without one.

#include "engine/media/sprite.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/platform/resources.h"
#include "tests/support/test_runtime.h"

namespace {

using engine::LoadAllSprites;
using engine::LoadSprite;
using engine::Rect;
using engine::Resources;
using testing_support::TempFolder;

// Only the attributes on the root element vary between tests, since they are what the size is read
// from.
std::string Svg(const std::string& sizeAttributes) {
  return "<svg xmlns='http://www.w3.org/2000/svg' " + sizeAttributes + "><rect width='1'/></svg>";
}

TEST(SvgSprites, SheetSpritesTakeTheirOwnFileAndItsSize) {
  TempFolder root;
  // File names in a sheet are relative to the sheet's own folder: me/head.svg means
  // Velmora/Texture/me/head.svg. Head has no region and takes the whole picture, while Part cuts
  // one out of the same file.
  root.Write("Velmora/Texture/actor_me.xml",
             "<spriteSheet><sprite name='Head' svg='me/head.svg'/>"
             "<sprite name='Part' svg='me/head.svg' x='10' y='20' w='30' h='40'/>"
             "<sprite name='Lost' svg='me/lost.svg'/></spriteSheet>");
  root.Write("Velmora/Texture/me/head.svg", Svg("width='300' height='360' viewBox='0 0 300 360'"));
  Resources res(root.path());
  engine::LogCapture log;
  auto sprites = LoadAllSprites(res, "Velmora/Texture/actor_me");
  ASSERT_EQ(sprites.size(), 3u);
  EXPECT_EQ(sprites[0]->picture, "Velmora/Texture/me/head.svg");
  EXPECT_EQ(sprites[0]->rect, (Rect{0, 0, 300, 360}));
  EXPECT_EQ(sprites[1]->rect, (Rect{10, 20, 30, 40})) << "an explicit region wins";
  // The placeholder keeps its place in the list, so one lost file does not shift or drop the other
  // sprites. It costs one logged error.
  EXPECT_TRUE(sprites[2]->isPlaceholder()) << "a missing file leaves a placeholder";
  EXPECT_EQ(log.ErrorCount(), 1);
}

TEST(SvgSprites, LonePictureSizesComeFromViewBoxOrWidthAndHeight) {
  TempFolder root;
  root.Write("Velmora/Backgrounds/Pier.svg", Svg("viewBox='0 0 1620 1920'"));
  // This picture has no viewBox, so width and height decide, and the px unit must not spoil the
  // numbers.
  root.Write("Velmora/Backgrounds/Dock.svg", Svg("width='64px' height='32px'"));
  Resources res(root.path());
  auto pier = LoadSprite(res, "Velmora/Backgrounds/Pier");
  ASSERT_TRUE(pier);
  EXPECT_EQ(pier->name, "Pier");
  EXPECT_EQ(pier->picture, "Velmora/Backgrounds/Pier.svg");
  EXPECT_EQ(pier->rect, (Rect{0, 0, 1620, 1920}));
  EXPECT_EQ(LoadSprite(res, "Velmora/Backgrounds/Dock")->rect, (Rect{0, 0, 64, 32}));
  // A name that already ends in .svg finds the same file, without a second extension being added.
  EXPECT_EQ(LoadSprite(res, "Velmora/Backgrounds/Dock.svg")->picture,
            "Velmora/Backgrounds/Dock.svg");
}

TEST(SvgSprites, TheFolderIndexNamesFilesOfSheetsAndPicturesWithoutOne) {
  TempFolder root;
  // actor_me has no sheet file and lives in the index alone, whereas actor_own has both, with
  // different sprite names to show which one was used. The slash in 'Outfit_A/Top' is part of the
  // sprite's name, not a folder.
  root.Write("Velmora/Texture/PictureIndex.xml",
             "<pictureIndex>"
             "<sheet name='actor_me'><sprite name='Outfit_A/Top' svg='me/top.svg'/>"
             "<sprite name='Outfit_B/Top' svg='me/top.svg'/></sheet>"
             "<sheet name='actor_own'><sprite name='FromIndex' svg='me/top.svg'/></sheet>"
             "<picture name='Logo' svg='ui/logo.svg'/>"
             "</pictureIndex>");
  root.Write("Velmora/Texture/actor_own.xml", "<spriteSheet><sprite name='Own'/></spriteSheet>");
  root.Write("Velmora/Texture/me/top.svg", Svg("viewBox='0 0 320 400'"));
  root.Write("Velmora/Texture/ui/logo.svg", Svg("viewBox='0 0 800 300'"));
  Resources res(root.path());

  auto me = LoadAllSprites(res, "Velmora/Texture/actor_me");
  ASSERT_EQ(me.size(), 2u);
  EXPECT_EQ(me[0]->name, "Outfit_A/Top");
  EXPECT_EQ(me[1]->picture, "Velmora/Texture/me/top.svg") << "two names may share a file";
  EXPECT_EQ(me[1]->rect, (Rect{0, 0, 320, 400}));

  auto logo = LoadSprite(res, "Velmora/Texture/Logo");
  ASSERT_TRUE(logo);
  // The sprite keeps the name it was asked for, although its file is called logo.svg and lies in
  // another folder.
  EXPECT_EQ(logo->name, "Logo");
  EXPECT_EQ(logo->picture, "Velmora/Texture/ui/logo.svg");

  auto own = LoadAllSprites(res, "Velmora/Texture/actor_own");
  ASSERT_EQ(own.size(), 1u);
  EXPECT_EQ(own[0]->name, "Own") << "a sheet's own file comes before the index";
  EXPECT_TRUE(LoadAllSprites(res, "Velmora/Texture/actor_none").empty());
}

TEST(SvgSprites, IndexFilesThatLeaveTheContentRootOrAreDamagedGivePlaceholders) {
  TempFolder root;
  // Counted from Velmora/Texture, the first path lands on the secret.svg written below. That is a
  // valid picture, so its placeholder comes from the path being refused, not from a missing file.
  // note.svg does exist where expected, but holds no SVG.
  root.Write("Velmora/Texture/PictureIndex.xml",
             "<pictureIndex><sheet name='s'><sprite name='Out' svg='../../secret.svg'/>"
             "<sprite name='Text' svg='note.svg'/></sheet></pictureIndex>");
  root.Write("secret.svg", Svg("viewBox='0 0 10 10'"));
  root.Write("Velmora/Texture/note.svg", "not a picture");
  root.Write("Velmora/Backgrounds/PictureIndex.xml", "<pictureIndex><picture");
  Resources res(root.path());
  engine::LogCapture log;
  auto sprites = LoadAllSprites(res, "Velmora/Texture/s");
  ASSERT_EQ(sprites.size(), 2u);
  EXPECT_TRUE(sprites[0]->isPlaceholder());
  EXPECT_TRUE(sprites[1]->isPlaceholder());
  // The index in this folder breaks off in the middle of a tag. No entry can be read from it, so
  // the result is an empty list and not a placeholder.
  EXPECT_TRUE(LoadAllSprites(res, "Velmora/Backgrounds/Pier").empty());
  // Two for the bad entries of the sheet and one for the damaged index.
  EXPECT_EQ(log.ErrorCount(), 3);
}

}  // namespace
