// The opening cinematic on the fake clock: its timeline's flow clips hold,
// resume and end the story at their frames, the video holds the story for
// the length its file states, the end claims the first reward and leaves for
// the home base, and the keep-alive waits its ten minutes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/pool/storage.h"
#include "data/store/local/local_seams.h"
#include "net/net_seams.h"
#include "ui/framework/ui_facade.h"
#include "lobby/cinematic/scene_tutorial_cinematic.h"
#include "lobby/cinematic/timeline_tracks.h"
#include "lobby/cinematic/ui_video_player.h"
#include "lobby/lobby_module_manager.h"
#include "net/web_manager.h"
#include "platform/engine/application.h"
#include "platform/engine/playable_director.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "data/state/signal_records.h"
#include "data/store/manager.h"
#include "lobby/cinematic/timeline_scene_tracks.h"
#include "platform/engine/transform.h"
#include "support/fake_http_client.h"
#include "support/loop_fixture.h"
#include "support/recording_ui.h"
#include "ui/kit/timeline.h"

namespace {

namespace TC = Zov::Scene::TutorialCinematic;

// Runs the cinematic's timelines and its scene component against fakes: a temporary folder for
// videos, a recording UI, an HTTP client that answers every request with status 0, and seams that
// write each way out to trace_. A test builds timeline templates, plays one by name through the
// pool's bundle loader, steps the clock and then reads the director, the trace or the request
// list. Most of this state is static, so TearDown clears the hooks that capture the fixture before
// it is destroyed.
class CinematicTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    TC::RegisterCinematicTrackTypes();
    // The process id keeps test processes that run side by side out of each other's folder, which
    // TearDown deletes whole.
    folder_ = std::filesystem::temp_directory_path() / ("zov_cinematic_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder_ / "persistent");
    std::filesystem::create_directories(folder_ / "streaming");
    Engine::Application::SetPersistentDataPath((folder_ / "persistent").string());
    Engine::Application::SetStreamingAssetsPath((folder_ / "streaming").string());
    ui_ = ZovTest::RecordingUi::Install();
    http_ = ZovTest::FakeHttpClient::Install();
    // Every request succeeds with the same body, so a test can count calls without preparing
    // answers.
    http_->SetResponder([](const Engine::Net::HttpRequest&) { return ZovTest::FakeHttpClient::Ok(R"({"status":0})"); });
    Zov::Net::Web::Manager::SetGameUrl("http://game");
    Zov::Net::Web::Manager::SetAccessToken("tok");
    auto& seams = Zov::Scene::Lobby::LobbySeamsOf();
    seams.ChangeToLobbyWithoutLoading = [this] { trace_.push_back("home base"); };
    seams.GoToPatchAndAuth = [this] { trace_.push_back("patch"); };
    seams.ReleaseMainUiRoot = [this] { trace_.push_back("ui root released"); };
    seams.ReportLocated = [this](const std::string& place) { trace_.push_back("located " + place); };
    Zov::Data::Local::LocalSeamsOf().ReportAttributionEvent = [this](const std::string& event) {
      trace_.push_back("attribution " + event);
    };
    // The shortcut node that plays a timeline by name, as the start-up runs it.
    Zov::Data::Local::LocalSeamsOf().RunShortcutNodeSetTo = [](const std::string& node, const std::string& name) {
      if (node == "Zov.Shortcut.Node.PlayTimeline") DevKit_::_Timeline::Timeline::instance()->Play(name, nullptr);
    };
    Zov::Net::Seams().AccountUserId = [] { return std::string("u1"); };
    // No frame catalogue in these tests: the story's frames are not what they check.
    Zov::UiFacadeSeamsOf().LoadBundleTemplateList = [](int32_t, const std::string&) {
      return std::shared_ptr<Vantel::Framework::UI::UiFrameTemplateList>();
    };
    // Looks templates up by name, first match first. They stay in timelines_ for the whole test,
    // so each new one needs its own name.
    Core_::Manager_::Storage_::Pool::SetBundleLoader([this](int, const std::string& name) {
      for (const auto& timeline : timelines_) {
        if (timeline->name() == name) return timeline;
      }
      return Engine::Ref<Engine::SceneObject>();
    });
  }
  void TearDown() override {
    // The loader and several seams hold this fixture's pointer. Left in place, they would write to
    // a destroyed trace_ in the next test that reaches them.
    Core_::Manager_::Storage_::Pool::SetBundleLoader(nullptr);
    Zov::Scene::Lobby::LobbySeamsOf() = {};
    Zov::Data::Local::LocalSeamsOf().ReportAttributionEvent = nullptr;
    Zov::Data::Local::LocalSeamsOf().RunShortcutNodeSetTo = nullptr;
    Zov::Net::Seams().AccountUserId = nullptr;
    Zov::UiFacadeSeamsOf().LoadBundleTemplateList = nullptr;
    std::filesystem::remove_all(folder_);
    LoopFixture::TearDown();
  }
  // A timeline template of the bundle: a director of that length.
  Engine::Ref<Engine::SceneObject> Timeline(const std::string& name, double duration) {
    auto object = Engine::SceneObject::Create(name);
    object->SetActive(false);
    object->AddComponent<Engine::PlayableDirector>()->duration = duration;
    timelines_.push_back(object);
    return object;
  }
  template <class Clip>
  Engine::Ref<Clip> Track(const Engine::Ref<Engine::SceneObject>& timeline, double start, double duration) {
    auto track = Engine::SceneObject::Create("track");
    track->transform()->SetParent(timeline->transform());
    auto clip = track->AddComponent<Clip>();
    clip->start = start;
    clip->duration = duration;
    return clip;
  }
  // Gives the director of the timeline played last, so the same call returns another one after a
  // load clip has chained on. A test that wants to watch the old one must keep its reference.
  Engine::Ref<Engine::PlayableDirector> Playing() {
    return DevKit_::_Timeline::Timeline::instance()->playableDirector();
  }
  size_t CallsTo(const std::string& path) const {
    size_t count = 0;
    // Adds 1 for each request whose address contains the path, counted from the start of the test.
    for (const auto& started : http_->Requests()) count += started.request.url.find(path) != std::string::npos;
    return count;
  }

