#pragma once
// Template fields of wired calls, for the registering sources of the X
// framework's controls (not for headers: it brings in the template registry).
#include <string>

#include "platform/engine/template.h"
#include "ui/kit/x/xui_component.h"

namespace XUIEventFields {

// "<name>.targets" (refs to scene objects) and "<name>.messages" (strings) of
// the calls `get(T&)` returns.
template <class T, class Get>
void Bind(Engine::TemplateTypes::FieldBinder<T>& binder, const std::string& name, Get get) {
  binder.Custom(name + ".targets", [get](T& t, const Engine::TemplateValue& v, const Engine::TemplateResolver& r) {
    get(t).targets = Engine::TemplateValueAs<std::vector<Engine::Ref<Engine::SceneObject>>>(v, r);
  });
  binder.Custom(name + ".messages", [get](T& t, const Engine::TemplateValue& v, const Engine::TemplateResolver& r) {
    get(t).messages = Engine::TemplateValueAs<std::vector<std::string>>(v, r);
  });
}

}  // namespace XUIEventFields
