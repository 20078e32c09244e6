/*
 * Draws the floating badge over a home-base module and decides what a tap on it does. Callers
 * describe the content as a task, a module state, an event or a shortcut; these paths first stop
 * the watches of the content before, and what they show is drawn by the base SetContent, which
 * sets sprites, sound, animation and click handler. Countdown subscriptions in _timers then turn
 * one content into the next without a new call. The key doubles as the id by which lookups find
 * the badge. Mines use a separate class, driven by a data callback and by how full they are.
 */
#include "lobby/module/ui_lobby_module_state_icon.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "core/time/itimer.h"
#include "data/store/manager.h"
#include "platform/rx/frame_sources.h"
#include "net/protocol/station/mine_calls.h"
#include "net/protocol/common/common_calls.h"
#include "data/tables/manager_decl.h"
#include "data/tables/game_config_table.h"
#include "core/ui/ui_frame_extension.h"
#include "core/time/task_timer.h"
#include "core/util/game/game_enums.h"
#include "core/util/scene/extension.h"
#include "data/state/base/module_data.h"
#include "data/state/base/task_data.h"
#include "data/store/categories/guild.h"
#include "data/store/categories/module.h"
#include "data/store/categories/task.h"
#include "data/store/data_helper.h"
#include "data/store/local/local_seams.h"
#include "data/store/local/toast_message.h"
#include "data/tables/to_localize.h"
#include "display/effect/effect_frame.h"
#include "lobby/lobby_module_manager.h"
#include "lobby/module/lobby_module.h"
#include "lobby/module/module_ship_factory.h"
#include "net/protocol/guild/guild_action_calls.h"
#include "net/protocol/guild/guild_cooperation_calls.h"
#include "net/protocol/station/module_calls.h"
#include "net/protocol/station/production_calls.h"
#include "net/protocol/station/station_calls.h"
#include "net/net_seams.h"
#include "net/web_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/seam.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/box_collider.h"
#include "platform/widgets/button.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "ui/content/toast_message/toast_message_views.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_send.h"
#include "ui/widgets/world/ui_follow_target_in_game.h"
#include "core/util/debug/debug.h"

