/*
 * Declares a page, three blocks it can fill, and the reward cell those blocks are made of. The
 * page is given an event id through SetContent, and each block is drawn from one AttendanceInfo
 * passed to its SetContents. The blocks derive from a common base that owns their cells, so a cell
 * can serve again when another event is drawn. A cell holds the event id, type and day it stands
 * for, and its callback takes those three values.
 */
#pragma once
// A server-defined attendance event as a calendar: the grid of day rewards
// by days attended, and a block of bonus rewards, by days attended in total
// (with a bar) or by the longest run of days (with the list of its bonuses).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/ui/ui_frame.h"
#include "data/state/progress/attendance_info.h"
#include "ui/framework/ui_page_for_zov.h"

// Forward declarations are enough here because this header only names these types inside
// Engine::Ref; a source file that calls into one of them needs its full header.
class XUILabel;
namespace Widgets {
class Grid;
class Label;
class ScrollView;
class Sprite;
class Table;
class Widget;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace DevKit_::ProgressBar_ {
class ElementProgressBarFloat;
}

namespace Zov::Scene::Ui::Content::Module::RewardCenter {

namespace SlotItem {

class UiCalendarAttendanceItem : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.RewardCenter.SlotItem.UiCalendarAttendanceItem";
  // The callback takes the type as a plain int32_t, so a receiver compares numbers, not this enum.
  // Keep the values fixed.
  enum class eType : int32_t { Main = 1, Sub = 2 };
  using State = Zov::Data::Target::AttendanceInfo::AttendanceState;
  using Callback = std::function<void(const std::string& eventId, int32_t type, int32_t day)>;
  UiCalendarAttendanceItem() = default;
  UiCalendarAttendanceItem(const UiCalendarAttendanceItem& other);

  Engine::Ref<Widgets::Sprite> spriteItemIcon, spriteGradebg, spriteGradelight;
  Engine::Ref<Widgets::Label> labelItemcount, Daylabel;
  Engine::Ref<DevKit_::Button_::ElementButton> button;
  Engine::Ref<Widgets::Widget> next_arrow, widgetDisable, widgetEnable, widgetComplete, widgetHighlight;

  // The caller decides the state and the highlight. The cell is given neither the days attended
  // nor the list of received rewards, so it has nothing to work them out from.
  void Set(eType type, const std::string& event_id, int32_t day, State istate, int32_t itemId, int32_t itemCount,
           bool highlight, Callback icallback);
  void SetNextArrow(bool bShow);
  State CurrentState() const { return _state; }
  int32_t Day() const { return _day; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  void OnClick();
  // A std::function throws when called empty, and this one is empty until a callback is assigned.
  Callback _Callback;
  // Disable is the starting value, so CurrentState() on a cell that was not yet set never reads as
  // claimable.
  State _state = State::Disable;
  int32_t _itemId = 0, _itemCount = 0, _day = 0;
  std::string _event_id;
  eType _type = eType::Main;
};

// What the three blocks share: their cells, created on demand and reused.
class UiCalendarCells : public Vantel::Framework::UI::UiFrame {
 public:
  UiCalendarCells() = default;
  UiCalendarCells(const UiCalendarCells& other);

  Engine::Ref<Widgets::ScrollView> ScrollView;
  Engine::Ref<UiCalendarAttendanceItem> sample;

  // Returned by value: a later fill does not change the caller's list, though its references still
  // point at the shared cells.
  std::vector<Engine::Ref<UiCalendarAttendanceItem>> ShownCells() const;
  Engine::Ref<UiCalendarAttendanceItem> FocusCell() const { return _focus; }
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void BeginFill();
  Engine::Ref<UiCalendarAttendanceItem> NextCell(const Engine::Ref<Engine::Transform>& parent);
  std::vector<Engine::Ref<UiCalendarAttendanceItem>> itembox_list;
  // A position in the pool, separate from itembox_list.size(): because cells are kept for reuse,
  // the list may be longer than the present event needs.
  size_t _index = 0;
  Engine::Ref<UiCalendarAttendanceItem> _focus;
};

// Keeps no attendance data beyond its cells, so every redraw needs the info passed in again.
class UICalendarSlot : public UiCalendarCells {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.RewardCenter.SlotItem.UICalendarSlot";
  UICalendarSlot() = default;
  UICalendarSlot(const UICalendarSlot& other);

  Engine::Ref<XUILabel> title;
  Engine::Ref<Widgets::Grid> _Grid;

  void SetContents(const Zov::Data::Target::AttendanceInfo& info);
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
};

class UICalendarAttendanceAccumulateSlot : public UiCalendarCells {
 public:
  static constexpr const char* FullName =
      "Zov.Scene.Ui.Content.Module.RewardCenter.SlotItem.UICalendarAttendanceAccumulateSlot";
  static constexpr int ADD_WIDTH = 30;
  UICalendarAttendanceAccumulateSlot() = default;
  UICalendarAttendanceAccumulateSlot(const UICalendarAttendanceAccumulateSlot& other);

  Engine::Ref<Widgets::Label> title;
  Engine::Ref<DevKit_::ProgressBar_::ElementProgressBarFloat> progressbarQuestProgress;
  Engine::Ref<Widgets::Sprite> progressbarForeground, progressbarBackground;
  Engine::Ref<Engine::Transform> ParenTransform;

  void SetContents(const Zov::Data::Target::AttendanceInfo& info);
  // Reads 0 until progress has been worked out for an event.
  float Percent() const { return _percent; }
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  float _percent = 0;
};

class UICalendarAttendanceContinuousSlot : public UiCalendarCells {
 public:
  static constexpr const char* FullName =
      "Zov.Scene.Ui.Content.Module.RewardCenter.SlotItem.UICalendarAttendanceContinuousSlot";
  UICalendarAttendanceContinuousSlot() = default;
  UICalendarAttendanceContinuousSlot(const UICalendarAttendanceContinuousSlot& other);

  Engine::Ref<Widgets::Label> title, day;
  Engine::Ref<DevKit_::Button_::ElementButton> help;
  Engine::Ref<Widgets::Table> table;

  void SetContents(const Zov::Data::Target::AttendanceInfo& info);
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  // Null until set. SetContents receives only a reference, which promises nothing once the call
  // returns, so data needed later has to be owned here.
  std::shared_ptr<Zov::Data::Target::AttendanceInfo> _info;
};

}  // namespace SlotItem

class UiFrameCalendarAttendance : public Zov::Scene::Ui::UiPageForZov {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.RewardCenter.UiFrameCalendarAttendance";
  UiFrameCalendarAttendance() = default;
  UiFrameCalendarAttendance(const UiFrameCalendarAttendance& other);

  Engine::Ref<Widgets::Widget> widgetRoot;
  Engine::Ref<SlotItem::UICalendarAttendanceContinuousSlot> _ContinuousSlot;
  Engine::Ref<SlotItem::UICalendarAttendanceAccumulateSlot> _AccumulateSlot;
  Engine::Ref<SlotItem::UICalendarSlot> _Calendar;

  void SetContent(std::string eventId);

  void InitializePage() override;
  void OnSleep() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  // Gets a reference without ownership; whatever must outlive the call has to be copied.
  void OnAttendance(const Zov::Data::Target::AttendanceInfo& info);
  std::string _Event_id;
  bool _built = false;
};

}  // namespace Zov::Scene::Ui::Content::Module::RewardCenter
