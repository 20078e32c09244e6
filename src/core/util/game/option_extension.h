#pragma once
// The player's option switches by name: push alarms and system options of the
// client data store's current option data (through Zov::CoreServices), and the
// two graphic levels that the options page shows.
#include "core/util/game/game_enums.h"

namespace Zov {

class OptionExtension {
 public:
  static bool IsOn(Data::PushAlarmType flag);
  // True when the switch changed.
  static bool Set(Data::PushAlarmType flag, bool isOn);
  static bool IsOn(Data::SystemOptionType flag);
  static bool Set(Data::SystemOptionType flag, bool isOn);

  // graphic_resolution: 1 when the stored resolution is not 0, else 0.
  // graphic_qulity: 2 for a vertical-sync count of 1, 1 for 2, else 0.
  // Any other flag: 0.
  static int Get(Data::SystemOptionType flag);
  // Stores the level of a graphic flag; other flags are ignored.
  static void Set(Data::SystemOptionType flag, int value);
};

}  // namespace Zov
