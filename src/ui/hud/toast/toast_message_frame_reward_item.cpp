/*
 * Shows one reward, either an item or a resource, and drives its animation states and its flight.
 * SetItem or SetResource picks the visible half and stores the exit point; Appear, Display and
 * Exit then go through PlayAnimation, which replaces the running state and its end action. Exit
 * also starts a per-frame move timed by the exit clip, and Kill ends both. Awake must have run
 * before Exit can move anything, since it fills the cached transform.
 */
#include "ui/hud/toast/toast_message_frame_reward_item.h"

#include "data/records/resource_type.h"
#include "display/effect/effect_frame.h"
#include "platform/engine/animator.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/rx/frame_sources.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/widgets/icons/ui_item.h"

namespace Zov::Scene::Ui::Content::ToastMessage::Frame {

namespace {

using Zov::Effect::EffectFrame::Frames::EffectAnimation;

const bool kRewardItemTypes = [] {
  Engine::TemplateTypes::Register<ToastMessageFrameRewardItem>(ToastMessageFrameRewardItem::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("uiframeItem", &ToastMessageFrameRewardItem::uiframeItem)
      .Field("effectanimationItem", &ToastMessageFrameRewardItem::effectanimationItem)
      .Field("widgetRoot", &ToastMessageFrameRewardItem::widgetRoot)
      .Field("itemSlot", &ToastMessageFrameRewardItem::itemSlot)
      .Field("widgetIconResource", &ToastMessageFrameRewardItem::widgetIconResource)
      .Field("spriteResourceIcon", &ToastMessageFrameRewardItem::spriteResourceIcon)
      .Field("labelResourceCount", &ToastMessageFrameRewardItem::labelResourceCount);
  return true;
}();

// The count with thousands separators.
constexpr int32_t kToastMessageFrameRewardItemCountFormat = 1;

}  // namespace

void ToastMessageFrameRewardItem::RegisterTypes() { (void)kRewardItemTypes; }

// The exit point, cached transform, running move and end action are not copied: a clone gets its
// transform in its own Awake and its exit point from the next setter.
ToastMessageFrameRewardItem::ToastMessageFrameRewardItem(const ToastMessageFrameRewardItem& other)
    : UiFrame(other),
      uiframeItem(other.uiframeItem),
      effectanimationItem(other.effectanimationItem),
      widgetRoot(other.widgetRoot),
      itemSlot(other.itemSlot),
      widgetIconResource(other.widgetIconResource),
      spriteResourceIcon(other.spriteResourceIcon),
      labelResourceCount(other.labelResourceCount) {}

ToastMessageFrameRewardItem::~ToastMessageFrameRewardItem() { _moveRoutine.Dispose(); }

void ToastMessageFrameRewardItem::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(uiframeItem);
  v(effectanimationItem);
  v(widgetRoot);
  v(itemSlot);
  v(widgetIconResource);
  v(spriteResourceIcon);
  v(labelResourceCount);
  v(_pivotExit);
  v(_cachedTransform);
}

void ToastMessageFrameRewardItem::Awake() {
  UiFrame::Awake();
  _moveRoutine = Rx::Disposable();
  _cachedTransform = transform();
  if (effectanimationItem) {
    // The effect is kept from starting by itself and is hidden until a state is asked for.
    effectanimationItem->PlayOnAwake(false);
    effectanimationItem->sceneObject()->SetActive(false);
  }
}

void ToastMessageFrameRewardItem::OnDestroy() {
  StopMove();
  UiFrame::OnDestroy();
}

float ToastMessageFrameRewardItem::ExitAnimationClipLength() const {
  if (!effectanimationItem) return 0.0f;
  const Engine::AnimatorState* clip = effectanimationItem->GetAnimationClip(kStateExit);
  return clip ? clip->length : 0.0f;
}

bool ToastMessageFrameRewardItem::IsPlaying() const { return effectanimationItem && effectanimationItem->IsPlaying(); }

// Each of the two setters shows its own widget and hides the other's, so one frame can switch
// between item and resource. The exit point is only stored here; Exit reads its position later.
void ToastMessageFrameRewardItem::SetItem(const std::string& itemKey, int64_t count,
                                          const Engine::Ref<Engine::Transform>& exit) {
  _pivotExit = exit;
  if (itemSlot) itemSlot->sceneObject()->SetActive(true);
  if (widgetIconResource) widgetIconResource->sceneObject()->SetActive(false);
  if (itemSlot) itemSlot->Set(itemKey, count);
}

void ToastMessageFrameRewardItem::SetResource(int32_t resourceType, int64_t count,
                                              const Engine::Ref<Engine::Transform>& exit) {
  _pivotExit = exit;
  if (itemSlot) itemSlot->sceneObject()->SetActive(false);
  if (widgetIconResource) widgetIconResource->sceneObject()->SetActive(true);
  Extension::SetIconResource(spriteResourceIcon, static_cast<Zov::Data::EResourceType>(resourceType));
  Extension::SetCount(labelResourceCount, count, kToastMessageFrameRewardItemCountFormat);
}

// Without an effect nothing plays and onEnd is not called.
void ToastMessageFrameRewardItem::PlayAnimation(const std::string& startStateName, std::function<void()> onEnd) {
  if (!effectanimationItem) return;
  effectanimationItem->Kill();
  // An end action left from the last play would fire again after this one. Exit's action calls
  // Kill, so a following Appear would hide the item as soon as it finished.
  if (_onEnd) effectanimationItem->RemoveOnEnd(_onEnd);
  _onEnd = {};
  auto data = std::make_shared<EffectAnimation::PlayData>();
  data->_startStateName = startStateName;
  effectanimationItem->SetPlayData(data);
  if (onEnd) {
    // The pointer is kept because the next play needs the same one to remove the action.
    _onEnd = Zov::Effect::EffectFrame::Frames::MakeFrameCallback(std::move(onEnd));
    effectanimationItem->AddOnEnd(_onEnd);
  }
  effectanimationItem->Play();
}

void ToastMessageFrameRewardItem::Appear() { PlayAnimation(kStateAppear, nullptr); }

void ToastMessageFrameRewardItem::Display() { PlayAnimation(kStateDisplay, nullptr); }

void ToastMessageFrameRewardItem::Exit(const Engine::AnimationCurve& curve) {
  Engine::Ref<ToastMessageFrameRewardItem> self(this);
  PlayAnimation(kStateExit, [self] {
    if (self) self->Kill();
  });
  StopMove();
  const float length = ExitAnimationClipLength();
  // A zero length means no flight and would also be a division by zero below; the exit state
  // itself has already been started.
  if (length <= 0.0f || !_cachedTransform || !_pivotExit) return;
  // Both ends are fixed here, so moving the exit point during the flight does not bend the path.
  const Engine::Vector3 start = _cachedTransform->position();
  const Engine::Vector3 end = _pivotExit->position();
  // Held through a pointer because values captured by a non-mutable lambda are const, while the
  // time has to build up from call to call.
  auto elapsed = std::make_shared<float>(0.0f);
  _moveRoutine = Rx::EveryUpdate().Subscribe([self, curve, start, end, length, elapsed](const int64_t&) {
    if (!self || !self->_cachedTransform) return;
    *elapsed += static_cast<float>(Engine::FrameLoop::Main().Time().deltaTime);
    // For a clip of 0.5 seconds, 0.3 elapsed gives 0.6; 0.52 is capped to 0.5 and gives 1, so the
    // last step uses the curve's end value instead of running past it.
    const float u = curve.Evaluate(std::min(*elapsed, length) / length);
    self->_cachedTransform->position(start + (end - start) * u);
    if (*elapsed >= length) self->StopMove();
  });
}

// Also runs as the end action of the exit state, so a flight still under way when the animation
// ends is cut there. The root's scale goes back to 1, so whatever scale it was left with does not
// carry over to the next use.
void ToastMessageFrameRewardItem::Kill() {
  StopMove();
  if (effectanimationItem) effectanimationItem->sceneObject()->SetActive(false);
  if (widgetRoot) widgetRoot->transform()->localScale(Engine::Vector3{1, 1, 1});
}

void ToastMessageFrameRewardItem::StopMove() {
  // Emptied first and disposed second, so IsMoving is already false for anything that runs during
  // disposal.
  Rx::Disposable running = _moveRoutine;
  _moveRoutine = Rx::Disposable();
  running.Dispose();
}

}  // namespace Zov::Scene::Ui::Content::ToastMessage::Frame
