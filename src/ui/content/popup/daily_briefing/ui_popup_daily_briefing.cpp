/*
 * Registers the daily briefing popup under its full name, as a kind of PopupContent, during static
 * initialization, and stores the flag that decides whether its information line shows.
 */
#include "ui/content/popup/daily_briefing/ui_popup_daily_briefing.h"

#include "platform/engine/template.h"

namespace Zov::Scene::Ui::Content::Popup::DailyBriefing {

namespace {
const bool kTypes = [] {
  Engine::TemplateTypes::Register<UiPopupDailyBriefing>(UiPopupDailyBriefing::FullName).Inherits<PopupContent>();
  return true;
}();
}  // namespace

UiPopupDailyBriefing::~UiPopupDailyBriefing() { (void)kTypes; }

void UiPopupDailyBriefing::SetShowInformationLabel(bool isShow) { _isShowInformationLabel = isShow; }

}  // namespace Zov::Scene::Ui::Content::Popup::DailyBriefing
