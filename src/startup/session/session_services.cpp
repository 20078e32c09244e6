#include "startup/session/session_services.h"

#include <cstdio>
#include <functional>
#include <memory>
#include <optional>

#include "core/time/timer.h"
#include "core/util/debug.h"
#include "data/records/record_context.h"
#include "data/store/account_state.h"
#include "data/store/categories/common.h"
#include "data/store/gateway_targets.h"
#include "data/store/manager.h"
#include "data/store/signal_targets.h"
#include "data/store/categories/field.h"
#include "data/store/local/ordered_toast.h"
#include "data/store/settings/system_data.h"
#include "data/state/base/field_entities.h"
#include "data/state/base/radar_data.h"
#include "data/state/base/technology_data.h"
#include "data/state/social/chat_state.h"
#include "data/tables/core_text_services.h"
#include "data/tables/manager_decl.h"
#include "net/protocol/socket_web_calls.h"
#include "net/protocol/state/state_calls.h"
#include "net/protocol/local_process_calls.h"
#include "net/net_seams.h"
#include "net/protocol/gateway/gateway_calls.h"
#include "net/socket/socket_seams.h"
#include "net/web_manager.h"
#include "platform/engine/date_time.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/player_prefs.h"

namespace Zov::Startup {
namespace {

// A date written as "yyyy-MM-dd HH:mm:ss" (or with a "T" between date and
// time, and optional fractions); nothing for any other text.
std::optional<Engine::DateTime> ParseDateText(const std::string& text) {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  char separator = 0;
  int consumed = 0;
  if (std::sscanf(text.c_str(), "%4d-%2d-%2d%c%2d:%2d:%2d%n", &year, &month, &day, &separator, &hour, &minute,
                  &second, &consumed) != 7 ||
      (separator != ' ' && separator != 'T')) {
    return std::nullopt;
  }
  try {
    return Engine::DateTime(year, month, day, hour, minute, second);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

std::string DateText(const Engine::DateTime& d) {
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", d.Year(), d.Month(), d.Day(), d.Hour(),
                d.Minute(), d.Second());
  return text;
}

Engine::DateTime DateOnly(const Engine::DateTime& d) {
  return Engine::DateTime(d.Ticks() - d.Ticks() % Engine::TimeSpan::TicksPerDay);
}

}  // namespace

SessionStartSteps& SessionStart() {
  static SessionStartSteps* steps = [] {
    auto* s = new SessionStartSteps();
    Engine::StaticReset::Register("Zov.Startup.SessionStart", [] { SessionStart() = SessionStartSteps(); });
    return s;
  }();
  return *steps;
}

void SessionStartSteps::InitializeTechnology() {
  if (auto technology = Data::Manager::Common::Technology()) technology->Initialize();
}

void SessionStartSteps::ClearAllMessageGroup() {
  if (auto chat = Data::Manager::Common::ChatMessages()) chat->ClearAllMessageGroup();
}

void SessionStartSteps::RequestBookmark() {
  if (auto bookmarks = Data::Manager::Field::Bookmarks()) bookmarks->RequestBookmark();
}

// The VIP category does not tell yet whether the VIP chat channel is open:
// it counts as closed.
bool SessionStartSteps::IsVipChatEnable() { return false; }

bool SessionStartSteps::ReceiveAdsAgree() { return Data::SystemData::ReceiveAdsAgree(); }

void SessionStartSteps::UpdateApproachInfo(const std::vector<Zov::Data::Source::Packet::Situation>& situations) {
  auto approach = Data::Manager::Common::ApproachInfo();
  if (!approach) return;
  std::vector<Zov::Data::Source::Packet::Situation> copy = situations;
  approach->UpdateApproachInfo(copy);
}

void SessionStartSteps::CheckSpecialPackagePopup() {
  const std::string userId = Net::Seams().AccountUserId ? Net::Seams().AccountUserId() : std::string();
  const std::string lastShown =
      Engine::PlayerPrefs::GetString(kLastShowTodayKey + userId, DateText(Engine::DateTime::UtcNow()));
  const std::optional<Engine::DateTime> parsed = ParseDateText(lastShown);
  if (!parsed) return;
  const auto refreshTarget = Data::Manager::Common::RefreshTime();
  const Engine::DateTime reset = refreshTarget ? refreshTarget->RefreshTime : Engine::DateTime();
  const Engine::TimeSpan resetTimeOfDay(reset.Ticks() % Engine::TimeSpan::TicksPerDay);
  Engine::DateTime expected;
  try {
    expected = DateOnly(*parsed) + resetTimeOfDay + Engine::TimeSpan(Engine::TimeSpan::TicksPerDay);
  } catch (const std::exception&) {
    return;
  }
  const std::string dontShowKey = kDontShowTodayKey + userId;
  if (reset == expected && Engine::PlayerPrefs::GetInt(dontShowKey, 0) != 0) return;
  if (reset != expected) Engine::PlayerPrefs::SetInt(dontShowKey, 0);
  AddOrderedPopup("OpenPopupSpecialPackage");
}

void SessionStartSteps::QueueFirstPopups() {
  AddOrderedPopup("OpenUiPopupDailyBriefing");
  AddOrderedPopup("OpenUiPromotion");
}

void SessionStartSteps::AddOrderedPopup(const std::string& process) {
  auto made = Data::Local::OrderedToast::OrderedToast::CreateProcess(process);
  if (!made) return;
  queued_.push_back(process);
  Data::Local::OrderedToast::OrderedToast::AddProcess(made, true);
}

void InstallClientServices() {
  Data::Manager::EnsureCreated();
  // The texts of the core (string table look-ups) and the web calls the
  // client-state models send.
  Table::InstallCoreTextServices();
  Net::Web::Protocol::InstallStateCalls();
  // The web calls that the ordered popup processes send.
  Net::Web::Protocol::InstallLocalProcessCalls();
  // The web calls that socket notices send.
  Net::Web::Protocol::InstallSocketWebCalls();
  auto& seams = Net::Seams();
  if (!seams.TimerSync) seams.TimerSync = [](int64_t ticks) { Vantel::Utility::Timer::Sync(ticks); };
  if (!seams.SetAccountUserId) {
    seams.SetAccountUserId = [](const std::string& userId) {
      auto account = Data::Manager::Common::Account();
      if (account) account->user_id = userId;
    };
  }
  auto& store = Net::Socket::Store();
  if (!store.TcpUrl) {
    store.TcpUrl = [] {
      auto gateway = Data::Manager::Common::GatewayAuthenticate();
      return gateway ? gateway->server_url.tcp_url : std::string();
    };
  }
  if (!store.TcpPort) {
    store.TcpPort = [] {
      auto gateway = Data::Manager::Common::GatewayAuthenticate();
      return gateway ? gateway->server_url.tcp_port : int32_t{0};
    };
  }
  auto& tables = Table::Manager::Hooks();
  if (!tables.sendMetaCdn) {
    tables.sendMetaCdn = [] {
      auto call = Net::Web::Manager::Send(std::make_shared<Net::Web::Protocol::GatewayMetaCDN>());
      return std::function<bool()>([call] {
        return call->IsCompleted() || call->State() == Net::Web::ProtocolState::Create;
      });
    };
  }
}

}  // namespace Zov::Startup
