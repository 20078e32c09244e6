// The session start on the loop's fake clock: canned web answers, a real
// socket server on loopback.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/time/timer.h"
#include "core/util/files/base64.h"
#include "core/util/game/core_services.h"
#include "core/x/x_profiler.h"
#include "data/records/fleet_records.h"
#include "data/state/base/radar_data.h"
#include "data/state/social/guild_targets.h"
#include "data/store/account_state.h"
#include "data/store/categories/common.h"
#include "data/store/categories/guild.h"
#include "data/store/manager.h"
#include "data/store/settings/system_data.h"
#include "net/auth_manager.h"
#include "net/net_seams.h"
#include "net/socket/socket_manager.h"
#include "net/socket/socket_seams.h"
#include "net/web_manager.h"
#include "platform/engine/player_prefs.h"
#include "platform/engine/routine.h"
#include "platform/net/http.h"
#include "startup/platform/platform.h"
#include "startup/session/session_services.h"
#include "support/fake_http_client.h"
#include "support/http_pump.h"
#include "support/log_capture.h"
#include "support/loop_fixture.h"
#include "support/loopback_socket_server.h"
#include "support/recording_ui.h"

namespace {

using OrderedJson = nlohmann::ordered_json;
using Zov::Net::Auth::AuthManager;
using AuthState = AuthManager::AuthState;
using Zov::Data::PushAlarmType;
using ZovTest::FakeHttpClient;
using ZovTest::LoopbackSocketServer;

// Two different tokens, so that a request shows when it was built: SetUp sets the gateway token,
// and the answer to the account selection brings the session token that takes its place.
constexpr const char* kGatewayToken = "gateway-token";
constexpr const char* kSessionToken = "session-token";

std::string PathOf(const std::string& url) {
  const auto scheme = url.find("://");
  const auto slash = url.find('/', scheme == std::string::npos ? 0 : scheme + 3);
  return slash == std::string::npos ? "/" : url.substr(slash);
}

// The request JSON inside the form field "data".
OrderedJson RequestJson(const Engine::Net::HttpRequest& request) {
  for (const auto& [name, value] : Engine::Net::FormUrlDecode(request.body)) {
    if (name != "data") continue;
    auto text = Zov::Utility::Base64::Decode(value);
    // Parsing runs with exceptions off, so broken JSON comes back as a discarded value and does
    // not throw. A "data" field that is not valid Base64 is passed over, and a request without a
    // usable one ends in the null JSON below.
    if (text) return OrderedJson::parse(*text, nullptr, false);
  }
  return OrderedJson();
}

// One progress report together with the moment it arrived. The frame places it in time against
// other reports, and requestsSent places it in the request log: the request at index requestsSent
// - 1 is the last one started before it.
struct Progress {
  AuthState state;
  float value;
  int64_t frame;
  size_t requestsSent;  // requests started by then
};

// Plays the whole session start: Start launches SectorAuthRoutine, Answer replies to its web
// calls, and RunToEnd turns the clock until all is finished. A test sets guildId_ or a refuse flag
// before Start and reads the request log, progress_ and errors_ afterwards. None of these is
// emptied by Start, so a test with several runs has to remember the request count or clear the
// reports itself.
class SectorAuthRoutineTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    ui_ = ZovTest::RecordingUi::Install();
    http_ = FakeHttpClient::Install();
    http_->SetResponder([this](const Engine::Net::HttpRequest& request) { return Answer(request); });
    Zov::Startup::InstallClientServices();
    auto& store = Zov::Net::Socket::Store();
    // The address and port are given as functions, so the port is read from the loopback server at
    // the time it is asked for.
    store.TcpUrl = [] { return std::string("127.0.0.1"); };
    store.TcpPort = [this] { return static_cast<int32_t>(socket_.Port()); };
    // The player's option flags as the options model keeps them.
    auto& services = Zov::GetCoreServices();
    // Reading with operator[] makes a flag that was never set count as off, and adds it to the map
    // as false.
    services.pushAlarmIsOn = [this](PushAlarmType flag) { return flags_[flag]; };
    services.pushAlarmSet = [this](PushAlarmType flag, bool on) {
      // The comparison has to come before the write, because the result says whether the flag
      // changed: setting a flag to the value it already has gives false.
      const bool changed = flags_[flag] != on;
      flags_[flag] = on;
      return changed;
    };
    Zov::Net::Web::Manager::SetGatewayUrl("http://gateway.test");
    Zov::Net::Web::Manager::SetGameUrl("http://game.test");
    Zov::Net::Web::Manager::SetAccessToken(kGatewayToken);
    Zov::Platform::Platform::InitializeDefault(nullptr);
    // The account as the data store holds it once the account selection
    // posted it.
    auto account = Zov::Data::Manager::Common::Account();
    // These ids match those in the auth_select answer below, so the selection confirms this
    // account and does not swap it for another. The 17 turns up again as the server_id of the
    // council and guild requests.
    account->user_id = "user-1";
    account->account_id = "acc-1";
    account->server_id = 17;
  }

  void TearDown() override {
    // The socket manager is reached through static calls, so its connection is not tied to the
    // fixture's lifetime. It is closed here while the loop is still up, before the base class
    // takes that down.
    Zov::Net::Socket::Manager::Disconnect();
    LoopFixture::TearDown();
  }

  // Every call succeeds with an empty answer, except what the test changes
  // and the records a call's handler needs.
  int32_t guildId_ = 0;
  std::optional<Engine::Net::HttpResponse> Answer(const Engine::Net::HttpRequest& request) {
    // The request being answered counts as open itself, so 1 means that it is alone. As each
    // answer passes through here, every test in this fixture checks the one-at-a-time rule, not
    // just the one that compares the paths.
    EXPECT_EQ(http_->OpenCount(), 1u) << "a second request went out before the first was answered";
    const std::string path = PathOf(request.url);
    OrderedJson body = {{"server_time", 0}, {"user_id", "user-1"}, {"status", 0}, {"message", ""}, {"extra", OrderedJson::object()}};
    if (path == "/api/user/auth_select") {
      // The refusal is only a negative status in the body: the HTTP answer is still a success, and
      // the session token below is still sent along with it.
      if (refuseSelect_) body["status"] = -20001;
      body["access_token"] = kSessionToken;
      body["account"] = {{"user_id", "user-1"}, {"account_id", "acc-1"}, {"server_id", 17}, {"guild_id", guildId_}};
      body["station"] = {{"location", {0, 0}}, {"modules", OrderedJson::object()}, {"tasks", OrderedJson::array()},
                         {"station_buff_list", OrderedJson::array()}};
    }
    if (path == "/api/guild/info") {
      // The guild's information names the guild it was asked for.
      body["guild"] = {{"guild_id", guildId_}, {"name", "Dev Guild"}, {"short_name", "DEV"}, {"member_count", 8},
                       {"max_member", 30}};
    }
    if (path == "/api/user/account/battle/get_situation" && refuseSituation_) {
      // An attack announced by the socket while the situation call was on its way.
      auto attack = std::make_shared<Zov::Data::Source::Packet::RadarNotify>(
          "attack-1", "attack", static_cast<int64_t>(Vantel::Utility::Timer::SynchronizedSecond()) + 3600, false);
      // The attack enters the store before the refusal is returned, and its time lies 3600 seconds
      // ahead, so it is not yet over when the test counts. A handler that took the refusal for an
      // empty list would wipe it out.
      Zov::Data::Manager::UpdateSourceData({std::make_shared<Zov::Data::Source::Packet::AddRadarNotify>(attack)});
      body["status"] = -1;
    }
    return FakeHttpClient::Ok(body.dump());
  }

  void Start(bool withProgress = true) {
    AuthManager::ProgressDelegate progress = nullptr;
    if (withProgress) {
      progress = [this](AuthState state, float value) {
        progress_.push_back({state, value, Loop().Time().frameCount, http_->Requests().size()});
      };
    }
    // Cleared before the routine starts. Otherwise the true left by an earlier run would let
    // RunToEnd stop at once, while no call is open yet.
    done_ = false;
    routine_ = Engine::Routines::Start(Run(progress));
  }
  // The delegate is taken by value and onError is a local, so both live in the coroutine's own
  // frame through all its waits. done_ is also set when the session start gives up early, since
  // that is an ordinary return, but not when the routine is stopped from outside.
  Engine::Routine Run(AuthManager::ProgressDelegate progress) {
    const AuthManager::ErrorDelegate onError = [this](const std::string& e) { errors_.push_back(e); };
    co_await AuthManager::SectorAuthRoutine(onError, progress);
    done_ = true;
  }
  // Runs until the routine ended and every call it sent has been answered.
  void RunToEnd() {
    // Both conditions are needed. The routine can be done with calls still to be answered, and
    // between two calls the open count can be 0 while the routine is still running.
    ASSERT_TRUE(ZovTest::PumpUntil(Clock(), [this] { return done_ && http_->OpenCount() == 0; }));
    // The extra frames give the handlers of the last answers time to run before a test looks at
    // the results.
    StepFrames(3);
  }

  std::vector<std::string> Paths() const {
    std::vector<std::string> paths;
    for (const auto& started : http_->Requests()) paths.push_back(PathOf(started.request.url));
    return paths;
  }
  // A path is added before it is compared, so the searched path itself is left out but a later
  // repeat of it is kept. The search begins at the start of the log, so after a second run the
  // result would span both runs. A path that never went out gives an empty list.
  std::vector<std::string> PathsAfter(const std::string& path) const {
    auto all = Paths();
    std::vector<std::string> after;
    bool seen = false;
    for (const auto& p : all) {
      if (seen) after.push_back(p);
      if (p == path) seen = true;
    }
    return after;
  }
  // Gives the first match in the whole log, so after several runs it is the earliest request to
  // that path. If there is none the result is null JSON, and comparing a field of it with an
  // expected value fails.
  OrderedJson RequestOf(const std::string& path) const {
    for (const auto& started : http_->Requests()) {
      if (PathOf(started.request.url) == path) return RequestJson(started.request);
    }
    return OrderedJson();
  }
  // Only a report with the value 1 counts as the end of a step; the opening Table report with 0
  // does not. The pointer leads into progress_ and is good only until the next report is added or
  // the list is cleared.
  const Progress* ReportOf(AuthState state) const {
    for (const auto& p : progress_) {
      if (p.state == state && p.value == 1.0f) return &p;
    }
    return nullptr;
  }
  // A result of -1 means that the step has not reported its end, which is how a test can tell that
  // the routine is still waiting.
  int64_t FrameOf(AuthState state) const {
    const Progress* p = ReportOf(state);
    return p ? p->frame : -1;
  }
  // The path of the last request started before the report.
  std::string LastPathBefore(AuthState state) const {
    const Progress* p = ReportOf(state);
    // The check for 0 keeps requestsSent - 1 from wrapping round to a huge index, as the count is
    // unsigned. With 6 requests started before the report, the path comes from index 5.
    if (!p || p->requestsSent == 0) return "";
    return PathOf(http_->Requests()[p->requestsSent - 1].request.url);
  }

  std::shared_ptr<ZovTest::RecordingUi> ui_;
  std::shared_ptr<FakeHttpClient> http_;
  LoopbackSocketServer socket_;
  std::map<PushAlarmType, bool> flags_;
  bool refuseSelect_ = false;
  bool refuseSituation_ = false;
  bool done_ = false;
  // Kept so that a test can stop the routine from outside while it is waiting.
  Engine::RoutineHandle routine_;
  std::vector<Progress> progress_;
  std::vector<std::string> errors_;
};

