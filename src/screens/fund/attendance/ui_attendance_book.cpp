// The attendance book page, its day slot and its tab button.
#include "screens/fund/attendance/ui_attendance_book.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "core/number/number.h"
#include "core/time/time_extensions.h"
#include "core/time/timer.h"
#include "core/ui/ui_frame_extension.h"
#include "core/ui/ui_seam.h"
#include "core/util/text/string_format.h"
#include "core/util/text/text_parser.h"
#include "data/state/progress/fund_center_targets.h"
#include "data/store/categories/fund_center.h"
#include "data/store/local/local_seams.h"
#include "data/tables/to_localize.h"
#include "net/protocol/fund/fund_center_calls.h"
#include "net/web_manager.h"
#include "platform/engine/date_time.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/seam.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/table.h"
#include "platform/widgets/widget.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_scroll_view.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_toggle.h"
#include "ui/kit/element_toggle_group.h"
#include "screens/store/image/ui_package_web_image.h"
#include "screens/store/purchase/store_purchase.h"
#include "ui/kit/own_clones.h"
#include "ui/widgets/icons/ui_icon_reddot.h"
#include "ui/widgets/icons/ui_item.h"
#include "ui/framework/send_then.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::Module::FundCenter::AttendanceBook {

namespace {

namespace X = Zov::Scene::Ui::Extension;
namespace BookW = Zov::Net::Web::Protocol;
using Zov::Extension::ToLocalize;
using BookLock = Zov::Net::Web::Manager::LockType;
using BookState = AttendanceProduct::State;
using BookPage = UiAttendanceBook;
using BookSlot = UiAttendanceBookSlotItem;
using BookTab = UiAttendanceBookTabButton;

// Shows check-in books as a page of tabs and day slots, and sends the claim and purchase requests
// behind them. SetContent stores the event id and requests the book list; the list event runs
// Draw, which sets up the tabs and hands the chosen product id to SetAttendanceBookPage, which
// fills the slots and runs the countdown. After a successful claim or purchase BookRelist requests
// the list again, so the page is redrawn from new data instead of being patched in place. The
// chosen id outlives a redraw and is cleared when the page sleeps.
constexpr const char* kBookItemInfoNode = "Zov.Shortcut.Node.OpenUiPopupPackageItemInfo";

// Registration is a side effect of giving this constant its value during static initialization. A
// new template reference needs an entry here and also in the class's copy constructor and
// VisitReferences, since all three list the members by hand.
const bool kAttendanceBookTypes = [] {
  using Engine::TemplateTypes;
  TemplateTypes::Register<BookSlot>(BookSlot::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("item", &BookSlot::item)
      .Field("labelDay", &BookSlot::labelDay)
      .Field("widgetDisable", &BookSlot::widgetDisable)
      .Field("widgetAvailable", &BookSlot::widgetAvailable)
      .Field("widgetComplete", &BookSlot::widgetComplete);
  TemplateTypes::Register<BookTab>(BookTab::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("labelName", &BookTab::labelName)
      .Field("reddot", &BookTab::reddot);
  TemplateTypes::Register<BookPage>(BookPage::FullName)
      .Inherits<Zov::Scene::Ui::UiPageForZov>()
      .Field("widgetRoot", &BookPage::widgetRoot)
      .Field("widgetTabBar", &BookPage::widgetTabBar)
      .Field("widgetBanner", &BookPage::widgetBanner)
      .Field("widgetItemList", &BookPage::widgetItemList)
      .Field("widgetBottom", &BookPage::widgetBottom)
      .Field("scrollviewTab", &BookPage::scrollviewTab)
      .Field("scrollviewItem", &BookPage::scrollviewItem)
      .Field("toggleGroupTab", &BookPage::toggleGroupTab)
      .Field("uiframeTabButton", &BookPage::uiframeTabButton)
      .Field("packageimageBanner", &BookPage::packageimageBanner)
      .Field("buttonHelp", &BookPage::buttonHelp)
      .Field("buttonBuy", &BookPage::buttonBuy)
      .Field("labelDesc", &BookPage::labelDesc)
      .Field("labelTitle", &BookPage::labelTitle)
      .Field("labelPrice", &BookPage::labelPrice)
      .Field("uiframeSlotItem", &BookPage::uiframeSlotItem)
      .Field("tableItem", &BookPage::tableItem);
  return true;
}();

// A null reference is skipped, so callers can pass widgets the template left unset.
template <class W_>
void BookShow(const Engine::Ref<W_>& w, bool on) {
  if (w) w->sceneObject()->SetActive(on);
}

// Synchronized time cut down to whole seconds. At 99.9 this gives 99, so a book with END_TIME 100
// still counts as running.
int64_t BookNow() { return Zov::Number::FloorToInt64(Vantel::Utility::Timer::SynchronizedSecond()); }

// Book names and descriptions go through the parameter parser, and only its resulting text is
// kept.
std::string BookParsed(const std::string& text) {
  return Zov::Utility::TextParser::TextParser::ParseParam(text, nullptr, false).Text;
}

// Looks the product up in the list as it is now; null means there is no list or no such id. The
// caller does not own the result, so it is used at once or copied.
const AttendanceProduct* BookOf(int32_t productId) {
  auto list = Zov::Data::Manager::FundCenter::AttendanceBookList();
  return list ? list->GetProductByProductId(productId) : nullptr;
}

// The books again, then the fund centre's menu and marks.
void BookRelist(int32_t eventId) {
  // The menu request is sent from a callback of the list request, not beside it, and that fixes
  // their order. Opening::None keeps the chain from depending on a particular open page.
  Zov::Scene::Ui::SendFor(Vantel::Framework::UI::Opening::None(),
      std::make_shared<BookW::FundCenterAttendanceBookList>(eventId), nullptr,
      [](BookW::FundCenterAttendanceBookList&) {
        Zov::Net::Web::Manager::Send(std::make_shared<BookW::FundCenterMenuAndReward>(), BookLock::None);
      },
      nullptr, BookLock::Delayed);
}

}  // namespace

// The result is a day number counted from 1, not an index. Zero in `ready` or `complete` means no
// such day was found. With days 1 and 2 complete and 3 and 4 claimable the answer is 3; with only
// 1 and 2 complete it is 2.
int32_t AttendanceFocusDay(const AttendanceProduct& book, int32_t slotCount) {
  int32_t day = 1;
  if (book.IS_BUY == 1) {
    int32_t ready = 0, complete = 0;
    for (const auto& d : book.ITEM) {
      // Takes the lowest claimable day by comparing numbers, so the order of ITEM does not matter
      // here.
      if (d.STATE == static_cast<int32_t>(BookState::ReadyToReward) && (ready == 0 || d.COM_ID < ready)) ready = d.COM_ID;
      if (d.STATE == static_cast<int32_t>(BookState::Complete)) complete = std::max(complete, d.COM_ID);
    }
    day = ready != 0 ? ready : (complete != 0 ? complete : 1);
  }
  // The caller indexes its slots with this value minus one, so it has to stay in range: day 8 with
  // 7 slots becomes 1.
  return day < 1 || day > slotCount ? 1 : day;
}

// ---- day slot ----

BookSlot::UiAttendanceBookSlotItem() { (void)kAttendanceBookTypes; }
// Only the template references are copied. The day's data and _setUp keep their defaults, so a
// copy runs its own SetUp and binds the button to itself instead of to its source.
BookSlot::UiAttendanceBookSlotItem(const UiAttendanceBookSlotItem& other)
    : UiFrame(other), item(other.item), labelDay(other.labelDay), widgetDisable(other.widgetDisable),
      widgetAvailable(other.widgetAvailable), widgetComplete(other.widgetComplete) {}
BookSlot::~UiAttendanceBookSlotItem() = default;

void BookSlot::Awake() {
  UiFrame::Awake();
  SetUp();
}

void BookSlot::SetUp() {
  // Both Awake and Set come through here, so the click is bound whichever runs first, and only
  // once.
  if (_setUp) return;
  _setUp = true;
  Engine::Ref<BookSlot> self(this);
  if (auto button = sceneObject()->GetComponent<Widgets::Button>()) {
    X::SetClickEvent(button, [self] {
      if (self) self->OnClick();
    });
  }
}

// The day's values are copied into the slot, so a later tap does not depend on the list record
// they came from.
Engine::Ref<UiAttendanceBookSlotItem> BookSlot::Set(int32_t eventId, int32_t productId, const AttendanceDay& slotItemData) {
  SetUp();
  _eventId = eventId;
  _productId = productId;
  _day = slotItemData.COM_ID;
  _itemId = slotItemData.ITEM_ID;
  _amount = slotItemData.AMOUNT;
  // Only 1 and 2 are cast to the enum. Any other number, such as 0 or 3, becomes Lock, so an
  // unknown state cannot be claimed.
  _currentState = slotItemData.STATE == 1 || slotItemData.STATE == 2 ? static_cast<BookState>(slotItemData.STATE)
                                                                       : BookState::Lock;
  if (item) item->SetCount(_itemId, _amount);
  X::SetText(labelDay, Zov::Text::Format(ToLocalize(102284), _day));
  // Both marks are set on each call because a slot from the pool still shows those of its previous
  // day.
  BookShow(widgetAvailable, _currentState == BookState::ReadyToReward);
  BookShow(widgetComplete, _currentState == BookState::Complete);
  return Engine::Ref<BookSlot>(this);
}

void BookSlot::OnClick() {
  // A locked or already claimed day opens the item's information instead; only a claimable day
  // goes on to send a request.
  if (_currentState != BookState::ReadyToReward) {
    ZOV_CALL_SEAM(Zov::Data::Local::LocalSeamsOf().RunShortcutNodeSetValues, std::string(kBookItemInfoNode),
                  std::vector<std::string>{std::to_string(_itemId), std::to_string(_amount)});
    return;
  }
  // Copied so that the reply callback needs nothing from the slot, which may show another day by
  // then.
  const int32_t eventId = _eventId;
  // The books and the marks are read again after a reward whatever is open;
  // the toast is the open page's.
  Zov::Scene::Ui::SendThen(Vantel::Framework::UI::Opening::Of(*this),
      std::make_shared<BookW::FundcenterAttendanceBookReceive>(_productId, std::to_string(_day)),
      std::function<void(BookW::FundcenterAttendanceBookReceive&, const Vantel::Framework::UI::Opening&)>(
          [eventId](BookW::FundcenterAttendanceBookReceive& done, const Vantel::Framework::UI::Opening&) {
            if (done.IsSuccess()) BookRelist(eventId);
          }),
      nullptr, [](BookW::FundcenterAttendanceBookReceive&) { Zov::UI::ShowToastMessage(ToLocalize(101928)); },
      nullptr, BookLock::Delayed);
}

// A reference member added to the slot has to be reported here too, after the base class has
// reported its own.
void BookSlot::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(item), v(labelDay), v(widgetDisable), v(widgetAvailable), v(widgetComplete);
}

// ---- tab button ----

BookTab::UiAttendanceBookTabButton() = default;
// IdInTab is not copied, so a new tab holds 0 until Set gives it a product id.
BookTab::UiAttendanceBookTabButton(const UiAttendanceBookTabButton& other)
    : UiFrame(other), labelName(other.labelName), reddot(other.reddot) {}
BookTab::~UiAttendanceBookTabButton() = default;

// The id stored here is what OnTab later reads to learn which book was chosen. The same text goes
// to each label, and the tab returns itself so that Draw can chain SetReddot.
Engine::Ref<UiAttendanceBookTabButton> BookTab::Set(int32_t id, const std::string& text) {
  IdInTab = id;
  for (auto& label : labelName) X::SetText(label, text);
  return Engine::Ref<BookTab>(this);
}

Engine::Ref<UiAttendanceBookTabButton> BookTab::SetReddot(bool isShow) {
  // The mark takes its state as text, "dot" for on and "0" for off.
  if (reddot) reddot->Set(std::string(isShow ? "dot" : "0"));
  return Engine::Ref<BookTab>(this);
}

void BookTab::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  for (auto& l : labelName) v(l);
  v(reddot);
}

