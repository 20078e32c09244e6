/*
 * Builds attribution events and appends them to one list in a resettable static, which the
 * accessors read back. Initialize sets a flag and the customer id there; the report calls consult
 * neither, so an event is recorded even before it has run. A purchase event draws on the current
 * platform's purchase information and the in-app store table.
 */
#include "startup/platform/attribution_helper.h"

#include "core/util/text/string_format.h"
#include "data/tables/manager_decl.h"
#include "data/tables/store_tables.h"
#include "platform/engine/device.h"
#include "platform/engine/resettable_static.h"
#include "startup/platform/platform.h"

namespace Zov::Utility::AttributionPYM {

namespace {
struct State {
  bool initialized = false;
  std::string customerUserId;
  std::vector<AttributionHelper::Event> sent;
};

State& S() {
  static Engine::ResettableStatic<State> state("Zov.Utility.AttributionPYM.AttributionHelper");
  return *state;
}
}  // namespace

void AttributionHelper::Initialize() {
  S().initialized = true;
  S().customerUserId = Engine::SystemInfo::deviceUniqueIdentifier();
}

bool AttributionHelper::IsInitialized() { return S().initialized; }

std::string AttributionHelper::CustomerUserId() { return S().customerUserId; }

void AttributionHelper::ReportEvent(const std::string& eventName) { S().sent.push_back({eventName, {}}); }

void AttributionHelper::ReportEventPurchase(int productKey) {
  Event event;
  event.name = "purchase";
  std::string currency;
  float revenue = 0;
  // Stays "none" only without a platform or its purchase information; otherwise whatever
  // GetProductID returns replaces it, even an empty id.
  std::string productId = "none";
  if (auto platform = Zov::Platform::Platform::CurrnetPlatform()) {
    if (auto info = platform->GetPurchaseInfo()) {
      currency = info->GetPurchaseCurrency(productKey);
      productId = info->GetProductID(productKey);
      // Only the price is read inside the try, so a price that throws still leaves the currency
      // and product id in the event.
      try {
        revenue = info->GetPurchaseItemPriceDecimal(productKey);
      } catch (const std::exception&) {
        revenue = 0;  // a price text without a number reports no revenue
      }
    }
  }
  event.values["currency"] = currency;
  event.values["revenue"] = Zov::Text::ToText(revenue);
  event.values["quantity"] = "1";
  event.values["content_type"] = Zov::Table::Manager::store_inapp.GetProductAttributionReportText(productId);
  S().sent.push_back(std::move(event));
}

// This is the live list, not a copy: a later report may move its elements, so keep no reference to
// one across a report.
const std::vector<AttributionHelper::Event>& AttributionHelper::SentEvents() { return S().sent; }

}  // namespace Zov::Utility::AttributionPYM
