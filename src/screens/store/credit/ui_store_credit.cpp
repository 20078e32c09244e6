// The credit store.
#include "screens/store/credit/ui_store_credit.h"

#include <memory>

#include "data/state/commander/store_targets.h"
#include "data/store/categories/store.h"
#include "data/tables/to_localize.h"
#include "net/protocol/store/store_calls.h"
#include "net/web_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/label.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/table.h"
#include "platform/widgets/widget.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_scroll_view.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/kit/element_button.h"
#include "screens/store/purchase/store_purchase.h"
#include "ui/kit/own_clones.h"

namespace Zov::Scene::Ui::Content::StoreBM {

namespace {

namespace X = Zov::Scene::Ui::Extension;
namespace P = Zov::Data::Source::Packet;
namespace W = Zov::Net::Web::Protocol;
using Zov::Extension::ToLocalize;
using CreditSlot = UiFrameStoreCreditItem;
using CreditFrame = UiFrameStoreCredit;
using CreditPage = UiStoreCredit;

// Shows the credit packs as a list of pooled slots and starts the purchase of the one whose button
// is clicked. Opening the list frame only sends the request; the drawing happens when the product
// list target bound in Awake changes and calls Refresh. Refresh parks the slots in use, hands one
// out per product and lets it fill itself through Set. The bonus rule sits in CreditBonusText, and
// both the slot's look and the amount given to the purchase derive from it, so they agree.
constexpr int32_t kTextDesc = 104617;
constexpr int32_t kTextBonus = 104299;

// The lambda runs once during static initialisation, and the bool exists to make that happen. The
// strings are the registered names, separate from the members, so renaming a member does not
// rename its field.
const bool kCreditStoreTypes = [] {
  Engine::TemplateTypes::Register<CreditSlot>(CreditSlot::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("spriteCredit", &CreditSlot::spriteCredit)
      .Field("labelTitle", &CreditSlot::labelTitle)
      .Field("labelExplain", &CreditSlot::labelExplain)
      .Field("buttonBuy", &CreditSlot::buttonBuy)
      .Field("labelBuyValue", &CreditSlot::labelBuyValue)
      .Field("widgetNew", &CreditSlot::widgetNew)
      .Field("widgetHot", &CreditSlot::widgetHot)
      .Field("widgetBonus", &CreditSlot::widgetBonus)
      .Field("labelBonusValue", &CreditSlot::labelBonusValue)
      .Field("labelBonus", &CreditSlot::labelBonus);
  Engine::TemplateTypes::Register<CreditFrame>(CreditFrame::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("uiframeCredit", &CreditFrame::uiframeCredit)
      .Field("uiscrollview", &CreditFrame::uiscrollview)
      .Field("table", &CreditFrame::table)
      .Field("labelDesc", &CreditFrame::labelDesc);
  Engine::TemplateTypes::Register<CreditPage>(CreditPage::FullName).Inherits<Zov::Scene::Ui::UiPageForZov>();
  return true;
}();

// A null reference is skipped, so a template that leaves this part out still works.
template <class C>
void CreditShow(const Engine::Ref<C>& c, bool shown) {
  if (c) c->sceneObject()->SetActive(shown);
}

}  // namespace

// A non-zero BUY rules the bonus out before the type is looked at. BUY 0 with BONUS_TYPE 2 gives
// 102024, while BUY 1 with the same type gives 0, as does BUY 0 with type 3.
int32_t CreditBonusText(const P::CreditStoreProduct& item) {
  if (item.BUY != 0) return 0;
  if (item.BONUS_TYPE == 1) return 102023;
  if (item.BONUS_TYPE == 2) return 102024;
  return 0;
}

int64_t CreditedAmount(const P::CreditStoreProduct& item) {
  // Both terms are widened before the addition, so the sum cannot wrap at 32 bits. CREDIT 1000
  // with BONUS_CREDIT 200 gives 1200 while the bonus applies and 1000 otherwise.
  return CreditBonusText(item) != 0 ? int64_t{item.CREDIT} + int64_t{item.BONUS_CREDIT} : int64_t{item.CREDIT};
}

// ---- slot ----

CreditSlot::UiFrameStoreCreditItem() { (void)kCreditStoreTypes; }
// The product and its credited amount are left out, so a clone has no pack until Set runs. A new
// template part has to be added here as well, or clones would lack it.
CreditSlot::UiFrameStoreCreditItem(const UiFrameStoreCreditItem& other)
    : UiFrame(other), spriteCredit(other.spriteCredit), labelTitle(other.labelTitle), labelExplain(other.labelExplain),
      labelBuyValue(other.labelBuyValue), labelBonusValue(other.labelBonusValue), labelBonus(other.labelBonus),
      buttonBuy(other.buttonBuy), widgetNew(other.widgetNew), widgetHot(other.widgetHot),
      widgetBonus(other.widgetBonus) {}

// Runs on fresh and on reused slots alike. That is why the marks and bonus parts are switched both
// on and off here: a slot that showed a bonus before must lose it for a pack without one.
void CreditSlot::Set(const P::CreditStoreProduct& item) {
  _product = item;
  // Credit packs mark 1 hot and 2 new.
  CreditShow(widgetHot, item.TAG == 1);
  CreditShow(widgetNew, item.TAG == 2);
  // The text id doubles as the flag: 0 means that no bonus applies.
  const int32_t bonusText = CreditBonusText(item);
  const bool bonus = bonusText != 0;
  CreditShow(labelExplain, bonus);
  CreditShow(widgetBonus, bonus);
  if (bonus) {
    X::SetLocalized(labelExplain, bonusText);
    X::SetText(labelBonusValue, " + " + X::ToCount(int64_t{item.BONUS_CREDIT}, 1));
  }
  _credited = CreditedAmount(item);
  // The title shows the plain credits, not the sum. For 1000 credits and a bonus of 200, it is
  // built from 1000, the bonus label from 200, and _credited holds 1200.
  X::SetText(labelTitle, X::ToCount(int64_t{item.CREDIT}, 1));
  X::SetLocalized(labelBonus, kTextBonus);
  X::SetText(labelBuyValue, GetPurchasePriceStringByCulture(item.PRODUCT_KEY));
  if (spriteCredit) {
    spriteCredit->spriteName = item.ICON;
    spriteCredit->MakePixelPerfect();
  }
  const int64_t credited = _credited;
  Engine::Ref<CreditSlot> self(this);
  // The handler holds its own copies of the product and the amount, so a click buys the pack it
  // was set for and does not read members that a later Set overwrites.
  X::SetClickEvent(buttonBuy, [self, item, credited] {
    if (self) BuyCreditProduct(Vantel::Framework::UI::Opening::Of(self.As<Engine::Component>()), item, credited);
  });
}

void CreditSlot::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(spriteCredit);
  for (auto* ref : {&labelTitle, &labelExplain, &labelBuyValue, &labelBonusValue, &labelBonus}) v(*ref);
  v(buttonBuy);
  for (auto* ref : {&widgetNew, &widgetHot, &widgetBonus}) v(*ref);
}

// ---- list frame ----

CreditFrame::UiFrameStoreCredit() { (void)kCreditStoreTypes; }
// The two slot lists are not copied: a copied frame starts without slots instead of sharing its
// source's clones.
CreditFrame::UiFrameStoreCredit(const UiFrameStoreCredit& other)
    : UiFrame(other), uiframeCredit(other.uiframeCredit), uiscrollview(other.uiscrollview), table(other.table),
      labelDesc(other.labelDesc) {}

void CreditFrame::Awake() {
  UiFrame::Awake();
  // Refresh clones its slots from this one, so the pattern itself is hidden.
  CreditShow(uiframeCredit, false);
  X::SetLocalized(labelDesc, kTextDesc);
  Engine::Ref<CreditFrame> self(this);
  EventHandlerExtensions::BindEvent<Zov::Data::Target::CreditStoreProductList>(
      Engine::Ref<UiFrame>(this), [self](const auto&) { if (self) self->Refresh(); }, EventBind::OpenAndClose);
}

void CreditFrame::OnOpen() {
  UiFrame::OnOpen();
  Net::Web::Manager::Send(std::make_shared<W::CreditStoreProductList>(), LockType::Delayed);
}

// Rebuilds the whole list instead of comparing old and new. With three slots in use and five
// products, three are reused and two cloned; with two products, one stays in the pool. A missing
// list leaves every slot parked.
void CreditFrame::Refresh() {
  for (auto& slot : _creditItemPooledList) {
    if (!slot) continue;
    DevKit_::UI_::ParkOwnClone(slot);
    _creditItemPool.push_back(slot);
  }
  _creditItemPooledList.clear();
  auto list = Zov::Data::Manager::Store::CreditStoreProduct();
  if (list && uiframeCredit && table) {
    for (const auto& product : list->CreditProductList) {
      Engine::Ref<CreditSlot> slot;
      // The pool is emptied from its back, so slots parked as A, B, C come out as C, B, A.
      if (!_creditItemPool.empty()) {
        slot = _creditItemPool.back();
        _creditItemPool.pop_back();
      } else {
        slot = Engine::Instantiate(uiframeCredit, table->transform());
      }
      if (!slot) continue;
      DevKit_::UI_::HandOutOwnClone(slot);
      slot->transform()->SetParent(table->transform(), false);
      // Moves the slot behind those already placed, so the sibling order follows the product list
      // whatever order the pool gave.
      slot->transform()->SetAsLastSibling();
      slot->transform()->localScale(Engine::Vector3(1, 1, 1));
      slot->Set(product);
      _creditItemPooledList.push_back(slot);
    }
  }
  // Runs after the loop, when all slots have their place, and also when the list came out empty.
  if (table) table->Reposition();
  ExtensionUIScrollView::ResetPositionDelayed(uiscrollview);
}

void CreditFrame::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(uiframeCredit);
  v(uiscrollview);
  v(table);
  v(labelDesc);
  // Parked slots are in no other list of this frame, so both lists have to be visited.
  for (auto& slot : _creditItemPool) v(slot);
  for (auto& slot : _creditItemPooledList) v(slot);
}

// ---- page ----

CreditPage::UiStoreCredit() { (void)kCreditStoreTypes; }
// The opened frame is not taken over; a copy has none until its own SetContent.
CreditPage::UiStoreCredit(const UiStoreCredit& other) : UiPageForZov(other) {}

void CreditPage::SetContent() { _frame = OpenUiFrame<UiFrameStoreCredit>(true); }

void CreditPage::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(_frame);
}

}  // namespace Zov::Scene::Ui::Content::StoreBM
