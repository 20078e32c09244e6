// The beginner offer's page and popups.
#include "screens/fund/beginner/ui_beginner_pay.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "core/number/number.h"
#include "core/time/time_extensions.h"
#include "core/time/timer.h"
#include "core/ui/ui_frame_extension.h"
#include "core/util/text/string_format.h"
#include "core/util/text/string_utility.h"
#include "core/util/text/text_parser.h"
#include "data/state/progress/fund_center_targets.h"
#include "data/store/categories/fund_center.h"
#include "data/tables/to_localize.h"
#include "net/protocol/fund/fund_center_calls.h"
#include "net/web_manager.h"
#include "platform/engine/date_time.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "platform/widgets/widget.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "screens/rewards/ui_reward_popups.h"
#include "screens/store/complete/ui_popup_package_buy_complete.h"
#include "screens/store/image/ui_package_web_image.h"
#include "screens/store/purchase/store_purchase.h"
#include "ui/widgets/icons/ui_item.h"
#include "ui/framework/send_then.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::Module::FundCenter::BeginnerPay {

namespace {

namespace X = Zov::Scene::Ui::Extension;
namespace P = Zov::Data::Source::Packet;
namespace W = Zov::Net::Web::Protocol;
using Zov::Extension::ToLocalize;
using Location = DevKit_::ScrollView_::ElementScrollView::Location;
using BeginnerItem = UiBeginnerPayItem;
using BeginnerPage = UiBeginnerPay;
using BeginnerPopup = UiPopupBeginnerPay;
using BeginnerDone = UiPopupBeginnerPayBuyComplete;
using DoneRow = Zov::Scene::Ui::Content::StoreBM::UiPopupPackageBuyCompleteItem;

// Title of the description box as well as of the popup that lists the collected items.
constexpr int32_t kBeginnerTextNotice = 101671;
// A format text: its one argument is the remaining time, already formatted.
constexpr int32_t kTextLeftTime = 101562;
constexpr int32_t kTextSendByMail = 106577;
// Also a format text; it takes the missing credits with thousands separators.
constexpr int32_t kTextCreditsMissing = 101904;
constexpr int32_t kTextMove = 101854;
constexpr int32_t kBeginnerTextConfirm = 101656;
constexpr int32_t kTextReady = 101902;
constexpr int32_t kTextRecieve = 102170;
constexpr int32_t kTextPopupTitle = 101903;
constexpr int32_t kTextCollected = 101906;

// Registers the row, the page and the two popups in one go during static initialization. Each
// constructor below names this constant. The strings must match the template entries they fill,
// including their spelling.
const bool kBeginnerPayTypes = [] {
  Engine::TemplateTypes::Register<BeginnerItem>(BeginnerItem::FullName).Field("item", &BeginnerItem::item);
  Engine::TemplateTypes::Register<BeginnerPage>(BeginnerPage::FullName)
      .Inherits<Zov::Scene::Ui::UiPageForZov>()
      .Field("widgetRoot", &BeginnerPage::widgetRoot)
      .Field("packageimageBanner", &BeginnerPage::packageimageBanner)
      .Field("buttonInfomation", &BeginnerPage::buttonInfomation)
      .Field("labelName", &BeginnerPage::labelName)
      .Field("scrollview", &BeginnerPage::scrollview)
      .Field("scrollviewitem", &BeginnerPage::scrollviewitem)
      .Field("widgetLabelCredit", &BeginnerPage::widgetLabelCredit)
      .Field("labelCreditInfo", &BeginnerPage::labelCreditInfo)
      .Field("widgetLabelRecieved", &BeginnerPage::widgetLabelRecieved)
      .Field("labelRecievedInfo", &BeginnerPage::labelRecievedInfo)
      .Field("widgetTimer", &BeginnerPage::widgetTimer)
      .Field("labelTime", &BeginnerPage::labelTime)
      .Field("buttonRecieve", &BeginnerPage::buttonRecieve)
      .Field("labelRecieve", &BeginnerPage::labelRecieve)
      .Field("buttonMove", &BeginnerPage::buttonMove)
      .Field("labelMove", &BeginnerPage::labelMove)
      .Field("buttonConfirm", &BeginnerPage::buttonConfirm)
      .Field("labelConfirm", &BeginnerPage::labelConfirm);
  Engine::TemplateTypes::Register<BeginnerPopup>(BeginnerPopup::FullName)
      .Inherits<Zov::Scene::Ui::PopupContent>()
      .Field("labelTitle", &BeginnerPopup::labelTitle)
      .Field("buttonClose", &BeginnerPopup::buttonClose);
  Engine::TemplateTypes::Register<BeginnerDone>(BeginnerDone::FullName)
      .Inherits<Zov::Scene::Ui::PopupContent>()
      .Field("labelTitle", &BeginnerDone::labelTitle)
      .Field("buttonClose", &BeginnerDone::buttonClose)
      .Field("labelDesc1", &BeginnerDone::labelDesc1)
      .Field("scrollview", &BeginnerDone::scrollview)
      .Field("scrollviewitem", &BeginnerDone::scrollviewitem)
      .Field("labelDesc2", &BeginnerDone::labelDesc2)
      .Field("buttonConfirm", &BeginnerDone::buttonConfirm)
      .Field("labelConfirm", &BeginnerDone::labelConfirm);
  return true;
}();

// An unbound part is skipped, so Draw can switch all its parts without testing them one by one.
template <class C>
void BeginnerShow(const Engine::Ref<C>& c, bool shown) {
  if (c) c->sceneObject()->SetActive(shown);
}

// The product's NAME and DESC carry markup for the parser, so both pass through here before they
// are shown; only the resulting text is kept.
std::string BeginnerParsed(const std::string& text) {
  return Zov::Utility::TextParser::TextParser::ParseParam(text, nullptr, false).Text;
}

// Whole seconds, cut down, to compare with END_TIME in the same unit: at 100.9 the result is 100,
// so an offer ending at 101 still counts as running.
int64_t BeginnerNow() { return Zov::Number::FloorToInt64(Vantel::Utility::Timer::SynchronizedSecond()); }

}  // namespace

