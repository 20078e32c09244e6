#pragma once
// Interchangeable layouts of one area of a screen. A loader sits where the
// area is and shows one appearance template (by name) below itself; the
// template's root carries a UIAppearance, which fills the template's fixed
// values when an instance is made and hands the screen the instance's
// components by variable name.
//
// Instances are pooled per name, across loaders, until the next scene unload.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/engine_event.h"

namespace Engine {
class Transform;
}
namespace Widgets {
class Widget;
}
namespace Vantel::Framework {
template <class T, class TRef>
class PooledObject;
}
namespace DevKit_::UI_ {
class AssetUIVariable;
}

namespace DevKit_::UI_::_Appearance {

class UIAppearance : public Engine::Component {
 public:
  static constexpr const char* FullName = "DevKit_.UI_._Appearance.UIAppearance";

  UIAppearance() = default;
  UIAppearance(const UIAppearance& other);

  // The template's variable list, shared by the template and its instances:
  // its components are the template's, found in an instance by their path.
  std::shared_ptr<AssetUIVariable> _variable;

  // Puts the appearance under `parent`, active, at the parent's origin with
  // scale one, its widget stretched over the parent, depths numbered anew.
  UIAppearance& Initialize(const Engine::Ref<Engine::Transform>& parent);

  // This instance's components of every variable of that name, in list order;
  // computed once per name.
  const std::vector<Engine::Ref<Engine::Component>>& Get(const std::string& variable_name);
  template <class TComponent>
  Engine::Ref<TComponent> Get(const std::string& variable_name) {
    const auto& all = Get(variable_name);
    return all.empty() ? Engine::Ref<TComponent>() : all.front().template As<TComponent>();
  }
  template <class TComponent>
  std::vector<Engine::Ref<TComponent>> GetArray(const std::string& variable_name) {
    std::vector<Engine::Ref<TComponent>> out;
    for (const auto& c : Get(variable_name)) out.push_back(c.template As<TComponent>());
    return out;
  }
  // The counterpart in this instance of a component of the template: the
  // object at the same path below this appearance, and on it the component
  // of exactly the same class.
  Engine::Ref<Engine::Component> GetInstance(const Engine::Ref<Engine::Component>& templateComponent) const;
  template <class TComponent>
  Engine::Ref<TComponent> GetInstance(const Engine::Ref<Engine::Component>& templateComponent) const {
    return GetInstance(templateComponent).template As<TComponent>();
  }

  Engine::Ref<Widgets::Widget> widget();

  void VisitReferences(Engine::ReferenceVisitor& visitor) override;

 protected:
  void Awake() override;

 private:
  void ApplyFixedValues();

  std::unordered_map<std::string, std::vector<Engine::Ref<Engine::Component>>> _cachedComponents;
  Engine::Ref<Widgets::Widget> _widget;
};

class UIAppearanceLoader : public Engine::Component {
 public:
  static constexpr const char* FullName = "DevKit_.UI_._Appearance.UIAppearanceLoader";
  // The bundle kind of appearance templates.
  static constexpr int kBundleKind = 34;

  UIAppearanceLoader();
  UIAppearanceLoader(const UIAppearanceLoader& other);
  ~UIAppearanceLoader() override;

  // Set in the screen template: the loader always shows this template's name.
  Engine::Ref<UIAppearance> _fixedAppearance;

  Engine::Ref<UIAppearance> Get(std::string name);
  // The shown appearance when it has that name; else the shown one goes back
  // to the pool and one of `name` is taken (its template loaded once until the
  // next scene unload). None, logged, when the template is missing.
  Engine::Ref<UIAppearance> LoadAndGet(const std::string& name);

  // The number of names the shared pool holds templates for.
  static int PooledNameCount();

  void VisitReferences(Engine::ReferenceVisitor& visitor) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnSceneUnloaded();

  std::shared_ptr<Vantel::Framework::PooledObject<UIAppearance, void>> _pooledUIAppearance;
  bool _subscribed = false;
  Engine::EngineEvent<>::Handle _unloadHandle = 0;
};

// Where a screen's loader comes from: the one its template put on its object,
// or that one added there the first time it is needed.
enum class LoaderOnObject { Existing, AddIfMissing };

// The appearance `name` shown by the loader on `owner`'s object. The loader is
// kept in `loader` once found. None when the object has no loader or the
// template is missing (the loader logs the latter).
Engine::Ref<UIAppearance> LoadAppearanceOn(const Engine::Component& owner, Engine::Ref<UIAppearanceLoader>& loader,
                                           const std::string& name, LoaderOnObject find = LoaderOnObject::Existing);

}  // namespace DevKit_::UI_::_Appearance
