/*
 * Scrolls a long record list through a small ring of item views that are moved and rebound as the
 * content shifts. The window decides on indices alone which records are due, and the list turns
 * its answers into positions and Bind calls. Init comes first; SetScrollList then lays out a whole
 * window, and while is_move is set LateUpdate takes at most one step forward or back per frame.
 * item_list is kept in window order with its front at index_first, so the window and the ring must
 * move together.
 */
#include "ui/kit/x/xui_reuse_list_view.h"

#include <cmath>

#include "core/ui/ui_opening_rows.h"
#include "core/x/x_util_scene.h"
#include "platform/engine/messages.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/spring_panel.h"
#include "platform/widgets/template_state.h"
#include "ui/kit/x/xui_event_fields.h"

namespace {
// The lambda runs when this file's statics are initialised, which registers the template names
// without an explicit call.
const bool kFields = [] {
  Engine::TemplateTypes::Register<XUIReuseListViewItemBase>("XUIReuseListViewItem")
      .Inherits<XUIComponent>()
      .Field("_owner", &XUIReuseListViewItemBase::_owner)
      .Field("overlay_select", &XUIReuseListViewItemBase::overlay_select);
  Engine::Messages::Register<XUIReuseListViewItemBase>("OnClick", &XUIReuseListViewItemBase::OnClick);
  using L = XUIReuseListViewBase;
  auto list = Engine::TemplateTypes::Register<L>("XUIReuseListView")
                  .Inherits<XUIComponent>()
                  .Field("scroll_view", &L::scroll_view)
                  .Field("_sample", &L::_sample)
                  .Field("empty_notice", &L::empty_notice)
                  .Field("item_size", &L::item_size)
                  .Field("max_item_count", &L::max_item_count)
                  .Field("item_count_per_line", &L::item_count_per_line)
                  .Field("one_item_selectable", &L::one_item_selectable)
                  .Field("is_infinity", &L::is_infinity)
                  .Field("update_line_count", &L::update_line_count);
  XUIEventFields::Bind(list, "onSelect", [](L& l) -> XUIEventCalls& { return l.onSelect.calls; });
  return true;
}();

// An index wrapped into 0 .. count-1.
int Wrap(int index, int count) {
  // Keeps the modulo below from dividing by zero.
  if (count <= 0) return 0;
  index %= count;
  // The C++ remainder keeps the sign of the dividend: -3 % 10 is -3, which becomes 7.
  return index < 0 ? index + count : index;
}
}  // namespace

// ---- the window ----

void XUIListViewDataWindow::Init(int count, int _max_count, bool _infinity) {
  max_count = _max_count;
  is_infinity = _infinity;
  index_first = 0;
  // With no records MaxIndex gives -1; the last index is held at 0.
  index_last = std::max(MaxIndex(count), 0);
}

void XUIListViewDataWindow::SetIndex(int count, int _index) {
  if (_index < 0) return;
  index_first = _index;
  index_last = _index + MaxIndex(count);
  // With 10 records and a window of 4 set to index 8, the last index comes to 11: an endless list
  // wraps it to 1, a finite one stops at 9.
  if (index_last >= count) index_last = is_infinity ? index_last - count : count - 1;
}

std::vector<int> XUIListViewDataWindow::GetList(int count, int index, int count_per_line) {
  if (count <= 0) return {};
  const int per_line = std::max(count_per_line, 1);
  // Rounds down to the start of a line, so that a grid never begins mid-line: index 7 with 3 per
  // line starts at 6.
  SetIndex(count, index - index % per_line);
  std::vector<int> out;
  if (index_last >= index_first) {
    for (int i = index_first; i <= index_last; ++i) out.push_back(i);
  } else {
    // A last index below the first means a wrapped window: 8 to 1 of 10 records gives 8, 9, 0, 1.
    for (int i = index_first; i < count; ++i) out.push_back(i);
    for (int i = 0; i <= index_last; ++i) out.push_back(i);
  }
  return out;
}