// ---- reward item ----

BeginnerItem::UiBeginnerPayItem() { (void)kBeginnerPayTypes; }
// The click handler isn't copied here; a row gets its own when Set is called on it.
BeginnerItem::UiBeginnerPayItem(const UiBeginnerPayItem& other) : IScrollViewItem(other), item(other.item) {}

// Called through OnUpdateScrollViewInstance each time a row is bound to an index, so whatever
// depends on the item has to be set anew here.
void BeginnerItem::Set(int32_t itemKey, int32_t count) {
  if (!item) return;
  item->SetCount(itemKey, count);
  // A reused row answers for the item it shows now.
  item->OnClickAction([itemKey, count](int32_t) {
    // Key and count are captured by value: the popup shows what the row held when it was bound,
    // without going back to the page's list. The handler's own argument is not used.
    if (auto info = UI_::OpenPopUp<Zov::Scene::Ui::Content::Module::RewardCenter::PopUp::UiPopupItemInfo>()) {
      info->SetContents(itemKey, count);
    }
  });
  // Comes after SetCount so that the clickable area is adjusted to the row's present content.
  if (auto widget = item->sceneObject()->GetComponent<Widgets::Widget>()) widget->ResizeCollider();
}

void BeginnerItem::VisitReferences(Engine::ReferenceVisitor& v) {
  IScrollViewItem::VisitReferences(v);
  v(item);
}

// ---- page ----

BeginnerPage::UiBeginnerPay() { (void)kBeginnerPayTypes; }
// Copies the template's references only. The event, the product, the items, the pending request
// and the countdown are not carried over, so a copy starts without the other page's state and
// needs its own SetContent.
BeginnerPage::UiBeginnerPay(const UiBeginnerPay& other)
    : UiPageForZov(other), IScrollViewController(other), widgetRoot(other.widgetRoot),
      widgetLabelCredit(other.widgetLabelCredit), widgetLabelRecieved(other.widgetLabelRecieved),
      widgetTimer(other.widgetTimer), packageimageBanner(other.packageimageBanner),
      buttonInfomation(other.buttonInfomation), buttonRecieve(other.buttonRecieve), buttonMove(other.buttonMove),
      buttonConfirm(other.buttonConfirm), labelName(other.labelName), labelCreditInfo(other.labelCreditInfo),
      labelRecievedInfo(other.labelRecievedInfo), labelTime(other.labelTime), labelRecieve(other.labelRecieve),
      labelMove(other.labelMove), labelConfirm(other.labelConfirm), scrollview(other.scrollview),
      scrollviewitem(other.scrollviewitem) {}
