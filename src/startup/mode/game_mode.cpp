/*
 * Runs what the game modes share while one is active, and the home base mode built on top of it.
 * Beginning a mode subscribes to store targets and to application pause; ending it removes those
 * subscriptions and releases the UI roots, with the bindings object as the mark that the mode has
 * begun. A pause drops the resume under way; the return reconnects under a lock, sends its
 * refreshes and then tells the store, and a token lets a newer pause void older answers. The home
 * base adds its map, colonies, environment and queued toasts after the shared start.
 */
#include "startup/mode/game_mode.h"

#include "core/field/field_config.h"
#include "core/field/field_position.h"
#include "core/ui/ui_seam.h"
#include "data/store/manager.h"
#include "data/store/signal_targets.h"
#include "navigation/trigger/trigger.h"
#include "navigation/trigger/trigger_type.h"
#include "net/protocol/account/refresh_calls.h"
#include "net/protocol/commander/commander_account_calls.h"
#include "net/protocol/reward/reward_calls.h"
#include "net/web_manager.h"
#include "net/socket/socket_manager.h"
#include "net/protocol/client_state.h"
#include "net/protocol/common/common_calls.h"
#include "data/store/categories/guild.h"
#include "data/state/social/guild_targets.h"
#include "platform/engine/application.h"
#include "platform/engine/camera.h"
#include "platform/engine/frame_loop.h"
#include <optional>
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "data/store/categories/tutorial.h"
#include "startup/assetbundle/resource_manager.h"
#include "startup/client/run_report.h"
#include "startup/session/home_base_services.h"
#include "startup/mode/game_mode_manager.h"
#include "lobby/camera/se_camera_lobby.h"
#include "startup/mode/scene_transition_config.h"
#include "startup/platform/google_mobile_ads_controller.h"
#include "startup/preload/loaded_object.h"
#include "lobby/lobby_module_manager.h"
#include "navigation/shortcut/flow_nodes.h"
#include "navigation/shortcut/shortcut.h"
#include "core/util/scene/find.h"
#include "data/state/base/module_targets.h"
#include "data/state/base/radar_data.h"
#include "data/state/commander/commander_targets.h"
#include "data/state/progress/mission_targets.h"
#include "data/state/base/field_targets.h"
#include "data/store/categories/commander.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "data/tables/map_tables.h"
#include "display/environment_manager.h"
#include "field/objects/field_object_manager.h"
#include "platform/engine/enum_names.h"
#include "platform/engine/random.h"
#include "data/tables/skill_tables.h"
#include "platform/engine/transform.h"
#include "ui/content/fx/ui_screen_alarm.h"
#include "ui/framework/ui_roots.h"
#include "core/util/text/string_format.h"
#include "data/records/event_records.h"
#include "data/state/base/common_targets.h"
#include "data/state/base/field_targets.h"
#include "data/state/base/inventory_targets.h"
#include "data/state/base/module_data.h"
#include "data/state/commander/vip_targets.h"
#include "data/state/progress/dark_zone.h"
#include "screens/events/darkzone/ui_popup_dark_zone_result.h"
#include "data/state/progress/event_structures.h"
#include "data/state/social/mail_targets.h"
#include "data/state/state_seams.h"
#include "data/store/categories/common.h"
#include "data/store/categories/module.h"
#include "data/store/categories/vip.h"
#include "data/store/local/alarm_toast.h"
#include "data/store/local/ordered_processes.h"
#include "data/tables/module_tables.h"
#include "data/tables/to_localize.h"
#include "net/protocol/mail/mail_calls.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Mode {

namespace {
// Runs during static initialization. GameMode is registered first, because the lobby's entry
// inherits from it.
const bool kTypes = [] {
  Engine::TemplateTypes::Register<GameMode>("Zov.Scene.Mode.GameMode")
      .Field("mode_camera", &GameMode::mode_camera)
      .Field("ViewportProjectionValue", &GameMode::ViewportProjectionValue);
  Engine::TemplateTypes::Register<GameModeLobby>(GameModeLobby::FullName).Inherits<GameMode>();
  return true;
}();

using Flag = Net::Web::Protocol::Refresh::Flag;
using LockType = Zov::Scene::Ui::LockType;
using GuildFlag = Net::Web::Protocol::RefreshGuild::Flag;

// The full guild reload: it asks for Info on top of the three flags that OnResumeRefreshed sends
// for an unchanged guild, and for the earlier chat messages as well.
void SendGuildAndChat() {
  Net::Web::Manager::Send(std::make_shared<Net::Web::Protocol::RefreshGuild>(std::vector<GuildFlag>{
                              GuildFlag::Info, GuildFlag::GuildBuilding, GuildFlag::War, GuildFlag::Support}),
                          LockType::Delayed);
  Net::Web::Manager::Send(std::make_shared<Net::Web::Protocol::GetPrevChattingMessage>(int32_t{1}, int64_t{0}), LockType::Delayed);
}

// The guild the resume refresh answered against the one the client held.
void OnResumeRefreshed(int32_t heldGuildId, Net::Web::Protocol::Refresh& call) {
  const auto info = call.Receive ? call.Receive->refresh_info : nullptr;
  // The guild id is the first entry of the account list, and 0 when the answer or the list is
  // missing. That is why the missing case is tested first below: with guild 7 held, an empty list
  // would otherwise look like a player who left the guild and would clear the guild chat instead
  // of reloading it.
  const int32_t guildId = info && !info->account.empty() ? info->account.front() : 0;
  if (!info || info->account.empty()) {
    SendGuildAndChat();
  } else if (guildId == heldGuildId) {
    // Same id as before the pause, so the guild's Info need not be fetched again. A player without
    // a guild before and after (0 and 0) sends nothing here.
    if (guildId != 0) {
      Net::Web::Manager::Send(std::make_shared<Net::Web::Protocol::RefreshGuild>(std::vector<GuildFlag>{
                                  GuildFlag::GuildBuilding, GuildFlag::War, GuildFlag::Support}),
                              LockType::None);
    }
  } else if (guildId == 0) {
    // The client held a guild and the server answers with none, so the guild chat and flags are
    // dropped locally, without a request.
    Net::Web::Protocol::ClientState::ClearChatGroup("guild");
    Net::Web::Protocol::ClientState::ClearAllGuildFlags();
  } else {
    // Another guild than the held one, for example 7 held and 9 answered, or 0 held and 9
    // answered: nothing the client keeps about its guild fits any more.
    SendGuildAndChat();
  }
  // Any first-kill information is taken off the server, whatever its group key.
  if (info && info->first_kill) {
    Net::Web::Manager::Send(std::make_shared<Net::Web::Protocol::RemoveFirstKillInfo>(), LockType::None);
  }
}
}  // namespace

