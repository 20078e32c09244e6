// The route lines, the selection marker and the warp timer: a fleet keeps
// one line per pool, a released line is taken again before a new one is
// made, the marker's wave follows the parity of its radius, and the warp
// timer calls its event and its end on the first frames past their times.
#include "field/world/world_markers.h"

#include <gtest/gtest.h>

#include "display/display_manager.h"
#include "display/display_seams.h"
#include "display/map/qn_line.h"
#include "field/objects/battle_in.h"
#include "field/objects/field_object.h"
#include "field/objects/path.h"
#include "field/world/world_manager.h"
#include "platform/engine/application.h"
#include "platform/engine/line_renderer.h"
#include "platform/engine/scene_object.h"
#include "pooled_effects.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "support/loop_fixture.h"

namespace {

using Zov::Scene::Field::FieldFxWarp;
using Zov::Scene::Field::WorldPathManager;
using Zov::Scene::Field::WorldSelectMarker;

class WorldMarkersTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    // getenv gives null when the variable is not set, and a std::string must not be built from
    // null. The fallback "." finds the assets only when the test runs from the source root.
    const char* source = std::getenv("ZOV_SOURCE_DIR");
    Engine::Application::SetResourcesPath(std::string(source ? source : ".") + "/assets/resources");
    // Effects by name, each from a pool of plain objects.
    ZovTest::InstallPooledEffects(played_, pools_, 16);
  }
  void TearDown() override {
    // The pooled objects are let go while the loop fixture is still up. The resources path is set
    // through a static call, so it is emptied here or it would carry over into the next test.
    pools_.clear();
    Engine::Application::SetResourcesPath("");
    LoopFixture::TearDown();
  }
  static Engine::Ref<QNLine> LineTemplate(const std::string& name, const Engine::Ref<Engine::Transform>& parent) {
    auto object = Engine::SceneObject::Create(name);
    object->transform()->SetParent(parent, false);
    object->AddComponent<Engine::LineRenderer>();
    auto line = object->AddComponent<QNLine>();
    // The template is switched off, so a line that DrawPath returns active must have been switched
    // on by DrawPath.
    object->SetActive(false);
    return line;
  }
  std::vector<std::string> played_;
  ZovTest::PooledEffectPools pools_;
};

TEST_F(WorldMarkersTest, AFleetKeepsOneLinePerPoolAndReleasedLinesAreTakenFirst) {
  auto paths = Engine::SceneObject::Create("paths")->AddComponent<WorldPathManager>();
  paths->line_renderer = LineTemplate("out", paths->transform());
  paths->line_renderer_return = LineTemplate("back", paths->transform());
  const std::vector<Engine::Vector3> route{{0, 0, 0}, {100, 0, 50}};

  // The last argument picks the pool: false draws from line_renderer, true from
  // line_renderer_return. A line is found by fleet id and pool together.
  auto a = paths->DrawPath("fleet-a", route, Engine::Color(0, 1, 0.25f, 1), false);
  ASSERT_TRUE(a);
  EXPECT_TRUE(a->sceneObject()->activeSelf());
  EXPECT_EQ(a->id(), "fleet-a");
  EXPECT_EQ(a->arrowLineRenderer->positions(), route);
  EXPECT_EQ(paths->DrawPath("fleet-a", {{0, 0, 0}, {10, 0, 10}}, Engine::Color(1, 0, 0, 1), false), a)
      << "drawn again: the same line, started anew";
  // The new colour shows that the second draw really restarted the line and did not just hand back
  // the old one.
  EXPECT_EQ(a->arrowLineRenderer->startColor, Engine::Color(1, 0, 0, 1));
  auto back = paths->DrawPath("fleet-a", route, Engine::Color(1, 1, 1, 1), true);
  EXPECT_NE(back, a) << "the return pool is its own";
  auto b = paths->DrawPath("fleet-b", route, Engine::Color(1, 1, 1, 1), false);
  // Three lines are out by now, but path_list counts the outbound ones only: fleet-a and fleet-b.
  EXPECT_EQ(paths->path_list.size(), 2u);

  paths->ResetPath("fleet-b", {{5, 0, 5}, {6, 0, 6}}, Engine::Color(0, 0, 1, 1), false);
  EXPECT_EQ(b->arrowLineRenderer->positions().front(), Engine::Vector3(5, 0, 5));
  // An id without a line is ignored. The count is still 2 further down, so no line was made for
  // it.
  paths->ResetPath("nobody", route, Engine::Color(0, 0, 1, 1), false);

  // Releasing switches the line off and frees its id, but the line stays in path_list for reuse.
  // The return line of the same fleet is not touched.
  paths->ReleasePath("fleet-a", false);
  EXPECT_FALSE(a->sceneObject()->activeSelf());
  EXPECT_FALSE(paths->FindLine("fleet-a", false));
  EXPECT_EQ(paths->FindLine("fleet-a", true), back);
  EXPECT_EQ(paths->DrawPath("fleet-c", route, Engine::Color(1, 1, 1, 1), false), a) << "the free line first";
  EXPECT_EQ(paths->path_list.size(), 2u);
  // Here fleet-c holds the released line and fleet-b its own, so none is free and fleet-d gets a
  // third. The copy must hang under the manager like the others.
  EXPECT_EQ(paths->DrawPath("fleet-d", route, Engine::Color(1, 1, 1, 1), false)->transform()->parent(),
            paths->transform());
  EXPECT_EQ(paths->path_list.size(), 3u) << "a new copy only when none is free";
}

