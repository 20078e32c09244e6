#pragma once
// The account summary: the commander's portrait, name, command-centre level
// and sector, and the device's UTC clock, written every second while the
// frame is open. Its openers decide what a tap on it does.
#include "core/ui/ui_frame.h"
#include "platform/rx/disposable.h"

namespace Widgets {
class Label;
class Sprite;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace Zov::Data::Target {
class AccountProfile;
class CommanderInformation;
class ModuleData;
}  // namespace Zov::Data::Target

namespace Zov::Scene::Ui::Content::Option {

class UiOptionAccountInfo : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Option.UiOptionAccountInfo";
  UiOptionAccountInfo() = default;
  UiOptionAccountInfo(const UiOptionAccountInfo& other);

  Engine::Ref<Widgets::Label> labelNickname, labelCommanderLevelTitle, labelCommanderLevel, labelUtcTime,
      labelSectornum;
  Engine::Ref<Widgets::Sprite> spriteCommander;
  Engine::Ref<DevKit_::Button_::ElementButton> ButtonOnTouch;

  void RefreshProfile(const Zov::Data::Target::AccountProfile& profile);
  void RefreshCommanderInformation(const Zov::Data::Target::CommanderInformation& information);
  void OnUpdateCommandCenter(const Zov::Data::Target::ModuleData& module);

  void OnOpen() override;
  void OnClose() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  void WriteUtcTime();
  Rx::Disposable _cancelableUtcTime;
};

}  // namespace Zov::Scene::Ui::Content::Option
