// The guild store page and its cells.
#include "screens/guild/cooperation/store/ui_guild_store.h"

#include <memory>
#include <string>

#include "core/util/text/string_format.h"
#include "data/state/base/inventory_targets.h"
#include "data/state/social/guild_targets.h"
#include "data/store/categories/common.h"
#include "data/store/categories/guild.h"
#include "data/tables/manager_decl.h"
#include "data/tables/enemy_tables.h"
#include "data/tables/store_tables.h"
#include "data/tables/to_localize.h"
#include "net/protocol/account/refresh_calls.h"
#include "net/protocol/guild/guild_action_calls.h"
#include "net/protocol/guild/guild_management_calls.h"
#include "net/web_manager.h"
#include "platform/engine/messages.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/rx/frame_sources.h"
#include "platform/widgets/button.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/widget.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_content_page.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_frame_number_key_pad.h"
#include "screens/guild/cooperation/research/ui_guild_research.h"
#include "screens/guild/cooperation/store/ui_popup_guild_store_history.h"
#include "screens/guild/cooperation/store/ui_popup_guild_store_item.h"
#include "ui/kit/base_keypad_ui.h"
#include "ui/kit/element_button.h"
#include "ui/kit/own_clones.h"
#include "ui/widgets/icons/ui_item.h"
#include "ui/framework/send_then.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::Guild::GuildStore {

