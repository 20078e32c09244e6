/*
 * Connects the store screens' purchase hooks to the platform's billing and to the shortcut nodes
 * that open other stores. Purchases go to the current platform together with a wrapped receipt
 * callback, while price queries go through the purchase info object obtained from that platform.
 * Both are looked up again on each call, so nothing here holds on to a platform that may appear
 * later or be replaced.
 */
#include "startup/session/store_screen_services.h"

#include <memory>
#include <string>
#include <utility>

#include "data/records/skin_records.h"
#include "navigation/shortcut/nodes/store_nodes.h"
#include "navigation/shortcut/shortcut.h"
#include "platform/engine/seam.h"
#include "startup/platform/platform.h"
#include "startup/platform/platform_interface.h"
#include "screens/store/purchase/store_purchase.h"
#include "screens/store/store_frame_types.h"

namespace Zov::Startup {

namespace {

// Folds two possible gaps into one pointer: no platform gives null, and whatever the platform
// returns is passed on as it is. The price hooks therefore need a single null test.
Zov::Platform::Interface::IPlatformPurchaseInfoPtr StoreScreenPurchaseInfo() {
  auto platform = Zov::Platform::Platform::CurrnetPlatform();
  return platform ? platform->GetPurchaseInfo() : nullptr;
}

}  // namespace

void InstallStoreScreenServices() {
  using Scene::Ui::Content::StoreBM::StorePurchaseSeamsOf;
  // Runs on each call of this function, unlike the hooks below, which stay as they are when
  // already filled.
  Scene::Ui::Content::StoreBM::LinkStoreFrameTypes();
  auto& seams = StorePurchaseSeamsOf();
  // Without a platform there is no store: the purchase never starts, so it
  // never answers either (as a purchase the platform refuses to start).
  Engine::KeepOrInstall(seams.BuyProductID, [](int32_t productKey, int32_t itemId,
                                               Data::Source::Packet::StoreTypePacket storeType,
                                               std::function<void(bool)> onReceipt) {
    auto platform = Zov::Platform::Platform::CurrnetPlatform();
    if (!platform) return;
    // The store type is converted by number between the packet enum and the platform enum, so 2 on
    // one side arrives as 2 on the other. The two enums must keep matching values.
    platform->BuyProductID(productKey, itemId, static_cast<Zov::Platform::Interface::StoreTypePacket>(storeType),
                           [onReceipt = std::move(onReceipt)](bool result, const Zov::Platform::Error::ErrorCodePtr&) {
                             // The screen learns success or failure and no error code. The
                             // callback may be empty, and calling an empty std::function would
                             // throw, hence the test.
                             if (onReceipt) onReceipt(result);
                           });
  });
  Engine::KeepOrInstall(seams.BuyProductEventID, [](int32_t productKey, int32_t eventId, int32_t id,
                                                    std::function<void(bool)> onReceipt) {
    auto platform = Zov::Platform::Platform::CurrnetPlatform();
    if (!platform) return;
    // The callback is moved into the closure because the answer can come after this lambda has
    // returned, when its own parameter is gone.
    platform->BuyProductEventID(productKey, eventId, id,
                                [onReceipt = std::move(onReceipt)](bool result, const Zov::Platform::Error::ErrorCodePtr&) {
                                  if (onReceipt) onReceipt(result);
                                });
  });
  Engine::KeepOrInstall(seams.GetPurchaseItemPriceDecimal, [](int32_t productKey) {
    auto info = StoreScreenPurchaseInfo();
    // Zero here also means that no price could be read, so it does not prove that a product is
    // free.
    return info ? info->GetPurchaseItemPriceDecimal(productKey) : 0.0f;
  });
  Engine::KeepOrInstall(seams.GetPurchasePriceStringByCulture, [](int32_t productKey) {
    auto info = StoreScreenPurchaseInfo();
    return info ? info->GetPurchasePriceStringByCulture(productKey) : std::string();
  });
  Engine::KeepOrInstall(seams.GetPurchaseCurrencySymbol, [](int32_t productKey) {
    auto info = StoreScreenPurchaseInfo();
    return info ? info->GetPurchaseCurrencySymbol(productKey) : std::string();
  });
  Engine::KeepOrInstall(seams.OpenUiPackageStore, [](const std::string& shortcut, int32_t productId) {
    auto node = Shortcut::Shortcut::Create<Shortcut::Node::OpenUiPackageStore>();
    if (!node) return;
    // Both values have to be on the node before Execute, which takes no arguments of its own.
    node->SetShortcut(shortcut).SetProductId(productId);
    node->Execute();
  });
  Engine::KeepOrInstall(seams.OpenUiCreditStore, [] {
    if (auto node = Shortcut::Shortcut::Create<Shortcut::Node::OpenUiCreditStore>()) node->Execute();
  });
  // The fund centre's nodes come with the fund centre: until then the run
  // finds no node and nothing opens.
  Engine::KeepOrInstall(seams.OpenUiBeginnerPay, [](int32_t eventId) {
    if (auto node = Shortcut::Shortcut::GetByFullName("Zov.Shortcut.Node.OpenUiBeginnerPay")) {
      // Nodes found by name take their arguments as strings, so event 12 is passed as "12".
      node->SetValues({std::to_string(eventId)}).Execute();
    }
  });
}

}  // namespace Zov::Startup
