#pragma once
// The commander's consumable items of one kind, action points or experience:
// the store's products of that kind that the player owns or can buy with
// gold and use at once, in the store's order. Screens open the page with a
// title and then say which kind it lists.
#include <cstdint>

#include "ui/framework/ui_page_for_zov.h"

namespace Zov::Table {
struct store_consumeTableItem;
}
namespace Zov::Scene::Ui::Content::Commander {

class UiFrameItemList;

class UiCommanderUseExperienceOrActionPointItem : public UiPageForZov {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Commander.UiCommanderUseExperienceOrActionPointItem";
  // Also the store KIND of the products listed.
  enum class Type : int32_t { ActionPoint = 3, Experience = 6 };

  UiCommanderUseExperienceOrActionPointItem() = default;
  UiCommanderUseExperienceOrActionPointItem(const UiCommanderUseExperienceOrActionPointItem& other);
  ~UiCommanderUseExperienceOrActionPointItem() override;

  // Keeps the kind and lists its items.
  Engine::Ref<UiCommanderUseExperienceOrActionPointItem> SetUseItemType(Type type);
  Type UseType() const { return _useType; }
  // The first product of the item in the table's order, none without one.
  static const Table::store_consumeTableItem* GetConsumeItem(int32_t itemId);
  Engine::Ref<UiFrameItemList> ItemList() const;

  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void OnWakeUp() override;

 private:
  void UpdataItemList();

  Engine::Ref<UiFrameItemList> _uiframeItemList;
  Type _useType = Type::ActionPoint;
};

}  // namespace Zov::Scene::Ui::Content::Commander
