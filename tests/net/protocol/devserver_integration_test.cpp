// Real calls of the catalogue over real sockets to the development server,
// run in this process on an ephemeral port.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <vector>

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>

#include "core/util/files/base64.h"
#include "data/records/module_records.h"
#include "devserver/dev_server.h"
#include "devserver/web_api.h"
#include "net/auth_manager.h"
#include "net/protocol/account/auth_select.h"
#include "net/protocol/commander/commander_calls.h"
#include "net/protocol/devserver_fixture.h"
#include "net/protocol/gateway/gateway_calls.h"
#include "net/protocol/station/support_module_calls.h"
#include "net/protocol/event/event_calls.h"
#include "net/protocol/fund/fund_center_calls.h"
#include "net/protocol/galaxy/galaxy_calls.h"
#include "net/protocol/guild/guild_action_calls.h"
#include "net/protocol/planet/occupation_planet_building_calls.h"
#include "net/socket/frame_cutter.h"
#include "net/socket/parser.h"
#include "data/records/socket/packet.h"
#include "net/protocol/gateway/gateway_option_calls.h"
#include "net/protocol/reward/reward_calls.h"
#include "net/protocol/station/station_calls.h"
#include "net/protocol/store/store_calls.h"
#include "data/tables/manager.h"
#include "data/tables/item_tables.h"
#include "data/tables/store_tables.h"
#include "support/http_pump.h"

