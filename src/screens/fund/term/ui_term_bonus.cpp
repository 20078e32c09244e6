// The term bonus page and its product slot.
#include "screens/fund/term/ui_term_bonus.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "core/number/number.h"
#include "core/time/timer.h"
#include "core/ui/ui_frame_extension.h"
#include "core/ui/ui_seam.h"
#include "core/util/text/string_format.h"
#include "core/util/text/text_parser.h"
#include "data/state/base/inventory_targets.h"
#include "data/state/progress/fund_center_targets.h"
#include "data/store/categories/fund_center.h"
#include "data/store/local/local_seams.h"
#include "data/tables/game_config_table.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "net/protocol/fund/fund_center_calls.h"
#include "net/web_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/seam.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/table.h"
#include "platform/widgets/widget.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_facade.h"
#include "screens/fund/reward/ui_popup_reward_subtitle_group_info.h"
#include "ui/kit/element_button.h"
#include "screens/store/image/ui_package_web_image.h"
#include "screens/store/purchase/store_purchase.h"
#include "ui/kit/own_clones.h"
#include "ui/widgets/icons/ui_item.h"
#include "ui/framework/send_then.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::Module::FundCenter::TermBonus {

namespace {

namespace X = Zov::Scene::Ui::Extension;
namespace TermW = Zov::Net::Web::Protocol;
using Zov::Extension::ToLocalize;
using TermLock = Zov::Net::Web::Manager::LockType;
using TermSlot = UiTermBonusSlot;
using TermPage = UiTermBonus;

constexpr const char* kTermItemInfoNode = "Zov.Shortcut.Node.OpenUiPopupPackageItemInfo";

const bool kTermBonusTypes = [] {
  using Engine::TemplateTypes;
  // List members such as widgetRewards and labelRewardName are separate fields that SetRewards
  // matches by index, so their entries must be in the same order.
  TemplateTypes::Register<TermSlot>(TermSlot::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("packageimageBanner", &TermSlot::packageimageBanner)
      .Field("labelTitle", &TermSlot::labelTitle)
      .Field("labelDesc", &TermSlot::labelDesc)
      .Field("labelTotalCaption", &TermSlot::labelTotalCaption)
      .Field("labelRemainDay", &TermSlot::labelRemainDay)
      .Field("labelPrice", &TermSlot::labelPrice)
      .Field("labelReceive", &TermSlot::labelReceive)
      .Field("labelRenewal", &TermSlot::labelRenewal)
      .Field("labelGift", &TermSlot::labelGift)
      .Field("labelDailyCaption", &TermSlot::labelDailyCaption)
      .Field("labelDailyRemain", &TermSlot::labelDailyRemain)
      .Field("labelDailyTimer", &TermSlot::labelDailyTimer)
      .Field("widgetRewards", &TermSlot::widgetRewards)
      .Field("labelRewardName", &TermSlot::labelRewardName)
      .Field("labelRewardNumber", &TermSlot::labelRewardNumber)
      .Field("buttonBuy", &TermSlot::buttonBuy)
      .Field("buttonReceive", &TermSlot::buttonReceive)
      .Field("buttonRenewal", &TermSlot::buttonRenewal)
      .Field("buttonGift", &TermSlot::buttonGift)
      .Field("buttonHelp", &TermSlot::buttonHelp)
      .Field("buttonDailyClose", &TermSlot::buttonDailyClose)
      .Field("spriteTagNew", &TermSlot::spriteTagNew)
      .Field("spriteTagHot", &TermSlot::spriteTagHot)
      .Field("spriteTagBigSale", &TermSlot::spriteTagBigSale)
      .Field("widgetDaily", &TermSlot::widgetDaily)
      .Field("gridDaily", &TermSlot::gridDaily)
      .Field("widgetCell", &TermSlot::widgetCell)
      .Field("itemCell", &TermSlot::itemCell)
      .Field("labelCellName", &TermSlot::labelCellName);
  TemplateTypes::Register<TermPage>(TermPage::FullName)
      .Inherits<Zov::Scene::Ui::UiPageForZov>()
      .Field("widgetRoot", &TermPage::widgetRoot)
      .Field("labelEmpty", &TermPage::labelEmpty)
      .Field("uiframeSlot", &TermPage::uiframeSlot)
      .Field("scrollview", &TermPage::scrollview)
      .Field("table", &TermPage::table);
  return true;
}();

template <class W_>
void TermShow(const Engine::Ref<W_>& w, bool on) {
  // A widget that is not assigned is skipped, so callers need no test of their own.
  if (w) w->sceneObject()->SetActive(on);
}

std::string TermItemName(int32_t itemId) {
  const auto* row = Zov::Table::Manager::item_base.GetItem(itemId);
  // An unknown item, or one whose NAME_ is 0, gives an empty string rather than a failed lookup.
  return row && row->NAME_ != 0 ? ToLocalize(row->NAME_) : std::string();
}

std::string TermParsed(const std::string& text) {
  return Zov::Utility::TextParser::TextParser::ParseParam(text, nullptr, false).Text;
}

// The products again, then the fund centre's menu and marks.
void TermRelist(int32_t eventId) {
  // The menu call is sent from the list call's handler, so the two go one after the other. Only
  // the event id is needed, which lets this run without a slot or page at hand.
  Zov::Scene::Ui::SendFor(Vantel::Framework::UI::Opening::None(),
      std::make_shared<TermW::FundCenterDateBonusList>(eventId), nullptr,
      [](TermW::FundCenterDateBonusList&) {
        Zov::Net::Web::Manager::Send(std::make_shared<TermW::FundCenterMenuAndReward>(), TermLock::None);
      },
      nullptr, TermLock::Delayed);
}

}  // namespace

// ---- pure rules ----

std::vector<TermProduct> TermBonusListOrder(std::vector<TermProduct> products) {
  // More waiting receipts come first, then fewer days left, then the higher ID. With (ID,
  // receipts, days) of (5,0,0), (9,0,12), (7,0,0) and (3,2,10), the order is 3, 7, 5, 9. Entries
  // equal in all three keep their incoming order.
  std::stable_sort(products.begin(), products.end(), [](const TermProduct& a, const TermProduct& b) {
    if (a.RECEIPT_COUNT != b.RECEIPT_COUNT) return a.RECEIPT_COUNT > b.RECEIPT_COUNT;
    if (a.LEFTOVER_DAY != b.LEFTOVER_DAY) return a.LEFTOVER_DAY < b.LEFTOVER_DAY;
    const bool aWaits = a.RECEIPT_COUNT >= 1, bWaits = b.RECEIPT_COUNT >= 1;
    if (aWaits != bWaits) return aWaits;
    return a.ID > b.ID;
  });
  return products;
}

int64_t TermBonusSecondsToMidnight(int64_t nowSeconds) {
  constexpr int64_t kDay = 86'400;
  // In C++ the remainder takes the sign of the dividend, so the day is added and the remainder
  // taken again to stay within 0 to 86,399. For -1 this gives 86,399, hence 1 second left.
  const int64_t intoDay = ((nowSeconds % kDay) + kDay) % kDay;
  // The result runs from 1 to 86,400 and is never 0: exactly at midnight a full day is left. For
  // 90,000 the day is 3,600 seconds old, leaving 82,800.
  return kDay - intoDay;
}

// ---- slot ----

TermSlot::UiTermBonusSlot() { (void)kTermBonusTypes; }
// Only the widget references are copied. The set-up flag, the product and the timer are not
// carried over, so a clone wires its own taps and does not share a countdown.
TermSlot::UiTermBonusSlot(const UiTermBonusSlot& other)
    : UiFrame(other), packageimageBanner(other.packageimageBanner), labelTitle(other.labelTitle),
      labelDesc(other.labelDesc), labelTotalCaption(other.labelTotalCaption), labelRemainDay(other.labelRemainDay),
      labelPrice(other.labelPrice), labelReceive(other.labelReceive), labelRenewal(other.labelRenewal),
      labelGift(other.labelGift), labelDailyCaption(other.labelDailyCaption),
      labelDailyRemain(other.labelDailyRemain), labelDailyTimer(other.labelDailyTimer),
      widgetRewards(other.widgetRewards), labelRewardName(other.labelRewardName),
      labelRewardNumber(other.labelRewardNumber), buttonBuy(other.buttonBuy), buttonReceive(other.buttonReceive),
      buttonRenewal(other.buttonRenewal), buttonGift(other.buttonGift), buttonHelp(other.buttonHelp),
      buttonDailyClose(other.buttonDailyClose), spriteTagNew(other.spriteTagNew), spriteTagHot(other.spriteTagHot),
      spriteTagBigSale(other.spriteTagBigSale), widgetDaily(other.widgetDaily), gridDaily(other.gridDaily),
      widgetCell(other.widgetCell), itemCell(other.itemCell), labelCellName(other.labelCellName) {}
// Ends the subscription and the timer along with the slot.
TermSlot::~UiTermBonusSlot() { Release(); }

void TermSlot::Awake() {
  UiFrame::Awake();
  SetUp();
}

void TermSlot::SetUp() {
  // Awake and Set both come here, whichever is first; the flag keeps the taps and captions from
  // being set twice.
  if (_setUp) return;
  _setUp = true;
  Engine::Ref<TermSlot> self(this);
  X::SetClickEvent(buttonHelp, [self] {
    if (self) TermShow(self->widgetDaily, true);
  });
  X::SetClickEvent(buttonDailyClose, [self] {
    if (self) TermShow(self->widgetDaily, false);
  });
  X::SetClickEvent(buttonGift, [self] {
    // Before the first Set there is no product, so the tap does nothing. The items are read at the
    // time of the tap and so belong to the latest Set.
    if (!self || !self->_hasInfo) return;
    if (auto popup = Zov::UI_::OpenPopUp<Zov::Scene::Ui::Content::Module::FundCenter::UiPopupRewardSubtitleGroupInfo>()) {
      // The contents follow the opening because the popup makes its reward list in OnOpen.
      popup->SetContents(ToLocalize(102336), ToLocalize(102337), self->_refreshRewardItems);
    }
  });
  X::SetClickEvent(buttonBuy, [self] {
    if (self) self->Buy();
  });
  X::SetClickEvent(buttonReceive, [self] {
    if (self) self->Receive();
  });
  // The renewal button only counts down.
  if (buttonRenewal) buttonRenewal->isEnabled(false);
  X::SetText(labelTotalCaption, ToLocalize(102320));
  X::SetText(labelDailyCaption, ToLocalize(102321));
  // This caption stands until SetButtons starts a countdown, which writes the time left over the
  // same label.
  X::SetText(labelRenewal, ToLocalize(101289));
  X::SetText(labelGift, ToLocalize(102335));
  TermShow(labelDailyTimer, false);
  TermShow(widgetDaily, false);
}

void TermSlot::Set(const TermProduct& info, int32_t eventId) {
  // Must come before the rest: a SetUp run afterwards would put the fixed renewal caption back
  // over a running countdown.
  SetUp();
  // The taps and the SetRewards, SetTag and SetButtons steps below read this member, not the
  // parameter, so it has to be stored before they run.
  _info = info;
  _hasInfo = true;
  _eventId = eventId;
  X::SetText(labelDesc, TermParsed(info.DESC));
  X::SetText(labelTitle, TermParsed(info.NAME));
  if (packageimageBanner) packageimageBanner->MainName(info.BANNER);
  // Slots are reused between draws, so without this the previous product's items would remain in
  // the gift popup.
  _refreshRewardItems.clear();
  for (const auto& item : info.REFRESH_ITEM) {
    Zov::Data::Target::Item reward;
    reward.Id = item.ITEM_ID;
    reward.Count = item.AMOUNT;
    _refreshRewardItems.push_back(reward);
  }
  // The same threshold decides between the renewal offer and the countdown in SetButtons, so the
  // gift button and the buttons there change on the same day.
  const int32_t renewalDays = Zov::Table::Manager::game_config.GetInt(kRenewalDaysKey);
  // Below 1 no term is running: the general daily caption takes the place of both remaining-day
  // labels, and no gift is offered.
  if (info.LEFTOVER_DAY < 1) {
    TermShow(labelRemainDay, false);
    TermShow(labelDailyRemain, false);
    TermShow(labelDailyCaption, true);
    TermShow(buttonGift, false);
  } else {
    TermShow(labelDailyCaption, false);
    const std::string left = Zov::Text::Format(ToLocalize(102322), info.LEFTOVER_DAY);
    TermShow(labelRemainDay, true);
    TermShow(labelDailyRemain, true);
    X::SetText(labelRemainDay, left);
    X::SetText(labelDailyRemain, left);
    // The gift shows only inside the renewal window and when there is something to list. With a
    // threshold of 3, it can show at 2 days left but not at 3.
    TermShow(buttonGift, info.LEFTOVER_DAY < renewalDays && !_refreshRewardItems.empty());
  }
  SetRewards();
  SetTag();
  SetButtons();
}

void TermSlot::SetRewards() {
  const auto& items = _info.ITEM;
  // The loop runs over the widgets, not the items, so leftovers from an earlier product are
  // hidden: three widgets and two items hide the third. Items beyond the last widget are not
  // shown.
  for (size_t i = 0; i < widgetRewards.size(); ++i) {
    const bool shown = i < items.size();
    TermShow(widgetRewards[i], shown);
    if (!shown) continue;
    const auto& item = items[i];
    // Each label list is checked on its own, since it may be shorter than the widget list.
    if (i < labelRewardName.size()) X::SetText(labelRewardName[i], TermItemName(item.ITEM_ID));
    // The whole term's amount, in 64 bits: days times the daily amount.
    if (i < labelRewardNumber.size()) {
      // Widening both factors first avoids 32-bit overflow: 30 days of 100,000,000 make
      // 3,000,000,000, above the limit of 2,147,483,647.
      X::SetText(labelRewardNumber[i], X::ToNumberWithComma(int64_t{_info.DAYS} * int64_t{item.AMOUNT}));
    }
  }
  // The daily panel lists the same items, but with the amount for one day, not multiplied by the
  // term.
  for (size_t i = 0; i < widgetCell.size(); ++i) {
    const bool shown = i < items.size();
    TermShow(widgetCell[i], shown);
    if (!shown) continue;
    const int32_t key = items[i].ITEM_ID;
    const int32_t amount = items[i].AMOUNT;
    if (i < itemCell.size() && itemCell[i]) {
      itemCell[i]->SetCount(key, amount);
      // The id and amount are captured by value, so the tap does not depend on _info or on the
      // slot still existing.
      itemCell[i]->OnClickAction([key, amount](int32_t) {
        ZOV_CALL_SEAM(Zov::Data::Local::LocalSeamsOf().RunShortcutNodeSetValues, std::string(kTermItemInfoNode),
                      std::vector<std::string>{std::to_string(key), std::to_string(amount)});
      });
    }
    if (i < labelCellName.size()) X::SetText(labelCellName[i], TermItemName(key));
  }
  // Laid out only after the loop has settled which cells are visible.
  if (gridDaily) gridDaily->Reposition();
}

void TermSlot::SetTag() {
  // All three are cleared first because a reused slot may still show the previous product's tag.
  TermShow(spriteTagNew, false);
  TermShow(spriteTagHot, false);
  TermShow(spriteTagBigSale, false);
  switch (static_cast<TermProduct::Tag>(_info.TAG)) {
    case TermProduct::Tag::New: TermShow(spriteTagNew, true); break;
    case TermProduct::Tag::Hot: TermShow(spriteTagHot, true); break;
    case TermProduct::Tag::BigSale: TermShow(spriteTagBigSale, true); break;
    // A tag number outside the three cases leaves every tag hidden.
    default: break;
  }
}

void TermSlot::SetButtons() {
  // The old subscription has to end before a new state is chosen; otherwise it would go on writing
  // to labelRenewal, and a second one could be added beside it.
  _countdown.Dispose();
  _countdown = Rx::Disposable();
  TermShow(buttonBuy, false);
  TermShow(buttonReceive, false);
  TermShow(buttonRenewal, false);
  const int32_t renewalDays = Zov::Table::Manager::game_config.GetInt(kRenewalDaysKey);
  const std::string price = Zov::Scene::Ui::Content::StoreBM::GetPurchasePriceStringByCulture(_info.PRODUCT_KEY);
  // The order of the branches matters, as waiting receipts win over everything else. With a
  // threshold of 3: one receipt and 10 days left shows receive; no receipts and 0 days shows buy;
  // 10 days shows the countdown; 2 days shows buy at the renewal price.
  if (_info.RECEIPT_COUNT >= 1) {
    TermShow(buttonReceive, true);
    X::SetText(labelReceive, Zov::Text::Format(ToLocalize(102323), _info.RECEIPT_COUNT));
  } else if (_info.LEFTOVER_DAY < 1) {
    TermShow(buttonBuy, true);
    X::SetText(labelPrice, price);
  } else if (_info.LEFTOVER_DAY >= renewalDays) {
    TermShow(buttonRenewal, true);
    const int64_t nowTick = Vantel::Utility::Timer::SynchronizedTick();
    // The fraction of the second is dropped before the day is worked out, so the time left is
    // rounded up to a whole second.
    const int64_t left =
        TermBonusSecondsToMidnight(Zov::Number::FloorToInt64(Vantel::Utility::Timer::SynchronizedSecond()));
    // The timer counts in ticks of 100 nanoseconds, 10,000,000 to the second, so 82,800 seconds
    // add 828,000,000,000 ticks.
    const int64_t endTick = nowTick + left * 10'000'000;
    Vantel::Utility::Timer::SetOrCreate(_timer, nowTick, endTick);
    Engine::Ref<TermSlot> self(this);
    auto show = [self](const Vantel::Utility::ITimerPtr& timer) {
      // Clamped at zero so that a notice arriving after the end cannot show a negative time.
      if (self && timer) X::SetDHMSFromSeconds(self->labelRenewal, std::max(0.0, timer->RemainSeconds()));
    };
    if (_timer) {
      _countdown = _timer->ObservableOnEverySecond().Subscribe(show);
      // Called once directly so the label has the time at once instead of waiting for the next
      // notice.
      show(_timer);
    }
  } else {
    TermShow(buttonBuy, true);
    // Renewal uses the same button and the same Buy path as a first purchase; only the text before
    // the price differs.
    X::SetText(labelPrice, ToLocalize(102162) + " " + price);
  }
}

void TermSlot::Release() {
  // The destructor, the page's OnSleep and each Draw come here, so it must bear repeated calls.
  // The subscription goes before the timer stops, and the countdown returns only with the next
  // Set.
  _countdown.Dispose();
  _countdown = Rx::Disposable();
  if (_timer) _timer->Stop();
  _timer.reset();
}

void TermSlot::Receive() {
  if (!_hasInfo) return;
  // Copied out so that the handler does not need the slot, which may be parked or showing another
  // product by then.
  const int32_t eventId = _eventId;
  // The reward is told, and the list and the marks are read again after it,
  // whatever is open.
  Zov::Scene::Ui::SendThen(Vantel::Framework::UI::Opening::Of(*this),
      std::make_shared<TermW::FundcenterdatebonusReceive>(_info.ID),
      [eventId](TermW::FundcenterdatebonusReceive& done, const Vantel::Framework::UI::Opening&) {
        // On failure there is neither a message nor a new list, and the slot keeps what it shows.
        if (!done.IsSuccess()) return;
        Zov::UI::ShowToastMessage(ToLocalize(101919));
        TermRelist(eventId);
      },
      nullptr, nullptr, nullptr, TermLock::Delayed);
}

void TermSlot::Buy() {
  if (!_hasInfo) return;
  const int32_t eventId = _eventId;
  // The purchase callback also holds just the event id, and a purchase that did not go through
  // leaves the list alone.
  Zov::Scene::Ui::Content::StoreBM::BuyProductEventID(_info.PRODUCT_KEY, eventId, _info.ID, [eventId](bool ok) {
    if (ok) TermRelist(eventId);
  });
}

void TermSlot::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(packageimageBanner);
  // The loop goes over pointers so that the visitor receives the members themselves; a list of
  // references by value would hand it temporary copies.
  for (auto* l : {&labelTitle, &labelDesc, &labelTotalCaption, &labelRemainDay, &labelPrice, &labelReceive,
                  &labelRenewal, &labelGift, &labelDailyCaption, &labelDailyRemain, &labelDailyTimer}) {
    v(*l);
  }
  for (auto& w : widgetRewards) v(w);
  for (auto& l : labelRewardName) v(l);
  for (auto& l : labelRewardNumber) v(l);
  v(buttonBuy), v(buttonReceive), v(buttonRenewal), v(buttonGift), v(buttonHelp), v(buttonDailyClose);
  v(spriteTagNew), v(spriteTagHot), v(spriteTagBigSale), v(widgetDaily), v(gridDaily);
  for (auto& w : widgetCell) v(w);
  for (auto& i : itemCell) v(i);
  for (auto& l : labelCellName) v(l);
}

