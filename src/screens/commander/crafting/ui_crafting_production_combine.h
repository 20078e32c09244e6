#pragma once
// The material slots of the commander production page, the result and the
// consumed-equipment slot, with the automatic choice of materials (the
// highest grade that covers a slot's need, each stack counted once across
// slots); and the popups that change one slot's material, choose the
// equipment to consume, or describe a part item.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/tables/row_ref.h"
#include "ui/framework/popup_content.h"

namespace Widgets {
class Button;
class Grid;
class Label;
class ScrollView;
class Sprite;
class Widget;
}  // namespace Widgets
namespace Zov::Data::Target {
struct Item;
}
namespace Zov::Table {
struct item_baseTableItem;
struct item_combineTableItem;
}  // namespace Zov::Table
namespace Zov::Scene::Ui::Content {
class UiItem;
class UiEquip;
}  // namespace Zov::Scene::Ui::Content

namespace Zov::Scene::Ui::Content::Module::Crafting {

using CraftingMaterialList = std::vector<std::shared_ptr<Data::Target::Item>>;

class UiCraftingProductionCombine : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.Crafting.UiCraftingProductionCombine";
  static constexpr float kPickOffset = -150.0f;

  struct SelectItemData {
    int32_t itemKey = 0;
    int32_t useCount = 0;
  };

  UiCraftingProductionCombine() = default;
  UiCraftingProductionCombine(const UiCraftingProductionCombine&) = default;

  std::vector<Engine::Ref<Widgets::Label>> labelMaterialItem;
  std::vector<Engine::Ref<UiItem>> itemMaterial;
  std::vector<Engine::Ref<Widgets::Sprite>> widgetItemSlotSelected;
  Engine::Ref<Widgets::Label> labelResultLevel;
  Engine::Ref<Widgets::Label> labelResultName;
  Engine::Ref<UiItem> itemResult;
  Engine::Ref<Widgets::Button> buttonCunsumeEquipItem;
  Engine::Ref<Widgets::Label> labelConsumeLv;
  Engine::Ref<Widgets::Label> labelConsumeName;
  Engine::Ref<UiItem> itemConsumeEquipItem;
  Engine::Ref<Widgets::Sprite> spriteAdd;

  void SetContent(const Table::item_baseTableItem* resultItem, std::function<void()> onSelectMaterial,
                  std::function<void()> onSelectEquip);
  void UpdateConsumeItem();
  void SetResultItemGrade(int32_t grade);
  void OnSelectEquipItem(const std::string& id);
  void OnSelectMaterialItem(int32_t combineCode, int32_t index);
  void OnSelectMaterial(int32_t key, int32_t index);

  std::vector<int32_t> SelectMaterial() const;
  const std::string& SelectEquipId() const { return _selectedEquipId; }
  const std::vector<SelectItemData>& Selection() const { return _selectMaterial; }

  // A copy of the inventory's material items.
  static CraftingMaterialList GetInventoryItemList();
  // The highest-grade entry of the code held `needCount` times or more (the
  // earlier of equal grades); 0 for none.
  static int32_t GetHighestMaterial(const CraftingMaterialList* list, int32_t combineCode, int32_t needCount);
  // The count of the last entry of that key; 0 for none.
  static int32_t GetItemCount(const CraftingMaterialList& list, int32_t itemKey);

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  void OnClickConsumeEquip();

  Table::RowRef<Table::item_baseTableItem> _resultItem;
  Table::RowRef<Table::item_combineTableItem> _combineItem;
  std::function<void()> _onSelectMaterial;
  std::function<void()> _onSelectEquip;
  std::string _selectedEquipId;
  std::vector<SelectItemData> _selectMaterial;
  CraftingMaterialList _inventoryMaterials;
  CraftingMaterialList _selectInventoryMaterials;
};

namespace Popup {

// One material of the pick popup: the item with the count held, and the way
// to acquire it.
class UiFrameCraftingPickMaterialItem : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.Crafting.Popup.UiFrameCraftingPickMaterialItem";
  static constexpr int32_t kTextMove = 102690;
  using KeyCallback = std::function<void(int32_t)>;

  UiFrameCraftingPickMaterialItem() = default;
  UiFrameCraftingPickMaterialItem(const UiFrameCraftingPickMaterialItem&) = default;

  Engine::Ref<UiItem> itemMaterial;
  Engine::Ref<Widgets::Button> buttonMove;
  Engine::Ref<Widgets::Label> labelMoveButton;