namespace {

using Zov::Extension::ToLocalize;
namespace X = Zov::Scene::Ui::Extension;
namespace W = Zov::Net::Web::Protocol;
namespace P = Zov::Data::Source::Packet;
using Zov::Data::Target::GuildPermission;
using StoreCell = UiGuildStoreItem;
using StorePage = UiGuildStore;

// Draws the guild store page from the guild's store list and turns taps on its cells into
// purchases, requests and orders. The page reads shared manager data and rebuilds its cells in
// Refresh when it opens, when the store list changes and when the number keypad has closed; a
// resource change rewrites just the honor figure. Each cell keeps its own copy of the entry last
// given to Set and decides from it, together with the static store row, the player's permissions
// and the guild's planets. Buying and ordering end in the same popup with different content, while
// a request is sent from the cell itself.
const bool kGuildStoreTypes = [] {
  Engine::TemplateTypes::Register<StoreCell>(StoreCell::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("labelName", &StoreCell::labelName)
      .Field("labelStock", &StoreCell::labelStock)
      .Field("labelBuyLimit", &StoreCell::labelBuyLimit)
      .Field("labelPrice", &StoreCell::labelPrice)
      .Field("labelPurchased", &StoreCell::labelPurchased)
      .Field("itemSlot", &StoreCell::itemSlot)
      .Field("buttonOrder", &StoreCell::buttonOrder)
      .Field("spriteRequested", &StoreCell::spriteRequested)
      .Field("widgetBuyLimit", &StoreCell::widgetBuyLimit)
      .Field("widgetSoldOut", &StoreCell::widgetSoldOut)
      .Field("widgetPlanetLock", &StoreCell::widgetPlanetLock)
      .Field("widgetPrice", &StoreCell::widgetPrice)
      .Field("widgetPurchased", &StoreCell::widgetPurchased);
  Engine::TemplateTypes::Register<StorePage>(StorePage::FullName)
      .Inherits<Zov::Scene::Ui::UiPageForZov>()
      .Field("labelHonorTitle", &StorePage::labelHonorTitle)
      .Field("labelHonor", &StorePage::labelHonor)
      .Field("labelPointTitle", &StorePage::labelPointTitle)
      .Field("labelPoint", &StorePage::labelPoint)
      .Field("labelHistory", &StorePage::labelHistory)
      .Field("buttonHonorPlus", &StorePage::buttonHonorPlus)
      .Field("buttonPointPlus", &StorePage::buttonPointPlus)
      .Field("buttonHistory", &StorePage::buttonHistory)
      .Field("itemTemplate", &StorePage::itemTemplate)
      .Field("scrollView", &StorePage::scrollView)
      .Field("grid", &StorePage::grid);
  // Ties the shell's button message to the handler by name, so nothing in this page calls that
  // handler directly.
  Engine::Messages::Register<StorePage>(Zov::Scene::Ui::UiContentPage::kRightTopButtonMessage,
                                        &StorePage::OnClickContentPageRightTopButton);
  // The value exists so that the lambda can initialize a namespace-scope constant, which runs the
  // registration during static initialization.
  return true;
}();

// Takes any component reference and skips a null one, so a template that lacks a part doesn't stop
// the rest of the cell from being filled.
template <class C>
void StoreShow(const Engine::Ref<C>& c, bool shown) {
  if (c) c->sceneObject()->SetActive(shown);
}

// Without guild data the answer is false, so the cell falls back to the view and actions of a
// member without the permission.
bool StoreHasPermission(GuildPermission permission) {
  auto guild = Zov::Data::Manager::Guild::GuildData();
  return guild && guild->HasPermission(permission);
}

// Read from the manager on each call, so a check at the tap uses the balance of that moment;
// missing resources count as 0.
int64_t StoreHonor() {
  auto resources = Zov::Data::Manager::Common::Resources();
  return resources ? resources->honor_point : 0;
}

// The guild's own balance, which pays for orders, as opposed to the player's honor, which pays for
// purchases. No guild counts as 0 points.
int64_t StoreGuildPoint() {
  auto guild = Zov::Data::Manager::Guild::GuildData();
  return guild ? guild->point : 0;
}

// The planet the row asks the guild to hold, or none ("0").
bool StoreLacksPlanet(const Zov::Table::store_guildTableItem& row) {
  // This test must come before the list is looked at: a row that asks for no planet would
  // otherwise count as locked whenever the planet list is missing.
  if (row.PLANET_KEY == "0" || row.PLANET_KEY.empty()) return false;
  auto planets = Zov::Data::Manager::Guild::GuildOccupationPlanetList();
  // A planet list that isn't there counts as lacking the planet.
  return !planets || !planets->HasPlanetKey(row.PLANET_KEY);
}

// Falls back to the raw key when the planet table has no such row, so the message still names
// something.
std::string StorePlanetName(const std::string& planetKey) {
  const auto* planet = Zov::Table::Manager::planet_etc.GetItem(planetKey);
  return planet ? ToLocalize(planet->NAME_) : planetKey;
}

void StoreOpenResearch() {
  UI_::OpenContent<GuildResearch::UiGuildResearch>(ToLocalize(GuildResearch::UiGuildResearch::kTextTitle));
}

}  // namespace

// ---- cell ----

StoreCell::UiGuildStoreItem(const UiGuildStoreItem& other)
    : UiFrame(other), labelName(other.labelName), labelStock(other.labelStock), labelBuyLimit(other.labelBuyLimit),
      labelPrice(other.labelPrice), labelPurchased(other.labelPurchased), itemSlot(other.itemSlot),
      buttonOrder(other.buttonOrder), spriteRequested(other.spriteRequested), widgetBuyLimit(other.widgetBuyLimit),
      widgetSoldOut(other.widgetSoldOut), widgetPlanetLock(other.widgetPlanetLock), widgetPrice(other.widgetPrice),
      widgetPurchased(other.widgetPurchased) {}

// The whole cell and its order button have separate handlers. Both hold a reference to the cell
// and test it at the click, as the cell may be gone by then.
void StoreCell::Awake() {
  UiFrame::Awake();
  Engine::Ref<StoreCell> self(this);
  X::SetClickEvent(GetComponent<Widgets::Button>(), [self] { if (self) self->OnClickItem(); });
  X::SetClickEvent(buttonOrder, [self] { if (self) self->OrderItem(); });
}

// Runs again on reused cells, so every part is set both ways, shown or hidden; a part set in one
// direction alone would keep the state of the previous entry. An entry without a store row counts
// as unlimited, with an empty name and price 0.
void StoreCell::Set(const P::GuildStoreItemInfoData& data) {
  _data = data;
  const auto* row = Zov::Table::Manager::store_guild.GetItem(data.key);
  if (itemSlot) itemSlot->Set(data.item);
  X::SetLocalized(labelBuyLimit, 105270);
  X::SetLocalized(labelPurchased, 102382);
  const bool limited = row && row->HasLimit();
  // With BUY_LIMIT 3, a buy_count of 2 shows the limit mark and the price; a buy_count of 3 hides
  // both and shows the sold-out and purchased marks. Rows without a limit never get here as sold
  // out, whatever their buy_count.
  const bool soldOut = limited && data.buy_count >= row->BUY_LIMIT;
  StoreShow(widgetBuyLimit, limited && !soldOut);
  StoreShow(widgetPrice, !soldOut);
  StoreShow(widgetSoldOut, soldOut);
  StoreShow(widgetPurchased, soldOut);
  // The lock depends on stock as well: units already in the store can still be bought when the
  // guild doesn't hold the planet, so the lock shows just for an empty item.
  StoreShow(widgetPlanetLock, row && data.quantity <= 0 && StoreLacksPlanet(*row));
  X::SetText(labelName, row ? ToLocalize(row->NAME_) : std::string());
  X::SetText(labelStock, std::to_string(data.quantity));
  // GP2 is the price in the player's honor, the figure OnClickItem checks; GP3, checked when
  // ordering, is the cost in guild points.
  X::SetComma(labelPrice, row ? row->GP2 : 0);
  if (StoreHasPermission(GuildPermission::USE_GUILD_STORE)) {
    // For a player who can order, the mark means that the item is out of stock and at least one
    // request is waiting. For the others it follows the entry's `requested` flag, the same one
    // that stops RequestItem from sending again.
    StoreShow(spriteRequested, data.quantity == 0 && data.request_count >= 1);
    StoreShow(buttonOrder, true);
  } else {
    StoreShow(spriteRequested, data.requested);
    StoreShow(buttonOrder, false);
  }
}

// The checks run from stock to purchase limit to honor, and the first that fails decides what the
// player sees. A key without a store row makes the tap do nothing.
void StoreCell::OnClickItem() {
  const auto* row = Zov::Table::Manager::store_guild.GetItem(_data.key);
  if (!row) return;
  Engine::Ref<StoreCell> self(this);
  // Empty stock is settled before the purchase limit and the honor, so a player who has used up
  // the limit or lacks honor can still request or order the item. Each path in this branch
  // returns.
  if (_data.quantity == 0) {
    // Comes before the permission test, so neither a request nor an order is offered for an item
    // whose planet the guild doesn't hold.
    if (StoreLacksPlanet(*row)) {
      Zov::UI::ShowToastMessage(Zov::Text::Format(ToLocalize(105271), StorePlanetName(row->PLANET_KEY)));
      return;
    }
    if (!StoreHasPermission(GuildPermission::USE_GUILD_STORE)) {
      RequestItem();
      return;
    }
    // The item is the one shown at the tap: the cell may show another by the Yes.
    Zov::UI::OpenMessageBoxYesNo("", ToLocalize(103354), [self, data = _data](Result result) {
      if (self && result == Result::Yes) self->OrderItemFor(data);
    });
    return;
  }
  // The same comparison as in Set, so the toast appears for exactly the entries drawn as sold out.
  if (row->HasLimit() && _data.buy_count >= row->BUY_LIMIT) {
    Zov::UI::ShowToastMessage(ToLocalize(105272));
    return;
  }
  // Having exactly the price is enough: with GP2 at 500, 500 honor opens the purchase popup for
  // one unit, while 499 leads to the box below, whose Yes opens the research page.
  if (StoreHonor() >= row->GP2) {
    if (auto popup = UI_::OpenPopUp<Popup::UiPopupGuildStoreItem>()) popup->SetBuyContent(_data, 1);
    return;
  }
  Zov::UI::OpenMessageBoxYesNo(ToLocalize(101671), ToLocalize(103367), [](Result result) {
    if (result == Result::Yes) StoreOpenResearch();
  }, ToLocalize(101854), ToLocalize(101654));
}

// A repeated request stops at the toast and sends nothing. Otherwise the request goes out after a
// Yes, and success shows that same toast.
void StoreCell::RequestItem() {
  if (_data.requested) {
    Zov::UI::ShowToastMessage(ToLocalize(103369));
    return;
  }
  // Copied before the box opens: the cell is pooled and may show another entry by the time the
  // player answers.
  const int32_t key = _data.key;
  Zov::UI::OpenMessageBoxYesNo("", ToLocalize(103366), [key, owner = Engine::Ref<Engine::Component>(this)](Result result) {
    if (result != Result::Yes) return;
    Zov::Scene::Ui::SendThen(Vantel::Framework::UI::Opening::Of(owner),
        std::make_shared<W::GuildActionStoreAsk>(key),
        [](W::GuildActionStoreAsk& call, const Vantel::Framework::UI::Opening&) {
          if (call.IsSuccess()) Zov::UI::ShowToastMessage(ToLocalize(103369));
        });
  });
}

void StoreCell::OrderItem() { OrderItemFor(_data); }

// Refreshes the guild's occupied planets, then checks guild points, stock cap and planet in that
// order, and opens the order popup if all three pass. A failed refresh ends the order without a
// message from here.
void StoreCell::OrderItemFor(const P::GuildStoreItemInfoData& ordered) {
  Engine::Ref<StoreCell> self(this);
  using Flag = W::RefreshGuild::Flag;
  Zov::Scene::Ui::SendFor(*this,
      std::make_shared<W::RefreshGuild>(std::vector<Flag>{Flag::GuildOccupiedPlanet}),
      [self, ordered](W::RefreshGuild& call) {
        if (!call.IsSuccess()) return;
        const auto data = ordered;
        const auto* row = Zov::Table::Manager::store_guild.GetItem(data.key);
        if (!row) return;
        // A balance equal to GP3 passes. Below it, a player who may send guild orders is offered
        // to send the donation command; anyone else gets a notice, and closing that asks for the
        // store info again.
        if (StoreGuildPoint() < row->GP3) {
          if (StoreHasPermission(GuildPermission::SEND_GUILD_ORDER)) {
            Zov::UI::OpenMessageBoxYesNo("", ToLocalize(103365), [data, self](Result result) {
              if (result != Result::Yes) return;
              Zov::Scene::Ui::SendThen(Vantel::Framework::UI::Opening::Of(self.As<Engine::Component>()),
                  std::make_shared<W::GuildActionCommandSend>("guild_command_donation"),
                  [](W::GuildActionCommandSend& send, const Vantel::Framework::UI::Opening&) {
                    if (send.IsSuccess()) Zov::UI::ShowToastMessage(ToLocalize(103430));
                  },
                  [key = data.key](W::GuildActionCommandSend& send) {
                    if (send.IsSuccess()) return;
                    if (!Popup::GuildStoreRefusedFor(Popup::kGuildStoreNoPlanetCode, static_cast<int64_t>(send.ResponseCode()))) {
                      return;
                    }
                    const auto* item = Zov::Table::Manager::store_guild.GetItem(key);
                    Zov::UI::OpenMessageBoxOk(Zov::Text::Format(
                        ToLocalize(105975), item ? StorePlanetName(item->PLANET_KEY) : std::string()));
                  },
                  nullptr, nullptr, LockType::Delayed);
            });
          } else {
            Zov::UI::OpenMessageBoxOk(ToLocalize(103706), [](Result) {
              Net::Web::Manager::Send(std::make_shared<W::GuildActionStoreInfo>(), nullptr, nullptr, nullptr,
                                      LockType::Delayed);
            });
          }
          return;
        }
        // An ORDER_LIMIT of 0 means no cap. With a cap of 10, a stock of 9 can still be ordered
        // and a stock of 10 is refused.
        if (row->ORDER_LIMIT != 0 && data.quantity >= row->ORDER_LIMIT) {
          Zov::UI::ShowToastMessage(Zov::Text::Format(ToLocalize(105738), row->ORDER_LIMIT));
          return;
        }
        // Relies on the list that the request above has just refreshed, so a planet won or lost
        // since the page was drawn is taken into account.
        if (StoreLacksPlanet(*row)) {
          Zov::UI::ShowToastMessage(Zov::Text::Format(ToLocalize(105975), StorePlanetName(row->PLANET_KEY)));
          return;
        }
        if (auto popup = UI_::OpenPopUp<Popup::UiPopupGuildStoreItem>()) popup->SetOrderContent(data, 1, 1);
      },
      nullptr, nullptr, LockType::Delayed);
}

// A new reference member has to be added here as well as to the copy constructor and the type
// registration, because each of them names the members one by one.
void StoreCell::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  for (auto* ref : {&labelName, &labelStock, &labelBuyLimit, &labelPrice, &labelPurchased}) v(*ref);
  v(itemSlot);
  v(buttonOrder);
  for (auto* ref : {&spriteRequested, &widgetBuyLimit, &widgetSoldOut, &widgetPlanetLock, &widgetPrice,
                    &widgetPurchased}) {
    v(*ref);
  }
}

