// Every registered call, sent through the real web manager over real sockets
// to the development server: each one is answered from its sample data and
// completes as a success, with its handler run and nothing logged or shown as
// a failure. And every sample answer is one that a registered call asks for.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "core/util/files/base64.h"
#include "core/x/record.h"
#include "data/records/web_envelope.h"
#include "data/state/state_seams.h"
#include "data/store/local/local_seams.h"
#include "data/store/manager.h"
#include "devserver/dev_server.h"
#include "devserver/web_api.h"
#include "net/net_seams.h"
#include "net/protocol/account/auth_select.h"
#include "net/protocol/call_registry.h"
#include "net/protocol/catalogue_test_support.h"
#include "net/protocol/devserver_fixture.h"
#include "net/protocol/sweep_calls.h"
#include "net/protocol/gateway/gateway_calls.h"
#include "net/protocol/commander/commander_calls.h"
#include "net/protocol/fund/fund_center_calls.h"
#include "net/protocol/mail/mail_calls.h"
#include "net/protocol/messenger/messenger_calls.h"
#include "net/protocol/station/support_module_calls.h"
#include "net/protocol/store/store_calls.h"
#include "support/http_pump.h"
#include "support/log_capture.h"
#include "support/recording_ui.h"

namespace {

namespace PProtocol = Zov::Net::Web::Protocol;
using WebMgr = Zov::Net::Web::Manager;
using SendCall = std::function<std::shared_ptr<Zov::Net::Web::IProtocol>()>;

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

// The fields of an answer's own record (the envelope's left aside) that its
// sample does not give as a screen would need them: a field the answer leaves
// out, a list or dictionary that is empty, a bool that reads false. The
// names in `mayBe` are allowed empty or false, those in `absent` left out (a
// record told only when there is something to tell). A collection that the
// record does not create is never read from an answer: it needs only its key.
std::string FieldsNotAnswered(const Zov::Net::Web::ResponseBase& answer, const std::set<std::string>& mayBe,
                              const std::string& absent) {
  const Zov::X::RecordInfo& envelope = Zov::Net::Web::ResponseBase::StaticRecordInfo();
  const std::vector<std::string>& keys = answer.unanswered.keys;
  std::string faults;
  for (const Zov::X::FieldInfo& field : answer.GetRecordInfo().Fields()) {
    if (envelope.FindField(field.Name())) continue;
    const std::string name(field.Name());
    if (std::find(keys.begin(), keys.end(), name) == keys.end()) {
      if (absent.find(name + " ") == std::string::npos) faults += "missing " + name + " ";
      continue;
    }
    if (mayBe.count(name) || (field.Options() & Zov::X::kNullCollection) != 0) continue;
    const Zov::X::TypeOps& type = field.Type();
    if ((type.kind == Zov::X::TypeKind::List || type.kind == Zov::X::TypeKind::Map) && type.size(field.Get(answer)) == 0) {
      faults += "empty " + name + " ";
    } else if (type.kind == Zov::X::TypeKind::Bool && !*static_cast<const bool*>(field.Get(answer))) {
      faults += "false " + name + " ";
    }
  }
  return faults;
}

class DevServerEveryCallTest : public ZovTest::DevServerFixture {
 protected:
  void SetUp() override {
    DevServerFixture::SetUp();
    ui_ = ZovTest::RecordingUi::Install();
    // From the account selection on, the posts go to the data store itself,
    // so that calls that change what an earlier answer gave find it held (and
    // the store gives the account's user).
    PProtocol::SetSourceDataSink([this](const PProtocol::SourceDatas& records) {
      if (toStore_) Zov::Data::Manager::UpdateSourceData(records);
    });
    // The trigger hub sits above the catalogue and start-up wires it; the
    // facts the answers report are not what this sweep checks.
    Zov::Data::StateSeamsOf().ReportTriggerLevel = [](const std::string&, int32_t) {};
    Zov::Data::StateSeamsOf().ReportTriggerActivated = [](const std::string&, bool) {};
    Zov::Data::Local::LocalSeamsOf().ReportActivated = [](const std::string&, bool) {};
    // With the sample station's embassy a new task asks for the guild's help
    // list through start-up's seam; that request is not what this sweep checks.
    Zov::Data::StateSeamsOf().GuildActionSupportList = [] {};
  }

