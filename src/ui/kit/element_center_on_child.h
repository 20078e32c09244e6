#pragma once
// The kit's centring of cards and pages: the toolkit's centring element, plus
// a page flip. When a drag ends on the card that was centred last, and the
// finger travelled more than `nextPageThreshold` along the strip, the
// neighbouring card is centred instead of the nearest one, so a short swipe
// turns one page. A threshold of 0 turns flipping off.
#include "platform/widgets/center_on_child.h"

namespace DevKit_::ScrollView_ {

class ElementCenterOnChild : public Widgets::CenterOnChild {
 public:
  ElementCenterOnChild() = default;
  ElementCenterOnChild(const ElementCenterOnChild&) = default;

  // Scene data may give a negative threshold: it is kept as its size.
  void SetNextPageThreshold(float threshold);

  void Recenter() override;

 private:
  // Binds to the scroll view once: centring on every finished drag.
  Engine::Ref<Widgets::ScrollView> Bind();
  bool subscribed_ = false;
};

}  // namespace DevKit_::ScrollView_
