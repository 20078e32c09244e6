/*
 * Opens the sector project event's page and ends the step at once, or only ends it when that page
 * is already on top.
 */
#include "navigation/shortcut/nodes/event_sector_project_nodes.h"

#include "screens/events/sectorproject/ui_event_sector_project.h"
#include "ui/framework/ui_facade.h"

namespace Zov::Shortcut::Node {

using Scene::Ui::Content::Event::SectorProject::UiEventSectorProject;

void OpenUiEventSectorProject::Process() {
  UI_::OpenContent<UiEventSectorProject>();
  EndProcess(ResultEndProcess::Success);
}

bool OpenUiEventSectorProject::CheckRefresh() { return UI_::IsTopContent<UiEventSectorProject>(); }

// Nothing is requested here, but the step must still be ended.
void OpenUiEventSectorProject::Refresh() { EndProcess(ResultEndProcess::Success); }

}  // namespace Zov::Shortcut::Node
