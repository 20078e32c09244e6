// The socket manager with the real transport against a loopback server, on the
// loop's fake clock: login, pings, hand-overs, losses and the reconnect cycle,
// pause and resume; and the dispatch of connection messages.
#include "net/socket/socket_manager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "data/records/record_context.h"
#include "data/tables/manager_decl.h"
#include "data/tables/string_tables.h"
#include "data/tables/system_tables.h"
#include "net/auth_manager.h"
#include "net/net_seams.h"
#include "data/records/socket/connection_messages.h"
#include "net/socket/parser.h"
#include "net/socket/socket_seams.h"
#include "net/socket/tcp_network.h"
#include "net/web_manager.h"
#include "net/web_protocol.h"
#include "support/fake_http_client.h"
#include "support/log_capture.h"
#include "support/loop_fixture.h"
#include "support/loopback_socket_server.h"
#include "support/recording_ui.h"
#include "support/recording_web_calls.h"

namespace {

using SocketMgr = Zov::Net::Socket::Manager;
using Zov::Net::Socket::Packet;
using Zov::Net::Socket::Utility::Parser;
using ZovTest::LoopbackSocketServer;
using Zov::Scene::Ui::Result;

// A minimal web request, there so that RenewWebSession has a call to finish. The fake HTTP client
// answers any request with status 0, so the path reaches no server and the empty OnSuccess has
// nothing to read.
class SocketPing : public Zov::Net::Web::Protocol_<SocketPing, Zov::Net::Web::RequestBase, Zov::Net::Web::ResponseBase> {
 public:
  std::string Url() const override { return "/api/ping"; }
  void OnSuccess() override {}
};

// Runs the static socket manager over its real transport. Two times run side by side: sockets and
// threads need real time, while delays and pauses count on the loop's clock, which moves only when
// a test steps frames. The seams installed in SetUp capture this fixture and turn outgoing effects
// into lists that the tests compare.
class SocketManagerTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    ui_ = ZovTest::RecordingUi::Install();
    calls_ = ZovTest::RecordingWebCalls::Install();
    port_ = server_.Port();
    auto& store = Zov::Net::Socket::Store();
    store.TcpUrl = [] { return std::string("127.0.0.1"); };
    // Reads port_ at each call instead of copying it, so a test can set port_ to a closed port
    // after SetUp, and every connect attempt from then on goes there.
    store.TcpPort = [this] { return static_cast<int32_t>(port_); };
    Zov::Data::Source::Packet::RecordContext::Providers context;
    context.MyAccountId = [] { return std::string("acc-1"); };
    context.MyServerId = [] { return int64_t{17}; };
    // Install hands back the providers that were in force. They are kept so that TearDown can put
    // them back, as the installed ones would otherwise outlive the test.
    previousContext_ = Zov::Data::Source::Packet::RecordContext::Install(context);
    auto& seams = Zov::Net::Seams();
    seams.AccountUserId = [] { return std::string("user-1"); };
    // Each call adds one list of record names to posts_ and one frame number to postFrames_, so
    // the two stay in step by index. A test that counts posts per frame has to clear both. A null
    // record shows up as "null" instead of being followed.
    seams.UpdateSourceData = [this](const Zov::Net::NetSeams::Records& records) {
      std::vector<std::string> names;
      for (const auto& r : records) names.emplace_back(r ? std::string(r->GetRecordInfo().ShortName()) : "null");
      posts_.push_back(names);
      postFrames_.push_back(Loop().Time().frameCount);
    };
    seams.GoToIntro = [this] { events_.push_back("GoToIntro"); };
    Zov::Net::Web::Manager::SetAccessToken("tok-1");
    Zov::Table::Manager::str_table.LoadTable(
        R"([{"KEY":900,"ENG":"Lost the server"},{"KEY":901,"ENG":"Socket trouble"},{"KEY":902,"ENG":"Bye"}])", false);
    // Each _DESC names a KEY of the string table loaded above, so row 40000 reads "Lost the
    // server". Keys are positive while a packet may carry a negative code: -100001 finds row
    // 100001, and as the one row here with INSERT_CODE_NUM 1 it gets the code as a second line in
    // its box.
    Zov::Table::Manager::error_code.LoadTable(
        R"([{"KEY":40000,"MSG_TYPE":11,"_DESC":900,"INSERT_CODE_NUM":0,"SHORTCUT_KEY":0},
            {"KEY":100001,"MSG_TYPE":11,"_DESC":901,"INSERT_CODE_NUM":1,"SHORTCUT_KEY":0},
            {"KEY":100005,"MSG_TYPE":11,"_DESC":901,"INSERT_CODE_NUM":0,"SHORTCUT_KEY":0},
            {"KEY":100006,"MSG_TYPE":11,"_DESC":901,"INSERT_CODE_NUM":0,"SHORTCUT_KEY":0},
            {"KEY":503,"MSG_TYPE":13,"_DESC":902,"INSERT_CODE_NUM":0,"SHORTCUT_KEY":0}])",
        false);
  }
  void TearDown() override {
    Zov::Data::Source::Packet::RecordContext::Install(previousContext_);
    // The tables are static and would carry these rows into the next test, so both are emptied
    // here.
    Zov::Table::Manager::str_table.dicData.Clear();
    Zov::Table::Manager::error_code.dicData.Clear();
    LoopFixture::TearDown();
  }

  // Steps frames of `dt` clock seconds, letting real time pass for the
  // sockets between them, until `done` (false after `realSeconds`).
  bool Pump(const std::function<bool()>& done, double realSeconds = 5.0, double dt = 0.02) {
    // The deadline is in real time, but each pass moves the fake clock by dt: with dt 0.05 a 3
    // second delay takes 60 frames, however fast they run. A condition that already holds steps no
    // frame. `done` can run twice between two frames, so one with side effects must give the same
    // result when repeated.
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
    while (!done()) {
      if (std::chrono::steady_clock::now() > until) return false;
      StepFrame(dt);
      if (done()) break;
      std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
    return true;
  }

  // Waits in real time, without stepping frames, until the transport holds `count` packets.
  static bool WaitQueued(size_t count) {
    // Without a frame the manager takes nothing off the queue, so packets pile up while the
    // transport's thread reads. That makes the later split into hand-overs depend on the frames
    // stepped and not on how the bytes arrived.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (SocketMgr::Transport().QueueCount() < count) {
      if (std::chrono::steady_clock::now() > until) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }

  // Authorized, connected and logged in.
  void LogIn() {
    // Authorization comes first, since ObservableConnect yields false at once without it. A false
    // value leaves `yielded` false, so a failed login shows up as Pump running out of time. A
    // failed ASSERT returns from this helper only, and the calling test goes on.
    SocketMgr::IsAuthorized(true);
    bool yielded = false;
    SocketMgr::ObservableConnect().Subscribe([&](const bool& ok) { yielded = ok; });
    ASSERT_TRUE(Pump([&] { return yielded; }));
    ASSERT_TRUE(SocketMgr::IsLogedIn());
  }

  // A web call that finishes now, so that the web session is valid.
  void RenewWebSession() {
    // The fake client must be in place before Send, or the request would go to whatever client was
    // there. Three frames let the call finish. The web session's age in the resume tests counts
    // from here: a pause of 41 seconds leaves it valid, one of 3601 does not.
    auto http = ZovTest::FakeHttpClient::Install();
    http->SetResponder([](const Engine::Net::HttpRequest&) { return ZovTest::FakeHttpClient::Ok(R"({"status":0})"); });
    Zov::Net::Web::Manager::SetGameUrl("http://game");
    Zov::Net::Web::Manager::Send(std::make_shared<SocketPing>());
    StepFrames(3);
    ASSERT_TRUE(Zov::Net::Web::Manager::IsSessionValid());
  }

  static std::vector<std::string> One(const std::string& name) { return {name}; }

  LoopbackSocketServer server_;
  uint16_t port_ = 0;
  Zov::Data::Source::Packet::RecordContext::Providers previousContext_;
  std::shared_ptr<ZovTest::RecordingUi> ui_;
  std::shared_ptr<ZovTest::RecordingWebCalls> calls_;
  std::vector<std::vector<std::string>> posts_;
  std::vector<int64_t> postFrames_;
  std::vector<std::string> events_;
};

