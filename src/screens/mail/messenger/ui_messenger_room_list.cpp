/*
 * Draws the stored messenger rooms as a list of reusable entries and lets the player open, select
 * and leave them. Opening the page draws what the store holds at once and asks the server for the
 * rooms; each later room event runs RefreshMessenger again, which parks all entries and hands them
 * out anew. An entry keeps just its room id and looks up the read, lock and account state in the
 * store whenever asked. The page owns the select mode and passes it down to the entries, and they
 * report toggle changes back through a callback. The three bar buttons change meaning with that
 * mode.
 */
#include "screens/mail/messenger/ui_messenger_room_list.h"

#include <algorithm>

#include "core/ui/ui_frame_extension.h"
#include "core/ui/ui_seam.h"
#include "data/state/social/mail_targets.h"
#include "data/store/categories/mail.h"
#include "data/store/categories/messenger.h"
#include "data/store/local/local_seams.h"
#include "data/tables/to_localize.h"
#include "net/protocol/messenger/messenger_calls.h"
#include "net/web_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/seam.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/label.h"
#include "platform/widgets/player_text.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/table.h"
#include "platform/widgets/widget.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_content_page.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_toggle.h"
#include "screens/mail/messenger/ui_popup_send_messenger_message.h"
#include "ui/kit/own_clones.h"
#include "ui/widgets/icons/ui_icon_profile.h"

