// The comeback attendance frame and its day and weekend items.
#include "screens/rewards/ui_frame_comeback_attendance.h"

#include <cstdio>
#include <string>

#include "core/ui/ui_frame_extension.h"
#include "core/util/debug/debug.h"
#include "core/util/text/string_format.h"
#include "data/records/mission_records.h"
#include "data/state/progress/attendance_info.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "net/protocol/reward/attendance_invitation_calls.h"
#include "net/web_manager.h"
#include "platform/engine/messages.h"
#include "platform/engine/object.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_toggle.h"
#include "ui/kit/element_toggle_group.h"
#include "screens/rewards/ui_reward_popups.h"
#include "ui/kit/own_clones.h"
#include "ui/widgets/icons/ui_item.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::Module::RewardCenter {

namespace {

namespace X = Zov::Scene::Ui::Extension;
namespace W = Zov::Net::Web::Protocol;
namespace T = Zov::Data::Target;
using Engine::TemplateTypes;
using Zov::Extension::ToLocalize;
using ComebackBase = SlotItem::UiFrameComebackAttendanceItemBase;
using ComebackDay = SlotItem::UiFrameComebackAttendanceItem;
using ComebackWeekend = SlotItem::UiFrameComebackAttendanceWeekendItem;
using Comeback = UiFrameComebackAttendance;
using ComebackState = T::AttendanceInfo::AttendanceState;

// The bool exists only for its initialiser, which registers the types during static
// initialisation, before any page can be built from a template. Each string is the name by which a
// template field finds its member, so renaming one means changing the template data as well.
const bool kComebackAttendanceTypes = [] {
  // The fields common to both kinds of item are listed once here; the day and weekend types get
  // them through Inherits and add only their own.
  TemplateTypes::Register<ComebackBase>("Zov.Scene.Ui.Content.Module.RewardCenter.SlotItem.UiFrameComebackAttendanceItemBase")
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("item", &ComebackBase::item)
      .Field("labelItem", &ComebackBase::labelItem)
      .Field("labelEnable", &ComebackBase::labelEnable)
      .Field("labelComplete", &ComebackBase::labelComplete)
      .Field("labelDisable", &ComebackBase::labelDisable)
      .Field("buttonEnable", &ComebackBase::buttonEnable)
      .Field("buttonComplete", &ComebackBase::buttonComplete)
      .Field("buttonDisable", &ComebackBase::buttonDisable);
  TemplateTypes::Register<ComebackDay>(ComebackDay::FullName)
      .Inherits<ComebackBase>()
      .Field("spriteNumFirst", &ComebackDay::spriteNumFirst)
      .Field("spriteNumSecond", &ComebackDay::spriteNumSecond)
      .Field("spriteOverlay", &ComebackDay::spriteOverlay)
      .Field("buttonRewardItem", &ComebackDay::buttonRewardItem);
  TemplateTypes::Register<ComebackWeekend>(ComebackWeekend::FullName)
      .Inherits<ComebackBase>()
      .Field("widgetOverlay", &ComebackWeekend::widgetOverlay)
      .Field("buttonReward", &ComebackWeekend::buttonReward)
      .Field("labelResultReward", &ComebackWeekend::labelResultReward)
      .Field("widgetReward7day", &ComebackWeekend::widgetReward7day)
      .Field("spriteButton", &ComebackWeekend::spriteButton);
  TemplateTypes::Register<Comeback>(Comeback::FullName)
      .Inherits<Zov::Scene::Ui::UiPageForZov>()
      .Field("widgetRoot", &Comeback::widgetRoot)
      .Field("togglegroup", &Comeback::togglegroup)
      .Field("toggleWeek01", &Comeback::toggleWeek01)
      .Field("toggleWeek02", &Comeback::toggleWeek02)
      .Field("labelWeek01", &Comeback::labelWeek01)
      .Field("labelWeek02", &Comeback::labelWeek02)
      .Field("grid", &Comeback::grid)
      .Field("uiframeReward", &Comeback::uiframeReward)
      .Field("uiframeReward7day", &Comeback::uiframeReward7day)
      .Field("uiframeReward14day", &Comeback::uiframeReward14day);
  // Makes SetContent callable by name with one string, so the name and the argument type are part
  // of the contract with whoever sends the message.
  Engine::Messages::Register<Comeback, std::string>("SetContent", &Comeback::SetContent);
  return true;
}();

// Skips an empty reference, so a template may leave out an optional part. It switches the whole
// scene object, not just the component.
template <class C>
void ComebackShow(const Engine::Ref<C>& c, bool shown) {
  if (c) c->sceneObject()->SetActive(shown);
}

}  // namespace

