#include "ui/kit/ui_appearance.h"

#include <cctype>
#include <charconv>
#include <typeinfo>

#include "core/pool/object_pool.h"
#include "core/pool/object_pool_multi_source.h"
#include "core/pool/storage.h"
#include "core/ui/ui_frame_extension.h"
#include "core/util/debug/debug.h"
#include "data/tables/to_localize.h"
#include "platform/engine/resettable_static.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_framework_seams.h"
#include "ui/kit/ui_helper.h"
#include "ui/kit/ui_variable.h"

namespace DevKit_::UI_::_Appearance {

namespace {

using SharedPool = Vantel::Framework::ObjectPoolMultiSource<std::string, UIAppearance>;

// One pool per appearance name, shared by every loader; forgotten on a scene
// unload, so the next request starts a new one.
std::unique_ptr<SharedPool>& SharedPoolSlot() {
  static Engine::ResettableStatic<std::unique_ptr<SharedPool>> pool("DevKit_.UI_._Appearance.UIAppearanceLoader");
  return *pool;
}

SharedPool& Shared() {
  auto& slot = SharedPoolSlot();
  if (!slot) slot = std::make_unique<SharedPool>();
  return *slot;
}

// A whole number as the data gives it: optional blanks around, an optional sign.
std::optional<int32_t> ParseInt(const std::string& text) {
  size_t from = 0, to = text.size();
  while (from < to && std::isspace(static_cast<unsigned char>(text[from]))) ++from;
  while (to > from && std::isspace(static_cast<unsigned char>(text[to - 1]))) --to;
  if (from < to && text[from] == '+') ++from;
  if (from == to) return std::nullopt;
  int32_t value = 0;
  const char* begin = text.data() + from;
  const char* end = text.data() + to;
  auto [ptr, ec] = std::from_chars(begin, end, value);
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

// The names of the objects from below `root` down to `object`, joined by '/';
// empty for the root itself, none when the object is not below it.
std::optional<std::string> PathBelow(const Engine::Ref<Engine::Transform>& root, Engine::Ref<Engine::Transform> object) {
  std::string path;
  while (object && object.Get() != root.Get()) {
    path = path.empty() ? object->name() : object->name() + "/" + path;
    object = object->parent();
  }
  if (!object) return std::nullopt;
  return path;
}

// An instance given back stays under the loader that showed it last, so it
// goes when that loader's object goes; the pool hands such an idle entry out
// as nothing. Ask again while idle entries are left to try: the last attempt,
// on an empty queue, makes a new instance.
std::shared_ptr<Vantel::Framework::PooledObject<UIAppearance>> TakeLive(SharedPool& pool, const std::string& name) {
  for (;;) {
    const auto cell = pool.GetReactiveObjectPool(name);
    const int idle = cell && cell->Value() ? cell->Value()->PooledObjectCount() : 0;
    auto handle = pool.GetPooledObject(name);
    if ((handle && handle->Target()) || idle == 0) return handle;
  }
}

// The appearance's variable list, made for the template that fills it.
AssetUIVariable& ListOf(UIAppearance& appearance) {
  if (!appearance._variable) {
    appearance._variable = std::make_shared<AssetUIVariable>();
    appearance._variable->RootSceneObject = appearance.sceneObject();
  }
  return *appearance._variable;
}

UIVariable& VariableAt(AssetUIVariable& list, size_t index) {
  if (list.UiVariables().size() <= index) list.UiVariables().resize(index + 1);
  return list.UiVariables()[index];
}

// In a template an appearance lists its variables as references to the
// components below its own root and, beside them, their values, one text per
// variable in list order (a text id or a shortcut group for a fixed one, ""
// for the others); either may come first. A loader may name the one template
// it shows.
const bool kUiAppearanceTemplateTypes = [] {
  Engine::TemplateTypes::Register<UIAppearance>(UIAppearance::FullName)
      .Custom("_variable",
              [](UIAppearance& appearance, const Engine::TemplateValue& value, const Engine::TemplateResolver& resolver) {
                AssetUIVariable& list = ListOf(appearance);
                const auto components = Engine::TemplateValueAs<std::vector<Engine::Ref<Engine::Component>>>(value, resolver);
                for (size_t i = 0; i < components.size(); ++i) VariableAt(list, i).Component = components[i];
              })
      .Custom("_variableValues",
              [](UIAppearance& appearance, const Engine::TemplateValue& value, const Engine::TemplateResolver& resolver) {
                AssetUIVariable& list = ListOf(appearance);
                const auto values = Engine::TemplateValueAs<std::vector<std::string>>(value, resolver);
                for (size_t i = 0; i < values.size(); ++i) VariableAt(list, i).Value = values[i];
              });
  Engine::TemplateTypes::Register<UIAppearanceLoader>(UIAppearanceLoader::FullName)
      .Field("_fixedAppearance", &UIAppearanceLoader::_fixedAppearance);
  return true;
}();

}  // namespace

// ---- UIAppearance ----

UIAppearance::UIAppearance(const UIAppearance& other) : Engine::Component(other), _variable(other._variable) {}

void UIAppearance::Awake() {
  (void)kUiAppearanceTemplateTypes;
  ApplyFixedValues();
}

void UIAppearance::VisitReferences(Engine::ReferenceVisitor& visitor) { visitor(_widget); }

Engine::Ref<Widgets::Widget> UIAppearance::widget() {
  if (!_widget) {
    _widget = GetComponent<Widgets::Widget>();
    if (!_widget) _widget = sceneObject()->AddComponent<Widgets::Widget>();
  }
  return _widget;
}

UIAppearance& UIAppearance::Initialize(const Engine::Ref<Engine::Transform>& parent) {
  Engine::Ref<Engine::Transform> own = transform();
  own->SetParent(parent, false);
  sceneObject()->SetActive(true);
  own->localPosition(Engine::Vector3{0, 0, 0});
  own->localRotation(Engine::Quaternion::identity());
  own->localScale(Engine::Vector3{1, 1, 1});
  if (parent) widget()->SetAnchor(parent->sceneObject(), 0, 0, 0, 0);
  Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIDepth(own);
  return *this;
}

const std::vector<Engine::Ref<Engine::Component>>& UIAppearance::Get(const std::string& variable_name) {
  auto it = _cachedComponents.find(variable_name);
  if (it != _cachedComponents.end()) return it->second;
  std::vector<Engine::Ref<Engine::Component>> found;
  if (_variable) {
    for (const UIVariable& v : _variable->UiVariables()) {
      if (v.GetVariableName() == variable_name) found.push_back(GetInstance(v.Component));
    }
  }
  return _cachedComponents.emplace(variable_name, std::move(found)).first->second;
}

Engine::Ref<Engine::Component> UIAppearance::GetInstance(const Engine::Ref<Engine::Component>& templateComponent) const {
  if (!templateComponent || !_variable || !_variable->RootSceneObject) return {};
  std::optional<std::string> path = PathBelow(_variable->RootSceneObject->transform(), templateComponent->transform());
  if (!path) return {};
  Engine::Ref<Engine::Transform> target = path->empty() ? transform() : transform()->Find(*path);
  if (!target) return {};
  const std::type_info& type = typeid(*templateComponent.Get());
  for (const auto& c : target->sceneObject()->GetComponents<Engine::Component>()) {
    if (typeid(*c.Get()) == type) return c;
  }
  return {};
}

void UIAppearance::ApplyFixedValues() {
  if (!_variable) return;
  for (const UIVariable& v : _variable->UiVariables()) {
    if (!v.Component || !v.IsFixed()) continue;
    const std::optional<int32_t> id = ParseInt(v.Value);
    if (dynamic_cast<const Widgets::Label*>(v.Component.Get())) {
      if (!id) continue;
      if (auto label = GetInstance<Widgets::Label>(v.Component)) label->text(Zov::Extension::ToLocalize(*id));
    } else if (Engine::TypeFullName(typeid(*v.Component.Get())) == "Zov.Scene.Ui.Content.Event.UiWebImage") {
      // Web images load their own picture; their value is not a text id.
    } else if (dynamic_cast<const Widgets::Button*>(v.Component.Get())) {
      if (!id) continue;
      if (auto button = GetInstance<Widgets::Button>(v.Component)) {
        const int32_t group = *id;
        Zov::Scene::Ui::Extension::SetClickEvent(button, [group] { Zov::Scene::Ui::RunShortcutGroup(group); });
      }
    }
  }
}

// ---- UIAppearanceLoader ----

UIAppearanceLoader::UIAppearanceLoader() { (void)kUiAppearanceTemplateTypes; }

UIAppearanceLoader::UIAppearanceLoader(const UIAppearanceLoader& other)
    : Engine::Component(other), _fixedAppearance(other._fixedAppearance) {}

UIAppearanceLoader::~UIAppearanceLoader() = default;

void UIAppearanceLoader::VisitReferences(Engine::ReferenceVisitor& visitor) { visitor(_fixedAppearance); }

void UIAppearanceLoader::Awake() {
  Engine::Ref<UIAppearanceLoader> self(this);
  _unloadHandle = Engine::SceneManager::sceneUnloaded().AddListener([self](Engine::Scene) {
    if (self) self->OnSceneUnloaded();
  });
  _subscribed = true;
  if (_fixedAppearance) LoadAndGet(_fixedAppearance->sceneObject()->name());
}

void UIAppearanceLoader::OnDestroy() {
  if (_subscribed) Engine::SceneManager::sceneUnloaded().RemoveListener(_unloadHandle);
  _subscribed = false;
}

void UIAppearanceLoader::OnSceneUnloaded() {
  // Each loader reacts to one unload: the scene that held it is going.
  if (_subscribed) Engine::SceneManager::sceneUnloaded().RemoveListener(_unloadHandle);
  _subscribed = false;
  if (auto& pool = SharedPoolSlot()) {
    pool->ClearAllPool();
    pool.reset();
  }
}

int UIAppearanceLoader::PooledNameCount() { return SharedPoolSlot() ? SharedPoolSlot()->SourceCount() : 0; }

Engine::Ref<UIAppearance> UIAppearanceLoader::Get(std::string name) {
  if (_fixedAppearance) name = _fixedAppearance->sceneObject()->name();
  return LoadAndGet(name);
}

Engine::Ref<UIAppearance> UIAppearanceLoader::LoadAndGet(const std::string& name) {
  Engine::Ref<UIAppearance> current = _pooledUIAppearance ? _pooledUIAppearance->Target() : Engine::Ref<UIAppearance>();
  const std::string currentName = current ? current->sceneObject()->name() : std::string();
  if (current && name == currentName) return current;
  if (_pooledUIAppearance && !_pooledUIAppearance->IsRestored()) {
    if (current) current->sceneObject()->SetActive(false);
    _pooledUIAppearance->RestoreToPool();
  }
  _pooledUIAppearance.reset();
  SharedPool& pool = Shared();
  if (!pool.IsContainsSource(name)) {
    Engine::Ref<Engine::SceneObject> loaded = Core_::Manager_::Storage_::Pool::LoadBundleAsset(kBundleKind, name);
    Engine::Ref<UIAppearance> source = loaded ? loaded->GetComponent<UIAppearance>() : Engine::Ref<UIAppearance>();
    if (!source) {
      Debug::LogError("UIAppearanceLoader: no appearance template '" + name + "'");
      return {};
    }
    pool.AddToInstantiateSource(name, source, 0);
  }
  _pooledUIAppearance = TakeLive(pool, name);
  Engine::Ref<UIAppearance> shown = _pooledUIAppearance ? _pooledUIAppearance->Target() : Engine::Ref<UIAppearance>();
  if (!shown) return {};
  shown->Initialize(transform());
  shown->sceneObject()->name(name);
  return shown;
}

Engine::Ref<UIAppearance> LoadAppearanceOn(const Engine::Component& owner, Engine::Ref<UIAppearanceLoader>& loader,
                                           const std::string& name, LoaderOnObject find) {
  if (!loader) {
    const Engine::Ref<Engine::SceneObject> object = owner.sceneObject();
    if (!object) return {};
    loader = find == LoaderOnObject::AddIfMissing ? object->GetOrAddComponent<UIAppearanceLoader>()
                                                  : object->GetComponent<UIAppearanceLoader>();
  }
  return loader ? loader->LoadAndGet(name) : Engine::Ref<UIAppearance>();
}

}  // namespace DevKit_::UI_::_Appearance
