#pragma once
// One active skill of a skill set: its effect, run time and cool-down, a live
// countdown on the game clock while it runs or cools down, and the button that
// uses it.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/rx/disposable.h"
#include "ui/framework/popup_content.h"

class XUIGrayScaler;
namespace Widgets {
class Label;
class Sprite;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace Zov::Data::Target {
class CommanderSkill;
}
namespace Zov::Scene::Ui::Content {
class UiCommanderSkillIcon;
}

namespace Zov::Scene::Ui::Content::Commander {

class UiPopupCommanderUseSkill : public PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Commander.UiPopupCommanderUseSkill";
  static constexpr int32_t kTextTimeRemaining = 101636;
  static constexpr int32_t kTextCooltime = 101820;
  static constexpr int32_t kTextUse = 101668;
  static constexpr int32_t kTextUsed = 105818;

  UiPopupCommanderUseSkill();
  UiPopupCommanderUseSkill(const UiPopupCommanderUseSkill& other);
  ~UiPopupCommanderUseSkill() override;

  Engine::Ref<Widgets::Label> labelPopupName;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonClose;
  Engine::Ref<UiCommanderSkillIcon> commanderskillIcon;
  Engine::Ref<Widgets::Label> labelTimeRemainingTitle;
  Engine::Ref<Widgets::Label> labelTimeRemaining;
  Engine::Ref<Widgets::Label> labelCooltimeTitle;
  Engine::Ref<Widgets::Label> labelCooltime;
  Engine::Ref<Widgets::Sprite> spriteLock;
  Engine::Ref<Widgets::Label> labelSkillDescription;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonUse;
  Engine::Ref<Widgets::Label> labelUseButton;

  // The skill of one group in one set.
  void SetContent(const std::string& presetKey, int32_t groupId);
  void RefreshSkillState();
  bool IsCountingDown() const { return static_cast<bool>(_cancelableTimer); }

  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void DisposeTimers();
  void OnClickUse();
  Engine::Ref<XUIGrayScaler> _grayScalerButton;
  std::string _presetKey;
  std::shared_ptr<Data::Target::CommanderSkill> _skill;
  Rx::Disposable _cancelableTimer;
  Rx::Disposable _cancelableEndTimer;
};

}  // namespace Zov::Scene::Ui::Content::Commander
