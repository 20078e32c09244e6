/*
 * Holds the hooks through which the HUD reaches the layers above it, and passes on a frame's
 * report line when its text has changed. A map keeps the last text of each frame for that
 * comparison until ResetHudReports empties it.
 */
#include "ui/hud/hud_seams.h"

#include <map>

#include "platform/engine/scene_object.h"
#include "platform/engine/seam.h"

namespace Zov::Scene::Ui::Content {

namespace {

std::map<std::string, std::string>& LastHudReports() {
  static std::map<std::string, std::string> reports;
  return reports;
}

void ListHudSeams(Engine::SeamGroup::Visitor& visitor) {
  const auto& seams = HudSeamsOf();
  ZOV_SEAM_MEMBER(visitor, seams, ReportHudLine);
  ZOV_SEAM_MEMBER(visitor, seams, RunShortcutOfBaseKey);
  ZOV_SEAM_MEMBER(visitor, seams, LoadMegaphoneTemplate);
  ZOV_SEAM_MEMBER(visitor, seams, GameModeCamera);
}
const Engine::SeamGroup kHudSeamsGroup("Zov::Scene::Ui::Content::HudSeamsOf()", &ListHudSeams, sizeof(HudSeams),
                                       sizeof(std::function<void()>));

}  // namespace

HudSeams& HudSeamsOf() {
  static HudSeams seams;
  return seams;
}

void ReportHudFrame(const std::string& frameName, const std::string& what) {
  (void)kHudSeamsGroup;
  // A frame not seen before starts with an empty string, so a first report of empty text counts as
  // unchanged.
  auto& last = LastHudReports()[frameName];
  if (last == what) return;
  // Stored before the call, so a hook that reports the same text again returns early.
  last = what;
  ZOV_CALL_SEAM(HudSeamsOf().ReportHudLine, frameName + ": " + what);
}

void ResetHudReports() { LastHudReports().clear(); }

}  // namespace Zov::Scene::Ui::Content
