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
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "support/fake_http_client.h"
#include "support/loop_fixture.h"
#include "support/recording_ui.h"
#include "ui/kit/timeline.h"

namespace {

namespace TC = Zov::Scene::TutorialCinematic;

// A minimal MP4 whose movie header states `seconds`.
std::string Mp4Of(uint32_t seconds) {
  auto be32 = [](uint32_t v) {
    std::string s(4, '\0');
    for (int i = 0; i < 4; ++i) s[static_cast<size_t>(i)] = static_cast<char>((v >> (24 - 8 * i)) & 0xff);
    return s;
  };
  const std::string body = std::string(4, '\0') + be32(0) + be32(0) + be32(1) + be32(seconds) + std::string(80, '\0');
  const std::string mvhd = be32(static_cast<uint32_t>(8 + body.size())) + "mvhd" + body;
  return be32(static_cast<uint32_t>(8 + mvhd.size())) + "moov" + mvhd;
}

class CinematicTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    TC::RegisterCinematicTrackTypes();
    folder_ = std::filesystem::temp_directory_path() / ("zov_cinematic_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder_ / "persistent");
    std::filesystem::create_directories(folder_ / "streaming");
    Engine::Application::SetPersistentDataPath((folder_ / "persistent").string());
    Engine::Application::SetStreamingAssetsPath((folder_ / "streaming").string());
    ui_ = ZovTest::RecordingUi::Install();
    http_ = ZovTest::FakeHttpClient::Install();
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
    Zov::Net::Seams().AccountUserId = [] { return std::string("u1"); };
    // No frame catalogue in these tests: the story's frames are not what they check.
    Zov::UiFacadeSeamsOf().LoadBundleTemplateList = [](int32_t, const std::string&) {
      return std::shared_ptr<Vantel::Framework::UI::UiFrameTemplateList>();
    };
    Core_::Manager_::Storage_::Pool::SetBundleLoader([this](int, const std::string& name) {
      for (const auto& timeline : timelines_) {
        if (timeline->name() == name) return timeline;
      }
      return Engine::Ref<Engine::SceneObject>();
    });
  }
  void TearDown() override {
    Core_::Manager_::Storage_::Pool::SetBundleLoader(nullptr);
    Zov::Scene::Lobby::LobbySeamsOf() = {};
    Zov::Data::Local::LocalSeamsOf().ReportAttributionEvent = nullptr;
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
  Engine::Ref<Engine::PlayableDirector> Playing() {
    return DevKit_::_Timeline::Timeline::instance()->playableDirector();
  }
  size_t CallsTo(const std::string& path) const {
    size_t count = 0;
    for (const auto& started : http_->Requests()) count += started.request.url.find(path) != std::string::npos;
    return count;
  }

  std::filesystem::path folder_;
  std::shared_ptr<ZovTest::RecordingUi> ui_;
  std::shared_ptr<ZovTest::FakeHttpClient> http_;
  std::vector<Engine::Ref<Engine::SceneObject>> timelines_;
  std::vector<std::string> trace_;
};

// The story: a video from 1 s to 2 s, then the next timeline at 2.5 s, whose
// end at 1 s claims the reward and leaves for the home base.
TEST_F(CinematicTest, TheStoryHoldsForItsVideoChainsItsTimelinesAndEndsInTheHomeBase) {
  std::ofstream(folder_ / "streaming" / "tutorial_video.mp4", std::ios::binary) << Mp4Of(3);
  auto first = Timeline("story_1", 4.0);
  Track<TC::TimeLine::VideoPlayer::TimeLineVideoPlayerClip>(first, 1.0, 1.0)->VideoURL = "tutorial_video.mp4";
  Track<TC::TimeLine::Load::TimeLineLoadClip>(first, 2.5, 0.5)->TimelineName = "story_2";
  auto second = Timeline("story_2", 3.0);
  Track<TC::TimeLine::GotoLobby::TimeLineGotoLobbyClip>(second, 1.0, 0.5);

  auto scene = Engine::SceneObject::Create("SceneTutorialCinematic")->AddComponent<TC::SceneTutorialCinematic>();
  DevKit_::_Timeline::Timeline::instance()->Play("story_1", nullptr);
  auto director = Playing();
  ASSERT_TRUE(director);
  RunFor(0.95, 0.05);
  EXPECT_TRUE(Engine::FindObjectsOfType<Zov::Scene::Ui::Content::VideoPlayer::UiVideoPlayer>().empty());
  RunFor(0.1, 0.05);
  EXPECT_TRUE(director->isPaused()) << "the video clip holds the story";
  auto pages = Engine::FindObjectsOfType<Zov::Scene::Ui::Content::VideoPlayer::UiVideoPlayer>();
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_DOUBLE_EQ(pages.front()->mediaplayer()->clipLength, 3.0) << "the file's stated length";
  RunFor(2.9, 0.05);
  EXPECT_TRUE(director->isPaused());
  RunFor(0.2, 0.05);
  EXPECT_FALSE(director->isPaused()) << "the video's end resumes past its clip";
  EXPECT_NEAR(director->time, 2.05, 0.06);
  StepFrame();
  EXPECT_TRUE(Engine::FindObjectsOfType<Zov::Scene::Ui::Content::VideoPlayer::UiVideoPlayer>().empty())
      << "the page closes at the video's end";

  RunFor(0.5, 0.05);
  auto next = Playing();
  ASSERT_TRUE(next);
  EXPECT_EQ(next->sceneObject()->name(), "story_2") << "the load clip chains the next timeline";
  EXPECT_EQ(CallsTo("/api/user/tutorial/first_tutorial_reward"), 0u);
  RunFor(1.05, 0.05);
  EXPECT_TRUE(next->isPaused());
  StepFrames(3);
  ASSERT_EQ(CallsTo("/api/user/tutorial/first_tutorial_reward"), 1u);
  ASSERT_EQ(ui_->OpenBoxCount(), 1u) << "the reward is shown";
  EXPECT_TRUE(trace_.empty() || trace_.back() != "home base");
  ui_->CloseLast(Zov::Scene::Ui::Result::Ok);
  EXPECT_EQ(trace_, (std::vector<std::string>{"located Cinematic", "attribution 4_Story trailer Start",
                                              "ui root released", "home base"}));
  StepFrame();
  EXPECT_FALSE(scene) << "leaving destroys the cinematic's scene object";
}

TEST_F(CinematicTest, AVideoFoundInNeitherFolderLetsTheStoryGoOnAtOnce) {
  auto story = Timeline("story", 4.0);
  Track<TC::TimeLine::VideoPlayer::TimeLineVideoPlayerClip>(story, 1.0, 1.0)->VideoURL = "missing.mp4";
  auto pause = Track<TC::TimeLine::Pause::TimeLinePauseClip>(story, 3.0, 0.5);
  DevKit_::_Timeline::Timeline::instance()->Play("story", nullptr);
  auto director = Playing();
  RunFor(1.1, 0.05);
  EXPECT_FALSE(director->isPaused());
  EXPECT_NEAR(director->time, 2.1, 0.06) << "resumed past the clip";
  RunFor(1.0, 0.05);
  EXPECT_TRUE(director->isPaused()) << "the pause clip holds for good";
  RunFor(5.0, 0.05);
  EXPECT_TRUE(director->isPaused());
}

TEST_F(CinematicTest, TheKeepAliveWaitsTenMinutesOfRealTimeAndOnlyOneRuns) {
  auto first = Engine::SceneObject::Create("a")->AddComponent<TC::SceneTutorialCinematic>();
  auto second = Engine::SceneObject::Create("b")->AddComponent<TC::SceneTutorialCinematic>();
  Engine::FrameLoop::Main().MutableTime().timeScale = 0.0;  // a speed clip stopped the story's time
  RunFor(599.0, 0.5);
  EXPECT_EQ(CallsTo("/api/commander/favorite_coordinate/get"), 0u);
  RunFor(1.5, 0.5);
  EXPECT_EQ(CallsTo("/api/commander/favorite_coordinate/get"), 1u) << "the later component took the keep-alive over";
  TC::SceneTutorialCinematic::Release();
  EXPECT_DOUBLE_EQ(Engine::FrameLoop::Main().Time().timeScale, 1.0);
  RunFor(700.0, 0.5);
  EXPECT_EQ(CallsTo("/api/commander/favorite_coordinate/get"), 1u);
  (void)first;
  (void)second;
}

TEST_F(CinematicTest, TheSceneReportsItselfAndHidesTheLoadingTransition) {
  auto transition = Engine::SceneObject::Create("SceneTransition");
  auto unloading = Engine::SceneObject::Create("SceneTransitionUnloading");
  auto scene = Engine::SceneObject::Create("SceneTutorialCinematic")->AddComponent<TC::SceneTutorialCinematic>();
  StepFrames(2);
  EXPECT_EQ(trace_, (std::vector<std::string>{"located Cinematic"}));
  EXPECT_TRUE(transition->activeSelf());
  StepFrames(6);
  EXPECT_TRUE(scene->IsOpened());
  EXPECT_FALSE(transition->activeSelf());
  EXPECT_FALSE(unloading->activeSelf());
}

}  // namespace
