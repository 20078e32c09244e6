#pragma once
// The X framework's list for long record lists. It holds every record but
// makes at most `max_item_count` item views, in a grid of
// `item_count_per_line` columns (vertical scrolling) or one row
// (horizontal). While the content is dragged, the views that leave one end
// move to the other and are bound to the records coming into view; an
// endless list repeats its records around. The selection is held by record,
// not by view, so it survives recycling.
//
// Records are compared by reference: T_Data is a pointer-like type (a
// std::shared_ptr to the record), and an empty one is no record. The window
// and the view ring work on record indices in non-template cores; the typed
// shells only hand records in and out.
#include <algorithm>
#include <vector>

#include "platform/engine/math.h"
#include "ui/kit/x/xui_component.h"

namespace Widgets {
class ScrollView;
}

// The window over the records, by index: which records the views show.
class XUIListViewDataWindow {
 public:
  int index_first = 0;
  // May lie before index_first in an endless list (the window wrapped).
  int index_last = 0;
  int max_count = 0;
  bool is_infinity = false;

  // The window's length minus one, for `count` records.
  int MaxIndex(int count) const { return std::min(count, max_count) - 1; }
  void Init(int count, int _max_count, bool _infinity);
  void SetIndex(int count, int _index);
  // The window from the start of `index`'s line, in order (wrapping).
  std::vector<int> GetList(int count, int index, int count_per_line);
  // Moves the window `steps` records on; the indices that came in.
  std::vector<int> GetNext(int count, int steps);
  // Moves it `steps` back; the indices that came in, nearest first.
  std::vector<int> GetPrev(int count, int steps);
  bool IsFirst() const { return IsFirst(index_first); }
  bool IsLast(int count) const { return IsLast(count, index_last); }
  bool IsFirst(int index) const { return !is_infinity && index == 0; }
  bool IsLast(int count, int index) const { return !is_infinity && index == count - 1; }
  void Clear() { index_first = index_last = 0; }
};

template <class T>
class XUIListViewDataList {
 public:
  std::vector<T> data_list;
  XUIListViewDataWindow window;

  int& index_first() { return window.index_first; }
  int& index_last() { return window.index_last; }

  void Init(int _max_count, bool _infinity) { window.Init(GetCount(), _max_count, _infinity); }
  void Add(T _data) {
    if (!_data) return;
    data_list.push_back(std::move(_data));
    SetIndex(window.index_first);
  }
  void AddRange(const std::vector<T>& list) {
    if (list.empty()) return;
    for (const T& d : list) data_list.push_back(d);
    SetIndex(window.index_first);
  }
  void SetIndex(int _index) { window.SetIndex(GetCount(), _index); }
  std::vector<T> GetList(int index, int count_per_line) { return Records(window.GetList(GetCount(), index, count_per_line)); }
  std::vector<T> GetNext(int count) { return Records(window.GetNext(GetCount(), count)); }
  std::vector<T> GetPrev(int count) { return Records(window.GetPrev(GetCount(), count)); }
  bool IsFirst() const { return window.IsFirst(); }
  bool IsLast() const { return window.IsLast(GetCount()); }
  bool IsFirst(int index) const { return window.IsFirst(index); }
  bool IsLast(int index) const { return window.IsLast(GetCount(), index); }
  T GetData(int index) const {
    if (index < 0 || index >= GetCount()) return T();
    return data_list[static_cast<size_t>(index)];
  }
  int GetCount() const { return static_cast<int>(data_list.size()); }
  int GetDataIndex(const T& data) const {
    if (!data) return 0;
    auto it = std::find(data_list.begin(), data_list.end(), data);
    return it == data_list.end() ? 0 : static_cast<int>(it - data_list.begin());
  }
  T FindData(const T& other) const {
    return std::find(data_list.begin(), data_list.end(), other) != data_list.end() ? other : T();
  }
  void ClearAll() {
    data_list.clear();
    window.Clear();
  }