// ---- items ----

namespace SlotItem {

// Copies only the references wired by the template. The event id, item, day and state are left
// out, so a fresh clone stands for no reward until Set is called.
ComebackBase::UiFrameComebackAttendanceItemBase(const UiFrameComebackAttendanceItemBase& other)
    : UiFrame(other), item(other.item), labelItem(other.labelItem), labelEnable(other.labelEnable),
      labelComplete(other.labelComplete), labelDisable(other.labelDisable), buttonEnable(other.buttonEnable),
      buttonComplete(other.buttonComplete), buttonDisable(other.buttonDisable) {}

// Wires the parts that do not depend on the day, once per item. The enabled and disabled buttons
// carry the same text and differ in what a click does: the first claims the reward, the second
// only shows the item.
void ComebackBase::Awake() {
  UiFrame::Awake();
  X::SetLocalized(labelEnable, 104796);
  X::SetLocalized(labelDisable, 104796);
  X::SetLocalized(labelComplete, 101875);
  Engine::Ref<ComebackBase> self(this);
  // The id and day are read at the click, not captured here, because SetItems reuses items: a cell
  // that showed day 3 and now shows day 10 must claim day 10. The handler can outlive the item,
  // hence the check on self.
  X::SetClickEvent(buttonEnable, [self] {
    if (!self) return;
    // The answer redraws the frame through the store; the menu and its marks
    // follow it whatever is open by then.
    Zov::Scene::Ui::SendFor(Vantel::Framework::UI::Opening::None(),
        std::make_shared<W::RewardCustomAttendanceReward>(self->_eventId, 1, self->_day), nullptr,
        [](W::RewardCustomAttendanceReward&) {
          // Sent from the claim's reply handler, so the lobby is asked only after the claim was
          // answered. It uses LockType::None, where the claim itself uses Delayed.
          Net::Web::Manager::Send(std::make_shared<W::LobbyCheck>(), LockType::None);
        },
        nullptr, LockType::Delayed);
  });
  X::SetClickEvent(buttonDisable, [self] { if (self) self->OpenItemInfo(); });
}

// Shows the item and amount stored by the last Set; if the popup cannot be opened, nothing
// happens.
void ComebackBase::OpenItemInfo() const {
  if (auto popup = UI_::OpenPopUp<PopUp::UiPopupItemInfo>()) popup->SetContents(_itemKey, _amount);
}

// Stores what the click handlers will need, then draws the item. It must reset every visible part,
// since the same object may have shown another day before.
void ComebackBase::Set(const std::string& eventId, int32_t cumulative, const std::vector<int32_t>& rewardIndexList,
                       const Zov::Data::Source::Packet::AttendanceReward& info) {
  _eventId = eventId;
  _itemKey = info.id;
  _amount = info.amount;
  _day = info.day_count;
  // The frame uses the same GetState to choose the week, so the buttons and the chosen week follow
  // one rule.
  const ComebackState state = T::AttendanceInfo::GetState(cumulative, info.day_count, rewardIndexList);
  _state = static_cast<int32_t>(state);
  // At most one of the three buttons is shown, and a state outside these three hides them all.
  ComebackShow(buttonEnable, state == ComebackState::Enable);
  ComebackShow(buttonDisable, state == ComebackState::Disable);
  ComebackShow(buttonComplete, state == ComebackState::Complete);
  // An item missing from the table gets an empty name, which also clears the name left from an
  // earlier use.
  const auto* row = Zov::Table::Manager::item_base.GetItem(info.id);
  X::SetText(labelItem, row ? row->NAME() : std::string());
  if (item) item->SetCount(info.id, info.amount);
  // Each derived item switches its own overlay here. The call is made for false as well, so that a
  // reused item loses the overlay of a completed day.
  ShowComplete(state == ComebackState::Complete);
}

// The visitor learns only of references passed to it, so a new Engine::Ref member has to be added
// here as well as to the copy constructor.
void ComebackBase::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(item);
  for (auto* label : {&labelItem, &labelEnable, &labelComplete, &labelDisable}) v(*label);
  v(buttonEnable);
  v(buttonComplete);
  v(buttonDisable);
}

