#pragma once
// Lays its children out in rows of `columns` cells (0: one row), each cell
// as large as the widgets below its child: a column is as wide as its widest
// cell and a row as high as its highest, plus `padding` on each side. Rows
// go down (or up). Cells are placed by their widgets' bounds, so a child's
// own pivot does not matter; the block's top left is the table's origin.
// Children are taken in sibling order, by name, or by a custom order.
#include <functional>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/engine_event.h"
#include "platform/engine/math.h"
#include "platform/engine/transform.h"

namespace Widgets {

class Table : public Engine::Component {
 public:
  enum class Direction { Down = 0, Up = 1 };
  enum class Sorting { None = 0, Alphabetic = 1, Custom = 2 };

  Table() = default;
  Table(const Table&) = default;

  int columns = 0;
  Direction direction = Direction::Down;
  Sorting sorting = Sorting::None;
  Engine::Vector2 padding{0, 0};
  bool hideInactive = true;
  // Lay out again on the next update (set by whoever changed the children).
  bool repositionNow = false;
  // The order of Sorting::Custom: true when a goes before b.
  std::function<bool(const Engine::Ref<Engine::Transform>& a, const Engine::Ref<Engine::Transform>& b)> onCustomSort;
  Engine::EngineEvent<> onReposition;

  std::vector<Engine::Ref<Engine::Transform>> GetChildList() const;
  void Reposition();

 protected:
  void Start() override { Reposition(); }
  void Update() override;
};

// Keeps a scroll view's items wrapping around: each item is `itemSize`
// units from the next along the scroll axis, and an item that leaves the
// view by more than half the items' span moves to the other end, so the
// content never runs out. `onInitializeItem` gets the moved item, its index
// among the children and its endless index (with `minIndex` = `maxIndex`
// there is no limit; otherwise items beyond the range stay where they are).
// With `cullContent`, items outside the view are deactivated.
class ScrollView;

class WrapContent : public Engine::Component {
 public:
  WrapContent() = default;
  WrapContent(const WrapContent&) = default;

  int itemSize = 100;
  bool cullContent = true;
  int minIndex = 0;
  int maxIndex = 0;
  bool hideInactive = false;
  std::function<void(const Engine::Ref<Engine::SceneObject>& item, int wrapIndex, int realIndex)> onInitializeItem;

  // Places the children one item apart from the first and wraps them.
  void SortBasedOnScrollMovement();
  void WrapContentNow();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  bool horizontal_ = true;
  Engine::Ref<ScrollView> scroll_;
  uint64_t clipMove_ = 0;
  std::vector<Engine::Ref<Engine::Transform>> children_;
};

}  // namespace Widgets
