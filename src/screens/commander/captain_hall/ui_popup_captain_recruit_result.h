#pragma once
// What a recruitment gave: the spent tickets fly off, the recruitment scene
// plays behind the result (a tap on skip ends it), then the items appear one
// after another, and at the end the buttons come back: close, and recruit
// again with the same ticket. Captains this result made recruitable are
// announced once the reveal is over. The scene is one shared effect that the
// recruitment page's frame and this popup's frame show through a texture.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/ui_frame.h"
#include "platform/engine/math.h"
#include "platform/engine/routine.h"
#include "screens/commander/captain_hall/ui_captain_gacha.h"
#include "ui/framework/popup_content.h"
#include "ui/kit/ui_frame_handler.h"

namespace Widgets {
class Button;
class TweenAlpha;
class Grid;
class Label;
class Sprite;
class TextureWidget;
class Widget;
}  // namespace Widgets
namespace Zov::Data::Target {
class Inventory;
}
namespace Zov::Scene::Ui::Content {
class UiItem;
}
namespace Zov::Effect::EffectFrame {
class EffectHandlerCore;
}
namespace Zov::Effect::EffectFrame::Frames {
class EffectAnimation;
}

namespace Zov::Scene::Ui::Content::Module::MotherTower {

// The recruitment scene, filmed into a texture. Every open instance shows the
// one shared scene; the scene goes back to the pool when the last closes.
class UiFrameCaptainRecruitEffect : public Vantel::Framework::UI::UiFrame, public DevKit_::UI_::IUiFrameHandler {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.MotherTower.UiFrameCaptainRecruitEffect";
  static constexpr const char* kEffectName = "fx_ui_uipopupcaptainrecruit_scene";
  static constexpr const char* kStateNormalOpen = "fx_ui_uipopupcaptainrecruit_scene_normal_open";
  static constexpr const char* kStateAdvancedOpen = "fx_ui_uipopupcaptainrecruit_scene_advanced_open";
  static constexpr const char* kStateIdle = "fx_ui_uipopupcaptainrecruit_scene_common_idle";

  UiFrameCaptainRecruitEffect() = default;
  UiFrameCaptainRecruitEffect(const UiFrameCaptainRecruitEffect& other);
  ~UiFrameCaptainRecruitEffect() override;

  Engine::Ref<Widgets::TextureWidget> texture;

  // Plays the opening of the scene; `onEnd` runs when it ends or is cut
  // short, and at once when there is no scene to play.
  UiFrameCaptainRecruitEffect& PlayGacha(bool isNormal, std::function<void()> onEnd);
  // Cuts the scene short (its end action runs) and lets it idle.
  UiFrameCaptainRecruitEffect& StopGachaAndPlayIdle();
  // The same, as the recruitment page asks it by message.
  void OnMessagePlayIdle() { StopGachaAndPlayIdle(); }
  UiFrameCaptainRecruitEffect& SetActivateTexture(bool active);
  // The scene's current state, "" when there is none.
  static std::string CurrentState();
  static int32_t OpenFrameCount();

  void OnOpen() override;
  void OnClose() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

namespace Popup {

// One revealed item: invisible from `Set` until its animation plays.
class UiFrameCaptainRecruitResultItem : public Vantel::Framework::UI::UiFrame, public DevKit_::UI_::IUiFrameHandler {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.MotherTower.Popup.UiFrameCaptainRecruitResultItem";
  static constexpr const char* kGradeEffect = "fx_ui_item_recruitment_grad_{0:00}";
  static constexpr int32_t kGradeEffectFrom = 4;
  // How long the item takes to fade in.
  static constexpr float kAppearSeconds = 0.3f;

  UiFrameCaptainRecruitResultItem() = default;
  UiFrameCaptainRecruitResultItem(const UiFrameCaptainRecruitResultItem& other);
  ~UiFrameCaptainRecruitResultItem() override;