// Holds the subscriptions of a running mode, so that OnEndMode can remove the very callbacks that
// were added. A null _bindings means the mode has not begun or has already ended. The supply ship
// is kept by shared pointer, so its listener is taken off the same object it was put on, even if
// the store holds another one by then.
struct GameMode::Bindings {
  Zov::Data::Callback<Zov::Data::Target::OnSocketLogIn> socketLogIn;
  Zov::Data::Callback<Zov::Data::Target::VIPInformation> vip;
  Zov::Data::Callback<Zov::Data::Target::OnNotifyReceiveItems> receiveItems;
  Zov::Data::Callback<Zov::Data::Target::OnEventPersonalRewardNotifyData> personalReward;
  Zov::Data::Callback<Zov::Data::Target::DataMail::TargetMailAlarm> mailAlarm;
  Zov::Data::Callback<Zov::Data::Target::OnDarkZoneBattleResultData> darkZoneResult;
  Zov::Data::Callback<Zov::Data::Target::OnFleetInfoUpdate> fleetUpdate;
  Zov::Data::Callback<Zov::Data::Target::StationBuffData> stationBuffs;
  Zov::Data::Callback<Zov::Data::Target::OnResponseModuleUpgradeComplete> upgradeComplete;
  std::shared_ptr<Zov::Data::Target::SupplyShipData> supplyShip;
  std::optional<int32_t> supplyShipListener;
  std::optional<Engine::Application::ListenerId> pause;
};

namespace {
namespace T = Zov::Data::Target;
namespace OT = Zov::Data::Local::OrderedToast;
constexpr int32_t kSoundSupplyShipActivated = 406237;
constexpr int32_t kSoundFleetEvent999 = 406238;
constexpr int32_t kSoundShieldOn = 406239;
constexpr int32_t kSoundShieldOff = 406240;
constexpr int32_t kTextModuleBuilt = 106667;
constexpr int32_t kTextModuleUpgraded = 106702;
constexpr int32_t kFleetEventCommand999 = 999;

bool AnyShieldBuff() {
  const auto buffs = Zov::Data::Manager::Common::StationBuff();
  if (!buffs) return false;
  for (const auto& buff : buffs->Container()) {
    const auto* row = buff ? buff->AbilityRow() : nullptr;
    // The buff's table row names its ability as text, so the key is compared by its enum name. The
    // first match settles the answer; buffs without a row are passed over.
    if (row && Engine::EnumToName(Zov::Data::Ability::Key::shield) == std::optional<std::string_view>(row->ABILITY)) {
      return true;
    }
  }
  return false;
}

// Called once when a mode begins and again by each VIP notice. An empty grade list queues nothing,
// so a VIP change without a level-up stays silent.
void OnVipChanged() {
  const auto vip = Zov::Data::Manager::VIP::Information();
  if (!vip) return;
  auto grades = vip->GetAndRefreshLevelUpList();
  if (grades.empty()) return;
  auto data = std::make_shared<OT::Process::GradesData>();
  data->_grades = std::move(grades);
  OT::OrderedToast::AddProcess(OT::OrderedToast::CreateProcess<OT::Process::PlayVIPLevelUp>()->SetData(data), true);
}

// The toast waits in a queue and may play after the notice is gone, so it gets a data object of
// its own instead of a reference to the notice.
void OnPersonalReward(const T::OnEventPersonalRewardNotifyData& reward) {
  auto data = std::make_shared<OT::Process::PersonalRewardData>();
  data->_missionKey = reward.MissionKey;
  data->_point = reward.Point;
  data->_rewardIndex = reward.RewardIndex;
  OT::OrderedToast::AddProcess(OT::OrderedToast::CreateProcess<OT::Process::PlayNotifyEventPersonalReward>()->SetData(data), true);
}

void OnDarkZoneResult(const T::OnDarkZoneBattleResultData& result) {
  // Deep is the one type with its own mail category; every other dark zone type reads from the
  // plain one.
  const char* category =
      result.DarkZoneType == T::EventDarkZoneType::Deep ? "dark_zone_deep_battle" : "dark_zone_battle";
  using Read = Net::Web::Protocol::MailRead;
  // The result opens over the mode the battle ended in, not over a later one.
  Zov::Scene::Ui::SendFor(Zov::Scene::Ui::OpeningOfMode(),
      std::make_shared<Read>(category, result.ReportId, true), nullptr,
      [](Read& read) {
        if (!read.Receive || !read.Receive->read_message) return;
        using Zov::Scene::Ui::Content::Event::DarkZone::UiPopupDarkZoneResult;
        // A tap beside the replay must not end it.
        if (auto popup = UI_::OpenPopUp<UiPopupDarkZoneResult>(false, false)) {
          // The popup is given the id of the message in the answer, not the report id the request
          // was made with.
          popup->SetData(read.Receive->read_message->message_id);
        }
      },
      nullptr, LockType::Delayed);
}

void OnModuleUpgradeComplete(const T::OnResponseModuleUpgradeComplete& complete) {
  const auto& base = complete.ModuleData();
  if (!base) return;
  // The notice supplies the module id; the level and the name come from the store's own module. A
  // module the store does not hold, or one whose row has no name text (0), shows no toast.
  const auto module = Zov::Data::Manager::Module::Get(base->module_id);
  if (!module) return;
  const auto* row = module->GetBaseTableItem();
  if (!row || row->NAME_ == 0) return;
  // Level 1 means the module was just built, so it takes text 106667; level 2 and up take 106702.
  // The level is the store's, so the wording is right only if the store already holds the new
  // level when this runs.
  const int32_t text = module->Level() == 1 ? kTextModuleBuilt : kTextModuleUpgraded;
  Zov::UI::ShowToastMessage(Text::Format(Extension::ToLocalize(text), row->NAME()));
}
}  // namespace

