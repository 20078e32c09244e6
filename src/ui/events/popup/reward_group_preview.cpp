/*
 * Opens the reward group popup by its class name and hands it the contents as an engine message,
 * which spares this code the popup's header.
 */
#include "ui/events/popup/reward_group_preview.h"

#include <utility>

#include "platform/engine/messages.h"
#include "platform/engine/scene_object.h"
#include "ui/framework/ui_facade.h"

namespace Zov::Scene::Ui::Content::Event::Popup {

namespace {
constexpr const char* kPreviewPopup = "Zov.Scene.Ui.Content.Module.RewardCenter.PopUp.UiPopupRewardGroupInfo";

Engine::Ref<Vantel::Framework::UI::UiFrame> OpenPreview() {
  const auto type = Zov::UI_::FrameClassByName(kPreviewPopup);
  // An unknown class gives an empty reference, and both overloads then send nothing.
  if (!type) return {};
  return Zov::UI_::OpenPopUp(*type, false, true);
}
}  // namespace

void OpenRewardGroupPreview(const std::string& title, int32_t rewardGroup) {
  if (auto popup = OpenPreview()) {
    Engine::Messages::Send(popup->sceneObject(), "SetContents", std::pair<std::string, int32_t>(title, rewardGroup));
  }
}

void OpenRewardGroupPreview(const std::string& title, const std::vector<int32_t>& values) {
  if (auto popup = OpenPreview()) {
    // A list of values goes under its own message name, since its payload type differs from the
    // single group id's.
    Engine::Messages::Send(popup->sceneObject(), "SetRewardValues",
                           std::pair<std::string, std::vector<int32_t>>(title, values));
  }
}

}  // namespace Zov::Scene::Ui::Content::Event::Popup
