#pragma once
// What a reward is before it is claimed: one item with its description, and
// titled lists of a reward (resource and point amounts, then the items of a
// reward group), each row with its icon, name, count and tier background.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/ui/ui_frame.h"
#include "data/state/base/inventory_targets.h"
#include "ui/framework/popup_content.h"

namespace Widgets {
class Label;
class ScrollView;
class Sprite;
class Table;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace Zov::Scene::Ui::Content {
class UiItem;
}
namespace Zov::Table {
struct mission_daily_rewardTableItem;
}

namespace Zov::Scene::Ui::Content::Module::RewardCenter {

// One row of a reward list; icon 0 is a point amount.
class PartItemData {
 public:
  int32_t index = 0;
  int32_t icon = 0;
  std::string title;
  int32_t count = 0;
  int32_t grade = 1;
  bool IsResource = false;
};

namespace SlotItem {

class UiPopupRewardGroupSlotItem : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName =
      "Zov.Scene.Ui.Content.Module.RewardCenter.SlotItem.UiPopupRewardGroupSlotItem";
  UiPopupRewardGroupSlotItem() = default;
  UiPopupRewardGroupSlotItem(const UiPopupRewardGroupSlotItem& other);

  Engine::Ref<Widgets::Sprite> spriteBg, spriteIcon;
  Engine::Ref<Widgets::Label> labelText01, labelText02;

  void Set(const PartItemData& data);
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

}  // namespace SlotItem

// The rows of a list, created on demand, reused in order, never destroyed.
struct RewardRows {
  std::vector<Engine::Ref<SlotItem::UiPopupRewardGroupSlotItem>> _items;
  std::vector<PartItemData> EquipData;
  // Appends a row per item that has an item_base row, indexed after `first`.
  void AddItems(const std::vector<Zov::Data::Target::Item>& items, int32_t first);
  void Show(const Engine::Ref<SlotItem::UiPopupRewardGroupSlotItem>& sample, const Engine::Ref<Widgets::Table>& table,
            const Engine::Ref<Widgets::ScrollView>& scrollView);
};

class UiRewardGroupInfo : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.RewardCenter.UiRewardGroupInfo";
  UiRewardGroupInfo() = default;
  UiRewardGroupInfo(const UiRewardGroupInfo& other);

  Engine::Ref<Widgets::ScrollView> _ScrollView;
  Engine::Ref<SlotItem::UiPopupRewardGroupSlotItem> sample;
  Engine::Ref<Widgets::Table> _Table;

  void Set(int32_t r1, int32_t r2, int32_t r3, int32_t r4, int32_t gp2, int32_t gp3, int32_t reward_group);
  void Set(int32_t r1, int32_t r2, int32_t r3, int32_t r4, int32_t gp2, int32_t gp3,
           const std::vector<Zov::Data::Target::Item>& itemIds);
  const std::vector<PartItemData>& EquipData() const { return _rows.EquipData; }
  const std::vector<Engine::Ref<SlotItem::UiPopupRewardGroupSlotItem>>& Rows() const { return _rows._items; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  RewardRows _rows;
};

namespace PopUp {

class UiPopupItemInfo : public Zov::Scene::Ui::PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.RewardCenter.PopUp.UiPopupItemInfo";
  UiPopupItemInfo() = default;
  UiPopupItemInfo(const UiPopupItemInfo& other);

  Engine::Ref<DevKit_::Button_::ElementButton> buttonClose, buttonConform;
  Engine::Ref<Widgets::Label> labelTitle, labelItemName, labelConform, labelItemInfo;
  Engine::Ref<Zov::Scene::Ui::Content::UiItem> itemIcon;
  Engine::Ref<Widgets::Sprite> spriteIcon;

  void SetContents(int32_t itemKey, int32_t count);
  // The same from a screen above these, by the message "SetContents".
  void SetContentsByMessage(std::pair<int32_t, int32_t> itemAndCount);

  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  bool _built = false;
};

class UiPopupRewardGroupInfo : public Zov::Scene::Ui::PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.RewardCenter.PopUp.UiPopupRewardGroupInfo";
  UiPopupRewardGroupInfo() = default;
  UiPopupRewardGroupInfo(const UiPopupRewardGroupInfo& other);

  Engine::Ref<DevKit_::Button_::ElementButton> buttonClose;
  Engine::Ref<Widgets::Label> labelTitle;

  void SetContents(const std::string& title, int32_t reward_group);
  // The same from a screen above these, by the message "SetContents".
  void SetContentsByMessage(std::pair<std::string, int32_t> titleAndGroup);
  // The long Set from a screen above these, by the message "SetRewardValues":
  // the title and r1, r2, r3, r4, gp2, gp3 and the reward group, in order.
  void SetValuesByMessage(std::pair<std::string, std::vector<int32_t>> titleAndValues);
  void SetContents(const std::string& title, const Zov::Table::mission_daily_rewardTableItem& rewardTableItem);
  void SetContents(const std::string& title, const std::vector<Zov::Data::Target::Item>& items);
  void Set(const std::string& title, int32_t r1, int32_t r2, int32_t r3, int32_t r4, int32_t gp2, int32_t gp3,
           int32_t reward_group);
  void Set(const std::string& title, const std::vector<Zov::Data::Target::Item>& items);
  const Engine::Ref<UiRewardGroupInfo>& RewardGroupInfo() const { return _RewardGroupInfo; }

  void InitializePage() override;
  void OnOpen() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  Engine::Ref<UiRewardGroupInfo> _RewardGroupInfo;
  bool _built = false;
};

class UiPopupRewardGroupItem : public Zov::Scene::Ui::PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.RewardCenter.PopUp.UiPopupRewardGroupItem";
  UiPopupRewardGroupItem() = default;
  UiPopupRewardGroupItem(const UiPopupRewardGroupItem& other);

  Engine::Ref<DevKit_::Button_::ElementButton> buttonClose;
  Engine::Ref<Widgets::Label> labelTitle;
  Engine::Ref<SlotItem::UiPopupRewardGroupSlotItem> uiframeReward;
  Engine::Ref<Widgets::ScrollView> uiscrollview;
  Engine::Ref<Widgets::Table> table;

  void SetContents(const std::string& title, int32_t itemGroupKey);
  const std::vector<PartItemData>& EquipData() const { return _rows.EquipData; }

  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  RewardRows _rows;
  bool _built = false;
};

}  // namespace PopUp

}  // namespace Zov::Scene::Ui::Content::Module::RewardCenter