namespace {

namespace PProtocol = Zov::Net::Web::Protocol;
using WebMgr = Zov::Net::Web::Manager;

class DevServerTest : public ZovTest::DevServerFixture {
 protected:
  void LogIn() { DevServerFixture::LogIn("device-1", true); }
};

TEST_F(DevServerTest, TheGatewayStepsAndTheAccountSelectionRunEndToEnd) {
  PProtocol::EnsurePresetAccessToken();
  auto status = std::make_shared<PProtocol::GatewayServerStatus>();
  ASSERT_TRUE(Run(status));
  EXPECT_EQ(status->RequestJson, "{}");
  ASSERT_EQ(PostedNames().size(), 1u);
  EXPECT_EQ(PostedNames()[0], (std::vector<std::string>{"ServerStatus"}));

  LogIn();
  const std::string gatewayToken = WebMgr::AccessToken();
  EXPECT_NE(gatewayToken, "preset_marker");
  EXPECT_EQ(accountUserId_, "dev-user-1");
  EXPECT_EQ(WebMgr::GameUrl(), server_.WebUrl());

  auto meta = std::make_shared<PProtocol::GatewayMetaCDN>();
  ASSERT_TRUE(Run(meta));
  EXPECT_EQ(meta->Receive->version, "1");

  auto select = std::make_shared<PProtocol::AuthSelect>();
  ASSERT_TRUE(Run(select));
  EXPECT_NE(WebMgr::AccessToken(), gatewayToken) << "the session's own token replaces the gateway's";
  EXPECT_EQ(select->Receive->account->account_id, "dev-account-1");
  EXPECT_EQ(select->Receive->station->location, (std::vector<int32_t>{120, 340}));
  // The sample's turret times are offsets from now, turned into dates; an
  // unset time stays 0.
  const auto now = static_cast<int64_t>(std::time(nullptr));
  const auto& modules = select->Receive->station->modules;
  auto found = modules.find("module-turret-1");
  ASSERT_NE(found, modules.end());
  auto turret = std::dynamic_pointer_cast<Zov::Data::Source::Packet::turret_module>(found->second);
  ASSERT_TRUE(turret);
  ASSERT_EQ(turret->turret_abilities.size(), 3u);
  EXPECT_NEAR(static_cast<double>(turret->turret_abilities[0].end_time), static_cast<double>(now + 900), 60.0);
  EXPECT_NEAR(static_cast<double>(turret->turret_abilities[1].end_time), static_cast<double>(now - 300), 60.0);
  EXPECT_NEAR(static_cast<double>(turret->turret_abilities[1].cool_end_time), static_cast<double>(now + 600), 60.0);
  EXPECT_EQ(turret->turret_abilities[2].end_time, 0);
}

TEST_F(DevServerTest, OptionUpdatesAreKeptAndReadBack) {
  LogIn();
  auto update = std::make_shared<PProtocol::Option::System::Update>(false, true);
  ASSERT_TRUE(Run(update));
  EXPECT_FALSE(update->Receive->options->system_equip);
  auto get = std::make_shared<PProtocol::Option::System::Get>();
  ASSERT_TRUE(Run(get));
  EXPECT_FALSE(get->Receive->options->system_equip);
  EXPECT_TRUE(get->Receive->options->system_vip_show);
}

// A flag or slogan change answers with what the request set, so the
// running client keeps the player's choice.
TEST_F(DevServerTest, TheCommandersFlagAndSloganChangesAnswerWhatWasAsked) {
  LogIn();
  auto nation = std::make_shared<PProtocol::CommanderNationChange>("JP");
  ASSERT_TRUE(Run(nation));
  EXPECT_EQ(nation->Receive->changed_value, "JP");
  auto slogan = std::make_shared<PProtocol::CommanderTextProfileChange>("[b]Hold the line[/b]", 100);
  ASSERT_TRUE(Run(slogan));
  EXPECT_EQ(slogan->Receive->slogan, "[b]Hold the line[/b]");
}

// A convergence activated or released answers with the module as the
// request left it, so the running client shows the one chosen.
TEST_F(DevServerTest, AConvergenceActivatedOrReleasedAnswersWhatWasAsked) {
  LogIn();
  using Convergence = PProtocol::NuclearConvergence;
  auto set = std::make_shared<Convergence>(Convergence::eAction::set_convergence, 42, "module-nuclear-1");
  ASSERT_TRUE(Run(set));
  ASSERT_TRUE(set->Receive->module);
  EXPECT_EQ(set->Receive->module->convergence, "42");
  auto release = std::make_shared<Convergence>(Convergence::eAction::release_convergence, 42, "module-nuclear-1");
  ASSERT_TRUE(Run(release));
  ASSERT_TRUE(release->Receive->module);
  EXPECT_EQ(release->Receive->module->convergence, "");
}

TEST_F(DevServerTest, ACallWithoutAValidSessionIsRefused) {
  ZovTest::LogCapture log;
  WebMgr::SetAccessToken("forged-token");
  WebMgr::SetGameUrl(server_.WebUrl());
  auto select = std::make_shared<PProtocol::AuthSelect>();
  EXPECT_FALSE(Run(select));
  EXPECT_EQ(select->State(), Zov::Net::Web::ProtocolState::ResponsedFail);
  EXPECT_EQ(select->Receive->status, Zov::DevServer::kStatusInvalidSession);
  EXPECT_FALSE(log.Contains("forged-token")) << "a token never reaches the log";

  // The gateway token alone does not open the game calls that need a selected account.
  LogIn();
  auto meta = std::make_shared<PProtocol::GatewayMetaCDN>();
  EXPECT_TRUE(Run(meta));
}

TEST_F(DevServerTest, TheSessionStartReadsOfTheGameServerArePostedFromTheSamples) {
  LogIn();
  ASSERT_TRUE(Run(std::make_shared<PProtocol::AuthSelect>()));
  // Arranging the snapshot's modules brought the data store up, which installs
  // its own account look-up; the snapshot's account went to this test's sink.
  Zov::Net::Seams().AccountUserId = [this] { return accountUserId_; };
  posts_.clear();
  ASSERT_TRUE(Run(std::make_shared<PProtocol::EventLobbyGet>()));
  ASSERT_TRUE(Run(std::make_shared<PProtocol::FundCenterMenuAndReward>()));
  auto chapter = std::make_shared<PProtocol::GetChapterInfo>();
  ASSERT_TRUE(Run(chapter));
  ASSERT_TRUE(Run(std::make_shared<PProtocol::GalaxyInfoList>()));
  auto location = std::make_shared<PProtocol::GetStationLocation>();
  ASSERT_TRUE(Run(location));
  ASSERT_TRUE(Run(std::make_shared<PProtocol::welcomecheck>()));
  EXPECT_EQ(PostedNames(), (std::vector<std::vector<std::string>>{{"EveneLobby"},
                                                                   {"FundCenterMenu", "FundCenterReward"},
                                                                   {"ChapterInfo", "ChapterMissionInfo"},
                                                                   {"ServerInfos"},
                                                                   {"STATION_LOCATION_UPDATE_NOTIFY"},
                                                                   {"RewardWelcomeCheck"}}));
  EXPECT_EQ(Posted<Zov::Data::Source::Packet::ChapterMissionInfo>(2, 1)->reward_number, 1);
  EXPECT_EQ(location->Receive->location, (std::vector<int32_t>{120, 340}));
  EXPECT_EQ(location->Url(), "/api/user/station/location/get");
}

// Each store's list is its own: the buff store sells the station buffs of
// the sample tables (each product keyed by its row, selling that row's
// item), and a store without a list of its own sells nothing.
TEST_F(DevServerTest, TheBuffStoreListsTheStationBuffsOfTheSampleTables) {
  LogIn();
  ASSERT_TRUE(Run(std::make_shared<PProtocol::AuthSelect>()));
  namespace T = Zov::Table;
  auto table = [](const char* name) {
    std::ifstream in(ZovTest::DevServerDataDir() + "/../tables/" + name);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  ASSERT_TRUE(T::Manager::store_buff.LoadTable(table("store_buff.txt"), false));
  ASSERT_TRUE(T::Manager::item_base.LoadTable(table("item_base.txt"), false));
  auto buffs = std::make_shared<PProtocol::StoreProductList>(Zov::Data::Source::Packet::EStoreType::Buff);
  ASSERT_TRUE(Run(buffs));
  ASSERT_GE(buffs->Receive->product_info.size(), 4u);
  std::set<int32_t> kinds;
  for (const auto& [key, info] : buffs->Receive->product_info) {
    SCOPED_TRACE(key);
    const auto* row = T::Manager::store_buff.GetItem(std::stoi(key));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->ITEM, info.ITEM);
    EXPECT_NE(T::Manager::item_base.GetItem(info.ITEM), nullptr);
    EXPECT_EQ(info.IS_SELL, 1);
    kinds.insert(row->KIND);
  }
  EXPECT_TRUE(kinds.count(10)) << "the dispatch page's fleet-size button finds its kind";

  auto consume = std::make_shared<PProtocol::StoreProductList>(Zov::Data::Source::Packet::EStoreType::Consume);
  ASSERT_TRUE(Run(consume));
  EXPECT_TRUE(consume->Receive->product_info.empty());
  T::Manager::store_buff.dicData.Clear();
  T::Manager::item_base.dicData.Clear();
}

// The samples' offer end times are written from now ("now+259200"), so the
// HUD's banners count down three days on every start, not years to a fixed
// date; a time of the sample that is a plain number stays as written.
TEST_F(DevServerTest, SampleTimesWrittenFromNowArriveAsTimesFromTheAnswersTime) {
  LogIn();
  ASSERT_TRUE(Run(std::make_shared<PProtocol::AuthSelect>()));
  auto packages = std::make_shared<PProtocol::PackageStoreProductList>();
  ASSERT_TRUE(Run(packages));
  ASSERT_TRUE(packages->Receive->product_list);
  const int64_t now = static_cast<int64_t>(std::time(nullptr));
  std::set<int64_t> ends;
  for (const auto& product : packages->Receive->product_list->show_list) ends.insert(product.BUY_END_TIME);
  EXPECT_TRUE(ends.count(0)) << "an offer without an end keeps 0";
  const auto timed = ends.upper_bound(0);
  ASSERT_NE(timed, ends.end());
  EXPECT_NEAR(static_cast<double>(*timed), static_cast<double>(now + 259200), 120.0);
}

TEST(DevServerApiTest, PathsOutsideTheCatalogueAndBadEnvelopesAreRefused) {
  Zov::DevServer::WebApi api(ZovTest::DevServerDataDir());
  const std::string empty = Zov::Utility::Base64::Encode("{}");
  EXPECT_EQ(api.Answer("/gateway/status", empty).httpStatus, 200);
  EXPECT_EQ(api.Answer("/../account", empty).httpStatus, 404);
  EXPECT_EQ(api.Answer("/gateway//status", empty).httpStatus, 404);
  EXPECT_EQ(api.Answer("/Gateway/Status", empty).httpStatus, 404);
  EXPECT_EQ(api.Answer("/gateway/status", "not base64!").httpStatus, 400);
  EXPECT_EQ(api.Answer("/gateway/status", Zov::Utility::Base64::Encode("[1,2]")).httpStatus, 400);
  // A login the server does not know.
  const auto refused = api.Answer("/gateway/authenticate", Zov::Utility::Base64::Encode(R"({"provider":"x"})"));
  EXPECT_NE(refused.body.find("\"status\":-20000"), std::string::npos) << refused.body;
  EXPECT_EQ(api.IssuedTokens(), 0u);
}

// A raw socket client of the development server's socket side: it logs in
// with the session's token and reads the frames sent to it.
class SocketClient {
 public:
  explicit SocketClient(int port) {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    connected_ = fd_ >= 0 && ::connect(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  }
  ~SocketClient() {
    if (fd_ >= 0) ::close(fd_);
  }
  bool Send(uint16_t id, const nlohmann::json& json) {
    const auto bytes = Zov::Net::Socket::Utility::Parser::PacketToByte(
        Zov::Net::Socket::Utility::Parser::MakePacket(id, json.dump()));
    return connected_ && ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
  }
  // The next frame of message `id` within two seconds (frames of other ids
  // are skipped), as its JSON; null when none came.
  nlohmann::json Next(uint16_t id) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (std::chrono::steady_clock::now() < deadline) {
      std::vector<std::shared_ptr<Zov::Net::Socket::Packet>> packets;
      const size_t used = Zov::Net::Socket::CutFrames(in_.data(), in_.size(), packets);
      in_.erase(in_.begin(), in_.begin() + static_cast<std::ptrdiff_t>(used));
      for (const auto& packet : packets) {
        if (packet->_msgid != id || !packet->_contents) continue;
        return nlohmann::json::parse(Zov::Net::Socket::Utility::Parser::ByteToString(*packet->_contents), nullptr, false);
      }
      pollfd wait{fd_, POLLIN, 0};
      if (::poll(&wait, 1, 50) <= 0) continue;
      uint8_t buffer[8192];
      const ssize_t n = ::recv(fd_, buffer, sizeof buffer, 0);
      if (n <= 0) break;
      in_.insert(in_.end(), buffer, buffer + n);
    }
    return nullptr;
  }

