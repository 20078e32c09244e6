#include "ui/kit/x/xui_item_pool.h"

#include "core/ui/ui_opening_rows.h"
#include "core/x/x_util_scene.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/widgets/template_state.h"

namespace XUIItemPool {

Engine::Ref<Engine::Transform> Holder(Engine::Component& owner, Engine::Ref<Engine::Transform>& removed) {
  if (removed) return removed;
  Engine::Ref<Engine::SceneObject> holder = Engine::SceneObject::Create("removed");
  holder->transform()->SetParent(owner.transform(), false);
  holder->transform()->localPosition({0, 0, 0});
  holder->transform()->localScale({1, 1, 1});
  // Parked rows are hidden each by itself; the holder is hidden too, so that
  // a list emptied once shows no object a list never emptied does not.
  holder->SetActive(false);
  removed = holder->transform();
  return removed;
}

void Place(Engine::Component& row, const Engine::Ref<Engine::Transform>& parent) {
  Engine::Ref<Engine::Transform> t = row.transform();
  // A row handed out again shows nothing of its last entry: it is set back to
  // what it showed when first handed out, before anyone sees it.
  const bool again = Widgets::TemplateStateHolder::Restore(row.sceneObject());
  t->SetParent(parent, false);
  // A row handed out begins an opening; what its last use asked for is not its.
  Vantel::Framework::UI::RowOpening::Begin(row.sceneObject());
  row.sceneObject()->SetActive(true);
  if (!again) Widgets::TemplateStateHolder::Capture(row.sceneObject());
  t->localPosition({0, 0, 0});
  t->localScale({1, 1, 1});
}

void Park(Engine::Component& row, const Engine::Ref<Engine::Transform>& holder) {
  Vantel::Framework::UI::RowOpening::End(row.sceneObject());
  row.transform()->SetParent(holder, false);
  row.sceneObject()->SetActive(false);
}

Engine::Ref<Engine::SceneObject> Copy(const Engine::Component& sample) { return XUtil::Instantiate(sample.sceneObject()); }

void DestroyChildren(const Engine::Ref<Engine::Transform>& t) {
  if (!t) return;
  for (int i = t->childCount() - 1; i >= 0; --i) {
    if (auto child = t->GetChild(i)) Engine::Destroy(child->sceneObject());
  }
}

}  // namespace XUIItemPool
