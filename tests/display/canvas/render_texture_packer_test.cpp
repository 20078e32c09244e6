/*
 * Checks how a square canvas is cut into sections and how items are placed in them without
 * overlap. Resize builds the sections and one free rectangle for each. An insertion takes room
 * from the free list, adds the taken pixels to the used list and returns a section index with a
 * rectangle in fractions of that section. Packing a whole list works on the same lists but picks
 * the canvas size itself, so the tests that insert or search directly call Resize first.
 */
#include "display/canvas/render_texture_packer.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using Zov::Effect::RenderTextureCanvas::Packer::RenderTexturePacker;
using Engine::Rect;

TEST(RenderTexturePackerTest, ResizeCutsTheCanvasIntoSectionsRowByRow) {
  RenderTexturePacker packer(2048);
  packer.Resize(512);
  ASSERT_EQ(packer.Sections().size(), 1u);
  EXPECT_EQ(packer.Sections()[0].PositionRect, Rect(0, 0, 512, 512));
  EXPECT_EQ(packer.Sections()[0].Size(), 512);

  packer.Resize(4096);
  ASSERT_EQ(packer.Sections().size(), 4u);
  const Rect expected[] = {{0, 0, 2048, 2048}, {2048, 0, 2048, 2048}, {0, 2048, 2048, 2048}, {2048, 2048, 2048, 2048}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(packer.Sections()[i].SectionIndex, i);
    EXPECT_EQ(packer.Sections()[i].PositionRect, expected[i]);
  }
  EXPECT_EQ(packer.FreeRectangles().size(), 4u);

  packer.Resize(8192);
  ASSERT_EQ(packer.Sections().size(), 16u);
  // At 8192 a row holds 8192 / 2048 = 4 sections, so index 5 is the second section of the second
  // row.
  EXPECT_EQ(packer.Sections()[5].PositionRect, Rect(2048, 2048, 2048, 2048));
  // The far edges are open: x = 2048 belongs to the section that starts there.
  EXPECT_FALSE(packer.Sections()[0].IsContainsPoint({2048, 0}));
  EXPECT_TRUE(packer.Sections()[1].IsContainsPoint({2048, 0}));
}

// With a gap of 1, a 100x50 item takes 101x51. At 512x100 the width would need 513 of 512 pixels,
// so that side alone drops its gap and the item takes 512x101.
TEST(RenderTexturePackerTest, AnItemKeepsItsGapWhereThereIsRoomAndDropsItWhereThereIsNot) {
  struct Case {
    int width, height;
    Rect placed;  // canvas pixels, gap included
    Rect packed;  // fractions of the section, gap excluded
  } cases[] = {
      {100, 50, {0, 0, 101, 51}, {0, 0, 100.0f / 512, 50.0f / 512}},
      {512, 100, {0, 0, 512, 101}, {0, 0, 1, 100.0f / 512}},
      {512, 512, {0, 0, 512, 512}, {0, 0, 1, 1}},
  };
  for (const auto& c : cases) {
    RenderTexturePacker packer(2048);
    packer.Resize(512);
    auto data = packer.InsertRenderTextureCanvasItem({c.width, c.height, true}, 1);
    ASSERT_TRUE(data) << c.width << "x" << c.height;
    EXPECT_EQ(data->SectionIndex, 0);
    EXPECT_EQ(packer.UsedRectangles().back(), c.placed);
    EXPECT_EQ(data->CanvasItemPositionRect, c.packed);
  }
}

// The leftovers are full-length strips: 512 - 51 = 461 high past the item's y end, and 512 - 101 =
// 411 wide past its x end. Both cover the area from (101, 51) on, so a later placement there has
// to cut both.
TEST(RenderTexturePackerTest, TheFirstPlacementSplitsTheSectionIntoTwoOverlappingFreeRectangles) {
  RenderTexturePacker packer(2048);
  packer.Resize(512);
  ASSERT_TRUE(packer.InsertRenderTextureCanvasItem({100, 50, true}, 1));
  ASSERT_EQ(packer.FreeRectangles().size(), 2u);
  EXPECT_EQ(packer.FreeRectangles()[0], Rect(0, 51, 512, 461));
  EXPECT_EQ(packer.FreeRectangles()[1], Rect(101, 0, 411, 512));
}