  std::shared_ptr<ZovTest::RecordingUi> ui_;
  bool toStore_ = false;
};

TEST_F(DevServerEveryCallTest, EveryRegisteredCallIsAnsweredAndHandledAsASuccess) {
  // The device login and the account selection, with real arguments.
  ASSERT_NO_FATAL_FAILURE(LogIn("device-sweep"));
  toStore_ = true;
  ASSERT_TRUE(Run(std::make_shared<PProtocol::AuthSelect>()));
  const std::string user = "dev-user-1";
  ASSERT_EQ(Zov::Net::Seams().AccountUserId(), user);

  // The calls the sweep leaves out, and the calls sent with arguments of their own.
  const std::map<std::string, std::string> leftOut = ZovTest::SweepLeftOut();
  std::map<std::string, SendCall> withSession;
  for (auto& [name, make] : ZovTest::CallsWithArguments(user)) {
    withSession[name] = [make = make] { return WebMgr::Send(make()); };
  }
  // An account removal carries no token: the server refuses it.
  const std::set<std::string> refused = {"GatewayAccountRemove"};
  // What a few handlers may log whatever the answer says (nothing else is
  // allowed): the default arguments name sector 0 (the account's council is
  // sector 1) and no guild task, the client holds no guild state and no help
  // list yet, and the sample tables hold no chapter missions and no sector
  // projects.
  const std::string noCouncil = "CouncilInfo: no council is held for sector 0\n";
  const std::string kNoMailTable = "mail_normal is not loaded: check the table file\n";
  // The guild's daily quest boxes, whose rows the sweep does not load.
  const std::string kNoGuildAttendance =
      "meta key 1 is not defined in guild_attendance\n"
      "meta key 2 is not defined in guild_attendance\n"
      "meta key 3 is not defined in guild_attendance\n";
  // The sample's daily quests, whose rows the sweep does not load.
  const std::string kNoDailyMissions =
      "[missiontype:Zov.Data.Target.DailyMission] [mission:201] is wrong. \n"
      "[missiontype:Zov.Data.Target.DailyMission] [mission:202] is wrong. \n"
      "[missiontype:Zov.Data.Target.DailyMission] [mission:203] is wrong. \n";
  // The sample chapter's missions, whose rows the sweep does not load.
  const std::string kNoChapterMissions =
      "[missiontype:Zov.Data.Target.ChapterMission] [mission:1001] is wrong. \n"
      "[missiontype:Zov.Data.Target.ChapterMission] [mission:1002] is wrong. \n";
  auto noGuild = [](const std::string& call) {
    return call + (call == "ArrangeOccupationPlanetBuilding" ? ".OnSuccess: no guild is held; nothing posted\n"
                                                             : ".OnSuccess: no guild is held; no guild posted\n");
  };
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
      {"DailymissionReward", kNoDailyMissions},
      {"DailymissionPointReward", kNoDailyMissions},
      {"GuildDailyQuest", kNoGuildAttendance + kNoGuildAttendance},
      {"GuildDailyQuestRewardGain", kNoGuildAttendance},
      {"GuildDailyQuestRewardGainAll", kNoGuildAttendance},
      {"MissionList", kNoDailyMissions},
      {"GetChapterInfo", kNoChapterMissions},
      {"GetChapterMissionReward", kNoChapterMissions},
      {"GetChapterReward", kNoChapterMissions},
      // The sample's sector achievement and platform missions, whose rows the
      // sweep does not load.
      {"GetSectorAchievementMissionList", "[missiontype:Zov.Data.Target.SectorAchievementMission] [mission:1] is wrong. \n"},
      {"GetSectorAchievementMissionReward",
       "[missiontype:Zov.Data.Target.SectorAchievementMission] [mission:1] is wrong. \n"},
      {"CheckPlatform", "[missiontype:Zov.Data.Target.PlatformMission] [mission:1] is wrong. \n"},
      {"SectorProjectReward", "SectorProjectReward.OnSuccess: no event_new_sector row for mission 0; no received items\n"},
      // The sweep loads no tables, so each mail of the system category's page
      // (which needs its mail_normal row) is skipped, and the category is not
      // one of the listed ones.
      {"MailGetList", kNoMailTable + kNoMailTable + kNoMailTable + kNoMailTable + kNoMailTable +
                          "mail category system is not listed\n"},
      {"MailGetListReport", kNoMailTable + kNoMailTable + kNoMailTable},
      // The voyage log's missions, whose rows the sweep does not load.
      {"FundCenterVoyageLogList",
       "[missiontype:Zov.Data.Target.VoyageLogMission] [mission:601] is wrong. \n"
       "[missiontype:Zov.Data.Target.VoyageLogMission] [mission:602] is wrong. \n"
       "[missiontype:Zov.Data.Target.VoyageLogMission] [mission:603] is wrong. \n"
       "[missiontype:Zov.Data.Target.VoyageLogMission] [mission:604] is wrong. \n"},
      // The sweep loads no tables, so a mail (which needs its mail_normal row) is skipped.
      {"GetSharedReportInfo", kNoMailTable},
      {"MailRead", kNoMailTable},
      {"MailLock", kNoMailTable},
      {"ShareReport", kNoMailTable},
      {"EventDarkZoneReportGet", kNoMailTable},
      {"EventDarkZoneDeepReportGet", kNoMailTable},
      // The sample's sent message has no id, and the sweep names no room to send to.
      {"MessengerSendMessage", "messenger message without id, room or sender: id  room  sender dev-account-1\n"},
      {"MessengerSendMessageGuild",
       "messenger message without id, room or sender: id  room GUILD sender dev-account-1\n"},
  };
  // The sweep loads no captain tables, so the captain list offers no captain
  // for the records the captain calls post: each is logged and not applied.
  const std::string noCaptain = "Zov.Data.Target.DataHero.HeroList: list key  is not in the list of all captains\n";
  for (const char* call : {"HeroAddExp", "HeroChangeName", "HeroLevelUpSkill", "HeroRelease", "HeroUpgradeStar"}) {
    allowedLines[call] = noCaptain;
  }
  // The sweep loads no event_base table, so each sample event of the lobby
  // is logged as a missing row.
  std::string noEventRows;
  for (const char* code : {"7", "112", "106", "116", "101", "120", "119", "109", "110", "108", "121", "111", "118",
                           "104", "23", "125", "105", "107"}) {
    noEventRows += std::string("<color=yellow>[event_base] KEY ") + code + "</color> is missing: check the table.\n";
  }
  allowedLines["EventLobbyGet"] = noEventRows;
  allowedLines["HeroEquip"] = noCaptain + noCaptain;
  allowedLines["HeroPosition"] = noCaptain + noCaptain;
  for (const char* call : {"GuildEditAdNotice", "GuildEditEmblem", "GuildEditJoinCondition", "GuildEditLocale",
                           "GuildEditName", "GuildEditNation", "GuildEditPermissions", "GuildEditRankNames",
                           "GuildEditShortName", "ArrangeOccupationPlanetBuilding"}) {
    allowedLines[call] = noGuild(call);
  }

