#pragma once
// The entries of the store product list: what one row shows (an item, its
// name and description) and its one action, the use button (the player owns
// the item) or the buy-and-use button with its credit price. The list lives
// with the store's screens; its entries sit here, below them, because other
// areas' pages (the nuclear module's resource page) build entries of their own.
#include <cstdint>
#include <functional>
#include <string>

#include "core/ui/ui_scroller.h"
#include "data/state/base/inventory_targets.h"

namespace Zov::Scene::Ui::Content::Store {

// One entry of the list; Size is its extent along the scroll axis.
class IStoreProductListItemData : public Vantel::Framework::UI::Widget::Scroller::IUiScrollItemData {
 public:
  virtual int Size() const = 0;
};

// The ordinary entry. Pages derive their own entries from it; the list
// treats every derived entry as this one.
class UiStoreProductListItemData : public IStoreProductListItemData {
 public:
  static constexpr int kSize = 144;
  Zov::Data::Target::Item Item;
  std::string Name;
  std::string Description;
  bool IsBuyAndUse = false;
  std::function<void()> OnUse;
  std::function<void()> OnBuyAndUse;
  int32_t Price = 0;
  int32_t Count = 0;
  int Size() const override { return kSize; }
};

}  // namespace Zov::Scene::Ui::Content::Store