TEST_F(SocketManagerTest, ConnectWhileNotAuthorizedYieldsFalseAndOpensNothing) {
  std::vector<bool> values;
  SocketMgr::ObservableConnect().Subscribe([&](const bool& ok) { values.push_back(ok); });
  // Checked before any frame is stepped, so the refusal has to arrive inside Subscribe itself. The
  // empty uuid below then shows that no attempt was begun, not merely that none succeeded.
  EXPECT_EQ(values, std::vector<bool>{false});
  StepFrames(10);
  EXPECT_TRUE(SocketMgr::Transport().SockUuid().empty());
  EXPECT_EQ(server_.ConnectionCount(), 0);
}

TEST_F(SocketManagerTest, TheLoginCarriesTheCurrentAccessTokenAndIsPostedWhenAccepted) {
  LogIn();
  const auto frames = server_.Received();
  // Exactly one frame means that the login is the first thing the client sends and that nothing
  // else goes out with it.
  ASSERT_EQ(frames.size(), 1u);
  EXPECT_EQ(frames[0].id, 1020);
  EXPECT_EQ(frames[0].json, R"({"type":1020,"account_id":"acc-1","user_id":"user-1","auth_code":"tok-1"})");
  EXPECT_EQ(posts_, std::vector<std::vector<std::string>>{One("RESPONSE_LOGIN")});
  EXPECT_TRUE(SocketMgr::IsCheckingNetwork());
  EXPECT_EQ(SocketMgr::ReconnectCount(), 5);

  // A new connection logs in with the token current then.
  Zov::Net::Web::Manager::SetAccessToken("tok-2");
  // The token was changed while the old connection was still logged in. Only the login of the next
  // connection may pick it up, which is why the received frames are not cleared: the total becomes
  // two, and the last one must hold tok-2.
  SocketMgr::Disconnect();
  EXPECT_FALSE(SocketMgr::IsLogedIn());
  EXPECT_FALSE(SocketMgr::IsCheckingNetwork());
  LogIn();
  ASSERT_EQ(server_.ReceivedCount(1020), 2u);
  EXPECT_NE(server_.Received().back().json.find("\"auth_code\":\"tok-2\""), std::string::npos);
}

