// What the client's start-up installation does when it is used: the restart
// of an error reaction goes back to the start, the headless UI closes its
// boxes, and the socket's chat and notices reach the stores.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "core/util/game/core_services.h"
#include "data/records/account_records.h"
#include "data/records/commander_records.h"
#include "data/state/social/chat_state.h"
#include "data/records/socket/connection_messages.h"
#include "data/store/account_state.h"
#include "data/store/categories/common.h"
#include "data/store/local/alarm_toast.h"
#include "data/store/local/chat_state.h"
#include "data/store/local/ordered_toast.h"
#include "data/store/local/toast_message.h"
#include "data/store/local_manager.h"
#include "data/store/manager.h"
#include "data/store/signal_targets.h"
#include "data/store/store_calls.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "data/tables/string_tables.h"
#include "data/tables/system_tables.h"
#include "net/error_reactions.h"
#include "net/net_seams.h"
#include "net/socket/socket_seams.h"
#include "net/web_manager.h"
#include "platform/engine/application.h"
#include "platform/engine/frame_loop.h"
#include "startup/session/session_services.h"
#include "startup/ui/headless_ui.h"
#include "platform/widgets/label.h"
#include "ui/content/toast_message/toast_message_views.h"
#include "ui/hud/toast/toast_message_frame_scroll.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_roots.h"
#include "ui/framework/ui_toast_page.h"
#include "platform/engine/local_notifications.h"
#include "startup/platform/local_notification_manager.h"
#include "support/log_capture.h"
#include "support/loop_fixture.h"

