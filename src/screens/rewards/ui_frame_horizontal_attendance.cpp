// The horizontal attendance frame, its day slots and the event attendance popup.
#include "screens/rewards/ui_frame_horizontal_attendance.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "core/time/timer.h"
#include "core/ui/ui_frame_extension.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "net/protocol/reward/attendance_invitation_calls.h"
#include "net/web_manager.h"
#include "platform/engine/date_time.h"
#include "platform/engine/messages.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_scroll_view.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/kit/own_clones.h"
#include "ui/kit/x/xui_label.h"
#include "screens/rewards/ui_reward_popups.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::Module::RewardCenter {

namespace {

namespace X = Zov::Scene::Ui::Extension;
namespace W = Zov::Net::Web::Protocol;
namespace T = Zov::Data::Target;
namespace P = Zov::Data::Source::Packet;
using Engine::TemplateTypes;
using Zov::Extension::ToLocalize;
using RowSlot = SlotItem::UiFrameHorizontalAttendanceSlot;
using RowFrame = UiFrameHorizontalAttendance;
using RowPopup = PopUp::UiEventAttendancePopup;
using RowState = RowSlot::State;

// The slot, the frame and the popup are registered together during static initialisation, as a
// side effect of computing this bool.
const bool kHorizontalAttendanceTypes = [] {
  TemplateTypes::Register<RowSlot>(RowSlot::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("widgetProcessing", &RowSlot::widgetProcessing)
      .Field("widgetComplete", &RowSlot::widgetComplete)
      .Field("widgetDisable", &RowSlot::widgetDisable)
      .Field("widgetHighlight", &RowSlot::widgetHighlight)
      .Field("widgetItemSlot", &RowSlot::widgetItemSlot)
      .Field("labelRecievedtext", &RowSlot::labelRecievedtext)
      .Field("labelDaycount", &RowSlot::labelDaycount)
      .Field("labelDaytext", &RowSlot::labelDaytext)
      .Field("labelItemname", &RowSlot::labelItemname)
      .Field("labelItemcount", &RowSlot::labelItemcount)
      .Field("spriteGradebg", &RowSlot::spriteGradebg)
      .Field("spriteGradelight", &RowSlot::spriteGradelight)
      .Field("spriteItemIcon", &RowSlot::spriteItemIcon)
      .Field("_BgSprite", &RowSlot::_BgSprite)
      .Field("ProcessingButton", &RowSlot::ProcessingButton);
  TemplateTypes::Register<RowFrame>(RowFrame::FullName)
      .Inherits<Zov::Scene::Ui::UiPageForZov>()
      .Field("widgetRoot", &RowFrame::widgetRoot)
      .Field("TiemUiWidget", &RowFrame::TiemUiWidget)
      .Field("TimeLabel", &RowFrame::TimeLabel)
      .Field("ScrollView", &RowFrame::ScrollView)
      .Field("grid", &RowFrame::grid)
      .Field("sample", &RowFrame::sample);
  // Makes SetContent reachable as a message by name, with the event id as its string argument.
  Engine::Messages::Register<RowFrame, std::string>("SetContent", &RowFrame::SetContent);
  TemplateTypes::Register<RowPopup>(RowPopup::FullName)
      .Inherits<Zov::Scene::Ui::PopupContent>()
      .Field("labelTitle", &RowPopup::labelTitle)
      .Field("buttonClose", &RowPopup::buttonClose);
  return true;
}();

template <class C>
void RowShow(const Engine::Ref<C>& c, bool shown) {
  if (c) c->sceneObject()->SetActive(shown);
}

// Pads to two digits for the grade sprites' names: 4 gives "04" and 12 stays "12". Sixteen
// characters hold any int32_t with its sign and the ending null.
std::string RowTwoDigits(int32_t value) {
  char digits[16];
  std::snprintf(digits, sizeof digits, "%02d", value);
  return digits;
}

}  // namespace

// ---- day slot ----

RowSlot::UiFrameHorizontalAttendanceSlot(const UiFrameHorizontalAttendanceSlot& other)
    : UiFrame(other), widgetProcessing(other.widgetProcessing), widgetComplete(other.widgetComplete),
      widgetDisable(other.widgetDisable), widgetHighlight(other.widgetHighlight),
      widgetItemSlot(other.widgetItemSlot), labelRecievedtext(other.labelRecievedtext),
      labelDaycount(other.labelDaycount), labelDaytext(other.labelDaytext), labelItemname(other.labelItemname),
      labelItemcount(other.labelItemcount), spriteGradebg(other.spriteGradebg),
      spriteGradelight(other.spriteGradelight), spriteItemIcon(other.spriteItemIcon), _BgSprite(other._BgSprite),
      ProcessingButton(other.ProcessingButton) {}

void RowSlot::Awake() {
  UiFrame::Awake();
  X::SetLocalized(labelRecievedtext, 101551);
  X::SetLocalized(labelDaytext, 104830);
  Engine::Ref<RowSlot> self(this);
  X::SetClickEvent(ProcessingButton, [self] { if (self) self->OnClickProcessing(); });
}

// Draws one day and returns its state, which SetItems uses to choose the slot to scroll to. Event,
// reward and lock are kept because OnClickProcessing needs them later.
RowState RowSlot::Set(const std::string& event_id, int32_t AttendanceDay, const std::vector<int32_t>& reward_index_list,
                      const P::AttendanceReward& info, bool lockButton) {
  _Event_id = event_id;
  _info = info;
  _lockButton = lockButton;
  X::SetText(labelDaycount, std::to_string(info.day_count));
  // Switched off before the early return for a completed day, so a reused slot does not keep the
  // highlight of another reward.
  RowShow(widgetHighlight, false);
  // Cycles through three backgrounds by day: 7 gives 1 and 9 gives 0. Adding 3 and taking the
  // remainder again keeps the index within 0 to 2 for a negative day too, as -1 gives 2. _bgList
  // must have at least three entries.
  if (_BgSprite) _BgSprite->spriteName = _bgList[static_cast<size_t>(((info.day_count % 3) + 3) % 3)];
  // A locked row is for viewing: days attended and received are ignored and the plain item shows
  // without an overlay. The state is still Enable, so it is _lockButton that stops a claim.
  if (lockButton) {
    _state = RowState::Enable;
    RowShow(widgetItemSlot, true);
    RowShow(widgetDisable, false);
    RowShow(widgetProcessing, false);
    RowShow(widgetComplete, false);
  } else {
    // The state comes from the days attended, this reward's day and the days received. Complete
    // replaces the item with its own widget, while Disable and Enable lay theirs beside the shown
    // item.
    _state = T::AttendanceInfo::GetState(AttendanceDay, info.day_count, reward_index_list);
    RowShow(widgetItemSlot, _state != RowState::Complete);
    RowShow(widgetDisable, _state == RowState::Disable);
    RowShow(widgetProcessing, _state == RowState::Enable);
    RowShow(widgetComplete, _state == RowState::Complete);
  }
  // The item part is hidden for a completed day, so icon, name and count are not filled and may
  // hold the values of an earlier use.
  if (_state == RowState::Complete) return _state;
  RowShow(widgetHighlight, info.highlight == 1);
  X::SetIconItem(spriteItemIcon, info.id);
  // An id missing from the table is not an error here: the name is left blank and the grade counts
  // as 0, which gives sprite names ending in "00".
  const auto* row = Zov::Table::Manager::item_base.GetItem(info.id);
  X::SetText(labelItemname, row ? row->NAME() : std::string());
  X::SetText(labelItemcount, "x " + X::ToNumberWithComma(info.amount));
  const std::string grade = RowTwoDigits(row ? row->GRADE : 0);
  if (spriteGradebg) spriteGradebg->spriteName = "Bg_icontier_" + grade;
  if (spriteGradelight) spriteGradelight->spriteName = "Bg_iconlight_" + grade;
  return _state;
}

// A day that is ready sends its claim, a day not yet reached shows what the item is, and a
// completed day does nothing.
void RowSlot::OnClickProcessing() {
  if (_lockButton) return;
  if (_state == RowState::Enable) {
    // The answer redraws the frame through the store; the menu and its marks
    // follow it whatever is open by then.
    Zov::Scene::Ui::SendFor(Vantel::Framework::UI::Opening::None(),
        std::make_shared<W::RewardCustomAttendanceReward>(_Event_id, 1, _info.day_count), nullptr,
        [](W::RewardCustomAttendanceReward&) {
          // Sent after the claim has been answered, so the check sees its result; it takes no lock
          // and does not hold up the player.
          Net::Web::Manager::Send(std::make_shared<W::LobbyCheck>(), LockType::None);
        },
        nullptr, LockType::Delayed);
    return;
  }
  if (_state == RowState::Disable) {
    if (auto popup = UI_::OpenPopUp<PopUp::UiPopupItemInfo>()) popup->SetContents(_info.id, _info.amount);
  }
}

void RowSlot::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  for (auto* widget : {&widgetProcessing, &widgetComplete, &widgetDisable, &widgetHighlight, &widgetItemSlot}) {
    v(*widget);
  }
  for (auto* label : {&labelRecievedtext, &labelDaycount, &labelDaytext, &labelItemname, &labelItemcount}) v(*label);
  for (auto* sprite : {&spriteGradebg, &spriteGradelight, &spriteItemIcon, &_BgSprite}) v(*sprite);
  v(ProcessingButton);
}

