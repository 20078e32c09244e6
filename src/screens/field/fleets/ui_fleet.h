#pragma once
// One entry of the galaxy map's fleet list: the fleet's badge and, while the
// list is unfolded, a detail row beside it (status, amount, a bar and at most
// one action) that follows the fleet's command: a fleet under way can be sped
// up, one that stays at a target can be recalled, a rally member opens the
// rally's status. Tapping the entry takes the map to the fleet. While the
// fleet fights, the map's pushes drive its HP displays, a damage number and
// a banner of the captain skills that triggered.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ui/ui_frame.h"
#include "data/records/fleet_records.h"
#include "platform/engine/date_time.h"
#include "platform/rx/disposable.h"
#include "platform/rx/observable.h"
#include "platform/rx/subject.h"
#include "ui/kit/ui_frame_handler.h"

class XUILabel;
namespace Widgets {
class Label;
class Sprite;
class TweenAlpha;
class TweenPosition;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace DevKit_::ProgressBar_ {
class ElementProgressBarLong;
}
namespace Zov::Data::Target {
class Fleet;
class OnAddFieldEntities;
}  // namespace Zov::Data::Target
namespace Zov::Scene::Ui::Content {
class UiFleetIcon;
}

namespace Zov::Scene::Ui::Content::Field::Main {

class UiFleetUnfolded : public Vantel::Framework::UI::UiFrame, public DevKit_::UI_::IUiFrameHandler {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Field.Main.UiFleetUnfolded";
  using Self = Engine::Ref<UiFleetUnfolded>;

  UiFleetUnfolded() = default;
  // Settings only: a copy runs no time updater.
  UiFleetUnfolded(const UiFleetUnfolded& other);
  ~UiFleetUnfolded() override;

  Engine::Ref<Widgets::Label> labelStatus;
  Engine::Ref<Widgets::Label> labelAmount;
  Engine::Ref<DevKit_::ProgressBar_::ElementProgressBarLong> progressbarGauge;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonAction;
  Engine::Ref<Widgets::Label> labelAction;

  Engine::Ref<DevKit_::ProgressBar_::ElementProgressBarLong> ProgressbarGauge() const { return progressbarGauge; }
  Self Init();
  Self Release();
  Self SetStatus(const std::string& text);
  Self SetAmount(const std::string& text);
  Self SetButton(const std::string& label, std::function<void()> onClick);
  Self SetButtonDisable();
  // Count mode: the bar over min..max at value, the amount "value / max".
  Self SetProgressBar(int64_t min, int64_t max, int64_t value);
  // Time mode: the bar over start..end on the synchronised clock, the amount
  // the time left, both kept up every frame until the end.
  Self SetProgressBar(const Engine::DateTime& start, const Engine::DateTime& end);
  bool IsTimeUpdating() const { return static_cast<bool>(_disposableProgressTime); }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void OnDestroy() override;

 private:
  void StopTimeUpdater();
  Rx::Disposable _disposableProgressTime;
};

class UiFleet : public Vantel::Framework::UI::UiFrame, public DevKit_::UI_::IUiFrameHandler {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Field.Main.UiFleet";
  using Self = Engine::Ref<UiFleet>;
  using Fleet = Data::Target::Fleet;
  using Command = Data::Source::Packet::FleetCarrierEntityCommand;

  static constexpr int32_t kTextAssembleStatus = 104521;
  static constexpr int32_t kTextSpeedUp = 100396;
  static constexpr int32_t kTextReturn = 103048;
  static constexpr int32_t kTextRecallTitle = 101671;
  static constexpr int32_t kTextRecallMessage = 102191;
  static constexpr int32_t kTextAssembleTitle = 101662;
  static constexpr const char* kGuildBattleNode = "Zov.Shortcut.Node.Guild.OpenUiGuildBattle";
  static constexpr const char* kAssembleStatusPage = "Zov.Scene.Ui.Content.Module.ControlCenter.UiAssembleStatus";
  static constexpr const char* kNoCaptainSprite = "icon_battle_defeat_01";

