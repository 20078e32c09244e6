/*
 * Places child objects in two ways. The table measures its children, sizes columns and rows from
 * the largest cell in each, then writes the positions in a second pass and tells its listeners.
 * The wrapping list sorts and spaces its children once, then on every clip move shifts those too
 * far from the view's centre by the whole length of the list. It works on the child list taken at
 * the last sort, so children added later need another sort.
 */
#include "platform/widgets/table.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/widget_tools.h"

namespace Widgets {

namespace {
const bool kFields = [] {
  Engine::TemplateTypes::Register<Table>()
      .Field("columns", &Table::columns)
      .Field("direction", &Table::direction)
      .Field("sorting", &Table::sorting)
      .Field("padding", &Table::padding)
      .Field("hideInactive", &Table::hideInactive);
  Engine::TemplateTypes::Register<WrapContent>()
      .Field("itemSize", &WrapContent::itemSize)
      .Field("cullContent", &WrapContent::cullContent)
      .Field("minIndex", &WrapContent::minIndex)
      .Field("maxIndex", &WrapContent::maxIndex)
      .Field("hideInactive", &WrapContent::hideInactive);
  return true;
}();
}  // namespace

namespace {
// The table's children to lay out, in their order, written into `out`.
void FillTableChildList(const Table& table, std::vector<Engine::Ref<Engine::Transform>>& out) {
  out.clear();
  Engine::Ref<Engine::Transform> t = table.transform();
  if (!t) return;
  for (int i = 0; i < t->childCount(); ++i) {
    Engine::Ref<Engine::Transform> c = t->GetChild(i);
    // Only the child's own flag counts, so a table under a hidden parent still lays out its
    // children.
    if (!c || (table.hideInactive && !c->sceneObject()->activeSelf())) continue;
    out.push_back(c);
  }
  if (table.sorting == Table::Sorting::Alphabetic) {
    // Stable, so children of equal names keep their sibling order.
    std::stable_sort(out.begin(), out.end(),
                     [](const auto& a, const auto& b) { return a->sceneObject()->name() < b->sceneObject()->name(); });
  } else if (table.sorting == Table::Sorting::Custom && table.onCustomSort) {
    std::stable_sort(out.begin(), out.end(), table.onCustomSort);
  }
}

// A layout's working lists, kept between layouts: a scrolled list lays out
// a row's tables again each time a row is filled. A layout begun while the
// kept lists are in use (from a sort callback) works in lists of its own.
struct TableLayoutLists {
  std::vector<Engine::Ref<Engine::Transform>> children;
  std::vector<Bounds> bounds;
  std::vector<float> widths, heights, left, edge;
};
}  // namespace

std::vector<Engine::Ref<Engine::Transform>> Table::GetChildList() const {
  std::vector<Engine::Ref<Engine::Transform>> out;
  FillTableChildList(*this, out);
  return out;
}

void Table::Reposition() {
  // Cleared before the work, so a listener that sets it again gets another layout on the next
  // update.
  repositionNow = false;
  thread_local TableLayoutLists kept;
  thread_local bool keptInUse = false;
  TableLayoutLists own;
  const bool useKept = !keptInUse;
  TableLayoutLists& l = useKept ? kept : own;
  if (useKept) keptInUse = true;
  // Frees the kept lists even when a sort callback throws; otherwise later layouts on this thread
  // would never reuse them.
  struct Release {
    bool active;
    ~Release() {
      if (active) keptInUse = false;
    }
  } release{useKept};
  FillTableChildList(*this, l.children);
  const auto& children = l.children;
  const size_t n = children.size();
  // With no column count all children share one row. The minimum of 1 keeps an empty table from
  // dividing by zero below.
  const size_t cols = columns > 0 ? static_cast<size_t>(columns) : std::max<size_t>(n, 1);
  // Rounds up, so a part-filled last row counts: 7 children in 3 columns give (7 + 2) / 3 = 3
  // rows.
  const size_t rows = (n + cols - 1) / cols;
  l.bounds.assign(n, Bounds{});
  l.widths.assign(cols, 0.0f);
  l.heights.assign(rows, 0.0f);
  for (size_t i = 0; i < n; ++i) {
    l.bounds[i] = WidgetTools::CalculateRelativeWidgetBounds(children[i], children[i]);
    const Engine::Vector3 size = l.bounds[i].size();
    l.widths[i % cols] = std::max(l.widths[i % cols], size.x);
    l.heights[i / cols] = std::max(l.heights[i / cols], size.y);
  }
  l.left.assign(cols, 0.0f);
  l.edge.assign(rows, 0.0f);
  // Each entry is the cell's outer edge, before its own padding. With a first column 100 wide and
  // padding 5, the second starts at 110 and its widgets at 115.
  for (size_t c = 1; c < cols; ++c) l.left[c] = l.left[c - 1] + l.widths[c - 1] + padding.x * 2.0f;
  for (size_t r = 1; r < rows; ++r) l.edge[r] = l.edge[r - 1] + l.heights[r - 1] + padding.y * 2.0f;
  for (size_t i = 0; i < n; ++i) {
    const size_t c = i % cols, r = i / cols;
    const Engine::Vector3 p = children[i]->localPosition();
    const float x = l.left[c] + padding.x - l.bounds[i].min.x;
    // Going down, the top of the widgets meets the padded edge; going up, their bottom does. For
    // edge 44, padding 2 and bounds reaching 20 above the pivot, down gives y = -46 - 20 = -66.
    const float y = direction == Direction::Down ? -(l.edge[r] + padding.y) - l.bounds[i].max.y
                                                 : l.edge[r] + padding.y - l.bounds[i].min.y;
    children[i]->localPosition({x, y, p.z});
  }
  // The lists are done with before the listeners run: one of them may lay
  // out another table.
  l.children.clear();
  // Released by hand because the destructor would run only after the listeners, which would then
  // find the kept lists taken.
  if (useKept) {
    keptInUse = false;
    release.active = false;
  }
  onReposition.Invoke();
}

void Table::Update() {
  if (repositionNow) Reposition();
}

// --- wrap content ---------------------------------------------------------

void WrapContent::Start() {
  scroll_ = GetComponentInParent<ScrollView>(true);
  if (scroll_) {
    // Any movement but Vertical wraps along x, as does a list without a scroll view.
    horizontal_ = scroll_->movement != ScrollView::Movement::Vertical;
    clipMove_ = scroll_->onClipMove.AddListener([this](Engine::Vector3) { WrapContentNow(); });
  }
  // Must follow the choice of axis, which decides both the sort order and the spacing.
  SortBasedOnScrollMovement();
}

void WrapContent::OnDestroy() {
  // The listener captures this object, so it must not stay registered after the object is gone. An
  // id of 0 means none was added.
  if (scroll_ && clipMove_ != 0) scroll_->onClipMove.RemoveListener(clipMove_);
  clipMove_ = 0;
}

void WrapContent::SortBasedOnScrollMovement() {
  children_.clear();
  Engine::Ref<Engine::Transform> t = transform();
  if (!t) return;
  for (int i = 0; i < t->childCount(); ++i) {
    Engine::Ref<Engine::Transform> c = t->GetChild(i);
    if (!c || (hideInactive && !c->sceneObject()->activeInHierarchy())) continue;
    children_.push_back(c);
  }
  // Left to right, or top to bottom, where y falls; the current positions thus decide which item
  // becomes number 0.
  std::stable_sort(children_.begin(), children_.end(), [this](const auto& a, const auto& b) {
    return horizontal_ ? a->localPosition().x < b->localPosition().x : a->localPosition().y > b->localPosition().y;
  });
  for (size_t i = 0; i < children_.size(); ++i) {
    // With an item size of 100 the third item lands at x = 200, or at y = -200 in a vertical list.
    // The other axis is reset to 0.
    const float along = static_cast<float>(i) * static_cast<float>(itemSize);
    const Engine::Vector3 p = children_[i]->localPosition();
    children_[i]->localPosition(horizontal_ ? Engine::Vector3{along, 0, p.z} : Engine::Vector3{0, -along, p.z});
  }
  WrapContentNow();
}

void WrapContent::WrapContentNow() {
  Engine::Ref<Engine::Transform> t = transform();
  Engine::Ref<Panel> p = scroll_ ? scroll_->panel() : Engine::Ref<Panel>();
  if (!t || !p || children_.empty() || itemSize <= 0) return;
  const auto corners = p->worldCorners();
  // The view's corners are brought into this object's space, where the children's local positions
  // can be compared with them.
  const Engine::Vector3 lo = t->InverseTransformPoint(corners[0]);
  const Engine::Vector3 hi = t->InverseTransformPoint(corners[2]);
  const float centre = horizontal_ ? (lo.x + hi.x) * 0.5f : (lo.y + hi.y) * 0.5f;
  const float half = horizontal_ ? std::abs(hi.x - lo.x) * 0.5f : std::abs(hi.y - lo.y) * 0.5f;
  const float span = static_cast<float>(itemSize) * static_cast<float>(children_.size());
  const float extents = span * 0.5f;
  const bool limited = minIndex != maxIndex;
  for (size_t i = 0; i < children_.size(); ++i) {
    Engine::Ref<Engine::Transform> c = children_[i];
    if (!c) continue;
    Engine::Vector3 pos = c->localPosition();
    float along = horizontal_ ? pos.x : pos.y;
    const float distance = along - centre;
    float moved = along;
    // Five items of 100 span 500, so the limit is 250. With the centre at 260, the item at 0 is
    // 260 behind and moves to 500. One call shifts an item by at most one span.
    if (distance < -extents) moved = along + span;
    else if (distance > extents) moved = along - span;
    if (moved != along) {
      // The index follows from the place, not from a count of moves: x = 500 at size 100 is index
      // 5. Vertical places are negated because the list runs downwards, so y = -300 is index 3.
      const int realIndex = static_cast<int>(std::lround(horizontal_ ? moved / itemSize : -moved / itemSize));
      // Both ends of the range are included. A refused item keeps its old place, and the culling
      // below judges it there.
      if (!limited || (realIndex >= minIndex && realIndex <= maxIndex)) {
        along = moved;
        if (horizontal_) pos.x = along;
        else pos.y = along;
        c->localPosition(pos);
        // Called once the item is in its new place; the second argument is its position in the
        // sorted list, which wrapping does not change.
        if (onInitializeItem) onInitializeItem(c->sceneObject(), static_cast<int>(i), realIndex);
      }
    }
    if (cullContent) {
      // Half an item is added so that one stays active while part of it shows: in a view 300 wide
      // with items of 100, those less than 200 from the centre.
      const bool visible = std::abs(along - centre) < half + static_cast<float>(itemSize) * 0.5f;
      if (c->sceneObject()->activeSelf() != visible) c->sceneObject()->SetActive(visible);
    }
  }
}

}  // namespace Widgets
