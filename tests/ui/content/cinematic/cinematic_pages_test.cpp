// The opening cinematic as the player meets it: the scene opens its pages
// from their asset templates, the story's holds open their content inside
// the cinematic page and wait for the player's taps (the episode, the video's
// skip, the buttons and toggles of a hold), the reward box waits for its OK
// before the home base, and the login button offers the device's providers.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/pool/storage.h"
#include "core/ui/template_file.h"
#include "data/store/local/local_seams.h"
#include "data/tables/manager_decl.h"
#include "data/tables/string_tables.h"
#include "lobby/cinematic/scene_tutorial_cinematic.h"
#include "lobby/cinematic/timeline_tracks.h"
#include "lobby/cinematic/ui_tutorial_cinematic.h"
#include "lobby/cinematic/ui_video_player.h"
#include "lobby/lobby_module_manager.h"
#include "net/net_seams.h"
#include "net/web_manager.h"
#include "platform/engine/application.h"
#include "platform/engine/input.h"
#include "platform/engine/playable_director.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/widgets/box_collider.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/ui_camera.h"
#include "support/fake_http_client.h"
#include "ui/content/episode/ui_popup_episode.h"
#include "data/tables/guidance_tables.h"
#include "ui/framework/ui_framework_seams.h"
#include "ui/content/option/ui_popup_option_select_login_platform.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_facade_fixture.h"
#include "ui/framework/ui_facade_seam.h"
#include "core/ui/ui_seam.h"
#include "ui/framework/ui_roots.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_toggle.h"
#include "ui/kit/timeline.h"
#include "ui/widgets/message_box.h"

