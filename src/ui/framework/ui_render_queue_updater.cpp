/*
 * Copies sorting order, sorting layer and render queue from a widget's draw call to a set of
 * renderers in each LateUpdate. Awake finds the widget on the same object; LateUpdate then
 * refreshes _rendererList as _collectMode asks and writes the values. Without a widget or a draw
 * call nothing is touched, so the renderers keep the values they last had.
 */
#include "ui/framework/ui_render_queue_updater.h"

#include "platform/engine/renderer.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/widget.h"

namespace Zov::Scene::Ui::Utility {

namespace {
const bool kTypes = [] {
  Engine::TemplateTypes::Register<UiRenderQueueUpdater>()
      .Field("_collectMode", &UiRenderQueueUpdater::_collectMode)
      .Field("_rendererList", &UiRenderQueueUpdater::_rendererList);
  return true;
}();
}  // namespace

// _widget is not copied; each copy finds the widget of its own object in Awake.
UiRenderQueueUpdater::UiRenderQueueUpdater(const UiRenderQueueUpdater& other)
    : Engine::Component(other), _collectMode(other._collectMode), _rendererList(other._rendererList) {}

void UiRenderQueueUpdater::VisitReferences(Engine::ReferenceVisitor& v) {
  for (auto& renderer : _rendererList) v(renderer);
  v(_widget);
}

void UiRenderQueueUpdater::Awake() { _widget = GetComponent<Widgets::Widget>(); }

void UiRenderQueueUpdater::LateUpdate() {
  if (!_widget) return;
  const auto drawCall = _widget->drawCall();
  if (!drawCall) return;
  // The two collecting modes overwrite _rendererList every frame, so entries set in the template
  // matter only under Manual.
  switch (_collectMode) {
    case TargetCollectMode::ThisAndChilds:
      _rendererList = GetComponentsInChildren<Engine::Renderer>();
      break;
    case TargetCollectMode::This:
      _rendererList.clear();
      if (auto own = GetComponent<Engine::Renderer>()) _rendererList.push_back(own);
      break;
    case TargetCollectMode::Manual:
      break;
  }
  for (const auto& renderer : _rendererList) {
    // A list entry can be an empty reference, for instance one left unset in a Manual list.
    if (!renderer) continue;
    renderer->sortingOrder = drawCall->sortingOrder;
    renderer->sortingLayerName = drawCall->sortingLayerName;
    // Every material of the renderer: a mesh of several parts draws each
    // with its own, and each must take the widget's place.
    if (renderer->material) renderer->material->renderQueue = drawCall->renderQueue;
    for (auto& material : renderer->moreMaterials) material.renderQueue = drawCall->renderQueue;
  }
}

}  // namespace Zov::Scene::Ui::Utility