  // Records an answer holds only when there is something to tell: the
  // development account has no first kill to report and no extra details.
  const std::map<std::string, std::string> optionalRecords = {
      {"AuthSelect", "last_first_kill_info personal_info "},
      // The sample equips the weapon slot while it is empty: no piece comes off.
      {"CommanderEquip", "released_equip_item "},
      // The sample finishes the crafting outright: no task is left running to
      // be marked complete, and the crafted piece comes back as hero_equip.
      {"CraftingComplete", "complete_craft_task "},
  };

  // Fields of an answer that its sample leaves empty or false, and why.
  const std::map<std::string, std::set<std::string>> mayBeEmptyOrFalse = {
      // The development account's fleets set off with its dispatches, which
      // the socket side moves: none is out at the start.
      {"FleetInfoList", {"fleet_info"}},
      // No product of the sample resource store is on sale.
      {"StoreProductList", {"discount_info"}},
      // The briefing is shown: the server has not been told to hide it today.
      {"GetDailyBriefing", {"do_not_show"}},
      // The names are free (true would tell that they are taken).
      {"GuildCheckName", {"result"}},
      {"GuildCheckShortName", {"result"}},
      // The invited player is asked first, not made a member at once.
      {"GuildInvite", {"direct_join"}},
      // What the start of a session reads and finds nothing of: each entry
      // would open its popup, toast or alarm over the home base at every start.
      {"GetSectorAchievementPopupList", {"popup_list"}},
      {"GetSectorAchievementAlarm", {"complete_list", "my_complete_list", "reward_list"}},
      {"GetSectorAchievementClearAreaMissionList", {"complete_list"}},
      {"MailAlarm", {"notify_list"}},
      {"LobbyCheck", {"plural_event_list"}},
      {"GetBattleCount", {"battle_count"}},
      // No council ability is running, no advert was watched today.
      {"CouncilAbilityGet", {"council_ability"}},
      {"CommonAdGet", {"advertising"}},
      // The chat's lines come as socket notices once the socket logs in.
      {"GetPrevChattingMessage", {"chat_logs"}},
      // No fleet is heading for the player's station, and no rally gathers
      // against it; the map's zones are occupied by no guild.
      {"RadarGetSituation", {"situation_list"}},
      {"RadarGetDetailSituation", {"fleet_list"}},
      {"GetAssembleWaitList", {"assemble_wait_events"}},
      {"GetOccupationPlanetAreaInfo", {"occupation_planet_area_info"}},
      // The guild places no flag, and the player, a member, asks to join no guild.
      {"GetGuildFlagList", {"guild_flags"}},
      {"GuildRequestGuildList", {"guild_list"}},
      // A reconnection's refresh holds only what changed while away: nothing.
      {"RefreshReconnect", {"modules", "tasks", "ships", "captains"}},
      // The player has accepted no guild mission yet: the acceptance tab offers them.
      {"GuildActionQuestStatus", {"quest_my_list"}},
      // A departure's answer lists no ships or station buffs: the fleet that
      // sets off is told by the socket's notices that follow it.
      {"DepartTeam", {"ships", "station_buff_list"}},
      {"CreateAssembleBattle", {"ships", "station_buff_list"}},
      {"AssembleJoin", {"ships", "station_buff_list"}},
      {"DepartPlanetTrade", {"ships", "station_buff_list"}},
      {"DefenceSupport", {"ships", "station_buff_list"}},
      {"DepartScout", {"station_buff_list"}},
      // The module answers' rewards are no field the client reads.
      {"ModuleUpgrade", {"reward"}},
      {"ModuleComplete", {"reward"}},
      // The sample guild fights on one front: one attack, one defence and one
      // rally gathering; no other guild, planet or rebel is at war with it.
      {"GuildWarStatus",
       {"assemble_moving_list", "attack_other_guild_building_list", "occupy_other_guild_building_list",
        "attack_other_occupation_planet_list", "occupy_other_occupation_planet_list",
        "scout_other_occupation_planet_list", "enemy_assemble_wait_list", "enemy_assemble_moving_list",
        "attack_my_guild_building_list", "occupy_my_guild_building_list", "attack_occupation_planet_list",
        "occupy_occupation_planet_list", "scout_our_occupation_planet_list", "rebels_defence_list",
        "rebels_special_defence_list"}},
  };

