#pragma once
// The full-screen celebration of the commander's rise in level: one page per
// rewarding level (the level reached, the influence gained, the skill points
// and the level's rewards) over the commander's illustration. Each page moves
// on by itself a moment after its animation; a tap jumps to the last level,
// and a tap on the last page closes.
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "core/ui/ui_frame.h"
#include "platform/engine/routine.h"
#include "ui/content/fx/effect_popup.h"
#include "ui/framework/popup_content.h"

namespace Widgets {
class Grid;
class Label;
class TextureWidget;
class Widget;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace Zov::Effect::EffectFrame::Frames {
class EffectAnimation;
}
namespace Zov::Scene::Ui::Content {
class UiItem;
class UIModelItemILust;
}  // namespace Zov::Scene::Ui::Content

namespace Zov::Scene::Ui::Content::Fx::CommanderLevelUp {

// One reward of a level: the item with its count and its name.
class UiFrameCommanderRewardItem : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Fx.CommanderLevelUp.UiFrameCommanderRewardItem";
  UiFrameCommanderRewardItem() = default;
  UiFrameCommanderRewardItem(const UiFrameCommanderRewardItem& other);
  ~UiFrameCommanderRewardItem() override;

  Engine::Ref<UiFrameCommanderRewardItem> uiframeItem;
  Engine::Ref<UiItem> itemSlot;
  Engine::Ref<Widgets::Label> labelItemName;

  // The item's name is empty text when its row or its name is missing.
  Engine::Ref<UiFrameCommanderRewardItem> Set(int32_t itemKey, int32_t itemCount);
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

class UiPopupCommanderLevelUp : public PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Fx.CommanderLevelUp.UiPopupCommanderLevelUp";
  using State = EffectPopupState;
  static constexpr int32_t kTextAttack = 101925;
  static constexpr int32_t kTextSkillPoint = 103174;
  static constexpr int32_t kTextTouch = 102368;
  // Shows the page's opening again from its last moment, after a tap.
  static constexpr float kSkippedOpeningTime = 0.99f;
  static constexpr const char* kLoopToEndTimeKey = "UI_EFFECT_LOOP_TO_END_TIME";

  UiPopupCommanderLevelUp() = default;
  UiPopupCommanderLevelUp(const UiPopupCommanderLevelUp& other);
  ~UiPopupCommanderLevelUp() override;

  Engine::Ref<Zov::Effect::EffectFrame::Frames::EffectAnimation> effectanimationRoot;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonSkip;
  Engine::Ref<Widgets::TextureWidget> textureCommanderIlust;
  Engine::Ref<Widgets::Label> labelLevel;
  Engine::Ref<Widgets::Widget> widgetItemList;
  Engine::Ref<Widgets::Grid> gridItems;
  Engine::Ref<UiFrameCommanderRewardItem> uiframeItem;
  Engine::Ref<Widgets::Label> labelTouch;
  Engine::Ref<Widgets::Label> labelAttackTitle;
  Engine::Ref<Widgets::Label> labelAttackValue;
  Engine::Ref<Widgets::Label> labelSkillPointTitle;
  Engine::Ref<Widgets::Label> labelSkillPointValue;
  // The illustration camera's half-height; the template may set it.
  float _ilustOrthCameraOrthographicSize = 1.0f;

  // `rewardLevels`: each a level from which a rewarding rise started, in
  // order. An empty list closes at once.
  Engine::Ref<UiPopupCommanderLevelUp> SetData(const std::vector<int32_t>& rewardLevels);
  Engine::Ref<UiPopupCommanderLevelUp> ResizeCommanderIlust();
  // The skip button.
  void Skip();
  bool Back() override;
  State EffectState() const { return _effectState; }
  // The levels still to show, the shown one not counted.
  const std::deque<int32_t>& RewardLevels() const { return _rewardLevels; }
  const std::vector<Engine::Ref<UiFrameCommanderRewardItem>>& VisibleItems() const { return _visibleItem; }
  Engine::Ref<UIModelItemILust> CommanderIlustModel() const;

  int AudioKeyOpen() override { return 0; }
  int AudioKeyClose() override { return 0; }
  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void PlayEffectLevelUp(bool isSkipOpenAnimation);
  void ResetUI();
  void StopMoveNextEffect();
  Engine::Ref<UiFrameCommanderRewardItem> PopItem();
  void AllPush();
  void RefreshCommanderIlust(const std::string& commanderIcon);
  void ReleaseCommanderIlust();

  State _effectState = State::Play;
  std::deque<int32_t> _rewardLevels;
  std::vector<Engine::Ref<UiFrameCommanderRewardItem>> _visibleItem;
  std::vector<Engine::Ref<UiFrameCommanderRewardItem>> _poolItem;
  Engine::RoutineHandle _routineMoveNextEffect;
  EffectPopupSteps _steps{*this, _effectState, _routineMoveNextEffect};
  Engine::Ref<UIModelItemILust> _commanderIlustModel;
};

}  // namespace Zov::Scene::Ui::Content::Fx::CommanderLevelUp
