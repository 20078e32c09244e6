/*
 * Passes the option switches on to CoreService and translates the graphic settings between stored
 * values and the levels shown. It keeps no state of its own.
 */
#include "core/util/game/option_extension.h"

#include "core/util/game/core_services.h"

namespace Zov {

bool OptionExtension::IsOn(Data::PushAlarmType flag) { return CoreService::PushAlarmIsOn(flag); }

bool OptionExtension::Set(Data::PushAlarmType flag, bool isOn) { return CoreService::PushAlarmSet(flag, isOn); }

bool OptionExtension::IsOn(Data::SystemOptionType flag) { return CoreService::SystemIsOn(flag); }

bool OptionExtension::Set(Data::SystemOptionType flag, bool isOn) { return CoreService::SystemSet(flag, isOn); }

int OptionExtension::Get(Data::SystemOptionType flag) {
  switch (flag) {
    case Data::SystemOptionType::graphic_resolution:
      return CoreService::Resolution() != 0 ? 1 : 0;
    case Data::SystemOptionType::graphic_qulity:
      // Undoes the mapping of the setVsync hook: level 1 is stored as count 2 and reads back as 1,
      // while level 0 is stored as 4 and reads back as 0 through the default.
      switch (CoreService::Vsync()) {
        case 1:
          return 2;
        case 2:
          return 1;
        default:
          return 0;
      }
    default:
      return 0;
  }
}

void OptionExtension::Set(Data::SystemOptionType flag, int value) {
  switch (flag) {
    case Data::SystemOptionType::graphic_resolution:
      CoreService::SetResolution(value);
      break;
    case Data::SystemOptionType::graphic_qulity:
      // The level goes down unconverted, since the hook itself turns it into a count.
      CoreService::SetVsync(value);
      break;
    default:
      break;
  }
}

}  // namespace Zov
