// The backdrop tiles: tiles per sector from the configuration, a pattern
// chosen once by weight and shared by every sector, the tiles' rectangles
// reaching past their edge and their objects at the rectangle's centre, the
// kind-0 stand-in for a kind without pool, and no tiles without a
// configuration.
#include "field/world/deco_tile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "data/tables/manager_decl.h"
#include "data/tables/map_tables.h"
#include "field/world/cull_entities.h"
#include "field/world/deco_layer.h"
#include "platform/engine/random.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "support/log_capture.h"
#include "support/loop_fixture.h"

namespace {

namespace Tile = Zov::Scene::Field::Deco::Tile;
using Zov::Scene::Field::CullEntities;

// Feeds the tile renderer a configuration and templates from memory through the deco seams, so a
// test controls both by one string. Start stores the text and creates the renderer,
// CullEntities::Build prepares a sector for culling, and Build on the renderer then adds that
// sector's carriers. Culled reads them back as the view would find them, and UpdateCulled turns
// such a list into shown objects. The carriers registered for culling and the kind pattern are
// static state that outlives a single renderer.
class DecoTileTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    log_ = std::make_unique<ZovTest::LogCapture>();
    ASSERT_TRUE(Zov::Table::Manager::server_list.LoadTable(
        R"([{"KEY":1,"POS_X":0,"POS_Y":0},{"KEY":4,"POS_X":2,"POS_Y":1}])", false));
    auto& seams = Zov::Scene::Field::Deco::DecoSeamsOf();
    // An empty config_ answers as a configuration that does not load. The lambda reads the member
    // at call time, so the text has to be set before the renderer asks for it.
    seams.LoadText = [this](const std::string& kind, const std::string& name) -> std::optional<std::string> {
      if (kind != "fieldmapobject_config" || name != "DecoTileConfig" || config_.empty()) return std::nullopt;
      return config_;
    };
    // The name "missing" stands for a template that cannot be found. Any other name yields an
    // inactive prototype carrying that name, which lets a test tell from an object's name which
    // kind's pool it came from.
    seams.LoadTemplate = [](const std::string&, const std::string& name) {
      if (name == "missing") return Engine::Ref<Engine::SceneObject>();
      auto prototype = Engine::SceneObject::Create(name);
      prototype->SetActive(false);
      return prototype;
    };
  }
  void TearDown() override {
    CullEntities::Release();
    Zov::Table::Manager::server_list.dicData.Clear();
    log_.reset();
    LoopFixture::TearDown();
  }
  // The configuration is stored first because the renderer has already read it when AddComponent
  // returns; the tests look at Config_ straight after this call.
  Engine::Ref<Tile::Renderer> Start(std::string config) {
    config_ = std::move(config);
    return Engine::SceneObject::Create("tiles")->AddComponent<Tile::Renderer>();
  }
  // The cast drops carriers of other types, since the culling result is not limited to tiles.
  static std::vector<Tile::CarrierPtr> Culled(const Engine::Rect& view) {
    std::vector<Tile::CarrierPtr> found;
    for (const auto& c : CullEntities::Culling(view)) {
      if (auto tile = std::dynamic_pointer_cast<Tile::Carrier>(c)) found.push_back(tile);
    }
    return found;
  }
  std::unique_ptr<ZovTest::LogCapture> log_;
  std::string config_;
};

constexpr const char* kTwoKinds =
    R"({"TileSize":[1024,1024],"TileY":-300,"Tiles":[{"Rate":0.1,"Template":"a"},{"Rate":0.3,"Template":"b"}]})";

