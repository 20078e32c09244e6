#pragma once
// The home base's mode page and its main page. The mode page registers itself
// as the main root's mode page on every wake-up and opens (or finds) the main
// page on itself. The main page slides the HUD's two tweened frames in when
// the data store signals that the main screen is to be shown, and out when it
// is to be hidden; the show signal's callback runs once both slides are over,
// which is how a game mode learns that its screen is back.
#include <functional>
#include <memory>

#include "platform/rx/disposable.h"
#include "ui/framework/ui_main_frame.h"
#include "ui/framework/ui_mode_page.h"
#include "ui/framework/ui_page_tween.h"

namespace Widgets {
class Widget;
}  // namespace Widgets

namespace Zov::Data::Target {
class OnShowMainUi;
class OnHideMainUi;
class LastKill;
}  // namespace Zov::Data::Target

namespace Zov::Scene::Ui::Content::Lobby {

class UiLobby : public UiModePage {
 public:
  UiLobby() = default;
  UiLobby(const UiLobby& other);
  ~UiLobby() override;
  void InitializePage() override;
};

namespace Main {

// What the main frame asks of the game modes (they sit above the screens).
// Installed by start-up.
struct LobbyMainFrameSeamsT {
  // Switches the current game mode's camera on and, when the mode has one,
  // sets its post-process effect to bloom.
  std::function<void()> ActivateModeCamera;
};
LobbyMainFrameSeamsT& LobbyMainFrameSeams();

class UiLobbyMainFrame : public UiMainFrame {
 public:
  static constexpr const char* kTopLeftMenuClass = "Zov.Scene.Ui.Content.Lobby.Main.UiLobbyMainFrameTopLeftMenu";
  static constexpr const char* kProfileClass = "Zov.Scene.Ui.Content.UiProfile";
  UiLobbyMainFrame() = default;
  UiLobbyMainFrame(const UiLobbyMainFrame& other);
  ~UiLobbyMainFrame() override;
  // Opens the HUD menus it holds with its slide, or on open without one.
  void InitializePage() override;
  // Queues the celebration of a monster group's first kill, once per notice.
  void OnRecvMonsterFirstKill(const std::shared_ptr<Zov::Data::Target::LastKill>& target);

 private:
  // The profile and the menus, then the one-time sector-move notice.
  void OpenMenusAndNotices();
};

class UiLobbyRootFrame : public UiRootFrame {
 public:
  UiLobbyRootFrame() = default;
  UiLobbyRootFrame(const UiLobbyRootFrame& other);
  ~UiLobbyRootFrame() override;

  // The holder of the bottom-left HUD's conditional entries: shown with the
  // menu, hidden while the frame is closed.
  Engine::Ref<Widgets::Widget> widgetUiConditions;

  // Opens the bottom-left menu once its slide has started (on open without one).
  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;
 private:
  void ShowConditions(bool shown);
  void OpenMenusAndConditions();
};

class UiMain : public UiPageForZov {
 public:
  UiMain() = default;
  UiMain(const UiMain& other);
  ~UiMain() override;

  Engine::Ref<UiLobbyMainFrame> LobbyMainFrame;
  Engine::Ref<UiLobbyRootFrame> LobbyRootFrame;

  void InitializePage() override;
  // Opens the game-view input, the root frame and the main frame, none
  // exclusively.
  void OpendDefaultFrames();
  void OnShowMainUi(const std::shared_ptr<Zov::Data::Target::OnShowMainUi>& target);
  void OnHideMainUi(const std::shared_ptr<Zov::Data::Target::OnHideMainUi>& target);
  void VisitReferences(Engine::ReferenceVisitor& v) override;
  // The subscriptions of show and hide signals still waiting (a delay or a slide).
  size_t PendingCount() const { return _owned->Count(); }

 protected:
  void OnDestroy() override;

 private:
  struct Bindings;
  void Bind();
  void Unbind();
  void Show(std::function<void()> onFinished);
  void Hide();

  std::unique_ptr<Bindings> _bindings;
  // The pending delay, the slides' wait and the wake-up listener of a show.
  std::shared_ptr<Rx::CompositeDisposable> _owned = std::make_shared<Rx::CompositeDisposable>();
  bool _wakeUpRegistered = false;
};

}  // namespace Main
}  // namespace Zov::Scene::Ui::Content::Lobby
