#include "net/protocol/account/auth_select.h"

#include <stdexcept>
#include <string>

#include "core/x/x_date_time.h"
#include "core/util/debug/logs.h"
#include "core/util/device/build_option.h"
#include "data/store/categories/module.h"
#include "data/store/gateway_targets.h"
#include "net/auth_certification.h"
#include "net/protocol/call_registry.h"
#include "net/protocol/account/refresh_task.h"
#include "net/protocol/handler_support.h"
#include "net/web_manager.h"
#include "platform/engine/application.h"
#include "platform/engine/device.h"

namespace Zov::Net::Web::Protocol {

// The snapshot records are declared in the header with their fields (they are
// not ZOV_WEB_CALL records), so the call is registered alone.
void RegisterAccountSelectionCalls(CallRegistry& registry) { registry.Add<AuthSelect>("AuthSelect"); }

AuthSelect::AuthSelect() {
  Send.device_id = Engine::SystemInfo::deviceUniqueIdentifier();
  // The version the build placed among the resources; a build without that
  // file still tells the server its application version.
  const auto build = Zov::Utility::Option::BuildVersion::GetBuildVersion();
  Send.client_version = build ? build->build_version : Engine::Application::version();
  Send.uuid = Zov::Net::Auth::AuthCertification::UUID();
}

void ApplySessionStart(int64_t serverTime, const std::string& accessToken) {
  // A server time beyond the range of dates cannot set the clock; the clock
  // keeps its offset, as the received hook ignores such a time.
  try {
    ::XDateTime::Init(::XDateTime::EpochToDateTime(serverTime));
  } catch (const std::out_of_range&) {
    Zov::Utility::Log::Logs::LogError("AuthSelect: server_time " + std::to_string(serverTime) +
                                      " is outside the range of dates; the clock is not set");
  }
  Manager::SetAccessToken(accessToken);
}

bool PostAccountSnapshot(const wire::AuthBase::Response& r, const std::string& responseJson,
                         const std::string& callName) {
  if (!r.station) {
    LogMissingField(callName, "station");
    return false;
  }
  const Packet::Station& station = *r.station;
  if (IsExplicitNull(responseJson, {"station", "tasks"})) {
    LogMissingField(callName, "station.tasks");
    return false;
  }
  // Without the account record every value of it (the gold, the resources,
  // the commander) would be posted as the empty record the response starts with.
  if (!r.account || MemberAt(responseJson, {"account"}) != AnswerMember::Value) {
    LogMissingField(callName, "account");
    return false;
  }

  // A module map sent as null is no map: the modules held stay as they are
  // (an empty map, which the answer may send, drops them all).
  const bool modulesSent = !IsExplicitNull(responseJson, {"station", "modules"});
  std::vector<std::shared_ptr<Packet::ModuleBase>> modules;
  if (modulesSent) {
    for (const auto& entry : station.modules) modules.push_back(entry.second);
    Zov::Data::Manager::Module::Arrange(modules);
  }

  const Packet::Account& account = *r.account;
  SourceDatas list;
  list.push_back(New<Zov::Data::Source::HelpUrl>(r.help_url));
  list.push_back(r.account);
  list.push_back(account.resources);
  list.push_back(r.inventory);
  list.push_back(account.commander);
  list.push_back(account.action_point);
  list.push_back(New<Packet::Cash>(account.gold));
  list.push_back(New<Packet::Ships>(r.ships));
  list.push_back(r.station);
  list.push_back(New<Packet::StationBuffs>(station.station_buff_list));
  list.push_back(New<Packet::Heroes>(r.heroes));
  list.push_back(New<Packet::OwnedTechnologies>(r.tech_researches));
  list.push_back(r.mission);
  list.push_back(r.achievement);
  list.push_back(New<Packet::SourceInitializeTurorials>(account.tutorials));
  list.push_back(New<Packet::Gacha>(account.captain_gacha_free_count, account.captain_gacha_cool_start_time,
                                    account.captain_gacha_cool_end_time));
  if (r.last_first_kill_info) {
    list.push_back(New<Packet::FirstKillInfoForAuthSelect>(r.last_first_kill_info->reward_items,
                                                           r.last_first_kill_info->enemy_group_key));
  }
  for (const auto& module : modules) list.push_back(module);
  RefreshTask::AddSourceDatas(list, station.tasks);
  list.push_back(New<Packet::workbenchnet>(station.workbenches));
  AddIfPresent(list, r.personal_info);
  if (!IsExplicitNull(responseJson, {"item_exchange_info"})) {
    list.push_back(New<Packet::ItemExchangeInfo>(r.item_exchange_info));
  }
  list.push_back(New<Packet::SourceSkinMine>(r.activate_skin_list));
  std::vector<Packet::PacketSkinInformation> applied;
  for (const auto& skin : r.activate_skin_list) {
    if (skin.apply) applied.push_back(skin);
  }
  list.push_back(New<Packet::SourceViewSkins>("", account.account_id, applied));
  list.push_back(New<Packet::SourceUnlockedUISet>(r.ui_open_list));
  UpdateSourceData(list);
  return true;
}

}  // namespace Zov::Net::Web::Protocol

// The record infos of auth_select.h.
ZOV_RECORD_DEFINE(Zov::Net::Web::Protocol::wire::AuthBase::Request)
ZOV_RECORD_DEFINE(Zov::Net::Web::Protocol::wire::AuthBase::Response)
ZOV_RECORD_DEFINE(Zov::Net::Web::Protocol::wire::AuthSelect::Request)
ZOV_RECORD_DEFINE(Zov::Net::Web::Protocol::wire::AuthSelect::Response)
