// The friend information and code owner popups, the friend's mission cells
// and the player card.
#include "screens/rewards/ui_friend_invite_popups.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/ui/page_opening.h"
#include "core/util/text/string_format.h"
#include "data/state/progress/mission_targets.h"
#include "data/store/categories/mission.h"
#include "data/tables/manager_decl.h"
#include "data/tables/mission_tables.h"
#include "data/tables/to_localize.h"
#include "net/protocol/reward/attendance_invitation_calls.h"
#include "net/web_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "platform/widgets/player_text.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/sprite.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_progress_bar.h"
#include "screens/rewards/ui_reward_popups.h"
#include "ui/kit/own_clones.h"
#include "ui/widgets/icons/ui_icon_profile.h"
#include "ui/widgets/icons/ui_icon_reddot.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::Module::RewardCenter {

namespace {

namespace X = Zov::Scene::Ui::Extension;
namespace W = Zov::Net::Web::Protocol;
namespace T = Zov::Data::Target;
namespace P = Zov::Data::Source::Packet;
using Engine::TemplateTypes;
using Zov::Extension::ToLocalize;
using FriendQuest = SlotItem::UiFriendInfoQuestItem;
using FriendPopup = PopUp::UiPopupFriendsinfo;
using CodePopup = PopUp::UiPopupCodeinfo;

// The constant exists for its initializer: the lambda runs once during static initialization and
// registers the three classes under their FullName. The strings given to Field are the names a
// template binds by, so renaming a member leaves them alone, while changing a string breaks the
// templates that use it.
const bool kFriendPopupTypes = [] {
  TemplateTypes::Register<FriendQuest>(FriendQuest::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("progressbarGauge", &FriendQuest::progressbarGauge)
      .Field("labelGauge", &FriendQuest::labelGauge)
      .Field("labelTitle", &FriendQuest::labelTitle)
      .Field("buttonBoxOn", &FriendQuest::buttonBoxOn)
      .Field("buttonBoxOff", &FriendQuest::buttonBoxOff)
      .Field("spriteBoxCheck", &FriendQuest::spriteBoxCheck)
      .Field("reddot", &FriendQuest::reddot);
  // Kept in a named variable because FriendCardFields takes a non-const reference, which cannot
  // bind to a temporary.
  auto friends = TemplateTypes::Register<FriendPopup>(FriendPopup::FullName)
                      .Inherits<Zov::Scene::Ui::PopupContent>()
                      .Field("labelTitle", &FriendPopup::labelTitle)
                      .Field("buttonClose", &FriendPopup::buttonClose)
                      .Field("uiframeQuestItem", &FriendPopup::uiframeQuestItem)
                      .Field("uiscrollview", &FriendPopup::uiscrollview)
                      .Field("grid", &FriendPopup::grid);
  FriendCardFields(friends);
  auto code = TemplateTypes::Register<CodePopup>(CodePopup::FullName)
                   .Inherits<Zov::Scene::Ui::PopupContent>()
                   .Field("labelTitle", &CodePopup::labelTitle)
                   .Field("labelContents", &CodePopup::labelContents)
                   .Field("labelCancel", &CodePopup::labelCancel)
                   .Field("labelConfirm", &CodePopup::labelConfirm)
                   .Field("buttonClose", &CodePopup::buttonClose)
                   .Field("buttonCancel", &CodePopup::buttonCancel)
                   .Field("buttonConfirm", &CodePopup::buttonConfirm);
  FriendCardFields(code);
  return true;
}();

// The result can be null; OnUpdateMissions tests it before reading the list.
std::shared_ptr<T::NotifyFriendInvitationMissionInfo> FriendMissionsTarget() {
  return Zov::Data::Manager::GetTargetData<T::NotifyFriendInvitationMissionInfo>();
}

template <class C>
void FriendShow(const Engine::Ref<C>& c, bool shown) {
  // Switches the whole scene object rather than the one component, and skips a widget that the
  // template does not have.
  if (c) c->sceneObject()->SetActive(shown);
}

}  // namespace

// ---- player card ----

void SetFriendCardCaptions(const FriendCardWidgets& card) {
  // The captions are the same for every player, so both popups set them once while building;
  // SetFriendCard then changes only the values beside them.
  X::SetLocalized(card.labelLevelTitle, 100001);
  X::SetLocalized(card.labelForceTitle, 101925);
  X::SetLocalized(card.labelSectorTitle, 101595);
}

void SetFriendCard(const FriendCardWidgets& card, const P::FriendInfo& info) {
  // The portrait gets the account id as well as the character, so it stands for this player and
  // not just for a picture.
  if (card.commanderProfile) card.commanderProfile->Set(info.character, info.account_id);
  // Both names are typed by players: the brackets around the guild stay
  // plain text, as does anything inside the names.
  const std::string name =
      info.guild_short_name.empty() ? info.nickname : "[" + info.guild_short_name + "]" + info.nickname;
  // Escaping comes after joining. Done on the parts alone, it would miss the brackets added here:
  // guild "b" and nickname "Fox" give "[b]Fox", whose start could be read as a markup tag.
  X::SetText(card.labelNickname, Widgets::EscapeMarkup(name));
  X::SetText(card.labelLevel, X::ToLevel(info.commandcenter_level));
  X::SetText(card.labelForce, X::ToNumberWithComma(info.force_value));
  // Written without thousands separators, since it is an id and not an amount: server 1024 shows
  // as "#1024".
  X::SetText(card.labelSector, "#" + std::to_string(info.server_id));
}

void VisitFriendCard(FriendCardWidgets& card, Engine::ReferenceVisitor& v) {
  v(card.commanderProfile);
  // The loop goes over addresses so that the visitor gets the card's own fields; a list of values
  // would hand it copies.
  for (auto* label : {&card.labelNickname, &card.labelLevel, &card.labelSector, &card.labelForce,
                      &card.labelLevelTitle, &card.labelSectorTitle, &card.labelForceTitle}) {
    v(*label);
  }
}

// ---- a friend's mission ----

FriendQuest::UiFriendInfoQuestItem(const UiFriendInfoQuestItem& other)
    : UiFrame(other), progressbarGauge(other.progressbarGauge), labelGauge(other.labelGauge),
      labelTitle(other.labelTitle), buttonBoxOn(other.buttonBoxOn), buttonBoxOff(other.buttonBoxOff),
      spriteBoxCheck(other.spriteBoxCheck), reddot(other.reddot) {}

void FriendQuest::Awake() {
  UiFrame::Awake();
  // The handlers hold a Ref and test it on each click, so a click that arrives after the cell is
  // gone does nothing.
  Engine::Ref<FriendQuest> self(this);
  X::SetClickEvent(buttonBoxOn, [self] { if (self) self->OnClickBox(); });
  // Both buttons share one handler, which decides by the mission's flags and not by the button
  // that was hit.
  X::SetClickEvent(buttonBoxOff, [self] { if (self) self->OnClickBox(); });
}

void FriendQuest::Set(const P::FriendInfo& friendInfo, const P::InvitationMission& missionInfo) {
  // Friend and mission are copied into the cell, so a later click still has its ids after the list
  // that delivered them has been replaced.
  _friendInfo = friendInfo;
  _missionInfo = missionInfo;
  _missionTableItem = Zov::Table::Manager::mission_friend.GetItem(missionInfo.mission_id);
  if (_missionTableItem) {
    X::SetText(labelTitle, ToLocalize(_missionTableItem->DESC1_));
    if (progressbarGauge) {
      // The range goes in before the value, so the new value is not set against the range of the
      // mission shown before.
      progressbarGauge->SetMinMax(0, missionInfo.goal);
      progressbarGauge->SetValue(missionInfo.value);
    }
    // The text shows the value as it came, without a cap at the goal: 1500 of 2000 reads
    // "1,500/2,000".
    X::SetText(labelGauge, X::ToNumberWithComma(missionInfo.value) + "/" + X::ToNumberWithComma(missionInfo.goal));
  } else {
    // No row: no title, progress or gauge text, even on a cell that showed
    // another mission before.
    X::SetText(labelTitle, std::string());
    if (progressbarGauge) {
      // The range is 0 to 1 rather than 0 to 0, which keeps the gauge's span above zero while it
      // shows nothing.
      progressbarGauge->SetMinMax(0, 1);
      progressbarGauge->SetValue(0);
    }
    X::SetText(labelGauge, std::string());
  }
  // From here on only the flags count, with or without a table row. A cell in state 2 can be
  // claimed even without a row, because the request needs just the account and mission ids.
  if (reddot) reddot->Set(missionInfo.flags == 2 ? std::string("dot") : std::string());
  // Exactly one of the three shows for flags 1 (not yet claimable), 2 (claimable) and 3 (claimed).
  // Another value hides them all, which also clears what a reused cell showed before.
  FriendShow(buttonBoxOn, missionInfo.flags == 2);
  FriendShow(buttonBoxOff, missionInfo.flags == 1);
  FriendShow(spriteBoxCheck, missionInfo.flags == 3);
}

// State 1 previews the reward and needs the table row for it; state 2 sends the claim; in other
// states the click is ignored. The cell does not change its own flags here, so its look stays
// until Set brings new mission data.
void FriendQuest::OnClickBox() {
  if (_missionInfo.flags == 1) {
    if (!_missionTableItem) return;
    if (auto popup = UI_::OpenPopUp<PopUp::UiPopupRewardGroupInfo>()) {
      popup->SetContents(ToLocalize(104204), _missionTableItem->REWARD);
    }
    return;
  }
  if (_missionInfo.flags != 2) return;
  // The check after a claim refreshes the invitation frame's reward alarms,
  // so it goes out whatever the player did meanwhile; the toast belongs to
  // the popup that holds this cell and shows only while that popup is open.
  const auto popup = Vantel::Framework::UI::OpeningOfItsPage(*this);
  Zov::Scene::Ui::SendFor(Vantel::Framework::UI::Opening::None(),
      std::make_shared<W::RewardInvitationReward>(_friendInfo.account_id, _missionInfo.mission_id),
      [popup](W::RewardInvitationReward& call) {
        // A failed claim ends here, with neither the check nor the toast.
        if (!call.IsSuccess()) return;
        Net::Web::Manager::Send(std::make_shared<W::RewardInvitationCheck>(), LockType::Delayed);
        if (popup.IsCurrent()) UI_::ShowToastMessage(ToLocalize(106515));
      },
      nullptr, nullptr, LockType::Delayed);
}

// A new Ref field on this class belongs here, in the copy constructor and in the registration at
// the top. The friend, the mission and the table row are not scene references and are not visited.
void FriendQuest::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(progressbarGauge);
  v(labelGauge);
  v(labelTitle);
  v(buttonBoxOn);
  v(buttonBoxOff);
  v(spriteBoxCheck);
  v(reddot);
}

