#include "ui/framework/ui_mode_page.h"

#include <gtest/gtest.h>

#include "core/time/timer.h"
#include "data/records/socket/notice_messages.h"
#include "data/state/signal_records.h"
#include "net/net_seams.h"
#include "net/web_manager.h"
#include "support/fake_http_client.h"
#include "data/state/base/inventory_targets.h"
#include "data/store/categories/common.h"
#include "data/state/progress/common_targets.h"
#include "data/store/local/local_seams.h"
#include "data/store/local/ordered_toast.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "framework_fixture.h"
#include "platform/engine/application.h"
#include "support/recording_ui.h"
#include "ui/framework/ui_content_page.h"
#include "ui/framework/ui_toast_page.h"

namespace UiFrameworkTest {
namespace {

using Zov::Scene::Ui::UiContentsRoot;
using Zov::Scene::Ui::UiGuideContentsPage;
using Zov::Scene::Ui::UiModePage;
using Zov::Scene::Ui::UiOrderedToastPage;
using Zov::Scene::Ui::UiToastPage;

// A mode whose main frame opens as it wakes, as the home base's does.
class Lobby : public UiModePage {
 public:
  void InitializePage() override {
    UiModePage::InitializePage();
    OnWakeUpEvent.AddListener([this] { Main(OpenUiFrame<MainFrame>(true)); });
  }
  class MainFrame : public Vantel::Framework::UI::UiPage {};
};
class Field : public Lobby {};
class Screen : public Vantel::Framework::UI::UiFrame {};

const bool kTypes = [] {
  using Vantel::Framework::UI::UiPage;
  Engine::TemplateTypes::Register<Lobby>("UiFrameworkTest.Lobby").Inherits<UiModePage>();
  Engine::TemplateTypes::Register<Field>("UiFrameworkTest.Field").Inherits<UiModePage>();
  Engine::TemplateTypes::Register<Lobby::MainFrame>("UiFrameworkTest.LobbyMain").Inherits<UiPage>();
  Engine::TemplateTypes::Register<Screen>("UiFrameworkTest.Screen").Inherits<Vantel::Framework::UI::UiFrame>();
  return true;
}();

class ModePageTest : public FrameworkFixture {
 protected:
  void SetUp() override {
    FrameworkFixture::SetUp();
    ui = ZovTest::RecordingUi::Install();
    auto& seams = Zov::Scene::Ui::FrameworkSeamsOf();
    seams.HasOtherLoginInfoWithoutGuest = [this] { return bound; };
    seams.RequestItemListPurchasable = [this](std::function<void(bool, const std::string&)> done) {
      purchasable = std::move(done);
    };
    Zov::Data::Local::LocalSeamsOf().RunShortcutNode = [](const std::string& node, bool, std::function<void()>) {
      Trace("node " + node);
    };
    Install({Engine::TemplateBuilder("Lobby").Active(false).Add<Lobby>().Make(),
             Engine::TemplateBuilder("Field").Active(false).Add<Field>().Make(),
             Engine::TemplateBuilder("LobbyMain").Active(false).Add<Lobby::MainFrame>().Make(),
             Engine::TemplateBuilder("Screen").Active(false).Add<Screen>().Make(),
             Engine::TemplateBuilder("UiContentsRoot").Active(false).Add<UiContentsRoot>().Make(),
             Engine::TemplateBuilder("UiContentPage").Active(false).Add<Zov::Scene::Ui::UiContentPage>().Make(),
             Engine::TemplateBuilder("UiToastPage").Active(false).Add<UiToastPage>().Make(),
             Engine::TemplateBuilder("UiOrderedToastPage").Active(false).Add<UiOrderedToastPage>().Make(),
             Engine::TemplateBuilder("UiGuideContentsPage").Active(false).Add<UiGuideContentsPage>().Make()});
    MakeRoots();
  }
  Ref<Lobby> OpenLobby() { return main->ControllerbleLayer->OpenUiFrame<Lobby>(false); }
  // One of an item, expiring at `expires` (MinValue: never), appended to the inventory.
  static void PutItem(Zov::Data::Target::Inventory& inventory, int id, Engine::DateTime expires) {
    auto i = std::make_shared<Zov::Data::Target::Item>();
    i->Id = id;
    i->Count = 1;
    i->ExpireTime = expires;
    inventory.Items[id] = i;
  }