std::vector<int> XUIListViewDataWindow::GetNext(int count, int steps) {
  // A finite list whose records all fit in the window has nowhere to move; an endless one still
  // turns.
  if (count <= 0 || (!is_infinity && count <= max_count)) return {};
  const int maxIndex = MaxIndex(count);
  std::vector<int> out;
  for (int s = 0; s < steps; ++s) {
    // When the last line is incomplete, the start still advances for the missing records, so it
    // stays on a line boundary. With 10 records, 3 per line and a window of 3 to 8, three steps
    // bring in only 9 and end at 6 to 9.
    if (!is_infinity && index_last == count - 1) {
      ++index_first;
      continue;
    }
    ++index_last;
    if (index_last >= count) index_last = is_infinity ? 0 : count - 1;
    // The first index is derived from the last: in an endless list of 10 with a window of 4,
    // moving on from 6 to 9 makes the last 0 and the first Wrap(-3, 10) = 7.
    index_first = Wrap(index_last - maxIndex, count);
    out.push_back(index_last);
  }
  return out;
}

std::vector<int> XUIListViewDataWindow::GetPrev(int count, int steps) {
  if (count <= 0 || (!is_infinity && count <= max_count)) return {};
  const int maxIndex = MaxIndex(count);
  std::vector<int> out;
  for (int s = 0; s < steps; ++s) {
    --index_first;
    if (index_first < 0) index_first = is_infinity ? count - 1 : 0;
    // Restores the full window length after a shortened last window. From 6 to 9 with a window of
    // 6, three steps give last indices 0, 9 and 8; the passing 0 is harmless because callers see
    // only the final 3 to 8.
    index_last = Wrap(index_first + maxIndex, count);
    out.push_back(index_first);
  }
  return out;
}

// ---- item views ----

void XUIReuseListViewItemBase::OnClick() {
  if (_owner) _owner->OnItemSelectView(*this);
}

void XUIReuseListViewItemBase::OnItemSelect(bool bselect) {
  if (overlay_select) overlay_select->SetEnable(bselect);
}

void XUIReuseListViewItemBase::VisitReferences(Engine::ReferenceVisitor& v) {
  XUIComponent::VisitReferences(v);
  v(_owner);
  v(overlay_select);
}

// ---- the list ----

XUIReuseListViewBase::XUIReuseListViewBase(const XUIReuseListViewBase& other)
    : XUIComponent(other),
      scroll_view(other.scroll_view),
      _sample(other._sample),
      empty_notice(other.empty_notice),
      item_size(other.item_size),
      max_item_count(other.max_item_count),
      item_count_per_line(other.item_count_per_line),
      one_item_selectable(other.one_item_selectable),
      is_infinity(other.is_infinity),
      update_line_count(other.update_line_count) {
  // The copy constructor is written out by hand, so a new template field has to be added to its
  // list as well or copies lose its value.
  onSelect.calls = other.onSelect.calls;
}

void XUIReuseListViewBase::VisitReferences(Engine::ReferenceVisitor& v) {
  XUIComponent::VisitReferences(v);
  v(scroll_view);
  v(_sample);
  v(empty_notice);
  v(onSelect.calls.targets);
  for (auto& view : item_list) v(view);
}

bool XUIReuseListViewBase::Horizontal() const {
  return scroll_view && scroll_view->movement == Widgets::ScrollView::Movement::Horizontal;
}
bool XUIReuseListViewBase::Vertical() const {
  return scroll_view && scroll_view->movement == Widgets::ScrollView::Movement::Vertical;
}

void XUIReuseListViewBase::ReadViewSize() {
  // The size is measured once; a size that is already non-zero is kept, even by a later Init.
  if (view_size.x != 0 || view_size.y != 0 || !scroll_view) return;
  if (auto panel = scroll_view->panel()) view_size = panel->GetViewSize();
}