 private:
  std::vector<T> Records(const std::vector<int>& indices) const {
    std::vector<T> out;
    out.reserve(indices.size());
    for (int i : indices) out.push_back(GetData(i));
    return out;
  }
};

class XUIReuseListViewBase;

// What every item view shares; the typed item adds its record.
class XUIReuseListViewItemBase : public XUIComponent {
 public:
  XUIReuseListViewItemBase() = default;
  XUIReuseListViewItemBase(const XUIReuseListViewItemBase&) = default;

  // The list; set in the item template.
  Engine::Ref<XUIReuseListViewBase> _owner;
  Engine::Ref<XUIComponent> overlay_select;

  // The toolkit's click: asks the owner to handle this view's selection.
  virtual void OnClick();
  // Shows or hides the selected overlay.
  virtual void OnItemSelect(bool bselect);

  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

// The list's fields, its layout and the drag following, on record indices.
class XUIReuseListViewBase : public XUIComponent {
 public:
  XUIReuseListViewBase() = default;
  // A copy starts with no views: they belong to the list copied.
  XUIReuseListViewBase(const XUIReuseListViewBase& other);

  Engine::Ref<Widgets::ScrollView> scroll_view;
  Engine::Ref<XUIReuseListViewItemBase> _sample;
  // Declared for an empty list; it has no behaviour.
  Engine::Ref<XUIComponent> empty_notice;
  Engine::Vector2 item_size{0, 0};
  int max_item_count = 0;
  int item_count_per_line = 1;
  bool one_item_selectable = true;
  bool is_infinity = false;
  XUIEvent<> onSelect;

  std::vector<Engine::Ref<XUIReuseListViewItemBase>> item_list;
  Engine::Vector2 view_size{0, 0};
  float board_length = 0.0f;
  Engine::Vector3 old_scroll_pos{};
  bool is_move = false;
  int update_line_count = 1;

  // Empties the records, destroys the views, measures the view and wires
  // the scroll view's drag start and stop.
  virtual void Init();
  // Binds the window from record 0, resets the view and the selection.
  void Refresh();
  void SetScrollList(int index);
  // A new view under the scroll view at the next layout place; none when the
  // template's copy has no item view.
  Engine::Ref<XUIReuseListViewItemBase> NewItem();
  void MoveStart();
  void MoveEnd() { is_move = false; }
  // Springs the view to the record `index` when a view shows it.
  void SetScrollPosition(int index, bool bselect);
  // The layout place of record (window) position i.
  Engine::Vector3 GetCreatePosition(int i);
  Engine::Vector3 GetNextPosition(Engine::Vector3 base, int column) const;
  Engine::Vector3 GetPrevPosition(Engine::Vector3 base, int column) const;

  // Selection of a view, by its record (the typed list).
  virtual void OnItemSelectView(XUIReuseListViewItemBase& select) = 0;

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void LateUpdate() override;

  // The window of the typed list's records.
  virtual XUIListViewDataWindow& Window() = 0;
  virtual int RecordCount() const = 0;
  virtual void ClearRecords() = 0;
  // Binds record `index` to `view`.
  virtual void Bind(XUIReuseListViewItemBase& view, int index) = 0;
  // The view showing record `index`, or none.
  virtual Engine::Ref<XUIReuseListViewItemBase> ViewOfRecord(int index) const = 0;
  virtual void ClearSelection() = 0;

  void AddNextItem();
  void AddPrevItem();
  void SetDirtyAllItemList();
  // A view handed out for a record: set back to what it showed when made and
  // given an opening of its own, so that nothing its last record set (a
  // picture, a shown flag) or asked for (an answer still to come) stays.
  static void HandOut(XUIReuseListViewItemBase& view);
  // A view that shows no record any more: hidden, its opening ended.
  static void TakeBack(XUIReuseListViewItemBase& view);