namespace {

namespace P = Zov::Data::Source::Packet;
using Zov::Scene::Ui::Result;

// The string, error and config tables and the resources path are shared by the whole process, so
// what a test loads is cleared after it; otherwise the next test would start with those rows.
class ClientSessionTest : public ZovTest::LoopFixture {
 protected:
  void TearDown() override {
    Engine::Application::SetResourcesPath("");
    Zov::Table::Manager::str_table.dicData.Clear();
    Zov::Table::Manager::error_code.dicData.Clear();
    Zov::Table::Manager::game_config.dicData.Clear();
    LoopFixture::TearDown();
  }
};

TEST_F(ClientSessionTest, ARestartErrorTearsTheSessionDownAndRunsTheStartAgainOnce) {
  int starts = 0;
  Zov::Startup::ClientSetup setup;
  // Counts the restarts in place of a real start, so the test can tell one run from two.
  setup.startAgain = [&starts] { ++starts; };
  Zov::Startup::InstallClient(setup);
  Zov::Table::Manager::str_table.LoadTable(R"([{"KEY":103,"ENG":"Go to the intro"}])", false);
  // The error row points to its text by number: its _DESC of 103 is the KEY of the string row
  // loaded just above.
  Zov::Table::Manager::error_code.LoadTable(
      R"([{"KEY":503,"MSG_TYPE":13,"_DESC":103,"INSERT_CODE_NUM":0,"SHORTCUT_KEY":0}])", false);
  auto account = std::make_shared<P::Account>();
  account->user_id = "u1";
  Zov::Net::Seams().UpdateSourceData({account});
  ASSERT_EQ(Zov::Data::Manager::Common::Account()->user_id, "u1");
  // A reminder the session scheduled (a mine that fills, a fleet's return).
  Zov::Utility::Notification::LocalNotificationManager::Instance()->RegisterNotification(7, 600, "t", "m", 0);
  ASSERT_EQ(Engine::LocalNotifications::Pending().size(), 1u);

  EXPECT_TRUE(Zov::Net::ProcessErrorMessage::Do(503));
  // The second call also reports the error as handled, but it must not queue another restart:
  // after the frames below the count is 1, not 2.
  EXPECT_TRUE(Zov::Net::ProcessErrorMessage::Do(503)) << "a second restart while the first runs";
  EXPECT_FALSE(Zov::Net::Web::Manager::IsEnable()) << "traffic stops before the box";
  // The start is tied to the answer of the box, and the headless UI does not answer in the frame
  // that opened it.
  EXPECT_EQ(starts, 0) << "the box is still open";

  Engine::FrameLoop::Main().Step();  // the headless UI acknowledges the box
  Engine::FrameLoop::Main().Step();
  EXPECT_EQ(starts, 1);
  // Traffic was switched off when the error came in and has to be on again for the new session to
  // talk to the server.
  EXPECT_TRUE(Zov::Net::Web::Manager::IsEnable());
  const auto afterReset = Zov::Data::Manager::Common::Account();
  // Either no account record or one with a blank user id counts as cleared; the test does not
  // insist on one of them.
  EXPECT_TRUE(!afterReset || afterReset->user_id.empty()) << "the session's data is gone";
  EXPECT_FALSE(Zov::Net::ProcessErrorMessage::IsOpenedError(503)) << "the restart flag and open codes are cleared";
  EXPECT_TRUE(Engine::LocalNotifications::Pending().empty()) << "nothing fires for a player who has left";

  // The next session may restart again.
  EXPECT_TRUE(Zov::Net::ProcessErrorMessage::Do(503));
  Engine::FrameLoop::Main().Step();
  Engine::FrameLoop::Main().Step();
  EXPECT_EQ(starts, 2);
}

TEST_F(ClientSessionTest, TheHeadlessUiPrintsEachBoxWithItsTextIdApartAndClosesIt) {
  // Both passes write to one temporary file, so the whole output can be compared at the end in the
  // order it was printed.
  std::FILE* out = std::tmpfile();
  ASSERT_NE(out, nullptr);
  struct Case {
    Result policy;
    Result yesNoAnswer;
  };
  // The policy decides yes/no boxes only: an OK box is answered with Ok in both passes.
  for (const Case& c : {Case{Result::No, Result::No}, Case{Result::Yes, Result::Yes}}) {
    Zov::UI::SetSeam(std::make_shared<Zov::Startup::HeadlessUi>(c.policy, out));
    std::vector<Result> answers;
    // The number in angle brackets at the end is the text id. It is cut from the message and
    // printed apart, so "Read this<102>" comes out as "Read this (text 102)".
    Zov::UI::OpenMessageBoxOk("Read this<102>", [&answers](Result r) { answers.push_back(r); });
    Zov::UI::OpenMessageBoxYesNo("", "Quit?<100581>", [&answers](Result r) { answers.push_back(r); });
    Zov::UI::ShowToastMessage("Saved<100518>");
    EXPECT_TRUE(answers.empty()) << "nothing answers in the frame the box opened";
    Engine::FrameLoop::Main().Step();
    // Both boxes are answered in the one frame, in the order they were opened; the toast has no
    // answer to give.
    EXPECT_EQ(answers, (std::vector<Result>{Result::Ok, c.yesNoAnswer}));
    // One more frame, to show that a closed box does not call back again.
    Engine::FrameLoop::Main().Step();
    EXPECT_EQ(answers.size(), 2u) << "each box answers once";
  }
  // The stream was written to until now, and C requires a repositioning call before it may be
  // read.
  std::rewind(out);
  std::string printed;
  // A line longer than the buffer would arrive in pieces, which the loop joins, so the size does
  // not limit what can be compared.
  char buffer[256];
  while (std::fgets(buffer, sizeof buffer, out)) printed += buffer;
  std::fclose(out);
  // Three lines per pass. The passes differ in the yes/no line alone, which also states the answer
  // that will be given.
  EXPECT_EQ(printed,
            "zov-client: box ok: Read this (text 102)\n"
            "zov-client: box yes/no (answered no): Quit? (text 100581)\n"
            "zov-client: toast: Saved (text 100518)\n"
            "zov-client: box ok: Read this (text 102)\n"
            "zov-client: box yes/no (answered yes): Quit? (text 100581)\n"
            "zov-client: toast: Saved (text 100518)\n");
}

// A process that records its start and ends at once.
class Probe : public Zov::Data::Local::OrderedToast::OrderedToastProcessFrame {
 public:
  // Keeps a reference to the caller's list, so that list must outlive the process in the queue.
  // The base class is initialised before the members, so it has its name before the parameter is
  // moved from.
  explicit Probe(std::vector<std::string>& runs, std::string name)
      : OrderedToastProcessFrame(name, &kNoPopupId), runs_(runs), name_(std::move(name)) {}
  // Ready at any time, so whatever delay the test sees comes from the queue and not from the
  // process.
  bool IsExcutable() override { return true; }
  // Ends itself within the same call, which frees the queue for the next process.
  void Excute() override {
    runs_.push_back(name_);
    EndProcess();
  }

