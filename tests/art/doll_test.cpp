// The paper doll as the game draws it: every piece covers the box its art is
// drawn in, tinted pieces are light and neutral, joins overlap, the front
// hair covers the hairline, every emotion shows on the face, and for a grid
// of looks nothing floats off the body.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "apps/art/doll_view.h"
#include "apps/art/look.h"
#include "apps/art/picture.h"
#include "engine/media/renderer.h"
#include "src/actors/actor_clothes_control.h"
#include "src/actors/actor_control.h"
#include "src/actors/actor_skin_control.h"
#include "src/screens/actor_prefabs.h"
#include "src/state/global_variables.h"
#include "src/story/story_book.h"
#include "tests/support/test_runtime.h"

namespace {

using engine::GameObject;
using velmora::ActorControl;
using velmora::ActorPrefabs;

// Holds one stage for the whole suite, built once from the shipped content. TearDown clears it
// after each test, also when an ASSERT leaves early, so a test begins with nothing on it. Tests
// that loop over actors or looks must also call Clear themselves between rounds, and use no actor
// pointer after that.
class Doll : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    stage = std::make_unique<art::Stage>(testing_support::ShippedContentRoot());
  }
  // Releases the stage while the test program is still running, instead of leaving it to the
  // destruction of static objects after main.
  static void TearDownTestSuite() { stage.reset(); }
  void TearDown() override { stage->Clear(); }

  static GameObject* Me(const art::Look& look = {}) {
    GameObject* me = stage->Build("Me");
    stage->Wear(*me, look);
    return me;
  }
  static std::unique_ptr<art::Stage> stage;
};
std::unique_ptr<art::Stage> Doll::stage;

// The bounds test comes first, so a point off the picture counts as not opaque and is never read.
// The limit of 200 out of 255 leaves out faint edges.
bool Opaque(const art::Pixels& p, int x, int y) { return p.contains(x, y) && p.at(x, y).a > 200; }

// Pixel position of a point of the character's space in a drawn view.
struct Mapper {
  art::View v;
  int width, height;
  int X(float x) const {
    // The width shown follows from the height at 9 to 16; left and right only give the centre.
    // With top 1920, bottom 0 and the centre at 0, w is 1080 and left is -540, so x = 0 lands on
    // column 270 of a picture 540 wide.
    const float h = v.top - v.bottom, w = h * 9 / 16, left = (v.left + v.right) / 2 - w / 2;
    return int((x - left) / w * width);
  }
  // Height grows upwards in the character's space and rows grow downwards, hence top minus y. With
  // top 1920 and bottom 0, y = 1200 is row 360 of a picture 960 high.
  int Y(float y) const { return int((v.top - y) / (v.top - v.bottom) * height); }
};

TEST_F(Doll, EveryPieceCoversTheBoxItsArtIsDrawnIn) {
  for (const std::string& prefab : ActorPrefabs::Names()) {
    GameObject* actor = stage->Build(prefab);
    ASSERT_NE(actor, nullptr) << prefab;
    int pieces = 0;
    for (auto* r : actor->GetComponentsInChildren<engine::Renderer>(true)) {
      engine::SpritePtr sprite;
      // A renderer of neither kind leaves the sprite null and fails the check below, so a new kind
      // of renderer has to be added here.
      if (auto* m = dynamic_cast<engine::SkinnedSpriteMesh*>(r)) sprite = m->sprite;
      if (auto* s = dynamic_cast<engine::SpriteRenderer*>(r)) sprite = s->sprite;
      const std::string name = prefab + ": " + r->gameObject()->name();
      ASSERT_TRUE(sprite && !sprite->isPlaceholder()) << name;
      const engine::Vec2 size = r->transform().size;
      EXPECT_NEAR(size.x, sprite->rect.width, 0.5f) << name;
      EXPECT_NEAR(size.y, sprite->rect.height, 0.5f) << name;
      ++pieces;
    }
    // Without a lower limit, an actor with no renderers would pass, because the loop would have
    // nothing to check.
    EXPECT_GE(pieces, 15) << prefab;
    stage->Clear();
  }
}

