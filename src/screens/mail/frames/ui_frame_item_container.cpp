/*
 * Shows a mail's items as pooled frames in a table. SetItems returns the old frames, takes one for
 * each key except the paid gold, and SetData looks the key up, first among the four resource names
 * and then as a numeric id in the item table. Reposition then sorts the frames with the comparison
 * installed in Awake, which asks each frame for the order of its stored key. Enabling and
 * disabling both empty the container, so SetItems has to be called after it is enabled.
 */
#include "screens/mail/frames/ui_frame_item_container.h"

#include <charconv>

#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/label.h"
#include "platform/widgets/table.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_frame_item_pool.h"
#include "ui/widgets/icons/ui_item.h"

namespace Zov::Scene::Ui::Content::Mail::Mail {

namespace {

using Vantel::Framework::UI::UiFrame;

const bool kItemContainerTypes = [] {
  using I = UiFrameItem;
  Engine::TemplateTypes::Register<I>(I::FullName)
      .Inherits<UiFrame>()
      .Field("uiItem", &I::uiItem)
      .Field("labelName", &I::labelName)
      .Field("labelCount", &I::labelCount);
  using C = UiFrameItemContainer;
  Engine::TemplateTypes::Register<C>(C::FullName)
      .Inherits<UiFrame>()
      .Field("itemTemplate", &C::itemTemplate)
      .Field("labelTitle", &C::labelTitle)
      .Field("tableItem", &C::tableItem);
  return true;
}();

struct ItemContainerResource {
  const char* key;
  int32_t text;
  int32_t order;
};
// The orders are negative so that resources come before any item whose SORT is 0 or more, and they
// keep this sequence among themselves.
constexpr ItemContainerResource kItemContainerResources[] = {
    {"mineral", UiFrameItem::kTextMineral, -4},
    {"metal", UiFrameItem::kTextMetal, -3},
    {"gas", UiFrameItem::kTextGas, -2},
    {"silver", UiFrameItem::kTextSilver, -1},
};

const ItemContainerResource* ItemContainerResourceOf(const std::string& key) {
  for (const auto& r : kItemContainerResources) {
    if (key == r.key) return &r;
  }
  return nullptr;
}

// The whole key must be a number: "1200" looks up row 1200, while "12a", an empty key or a value
// too large for int32_t gives null without touching the table.
const Table::item_baseTableItem* ItemContainerRow(const std::string& key) {
  int32_t id = 0;
  const auto [ptr, ec] = std::from_chars(key.data(), key.data() + key.size(), id);
  if (ec != std::errc() || ptr != key.data() + key.size() || key.empty()) return nullptr;
  return Table::Manager::item_base.GetItem(id);
}

}  // namespace

// ---- one item ----

UiFrameItem::UiFrameItem(const UiFrameItem& other)
    : UiFrame(other),
      IUiFrameHandler(other),
      uiItem(other.uiItem),
      labelName(other.labelName),
      labelCount(other.labelCount) {}
UiFrameItem::~UiFrameItem() = default;

void UiFrameItem::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(uiItem), v(labelName), v(labelCount);
}

UiFrameItem& UiFrameItem::SetData(const std::string& itemKey, int32_t count) {
  // Stored before the lookups, since Order works from the key alone, even when no row is found for
  // it.
  _itemKey = itemKey;
  if (const auto* resource = ItemContainerResourceOf(itemKey)) {
    if (uiItem) uiItem->SetResource(itemKey, 0);
    Extension::SetText(labelName, Zov::Extension::ToLocalize(resource->text));
    Extension::SetText(labelCount, std::to_string(count));
    return *this;
  }
  const auto* row = ItemContainerRow(itemKey);
  if (!row) return *this;
  if (uiItem) uiItem->SetCount(row->KEY, count);
  Extension::SetText(labelName, Zov::Extension::ToLocalize(row->NAME_));
  Extension::SetText(labelCount, std::to_string(count));
  return *this;
}

// Looked up again on each comparison instead of being cached. "gas" gives -2 and goes before an
// item with SORT 10; a key with no row gives 0.
int32_t UiFrameItem::Order() const {
  if (const auto* resource = ItemContainerResourceOf(_itemKey)) return resource->order;
  const auto* row = ItemContainerRow(_itemKey);
  return row ? row->SORT : 0;
}

// ---- the container ----

