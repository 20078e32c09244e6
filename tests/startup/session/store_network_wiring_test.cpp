// The wiring between the data store and the network core, as the start-up
// installs it: records posted by the network reach the store, the network
// reads the account and the gateway's answer back, and what the store's
// targets and settings ask of the network arrives there.
#include "startup/session/store_network_wiring.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/records/account_records.h"
#include "data/store/account_state.h"
#include "data/store/categories/common.h"
#include "data/store/local/local_seams.h"
#include "data/store/local/toast_message.h"
#include "data/store/local/toast_top_notice.h"
#include "data/store/manager.h"
#include "data/store/settings/settings_seams.h"
#include "data/store/store_calls.h"
#include "net/net_seams.h"
#include "net/socket/socket_seams.h"
#include "net/web_manager.h"
#include "startup/session/session_services.h"
#include "support/loop_fixture.h"

namespace {

namespace P = Zov::Data::Source::Packet;

// Every test here starts with the client's services installed and goes in through the same
// function slots the program uses, so a slot the installer leaves empty or ties to the wrong place
// shows up as a failed check.
class StoreNetworkWiringTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    Zov::Startup::InstallClientServices();
  }
};

TEST_F(StoreNetworkWiringTest, EveryOperationBetweenStoreAndNetworkIsInstalled) {
  const auto& net = Zov::Net::Seams();
  const auto& socket = Zov::Net::Socket::Store();
  // Each entry pairs a slot's name with whether it holds a function, since an empty slot converts
  // to false. The name is what makes a failure readable: the bool alone would not tell which slot
  // was missed.
  const std::pair<const char*, bool> installed[] = {
      {"Net UpdateSourceData", static_cast<bool>(net.UpdateSourceData)},
      {"Net AccountUserId", static_cast<bool>(net.AccountUserId)},
      {"Net SetAccountUserId", static_cast<bool>(net.SetAccountUserId)},
      {"Socket TcpUrl", static_cast<bool>(socket.TcpUrl)},
      {"Socket TcpPort", static_cast<bool>(socket.TcpPort)},
      {"Socket LastMessageGroupChatType", static_cast<bool>(socket.LastMessageGroupChatType)},
      {"Socket ClearMessageGroup", static_cast<bool>(socket.ClearMessageGroup)},
      {"Socket ClearAllGuildFlags", static_cast<bool>(socket.ClearAllGuildFlags)},
      {"Socket AddTopNoticeToast", static_cast<bool>(socket.AddTopNoticeToast)},
      {"Store SetGameUrl", static_cast<bool>(Zov::Data::Calls().SetGameUrl)},
      {"Settings GoToPatchAndAuth", static_cast<bool>(Zov::Data::SettingsSeamsOf().GoToPatchAndAuth)},
  };
  // EXPECT lets the loop run on after a failure, so one run names each missing slot.
  for (const auto& [name, present] : installed) EXPECT_TRUE(present) << name;

  // One installed before is kept.
  Zov::Net::Seams().AccountUserId = [] { return std::string("given"); };
  // The second installation meets a slot that is already filled. It has to leave that function
  // alone, or the call below would answer with the store's user id and not "given".
  Zov::Startup::InstallStoreNetworkWiring();
  EXPECT_EQ(Zov::Net::Seams().AccountUserId(), "given");
}

TEST_F(StoreNetworkWiringTest, PostedRecordsReachTheStoreAndTheAccountsUserIsReadBack) {
  auto& net = Zov::Net::Seams();
  // With no account record in the store yet, the reader answers an empty string.
  EXPECT_EQ(net.AccountUserId(), "");
  auto account = std::make_shared<P::Account>();
  account->user_id = "u7";
  // The null comes first on purpose: the account behind it arrives only if the update passes over
  // the null and goes on with the list.
  net.UpdateSourceData({nullptr, account});  // a null element is skipped
  EXPECT_EQ(net.AccountUserId(), "u7");

  // The write lands in the store's own account record, so the store and the network's reader both
  // see "u8" afterwards.
  net.SetAccountUserId("u8");
  EXPECT_EQ(Zov::Data::Manager::Common::Account()->user_id, "u8");
  EXPECT_EQ(net.AccountUserId(), "u8");
}