// A page destroyed without OnClose must still stop its timer and subscription.
BeginnerPage::~UiBeginnerPay() { StopCountdown(); }

void BeginnerPage::InitializePage() {
  UiPageForZov::InitializePage();
  // Hidden until Draw has a product, so the template's placeholder texts don't show while the list
  // is on its way.
  BeginnerShow(widgetRoot, false);
  // The list takes this page as its controller once. The flag keeps a repeated InitializePage from
  // initializing it again.
  if (scrollview && !_listBound) {
    scrollview->Initialize(this);
    _listBound = true;
  }
  Engine::Ref<BeginnerPage> self(this);
  // The way data reaches the screen: RequestList asks the server, the store's list changes, and
  // this event calls Draw. The request's own callback draws nothing.
  EventHandlerExtensions::BindEvent<Zov::Data::Target::OnFundCenterBeginnerPayList>(
      Engine::Ref<UiFrame>(this), [self](const auto&) { if (self) self->Draw(); }, EventBind::WakeUpAndSleep);
  X::SetLocalized(labelMove, kTextMove);
  X::SetLocalized(labelConfirm, kBeginnerTextConfirm);
  X::SetLocalized(labelRecievedInfo, kTextReady);
  X::SetLocalized(labelRecieve, kTextRecieve);
  // Before the first Draw there is no description to show, so the press does nothing.
  X::SetClickEvent(buttonInfomation, [self] {
    if (self && self->_hasProduct) {
      Zov::UI::OpenMessageBoxOk(ToLocalize(kBeginnerTextNotice), BeginnerParsed(self->_beginnerPay.DESC), nullptr);
    }
  });
  X::SetClickEvent(buttonRecieve, [self] { if (self) self->OnClickRecieve(); });
  // The credit store's node is above the screens; the purchase seams run it.
  X::SetClickEvent(buttonMove, [] { Zov::Scene::Ui::Content::StoreBM::OpenUiCreditStore(); });
  // This button appears only when the page sits in a popup, so closing all popups also closes the
  // page's host.
  X::SetClickEvent(buttonConfirm, [] { UI_::CloseAllPopUp(); });
  // The bound item serves as the pattern for the rows and is not a row itself, so it stays hidden.
  BeginnerShow(scrollviewitem, false);
}

// Both values are stored before the request, because RequestList reads the event and Draw later
// picks the buttons by the popup flag. Content is shown only when the list's event arrives.
void BeginnerPage::SetContent(int32_t eventId, bool isPopupCall) {
  _eventId = eventId;
  _isPopupCall = isPopupCall;
  RequestList();
}

// The page comes back on top: its list again, unless the request of its
// opening is still on the way (a page opens, is given its content and comes
// on top in one go).
void BeginnerPage::OnTop() {
  UiPageForZov::OnTop();
  // An event of 0 means that no content was given yet or that the page has been closed, so there
  // is nothing to ask for.
  if (_eventId != 0 && !_listPending) RequestList();
}

void BeginnerPage::RequestList() {
  // Marked before sending, so that an OnTop coming right after SetContent finds the request
  // pending and doesn't send a second one.
  _listPending.Sent(*this);
  Engine::Ref<BeginnerPage> self(this);
  Zov::Scene::Ui::SendFor(*this,
      std::make_shared<W::FundCenterBeginnerPayList>(_eventId),
      [self](W::FundCenterBeginnerPayList&) {
        // Cleared without looking at success, so a failed answer doesn't block the next OnTop from
        // asking again.
        if (self) self->_listPending.Clear();
      },
      nullptr, nullptr,
      LockType::Delayed);
}

// Stops the countdown before the base class closes the page, so no tick reaches a closing page.
void BeginnerPage::OnClose() {
  StopCountdown();
  // The next opening gets its event from its opener: kept, it would make the
  // opening's own coming on top ask for the list a second time.
  _eventId = 0;
  UiPageForZov::OnClose();
}

