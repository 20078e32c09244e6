// The council store page and its rows.
#include "screens/council/contribution/ui_council_contribution_store.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "core/ui/ui_seam.h"
#include "core/data/module_type.h"
#include "data/state/base/inventory_targets.h"
#include "data/store/categories/common.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/store_tables.h"
#include "data/tables/to_localize.h"
#include "net/protocol/council/council_calls.h"
#include "net/web_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "screens/council/store/ui_popup_buy_item_resource.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/widgets/icons/ui_item.h"
#include "ui/framework/send_then.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::Council {

namespace {

namespace StoreX = Zov::Scene::Ui::Extension;
namespace StoreW = Zov::Net::Web::Protocol;
using CouncilStorePage = UiCouncilContributionStore;
using CouncilStoreRow = UiCouncilContributionStoreItem;
using CouncilStoreLocation = DevKit_::ScrollView_::ElementScrollView::Location;

// These are keys into the localized texts, looked up when a label or a toast is filled. The
// not-enough text serves both the check made before the count popup opens and a purchase the
// server refuses.
constexpr int32_t kStoreTextPoints = 101744;
constexpr int32_t kStoreTextPurchase = 101813;
constexpr int32_t kStoreTextNotEnough = 101771;

// Initializing this constant runs the registration, so neither class needs an explicit call. The
// strings are the names under which templates find the members. A new Ref member that a template
// fills needs a Field line here, and also a place in the copy constructor and in VisitReferences.
const bool kCouncilStoreTypes = [] {
  Engine::TemplateTypes::Register<CouncilStoreRow>(CouncilStoreRow::FullName)
      .Inherits<DevKit_::ScrollView_::IScrollViewItem>()
      .Field("scrollviewitem", &CouncilStoreRow::scrollviewitem)
      .Field("itemIcon", &CouncilStoreRow::itemIcon)
      .Field("labelItemName", &CouncilStoreRow::labelItemName)
      .Field("labelItemInfo", &CouncilStoreRow::labelItemInfo)
      .Field("buttonPurchase", &CouncilStoreRow::buttonPurchase)
      .Field("labelPurchase", &CouncilStoreRow::labelPurchase)
      .Field("labelNeedPoint", &CouncilStoreRow::labelNeedPoint)
      .Field("spriteResource", &CouncilStoreRow::spriteResource);
  Engine::TemplateTypes::Register<CouncilStorePage>(CouncilStorePage::FullName)
      .Inherits<Zov::Scene::Ui::UiPageForZov>()
      .Field("labelContributionPoint", &CouncilStorePage::labelContributionPoint)
      .Field("labelContributionPointValue", &CouncilStorePage::labelContributionPointValue)
      .Field("spriteContributionIcon", &CouncilStorePage::spriteContributionIcon)
      .Field("scrollview", &CouncilStorePage::scrollview)
      .Field("scrollviewitem", &CouncilStorePage::scrollviewitem);
  return true;
}();

// Without a resource store the balance reads as 0, so rows with a price show as unaffordable and
// their button ends in the toast.
int64_t MyContributionPoints() {
  auto resources = Zov::Data::Manager::Common::Resources();
  return resources ? resources->contribution_point : 0;
}

// What the player asked for in the count popup, for one row of the store.
void BuyCouncilStoreItem(const Vantel::Framework::UI::Opening& owner, int32_t storeKey, int32_t itemKey, int32_t count) {
  // What was bought is told whatever is open; the refusal and the count
  // popup are the page's.
  Zov::Scene::Ui::SendThen(owner,
      std::make_shared<StoreW::CouncilStoreBuy>(storeKey, itemKey, count),
      [itemKey, count](StoreW::CouncilStoreBuy& call, const Vantel::Framework::UI::Opening&) {
        // The item and count are captured by value, since the answer comes after the click has
        // returned. Nothing of the page or popup is used here, so the toast does not depend on
        // either being open.
        if (call.IsSuccess()) Zov::UI_::ShowToastMessageItem(itemKey, count, std::string());
      },
      [](StoreW::CouncilStoreBuy& call) {
        if (!call.IsSuccess()) Zov::UI::ShowToastMessage(Zov::Extension::ToLocalize(kStoreTextNotEnough));
        // The count popup closes on success and on refusal alike. After a refusal the player
        // starts again from the row, which reads the balance anew.
        Zov::UI_::ClosePopUp<UiPopupBuyItemResource>();
      });
}

// Nothing is sent from here. The click checks the balance, works out how many the player can pay
// for and opens the count popup; the request goes out when that popup calls back with the chosen
// count.
void OnClickCouncilStorePurchase(const Zov::Table::store_councilTableItem& row) {
  const int64_t points = MyContributionPoints();
  // A balance equal to the price passes, so with 500 points and a price of 500 the popup opens
  // with a maximum of 1.
  if (points < row.COIN) {
    Zov::UI::ShowToastMessage(Zov::Extension::ToLocalize(kStoreTextNotEnough));
    return;
  }
  // A row priced at nothing offers one: the count divides by the price. The
  // balance is 64-bit: the quotient is taken whole and capped at what the
  // count popup holds, so a balance past 2^31 never gives a negative maximum.
  const int32_t perCost = row.COIN;
  // With 1,250 points and a price of 300 the maximum is 4, and with 5,000,000,000 points and a
  // price of 1 it is held at 2,147,483,647. The check above has already turned away a balance
  // below the price, so a priced row gives at least 1 here.
  const int32_t max =
      perCost > 0 ? static_cast<int32_t>(std::clamp<int64_t>(points / perCost, 0, std::numeric_limits<int32_t>::max()))
                  : 1;
  auto popup = Zov::UI_::OpenPopUp<UiPopupBuyItemResource>();
  if (!popup) return;
  // The callback takes plain keys, so it does not need the row to live until the player confirms.
  const int32_t storeKey = row.KEY;
  const int32_t itemKey = row.ITEM;
  // The answer closes the count popup it was bought from: sent for that
  // opening, it closes no later one.
  popup->SetContent(itemKey, max, 1, perCost, Zov::Data::EResourceType::contribution_point,
                    [storeKey, itemKey, owner = Vantel::Framework::UI::Opening::Of(*popup.Get())](int32_t count) {
                      BuyCouncilStoreItem(owner, storeKey, itemKey, count);
                    });
}

}  // namespace

