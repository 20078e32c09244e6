#pragma once
// The field HUD's edge frames: the left frame that hosts the fleet
// information frame with its maintenance shortcut, the right frame that hosts
// the home navigation, and the bottom frame with the button that brings the
// camera back to the player's station while another sector is in view.
#include <cstdint>
#include <functional>
#include <memory>

#include "core/ui/ui_frame.h"

#include "ui/framework/ui_page_for_zov.h"

namespace Widgets {
class Label;
class Sprite;
class Widget;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace Zov::Data::Target {
class OnViewSectorChanged;
}

namespace Zov::Scene::Ui::Content::Field::Main {

class UiFieldMainLeftFrame : public UiPageForZov {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Field.Main.UiFieldMainLeftFrame";
  UiFieldMainLeftFrame() = default;
  UiFieldMainLeftFrame(const UiFieldMainLeftFrame&) = default;

  Engine::Ref<Widgets::Widget> widgetFleetInfo;
  Engine::Ref<Widgets::Widget> widgetUiConditions;

  void InitializePage() override;
  void OnOpen() override;
  void OnClose() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

// The maintenance shortcut: shown in the field while the built maintenance
// bay can act (destroyed ships to repair, or a repair running to speed up).
class UiFieldFleetInfoFrame : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Field.Main.UiFieldFleetInfoFrame";
  static constexpr int32_t kTextNothingToRepair = 102260;
  UiFieldFleetInfoFrame() = default;
  UiFieldFleetInfoFrame(const UiFieldFleetInfoFrame&) = default;

  Engine::Ref<DevKit_::Button_::ElementButton> buttonMaintenance;
  Engine::Ref<Widgets::Sprite> spriteMaintenanceButtonDefault;
  Engine::Ref<Widgets::Sprite> spriteMaintenanceButtonSpeedup;

  void RefreshMaintenanceButton();
  // A change of the VIP state, the ship list or the maintenance bay.
  void UpdateVip();
  void UpdateByShipData();
  void UpdateByMaintenanceModuleData();
  void OnClickMaintenance();

  void Awake() override;
  void OnOpen() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

class UiFieldMainRightFrame : public UiPageForZov {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Field.Main.UiFieldMainRightFrame";
  UiFieldMainRightFrame() = default;
  UiFieldMainRightFrame(const UiFieldMainRightFrame&) = default;

  Engine::Ref<Widgets::Widget> widgetHomeNavigation;

  void OnOpen() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

class UiFieldMainBottomFrame : public UiPageForZov {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Field.Main.UiFieldMainBottomFrame";
  static constexpr int32_t kTextReturn = 103048;
  UiFieldMainBottomFrame() = default;
  UiFieldMainBottomFrame(const UiFieldMainBottomFrame&) = default;

  Engine::Ref<DevKit_::Button_::ElementButton> buttonReturn;
  Engine::Ref<Widgets::Label> labelReturn;
  Engine::Ref<Widgets::Widget> widgetUiConditions;

  // The return button shows exactly while another sector than the home one is viewed.
  void OnViewSectorChanged(const std::shared_ptr<Data::Target::OnViewSectorChanged>& view);

  void InitializePage() override;
  void OnOpen() override;
  void OnClose() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

// The button that takes the player back to the home base.
class UiToLobbyShortcut : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Field.Main.UiToLobbyShortcut";
  static constexpr int32_t kTextLobby = 101105;
  UiToLobbyShortcut() = default;
  UiToLobbyShortcut(const UiToLobbyShortcut&) = default;

  Engine::Ref<DevKit_::Button_::ElementButton> buttonLobby;
  Engine::Ref<Widgets::Label> labelLobby;

  void OnButtonLobby();
  void Awake() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

// What the home-base button asks of the layers above it, installed at
// start-up: run the cached node that changes to the home base.
struct ToLobbySeamsT {
  std::function<void()> goToLobby;
};
ToLobbySeamsT& ToLobbySeams();

}  // namespace Zov::Scene::Ui::Content::Field::Main
