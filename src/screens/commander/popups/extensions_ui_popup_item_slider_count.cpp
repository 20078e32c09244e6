/*
 * Prepares the slider popup for four kinds of consumable item, to use owned ones or to buy them
 * with gold, and sends the calls that follow. The setters all lead to Configure, which fills an
 * Entity with callbacks for texts, limits, price and buttons. The right button goes through
 * SendUse or SendBuy to the Send method of its kind. A successful purchase is followed by the use
 * of the same item and count, so buying here also consumes. The slider's limits live in Configure
 * alone; a direct call of a Send method does not pass through them.
 */
#include "screens/commander/popups/extensions_ui_popup_item_slider_count.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <typeindex>

#include "core/number/number.h"
#include "core/util/text/string_format.h"
#include "data/records/skin_records.h"
#include "data/state/base/inventory_targets.h"
#include "data/state/state_seams.h"
#include "data/store/categories/commander.h"
#include "data/store/categories/common.h"
#include "data/store/categories/vip.h"
#include "data/tables/commander_tables.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/store_tables.h"
#include "data/tables/to_localize.h"
#include "net/protocol/commander/commander_account_calls.h"
#include "net/protocol/commander/commander_calls.h"
#include "net/protocol/commander/commander_equipment_calls.h"
#include "net/protocol/store/store_calls.h"
#include "net/web_manager.h"
#include "screens/commander/popups/ui_popup_item_slider_count.h"
#include "ui/framework/ui_extension_text.h"
#include "core/ui/ui_seam.h"
#include "ui/widgets/payment.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::Commander {

