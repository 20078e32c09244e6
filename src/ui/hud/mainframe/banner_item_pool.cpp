/*
 * Puts a pooled item's object on a banner's table or back under the pool parent for the header's
 * pool templates, handing out its own clone when shown and parking it when hidden.
 */
#include "ui/hud/mainframe/banner_item_pool.h"

#include "platform/engine/transform.h"
#include "platform/widgets/table.h"
#include "platform/widgets/widget.h"
#include "ui/kit/own_clones.h"

namespace Zov::Scene::Ui::Content::MainFrame {

void ShowBannerItem(const Engine::Ref<Engine::SceneObject>& item, const Engine::Ref<Widgets::Table>& table) {
  if (!item) return;
  if (table) item->transform()->SetParent(table->transform(), false);
  // Set after the reparenting, because local values are relative to the new parent; a reused item
  // thus drops its last place.
  item->transform()->localPosition(Engine::Vector3(0, 0, 0));
  item->transform()->localScale(Engine::Vector3(1, 1, 1));
  DevKit_::UI_::HandOutOwnClone(item);
}

void HideBannerItem(const Engine::Ref<Engine::SceneObject>& item, const Engine::Ref<Widgets::Widget>& pooledParent) {
  if (!item) return;
  DevKit_::UI_::ParkOwnClone(item);
  if (pooledParent) item->transform()->SetParent(pooledParent->transform(), false);
}

Engine::Ref<Engine::SceneObject> CloneBannerItem(const Engine::Ref<Engine::SceneObject>& sample) {
  return sample ? Engine::ObjectOps::Instantiate(sample) : Engine::Ref<Engine::SceneObject>();
}

}  // namespace Zov::Scene::Ui::Content::MainFrame
