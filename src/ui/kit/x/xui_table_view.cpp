/*
 * Moves rows between two lists: item_list holds those in use, in order, and dirty_list those
 * waiting for reuse. NewItem takes a parked row or copies sample and appends it; RemoveItem and
 * RemoveAll send rows the other way. None of the three calls Refresh, so a caller that has
 * finished its changes has to, or the empty notice stays as it was.
 */
#include "ui/kit/x/xui_table_view.h"

#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/table.h"
#include "ui/kit/x/xui_item_pool.h"

namespace {
const bool kFields = [] {
  Engine::TemplateTypes::Register<XUITableViewItem>("XUITableViewItem")
      .Inherits<XUIComponent>()
      .Field("owner", &XUITableViewItem::owner);
  Engine::TemplateTypes::Register<XUITableView>("XUITableView")
      .Inherits<XUIComponent>()
      .Field("scroll_view", &XUITableView::scroll_view)
      .Field("scroll_table", &XUITableView::scroll_table)
      .Field("sample", &XUITableView::sample)
      .Field("empty_notice", &XUITableView::empty_notice);
  return true;
}();
}  // namespace

// any_cast matches the exact type, so a Ref to a derived row class has to be converted to
// Ref<XUITableViewItem> before it is packed, or the answer is false. An empty any gives false too.
bool XUITableViewItem::IsEqual(const std::any& other) const {
  // This very row, by its base reference or by its address (a row class's
  // own reference converts to either).
  if (const auto* ref = std::any_cast<Engine::Ref<XUITableViewItem>>(&other)) return ref->Get() == this;
  if (const auto* row = std::any_cast<XUITableViewItem*>(&other)) return *row == this;
  if (const auto* row = std::any_cast<const XUITableViewItem*>(&other)) return *row == this;
  return false;
}

void XUITableViewItem::VisitReferences(Engine::ReferenceVisitor& v) {
  XUIComponent::VisitReferences(v);
  v(owner);
}

// removed is left out as well, so the copy does not park its rows under the holder of the table
// copied.
XUITableView::XUITableView(const XUITableView& other)
    : XUIComponent(other),
      scroll_view(other.scroll_view),
      scroll_table(other.scroll_table),
      sample(other.sample),
      empty_notice(other.empty_notice) {}

void XUITableView::VisitReferences(Engine::ReferenceVisitor& v) {
  XUIComponent::VisitReferences(v);
  v(scroll_view);
  v(scroll_table);
  v(sample);
  v(empty_notice);
  for (auto& i : item_list) v(i);
  for (auto& i : dirty_list) v(i);
  v(removed);
}

void XUITableView::Init() {
  if (scroll_table) {
    for (const auto& item : scroll_table->GetComponentsInChildren<XUITableViewItem>()) AddItemList(item);
  }
  Refresh();
}

void XUITableView::AddItemList(const Engine::Ref<XUITableViewItem>& item) { XUIItemPool::AddUnique(item_list, item); }

void XUITableView::Refresh() {
  if (scroll_table) scroll_table->Reposition();
  if (scroll_view) scroll_view->ResetPosition();
  if (empty_notice) empty_notice->SetEnable(item_list.empty());
}

void XUITableView::Reposition() {
  if (scroll_table) scroll_table->Reposition();
}

void XUITableView::ResetPosition() {
  if (scroll_view) scroll_view->ResetPosition();
}

Engine::Ref<XUITableViewItem> XUITableView::GetItem(int index) const {
  if (index < 0 || index >= static_cast<int>(item_list.size())) return {};
  return item_list[static_cast<size_t>(index)];
}

int XUITableView::GetItemIndex(const Engine::Ref<XUITableViewItem>& item) const {
  return XUIItemPool::IndexOf(item_list, item.Get());
}

Engine::Ref<XUITableViewItem> XUITableView::FindItem(const std::any& other) const {
  for (const auto& item : item_list)
    if (item && item->IsEqual(other)) return item;
  return {};
}

Engine::Ref<XUITableViewItem> XUITableView::NewItem() {
  Engine::Ref<XUITableViewItem> item = XUIItemPool::Take(dirty_list, sample);
  if (!item) return {};
  XUIItemPool::Place(*item.Get(), scroll_table ? scroll_table->transform() : Engine::Ref<Engine::Transform>());
  // A reused row is not reset here; the caller has to fill it again.
  AddItemList(item);
  return item;
}

void XUITableView::RemoveItem(const Engine::Ref<XUITableViewItem>& item) {
  const Engine::Ref<Engine::Transform> holder = XUIItemPool::Holder(*this, removed);
  const int index = item ? XUIItemPool::IndexOf(item_list, item.Get()) : -1;
  // An unknown or already parked row gives -1 and is left alone, so it cannot enter the pool
  // twice.
  if (index < 0) return;
  // A copy of the reference: item may itself be an element of item_list, which the erase below
  // shifts. Removing the second of three rows moves the third from index 2 to 1.
  Engine::Ref<XUITableViewItem> row = item_list[static_cast<size_t>(index)];
  row->OnRemove();
  XUIItemPool::Park(*row.Get(), holder);
  dirty_list.push_back(row);
  item_list.erase(item_list.begin() + index);
}

void XUITableView::RemoveAll() {
  const Engine::Ref<Engine::Transform> holder = XUIItemPool::Holder(*this, removed);
  // Walks item_list itself, so an OnRemove override must not add or remove rows of this table.
  for (const auto& row : item_list) {
    if (!row) continue;
    row->OnRemove();
    XUIItemPool::Park(*row.Get(), holder);
    dirty_list.push_back(row);
  }
  item_list.clear();
}

void XUITableView::ClearAll() {
  // The lists go first so that no entry outlives its row; OnRemove is not called, and the empty
  // notice waits for the next Refresh.
  item_list.clear();
  dirty_list.clear();
  if (scroll_table) XUIItemPool::DestroyChildren(scroll_table->transform());
  XUIItemPool::DestroyChildren(removed);
}