TEST_F(SocketManagerTest, APingIsAnsweredWithAPongEvenBeforeLogin) {
  // An unanswered login keeps the manager connected but not logged in. Waiting for frame 1020
  // first makes sure the server has its client before the ping 1011 is sent, and 1010 is the pong.
  server_.SetAnswerLogin(false);
  SocketMgr::IsAuthorized(true);
  SocketMgr::Connect();
  ASSERT_TRUE(Pump([&] { return server_.ReceivedCount(1020) == 1; }));
  server_.Send(1011, R"({"type":1011})");
  ASSERT_TRUE(Pump([&] { return server_.ReceivedCount(1010) == 1; }));
  EXPECT_FALSE(SocketMgr::IsLogedIn());
  EXPECT_TRUE(SocketMgr::IsConnected());
}

TEST_F(SocketManagerTest, SixLossesInARowGiveFiveReconnectsThreeSecondsApartThenTheReaction) {
  port_ = ZovTest::ClosedPort();  // every attempt is refused
  SocketMgr::IsAuthorized(true);
  constexpr double dt = 0.05;
  std::vector<double> attempts;  // when each connect attempt began
  std::vector<double> losses;    // when each disconnected notice was handled
  std::string uuid;
  int tries = SocketMgr::ReconnectCount();
  // Runs as Pump's condition, so it looks after every frame. A new uuid marks the start of an
  // attempt and a changed try count marks a handled loss, both stamped with the loop's clock. It
  // holds once the reaction has opened its box.
  auto watch = [&] {
    const double now = Loop().Time().realtimeSinceStartup;
    if (SocketMgr::Transport().SockUuid() != uuid) {
      uuid = SocketMgr::Transport().SockUuid();
      attempts.push_back(now);
    }
    if (SocketMgr::ReconnectCount() != tries) {
      tries = SocketMgr::ReconnectCount();
      losses.push_back(now);
    }
    return ui_->boxes.size() == 1;
  };
  SocketMgr::Connect();
  watch();
  ASSERT_TRUE(Pump(watch, 15.0, dt));
  const double reactionAt = Loop().Time().realtimeSinceStartup;
  ASSERT_EQ(losses.size(), 6u);
  ASSERT_EQ(attempts.size(), 6u);  // the first attempt and five reconnects
  // Attempt i is measured from loss i - 1. The clock moves in steps of dt, so a delay can end up
  // to one frame late: a loss at 0.10 allows an attempt from 3.10 to 3.15. The 1e-6 takes up
  // rounding in the sums.
  for (size_t i = 1; i < attempts.size(); ++i) {
    // Each reconnect starts 3 seconds after the previous attempt's failure notice.
    EXPECT_GE(attempts[i] - losses[i - 1], 3.0 - 1e-6) << i;
    EXPECT_LE(attempts[i] - losses[i - 1], 3.0 + dt + 1e-6) << i;
  }
  // The sixth loss waits the same 3 seconds, but ends in the box instead of another attempt.
  EXPECT_GE(reactionAt - losses.back(), 3.0 - 1e-6);
  EXPECT_LE(reactionAt - losses.back(), 3.0 + dt + 1e-6);
  EXPECT_EQ(ui_->boxes[0].message, "Lost the server");
  // Nothing more happens.
  RunFor(20, dt);
  // Twenty clock seconds are longer than the wait for the next network check plus the reconnect
  // delay, so a seventh attempt would have shown itself as a new uuid.
  EXPECT_EQ(SocketMgr::Transport().SockUuid(), uuid);
  EXPECT_EQ(ui_->boxes.size(), 1u);
}