 private:
  // Static because the base class is given its address, which therefore stays valid however long
  // the process lives.
  static constexpr int32_t kNoPopupId = 0;
  std::vector<std::string>& runs_;
  std::string name_;
};

TEST_F(ClientSessionTest, TheStartedClientRunsOrderedPopupsOnceTheModeHasLoadedAgainAfterLeaving) {
  namespace OT = Zov::Data::Local::OrderedToast;
  Zov::Startup::InstallClient(Zov::Startup::ClientSetup{});
  std::vector<std::string> runs;
  // The second round repeats the first after a return to the intro, so it shows that the queue is
  // closed again and waits for a new load.
  for (const char* session : {"first", "second"}) {
    OT::OrderedToast::AddProcess(std::make_shared<Probe>(runs, std::string(session) + " early"), true);
    Engine::FrameLoop::Main().Step();
    EXPECT_TRUE(runs.empty()) << session << ": nothing starts before the game mode has loaded";
    // This signal marks the game mode as loaded and opens the queue to the process that was
    // waiting.
    Zov::Data::Manager::UpdateSourceData({std::make_shared<Zov::Data::Source::LoadEnd>()});
    Engine::FrameLoop::Main().Step();
    // Added when the mode is already loaded, so it needs no further signal to run.
    OT::OrderedToast::AddProcess(std::make_shared<Probe>(runs, std::string(session) + " late"), true);
    Engine::FrameLoop::Main().Step();
    Engine::FrameLoop::Main().Step();
    EXPECT_EQ(runs, (std::vector<std::string>{std::string(session) + " early", std::string(session) + " late"}));
    // Emptied before the next round, whose first check expects that nothing has run yet.
    runs.clear();
    Zov::Net::Seams().GoToIntro();  // the stores are reset; the pages open again
  }
}

TEST_F(ClientSessionTest, TheStartedClientShowsEachToastAsALineAndMovesItsCategoryOn) {
  namespace Toast = Zov::Data::Local::ToastMessage;
  using Battle = Zov::Scene::Ui::Content::ToastMessage::ToastMessageBottomAlarmBattle;
  // The built-in frame list: the notice and the alarm show in their frames.
  const char* source = std::getenv("ZOV_SOURCE_DIR");
  // Set before the client is installed, because the toast page is open from the start and needs
  // the frame list found under this path. Without the environment variable the current folder is
  // used.
  Engine::Application::SetResourcesPath(std::string(source ? source : ".") + "/assets/resources");
  Zov::Startup::InstallClient(Zov::Startup::ClientSetup{});
  // Capturing begins after the installation, so start-up output cannot get into the compared text.
  testing::internal::CaptureStdout();
  Zov::Net::Socket::Store().AddTopNoticeToast("Maintenance at noon");
  Zov::Net::Socket::Store().AddTopNoticeToast("Double rewards");
  auto battle = std::make_shared<Battle::Data>();
  battle->Title = "Base attacked";
  battle->Description = "Defended";
  // The battle alarm belongs to the Bottom category, so it does not wait behind the notices.
  Toast::ToastMessage::AddMessage(battle);
  // Counts 2 although the first notice is already showing: a toast stays at the head of its queue
  // until its category moves on.
  EXPECT_EQ(Toast::ToastMessage::GetDataCount(Toast::ToastCategory::Notice), 2) << "the notices reach the queue";
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "zov-client: notice: Maintenance at noon\n"
            "zov-client: battle alarm: Base attacked: Defended\n")
      << "one toast per category at a time, categories side by side";
  testing::internal::CaptureStdout();
  // Within these two frames the first notice leaves the queue and the second is shown and printed.
  Engine::FrameLoop::Main().Step();
  Engine::FrameLoop::Main().Step();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "zov-client: notice: Double rewards\n")
      << "the second notice takes the free row";
  // Both rows busy: the second stays the lane's head while it scrolls; the
  // alarm card stays its four seconds.
  EXPECT_EQ(Toast::ToastMessage::GetDataCount(Toast::ToastCategory::Notice), 1);
  EXPECT_EQ(Toast::ToastMessage::GetDataCount(Toast::ToastCategory::Bottom), 1);
}