  UiFrameCraftingPickMaterialItem& SetItemKey(int32_t itemKey, int32_t count);
  UiFrameCraftingPickMaterialItem& SetOnSelect(KeyCallback onSelect);
  UiFrameCraftingPickMaterialItem& SetOnMove(KeyCallback onMove);
  int32_t ItemKey() const { return _itemKey; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  int32_t _itemKey = 0;
  KeyCallback _onSelect;
  KeyCallback _onMove;
};

// The materials of one code, lowest grade first, owned or not; only an owned
// one can be chosen.
class UiPopupCraftingPickMaterial : public PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.Crafting.Popup.UiPopupCraftingPickMaterial";
  static constexpr int32_t kTextName = 102688;
  using PickCallback = std::function<void(int32_t, int32_t)>;

  UiPopupCraftingPickMaterial() = default;
  UiPopupCraftingPickMaterial(const UiPopupCraftingPickMaterial&) = default;

  Engine::Ref<Widgets::Widget> widgetContainer;
  Engine::Ref<Widgets::Label> labelName;
  Engine::Ref<Widgets::Widget> widgetMaterials;
  Engine::Ref<UiFrameCraftingPickMaterialItem> uiframeMaterial;
  Engine::Ref<Widgets::Grid> grid;

  void SetContent(float offset, int32_t combineCode, int32_t index, const CraftingMaterialList& items,
                  PickCallback callback);
  void SetContent(float offset, int32_t combineCode, int32_t index, int32_t minGrade,
                  const CraftingMaterialList& items, PickCallback callback);
  void OnSelectMaterial(int32_t itemKey);
  void OnMoveShortCutAccquire(int32_t itemKey);
  const std::vector<Engine::Ref<UiFrameCraftingPickMaterialItem>>& VisibleItems() const { return _visibleItems; }

  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  PickCallback _onSelectPickMaterial;
  int32_t _index = 0;
  std::vector<Engine::Ref<UiFrameCraftingPickMaterialItem>> _visibleItems;
  std::vector<Engine::Ref<UiFrameCraftingPickMaterialItem>> _poolItems;
};

// A part item's name and description, with the way to acquire it.
class UiPopupCraftingPickItem : public PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.Crafting.Popup.UiPopupCraftingPickItem";
  static constexpr int32_t kTextTitle = 101671;
  static constexpr int32_t kTextMove = 102690;
  static constexpr int32_t kTextConfirm = 101656;

  UiPopupCraftingPickItem() = default;
  UiPopupCraftingPickItem(const UiPopupCraftingPickItem&) = default;

  Engine::Ref<Widgets::Button> buttonClose;
  Engine::Ref<Widgets::Label> labelPopupName;
  Engine::Ref<Widgets::Label> labelDescription;
  Engine::Ref<Widgets::Button> buttonMove;
  Engine::Ref<Widgets::Label> labelMoveButton;
  Engine::Ref<Widgets::Button> buttonConfirm;
  Engine::Ref<Widgets::Label> labelConfirmButton;

  UiPopupCraftingPickItem& SetItemKey(int32_t itemKey);

  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  int32_t _itemKey = 0;
};

}  // namespace Popup

// The owned commander equipment of the previous level (or of the result's
// own level) that a crafting can consume; the one already chosen is left out.
class UiPopupCraftingPickEquip : public PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.Crafting.UiPopupCraftingPickEquip";
  static constexpr int32_t kTextNeed = 102693;
  static constexpr int32_t kTextEmpty = 102686;
  static constexpr int32_t kTextWorn = 100724;
  using EquipCallback = std::function<void(const std::string&)>;

  UiPopupCraftingPickEquip() = default;
  UiPopupCraftingPickEquip(const UiPopupCraftingPickEquip&) = default;

  Engine::Ref<Widgets::Label> labelNeedDesc;
  Engine::Ref<Widgets::Label> labelEmpty;
  Engine::Ref<UiEquip> equip;
  Engine::Ref<Widgets::ScrollView> uiscrollview;
  Engine::Ref<Widgets::Grid> grid;

  void SetContent(int32_t level, int32_t nextLevel, const std::string& selectedEquipId, EquipCallback callback);
  // The equipment ids shown, in order.
  const std::vector<std::string>& ShownIds() const { return _shownIds; }
  const std::vector<Engine::Ref<UiEquip>>& ShownIcons() const { return _itemList; }

  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void OnClickEquip(const std::string& id);

  EquipCallback _callback;
  std::vector<Engine::Ref<UiEquip>> _item;
  std::vector<Engine::Ref<UiEquip>> _itemList;
  std::vector<std::string> _shownIds;
};

}  // namespace Zov::Scene::Ui::Content::Module::Crafting