TEST_F(SocketManagerTest, ASuccessfulReconnectRestoresTheTries) {
  LogIn();
  server_.CloseClient();
  ASSERT_TRUE(Pump([&] { return !SocketMgr::IsConnected(); }));
  StepFrame();
  // The transport can report the loss before the manager has handled the notice, hence the extra
  // frame above. One loss takes the tries from 5 to 4, and only the login that follows brings them
  // back to 5.
  EXPECT_EQ(SocketMgr::ReconnectCount(), 4);
  ASSERT_TRUE(Pump([&] { return SocketMgr::IsLogedIn(); }, 5.0, 0.05));
  EXPECT_EQ(SocketMgr::ReconnectCount(), 5);
  EXPECT_EQ(server_.ConnectionCount(), 2);
  EXPECT_EQ(posts_.size(), 2u);
}

TEST_F(SocketManagerTest, ARefusedLoginIsADropThatTheReconnectRulesEnd) {
  ZovTest::LogCapture log;
  server_.SetLoginResult(false);
  SocketMgr::IsAuthorized(true);
  SocketMgr::Connect();
  ASSERT_TRUE(Pump([&] { return ui_->boxes.size() == 1; }, 15.0, 0.05));
  // Each of these connections opens and sends its login before it is refused. So an open
  // connection alone must not restore the tries: if it did, the count would start over each time
  // and the box would never come.
  EXPECT_EQ(server_.ConnectionCount(), 6);  // the first connection and five reconnects
  EXPECT_EQ(server_.ReceivedCount(1020), 6u);
  EXPECT_EQ(ui_->boxes[0].message, "Lost the server");
  EXPECT_TRUE(posts_.empty());  // a refused login is never posted
  EXPECT_FALSE(SocketMgr::IsLogedIn());
  EXPECT_TRUE(log.Contains("The socket login was refused"));

  // An accepted login afterwards starts a fresh count.
  server_.SetLoginResult(true);
  LogIn();
  EXPECT_EQ(SocketMgr::ReconnectCount(), 5);
}

TEST_F(SocketManagerTest, AtMostFourPacketsAreDispatchedPerFrame) {
  LogIn();
  posts_.clear();
  postFrames_.clear();
  std::vector<uint8_t> burst;
  for (int i = 0; i < 10; ++i) {
    const auto frame = LoopbackSocketServer::MessageBytes(1021, R"({"type":1021,"result":true})");
    burst.insert(burst.end(), frame.begin(), frame.end());
  }
  // All ten go out in one send and are queued before a frame runs, so the limit per frame decides
  // the split and not the network's timing.
  server_.SendRaw(burst);
  ASSERT_TRUE(WaitQueued(10));
  StepFrames(3);
  ASSERT_EQ(postFrames_.size(), 10u);
  // The map sorts by frame number, so the counts come out in the order the frames ran: 4, 4, then
  // the remaining 2.
  std::map<int64_t, int> perFrame;
  for (int64_t f : postFrames_) ++perFrame[f];
  std::vector<int> counts;
  for (auto [f, n] : perFrame) counts.push_back(n);
  EXPECT_EQ(counts, (std::vector<int>{4, 4, 2}));
}

