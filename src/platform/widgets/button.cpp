/*
 * Runs buttons that recolour a target widget and toggles that can exclude one another by group.
 * Both are driven by messages registered by name at start-up: press and drag messages go through
 * SetState, and OnClick reaches RunClick or Toggle::Set. A button reads its normal colour before
 * its first recolouring and restores it from that copy. Two static pointers hold the button and
 * the toggle whose handlers are running, and are put back afterwards so that handlers can nest.
 */
#include "platform/widgets/button.h"

#include "platform/engine/messages.h"
#include "platform/engine/template.h"
#include "platform/widgets/box_collider.h"
#include "platform/widgets/ui_camera.h"
#include "platform/widgets/widget.h"

namespace Widgets {

namespace {
Button* g_currentButton = nullptr;
Toggle* g_currentToggle = nullptr;

const bool kRegistered = [] {
  Engine::TemplateTypes::Register<Button>()
      .Field("tweenTarget", &Button::tweenTarget)
      .Field("pressed", &Button::pressed)
      .Field("disabledColor", &Button::disabledColor)
      .Field("dragHighlight", &Button::dragHighlight);
  Engine::TemplateTypes::Register<Toggle>()
      .Field("group", &Toggle::group)
      .Field("optionCanBeNone", &Toggle::optionCanBeNone)
      .Field("startsActive", &Toggle::startsActive)
      .Field("activeSprite", &Toggle::activeSprite);
  Engine::Messages::Register<Button>("OnPress", &Button::OnPress);
  Engine::Messages::Register<Button>("OnDragOver", &Button::OnDragOver);
  Engine::Messages::Register<Button>("OnDragOut", &Button::OnDragOut);
  Engine::Messages::Register<Button>("OnClick", &Button::OnClick);
  Engine::Messages::Register<Button>("OnSelect", &Button::OnSelect);
  Engine::Messages::Register<Toggle>("OnClick", &Toggle::OnClick);
  return true;
}();
}  // namespace

Button* Button::current() { return g_currentButton; }

Engine::Ref<Widget> Button::Target() const { return tweenTarget ? tweenTarget : GetComponent<Widget>(); }

// A button switched before it woke (an inactive page's tab, say) has read its
// normal colour already; the target shows the switched look by now.
void Button::Awake() {
  if (!colorRead_) CacheDefaultColor();
}

void Button::CacheDefaultColor() {
  if (auto w = Target()) {
    defaultColor_ = w->color;
    colorRead_ = true;
  }
}

void Button::OnEnable() { SetState(isEnabled() ? State::Normal : State::Disabled); }

void Button::OnDisable() {
  // A button switched off mid-press must not come back pressed.
  if (state_ == State::Pressed) state_ = State::Normal;
}

bool Button::isEnabled() const {
  if (!enabled()) return false;
  auto box = GetComponent<BoxCollider>();
  return !box || box->enabled();
}

void Button::isEnabled(bool value) {
  // With a collider only the collider is switched; the component itself is switched only when
  // there is none. The getter reads both.
  if (auto box = GetComponent<BoxCollider>()) box->enabled(value);
  else enabled(value);
  SetState(value ? State::Normal : State::Disabled);
}

void Button::SetState(State state) {
  state_ = state;
  Engine::Ref<Widget> w = Target();
  if (!w) return;
  // The colour has to be read before the switch below overwrites it, or Normal would later restore
  // the pressed or disabled colour.
  if (!colorRead_) {
    defaultColor_ = w->color;
    colorRead_ = true;
  }
  switch (state) {
    case State::Normal:
    case State::Hover: w->color = defaultColor_; break;
    case State::Pressed: w->color = pressed; break;
    case State::Disabled: w->color = disabledColor; break;
  }
  w->Invalidate(false);
}

void Button::OnPress(bool isDown) {
  if (!isEnabled()) return;
  SetState(isDown ? State::Pressed : State::Normal);
}

void Button::OnDragOver(Engine::Ref<Engine::SceneObject> dragged) {
  if (!isEnabled()) return;
  if (dragHighlight || dragged == sceneObject()) SetState(State::Pressed);
}

void Button::OnDragOut(Engine::Ref<Engine::SceneObject>) {
  if (!isEnabled()) return;
  SetState(State::Normal);
}

void Button::OnClick() {
  // A handler that clicks this same button again is ignored here, so the click does not call
  // itself without end.
  if (!isEnabled() || g_currentButton == this) return;
  RunClick(nullptr);
}

// beforeClear still sees this button as current(); onAfterClick runs once the previous one is
// back, and not at all if a handler throws.
void Button::RunClick(const std::function<void()>& beforeClear) {
  {
    // Restored however the click ends, or this button would never click again.
    struct Current {
      Button* previous;
      ~Current() { g_currentButton = previous; }
    } current{g_currentButton};
    g_currentButton = this;
    if (onBeforeClick) onBeforeClick();
    onClick.Execute();
    if (beforeClear) beforeClear();
  }
  if (onAfterClick) onAfterClick();
}

void Button::OnSelect(bool) {}

// --- toggles ----------------------------------------------------------------

Toggle* Toggle::current() { return g_currentToggle; }

Engine::Ref<Toggle> Toggle::GetActiveToggle(int group) {
  for (auto& t : Engine::FindObjectsOfType<Toggle>()) {
    if (t->group == group && t->value() && t->isActiveAndEnabled()) return t;
  }
  return {};
}

void Toggle::Start() {
  if (!started_) {
    started_ = true;
    // Set(true, false) also switches off the others of the group, and no onChange runs.
    if (startsActive && !value_) Set(true, false);
    else if (activeSprite) activeSprite->alpha(value_ ? 1.0f : 0.0f);
  }
}

void Toggle::Set(bool state, bool notify) {
  if (state == value_) return;
  if (!state && group != 0 && !optionCanBeNone) {
    // The last toggle on in a group stays on.
    bool another = false;
    for (auto& t : Engine::FindObjectsOfType<Toggle>()) {
      if (t.Get() != this && t->group == group && t->value()) another = true;
    }
    if (!another) return;
  }
  // Stored before the others are switched off: each one's own Set(false) looks for another toggle
  // that is on and can find this one. Otherwise the last-on rule would refuse to let it go off.
  value_ = state;
  if (state && group != 0) {
    for (auto& t : Engine::FindObjectsOfType<Toggle>(true)) {
      // With notify, the toggles going off run their onChange before this one does.
      if (t.Get() != this && t->group == group && t->value()) t->Set(false, notify);
    }
  }
  if (activeSprite) activeSprite->alpha(value_ ? 1.0f : 0.0f);
  if (!notify) return;
  Toggle* previous = g_currentToggle;
  g_currentToggle = this;
  onChange.Execute();
  g_currentToggle = previous;
}

// Skips the group rule and onChange, unlike Set.
void Toggle::PutBack(bool state) {
  value_ = state;
  ShowValue();
}

// Does nothing before Start, which sets the sprite from value_ itself.
void Toggle::ShowValue() {
  if (!started_ || !activeSprite) return;
  const float shown = value_ ? 1.0f : 0.0f;
  if (activeSprite->alpha() != shown) activeSprite->alpha(shown);
}

// A click on the only toggle that is on in a non-zero group changes nothing unless optionCanBeNone
// is set, as Set refuses it.
void Toggle::OnClick() {
  if (!enabled()) return;
  Set(!value_, true);
}

}  // namespace Widgets
