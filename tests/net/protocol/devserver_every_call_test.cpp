// Every call of both catalogues, sent through the real web manager over real
// sockets to the development server: each one is answered from its sample
// data and completes as a success, with its handler run and nothing logged
// or shown as a failure.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/util/base64.h"
#include "core/x/record.h"
#include "data/store/manager.h"
#include "devserver/dev_server.h"
#include "devserver/web_api.h"
#include "net/net_seams.h"
#include "net/protocol/account/auth_select.h"
#include "net/protocol/catalogue2_support.h"
#include "net/protocol/catalogue_list.h"
#include "net/protocol/catalogue_rows.h"
#include "net/protocol/devserver_fixture.h"
#include "net/protocol/gateway/gateway_calls.h"
#include "support/http_pump.h"
#include "support/log_capture.h"
#include "support/recording_ui.h"


namespace {

namespace P = Zov::Net::Web::Protocol;
using Zov::Net::Web::Manager;

struct ListedCall {
  std::string name;
  std::string path;
  ZovTest::SendCall send;
};

std::vector<ListedCall> EveryCatalogueCall() {
  std::vector<ListedCall> calls;
  for (auto rows : {ZovTest::GatewayCatalogueRows, ZovTest::BattleEventCatalogueRows,
                    ZovTest::CommanderStoreCatalogueRows, ZovTest::FundRewardCatalogueRows,
                    ZovTest::GuildCouncilCatalogueRows}) {
    for (const ZovTest::CatalogueRow& row : rows()) calls.push_back({row.name, row.path, row.make.send});
  }
  for (auto rows : {ZovTest::AccountCallRows, ZovTest::ItemCallRows, ZovTest::MineCallRows,
                    ZovTest::ProductionCallRows, ZovTest::CommanderGuildCallRows, ZovTest::MessagingCallRows,
                    ZovTest::StationCallRows, ZovTest::SupportCallRows}) {
    for (const ZovTest::CallRow& row : rows()) calls.push_back({row.name, row.path, row.send});
  }
  return calls;
}

// The record fields of an answer that stayed null (the sample left them out).
std::string LeftOutRecords(const Zov::X::XObject& answer) {
  std::string names;
  for (const Zov::X::FieldInfo& field : answer.GetRecordInfo().Fields()) {  // the inherited ones included
    if (field.Type().kind == Zov::X::TypeKind::RecordPtr && !field.Type().ptr_get(field.Get(answer))) {
      names += std::string(field.Name()) + " ";
    }
  }
  return names;
}

class DevServerEveryCallTest : public ZovTest::DevServerFixture {
 protected:
  void SetUp() override {
    DevServerFixture::SetUp();
    ui_ = ZovTest::RecordingUi::Install();
    // From the account selection on, the posts go to the data store itself,
    // so that calls that change what an earlier answer gave find it held (and
    // the store gives the account's user).
    P::SetSourceDataSink([this](const P::SourceDatas& records) {
      if (toStore_) Zov::Data::Manager::UpdateSourceData(records);
    });
  }

