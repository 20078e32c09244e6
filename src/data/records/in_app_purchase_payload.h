#pragma once
// What the platform's purchase layer sends along with a purchase request:
// which store sells the item and the item's key.
#include <cstdint>
#include <string>

#include "core/x/record.h"

namespace Zov::Data::InAppPurchase {

struct InAppPurchasePayload : Zov::X::XObject {
  ZOV_RECORD_DECLARE(InAppPurchasePayload, Zov::X::XObject, "Zov.Data.InAppPurchase.InAppPurchasePayload")
  ZOV_FIELDS(
    (int32_t, store_type)
    (int32_t, item_key))
};

// The payload as a JSON object, {"store_type":..,"item_key":..}.
std::string ToPayloadString(const InAppPurchasePayload& payload);

}  // namespace Zov::Data::InAppPurchase
