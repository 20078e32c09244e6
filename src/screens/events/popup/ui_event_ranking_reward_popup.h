#pragma once
// The rewards of each ranking band of one reward-rank code: a slot per band
// of the event_reward_rank table whose reward group yields items, titled by
// its band ("rank 4 to 10", "rank 1", "rank 100 and below"), listing the
// band's items with their counts.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/ui_frame.h"
#include "screens/events/slot/event_slot_rows.h"
#include "screens/events/slot/ui_event_page_ranking.h"
#include "ui/framework/popup_content.h"
#include "data/tables/row_ref.h"

namespace Widgets {
class Grid;
class Label;
class ScrollView;
class Table;
class Widget;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace Zov::Scene::Ui {
class UiIconItem;
}
namespace Zov::Table {
struct event_reward_rankTableItem;
}
namespace Zov::Scene::Ui::Utility {
template <class TItem>
class UiFrameItemPool;
}

namespace Zov::Scene::Ui::Content::Event::Popup {

// One band: its title and its items.
class UiEventRankingRewardSlot : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Event.Popup.UiEventRankingRewardSlot";
  static constexpr int32_t kTextRankRange = 100624;
  static constexpr int32_t kTextRank = 103307;
  static constexpr int32_t kTextRankAndBelow = 104269;

  struct Reward {
    int32_t itemId = 0;
    int64_t count = 0;
  };

  UiEventRankingRewardSlot() = default;
  UiEventRankingRewardSlot(const UiEventRankingRewardSlot& other);
  ~UiEventRankingRewardSlot() override;

  Engine::Ref<Widgets::Label> labelTitle;
  Engine::Ref<Widgets::Grid> table;
  // The item template: each item shows its icon, count and tooltip.
  Engine::Ref<Slot::Items::UiEventPageRankingItem> uiframeItemIconSample;

  void Set(int32_t rankMin, int32_t rankMax, const std::vector<Reward>& rewards);
  const std::vector<Reward>& Rewards() const { return _rewards; }
  // The items of the last fill, in order.
  std::vector<Engine::Ref<Slot::Items::UiEventPageRankingItem>> Items() const { return _items.Shown(); }
  // The band's title for its ranks.
  static std::string Title(int32_t rankMin, int32_t rankMax);

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  std::vector<Reward> _rewards;
  Slot::EventSlotRows<Slot::Items::UiEventPageRankingItem> _items;
};

class UiEventRankingRewardPopup : public Zov::Scene::Ui::PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Event.Popup.UiEventRankingRewardPopup";
  UiEventRankingRewardPopup() = default;
  UiEventRankingRewardPopup(const UiEventRankingRewardPopup& other);
  ~UiEventRankingRewardPopup() override;

  Engine::Ref<Widgets::Label> labelTitle;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonClose;
  Engine::Ref<Widgets::Table> table;
  Engine::Ref<Widgets::ScrollView> uiscrollview;
  Engine::Ref<UiEventRankingRewardSlot> uiframeEventRankingRewardSlot;

  // The title's text and the bands of that reward-rank code.
  void SetContens(const std::string& title, int32_t rewardRankCode);
  // The next band's slot, shown and filled.
  void Refresh(int32_t rankMin, int32_t rankMax, const std::vector<UiEventRankingRewardSlot::Reward>& rewards);
  std::vector<Engine::Ref<UiEventRankingRewardSlot>> Slots() const;
  // The event_reward_rank rows of the last fill, in the table's order.
  const Zov::Table::RowRefList<Zov::Table::event_reward_rankTableItem>& ItemLists() const { return _itemLists; }

  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  std::shared_ptr<Zov::Scene::Ui::Utility::UiFrameItemPool<UiEventRankingRewardSlot>> _pool;
  Zov::Table::RowRefList<Zov::Table::event_reward_rankTableItem> _itemLists;
};

}  // namespace Zov::Scene::Ui::Content::Event::Popup