// The subscription goes before the timer is stopped, so nothing the timer might still emit reaches
// ShowRemaining. Works with no timer too, as on the first Draw.
void BeginnerPage::StopCountdown() {
  _cancelable.Dispose();
  _cancelable = Rx::Disposable();
  if (_timer) _timer->Stop();
  _timer.reset();
}

// Computes the time from END_TIME at each call, not from the timer's own count, so the first
// display and later ticks follow one rule.
void BeginnerPage::ShowRemaining() {
  const int64_t left = Zov::Utility::Time::Extensions::WholeSecondsLeft(_beginnerPay.END_TIME);
  const std::string form = Zov::Utility::String::Format::ToDHMSFormat(Engine::TimeSpan::FromSecondsWhole(left));
  X::SetText(labelTime, Zov::Text::Format(ToLocalize(kTextLeftTime), form));
}

// Runs for every list event and may run many times during one opening, so each step must replace
// what the previous run left.
void BeginnerPage::Draw() {
  auto target = Zov::Data::Manager::FundCenter::BeginnerPayList();
  const auto* product = target ? target->GetFundBeginnerPay() : nullptr;
  // With no product the page stays as it is: hidden if nothing was drawn yet, otherwise with the
  // last offer.
  if (!product) return;
  // A copy, because the countdown, the description box and the receive request use it long after
  // this call, when the store may hold another list.
  _beginnerPay = *product;
  _hasProduct = true;
  BeginnerShow(widgetRoot, true);
  if (packageimageBanner) packageimageBanner->MainName(_beginnerPay.BANNER);
  X::SetText(labelName, BeginnerParsed(_beginnerPay.NAME));
  // Ends the countdown of the previous Draw; otherwise each list event would add another timer.
  StopCountdown();
  const int64_t now = BeginnerNow();
  // Runs from now to the offer's end. The result may be empty, and then the label is still filled
  // once by the direct ShowRemaining below.
  _timer = Vantel::Utility::Timer::CreateFromSeconds(now, _beginnerPay.END_TIME, int64_t{0});
  Engine::Ref<BeginnerPage> self(this);
  if (_timer) {
    // Subscribed before Start so that the first tick isn't missed.
    _cancelable = _timer->ObservableOnEverySecond().Subscribe([self](const Vantel::Utility::ITimerPtr&) {
      if (self) self->ShowRemaining();
    });
    _timer->Start();
  }
  ShowRemaining();
  // Exactly one of the three buttons shows. A reward that is ready gives buttonRecieve in either
  // setting; one that isn't gives buttonConfirm inside the popup and buttonMove on the fund
  // centre's page.
  const bool ready = _beginnerPay.ShouldRecieve();
  BeginnerShow(widgetLabelCredit, !ready);
  BeginnerShow(widgetLabelRecieved, ready);
  BeginnerShow(buttonRecieve, ready);
  BeginnerShow(buttonMove, !ready && !_isPopupCall);
  BeginnerShow(buttonConfirm, !ready && _isPopupCall);
  if (!ready) {
    // SEND_TYPE 1 shows a fixed text without an amount. Any other type tells how many credits are
    // still missing, so a LEFTOVER_GOLD of 12000 appears as 12,000.
    if (_beginnerPay.SEND_TYPE == 1) {
      X::SetLocalized(labelCreditInfo, kTextSendByMail);
    } else {
      X::SetText(labelCreditInfo, Zov::Text::Format(ToLocalize(kTextCreditsMissing),
                                                    X::ToNumberWithComma(int64_t{_beginnerPay.LEFTOVER_GOLD})));
    }
  }
  // Strictly later than now: an offer ending at 500 loses its timer at second 500, and one with an
  // END_TIME of 0 shows none.
  BeginnerShow(widgetTimer, _beginnerPay.END_TIME > now);
  // Must precede BuildAndRefresh, since the list's callbacks below read their number of rows and
  // contents from _items.
  _items = _beginnerPay.ITEM;
  if (scrollview) scrollview->BuildAndRefresh(Location::Front);
  // Left to the end, when the rows have been built and the parts switched.
  Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIPannelDepth(Engine::Ref<UiFrame>(this));
}

