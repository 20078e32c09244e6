/*
 * Keeps the rows of a scrolling list, recycles removed ones and tracks which are selected. NewItem
 * moves a row from dirty_list, or a copy of sample, into item_list, and RemoveItem and RemoveAll
 * send rows back. Neither direction lays out the grid, so a screen fills its rows and then calls
 * Refresh, which also drops the selection. A click travels from the row to its owner's virtual
 * OnItemSelect, which changes selected_list and the overlays and then raises onSelect.
 */
#include "ui/kit/x/xui_list_view.h"

#include <algorithm>

#include "core/util/debug/debug.h"
#include "platform/engine/messages.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/spring_panel.h"
#include "ui/kit/x/xui_event_fields.h"
#include "ui/kit/x/xui_item_pool.h"

namespace {
const bool kFields = [] {
  Engine::TemplateTypes::Register<XUIListViewItem>("XUIListViewItem")
      .Field("owner", &XUIListViewItem::owner)
      .Field("overlay_select", &XUIListViewItem::overlay_select);
  Engine::Messages::Register<XUIListViewItem>("OnClick", &XUIListViewItem::OnClick);
  auto list = Engine::TemplateTypes::Register<XUIListView>("XUIListView")
                  .Inherits<XUIComponent>()
                  .Field("scroll_view", &XUIListView::scroll_view)
                  .Field("scroll_grid", &XUIListView::scroll_grid)
                  .Field("sample", &XUIListView::sample)
                  .Field("empty_notice", &XUIListView::empty_notice)
                  .Field("one_item_selectable", &XUIListView::one_item_selectable);
  XUIEventFields::Bind(list, "onSelect", [](XUIListView& l) -> XUIEventCalls& { return l.onSelect.calls; });
  Engine::TemplateTypes::Register<XUIListViewAlwaysSelect>("XUIListViewAlwaysSelect").Inherits<XUIListView>();
  return true;
}();
}  // namespace

void XUIListViewItem::VisitReferences(Engine::ReferenceVisitor& v) {
  v(owner);
  v(overlay_select);
}

void XUIListViewItem::OnClick() {
  // Passing false asks for a toggle, so a click on a selected row can unselect it. A row without
  // an owner ignores clicks.
  if (owner) owner->OnItemSelect(Engine::Ref<XUIListViewItem>(this), false);
}

void XUIListViewItem::OnItemSelect(bool bselect) {
  if (overlay_select) overlay_select->SetEnable(bselect);
}

// any_cast matches the exact stored type and gives null for another one, hence a test per accepted
// type. A pointer to a derived row class has to be converted to XUIListViewItem* before it is put
// into the any. Row classes override this to be found by their data through FindItem.
bool XUIListViewItem::IsEqual(const std::any& other) const {
  // This very row, by its base reference or by its address (a row class's
  // own reference converts to either).
  if (const auto* ref = std::any_cast<Engine::Ref<XUIListViewItem>>(&other)) return ref->Get() == this;
  if (const auto* row = std::any_cast<XUIListViewItem*>(&other)) return *row == this;
  if (const auto* row = std::any_cast<const XUIListViewItem*>(&other)) return *row == this;
  return false;
}

XUIListView::XUIListView(const XUIListView& other)
    : XUIComponent(other),
      scroll_view(other.scroll_view),
      scroll_grid(other.scroll_grid),
      sample(other.sample),
      empty_notice(other.empty_notice),
      one_item_selectable(other.one_item_selectable),
      onSelect() {
  // Only the calls are taken over, into a fresh event. The row lists and the pool holder are left
  // out of the initialisers above and so start empty.
  onSelect.calls = other.onSelect.calls;
}

void XUIListView::VisitReferences(Engine::ReferenceVisitor& v) {
  XUIComponent::VisitReferences(v);
  v(scroll_view);
  v(scroll_grid);
  v(sample);
  v(empty_notice);
  v(onSelect.calls.targets);
  for (auto& i : item_list) v(i);
  for (auto& i : dirty_list) v(i);
  for (auto& i : selected_list) v(i);
  v(removed);
}

void XUIListView::Init() {
  if (scroll_grid) {
    // Rows are added uniquely, so running Init again does not list a row twice.
    for (const auto& item : scroll_grid->GetComponentsInChildren<XUIListViewItem>()) AddItemList(item);
  }
  // Goes over every row, not just selected_list, because an adopted row may have its overlay
  // switched on already without being in the selection.
  ResetSelect();
  Refresh();
}

