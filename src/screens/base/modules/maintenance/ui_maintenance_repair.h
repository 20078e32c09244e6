#pragma once
// The maintenance bay's repair page: every ship type with destroyed ships,
// how many of each to repair within the bay's capacity, what that costs in
// the four resources, in time and in gold to finish at once; the repair as a
// module task paid with resources (the page closes) or with gold, and the
// scrapping of destroyed ships row by row. Open it as content with the
// maintenance module.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/ui/ui_frame.h"
#include "platform/engine/math.h"
#include "ui/framework/ui_page_for_zov.h"
#include "ui/kit/element_scroll_view.h"
#include "ui/widgets/icons/ui_icon.h"

namespace Widgets {
class Label;
class Widget;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace DevKit_::Input_ {
class BaseKeypadUi;
}
namespace Engine {
class Transform;
}
namespace DevKit_::Slider_ {
class ElementSlider;
}
namespace Zov::Data::Target {
class MaintenanceData;
}
namespace Zov::Data {
enum class EResourceType : int32_t;
}
namespace Zov::Scene::Ui {
class UiIconShip;
}
namespace Zov::Scene::Ui::Content {
class UiRequiredResources;
}

namespace Zov::Scene::Ui::Content::Module::Maintenance {

class UiMaintenanceRepairItem : public DevKit_::ScrollView_::IScrollViewItem {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.Maintenance.UiMaintenanceRepairItem";
  using Callback = std::function<void(int32_t shipId, const Engine::Ref<DevKit_::Slider_::ElementSlider>& slider)>;

  UiMaintenanceRepairItem() = default;
  UiMaintenanceRepairItem(const UiMaintenanceRepairItem& other);

  Engine::Ref<DevKit_::ScrollView_::IScrollViewItem> scrollviewitem;
  Engine::Ref<Widgets::Widget> widgetIcon;
  Engine::Ref<Widgets::Label> labelName;
  Engine::Ref<DevKit_::Slider_::ElementSlider> slider;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonDestroy;
  int32_t _selectShip = 0;
  Callback _callback;

  Engine::Ref<UiIconShip> IconShip() const;
  const Engine::Ref<DevKit_::Slider_::ElementSlider>& Slider() const { return slider; }
  void Set(int32_t shipId, int32_t maximum, int32_t selected, Callback callback);
  // The scrapping flow for this row's destroyed ships.
  void OnClickDestroy();

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  IconHandle<UiIconShip> _pooledIconShip;
  bool _woken = false;
};

class UiMaintenanceRepair : public Zov::Scene::Ui::UiPageForZov, public DevKit_::ScrollView_::IScrollViewController {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.Maintenance.UiMaintenanceRepair";
  static constexpr const char* kTriggerSelect = "CanRepairShip";
  static constexpr int32_t kSoundRepair = 303042;
  enum class ESelect : int32_t { SelectWithinResource = 0, SelectAll = 1, DeselectAll = 2, Keep = 3 };
  using LowResources = std::vector<std::pair<Data::EResourceType, int64_t>>;

  UiMaintenanceRepair() = default;
  UiMaintenanceRepair(const UiMaintenanceRepair& other);
  ~UiMaintenanceRepair() override;

  Engine::Ref<Widgets::Label> labelRepairRequire, labelRepairCount, labelSelectShipCount, labelSelectShip;
  Engine::Ref<Widgets::Widget> widgetEmtpy;
  Engine::Ref<Widgets::Label> labelEmpty;
  Engine::Ref<DevKit_::ScrollView_::ElementScrollView> scrollview;
  Engine::Ref<UiMaintenanceRepairItem> scrollviewitem;
  Engine::Ref<Widgets::Widget> widgetWarrning;
  Engine::Ref<Widgets::Label> labelCondition;
  Engine::Ref<UiRequiredResources> uiframeMineral, uiframeGas, uiframeMetal, uiframeSilver;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonSelect;
  Engine::Ref<Widgets::Label> labelSelect;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonRepairGold;
  Engine::Ref<Widgets::Label> labelRepairGoldValue, labelRepairGold;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonRepair;
  Engine::Ref<Widgets::Label> labelRepairTime, labelRepair;

  std::shared_ptr<Zov::Data::Target::MaintenanceData> _moduleData;
  std::vector<int32_t> _destroyShipList;
  std::map<int32_t, int32_t> _dicSelectShips;
  int32_t _maxShip = 0;
  // Sums of the server's per-ship counts, in 64 bits.
  int64_t _totalSelectCount = 0;
  int64_t _totalBrokenShips = 0;
  int32_t _totalSeconds = 0;
  int64_t _repairInstantCost = 0;
  bool _isButtonModeSelectAll = true;
  Engine::Color _colorRepairInstantOrigin = Engine::Color::white();
  LowResources _lowResources;
  std::string _triggerSelectId;

  void RefreshShipList(ESelect mode);
  void RefreshInfo();
  void OnBuildScrollViewData(std::vector<Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>>& buildMeta) override;
  void OnUpdateScrollViewInstance(int index, const Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>& item) override;
  void OnSliderCallback(int32_t shipId, const Engine::Ref<DevKit_::Slider_::ElementSlider>& slider);
  void OnSelectShipsChanged(int32_t value);
  void OnClickSelect();
  void OnClickRepairInstant();
  void OnClickRepair();

  // A row's number field took the focus: it is scrolled to the centre, once
  // the keypad has finished opening when it is still moving.
  void OnRowFocus(const Engine::Ref<Engine::Transform>& row);
  void OnKeypadOpened();
  void OnKeypadClosed();

  void InitializePage() override;
  void OnWakeUp() override;
  void OnSleep() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void OnOpen() override;
  void OnClose() override;

 private:
  void UnsubscribeKeypad();
  Engine::Ref<Engine::Transform> _selectFocus;
  Engine::Ref<DevKit_::Input_::BaseKeypadUi> _keypad;
  uint64_t _keypadOpened = 0;
  uint64_t _keypadClosed = 0;
};

}  // namespace Zov::Scene::Ui::Content::Module::Maintenance