// ---- page ----

TermPage::UiTermBonus() = default;
// The slots already made are not copied, so two pages never draw into the same ones.
TermPage::UiTermBonus(const UiTermBonus& other)
    : UiPageForZov(other), widgetRoot(other.widgetRoot), labelEmpty(other.labelEmpty), uiframeSlot(other.uiframeSlot),
      scrollview(other.scrollview), table(other.table) {}
TermPage::~UiTermBonus() = default;

void TermPage::InitializePage() {
  UiPageForZov::InitializePage();
  TermShow(widgetRoot, false);
  // This slot is the pattern that GetItem clones, so it stays hidden and is never filled itself.
  TermShow(uiframeSlot, false);
  X::SetText(labelEmpty, ToLocalize(102780));
  Engine::Ref<Widgets::ScrollView> view = scrollview;
  if (table) {
    // Each new layout of the table, such as the one ending Draw, puts the scroll view back to its
    // start.
    table->onReposition.AddListener([view] {
      if (view) view->ResetPosition();
    });
  }
  Engine::Ref<TermPage> self(this);
  // Draw is called from this event alone; the handler in SetContent only shows the root and the
  // empty label. The binding is tied to the page's waking and sleeping.
  EventHandlerExtensions::BindEvent<Zov::Data::Target::OnFundCenterDateBonusList>(
      Engine::Ref<UiFrame>(this), [self](const auto&) { if (self) self->Draw(); }, EventBind::WakeUpAndSleep);
}

