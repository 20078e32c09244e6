/*
 * Compares the command centre's level with the LEVEL of the event's row, then opens the personal
 * event's page titled from that same row.
 */
#include "navigation/shortcut/nodes/event_personal_nodes.h"

#include <string>

#include "core/data/module_type.h"
#include "core/ui/ui_seam.h"
#include "core/util/text/string_format.h"
#include "data/state/base/module_data.h"
#include "data/store/categories/module.h"
#include "data/tables/event_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "screens/events/personal/ui_event_personal.h"
#include "ui/framework/ui_facade.h"

namespace Zov::Shortcut::Node {

using Scene::Ui::Content::Event::UiEventPersonal;

// Unlike EventLevelGate, which counts missing data as level 0, this refuses the step when either
// the module or the row is absent.
bool OpenUiEventPersonal::InspectProcess() {
  auto commandCenter = Data::Manager::Module::GetUnique(Data::EModuleType::commandcenter);
  if (!commandCenter) {
    UI::ShowToastMessage("[DEV] command post module data is null");
    return false;
  }
  const auto* row = Table::Manager::event_base.GetItem(UiEventPersonal::kEventCode);
  if (!row) {
    UI::ShowToastMessage("[DEV] event_base has no key " + std::to_string(UiEventPersonal::kEventCode));
    return false;
  }
  // An equal level passes: with LEVEL 12, level 12 opens the page and 11 gets the toast.
  if (commandCenter->Level() >= row->LEVEL) return true;
  UI::ShowToastMessage(Text::Format(Extension::ToLocalize(102872), row->LEVEL));
  return false;
}

void OpenUiEventPersonal::Process() {
  // The row is looked up again because InspectProcess keeps nothing.
  const auto* row = Table::Manager::event_base.GetItem(UiEventPersonal::kEventCode);
  UI_::OpenContent<UiEventPersonal>(row ? row->NAME() : std::string(), UI_::EContentType::information);
  EndProcess(ResultEndProcess::Success);
}

}  // namespace Zov::Shortcut::Node