// What goes out after the push options for a player without a guild. A path appears more than once
// where only the arguments differ, as with the chat types and the two stores. Tests with extra
// calls build their expectation around this list.
const std::vector<std::string> kFirstRequests = {
    "/api/planet/get_last_move_time",
    "/api/user/achievement/check",
    "/api/user/chat/get",
    "/api/user/chat/get",
    "/api/user/chat/get",
    "/api/commander/get_fleet_presets",
    "/api/user/account/battle/get_fleet_list",
    "/api/council/information/get",
    "/api/council/ability/get",
    "/api/council/hacking/info",
    "/api/user/account/refresh/get_time",
    "/api/user/account/store/bm/product/list",
    "/api/user/account/store/bm/product/list",
    "/api/user/account/battle/get_situation",
    "/api/commander/favorite_coordinate/get",  // the bookmarks
    "/api/user/account/message/get_notify",
    "/api/user/chapter/get/info",
    "/api/common/advertising/get",
};

TEST_F(SectorAuthRoutineTest, RunsTheStepsInOrderAndSendsTheFirstRequestsOneAtATime) {
  Start();
  // The key is already set when Start returns, before any frame has been stepped, so the routine
  // runs up to its first wait within Start. The time read next is therefore that of the start
  // mark.
  EXPECT_EQ(XProfiler::check_time_key, "ServerData");
  const float probeAtStart = XProfiler::check_time;
  RunToEnd();
  EXPECT_TRUE(errors_.empty());

  std::vector<std::string> expected = {
      // The socket login of a station not yet placed asks where it is.
      "/gateway/meta/cdn/server",  "/api/user/auth_select", "/api/user/station/location/get",
      "/gateway/user/options/platform/get",
      "/gateway/user/options/system/get", "/gateway/user/options/push/get"};
  expected.insert(expected.end(), kFirstRequests.begin(), kFirstRequests.end());
  EXPECT_EQ(Paths(), expected);

  // Chat types 0, 1, 2 from index 0; the councils of the account's sector;
  // the credit store before the package store.
  std::vector<OrderedJson> chats, stores;
  for (const auto& started : http_->Requests()) {
    const std::string path = PathOf(started.request.url);
    if (path == "/api/user/chat/get") chats.push_back(RequestJson(started.request));
    if (path == "/api/user/account/store/bm/product/list") stores.push_back(RequestJson(started.request));
  }
  ASSERT_EQ(chats.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(chats[i]["chat_type"], i);
    EXPECT_EQ(chats[i]["chat_data_index"], 0);
  }
  ASSERT_EQ(stores.size(), 2u);
  EXPECT_EQ(stores[0]["store_type"], 1);
  EXPECT_EQ(stores[1]["store_type"], 2);
  EXPECT_EQ(RequestOf("/api/council/information/get")["server_id"], 17);

  // Every call raised the Delayed lock once and lowered it once.
  size_t raised = 0, lowered = 0;
  // A lock call adds 1 to a count if its text matches and 0 if not. With the 6 opening calls and
  // the 18 of kFirstRequests, both counts have to come to 24. A lock that is raised but never
  // lowered would keep the interface blocked.
  for (const auto& call : ui_->lockCalls) {
    raised += call == "Activate:2";
    lowered += call == "Deactivate";
  }
  EXPECT_EQ(raised, expected.size());
  EXPECT_EQ(lowered, expected.size());
  EXPECT_EQ(ui_->lockLevel, Zov::Scene::Ui::LockType::None);

  // The progress reports, in order.
  std::vector<std::pair<AuthState, float>> reports;
  for (const auto& p : progress_) reports.emplace_back(p.state, p.value);
  // Four reports are the first one plus the last three, checked without overlap. The assertion
  // also keeps end() - 3 inside the list. Reports in between are left open.
  ASSERT_GE(reports.size(), 4u);
  EXPECT_EQ(reports.front(), std::make_pair(AuthState::Table, 0.0f));
  const std::vector<std::pair<AuthState, float>> tail(reports.end() - 3, reports.end());
  EXPECT_EQ(tail, (std::vector<std::pair<AuthState, float>>{
                      {AuthState::Network, 1.0f}, {AuthState::Account, 1.0f}, {AuthState::End, 1.0f}}));

  // The first popups, then the special package once the package list arrived.
  EXPECT_EQ(Zov::Startup::SessionStart().QueuedPopups(),
            (std::vector<std::string>{"OpenUiPopupDailyBriefing", "OpenUiPromotion", "OpenPopupSpecialPackage"}));

  // The timing probe marked the start and then the end of the routine.
  EXPECT_EQ(XProfiler::check_time_key, "ServerData");
  // Start and end use the same key, so only the later time shows that the probe was marked a
  // second time.
  EXPECT_GT(XProfiler::check_time, probeAtStart);
}

