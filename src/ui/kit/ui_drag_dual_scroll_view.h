#pragma once
// On a touchable object inside two nested scroll views, one horizontal and
// one vertical (a row of pages whose pages scroll vertically): a press goes
// to both views, and the first movement of a drag picks the one view that
// follows that drag, so a drag never scrolls both.
#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace Widgets {
class ScrollView;
}

namespace DevKit_::UI_::UIDragScrollView_ {

class UIDragDualScrollView : public Engine::Component {
 public:
  UIDragDualScrollView() = default;
  UIDragDualScrollView(const UIDragDualScrollView& other);

  Engine::Ref<Widgets::ScrollView> _scrollViewHorizontal;
  Engine::Ref<Widgets::ScrollView> _scrollViewVertical;

  bool isActive() const { return isActiveAndEnabled(); }
  // The view following the current drag; none between drags.
  Engine::Ref<Widgets::ScrollView> draggableScrollView() const { return _draggableScrollView; }

  // The toolkit's touch messages on this object.
  void OnPress(bool pressed);
  void OnDrag(Engine::Vector2 delta);
  void OnDragEnd();
  // While active, the view the current drag chose takes the pan.
  void OnPan(Engine::Vector2 delta);

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  Engine::Ref<Widgets::ScrollView> _draggableScrollView;
};

}  // namespace DevKit_::UI_::UIDragScrollView_