// ---- page ----

StorePage::UiGuildStore(const UiGuildStore& other)
    : UiPageForZov(other), labelHonorTitle(other.labelHonorTitle), labelHonor(other.labelHonor),
      labelPointTitle(other.labelPointTitle), labelPoint(other.labelPoint), labelHistory(other.labelHistory),
      buttonHonorPlus(other.buttonHonorPlus), buttonPointPlus(other.buttonPointPlus),
      buttonHistory(other.buttonHistory), itemTemplate(other.itemTemplate), scrollView(other.scrollView),
      grid(other.grid) {}

// Both handlers are bound for the time the page is open and ignore an empty value. The template is
// hidden because it is just the source for clones, not an entry of the list.
void StorePage::InitializePage() {
  UiPageForZov::InitializePage();
  Engine::Ref<StorePage> self(this);
  EventHandlerExtensions::BindEvent<Zov::Data::Target::GuildStoreInfo>(
      Engine::Ref<UiFrame>(this), [self](const auto& info) { if (self && info) self->OnGuildStoreInfo(*info); },
      EventBind::OpenAndClose);
  EventHandlerExtensions::BindEvent<Zov::Data::Target::Resources>(
      Engine::Ref<UiFrame>(this), [self](const auto& r) { if (self && r) self->OnResource(*r); },
      EventBind::OpenAndClose);
  X::SetLocalized(labelHonorTitle, 103356);
  X::SetLocalized(labelPointTitle, 103357);
  X::SetLocalized(labelHistory, 100479);
  StoreShow(itemTemplate, false);
  X::SetClickEvent(buttonHonorPlus, [] { StoreOpenResearch(); });
  X::SetClickEvent(buttonPointPlus, [] { StoreOpenResearch(); });
  X::SetClickEvent(buttonHistory, [self] { if (self) self->OnClickHistory(); });
}

