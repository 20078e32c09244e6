#include "ui/framework/ui_frame_item_pool.h"

#include <algorithm>

#include "platform/engine/clone_sources.h"
#include "core/ui/ui_opening_rows.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/widgets/template_state.h"

namespace Zov::Scene::Ui::Utility {

UiFrameItemPoolCore::UiFrameItemPoolCore(Engine::Ref<Engine::Component> resource) : _resource(std::move(resource)) {
  if (!_resource) return;
  _resource->sceneObject()->SetActive(false);
  // The template row stays hidden however its frame is set back.
  Engine::MarkAsCloneSource(_resource->sceneObject().Get());
}

Engine::Ref<Engine::Component> UiFrameItemPoolCore::Pop(const Engine::Ref<Engine::Component>& parent) {
  Engine::Ref<Engine::Component> item;
  bool reused = false;
  if (!_poolItem.empty()) {
    item = _poolItem.back();
    _poolItem.pop_back();
    reused = true;
  } else if (_resource) {
    item = Engine::Instantiate(_resource);
  }
  if (!item) return {};
  // A row handed out again shows nothing of its last entry: it is set back
  // to what it showed when first made, before anyone sees it.
  if (reused) Widgets::TemplateStateHolder::Restore(item->sceneObject());
  _popItem.push_back(item);
  if (parent) item->transform()->SetParent(parent->transform(), false);
  // Each hand-out is an opening of its own: an answer to what the row's last
  // use sent finds it ended.
  Vantel::Framework::UI::RowOpening::Begin(item->sceneObject());
  if (beforeActive_) beforeActive_(item);
  // A handler may have destroyed the row.
  if (!item) return {};
  item->sceneObject()->SetActive(true);
  if (!reused) Widgets::TemplateStateHolder::Capture(item->sceneObject());
  Engine::Ref<Engine::Transform> t = item->transform();
  t->localPosition(Engine::Vector3(0, 0, 0));
  t->localRotation(Engine::Quaternion::identity());
  t->localScale(Engine::Vector3(1, 1, 1));
  return item;
}

void UiFrameItemPoolCore::Push(const Engine::Ref<Engine::Component>& row) {
  const Engine::Ref<Engine::Component> item = row;  // `row` may be an element of the lists
  // A row destroyed by someone else still leaves the rows in use (PushAll
  // would otherwise never end), but is not kept for reuse.
  auto it = std::find(_popItem.begin(), _popItem.end(), item);
  if (it != _popItem.end()) _popItem.erase(it);
  if (!item) return;
  // A row given back twice stays one row: on the stack twice, it would be
  // handed to two entries at once.
  if (std::find(_poolItem.begin(), _poolItem.end(), item) != _poolItem.end()) return;
  Vantel::Framework::UI::RowOpening::End(item->sceneObject());
  item->sceneObject()->SetActive(false);
  _poolItem.push_back(item);
}

void UiFrameItemPoolCore::PushAll() {
  while (!_popItem.empty()) {
    const Engine::Ref<Engine::Component> first = _popItem.front();  // Push erases the list's own element
    Push(first);
  }
}

Engine::Ref<Engine::Component> UiFrameItemPoolCore::Peek(size_t index) const {
  return index < _popItem.size() ? _popItem[index] : Engine::Ref<Engine::Component>();
}

}  // namespace Zov::Scene::Ui::Utility
