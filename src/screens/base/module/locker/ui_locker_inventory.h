#pragma once
// The locker: a content page listing what the player keeps in storage, one
// tab at a time, in a chosen sort order: the materials (a part opens the
// parts process popup, a captain material a box with its name and
// description), the commander's equipment and the captains' equipment (a
// piece opens its equipment popup).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/ui_frame.h"
#include "ui/framework/ui_page_for_zov.h"

namespace Widgets {
class Label;
class ScrollView;
class Table;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace DevKit_::Toggle_ {
class ElementToggle;
}
namespace DevKit_::ToggleGroup_ {
class ElementToggleGroup;
}
namespace Vantel::Framework {
template <class T, class TCarrier>
class ObjectPool;
}
namespace Zov::Table {
struct item_baseTableItem;
}
namespace Zov::Scene::Ui::Content {
class UiItem;
class UiEquipCaptain;
}
namespace Zov::Scene::Ui {
class UiIconEquip;
}
namespace Zov::Data::Source::Packet {
struct EquipItem;
}
namespace Widgets {
class Widget;
}

namespace Zov::Scene::Ui::Content::Locker {

enum class LockerInventoryType : int32_t { Material = 0, Equipment = 1, EquipmentCaptain = 2 };
enum class LockerInventorySort : int32_t { Type = 0, HighGrade = 1, LowGrade = 2, EquipmentSet = 3 };

// The material tab: one pooled item card per held material of kind Material
// (17) or MaterialCaptain (37), in the sort order in force.
class UiLockerMaterials : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Locker.UiLockerMaterials";
  UiLockerMaterials() = default;
  // A clone keeps the template's references; its pool is made when it wakes.
  UiLockerMaterials(const UiLockerMaterials& other);

  Engine::Ref<Content::UiItem> itemMaterial;
  Engine::Ref<Widgets::ScrollView> uiscrollview;
  Engine::Ref<Widgets::Table> table;

  // Stores the sort, rebuilds the list and scrolls back to its start a frame later.
  void SetContent(LockerInventorySort sort);
  // The held materials in the order of `sort` (stable: ties keep the inventory's order).
  static std::vector<std::pair<const Table::item_baseTableItem*, int64_t>> SortedMaterials(LockerInventorySort sort);
  LockerInventorySort Sort() const { return _sort; }
  const std::vector<Engine::Ref<Content::UiItem>>& Cards() const { return _itemList; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  friend class UiLockerInventory;
  void Rebuild();
  static void OnClickMaterial(int32_t key);

  LockerInventorySort _sort = LockerInventorySort::Type;
  Engine::Ref<Engine::Transform> tableTrans;
  std::shared_ptr<Vantel::Framework::ObjectPool<Content::UiItem, void>> _item;
  std::vector<Engine::Ref<Content::UiItem>> _itemList;
};

// The stored equipment of one kind (commander 23 or captain 16) in a sort
// order: worn pieces first, except in the set order (captain pieces only),
// which goes by set key with set-less pieces last. Stable.
std::vector<const Data::Source::Packet::EquipItem*> SortedLockerEquips(int32_t kind, LockerInventorySort sort);

// The commander's equipment tab: one pooled equipment icon per stored piece.
class UiLockerEquips : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Locker.UiLockerEquips";
  UiLockerEquips() = default;
  UiLockerEquips(const UiLockerEquips& other);

  Engine::Ref<Zov::Scene::Ui::UiIconEquip> uiframeEquip;
  Engine::Ref<Widgets::ScrollView> uiscrollview;
  Engine::Ref<Widgets::Table> table;

  void SetContent(LockerInventorySort sort);
  LockerInventorySort Sort() const { return _sort; }
  const std::vector<Engine::Ref<Zov::Scene::Ui::UiIconEquip>>& Cards() const { return _itemList; }
  // The equipment id each shown card stands for, in list order.
  const std::vector<std::string>& CardIds() const { return _itemIds; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  friend class UiLockerInventory;
  void Rebuild();
  static void OnClickEquip(const std::string& equipId);

  LockerInventorySort _sort = LockerInventorySort::Type;
  Engine::Ref<Engine::Transform> tableTrans;
  std::shared_ptr<Vantel::Framework::ObjectPool<Zov::Scene::Ui::UiIconEquip, void>> _item;
  std::vector<Engine::Ref<Zov::Scene::Ui::UiIconEquip>> _itemList;
  std::vector<std::string> _itemIds;
};

// The captains' equipment tab: one card per stored piece, spare cards kept
// hidden under `widgetEquips`.
class UiLockerEquipsCaptain : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Locker.UiLockerEquipsCaptain";
  UiLockerEquipsCaptain() = default;
  UiLockerEquipsCaptain(const UiLockerEquipsCaptain& other);

  Engine::Ref<Widgets::Widget> widgetEquips;
  Engine::Ref<Content::UiEquipCaptain> equipcaptainItem;
  Engine::Ref<Widgets::ScrollView> uiscrollview;
  Engine::Ref<Widgets::Table> table;

  UiLockerEquipsCaptain& SetSortType(LockerInventorySort sort);
  LockerInventorySort Sort() const { return _sort; }
  const std::vector<Engine::Ref<Content::UiEquipCaptain>>& Cards() const { return _visibleItems; }
  void OnClickEquipCaptainItem(const std::string& equipId, int32_t equipItemKey, int32_t grade);

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  friend class UiLockerInventory;
  void Rebuild();

  std::vector<Engine::Ref<Content::UiEquipCaptain>> _visibleItems;
  std::vector<Engine::Ref<Content::UiEquipCaptain>> _poolItems;
  LockerInventorySort _sort = LockerInventorySort::Type;
};

class UiLockerInventory : public Zov::Scene::Ui::UiShellPageForZov {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Locker.UiLockerInventory";
  static constexpr int32_t kTextTitle = 102101;
  static constexpr int32_t kTextSort = 103689;

  Engine::Ref<DevKit_::ToggleGroup_::ElementToggleGroup> togglegroup;
  Engine::Ref<Widgets::Label> labelTab1On, labelTab1Off, labelTab2On, labelTab2Off, labelTab3On, labelTab3Off;
  Engine::Ref<Widgets::Label> labelSort;
  Engine::Ref<DevKit_::Toggle_::ElementToggle> toggleOnoff;
  std::vector<Engine::Ref<DevKit_::Button_::ElementButton>> buttonSlot;
  std::vector<Engine::Ref<Widgets::Label>> labelSlot;
  Engine::Ref<Widgets::Label> labelCurrent;

  // Selects the tab and runs its change even when it is the selected one.
  void SetContent(LockerInventoryType type);
  LockerInventoryType CurrentType() const { return _currentType; }
  int32_t SortIndex() const { return _sortIndex; }
  Engine::Ref<UiLockerMaterials> Materials() const { return _materials; }
  Engine::Ref<UiLockerEquips> Equips() const { return _equips; }
  Engine::Ref<UiLockerEquipsCaptain> EquipsCaptain() const { return _equipsCaptain; }

  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void OnTabChange(int index);
  void OnSortChoice(int index);
  void CloseSortMenu();

  Engine::Ref<UiLockerMaterials> _materials;
  Engine::Ref<UiLockerEquips> _equips;
  Engine::Ref<UiLockerEquipsCaptain> _equipsCaptain;
  LockerInventoryType _currentType = LockerInventoryType::Material;
  int32_t _sortIndex = 0;
  std::vector<std::string> _sortString;
};

}  // namespace Zov::Scene::Ui::Content::Locker
