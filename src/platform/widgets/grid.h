#pragma once
// Lays its children out in cells: along a row (horizontal) or a column
// (vertical), `maxPerLine` cells before the next line (0: one line), each
// cell `cellWidth` by `cellHeight`, rows going down. The block of cells is
// placed so that its pivot point lies at the grid's origin (top left: the
// first cell at the origin).
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/engine_event.h"
#include "platform/engine/transform.h"
#include "platform/widgets/ui_rect.h"

namespace Widgets {

class Grid : public Engine::Component {
 public:
  enum class Arrangement { Horizontal = 0, Vertical = 1 };
  enum class Sorting { None = 0, Alphabetic = 1 };

  Grid() = default;
  Grid(const Grid&) = default;

  Arrangement arrangement = Arrangement::Horizontal;
  Sorting sorting = Sorting::None;
  Pivot pivot = Pivot::TopLeft;
  int maxPerLine = 0;
  float cellWidth = 200.0f;
  float cellHeight = 200.0f;
  // Leave inactive children out of the layout.
  bool hideInactive = true;
  // Lay out again on the next update (set by whoever changed the children).
  bool repositionNow = false;

  // The children that take cells, in layout order.
  std::vector<Engine::Ref<Engine::Transform>> GetChildList() const;
  // Places the children now, then raises onReposition.
  void Reposition();
  Engine::EngineEvent<> onReposition;

 protected:
  void Start() override { Reposition(); }
  void Update() override;
};

}  // namespace Widgets