// ---- frame ----

RowFrame::UiFrameHorizontalAttendance(const UiFrameHorizontalAttendance& other)
    : UiPageForZov(other), widgetRoot(other.widgetRoot), TiemUiWidget(other.TiemUiWidget),
      TimeLabel(other.TimeLabel), ScrollView(other.ScrollView), grid(other.grid), sample(other.sample) {}

// The base runs at each call, but _built lets the frame's own part run once, so the data binding
// is not made a second time.
void RowFrame::InitializePage() {
  UiPageForZov::InitializePage();
  if (_built) return;
  _built = true;
  // Stays hidden until data arrives, so the template's placeholder content is not seen.
  RowShow(widgetRoot, false);
  Engine::Ref<RowFrame> self(this);
  EventHandlerExtensions::BindEvent<T::AttendanceInfo>(
      Engine::Ref<UiFrame>(this),
      [self](const std::shared_ptr<T::AttendanceInfo>& info) {
        if (self && info) self->OnAttendance(*info);
      },
      EventBind::WakeUpAndSleep);
}

// Hides the row, so the next waking does not show the former content before new data has come.
void RowFrame::OnSleep() {
  RowShow(widgetRoot, false);
  UiPageForZov::OnSleep();
}

// Draws nothing itself: it asks for the event's attendance, and the row appears when the info
// reaches OnAttendance.
void RowFrame::SetContent(std::string eventId) {
  _Event_id = std::move(eventId);
  Net::Web::Manager::Send(std::make_shared<W::RewardCustomAttendanceCheck>(_Event_id), LockType::Delayed);
}