TEST_F(SectorAuthRoutineTest, WithoutAProgressCallbackTheSameCallsGoOut) {
  // The routine gets a null delegate here and must not try to call it.
  Start(false);
  RunToEnd();
  EXPECT_TRUE(progress_.empty());
  EXPECT_EQ(PathsAfter("/gateway/user/options/push/get"), kFirstRequests);
}

TEST_F(SectorAuthRoutineTest, TheSocketLoginCarriesTheTokenOfTheAccountSelection) {
  Start();
  RunToEnd();
  // Each request carries the token that was in force when it was built, so the change from one to
  // the other has to fall between these two calls.
  EXPECT_EQ(RequestOf("/api/user/auth_select")["access_token"], kGatewayToken);
  EXPECT_EQ(RequestOf("/gateway/user/options/push/get")["access_token"], kSessionToken);
  const auto frames = socket_.Received();
  ASSERT_FALSE(frames.empty());
  // Taking the first frame, and not searching for a login among them, also checks that nothing is
  // sent over the socket ahead of it.
  EXPECT_EQ(frames.front().id, 1020);  // REQUEST_LOGIN
  const OrderedJson login = OrderedJson::parse(frames.front().json, nullptr, false);
  EXPECT_EQ(login["auth_code"], kSessionToken);
  EXPECT_EQ(login["account_id"], "acc-1");
  EXPECT_EQ(login["user_id"], "user-1");
  EXPECT_TRUE(Zov::Net::Socket::Manager::IsLogedIn());
  // The socket was logged in before the option records were asked for.
  EXPECT_LT(FrameOf(AuthState::Account), Loop().Time().frameCount);
}

