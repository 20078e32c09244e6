#pragma once
// The shortcut of a push or local notification that the player opened: kept
// until the game mode can run it (after a load or a resume).
#include <cstdint>
#include <memory>

#include "data/state/signal_records.h"
#include "data/state/target_data.h"
#include "data/store/manager.h"

namespace Zov::Data {

struct Manager::NotificationShortcutData : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(NotificationShortcutData, Zov::Data::SourceData, "Zov.Data.Manager.NotificationShortcutData")
  // Made by the client, never read from JSON: no fields.
  int32_t shortcut = 0;  // a shortcut_base key
  NotificationShortcutData() = default;
  explicit NotificationShortcutData(int32_t key) : shortcut(key) {}
};

}  // namespace Zov::Data

namespace Zov::Data::Target {

class OnPushShortcut
    : public TargetOf<Manager::NotificationShortcutData, Source::LoadEnd, Source::ApplicationResumed> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.OnPushShortcut";

  // The shortcut waiting to run; 0 when none.
  int32_t shortcut = 0;

  // Keeps the shortcut when the shortcut table has that key; otherwise an
  // error line and no change.
  bool UpdateBy(const std::shared_ptr<Manager::NotificationShortcutData>& source) override;
  // Once a mode has loaded or the application has resumed, the waiting
  // shortcut runs, once; always a change.
  bool UpdateBy(const std::shared_ptr<Source::LoadEnd>&) override { return RunWaiting(); }
  bool UpdateBy(const std::shared_ptr<Source::ApplicationResumed>&) override { return RunWaiting(); }

 private:
  bool RunWaiting();
};

}  // namespace Zov::Data::Target
