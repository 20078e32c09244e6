/*
 * Forwards free functions of the UI framework to replaceable callables kept in one shared
 * FrameworkSeams object, so callers need not know who carries out the request. A call fetches the
 * object through FrameworkSeamsOf, picks the member of the same name and passes its arguments on;
 * callbacks are moved along, not run here. The same members are listed for a seam group built
 * during static initialisation.
 */
#include "ui/framework/ui_framework_seams.h"

#include "platform/engine/resettable_static.h"
#include "platform/engine/seam.h"

namespace Zov::Scene::Ui {

// The function-local static is built on first use, so other static initialisers may call this
// whatever order the source files are initialised in.
FrameworkSeams& FrameworkSeamsOf() {
  static Engine::ResettableStatic<FrameworkSeams> seams("Zov.Scene.Ui.FrameworkSeams");
  return *seams;
}

void ReportTriggerUI(const std::string& target, bool open) {
  ZOV_CALL_SEAM(FrameworkSeamsOf().ReportTriggerUI, target, open);
}

void ReportTriggerWait(const std::string& target, bool start) {
  ZOV_CALL_SEAM(FrameworkSeamsOf().ReportTriggerWait, target, start);
}

bool HasOtherLoginInfoWithoutGuest() { return ZOV_CALL_SEAM(FrameworkSeamsOf().HasOtherLoginInfoWithoutGuest); }

void RequestItemListPurchasable(std::function<void(bool success, const std::string& errorMessage)> done) {
  ZOV_CALL_SEAM(FrameworkSeamsOf().RequestItemListPurchasable, std::move(done));
}

void RunShortcutGroup(int32_t group) { ZOV_CALL_SEAM(FrameworkSeamsOf().RunShortcutGroup, group); }
void RunShortcut(int32_t shortcutType, int32_t shortcut) {
  ZOV_CALL_SEAM(FrameworkSeamsOf().RunShortcut, shortcutType, shortcut);
}
void ReportTriggerEpisode(int32_t sceneNumber, int32_t state) {
  ZOV_CALL_SEAM(FrameworkSeamsOf().ReportTriggerEpisode, sceneNumber, state);
}
// The result is itself a function and may be empty: an unset seam is reported and gives nullptr,
// so a caller must test the result before calling it.
std::function<void(float, float)> PlayVoiceSound(int32_t stringKey) {
  const auto& seam = FrameworkSeamsOf().PlayVoiceSound;
  if (!seam) {
    Engine::ReportUnsetSeam("Zov::Scene::Ui::FrameworkSeamsOf().PlayVoiceSound");
    return nullptr;
  }
  return seam(stringKey);
}
void RunShortcutGroupNamed(const std::string& group, std::function<void()> onGroupComplete) {
  ZOV_CALL_SEAM(FrameworkSeamsOf().RunShortcutGroupNamed, group, std::move(onGroupComplete));
}
void LoadTemplateAsync(int32_t bundleKind, const std::string& assetName,
                       std::function<void(const Engine::Ref<Engine::SceneObject>&)> done) {
  ZOV_CALL_SEAM(FrameworkSeamsOf().LoadTemplateAsync, bundleKind, assetName, std::move(done));
}
std::optional<Engine::Vector3> ModuleHudPivotPosition(const std::string& moduleId) {
  return ZOV_CALL_SEAM(FrameworkSeamsOf().ModuleHudPivotPosition, moduleId);
}

void SmoothMoveFieldCamera(const Zov::FieldPosition& location, float moveDuration, bool isSelectTarget) {
  ZOV_CALL_SEAM(FrameworkSeamsOf().SmoothMoveFieldCamera, location, moveDuration, isSelectTarget);
}

void SetUpItemUseSliderCount(const Engine::Ref<Vantel::Framework::UI::UiFrame>& popup, int32_t itemId,
                             int32_t defaultCount) {
  ZOV_CALL_SEAM(FrameworkSeamsOf().SetUpItemUseSliderCount, popup, itemId, defaultCount);
}

std::shared_ptr<Engine::Texture> LoadUiTexture(const std::string& assetName) {
  return ZOV_CALL_SEAM(FrameworkSeamsOf().LoadUiTexture, assetName);
}

namespace {

// Each of the 14 forwarding functions above has its seam named here; a new seam needs its own
// line, since nothing in this list is derived from the struct.
void ListFrameworkSeams(Engine::SeamGroup::Visitor& visitor) {
  const auto& seams = FrameworkSeamsOf();
  ZOV_SEAM_MEMBER(visitor, seams, ReportTriggerUI);
  ZOV_SEAM_MEMBER(visitor, seams, ReportTriggerWait);
  ZOV_SEAM_MEMBER(visitor, seams, HasOtherLoginInfoWithoutGuest);
  ZOV_SEAM_MEMBER(visitor, seams, RequestItemListPurchasable);
  ZOV_SEAM_MEMBER(visitor, seams, RunShortcutGroup);
  ZOV_SEAM_MEMBER(visitor, seams, RunShortcutGroupNamed);
  ZOV_SEAM_MEMBER(visitor, seams, RunShortcut);
  ZOV_SEAM_MEMBER(visitor, seams, ReportTriggerEpisode);
  ZOV_SEAM_MEMBER(visitor, seams, PlayVoiceSound);
  ZOV_SEAM_MEMBER(visitor, seams, LoadTemplateAsync);
  ZOV_SEAM_MEMBER(visitor, seams, ModuleHudPivotPosition);
  ZOV_SEAM_MEMBER(visitor, seams, SmoothMoveFieldCamera);
  ZOV_SEAM_MEMBER(visitor, seams, SetUpItemUseSliderCount);
  ZOV_SEAM_MEMBER(visitor, seams, LoadUiTexture);
}
// Beside the list go the size of the whole struct and of one std::function. Their quotient is the
// number of function-sized slots the struct spans, a figure that grows with a newly added
// std::function member even if the list was not extended.
const Engine::SeamGroup kFrameworkSeamsGroup("Zov::Scene::Ui::FrameworkSeamsOf()", &ListFrameworkSeams,
                                             sizeof(FrameworkSeams), sizeof(std::function<void()>));

}  // namespace

}  // namespace Zov::Scene::Ui