TEST_F(SectorAuthRoutineTest, APlayerInAGuildFetchesItsGuildBeforeTheEndReportAndTheFlagList) {
  Start();
  RunToEnd();
  // The frames between the two reports measure how long the routine waited there. This run without
  // a guild is the yardstick for the one below.
  const int64_t withoutGuild = FrameOf(AuthState::End) - FrameOf(AuthState::Account);
  EXPECT_EQ(PathsAfter("/gateway/user/options/push/get"), kFirstRequests);
  EXPECT_EQ(LastPathBefore(AuthState::End), "/gateway/user/options/push/get");

  // The same player, now in guild 42 (the account selection brings the guild).
  guildId_ = 42;
  const size_t before = http_->Requests().size();
  // The request log runs on, so the second run is cut out of it by position. The reports have to
  // be cleared instead, because ReportOf gives the first match and would find those of the first
  // run.
  progress_.clear();
  Start();
  RunToEnd();
  const int64_t withGuild = FrameOf(AuthState::End) - FrameOf(AuthState::Account);

  const std::vector<std::string> all = Paths();
  std::vector<std::string> second(all.begin() + static_cast<std::ptrdiff_t>(before), all.end());
  std::vector<std::string> expected = {"/gateway/meta/cdn/server", "/api/user/auth_select",
                                       "/api/user/station/location/get", "/gateway/user/options/platform/get", "/gateway/user/options/system/get",
                                       "/gateway/user/options/push/get", "/api/guild/info"};
  // RefreshGuild follows GuildInfo's success at once, ahead of the first requests.
  expected.push_back("/api/user/account/refresh_guild/flag");
  for (const auto& path : kFirstRequests) {
    // A guild member's flag list goes out directly ahead of the message notice, so it is slipped
    // in at that place while the rest of the list is copied unchanged.
    if (path == "/api/user/account/message/get_notify") expected.push_back("/api/commander/guild_flag/get");
    expected.push_back(path);
  }
  EXPECT_EQ(second, expected);
  const OrderedJson guild = RequestOf("/api/guild/info");
  EXPECT_EQ(guild["server_id"], 17);
  EXPECT_EQ(guild["target_guild_id"], 42);
  // The end is reported once GuildInfo completed (its success sent RefreshGuild).
  EXPECT_EQ(LastPathBefore(AuthState::End), "/api/user/account/refresh_guild/flag");
  // The round trip of GuildInfo lies between the two reports, so this run must need more frames
  // there than the one without a guild.
  EXPECT_GT(withGuild, withoutGuild);
}

