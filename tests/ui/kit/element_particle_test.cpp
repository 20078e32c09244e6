/*
 * Checks a particle widget, whose renderer takes material and sorting order from the widget's draw
 * call, and a timeline player that loads directors by name, plays one at a time and tells a
 * callback when one ends. The particle tests step frames because the draw call is made and dropped
 * there. The timeline tests put their own loader into the pool, which hands out prepared assets
 * and notes what was asked for, and callbacks write into a list that shows which ends were
 * reported and in what order.
 */
#include "ui/kit/element_particle.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/pool/storage.h"
#include "platform/engine/particle_system.h"
#include "platform/engine/playable_director.h"
#include "platform/engine/renderer.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/widgets/panel.h"
#include "support/log_capture.h"
#include "support/loop_fixture.h"
#include "ui/kit/timeline.h"

namespace {

using DevKit_::Particle_::ElementParticle;
using DevKit_::_Timeline::Timeline;

class ElementParticleTest : public ZovTest::LoopFixture {
 protected:
  // The parent carries the panel that gives the widget a draw call. The object is off until
  // renderer, particle system and widget are all on it, so the widget wakes with the renderer's
  // material there to take over. The sorting order of 9 differs from the 0 expected once nothing
  // is drawn.
  Engine::Ref<ElementParticle> Make() {
    auto root = Engine::SceneObject::Create("Hud");
    root->AddComponent<Widgets::Panel>();
    auto object = Engine::SceneObject::Create("Sparks");
    object->transform()->SetParent(root->transform(), false);
    object->SetActive(false);
    renderer = object->AddComponent<Engine::Renderer>();
    renderer->material = Engine::Material{"Fx/Additive"};
    renderer->sortingOrder = 9;
    object->AddComponent<Engine::ParticleSystem>();
    auto particle = object->AddComponent<ElementParticle>();
    object->SetActive(true);
    return particle;
  }
  // Filled by Make(), so a test has to call that before it looks at the renderer.
  Engine::Ref<Engine::Renderer> renderer;
};

TEST_F(ElementParticleTest, TheRendererDrawsInTheWidgetsDrawCallOrNotAtAll) {
  auto particle = Make();
  EXPECT_TRUE(particle->Particle());
  EXPECT_EQ(particle->material, (Engine::Material{"Fx/Additive"})) << "the widget draws with the renderer's material";
  EXPECT_EQ(renderer->material, ElementParticle::EmptyMaterial()) << "nothing draws before the widget has a draw call";

  // The draw call comes with the frame; up to here the renderer holds the empty material.
  StepFrame();
  const auto call = particle->drawCall();
  ASSERT_TRUE(call);
  EXPECT_EQ(renderer->material, call->material);
  EXPECT_EQ(renderer->material->name, "Fx/Additive");
  EXPECT_EQ(renderer->sortingOrder, call->sortingOrder);
  ASSERT_EQ(particle->vertices.size(), 4u) << "one quad gives the widget its draw call";
  const Widgets::WidgetGeometry& quad = particle->batchGeometry();
  ASSERT_EQ(quad.positions.size(), 4u);
  // The corners run from (0, 0) up, across and down again, each with the full texture range.
  EXPECT_EQ(quad.uvs, (std::vector<Engine::Vector2>{{0, 0}, {0, 1}, {1, 1}, {1, 0}}));
  EXPECT_EQ(quad.colors, std::vector<Engine::Color>(4, Engine::Color{1, 1, 1, 0})) << "the quad itself is invisible";

  // Alpha 0 takes the widget out of drawing at the next frame, and the renderer loses both the
  // material and the order it had borrowed.
  particle->alpha(0);  // no longer drawn
  StepFrame();
  EXPECT_FALSE(particle->drawCall());
  EXPECT_EQ(renderer->material, ElementParticle::EmptyMaterial());
  EXPECT_EQ(renderer->sortingOrder, 0);

  particle->enabled(false);
  // No frame is stepped in between: the renderer's own material must be back as soon as the widget
  // is disabled.
  EXPECT_EQ(renderer->material, (Engine::Material{"Fx/Additive"})) << "disabled: the renderer's own material";
  EXPECT_EQ(particle->drawingName(), "particle Sparks");
}

class TimelineTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    holder = Engine::SceneObject::Create("[Bundle]");
    // Switched off so that the assets under it are templates and do not run themselves.
    holder->SetActive(false);
    for (const char* name : {"opening", "reward"}) {
      auto o = Engine::SceneObject::Create(std::string(name) + "_asset");
      o->transform()->SetParent(holder->transform(), false);
      // The one-second duration is what the run times in the tests are measured against.
      o->AddComponent<Engine::PlayableDirector>()->duration = 1.0;
      assets[name] = o;
    }
    // Notes each request as "kind/path" and answers an unknown path with an empty reference, which
    // is how the "missing" case comes about.
    Core_::Manager_::Storage_::Pool::SetBundleLoader([this](int kind, const std::string& path) {
      loads.push_back(std::to_string(kind) + "/" + path);
      auto it = assets.find(path);
      return it == assets.end() ? Engine::Ref<Engine::SceneObject>() : it->second;
    });
  }
  void TearDown() override {
    // The loader captures this fixture, so it has to leave the pool before the fixture is gone.
    Core_::Manager_::Storage_::Pool::SetBundleLoader(nullptr);
    LoopFixture::TearDown();
  }
  // Makes a callback that writes "tag:name", with "none" where the timeline ended without a
  // director.
  Timeline::OnStoped Record(const std::string& tag) {
    return [this, tag](const Engine::Ref<Engine::PlayableDirector>& d) {
      ended.push_back(tag + ":" + (d ? d->sceneObject()->name() : std::string("none")));
    };
  }

  Engine::Ref<Engine::SceneObject> holder;
  std::map<std::string, Engine::Ref<Engine::SceneObject>> assets;
  std::vector<std::string> loads;
  std::vector<std::string> ended;
};

