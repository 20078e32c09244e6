#pragma once
// The full-screen celebration of a captain's rise in level: the level reached
// and the four fighting values before and after it, over an animation. A tap
// is ignored while the opening part plays; once the loop part shows, a tap or
// the back key closes it. It never closes by itself, and while open the
// trigger system knows a full-scene effect is showing.
#include <cstdint>
#include <string>

#include "ui/framework/popup_content.h"

namespace Widgets {
class Label;
}
namespace DevKit_::Button_ {
class ElementButton;
}
namespace Zov::Effect::EffectFrame::Frames {
class EffectAnimation;
}

namespace Zov::Scene::Ui::Content::Fx::CaptainLevelUp {

class UiPopupCaptainLevelUp : public PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Fx.CaptainLevelUp.UiPopupCaptainLevelUp";
  enum class State : int32_t { Play = 0, EnableSkip = 1, CompleteAnimation = 2 };
  static constexpr const char* kStateOpen = "ui_field_popup_captain_lvup01";
  static constexpr const char* kStateLoop = "ui_field_popup_captain_lvup02";
  static constexpr const char* kTriggerTarget = "FullSceneEffect";
  static constexpr int32_t kTextCmd = 100331;
  static constexpr int32_t kTextSpd = 100337;
  static constexpr int32_t kTextAtk = 101661;
  static constexpr int32_t kTextDef = 100335;
  static constexpr int32_t kTextTouch = 102368;

  UiPopupCaptainLevelUp() = default;
  UiPopupCaptainLevelUp(const UiPopupCaptainLevelUp& other);
  ~UiPopupCaptainLevelUp() override;

  Engine::Ref<Zov::Effect::EffectFrame::Frames::EffectAnimation> effectanimationRoot;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonSkip;
  Engine::Ref<Widgets::Label> labelLevel;
  Engine::Ref<Widgets::Label> labelCmd, labelCmdBefore, labelCmdAfter;
  Engine::Ref<Widgets::Label> labelSpd, labelSpdBefore, labelSpdAfter;
  Engine::Ref<Widgets::Label> labelAtk, labelAtkBefore, labelAtkAfter;
  Engine::Ref<Widgets::Label> labelDef, labelDefBefore, labelDefAfter;
  Engine::Ref<Widgets::Label> labelTouchText;

  // Fills the values of the captain `heroId` (a hero_base key) and plays;
  // without its row or either level's status row it logs and closes.
  Engine::Ref<UiPopupCaptainLevelUp> SetData(const std::string& heroId, int32_t beforeLevel, int32_t currentLevel);
  // The skip button: closes once the opening part is over.
  void Skip();
  bool Back() override;
  State EffectState() const { return _effectState; }

  int AudioKeyOpen() override { return 0; }
  int AudioKeyClose() override { return 0; }
  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  State _effectState = State::Play;
};

}  // namespace Zov::Scene::Ui::Content::Fx::CaptainLevelUp
