// The package list, its slots and their contents.
#include "screens/store/package/ui_store_package_list.h"

#include "platform/widgets/template_state.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/number/number.h"
#include "core/time/timer.h"
#include "core/ui/ui_frame_extension.h"
#include "core/util/text/string_format.h"
#include "core/util/text/text_parser.h"
#include "data/store/local/local_seams.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/seam.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/table.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_scroll_view.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_mode_page.h"
#include "ui/kit/element_button.h"
#include "screens/store/image/ui_package_web_image.h"
#include "screens/store/purchase/store_purchase.h"
#include "ui/widgets/icons/ui_icon_ship.h"

namespace Zov::Scene::Ui::Content::StoreBM {

namespace {

namespace X = Zov::Scene::Ui::Extension;
namespace P = Zov::Data::Source::Packet;
using Zov::Extension::ToLocalize;
using Location = DevKit_::ScrollView_::ElementScrollView::Location;
using PackageContent = UiStorePackageListItemScrollItem;
using PackageSlot = UiStorePackageListItem;
using PackageList = UiStorePackageList;

// Draws packages as slots in one scroll view, with each slot running a second scroll view for its
// own contents. The list's Set copies the products and has the scroll view rebuilt; the view then
// calls back by index, and OnUpdateScrollViewInstance passes the product to the slot's Set, which
// repeats the pattern for the product's ITEM entries. Both scroll views need Initialize with their
// controller before they are built, so Bind and the slot's Awake each keep a flag for it. Slots
// are handed out again for other products, so a slot's Set has to stop the previous countdown and
// redraw its parts.
constexpr int32_t kTextCreditTitle = 104795;

// The lambda runs once, during static initialisation, and the constructors below refer to the
// constant without using its value. Each entry pairs a name string with a member pointer, so
// renaming a member does not change the name it is registered under.
const bool kPackageListTypes = [] {
  Engine::TemplateTypes::Register<PackageContent>(PackageContent::FullName)
      .Field("buttonItem", &PackageContent::buttonItem)
      .Field("labelName", &PackageContent::labelName)
      .Field("uiframePackageItem", &PackageContent::uiframePackageItem);
  Engine::TemplateTypes::Register<PackageSlot>(PackageSlot::FullName)
      .Field("widgetPkg", &PackageSlot::widgetPkg)
      .Field("tableInfoRoot", &PackageSlot::tableInfoRoot)
      .Field("packageimage", &PackageSlot::packageimage)
      .Field("labelInfo", &PackageSlot::labelInfo)
      .Field("spriteIconNew", &PackageSlot::spriteIconNew)
      .Field("spriteIconHot", &PackageSlot::spriteIconHot)
      .Field("widgetPkgInfo", &PackageSlot::widgetPkgInfo)
      .Field("labelCredit", &PackageSlot::labelCredit)
      .Field("labelCreditTitle", &PackageSlot::labelCreditTitle)
      .Field("labelLimit", &PackageSlot::labelLimit)
      .Field("widgetPkgTime", &PackageSlot::widgetPkgTime)
      .Field("labelTime", &PackageSlot::labelTime)
      .Field("buttonBuy", &PackageSlot::buttonBuy)
      .Field("labelPricePrev", &PackageSlot::labelPricePrev)
      .Field("labelPrice", &PackageSlot::labelPrice)
      .Field("labelDiscount", &PackageSlot::labelDiscount)
      .Field("scrollview", &PackageSlot::scrollview)
      .Field("scrollviewitem", &PackageSlot::scrollviewitem)
      .Field("widgetTopBanner", &PackageSlot::widgetTopBanner);
  Engine::TemplateTypes::Register<PackageList>(PackageList::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("scrollviewitemItem", &PackageList::scrollviewitemItem)
      .Field("scrollview", &PackageList::scrollview);
  return true;
}();

// A field the template left unset is skipped, so callers need no null check of their own.
template <class C>
void PackageShow(const Engine::Ref<C>& c, bool shown) {
  if (c) c->sceneObject()->SetActive(shown);
}

std::string PackageParsed(const std::string& text) {
  return Zov::Utility::TextParser::TextParser::ParseParam(text, nullptr, false).Text;
}

}  // namespace

// ---- one content item ----

PackageContent::UiStorePackageListItemScrollItem() { (void)kPackageListTypes; }
// Just the template fields are copied by hand. A field added to the class must be added here too,
// or copies start with it empty.
PackageContent::UiStorePackageListItemScrollItem(const UiStorePackageListItemScrollItem& other)
    : IScrollViewItem(other), buttonItem(other.buttonItem), labelName(other.labelName),
      uiframePackageItem(other.uiframePackageItem) {}

// An item without a row in the item table gets an empty name, which also clears the name a reused
// view showed before.
void PackageContent::Set(const P::PackageStoreProductItem& entry) {
  if (uiframePackageItem) uiframePackageItem->Set(entry.ITEM_ID, entry.AMOUNT, entry.ACCENT == 1);
  const auto* row = Zov::Table::Manager::item_base.GetItem(entry.ITEM_ID);
  X::SetText(labelName, row ? row->NAME() : std::string());
  // The id and amount are copied into locals so that the click handler does not hold on to
  // `entry`, which lives in the slot's product and is replaced by the next Set.
  const int32_t itemId = entry.ITEM_ID;
  const int32_t amount = entry.AMOUNT;
  X::SetClickEvent(buttonItem, [itemId, amount] {
    // The node receives its values as text, id first and amount second: item 7 with amount 20 is
    // sent as "7", "20".
    ZOV_CALL_SEAM(Zov::Data::Local::LocalSeamsOf().RunShortcutNodeSetValues,
                  std::string("Zov.Shortcut.Node.OpenUiPopupPackageItemInfo"),
                  std::vector<std::string>{std::to_string(itemId), std::to_string(amount)});
  });
}

void PackageContent::VisitReferences(Engine::ReferenceVisitor& v) {
  IScrollViewItem::VisitReferences(v);
  v(buttonItem);
  v(labelName);
  v(uiframePackageItem);
}

// ---- slot ----

PackageSlot::UiStorePackageListItem() { (void)kPackageListTypes; }
// The product, timer, cached widget, margin and bound flag are left at their defaults on purpose
// of the copy: with a copied `_contentsBound` a new slot would skip Initialize and never become
// the controller of its own contents view.
PackageSlot::UiStorePackageListItem(const UiStorePackageListItem& other)
    : IScrollViewItem(other), IScrollViewController(other), widgetPkg(other.widgetPkg),
      widgetPkgInfo(other.widgetPkgInfo), widgetPkgTime(other.widgetPkgTime), widgetTopBanner(other.widgetTopBanner),
      tableInfoRoot(other.tableInfoRoot), packageimage(other.packageimage), labelInfo(other.labelInfo),
      labelCredit(other.labelCredit), labelCreditTitle(other.labelCreditTitle), labelLimit(other.labelLimit),
      labelTime(other.labelTime), labelPricePrev(other.labelPricePrev), labelPrice(other.labelPrice),
      labelDiscount(other.labelDiscount), spriteIconNew(other.spriteIconNew), spriteIconHot(other.spriteIconHot),
      buttonBuy(other.buttonBuy), scrollview(other.scrollview), scrollviewitem(other.scrollviewitem) {}
// Destruction may follow an OnDestroy that already stopped the countdown; StopCountdown can run
// twice because it leaves an empty subscription and no timer behind.
PackageSlot::~UiStorePackageListItem() { StopCountdown(); }

void PackageSlot::Awake() {
  IScrollViewItem::Awake();
  X::SetLocalized(labelCreditTitle, kTextCreditTitle);
  // The content item is the template for the rows, so it is hidden itself.
  PackageShow(scrollviewitem, false);
  // Set calls Awake when it comes first, so this body can run more than once; the flag keeps
  // Initialize to a single call.
  if (scrollview && !_contentsBound) {
    scrollview->Initialize(this);
    _contentsBound = true;
  }
}

void PackageSlot::OnDestroy() {
  StopCountdown();
  IScrollViewItem::OnDestroy();
}

// Looks the widget up on first use and records its bottom offset at the same moment. That has to
// happen before Set writes to the anchor, so code that moves the slot must get the widget from
// here.
Engine::Ref<Widgets::Widget> PackageSlot::MyWidget() {
  if (!_myWidget) {
    _myWidget = GetComponent<Widgets::Widget>();
    if (_myWidget) _originalBottomMargin = _myWidget->bottomAnchor.absolute;
  }
  return _myWidget;
}

// The subscription goes before the timer, so no tick can reach the slot while the timer is being
// stopped. Calling it with no countdown running is fine.
void PackageSlot::StopCountdown() {
  _disposable.Dispose();
  _disposable = Rx::Disposable();
  if (_timer) _timer->Stop();
  _timer.reset();
}

void PackageSlot::ShowRemaining() {
  const int64_t now = Zov::Number::FloorToInt64(Vantel::Utility::Timer::SynchronizedSecond());
  // The subtraction is done in 64 bits and held at zero once the sale is over. With BUY_END_TIME
  // 1000 and a clock of 940.7, now is 940 and 60 seconds are shown; at 1005 the label shows 0
  // seconds.
  X::SetDHMSFromSeconds(labelTime, static_cast<double>(std::max<int64_t>(0, int64_t{_product.BUY_END_TIME} - now)));
}

void PackageSlot::ShowLimit() {
  // Kept across hand-outs: an unknown limit kind leaves the line as the last
  // product left it.
  Widgets::TemplateState::Keep(labelLimit, Widgets::TemplateState::KeepText);
  const auto& p = _product;
  // Kind 0 is a fixed text without a number; 1, 3 and 4 insert the purchases left. Kind 2 inserts
  // BUY_VALUE_1 first and the purchases left second, so its text must keep that order of
  // placeholders.
  switch (p.BUY_COUNT_TYPE) {
    case 0: X::SetText(labelLimit, ToLocalize(102387)); break;
    case 1: X::SetText(labelLimit, Zov::Text::Format(ToLocalize(102386), p.BUY_LEFTOVER_COUNT)); break;
    case 2: X::SetText(labelLimit, Zov::Text::Format(ToLocalize(102504), p.BUY_VALUE_1, p.BUY_LEFTOVER_COUNT)); break;
    case 3: X::SetText(labelLimit, Zov::Text::Format(ToLocalize(102505), p.BUY_LEFTOVER_COUNT)); break;
    case 4: X::SetText(labelLimit, Zov::Text::Format(ToLocalize(102506), p.BUY_LEFTOVER_COUNT)); break;
    default: break;  // an unknown limit kind leaves the line as it was
  }
}

void PackageSlot::Set(const P::PackageStoreProduct& product, bool isShowPackageInfo, std::function<void()> onCompleted) {
  // Set may arrive before the engine has woken the slot, and the contents view must be initialised
  // before the build further down.
  if (!_contentsBound) Awake();
  // Stored before anything is drawn, because ShowRemaining, ShowLimit and the scroll view
  // callbacks read `_product` and not the argument.
  _product = product;
  X::SetText(labelInfo, PackageParsed(product.DESC));
  // Must come before the end time is looked at: the branch for a product without one starts
  // nothing and relies on the old countdown being gone.
  StopCountdown();
  // Both marks are set on each call, so a reused slot drops the old one. Tag 1 shows new, 2 shows
  // hot, and other values show neither.
  PackageShow(spriteIconNew, product.TAG == 1);
  PackageShow(spriteIconHot, product.TAG == 2);
  X::SetText(labelCredit, X::ToCount(int64_t{product.GOLD_PAID}, 1));
  X::SetText(labelDiscount, X::ToNumberWithComma(int64_t{product.SALE_PER}) + "%");
  // An end time of 0 means the sale has no end, and the time block is hidden.
  if (product.BUY_END_TIME != 0) {
    PackageShow(widgetPkgTime, true);
    const int64_t now = Zov::Number::FloorToInt64(Vantel::Utility::Timer::SynchronizedSecond());
    _timer = Vantel::Utility::Timer::CreateFromSeconds(now, int64_t{product.BUY_END_TIME}, int64_t{0});
    if (_timer) _timer->Start();
    // Draws the time at once; otherwise the label would keep its old text until the first tick.
    ShowRemaining();
    Engine::Ref<PackageSlot> self(this);
    if (_timer) {
      // The tick ignores the timer it is given and reads the synchronised clock again, so a late
      // tick does not make the display drift.
      _disposable = _timer->ObservableOnEverySecond().Subscribe([self](const Vantel::Utility::ITimerPtr&) {
        if (self) self->ShowRemaining();
      });
    }
  } else {
    PackageShow(widgetPkgTime, false);
  }
  const std::string symbol = GetPurchaseCurrencySymbol(product.PRODUCT_KEY);
  // The struck price is worked out from the current price and the sale percentage and joined with
  // the currency symbol here, while the price to pay comes as a ready-made string.
  const int64_t reference = ReferencePrice(GetPurchaseItemPriceDecimal(product.PRODUCT_KEY), product.SALE_PER);
  ShowStruckPrice(labelPricePrev, symbol + X::ToNumberWithComma(reference));
  X::SetText(labelPrice, GetPurchasePriceStringByCulture(product.PRODUCT_KEY));
  ShowLimit();
  if (packageimage) {
    PackageShow(packageimage, !product.BANNER.empty());
    packageimage->MainName(product.BANNER);
  }
  Engine::Ref<PackageSlot> slot(this);
  // The handler captures its own copy of the product, so a click buys what was drawn with it,
  // whatever `_product` holds by then.
  X::SetClickEvent(buttonBuy, [slot, product, onCompleted = std::move(onCompleted)] {
    BuyPackageFromSlot(Vantel::Framework::UI::Opening::Of(slot.As<Engine::Component>()), product, onCompleted);
  });
  if (scrollview) {
    scrollview->BuildAndRefresh(Location::Front);
  }
  // The details block changes the slot's height only when it flips: the
  // blocks are stacked again and the slot's bottom follows the package block
  // for one placement, then stays where it came to rest.
  if (widgetPkgInfo && widgetPkgInfo->sceneObject()->activeSelf() != isShowPackageInfo) {
    widgetPkgInfo->sceneObject()->SetActive(isShowPackageInfo);
    // The order matters: the table closes or opens the gap first, then the package block takes its
    // new size, and then the slot's bottom can be placed against it.
    if (tableInfoRoot) tableInfoRoot->Reposition();
    if (widgetPkg) widgetPkg->UpdateAnchors();
    if (auto mine = MyWidget(); mine && widgetPkg) {
      mine->bottomAnchor.Set(widgetPkg->transform(), 0.0f, _originalBottomMargin);
      mine->UpdateAnchors();
      mine->bottomAnchor.target = Engine::Ref<Engine::Transform>();
    }
  }
}

// The same template is pushed once per content item, which makes the view's index equal to the
// index in ITEM. Three items give three rows, and an empty ITEM gives none.
void PackageSlot::OnBuildScrollViewData(std::vector<Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>>& buildMeta) {
  if (!scrollviewitem) return;
  for (size_t i = 0; i < _product.ITEM.size(); ++i) buildMeta.push_back(scrollviewitem);
}

void PackageSlot::OnUpdateScrollViewInstance(int index, const Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>& item) {
  auto view = item.As<PackageContent>();
  if (!view || index < 0 || index >= static_cast<int>(_product.ITEM.size())) return;
  view->Set(_product.ITEM[static_cast<size_t>(index)]);
}

void PackageSlot::VisitReferences(Engine::ReferenceVisitor& v) {
  IScrollViewItem::VisitReferences(v);
  // `_myWidget` is visited as well, although it is found at run time and is not a registered
  // template field.
  for (auto* ref : {&widgetPkg, &widgetPkgInfo, &widgetPkgTime, &widgetTopBanner, &_myWidget}) v(*ref);
  v(tableInfoRoot);
  v(packageimage);
  for (auto* ref : {&labelInfo, &labelCredit, &labelCreditTitle, &labelLimit, &labelTime, &labelPricePrev, &labelPrice,
                    &labelDiscount}) {
    v(*ref);
  }
  v(spriteIconNew);
  v(spriteIconHot);
  v(buttonBuy);
  v(scrollview);
  v(scrollviewitem);
}

// ---- list ----

PackageList::UiStorePackageList() { (void)kPackageListTypes; }
PackageList::UiStorePackageList(const UiStorePackageList& other)
    : UiFrame(other), IScrollViewController(other), scrollviewitemItem(other.scrollviewitemItem),
      scrollview(other.scrollview) {}

void PackageList::Awake() {
  UiFrame::Awake();
  Bind();
}

// Called from Awake and from Set, whichever comes first. Without a scroll view the flag stays
// false, so a later call can still bind.
void PackageList::Bind() {
  if (_bound || !scrollview) return;
  scrollview->Initialize(this);
  _bound = true;
}

void PackageList::Set(const std::vector<P::PackageStoreProduct>& products, const std::string& shortcut,
                      int32_t productId, bool isShowPackageDetail) {
  Bind();
  // The list keeps its own copy because rows are filled by index from the callbacks, which have no
  // access to the caller's vector.
  _products = products;
  _isShowPackageDetail = isShowPackageDetail;
  if (scrollviewitemItem) {
    // The rows are copies of the template: it is drawn once with the first
    // product so that they start with its layout.
    if (!_products.empty()) {
      scrollviewitemItem->sceneObject()->SetActive(true);
      scrollviewitemItem->Set(_products.front(), _isShowPackageDetail, nullptr);
    }
    // Stands outside the check for products, so the template is hidden for an empty list too.
    scrollviewitemItem->sceneObject()->SetActive(false);
  }
  _focused = -1;
  for (size_t i = 0; i < _products.size(); ++i) {
    const auto& p = _products[i];
    // Either key is enough and the first match wins. The empty and zero checks keep a missing
    // target from matching products that have no shortcut or id. With ids 11, 12, 13, an empty
    // shortcut and productId 12, `_focused` becomes 1.
    if ((!shortcut.empty() && p.SHORTCUT == shortcut) || (productId != 0 && p.ID == productId)) {
      _focused = static_cast<int>(i);
      break;
    }
  }
  if (!scrollview) return;
  // Built before focusing, so that the index refers to the rows of the new products.
  scrollview->BuildAndRefresh(Location::Front);
  if (_focused >= 0) {
    scrollview->Focus(_focused, Location::Front);
  } else {
    ExtensionUIScrollView::ResetPositionDelayed(scrollview->ScrollView());
  }
}

void PackageList::OnBuildScrollViewData(std::vector<Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>>& buildMeta) {
  if (!scrollviewitemItem) return;
  for (size_t i = 0; i < _products.size(); ++i) buildMeta.push_back(scrollviewitemItem);
}

void PackageList::OnUpdateScrollViewInstance(int index, const Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>& item) {
  auto slot = item.As<PackageSlot>();
  if (!slot || index < 0 || index >= static_cast<int>(_products.size())) return;
  slot->Set(_products[static_cast<size_t>(index)], _isShowPackageDetail, nullptr);
  // Done per filled slot and not once in Set, since the view asks for slots through this callback;
  // without a mode page it is skipped.
  if (auto mode = UI_::Mode()) Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIPannelDepth(mode);
}

void PackageList::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(scrollviewitemItem);
  v(scrollview);
}

}  // namespace Zov::Scene::Ui::Content::StoreBM