// The facade's toasts open as frames on the toast page: each lane moves on
// once per toast, when its view closes, so none is skipped.
TEST_F(ClientSessionTest, TheStartedClientShowsTheFacadesToastsAsFramesEachOnce) {
  namespace Toast = Zov::Data::Local::ToastMessage;
  using Centre = Zov::Scene::Ui::Content::ToastMessage::ToastMessageCenterScroll;
  // The built-in frame list, so that the toast page and its views open.
  const char* source = std::getenv("ZOV_SOURCE_DIR");
  Engine::Application::SetResourcesPath(std::string(source ? source : ".") + "/assets/resources");
  Zov::Startup::InstallClient(Zov::Startup::ClientSetup{});
  auto layer = Zov::UI_::Uncontrollerble();
  ASSERT_TRUE(layer);
  auto page = layer->GetOpened<Zov::Scene::Ui::UiToastPage>();
  // The page is fetched once and then asked for its open views at each step below.
  ASSERT_TRUE(page) << "the toast page is open from the start";
  // Gives the centre toasts a fixed animation time, so the run below does not depend on shipped
  // config.
  ASSERT_TRUE(Zov::Table::Manager::game_config.LoadTable(
      R"([{"KEY":"TOAST_CENTER_ANI_TIME","VALUE":"1","TYPE":"float"}])", false));
  testing::internal::CaptureStdout();
  // All three are posted in the same frame, so the second and the third have to wait in the queue.
  for (const char* text : {"One", "Two", "Three"}) Zov::UI::ShowToastMessage(text);
  // What is on screen, every tenth of a second: one list, whose newest line
  // is each toast in turn.
  std::vector<std::string> shown;
  size_t most = 0;
  // Forty steps of 0.1 make four seconds, in which the three toasts must have come and gone. The
  // screen is read before each step, so the first look comes before any time has passed.
  for (int step = 0; step < 40; ++step) {
    const auto views = page->GetOpenedAll<Centre>();
    // Remembers the highest number of centre views open at one time; more than one would mean that
    // toasts opened side by side.
    most = std::max(most, views.size());
    for (const auto& view : views) {
      const auto& lines = view->uiframeItemList->VisibleItems();
      // A view may be open while it shows no line, and then there is no newest text to read.
      if (lines.empty()) continue;
      const std::string newest = lines.back()->labelText->text();
      // Notes a text only when it differs from the last one, so a toast seen in many steps gives
      // one entry, while a skipped or returning toast would still change the list.
      if (shown.empty() || shown.back() != newest) shown.push_back(newest);
    }
    StepFrame(0.1);
  }
  EXPECT_EQ(most, 1u);
  EXPECT_EQ(shown, (std::vector<std::string>{"One", "Two", "Three"}));
  // The queue is empty at the end, so each lane entry was released when its view closed.
  EXPECT_EQ(Toast::ToastMessage::GetDataCount(Toast::ToastCategory::CenterScroll), 0);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "zov-client: toast: One\nzov-client: toast: Two\nzov-client: toast: Three\n")
      << "one line per toast, as it was posted";
}