// Does two different things: inside the popup it only leads to the fund centre's page, and on that
// page it collects the reward.
void BeginnerPage::OnClickRecieve() {
  if (_isPopupCall) {
    // Collecting happens in the fund centre: the popup goes, its page opens.
    Close();
    Zov::Scene::Ui::Content::StoreBM::OpenUiBeginnerPay(W::FundCenterBeginnerPayList::BeginnerPayEventId);
    return;
  }
  if (!_hasProduct) return;
  // Taken before the request goes out; by the time the answer comes the page may have drawn
  // another offer.
  const std::string name = BeginnerParsed(_beginnerPay.NAME);
  // The fund centre's menu is read again after the reward whatever is open;
  // the way back to the HUD and the popup of what was given are the page's.
  Zov::Scene::Ui::SendThen(Vantel::Framework::UI::Opening::Of(*this),
      std::make_shared<W::FundcenterBeginnerReceive>(_beginnerPay.ID),
      std::function<void(W::FundcenterBeginnerReceive&, const Vantel::Framework::UI::Opening&)>(
          [](W::FundcenterBeginnerReceive& call, const Vantel::Framework::UI::Opening&) {
            // Success alone isn't enough: without the Receive data there is nothing to report, and
            // the menu isn't read again.
            if (!call.IsSuccess() || !call.Receive) return;
            Net::Web::Manager::Send(std::make_shared<W::FundCenterMenuAndReward>(), LockType::None);
          }),
      [name](W::FundcenterBeginnerReceive& call) {
        if (!call.IsSuccess() || !call.Receive) return;
        // The items are copied before the screens change, and the main page is opened ahead of the
        // popup so that the popup comes up over it.
        const auto items = call.Receive->item;
        UI_::OpenMainPage();
        if (auto popup = UI_::OpenPopUp<BeginnerDone>()) popup->SetContent(name, items);
      },
      nullptr, nullptr, LockType::Delayed);
}

// Says how many rows the list has by pushing the same pattern once per item: three items give
// three entries. Without a pattern the list stays empty.
void BeginnerPage::OnBuildScrollViewData(std::vector<Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>>& buildMeta) {
  if (!scrollviewitem) return;
  for (size_t i = 0; i < _items.size(); ++i) buildMeta.push_back(scrollviewitem);
}

void BeginnerPage::OnUpdateScrollViewInstance(int index, const Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>& item) {
  auto row = item.As<BeginnerItem>();
  // Turns down a row of another type and an index outside the current items, which protects the
  // access below if the list and _items differ in length.
  if (!row || index < 0 || index >= static_cast<int>(_items.size())) return;
  row->Set(_items[static_cast<size_t>(index)].ITEM_ID, _items[static_cast<size_t>(index)].AMOUNT);
}

// Hands over each bound reference of the page. The product and the items are plain data and need
// no visit.
void BeginnerPage::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  for (auto* ref : {&widgetRoot, &widgetLabelCredit, &widgetLabelRecieved, &widgetTimer}) v(*ref);
  v(packageimageBanner);
  for (auto* ref : {&buttonInfomation, &buttonRecieve, &buttonMove, &buttonConfirm}) v(*ref);
  for (auto* ref : {&labelName, &labelCreditInfo, &labelRecievedInfo, &labelTime, &labelRecieve, &labelMove,
                    &labelConfirm}) {
    v(*ref);
  }
  v(scrollview);
  v(scrollviewitem);
}

// ---- popup ----

BeginnerPopup::UiPopupBeginnerPay() { (void)kBeginnerPayTypes; }
// The hosted page is not copied; OnOpen creates one for each opening.
BeginnerPopup::UiPopupBeginnerPay(const UiPopupBeginnerPay& other)
    : PopupContent(other), labelTitle(other.labelTitle), buttonClose(other.buttonClose) {}

void BeginnerPopup::InitializePage() {
  PopupContent::InitializePage();
  X::SetLocalized(labelTitle, kTextPopupTitle);
  Engine::Ref<BeginnerPopup> self(this);
  X::SetClickEvent(buttonClose, [self] { if (self) self->Close(); });
}