GameMode::GameMode() = default;
// A clone holds neither the subscriptions nor the bindings.
GameMode::GameMode(const GameMode& other)
    : Engine::Component(other), mode_camera(other.mode_camera), ViewportProjectionValue(other.ViewportProjectionValue) {}
// Defined here because Bindings is complete only in this file, and the unique_ptr that owns it
// needs the full type to delete it. The same holds for the lobby's destructor and its
// LobbyBindings.
GameMode::~GameMode() = default;

void GameMode::VisitReferences(Engine::ReferenceVisitor& v) {
  Engine::Component::VisitReferences(v);
  v(mode_camera);
}

// Created on first use. Pausing and ending the mode clear the container but keep it, so
// subscriptions added afterwards go into the same object.
Rx::CompositeDisposable& GameMode::Cancelables() {
  if (!_cancelables) _cancelables = std::make_unique<Rx::CompositeDisposable>();
  return *_cancelables;
}

void GameMode::SetCameraActive(bool active) {
  if (mode_camera) mode_camera->SetActive(active);
}

// A camera on the mode's camera object itself wins; otherwise the rig on that object names its
// game camera. The result is empty when there is no camera object or it has neither, so callers
// have to test it.
Engine::Ref<Engine::Camera> GameMode::RenderCamera() const {
  if (!mode_camera) return {};
  if (auto own = mode_camera->GetComponent<Engine::Camera>()) return own;
  auto rig = mode_camera->GetComponent<Display::Camera::SECamera>();
  return rig ? rig->game_camera : Engine::Ref<Engine::Camera>();
}

void GameMode::OnDestroy() {
  // Ends a mode that is still running when its object goes. After an orderly end the bindings are
  // already null, so the callbacks are not removed, and the UI roots not released, a second time.
  OnEndMode();
  Engine::Component::OnDestroy();
}

Engine::Routine GameMode::OnBeginMode() {
  (void)kTypes;
  // Has to exist before the socket callback is stored below and before BindNotices, which
  // dereferences it.
  _bindings = std::make_unique<Bindings>();
  // A socket login (the first, or one after a reconnect) brings the
  // resources, ships, fleets and captains up to date.
  _bindings->socketLogIn = Zov::Data::MakeCallback<Zov::Data::Target::OnSocketLogIn>(
      [](const std::shared_ptr<Zov::Data::Target::OnSocketLogIn>&) {
        Net::Web::Manager::Send(std::make_shared<Net::Web::Protocol::Refresh>(
                                    std::vector<Flag>{Flag::Resource, Flag::Ship, Flag::Fleet, Flag::Captain}),
                                LockType::Force);
      });
  if (auto ads = Zov::Utility::Ads::GoogleMobileAdsController::Instance()) ads->LoadAd();
  // The effects and the atlases both modes draw with; outside patch mode the
  // resource manager loads nothing, as the built-in folders stand for the
  // bundles.
  auto resources = Assetbundle::ResourceManager::Instance();
  using Kind = ::BundleDefine::bundleKind;
  for (auto kind : {Kind::effects_config, Kind::effects_json, Kind::effects_prefabs, Kind::atlas_lobbyship,
                    Kind::atlas_fieldobjects}) {
    resources->LoadBundleSync(kind);
  }
  // What arrived before the mode began is shown now.
  OnVipChanged();
  Zov::Data::Local::OrderedToast::Process::AlarmToast::QueueMailAlarms();
  // The starting point for the shield sounds, taken before the notices are bound. A shield that is
  // already up when the mode begins therefore plays no switch-on sound at the first buff notice.
  _isActivatedCommandCenterShield = AnyShieldBuff();
  BindNotices();
  Engine::Ref<GameMode> self(this);
  _bindings->pause = Engine::Application::AddPauseListener([self](bool paused) {
    if (self) self->OnApplicationPause(paused);
  });
  // Gives up one frame after everything is subscribed. A derived mode that awaits this routine
  // goes on with its own loading after that.
  co_await Engine::WaitForNextFrame{};
}

