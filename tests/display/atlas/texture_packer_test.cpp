/*
 * Checks rectangle packing at two levels. The lower one feeds sizes to a packer under a chosen
 * rule and reads its lists of used and free rectangles, which some tests overwrite to set up an
 * exact situation. The upper one hands whole textures to PackTextures, which resizes and fills a
 * target atlas and returns one rectangle per input as fractions of the atlas side, or nothing when
 * it refuses. Pixels read back from the atlas show that rectangles and copies agree.
 */
#include "display/atlas/texture_packer.h"

#include <gtest/gtest.h>

#include <random>

#include "platform/engine/texture2d.h"

namespace {

using Zov::Utility::Atlas::TexturePacker;
using Heuristic = TexturePacker::FreeRectChoiceHeuristic;
using Engine::Rect;

std::shared_ptr<Engine::Texture2D> Solid(int w, int h, Engine::Color32 c) {
  auto t = std::make_shared<Engine::Texture2D>(w, h);
  t->SetPixels32(std::vector<Engine::Color32>(static_cast<size_t>(w) * h, c));
  return t;
}

// Rectangles that share an edge count as apart, hence <= and not <. Tight packing puts neighbours
// edge to edge, so a strict comparison would fail on correct layouts.
bool Apart(const Rect& a, const Rect& b) {
  return a.xMax() <= b.x || b.xMax() <= a.x || a.yMax() <= b.y || b.yMax() <= a.y;
}

TEST(TexturePackerTest, EveryHeuristicPlacesRandomRectanglesInsideTheBinWithoutOverlap) {
  for (Heuristic h : {Heuristic::RectBestShortSideFit, Heuristic::RectBestLongSideFit, Heuristic::RectBestAreaFit,
                      Heuristic::RectBottomLeftRule, Heuristic::RectContactPointRule}) {
    for (bool rotations : {false, true}) {
      // Seeded anew for each combination, so all rules face the same sizes. Sides average 45.5, so
      // 200 rectangles ask for about 414,000 units of area where the bin has 262,144: it runs
      // full, and refused inserts are covered too.
      std::mt19937 random(7);
      std::uniform_int_distribution<int> side(1, 90);
      TexturePacker packer(512, 512, rotations);
      for (int i = 0; i < 200; ++i) packer.Insert(side(random), side(random), h);
      const auto& used = packer.usedRectangles;
      ASSERT_FALSE(used.empty());
      for (size_t i = 0; i < used.size(); ++i) {
        ASSERT_GE(used[i].x, 0);
        ASSERT_GE(used[i].y, 0);
        ASSERT_LE(used[i].xMax(), 512);
        ASSERT_LE(used[i].yMax(), 512);
        for (size_t j = i + 1; j < used.size(); ++j) ASSERT_TRUE(Apart(used[i], used[j])) << static_cast<int>(h);
      }
      // The free list must stay pruned: a free rectangle inside another offers no extra place.
      // Both orders of a pair are tested, since containment has a direction.
      for (size_t i = 0; i < packer.freeRectangles.size(); ++i) {
        for (size_t j = 0; j < packer.freeRectangles.size(); ++j) {
          if (i != j) {
            ASSERT_FALSE(TexturePacker::IsContainedIn(packer.freeRectangles[i], packer.freeRectangles[j]));
          }
        }
      }
      EXPECT_GT(packer.Occupancy(), 0.5f) << static_cast<int>(h);
      EXPECT_LE(packer.Occupancy(), 1.0f);
    }
  }
}

TEST(TexturePackerTest, ARectangleThatDoesNotFitChangesNothing) {
  TexturePacker packer(64, 64, false);
  packer.Insert(40, 40, Heuristic::RectBestAreaFit);
  const auto freeBefore = packer.freeRectangles;
  // The first square leaves strips 64 - 40 = 24 wide, too narrow for a second. A returned height
  // of 0 is the sign of failure.
  EXPECT_EQ(packer.Insert(40, 40, Heuristic::RectBestAreaFit).height, 0);
  EXPECT_EQ(packer.usedRectangles.size(), 1u);
  EXPECT_EQ(packer.freeRectangles.size(), freeBefore.size());
}

TEST(TexturePackerTest, BestShortSideFitBreaksTiesByTheLongSideThenKeepsTheEarlierRectangle) {
  TexturePacker packer(1024, 1024, false);
  // Short leftovers 5 and 5; long leftovers 40 against 10.
  packer.freeRectangles = {{0, 0, 55, 90}, {500, 0, 55, 60}};
  EXPECT_EQ(packer.Insert(50, 50, Heuristic::RectBestShortSideFit), Rect(500, 0, 50, 50));
  // Both now leave 5 and 10, so the list order decides: a later equal score must not replace the
  // one already found.
  packer.freeRectangles = {{0, 0, 55, 60}, {500, 0, 55, 60}};
  EXPECT_EQ(packer.Insert(50, 50, Heuristic::RectBestShortSideFit), Rect(0, 0, 50, 50));
}

TEST(TexturePackerTest, BatchInsertPlacesTheBestCandidateFirstAndLeavesWhatNoLongerFits) {
  TexturePacker packer(100, 100, false);
  // Leftover areas in the empty bin are 9400, 4000 and 10000 - 6400 = 3600, so 80 x 80 wins
  // although it comes last. That leaves strips 20 deep, where 30 x 20 fits and 100 x 60 does not.
  std::vector<Engine::Vector2Int> sizes{{30, 20}, {100, 60}, {80, 80}};
  std::vector<Rect> placed;
  packer.Insert(sizes, placed, Heuristic::RectBestAreaFit);
  ASSERT_EQ(placed.size(), 2u);
  EXPECT_EQ(placed[0], Rect(0, 0, 80, 80)) << "the tightest fit goes first";
  EXPECT_EQ(placed[1], Rect(0, 80, 30, 20));
  // Placed sizes are taken out of the caller's vector; what stays in it found no room.
  ASSERT_EQ(sizes.size(), 1u);
  EXPECT_EQ(sizes[0].x, 100);
}

TEST(TexturePackerTest, PackTexturesGrowsSquareAtlasesAndRefusesBeyondTheLimit) {
  // The counts lie on both sides of an exact fill: 16 tiles of 256 cover 1024 x 1024 with nothing
  // to spare, and a 17th forces the next doubling. Tiles of 512 do the same at 2048, where further
  // growth is refused.
  struct Case {
    int count, side;
    int expectedSide;  // 0: refused
  } cases[] = {
      {0, 256, 4},
      {16, 256, 1024},
      {17, 256, 2048},
      {16, 512, 2048},
      {17, 512, 0},
  };
  for (const auto& c : cases) {
    std::vector<std::shared_ptr<Engine::Texture2D>> textures;
    for (int i = 0; i < c.count; ++i) textures.push_back(Solid(c.side, c.side, {1, 2, 3, 4}));
    Engine::Texture2D atlas(1, 1);
    auto rects = TexturePacker::PackTextures(atlas, textures, 4, 4, 0, 2047, Heuristic::RectBestAreaFit);
    if (c.expectedSide == 0) {
      EXPECT_FALSE(rects) << c.count << " of " << c.side;
      continue;
    }
    ASSERT_TRUE(rects) << c.count << " of " << c.side;
    EXPECT_EQ(rects->size(), textures.size());
    EXPECT_EQ(atlas.width(), c.expectedSide) << c.count << " of " << c.side;
    EXPECT_EQ(atlas.height(), c.expectedSide);
    for (size_t i = 0; i < rects->size(); ++i) {
      // These fractions, such as 256 / 1024 = 0.25, are exact in a float, so touching edges
      // compare without a tolerance.
      for (size_t j = i + 1; j < rects->size(); ++j) ASSERT_TRUE(Apart((*rects)[i], (*rects)[j]));
    }
  }
  Engine::Texture2D atlas(1, 1);
  // A start size equal to the limit is refused even for a single pixel, whereas growth from 4 may
  // end at 2048, one above the limit.
  EXPECT_FALSE(TexturePacker::PackTextures(atlas, {Solid(1, 1, {})}, 2047, 2047, 0, 2047, Heuristic::RectBestAreaFit));
}

TEST(TexturePackerTest, SixteenTilesLieInRowsOfFourAndTheirPixelsAreCopied) {
  std::vector<std::shared_ptr<Engine::Texture2D>> textures;
  // Red carries the tile's index, so a tile copied to another tile's place shows up below.
  for (int i = 0; i < 16; ++i) textures.push_back(Solid(256, 256, {static_cast<uint8_t>(i), 9, 9, 255}));
  Engine::Texture2D atlas(1, 1);
  auto rects = TexturePacker::PackTextures(atlas, textures, 4, 4, 0, 2047, Heuristic::RectBestAreaFit);
  ASSERT_TRUE(rects);
  for (int i = 0; i < 16; ++i) {
    const Rect& r = (*rects)[i];
    EXPECT_FLOAT_EQ(r.width, 0.25f);
    EXPECT_FLOAT_EQ(r.height, 0.25f);
    // Back from fractions to pixels, then on to the middle of the tile: x = 0.25 gives 256 + 128 =
    // 384.
    const int px = static_cast<int>(r.x * 1024) + 128;
    const int py = static_cast<int>(r.y * 1024) + 128;
    EXPECT_EQ(atlas.GetPixel32(px, py).r, i) << "tile " << i;
  }
  EXPECT_GE(atlas.applies(), 1);
}

TEST(TexturePackerTest, PaddingIsReservedButLeftOutOfTheReturnedRectangle) {
  Engine::Texture2D atlas(1, 1);
  auto rects = TexturePacker::PackTextures(atlas, {Solid(64, 64, {255, 0, 0, 255}), nullptr}, 128, 128, 2, 2047,
                                           Heuristic::RectBestAreaFit);
  ASSERT_TRUE(rects);
  // 66 x 66 is reserved; the rectangle covers the 64 pixels only.
  EXPECT_EQ(atlas.width(), 128);
  EXPECT_EQ((*rects)[0], Rect(0, 0, 0.5f, 0.5f));
  EXPECT_EQ((*rects)[1], Rect()) << "a null texture keeps an empty rectangle";
  EXPECT_EQ(atlas.GetPixel32(64, 0), Engine::Color32{}) << "the padding stays transparent";
  EXPECT_EQ(atlas.GetPixel32(63, 63), (Engine::Color32{255, 0, 0, 255}));
}

TEST(TexturePackerTest, PaddingIsDroppedWhereOnlyTheTextureItselfFits) {
  Engine::Texture2D atlas(1, 1);
  // With its padding the texture needs 66 pixels and so an atlas of 128; the start size is kept
  // instead.
  auto rects = TexturePacker::PackTextures(atlas, {Solid(64, 64, {})}, 64, 64, 2, 2047, Heuristic::RectBestAreaFit);
  ASSERT_TRUE(rects);
  EXPECT_EQ(atlas.width(), 64);
  EXPECT_EQ((*rects)[0], Rect(0, 0, 1, 1));
}

// The target is cleared whole before the textures are copied in: nothing of
// what it held shows between them, also when there is nothing to pack.
TEST(TexturePackerTest, TheTargetIsClearedToTransparentBlackBeforeTheCopies) {
  for (size_t count : {0u, 1u}) {
    Engine::Texture2D atlas(8, 8);
    // White everywhere, so a pixel that escapes the clearing stands out. The atlas also shrinks
    // from 8 to 4, which is asserted before the loops read by coordinate.
    atlas.SetPixels32(std::vector<Engine::Color32>(64, {255, 255, 255, 255}));
    std::vector<std::shared_ptr<Engine::Texture2D>> textures;
    if (count == 1) textures.push_back(Solid(2, 2, {255, 0, 0, 255}));
    ASSERT_TRUE(TexturePacker::PackTextures(atlas, textures, 4, 4, 0, 2047, Heuristic::RectBestAreaFit));
    ASSERT_EQ(atlas.width(), 4);
    for (int y = 0; y < 4; ++y) {
      for (int x = 0; x < 4; ++x) {
        const bool tile = count == 1 && x < 2 && y < 2;
        const Engine::Color32 expected = tile ? Engine::Color32{255, 0, 0, 255} : Engine::Color32{};
        EXPECT_EQ(atlas.GetPixel32(x, y), expected) << count << ": " << x << "," << y;
      }
    }
  }
}

TEST(TexturePackerTest, AZeroStartSizeStillGrows) {
  Engine::Texture2D atlas(1, 1);
  // Zero doubled is still zero, so growth needs a step of its own to leave it.
  auto rects = TexturePacker::PackTextures(atlas, {Solid(8, 8, {})}, 0, 0, 0, 2047, Heuristic::RectBestAreaFit);
  ASSERT_TRUE(rects);
  EXPECT_EQ(atlas.width(), 8);
}

}  // namespace