  // Every registered call with its default arguments, then the other paths.
  struct Sent {
    std::string name;
    std::string trace;
    SendCall send;
  };
  std::vector<Sent> sweep;
  ASSERT_FALSE(PProtocol::RegisteredCalls().empty());
  for (const PProtocol::CallInfo& info : PProtocol::RegisteredCalls()) {
    if (leftOut.count(info.fullName)) continue;
    auto special = withSession.find(info.name);
    SendCall send = special != withSession.end() ? special->second
                                                 : SendCall([&info] { return WebMgr::Send(info.create()); });
    sweep.push_back({info.name, info.fullName, send});
  }
  for (const ZovTest::OtherPath& other : ZovTest::OtherPathCalls()) {
    sweep.push_back({other.name, other.url, [create = other.create] { return WebMgr::Send(create()); }});
  }

  Zov::Net::Web::IProtocol* current = nullptr;
  bool completed = false;
  WebMgr::OnCompleteProtocol().Add([&](Zov::Net::Web::IProtocol& call) {
    if (&call == current) completed = true;
  });
  ZovTest::LogCapture log;
  for (const Sent& sent : sweep) {
    SCOPED_TRACE(sent.trace);
    log.Clear();
    const size_t boxes = ui_->BoxMessages().size();
    completed = false;
    auto call = sent.send();
    current = call.get();
    ASSERT_TRUE(ZovTest::PumpUntil(Clock(), [&] { return call->IsCompleted(); }));
    if (refused.count(sent.name)) {
      EXPECT_EQ(call->ResponseCode(), static_cast<Zov::Net::Web::ResponseCode>(Zov::DevServer::kStatusInvalidSession));
      continue;
    }
    EXPECT_TRUE(call->IsSuccess()) << "state " << static_cast<int>(call->State()) << ": " << call->ResponseMessage();
    EXPECT_EQ(static_cast<int>(call->ResponseCode()), 0);
    EXPECT_TRUE(completed) << "the manager told of its completion";
    std::ostringstream failures;
    for (const ZovTest::LogLine& line : log.Lines()) {
      if (line.level != Engine::LogLevel::Log) failures << line.text << "\n";
    }
    const auto allowed = allowedLines.find(sent.name);
    if (allowed == allowedLines.end() || failures.str() != allowed->second) {
      EXPECT_EQ(failures.str(), "") << "nothing logged as a failure";
    }
    EXPECT_EQ(ui_->BoxMessages().size(), boxes) << "no failure box";
    ASSERT_NE(call->ReceiveBase(), nullptr);
    auto optional = optionalRecords.find(sent.name);
    EXPECT_EQ(LeftOutRecords(*call->ReceiveBase()), optional == optionalRecords.end() ? "" : optional->second)
        << "the sample holds every record of the answer";
    auto emptyAllowed = mayBeEmptyOrFalse.find(sent.name);
    EXPECT_EQ(FieldsNotAnswered(*call->ReceiveBase(),
                                emptyAllowed == mayBeEmptyOrFalse.end() ? std::set<std::string>{} : emptyAllowed->second,
                                optional == optionalRecords.end() ? std::string() : optional->second),
              "")
        << "the sample gives every field of the answer, its lists filled and its bools true";
  }
  // The lists above name registered calls only.
  for (const auto& [name, why] : leftOut) EXPECT_NE(PProtocol::FindCall(name), nullptr) << name;
  std::set<std::string> names;
  for (const PProtocol::CallInfo& info : PProtocol::RegisteredCalls()) names.insert(info.name);
  for (const auto& [name, send] : withSession) EXPECT_TRUE(names.count(name)) << name;
  for (const std::string& name : refused) EXPECT_TRUE(names.count(name)) << name;
  for (const auto& [name, lines] : allowedLines) EXPECT_TRUE(names.count(name)) << name;
  for (const auto& [name, records] : optionalRecords) EXPECT_TRUE(names.count(name)) << name;
  for (const auto& [name, fields] : mayBeEmptyOrFalse) EXPECT_TRUE(names.count(name)) << name;
}

