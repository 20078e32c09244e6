#pragma once
// The full-screen celebration of the command centre's rise in level: each
// rewarding level on up to two pages, its rewards and then the modules it
// unlocks. Pages move on by themselves a moment after their animation; a tap
// jumps to the last level (or, with one level, to its second page), and a tap
// on the last page closes.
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
class Sprite;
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
}
namespace Zov::Data {
enum class EModuleType : int32_t;
enum class EResourceType : int32_t;
}  // namespace Zov::Data

namespace Zov::Scene::Ui::Content::Fx::CommandCenterLevelUp {

// One reward of a level: the item with its count and its name.
class UiFrameCommandCenterRewardItem : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName =
      "Zov.Scene.Ui.Content.Fx.CommandCenterLevelUp.UiFrameCommandCenterRewardItem";
  UiFrameCommandCenterRewardItem() = default;
  UiFrameCommandCenterRewardItem(const UiFrameCommandCenterRewardItem& other);
  ~UiFrameCommandCenterRewardItem() override;

  Engine::Ref<UiFrameCommandCenterRewardItem> uiframeItem;
  Engine::Ref<UiItem> itemSlot;
  Engine::Ref<Widgets::Label> labelItemName;

  // The item's name is empty text when its row or its name is missing.
  Engine::Ref<UiFrameCommandCenterRewardItem> Set(int32_t itemKey, int32_t itemCount);
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

// One module the level unlocks: its name and icon.
class UiFrameCommandCenterUnlockModule : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName =
      "Zov.Scene.Ui.Content.Fx.CommandCenterLevelUp.UiFrameCommandCenterUnlockModule";
  UiFrameCommandCenterUnlockModule() = default;
  UiFrameCommandCenterUnlockModule(const UiFrameCommandCenterUnlockModule& other);
  ~UiFrameCommandCenterUnlockModule() override;

  Engine::Ref<UiFrameCommandCenterUnlockModule> uiframeUnlockModule;
  Engine::Ref<Widgets::Label> labelName;
  Engine::Ref<Widgets::Sprite> spriteModuleIcon;

  // A mine's icon is that of its resource; other modules have one icon each.
  Engine::Ref<UiFrameCommandCenterUnlockModule> Set(const std::string& moduleName, Data::EModuleType moduleType,
                                                    Data::EResourceType resourceType);
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

class UiPopupCommandCenterLevelUp : public PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Fx.CommandCenterLevelUp.UiPopupCommandCenterLevelUp";
  static constexpr const char* kTypeName = "UiPopupCommandCenterLevelUp";
  using State = EffectPopupState;
  static constexpr int32_t MAX_ITEM_COUNT = 8;
  static constexpr int32_t kTextInfo = 102377;
  static constexpr int32_t kTextTouch = 102368;
  static constexpr const char* kStateRewards = "ui_lobby_uicommandcenter_lvup_01";
  static constexpr const char* kStateModules = "ui_lobby_uicommandcenter_lvup_02";
  static constexpr const char* kEndTrigger = "EndCommandCenterLevelUpEffect";
  // Shows the page's opening again from its last moment, after a tap.
  static constexpr float kSkippedOpeningTime = 0.99f;
  static constexpr const char* kLoopToEndTimeKey = "UI_EFFECT_LOOP_TO_END_TIME";

  UiPopupCommandCenterLevelUp() = default;
  UiPopupCommandCenterLevelUp(const UiPopupCommandCenterLevelUp& other);
  ~UiPopupCommandCenterLevelUp() override;

  Engine::Ref<Zov::Effect::EffectFrame::Frames::EffectAnimation> effectanimationRoot;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonSkip;
  Engine::Ref<Widgets::Label> labelInfo;
  Engine::Ref<Widgets::Widget> widgetList;
  Engine::Ref<Widgets::Widget> widgetItemList;
  Engine::Ref<Widgets::Grid> gridItems;
  Engine::Ref<UiFrameCommandCenterRewardItem> uiframeItem;
  Engine::Ref<Widgets::Widget> widgetUnlockModuleList;
  Engine::Ref<Widgets::Grid> gridUnlockModules;
  Engine::Ref<UiFrameCommandCenterUnlockModule> uiframeUnlockModule;
  Engine::Ref<Widgets::Label> labelLevelPre;
  Engine::Ref<Widgets::Label> labelLevelNext;
  Engine::Ref<Widgets::Label> labelTouchText;
  Engine::Ref<Widgets::Label> labelTouchTextLoop;

  // `rewardLevels`: each a level from which a rewarding rise started, in
  // order. An empty list closes at once.
  Engine::Ref<UiPopupCommandCenterLevelUp> SetData(const std::vector<int32_t>& rewardLevels);
  // The skip button.
  void Skip();
  bool Back() override;
  State EffectState() const { return _effectState; }
  // The levels still to show, the shown one not counted.
  const std::deque<int32_t>& RewardLevels() const { return _rewardLevels; }
  const std::vector<Engine::Ref<UiFrameCommandCenterRewardItem>>& VisibleItems() const { return _visibleItems; }
  const std::vector<Engine::Ref<UiFrameCommandCenterUnlockModule>>& VisibleModules() const { return _visibleModules; }

  int AudioKeyOpen() override { return 0; }
  int AudioKeyClose() override { return 0; }
  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void PlayEffectLevelUp(bool isSkipOpenAnimation);
  void StopEffectLevelUp();
  void StopMoveNextEffect();
  Engine::Ref<UiFrameCommandCenterRewardItem> PopItem();
  Engine::Ref<UiFrameCommandCenterUnlockModule> PopModule();
  void AllPush();

  State _effectState = State::Play;
  std::deque<int32_t> _rewardLevels;
  std::vector<Engine::Ref<UiFrameCommandCenterRewardItem>> _visibleItems;
  std::vector<Engine::Ref<UiFrameCommandCenterRewardItem>> _poolItems;
  std::vector<Engine::Ref<UiFrameCommandCenterUnlockModule>> _visibleModules;
  std::vector<Engine::Ref<UiFrameCommandCenterUnlockModule>> _poolModules;
  Engine::RoutineHandle _routineMoveNextEffect;
  EffectPopupSteps _steps{*this, _effectState, _routineMoveNextEffect};
  int32_t _totalLevelEffectCount = 0;
};

}  // namespace Zov::Scene::Ui::Content::Fx::CommandCenterLevelUp
