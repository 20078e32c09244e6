#pragma once
// The point strip of an event page: one reward per event_reward_point row of
// the event's reward-point code (locked below its points, ready to take, or
// taken), and below it the missions that earn points with what each gives.
// The sector variant also needs the sector's points to reach each reward's
// second threshold, shows the sector's total, and claims a ready reward.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/ui/ui_frame.h"
#include "screens/events/slot/event_reward_item.h"
#include "screens/events/slot/event_slot_rows.h"
#include "data/tables/row_ref.h"

namespace Widgets {
class Label;
class ScrollView;
class Table;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace Zov::Data::Target {
class EventStructureForJourneyWarData;
class EventStructureForSectorData;
}  // namespace Zov::Data::Target

namespace Zov::Table {
struct event_get_pointTableItem;
}
namespace Zov::Scene::Ui::Content::Mail::PopupWarDetail {
class UiMailAutoHeight;
}

namespace Zov::Scene::Ui::Content::Event::Slot::Items {

class UiEventPagePairText;

class UiFramePointItemSlot : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Event.Slot.Items.UiFramePointItemSlot";
  static constexpr int32_t kTextTitle = 101548;
  static constexpr int32_t kTextJourneyWarHelp = 100623;
  using eState = EventRewardItem::eState;

  UiFramePointItemSlot() = default;
  UiFramePointItemSlot(const UiFramePointItemSlot& other);
  ~UiFramePointItemSlot() override;

  Engine::Ref<Widgets::Label> labelTitle;
  Engine::Ref<Widgets::ScrollView> scrollViewReward, scrollViewMission;
  Engine::Ref<Widgets::Table> tableReward, tableMission;
  Engine::Ref<EventRewardItem> rewardTemplate;
  Engine::Ref<UiEventPagePairText> missionTemplate;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonHelp;

  virtual void Set(const std::shared_ptr<Zov::Data::Target::EventStructureForJourneyWarData>& info);
  virtual void Set(const std::shared_ptr<Zov::Data::Target::EventStructureForSectorData>& info);
  // The lines of the missions of that event and mission code.
  virtual void Refresh(int32_t event_id, int32_t mission_code);

  std::vector<Engine::Ref<EventRewardItem>> Rewards() const { return _rewards.Shown(); }
  std::vector<Engine::Ref<UiEventPagePairText>> Missions() const;
  // The rows of the last fill: the rewards' and the missions'.
  const Zov::Table::RowRefList<EventRewardItem::Row>& RewardPointList() const { return _reward_pointList; }
  const Zov::Table::RowRefList<Zov::Table::event_get_pointTableItem>& ItemLists() const { return _itemLists; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
  virtual void OnClickRewardItem(const EventRewardItem::Row* row, eState state);
  // Shows one box per row with its state; the arrow on all but the last.
  void FillRewards(const std::vector<const EventRewardItem::Row*>& rows, const std::vector<eState>& states);

  int32_t _event_code = 0;
  Zov::Table::RowRefList<EventRewardItem::Row> _reward_pointList;
  Zov::Table::RowRefList<Zov::Table::event_get_pointTableItem> _itemLists;

 private:
  EventSlotRows<EventRewardItem> _rewards;
  EventSlotRows<UiEventPagePairText> _missions;
  bool _initalize = false;
  bool _scrollInitialize = false;
};

class UiFrameSectortPointItem : public UiFramePointItemSlot {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Event.Slot.Items.UiFrameSectortPointItem";
  static constexpr int32_t kTextSectorTitle = 100625;
  static constexpr int32_t kTextPersonal = 100612;

  UiFrameSectortPointItem() = default;
  UiFrameSectortPointItem(const UiFrameSectortPointItem& other);
  ~UiFrameSectortPointItem() override;

  Engine::Ref<Widgets::Label> labelSectorTitle, labelSectorPoint;
  // Optional: sizes the strip to its mission lines.
  Engine::Ref<Zov::Scene::Ui::Content::Mail::PopupWarDetail::UiMailAutoHeight> autoHeight;

  using UiFramePointItemSlot::Set;
  void Set(const std::shared_ptr<Zov::Data::Target::EventStructureForSectorData>& info) override;
  void Refresh(int32_t event_id, int32_t mission_code) override;

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void OnClickRewardItem(const EventRewardItem::Row* row, eState state) override;

 private:
  std::shared_ptr<Zov::Data::Target::EventStructureForSectorData> _info;
};

}  // namespace Zov::Scene::Ui::Content::Event::Slot::Items