namespace {

using SliderSetUp = ExtensionsUiPopupItemSliderCount;
using Slider = UiPopupItemSliderCount;
using Packet = UiPopupItemSliderCount::Packet;
using Code = Table::item_baseTableItem::CodeType;
using Zov::Extension::ToLocalize;
namespace Protocol = Net::Web::Protocol;

// Text keys for ToLocalize. Some texts are formats, so their arguments have to keep the order used
// at the call.
constexpr int32_t kTextUseTitle = 101769;
constexpr int32_t kTextBuy = 101813;
constexpr int32_t kTextUseQuestion = 100034;
constexpr int32_t kTextBuyQuestion = 100798;
constexpr int32_t kTextCancel = 101654;
constexpr int32_t kTextUse = 101668;
constexpr int32_t kTextActionPointsAfter = 103175;
constexpr int32_t kTextCommanderPrediction = 103171;
constexpr int32_t kTextVipPrediction = 101076;
constexpr int32_t kTextNotice = 101671;
constexpr int32_t kTextBuyConfirm = 103016;
constexpr int32_t kTextExperienceOverflow = 103184;
constexpr int32_t kTextGained = 103181;
constexpr int32_t kTextExperience = 101444;
constexpr int32_t kTextActionPoints = 102192;
constexpr int32_t kTextSvipExperience = 100664;
constexpr int32_t kTextVipExperience = 102360;
constexpr int32_t kTextActivated = 103182;
constexpr int32_t kSoundVipActivated = 301029;

// The switches over this enum have no default, so a compiler that warns about unhandled values
// points to each place a new kind must be added.
enum class Kind { CommanderExperience, CommanderActionPoint, VIPExperience, VIPActive };

// Lets Configure refuse an item whose table code belongs to another kind.
Code CodeOf(Kind kind) {
  switch (kind) {
    case Kind::CommanderExperience: return Code::CommanderExperience;
    case Kind::CommanderActionPoint: return Code::CommanderActionPoint;
    case Kind::VIPExperience: return Code::VIPExperience;
    case Kind::VIPActive: return Code::VIPActivator;
  }
  return Code::None;
}

int64_t Owned(int32_t itemId) {
  const auto inventory = Data::Manager::Common::Inventory();
  return inventory ? inventory->GetItemCount(itemId) : 0;
}

int64_t Gold() {
  const auto cash = Data::Manager::Common::Cash();
  return cash ? cash->gold : 0;
}

// Whole items the gold buys; none without a price.
int64_t Affordable(int64_t cash) {
  // Also keeps the division below from dividing by zero: Configure uses a price of 0 for an item
  // the consume store does not sell.
  if (cash <= 0) return 0;
  // Integer division rounds down: 250 gold at a price of 100 buys 2.
  return Gold() / cash;
}

// The experience stack at the end of the top level.
std::optional<int64_t> TopExperienceStack() {
  const auto* row = Table::Manager::commander_exp.GetItem(Data::Manager::Commander::MaxLevel());
  // Without a row for the top level there is no known end: Cap then sets no limit, and the
  // overflow question is not asked.
  if (!row) return std::nullopt;
  return row->EXP_STACK;
}

// The items that bring the kind to its end; none for the kinds without one.
std::optional<int64_t> Cap(Kind kind, int32_t itemId) {
  // Only the two experience kinds have an end. An empty result means that just the owned or
  // affordable count limits the slider.
  if (kind == Kind::CommanderExperience) {
    const int32_t value = SliderSetUp::GetValueByItem(itemId);
    const auto top = TopExperienceStack();
    if (value <= 0 || !top) return std::nullopt;
    // Divided as double and rounded up, so the last item may overshoot. With a top of 10000, a
    // stack of 9050 and items worth 300, 950 / 300 is about 3.17 and the cap is 4. Using those 4
    // gives 10250, which is when SendUseCommanderExperienceItem asks first. A stack already above
    // the top gives a negative number.
    const double left = static_cast<double>(*top - Data::Manager::Commander::ExperienceStack());
    return Zov::Number::CeilToInt64(left / value);
  }
  if (kind == Kind::VIPExperience) {
    return Data::Manager::VIP::GetCountByMaxGrade(Data::Manager::VIP::GetGainVIPExperienceByPointItem(itemId));
  }
  return std::nullopt;
}

// Clamps before narrowing, so a count of 3000000000 becomes 2147483647 instead of wrapping to a
// negative number.
int32_t ToCount(int64_t count) {
  return static_cast<int32_t>(std::clamp<int64_t>(count, 0, std::numeric_limits<int32_t>::max()));
}

std::string FirstDescription(Kind kind, int32_t itemId, int64_t count) {
  // Held in 64 bits, so the products with count below are 64-bit too. An item without a use row
  // counts as 0.
  const int64_t value = SliderSetUp::GetValueByItem(itemId);
  switch (kind) {
    case Kind::CommanderExperience:
      return SliderSetUp::GetDescriptionPredictionCommanderExperience(count * value);
    case Kind::CommanderActionPoint:
      return Text::Format(ToLocalize(kTextActionPointsAfter), Data::Manager::Commander::CurrentActionPoint() + count * value);
    case Kind::VIPExperience:
      return SliderSetUp::GetPredictionDescription(itemId, count);
    case Kind::VIPActive:
      return std::string();
  }
  return std::string();
}

void SendUse(Kind kind, int32_t itemId, int32_t count) {
  switch (kind) {
    case Kind::CommanderExperience: return SliderSetUp::SendUseCommanderExperienceItem(itemId, count);
    case Kind::CommanderActionPoint: return SliderSetUp::SendUseCommanderActionPointItem(itemId, count);
    case Kind::VIPExperience: return SliderSetUp::SendUseVIPExperienceItem(itemId, count);
    case Kind::VIPActive: return SliderSetUp::SendUseVIPActiveItem(itemId, count);
  }
}

// The kinds differ in what happens next: commander experience and action points are bought at
// once, while the two VIP kinds ask for confirmation first.
void SendBuy(Kind kind, int32_t itemId, int32_t count) {
  switch (kind) {
    case Kind::CommanderExperience: return SliderSetUp::SendBuyCommanderExperienceItem(itemId, count);
    case Kind::CommanderActionPoint: return SliderSetUp::SendBuyCommanderActionPointItem(itemId, count);
    case Kind::VIPExperience: return SliderSetUp::SendBuyVIPExperienceItem(itemId, count);
    case Kind::VIPActive: return SliderSetUp::SendBuyVIPActiveItem(itemId, count);
  }
}

// Returns the popup it was given in every case. If the item has no row or its code is not that of
// the kind, the popup is left as it was, and the caller is not told. The callbacks capture plain
// values, since they run long after this method has returned.
SliderSetUp::Popup Configure(const SliderSetUp::Popup& popup, Kind kind, bool isUse, int32_t itemId, int32_t defaultValue) {
  if (!popup) return popup;
  const auto* item = Table::Manager::item_base.GetItem(itemId);
  if (!item || item->CODE != static_cast<int32_t>(CodeOf(kind))) return popup;
  const auto* product = SliderSetUp::GetConsumeItem(itemId);
  const auto cap = Cap(kind, itemId);
  // The price is kept as a value: the popup may stay open across a new load
  // of the tables, which frees the row.
  const int64_t cash = product ? product->CASH : 0;
  // The available count is read again at each read: the inventory and the
  // gold change while the popup is open.
  const auto max = [isUse, cash, cap, itemId] {
    const int64_t available = isUse ? Owned(itemId) : Affordable(cash);
    return cap ? std::min(available, *cap) : available;
  };
  // A default above the maximum is cut down: 10 asked with 4 owned starts at 4. The result is
  // captured as a fixed value and does not follow later changes.
  const int64_t start = std::min<int64_t>(defaultValue, max());
  // Copied for the same reason as the price: the row may be gone when the name is drawn.
  const int32_t nameKey = item->NAME_;

  auto e = std::make_shared<Slider::Entity>();
  e->_onTitle = [isUse](const Packet&) { return ToLocalize(isUse ? kTextUseTitle : kTextBuy); };
  e->_onName = [nameKey](const Packet&) { return ToLocalize(nameKey); };
  e->_onShowIconItemCount = [isUse](const Packet&) { return isUse; };
  e->_onHasItemCount = [itemId](const Packet&) { return static_cast<int32_t>(Owned(itemId)); };
  e->_onDescriptionFirst = [kind, itemId](const Packet& p) { return FirstDescription(kind, itemId, p._itemCount); };
  e->_onDescriptionSecond = [isUse](const Packet&) { return ToLocalize(isUse ? kTextUseQuestion : kTextBuyQuestion); };
  // The minimum is 0 unless the maximum is negative, as it can be with experience above the top;
  // then it follows the maximum, so the range never turns upside down.
  e->_onMin = [max](const Packet&) {
    const int64_t m = max();
    return m < 0 ? m : int64_t{0};
  };
  e->_onMax = [max](const Packet&) { return max(); };
  e->_onVlaue = [start](const Packet&) { return start; };
  e->_onPriceViewPosition = [isUse](const Packet&) {
    return isUse ? Slider::PriceViewPosition::None : Slider::PriceViewPosition::Right;
  };
  // Matches Affordable, which counts gold.
  e->_onPaymentItem = [](const Packet&) { return std::optional<std::type_index>(typeid(PaymentGold)); };
  // cash is 64-bit, so the total is as well.
  e->_onPrice = [cash](const Packet& p) { return p._itemCount * cash; };
  e->_onViewButton = [](const Packet&) { return static_cast<int32_t>(Slider::Left | Slider::Right); };
  e->_onLeftButtonText = [](const Packet&) { return ToLocalize(kTextCancel); };
  e->_onRightButtonText = [isUse](const Packet&) { return ToLocalize(isUse ? kTextUse : kTextBuy); };
  // With nothing owned or affordable the maximum is 0, but the slider's
  // minimum of one still shows 1 and writes it into the packet: such a count
  // is never one the player could choose, so the button sends nothing then.
  e->_onRightButtonClick = [kind, isUse, max](const Packet& p) {
    if (p._itemCount <= 0 || max() <= 0) return;
    if (isUse) {
      SendUse(kind, p._itemId, ToCount(p._itemCount));
    } else {
      SendBuy(kind, p._itemId, ToCount(p._itemCount));
    }
  };
  // The packet starts with the same value that _onVlaue returns, so the popup and its slider agree
  // from the first drawing.
  popup->SetEntity(Packet(itemId, start), e).Refresh();
  // Set only now, so that the first drawing does not run it.
  Engine::Ref<Slider> target = popup;
  // e is shared with the popup, so a callback added after SetEntity still takes effect.
  e->_onSliderChange = [target](const Packet&) {
    if (!target) return;
    // Only the first description and the price depend on the count, so the rest is not redrawn
    // while the slider moves.
    target->RefreshDescriptionFirst();
    target->RefreshPrice();
  };
  return popup;
}

// The first argument is a text key, not a finished text; it is localized and placed into the
// gained message with the amount.
void Toast(int32_t what, int64_t amount) {
  Zov::UI::ShowToastMessage(Text::Format(ToLocalize(kTextGained), ToLocalize(what), Extension::ToNumberWithComma(amount)));
}

// The consume store's purchase of `count` items at the product's price of
// one; `then` runs after a successful purchase.
void Buy(const Table::store_consumeTableItem& product, int32_t itemId, int32_t count, std::function<void()> then) {
  // product is read only while the call is built, so the reference need not last until the reply
  // arrives.
  auto call = std::make_shared<Protocol::StoreProductBuy>(static_cast<int32_t>(Data::Source::Packet::EStoreType::Consume),
                                                          std::to_string(product.KEY), itemId, count,
                                                          static_cast<int64_t>(product.CASH));
  // The follow-up is moved into the handler because the reply comes after this function has
  // returned.
  Zov::Scene::Ui::SendFor(Vantel::Framework::UI::Opening::None(), call, nullptr, [then = std::move(then)](Protocol::StoreProductBuy&) {
    if (then) then();
  });
}

void BuyAfterAsking(int32_t itemId, int32_t count, std::function<void()> then) {
  const auto* product = SliderSetUp::GetConsumeItem(itemId);
  if (!product) return;
  // Copies the whole row: the player may answer after a new load of the tables has freed the one
  // product points to.
  const Table::store_consumeTableItem row = *product;
  Zov::UI::OpenMessageBoxYesNo(
      ToLocalize(kTextNotice), ToLocalize(kTextBuyConfirm),
      [row, itemId, count, then = std::move(then)](Result result) {
        if (result == Result::Yes) Buy(row, itemId, count, then);
      },
      ToLocalize(kTextBuy), ToLocalize(kTextCancel), false, true, 0, 0);
}

}  // namespace