TEST_F(WorldMarkersTest, TheMarkerStandsWithItsRadiusAndPlaysTheWaveOfItsParity) {
  auto marker = Engine::SceneObject::Create("marker")->AddComponent<WorldSelectMarker>();
  // Starting switched off makes the IsShown check below prove that Show turned the marker on.
  marker->sceneObject()->SetActive(false);
  marker->Show(Engine::Vector3(15, 0, 25), 3);
  EXPECT_TRUE(marker->IsShown());
  EXPECT_EQ(marker->transform()->localPosition(), Engine::Vector3(15, 0, 25));
  EXPECT_EQ(marker->transform()->localScale(), Engine::Vector3(3, 3, 3));
  marker->Show(Engine::Vector3(0, 0, 0), 2);
  // Names are logged in call order: the odd radius 3 played the one-cell wave, the even radius 2
  // the two-cell wave.
  EXPECT_EQ(played_, (std::vector<std::string>{WorldSelectMarker::kTouchWaveOneCell, WorldSelectMarker::kTouchWaveTwoCell}));

  // A map object is marked at its centre with its size; a battle does not
  // want the wave.
  auto object = Engine::SceneObject::Create("station")->AddComponent<Zov::Scene::Field::Object::FieldObject>();
  object->transform()->localPosition(Engine::Vector3(40, 0, 40));
  marker->Show(object);
  // Radius 0 still plays a wave, which takes the count from 2 to 3. The battle and the path below
  // must leave it at 3 while the marker still moves.
  EXPECT_EQ(played_.size(), 3u);
  EXPECT_EQ(marker->transform()->localPosition(), Engine::Vector3(40, 0, 40));
  EXPECT_EQ(marker->transform()->localScale(), Engine::Vector3(0, 0, 0)) << "an object without record has radius 0";
  auto battle = Engine::SceneObject::Create("battle")->AddComponent<Zov::Scene::Field::Object::BattleIn>();
  battle->transform()->position(Engine::Vector3(70, 0, 80));
  marker->Show(battle);
  EXPECT_EQ(played_.size(), 3u);
  EXPECT_EQ(marker->transform()->localPosition(), Engine::Vector3(70, 0, 80));
  // Nor does a fleet under way, picked through its path.
  auto path = Engine::SceneObject::Create("path")->AddComponent<Zov::Scene::Field::Object::Path>();
  marker->Show(path);
  EXPECT_EQ(played_.size(), 3u) << "a fleet carrier is marked without the wave";
  marker->Hide();
  EXPECT_FALSE(marker->IsShown());
}

