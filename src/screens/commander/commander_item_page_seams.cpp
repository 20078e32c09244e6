/*
 * Connects the item page of a lower library to the popups of these screens by filling the page's
 * three function slots. The page calls a slot without knowing the popup classes; the lambda behind
 * it opens the popup, hands it the values, or computes the prediction text. The slots must be
 * filled before the page first uses them.
 */
#include "screens/commander/commander_item_page_seams.h"

#include <functional>
#include <memory>
#include <string>

#include "platform/engine/seam.h"
#include "screens/commander/popups/extensions_ui_popup_item_slider_count.h"
#include "screens/commander/popups/ui_popup_item_slider_count.h"
#include "screens/commander/popups/ui_popup_message.h"
#include "ui/content/commander/ui_commander_use_experience_or_action_point_item.h"
#include "ui/framework/ui_facade.h"

namespace Zov::Scene::Ui::Content::Commander {

void InstallCommanderItemPageSeams() {
  auto& page = CommanderItemPageSeamsOf();
  // The experience flag chooses between the two setups of the same popup; the other three values
  // are passed on unchanged. When no popup could be opened, the request ends quietly.
  Engine::KeepOrInstall(page.OpenItemCount, [](bool experience, bool isUse, int32_t itemId, int32_t startCount) {
    auto popup = Zov::UI_::OpenPopUp<UiPopupItemSliderCount>(false, true);
    if (!popup) return;
    if (experience) {
      ExtensionsUiPopupItemSliderCount::SetCommanderExperienceItem(popup, isUse, itemId, startCount);
    } else {
      ExtensionsUiPopupItemSliderCount::SetCommanderActionPointItem(popup, isUse, itemId, startCount);
    }
  });
  Engine::KeepOrInstall(page.OpenMessage, [](const std::string& title, const std::string& first,
                                             const std::string& second, const std::string& left,
                                             const std::string& right, std::function<void()> onRight) {
    auto popup = Zov::UI_::OpenPopUp<UiPopupMessage>(false, true);
    if (!popup) return;
    auto entity = std::make_shared<UiPopupMessage::Entity>();
    // The texts are captured by value because the parameters are references that may be gone once
    // the slot's call returns, while the popup can ask for its texts later.
    entity->_onTitle = [title](const UiPopupMessage::Packet&) { return title; };
    entity->_onContentFirst = [first](const UiPopupMessage::Packet&) { return first; };
    entity->_onContentSecond = [second](const UiPopupMessage::Packet&) { return second; };
    entity->_onLeftButtonText = [left](const UiPopupMessage::Packet&) { return left; };
    entity->_onRightButtonText = [right](const UiPopupMessage::Packet&) { return right; };
    entity->_onClickRightButton = [onRight](const UiPopupMessage::Packet&) {
      // Calling an empty std::function throws, so a caller that passes no action gets a button
      // whose handler does nothing.
      if (onRight) onRight();
    };
    popup->SetEntity(entity).Refresh();
  });
  Engine::KeepOrInstall(page.DescriptionPrediction, [](int64_t experience) {
    return ExtensionsUiPopupItemSliderCount::GetDescriptionPredictionCommanderExperience(experience);
  });
}

}  // namespace Zov::Scene::Ui::Content::Commander
