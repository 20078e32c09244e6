// The catalyst market tab, its purchase and sale sub-pages and the
// moon-stone where-to-get popup.
#include "screens/nuclear/catalyst/ui_nuclear_catalytic_market.h"

#include <algorithm>
#include <functional>
#include <string>

#include "core/data/module_type.h"
#include "core/util/text/string_format.h"
#include "data/records/resource_type.h"
#include "data/state/base/inventory_targets.h"
#include "data/state/base/module_data.h"
#include "data/store/categories/module.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/store_tables.h"
#include "data/tables/to_localize.h"
#include "net/net_seams.h"
#include "net/protocol/station/support_module_calls.h"
#include "net/web_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/seam.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/table.h"
#include "platform/widgets/widget.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_toggle_group.h"
#include "screens/nuclear/catalyst/nuclear_catalyst_common.h"
#include "screens/nuclear/catalyst/ui_popup_catalytic_buy_sell.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::Module::Nuclear::Catalytic {

namespace {

namespace X = Zov::Scene::Ui::Extension;
namespace W = Zov::Net::Web::Protocol;
namespace T = Zov::Data::Target;
using Zov::Extension::ToLocalize;
using PurchaseRow = UiNuclearMarketPharchaseSlot;
using PurchasePage = UiNuclearMarketPharchase;
using SaleTile = UiNuclearMarketSellSlot;
using SalePage = UiNuclearMarketSell;
using MarketFrame = Zov::Scene::Ui::Content::Module::Nuclear::UiNuclearCatalyticMarket;
using MovePopup = Zov::Scene::Ui::Content::Module::Nuclear::PopUp::UiPopupCatalyticMove;
using BuySell = Zov::Scene::Ui::Content::Module::Nuclear::PopUp::UiPopupCatalyticBuySell;

// The lambda runs once, when the namespace-scope constants of the program are initialised, and
// registers six types. Fields are registered under the given strings, so renaming a member in the
// header does not rename its field; a new bound member needs its own line here.
const bool kCatalyticMarketTypes = [] {
  Engine::TemplateTypes::Register<PurchaseRow>(PurchaseRow::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("uiframeItem", &PurchaseRow::uiframeItem)
      .Field("spriteIcon", &PurchaseRow::spriteIcon)
      .Field("labelName", &PurchaseRow::labelName)
      .Field("widgetGold", &PurchaseRow::widgetGold)
      .Field("labelGoldPrice", &PurchaseRow::labelGoldPrice)
      .Field("widgetSilver", &PurchaseRow::widgetSilver)
      .Field("labelSilverPrice", &PurchaseRow::labelSilverPrice)
      .Field("widgetBronze", &PurchaseRow::widgetBronze)
      .Field("labelBronzePrice", &PurchaseRow::labelBronzePrice);
  Engine::TemplateTypes::Register<PurchasePage>(PurchasePage::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("uiframePurchasePage", &PurchasePage::uiframePurchasePage)
      .Field("uiscrollviewItems", &PurchasePage::uiscrollviewItems)
      .Field("tableItems", &PurchasePage::tableItems)
      .Field("widgetNotice", &PurchasePage::widgetNotice)
      .Field("labelNotice", &PurchasePage::labelNotice)
      .Field("uiframeItem", &PurchasePage::uiframeItem);
  Engine::TemplateTypes::Register<SaleTile>(SaleTile::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("uiframeItem", &SaleTile::uiframeItem)
      .Field("spriteIcon", &SaleTile::spriteIcon)
      .Field("spriteMounting", &SaleTile::spriteMounting)
      .Field("labelEquip", &SaleTile::labelEquip);
  Engine::TemplateTypes::Register<SalePage>(SalePage::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("uiframeSellPage", &SalePage::uiframeSellPage)
      .Field("uiscrollviewItems", &SalePage::uiscrollviewItems)
      .Field("uiframeItem", &SalePage::uiframeItem)
      .Field("tableItems", &SalePage::tableItems);
  // labelPurchaseTab and labelSellTab are vectors of labels while the other fields are single
  // references; both kinds go through the same Field call.
  Engine::TemplateTypes::Register<MarketFrame>(MarketFrame::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("buttonMoveStore", &MarketFrame::buttonMoveStore)
      .Field("widgetGold", &MarketFrame::widgetGold)
      .Field("labelGoldPrice", &MarketFrame::labelGoldPrice)
      .Field("widgetSilver", &MarketFrame::widgetSilver)
      .Field("labelSilverPrice", &MarketFrame::labelSilverPrice)
      .Field("widgetBronze", &MarketFrame::widgetBronze)
      .Field("labelBronzePrice", &MarketFrame::labelBronzePrice)
      .Field("labelResourceTitle", &MarketFrame::labelResourceTitle)
      .Field("labelMarketInformation", &MarketFrame::labelMarketInformation)
      .Field("togglegroupMenu", &MarketFrame::togglegroupMenu)
      .Field("labelPurchaseTab", &MarketFrame::labelPurchaseTab)
      .Field("labelSellTab", &MarketFrame::labelSellTab)
      .Field("uiframePurchasePage", &MarketFrame::uiframePurchasePage)
      .Field("uiframeSellPage", &MarketFrame::uiframeSellPage);
  // The base named here is PopupContent, not UiFrame as for the five types above, in line with the
  // class declaration.
  Engine::TemplateTypes::Register<MovePopup>(MovePopup::FullName)
      .Inherits<Zov::Scene::Ui::PopupContent>()
      .Field("buttonClose", &MovePopup::buttonClose)
      .Field("labelTitle", &MovePopup::labelTitle)
      .Field("labelDesc", &MovePopup::labelDesc)
      .Field("labelCatalyst", &MovePopup::labelCatalyst)
      .Field("buttonCatalystmove", &MovePopup::buttonCatalystmove)
      .Field("labelCatalystmove", &MovePopup::labelCatalystmove)
      .Field("labelMonster", &MovePopup::labelMonster)
      .Field("buttonMonstermove", &MovePopup::buttonMonstermove)
      .Field("labelMonstermove", &MovePopup::labelMonstermove)
      .Field("labelStore", &MovePopup::labelStore)
      .Field("buttonStoremove", &MovePopup::buttonStoremove)
      .Field("labelStoremove", &MovePopup::labelStoremove)
      .Field("buttonOk", &MovePopup::buttonOk)
      .Field("labelButtonOk", &MovePopup::labelButtonOk);
  // The value carries no information; it only lets the registration run as the initialiser of a
  // constant.
  return true;
}();

// An empty reference gives an empty transform, so callers can pass a widget or table that was not
// bound without testing it first.
template <class Cmp>
Engine::Ref<Engine::Transform> MarketTransformOf(const Engine::Ref<Cmp>& c) {
  return c ? c->transform() : Engine::Ref<Engine::Transform>();
}

// Laid out now and once more on the table's next update, the list at its start.
void MarketRelayout(const Engine::Ref<Widgets::Table>& table, const Engine::Ref<Widgets::ScrollView>& scroll) {
  if (table) {
    table->Reposition();
    table->repositionNow = true;
  }
  // The scroll view is reset after the table has placed its rows, so its start comes from the new
  // layout. Each of the two is tested by itself: a missing table does not stop the reset.
  if (scroll) scroll->ResetPosition();
}

}  // namespace

// ---- purchase row ----

PurchaseRow::UiNuclearMarketPharchaseSlot(const UiNuclearMarketPharchaseSlot& other)
    : UiFrame(other), IUiFrameHandler(other), uiframeItem(other.uiframeItem), spriteIcon(other.spriteIcon),
      labelName(other.labelName), widgetGold(other.widgetGold), widgetSilver(other.widgetSilver),
      widgetBronze(other.widgetBronze), labelGoldPrice(other.labelGoldPrice), labelSilverPrice(other.labelSilverPrice),
      labelBronzePrice(other.labelBronzePrice) {}

// Naming the constant counts as a use of it, so the compiler has no unused variable to report. The
// statement does nothing at run time.
PurchaseRow::~UiNuclearMarketPharchaseSlot() { (void)kCatalyticMarketTypes; }

// The click handler is attached once, to the button on the row's own scene object. It reads the
// key when clicked, so a row reused for another catalyst needs only a new Set and no new handler.
void PurchaseRow::Awake() {
  UiFrame::Awake();
  Engine::Ref<PurchaseRow> self(this);
  if (auto button = sceneObject()->GetComponent<DevKit_::Button_::ElementButton>())
    X::SetClickEvent(button, [self] { if (self) self->OnClickBuy(); });
}

// Stores the key for a later click, then draws name, icon and price from it. A key that item_base
// does not know gives an empty name, while the icon and price calls still run with it. The row
// returns itself so that calls can be chained.
Engine::Ref<PurchaseRow> PurchaseRow::Set(int32_t catalystKey) {
  _catalystsKey = catalystKey;
  const auto* item = Zov::Table::Manager::item_base.GetItem(catalystKey);
  X::SetText(labelName, item ? item->NAME() : std::string());
  X::SetIconItem(spriteIcon, catalystKey);
  // The helper receives the gold and silver widgets and all three price labels; the bronze widget
  // is not among its arguments.
  ShowNuclearCoins(Zov::Table::Manager::store_parts.GetPrice(catalystKey), widgetGold, widgetSilver, labelGoldPrice,
                   labelSilverPrice, labelBronzePrice);
  return Engine::Ref<PurchaseRow>(this);
}

// Buys whatever the latest Set stored; before the first Set that key is 0.
void PurchaseRow::OnClickBuy() { BuyNuclearCatalystAfterQuestion(_catalystsKey); }

// The base class reports its references first, then the row adds its own. A new Engine::Ref member
// belongs in this list, in the copy constructor and, if it is bound, in the registration;
// otherwise a visitor, a copy or the template misses it.
void PurchaseRow::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(uiframeItem), v(spriteIcon), v(labelName), v(widgetGold), v(widgetSilver), v(widgetBronze), v(labelGoldPrice);
  v(labelSilverPrice), v(labelBronzePrice);
}

// ---- purchase sub-page ----

PurchasePage::UiNuclearMarketPharchase(const UiNuclearMarketPharchase& other)
    : UiFrame(other), IUiFrameHandler(other), uiframePurchasePage(other.uiframePurchasePage),
      uiscrollviewItems(other.uiscrollviewItems), tableItems(other.tableItems), widgetNotice(other.widgetNotice),
      labelNotice(other.labelNotice), uiframeItem(other.uiframeItem) {}

PurchasePage::~UiNuclearMarketPharchase() = default;

// uiframeItem is the model NuclearTakeRow makes rows from, so it is hidden and does not appear as
// a row itself. The page's own widget is looked up here because its transform is where unused rows
// are parked.
void PurchasePage::Awake() {
  UiFrame::Awake();
  NuclearShow(uiframeItem, false);
  NuclearShow(widgetNotice, false);
  _widget = sceneObject()->GetComponent<Widgets::Widget>();
}

void PurchasePage::OnEnable() {
  UiFrame::OnEnable();
  // The notice is never shown; a restore of the tab puts back the flag it had
  // before this page first woke, so it is hidden again at every activation.
  NuclearShow(widgetNotice, false);
  // The catalysts on sale and their prices are read once in the frame's
  // life, and again once the tables were loaded again (each session start):
  // rows built before show what the tables no longer hold.
  const uint64_t loads = Zov::Table::Manager::LoadCount();
  // Both tests are needed. The stamp starts at 0, so with a load count of 0 it would match before
  // anything was read; the empty optional catches that. For example, the first activation at count
  // 3 builds the rows and stores 3, the next one at 3 returns here, and one at 4 builds again. A
  // list that was read and came out empty still counts as read.
  if (_purchaseItemList && _purchaseListLoads == loads) return;
  _purchaseListLoads = loads;
  // Rows of an earlier build go to the pool before new ones are taken, so a rebuild reuses them
  // instead of adding a second set beside the old one.
  NuclearParkAll(_visibleItems, _poolItems, MarketTransformOf(_widget));
  std::vector<const Zov::Table::store_partsTableItem*> onSale;
  // Joins two tables: the items of kind EtcPart, each looked up by KEY in store_parts. An item
  // without a store row is not on sale and is left out.
  for (const auto* item : Zov::Table::Manager::item_base.GetItemList(Zov::Table::item_baseTableItem::KindType::EtcPart)) {
    if (!item) continue;
    if (const auto* part = Zov::Table::Manager::store_parts.FindItem(item->KEY)) onSale.push_back(part);
  }
  // Being stable, the sort keeps items with equal SORT in item table order: A, B and C with SORT
  // 2, 1 and 2 come out as B, A, C.
  std::stable_sort(onSale.begin(), onSale.end(), [](const auto* a, const auto* b) { return a->SORT < b->SORT; });
  // The list is stored before the rows are made, and the loop below reads the stored one because
  // onSale has been moved from.
  _purchaseItemList = std::move(onSale);
  for (const auto* part : *_purchaseItemList) {
    auto row = NuclearTakeRow(_visibleItems, _poolItems, uiframeItem, MarketTransformOf(tableItems));
    // Set uses ITEM as the key for name, icon and price, and later for the purchase. If no row
    // could be taken the entry is skipped and the rest are still listed.
    if (row) row->Set(part->ITEM);
  }
  // One layout after the last row is enough; the early return above skips it, so reopening the
  // page with current tables leaves the scroll position alone.
  MarketRelayout(tableItems, uiscrollviewItems);
}

// Parked rows are reported as well as visible ones, since the pool holds them for later reuse. The
// purchase list refers to table rows, not engine objects, and is not visited.
void PurchasePage::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(uiframePurchasePage), v(uiscrollviewItems), v(tableItems), v(widgetNotice), v(labelNotice), v(uiframeItem);
  v(_widget);
  for (auto& r : _visibleItems) v(r);
  for (auto& r : _poolItems) v(r);
}

// ---- sale tile ----

SaleTile::UiNuclearMarketSellSlot(const UiNuclearMarketSellSlot& other)
    : UiFrame(other), IUiFrameHandler(other), uiframeItem(other.uiframeItem), spriteIcon(other.spriteIcon),
      spriteMounting(other.spriteMounting), labelEquip(other.labelEquip) {}

SaleTile::~UiNuclearMarketSellSlot() = default;

// The equip text is the same for each tile, so it is set once here; Set only switches the mounting
// sprite. As with the purchase row, the click handler outlives any one catalyst and reads the
// tile's current state.
void SaleTile::Awake() {
  UiFrame::Awake();
  X::SetLocalized(labelEquip, 100184);
  Engine::Ref<SaleTile> self(this);
  if (auto button = sceneObject()->GetComponent<DevKit_::Button_::ElementButton>())
    X::SetClickEvent(button, [self] { if (self) self->OnClickSell(); });
}

// A reused tile still carries its previous key and mark, so Set writes all of them every time.
// Passing isEquip straight to NuclearShow also hides a mark left from an earlier use.
Engine::Ref<SaleTile> SaleTile::Set(int32_t catalystKey, bool isEquip) {
  _catalystsKey = catalystKey;
  _isEquip = isEquip;
  X::SetIconItem(spriteIcon, catalystKey);
  NuclearShow(spriteMounting, isEquip);
  return Engine::Ref<SaleTile>(this);
}

// A marked tile only answers with a toast. Any other tile opens the sale popup, and the request
// goes out from the popup's callback once the player has said yes.
void SaleTile::OnClickSell() {
  // The active convergence's units are not for sale.
  if (_isEquip) {
    Zov::UI::ShowToastMessage(ToLocalize(102794));
    return;
  }
  // The key is copied out of the tile because Listing can run while the popup is open and give
  // this tile another catalyst. The callback captures the copy and so sells what was clicked.
  const int32_t key = _catalystsKey;
  auto popup = Zov::UI_::OpenPopUp<BuySell>();
  if (!popup) return;
  // The sale is the player's whether or not the market is still open when the
  // answer comes, so its confirmation is not tied to this tile.
  popup->SetContents(BuySell::eType::eSELL, key, [key, owner = Vantel::Framework::UI::Opening::None()](Result result) {
    if (result != Result::Yes) return;
    // The module is fetched again when the answer comes, not at the click, so the request carries
    // the id of the module present at that moment. With none, nothing is sent.
    auto module = NuclearCatalystModule();
    if (!module) return;
    // The request names the catalyst key and the module, with no count. The handler only shows a
    // toast and leaves the tiles alone; the sale page redraws itself when the module data changes.
    Zov::Scene::Ui::SendFor(owner,
        std::make_shared<W::NuclearCatalyst>(W::NuclearCatalyst::eAction::sell_catalyst, key, module->ModuleId()),
        nullptr, [](W::NuclearCatalyst&) { Zov::UI::ShowToastMessage(ToLocalize(102796)); }, nullptr,
        LockType::Delayed);
  });
}

void SaleTile::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(uiframeItem), v(spriteIcon), v(spriteMounting), v(labelEquip);
}

// ---- sale sub-page ----

SalePage::UiNuclearMarketSell(const UiNuclearMarketSell& other)
    : UiFrame(other), IUiFrameHandler(other), uiframeSellPage(other.uiframeSellPage),
      uiscrollviewItems(other.uiscrollviewItems), uiframeItem(other.uiframeItem), tableItems(other.tableItems) {}

// Covers a page destroyed while still subscribed. OnDisable empties _onModule, so the removal is
// not done a second time, and a copied page starts with an empty callback and removes nothing of
// its source.
SalePage::~UiNuclearMarketSell() {
  if (_onModule) Zov::Data::Manager::Module::RemoveOnChangeCallbackAll(Zov::Data::EModuleType::nuclear, _onModule);
}

// The tile model is hidden, and the page's own widget kept as the parking place, as on the
// purchase page.
void SalePage::Awake() {
  UiFrame::Awake();
  NuclearShow(uiframeItem, false);
  _widget = sceneObject()->GetComponent<Widgets::Widget>();
}

void SalePage::OnEnable() {
  UiFrame::OnEnable();
  Engine::Ref<SalePage> self(this);
  // The callback is kept in a member because the same object has to be passed again to remove it.
  // Enabling must alternate with disabling: a second enable would overwrite the member while the
  // first callback stayed registered.
  _onModule = Zov::Data::MakeCallback<T::ModuleData>([self](const std::shared_ptr<T::ModuleData>&) {
    if (self) self->Listing();
  });
  Zov::Data::Manager::Module::AddOnChangeCallbackAll(Zov::Data::EModuleType::nuclear, _onModule);
  // Module changes are not followed while the page is disabled, so the list is built at once on
  // enabling, without waiting for the next change.
  Listing();
}

// The callback is unregistered before the member is cleared, since the removal needs it. After
// this a module change no longer rebuilds a hidden page.
void SalePage::OnDisable() {
  if (_onModule) Zov::Data::Manager::Module::RemoveOnChangeCallbackAll(Zov::Data::EModuleType::nuclear, _onModule);
  _onModule = nullptr;
  UiFrame::OnDisable();
}

// Rebuilds all tiles from the module: first one marked tile for each held catalyst in use, then
// one tile for each remaining unit. With 2 units of key 9, 3 of key 7 and 1 of key 5, and 7 and 5
// in use, the tiles are 7 and 5 marked, then 9, 9, 7, 7: six tiles for six units.
void SalePage::Listing() {
  NuclearParkAll(_visibleItems, _poolItems, MarketTransformOf(_widget));
  auto module = NuclearCatalystModule();
  // The old tiles are parked by now, so without a module the page is left empty rather than
  // showing stale stock.
  if (!module) return;
  // Held keys, highest first; a key counts as held with at least one unit.
  std::vector<int32_t> held;
  for (const auto& [key, count] : module->Catalysts) {
    if (count > 0) held.push_back(key);
  }
  // Sorting makes the order independent of how the Catalysts container iterates.
  std::sort(held.begin(), held.end(), std::greater<int32_t>());
  std::vector<int32_t> inUse;
  if (const auto& active = module->ActivatedConvergence) {
    const auto& parts = active->MaterialCatalysts();
    // Walking the held keys rather than the materials keeps inUse in the same highest-first order.
    // It also gives a material the player holds no unit of no tile, and a material named twice
    // only one.
    for (const int32_t key : held) {
      if (std::find(parts.begin(), parts.end(), key) != parts.end()) inUse.push_back(key);
    }
  }
  // Tiles are taken in the order of the calls, so the marked ones come before the rest. A tile
  // that could not be taken is skipped.
  const auto add = [this](int32_t key, bool isEquip) {
    auto tile = NuclearTakeRow(_visibleItems, _poolItems, uiframeItem, MarketTransformOf(tableItems));
    if (tile) tile->Set(key, isEquip);
  };
  for (const int32_t key : inUse) add(key, true);
  for (const int32_t key : held) {
    int32_t count = module->GetCatalystsCount(key);
    // One unit of a key in use already has its marked tile. With a count of 1 this leaves 0 and
    // the loop adds nothing; with 3 it adds two.
    if (std::find(inUse.begin(), inUse.end(), key) != inUse.end()) --count;
    for (int32_t i = 0; i < count; ++i) add(key, false);
  }
  // This also puts the scroll back to the start, so the list returns to its top after each module
  // change.
  MarketRelayout(tableItems, uiscrollviewItems);
}

// Visible and parked tiles are both reported. _onModule is a data callback, not an engine
// reference, and is released through OnDisable or the destructor instead.
void SalePage::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(uiframeSellPage), v(uiscrollviewItems), v(uiframeItem), v(tableItems), v(_widget);
  for (auto& t : _visibleItems) v(t);
  for (auto& t : _poolItems) v(t);
}

}  // namespace Zov::Scene::Ui::Content::Module::Nuclear::Catalytic

