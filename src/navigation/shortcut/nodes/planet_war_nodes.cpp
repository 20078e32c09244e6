/*
 * Opens the war page or its point shop once EventLevelGate has accepted the event code. Both nodes
 * follow one pattern: CheckRefresh tells whether the node's own page is already the top content,
 * and Refresh has that page reload in place rather than opening it again. Opening and refreshing
 * both end the step at once.
 */
#include "navigation/shortcut/nodes/planet_war_nodes.h"
#include "navigation/shortcut/nodes/event_page_nodes.h"

#include "core/data/module_type.h"
#include "core/ui/ui_seam.h"
#include "core/util/text/string_format.h"
#include "data/state/base/module_data.h"
#include "data/store/categories/module.h"
#include "data/tables/event_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "screens/events/planet_war/ui_event_occupation_planet_war.h"
#include "screens/events/planet_war/ui_event_occupation_planet_war_shop.h"
#include "ui/framework/ui_facade.h"

namespace Zov::Shortcut::Node {

namespace {
using WarPage = Scene::Ui::Content::Event::OccupationPlanet::UiEventOccupationPlanetWar;
using WarShop = Scene::Ui::Content::Event::OccupationPlanet::UiEventOccupationPlanetWarShop;
}  // namespace

bool OpenUiEventOccupationPlanetWar::InspectProcess() { return EventLevelGate(WarPage::kEventCode); }

void OpenUiEventOccupationPlanetWar::Process() {
  // The page titles its shell itself when it opens.
  UI_::OpenContent<WarPage>();
  EndProcess(ResultEndProcess::Success);
}

bool OpenUiEventOccupationPlanetWar::CheckRefresh() { return UI_::IsTopContent<WarPage>(); }

void OpenUiEventOccupationPlanetWar::Refresh() {
  // The page is looked up again here; with none of this type on top the step still ends, so the
  // run is not left waiting.
  if (auto page = UI_::GetTopContent<WarPage>()) page->Refresh();
  EndProcess(ResultEndProcess::Success);
}

// The shop asks with the war page's event code, so one level decides for both nodes.
bool OpenUiEventOccupationPlanetWarShop::InspectProcess() { return EventLevelGate(WarPage::kEventCode); }

void OpenUiEventOccupationPlanetWarShop::Process() {
  UI_::OpenContent<WarShop>();
  EndProcess(ResultEndProcess::Success);
}

bool OpenUiEventOccupationPlanetWarShop::CheckRefresh() { return UI_::IsTopContent<WarShop>(); }

void OpenUiEventOccupationPlanetWarShop::Refresh() {
  if (auto page = UI_::GetTopContent<WarShop>()) page->Refresh();
  EndProcess(ResultEndProcess::Success);
}

}  // namespace Zov::Shortcut::Node
