/*
 * Turns touch messages and enable changes into calls of one play function shared by all instances.
 * Each handler compares its message with the component's single trigger, and the touch handlers
 * also ask whether the component and its button are enabled. Hover and press remember their last
 * state so that repeated messages sound once. Nothing is heard until a function has been
 * installed.
 */
#include "ui/kit/ui_sound_event.h"

#include <utility>

#include "platform/engine/messages.h"
#include "platform/engine/resettable_static.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/button.h"
#include "platform/widgets/ui_camera.h"

namespace DevKit_::UI_::UISound_ {

namespace {

// A local static, so the function can be installed before this file's own statics are initialised.
UISoundEvent::delegatePlayAudio& _functionPlayAudio() {
  static Engine::ResettableStatic<UISoundEvent::delegatePlayAudio> function("DevKit_.UI_.UISound_.UISoundEvent");
  return *function;
}

const bool kRegistered = [] {
  Engine::TemplateTypes::Register<UISoundEvent>()
      .Field("trigger", &UISoundEvent::trigger)
      .Field("audioKey", &UISoundEvent::audioKey);
  // Only the touch messages are registered by name; OnEnable and OnDisable are virtual overrides.
  Engine::Messages::Register<UISoundEvent>("OnClick", &UISoundEvent::OnClick);
  Engine::Messages::Register<UISoundEvent>("OnHover", &UISoundEvent::OnHover);
  Engine::Messages::Register<UISoundEvent>("OnPress", &UISoundEvent::OnPress);
  Engine::Messages::Register<UISoundEvent>("OnSelect", &UISoundEvent::OnSelect);
  return true;
}();

}  // namespace

// The hover state and cached button are not copied: a copy starts as not hovered and looks up the
// button on its own object.
UISoundEvent::UISoundEvent(const UISoundEvent& other)
    : Engine::Component(other), trigger(other.trigger), audioKey(other.audioKey) {}

void UISoundEvent::VisitReferences(Engine::ReferenceVisitor& visitor) { visitor(_cachedTargetUIButton); }

void UISoundEvent::SetFunctionPlayAudio(delegatePlayAudio function) { _functionPlayAudio() = std::move(function); }

void UISoundEvent::PlayAudio() {
  // A copy: the function may install another while it runs.
  delegatePlayAudio play = _functionPlayAudio();
  if (play) play(*this, audioKey);
}

UISoundEvent& UISoundEvent::SetCustomAudioKey(int key) {
  audioKey = key;
  return *this;
}

UISoundEvent& UISoundEvent::ClearCustomAudioKey() {
  audioKey = 0;
  return *this;
}

UISoundEvent& UISoundEvent::SetEnable(bool flag) {
  enabled(flag);
  return *this;
}

Engine::Ref<Widgets::Button> UISoundEvent::TargetUIButton() {
  // Only a found button is cached. Without one the lookup repeats on each call, so a button added
  // later is still noticed.
  if (!_cachedTargetUIButton) _cachedTargetUIButton = GetComponent<Widgets::Button>();
  return _cachedTargetUIButton;
}

bool UISoundEvent::CanPlaySound() {
  if (!enabled()) return false;
  Engine::Ref<Widgets::Button> button = TargetUIButton();
  return !button || button->isEnabled();
}

void UISoundEvent::OnClick() {
  if (CanPlaySound() && trigger == Trigger::OnClick) PlayAudio();
}

void UISoundEvent::OnHover(bool isOver) {
  if (trigger == Trigger::OnMouseOver) {
    // The state is stored before the enabled test, so a hover that begins while disabled counts as
    // seen and stays silent until the pointer leaves and returns.
    if (_isOver == isOver) return;
    _isOver = isOver;
  }
  if (!CanPlaySound()) return;
  if ((trigger == Trigger::OnMouseOver && isOver) || (trigger == Trigger::OnMouseOut && !isOver)) PlayAudio();
}

void UISoundEvent::OnPress(bool isPressed) {
  if (trigger == Trigger::OnPress) {
    // Shares the flag with OnHover. Each handler touches it only under its own trigger, so the two
    // do not mix while the trigger stays the same.
    if (_isOver == isPressed) return;
    _isOver = isPressed;
  }
  if (!CanPlaySound()) return;
  if ((trigger == Trigger::OnPress && isPressed) || (trigger == Trigger::OnRelease && !isPressed)) PlayAudio();
}

void UISoundEvent::OnSelect(bool isSelected) {
  if (!CanPlaySound()) return;
  // Losing selection counts as hover out under every control scheme, gaining it as hover in only
  // with a controller.
  if (!isSelected || Widgets::UiCamera::currentScheme() == Widgets::ControlScheme::Controller) OnHover(isSelected);
}

void UISoundEvent::OnEnable() {
  // Skips CanPlaySound, so a disabled button does not silence this sound.
  if (trigger == Trigger::OnEnable) PlayAudio();
}

void UISoundEvent::OnDisable() {
  if (trigger == Trigger::OnDisable) PlayAudio();
}

void UISoundEvent::Execute() {
  auto give = [this](const Engine::Ref<Engine::SceneObject>& object) {
    // Checked per object, so one holding both a button and a toggle gets a single event, and this
    // object keeps its own.
    if (object->GetComponent<UISoundEvent>()) return;
    Engine::Ref<UISoundEvent> added = object->AddComponent<UISoundEvent>();
    added->trigger = trigger;
    added->audioKey = audioKey;
  };
  for (const auto& button : GetComponentsInChildren<Widgets::Button>(true)) give(button->sceneObject());
  for (const auto& toggle : GetComponentsInChildren<Widgets::Toggle>(true)) give(toggle->sceneObject());
}

void UISoundEvent::ClearUISoundEvent() {
  for (const auto& event : GetComponentsInChildren<UISoundEvent>(true)) Engine::Destroy(event);
}

}  // namespace DevKit_::UI_::UISound_
