// The culling index: answers against a brute-force scan, the leaf rules at
// boundaries, weak holding, replacement by id, the shared result list and
// the projection of the camera's view onto the map.
#include "field/world/cull_entities.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <tuple>

#include "core/field/field_position.h"
#include "field/world/zone_layer.h"
#include "platform/engine/camera.h"
#include "support/loop_fixture.h"

namespace {

using Zov::Scene::Field::CarryingList;
using Zov::Scene::Field::CullEntities;
using Zov::Scene::Field::ICarrying;

// A carrier of one galaxy cell, as a map entity is.
class CellCarrier : public ICarrying {
 public:
  // The cell is given in galaxy coordinates and stored as it is, with no offset added for the
  // sector, so a test that places a carrier outside the origin sector converts the cell first.
  CellCarrier(std::string id, int32_t sector, int32_t x, int32_t y) : id_(std::move(id)), sector_(sector), x_(x), y_(y) {}
  const std::string& Id() const override { return id_; }
  int32_t SectorId() const override { return sector_; }
  // The cell counts as the single point (x, y), not as a square one cell wide, so a view that
  // starts at x + 0.5 misses it.
  bool IsContained(const Engine::Rect& r) const override {
    return Zov::Scene::Field::RectContains(r, static_cast<float>(x_), static_cast<float>(y_));
  }
  bool IsContains(Engine::Vector2Int cell) const override { return cell.x == x_ && cell.y == y_; }
  int32_t x() const { return x_; }
  int32_t y() const { return y_; }

