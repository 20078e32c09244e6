#pragma once
// The X framework's list of item views: copies of one item template laid out
// by the toolkit's grid inside its scroll view. Removed items wait inactive
// in a pool and are reused; the selection is one item or several, and one
// event (wired in the template or added in code) runs after each change. An
// optional notice shows while the list is empty. The list knows nothing of
// the rows' data: a screen takes a NewItem, casts it to its row class and
// fills it; rows decide what they stand for (IsEqual).
#include <any>
#include <vector>

#include "ui/kit/x/xui_component.h"

namespace Widgets {
class Grid;
class ScrollView;
}  // namespace Widgets

class XUIListView;

class XUIListViewItem : public Engine::Component {
 public:
  XUIListViewItem() = default;
  XUIListViewItem(const XUIListViewItem&) = default;

  // The list that handles this item's clicks; set in the item template.
  Engine::Ref<XUIListView> owner;
  // The "selected" overlay; may be none.
  Engine::Ref<XUIComponent> overlay_select;

  // The toolkit's click: asks the owner to handle a selection of this item.
  virtual void OnClick();
  // Shows or hides the overlay.
  virtual void OnItemSelect(bool bselect);
  // Whether this row stands for `other`; the base: `other` is this very item
  // (an Engine::Ref to an XUIListViewItem).
  virtual bool IsEqual(const std::any& other) const;
  // The row was given back to the pool: let go of what it holds.
  virtual void OnClose() {}

  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

class XUIListView : public XUIComponent {
 public:
  XUIListView() = default;
  // A copy starts with empty lists: the rows belong to the list copied.
  XUIListView(const XUIListView& other);

  Engine::Ref<Widgets::ScrollView> scroll_view;
  Engine::Ref<Widgets::Grid> scroll_grid;
  Engine::Ref<XUIListViewItem> sample;
  Engine::Ref<XUIComponent> empty_notice;
  bool one_item_selectable = true;
  XUIEvent<> onSelect;

  std::vector<Engine::Ref<XUIListViewItem>> item_list;
  std::vector<Engine::Ref<XUIListViewItem>> dirty_list;
  std::vector<Engine::Ref<XUIListViewItem>> selected_list;
  Engine::Ref<Engine::Transform> removed;

  const std::vector<Engine::Ref<XUIListViewItem>>& ItemList() const { return item_list; }

  // Adopts the active items already under the grid, clears their selected
  // look and refreshes.
  void Init();
  void AddItemList(const Engine::Ref<XUIListViewItem>& item);
  void ResetSelect();
  void ResetSelectAlreadySelected();
  // Drops the selection, lays the grid out again, puts the view back to its
  // start and shows the empty notice exactly when there are no items.
  void Refresh();
  Engine::Ref<XUIListViewItem> GetItem(int index) const;
  int GetItemCount() const { return static_cast<int>(item_list.size()); }
  int GetItemIndex(const Engine::Ref<XUIListViewItem>& item) const;
  Engine::Ref<XUIListViewItem> FindItem(const std::any& target) const;
  std::vector<Engine::Ref<XUIListViewItem>>& GetSelectlist() { return selected_list; }
  Engine::Ref<XUIListViewItem> GetSelectCurrent() const;
  int GetSelectCurrentIndex() const;
  // A pooled item or a copy of the template at the end of the list, active
  // under the grid; none with neither.
  Engine::Ref<XUIListViewItem> NewItem();
  void RemoveItem(const Engine::Ref<XUIListViewItem>& item);
  void RemoveAll();
  // Destroys every row and the pool; Init starts afresh.
  void ClearAll();
  virtual void OnItemSelect(const Engine::Ref<XUIListViewItem>& selected, bool forceSelect);
  // Optionally selects item `index`, then springs the view to show it.
  void SetScrollPosition(int index, bool bselect, bool forceSelect);
  void NextSelect();
  void PrevSelect();

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override { Init(); }
  // The selection rule without the event.
  void ToggleSelection(const Engine::Ref<XUIListViewItem>& selected, bool forceSelect);
  void RaiseSelect() { onSelect.Invoke(); }
  bool IsSelected(const XUIListViewItem* item) const;
};

// A list whose last selected item cannot be unselected by clicking it.
class XUIListViewAlwaysSelect : public XUIListView {
 public:
  XUIListViewAlwaysSelect() = default;
  XUIListViewAlwaysSelect(const XUIListViewAlwaysSelect&) = default;

  void OnItemSelect(const Engine::Ref<XUIListViewItem>& selected, bool forceSelect) override;
};