// The names of the tinted pieces come from the character's own controls, so a piece added to one
// of these lists is checked without a change here. The second half then looks up the sprites by
// those names.
TEST_F(Doll, TintedPiecesAreLightAndNeutral) {
  GameObject* me = Me();
  auto* control = me->GetComponent<ActorControl>();
  auto* skin = control->skinControl.get();
  auto* clothes = control->actorClothesControl.get();
  std::set<std::string> tinted;
  // An empty slot is skipped and a piece found in two lists counts once, so the size checked below
  // is the number of different names.
  auto add = [&](const engine::Renderer* r) {
    if (r) tinted.insert(r->gameObject()->name());
  };
  for (const auto& m : skin->skinBody) add(m.get());
  for (const auto* list : {&skin->skinFace, &skin->lips, &skin->eyebrows, &skin->shades})
    for (const auto& r : *list) add(r.get());
  add(control->eyeLeft.get());
  add(control->eyeRight.get());
  for (const auto* list : {&control->listHair, &control->listHairOmbre})
    for (const auto& g : *list) tinted.insert(g->name());
  for (const auto* table :
       {&clothes->predefinedDresses, &clothes->predefinedJackets, &clothes->predefinedTops,
        &clothes->predefinedBottoms, &clothes->predefinedScarfs})
    for (const auto& part : *table)
      for (const auto& g : part->outfit) tinted.insert(g->name());
  ASSERT_GE(tinted.size(), 70u);

  // Every sprite of a tinted piece, its emotions' too ("<piece>_<Emotion>").
  const auto sprites =
      engine::LoadAllSprites(stage->runtime().resources(), "Velmora/Texture/actor_me");
  int checked = 0;
  for (const auto& sprite : sprites) {
    // A piece named "A" takes in "A" and "A_Happy" but not "AB": without the underscore, pieces
    // that merely share the start of a name would be judged too.
    const bool isTinted = std::any_of(tinted.begin(), tinted.end(), [&](const std::string& piece) {
      return sprite->name == piece || sprite->name.starts_with(piece + "_");
    });
    if (!isTinted) continue;
    auto pixels = art::RasteriseSvgFile(testing_support::ShippedContentRoot() / sprite->picture,
                                        int(sprite->rect.width), int(sprite->rect.height));
    ASSERT_TRUE(pixels) << sprite->name;
    double light = 0, chroma = 0, n = 0;
    for (const art::Rgba& p : pixels->data) {
      if (p.a < 128) continue;
      // Light is the weighted brightness and chroma the gap between the strongest and weakest
      // channel, both from 0 to 1. A pixel of 200, 190, 190 has light 0.76 and chroma 0.04 and
      // would pass; pure red has 0.3 and 1 and would fail twice.
      const int hi = std::max({p.r, p.g, p.b}), lo = std::min({p.r, p.g, p.b});
      light += (0.3 * p.r + 0.59 * p.g + 0.11 * p.b) / 255;
      chroma += (hi - lo) / 255.0;
      ++n;
    }
    if (n == 0) continue;  // a faint piece (an eye shadow) has no solid pixels
    EXPECT_GE(light / n, 0.6) << sprite->name << " is too dark to take a tint";
    EXPECT_LE(chroma / n, 0.06) << sprite->name << " has a colour of its own";
    ++checked;
  }
  // Counts only sprites that had solid pixels to measure, so the test cannot pass because the name
  // matching found almost nothing.
  EXPECT_GE(checked, 100);
}