void XUIReuseListViewBase::Init() {
  ReadViewSize();
  for (const auto& view : item_list)
    if (view) Engine::DestroyImmediate(view->sceneObject());
  item_list.clear();
  const int per_line = std::max(item_count_per_line, 1);
  // Whole lines only: 12 views in 3 columns make 4 lines, and the strip is 4 item sizes long.
  const float lines = static_cast<float>(max_item_count / per_line);
  board_length = Horizontal() ? lines * item_size.x : Vertical() ? lines * item_size.y : 0.0f;
  if (scroll_view) {
    Engine::Ref<XUIReuseListViewBase> self(this);
    // Clearing first keeps a repeated Init from stacking handlers. It also drops listeners that
    // others added to these two events.
    scroll_view->onDragStarted.RemoveAllListeners();
    scroll_view->onDragStarted.AddListener([self] {
      if (self) self->MoveStart();
    });
    scroll_view->onStoppedMoving.RemoveAllListeners();
    scroll_view->onStoppedMoving.AddListener([self] {
      if (self) self->MoveEnd();
    });
  }
}

Engine::Ref<XUIReuseListViewItemBase> XUIReuseListViewBase::NewItem() {
  if (!_sample || !scroll_view) return {};
  auto object = XUtil::Instantiate(_sample->sceneObject(), scroll_view->transform());
  if (!object) return {};
  auto view = object->GetComponent<XUIReuseListViewItemBase>();
  if (!view) return {};
  object->SetActive(true);
  // What every later record starts from: the view as made, woken, unbound.
  Widgets::TemplateStateHolder::Capture(object);
  // The size before the push is the new view's own index, so the first view takes place 0.
  view->transform()->localPosition(GetCreatePosition(static_cast<int>(item_list.size())));
  view->transform()->localScale({1, 1, 1});
  item_list.push_back(view);
  return view;
}

void XUIReuseListViewBase::HandOut(XUIReuseListViewItemBase& view) {
  const Engine::Ref<Engine::SceneObject> object = view.sceneObject();
  Widgets::TemplateStateHolder::Restore(object);
  Vantel::Framework::UI::RowOpening::Begin(object);
}

void XUIReuseListViewBase::TakeBack(XUIReuseListViewItemBase& view) {
  Vantel::Framework::UI::RowOpening::End(view.sceneObject());
  view.sceneObject()->SetActive(false);
}

void XUIReuseListViewBase::Refresh() {
  SetScrollList(0);
  if (scroll_view) {
    scroll_view->ResetPosition();
    // Read after the reset, so that the jump back to the top is not later taken for scrolling.
    old_scroll_pos = scroll_view->transform()->localPosition();
  }
  ClearSelection();
  is_move = false;
}

void XUIReuseListViewBase::SetDirtyAllItemList() {
  for (const auto& view : item_list)
    if (view) TakeBack(*view.Get());
}

void XUIReuseListViewBase::SetScrollList(int index) {
  // GetList also moves the window, so index_first may be read only after it.
  const std::vector<int> window = Window().GetList(RecordCount(), index, item_count_per_line);
  if (window.empty()) return;
  // All views are hidden first; those beyond the window's length then simply stay hidden.
  SetDirtyAllItemList();
  const int first = Window().index_first;
  for (size_t k = 0; k < window.size(); ++k) {
    Engine::Ref<XUIReuseListViewItemBase> view = k < item_list.size() ? item_list[k] : NewItem();
    if (!view) continue;
    view->sceneObject()->SetActive(true);
    // Places run on past the wrap: window 8, 9, 0, 1 lies at places 8 to 11, keeping the strip
    // unbroken.
    view->transform()->localPosition(GetCreatePosition(first + static_cast<int>(k)));
    // HandOut must precede Bind, because restoring the captured state would undo what Bind shows.
    HandOut(*view.Get());
    Bind(*view.Get(), window[k]);
  }
}

void XUIReuseListViewBase::MoveStart() {
  is_move = true;
  if (scroll_view) old_scroll_pos = scroll_view->transform()->localPosition();
}

Engine::Vector3 XUIReuseListViewBase::GetCreatePosition(int i) {
  ReadViewSize();
  const float w = item_size.x, h = item_size.y, W = view_size.x, H = view_size.y;
  const int n = std::max(item_count_per_line, 1);
  const float left = n > 1 ? w / 2 - W / 2 : 0.0f;
  if (Horizontal()) return {left + w * static_cast<float>(i), 0, 0};
  if (Vertical()) {
    const int line = i / n;
    const int column = i - n * line;
    return {left + w * static_cast<float>(column), H / 2 - h / 2 - h * static_cast<float>(line), 0};
  }
  return {};
}