// The area fit is the free area minus the item's: 60 * 60 - 50 * 50 = 1100, and 72 * 50 - 50 * 50
// = 1100 as well, with sides of 22 and 0 left over.
TEST(RenderTexturePackerTest, BestAreaFitBreaksTiesByTheShortSideThenByListOrder) {
  struct Case {
    std::vector<Rect> free;
    Rect expected;
  } cases[] = {
      // Area fits 7500 and 1100.
      {{{0, 0, 100, 100}, {200, 0, 60, 60}}, {200, 0, 50, 50}},
      // Equal area fit (1100 each); the short side leftover is 10 against 0.
      {{{0, 0, 60, 60}, {100, 0, 72, 50}}, {100, 0, 50, 50}},
      // A full tie keeps the earlier rectangle.
      {{{0, 0, 60, 60}, {100, 0, 60, 60}}, {0, 0, 50, 50}},
  };
  for (const auto& c : cases) {
    RenderTexturePacker packer(2048);
    packer.Resize(512);
    packer.SetFreeRectangles(c.free);
    EXPECT_EQ(packer.FindPositionForNewNodeBestAreaFit(50, 50), c.expected);
  }
}

TEST(RenderTexturePackerTest, PackingDoublesTheCanvasUntilEveryLiveItemFits) {
  RenderTexturePacker packer(2048);
  // A side of 600 cannot fit in 512, so the canvas doubles once. Slots stay in input order: the
  // dead item leaves an empty slot, and the third item keeps index 2.
  auto slots = packer.PackRenderTextureCanvasItems({{600, 600, true}, {10, 10, false}, {20, 20, true}}, 512, 1);
  EXPECT_EQ(packer.Size(), 1024);
  ASSERT_EQ(slots.size(), 3u);
  ASSERT_TRUE(slots[0]);
  EXPECT_FALSE(slots[1]) << "an item whose source is gone takes no room";
  ASSERT_TRUE(slots[2]);
  EXPECT_EQ(packer.UsedRectangles().size(), 2u);
}

TEST(RenderTexturePackerTest, AnItemLargerThanASectionIsLeftOutInsteadOfGrowingTheCanvasForEver) {
  RenderTexturePacker packer(512);
  // Sections stop at 512 here, so no canvas size could ever hold a width of 600. The small item
  // must still get its place.
  auto slots = packer.PackRenderTextureCanvasItems({{600, 10, true}, {10, 10, true}}, 512, 1);
  EXPECT_FALSE(slots[0]);
  EXPECT_TRUE(slots[1]);
  EXPECT_EQ(packer.Size(), 512);
}

TEST(RenderTexturePackerTest, RandomItemsNeverOverlapAndEachLiesInsideItsSection) {
  std::mt19937 random(46);
  std::uniform_int_distribution<int> side(1, 700);
  std::vector<RenderTexturePacker::CanvasItem> items;
  // Every 17th item, from index 0, is dead. The longest side of 700 is far below the 2048 section
  // limit, so each live item must get a slot.
  for (int i = 0; i < 300; ++i) items.push_back({side(random), side(random), i % 17 != 0});
  RenderTexturePacker packer(2048);
  auto slots = packer.PackRenderTextureCanvasItems(items, 512, 1);
  const auto& used = packer.UsedRectangles();
  for (size_t i = 0; i < used.size(); ++i) {
    for (size_t j = i + 1; j < used.size(); ++j) {
      // Touching edges count as apart, because the far edges are open.
      const bool apart = used[i].xMax() <= used[j].x || used[j].xMax() <= used[i].x || used[i].yMax() <= used[j].y ||
                         used[j].yMax() <= used[i].y;
      ASSERT_TRUE(apart) << i << " and " << j;
    }
  }
  for (size_t i = 0; i < items.size(); ++i) {
    ASSERT_EQ(slots[i].has_value(), items[i].sourceAlive) << i;
    if (!slots[i]) continue;
    const Rect& r = slots[i]->CanvasItemPositionRect;
    EXPECT_GE(r.x, 0.0f);
    EXPECT_GE(r.y, 0.0f);
    EXPECT_LE(r.xMax(), 1.0f + 1e-6f);
    EXPECT_LE(r.yMax(), 1.0f + 1e-6f);
  }
}

}  // namespace
