// The daily attendance board, its day slots and its popup.
#include "screens/rewards/ui_dailyattendance.h"

#include <charconv>
#include <string>
#include <string_view>

#include "core/ui/ui_seam.h"
#include "data/state/progress/attendance_info.h"
#include "data/tables/manager_decl.h"
#include "data/tables/reward_tables.h"
#include "data/tables/to_localize.h"
#include "display/effect/effect_frame.h"
#include "net/protocol/reward/attendance_invitation_calls.h"
#include "net/web_manager.h"
#include "platform/engine/messages.h"
#include "platform/engine/object.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/rx/frame_sources.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/framework/ui_framework_seams.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_button_grey_look.h"
#include "ui/kit/x/xui_gray_scaler.h"
#include "screens/rewards/ui_reward_popups.h"
#include "net/web_follow_up.h"
#include "ui/framework/send_then.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::Module::RewardCenter {

namespace {

namespace X = Zov::Scene::Ui::Extension;
namespace W = Zov::Net::Web::Protocol;
namespace T = Zov::Data::Target;
using Engine::TemplateTypes;
using Slot = SlotItem::UiDailyattendanceSlotItem;
using Board = UiDailyattendance;
using BoardPopup = PopUp::UiDailyattendancePopup;

// Runs once during static initialisation, for its side effect of registering the three classes.
// Members that the code fills itself, such as the board's _slotItems or the slot's
// _cachedEffectReward, have no Field line.
const bool kDailyattendanceTypes = [] {
  TemplateTypes::Register<Slot>(Slot::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("spriteSelect", &Slot::spriteSelect)
      .Field("widgetLastSlotFx", &Slot::widgetLastSlotFx)
      .Field("spriteItemIcon", &Slot::spriteItemIcon)
      .Field("labelItemCount", &Slot::labelItemCount)
      .Field("spriteOverlay", &Slot::spriteOverlay)
      .Field("spriteCheck", &Slot::spriteCheck);
  TemplateTypes::Register<Board>(Board::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("widgetRoot", &Board::widgetRoot)
      .Field("transformSlots", &Board::transformSlots)
      .Field("labelTitle", &Board::labelTitle)
      .Field("uiframeSlot", &Board::uiframeSlot)
      .Field("buttonReceive", &Board::buttonReceive)
      .Field("labelReceiveButton", &Board::labelReceiveButton);
  TemplateTypes::Register<BoardPopup>(BoardPopup::FullName)
      .Inherits<Zov::Scene::Ui::PopupContent>()
      .Field("labelTitle", &BoardPopup::labelTitle)
      .Field("buttonClose", &BoardPopup::buttonClose);
  // Lets the popup be filled by a message that carries the method's name and one string. The name
  // here is a literal, so renaming the method doesn't change it.
  Engine::Messages::Register<BoardPopup, std::string>("SetQueueContent", &BoardPopup::SetQueueContent);
  return true;
}();

template <class C>
void AttendanceShow(const Engine::Ref<C>& c, bool shown) {
  if (c) c->sceneObject()->SetActive(shown);
}

// With check_day 5 and reward_flag 0, days 1 to 4 are WAS_REWARD, day 5 is READY and later days
// are NONE. With check_day 0 no day is marked, since days count from 1.
eOverlay OverlayOf(int32_t day, const Board::RewardInfo& info) {
  if (day == info.check_day) return info.reward_flag == 1 ? eOverlay::WAS_REWARD : eOverlay::READY;
  return day < info.check_day ? eOverlay::WAS_REWARD : eOverlay::NONE;
}

// The number after "name=" in "a=1;b=2"; 0 when absent or not a number.
int32_t QueueField(std::string_view content, std::string_view name) {
  const std::string key = std::string(name) + "=";
  size_t at = 0;
  while ((at = content.find(key, at)) != std::string_view::npos) {
    // A hit counts only at the start of a field. Looking for "day=" in "check_day=4;day=2", the
    // first hit follows an underscore and is passed over, and the second, after the semicolon,
    // gives 2.
    if (at == 0 || content[at - 1] == ';') break;
    at += key.size();
  }
  if (at == std::string_view::npos) return 0;
  const char* begin = content.data() + at + key.size();
  const char* end = content.data() + content.size();
  int32_t value = 0;
  // Reading stops at the first character that isn't part of the number, so the next ";" ends it
  // without being searched for. A value too large for int32_t sets ec and gives 0, like text that
  // is no number.
  auto [ptr, ec] = std::from_chars(begin, end, value);
  return ec == std::errc() ? value : 0;
}

// The receive button's grey is a look only: it stays clickable and the
// server decides. The scaler the button would add by itself switches its
// collider off while grey, so it gets one that keeps the collider.
void AttendanceReceiveGreyLook(const Engine::Ref<DevKit_::Button_::ElementButton>& button, bool grey) {
  DevKit_::Button_::SetGreyLookOnly(button, grey);
}

// The press and release of a tap tint the button's face back to its plain
// colours; a grey button that was tapped takes its grey look again, so a
// claim the server refuses leaves it as it was.
void AttendanceReceiveKeepLook(const Engine::Ref<DevKit_::Button_::ElementButton>& button) {
  if (!button || !button->grayScaler || !button->grayScaler->isGray()) return;
  button->grayScaler->SetGrayScale(true);
  // The tap also changes the button's state, so Disabled is set again along with the grey, the
  // same pair that SetContent applies to a taken day.
  button->SetState(Widgets::Button::State::Disabled);
}

}  // namespace

// ---- day slot ----

namespace SlotItem {

// Only the template's parts are copied. The item, its count and the effect are not: Set supplies
// the first two, and Awake finds the effect among the copy's own children.
UiDailyattendanceSlotItem::UiDailyattendanceSlotItem(const UiDailyattendanceSlotItem& other)
    : UiFrame(other), spriteSelect(other.spriteSelect), widgetLastSlotFx(other.widgetLastSlotFx),
      spriteItemIcon(other.spriteItemIcon), labelItemCount(other.labelItemCount), spriteOverlay(other.spriteOverlay),
      spriteCheck(other.spriteCheck) {}

void UiDailyattendanceSlotItem::Awake() {
  UiFrame::Awake();
  _cachedEffectReward = sceneObject()->GetComponentInChildren<Zov::Effect::EffectFrame::Frames::EffectAnimation>(true);
  // Keeps the effect from starting by itself; PlayEffectReward starts it after a claim.
  if (_cachedEffectReward) _cachedEffectReward->PlayOnAwake(false);
  Engine::Ref<UiDailyattendanceSlotItem> self(this);
  X::SetClickEvent(sceneObject()->GetComponent<DevKit_::Button_::ElementButton>(), [self] {
    if (!self) return;
    // Item and count are read at the click, so the popup shows what the last Set stored.
    if (auto popup = UI_::OpenPopUp<PopUp::UiPopupItemInfo>()) popup->SetContents(self->_itemKey, self->_itemCount);
  });
}

// The three marks are cleared first, so each case below only has to switch on its own.
// widgetLastSlotFx isn't among them because every case sets it: it shows on the last slot until
// that slot's reward is taken.
void UiDailyattendanceSlotItem::Set(int32_t iitemKey, int32_t count, eOverlay Overlay, bool isLastSlot) {
  AttendanceShow(spriteSelect, false);
  AttendanceShow(spriteOverlay, false);
  AttendanceShow(spriteCheck, false);
  _itemKey = iitemKey;
  _itemCount = count;
  _isLastSlot = isLastSlot;
  X::SetIconItem(spriteItemIcon, iitemKey);
  X::SetText(labelItemCount, std::to_string(count));
  switch (Overlay) {
    case eOverlay::WAS_REWARD:
      AttendanceShow(spriteOverlay, true);
      AttendanceShow(spriteCheck, true);
      AttendanceShow(widgetLastSlotFx, false);
      break;
    case eOverlay::READY:
      AttendanceShow(spriteSelect, true);
      AttendanceShow(widgetLastSlotFx, isLastSlot);
      break;
    case eOverlay::NONE:
      AttendanceShow(widgetLastSlotFx, isLastSlot);
      break;
  }
}

void UiDailyattendanceSlotItem::ShowTaken() {
  AttendanceShow(spriteSelect, false);
  AttendanceShow(widgetLastSlotFx, false);
  AttendanceShow(spriteCheck, true);
  AttendanceShow(spriteOverlay, true);
}

// Puts the slot back to its unclaimed look first, since a refresh may already have marked it as
// taken, and lets ShowTaken set the final look once the effect ends.
void UiDailyattendanceSlotItem::PlayEffectReward() {
  AttendanceShow(spriteSelect, true);
  AttendanceShow(spriteOverlay, false);
  AttendanceShow(spriteCheck, false);
  AttendanceShow(widgetLastSlotFx, _isLastSlot);
  // Without an effect there is no end to wait for, so the taken look is set at once.
  if (!_cachedEffectReward) {
    ShowTaken();
    return;
  }
  Engine::Ref<UiDailyattendanceSlotItem> self(this);
  // The callback is added before Play, so that even a very short effect finds it at its end.
  _cachedEffectReward->AddOnEnd(Zov::Effect::EffectFrame::Frames::MakeFrameCallback([self] {
    if (self) self->ShowTaken();
  }));
  _cachedEffectReward->Play();
}

void UiDailyattendanceSlotItem::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(spriteSelect);
  v(widgetLastSlotFx);
  v(spriteItemIcon);
  v(labelItemCount);
  v(spriteOverlay);
  v(spriteCheck);
  v(_cachedEffectReward);
}

}  // namespace SlotItem

// ---- board ----

Board::UiDailyattendance(const UiDailyattendance& other)
    : UiFrame(other), widgetRoot(other.widgetRoot), transformSlots(other.transformSlots),
      labelTitle(other.labelTitle), uiframeSlot(other.uiframeSlot), buttonReceive(other.buttonReceive),
      labelReceiveButton(other.labelReceiveButton) {}

Board::~UiDailyattendance() = default;

void Board::Awake() {
  UiFrame::Awake();
  AttendanceShow(widgetRoot, false);
  X::SetLocalized(labelReceiveButton, 101552);
  X::SetLocalized(labelTitle, 101387);
  Engine::Ref<Board> self(this);
  X::SetClickEvent(buttonReceive, [self] { if (self) self->OnClickReceive(); });
  EventHandlerExtensions::BindEvent<T::AttendancecheckNotify>(
      Engine::Ref<UiFrame>(this),
      [self](const std::shared_ptr<T::AttendancecheckNotify>& notify) {
        // The stored callback is passed back in because SetContent overwrites it; otherwise a
        // refresh while the login popup is open would lose the popup's close.
        if (self && notify) self->SetContent(notify->check_day, notify->check_week, notify->reward_flag, self->_iCallback);
      },
      EventBind::WakeUpAndSleep);
  EventHandlerExtensions::BindEvent<T::AttendanceRewardNotify>(
      Engine::Ref<UiFrame>(this), [self](const auto&) { if (self) self->OnReward(); }, EventBind::WakeUpAndSleep);
}

void Board::OnOpen() {
  UiFrame::OnOpen();
  // The board is pooled: the close the login popup gave it must not follow it
  // into the reward centre, where a claim closes nothing. The popup gives its
  // own after opening it.
  _iCallback = XCallback<>();
}

void Board::OnWakeUp() {
  UiFrame::OnWakeUp();
  // -1 means that no claim was made since waking. A reward notification that comes without one
  // then plays no slot effect, though OnReward still shows its toast.
  _checkDayBeforeReward = -1;
  Net::Web::Manager::Send(std::make_shared<W::attendancecheck>(), LockType::Delayed);
}

void Board::OnSleep() {
  UiFrame::OnSleep();
  // Keeps the old board out of sight at the next wake-up until SetContent shows it with a new
  // state.
  AttendanceShow(widgetRoot, false);
}

void Board::OnClickReceive() {
  AttendanceReceiveKeepLook(buttonReceive);
  // Remembered before sending, because a check that arrives before the reward notification may
  // change check_day, and the effect belongs to the day that was clicked.
  _checkDayBeforeReward = _attendanceInfo.check_day;
  // A second after a claim the reward centre's tabs and marks follow it,
  // also when the board has closed meanwhile: the claim is the player's. The
  // timer runs on its own (a subscription let go runs to its end).
  Zov::Scene::Ui::SendThen(Vantel::Framework::UI::Opening::Of(*this),
      std::make_shared<W::attendancereward>(_attendanceInfo.check_week, _attendanceInfo.check_day),
      std::function<void(W::attendancereward&, const Vantel::Framework::UI::Opening&)>(
          [](W::attendancereward& claim, const Vantel::Framework::UI::Opening&) {
            // A refused claim starts no timer and so sends no LobbyCheck.
            if (!claim.IsSuccess()) return;
            (void)Rx::Timer(1.0).Subscribe([](int64_t) {
              Net::Web::FollowUpScope followUp;
              Net::Web::Manager::Send(std::make_shared<W::LobbyCheck>(), LockType::None);
            });
          }),
      nullptr, nullptr, nullptr, LockType::Delayed);
}

void Board::SetContent(int32_t checkday, int32_t checkweek, int32_t rewardflag, XCallback<> callback) {
  AttendanceShow(widgetRoot, true);
  // An empty callback is stored too, so a caller that gives none also removes the one before.
  _iCallback = std::move(callback);
  _attendanceInfo.check_day = checkday;
  _attendanceInfo.check_week = checkweek;
  _attendanceInfo.reward_flag = rewardflag;
  _attendanceInfo.ItemList = Zov::Table::Manager::item_attendance.GetGroupList(checkweek);
  // The slots are built on the first call that has a template and reused afterwards; later calls
  // only refill them.
  if (_slotItems.empty() && uiframeSlot) {
    // The template serves only as a mould, so it is hidden and each copy has to be switched on
    // below.
    if (uiframeSlot->sceneObject()->activeSelf()) uiframeSlot->sceneObject()->SetActive(false);
    for (const auto& anchor : transformSlots) {
      if (!anchor) continue;
      auto object = Engine::Instantiate(uiframeSlot->sceneObject());
      object->transform()->SetParent(anchor, false);
      object->transform()->localPosition(Engine::Vector3{0, 0, 0});
      object->SetActive(true);
      // Slots are numbered in the order they are built, and that number gives the day here and in
      // OnReward. The component may come out null, which both test for.
      _slotItems.push_back(object->GetComponent<Slot>());
    }
  }
  for (size_t i = 0; i < _slotItems.size(); ++i) {
    const int32_t key = i < _attendanceInfo.ItemList.size() ? _attendanceInfo.ItemList[i] : 0;
    // A slot without an item, or whose key has no row in item_group, is skipped and keeps what it
    // last showed.
    if (key == 0 || !_slotItems[i]) continue;
    const auto* row = Zov::Table::Manager::item_group.GetItem(key);
    if (!row) continue;
    // The last slot is the last one built, not the last with an item: with seven slots, only i = 6
    // passes true.
    _slotItems[i]->Set(row->ITEM, row->NUM, OverlayOf(static_cast<int32_t>(i) + 1, _attendanceInfo),
                       i + 1 == _slotItems.size());
  }
  if (buttonReceive) {
    const bool taken = rewardflag != 0;
    AttendanceReceiveGreyLook(buttonReceive, taken);
    buttonReceive->SetState(taken ? Widgets::Button::State::Disabled : Widgets::Button::State::Normal);
  }
}

void Board::OnReward() {
  // Tests the range before the day becomes an index: the -1 from OnWakeUp fails the first part,
  // and a day past the last slot fails the second. Day 1 plays slot 0.
  if (_checkDayBeforeReward > 0 && static_cast<size_t>(_checkDayBeforeReward) <= _slotItems.size()) {
    if (const auto& slot = _slotItems[static_cast<size_t>(_checkDayBeforeReward - 1)]) slot->PlayEffectReward();
  }
  Zov::UI::ShowToastMessage(Zov::Extension::ToLocalize(101024));
  if (_iCallback) {
    // The member is emptied before the call, so the callback runs once per claim, and whatever it
    // sets off in the board finds no old callback there.
    auto callback = std::exchange(_iCallback, XCallback<>());
    callback();
  }
}

void Board::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(widgetRoot);
  for (auto& anchor : transformSlots) v(anchor);
  v(labelTitle);
  v(uiframeSlot);
  v(buttonReceive);
  v(labelReceiveButton);
  // The slots are created at run time and held in _slotItems, so they are visited as well as the
  // template they came from.
  for (auto& slot : _slotItems) v(slot);
}