  std::filesystem::path folder_;
  std::shared_ptr<ZovTest::RecordingUi> ui_;
  std::shared_ptr<ZovTest::FakeHttpClient> http_;
  std::vector<Engine::Ref<Engine::SceneObject>> timelines_;
  std::vector<std::string> trace_;
};

TEST_F(CinematicTest, AVideoFoundInNeitherFolderLetsTheStoryGoOnAtOnce) {
  auto story = Timeline("story", 4.0);
  // Both video folders exist but are empty, so the file is found in neither.
  Track<TC::TimeLine::VideoPlayer::TimeLineVideoPlayerClip>(story, 1.0, 1.0)->VideoURL = "missing.mp4";
  auto pause = Track<TC::TimeLine::Pause::TimeLinePauseClip>(story, 3.0, 0.5);
  DevKit_::_Timeline::Timeline::instance()->Play("story", nullptr);
  auto director = Playing();
  // The clip starts at 1.0 s and ends at 2.0 s. Resuming past it puts the story at 2.0, and the
  // remaining 0.1 s of frames bring it to about 2.1.
  RunFor(1.1, 0.05);
  EXPECT_FALSE(director->isPaused());
  // The tolerance is a little over one frame of 0.05 s, since the clip may act a frame early or
  // late.
  EXPECT_NEAR(director->time, 2.1, 0.06) << "resumed past the clip";
  RunFor(1.0, 0.05);
  EXPECT_TRUE(director->isPaused()) << "the pause clip holds for good";
  // Five seconds is more than the whole story of 4.0 s, so a hold that let go would be noticed.
  RunFor(5.0, 0.05);
  EXPECT_TRUE(director->isPaused());
}