// ---- row ----

CouncilStoreRow::UiCouncilContributionStoreItem(const UiCouncilContributionStoreItem& other)
    : IScrollViewItem(other), scrollviewitem(other.scrollviewitem), itemIcon(other.itemIcon),
      labelItemName(other.labelItemName), labelItemInfo(other.labelItemInfo), buttonPurchase(other.buttonPurchase),
      labelPurchase(other.labelPurchase), labelNeedPoint(other.labelNeedPoint), spriteResource(other.spriteResource) {}

// Fills the parts that are the same for every table row: the button's text and the currency icon.
// Set leaves them alone, so reusing a row does not write them again.
void CouncilStoreRow::Awake() {
  IScrollViewItem::Awake();
  StoreX::SetLocalized(labelPurchase, kStoreTextPurchase);
  StoreX::SetIconResource(spriteResource, Zov::Data::EResourceType::contribution_point);
}

// The page calls this whenever the scroll view hands an instance a table row. Instances are
// reused, so whatever differs between rows has to be written on each call, or the previous item
// would show through.
void CouncilStoreRow::Set(const Zov::Table::store_councilTableItem& councilStoreItem) {
  if (itemIcon) itemIcon->Set(councilStoreItem.ITEM);
  StoreX::SetText(labelNeedPoint, StoreX::ToNumberWithComma(int64_t{councilStoreItem.COIN}));
  if (MyContributionPoints() < councilStoreItem.COIN) {
    StoreX::SetColorNotEnough(labelNeedPoint);
  } else {
    // The affordable colour is set explicitly, because the instance may still carry the other
    // colour from its last row or from an older balance.
    StoreX::SetColorEnough(labelNeedPoint);
  }
  // An item key missing from the item table blanks the name and the description instead of keeping
  // the texts of the row shown before.
  const auto* item = Zov::Table::Manager::item_base.GetItem(councilStoreItem.ITEM);
  StoreX::SetText(labelItemName, item ? Zov::Extension::ToLocalize(item->NAME_) : std::string());
  StoreX::SetText(labelItemInfo, item ? Zov::Extension::ToLocalize(item->DESC_) : std::string());
  // The row's button buys what the row shows now (rows are pooled).
  if (buttonPurchase) {
    // The closure holds its own copy of the table row, so price and keys are those shown at the
    // last fill. The balance is not captured but read at the click.
    StoreX::SetClickEvent(Engine::Ref<Widgets::Button>(buttonPurchase.Get()),
                          [row = councilStoreItem] { OnClickCouncilStorePurchase(row); });
  }
}

