#include "data/records/fleet_command.h"

#include <algorithm>
#include <initializer_list>

namespace Zov::Data::Source::Packet {

namespace {
bool In(FleetCarrierEntityCommand command, std::initializer_list<int32_t> codes) {
  const auto code = static_cast<int32_t>(command);
  return std::find(codes.begin(), codes.end(), code) != codes.end();
}
bool Between(FleetCarrierEntityCommand command, int32_t lo, int32_t hi) {
  const auto code = static_cast<int32_t>(command);
  return code >= lo && code <= hi;
}
}  // namespace

bool path_MapEntityCommandExtension::IsAttackCommand(Command c) {
  return In(c, {101, 201, 301, 402, 502, 801, 804, 842, 861, 901, 905});
}
bool path_MapEntityCommandExtension::IsHuntingCommand(Command c) { return In(c, {101, 201}); }
bool path_MapEntityCommandExtension::IsBattleCommand(Command c) {
  return In(c, {170, 270, 370, 470, 570, 865, 870, 871, 872, 970});
}
bool path_MapEntityCommandExtension::IsMovingCommand(Command c) {
  return In(c, {101, 201, 301, 302, 303, 401, 402, 501, 502, 601, 701, 842, 861, 862, 1001}) ||
         Between(c, 801, 807) || Between(c, 901, 908);
}
bool path_MapEntityCommandExtension::IsReturnCommand(Command c) { return In(c, {191, 391, 392, 591, 791, 1002}); }
bool path_MapEntityCommandExtension::IsScoutCommand(Command c) { return In(c, {701, 791, 1001, 1002}); }
bool path_MapEntityCommandExtension::IsResourceSupportCommand(Command c) { return In(c, {303, 392}); }
bool path_MapEntityCommandExtension::IsHarvestCommand(Command c) { return In(c, {501, 511, 591, 862, 863, 914}); }
bool path_MapEntityCommandExtension::IsTradeCommand(Command c) { return In(c, {807, 855}); }
bool path_MapEntityCommandExtension::IsMoveToNoneTargetCommand(Command c) { return In(c, {401}); }
bool path_MapEntityCommandExtension::IsAssembleJoinCommand(Command c) { return In(c, {601, 611}); }
bool path_MapEntityCommandExtension::IsRebelsAttackCommand(Command c) { return In(c, {842, 872}); }

}  // namespace Zov::Data::Source::Packet
