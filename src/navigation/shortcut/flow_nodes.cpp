/*
 * Carries out the steps that switch between lobby and field, plus the small steps that refresh
 * data, show or hide the UI, set tutorial states and wait for a web call. A mode change registers
 * for the load end first, then asks for the new mode, and the step ends from that callback.
 * Callbacks that need their node hold it weakly, and those that could meet a newer run compare the
 * run id first. Listeners and locks belong to the waiting node, which gives them back when the
 * wait ends or when it is destroyed.
 */
#include "navigation/shortcut/flow_nodes.h"

#include "core/x/x_util.h"

#include <charconv>
#include <climits>
#include <optional>
#include <utility>

#include "core/data/module_type.h"
#include "core/ui/ui_seam.h"
#include "core/util/debug/debug.h"
#include "core/util/text/string_format.h"
#include "data/state/base/module_data.h"
#include "data/state/signal_records.h"
#include "data/store/categories/module.h"
#include "data/store/categories/tutorial.h"
#include "data/store/local/local_seams.h"
#include "data/store/manager.h"
#include "data/store/signal_targets.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "navigation/shortcut/scene_transition_config.h"
#include "navigation/shortcut/shortcut.h"
#include "navigation/trigger/trigger.h"
#include "navigation/trigger/trigger_type.h"
#include "navigation/shortcut/step_send.h"
#include "net/protocol/account/refresh_calls.h"
#include "net/protocol/station/station_calls.h"
#include "net/web_manager.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/seam.h"
#include "platform/rx/frame_sources.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/timeline.h"
#include "ui/widgets/ui_wait.h"

namespace Zov::Scene {
SceneTransitionConfig& SceneTransitionConfig::Instance() {
  static Engine::ResettableStatic<SceneTransitionConfig> config("Zov.Scene.SceneTransitionConfig");
  return *config;
}
}  // namespace Zov::Scene

namespace Zov::Shortcut::Node {

namespace {

using LoadEndCallback = Data::Callback<Data::Target::OnLoadEnd>;

// A seam that is not installed reads as "not in the lobby", and the check on the left keeps it
// from being called. InField works the same way, so both can be false at once.
bool InLobby() {
  const auto& seam = Data::Local::LocalSeamsOf().IsGameModeLobby;
  return Engine::SeamInstalled("Zov::Data::Local::LocalSeamsOf().IsGameModeLobby", seam) && seam();
}

bool InField() {
  const auto& seam = Data::Local::LocalSeamsOf().IsGameModeField;
  return Engine::SeamInstalled("Zov::Data::Local::LocalSeamsOf().IsGameModeField", seam) && seam();
}

const Scene::SceneTransitionConfig::Values& CurrentTransition() {
  const auto& config = Scene::SceneTransitionConfig::Instance();
  // Whatever is not the lobby gets the field's values, including the case where neither mode can
  // be told.
  return InLobby() ? config.Lobby : config.Field;
}

void ClosePopupsAndBackToMain() {
  UI::CloseAllPopUp();
  // The main page is opened only when some page is open; otherwise closing the popups is enough.
  if (UI::IsOpenedPage()) UI::OpenMainPage();
}

void Post(Data::SourceDataPtr record) { Data::Manager::UpdateSourceData({std::move(record)}); }

}  // namespace

// What the two mode nodes share: the load-end registration and the wait of
// an ancestor after it.
struct ModeChange {
  template <class TNode>
  static void Start(TNode& node, ShortcutGameMode mode) {
    // The registered callback holds the node weakly, so waiting for a load does not keep a dropped
    // node alive. The run id tells this run from a later one of the same node.
    std::weak_ptr<BaseShortcutNode> weak = node.weak_from_this();
    const uint64_t run = node.RunId();
    auto end = node.EndLater();
    const bool isTarget = node.IsTargetNode();
    auto callback = Data::MakeCallback<Data::Target::OnLoadEnd>([weak, run, end, isTarget](
                                                                    const std::shared_ptr<Data::Target::OnLoadEnd>&) {
      auto held = std::dynamic_pointer_cast<TNode>(weak.lock());
      if (!held) return;
      // Comes before the run check so that a callback of a dropped run also takes itself off the
      // list.
      StopListening(*held);
      if (!held->IsRun(run)) return;
      // The target of a shortcut has no step after it, so it ends at once and skips the five-frame
      // wait.
      if (isTarget) {
        end(ResultEndProcess::Success);
        return;
      }
      // The next step starts when the new mode has settled its first frames.
      Scene::Ui::Helper::ActivateLock(Scene::Ui::LockType::WithoutUi);
      auto wait = std::make_shared<Rx::Disposable>();
      // A set _wait also marks that the lock is held. Release relies on this to decide whether
      // there is a lock to give back.
      held->_wait = wait;
      *wait = Rx::TimerFrame(5).Subscribe([weak, end](int64_t) {
        Scene::Ui::Helper::DeactivateLock();
        // Cleared before the step ends, so that a later Release does not take the lock down a
        // second time.
        if (auto node = std::dynamic_pointer_cast<TNode>(weak.lock())) node->_wait.reset();
        end(ResultEndProcess::Success);
      });
    });
    // Drops the registration of an earlier run, so a node has at most one callback on the list.
    // The new one is kept in _loadEnd because removal needs the same pointer.
    StopListening(node);
    node._loadEnd = std::const_pointer_cast<Data::OnChange<Data::Target::OnLoadEnd>>(callback);
    // Registered before the mode change is requested, so a load that ends during that request is
    // not missed.
    Data::Manager::AddOnChangeTargetDataCallback<Data::Target::OnLoadEnd>(callback);
    ClosePopupsAndBackToMain();
    const auto& change = ShortcutSeamsOf().ChangeGameMode;
    if (Engine::SeamInstalled("Zov::Shortcut::ShortcutSeamsOf().ChangeGameMode", change)) change(mode);
  }

