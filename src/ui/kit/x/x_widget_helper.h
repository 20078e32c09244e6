#pragma once
// Static helpers on top of the widget toolkit: bring a row of a scroll view
// into its panel, and ask whether the pointer or a touch is over the UI.
#include "platform/engine/object.h"

namespace Engine {
class Transform;
}
namespace Widgets {
class ScrollView;
}

class XWidgetHelper {
 public:
  // From the view's start, moves the view just enough that `target` (laid
  // out under `root_list`) lies inside the panel's clipping area, along the
  // view's own axis only.
  static void SetScrollViewPos(const Engine::Ref<Widgets::ScrollView>& scroll_view,
                               const Engine::Ref<Engine::Transform>& root_list,
                               const Engine::Ref<Engine::Transform>& target);
  // The touch being dispatched answers for itself; otherwise any active
  // touch, then the controller, pressed on an object of a UI root other
  // than the fall-through object.
  static bool IsOverUI();
};
