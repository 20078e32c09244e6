/*
 * Shows a row of day slots and a button that claims the current day. On waking, the frame asks the
 * server for the state; an event brings the day and flag to SetContent, which stores them in
 * RewardInfo and hands each slot its reward group and mark. A claim comes back as another event,
 * after which the state is asked for again.
 */
#pragma once
// The welcome attendance of a new player: seven days, one reward a day, the
// days received marked and today's claim.
#include <cstdint>
#include <vector>

#include "core/ui/ui_frame.h"
#include "platform/engine/component.h"
#include "screens/rewards/ui_dailyattendance.h"

namespace Widgets {
class Label;
class Sprite;
class Widget;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}

namespace Zov::Scene::Ui::Content::Module::RewardCenter {

namespace SlotItem {

class UiDailyWelcomeSlotItem : public Engine::Component {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.RewardCenter.SlotItem.UiDailyWelcomeSlotItem";
  UiDailyWelcomeSlotItem() = default;
  UiDailyWelcomeSlotItem(const UiDailyWelcomeSlotItem& other);

  Engine::Ref<Widgets::Sprite> _ItemIconSprite, OverlaySprite, SelectSprite;
  Engine::Ref<Widgets::Label> DayLabel;
  Engine::Ref<DevKit_::Button_::ElementButton> button;
  // Set by Set and read on a click, to open the popup for this slot's reward group.
  int32_t itemGroupKey = 0;

  void Set(int32_t index, int32_t item_groupKey, eOverlay Overlay);
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
};

}  // namespace SlotItem

class UiDailyWelcome : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.RewardCenter.UiDailyWelcome";
  struct RewardInfo {
    // Counts from 1; 0 means that no state has arrived yet, and then no day is marked.
    int32_t check_day = 0;
    // Tells whether the reward of check_day has been taken; earlier days count as taken whatever
    // it says.
    int32_t reward_flag = 0;
    // Index 0 holds day 1, so the order here is the order of the days.
    std::vector<int32_t> rewardData{100120, 100121, 100122, 100123, 100124, 100125, 100126};
    // The reward group of a day; 0 beyond the seven.
    int32_t GetItemGroupKey(int32_t checkDay) const;
  };
  UiDailyWelcome() = default;
  UiDailyWelcome(const UiDailyWelcome& other);

  Engine::Ref<Widgets::Widget> widgetRoot;
  Engine::Ref<Widgets::Label> TitleLabel, receivelabel, desclabel;
  // The position in this list decides the day: slot 0 is day 1.
  std::vector<Engine::Ref<SlotItem::UiDailyWelcomeSlotItem>> SlotItems;
  Engine::Ref<DevKit_::Button_::ElementButton> receiveButton, _helpButton;

  void SetContent(int32_t checkday, int32_t rewardflag);
  using UiFrame::SetContent;
  const RewardInfo& Info() const { return _rewardInfo; }

  void OnWakeUp() override;
  void OnSleep() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  void OnReward(int32_t checkDay);
  RewardInfo _rewardInfo;
};

}  // namespace Zov::Scene::Ui::Content::Module::RewardCenter
