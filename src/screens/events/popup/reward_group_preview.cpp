/*
 * Opens reward preview popups by class name and hands them their data as messages to the popup's
 * scene object. Each public function takes the same path: OpenPreview resolves the name and opens
 * the frame, then the payload is sent if a frame came back. Message names and payload types form
 * the contract with the receiver, and the compiler does not check one against the other.
 */
#include "screens/events/popup/reward_group_preview.h"

#include <utility>

#include "platform/engine/messages.h"
#include "platform/engine/scene_object.h"
#include "ui/framework/ui_facade.h"

namespace Zov::Scene::Ui::Content::Event::Popup {

namespace {
constexpr const char* kPreviewPopup = "Zov.Scene.Ui.Content.Module.RewardCenter.PopUp.UiPopupRewardGroupInfo";
constexpr const char* kSectorPreviewPopup =
    "Zov.Scene.Ui.Content.Module.RewardCenter.PopUp.UiEventRewardGroupInfoPopupSector";
constexpr const char* kAlliancePreviewPopup =
    "Zov.Scene.Ui.Content.Module.RewardCenter.PopUp.UiPopupEventPersonalAlliancePointRewardGroup";

// An unresolved class name gives an empty reference. Callers test for it and then send nothing.
Engine::Ref<Vantel::Framework::UI::UiFrame> OpenPreview(const char* fullName = kPreviewPopup,
                                                        bool hideBackground = false) {
  const auto type = Zov::UI_::FrameClassByName(fullName);
  if (!type) return {};
  return Zov::UI_::OpenPopUp(*type, hideBackground, true);
}
}  // namespace

void OpenRewardGroupPreview(const std::string& title, int32_t rewardGroup) {
  if (auto popup = OpenPreview()) {
    // The pair type is spelled out so that the payload keeps exactly this type, whatever the
    // arguments become later.
    Engine::Messages::Send(popup->sceneObject(), "SetContents", std::pair<std::string, int32_t>(title, rewardGroup));
  }
}

void OpenRewardGroupPreview(const std::string& title, const std::vector<int32_t>& values, bool hideBackground) {
  if (auto popup = OpenPreview(kPreviewPopup, hideBackground)) {
    Engine::Messages::Send(popup->sceneObject(), "SetRewardValues",
                           std::pair<std::string, std::vector<int32_t>>(title, values));
  }
}

void OpenSectorRewardGroupPreview(const std::vector<std::string>& captions, const std::vector<int64_t>& values) {
  if (auto popup = OpenPreview(kSectorPreviewPopup)) {
    Engine::Messages::Send(popup->sceneObject(), "SetContents", captions);
    Engine::Messages::Send(popup->sceneObject(), "SetValues", values);
  }
}

void OpenPersonalAlliancePointPreview(const std::vector<int32_t>& values) {
  if (auto popup = OpenPreview(kAlliancePreviewPopup, true)) {
    Engine::Messages::Send(popup->sceneObject(), "SetContent", values);
  }
}

}  // namespace Zov::Scene::Ui::Content::Event::Popup
