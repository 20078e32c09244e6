#pragma once
// Tasks (everything the station produces runs as one, with a start and an end),
// the two work-bench slots, the station's ships and resources, and the notices
// the client builds when a task is created or ends.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/number/number.h"
#include "core/util/game/game_enums.h"  // ETaskType
#include "data/records/source_data.h"
#include "data/tables/ship_tables.h"

namespace Zov::Data {

// The member of that exact name (case included); none for any other text.
ETaskType ParseTaskType(std::string_view text);

}  // namespace Zov::Data

namespace Zov::Data::Source::Packet {

// The base of the task kinds; the concrete class is `task_type` followed by "TaskNet".
struct TaskBase : Zov::X::XObject, Zov::Data::ISourceData {
  ZOV_RECORD_DECLARE(TaskBase, Zov::X::XObject, "Zov.Data.Source.Packet.TaskBase")
  ZOV_FIELDS(
    (std::string, task_id)
    (std::string, task_type)
    (int64_t, time_end)
    (int64_t, time_start)
    (std::string, owner_module_id)
    (int64_t, origin_end_time)
    (int64_t, support_id))

  // Own type's full name, a dot and the task id.
  void WriteDataKeys(std::vector<std::string>& keys) const override { WriteIdDataKey(keys, *this, task_id); }

  // `task_type` as a member of ETaskType, parsed again only when the text changed.
  Zov::Data::ETaskType TaskType() const;

  // The class of a task object whose "task_type" is `task_type`: the class named
  // "Zov.Data.Source.Packet." + task_type + "TaskNet" when it is a task, null
  // when that class is no task, and a plain TaskBase when no class has the name.
  static std::shared_ptr<Zov::X::XObject> CreateTask(std::string_view task_type);

 private:
  // Parse cache, not part of the wire format.
  mutable std::string old_task_type;
  mutable Zov::Data::ETaskType _task_type = Zov::Data::ETaskType::none;
};

// A task on a work-bench slot (workbench_type 0 the first slot, 1 the paid second).
// Keyed by its own type's full name alone: one key per slot class, not per task.
struct workslotTasknet : TaskBase {
  ZOV_RECORD_DECLARE(workslotTasknet, TaskBase, "Zov.Data.Source.Packet.workslotTasknet")
  ZOV_FIELDS(
    (std::string, related_module_id)
    (int64_t, paid_workbench_end_time)
    (int32_t, workbench_type))

  void WriteDataKeys(std::vector<std::string>& keys) const override {
    WriteOneDataKey(keys, GetRecordInfo().FullName());
  }
};

struct upgradeTaskNet : workslotTasknet {
  ZOV_RECORD_DECLARE(upgradeTaskNet, workslotTasknet, "Zov.Data.Source.Packet.upgradeTaskNet")
};

struct destroyTaskNet : workslotTasknet {
  ZOV_RECORD_DECLARE(destroyTaskNet, workslotTasknet, "Zov.Data.Source.Packet.destroyTaskNet")
};

struct build_shipTaskNet : TaskBase {
  ZOV_RECORD_DECLARE(build_shipTaskNet, TaskBase, "Zov.Data.Source.Packet.build_shipTaskNet")
  ZOV_FIELDS(
    (int32_t, unit_key)
    (int32_t, unit_count)
    (int64_t, mid_start_time)
    (int64_t, mid_end_time))
};

struct repair_shipTaskNet : TaskBase {
  ZOV_RECORD_DECLARE(repair_shipTaskNet, TaskBase, "Zov.Data.Source.Packet.repair_shipTaskNet")
  ZOV_FIELDS(
    (Zov::X::Dict<int32_t>, repair_ship))
};

struct upgrade_shipTaskNet : TaskBase {
  ZOV_RECORD_DECLARE(upgrade_shipTaskNet, TaskBase, "Zov.Data.Source.Packet.upgrade_shipTaskNet")
  ZOV_FIELDS(
    (int32_t, unit_key)
    (int32_t, unit_count)
    (int32_t, upgrade_unit_key))
};

struct manufactureTaskNet : TaskBase {
  ZOV_RECORD_DECLARE(manufactureTaskNet, TaskBase, "Zov.Data.Source.Packet.manufactureTaskNet")
  ZOV_FIELDS(
    (int32_t, item_key))
};

struct craftingTaskNet : TaskBase {
  ZOV_RECORD_DECLARE(craftingTaskNet, TaskBase, "Zov.Data.Source.Packet.craftingTaskNet")
  ZOV_FIELDS(
    (int32_t, item_key))
};

struct tech_researchTaskNet : TaskBase {
  ZOV_RECORD_DECLARE(tech_researchTaskNet, TaskBase, "Zov.Data.Source.Packet.tech_researchTaskNet")
  ZOV_FIELDS(
    (int32_t, research_key))
};

struct commandcenterTaskNet : TaskBase {
  ZOV_RECORD_DECLARE(commandcenterTaskNet, TaskBase, "Zov.Data.Source.Packet.commandcenterTaskNet")
};

struct mineTaskNet : TaskBase {
  ZOV_RECORD_DECLARE(mineTaskNet, TaskBase, "Zov.Data.Source.Packet.mineTaskNet")
};

// The two work-bench slots. Both exist from the start, so JSON fills them in
// place and they stay workslotTasknet whatever their task_type says.
struct workbenchnet : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(workbenchnet, Zov::Data::SourceData, "Zov.Data.Source.Packet.workbenchnet")
  ZOV_FIELDS(
    (workslotTasknet, MU1)
    (workslotTasknet, MU2))
};

