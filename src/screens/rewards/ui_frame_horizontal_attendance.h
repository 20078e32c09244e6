/*
 * Declares an attendance row in three layers: a slot for one day, a page that keeps a list of
 * slots beside a sample slot and a grid, and a popup that holds one such page. A day's data enters
 * a slot through Set, which returns a state, and AttendanceState reads the stored one later. The
 * page accepts an event id, a whole attendance record or a plain list of days. Page and popup each
 * carry a built flag that starts out false.
 */
#pragma once
// A server-defined attendance event as a row of day slots, each with its
// reward and claim, and a countdown to the next day once today's reward is
// taken; and the popup that shows a calendar attendance's bonus rewards in
// the same row, without claims.
#include <cstdint>
#include <string>
#include <vector>

#include "core/ui/ui_frame.h"
#include "data/records/mission_records.h"
#include "data/state/progress/attendance_info.h"
#include "ui/framework/popup_content.h"
#include "ui/framework/ui_page_for_zov.h"

class XUILabel;
namespace Widgets {
class Grid;
class Label;
class ScrollView;
class Sprite;
class Widget;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}

namespace Zov::Scene::Ui::Content::Module::RewardCenter {

namespace SlotItem {

class UiFrameHorizontalAttendanceSlot : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName =
      "Zov.Scene.Ui.Content.Module.RewardCenter.SlotItem.UiFrameHorizontalAttendanceSlot";
  using State = Zov::Data::Target::AttendanceInfo::AttendanceState;
  UiFrameHorizontalAttendanceSlot() = default;
  // Because this constructor is declared by hand, a new field has to be added to its definition
  // too, unless that is defaulted. A field left out of the initialiser list starts from its
  // default below instead of the source's value.
  UiFrameHorizontalAttendanceSlot(const UiFrameHorizontalAttendanceSlot& other);

  Engine::Ref<Widgets::Widget> widgetProcessing, widgetComplete, widgetDisable, widgetHighlight, widgetItemSlot;
  Engine::Ref<Widgets::Label> labelRecievedtext, labelDaycount, labelDaytext, labelItemname, labelItemcount;
  Engine::Ref<Widgets::Sprite> spriteGradebg, spriteGradelight, spriteItemIcon, _BgSprite;
  Engine::Ref<DevKit_::Button_::ElementButton> ProcessingButton;

  State Set(const std::string& event_id, int32_t AttendanceDay, const std::vector<int32_t>& reward_index_list,
            const Zov::Data::Source::Packet::AttendanceReward& info, bool lockButton);
  State AttendanceState() const { return _state; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  void OnClickProcessing();
  // Each slot has its own copy of these three sprite names. Valid indexes are 0 to 2, so a value
  // taken from a day number or a state must be brought into that range first.
  std::vector<std::string> _bgList{"bg_ranking_list_02", "bg_ranking_list_05", "bg_ranking_list_06"};
  // Held by value, so the slot can keep a day's reward after the list it came from is gone.
  Zov::Data::Source::Packet::AttendanceReward _info;
  bool _lockButton = false;
  std::string _Event_id;
  // A slot that has not been given a day reports Disable.
  State _state = State::Disable;
};

}  // namespace SlotItem

class UiFrameHorizontalAttendance : public Zov::Scene::Ui::UiPageForZov {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.RewardCenter.UiFrameHorizontalAttendance";
  UiFrameHorizontalAttendance() = default;
  UiFrameHorizontalAttendance(const UiFrameHorizontalAttendance& other);

  Engine::Ref<Widgets::Widget> widgetRoot, TiemUiWidget;
  Engine::Ref<XUILabel> TimeLabel;
  Engine::Ref<Widgets::ScrollView> ScrollView;
  Engine::Ref<Widgets::Grid> grid;
  Engine::Ref<SlotItem::UiFrameHorizontalAttendanceSlot> sample;

  void SetContent(std::string eventId);
  void SetWithSubRewards(const Zov::Data::Target::AttendanceInfo& info, bool lockButton);
  void SetItems(const std::string& eventid, int32_t AttendanceDay, const std::vector<int32_t>& reward_index_list,
                const std::vector<Zov::Data::Source::Packet::AttendanceReward>& dayInfoList, bool lockButton);
  // Returns a new vector, so changing the result does not alter the page's own list, though the
  // references still point to the same slots.
  std::vector<Engine::Ref<SlotItem::UiFrameHorizontalAttendanceSlot>> ShownSlots() const;
  // Nothing is in focus on a new page, so test the reference before using it.
  Engine::Ref<SlotItem::UiFrameHorizontalAttendanceSlot> FocusSlot() const { return _focus; }

  void InitializePage() override;
  void OnSleep() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void OnAttendance(const Zov::Data::Target::AttendanceInfo& info);
  std::vector<Engine::Ref<SlotItem::UiFrameHorizontalAttendanceSlot>> slotlists;
  Engine::Ref<SlotItem::UiFrameHorizontalAttendanceSlot> _focus;
  std::string _Event_id;
  size_t _index = 0;
  bool _built = false;
};

namespace PopUp {

class UiEventAttendancePopup : public Zov::Scene::Ui::PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.RewardCenter.PopUp.UiEventAttendancePopup";
  UiEventAttendancePopup() = default;
  UiEventAttendancePopup(const UiEventAttendancePopup& other);

  Engine::Ref<Widgets::Label> labelTitle;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonClose;

  UiEventAttendancePopup& SetContents(const Zov::Data::Target::AttendanceInfo& info);
  // Gives out the popup's own reference, not a copy. It is empty on a new popup, and later changes
  // to the member show through it.
  const Engine::Ref<UiFrameHorizontalAttendance>& HorizontalAttendance() const { return _HorizontalAttendance; }

  void InitializePage() override;
  void OnOpen() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  Engine::Ref<UiFrameHorizontalAttendance> _HorizontalAttendance;
  bool _built = false;
};

}  // namespace PopUp

}  // namespace Zov::Scene::Ui::Content::Module::RewardCenter