void XUIListView::AddItemList(const Engine::Ref<XUIListViewItem>& item) { XUIItemPool::AddUnique(item_list, item); }

void XUIListView::ResetSelect() {
  for (const auto& item : item_list)
    if (item) item->OnItemSelect(false);
}

void XUIListView::ResetSelectAlreadySelected() {
  for (const auto& item : selected_list)
    if (item) item->OnItemSelect(false);
  selected_list.clear();
}

// Call this after adding or removing rows and before selecting one, since it clears the selection.
// The grid is laid out first so that the view is reset against the new row positions.
void XUIListView::Refresh() {
  ResetSelectAlreadySelected();
  if (scroll_grid) scroll_grid->Reposition();
  if (scroll_view) scroll_view->ResetPosition();
  if (empty_notice) empty_notice->SetEnable(item_list.empty());
}

Engine::Ref<XUIListViewItem> XUIListView::GetItem(int index) const {
  if (index < 0 || index >= GetItemCount()) return {};
  return item_list[static_cast<size_t>(index)];
}

int XUIListView::GetItemIndex(const Engine::Ref<XUIListViewItem>& item) const {
  return XUIItemPool::IndexOf(item_list, item.Get());
}

Engine::Ref<XUIListViewItem> XUIListView::FindItem(const std::any& target) const {
  for (const auto& item : item_list)
    if (item && item->IsEqual(target)) return item;
  return {};
}

// With several rows selected this is the one selected earliest among those still in the list.
Engine::Ref<XUIListViewItem> XUIListView::GetSelectCurrent() const {
  if (selected_list.empty() || !selected_list.front()) return {};
  return selected_list.front();
}

int XUIListView::GetSelectCurrentIndex() const {
  if (selected_list.empty()) return -1;
  return XUIItemPool::IndexOf(item_list, selected_list.front().Get());
}

Engine::Ref<XUIListViewItem> XUIListView::NewItem() {
  Engine::Ref<XUIListViewItem> item = XUIItemPool::Take(dirty_list, sample);
  // With nothing to take, the list stays unchanged and the caller gets an empty reference, which
  // it has to check.
  if (!item) return {};
  XUIItemPool::Place(*item.Get(), scroll_grid ? scroll_grid->transform() : Engine::Ref<Engine::Transform>());
  AddItemList(item);
  return item;
}

void XUIListView::RemoveItem(const Engine::Ref<XUIListViewItem>& item) {
  const Engine::Ref<Engine::Transform> holder = XUIItemPool::Holder(*this, removed);
  const int index = item ? XUIItemPool::IndexOf(item_list, item.Get()) : -1;
  if (index < 0) return;
  // Holds its own reference because item may refer to an element of item_list, which the erase
  // below overwrites.
  Engine::Ref<XUIListViewItem> row = item_list[static_cast<size_t>(index)];
  // OnClose comes before the row is parked. An override must not add or remove rows of this list:
  // the index found above, and the loop in RemoveAll, depend on item_list staying as it is.
  row->OnClose();
  XUIItemPool::Park(*row.Get(), holder);
  dirty_list.push_back(row);
  item_list.erase(item_list.begin() + index);
}

void XUIListView::RemoveAll() {
  const Engine::Ref<Engine::Transform> holder = XUIItemPool::Holder(*this, removed);
  for (const auto& row : item_list) {
    if (!row) continue;
    row->OnClose();
    XUIItemPool::Park(*row.Get(), holder);
    dirty_list.push_back(row);
  }
  item_list.clear();
}

void XUIListView::ClearAll() {
  // Goes through RemoveAll first so that each row gets its OnClose before it is destroyed. The
  // lists are emptied before the children are destroyed, so they do not keep references to dead
  // rows.
  RemoveAll();
  item_list.clear();
  dirty_list.clear();
  if (scroll_grid) XUIItemPool::DestroyChildren(scroll_grid->transform());
  XUIItemPool::DestroyChildren(removed);
}

bool XUIListView::IsSelected(const XUIListViewItem* item) const {
  return std::any_of(selected_list.begin(), selected_list.end(), [item](const auto& s) { return s && s.Get() == item; });
}

