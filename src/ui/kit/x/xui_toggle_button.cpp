#include "ui/kit/x/xui_toggle_button.h"

#include "platform/engine/messages.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/sprite.h"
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
    default:
      break;
  }
}

void XUIToggleButton::Set(bool _val) {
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
  Show(_value);
  onToggleChange.Invoke();
}