// The story's other flow clips: Load stops its timeline and plays the named
// one from its start; SceneAdd holds the new timeline for good and swaps the
// active scene for the named one, loaded beside it in the same frame.
TEST_F(CinematicTest, ALoadClipChainsTheNextTimelineAndASceneAddSwapsTheSceneAndHolds) {
  Engine::SceneManager::RegisterSceneContent("CinematicStage", [this](Engine::Scene) { trace_.push_back("stage"); });
  Engine::SceneManager::RegisterSceneContent("CinematicOpening", [](Engine::Scene) {});
  // This scene is loaded first to be the active one, as the swap below needs a scene to replace.
  Engine::SceneManager::LoadScene("CinematicOpening");
  auto first = Timeline("story_1", 4.0);
  auto load = Track<TC::TimeLine::Load::TimeLineLoadClip>(first, 1.0, 0.5);
  load->TimelineName = "story_2";
  load->AttributionCode = "5_Chapter";
  auto second = Timeline("story_2", 4.0);
  Track<TC::TimeLine::SceneAdd::TimeLineSceneAddClip>(second, 0.5, 0.5)->SceneName = "CinematicStage";
  const std::string before = "CinematicOpening";
  ASSERT_EQ(Engine::SceneManager::GetActiveScene().name(), before);
  DevKit_::_Timeline::Timeline::instance()->Play("story_1", nullptr);
  auto director = Playing();
  RunFor(1.05, 0.05);
  // The reference turns empty once its director is destroyed. Asking Playing() would not show
  // this, because it already returns the next timeline's director.
  EXPECT_FALSE(director) << "the load clip ends its own timeline";
  auto next = Playing();
  ASSERT_TRUE(next);
  EXPECT_EQ(next->sceneObject()->name(), "story_2");
  // The clip acts at about 1.0 s and the run stops at 1.05, so the second story can be a frame or
  // so old at most.
  EXPECT_LT(next->time, 0.1) << "played from its start";
  EXPECT_EQ(trace_, (std::vector<std::string>{"attribution 5_Chapter"}));
  // Takes the second story past its SceneAdd clip at 0.5 s.
  RunFor(0.6, 0.05);
  EXPECT_TRUE(next->isPaused());
  EXPECT_EQ(trace_.back(), "stage") << "the named scene is loaded in the frame of the clip";
  // The old scene may need some frames to unload, so its absence is checked after three of them,
  // while the load was checked at once.
  StepFrames(3);
  bool stillLoaded = false;
  // Goes through the loaded scenes by name, because the place of a scene in the list is not fixed.
  for (int i = 0; i < Engine::SceneManager::sceneCount(); ++i) {
    stillLoaded |= Engine::SceneManager::GetSceneAt(i).name() == before;
  }
  EXPECT_FALSE(stillLoaded) << "the active scene is unloaded";
  ASSERT_TRUE(next) << "the paused director survives the swap";
  RunFor(3.0, 0.05);
  EXPECT_TRUE(next->isPaused()) << "nothing resumes it";
}

