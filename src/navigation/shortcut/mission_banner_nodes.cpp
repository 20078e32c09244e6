/*
 * Drives the mission banner by looking it up through the open lobby HUD, once to decide whether a
 * node may run and again when it does. The banner's own callback then ends the run, so a node
 * stays under way until the banner answers.
 */
#include "navigation/shortcut/mission_banner_nodes.h"

#include <string>

#include "ui/content/lobby/ui_lobby.h"
#include "ui/framework/ui_facade.h"
#include "ui/hud/mainframe/ui_main_frame_menus.h"
#include "ui/hud/mainframe/ui_main_frame_mission_shortcut.h"

namespace Zov::Shortcut::Node {

namespace {

using Banner = Scene::Ui::Content::MainFrame::UiMainFrameMissionShortcut;

// The banner as the lobby's HUD shows it: the lobby root, its open
// bottom-left corner, and the banner open within that corner.
Engine::Ref<Banner> OpenBanner() {
  auto lobby = Zov::UI_::LobbyRoot();
  if (!lobby) return {};
  auto corner = lobby->GetOpened<Scene::Ui::Content::MainFrame::UiMainFrameBottomLeft>();
  // A closed corner counts as no banner, even if the banner inside it is still marked open.
  if (!corner || !corner->IsOpened()) return {};
  auto banner = corner->GetOpened<Banner>();
  return banner && banner->IsOpened() ? banner : Engine::Ref<Banner>();
}

}  // namespace

MissionBannerOpen& MissionBannerOpen::SetOpen(bool open) {
  // Slots hold text here; Process reads this back as a bool.
  SetValue(0, std::string(open ? "True" : "False"));
  return *this;
}

bool MissionBannerOpen::InspectProcess() { return static_cast<bool>(OpenBanner()); }

void MissionBannerOpen::Process() {
  // Looked up again because the HUD may have changed since InspectProcess passed.
  auto banner = OpenBanner();
  if (!banner) {
    EndProcess(ResultEndProcess::Fail);
    return;
  }
  auto end = EndLater();
  if (GetValue<bool>(0)) {
    banner->UnfoldImmediately([end] { end(ResultEndProcess::Success); });
  } else {
    banner->FoldImmediately([end] { end(ResultEndProcess::Success); });
  }
}

bool MissionSelect::InspectProcess() { return static_cast<bool>(OpenBanner()); }

void MissionSelect::Process() {
  auto banner = OpenBanner();
  if (!banner) {
    EndProcess(ResultEndProcess::Fail);
    return;
  }
  auto end = EndLater();
  banner->SetShorcutSelectRecommandMission([end] { end(ResultEndProcess::Success); });
}

}  // namespace Zov::Shortcut::Node
