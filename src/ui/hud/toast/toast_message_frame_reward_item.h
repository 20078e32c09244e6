#pragma once
// One icon of a reward burst: an item slot or a resource with its count,
// which plays its appear and exit animations and, while the exit plays,
// flies to its exit point.
#include <cstdint>
#include <functional>
#include <string>

#include "core/ui/ui_frame.h"
#include "platform/engine/animation_curve.h"
#include "platform/rx/disposable.h"
#include "ui/kit/ui_frame_handler.h"

namespace Widgets {
class Label;
class Sprite;
class Widget;
}  // namespace Widgets
namespace Zov::Effect::EffectFrame::Frames {
class EffectAnimation;
}
namespace Zov::Scene::Ui::Content {
class UiItem;
}

namespace Zov::Scene::Ui::Content::ToastMessage::Frame {

class ToastMessageFrameRewardItem : public Vantel::Framework::UI::UiFrame, public DevKit_::UI_::IUiFrameHandler {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.ToastMessage.Frame.ToastMessageFrameRewardItem";
  static constexpr const char* kStateAppear = "item_reward_appear";
  static constexpr const char* kStateDisplay = "item_reward_display";
  static constexpr const char* kStateExit = "item_reward_exit";

  ToastMessageFrameRewardItem() = default;
  ToastMessageFrameRewardItem(const ToastMessageFrameRewardItem& other);
  ~ToastMessageFrameRewardItem() override;
  static void RegisterTypes();

  Engine::Ref<ToastMessageFrameRewardItem> uiframeItem;
  Engine::Ref<Zov::Effect::EffectFrame::Frames::EffectAnimation> effectanimationItem;
  Engine::Ref<Widgets::Widget> widgetRoot;
  Engine::Ref<Zov::Scene::Ui::Content::UiItem> itemSlot;
  Engine::Ref<Widgets::Widget> widgetIconResource;
  Engine::Ref<Widgets::Sprite> spriteResourceIcon;
  Engine::Ref<Widgets::Label> labelResourceCount;

  // Seconds of the effect's exit clip; 0 when it has none.
  float ExitAnimationClipLength() const;
  bool IsPlaying() const;
  // The flight to the exit point is running.
  bool IsMoving() const { return static_cast<bool>(_moveRoutine); }

  void SetItem(const std::string& itemKey, int64_t count, const Engine::Ref<Engine::Transform>& exit);
  void SetResource(int32_t resourceType, int64_t count, const Engine::Ref<Engine::Transform>& exit);

  void Appear();
  void Display();
  // Plays the exit state (killing the item at its end) and flies the item
  // along `curve` to the exit point over the exit clip's length.
  void Exit(const Engine::AnimationCurve& curve);
  void Kill();
  void PlayAnimation(const std::string& startStateName, std::function<void()> onEnd);

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void StopMove();

  Engine::Ref<Engine::Transform> _pivotExit;
  Engine::Ref<Engine::Transform> _cachedTransform;
  Rx::Disposable _moveRoutine;
  // The end action given to the effect with the last play.
  std::shared_ptr<const std::function<void()>> _onEnd;
};

}  // namespace Zov::Scene::Ui::Content::ToastMessage::Frame
