#pragma once
// The full-screen show that follows a star-up (star 1 is the recruitment of
// the captain): the spent pieces fly off, then the captain's illustration,
// the new star, the status before and after and a skill the new star opens,
// with a loading percentage. A tap jumps to the end; a tap at the end closes.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/math.h"
#include "platform/engine/routine.h"
#include "ui/framework/popup_content.h"
#include "ui/kit/ui_frame_handler.h"

namespace Widgets {
class AnimatedAlpha;
class Button;
class Label;
class Sprite;
class TextureWidget;
class Widget;
}  // namespace Widgets
namespace Zov::Effect::EffectFrame::Frames {
class EffectAnimation;
}
namespace Zov::Table {
struct hero_baseTableItem;
}
namespace Zov::Scene::Ui::Content {
class UiCaptainSkill;
class UIModelItemILust;
}  // namespace Zov::Scene::Ui::Content

namespace Zov::Scene::Ui::Content::Module::MotherTower::Popup {

// The spent pieces flying off a button, with the spending sound.
class UiFrameCaptainDeductionItem : public Vantel::Framework::UI::UiFrame, public DevKit_::UI_::IUiFrameHandler {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.MotherTower.Popup.UiFrameCaptainDeductionItem";
  static constexpr const char* kEffectName = "fx_ui_common_deduction";
  static constexpr int32_t kSound = 306024;

  UiFrameCaptainDeductionItem() = default;
  UiFrameCaptainDeductionItem(const UiFrameCaptainDeductionItem& other);
  ~UiFrameCaptainDeductionItem() override;

  Engine::Ref<Widgets::Widget> widgetPivot;

  // The effect shows minus `needCount`; the item itself is not shown.
  void PlayDeductionEffect(Engine::Vector3 worldPosition, int32_t needItemKey, int32_t needCount);
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

class UiPopupCaptainStarUpResult : public PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.MotherTower.Popup.UiPopupCaptainStarUpResult";
  static constexpr const char* kStateAcquireOpen = "ui_lobby_uipopupcaptainstarupresult_v01_01";
  static constexpr const char* kStateAcquireEnd = "ui_lobby_uipopupcaptainstarupresult_v01_02";
  static constexpr const char* kStateStarUpOpen = "ui_lobby_uipopupcaptainstarupresult_v02_01";
  static constexpr const char* kStateStarUpEnd = "ui_lobby_uipopupcaptainstarupresult_v02_02";
  // Where a skip puts the closing state: at its end.
  static constexpr float kSkipNormalizedTime = 0.98f;
  static constexpr int32_t kTextAcquired = 102439;
  static constexpr int32_t kTextOpenedSkill = 102463;
  static constexpr int32_t kTextTouch = 102368;
  static constexpr int32_t kTextCmd = 100331;
  static constexpr int32_t kTextSpd = 100337;
  static constexpr int32_t kTextAtk = 101661;
  static constexpr int32_t kTextDef = 100335;
  enum class State : int32_t { Play = 0, EnableSkip = 1, CompleteAnimation = 2 };

  UiPopupCaptainStarUpResult() = default;
  UiPopupCaptainStarUpResult(const UiPopupCaptainStarUpResult& other);
  ~UiPopupCaptainStarUpResult() override;

  Engine::Ref<UiFrameCaptainDeductionItem> uiframeDeductionItem;
  Engine::Ref<Zov::Effect::EffectFrame::Frames::EffectAnimation> effectanimationRoot;
  // Covers the popup: the touch-to-continue area.
  Engine::Ref<Widgets::Button> buttonClose;
  Engine::Ref<Widgets::TextureWidget> textureIlust;
  Engine::Ref<Widgets::Widget> widgetSkill;
  Engine::Ref<Widgets::Label> labelSkill;
  Engine::Ref<UiCaptainSkill> uiCaptainSkill;
  Engine::Ref<Widgets::Label> labelSkillName;
  Engine::Ref<Widgets::Widget> widgetStarUp;
  std::vector<Engine::Ref<Widgets::Sprite>> spriteStars;
  Engine::Ref<Widgets::Widget> widgetAcquired;
  Engine::Ref<Widgets::Label> labelAcquired;
  Engine::Ref<Widgets::Widget> widgetStatus;
  Engine::Ref<Widgets::Label> labelCmd, labelCmdBefore, labelCmdAfter;
  Engine::Ref<Widgets::Label> labelSpd, labelSpdBefore, labelSpdAfter;
  Engine::Ref<Widgets::Label> labelAtk, labelAtkBefore, labelAtkAfter;
  Engine::Ref<Widgets::Label> labelDef, labelDefBefore, labelDefAfter;
  Engine::Ref<Widgets::Label> labelTouch;
  Engine::Ref<Widgets::Sprite> spriteCaptainIcon;
  Engine::Ref<Widgets::Label> labelName;
  Engine::Ref<Widgets::Label> labelLoading;

  float _deductionAnimationDuration = 1.0f;
  float _startTimeLoadingProgress = 0.6f;
  float _durationLoadingProgress = 1.4f;
  float _startTimeShowStar = 1.0f;
  float _ilustOrthCameraOrthographicSize = 1.0f;

  // `heroKey` is the `hero_base` key reached; the pieces fly off
  // `deductionWorldPosition`. `delaySkip` is taken and not used. A key
  // without a row closes the popup at once.
  UiPopupCaptainStarUpResult& SetContent(const std::string& heroKey, int32_t level,
                                         Engine::Vector3 deductionWorldPosition, float delaySkip);
  // Runs once the pieces have flown (not when the show is skipped).
  UiPopupCaptainStarUpResult& SetOnCompleteDeductionEffect(std::function<void()> action);
  // The developer menu's opening: "captain=<hero_base key>;..." shows that
  // row at level 1.
  void SetQueueContent(const std::string& content);

  State EffectState() const { return _effectState; }
  int32_t HeroStar() const { return _heroStar; }
  const std::vector<Engine::Ref<Zov::Effect::EffectFrame::Frames::EffectAnimation>>& StarEffects() const {
    return _effectAnimationStar;
  }
  const std::vector<Engine::Ref<Widgets::AnimatedAlpha>>& StarAlphas() const { return _animatedAlphaStars; }

  bool Back() override;
  int AudioKeyOpen() override { return 0; }
  int AudioKeyClose() override { return 0; }
  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void OnClickClose();
  void ResetPopup();
  void ReleaseIlust();
  void SetIlust(const std::string& icon);
  void SetUI(const Table::hero_baseTableItem& row, int32_t level);
  void PlayRoot(const char* state, float normalizedTime, bool endCompletes);
  void ShowStarEffect(size_t index, bool play);
  Engine::Routine PlayEffect(int32_t needItem, int32_t needNum, Engine::Vector3 deductionWorldPosition);
  Engine::Routine PlayLoadingProgress(float delay, float duration);

  State _effectState = State::Play;
  int32_t _heroStar = 0;
  std::function<void()> _onCompleteDeductionEffect;
  std::vector<Engine::Ref<Zov::Effect::EffectFrame::Frames::EffectAnimation>> _effectAnimationStar;
  std::vector<Engine::Ref<Widgets::AnimatedAlpha>> _animatedAlphaStars;
  Engine::Ref<UIModelItemILust> _heroIlustModel;
  float _beforeIlustOrthCameraOrthographicSize = 0.0f;
  Engine::RoutineHandle _playEffect;
  Engine::RoutineHandle _loadingProgress;
  // Bumped by every reset, so an end of an earlier show's animation is ignored.
  uint64_t _show = 0;
};

}  // namespace Zov::Scene::Ui::Content::Module::MotherTower::Popup