  std::shared_ptr<ZovTest::RecordingUi> ui_;
  bool toStore_ = false;
};

TEST_F(DevServerEveryCallTest, EveryCallOfTheCataloguesIsAnsweredAndHandledAsASuccess) {
  // The device login and the account selection, with real arguments.
  ASSERT_NO_FATAL_FAILURE(LogIn("device-sweep"));
  toStore_ = true;
  ASSERT_TRUE(Run(std::make_shared<P::AuthSelect>()));
  const std::string user = "dev-user-1";
  ASSERT_EQ(Zov::Net::Seams().AccountUserId(), user);

  // The logins themselves: with default arguments they name no device and no
  // login, which the server refuses; they ran above with real ones.
  const std::set<std::string> logins = {"GatewayAuthenticate", "GatewayAuthenticateSdk"};
  // The gateway's account calls carry the user and token as their own fields:
  // they are sent with the session's.
  std::map<std::string, ZovTest::SendCall> withSession;
  withSession["GatewayServerList"] = [&](std::function<void()> completed) {
    auto call = std::make_shared<P::GatewayServerList>();
    call->Send.user_id = user;
    call->Send.access_token = Manager::AccessToken();
    call->Send.server_id = 1;
    Manager::Send(call, P::GatewayServerList::OnComplete([completed](P::GatewayServerList&) { completed(); }));
    return std::shared_ptr<Zov::Net::Web::IProtocol>(call);
  };
  withSession["GatewayAccountUpdate"] = [&](std::function<void()> completed) {
    auto call = std::make_shared<P::GatewayAccountUpdate>(user, Manager::AccessToken(), 1, "dev-account-1", "1");
    Manager::Send(call, P::GatewayAccountUpdate::OnComplete([completed](P::GatewayAccountUpdate&) { completed(); }));
    return std::shared_ptr<Zov::Net::Web::IProtocol>(call);
  };
  // An account removal carries no token: the server refuses it.
  const std::set<std::string> refused = {"GatewayAccountRemove"};

  // What a few handlers may log whatever the answer says (nothing else is
  // allowed): the default arguments name sector 0 (the account's council is
  // sector 1) and no guild task, the client holds no guild state and no help
  // list yet, and the sample tables hold no chapter missions and no sector
  // projects.
  const std::string noCouncil = "CouncilInfo: no council is held for sector 0\n";
  auto noGuild = [](const std::string& call) { return call + ".OnSuccess: no guild is held; nothing posted\n"; };
  std::map<std::string, std::string> allowedLines = {
      {"CouncilChangeServerName", noCouncil},
      {"CouncilChangeServerFlag", noCouncil},
      {"CouncilAbilityUse", noCouncil},
      {"CouncilHackingSteal", noCouncil},
      {"CouncilContribute", noCouncil},
      {"CouncilPackagePresent", noCouncil},
      {"CouncilResourceBuffEnable", noCouncil},
      {"GuildActionCallSupport", "GuildActionCallSupport.OnSuccess: no task  is held\n"},
      {"GuildActionSupport", "GuildActionSupport.OnSuccess: no help list is held; nothing posted\n"},
      {"GetChapterInfo",
       "[missiontype:Zov.Data.Target.ChapterMission] [mission:1001] is wrong. \n"
       "[missiontype:Zov.Data.Target.ChapterMission] [mission:1002] is wrong. \n"},
      {"SectorProjectReward", "SectorProjectReward.OnSuccess: no event_new_sector row for mission 1; no received items\n"},
  };
  for (const char* call : {"GuildEditAdNotice", "GuildEditEmblem", "GuildEditJoinCondition", "GuildEditLocale",
                           "GuildEditName", "GuildEditNation", "GuildEditPermissions", "GuildEditRankNames",
                           "GuildEditShortName", "ArrangeOccupationPlanetBuilding"}) {
    allowedLines[call] = noGuild(call);
  }

  // Records an answer holds only when there is something to tell: the
  // development account has no first kill to report and no extra details.
  const std::map<std::string, std::string> optionalRecords = {
      {"AuthSelect", "last_first_kill_info personal_info "},
  };

  const std::vector<ListedCall> calls = EveryCatalogueCall();
  ASSERT_GT(calls.size(), 500u);
  std::set<std::string> paths;
  ZovTest::LogCapture log;
  for (const ListedCall& listed : calls) {
    if (logins.count(listed.name)) continue;
    SCOPED_TRACE(listed.name + " " + listed.path);
    paths.insert(listed.path);
    log.Clear();
    const size_t boxes = ui_->BoxMessages().size();
    bool completed = false;
    auto send = withSession.count(listed.name) ? withSession[listed.name] : listed.send;
    auto call = send([&] { completed = true; });
    ASSERT_TRUE(ZovTest::PumpUntil(Clock(), [&] { return call->IsCompleted(); }));
    if (refused.count(listed.name)) {
      EXPECT_EQ(call->ResponseCode(), static_cast<Zov::Net::Web::ResponseCode>(Zov::DevServer::kStatusInvalidSession));
      continue;
    }
    EXPECT_TRUE(call->IsSuccess()) << "state " << static_cast<int>(call->State()) << ": " << call->ResponseMessage();
    EXPECT_EQ(static_cast<int>(call->ResponseCode()), 0);
    EXPECT_TRUE(completed) << "the complete callback ran";
    std::ostringstream failures;
    for (const ZovTest::LogLine& line : log.Lines()) {
      if (line.level != Engine::LogLevel::Log) failures << line.text << "\n";
    }
    const auto allowed = allowedLines.find(listed.name);
    if (allowed == allowedLines.end() || failures.str() != allowed->second) {
      EXPECT_EQ(failures.str(), "") << "nothing logged as a failure";
    }
    EXPECT_EQ(ui_->BoxMessages().size(), boxes) << "no failure box";
    ASSERT_NE(call->ReceiveBase(), nullptr);
    auto optional = optionalRecords.find(listed.name);
    EXPECT_EQ(LeftOutRecords(*call->ReceiveBase()), optional == optionalRecords.end() ? "" : optional->second)
        << "the sample holds every record of the answer";
  }
  // Calls of one path (the option families' Get and Update) share its answer.
  EXPECT_GT(paths.size(), 500u);
}

}  // namespace

