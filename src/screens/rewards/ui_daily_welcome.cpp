// The welcome attendance frame and its day slots.
#include "screens/rewards/ui_daily_welcome.h"

#include <string>

#include "core/util/text/string_format.h"
#include "data/state/progress/attendance_info.h"
#include "data/tables/to_localize.h"
#include "net/protocol/reward/attendance_invitation_calls.h"
#include "net/protocol/reward/reward_calls.h"
#include "net/web_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_button_grey_look.h"
#include "ui/kit/x/xui_gray_scaler.h"
#include "screens/rewards/ui_reward_popups.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::Module::RewardCenter {

namespace {

namespace X = Zov::Scene::Ui::Extension;
namespace W = Zov::Net::Web::Protocol;
namespace T = Zov::Data::Target;
using Engine::TemplateTypes;
using Zov::Extension::ToLocalize;
using WelcomeSlot = SlotItem::UiDailyWelcomeSlotItem;
using Welcome = UiDailyWelcome;

// The lambda runs once, when the program initialises its namespace-scope objects, and registering
// is its side effect; the bool only gives it something to initialise. It runs only if this source
// is linked in, which the table in progress_frame_types.cpp sees to.
const bool kDailyWelcomeTypes = [] {
  TemplateTypes::Register<WelcomeSlot>(WelcomeSlot::FullName)
      .Field("_ItemIconSprite", &WelcomeSlot::_ItemIconSprite)
      .Field("OverlaySprite", &WelcomeSlot::OverlaySprite)
      .Field("SelectSprite", &WelcomeSlot::SelectSprite)
      .Field("DayLabel", &WelcomeSlot::DayLabel)
      .Field("button", &WelcomeSlot::button);
  // Inherits names the base frame, while the slot above, which derives straight from
  // Engine::Component, has none. _rewardInfo is left out since SetContent fills it at run time.
  TemplateTypes::Register<Welcome>(Welcome::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("widgetRoot", &Welcome::widgetRoot)
      .Field("TitleLabel", &Welcome::TitleLabel)
      .Field("SlotItems", &Welcome::SlotItems)
      .Field("receiveButton", &Welcome::receiveButton)
      .Field("receivelabel", &Welcome::receivelabel)
      .Field("desclabel", &Welcome::desclabel)
      .Field("_helpButton", &Welcome::_helpButton);
  return true;
}();

template <class C>
void WelcomeShow(const Engine::Ref<C>& c, bool shown) {
  // A part that the template left unset is skipped, so callers needn't test each one.
  if (c) c->sceneObject()->SetActive(shown);
}

// Days count from 1. With check_day 3 and reward_flag 0, days 1 and 2 come out as WAS_REWARD, day
// 3 as READY and day 4 onwards as NONE; once reward_flag is 1, day 3 turns to WAS_REWARD too.
eOverlay WelcomeOverlayOf(int32_t day, const Welcome::RewardInfo& info) {
  if (day == info.check_day) return info.reward_flag == 1 ? eOverlay::WAS_REWARD : eOverlay::READY;
  return day < info.check_day ? eOverlay::WAS_REWARD : eOverlay::NONE;
}

// The receive button's grey is a look only: the server decides whether a
// claim is allowed. The scaler the button would add by itself switches its
// collider off while grey, so it gets one that keeps the collider.
void WelcomeReceiveGreyLook(const Engine::Ref<DevKit_::Button_::ElementButton>& button, bool grey) {
  DevKit_::Button_::SetGreyLookOnly(button, grey);
}

// The press and release of a tap tint the button's face back to its plain
// colours; a grey button that was tapped takes its grey look again, so a
// claim the server refuses leaves it as it was.
void WelcomeReceiveKeepLook(const Engine::Ref<DevKit_::Button_::ElementButton>& button) {
  // Setting the grey that is already set looks redundant, but isGray still holds after the tint
  // has changed the face, so it must be applied again.
  if (button && button->grayScaler && button->grayScaler->isGray()) button->grayScaler->SetGrayScale(true);
}

}  // namespace

// ---- day slot ----

namespace SlotItem {

// The click handler isn't copied here: Awake binds one to the copy itself, so that its popup shows
// the copy's own group.
UiDailyWelcomeSlotItem::UiDailyWelcomeSlotItem(const UiDailyWelcomeSlotItem& other)
    : Engine::Component(other), _ItemIconSprite(other._ItemIconSprite), OverlaySprite(other.OverlaySprite),
      SelectSprite(other.SelectSprite), DayLabel(other.DayLabel), button(other.button),
      itemGroupKey(other.itemGroupKey) {}

void UiDailyWelcomeSlotItem::Awake() {
  Engine::Component::Awake();
  Engine::Ref<UiDailyWelcomeSlotItem> self(this);
  X::SetClickEvent(button, [self] {
    if (!self) return;
    if (auto popup = UI_::OpenPopUp<PopUp::UiPopupRewardGroupItem>()) {
      // The group key is read when the slot is clicked, not when the handler is bound, so the
      // popup follows the latest Set.
      popup->SetContents(ToLocalize(101671), self->itemGroupKey);
    }
  });
}

// index counts from 0 and the label from 1, so index 0 reads as day 1. Both marks are switched on
// every call, so a slot that was READY loses its mark when it is set again as WAS_REWARD.
void UiDailyWelcomeSlotItem::Set(int32_t index, int32_t item_groupKey, eOverlay Overlay) {
  itemGroupKey = item_groupKey;
  X::SetText(DayLabel, Zov::Text::Format(ToLocalize(102284), index + 1));
  WelcomeShow(OverlaySprite, Overlay == eOverlay::WAS_REWARD);
  WelcomeShow(SelectSprite, Overlay == eOverlay::READY);
}

// A Ref member added to the class needs its own line here to reach the visitor; itemGroupKey is a
// plain number and needs none.
void UiDailyWelcomeSlotItem::VisitReferences(Engine::ReferenceVisitor& v) {
  Engine::Component::VisitReferences(v);
  v(_ItemIconSprite);
  v(OverlaySprite);
  v(SelectSprite);
  v(DayLabel);
  v(button);
}

}  // namespace SlotItem

// ---- frame ----

int32_t Welcome::RewardInfo::GetItemGroupKey(int32_t checkDay) const {
  // The first test is needed for 0, which would pass the size test and then index far outside the
  // vector. Day 1 gives 100120, day 7 gives 100126, and days 0 and 8 give 0, which SetContent
  // takes as "no reward for this slot".
  if (checkDay < 1 || static_cast<size_t>(checkDay) > rewardData.size()) return 0;
  return rewardData[static_cast<size_t>(checkDay - 1)];
}

// _rewardInfo is not copied: the new frame starts with day 0, flag 0 and the default reward groups
// until its own check is answered.
Welcome::UiDailyWelcome(const UiDailyWelcome& other)
    : UiFrame(other), widgetRoot(other.widgetRoot), TitleLabel(other.TitleLabel), receivelabel(other.receivelabel),
      desclabel(other.desclabel), SlotItems(other.SlotItems), receiveButton(other.receiveButton),
      _helpButton(other._helpButton) {}

void Welcome::Awake() {
  UiFrame::Awake();
  // The content stays hidden until SetContent has a state to show.
  WelcomeShow(widgetRoot, false);
  X::SetLocalized(receivelabel, 101552);
  X::SetLocalized(desclabel, 101021);
  Engine::Ref<Welcome> self(this);
  X::SetClickEvent(receiveButton, [self] {
    if (!self) return;
    WelcomeReceiveKeepLook(self->receiveButton);
    // The day sent is the one stored by the last SetContent. Nothing is marked as taken here; that
    // follows from the two events bound below.
    Net::Web::Manager::Send(std::make_shared<W::welcomereward>(self->_rewardInfo.check_day), LockType::Delayed);
  });
  X::SetClickEvent(_helpButton, [] { UI_::OpenMessageBoxOk(ToLocalize(101671), ToLocalize(101019), nullptr); });
  EventHandlerExtensions::BindEvent<T::OnRewardWelcomeCheck>(
      Engine::Ref<UiFrame>(this),
      [self](const std::shared_ptr<T::OnRewardWelcomeCheck>& check) {
        if (self && check && check->Source) self->SetContent(check->Source->check_day, check->Source->reward_flag);
      },
      EventBind::WakeUpAndSleep);
  EventHandlerExtensions::BindEvent<T::WelcomeRewardNotify>(
      Engine::Ref<UiFrame>(this),
      [self](const std::shared_ptr<T::WelcomeRewardNotify>& notify) {
        if (self && notify) self->OnReward(notify->CheckDay);
      },
      EventBind::WakeUpAndSleep);
}

void Welcome::OnWakeUp() {
  UiFrame::OnWakeUp();
  // The answer isn't handled here: OnRewardWelcomeCheck carries it to SetContent, which fills the
  // slots and shows the root.
  Net::Web::Manager::Send(std::make_shared<W::welcomecheck>(), LockType::Delayed);
}

void Welcome::OnSleep() {
  UiFrame::OnSleep();
  // Hidden again so that the next wake-up doesn't show the old day while its check is still under
  // way.
  WelcomeShow(widgetRoot, false);
}

void Welcome::SetContent(int32_t checkday, int32_t rewardflag) {
  // Day and flag must be stored before the loop, because WelcomeOverlayOf reads them from
  // _rewardInfo.
  _rewardInfo.check_day = checkday;
  _rewardInfo.reward_flag = rewardflag;
  WelcomeShow(widgetRoot, true);
  for (size_t i = 0; i < SlotItems.size(); ++i) {
    const int32_t day = static_cast<int32_t>(i) + 1;
    const int32_t key = _rewardInfo.GetItemGroupKey(day);
    // A slot beyond the seven rewards is left as it was, not cleared.
    if (key == 0 || !SlotItems[i]) continue;
    SlotItems[i]->Set(static_cast<int32_t>(i), key, WelcomeOverlayOf(day, _rewardInfo));
  }
  WelcomeReceiveGreyLook(receiveButton, rewardflag != 0);
  // The title counts the days already received: on day 3 it gets 2 before the claim and 3 after
  // it.
  X::SetText(TitleLabel, Zov::Text::Format(ToLocalize(101020), rewardflag != 0 ? checkday : checkday - 1));
}

void Welcome::OnReward(int32_t checkDay) {
  // The state, then the reward centre's menu: a refresh chain of the data
  // store that finishes whatever is open by then.
  Zov::Scene::Ui::SendFor(Vantel::Framework::UI::Opening::None(),
      std::make_shared<W::welcomecheck>(),
      [](W::welcomecheck& call) {
        // The second call waits for the first to succeed, so a failed check leaves the menu as it
        // was.
        if (call.IsSuccess()) Net::Web::Manager::Send(std::make_shared<W::LobbyCheck>(), LockType::Delayed);
      },
      nullptr, nullptr, LockType::Delayed);
  // Shown at once, without waiting for the check sent above. It uses the day from the
  // notification, as the stored check_day need not be the day just claimed.
  UI_::ShowToastReceiveItems(_rewardInfo.GetItemGroupKey(checkDay), 0, 0, 0, 0);
}

void Welcome::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(widgetRoot);
  v(TitleLabel);
  v(receivelabel);
  v(desclabel);
  for (auto& slot : SlotItems) v(slot);
  v(receiveButton);
  v(_helpButton);
}

}  // namespace Zov::Scene::Ui::Content::Module::RewardCenter