// The three ways out: the intro and the patch signals stop the running
// timeline and destroy its director; the home base leaves it to the story's
// own end. Both static exits set the time scale back to 1.
TEST_F(CinematicTest, OnlyTheIntroAndPatchSignalsClearTheRunningTimelineAndEveryExitResetsTheTimeScale) {
  struct Case {
    const char* exit;
    bool cleared;
  };
  for (const Case& c : {Case{"intro", true}, Case{"patch", true}, Case{"home base", false}}) {
    SCOPED_TRACE(c.exit);
    trace_.clear();
    // The name carries the exit, because the earlier rounds' templates are still in the list and
    // the loader takes the first match.
    Timeline(std::string("story_") + c.exit, 10.0);
    auto scene = Engine::SceneObject::Create("SceneTutorialCinematic")->AddComponent<TC::SceneTutorialCinematic>();
    DevKit_::_Timeline::Timeline::instance()->Play(std::string("story_") + c.exit, nullptr);
    auto director = Playing();
    ASSERT_TRUE(director);
    RunFor(0.5, 0.05);
    // A scale other than 1 before the exit makes the reset below visible.
    Engine::FrameLoop::Main().MutableTime().timeScale = 3.0;  // a speed clip is running
    const std::string exit = c.exit;
    if (exit == "intro") {
      // The intro is left by posting its record alone, with no static exit call, which is why the
      // time scale and the scene object are not checked for it.
      Zov::Data::Manager::UpdateSourceData({std::make_shared<Zov::Data::Source::GoToIntroScene>()});
    } else if (exit == "patch") {
      // The patch way takes two steps: the static call resets the time scale and leaves, and the
      // record posted after it is the signal that ends the timeline. Both come before the next
      // frame.
      TC::SceneTutorialCinematic::GoToPatchAndAuth();
      Zov::Data::Manager::UpdateSourceData({std::make_shared<Zov::Data::Source::GoToPatchScene>()});
    } else {
      TC::SceneTutorialCinematic::GoToLobbyScene();
    }
    // The destruction of the director and of the scene object is looked at after a full frame.
    StepFrame();
    EXPECT_EQ(!director, c.cleared);
    if (exit != "intro") {
      EXPECT_DOUBLE_EQ(Engine::FrameLoop::Main().Time().timeScale, 1.0);
      EXPECT_FALSE(scene) << "the exit destroys the cinematic's scene object";
      EXPECT_EQ(trace_.back(), exit == "patch" ? "patch" : "home base");
    }
    // Clears what an exit leaves behind, the running director after the home base and the scene
    // object after the intro, so the next round starts with neither. The time scale is put back
    // for the same reason.
    if (director) director->Stop();
    if (scene) Engine::Destroy(scene->sceneObject());
    Engine::FrameLoop::Main().MutableTime().timeScale = 1.0;
    StepFrame();
  }
}

TEST_F(CinematicTest, TheKeepAliveWaitsTenMinutesOfRealTimeAndOnlyOneRuns) {
  auto first = Engine::SceneObject::Create("a")->AddComponent<TC::SceneTutorialCinematic>();
  auto second = Engine::SceneObject::Create("b")->AddComponent<TC::SceneTutorialCinematic>();
  // With the game clock stopped, a wait on scaled time would never end, so the call below proves
  // that real time is counted.
  Engine::FrameLoop::Main().MutableTime().timeScale = 0.0;  // a speed clip stopped the story's time
  // Ten minutes are 600 s. At 599 s nothing has been sent, and at 600.5 s there is exactly one
  // call, where two keep-alives would have made two.
  RunFor(599.0, 0.5);
  EXPECT_EQ(CallsTo("/api/commander/favorite_coordinate/get"), 0u);
  RunFor(1.5, 0.5);
  EXPECT_EQ(CallsTo("/api/commander/favorite_coordinate/get"), 1u) << "the later component took the keep-alive over";
  // Release ends the keep-alive and sets the time scale back to 1, which also undoes the 0 set
  // above for the tests that follow.
  TC::SceneTutorialCinematic::Release();
  EXPECT_DOUBLE_EQ(Engine::FrameLoop::Main().Time().timeScale, 1.0);
  // 700 s is longer than a full wait, so a keep-alive still running would have sent a second call.
  RunFor(700.0, 0.5);
  EXPECT_EQ(CallsTo("/api/commander/favorite_coordinate/get"), 1u);
  (void)first;
  (void)second;
}

TEST_F(CinematicTest, TheSceneReportsItselfAndHidesTheLoadingTransition) {
  // The two transition objects exist before the scene component, which is to hide them by the time
  // it has opened.
  auto transition = Engine::SceneObject::Create("SceneTransition");
  auto unloading = Engine::SceneObject::Create("SceneTransitionUnloading");
  auto scene = Engine::SceneObject::Create("SceneTutorialCinematic")->AddComponent<TC::SceneTutorialCinematic>();
  StepFrames(2);
  EXPECT_EQ(trace_, (std::vector<std::string>{"located Cinematic"}));
  // After two frames the place is reported but the transition still covers the screen. It is gone
  // by the eighth frame, when the scene counts as opened.
  EXPECT_TRUE(transition->activeSelf());
  StepFrames(6);
  EXPECT_TRUE(scene->IsOpened());
  EXPECT_FALSE(transition->activeSelf());
  EXPECT_FALSE(unloading->activeSelf());
}

}  // namespace