void TermPage::OnSleep() {
  // Stops every countdown while the page sleeps, parked slots included.
  for (auto& slot : _slots) {
    if (slot) slot->Release();
  }
  UiPageForZov::OnSleep();
}

void TermPage::SetContent(int32_t eventId) {
  // Stored before the call goes out because Draw passes it to each slot, which needs it for buying
  // and for asking for the list again.
  _eventId = eventId;
  Engine::Ref<TermPage> self(this);
  Zov::Scene::Ui::SendFor(*this,
      std::make_shared<TermW::FundCenterDateBonusList>(eventId), nullptr,
      [self](TermW::FundCenterDateBonusList& call) {
        TermShow(self->widgetRoot, true);
        // An answer without a body counts as empty, just like one with no products.
        TermShow(self->labelEmpty, !call.Receive || call.Receive->fund_list.empty());
      },
      nullptr, TermLock::None);
}

Engine::Ref<UiTermBonusSlot> TermPage::GetItem() {
  Engine::Ref<UiTermBonusSlot> slot;
  // Slots from earlier draws are used up before new ones are cloned: with three made and five
  // products, three are reused and two added. The list never shrinks.
  if (_next < _slots.size()) {
    slot = _slots[_next];
  } else {
    if (!uiframeSlot) return {};
    slot = Engine::Instantiate(uiframeSlot, table ? table->transform() : transform()).As<UiTermBonusSlot>();
    if (!slot) return {};
    _slots.push_back(slot);
  }
  // Advanced only once a slot is in hand, so a failed clone is not counted as in use.
  ++_next;
  DevKit_::UI_::HandOutOwnClone(slot);
  return slot;
}