// Draws the main rewards, with claiming allowed. The event id is taken again from the info, so
// claims go to the event that is actually drawn.
void RowFrame::OnAttendance(const T::AttendanceInfo& info) {
  RowShow(widgetRoot, true);
  _Event_id = info.attendance ? info.attendance->id : std::string();
  RowShow(TiemUiWidget, true);
  const auto& received = info.reward_index_list;
  // The countdown shows once today's reward is taken. With 3 days attended, received days 1, 2, 3
  // show it, while 1, 2 hide it because day 3 can still be claimed.
  if (std::find(received.begin(), received.end(), info.cumulative) != received.end()) {
    const Engine::DateTime now = Vantel::Utility::Timer::Now();
    // The coming midnight is today's date at 0:00 plus 86400 seconds, so at 22:30 an hour and a
    // half remain. Adding seconds, not raising the day number, carries correctly over the end of a
    // month.
    const Engine::DateTime midnight =
        Engine::DateTime(now.Year(), now.Month(), now.Day(), 0, 0, 0, 0, now.Kind()).AddSeconds(86400);
    if (TimeLabel) TimeLabel->SetTimeLeft(midnight);
  } else {
    RowShow(TiemUiWidget, false);
  }
  SetItems(_Event_id, info.cumulative, received,
           info.attendance ? info.attendance->main_reward_list : std::vector<P::AttendanceReward>{}, false);
  // Comes last because SetItems may have added clones under this frame.
  Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIPanelDepth(transform());
}

// Draws the bonus rewards of the same event: the days attended are shared with the main row, but
// the list of received days is its own.
void RowFrame::SetWithSubRewards(const T::AttendanceInfo& info, bool lockButton) {
  _Event_id = info.attendance ? info.attendance->id : std::string();
  // The bonus row is drawn from data already held: no answer of its own
  // would show it.
  RowShow(widgetRoot, true);
  RowShow(TiemUiWidget, false);
  SetItems(_Event_id, info.cumulative, info.sub_reward_index_list,
           info.attendance ? info.attendance->sub_reward_list : std::vector<P::AttendanceReward>{}, lockButton);
}