// Builds the callbacks first and registers them afterwards, including the socket login callback
// that OnBeginMode made. A new notice needs a field in Bindings, a registration here and the
// matching removal in OnEndMode; without the removal its callback would stay registered past the
// mode's end.
void GameMode::BindNotices() {
  using Zov::Data::MakeCallback;
  using Zov::Data::Manager;
  auto& b = *_bindings;
  Engine::Ref<GameMode> self(this);
  b.vip = MakeCallback<T::VIPInformation>([](const std::shared_ptr<T::VIPInformation>&) { OnVipChanged(); });
  b.receiveItems = MakeCallback<T::OnNotifyReceiveItems>([](const std::shared_ptr<T::OnNotifyReceiveItems>& t) {
    if (t) UI_::ShowToastReceiveItems(t->ReceiveItems, t->ReceiveMineral, t->ReceiveMetal, t->ReceiveGas, t->ReceiveSilver);
  });
  b.personalReward = MakeCallback<T::OnEventPersonalRewardNotifyData>(
      [](const std::shared_ptr<T::OnEventPersonalRewardNotifyData>& t) {
        if (t) OnPersonalReward(*t);
      });
  b.mailAlarm = MakeCallback<T::DataMail::TargetMailAlarm>([](const std::shared_ptr<T::DataMail::TargetMailAlarm>&) {
    Zov::Data::Local::OrderedToast::Process::AlarmToast::QueueMailAlarms();
  });
  b.darkZoneResult = MakeCallback<T::OnDarkZoneBattleResultData>(
      [](const std::shared_ptr<T::OnDarkZoneBattleResultData>& t) {
        if (t) OnDarkZoneResult(*t);
      });
  b.fleetUpdate = MakeCallback<T::OnFleetInfoUpdate>([](const std::shared_ptr<T::OnFleetInfoUpdate>& t) {
    if (t && t->Fleet && t->Fleet->event_command == kFleetEventCommand999) Zov::Data::PlaySoundUI(kSoundFleetEvent999);
  });
  b.stationBuffs = MakeCallback<T::StationBuffData>([self](const std::shared_ptr<T::StationBuffData>&) {
    if (!self) return;
    const bool shield = AnyShieldBuff();
    // The notice comes for changes of any station buff, while the sound belongs to a change of the
    // shield alone. Shield off to on plays 406239; another buff arriving while the shield is up
    // compares true with true and stays silent; losing the shield plays 406240.
    if (shield == self->_isActivatedCommandCenterShield) return;
    self->_isActivatedCommandCenterShield = shield;
    Zov::Data::PlaySoundUI(shield ? kSoundShieldOn : kSoundShieldOff);
  });
  b.upgradeComplete = MakeCallback<T::OnResponseModuleUpgradeComplete>(
      [](const std::shared_ptr<T::OnResponseModuleUpgradeComplete>& t) {
        if (t) OnModuleUpgradeComplete(*t);
      });
  Manager::AddOnChangeTargetDataCallback<T::OnSocketLogIn>(b.socketLogIn);
  Manager::AddOnChangeTargetDataCallback<T::VIPInformation>(b.vip);
  Manager::AddOnChangeTargetDataCallback<T::OnNotifyReceiveItems>(b.receiveItems);
  Manager::AddOnChangeTargetDataCallback<T::OnEventPersonalRewardNotifyData>(b.personalReward);
  Manager::AddOnChangeTargetDataCallback<T::DataMail::TargetMailAlarm>(b.mailAlarm);
  Manager::AddOnChangeTargetDataCallback<T::OnDarkZoneBattleResultData>(b.darkZoneResult);
  Manager::AddOnChangeTargetDataCallback<T::OnFleetInfoUpdate>(b.fleetUpdate);
  Manager::AddOnChangeTargetDataCallback<T::StationBuffData>(b.stationBuffs);
  Manager::AddOnChangeTargetDataCallback<T::OnResponseModuleUpgradeComplete>(b.upgradeComplete);
  // The activation is announced by the supply ship object itself and not by a store target, so the
  // listener goes onto that object. When the store has no supply ship at this moment, no listener
  // is added and supplyShipListener stays empty.
  b.supplyShip = Manager::Module::GetUnique<T::SupplyShipData>();
  if (b.supplyShip) {
    b.supplyShipListener = b.supplyShip->AddOnActivateSupplyShip([] { Zov::Data::PlaySoundUI(kSoundSupplyShipActivated); });
  }
}

void GameMode::OnEndMode() {
  if (_cancelables) _cancelables->Clear();
  // Entered once per begun mode. A second call, such as the one from OnDestroy after a normal end,
  // just clears the cancelables again, and a mode that has not begun does not close the UI that
  // another mode is showing.
  if (_bindings) {
    using Zov::Data::Manager;
    auto& b = *_bindings;
    Manager::RemoveOnChangeTargetDataCallback<T::OnSocketLogIn>(b.socketLogIn);
    Manager::RemoveOnChangeTargetDataCallback<T::VIPInformation>(b.vip);
    Manager::RemoveOnChangeTargetDataCallback<T::OnNotifyReceiveItems>(b.receiveItems);
    Manager::RemoveOnChangeTargetDataCallback<T::OnEventPersonalRewardNotifyData>(b.personalReward);
    Manager::RemoveOnChangeTargetDataCallback<T::DataMail::TargetMailAlarm>(b.mailAlarm);
    Manager::RemoveOnChangeTargetDataCallback<T::OnDarkZoneBattleResultData>(b.darkZoneResult);
    Manager::RemoveOnChangeTargetDataCallback<T::OnFleetInfoUpdate>(b.fleetUpdate);
    Manager::RemoveOnChangeTargetDataCallback<T::StationBuffData>(b.stationBuffs);
    Manager::RemoveOnChangeTargetDataCallback<T::OnResponseModuleUpgradeComplete>(b.upgradeComplete);
    // The listener id belongs to the ship it was handed out by, so it is removed through the
    // stored pointer rather than through a fresh look-up in the store.
    if (b.supplyShip && b.supplyShipListener) b.supplyShip->RemoveOnActivateSupplyShip(*b.supplyShipListener);
    if (b.pause) Engine::Application::RemoveListener(*b.pause);
    _bindings.reset();
    // The pages of the place being left close with it.
    if (auto root = Zov::Scene::Ui::UiRoot::Instance()) root->OnRelease();
    if (auto root3d = Zov::Scene::Ui::UiRoot3d::Instance()) root3d->OnRelease();
  }
}

