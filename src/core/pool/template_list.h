#pragma once
// Lists of component templates, looked up by the exact class of each
// template: the data asset (TemplateList, built on load or on first lookup)
// and its scene-singleton twin (TemplateManager, built when its component is
// created). A template's class must be the asked class itself: a template of
// a subclass is not found by its base class. A class may stand in a list once.
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "core/pool/engine_singleton.h"
#include "core/util/debug/debug.h"
#include "platform/engine/template.h"

namespace Vantel::Framework {

namespace TemplateListDetail {
template <class TTemplateComponent>
std::unordered_map<std::type_index, Engine::Ref<TTemplateComponent>> Build(
    const std::vector<Engine::Ref<TTemplateComponent>>& list) {
  std::unordered_map<std::type_index, Engine::Ref<TTemplateComponent>> out;
  for (const auto& t : list) {
    if (!t) continue;
    const std::type_index type(typeid(*t.Get()));
    if (!out.emplace(type, t).second) {
      throw std::invalid_argument("A template list holds two templates of " + Engine::TypeName(type));
    }
  }
  return out;
}
}  // namespace TemplateListDetail

template <class T, class TTemplateComponent>
class TemplateList {
 public:
  TemplateList() = default;
  virtual ~TemplateList() = default;

  // Stored with the asset; nothing at run time reads it.
  std::string path = "Assets";
  // The templates as authored.
  std::vector<Engine::Ref<TTemplateComponent>> List;

  // A list of the prototypes of `templates`: each template's root component of
  // the list's class (a template without one leaves a missing entry, which
  // Initialize drops). The list keeps the templates, and so their prototypes.
  static std::shared_ptr<T> FromTemplates(const std::vector<std::shared_ptr<Engine::Template>>& templates) {
    auto list = std::make_shared<T>();
    for (const auto& t : templates) {
      list->List.push_back(t ? t->template Prototype<TTemplateComponent>() : Engine::Ref<TTemplateComponent>());
    }
    list->_sources = templates;
    list->OnEnable();
    return list;
  }

  // Drops the missing entries (last to first), then builds the lookup.
  // std::invalid_argument when a class stands twice (the list stays unbuilt).
  void Initialize() {
    for (size_t i = List.size(); i-- > 0;) {
      if (!List[i]) List.erase(List.begin() + static_cast<std::ptrdiff_t>(i));
    }
    _templates = TemplateListDetail::Build(List);
    _built = true;
  }
  // When the asset is loaded.
  void OnEnable() {
    if (!_built) Initialize();
  }

  // The template of exactly that class, or none.
  Engine::Ref<TTemplateComponent> GetTemplate(std::type_index type) {
    if (!_built) Initialize();
    auto it = _templates.find(type);
    return it == _templates.end() ? Engine::Ref<TTemplateComponent>() : it->second;
  }
  template <class TComponent>
  Engine::Ref<TComponent> GetTemplate() {
    return GetTemplate(std::type_index(typeid(TComponent))).template As<TComponent>();
  }

 private:
  std::unordered_map<std::type_index, Engine::Ref<TTemplateComponent>> _templates;
  bool _built = false;
  std::vector<std::shared_ptr<Engine::Template>> _sources;
};

template <class T, class TTemplateComponent>
class TemplateManager : public EngineSingleton<T> {
 public:
  TemplateManager() = default;
  // A clone keeps the list and builds its own lookup when it wakes.
  TemplateManager(const TemplateManager& other) : EngineSingleton<T>(other), TemplateList(other.TemplateList) {}

  std::vector<Engine::Ref<TTemplateComponent>> TemplateList;

  Engine::Ref<TTemplateComponent> GetTemplate(std::type_index type) const {
    auto it = _templates.find(type);
    return it == _templates.end() ? Engine::Ref<TTemplateComponent>() : it->second;
  }
  template <class TComponent>
  Engine::Ref<TComponent> GetTemplate() const {
    return GetTemplate(std::type_index(typeid(TComponent))).template As<TComponent>();
  }

  void VisitReferences(Engine::ReferenceVisitor& v) override { v(TemplateList); }

 protected:
  // A missing entry or a class standing twice is an authoring error: it is
  // logged and the lookup holds what could be built.
  void Awake() override {
    _templates.clear();
    for (const auto& t : TemplateList) {
      if (!t) {
        Debug::LogError("The template manager " + this->name() + " holds an empty entry");
        continue;
      }
      if (!_templates.emplace(std::type_index(typeid(*t.Get())), t).second) {
        Debug::LogError("The template manager " + this->name() + " holds two templates of " +
                        Engine::TypeName(typeid(*t.Get())));
      }
    }
  }

 private:
  std::unordered_map<std::type_index, Engine::Ref<TTemplateComponent>> _templates;
};

}  // namespace Vantel::Framework
