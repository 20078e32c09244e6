#pragma once
// The first-place rewards of the journey war: the grade ranking's slot and
// the overall ranking's slot, each showing the rank-1 band of its
// reward-rank code and a button to every band; the overall slot also opens
// the record of past rounds and the history of the ranking.
#include <cstdint>
#include <memory>
#include <optional>

#include "core/ui/ui_frame.h"
#include "screens/events/slot/event_slot_rows.h"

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
class JourneyWarRankingData;
}  // namespace Zov::Data::Target

namespace Zov::Scene::Ui::Content::Event::Slot::Items {

class UiEventPageRanking;

class UiEventPageRankingItemSlot : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Event.Slot.Items.UiEventPageRankingItemSlot";
  static constexpr int32_t kTextTitle = 100618;
  static constexpr int32_t kTextAllRewards = 100619;
  static constexpr int32_t kRewardRankCode = 102;
  UiEventPageRankingItemSlot() = default;
  UiEventPageRankingItemSlot(const UiEventPageRankingItemSlot& other);
  ~UiEventPageRankingItemSlot() override;

  Engine::Ref<Widgets::Label> labelTitle, labelAllButton;
  Engine::Ref<Widgets::ScrollView> scrollView;
  Engine::Ref<UiEventPageRanking> rankingTemplate;
  Engine::Ref<Widgets::Table> table;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonAll;

  // The argument is not read: the band comes from the reward-rank table.
  void Set(const std::shared_ptr<Zov::Data::Target::EventStructureForJourneyWarData>& info);
  std::vector<Engine::Ref<UiEventPageRanking>> Blocks() const;

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
  // The code whose rank-1 band this slot shows.
  virtual int32_t RankCode() const { return kRewardRankCode; }
  void FillFirstPlace();

 private:
  // The rank-1 band's reward group, kept by value: a table reload must not
  // leave the slot pointing at a freed row.
  std::optional<int32_t> _item;
  bool _itemLooked = false;
  EventSlotRows<UiEventPageRanking> _blocks;
};

class UiEventPageRankingAllItemSlot : public UiEventPageRankingItemSlot {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Event.Slot.Items.UiEventPageRankingAllItemSlot";
  static constexpr int32_t kTextAllTitle = 100620;
  static constexpr int32_t kTextRecord = 100621;
  static constexpr int32_t kTextHistory = 100622;
  static constexpr int32_t kRewardRankCodeAll = 103;
  UiEventPageRankingAllItemSlot() = default;
  UiEventPageRankingAllItemSlot(const UiEventPageRankingAllItemSlot& other);
  ~UiEventPageRankingAllItemSlot() override;

  Engine::Ref<Widgets::Label> labelRecordButton, labelHistoryButton;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonRecord, buttonHistory;

  void Set(const std::shared_ptr<Zov::Data::Target::EventStructureForJourneyWarData>& info);

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
  int32_t RankCode() const override { return kRewardRankCodeAll; }

 private:
  std::shared_ptr<Zov::Data::Target::JourneyWarRankingData> _rankingData;
};

}  // namespace Zov::Scene::Ui::Content::Event::Slot::Items