Engine::Vector3 XUIReuseListViewBase::GetNextPosition(Engine::Vector3 base, int column) const {
  const float w = item_size.x, h = item_size.y, W = view_size.x;
  if (Horizontal()) return {base.x + w, base.y, base.z};
  if (Vertical()) {
    if (item_count_per_line <= 1) return {base.x, base.y - h, base.z};
    // The column is counted from the left edge and replaces base.x, so any view of the previous
    // line can serve as the base.
    return {w / 2 - W / 2 + w * static_cast<float>(column), base.y - h, base.z};
  }
  return base;
}

Engine::Vector3 XUIReuseListViewBase::GetPrevPosition(Engine::Vector3 base, int column) const {
  const float w = item_size.x, h = item_size.y, W = view_size.x;
  if (Horizontal()) return {base.x - w, base.y, base.z};
  if (Vertical()) {
    if (item_count_per_line <= 1) return {base.x, base.y + h, base.z};
    // Here column 0 is the rightmost, since GetPrev returns the nearest record first. The columns
    // match those of GetCreatePosition when the items of a line exactly fill the view's width.
    return {W / 2 - w / 2 - w * static_cast<float>(column), base.y + h, base.z};
  }
  return base;
}

void XUIReuseListViewBase::LateUpdate() {
  if (!is_move || !scroll_view) return;
  const Engine::Vector3 p = scroll_view->transform()->localPosition();
  if (Horizontal()) {
    // Content moving right uncovers earlier records, hence MoveLeft; in a vertical list, content
    // moving up uncovers later ones, hence MoveDown.
    if (p.x > old_scroll_pos.x)
      MoveLeft(p);
    else if (p.x < old_scroll_pos.x)
      MoveRight(p);
  } else if (Vertical()) {
    if (p.y > old_scroll_pos.y)
      MoveDown(p);
    else if (p.y < old_scroll_pos.y)
      MoveUp(p);
  }
  old_scroll_pos = p;
}

// Each check brings one more line in when the far (or near) end of the strip
// of views comes within one view length of the view's edge.
void XUIReuseListViewBase::MoveRight(Engine::Vector3 p) {
  if (item_list.empty() || Window().IsLast(RecordCount())) return;
  const Engine::Vector3 c = item_list.front()->transform()->localPosition();
  const float W = view_size.x, w = item_size.x;
  // Compares the centre of an item touching the view's right edge with the centre of the strip's
  // last item. With a view of 300, six items of 100 and the front at 0, the last centre is 500; at
  // p.x = -100 the distance is exactly 300 and nothing happens, at -101 a line is added.
  if (std::fabs(W / 2 - p.x - w / 2 - (c.x + board_length - w)) < W) AddNextItem();
}

void XUIReuseListViewBase::MoveDown(Engine::Vector3 p) {
  if (item_list.empty() || Window().IsLast(RecordCount())) return;
  const Engine::Vector3 c = item_list.front()->transform()->localPosition();
  const float H = view_size.y, h = item_size.y;
  // The same test along y, where later lines lie lower, so the strip's length is subtracted.
  if (std::fabs(-H / 2 - p.y + h / 2 - (c.y - board_length + h)) < H) AddNextItem();
}

void XUIReuseListViewBase::MoveLeft(Engine::Vector3 p) {
  if (item_list.empty() || Window().IsFirst()) return;
  const Engine::Vector3 c = item_list.front()->transform()->localPosition();
  const float W = view_size.x, w = item_size.x;
  if (std::fabs(-W / 2 - p.x + w / 2 - c.x) < W) AddPrevItem();
}

void XUIReuseListViewBase::MoveUp(Engine::Vector3 p) {
  if (item_list.empty() || Window().IsFirst()) return;
  const Engine::Vector3 c = item_list.front()->transform()->localPosition();
  const float H = view_size.y, h = item_size.y;
  if (std::fabs(H / 2 - p.y + h / 2 - c.y) < H) AddPrevItem();
}