// A forced call only switches on: repeating it leaves the row selected and listed once. An
// unforced call toggles. In one-item mode, with A selected, a click on B hides A's overlay and
// leaves B alone in the list; a second click on B empties it.
void XUIListView::ToggleSelection(const Engine::Ref<XUIListViewItem>& selected, bool forceSelect) {
  if (!selected) return;
  if (forceSelect) {
    selected->OnItemSelect(true);
    XUIItemPool::AddUnique(selected_list, selected);
    return;
  }
  if (IsSelected(selected.Get())) {
    selected->OnItemSelect(false);
    std::erase_if(selected_list, [&](const auto& s) { return s.Get() == selected.Get(); });
    return;
  }
  if (one_item_selectable && !selected_list.empty()) {
    if (selected_list.front()) selected_list.front()->OnItemSelect(false);
    selected_list.clear();
  }
  selected->OnItemSelect(true);
  selected_list.push_back(selected);
}

void XUIListView::OnItemSelect(const Engine::Ref<XUIListViewItem>& selected, bool forceSelect) {
  ToggleSelection(selected, forceSelect);
  // Raised after the change so that listeners see the new selection. It also runs when a row was
  // unselected.
  RaiseSelect();
}

void XUIListViewAlwaysSelect::OnItemSelect(const Engine::Ref<XUIListViewItem>& selected, bool forceSelect) {
  // Returns without a toggle or an event. The size test still lets a click unselect one of several
  // rows until a single one remains.
  if (!forceSelect && selected && IsSelected(selected.Get()) && selected_list.size() == 1) return;
  XUIListView::OnItemSelect(selected, forceSelect);
}

void XUIListView::SetScrollPosition(int index, bool bselect, bool forceSelect) {
  // NextSelect and PrevSelect rely on this check to stop at the ends of the list.
  if (index < 0 || index >= GetItemCount()) return;
  Engine::Ref<XUIListViewItem> item = GetItem(index);
  if (!item) return;
  // Selecting comes before the scroll view test, so it works for a list that has none.
  if (bselect) OnItemSelect(item, forceSelect);
  if (!scroll_view) return;
  Engine::Vector3 p = item->transform()->localPosition();
  Engine::Ref<Widgets::Panel> panel = scroll_view->panel();
  const Engine::Vector2 view = panel ? panel->GetViewSize() : Engine::Vector2{};
  const Widgets::Bounds b = scroll_view->bounds();
  using Movement = Widgets::ScrollView::Movement;
  if (scroll_view->movement == Movement::Horizontal || scroll_view->movement == Movement::Vertical) {
    if (!scroll_view->shouldMove()) {
      scroll_view->ResetPosition();
      return;
    }
    // Keeps the view's centre at least half a view away from either end of the content, so no
    // empty space is scrolled in. With bounds from -1000 to 0 and a view of 400, lo is -800 and hi
    // is -200: a row at -50 is shown from -200, one at -500 is centred. Other movement kinds skip
    // this.
    float& v = scroll_view->movement == Movement::Horizontal ? p.x : p.y;
    const float half = scroll_view->movement == Movement::Horizontal ? view.x / 2 : view.y / 2;
    const float lo = (scroll_view->movement == Movement::Horizontal ? b.min.x : b.min.y) + half;
    const float hi = (scroll_view->movement == Movement::Horizontal ? b.max.x : b.max.y) - half;
    if (v < lo)
      v = lo;
    else if (v > hi)
      v = hi;
  }
  // The content moves against the row's position to bring it into view, so a row at y -200 gives a
  // target of 200.
  Widgets::SpringPanel::Begin(scroll_view->sceneObject(), {-p.x, -p.y, -p.z}, 10.0f);
}

void XUIListView::NextSelect() {
  if (!one_item_selectable) {
    ::Debug::LogError("only one_item_selectable use");
    return;
  }
  // From the last of five rows this asks for index 5, which is out of range: the selection stays
  // and no event runs.
  SetScrollPosition(GetItemIndex(GetSelectCurrent()) + 1, true, false);
}

void XUIListView::PrevSelect() {
  if (!one_item_selectable) return;
  SetScrollPosition(GetItemIndex(GetSelectCurrent()) - 1, true, false);
}
