/*
 * Climbs from the part through its parent transforms and takes the opening of the first object
 * that carries a UiPage, the part's own object included.
 */
#include "core/ui/page_opening.h"

#include "core/ui/ui_page.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"

namespace Vantel::Framework::UI {

Opening OpeningOfItsPage(const Engine::Component& part) {
  for (auto t = part.transform(); t; t = t->parent()) {
    auto object = t->sceneObject();
    if (!object) continue;
    if (auto page = object->GetComponent<UiPage>()) return Opening::Of(page.As<Engine::Component>());
  }
  return Opening::Of(part);
}

}  // namespace Vantel::Framework::UI
