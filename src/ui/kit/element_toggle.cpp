#include "ui/kit/element_toggle.h"

#include "platform/widgets/template_state.h"

#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/button.h"
#include "platform/widgets/widget.h"
#include "platform/widgets/widget_tools.h"

namespace DevKit_::Toggle_ {

namespace {
const bool kFields = [] {
  Engine::TemplateTypes::Register<ElementToggle>()
      .Property("IsToggle", static_cast<void (ElementToggle::*)(bool)>(&ElementToggle::IsToggle))
      .Field("on", &ElementToggle::on)
      .Field("off", &ElementToggle::off)
      .Field("_changeOnlyOnce", &ElementToggle::_changeOnlyOnce)
      .Field("button", &ElementToggle::button);
  return true;
}();

// The `on` child shows while the toggle is on, the `off` child while it is off.
void ShowState(const ElementToggle& toggle) {
  if (toggle.on) toggle.on->SetActive(toggle.IsToggle());
  if (toggle.off) toggle.off->SetActive(!toggle.IsToggle());
}

// A toggle handed out again stands as in its template, silently, with the
// changes it has taken counted from none again (a toggle that takes one
// change takes one in each use). Its look follows the value it has then,
// put back or kept: the shown flags put back before it are the template's,
// which may be another value's.
const bool kElementToggleTemplateState = Widgets::TemplateState::AddKind(typeid(ElementToggle), [](Engine::Component& c) {
  Engine::Ref<ElementToggle> toggle(static_cast<ElementToggle*>(&c));
  const bool on = toggle->IsToggle();
  const int changes = toggle->_changeCount;
  return Widgets::TemplateState::Restorer([toggle, on, changes] {
    if (!toggle) return;
    if ((Widgets::TemplateState::KeptOf(*toggle.Get()) & Widgets::TemplateState::KeepValue) == 0) {
      toggle->_changeCount = changes;
      toggle->IsToggle(on);
    }
    ShowState(*toggle.Get());
  });
});
}  // namespace

ElementToggle::ElementToggle(const ElementToggle& other)
    : Engine::Component(other),
      on(other.on),
      off(other.off),
      _changeOnlyOnce(other._changeOnlyOnce),
      _changeCount(other._changeCount),
      button(other.button),
      isToggle_(other.isToggle_) {}

void ElementToggle::VisitReferences(Engine::ReferenceVisitor& v) {
  v(on);
  v(off);
  v(button);
}

void ElementToggle::Awake() {
  button = GetComponent<Widgets::Button>();
  if (button) {
    Engine::Ref<ElementToggle> self(this);
    button->onClick.Set([self] {
      if (self) self->OnClick();
    });
  }
}

void ElementToggle::OnEnable() { Show(); }

void ElementToggle::Show() { ShowState(*this); }

ElementToggle& ElementToggle::SetToggle(bool is_toggle, bool is_execute_on_toggle_change) {
  if (_changeOnlyOnce && _changeCount != 0) return *this;
  if (is_toggle == isToggle_) return *this;
  isToggle_ = is_toggle;
  Show();
  if (is_execute_on_toggle_change) {
    ++_changeCount;
    OnToggleChange.Invoke(isToggle_);
  }
  return *this;
}

ElementToggle& ElementToggle::SetButtonEnable(bool is_enable) {
  if (button) button->isEnabled(is_enable);
  return *this;
}

ElementToggle& ElementToggle::ExecuteOnToggleChange() {
  OnToggleChange.Invoke(isToggle_);
  return *this;
}

ElementToggle& ElementToggle::ExecuteOnToggleClick() {
  OnToggleClick.Invoke(isToggle_);
  return *this;
}

void ElementToggle::OnClick() {
  const bool old = isToggle_;
  SetToggle(!old, true);
  OnToggleClick.Invoke(!old);
}

void ExtensionComponentToggle::SetOnOffSceneObject(ElementToggle& toggle) {
  Engine::Ref<Engine::SceneObject> self = toggle.sceneObject();
  if (!self) return;
  auto child = [&](const char* name) {
    if (Engine::Ref<Engine::Transform> t = self->transform()->Find(name)) return t->sceneObject();
    // A made child is a widget over the whole toggle, so what it shows
    // covers the toggle as a template's "on" or "off" would.
    Engine::Ref<Engine::SceneObject> made = Widgets::WidgetTools::AddChild(self, name);
    made->AddComponent<Widgets::Widget>()->SetAnchor(self, 0, 0, 0, 0);
    return made;
  };
  toggle.on = child("on");
  toggle.off = child("off");
  // The children bound now show the toggle's state, as those of a template
  // do once it is enabled: a made child starts shown, so an unselected copy
  // would show its `on` child until its state next changed.
  ShowState(toggle);
}

}  // namespace DevKit_::Toggle_