namespace {

// The web API alone: the session's token, then paths that name the user, have
// no file of their own or try to leave the folder.
TEST(DevServerAnswerTest, PathsNamingTheUserAndCallsWithoutAFileOfTheirOwn) {
  const char* source = std::getenv("ZOV_SOURCE_DIR");
  Zov::DevServer::WebApi api(std::string(source ? source : ".") + "/assets/devserver");
  auto post = [&](const std::string& path, const nlohmann::json& request) {
    return api.Answer(path, Zov::Utility::Base64::Encode(request.dump()));
  };
  auto field = [](const Zov::DevServer::WebAnswer& answer, const char* key) {
    const auto json = nlohmann::json::parse(answer.body, nullptr, false);
    return json.is_object() && json.contains(key) ? json[key] : nlohmann::json();
  };
  const auto gateway = post("/gateway/authenticate", {{"provider", "device"}, {"uuid", "u-1"}});
  const std::string user = field(gateway, "user_id").get<std::string>();
  const auto selected =
      post("/api/user/auth_select", {{"access_token", field(gateway, "access_token")}, {"user_id", user}});
  const std::string token = field(selected, "access_token").get<std::string>();
  ASSERT_EQ(user, "dev-user-1");

  struct Case {
    std::string path;
    std::string requestUser;
    int httpStatus;
    int status;  // of the envelope, when the HTTP status is 200
  };
  const std::vector<Case> cases = {
      {"/api/user/dev-user-1/account/quiz/reward", user, 200, 0},
      {"/api/user/dev-user-1/account/change_profile_image", user, 200, 0},
      {"/api/user/event/personal/get", user, 200, 0},
      {"/api/not/a/known/call", user, 200, 0},  // the envelope alone
      // The user segment of someone else is refused with the session check.
      {"/api/user/other-user/account/quiz/reward", "other-user", 200, Zov::DevServer::kStatusInvalidSession},
      // Not the request's user: the segment stays and fails the path check.
      {"/api/user/other-user/account/quiz/reward", user, 404, 0},
      {"/api/user/dev-user-1/../../account", user, 404, 0},
      {"/api/user/dev-user-1/account/./x", user, 404, 0},
      {"/api/user/dev-user-1", user, 404, 0},
      {"/api/" + std::string(400, 'a'), user, 404, 0},
      {"/other/call", user, 404, 0},  // no folder answers outside the game calls
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path.substr(0, 60) + " as " + c.requestUser);
    const auto answer = post(c.path, {{"access_token", token}, {"user_id", c.requestUser}});
    ASSERT_EQ(answer.httpStatus, c.httpStatus) << answer.body;
    if (c.httpStatus == 200) {
      EXPECT_EQ(field(answer, "status"), c.status) << answer.body;
    }
  }
  // The quiz answer is its own file's, not the default.
  const auto quiz = post("/api/user/dev-user-1/account/quiz/reward", {{"access_token", token}, {"user_id", user}});
  EXPECT_EQ(field(quiz, "items"), nlohmann::json({{"11010001", 1}})) << quiz.body;
}

}  // namespace