  std::shared_ptr<ZovTest::RecordingUi> ui;
  bool bound = false;
  std::function<void(bool, const std::string&)> purchasable;
};

TEST_F(ModePageTest, EachOpenStartsTheOverlaysAndAsksForTheProducts) {
  auto lobby = OpenLobby();
  ASSERT_TRUE(lobby->Main());
  auto layer = main->UncontrollerbleLayer;
  EXPECT_TRUE(layer->GetOpened<UiGuideContentsPage>());
  EXPECT_TRUE(layer->GetOpened<UiOrderedToastPage>());
  EXPECT_TRUE(layer->GetOpened<UiToastPage>());
  ASSERT_TRUE(purchasable);
  purchasable(false, "store unavailable");  // a failure queues an ordered OK box
  const auto target = Zov::Data::Local::OrderedToast::OrderedToast::GetTarget();
  ASSERT_EQ(target->Processes().size(), 1u);
  EXPECT_EQ(target->Processes()[0]->TypeName(), "OpenMessageboxOk");
}

TEST_F(ModePageTest, BackGoesBackInsideTheContentScreensThenAsksToLeave) {
  auto lobby = OpenLobby();
  auto root = lobby->OpenUiFrame<UiContentsRoot>(true);
  root->OpenContent<Screen>(UiContentsRoot::Data("Screen"));
  EXPECT_TRUE(main->OnBackKey());
  EXPECT_FALSE(lobby->GetOpened<UiContentsRoot>());
  EXPECT_EQ(ui->OpenBoxCount(), 0u);
  EXPECT_TRUE(main->OnBackKey());  // only the main frame is left: the exit question
  ASSERT_EQ(ui->OpenBoxCount(), 1u);
  EXPECT_TRUE(ui->boxes[0].yesNo);
  EXPECT_FALSE(ui->boxes[0].isHideBackground);
  EXPECT_TRUE(ui->boxes[0].isCloseOnBgClick);
  EXPECT_TRUE(lobby->IsOpened());
}

// A guest account is led to bind it; a bound account has no such path.
TEST_F(ModePageTest, TheExitQuestionOffersAGuestTheAccountOptions) {
  struct Case {
    bool bound;
    Zov::Scene::Ui::Result answer;
    V trace;
    bool quits;
  };
  const Case cases[] = {
      {false, Zov::Scene::Ui::Result::No, {"node Zov.Shortcut.Node.OpenUiOptionAccount"}, false},
      {false, Zov::Scene::Ui::Result::Closed, {}, false},
      {true, Zov::Scene::Ui::Result::No, {}, false},
      {true, Zov::Scene::Ui::Result::Yes, {}, true},
  };
  auto lobby = OpenLobby();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.bound << static_cast<int>(c.answer));
    bound = c.bound;
    Take();
    lobby->Back();
    EXPECT_EQ(ui->boxes.back().cancel.empty(), c.bound);  // the bound box keeps its default cancel
    ui->CloseLast(c.answer);
    EXPECT_EQ(Take(), c.trace);
    EXPECT_EQ(Engine::Application::isQuitRequested(), c.quits);
  }
}

