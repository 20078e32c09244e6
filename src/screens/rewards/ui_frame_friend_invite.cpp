// The friend invitation frame and its invite, reward-step and item cells.
#include "screens/rewards/ui_frame_friend_invite.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/util/text/string_format.h"
#include "data/state/base/inventory_targets.h"
#include "data/state/progress/mission_targets.h"
#include "data/store/categories/mission.h"
#include "data/store/local/local_seams.h"
#include "data/tables/event_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "net/protocol/reward/attendance_invitation_calls.h"
#include "net/web_manager.h"
#include "platform/engine/input.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/seam.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "platform/widgets/widget.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_framework_seams.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_input.h"
#include "screens/rewards/ui_reward_popups.h"
#include "ui/kit/own_clones.h"
#include "ui/widgets/icons/ui_icon_profile.h"
#include "ui/widgets/icons/ui_item.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::Module::RewardCenter {

namespace {

namespace X = Zov::Scene::Ui::Extension;
namespace W = Zov::Net::Web::Protocol;
namespace T = Zov::Data::Target;
namespace P = Zov::Data::Source::Packet;
using Engine::TemplateTypes;
using Zov::Extension::ToLocalize;
using InviteSlot = SlotItem::UiFriendInviteSlot;
using InviteStep = SlotItem::UiFriendRewardSlot;
using InviteItem = SlotItem::UiFriendInviteRewardItem;
using InviteFrame = UiFrameFriendInvite;
// The node InviteNeedsLogin runs when its message box is answered with Ok.
constexpr const char* kInviteAccountNode = "Zov.Shortcut.Node.OpenUiOptionAccount";

// Registration happens during static initialisation, as a side effect of computing this bool. The
// slot's and the frame's builders are kept in variables because FriendCardFields takes them
// afterwards: both types derive from FriendCardWidgets.
const bool kFriendInviteTypes = [] {
  auto slot = TemplateTypes::Register<InviteSlot>(InviteSlot::FullName)
                  .Inherits<Vantel::Framework::UI::UiFrame>()
                  .Field("widgetInvite", &InviteSlot::widgetInvite)
                  .Field("widgetCompleted", &InviteSlot::widgetCompleted)
                  .Field("widgetIconNew", &InviteSlot::widgetIconNew)
                  .Field("labelOffTitle", &InviteSlot::labelOffTitle)
                  .Field("buttonInfo", &InviteSlot::buttonInfo);
  FriendCardFields(slot);
  TemplateTypes::Register<InviteStep>(InviteStep::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("buttonOpen", &InviteStep::buttonOpen)
      .Field("buttonClose", &InviteStep::buttonClose)
      .Field("buttonLock", &InviteStep::buttonLock)
      .Field("labelReward", &InviteStep::labelReward);
  TemplateTypes::Register<InviteItem>(InviteItem::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("item", &InviteItem::item)
      .Field("labelCount", &InviteItem::labelCount);
  auto frame = TemplateTypes::Register<InviteFrame>(InviteFrame::FullName)
                   .Inherits<Vantel::Framework::UI::UiFrame>()
                   .Field("buttonHelp", &InviteFrame::buttonHelp)
                   .Field("buttonSend", &InviteFrame::buttonSend)
                   .Field("uiframeSlot", &InviteFrame::uiframeSlot)
                   .Field("labelInfo", &InviteFrame::labelInfo)
                   .Field("labelSubTitle", &InviteFrame::labelSubTitle)
                   .Field("labelInviteText", &InviteFrame::labelInviteText)
                   .Field("labelNoticeText", &InviteFrame::labelNoticeText)
                   .Field("labelSendButton", &InviteFrame::labelSendButton)
                   .Field("labelMentorInfoTitle", &InviteFrame::labelMentorInfoTitle)
                   .Field("labelMentorText", &InviteFrame::labelMentorText)
                   .Field("grid", &InviteFrame::grid)
                   .Field("uiframeFriendSlot", &InviteFrame::uiframeFriendSlot)
                   .Field("widgetBottom", &InviteFrame::widgetBottom)
                   .Field("widgetMentorInfo", &InviteFrame::widgetMentorInfo)
                   .Field("inputChat", &InviteFrame::inputChat);
  FriendCardFields(frame);
  return true;
}();

// Does nothing for an empty reference, so callers can pass optional template parts unchecked.
template <class C>
void InviteShow(const Engine::Ref<C>& c, bool shown) {
  if (c) c->sceneObject()->SetActive(shown);
}

// A guest-only account can neither send nor give out a code: it is told so
// and offered the account options.
bool InviteNeedsLogin() {
  // Any login besides the guest one lets the caller go on, and no box is opened.
  if (HasOtherLoginInfoWithoutGuest()) return false;
  UI_::OpenMessageBoxOk(
      ToLocalize(101671), ToLocalize(100998),
      [](Result result) {
        // Closing the box in another way than Ok leaves the player where they were.
        if (result != Result::Ok) return;
        ZOV_CALL_SEAM(Zov::Data::Local::LocalSeamsOf().RunShortcutNode, std::string(kInviteAccountNode), false,
                      nullptr);
      },
      true, false, ToLocalize(101854));
  // True means stop: the callers return at once, whatever is then answered in the box, and the
  // player has to press again after logging in.
  return true;
}

}  // namespace

// ---- invite slot ----

InviteSlot::UiFriendInviteSlot(const UiFriendInviteSlot& other)
    : UiFrame(other), FriendCardWidgets(other), widgetInvite(other.widgetInvite),
      widgetCompleted(other.widgetCompleted), widgetIconNew(other.widgetIconNew), labelOffTitle(other.labelOffTitle),
      buttonInfo(other.buttonInfo) {}

// Sets what stays the same however often the slot is reused: captions and the click handler. Code,
// state and friend come later through the setters.
void InviteSlot::Awake() {
  UiFrame::Awake();
  X::SetLocalized(labelOffTitle, 100991);
  SetFriendCardCaptions(*this);
  // The handler holds a reference and tests it at the click, so it reads the slot's state as it is
  // then, not as it was at waking.
  Engine::Ref<InviteSlot> self(this);
  X::SetClickEvent(buttonInfo, [self] { if (self) self->OnClickInfo(); });
}

// Kept apart from the state: the code is stored for a friend's slot too, but OnClickInfo reads it
// just for an invite slot.
InviteSlot& InviteSlot::SetInviteCode(const std::string& code) {
  _myInviteCode = code;
  return *this;
}

// The friend is copied into an object the slot owns, so a later change to the caller's list does
// not alter what the popup shows.
InviteSlot& InviteSlot::SetStateFriend(int32_t, const P::FriendInfo& info) {
  return Set(eState::eFriend, 0, std::make_shared<P::FriendInfo>(info));
}

// Passing null also drops the friend a reused slot held before.
InviteSlot& InviteSlot::SetStateInvite(int32_t) { return Set(eState::eInvite, 0, nullptr); }

InviteSlot& InviteSlot::SetIconNew(bool shown) {
  InviteShow(widgetIconNew, shown);
  return *this;
}

// Both states end here, so the two widgets are switched together and cannot both be left showing
// from earlier use. eFriend is expected to come with info; with null the card's parts are left as
// they were and, for eInvite, widgetCompleted is hidden.
InviteSlot& InviteSlot::Set(eState state, int32_t, const std::shared_ptr<P::FriendInfo>& info) {
  _friendInfo = info;
  _currenState = state;
  InviteShow(widgetCompleted, state == eState::eFriend);
  InviteShow(widgetInvite, state == eState::eInvite);
  if (info) SetFriendCard(*this, *info);
  return *this;
}

// One button serves both states: a friend's slot opens that friend's details, an invite slot
// offers the code for copying once the login check has passed.
void InviteSlot::OnClickInfo() {
  if (_currenState == eState::eFriend) {
    if (auto popup = UI_::OpenPopUp<PopUp::UiPopupFriendsinfo>(false, true)) popup->SetContents(_friendInfo);
    return;
  }
  if (InviteNeedsLogin()) return;
  // A local copy goes into the callback, so the code copied to the clipboard is the one shown in
  // the box even if the slot is redrawn meanwhile.
  const std::string code = _myInviteCode;
  UI_::OpenMessageBoxOk(
      ToLocalize(101671), ToLocalize(101003) + "\n" + code + "\n" + ToLocalize(101004),
      [code](Result result) {
        // The clipboard is written, and the toast shown, on Ok alone.
        if (result != Result::Ok) return;
        Engine::Clipboard::text(code);
        UI_::ShowToastMessage(ToLocalize(103177));
      },
      true, true, ToLocalize(103420));
}

// The friend data and the code are plain values, not engine references, so they are not visited.
void InviteSlot::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  VisitFriendCard(*this, v);
  v(widgetInvite);
  v(widgetCompleted);
  v(widgetIconNew);
  v(labelOffTitle);
  v(buttonInfo);
}

// ---- reward step ----

InviteStep::UiFriendRewardSlot(const UiFriendRewardSlot& other)
    : UiFrame(other), buttonOpen(other.buttonOpen), buttonClose(other.buttonClose), buttonLock(other.buttonLock),
      labelReward(other.labelReward) {}

// Called for each reward step at every redraw of the frame. The click handlers are bound here and
// not in an Awake because they capture the count and the reward group of the row being drawn.
void InviteStep::SetState(State state, int32_t count, int32_t rewardGroup) {
  _state = state;
  X::SetText(labelReward, Zov::Text::Format(ToLocalize(100990), count));
  // The three conditions exclude one another, so one button shows for any given state.
  InviteShow(buttonOpen, state == State::Open);
  InviteShow(buttonClose, state == State::Close);
  InviteShow(buttonLock, state == State::Lock);
  // The request names the step by its number of friends, not by the cell's position: the step for
  // 3 friends sends 3. The click does not change the cell, which stays Open until the next
  // SetState.
  X::SetClickEvent(buttonOpen, [count] {
    Net::Web::Manager::Send(std::make_shared<W::RewardInvitationGetReward>(count), LockType::Delayed);
  });
  // A step still out of reach answers with a preview of its reward group, titled with the number
  // of friends it needs.
  X::SetClickEvent(buttonLock, [count, rewardGroup] {
    if (auto popup = UI_::OpenPopUp<PopUp::UiPopupRewardGroupItem>()) {
      popup->SetContents(Zov::Text::Format(ToLocalize(105623), count), rewardGroup);
    }
  });
}

void InviteStep::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(buttonOpen);
  v(buttonClose);
  v(buttonLock);
  v(labelReward);
}

