#include "startup/session/session_services.h"

#include "platform/engine/audio_clip.h"
#include "platform/engine/screen.h"
#include "sound/audio_handler.h"
#include "sound/sound_helper.h"
#include "sound/sound_seams.h"
#include "startup/intro/intro_popups.h"
#include "startup/platform/attribution_helper.h"
#include "startup/platform/local_notification_manager.h"

#include "display/display_manager.h"
#include "display/display_shaders.h"
#include "display/display_seams.h"
#include "ui/content/fx/effect_popup.h"

#include <cstdio>
#include <functional>
#include <memory>
#include <optional>

#include "core/time/generic_timer.h"
#include "core/time/timer.h"
#include "core/util/game/core_services.h"
#include "core/util/debug/debug.h"
#include "data/records/record_context.h"
#include "data/store/account_state.h"
#include "data/store/categories/common.h"
#include "data/store/gateway_targets.h"
#include "data/store/manager.h"
#include "data/store/signal_targets.h"
#include "data/store/store_calls.h"
#include "data/store/categories/ability.h"
#include "data/store/categories/commander.h"
#include "data/store/categories/conditional_ui.h"
#include "data/store/categories/field.h"
#include "data/store/categories/scenario.h"
#include "data/store/local_manager.h"
#include "data/state/signal_records.h"
#include "data/state/state_seams.h"
#include "data/tables/guidance_tables.h"
#include "data/tables/table_services.h"
#include "navigation/shortcut/shortcut.h"
#include "startup/platform/platform.h"
#include "data/store/categories/tutorial.h"
#include "data/store/local/local_seams.h"
#include "data/store/local/ordered_processes.h"
#include "data/store/local/ordered_toast.h"
#include "data/store/settings/settings_seams.h"
#include "data/store/settings/system_data.h"
#include "data/state/base/field_entities.h"
#include "data/state/base/radar_data.h"
#include "data/state/base/technology_data.h"
#include "data/state/social/chat_state.h"
#include "data/tables/core_text_services.h"
#include "data/tables/event_tables.h"
#include "data/tables/manager_decl.h"
#include "startup/platform/social_share_utility.h"
#include "navigation/trigger/trigger.h"
#include "navigation/trigger/trigger_type.h"
#include "net/protocol/local_process_calls.h"
#include "net/protocol/socket_web_calls.h"
#include "startup/session/call_wait.h"
#include "startup/session/hud_wiring.h"
#include "startup/client/run_report.h"
#include "startup/mode/game_mode.h"
#include "startup/mode/game_mode_field.h"
#include "startup/mode/game_mode_manager.h"
#include "core/field/field_position.h"
#include "ui/widgets/ui_popup_scene_transition.h"
#include "ui/kit/x/xui_color_list.h"
#include "platform/engine/scene_object.h"
#include "net/protocol/council/council_store_calls.h"
#include "net/protocol/local_process_calls.h"
#include "data/store/categories/vip.h"
#include "net/protocol/state/state_calls.h"
#include "net/error_reactions.h"
#include "net/net_seams.h"
#include "net/auth_connection_service.h"
#include "net/protocol/account/refresh_calls.h"
#include "net/protocol/station/station_calls.h"
#include "net/socket/socket_manager.h"
#include "platform/engine/enum_names.h"
#include "platform/engine/seam.h"
#include "lobby/cinematic/scene_tutorial_cinematic.h"
#include "lobby/module/lobby_module.h"
#include "platform/engine/camera.h"
#include "platform/engine/transform.h"
#include "net/protocol/gateway/gateway_calls.h"
#include "net/web_manager.h"
#include "platform/engine/application.h"
#include "platform/engine/date_time.h"
#include "platform/engine/frame_loop.h"
#include "platform/rx/frame_sources.h"
#include "startup/assetbundle/asset_manager.h"
#include "startup/assetbundle/resource_manager.h"
#include "platform/engine/texture2d.h"
#include "startup/assetbundle/sprite_cache_loader.h"
#include "startup/platform/platform.h"
#include "startup/session/store_network_wiring.h"
#include "startup/session/dispatch_services.h"
#include "startup/session/module_page_services.h"
#include "startup/session/commander_services.h"
#include "startup/session/option_screen_services.h"
#include "startup/session/store_screen_services.h"
#include "startup/session/field_ui_services.h"
#include "startup/session/structure_services.h"
#include "startup/session/field_services.h"
#include "startup/session/home_base_services.h"
#include "startup/session/world_services.h"
#include "startup/ui/headless_ui.h"
#include "ui/frame_types.h"
#include "screens/field/field_frame_types.h"
#include "screens/mail/mail_frame_types.h"
#include "screens/progress/progress_frame_types.h"
#include "screens/events/event_frame_types.h"
#include "screens/guild/guild_frame_types.h"
#include "startup/session/chat_services.h"
#include "startup/session/timed_page_services.h"
#include "core/ui/ui_frame_template_list.h"
#include "core/util/game/bundle_define.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/framework/ui_framework_seams.h"
#include "ui/kit/x/x_widget_localize.h"

