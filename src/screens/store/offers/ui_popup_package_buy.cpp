// The pushed package popup and the daily special package popup.
#include "screens/store/offers/ui_popup_package_buy.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "core/number/number.h"
#include "core/time/timer.h"
#include "core/ui/ui_frame_extension.h"
#include "core/ui/ui_opening.h"
#include "core/util/debug/debug.h"
#include "core/x/x_json_parser.h"
#include "data/records/account_records.h"
#include "data/store/account_state.h"
#include "data/state/commander/store_targets.h"
#include "data/store/categories/common.h"
#include "data/store/categories/store.h"
#include "data/store/local/local_seams.h"
#include "data/store/local/ordered_processes.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "net/protocol/store/store_calls.h"
#include "net/web_manager.h"
#include "platform/engine/date_time.h"
#include "platform/engine/messages.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/seam.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/rx/frame_sources.h"
#include "platform/widgets/label.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/table.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_scroll_view.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_mode_page.h"
#include "ui/hud/hud_seams.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_toggle.h"
#include "screens/store/image/ui_package_web_image.h"
#include "screens/store/package/ui_store_package_list.h"
#include "screens/store/purchase/store_purchase.h"
#include "ui/kit/own_clones.h"
#include "ui/widgets/icons/ui_icon_ship.h"