// A packet whose handling throws is logged with its id and skipped; the
// packets after it in the same hand-over are still handled: a chat notice
// with a field it cannot read between two good ones, and a packet without
// payload at the head of a hand-over.
TEST_F(SocketManagerTest, ABadPacketIsLoggedAndSkippedAndTheRestOfItsHandOverIsHandled) {
  LogIn();
  posts_.clear();
  ZovTest::LogCapture log;
  auto chat = [](const std::string& chatType) {
    return LoopbackSocketServer::MessageBytes(
        2006, R"({"type":2006,"timestamp":5,"object_id":"o-1","chat_type":)" + chatType + R"(,"message":"hi"})");
  };
  std::vector<uint8_t> burst;
  for (const auto& frame : {chat("1"), chat(R"("not a number")"), chat("2"),
                            LoopbackSocketServer::FrameBytes(1021, {}),  // no payload: the next hand-over's head
                            LoopbackSocketServer::MessageBytes(1021, R"({"type":1021,"result":true})")}) {
    burst.insert(burst.end(), frame.begin(), frame.end());
  }
  server_.SendRaw(burst);
  ASSERT_TRUE(WaitQueued(5));
  StepFrames(3);
  EXPECT_EQ(posts_, (std::vector<std::vector<std::string>>{
                        {"CHAT_MESSAGE_NOTIFY"}, {"CHAT_MESSAGE_NOTIFY"}, {"RESPONSE_LOGIN"}}));
  std::vector<std::string> errors;
  for (const std::string& line : log.Texts(Engine::LogLevel::Error)) {
    // Keeps only lines that begin with the manager's own tag, since rfind from position 0 matches
    // at the start or not at all. Error lines from elsewhere do not disturb the exact comparison
    // below.
    if (line.rfind("[<color=Green>Net.Socket.Manager</color>]", 0) == 0) errors.push_back(line);
  }
  EXPECT_EQ(errors, (std::vector<std::string>{
                        "[<color=Green>Net.Socket.Manager</color>]Exception:Zov.Net.Socket.Protocol.CHAT_MESSAGE_NOTIFY: "
                        "the payload is no message object (packet 2006 skipped)\n",
                        "[<color=Green>Net.Socket.Manager</color>]Exception:packet 1021 has no payload (packet 1021 "
                        "skipped)\n"}));
  EXPECT_TRUE(SocketMgr::IsLogedIn());
}

TEST_F(SocketManagerTest, AnUnreadableLoginAnswerIsLoggedAndChangesNothing) {
  LogIn();
  posts_.clear();
  ZovTest::LogCapture log;
  // The payload is valid JSON but an array, so it fails when read as a message object and not when
  // parsed. The exception ends in the log here because the manager catches it for each packet;
  // called directly, ProcessPacket lets it through.
  server_.SendRaw(LoopbackSocketServer::MessageBytes(1021, R"([1,2])"));
  ASSERT_TRUE(WaitQueued(1));
  StepFrames(2);
  EXPECT_TRUE(posts_.empty());
  EXPECT_EQ(log.Texts(Engine::LogLevel::Error),
            std::vector<std::string>{
                "[<color=Green>Net.Socket.Manager</color>]Exception:RESPONSE_LOGIN: the payload is no message object "
                "(packet 1021 skipped)\n"});
  EXPECT_TRUE(SocketMgr::IsLogedIn()) << "the login that came before still holds";
}

TEST_F(SocketManagerTest, PacketsHandedOverWhileProcessingIsStoppedAreLost) {
  LogIn();
  posts_.clear();
  SocketMgr::StopProcessPacket();
  server_.Send(1021, R"({"type":1021,"result":true})");
  ASSERT_TRUE(WaitQueued(1));
  StepFrame();
  // Stopping does not hold packets back: the queue is still emptied each frame, and starting again
  // later brings nothing back. Code that stops processing has to accept the loss of whatever
  // arrives meanwhile.
  EXPECT_EQ(SocketMgr::Transport().QueueCount(), 0u);  // taken off the queue and dropped
  StepFrames(5);
  SocketMgr::StartProcessPacket();
  StepFrames(5);
  EXPECT_TRUE(posts_.empty());
}

TEST_F(SocketManagerTest, TheNetworkCheckReconnectsALossThatNoNoticeReported) {
  LogIn();
  // With the notice dropped, the reconnect that normally follows it is never set off. Only the
  // periodic network check is left to find that the connection is gone.
  SocketMgr::StopProcessPacket();  // the disconnected notice will be dropped
  server_.CloseClient();
  ASSERT_TRUE(Pump([&] { return !SocketMgr::IsConnected(); }));
  const double lostAt = Loop().Time().realtimeSinceStartup;
  EXPECT_TRUE(SocketMgr::IsCheckingNetwork());
  // Timed to the reconnect attempt, not to the login: the login's round trip
  // runs on real sockets while every frame moves the clock on, so on a loaded
  // machine it could add whole seconds of clock time.
  ASSERT_TRUE(Pump([&] { return SocketMgr::Transport().IsConnecting() || SocketMgr::IsConnected(); }, 10.0, 0.05));
  const double back = Loop().Time().realtimeSinceStartup - lostAt;
  // A loss just after a check waits almost 10 seconds for the next one and then 3 for the
  // reconnect; the last half second leaves room for frame steps. The lower bound holds even when a
  // check falls right after the loss.
  EXPECT_LE(back, 10.0 + 3.0 + 0.5);  // the next check, then the reconnect delay
  EXPECT_GE(back, 3.0);
  // Small steps of 0.005 keep the fake clock slow while the login makes its real round trip.
  ASSERT_TRUE(Pump([&] { return SocketMgr::IsLogedIn(); }, 10.0, 0.005));
  EXPECT_EQ(server_.ConnectionCount(), 2);
  // The test never starts processing again itself, so the reconnect has to do it. Otherwise the
  // login answer would have been dropped as well.
  EXPECT_TRUE(SocketMgr::IsProcessingPacket());
}

