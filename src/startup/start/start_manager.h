#pragma once
// Prepares the process once, before the first scene loads: the calendar the
// device language needs, fresh timers and data store, the random seed, the
// device settings for background running, screen sleep, frame pacing and
// resolution, and the objects that live for the whole process (connection
// service, display manager, install attribution, resource manager, sound
// player, advertising).
#include <cstdint>
#include <string>

namespace Zov::Scene {

class StartManager {
 public:
  static constexpr const char* DisplayManagerPath = "Scene/DisplayManager";
  static constexpr const char* AuthConnectionServicePath = "Scene/AuthConnectionService";

  // The process's start-up; the executable calls it once, before it loads the first scene.
  static void InitializeBeforeScene();
  // Makes sure the calendar of the device language exists before a date is
  // formatted in the device culture.
  static void InitCalendarCrashFix();

  // The calendar the two-letter language code needs ("UmAlQura", "Persian",
  // "ThaiBuddhist"), empty for none.
  static std::string CalendarFor(const std::string& alpha2);
  // The calendar the last InitCalendarCrashFix created (empty: none).
  static const std::string& CreatedCalendar();
  // The seed of a start at that UTC tick count: its low 32 bits.
  static uint32_t SeedOf(int64_t utcTicks);
};

}  // namespace Zov::Scene
