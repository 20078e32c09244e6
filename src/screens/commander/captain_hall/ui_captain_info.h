#pragma once
// One captain of the hall in full: name, title, history, statistics, the
// position or battle badge, equipment slots and active sets, with buttons to
// step through the captain's group (acquired or not), the detail status, the
// duty list, the history text and sharing.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/rx/disposable.h"

#include "ui/framework/ui_page_for_zov.h"

namespace Widgets {
class Button;
class Label;
class Sprite;
class Widget;
}  // namespace Widgets
namespace Widgets {
class TextureWidget;
}
namespace DevKit_::Toggle_ {
class ElementToggle;
}
namespace Zov::Scene::Ui::Content {
class UIModelItemILust;
}
namespace Zov::Effect::EffectFrame::Frames {
class EffectAnimation;
}

namespace Zov::Scene::Ui::Content::Module::MotherTower {

class UiFrameCaptainEquipmentSlots;
class UiFrameCaptainInfo;
class UiFrameCaptainEquipmentSetEffect;
class UiFrameCaptainSkill;

class UiCaptainInfo : public UiPageForZov {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.MotherTower.UiCaptainInfo";
  static constexpr const char* kNodeCaptainDuty = "Zov.Shortcut.Node.OpenUiCaptainDuty";
  static constexpr int32_t kTextTitle = 100182;
  static constexpr int32_t kTextCharacteristic = 102426;
  static constexpr int32_t kTextCharacteristicToast = 102780;
  static constexpr int32_t kTextPosition = 102873;
  static constexpr int32_t kTextHistory = 102908;
  static constexpr int32_t kTextCommand = 100331;
  static constexpr int32_t kTextSpeed = 100337;
  static constexpr int32_t kTextAttack = 101661;
  static constexpr int32_t kTextDefence = 100335;
  static constexpr int32_t kTextTotalAttack = 101925;
  static constexpr int32_t kTextShareMessage = 102442;
  static constexpr int32_t kTextShared = 102152;

  UiCaptainInfo() = default;
  UiCaptainInfo(const UiCaptainInfo&) = default;

  Engine::Ref<Widgets::Widget> widgetCaptain;
  Engine::Ref<Widgets::Widget> widgetHistory;
  Engine::Ref<Widgets::Label> labelName;
  Engine::Ref<Widgets::Label> labelTitle;
  Engine::Ref<Widgets::Label> labelHistory;
  Engine::Ref<Widgets::Label> labelCommandTitle, labelCommand;
  Engine::Ref<Widgets::Label> labelSpeedTitle, labelSpeed;
  Engine::Ref<Widgets::Label> labelAttackTitle, labelAttack;
  Engine::Ref<Widgets::Label> labelDefenceTitle, labelDefence;
  Engine::Ref<Widgets::Label> labelTotalAttackTitle, labelTotalAttack;
  Engine::Ref<Widgets::Widget> widgetInBattle;
  Engine::Ref<Widgets::Widget> widgetPlaced;
  Engine::Ref<Widgets::Sprite> spritePosition;
  Engine::Ref<Widgets::Button> buttonPrev;
  Engine::Ref<Widgets::Button> buttonNext;
  Engine::Ref<Widgets::Button> buttonCharacteristic;
  Engine::Ref<Widgets::Label> labelCharacteristic;
  Engine::Ref<Widgets::Button> buttonPosition;
  Engine::Ref<Widgets::Label> labelPosition;
  Engine::Ref<Widgets::Button> buttonHistory;
  Engine::Ref<Widgets::Label> labelHistoryButton;
  Engine::Ref<Widgets::Button> buttonCloseHistory;
  Engine::Ref<Widgets::Button> buttonDetailStatus;
  Engine::Ref<Widgets::Button> buttonShare;
  Engine::Ref<DevKit_::Toggle_::ElementToggle> toggleEquipView;
  Engine::Ref<UiFrameCaptainInfo> uiframeCaptainInfo;
  Engine::Ref<UiFrameCaptainEquipmentSlots> uiframeEquipmentSlots;
  Engine::Ref<UiFrameCaptainEquipmentSetEffect> uiframeEquipmentSetEffect;
  Engine::Ref<UiFrameCaptainSkill> uiframeCaptainSkill;
  // The illustration (a touch speaks a line) and the speech bubble.
  Engine::Ref<Widgets::TextureWidget> textureIlust;
  Engine::Ref<Widgets::Widget> widgetSpeechBubble;
  Engine::Ref<Widgets::Label> labelSpeechBubble;
  float _ilustOrthCameraOrthographicSize = 1.0f;
  // The information block's entrance: out, then the transition.
  Engine::Ref<Zov::Effect::EffectFrame::Frames::EffectAnimation> effectAnimationInfo;
  float _delayOpenAnimation = 0.3f;
  static constexpr const char* kStateOut = "ui_uicaptaininfo_captain_out";
  static constexpr const char* kStateTransition = "ui_uicaptaininfo_captain_transition";
  // A spoken line stays at least this long.
  static constexpr double kSpeechSeconds = 2.0;

  // Shows that captain (an empty or unknown key changes nothing shown).
  UiCaptainInfo& SetHeroListKey(const std::string& listKey);
  void RefreshHeroData();
  // -1 the previous captain of the group, +1 the next, wrapping round.
  void MoveCaptain(int32_t step);

  const std::string& HeroListKey() const { return _heroListKey; }
  const std::vector<std::string>& HeroListKeyList() const { return _heroListKeyList; }
  const std::vector<int32_t>& HeroSpeechKeys() const { return _heroSpeechKeys; }
  // A line of the captain, picked at random, with its voice; nothing while
  // one is being spoken or for a captain without lines.
  void ShowSpeechBubble();
  void HideSpeechBubble(bool stopAudio);
  bool IsSpeaking() const { return _speaking; }
  void RefreshCaptainIlust(const std::string& icon);
  UiCaptainInfo& ResizeCaptainIlust();
  void ReleaseCaptainIlust();
  // With `skip` the transition starts at its end, at once.
  void PlayOpenAnimation(bool skip);
  void StopOpenAnimation();
  const Engine::Ref<UIModelItemILust>& HeroIlustModel() const { return _heroIlustModel; }

  void InitializePage() override;
  void OnOpen() override;
  void OnWakeUp() override;
  void OnSleep() override;
  void OnClose() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void ShowHistory(bool shown);
  void OpenDetailStatus();
  void OpenShare();

  std::string _heroListKey;
  std::vector<std::string> _heroListKeyList;
  std::vector<int32_t> _heroSpeechKeys;
  // What stops the voice playing, or none.
  std::function<void(float delay, float fade)> _audioVoice;
  Engine::Ref<UIModelItemILust> _heroIlustModel;
  Rx::Disposable _routineSpeechBubble;
  Rx::Disposable _routinePlayOpenAnimation;
  bool _speaking = false;
};

}  // namespace Zov::Scene::Ui::Content::Module::MotherTower
