#pragma once
// The pages of the home base that live on the 3D contents root: the page that
// holds the command ring over a picked module (and the mine-type choice), the
// page that hosts the module HUDs and state icons, and the page of the
// roaming ships' HUDs. A Back that reaches the two host pages is consumed
// there, so the back key never takes the base's HUDs away.
#include <memory>

#include "ui/framework/ui_page_for_zov.h"

namespace Zov::Scene::Ui {
class IEventHandler;
}

namespace Zov::Scene::Ui::Content::Lobby {

class UiLobbyModuleCommandRoot : public UiPageForZov {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Lobby.UiLobbyModuleCommandRoot";
  static constexpr const char* kSelectMineTypeClass = "Zov.Scene.Ui.Content.Lobby.UiLobbyHudSelectMineType";
  UiLobbyModuleCommandRoot() = default;
  UiLobbyModuleCommandRoot(const UiLobbyModuleCommandRoot& other) : UiPageForZov(other) {}
  ~UiLobbyModuleCommandRoot() override;
  void InitializePage() override;

 private:
  // Closes every ring and every mine-type choice open on this page.
  void CloseCommands();
  std::shared_ptr<IEventHandler> _closeHandler;
};

class UiLobbyModule : public UiPageForZov {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Lobby.UiLobbyModule";
  UiLobbyModule() = default;
  UiLobbyModule(const UiLobbyModule& other) : UiPageForZov(other) {}
  ~UiLobbyModule() override;
  bool Back() override { return true; }
  // Its plates keep off the home base's HUD frames (the main and root
  // frames' tiles), whichever opens first.
  void InitializePage() override;
};

class UiLobbyRoamer : public UiPageForZov {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Lobby.UiLobbyRoamer";
  UiLobbyRoamer() = default;
  UiLobbyRoamer(const UiLobbyRoamer& other) : UiPageForZov(other) {}
  ~UiLobbyRoamer() override;
  bool Back() override { return true; }
};

// A plain frame that the home base's page templates place; no code opens it.
class UiLobbyModuleState : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Lobby.UiLobbyModuleState";
  UiLobbyModuleState() = default;
  UiLobbyModuleState(const UiLobbyModuleState& other) : Vantel::Framework::UI::UiFrame(other) {}
};

// Makes sure the home-base HUD's frame classes are registered for the
// templates (the start-up wiring calls it once).
void RegisterLobbyHudFrames();

}  // namespace Zov::Scene::Ui::Content::Lobby
