// The event pages' and the login popups' drawings in the look test.
#include "looks.h"
#include "ui/events/darkzone/ui_popup_dark_zone_result.h"
#include "ui/hud/briefing/ui_popup_daily_briefing.h"

namespace UiWidgetsTest {
namespace {

void AddEventLooks(Looks& looks) {
  using Zov::Scene::Ui::Content::Event::DarkZone::UiPopupDarkZoneResult;
  looks[typeid(UiPopupDarkZoneResult)] = {
      {"", [](const Ref<UiFrame>& f) { f.As<UiPopupDarkZoneResult>()->SetData("dark-zone-report-1"); }},
  };
  using Zov::Scene::Ui::Content::Popup::DailyBriefing::UiPopupDailyBriefing;
  looks[typeid(UiPopupDailyBriefing)] = {
      {"", [](const Ref<UiFrame>& f) { f.As<UiPopupDailyBriefing>()->SetShowInformationLabel(true); }},
  };
}

const LookArea kEvents(AddEventLooks);

}  // namespace
}  // namespace UiWidgetsTest