void TermPage::Draw() {
  TermShow(widgetRoot, true);
  // Starts the reuse over; every slot is parked below, and those that GetItem does not hand out
  // again stay parked.
  _next = 0;
  for (auto& slot : _slots) {
    if (!slot) continue;
    // Released before parking, since a slot that is not reused would otherwise keep its countdown
    // running.
    slot->Release();
    DevKit_::UI_::ParkOwnClone(slot);
  }
  auto list = Zov::Data::Manager::FundCenter::DateBonusList();
  if (list) {
    for (const auto& product : TermBonusListOrder(list->Products())) {
      auto slot = GetItem();
      // Without a pattern or a clone the next product would fare no better, so the drawing stops
      // here.
      if (!slot) break;
      // Moving each slot to the end in turn makes the sibling order match the sorted products,
      // whatever order the slots had before.
      slot->transform()->SetAsLastSibling();
      slot->Set(product, _eventId);
    }
  }
  if (table) table->Reposition();
  Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIPannelDepth(Engine::Ref<UiFrame>(this));
}

std::vector<Engine::Ref<UiTermBonusSlot>> TermPage::Slots() const {
  // Returns only the slots handed out by the last Draw; the lower of the two sizes keeps the range
  // inside the list.
  return {_slots.begin(), _slots.begin() + static_cast<std::ptrdiff_t>(std::min(_next, _slots.size()))};
}

void TermPage::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(widgetRoot), v(labelEmpty), v(uiframeSlot), v(scrollview), v(table);
  // Parked slots are visited too, as they remain in the list for later draws.
  for (auto& s : _slots) v(s);
}

}  // namespace Zov::Scene::Ui::Content::Module::FundCenter::TermBonus
