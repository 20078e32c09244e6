/*
 * Turns task and ship records into values the client computes with: type texts become enum
 * members, ship counts become range-limited totals, and shelter counts keyed by text become counts
 * keyed by number. A task's type text is used twice and independently, by CreateTask to choose the
 * concrete class and by TaskType to choose the enum member. The record classes themselves are
 * defined and registered in the two lists at the end.
 */
#include "data/records/task_records.h"

#include <array>
#include <utility>

#include "core/number/number.h"
#include "data/records/packet_factory.h"
#include "data/records/record_context.h"
#include "data/records/record_text.h"
#include "data/tables/manager_decl.h"
#include "data/tables/ship_tables.h"

namespace Zov::Data {

ETaskType ParseTaskType(std::string_view text) {
  // The size is written by hand: a longer list fails to compile until it is raised, while a size
  // too large leaves pairs with an empty name at the end.
  static constexpr std::array<std::pair<std::string_view, ETaskType>, 10> kNames{{
      {"none", ETaskType::none},
      {"upgrade", ETaskType::upgrade},
      {"destroy", ETaskType::destroy},
      {"build_ship", ETaskType::build_ship},
      {"repair_ship", ETaskType::repair_ship},
      {"manufacture", ETaskType::manufacture},
      {"crafting", ETaskType::crafting},
      {"tech_research", ETaskType::tech_research},
      {"upgrade_ship", ETaskType::upgrade_ship},
      {"study", ETaskType::study},
  }};
  for (const auto& [name, value] : kNames) {
    if (name == text) return value;
  }
  // Unknown text and "none" give the same result, so a caller can't tell them apart. "mine" lands
  // here too: it has a task class, mineTaskNet, but no entry in the table.
  return ETaskType::none;
}

}  // namespace Zov::Data

namespace Zov::Data::Source::Packet {

Zov::Data::ETaskType TaskBase::TaskType() const {
  // A fresh record already hits the cache correctly: both texts start empty and the cached member
  // starts as none, which is what parsing an empty text gives. The method is const but writes the
  // mutable cache, so calls on one record must not run at the same time on several threads.
  if (task_type == old_task_type) return _task_type;
  old_task_type = task_type;
  _task_type = Zov::Data::ParseTaskType(task_type);
  return _task_type;
}

std::shared_ptr<Zov::X::XObject> TaskBase::CreateTask(std::string_view task_type) {
  // For "upgrade" the class name ends in upgradeTaskNet. No type text can spell workslotTasknet,
  // whose suffix has a small n.
  return CreateFamilyMemberOfType(TaskBase::StaticRecordInfo(), task_type, "TaskNet");
}

const Zov::Table::unit_shipTableItem* Ship::table_item() const {
  return Zov::Table::Manager::unit_ship.GetItem(ship_id);
}

// With 2,000,000,000 at anchor and 1,000,000,000 sailing the sum is 3,000,000,000, which is
// returned as 2,147,483,647.
int32_t Ship::total() const { return Zov::Number::ClampTo<int32_t>(Zov::Number::Sum({anchor, sailing, destroyed})); }
int32_t Ship::mainternance() const { return Zov::Number::ClampTo<int32_t>(Zov::Number::Add(anchor, sailing)); }
// Destroyed ships count here: a record with only 3 destroyed is not empty, although mainternance()
// gives 0 for it.
bool Ship::empty() const { return Zov::Number::Sum({anchor, sailing, destroyed}) == 0; }

int32_t Ship::preset() const {
  // The shelter part is read at the time of the call, so the result can change while this record
  // stays the same.
  return Zov::Number::ClampTo<int32_t>(Zov::Number::Sum({anchor, sailing, RecordContext::ShelterShipCount(ship_id)}));
}

std::shared_ptr<Ship> Ship::Clone() const {
  // Fields are copied one by one, so a field added to Ship has to be added here as well or the
  // clone keeps its default.
  auto copy = std::make_shared<Ship>();
  copy->ship_id = ship_id;
  copy->anchor = anchor;
  copy->sailing = sailing;
  copy->destroyed = destroyed;
  return copy;
}

ShelterShips::ShelterShips(const Zov::X::Dict<int32_t>& counts) {
  for (const auto& [key, count] : counts) {
    // If two texts read as the same number, the one visited later overwrites the earlier. Without
    // a readable key nothing is assigned, and ships stays at its field default.
    if (auto ship_key = TryParseInt32(key)) ships[*ship_key] = count;
  }
}

ShelterShips::ShelterShips(const Zov::X::Dict<int32_t>& counts, int64_t start_time, int64_t end_time)
    : ShelterShips(counts) {
  // A delegating constructor can't have member initializers of its own, so the times are set in
  // the body, after the counts are copied.
  startTime = start_time;
  endTime = end_time;
}

// Names the same classes as the ZOV_RECORD_DEFINE list below, bases ahead of the classes derived
// from them; a new record belongs in both lists.
void RegisterTaskRecords() {
  using namespace Zov::X;
  RegisterRecord<TaskBase>();
  RegisterRecord<workslotTasknet>();
  RegisterRecord<upgradeTaskNet>();
  RegisterRecord<destroyTaskNet>();
  RegisterRecord<build_shipTaskNet>();
  RegisterRecord<repair_shipTaskNet>();
  RegisterRecord<upgrade_shipTaskNet>();
  RegisterRecord<manufactureTaskNet>();
  RegisterRecord<craftingTaskNet>();
  RegisterRecord<tech_researchTaskNet>();
  RegisterRecord<commandcenterTaskNet>();
  RegisterRecord<mineTaskNet>();
  RegisterRecord<workbenchnet>();
  RegisterRecord<OnTaskCreateNotify>();
  RegisterRecord<OnTaskDestroyNotify>();
  RegisterRecord<Ship>();
  RegisterRecord<Ships>();
  RegisterRecord<ShelterShips>();
  RegisterRecord<MineInfo>();
  RegisterRecord<ResourceItem>();
  RegisterRecord<Resource>();
  RegisterRecord<OwnedTechnologies>();
  RegisterRecord<UpdateResearch>();
  RegisterRecord<ItemExchangeInfo>();
  RegisterRecord<UsedShipProduceMaxIncreaseItem>();
}

}  // namespace Zov::Data::Source::Packet

// The record infos of task_records.h.
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::TaskBase)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::workslotTasknet)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::upgradeTaskNet)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::destroyTaskNet)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::build_shipTaskNet)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::repair_shipTaskNet)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::upgrade_shipTaskNet)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::manufactureTaskNet)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::craftingTaskNet)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::tech_researchTaskNet)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::commandcenterTaskNet)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::mineTaskNet)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::workbenchnet)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::OnTaskCreateNotify)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::OnTaskDestroyNotify)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::Ship)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::Ships)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::ShelterShips)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::MineInfo)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::ResourceItem)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::Resource)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::OwnedTechnologies)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::UpdateResearch)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::ItemExchangeInfo)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::UsedShipProduceMaxIncreaseItem)