namespace CinematicPagesTest {
namespace {

namespace TC = Zov::Scene::TutorialCinematic;
namespace Main = Zov::Scene::Ui::Content::TutorialCinematic::Main;
namespace Option = Zov::Scene::Ui::Content::Option;
using Zov::Scene::Ui::Content::Episode::UiPopupEpisode;
using Zov::Scene::Ui::Content::VideoPlayer::UiVideoPlayer;
using Zov::UI_;
using Engine::Ref;

// A minimal MP4 whose movie header states `seconds`.
std::string CinematicMp4Of(uint32_t seconds) {
  // Writes a number as four bytes, highest first, which is the order MP4 uses. The shift goes 24,
  // 16, 8, 0, so 30 becomes 00 00 00 1e.
  auto be32 = [](uint32_t v) {
    std::string s(4, '\0');
    for (int i = 0; i < 4; ++i) s[static_cast<size_t>(i)] = static_cast<char>((v >> (24 - 8 * i)) & 0xff);
    return s;
  };
  // The fields of a version 0 movie header in order: version and flags, two zero times, a time
  // scale of 1 and the duration. With one unit per second, the duration field is the length in
  // seconds. The zeros that follow fill the rest of the 100 bytes.
  const std::string body = std::string(4, '\0') + be32(0) + be32(0) + be32(1) + be32(seconds) + std::string(80, '\0');
  // A box's size counts its own eight header bytes as well: 108 for this box, and 116 for the one
  // wrapped around it.
  const std::string mvhd = be32(static_cast<uint32_t>(8 + body.size())) + "mvhd" + body;
  return be32(static_cast<uint32_t>(8 + mvhd.size())) + "moov" + mvhd;
}

// Runs the real cinematic scene against recorded surroundings. The lobby, attribution and episode
// hooks append to one list in the order they fire, so a test can compare a whole story, order
// included. Timelines are built in code and handed out through the pool's bundle loader, and HTTP
// requests go to a fake client that keeps them for counting.
class CinematicPagesTest : public UiFacadeTest::Fixture {
 protected:
  void SetUp() override {
    Fixture::SetUp();
    // Without the variable the assets are looked up from the current directory, so the tests then
    // have to be started at the source root.
    const char* source = std::getenv("ZOV_SOURCE_DIR");
    const std::string root = source ? source : ".";
    Engine::Application::SetResourcesPath(root + "/assets/resources");
    std::vector<UiFacadeTest::TemplatePtr> frames;
    for (const char* name : {"MessageBox", "UiTutorialCinematic", "UiTutorialCinematicMain", "UiVideoPlayer",
                             "UiPopupEpisode", "UiPopupOptionSelectLoginPlatformAndroid",
                             "UiPopupOptionSelectLoginPlatformIOS"}) {
      auto t = Vantel::Framework::TemplateFile::LoadTemplate(std::string("ui_frame/") + name);
      // A fatal failure here ends SetUp and skips the test's body, but TearDown still runs, so
      // TearDown has to cope with a setup that stopped halfway.
      ASSERT_TRUE(t) << name;
      frames.push_back(t);
    }
    Zov::UI::SetSeam(std::make_shared<Zov::UiFacadeSeam>());
    list_ = List(Basic(frames));
    ASSERT_TRUE(UI_::Initialize(list_, true));
    // The scene loads the game's frame list by its bundle name: this one.
    Zov::UiFacadeSeamsOf().LoadBundleTemplateList = [this](int32_t, const std::string&) { return list_; };
    // The shipped string table is loaded because tests compare labels with its final wording, such
    // as "Log in". Changing those texts in the table breaks the expectations.
    std::ifstream strings(root + "/assets/tables/string.txt");
    std::stringstream text;
    text << strings.rdbuf();
    Zov::Table::Manager::str_table.LoadTable(text.str(), false);
    TC::RegisterCinematicTrackTypes();
    Main::LinkCinematicFrameTypes();

    // The process id keeps test processes running side by side from writing into, or deleting,
    // each other's folder.
    folder_ = std::filesystem::temp_directory_path() / ("zov_cinematic_pages_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder_ / "persistent");
    std::filesystem::create_directories(folder_ / "streaming");
    Engine::Application::SetPersistentDataPath((folder_ / "persistent").string());
    Engine::Application::SetStreamingAssetsPath((folder_ / "streaming").string());
    http_ = ZovTest::FakeHttpClient::Install();
    // Every request gets the same successful answer, whatever its path, so a test tells requests
    // apart by their URL through CallsTo.
    http_->SetResponder([](const Engine::Net::HttpRequest&) { return ZovTest::FakeHttpClient::Ok(R"({"status":0})"); });
    Zov::Net::Web::Manager::SetGameUrl("http://game");
    Zov::Net::Web::Manager::SetAccessToken("tok");
    Zov::Net::Seams().AccountUserId = [] { return std::string("u1"); };
    // From here on the hooks only write down that they were called. Nothing really leaves for the
    // lobby, so the test can go on looking at the scene afterwards.
    auto& lobby = Zov::Scene::Lobby::LobbySeamsOf();
    lobby.ChangeToLobbyWithoutLoading = [this] { story_.push_back("home base"); };
    lobby.GoToPatchAndAuth = [this] { story_.push_back("patch"); };
    lobby.ReleaseMainUiRoot = [this] { story_.push_back("ui root released"); };
    lobby.ReportLocated = [this](const std::string& place) { story_.push_back("located " + place); };
    lobby.AuthTutorialLogin = [this](const std::string& provider) { story_.push_back("login " + provider); };
    auto& local = Zov::Data::Local::LocalSeamsOf();
    local.ReportAttributionEvent = [this](const std::string& event) { story_.push_back("attribution " + event); };
    auto& framework = Zov::Scene::Ui::FrameworkSeamsOf();
    framework.ReportTriggerEpisode = [this](int32_t scene, int32_t state) {
      // Only state 2 is written down. Other states an episode reports are dropped, which leaves a
      // single "End" entry per finished episode in the expected lists.
      if (state == 2) story_.push_back("episode " + std::to_string(scene) + " End");
    };
    // The returned std::function is empty, so there is no voice to control.
    framework.PlayVoiceSound = [](int32_t) { return std::function<void(float, float)>(); };
    // The episode of the story: one line, typed out long before the player taps.
    ASSERT_TRUE(Zov::Table::Manager::tutorial_scene.LoadTable(
        R"([{"KEY":1,"GROUP":7,"CHAR_RES_TYPE":"none","CHAR_RES":"","POSITION":1,"NAME_HEXCOLOR":0,"STRING_NAME":0,"STRING_SUB":104564,"ORDER":1}])",
        false));
    local.RunShortcutNodeSetTo = [](const std::string& node, const std::string& name) {
      // Only this node does anything; any other node name is ignored without an error. The name
      // passed on is that of a timeline made by the test.
      if (node == "Zov.Shortcut.Node.PlayTimeline") DevKit_::_Timeline::Timeline::instance()->Play(name, nullptr);
    };
    // Serves timelines by object name from the test's own list and gives an empty reference for an
    // unknown name. Destroyed entries are passed over, and the first live match wins, so names
    // should be unique within a test.
    Core_::Manager_::Storage_::Pool::SetBundleLoader([this](int, const std::string& name) {
      for (const auto& timeline : timelines_) {
        if (timeline && timeline->name() == name) return timeline;
      }
      return Ref<Engine::SceneObject>();
    });
  }
  void TearDown() override {
    // The loader and the hooks capture this fixture, so they are cleared before it goes away; a
    // later call would otherwise reach a dead object.
    Core_::Manager_::Storage_::Pool::SetBundleLoader(nullptr);
    Zov::Scene::Lobby::LobbySeamsOf() = {};
    auto& local = Zov::Data::Local::LocalSeamsOf();
    local.ReportAttributionEvent = nullptr;
    Zov::Scene::Ui::FrameworkSeamsOf().ReportTriggerEpisode = nullptr;
    Zov::Scene::Ui::FrameworkSeamsOf().PlayVoiceSound = nullptr;
    Zov::Table::Manager::tutorial_scene.dicData.Clear();
    local.RunShortcutNodeSetTo = nullptr;
    Zov::Net::Seams().AccountUserId = nullptr;
    Zov::UiFacadeSeamsOf().LoadBundleTemplateList = nullptr;
    Zov::Table::Manager::str_table.dicData.Clear();
    // The login test changes the platform, so it is put back here for whatever test runs next in
    // the same process.
    Engine::Application::SetPlatform(Engine::RuntimePlatform::LinuxPlayer);
    Engine::Application::SetResourcesPath("");
    std::filesystem::remove_all(folder_);
    // The base fixture was set up first and is torn down last, after everything built on top of it
    // has been undone.
    Fixture::TearDown();
  }

  // The cinematic's scene, run through its opening until its pages are up.
  Ref<TC::SceneTutorialCinematic> OpenCinematic() {
    // Adding the component starts the opening, and the frames stepped next carry it on. Without
    // them the pages that tests ask for right afterwards would not be up yet.
    auto scene = Engine::SceneObject::Create("SceneTutorialCinematic")->AddComponent<TC::SceneTutorialCinematic>();
    StepFrames(8);
    return scene;
  }
  // Looks the page up in the controllable layer. The result is empty when there is no layer or no
  // such page, so callers assert on it before use.
  template <class T>
  Ref<T> Opened() {
    auto layer = UI_::Controllable();
    return layer ? layer->GetOpened<T>().template As<T>() : Ref<T>();
  }
  // The frame of that class opened inside the cinematic page.
  template <class T>
  Ref<T> InCinematic() {
    // Content opened by a hold belongs to the cinematic page rather than to the layer, so the
    // search goes through that page and gives an empty reference if it is not open.
    auto page = Opened<Main::UiTutorialCinematic>();
    return page ? page->GetOpened<T>().template As<T>() : Ref<T>();
  }
  // Makes an empty timeline of the given length in seconds and registers it with the pool loader's
  // list. It starts inactive; playing it by name is what sets it going.
  Ref<Engine::SceneObject> Timeline(const std::string& name, double duration) {
    auto object = Engine::SceneObject::Create(name);
    object->SetActive(false);
    object->AddComponent<Engine::PlayableDirector>()->duration = duration;
    timelines_.push_back(object);
    return object;
  }
  // Puts one clip on its own child object of the timeline, covering start to start plus duration
  // in seconds. The clip is returned so the test can fill in its remaining fields, which has to
  // happen before the story reaches it.
  template <class Clip>
  Ref<Clip> Track(const Ref<Engine::SceneObject>& timeline, double start, double duration) {
    auto track = Engine::SceneObject::Create("track");
    track->transform()->SetParent(timeline->transform());
    auto clip = track->AddComponent<Clip>();
    clip->start = start;
    clip->duration = duration;
    return clip;
  }
  // Plays without an end callback and returns the director now in charge. Tests keep it to watch
  // the pause state and the time; once another timeline takes over, it has to be fetched again.
  Ref<Engine::PlayableDirector> Play(const std::string& name) {
    DevKit_::_Timeline::Timeline::instance()->Play(name, nullptr);
    return DevKit_::_Timeline::Timeline::instance()->playableDirector();
  }
  // A finger down and up on the widget's centre, as its layer's camera sees it.
  template <class T>
  void Tap(const Ref<T>& target) {
    StepFrames(2);
    // A failed assertion here leaves only Tap, not the test that called it, so the test's next
    // expectations run and may fail too.
    ASSERT_TRUE(target);
    ASSERT_TRUE(target->sceneObject()->activeInHierarchy()) << target->sceneObject()->name() << " is hidden";
    auto camera = Widgets::UiCamera::FindCameraForLayer(target->sceneObject()->layer());
    ASSERT_TRUE(camera);
    const Engine::Vector3 at = camera->WorldToScreenPoint(target->transform()->position());
    // The finger goes down and up in different frames, so that input handling sees both the press
    // and the release. The frames after it let the tap's effects happen before the caller checks
    // them.
    Engine::Input::BeginTouch(0, {at.x, at.y});
    StepFrame();
    Engine::Input::EndTouch(0, {at.x, at.y});
    StepFrames(2);
  }
  size_t CallsTo(const std::string& path) const {
    size_t count = 0;
    // The comparison adds 1 for a URL that contains the path anywhere and 0 otherwise. A short
    // path would therefore also count longer ones that include it.
    for (const auto& started : http_->Requests()) count += started.request.url.find(path) != std::string::npos;
    return count;
  }

  // One list serves both the facade's start and the scene's own load, so the two agree on the
  // frames that exist.
  std::shared_ptr<Vantel::Framework::UI::UiFrameTemplateList> list_;
  std::filesystem::path folder_;
  std::shared_ptr<ZovTest::FakeHttpClient> http_;
  std::vector<Ref<Engine::SceneObject>> timelines_;
  // What the hooks reported, oldest first. Tests clear it when the entries from the scene's
  // opening would get in the way.
  std::vector<std::string> story_;
};

// The whole story on the clock: an episode the player taps through, a video
// the player skips, then the reward box whose OK alone leaves for the home base.
TEST_F(CinematicPagesTest, TheStoryWaitsForTheEpisodeAndTheVideoThenLeavesAfterTheRewardBox) {
  // Thirty seconds is far more than this test ever plays, so only the skip button can end the
  // video.
  std::ofstream(folder_ / "streaming" / "tutorial_video.mp4", std::ios::binary) << CinematicMp4Of(30);
  auto story = Timeline("story_1", 6.0);
  // The episode holds from 0.5 to 1.0, the video from 1.5 to 2.5, and the load follows at 3.0.
  // Number 7 has to match the GROUP of the row loaded in SetUp.
  Track<TC::TimeLine::Episode::TimeLineEpisodeClip>(story, 0.5, 0.5)->EpisodeNumber = 7;
  Track<TC::TimeLine::VideoPlayer::TimeLineVideoPlayerClip>(story, 1.5, 1.0)->VideoURL = "tutorial_video.mp4";
  Track<TC::TimeLine::Load::TimeLineLoadClip>(story, 3.0, 0.5)->TimelineName = "story_2";
  Track<TC::TimeLine::GotoLobby::TimeLineGotoLobbyClip>(Timeline("story_2", 2.0), 0.5, 0.5);

  auto scene = OpenCinematic();
  ASSERT_TRUE(scene->IsOpened());
  ASSERT_TRUE(Opened<Main::UiTutorialCinematic>());
  auto main = Opened<Main::UiTutorialCinematicMain>();
  ASSERT_TRUE(main);
  EXPECT_EQ(main->labelLoginButton->processedText(), "Log in");
  auto director = Play("story_1");
  ASSERT_TRUE(director);

  // Runs in steps of 0.05 s to just past the episode's start at 0.5.
  RunFor(0.55, 0.05);
  auto episode = InCinematic<UiPopupEpisode>();
  ASSERT_TRUE(episode) << "the episode opens inside the cinematic page";
  EXPECT_EQ(episode->sceneNumber(), 7);
  EXPECT_FALSE(episode->isViewSkipButton());
  // Five seconds would carry a running story well beyond the episode's clip, so still being paused
  // shows that time alone does not release it.
  RunFor(5.0, 0.05);
  EXPECT_TRUE(director->isPaused()) << "no automatic close: the story waits for the player";
  // The episode has a single line, so one tap on next finishes it.
  Tap(episode->buttonNext);
  // The reference turns false once the page is destroyed, so this accepts a page that is closed as
  // well as one already gone.
  EXPECT_FALSE(episode && episode->IsOpened());
  EXPECT_FALSE(director->isPaused());
  // The clip ends at 0.5 + 0.5 = 1.0. The tolerance leaves room for the frames stepped after the
  // tap.
  EXPECT_NEAR(director->time, 1.05, 0.1) << "resumed past the episode's clip";

  // From about 1.05 this reaches about 1.65, past the video's start at 1.5.
  RunFor(0.6, 0.05);
  auto video = InCinematic<UiVideoPlayer>();
  ASSERT_TRUE(video);
  ASSERT_TRUE(video->mediaplayer);
  EXPECT_TRUE(video->mediaplayer->isPlaying());
  EXPECT_DOUBLE_EQ(video->mediaplayer->clipLength, 30.0) << "the file's stated length";
  // The clip was given a bare file name, and the file exists only in the streaming folder.
  EXPECT_NE(video->mediaplayer->openedPath().find("streaming"), std::string::npos);
  EXPECT_TRUE(director->isPaused());
  Tap(video->buttonSkip);
  EXPECT_FALSE(video && video->IsOpened());
  EXPECT_FALSE(video && video->mediaplayer && video->mediaplayer->isPlaying()) << "closing the page stops the video";
  EXPECT_FALSE(director->isPaused()) << "the video's closing resumes the story";

  // Wherever in the video's clip the story resumed, at 1.5 or later, another 1.5 s brings it to
  // the load clip at 3.0.
  RunFor(1.5, 0.05);
  // The earlier director belonged to story_1, so the current one is asked for again.
  auto next = DevKit_::_Timeline::Timeline::instance()->playableDirector();
  ASSERT_TRUE(next);
  EXPECT_EQ(next->sceneObject()->name(), "story_2");
  // The second timeline's clip starts at 0.5. The extra frames give the reward request time to be
  // answered.
  RunFor(0.6, 0.05);
  StepFrames(3);
  ASSERT_EQ(CallsTo("/api/user/tutorial/first_tutorial_reward"), 1u);
  auto box = UI_::GetTopPopup<Zov::Scene::Ui::Content::Popup::MessageBox>();
  ASSERT_TRUE(box) << "the reward is shown";
  EXPECT_EQ(box->labelMessage->processedText(), "Your first supplies have arrived. Welcome to your station, Commander.");
  // The list cannot be empty here, since the opening and the episode have already written entries,
  // so taking its last one is valid.
  EXPECT_TRUE(story_.back() != "home base") << "the answer alone does not leave";
  Tap(box->buttonOk);
  // The UI root has to be released before the change to the home base, and the comparison of the
  // whole list fixes that order.
  EXPECT_EQ(story_, (std::vector<std::string>{"located Cinematic", "episode 7 End", "attribution 4_Story trailer Start",
                                              "ui root released", "home base"}));
  EXPECT_FALSE(next) << "the end stops its own timeline";
  // The scene object is checked after one more frame, which gives its destruction time to take
  // effect.
  StepFrame();
  EXPECT_FALSE(scene) << "leaving destroys the cinematic's scene object";
}

// A video that plays to its end: the end handler runs before the page
// closes, and a second SetOnEnd replaces the first.
TEST_F(CinematicPagesTest, AVideoThatPlaysToItsEndRunsTheLastEndHandlerBeforeThePageCloses) {
  // The same name lies in both folders with different lengths. Only the persistent file's 2 s fit
  // into the 2.2 s played below; the other, at 9 s, would never end and the test would fail.
  std::ofstream(folder_ / "persistent" / "clip.mp4", std::ios::binary) << CinematicMp4Of(2);
  std::ofstream(folder_ / "streaming" / "clip.mp4", std::ios::binary) << CinematicMp4Of(9);
  OpenCinematic();
  auto page = UI_::OpenTutorialCinematicContent(typeid(UiVideoPlayer)).As<UiVideoPlayer>();
  ASSERT_TRUE(page);
  std::vector<std::string> ends;
  page->SetOnEnd([&ends] { ends.push_back("first"); });
  // The handler notes the page's state at the moment it runs, which is how the order of handler
  // and closing is observed. A surviving first handler would put "first" at the front of the list.
  page->Set(UiVideoPlayer::FileLocation::PersistentDataFolder, "clip.mp4")
      .SetOnEnd([&ends, page] { ends.push_back(page && page->IsOpened() ? "second, page open" : "second, page closed"); });
  // At 1.9 s the 2 s video is still playing; the 0.3 s that follow take it past its end.
  RunFor(1.9, 0.05);
  EXPECT_TRUE(ends.empty());
  RunFor(0.3, 0.05);
  ASSERT_FALSE(ends.empty());
  EXPECT_EQ(ends.front(), "second, page open");
  EXPECT_FALSE(page && page->IsOpened());
}

// The story's player holds: any button under the root resumes it once; the
// toggles resume it when all are on and report the first one on each time
// exactly one is on; a root with nothing to tap keeps it held and says why.
TEST_F(CinematicPagesTest, ButtonAndToggleHoldsResumeOnTheTapsTheyWaitFor) {
  OpenCinematic();
  auto layer = UI_::Controllable();
  // Builds a widget that Tap can hit: a 100 by 100 collider on layer 5, the layer by which Tap
  // finds the camera. Centres 200 apart leave gaps between neighbours, so a tap reaches just one
  // of them.
  auto MakeButton = [](const Ref<Engine::SceneObject>& parent, const std::string& name, float x, bool toggle) {
    auto object = Engine::SceneObject::Create(name);
    object->layer(5);
    object->transform()->SetParent(parent->transform(), false);
    object->transform()->localPosition({x, 0, 0});
    object->AddComponent<Widgets::Sprite>()->SetDimensions(100, 100);
    object->AddComponent<Widgets::BoxCollider>()->size = Engine::Vector3(100, 100, 0);
    auto button = object->AddComponent<DevKit_::Button_::ElementButton>();
    // The toggle sits on the same object as the button, so one tap on the collider also flips it.
    if (toggle) object->AddComponent<DevKit_::Toggle_::ElementToggle>();
    return button;
  };
  auto buttons = Engine::SceneObject::Create("buttons");
  buttons->layer(5);
  buttons->transform()->SetParent(layer->transform(), false);
  auto left = MakeButton(buttons, "left", -200, false);
  auto right = MakeButton(buttons, "right", 200, false);
  auto toggles = Engine::SceneObject::Create("toggles");
  toggles->layer(5);
  toggles->transform()->SetParent(layer->transform(), false);
  // The toggles lie 300 lower, so that they do not share screen space with the two buttons.
  toggles->transform()->localPosition({0, -300, 0});
  auto a = MakeButton(toggles, "a", -200, true);
  auto b = MakeButton(toggles, "b", 0, true);
  auto c = MakeButton(toggles, "c", 200, true);
  // An inactive toggle that is never switched on. If it counted, the hold could not be released by
  // the three visible ones.
  MakeButton(toggles, "hidden", 0, true)->sceneObject()->SetActive(false);
  auto empty = Engine::SceneObject::Create("empty");

  auto story = Timeline("holds", 10.0);
  // The holds cover 0.5 to 1.5, 2.0 to 3.0 and 4.0 to 5.0. The gaps between them let the test see
  // the story run again after each release.
  auto tapHold = Track<TC::TimeLine::Button::TimeLineButtonClip>(story, 0.5, 1.0);
  tapHold->ButtonRoot = buttons;
  tapHold->AttributionCode = "1_Tapped";
  auto toggleHold = Track<TC::TimeLine::ToggleAllOnGoToNext::TimeLineToggleAllOnGoToNextClip>(story, 2.0, 1.0);
  toggleHold->ToggleRoot = toggles;
  toggleHold->FirstToggleAttributionCode = "2_FirstOn";
  Track<TC::TimeLine::Button::TimeLineButtonClip>(story, 4.0, 1.0)->ButtonRoot = empty;
  auto director = Play("holds");
  // Drops what the scene's opening reported, so the comparisons below contain only the holds' own
  // codes.
  story_.clear();

  RunFor(0.55, 0.05);
  EXPECT_TRUE(director->isPaused());
  Tap(right);
  EXPECT_FALSE(director->isPaused());
  // The hold's clip ends at 1.5, and the frames of the tap add a little to that.
  EXPECT_NEAR(director->time, 1.6, 0.15);
  // The story is already running again, so this tap must neither report the code a second time nor
  // change the pause.
  Tap(left);
  EXPECT_EQ(story_, (std::vector<std::string>{"attribution 1_Tapped"})) << "one resume: the first tap let go of both";

  RunFor(0.5, 0.05);
  ASSERT_TRUE(director->isPaused());
  Tap(a);
  EXPECT_TRUE(director->isPaused()) << "one of three on";
  // The number of toggles on goes 1 with a, then 2, 1 and 2 with the three taps on b. It stands at
  // exactly one twice, so the code is sent twice, and the story stays held because c is still off.
  Tap(b);
  Tap(b);
  Tap(b);
  EXPECT_TRUE(director->isPaused());
  Tap(c);
  EXPECT_FALSE(director->isPaused()) << "every active toggle on; the hidden one does not count";
  EXPECT_EQ(story_, (std::vector<std::string>{"attribution 1_Tapped", "attribution 2_FirstOn", "attribution 2_FirstOn"}))
      << "sent on each change that leaves exactly one on, the turning off of the second included";

  // Empties the log so that the message looked for below can only come from the hold without
  // buttons.
  log_->Clear();
  // The toggles' clip ended at 3.0, so this runs to about 4.5, past the last hold's start at 4.0.
  RunFor(1.5, 0.05);
  EXPECT_TRUE(director->isPaused());
  RunFor(3.0, 0.05);
  EXPECT_TRUE(director->isPaused()) << "nothing to tap keeps the story held";
  EXPECT_TRUE(log_->Contains("the button parent is missing"));
}

// A hold whose clip runs to the timeline's end resumes just before that end,
// still inside the clip: the next frames carry the story to its end rather
// than holding it there again after every tap.
TEST_F(CinematicPagesTest, AHoldEndingAtTheTimelinesEndLetsTheStoryEndAfterOneTap) {
  OpenCinematic();
  auto buttons = Engine::SceneObject::Create("buttons");
  buttons->layer(5);
  buttons->transform()->SetParent(UI_::Controllable()->transform(), false);
  auto object = Engine::SceneObject::Create("next");
  object->layer(5);
  object->transform()->SetParent(buttons->transform(), false);
  object->AddComponent<Widgets::Sprite>()->SetDimensions(100, 100);
  object->AddComponent<Widgets::BoxCollider>()->size = Engine::Vector3(100, 100, 0);
  auto next = object->AddComponent<DevKit_::Button_::ElementButton>();
  auto story = Timeline("last", 3.0);
  // The clip runs from 2.0 to 3.0, exactly the timeline's length, so there is no room after it to
  // resume into.
  Track<TC::TimeLine::Button::TimeLineButtonClip>(story, 2.0, 1.0)->ButtonRoot = buttons;
  int ends = 0;
  // Calls the timeline directly because the Play helper passes no callback, and here the number of
  // endings is what matters.
  DevKit_::_Timeline::Timeline::instance()->Play("last", [&ends](const Ref<Engine::PlayableDirector>&) { ++ends; });
  auto director = DevKit_::_Timeline::Timeline::instance()->playableDirector();
  ASSERT_TRUE(director);
  RunFor(2.1, 0.02);
  ASSERT_TRUE(director->isPaused()) << "held at the clip";
  Tap(next);
  EXPECT_FALSE(director->isPaused());
  // The resume lands just short of 3.0, so 0.2 s is enough to reach the end. Being held again
  // would leave the count at 0.
  RunFor(0.2, 0.02);
  EXPECT_FALSE(director->isPaused()) << "the clip's restart after the resume holds nothing";
  EXPECT_EQ(ends, 1) << "the story reached its end";
}

// The login button offers the device's providers; a provider's tap closes
// the popups and starts the tutorial login with it.
TEST_F(CinematicPagesTest, TheLoginButtonOffersTheDevicesProvidersAndLogsInWithTheTappedOne) {
  // One device and the provider tapped on it. The flag picks the popup class to expect; a platform
  // that is not an iPhone, the Linux player included, is expected to get the Android one.
  struct Case {
    Engine::RuntimePlatform platform;
    bool iphone;
    const char* provider;
  };
  for (const Case& c : {Case{Engine::RuntimePlatform::Android, false, "facebook"},
                        Case{Engine::RuntimePlatform::LinuxPlayer, false, "google"},
                        Case{Engine::RuntimePlatform::IPhonePlayer, true, "appleid"}}) {
    SCOPED_TRACE(c.provider);
    // Set before the login button is tapped, since the choice of popup depends on the platform.
    Engine::Application::SetPlatform(c.platform);
    story_.clear();
    auto scene = OpenCinematic();
    auto main = Opened<Main::UiTutorialCinematicMain>();
    ASSERT_TRUE(main);
    Tap(main->buttonLogin);
    // The shared base type holds either popup, so the checks below need no copy for each platform.
    Ref<Option::UiPopupOptionSelectLoginPlatform> popup;
    if (c.iphone) {
      popup = UI_::GetTopPopup<Option::UiPopupOptionSelectLoginPlatformIOS>();
    } else {
      popup = UI_::GetTopPopup<Option::UiPopupOptionSelectLoginPlatformAndroid>();
    }
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->Providers().size(), c.iphone ? 3u : 2u);
    // Copied into a string so that the comparisons below compare text; on the raw pointers they
    // would compare addresses.
    const std::string provider = c.provider;
    Ref<DevKit_::Button_::ElementButton> button = popup->buttonGoogle;
    if (provider == "facebook") button = popup->buttonSocial;
    // The third button is a member of the iOS popup only, hence the cast, which is reached just in
    // the case that opened that popup.
    if (provider == "appleid") button = popup.As<Option::UiPopupOptionSelectLoginPlatformIOS>()->buttonApple;
    Tap(button);
    EXPECT_FALSE(popup && popup->IsOpened());
    EXPECT_EQ(story_.back(), "login " + provider);
    // Lets go of this round's scene, and the frames let that finish, so the next platform begins
    // with a fresh cinematic.
    TC::SceneTutorialCinematic::Release();
    StepFrames(2);
  }
}

}  // namespace
}  // namespace CinematicPagesTest
