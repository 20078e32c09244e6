// The event pages' drawings in the look test.
#include "looks.h"
#include "ui/content/event/dark_zone/ui_popup_dark_zone_result.h"

namespace UiWidgetsTest {
namespace {

void AddEventLooks(Looks& looks) {
  using Zov::Scene::Ui::Content::Event::DarkZone::UiPopupDarkZoneResult;
  looks[typeid(UiPopupDarkZoneResult)] = {
      {"", [](const Ref<UiFrame>& f) { f.As<UiPopupDarkZoneResult>()->SetData("dark-zone-report-1"); }},
  };
}

const LookArea kEvents(AddEventLooks);

}  // namespace
}  // namespace UiWidgetsTest
