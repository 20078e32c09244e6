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

#include "core/util/game_enums.h"  // ETaskType
#include "data/records/source_data.h"
#include "data/tables/ship_tables.h"

namespace Zov::Data {

// The member of that exact name (case included); none for any other text.
ETaskType ParseTaskType(std::string_view text);

}  // namespace Zov::Data

namespace Zov::Data::Source::Packet {

// The base of the task kinds; the concrete class is `task_type` followed by "TaskNet".
struct TaskBase : Zov::X::XObject, Zov::Data::ISourceData {
  ZOV_RECORD(TaskBase, Zov::X::XObject, "Zov.Data.Source.Packet.TaskBase")
  std::string task_id;
  std::string task_type;
  int64_t time_end = 0;
  int64_t time_start = 0;
  std::string owner_module_id;
  int64_t origin_end_time = 0;
  int64_t support_id = 0;

  static void DescribeFields(Zov::X::Fields<TaskBase>& f) {
    f("task_id", &TaskBase::task_id)("task_type", &TaskBase::task_type)("time_end", &TaskBase::time_end)
     ("time_start", &TaskBase::time_start)("owner_module_id", &TaskBase::owner_module_id)
     ("origin_end_time", &TaskBase::origin_end_time)("support_id", &TaskBase::support_id);
  }

  // Own type's full name, a dot and the task id.
  std::vector<std::string> DataKeys() const override { return {IdDataKey(*this, task_id)}; }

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
  ZOV_RECORD(workslotTasknet, TaskBase, "Zov.Data.Source.Packet.workslotTasknet")
  std::string related_module_id;
  int64_t paid_workbench_end_time = 0;
  int32_t workbench_type = 0;

  static void DescribeFields(Zov::X::Fields<workslotTasknet>& f) {
    f("related_module_id", &workslotTasknet::related_module_id)
     ("paid_workbench_end_time", &workslotTasknet::paid_workbench_end_time)
     ("workbench_type", &workslotTasknet::workbench_type);
  }

  std::vector<std::string> DataKeys() const override { return {std::string(GetRecordInfo().FullName())}; }
};

struct upgradeTaskNet : workslotTasknet {
  ZOV_RECORD(upgradeTaskNet, workslotTasknet, "Zov.Data.Source.Packet.upgradeTaskNet")
};

struct destroyTaskNet : workslotTasknet {
  ZOV_RECORD(destroyTaskNet, workslotTasknet, "Zov.Data.Source.Packet.destroyTaskNet")
};

struct build_shipTaskNet : TaskBase {
  ZOV_RECORD(build_shipTaskNet, TaskBase, "Zov.Data.Source.Packet.build_shipTaskNet")
  int32_t unit_key = 0;
  int32_t unit_count = 0;
  int64_t mid_start_time = 0;
  int64_t mid_end_time = 0;

  static void DescribeFields(Zov::X::Fields<build_shipTaskNet>& f) {
    f("unit_key", &build_shipTaskNet::unit_key)("unit_count", &build_shipTaskNet::unit_count)
     ("mid_start_time", &build_shipTaskNet::mid_start_time)("mid_end_time", &build_shipTaskNet::mid_end_time);
  }
};

struct repair_shipTaskNet : TaskBase {
  ZOV_RECORD(repair_shipTaskNet, TaskBase, "Zov.Data.Source.Packet.repair_shipTaskNet")
  std::map<std::string, int32_t> repair_ship;

  static void DescribeFields(Zov::X::Fields<repair_shipTaskNet>& f) {
    f("repair_ship", &repair_shipTaskNet::repair_ship);
  }
};

struct upgrade_shipTaskNet : TaskBase {
  ZOV_RECORD(upgrade_shipTaskNet, TaskBase, "Zov.Data.Source.Packet.upgrade_shipTaskNet")
  int32_t unit_key = 0;
  int32_t unit_count = 0;
  int32_t upgrade_unit_key = 0;