TEST_F(WorldMarkersTest, TheWarpTimerCallsItsEventThenItsEndOnTheFirstFramesPastThem) {
  auto warp = Engine::SceneObject::Create("warp")->AddComponent<FieldFxWarp>();
  warp->sceneObject()->SetActive(false);
  warp->event_time = 1.0f;
  warp->play_time = 2.7f;
  std::vector<std::pair<std::string, double>> calls;
  EXPECT_TRUE(warp->IsDirty());
  // Each callback notes the timer's own update_time as it runs, so the moment of the call can be
  // checked as well as the order.
  warp->Play([&] { calls.emplace_back("event", warp->update_time); },
             [&] { calls.emplace_back("end", warp->update_time); });
  EXPECT_TRUE(warp->IsPlaying());
  EXPECT_FALSE(warp->IsDirty());
  // Thirty frames of 0.1 s cover 3.0 s, just over the 2.7 s run. The limit keeps the test from
  // hanging if the effect never switches itself off.
  for (int i = 0; i < 30 && warp->sceneObject()->activeSelf(); ++i) StepFrames(1, 0.1);
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].first, "event");
  EXPECT_NEAR(calls[0].second, 1.0, 0.05);
  EXPECT_EQ(calls[1].first, "end");
  EXPECT_NEAR(calls[1].second, 2.7, 0.1);
  EXPECT_FALSE(warp->sceneObject()->activeSelf()) << "switched off at its end";
  EXPECT_TRUE(warp->IsDirty());

  // In a frame past both times, the end runs before the event.
  calls.clear();
  warp->event_time = 0.5f;
  warp->play_time = 0.5f;
  warp->Play([&] { calls.emplace_back("event", 0); }, [&] { calls.emplace_back("end", 0); });
  // The first frame reaches 0.3 s, short of both times at 0.5 s; the second reaches 0.6 s and
  // passes both at once.
  StepFrames(1, 0.3);
  EXPECT_TRUE(calls.empty());
  StepFrames(1, 0.3);
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].first, "end");
}

// An end callback that starts the effect again gets a whole new run: the
// object stays on and playing, and the new run's event waits for its time.
TEST_F(WorldMarkersTest, AWarpStartedAgainByItsEndCallbackPlaysItsNewRun) {
  auto warp = Engine::SceneObject::Create("warp")->AddComponent<FieldFxWarp>();
  warp->event_time = 0.2f;
  warp->play_time = 0.5f;
  std::vector<std::string> calls;
  warp->Play([&] { calls.push_back("event 1"); }, [&] {
    calls.push_back("end 1");
    // This starts the second run while the first is still inside its end callback. Any state the
    // timer reset after that callback returned would wipe out the new run.
    warp->Play([&] { calls.push_back("event 2"); }, [&] { calls.push_back("end 2"); });
  });
  // Frame one reaches 0.3 s and passes the event at 0.2 s; frame two reaches 0.6 s and passes the
  // end at 0.5 s, which starts run two.
  StepFrames(2, 0.3);
  EXPECT_EQ(calls, (std::vector<std::string>{"event 1", "end 1"}));
  EXPECT_TRUE(warp->IsPlaying());
  EXPECT_TRUE(warp->sceneObject()->activeSelf());
  // The 0.1 s by which the first run overshot its end is not carried over, so the second run has
  // its full length.
  EXPECT_FLOAT_EQ(warp->update_time, 0.0f);

  StepFrames(1, 0.3);
  EXPECT_EQ(calls, (std::vector<std::string>{"event 1", "end 1", "event 2"}));
  // The second run's end callback starts nothing, so this time the object does go off.
  StepFrames(1, 0.3);
  EXPECT_EQ(calls, (std::vector<std::string>{"event 1", "end 1", "event 2", "end 2"}));
  EXPECT_FALSE(warp->IsPlaying());
  EXPECT_FALSE(warp->sceneObject()->activeSelf());
}

}  // namespace