// ---- lookups ----

const Table::store_consumeTableItem* SliderSetUp::GetConsumeItem(int32_t itemId) {
  // The table is not keyed by item, so all rows are searched and the first match in the table's
  // own order is returned. The pointer belongs to the table and lasts only until the tables are
  // loaded again.
  for (const auto& [key, row] : Table::Manager::store_consume.dicData) {
    if (row && row->ITEM == itemId) return row;
  }
  return nullptr;
}

int32_t SliderSetUp::GetValueByItem(int32_t itemId) {
  const auto* row = Table::Manager::item_use.GetItem(itemId);
  // A result of 0 makes Cap return no limit and every predicted gain come out as 0.
  return row ? row->VALUE : 0;
}

std::string SliderSetUp::GetDescriptionPredictionCommanderExperience(int64_t experience) {
  // Works on the total over all levels, not on the progress within one.
  const int64_t stack = Data::Manager::Commander::ExperienceStack() + experience;
  const Table::commander_expTableItem* row = Table::Manager::commander_exp.GetItem(Data::Manager::Commander::MaxLevel());
  // Below the top stack, the row is found by the predicted total; from the top on, the top level's
  // row is taken directly.
  if (!row || stack < row->EXP_STACK) row = Table::Manager::commander_exp.GetItemByExpStack(stack);
  // Also guards the division by EXP below.
  if (!row || row->EXP <= 0) return std::string();
  // EXP_STACK is the total at the end of a level and EXP the level's length, so their difference
  // is where the level starts. With EXP 200 and EXP_STACK 500 it starts at 300, and a total of 350
  // is 50 / 200, or 25 percent. Scaling by 100 around the rounding keeps two decimals, such as
  // 33.33.
  const double percent =
      std::round(static_cast<double>(stack - (int64_t{row->EXP_STACK} - row->EXP)) / row->EXP * 100.0 * 100.0) / 100.0;
  // The first pair is the present level and percentage, the second the predicted one.
  return Text::Format(ToLocalize(kTextCommanderPrediction), Data::Manager::Commander::Level(),
                      Data::Manager::Commander::ExperiencePercent(), row->LEVEL, percent);
}