// The store's list is read before the page opens, while its change handler
// is not bound yet: the page fills itself each time it opens.
void StorePage::OnOpen() {
  UiPageForZov::OnOpen();
  // Drops an earlier subscription first, so opening twice without a close in between doesn't leave
  // two listeners on the keypad.
  UnsubscribeKeypad();
  _keypad = Zov::UI_::NumberKeypad();
  if (_keypad) {
    Engine::Ref<StorePage> self(this);
    _keypadClosed = _keypad->OnClosedComplete.AddListener([self](const auto&) {
      if (self) self->OnNumberKeypadClosed();
    });
  }
  Refresh();
}

void StorePage::OnClose() {
  UnsubscribeKeypad();
  UiPageForZov::OnClose();
}

// Can run with nothing subscribed, as it does on the first open. It also cancels a pending scroll
// correction, so none runs after the page has closed.
void StorePage::UnsubscribeKeypad() {
  if (_keypad) _keypad->OnClosedComplete.RemoveListener(_keypadClosed);
  _keypad = {};
  _keypadClosed = 0;
  _restrictNextFrame.Dispose();
  _restrictNextFrame = {};
}

void StorePage::OnNumberKeypadClosed() {
  // Refresh resets the scroll position, so it has to run before the correction is scheduled.
  // Disposing the earlier subscription leaves one correction when the keypad closes twice within a
  // frame.
  Refresh();
  Engine::Ref<StorePage> self(this);
  _restrictNextFrame.Dispose();
  _restrictNextFrame = Rx::NextFrame().Subscribe([self](const Rx::Unit&) {
    if (self && self->scrollView) self->scrollView->RestrictWithinBounds(false);
  });
}