void GameMode::OnApplicationQuit() { Net::Socket::Manager::Disconnect(); }

void GameMode::OnApplicationPause(bool paused) {
  if (paused) {
    _isPaused = true;
    // Dropping the token voids a resume still under way: its later callbacks compare their own
    // token with this member, find no match and do nothing.
    _applicationResumeProcess.reset();
    if (_cancelables) _cancelables->Clear();
    Net::Socket::Manager::OnApplicationPause();
    _pausedTime = static_cast<float>(Engine::FrameLoop::Main().Time().realtimeSinceStartup);
    return;
  }
  // A return without a recorded pause is ignored, so the reconnect and the refreshes run once for
  // each pause.
  if (!_isPaused) return;
  _isPaused = false;
  Resume();
}

void GameMode::Resume() {
  // An expired web session ends the session before any reconnect: the
  // socket's resume drops a long-away connection and goes to the intro.
  if (!Net::Web::Manager::IsSessionValid()) {
    // This path takes no lock and passes no callback, so neither OnResumeReady nor FinishResume
    // follows it.
    Net::Socket::Manager::OnApplicationResume();
    return;
  }
  _applicationResumeProcess.reset();
  // A resume cut short by another pause does not reach its own DeactivateLock. Any lock it left is
  // therefore taken off before the new one goes on; the new one is lifted by OnResumeReady or
  // FinishResume.
  Zov::Scene::Ui::Helper::DeactivateLock();
  Zov::Scene::Ui::Helper::ActivateLock(LockType::Force);
  // The pointer's identity marks this one resume; the bool it points to carries no meaning. After
  // pause, resume A, pause, resume B, a late answer of A still carries A's pointer while the
  // member holds B's, so the answer is ignored.
  auto process = std::make_shared<bool>(true);
  _applicationResumeProcess = process;
  Engine::Ref<GameMode> self(this);
  Net::Socket::Manager::OnApplicationResume([self, process](bool ready) {
    if (self && self->_applicationResumeProcess == process) self->OnResumeReady(ready);
  });
}

void GameMode::OnResumeReady(bool ready) {
  // Kept for the supply ship request below, whose answer can arrive after another pause has begun.
  auto process = _applicationResumeProcess;
  // The resume waits only for the reconnect attempt: one that failed (the
  // socket may not log in) still refreshes and tells the store. Only an
  // expired web session, which sends the player to the intro, stops here.
  if (!ready && !Net::Web::Manager::IsSessionValid()) {
    _applicationResumeProcess.reset();
    Zov::Scene::Ui::Helper::DeactivateLock();
    return;
  }
  // Read before the request goes out, because its answer may already change the guild in the
  // store. OnResumeRefreshed needs the earlier id to tell an unchanged guild from a left or a new
  // one; 0 stands for no guild.
  auto guild = Zov::Data::Manager::Guild::MyGuild();
  const int32_t guildId = guild ? guild->guild_id : 0;
  using Call = Net::Web::Protocol::Refresh;
  auto refresh = std::make_shared<Call>(
      std::vector<Flag>{Flag::Task, Flag::Workbench, Flag::FirstKill, Flag::StationLocation, Flag::GuildRank});
  // The end of the resume does not wait for this answer. What can hold it back is the supply ship
  // request below.
  Net::Web::Manager::Send(
      refresh, nullptr,
      [guildId](Call& call) { OnResumeRefreshed(guildId, call); }, nullptr, LockType::Force);
  // The supply ship's state runs on while the application is away.
  const auto supplyShip = Zov::Data::Manager::Module::GetUnique<T::SupplyShipData>();
  if (supplyShip && supplyShip->IsConstructed()) {
    using Get = Net::Web::Protocol::GetModule;
    Engine::Ref<GameMode> self(this);
    // The callback sits in the completion slot, the one whose handlers in the intro test
    // IsSuccess, so it is also reached by a call that failed. The lock is then lifted even when
    // the module could not be read.
    Net::Web::Manager::Send(
        std::make_shared<Get>(supplyShip->ModuleId()),
        [self, process](Get&) {
          if (self && self->_applicationResumeProcess == process) self->FinishResume();
        },
        nullptr, nullptr, LockType::Delayed);
    return;
  }
  // Without a constructed supply ship there is nothing more to wait for, so the resume ends at
  // once, with the refresh possibly still unanswered.
  FinishResume();
}

// The common end of a resume that was not voided. The store is told last, so whatever reacts to
// the resume finds the token cleared and the lock already lifted.
void GameMode::FinishResume() {
  _applicationResumeProcess.reset();
  Zov::Scene::Ui::Helper::DeactivateLock();
  Zov::Data::Manager::UpdateSourceData({std::make_shared<Zov::Data::Source::ApplicationResumed>()});
}

// The lobby's counterpart of Bindings, made and removed by the lobby's own start and end. The
// command center entry differs from the others: it is registered by module type through the module
// store, not by target type.
struct GameModeLobby::LobbyBindings {
  Zov::Data::Callback<T::OnFieldShortcut> shortcut;
  Zov::Data::Callback<T::OnSearchInField> search;
  Zov::Data::Callback<T::RadarApproachList> approaches;
  Zov::Data::Callback<T::CommanderLevelUpReward> commanderLevelUp;
  Zov::Data::Callback<T::TargetSectorAchievementPopupList> sectorAchievements;
  Zov::Data::Manager::Module::ModuleCallback commandCenter;
};