// ---- page ----

BookPage::UiAttendanceBook() = default;
BookPage::UiAttendanceBook(const UiAttendanceBook& other)
    : UiPageForZov(other), widgetRoot(other.widgetRoot), widgetTabBar(other.widgetTabBar),
      widgetBanner(other.widgetBanner), widgetItemList(other.widgetItemList), widgetBottom(other.widgetBottom),
      scrollviewTab(other.scrollviewTab), scrollviewItem(other.scrollviewItem), toggleGroupTab(other.toggleGroupTab),
      uiframeTabButton(other.uiframeTabButton), packageimageBanner(other.packageimageBanner),
      buttonHelp(other.buttonHelp), buttonBuy(other.buttonBuy), labelDesc(other.labelDesc),
      labelTitle(other.labelTitle), labelPrice(other.labelPrice), uiframeSlotItem(other.uiframeSlotItem),
      tableItem(other.tableItem) {}
// Ends the per-second subscription along with the page that it writes to.
BookPage::~UiAttendanceBook() { StopTimer(); }

void BookPage::InitializePage() {
  UiPageForZov::InitializePage();
  // The root stays hidden until the first Draw, so an unfilled page is not seen. The slot and tab
  // samples are hidden because they serve only as sources for clones.
  BookShow(widgetRoot, false);
  BookShow(uiframeSlotItem, false);
  BookShow(uiframeTabButton, false);
  Engine::Ref<BookPage> self(this);
  if (toggleGroupTab) {
    // The handlers here hold a reference to the page and test it before each call, because the
    // controls and events can outlast the page.
    toggleGroupTab->SetOnToggleChangeToTrue([self](int index) {
      if (self) self->OnTab(index);
    });
  }
  X::SetClickEvent(buttonHelp, [] { Zov::UI_::OpenHelpList(kHelpKey); });
  X::SetClickEvent(buttonBuy, [self] {
    if (self) self->Buy();
  });
  // The event's own data is ignored; Draw reads the current list from the fund centre instead.
  EventHandlerExtensions::BindEvent<Zov::Data::Target::OnFundCenterAttendanceBookList>(
      Engine::Ref<UiFrame>(this), [self](const auto&) { if (self) self->Draw(); }, EventBind::WakeUpAndSleep);
}