namespace Zov::Scene::Ui::Content::Mail::MessengerRoomList {

namespace {

using Zov::Extension::ToLocalize;
using RoomPtr = std::shared_ptr<Data::Target::DataMessenger::TargetMessengerRoom::Information>;
namespace W = Net::Web::Protocol;

// Registers the entry and the page together during static initialization. The names have to match
// those in the template, and a new reference also needs a place in its type's copy constructor and
// VisitReferences.
const bool kRoomListTypes = [] {
  using I = UiFrameMessengerRoomItem;
  Engine::TemplateTypes::Register<I>(I::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("widget", &I::widget)
      .Field("commanderProfile", &I::commanderProfile)
      .Field("spriteRedDot", &I::spriteRedDot)
      .Field("labelTitle", &I::labelTitle)
      .Field("labelDescription", &I::labelDescription)
      .Field("labelDate", &I::labelDate)
      .Field("buttonOpen", &I::buttonOpen)
      .Field("spriteLock", &I::spriteLock)
      .Field("toggleSelect", &I::toggleSelect)
      .Field("widgetDisableSelect", &I::widgetDisableSelect)
      .Field("widgetRightAnchor", &I::widgetRightAnchor);
  using P = UiMessengerRoomList;
  Engine::TemplateTypes::Register<P>(P::FullName)
      .Inherits<Zov::Scene::Ui::UiPageForZov>()
      .Field("itemTemplate", &P::itemTemplate)
      .Field("uiScrollView", &P::uiScrollView)
      .Field("tableItem", &P::tableItem)
      .Field("labelEmpty", &P::labelEmpty)
      .Field("buttonLeft", &P::buttonLeft)
      .Field("buttonCenter", &P::buttonCenter)
      .Field("buttonRight", &P::buttonRight)
      .Field("labelLeftButton", &P::labelLeftButton)
      .Field("labelCenterButton", &P::labelCenterButton)
      .Field("labelRightButton", &P::labelRightButton);
  return true;
}();

// A missing widget is skipped, so callers need no null check of their own.
template <class W>
void RoomListShow(const Engine::Ref<W>& w, bool shown) {
  if (w) w->sceneObject()->SetActive(shown);
}

// A missing widget counts as inactive, which lets OnClickOpen ask about both select widgets
// without checking them first.
template <class W>
bool RoomListActive(const Engine::Ref<W>& w) {
  return w && w->sceneObject()->activeInHierarchy();
}

// Asks the store and not the entries, so the answer is right even while the entries are parked or
// not yet built. Null rooms do not count as unread.
bool RoomListAnyUnread() {
  const auto& rooms = Data::Manager::Messenger::Rooms();
  return std::any_of(rooms.begin(), rooms.end(), [](const RoomPtr& room) { return room && !room->IsRead(); });
}

}  // namespace

// ---- an entry ----

UiFrameMessengerRoomItem::UiFrameMessengerRoomItem(const UiFrameMessengerRoomItem& other)
    : UiFrame(other),
      IUiFrameHandler(other),
      widget(other.widget),
      commanderProfile(other.commanderProfile),
      spriteRedDot(other.spriteRedDot),
      labelTitle(other.labelTitle),
      labelDescription(other.labelDescription),
      labelDate(other.labelDate),
      buttonOpen(other.buttonOpen),
      spriteLock(other.spriteLock),
      toggleSelect(other.toggleSelect),
      widgetDisableSelect(other.widgetDisableSelect),
      widgetRightAnchor(other.widgetRightAnchor) {}
UiFrameMessengerRoomItem::~UiFrameMessengerRoomItem() = default;

void UiFrameMessengerRoomItem::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(widget), v(commanderProfile), v(spriteRedDot), v(labelTitle), v(labelDescription), v(labelDate), v(buttonOpen);
  v(spriteLock), v(toggleSelect), v(widgetDisableSelect), v(widgetRightAnchor);
}

// The toggle listener is added once and looks up _onSelectChange only when it fires. The page can
// therefore replace or clear the callback on a reused entry without adding another listener.
void UiFrameMessengerRoomItem::Awake() {
  UiFrame::Awake();
  const Engine::Ref<UiFrameMessengerRoomItem> self(this);
  if (toggleSelect) toggleSelect->OnToggleChange.AddListener([self](bool) {
      if (self && self->_onSelectChange) self->_onSelectChange();
    });
  if (buttonOpen) buttonOpen->onClick.Set([self] {
      if (self) self->OnClickOpen();
    });
}

void UiFrameMessengerRoomItem::OnClickOpen() {
  // In select mode a touch selects; it never opens the conversation.
  if (RoomListActive(toggleSelect) || RoomListActive(widgetDisableSelect)) return;
  const std::string account = AccountId();
  ZOV_CALL_SEAM(Data::Local::LocalSeamsOf().RunShortcutNodeSetTo, std::string(kMessengerNode), account);
}

// Binds the entry to a room and may be called again for another one. It hides the toggle but
// leaves widgetDisableSelect alone, so a SetSelectMode call has to follow to bring both in line
// with the page's mode.
UiFrameMessengerRoomItem& UiFrameMessengerRoomItem::SetData(const std::string& roomId) {
  RoomListShow(toggleSelect, false);
  _roomId = roomId;
  const auto room = Data::Manager::Messenger::GetRoomById(roomId);
  // An entry handed out again shows nothing of its last room: a room the
  // server lists without its partner (the guild room, one first heard of by
  // a message) has no portrait, and a room gone from the store shows nothing.
  if (!room) {
    RoomListShow(spriteRedDot, false);
    RoomListShow(spriteLock, false);
    if (commanderProfile) commanderProfile->SetEmpty();
    for (const auto& label : {labelTitle, labelDescription, labelDate}) Extension::SetText(label, std::string());
    return *this;
  }
  RoomListShow(spriteRedDot, !room->IsRead());
  if (commanderProfile) {
    if (room->TargetUser) {
      commanderProfile->Set(room->TargetUser->ProfileImage, room->TargetUser->SkinAccountId);
    } else {
      commanderProfile->SetEmpty();
    }
  }
  // A partner's name and the last message are what players typed.
  Extension::SetText(labelTitle, Widgets::EscapeMarkup(room->ListTitle()));
  Extension::SetText(labelDescription, Widgets::EscapeMarkup(room->ListDescription()));
  Extension::SetText(labelDate, room->LastMessageSendTimeText());
  RoomListShow(spriteLock, room->IsLock);
  Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIWidgetDepth(transform());
  return *this;
}

// Drops any selection first, so entering and leaving the mode both start with nothing selected. In
// select mode an unlocked room shows the toggle and a locked one shows widgetDisableSelect;
// outside it both are hidden. Needs the room id from SetData, since IsLock looks the room up by
// it.
UiFrameMessengerRoomItem& UiFrameMessengerRoomItem::SetSelectMode(bool isSelectMode) {
  if (toggleSelect) toggleSelect->SetToggle(false, true);
  RoomListShow(toggleSelect, isSelectMode && !IsLock());
  RoomListShow(widgetDisableSelect, isSelectMode && IsLock());
  // Each mode sets the anchor in full, 0.0 with -10 or 1.0 with 0, so switching back and forth
  // does not add up and no earlier value has to be remembered.
  if (widget && widgetRightAnchor) {
    if (isSelectMode) {
      widget->rightAnchor.Set(widgetRightAnchor->transform(), 0.0f, -10);
    } else {
      widget->rightAnchor.Set(widgetRightAnchor->transform(), 1.0f, 0);
    }
    widget->ResetAndUpdateAnchors();
  }
  return *this;
}

// A request to select a locked room turns into an unselect, so the page can run "select all" over
// every entry without sorting out the locked ones.
UiFrameMessengerRoomItem& UiFrameMessengerRoomItem::SetSelect(bool isSelect) {
  if (toggleSelect) toggleSelect->SetToggle(isSelect && !IsLock(), true);
  return *this;
}

UiFrameMessengerRoomItem& UiFrameMessengerRoomItem::SetOnSelectChange(std::function<void()> callback) {
  _onSelectChange = std::move(callback);
  return *this;
}

bool UiFrameMessengerRoomItem::Select() const { return toggleSelect && toggleSelect->IsToggle(); }

// A room without a partner, or one gone from the store, answers with its own id. A guild room with
// the id "GUILD" and no TargetUser thus gives "GUILD", which is what OnClickOpen then passes on.
std::string UiFrameMessengerRoomItem::AccountId() const {
  const auto room = Data::Manager::Messenger::GetRoomById(_roomId);
  return room && room->TargetUser ? room->TargetUser->AccountId : _roomId;
}

// A room gone from the store counts as read, so it does not bring up the unread wording when rooms
// are left.
bool UiFrameMessengerRoomItem::IsRead() const {
  const auto room = Data::Manager::Messenger::GetRoomById(_roomId);
  return !room || room->IsRead();
}

// Read from the store at each call, so a lock set since the entry was drawn counts at once. A
// missing room is not locked.
bool UiFrameMessengerRoomItem::IsLock() const {
  const auto room = Data::Manager::Messenger::GetRoomById(_roomId);
  return room && room->IsLock;
}

// ---- the page ----

UiMessengerRoomList::UiMessengerRoomList(const UiMessengerRoomList& other)
    : UiPageForZov(other),
      itemTemplate(other.itemTemplate),
      uiScrollView(other.uiScrollView),
      tableItem(other.tableItem),
      labelEmpty(other.labelEmpty),
      buttonLeft(other.buttonLeft),
      buttonCenter(other.buttonCenter),
      buttonRight(other.buttonRight),
      labelLeftButton(other.labelLeftButton),
      labelCenterButton(other.labelCenterButton),
      labelRightButton(other.labelRightButton) {}
UiMessengerRoomList::~UiMessengerRoomList() = default;

// The parked entries are in _spare and no longer in _items, so both lists have to be visited for
// all entries to be reached.
void UiMessengerRoomList::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(itemTemplate), v(uiScrollView), v(tableItem), v(labelEmpty), v(buttonLeft), v(buttonCenter), v(buttonRight);
  v(labelLeftButton), v(labelCenterButton), v(labelRightButton);
  for (auto& item : _items) v(item);
  for (auto& item : _spare) v(item);
}

