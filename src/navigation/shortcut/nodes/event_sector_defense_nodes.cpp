/*
 * Opens the sector defence event's page and ends the step at once, or only ends it when that page
 * is already on top.
 */
#include "navigation/shortcut/nodes/event_sector_defense_nodes.h"

#include "screens/events/sectordefense/ui_event_sector_defense.h"
#include "ui/framework/ui_facade.h"

namespace Zov::Shortcut::Node {

using Scene::Ui::Content::Event::SectorDefense::UiEventSectorDefense;

void OpenUiEventSectorDefense::Process() {
  UI_::OpenContent<UiEventSectorDefense>();
  EndProcess(ResultEndProcess::Success);
}

bool OpenUiEventSectorDefense::CheckRefresh() { return UI_::IsTopContent<UiEventSectorDefense>(); }

// Nothing is requested here, but the step must still be ended.
void OpenUiEventSectorDefense::Refresh() { EndProcess(ResultEndProcess::Success); }

}  // namespace Zov::Shortcut::Node