void XUIReuseListViewBase::AddNextItem() {
  const int n = std::max(item_count_per_line, 1);
  // The base must be taken before GetNext moves the window. An endless list measures from the last
  // view instead, because its indices wrap while its positions keep growing.
  const Engine::Vector3 base = is_infinity && !item_list.empty() ? item_list.back()->transform()->localPosition()
                                                                 : GetCreatePosition(Window().index_last);
  const std::vector<int> fetched = Window().GetNext(RecordCount(), n * update_line_count);
  for (int k = 0; k < n; ++k) {
    if (item_list.empty()) break;
    Engine::Ref<XUIReuseListViewItemBase> view = item_list.front();
    item_list.erase(item_list.begin());
    TakeBack(*view.Get());
    // A short last line fetches fewer records than it has columns. The spare views stay hidden but
    // still go to the back, so the ring keeps its size.
    if (static_cast<size_t>(k) < fetched.size()) {
      view->sceneObject()->SetActive(true);
      view->transform()->localPosition(GetNextPosition(base, k));
      HandOut(*view.Get());
      Bind(*view.Get(), fetched[static_cast<size_t>(k)]);
    }
    item_list.push_back(view);
  }
}

void XUIReuseListViewBase::AddPrevItem() {
  const int n = std::max(item_count_per_line, 1);
  const Engine::Vector3 base = is_infinity && !item_list.empty() ? item_list.front()->transform()->localPosition()
                                                                 : GetCreatePosition(Window().index_first);
  const std::vector<int> fetched = Window().GetPrev(RecordCount(), n * update_line_count);
  for (size_t k = 0; k < fetched.size(); ++k) {
    if (item_list.empty()) break;
    Engine::Ref<XUIReuseListViewItemBase> view = item_list.back();
    item_list.pop_back();
    view->sceneObject()->SetActive(true);
    const int line = static_cast<int>(k) / n;
    const Engine::Vector3 from{base.x, base.y + item_size.y * static_cast<float>(line), base.z};
    view->transform()->localPosition(GetPrevPosition(from, static_cast<int>(k) % n));
    HandOut(*view.Get());
    Bind(*view.Get(), fetched[k]);
    // Records arrive nearest first, so putting each at the front restores ascending order: 5, 4, 3
    // end up as 3, 4, 5.
    item_list.insert(item_list.begin(), view);
  }
}

void XUIReuseListViewBase::SetScrollPosition(int index, bool bselect) {
  const XUIListViewDataWindow& w = Window();
  if (!(w.index_first <= index && index <= w.index_last)) return;
  Engine::Ref<XUIReuseListViewItemBase> view = ViewOfRecord(index);
  if (!view || !scroll_view) return;
  // Turns on the following in LateUpdate, so that views are recycled while the spring moves the
  // content, without a drag.
  MoveStart();
  // This is the path of a click, so a record already selected becomes unselected.
  if (bselect) OnItemSelectView(*view.Get());
  Engine::Vector3 p = view->transform()->localPosition();
  ReadViewSize();
  const Widgets::Bounds b = scroll_view->bounds();
  if (Horizontal()) {
    if (!scroll_view->shouldMove()) {
      scroll_view->ResetPosition();
      return;
    }
    // Keeps the view inside the content: with bounds -50 to 950 and a view of 300, an item at 0 is
    // clamped to 100. The inner max keeps the upper limit from falling below the lower one, which
    // std::clamp does not allow.
    p.x = std::clamp(p.x, b.min.x + view_size.x / 2, std::max(b.min.x + view_size.x / 2, b.max.x - view_size.x / 2));
  } else if (Vertical()) {
    if (!scroll_view->shouldMove()) {
      scroll_view->ResetPosition();
      return;
    }
    p.y = std::clamp(p.y, b.min.y + view_size.y / 2, std::max(b.min.y + view_size.y / 2, b.max.y - view_size.y / 2));
    p.x = 0;
  }
  // The content moves by the opposite of the chosen point, which brings that point to the view's
  // centre.
  Widgets::SpringPanel::Begin(scroll_view->sceneObject(), {-p.x, -p.y, -p.z}, 10.0f);
}
