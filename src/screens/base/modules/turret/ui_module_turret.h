#pragma once
// The turret module's page: one of its three skills at a time, picked by a
// swipe or the left and right buttons, with a rendered picture of the
// turret, the skill's name, buff value, buff time and cool time, and its
// state: active with its countdown, cooling with its countdown, or ready
// with its four costs and the use button. The server decides every use; the
// page redraws from the module's and the resources' changes. Open it as
// content for the turret module, then call SetContent with the module and
// the skill to show.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/time/itimer.h"
#include "data/tables/row_ref.h"
#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/rx/disposable.h"
#include "ui/framework/ui_page_for_zov.h"

namespace Widgets {
class Grid;
class Label;
class TextureWidget;
class Widget;
class CenterOnChild;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace DevKit_::ProgressBar_ {
class ElementProgressBarLong;
}
namespace Zov::Data::Target {
class ModuleData;
class Resources;
class TurretData;
}  // namespace Zov::Data::Target
namespace Zov::Table {
struct module_turretTableItem;
struct skill_turretTableItem;
}  // namespace Zov::Table
namespace Zov::Scene::Ui::Utility {
class UiIndicater;
}
namespace Zov::Scene::Ui::Content {
class UIModelItem;
class UiTopResource;
}  // namespace Zov::Scene::Ui::Content
namespace Zov::Scene::Ui::Content::Module {
class UiModuleUpgradeConditionItem;
}

namespace Zov::Scene::Ui::Content::Module::Turret {

// A placement: position, Euler angles and scale.
class ViewTransform {
 public:
  Engine::Vector3 position{0, 0, 0};
  Engine::Vector3 rotation{0, 0, 0};
  Engine::Vector3 scale{1, 1, 1};
};

// A placement of a home-base module model, by its asset name.
class TurretViewTransform : public ViewTransform {
 public:
  std::string key;
};

// The picture set-up made in the editor: the render camera's placement and,
// for each skill, the model to render and its placement. It sits in the
// page's layout; a skill whose key is empty shows no picture.
class TurretViewAsset : public Engine::Component {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.Turret.TurretViewAsset";
  TurretViewAsset() = default;
  TurretViewAsset(const TurretViewAsset&) = default;

  ViewTransform CamTransform;
  TurretViewTransform Turret1Transform, Turret2Transform, Turret3Transform;
};

class UiModuleTurret : public Zov::Scene::Ui::UiPageForZov {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.Turret.UiModuleTurret";
  static constexpr const char* kActiveTimeSetting = "TURRET_BUFF_ACTIVE_TIME";
  static constexpr const char* kCoolTimeSetting = "TURRET_BUFF_COOL_TIME";
  static constexpr int32_t kTextBuffTime = 101033;
  static constexpr int32_t kTextCoolTime = 101820;
  static constexpr int32_t kTextOperation = 101825;
  static constexpr int32_t kTextMaintenance = 100494;
  static constexpr int32_t kTextWait = 102890;
  static constexpr int32_t kTextUse = 101668;

  UiModuleTurret();
  UiModuleTurret(const UiModuleTurret& other);
  ~UiModuleTurret() override;

  Engine::Ref<Widgets::Widget> widgetDeactive, widgetWaiting, widgetActive;
  Engine::Ref<Widgets::TextureWidget> uitextureTurretIlust;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonInfo;
  Engine::Ref<Widgets::Label> labelTurretName, labelBuff, labelBuffValue, labelBuffTime, labelBuffTimeValue,
      labelBuffCoolTime, labelBuffCoolTimeValue;
  Engine::Ref<Widgets::Widget> widgetSwipe;
  Engine::Ref<Widgets::Grid> grid;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonRight, buttonLeft;
  Engine::Ref<Utility::UiIndicater> indicatorTier;
  Engine::Ref<Widgets::Widget> widgetWait;
  Engine::Ref<Widgets::Label> labelWait;
  Engine::Ref<UiModuleUpgradeConditionItem> uiframeConditionR1, uiframeConditionR2, uiframeConditionR3,
      uiframeConditionR4;
  Engine::Ref<Widgets::Widget> widgetOperation;
  Engine::Ref<Widgets::Label> labelOpration, labelOperationTime;
  Engine::Ref<DevKit_::ProgressBar_::ElementProgressBarLong> progressbarOperation;
  Engine::Ref<Widgets::Widget> widgetMaintenance;
  Engine::Ref<Widgets::Label> labelMaintenance, labelMaintenanceTime;
  Engine::Ref<DevKit_::ProgressBar_::ElementProgressBarLong> progressbarMaintenance;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonTurretUse;
  Engine::Ref<Widgets::Label> labelButtonTurretUse;
  Engine::Ref<TurretViewAsset> turretViewAsset;

  std::shared_ptr<Zov::Data::Target::TurretData> _turretData;
  Zov::Table::RowRef<Zov::Table::module_turretTableItem> _turretTableItem;
  Zov::Table::RowRefList<Zov::Table::skill_turretTableItem> _turretSkillTableItem;
  int32_t _currentIndex = 0;
  Vantel::Utility::ITimerPtr _cooltimeTimer;
  Rx::Disposable _cancelableUpdate, _cancelableEnd;
  Engine::Ref<UIModelItem> _turretIlustModel;
  std::vector<Engine::Ref<Widgets::Widget>> _swipeList;
  const int32_t MAX_TURRET_COUNT = 3;
  bool _lockMove = false;

  void SetContent(const std::shared_ptr<Zov::Data::Target::ModuleData>& moduleData, int32_t select);
  void Set(int32_t index);
  void SetTurretActive(int32_t index);
  void SetTurretCoolTime(int32_t index);
  void SetTurretWait(int32_t index);
  void OnUpdateModuleData(const std::shared_ptr<Zov::Data::Target::ModuleData>& moduleData);
  void SetTurretIlust(int32_t index);
  void ReleaseShipIlust();
  void SetCenter(int32_t index);
  void OnCenterCallback(const Engine::Ref<Engine::SceneObject>& centered);
  void OnCenterFinished();
  void OnClickUse();

  // The buff's and the cool-down's length in seconds for the module's row.
  float BuffSeconds() const;
  float CoolSeconds() const;

  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void OnOpen() override;
  void OnClose() override;

 private:
  struct Watches;
  void EndCountdown();
  void SetAgainInASecond(int32_t index);
  void ForgetModuleWatch();
  std::shared_ptr<Watches> _watches;
  Engine::Ref<UiTopResource> _uiTopResource;
  Engine::Ref<Widgets::CenterOnChild> _centerOnChild;
  // The redraw a second after a countdown ends: part of that countdown, so
  // ended with it by the next Set (a page turned within that second stays).
  Rx::SerialDisposable _delayedSet;
};

}  // namespace Zov::Scene::Ui::Content::Module::Turret