// ---- reward item ----

InviteItem::UiFriendInviteRewardItem(const UiFriendInviteRewardItem& other)
    : UiFrame(other), item(other.item), labelCount(other.labelCount) {}

// Null means an empty cell: the icon is emptied and the count cleared, so a reused cell shows
// nothing of its former item. The pointer is read during the call and not kept.
InviteItem& InviteItem::Set(const T::Item* value) {
  if (value) {
    if (item) item->Set(value->Id);
    X::SetText(labelCount, X::ToNumberWithComma(value->Count));
  } else {
    if (item) item->Empty();
    X::SetText(labelCount, std::string());
  }
  return *this;
}

void InviteItem::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(item);
  v(labelCount);
}

// ---- frame ----

InviteFrame::UiFrameFriendInvite(const UiFrameFriendInvite& other)
    : UiFrame(other), FriendCardWidgets(other), buttonHelp(other.buttonHelp), buttonSend(other.buttonSend),
      uiframeSlot(other.uiframeSlot), labelInfo(other.labelInfo), labelSubTitle(other.labelSubTitle),
      labelInviteText(other.labelInviteText), labelNoticeText(other.labelNoticeText),
      labelSendButton(other.labelSendButton), labelMentorInfoTitle(other.labelMentorInfoTitle),
      labelMentorText(other.labelMentorText), grid(other.grid), uiframeFriendSlot(other.uiframeFriendSlot),
      widgetBottom(other.widgetBottom), widgetMentorInfo(other.widgetMentorInfo), inputChat(other.inputChat) {}