TEST_F(TimelineTest, AReplacedTimelineEndsUnreportedAndTheEndOfTheLastIsReportedOnce) {
  Timeline& timeline = *Timeline::instance().Get();
  EXPECT_EQ(timeline.sceneObject()->name(), "Singleton - [Timeline]");
  EXPECT_EQ(Timeline::instance().Get(), &timeline);

  timeline.Play("opening", Record("first"));
  auto first = timeline.playableDirector();
  ASSERT_TRUE(first);
  EXPECT_TRUE(first->isPlaying());
  // The asset is called "opening_asset"; the object being played bears the name that was asked
  // for.
  EXPECT_EQ(first->sceneObject()->name(), "opening");
  EXPECT_TRUE(first->transform()->IsChildOf(timeline.transform()));
  StepFrames(10);
  timeline.Play("reward", Record("second"));
  // The replaced object is looked at after a frame, when its destruction has taken effect.
  StepFrame();
  EXPECT_FALSE(first) << "the replaced one is destroyed";
  auto second = timeline.playableDirector();

  auto other = Engine::SceneObject::Create("other")->AddComponent<Engine::PlayableDirector>();
  timeline.Stop(other);  // not the current one: ignored
  // 0.9 s is short of the one-second duration and the next 0.2 s pass it. The empty list also
  // shows that neither the replaced timeline nor the ignored Stop was reported.
  RunFor(0.9);
  EXPECT_TRUE(ended.empty());
  RunFor(0.2);
  EXPECT_EQ(ended, (std::vector<std::string>{"second:reward"}));
  EXPECT_TRUE(timeline.isStop());
  EXPECT_TRUE(second) << "an ended timeline stays until it is cleared";
  RunFor(0.5);
  timeline.Clear();
  StepFrame();
  EXPECT_FALSE(second);
  EXPECT_EQ(ended.size(), 1u) << "clearing an ended timeline reports nothing again";
  // One request per Play, with the same kind before both names.
  EXPECT_EQ(loads, (std::vector<std::string>{"12/opening", "12/reward"}));
}

TEST_F(TimelineTest, StoppingReportsTheEndOnceAndAMissingTimelineEndsAtOnce) {
  Timeline& timeline = *Timeline::instance().Get();
  timeline.Play("opening", Record("stopped"));
  auto director = timeline.playableDirector();
  // Stopped on the director itself, not through the timeline, and reported before the call
  // returns, with no frame between.
  director->Stop();  // the director's own stop notice
  EXPECT_EQ(ended, (std::vector<std::string>{"stopped:opening"}));
  timeline.Clear();
  EXPECT_EQ(ended.size(), 1u);

  ZovTest::LogCapture log;
  timeline.Play("missing", Record("missing"));
  EXPECT_TRUE(log.Has("Timeline: no timeline 'missing'"));
  // The callback is called even though nothing could be loaded, so a caller waiting for the end is
  // not left hanging.
  EXPECT_EQ(ended, (std::vector<std::string>{"stopped:opening", "missing:none"}));
  EXPECT_FALSE(timeline.playableDirector());
}

// A flow plays its next step from the end of the last: a stop whose end
// plays the next timeline takes only the stopped one, and the next plays on
// to its own end (a director's stop notice and Stop by the caller alike).
TEST_F(TimelineTest, AStopWhoseEndPlaysTheNextTimelineLeavesTheNextPlaying) {
  Timeline& timeline = *Timeline::instance().Get();
  for (const bool byNotice : {true, false}) {
    SCOPED_TRACE(byNotice ? "the director's stop notice" : "Stop by the caller");
    ended.clear();
    // The callback plays "reward" while the stop of "opening" is still under way. The timeline
    // therefore has to let go of the old director before it calls out; clearing the current one
    // afterwards would take away the new one.
    timeline.Play("opening", [this, &timeline](const Engine::Ref<Engine::PlayableDirector>& d) {
      ended.push_back("first:" + (d ? d->sceneObject()->name() : std::string("none")));
      timeline.Play("reward", Record("second"));
    });
    auto first = timeline.playableDirector();
    ASSERT_TRUE(first);
    if (byNotice) {
      first->Stop();
    } else {
      timeline.Stop(first);
    }
    StepFrame();
    EXPECT_FALSE(first) << "the stopped one goes";
    auto next = timeline.playableDirector();
    ASSERT_TRUE(next) << "the timeline its end started is still there";
    EXPECT_EQ(next->sceneObject()->name(), "reward");
    EXPECT_TRUE(next->isPlaying());
    EXPECT_FALSE(timeline.isStop());
    // Longer than the one-second duration, so "reward" reaches its own end and its report follows
    // the first.
    RunFor(1.1);
    EXPECT_EQ(ended, (std::vector<std::string>{"first:opening", "second:reward"}));
    // Clears the ended "reward" so that the second pass starts without a timeline.
    timeline.Clear();
  }
}

}  // namespace
