/*
 * Fills the HUD's seams: its report lines, shortcuts by base key, megaphone templates and the
 * current mode's camera. A missing node gives false, and a missing manager, load or mode gives an
 * empty reference, so the HUD must check what it gets.
 */
#include "startup/session/hud_wiring.h"

#include "navigation/shortcut/shortcut.h"
#include "platform/engine/camera.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/seam.h"
#include "startup/assetbundle/resource_manager.h"
#include "startup/client/run_report.h"
#include "startup/mode/game_mode.h"
#include "startup/mode/game_mode_manager.h"
#include "ui/hud/hud_seams.h"

namespace Zov::Startup {

void InstallHudServices() {
  auto& seams = Scene::Ui::Content::HudSeamsOf();
  Engine::KeepOrInstall(seams.ReportHudLine, [](const std::string& line) { RunReport::Step("HUD " + line); });
  // True tells that a node was found and started, not that it has finished.
  Engine::KeepOrInstall(seams.RunShortcutOfBaseKey, [](int32_t baseKey) {
    auto node = Shortcut::Shortcut::GetByBaseKey(baseKey);
    if (!node) return false;
    node->Execute();
    return true;
  });
  Engine::KeepOrInstall(seams.LoadMegaphoneTemplate, [](const std::string& templateName) {
    auto manager = Assetbundle::ResourceManager::Instance();
    // The false asks for the asset at once, so GetAsset can follow directly; LoadTemplateAsync
    // passes true and has to watch IsDone.
    auto op = manager ? manager->LoadAssets(::BundleDefine::bundleKind::ui_megaphone, templateName, false)
                      : nullptr;
    return op ? op->GetAsset<Engine::SceneObject>() : Engine::Ref<Engine::SceneObject>();
  });
  Engine::KeepOrInstall(seams.GameModeCamera, []() -> Engine::Ref<Engine::Camera> {
    auto mode = Scene::Mode::GameModeManager::CurrentGameMode();
    return mode ? mode->RenderCamera() : Engine::Ref<Engine::Camera>();
  });
}

}  // namespace Zov::Startup