namespace Zov::Startup {

SessionStartSteps& SessionStart() {
  static Engine::ResettableStatic<SessionStartSteps, Engine::StaticLifetime::NeverEnds> steps(
      "Zov.Startup.SessionStart");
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

bool SessionStartSteps::IsVipChatEnable() { return Data::Manager::VIP::IsVipChatEnable(); }

bool SessionStartSteps::ReceiveAdsAgree() { return Data::SystemData::ReceiveAdsAgree(); }

void SessionStartSteps::UpdateApproachInfo(const std::vector<Zov::Data::Source::Packet::Situation>& situations) {
  auto approach = Data::Manager::Common::ApproachInfo();
  if (!approach) return;
  std::vector<Zov::Data::Source::Packet::Situation> copy = situations;
  approach->UpdateApproachInfo(copy);
}

// A last showing that is stored but cannot be read ends the check: no popup
// and nothing reset. Otherwise the popup's own daily rule decides: hidden only
// while the last showing lies in the current daily period and the player
// declined it; a last showing outside the period clears the refusal first.
void SessionStartSteps::CheckSpecialPackagePopup() {
  using Rule = Data::Local::OrderedToast::Process::SpecialPackageDailyRule;
  const std::string userId = Net::Seams().AccountUserId ? Net::Seams().AccountUserId() : std::string();
  const auto refreshTarget = Data::Manager::Common::RefreshTime();
  const Engine::DateTime reset = refreshTarget ? refreshTarget->RefreshTime : Engine::DateTime();
  const Engine::DateTime now = Engine::DateTime::UtcNow();
  if (Rule::HasUnreadableLastShowing(userId)) return;
  if (Rule::IsHiddenToday(userId, reset, now)) return;
  Rule::ResetOutdatedToggle(userId, reset, now);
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

namespace {

using Engine::KeepOrInstall;

// What the client asks of the server on its own: the next refresh time and
// the station's place.
void InstallStoreRequests() {
  auto& calls = Data::Calls();
  KeepOrInstall(calls.RefreshGetTime, [] {
    Net::Web::Manager::Send(std::make_shared<Net::Web::Protocol::RefreshGetTime>(), Scene::Ui::LockType::Delayed);
  });
  KeepOrInstall(calls.GetStationLocation, [] {
    Net::Web::Manager::Send(std::make_shared<Net::Web::Protocol::GetStationLocation>(), Scene::Ui::LockType::Delayed);
  });
}

// The tables' cross-look-ups into the store and whether texts can still be had.
void InstallTableServices() {
  auto& services = Table::TableServices();
  KeepOrInstall(services.abilityGet, [](std::string_view key, std::string_view target) {
    const auto abilityKey = Engine::EnumFromName<Data::Ability::Key>(key);
    const auto abilityTarget = Engine::EnumFromName<Data::Ability::Target>(target);
    if (!abilityKey || !abilityTarget) return 0.0f;
    return Data::Manager::Ability::Get(*abilityKey, *abilityTarget);
  });
  // Texts go on until the application is told to quit.
  KeepOrInstall(services.isConnectionServiceAlive, [] { return !Engine::Application::isQuitRequested(); });
  auto& core = GetCoreServices();
  KeepOrInstall(core.accountServerId, [] {
    const auto account = Data::Manager::Common::Account();
    return account ? account->server_id : int64_t{0};
  });
  KeepOrInstall(core.commanderNickname, [] { return Data::Manager::Commander::Nickname(); });
  KeepOrInstall(core.commanderLevel, [] { return Data::Manager::Commander::Level(); });
}

// The trigger hub's facts and the shortcut runner, for the store and the
// client state below them.
void InstallNavigation() {
  auto& state = Data::StateSeamsOf();
  KeepOrInstall(state.ReportTriggerActivated, [](const std::string& target, bool activated) {
    Trigger::Trigger::Update(std::make_shared<Data::Local::Trigger::TriggerType::TriggerActivated>(target, activated));
  });
  KeepOrInstall(state.ReportTriggerOwned, [](const std::string& target, bool owned) {
    Trigger::Trigger::Update(std::make_shared<Data::Local::Trigger::TriggerType::TriggerOwned>(target, owned));
  });
  KeepOrInstall(state.ReportTriggerLevel, [](const std::string& target, int32_t level) {
    Trigger::Trigger::Update(std::make_shared<Data::Local::Trigger::TriggerType::TriggerLevel>(target, int{level}));
  });
  KeepOrInstall(state.ReportTriggerMissionState, [](const std::string& target, int32_t value) {
    using Data::Local::Trigger::TriggerType::TriggerMissionState;
    Trigger::Trigger::Update(
        std::make_shared<TriggerMissionState>(target, static_cast<TriggerMissionState::MissionState>(value)));
  });
  KeepOrInstall(Scene::Ui::FrameworkSeamsOf().ReportTriggerUI, [](const std::string& target, bool open) {
    using Data::Local::Trigger::TriggerType::TriggerUI;
    Trigger::Trigger::Update(std::make_shared<TriggerUI>(target, open ? TriggerUI::UIState::Open : TriggerUI::UIState::Close));
  });
  KeepOrInstall(Scene::Ui::FrameworkSeamsOf().ReportTriggerWait, [](const std::string& target, bool start) {
    using Data::Local::Trigger::TriggerType::TriggerWait;
    Trigger::Trigger::Update(
        std::make_shared<TriggerWait>(target, start ? TriggerWait::WaitState::Start : TriggerWait::WaitState::End));
  });
  // What the mode page asks of the game platform.
  KeepOrInstall(Scene::Ui::FrameworkSeamsOf().HasOtherLoginInfoWithoutGuest, [] {
    auto platform = Zov::Platform::Platform::CurrnetPlatform();
    auto info = platform ? platform->GetAuthInfo() : nullptr;
    return info && info->HasOtherLoginInfoWithoutGuest();
  });
  KeepOrInstall(Scene::Ui::FrameworkSeamsOf().RequestItemListPurchasable,
                [](std::function<void(bool, const std::string&)> done) {
                  auto platform = Zov::Platform::Platform::CurrnetPlatform();
                  if (!platform) return;
                  platform->RequestItemListPurchasable(
                      [done](bool success, const Zov::Platform::Error::ErrorCodePtr& error) {
                        if (done) done(success, error ? error->ErrorMessage : std::string());
                      });
                });
  KeepOrInstall(Scene::Ui::FrameworkSeamsOf().RunShortcutGroup,
                [](int32_t group) { Shortcut::Shortcut::RunGroup(group, nullptr); });
  KeepOrInstall(Scene::Ui::FrameworkSeamsOf().RunShortcutGroupNamed,
                [](const std::string& group, std::function<void()> onGroupComplete) {
                  Shortcut::Shortcut::RunGroup(group, std::move(onGroupComplete));
                });
  KeepOrInstall(Scene::Ui::FrameworkSeamsOf().RunShortcut, [](int32_t shortcutType, int32_t shortcut) {
    Shortcut::Shortcut::RunShortcut(shortcutType, shortcut);
  });
  KeepOrInstall(Scene::Ui::FrameworkSeamsOf().PlayVoiceSound,
                [](int32_t stringKey) -> std::function<void(float, float)> {
                  auto voice = Sound::Extension::PlayVoiceSound(stringKey, Engine::Ref<Engine::Transform>());
                  if (!voice) return nullptr;
                  return [handler = *voice](float delay, float fade) mutable { handler.Stop(delay, fade); };
                });
  KeepOrInstall(Scene::Ui::FrameworkSeamsOf().ReportTriggerEpisode, [](int32_t sceneNumber, int32_t state) {
    using Episode = Data::Local::Trigger::TriggerType::TriggerEpisode;
    Trigger::Trigger::Update(
        std::make_shared<Episode>(std::to_string(sceneNumber), static_cast<Episode::EpisodeState>(state)));
  });
  // Where home-base trails start: the HUD anchor of the module's scene object.
  KeepOrInstall(Scene::Ui::FrameworkSeamsOf().ModuleHudPivotPosition,
                [](const std::string& moduleId) -> std::optional<Engine::Vector3> {
                  auto module = Scene::Lobby::Module::Manager::GetModule(moduleId);
                  auto pivot = module ? module->HudPivot() : Engine::Ref<Engine::Transform>();
                  if (!pivot) return std::nullopt;
                  return pivot->position();
                });
  // Portrait models and other templates the UI loads without waiting: the
  // asset bundle's load, watched every frame until it is done.
  KeepOrInstall(Scene::Ui::FrameworkSeamsOf().LoadTemplateAsync,
                [](int32_t kind, const std::string& name,
                   std::function<void(const Engine::Ref<Engine::SceneObject>&)> done) {
                  auto op = Assetbundle::ResourceManager::Instance()->LoadAssets(
                      static_cast<::BundleDefine::bundleKind>(kind), name, true, Assetbundle::AssetType::SceneObject);
                  auto watch = std::make_shared<Rx::Disposable>();
                  *watch = Rx::EveryUpdate().Subscribe([op, done, watch](int64_t) {
                    if (op && !op->IsDone()) return;
                    watch->Dispose();
                    if (done) done(op ? op->GetAsset<Engine::SceneObject>() : Engine::Ref<Engine::SceneObject>());
                  });
                });
  // The stand-in pictures of the UI textures (the event and guide pictures'
  // fallbacks): the bundle's PNG bytes, decoded; none when it lacks them.
  KeepOrInstall(Scene::Ui::FrameworkSeamsOf().LoadUiTexture,
                [](const std::string& name) -> std::shared_ptr<Engine::Texture> {
                  auto manager = Assetbundle::ResourceManager::Instance();
                  const auto bytes = manager ? manager->LoadText(::BundleDefine::bundleKind::ui_texture, name + ".png")
                                             : std::nullopt;
                  if (!bytes) return nullptr;
                  auto texture = std::make_shared<Engine::Texture2D>(2, 2);
                  if (!texture->LoadImage(*bytes)) return nullptr;
                  texture->name = name;
                  return texture;
                });
  // The go-to-coordinates popup's camera move, on the galaxy map when it is shown.
  KeepOrInstall(Scene::Ui::FrameworkSeamsOf().SmoothMoveFieldCamera,
                [](const Zov::FieldPosition& location, float moveDuration, bool isSelectTarget) {
                  if (auto field = Scene::Mode::GameModeManager::GameModeField()) {
                    field->SmoothMoveAndSelectTarget(location, moveDuration, isSelectTarget);
                  }
                });
  KeepOrInstall(Data::Manager::Tutorial::Calls().ReportTutorial, [](const std::string& id, const std::string& stateName) {
    Trigger::Trigger::Update(std::make_shared<Data::Local::Trigger::TriggerType::TriggerTutorial>(id, stateName));
  });
  KeepOrInstall(Data::Manager::Scenario::RunShortcutGroup(),
                [](const std::string& group) { Shortcut::Shortcut::RunGroup(group, nullptr); });
  // The shortcuts the store, the client state and the network ask for.
  using Shortcut::Shortcut;
  KeepOrInstall(Net::Seams().RunShortcut, [](int key) {
    if (auto node = Shortcut::GetByBaseKey(key)) node->Execute();
  });
  KeepOrInstall(state.RunShortcut, [](int32_t type, int32_t value) { Shortcut::RunShortcut(type, value); });
  KeepOrInstall(Zov::Shortcut::ShortcutSeamsOf().Share, [](const std::string& shareKey) {
    if (const auto* row = Table::Manager::event_sns_share.GetItem(shareKey)) Utility::SocialShareUtility::Share(*row);
  });
  KeepOrInstall(Zov::Shortcut::ShortcutSeamsOf().OpenURL, [](const std::string& url, const std::string& title) {
    if (auto platform = Zov::Platform::Platform::CurrnetPlatform()) platform->OpenURL(url, title);
  });
  auto& local = Data::Local::LocalSeamsOf();
  KeepOrInstall(local.RunShortcutByPush, [](int32_t key) { Shortcut::RunShortcutByPush(key); });
  // A ui_open row's class is the frame class of that full name, when the
  // frame registry knows one.
  KeepOrInstall(Data::Manager::ConditionalUI::IsUIClass(),
                [](const std::string& fullName) { return UI_::FindFrameClass(fullName).has_value(); });
  KeepOrInstall(local.RunShortcutNodeSetTo, [](const std::string& node, const std::string& value) {
    if (auto found = Shortcut::GetByFullName(node)) found->SetValues({value}).Execute();
  });
  KeepOrInstall(local.RunShortcutNodeSetValues, [](const std::string& node, const std::vector<std::string>& values) {
    if (auto found = Shortcut::GetByFullName(node)) found->SetValues(values).Execute();
  });
  // A node that cannot be had ends the caller's wait at once, so an ordered
  // popup queue does not stall on it. The nodes that can be forced open (the
  // daily briefing, the promotions) read it from their first slot as "True";
  // an unforced run leaves the slot empty, which reads as not forced.
  KeepOrInstall(local.RunShortcutNode, [](const std::string& node, bool forceOpen, std::function<void()> onEnd) {
    auto found = Shortcut::GetByFullName(node);
    if (!found) {
      if (onEnd) onEnd();
      return;
    }
    if (forceOpen) found->SetValues({"True"});
    found->AddOnEndProcess([onEnd = std::move(onEnd)](Zov::Shortcut::ResultEndProcess) {
      if (onEnd) onEnd();
    });
    found->Execute();
  });
}

}  // namespace

void LeaveSession() {
  // Nothing the left session scheduled may remind a player who has gone
  // (or the next account on this device); only an existing manager is asked.
  if (Utility::Notification::LocalNotificationManager::IsValid()) {
    Utility::Notification::LocalNotificationManager::Instance()->CancelAllNotifications();
  }
  Net::Socket::Manager::IsAuthorized(false);
  Net::Socket::Manager::Disconnect();
  TimerInstance::ReleaseAll();
  Data::Manager::Reset();
  Data::Local::Manager::Reset();
  Net::ProcessErrorMessage::Clear();
}

void InstallClientServices() {
  Data::Manager::EnsureCreated();
  // The static bundles' load (after the patch) indexes the icon atlases
  // through these, in every start sequence.
  Assetbundle::InstallSpriteCacheLoader();
  // The texts of the core (string table look-ups) and the web calls the
  // client-state models send.
  Table::InstallCoreTextServices();
  Net::Web::Protocol::InstallStateCalls();
  // The web calls that socket notices send.
  Net::Web::Protocol::InstallSocketWebCalls();
  // The web calls of the ordered popups and the mail alarms, and what those
  // ask of the trigger hub and the tutorial.
  Net::Web::Protocol::InstallLocalProcessCalls();
  auto& local = Data::Local::LocalSeamsOf();
  if (!local.ReportActivated) {
    local.ReportActivated = [](const std::string& target, bool activated) {
      Trigger::Trigger::Update(std::make_shared<Data::Local::Trigger::TriggerType::TriggerActivated>(target, activated));
    };
  }
  if (!local.ReportEpisodeEnd) {
    local.ReportEpisodeEnd = [](int32_t sceneNumber) {
      Trigger::Trigger::Update(std::make_shared<Data::Local::Trigger::TriggerType::TriggerEpisode>(
          std::to_string(sceneNumber), Data::Local::Trigger::TriggerType::TriggerEpisode::EpisodeState::End));
    };
  }
  if (!local.IsTutorialRunning) local.IsTutorialRunning = [] { return Data::Manager::Tutorial::IsRunning(); };
  // The keyed timers' notifications go through the game's manager.
  Utility::Notification::LocalNotificationManager::InstallAsTimerNotifications();
  if (!local.ReportAttributionEvent) {
    local.ReportAttributionEvent = [](const std::string& eventText) {
      Utility::AttributionPYM::AttributionHelper::ReportEvent(eventText);
    };
  }
  // The interface language picks the asset bundles' language variant, and
  // the X framework's localisers show their keys' texts in it again.
  auto& settings = Data::SettingsSeamsOf();
  if (!settings.ActivateLanguageVariants) {
    settings.ActivateLanguageVariants = [](const std::string& language) {
      Assetbundle::ResourceManager::Instance()->ActivateLanguageVariants(language);
      XWidgetLocalize::OnLanguageChanged();
    };
  }
  // The X framework's localisers take the game's string-table texts.
  Engine::KeepOrInstall(XWidgetLocalize::localize_delegate(), &XWidgetLocalize::StringTableText);
  // The calls the store sends itself (the council hall's forced move).
  Net::Web::Protocol::InstallCouncilStoreCalls();
  auto& seams = Net::Seams();
  if (!seams.TimerSync) seams.TimerSync = [](int64_t ticks) { Vantel::Utility::Timer::Sync(ticks); };
  // The store's records, account and chat state for the network core and the
  // socket client, and the game address and scene change for the store.
  InstallStoreNetworkWiring();
  InstallStoreRequests();
  InstallTableServices();
  InstallNavigation();
  InstallWorldServices();
  InstallModulePageServices();
  InstallHudServices();
  InstallFieldServices();
  InstallDispatchServices();
  InstallFieldUiServices();
  InstallStructureServices();
  InstallHomeBaseServices();
  InstallCommanderServices();
  InstallStoreScreenServices();
  InstallOptionScreenServices();
  // The intro's patch question measures the download through the patching.
  Scene::Intro::InstallIntroPopupServices();
  // The frame template lists name these classes.
  Scene::Ui::LinkFrameTypes();
  Scene::Ui::Content::Field::LinkFieldFrameTypes();
  Scene::Ui::Content::Mail::LinkMailFrameTypes();
  Scene::Ui::Content::Progress::LinkProgressFrameTypes();
  Scene::Ui::Content::Event::LinkEventFrameTypes();
  Scene::Ui::Content::Guild::LinkGuildFrameTypes();
  InstallChatServices();
  InstallTimedPageServices();
  auto& tables = Table::Manager::Hooks();
  if (!tables.sendMetaCdn) {
    tables.sendMetaCdn = [](const Table::Manager::OnError& onError) {
      auto call = Net::Web::Manager::Send(std::make_shared<Net::Web::Protocol::GatewayMetaCDN>());
      return std::function<bool()>([call, onError] { return CallEnded(*call, onError); });
    };
  }
}

namespace {
struct Restart {
  std::function<void()> startAgain;
  std::function<void(const std::string&)> loadScene;
};
// How the installation starts again; set by each InstallClient.
Restart& SessionRestart() {
  static Restart restart;
  return restart;
}
}  // namespace

void RestartSessionIn(const std::string& scene) {
  LeaveSession();
  // The stores' reset dropped every page's subscription: open them again
  // for the next session, as the mode pages do when they open.
  OpenClientPages();
  const Restart restart = SessionRestart();
  if (restart.loadScene) {
    restart.loadScene(scene);
    Scene::Mode::GameModeManager::LoadScene(scene);
    return;
  }
  ZOV_CALL_SEAM(restart.startAgain);
}

void InstallClient(const ClientSetup& setup) {
  if (setup.screen) Engine::Screen::SetResolution(setup.screen->first, setup.screen->second, true);
  InstallClientServices();
  // The built-in object templates of process start-up, and the project's
  // shaders, found by name by the materials and the map graphics.
  Scene::Display::DisplayManager::RegisterBuiltInTemplate();
  Scene::Display::RegisterBuiltInShaders();
  // The display services' text assets (particle definitions) and pooled
  // effect instances come from the asset bundles.
  auto& display = Scene::Display::DisplaySeamsOf();
  // Read as every bundle asset is (from the patched bundle when bundles are
  // patched), so the atlas sets download and load like the other bundles.
  KeepOrInstall(display.LoadText, [](int kind, const std::string& name) -> std::optional<std::string> {
    const auto bundleKind = static_cast<BundleDefine::bundleKind>(kind);
    const auto manager = Assetbundle::ResourceManager::Instance();
    if (const auto op = manager->LoadAssets(bundleKind, name, false, Assetbundle::AssetType::TextAsset)) {
      if (const auto text = op->GetAsset<Engine::TextAsset>()) return text->text;
    }
    return manager->LoadText(bundleKind, name);
  });
  KeepOrInstall(display.GetPooledEffect, [](const std::string& name) -> std::shared_ptr<Scene::Display::PooledEffect> {
    return Scene::AssetManager::Instance()->GetPooledObject(BundleDefine::bundleKind::effects_prefabs, name);
  });
  // The parts of composed models come from the same pools.
  KeepOrInstall(display.GetPooledObject,
                [](int kind, const std::string& name, const Scene::Display::DisplaySeams::LoadCallback& onLoad)
                    -> std::shared_ptr<Scene::Display::PooledEffect> {
                  return Scene::AssetManager::Instance()->GetPooledObject(static_cast<BundleDefine::bundleKind>(kind),
                                                                          name, onLoad);
                });
  KeepOrInstall(display.CompleteRestoreToPool, [](const std::shared_ptr<Scene::Display::PooledEffect>& handle) {
    if (const auto pooled = std::dynamic_pointer_cast<Scene::AssetManager::Pooled>(handle)) {
      pooled->CompleteRestoreToPool();
    } else if (handle) {
      handle->RestoreToPool();
    }
  });
  KeepOrInstall(display.SetIconItem, [](const Engine::Ref<Widgets::Sprite>& sprite, int32_t itemId) {
    Scene::Ui::Extension::SetIconItem(sprite, itemId);
  });
  KeepOrInstall(display.SetIconResource, [](const Engine::Ref<Widgets::Sprite>& sprite, int32_t type) {
    Scene::Ui::Extension::SetIconResource(sprite, static_cast<Data::EResourceType>(type));
  });
  // Particles are shown or hidden by their distance to the mode's camera.
  KeepOrInstall(display.GameModeCameraPosition, []() -> std::optional<Engine::Vector3> {
    auto mode = Scene::Mode::GameModeManager::CurrentGameMode();
    const auto camera = mode ? mode->RenderCamera() : Engine::Ref<Engine::Camera>();
    if (!camera) return std::nullopt;
    return camera->transform()->position();
  });
  Scene::Mode::GameModeManager::RegisterBuiltInTemplates();
  // What the store, the facade and the transition popups ask of the modes.
  using Scene::Mode::GameModeManager;
  auto& local = Data::Local::LocalSeamsOf();
  KeepOrInstall(local.IsGameModeLobby, [] { return GameModeManager::IsGameModeLobby(); });
  KeepOrInstall(local.IsGameModeField, [] { return GameModeManager::IsGameModeField(); });
  KeepOrInstall(UiFacadeSeamsOf().IsGameModeLobby, [] { return GameModeManager::IsGameModeLobby(); });
  // The UI sounds of the modes and the popups.
  KeepOrInstall(Data::StateSeamsOf().PlaySoundUI, [](int32_t key) { Zov::Sound::SoundHelper::PlaySoundUI(key); });
  // A popup's sound that it stops before its end (the VIP roll).
  KeepOrInstall(Scene::Ui::Content::Fx::EffectPopupSeamsOf().PlaySoundUIStoppable,
                [](int32_t key, std::function<void()> onStopped) -> std::function<void()> {
                  Zov::Sound::AudioHandler handler = Zov::Sound::SoundHelper::PlaySoundUI(key);
                  if (handler.CheckOnAudioPool()) return nullptr;  // nothing plays
                  handler.AddOnStoped(std::move(onStopped));
                  return [handler]() mutable { handler.Stop(0.0f, 0.0f); };
                });
  KeepOrInstall(Scene::Ui::Content::Fx::EffectPopupSeamsOf().PlaySoundUILoopFor, [](int32_t key, float seconds) {
    Zov::Sound::AudioHandler handler = Zov::Sound::SoundHelper::PlaySoundUI(key, 0, true);
    handler.Stop(seconds, 0.0f);
  });
  // Clips that are not built in come from the sound bundles, read at once.
  KeepOrInstall(Zov::Sound::SoundSeamsOf().LoadBundleAudioClip,
                [](int32_t kind, const std::string& name) -> std::shared_ptr<Engine::AudioClip> {
                  auto op = Assetbundle::ResourceManager::Instance()->LoadAssets(
                      static_cast<::BundleDefine::bundleKind>(kind), name, false, Assetbundle::AssetType::AudioClip);
                  return op ? op->GetAsset<Engine::AudioClip>() : nullptr;
                });
  // The terms popup's detail pages, under the held platform's addresses.
  KeepOrInstall(UiFacadeSeamsOf().AccessTermsURL, [] {
    auto platform = Zov::Platform::Platform::CurrnetPlatform();
    return platform ? platform->GetAccessTermsURL() : std::string();
  });
  KeepOrInstall(UiFacadeSeamsOf().IndividualInfomationAgreementURL, [] {
    auto platform = Zov::Platform::Platform::CurrnetPlatform();
    return platform ? platform->GetIndividualInfomationAgreementURL() : std::string();
  });
  // The shortcut nodes GoToLobby and GoToField switch through the mode
  // manager; leaving the opening cinematic tears it down first.
  KeepOrInstall(Zov::Shortcut::ShortcutSeamsOf().GoToLobbyScene,
                [] { Scene::TutorialCinematic::SceneTutorialCinematic::GoToLobbyScene(); });
  KeepOrInstall(Zov::Shortcut::ShortcutSeamsOf().ChangeGameMode, [](Zov::Shortcut::ShortcutGameMode mode) {
    GameModeManager::ChangeGameModeWithEffect(mode == Zov::Shortcut::ShortcutGameMode::Field
                                                  ? Scene::Mode::EGameModeType::GameModeField
                                                  : Scene::Mode::EGameModeType::GameModeLobby);
  });
  KeepOrInstall(Scene::Ui::Content::Popup::SceneTransitionSeamsOf().GameCameraTransform, [] {
    auto mode = GameModeManager::CurrentGameMode();
    return mode && mode->mode_camera ? mode->mode_camera->transform() : Engine::Ref<Engine::Transform>();
  });
  auto& seams = Net::Seams();
  const std::string serverType = setup.serverType;
  if (!seams.BuildPatchType) seams.BuildPatchType = [serverType] { return serverType; };
  if (!Zov::UI::Seam()) Zov::UI::SetSeam(std::make_shared<HeadlessUi>(setup.yesNoAnswer, stdout, setup.agreeTerms));
  // Patch mode needs a server set that serves patch files; other server
  // types start from the built-in folders, as with --no-patch.
  if (setup.patchMode) {
    const auto type = Engine::EnumFromName<Net::Auth::AuthConnectionService::ServerType>(setup.serverType);
    if (type && Net::Auth::AuthConnectionService::IsPatchServer(*type)) {
      Assetbundle::ResourceManager::Instance()->Initialize();
    }
  }
  // The facade's frame lists: a bundle's list is its resource below the
  // bundle's folder; the intro list is installed as the intro scene would,
  // so that boxes open as frames from the start.
  KeepOrInstall(UiFacadeSeamsOf().LoadBundleTemplateList, [](int32_t kind, const std::string& assetName) {
    const auto bundle = ::BundleDefine::BundleName(static_cast<::BundleDefine::bundleKind>(kind));
    return bundle ? Vantel::Framework::UI::UiFrameTemplateList::Load(std::string(*bundle) + "/" + assetName)
                  : std::shared_ptr<Vantel::Framework::UI::UiFrameTemplateList>();
  });
  // The icon atlases the sprite cache indexes when the static bundles load.
  Assetbundle::InstallSpriteCacheLoader();
  // The colour list the X labels bind to on their first colour look-up, as
  // every scene of the game carries it: the built-in preset, kept across
  // scene loads. Without it short counts would never be coloured.
  if (!XUIColorList::Instance()) {
    auto object = Engine::SceneObject::Create(XUIColorList::kResource);
    Engine::DontDestroyOnLoad(object);
    object->AddComponent<XUIColorList>()->preset = XUIColorList::BuiltInPreset();
  }
  if (Engine::Resources::LoadText(Vantel::Framework::UI::UiFrameTemplateList::kIntroListResource)) {
    UI_::Initialize(std::string(UI_::kIntroListName));
    // The toast page follows the toast queue from now on, as the intro scene does.
    UI_::ToastView();
  }

  // Leaving the session goes through the mode manager: the notice record
  // goes out while the session's data still exists, then the teardown, then
  // the start sequence again.
  SessionRestart() = {setup.startAgain, setup.loadScene};
  KeepOrInstall(seams.GoToIntro, [] { GameModeManager::GoToIntro(); });
  KeepOrInstall(seams.GoToPatchAndAuth, [] { GameModeManager::GoToPatchAndAuth(); });
  KeepOrInstall(seams.SocketDisconnect, [] {
    Net::Socket::Manager::IsAuthorized(false);
    Net::Socket::Manager::Disconnect();
  });
  OpenClientPages();
}

}  // namespace Zov::Startup
