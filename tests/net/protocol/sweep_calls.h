#pragma once
// The calls the registry-wide sweeps send and how: every registered call with
// its default arguments, but the logins (which need real arguments), the
// calls whose answer depends on what they ask for (sent as a screen sends
// them) and the calls whose constructor picks another path of theirs.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "net/protocol/commander/commander_calls.h"
#include "net/protocol/fund/fund_center_calls.h"
#include "net/protocol/gateway/gateway_calls.h"
#include "net/protocol/mail/mail_calls.h"
#include "net/protocol/messenger/messenger_calls.h"
#include "net/protocol/station/support_module_calls.h"
#include "net/protocol/store/store_calls.h"
#include "net/web_manager.h"

namespace ZovTest {

using MakeCall = std::function<std::shared_ptr<Zov::Net::Web::IProtocol>()>;

// Calls whose constructor argument picks their path: the registry's default
// calls take the first action, these the other one.
struct OtherPath {
  std::string name;
  std::shared_ptr<Zov::Net::Web::IProtocol> (*create)();
  std::string url;
};

inline std::vector<OtherPath> OtherPathCalls() {
  namespace P = Zov::Net::Web::Protocol;
  return {
      {"NuclearBattery",
       []() -> std::shared_ptr<Zov::Net::Web::IProtocol> {
         return std::make_shared<P::NuclearBattery>(P::NuclearBattery::eAction::release_battery, P::Str{}, P::Str{});
       },
       "/api/user/station/nuclear/release_battery"},
      {"NuclearConvergence",
       []() -> std::shared_ptr<Zov::Net::Web::IProtocol> {
         return std::make_shared<P::NuclearConvergence>(P::NuclearConvergence::eAction::release_convergence, P::Str{},
                                                        P::Str{});
       },
       "/api/user/station/nuclear/release_convergence"},
      {"NuclearCatalyst",
       []() -> std::shared_ptr<Zov::Net::Web::IProtocol> {
         return std::make_shared<P::NuclearCatalyst>(P::NuclearCatalyst::eAction::sell_catalyst, P::Str{}, P::Str{});
       },
       "/api/user/station/nuclear/sell_catalyst"},
  };
}

// The calls a sweep leaves out (by full name), and why.
inline std::map<std::string, std::string> SweepLeftOut() {
  return {
      // The logins themselves: with default arguments they name no device and
      // no login, which the server refuses; the sweeps send them with real ones.
      {"Zov.Net.Web.Protocol.GatewayAuthenticate", "the login, sent with real arguments"},
      {"Zov.Net.Web.Protocol.GatewayAuthenticateSdk", "the platform login, which needs a platform's token"},
  };
}

// The calls sent with arguments of their own (by short name), for the
// session of `user`.
inline std::map<std::string, MakeCall> CallsWithArguments(const std::string& user) {
  namespace P = Zov::Net::Web::Protocol;
  using WebMgr = Zov::Net::Web::Manager;
  using Call = std::shared_ptr<Zov::Net::Web::IProtocol>;
  std::map<std::string, MakeCall> calls;
  // The gateway's account calls carry the user and token as their own fields:
  // they are sent with the session's.
  calls["GatewayServerList"] = [user]() -> Call {
    auto call = std::make_shared<P::GatewayServerList>();
    call->Send.user_id = user;
    call->Send.access_token = WebMgr::AccessToken();
    call->Send.server_id = 1;
    return call;
  };
  calls["GatewayAccountUpdate"] = [user]() -> Call {
    return std::make_shared<P::GatewayAccountUpdate>(user, WebMgr::AccessToken(), 1, "dev-account-1", "1");
  };
  // Calls whose answer depends on what they ask for (a store, a fund tab, a
  // mail category, a conversation, a player to block) are sent with what a
  // screen asks: with their default arguments they name none, which holds
  // nothing to show.
  calls["StoreProductList"] = []() -> Call {
    return std::make_shared<P::StoreProductList>(P::Packet::EStoreType::Resource);
  };
  calls["MailGetList"] = []() -> Call { return std::make_shared<P::MailGetList>("system", 0); };
  calls["MailGetListReport"] = []() -> Call { return std::make_shared<P::MailGetListReport>("report", 0); };
  calls["MessengerGetMessages"] = []() -> Call { return std::make_shared<P::MessengerGetMessages>("acc-vega", 0); };
  calls["CommanderBlockUser"] = []() -> Call { return std::make_shared<P::CommanderBlockUser>(true, "acc-vega"); };
  // Each fund tab's list, by its event id.
  calls["FundCenterBankList"] = []() -> Call { return std::make_shared<P::FundCenterBankList>(200001); };
  calls["FundCenterDateBonusList"] = []() -> Call { return std::make_shared<P::FundCenterDateBonusList>(200002); };
  calls["FundCenterAttendanceBookList"] = []() -> Call {
    return std::make_shared<P::FundCenterAttendanceBookList>(200003);
  };
  calls["FundCenterBeginnerPayList"] = []() -> Call {
    return std::make_shared<P::FundCenterBeginnerPayList>(P::FundCenterBeginnerPayList::BeginnerPayEventId);
  };
  calls["FundCenterRecordPayList"] = []() -> Call { return std::make_shared<P::FundCenterRecordPayList>(200005); };
  calls["FundCenterContinuePayList"] = []() -> Call {
    return std::make_shared<P::FundCenterContinuePayList>(200006);
  };
  calls["FundCenterAdvancedAuthList"] = []() -> Call {
    return std::make_shared<P::FundCenterAdvancedAuthList>(200007);
  };
  calls["FundCenterBuildingList"] = []() -> Call { return std::make_shared<P::FundCenterBuildingList>(200008); };
  calls["FundCenterVoyageLogList"] = []() -> Call { return std::make_shared<P::FundCenterVoyageLogList>(200009); };
  return calls;
}

}  // namespace ZovTest
