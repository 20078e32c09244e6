#pragma once
// The note shown while the player has no ship to send: it offers the way to
// get ships back (the maintenance bay repairs wrecked ones) or new ones (the
// first ship factory builds them). Both buttons first step back out of the
// dispatch; only in the home base do they go on to pick that module, since
// on the galaxy map there is no module to fly the camera to.
#include "ui/kit/x/xui_component.h"

class XUIButton;
class XUILabel;

namespace Zov::Scene::Ui::Content::Field::Depart {

class UiDepartEmptyNotice : public XUIComponent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Field.Depart.UiDepartEmptyNotice";

  UiDepartEmptyNotice() = default;
  UiDepartEmptyNotice(const UiDepartEmptyNotice&) = default;

  Engine::Ref<XUILabel> label_destroyed;
  Engine::Ref<XUIButton> btn_Repair;
  Engine::Ref<XUIButton> btn_Create;

  void SetEnable(bool benable) override;
  void OnClickRepair();
  void OnClickCreate();

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
};

}  // namespace Zov::Scene::Ui::Content::Field::Depart