std::string SliderSetUp::GetPredictionDescription(int32_t itemId, int64_t count) {
  // Multiplied in 64 bits and then clamped, as the prediction takes 32: 50000000 items at 50 make
  // 2500000000, which is cut to 2147483647.
  const int64_t gain = int64_t{Data::Manager::VIP::GetGainVIPExperienceByPointItem(itemId)} * count;
  const int32_t add = static_cast<int32_t>(std::clamp<int64_t>(gain, 0, std::numeric_limits<int32_t>::max()));
  return Text::Format(ToLocalize(kTextVipPrediction), Data::Manager::VIP::GradeFullName(),
                      Data::Manager::VIP::ExperiencePercent(),
                      Data::Manager::VIP::GetName(Data::Manager::VIP::GetGradePredictionByAddExperience(add)),
                      Data::Manager::VIP::GetExperiencePredictionPercentByAddExperience(add));
}

// ---- configurations ----

SliderSetUp::Popup SliderSetUp::SetCommanderExperienceItem(const Popup& popup, bool isUse, int32_t itemId, int32_t defaultValue) {
  // The four setters differ only in the kind they pass on; isUse chooses between using owned items
  // and buying.
  return Configure(popup, Kind::CommanderExperience, isUse, itemId, defaultValue);
}
SliderSetUp::Popup SliderSetUp::SetCommanderActionPointItem(const Popup& popup, bool isUse, int32_t itemId, int32_t defaultValue) {
  return Configure(popup, Kind::CommanderActionPoint, isUse, itemId, defaultValue);
}
SliderSetUp::Popup SliderSetUp::SetVIPExperienceItem(const Popup& popup, bool isUse, int32_t itemId, int32_t defaultValue) {
  return Configure(popup, Kind::VIPExperience, isUse, itemId, defaultValue);
}
SliderSetUp::Popup SliderSetUp::SetVIPActiveItem(const Popup& popup, bool isUse, int32_t itemId, int32_t defaultValue) {
  return Configure(popup, Kind::VIPActive, isUse, itemId, defaultValue);
}

