/*
 * Stands in for the surroundings of the field objects by filling the hooks through which they
 * reach pooled templates, route lines and the culling index. A take goes through the installed
 * hook, which reuses a free instance or makes one, and hands it out with a closure that later puts
 * it back. SetUp fills the hooks before the managers are entered, and TearDown leaves the managers
 * before the base fixture goes. The record builders fill in just the basics, and each test adds
 * commands, owners and fleets as it needs them.
 */
#include "field_fixture.h"

#include "data/state/base/field_entities.h"
#include "data/tables/manager.h"
#include "field/objects/battle_in.h"
#include "data/tables/manager_decl.h"
#include "data/tables/map_tables.h"
#include "field/objects/path.h"
#include "field/world/cull_entities.h"
#include "core/ui/template_file.h"
#include "field/objects/field_fleet_manager.h"
#include "platform/engine/application.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/line_renderer.h"
#include "platform/engine/transform.h"
#include "display/map/qn_line.h"
#include "field/world/world_markers.h"

namespace ZovTest {

namespace P = Zov::Data::Source::Packet;
using Zov::Scene::Field::Object::FieldObjectSeams;

// The names "path" and "battle_in" are checked first, so an entry in `kinds` under either has no
// effect. Instances prepared here do not count as made; only a take that finds nothing free raises
// that number.
void FakeWorldObjectPool::Prewarm(const std::string& name, int count) {
  for (int i = 0; i < count; ++i) {
    auto object = Engine::SceneObject::Create(name);
    if (name == "path") {
      object->AddComponent<Zov::Scene::Field::Object::Path>();
    } else if (name == "battle_in") {
      object->AddComponent<Zov::Scene::Field::Object::BattleIn>();
    } else if (auto kind = kinds.find(name); kind != kinds.end()) {
      kind->second(*object.Get());
    } else {
      object->AddComponent<Zov::Scene::Field::Object::FieldObject>();
    }
    object->SetActive(false);
    free_[name].push_back(object);
  }
}

// A missing template file gives an empty reference, which the take turns into "nothing found"
// without counting it.
Engine::Ref<Engine::SceneObject> FakeWorldObjectPool::MakeFleet(const std::string& name) {
  auto file = Vantel::Framework::TemplateFile::LoadTemplate("fieldobjects/" + name);
  if (!file) return {};
  auto object = file->Instantiate();
  object->name(name);
  object->SetActive(false);
  return object;
}

void FakeWorldObjectPool::Install() {
  Zov::Scene::Field::Object::FieldObjectSeamsOf().TakePooled =
      [this](const std::string& bundle, const std::string& name) -> std::optional<FieldObjectSeams::Taken> {
    const bool fleet = bundle == Zov::Scene::Field::Object::Fleet::FieldFleetManager::kFleetBundle;
    if (!fleet && bundle != "worldobject") return std::nullopt;
    // A path is available without being listed, while every other world object, battles included,
    // must be in `known`.
    if (!fleet && name != "path" && std::find(known.begin(), known.end(), name) == known.end()) return std::nullopt;
    FieldObjectSeams::Taken take;
    auto& free = free_[name];
    if (free.empty()) {
      if (fleet) {
        auto made = MakeFleet(name);
        if (!made) return std::nullopt;
        free.push_back(made);
      } else {
        // Prewarm appends to the very list that `free` refers to, so the new instance is there for
        // the take below.
        Prewarm(name, 1);
      }
      // This is the member map; the local of the same name ended with its block. Take, restore and
      // take again gives made 1, taken 2, restored 1.
      ++made[name];
      take.instantiated = true;
    }
    ++taken[name];
    take.object = free.back();
    free.pop_back();
    // Name and object are captured by value because the closure outlives this call. It should run
    // once per take, since each run adds the object to the free list again.
    take.restore = [this, name, object = take.object] {
      if (!object) return;
      ++restored[name];
      object->SetActive(false);
      free_[name].push_back(object);
    };
    return take;
  };
}

void FieldFixture::SetUp() {
  LoopFixture::SetUp();
  log_ = std::make_unique<LogCapture>();
  // A fatal failure here ends SetUp, and the test body is then skipped.
  ASSERT_TRUE(Zov::Table::Manager::server_list.LoadTable(R"([{"KEY":1,"POS_X":0,"POS_Y":0}])", false));
  auto& world = Zov::Data::Target::FieldWorld();
  world.CullAdd = [](const Zov::Data::Target::FieldWorldSeams::EntityPtr& e) {
    Zov::Scene::Field::CullEntities::Add(e);
  };
  world.CullRemove = [](const Zov::Data::Target::FieldWorldSeams::EntityPtr& e) {
    // Remove takes a reference, so a null entity has to be stopped before it is dereferenced.
    if (e) Zov::Scene::Field::CullEntities::Remove(*e);
  };
  const char* source = std::getenv("ZOV_SOURCE_DIR");
  Engine::Application::SetResourcesPath(std::string(source ? source : ".") + "/assets/resources");
  pool_.Install();
  paths_ = Engine::SceneObject::Create("paths")->AddComponent<Zov::Scene::Field::WorldPathManager>();
  for (bool back : {false, true}) {
    auto line = Engine::SceneObject::Create(back ? "line_return" : "line");
    line->transform()->SetParent(paths_->transform(), false);
    line->AddComponent<Engine::LineRenderer>();
    (back ? paths_->line_renderer_return : paths_->line_renderer) = line->AddComponent<QNLine>();
    // The template line itself stays hidden.
    line->SetActive(false);
  }
  Zov::Scene::Field::Object::FieldObjectSeamsOf().WorldPathManager = [this] { return paths_; };
  Zov::Scene::Field::CullEntities::Build(1);
  Zov::Scene::Field::Object::Manager::OnEnter();
  Zov::Scene::Field::Object::Fleet::FieldFleetManager::OnEnter();
}

// Fleets leave before the field objects, the reverse of how they entered.
void FieldFixture::TearDown() {
  Zov::Scene::Field::Object::Fleet::FieldFleetManager::OnLeave();
  Zov::Scene::Field::Object::Manager::OnLeave();
  Engine::Application::SetResourcesPath("");
  // The table is static, so its rows would otherwise carry over into the next test.
  Zov::Table::Manager::server_list.dicData.Clear();
  log_.reset();
  LoopFixture::TearDown();
}

std::shared_ptr<P::station_MapEntity> FieldFixture::Station(const std::string& id, int32_t x, int32_t y,
                                                            const std::string& name) {
  auto station = std::make_shared<P::station_MapEntity>();
  station->id = id;
  station->type = "station";
  station->server_id = 1;
  station->location = {x, y};
  // Without a name the station has no owner record at all, rather than an owner with an empty
  // name.
  if (!name.empty()) {
    station->owner = std::make_shared<P::Person>();
    station->owner->nickname = name;
  }
  return station;
}

std::shared_ptr<P::path_MapEntity> FieldFixture::Fleet(const std::string& id, float x0, float y0, int64_t t0, float x1,
                                                       float y1, int64_t t1) {
  auto path = std::make_shared<P::path_MapEntity>();
  path->id = id;
  path->type = "path";
  path->server_id = 1;
  // The cast drops the fraction, so a start at 10.9 is located in cell 10, while the way points
  // keep the exact value.
  path->location = {static_cast<int32_t>(x0), static_cast<int32_t>(y0)};
  P::PathLocation a, b;
  a.location = {x0, y0};
  a.pass_time = t0;
  b.location = {x1, y1};
  b.pass_time = t1;
  path->way_points = {a, b};
  return path;
}

}  // namespace ZovTest
