#pragma once
// The commander equipment that can be crafted, one tab per equipment slot:
// each row shows the piece at the highest grade with its skills, and a mark
// when its materials are not at hand. A row's tap opens the production page.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/util/scene/find_scene_object.h"
#include "data/tables/row_ref.h"
#include "ui/framework/ui_page_for_zov.h"

namespace Widgets {
class Label;
class ScrollView;
class Sprite;
class Table;
class Widget;
}  // namespace Widgets
namespace DevKit_::ToggleGroup_ {
class ElementToggleGroup;
}
namespace Zov::Data::Target {
class ModuleData;
}
namespace Zov::Table {
struct item_baseTableItem;
}

namespace Zov::Scene::Ui::Content::Module::Crafting {

// A plain picture-and-caption frame of the category layouts.
class UiCraftingCategoryItem : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.Crafting.UiCraftingCategoryItem";
  UiCraftingCategoryItem() = default;
  UiCraftingCategoryItem(const UiCraftingCategoryItem&) = default;

  Engine::Ref<Widgets::Sprite> Img;
  Engine::Ref<Widgets::Label> Label;

  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

// One craftable commander equipment.
class UiCraftingItem : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.Crafting.UiCraftingItem";
  static constexpr int32_t kTextResourceLack = 102687;
  // The list shows every piece at the highest grade.
  static constexpr int32_t kShownGrade = 6;
  using ProductionClick = std::function<void(const Table::item_baseTableItem*)>;

  UiCraftingItem() = default;
  UiCraftingItem(const UiCraftingItem&) = default;

  Engine::Ref<Widgets::Sprite> spriteEquipBg;
  Engine::Ref<Widgets::Sprite> spriteEquipImg;
  Engine::Ref<Widgets::Label> labelEquipLevel;
  Engine::Ref<Widgets::Label> labelEquipName;
  std::vector<Engine::Ref<Widgets::Widget>> widgetSkillEquip;
  std::vector<Engine::Ref<Widgets::Label>> labelSkill;
  std::vector<Engine::Ref<Widgets::Label>> labelSkillValue;
  Engine::Ref<Widgets::Widget> widgetResourceLack;
  Engine::Ref<Widgets::Label> labelResourceLack;

  // Every field is set again: items are pooled.
  void SetEquipItem(const Table::item_baseTableItem* item, bool shouldCrafting);
  UiCraftingItem& SetOnButtonProductionClick(ProductionClick onClick);
  int32_t EquipKey() const;

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  ProductionClick _onClickProductionButton;
  Table::RowRef<Table::item_baseTableItem> _itemBaseTableItem;
};

class UiCraftingCommanderEquipCategory
    : public UiPageForZov,
      public FindSceneObject::IFindSceneObject<FindSceneObject::FindTypes::Item> {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.Crafting.UiCraftingCommanderEquipCategory";
  static constexpr const char* kMaxLevelSetting = "COMMANDER_EQUIP_COMBINE_MAX_LEVEL";
  static constexpr int32_t kTextSubTitle = 105035;
  static constexpr int32_t kTextProductionTitle = 100187;
  static constexpr int32_t kTextLockerTitle = 102101;
  static constexpr int32_t kFirstCode = 2301;
  static constexpr int32_t kTabTexts[6] = {100329, 101040, 100330, 101041, 100339, 101042};

  UiCraftingCommanderEquipCategory() = default;
  UiCraftingCommanderEquipCategory(const UiCraftingCommanderEquipCategory& other);

  Engine::Ref<Widgets::Widget> widgetRoot;
  Engine::Ref<Widgets::Label> labelSubTitle;
  Engine::Ref<DevKit_::ToggleGroup_::ElementToggleGroup> togglegroup;
  std::vector<Engine::Ref<Widgets::Label>> labelTap1, labelTap2, labelTap3, labelTap4, labelTap5, labelTap6;
  Engine::Ref<Widgets::Widget> widgetEquips;
  Engine::Ref<UiCraftingItem> uiframeEquip;
  Engine::Ref<Widgets::ScrollView> uiscrollviewEquips;
  Engine::Ref<Widgets::Table> tableEquips;

  UiCraftingCommanderEquipCategory& SetContent(const std::shared_ptr<Data::Target::ModuleData>& data, int32_t category);
  void ChangeTab(int32_t category);
  void SelectEquip(int32_t equipKey);
  Engine::Ref<Engine::SceneObject> FindEquip(int32_t equipKey) const;
  Engine::Ref<Engine::SceneObject> FindSceneObject(const std::string& typeName, const std::string& id) override;
  void SetBottomAnchorHeight(int32_t height);
  void Refresh();
  void AllPush();
  void OnClickProductionButton(const Table::item_baseTableItem* item);
  void OnClickContentPageRightTopButton();

  const std::vector<Engine::Ref<UiCraftingItem>>& VisibleEquips() const { return _visibleEquips; }

  void InitializePage() override;
  void OnTop() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void OnChangeTab(int index);

  std::vector<Engine::Ref<UiCraftingItem>> _visibleEquips;
  std::vector<Engine::Ref<UiCraftingItem>> _poolEquips;
  std::shared_ptr<Data::Target::ModuleData> _craftingData;
  // The tab's item_base keys; their rows are looked up as the list is drawn,
  // since the tables are loaded again at each session start.
  std::vector<int32_t> _equipItemList;
};

}  // namespace Zov::Scene::Ui::Content::Module::Crafting