TEST_F(ModePageTest, ExpiringItemsAreReportedEarliestFirstAndEqualTimesInInventoryOrder) {
  auto inventory = std::make_shared<Zov::Data::Target::Inventory>();
  const Engine::DateTime now = Vantel::Utility::Timer::Now();
  auto item = [&](int id, Engine::DateTime expires) { PutItem(*inventory, id, expires); };
  item(7, now.AddSeconds(-10));
  item(3, now.AddSeconds(-60));
  item(9, now.AddSeconds(-10));
  item(5, Engine::DateTime::MinValue());  // never expires
  item(4, now.AddSeconds(3600));          // outside the window (none configured)
  Zov::Data::Manager::Common::SetInventory(inventory);
  EXPECT_EQ(UiModePage::ExpiringItems(), (V{"3", "7", "9"}));

  // A tie keeps the inventory's order, not the ids' order.
  inventory = std::make_shared<Zov::Data::Target::Inventory>();
  for (int id : {9, 7, 8}) item(id, now.AddSeconds(id == 8 ? -30 : -10));
  Zov::Data::Manager::Common::SetInventory(inventory);
  EXPECT_EQ(UiModePage::ExpiringItems(), (V{"8", "9", "7"}));
}

// The window comes from the tables: one past the calendar still opens the
// first mode page (with its main frame) and counts every dated item, as a
// window of that size would; one reaching back before the calendar counts none.
TEST_F(ModePageTest, AnExpiryWindowPastTheCalendarStillOpensThePageAndCountsEveryDatedItem) {
  const Engine::DateTime now = Vantel::Utility::Timer::Now();
  auto inventory = std::make_shared<Zov::Data::Target::Inventory>();
  auto item = [&](int id, Engine::DateTime expires) { PutItem(*inventory, id, expires); };
  item(2, now.AddSeconds(-60));
  item(8, now.AddSeconds(86400.0 * 365 * 50));
  item(5, Engine::DateTime::MinValue());  // never expires
  Zov::Data::Manager::Common::SetInventory(inventory);
  struct Case {
    const char* window;
    V expiring;
  } cases[] = {{"9000000000000000000", {"2", "8"}}, {"-9000000000000000000", {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.window);
    ASSERT_TRUE(Zov::Table::Manager::game_config.LoadTable(
        std::string(R"([{"KEY":"LOBBY_ITEM_END_TIME_MSG","TYPE":"long","VALUE":")") + c.window + R"("}])", false));
    EXPECT_EQ(UiModePage::ExpiringItems(), c.expiring);
  }
  // The first mode page runs the check in its set-up and still opens whole.
  ASSERT_TRUE(Zov::Table::Manager::game_config.LoadTable(
      R"([{"KEY":"LOBBY_ITEM_END_TIME_MSG","TYPE":"long","VALUE":"9000000000000000000"}])", false));
  auto lobby = OpenLobby();
  ASSERT_TRUE(lobby);
  EXPECT_TRUE(lobby->Main());
  const auto target = Zov::Data::Local::OrderedToast::OrderedToast::GetTarget();
  ASSERT_EQ(target->Processes().size(), 1u);
  EXPECT_EQ(target->Processes()[0]->TypeName(), "OpenUiItemExpiration");
  Zov::Table::Manager::game_config.dicData.Clear();
}

TEST_F(ModePageTest, TheOnceChecksRunAtTheFirstModePageOnly) {
  auto inventory = std::make_shared<Zov::Data::Target::Inventory>();
  auto expired = std::make_shared<Zov::Data::Target::Item>();
  expired->Id = 1;
  expired->ExpireTime = Vantel::Utility::Timer::Now().AddSeconds(-5);
  inventory->Items[1] = expired;
  Zov::Data::Manager::Common::SetInventory(inventory);
  auto lobby = OpenLobby();
  const auto target = Zov::Data::Local::OrderedToast::OrderedToast::GetTarget();
  ASSERT_EQ(target->Processes().size(), 1u);
  EXPECT_EQ(target->Processes()[0]->TypeName(), "OpenUiItemExpiration");
  main->ControllerbleLayer->CloseUiFrame(Ref<Vantel::Framework::UI::UiFrame>(lobby));
  main->ControllerbleLayer->OpenUiFrame<Field>(false);  // entering the field afterwards
  EXPECT_EQ(target->Processes().size(), 1u);
}

// The first mode page queues the daily attendance when an alarm of the
// attendance event is on (a plain alarm names it by its event code 0, an
// overlapping one by its id), and not for an alarm of another event.
TEST_F(ModePageTest, TheFirstModePageQueuesTheAttendanceOnlyForAnAttendanceAlarm) {
  using Zov::Net::Web::event_plural_type;
  struct Case {
    const char* name;
    Zov::Net::Web::event_alarm alarm;
    bool queued;
  } cases[] = {
      {"plain, code 0", {event_plural_type::none, 0, ""}, true},
      {"overlapping, by id", {event_plural_type::overlap, 7, "Attendance"}, true},
      {"another event", {event_plural_type::none, 1, ""}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto queued = [] {
      const auto target = Zov::Data::Local::OrderedToast::OrderedToast::GetTarget();
      size_t n = 0;
      if (target) {
        for (const auto& process : target->Processes()) n += process->TypeName() == "OpenUiDailyAttendance";
      }
      return n;
    };
    const size_t before = queued();
    UiModePage::Once() = false;  // as at the process's start
    auto alarms = std::make_shared<Zov::Data::Target::EventAlarm>();
    alarms->event_alarm = {c.alarm};
    Zov::Data::Manager::Common::SetEventAlarm(alarms);
    auto lobby = main->ControllerbleLayer->OpenNewUiFrame<Lobby>(false);
    ASSERT_TRUE(lobby);
    EXPECT_EQ(queued() - before, c.queued ? 1u : 0u);
    main->ControllerbleLayer->CloseUiFrame(Ref<Vantel::Framework::UI::UiFrame>(lobby));
    // The next case's page is a new object, set up anew, as after a restart.
    Vantel::Framework::UI::UiFramePool::Clear();
  }
}

// While the mode page is open the server's refresh flag is sent back as a
// refresh call without a lock, and a paid workbench is told in a toast;
// after the close neither happens.
TEST_F(ModePageTest, WhileOpenItSendsTheFlaggedRefreshAndTellsOfAPaidWorkbench) {
  auto http = ZovTest::FakeHttpClient::Install();
  http->SetResponder([](const Engine::Net::HttpRequest&) { return std::optional<Engine::Net::HttpResponse>(); });
  Zov::Net::Web::Manager::SetGameUrl("http://game");
  Zov::Net::Web::Manager::SetAccessToken("tok");
  Zov::Net::Seams().AccountUserId = [] { return std::string("u1"); };
  auto notice = [](int flag) {
    auto n = std::make_shared<Zov::Net::Socket::Protocol::REFRESH_INFO_NOTIFY>();
    n->refresh_flag = flag;
    Zov::Data::Manager::UpdateSourceData({n});
  };
  auto lobby = OpenLobby();
  notice(4);
  StepFrames(3);
  ASSERT_EQ(http->Requests().size(), 1u);
  EXPECT_NE(http->Requests()[0].request.url.find("/refresh"), std::string::npos);
  EXPECT_EQ(ui->lockCount, 0);
  Zov::Data::Manager::UpdateSourceData({std::make_shared<Zov::Data::Source::PaidWorkbenchActivated>()});
  EXPECT_EQ(ui->toasts.size(), 1u);

  main->ControllerbleLayer->CloseUiFrame(Ref<Vantel::Framework::UI::UiFrame>(lobby));
  notice(4);
  Zov::Data::Manager::UpdateSourceData({std::make_shared<Zov::Data::Source::PaidWorkbenchActivated>()});
  StepFrames(3);
  EXPECT_EQ(http->Requests().size(), 1u);
  EXPECT_EQ(ui->toasts.size(), 1u);
}

}  // namespace
}  // namespace UiFrameworkTest
