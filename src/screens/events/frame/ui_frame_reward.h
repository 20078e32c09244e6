#pragma once
// Two body pieces the event pages share: a scrolling strip of reward items
// (its cells made on demand and reused in order), and the grade box of the
// journey war and sector events (the step reached of the event's steps, the
// current step's mission and the time left).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/ui_frame.h"
#include "platform/engine/date_time.h"
#include "screens/events/slot/event_slot_rows.h"
#include "ui/kit/ui_frame_handler.h"

namespace Widgets {
class Label;
class ScrollView;
class Table;
}  // namespace Widgets
namespace Zov::Data::Target {
class EventStructureForJourneyWarData;
class EventStructureForSectorData;
}  // namespace Zov::Data::Target
namespace Zov::Scene::Ui::Content::Event::Slot::Items {
class UiEventPageRewardSlotItem;
}

namespace Zov::Scene::Ui::Content::Event::Frame {

class UiFrameReward : public Vantel::Framework::UI::UiFrame, public DevKit_::UI_::IUiFrameHandler {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Event.Frame.UiFrameReward";
  UiFrameReward() = default;
  UiFrameReward(const UiFrameReward& other);
  ~UiFrameReward() override;

  Engine::Ref<Widgets::Label> labelTitle;
  Engine::Ref<Widgets::ScrollView> uiscrollview;
  Engine::Ref<Slot::Items::UiEventPageRewardSlotItem> uiframeSample;
  Engine::Ref<Widgets::Table> table;

  void Set(const std::vector<int32_t>& reward_index) { Refresh(reward_index); }
  void Refresh(const std::vector<int32_t>& itemIds);
  // The cells of the last fill, in order (a cell of an unknown item is hidden).
  std::vector<Engine::Ref<Slot::Items::UiEventPageRewardSlotItem>> Items() const;

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  Slot::EventSlotRows<Slot::Items::UiEventPageRewardSlotItem> _items;
};

class UiFrameGrade : public Vantel::Framework::UI::UiFrame, public DevKit_::UI_::IUiFrameHandler {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Event.Frame.UiFrameGrade";
  UiFrameGrade() = default;
  UiFrameGrade(const UiFrameGrade& other);
  ~UiFrameGrade() override;

  Engine::Ref<Widgets::Label> labelTitle, labelTime, labelMissionName, labelGradetext, labelGrade;

  void Set(const Zov::Data::Target::EventStructureForJourneyWarData& data);
  // The page's information is not read.
  void Set(int32_t eventpageInfo, const Zov::Data::Target::EventStructureForSectorData& data);
  void Set(int32_t missionGroupKey, int32_t step, int32_t eventCode);
  void SetRemainTime(const Engine::DateTime& endTime, const std::string& format);

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
};

}  // namespace Zov::Scene::Ui::Content::Event::Frame
