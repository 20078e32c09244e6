// The decoration layers: records repeated per built sector with ids told
// apart by sector and index, footprints in galaxy cells, one pool per asset
// (made once, none for a bundle the table lacks), objects that go back to
// their pool when they leave the view and come again, and the manager's view
// filter by layer name.
#include "field/world/deco_layer.h"

#include <gtest/gtest.h>

#include "data/tables/manager_decl.h"
#include "data/tables/map_tables.h"
#include "field/world/cull_entities.h"
#include "platform/engine/camera.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "support/log_capture.h"
#include "support/loop_fixture.h"

namespace {

namespace Deco = Zov::Scene::Field::Deco;
using Zov::Scene::Field::CullEntities;

// Runs the layers against real culling trees but with a fake template loader, which counts its
// calls in loads_ so that tests can tell how often an asset was asked for.
class DecoLayerTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    log_ = std::make_unique<ZovTest::LogCapture>();
    // Three sectors in a row along x, at 0, 1 and 2, so a sector's offset shows in the x
    // coordinate alone.
    ASSERT_TRUE(Zov::Table::Manager::server_list.LoadTable(
        R"([{"KEY":1,"POS_X":0,"POS_Y":0},{"KEY":5,"POS_X":1,"POS_Y":0},{"KEY":7,"POS_X":2,"POS_Y":0}])", false));
    // The trees must exist before a layer is built, because carriers of a sector without a tree
    // are not stored.
    for (int32_t sector : {1, 5, 7}) CullEntities::Build(sector);
    Deco::DecoSeamsOf().LoadTemplate = [this](const std::string& kind, const std::string& name) {
      // Counted before the check for "missing", so a failed load counts too.
      ++loads_[kind + "/" + name];
      if (name == "missing") return Engine::Ref<Engine::SceneObject>();
      auto prototype = Engine::SceneObject::Create(name);
      prototype->SetActive(false);
      return prototype;
    };
  }
  // The trees and the table are static and would otherwise reach the next test, where Build would
  // refuse a sector that still has its tree.
  void TearDown() override {
    CullEntities::Release();
    Zov::Table::Manager::server_list.dicData.Clear();
    log_.reset();
    LoopFixture::TearDown();
  }
  // Size is in world units, its y running along world z. The default of 20 by 20 therefore covers
  // 2 by 2 cells at scale 1.
  static Deco::PostData Record(std::string asset, Engine::Vector3 position, Engine::Vector2 size = {20, 20},
                               std::string bundle = "fieldmapobject_nebula") {
    Deco::PostData record;
    record.AssetBundleName = std::move(bundle);
    record.AssetName = std::move(asset);
    record.Size = size;
    record.Position = position;
    return record;
  }
  static Engine::Ref<Deco::Renderer> Layer(const std::string& name, std::vector<Deco::PostData> records,
                                           const Engine::Ref<Engine::Transform>& parent = {}) {
    auto object = Engine::SceneObject::Create(name);
    if (parent) object->transform()->SetParent(parent, false);
    auto layer = object->AddComponent<Deco::Renderer>();
    // The name becomes part of every carrier id, as in "5_deco_nebula_0", so it has to be set
    // before Build.
    layer->LayerName = name;
    layer->PostDatas = std::move(records);
    return layer;
  }
  // Copies the decorations out of the shared result list, leaving other kinds of carrier behind,
  // so the answer outlasts the next query.
  static std::vector<Deco::CarrierPtr> Culled(const Engine::Rect& view) {
    std::vector<Deco::CarrierPtr> found;
    for (const auto& c : CullEntities::Culling(view)) {
      if (auto deco = std::dynamic_pointer_cast<Deco::Carrier>(c)) found.push_back(deco);
    }
    return found;
  }
  std::unique_ptr<ZovTest::LogCapture> log_;
  std::map<std::string, int> loads_;
};

