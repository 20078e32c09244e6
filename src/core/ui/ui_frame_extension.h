#pragma once
// Re-numbers the draw depths of widgets and panels below an object in the
// order of the scene tree, so that what comes later in the tree draws above
// what comes earlier.
//
// Widgets: the root widget keeps its depth and the widgets after it, inactive
// ones too, count on from it (from 1 without a root widget); widgets behind a
// nested panel are numbered from that panel object's own root widget. Panels:
// the root panel keeps its depth and every panel below it, depth first, gets
// the next number; inactive subtrees are passed by unless asked for. Every
// panel request is also repeated at the end of the frame after it was made
// (a batch per frame: one numbering per transform, including inactive
// objects when any of its requests asked for that; destroyed transforms
// dropped), after objects activated later in the same frame have settled.
#include "core/ui/ui_frame.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/widget.h"

namespace Vantel::Framework::UI::Widget {

class UiFrameExtension {
 public:
  static void AdjustUIDepth(const Engine::Ref<Engine::Transform>& transform);
  // The last depth given.
  static int AdjustUIWidgetDepth(const Engine::Ref<Engine::Transform>& transform);
  static int AdjustUIWidgetDepth(const Engine::Ref<UiFrame>& frame);
  static void AdjustUIPanelDepth(const Engine::Ref<Engine::Transform>& transform, bool includeInactive = false);
  static void AdjustUIPannelDepth(const Engine::Ref<UiFrame>& frame, bool includeInactive = false);
  // Numbers now and queues the same request for the delayed pass.
  static void DelayedAdjustUIPanelDepth(const Engine::Ref<Engine::Transform>& transform, bool includeInactive);

  static int RecursiveAdjustDepth(const Engine::Ref<Widgets::Widget>& widget,
                                  const Engine::Ref<Engine::Transform>& transform, int depth);
  static int RecursiveAdjustDepth(const Engine::Ref<Widgets::Panel>& panel,
                                  const Engine::Ref<Engine::Transform>& transform, int depth, bool includeInactive);

 private:
  static void NumberPanels(const Engine::Ref<Engine::Transform>& transform, bool includeInactive);
};

}  // namespace Vantel::Framework::UI::Widget
