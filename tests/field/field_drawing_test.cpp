// The field as its camera sees it, drawn from above: the zones in view, the
// field objects at their places tinted by kind, and the fleets with their
// routes and their ships (a white frame where the ships fly). The drawing goes to <build>/drawings/field_from_above.png.
#include <gtest/gtest.h>

#include <cmath>

#include <filesystem>

#include "data/records/account_records.h"
#include "data/records/socket/notice_messages.h"
#include "data/store/manager.h"
#include "field/objects/field_fleet.h"
#include "field/objects/field_object_manager.h"
#include "field/objects/path.h"
#include "field/world/cull_entities.h"
#include "field/world/se_camera_game_mod.h"
#include "field/world/sector_manager.h"
#include "field/world/zone_layer.h"
#include "field_fixture.h"
#include "platform/draw/map_drawing.h"
#include "platform/engine/camera.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/rx/frame_sources.h"
#include "core/time/timer.h"
#include "support/widget_png.h"

namespace {

namespace Object = Zov::Scene::Field::Object;
namespace Sector = Zov::Scene::Field::Sector;
namespace P = Zov::Data::Source::Packet;

// Matches the type string exactly, and a kind that is not listed turns grey, so it still shows in
// the picture. The colour checks at the end of the test repeat the numbers for stations and paths,
// so both places must change together.
Engine::Color TintOf(const std::string& type) {
  if (type == "station") return {0.35f, 0.75f, 1.0f};
  if (type == "resource_planet") return {0.35f, 0.9f, 0.4f};
  if (type == "monster") return {1.0f, 0.35f, 0.3f};
  if (type == "path") return {1.0f, 0.85f, 0.2f};
  return {0.8f, 0.8f, 0.8f};
}

class FieldDrawingTest : public ZovTest::FieldFixture {};

TEST_F(FieldDrawingTest, TheFieldAsItsCameraSeesItIsDrawnFromAbove) {
  // Sync takes ticks, hence the factor. The fleet below leaves at 990 and arrives at 1030, so at
  // second 1000 a quarter of its trip is done: cell x 20 + 120 / 4 = 50, cell y 20 + 90 / 4 =
  // 42.5.
  Vantel::Utility::Timer::Sync(1000 * Engine::TimeSpan::TicksPerSecond);
  P::ServerInfo server;
  server.server_id = 1;
  // The same id 1 is in the fixture's server list, in its culling index and in the records that
  // Station and Fleet make.
  Sector::Manager::BuildGalaxy({server});
  Sector::Manager::OnEnter();
  for (int zy = 0; zy < 4; ++zy) {
    std::vector<Engine::Vector2Int> row;
    for (int zx = 0; zx < 4; ++zx) row.push_back({zx, zy});
    Sector::Manager::RefreshZoneArea(1, 2, row, zy % 2 == 0, 64, "");
  }
  auto notice = std::make_shared<Zov::Net::Socket::Protocol::MAP_ENTITIES_ADD_NOTIFY>();
  notice->entities = {Station("st-a", 60, 70, "Ann"), Station("st-b", 95, 40, "Bea")};
  // Planets step from cell (30, 100) to (115, 55) and monsters from (120, 20) to (55, 95). None is
  // placed on the cell of st-a, (60, 70), whose colour is read back later.
  for (int i = 0; i < 6; ++i) {
    auto planet = Station("pl-" + std::to_string(i), 30 + i * 17, 100 - i * 9);
    planet->type = "resource_planet";
    notice->entities.push_back(planet);
    auto monster = Station("mo-" + std::to_string(i), 120 - i * 13, 20 + i * 15);
    monster->type = "monster";
    notice->entities.push_back(monster);
  }
  auto travelling = Fleet("fleet-1", 20, 20, 990, 140, 110, 1030);
  travelling->event_command = static_cast<int32_t>(P::FleetCarrierEntityCommand::STATION_BATTLE_DEPART);
  travelling->target_location = {140, 110};
  P::FleetSummary ships;
  ships.fleet_id = "fleet-1";
  // The ships' template is chosen from the first summary's departure command. It has to be set
  // before the summary goes into the vector, which takes a copy.
  ships.departure_command = travelling->event_command;
  travelling->fleet_summaries = {ships};
  notice->entities.push_back(travelling);
  // The records enter through the store, and the fixture's add hook passes them on to the culling
  // index. The test creates no field object itself; they come from the sector updates further
  // down.
  Zov::Data::Manager::UpdateSourceData({notice});

  // Straight down over cell (80, 64), high enough to see about 160 x 90 cells.
  auto cameraObject = Engine::SceneObject::Create("FieldCamera");
  auto camera = cameraObject->AddComponent<Engine::Camera>();
  camera->targetWidth = 1280;
  camera->targetHeight = 720;
  auto field = cameraObject->AddComponent<Zov::Scene::Display::Camera::SECameraGameMod>();
  cameraObject->transform()->localRotation(Engine::Quaternion::Euler(90.0f, 0.0f, 0.0f));
  field->Distance = 780.0f;
  // The camera resets to its start distance when it starts.
  field->start_distance = 780.0f;
  field->distance_max = 1000.0f;
  // World units, at 10 per cell: the cell's x becomes world x, its y becomes world z, and world y
  // is the height.
  field->MoveToTarget(Engine::Vector3(800.0f, 0.0f, 640.0f));
  auto steps = Rx::EveryFixedUpdate().Subscribe([field](const int64_t&) { Sector::Manager::Update(field); });
  StepFrames(30);
  // Stopped before anything is measured, so the shown objects and the view rectangle stay as the
  // last update left them while they are compared and drawn.
  steps.Dispose();
  ASSERT_EQ(Object::Manager::ActivatedObjects().size(), Sector::Manager::LastVisibleEntityCount());
  // Fifteen entities were sent: two stations, six planets, six monsters and a fleet. Asking for
  // ten leaves room for some outside the view, yet an almost empty picture still fails.
  ASSERT_GE(Object::Manager::ActivatedObjects().size(), 10u);

  const Engine::Rect view = Sector::Manager::LastObjectViewRect();
  const float grid = static_cast<float>(Zov::FieldPosition::GridSize());
  // The view rectangle counts cells while objects stand in world units, so its corner and its size
  // are both scaled by the grid.
  Widgets::MapDrawing drawing(Engine::Rect(view.x * grid, view.y * grid, view.width * grid, view.height * grid), 0.8f);
  for (const auto& zone : Zov::Scene::Field::Zone::Renderer::ActivatedCarriers()) {
    const auto& r = zone->LogicalRect;
    const Engine::Rect world(r.x * grid, r.y * grid, r.width * grid, r.height * grid);
    // Only open zones are filled; a closed one shows as a bare outline. Zones are drawn before the
    // objects so that they lie underneath.
    if (zone->IsOpen) drawing.Fill(world, {0.15f, 0.2f, 0.35f, 1.0f});
    drawing.Frame(world, 1.0f, {0.3f, 0.4f, 0.6f, 1.0f});
  }
  // Filled in by the loop and used as sample points after the drawing is done. Their y holds world
  // z.
  Engine::Vector2 stationAt, fleetAt, shipsAt;
  for (const auto& object : Object::Manager::ActivatedObjects()) {
    const auto entity = object->EntityData();
    ASSERT_TRUE(entity);
    const auto p = object->transform()->position();
    if (auto path = object.As<Object::Path>()) {
      const auto& points = path->Waypoints();
      // A straight line from the first way point to the last, which is the whole route here
      // because Fleet makes just two. The dot follows the line so that it lies on top.
      drawing.Line({points.front().Position.x, points.front().Position.z},
                   {points.back().Position.x, points.back().Position.z}, 2.0f, TintOf("path"));
      drawing.Dot({p.x, p.z}, 9.0f, TintOf("path"));
      fleetAt = {p.x, p.z};
      if (auto fleet = path->GetFleet()) {
        const auto at = fleet->transform()->position();
        shipsAt = {at.x, at.z};
        drawing.Frame(Engine::Rect(at.x - 14.0f, at.z - 14.0f, 28.0f, 28.0f), 2.0f, {1.0f, 1.0f, 1.0f, 1.0f});
      }
    } else {
      // A square on the entity's footprint, from its corner cell.
      const float side = static_cast<float>(entity->entity_size) * grid;
      // The object's position is the corner of its footprint, but the square is placed by its
      // centre, hence the half side. With a size of 2 and cells of 10 the side is 20 and the
      // centre lies 10 further along x and z.
      drawing.Square({p.x + side * 0.5f, p.z + side * 0.5f}, side, TintOf(entity->type));
      if (entity->id == "st-a") stationAt = {p.x + side * 0.5f, p.z + side * 0.5f};
    }
    // A fleet's name below the frame of its ships.
    const float below = object.As<Object::Path>() ? 24.0f : 12.0f;
    drawing.Text({p.x, p.z - below}, entity->id, 10.0f, {0.9f, 0.9f, 0.9f});
  }
  const std::string path = ZovTest::DrawingPath("field_from_above");
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  ASSERT_TRUE(drawing.WritePng(path)) << path;

  const auto station = drawing.ColorAt(stationAt);
  // Blue is what tells a station apart: a planet has the same red, 0.35, but a blue of only 0.4.
  EXPECT_NEAR(station.b, 1.0f, 0.02f) << "the station in its tint where it stands";
  EXPECT_NEAR(station.r, 0.35f, 0.02f);
  const auto fleet = drawing.ColorAt(fleetAt);
  // The tolerance is small enough to tell the path's green of 0.85 from a planet's 0.9 and the
  // fallback grey's 0.8.
  EXPECT_NEAR(fleet.g, 0.85f, 0.02f) << "the fleet where its path puts it at this time";
  // The ships fly with the path, close behind the point it stands on.
  const float behind = std::hypot(shipsAt.x - fleetAt.x, shipsAt.y - fleetAt.y);
  // Two cells are 20 world units. The ships chase their path's point, so they need not stand
  // exactly on it.
  EXPECT_LT(behind, 2.0f * grid) << "ships " << shipsAt.x << "," << shipsAt.y;
  // The fixture leaves only the object and fleet managers, so the sector entered in this test is
  // left here.
  Sector::Manager::OnLeave();
}

}  // namespace
