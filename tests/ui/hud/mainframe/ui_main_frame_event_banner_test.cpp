// The HUD's event banner carousel from its asset template, fed by the event
// lobby: the default banner alone stands still; with running main-banner
// events it wraps and turns one cell every period; an update with the same
// banners keeps the carousel, and the end of a shown event's time drops it.
#include "ui/hud/mainframe/ui_main_frame_event_banner.h"

#include <gtest/gtest.h>

#include "core/time/timer.h"
#include "data/records/event_records.h"
#include "data/records/web_envelope.h"
#include "data/state/progress/event_center.h"
#include "data/store/categories/event.h"
#include "data/state/state_seams.h"
#include "data/store/local/local_seams.h"
#include "data/store/manager.h"
#include "data/tables/manager.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/widgets/center_on_child.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/table.h"
#include "platform/widgets/texture_widget.h"
#include "platform/widgets/widget.h"
#include "ui/content/event/ui_web_image.h"
#include "support/log_capture.h"
#include "ui/hud/hud_frames_fixture.h"
#include "ui/hud/menu_probe.h"
#include "ui/hud/mainframe/ui_main_frame_hud.h"
#include "ui/widgets/icons/ui_icon_reddot.h"

namespace HudEventBannerTest {
namespace {

using Engine::Ref;
namespace MF = Zov::Scene::Ui::Content::MainFrame;
namespace P = Zov::Data::Source::Packet;
namespace Tables = Zov::Table;
using V = std::vector<std::string>;

int64_t Now() { return static_cast<int64_t>(Vantel::Utility::Timer::SynchronizedSecond()); }

class EventBannerTest : public HudFramesTest::HudFramesFixture {
 protected:
  void SetUp() override {
    HudFramesFixture::SetUp();
    auto& state = Zov::Data::StateSeamsOf();
    state.ReportTriggerLevel = [](auto&&...) {};
    state.ReportTriggerActivated = [](auto&&...) {};
    state.ReportTriggerOwned = [](auto&&...) {};
    Zov::Data::Local::LocalSeamsOf().ReportActivated = [](const std::string&, bool) {};
    Vantel::Utility::Timer::Sync(Vantel::Utility::Timer::SecondsToTick(1'700'000'000));
    // 999 the default banner (shortcut 55); 21 and 22 main-banner events
    // (22 sorts first); 23 an event-centre event only.
    ASSERT_TRUE(Tables::Manager::event_base.LoadTable(
        R"([{"KEY":999,"UI_SHORTCUT":55,"PAGE_BIT":0},{"KEY":21,"PAGE_BIT":129,"SORT_EVENT":2},
            {"KEY":22,"PAGE_BIT":128,"SORT_EVENT":1},{"KEY":23,"PAGE_BIT":1}])",
        false));
    ASSERT_TRUE(Tables::Manager::game_config.LoadTable(
        R"([{"KEY":"EVENT_CENTER_BANNER_CHANGE_TIME","VALUE":"3","TYPE":"int"}])", false));
    Zov::Data::Manager::Reset();
    MF::RegisterHudFrameTypes();
    Zov::Scene::Ui::Content::HudSeamsOf().RunShortcutOfBaseKey = [this](int32_t key) {
      runs.push_back("base " + std::to_string(key));
      return true;
    };
    auto& local = Zov::Data::Local::LocalSeamsOf();
    local.RunShortcutNodeSetTo = [this](const std::string& node, const std::string& value) {
      runs.push_back(node + " " + value);
    };
    InstallFrames({"ui_frame/UiMainFrameEventBanner"});
  }
  void TearDown() override {
    Zov::Scene::Ui::Content::HudSeamsOf().RunShortcutOfBaseKey = nullptr;
    Zov::Data::Local::LocalSeamsOf().RunShortcutNodeSetTo = nullptr;
    Tables::Manager::event_base.dicData.Clear();
    Tables::Manager::game_config.dicData.Clear();
    Zov::Data::Manager::Reset();
    HudFramesFixture::TearDown();
  }
  // The event lobby: each event running, ending `endIn` seconds from now;
  // the event alarms ("type/code/id").
  static void PostEvents(const std::vector<std::pair<int32_t, int64_t>>& events, V alarms = {}) {
    auto extra = std::make_shared<Zov::Net::Web::Extra>();
    extra->event_alarm = std::move(alarms);
    Zov::Data::Manager::UpdateSourceData({extra});
    auto lobby = std::make_shared<P::EveneLobby>();
    for (const auto& [code, endIn] : events) {
      auto& e = lobby->emplace_back();
      e.event_code = code;
      e.start_time = Now() - 60;
      e.end_time = Now() + endIn;
    }
    Zov::Data::Manager::UpdateSourceData({lobby});
  }
  // In the HUD menu it always sits in (a stand-in that hears its rows).
  Ref<MF::UiMainFrameEventBanner> Open() {
    HudFramesTest::MenuProbe::RegisterTypes();
    main->ControllerbleLayer->sceneObject()->GetOrAddComponent<HudFramesTest::MenuProbe>();
    auto banner = main->ControllerbleLayer->OpenUiFrame<MF::UiMainFrameEventBanner>(false);
    StepFrames(2);
    return banner;
  }
  static std::vector<int32_t> Codes(const Ref<MF::UiMainFrameEventBanner>& banner) {
    std::vector<int32_t> out;
    for (const auto& item : banner->VisibleItems()) out.push_back(item->EventCode());
    return out;
  }
  // The item whose cell is in the middle of the view.
  Ref<MF::UiMainFrameEventBannerItem> Centred(const Ref<MF::UiMainFrameEventBanner>& banner) {
    auto centre = banner->grid->GetComponent<Widgets::CenterOnChild>();
    auto o = centre ? centre->centeredObject() : Ref<Engine::SceneObject>();
    return o ? o->GetComponent<MF::UiMainFrameEventBannerItem>() : Ref<MF::UiMainFrameEventBannerItem>();
  }
  V runs;
};

TEST_F(EventBannerTest, WithoutMainBannerEventsOnlyTheDefaultBannerShowsAndStandsStill) {
  PostEvents({{23, 7200}});
  auto banner = Open();
  ASSERT_TRUE(banner);
  EXPECT_EQ(Codes(banner), (std::vector<int32_t>{999}));
  EXPECT_FALSE(banner->Draggable());
  EXPECT_FALSE(banner->WrapContent()) << "one banner does not wrap";
  EXPECT_FALSE(banner->IsTurning());
  auto item = banner->VisibleItems()[0];
  EXPECT_EQ(item->WebBanner()->ImageFileName(), "999_hud.png");
  EXPECT_EQ(item->WebBanner()->LoadedFileName(), "999_hud.png") << "the item's picture was asked for";
  EXPECT_TRUE(item->WebBanner()->Texture()) << "on the banner's texture widget";
  Tap(item);
  EXPECT_EQ(runs, (V{"base 55"})) << "the default banner's own shortcut";
}

TEST_F(EventBannerTest, RunningEventsFollowTheDefaultInTheirOrderAndTheCarouselTurnsEachPeriod) {
  PostEvents({{21, 7200}, {22, 7200}, {23, 7200}}, {"0/21/"});
  auto banner = Open();
  ASSERT_EQ(Codes(banner), (std::vector<int32_t>{999, 22, 21}));
  EXPECT_TRUE(banner->Draggable());
  ASSERT_TRUE(banner->WrapContent());
  EXPECT_EQ(banner->WrapContent()->itemSize, static_cast<int>(banner->grid->cellWidth));
  EXPECT_TRUE(banner->IsTurning());
  auto items = banner->VisibleItems();
  EXPECT_FALSE(items[1]->reddot->sceneObject()->activeSelf());
  EXPECT_TRUE(items[2]->reddot->sceneObject()->activeSelf()) << "event 21 has an alarm";

  // Each period the carousel centres one cell further along.
  const float start = banner->grid->transform()->localPosition().x;
  RunFor(3.1);
  RunFor(1.0);  // the spring settles
  auto scroll = banner->uiscrollview->transform()->localPosition().x;
  EXPECT_NEAR(scroll + start, -banner->grid->cellWidth, 2.0f) << "moved one cell to the left";
  EXPECT_TRUE(banner->IsTurning()) << "and waits for the next turn";

  // The banner now in the middle opens its event.
  runs.clear();
  Tap(items[1]);
  EXPECT_EQ(runs, (V{"Zov.Shortcut.Node.ClickEvent 22"}));
}

// Turn after turn the carousel goes on at its period on one frame
// subscription, which it lets go of when it is hidden.
TEST_F(EventBannerTest, TheCarouselKeepsTurningEachPeriodOnOneFrameSubscriptionAndStopsWhenHidden) {
  PostEvents({{21, 7200}, {22, 7200}});
  auto banner = Open();
  ASSERT_EQ(Codes(banner), (std::vector<int32_t>{999, 22, 21}));
  auto& loop = Engine::FrameLoop::Main();
  const size_t callbacks = loop.CallbackCount(Engine::Phase::Update);
  const float start = banner->grid->transform()->localPosition().x;
  const float cell = banner->grid->cellWidth;
  auto moved = [&] { return banner->uiscrollview->transform()->localPosition().x + start; };
  // Turn k starts 3 s after turn k-1 (the first 3 s after the opening); the
  // spring takes about a second to settle.
  for (int turn = 1; turn <= 3; ++turn) {
    SCOPED_TRACE(turn);
    RunFor(turn == 1 ? 2.5 : 1.5);
    EXPECT_NEAR(moved(), -cell * static_cast<float>(turn - 1), 2.0f) << "not before its period";
    RunFor(1.5);
    EXPECT_NEAR(moved(), -cell * static_cast<float>(turn), 2.0f) << "one cell further each period";
    EXPECT_TRUE(banner->IsTurning());
    EXPECT_EQ(loop.CallbackCount(Engine::Phase::Update), callbacks) << "no subscription added";
  }
  banner->sceneObject()->SetActive(false);
  EXPECT_FALSE(banner->IsTurning());
  EXPECT_EQ(loop.CallbackCount(Engine::Phase::Update), callbacks - 1) << "the turning let go of the loop";
}

TEST_F(EventBannerTest, TheSameBannersOnlyRefreshTheirDotsAndAnEventsEndDropsIt) {
  PostEvents({{21, 10}, {22, 7200}});
  auto banner = Open();
  auto before = banner->VisibleItems();
  ASSERT_EQ(Codes(banner), (std::vector<int32_t>{999, 22, 21}));
  PostEvents({{21, 10}, {22, 7200}}, {"0/22/"});
  StepFrame();
  EXPECT_EQ(banner->VisibleItems(), before) << "kept";
  EXPECT_TRUE(before[1]->reddot->sceneObject()->activeSelf()) << "its dot refreshed";

  Vantel::Utility::Timer::Sync(Vantel::Utility::Timer::SecondsToTick(1'700'000'000 + 11));
  RunFor(1.5);
  EXPECT_EQ(Codes(banner), (std::vector<int32_t>{999, 22})) << "event 21's end rebuilt the carousel";
}

// The banner sits in a HUD menu, which must hear it show and hide to lay its
// rows out again; shown with no menu above it, the engine says so.
// The same banners in another order are not the same carousel: it is built
// again in the new order.
TEST_F(EventBannerTest, TheSameBannersInAnotherOrderAreBuiltAgain) {
  PostEvents({{21, 7200}, {22, 7200}});
  auto banner = Open();
  ASSERT_EQ(Codes(banner), (std::vector<int32_t>{999, 22, 21}));
  // Event 21 now sorts first; the centre changes with the same events.
  auto center = Zov::Data::Manager::Event::EventCenter();
  ASSERT_TRUE(center && center->GetEvent(21));
  center->GetEvent(21)->SortOrderEvent = 0;
  PostEvents({{21, 7200}, {22, 7200}});
  StepFrames(2);
  EXPECT_EQ(Codes(banner), (std::vector<int32_t>{999, 21, 22}));
  for (size_t i = 0; i < banner->VisibleItems().size(); ++i) {
    EXPECT_EQ(banner->VisibleItems()[i]->WebBanner()->ImageFileName(),
              std::to_string(Codes(banner)[i]) + "_hud.png")
        << "each item shows its own event";
  }
  EXPECT_TRUE(banner->IsTurning());
}

// The period is a whole number of seconds: "2.5" is no integer and reads as
// 0, so the carousel steps on every frame.
TEST_F(EventBannerTest, APeriodWithAFractionReadsAsZeroAndTheCarouselStepsEveryFrame) {
  ASSERT_TRUE(Tables::Manager::game_config.LoadTable(
      R"([{"KEY":"EVENT_CENTER_BANNER_CHANGE_TIME","VALUE":"2.5","TYPE":"float"}])", false));
  PostEvents({{21, 7200}, {22, 7200}});
  auto banner = Open();
  ASSERT_EQ(Codes(banner), (std::vector<int32_t>{999, 22, 21}));
  const float start = banner->widgetNextTarget->transform()->localPosition().x;
  RunFor(0.5);
  EXPECT_GT(banner->widgetNextTarget->transform()->localPosition().x - start, 2 * banner->grid->cellWidth)
      << "several turns within half a second";
}

TEST_F(EventBannerTest, TheMenuAboveHearsTheBannerShowAndHideAndAMissingMenuIsAnError) {
  Ref<MF::UiMainFrameEventBanner> banner;
  Ref<HudFramesTest::MenuProbe> menu;
  {
    ZovTest::LogCapture logs;
    banner = Open();
    menu = main->ControllerbleLayer->sceneObject()->GetComponent<HudFramesTest::MenuProbe>();
    ASSERT_TRUE(menu);
    ASSERT_TRUE(banner);
    EXPECT_EQ(menu->heard, 1) << "shown";
    banner->sceneObject()->SetActive(false);
    EXPECT_EQ(menu->heard, 2) << "hidden";
    EXPECT_EQ(logs.Texts(Engine::LogLevel::Error), V{});
  }
  Engine::ObjectOps::DestroyImmediate(menu);
  ZovTest::LogCapture logs;
  banner->sceneObject()->SetActive(true);
  EXPECT_EQ(logs.Texts(Engine::LogLevel::Error), V{"SendMessage OnChildChanged has no receiver!"});
  banner->sceneObject()->SetActive(false);
  EXPECT_EQ(logs.Texts(Engine::LogLevel::Error).size(), 1u) << "hiding needs no menu";
}

// The banner's picture loads when its name changes while it is shown, and
// when it is shown again; the same name twice loads once.
TEST_F(EventBannerTest, AWebImageLoadsOnANewNameWhileEnabledAndOnEnable) {
  auto object = Engine::SceneObject::Create("textureBanner");
  object->AddComponent<Widgets::TextureWidget>();
  auto image = object->AddComponent<Zov::Scene::Ui::Content::Event::UiWebImage>();
  image->Part("hud");
  image->MainName("21");
  image->MainName("21");
  EXPECT_EQ(image->LoadedFileName(), "21_hud.png");
  EXPECT_EQ(image->LoadCount(), 1) << "the same name loads nothing more";
  object->SetActive(false);
  image->MainName("22");
  EXPECT_EQ(image->LoadCount(), 1) << "hidden: the name is only kept";
  object->SetActive(true);
  EXPECT_EQ(image->LoadedFileName(), "22_hud.png");
  EXPECT_EQ(image->LoadCount(), 2);
  image->MainName("");
  object->SetActive(false);
  object->SetActive(true);
  EXPECT_EQ(image->LoadCount(), 2) << "no name, no load";
}

}  // namespace
}  // namespace HudEventBannerTest