void UiMessengerRoomList::InitializePage() {
  UiPageForZov::InitializePage();
  _isSelectMode = false;
  // The template itself stays hidden; RefreshMessenger puts copies of it in the table.
  RoomListShow(itemTemplate, false);
  Extension::SetText(labelEmpty, ToLocalize(kTextEmpty));
  const Engine::Ref<UiMessengerRoomList> self(this);
  if (buttonLeft) buttonLeft->onClick.Set([self] {
      if (self) self->OnClickLeft();
    });
  if (buttonCenter) buttonCenter->onClick.Set([self] {
      if (self) self->OnClickCenter();
    });
  if (buttonRight) buttonRight->onClick.Set([self] {
      if (self) self->OnClickRight();
    });
  EventHandlerExtensions::BindEvent<Data::Target::DataMessenger::TargetMessengerRoom>(
      Engine::Ref<UiFrame>(this),
      [self](const std::shared_ptr<Data::Target::DataMessenger::TargetMessengerRoom>& rooms) {
        if (self) self->RefreshMessenger(rooms);
      },
      EventBind::OpenAndClose);
}

// Select mode goes off first, because RefreshMessenger applies the current mode to every entry it
// hands out. The store is drawn before the request goes out, so known rooms show without waiting
// for the answer.
void UiMessengerRoomList::OnOpen() {
  UiPageForZov::OnOpen();
  SetSelectMode(false);
  RefreshMessenger(nullptr);
  Net::Web::Manager::Send(std::make_shared<W::MessengerGetRooms>());
}

