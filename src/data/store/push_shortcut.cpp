/*
 * Holds one pending shortcut key and hands it to the shortcut runner at the next load end or
 * resume. A later accepted key overwrites a waiting one; a rejected key leaves it waiting.
 */
#include "data/store/push_shortcut.h"

#include <utility>

#include "core/util/debug/debug.h"
#include "data/store/local/local_seams.h"
#include "data/tables/guidance_tables.h"
#include "data/tables/manager_decl.h"
#include "platform/engine/seam.h"

namespace Zov::Data::Target {

bool OnPushShortcut::UpdateBy(const std::shared_ptr<Manager::NotificationShortcutData>& source) {
  if (!source) return false;
  if (!Table::Manager::shortcut_base.IsExist(source->shortcut)) {
    Debug::LogErrorFormat("OnPushShortcut: no shortcut_base row {0}", source->shortcut);
    return false;
  }
  shortcut = source->shortcut;
  return true;
}

bool OnPushShortcut::RunWaiting() {
  if (shortcut != 0) {
    // Cleared before the call, so an update that arrives while the shortcut runs finds 0 and does
    // not run it again.
    const int32_t key = std::exchange(shortcut, 0);
    ZOV_CALL_SEAM(Local::LocalSeamsOf().RunShortcutByPush, key);
  }
  return true;
}

}  // namespace Zov::Data::Target

ZOV_RECORD_DEFINE(Zov::Data::Manager::NotificationShortcutData)
