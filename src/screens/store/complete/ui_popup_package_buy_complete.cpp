// The purchase-complete popups.
#include "screens/store/complete/ui_popup_package_buy_complete.h"

#include "data/records/skin_records.h"
#include "data/state/base/inventory_targets.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_scroll_view.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/widgets/icons/ui_item.h"
#include "ui/widgets/item_popups/ui_popup_select_item.h"

namespace Zov::Scene::Ui::Content::StoreBM {

namespace {

namespace X = Zov::Scene::Ui::Extension;
namespace P = Zov::Data::Source::Packet;
using Location = DevKit_::ScrollView_::ElementScrollView::Location;
using BuyCompleteRow = UiPopupPackageBuyCompleteItem;
using BuyComplete = UiPopupPackageBuyComplete;
using CreditComplete = UiPopupCreditBuyComplete;

constexpr int32_t kTextBuyComplete = 102382;
// Set once at initialisation, and put back by Layout whenever a caller passes an empty
// description.
constexpr int32_t kTextDefaultDesc = 101282;
constexpr int32_t kCompleteTextConfirm = 101656;
constexpr int32_t kCompleteTextNotice = 101671;
constexpr int32_t kTextCreditDesc = 101281;

// One constant registers all three types. Their default constructors name it in a void expression,
// which ties creating any of them by that route to this registration.
const bool kBuyCompleteTypes = [] {
  Engine::TemplateTypes::Register<BuyCompleteRow>(BuyCompleteRow::FullName)
      .Field("item", &BuyCompleteRow::item)
      .Field("labelName", &BuyCompleteRow::labelName)
      .Field("labelValue", &BuyCompleteRow::labelValue);
  Engine::TemplateTypes::Register<BuyComplete>(BuyComplete::FullName)
      .Inherits<PopupContent>()
      .Field("labelTitle", &BuyComplete::labelTitle)
      .Field("labelBuyComplete", &BuyComplete::labelBuyComplete)
      .Field("widgetCredit", &BuyComplete::widgetCredit)
      .Field("labelCredit", &BuyComplete::labelCredit)
      .Field("scrollview", &BuyComplete::scrollview)
      .Field("scrollviewitem", &BuyComplete::scrollviewitem)
      .Field("labelDesc", &BuyComplete::labelDesc)
      .Field("buttonConfirm", &BuyComplete::buttonConfirm)
      .Field("labelConfirm", &BuyComplete::labelConfirm)
      .Field("buttonClose", &BuyComplete::buttonClose);
  Engine::TemplateTypes::Register<CreditComplete>(CreditComplete::FullName)
      .Inherits<PopupContent>()
      .Field("labelTitle", &CreditComplete::labelTitle)
      .Field("labelBuyComplete", &CreditComplete::labelBuyComplete)
      .Field("labelCredit", &CreditComplete::labelCredit)
      .Field("labelDesc", &CreditComplete::labelDesc)
      .Field("buttonConfirm", &CreditComplete::buttonConfirm)
      .Field("labelConfirm", &CreditComplete::labelConfirm)
      .Field("buttonClose", &CreditComplete::buttonClose);
  return true;
}();


}  // namespace

// ---- one delivered item ----

BuyCompleteRow::UiPopupPackageBuyCompleteItem() { (void)kBuyCompleteTypes; }
// The key is not copied: a copied row reports 0 from Key() until Set is called.
BuyCompleteRow::UiPopupPackageBuyCompleteItem(const UiPopupPackageBuyCompleteItem& other)
    : IScrollViewItem(other), item(other.item), labelName(other.labelName), labelValue(other.labelValue) {}

// Fills the row from an item id and a count. An id missing from the item table leaves the name
// blank, while the icon and count are still set, and the tap does nothing.
void BuyCompleteRow::Set(int32_t key, int32_t value) {
  _key = key;
  const auto* row = Zov::Table::Manager::item_base.GetItem(key);
  if (item) item->Set(key);
  X::SetText(labelName, row ? row->NAME() : std::string());
  X::SetText(labelValue, X::ToCount(int64_t{value}, 1));
  // Only an item that turns into a chosen item has something to show.
  auto button = GetComponent<Widgets::Button>();
  // The row pointer is tested first, so an unknown item takes the empty-handler branch instead of
  // being dereferenced.
  if (row && row->UseInInventoryType() == Zov::Table::item_baseTableItem::InventoryUseType::UseOnSelect) {
    // Captures the key by value, so the handler does not depend on the row's later contents.
    X::SetClickEvent(button, [key] {
      if (auto popup = UI_::OpenPopUp<Popup::UiPopupSelectItem>()) popup->SetContentShowItem(key);
    });
  } else {
    // Rows are filled again for other items, so an empty handler takes the place of one set
    // earlier. Without it, a tap on a plain item could open the choices of the item shown before.
    X::SetClickEvent(button, [] {});
  }
}

void BuyCompleteRow::VisitReferences(Engine::ReferenceVisitor& v) {
  IScrollViewItem::VisitReferences(v);
  v(item);
  v(labelName);
  v(labelValue);
}

// ---- package popup ----

BuyComplete::UiPopupPackageBuyComplete() { (void)kBuyCompleteTypes; }
// Copies the references but neither _items nor _listBound. The copy starts with an empty list and
// connects itself to its scroll view when it is initialised.
BuyComplete::UiPopupPackageBuyComplete(const UiPopupPackageBuyComplete& other)
    : PopupContent(other), IScrollViewController(other), labelTitle(other.labelTitle),
      labelBuyComplete(other.labelBuyComplete), labelCredit(other.labelCredit), labelDesc(other.labelDesc),
      labelConfirm(other.labelConfirm), widgetCredit(other.widgetCredit), scrollview(other.scrollview),
      scrollviewitem(other.scrollviewitem), buttonConfirm(other.buttonConfirm), buttonClose(other.buttonClose) {}

// Texts and click handlers are simply set again on a repeated call; only the scroll view is
// guarded. The texts are defaults, so this has to run before Set, or a caller's description would
// be overwritten.
void BuyComplete::InitializePage() {
  PopupContent::InitializePage();
  X::SetLocalized(labelTitle, kTextBuyComplete);
  X::SetLocalized(labelBuyComplete, kTextBuyComplete);
  X::SetLocalized(labelDesc, kTextDefaultDesc);
  X::SetLocalized(labelConfirm, kCompleteTextConfirm);
  Engine::Ref<BuyComplete> self(this);
  X::SetClickEvent(buttonConfirm, [self] { if (self) self->Close(); });
  X::SetClickEvent(buttonClose, [self] { if (self) self->Close(); });
  if (scrollviewitem) scrollviewitem->sceneObject()->SetActive(false);
  // The flag keeps the scroll view from being initialised twice with this popup as its controller.
  if (scrollview && !_listBound) {
    scrollview->Initialize(this);
    _listBound = true;
  }
}

// The three overloads reduce their input to id and count pairs, so the caller's vector is not
// needed afterwards. _items must be complete before Layout, which rebuilds the list from it. This
// overload always shows the credits block, even for a credit of 0.
void BuyComplete::Set(const std::vector<P::PackageStoreProductItem>& items, int64_t credit,
                      const std::string& description) {
  _items.clear();
  for (const auto& i : items) _items.push_back({i.ITEM_ID, i.AMOUNT});
  X::SetText(labelCredit, X::ToCount(credit, 1));
  Layout(true, description);
}

// Hides the credits block but leaves the text of its label alone; the next package writes a new
// amount before showing it.
void BuyComplete::Set(const std::vector<Zov::Table::item_group_rewardTableItem::GroupRewardData>& rewards,
                      const std::string& description) {
  _items.clear();
  for (const auto& r : rewards) _items.push_back({r.key, r.num});
  Layout(false, description);
}

// Replaces the list like the others: an empty vector gives a popup with no rows, not the items of
// the previous call.
void BuyComplete::Set(const std::vector<Zov::Data::Target::Item>& items, const std::string& description) {
  _items.clear();
  for (const auto& i : items) _items.push_back({i.Id, i.Count});
  Layout(false, description);
}

// Shared last step of the setters. It switches the credits block, moves the list's top edge,
// rebuilds the rows and sets the description, in that order, so the rows are built after the list
// has its new anchor.
void BuyComplete::Layout(bool withCredit, const std::string& description) {
  if (widgetCredit) widgetCredit->sceneObject()->SetActive(withCredit);
  // The list's top edge follows the credits block, or the headline without
  // one; its other edges stay, so the list grows into the room left free.
  if (scrollview) {
    Engine::Ref<Engine::Transform> above;
    // A missing credits widget falls back to the headline even when credits are shown. If both are
    // missing, above stays empty and the list keeps its present anchor.
    if (withCredit && widgetCredit) {
      above = widgetCredit->transform();
    } else if (labelBuyComplete) {
      above = labelBuyComplete->transform();
    }
    // The anchors belong to a panel on the scroll view's own object; without one the list is still
    // rebuilt, only not moved.
    if (auto list = scrollview->sceneObject()->GetComponent<Widgets::Panel>(); list && above) {
      list->topAnchor.Set(above, 0.0f, 0);
      list->ResetAndUpdateAnchors();
    }
    scrollview->BuildAndRefresh(Location::None);
    // Comes after the rebuild, so that a popup filled a second time does not keep the scroll
    // position of its earlier list.
    ExtensionUIScrollView::ResetPositionDelayed(scrollview->ScrollView());
  }
  // The default is written again here because the label may still hold the description of an
  // earlier call.
  if (description.empty()) {
    X::SetLocalized(labelDesc, kTextDefaultDesc);
  } else {
    X::SetText(labelDesc, description);
  }
}

void BuyComplete::OnBuildScrollViewData(std::vector<Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>>& buildMeta) {
  if (!scrollviewitem) return;
  // One entry per delivered item, all naming the same template; OnUpdateScrollViewInstance turns
  // the index into data.
  for (size_t i = 0; i < _items.size(); ++i) buildMeta.push_back(scrollviewitem);
}

void BuyComplete::OnUpdateScrollViewInstance(int index, const Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>& row) {
  auto view = row.As<BuyCompleteRow>();
  // Guards the indexing below: a row of another type, a negative index or one past the end leaves
  // the row as it was.
  if (!view || index < 0 || index >= static_cast<int>(_items.size())) return;
  view->Set(_items[static_cast<size_t>(index)].itemId, _items[static_cast<size_t>(index)].count);
}

void BuyComplete::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  // The labels share one type and can be looped over by pointer; the members after them differ in
  // type and are visited one by one. A new reference member needs a line here and in the copy
  // constructor.
  for (auto* ref : {&labelTitle, &labelBuyComplete, &labelCredit, &labelDesc, &labelConfirm}) v(*ref);
  v(widgetCredit);
  v(scrollview);
  v(scrollviewitem);
  v(buttonConfirm);
  v(buttonClose);
}

