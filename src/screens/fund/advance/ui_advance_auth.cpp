// The advance auth page, its banner, reward frame and privilege list.
#include "screens/fund/advance/ui_advance_auth.h"

#include <cmath>
#include <memory>
#include <string>

#include "core/number/number.h"
#include "core/time/timer.h"
#include "core/ui/ui_frame_extension.h"
#include "core/ui/ui_seam.h"
#include "core/util/text/string_format.h"
#include "data/state/base/inventory_targets.h"
#include "data/state/progress/fund_center_targets.h"
#include "data/store/categories/fund_center.h"
#include "data/tables/game_config_table.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/reward_tables.h"
#include "data/tables/to_localize.h"
#include "net/protocol/account/refresh_calls.h"
#include "net/protocol/fund/fund_center_calls.h"
#include "net/web_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/template_state.h"
#include "platform/widgets/button.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_facade.h"
#include "screens/fund/reward/ui_popup_reward_subtitle_group_info.h"
#include "ui/kit/element_button.h"
#include "ui/kit/own_clones.h"
#include "ui/kit/x/xui_label.h"
#include "screens/rewards/ui_reward_popups.h"
#include "screens/store/purchase/store_purchase.h"
#include "ui/widgets/icons/ui_item.h"
#include "ui/framework/send_then.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::Module::FundCenter::AdvanceAuth {

