// Resources: extension lookup, and refusal of paths that would leave the
// content root.

#include "engine/platform/resources.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/media/sprite.h"
#include "tests/support/test_runtime.h"

namespace {

using engine::Resources;
using testing_support::TempFolder;

TEST(Resources, PathWithoutExtensionFindsXmlThenTxt) {
  TempFolder root;
  root.Write("Velmora/XML/StoryBook.xml", "<book/>");
  root.Write("Velmora/Text/Privacy.txt", "policy");
  root.Write("secret.txt", "outside");
  Resources r(root.path() / "Velmora/..");
  Resources res(root.path());
  // The extension is optional: the same file is found here by its bare name and two lines below by
  // its full name.
  EXPECT_EQ(res.LoadText("Velmora/XML/StoryBook"), "<book/>");
  EXPECT_EQ(res.LoadText("Velmora/Text/Privacy"), "policy");
  EXPECT_EQ(res.LoadText("Velmora/XML/StoryBook.xml"), "<book/>");
  EXPECT_FALSE(res.LoadText("Velmora/XML/Missing").has_value());
}

TEST(Resources, PathsThatLeaveTheRootAreRefusedAndLogged) {
  TempFolder root;
  root.Write("content/Velmora/ok.xml", "<ok/>");
  root.Write("outside.xml", "<secret/>");
  Resources res(root.path() / "content");
  // Covers climbing out from the start and from inside a folder, an absolute path, backslashes, an
  // empty path segment and an empty path. "Velmora//ok" would stay inside the root, but is refused
  // for its form.
  const char* bad[] = {"../outside",     "Velmora/../../outside", "/etc/passwd",
                       "Velmora\\..\\x", "Velmora//ok",           ""};
  for (const char* path : bad) {
    // A new capture in each round makes the count of one error apply to this path alone.
    engine::LogCapture log;
    EXPECT_FALSE(res.LoadText(path).has_value()) << path;
    EXPECT_EQ(log.ErrorCount(), 1) << path;
  }
  // A safe name is a single path segment, so a separator, ".." and the empty text are all refused.
  EXPECT_TRUE(Resources::IsSafeName("scene_21"));
  EXPECT_FALSE(Resources::IsSafeName("a/b"));
  EXPECT_FALSE(Resources::IsSafeName(".."));
  EXPECT_FALSE(Resources::IsSafeName(""));
}

TEST(Resources, LinksThatLeaveTheRootAreRefusedAndLinksInsideItAreFollowed) {
  // Two separate folders, so the link targets lie outside the whole of root and not merely outside
  // its content folder.
  TempFolder root, outside;
  root.Write("content/Velmora/XML/StoryBook.xml", "<book/>");
  const auto secret = outside.Write("secret.xml", "<secret/>");
  outside.Write("more/notes.txt", "private");
  const auto xml = root.path() / "content/Velmora/XML";
  // Leak.xml is a link to a file, while Elsewhere is a link to a folder higher up in a requested
  // path. Both ways out must be caught, and the last link stays inside the root for contrast.
  std::filesystem::create_symlink(secret, xml / "Leak.xml");
  std::filesystem::create_symlink(outside.path() / "more", xml / "Elsewhere");
  std::filesystem::create_symlink(xml / "StoryBook.xml", xml / "Alias.xml");
  Resources res(root.path() / "content");

  engine::LogCapture log;
  EXPECT_FALSE(res.LoadText("Velmora/XML/Leak").has_value());
  EXPECT_FALSE(res.LoadText("Velmora/XML/Elsewhere/notes").has_value());
  // One message for each of the two refused loads. The count is taken before List runs, so it
  // covers the loads alone.
  EXPECT_EQ(log.CountContaining("a link leads outside the content root"), 2);
  EXPECT_EQ(res.LoadText("Velmora/XML/Alias"), "<book/>") << "a link inside the root is followed";
  // The listing gives sorted paths without extensions. It leaves out both links that lead outside,
  // so it offers no name that a load would then refuse.
  EXPECT_EQ(res.List("Velmora/XML"),
            (std::vector<std::string>{"Velmora/XML/Alias", "Velmora/XML/StoryBook"}));
  EXPECT_TRUE(res.List("Velmora/XML/Elsewhere").empty());
}

TEST(Resources, SpriteSheetsNameTheirSpritesAndFallBackToPlaceholders) {
  TempFolder root;
  root.Write(
      "Velmora/Texture/actor_0.xml",
      "<spriteSheet picture='actor_0.png'><sprite name='Me_Smile' x='0' y='0' w='10' h='20'/>"
      "<sprite name='Me_Sad'/></spriteSheet>");
  Resources res(root.path());
  // The sheet lists two sprites but its picture file does not exist yet. The sprites still load
  // with their names and rectangles, and stand in with a colour derived from the name.
  auto sprites = engine::LoadAllSprites(res, "Velmora/Texture/actor_0");
  ASSERT_EQ(sprites.size(), 2u);
  EXPECT_EQ(sprites[0]->name, "Me_Smile");
  EXPECT_EQ(sprites[0]->rect, (engine::Rect{0, 0, 10, 20}));
  EXPECT_TRUE(sprites[0]->isPlaceholder()) << "the picture is not shipped";
  EXPECT_EQ(sprites[0]->placeholderColor(), engine::Sprite::PlaceholderColor("Me_Smile"));

  root.Write("Velmora/Texture/actor_0.png", "png bytes");
  // The held sprites must be released before the unload, otherwise the sheet stays loaded and the
  // picture written just above would not be noticed on the next load.
  sprites.clear();
  res.UnloadUnusedAssets();  // a loaded sheet is kept while its sprites are held
  sprites = engine::LoadAllSprites(res, "Velmora/Texture/actor_0");
  EXPECT_EQ(sprites[1]->picture, "Velmora/Texture/actor_0.png");

  root.Write("Velmora/Textures/bg_park.png", "png");
  // No sheet file exists for this path, so the picture itself becomes a single sprite named after
  // its last path segment.
  auto single = engine::LoadSprite(res, "Velmora/Textures/bg_park");
  ASSERT_TRUE(single);
  EXPECT_EQ(single->name, "bg_park");
  // An unknown path gives an empty list, so a caller can loop over the result without a separate
  // check.
  EXPECT_TRUE(engine::LoadAllSprites(res, "Velmora/Texture/none").empty());
}

}  // namespace