 private:
  std::string id_;
  int32_t sector_, x_, y_;
};

// A set drops repeated ids and the order of the list. A test that cares about duplicates or order
// must also look at the list itself.
std::set<std::string> Ids(const CarryingList& list) {
  std::set<std::string> ids;
  for (const auto& c : list) ids.insert(c->Id());
  return ids;
}

class CullEntitiesTest : public ZovTest::LoopFixture {};

TEST_F(CullEntitiesTest, CullingAnswersWhatABruteForceScanOfTenThousandRecordsFinds) {
  // Build answers true just for a sector that has no tree yet, so this also checks that no earlier
  // test left one behind for sector 0.
  ASSERT_TRUE(CullEntities::Build(0));
  // A fixed seed gives the same carriers and views on every run with one standard library. Another
  // library may map the numbers differently, which does no harm because the expected sets are
  // computed from the carriers themselves.
  std::mt19937 random(49);
  // The tree of sector 0 covers cells -40 to 1240; some records lie beyond it.
  std::uniform_int_distribution<int32_t> cell(-60, 1260);
  // The index holds carriers weakly, so this vector has to keep them alive until the last query.
  std::vector<std::shared_ptr<CellCarrier>> all;
  for (int i = 0; i < 10000; ++i) {
    all.push_back(std::make_shared<CellCarrier>("e" + std::to_string(i), 0, cell(random), cell(random)));
    CullEntities::Add(all.back());
  }
  // Width and height are 1280, so the root ends at -40 + 1280 = 1240. Cells are drawn from -60 to
  // 1260, which leaves a band 20 cells wide outside it on each side.
  const Engine::Rect root(-40, -40, 1280, 1280);
  std::uniform_real_distribution<float> corner(-100.0f, 1300.0f);
  std::uniform_real_distribution<float> side(0.5f, 300.0f);
  for (int q = 0; q < 200; ++q) {
    const Engine::Rect view(corner(random), corner(random), side(random), side(random));
    std::set<std::string> expected;
    for (const auto& c : all) {
      // What the tree holds: carriers inside its root.
      if (c->IsContained(view) && c->IsContained(root)) expected.insert(c->Id());
    }
    const auto& answer = CullEntities::Culling(view);
    // Ids would hide an id returned twice, so the length of the raw list is compared as well.
    EXPECT_EQ(answer.size(), expected.size()) << "each id once";
    EXPECT_EQ(Ids(answer), expected) << view.x << "," << view.y << " " << view.width << "x" << view.height;
  }
  // Every cell query finds exactly the records of that cell.
  for (int q = 0; q < 200; ++q) {
    // Asking for the cells of known records gives each query at least one hit, which random cells
    // could not promise.
    const auto& c = all[static_cast<size_t>(q)];
    // A carrier beyond the root is not in the tree. The inner loop needs no such test, since
    // records that share this cell share its place inside the root.
    if (!c->IsContained(root)) continue;
    std::set<std::string> expected;
    for (const auto& other : all) {
      if (other->x() == c->x() && other->y() == c->y()) expected.insert(other->Id());
    }
    EXPECT_EQ(Ids(CullEntities::Get(Engine::Vector2Int{c->x(), c->y()})), expected);
  }
}

// Clearing an area empties the leaves that overlap it, and only those: a
// leaf that merely touches the area's edge keeps its carriers.
TEST_F(CullEntitiesTest, ClearingAnAreaEmptiesOnlyTheLeavesThatOverlapIt) {
  // A tree of its own, apart from the shared index, so Cull writes to a list that the test owns.
  Zov::Scene::Field::QuadTree tree;
  tree.Build(0);  // leaves of 10 cells from -40
  std::vector<std::shared_ptr<CellCarrier>> held;
  // Leaves start at -40 + 10k, so cell 99 lies in the leaf from 90 to 100 and cell 100 in the one
  // from 100 to 110. The cleared area ends at 100: it overlaps the first and just touches the
  // second.
  for (auto [id, x, y] : {std::tuple{"inside", 10, 10}, std::tuple{"corner", 99, 99}, std::tuple{"touching", 100, 100},
                          std::tuple{"far", 1000, 1000}}) {
    // Kept alive here, so a carrier missing from a later answer was removed by Clear and did not
    // simply expire.
    held.push_back(std::make_shared<CellCarrier>(id, 0, x, y));
    tree.AddCarrying(held.back());
  }
  tree.Clear(Engine::Rect(0, 0, 100, 100));
  CarryingList left;
  tree.Cull(Engine::Rect(-40, -40, 1280, 1280), left);
  EXPECT_EQ(Ids(left), (std::set<std::string>{"touching", "far"}));
  tree.Clear();
  // Emptied by hand, so whatever the list holds afterwards was added by the second Cull.
  left.clear();
  tree.Cull(Engine::Rect(-40, -40, 1280, 1280), left);
  EXPECT_TRUE(left.empty());
}

// The blocks below run in order on the one tree built here. Each uses its own carriers, which
// expire with the block unless the shared list still holds them until the next query.
TEST_F(CullEntitiesTest, LeafBoundariesWeakHoldingAndReplacementById) {
  ASSERT_TRUE(CullEntities::Build(0));
  EXPECT_FALSE(CullEntities::Build(0)) << "a second build of a sector changes nothing";

  {
    SCOPED_TRACE("a cell on a leaf boundary is stored once and found by its cell");
    // Cell 0 is -40 + 4 * 10, a boundary on both axes, so (0, 0) is a corner where four leaves
    // meet.
    auto onEdge = std::make_shared<CellCarrier>("edge", 0, 0, 0);  // leaves start at -40 + 10k
    CullEntities::Add(onEdge);
    EXPECT_EQ(CullEntities::Culling(Engine::Rect(-40, -40, 1280, 1280)).size(), 1u);
    EXPECT_EQ(Ids(CullEntities::Get(Engine::Vector2Int{0, 0})), std::set<std::string>{"edge"});
    EXPECT_TRUE(CullEntities::Get(Engine::Vector2Int{1, 0}).empty());
    CullEntities::Remove(*onEdge);
    EXPECT_TRUE(CullEntities::Get(Engine::Vector2Int{0, 0}).empty());
  }
  {
    SCOPED_TRACE("a carrier nothing else holds is missing from every answer");
    auto gone = std::make_shared<CellCarrier>("gone", 0, 500, 500);
    CullEntities::Add(gone);
    // This answer puts a strong reference into the shared list, so resetting the local pointer
    // alone would not yet end the carrier.
    EXPECT_EQ(CullEntities::Get(Engine::Vector2Int{500, 500}).size(), 1u);
    CullEntities::Get(Engine::Vector2Int{0, 0});  // the shared list lets go of it
    gone.reset();
    EXPECT_TRUE(CullEntities::Get(Engine::Vector2Int{500, 500}).empty());
    EXPECT_TRUE(CullEntities::Culling(Engine::Rect(490, 490, 20, 20)).empty());
  }
  {
    SCOPED_TRACE("a newer carrier of the same id takes the older one's place");
    auto older = std::make_shared<CellCarrier>("same", 0, 300, 300);
    // Both carriers stay alive through the query, so a single result can come from replacement but
    // not from the older one expiring.
    auto newer = std::make_shared<CellCarrier>("same", 0, 300, 300);
    CullEntities::Add(older);
    CullEntities::Add(newer);
    const auto& found = CullEntities::Get(Engine::Vector2Int{300, 300});
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].get(), newer.get());
  }
  {
    SCOPED_TRACE("a zone touching a view only along an edge is not in it");
    auto zone = std::make_shared<Zov::Scene::Field::Zone::Carrier>(Zov::FieldPosition(0, 40, 40), 1, 0, true);
    CullEntities::Add(zone);
    EXPECT_TRUE(CullEntities::Culling(Engine::Rect(0, 0, 40, 40)).empty());
    // Half a cell more on each side turns the shared edge at 40 into a real overlap.
    EXPECT_EQ(Ids(CullEntities::Culling(Engine::Rect(0, 0, 40.5f, 40.5f))), std::set<std::string>{zone->Id()});
    EXPECT_EQ(zone->Id(), "0_zone_1_40_40");
  }
  {
    SCOPED_TRACE("one shared list: the next query refills it");
    auto held = std::make_shared<CellCarrier>("held", 0, 300, 300);
    CullEntities::Add(held);
    const auto& first = CullEntities::Culling(Engine::Rect(299, 299, 2, 2));
    EXPECT_EQ(first.size(), 1u);
    const auto& second = CullEntities::Culling(Engine::Rect(900, 900, 1, 1));
    // Both names refer to the same list, so the second query empties what the first returned. Code
    // that needs an answer after another query must copy it.
    EXPECT_EQ(&first, &second);
    EXPECT_TRUE(first.empty());
  }
  {
    SCOPED_TRACE("carriers of a sector without a tree are not stored");
    // Cell (10, 10) lies inside the tree of sector 0. The empty answer below shows that a carrier
    // is filed by its SectorId and is not put into whichever tree covers its cell.
    auto elsewhere = std::make_shared<CellCarrier>("far", 7, 10, 10);
    CullEntities::Add(elsewhere);
    EXPECT_TRUE(CullEntities::Get(Engine::Vector2Int{10, 10}).empty());
    EXPECT_FALSE(CullEntities::Clear(7));
    EXPECT_TRUE(CullEntities::Clear(0));
    EXPECT_TRUE(CullEntities::Get(Engine::Vector2Int{300, 300}).empty());
  }
}

