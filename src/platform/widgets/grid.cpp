/*
 * Places a grid's children by writing their local positions. Reposition collects the children,
 * works out lines and columns, shifts the block by the pivot and then tells the listeners; Update
 * calls it when repositionNow was set. GetChildList uses the same filter and order, so its callers
 * get the children as they are laid out.
 */
#include "platform/widgets/grid.h"

#include <algorithm>

#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"

namespace Widgets {

namespace {
const bool kFields = [] {
  Engine::TemplateTypes::Register<Grid>()
      .Field("arrangement", &Grid::arrangement)
      .Field("sorting", &Grid::sorting)
      .Field("pivot", &Grid::pivot)
      .Field("maxPerLine", &Grid::maxPerLine)
      .Field("cellWidth", &Grid::cellWidth)
      .Field("cellHeight", &Grid::cellHeight)
      .Field("hideInactive", &Grid::hideInactive);
  return true;
}();
}  // namespace

namespace {
// The grid's children that take cells, in layout order, written into `out`.
void FillGridChildList(const Grid& grid, std::vector<Engine::Ref<Engine::Transform>>& out) {
  out.clear();
  Engine::Ref<Engine::Transform> t = grid.transform();
  if (!t) return;
  for (int i = 0; i < t->childCount(); ++i) {
    Engine::Ref<Engine::Transform> c = t->GetChild(i);
    if (!c) continue;
    // The child's own switch counts here, so a grid under an inactive parent still lays out its
    // children.
    if (grid.hideInactive && !c->sceneObject()->activeSelf()) continue;
    out.push_back(c);
  }
  if (grid.sorting == Grid::Sorting::Alphabetic) {
    std::stable_sort(out.begin(), out.end(),
                     [](const auto& a, const auto& b) { return a->sceneObject()->name() < b->sceneObject()->name(); });
  }
}
}  // namespace

std::vector<Engine::Ref<Engine::Transform>> Grid::GetChildList() const {
  std::vector<Engine::Ref<Engine::Transform>> out;
  FillGridChildList(*this, out);
  return out;
}

void Grid::Update() {
  if (repositionNow) Reposition();
}

void Grid::Reposition() {
  // Cleared first, so a listener that sets it again gets another layout on a later update.
  repositionNow = false;
  // Kept between layouts: a row handed out again lays its grids out again,
  // and a scrolled list hands out rows in every frame. Nothing the loop
  // below calls lays out another grid; the listeners run after it.
  thread_local std::vector<Engine::Ref<Engine::Transform>> children;
  FillGridChildList(*this, children);
  // Returning here also keeps perLine from being 0 in the division below.
  if (children.empty()) {
    onReposition.Invoke();
    return;
  }
  const int n = static_cast<int>(children.size());
  const int perLine = maxPerLine > 0 ? std::min(maxPerLine, n) : n;
  // Rounded up: 7 children at 3 per line take 3 lines.
  const int lines = (n + perLine - 1) / perLine;
  const bool horizontal = arrangement == Arrangement::Horizontal;
  const int columns = horizontal ? perLine : lines;
  const int rows = horizontal ? lines : perLine;
  const Engine::Vector2 po = PivotOffset(pivot);
  // With po.x at 0.5, three columns of 200 shift by 200 and stand at -200, 0 and 200. Rows count
  // downwards, hence 1 - po.y for the other axis.
  const float shiftX = po.x * cellWidth * static_cast<float>(columns - 1);
  const float shiftY = (1.0f - po.y) * cellHeight * static_cast<float>(rows - 1);
  for (int i = 0; i < n; ++i) {
    const int along = i % perLine, line = i / perLine;
    const int col = horizontal ? along : line;
    const int row = horizontal ? line : along;
    const Engine::Vector3 p = children[static_cast<size_t>(i)]->localPosition();
    children[static_cast<size_t>(i)]->localPosition(
        {static_cast<float>(col) * cellWidth - shiftX, -static_cast<float>(row) * cellHeight + shiftY, p.z});
  }
  // Emptied before the listeners run, because one of them may lay out another grid with this same
  // vector; it also drops the references to the children.
  children.clear();
  onReposition.Invoke();
}

}  // namespace Widgets