void InviteFrame::Awake() {
  UiFrame::Awake();
  // This slot is the pattern OnUpdateFriendInviteInfoData clones, so it is hidden and never shown
  // as a slot itself.
  InviteShow(uiframeFriendSlot, false);
  X::SetLocalized(labelInfo, 105812);
  X::SetLocalized(labelSubTitle, 100989);
  X::SetLocalized(labelInviteText, 100992);
  X::SetLocalized(labelNoticeText, 100993);
  X::SetLocalized(labelMentorInfoTitle, 101001);
  X::SetLocalized(labelMentorText, 104043);
  X::SetLocalized(labelSendButton, 100994);
  SetFriendCardCaptions(*this);
  Engine::Ref<InviteFrame> self(this);
  if (inputChat) {
    inputChat->DefaultText(ToLocalize(100992));
    inputChat->MaxCharacterCount(50);
    // Submitting in the field and pressing the send button reach the same handler, so both pass
    // the login and empty-text checks.
    inputChat->OnSubmit.AddListener([self] { if (self) self->OnClickSendMessage(); });
  }
  X::SetClickEvent(buttonSend, [self] { if (self) self->OnClickSendMessage(); });
  X::SetClickEvent(buttonHelp, [] { UI_::OpenHelpList(30060015); });
  // Invite data reaches the frame through this binding. The requests sent from here pass no
  // callback for redrawing, so without it neither slots nor steps would be filled.
  EventHandlerExtensions::BindEvent<T::FriendInviteInfo>(
      Engine::Ref<UiFrame>(this),
      [self](const std::shared_ptr<T::FriendInviteInfo>& info) {
        if (self) self->OnUpdateFriendInviteInfoData(info);
      },
      EventBind::WakeUpAndSleep);
}

