#pragma once
// The commander's information block: nickname, level, total power, total
// kills, nation, sector, slogan and the big portrait, with the ways to change
// the slogan, the nickname, the nation and the appearance. It holds no state:
// it shows what its page's last Refresh wrote.
#include <cstdint>

#include "core/ui/ui_frame.h"
#include "ui/kit/ui_frame_handler.h"

namespace Widgets {
class Label;
class Sprite;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}

namespace Zov::Scene::Ui::Content::Commander {

class UiFrameCommanderInfo : public Vantel::Framework::UI::UiFrame, public DevKit_::UI_::IUiFrameHandler {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Commander.UiFrameCommanderInfo";
  static constexpr const char* kAppearanceClass = "Zov.Scene.Ui.Content.Commander.UiCommanderChangeAppearance";
  static constexpr int32_t kTextLevel = 103194;
  static constexpr int32_t kTextTotalPower = 101925;
  static constexpr int32_t kTextTotalKill = 102777;
  static constexpr int32_t kTextNation = 101362;
  static constexpr int32_t kTextSector = 101595;
  static constexpr int32_t kTextChangeSlogan = 101921;
  static constexpr int32_t kTextAppearance = 103439;

  UiFrameCommanderInfo();
  UiFrameCommanderInfo(const UiFrameCommanderInfo& other);
  ~UiFrameCommanderInfo() override;

  Engine::Ref<Widgets::Label> labelUserName;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonChangeName;
  Engine::Ref<Widgets::Label> labelLevelTitle;
  Engine::Ref<Widgets::Label> labelLevel;
  Engine::Ref<Widgets::Label> labelTotalPowerTitle;
  Engine::Ref<Widgets::Label> labelTotalPower;
  Engine::Ref<Widgets::Label> labelTotalKillTitle;
  Engine::Ref<Widgets::Label> labelTotalKill;
  Engine::Ref<Widgets::Label> labelNationTitle;
  Engine::Ref<Widgets::Label> labelNation;
  Engine::Ref<Widgets::Sprite> spriteNation;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonChangeNation;
  Engine::Ref<Widgets::Label> labelSectorTitle;
  Engine::Ref<Widgets::Label> labelSector;
  Engine::Ref<Widgets::Label> labelSlogan;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonChangeSlogan;
  Engine::Ref<Widgets::Label> labelChangeSloganButton;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonProfile;
  Engine::Ref<Widgets::Sprite> spriteCommanderBig;

  // Writes every value from the data store as it stands.
  void Refresh();
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
};

}  // namespace Zov::Scene::Ui::Content::Commander
