#pragma once
// The notice that the player's personal points in the running event reached
// a reward step: a bar with three reward boxes (locked, ready to collect or
// collected) that fills from the last collected box to the player's points
// with a looping fill sound, then closes by itself. A tap closes it earlier.
#include <cstdint>
#include <optional>
#include <vector>

#include "core/ui/ui_frame.h"
#include "platform/engine/routine.h"
#include "ui/content/fx/effect_popup.h"
#include "ui/framework/popup_content.h"

namespace Widgets {
class Label;
class Widget;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace DevKit_::ProgressBar_ {
class ElementProgressBarFloat;
class ElementProgressBarAnimation;
}  // namespace DevKit_::ProgressBar_

namespace Zov::Scene::Ui::Content::Fx::NotifyEventPersonalReward {

// One reward box on the bar.
class UiFrameNotifyEventPersonalRewardBoxItem : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName =
      "Zov.Scene.Ui.Content.Fx.NotifyEventPersonalReward.UiFrameNotifyEventPersonalRewardBoxItem";
  enum class State : int32_t { Lock = 0, ReadyToReward = 1, Complete = 2 };

  UiFrameNotifyEventPersonalRewardBoxItem();
  UiFrameNotifyEventPersonalRewardBoxItem(const UiFrameNotifyEventPersonalRewardBoxItem& other);
  ~UiFrameNotifyEventPersonalRewardBoxItem() override;

  Engine::Ref<Widgets::Widget> widgetComplete;
  Engine::Ref<Widgets::Widget> widgetLock;
  Engine::Ref<Widgets::Widget> widgetReadyToReward;
  Engine::Ref<Widgets::Label> labelPoint;

  // The step's points and exactly the widget of its state shown.
  Engine::Ref<UiFrameNotifyEventPersonalRewardBoxItem> Set(int32_t point, State state);
  // The box's widget moved to local x; y and z kept.
  Engine::Ref<UiFrameNotifyEventPersonalRewardBoxItem> SetLocalPositionX(float x);
  State BoxState() const { return _state; }
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  Engine::Ref<Widgets::Widget> _widget;
  State _state = State::Lock;
};

class UiPopupNotifyEventPersonalReward : public PopupContent {
 public:
  static constexpr const char* FullName =
      "Zov.Scene.Ui.Content.Fx.NotifyEventPersonalReward.UiPopupNotifyEventPersonalReward";
  using State = EffectPopupState;
  static constexpr int32_t kEventKey = 101;
  static constexpr int32_t kTextTitle = 101548;
  static constexpr int32_t kSoundFill = 303065;
  static constexpr int kStepCount = 3;

  UiPopupNotifyEventPersonalReward();
  UiPopupNotifyEventPersonalReward(const UiPopupNotifyEventPersonalReward& other);
  ~UiPopupNotifyEventPersonalReward() override;

  Engine::Ref<DevKit_::Button_::ElementButton> buttonSkip;
  Engine::Ref<Widgets::Label> labelEventName;
  Engine::Ref<Widgets::Label> labelTitle;
  Engine::Ref<Widgets::Label> labelMinValue;
  Engine::Ref<DevKit_::ProgressBar_::ElementProgressBarFloat> progressbarPoint;
  Engine::Ref<UiFrameNotifyEventPersonalRewardBoxItem> uiframeRewardBox;
  Engine::Ref<UiFrameNotifyEventPersonalRewardBoxItem> uiframeRewardCompleteBox;

  // `rewardIndex`: the steps reached (1 to 3), ascending. Without the
  // mission's row or steps the popup closes at once.
  Engine::Ref<UiPopupNotifyEventPersonalReward> SetData(int32_t missonKey, int32_t currentPoint,
                                                        const std::optional<std::vector<int32_t>>& rewardIndex);
  void Skip();
  bool Back() override;
  State EffectState() const { return _effectState; }
  // The bar's position of `currentPoint`: one equal segment per step, each
  // ending at its step; points are clamped to 0 and the last step.
  static float CalculateCurrenPointProgressValue(int32_t currentPoint, const std::vector<int32_t>& points);
  const std::vector<Engine::Ref<UiFrameNotifyEventPersonalRewardBoxItem>>& VisibleItems() const {
    return _visibleItems;
  }

  int AudioKeyOpen() override { return 0; }
  int AudioKeyClose() override { return 0; }
  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  Engine::Routine PlayEffect(std::vector<int32_t> points, int32_t currentPoint, int32_t last);
  void ResetUI();
  Engine::Ref<UiFrameNotifyEventPersonalRewardBoxItem> PopItem();

  Engine::Ref<DevKit_::ProgressBar_::ElementProgressBarAnimation> _progressBarAnimation;
  State _effectState = State::Play;
  std::vector<Engine::Ref<UiFrameNotifyEventPersonalRewardBoxItem>> _visibleItems;
  std::vector<Engine::Ref<UiFrameNotifyEventPersonalRewardBoxItem>> _poolItems;
  Engine::RoutineHandle _routinePlayEffect;
  EffectPopupSteps _steps{*this, _effectState, _routinePlayEffect};
};

}  // namespace Zov::Scene::Ui::Content::Fx::NotifyEventPersonalReward