namespace {
// Both keys are used to fetch the objects and again in OnDestroy to remove their entries, so the
// two places have to agree.
constexpr const char* kLobbyGraphicKey = "root_lobby_graphic";
constexpr const char* kMapKey = "map";

// A missing command center counts as level 0, which also feeds the level condition of the guild
// recommendation.
int32_t CommandCenterLevelNow() {
  const auto module = Zov::Data::Manager::Module::GetUnique(Zov::Data::EModuleType::commandcenter);
  return module ? module->Level() : 0;
}

void QueueProcess(const OT::ProcessPtr& process, bool allowOverlap) {
  if (process) OT::OrderedToast::AddProcess(process, allowOverlap);
}

// The commander's level-up: the flag raised by a level change (cleared by the
// check), or a level the server has not yet counted as checked.
bool CommanderLeveledUp(bool orUnchecked) {
  const auto reward = Zov::Data::Manager::Commander::LevelUpReward();
  if (!reward) return false;
  // Runs before orUnchecked is looked at, so the flag is cleared on either path. Otherwise a
  // level-up shown when the lobby begins would still be flagged at the next notice and be shown
  // twice.
  const bool flag = reward->CheckAndClearLevelUpFlag();
  return flag || (orUnchecked && Zov::Data::Manager::Commander::Level() != reward->CheckCommanderLevel);
}

// Works like the commander's check, but the flag sits on the module while the checked level sits
// on a separate reward target. With the module at level 8, a checked level of 7 and no flag, the
// lobby's start gets true and a later notice gets false.
bool CommandCenterLeveledUp(bool orUnchecked) {
  const auto center = Zov::Data::Manager::Module::GetUnique<T::CommandCenterData>();
  const bool flag = center && center->CheckAndClearLevelUpFlag();
  if (flag || !orUnchecked) return flag;
  const auto reward = Zov::Data::Manager::Module::CommandCenterLevelUpReward();
  return reward && CommandCenterLevelNow() != reward->CheckCommandCenterLevel;
}

// The field mode picks the pending shortcut or search up when it begins.
void RunGoToField() {
  if (auto node = Zov::Shortcut::Shortcut::GetByDefineKey(std::string(Zov::Shortcut::Node::GoToField::kTypeID))) {
    node->Execute();
  }
}
}  // namespace

GameModeLobby::GameModeLobby() = default;
// Passes just the base part on. The environment, map, colonies and bindings of a clone start
// empty, so it asks for its own when its mode begins.
GameModeLobby::GameModeLobby(const GameModeLobby& other) : GameMode(other) {}
GameModeLobby::~GameModeLobby() = default;

void GameModeLobby::VisitReferences(Engine::ReferenceVisitor& v) {
  GameMode::VisitReferences(v);
  v(_environmentManager);
  v(_background);
  v(_kolonieRoot);
  for (auto& kolonie : _activatedKolonies) v(kolonie);
}

