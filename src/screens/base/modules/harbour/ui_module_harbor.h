#pragma once
// The harbour page: the station's ship totals (docked, sailing, sheltered,
// destroyed), the fleets out against the fleet slots, the hourly mineral
// upkeep, the docked ships by kind, and one block per fleet in the field.
// Its preset button opens the fleet preset list; the content frame's
// top-right button offers a share of the harbour.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/rx/disposable.h"
#include "ui/framework/ui_page_for_zov.h"

namespace Widgets {
class Grid;
class Label;
class ScrollView;
class Sprite;
class Table;
class Toggle;
class Button;
}  // namespace Widgets
namespace Zov::Data::Source::Packet {
struct Ship;
}
namespace Zov::Scene::Ui {
class UiIconShip;
}
namespace Zov::Scene::Ui::Utility {
template <class T>
class UiFrameItemPool;
}

namespace Zov::Scene::Ui::Content::Module::Harbor {

// One ship kind with a number.
class UiHarborShipItem : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.Harbor.UiHarborShipItem";
  UiHarborShipItem() = default;
  UiHarborShipItem(const UiHarborShipItem&) = default;

  Engine::Ref<Zov::Scene::Ui::UiIconShip> iconShip;
  Engine::Ref<Widgets::Sprite> spriteShipType;
  Engine::Ref<Widgets::Label> labelValue;
  Engine::Ref<Widgets::Button> button;
  // The ship shown, 0 before the first fill.
  int32_t ShipId() const { return _shipId; }

  // Docked ships of a record; a tap opens the ship's detail.
  void SetShip(const Zov::Data::Source::Packet::Ship& ship);
  // A count without a tap action.
  void SetShip(int32_t shipId, int32_t count);
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void ShowShip(int32_t shipId, int32_t count);
  int32_t _shipId = 0;
};

// The docked ships by kind.
class UiHarborFleetStatus : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.Harbor.UiHarborFleetStatus";
  UiHarborFleetStatus();
  UiHarborFleetStatus(const UiHarborFleetStatus& other);
  ~UiHarborFleetStatus() override;

  Engine::Ref<Widgets::Label> labelStatus, labelTotal;
  Engine::Ref<Widgets::Grid> grid;
  Engine::Ref<Widgets::Toggle> toggle;
  Engine::Ref<UiHarborShipItem> uiframeShipItem;
  std::vector<Engine::Ref<UiHarborShipItem>> _itemList;

  void Set();
  void Reposition();
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  std::shared_ptr<Utility::UiFrameItemPool<UiHarborShipItem>> _item;
};

// One fleet in the field with its ships.
class UiHarborFleetGroup : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.Harbor.UiHarborFleetGroup";
  UiHarborFleetGroup() = default;
  UiHarborFleetGroup(const UiHarborFleetGroup&) = default;

  Engine::Ref<Widgets::Label> labelSlot, labelSlotName, labelTotal;
  Engine::Ref<Widgets::Grid> grid;
  Engine::Ref<Widgets::Toggle> toggle;
  Engine::Ref<UiHarborShipItem> uiframeShipItem;
  std::vector<Engine::Ref<UiHarborShipItem>> Items() const;

  void Set(int32_t fleetIndex);
  void Set(int32_t number, int32_t total);
  void Reposition();
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  std::vector<Engine::Ref<UiHarborShipItem>> _items;
};

class UiModuleHarbor : public Zov::Scene::Ui::UiPageForZov {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.Harbor.UiModuleHarbor";
  static constexpr const char* kShareKey = "harbor";
  UiModuleHarbor() = default;
  UiModuleHarbor(const UiModuleHarbor& other);
  ~UiModuleHarbor() override;

  Engine::Ref<Widgets::Label> labelWaitingCaption, labelWaiting, labelExhibitionCaption, labelExhibition,
      labelStorageCaption, labelStorage, labelDamageCaption, labelDamage, labelTroopCaption, labelTroop,
      labelMineralConsumptionCaption, labelMineralConsumption;
  Engine::Ref<Widgets::Button> buttonPreset;
  Engine::Ref<Widgets::Label> labelPreset;
  Engine::Ref<Widgets::ScrollView> scrollView;
  Engine::Ref<Widgets::Table> table;
  Engine::Ref<UiHarborFleetStatus> uiframeFleetStatus;
  Engine::Ref<UiHarborFleetGroup> uiframeFleetGroup;
  std::vector<Engine::Ref<UiHarborFleetGroup>> groupList;

  void SetContent();
  using UiPageForZov::SetContent;
  void SetContent(const std::shared_ptr<Vantel::Framework::UI::IUiFrameContent>& content) override;
  void OnClickContentPageRightTopButton();
  void Refresh();
  void RefreshValues();
  void RefreshDepatureShip();
  // The hourly mineral upkeep of the station's ships (docked, sailing and sheltered).
  static int64_t HourlyUpkeep();
  // Slots the preset list offers: the base value and the bonus, truncated, and
  // no more than the seven presets a fleet can load.
  static int32_t PresetSlotCount();

  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void OnOpen() override;
  void OnWakeUp() override;

 private:
  void RelayoutTable();
  Rx::Disposable _resetScroll;
};

}  // namespace Zov::Scene::Ui::Content::Module::Harbor