// ---- credit popup ----

CreditComplete::UiPopupCreditBuyComplete() { (void)kBuyCompleteTypes; }
// Copies references only, so handlers and texts come from InitializePage on the copy itself.
CreditComplete::UiPopupCreditBuyComplete(const UiPopupCreditBuyComplete& other)
    : PopupContent(other), labelTitle(other.labelTitle), labelBuyComplete(other.labelBuyComplete),
      labelCredit(other.labelCredit), labelDesc(other.labelDesc), labelConfirm(other.labelConfirm),
      buttonConfirm(other.buttonConfirm), buttonClose(other.buttonClose) {}

// Unlike the package popup, the window title and the headline use different texts here, and the
// description is fixed: no setter replaces it.
void CreditComplete::InitializePage() {
  PopupContent::InitializePage();
  X::SetLocalized(labelTitle, kCompleteTextNotice);
  X::SetLocalized(labelBuyComplete, kTextBuyComplete);
  X::SetLocalized(labelDesc, kTextCreditDesc);
  X::SetLocalized(labelConfirm, kCompleteTextConfirm);
  Engine::Ref<CreditComplete> self(this);
  X::SetClickEvent(buttonConfirm, [self] { if (self) self->Close(); });
  X::SetClickEvent(buttonClose, [self] { if (self) self->Close(); });
}

// Writes the amount alone and closes or sends nothing. It can be called again to show another
// amount.
void CreditComplete::SetContent(int64_t credit) { X::SetCount(labelCredit, credit, 1); }

void CreditComplete::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  for (auto* ref : {&labelTitle, &labelBuyComplete, &labelCredit, &labelDesc, &labelConfirm}) v(*ref);
  v(buttonConfirm);
  v(buttonClose);
}

}  // namespace Zov::Scene::Ui::Content::StoreBM
