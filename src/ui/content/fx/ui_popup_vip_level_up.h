#pragma once
// The full-screen celebration of a rise in VIP grade: a strip of grade
// numbers rolls from the last celebrated grade to the current one, with the
// VIP or SVIP marker of the grade showing. A tap ends the roll at once; the
// popup closes by itself a moment after the roll, or on a tap after it.
#include <cstdint>
#include <string>
#include <vector>

#include "core/ui/ui_frame.h"
#include "platform/engine/routine.h"
#include "platform/tween/tween.h"
#include "ui/content/fx/effect_popup.h"
#include "ui/framework/popup_content.h"

namespace Widgets {
class Grid;
class Label;
class Widget;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace Zov::Effect::EffectFrame::Frames {
class EffectAnimation;
}

namespace Zov::Scene::Ui::Content::Fx::VIPLevelUp {

// One grade number of the strip.
class UiFrameVIPLevelItem : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Fx.VIPLevelUp.UiFrameVIPLevelItem";
  UiFrameVIPLevelItem() = default;
  UiFrameVIPLevelItem(const UiFrameVIPLevelItem& other);
  ~UiFrameVIPLevelItem() override;

  Engine::Ref<UiFrameVIPLevelItem> uiframeLevelItem;
  Engine::Ref<Widgets::Label> labelLevel;

  // Two digits at least: 3 shows as 03.
  Engine::Ref<UiFrameVIPLevelItem> Set(int32_t level);
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

class UiPopupVIPLevelUp : public PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Fx.VIPLevelUp.UiPopupVIPLevelUp";
  using State = EffectPopupState;
  static constexpr int32_t kTextInfo = 102389;
  static constexpr int32_t kTextTouch = 102368;
  static constexpr int32_t kSoundRolling = 301019;
  static constexpr const char* kLoopToEndTimeKey = "UI_EFFECT_LOOP_TO_END_TIME";

  UiPopupVIPLevelUp();
  UiPopupVIPLevelUp(const UiPopupVIPLevelUp& other);
  ~UiPopupVIPLevelUp() override;

  Engine::Ref<Zov::Effect::EffectFrame::Frames::EffectAnimation> effectanimationRoot;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonSkip;
  Engine::Ref<Widgets::Widget> widgetPooledParent;
  Engine::Ref<Widgets::Grid> gridLevels;
  Engine::Ref<UiFrameVIPLevelItem> uiframeLevelItem;
  Engine::Ref<Widgets::Widget> widgetPivotVip;
  Engine::Ref<Widgets::Widget> widgetPivotSvip;
  Engine::Ref<Widgets::Label> labelInfo;
  Engine::Ref<Widgets::Label> labelTouch;
  Engine::Ref<Widgets::Label> labelTouchLoop;
  // Seconds before the roll and of the roll; the template may set them.
  float _levelAnimationDelay = 1.0f;
  float _levelAnimationDuration = 1.0f;

  // `grades`: ascending, from the last celebrated grade to the current one.
  // An empty list closes at once.
  Engine::Ref<UiPopupVIPLevelUp> SetData(const std::vector<int32_t>& grades);
  // The skip button.
  void Skip();
  bool Back() override;
  State EffectState() const { return _effectState; }
  // The highest ordinary grade; the grades above it are SVIP grades.
  int32_t MaxVIPGradeLevel() const { return _maxVIPGradeLevel; }
  const std::vector<Engine::Ref<UiFrameVIPLevelItem>>& VisibleItems() const { return _visibleItems; }
  bool IsRolling() const { return static_cast<bool>(_tweenLevel); }
  // Whether the rolling sound is playing.
  bool IsRollingSoundPlaying() const { return static_cast<bool>(_audioHandler); }

  int AudioKeyOpen() override { return 0; }
  int AudioKeyClose() override { return 0; }
  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void PlayEffectLevelUp();
  Engine::Routine PlayVIPLevelRollingEffect();
  void ResetUI();
  void SetMarkers(int32_t grade);
  void StopRoutine();
  Engine::Ref<UiFrameVIPLevelItem> PopItem();
  void AllPush();

  State _effectState = State::Play;
  int32_t _maxVIPGradeLevel = 0;
  std::vector<int32_t> _vipLevels;
  std::vector<Engine::Ref<UiFrameVIPLevelItem>> _visibleItems;
  std::vector<Engine::Ref<UiFrameVIPLevelItem>> _poolItems;
  Engine::RoutineHandle _routineVIPLevelRollingEffect;
  Tweening::Tween _tweenLevel;
  // The rolling sound while it plays.
  StoppableUiSound _audioHandler;
  EffectPopupSteps _steps{*this, _effectState, _routineVIPLevelRollingEffect};
};

}  // namespace Zov::Scene::Ui::Content::Fx::VIPLevelUp
