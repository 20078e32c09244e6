#include "startup/start/start_manager.h"

#include <algorithm>
#include <cctype>

#include "core/time/generic_timer.h"
#include "core/util/debug/debug.h"
#include "core/util/device/optimization.h"
#include "core/util/text/iso_codes.h"
#include "data/store/manager.h"
#include "data/store/settings/system_data.h"
#include "display/display_manager.h"
#include "net/auth_connection_service.h"
#include "platform/engine/application.h"
#include "platform/engine/date_time.h"
#include "platform/engine/random.h"
#include "platform/engine/resettable_static.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/screen.h"
#include "platform/engine/template.h"
#include "sound/sound_player.h"
#include "startup/assetbundle/resource_manager.h"
#include "startup/platform/attribution_helper.h"
#include "startup/start/ui_sound_event_player.h"

namespace Zov::Scene {

namespace {

std::string& Created() {
  static Engine::ResettableStatic<std::string> created("Zov.Scene.StartManager.CreatedCalendar");
  return *created;
}

// One copy of a built-in object template; nothing when it is missing.
void InstantiateResource(const char* path) {
  Engine::Ref<Engine::SceneObject> prototype = Engine::TemplateResources::Load(path);
  if (!prototype) return;
  Engine::Instantiate(prototype);
}

}  // namespace

std::string StartManager::CalendarFor(const std::string& alpha2) {
  if (alpha2 == "AR" || alpha2 == "AE" || alpha2 == "IQ") return "UmAlQura";
  if (alpha2 == "IR") return "Persian";
  if (alpha2 == "TH") return "ThaiBuddhist";
  return {};
}

const std::string& StartManager::CreatedCalendar() { return Created(); }

uint32_t StartManager::SeedOf(int64_t utcTicks) { return static_cast<uint32_t>(static_cast<uint64_t>(utcTicks)); }

void StartManager::InitCalendarCrashFix() {
  std::string code = Zov::Utility::ISO::ISOLanguage::GetISOAlpha3TOAlpha2(Data::SystemData::SystemDeviceLanguage());
  std::transform(code.begin(), code.end(), code.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  // The runtime here formats every calendar itself: creating one only notes
  // which one the device culture needs.
  Created() = CalendarFor(code);
}

void StartManager::InitializeBeforeScene() {
  InitCalendarCrashFix();
  TimerInstance::ReleaseAll();
  Data::Manager::Reset();
  Engine::Random::InitState(SeedOf(Engine::DateTime::UtcNow().Ticks()));
  Engine::Application::SetRunInBackground(true);
  Engine::Screen::SetSleepTimeout(Engine::SleepTimeout::NeverSleep);
  Zov::Utility::Optimization::SetTargetFrame();
  Zov::Utility::Optimization::SetResolutionByOption();
  // The connection service is a configuration record, read from its resource
  // on first use; it must exist before the intro fixes the gateway address.
  (void)Net::Auth::AuthConnectionService::Instance();
  InstantiateResource(DisplayManagerPath);
  Utility::AttributionPYM::AttributionHelper::Initialize();
  Assetbundle::ResourceManager::Instance();
  Sound::Content::SoundPlayer::StartPlayer();
  InstallUISoundEventPlayer();
  // The rewarded-ad stand-in needs no start of its own: its ads load when a
  // game mode begins.
}

}  // namespace Zov::Scene
