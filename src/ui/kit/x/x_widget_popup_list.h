#pragma once
// The X framework's drop-down list on the toolkit's popup list. While open,
// its choices hang under `mChild`; `mSelection` is the object the toolkit
// must keep selected for the list to stay open, and the highlight sprite
// slides to the highlighted choice's label.
#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/routine.h"
#include "platform/widgets/popup_list.h"

namespace Widgets {
class Label;
class Sprite;
}  // namespace Widgets

class XWidgetPopupList : public Widgets::PopupList {
 public:
  // A string value handed to listeners of the old kind.
  using LegacyEvent = std::function<void(const std::string&)>;

  XWidgetPopupList() = default;
  XWidgetPopupList(const XWidgetPopupList&) = default;

  Engine::Ref<Engine::SceneObject> mChild;
  Engine::Ref<Engine::SceneObject> mSelection;
  Engine::Ref<Widgets::Sprite> mHighlight;
  Engine::Ref<Widgets::Label> mHighlightedLabel;
  // The highlight is sliding to a new choice.
  bool mTweening = false;

  // Hides the open choices and forgets the highlighted one.
  void CloseSelf();
  // Where the highlight stands over the highlighted choice (its label's
  // position); zero with no highlighted choice.
  Engine::Vector3 GetHighlightPosition() const;

  // A frame after the selection moved, closes the list unless the toolkit
  // still has its selection object selected.
  Engine::Routine CloseIfUnselected();
  // Keeps the highlight's position tween aimed at the highlighted choice
  // while the tween runs, then clears mTweening.
  Engine::Routine UpdateTweenPosition();

  void VisitReferences(Engine::ReferenceVisitor& v) override;
};