void BookPage::OnWakeUp() { UiPageForZov::OnWakeUp(); }

// Slots, timer and selection are cleared before the base class goes to sleep. With the selection
// at 0, the next Draw starts from the first book again.
void BookPage::OnSleep() {
  ClearAttendanceBookPage();
  UiPageForZov::OnSleep();
}

// Only asks for the list; nothing is drawn here. The id is kept because slots and purchases need
// it later.
void BookPage::SetContent(int32_t eventId) {
  _eventId = eventId;
  Zov::Net::Web::Manager::Send(std::make_shared<BookW::FundCenterAttendanceBookList>(eventId), BookLock::None);
}

// The group keeps tabs that a shorter list has hidden, so inactive ones are left out here.
std::vector<Engine::Ref<UiAttendanceBookTabButton>> BookPage::TabButtons() const {
  std::vector<Engine::Ref<BookTab>> tabs;
  if (!toggleGroupTab) return tabs;
  for (const auto& toggle : toggleGroupTab->Toggles()) {
    auto tab = toggle ? toggle->sceneObject()->GetComponent<BookTab>() : Engine::Ref<BookTab>();
    if (tab && tab->sceneObject()->activeSelf()) tabs.push_back(tab);
  }
  return tabs;
}

void BookPage::Draw() {
  BookShow(widgetRoot, true);
  auto list = Zov::Data::Manager::FundCenter::AttendanceBookList();
  // The conditional yields a vector by value, so the rest of Draw works on its own copy. A missing
  // list is treated like an empty one.
  const auto books = list ? list->Products() : std::vector<AttendanceProduct>{};
  BookShow(widgetTabBar, books.size() >= 2);
  // Has to follow the line above, because the layout depends on whether the tab bar is active.
  LayOut();
  if (books.size() >= 2 && toggleGroupTab) {
    // The tabs a shorter list hid count too: shown again before any is made.
    auto members = toggleGroupTab->Members(true);
    const int held = static_cast<int>(members.size());
    const int wanted = static_cast<int>(books.size());
    // Only the shortfall is created: 3 tabs held and 5 books wanted adds 2. The members are then
    // read again to include the new ones.
    if (held < wanted && uiframeTabButton) {
      auto toggle = uiframeTabButton->sceneObject()->GetComponent<DevKit_::Toggle_::ElementToggle>();
      if (toggle) toggleGroupTab->CreateAndAddToggle(toggle, wanted - held);
      members = toggleGroupTab->Members(true);
    }
    for (size_t i = 0; i < members.size(); ++i) {
      if (!members[i]) continue;
      const bool shown = i < books.size();
      // Spare tabs are hidden, not destroyed, so a longer list can use them again.
      members[i]->sceneObject()->SetActive(shown);
      if (!shown) continue;
      if (auto tab = members[i]->sceneObject()->GetComponent<BookTab>()) {
        tab->Set(books[i].ID, BookParsed(books[i].NAME))->SetReddot(books[i].IsLeftReward());
      }
    }
    if (auto panel = toggleGroupTab->sceneObject()->GetComponentInParent<Widgets::Panel>(true)) {
      Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIPanelDepth(panel->transform());
    }
    // The group is refreshed after tabs were switched on or off and before Toggles() is read
    // below. The table then lays out the tabs that are left.
    toggleGroupTab->Refresh();
    if (auto table = toggleGroupTab->sceneObject()->GetComponent<Widgets::Table>()) table->Reposition();
    // Zero means nothing is chosen yet. Any other value is kept, so a redraw after a claim stays
    // on the same book.
    if (_selectedProductId == 0) _selectedProductId = books.front().ID;
    // Index 0 stands if the chosen book has left the list; OnTab then makes the first tab's book
    // the new choice.
    int index = 0;
    const auto& toggles = toggleGroupTab->Toggles();
    for (size_t i = 0; i < books.size() && i < toggles.size(); ++i) {
      auto tab = toggles[i] ? toggles[i]->sceneObject()->GetComponent<BookTab>() : Engine::Ref<BookTab>();
      if (tab && tab->IdInTab == _selectedProductId) {
        index = static_cast<int>(i);
        break;
      }
    }
    toggleGroupTab->Select(index, false);
    // Called directly so that the slots are filled again even when the selected tab has not
    // changed.
    OnTab(index);
  } else if (books.size() == 1) {
    // With one book there are no tabs to read, so its id replaces any earlier choice.
    SetAttendanceBookPage(books.front().ID);
  } else {
    // No book left: the last book's days go back to the pool.
    AllPush();
    StopTimer();
  }
  // Depths are adjusted last, once the tabs and slots made above are in place.
  if (scrollviewTab) Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIWidgetDepth(scrollviewTab->transform());
  Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIPannelDepth(Engine::Ref<UiFrame>(this));
}

