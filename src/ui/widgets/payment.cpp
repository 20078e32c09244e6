/*
 * Answers, for each currency, which icon and text a price gets, whether the player can cover it,
 * and what happens on an attempt to pay. The balance tests go through GoldOwned, ResourceOwned and
 * StorePointsOwned, which read the client state at each call, so the kinds cache no amounts.
 * Payment hands out shared instances by C++ type or, through KindOf, by resource type, and
 * forwards attempts to them. An attempt subtracts nothing here: it reports a code through
 * on_result, at once or from a box's answer, and the caller goes on from there.
 */
#include "ui/widgets/payment.h"

#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

#include "data/state/base/inventory_targets.h"
#include "data/state/progress/occupation_planet_war.h"
#include "data/store/categories/common.h"
#include "data/store/categories/event.h"
#include "data/store/local/local_seams.h"
#include "data/tables/to_localize.h"
#include "platform/engine/object.h"
#include "platform/engine/resettable_static.h"
#include "platform/engine/seam.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_facade.h"

namespace Zov::Scene::Ui {

namespace {

constexpr const char* kIconAtlas = "icon_item_0";
constexpr const char* kResourceStoreNode = "Zov.Shortcut.Node.OpenUiResourceStore";

// The use-gold confirmation.
constexpr int32_t kUseGoldMessage = 103016;
constexpr int32_t kUseGoldButton = 101813;
constexpr int32_t kCancelButton = 101654;
// The shortfall box of a basic resource.
constexpr int32_t kShortfallTitle = 101671;
constexpr int32_t kShortfallGo = 101854;
constexpr int32_t kShortfallCancel = 101669;
// The advertisement's price.
constexpr int32_t kAdPriceText = 101683;

// Missing cash data counts as 0 gold, so any price above 0 is short until it arrives, while a
// price of 0 still passes the >= test.
int64_t GoldOwned() {
  auto cash = Data::Manager::Common::Cash();
  return cash ? cash->gold : 0;
}

// The owned amount of a resource: normal plus protected for the four basic
// ones, the single amount for the special ones.
int64_t ResourceOwned(Data::EResourceType type) {
  auto resources = Data::Manager::Common::Resources();
  if (!resources) return 0;
  // Gold is not among the cases: asked for here it would fall to the default and give 0, which is
  // why PaymentGold uses GoldOwned.
  switch (type) {
    case Data::EResourceType::mineral: return resources->mineral.Quantity();
    case Data::EResourceType::metal: return resources->metal.Quantity();
    case Data::EResourceType::gas: return resources->gas.Quantity();
    case Data::EResourceType::silver: return resources->silver.Quantity();
    case Data::EResourceType::titanium: return resources->titanium;
    case Data::EResourceType::moon_stone: return resources->moon_stone;
    case Data::EResourceType::victory_token: return resources->victory_token;
    case Data::EResourceType::noble_coin: return resources->noble_coin;
    case Data::EResourceType::contribution_point: return resources->contribution_point;
    default: return 0;
  }
}

int64_t StorePointsOwned() {
  auto event = Data::Manager::Event::EventStructureForOccupationPlanetWarData();
  return event ? event->StorePoint : 0;
}

template <class T>
std::shared_ptr<IPaymentItem> Make() {
  return std::make_shared<T>();
}

// The kinds the registry can make from a type value alone.
const std::map<std::type_index, std::shared_ptr<IPaymentItem> (*)()>& KnownKinds() {
  // Built on the first call and then only read. Each concrete kind needs a row here: if Get by
  // type value is asked first for a kind without one, the registry stores null under its name, and
  // a later Get<T>() finds that entry and returns null too.
  static const std::map<std::type_index, std::shared_ptr<IPaymentItem> (*)()> kinds = {
      {typeid(PaymentGold), &Make<PaymentGold>},
      {typeid(PaymentMineral), &Make<PaymentMineral>},
      {typeid(PaymentMetal), &Make<PaymentMetal>},
      {typeid(PaymentGas), &Make<PaymentGas>},
      {typeid(PaymentSiver), &Make<PaymentSiver>},
      {typeid(PaymentTitanium), &Make<PaymentTitanium>},
      {typeid(PaymentMoonStone), &Make<PaymentMoonStone>},
      {typeid(PaymentVictoryToken), &Make<PaymentVictoryToken>},
      {typeid(PaymentNobleCoin), &Make<PaymentNobleCoin>},
      {typeid(PaymentContributionPoint), &Make<PaymentContributionPoint>},
      {typeid(PaymentEventOccupationPlanetWarPoint), &Make<PaymentEventOccupationPlanetWarPoint>},
      {typeid(PaymentAd), &Make<PaymentAd>},
  };
  return kinds;
}

// The kind a resource type names, none for a type without one.
std::shared_ptr<IPaymentItem> KindOf(Data::EResourceType type) {
  // The special resources have kinds but no case here, so a caller who passes titanium gets null
  // and is told it can't be afforded, whatever the player owns.
  switch (type) {
    case Data::EResourceType::gas: return Payment::Get<PaymentGas>();
    case Data::EResourceType::gold: return Payment::Get<PaymentGold>();
    case Data::EResourceType::metal: return Payment::Get<PaymentMetal>();
    case Data::EResourceType::mineral: return Payment::Get<PaymentMineral>();
    case Data::EResourceType::silver: return Payment::Get<PaymentSiver>();
    default: return nullptr;
  }
}

}  // namespace

IPaymentItem::~IPaymentItem() = default;

// ---- gold ----

std::optional<std::string> PaymentGold::GetIconAtlasName(int64_t) const { return kIconAtlas; }
std::optional<std::string> PaymentGold::GetIconSpriteName(int64_t) const { return "110500"; }
std::optional<std::string> PaymentGold::GetPriceText(int64_t price) const {
  return Extension::ToNumberWithComma(price);
}
bool PaymentGold::IsAvailableForPurchase(int64_t price) const { return GoldOwned() >= price; }

// Two boxes are possible, and both can answer after this method has returned, so their handlers
// hold a copy of on_result. It may be empty, and calling an empty std::function throws, hence the
// test in both.
void PaymentGold::OnTryToPayment(int64_t price, OnResult on_result) const {
  if (!IsAvailableForPurchase(price)) {
    // In a build without a store the prompt is a plain notice and never answers.
    UI_::OpenInduceGoldStorePopup([on_result](Result result) {
      // Yes here reports code 1, not a payment: a caller must compare the code with Success before
      // it grants anything. Other answers report nothing.
      if (result == Result::Yes && on_result) on_result(OpenGoldStore);
    });
    return;
  }
  // The confirmation checks the gold again on Yes and offers the store
  // instead when it has become short meanwhile.
  UI_::OpenMessageboxUseGold(
      Zov::Extension::ToLocalize(kUseGoldMessage), price,
      [on_result](Result result) {
        if (result == Result::Yes && on_result) on_result(Success);
      },
      Zov::Extension::ToLocalize(kUseGoldButton), Zov::Extension::ToLocalize(kCancelButton), false, true, false);
}

// ---- the basic resources ----

PaymentMineral::PaymentMineral() : PaymentBasicResource(Data::EResourceType::mineral, "110100", 102998) {}
PaymentMetal::PaymentMetal() : PaymentBasicResource(Data::EResourceType::metal, "110200", 102999) {}
PaymentGas::PaymentGas() : PaymentBasicResource(Data::EResourceType::gas, "110300", 103000) {}
PaymentSiver::PaymentSiver() : PaymentBasicResource(Data::EResourceType::silver, "110400", 103001) {}

std::optional<std::string> PaymentBasicResource::GetIconAtlasName(int64_t) const { return kIconAtlas; }
// The constructor keeps the sprite pointer without copying the text, so it must point to storage
// that outlives the kind, as the literals above do.
std::optional<std::string> PaymentBasicResource::GetIconSpriteName(int64_t) const { return _sprite; }
std::optional<std::string> PaymentBasicResource::GetPriceText(int64_t price) const { return std::to_string(price); }
bool PaymentBasicResource::IsAvailableForPurchase(int64_t price) const { return ResourceOwned(_type) >= price; }

void PaymentBasicResource::OnTryToPayment(int64_t price, OnResult on_result) const {
  if (IsAvailableForPurchase(price)) {
    // Runs inside this call, before OnTryToPayment returns, and without a confirmation, unlike
    // gold.
    if (on_result) on_result(Success);
    return;
  }
  // The store is asked for the whole price, not the shortfall.
  const std::string resource(Data::ResourceTypeName(_type));
  // on_result is not passed to this box, so a short attempt never calls back, even after the
  // player gets the missing resource; the caller has to start a new attempt.
  UI_::OpenMessageBoxYesNo(
      Zov::Extension::ToLocalize(kShortfallTitle), Zov::Extension::ToLocalize(_shortfallText),
      [resource, price](Result result) {
        if (result != Result::Yes) return;
        // The node receives two strings, the resource name first and then the price in decimal.
        // With 300 owned and a price of 500 the second is "500".
        ZOV_CALL_SEAM(Data::Local::LocalSeamsOf().RunShortcutNodeSetValues, std::string(kResourceStoreNode),
                      std::vector<std::string>{resource, std::to_string(price)});
      },
      Zov::Extension::ToLocalize(kShortfallGo), Zov::Extension::ToLocalize(kShortfallCancel), false, true, 0, 0);
}

// ---- the special resources ----

PaymentTitanium::PaymentTitanium() : PaymentSpecialResource(Data::EResourceType::titanium, "110600") {}
PaymentMoonStone::PaymentMoonStone() : PaymentSpecialResource(Data::EResourceType::moon_stone, "110701") {}
PaymentVictoryToken::PaymentVictoryToken() : PaymentSpecialResource(Data::EResourceType::victory_token, "110800") {}
PaymentNobleCoin::PaymentNobleCoin() : PaymentSpecialResource(Data::EResourceType::noble_coin, "110900") {}
PaymentContributionPoint::PaymentContributionPoint()
    : PaymentSpecialResource(Data::EResourceType::contribution_point, "") {}

std::optional<std::string> PaymentSpecialResource::GetIconAtlasName(int64_t) const {
  // Looks at the first character, so _sprite may be empty but not null. Without a sprite name the
  // result is an empty string inside a filled optional, so has_value() doesn't tell whether there
  // is an icon.
  return std::string(*_sprite ? kIconAtlas : "");
}
std::optional<std::string> PaymentSpecialResource::GetIconSpriteName(int64_t) const { return _sprite; }
std::optional<std::string> PaymentSpecialResource::GetPriceText(int64_t price) const {
  return std::to_string(price);
}
bool PaymentSpecialResource::IsAvailableForPurchase(int64_t price) const { return ResourceOwned(_type) >= price; }
void PaymentSpecialResource::OnTryToPayment(int64_t, OnResult) const {
  // The Payment overload that takes a resource type never gets here, since KindOf gives null for
  // these types. A positive IsAvailableForPurchase doesn't prevent the throw.
  throw std::logic_error("paying with " + std::string(Data::ResourceTypeName(_type)) + " is not implemented");
}

// ---- event store points ----

std::optional<std::string> PaymentEventOccupationPlanetWarPoint::GetIconAtlasName(int64_t) const {
  return std::string();
}
std::optional<std::string> PaymentEventOccupationPlanetWarPoint::GetIconSpriteName(int64_t) const {
  return std::string();
}
std::optional<std::string> PaymentEventOccupationPlanetWarPoint::GetPriceText(int64_t price) const {
  return Extension::ToNumberWithComma(price);
}
bool PaymentEventOccupationPlanetWarPoint::IsAvailableForPurchase(int64_t price) const {
  return StorePointsOwned() >= price;
}
void PaymentEventOccupationPlanetWarPoint::OnTryToPayment(int64_t price, OnResult on_result) const {
  // A shortfall is silent here, with no box and no code, so a caller who wants to tell the player
  // must test IsAvailableForPurchase itself.
  if (on_result && IsAvailableForPurchase(price)) on_result(Success);
}

// ---- advertisement ----

std::optional<std::string> PaymentAd::GetIconAtlasName(int64_t) const { return kIconAtlas; }
std::optional<std::string> PaymentAd::GetIconSpriteName(int64_t) const { return "110800"; }
std::optional<std::string> PaymentAd::GetPriceText(int64_t) const { return Zov::Extension::ToLocalize(kAdPriceText); }
bool PaymentAd::IsAvailableForPurchase(int64_t) const { return true; }
void PaymentAd::OnTryToPayment(int64_t, OnResult on_result) const {
  if (on_result) on_result(Success);
}

// ---- the registry ----

std::shared_ptr<IPaymentItem> Payment::GetOrMake(std::type_index type,
                                                 const std::function<std::shared_ptr<IPaymentItem>()>& make) {
  // One instance per kind, by full type name, made on first request; it only grows.
  static Engine::ResettableStatic<std::map<std::string, std::shared_ptr<IPaymentItem>>> Payments(
      "Zov.Scene.Ui.Payment");
  // try_emplace inserts a null entry if the name is new and leaves an existing one alone, so make
  // runs at most once per entry. A name first stored without make stays null, even if a later call
  // brings one.
  auto [entry, added] = Payments->try_emplace(Engine::TypeFullName(type));
  if (added && make) entry->second = make();
  return entry->second;
}

std::shared_ptr<IPaymentItem> Payment::Get(std::type_index type) {
  const auto& kinds = KnownKinds();
  const auto kind = kinds.find(type);
  if (kind == kinds.end()) return GetOrMake(type, nullptr);
  return GetOrMake(type, kind->second);
}

void Payment::OnTryToPayment(Data::EResourceType payment_type, int64_t price, IPaymentItem::OnResult on_result) {
  if (auto item = KindOf(payment_type)) item->OnTryToPayment(price, std::move(on_result));
}

bool Payment::IsAvailableForPurchase(Data::EResourceType payment_type, int64_t price) {
  auto item = KindOf(payment_type);
  // The null test comes first: a type without a kind is refused even at a price of 0, which a kind
  // with an empty balance would accept.
  return item && item->IsAvailableForPurchase(price);
}

}  // namespace Zov::Scene::Ui