TEST_F(ClientSessionTest, TheSocketsChatAndBanReachTheStores) {
  Zov::Startup::InstallClientServices();
  const auto& socket = Zov::Net::Socket::Store();
  // The position is picked out of the chat text: "12:34" becomes the pair [12,34] inside a list of
  // locations, while a support request carries its target as one flat pair.
  EXPECT_NE(socket.MakeChatParam("meet at 12:34").find("\"locations\":[[12,34]]"), std::string::npos)
      << socket.MakeChatParam("meet at 12:34");
  EXPECT_NE(socket.MakeDefenseSupportRequestParam(7, 9).find("\"target_location\":[7,9]"), std::string::npos)
      << socket.MakeDefenseSupportRequestParam(7, 9);

  // With no account in the store the address is empty rather than an error; the same call gives
  // the new value once the account has arrived, so it is read afresh each time.
  EXPECT_EQ(socket.ProfileURL(), "");
  auto account = std::make_shared<P::Account>();
  account->profile_image = "face-3";
  Zov::Net::Seams().UpdateSourceData({account});
  EXPECT_EQ(socket.ProfileURL(), "face-3");

  namespace Chat = Zov::Data::Local::ChattingMessage;
  socket.ProhibitChatting(2);
  // The ban is published as a target in the local store, which is where its reason and the
  // permission to send are read.
  const auto ban = Zov::Data::Local::Manager::GetTargetData<Chat::Target::TargetProhibiChatting>();
  ASSERT_NE(ban, nullptr);
  EXPECT_EQ(ban->prohibit_reason, 2);
  EXPECT_FALSE(ban->CheckChatSendEnable());

  // Questions about rooms and modules are answered with no when the stores are empty, so the
  // socket may ask before any data has come.
  EXPECT_FALSE(socket.ExistRoomById("room-1")) << "no rooms held";
  EXPECT_FALSE(socket.IsModuleConstructed(1)) << "no modules held";
}

TEST_F(ClientSessionTest, ASocketLoginOfAnUnplacedStationAsksWhereItIs) {
  int requests = 0;
  // Counts the location requests instead of sending them. It is set before the installation, and
  // the counts below show that the installation leaves it in place.
  Zov::Data::Calls().GetStationLocation = [&requests] { ++requests; };
  Zov::Startup::InstallClientServices();
  struct Case {
    bool result;
    std::vector<int32_t> location;  // empty: no station record
    int requests;
  };
  // A good login asks when there is no station record or when the location is (0, 0), which stands
  // for not placed; (3, 4) is a real place, so nothing is asked. A failed login does not ask,
  // whatever the station says.
  const Case cases[] = {{true, {}, 1}, {true, {0, 0}, 1}, {true, {3, 4}, 0}, {false, {}, 0}, {false, {3, 4}, 0}};
  for (const Case& c : cases) {
    // Drops the station of the case before, which would otherwise still be there for the cases
    // that have no record.
    Zov::Data::Manager::Reset();
    if (!c.location.empty()) {
      auto station = std::make_shared<P::Station>();
      station->location = c.location;
      Zov::Net::Seams().UpdateSourceData({station});
    }
    // Set to zero after the station update, so that just the requests caused by the login are
    // counted.
    requests = 0;
    auto login = std::make_shared<Zov::Net::Socket::Protocol::RESPONSE_LOGIN>();
    login->result = c.result;
    Zov::Net::Seams().UpdateSourceData({login});
    EXPECT_EQ(requests, c.requests) << "login " << c.result << ", location size " << c.location.size();
    const auto target = Zov::Data::Manager::GetTargetData<Zov::Data::Target::OnSocketLogIn>(Zov::Data::Target::OnSocketLogIn::FullName);
    ASSERT_NE(target, nullptr);
    // The login signal carries the result of a failed login too, not just that of a good one.
    EXPECT_EQ(target->Result, c.result);
  }
}

TEST_F(ClientSessionTest, ThePlayersWaitingChatLineIsSignedWithTheCommandersNickname) {
  Zov::Startup::InstallClientServices();
  auto commander = std::make_shared<P::Commander>();
  commander->nickname = "Vega";
  commander->level = 12;
  Zov::Net::Seams().UpdateSourceData({commander});
  // The sender is put together from the stores at the time of the call, so the commander has to be
  // stored first.
  const auto sender = Zov::Data::Target::DataChat::Seams().LocalSender();
  EXPECT_EQ(sender.senderName, "Vega");
  // Without a guild the fields are blank and zero, so a chat line can be signed by a player who
  // has none.
  EXPECT_EQ(sender.guildShortName, "") << "no guild";
  EXPECT_EQ(sender.guildPosition, 0);
  // The core's texts read the same commander.
  EXPECT_EQ(Zov::CoreService::CommanderNickname(), "Vega");
  EXPECT_EQ(Zov::CoreService::CommanderLevel(), 12);
}

}  // namespace