// Built by the client when a call has created a task.
struct OnTaskCreateNotify : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(OnTaskCreateNotify, Zov::Data::SourceData, "Zov.Data.Source.Packet.OnTaskCreateNotify")

  OnTaskCreateNotify() = default;
  explicit OnTaskCreateNotify(std::shared_ptr<TaskBase> task) : taskData(std::move(task)) {}

  ZOV_FIELDS(
    (std::shared_ptr<TaskBase>, taskData))
};

// Built by the client when a task ended: completed, or cancelled by the player.
struct OnTaskDestroyNotify : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(OnTaskDestroyNotify, Zov::Data::SourceData, "Zov.Data.Source.Packet.OnTaskDestroyNotify")

  enum class Reason : int32_t { Completed = 0, Canceled = 1 };

  OnTaskDestroyNotify() = default;
  OnTaskDestroyNotify(Reason why, std::shared_ptr<TaskBase> task) : reason(why), taskData(std::move(task)) {}

  ZOV_FIELDS(
    (Reason, reason, Reason::Completed)
    (std::shared_ptr<TaskBase>, taskData))
};

// The ships of one ship key: at anchor, out sailing, destroyed.
struct Ship : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(Ship, Zov::Data::SourceData, "Zov.Data.Source.Packet.Ship")
  ZOV_FIELDS(
    (int32_t, ship_id)
    (int32_t, anchor)
    (int32_t, sailing)
    (int32_t, destroyed))

  // The unit_ship row of ship_id, or null.
  const Zov::Table::unit_shipTableItem* table_item() const;
  // The counts come from the server: they are summed in 64 bits and held to
  // the record's range, so no large count wraps to a small or negative one.
  int32_t total() const;
  int32_t mainternance() const;
  bool empty() const;
  // At anchor and sailing plus the ships of this key in the shelter.
  int32_t preset() const;
  std::shared_ptr<Ship> Clone() const;
};

// Built by the client from a response's ship list.
struct Ships : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(Ships, Zov::Data::SourceData, "Zov.Data.Source.Packet.Ships")

  Ships() = default;
  explicit Ships(std::vector<Ship> list) : ships(std::move(list)) {}

  ZOV_FIELDS(
    (std::vector<Ship>, ships, Zov::X::kNullCollection))
};