// ---- the friend ----

FriendPopup::UiPopupFriendsinfo(const UiPopupFriendsinfo& other)
    : PopupContent(other), FriendCardWidgets(other), labelTitle(other.labelTitle), buttonClose(other.buttonClose),
      uiframeQuestItem(other.uiframeQuestItem), uiscrollview(other.uiscrollview), grid(other.grid) {}

void FriendPopup::InitializePage() {
  PopupContent::InitializePage();
  // The base class runs on each call, the rest only on the first. Without the guard a second call
  // would bind the mission event again, and each update would fill the cells more than once.
  if (_built) return;
  _built = true;
  // The template cell serves only as the source of clones and is not itself a line in the list.
  FriendShow(uiframeQuestItem, false);
  X::SetLocalized(labelTitle, 100999);
  SetFriendCardCaptions(*this);
  Engine::Ref<FriendPopup> self(this);
  X::SetClickEvent(buttonClose, [self] { if (self) self->Close(); });
  // The mission request in SetContents does not fill cells from its own callback; they are drawn
  // when this event fires. The event's argument is ignored, because OnUpdateMissions reads the
  // stored mission data itself.
  EventHandlerExtensions::BindEvent<T::NotifyFriendInvitationMissionInfo>(
      Engine::Ref<UiFrame>(this), [self](const auto&) { if (self) self->OnUpdateMissions(); },
      EventBind::OpenAndClose);
}