// The banner hangs from the tab bar's lower edge, or from where the bar's top
// would be when it is hidden (one book), and the day list starts under it.
void BookPage::LayOut() {
  if (!widgetTabBar || !widgetBanner) return;
  // Reads the bar's own active flag, so callers switch the bar before they lay out.
  const bool tabs = widgetTabBar->sceneObject()->activeSelf();
  widgetBanner->topAnchor.absolute = tabs ? widgetTabBar->bottomAnchor.absolute : widgetTabBar->topAnchor.absolute;
  // The banner moves but keeps its height. With a bar from -10 to -70 and a banner 200 high, the
  // banner spans -70 to -270 with tabs and -10 to -210 without; the day list then starts at that
  // lower edge.
  widgetBanner->bottomAnchor.absolute = widgetBanner->topAnchor.absolute - widgetBanner->height();
  widgetBanner->UpdateAnchors();
  if (widgetItemList) {
    widgetItemList->topAnchor.absolute = widgetBanner->bottomAnchor.absolute;
    widgetItemList->UpdateAnchors();
  }
}

void BookPage::OnTab(int index) {
  // Both the toggle group and Draw call this, so the index is checked against the toggles present
  // now.
  if (!toggleGroupTab || index < 0 || index >= static_cast<int>(toggleGroupTab->Toggles().size())) return;
  auto toggle = toggleGroupTab->Toggles()[static_cast<size_t>(index)];
  auto tab = toggle ? toggle->sceneObject()->GetComponent<BookTab>() : Engine::Ref<BookTab>();
  if (!tab) return;
  if (scrollviewTab) {
    Zov::Scene::Ui::ExtensionUIScrollView::SmoothFocusRestrictPanel(
        scrollviewTab, tab->transform(), false, Zov::Scene::Ui::ExtensionUIScrollView::Location::Center);
  }
  // The book is found by the id on the tab, not by the tab's position in the list.
  SetAttendanceBookPage(tab->IdInTab);
}

