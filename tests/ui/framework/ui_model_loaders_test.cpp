// The portrait model loaders: one load per key shared by its waiters, the
// cache, the two families apart, and everything forgotten on leaving for the
// intro or the patch scene.
#include "ui/framework/ui_model_loaders.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/state/signal_records.h"
#include "data/store/manager.h"
#include "platform/engine/scene_object.h"
#include "support/log_capture.h"
#include "support/loop_fixture.h"
#include "ui/framework/ui_framework_seams.h"

namespace {

using Zov::Scene::Ui::Utility::CaptainModel;
using Zov::Scene::Ui::Utility::CommanderModel;
using Zov::Scene::Ui::Utility::ModelTemplate;

class ModelLoadersTest : public ZovTest::LoopFixture {
 protected:
  struct Request {
    int32_t kind;
    std::string name;
    std::function<void(const ModelTemplate&)> done;
  };
  void SetUp() override {
    LoopFixture::SetUp();
    Zov::Data::Manager::Reset();
    model = Engine::SceneObject::Create("char_commander_01");
    Zov::Scene::Ui::FrameworkSeamsOf().LoadTemplateAsync =
        [this](int32_t kind, const std::string& name, std::function<void(const ModelTemplate&)> done) {
          requests.push_back({kind, name, std::move(done)});
        };
  }
  // The asset arrives (none: it is missing from its bundle).
  void Arrive(size_t request, bool present = true) {
    requests.at(request).done(present ? model : ModelTemplate());
  }
  // What a view hears, as (name of the view, template's name).
  std::function<void(const ModelTemplate&)> View(const std::string& who) {
    return [this, who](const ModelTemplate& t) { heard.push_back(who + " " + (t ? t->name() : "none")); };
  }
  std::vector<Request> requests;
  std::vector<std::string> heard;
  ModelTemplate model;
};

TEST_F(ModelLoadersTest, ViewsOfOneKeyShareOneLoadAndHearItAFrameAfterItArrives) {
  auto a = CommanderModel::LoadObservable("char_commander_01").Subscribe(View("a"));
  auto b = CommanderModel::LoadObservable("char_commander_01").Subscribe(View("b"));
  ASSERT_EQ(requests.size(), 1u) << "one load for both";
  EXPECT_EQ(requests[0].kind, 1);
  EXPECT_EQ(requests[0].name, "char_commander_01");
  Arrive(0);
  EXPECT_TRUE(heard.empty()) << "not in the frame it arrived";
  StepFrames(2);
  EXPECT_EQ(heard, (std::vector<std::string>{"a char_commander_01", "b char_commander_01"}));

  // Cached: a later view hears it during its subscription, and no load starts.
  heard.clear();
  auto c = CommanderModel::LoadObservable("char_commander_01").Subscribe(View("c"));
  EXPECT_EQ(heard, (std::vector<std::string>{"c char_commander_01"}));
  EXPECT_EQ(requests.size(), 1u);

  // The captains keep their own cache under the same key, from their own bundle kind.
  CaptainModel::LoadObservable("char_commander_01").Subscribe(View("captain"));
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[1].kind, 0);
}

TEST_F(ModelLoadersTest, LeavingForTheIntroOrThePatchSceneForgetsEveryModel) {
  for (bool intro : {true, false}) {
    SCOPED_TRACE(intro ? "intro" : "patch");
    requests.clear();
    heard.clear();
    CommanderModel::LoadObservable("k").Subscribe(View("first"));
    Arrive(0);
    StepFrames(2);
    auto waiting = CommanderModel::LoadObservable("other").Subscribe(View("waiting"));
    if (intro) {
      Zov::Data::Manager::UpdateSourceData({std::make_shared<Zov::Data::Source::GoToIntroScene>()});
    } else {
      Zov::Data::Manager::UpdateSourceData({std::make_shared<Zov::Data::Source::GoToPatchScene>()});
    }
    CommanderModel::LoadObservable("k").Subscribe(View("again"));
    EXPECT_EQ(requests.size(), 3u) << "the cached key loads again";
    // The load that ran across the release still fills the new cache, but
    // the view that waited for it hears nothing.
    Arrive(1);
    StepFrames(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"first char_commander_01"}));
    CommanderModel::LoadObservable("other").Subscribe(View("late"));
    EXPECT_EQ(requests.size(), 3u);
    EXPECT_EQ(heard.back(), "late char_commander_01");
    CommanderModel::Release();
  }
}

TEST_F(ModelLoadersTest, AMissingModelIsLoggedAndItsViewsWaitUntilTheNextRelease) {
  ZovTest::LogCapture logs;
  CaptainModel::LoadObservable("captain_x").Subscribe(View("a"));
  Arrive(0, false);
  StepFrames(2);
  EXPECT_TRUE(heard.empty());
  EXPECT_TRUE(logs.Contains("CaptainModel.Load Fail [captain_x]"));
  CaptainModel::LoadObservable("captain_x").Subscribe(View("b"));
  EXPECT_EQ(requests.size(), 1u) << "the key stays loading";
  CaptainModel::Release();
  CaptainModel::LoadObservable("captain_x").Subscribe(View("c"));
  EXPECT_EQ(requests.size(), 2u);
}

}  // namespace
