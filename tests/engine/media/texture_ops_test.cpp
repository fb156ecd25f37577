// Pictures in memory: a rectangle copied out, a quarter turn and bilinear
// scaling, with the rows running top to bottom.

#include "engine/media/texture_ops.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/media/png_file.h"
#include "tests/support/test_runtime.h"

namespace {

// A w x h RGB picture whose pixel (x, y) is (10x, 10y, 7).
engine::Texture Ramp(int w, int h) {
  engine::Texture t;
  t.width = w;
  t.height = h;
  t.channels = 3;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      for (int v : {10 * x, 10 * y, 7}) t.pixels.push_back(static_cast<std::uint8_t>(v));
  return t;
}

std::vector<int> Pixel(const engine::Texture& t, int x, int y) {
  const auto* p = t.pixels.data() + (static_cast<size_t>(y) * t.width + x) * t.channels;
  return std::vector<int>(p, p + t.channels);
}

TEST(TextureOps, TurningCounterClockwisePutsTheTopEdgeOnTheLeft) {
  const engine::Texture ramp = Ramp(3, 2);
  const engine::TexturePtr turned = engine::TurnCounterClockwise(ramp);
  ASSERT_TRUE(turned);
  EXPECT_EQ(turned->width, 2);
  EXPECT_EQ(turned->height, 3);
  // The top-left corner goes to the bottom-left, the top-right to the top-left,
  // the bottom-right to the top-right.
  EXPECT_EQ(Pixel(*turned, 0, 2), Pixel(ramp, 0, 0));
  EXPECT_EQ(Pixel(*turned, 0, 0), Pixel(ramp, 2, 0));
  EXPECT_EQ(Pixel(*turned, 1, 0), Pixel(ramp, 2, 1));
  EXPECT_EQ(Pixel(*turned, 1, 2), Pixel(ramp, 0, 1));
}

TEST(TextureOps, CopyingARectangleKeepsItsPixelsAndBlanksWhatLiesOutside) {
  const engine::Texture ramp = Ramp(4, 4);
  const engine::TexturePtr part = engine::CopyPixels(ramp, 2, 1, 3, 2, 4);
  ASSERT_TRUE(part);
  EXPECT_EQ(Pixel(*part, 0, 0), (std::vector<int>{20, 10, 7, 255}));
  EXPECT_EQ(Pixel(*part, 1, 1), (std::vector<int>{30, 20, 7, 255}));
  EXPECT_EQ(Pixel(*part, 2, 0), (std::vector<int>{0, 0, 0, 0}));  // past the right edge
  EXPECT_FALSE(engine::CopyPixels(engine::Texture{}, 0, 0, 1, 1, 3));
  EXPECT_FALSE(engine::CopyPixels(ramp, 0, 0, 0, 1, 3));
}

TEST(TextureOps, BilinearScalingBlendsNeighboursAndKeepsTheSameSizeExact) {
  const engine::Texture ramp = Ramp(4, 2);
  // The same size: every pixel as it was.
  const engine::TexturePtr same = engine::ScaleBilinear(ramp, 4, 2);
  ASSERT_TRUE(same);
  EXPECT_EQ(same->pixels, ramp.pixels);
  // Half the width: each new pixel lies between two old ones (x 0.5 and 2.5).
  const engine::TexturePtr half = engine::ScaleBilinear(ramp, 2, 2);
  EXPECT_EQ(Pixel(*half, 0, 0), (std::vector<int>{5, 0, 7}));
  EXPECT_EQ(Pixel(*half, 1, 1), (std::vector<int>{25, 10, 7}));
  // Twice the height: the edges clamp, the middle rows blend a quarter and three quarters.
  const engine::TexturePtr tall = engine::ScaleBilinear(ramp, 4, 4);
  EXPECT_EQ(Pixel(*tall, 1, 0), (std::vector<int>{10, 0, 7}));
  EXPECT_EQ(Pixel(*tall, 1, 1), (std::vector<int>{10, 3, 7}));  // 2.5 rounds to 3
  EXPECT_EQ(Pixel(*tall, 1, 2), (std::vector<int>{10, 8, 7}));  // 7.5 rounds to 8
  EXPECT_EQ(Pixel(*tall, 1, 3), (std::vector<int>{10, 10, 7}));
  EXPECT_FALSE(engine::ScaleBilinear(ramp, 0, 4));
}

TEST(TextureOps, AnRgbPictureEncodesToAPngThatReadsBackTheSame) {
  const engine::Texture ramp = Ramp(5, 3);
  std::string bytes, why;
  ASSERT_TRUE(engine::EncodePng(ramp, bytes, why)) << why;
  testing_support::TempFolder folder;
  const auto file = folder.Write("ramp.png", bytes);
  engine::RgbaImage back;
  ASSERT_TRUE(engine::ReadPng(file, back, why)) << why;
  ASSERT_EQ(back.width, 5);
  ASSERT_EQ(back.height, 3);
  const auto* p = back.At(4, 2);
  EXPECT_EQ((std::vector<int>{p[0], p[1], p[2], p[3]}), (std::vector<int>{40, 20, 7, 255}));
  EXPECT_FALSE(engine::EncodePng(engine::Texture{}, bytes, why));
}

}  // namespace