TEST_F(SocketManagerTest, ASendWhileNotLoggedInRaisesTheTries) {
  port_ = ZovTest::ClosedPort();
  SocketMgr::IsAuthorized(true);
  SocketMgr::Connect();
  // One failed attempt has to be counted first, or there would be nothing to raise. The sends
  // follow without a frame between them, so no further loss can change the count; the second send
  // finds it at 5 and leaves it there.
  ASSERT_TRUE(Pump([&] { return SocketMgr::ReconnectCount() == 4; }));
  SocketMgr::SendChat(1, "hello");
  EXPECT_EQ(SocketMgr::ReconnectCount(), 5);
  SocketMgr::SendChat(1, "again");
  EXPECT_EQ(SocketMgr::ReconnectCount(), 5);
}

TEST_F(SocketManagerTest, AResumeAfterAShortPauseReusesTheConnection) {
  LogIn();
  RenewWebSession();
  server_.ClearReceived();
  posts_.clear();
  SocketMgr::OnApplicationPause();
  EXPECT_FALSE(SocketMgr::IsProcessingPacket());
  EXPECT_FALSE(SocketMgr::IsCheckingNetwork());
  RunFor(30, 0.5);
  std::vector<bool> ready;
  SocketMgr::OnApplicationResume([&](bool ok) { ready.push_back(ok); });
  // No frame has run since the resume, so the callback came from within the call. The same holds
  // for the RESPONSE_LOGIN post below: it cannot be a server answer and comes from the resume
  // itself. The pong is what goes out on the kept connection.
  EXPECT_EQ(ready, std::vector<bool>{true});
  EXPECT_TRUE(SocketMgr::IsProcessingPacket());
  EXPECT_TRUE(SocketMgr::IsCheckingNetwork());
  EXPECT_EQ(posts_, std::vector<std::vector<std::string>>{One("RESPONSE_LOGIN")});
  ASSERT_TRUE(Pump([&] { return server_.ReceivedCount(1010) == 1; }));
  EXPECT_EQ(server_.ConnectionCount(), 1);
}

TEST_F(SocketManagerTest, AResumeAfterALongPauseConnectsAgain) {
  LogIn();
  RenewWebSession();
  SocketMgr::OnApplicationPause();
  RunFor(41, 0.5);
  std::vector<bool> ready;
  SocketMgr::OnApplicationResume([&](bool ok) { ready.push_back(ok); });
  // After 41 seconds the old connection is no longer reused, so the callback waits for the new
  // login. No pong is sent on this path, unlike after the 30 second pause.
  EXPECT_TRUE(ready.empty());
  ASSERT_TRUE(Pump([&] { return !ready.empty(); }));
  EXPECT_EQ(ready, std::vector<bool>{true});
  EXPECT_EQ(server_.ConnectionCount(), 2);
  EXPECT_EQ(server_.ReceivedCount(1010), 0u);
}

// The resume waits for a login on any of its connections: when its own
// attempt fails, the reconnect that follows must not end the wait, or the
// game would stay locked after the reconnect logged in.
TEST_F(SocketManagerTest, AResumeWhoseFirstAttemptFailsIsReadyWhenAReconnectLogsIn) {
  LogIn();
  RenewWebSession();
  SocketMgr::OnApplicationPause();
  RunFor(41, 0.5);
  server_.SetLoginResult(false);  // the resume's own attempt is refused
  std::vector<bool> ready;
  SocketMgr::OnApplicationResume([&](bool ok) { ready.push_back(ok); });
  // Pump stops on the frame where the loss is counted. The reconnect is then still 3 clock seconds
  // away, which leaves time to let the server accept logins again before it comes.
  ASSERT_TRUE(Pump([&] { return SocketMgr::ReconnectCount() == 4; }, 10.0, 0.05));
  EXPECT_TRUE(ready.empty());
  server_.SetLoginResult(true);
  ASSERT_TRUE(Pump([&] { return SocketMgr::IsLogedIn(); }, 10.0, 0.05));
  ASSERT_TRUE(Pump([&] { return !ready.empty(); }, 1.0, 0.05));
  EXPECT_EQ(ready, std::vector<bool>{true});
  // The first login, the refused attempt of the resume and the reconnect that got in.
  EXPECT_EQ(server_.ConnectionCount(), 3);
}