// The base reports its references first, then the row its own. The list has to match the Ref
// members declared in the class.
void CouncilStoreRow::VisitReferences(Engine::ReferenceVisitor& v) {
  IScrollViewItem::VisitReferences(v);
  v(scrollviewitem);
  v(itemIcon);
  v(labelItemName);
  v(labelItemInfo);
  v(buttonPurchase);
  v(labelPurchase);
  v(labelNeedPoint);
  v(spriteResource);
}

// ---- page ----

CouncilStorePage::UiCouncilContributionStore(const UiCouncilContributionStore& other)
    : UiPageForZov(other), IScrollViewController(other), labelContributionPoint(other.labelContributionPoint),
      labelContributionPointValue(other.labelContributionPointValue),
      spriteContributionIcon(other.spriteContributionIcon), scrollview(other.scrollview),
      scrollviewitem(other.scrollviewitem) {}

// The scroll view was given this page as its controller in InitializePage. Taking it back keeps a
// scroll view that outlives the page from calling into a destroyed object.
CouncilStorePage::~UiCouncilContributionStore() {
  if (scrollview) scrollview->SetController(nullptr);
}

void CouncilStorePage::InitializePage() {
  UiPageForZov::InitializePage();
  (void)kCouncilStoreTypes;
  // The base part runs on every call, the rest once. A second pass would append the table rows
  // again and bind the resource event twice.
  if (_built) return;
  _built = true;
  StoreX::SetLocalized(labelContributionPoint, kStoreTextPoints);
  for (const auto& [key, row] : Zov::Table::Manager::store_council.dicData) {
    (void)key;
    // A row's position in this list is the index the scroll view later passes to
    // OnUpdateScrollViewInstance.
    _councilStoreItemList.push_back(row);
  }
  if (scrollview) scrollview->Initialize(this);
  StoreX::SetIconResource(spriteContributionIcon, Zov::Data::EResourceType::contribution_point);
  Engine::Ref<CouncilStorePage> self(this);
  // A changed balance rewrites the header and refills the showing rows, whose price colours depend
  // on it. The list is not rebuilt, since the balance does not decide which rows exist.
  EventHandlerExtensions::BindEvent<Zov::Data::Target::Resources>(
      Engine::Ref<UiFrame>(this),
      [self](const auto&) {
        if (!self) return;
        self->Refresh();
        if (self->scrollview) self->scrollview->Refresh(CouncilStoreLocation::None);
      },
      EventBind::OpenAndClose);
  // This row is the template the scroll view's entries are built from, so it is hidden itself.
  if (scrollviewitem) scrollviewitem->sceneObject()->SetActive(false);
}

// The scroll view asks back through OnBuildScrollViewData and OnUpdateScrollViewInstance, so
// InitializePage must have filled the list first.
void CouncilStorePage::SetContent() {
  if (scrollview) scrollview->BuildAndRefresh(CouncilStoreLocation::None);
  Refresh();
}

void CouncilStorePage::Refresh() {
  StoreX::SetText(labelContributionPointValue, StoreX::ToNumberWithComma(MyContributionPoints()));
}

// The same template is pushed once per table row: 12 rows give 12 entries. Without a template the
// list stays empty.
void CouncilStorePage::OnBuildScrollViewData(std::vector<Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>>& buildMeta) {
  if (!scrollviewitem) return;
  for (size_t i = 0; i < _councilStoreItemList.size(); ++i) buildMeta.push_back(scrollviewitem);
}

// An instance of another type or an index outside the list is ignored, which leaves the instance
// as it was.
void CouncilStorePage::OnUpdateScrollViewInstance(int index,
                                                  const Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>& item) {
  auto row = item.As<CouncilStoreRow>();
  if (!row || index < 0 || static_cast<size_t>(index) >= _councilStoreItemList.size()) return;
  row->Set(*_councilStoreItemList[static_cast<size_t>(index)]);
}

void CouncilStorePage::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(labelContributionPoint);
  v(labelContributionPointValue);
  v(spriteContributionIcon);
  v(scrollview);
  v(scrollviewitem);
}

}  // namespace Zov::Scene::Ui::Content::Council
