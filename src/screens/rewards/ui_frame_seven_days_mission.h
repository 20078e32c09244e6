/*
 * Declares one shared frame that does nearly all the work and two thin frames that differ in
 * mission kind and lock message. InitializePage reads the table and wires the callbacks, OnWakeUp
 * makes the day tabs and requests data, and OnUpdateMissionsData fills the frame. Choosing a day
 * rebuilds the category tabs, and choosing a category refreshes the mission list. Both choices are
 * kept as indexes counted from 0, while the days in the table count from 1.
 */
#pragma once
// The seven days of missions of the reward centre: for a beginner and for a
// returning player. A row of day tabs (days not open yet locked), the
// categories of the chosen day, their missions and the event's point bar.
// The frame opens on the first day with something to claim.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "ui/framework/ui_page_for_zov.h"
#include "ui/kit/element_scroll_view.h"

namespace Widgets {
class Label;
class ScrollView;
class Widget;
}  // namespace Widgets
namespace DevKit_::ToggleGroup_ {
class ElementToggleGroup;
}
namespace Zov::Data::Target {
class Missions;
}
namespace Zov::Table {
// The fixed underlying type lets the enum be used by value here without its full definition.
enum class MissionKind : int32_t;
}

namespace Zov::Scene::Ui::Content::Module::RewardCenter {

class UiFrameSevenDaysMissionList;
class UiFrameSevenDaysMissionPoint;
namespace SlotItem {
class UiFrameDayItem;

class UiFrameSevenDaysCategoryItem : public DevKit_::ScrollView_::IScrollViewItem {
 public:
  static constexpr const char* FullName =
      "Zov.Scene.Ui.Content.Module.RewardCenter.SlotItem.UiFrameSevenDaysCategoryItem";
  UiFrameSevenDaysCategoryItem() = default;
  UiFrameSevenDaysCategoryItem(const UiFrameSevenDaysCategoryItem& other);

  Engine::Ref<Widgets::Label> labelTitleOn, labelTitleOff, labelNew;
  Engine::Ref<Widgets::Widget> spriteNew;

  // Both setters return the tab itself, so calls can be chained.
  UiFrameSevenDaysCategoryItem& SetMissionType(int32_t textId);
  UiFrameSevenDaysCategoryItem& SetEnableNewIcon(bool enableIcon);

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
};

}  // namespace SlotItem

// What the beginner's and the returning player's frames share.
class UiFrameSevenDaysMissionBase : public Zov::Scene::Ui::UiPageForZov {
 public:
  UiFrameSevenDaysMissionBase() = default;
  // Copies the widget refs and the kind only. The lists, tabs, selection and _built start fresh,
  // so a copy builds its own in InitializePage.
  UiFrameSevenDaysMissionBase(const UiFrameSevenDaysMissionBase& other);

  Engine::Ref<Widgets::Widget> widgetRoot;
  Engine::Ref<UiFrameSevenDaysMissionPoint> uiframePoint;
  Engine::Ref<SlotItem::UiFrameDayItem> dayTemplate;
  Engine::Ref<Widgets::ScrollView> scrollviewDay;
  Engine::Ref<DevKit_::ToggleGroup_::ElementToggleGroup> togglegroupDay;
  Engine::Ref<SlotItem::UiFrameSevenDaysCategoryItem> categoryTemplate;
  Engine::Ref<Widgets::ScrollView> scrollviewCategory;
  Engine::Ref<DevKit_::ToggleGroup_::ElementToggleGroup> togglegroupCategory;
  Engine::Ref<UiFrameSevenDaysMissionList> uiframeMissionList;

  void OnToggleDayChangeToTrue(int index);
  void OnToggleCategoryChangeToTrue(int index);
  void OnUpdateMissionsData(const std::shared_ptr<Zov::Data::Target::Missions>& missions);
  void RefreshTab();
  void CreateCategoryTab();
  void AllPushCategoryItem();

  // Holds only what is on show: day tabs exist after the first wake, and parked category tabs are
  // not part of CategoryTabs.
  const std::vector<Engine::Ref<SlotItem::UiFrameDayItem>>& DayTabs() const { return _visibleDay; }
  const std::vector<Engine::Ref<SlotItem::UiFrameSevenDaysCategoryItem>>& CategoryTabs() const {
    return _visibleCategory;
  }
  int SelectedDayIndex() const { return _selectedDayItemIndex; }
  int SelectedCategoryIndex() const { return _selectedMissionTypeItemIndex; }
  const std::vector<int32_t>& Days() const { return _days; }

  void InitializePage() override;
  void OnWakeUp() override;
  void OnSleep() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  // The kind is fixed at construction, and it selects the table rows, missions and reward info
  // used throughout.
  explicit UiFrameSevenDaysMissionBase(Zov::Table::MissionKind kind) : _kind(kind) {}
  Zov::Table::MissionKind Kind() const { return _kind; }
  // Shows or hides the frame's message for a locked day, when it has one.
  virtual void ShowLockMessage(bool) {}
  virtual void InitializeLockMessage() {}

 private:
  bool IsLockedDay(int index) const;
  Zov::Table::MissionKind _kind{};
  std::vector<int32_t> _days;
  // Both are keyed by day and filled in step: entry i of one belongs to entry i of the other.
  std::map<int32_t, std::vector<int32_t>> _missionTypes, _missionTypeNames;
  // The types of the selected day, in the order of the category tabs.
  std::vector<int32_t> _currentMissionTypes;
  // True once the day tabs have been made; later wakes only reset the scroll.
  bool _isCreateMenu = false;
  int _selectedDayItemIndex = -1;
  int _selectedMissionTypeItemIndex = -1;
  // True from waking until the first data update has chosen a day.
  bool _isOpenFrame = true;
  bool _built = false;
  std::vector<Engine::Ref<SlotItem::UiFrameDayItem>> _visibleDay;
  // A category tab is in one of these at a time: shown, or parked for reuse.
  std::vector<Engine::Ref<SlotItem::UiFrameSevenDaysCategoryItem>> _visibleCategory, _poolCategory;
};

class UiFrameSevenDaysMission : public UiFrameSevenDaysMissionBase {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.RewardCenter.UiFrameSevenDaysMission";
  UiFrameSevenDaysMission();
  UiFrameSevenDaysMission(const UiFrameSevenDaysMission& other);

  Engine::Ref<Widgets::Widget> widgetLock;
  Engine::Ref<Widgets::Label> labelLock;

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void ShowLockMessage(bool shown) override;
  void InitializeLockMessage() override;
};

class UiFrameComebackMission : public UiFrameSevenDaysMissionBase {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.RewardCenter.UiFrameComebackMission";
  UiFrameComebackMission();
  UiFrameComebackMission(const UiFrameComebackMission& other) = default;
};

}  // namespace Zov::Scene::Ui::Content::Module::RewardCenter