void FriendPopup::OnClose() {
  // The cells are parked before the base class closes the page.
  PushAll();
  PopupContent::OnClose();
}

void FriendPopup::PushAll() {
  // Parked cells stay in _slots for reuse. With the index back at 0, the next fill starts again
  // from the first one.
  for (auto& slot : _slots) DevKit_::UI_::ParkOwnClone(slot);
  _visibleSlotIndex = 0;
}

void FriendPopup::SetContents(const std::shared_ptr<P::FriendInfo>& friendInfo) {
  // Stored before the null test: with no friend held, a later mission event fills no cells.
  _friendInfo = friendInfo;
  if (!friendInfo) return;
  // A friend shown before keeps no cell in view while this one's missions come.
  PushAll();
  // The card is filled at once from the record at hand; only the missions wait for the server.
  SetFriendCard(*this, *friendInfo);
  // The check after the missions keeps the invitation frame's reward alarms
  // fresh, also when the popup closed before the answer.
  Zov::Scene::Ui::SendFor(Vantel::Framework::UI::Opening::None(),
      std::make_shared<W::RewardInvitationMission>(friendInfo->account_id), nullptr,
      [](W::RewardInvitationMission&) {
        Net::Web::Manager::Send(std::make_shared<W::RewardInvitationCheck>(), LockType::Delayed);
      },
      nullptr, LockType::Delayed);
}