void BookPage::AllPush() {
  for (auto& slot : _visible) {
    if (!slot) continue;
    DevKit_::UI_::ParkOwnClone(slot);
    // Parked slots leave the table, so its next Reposition does not leave room for them.
    slot->transform()->SetParent(scrollviewItem ? scrollviewItem->transform() : transform(), false);
    _pool.push_back(slot);
  }
  _visible.clear();
}

void BookPage::StopTimer() {
  // The subscription goes before the timer, so stopping the timer cannot trigger another title
  // update. The method also works when nothing is running, which lets callers use it without
  // asking.
  _countdown.Dispose();
  _countdown = Rx::Disposable();
  if (_timer) _timer->Stop();
  _timer.reset();
}

void BookPage::SetAttendanceBookPage(int32_t productId) {
  _selectedProductId = productId;
  const auto* found = BookOf(productId);
  // The old slots and countdown go before the lookup is checked, so a missing book leaves no days
  // or ticking title from the one before.
  AllPush();
  StopTimer();
  if (!found) return;
  // Copied so that the rest of the method does not rely on the list's record staying in place.
  const AttendanceProduct book = *found;
  if (book.IS_BUY == 1) {
    const int64_t now = BookNow();
    // An end time equal to now already counts as over, and the title shows zero time left without
    // starting a timer.
    if (book.END_TIME <= now) {
      X::SetText(labelTitle, Zov::Text::Format(ToLocalize(101562), X::ToDHMS(Engine::TimeSpan::FromSecondsWhole(0))));
    } else {
      // The timer runs for the remaining seconds: an end at 1000 with now at 940 gives 60.
      _timer = Vantel::Utility::Timer::CreateFromSeconds(book.END_TIME - now, int64_t{0}, false);
      Engine::Ref<BookPage> self(this);
      const int64_t end = book.END_TIME;
      auto show = [self, end] {
        if (!self) return;
        // The time left is worked out from the end time on each tick, not counted down, so a late
        // or lost tick causes no drift.
        const int64_t left = Zov::Utility::Time::Extensions::WholeSecondsLeft(end);
        X::SetText(self->labelTitle,
                   Zov::Text::Format(ToLocalize(101562), X::ToDHMS(Engine::TimeSpan::FromSecondsWhole(left))));
      };
      if (_timer) {
        // Subscribed before the start so that no tick is missed.
        _countdown = _timer->ObservableOnEverySecond().Subscribe([show](const Vantel::Utility::ITimerPtr&) { show(); });
        _timer->Start();
      }
      // Fills the title at once instead of after the first second, and also when no timer could be
      // made.
      show();
    }
  } else {
    X::SetText(labelTitle, ToLocalize(101022));
  }
  X::SetText(labelDesc, BookParsed(book.DESC));
  if (packageimageBanner) packageimageBanner->MainName(book.BANNER);
  X::SetText(labelPrice, Zov::Scene::Ui::Content::StoreBM::GetPurchasePriceStringByCulture(book.PRODUCT_KEY));
  auto parent = tableItem ? tableItem->transform() : transform();
  for (const auto& day : book.ITEM) {
    Engine::Ref<BookSlot> slot;
    // References that have become null are dropped from the pool until a usable slot turns up. A
    // new clone is made only when none is left.
    while (!slot && !_pool.empty()) {
      slot = _pool.back();
      _pool.pop_back();
    }
    if (!slot && uiframeSlotItem) slot = Engine::Instantiate(uiframeSlotItem, parent).As<BookSlot>();
    // A day without a slot is skipped, so _visible can be shorter than ITEM.
    if (!slot) continue;
    _visible.push_back(slot);
    DevKit_::UI_::HandOutOwnClone(slot);
    auto t = slot->transform();
    t->SetParent(parent, false);
    // The slot may come from another parent, so its position, rotation and scale are reset under
    // this one.
    t->localPosition(Engine::Vector3::zero());
    t->localRotation(Engine::Quaternion::identity());
    t->localScale(Engine::Vector3::one());
    // Pooled slots come back in no useful order; moving each to the end in turn makes the siblings
    // follow ITEM.
    t->SetAsLastSibling();
    slot->Set(_eventId, book.ID, day);
  }
  Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIWidgetDepth(Engine::Ref<UiFrame>(this));
  // A claimable day hides the buy bar even on a book not marked bought.
  const bool bar = book.IS_BUY == 0 && !book.IsLeftReward();
  BookShow(widgetBottom, bar);
  if (widgetItemList) {
    // Lifts the list's lower edge by the height of the buy bar, for example 120 for a bar 120
    // high, and back to 0 without one.
    widgetItemList->bottomAnchor.absolute = bar && widgetBottom ? widgetBottom->height() : 0;
    widgetItemList->UpdateAnchors();
  }
  // The slots need their final places before the scroll below aims at one of them.
  if (tableItem) tableItem->Reposition();
  // Without a slot there is nothing to index; even the fallback day 1 needs one entry.
  if (_visible.empty()) return;
  const int32_t day = AttendanceFocusDay(book, static_cast<int32_t>(_visible.size()));
  // Day 1 is at index 0. This relies on ITEM running in day order from 1 and on each day having
  // got its slot.
  const auto& target = _visible[static_cast<size_t>(day - 1)];
  if (target && scrollviewItem) {
    Zov::Scene::Ui::ExtensionUIScrollView::SmoothFocusRestrictPanel(
        scrollviewItem, target->transform(), false, Zov::Scene::Ui::ExtensionUIScrollView::Location::Center);
  }
}