TEST_F(DecoTileTest, ASectorGetsTwelveByTwelveTilesStartingHalfAGapBeforeIt) {
  auto tiles = Start(kTwoKinds);
  ASSERT_TRUE(tiles->Config_);
  EXPECT_EQ(tiles->Config_->TileY, -300.0f);
  const Zov::FieldPosition sector(4, 0, 0);
  CullEntities::Build(4);
  tiles->Build(sector);
  // 1024 world units are 102.4 map cells at 10 units a cell. A sector is 1200 cells wide, and 1200
  // / 102.4 = 11.7 rounds up to 12.
  EXPECT_EQ(tiles->CountOfTile(), (Engine::Vector2Int{12, 12}));
  ASSERT_EQ(tiles->Carriers().size(), 144u);
  EXPECT_FLOAT_EQ(tiles->LogicalTileSize().x, 102.4f);
  // Sector coordinates (2, 1), gap 6: the first tile starts (6, 3) cells before the sector.
  const auto& first = tiles->Carriers().front();
  EXPECT_EQ(first->Id(), "4_deco_tile_0_0");
  EXPECT_FLOAT_EQ(first->LogicalRect.x, static_cast<float>(sector.LocationInGalaxy.x) - 6.0f);
  EXPECT_FLOAT_EQ(first->LogicalRect.y, static_cast<float>(sector.LocationInGalaxy.y) - 3.0f);
  EXPECT_FLOAT_EQ(first->LogicalRect.width, 153.6f) << "1.5 tiles, so a tile comes into view early";
  // Its object stands 0.75 of a tile from that corner, at height 0.
  EXPECT_NEAR(first->WorldCenter.x, (first->LogicalRect.x + 76.8f) * 10.0f, 1e-2);
  // The configured TileY of -300 is loaded but does not enter the carrier's centre.
  EXPECT_EQ(first->WorldCenter.y, 0.0f);
  const auto& last = tiles->Carriers().back();
  EXPECT_EQ(last->Id(), "4_deco_tile_11_11");
  // The twelfth column starts at -6 + 11 * 102.4 = 1120.4 cells and is 153.6 wide, so it ends at
  // 1274, past the 1206 asked for here.
  EXPECT_GT(last->LogicalRect.xMax(), static_cast<float>(sector.LocationInGalaxy.x + 1200 + 6))
      << "a row of tiles reaches beyond the sector and its gap";
}

TEST_F(DecoTileTest, KindsAreDrawnByWeightOnceAndEverySectorShowsTheSamePattern) {
  // A fixed seed makes the weighted draw repeatable, so the count bounds below cannot fail by
  // chance from run to run.
  Engine::Random::InitState(12345);
  auto tiles = Start(kTwoKinds);
  CullEntities::Build(1);
  CullEntities::Build(4);
  tiles->Build(Zov::FieldPosition(1, 0, 0));
  // A copy, not a reference: the last check compares it with the static pattern as it stands after
  // a leave and a rebuild.
  const auto pattern = Tile::Renderer::TileIndices();
  ASSERT_EQ(pattern.size(), 144u);
  const int first = static_cast<int>(std::count(pattern.begin(), pattern.end(), 0));
  // The weights need not add up to 1. Kind 0 has 0.1 of a total 0.4, a quarter, so 36 of 144 tiles
  // are expected and 19 to 53 are accepted.
  EXPECT_GT(first, 144 / 4 - 18) << "about one tile in four is of the lighter kind";
  EXPECT_LT(first, 144 / 4 + 18);
  EXPECT_EQ(std::count(pattern.begin(), pattern.end(), 1), 144 - first);

  tiles->Build(Zov::FieldPosition(4, 0, 0));
  // Carriers are kept in build order: sector 1 fills places 0 to 143 and sector 4 follows from
  // 144, so equal offsets are the same tile of the pattern.
  for (size_t i = 0; i < 144; ++i) {
    EXPECT_EQ(tiles->Carriers()[i]->TileIndex, tiles->Carriers()[144 + i]->TileIndex) << i;
  }
  tiles->OnLeave();
  EXPECT_TRUE(tiles->Carriers().empty());
  CullEntities::Release();
  CullEntities::Build(1);
  tiles->Build(Zov::FieldPosition(1, 0, 0));
  EXPECT_EQ(Tile::Renderer::TileIndices(), pattern) << "the kinds stay across a leave";
}

