#pragma once
// Stores: the item stores paid with in-game currency, the VIP store, the paid
// stores (package store, VIP special packages, credit store) whose purchases
// the server confirms from the platform store's receipt, and promotions.
#include "data/records/commander_records.h"
#include "data/records/skin_records.h"
#include "data/records/task_records.h"
#include "net/protocol/web_call.h"

namespace Zov::Net::Web::Protocol {

// ---- the paid stores' product lists -------------------------------------------
ZOV_WEB_RECORDS("Zov.Net.Web.Protocol.", StoreBMProductList, (RequestBase, (int32_t, store_type)), (ResponseBase))

template <typename TProtocol, typename TRequest, typename TResponse>
class StoreBMProductList : public WebCall<TProtocol, TRequest, TResponse, ProtocolType::Normal> {
 public:
  static constexpr const char* kPath = "/api/user/account/store/bm/product/list";
  std::string Url() const override { return kPath; }
};

// ---- the paid stores' purchases -----------------------------------------------
ZOV_WEB_RECORDS("Zov.Net.Web.Protocol.", StoreBMProductBuy,
                (RequestBase, (Str, ostype), (int32_t, store_type), (int32_t, item_key), (Str, receipt)),
                (ResponseBase, (int32_t, result), (Ptr<Resource>, resource), (Ptr<Inventory>, inventory)))

// The toast that a purchase answer's result asks for (none for success and
// unknown values).
void ShowPurchaseResultToast(int32_t result);

template <typename TProtocol, typename TRequest, typename TResponse>
class StoreBMProductBuy : public WebCall<TProtocol, TRequest, TResponse, ProtocolType::Normal> {
 public:
  static constexpr const char* kPath = "/api/user/account/store/bm/product/buy";
  StoreBMProductBuy(Str ostype, int32_t id, Str receipt) {
    this->Send.ostype = std::move(ostype);
    this->Send.item_key = id;
    this->Send.receipt = std::move(receipt);
  }
  std::string Url() const override { return kPath; }
  // The result toasts; members then post their records whatever the result.
  void OnSuccess() override { ShowPurchaseResultToast(this->Receive->result); }
};

// ---- stores paid with in-game currency ----------------------------------------
ZOV_WEB_CALL_OPEN(StoreProductList, Normal, "/api/user/account/store/product/list",
                  (RequestBase, (int32_t, store_type)),
                  (ResponseBase, (Dict<ProductInfo>, product_info, StartsEmpty),
                   (List<DiscountInfo>, discount_info, StartsEmpty)),
                  ())
  explicit StoreProductList(Packet::EStoreType store_type) : storeType(store_type) {
    Send.store_type = static_cast<int32_t>(store_type);
  }
  // The store whose list was asked for; it picks the record the answer becomes.
  Packet::EStoreType storeType = Packet::EStoreType::Resource;
  ZOV_CUSTOM
};

ZOV_WEB_CALL(StoreProductBuy, Normal, "/api/user/account/store/product/buy",
             (RequestBase, (int32_t, store_type), (Str, meta_key), (int32_t, item_id), (int32_t, count),
              (int64_t, price)),
             (ResponseBase, (Ptr<Item>, item_info), (Ptr<Resource>, resources)),
             (store_type, meta_key, item_id, count, price),
             ZOV_POST(New<Packet::Items>(r.item_info.get()), r.resources))

ZOV_WEB_CALL(StoreVIPProductList, Normal, "/api/user/account/store/vip_product/list",
             (RequestBase),
             (ResponseBase, (Dict<int32_t>, buy_list, StartsEmpty)),
             (),
             ZOV_POST(New<Packet::StoreVIPInformation>(r.buy_list)))

ZOV_WEB_CALL_OPEN(StoreVIPProductBuy, Normal, "/api/user/account/store/vip_product/buy",
                  (RequestBase, (Str, meta_key), (Str, item_id), (int32_t, count), (int32_t, price)),
                  (ResponseBase, (Ptr<Item>, item_info), (Ptr<Resource>, resources),
                   (Dict<int32_t>, buy_list, StartsEmpty)),
                  ())
  StoreVIPProductBuy(Str meta_key, int32_t item_id, int32_t count, int32_t price) {
    Send.meta_key = std::move(meta_key);
    Send.item_id = DecimalText(item_id);
    Send.count = count;
    Send.price = price;
  }
  ZOV_POST(New<Packet::Items>(r.item_info.get()), r.resources, New<Packet::StoreVIPBuyList>(r.buy_list))
};