TEST_F(CullEntitiesTest, AViewAcrossTwoSectorsAnswersBothTreesInTheirBuildOrder) {
  auto config = std::make_shared<Zov::FieldConfig>();
  // Sector 1 sits at (0, 0) and sector 2 at (1, 0). The two lookups must stay inverse to each
  // other.
  config->SectorCoordinateLookup = [](int32_t id) { return Engine::Vector2Int{id == 2 ? 1 : 0, 0}; };
  config->SectorIdLookup = [](Engine::Vector2Int c) { return c.x == 1 ? 2 : 1; };
  Zov::FieldPosition::SetFieldConfig(config);
  // Sector 2 is built first on purpose: build order then differs from the order of the ids and
  // from left to right, so the check on the answer's order can tell them apart.
  ASSERT_TRUE(CullEntities::Build(2));
  ASSERT_TRUE(CullEntities::Build(1));
  const auto left = Zov::FieldPosition(1, 1199, 5).LocationInGalaxy;
  const auto right = Zov::FieldPosition(2, 0, 5).LocationInGalaxy;
  auto a = std::make_shared<CellCarrier>("in-1", 1, left.x, left.y);
  auto b = std::make_shared<CellCarrier>("in-2", 2, right.x, right.y);
  CullEntities::Add(a);
  CullEntities::Add(b);
  // The extra 1 in the width puts the right carrier inside the view and not on its far edge. With
  // cells 1199 and 1200, for example, the view would run from 1199 to 1201.
  const auto& both = CullEntities::Culling(Engine::Rect(static_cast<float>(left.x), 0, static_cast<float>(right.x - left.x + 1), 10));
  ASSERT_EQ(both.size(), 2u);
  EXPECT_EQ(both[0]->Id(), "in-2") << "the tree built first answers first";
  EXPECT_EQ(both[1]->Id(), "in-1");
  // The config is shared static state, so it is taken away again before other tests use positions.
  Zov::FieldPosition::SetFieldConfig(nullptr);
}

TEST_F(CullEntitiesTest, TheViewProjectsOnTheMapPlaneAndARayAlongItLandsAtTheOrigin) {
  Engine::Camera camera;
  camera.targetWidth = 200;
  camera.targetHeight = 100;
  camera.fieldOfView = 60.0f;
  // Straight down from 1000 units above (100, 0, 200).
  camera.SetRotation(Engine::Quaternion::Euler(90.0f, 0.0f, 0.0f));
  // The eye position is passed in, while the camera itself stays at the origin. The corners are
  // where the view meets the plane at height 0.
  const auto& corners = CullEntities::CalcFrustum(camera, nullptr, 0.0f, Engine::Vector3(100, 1000, 200));
  EXPECT_EQ(camera.Position().y, 0.0f) << "the camera is put back";
  for (const auto& p : corners) EXPECT_NEAR(p.y, 0.0f, 1e-3);
  const Engine::Rect view = CullEntities::CalcViewRect(corners);
  // Half of the 60 degree vertical angle gives tan(30) * 1000 = 577.4 units. The view is thus
  // 1154.7 units high and, at an aspect of 200 / 100, 2309.4 wide. A cell is 10 units, so the rect
  // measures about 115.5 by 230.9 cells, centred on (10, 20), with its y taken from world z.
  const float halfHeight = std::tan(30.0f * 3.14159265f / 180.0f) * 1000.0f;
  EXPECT_NEAR(view.height * 10.0f, 2 * halfHeight, 1.0f);
  EXPECT_NEAR(view.width * 10.0f, 4 * halfHeight, 2.0f);
  EXPECT_NEAR(view.center().x * 10.0f, 100.0f, 1.0f);
  EXPECT_NEAR(view.center().y * 10.0f, 200.0f, 1.0f);

  // From height 10, dividing by a slope of 0.00001 would give a point about a million units away.
  // A ray this close to parallel yields the zero vector instead.
  const auto along = CullEntities::IntersectPlane(Engine::Vector3(5, 10, 5), Engine::Vector3(1, 0.00001f, 0), 0.0f);
  EXPECT_EQ(along.x, 0.0f);
  EXPECT_EQ(along.y, 0.0f);
  EXPECT_EQ(along.z, 0.0f);
}

}  // namespace
