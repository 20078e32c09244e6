/*
 * Holds the store handlers that need more than one fixed post, and lists the store calls for
 * registration. An answer's OnSuccess turns the response into records and hands them to Post,
 * which gives them to the data store in one update. Two handlers depend on what was asked as well
 * as on the answer, so the call's request-side values must stay unchanged until the answer
 * arrives. Purchases first run the shared base handler for the toast, then post.
 */
#include "net/protocol/store/store_calls.h"

#include "net/protocol/call_registry.h"
#include "core/ui/ui_seam.h"
#include "net/web_manager.h"

namespace Zov::Net::Web::Protocol {

// The paid stores' shared request and response, which no call owns.
ZOV_WEB_DEFINE(StoreBMProductList)
ZOV_WEB_DEFINE(StoreBMProductBuy)

ZOV_WEB_CALLS(RegisterStoreCalls,
              StoreProductList,
              StoreProductBuy,
              StoreVIPProductList,
              StoreVIPProductBuy,
              StoreProductCheck,
              CreditStoreProductList,
              PackageStoreProductList,
              StoreProductInfo,
              PackageFreeboxReceive,
              CreditStoreProductBuy,
              PackageStoreProductBuy,
              VIPSpecialPackageProductBuy,
              CommonCheckBillNonConsume,
              GetPromotionInformations)

void ShowPurchaseResultToast(int32_t result) {
  // A Response starts with result 0, so a value never filled in shows the unknown failure; 1, like
  // any value not listed, shows nothing.
  switch (result) {
    case 0:
      Zov::UI::ShowToastMessage("Unknown Purchase Failed");
      break;
    case 2:
      Zov::UI::ShowToastMessage("Duplicate Receipt Failed");
      break;
    case 3:
    case 4:
    case 5:
      Zov::UI::ShowToastMessage("Invalid Receipt Failed");
      break;
    default:
      break;
  }
}

void StoreProductList::OnSuccess() {
  const Response& r = *Receive;
  // The response does not say which store it describes, so the type kept by the constructor
  // decides; a type without a case posts nothing.
  switch (storeType) {
    case Packet::EStoreType::Resource:
      Post({New<Packet::StoreResourceProductList>(r.product_info, r.discount_info)});
      break;
    case Packet::EStoreType::Consume:
      Post({New<Packet::StoreConsumeProductList>(r.product_info, r.discount_info)});
      break;
    case Packet::EStoreType::Common:
      Post({New<Packet::StoreInventoryProductList>(r.product_info, r.discount_info)});
      break;
    case Packet::EStoreType::Buff:
      Post({New<Packet::StoreBuffProductList>(r.product_info, r.discount_info)});
      break;
  }
}

void StoreProductCheck::OnSuccess() {
  // True ends the check with no further call and no post.
  if (Receive->result) return;
  // The list the client holds is out of date: ask for it again.
  switch (static_cast<Packet::StoreTypePacket>(Send.store_type)) {
    case Packet::StoreTypePacket::PackageStore:
      Manager::Send(std::make_shared<PackageStoreProductList>());
      break;
    case Packet::StoreTypePacket::CreditStore:
      Manager::Send(std::make_shared<CreditStoreProductList>());
      break;
    // A VIPSpecialPackage check lands here, so a false result for it sends nothing.
    default:
      break;
  }
}

void PackageStoreProductList::OnSuccess() {
  const Response& r = *Receive;
  // product_list is null until the answer holds one and is dereferenced below; leaving here also
  // keeps the time from being posted.
  if (!r.product_list) return;
  Post({New<Packet::PackageFreebox>(r.product_list->reward_free_box),
        New<Packet::PackageStoreProductList>(r.product_list->category_list, r.product_list->show_list, r.time)});
}

void CreditStoreProductBuy::OnSuccess() {
  // This override replaces the base handler, so without the explicit call a failed purchase would
  // show no toast. It does not stop the post below.
  StoreBMProductBuy::OnSuccess();
  Post({Receive->product, Receive->resource, Receive->inventory});
}

void PackageStoreProductBuy::OnSuccess() {
  StoreBMProductBuy::OnSuccess();
  Post({Receive->resource, Receive->inventory});
}

void VIPSpecialPackageProductBuy::OnSuccess() {
  StoreBMProductBuy::OnSuccess();
  Post({Receive->resource, Receive->inventory});
}

}  // namespace Zov::Net::Web::Protocol
