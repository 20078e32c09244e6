#pragma once
// A field world in memory: the loop on a fake clock, sector 1 of a one-row
// server list, the store's map entities kept in the culling index (as the
// start-up wiring keeps them), a small pool of world-object templates that
// counts what it had to make, and the field object manager entered.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/records/map_entity_records.h"
#include "data/records/path_records.h"
#include "field/objects/field_object_manager.h"
#include "support/log_capture.h"
#include "support/loop_fixture.h"

namespace Zov::Scene::Field {
class WorldPathManager;
}

namespace ZovTest {

// Pooled instances by template name: "path" makes paths, "battle_in"
// battles (when listed in `known`), the other kinds in
// `known` plain field objects, anything else is missing. Fleet templates
// (bundle "fieldobjects") are the sample assets' own files.
class FakeWorldObjectPool {
 public:
  std::vector<std::string> known{"station", "monster", "resource_planet"};
  // The field object class a known template's instances carry (a plain field
  // object for a template without one).
  std::map<std::string, std::function<void(Engine::SceneObject&)>> kinds;
  // Instances made, takes and restores, by template name.
  std::map<std::string, int> made, taken, restored;
  // Makes `count` instances of a template ready, so that takes reuse them.
  void Prewarm(const std::string& name, int count);
  void Install();

 private:
  Engine::Ref<Engine::SceneObject> MakeFleet(const std::string& name);
  std::map<std::string, std::vector<Engine::Ref<Engine::SceneObject>>> free_;
};

class FieldFixture : public LoopFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  static std::shared_ptr<Zov::Data::Source::Packet::station_MapEntity> Station(const std::string& id, int32_t x,
                                                                              int32_t y, const std::string& name = "");
  // A path from cell (x0, y0) to (x1, y1), passed at `t0` and `t1` seconds.
  static std::shared_ptr<Zov::Data::Source::Packet::path_MapEntity> Fleet(const std::string& id, float x0, float y0,
                                                                         int64_t t0, float x1, float y1, int64_t t1);
  // Fixed steps (0.02 s each).
  void FixedSteps(int count) { StepFrames(count, 0.02); }

  std::unique_ptr<LogCapture> log_;
  FakeWorldObjectPool pool_;
  // The field mode's route lines, with a line template of each kind.
  Engine::Ref<Zov::Scene::Field::WorldPathManager> paths_;
};

}  // namespace ZovTest
