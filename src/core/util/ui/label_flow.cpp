/*
 * Scrolls a label's text endlessly to the left through a clipped panel, using the label itself and
 * a copy of it. The trailing label is a child of the leading one, so moving the leader moves both,
 * and the two swap roles when the leader has left the view. Initialize must run before the other
 * steps have any effect; Update then scrolls each frame, and Clear hands the source label back and
 * destroys this object.
 */
#include "core/util/ui/label_flow.h"

#include "platform/engine/frame_loop.h"
#include "platform/engine/layers.h"
#include "platform/engine/rigidbody.h"
#include "platform/widgets/panel.h"

namespace {
// Keeps the references that the per-frame code needs, so it does not look them up again.
LabelFlow::LabelFlowItem ItemOf(const Engine::Ref<Widgets::Label>& label) {
  return {label, Engine::Ref<Widgets::Widget>(label), label->transform(), label->sceneObject()};
}
}  // namespace

void LabelFlow::Awake() {
  name("FlowTextPanel");
  _firstLabel = 0;
  _secondLabel = 1;
}

// Resets the local position, so a caller must read a position it wants to keep before this call
// and set it afterwards.
void LabelFlow::SetParent(const Engine::Ref<Engine::Transform>& Parent, const Engine::Ref<Engine::Transform>& Child) {
  if (!Child) return;
  Child->SetParent(Parent, false);
  Child->localScale({1, 1, 1});
  Child->localRotation(Engine::Quaternion::identity());
  Child->localPosition({0, 0, 0});
}

void LabelFlow::SetParent(const Engine::Ref<Engine::SceneObject>& Parent, const Engine::Ref<Engine::SceneObject>& Child) {
  SetParent(Parent ? Parent->transform() : Engine::Ref<Engine::Transform>(),
            Child ? Child->transform() : Engine::Ref<Engine::Transform>());
}

void LabelFlow::Initialize(const Engine::Ref<Widgets::Label>& sourceUILabel) {
  if (!sourceUILabel) return;
  const float w = static_cast<float>(sourceUILabel->width());
  const float h = static_cast<float>(sourceUILabel->height());
  Engine::Ref<Engine::SceneObject> self = sceneObject();
  Engine::Ref<Widgets::Panel> panel = self->GetOrAddComponent<Widgets::Panel>();
  panel->clipping = Widgets::Clipping::SoftClip;
  panel->clipSoftness = {0, 0};
  // The region is centred, so the offset of half the width puts its left edge at 0: a label 200
  // wide and 20 high gets a view from 0 to 200, 24 high.
  panel->baseClipRegion({0, 0, w, h * 1.2f});
  panel->clipOffset({w * 0.5f, 0});
  self->GetOrAddComponent<Engine::Rigidbody>()->isKinematic = true;
  self->layer(Engine::LayerMask::NameToLayer("UI"));

  const Engine::Vector3 at = sourceUILabel->transform()->localPosition();
  SetParent(sourceUILabel->transform()->parent(), transform());
  // Kept for Clear. The scrolling treats x as the left edge of the text, which needs the Left
  // pivot on both labels; the copy below inherits it.
  OriPivot = sourceUILabel->pivot();
  if (OriPivot != Widgets::Pivot::Left) sourceUILabel->pivot(Widgets::Pivot::Left);
  transform()->localPosition({at.x, at.y, 0});

  Engine::Ref<Engine::SceneObject> copy = Engine::Instantiate(sourceUILabel->sceneObject());
  Engine::Ref<Widgets::Label> copyLabel = copy->GetComponent<Widgets::Label>();
  // Lets the copy grow to the full length of the text; Refresh then gives its width to the source.
  copyLabel->overflowMethod(Widgets::Label::Overflow::ResizeFreely);
  _labelItems.clear();
  // The order matters: index 0 is the copy and index 1 the source, and Refresh and Clear rely on
  // it.
  _labelItems.push_back(ItemOf(copyLabel));
  _labelItems.push_back(ItemOf(sourceUILabel));
  Refresh();
}

