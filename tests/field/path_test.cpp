// A fleet's timed path: its waypoints on the straight start-end line, and
// where it stands at exact times, placed at once and moved frame by frame.
#include "field/objects/path.h"

#include <gtest/gtest.h>

#include "core/time/timer.h"
#include "data/state/base/fleet_targets.h"
#include "data/records/path_records.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/rx/frame_sources.h"
#include "net/net_seams.h"
#include "net/web_manager.h"
#include "support/fake_http_client.h"
#include "support/loop_fixture.h"
#include "support/recording_ui.h"
#include "support/web_call_data.h"

namespace {

using Zov::Scene::Field::Object::Path;
namespace P = Zov::Data::Source::Packet;

class PathTest : public ZovTest::LoopFixture {
 protected:
  // The game clock at `seconds` since the epoch.
  static void ClockAt(double seconds) {
    Vantel::Utility::Timer::Sync(static_cast<int64_t>(seconds * Engine::TimeSpan::TicksPerSecond));
  }
  static std::shared_ptr<P::path_MapEntity> Record(std::vector<std::pair<std::vector<float>, int64_t>> points) {
    auto path = std::make_shared<P::path_MapEntity>();
    path->id = "path-1";
    path->type = "path";
    path->server_id = 1;
    path->location = {static_cast<int32_t>(points.front().first[0]), static_cast<int32_t>(points.front().first[1])};
    for (const auto& [cell, time] : points) {
      P::PathLocation point;
      point.location = cell;
      point.pass_time = time;
      path->way_points.push_back(point);
    }
    return path;
  }
};

TEST_F(PathTest, InnerWaypointsAreSnappedOntoTheStartEndLine) {
  struct Case {
    Engine::Vector3 end, inner, snapped;
  };
  const Case cases[] = {
      {{100, 0, 50}, {40, 0, 30}, {40, 0, 20}},    // slope 0.5: x stays
      {{10, 0, 100}, {5, 0, 40}, {4, 0, 40}},      // slope 10: z stays
      {{10, 0, -100}, {5, 0, -30}, {5, 0, -50}},   // slope -10: x stays
      {{0, 0, 100}, {5, 0, 40}, {5, 0, 40}},       // straight up: unchanged
      {{100, 0, 0}, {40, 0, 30}, {40, 0, 30}},     // straight across: unchanged
  };
  const Engine::DateTime t0 = Vantel::Utility::Timer::Epoch;
  for (const auto& c : cases) {
    const auto points = Path::BuildWaypoints({{0, 0, 0}, c.inner, c.end},
                                             {t0, t0.AddSeconds(1), t0.AddSeconds(2)});
    ASSERT_EQ(points.size(), 3u);
    EXPECT_NEAR(points[1].Position.x, c.snapped.x, 1e-4) << c.end.x << "," << c.end.z;
    EXPECT_NEAR(points[1].Position.z, c.snapped.z, 1e-4) << c.end.x << "," << c.end.z;
    EXPECT_EQ(points[2].Position.x, c.end.x);
  }
  EXPECT_EQ(Path::BuildWaypoints({{3, 0, 4}}, {t0}).size(), 1u) << "one way point is the end point";
}

TEST_F(PathTest, AFleetStandsWhereItsTimedPathSaysAtExactTimes) {
  // Cells (10, 10) at 1000 s, (20, 10) at 1010 s, (40, 10) at 1030 s: 10 world units a cell.
  auto record = Record({{{10, 10}, 1000}, {{20, 10}, 1010}, {{40, 10}, 1030}});
  auto object = Engine::SceneObject::Create("path");
  auto path = object->AddComponent<Path>();

  ClockAt(990);
  path->SetEntity(record, true);
  EXPECT_FLOAT_EQ(object->transform()->position().x, 100.0f) << "before its first pass time it stands at its start";

  ClockAt(1005);
  path->SetEntity(record, false);
  EXPECT_NEAR(object->transform()->position().x, 150.0f, 1e-3);
  EXPECT_NEAR(object->transform()->position().z, 100.0f, 1e-3);
  EXPECT_FALSE(path->IsMoveToLastWayPoint);
  EXPECT_NEAR(path->MoveSpeed, 10.0f, 1e-4);

  // Frame by frame on the loop's clock, updated every frame as the field
  // object manager updates its objects: each target is reached at its pass time.
  auto updates = Rx::EveryUpdate().Subscribe([path](const int64_t&) { path->OnUpdate(); });
  RunFor(5.0);
  EXPECT_NEAR(object->transform()->position().x, 200.0f, 0.5f);
  RunFor(10.0);
  EXPECT_NEAR(object->transform()->position().x, 300.0f, 0.5f);
  EXPECT_TRUE(path->IsMoveToLastWayPoint);
  EXPECT_NEAR(path->MoveSpeed, 10.0f, 0.1f);
  RunFor(10.0);
  EXPECT_NEAR(object->transform()->position().x, 400.0f, 1e-3) << "at its end time it is at the last waypoint";
  RunFor(3.0);
  EXPECT_NEAR(object->transform()->position().x, 400.0f, 1e-3) << "after its end time it does not move";

  updates.Dispose();
  // Placed at once at exactly the last pass time: at the last waypoint.
  ClockAt(1030);
  path->SetEntity(record, false);
  EXPECT_NEAR(object->transform()->position().x, 400.0f, 1e-3);
  EXPECT_TRUE(path->IsMoveToLastWayPoint);
}

// Frames that do not divide the leg's time: the last frame before the end
// has less time left than it lasts, and the fleet must stop on its end
// point, not a frame's travel beyond it.
TEST_F(PathTest, AFleetEndsOnItsLastWaypointWhateverTheFrameLength) {
  auto record = Record({{{10, 10}, 1000}, {{20, 10}, 1010}});
  for (const double dt : {0.02, 0.03, 0.07, 0.3}) {
    auto object = Engine::SceneObject::Create("path");
    auto path = object->AddComponent<Path>();
    ClockAt(1000);
    path->SetEntity(record, true);
    auto updates = Rx::EveryUpdate().Subscribe([path](const int64_t&) { path->OnUpdate(); });
    RunFor(10.0 + 2 * dt, dt);
    updates.Dispose();
    EXPECT_NEAR(object->transform()->position().x, 200.0f, 1e-3) << "frames of " << dt << " s";
  }
}

// The view button of a travelling fleet: the server's details of its fleets
// (the request names the path), shown in the fleet information popup.
TEST_F(PathTest, TheFleetDetailsAreAskedForByPathAndShownInTheirPopup) {
  auto ui = ZovTest::RecordingUi::Install();
  auto http = ZovTest::FakeHttpClient::Install();
  Zov::Net::Web::Manager::SetGameUrl("http://game");
  Zov::Net::Web::Manager::SetAccessToken("tok");
  Zov::Net::Seams().AccountUserId = [] { return std::string("u1"); };
  http->SetResponder([](const Engine::Net::HttpRequest&) {
    return ZovTest::FakeHttpClient::Ok(R"({"status":0,"fleet_list":[{"fleet_id":"f1"},{"fleet_id":"f2"}]})");
  });
  std::vector<std::string> shown;
  Zov::Scene::Field::Object::PathSeams().OpenFleetInfo =
      [&shown](const std::vector<std::shared_ptr<Zov::Data::Target::Fleet>>& fleets) {
        for (const auto& fleet : fleets) shown.push_back(fleet->FleetId());
      };
  auto object = Engine::SceneObject::Create("path");
  auto path = object->AddComponent<Path>();
  auto record = Record({{{10, 10}, 1000}, {{20, 10}, 1010}});
  path->SetEntity(record, true);
  path->OnClickInfo();
  StepFrames(3);
  ASSERT_EQ(http->Requests().size(), 1u);
  const auto& request = http->Requests()[0].request;
  EXPECT_NE(request.url.find("/api/user/account/battle/get_detail_fleet_info"), std::string::npos) << request.url;
  EXPECT_NE(ZovTest::WebCallData(request.body).find(R"("path_object_id":"path-1")"), std::string::npos);
  EXPECT_EQ(shown, (std::vector<std::string>{"f1", "f2"}));
  Zov::Scene::Field::Object::PathSeams() = {};
}

}  // namespace