namespace Zov::Scene::Ui::Content::Popup {

namespace {

namespace X = Zov::Scene::Ui::Extension;
namespace P = Zov::Data::Source::Packet;
namespace StoreBM = Zov::Scene::Ui::Content::StoreBM;
using Zov::Extension::ToLocalize;
using BuyRow = UiPopupPackageBuyItem;
using BuyPopup = UiPopupPackageBuy;
using SpecialPopup = UiPopupSpecialPackage;

// Fills two popups whose content arrives as a string under the message name SetQueueContent. The
// pushed package comes as a popup number, a line break and the product in JSON; SetContent then
// draws it, starts a countdown if the sale ends, and binds the purchase, while the number decides
// in AskClose what the player is asked. The special popup gets product ids separated by commas,
// finds them in the store's list and hands the hits to its embedded package list. The countdown
// belongs to one content: StopCountdown ends it on new content, on closing and on destruction.
constexpr const char* kPackageItemInfoNode = "Zov.Shortcut.Node.OpenUiPopupPackageItemInfo";
constexpr int32_t kOfferTextCredit = 104795;
constexpr int32_t kOfferTextDesc = 104794;
constexpr int32_t kOfferTextWithdrawal = 104617;
constexpr int32_t kOfferTextTime = 101636;
constexpr int32_t kOfferTextNotice = 101671;
constexpr int32_t kOfferTextSpecialTitle = 102507;
constexpr int32_t kOfferTextMove = 103636;
constexpr int32_t kOfferTextNoMoreShow = 102007;

const bool kPackageOfferTypes = [] {
  Engine::TemplateTypes::Register<BuyRow>(BuyRow::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("buttonItem", &BuyRow::buttonItem)
      .Field("uiframePackageItem", &BuyRow::uiframePackageItem)
      .Field("labelItem", &BuyRow::labelItem);
  Engine::TemplateTypes::Register<BuyPopup>(BuyPopup::FullName)
      .Inherits<Zov::Scene::Ui::PopupContent>()
      .Field("packageimage", &BuyPopup::packageimage)
      .Field("labelSale", &BuyPopup::labelSale)
      .Field("buttonClose", &BuyPopup::buttonClose)
      .Field("labelDesc", &BuyPopup::labelDesc)
      .Field("uiscrollview", &BuyPopup::uiscrollview)
      .Field("table", &BuyPopup::table)
      .Field("uiframeItem", &BuyPopup::uiframeItem)
      .Field("buttonSale", &BuyPopup::buttonSale)
      .Field("labelPricePrev", &BuyPopup::labelPricePrev)
      .Field("labelPrice", &BuyPopup::labelPrice)
      .Field("widgetCredit", &BuyPopup::widgetCredit)
      .Field("labelCredit", &BuyPopup::labelCredit)
      .Field("labelCreditValue", &BuyPopup::labelCreditValue)
      .Field("labelTime", &BuyPopup::labelTime)
      .Field("labelTimeValue", &BuyPopup::labelTimeValue)
      .Field("labelWithdrawal", &BuyPopup::labelWithdrawal);
  Engine::TemplateTypes::Register<SpecialPopup>(SpecialPopup::FullName)
      .Inherits<Zov::Scene::Ui::PopupContent>()
      .Field("labelTitle", &SpecialPopup::labelTitle)
      .Field("buttonClose", &SpecialPopup::buttonClose)
      .Field("packageimageBanner", &SpecialPopup::packageimageBanner)
      .Field("uiframePakcageList", &SpecialPopup::uiframePakcageList)
      .Field("buttonMove", &SpecialPopup::buttonMove)
      .Field("labelMove", &SpecialPopup::labelMove)
      .Field("toggleNoMoreShow", &SpecialPopup::toggleNoMoreShow)
      .Field("labelNoMoreShow", &SpecialPopup::labelNoMoreShow);
  // Both popups take the hand-over under the same name and as one string, so a sender needs
  // neither their types nor their content formats to deliver it.
  Engine::Messages::Register<BuyPopup, std::string>("SetQueueContent", &BuyPopup::SetQueueContent);
  Engine::Messages::Register<SpecialPopup, std::string>("SetQueueContent", &SpecialPopup::SetQueueContent);
  return true;
}();

template <class T>
void OfferShow(const Engine::Ref<T>& part, bool shown) {
  // Parts missing from the template are skipped.
  if (part) part->sceneObject()->SetActive(shown);
}

// The synchronised clock is cut to whole seconds: 1000.9 counts as 1000, so an end at 1010 still
// shows 10 seconds left.
int64_t OfferNow() { return Zov::Number::FloorToInt64(Vantel::Utility::Timer::SynchronizedSecond()); }

// The node takes its values as text and by position, the item first and the count second: item 501
// with count 20 is passed as "501", "20".
void OfferRunItemInfo(int32_t itemKey, int32_t count) {
  ZOV_CALL_SEAM(Data::Local::LocalSeamsOf().RunShortcutNodeSetValues, std::string(kPackageItemInfoNode),
                std::vector<std::string>{std::to_string(itemKey), std::to_string(count)});
}

// Gives an empty id when there is no account record, so callers need no null check.
std::string OfferUserId() {
  auto account = Zov::Data::Manager::Common::Account();
  return account ? account->user_id : std::string();
}

}  // namespace

// ---- a content row ----

BuyRow::UiPopupPackageBuyItem() { (void)kPackageOfferTypes; }
BuyRow::UiPopupPackageBuyItem(const UiPopupPackageBuyItem& other)
    : UiFrame(other), buttonItem(other.buttonItem), uiframePackageItem(other.uiframePackageItem),
      labelItem(other.labelItem) {}

// Also runs on reused rows, so every part is written again, including the click handler with its
// numbers.
void BuyRow::Set(int32_t itemKey, int32_t count, bool glow) {
  if (uiframePackageItem) uiframePackageItem->Set(itemKey, count, glow);
  const auto* row = Zov::Table::Manager::item_base.GetItem(itemKey);
  // An item missing from the table clears the label, so a reused row does not keep the name of its
  // previous item.
  X::SetText(labelItem, row ? row->NAME() : std::string());
  // Captures just the two numbers, so the handler does not depend on the row's later content.
  X::SetClickEvent(buttonItem, [itemKey, count] { OfferRunItemInfo(itemKey, count); });
}

void BuyRow::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(buttonItem);
  v(uiframePackageItem);
  v(labelItem);
}

// ---- the pushed package ----

BuyPopup::UiPopupPackageBuy() { (void)kPackageOfferTypes; }
// Copies the template parts. The countdown, its subscriptions and the row lists are left out, so a
// copy does not share a timer or rows with its source.
BuyPopup::UiPopupPackageBuy(const UiPopupPackageBuy& other)
    : PopupContent(other), packageimage(other.packageimage), labelSale(other.labelSale), labelDesc(other.labelDesc),
      labelPricePrev(other.labelPricePrev), labelPrice(other.labelPrice), labelCredit(other.labelCredit),
      labelCreditValue(other.labelCreditValue), labelTime(other.labelTime), labelTimeValue(other.labelTimeValue),
      labelWithdrawal(other.labelWithdrawal), buttonClose(other.buttonClose), buttonSale(other.buttonSale),
      uiscrollview(other.uiscrollview), table(other.table), uiframeItem(other.uiframeItem),
      widgetCredit(other.widgetCredit) {}
// Covers a popup that is destroyed without having gone through OnClose.
BuyPopup::~UiPopupPackageBuy() { StopCountdown(); }

// Sets what is the same for every offer; prices, rows and countdown wait for SetContent.
void BuyPopup::InitializePage() {
  PopupContent::InitializePage();
  OfferShow(uiframeItem, false);
  X::SetLocalized(labelCredit, kOfferTextCredit);
  X::SetLocalized(labelDesc, kOfferTextDesc);
  X::SetLocalized(labelWithdrawal, kOfferTextWithdrawal);
  X::SetLocalized(labelTime, kOfferTextTime);
  Engine::Ref<BuyPopup> self(this);
  // Goes through AskClose, since the player's wish to leave may need an answer first. The
  // countdown's end and a purchase call Close directly.
  X::SetClickEvent(buttonClose, [self] {
    if (self) self->AskClose();
  });
}

void BuyPopup::OnClose() {
  // Comes before the base class closes, so no tick or end of the timer reaches the popup while it
  // is closing.
  StopCountdown();
  PopupContent::OnClose();
}

// May be called any number of times, also without a timer. The subscriptions go first, so stopping
// the timer cannot reach the end handler, which would request the list and close the popup. This
// also drops a close that SetQueueContent has put off to the next frame.
void BuyPopup::StopCountdown() {
  _cancelableDisposable.Clear();
  if (_time) _time->Stop();
  _time.reset();
}

void BuyPopup::ShowRemaining() {
  // Worked out from the clock on every tick instead of counted down, so a late tick causes no
  // drift. The floor of 0 covers a tick after the end: end 1000 at time 1003 gives 0, not -3.
  X::SetDHMSFromSeconds(labelTimeValue, static_cast<double>(std::max<int64_t>(0, _endTime - OfferNow())));
}

// Splits at the first line break: "1", a break and a JSON object give popup 1 and that object as
// the product. Text without a break, a number that cannot be parsed or JSON that cannot be read
// all end in the same error path, which closes the popup.
void BuyPopup::SetQueueContent(std::string content) {
  const size_t line = content.find('\n');
  int32_t popup = 0;
  std::shared_ptr<P::PackageStoreProduct> product;
  bool readable = line != std::string::npos;
  try {
    // std::stoi throws both when there are no digits and when the number is too large; the handler
    // below catches either. Digits followed by other characters are accepted, so "1x" counts as 1.
    if (readable) popup = std::stoi(content.substr(0, line));
  } catch (const std::exception&) {
    readable = false;
  }
  // Parsed only if a break was found, as otherwise `line` is npos and `line + 1` wraps to 0. The
  // view points into `content`, which lives until this method returns.
  if (readable) readable = Zov::X::XJsonParser::ToObject(product, std::string_view(content).substr(line + 1));
  if (readable) {
    SetContent(*product, popup);
    return;
  }
  Debug::LogError("UiPopupPackageBuy: the queued package cannot be read");
  // Closed on the next frame: the queue watches the close only once this
  // hand-over has returned, and must hear it to move on.
  Engine::Ref<BuyPopup> self(this);
  // Kept with the countdown's subscriptions, so content set before the next frame cancels this
  // close.
  _cancelableDisposable.Add(Rx::NextFrame().Subscribe([self](const Rx::Unit&) {
    if (self && self->IsOpened()) self->Close();
  }));
}

// Can run again on a popup that already shows an offer: the countdown, the rows and the purchase
// handler are all renewed for the new product.
void BuyPopup::SetContent(const P::PackageStoreProduct& product, int32_t popup) {
  _popup = popup;
  X::SetText(labelSale, X::ToNumberWithComma(int64_t{product.SALE_PER}) + "%");
  if (packageimage) packageimage->MainName(product.BANNER_POPUP);
  // The credit part is shown only for a package with paid gold; the value below is written either
  // way.
  OfferShow(widgetCredit, product.GOLD_PAID > 0);
  X::SetText(labelCreditValue, X::ToNumberWithComma(int64_t{product.GOLD_PAID}));
  const std::string symbol = StoreBM::GetPurchaseCurrencySymbol(product.PRODUCT_KEY);
  // The struck price is not a field read from the product: it is derived from the platform's price
  // and the discount in SALE_PER.
  const int64_t reference = StoreBM::ReferencePrice(StoreBM::GetPurchaseItemPriceDecimal(product.PRODUCT_KEY), product.SALE_PER);
  StoreBM::ShowStruckPrice(labelPricePrev, symbol + X::ToNumberWithComma(reference));
  X::SetText(labelPrice, StoreBM::GetPurchasePriceStringByCulture(product.PRODUCT_KEY));
  // Must come before the new end time is stored. A timer left from the previous offer would
  // otherwise close the popup while it shows this one.
  StopCountdown();
  _endTime = product.BUY_END_TIME;
  // An end time of 0 means an offer without a limit: both time labels are hidden and no timer is
  // made.
  const bool timed = product.BUY_END_TIME != 0;
  OfferShow(labelTime, timed);
  OfferShow(labelTimeValue, timed);
  if (timed) {
    _time = Vantel::Utility::Timer::CreateFromSeconds(OfferNow(), int64_t{product.BUY_END_TIME}, int64_t{0});
    if (_time) _time->Start();
    // Shown at once, as the label would otherwise keep its former text until the first tick.
    ShowRemaining();
    Engine::Ref<BuyPopup> self(this);
    if (_time) {
      _cancelableDisposable.Add(_time->ObservableOnEverySecond().Subscribe([self](const Vantel::Utility::ITimerPtr&) {
        if (self) self->ShowRemaining();
      }));
      // The sale is over: the store's list changes, and the offer goes.
      _cancelableDisposable.Add(_time->ObservableOnEnd().Subscribe([self](const Vantel::Utility::ITimerPtr&) {
        // Sent outside the check on the popup, because the store's list needs refreshing whether
        // or not this popup still exists.
        Net::Web::Manager::Send(std::make_shared<Net::Web::Protocol::PackageStoreProductList>(), LockType::Delayed);
        if (self && self->IsOpened()) self->Close();
      }));
    }
  }
  RefreshItem(product);
  Engine::Ref<BuyPopup> self(this);
  // The product is captured by value: the parameter is a reference, and SetQueueContent's object
  // is gone by the time of a click.
  X::SetClickEvent(buttonSale, [product, self] {
    // The purchase may be confirmed after this opening ended and the popup
    // opened again for another offer: that one stays.
    StoreBM::BuyPackageFromPopup(Vantel::Framework::UI::Opening::Of(self.As<Engine::Component>()), product, [self] {
      if (self) self->Close();
    });
  });
  // Done last, when the rows that RefreshItem cloned already exist and can be given their depth
  // too.
  if (auto mode = UI_::Mode()) Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIPannelDepth(mode);
  Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIWidgetDepth(Engine::Ref<Vantel::Framework::UI::UiFrame>(this));
}

// Prefers a parked row and clones the pattern only when there is none. The result is null if
// nothing is parked and the pattern or table is missing, or if the clone carries no row component;
// the caller has to check.
Engine::Ref<BuyRow> BuyPopup::PopItem() {
  Engine::Ref<BuyRow> row;
  if (!_item.empty()) {
    row = _item.back();
    _item.pop_back();
  } else if (uiframeItem && table) {
    auto object = Engine::ObjectOps::Instantiate(uiframeItem->sceneObject(), table->transform(), false);
    object->transform()->localScale(Engine::Vector3{1, 1, 1});
    row = object->GetComponent<BuyRow>();
  }
  if (!row) return row;
  DevKit_::UI_::HandOutOwnClone(row);
  // Parked rows come back in reverse order, so the place among the siblings is set anew to follow
  // the order of the calls.
  row->transform()->SetAsLastSibling();
  return row;
}

// Parks all shown rows before handing any out, so they can serve the new content. Going from four
// items to six reuses four rows and clones two; going from four to one leaves three parked.
void BuyPopup::RefreshItem(const P::PackageStoreProduct& product) {
  for (auto& row : _itemList) {
    if (!row) continue;
    DevKit_::UI_::ParkOwnClone(row);
    _item.push_back(row);
  }
  _itemList.clear();
  for (const auto& entry : product.ITEM) {
    auto row = PopItem();
    // Stops instead of going on to the next entry: with no spare row and no usable pattern, the
    // remaining entries would fail in the same way.
    if (!row) break;
    // Only an ACCENT of exactly 1 makes the item glow.
    row->Set(entry.ITEM_ID, entry.AMOUNT, entry.ACCENT == 1);
    _itemList.push_back(row);
  }
  // The table is laid out once, after the last row, and before the scroll position is reset.
  if (table) table->Reposition();
  if (uiscrollview) ExtensionUIScrollView::ResetPositionDelayed(uiscrollview);
}

// With popup 0 every answer closes the offer, and Yes also runs a shortcut. With popup 1, Yes
// keeps it open. Any other number, 2 for example, closes without asking.
void BuyPopup::AskClose() {
  Engine::Ref<BuyPopup> self(this);
  // The answer comes later, and the countdown may have closed the popup by then, so its state is
  // checked again when the answer arrives.
  auto closeSelf = [self] {
    if (self && self->IsOpened()) self->Close();
  };
  switch (_popup) {
    case 0:
      UI_::OpenMessageBoxYesNo(ToLocalize(kOfferTextNotice), ToLocalize(106478),
                               [closeSelf](Result result) {
                                 // The shortcut is started before the popup closes; the other
                                 // answers skip it and just close.
                                 if (result == Result::Yes) {
                                   ZOV_CALL_SEAM(Zov::Scene::Ui::Content::HudSeamsOf().RunShortcutOfBaseKey,
                                                 kCloseShortcutBaseKey);
                                 }
                                 closeSelf();
                               },
                               ToLocalize(103636), ToLocalize(101656), false, true, 0, 0);
      break;
    case 1:
      // Yes keeps the offer open, ready to buy.
      UI_::OpenMessageBoxYesNo(ToLocalize(kOfferTextNotice), ToLocalize(102508),
                               [closeSelf](Result result) {
                                 // A box that was closed counts as No here, so the offer goes as
                                 // well.
                                 if (result == Result::No || result == Result::Closed) closeSelf();
                               },
                               ToLocalize(101813), ToLocalize(101669), false, true, 0, 0);
      break;
    default:
      closeSelf();
      break;
  }
}

void BuyPopup::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(packageimage);
  for (auto* ref : {&labelSale, &labelDesc, &labelPricePrev, &labelPrice, &labelCredit, &labelCreditValue, &labelTime,
                    &labelTimeValue, &labelWithdrawal}) {
    v(*ref);
  }
  v(buttonClose);
  v(buttonSale);
  v(uiscrollview);
  v(table);
  v(uiframeItem);
  v(widgetCredit);
  // Parked and shown rows are in separate lists, and a row is in one of them at a time, so both
  // are visited.
  for (auto& row : _item) v(row);
  for (auto& row : _itemList) v(row);
}

