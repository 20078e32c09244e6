#pragma once
// The number of fleets approaching the station, with a button that opens
// the radar page; the frame closes itself while none approaches.
#include "core/ui/ui_frame.h"

namespace Widgets {
class Label;
}

class XUIButton;

namespace Zov::Scene::Ui::Content {

class UiRadarIcon : public Vantel::Framework::UI::UiFrame {
 public:
  // The radar page's title text after the module level.
  static constexpr int32_t kTextRadar = 100017;

  UiRadarIcon() = default;
  UiRadarIcon(const UiRadarIcon&) = default;

  Engine::Ref<XUIButton> BtnRadar;
  // The count block.
  Engine::Ref<Engine::SceneObject> ApproachInfo;
  Engine::Ref<Widgets::Label> LabelApproachCount;

  // Refresh, then the frame.
  Engine::Ref<UiRadarIcon> SetConent();
  void Refresh();
  // At the transform's world position, its widget anchored to the
  // transform's object with zero insets.
  Engine::Ref<UiRadarIcon> SetParent(const Engine::Ref<Engine::Transform>& parent);
  void OnClickRadar();

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
};

}  // namespace Zov::Scene::Ui::Content