 private:
  void ReadViewSize();
  void MoveRight(Engine::Vector3 p);
  void MoveDown(Engine::Vector3 p);
  void MoveLeft(Engine::Vector3 p);
  void MoveUp(Engine::Vector3 p);
  bool Horizontal() const;
  bool Vertical() const;
};

template <class T_Data>
class XUIReuseListView;

template <class T_Data>
class XUIReuseListViewItem : public XUIReuseListViewItemBase {
 public:
  XUIReuseListViewItem() = default;
  XUIReuseListViewItem(const XUIReuseListViewItem&) = default;

  const T_Data& Data() const { return data; }

  // Binds the record and shows whether the owner has it selected.
  virtual void Init(T_Data _data) {
    data = std::move(_data);
    if (auto* owner = dynamic_cast<XUIReuseListView<T_Data>*>(_owner.Get())) OnItemSelect(owner->IsSelected(data));
  }

 protected:
  T_Data data{};
};

template <class T_Data>
class XUIReuseListView : public XUIReuseListViewBase {
 public:
  using Item = XUIReuseListViewItem<T_Data>;

  XUIReuseListView() = default;
  XUIReuseListView(const XUIReuseListView& other) : XUIReuseListViewBase(other) {}

  XUIListViewDataList<T_Data> data_list;
  std::vector<T_Data> selected_list;

  void Init() override {
    data_list.ClearAll();
    data_list.Init(max_item_count, is_infinity);
    XUIReuseListViewBase::Init();
  }
  void AddData(T_Data _data) {
    if (!_data) return;
    data_list.Add(_data);
    if (static_cast<int>(item_list.size()) < max_item_count) {
      if (Item* item = AsItem(NewItem().Get())) {
        HandOut(*item);
        item->Init(_data);
      }
    }
  }
  void AddDataList(const std::vector<T_Data>& list) {
    for (const T_Data& d : list) AddData(d);
  }
  Engine::Ref<Item> FindItem(const T_Data& other) const {
    for (const auto& view : item_list) {
      if (Item* item = AsItem(view.Get()); item && item->Data() == other) return Engine::Ref<Item>(item);
    }
    return {};
  }
  bool IsSelected(const T_Data& data) const {
    return std::find(selected_list.begin(), selected_list.end(), data) != selected_list.end();
  }
  std::vector<T_Data>& GetSelectList() { return selected_list; }

  // Clicking a selected record's view unselects it silently; otherwise the
  // record is selected (alone in single selection) and onSelect runs.
  virtual void OnItemSelect(Item& select) {
    const T_Data record = select.Data();
    if (IsSelected(record)) {
      select.OnItemSelect(false);
      std::erase(selected_list, record);
      return;
    }
    if (one_item_selectable) {
      if (!selected_list.empty()) {
        if (auto shown = FindItem(selected_list.front())) shown->OnItemSelect(false);
      }
      selected_list.clear();
    }
    selected_list.push_back(record);
    select.OnItemSelect(true);
    onSelect.Invoke();
  }
  void OnItemSelectView(XUIReuseListViewItemBase& select) override {
    if (Item* item = AsItem(&select)) OnItemSelect(*item);
  }

 protected:
  XUIListViewDataWindow& Window() override { return data_list.window; }
  int RecordCount() const override { return data_list.GetCount(); }
  void ClearRecords() override { data_list.ClearAll(); }
  void Bind(XUIReuseListViewItemBase& view, int index) override {
    if (Item* item = AsItem(&view)) item->Init(data_list.GetData(index));
  }
  Engine::Ref<XUIReuseListViewItemBase> ViewOfRecord(int index) const override {
    return Engine::Ref<XUIReuseListViewItemBase>(FindItem(data_list.GetData(index)).Get());
  }
  void ClearSelection() override { selected_list.clear(); }

 private:
  static Item* AsItem(XUIReuseListViewItemBase* view) { return dynamic_cast<Item*>(view); }
};