// ---- the daily special offer ----

SpecialPopup::UiPopupSpecialPackage() { (void)kPackageOfferTypes; }
// The products are not copied, so a copy offers nothing until its own SetContent.
SpecialPopup::UiPopupSpecialPackage(const UiPopupSpecialPackage& other)
    : PopupContent(other), labelTitle(other.labelTitle), labelMove(other.labelMove),
      labelNoMoreShow(other.labelNoMoreShow), buttonClose(other.buttonClose), buttonMove(other.buttonMove),
      packageimageBanner(other.packageimageBanner), uiframePakcageList(other.uiframePakcageList),
      toggleNoMoreShow(other.toggleNoMoreShow) {}

void SpecialPopup::InitializePage() {
  PopupContent::InitializePage();
  X::SetLocalized(labelTitle, kOfferTextSpecialTitle);
  X::SetLocalized(labelMove, kOfferTextMove);
  X::SetLocalized(labelNoMoreShow, kOfferTextNoMoreShow);
  Engine::Ref<SpecialPopup> self(this);
  X::SetClickEvent(buttonClose, [self] {
    if (self) self->Close();
  });
  if (toggleNoMoreShow) {
    // Set before the listener is added, so putting the toggle in its initial state cannot reach
    // the handler that stores the player's choice.
    toggleNoMoreShow->SetToggle(false, false);
    toggleNoMoreShow->OnToggleChange.AddListener([self](bool on) {
      if (self) self->ToggleNoMoreShow_OnToggleChange(on);
    });
  }
}