ComebackDay::UiFrameComebackAttendanceItem(const UiFrameComebackAttendanceItem& other)
    : UiFrameComebackAttendanceItemBase(other), spriteNumFirst(other.spriteNumFirst),
      spriteNumSecond(other.spriteNumSecond), spriteOverlay(other.spriteOverlay),
      buttonRewardItem(other.buttonRewardItem) {}

// The base must run first to wire the claim and info buttons. The extra button on the reward opens
// the item info whatever the state.
void ComebackDay::Awake() {
  UiFrameComebackAttendanceItemBase::Awake();
  Engine::Ref<ComebackDay> self(this);
  X::SetClickEvent(buttonRewardItem, [self] { if (self) self->OpenItemInfo(); });
}

void ComebackDay::Set(const std::string& eventId, int32_t cumulative, const std::vector<int32_t>& rewardIndexList,
                      const Zov::Data::Source::Packet::AttendanceReward& info) {
  UiFrameComebackAttendanceItemBase::Set(eventId, cumulative, rewardIndexList, info);
  // The number is drawn as two sprites, one per digit. Day 7 becomes "07" and picks img_vip_num_0
  // and img_vip_num_7; day 12 picks 1 and 2. This fits days 0 to 99, and the zero padding
  // guarantees that digits[1] is a digit.
  char digits[16];
  std::snprintf(digits, sizeof digits, "%02d", info.day_count);
  if (spriteNumFirst) spriteNumFirst->spriteName = std::string("img_vip_num_") + digits[0];
  if (spriteNumSecond) spriteNumSecond->spriteName = std::string("img_vip_num_") + digits[1];
  Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIWidgetDepth(Engine::Ref<UiFrame>(this));
}

void ComebackDay::ShowComplete(bool complete) { ComebackShow(spriteOverlay, complete); }

void ComebackDay::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrameComebackAttendanceItemBase::VisitReferences(v);
  v(spriteNumFirst);
  v(spriteNumSecond);
  v(spriteOverlay);
  v(buttonRewardItem);
}

ComebackWeekend::UiFrameComebackAttendanceWeekendItem(const UiFrameComebackAttendanceWeekendItem& other)
    : UiFrameComebackAttendanceItemBase(other), widgetOverlay(other.widgetOverlay), buttonReward(other.buttonReward),
      labelResultReward(other.labelResultReward), widgetReward7day(other.widgetReward7day),
      spriteButton(other.spriteButton) {}

// The weekend item has no Set of its own: the base draws it, without number sprites, and only the
// result label and the reward button are added here.
void ComebackWeekend::Awake() {
  UiFrameComebackAttendanceItemBase::Awake();
  X::SetLocalized(labelResultReward, 104773);
  Engine::Ref<ComebackWeekend> self(this);
  X::SetClickEvent(buttonReward, [self] { if (self) self->OpenItemInfo(); });
}

// The weekend item covers a received reward with a widget, where the day item uses a sprite.
void ComebackWeekend::ShowComplete(bool complete) { ComebackShow(widgetOverlay, complete); }

void ComebackWeekend::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrameComebackAttendanceItemBase::VisitReferences(v);
  v(widgetOverlay);
  v(buttonReward);
  v(labelResultReward);
  v(widgetReward7day);
  v(spriteButton);
}

}  // namespace SlotItem

