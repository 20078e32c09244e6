/*
 * Turns the purchase payload into JSON text through the shared record serialiser and defines its
 * record info.
 */
#include "data/records/in_app_purchase_payload.h"

#include "core/x/x_json_parser.h"

namespace Zov::Data::InAppPurchase {

std::string ToPayloadString(const InAppPurchasePayload& payload) { return X::XJsonParser::ToJson(payload); }

}  // namespace Zov::Data::InAppPurchase

ZOV_RECORD_DEFINE(Zov::Data::InAppPurchase::InAppPurchasePayload)