// Asks for the history anew at each click and opens the popup after a successful answer, so a
// failure leaves the page as it was.
void StorePage::OnClickHistory() {
  Zov::Scene::Ui::SendFor(*this,
      std::make_shared<W::GuildActionStoreHistory>(),
      [](W::GuildActionStoreHistory& call) {
        if (!call.IsSuccess()) return;
        auto popup = UI_::OpenPopUp<Popup::UiPopupGuildStoreHistory>();
        if (popup && call.Receive) popup->SetContent(call.Receive->history_data);
      },
      nullptr, nullptr, LockType::Delayed);
}

// Parks all shown cells, then hands them out again and clones the template just when the pool runs
// dry. With 5 cells and 3 entries, 3 are reused and 2 stay idle; a later list of 7 reuses all 5
// and adds 2 clones.
void StorePage::Refresh() {
  for (const auto& cell : _cells) {
    if (!cell) continue;
    DevKit_::UI_::ParkOwnClone(cell);
    _idle.push_back(cell);
  }
  _cells.clear();
  auto info = Zov::Data::Manager::Guild::GuildStoreInfo();
  if (info && itemTemplate && grid) {
    for (const auto& entry : info->store_info) {
      Engine::Ref<StoreCell> cell;
      if (!_idle.empty()) {
        cell = _idle.back();
        _idle.pop_back();
        DevKit_::UI_::HandOutOwnClone(cell);
        // Idle cells are taken from the back of the pool, so their old sibling order doesn't match
        // the list. Moving each to the end as it is filled restores the list's order.
        cell->transform()->SetAsLastSibling();
      } else {
        cell = Engine::Instantiate(itemTemplate, grid->transform());
        if (!cell) continue;
        cell->transform()->localScale(Engine::Vector3(1, 1, 1));
        DevKit_::UI_::HandOutOwnClone(cell);
      }
      cell->Set(entry);
      _cells.push_back(cell);
    }
  }
  // The grid is laid out after the last cell is in place, and the scroll view is reset after that,
  // so it works on the new layout. Both also run for an empty or missing list.
  if (grid) grid->Reposition();
  if (scrollView) scrollView->ResetPosition();
  X::SetComma(labelHonor, StoreHonor());
  X::SetComma(labelPoint, StoreGuildPoint());
}

void StorePage::OnClickContentPageRightTopButton() { UI_::OpenHelpList(30050002); }

// The value itself isn't used: Refresh reads the list from the manager.
void StorePage::OnGuildStoreInfo(const Zov::Data::Target::GuildStoreInfo&) { Refresh(); }

// The cells show prices but not whether the player can afford them, so a new balance needs no
// rebuild and the scroll position is kept.
void StorePage::OnResource(const Zov::Data::Target::Resources& resources) {
  X::SetComma(labelHonor, resources.honor_point);
}

void StorePage::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  for (auto* ref : {&labelHonorTitle, &labelHonor, &labelPointTitle, &labelPoint, &labelHistory}) v(*ref);
  for (auto* ref : {&buttonHonorPlus, &buttonPointPlus, &buttonHistory}) v(*ref);
  v(itemTemplate);
  v(scrollView);
  v(grid);
  for (auto& cell : _cells) v(cell);
  // Idle cells are still owned by the page and will be reused, so they are visited like the shown
  // ones.
  for (auto& cell : _idle) v(cell);
}

}  // namespace Zov::Scene::Ui::Content::Guild::GuildStore
