#include "data/state/commander/store_targets.h"

#include <algorithm>

#include "core/number/number.h"
#include "core/time/feature_timers.h"
#include "core/ui/ui_seam.h"
#include "core/util/scene/extension.h"
#include "data/state/commander/vip_targets.h"
#include "data/tables/to_localize.h"
#include "core/time/timer.h"
#include "core/x/x_util.h"
#include "data/state/state_seams.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/store_tables.h"
#include "platform/rx/disposable.h"
#include "platform/engine/seam.h"

namespace Zov::Data::Target {

namespace P = Source::Packet;

namespace {

// A row key or item id sent as text; 0 (no row, no item) when it is not a
// whole number.
int32_t ToInt(const std::string& text) { return XUtil::TryParseInvariantInt(text).value_or(0); }

bool IsRunning(const P::DiscountInfo& discount, int64_t now) {
  return discount.start_time <= now && now <= discount.end_time;
}

int64_t NowSeconds() { return Zov::Number::TruncToInt64(Vantel::Utility::Timer::SynchronizedSecond()); }

// The item ids a discount names, in order.
std::vector<int32_t> DiscountItems(const P::DiscountInfo& discount) {
  std::vector<int32_t> items;
  size_t start = 0;
  while (start <= discount.item_id.size()) {
    const size_t comma = discount.item_id.find(',', start);
    const std::string part =
        discount.item_id.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    // An id with anything but blanks around it names no item (not item 0,
    // nor the number its digits begin with).
    if (const auto item = XUtil::TryParseInvariantInt(part)) items.push_back(*item);
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return items;
}

// The resource and consumable stores: order by SORT, attach the running
// discounts, group by KIND.
template <class TProduct, class FRow>
void Arrange(std::vector<std::shared_ptr<TProduct>> products, const std::vector<P::DiscountInfo>& discounts,
             std::map<EResourceType, std::vector<std::shared_ptr<TProduct>>>& byKind, FRow row) {
  auto sortOf = [&row](const std::shared_ptr<TProduct>& p) {
    const auto* r = row(*p);
    return r ? r->SORT : 0;
  };
  std::stable_sort(products.begin(), products.end(),
                   [&sortOf](const auto& a, const auto& b) { return sortOf(a) < sortOf(b); });
  const int64_t now = NowSeconds();
  for (const auto& discount : discounts) {
    if (!IsRunning(discount, now)) continue;
    for (const int32_t item : DiscountItems(discount)) {
      auto found = std::find_if(products.begin(), products.end(),
                                [item](const auto& p) { return p->ProductInfo.ITEM == item; });
      if (found == products.end()) continue;
      auto event = std::make_shared<StoreDetail::Event>();
      event->Id = discount.id;
      event->DiscountValue = discount.discount_value;
      event->StartTimeInSeconds = discount.start_time;
      event->EndTimeInSeconds = discount.end_time;
      const auto price = discount.discount_result.find(item);
      event->DiscountPrice = price == discount.discount_result.end() ? 0 : price->second;
      (*found)->Event_ = std::move(event);
    }
  }
  for (auto& [kind, list] : byKind) list.clear();
  for (const auto& product : products) {
    const auto* r = row(*product);
    byKind[static_cast<EResourceType>(r ? r->KIND : 0)].push_back(product);
  }
}

// The prices of the item and buff stores under the discounts running now.
template <class TProducts>
void Reprice(TProducts& products, const std::vector<P::DiscountInfo>& discounts, int64_t now) {
  for (auto& [key, product] : products) product->SetOriginalPrice();
  for (const auto& discount : discounts) {
    if (!IsRunning(discount, now)) continue;
    for (const auto& [item, price] : discount.discount_result) {
      const auto found = products.find(item);
      if (found != products.end()) found->second->SetCustomPrice(price);
    }
  }
}

template <class TProduct>
void SortBySortThenKey(std::vector<std::shared_ptr<TProduct>>& products) {
  std::stable_sort(products.begin(), products.end(), [](const auto& a, const auto& b) {
    const auto* ra = a->TableItem();
    const auto* rb = b->TableItem();
    const int32_t sa = ra ? ra->SORT : 0, sb = rb ? rb->SORT : 0;
    if (sa != sb) return sa < sb;
    return (ra ? ra->KEY : 0) < (rb ? rb->KEY : 0);
  });
}

}  // namespace

// ---- discount timers ----

namespace StoreDetail {

DiscountTimers::DiscountTimers() : _list(std::make_unique<Rx::CompositeDisposable>()) {}
DiscountTimers::~DiscountTimers() { _list->Dispose(); }

void DiscountTimers::Restart(const std::vector<P::DiscountInfo>& discounts,
                             std::function<void(int64_t moment)> onChange) {
  _list->Clear();
  const int64_t now = NowSeconds();
  _latest = now;
  auto watch = [this, &onChange](int64_t from, int64_t to, int64_t moment) {
    // A discount in its last second ends where this reading began: a span of
    // one second still ends on the next step, where an empty one would give
    // the null timer, whose end fires inside this update.
    from = std::min(from, to - 1);
    auto timer = Vantel::Utility::Timer::CreateFromSeconds(from, to, int64_t{0});
    if (!timer) return;
    timer->Start();
    _list->Add(timer);
    _list->Add(timer->ObservableOnEnd().Subscribe([this, onChange, moment](const Vantel::Utility::ITimerPtr&) {
      _latest = std::max(_latest, moment);
      onChange(_latest);
    }));
  };
  // The same whole-second reading the prices use: a discount the prices
  // still count as running (its last second) keeps its end watch.
  for (const auto& discount : discounts) {
    if (discount.end_time < now) continue;
    // A timer begins when it is started, not at its start time: the start
    // is watched by a timer of its own that ends there.
    if (now < discount.start_time) watch(now, discount.start_time, discount.start_time);
    // The end counts inclusively, so the discount is over one second later.
    watch(std::min(now, discount.start_time), discount.end_time, Zov::Number::Add(discount.end_time, 1));
  }
}

}  // namespace StoreDetail

// ---- StoreResource, StoreConsume ----

const Table::store_resourceTableItem* StoreResource::Product::TableItem() const {
  return Table::Manager::store_resource.GetItem(ToInt(MetaKey));
}

bool StoreResource::UpdateBy(const std::shared_ptr<P::StoreResourceProductList>& source) {
  std::vector<std::shared_ptr<Product>> products;
  for (const auto& [key, info] : source->TableItems) {
    auto product = std::make_shared<Product>();
    product->MetaKey = key;
    product->ProductInfo = info;
    products.push_back(std::move(product));
  }
  Arrange(std::move(products), source->DiscountInfos, Products, [](const Product& p) { return p.TableItem(); });
  return true;
}

const Table::store_consumeTableItem* StoreConsume::Product::TableItem() const {
  return Table::Manager::store_consume.GetItem(ProductInfo.ITEM);
}

bool StoreConsume::UpdateBy(const std::shared_ptr<P::StoreConsumeProductList>& source) {
  std::vector<std::shared_ptr<Product>> products;
  for (const auto& [key, info] : source->TableItems) {
    auto product = std::make_shared<Product>();
    product->ProductInfo = info;
    products.push_back(std::move(product));
  }
  Arrange(std::move(products), source->DiscountInfos, Products, [](const Product& p) { return p.TableItem(); });
  return true;
}

// ---- StoreInventory ----

const Table::store_commonTableItem* StoreInventory::StoreInventoryProduct::TableItem() const {
  return Table::Manager::store_common.GetItem(ToInt(MetaKey));
}

void StoreInventory::StoreInventoryProduct::SetOriginalPrice() {
  const auto* row = TableItem();
  Price = row ? row->CASH : 0;
}

StoreInventory::StoreInventory() {
  using Kind = StoreInventoryCategory::Kind;
  for (const Kind kind : {Kind::Recommend, Kind::Resource, Kind::War, Kind::Buff, Kind::Etc}) {
    auto category = std::make_shared<StoreInventoryCategory>();
    category->key = kind;
    _categories[kind] = category;
  }
}

std::shared_ptr<StoreInventory::StoreInventoryProduct> StoreInventory::GetProduct(int32_t key) const {
  const auto found = _products.find(key);
  return found == _products.end() ? nullptr : found->second;
}

bool StoreInventory::UpdateBy(const std::shared_ptr<P::StoreInventoryProductList>& source) {
  for (auto& [kind, category] : _categories) category->Products.clear();
  _products.clear();
  LastUpdateState = State::UpdateList;
  for (const auto& [key, info] : source->TableItems) {
    auto product = std::make_shared<StoreInventoryProduct>();
    product->MetaKey = key;
    product->ProductInfo = info;
    // Item ids are unique within the store: a second product of one id is refused.
    if (!_products.emplace(product->key(), product).second) continue;
    const auto* row = product->TableItem();
    const auto category = row ? _categories.find(static_cast<StoreInventoryCategory::Kind>(row->KIND)) : _categories.end();
    if (category != _categories.end()) category->second->Products.push_back(product);
  }
  for (auto& [kind, category] : _categories) SortBySortThenKey(category->Products);
  _discounts = source->DiscountInfos;
  UpdateDiscount();
  _timers.Restart(_discounts, [this](int64_t moment) { OnDiscountTimer(moment); });
  return true;
}

void StoreInventory::UpdateDiscount() { Reprice(_products, _discounts, NowSeconds()); }

void StoreInventory::OnDiscountTimer(int64_t moment) {
  Reprice(_products, _discounts, std::max(NowSeconds(), moment));
  LastUpdateState = State::Refresh;
  ZOV_CALL_SEAM(StateSeamsOf().AnnounceStoreInventory, *this);
}

// ---- StoreBuff ----

const Table::store_buffTableItem* StoreBuff::StoreBuffProduct::TableItem() const {
  return Table::Manager::store_buff.GetItem(TableKey);
}

void StoreBuff::StoreBuffProduct::SetOriginalPrice() {
  const auto* row = TableItem();
  const auto* item = row ? Table::Manager::item_base.GetItem(row->ITEM) : nullptr;
  Price = item ? item->CASH : 0;
}

bool StoreBuff::StoreBuffProduct::IsShow(List list) const {
  const auto* row = TableItem();
  if (!row) return false;
  if (list == List::Depart && row->DEPART != 1) return false;
  return row->IS_SELL != 0 || InventoryItemCount(row->ITEM) != 0;
}

std::shared_ptr<Item> StoreBuff::StoreBuffProduct::Item() const {
  const auto* row = TableItem();
  return row ? ZOV_CALL_SEAM(StateSeamsOf().InventoryItem, row->ITEM) : nullptr;
}

std::shared_ptr<StationBuff> StoreBuff::StoreBuffProduct::Buff() const {
  const auto* row = TableItem();
  return row ? ZOV_CALL_SEAM(StateSeamsOf().StationBuffByItem, row->ITEM) : nullptr;
}

const Table::store_buffTableItem* StoreBuff::StoreBuffCategory::TableItem() const {
  return Table::Manager::store_buff.GetItem(TableKey);
}

std::shared_ptr<StationBuff> StoreBuff::StoreBuffCategory::ActivateBuff() const {
  for (const auto& product : Products) {
    if (auto buff = product->Buff()) return buff;
  }
  return nullptr;
}

bool StoreBuff::StoreBuffCategory::IsShow(List list) const { return GetShowItemCount(list) > 0; }

int32_t StoreBuff::StoreBuffCategory::GetShowItemCount(List list) const {
  return static_cast<int32_t>(
      std::count_if(Products.begin(), Products.end(), [list](const auto& p) { return p->IsShow(list); }));
}

std::shared_ptr<StoreBuff::StoreBuffProduct> StoreBuff::GetProduct(int32_t key) const {
  const auto found = _products.find(key);
  return found == _products.end() ? nullptr : found->second;
}

bool StoreBuff::UpdateBy(const std::shared_ptr<P::StoreBuffProductList>& source) {
  LastUpdateState = State::UpdateList;
  _categories.clear();
  _products.clear();
  for (const auto& [key, info] : source->TableItems) {
    const int32_t rowKey = ToInt(key);
    const auto* row = Table::Manager::store_buff.GetItem(rowKey);
    // A product without its row has no kind to be listed under.
    if (!row) continue;
    auto product = std::make_shared<StoreBuffProduct>();
    product->MetaKey = key;
    product->key = info.ITEM;
    product->TableKey = rowKey;
    product->ProductInfo = info;
    if (!_products.emplace(product->key, product).second) continue;
    auto& category = _categories[row->KIND];
    if (!category) {
      category = std::make_shared<StoreBuffCategory>();
      category->key = row->KIND;
      category->TableKey = rowKey;
    }
    product->Category = category;
    category->Products.push_back(product);
  }
  for (auto& [kind, category] : _categories) SortBySortThenKey(category->Products);
  _discounts = source->DiscountInfos;
  UpdateDiscount();
  _timers.Restart(_discounts, [this](int64_t moment) { OnDiscountTimer(moment); });
  return true;
}

void StoreBuff::UpdateDiscount() { Reprice(_products, _discounts, NowSeconds()); }

void StoreBuff::OnDiscountTimer(int64_t moment) {
  Reprice(_products, _discounts, std::max(NowSeconds(), moment));
  LastUpdateState = State::Refresh;
  ZOV_CALL_SEAM(StateSeamsOf().AnnounceStoreBuff, *this);
}

// ---- PackageStoreProductList ----

namespace {

bool OnSale(const P::PackageStoreProduct& product) {
  return product.BUY_END_TIME == 0 || !IsPassedEpochSeconds(product.BUY_END_TIME);
}

bool Shows(const P::PackageStoreCategory& category, int32_t productId) {
  return std::any_of(category.SHOW.begin(), category.SHOW.end(),
                     [productId](const auto& item) { return item.SHOW_ID == productId; });
}

}  // namespace

bool PackageStoreProductList::UpdateBy(const std::shared_ptr<P::PackageStoreProductList>& source) {
  PackageCategoryList = source->category_list;
  PakcageProductList = source->product_list;
  PackageProductTime = source->time;
  if (!PackageCategoryList.empty() && !PakcageProductList.empty()) {
    for (auto& product : PakcageProductList) {
      product.ORDER = 0;
      bool found = false;
      for (const auto& category : PackageCategoryList) {
        for (const auto& item : category.SHOW) {
          if (item.SHOW_ID == product.ID) {
            product.ORDER = item.ORDER;
            found = true;
            break;
          }
        }
        if (found) break;
      }
    }
  }
  return KeepsLast<P::PackageStoreProductList>::UpdateBy(source);
}

bool PackageStoreProductList::UpdateBy(const std::shared_ptr<P::PackageStoreProduct>& source) {
  for (auto& product : PakcageProductList) {
    if (product.ID != source->ID) continue;
    const int32_t order = product.ORDER;
    product = *source;
    product.ORDER = order;
    break;
  }
  return KeepsLast<P::PackageStoreProduct>::UpdateBy(source);
}

std::vector<const PackageStoreProductList::Product*> PackageStoreProductList::GetShowPopupProducts() const {
  std::vector<const Product*> shown;
  for (const auto& product : PakcageProductList) {
    if (product.POPUP_TYPE == 0 && !product.ICON.empty() && OnSale(product)) shown.push_back(&product);
  }
  std::stable_sort(shown.begin(), shown.end(), [](const auto* a, const auto* b) { return a->ORDER < b->ORDER; });
  return shown;
}

const PackageStoreProductList::Product* PackageStoreProductList::GetShowMainProduct() const {
  for (const auto& product : PakcageProductList) {
    if (product.POPUP_TYPE != 0 && !product.ICON.empty() && OnSale(product)) return &product;
  }
  return nullptr;
}

int32_t PackageStoreProductList::GetProductShortcutIndex(const std::string& shortcut) const {
  for (size_t i = 0; i < PakcageProductList.size(); ++i) {
    if (PakcageProductList[i].SHORTCUT == shortcut) return static_cast<int32_t>(i);
  }
  return -1;
}

int32_t PackageStoreProductList::GetProductIDIndex(int32_t id) const {
  for (size_t i = 0; i < PakcageProductList.size(); ++i) {
    if (PakcageProductList[i].ID == id) return static_cast<int32_t>(i);
  }
  return -1;
}

int32_t PackageStoreProductList::FindCategory(const std::string& shortcut, int32_t preferredCategoryId) const {
  const int32_t index = GetProductShortcutIndex(shortcut);
  if (index < 0) return 0;
  return FindCategory(PakcageProductList[static_cast<size_t>(index)].ID, preferredCategoryId);
}

int32_t PackageStoreProductList::FindCategory(int32_t productId, int32_t preferredCategoryId) const {
  if (preferredCategoryId != 0) {
    for (const auto& category : PackageCategoryList) {
      if (category.ID == preferredCategoryId && Shows(category, productId)) return preferredCategoryId;
    }
  }
  for (const auto& category : PackageCategoryList) {
    if (Shows(category, productId)) return category.ID;
  }
  return 0;
}

bool PackageStoreProductList::HasSpecialPackage() const {
  return std::any_of(PakcageProductList.begin(), PakcageProductList.end(),
                     [](const Product& p) { return p.POPUP_TYPE == 0; });
}

// ---- CreditStoreProductList ----

bool CreditStoreProductList::UpdateBy(const std::shared_ptr<P::CreditStoreProductList>& source) {
  CreditProductList = source->product_list;
  CreditProductTime = source->time;
  return KeepsLast<P::CreditStoreProductList>::UpdateBy(source);
}

bool CreditStoreProductList::UpdateBy(const std::shared_ptr<P::CreditStoreProduct>& source) {
  for (auto& product : CreditProductList) {
    if (product.KEY == source->KEY) {
      product = *source;
      break;
    }
  }
  return KeepsLast<P::CreditStoreProduct>::UpdateBy(source);
}

// ---- TimeBoxListData ----

namespace {
constexpr int32_t kCompletedToast = 100461;
}  // namespace

bool TimeBoxListData::UpdateBy(const std::shared_ptr<P::TimeBoxList>& source) {
  _slots.assign(source->begin(), source->end());
  auto timers = TimeCapsuleTimer::Instance();
  for (const auto& box : _slots) {
    if (box.gained == 1 || box.time_box_origin_end == 0) {
      RemoveFromCompleted(box.slot);
      timers->Cancel(box.slot);
      continue;
    }
    const int64_t now = Vantel::Utility::Timer::SynchronizedTick();
    const int64_t end = Vantel::Utility::Timer::SecondsToTick(box.time_box_end);
    if (now < end) timers->AddOrSet(box.slot, end - now);
  }
  return KeepsLast<P::TimeBoxList>::UpdateBy(source);
}

void TimeBoxListData::ShowCompletedNotify() {
  bool added = false;
  for (const auto& box : _slots) {
    if (box.gained != 0 || box.time_box_origin_end <= 0 || !IsPassedEpochSeconds(box.time_box_end)) continue;
    if (AddToCompleted(box.slot)) added = true;
  }
  if (added) UI::ShowToastMessage(Extension::ToLocalize(kCompletedToast));
}

bool TimeBoxListData::AddToCompleted(int32_t slot) {
  if (std::find(CompletedSlots.begin(), CompletedSlots.end(), slot) != CompletedSlots.end()) return false;
  CompletedSlots.push_back(slot);
  return true;
}

void TimeBoxListData::RemoveFromCompleted(int32_t slot) { std::erase(CompletedSlots, slot); }

}  // namespace Zov::Data::Target
