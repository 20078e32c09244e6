#pragma once
// The page of a ship factory busy with a ship build or a tier upgrade: the
// factory's tiers in the carousel the production page shows (the rendered
// ship and its statistics, the dots locked above the factory's grade,
// centred on the tier being made), the running order (ship, name, count),
// its countdown with a bar that counts a speed-up already applied, a
// speed-up button and a gold finish (after the gold box). Only the shown
// factory's task drives the page. The page closes when the countdown ends or
// the gold finish succeeds. Open it as content with the factory's data.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/framework/ui_page_for_zov.h"
#include "data/tables/row_ref.h"
#include "data/tables/module_row_ref.h"
#include "screens/base/module/ship_factory/ui_ship_tier_carousel.h"

namespace Engine {
class SceneObject;
}
namespace Widgets {
class Button;
class Label;
}  // namespace Widgets
namespace DevKit_::ProgressBar_ {
class ElementProgressBarLong;
}
namespace Rx {
class CompositeDisposable;
}
namespace Vantel::Utility {
class ITimer;
}
namespace Zov::Data::Target {
class DataTask;
class ModuleData;
}  // namespace Zov::Data::Target
namespace Zov::Table {
class IModuleShipFactoryTableItem;
struct unit_shipTableItem;
}  // namespace Zov::Table
namespace Zov::Scene::Ui::Content {
class UiShip;
}

namespace Zov::Scene::Ui::Content::Module::ShipFactory {

class UiModuleShipFactoryProgress : public Zov::Scene::Ui::UiPageForZov, public ShipTierCarousel {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.ShipFactory.UiModuleShipFactoryProgress";
  static constexpr int32_t kTextGold = 100288;
  static constexpr int32_t kTextInProduction = 100484;
  static constexpr int32_t kTextSpeedUp = 100037;
  static constexpr int32_t kTextGoldConfirm = 101779;

  UiModuleShipFactoryProgress();
  UiModuleShipFactoryProgress(const UiModuleShipFactoryProgress& other);
  ~UiModuleShipFactoryProgress() override;

  Engine::Ref<UiShip> ship;
  Engine::Ref<Widgets::Label> labelShipname, labelValue;
  Engine::Ref<Widgets::Label> labelInproduction, labelTimer;
  Engine::Ref<DevKit_::ProgressBar_::ElementProgressBarLong> progressbar;
  Engine::Ref<Widgets::Button> buttonProduction;
  Engine::Ref<Widgets::Label> labelProduction, labelProductionTime;
  Engine::Ref<Widgets::Button> buttonProductionGold;
  Engine::Ref<Widgets::Label> labelProductionGold, labelProductionGoldNeed, labelDisableProductionGold;

  void SetContent(const std::shared_ptr<Data::Target::ModuleData>& data);
  // The content shell's factory binds the page.
  void SetContent(const std::shared_ptr<Vantel::Framework::UI::IUiFrameContent>& content) override;
  void SetCenter(int32_t index);
  void Refresh();
  bool tryProductionShip(const Table::unit_shipTableItem* ship) const;
  const Table::unit_shipTableItem* GetCurrentSelectShipItem() const;
  int32_t CurrentSelectIndex() const { return _currentSelectIndex; }
  const std::shared_ptr<Data::Target::DataTask>& ShipTask() const { return _shipTask; }
  void onClickProductionGold();

  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void OnOpen() override;
  void OnClose() override;

 private:
  void OnCenterCallback(const Engine::Ref<Engine::SceneObject>& centred);
  void ShipModelRefresh();
  void ReleaseShipIlust();
  void OnUpdateTaskData(const std::shared_ptr<Data::Target::DataTask>& task);
  void ReleaseTaskCallback();
  int32_t NeedGold() const;

  std::shared_ptr<Data::Target::ModuleData> _moduleData;
  Table::ModuleRowRef<Table::IModuleShipFactoryTableItem> _shipFactoryData;
  Table::RowRefList<Table::unit_shipTableItem> _shipTableItemList;
  int32_t _currentSelectIndex = 0;
  std::shared_ptr<Data::Target::DataTask> _shipTask;
  std::shared_ptr<Vantel::Utility::ITimer> _shipTaskTimer;
  std::shared_ptr<Rx::CompositeDisposable> _cancelableUpdate, _cancelableEnd;
  // The task-type callback while a task is shown, and the type it is bound to.
  std::shared_ptr<const std::function<void(const std::shared_ptr<Data::Target::DataTask>&)>> _taskCallback;
  int32_t _taskCallbackType = 0;
  bool _goldInFlight = false;
};

}  // namespace Zov::Scene::Ui::Content::Module::ShipFactory
