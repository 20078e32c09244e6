#pragma once
// The two special slots beside the commander's equipment on the commander
// page: the nuclear slot shows the convergence the nuclear module has
// activated (an open slot while none is, a lock while the module cannot be
// used), the battery slot is shown locked. Each keeps itself current while
// it is open and has a fixed tap.
#include <cstdint>
#include <memory>

#include "core/ui/ui_frame.h"

namespace Widgets {
class Sprite;
class Widget;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace Zov::Scene::Ui::Content::Module::Nuclear {
class UiSkillIconEquip;
}
namespace Zov::Data::Target {
class ModuleData;
}

namespace Zov::Scene::Ui::Content::Commander::Frame {

class UiFrameCommanderNuclearSlot : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Commander.Frame.UiFrameCommanderNuclearSlot";
  static constexpr const char* kCatalyticMainClass = "Zov.Scene.Ui.Content.Module.Nuclear.UiNuclearCatalyticMain";
  static constexpr const char* kFavoritesClass = "Zov.Scene.Ui.Content.Module.Nuclear.UiNuclearFavorites";
  // The action button's text of the convergence's information popup.
  static constexpr int32_t kTextBatteryInfoOk = 101879;

  UiFrameCommanderNuclearSlot();
  UiFrameCommanderNuclearSlot(const UiFrameCommanderNuclearSlot& other);
  ~UiFrameCommanderNuclearSlot() override;

  Engine::Ref<DevKit_::Button_::ElementButton> buttonNuclear;
  Engine::Ref<Widgets::Sprite> spriteAdd;
  Engine::Ref<Widgets::Sprite> spriteLocked;
  Engine::Ref<Widgets::Sprite> spriteIcon;

  void Refresh();
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  void OnClickNuclear();
};

class UiFrameCommanderBatterySlot : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Commander.Frame.UiFrameCommanderBatterySlot";
  static constexpr int32_t kTextNotAvailable = 102780;

  UiFrameCommanderBatterySlot();
  UiFrameCommanderBatterySlot(const UiFrameCommanderBatterySlot& other);
  ~UiFrameCommanderBatterySlot() override;

  Engine::Ref<DevKit_::Button_::ElementButton> buttonBattery;
  Engine::Ref<Widgets::Sprite> spriteAdd;
  Engine::Ref<Widgets::Sprite> spriteLocked;
  // The battery's icon frame; always hidden, as the slot is always locked.
  Engine::Ref<Module::Nuclear::UiSkillIconEquip> uiframeBattery;

  void Refresh();
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
};

}  // namespace Zov::Scene::Ui::Content::Commander::Frame