// ---- paid stores --------------------------------------------------------------
ZOV_WEB_CALL_OPEN(StoreProductCheck, Normal, "/api/user/account/store/bm/product/check",
                  (RequestBase, (int32_t, store_type), (int64_t, time)),
                  (ResponseBase, (bool, result)),
                  ())
  StoreProductCheck(Packet::StoreTypePacket store_type, int64_t time) {
    Send.store_type = static_cast<int32_t>(store_type);
    Send.time = time;
  }
  ZOV_CUSTOM
};

ZOV_WEB_CALL_ON_OPEN(StoreBMProductList, CreditStoreProductList, (wire::StoreBMProductList::Request),
                     (ResponseBase, (List<CreditStoreProduct>, product_list, StartsEmpty), (int64_t, time)), ())
  CreditStoreProductList() { Send.store_type = static_cast<int32_t>(Packet::StoreTypePacket::CreditStore); }
  ZOV_POST(New<Packet::CreditStoreProductList>(r.product_list, r.time))
};

ZOV_WEB_CALL_ON_OPEN(StoreBMProductList, PackageStoreProductList, (wire::StoreBMProductList::Request),
                     (ResponseBase, (Ptr<PackageStoreProudctList>, product_list), (int64_t, time)), ())
  PackageStoreProductList() { Send.store_type = static_cast<int32_t>(Packet::StoreTypePacket::PackageStore); }
  ZOV_CUSTOM
};

// The sender (a socket notice about a package) reads `package`.
ZOV_WEB_CALL(StoreProductInfo, Normal, "/api/user/account/store/bm/product/package/info",
             (RequestBase, (int32_t, show_id)),
             (ResponseBase, (Ptr<PackageStoreProduct>, package, StartsEmpty)),
             (show_id))

ZOV_WEB_CALL(PackageFreeboxReceive, Normal, "/api/user/account/store/bm/product/package/free_box/receive",
             (RequestBase),
             (ResponseBase, (int32_t, reward_free_box), (Dict<int32_t>, reward, StartsEmpty),
              (List<Item>, item_list, StartsEmpty)),
             (),
             ZOV_POST(New<Packet::PackageFreebox>(r.reward_free_box),
                      New<Packet::NotifyReceiveItems>(&r.reward, 0, 0, 0, 0), New<Packet::Items>(r.item_list)))

ZOV_WEB_CALL_ON_OPEN(StoreBMProductBuy, CreditStoreProductBuy, (wire::StoreBMProductBuy::Request),
                     (wire::StoreBMProductBuy::Response, (Ptr<CreditStoreProduct>, product, StartsEmpty)), ())
  CreditStoreProductBuy(Str ostype, int32_t id, Str receipt) : StoreBMProductBuy(std::move(ostype), id, std::move(receipt)) {
    Send.store_type = static_cast<int32_t>(Packet::StoreTypePacket::CreditStore);
  }
  ZOV_CUSTOM
};

ZOV_WEB_CALL_ON_OPEN(StoreBMProductBuy, PackageStoreProductBuy, (wire::StoreBMProductBuy::Request),
                     (wire::StoreBMProductBuy::Response, (Ptr<PackageStoreProduct>, product, StartsEmpty)), ())
  PackageStoreProductBuy(Str ostype, int32_t id, Str receipt) : StoreBMProductBuy(std::move(ostype), id, std::move(receipt)) {
    Send.store_type = static_cast<int32_t>(Packet::StoreTypePacket::PackageStore);
  }
  ZOV_CUSTOM
};

ZOV_WEB_CALL_ON_OPEN(StoreBMProductBuy, VIPSpecialPackageProductBuy, (wire::StoreBMProductBuy::Request),
                     (wire::StoreBMProductBuy::Response, (Ptr<VIPSpecialPackageProduct>, product, StartsEmpty)), ())
  VIPSpecialPackageProductBuy(Str ostype, int32_t id, Str receipt)
      : StoreBMProductBuy(std::move(ostype), id, std::move(receipt)) {
    Send.store_type = static_cast<int32_t>(Packet::StoreTypePacket::VIPSpecialPackage);
  }
  ZOV_CUSTOM
};

ZOV_WEB_CALL(CommonCheckBillNonConsume, Normal, "/api/common/check/bill/non_consume",
             (RequestBase, (Str, ostype)),
             (ResponseBase, (std::string, product_id), (int32_t, store_type), (int32_t, result),
              (Ptr<Resource>, resource), (Ptr<Inventory>, inventory)),
             (ostype),
             ZOV_POST(r.resource, r.inventory))

// ---- promotions ---------------------------------------------------------------
ZOV_WEB_CALL(GetPromotionInformations, Normal, "/api/user/account/store/bm/promotion/info",
             (RequestBase),
             (ResponseBase, (List<PromotionData>, promotion, StartsEmpty)),
             (),
             ZOV_POST(New<Packet::SourcePromotions>(r.promotion)))

}  // namespace Zov::Net::Web::Protocol