  static void DescribeFields(Zov::X::Fields<upgrade_shipTaskNet>& f) {
    f("unit_key", &upgrade_shipTaskNet::unit_key)("unit_count", &upgrade_shipTaskNet::unit_count)
     ("upgrade_unit_key", &upgrade_shipTaskNet::upgrade_unit_key);
  }
};

struct manufactureTaskNet : TaskBase {
  ZOV_RECORD(manufactureTaskNet, TaskBase, "Zov.Data.Source.Packet.manufactureTaskNet")
  int32_t item_key = 0;

  static void DescribeFields(Zov::X::Fields<manufactureTaskNet>& f) { f("item_key", &manufactureTaskNet::item_key); }
};

struct craftingTaskNet : TaskBase {
  ZOV_RECORD(craftingTaskNet, TaskBase, "Zov.Data.Source.Packet.craftingTaskNet")
  int32_t item_key = 0;

  static void DescribeFields(Zov::X::Fields<craftingTaskNet>& f) { f("item_key", &craftingTaskNet::item_key); }
};

struct tech_researchTaskNet : TaskBase {
  ZOV_RECORD(tech_researchTaskNet, TaskBase, "Zov.Data.Source.Packet.tech_researchTaskNet")
  int32_t research_key = 0;

  static void DescribeFields(Zov::X::Fields<tech_researchTaskNet>& f) {
    f("research_key", &tech_researchTaskNet::research_key);
  }
};

struct commandcenterTaskNet : TaskBase {
  ZOV_RECORD(commandcenterTaskNet, TaskBase, "Zov.Data.Source.Packet.commandcenterTaskNet")
};

struct mineTaskNet : TaskBase {
  ZOV_RECORD(mineTaskNet, TaskBase, "Zov.Data.Source.Packet.mineTaskNet")
};

// The two work-bench slots. Both exist from the start, so JSON fills them in
// place and they stay workslotTasknet whatever their task_type says.
struct workbenchnet : Zov::Data::SourceData {
  ZOV_RECORD(workbenchnet, Zov::Data::SourceData, "Zov.Data.Source.Packet.workbenchnet")
  workslotTasknet MU1;
  workslotTasknet MU2;

  static void DescribeFields(Zov::X::Fields<workbenchnet>& f) {
    f("MU1", &workbenchnet::MU1)("MU2", &workbenchnet::MU2);
  }
};

// Built by the client when a call has created a task.
struct OnTaskCreateNotify : Zov::Data::SourceData {
  ZOV_RECORD(OnTaskCreateNotify, Zov::Data::SourceData, "Zov.Data.Source.Packet.OnTaskCreateNotify")
  std::shared_ptr<TaskBase> taskData;

  OnTaskCreateNotify() = default;
  explicit OnTaskCreateNotify(std::shared_ptr<TaskBase> task) : taskData(std::move(task)) {}

  static void DescribeFields(Zov::X::Fields<OnTaskCreateNotify>& f) { f("taskData", &OnTaskCreateNotify::taskData); }
};

// Built by the client when a task ended: completed, or cancelled by the player.
struct OnTaskDestroyNotify : Zov::Data::SourceData {
  ZOV_RECORD(OnTaskDestroyNotify, Zov::Data::SourceData, "Zov.Data.Source.Packet.OnTaskDestroyNotify")

  enum class Reason : int32_t { Completed = 0, Canceled = 1 };

  Reason reason = Reason::Completed;
  std::shared_ptr<TaskBase> taskData;

  OnTaskDestroyNotify() = default;
  OnTaskDestroyNotify(Reason why, std::shared_ptr<TaskBase> task) : reason(why), taskData(std::move(task)) {}