TEST_F(DecoLayerTest, ALayerRepeatsItsRecordsInEverySectorAndRunTimeAdditionsIndexOn) {
  auto layer = Layer("nebula", {Record("cloud", {100, 0, 100}), Record("cloud", {300, 0, 100}),
                                Record("dust", {500, 0, 100})});
  layer->Build(Zov::FieldPosition(5, 0, 0));
  layer->Build(Zov::FieldPosition(7, 0, 0));
  // The index of an added record is the number of carriers the layer already has, across all
  // sectors: 3 + 3 = 6, and not 3 as a count within sector 7 would give.
  layer->AddCarrier(Record("marker", {700, 0, 100}), Zov::FieldPosition(7, 0, 0));
  std::vector<std::string> ids;
  for (const auto& c : layer->Carriers()) ids.push_back(c->Id());
  EXPECT_EQ(ids, (std::vector<std::string>{"5_deco_nebula_0", "5_deco_nebula_1", "5_deco_nebula_2", "7_deco_nebula_0",
                                           "7_deco_nebula_1", "7_deco_nebula_2", "7_deco_nebula_6"}));
  // Four carriers use this asset, two in each of two sectors, yet its template is loaded once.
  EXPECT_EQ(loads_["fieldmapobject_nebula/cloud"], 1) << "one pool per asset";
  EXPECT_TRUE(layer->HasPool("fieldmapobject_nebula/marker"));
  // Each is in its sector's tree at its place in the galaxy.
  const auto sector7 = Zov::FieldPosition(7, 0, 0).SectorLocationInGalaxy;
  // The dust record at world (500, 100) is cell (50, 10) of its sector. The added marker at x 700
  // covers cells 69 to 71, well clear of it.
  const auto atDust = CullEntities::Get(Engine::Vector2Int{sector7.x + 50, sector7.y + 10});
  ASSERT_EQ(atDust.size(), 1u);
  EXPECT_EQ(atDust.front()->Id(), "7_deco_nebula_2");
  EXPECT_EQ(layer->Carriers()[5]->PositionInGalaxy.x, 500.0f + Zov::FieldPosition(7, 0, 0).SectorWorldPosition.x);
}

TEST_F(DecoLayerTest, TheFootprintIsTheScaledSizeInCellsAroundThePosition) {
  struct Case {
    Engine::Vector2 size;
    Engine::Vector3 scale, position;
    int32_t sector;
    Engine::Rect inSector;
  };
  // First case: 100 * 2 by 50 * 1 units is 20 by 5 cells, centred on cell (50, 30), so the corner
  // is (40, 27.5). The second differs just in its sector, which may move the rect but not resize
  // it. In the third, the vertical scale of 3 leaves the footprint alone.
  const Case cases[] = {
      {{100, 50}, {2, 1, 1}, {500, 0, 300}, 1, Engine::Rect(40, 27.5f, 20, 5)},
      {{100, 50}, {2, 1, 1}, {500, 0, 300}, 5, Engine::Rect(40, 27.5f, 20, 5)},
      {{40, 40}, {1, 3, 0.5f}, {0, 0, 0}, 1, Engine::Rect(-2, -1, 4, 2)},
  };
  for (const auto& c : cases) {
    auto record = Record("cloud", c.position, c.size);
    record.Scale = c.scale;
    const Zov::FieldPosition sector(c.sector, 0, 0);
    const Engine::Rect r = record.LogicalRect(sector);
    EXPECT_FLOAT_EQ(r.x, c.inSector.x + static_cast<float>(sector.SectorLocationInGalaxy.x)) << c.sector;
    EXPECT_FLOAT_EQ(r.y, c.inSector.y + static_cast<float>(sector.SectorLocationInGalaxy.y)) << c.sector;
    EXPECT_FLOAT_EQ(r.width, c.inSector.width);
    EXPECT_FLOAT_EQ(r.height, c.inSector.height);
    // Size multiplies x and z, while y keeps the plain scale: the first case gives (200, 1, 50).
    EXPECT_EQ(record.WorldScale(), Engine::Vector3(c.scale.x * c.size.x, c.scale.y, c.scale.z * c.size.y));
  }
}