TEST_F(DecoTileTest, TilesInViewShowPooledObjectsAndAKindWithoutPoolShowsKindZero) {
  auto tiles = Start(
      R"({"TileSize":[1024,1024],"Tiles":[{"Rate":0.5,"Template":"a"},{"Rate":0.5,"Template":"missing"}]})");
  CullEntities::Build(1);
  tiles->Build(Zov::FieldPosition(1, 0, 0));
  EXPECT_TRUE(log_->Contains("tile kind 1 (missing) has no template; it is left out of the choice"));
  const auto& kinds = Tile::Renderer::TileIndices();
  EXPECT_EQ(std::count(kinds.begin(), kinds.end(), 0), 144) << "a kind that cannot be shown is never chosen";
  auto inView = Culled(Engine::Rect(10, 10, 20, 20));
  ASSERT_FALSE(inView.empty());
  // A carrier of the kind without a pool still shows, from kind 0's pool.
  inView.push_back(std::make_shared<Tile::Carrier>(1, 1, 11, 11, Engine::Vector2(2000, 2000)));
  // The hand-made carrier is needed because the draw leaves kind 1 out, so the fallback to kind 0
  // would otherwise not be reached.
  tiles->UpdateCulled(inView);
  ASSERT_EQ(tiles->ActivatedCarriers().size(), inView.size());
  for (const auto& carrier : inView) {
    auto object = tiles->ShownObject(carrier->Id());
    ASSERT_TRUE(object) << carrier->Id() << " of kind " << carrier->TileIndex;
    // rfind with position 0 can match only at the start, so this is a prefix test that allows a
    // pooled copy a longer name.
    EXPECT_EQ(object->name().rfind("a", 0), 0u) << "every kind shows from a pool, kind 0's when its own has none";
    EXPECT_EQ(object->transform()->position(), carrier->WorldCenter);
    EXPECT_EQ(object->transform()->parent(), tiles->transform());
  }
  // The reference is taken while the tile is in view; once the view is empty the object is
  // switched off, and can still be inspected through it.
  auto shown = tiles->ShownObject(inView.front()->Id());
  tiles->UpdateCulled({});
  EXPECT_FALSE(shown->activeSelf());
  EXPECT_TRUE(tiles->ActivatedCarriers().empty());
}

TEST_F(DecoTileTest, WithoutTheConfigurationTilesAreSmallerCarryNoKindAndShowNothing) {
  auto tiles = Start("");
  EXPECT_FALSE(tiles->Config_);
  EXPECT_TRUE(log_->Contains("the tile configuration DecoTileConfig does not load"));
  CullEntities::Build(1);
  tiles->Build(Zov::FieldPosition(1, 0, 0));
  // 256 units are 25.6 cells, and 1200 / 25.6 = 46.9 rounds up to 47.
  EXPECT_EQ(tiles->CountOfTile(), (Engine::Vector2Int{47, 47})) << "256-unit tiles";
  EXPECT_EQ(tiles->Carriers().front()->TileIndex, -1);
  tiles->UpdateCulled(Culled(Engine::Rect(10, 10, 20, 20)));
  EXPECT_TRUE(tiles->ActivatedCarriers().empty());
}


// A tile size of less than one map cell each way (none, negative, or a
// sliver that would cut a sector into millions of tiles) reads as the
// default 1024-unit tiles.
TEST_F(DecoTileTest, ATileSizeBelowOneCellReadsAsTheDefaultSize) {
  // One bad axis is enough to be refused, whichever it is. 9.99 lies just under the 10 units of a
  // cell, which pins the limit from below.
  for (const char* size : {"[0,0]", "[-5,1024]", "[0.001,1024]", "[1024,9.99]"}) {
    auto tiles = Start(std::string(R"({"TileSize":)") + size + R"(,"Tiles":[{"Rate":1,"Template":"a"}]})");
    ASSERT_TRUE(tiles->Config_) << size;
    CullEntities::Build(1);
    tiles->Build(Zov::FieldPosition(1, 0, 0));
    EXPECT_EQ(tiles->CountOfTile(), (Engine::Vector2Int{12, 12})) << size;
    // Both the culling data and the renderer go before the next size, so a round does not see the
    // carriers of the one before.
    CullEntities::Release();
    Engine::DestroyImmediate(tiles->sceneObject());
  }
}

}  // namespace
