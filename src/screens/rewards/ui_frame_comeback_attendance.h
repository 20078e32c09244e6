#pragma once
// A returning player's two weeks of attendance: one week at a time as six
// day items and a weekend item, a tab per week, each reached day claimed on
// its own; the second week shows once the seventh day is taken and more than
// seven days are attended.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/ui_frame.h"
#include "ui/framework/ui_page_for_zov.h"

namespace Widgets {
class Grid;
class Label;
class Sprite;
class Widget;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace DevKit_::ToggleGroup_ {
class ElementToggleGroup;
}
namespace DevKit_::Toggle_ {
class ElementToggle;
}
namespace Zov::Scene::Ui::Content {
class UiItem;
}
namespace Zov::Data::Source::Packet {
struct AttendanceReward;
}
namespace Zov::Data::Target {
class AttendanceInfo;
}

namespace Zov::Scene::Ui::Content::Module::RewardCenter {

namespace SlotItem {

// What a day item and the weekend item share: the state's three buttons, the
// item with its name, and the claim.
class UiFrameComebackAttendanceItemBase : public Vantel::Framework::UI::UiFrame {
 public:
  UiFrameComebackAttendanceItemBase() = default;
  UiFrameComebackAttendanceItemBase(const UiFrameComebackAttendanceItemBase& other);

  Engine::Ref<Zov::Scene::Ui::Content::UiItem> item;
  Engine::Ref<Widgets::Label> labelItem, labelEnable, labelComplete, labelDisable;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonEnable, buttonComplete, buttonDisable;

  // The reward's state from the days attended and received.
  void Set(const std::string& eventId, int32_t cumulative, const std::vector<int32_t>& rewardIndexList,
           const Zov::Data::Source::Packet::AttendanceReward& info);
  int32_t State() const { return _state; }
  int32_t Day() const { return _day; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
  virtual void ShowComplete(bool complete) = 0;
  void OpenItemInfo() const;

  std::string _eventId;
  int32_t _itemKey = 0, _amount = 0, _day = 0, _state = 0;
};

class UiFrameComebackAttendanceItem : public UiFrameComebackAttendanceItemBase {
 public:
  static constexpr const char* FullName =
      "Zov.Scene.Ui.Content.Module.RewardCenter.SlotItem.UiFrameComebackAttendanceItem";
  UiFrameComebackAttendanceItem() = default;
  UiFrameComebackAttendanceItem(const UiFrameComebackAttendanceItem& other);

  Engine::Ref<Widgets::Sprite> spriteNumFirst, spriteNumSecond, spriteOverlay;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonRewardItem;

  void Set(const std::string& eventId, int32_t cumulative, const std::vector<int32_t>& rewardIndexList,
           const Zov::Data::Source::Packet::AttendanceReward& info);
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
  void ShowComplete(bool complete) override;
};

class UiFrameComebackAttendanceWeekendItem : public UiFrameComebackAttendanceItemBase {
 public:
  static constexpr const char* FullName =
      "Zov.Scene.Ui.Content.Module.RewardCenter.SlotItem.UiFrameComebackAttendanceWeekendItem";
  UiFrameComebackAttendanceWeekendItem() = default;
  UiFrameComebackAttendanceWeekendItem(const UiFrameComebackAttendanceWeekendItem& other);

  Engine::Ref<Widgets::Widget> widgetOverlay;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonReward;
  Engine::Ref<Widgets::Label> labelResultReward;
  // Template parts the item does not drive.
  Engine::Ref<Widgets::Widget> widgetReward7day;
  Engine::Ref<Widgets::Sprite> spriteButton;

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
  void ShowComplete(bool complete) override;
};

}  // namespace SlotItem

class UiFrameComebackAttendance : public Zov::Scene::Ui::UiPageForZov {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.RewardCenter.UiFrameComebackAttendance";
  enum class WeekType : int32_t { FirstWeek = 0, SecondWeek = 1 };
  UiFrameComebackAttendance() = default;
  UiFrameComebackAttendance(const UiFrameComebackAttendance& other);

  Engine::Ref<Widgets::Widget> widgetRoot;
  Engine::Ref<DevKit_::ToggleGroup_::ElementToggleGroup> togglegroup;
  Engine::Ref<DevKit_::Toggle_::ElementToggle> toggleWeek01, toggleWeek02;
  std::vector<Engine::Ref<Widgets::Label>> labelWeek01, labelWeek02;
  Engine::Ref<Widgets::Grid> grid;
  Engine::Ref<SlotItem::UiFrameComebackAttendanceItem> uiframeReward;
  Engine::Ref<SlotItem::UiFrameComebackAttendanceWeekendItem> uiframeReward7day, uiframeReward14day;
  int32_t WEEK = 7;

  void SetContent(std::string eventId);
  using UiPageForZov::SetContent;
  void SetItems(WeekType weekType);
  WeekType CurrentWeek() const { return _currentWeek; }
  // The day items shown, in day order.
  std::vector<Engine::Ref<SlotItem::UiFrameComebackAttendanceItem>> ShownItems() const;

  void InitializePage() override;
  void OnSleep() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void OnChangeAttendance(const std::shared_ptr<Zov::Data::Target::AttendanceInfo>& info);

  std::string _eventId;
  WeekType _currentWeek = WeekType::FirstWeek;
  std::shared_ptr<Zov::Data::Target::AttendanceInfo> _attendanceInfo;
  std::vector<Engine::Ref<SlotItem::UiFrameComebackAttendanceItem>> _item, _itemList;
  bool _built = false;
};

}  // namespace Zov::Scene::Ui::Content::Module::RewardCenter
