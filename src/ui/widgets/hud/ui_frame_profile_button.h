#pragma once
// The commander block in a corner of the main screen: the portrait (to the
// commander page), the level, the action-point gauge, the force value with a
// button to its detail page, and a new mark when something on the commander
// page wants attention. A changed force value does not jump: its effect
// starts, and once the effect reaches its loop state the number counts from
// the old to the new value. When a home-base module finishes an upgrade that
// raises its force contribution, two trails fly from the module to the force
// and experience spots of the block.
#include <cstdint>
#include <memory>

#include "core/ui/ui_frame.h"
#include "platform/engine/routine.h"

namespace Widgets {
class Button;
class Label;
class Sprite;
class Widget;
}  // namespace Widgets
namespace Zov::Effect::EffectFrame::Frames {
class EffectAnimation;
}
namespace Zov::Data::Target {
class CommanderInformation;
class CommanderActionPoint;
class ForceValue;
class AccountProfile;
class OnResponseModuleUpgradeComplete;
class AchievementList;
class CommanderEquipment;
class CommanderSkillList;
class HeroInventory;
namespace Skin {
class TargetSkinMine;
}
namespace ConditionalUI {
class TargetUnlockedUI;
}
}  // namespace Zov::Data::Target
namespace Zov::Scene::Ui {
class UiCommanderProfile;
}

namespace Zov::Scene::Ui::Content {

class UiFrameProfileButton : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.UiFrameProfileButton";
  static constexpr const char* kStateStart = "fx_ui_attack_power_value_start";
  static constexpr const char* kStateLoop = "fx_ui_attack_power_value_loop";
  static constexpr const char* kStateEnd = "fx_ui_attack_power_value_end";
  static constexpr const char* kTrailForceIcon = "icon_attack_01";
  // The item whose icon the experience trail carries.
  static constexpr int32_t kTrailExpItem = 131200;

  UiFrameProfileButton() = default;
  UiFrameProfileButton(const UiFrameProfileButton& other);
  ~UiFrameProfileButton() override;

  Engine::Ref<Widgets::Button> buttonCommander;
  Engine::Ref<Widgets::Sprite> spriteBg;
  Engine::Ref<UiCommanderProfile> commanderProfile;
  Engine::Ref<Widgets::Widget> widgetNew;
  Engine::Ref<Widgets::Label> labelLevelValue;
  // A filled sprite.
  Engine::Ref<Widgets::Sprite> spritePow;
  Engine::Ref<Widgets::Button> buttonCommanderAbility;
  Engine::Ref<Effect::EffectFrame::Frames::EffectAnimation> effectanimationForceValue;
  Engine::Ref<Widgets::Label> labelForceValue;
  Engine::Ref<Widgets::Widget> widgetPivotExp;
  Engine::Ref<Widgets::Widget> widgetPivotExpEffect;
  Engine::Ref<Widgets::Widget> widgetPivotForce;
  Engine::Ref<Widgets::Widget> widgetPivotForceEffect;
  // Seconds the count takes.
  float _durationForceValueCountAnimation = 1.0f;

  // The handlers read the current state, never their argument.
  void UpdateCommander(const std::shared_ptr<Data::Target::CommanderInformation>& commander_information);
  void UpdateCommanderActionPoint(const std::shared_ptr<Data::Target::CommanderActionPoint>& action_point);
  void UpdateForceValue(const std::shared_ptr<Data::Target::ForceValue>& forceValue);
  void SetForceValue(int64_t forceValue, bool isImmediately);
  void UpdateAchievement(const std::shared_ptr<Data::Target::AchievementList>& achievements);
  void UpdateCommanderEquipment(const std::shared_ptr<Data::Target::CommanderEquipment>& equipment);
  void UpdateCommanderSkillList(const std::shared_ptr<Data::Target::CommanderSkillList>& skills);
  void UpdateHeroInventory(const std::shared_ptr<Data::Target::HeroInventory>& heroInventory);
  void UpdateUnlockedUI(const std::shared_ptr<Data::Target::ConditionalUI::TargetUnlockedUI>& unlocked);
  void UpdateSkinMine(const std::shared_ptr<Data::Target::Skin::TargetSkinMine>& skinMine);
  void UpdateAccountProfile(const std::shared_ptr<Data::Target::AccountProfile>& accountProfile);
  void RefreshProfile();
  void RefreshReddot();
  void OnModuleUpgradeComplete(const std::shared_ptr<Data::Target::OnResponseModuleUpgradeComplete>& data);
  void RefreshChangeForceValueAnimation(int64_t startValue, int64_t endValue, bool isImmediately);
  void StopChangeForceValueAnimation();
  Engine::Routine PlayForceValueCount(int64_t startValue, int64_t endValue);

  int64_t CurrentForceValue() const { return _currentForceValue; }
  bool IsCounting() const { return _routineForceValueCount.IsValid(); }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  void StartCount(int64_t startValue, int64_t endValue);

  int64_t _currentForceValue = 0;
  Engine::RoutineHandle _routineForceValueCount;
};

}  // namespace Zov::Scene::Ui::Content