namespace Zov::Scene::Ui::Content::Module::Nuclear {

namespace MarketTabX = Zov::Scene::Ui::Extension;

// ---- market tab ----

UiNuclearCatalyticMarket::UiNuclearCatalyticMarket(const UiNuclearCatalyticMarket& other)
    : UiFrame(other), buttonMoveStore(other.buttonMoveStore), widgetGold(other.widgetGold),
      widgetSilver(other.widgetSilver), widgetBronze(other.widgetBronze), labelGoldPrice(other.labelGoldPrice),
      labelSilverPrice(other.labelSilverPrice), labelBronzePrice(other.labelBronzePrice),
      labelResourceTitle(other.labelResourceTitle), labelMarketInformation(other.labelMarketInformation),
      togglegroupMenu(other.togglegroupMenu), labelPurchaseTab(other.labelPurchaseTab),
      labelSellTab(other.labelSellTab), uiframePurchasePage(other.uiframePurchasePage),
      uiframeSellPage(other.uiframeSellPage) {}

UiNuclearCatalyticMarket::~UiNuclearCatalyticMarket() = default;

// Sets the fixed texts and binds the handlers once; what changes between openings is left to
// OnOpen.
void UiNuclearCatalyticMarket::Awake() {
  UiFrame::Awake();
  MarketTabX::SetLocalized(labelPurchaseTab, 101813);
  MarketTabX::SetLocalized(labelSellTab, 102793);
  MarketTabX::SetLocalized(labelMarketInformation, 103959);
  MarketTabX::SetLocalized(labelResourceTitle, 102990);
  Engine::Ref<UiNuclearCatalyticMarket> self(this);
  if (togglegroupMenu) {
    // Index 0 shows the purchase page and 1 the sale page, and both calls run each time so that
    // the other one is hidden. Any other index hides both. The pages fill themselves in their own
    // OnEnable.
    togglegroupMenu->SetOnToggleChangeToTrue([self](int index) {
      if (!self) return;
      Catalytic::NuclearShow(self->uiframePurchasePage, index == 0);
      Catalytic::NuclearShow(self->uiframeSellPage, index == 1);
    });
  }
  MarketTabX::SetClickEvent(buttonMoveStore, [] { Catalytic::OpenNuclearMoonStoneStore(); });
  // Draws the balance again when the player's resources change, so a purchase or sale made in this
  // tab shows up without reopening it.
  EventHandlerExtensions::BindEvent<Zov::Data::Target::Resources>(
      Engine::Ref<Vantel::Framework::UI::UiFrame>(this), [self](const auto&) { if (self) self->ShowMoonStones(); },
      EventBind::OpenAndClose);
}

void UiNuclearCatalyticMarket::OnOpen() {
  UiFrame::OnOpen();
  // The balance is drawn here too, because the binding reacts to changes and one need not come
  // while the tab is open.
  ShowMoonStones();
  // Every opening of the tab starts on the purchase sub-page.
  if (togglegroupMenu) {
    togglegroupMenu->Select(0, false);
    // Run explicitly after the selection, so the sub-pages are switched even if the toggle already
    // stood at 0.
    togglegroupMenu->ExecuteOnToggleChange(0, true);
  }
}

// The balance goes through the same helper as the prices in the rows, so both are shown in the
// same coin form.
void UiNuclearCatalyticMarket::ShowMoonStones() {
  Catalytic::ShowNuclearCoins(Catalytic::NuclearCatalystMoonStones(), widgetGold, widgetSilver, labelGoldPrice,
                              labelSilverPrice, labelBronzePrice);
}

// The tab captions are vectors, so their labels are reported one by one. The two sub-pages report
// their own rows and tiles.
void UiNuclearCatalyticMarket::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(buttonMoveStore), v(widgetGold), v(widgetSilver), v(widgetBronze), v(labelGoldPrice), v(labelSilverPrice);
  v(labelBronzePrice), v(labelResourceTitle), v(labelMarketInformation), v(togglegroupMenu);
  for (auto& l : labelPurchaseTab) v(l);
  for (auto& l : labelSellTab) v(l);
  v(uiframePurchasePage), v(uiframeSellPage);
}

}  // namespace Zov::Scene::Ui::Content::Module::Nuclear

