#pragma once
// What the HUD asks of the layers above it, installed by the start-up wiring:
// where the lines that tell what the HUD frames show go (the running
// client's report), and the shortcuts the HUD's offers lead to.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/engine/object.h"

namespace Engine {
class Camera;
class SceneObject;
}  // namespace Engine

namespace Zov::Scene::Ui::Content {

struct HudSeams {
  // One line of the running client's report.
  std::function<void(const std::string& line)> ReportHudLine;
  // Runs the shortcut of a "shortcut_base" key; false when the key gives no
  // shortcut (none is run then).
  std::function<bool(int32_t baseKey)> RunShortcutOfBaseKey;
  // The prototype of a megaphone decoration template, loaded at once from
  // the megaphone bundle; none when it is missing.
  std::function<Engine::Ref<Engine::SceneObject>(const std::string& templateName)> LoadMegaphoneTemplate;
  // The camera of the game mode that runs (none between modes): world
  // points of the scene are seen through it.
  std::function<Engine::Ref<Engine::Camera>()> GameModeCamera;
};

HudSeams& HudSeamsOf();

// Reports what a HUD frame shows as "<frame>: <what>", once for each change:
// the same text of the same frame again is not repeated.
void ReportHudFrame(const std::string& frameName, const std::string& what);
// Forgets what was reported (a new session reports its frames anew).
void ResetHudReports();

}  // namespace Zov::Scene::Ui::Content
