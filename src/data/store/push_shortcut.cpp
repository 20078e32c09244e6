#include "data/store/push_shortcut.h"

#include "core/util/debug/debug.h"
#include "data/tables/guidance_tables.h"
#include "data/tables/manager_decl.h"

namespace Zov::Data::Target {

bool OnPushShortcut::UpdateBy(const std::shared_ptr<Manager::NotificationShortcutData>& source) {
  if (!Table::Manager::shortcut_base.IsExist(source->shortcut)) {
    Debug::LogErrorFormat("OnPushShortcut: no shortcut_base row {0}", source->shortcut);
    return false;
  }
  shortcut = source->shortcut;
  return true;
}

}  // namespace Zov::Data::Target

ZOV_RECORD_DEFINE(Zov::Data::Manager::NotificationShortcutData)