// Built by the client from the shelter's ship counts, keyed by ship key.
struct ShelterShips : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(ShelterShips, Zov::Data::SourceData, "Zov.Data.Source.Packet.ShelterShips")

  ShelterShips() = default;
  // Copies every entry whose key reads as an integer; the others are skipped.
  explicit ShelterShips(const Zov::X::Dict<int32_t>& counts);
  ShelterShips(const Zov::X::Dict<int32_t>& counts, int64_t start_time, int64_t end_time);

  ZOV_FIELDS(
    (Zov::X::IntDict<int32_t>, ships, Zov::X::kNullCollection)
    (int64_t, startTime)
    (int64_t, endTime))
};

// Carried by no call of the client.
struct MineInfo : Zov::X::XObject {
  ZOV_RECORD_DECLARE(MineInfo, Zov::X::XObject, "Zov.Data.Source.Packet.MineInfo")
  ZOV_FIELDS(
    (int32_t, total_ship)
    (int32_t, destroyed_ship))
};

// One storable resource: the normal and the protected amount.
struct ResourceItem : Zov::X::XObject {
  ZOV_RECORD_DECLARE(ResourceItem, Zov::X::XObject, "Zov.Data.Source.Packet.ResourceItem")
  ZOV_FIELDS(
    (std::string, resource_type)
    (int64_t, normal)
    (int64_t, protection))

  // Held at the ends of the range: both amounts come from the server.
  int64_t Quantity() const { return Zov::Number::Add(normal, protection); }
};

// The account's resources after a call.
struct Resource : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(Resource, Zov::Data::SourceData, "Zov.Data.Source.Packet.Resource")
  ZOV_FIELDS(
    (ResourceItem, mineral)
    (ResourceItem, metal)
    (ResourceItem, gas)
    (ResourceItem, silver)
    (int64_t, titanium)
    (int64_t, moon_stone)
    (int64_t, victory_token)
    (int64_t, noble_coin)
    (int64_t, contribution_point)
    (int64_t, honor_point)
    (int64_t, gold))
};

// Built by the client from the laboratory list and the authentication answer.
struct OwnedTechnologies : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(OwnedTechnologies, Zov::Data::SourceData, "Zov.Data.Source.Packet.OwnedTechnologies")

  OwnedTechnologies() = default;
  // Copies the keys; an absent list gives none.
  explicit OwnedTechnologies(const std::vector<int32_t>* keys) {
    if (keys) list = *keys;
  }
  explicit OwnedTechnologies(const std::vector<int32_t>& keys) : list(keys) {}

  ZOV_FIELDS(
    (std::vector<int32_t>, list))
};

// Built by the client when a research starts, updates or completes.
struct UpdateResearch : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(UpdateResearch, Zov::Data::SourceData, "Zov.Data.Source.Packet.UpdateResearch")

  enum class State : int32_t { None = 0, Start = 1, Complete = 2, Update = 3 };

  UpdateResearch() = default;
  UpdateResearch(State s, int32_t tech_id) : state(s), techId(tech_id) {}

  ZOV_FIELDS(
    (State, state, State::None)
    (int32_t, techId))
};

// Built by the client: exchange counts per item key.
struct ItemExchangeInfo : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(ItemExchangeInfo, Zov::Data::SourceData, "Zov.Data.Source.Packet.ItemExchangeInfo")

  ItemExchangeInfo() = default;
  explicit ItemExchangeInfo(Zov::X::Dict<int32_t> counts) : item_exchange_info(std::move(counts)) {}

  ZOV_FIELDS(
    (Zov::X::Dict<int32_t>, item_exchange_info, Zov::X::kNullCollection))
};

// Built by the client: the raised ship production limit.
struct UsedShipProduceMaxIncreaseItem : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(UsedShipProduceMaxIncreaseItem, Zov::Data::SourceData,
             "Zov.Data.Source.Packet.UsedShipProduceMaxIncreaseItem")

  UsedShipProduceMaxIncreaseItem() = default;
  explicit UsedShipProduceMaxIncreaseItem(int64_t buff) : ship_produce_max_increase_buff(buff) {}

  ZOV_FIELDS(
    (int64_t, ship_produce_max_increase_buff))
};

void RegisterTaskRecords();

}  // namespace Zov::Data::Source::Packet