// ---- frame ----

Comeback::UiFrameComebackAttendance(const UiFrameComebackAttendance& other)
    : UiPageForZov(other), widgetRoot(other.widgetRoot), togglegroup(other.togglegroup),
      toggleWeek01(other.toggleWeek01), toggleWeek02(other.toggleWeek02), labelWeek01(other.labelWeek01),
      labelWeek02(other.labelWeek02), grid(other.grid), uiframeReward(other.uiframeReward),
      uiframeReward7day(other.uiframeReward7day), uiframeReward14day(other.uiframeReward14day), WEEK(other.WEEK) {}

void Comeback::InitializePage() {
  UiPageForZov::InitializePage();
  // A second pass would bind the attendance event and the toggle callback again.
  if (_built) return;
  _built = true;
  // This frame is only the source that SetItems clones, so it stays hidden and is never filled
  // with a reward itself.
  ComebackShow(uiframeReward, false);
  // Each week has a list of labels, and all of them get the same localized text with 1 or 2 filled
  // in.
  for (const auto& label : labelWeek01) X::SetText(label, Zov::Text::Format(ToLocalize(103635), 1));
  for (const auto& label : labelWeek02) X::SetText(label, Zov::Text::Format(ToLocalize(103635), 2));
  // Stays hidden until OnChangeAttendance has something to draw.
  ComebackShow(widgetRoot, false);
  Engine::Ref<Comeback> self(this);
  EventHandlerExtensions::BindEvent<T::AttendanceInfo>(
      Engine::Ref<UiFrame>(this),
      [self](const std::shared_ptr<T::AttendanceInfo>& info) { if (self) self->OnChangeAttendance(info); },
      EventBind::WakeUpAndSleep);
  if (togglegroup) {
    // The toggle index is cast straight to WeekType, so index 0 has to be FirstWeek and the order
    // of the toggles has to match the enum. The week is drawn from the stored info, with no new
    // request.
    togglegroup->SetOnToggleChangeToTrue([self](int week) {
      if (!self) return;
      self->_currentWeek = static_cast<WeekType>(week);
      self->SetItems(self->_currentWeek);
    });
  }
}

// Hides the contents so that the next opening does not show the previous event while its answer is
// on the way.
void Comeback::OnSleep() {
  UiPageForZov::OnSleep();
  ComebackShow(widgetRoot, false);
}

// Only asks the server; nothing is drawn here. The page appears when the attendance event bound in
// InitializePage delivers the info.
void Comeback::SetContent(std::string eventId) {
  _eventId = eventId;
  Net::Web::Manager::Send(std::make_shared<W::RewardCustomAttendanceCheck>(eventId), LockType::Delayed);
}

// Runs for each attendance update, also after a claim, and chooses the week afresh, so a week the
// player picked by hand is replaced. The info is stored before the toggles are touched because
// their callback reads it.
void Comeback::OnChangeAttendance(const std::shared_ptr<T::AttendanceInfo>& info) {
  if (!info) return;
  ComebackShow(widgetRoot, true);
  _attendanceInfo = info;
  // Claims are sent with this id, so it follows the event that is actually drawn.
  if (info->attendance) _eventId = info->attendance->id;
  // The second week once day 7 is taken and more than a week attended.
  const bool second = T::AttendanceInfo::GetState(info->cumulative, WEEK, info->reward_index_list) ==
                          ComebackState::Complete &&
                      info->cumulative > WEEK;
  const int week = second ? 1 : 0;
  if (togglegroup) {
    // The explicit execute runs the callback, and with it SetItems, even when this week was
    // already selected. A claim inside the same week needs that redraw.
    togglegroup->Select(week, true);
    togglegroup->ExecuteOnToggleChange(week, true);
  } else {
    // Without a toggle group there is no callback to draw the items, so it is done directly.
    _currentWeek = static_cast<WeekType>(week);
    SetItems(_currentWeek);
  }
  Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIPanelDepth(transform());
}

