/*
 * Keeps the commander button of the main screen in step with the client state: level, action
 * points, portrait, new mark and force value. Awake binds the data events to small update methods,
 * which ignore the event's argument and read the Manager state again, except for a finished module
 * upgrade, which uses its record. A change of force value plays an effect, and the count of the
 * number starts when that effect enters its loop state. The stored target and the coroutine handle
 * tie these steps together. Waking shows the values at once, and sleeping stops effect and count.
 */
#include "ui/widgets/hud/ui_frame_profile_button.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cmath>
#include <functional>

#include "core/number/number.h"
#include "data/state/base/common_targets.h"
#include "data/state/base/inventory_targets.h"
#include "data/state/base/module_data.h"
#include "data/state/commander/commander_targets.h"
#include "data/state/commander/common_targets.h"
#include "data/state/commander/skin_targets.h"
#include "data/state/progress/achievement_list.h"
#include "data/store/account_state.h"
#include "data/store/categories/achievement.h"
#include "data/store/categories/commander.h"
#include "data/store/categories/common.h"
#include "data/store/categories/conditional_ui.h"
#include "data/store/categories/module.h"
#include "data/store/local/toast_message.h"
#include "data/tables/module_tables.h"
#include "platform/engine/camera.h"
#include "platform/engine/transform.h"
#include "ui/content/toast_message/toast_message_views.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/framework/ui_roots.h"
#include "data/store/local/local_seams.h"
#include "data/tables/item_tables.h"
#include "data/tables/to_localize.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/seam.h"
#include "platform/engine/template.h"
#include "platform/widgets/box_collider.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "display/effect/effect_frame.h"
#include "platform/engine/animator.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_framework_seams.h"
#include "ui/widgets/icons/ui_icon_profile.h"