TEST_F(SectorAuthRoutineTest, ThePushUpdateGoesOutOnlyWhenTheNightFlagDiffersFromTheAgreement) {
  struct Case {
    bool night;
    bool agree;
    bool update;
  };
  // All combinations of flag and agreement; an update is due exactly where the two differ.
  const Case cases[] = {{false, false, false}, {true, true, false}, {false, true, true}, {true, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "night " << c.night << ", agreement " << c.agree);
    flags_.clear();
    flags_[PushAlarmType::app_night] = c.night;
    // Two other flags are switched on and the guild mail flag is left unset, so the request is
    // seen to carry both values: push_guild_mail comes out false further down.
    flags_[PushAlarmType::app_event] = true;
    flags_[PushAlarmType::system_chatingtag] = true;
    Zov::Data::SystemData::SetReceiveAdsAgree(c.agree);
    const size_t before = http_->Requests().size();
    Start();
    RunToEnd();
    const std::vector<std::string> all = Paths();
    std::vector<std::string> paths(all.begin() + static_cast<std::ptrdiff_t>(before), all.end());
    const auto update = std::find(paths.begin(), paths.end(), "/gateway/user/options/push/update");
    ASSERT_EQ(update != paths.end(), c.update);
    // Without an update the iterator is at the end, and its neighbours must not be read.
    if (!c.update) continue;
    // Right after the push options, before the first requests.
    EXPECT_EQ(*(update - 1), "/gateway/user/options/push/get");
    EXPECT_EQ(*(update + 1), kFirstRequests.front());
    // The iterator counts within this case's own requests, so the number of earlier ones is added
    // to find the entry in the whole log.
    const OrderedJson request = RequestJson(http_->Requests()[before + static_cast<size_t>(update - paths.begin())].request);
    EXPECT_EQ(request["push_msg_flag"], true);
    // The agreement wins over the stored flag: with night on and agreement off, the request says
    // false and the flag itself is false afterwards.
    EXPECT_EQ(request["night_msg_flag"], c.agree);
    EXPECT_EQ(request["event_msg_flag"], true);
    EXPECT_EQ(request["push_guild_mail"], false);
    EXPECT_EQ(request["push_chat_tag"], true);
    EXPECT_EQ(flags_[PushAlarmType::app_night], c.agree);
  }
}

