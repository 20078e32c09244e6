#pragma once
// One card per commander level passed: the level reached, the attack power
// gained, the skill points received and the step's rewards. The cards follow
// each other on a timer; a tap on the background skips to the last one, and
// the popup closes after the last card.
#include <cstdint>
#include <deque>
#include <vector>

#include "core/ui/ui_frame.h"
#include "platform/engine/routine.h"
#include "ui/framework/popup_content.h"
#include "ui/kit/ui_frame_handler.h"

namespace Widgets {
class Grid;
class Label;
class Sprite;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}

namespace Zov::Scene::Ui::Content::Commander {

class UiFrameRewardItem : public Vantel::Framework::UI::UiFrame, public DevKit_::UI_::IUiFrameHandler {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Commander.UiFrameRewardItem";
  UiFrameRewardItem();
  UiFrameRewardItem(const UiFrameRewardItem& other);
  ~UiFrameRewardItem() override;

  Engine::Ref<Widgets::Sprite> spriteItemIcon;
  Engine::Ref<Widgets::Label> labelItemCount;
  Engine::Ref<Widgets::Label> labelItemName;

  void SetItem(int32_t item_id, int32_t item_count);
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

class UiPopupLevelUpEffect : public PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Commander.UiPopupLevelUpEffect";
  static constexpr int32_t kTextAttackPower = 101925;
  static constexpr int32_t kTextSkillPoint = 103174;
  static constexpr int32_t kTextRewards = 103304;

  UiPopupLevelUpEffect();
  UiPopupLevelUpEffect(const UiPopupLevelUpEffect& other);
  ~UiPopupLevelUpEffect() override;

  Engine::Ref<DevKit_::Button_::ElementButton> buttonBg;
  Engine::Ref<Widgets::Label> labelLevel;
  Engine::Ref<Widgets::Label> labelAttackPowerTitle;
  Engine::Ref<Widgets::Label> labelAttackPowerValue;
  Engine::Ref<Widgets::Label> labelSkillPointTitle;
  Engine::Ref<Widgets::Label> labelSkillPointValue;
  Engine::Ref<Widgets::Label> labelRewards;
  Engine::Ref<Widgets::Grid> gridRewards;
  Engine::Ref<UiFrameRewardItem> uiframeRewardItem;
  std::vector<Engine::Ref<UiFrameRewardItem>> visibleItem;
  std::vector<Engine::Ref<UiFrameRewardItem>> poolItem;

  // Each level L stands for the step from L to L + 1; the cards follow in list order.
  UiPopupLevelUpEffect& SetLevels(const std::vector<int32_t>& levels);
  size_t WaitingLevels() const { return _levelQueue.size(); }

  void InitializePage() override;
  void OnClose() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void StartCard(int32_t level);
  void StopCard();
  void OnClickBg();
  void ShowRewards(int32_t rewardKey);
  // The cards from `level` on, one after another, then the close.
  Engine::Routine Card(int32_t level);
  Engine::Routine RepositionNextFrame();
  Engine::RoutineHandle _routine;
  std::deque<int32_t> _levelQueue;
};

}  // namespace Zov::Scene::Ui::Content::Commander