  template <class TNode>
  static void StopListening(TNode& node) {
    // Does nothing when no callback is registered, so it can be called repeatedly: from Start,
    // from the callback and from the destructor.
    if (auto registered = std::static_pointer_cast<const Data::OnChange<Data::Target::OnLoadEnd>>(node._loadEnd)) {
      Data::Manager::RemoveOnChangeTargetDataCallback<Data::Target::OnLoadEnd>(registered);
    }
    node._loadEnd.reset();
  }

  // A node let go during its five-frame wait gives the lock back.
  template <class TNode>
  static void Release(TNode& node) {
    StopListening(node);
    if (auto wait = std::static_pointer_cast<Rx::Disposable>(node._wait)) {
      wait->Dispose();
      Scene::Ui::Helper::DeactivateLock();
    }
    node._wait.reset();
  }
};

// ---- GoToLobby ----

GoToLobby::~GoToLobby() { ModeChange::Release(*this); }

void GoToLobby::Process() {
  // Already in the lobby, the step ends without touching popups or pages; only a real change
  // closes them.
  if (InLobby()) {
    EndProcess(ResultEndProcess::Success);
    return;
  }
  ModeChange::Start(*this, ShortcutGameMode::Lobby);
}

// ---- GoToField ----

GoToField::~GoToField() { ModeChange::Release(*this); }

bool GoToField::InspectProcess() {
  // The command centre must have reached the configured level: with 4 required, level 3 gets a
  // toast naming 4 and is refused, while level 4 passes. A missing command centre counts as level
  // 0.
  const int32_t required = Table::Manager::game_config.GetInt("OPEN_BUTTON_SECTOR_MOVE");
  auto commandCenter = Data::Manager::Module::GetUnique(Data::EModuleType::commandcenter);
  const int32_t level = commandCenter ? commandCenter->Level() : 0;
  if (level >= required) return true;
  UI::ShowToastMessage(Text::Format(Extension::ToLocalize(106113), required));
  return false;
}

void GoToField::Process() {
  const bool inField = InField();
  // A step that merely passes through while the field is already up leaves the open pages alone.
  // As the target, it brings the player back to the main page even when no mode change is needed.
  if (IsTargetNode() || !inField) ClosePopupsAndBackToMain();
  if (inField) {
    EndProcess(ResultEndProcess::Success);
    return;
  }
  ModeChange::Start(*this, ShortcutGameMode::Field);
}

// ---- Refresh ----

namespace {
// Names match exactly, including case; other text is tried as a plain number. "Fleet" gives that
// flag's value, "12" gives 12 without a check against the known flags, and "fleet" gives nothing.
std::optional<int32_t> RefreshFlagOf(const std::string& text) {
  using Flag = Net::Socket::RefreshFlag;
  static const std::pair<const char*, Flag> kNames[] = {
      {"Module", Flag::Module},         {"Workbench", Flag::Workbench},
      {"Task", Flag::Task},             {"Ship", Flag::Ship},
      {"Captain", Flag::Captain},       {"Resource", Flag::Resource},
      {"Commander", Flag::Commander},   {"Inventory", Flag::Inventory},
      {"GuildRank", Flag::GuildRank},   {"Fleet", Flag::Fleet},
      {"FirstKill", Flag::FirstKill},   {"ActionPoint", Flag::ActionPoint},
      {"StationBuffList", Flag::StationBuffList}, {"BattleCount", Flag::BattleCount},
      {"StationLocation", Flag::StationLocation},
  };
  for (const auto& [name, flag] : kNames) {
    if (text == name) return static_cast<int32_t>(flag);
  }
  return XUtil::TryParseInvariantInt(text);
}
}  // namespace

void Refresh::Process() {
  if (const auto flag = RefreshFlagOf(GetValue<std::string>(0))) {
    using Call = Net::Web::Protocol::Refresh;
    // All three callbacks are empty and no lock is asked for, because the step does not wait for
    // the answer. It ends as Success right after sending, and an unknown name does not stop the
    // flow either.
    Net::Web::Manager::Send(std::make_shared<Call>(*flag), Call::OnComplete{}, Call::OnComplete{}, Call::OnComplete{},
                            Scene::Ui::LockType::None);
  } else {
    Debug::LogErrorFormat("{0} : \"{1}\" names no refresh flag, nothing is sent", FullName(), GetValue<std::string>(0));
  }
  EndProcess(ResultEndProcess::Success);
}

// ---- CloseAllUI, ShowUiMain, HideUiMain ----

void CloseAllUI::Process() {
  UI::CloseAllPopUp();
  UI::OpenMainPage();
  UI::CloseAllFocus();
  using Data::Local::Trigger::TriggerType::TriggerUI;
  // Raised after the close calls, so whatever reacts to the trigger runs once closing has been
  // requested.
  Trigger::Trigger::Update(std::make_shared<TriggerUI>("All", TriggerUI::UIState::Close));
  EndProcess(ResultEndProcess::Success);
}

PlayTimeline& PlayTimeline::SetTimelineName(const std::string& name) {
  SetValue(0, name);
  return *this;
}

void PlayTimeline::Process() {
  auto end = EndLater();
  // The step stays open until the timeline calls back; the director handed to the callback is not
  // used.
  DevKit_::_Timeline::Timeline::instance()->Play(
      GetValue<std::string>(0), [end](const Engine::Ref<Engine::PlayableDirector>&) { end(ResultEndProcess::Success); });
}

void GoToCinematicToLobby::Process() {
  ZOV_CALL_SEAM(ShortcutSeamsOf().GoToLobbyScene);
  EndProcess(ResultEndProcess::Success);
}

Wait& Wait::SetDuration(float duration) {
  SetValue(0, duration);
  return *this;
}

void Wait::Process() {
  // The duration only goes to the opened guide content. The step itself ends at once and does not
  // hold back the next one for that time.
  if (auto wait = UI_::OpenGuideContent<Scene::Ui::Content::UiWait>()) wait->Set(GetValue<float>(0));
  EndProcess(ResultEndProcess::Success);
}

void CloseFocusUI::Process() {
  UI::CloseAllFocus();
  EndProcess(ResultEndProcess::Success);
}

void ShowUiMain::Process() {
  auto record = std::make_shared<Data::Source::ShowMainUi>();
  // The delay is taken from the mode that is current when the step runs, not when it was built.
  record->Delay = CurrentTransition().UiShowDelay;
  auto end = EndLater();
  // Set before Post, since the record is handed over there. This step waits for the UI to finish
  // showing, whereas HideUiMain ends right after posting.
  record->OnFinished = [end] { end(ResultEndProcess::Success); };
  Post(record);
}

void HideUiMain::Process() {
  auto record = std::make_shared<Data::Source::HideMainUi>();
  record->Delay = CurrentTransition().UiHideDelay;
  Post(record);
  EndProcess(ResultEndProcess::Success);
}

// ---- TutorialSet ----

namespace {
// An unknown name gives no value rather than None, so Process can tell a wrong text from a real
// request for None.
std::optional<TutorialSet::State> TutorialStateOf(const std::string& name) {
  using S = TutorialSet::State;
  static const std::pair<const char*, S> kNames[] = {
      {"None", S::None}, {"Running", S::Running}, {"End", S::End}, {"Communicating", S::Communicating}};
  for (const auto& [text, state] : kNames) {
    if (name == text) return state;
  }
  return std::nullopt;
}
// The reverse of TutorialStateOf. A state added to the enum has to go into both, otherwise it is
// written to the slot as "None".
const char* StateName(TutorialSet::State state) {
  switch (state) {
    case TutorialSet::State::None: return "None";
    case TutorialSet::State::Running: return "Running";
    case TutorialSet::State::End: return "End";
    case TutorialSet::State::Communicating: return "Communicating";
  }
  return "None";
}
}  // namespace

TutorialSet& TutorialSet::SetState(const std::string& tutorialId, State state) {
  SetValue(0, tutorialId);
  // The state is stored as its name, because Process reads slot 1 as text and turns it back into a
  // state.
  SetValue(1, std::string(StateName(state)));
  return *this;
}

void TutorialSet::Process() {
  const auto state = TutorialStateOf(GetValue<std::string>(1));
  if (!state) {
    Debug::LogErrorFormat("{0} : \"{1}\" names no tutorial state", FullName(), GetValue<std::string>(1));
    // The run is given up without an end result, so an unknown state counts as neither Success nor
    // Fail.
    AbandonRun();
    return;
  }
  auto end = EndLater();
  std::weak_ptr<BaseShortcutNode> weak = weak_from_this();
  const uint64_t run = RunId();
  using DataState = Data::Manager::Tutorial::State;
  Data::Manager::Tutorial::SetState(
      GetValue<std::string>(0), static_cast<DataState>(*state), [end] { end(ResultEndProcess::Success); },
      // A refused state never ends the step: the run is given up, so the
      // running list does not keep it for the session.
      [weak, run] {
        auto node = std::static_pointer_cast<TutorialSet>(weak.lock());
        // A refusal that arrives after the node was restarted must not abandon the newer run.
        if (node && node->IsRun(run)) node->AbandonRun();
      });
}

// ---- WaitForProtocolComplete ----

WaitForProtocolComplete::~WaitForProtocolComplete() { StopListening(); }

WaitForProtocolComplete& WaitForProtocolComplete::SetProtocolName(const std::string& name) {
  SetValue(0, name);
  return *this;
}

// A wait without a protocol name is refused before any lock is taken or listener added.
bool WaitForProtocolComplete::InspectProcess() { return !GetValue<std::string>(0).empty(); }

void WaitForProtocolComplete::StopListening() {
  // Zero stands for "no listener", and _locked records whether this node holds the lock. Both are
  // reset here, so repeated calls neither remove twice nor give back a lock the node does not
  // hold.
  if (_listener != 0) {
    Net::Web::Manager::OnCompleteProtocol().Remove(_listener);
    _listener = 0;
  }
  if (_locked) {
    _locked = false;
    Scene::Ui::Helper::DeactivateLock();
  }
}

void WaitForProtocolComplete::Process() {
  // Ends a wait left from an earlier run first; otherwise its listener would be lost when
  // _listener is overwritten and its lock would never be given back.
  StopListening();
  Scene::Ui::Helper::ActivateLock(Scene::Ui::LockType::WithoutUi);
  _locked = true;
  std::weak_ptr<BaseShortcutNode> weak = weak_from_this();
  const uint64_t run = RunId();
  auto end = EndLater();
  const std::string name = GetValue<std::string>(0);
  _listener = Net::Web::Manager::OnCompleteProtocol().Add([weak, run, end, name](Net::Web::IProtocol& call) {
    auto node = std::static_pointer_cast<WaitForProtocolComplete>(weak.lock());
    if (!node) return;
    if (!node->IsRun(run)) {
      // Cleared while waiting: the wait of the dropped run ends here.
      node->StopListening();
      return;
    }
    const bool success = call.IsSuccess();
    // Names are compared only for successful calls. While waiting for "A", a successful "B" is
    // ignored, a successful "A" ends the step as Success, and a failed call of either name ends it
    // as Fail.
    if (success && call.Name() != name) return;
    // The listener and the lock go before the step ends, so nothing of this wait remains when the
    // flow moves on.
    node->StopListening();
    end(success ? ResultEndProcess::Success : ResultEndProcess::Fail);
  });
}

// ---- UseRandomTeleport ----

void UseRandomTeleport::Process() {
  UI::CloseAllPopUp();
  UI::OpenMainPage();
  using Call = Net::Web::Protocol::StationMove;
  auto end = EndLater();
  // Slot 0 is read while the call is built, so later changes to the slots do not reach the
  // request. The callback does not look at the answer and ends the step as Success.
  SendForStep(end, std::make_shared<Call>(Engine::Vector2Int{0, 0}, GetValue<std::string>(0), true),
                          Call::OnComplete([end](Call&) { end(ResultEndProcess::Success); }));
}

}  // namespace Zov::Shortcut::Node