TEST_F(SectorAuthRoutineTest, ASecondRunDisconnectsTheEarlierSocketFirst) {
  Start();
  RunToEnd();
  ASSERT_EQ(socket_.ConnectionCount(), 1);
  ASSERT_TRUE(Zov::Net::Socket::Manager::IsConnected());

  // The connection must be gone before the next one is begun.
  bool connectedWhileReconnecting = false;
  int connectionsSeenConnected = 0;
  Start();
  ASSERT_TRUE(ZovTest::PumpUntil(Clock(), [&] {
    if (socket_.ConnectionCount() == 2 && connectionsSeenConnected == 0) {
      connectionsSeenConnected = 2;
    }
    if (socket_.ConnectionCount() == 1 && Zov::Net::Socket::Manager::IsConnected() && connectionsSeenConnected == 2) {
      connectedWhileReconnecting = true;
    }
    return done_ && http_->OpenCount() == 0;
  }));
  EXPECT_FALSE(connectedWhileReconnecting);
  EXPECT_EQ(socket_.ConnectionCount(), 2);
  ASSERT_TRUE(ZovTest::PumpUntil(Clock(), [] { return Zov::Net::Socket::Manager::IsLogedIn(); }));
  size_t logins = 0;
  for (const auto& frame : socket_.Received()) {
    if (frame.id != 1020) continue;
    ++logins;
    // The first login has to come from connection 1 and the second from connection 2, so two
    // logins sent over the same connection would fail here.
    EXPECT_EQ(frame.connection, static_cast<int>(logins));
  }
  EXPECT_EQ(logins, 2u);
}