// Draws one week: six day cells from the pool and the seventh reward in a fixed frame of its own.
// Both the toggle callback and OnChangeAttendance end up here.
void Comeback::SetItems(WeekType weekType) {
  // Shown cells are parked, not destroyed: _item keeps every clone, and the loop below hands them
  // out again.
  for (const auto& item : _itemList) {
    DevKit_::UI_::ParkOwnClone(item);
  }
  _itemList.clear();
  const bool first = weekType == WeekType::FirstWeek;
  ComebackShow(uiframeReward7day, first);
  ComebackShow(uiframeReward14day, !first);
  // A toggle can fire before the first answer.
  if (!_attendanceInfo) return;  // nothing arrived yet: nothing to draw
  const auto* rewards = _attendanceInfo && _attendanceInfo->attendance ? &_attendanceInfo->attendance->main_reward_list
                                                                       : nullptr;
  // The list holds both weeks in a row, so the first needs 7 entries and the second 14. Checking
  // this up front keeps all the indexing below in range.
  const size_t needed = static_cast<size_t>(first ? WEEK : 2 * WEEK);
  if (!rewards || rewards->size() < needed) {
    Debug::LogError(std::string("Reward centre: the comeback attendance has too few rewards for its ") +
                    (first ? "first" : "second") + " week");
    return;
  }
  const size_t start = first ? 0 : static_cast<size_t>(WEEK);
  const int32_t cumulative = _attendanceInfo->cumulative;
  const auto& received = _attendanceInfo->reward_index_list;
  // Leaves out the last day of the week. For the first week i runs from 0 to 5 and index 6 goes to
  // the seventh-day frame; for the second it runs from 7 to 12 and index 13 goes to the
  // fourteenth-day frame.
  for (size_t i = start; i < start + static_cast<size_t>(WEEK) - 1; ++i) {
    Engine::Ref<ComebackDay> day;
    // _itemList gains one entry per placed cell, so its size is also the position of the next free
    // clone in _item. The first draw finds the pool empty and makes six clones; later draws, of
    // either week, reuse those six.
    if (_itemList.size() < _item.size()) {
      day = _item[_itemList.size()];
    } else if (uiframeReward && grid) {
      day = Engine::Instantiate(uiframeReward->sceneObject())->GetComponent<ComebackDay>();
      // The clone keeps its local placement under the grid, and its scale is set to 1 so that no
      // scale from the source remains.
      day->transform()->SetParent(grid->transform(), false);
      day->transform()->localScale(Engine::Vector3{1, 1, 1});
      _item.push_back(day);
    }
    if (!day) continue;
    DevKit_::UI_::HandOutOwnClone(day);
    // Moving each cell to the end in turn leaves the siblings in reward order, whatever order they
    // had before.
    day->transform()->SetAsLastSibling();
    day->Set(_eventId, cumulative, received, (*rewards)[i]);
    _itemList.push_back(day);
  }
  const auto& weekend = first ? uiframeReward7day : uiframeReward14day;
  // Same data and rules as a day cell; only the frame differs, so each week has its own.
  if (weekend) weekend->Set(_eventId, cumulative, received, (*rewards)[start + static_cast<size_t>(WEEK) - 1]);
  // Comes last, when all the cells are in place and in order.
  if (grid) grid->Reposition();
}

// A copy of the day cells now in use, without the seventh or fourteenth day's frame.
std::vector<Engine::Ref<SlotItem::UiFrameComebackAttendanceItem>> Comeback::ShownItems() const { return _itemList; }

void Comeback::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(widgetRoot);
  v(togglegroup);
  v(toggleWeek01);
  v(toggleWeek02);
  for (auto* list : {&labelWeek01, &labelWeek02}) {
    for (auto& label : *list) v(label);
  }
  v(grid);
  v(uiframeReward);
  v(uiframeReward7day);
  v(uiframeReward14day);
  // Visiting the pool covers _itemList too, since every cell in that list was taken from _item.
  for (auto& item : _item) v(item);
}

}  // namespace Zov::Scene::Ui::Content::Module::RewardCenter