namespace Zov::Scene::Ui::Content::Lobby {

namespace {

using Zov::Data::ETaskType;
using Zov::Data::EModuleType;
using Zov::Extension::ToLocalize;
namespace Target = Zov::Data::Target;
namespace Protocol = Zov::Net::Web::Protocol;
using Lock = Zov::Net::Web::Manager::LockType;

// Runs during static initialization, so the types are registered before main code asks for them.
// The field names are plain strings with no tie to the member names: renaming a member does not
// rename its field.
const bool kTypes = [] {
  Engine::TemplateTypes::Register<LobbyModuleStateIconAnimation>(LobbyModuleStateIconAnimation::FullName);
  Engine::TemplateTypes::Register<UiLobbyModuleStateIcon>(UiLobbyModuleStateIcon::FullName)
      .Inherits<UiHud>()
      .Field("widgetBackEffectPivot", &UiLobbyModuleStateIcon::widgetBackEffectPivot)
      .Field("spriteIcon", &UiLobbyModuleStateIcon::spriteIcon)
      .Field("spriteExtra", &UiLobbyModuleStateIcon::spriteExtra)
      .Field("spriteItem", &UiLobbyModuleStateIcon::spriteItem)
      .Field("spriteExclamation", &UiLobbyModuleStateIcon::spriteExclamation)
      .Field("widgetFrontEffectPivot", &UiLobbyModuleStateIcon::widgetFrontEffectPivot)
      .Field("buttonTouch", &UiLobbyModuleStateIcon::buttonTouch);
  Engine::TemplateTypes::Register<UiLobbyModuleStateIconMine>(UiLobbyModuleStateIconMine::FullName)
      .Inherits<UiHud>()
      .Field("buttonTouch", &UiLobbyModuleStateIconMine::buttonTouch)
      .Field("spriteGatheringRoot", &UiLobbyModuleStateIconMine::spriteGatheringRoot)
      .Field("spriteGatheringGauge", &UiLobbyModuleStateIconMine::spriteGatheringGauge)
      .Field("spriteFullRoot", &UiLobbyModuleStateIconMine::spriteFullRoot)
      .Field("spriteResourceIcon", &UiLobbyModuleStateIconMine::spriteResourceIcon)
      .Field("widgetFrontEffectPivot", &UiLobbyModuleStateIconMine::widgetFrontEffectPivot);
  Zov::Scene::FindSceneObject::FindSceneObject::RegisterServingClass<BaseUiLobbyModuleStateIcon>();
  return true;
}();

// The lambda takes unsigned char because std::tolower is undefined for negative values, which a
// plain char can hold.
std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

// The result becomes the badge's key, which the lookups compare with the id they are given, so
// changing a string here changes the id under which the badge is found. An unlisted type gives an
// empty key.
std::string TaskTypeName(ETaskType type) {
  switch (type) {
    case ETaskType::upgrade: return "upgrade";
    case ETaskType::destroy: return "destroy";
    case ETaskType::build_ship: return "build_ship";
    case ETaskType::repair_ship: return "repair_ship";
    case ETaskType::manufacture: return "manufacture";
    case ETaskType::crafting: return "crafting";
    case ETaskType::tech_research: return "tech_research";
    case ETaskType::upgrade_ship: return "upgrade_ship";
    default: return std::string();
  }
}

// Gives 0 both for a null task and for one whose countdown is not running, so the result alone
// cannot tell "no timer" from "just ended".
double RemainSeconds(const std::shared_ptr<Target::DataTaskBase>& task) {
  auto timer = task ? TaskTimer::Instance()->Get(task->TimerKey()) : nullptr;
  return timer ? timer->RemainSeconds() : 0.0;
}

// Without a timer the remaining time reads as 0, which is inside a free time of zero or more.
// Callers therefore check that the countdown exists before they ask this.
bool InsideFreeWindow(const std::shared_ptr<Target::DataTaskBase>& task) {
  return RemainSeconds(task) <= Zov::Data::Helper::CalcConstructFreeTime();
}

template <class Call>
void SendDelayed(std::shared_ptr<Call> call) {
  Zov::Net::Web::Manager::Send(std::move(call), Lock::Delayed);
}

void RunNode(const std::string& node) {
  ZOV_CALL_SEAM(Zov::Data::Local::LocalSeamsOf().RunShortcutNode, node, false, nullptr);
}
void RunNodeSetTo(const std::string& node, const std::string& value) {
  ZOV_CALL_SEAM(Zov::Data::Local::LocalSeamsOf().RunShortcutNodeSetTo, node, value);
}

// A content page opened by its class name, for pages of screens above this one.
void OpenPage(const char* className, int32_t title = 0, const std::shared_ptr<Target::ModuleData>& module = nullptr) {
  // The class is looked up by name at the moment of the tap, so a wrong or unregistered name shows
  // up only then, as a logged error and no page.
  auto type = Zov::UI_::FrameClassByName(className);
  if (!type) {
    Debug::LogError(std::string("Lobby: no page ") + className + " for a state icon");
    return;
  }
  // A module takes precedence and the title is then ignored. Without a module, title 0 stands for
  // an empty title and other values are localized when the page opens.
  if (module) {
    Zov::UI_::OpenContent(*type, Zov::UI_::ContentDataOf(module));
  } else {
    Zov::UI_::OpenContent(*type, Zov::UI_::ContentDataOf(title != 0 ? ToLocalize(title) : std::string()));
  }
}

}  // namespace

// A call from another unit ties this object file into the link, so the static registration above
// also runs when the program takes the code from a static library.
void RegisterStateIconFrames() { (void)kTypes; }

// ---- the animation ----

LobbyModuleStateIconAnimation::LobbyModuleStateIconAnimation(const LobbyModuleStateIconAnimation& other)
    : Component(other), _stateName(other._stateName) {}
LobbyModuleStateIconAnimation::~LobbyModuleStateIconAnimation() = default;

void LobbyModuleStateIconAnimation::VisitReferences(Engine::ReferenceVisitor& v) {
  Component::VisitReferences(v);
  v(_animation);
}

// The name is stored before playing because PlayStored does nothing visible on an inactive object;
// OnEnable then starts the stored state once the object is shown.
void LobbyModuleStateIconAnimation::Play(const std::string& stateName) {
  _stateName = stateName;
  PlayStored();
}

void LobbyModuleStateIconAnimation::OnEnable() { PlayStored(); }

void LobbyModuleStateIconAnimation::PlayStored() {
  // The copy constructor takes over only the state name, so a copied object finds the effect on
  // itself here instead of driving the one of its source. The result is cached after the first
  // hit.
  if (!_animation) _animation = GetComponent<Zov::Effect::EffectFrame::Frames::EffectAnimation>();
  if (!_animation) return;
  // The running effect is stopped before the activity check, so a hidden object does not keep the
  // previous state going.
  _animation->Kill();
  if (!sceneObject()->activeInHierarchy()) return;
  auto data = std::make_shared<Zov::Effect::EffectFrame::Frames::EffectAnimationPlayData>();
  data->_startStateName = _stateName.empty() ? kDefaultState : _stateName;
  _animation->SetPlayData(data);
  _animation->Play();
}

// ---- the base ----

BaseUiLobbyModuleStateIcon::~BaseUiLobbyModuleStateIcon() = default;

// Splits a lookup by the kind of object wanted: "HudModuleState" asks for the badge's touch
// object, "ModuleState" for the module under the badge. Other type names give an empty Ref.
Engine::Ref<Engine::SceneObject> BaseUiLobbyModuleStateIcon::FindSceneObject(const std::string& typeName,
                                                                            const std::string& id) {
  if (typeName == "HudModuleState") return FindSceneObjectByHudModuleState(id);
  if (typeName == "ModuleState") return FindSceneObjectByModuleState(id);
  return {};
}

// Needs the button to exist, to be active together with its parents, and to be enabled. A badge
// whose content has no click handler therefore counts as not touchable even while it is visible.
bool BaseUiLobbyModuleStateIcon::IsTouchable() {
  auto button = IconButton();
  return button && button->sceneObject()->activeInHierarchy() && button->isEnabled();
}

// ---- the badge ----

UiLobbyModuleStateIcon::UiLobbyModuleStateIcon() = default;
// Copies the template references only. The measured widths, the cached button, the animation, the
// key and the running watches stay out, so a copy measures itself in Awake and starts with no
// content.
UiLobbyModuleStateIcon::UiLobbyModuleStateIcon(const UiLobbyModuleStateIcon& other)
    : BaseUiLobbyModuleStateIcon(other),
      widgetBackEffectPivot(other.widgetBackEffectPivot),
      spriteIcon(other.spriteIcon),
      spriteExtra(other.spriteExtra),
      spriteItem(other.spriteItem),
      spriteExclamation(other.spriteExclamation),
      widgetFrontEffectPivot(other.widgetFrontEffectPivot),
      buttonTouch(other.buttonTouch) {}
UiLobbyModuleStateIcon::~UiLobbyModuleStateIcon() { _timers.Clear(); }

// The visitor sees only what it is handed, so a new Ref member needs its own line here, including
// ones found at run time such as _iconButton and _animation.
void UiLobbyModuleStateIcon::VisitReferences(Engine::ReferenceVisitor& v) {
  BaseUiLobbyModuleStateIcon::VisitReferences(v);
  v(widgetBackEffectPivot);
  v(spriteIcon);
  v(spriteExtra);
  v(spriteItem);
  v(spriteExclamation);
  v(widgetFrontEffectPivot);
  v(buttonTouch);
  v(_iconButton);
  v(_animation);
}

void UiLobbyModuleStateIcon::Awake() {
  BaseUiLobbyModuleStateIcon::Awake();
  // Position and widths are read here, before content is set, because later contents move the item
  // sprite and refit the sprites. These values are the fixed targets for every fit; measuring
  // after a fit would take the result of one content as the target of the next.
  if (spriteItem) _itemLocalPosition = spriteItem->transform()->localPosition();
  if (spriteIcon) _iconWidth = spriteIcon->width();
  if (spriteExtra) _extraWidth = spriteExtra->width();
  if (spriteItem) _itemWidth = spriteItem->width();
  _animation = GetComponentInChildren<LobbyModuleStateIconAnimation>(true);
  // A closed badge goes back to the frame pool: what its content watched
  // (the free window, a timer's end) ends with the showing, or the badge
  // handed out next would turn into this one's content.
  Engine::Ref<UiLobbyModuleStateIcon> self(this);
  OnCloseEvent.AddListener([self] {
    if (self) self->_timers.Clear();
  });
}

void UiLobbyModuleStateIcon::OnDestroy() {
  _timers.Clear();
  BaseUiLobbyModuleStateIcon::OnDestroy();
}

// Resolves the button once and keeps it: the template's touch button if there is one, else a
// button on the icon sprite's own object. Gives an empty Ref when the template has neither.
Engine::Ref<Widgets::Button> UiLobbyModuleStateIcon::IconButton() {
  if (_iconButton) return _iconButton;
  if (buttonTouch) return _iconButton = buttonTouch;
  if (!spriteIcon) return {};
  // No touch button in the template: the icon itself takes the taps.
  auto object = spriteIcon->sceneObject();
  _iconButton = object->GetComponent<Widgets::Button>();
  if (!_iconButton) _iconButton = object->AddComponent<Widgets::Button>();
  auto collider = object->GetComponent<Widgets::BoxCollider>();
  if (!collider) collider = object->AddComponent<Widgets::BoxCollider>();
  // The tap area is taken from the icon at the first resolve and not touched again. The base
  // SetContent fits the icon before it asks for the button, so a first resolve from there sees the
  // fitted size.
  collider->size = Engine::Vector3(static_cast<float>(spriteIcon->width()), static_cast<float>(spriteIcon->height()), 0);
  return _iconButton;
}

// Looks at the root's own flag, not at its parents, so a badge under an inactive parent still
// counts as shown.
bool UiLobbyModuleStateIcon::IsShown() const {
  auto root = Root;
  return root && root->sceneObject()->activeSelf();
}

void UiLobbyModuleStateIcon::Show(bool show) { Activate(show); }

// Called at the start of each content by the task, module, event and shortcut forms, but not by
// the base form. The base form also runs after a watch has been added, as for ship_need_repair,
// and from inside watches; clearing there would cancel the watch that has to follow. The item
// sprite is hidden here because the base form leaves it alone.
void UiLobbyModuleStateIcon::Begin() {
  _timers.Clear();
  if (spriteItem) spriteItem->sceneObject()->SetActive(false);
}

// These names become the badge's key, and an unlisted type gives an empty one, which the caller
// pairs with hiding the badge.
std::string UiLobbyModuleStateIcon::Name(ModuleType type) {
  switch (type) {
    case ModuleType::manufacture_completed: return "manufacture_completed";
    case ModuleType::station_need_repair: return "station_need_repair";
    case ModuleType::ship_need_repair: return "ship_need_repair";
    case ModuleType::turret_activated: return "turret_activated";
    case ModuleType::turret_deactivated: return "turret_deactivated";
    case ModuleType::turret_buff_attack: return "turret_buff_attack";
    case ModuleType::turret_buff_defense: return "turret_buff_defense";
    case ModuleType::turret_buff_hindrance: return "turret_buff_hindrance";
    case ModuleType::supply_ship_reward: return "supply_ship_reward";
    default: return std::string();
  }
}

std::string UiLobbyModuleStateIcon::Name(EtcType type) {
  // Indexed by the enum's value, so the order must match the declaration of EtcType, and a value
  // inserted there needs its name inserted at the same place here.
  static const char* const kNames[] = {"guild_support_requested", "free_exchange", "assemble_exist", "fund_complete",
                                       "adventure_gate_event", "time_capsule_complete", "vip_store_opened",
                                       "time_capsule_event", "free_recruitment", "starup_available",
                                       "hero_skillup_available", "quiz", "Help", "sector_archive"};
  const auto i = static_cast<size_t>(type);
  // A negative value turns into a very large size_t in the cast above and fails this bound, so it
  // gives an empty string like a value past the end.
  return i < std::size(kNames) ? kNames[i] : std::string();
}

// The base form: every other content ends here.
void UiLobbyModuleStateIcon::SetContent(const Follow& follow, const std::string& spriteName,
                                        const std::string& extraSpriteName, const std::string& animationName,
                                        int32_t audioKey, std::function<void()> onClick) {
  Set(follow, Engine::Vector3(0, 0, 0));
  // Undoes SetInScenario, which hides the icon object and shows the exclamation mark on the same
  // badge.
  if (spriteIcon) spriteIcon->sceneObject()->SetActive(true);
  if (spriteExclamation) spriteExclamation->sceneObject()->SetActive(false);
  if (spriteExtra) {
    spriteExtra->sceneObject()->SetActive(!extraSpriteName.empty());
    if (!extraSpriteName.empty()) {
      spriteExtra->spriteName = extraSpriteName;
      Extension::FitWithWidth(spriteExtra, _extraWidth);
    }
  }
  if (spriteIcon) {
    // An empty sprite name switches off only the sprite component, not its object: the object may
    // carry the button and collider that IconButton added. Manufacture uses this to show the item
    // picture alone.
    spriteIcon->enabled(!spriteName.empty());
    if (!spriteName.empty()) {
      spriteIcon->spriteName = spriteName;
      Extension::FitWithWidth(spriteIcon, _iconWidth);
    }
  }
  auto button = IconButton();
  if (button) Extension::SetCustomUISound(button, audioKey);
  if (widgetBackEffectPivot) widgetBackEffectPivot->transform()->localPosition(_backPivotLocalPosition);
  // An empty name is allowed and plays the animation's default state.
  if (_animation) _animation->Play(animationName);
  if (!button) return;
  // The button is kept from one content to the next, so content without a handler has to disable
  // it, or a tap would still run the handler of the content before.
  button->isEnabled(static_cast<bool>(onClick));
  if (onClick) Extension::SetClickEvent(button, std::move(onClick));
}

void UiLobbyModuleStateIcon::SetContent(const Follow& follow, const std::string& spriteName,
                                        const std::string& animationName, int32_t audioKey,
                                        std::function<void()> onClick) {
  SetContent(follow, spriteName, std::string(), animationName, audioKey, std::move(onClick));
}

// Derives both asset names from one content name. "moduleState_free" gives the sprite
// "icon_moduleState_free" and the animation state "ui_modulestate_free"; only the animation name
// is lowered.
void UiLobbyModuleStateIcon::SetContent(const Follow& follow, const std::string& contentName, int32_t audioKey,
                                        std::function<void()> onClick) {
  SetContent(follow, "icon_" + contentName, Lower("ui_" + contentName), audioKey, std::move(onClick));
}

// The empty function makes the base form disable the button, so the badge is display only.
void UiLobbyModuleStateIcon::SetContent(const Follow& follow, const std::string& contentName, int32_t audioKey) {
  SetContent(follow, contentName, audioKey, std::function<void()>());
}

// Help is offered only while the guild can give it and the task has no support id yet, so a task
// that already has one falls through to the caller's other branch.
bool UiLobbyModuleStateIcon::OfferGuildHelp(const std::shared_ptr<Target::DataTaskBase>& task) {
  return task && Zov::Data::Manager::Guild::IsGuildSupportAvailable() && !task->HasSupportId();
}

// Draws the badge that finishes a construction early. It does not call Begin, so it can run from
// the free window watch as well as directly from SetContent. The task must not be null.
void UiLobbyModuleStateIcon::FreeFinish(const Follow& follow, const std::shared_ptr<Target::DataTaskBase>& task) {
  Show(true);
  key = TaskTypeName(task->TaskType());
  // Id and timer key are copied into the handler, so the tap does not depend on the task object
  // that was current when the badge was drawn.
  const std::string taskId = task->TaskId();
  const TaskTimerKey timerKey = task->TimerKey();
  SetContent(follow, "moduleState_accelerate", 0, [taskId, timerKey] {
    // A finish after the countdown ended is the work bench's own to send.
    if (!TaskTimer::Instance()->IsWorking(timerKey)) return;
    SendDelayed(std::make_shared<Protocol::ModuleComplete>(taskId, false));
  });
}

// Asks the guild for help with the task when tapped. The key is the same for any kind of task, so
// a lookup by task type does not find the badge while help is on offer.
void UiLobbyModuleStateIcon::SetGuildSupport(const Follow& follow, const std::shared_ptr<Target::DataTaskBase>& task) {
  if (!task) return;
  Show(true);
  key = "guild_need_support";
  const std::string taskId = task->TaskId();
  SetContent(follow, "moduleState_request", 301007, [taskId] {
    using Call = Protocol::GuildActionCallSupport;
    Zov::Scene::Ui::SendFor(Zov::Scene::Ui::OpeningOfMode(),
        std::make_shared<Call>(taskId), nullptr,
        [](Call& call) {
          // The toast depends on the answer: no received data, or a negative result, shows
          // nothing.
          if (call.Receive && call.Receive->result) Zov::UI_::ShowToastMessage(ToLocalize(101393));
        },
        nullptr, Lock::Delayed);
  });
}

// The badge for a step that waits for the player's tap. The caller supplies the call to send,
// because finishing a ship, its middle step and a ship upgrade each need a different one.
void UiLobbyModuleStateIcon::Waiting(const Follow& follow, const std::shared_ptr<Target::DataTaskBase>& task,
                                     std::function<void()> onClick) {
  Show(true);
  key = TaskTypeName(task->TaskType());
  SetContent(follow, "moduleState_waiting", 303041, std::move(onClick));
}

// Used both when the task is already complete as the badge is set and when its countdown ends
// under a visible badge, so both ways give the same key, picture and call.
void UiLobbyModuleStateIcon::CraftingCompleted(const Follow& follow,
                                               const std::shared_ptr<Target::DataTaskBase>& task) {
  Show(true);
  key = "crafting";
  const std::string taskId = task->TaskId();
  SetContent(follow, "moduleState_equipcomplete", 0,
             [taskId] { SendDelayed(std::make_shared<Protocol::CraftingComplete>(taskId, 0)); });
}

// Runs onInside once, at the first tick at which the remaining time has come down to the free
// time. If the free time is 300 seconds and 420 remain, the ticks are ignored for about 120
// seconds and then the callback runs. Without a running countdown nothing is watched.
void UiLobbyModuleStateIcon::WatchFreeWindow(const Follow& follow, const std::shared_ptr<Target::DataTaskBase>& task,
                                             std::function<void()> onInside) {
  auto timer = TaskTimer::Instance()->Get(task->TimerKey());
  if (!timer) return;
  Engine::Ref<UiLobbyModuleStateIcon> self(this);
  (void)follow;
  _timers.Add(timer->ObservableOnEverySecond()
                  .Where([](const Vantel::Utility::ITimerPtr& t) {
                    return t->RemainSeconds() <= Zov::Data::Helper::CalcConstructFreeTime();
                  })
                  .First()
                  .Subscribe([self, onInside = std::move(onInside)](const Vantel::Utility::ITimerPtr&) {
                    if (self) onInside();
                  }));
}

// Chooses the badge from the task's state now and, where that state will change with time,
// subscribes to the change. The key is cleared first, so a branch that only hides the badge leaves
// no old id for the lookups to match.
void UiLobbyModuleStateIcon::SetContent(const Follow& follow, const std::shared_ptr<Target::DataTaskBase>& task) {
  key.clear();
  Begin();
  if (!task) {
    Show(false);
    return;
  }
  const ETaskType type = task->TaskType();
  const int32_t typeValue = static_cast<int32_t>(type);
  if (typeValue < 1 || typeValue > 8) return;
  Engine::Ref<UiLobbyModuleStateIcon> self(this);
  const auto timer = TaskTimer::Instance()->Get(task->TimerKey());
  const std::string taskId = task->TaskId();
  switch (type) {
    case ETaskType::upgrade:
    case ETaskType::destroy: {
      // The countdown is checked before the free window, because a task without one would read as
      // 0 seconds left and be offered as a free finish.
      if (!timer) {
        Show(false);
        return;
      }
      if (InsideFreeWindow(task)) {
        FreeFinish(follow, task);
        return;
      }
      // Only an upgrade can ask the guild for help; a demolition stays hidden until its free
      // window opens.
      if (type == ETaskType::upgrade && OfferGuildHelp(task)) {
        SetGuildSupport(follow, task);
      } else {
        Show(false);
      }
      // Added after the badge is drawn or hidden and valid for both: when the window opens,
      // FreeFinish replaces the help badge or brings the hidden badge back.
      WatchFreeWindow(follow, task, [self, follow, task] {
        if (self) self->FreeFinish(follow, task);
      });
      return;
    }
    case ETaskType::build_ship: {
      if (task->IsCompleted()) {
        Waiting(follow, task, [taskId] { SendDelayed(std::make_shared<Protocol::ShipComplete>(taskId, false)); });
        return;
      }
      auto ship = std::dynamic_pointer_cast<Target::build_shipTask>(task);
      if (ship && ship->IsMiddleComplete()) {
        // Read now because the handler needs only the module type: it finds the unique module of
        // that type, and through its id the scene object, when the answer arrives. Either may be
        // gone by then, in which case MidComplete is not called.
        const EModuleType moduleType = task->BindModuleType();
        Waiting(follow, task, [taskId, moduleType] {
          using Call = Protocol::ShipUpgradeMidComplete;
          Zov::Scene::Ui::SendFor(Zov::Scene::Ui::OpeningOfMode(),
              std::make_shared<Call>(taskId), nullptr,
              [moduleType](Call&) {
                auto unique = Zov::Data::Manager::Module::GetUnique(moduleType);
                auto object = unique ? Zov::Scene::Lobby::Module::Manager::GetModule(unique->ModuleId())
                                     : Engine::Ref<Zov::Scene::Lobby::Module::LobbyModule>();
                if (auto factory = object.As<Zov::Scene::Lobby::Module::ModuleShipFactory>()) factory->MidComplete();
              },
              nullptr, Lock::Delayed);
        });
      } else {
        Show(false);
      }
      if (!timer) {
        Show(false);
        return;
      }
      // Turns the badge into the collect badge at the moment the countdown ends, whether it was
      // hidden or not, since Waiting shows it again. The subscription holds the task until it
      // fires or the timers are cleared.
      _timers.Add(timer->ObservableOnEnd().First().Subscribe([self, follow, task, taskId](const Vantel::Utility::ITimerPtr&) {
        if (!self) return;
        self->Waiting(follow, task, [taskId] { SendDelayed(std::make_shared<Protocol::ShipComplete>(taskId, false)); });
      }));
      return;
    }
    // These two have no badge of their own: it is the guild help request or nothing.
    case ETaskType::repair_ship:
    case ETaskType::tech_research:
      if (OfferGuildHelp(task)) {
        SetGuildSupport(follow, task);
      } else {
        Show(false);
      }
      return;
    case ETaskType::manufacture: {
      auto module = Zov::Data::Manager::Module::Get(task->BindModuleId());
      auto manufacture = std::dynamic_pointer_cast<Target::manufactureTask>(task);
      // Both casts must succeed: the bound module has to be a manufacturing one and the task has
      // to carry an item, as item_key is read below.
      if (!std::dynamic_pointer_cast<Target::ManufactureData>(module) || !manufacture) {
        Show(false);
        return;
      }
      Show(true);
      if (spriteItem) {
        spriteItem->sceneObject()->SetActive(true);
        // The item takes the middle of the badge because the icon is switched off by the empty
        // sprite name further down. manufacture_completed puts the item back to its template
        // position for the same reason.
        spriteItem->transform()->localPosition(Engine::Vector3(0, 0, 0));
        Extension::SetIconItem(spriteItem, manufacture->item_key);
        Extension::FitWithWidth(spriteItem, _itemWidth);
      }
      key = "manufacture";
      SetContent(follow, std::string(), std::string(), "ui_modulestate_resourceprocess", 0,
                 [] { RunNode("Zov.Shortcut.Node.OpenUiManufacture"); });
      return;
    }
    case ETaskType::crafting: {
      Show(true);
      // The order of the tests decides the badge: a finished task is offered for collection first,
      // a task without countdown is hidden, guild help comes before the plain progress badge.
      if (task->IsCompleted()) {
        CraftingCompleted(follow, task);
        return;
      }
      if (!timer) {
        Show(false);
        return;
      }
      if (OfferGuildHelp(task)) {
        SetGuildSupport(follow, task);
        return;
      }
      key = "craft_processing";
      const std::string moduleId = task->BindModuleId();
      SetContent(follow, "modulestate_equipprocess", 0,
                 [moduleId] { RunNodeSetTo("Zov.Shortcut.Node.SelectModule", moduleId); });
      // Exchanges the progress badge for the collect badge when the countdown ends, without
      // waiting for a new SetContent call.
      _timers.Add(timer->ObservableOnEnd().First().Subscribe([self, follow, task](const Vantel::Utility::ITimerPtr&) {
        if (self) self->CraftingCompleted(follow, task);
      }));
      return;
    }
    case ETaskType::upgrade_ship: {
      // One handler serves both the task that is already complete and the one that completes while
      // the badge is watched.
      auto complete = [taskId] { SendDelayed(std::make_shared<Protocol::ShipUpgradeComplete>(taskId, false)); };
      if (task->IsCompleted()) {
        Waiting(follow, task, complete);
        return;
      }
      // Nothing is shown while a ship upgrade runs; the end of the countdown brings up the badge.
      Show(false);
      if (!timer) return;
      _timers.Add(timer->ObservableOnEnd().First().Subscribe([self, follow, task, complete](const Vantel::Utility::ITimerPtr&) {
        if (self) self->Waiting(follow, task, complete);
      }));
      return;
    }
    default: return;
  }
}

// Draws a state of the module rather than of a task. The key is set before the branches, so a
// branch that turns out to have nothing to show must clear it again as well as hide the badge.
void UiLobbyModuleStateIcon::SetContent(const Follow& follow, ModuleType type,
                                        const std::shared_ptr<Target::ModuleData>& module) {
  Begin();
  Show(true);
  key = Name(type);
  switch (type) {
    case ModuleType::manufacture_completed: {
      auto manufacture = std::dynamic_pointer_cast<Target::ManufactureData>(module);
      // Also guards the front() call below, which is undefined on an empty list.
      if (!manufacture || manufacture->complete_items.empty()) {
        key.clear();
        Show(false);
        return;
      }
      if (spriteItem) {
        spriteItem->sceneObject()->SetActive(true);
        // The template position has to be restored, since the same sprite may have been moved to
        // the middle by a running manufacture task.
        spriteItem->transform()->localPosition(_itemLocalPosition);
        // Only the first finished item gets its picture on the badge; the toast after the tap is
        // filled from the materials in the answer instead.
        Extension::SetIconItem(spriteItem, manufacture->complete_items.front());
        Extension::FitWithWidth(spriteItem, _itemWidth);
      }
      SetContent(follow, "moduleState_resourcecomplete", 303043, [] {
        using Call = Protocol::ManufactureReceive;
        Zov::Scene::Ui::SendFor(Zov::Scene::Ui::OpeningOfMode(),
            std::make_shared<Call>(), nullptr,
            [](Call& call) {
              using Toast = Zov::Scene::Ui::Content::ToastMessage::ToastMessageGetManufactureProduction;
              auto toast = std::make_shared<Toast::Data>();
              // Without received data the toast is still queued, with no items in it.
              if (call.Receive) {
                for (const auto& [item, count] : call.Receive->materials) toast->_completeItems[item] = count;
              }
              Zov::Data::Local::ToastMessage::ToastMessage::AddMessage<Toast::Data>(
                  toast, Zov::Data::Local::ToastMessage::ToastCategory::FullSceneEffect);
            },
            nullptr, Lock::Delayed);
      });
      return;
    }
    case ModuleType::station_need_repair:
      SetContent(follow, "moduleState_damaged", 0,
                 [] { OpenPage("Zov.Scene.Ui.Content.Module.CommandCenter.UiCommandCenterRepair", 100180); });
      return;
    case ModuleType::ship_need_repair: {
      if (module) {
        // An upgrade of the same module can take the badge over from the repair notice, but only
        // once it is inside its free window. Until then the repair badge stays and the window is
        // watched.
        auto upgrade = Zov::Data::Manager::Task::Get(module->ModuleId(), ETaskType::upgrade);
        if (upgrade && TaskTimer::Instance()->Get(upgrade->TimerKey())) {
          if (InsideFreeWindow(upgrade)) {
            // Starts over through the task form, so the key changes from "ship_need_repair" to
            // "upgrade" and a lookup for the repair badge no longer matches.
            SetContent(follow, upgrade);
            return;
          }
          Engine::Ref<UiLobbyModuleStateIcon> self(this);
          const std::string moduleId = module->ModuleId();
          WatchFreeWindow(follow, upgrade, [self, follow, moduleId] {
            if (!self) return;
            // The task is fetched again by module id instead of being captured, so an upgrade that
            // is gone by the time the window opens leaves the repair badge as it is.
            if (auto again = Zov::Data::Manager::Task::Get(moduleId, ETaskType::upgrade)) self->SetContent(follow, again);
          });
        }
      }
      // The base form leaves _timers alone, so the window watch added above stays in force behind
      // the repair badge.
      SetContent(follow, "moduleState_teamRepair", 0, [module] {
        OpenPage("Zov.Scene.Ui.Content.Module.Maintenance.UiMaintenanceRepair", 0, module);
      });
      return;
    }
    // An empty lambda still makes a non-empty std::function, so the button is enabled and lookups
    // can return it although a tap does nothing. The buff badges below pass no handler and are not
    // touchable.
    case ModuleType::turret_activated: SetContent(follow, "icon_hud_useTurret", 0, [] {}); return;
    case ModuleType::turret_deactivated: SetContent(follow, "icon_hud_turretrest", 0, [] {}); return;
    case ModuleType::turret_buff_attack: SetContent(follow, "moduleState_buff_attack", 0); return;
    case ModuleType::turret_buff_defense: SetContent(follow, "moduleState_buff_defense", 0); return;
    case ModuleType::turret_buff_hindrance: SetContent(follow, "moduleState_buff_hindrance", 0); return;
    case ModuleType::supply_ship_reward:
      SetContent(follow, "moduleState_supplyfull", 0, [] {
        // The module is looked up at the tap, not when the badge is drawn; if there is no supply
        // ship then, the tap does nothing.
        auto ship = std::dynamic_pointer_cast<Target::SupplyShipData>(
            Zov::Data::Manager::Module::GetUnique(EModuleType::supplyship));
        if (ship) RunNodeSetTo("Zov.Shortcut.Node.SelectModule", ship->ModuleId());
      });
      return;
    default:
      key.clear();
      Show(false);
      return;
  }
}

// Badges for states that belong to no single task. The handlers capture nothing and look up what
// they need when tapped, so the badge holds no data alive and a module that is absent at that
// moment simply opens no page.
void UiLobbyModuleStateIcon::SetContent(const Follow& follow, EtcType type) {
  Begin();
  Show(true);
  key = Name(type);
  switch (type) {
    case EtcType::guild_support_requested:
      SetContent(follow, "moduleState_requested", 0, [] {
        using Call = Protocol::GuildActionSupport;
        Zov::Scene::Ui::SendFor(Zov::Scene::Ui::OpeningOfMode(),
            std::make_shared<Call>(true, 0), nullptr,
            [](Call&) { Zov::UI_::ShowToastMessage(ToLocalize(101481)); }, nullptr, Lock::Delayed);
      });
      return;
    case EtcType::free_exchange:
      SetContent(follow, "moduleState_free", 0, [] {
        if (auto exchange = Zov::Data::Manager::Module::GetUnique(EModuleType::exchange)) {
          OpenPage("Zov.Scene.Ui.Content.Module.Exchange.UiModuleExchange", 0, exchange);
        }
      });
      return;
    case EtcType::assemble_exist:
      SetContent(follow, "moduleState_march", 0, [] { RunNode("Zov.Shortcut.Node.Guild.OpenUiGuildBattle"); });
      return;
    case EtcType::fund_complete:
      SetContent(follow, "moduleState_fund", 0, [] { RunNodeSetTo("Zov.Shortcut.Node.OpenUiBank", "200001"); });
      return;
    case EtcType::adventure_gate_event:
      SetContent(follow, "moduleState_expedition", 0, [] {
        if (auto gate = Zov::Data::Manager::Module::GetUnique(EModuleType::adventuregate)) {
          OpenPage("Zov.Scene.Ui.Content.Event.AdventureGate.UiAdventureGate", 0, gate);
        }
      });
      return;
    case EtcType::time_capsule_complete:
    case EtcType::time_capsule_event:
      // Both states of the time capsule open the same page and differ only in picture, animation
      // and key.
      SetContent(follow, type == EtcType::time_capsule_complete ? "moduleState_supply_possible"
                                                                : "moduleState_supply_impossible",
                 0, [] { OpenPage("Zov.Scene.Ui.Content.Event.TimeCapsule.UiTimeCapsule", 103091); });
      return;
    case EtcType::vip_store_opened:
      SetContent(follow, "moduleState_vipStore", 0, [] { OpenPage("Zov.Scene.Ui.Content.VIP.UiVIPStore", 102364); });
      return;
    case EtcType::free_recruitment:
      SetContent(follow, "moduleState_captain", 0, [] { RunNode("Zov.Shortcut.Node.OpenUiCaptainGacha"); });
      return;
    case EtcType::starup_available:
    case EtcType::hero_skillup_available:
      SetContent(follow, type == EtcType::starup_available ? "moduleState_captainupgrade"
                                                            : "moduleState_captainskillupgrade",
                 0, [] { RunNodeSetTo("Zov.Shortcut.Node.OpenUiCaptainList", std::string()); });
      return;
    case EtcType::quiz: SetContent(follow, "moduleState_quiz", 0, [] {}); return;
    case EtcType::Help: SetContent(follow, "moduleState_help", 0, [] {}); return;
    case EtcType::sector_archive:
      SetContent(follow, "moduleState_sector_archive", 0, [] { RunNode("Zov.Shortcut.Node.OpenUiSectorAchievement"); });
      return;
    default:
      key.clear();
      Show(false);
      return;
  }
}

void UiLobbyModuleStateIcon::SetContent(const Follow& follow, const std::string& shortcutKeyText,
                                        const std::string& iconName, int32_t shortcutKey,
                                        const std::vector<std::string>* values) {
  Begin();
  Show(true);
  key = shortcutKeyText;
  // The values are copied because the handler runs long after this call, when the caller's vector
  // may be gone. hasValues keeps a null pointer apart from an empty list.
  std::vector<std::string> copied = values ? *values : std::vector<std::string>();
  const bool hasValues = values != nullptr;
  // Uses a common plate as the main sprite and the shortcut's icon as the extra sprite on top. An
  // empty iconName hides the extra sprite, and the empty animation name selects the default state.
  SetContent(follow, "btn_moduleState_01", iconName, std::string(), 0, [shortcutKey, copied, hasValues] {
    // The shortcut row's own values; values given on top have no way down here yet.
    if (hasValues && !copied.empty()) {
      Debug::LogError("Lobby: the state icon's shortcut " + std::to_string(shortcutKey) +
                      " runs with its row's values only");
    }
    ZOV_CALL_SEAM(Zov::Net::Seams().RunShortcut, static_cast<int>(shortcutKey));
  });
}

// The scenario form of the badge: an exclamation mark in place of the icon, with a fixed key for
// lookups. It draws by itself instead of going through the base SetContent, which is why that form
// switches the two sprites back.
void UiLobbyModuleStateIcon::SetInScenario(const Follow& follow, std::function<void()> onClick) {
  key = kScenarioKey;
  Set(follow, Engine::Vector3(0, 0, 0));
  if (spriteIcon) spriteIcon->sceneObject()->SetActive(false);
  if (spriteExclamation) spriteExclamation->sceneObject()->SetActive(true);
  auto button = IconButton();
  if (button) Extension::SetCustomUISound(button, 301064);
  if (widgetBackEffectPivot) widgetBackEffectPivot->transform()->localPosition(_backPivotLocalPosition);
  if (_animation) _animation->Play("ui_modulestate_exclamationmark");
  if (!button) return;
  button->isEnabled(true);
  Extension::SetClickEvent(button, std::move(onClick));
}

// Finds the badge only while it can be tapped, so a caller that points at the result points at a
// button that reacts.
Engine::Ref<Engine::SceneObject> UiLobbyModuleStateIcon::FindSceneObjectByHudModuleState(const std::string& id) {
  if (!IsTouchable() || key != id) return {};
  auto button = IconButton();
  return button ? button->sceneObject() : Engine::Ref<Engine::SceneObject>();
}

// Returns the module the badge hangs over, found by walking up from the follow target. Unlike the
// lookup for the button, this one does not ask whether the badge is touchable.
Engine::Ref<Engine::SceneObject> UiLobbyModuleStateIcon::FindSceneObjectByModuleState(const std::string& id) {
  if (key != id || !FollowTargetInGame || !FollowTargetInGame->FollowTarget()) return {};
  auto module = FollowTargetInGame->FollowTarget()->sceneObject()->GetComponentInParent<Zov::Scene::Lobby::Module::LobbyModule>();
  return module ? module->sceneObject() : Engine::Ref<Engine::SceneObject>();
}

// ---- the mine's collect badge ----

struct UiLobbyModuleStateIconMine::Binding {
  // Id and callback are kept together because removing the callback needs the same pair it was
  // registered with, even after the badge has been given another mine.
  std::string moduleId;
  Zov::Data::Callback<Target::ModuleData> callback;
};

UiLobbyModuleStateIconMine::UiLobbyModuleStateIconMine() = default;
// Copies the template references only. A copy has no mine and no registered callback until its own
// SetContent, so the two objects do not share one binding.
UiLobbyModuleStateIconMine::UiLobbyModuleStateIconMine(const UiLobbyModuleStateIconMine& other)
    : BaseUiLobbyModuleStateIcon(other),
      buttonTouch(other.buttonTouch),
      spriteGatheringRoot(other.spriteGatheringRoot),
      spriteGatheringGauge(other.spriteGatheringGauge),
      spriteFullRoot(other.spriteFullRoot),
      spriteResourceIcon(other.spriteResourceIcon),
      widgetFrontEffectPivot(other.widgetFrontEffectPivot) {}
// Repeats the cleanup of OnDisable and OnDestroy for an object destroyed without them; Unbind does
// nothing the second time.
UiLobbyModuleStateIconMine::~UiLobbyModuleStateIconMine() {
  _gatheringUpdate.Dispose();
  Unbind();
}

void UiLobbyModuleStateIconMine::VisitReferences(Engine::ReferenceVisitor& v) {
  BaseUiLobbyModuleStateIcon::VisitReferences(v);
  v(buttonTouch);
  v(spriteGatheringRoot);
  v(spriteGatheringGauge);
  v(spriteFullRoot);
  v(spriteResourceIcon);
  v(widgetFrontEffectPivot);
}

void UiLobbyModuleStateIconMine::Awake() {
  BaseUiLobbyModuleStateIcon::Awake();
  Engine::Ref<UiLobbyModuleStateIconMine> self(this);
  if (buttonTouch) {
    // Set once for the life of the badge. OnTap reads the current mine when it runs, so a change
    // of record needs no new handler.
    Extension::SetClickEvent(buttonTouch, [self] {
      if (self) self->OnTap();
    });
  }
}

void UiLobbyModuleStateIconMine::OnEnable() {
  BaseUiLobbyModuleStateIcon::OnEnable();
  // Restarts what OnDisable stopped: the share is computed anew and, if the badge stays hidden,
  // the poll runs again. Before the first SetContent there is no mine and nothing to draw.
  if (_mineData) Refresh();
}

// Stops the poll and the data callback while the badge is off, but keeps _mineData so that
// OnEnable has something to draw. The callback is registered again by SetContent, not by OnEnable.
void UiLobbyModuleStateIconMine::OnDisable() {
  _gatheringUpdate.Dispose();
  _gatheringUpdate = Rx::Disposable();
  Unbind();
  BaseUiLobbyModuleStateIcon::OnDisable();
}

void UiLobbyModuleStateIconMine::OnDestroy() {
  _gatheringUpdate.Dispose();
  Unbind();
  BaseUiLobbyModuleStateIcon::OnDestroy();
}

// May be called any number of times. The callback is removed before the binding is dropped,
// because the binding holds the id and callback that the removal needs.
void UiLobbyModuleStateIconMine::Unbind() {
  if (!_binding) return;
  Zov::Data::Manager::Module::RemoveOnChangeCallback(_binding->moduleId, _binding->callback);
  _binding.reset();
}

// Resource types 1 to 4 map to the consecutive sounds 303036 to 303039, so type 3 gives 303038.
// Other types give 0.
int32_t UiLobbyModuleStateIconMine::GetAudioKeyIconButton(int32_t resourceType) {
  return resourceType >= 1 && resourceType <= 4 ? 303035 + resourceType : 0;
}

bool UiLobbyModuleStateIconMine::IsShown() const {
  auto root = Root;
  return root && root->sceneObject()->activeSelf();
}

// Binds the badge to the mine's id, so later changes of that record reach Take by themselves.
// Calling it again with the same id keeps the callback and only takes the new record. A null mine
// removes the binding and hides the badge.
void UiLobbyModuleStateIconMine::SetContent(const Engine::Ref<Engine::Transform>& follow,
                                            const std::shared_ptr<Target::ModuleData>& mine) {
  Set(follow, Engine::Vector3(0, 0, 0));
  const std::string newId = mine ? mine->ModuleId() : std::string();
  if (_binding && _binding->moduleId != newId) {
    Unbind();
    _mineData.reset();
  }
  if (!_binding && !newId.empty()) {
    Engine::Ref<UiLobbyModuleStateIconMine> self(this);
    _binding = std::make_unique<Binding>();
    _binding->moduleId = newId;
    _binding->callback = Zov::Data::MakeCallback<Target::ModuleData>([self](const std::shared_ptr<Target::ModuleData>& m) {
      if (self) self->Take(m);
    });
    Zov::Data::Manager::Module::AddOnChangeCallback(newId, _binding->callback);
  }
  // Called directly as well, so the badge is drawn at once and does not wait for the first change.
  Take(mine);
}

// Reached from SetContent and from the data callback. A record that is not a mine is stored as
// null, which makes Refresh hide the badge.
void UiLobbyModuleStateIconMine::Take(const std::shared_ptr<Target::ModuleData>& data) {
  _mineData = std::dynamic_pointer_cast<Target::MineData>(data) ? data : nullptr;
  Refresh();
}

// Shows the badge by how full the mine is: the full look from a share of 1, the gauge above the
// configured threshold, nothing at or below it. With a capacity of 1000 and a rate of 20, the
// threshold is 0.2: 150 produced stays hidden, 250 shows a gauge at 0.25, and 1000 shows the full
// look.
void UiLobbyModuleStateIconMine::Refresh() {
  // The old poll ends before a new decision is made; otherwise each refresh of a hidden badge
  // would add another one, and a badge now visible would keep polling.
  _gatheringUpdate.Dispose();
  _gatheringUpdate = Rx::Disposable();
  auto mine = std::dynamic_pointer_cast<Target::MineData>(_mineData);
  if (!mine || mine->ResourceType == Zov::Data::EResourceType::none) {
    ActivateButton(false);
    return;
  }
  const int32_t type = static_cast<int32_t>(mine->ResourceType);
  if (buttonTouch) Extension::SetCustomUISound(buttonTouch, GetAudioKeyIconButton(type));
  if (spriteResourceIcon) {
    spriteResourceIcon->spriteName = "icon_resource_" + std::string(Zov::Data::ResourceTypeName(mine->ResourceType));
  }
  const int64_t capacity = mine->MaxStorable();
  // A capacity of 0 counts as full once anything has been produced.
  auto shareOf = [capacity](const std::shared_ptr<Target::MineData>& m) {
    const double produced = m->CurrentProducted();
    if (capacity <= 0) return produced > 0 ? 1.0 : 0.0;
    return produced / static_cast<double>(capacity);
  };
  const double share = shareOf(mine);
  // The table holds a percentage, and the factor turns it into a share that can be compared with
  // the one above.
  const double threshold = Zov::Table::Manager::game_config.GetInt(kRateKey) * 0.01;
  auto show = [](const auto& w, bool on) {
    if (w) w->sceneObject()->SetActive(on);
  };
  // Tested before the threshold, so a full mine shows even if the configured rate is 100 or more,
  // which no share of exactly 1 would exceed.
  if (share >= 1.0) {
    show(spriteFullRoot, true);
    show(spriteGatheringRoot, false);
    show(spriteResourceIcon, true);
    if (buttonTouch) buttonTouch->isEnabled(true);
    ActivateButton(true);
    show(widgetFrontEffectPivot, true);
    if (widgetFrontEffectPivot) Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIWidgetDepth(widgetFrontEffectPivot->transform());
    return;
  }
  show(spriteFullRoot, false);
  show(widgetFrontEffectPivot, false);
  if (share > threshold) {
    show(spriteGatheringRoot, true);
    show(spriteResourceIcon, true);
    if (buttonTouch) buttonTouch->isEnabled(true);
    // Drawn once for this share. A visible badge has no poll, so the gauge moves again at the next
    // refresh, from a changed record or from OnEnable.
    if (spriteGatheringGauge) spriteGatheringGauge->fillAmount(static_cast<float>(share));
    ActivateButton(true);
    return;
  }
  ActivateButton(false);
  // Hidden: look again every second, and ask for the fresh record once past the line.
  std::weak_ptr<Target::ModuleData> weak = mine;
  const std::string moduleId = mine->ModuleId();
  // The weak pointer keeps the poll from holding a replaced record alive; once the record is gone,
  // the ticks do nothing. The capacity and threshold are those of this refresh, and a new record
  // comes with a refresh that replaces the poll.
  _gatheringUpdate = Rx::Interval(1.0).Subscribe([weak, moduleId, capacity, threshold](const int64_t&) {
    auto m = std::dynamic_pointer_cast<Target::MineData>(weak.lock());
    if (!m) return;
    const double produced = m->CurrentProducted();
    // The same rule as shareOf, repeated on the captured capacity. The two have to stay in step,
    // or the poll would ask at a different point than the one at which Refresh shows the badge.
    const double now = capacity <= 0 ? (produced > 0 ? 1.0 : 0.0) : produced / static_cast<double>(capacity);
    // The poll does not draw anything itself. It asks for the record on each tick past the line,
    // until a refresh disposes it.
    if (now >= 1.0 || now > threshold) {
      Zov::Net::Web::Manager::Send(std::make_shared<Protocol::GetModule>(moduleId), Lock::Delayed);
    }
  });
}

void UiLobbyModuleStateIconMine::OnTap() {
  auto mine = std::dynamic_pointer_cast<Target::MineData>(_mineData);
  if (!mine) return;
  // The button goes away before the call is sent, so a second tap cannot send the gathering twice
  // while the first is under way.
  ActivateButton(false);
  // The call names the resource type, not the module, so it is not limited to the mine under this
  // badge by anything sent here.
  Zov::Net::Web::Manager::Send(std::make_shared<Protocol::MineGatherResource>(mine->ResourceType), Lock::Delayed);
}

// Accepts "gather_" followed by a resource, either by name or by number. For "gather_3" the part
// after the underscore is "3"; if that is not a known name, it is read as the number 3 and
// compared with the mine's type.
bool UiLobbyModuleStateIconMine::IsMyGatherId(const std::string& id) const {
  auto mine = std::dynamic_pointer_cast<Target::MineData>(_mineData);
  if (!mine || id.find("gather_") == std::string::npos) return false;
  const auto underscore = id.find('_');
  const std::string part = id.substr(underscore + 1);
  Zov::Data::EResourceType type = Zov::Data::EResourceType::none;
  if (!Zov::Data::TryParseResourceType(part, type)) {
    try {
      // std::stoi throws on text that does not start with a number and on one out of range; both
      // count as an id that is not this mine's.
      type = static_cast<Zov::Data::EResourceType>(std::stoi(part));
    } catch (...) {
      return false;
    }
  }
  return type == mine->ResourceType;
}

// Mines are found by their resource, not by a key, and only while the button can be tapped.
Engine::Ref<Engine::SceneObject> UiLobbyModuleStateIconMine::FindSceneObjectByHudModuleState(const std::string& id) {
  if (!IsTouchable() || !IsMyGatherId(id) || !buttonTouch) return {};
  return buttonTouch->sceneObject();
}

// Returns the module under the badge for the same kind of id, whether or not the badge is showing,
// as long as it still follows a target.
Engine::Ref<Engine::SceneObject> UiLobbyModuleStateIconMine::FindSceneObjectByModuleState(const std::string& id) {
  if (!IsMyGatherId(id) || !FollowTargetInGame || !FollowTargetInGame->FollowTarget()) return {};
  auto module = FollowTargetInGame->FollowTarget()->sceneObject()->GetComponentInParent<Zov::Scene::Lobby::Module::LobbyModule>();
  return module ? module->sceneObject() : Engine::Ref<Engine::SceneObject>();
}

}  // namespace Zov::Scene::Ui::Content::Lobby
