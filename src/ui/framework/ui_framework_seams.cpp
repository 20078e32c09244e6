#include "ui/framework/ui_framework_seams.h"

#include "platform/engine/resettable_static.h"
#include "platform/engine/seam.h"

namespace Zov::Scene::Ui {

FrameworkSeams& FrameworkSeamsOf() {
  static Engine::ResettableStatic<FrameworkSeams> seams("Zov.Scene.Ui.FrameworkSeams");
  return *seams;
}

void ReportTriggerUI(const std::string& target, bool open) {
  ZOV_CALL_SEAM(FrameworkSeamsOf().ReportTriggerUI, target, open);
}

namespace {

void ListFrameworkSeams(Engine::SeamGroup::Visitor& visitor) {
  const auto& seams = FrameworkSeamsOf();
  ZOV_SEAM_MEMBER(visitor, seams, ReportTriggerUI);
}
const Engine::SeamGroup kFrameworkSeamsGroup("Zov::Scene::Ui::FrameworkSeamsOf()", &ListFrameworkSeams,
                                             sizeof(FrameworkSeams), sizeof(std::function<void()>));

}  // namespace

}  // namespace Zov::Scene::Ui