void FriendPopup::OnUpdateMissions() {
  // Runs before the data is tested, so missing mission data or a missing friend leaves an empty
  // list and not the old cells.
  PushAll();
  auto info = FriendMissionsTarget();
  if (info && _friendInfo) {
    // A copy, because the sort below would otherwise reorder the mission data that other readers
    // share.
    auto missions = info->mission_list;
    // Claimable missions come first, then the rest by rising flags, and equal flags by id. For
    // example, the id/flags pairs 5/3, 9/1, 7/2, 4/1 end up as 7, 4, 9, 5.
    std::stable_sort(missions.begin(), missions.end(), [](const P::InvitationMission& a, const P::InvitationMission& b) {
      const bool ra = a.flags == 2;
      const bool rb = b.flags == 2;
      if (ra != rb) return ra;
      if (a.flags != b.flags) return a.flags < b.flags;
      return a.mission_id < b.mission_id;
    });
    for (const auto& mission : missions) {
      Engine::Ref<FriendQuest> slot;
      // Existing cells are used up before new ones are cloned: with three in _slots and five
      // missions, the first three are reused and two are added.
      if (_visibleSlotIndex < _slots.size()) {
        slot = _slots[_visibleSlotIndex];
      } else if (uiframeQuestItem) {
        slot = Engine::Instantiate(uiframeQuestItem->sceneObject())->GetComponent<FriendQuest>();
        if (slot && grid) slot->transform()->SetParent(grid->transform(), false);
        // Added even when the clone lacks the component, so that positions in _slots stay in step
        // with the index; the null is skipped below.
        _slots.push_back(slot);
      }
      // Counts missions, not cells. Without a template it runs past the end of _slots, which is
      // why VisibleSlots checks both limits.
      ++_visibleSlotIndex;
      if (!slot) continue;
      DevKit_::UI_::HandOutOwnClone(slot);
      slot->Set(*_friendInfo, mission);
    }
  }
  // The layout comes after the last cell is in place and before the scroll reset, which depends on
  // where the cells ended up. Both run for an empty list too.
  if (grid) grid->Reposition();
  if (uiscrollview) uiscrollview->ResetPosition();
}

std::vector<Engine::Ref<FriendQuest>> FriendPopup::VisibleSlots() const {
  std::vector<Engine::Ref<FriendQuest>> out;
  // Entries can be null where a clone had no component, so a caller tests each one.
  for (size_t i = 0; i < _visibleSlotIndex && i < _slots.size(); ++i) out.push_back(_slots[i]);
  return out;
}

void FriendPopup::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(labelTitle);
  v(buttonClose);
  VisitFriendCard(*this, v);
  v(uiframeQuestItem);
  v(uiscrollview);
  v(grid);
  // The clones are made at run time and no other field refers to them, so they are visited one by
  // one, parked ones included.
  for (auto& slot : _slots) v(slot);
}

// ---- the code's owner ----

CodePopup::UiPopupCodeinfo(const UiPopupCodeinfo& other)
    : PopupContent(other), FriendCardWidgets(other), labelTitle(other.labelTitle), labelContents(other.labelContents),
      labelCancel(other.labelCancel), labelConfirm(other.labelConfirm), buttonClose(other.buttonClose),
      buttonCancel(other.buttonCancel), buttonConfirm(other.buttonConfirm) {}

void CodePopup::InitializePage() {
  PopupContent::InitializePage();
  // Captions and click handlers are set up once; a popup that is shown again only gets a new card
  // through SetContents.
  if (_built) return;
  _built = true;
  X::SetLocalized(labelTitle, 100999);
  X::SetLocalized(labelContents, 101000);
  X::SetLocalized(labelConfirm, 101656);
  X::SetLocalized(labelCancel, 101654);
  SetFriendCardCaptions(*this);
  Engine::Ref<CodePopup> self(this);
  // The close button calls Close without reporting a result from here, whereas confirm and cancel
  // report Yes and No.
  X::SetClickEvent(buttonClose, [self] { if (self) self->Close(); });
  X::SetClickEvent(buttonConfirm, [self] { if (self) self->OnReceiveEvent(Result::Yes); });
  X::SetClickEvent(buttonCancel, [self] { if (self) self->OnReceiveEvent(Result::No); });
}

// The popup only asks: it sends no request itself, and whoever holds the stream acts on the
// answer. The card is filled before the stream is returned.
Rx::Observable<Result> CodePopup::SetContents(const P::FriendInfo& info) {
  SetFriendCard(*this, info);
  return ResultStream();
}

void CodePopup::SetContents(const P::FriendInfo& info, ResultCallback callback) {
  SetFriendCard(*this, info);
  // Same card as the overload above, but the callback is subscribed here, so the caller has no
  // stream to keep.
  SubscribeResult(std::move(callback));
}

void CodePopup::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  // Addresses again, so that the visitor works on the fields themselves.
  for (auto* label : {&labelTitle, &labelContents, &labelCancel, &labelConfirm}) v(*label);
  v(buttonClose);
  v(buttonCancel);
  v(buttonConfirm);
  VisitFriendCard(*this, v);
}

}  // namespace Zov::Scene::Ui::Content::Module::RewardCenter