Engine::Routine GameModeLobby::OnBeginMode() {
  Zov::FieldPosition::SetFieldConfig(Zov::FieldConfig::Instance());
  using Net::Web::Manager;
  namespace P = Net::Web::Protocol;
  // These requests go out before the first await, so their answers can arrive while the bundles
  // and the map are still loading.
  for (auto type : {Zov::Data::EModuleType::manufacture, Zov::Data::EModuleType::exchange,
                    Zov::Data::EModuleType::blackmarket}) {
    Manager::Send(std::make_shared<P::RefreshModule>(type), LockType::Delayed);
  }
  Manager::Send(std::make_shared<P::RefreshHeroInventory>(), LockType::Delayed);
  Manager::Send(std::make_shared<P::GetSectorAchievementPopupList>(), LockType::Delayed);
  // Its answer brings the time capsules; the notice of a completed one waits
  // in the ordered toasts until the home base can show it.
  Manager::Send(
      std::make_shared<P::TimeBoxGet>(), nullptr,
      [](P::TimeBoxGet&) {
        OT::OrderedToast::AddProcess(OT::OrderedToast::CreateProcess<OT::Process::NotifyCompletedTimeCapsule>(), true);
      },
      nullptr, LockType::None);
  // The shared part has to finish first: it makes _bindings, loads the common effects and atlases,
  // and binds the notices. The lobby's own scenery follows.
  Engine::Routine base = GameMode::OnBeginMode();
  co_await std::move(base);
  Assetbundle::ResourceManager::Instance()->LoadBundleSync(::BundleDefine::bundleKind::lobbyship);
  // The camera starts at the opening cinematic's last pose when one is
  // pending; the pose is used up either way.
  if (auto camera = GameModeManager::LobbyCamera()) camera->ResetCamera();
  if (auto initCamera = Zov::Data::Manager::Tutorial::InitCamera()) initCamera->IsUnused = false;

  using Zov::Scene::PreLoad::LoadedObject;
  // Fetched when the mode has none yet. Ending the mode switches the environment off without
  // destroying it, so a return to the home base reactivates the same object. If the graphic cannot
  // be had, the lobby goes on without an environment.
  if (!_environmentManager) {
    auto graphic = LoadedObject::Get(::BundleDefine::bundleKind::scene_gamemodelobby, kLobbyGraphicKey,
                                     kLobbyGraphicKey, transform());
    if (graphic) _environmentManager = graphic->GetComponent<Zov::Scene::EnvironmentManager>();
  }
  if (_environmentManager) {
    _environmentManager->sceneObject()->SetActive(true);
    _environmentManager->OnEnter();
  }
  // The map comes before the colonies, because loading it finds the root they are attached to.
  LoadMapInternal();
  LoadKolonies();
  Zov::Scene::Lobby::Module::Manager::OnEnter();
  Zov::Startup::ReportHomeBaseModules();
  QueueGuildRecommendation();
  // At the start, levels not yet counted as checked are celebrated too, which catches a level-up
  // gained outside the home base. The callbacks below pass false and react to the flag alone;
  // otherwise every notice would queue the toast again until the checked level caught up.
  if (CommanderLeveledUp(true)) QueueProcess(OT::OrderedToast::CreateProcess<OT::Process::PlayCommanderLevelUp>(), true);
  if (CommandCenterLeveledUp(true)) {
    QueueProcess(OT::OrderedToast::CreateProcess<OT::Process::PlayCommandCenterLevelUp>(), true);
  }
  Field::Battle::Manager::OnEnterGameModeLobby();
  Zov::Scene::Lobby::Roaming::Event::OnEnter();
  Zov::Startup::ReportRoamingShips();
  // Approaches already in the store are handled once here; the callback registered below takes
  // care of later changes.
  OnApproachList(Zov::Data::Manager::Common::ApproachInfo());

  // No await lies between the OnEnter calls above and this line, so the bindings exist just when
  // those managers have been entered. OnEndMode relies on that to decide whether they have to be
  // left; an await added in between would break it.
  _lobbyBindings = std::make_unique<LobbyBindings>();
  auto& b = *_lobbyBindings;
  Engine::Ref<GameModeLobby> self(this);
  using Zov::Data::MakeCallback;
  b.shortcut = MakeCallback<T::OnFieldShortcut>([](const std::shared_ptr<T::OnFieldShortcut>& t) {
    if (t && t->IsOn()) RunGoToField();
  });
  b.search = MakeCallback<T::OnSearchInField>([](const std::shared_ptr<T::OnSearchInField>&) { RunGoToField(); });
  b.approaches = MakeCallback<T::RadarApproachList>([](const std::shared_ptr<T::RadarApproachList>& list) {
    OnApproachList(list);
  });
  b.commanderLevelUp = MakeCallback<T::CommanderLevelUpReward>([](const std::shared_ptr<T::CommanderLevelUpReward>&) {
    if (CommanderLeveledUp(false)) {
      QueueProcess(OT::OrderedToast::CreateProcess<OT::Process::PlayCommanderLevelUp>(), true);
    }
  });
  b.sectorAchievements = MakeCallback<T::TargetSectorAchievementPopupList>(
      [](const std::shared_ptr<T::TargetSectorAchievementPopupList>& list) {
        // An empty list opens nothing. This is the one toast of the lobby that is queued with
        // allowOverlap false.
        if (list && !list->PopupInformations.empty()) {
          QueueProcess(OT::OrderedToast::CreateProcess("OpenUiPopupSectorAchievementMissionClear"), false);
        }
      });
  b.commandCenter = MakeCallback<T::ModuleData>([self](const std::shared_ptr<T::ModuleData>&) {
    if (!self || !CommandCenterLeveledUp(false)) return;
    // A higher command center level can unlock more colonies, so the set is rebuilt before the
    // toast is queued. The check clears the flag, so further notices at the same level do not
    // rebuild it.
    self->LoadKolonies();
    QueueProcess(OT::OrderedToast::CreateProcess<OT::Process::PlayCommandCenterLevelUp>(), true);
  });
  using Store = Zov::Data::Manager;
  Store::AddOnChangeTargetDataCallback<T::OnFieldShortcut>(b.shortcut);
  Store::AddOnChangeTargetDataCallback<T::OnSearchInField>(b.search);
  Store::AddOnChangeTargetDataCallback<T::RadarApproachList>(b.approaches);
  Store::AddOnChangeTargetDataCallback<T::CommanderLevelUpReward>(b.commanderLevelUp);
  Store::AddOnChangeTargetDataCallback<T::TargetSectorAchievementPopupList>(b.sectorAchievements);
  Store::Module::AddOnChangeCallbackAll(Zov::Data::EModuleType::commandcenter, b.commandCenter);

  // Uses the transition configuration when there is one and the built-in default values otherwise.
  // A count of 0 skips the wait. The "Lobby" trigger comes after these frames, so what it starts
  // finds the map, the managers and the callbacks in place.
  const int frames = GameModeManager::SceneTransitionConfig()
                         ? GameModeManager::SceneTransitionConfig()->ValuesFor(true).FrameCountForWaitForLoad
                         : SceneTransitionConfigValues().FrameCountForWaitForLoad;
  for (int i = 0; i < frames; ++i) co_await Engine::WaitForNextFrame{};
  using Zov::Data::Local::Trigger::TriggerType::TriggerLocated;
  Trigger::Trigger::Update(std::make_shared<TriggerLocated>("Lobby"));
  Zov::Startup::RunReport::Step("trigger Lobby");
}

bool GameModeLobby::LoadMapInternal() {
  using Zov::Scene::PreLoad::LoadedObject;
  // Fetched when this object holds no map yet; later visits just switch the kept one on again.
  if (!_background) {
    _background = LoadedObject::Get(::BundleDefine::bundleKind::lobby, kMapKey, kMapKey, transform());
    if (_background) {
      _background->SetActive(true);
      // The colonies hang below the map's "kolonie" node, under its child "root". When the node is
      // not found, _kolonieRoot stays empty and LoadKolonies neither attaches nor activates
      // anything.
      if (auto kolonie = Zov::Utility::Find::FindChildRecursively(_background->transform(), "kolonie")) {
        _kolonieRoot = kolonie->Find("root");
      }
    }
  }
  if (_background) _background->SetActive(true);
  return true;
}