void BookPage::ClearAttendanceBookPage() {
  _selectedProductId = 0;
  AllPush();
  StopTimer();
  BookShow(widgetTabBar, false);
  BookShow(widgetBottom, false);
  // Run after the tab bar is hidden, so the banner moves up to the bar's top edge.
  LayOut();
  if (widgetItemList) {
    widgetItemList->bottomAnchor.absolute = 0;
    widgetItemList->UpdateAnchors();
  }
}

// The book is looked up again at the tap, and nothing happens if it has left the list. The
// callback holds only the event id, so the list is requested again even if the page has closed
// meanwhile.
void BookPage::Buy() {
  const auto* book = BookOf(_selectedProductId);
  if (!book) return;
  const int32_t eventId = _eventId;
  Zov::Scene::Ui::Content::StoreBM::BuyProductEventID(book->PRODUCT_KEY, eventId, book->ID, [eventId](bool ok) {
    if (ok) BookRelist(eventId);
  });
}

void BookPage::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(widgetRoot), v(widgetTabBar), v(widgetBanner), v(widgetItemList), v(widgetBottom);
  v(scrollviewTab), v(scrollviewItem), v(toggleGroupTab), v(uiframeTabButton), v(packageimageBanner);
  v(buttonHelp), v(buttonBuy), v(labelDesc), v(labelTitle), v(labelPrice), v(uiframeSlotItem), v(tableItem);
  // Pooled slots are reported like visible ones, because the page goes on holding them for reuse.
  for (auto& s : _visible) v(s);
  for (auto& s : _pool) v(s);
}

}  // namespace Zov::Scene::Ui::Content::Module::FundCenter::AttendanceBook
