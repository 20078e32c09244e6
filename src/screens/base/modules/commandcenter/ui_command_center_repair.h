#pragma once
// The command centre's repair page: its hit points, and the three server
// actions on a damaged or burning command centre: put the fire out for gold,
// repair at once for gold, or the ordinary repair with its cool-down. The
// page redraws from the command centre's module data. Open it as content
// titled 100180.
#include <cstdint>

#include "platform/rx/disposable.h"
#include "ui/framework/ui_page_for_zov.h"

namespace Widgets {
class ProgressBar;
class Label;
class Widget;
}  // namespace Widgets
namespace Zov::Data::Target {
class CommandCenterData;
}
namespace Zov::Scene::Ui::ElementImpl {
class DescButton;
class DescLabel;
class DescToggle;
}  // namespace Zov::Scene::Ui::ElementImpl

namespace Zov::Scene::Ui::Content::Module::CommandCenter {

class UiCommandCenterRepair : public Zov::Scene::Ui::UiPageForZov {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.CommandCenter.UiCommandCenterRepair";
  static constexpr int32_t kTextTitle = 100180;
  static constexpr int32_t kHelpList = 30060003;
  static constexpr const char* kFirePrice = "CENTER_FIRE_SUPPRESSION";
  static constexpr const char* kRepairValue = "CENTER_REPAIR_VALUE";
  using DescButton = ElementImpl::DescButton;
  using DescLabel = ElementImpl::DescLabel;
  using DescToggle = ElementImpl::DescToggle;

  UiCommandCenterRepair() = default;
  UiCommandCenterRepair(const UiCommandCenterRepair& other);
  ~UiCommandCenterRepair() override;

  Engine::Ref<Widgets::Widget> WidgetMax;
  Engine::Ref<DescLabel> LabelTitleMax, LabelHpMax;
  Engine::Ref<DescButton> ButtonInfoMax;
  Engine::Ref<DescLabel> LabelDescMax;
  Engine::Ref<Widgets::Widget> WidgetRepair;
  Engine::Ref<DescLabel> LabelTitle, LabelHp;
  Engine::Ref<Widgets::ProgressBar> ProgressHp;
  Engine::Ref<DescLabel> LabelDesc;
  Engine::Ref<DescButton> ButtonInfo;
  Engine::Ref<DescToggle> ToggleImmediate, ToggleRepair;
  Engine::Ref<DescButton> ButtonImmediateOff, ButtonRepairOff, ButtonImmediateOn, ButtonRepairOn, ButtonSuppress,
      ButtonRepairDisabled;
  Engine::Ref<Widgets::Label> _labelRepairTime, _labelRepairCost;

  void Refresh();
  void RefreshInternal(const Zov::Data::Target::CommandCenterData& commandCenter);
  void OnClickInfo();
  void OnClickImmediate();
  void OnClickRepair();
  void OnClickSuppress();

  void InitializePage() override;
  void OnWakeUp() override;
  void OnSleep() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void OnOpen() override;

 private:
  Rx::CompositeDisposable _disposables;
};

}  // namespace Zov::Scene::Ui::Content::Module::CommandCenter
