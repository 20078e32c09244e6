#pragma once
// The X framework's list of rows of different heights: copies of one row
// template stacked by the toolkit's table inside its scroll view. Removed
// rows wait inactive in a pool for reuse; an optional notice shows while the
// table is empty. A row that changes its own height asks its screen for
// Reposition, which stacks the rows again and keeps the scroll position.
#include <any>
#include <vector>

#include "ui/kit/x/xui_component.h"

namespace Widgets {
class ScrollView;
class Table;
}  // namespace Widgets

class XUITableView;

class XUITableViewItem : public XUIComponent {
 public:
  XUITableViewItem() = default;
  XUITableViewItem(const XUITableViewItem&) = default;

  // Kept for row classes; the table never reads it.
  Engine::Ref<XUITableView> owner;

  // Whether this row stands for `other`; the base: `other` is this very row
  // (an Engine::Ref to an XUITableViewItem).
  virtual bool IsEqual(const std::any& other) const;
  // The row was given back to the pool: stop what it runs.
  virtual void OnRemove() {}
  // For screens that mark a chosen row; the table never calls it.
  virtual void OnItemSelect(bool /*bSelect*/) {}

  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

class XUITableView : public XUIComponent {
 public:
  XUITableView() = default;
  // A copy starts with empty lists: the rows belong to the table copied.
  XUITableView(const XUITableView& other);

  Engine::Ref<Widgets::ScrollView> scroll_view;
  Engine::Ref<Widgets::Table> scroll_table;
  Engine::Ref<XUITableViewItem> sample;
  Engine::Ref<XUIComponent> empty_notice;

  std::vector<Engine::Ref<XUITableViewItem>> item_list;
  std::vector<Engine::Ref<XUITableViewItem>> dirty_list;
  Engine::Ref<Engine::Transform> removed;

  const std::vector<Engine::Ref<XUITableViewItem>>& ItemList() const { return item_list; }

  // Adopts the active rows already under the table, then refreshes.
  void Init();
  void AddItemList(const Engine::Ref<XUITableViewItem>& item);
  // Stacks the rows, puts the view back to its start and shows the empty
  // notice exactly when there are no rows.
  void Refresh();
  // Stacks the rows again where the view stands.
  void Reposition();
  void ResetPosition();
  Engine::Ref<XUITableViewItem> GetItem(int index) const;
  int GetItemIndex(const Engine::Ref<XUITableViewItem>& item) const;
  Engine::Ref<XUITableViewItem> FindItem(const std::any& other) const;
  // A pooled row or a copy of the template at the end, active under the
  // table; none with neither.
  Engine::Ref<XUITableViewItem> NewItem();
  void RemoveItem(const Engine::Ref<XUITableViewItem>& item);
  void RemoveAll();
  // Destroys every row and the pool without giving the rows back.
  void ClearAll();

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override { Init(); }
};
