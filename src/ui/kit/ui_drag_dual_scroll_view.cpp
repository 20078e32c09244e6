/*
 * Routes one touch gesture to one of two scroll views. A press reaches both, the first drag
 * movement stores a choice, later drags and pans go to that stored view, and the end of the drag
 * clears it. The handlers are registered by message name, so the order press, drag, end comes from
 * the sender.
 */
#include "ui/kit/ui_drag_dual_scroll_view.h"

#include <cmath>

#include "platform/engine/messages.h"
#include "platform/engine/template.h"
#include "platform/widgets/scroll_view.h"

namespace DevKit_::UI_::UIDragScrollView_ {

namespace {
const bool kFields = [] {
  Engine::TemplateTypes::Register<UIDragDualScrollView>()
      .Field("_scrollViewHorizontal", &UIDragDualScrollView::_scrollViewHorizontal)
      .Field("_scrollViewVertical", &UIDragDualScrollView::_scrollViewVertical);
  Engine::Messages::Register<UIDragDualScrollView>("OnPress", &UIDragDualScrollView::OnPress);
  Engine::Messages::Register<UIDragDualScrollView>("OnDrag", &UIDragDualScrollView::OnDrag);
  Engine::Messages::Register<UIDragDualScrollView>("OnDragEnd", &UIDragDualScrollView::OnDragEnd);
  Engine::Messages::Register<UIDragDualScrollView>("OnPan", &UIDragDualScrollView::OnPan);
  return true;
}();
}  // namespace

// The drag choice is not copied, so a copy starts with no drag in progress.
UIDragDualScrollView::UIDragDualScrollView(const UIDragDualScrollView& other)
    : Engine::Component(other),
      _scrollViewHorizontal(other._scrollViewHorizontal),
      _scrollViewVertical(other._scrollViewVertical) {}

void UIDragDualScrollView::VisitReferences(Engine::ReferenceVisitor& v) {
  v(_scrollViewHorizontal);
  v(_scrollViewVertical);
  v(_draggableScrollView);
}

void UIDragDualScrollView::OnPress(bool pressed) {
  // Both views hear the press, so either can take the drag that follows.
  if (_scrollViewHorizontal) _scrollViewHorizontal->Press(pressed);
  if (_scrollViewVertical) _scrollViewVertical->Press(pressed);
}

void UIDragDualScrollView::OnDrag(Engine::Vector2 delta) {
  if (!isActive()) return;
  // The choice holds until OnDragEnd, even if the direction changes: (5, -3) picks horizontal and
  // a later (0, 9) still goes there. If the picked view is null, this movement is dropped and the
  // next one chooses again.
  if (!_draggableScrollView) {
    // Equal movement goes to the vertical view.
    _draggableScrollView = std::fabs(delta.x) > std::fabs(delta.y) ? _scrollViewHorizontal : _scrollViewVertical;
  }
  if (_draggableScrollView) _draggableScrollView->Drag(delta);
}

// Has no active check, so a drag that ends while inactive still releases its view.
void UIDragDualScrollView::OnDragEnd() { _draggableScrollView.Reset(); }

void UIDragDualScrollView::OnPan(Engine::Vector2 delta) {
  if (!isActive() || !_draggableScrollView) return;
  _draggableScrollView->Pan(delta);
}

}  // namespace DevKit_::UI_::UIDragScrollView_