// Fills the row from the reward list, reusing parked slots from the front and cloning the sample
// when they run out. An empty list leaves every slot parked. Along the way it picks the slot to
// scroll to.
void RowFrame::SetItems(const std::string& eventid, int32_t AttendanceDay, const std::vector<int32_t>& reward_index_list,
                        const std::vector<P::AttendanceReward>& dayInfoList, bool lockButton) {
  _index = 0;
  _focus = {};
  for (auto& slot : slotlists) DevKit_::UI_::ParkOwnClone(slot);
  for (const auto& reward : dayInfoList) {
    if (sample && sample->sceneObject()->activeSelf()) RowShow(sample, false);
    Engine::Ref<RowSlot> slot;
    if (_index < slotlists.size()) {
      slot = slotlists[_index];
    } else if (sample) {
      slot = Engine::Instantiate(sample->sceneObject())->GetComponent<RowSlot>();
      if (slot && grid) {
        // The clone takes the grid as parent without keeping its world placement, and position and
        // scale are then reset, so nothing of the sample's own placement remains before the grid
        // arranges it.
        slot->transform()->SetParent(grid->transform(), false);
        slot->transform()->localPosition(Engine::Vector3{0, 0, 0});
        slot->transform()->localScale(Engine::Vector3{1, 1, 1});
      }
      // An empty result is stored too, which keeps list positions and _index in step; later
      // redraws skip it.
      slotlists.push_back(slot);
    }
    ++_index;
    if (!slot) continue;
    DevKit_::UI_::HandOutOwnClone(slot);
    const RowState state = slot->Set(eventid, AttendanceDay, reward_index_list, reward, lockButton);
    // The first claimable day wins, and later ones do not move the focus. In a locked row that is
    // the first slot.
    if (!_focus && state == RowState::Enable) _focus = slot;
  }
  // With nothing to claim, the next day to come is chosen: after days 1 to 3 are received on day
  // 3, that is day 4. The activeSelf test passes over inactive slots, whose state may stem from an
  // earlier, longer list.
  if (!_focus) {
    for (const auto& slot : slotlists) {
      if (slot && slot->sceneObject()->activeSelf() && slot->AttendanceState() == RowState::Disable) {
        _focus = slot;
        break;
      }
    }
  }
  // Arranged before scrolling, because the scroll aims at the position of the focused slot.
  if (grid) grid->Reposition();
  if (_focus) {
    ExtensionUIScrollView::SmoothFocusRestrictPanel(ScrollView, _focus->transform(), false,
                                                    ExtensionUIScrollView::Location::Front);
  } else {
    // Reached when no slot is claimable or still to come, for example once every day is received.
    ExtensionUIScrollView::ResetPositionDelayed(ScrollView);
  }
}

// Bounded by both numbers, as _index also counts rewards for which no slot could be made.
std::vector<Engine::Ref<RowSlot>> RowFrame::ShownSlots() const {
  std::vector<Engine::Ref<RowSlot>> out;
  for (size_t i = 0; i < _index && i < slotlists.size(); ++i) out.push_back(slotlists[i]);
  return out;
}

void RowFrame::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(widgetRoot);
  v(TiemUiWidget);
  v(TimeLabel);
  v(ScrollView);
  v(grid);
  v(sample);
  // Parked slots are visited as well, since they stay in the list for reuse.
  for (auto& slot : slotlists) v(slot);
  v(_focus);
}

// ---- bonus popup ----

RowPopup::UiEventAttendancePopup(const UiEventAttendancePopup& other)
    : PopupContent(other), labelTitle(other.labelTitle), buttonClose(other.buttonClose) {}

// The caption and the close handler are set once, however often the page is initialised.
void RowPopup::InitializePage() {
  PopupContent::InitializePage();
  if (_built) return;
  _built = true;
  X::SetLocalized(labelTitle, 101388);
  Engine::Ref<RowPopup> self(this);
  X::SetClickEvent(buttonClose, [self] { if (self) self->Close(); });
}

// The row is a frame of its own, opened inside the popup. SetContents has to come after this,
// since without the frame it draws nothing.
void RowPopup::OnOpen() {
  PopupContent::OnOpen();
  _HorizontalAttendance = OpenUiFrame<UiFrameHorizontalAttendance>();
}

// The lock is passed as true, so the bonus row can be looked at but not claimed from.
RowPopup& RowPopup::SetContents(const T::AttendanceInfo& info) {
  if (_HorizontalAttendance) _HorizontalAttendance->SetWithSubRewards(info, true);
  return *this;
}

void RowPopup::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(labelTitle);
  v(buttonClose);
  v(_HorizontalAttendance);
}

}  // namespace Zov::Scene::Ui::Content::Module::RewardCenter
