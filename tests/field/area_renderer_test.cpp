// Area outlines: the border tiles of one area and the cells it covers, one
// outline for two areas of one owner, a newer area of another owner clipped
// at the older one's border with its own border facing it, layers kept
// apart, and tiles drawn only while the area is in view.
#include "field/world/area_renderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "core/field/field_position.h"
#include "platform/engine/scene_object.h"
#include "support/loop_fixture.h"

namespace {

using Zov::Scene::Field::Area::AreaData;
using Zov::Scene::Field::Area::AreaRenderer;
using Tile = AreaRenderer::TileInfo;

class AreaRendererTest : public ZovTest::LoopFixture {
 protected:
  void TearDown() override {
    AreaRenderer::Release();
    LoopFixture::TearDown();
  }
  // An area of `size` cells whose lower-left cell is (x, y) of sector 0.
  static std::shared_ptr<AreaData> Area(const std::string& id, int32_t x, int32_t y, int32_t size, int64_t order,
                                        int32_t owner, AreaData::Layer layer = AreaData::Layer::Guild,
                                        AreaData::Type type = AreaData::Type::MyGuild) {
    return std::make_shared<AreaData>(id, size, Zov::FieldPosition(0, x, y), order, size, layer, type, owner);
  }
  static const AreaRenderer::OrderedArea& Copy(const std::shared_ptr<AreaData>& area) {
    static const AreaRenderer::OrderedArea none;
    const auto* list = AreaRenderer::OrderedAreas(area->AreaLayer);
    if (!list) return none;
    for (const auto& o : *list) {
      if (o.Id == area->Id()) return o;
    }
    return none;
  }
  // Tiles by direction.
  static std::map<int32_t, int> Sides(const AreaRenderer::OrderedArea& area) {
    std::map<int32_t, int> sides;
    for (const auto& t : area.TileInfos) ++sides[t.Direction];
    return sides;
  }
};

TEST_F(AreaRendererTest, OneAreaIsOutlinedOnEachSideAndCoversItsOwnCells) {
  auto a = Area("a", 100, 100, 10, 1, 7);
  std::vector<Tile> tiles;
  AreaRenderer::RectToTile(a->AreaRect, tiles);
  ASSERT_EQ(tiles.size(), 40u);
  const float g = static_cast<float>(Zov::FieldPosition::GridSize());
  // The first upper tile: column 100 on the line y = 110, in cell (100, 109).
  EXPECT_EQ(tiles[0].Location, (Engine::Vector2Int{100, 110}));
  EXPECT_FLOAT_EQ(tiles[0].Position.x, 100.5f * g);
  EXPECT_FLOAT_EQ(tiles[0].Position.z, 109.5f * g);
  // The first right tile on the line x = 110.
  EXPECT_EQ(tiles[20].Location, (Engine::Vector2Int{110, 100}));
  EXPECT_EQ(tiles[20].Direction, AreaRenderer::kRight);

  AreaRenderer::UpdateGuildArea({a});
  EXPECT_EQ(AreaRenderer::DrawnTiles(a->Id()).size(), 40u);
  const Engine::Vector2Int off = Zov::FieldPosition(0, 0, 0).SectorLocationInGalaxy;
  int inside = 0;
  for (int32_t y = 99; y <= 110; ++y) {
    for (int32_t x = 99; x <= 110; ++x) {
      const bool in = AreaRenderer::IsContains(AreaData::Layer::Guild, AreaData::Type::MyGuild, 0,
                                               Engine::Vector2Int{x - off.x, y - off.y});
      const bool expected = x >= 100 && x < 110 && y >= 100 && y < 110;
      EXPECT_EQ(in, expected) << x << "," << y;
      inside += in;
    }
  }
  EXPECT_EQ(inside, 100);
  EXPECT_FALSE(AreaRenderer::IsContains(AreaData::Layer::Guild, AreaData::Type::OtherGuild, 0, {100 - off.x, 100 - off.y}));
}

TEST_F(AreaRendererTest, TwoAreasOfOneOwnerMergeIntoOneOutline) {
  auto older = Area("a", 0, 0, 10, 1, 7);
  auto newer = Area("b", 5, 0, 10, 2, 7);
  AreaRenderer::UpdateGuildArea({older, newer});
  // The newer one loses its left side and its upper and lower tiles over the older one.
  EXPECT_EQ(Sides(Copy(newer)), (std::map<int32_t, int>{{0, 5}, {2, 10}, {3, 5}}));
  // The older one loses its right side only.
  EXPECT_EQ(Sides(Copy(older)), (std::map<int32_t, int>{{0, 10}, {1, 10}, {3, 10}}));
  EXPECT_EQ(AreaRenderer::DrawnTiles(older->Id()).size() + AreaRenderer::DrawnTiles(newer->Id()).size(), 50u)
      << "one outline around (0, 0)-(15, 10)";
}

TEST_F(AreaRendererTest, ANewerAreaOfAnotherOwnerIsClippedAndFacesTheOlderOne) {
  auto older = Area("a", 0, 0, 10, 1, 7);
  auto newer = Area("b", 5, 0, 10, 2, 8);
  AreaRenderer::UpdateGuildArea({newer, older});
  EXPECT_EQ(Copy(older).TileInfos.size(), 40u) << "the older area keeps its outline";
  const auto& b = Copy(newer);
  EXPECT_EQ(b.TileInfos.size(), 30u);
  int facing = 0;
  for (const auto& t : b.TileInfos) {
    if (t.Direction == AreaRenderer::kLeft) {
      EXPECT_EQ(t.Location.x, 11);
      ++facing;
    }
  }
  EXPECT_EQ(facing, 10) << "one left tile per row, in column 10";

  // Another layer is never clipped.
  auto teleport = Area("t", 5, 0, 10, 3, 9, AreaData::Layer::TeleportArea, AreaData::Type::GuildTeleportArea);
  AreaRenderer::UpdateGuildArea({newer, older, teleport});
  EXPECT_EQ(Copy(teleport).TileInfos.size(), 40u);
}

// An area replaced by a smaller one (RemoveArea, then the new one) no longer
// clips its neighbour: the next update draws the neighbour's outline whole,
// whether the replacement is in view or not, and whatever the list's order.
TEST_F(AreaRendererTest, ANeighbourClippedByAReplacedAreaGetsItsOutlineBack) {
  struct Case {
    const char* what;
    bool replacementInView;
    bool neighbourFirst;
  };
  const Case cases[] = {
      {"the replacement in view, listed after the neighbour", true, true},
      {"the replacement in view, listed first", true, false},
      {"the replacement out of view", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto older = Area("a", 0, 0, 10, 1, 7);
    auto newer = Area("b", 5, 0, 10, 2, 8);
    AreaRenderer::UpdateGuildArea({newer, older});
    ASSERT_EQ(Copy(newer).TileInfos.size(), 30u);
    // The older area shrinks to four columns: the same id, no longer touching B.
    auto shrunk = std::make_shared<AreaData>("a", 4, Zov::FieldPosition(0, 0, 0), 1, 4, AreaData::Layer::Guild,
                                             AreaData::Type::MyGuild, 7);
    ASSERT_EQ(shrunk->Id(), older->Id());
    AreaRenderer::RemoveArea(older->Id());
    std::vector<std::shared_ptr<AreaData>> view;
    if (c.replacementInView && !c.neighbourFirst) view.push_back(shrunk);
    view.push_back(newer);
    if (c.replacementInView && c.neighbourFirst) view.push_back(shrunk);
    AreaRenderer::UpdateGuildArea(view);
    EXPECT_EQ(Sides(Copy(newer)), (std::map<int32_t, int>{{0, 10}, {1, 10}, {2, 10}, {3, 10}}));
    EXPECT_EQ(AreaRenderer::DrawnTiles(newer->Id()).size(), 40u);
    AreaRenderer::Release();
  }
}

TEST_F(AreaRendererTest, TilesAreDrawnOnlyWhileTheAreaIsInViewAndAnUnchangedViewRedrawsNothing) {
  auto a = Area("a", 0, 0, 4, 1, 7, AreaData::Layer::Guild, AreaData::Type::GuildTeleportArea);
  AreaRenderer::UpdateGuildArea({a});
  auto tiles = AreaRenderer::DrawnTiles(a->Id());
  ASSERT_EQ(tiles.size(), 16u);
  EXPECT_EQ(tiles.front()->name(), "area_tile_4") << "its type's tile";
  AreaRenderer::UpdateGuildArea({a});
  EXPECT_EQ(AreaRenderer::DrawnTiles(a->Id()), tiles) << "the same objects";

  AreaRenderer::UpdateGuildArea({});
  EXPECT_TRUE(AreaRenderer::DrawnTiles(a->Id()).empty());
  for (const auto& tile : tiles) EXPECT_FALSE(tile->activeSelf()) << "back in the pool";
  AreaRenderer::UpdateGuildArea({a});
  EXPECT_EQ(AreaRenderer::DrawnTiles(a->Id()).size(), 16u);
  AreaRenderer::RemoveArea(a->Id());
  EXPECT_TRUE(AreaRenderer::DrawnTiles(a->Id()).empty());
  AreaRenderer::RemoveArea("nothing");

  // Tiles destroyed with their scene are replaced after a release.
  AreaRenderer::UpdateGuildArea({a});
  for (const auto& tile : AreaRenderer::DrawnTiles(a->Id())) Engine::ObjectOps::DestroyImmediate(tile);
  AreaRenderer::Release();
  AreaRenderer::UpdateGuildArea({a});
  const auto fresh = AreaRenderer::DrawnTiles(a->Id());
  ASSERT_EQ(fresh.size(), 16u);
  for (const auto& tile : fresh) EXPECT_TRUE(tile && tile->activeSelf());
}

TEST_F(AreaRendererTest, TilesComeFromTheTemplateOfTheirTypeAndTurnToTheSideTheyMark) {
  std::vector<Engine::Ref<Engine::SceneObject>> templates;
  for (const char* name : {"tile_mine", "tile_other", "tile_building"}) {
    auto source = Engine::SceneObject::Create(name);
    source->AddComponent<Zov::Scene::Field::Area::AreaTile>();
    source->SetActive(false);
    templates.push_back(source);
  }
  AreaRenderer::TileTemplates(templates);
  auto mine = Area("m", 0, 0, 2, 1, 7);
  auto teleport = Area("t", 20, 0, 2, 2, 8, AreaData::Layer::TeleportArea, AreaData::Type::GuildTeleportArea);
  AreaRenderer::UpdateGuildArea({mine, teleport});
  const auto mineTiles = AreaRenderer::DrawnTiles(mine->Id());
  ASSERT_EQ(mineTiles.size(), 8u);
  for (const auto& tile : mineTiles) EXPECT_EQ(tile->name(), "tile_mine(Clone)");
  const auto teleportTiles = AreaRenderer::DrawnTiles(teleport->Id());
  ASSERT_EQ(teleportTiles.size(), 8u);
  for (const auto& tile : teleportTiles) {
    EXPECT_EQ(tile->name(), "tile_building(Clone)") << "a type beyond the last template uses the last";
  }
  // Two tiles per side of a 2 x 2 area, upper, left, right and lower in turn;
  // the template is modelled for the upper side.
  const float turns[] = {0.0f, 270.0f, 90.0f, 180.0f};
  for (size_t i = 0; i < mineTiles.size(); ++i) {
    const float off = std::fmod(std::fabs(mineTiles[i]->transform()->localEulerAngles().y - turns[i / 2]), 360.0f);
    EXPECT_NEAR(std::min(off, 360.0f - off), 0.0f, 0.01f) << "tile " << i;
  }

  // New templates take the drawn tiles away; the next update draws again.
  AreaRenderer::TileTemplates({});
  EXPECT_TRUE(AreaRenderer::DrawnTiles(mine->Id()).empty());
  AreaRenderer::UpdateGuildArea({mine, teleport});
  ASSERT_EQ(AreaRenderer::DrawnTiles(teleport->Id()).size(), 8u);
  EXPECT_EQ(AreaRenderer::DrawnTiles(teleport->Id()).front()->name(), "area_tile_4");
}

}  // namespace