void InviteFrame::OnOpen() {
  UiFrame::OnOpen();
  // Read at each opening: the tables are loaded again at each session start,
  // and a frame handed out again must show the slots of the tables as they are.
  std::vector<const Zov::Table::event_friendTableItem*> friendRows;
  for (const auto& entry : Zov::Table::Manager::event_friend.dicData) {
    // Entries without a row are left out, so the sort below can read SLOT from each pointer.
    if (entry.value) friendRows.push_back(entry.value);
  }
  // The dictionary's order is not the slots' order. Rows with SLOT 3, 1, 2 become 1, 2, 3; the
  // stable sort keeps rows of equal SLOT in the order they were read.
  std::stable_sort(friendRows.begin(), friendRows.end(), [](const auto* a, const auto* b) { return a->SLOT < b->SLOT; });
  // The list is replaced, not added to, so opening the frame again does not double the slots.
  _friendTableItems = friendRows;
  // A code typed during an earlier opening is not carried over.
  if (inputChat) inputChat->SetValue(std::string(), true);
}

// Asks for fresh invite data at each waking; the answer is drawn through the binding made in
// Awake.
void InviteFrame::OnWakeUp() {
  UiFrame::OnWakeUp();
  Net::Web::Manager::Send(std::make_shared<W::RewardInvitationCheck>(), LockType::Delayed);
}

// Redraws everything from one info. Slots drawn before are parked and then taken again from the
// front of _friendSlots, so clones are made just when the list is too short. Null info leaves no
// slots handed out and does not touch the reward steps or the lower part.
void InviteFrame::OnUpdateFriendInviteInfoData(const std::shared_ptr<T::FriendInviteInfo>& info) {
  for (auto& slot : _friendSlots) DevKit_::UI_::ParkOwnClone(slot);
  _visibleFriendSlotIndex = 0;
  if (!info) return;
  // There is one slot per table row, whatever the number of friends. With 5 rows and 2 friends,
  // slots 0 and 1 show the friends and 2 to 4 the invite; friends beyond the last row get no slot.
  for (size_t i = 0; i < _friendTableItems.size(); ++i) {
    Engine::Ref<InviteSlot> slot;
    if (_visibleFriendSlotIndex < _friendSlots.size()) {
      slot = _friendSlots[_visibleFriendSlotIndex];
    } else if (uiframeFriendSlot) {
      slot = Engine::Instantiate(uiframeFriendSlot->sceneObject())->GetComponent<InviteSlot>();
      if (slot && grid) slot->transform()->SetParent(grid->transform(), false);
      // Added even if the clone lacks the component, so that list positions keep matching the
      // count; such an entry is passed over at later redraws.
      _friendSlots.push_back(slot);
    }
    // Counted before the check, so an empty entry still uses up its position and the next row
    // looks at the next one.
    ++_visibleFriendSlotIndex;
    if (!slot) continue;
    // Undoes the parking at the top for this slot. Clones beyond the rows drawn stay parked for a
    // later redraw.
    DevKit_::UI_::HandOutOwnClone(slot);
    // The mark is cleared first because a reused slot may still carry it from another friend; the
    // friend branch sets it again if a reward is ready.
    slot->SetInviteCode(info->InvitationCode).SetIconNew(false);
    if (i < info->InvitationList.size()) {
      const auto& friendInfo = info->InvitationList[i];
      slot->SetStateFriend(static_cast<int32_t>(i), friendInfo);
      slot->SetIconNew(info->IsReadyToReward(friendInfo.account_id));
    } else {
      slot->SetStateInvite(static_cast<int32_t>(i));
    }
  }
  if (grid) grid->Reposition();
  // Counts cells, not rows, because rows without a reward take no cell: rewards 0, 11, 0, 12 fill
  // cells 0 and 1 with the second and fourth rows.
  size_t step = 0;
  for (const auto* row : _friendTableItems) {
    if (!row || row->REWARD == 0) continue;  // a row gone since the frame opened has no step
    if (step >= uiframeSlot.size()) break;
    // The position moves on even if the cell is empty, so the row that belongs there is skipped
    // rather than shifted to the next cell.
    const auto& cell = uiframeSlot[step++];
    if (!cell) continue;
    // Received steps are listed as text, so the number is turned into its decimal form before the
    // search: 3 is looked for as "3".
    const std::string stack = std::to_string(row->FRIEND_STACK);
    using State = InviteStep::State;
    const bool received = std::find(info->invite_gain_reward_step.begin(), info->invite_gain_reward_step.end(),
                                    stack) != info->invite_gain_reward_step.end();
    // Received is tested first, so a claimed step stays closed. With 3 friends and "1" received,
    // the steps for 1, 3 and 5 become Close, Open (3 is not below 3) and Lock.
    const State state = received ? State::Close
                        : static_cast<int32_t>(info->InvitationList.size()) < row->FRIEND_STACK ? State::Lock
                                                                                               : State::Open;
    cell->SetState(state, row->FRIEND_STACK, row->REWARD);
  }
  // The two widgets replace each other: without a mentor the bottom part shows, with one the
  // mentor's.
  InviteShow(widgetBottom, !info->MentorInformation);
  InviteShow(widgetMentorInfo, info->MentorInformation != nullptr);
  // The frame's own friend card, inherited from FriendCardWidgets, holds the mentor; the friends'
  // cards belong to the slots.
  if (info->MentorInformation) SetFriendCard(*this, *info->MentorInformation);
}