class DevServerSampleTest : public ZovTest::CatalogueFixture {};

// A sample answer that no call asks for is stale (its call was renamed or
// removed) or belongs to a family that was never registered.
TEST_F(DevServerSampleTest, EverySampleAnswerIsTheAnswerOfARegisteredCall) {
  std::set<std::string> paths;
  for (const PProtocol::CallInfo& info : PProtocol::RegisteredCalls()) {
    auto call = info.create();
    // Some constructors read held state, which brings the data store up with
    // its own account look-up; the paths that name the user read this test's.
    Zov::Net::Seams().AccountUserId = [this] { return accountUserId_; };
    paths.insert(info.url(*call));
  }
  for (const ZovTest::OtherPath& other : ZovTest::OtherPathCalls()) {
    const PProtocol::CallInfo* info = PProtocol::FindCall("Zov.Net.Web.Protocol." + other.name);
    ASSERT_NE(info, nullptr) << other.name;
    EXPECT_EQ(info->url(*other.create()), other.url);
    paths.insert(other.url);
  }
  const std::filesystem::path web = std::filesystem::path(ZovTest::DevServerDataDir()) / "web";
  ASSERT_TRUE(std::filesystem::is_directory(web));
  size_t samples = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(web)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
    ++samples;
    const std::string path = ZovTest::SampleCallPath(entry.path().lexically_relative(web), accountUserId_);
    EXPECT_TRUE(paths.count(path)) << entry.path().generic_string() << " answers no registered call";
  }
  EXPECT_GT(samples, 0u);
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
      // A call without a sample of its own is not the client's.
      {"/api/not/a/known/call", user, 404, 0},
      {"/gateway/not/a/known/call", user, 404, 0},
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

// A client that drives its transfers from its frame loop may connect in one
// frame and write its request a second later (a busy frame): the server
// waits for it instead of closing the connection unanswered.
TEST_F(DevServerEveryCallTest, ARequestWrittenASecondAfterItsConnectionIsStillAnswered) {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  ASSERT_GE(fd, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<uint16_t>(server_.WebPort()));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));
  const std::string request =
      "POST /gateway/status HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
  ASSERT_EQ(::send(fd, request.data(), request.size(), MSG_NOSIGNAL), static_cast<ssize_t>(request.size()));
  std::string answer;
  char buffer[4096];
  for (ssize_t n; (n = ::recv(fd, buffer, sizeof buffer, 0)) > 0;) answer.append(buffer, static_cast<size_t>(n));
  ::close(fd);
  // Any answer (this one has no data to read, so it is refused): not none.
  EXPECT_EQ(answer.rfind("HTTP/1.1 ", 0), 0u) << (answer.empty() ? std::string("no answer") : answer.substr(0, 80));
}

}  // namespace
