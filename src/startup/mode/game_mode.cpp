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
#include "platform/engine/frame_loop.h"
#include <optional>
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "data/store/categories/tutorial.h"
#include "startup/assetbundle/resource_manager.h"
#include "startup/client/run_report.h"
#include "startup/mode/game_mode_manager.h"
#include "startup/mode/scene_transition_config.h"

namespace Zov::Scene::Mode {

namespace {
const bool kTypes = [] {
  Engine::TemplateTypes::Register<GameMode>("Zov.Scene.Mode.GameMode").Field("mode_camera", &GameMode::mode_camera);
  Engine::TemplateTypes::Register<GameModeLobby>(GameModeLobby::FullName).Inherits<GameMode>();
  return true;
}();

using Flag = Net::Web::Protocol::Refresh::Flag;
using LockType = Zov::Scene::Ui::LockType;
using GuildFlag = Net::Web::Protocol::RefreshGuild::Flag;

void SendGuildAndChat() {
  Net::Web::Manager::Send(std::make_shared<Net::Web::Protocol::RefreshGuild>(std::vector<GuildFlag>{
                              GuildFlag::Info, GuildFlag::GuildBuilding, GuildFlag::War, GuildFlag::Support}),
                          LockType::Delayed);
  Net::Web::Manager::Send(std::make_shared<Net::Web::Protocol::GetPrevChattingMessage>(int32_t{1}, int64_t{0}), LockType::Delayed);
}

// The guild the resume refresh answered against the one the client held.
void OnResumeRefreshed(int32_t heldGuildId, Net::Web::Protocol::Refresh& call) {
  const auto info = call.Receive ? call.Receive->refresh_info : nullptr;
  if (!info || info->account.empty()) {
    SendGuildAndChat();
    return;
  }
  const int32_t guildId = info->account.front();
  if (guildId == heldGuildId) {
    if (guildId != 0) {
      Net::Web::Manager::Send(std::make_shared<Net::Web::Protocol::RefreshGuild>(std::vector<GuildFlag>{
                                  GuildFlag::GuildBuilding, GuildFlag::War, GuildFlag::Support}),
                              LockType::None);
    }
  } else if (guildId == 0) {
    Net::Web::Protocol::ClientState::ClearChatGroup("guild");
    Net::Web::Protocol::ClientState::ClearAllGuildFlags();
  } else {
    SendGuildAndChat();
  }
}
}  // namespace

struct GameMode::Bindings {
  Zov::Data::Callback<Zov::Data::Target::OnSocketLogIn> socketLogIn;
  std::optional<Engine::Application::ListenerId> pause;
};

GameMode::GameMode() = default;
// A clone holds neither the subscriptions nor the bindings.
GameMode::GameMode(const GameMode& other) : Engine::Component(other), mode_camera(other.mode_camera) {}
GameMode::~GameMode() = default;

void GameMode::VisitReferences(Engine::ReferenceVisitor& v) {
  Engine::Component::VisitReferences(v);
  v(mode_camera);
}

Rx::CompositeDisposable& GameMode::Cancelables() {
  if (!_cancelables) _cancelables = std::make_unique<Rx::CompositeDisposable>();
  return *_cancelables;
}

void GameMode::SetCameraActive(bool active) {
  if (mode_camera) mode_camera->SetActive(active);
}

void GameMode::OnDestroy() {
  OnEndMode();
  Engine::Component::OnDestroy();
}

Engine::Routine GameMode::OnBeginMode() {
  (void)kTypes;
  _bindings = std::make_unique<Bindings>();
  // A socket login (the first, or one after a reconnect) brings the
  // resources, ships, fleets and captains up to date.
  _bindings->socketLogIn = Zov::Data::MakeCallback<Zov::Data::Target::OnSocketLogIn>(
      [](const std::shared_ptr<Zov::Data::Target::OnSocketLogIn>&) {
        Net::Web::Manager::Send(std::make_shared<Net::Web::Protocol::Refresh>(
                                    std::vector<Flag>{Flag::Resource, Flag::Ship, Flag::Fleet, Flag::Captain}),
                                LockType::Force);
      });
  Zov::Data::Manager::AddOnChangeTargetDataCallback<Zov::Data::Target::OnSocketLogIn>(_bindings->socketLogIn);
  // The effects and the atlases both modes draw with; outside patch mode the
  // built-in folders stand for the bundles.
  auto resources = Assetbundle::ResourceManager::Instance();
  if (resources->IsPatchMode()) {
    using Kind = ::BundleDefine::bundleKind;
    for (auto kind : {Kind::effects_config, Kind::effects_json, Kind::effects_prefabs, Kind::atlas_lobbyship,
                      Kind::atlas_fieldobjects}) {
      resources->LoadBundleSync(kind);
    }
  }
  Engine::Ref<GameMode> self(this);
  _bindings->pause = Engine::Application::AddPauseListener([self](bool paused) {
    if (self) self->OnApplicationPause(paused);
  });
  co_await Engine::WaitForNextFrame{};
}

void GameMode::OnEndMode() {
  if (_cancelables) _cancelables->Clear();
  if (_bindings) {
    Zov::Data::Manager::RemoveOnChangeTargetDataCallback<Zov::Data::Target::OnSocketLogIn>(_bindings->socketLogIn);
    if (_bindings->pause) Engine::Application::RemoveListener(*_bindings->pause);
    _bindings.reset();
  }
}

void GameMode::OnApplicationPause(bool paused) {
  if (paused) {
    _isPaused = true;
    _applicationResumeProcess.reset();
    if (_cancelables) _cancelables->Clear();
    Net::Socket::Manager::OnApplicationPause();
    _pausedTime = static_cast<float>(Engine::FrameLoop::Main().Time().realtimeSinceStartup);
    return;
  }
  if (!_isPaused) return;
  _isPaused = false;
  Resume();
}

void GameMode::Resume() {
  // An expired web session ends the session before any reconnect: the
  // socket's resume drops a long-away connection and goes to the intro.
  if (!Net::Web::Manager::IsSessionValid()) {
    Net::Socket::Manager::OnApplicationResume();
    return;
  }
  _applicationResumeProcess.reset();
  Zov::Scene::Ui::Helper::DeactivateLock();
  Zov::Scene::Ui::Helper::ActivateLock(LockType::Force);
  auto process = std::make_shared<bool>(true);
  _applicationResumeProcess = process;
  Engine::Ref<GameMode> self(this);
  Net::Socket::Manager::OnApplicationResume([self, process](bool ready) {
    if (self && self->_applicationResumeProcess == process) self->OnResumeReady(ready);
  });
}

void GameMode::OnResumeReady(bool ready) {
  auto process = _applicationResumeProcess;
  if (!ready) {
    _applicationResumeProcess.reset();
    Zov::Scene::Ui::Helper::DeactivateLock();
    return;
  }
  auto guild = Zov::Data::Manager::Guild::MyGuild();
  const int32_t guildId = guild ? guild->guild_id : 0;
  using Call = Net::Web::Protocol::Refresh;
  auto refresh = std::make_shared<Call>(
      std::vector<Flag>{Flag::Task, Flag::Workbench, Flag::FirstKill, Flag::StationLocation, Flag::GuildRank});
  Net::Web::Manager::Send(
      refresh, nullptr,
      [guildId](Call& call) { OnResumeRefreshed(guildId, call); }, nullptr, LockType::Force);
  (void)process;
  _applicationResumeProcess.reset();
  Zov::Scene::Ui::Helper::DeactivateLock();
  Zov::Data::Manager::UpdateSourceData({std::make_shared<Zov::Data::Source::ApplicationResumed>()});
}

GameModeLobby::GameModeLobby() = default;
GameModeLobby::GameModeLobby(const GameModeLobby& other) : GameMode(other) {}
GameModeLobby::~GameModeLobby() = default;

Engine::Routine GameModeLobby::OnBeginMode() {
  Zov::FieldPosition::SetFieldConfig(Zov::FieldConfig::Instance());
  using Net::Web::Manager;
  namespace P = Net::Web::Protocol;
  for (auto type : {Zov::Data::EModuleType::manufacture, Zov::Data::EModuleType::exchange,
                    Zov::Data::EModuleType::blackmarket}) {
    Manager::Send(std::make_shared<P::RefreshModule>(type), LockType::Delayed);
  }
  Manager::Send(std::make_shared<P::RefreshHeroInventory>(), LockType::Delayed);
  Manager::Send(std::make_shared<P::GetSectorAchievementPopupList>(), LockType::Delayed);
  Manager::Send(std::make_shared<P::TimeBoxGet>(), LockType::None);
  Engine::Routine base = GameMode::OnBeginMode();
  co_await std::move(base);
  if (Assetbundle::ResourceManager::Instance()->IsPatchMode()) {
    Assetbundle::ResourceManager::Instance()->LoadBundleSync(::BundleDefine::bundleKind::lobbyship);
  }
  // The home base has no camera of its own yet; a pending pose of the opening
  // cinematic is used up all the same.
  if (auto initCamera = Zov::Data::Manager::Tutorial::InitCamera()) initCamera->IsUnused = false;
  const int frames = GameModeManager::SceneTransitionConfig()
                         ? GameModeManager::SceneTransitionConfig()->ValuesFor(true).FrameCountForWaitForLoad
                         : SceneTransitionConfigValues().FrameCountForWaitForLoad;
  for (int i = 0; i < frames; ++i) co_await Engine::WaitForNextFrame{};
  using Zov::Data::Local::Trigger::TriggerType::TriggerLocated;
  Trigger::Trigger::Update(std::make_shared<TriggerLocated>("Lobby"));
  Zov::Startup::RunReport::Step("trigger Lobby");
}

void GameModeLobby::OnEndMode() { GameMode::OnEndMode(); }

}  // namespace Zov::Scene::Mode