  Engine::Ref<UiItem> itemSlot;
  Engine::Ref<Widgets::Label> labelName;
  Engine::Ref<Widgets::Widget> widgetAnimationRoot;
  Engine::Ref<Widgets::Widget> widgetPivotGrade;
  Engine::Ref<Widgets::Widget> widgetPivotAppear;

  UiFrameCaptainRecruitResultItem& Set(const Data::Source::Packet::ResultItem& item);
  void PlayAnimation();
  bool isPlaying() const;
  Engine::Ref<Widgets::Widget> WidgetPivotAppear() const { return widgetPivotAppear; }
  int32_t GachaKey() const { return _gachaKey; }
  // The item's alpha: 0 until the animation has played.
  float Alpha() const;

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  Engine::Routine Appear();
  void StopGradeEffect();
  int32_t _gachaKey = 0;
  int32_t _grade = 0;
  Engine::RoutineHandle _appear;
  std::shared_ptr<Zov::Effect::EffectFrame::EffectHandlerCore> _gradeEffect;
};

// The spent tickets flying off the pressed button.
class UiFrameCaptainRecruitDeductionItem : public Vantel::Framework::UI::UiFrame,
                                           public DevKit_::UI_::IUiFrameHandler {
 public:
  static constexpr const char* FullName =
      "Zov.Scene.Ui.Content.Module.MotherTower.Popup.UiFrameCaptainRecruitDeductionItem";
  static constexpr const char* kEffectName = "fx_ui_common_deduction";

  UiFrameCaptainRecruitDeductionItem() = default;
  UiFrameCaptainRecruitDeductionItem(const UiFrameCaptainRecruitDeductionItem& other);
  ~UiFrameCaptainRecruitDeductionItem() override;

  Engine::Ref<Widgets::Widget> widgetPivot;

  void PlayDeductionEffect(Engine::Vector3 worldPosition, int32_t consumeCount);
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

// A plain result cell: the item with its count and its name.
class UiFrameResultItem : public Vantel::Framework::UI::UiFrame, public DevKit_::UI_::IUiFrameHandler {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.MotherTower.Popup.UiFrameResultItem";

  UiFrameResultItem() = default;
  UiFrameResultItem(const UiFrameResultItem& other);
  ~UiFrameResultItem() override;

  Engine::Ref<UiItem> itemSlot;
  Engine::Ref<Widgets::Label> labelName;

  // Shows the cell; an item or count that is no number leaves it empty.
  UiFrameResultItem& Set(const Data::Source::Packet::ResultItem& item);
  // Hides the cell.
  UiFrameResultItem& SetEmpty();
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

class UiPopupCaptainRecruitResult : public PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.MotherTower.Popup.UiPopupCaptainRecruitResult";
  static constexpr const char* kCaptainListNode = "Zov.Shortcut.Node.OpenUiCaptainList";
  static constexpr const char* kRootState = "ui_lobby_uipopupresultitem_recruitment_02";
  static constexpr int32_t kTextName = 102417;
  static constexpr int32_t kTextRecruitAgain = 102419;
  static constexpr int32_t kSoundManyItems = 303061;
  enum class State : int32_t { Play = 0, EnableSkip = 1, CompleteAnimation = 2 };

  UiPopupCaptainRecruitResult() = default;
  UiPopupCaptainRecruitResult(const UiPopupCaptainRecruitResult& other);
  ~UiPopupCaptainRecruitResult() override;

  Engine::Ref<Widgets::Label> labelPopupName;
  Engine::Ref<Widgets::Widget> widgetItemList;
  std::vector<Engine::Ref<Widgets::Grid>> gridRows;
  Engine::Ref<UiFrameCaptainRecruitResultItem> uiframeResultItem;
  Engine::Ref<Widgets::Widget> widgetAppearEffects;
  Engine::Ref<Widgets::Widget> widgetBottom;
  Engine::Ref<Widgets::Button> buttonClose;
  Engine::Ref<Widgets::Button> buttonUseItem;
  Engine::Ref<Widgets::Label> labelUseItem;
  Engine::Ref<Widgets::Label> labelUseItemCount;
  Engine::Ref<Widgets::Sprite> spriteUseItemIcon;
  Engine::Ref<Widgets::Widget> widgetCover;
  Engine::Ref<Widgets::Button> buttonSkip;
  Engine::Ref<UiFrameCaptainRecruitDeductionItem> uiframeDeductionItem;
  Engine::Ref<Zov::Effect::EffectFrame::Frames::EffectAnimation> effectanimationRoot;
  Engine::Ref<Widgets::Widget> widgetSceneRoot;

  float _visibleItemInterval = 1.5f;
  float _visibleItemExtraDelay = 1.0f;
  float _delayOpenCaptainAcquirableAlarm = 1.0f;
  float _deductionAnimationDuration = 1.0f;
  float _delayPlayResultItemAnimation = 1.0f;

  UiPopupCaptainRecruitResult& SetContent(int32_t gachaItemKey, bool isOnce,
                                          const std::vector<Data::Source::Packet::ResultItem>& resultItems,
                                          bool isSkipOpenAnimation, Engine::Vector3 deductionWorldPosition,
                                          int32_t consumeCount);
  void OnUpdateInventoryData(const std::shared_ptr<Data::Target::Inventory>& inventory);
  void OnUpdateHeroGachaResultNotify(const std::shared_ptr<Data::Target::DataHero::OnHeroGachaResultNotify>& data);
  // `SetContent` with what the recruitment page sends by message.
  void SetRecruitResult(const UiCaptainGacha::RecruitResult& result);

  State EffectState() const { return _effectState; }
  // The bottom widget's fade-in, looked up when the popup initialises.
  Engine::Ref<Widgets::TweenAlpha> TweenAlphaBottom() const { return _tweenAlphaBottom; }
  const std::vector<std::string>& NewHeroListKeys() const { return _newHeroListKeys; }
  const std::vector<Engine::Ref<UiFrameCaptainRecruitResultItem>>& VisibleItems() const { return _visibleItems; }
  Engine::Ref<UiFrameCaptainRecruitEffect> RecruitEffect() const { return _uiFrameCaptainRecruitEffect; }
  // The captains a result made recruitable, in the order the alarm shows them.
  static std::vector<std::string> NewlyRecruitable(const std::vector<Data::Source::Packet::ResultItem>& items);

  bool Back() override;
  int AudioKeyOpen() override { return 0; }
  int AudioKeyClose() override { return 0; }
  void InitializePage() override;
  void OnOpen() override;
  void OnClose() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void OnClickUseItem();
  void OnClickSkip();
  void StopRoutines();
  Engine::Ref<UiFrameCaptainRecruitEffect> EnsureRecruitEffect();
  void OnSceneEnd();
  Engine::Routine PlayEffect(bool isNormal, std::vector<Data::Source::Packet::ResultItem> resultItems,
                             Engine::Vector3 deductionWorldPosition, int32_t consumeCount);
  Engine::Routine PlayRewardItemEffect();
  Engine::Routine RepositionNextFrame();

  int32_t _gachaItemKey = 0;
  bool _isOnceGacha = true;
  int32_t _consumeCount = 0;
  State _effectState = State::CompleteAnimation;
  std::vector<std::string> _newHeroListKeys;
  std::vector<Engine::Ref<UiFrameCaptainRecruitResultItem>> _visibleItems;
  std::vector<Engine::Ref<UiFrameCaptainRecruitResultItem>> _poolItems;
  Engine::Ref<UiFrameCaptainRecruitEffect> _uiFrameCaptainRecruitEffect;
  Engine::Ref<Widgets::TweenAlpha> _tweenAlphaBottom;
  Engine::RoutineHandle _playEffect;
  Engine::RoutineHandle _playRewardItemEffect;
  // Bumped by each new show, so a scene end of an earlier show is ignored.
  uint64_t _show = 0;
};

}  // namespace Popup
}  // namespace Zov::Scene::Ui::Content::Module::MotherTower
