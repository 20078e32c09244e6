#include "startup/platform/social_share_utility.h"

#include "core/util/debug/debug.h"
#include "data/tables/event_tables.h"
#include "data/tables/to_localize.h"
#include "net/protocol/reward/attendance_invitation_calls.h"
#include "net/web_manager.h"
#include "platform/engine/application.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/resettable_static.h"
#include "startup/platform/sdk_settings.h"

namespace Zov::Utility {

namespace {
struct ShareState {
  bool initialized = false;
  bool granted = false;  // the storage permission, once asked on Android
  std::vector<SocialShareUtility::SharedLink> shared;
};

ShareState& S() {
  static Engine::ResettableStatic<ShareState> state("Zov.Utility.SocialShareUtility");
  return *state;
}

void Later(std::function<void()> answer) { Engine::FrameLoop::Main().Post(Engine::Phase::Update, std::move(answer)); }
}  // namespace

bool SocialShareUtility::IsSdkInitialized() { return S().initialized; }

const std::vector<SocialShareUtility::SharedLink>& SocialShareUtility::SharedLinks() { return S().shared; }

void SocialShareUtility::Share(const Zov::Table::event_sns_shareTableItem& row) {
  if (!S().initialized) {
    Debug::LogError("SocialShareUtility: the social SDK is not initialised");
    // The row is copied: the table may be reloaded before the SDK answers.
    Later([row] {
      S().initialized = true;  // initialised, and the app's activation reported
      Share(row);
    });
    return;
  }
  const bool loginFails = Zov::Platform::Sdk::CurrentSdkSettings()->device.share_login_fails;
  Later([row, loginFails] {
    if (loginFails) return;  // a failed or refused login ends the share silently
    S().shared.push_back({row.LINK, Zov::Extension::ToLocalize(row.DESC1_), Zov::Extension::ToLocalize(row.DESC2_), row.BANNER});
    // Whatever the share's result, the daily mission of sharing counts.
    Later([] {
      Zov::Net::Web::Manager::Send(std::make_shared<Zov::Net::Web::Protocol::DailymissionSocial>());
    });
  });
}

}  // namespace Zov::Utility

namespace Zov::Utility::Permission {

const std::vector<std::string>& AndroidPermission::PERMISSION() {
  static const std::vector<std::string> permissions{"android.permission.WRITE_EXTERNAL_STORAGE"};
  return permissions;
}

bool AndroidPermission::CheckPermissions() {
  if (Engine::Application::platform() != Engine::RuntimePlatform::Android) return true;
  return S().granted;
}

void AndroidPermission::OnGrantButtonPress(std::function<void(bool)> callback) {
  const bool granted = Zov::Platform::Sdk::CurrentSdkSettings()->device.storage_permission;
  Later([granted, callback = std::move(callback)] {
    S().granted = granted;
    if (callback) callback(granted);
  });
}

}  // namespace Zov::Utility::Permission