// The entries are parked, not destroyed, so the next opening can use them again.
void UiMessengerRoomList::OnClose() {
  AllPush();
  UiPageForZov::OnClose();
}

// The category supplies just the heading; the rooms shown do not depend on it. An unknown category
// gives an empty title and icon name instead of leaving the previous ones.
UiMessengerRoomList& UiMessengerRoomList::SetData(const std::string& categoryId) {
  const auto category = Data::Manager::Mail::GetCategoryByCategoryId(categoryId);
  if (auto shell = sceneObject()->GetComponentInParent<UiContentPage>()) {
    auto data = std::make_shared<UiContentPage::ContentData>();
    data->ContentType = UiContentPage::EContentType::mail_list;
    data->Title = category ? category->CategoryName : std::string();
    data->SpriteName = category ? category->IconName : std::string();
    shell->SetContent(data);
  }
  return *this;
}

// Moves every entry in use to _spare. The callback is cleared before parking so that a toggle
// change on a parked entry cannot reach the page. Calling it with nothing in use is harmless.
void UiMessengerRoomList::AllPush() {
  for (const auto& item : _items) {
    if (!item) continue;
    item->SetOnSelectChange(nullptr);
    DevKit_::UI_::ParkOwnClone(item);
    _spare.push_back(item);
  }
  _items.clear();
}

// In select mode the button selects or unselects all and stays enabled. Outside it the button
// marks rooms read, so with five rooms that are all read it turns grey, and one unread room is
// enough to enable it.
void UiMessengerRoomList::ApplyCenterButton() {
  const bool enabled = _isSelectMode || RoomListAnyUnread();
  if (buttonCenter) {
    buttonCenter->isEnabled(enabled);
    buttonCenter->SetGrayScaler(!enabled);
  }
}

// Rebuilds the list from the store; the argument is only a signal and may be null. Since entries
// are reused for whichever room comes next, a refresh during select mode keeps the mode but drops
// the selection.
void UiMessengerRoomList::RefreshMessenger(
    const std::shared_ptr<Data::Target::DataMessenger::TargetMessengerRoom>& rooms) {
  (void)rooms;
  const auto& list = Data::Manager::Messenger::Rooms();
  RoomListShow(labelEmpty, list.empty());
  ApplyCenterButton();
  // Has to come before the loop, which takes entries from _spare first and copies the template
  // only when that runs out. Going from four rooms to six reuses four entries and makes two.
  AllPush();
  const Engine::Ref<UiMessengerRoomList> self(this);
  for (const auto& room : list) {
    if (!room || !itemTemplate || !tableItem) continue;
    Engine::Ref<UiFrameMessengerRoomItem> item;
    if (!_spare.empty()) {
      item = _spare.back();
      _spare.pop_back();
    } else {
      auto copy = Engine::Instantiate(itemTemplate->sceneObject(), tableItem->transform(), false);
      item = copy ? copy->GetComponent<UiFrameMessengerRoomItem>() : Engine::Ref<UiFrameMessengerRoomItem>();
    }
    if (!item) continue;
    _items.push_back(item);
    item->transform()->SetParent(tableItem->transform(), false);
    // Spare entries are taken from the back and so come in a different order than before. Moving
    // each one to the end of its siblings makes the child order follow the room order again.
    item->transform()->SetAsLastSibling();
    item->transform()->localPosition(Engine::Vector3{0, 0, 0});
    item->transform()->localScale(Engine::Vector3{1, 1, 1});
    DevKit_::UI_::HandOutOwnClone(item);
    // The order matters: SetData binds the room, which SetSelectMode needs for its lock check, and
    // SetSelectMode in turn settles the widgets SetData left open.
    item->SetData(room->Id);

    item->SetOnSelectChange([self] {
      if (self) self->OnSelectChange();
    });
    item->SetSelectMode(_isSelectMode);
  }
  if (tableItem) {
    tableItem->Reposition();
    tableItem->repositionNow = true;
  }
  // Back to the start, measured on the entries just laid out: an empty
  // content would give the start no place.
  if (uiScrollView) uiScrollView->ResetPosition();
}

