#include "data/records/commander_records.h"

namespace Zov::Data::Source::Packet {

void RegisterCommanderRecords() {
  using namespace Zov::X;
  RegisterRecord<CommanderEquipPreset>();
  RegisterRecord<CommanderSkillSet>();
  RegisterRecord<CommanderActiveSkillInformation>();
  RegisterRecord<CommanderSkillInfo>();
  RegisterRecord<Commander>();
  RegisterRecord<ActionPointStaticCps>();
  RegisterRecord<ActionPointDynamicCps>();
  RegisterRecord<ActionPoint>();
  RegisterRecord<hero>();
  RegisterRecord<EquipItem>();
  RegisterRecord<HeroInventory>();
  RegisterRecord<ScoutOtherHero>();
  RegisterRecord<Item>();
}

}  // namespace Zov::Data::Source::Packet
