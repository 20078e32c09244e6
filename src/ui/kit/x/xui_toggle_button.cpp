/*
 * Holds an on/off value and shows it with two sprites. Set and OnClick store the new value and go
 * through ToggleChange, which draws and then raises onToggleChange; SetHighlight draws and stores
 * without the event. The restorer uses that silent path when a toggle is handed out again.
 */
#include "ui/kit/x/xui_toggle_button.h"

#include "platform/engine/messages.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/template_state.h"
#include "ui/kit/x/xui_event_fields.h"

namespace {
const bool kFields = [] {
  auto b = Engine::TemplateTypes::Register<XUIToggleButton>()
               .Inherits<XUIComponent>()
               .Field("toggle_type", &XUIToggleButton::toggle_type)
               .Field("img_off", &XUIToggleButton::img_off)
               .Field("img_on", &XUIToggleButton::img_on)
               .Field("_value", &XUIToggleButton::_value);
  XUIEventFields::Bind(b, "onToggleChange", [](XUIToggleButton& t) -> XUIEventCalls& { return t.onToggleChange.calls; });
  Engine::Messages::Register<XUIToggleButton>("OnClick", &XUIToggleButton::OnClick);
  return true;
}();

void ShowSprite(const Engine::Ref<Widgets::Sprite>& s, bool shown) {
  if (s) s->sceneObject()->SetActive(shown);
}

// A toggle handed out again holds its template's value, silently, and shows
// the pictures of the value it holds then, put back or kept: the shown flags
// put back before it are the template's, which may be another value's.
const bool kTemplateState = Widgets::TemplateState::AddKind(typeid(XUIToggleButton), [](Engine::Component& c) {
  Engine::Ref<XUIToggleButton> toggle(static_cast<XUIToggleButton*>(&c));
  // Read now, while the toggle still has its template's value; the restorer runs later. With a
  // template value of off and a toggle left on, it shows off, or on if the KeepValue bit is set.
  const bool made = toggle->value();
  return Widgets::TemplateState::Restorer([toggle, made] {
    if (!toggle) return;
    const bool kept = (Widgets::TemplateState::KeptOf(*toggle.Get()) & Widgets::TemplateState::KeepValue) != 0;
    toggle->SetHighlight(kept ? toggle->value() : made);
  });
});
}  // namespace

void XUIToggleButton::VisitReferences(Engine::ReferenceVisitor& v) {
  XUIComponent::VisitReferences(v);
  v(img_off);
  v(img_on);
  v(onToggleChange.calls.targets);
}

void XUIToggleButton::Show(bool on) {
  switch (toggle_type) {
    case EType::change:
      ShowSprite(img_off, !on);
      ShowSprite(img_on, on);
      break;
    case EType::overlay:
      ShowSprite(img_off, true);
      ShowSprite(img_on, on);
      break;
    // An unlisted type draws nothing, yet the value and the event still work.
    default:
      break;
  }
}

void XUIToggleButton::Set(bool _val) {
  // An equal value returns before drawing, so pictures that are out of step need SetHighlight.
  if (_val == _value) return;
  _value = _val;
  ToggleChange();
}

void XUIToggleButton::SetHighlight(bool bOn) {
  Show(bOn);
  _value = bOn;
}

void XUIToggleButton::SetChangeEvent(std::function<void(XUIToggleButton&)> onChange) {
  onToggleChange.RemoveAllListeners();
  // The wired calls go too, so onChange is the event's sole receiver afterwards.
  onToggleChange.calls = {};
  Engine::Ref<XUIToggleButton> self(this);
  onToggleChange.AddListener([self, onChange] {
    if (self && onChange) onChange(*self.Get());
  });
}

void XUIToggleButton::OnClick() {
  _value = !_value;
  ToggleChange();
}

void XUIToggleButton::ToggleChange() {
  // Drawn before the event, so a listener that calls SetHighlight to take the change back decides
  // the final picture.
  Show(_value);
  onToggleChange.Invoke();
}
