#include "startup/session/hud_wiring.h"

#include "platform/engine/seam.h"
#include "startup/client/run_report.h"
#include "ui/hud/hud_seams.h"

namespace Zov::Startup {

void InstallHudServices() {
  Engine::KeepOrInstall(Scene::Ui::Content::HudSeamsOf().ReportHudLine,
                        [](const std::string& line) { RunReport::Step("HUD " + line); });
}

}  // namespace Zov::Startup
