#pragma once
// The commander's consumable items of one kind, action points or experience,
// under a header with the commander's experience or action-point bar: the
// store's products of that kind that the player owns or can buy with gold
// and use at once, by the store's SORT. A row uses or buys through the
// item-count popup; in experience mode a button spends every owned
// experience item in one request. Screens open the page with a title and
// then say which kind it lists.
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "ui/framework/ui_page_for_zov.h"

namespace Widgets {
class Button;
class Label;
class Widget;
}  // namespace Widgets
namespace DevKit_::ProgressBar_ {
class ElementProgressBarInt;
class ElementProgressBarLong;
}  // namespace DevKit_::ProgressBar_
namespace Zov::Table {
struct store_consumeTableItem;
}
namespace Zov::Scene::Ui::Content::Commander {

class UiFrameItemList;

// What the page asks of the commander screens above it (the item-count
// popup and the two-button message popup), installed by the start-up wiring.
struct CommanderItemPageSeams {
  // Opens the item-count popup configured for a commander experience item
  // (`experience`) or action-point item, to use (`isUse`) or to buy and use.
  std::function<void(bool experience, bool isUse, int32_t itemId, int32_t startCount)> OpenItemCount;
  // Opens the two-button message popup; the right button runs `onRight`.
  std::function<void(const std::string& title, const std::string& first, const std::string& second,
                     const std::string& left, const std::string& right, std::function<void()> onRight)>
      OpenMessage;
  // The commander experience prediction of the item-count popup for an
  // added amount of experience.
  std::function<std::string(int64_t experience)> DescriptionPrediction;
};
CommanderItemPageSeams& CommanderItemPageSeamsOf();

class UiCommanderUseExperienceOrActionPointItem : public UiPageForZov {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Commander.UiCommanderUseExperienceOrActionPointItem";
  // Also the store KIND of the products listed.
  enum class Type : int32_t { ActionPoint = 3, Experience = 6 };
  static constexpr int32_t kTextActionPoint = 102192;
  static constexpr int32_t kTextUseAll = 102812;
  static constexpr int32_t kTextNotice = 101671;
  static constexpr int32_t kTextUseAllAsk = 100266;
  static constexpr int32_t kTextCancel = 101654;
  static constexpr int32_t kTextUse = 101668;
  static constexpr int32_t kTextGoldShort = 101493;
  static constexpr int32_t kTextGoToStore = 101854;
  static constexpr int32_t kTextGained = 103181;
  static constexpr int32_t kTextExperience = 101444;
  static constexpr const char* kCreditStoreNode = "Zov.Shortcut.Node.OpenUiCreditStore";

  UiCommanderUseExperienceOrActionPointItem() = default;
  UiCommanderUseExperienceOrActionPointItem(const UiCommanderUseExperienceOrActionPointItem& other);
  ~UiCommanderUseExperienceOrActionPointItem() override;

  Engine::Ref<Widgets::Widget> widgetExperience;
  Engine::Ref<Widgets::Label> labelExperienceTitle;
  Engine::Ref<DevKit_::ProgressBar_::ElementProgressBarLong> progressbarExperience;
  Engine::Ref<Widgets::Label> labelExperienceValue;
  Engine::Ref<Widgets::Widget> widgetActionPoint;
  Engine::Ref<Widgets::Label> labelActionPointTitle;
  Engine::Ref<DevKit_::ProgressBar_::ElementProgressBarInt> progressbarActionPoint;
  Engine::Ref<Widgets::Label> labelActionPointValue;
  Engine::Ref<Widgets::Widget> widgetExperienceItemList;
  Engine::Ref<Widgets::Widget> widgetActionpointItemList;
  Engine::Ref<Widgets::Widget> widgetBottom;
  Engine::Ref<Widgets::Button> buttonUseAll;
  Engine::Ref<Widgets::Label> labelUseAllButton;

  // Keeps the kind and lists its items.
  Engine::Ref<UiCommanderUseExperienceOrActionPointItem> SetUseItemType(Type type);
  Type UseType() const { return _useType; }
  // Rebuilds the list; in experience mode the page closes instead when no
  // experience item is owned or the commander cannot gain experience.
  void UpdataItemList();
  void UpdateCommanderInformation();
  void UpdateCommanderActionPoint();
  void OnClickBuyOrUse(int32_t item_id);
  // The first product of the item in the table's order, none without one.
  static const Table::store_consumeTableItem* GetConsumeItem(int32_t item_id);
  // The use-all request of experience mode: item id (decimal text) to count.
  void SendItemUse(const std::map<std::string, int32_t>& items);
  // Counts times each item's `item_use` VALUE, in 64 bits.
  static int64_t GetGainValue(const std::map<std::string, int32_t>& items);
  static int64_t GetValueByItem(int32_t item_id);
  static std::string GetDescriptionPrediction(int64_t experience);
  Engine::Ref<UiFrameItemList> ItemList() const;

  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void OnWakeUp() override;

 private:
  void OnClickUseAll();

  Engine::Ref<UiFrameItemList> _uiframeItemList;
  Type _useType = Type::ActionPoint;
};

}  // namespace Zov::Scene::Ui::Content::Commander