namespace Zov::Scene::Ui::Content {

namespace {
using Self = UiFrameProfileButton;
// Runs during static initialisation. Besides the references it registers the count's duration, so
// that a template can supply that number too.
const bool kTypes = [] {
  Engine::TemplateTypes::Register<Self>(Self::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("buttonCommander", &Self::buttonCommander)
      .Field("spriteBg", &Self::spriteBg)
      .Field("commanderProfile", &Self::commanderProfile)
      .Field("widgetNew", &Self::widgetNew)
      .Field("labelLevelValue", &Self::labelLevelValue)
      .Field("spritePow", &Self::spritePow)
      .Field("buttonCommanderAbility", &Self::buttonCommanderAbility)
      .Field("effectanimationForceValue", &Self::effectanimationForceValue)
      .Field("labelForceValue", &Self::labelForceValue)
      .Field("widgetPivotExp", &Self::widgetPivotExp)
      .Field("widgetPivotExpEffect", &Self::widgetPivotExpEffect)
      .Field("widgetPivotForce", &Self::widgetPivotForce)
      .Field("widgetPivotForceEffect", &Self::widgetPivotForceEffect)
      .Field("_durationForceValueCountAnimation", &Self::_durationForceValueCountAnimation);
  return true;
}();

namespace T = Data::Target;
using Data::Manager;
using Effect::EffectFrame::Frames::EffectAnimation;

constexpr int32_t kTextCommanderDetail = 103193;
// Spare skill points light the new mark only once the UI with this key is unlocked.
constexpr int32_t kSkillUiKey = 30;
// Run by name as a shortcut node, while the detail screen below is looked up by class name. Both
// are plain strings, so a rename elsewhere is not caught when building.
constexpr const char* kCommanderNode = "Zov.Shortcut.Node.OpenUiCommander";
constexpr const char* kCommanderDetail = "Zov.Scene.Ui.Content.Commander.UiCommanderDetailInfo";

// The short name hash the effect reports for a state it enters.
int32_t StateHash(const char* state) { return Engine::Animator::StringToHash(state); }

// Used for every write to the force label, so the digits are grouped the same way during a count
// and at rest.
void ShowNumber(const Engine::Ref<Widgets::Label>& label, int64_t value) {
  if (label) label->text(Extension::ToNumberWithComma(value));
}

// True as soon as one empty slot has a piece of equipment that the inventory reports for it at the
// commander's level. Filled slots are passed over, even if something better is owned.
bool HasEmptyFillableEquipSlot() {
  auto heroes = Manager::Common::HeroInventory();
  if (!heroes) return false;
  for (const auto& [slot, equipped] : Manager::Commander::EquipmentList()) {
    if (!equipped.empty()) continue;
    int32_t code = 0;
    const auto [end, error] = std::from_chars(slot.data(), slot.data() + slot.size(), code);
    // The whole key must be a number: "12" is accepted, while "12a" stops early at the letter and
    // is skipped, as is an empty key.
    if (error != std::errc() || end != slot.data() + slot.size()) continue;
    if (heroes->IsHaveCommanderEquip(code, Manager::Commander::Level(), false)) return true;
  }
  return false;
}
}  // namespace

// Copies the registered fields only. The current force value and the count's handle are not taken
// over, so a copy does not share a running count with its source.
UiFrameProfileButton::UiFrameProfileButton(const UiFrameProfileButton& other)
    : UiFrame(other),
      buttonCommander(other.buttonCommander),
      spriteBg(other.spriteBg),
      commanderProfile(other.commanderProfile),
      widgetNew(other.widgetNew),
      labelLevelValue(other.labelLevelValue),
      spritePow(other.spritePow),
      buttonCommanderAbility(other.buttonCommanderAbility),
      effectanimationForceValue(other.effectanimationForceValue),
      labelForceValue(other.labelForceValue),
      widgetPivotExp(other.widgetPivotExp),
      widgetPivotExpEffect(other.widgetPivotExpEffect),
      widgetPivotForce(other.widgetPivotForce),
      widgetPivotForceEffect(other.widgetPivotForceEffect),
      _durationForceValueCountAnimation(other._durationForceValueCountAnimation) {}

UiFrameProfileButton::~UiFrameProfileButton() { (void)kTypes; }

// Sets up clicks, data events and the wake and sleep listeners once. The callbacks that reach back
// into this frame test their reference to it first.
void UiFrameProfileButton::Awake() {
  UiFrame::Awake();
  auto openCommander = [] {
    ZOV_CALL_SEAM(Data::Local::LocalSeamsOf().RunShortcutNode, std::string(kCommanderNode), false, nullptr);
  };
  Extension::SetClickEvent(buttonCommander, openCommander);
  // The portrait icon lies over the button with a collider of its own, which
  // would take the touch meant for the button: here the icon only shows.
  if (commanderProfile) {
    if (auto icon = commanderProfile->IconProfile()) {
      if (auto collider = icon->sceneObject()->GetComponent<Widgets::BoxCollider>()) collider->enabled(false);
    }
  }
  Extension::SetClickEvent(buttonCommanderAbility, [] {
    // The class is resolved at the touch, not at Awake, and a name that resolves to nothing leaves
    // the touch without effect.
    if (auto type = UI_::FrameClassByName(kCommanderDetail)) {
      UI_::OpenContent(*type, UI_::ContentDataOf(::Zov::Extension::ToLocalize(kTextCommanderDetail)));
    }
  });

  // Two references to the same object: the typed one is for the callbacks, the base one is what
  // BindEvent is given.
  Engine::Ref<Self> self(this);
  const Engine::Ref<UiFrame> frame(this);
  using Ext = EventHandlerExtensions;
  constexpr auto mode = EventBind::WakeUpAndSleep;
  Ext::BindEvent<T::CommanderInformation>(frame, [self](const auto& v) { if (self) self->UpdateCommander(v); }, mode);
  Ext::BindEvent<T::CommanderActionPoint>(
      frame, [self](const auto& v) { if (self) self->UpdateCommanderActionPoint(v); }, mode);
  Ext::BindEvent<T::CommanderEquipment>(
      frame, [self](const auto& v) { if (self) self->UpdateCommanderEquipment(v); }, mode);
  Ext::BindEvent<T::CommanderSkillList>(
      frame, [self](const auto& v) { if (self) self->UpdateCommanderSkillList(v); }, mode);
  Ext::BindEvent<T::AchievementList>(frame, [self](const auto& v) { if (self) self->UpdateAchievement(v); }, mode);
  Ext::BindEvent<T::HeroInventory>(frame, [self](const auto& v) { if (self) self->UpdateHeroInventory(v); }, mode);
  Ext::BindEvent<T::ConditionalUI::TargetUnlockedUI>(
      frame, [self](const auto& v) { if (self) self->UpdateUnlockedUI(v); }, mode);
  Ext::BindEvent<T::ForceValue>(frame, [self](const auto& v) { if (self) self->UpdateForceValue(v); }, mode);
  Ext::BindEvent<T::Skin::TargetSkinMine>(frame, [self](const auto& v) { if (self) self->UpdateSkinMine(v); }, mode);
  Ext::BindEvent<T::AccountProfile>(frame, [self](const auto& v) { if (self) self->UpdateAccountProfile(v); }, mode);
  Ext::BindEvent<T::OnResponseModuleUpgradeComplete>(
      frame, [self](const auto& v) { if (self) self->OnModuleUpgradeComplete(v); }, mode);

  // Brings the frame up to date with whatever changed while it slept. The null arguments are fine
  // because these update methods never look at them.
  OnWakeUpEvent.AddListener([self] {
    if (!self) return;
    self->UpdateCommander(nullptr);
    self->UpdateCommanderActionPoint(nullptr);
    const int64_t old = self->_currentForceValue;
    auto force = Manager::Common::ForceValue();
    self->_currentForceValue = force ? force->Force : 0;
    // Shown immediately, so waking does not replay a count for a change that happened earlier.
    self->RefreshChangeForceValueAnimation(old, self->_currentForceValue, true);
    self->RefreshReddot();
    self->RefreshProfile();
  });
  // Without this, a count or effect started before the sleep would be left unfinished, with its
  // handle still marking a count under way.
  OnSleepEvent.AddListener([self] {
    if (self) self->StopChangeForceValueAnimation();
  });
}

// The level also decides which equipment fits an empty slot, so the new mark is worked out again
// here.
void UiFrameProfileButton::UpdateCommander(const std::shared_ptr<T::CommanderInformation>&) {
  if (labelLevelValue) labelLevelValue->text(std::to_string(Manager::Commander::Level()));
  RefreshReddot();
}

void UiFrameProfileButton::UpdateCommanderActionPoint(const std::shared_ptr<T::CommanderActionPoint>&) {
  // The fraction of the percentage is cut off before scaling: 57.8 becomes 57 and fills 0.57 of
  // the sprite.
  if (spritePow) spritePow->fillAmount(std::trunc(Manager::Commander::ActionPointPercent()) / 100.0f);
}

// The new target is stored before the animation starts, and the count begins at the previous
// target, not at the number on the label. A missing record counts as 0.
void UiFrameProfileButton::UpdateForceValue(const std::shared_ptr<T::ForceValue>&) {
  auto force = Manager::Common::ForceValue();
  const int64_t old = _currentForceValue;
  _currentForceValue = force ? force->Force : 0;
  RefreshChangeForceValueAnimation(old, _currentForceValue, false);
}

// For a value supplied by the caller. It replaces the stored target, and the next force event or
// wake-up replaces it in turn with the Manager's value.
void UiFrameProfileButton::SetForceValue(int64_t forceValue, bool isImmediately) {
  const int64_t old = _currentForceValue;
  _currentForceValue = forceValue;
  RefreshChangeForceValueAnimation(old, forceValue, isImmediately);
}

// Each of these can light or clear the new mark; the data is read afresh.
void UiFrameProfileButton::UpdateAchievement(const std::shared_ptr<T::AchievementList>&) { RefreshReddot(); }
void UiFrameProfileButton::UpdateCommanderEquipment(const std::shared_ptr<T::CommanderEquipment>&) { RefreshReddot(); }
void UiFrameProfileButton::UpdateCommanderSkillList(const std::shared_ptr<T::CommanderSkillList>&) { RefreshReddot(); }
void UiFrameProfileButton::UpdateHeroInventory(const std::shared_ptr<T::HeroInventory>&) { RefreshReddot(); }
void UiFrameProfileButton::UpdateUnlockedUI(const std::shared_ptr<T::ConditionalUI::TargetUnlockedUI>&) {
  RefreshReddot();
}

void UiFrameProfileButton::UpdateSkinMine(const std::shared_ptr<T::Skin::TargetSkinMine>&) { RefreshProfile(); }

// Sets picture and account id together. A missing profile or account is passed as an empty string,
// so the old picture or id is not kept.
void UiFrameProfileButton::RefreshProfile() {
  if (!commanderProfile) return;
  auto profile = Manager::Common::AccountProfile();
  auto account = Manager::Common::Account();
  commanderProfile->Set(profile ? profile->ProfileURLOrCharacter() : std::string(),
                        account ? account->account_id : std::string());
}

// Only the picture changes here; the account id that RefreshProfile set is left alone.
void UiFrameProfileButton::UpdateAccountProfile(const std::shared_ptr<T::AccountProfile>&) {
  if (!commanderProfile) return;
  auto profile = Manager::Common::AccountProfile();
  commanderProfile->SetOnlyProfileURL(profile ? profile->ProfileURLOrCharacter() : std::string());
}

// The single place that switches the mark, on or off, from the full set of conditions. Handlers
// call it instead of lighting the mark themselves, because one cleared condition says nothing
// about the others.
void UiFrameProfileButton::RefreshReddot() {
  if (!widgetNew) return;
  auto preset = Manager::Commander::ActivatedSkillPreset();
  auto inventory = Manager::Common::Inventory();
  // One true condition is enough. Spare skill points need an unlocked UI and an active preset, and
  // experience items count only while the commander can still take experience. The login condition
  // is negated: the mark is lit while HasOtherLoginInfoWithoutGuest returns false.
  const bool attention =
      (Manager::ConditionalUI::IsUnlockedUI(kSkillUiKey) && preset && preset->RemainSkillPoint > 0) ||
      Manager::Achievement::ExistReadyToRewardAchievement() || HasEmptyFillableEquipSlot() ||
      !HasOtherLoginInfoWithoutGuest() ||
      (Manager::Commander::IsAbleAddExperience() && inventory &&
       inventory->HasItemByCode(Table::item_baseTableItem::CodeType::CommanderExperience));
  widgetNew->sceneObject()->SetActive(attention);
}

// Sends two trails from the upgraded building, one to the force pivot and one to the experience
// pivot. It leaves without a message when the record, lobby mode, the module or the building's
// position is missing.
void UiFrameProfileButton::OnModuleUpgradeComplete(const std::shared_ptr<T::OnResponseModuleUpgradeComplete>& data) {
  const auto& record = data ? data->ModuleData() : nullptr;
  if (!record) return;
  if (!ZOV_CALL_SEAM(Data::Local::LocalSeamsOf().IsGameModeLobby)) return;
  auto module = Manager::Module::Get(record->module_id);
  if (!module) return;
  const std::optional<Engine::Vector3> start = ModuleHudPivotPosition(record->module_id);
  if (!start) return;
  // A level without a table row counts as 0, so the first level is compared with 0 if the table
  // has no row below it.
  auto inf = [&module](int32_t level) {
    const auto* row = module->GetModuleTableItem(level);
    return row ? int64_t{row->INF_()} : int64_t{0};
  };
  // A level at the bottom of its range (a bad record) has none before it.
  const int64_t before = record->level > INT32_MIN ? inf(record->level - 1) : 0;
  // Only a level that raises the value earns trails: 120 after 100 is a gain of 20 and passes,
  // while equal or falling values stop here.
  if (inf(record->level) - before < 1) return;

  auto root = UI_::Root();
  const Engine::Ref<Engine::Camera> camera = root ? root->UiCamera : Engine::Ref<Engine::Camera>();
  // The pivots are converted once, at this moment, so the trails do not follow a button that moves
  // later. With no camera or pivot the end is a default vector.
  auto screenOf = [&camera](const Engine::Ref<Widgets::Widget>& pivot) {
    if (!camera || !pivot) return Engine::Vector3{};
    return camera->WorldToScreenPoint(pivot->transform()->position());
  };
  namespace Toast = Data::Local::ToastMessage;
  using Trail = ToastMessage::ToastMessageTrailEffect;
  // Called before the messages are added, so that the views for them are registered by then.
  ToastMessage::RegisterFacadeToastViews();
  auto force = std::make_shared<Trail::Data>();
  force->StartWorldPosition = *start;
  force->EndScreenPosition = screenOf(widgetPivotForceEffect);
  force->BaseIconName = kTrailForceIcon;
  Toast::ToastMessage::AddMessage(force, Toast::ToastCategory::OverlapEffect);
  auto experience = std::make_shared<Trail::Data>();
  experience->StartWorldPosition = *start;
  experience->EndScreenPosition = screenOf(widgetPivotExpEffect);
  // The experience trail takes its picture from an item icon through this callback, where the
  // force trail names a sprite directly.
  experience->FunctionSetSprite = [](const Engine::Ref<Widgets::Sprite>& sprite) {
    Extension::SetIconItem(sprite, kTrailExpItem);
  };
  Toast::ToastMessage::AddMessage(experience, Toast::ToastCategory::OverlapEffect);
}

// The effect is killed first, because it is what starts the count on reaching its loop state. The
// handle is then cleared, since a valid handle means a count under way to the rest of the class.
void UiFrameProfileButton::StopChangeForceValueAnimation() {
  if (effectanimationForceValue) effectanimationForceValue->Kill();
  if (_routineForceValueCount.IsValid()) StopCoroutine(_routineForceValueCount);
  _routineForceValueCount = {};
}

// Keeps the handle of the new count. Callers make sure no earlier count is running, as its handle
// would be overwritten and it could no longer be stopped.
void UiFrameProfileButton::StartCount(int64_t startValue, int64_t endValue) {
  _routineForceValueCount = StartCoroutine(PlayForceValueCount(startValue, endValue));
}

// Four ways lead to the new number: at once, by restarting a running count, by a count without an
// effect, or by an effect that starts the count itself. The label is not written here except in
// the immediate case.
void UiFrameProfileButton::RefreshChangeForceValueAnimation(int64_t startValue, int64_t endValue, bool isImmediately) {
  if (isImmediately) {
    StopChangeForceValueAnimation();
    ShowNumber(labelForceValue, endValue);
    return;
  }
  // An unchanged value plays nothing and leaves a running count alone. It comes after the
  // immediate case, which must write the label even when the value is the same.
  if (endValue == startValue) return;
  // Going from 100 to 150 with 120 on the label, a change to 180 makes the label jump to 150 and
  // count on from there.
  if (_routineForceValueCount.IsValid()) {
    // A count under way starts over from the previous target; the effect plays on.
    StopCoroutine(_routineForceValueCount);
    _routineForceValueCount = {};
    StartCount(startValue, endValue);
    return;
  }
  if (!effectanimationForceValue) {
    // No effect to wait for: the count runs at once, so the label still
    // reaches each new value.
    StartCount(startValue, endValue);
    return;
  }
  // An earlier effect may still be in its start state, with its count not yet begun. Killing it
  // drops that count, and the new one begins at the earlier target.
  effectanimationForceValue->Kill();
  Engine::Ref<Self> self(this);
  const int32_t loop = StateHash(kStateLoop);
  auto playData = std::make_shared<EffectAnimation::PlayData>();
  playData->_startStateName = kStateStart;
  // The count waits for the loop state, so the label holds its old number while the start state
  // plays. Other states are ignored.
  playData->_onChangeAnimationState = [self, loop, startValue, endValue](int32_t state) {
    if (self && state == loop) self->StartCount(startValue, endValue);
  };
  effectanimationForceValue->SetPlayData(playData);
  effectanimationForceValue->Play();
}

// A coroutine that moves the label from start to end over the configured duration, one step a
// frame. It is driven by the time elapsed and not by a number of steps, so the frame rate does not
// change how long it takes.
Engine::Routine UiFrameProfileButton::PlayForceValueCount(int64_t startValue, int64_t endValue) {
  ShowNumber(labelForceValue, startValue);
  float elapsed = 0.0f;
  int64_t current = startValue;
  const float duration = _durationForceValueCountAnimation;
  // The difference of two server values, taken in floating point: a 64-bit
  // subtraction could leave the range.
  const float tick = static_cast<float>(static_cast<double>(endValue) - static_cast<double>(startValue)) / duration;
  // With a duration of zero or less the body never runs, and the target is shown straight away
  // below.
  while (elapsed < duration) {
    co_await Engine::WaitForNextFrame{};
    elapsed += static_cast<float>(Engine::FrameLoop::Main().Time().deltaTime);
    // The last frame's time can pass the duration: the step is held to it,
    // so the shown value never runs past the target.
    const double step = static_cast<double>(std::min(elapsed, duration)) * static_cast<double>(tick);
    // Worked out from the start value each time, so rounding does not add up over the frames. In
    // the example above, 0.5 seconds give a step of 150 and show 1150.
    const int64_t value = Number::Add(startValue, Number::TruncToInt64(step));
    // Small changes can give the same whole number for many frames, and the label is then left
    // untouched.
    if (value != current) {
      current = value;
      ShowNumber(labelForceValue, value);
    }
  }
  // The last step shows the target even when the float product fell short.
  ShowNumber(labelForceValue, endValue);
  // Cleared by the count itself on its way out. Left valid, it would make the next change look
  // like a restart, and the start effect would not play.
  _routineForceValueCount = {};
  if (effectanimationForceValue) {
    // Ends the loop and plays the closing state. The fresh play data carries no state callback, so
    // this effect cannot start another count.
    effectanimationForceValue->Kill();
    auto playData = std::make_shared<EffectAnimation::PlayData>();
    playData->_startStateName = kStateEnd;
    effectanimationForceValue->SetPlayData(playData);
    effectanimationForceValue->Play();
  }
}

// Covers the references only. The duration is registered and copied with them but is a plain
// number, so it has no place here.
void UiFrameProfileButton::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(buttonCommander);
  v(spriteBg);
  v(commanderProfile);
  v(widgetNew);
  v(labelLevelValue);
  v(spritePow);
  v(buttonCommanderAbility);
  v(effectanimationForceValue);
  v(labelForceValue);
  v(widgetPivotExp);
  v(widgetPivotExpEffect);
  v(widgetPivotForce);
  v(widgetPivotForceEffect);
}

}  // namespace Zov::Scene::Ui::Content