void SpecialPopup::OnOpen() {
  PopupContent::OnOpen();
  // Every opening starts with the toggle off; only the player's switch writes.
  if (toggleNoMoreShow) toggleNoMoreShow->SetToggle(false, false);
}

void SpecialPopup::OnClose() {
  using Zov::Data::Local::OrderedToast::Process::SpecialPackageDailyRule;
  // Noted on every close, whether through the close button or the move button, so the daily rule
  // hears of the showing however the player left.
  SpecialPackageDailyRule::MarkShown(OfferUserId(), Engine::DateTime::UtcNow());
  PopupContent::OnClose();
}

void SpecialPopup::ToggleNoMoreShow_OnToggleChange(bool on) {
  using Zov::Data::Local::OrderedToast::Process::SpecialPackageDailyRule;
  // Passes the state on as it is, so switching the toggle off again stores false and takes the
  // choice back.
  SpecialPackageDailyRule::SetDontShowToday(OfferUserId(), on);
}

// The order of the ids decides the order of the packages. With "12,7,99" and a store that lists 7
// and 12, the result is 12, then 7; the unknown 99 is skipped. An id given twice appears twice.
void SpecialPopup::SetQueueContent(std::string content) {
  std::vector<P::PackageStoreProduct> products;
  auto store = Zov::Data::Manager::Store::PackageStoreProduct();
  std::stringstream ids(content);
  std::string id;
  // Without a store list the loop does not start, and SetContent still runs with no products.
  while (store && std::getline(ids, id, ',')) {
    for (const auto& product : store->PakcageProductList) {
      // Compared as text, so a malformed id matches nothing instead of throwing. The match is
      // exact: "07" or " 7" does not find product 7.
      if (std::to_string(product.ID) == id) {
        products.push_back(product);
        break;
      }
    }
  }
  SetContent(products);
}