TEST_F(Doll, BodyPiecesJoinWithoutGaps) {
  GameObject* me = Me();
  auto* skin = me->GetComponent<ActorControl>()->skinControl.get();
  std::set<const engine::Renderer*> keep;
  for (const auto& m : skin->skinBody) keep.insert(m.get());
  // Hair, clothes and the other pieces are switched off, since they could cover a gap between two
  // body pieces.
  for (auto* r : me->GetComponentsInChildren<engine::Renderer>())
    if (!keep.contains(r)) r->SetEnabled(false);
  const art::View view;
  const art::Pixels p = art::DrawCharacter(*stage, *me, view);
  const Mapper at{view, p.width, p.height};
  // Down the middle: head, neck, torso, hips.
  for (float y = 1600; y >= 760; y -= 4) EXPECT_TRUE(Opaque(p, at.X(0), at.Y(y))) << "middle " << y;
  // Across the shoulders, arm to arm.
  for (float x = -140; x <= 140; x += 4) EXPECT_TRUE(Opaque(p, at.X(x), at.Y(1180))) << "x " << x;
  // Down each arm from the shoulder to the hand, and each leg from the hip to the foot.
  for (float side : {-1.0f, 1.0f}) {
    // The sweeps overlap on purpose. The arms start at 1180, the height of the shoulder line, and
    // the legs at 820, above the 760 where the middle line ends, so the joins themselves are
    // probed.
    for (float y = 1180; y >= 730; y -= 4)
      EXPECT_TRUE(Opaque(p, at.X(side * 140), at.Y(y))) << "arm " << side << " " << y;
    // The probe moves inwards on the lower leg: at 424 it is 60 from the middle, at 420 and below
    // it is 45.
    for (float y = 820; y >= 20; y -= 4)
      EXPECT_TRUE(Opaque(p, at.X(side * (y > 420 ? 60 : 45)), at.Y(y)))
          << "leg " << side << " " << y;
  }
}

TEST_F(Doll, EveryHairStyleCoversTheHairline) {
  velmora::StoryBook* book = velmora::GlobalVariables::storyBook.get();
  velmora::MyColor red, green;
  // Skin is red and both hair colours are green, so a red pixel on the skull can only be uncovered
  // skin. The two colours are declared outside the loop because the setters take their addresses,
  // and they outlive each actor made in it.
  red.col = {1, 0, 0, 1};
  green.col = {0, 1, 0, 1};
  const art::View view = art::View::Face(1.0f);
  for (const auto& [id, style] : book->dicHairType) {
    GameObject* me = Me();
    auto* control = me->GetComponent<ActorControl>();
    control->SetHair(&style);
    control->SetHairColor(&green);
    control->SetHairColor2(&green);
    control->SetSkinColor(&red);
    stage->runtime().Step(1.0 / 60);
    const art::Pixels p = art::DrawCharacter(*stage, *me, view);
    const Mapper at{view, p.width, p.height};
    int bareForehead = 0;
    // From above the crown to where a parting or a bare forehead may begin,
    // across the skull.
    for (float y = 1690; y >= 1615; y -= 2)
      for (float x = -110; x <= 110; x += 2) {
        if (!p.contains(at.X(x), at.Y(y))) continue;
        const art::Rgba c = p.at(at.X(x), at.Y(y));
        // The limits allow for shading but not for mixtures: skin at 180, 20, 20 counts, while an
        // edge half red and half green, about 128, 127, 0, does not.
        if (c.a > 200 && c.r > 120 && c.g < 60) ++bareForehead;
      }
    EXPECT_EQ(bareForehead, 0) << "hair style " << id << " (" << style.back << ", " << style.front
                               << ") shows the skull";
    stage->Clear();
  }
}