  static void DescribeFields(Zov::X::Fields<OnTaskDestroyNotify>& f) {
    f("reason", &OnTaskDestroyNotify::reason)("taskData", &OnTaskDestroyNotify::taskData);
  }
};

// The ships of one ship key: at anchor, out sailing, destroyed.
struct Ship : Zov::Data::SourceData {
  ZOV_RECORD(Ship, Zov::Data::SourceData, "Zov.Data.Source.Packet.Ship")
  int32_t ship_id = 0;
  int32_t anchor = 0;
  int32_t sailing = 0;
  int32_t destroyed = 0;

  static void DescribeFields(Zov::X::Fields<Ship>& f) {
    f("ship_id", &Ship::ship_id)("anchor", &Ship::anchor)("sailing", &Ship::sailing)("destroyed", &Ship::destroyed);
  }

  // The unit_ship row of ship_id, or null.
  const Zov::Table::unit_shipTableItem* table_item() const;
  int32_t total() const { return anchor + sailing + destroyed; }
  int32_t mainternance() const { return anchor + sailing; }
  bool empty() const { return anchor + sailing + destroyed == 0; }
  // At anchor and sailing plus the ships of this key in the shelter.
  int32_t preset() const;
  std::shared_ptr<Ship> Clone() const;
};

// Built by the client from a response's ship list.
struct Ships : Zov::Data::SourceData {
  ZOV_RECORD(Ships, Zov::Data::SourceData, "Zov.Data.Source.Packet.Ships")
  std::vector<Ship> ships;

  Ships() = default;
  explicit Ships(std::vector<Ship> list) : ships(std::move(list)) {}

  static void DescribeFields(Zov::X::Fields<Ships>& f) { f("ships", &Ships::ships, Zov::X::kNullCollection); }
};

// Built by the client from the shelter's ship counts, keyed by ship key.
struct ShelterShips : Zov::Data::SourceData {
  ZOV_RECORD(ShelterShips, Zov::Data::SourceData, "Zov.Data.Source.Packet.ShelterShips")
  std::map<int32_t, int32_t> ships;
  int32_t startTime = 0;
  int32_t endTime = 0;

  ShelterShips() = default;
  // Copies every entry whose key reads as an integer; the others are skipped.
  explicit ShelterShips(const std::map<std::string, int32_t>& counts);
  ShelterShips(const std::map<std::string, int32_t>& counts, int32_t start_time, int32_t end_time);

  static void DescribeFields(Zov::X::Fields<ShelterShips>& f) {
    f("ships", &ShelterShips::ships, Zov::X::kNullCollection)("startTime", &ShelterShips::startTime)
     ("endTime", &ShelterShips::endTime);
  }
};

// Carried by no call of the client.
struct MineInfo : Zov::X::XObject {
  ZOV_RECORD(MineInfo, Zov::X::XObject, "Zov.Data.Source.Packet.MineInfo")
  int32_t total_ship = 0;
  int32_t destroyed_ship = 0;

  static void DescribeFields(Zov::X::Fields<MineInfo>& f) {
    f("total_ship", &MineInfo::total_ship)("destroyed_ship", &MineInfo::destroyed_ship);
  }
};

// One storable resource: the normal and the protected amount.
struct ResourceItem : Zov::X::XObject {
  ZOV_RECORD(ResourceItem, Zov::X::XObject, "Zov.Data.Source.Packet.ResourceItem")
  std::string resource_type;
  int64_t normal = 0;
  int64_t protection = 0;

  static void DescribeFields(Zov::X::Fields<ResourceItem>& f) {
    f("resource_type", &ResourceItem::resource_type)("normal", &ResourceItem::normal)
     ("protection", &ResourceItem::protection);
  }

  int64_t Quantity() const { return normal + protection; }
};

// The account's resources after a call.
struct Resource : Zov::Data::SourceData {
  ZOV_RECORD(Resource, Zov::Data::SourceData, "Zov.Data.Source.Packet.Resource")
  ResourceItem mineral;
  ResourceItem metal;
  ResourceItem gas;
  ResourceItem silver;
  int64_t titanium = 0;
  int64_t moon_stone = 0;
  int64_t victory_token = 0;
  int64_t noble_coin = 0;
  int64_t contribution_point = 0;
  int64_t honor_point = 0;
  int64_t gold = 0;

