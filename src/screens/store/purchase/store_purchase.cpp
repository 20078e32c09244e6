// The purchase sequence of the stores' real-money products.
#include "screens/store/purchase/store_purchase.h"

#include <cmath>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "core/number/number.h"
#include "core/util/debug/debug.h"
#include "data/records/skin_records.h"
#include "data/state/commander/store_targets.h"
#include "data/state/commander/vip_targets.h"
#include "data/store/categories/store.h"
#include "data/store/categories/vip.h"
#include "data/tables/manager_decl.h"
#include "data/tables/reward_tables.h"
#include "data/tables/store_tables.h"
#include "data/tables/to_localize.h"
#include "net/protocol/commander/commander_equipment_calls.h"
#include "net/protocol/fund/fund_center_calls.h"
#include "net/protocol/store/store_calls.h"
#include "net/web_manager.h"
#include "platform/engine/resettable_static.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_text.h"
#include "platform/engine/seam.h"
#include "ui/framework/ui_facade.h"
#include "screens/store/complete/ui_popup_package_buy_complete.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::StoreBM {

namespace {

namespace P = Zov::Data::Source::Packet;
namespace W = Zov::Net::Web::Protocol;
using Zov::Extension::ToLocalize;

// Carries a real-money purchase from the tap to the receipt. Each of the credit, package and VIP
// box functions first asks the server whether the sale still stands, then buys through
// PurchaseBuy, and does its follow-up work only in the receipt callback and only for a true
// result. The `caller` opening limits what touches the page that asked, that is its callbacks and
// the outdated notice; the purchase itself goes on without it. Calls to the platform and to other
// store screens pass through the shared StorePurchaseSeams object.
constexpr int32_t kTextListOutdated = 101874;
constexpr int32_t kTextVipBoxDesc = 106465;

// The result arrives later through onReceipt, so whatever the callback needs must be captured by
// value.
void PurchaseBuy(int32_t productKey, int32_t itemId, P::StoreTypePacket storeType, std::function<void(bool)> onReceipt) {
  ZOV_CALL_SEAM(StorePurchaseSeamsOf().BuyProductID, productKey, itemId, storeType, std::move(onReceipt));
}

// Step 1 and 2 of the credit and package variants: the list the player saw
// must still be the server's; `buy` runs only when it is. That the list has
// changed is told only while `caller` lasts: a store closed or opened again
// meanwhile shows the fresh list already.
void PurchaseCheckList(const Vantel::Framework::UI::Opening& caller, P::StoreTypePacket storeType,
                       std::function<void()> buy) {
  // Stays 0 when no list has been loaded, and the check is sent with that time. Every store type
  // other than CreditStore uses the package list's time.
  int64_t listTime = 0;
  if (storeType == P::StoreTypePacket::CreditStore) {
    if (auto list = Zov::Data::Manager::Store::CreditStoreProduct()) listTime = list->CreditProductTime;
  } else if (auto list = Zov::Data::Manager::Store::PackageStoreProduct()) {
    listTime = list->PackageProductTime;
  }
  // The request is tied to no opening, so closing the store while it is under way does not drop
  // the answer and `buy` can still run.
  Zov::Scene::Ui::SendFor(Vantel::Framework::UI::Opening::None(),
      std::make_shared<W::StoreProductCheck>(storeType, listTime),
      [buy = std::move(buy), caller](W::StoreProductCheck& call) {
        // A failed call has had the pipeline's own error reaction.
        if (!call.IsSuccess() || !call.Receive) return;
        if (!call.Receive->result) {
          // The call has asked for the fresh list already.
          if (caller.IsCurrent()) Zov::UI::ShowToastMessage(ToLocalize(kTextListOutdated));
          return;
        }
        // Reached only when the call succeeded, has a body and confirms the list.
        buy();
      },
      nullptr, nullptr, LockType::Delayed);
}

// Sent after every successful purchase made through PurchaseBuy; the event purchase,
// BuyProductEventID, does not send it.
void PurchaseSendFundCenterReward() {
  Net::Web::Manager::Send(std::make_shared<W::FundCenterReward>(), LockType::Delayed);
}

void PurchaseOpenPackageComplete(const P::PackageStoreProduct& product) {
  // If the popup cannot be opened, the display is skipped and the rest of the receipt work goes
  // on.
  if (auto popup = UI_::OpenPopUp<UiPopupPackageBuyComplete>()) popup->Set(product.ITEM, product.GOLD_PAID, std::string());
}

}  // namespace

// One object for the whole program, made on the first call and handed out by reference, so a seam
// set by one user is seen by all.
StorePurchaseSeams& StorePurchaseSeamsOf() {
  static Engine::ResettableStatic<StorePurchaseSeams> seams("Zov.Scene.Ui.Content.StoreBM.StorePurchaseSeams");
  return *seams;
}