TEST_F(SectorAuthRoutineTest, StoppingTheRoutineWhileTheSocketLogsInEndsItsWait) {
  // The session start is left (its scene goes) while it waits for the socket
  // login: the wait must let go of the frame loop with it, or the login that
  // comes later would land in a wait that no longer exists.
  socket_.SetAnswerLogin(false);
  Start();
  // Once the server holds the login frame and leaves it unanswered, the routine has nothing left
  // to do but wait for that answer.
  ASSERT_TRUE(ZovTest::PumpUntil(Clock(), [this] { return socket_.ReceivedCount(1020) == 1; }));
  StepFrames(2);
  ASSERT_FALSE(done_);
  ASSERT_EQ(FrameOf(AuthState::Account), -1) << "still waiting for the login";
  // Counted while the wait is still registered. Whatever else runs in this phase is in both
  // counts, so a difference of exactly one is the wait's own callback.
  const size_t waiting = Loop().CallbackCount(Engine::Phase::FixedUpdate);
  Engine::Routines::Stop(routine_);
  StepFrames(2);
  EXPECT_EQ(Loop().CallbackCount(Engine::Phase::FixedUpdate), waiting - 1) << "the login wait outlived its routine";
}

TEST_F(SectorAuthRoutineTest, AFailedAccountSelectionEndsTheRoutineWithoutASocketAttempt) {
  refuseSelect_ = true;
  Start();
  RunToEnd();
  EXPECT_EQ(errors_, (std::vector<std::string>{"AuthSelect Failed"}));
  EXPECT_EQ(Paths(), (std::vector<std::string>{"/gateway/meta/cdn/server", "/api/user/auth_select"}));
  // Ten more frames give a connection that was begun late the time to reach the server before the
  // count is checked for 0.
  StepFrames(10);
  EXPECT_EQ(socket_.ConnectionCount(), 0);
  EXPECT_FALSE(Zov::Net::Socket::Manager::IsAuthorized());
  // The refused answer carried a session token as well, and it must not be taken over.
  EXPECT_EQ(Zov::Net::Web::Manager::AccessToken(), kGatewayToken);
  EXPECT_TRUE(Zov::Startup::SessionStart().QueuedPopups().empty());
  // The hooks stay: the failure had its error reaction and the lock is down.
  EXPECT_EQ(ui_->lockLevel, Zov::Scene::Ui::LockType::None);
}

TEST_F(SectorAuthRoutineTest, AFailedSituationCallKeepsTheApproachesAlreadyKnown) {
  refuseSituation_ = true;
  Start();
  RunToEnd();
  const auto approaches = Zov::Data::Manager::Common::ApproachInfo();
  ASSERT_NE(approaches, nullptr);
  EXPECT_EQ(approaches->TotalCount(), 1) << "the refused answer is no empty situation list";
  EXPECT_EQ(approaches->AttackCount(), 1);
}

TEST_F(SectorAuthRoutineTest, ACallThatCannotBeBuiltEndsItsWaitWithTheErrorCallback) {
  // No token: neither the archive information nor the account selection can
  // be built, so neither is sent, and neither wait may hang.
  Zov::Net::Web::Manager::SetAccessToken("");
  Start();
  // Nothing is sent in this test, so the open count stays 0 and only the end of the routine can
  // finish the pump. A wait that hung would fail here.
  RunToEnd();
  // The two failures weigh differently: after the first the routine still goes on to the account
  // selection, while the second ends it before the socket is tried.
  EXPECT_EQ(errors_, (std::vector<std::string>{"GatewayMetaCDN FailBuildRequest", "AuthSelect Failed"}));
  EXPECT_TRUE(Paths().empty());
  EXPECT_EQ(socket_.ConnectionCount(), 0);
}

}  // namespace