// Hosts the same page as the fund centre, told by the true flag that it sits in a popup. If the
// page can't be opened, the popup stays up with its title and close button only.
void BeginnerPopup::OnOpen() {
  PopupContent::OnOpen();
  _beginnerPayFrame = OpenUiFrame<BeginnerPage>(true);
  if (!_beginnerPayFrame) return;
  _beginnerPayFrame->SetContent(W::FundCenterBeginnerPayList::BeginnerPayEventId, true);
  Engine::Ref<BeginnerPopup> self(this);
  // Ties the popup's life to the page's: when the page closes itself, as OnClickRecieve does, the
  // empty popup goes as well. The IsOpened test keeps it from closing a second time.
  _pageClosed = _beginnerPayFrame->OnCloseEvent.AddListener([self] {
    if (self && self->IsOpened()) self->Close();
  });
}

void BeginnerPopup::OnClose() {
  // The listener is removed before the base class closes the popup, so a page closing along with
  // it doesn't call back into Close. An id of 0 stands for no listener.
  if (_beginnerPayFrame && _pageClosed != 0) _beginnerPayFrame->OnCloseEvent.RemoveListener(_pageClosed);
  _pageClosed = 0;
  PopupContent::OnClose();
}

void BeginnerPopup::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(labelTitle);
  v(buttonClose);
  // The page was opened at run time and isn't bound by the template, but the popup holds it and so
  // must report it.
  v(_beginnerPayFrame);
}

// ---- collected popup ----

BeginnerDone::UiPopupBeginnerPayBuyComplete() { (void)kBeginnerPayTypes; }
// Leaves the items and the list's binding out, so a copy binds its own list in InitializePage.
BeginnerDone::UiPopupBeginnerPayBuyComplete(const UiPopupBeginnerPayBuyComplete& other)
    : PopupContent(other), IScrollViewController(other), labelTitle(other.labelTitle), labelDesc1(other.labelDesc1),
      labelDesc2(other.labelDesc2), labelConfirm(other.labelConfirm), buttonClose(other.buttonClose),
      buttonConfirm(other.buttonConfirm), scrollview(other.scrollview), scrollviewitem(other.scrollviewitem) {}

// Both buttons simply close: the reward was already given by the time this popup opens, so nothing
// is left to confirm with the server.
void BeginnerDone::InitializePage() {
  PopupContent::InitializePage();
  X::SetLocalized(labelTitle, kBeginnerTextNotice);
  X::SetLocalized(labelConfirm, kBeginnerTextConfirm);
  Engine::Ref<BeginnerDone> self(this);
  X::SetClickEvent(buttonClose, [self] { if (self) self->Close(); });
  X::SetClickEvent(buttonConfirm, [self] { if (self) self->Close(); });
  // As on the page, the controller is set once however often this runs.
  if (scrollview && !_listBound) {
    scrollview->Initialize(this);
    _listBound = true;
  }
  BeginnerShow(scrollviewitem, false);
}

// Expects the name already parsed, as OnClickRecieve passes it. The items are stored before the
// list is rebuilt, because the rebuild reads them; an empty list gives no rows.
void BeginnerDone::SetContent(const std::string& name, const std::vector<P::FundCenterItem>& items) {
  X::SetText(labelDesc1, name);
  X::SetLocalized(labelDesc2, kTextCollected);
  _items = items;
  if (scrollview) scrollview->BuildAndRefresh(Location::Front);
}

// One entry of the shared pattern per collected item, in the order of the answer.
void BeginnerDone::OnBuildScrollViewData(std::vector<Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>>& buildMeta) {
  if (!scrollviewitem) return;
  for (size_t i = 0; i < _items.size(); ++i) buildMeta.push_back(scrollviewitem);
}

void BeginnerDone::OnUpdateScrollViewInstance(int index, const Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>& item) {
  // The rows are the store's own purchase rows, not the page's, so the template's pattern must
  // carry that type; a row of any other type is left unfilled.
  auto row = item.As<DoneRow>();
  if (!row || index < 0 || index >= static_cast<int>(_items.size())) return;
  row->Set(_items[static_cast<size_t>(index)].ITEM_ID, _items[static_cast<size_t>(index)].AMOUNT);
}

// Covers the template's references alone; the item list holds plain records.
void BeginnerDone::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  for (auto* ref : {&labelTitle, &labelDesc1, &labelDesc2, &labelConfirm}) v(*ref);
  v(buttonClose);
  v(buttonConfirm);
  v(scrollview);
  v(scrollviewitem);
}

}  // namespace Zov::Scene::Ui::Content::Module::FundCenter::BeginnerPay