void LabelFlow::Refresh() {
  if (_labelItems.size() < 2) return;
  _firstLabel = 0;
  _secondLabel = 1;
  LabelFlowItem& first = _labelItems[0];
  LabelFlowItem& second = _labelItems[1];
  first.ItemSceneObject->SetActive(false);
  SetParent(transform(), first.ItemTransform);
  first.ItemSceneObject->SetActive(true);
  second.ItemSceneObject->SetActive(false);
  SetParent(first.ItemTransform, second.ItemTransform);
  second.ItemSceneObject->SetActive(true);

  // The source's text is the one that counts, so new text goes there before Refresh. The copy is
  // sized before its width is read.
  first.Label->text(second.Label->text());
  first.Label->MakePixelPerfect();
  second.Label->width(first.Label->width());
  _fWidth = first.Label->width();
  ResetPosition();
}

void LabelFlow::ResetPosition() {
  if (_labelItems.size() < 2) return;
  LabelFlowItem& lead = _labelItems[static_cast<size_t>(_firstLabel)];
  LabelFlowItem& trail = _labelItems[static_cast<size_t>(_secondLabel)];
  lead.ItemTransform->localPosition({0, 0, 0});
  const Engine::Vector3 p = lead.ItemTransform->localPosition();
  // With a text 300 wide and a gap of 50, the trailing label starts at 350.
  trail.ItemTransform->localPosition({p.x + lead.Widget->localSize().x + WGap, p.y, p.z});
  _isActive = true;
}

void LabelFlow::Update() {
  if (_labelItems.size() < 2) return;  // not initialised yet
  if (!_isActive) ResetPosition();
  const float dt = static_cast<float>(Engine::FrameLoop::Main().Time().deltaTime);
  _fTime += dt;
  if (_fTime < 0.01f) return;
  LabelFlowItem* lead = &_labelItems[static_cast<size_t>(_firstLabel)];
  LabelFlowItem* trail = &_labelItems[static_cast<size_t>(_secondLabel)];
  const Engine::Vector3 p = lead->ItemTransform->localPosition();
  const float width = static_cast<float>(lead->Label->width());
  if (p.x <= -width - WGap) {
    // The trailing label must leave its parent first, because that parent becomes its child below.
    SetParent(transform(), trail->ItemTransform);
    // Keeps the overshoot, so the text does not jump. With width 300 and gap 50, a leader at -352
    // puts the new leader at -2.
    trail->ItemTransform->localPosition({p.x + WGap + width, p.y, p.z});
    std::swap(_firstLabel, _secondLabel);
    lead = &_labelItems[static_cast<size_t>(_firstLabel)];
    trail = &_labelItems[static_cast<size_t>(_secondLabel)];
    SetParent(lead->ItemTransform, trail->ItemTransform);
    const Engine::Vector3 q = lead->ItemTransform->localPosition();
    trail->ItemTransform->localPosition({q.x + WGap + static_cast<float>(lead->Label->width()), q.y, q.z});
  }
  const Engine::Vector3 now = lead->ItemTransform->localPosition();
  // Scaled by the frame time, so the speed does not depend on the frame rate.
  lead->ItemTransform->localPosition({now.x - ScrollSpeed * dt, now.y, now.z});
}

void LabelFlow::Clear() {
  if (_labelItems.size() < 2) return;
  Engine::Ref<Widgets::Panel> panel = GetComponent<Widgets::Panel>();
  LabelFlowItem& source = _labelItems[1];
  LabelFlowItem& copy = _labelItems[0];
  if (panel) source.Label->width(static_cast<int>(panel->GetViewSize().x));
  const Engine::Vector3 at = transform()->localPosition();
  // Moves the source out before this object is destroyed, as it would otherwise be destroyed with
  // it.
  SetParent(transform()->parent(), source.ItemTransform);
  source.ItemTransform->localPosition({at.x, at.y, 0});
  source.Label->pivot(OriPivot);
  // After a swap the copy may be a child of the source; bringing it back here lets it go with this
  // object.
  SetParent(transform(), copy.ItemTransform);
  // With no items left, Update returns at once if it still runs before the object is gone.
  _labelItems.clear();
  Engine::Destroy(sceneObject());
}