  // A captain skill that triggered in a fight, named for the player.
  struct TriggerSkill {
    TriggerSkill(std::string captainId, std::string skillName)
        : CaptainId(std::move(captainId)), SkillName(std::move(skillName)) {}
    std::string CaptainId;
    std::string SkillName;
  };
  // One captain's distinct skills of one frame, in order of first appearance.
  struct ActivatedTriggerSkill {
    ActivatedTriggerSkill(std::string captainId, const std::vector<std::string>& skillNames)
        : CaptainId(std::move(captainId)), SkillNames(skillNames) {}
    std::string CaptainId;
    std::vector<std::string> SkillNames;
  };

  UiFleet() = default;
  // Settings only: a copy shows no fleet and holds no icon or subscription.
  UiFleet(const UiFleet& other);
  ~UiFleet() override;

  Engine::Ref<Widgets::TweenPosition> tweenpositionFoldingRoot;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonFoldingRoot;
  Engine::Ref<UiFleetUnfolded> uiframeUnfold;
  Engine::Ref<UiFleetUnfolded> uiframeUnfoldBattle;
  Engine::Ref<Engine::Transform> transformFleetIconRoot;
  Engine::Ref<Widgets::TweenAlpha> tweenalphaOnTriggerSkill;
  Engine::Ref<Widgets::TweenPosition> tweenpositionTriggerSkillRoot;
  Engine::Ref<Widgets::Label> labelTriggerSkillName;
  Engine::Ref<Widgets::Sprite> spriteUseTriggerSkillCaptainIcon;
  Engine::Ref<Engine::Transform> transformLabelEffectPivot;
  Engine::Ref<UiFleetIcon> fleetIconTemplate;
  float onTriggerSkillHangDuration = 0.25f;

  const std::shared_ptr<Fleet>& FleetInfo() const { return _fleetInfo; }
  Engine::Ref<DevKit_::Button_::ElementButton> ButtonFoldingRoot() const { return buttonFoldingRoot; }
  // Made on first read.
  Engine::Ref<UiFleetIcon> FleetIcon();
  bool IsFolded() const { return _isFolded; }

  Self Init();
  void Set(const std::shared_ptr<Fleet>& fleetInfo, bool isFold);
  Self SetInternal();
  void Release(std::function<void(const Self&)> onHideComplete);
  void Unfold();
  void Fold();
  Rx::Observable<Self> ObservableShow();
  Rx::Observable<Self> ObservableHide();
  void OnClickReturn(const std::shared_ptr<Fleet>& fleetInfo);
  void OnClickAcceleration(const std::shared_ptr<Fleet>& fleetInfo);
  void OnClickStatus(const std::shared_ptr<Fleet>& fleetInfo);

  void OnAddFieldEntities(const std::shared_ptr<Data::Target::OnAddFieldEntities>& data);
  void SetTriggerSkillCaptainIcon(const std::optional<std::string>& captainKey);
  Rx::Observable<Self> ObservableShowTriggerSkill();
  Rx::Observable<Self> ObservableHideTriggerSkill();

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  struct Bindings;
  void Subscribe();
  void Unsubscribe();
  void SetAnimation(const Rx::Observable<Self>& animation, std::function<void(const Self&)> onEnd = nullptr);
  void DisposeAnimation();
  void ResetTriggerSkillBanner();
  Rx::Observable<Self> PlayTriggerSkills(const std::vector<TriggerSkill>& skills);
  void OnBodyClick();

  std::shared_ptr<Fleet> _fleetInfo;
  Engine::Ref<UiFleetIcon> _fleetIcon;
  std::shared_ptr<Rx::Subject<Self>> _subjectOnTweenFinished;
  Rx::Disposable _dispoableTween;
  std::shared_ptr<Rx::Subject<TriggerSkill>> _subjectOnTriggerSkill;
  Rx::Disposable _dispoableOnTriggerSkill;
  std::optional<Rx::Observable<Self>> _observableOnTriggerSkill;
  std::shared_ptr<Rx::Subject<Self>> _subjectOnTriggerSkillTweenFinished;
  bool _isFolded = false;
  Command _oldFleetCommand = Command::None;
  std::unique_ptr<Bindings> _bindings;
};

}  // namespace Zov::Scene::Ui::Content::Field::Main
