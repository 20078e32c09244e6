#include "ui/widgets/icons/ui_icon.h"

#include <optional>

#include "core/util/game/bundle_define.h"
#include "platform/engine/resettable_static.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/seam.h"
#include "platform/engine/template.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/template_state.h"
#include "platform/widgets/widget.h"
#include "ui/framework/sprite_cache.h"
#include "ui/framework/ui_extension_scroll_view.h"
#include "ui/kit/element_button.h"
#include "ui/kit/x/xui_gray_scaler.h"

namespace Zov::Scene::Ui {

namespace {

const bool kTypes = [] {
  Engine::TemplateTypes::Register<UiIcon>()
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("SpriteIcon", &UiIcon::SpriteIcon)
      .Field("SpriteBackground", &UiIcon::SpriteBackground);
  return true;
}();

struct IconPoolState {
  std::unique_ptr<UiIcon::Pool> pool;
  std::optional<Engine::EngineEvent<Engine::Scene>::Handle> unloadListener;
};

IconPoolState& State() {
  static Engine::ResettableStatic<IconPoolState> state("Zov.Scene.Ui.UiIcon");
  return *state;
}

// The icons of an unloaded scene went with it: the next Get starts a new
// pool and loads the templates again.
void OnSceneUnloaded(Engine::Scene) {
  auto& state = State();
  state.pool.reset();
  if (state.unloadListener) {
    Engine::SceneManager::sceneUnloaded().RemoveListener(*state.unloadListener);
    state.unloadListener.reset();
  }
}

}  // namespace

Engine::Ref<Widgets::Widget> UiIcon::widget() {
  if (!_widget) _widget = sceneObject()->GetComponent<Widgets::Widget>();
  return _widget;
}

UiIcon::Pool& UiIcon::IconPool() {
  auto& state = State();
  if (!state.pool) {
    state.pool = std::make_unique<Pool>();
    state.unloadListener = Engine::SceneManager::sceneUnloaded().AddListener(&OnSceneUnloaded);
  }
  return *state.pool;
}

bool UiIcon::HasIconPool() { return State().pool != nullptr; }

void UiIcon::ClearIconPool() {
  if (auto& pool = State().pool) pool->ClearAllPool();
}

bool UiIcon::EnsureTemplate(std::type_index iconClass, const char* templateName, Pick pick) {
  Pool& pool = IconPool();
  if (pool.IsContainsSource(iconClass)) return true;
  // Icons share the UI frame bundle's synchronous scene-object load with the
  // sprite cache's atlases. A failed load registers nothing, so the next Get
  // tries again.
  const auto object =
      ZOV_CALL_SEAM(SpriteCacheSeamsOf().LoadAsset, BundleDefine::bundleKind::ui_frame, std::string(templateName));
  if (!object) return false;
  const Engine::Ref<UiIcon> source = pick(object);
  if (!source) return false;
  pool.AddToInstantiateSource(iconClass, source, 0);
  return true;
}

std::shared_ptr<Vantel::Framework::PooledObject<UiIcon>> UiIcon::GetPooled(std::type_index iconClass) {
  auto& state = State();
  if (!state.pool) return nullptr;
  auto cell = state.pool->GetReactiveObjectPool(iconClass);
  if (!cell || !cell->Value()) return nullptr;
  // An idle icon destroyed with its last parent still holds a queue entry and
  // gives nothing: such entries are passed over, and a new icon is made once
  // the queue is spent.
  const int attempts = cell->Value()->PooledObjectCount() + 1;
  for (int i = 0; i < attempts; ++i) {
    auto handle = state.pool->GetPooledObject(iconClass);
    if (!handle || !handle->Target()) continue;
    // No anchoring is kept from the icon's last owner.
    Utility::Extensions::ReleaseAnchors(handle->Target());
    // Nothing else either: an icon handed out again is put back as it was
    // made; a new one is recorded as made, woken and not yet set.
    const auto object = handle->Target()->sceneObject();
    if (Widgets::TemplateStateHolder::Restore(object)) {
      // Nor the size its last slot fitted it to: a slot that fits its icon
      // does so as it takes it, and one that does not shows it as made.
      Widgets::TemplateStateHolder::RestoreRootSize(object);
    } else {
      // What an icon sets up as it wakes (a fixed caption, its button's tap)
      // is part of what it is made with: a template kept inactive is woken
      // first, and stays as inactive as it came.
      const bool asleep = !object->activeSelf();
      if (asleep) object->SetActive(true);
      Widgets::TemplateStateHolder::Capture(object, Widgets::TemplateState::Scope::Own);
      if (asleep) object->SetActive(false);
    }
    return handle;
  }
  return nullptr;
}

void UiIcon::OnMadeStateRestored() {
  // Lifted before the colours are put back, which then holds whatever the
  // grey-scaler recorded.
  for (const auto& grey : sceneObject()->GetComponentsInChildren<XUIGrayScaler>(true)) {
    if (grey->isGray()) grey->SetGrayScale(false);
  }
  for (const auto& button : sceneObject()->GetComponentsInChildren<DevKit_::Button_::ElementButton>(true)) {
    button->OnLongPressButton = nullptr;
    button->OnPressEvent = nullptr;
  }
  ForgetLastUse();
}

void UiIcon::ShowAsMade() {
  if (!Widgets::TemplateStateHolder::Restore(sceneObject())) ForgetLastUse();
}

void UiIcon::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(SpriteIcon);
  v(SpriteBackground);
  v(_widget);
}

}  // namespace Zov::Scene::Ui
