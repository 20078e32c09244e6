/*
 * Finds the skin an account has applied and hands out a pooled instance of its template, anchored
 * to the requesting element. The pool is one shared static: the first request creates it, each key
 * adds its source once, and a scene unload clears and drops it, after which the next request
 * starts afresh. Any step that finds nothing ends the request with an empty reference.
 */
#include "display/skin/component_skin.h"

#include "core/pool/storage.h"
#include "core/util/game/bundle_define.h"
#include "data/state/commander/skin_targets.h"
#include "data/store/categories/skin.h"
#include "platform/engine/resettable_static.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/widget.h"

namespace Zov::Scene::Skin {

namespace {
const bool kSkinTypes = [] {
  Engine::TemplateTypes::Register<Category::BaseUiSkin>(Category::BaseUiSkin::FullName);
  Engine::TemplateTypes::Register<ComponentSkin>(ComponentSkin::FullName).Field("_category", &ComponentSkin::_category);
  return true;
}();
}  // namespace

namespace Category {

BaseUiSkin::BaseUiSkin() { (void)kSkinTypes; }
// The cached widget is not copied, so the copy looks up the one on its own object.
BaseUiSkin::BaseUiSkin(const BaseUiSkin& other) : UiFrame(other) {}
BaseUiSkin::~BaseUiSkin() = default;

Engine::Ref<Widgets::Widget> BaseUiSkin::Widget() {
  if (!_widget) {
    _widget = sceneObject()->GetComponent<Widgets::Widget>();
    if (!_widget) _widget = sceneObject()->AddComponent<Widgets::Widget>();
  }
  return _widget;
}

void BaseUiSkin::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(_widget);
}

}  // namespace Category

ComponentSkin::ComponentSkin() { (void)kSkinTypes; }
// Only the category is carried over; the account and skin belong to a request and start empty.
ComponentSkin::ComponentSkin(const ComponentSkin& other) : Engine::Component(other), _category(other._category) {}
ComponentSkin::~ComponentSkin() = default;

// Returns the pointer by reference, so callers can create or drop the shared pool itself.
std::shared_ptr<ComponentSkin::SkinPool>& ComponentSkin::pool() {
  static Engine::ResettableStatic<std::shared_ptr<SkinPool>> shared("Zov.Scene.Skin.ComponentSkin.pool");
  return *shared;
}

void ComponentSkin::Awake() {
  // Until the first scene unload after waking, even when this element goes
  // with that scene: the unload empties the shared pool whoever listens.
  auto handle = std::make_shared<uint64_t>(0);
  *handle = Engine::SceneManager::sceneUnloaded().AddListener([handle](Engine::Scene) {
    const uint64_t own = *handle;
    OnUnloadScene();
    Engine::SceneManager::sceneUnloaded().RemoveListener(own);  // last: it ends this listener
  });
}

void ComponentSkin::OnUnloadScene() {
  // Each woken element adds its own listener, so one unload can call this several times; after the
  // first call the pointer is null and the rest change nothing.
  auto& shared = pool();
  if (shared) shared->ClearAllPool();
  shared.reset();
}

Engine::Ref<Engine::SceneObject> ComponentSkin::GetOrLoad(const std::string& main_name, const std::string& account_id) {
  _accountId = account_id;
  _skin = Zov::Data::Manager::Skin::GetViewSkinOnApply(account_id, _category);
  if (!_skin) return {};
  // Serves as both pool key and asset name: "frame" with group 3 gives "frame.3", so skins of one
  // group share a source.
  const std::string key = main_name + "." + std::to_string(_skin->Group);
  auto& shared = pool();
  if (!shared) shared = std::make_shared<SkinPool>();
  if (!shared->IsContainsSource(key)) {
    Engine::Ref<Engine::SceneObject> asset = Core_::Manager_::Storage_::Pool::LoadBundleAsset(
        static_cast<int>(BundleDefine::bundleKind::ui_skin), key);
    // An asset without a BaseUiSkin counts as a failed load.
    Engine::Ref<Category::BaseUiSkin> source =
        asset ? asset->GetComponent<Category::BaseUiSkin>() : Engine::Ref<Category::BaseUiSkin>();
    // A skin that does not load is not remembered: the next request tries again.
    if (!source) return {};
    shared->AddToInstantiateSource(key, source);
  }
  auto pooled = shared->GetPooledObject(key);
  Engine::Ref<Category::BaseUiSkin> instance = pooled ? pooled->Target() : Engine::Ref<Category::BaseUiSkin>();
  if (!instance) return {};
  // Anchored on every request, not just after loading, because the pool serves all skin elements.
  if (auto widget = instance->Widget()) widget->SetAnchor(sceneObject(), 0, 0, 0, 0);
  return instance->sceneObject();
}

}  // namespace Zov::Scene::Skin
