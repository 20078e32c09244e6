/*
 * Closes the drop-down when its selection is lost and keeps the highlight's tween on target. Both
 * routines run across frames and hold a reference to the list, which they test after each wait
 * because the list may be gone by then.
 */
#include "ui/kit/x/x_widget_popup_list.h"

#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/tween/tweener.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/ui_camera.h"

namespace {
const bool kRegistered = [] {
  using P = XWidgetPopupList;
  Engine::TemplateTypes::Register<P>("XWidgetPopupList")
      .Inherits<Widgets::PopupList>()
      .Field("mChild", &P::mChild)
      .Field("mSelection", &P::mSelection)
      .Field("mHighlight", &P::mHighlight)
      .Field("mHighlightedLabel", &P::mHighlightedLabel);
  return true;
}();
}  // namespace

void XWidgetPopupList::VisitReferences(Engine::ReferenceVisitor& v) {
  Widgets::PopupList::VisitReferences(v);
  v(mChild);
  v(mSelection);
  v(mHighlight);
  v(mHighlightedLabel);
}

void XWidgetPopupList::CloseSelf() {
  // The choices are only hidden, not destroyed.
  if (mChild) mChild->SetActive(false);
  mHighlightedLabel = {};
  mTweening = false;
}

Engine::Vector3 XWidgetPopupList::GetHighlightPosition() const {
  if (!mHighlightedLabel) return {};
  return mHighlightedLabel->transform()->localPosition();
}

Engine::Routine XWidgetPopupList::CloseIfUnselected() {
  Engine::Ref<XWidgetPopupList> self(this);
  co_await Engine::WaitForNextFrame{};
  if (!self) co_return;
  // The comparison is made after the wait, so a selection that moves away and returns within the
  // frame leaves the list open.
  if (Widgets::UiCamera::selectedObject().Get() != self->mSelection.Get()) self->CloseSelf();
}

Engine::Routine XWidgetPopupList::UpdateTweenPosition() {
  Engine::Ref<XWidgetPopupList> self(this);
  Engine::Ref<Widgets::TweenPosition> tween;
  if (mHighlight && mHighlightedLabel) tween = mHighlight->sceneObject()->GetComponent<Widgets::TweenPosition>();
  while (self && tween && tween->enabled()) {
    // The target is read anew each frame, so the tween follows a highlight that changes midway.
    // Without a tween the loop is skipped and mTweening clears at once.
    tween->to = self->GetHighlightPosition();
    co_await Engine::WaitForNextFrame{};
  }
  if (self) self->mTweening = false;
}
