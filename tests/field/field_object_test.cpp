// The rendering object of a field object: the record's template from the
// bundle "fieldobjects" placed under the object, its touch plane sized to
// the entity, reused while the record names the same template, hidden and
// shown on demand, and given back to its pool when the object leaves use.
#include "field/objects/field_object.h"

#include <gtest/gtest.h>

#include <limits>

#include "core/time/timer.h"
#include "data/records/map_entity_records.h"
#include "display/display_manager.h"
#include "display/display_seams.h"
#include "field/objects/field_object_manager.h"
#include "field_fixture.h"
#include "pooled_effects.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/box_collider.h"

namespace {

namespace P = Zov::Data::Source::Packet;
using Zov::Scene::Field::Object::FieldObject;
using Zov::Scene::Field::Object::FieldObjectSeams;

class FieldObjectTest : public ZovTest::FieldFixture {
 protected:
  void SetUp() override {
    FieldFixture::SetUp();
    auto& take = Zov::Scene::Field::Object::FieldObjectSeamsOf().TakePooled;
    auto worldObjects = take;
    take = [this, worldObjects](const std::string& bundle, const std::string& name) -> std::optional<FieldObjectSeams::Taken> {
      if (bundle != FieldObject::kRenderingBundle) return worldObjects(bundle, name);
      ++models_[name];
      if (name != "asteroid_iron") return std::nullopt;
      FieldObjectSeams::Taken taken;
      if (free_.empty()) {
        auto model = Engine::SceneObject::Create(name);
        auto effects = model->AddComponent<Zov::Scene::Field::Object::EffectInfo>();
        effects->HPEffectList = {{50.0f, "fx_smoke"}, {0.0f, "fx_fire"}};
        auto plane = Engine::SceneObject::Create("Plane");
        plane->transform()->SetParent(model->transform(), false);
        plane->AddComponent<Widgets::BoxCollider>();
        free_.push_back(model);
        taken.instantiated = true;
      }
      taken.object = free_.back();
      free_.pop_back();
      taken.restore = [this, object = taken.object] {
        ++restored_;
        free_.push_back(object);
      };
      return taken;
    };
  }
  std::shared_ptr<P::resource_planet_MapEntity> Planet(const std::string& type) {
    auto planet = std::make_shared<P::resource_planet_MapEntity>();
    planet->id = "planet";
    planet->type = "resource_planet";
    planet->server_id = 1;
    planet->location = {20, 30};
    planet->entity_size = 3;
    planet->resource_type = type;
    records_.push_back(planet);
    return planet;
  }
  std::map<std::string, int> models_;
  std::vector<Engine::Ref<Engine::SceneObject>> free_;
  int restored_ = 0;
  std::vector<std::shared_ptr<P::MapEntity>> records_;
};

TEST_F(FieldObjectTest, TheRecordsModelStandsUnderTheObjectAndGoesBackWhenItLeaves) {
  auto object = Engine::SceneObject::Create("planet object")->AddComponent<FieldObject>();
  EXPECT_TRUE(object->SetEntity(Planet("iron"), true)) << "a model had to be made";
  auto model = object->RenderingObject();
  ASSERT_TRUE(model);
  EXPECT_EQ(model->transform()->parent(), object->transform());
  EXPECT_EQ(model->transform()->localPosition(), Engine::Vector3(0, 0, 0));
  EXPECT_TRUE(model->activeSelf());
  auto plane = model->transform()->GetChild(0)->sceneObject()->GetComponent<Widgets::BoxCollider>();
  EXPECT_EQ(plane->size, Engine::Vector3(30, 1, 30)) << "the touch plane covers the entity's cells";

  EXPECT_FALSE(object->SetEntity(Planet("iron"), true));
  EXPECT_EQ(models_["asteroid_iron"], 1) << "the same template is kept";
  object->ShowRenderingObject(false);
  EXPECT_FALSE(model->activeSelf());
  object->SetEntity(Planet("iron"), true);
  EXPECT_TRUE(model->activeSelf()) << "a new record shows the model again";

  object->SetEntity(Planet("gold"), true);
  EXPECT_EQ(restored_, 1) << "another template: the old model goes back";
  EXPECT_FALSE(object->RenderingObject()) << "the missing template leaves the object without model";
  object->SetEntity(Planet("iron"), true);
  object->Deactivate();
  EXPECT_EQ(restored_, 2);
  EXPECT_FALSE(object->RenderingObject());
  EXPECT_FALSE(model->activeSelf());
}

// The touch plane spans the entity's cells whatever size the server gives,
// up to the largest the record holds.
TEST_F(FieldObjectTest, TheTouchPlaneSpansEveryCellOfTheLargestEntity) {
  const int32_t sizes[] = {1, 3, std::numeric_limits<int32_t>::max()};
  for (int32_t size : sizes) {
    SCOPED_TRACE(size);
    auto object = Engine::SceneObject::Create("planet object")->AddComponent<FieldObject>();
    auto planet = Planet("iron");
    planet->entity_size = size;
    object->SetEntity(planet, true);
    ASSERT_TRUE(object->RenderingObject());
    auto plane = object->RenderingObject()->transform()->GetChild(0)->sceneObject()->GetComponent<Widgets::BoxCollider>();
    const float side = 10.0f * static_cast<float>(size);
    EXPECT_EQ(plane->size, Engine::Vector3(side, 1, side));
    object->Deactivate();
  }
}

// A pooled object hidden by its last user (a completion or warp effect cut
// short by its removal) comes up with its new model shown.
TEST_F(FieldObjectTest, AReusedObjectShowsItsNewModelWhateverItsLastUserHid) {
  auto object = Engine::SceneObject::Create("planet object")->AddComponent<FieldObject>();
  object->SetEntity(Planet("iron"), true);
  object->ShowRenderingObject(false);
  object->Deactivate();
  object->SetEntity(Planet("iron"), true);
  ASSERT_TRUE(object->RenderingObject());
  EXPECT_TRUE(object->RenderingObject()->activeSelf());
  EXPECT_TRUE(object->IsRenderingObjectShown());
}

// A model's effects come and go with the model; the hit-point effect is
// the first whose share the rate reaches.
TEST_F(FieldObjectTest, TheModelsEffectsFollowTheModelAndPickTheHitPointEffectByShare) {
  auto object = Engine::SceneObject::Create("planet object")->AddComponent<FieldObject>();
  object->SetEntity(Planet("iron"), true);
  auto effects = object->GetEffectInfo();
  ASSERT_TRUE(effects);
  EXPECT_EQ(effects->Destruction, "fx_field_battle_explosion_e01") << "the defaults stand where the template sets none";
  const std::pair<float, const char*> cases[] = {{1.0f, "fx_smoke"}, {0.5f, "fx_smoke"}, {0.49f, "fx_fire"}, {0.0f, "fx_fire"}};
  for (const auto& [rate, name] : cases) EXPECT_EQ(effects->GetHPEffectName(rate), name) << rate;
  effects->HPEffectList = {{50.0f, "fx_smoke"}};
  EXPECT_EQ(effects->GetHPEffectName(0.2f), "") << "no entry reached";
  object->SetEntity(Planet("gold"), true);
  EXPECT_FALSE(object->GetEffectInfo()) << "no model, no effects";
}

// The named pivots come from the model on show: an inactive one does not
// count, the menu falls back to the HUD's pivot and that to the object, and
// a model that goes takes its pivots with it. The HUD stands half a cell
// back, or half the entity from size 4 up.
TEST_F(FieldObjectTest, PivotsComeFromTheModelOnShowAndTheHudStandsBackByTheEntitysSize) {
  auto object = Engine::SceneObject::Create("planet object")->AddComponent<FieldObject>();
  object->SetEntity(Planet("iron"), true);
  auto model = object->RenderingObject();
  ASSERT_TRUE(model);
  const auto pivot = [&model](const char* name, bool active) {
    auto child = Engine::SceneObject::Create(name);
    child->transform()->SetParent(model->transform(), false);
    child->SetActive(active);
    return child->transform();
  };
  const auto hud = pivot("hud_pivot", true);
  pivot("command_pivot", false);
  EXPECT_EQ(object->FxPivot(), object->transform()) << "no effect pivot: the object itself";
  EXPECT_EQ(object->HudPivot(), hud);
  EXPECT_EQ(object->CommandPivot(), hud) << "an inactive menu pivot does not count";
  EXPECT_EQ(object->GetPivot(""), object->transform());
  std::vector<Engine::Ref<Engine::Transform>> all;
  EXPECT_TRUE(object->GetAllPivots("command_pivot", all)) << "every pivot of the name, active or not";
  EXPECT_EQ(all.size(), 1u);
  EXPECT_FALSE(object->GetAllPivots("", all));

  object->SetEntity(Planet("gold"), true);  // no model for this one
  EXPECT_EQ(object->HudPivot(), object->transform()) << "the old model's pivot is forgotten";
  EXPECT_EQ(object->CommandPivot(), object->transform());

  const std::pair<int32_t, Engine::Vector3> offsets[] = {{1, {-5, 0, -5}}, {3, {-5, 0, -5}}, {4, {-20, 0, -20}}};
  for (const auto& [size, offset] : offsets) {
    auto planet = Planet("gold");
    planet->entity_size = size;
    object->SetEntity(planet, true);
    EXPECT_EQ(object->HudOffset(), offset) << "size " << size;
  }
}

// An object covers a square of its size in cells, from its own cell: the
// structure preview refuses a placement on any of them.
TEST_F(FieldObjectTest, AnObjectOverlapsTheSquareOfCellsItsSizeCovers) {
  auto object = Engine::SceneObject::Create("planet object")->AddComponent<FieldObject>();
  EXPECT_FALSE(object->CheckOverlap({{0, 0}})) << "no record, no cells";
  auto planet = Planet("iron");
  planet->location = {10, 10};
  planet->entity_size = 2;
  object->SetEntity(planet, true);
  struct Case {
    Engine::Vector2Int spot;
    bool covered;
  };
  const Case cases[] = {{{10, 10}, true}, {{11, 11}, true}, {{12, 10}, false},
                        {{10, 12}, false}, {{9, 10}, false}, {{10, 9}, false}};
  for (const auto& c : cases) {
    EXPECT_EQ(object->CheckOverlap({c.spot}), c.covered) << c.spot.x << "," << c.spot.y;
  }
  EXPECT_TRUE(object->CheckOverlap({{30, 30}, {11, 10}})) << "any one spot is enough";
  planet->entity_size = 0;
  EXPECT_FALSE(object->CheckOverlap({{10, 10}})) << "a size of 0 covers nothing";
}

// A structure that plays an effect when it is destroyed sees its record
// before the object lets it go.
class FieldObjectTestWreck : public FieldObject, public Zov::Scene::Field::Object::IFieldObjectDestructible {
 public:
  void ShowDestroyEffect(const std::shared_ptr<P::MapEntity>& record) override {
    shown.push_back(record ? record->id : std::string("-"));
    heldRecord = static_cast<bool>(EntityData());
  }
  std::vector<std::string> shown;
  bool heldRecord = false;
};

TEST_F(FieldObjectTest, ADestroyedObjectShowsItsDestroyEffectBeforeItLeaves) {
  auto object = Engine::SceneObject::Create("wreck")->AddComponent<FieldObjectTestWreck>();
  auto planet = Planet("iron");
  object->SetEntity(planet, true);
  object->Destroy(planet);
  EXPECT_EQ(object->shown, std::vector<std::string>{"planet"});
  EXPECT_TRUE(object->heldRecord);
  EXPECT_FALSE(object->EntityData());
}

// A newly made entity appears with its model's appearance effect: only one
// the server updated, made less than the effect's duration ago. A creation
// time far outside the calendar is measured as well, never thrown on.
class FieldObjectAppearanceTest : public FieldObjectTest {
 protected:
  void SetUp() override {
    FieldObjectTest::SetUp();
    // Effects by name, each from a pool of plain objects.
    ZovTest::InstallPooledEffects(played_, pools_, 8);
  }
  void TearDown() override {
    pools_.clear();
    FieldObjectTest::TearDown();
  }
  std::vector<std::string> played_;
  ZovTest::PooledEffectPools pools_;
};

TEST_F(FieldObjectAppearanceTest, OnlyAnEntityJustMadeAndUpdatedAppears) {
  constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
  constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
  const int64_t now = static_cast<int64_t>(Vantel::Utility::Timer::SynchronizedSecond());
  struct Case {
    const char* name;
    int64_t create;
    int64_t update;
    bool appears;
  };
  const Case cases[] = {
      {"made a second ago", now - 1, 1, true},
      {"made five seconds ago", now - 5, 1, false},
      {"never updated", now - 1, 0, false},
      {"made before the calendar", kMin, 1, false},
      {"made after the calendar", kMax, 1, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    played_.clear();
    auto object = Engine::SceneObject::Create("planet object")->AddComponent<FieldObject>();
    object->SetEntity(Planet("iron"), true);
    ASSERT_TRUE(object->GetEffectInfo());
    object->GetEffectInfo()->Appearance = "fx_appear";
    object->Deactivate();
    auto planet = Planet("iron");
    planet->create_time = c.create;
    planet->update_time = c.update;
    EXPECT_NO_THROW(object->SetEntity(planet, true));
    EXPECT_EQ(std::count(played_.begin(), played_.end(), "fx_appear"), c.appears ? 1 : 0);
  }
}

}  // namespace