namespace {

// Five free rectangles, each the only best place under one rule: the rules
// share one scan, and each must still read its own score from it.
TEST(TexturePackerTest, EachPlacementRuleChoosesItsOwnFreeRectangle) {
  const std::vector<Rect> freeRects = {
      {0, 500, 21, 300},    // the shortest leftover side (1) and a long one
      {100, 500, 30, 30},   // the shortest long leftover (10)
      {200, 500, 22, 35},   // the least area left (370)
      {300, 0, 100, 100},   // the lowest top edge (20)
      {500, 600, 60, 60},   // touches two placed rectangles (40)
  };
  const struct {
    Heuristic rule;
    Rect place;
  } cases[] = {
      {Heuristic::RectBestShortSideFit, {0, 500, 20, 20}}, {Heuristic::RectBestLongSideFit, {100, 500, 20, 20}},
      {Heuristic::RectBestAreaFit, {200, 500, 20, 20}},    {Heuristic::RectBottomLeftRule, {300, 0, 20, 20}},
      {Heuristic::RectContactPointRule, {500, 600, 20, 20}},
  };
  for (const auto& c : cases) {
    // A new packer for each rule, because an insert cuts up the free list that the next rule has
    // to see whole.
    TexturePacker packer(1024, 1024, false);
    packer.freeRectangles = freeRects;
    // These lie against the left and lower edges of the free rectangle at (500, 600), with 20
    // units of contact each, which makes the 40 named above.
    packer.usedRectangles = {{480, 600, 20, 20}, {500, 580, 20, 20}};
    EXPECT_EQ(packer.Insert(20, 20, c.rule), c.place) << static_cast<int>(c.rule);
  }
}

}  // namespace