TEST_F(DecoLayerTest, DecorationsShowWhileInViewAndGoBackToTheirPoolWhenTheyLeave) {
  auto record = Record("cloud", {105, 0, 205});
  record.Rotation = {0, 90, 0};
  record.Scale = {2, 2, 2};
  // The missing record covers cells 39 to 41, inside the first view, so its absence there is due
  // to the template and not to culling. It still uses up index 1, which makes the far record
  // number 2.
  auto layer = Layer("nebula", {record, Record("missing", {400, 0, 400}), Record("far", {5000, 0, 5000})},
                     {});
  layer->Build(Zov::FieldPosition(1, 0, 0));
  // Logged as soon as the layer is built, before anything is culled.
  EXPECT_TRUE(log_->Contains("the template fieldmapobject_nebula/missing does not load"));

  layer->UpdateCulled(Culled(Engine::Rect(0, 0, 50, 50)));
  ASSERT_EQ(layer->ActivatedCarriers().size(), 1u) << "the record without a template is never shown";
  auto shown = layer->ShownObject("1_deco_nebula_0");
  ASSERT_TRUE(shown);
  EXPECT_TRUE(shown->activeSelf());
  EXPECT_EQ(shown->transform()->parent(), layer->transform());
  EXPECT_EQ(shown->transform()->position(), Engine::Vector3(105, 0, 205));
  // The object takes the record's Scale as it stands. WorldScale, which multiplies in the size,
  // would be (40, 2, 40).
  EXPECT_EQ(shown->transform()->localScale(), Engine::Vector3(2, 2, 2));
  EXPECT_NEAR(shown->transform()->eulerAngles().y, 90.0f, 1e-3);

  // The far record covers cells 499 to 501. Each update gets the whole set in view, and an object
  // whose carrier is no longer in it is given back.
  layer->UpdateCulled(Culled(Engine::Rect(480, 480, 50, 50)));
  EXPECT_TRUE(layer->ActivatedCarriers().size() == 1 && layer->ActivatedCarriers()[0]->Id() == "1_deco_nebula_2");
  EXPECT_FALSE(shown->activeSelf()) << "back in its pool";
  EXPECT_FALSE(layer->ShownObject("1_deco_nebula_0"));

  layer->UpdateCulled(Culled(Engine::Rect(0, 0, 50, 50)));
  // Compares the object itself, so a fresh copy with the same values would fail.
  EXPECT_EQ(layer->ShownObject("1_deco_nebula_0"), shown) << "the pooled object is taken again";

  // Disabling the layer drops its carriers as well as its objects, so it would need another Build
  // before it could show anything.
  layer->sceneObject()->SetActive(false);
  EXPECT_TRUE(layer->Carriers().empty());
  EXPECT_FALSE(shown->activeSelf()) << "a disabled layer gives every object back";
}

TEST_F(DecoLayerTest, ARecordOfABundleOutsideTheTableStaysACarrierButIsNeverShown) {
  auto layer = Layer("nebula", {Record("cloud", {105, 0, 105}, {20, 20}, "no_such_bundle")});
  layer->Build(Zov::FieldPosition(1, 0, 0));
  EXPECT_EQ(layer->Carriers().size(), 1u);
  // The bundle is checked before any loading, so the loader is not called at all.
  EXPECT_TRUE(loads_.empty());
  // The carrier lies around cell (10, 10), inside this view, so it is the lack of a pool that
  // keeps it hidden.
  layer->UpdateCulled(Culled(Engine::Rect(0, 0, 50, 50)));
  EXPECT_TRUE(layer->ActivatedCarriers().empty());
  EXPECT_TRUE(log_->Contains("no bundle kind has the bundle \"no_such_bundle\""));
}

TEST_F(DecoLayerTest, TheManagerCullsEachLayerByASubstringOfItsName) {
  auto root = Engine::SceneObject::Create("deco");
  // The name "rock" is contained in "rockbelt", which is what lets the filter of one layer match
  // carriers of the other.
  auto rock = Layer("rock", {Record("cloud", {105, 0, 105})}, root->transform());
  auto belt = Layer("rockbelt", {Record("cloud", {125, 0, 105})}, root->transform());
  auto off = Layer("off", {Record("cloud", {145, 0, 105})}, root->transform());
  // Must come before the manager is added, since it collects its layers at set-up.
  off->sceneObject()->SetActive(false);
  auto manager = root->AddComponent<Deco::Manager>();
  manager->_mainLayer = rock;
  ASSERT_EQ(manager->Renderers().size(), 2u) << "only the layers active at set-up, in hierarchy order";
  EXPECT_EQ(manager->Main(), rock);
  manager->Build(Zov::FieldPosition(1, 0, 0));

  Engine::Camera camera;
  camera.targetWidth = 200;
  camera.targetHeight = 100;
  camera.fieldOfView = 60.0f;
  camera.SetRotation(Engine::Quaternion::Euler(90.0f, 0.0f, 0.0f));
  // From height 300 the view reaches 173 units along z and 346 along x to either side of (120,
  // 110). All three records lie within it, so the differences below come from the name filter and
  // from the inactive layer.
  camera.SetPosition(Engine::Vector3(120, 300, 110));
  manager->UpdateRenderers(camera, nullptr);
  std::vector<std::string> rockIds;
  for (const auto& c : rock->ActivatedCarriers()) rockIds.push_back(c->Id());
  EXPECT_EQ(rockIds, (std::vector<std::string>{"1_deco_rock_0", "1_deco_rockbelt_0"}))
      << "the name filter is a substring test on the id";
  // The test does not work the other way round: "1_deco_rock_0" does not contain "rockbelt", so
  // this layer shows its own record alone.
  ASSERT_EQ(belt->ActivatedCarriers().size(), 1u);
  EXPECT_EQ(belt->ActivatedCarriers()[0]->Id(), "1_deco_rockbelt_0");
  Engine::Destroy(root);
}

}  // namespace
