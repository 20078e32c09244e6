#include "navigation/shortcut/nodes/status_page_nodes.h"

#include <memory>

#include "data/store/categories/guild.h"
#include "data/tables/to_localize.h"
#include "ui/framework/ui_facade.h"

namespace Zov::Shortcut::Node {

namespace {
// Opens the content page of that class name with its title; false while the
// page is not part of the client (the look-up logs it).
bool StatusPageNodesOpen(const char* pageClass, int32_t title) {
  auto type = UI_::FrameClassByName(pageClass);
  if (!type) return false;
  UI_::OpenContent(*type, UI_::ContentDataOf(Extension::ToLocalize(title)));
  return true;
}
}  // namespace

namespace Guild {

OpenUiGuildBattle& OpenUiGuildBattle::SetSortingTarget(SortType sort, const std::string& targetId) {
  const char* name = sort == SortType::Owner ? "Owner" : sort == SortType::Target ? "Target" : "Normal";
  SetValues({name, targetId});
  return *this;
}

bool OpenUiGuildBattle::InspectProcess() { return Data::Manager::Guild::IsGuildJoined(); }

void OpenUiGuildBattle::Process() {
  EndProcess(StatusPageNodesOpen(kPageClass, kTitle) ? ResultEndProcess::Success : ResultEndProcess::Fail);
}

}  // namespace Guild

}  // namespace Zov::Shortcut::Node