float GetPurchaseItemPriceDecimal(int32_t productKey) {
  // The platform reports a price text that does not read as a number (an
  // empty or "Free" text) as an error; a screen shows such a product with no
  // reference price, as one the platform does not sell.
  try {
    return ZOV_CALL_SEAM(StorePurchaseSeamsOf().GetPurchaseItemPriceDecimal, productKey);
  } catch (const std::exception&) {
    // ReferencePrice turns this 0 into 0 as well, whatever the percentage.
    return 0.0f;
  }
}

std::string GetPurchasePriceStringByCulture(int32_t productKey) {
  // Unlike the decimal price above, an exception raised here is not caught and reaches the caller.
  return ZOV_CALL_SEAM(StorePurchaseSeamsOf().GetPurchasePriceStringByCulture, productKey);
}

std::string GetPurchaseCurrencySymbol(int32_t productKey) {
  return ZOV_CALL_SEAM(StorePurchaseSeamsOf().GetPurchaseCurrencySymbol, productKey);
}

void OpenUiPackageStore(const std::string& shortcut, int32_t productId) {
  ZOV_CALL_SEAM(StorePurchaseSeamsOf().OpenUiPackageStore, shortcut, productId);
}

void OpenUiCreditStore() { ZOV_CALL_SEAM(StorePurchaseSeamsOf().OpenUiCreditStore); }

void OpenUiBeginnerPay(int32_t eventId) { ZOV_CALL_SEAM(StorePurchaseSeamsOf().OpenUiBeginnerPay, eventId); }

// Makes no list check and adds no follow-up of its own: the receipt goes straight to the caller,
// who has to do both.
void BuyProductEventID(int32_t productKey, int32_t eventId, int32_t id, std::function<void(bool result)> onReceipt) {
  ZOV_CALL_SEAM(StorePurchaseSeamsOf().BuyProductEventID, productKey, eventId, id, std::move(onReceipt));
}

namespace {

// Names the eight seams that the functions here call. A member added to StorePurchaseSeams needs
// its own line in this list.
void ListStorePurchaseSeams(Engine::SeamGroup::Visitor& visitor) {
  const auto& seams = StorePurchaseSeamsOf();
  ZOV_SEAM_MEMBER(visitor, seams, BuyProductID);
  ZOV_SEAM_MEMBER(visitor, seams, GetPurchaseItemPriceDecimal);
  ZOV_SEAM_MEMBER(visitor, seams, GetPurchasePriceStringByCulture);
  ZOV_SEAM_MEMBER(visitor, seams, GetPurchaseCurrencySymbol);
  ZOV_SEAM_MEMBER(visitor, seams, OpenUiPackageStore);
  ZOV_SEAM_MEMBER(visitor, seams, OpenUiCreditStore);
  ZOV_SEAM_MEMBER(visitor, seams, OpenUiBeginnerPay);
  ZOV_SEAM_MEMBER(visitor, seams, BuyProductEventID);
}
const Engine::SeamGroup kStorePurchaseSeamsGroup("Zov::Scene::Ui::Content::StoreBM::StorePurchaseSeamsOf()",
                                                 &ListStorePurchaseSeams, sizeof(StorePurchaseSeams),
                                                 sizeof(std::function<void()>));

}  // namespace

// Scales the price by a percentage and drops the fraction: 9.99 at 200 gives 19.98 and so 19,
// while 100 leaves the price unscaled. An infinite or NaN result becomes 0, as it has no integer
// value to convert to.
int64_t ReferencePrice(float decimalPrice, int32_t salePer) {
  const float price = decimalPrice * static_cast<float>(salePer) / 100.0f;
  if (!std::isfinite(price)) return 0;
  return Zov::Number::TruncToInt64(price);
}

void ShowStruckPrice(const Engine::Ref<Widgets::Label>& label, const std::string& text) {
  if (!label) return;
  // The text is set first, because the line's width below is measured from the printed text.
  Zov::Scene::Ui::Extension::SetText(label, text);
  // The line is a child found by this name; without it, or without a sprite on it, the label still
  // shows its text, only not struck through.
  const auto line = label->transform()->Find("lineStrike");
  const auto sprite = line ? line->sceneObject()->GetComponent<Widgets::Sprite>() : Engine::Ref<Widgets::Sprite>();
  if (!sprite) return;
  // A little past both ends of the text, centred on it as the label is.
  sprite->width(Zov::Number::RoundToInt32(label->printedSize().x) + 4);
  // An empty text would leave a stub four units wide, so the line is hidden then.
  sprite->sceneObject()->SetActive(!text.empty());
}

void BuyCreditProduct(const Vantel::Framework::UI::Opening& caller, const P::CreditStoreProduct& product,
                      int64_t credited) {
  // The two keys are copied out because the lambdas run after this function has returned, when
  // `product` may be gone.
  const int32_t productKey = product.PRODUCT_KEY;
  const int32_t itemId = product.KEY;
  PurchaseCheckList(caller, P::StoreTypePacket::CreditStore, [productKey, itemId, credited] {
    PurchaseBuy(productKey, itemId, P::StoreTypePacket::CreditStore, [credited](bool result) {
      if (!result) return;
      PurchaseSendFundCenterReward();
      if (auto popup = UI_::OpenPopUp<UiPopupCreditBuyComplete>()) popup->SetContent(credited);
    });
  });
}

