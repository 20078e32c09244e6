/*
 * Holds one shared set of replaceable functions and forwards the module pages' requests to
 * whichever function is installed at the time of the call. The set is also listed by name in a
 * seam group.
 */
#include "screens/base/module/module_page_seams.h"

#include "platform/engine/seam.h"

namespace Zov::Scene::Ui::Content::Module {

ModulePageSeamsT& ModulePageSeams() {
  // Built on first use, so code that installs a function during static initialisation finds it
  // ready whatever the file order.
  static ModulePageSeamsT seams;
  return seams;
}

bool OpenShortenTime(const std::shared_ptr<Data::Target::DataTaskBase>& task) {
  return ZOV_CALL_SEAM(ModulePageSeams().OpenShortenTime, task);
}

void WatchAd(std::function<void(int32_t result)> onResult) {
  ZOV_CALL_SEAM(ModulePageSeams().WatchAd, std::move(onResult));
}

void ReportTriggerSelect(const std::string& what) { ZOV_CALL_SEAM(ModulePageSeams().ReportTriggerSelect, what); }

namespace {

void ListModulePageSeams(Engine::SeamGroup::Visitor& visitor) {
  const auto& seams = ModulePageSeams();
  // A member added to the struct needs its own line here.
  ZOV_SEAM_MEMBER(visitor, seams, OpenShortenTime);
  ZOV_SEAM_MEMBER(visitor, seams, WatchAd);
  ZOV_SEAM_MEMBER(visitor, seams, ReportTriggerSelect);
}
const Engine::SeamGroup kModulePageSeamsGroup("Zov::Scene::Ui::Content::Module::ModulePageSeams()",
                                              &ListModulePageSeams, sizeof(ModulePageSeamsT),
                                              sizeof(std::function<void()>));

}  // namespace

}  // namespace Zov::Scene::Ui::Content::Module