  static void DescribeFields(Zov::X::Fields<Resource>& f) {
    f("mineral", &Resource::mineral)("metal", &Resource::metal)("gas", &Resource::gas)("silver", &Resource::silver)
     ("titanium", &Resource::titanium)("moon_stone", &Resource::moon_stone)
     ("victory_token", &Resource::victory_token)("noble_coin", &Resource::noble_coin)
     ("contribution_point", &Resource::contribution_point)("honor_point", &Resource::honor_point)
     ("gold", &Resource::gold);
  }
};

// Built by the client from the laboratory list and the authentication answer.
struct OwnedTechnologies : Zov::Data::SourceData {
  ZOV_RECORD(OwnedTechnologies, Zov::Data::SourceData, "Zov.Data.Source.Packet.OwnedTechnologies")
  std::vector<int32_t> list;

  OwnedTechnologies() = default;
  // Copies the keys; an absent list gives none.
  explicit OwnedTechnologies(const std::vector<int32_t>* keys) {
    if (keys) list = *keys;
  }
  explicit OwnedTechnologies(const std::vector<int32_t>& keys) : list(keys) {}

  static void DescribeFields(Zov::X::Fields<OwnedTechnologies>& f) { f("list", &OwnedTechnologies::list); }
};

// Built by the client when a research starts, updates or completes.
struct UpdateResearch : Zov::Data::SourceData {
  ZOV_RECORD(UpdateResearch, Zov::Data::SourceData, "Zov.Data.Source.Packet.UpdateResearch")

  enum class State : int32_t { None = 0, Start = 1, Complete = 2, Update = 3 };

  State state = State::None;
  int32_t techId = 0;

  UpdateResearch() = default;
  UpdateResearch(State s, int32_t tech_id) : state(s), techId(tech_id) {}

  static void DescribeFields(Zov::X::Fields<UpdateResearch>& f) {
    f("state", &UpdateResearch::state)("techId", &UpdateResearch::techId);
  }
};

// Built by the client: exchange counts per item key.
struct ItemExchangeInfo : Zov::Data::SourceData {
  ZOV_RECORD(ItemExchangeInfo, Zov::Data::SourceData, "Zov.Data.Source.Packet.ItemExchangeInfo")
  std::map<std::string, int32_t> item_exchange_info;

  ItemExchangeInfo() = default;
  explicit ItemExchangeInfo(std::map<std::string, int32_t> counts) : item_exchange_info(std::move(counts)) {}

  static void DescribeFields(Zov::X::Fields<ItemExchangeInfo>& f) {
    f("item_exchange_info", &ItemExchangeInfo::item_exchange_info, Zov::X::kNullCollection);
  }
};

// Built by the client: the raised ship production limit.
struct UsedShipProduceMaxIncreaseItem : Zov::Data::SourceData {
  ZOV_RECORD(UsedShipProduceMaxIncreaseItem, Zov::Data::SourceData,
             "Zov.Data.Source.Packet.UsedShipProduceMaxIncreaseItem")
  int64_t ship_produce_max_increase_buff = 0;

  UsedShipProduceMaxIncreaseItem() = default;
  explicit UsedShipProduceMaxIncreaseItem(int64_t buff) : ship_produce_max_increase_buff(buff) {}

  static void DescribeFields(Zov::X::Fields<UsedShipProduceMaxIncreaseItem>& f) {
    f("ship_produce_max_increase_buff", &UsedShipProduceMaxIncreaseItem::ship_produce_max_increase_buff);
  }
};

void RegisterTaskRecords();

}  // namespace Zov::Data::Source::Packet