namespace {

namespace X = Zov::Scene::Ui::Extension;
namespace AuthW = Zov::Net::Web::Protocol;
using Zov::Extension::ToLocalize;
using AuthLock = Zov::Net::Web::Manager::LockType;
using AuthPage = UiAdvanceAuth;
using AuthBanner = UiAdvanceBannerSlot;
using AuthItems = UiAdvanceItemSlot;
using AuthItem = UiAdvanceItemSlotItem;
using AuthList = UiAdvanceListSlot;
using AuthRow = UiAdvanceListSlotItem;

// Key into the game config. SetContent compares the days left with this setting to decide whether
// a bought pass shows the refresh gift button.
constexpr const char* kAuthRenewalDays = "FINANCE_CENTER_COMMODITY_RENEWAL_DAYS";
// A pass this close to its end offers the renewal purchase.
constexpr int32_t kAuthRenewBuyDays = 3;

// The bool only carries the initialiser: the lambda's real work is the registration, done when
// this unit's static objects are initialised. The banner's constructor reads the constant so that
// it counts as used. Working state such as _info, _items, _next and _listWidget is not registered;
// the classes fill it at run time.
const bool kAdvanceAuthTypes = [] {
  using Engine::TemplateTypes;
  TemplateTypes::Register<AuthBanner>(AuthBanner::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("labelTitle", &AuthBanner::labelTitle)
      .Field("labelNormal", &AuthBanner::labelNormal)
      .Field("labelDays", &AuthBanner::labelDays)
      .Field("labelReceived", &AuthBanner::labelReceived)
      .Field("labelPrice", &AuthBanner::labelPrice)
      .Field("labelRenewBuy", &AuthBanner::labelRenewBuy)
      .Field("labelRefreshGift", &AuthBanner::labelRefreshGift)
      .Field("labelRenewAfter", &AuthBanner::labelRenewAfter)
      .Field("buttonReceived", &AuthBanner::buttonReceived)
      .Field("buttonBuy", &AuthBanner::buttonBuy)
      .Field("buttonRenewBuy", &AuthBanner::buttonRenewBuy)
      .Field("buttonRenewAfter", &AuthBanner::buttonRenewAfter)
      .Field("buttonRefreshGift", &AuthBanner::buttonRefreshGift);
  TemplateTypes::Register<AuthItem>(AuthItem::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("item", &AuthItem::item)
      .Field("labelName", &AuthItem::labelName);
  TemplateTypes::Register<AuthItems>(AuthItems::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("labelTitle", &AuthItems::labelTitle)
      .Field("scrollview", &AuthItems::scrollview)
      .Field("uiframeItem", &AuthItems::uiframeItem)
      .Field("grid", &AuthItems::grid);
  TemplateTypes::Register<AuthRow>(AuthRow::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("labelTitle", &AuthRow::labelTitle)
      .Field("labelInfo", &AuthRow::labelInfo)
      .Field("buttonHelp", &AuthRow::buttonHelp)
      .Field("spriteIcon", &AuthRow::spriteIcon);
  TemplateTypes::Register<AuthList>(AuthList::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("labelTitle", &AuthList::labelTitle)
      .Field("scrollview", &AuthList::scrollview)
      .Field("uiframeItem", &AuthList::uiframeItem)
      .Field("grid", &AuthList::grid);
  TemplateTypes::Register<AuthPage>(AuthPage::FullName)
      .Inherits<Zov::Scene::Ui::UiPageForZov>()
      .Field("widgetRoot", &AuthPage::widgetRoot)
      .Field("uiframeBanner", &AuthPage::uiframeBanner)
      .Field("uiframeItem", &AuthPage::uiframeItem)
      .Field("uiframeList", &AuthPage::uiframeList);
  return true;
}();

// Switches the whole scene object, so everything under it goes with the widget. An empty reference
// is skipped, which lets callers pass optional template fields unchecked.
template <class W_>
void AuthShow(const Engine::Ref<W_>& w, bool on) {
  if (w) w->sceneObject()->SetActive(on);
}

// Makes or reuses the next cell of a frame's list, under its grid, handed
// out as made and shown.
template <class TCell>
Engine::Ref<TCell> AuthNextCell(std::vector<Engine::Ref<TCell>>& cells, size_t& next, const Engine::Ref<TCell>& tmpl,
                                const Engine::Ref<Widgets::Grid>& grid) {
  Engine::Ref<TCell> cell;
  // The index next doubles as the number of cells in use. With 5 kept cells and 3 rewards, cells 0
  // to 2 are reused and 3 and 4 stay parked; with 2 kept cells and 3 rewards, the third is cloned
  // and added.
  if (next < cells.size()) {
    cell = cells[next];
  } else {
    if (!tmpl) return {};
    // Without a grid the clone goes beside its template, under the same parent. A failed clone
    // returns an empty reference before next moves, so the count in use stays right and the
    // callers stop their loop.
    cell = Engine::Instantiate(tmpl, grid ? grid->transform() : tmpl->transform()->parent()).template As<TCell>();
    if (!cell) return {};
    cells.push_back(cell);
  }
  ++next;
  // Needed for new and reused cells alike: a reused cell was parked at the start of the fill and
  // would otherwise stay so.
  DevKit_::UI_::HandOutOwnClone(cell);
  return cell;
}

}  // namespace

// The order of the tests is the rule: a waiting receipt wins over any number of days left, so a
// pass with 1 receipt and 0 days gives Receive, not Buy. With no receipt, 0 days gives Buy, 1 or 2
// give RenewBuy, and 3 or more give RenewAfter.
AdvanceAction AdvanceActionOf(const AdvanceProduct& info) {
  if (info.RECEIPT_COUNT >= 1) return AdvanceAction::Receive;
  if (info.LEFTOVER_DAY < 1) return AdvanceAction::Buy;
  if (info.LEFTOVER_DAY < kAuthRenewBuyDays) return AdvanceAction::RenewBuy;
  return AdvanceAction::RenewAfter;
}

// ---- banner ----

AuthBanner::UiAdvanceBannerSlot() { (void)kAdvanceAuthTypes; }
// Copies the template's references but not _setUp, _hasInfo, _eventId or _info. A copy therefore
// runs its own SetUp at its first fill, which matters because the tap handlers capture the banner
// they were made for.
AuthBanner::UiAdvanceBannerSlot(const UiAdvanceBannerSlot& other)
    : UiFrame(other), labelTitle(other.labelTitle), labelNormal(other.labelNormal), labelDays(other.labelDays),
      labelReceived(other.labelReceived), labelPrice(other.labelPrice), labelRenewBuy(other.labelRenewBuy),
      labelRefreshGift(other.labelRefreshGift), labelRenewAfter(other.labelRenewAfter),
      buttonReceived(other.buttonReceived), buttonBuy(other.buttonBuy), buttonRenewBuy(other.buttonRenewBuy),
      buttonRenewAfter(other.buttonRenewAfter), buttonRefreshGift(other.buttonRefreshGift) {}
AuthBanner::~UiAdvanceBannerSlot() = default;

// Runs from SetContent instead of Awake, and the flag makes later calls return at once. Only
// captions that do not depend on the pass belong here.
void AuthBanner::SetUp() {
  if (_setUp) return;
  _setUp = true;
  X::SetText(labelTitle, ToLocalize(104658));
  X::SetText(labelNormal, ToLocalize(101968));
  X::SetText(labelRefreshGift, ToLocalize(102335));
  Engine::Ref<AuthBanner> self(this);
  // The handlers read _info at the tap, not when they are wired, so wiring them once is enough:
  // after another SetContent they act on the newer pass. Before the first record the tap does
  // nothing.
  X::SetClickEvent(buttonRefreshGift, [self] {
    if (!self || !self->_hasInfo) return;
    if (auto popup = Zov::UI_::OpenPopUp<Zov::Scene::Ui::Content::Module::FundCenter::UiPopupRewardSubtitleGroupInfo>()) {
      popup->SetContents(ToLocalize(102336), ToLocalize(102337), self->_info.REFRESH_ITEM);
    }
  });
  X::SetClickEvent(buttonReceived, [self] {
    if (self) self->Receive();
  });
  // Buying and renewing share one purchase path. The loop takes pointers to the fields, so it
  // works on the banner's own references.
  for (auto* button : {&buttonRenewBuy, &buttonBuy}) {
    X::SetClickEvent(*button, [self] {
      if (self) self->BuyAdvanceAuth();
    });
  }
  // Set once, at the first fill, often while the slot is still hidden: a
  // hand-out's restore keeps these captions and taps for the next fill.
  using Widgets::TemplateState;
  // The labels for days, receipts, price and renewal are absent here because each fill that shows
  // them writes them again.
  for (const auto& label : {labelTitle, labelNormal, labelRefreshGift}) TemplateState::Keep(label, TemplateState::KeepText);
  // buttonRenewAfter is not in this list, as SetUp gives it no handler; it only carries the
  // countdown.
  for (const auto& button : {buttonRefreshGift, buttonReceived, buttonRenewBuy, buttonBuy}) {
    TemplateState::Keep(button, TemplateState::KeepHandlers);
  }
}

// The record must be stored before setButtons, which takes no argument and reads _info. _hasInfo
// opens the taps, and the event id is kept for the requests they send.
void AuthBanner::SetContent(const AdvanceProduct& info, int32_t eventId) {
  SetUp();
  _info = info;
  _hasInfo = true;
  _eventId = eventId;
  // With 0 days left the label is hidden and its text left alone, so a caption with a zero is not
  // shown.
  AuthShow(labelDays, info.LEFTOVER_DAY > 0);
  if (info.LEFTOVER_DAY > 0) X::SetText(labelDays, Zov::Text::Format(ToLocalize(102322), info.LEFTOVER_DAY));
  // Two conditions must hold: the pass is bought, and its days are under the configured limit. If
  // the limit were 10, a bought pass with 9 days left would show the button and one with 10 would
  // not.
  AuthShow(buttonRefreshGift,
           info.IS_BUY == 1 && info.LEFTOVER_DAY < Zov::Table::Manager::game_config.GetInt(kAuthRenewalDays));
  setButtons();
}

// Hides all four action buttons before showing one, so a pass that moves from one state to another
// does not leave its former button up. The refresh gift button is separate and is decided in
// SetContent.
void AuthBanner::setButtons() {
  AuthShow(buttonReceived, false);
  AuthShow(buttonRenewBuy, false);
  AuthShow(buttonRenewAfter, false);
  AuthShow(buttonBuy, false);
  switch (AdvanceActionOf(_info)) {
    case AdvanceAction::Receive:
      AuthShow(buttonReceived, true);
      X::SetText(labelReceived, Zov::Text::Format(ToLocalize(102323), _info.RECEIPT_COUNT));
      break;
    case AdvanceAction::Buy:
      AuthShow(buttonBuy, true);
      // The price text is looked up by product key at each fill that offers the purchase, rather
      // than kept in the banner.
      X::SetText(labelPrice, Zov::Scene::Ui::Content::StoreBM::GetPurchasePriceStringByCulture(_info.PRODUCT_KEY));
      break;
    case AdvanceAction::RenewBuy:
      AuthShow(buttonRenewBuy, true);
      X::SetText(labelRenewBuy, ToLocalize(102162));
      break;
    case AdvanceAction::RenewAfter: {
      AuthShow(buttonRenewAfter, true);
      // The label counts down to the next midnight of the game clock by itself.
      const int64_t now = Zov::Number::FloorToInt64(Vantel::Utility::Timer::SynchronizedSecond());
      // Seconds since midnight, from 0 to 86,399. The second modulo keeps the result in range for
      // a negative clock value, where % alone gives a negative remainder: -1 becomes 86,399.
      const int64_t intoDay = ((now % 86'400) + 86'400) % 86'400;
      // The remainder is at least 1 and at most 86,400. At clock value 90,000 the day is 3,600
      // seconds old and 82,800 are left; exactly at midnight a full day is set, not zero.
      if (labelRenewAfter) labelRenewAfter->SetTime(86'400 - intoDay, 2);
      break;
    }
  }
}

// Claims the waiting receipt for the pass in _info. The banner is not redrawn here: its buttons
// change when the page handles the pass list and calls SetContent again.
void AuthBanner::Receive() {
  if (!_hasInfo) return;
  // A local copy, so that the nested callbacks can ask for the same event without touching the
  // banner, which may have closed or been refilled by then.
  const int32_t eventId = _eventId;
  // A refresh chain of the data store after a receipt (the pass, then the
  // fund centre's marks): it starts and finishes whatever the player opens or
  // closes meanwhile; the toast is the open page's.
  Zov::Scene::Ui::SendThen(Vantel::Framework::UI::Opening::Of(*this),
      std::make_shared<AuthW::FundcenterAuthReceive>(_info.ID),
      std::function<void(AuthW::FundcenterAuthReceive&, const Vantel::Framework::UI::Opening&)>(
          [eventId](AuthW::FundcenterAuthReceive& done, const Vantel::Framework::UI::Opening&) {
            // An unsuccessful answer ends the chain here, with neither refresh sent.
            if (!done.IsSuccess()) return;
            // Opening::None ties this request to no page, unlike the receipt request above, which
            // is bound to the banner's opening.
            Zov::Scene::Ui::SendFor(Vantel::Framework::UI::Opening::None(),
                std::make_shared<AuthW::FundCenterAdvancedAuthList>(eventId), nullptr,
                [](AuthW::FundCenterAdvancedAuthList&) {
                  // Sent from the list request's callback, which keeps the order: pass list first,
                  // reward marks after it. Sending both side by side would lose that order.
                  Zov::Net::Web::Manager::Send(std::make_shared<AuthW::FundCenterReward>(), AuthLock::None);
                },
                nullptr, AuthLock::Delayed);
          }),
      nullptr, [](AuthW::FundcenterAuthReceive&) { Zov::UI::ShowToastMessage(ToLocalize(101980)); },
      nullptr, AuthLock::Delayed);
}

// Used for a first purchase and for a renewal alike; the product key and the pass ID come from the
// record of the last fill.
void AuthBanner::BuyAdvanceAuth() {
  if (!_hasInfo) return;
  const int32_t eventId = _eventId;
  // The callback captures only the event id by value, so it does not depend on the banner still
  // being there when the purchase ends.
  Zov::Scene::Ui::Content::StoreBM::BuyProductEventID(_info.PRODUCT_KEY, eventId, _info.ID, [eventId](bool ok) {
    // A purchase that did not go through shows no toast and requests no refresh.
    if (!ok) return;
    Zov::UI::ShowToastMessage(ToLocalize(101980));
    // Requests the pass list for the same event, so the page can show the new days and action. The
    // module refresh after it is sent without waiting for this answer.
    Zov::Net::Web::Manager::Send(std::make_shared<AuthW::FundCenterAdvancedAuthList>(eventId), AuthLock::Delayed);
    Zov::Net::Web::Manager::Send(std::make_shared<AuthW::Refresh>(static_cast<int32_t>(AuthW::Refresh::Flag::Module)), AuthLock::Delayed);
  });
}

void AuthBanner::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(labelTitle), v(labelNormal), v(labelDays), v(labelReceived), v(labelPrice), v(labelRenewBuy), v(labelRefreshGift);
  v(labelRenewAfter), v(buttonReceived), v(buttonBuy), v(buttonRenewBuy), v(buttonRenewAfter), v(buttonRefreshGift);
}

// ---- reward frame ----

AuthItem::UiAdvanceItemSlotItem() = default;
AuthItem::UiAdvanceItemSlotItem(const UiAdvanceItemSlotItem& other)
    : UiFrame(other), item(other.item), labelName(other.labelName) {}
AuthItem::~UiAdvanceItemSlotItem() = default;

// Cells are reused between fills, so each path has to overwrite or clear the name, icon and tap
// left by the former reward.
void AuthItem::Set(int32_t itemId, int32_t count) {
  const auto* row = Zov::Table::Manager::item_base.GetItem(itemId);
  // The button is looked up on the cell's own scene object, not taken from a registered field. A
  // cell without one still shows its reward but opens no popup.
  auto button = sceneObject()->GetComponent<Widgets::Button>();
  if (!row) {
    // An item the tables do not hold: the cell shows nothing of the reward
    // it showed before and opens no information.
    X::SetText(labelName, "");
    AuthShow(item, false);
    if (button) button->onClick.Clear();
    return;
  }
  // Brings the icon back if this cell last stood for an item that was not in the tables.
  AuthShow(item, true);
  if (item) item->SetCount(itemId, count);
  if (button) {
    // The id and count are captured by value, so the handler has to be set at each fill for the
    // popup to match the reward now shown.
    X::SetClickEvent(button, [itemId, count] {
      if (auto popup = Zov::UI_::OpenPopUp<Zov::Scene::Ui::Content::Module::RewardCenter::PopUp::UiPopupItemInfo>()) {
        popup->SetContents(itemId, count);
      }
    });
  }
  X::SetText(labelName, ToLocalize(row->NAME_));
}

void AuthItem::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(item), v(labelName);
}

AuthItems::UiAdvanceItemSlot() = default;
// The copy leaves out _items and _next: a copied frame starts with no cells and makes its own,
// instead of handing out those of the frame it was copied from.
AuthItems::UiAdvanceItemSlot(const UiAdvanceItemSlot& other)
    : UiFrame(other), labelTitle(other.labelTitle), scrollview(other.scrollview), uiframeItem(other.uiframeItem),
      grid(other.grid) {}
AuthItems::~UiAdvanceItemSlot() = default;

void AuthItems::Awake() {
  UiFrame::Awake();
  X::SetText(labelTitle, ToLocalize(101969));
}

Engine::Ref<UiAdvanceItemSlotItem> AuthItems::GetItem() { return AuthNextCell(_items, _next, uiframeItem, grid); }

// Returns the cells used by the last fill, without the parked ones behind them: with 5 kept and
// _next at 3, the first 3. The min keeps the end iterator inside the vector.
std::vector<Engine::Ref<UiAdvanceItemSlotItem>> AuthItems::Items() const {
  return {_items.begin(), _items.begin() + static_cast<std::ptrdiff_t>(std::min(_next, _items.size()))};
}

// Fills the frame from the reward group named by the pass. The template is hidden first because it
// is only the source of the clones and must not show as an extra, empty cell.
void AuthItems::SetContent(const AdvanceProduct& info) {
  AuthShow(uiframeItem, false);
  _next = 0;
  // All cells are parked before any is handed out, so when the new group is shorter the surplus
  // cells stay parked. Rewinding _next without this would leave old rewards showing.
  for (auto& cell : _items) DevKit_::UI_::ParkOwnClone(cell);
  for (const auto& reward : Zov::Table::Manager::item_group_reward.GetRewardItems(info.ITEM)) {
    auto cell = GetItem();
    // No cell means there is no template or the clone failed, so the rest of the rewards are
    // skipped; the layout below still runs for the cells already made.
    if (!cell) break;
    cell->Set(reward.Id, static_cast<int32_t>(reward.Count));
  }
  // The grid is laid out before the scroll view resets, so the reset works with the new cell
  // positions.
  if (grid) grid->Reposition();
  if (scrollview) scrollview->ResetPosition();
}

void AuthItems::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(labelTitle), v(scrollview), v(uiframeItem), v(grid);
  // The clones are held only in this vector and are not registered fields, so they are reported to
  // the visitor one by one, parked ones included.
  for (auto& c : _items) v(c);
}

// ---- privilege list ----

AuthRow::UiAdvanceListSlotItem() = default;
AuthRow::UiAdvanceListSlotItem(const UiAdvanceListSlotItem& other)
    : UiFrame(other), labelTitle(other.labelTitle), labelInfo(other.labelInfo), buttonHelp(other.buttonHelp),
      spriteIcon(other.spriteIcon) {}
AuthRow::~UiAdvanceListSlotItem() = default;

// Title, description and help are text ids; the icon is chosen by sprite name.
void AuthRow::Set(int32_t title, const std::string& spritename, int32_t desc, int32_t helpstring) {
  X::SetText(labelTitle, ToLocalize(title));
  if (spriteIcon) spriteIcon->spriteName = spritename;
  X::SetText(labelInfo, ToLocalize(desc));
  // Only the id is captured, so the help text is looked up at the tap, not at the fill.
  X::SetClickEvent(buttonHelp, [helpstring] { Zov::UI_::OpenMessageBoxOk(ToLocalize(101671), ToLocalize(helpstring)); });
}

void AuthRow::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(labelTitle), v(labelInfo), v(buttonHelp), v(spriteIcon);
}

// The values follow the field order of AdvancedTableData: title, desc, spritname, help. Reordering
// that struct would silently swap the two texts. In these rows the help id equals the description
// id, so the message box repeats the row's text.
AuthList::UiAdvanceListSlot()
    : _rows{{101970, 101971, "icon_privileges_drone", 101971},
            {101972, 101973, "icon_privileges_credit", 101973},
            {101974, 101975, "icon_privileges_transmission", 101975},
            {101976, 101977, "icon_privileges_supply", 101977},
            {101978, 101979, "icon_privileges_luckybox", 101979}} {}
// _rows is copied because it is the data to show; _items and _next are not, so the copy builds its
// own cells.
AuthList::UiAdvanceListSlot(const UiAdvanceListSlot& other)
    : UiFrame(other), labelTitle(other.labelTitle), scrollview(other.scrollview), uiframeItem(other.uiframeItem),
      grid(other.grid), _rows(other._rows) {}
AuthList::~UiAdvanceListSlot() = default;

void AuthList::Awake() {
  UiFrame::Awake();
  X::SetText(labelTitle, ToLocalize(101967));
}

Engine::Ref<UiAdvanceListSlotItem> AuthList::GetItem() { return AuthNextCell(_items, _next, uiframeItem, grid); }

std::vector<Engine::Ref<UiAdvanceListSlotItem>> AuthList::Rows() const {
  return {_items.begin(), _items.begin() + static_cast<std::ptrdiff_t>(std::min(_next, _items.size()))};
}

// The record is ignored: the rows come from _rows whatever the pass's state. The cells follow the
// same park and reuse steps as the reward frame, so a second fill makes no new clones once all
// rows have one.
void AuthList::SetContent(const AdvanceProduct&) {
  AuthShow(uiframeItem, false);
  _next = 0;
  for (auto& row : _items) DevKit_::UI_::ParkOwnClone(row);
  for (const auto& data : _rows) {
    auto row = GetItem();
    if (!row) break;
    row->Set(data.title, data.spritname, data.desc, data.help);
  }
  if (grid) grid->Reposition();
  if (scrollview) scrollview->ResetPosition();
}

void AuthList::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(labelTitle), v(scrollview), v(uiframeItem), v(grid);
  for (auto& r : _items) v(r);
}

// ---- page ----

AuthPage::UiAdvanceAuth() = default;
// _listWidget is left out of the copy; InitializePage looks it up on the page's own list.
AuthPage::UiAdvanceAuth(const UiAdvanceAuth& other)
    : UiPageForZov(other), widgetRoot(other.widgetRoot), uiframeBanner(other.uiframeBanner),
      uiframeItem(other.uiframeItem), uiframeList(other.uiframeList) {}
AuthPage::~UiAdvanceAuth() = default;

void AuthPage::InitializePage() {
  UiPageForZov::InitializePage();
  // The widget on the list's own scene object, kept because OnUiAdvanceAuth moves its top anchor
  // at each fill.
  if (uiframeList) _listWidget = uiframeList->sceneObject()->GetComponent<Widgets::Widget>();
  // The content stays hidden until the pass list is reported, so the template's placeholder state
  // is not seen while the request runs.
  AuthShow(widgetRoot, false);
  Engine::Ref<AuthPage> self(this);
  EventHandlerExtensions::BindEvent<Zov::Data::Target::OnFundCenterAdvanceAuthList>(
      Engine::Ref<UiFrame>(this), [self](const auto&) { if (self) self->OnUiAdvanceAuth(); },
      EventBind::WakeUpAndSleep);
}

// Draws nothing itself: it remembers the event and sends the request, and OnUiAdvanceAuth does the
// drawing. The id is stored first because that handler passes it on to the banner.
void AuthPage::SetContent(int32_t eventId) {
  _eventId = eventId;
  Zov::Net::Web::Manager::Send(std::make_shared<AuthW::FundCenterAdvancedAuthList>(eventId), AuthLock::None);
}

void AuthPage::OnUiAdvanceAuth() {
  AuthShow(widgetRoot, true);
  auto list = Zov::Data::Manager::FundCenter::AdvanceAuthList();
  const auto* found = list ? list->GetFundAdvancedAuth() : nullptr;
  // With no list or no pass in it, the slots keep what they last held.
  if (!found) return;
  // A copy, so the fills below do not depend on the list keeping its record in place.
  const AdvanceProduct info = *found;
  AuthShow(uiframeItem, info.IS_BUY == 0);
  // The privilege list's top edge sits under the reward frame while it
  // shows, else under the banner, whatever anchors the template gave it.
  if (_listWidget) {
    // The test mirrors the one that shows the reward frame: IS_BUY 0 anchors to that frame, any
    // other value to the banner. If the chosen frame is absent, the template's anchor stays.
    auto above = info.IS_BUY != 0 ? (uiframeBanner ? uiframeBanner->transform() : Engine::Ref<Engine::Transform>())
                                  : (uiframeItem ? uiframeItem->transform() : Engine::Ref<Engine::Transform>());
    if (above) {
      // Relative position 0.0 is the target's bottom edge, and the offset of -8 leaves a gap of 8
      // units below it.
      _listWidget->topAnchor.Set(above, 0.0f, -8);
      _listWidget->ResetAndUpdateAnchors();
      // What hangs from the list's edges (its title, its scroll view) follows
      // now, so the list's scroll view resets within its new size.
      for (const auto& rect : _listWidget->sceneObject()->GetComponentsInChildren<Widgets::UiRect>()) {
        // The list's own widget is skipped because it was updated just above; rects without
        // anchors have nothing to follow.
        if (rect && rect != _listWidget && rect->isAnchored()) rect->UpdateAnchors();
      }
    }
  }
  // The fills come after the anchors, since the list's SetContent ends with a scroll reset that
  // needs the final size.
  if (uiframeBanner) uiframeBanner->SetContent(info, _eventId);
  if (uiframeItem) uiframeItem->SetContent(info);
  if (uiframeList) uiframeList->SetContent(info);
  // Comes last, when the fills have already made their cells.
  Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIPannelDepth(Engine::Ref<UiFrame>(this));
}

void AuthPage::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(widgetRoot), v(uiframeBanner), v(uiframeItem), v(uiframeList), v(_listWidget);
}

}  // namespace Zov::Scene::Ui::Content::Module::FundCenter::AdvanceAuth