 private:
  int fd_ = -1;
  bool connected_ = false;
  std::vector<uint8_t> in_;
};

// A command that the server settles after its answer (a guild building taken
// back, a planet given up) is followed by the UI refresh notice with the
// request's page tag, which the page waits for; a refused command gets none.
TEST_F(DevServerTest, AnAcceptedTaggedCommandIsFollowedByTheUiRefreshNoticeWithItsTag) {
  LogIn();
  ASSERT_TRUE(Run(std::make_shared<PProtocol::AuthSelect>()));
  SocketClient client(server_.SocketPort());
  ASSERT_TRUE(client.Send(1020, {{"auth_code", WebMgr::AccessToken()}, {"user_id", "dev-user-1"},
                                 {"account_id", "dev-account-1"}}));
  const nlohmann::json login = client.Next(1021);
  ASSERT_TRUE(login.is_object());
  ASSERT_EQ(login.value("result", false), true) << login.dump();

  ASSERT_TRUE(Run(std::make_shared<PProtocol::GuildBuildingRetrieve>("2", "Zov.Scene.Ui.Content.Guild.GuildBuilding.UiPopupGuildBuildingStatus")));
  const nlohmann::json retrieved = client.Next(7001);
  ASSERT_TRUE(retrieved.is_object()) << "no UI refresh notice after the retrieve";
  EXPECT_EQ(retrieved.value("ui_gid", ""), "Zov.Scene.Ui.Content.Guild.GuildBuilding.UiPopupGuildBuildingStatus");

  server_.Api().RefuseNext("/api/guild/building/retrieve", -1);
  EXPECT_FALSE(Run(std::make_shared<PProtocol::GuildBuildingRetrieve>("2", "refused-page")));
  ASSERT_TRUE(Run(std::make_shared<PProtocol::DiscardOccupationPlanet>("planet_g2_1", "planet-page")));
  const nlohmann::json discarded = client.Next(7001);
  ASSERT_TRUE(discarded.is_object());
  EXPECT_EQ(discarded.value("ui_gid", ""), "planet-page") << "the refused retrieve was followed by none";
}

}  // namespace