// Switches the shown colonies off and forgets them here, but does not destroy them. Their
// LoadedObject entries stay until OnDestroy removes them, so LoadKolonies can ask for the same
// ones again.
void GameModeLobby::HideKolonies() {
  for (auto& kolonie : _activatedKolonies) {
    if (kolonie) kolonie->SetActive(false);
  }
  _activatedKolonies.clear();
}

void GameModeLobby::LoadKolonies() {
  const auto center = Zov::Data::Manager::Module::GetUnique(Zov::Data::EModuleType::commandcenter);
  // Returns before HideKolonies, so the colonies on show stay as they are while the store has no
  // command center.
  if (!center || center->Level() < 0) return;
  const int32_t level = center->Level();
  HideKolonies();
  using Zov::Scene::PreLoad::LoadedObject;
  for (const auto& entry : Table::Manager::obj_kolonie.dicData) {
    const auto& row = entry.value;
    // The unlocks add up: at level 5, rows that need 3 and 5 are both shown, and a row that needs
    // 6 is skipped.
    if (!row || row->COMMAND_CENTER_LV > level) continue;
    auto kolonie = LoadedObject::Get(::BundleDefine::bundleKind::lobby, row->KOLONIE, row->KOLONIE);
    if (kolonie && _kolonieRoot) {
      kolonie->transform()->SetParent(_kolonieRoot, false);
      kolonie->transform()->localRotation(Engine::Quaternion::identity());
      kolonie->SetActive(true);
    }
    // The entry can be empty when the colony could not be loaded, which is why HideKolonies tests
    // each one.
    _activatedKolonies.push_back(kolonie);
  }
}

void GameModeLobby::QueueGuildRecommendation() {
  const int32_t draw = Engine::Random::Range(0, 100);
  const float dice = Table::Manager::game_config.GetFloat("GUILD_AD_MSG_DICE1");
  const int32_t requiredLevel = Table::Manager::game_config.GetInt("GUILD_AD_COMMAND_CENTER_LV");
  const auto guild = Zov::Data::Manager::Guild::MyGuild();
  const bool inGuild = guild && guild->guild_id != 0;
  // All three conditions have to hold: no guild (none, or id 0), a high enough command center and
  // a lucky draw. The draw succeeds up to and including the configured value: with 30, draws of 0
  // to 30 pass and 31 does not.
  if (!inGuild && CommandCenterLevelNow() >= requiredLevel && dice >= static_cast<float>(draw)) {
    QueueProcess(OT::OrderedToast::CreateProcess<OT::Process::OpenUiGuildRecommend>(), true);
  }
}

void GameMode::OnApproachList(const std::shared_ptr<T::RadarApproachList>& list) {
  // The three counts are summed, so one approach of any kind is enough for the alarm. A missing
  // list counts as no approach.
  if (!list || list->AttackCount() + list->ScoutCount() + list->SupportCount() == 0) return;
  using Zov::Scene::Ui::Content::Fx::Screen::UiScreenAlarm;
  auto layer = UI_::Uncontrollerble();
  // The list can change many times during one approach; the test for an opened alarm keeps a
  // second frame from being stacked on the first.
  if (layer && !layer->GetOpened(std::type_index(typeid(UiScreenAlarm)))) layer->OpenUiFrame<UiScreenAlarm>(false);
}

void GameModeLobby::OnEndMode() {
  // The scenery is switched off, not destroyed, so the next visit can show it again without
  // fetching it.
  HideKolonies();
  if (_background) _background->SetActive(false);
  if (_environmentManager) {
    _environmentManager->OnLeave();
    _environmentManager->sceneObject()->SetActive(false);
  }
  if (_lobbyBindings) {
    using Zov::Data::Manager;
    auto& b = *_lobbyBindings;
    Manager::RemoveOnChangeTargetDataCallback<T::OnFieldShortcut>(b.shortcut);
    Manager::RemoveOnChangeTargetDataCallback<T::OnSearchInField>(b.search);
    Manager::RemoveOnChangeTargetDataCallback<T::RadarApproachList>(b.approaches);
    Manager::RemoveOnChangeTargetDataCallback<T::CommanderLevelUpReward>(b.commanderLevelUp);
    Manager::RemoveOnChangeTargetDataCallback<T::TargetSectorAchievementPopupList>(b.sectorAchievements);
    Manager::Module::RemoveOnChangeCallbackAll(Zov::Data::EModuleType::commandcenter, b.commandCenter);
    _lobbyBindings.reset();
    // The managers are left in the reverse order of their entry: roaming ships, then battles, then
    // modules.
    Zov::Scene::Lobby::Roaming::Event::OnLeave();
    Field::Battle::Manager::OnLeaveGameModeLobby();
    Zov::Scene::Lobby::Module::Manager::OnLeave();
  }
  // Comes last, because it closes the UI roots; the lobby's callbacks are gone and its managers
  // left by then.
  GameMode::OnEndMode();
}

void GameModeLobby::OnDestroy() {
  // The mode is ended before the entries below are removed, while the loaded objects can still be
  // reached.
  GameMode::OnDestroy();
  _kolonieRoot = nullptr;
  // The base map, its colonies and the environment go with this object (a
  // scene switch below 3100 MB of memory destroys it): their entries go too,
  // so the next home base makes them again rather than finding dead entries
  // and staying without its environment for the rest of the session.
  using Zov::Scene::PreLoad::LoadedObject;
  // Goes through the whole table and not through _activatedKolonies, which holds at most the
  // current set and is emptied when the colonies are hidden.
  for (const auto& entry : Table::Manager::obj_kolonie.dicData) {
    if (entry.value) LoadedObject::Remove(entry.value->KOLONIE);
  }
  LoadedObject::Remove(kMapKey);
  LoadedObject::Remove(kLobbyGraphicKey);
}

}  // namespace Zov::Scene::Mode