TEST_F(SocketManagerTest, AResumeWithAnExpiredWebSessionGoesToTheIntro) {
  LogIn();
  RenewWebSession();
  SocketMgr::OnApplicationPause();
  RunFor(3601, 1.0);
  std::vector<bool> ready;
  SocketMgr::OnApplicationResume([&](bool ok) { ready.push_back(ok); });
  // The answer comes at once and is false, with no attempt to connect. Authorization is withdrawn
  // and the socket closed as well, so no reconnect runs on behind the intro.
  EXPECT_EQ(ready, std::vector<bool>{false});
  EXPECT_EQ(events_, std::vector<std::string>{"GoToIntro"});
  EXPECT_FALSE(SocketMgr::IsAuthorized());
  EXPECT_FALSE(SocketMgr::IsConnected());
}

TEST_F(SocketManagerTest, ChatAndMapRequestsGoOutWithTheirFields) {
  auto& store = Zov::Net::Socket::Store();
  store.ProfileURL = [] { return std::string("http://img/1"); };
  // These makers build their text from their arguments, so the frames below show which value went
  // where: "hi" has two characters and gives {"m":2}.
  store.MakeChatParam = [](const std::string& message) { return "{\"m\":" + std::to_string(message.size()) + "}"; };
  store.MakeDefenseSupportRequestParam = [](int32_t x, int32_t y) {
    return "{\"target_location\":[" + std::to_string(x) + "," + std::to_string(y) + "]}";
  };
  // ResendChat takes no chat type, so it uses this one, and the resent frame carries 4.
  store.LastMessageGroupChatType = [] { return int32_t{4}; };
  LogIn();
  // Drops the login frame, which would otherwise count among the six and shift every index below.
  server_.ClearReceived();
  EXPECT_EQ(SocketMgr::SendChat(2, "hi"), "{\"m\":2}");
  SocketMgr::ResendChat("again", "{\"p\":1}");
  SocketMgr::SendDefenceRequestChat(12, 34);
  // A location of 0,0 stands for none and goes out as null. One zero is not enough for that: 5,0
  // is sent as [5,0].
  SocketMgr::SendShortCut(0, 0, "ent-1");
  SocketMgr::SendShortCut(5, 0, "ent-2");
  SocketMgr::SendMapSearch(7, 8, 3, "monster", "gas");
  ASSERT_TRUE(Pump([&] { return server_.Received().size() == 6; }));
  const auto frames = server_.Received();
  EXPECT_EQ(frames[0].json,
            R"({"type":1050,"chat_type":2,"message":"hi","profile_image":"http://img/1","param":"{\"m\":2}"})");
  EXPECT_EQ(frames[1].json,
            R"({"type":1050,"chat_type":4,"message":"again","profile_image":"http://img/1","param":"{\"p\":1}"})");
  EXPECT_EQ(frames[2].json, R"({"type":1050,"chat_type":1009,"message":"{@string/102566}",)"
                            R"("profile_image":"http://img/1","param":"{\"target_location\":[12,34]}"})");
  EXPECT_EQ(frames[3].json, R"({"type":1090,"location":null,"entity_id":"ent-1"})");
  EXPECT_EQ(frames[4].json, R"({"type":1090,"location":[5,0],"entity_id":"ent-2"})");
  EXPECT_EQ(frames[5].json,
            R"({"type":1080,"location":[7,8],"entity_level":3,"entity_type":"monster","resource_type":"gas"})");
}

// Dispatch without a network: packets built here and handed to ProcessPacket.
class SocketDispatchTest : public SocketManagerTest {
 protected:
  // Dispatch goes by the packet's id, not by the JSON, so the payloads in these tests may leave
  // out "type". With ProcessPacket called directly, an exception reaches the test instead of the
  // log.
  static Packet Message(uint16_t id, const std::string& json) { return Parser::MakePacket(id, json); }
};

TEST_F(SocketDispatchTest, ARefusedChatBecomesAProhibitionRecord) {
  std::vector<int32_t> reasons;
  Zov::Net::Socket::Store().ProhibitChatting = [&](int32_t reason) { reasons.push_back(reason); };
  // Neither zero nor a negative result reports a prohibition; of the three packets only the 2
  // reaches the seam, as the reason.
  SocketMgr::ProcessPacket(Message(1051, R"({"result":0})"));
  SocketMgr::ProcessPacket(Message(1051, R"({"result":-3})"));
  SocketMgr::ProcessPacket(Message(1051, R"({"result":2})"));
  EXPECT_EQ(reasons, std::vector<int32_t>{2});
}

TEST_F(SocketDispatchTest, ErrorPacketsSendTheirRefreshBeforeTheBoxAndShowOneBoxPerCode) {
  SocketMgr::ProcessPacket(Message(9999, R"({"error_message":"x","error_code":-100001})"));
  EXPECT_EQ(calls_->Lines(), std::vector<std::string>{"Refresh:128,32:2"});
  ASSERT_EQ(ui_->boxes.size(), 1u);
  EXPECT_EQ(ui_->boxes[0].message, "Socket trouble\n-100001");
  EXPECT_EQ(ui_->boxes[0].title, "");
  // The same code while its box is open: the refresh again, no second box.
  SocketMgr::ProcessPacket(Message(9999, R"({"error_code":-100001})"));
  // The refresh belongs to the packet and the box to the code: a repeat while the box is open
  // refreshes again but opens nothing. Closing the box frees the code, so the third packet shows a
  // new one.
  EXPECT_EQ(calls_->Lines().size(), 2u);
  EXPECT_EQ(ui_->boxes.size(), 1u);
  ui_->CloseLast(Result::Ok);
  SocketMgr::ProcessPacket(Message(9999, R"({"error_code":-100001})"));
  EXPECT_EQ(ui_->boxes.size(), 2u);
  ui_->CloseLast(Result::Ok);

  SocketMgr::ProcessPacket(Message(9999, R"({"error_code":-100005})"));
  SocketMgr::ProcessPacket(Message(9999, R"({"error_code":-100006})"));
  SocketMgr::ProcessPacket(Message(9999, R"({"error_code":777})"));
  // The three packets with -100001 filled entries 0 to 2, so the next two codes are at 3 and 4.
  // Code 777 has no row and adds no call, which keeps the total at five, and its box falls back to
  // the plain text.
  const auto lines = calls_->Lines();
  EXPECT_EQ(lines[3], "GetOccupationPlanetAreaInfo:17:2");
  EXPECT_EQ(lines[4], "GetLastMoveTimeToArea:2");
  EXPECT_EQ(lines.size(), 5u);
  EXPECT_EQ(ui_->BoxMessages().back(), "Error On Socket Recieved : Error Code(777)");
  ui_->CloseLast(Result::Ok);

  // The most negative code has no 32-bit magnitude: no row, the plain text.
  SocketMgr::ProcessPacket(Message(9999, R"({"error_code":-2147483648})"));
  EXPECT_EQ(ui_->BoxMessages().back(), "Error On Socket Recieved : Error Code(-2147483648)");
}

TEST_F(SocketDispatchTest, AnErrorCodeWhoseReactionTearsTheGameDownShowsNoSocketBox) {
  // Set first so that the check at the end proves a change: without it, IsAuthorized could be
  // false from the start.
  SocketMgr::IsAuthorized(true);
  SocketMgr::ProcessPacket(Message(9999, R"({"error_code":503})"));
  // The teardown reaction's own box only, and the socket is given up.
  ASSERT_EQ(ui_->boxes.size(), 1u);
  EXPECT_EQ(ui_->boxes[0].message, "Bye");
  EXPECT_FALSE(SocketMgr::IsAuthorized());
}

TEST_F(SocketDispatchTest, IdsWithoutHandlingAreIgnored) {
  // Each id comes once with a payload and once with none. A packet without payload throws when its
  // id is handled, as 1021 does, so silence here shows that the id is looked at before the
  // payload.
  for (uint16_t id : {1010, 1012, 1013, 1020, 1050, 1060, 1080, 1090, 2011, 3001, 4998, 12345}) {
    SocketMgr::ProcessPacket(Message(id, R"({"type":0})"));
    SocketMgr::ProcessPacket(Packet(id, 0));  // not even read
  }
  EXPECT_TRUE(posts_.empty());
  EXPECT_TRUE(calls_->calls.empty());
  EXPECT_TRUE(ui_->boxes.empty());
}

TEST_F(SocketDispatchTest, AnUnreadableLoginAnswerChangesNothing) {
  // The exception passes straight out because no hand-over loop stands between. The refused answer
  // after it is readable and does not throw, yet it must neither be posted nor count as a login.
  EXPECT_THROW(SocketMgr::ProcessPacket(Message(1021, R"([1,2])")), std::runtime_error);
  SocketMgr::ProcessPacket(Message(1021, R"({"result":false})"));  // refused, but no connection to drop
  EXPECT_TRUE(posts_.empty());
  EXPECT_FALSE(SocketMgr::IsLogedIn());
}

}  // namespace
