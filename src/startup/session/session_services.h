#pragma once
// What the session start asks of the client state, and the wiring of the
// process-wide services that the network core reaches through its seams.
//
// The client state's operations are grouped here, each forwarding to the
// model that owns it; where that model does not hold the operation yet the
// step does the least the session start needs (noted at the definition).
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/ui/ui_seam.h"
#include "data/records/fleet_records.h"

namespace Zov::Startup {

class SessionStartSteps {
 public:
  // `Initialize` of Zov.Data.Manager.Common.Technology: the research tree.
  void InitializeTechnology();
  // `ClearAllMessageGroup` of Zov.Data.Manager.Common.ChatMessages.
  void ClearAllMessageGroup();
  // `RequestBookmark` of Zov.Data.Manager.Field.Bookmarks.
  void RequestBookmark();
  // Zov.Data.Manager.VIP.IsVipChatEnable.
  bool IsVipChatEnable();
  // Zov.Data.SystemData.ReceiveAdsAgree: the stored advertising-push agreement.
  bool ReceiveAdsAgree();
  // `UpdateApproachInfo` of Zov.Data.Manager.Common.ApproachInfo.
  void UpdateApproachInfo(const std::vector<Zov::Data::Source::Packet::Situation>& situations);
  // The special-package popup check after the package store list arrived.
  void CheckSpecialPackagePopup();
  // The daily briefing and promotion popups of the session's start.
  void QueueFirstPopups();

  // Zov.Data.Local.OrderedToast.OrderedToast.AddProcess of a new process of
  // this class name, with an empty data record and overlap allowed.
  void AddOrderedPopup(const std::string& process);
  // The processes the session start handed to the ordered popup queue, oldest first.
  const std::vector<std::string>& QueuedPopups() const { return queued_; }

 private:
  std::vector<std::string> queued_;
};

// The one instance (reset with the other static state).
SessionStartSteps& SessionStart();

// Installs the operations that the network core, the socket client, the
// table loader and the client-state models call through their seams and that
// only this layer can give: the data store (with its own hooks), the core's
// text services, the client-state models' web calls, the web calls of the
// ordered popups and mail alarms, the trigger hub's activation facts and the
// tutorial state for the popups, the asset bundles' language switch for the
// device settings, the game clock's synchronisation, the wiring between the
// store and the network (InstallStoreNetworkWiring: the posted records, the
// account's user id, the sector's socket address from the gateway's answer,
// the chat state for the socket client, the game address and the scene change
// for the store) and the archive-information call of the table loading.
// Idempotent; a seam other than a web call that someone else installed is kept.
void InstallClientServices();

// The phone screen the client is made for, upright, in pixels.
inline constexpr int kPhoneScreenWidth = 720;
inline constexpr int kPhoneScreenHeight = 1280;

// What the headless client adds to InstallClientServices: the build's server
// set and the UI that stands in for the screen.
struct ClientSetup {
  std::string serverType = "dev";
  // The answer of every Yes/No box.
  Scene::Ui::Result yesNoAnswer = Scene::Ui::Result::No;
  // Patch mode: the asset bundles are prepared and downloaded from the server
  // status's patch addresses. Off, the built-in folders stand for the bundles.
  bool patchMode = false;
  // The headless answer of the terms popup: all agreed (else it stays open).
  bool agreeTerms = false;
  // Runs the start sequence again after the session was left (back to the
  // intro or to patch and login).
  std::function<void()> startAgain;
  // When set, the session is left to that scene ("intro" or "patch"), which
  // the mode manager loads, instead of `startAgain` (the real start-up's
  // scenes); it is told the scene just before the load.
  std::function<void(const std::string& scene)> loadScene;
  // The device's screen in pixels: a phone held upright, the shape the HUD's
  // frames are laid out for (a window opens at this size unless told
  // otherwise). Empty keeps the screen as it is, for a window that already
  // set it. The engine's own default is a landscape desktop screen, on which
  // the corner menus would sit in the middle of the screen over the base.
  std::optional<std::pair<int, int>> screen = std::make_pair(kPhoneScreenWidth, kPhoneScreenHeight);
};

// Ends the session: the socket (no reconnect), every timer, the data store
// and the device-local store, and the error boxes' memory (so the next
// session may restart again).
void LeaveSession();

// Leaves the session for a scene ("intro" or "patch"): the teardown above,
// the client's kept pages opened again, then the scene loaded by the mode
// manager when the installation leaves to scenes (or, without that, the start
// sequence again).
void RestartSessionIn(const std::string& scene);

// The client's whole start-up installation, as zov-client runs it: the
// services above, the build's server set (kept when one is installed), the
// headless UI (kept when a UI is installed) and the pages it keeps open (the
// toast page and the ordered-toast page's driver, opened again whenever the
// session is left).
void InstallClient(const ClientSetup& setup);

}  // namespace Zov::Startup