// Picks the setter from the item's own code, so the code check in Configure passes. False means
// the item has no slider here and the popup is untouched, which lets the caller handle it in
// another way.
bool SliderSetUp::SetUseItem(const Popup& popup, int32_t itemId, int32_t defaultValue) {
  const auto* item = Table::Manager::item_base.GetItem(itemId);
  if (!popup || !item) return false;
  switch (static_cast<Code>(item->CODE)) {
    case Code::CommanderExperience: SetCommanderExperienceItem(popup, true, itemId, defaultValue); return true;
    case Code::CommanderActionPoint: SetCommanderActionPointItem(popup, true, itemId, defaultValue); return true;
    case Code::VIPExperience: SetVIPExperienceItem(popup, true, itemId, defaultValue); return true;
    case Code::VIPActivator: SetVIPActiveItem(popup, true, itemId, defaultValue); return true;
    default: return false;
  }
}

// ---- calls ----

void SliderSetUp::SendBuyCommanderExperienceItem(int32_t itemId, int32_t itemCount) {
  // An item the consume store does not list sends nothing.
  if (const auto* product = GetConsumeItem(itemId)) {
    // The use goes through the same method as for owned items, so the overflow question can still
    // appear after the purchase.
    Buy(*product, itemId, itemCount, [itemId, itemCount] { SendUseCommanderExperienceItem(itemId, itemCount); });
  }
}

void SliderSetUp::SendBuyCommanderActionPointItem(int32_t itemId, int32_t itemCount) {
  if (const auto* product = GetConsumeItem(itemId)) {
    Buy(*product, itemId, itemCount, [itemId, itemCount] { SendUseCommanderActionPointItem(itemId, itemCount); });
  }
}

void SliderSetUp::SendBuyVIPExperienceItem(int32_t itemId, int32_t itemCount) {
  // Nothing is bought until the player confirms, and the use follows only a successful purchase.
  BuyAfterAsking(itemId, itemCount, [itemId, itemCount] { SendUseVIPExperienceItem(itemId, itemCount); });
}