// An empty list is allowed: the move button then closes the popup without opening the store.
// Returns the popup itself, so a caller can go on with it.
Engine::Ref<SpecialPopup> SpecialPopup::SetContent(const std::vector<P::PackageStoreProduct>& products) {
  _products = products;
  if (uiframePakcageList) uiframePakcageList->Set(_products, std::string(), 0, false);
  Engine::Ref<SpecialPopup> self(this);
  const bool any = !_products.empty();
  // Taken as a number now, so the handler does not depend on _products, which later content
  // replaces. For packages 12 and 7 the store opens with 12.
  const int32_t first = any ? _products.front().ID : 0;
  X::SetClickEvent(buttonMove, [self, any, first] {
    // The popup closes first, and the store opens after it.
    if (self) self->Close();
    if (any) StoreBM::OpenUiPackageStore(std::string(), first);
  });
  return self;
}

// The products are plain records from the server and hold no scene references, so they are not
// visited.
void SpecialPopup::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  for (auto* ref : {&labelTitle, &labelMove, &labelNoMoreShow}) v(*ref);
  v(buttonClose);
  v(buttonMove);
  v(packageimageBanner);
  v(uiframePakcageList);
  v(toggleNoMoreShow);
}

}  // namespace Zov::Scene::Ui::Content::Popup