namespace Zov::Scene::Ui::Content::Module::Nuclear::PopUp {

namespace MovePopupX = Zov::Scene::Ui::Extension;

// ---- where to get moon stones ----

UiPopupCatalyticMove::UiPopupCatalyticMove(const UiPopupCatalyticMove& other)
    : PopupContent(other), buttonClose(other.buttonClose), labelTitle(other.labelTitle), labelDesc(other.labelDesc),
      labelCatalyst(other.labelCatalyst), labelCatalystmove(other.labelCatalystmove),
      buttonCatalystmove(other.buttonCatalystmove), labelMonster(other.labelMonster),
      labelMonstermove(other.labelMonstermove), buttonMonstermove(other.buttonMonstermove),
      labelStore(other.labelStore), labelStoremove(other.labelStoremove), buttonStoremove(other.buttonStoremove),
      buttonOk(other.buttonOk), labelButtonOk(other.labelButtonOk) {}

UiPopupCatalyticMove::~UiPopupCatalyticMove() = default;

// The base initialisation runs on every call, while the texts and click handlers below are set
// only on the first.
void UiPopupCatalyticMove::InitializePage() {
  PopupContent::InitializePage();
  if (_built) return;
  _built = true;
  MovePopupX::SetLocalized(labelTitle, 101671);
  // The description is put together at run time: text 102420 with the resource's name filled in, a
  // line break, then text 102421. That is why it uses SetText and not SetLocalized with a single
  // id.
  MovePopupX::SetText(labelDesc, Zov::Text::Format(Zov::Extension::ToLocalize(102420), Zov::Data::EnumExtension::ToText(Zov::Data::EResourceType::moon_stone)) +
                            "\n" + Zov::Extension::ToLocalize(102421));
  MovePopupX::SetLocalized(labelCatalyst, 100374);
  MovePopupX::SetLocalized(labelMonster, 102759);
  MovePopupX::SetLocalized(labelCatalystmove, 101854);
  MovePopupX::SetLocalized(labelMonstermove, 101854);
  MovePopupX::SetLocalized(labelStoremove, 101854);
  MovePopupX::SetLocalized(labelButtonOk, 101656);
  Engine::Ref<UiPopupCatalyticMove> self(this);
  MovePopupX::SetClickEvent(buttonClose, [self] { if (self) self->Close(); });
  MovePopupX::SetClickEvent(buttonOk, [self] { if (self) self->Close(); });
  // Closes the popup before running the shortcut, so it does not stay open over the destination.
  // The shortcut runs even if the popup reference is empty. The click handlers capture this lambda
  // by value, since the local ends with this function.
  const auto go = [self](int32_t shortcut) {
    if (self) self->Close();
    ZOV_CALL_SEAM(Zov::Net::Seams().RunShortcut, shortcut);
  };
  MovePopupX::SetClickEvent(buttonCatalystmove, [go] { go(kShortcutCatalyst); });
  MovePopupX::SetClickEvent(buttonMonstermove, [go] { go(kShortcutMonster); });
}

// _built is a plain flag and needs no visit; a new label or button does.
void UiPopupCatalyticMove::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(buttonClose), v(labelTitle), v(labelDesc), v(labelCatalyst), v(labelCatalystmove), v(buttonCatalystmove);
  v(labelMonster), v(labelMonstermove), v(buttonMonstermove), v(labelStore), v(labelStoremove), v(buttonStoremove);
  v(buttonOk), v(labelButtonOk);
}

}  // namespace Zov::Scene::Ui::Content::Module::Nuclear::PopUp