// ---- popup ----

namespace PopUp {

UiDailyattendancePopup::UiDailyattendancePopup(const UiDailyattendancePopup& other)
    : PopupContent(other), labelTitle(other.labelTitle), buttonClose(other.buttonClose) {}

void UiDailyattendancePopup::InitializePage() {
  PopupContent::InitializePage();
  // The page may be initialised more than once; the flag keeps the title and the close button from
  // being set up again. The copy constructor doesn't copy it, so a copy binds its own button.
  if (_built) return;
  _built = true;
  X::SetLocalized(labelTitle, 101388);
  Engine::Ref<UiDailyattendancePopup> self(this);
  X::SetClickEvent(buttonClose, [self] { if (self) self->Close(); });
}

void UiDailyattendancePopup::OnOpen() {
  PopupContent::OnOpen();
  // SetContents works on this frame, so the popup has to be opened before it is filled. Opening
  // also clears the board's callback, which is why the popup gives its own only afterwards.
  _Dailyattendance = OpenUiFrame<UiDailyattendance>();
  ReportTriggerUI("UiDailyattendancePopup", true);
}

void UiDailyattendancePopup::OnClose() {
  // Replaces a close still waiting on its timer with an empty one. Without this, a popup closed by
  // hand and opened again within 1.5 seconds would be shut by the earlier claim.
  _closeLater->Set(Rx::Disposable());
  ReportTriggerUI("UiDailyattendancePopup", false);
  PopupContent::OnClose();
}

Engine::Ref<UiDailyattendancePopup> UiDailyattendancePopup::SetContents(int32_t checkday, int32_t checkweek,
                                                                         int32_t rewardflag) {
  Engine::Ref<UiDailyattendancePopup> self(this);
  // Without a board nothing is shown or stored, and the popup is still returned to the caller.
  if (_Dailyattendance) {
    // The callback takes its own copy of the holder, so it can set the timer without reaching
    // through the popup.
    auto later = _closeLater;
    _Dailyattendance->SetContent(checkday, checkweek, rewardflag, [self, later] {
      // The board calls this after a claim, and the wait of 1.5 seconds leaves time to see the
      // slot's effect and the toast before the popup closes.
      later->Set(Rx::Timer(1.5).Subscribe([self](int64_t) {
        if (self) self->Close();
      }));
    });
  }
  return self;
}

void UiDailyattendancePopup::SetQueueContent(std::string content) {
  // "check_day=3;check_week=2;reward_flag=0" becomes SetContents(3, 2, 0), in any order of the
  // fields. A missing field counts as 0, so a string without reward_flag shows the day as not yet
  // claimed.
  SetContents(QueueField(content, "check_day"), QueueField(content, "check_week"), QueueField(content, "reward_flag"));
}

void UiDailyattendancePopup::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(labelTitle);
  v(buttonClose);
  v(_Dailyattendance);
}

}  // namespace PopUp

}  // namespace Zov::Scene::Ui::Content::Module::RewardCenter
