/*
 * Holds the one set of calls through which the war shop reaches screens above it, and lists them
 * for the seam registry.
 */
#include "screens/events/planet_war/planet_war_seams.h"

#include "platform/engine/resettable_static.h"
#include "platform/engine/seam.h"

namespace Zov::Scene::Ui::Content::Event {

// Built on the first call, so use during static initialisation doesn't depend on file order.
PlanetWarSeams& PlanetWarSeamsOf() {
  static Engine::ResettableStatic<PlanetWarSeams> seams("Zov.Scene.Ui.Content.Event.PlanetWarSeams");
  return *seams;
}

namespace {

void ListPlanetWarSeams(Engine::SeamGroup::Visitor& visitor) {
  const auto& seams = PlanetWarSeamsOf();
  // A callback added to PlanetWarSeams needs its own line here.
  ZOV_SEAM_MEMBER(visitor, seams, OpenShopItemCount);
}
const Engine::SeamGroup kPlanetWarSeamsGroup("Zov::Scene::Ui::Content::Event::PlanetWarSeamsOf()",
                                             &ListPlanetWarSeams, sizeof(PlanetWarSeams),
                                             sizeof(std::function<void(const PlanetWarShopPurchase&)>));

}  // namespace

}  // namespace Zov::Scene::Ui::Content::Event