TEST_F(Doll, EveryEmotionShowsOnTheFace) {
  std::vector<std::string> prefabs = {"Me"};
  for (const std::string& key : ActorPrefabs::CastKeys()) prefabs.push_back(key);
  for (const std::string& prefab : prefabs) {
    GameObject* actor = stage->Build(prefab);
    ASSERT_NE(actor, nullptr);
    const art::View view = art::View::FaceOf(*actor, 0.5f);
    stage->SetEmotion(*actor, "Neutral");
    // The reference is drawn from the same actor with the same view as the faces below, which
    // leaves the emotion as the only difference.
    const art::Pixels neutral = art::DrawCharacter(*stage, *actor, view);
    // The emotions the story book gives the actor.
    const auto& data = velmora::GlobalVariables::storyBook->dicActorsData.at(prefab);
    ASSERT_GE(data.dicEmoParameter.size(), 4u) << prefab;
    for (const auto& [emotion, layers] : data.dicEmoParameter) {
      if (emotion == "Neutral") continue;
      stage->SetEmotion(*actor, emotion);
      const art::Pixels face = art::DrawCharacter(*stage, *actor, view);
      // Equal sizes make index i the same pixel in both pictures and keep the loop inside the
      // second one.
      ASSERT_EQ(face.data.size(), neutral.data.size());
      int differ = 0;
      for (std::size_t i = 0; i < face.data.size(); ++i) {
        const art::Rgba a = face.data[i], b = neutral.data[i];
        // The three channel differences are added up: 20 in each makes 60 and does not count, one
        // step more does. Alpha is not compared.
        if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 60) ++differ;
      }
      EXPECT_GE(differ, 80) << prefab << " " << emotion << " looks like Neutral";
    }
    stage->Clear();
  }
}

// The opaque pixels of a drawn look in 4-connected regions; specks of a
// few pixels (edges of thin lines) are not counted.
int Regions(const art::Pixels& p) {
  // Pixels are marked when they are put on the list, not when taken off, so none is listed or
  // counted twice. The list replaces recursion, which could run out of stack on a large region.
  std::vector<int> seen(p.data.size(), 0);
  int regions = 0;
  for (int start = 0; start < int(p.data.size()); ++start) {
    if (seen[start] || p.data[start].a <= 64) continue;
    int size = 0;
    std::vector<int> todo = {start};
    seen[start] = 1;
    while (!todo.empty()) {
      const int i = todo.back();
      todo.pop_back();
      ++size;
      // Turns the index back into a position: in a picture 10 wide, 23 is x 3, y 2. The bounds
      // check below must come before the new index is made, or a step past the right edge would
      // land on the next row.
      const int x = i % p.width, y = i / p.width;
      for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
        const int nx = x + dx, ny = y + dy;
        if (!p.contains(nx, ny)) continue;
        const int j = ny * p.width + nx;
        if (!seen[j] && p.data[j].a > 64) {
          seen[j] = 1;
          todo.push_back(j);
        }
      }
    }
    // A region of 6 pixels is dropped as a speck and one of 7 counts.
    if (size > 6) ++regions;
  }
  return regions;
}

TEST_F(Doll, NothingFloatsOffTheBodyInAGridOfLooks) {
  art::View view;
  view.scale = 0.25f;
  // The different divisors make the parts change at different rates, so 24 looks mix many
  // combinations without trying them all.
  for (int i = 0; i < 24; ++i) {
    art::Look look;
    look.hair = std::to_string(i % 12);
    look.hairColour = std::to_string(i % 9);
    // The shift of 4 keeps the second hair colour different from the first: look 5 has colours 5
    // and 0.
    look.hair2 = std::to_string((i + 4) % 9);
    look.skin = std::to_string(i % 6);
    look.eyes = std::to_string(i % 6);
    look.lips = std::to_string(i % 8);
    if (i % 3 == 0) {
      look.outfit = std::to_string(i / 3 % 9);
    } else {
      // Two looks out of three are put together from parts. Look 7 gets parts 3, 2, 2, 1, 1 and
      // colours 7, 0, 3, 6, 9; steps of 3 within 10 give the five parts five different colours.
      look.parts = {i / 2 % 5, i / 3 % 4, i % 5, i / 5 % 5, i / 4 % 3};
      for (int k = 0; k < 5; ++k) look.colours[size_t(k)] = std::to_string((i + 3 * k) % 10);
    }
    look.earrings = std::to_string(i % 4);
    look.glasses = std::to_string(i / 2 % 3);
    look.necklace = std::to_string(i / 3 % 3);
    look.accessory = std::to_string(i % 5);
    GameObject* me = Me(look);
    // Exactly one region is asked for: a loose piece makes two, and an empty drawing makes none
    // and fails as well.
    EXPECT_EQ(Regions(art::DrawCharacter(*stage, *me, view)), 1) << "look " << i;
    stage->Clear();
  }
}

}  // namespace