TEST_F(StoreNetworkWiringTest, TheGatewaysAnswerGivesTheGameAddressAndTheSocketAddress) {
  // GameUrl sets the address when given one and returns it when called without. The known starting
  // value makes the later change visible.
  Zov::Net::Web::Manager::GameUrl("http://before");
  const auto& socket = Zov::Net::Socket::Store();
  EXPECT_EQ(socket.TcpUrl(), "");
  EXPECT_EQ(socket.TcpPort(), 0);

  P::ServerURL url;
  url.game_url = "http://game.test";
  url.tcp_url = "socket.test";
  url.tcp_port = 9100;
  // One record feeds two paths. The game address is handed on to the web manager, while the
  // socket's url and port are read through its own functions, which gave "" and 0 before this call
  // and must now give the new values.
  Zov::Net::Seams().UpdateSourceData({std::make_shared<P::GatewayAuthenticate>(url)});
  EXPECT_EQ(Zov::Net::Web::Manager::GameUrl(), "http://game.test");
  EXPECT_EQ(socket.TcpUrl(), "socket.test");
  EXPECT_EQ(socket.TcpPort(), 9100);

  // An answer without a game address keeps the one in use.
  url.game_url.clear();
  // This record differs from the first only in its empty game_url. Empty counts as not given;
  // passing it on would wipe the address that web calls use.
  Zov::Net::Seams().UpdateSourceData({std::make_shared<P::GatewayAuthenticate>(url)});
  EXPECT_EQ(Zov::Net::Web::Manager::GameUrl(), "http://game.test");
}

TEST_F(StoreNetworkWiringTest, TheServersSystemNoticeScrollsAsATopNotice) {
  using Notice = Zov::Scene::Ui::Content::ToastMessage::ToastMessageTopNotice;
  namespace Toast = Zov::Data::Local::ToastMessage;
  Notice::Register();
  EXPECT_EQ(Zov::Net::Socket::Store().LastMessageGroupChatType(), 0) << "no chat held yet";

  Zov::Net::Socket::Store().AddTopNoticeToast("maintenance soon");
  ASSERT_EQ(Toast::ToastMessage::GetDataCount(Toast::ToastCategory::Notice), 1);
  // The lookup is by the notice's own data type, and the null check must be an ASSERT because the
  // lines after it read through the pointer.
  const auto notice = Toast::ToastMessage::GetData<Notice::Data>();
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(notice->Text, "maintenance soon");
  EXPECT_EQ(notice->TemplateName, "") << "the default megaphone frame";
}

// A socket notice that moves the map's camera runs the focus node with the
// sector, x and y in slots of their own.
TEST_F(StoreNetworkWiringTest, AFocusNoticeRunsTheFocusNodeWithItsThreeValues) {
  std::vector<std::pair<std::string, std::vector<std::string>>> runs;
  auto& local = Zov::Data::Local::LocalSeamsOf();
  local.RunShortcutNodeSetValues = [&runs](const std::string& node, const std::vector<std::string>& values) {
    runs.emplace_back(node, values);
  };
  // With the single-value form emptied, a notice that packed its three numbers into one value
  // would record no run, and the size check below would fail.
  local.RunShortcutNodeSetTo = nullptr;
  Zov::Net::Socket::Store().FocusFieldPosition(7, 120, 345);
  // The recorder holds a reference to the local vector, so it is taken out before that vector goes
  // out of scope.
  local.RunShortcutNodeSetValues = nullptr;
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].first, "Zov.Shortcut.Node.FocusFieldPosition");
  EXPECT_EQ(runs[0].second, (std::vector<std::string>{"7", "120", "345"}));
}

TEST_F(StoreNetworkWiringTest, ALanguageChangeGoesBackToPatchAndAuthOnceTheGameModesListen) {
  // The settings' function is fetched once, before the network's slot is filled, and called twice.
  // The second call counts only because it looks at the network's slot at call time; a copy taken
  // at installation would leave wentBack at 0.
  const auto& goToPatch = Zov::Data::SettingsSeamsOf().GoToPatchAndAuth;
  goToPatch();  // no game modes yet: nothing happens
  int wentBack = 0;
  Zov::Net::Seams().GoToPatchAndAuth = [&wentBack] { ++wentBack; };
  goToPatch();
  EXPECT_EQ(wentBack, 1);
}

}  // namespace
