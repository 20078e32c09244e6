/*
 * Shows how many approaches the data store reports and opens the radar page on a click. Refresh
 * reads the count anew and keeps none of it, so the frame follows the data only as often as a
 * caller refreshes it. Awake connects the button to OnClickRadar.
 */
#include "ui/widgets/icons/ui_radar_icon.h"

#include <string>
#include <typeindex>

#include "core/data/module_type.h"
#include "data/state/base/module_data.h"
#include "data/state/base/radar_data.h"
#include "data/store/categories/common.h"
#include "data/store/categories/module.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/label.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/x/xui_button.h"

namespace Zov::Scene::Ui::Content {

namespace {

const bool kTypes = [] {
  Engine::TemplateTypes::Register<UiRadarIcon>()
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("BtnRadar", &UiRadarIcon::BtnRadar)
      .Field("ApproachInfo", &UiRadarIcon::ApproachInfo)
      .Field("LabelApproachCount", &UiRadarIcon::LabelApproachCount);
  return true;
}();

}  // namespace

void UiRadarIcon::Awake() {
  UiFrame::Awake();
  if (!BtnRadar) return;
  Engine::Ref<UiRadarIcon> self(this);
  // The handler holds a reference and tests it at the click, not when it is set.
  BtnRadar->SetEvent([self] {
    if (self) self->OnClickRadar();
  });
}

Engine::Ref<UiRadarIcon> UiRadarIcon::SetConent() {
  Refresh();
  return Engine::Ref<UiRadarIcon>(this);
}

void UiRadarIcon::Refresh() {
  const auto approaches = Data::Manager::Common::ApproachInfo();
  // Missing approach data counts as 0 and so closes the frame like an empty list.
  const int32_t count = approaches ? approaches->TotalCount() : 0;
  if (count < 1) {
    Close();
    return;
  }
  // Each part is optional: a layout without the label still shows the block.
  if (ApproachInfo) ApproachInfo->SetActive(true);
  if (LabelApproachCount) {
    LabelApproachCount->sceneObject()->SetActive(true);
    LabelApproachCount->text(std::to_string(count));
  }
}

Engine::Ref<UiRadarIcon> UiRadarIcon::SetParent(const Engine::Ref<Engine::Transform>& parent) {
  // No parent leaves position and anchors as they are.
  if (!parent) return Engine::Ref<UiRadarIcon>(this);
  transform()->position(parent->position());
  // Without a widget of its own the frame only takes over the position.
  if (auto widget = sceneObject()->GetComponent<Widgets::Widget>()) widget->SetAnchor(parent->sceneObject(), 0, 0, 0, 0);
  return Engine::Ref<UiRadarIcon>(this);
}

void UiRadarIcon::OnClickRadar() {
  const auto radar = Data::Manager::Module::GetUnique(Data::EModuleType::radar);
  const std::string level = radar ? Extension::ToLevel(radar->Level()) : std::string();
  // The page lives in the home base's screens, a rung above this widget.
  if (auto type = UI_::FrameClassByName("Zov.Scene.Ui.Content.Module.Radar.UiModuleRadar")) {
    // The title is the level text, a space and the radar text. The page class is looked up by
    // name, and nothing opens while that name is not found.
    UI_::OpenContent(*type, UI_::ContentDataOf(level + " " + Zov::Extension::ToLocalize(kTextRadar)));
  }
}

void UiRadarIcon::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(BtnRadar);
  v(ApproachInfo);
  v(LabelApproachCount);
}

}  // namespace Zov::Scene::Ui::Content