// Entering a code takes two requests: the first looks up who owns it, the popup shows that owner,
// and the second registers the code once the player agrees.
void InviteFrame::OnClickSendMessage() {
  if (InviteNeedsLogin()) return;
  if (!inputChat || inputChat->Value().empty()) return;
  Engine::Ref<InviteFrame> self(this);
  Zov::Scene::Ui::SendFor(*this,
      std::make_shared<W::RewardInvitationGetOwner>(inputChat->Value()), nullptr,
      [self](W::RewardInvitationGetOwner& call) {
        // Without an owner in the answer no popup opens, and so nothing is registered.
        if (!call.Receive || !call.Receive->owner_info) return;
        auto popup = UI_::OpenPopUp<PopUp::UiPopupCodeinfo>(false, true);
        if (!popup) return;
        popup->SetContents(*call.Receive->owner_info, [self](Result result) {
          // The popup may be answered much later, so the frame and its input are tested again. Any
          // answer but Yes ends here.
          if (result != Result::Yes || !self || !self->inputChat) return;
          Net::Web::Manager::Send(std::make_shared<W::RewardInvitationRegister>(self->inputChat->Value()),
                                  LockType::Delayed);
        });
      },
      nullptr, LockType::Delayed);
}

// The count can exceed the list when there is no template to clone from, hence the second bound.
// Parked clones lie past the count and are left out.
std::vector<Engine::Ref<InviteSlot>> InviteFrame::VisibleSlots() const {
  std::vector<Engine::Ref<InviteSlot>> out;
  for (size_t i = 0; i < _visibleFriendSlotIndex && i < _friendSlots.size(); ++i) out.push_back(_friendSlots[i]);
  return out;
}

void InviteFrame::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  VisitFriendCard(*this, v);
  v(buttonHelp);
  v(buttonSend);
  for (auto& cell : uiframeSlot) v(cell);
  // The labels are listed by address so that the visitor gets the members themselves and not
  // copies.
  for (auto* label : {&labelInfo, &labelSubTitle, &labelInviteText, &labelNoticeText, &labelSendButton,
                      &labelMentorInfoTitle, &labelMentorText}) {
    v(*label);
  }
  v(grid);
  v(uiframeFriendSlot);
  v(widgetBottom);
  v(widgetMentorInfo);
  v(inputChat);
  // Covers the parked clones as well, since they are kept for reuse.
  for (auto& slot : _friendSlots) v(slot);
}

}  // namespace Zov::Scene::Ui::Content::Module::RewardCenter
