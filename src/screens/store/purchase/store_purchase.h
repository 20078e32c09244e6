#pragma once
// The one sequence every real-money product of the stores is bought through:
// the server first confirms that the list the player saw is still current,
// the platform then runs the app-store purchase and hands the receipt to the
// server, and only a confirmed purchase runs the after-success steps of the
// place the purchase was started from. Nothing here keeps state between
// clicks: each buy button binds the product it shows.
//
// The platform lives above the screens, so its store reaches them through
// the seams below, which start-up installs.
#include <cstdint>
#include <functional>
#include <string>

#include "core/ui/ui_opening.h"
#include "platform/engine/object.h"

namespace Widgets {
class Label;
}

namespace Zov::Data::Source::Packet {
struct CreditStoreProduct;
struct PackageStoreProduct;
enum class StoreTypePacket : int32_t;
}  // namespace Zov::Data::Source::Packet

namespace Zov::Scene::Ui::Content::StoreBM {

struct StorePurchaseSeams {
  // The platform's `BuyProductID`: app-store purchase and the server's
  // receipt check; `onReceipt` gets true only for a bought and delivered
  // product, once (never while an earlier purchase is still running).
  std::function<void(int32_t productKey, int32_t itemId, Zov::Data::Source::Packet::StoreTypePacket storeType,
                     std::function<void(bool result)> onReceipt)>
      BuyProductID;
  // The platform's purchase information of a product key: decimal price,
  // localised price text and currency symbol ("" / 0 when unknown).
  std::function<float(int32_t productKey)> GetPurchaseItemPriceDecimal;
  std::function<std::string(int32_t productKey)> GetPurchasePriceStringByCulture;
  std::function<std::string(int32_t productKey)> GetPurchaseCurrencySymbol;
  // Runs the package store's shortcut node with a category shortcut and a
  // product id (`OpenUiPackageStore`, `SetShortcut`, `SetProductId`).
  std::function<void(const std::string& shortcut, int32_t productId)> OpenUiPackageStore;
  // Runs the credit store's node (`OpenUiCreditStore`).
  std::function<void()> OpenUiCreditStore;
  // Runs the fund centre's beginner offer node with the event id (`OpenUiBeginnerPay`).
  std::function<void(int32_t eventId)> OpenUiBeginnerPay;
  // The platform's `BuyProductEventID`: a fund event's offer bought in the
  // app store and reported to the server; `onReceipt` gets true only for a
  // bought and delivered offer.
  std::function<void(int32_t productKey, int32_t eventId, int32_t id, std::function<void(bool result)> onReceipt)>
      BuyProductEventID;
};

StorePurchaseSeams& StorePurchaseSeamsOf();

// The calls through the seams (an unset seam is logged by name; prices then
// read as 0 and ""). A price text that is no number reads as 0.
float GetPurchaseItemPriceDecimal(int32_t productKey);
std::string GetPurchasePriceStringByCulture(int32_t productKey);
std::string GetPurchaseCurrencySymbol(int32_t productKey);
void OpenUiPackageStore(const std::string& shortcut, int32_t productId);
void OpenUiCreditStore();
void OpenUiBeginnerPay(int32_t eventId);
void BuyProductEventID(int32_t productKey, int32_t eventId, int32_t id, std::function<void(bool result)> onReceipt);

// The crossed-out price of a package: the decimal price times the sale
// percentage over 100, in single precision, cut toward zero.
int64_t ReferencePrice(float decimalPrice, int32_t salePer);
// Shows `text` in the label of the price before the sale and lays the line
// the template keeps under it ("lineStrike") across the printed text, so the
// old price reads struck through beside the one that holds.
void ShowStruckPrice(const Engine::Ref<Widgets::Label>& label, const std::string& text);

// The purchase runs to its end for the player's payment whatever is open; the
// caller's callback, and the toast that the offers have changed, run only
// while `caller` (the opening of the frame or row that asked) lasts: a popup
// opened again for another offer is not closed by the last one's purchase.
//
// A credit product from the credit store; `credited` is the amount its slot
// shows (the credits, with the first-purchase bonus when it applies).
void BuyCreditProduct(const Vantel::Framework::UI::Opening& caller,
                      const Zov::Data::Source::Packet::CreditStoreProduct& product, int64_t credited);
//
// A package from a slot of a package list; `onCompleted` (may be empty) runs
// first after a confirmed purchase.
void BuyPackageFromSlot(const Vantel::Framework::UI::Opening& caller,
                        const Zov::Data::Source::Packet::PackageStoreProduct& product,
                        std::function<void()> onCompleted);
// A package from the package buy popup; `closePopup` closes it after success.
void BuyPackageFromPopup(const Vantel::Framework::UI::Opening& caller,
                         const Zov::Data::Source::Packet::PackageStoreProduct& product,
                         std::function<void()> closePopup);
// A VIP special box (a `store_vip_box` row's KEY); `closePopup` (may be
// empty: the VIP grade card closes nothing) runs last after success.
void BuyVipSpecialBox(const Vantel::Framework::UI::Opening& caller, int32_t boxKey,
                      std::function<void()> closePopup);

}  // namespace Zov::Scene::Ui::Content::StoreBM