// Only switching on is refused for an empty list. Switching off always runs to the end, and OnOpen
// relies on that to write the button texts before any entry exists.
void UiMessengerRoomList::SetSelectMode(bool isSelectMode) {
  if (isSelectMode && _items.empty()) {
    Zov::UI::ShowToastMessage(ToLocalize(kTextEmpty));
    return;
  }
  _isSelectMode = isSelectMode;
  for (const auto& item : _items) {
    if (item) item->SetSelectMode(isSelectMode);
  }
  // Written after the loop, so these texts replace anything OnSelectChange put on the center
  // button while the entries reset their toggles.
  Extension::SetText(labelLeftButton, ToLocalize(kTextSelect));
  Extension::SetText(labelCenterButton, ToLocalize(isSelectMode ? kTextSelectAll : kTextReadAll));
  Extension::SetText(labelRightButton, ToLocalize(isSelectMode ? kTextCancel : kTextWrite));
  ApplyCenterButton();
}

// Locked rooms count as done because they can never be selected: with one locked and two selected
// rooms the answer is true. It is also true for an empty list and for one where every room is
// locked.
bool UiMessengerRoomList::EveryItemLockedOrSelected() const {
  return std::all_of(_items.begin(), _items.end(),
                     [](const Engine::Ref<UiFrameMessengerRoomItem>& item) { return !item || item->IsLock() || item->Select(); });
}

// Keeps the center button's text in step with what its next press will do, using the same test as
// OnClickCenter.
void UiMessengerRoomList::OnSelectChange() {
  if (!_isSelectMode) {
    Extension::SetText(labelCenterButton, ToLocalize(kTextReadAll));
    return;
  }
  Extension::SetText(labelCenterButton, ToLocalize(EveryItemLockedOrSelected() ? kTextUnselectAll : kTextSelectAll));
}

// The first press enters select mode and a later one leaves the selected rooms, after a
// confirmation.
void UiMessengerRoomList::OnClickLeft() {
  if (!_isSelectMode) {
    SetSelectMode(true);
    return;
  }
  std::vector<Engine::Ref<UiFrameMessengerRoomItem>> selected;
  for (const auto& item : _items) {
    if (item && item->Select()) selected.push_back(item);
  }
  if (selected.empty()) {
    Zov::UI::ShowToastMessage(ToLocalize(kTextNothingSelected));
    return;
  }
  // One unread room among the selected ones is enough for the unread wording. The entries need no
  // null check here, since the loop above kept only valid ones.
  const bool anyUnread = std::any_of(selected.begin(), selected.end(),
                                     [](const Engine::Ref<UiFrameMessengerRoomItem>& item) { return !item->IsRead(); });
  // The ids are taken before the box opens. A room event while it is open can hand the same
  // entries to other rooms, and reading them at the confirmation could leave the wrong
  // conversations.
  std::vector<std::string> accounts;
  for (const auto& item : selected) accounts.push_back(item->AccountId());
  const Engine::Ref<UiMessengerRoomList> self(this);
  Zov::UI::OpenMessageBoxOk(ToLocalize(kTextBoxTitle), ToLocalize(anyUnread ? kTextLeaveUnread : kTextLeave),
                            [self, accounts](Result result) {
                              if (result != Result::Ok || !self) return;
                              Net::Web::Manager::Send(std::make_shared<W::MessengerLeaveRoom>(accounts));
                              self->SetSelectMode(false);
                            });
}

void UiMessengerRoomList::OnClickCenter() {
  if (_isSelectMode) {
    // Worked out once before the loop, because each SetSelect changes the answer. With one locked,
    // one selected and one unselected room it is false, so the press selects both unlocked rooms;
    // the next press finds it true and clears them.
    const bool all = EveryItemLockedOrSelected();
    for (const auto& item : _items) {
      if (item) item->SetSelect(!all);
    }
    Extension::SetText(labelCenterButton, ToLocalize(all ? kTextSelectAll : kTextUnselectAll));
    return;
  }
  // Nothing is sent when all rooms are read. The entries are not touched here; their red dots
  // change when the list is next drawn from the store.
  if (RoomListAnyUnread()) Net::Web::Manager::Send(std::make_shared<W::MessengerReadRoomAll>());
}

// Cancels select mode when it is on, which also drops the selection; otherwise opens the popup for
// a new message.
void UiMessengerRoomList::OnClickRight() {
  if (_isSelectMode) {
    SetSelectMode(false);
    return;
  }
  Zov::UI_::OpenPopUp<PopupSendMessengerMessage::UiPopupSendMessengerMessage>(false, true);
}

}  // namespace Zov::Scene::Ui::Content::Mail::MessengerRoomList