UiFrameItemContainer::UiFrameItemContainer() = default;
// The pool is not copied, so the copy makes its own frames from the template. The table's sort is
// set when the copy's Awake runs.
UiFrameItemContainer::UiFrameItemContainer(const UiFrameItemContainer& other)
    : UiFrame(other), itemTemplate(other.itemTemplate), labelTitle(other.labelTitle), tableItem(other.tableItem) {}
// Defined where the pool's full type is known, as its unique_ptr requires.
UiFrameItemContainer::~UiFrameItemContainer() = default;

void UiFrameItemContainer::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(itemTemplate), v(labelTitle), v(tableItem);
}

void UiFrameItemContainer::Awake() {
  UiFrame::Awake();
  EnsurePool();
  if (tableItem) {
    tableItem->sorting = Widgets::Table::Sorting::Custom;
    // Captures nothing, so the table holds no reference back to this container. A child without an
    // item frame counts as 0, and equal orders compare false both ways, as a sort needs.
    tableItem->onCustomSort = [](const Engine::Ref<Engine::Transform>& a, const Engine::Ref<Engine::Transform>& b) {
      const auto x = a ? a->sceneObject()->GetComponent<UiFrameItem>() : Engine::Ref<UiFrameItem>();
      const auto y = b ? b->sceneObject()->GetComponent<UiFrameItem>() : Engine::Ref<UiFrameItem>();
      return (x ? x->Order() : 0) < (y ? y->Order() : 0);
    };
  }
}

void UiFrameItemContainer::EnsurePool() {
  if (!_pool && itemTemplate) _pool = std::make_unique<Utility::UiFrameItemPool<UiFrameItem>>(itemTemplate);
}

void UiFrameItemContainer::OnEnable() {
  UiFrame::OnEnable();
  if (_pool) _pool->PushAll();
}

void UiFrameItemContainer::OnDisable() {
  UiFrame::OnDisable();
  if (_pool) _pool->PushAll();
}

UiFrameItemContainer& UiFrameItemContainer::SetTitle(const std::string& title) {
  Extension::SetText(labelTitle, title);
  return *this;
}

// An integer argument selects this overload and leaves the title label alone. The new column count
// is there for the Reposition at the end of SetItems.
UiFrameItemContainer& UiFrameItemContainer::SetTitle(int32_t columnCount) {
  if (tableItem) tableItem->columns = columnCount;
  return *this;
}

UiFrameItemContainer& UiFrameItemContainer::SetItems(const std::map<std::string, int32_t>& items) {
  EnsurePool();
  if (!_pool) return *this;
  _pool->PushAll();
  // A std::map walks its keys in ascending order already.
  for (const auto& [key, count] : items) {
    // Skipped before Pop, so the paid gold takes no frame from the pool.
    if (key == kGoldPaid) continue;
    auto item = _pool->Pop(tableItem.As<Engine::Component>());
    if (!item) continue;
    // Putting each frame first leaves the children in reverse key order: keys "101" and "102" end
    // as "102", "101". The order on screen is decided by the custom sort.
    item->transform()->SetAsFirstSibling();
    item->SetData(key, count);
  }
  // Must follow the loop, because the sort reads the keys that SetData has just stored.
  if (tableItem) tableItem->Reposition();
  return *this;
}

// emplace keeps the first entry of a repeated key and does not add the counts: "metal" with 5 and
// then "metal" with 3 shows 5.
UiFrameItemContainer& UiFrameItemContainer::SetItems(const std::vector<Item>& items) {
  std::map<std::string, int32_t> byKey;
  for (const auto& item : items) byKey.emplace(item.Key, item.Count);
  return SetItems(byKey);
}

// Reads the table's children, not the pool, and drops inactive frames. activeSelf looks at the
// frame's own flag, so a hidden parent does not empty the list.
std::vector<Engine::Ref<UiFrameItem>> UiFrameItemContainer::Items() const {
  std::vector<Engine::Ref<UiFrameItem>> out;
  if (!tableItem) return out;
  // In the table's own order, which is the order it lays them out in.
  for (const auto& child : tableItem->GetChildList()) {
    auto item = child ? child->sceneObject()->GetComponent<UiFrameItem>() : Engine::Ref<UiFrameItem>();
    if (item && item->sceneObject()->activeSelf()) out.push_back(item);
  }
  return out;
}

}  // namespace Zov::Scene::Ui::Content::Mail::Mail