void BuyPackageFromSlot(const Vantel::Framework::UI::Opening& caller, const P::PackageStoreProduct& product,
                        std::function<void()> onCompleted) {
  // Wrapped before it is captured, so the slot's callback is skipped once its page has closed,
  // while the steps after it in the receipt still run.
  onCompleted = Zov::Scene::Ui::WhileOpen(caller, std::move(onCompleted));
  // The whole product is captured by value, as the receipt still reads its items, price and
  // CURRENT list.
  PurchaseCheckList(caller, P::StoreTypePacket::PackageStore, [product, onCompleted = std::move(onCompleted)] {
    PurchaseBuy(product.PRODUCT_KEY, product.ID, P::StoreTypePacket::PackageStore, [product, onCompleted](bool result) {
      if (!result) return;
      if (onCompleted) onCompleted();
      PurchaseSendFundCenterReward();
      PurchaseOpenPackageComplete(product);
      // Opens the store again at the first entry of CURRENT, or with 0 when the list is empty,
      // since front() may not be called on an empty vector.
      OpenUiPackageStore(std::string(), product.CURRENT.empty() ? 0 : product.CURRENT.front());
    });
  });
}

void BuyPackageFromPopup(const Vantel::Framework::UI::Opening& caller, const P::PackageStoreProduct& product,
                         std::function<void()> closePopup) {
  closePopup = Zov::Scene::Ui::WhileOpen(caller, std::move(closePopup));
  PurchaseCheckList(caller, P::StoreTypePacket::PackageStore, [product, closePopup = std::move(closePopup)] {
    PurchaseBuy(product.PRODUCT_KEY, product.ID, P::StoreTypePacket::PackageStore, [product, closePopup](bool result) {
      if (!result) return;
      PurchaseSendFundCenterReward();
      // This variant does not open the store again, so it asks for the product list itself.
      Net::Web::Manager::Send(std::make_shared<W::PackageStoreProductList>(), LockType::Delayed);
      PurchaseOpenPackageComplete(product);
      // Closing comes last, after the requests and the completion popup; like the slot's callback
      // it is tied to the caller's opening.
      if (closePopup) closePopup();
    });
  });
}

void BuyVipSpecialBox(const Vantel::Framework::UI::Opening& caller, int32_t boxKey,
                      std::function<void()> closePopup) {
  closePopup = Zov::Scene::Ui::WhileOpen(caller, std::move(closePopup));
  auto privilege = Zov::Data::Manager::VIP::Privilege();
  // A box already bought ends here without a request, and closePopup is not run. When the
  // privilege data is not loaded, the server's check below decides alone.
  if (privilege && privilege->IsPurchasedSpecialBox(boxKey)) return;
  Zov::Scene::Ui::SendFor(Vantel::Framework::UI::Opening::None(),
      std::make_shared<W::VIPCheckPurchaseSpecialPackage>(boxKey),
      [boxKey, closePopup = std::move(closePopup)](W::VIPCheckPurchaseSpecialPackage& call) {
        // Only a result of exactly 1 lets the purchase go on; any other answer ends it without a
        // notice from here.
        if (!call.IsSuccess() || !call.Receive || call.Receive->result != 1) return;
        // The row is needed before buying because it holds the platform's product key. A missing
        // row is logged and nothing is bought.
        const auto* box = Zov::Table::Manager::store_vip_box.GetItem(boxKey);
        if (!box) {
          Debug::LogError("VIP special box " + std::to_string(boxKey) + " has no store_vip_box row");
          return;
        }
        // Copied as a number, so the receipt callback does not depend on the table row still being
        // there.
        const int32_t reward = box->PAIDBOX_REWARD;
        PurchaseBuy(box->INAPP_CODE_KEY, boxKey, P::StoreTypePacket::VIPSpecialPackage, [reward, closePopup](bool result) {
          if (!result) return;
          std::vector<Zov::Table::item_group_rewardTableItem::GroupRewardData> rewards;
          // Without a reward row the list stays empty and the popup still opens with its
          // description.
          if (const auto* row = Zov::Table::Manager::item_group_reward.GetItem(reward)) rewards = row->GetRewardItemList();
          if (auto popup = UI_::OpenPopUp<UiPopupPackageBuyComplete>()) popup->Set(rewards, ToLocalize(kTextVipBoxDesc));
          // Fetches the privileges anew, so that the test at the top can recognise this box as
          // bought next time.
          Net::Web::Manager::Send(std::make_shared<W::VIPGetPrivilegeInfo>(), LockType::Delayed);
          PurchaseSendFundCenterReward();
          if (closePopup) closePopup();
        });
      },
      nullptr, nullptr, LockType::Delayed);
}

}  // namespace Zov::Scene::Ui::Content::StoreBM