void SliderSetUp::SendBuyVIPActiveItem(int32_t itemId, int32_t itemCount) {
  BuyAfterAsking(itemId, itemCount, [itemId, itemCount] { SendUseVIPActiveItem(itemId, itemCount); });
}

void SliderSetUp::SendUseCommanderExperienceItem(int32_t itemId, int32_t itemCount) {
  // Read before sending, so the reply can show the difference between the new stack and this one.
  // The toast thus reports what the store gained, which relies on the store being up to date when
  // the handler runs.
  const int64_t before = Data::Manager::Commander::ExperienceStack();
  // Shared by both ways below: sent at once, or after the player accepts the overflow.
  const auto send = [itemId, itemCount, before] {
    Zov::X::Dict<int32_t> items;
    // The call takes a map from item id, as decimal text, to count; here it has a single entry.
    items[std::to_string(itemId)] = itemCount;
    auto call = std::make_shared<Protocol::CommanderExpUseItem>(items);
    Zov::Scene::Ui::SendFor(Vantel::Framework::UI::Opening::None(), call, nullptr, [before](Protocol::CommanderExpUseItem&) {
      Toast(kTextExperience, Data::Manager::Commander::ExperienceStack() - before);
    });
  };
  // 64 bits: a count of items times their experience passes 2^31 easily.
  const int64_t after = before + int64_t{itemCount} * GetValueByItem(itemId);
  const auto top = TopExperienceStack();
  // Only a total above the top asks. With a top of 10000, 300 more on 9700 is sent straight away,
  // while on 9701 the question comes first.
  if (top && after > *top) {
    Zov::UI::OpenMessageBoxYesNo("", ToLocalize(kTextExperienceOverflow), [send](Result result) {
      if (result == Result::Yes) send();
    });
    return;
  }
  send();
}

void SliderSetUp::SendUseCommanderActionPointItem(int32_t itemId, int32_t itemCount) {
  auto call = std::make_shared<Protocol::CommanderActionPointUseItem>(std::to_string(itemId), itemCount);
  // Worked out from the table rather than from the store: 3 items worth 50 are reported as 150.
  const int64_t gained = int64_t{itemCount} * GetValueByItem(itemId);
  Zov::Scene::Ui::SendFor(Vantel::Framework::UI::Opening::None(), call, nullptr, [gained](Protocol::CommanderActionPointUseItem&) {
    Toast(kTextActionPoints, gained);
  });
}

void SliderSetUp::SendUseVIPExperienceItem(int32_t itemId, int32_t itemCount) {
  auto call = std::make_shared<Protocol::VIPUseItem>(itemId, itemCount);
  // The gain per item comes from the VIP data, the same source the prediction uses, not from the
  // item's use value.
  const int64_t gained = int64_t{itemCount} * Data::Manager::VIP::GetGainVIPExperienceByPointItem(itemId);
  Zov::Scene::Ui::SendFor(Vantel::Framework::UI::Opening::None(), call, nullptr, [gained](Protocol::VIPUseItem&) {
    // The status is read when the reply arrives, so the wording follows the state after the use.
    Toast(Data::Manager::VIP::IsSVIP() ? kTextSvipExperience : kTextVipExperience, gained);
  });
}

void SliderSetUp::SendUseVIPActiveItem(int32_t itemId, int32_t itemCount) {
  // The same call as for VIP experience; the item id tells the two apart.
  auto call = std::make_shared<Protocol::VIPUseItem>(itemId, itemCount);
  Zov::Scene::Ui::SendFor(Vantel::Framework::UI::Opening::None(), call, nullptr, [itemId, itemCount](Protocol::VIPUseItem&) {
    Data::PlaySoundUI(kSoundVipActivated);
    // Looked up again in the handler instead of keeping a row pointer while waiting for the reply.
    // Without a row the message has an empty name.
    const auto* item = Table::Manager::item_base.GetItem(itemId);
    Zov::UI::ShowToastMessage(Text::Format(ToLocalize(kTextActivated), item ? ToLocalize(item->NAME_) : std::string(),
                                       Extension::ToNumberWithComma(int64_t{itemCount})));
  });
}

}  // namespace Zov::Scene::Ui::Content::Commander
