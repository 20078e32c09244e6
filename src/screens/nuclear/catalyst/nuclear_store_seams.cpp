/*
 * Forwards two store actions, the buy question and the resource store, through replaceable
 * function slots, so the catalyst screens can call them without including the code that carries
 * them out. Both calls and the listing share one slot struct.
 */
#include "screens/nuclear/catalyst/nuclear_store_seams.h"

#include <utility>

#include "core/data/module_type.h"
#include "platform/engine/resettable_static.h"
#include "platform/engine/seam.h"

namespace Zov::Scene::Ui::Content::Module::Nuclear {

NuclearStoreSeams& NuclearStoreSeamsOf() {
  // Built on first use, so it is ready even for callers that run during static initialisation.
  static Engine::ResettableStatic<NuclearStoreSeams> seams("Zov.Scene.Ui.Content.Module.Nuclear.NuclearStoreSeams");
  return *seams;
}

void OpenNuclearBuy(const std::string& title, const std::string& message, int64_t price, ResultCallback onResult) {
  // The callback is moved on, so `onResult` must not be used after this call.
  ZOV_CALL_SEAM(NuclearStoreSeamsOf().OpenNuclearBuy, title, message, price, std::move(onResult));
}

void OpenResourceStore(Zov::Data::EResourceType resource) {
  ZOV_CALL_SEAM(NuclearStoreSeamsOf().OpenResourceStore, resource);
}

namespace {

// A slot added to the struct needs its own line here to be visited.
void ListNuclearStoreSeams(Engine::SeamGroup::Visitor& visitor) {
  const auto& seams = NuclearStoreSeamsOf();
  ZOV_SEAM_MEMBER(visitor, seams, OpenNuclearBuy);
  ZOV_SEAM_MEMBER(visitor, seams, OpenResourceStore);
}
const Engine::SeamGroup kNuclearStoreSeamsGroup("Zov::Scene::Ui::Content::Module::Nuclear::NuclearStoreSeamsOf()",
                                                &ListNuclearStoreSeams, sizeof(NuclearStoreSeams),
                                                sizeof(std::function<void()>));

}  // namespace

}  // namespace Zov::Scene::Ui::Content::Module::Nuclear
