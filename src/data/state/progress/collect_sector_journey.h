#pragma once
// The collect event per event code (level, experience, items, received level
// rewards, daily missions), the sector project (ranks and one mission per
// event_new_sector row) and the journey-war rankings grouped for their pages.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/records/council_records.h"
#include "data/records/event_records.h"
#include "data/records/guidance_records.h"
#include "data/state/social/ranking_slot.h"
#include "data/state/base/common_targets.h"
#include "data/state/progress/mission_entry.h"
#include "data/state/target_data.h"
#include "data/tables/row_ref.h"

namespace Zov::Table {
struct event_collect_levelTableItem;
struct event_collect_missionTableItem;
struct event_new_sectorTableItem;
}  // namespace Zov::Table

namespace Zov::Data::Target {

class TargetEventCollect
    : public TargetOf<Source::Packet::EventCollectLegacy, Source::Packet::EventCollectLegacyRewardIndexList,
                      Source::Packet::EventCollectLegacyMission, Source::Packet::EventCollectItem> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.TargetEventCollect";

  class DailyMission {
   public:
    std::string _id;
    int32_t Goal = 0;
    int32_t InitValue = 0;
    int32_t ProgressValue = 0;
    int32_t _state = 0;
    int32_t SubKey = 0, Kind = 0, Step = 0, Previous = 0, Next = 0;
    int32_t Code = 0;
    int32_t TargetString = 0, TargetInt = 0;
    int32_t MaxValue = 0;
    int32_t DescriptionStringKey = 0;
    int32_t Shortcut = 0, ShortcutType = 0;
    int32_t RewardGroup = 0;
    int32_t ID = 0;
    Mission::FlagType State() const { return static_cast<Mission::FlagType>(_state); }
    // The explicit form of the record and row bindings.
    void Bind(const Source::Packet::CollectLegacyDailyMission& record);
    void Bind(const Zov::Table::event_collect_missionTableItem& row);
  };

  class Collect {
   public:
    explicit Collect(int32_t eventCode) : EventCode(eventCode) { RefreshRewardList(); }
    int32_t EventCode = 0;
    std::optional<std::vector<int32_t>> RecieveRewardKeys;
    int32_t EventKey = 0;
    int32_t SaveCollectItemCount = 0;
    int32_t CollectItemCount = 0;
    int32_t Level = 0;
    int32_t MaxSaveCollectItemCount = 0;
    int32_t RewardGroup = 0;
    int32_t EFX = 0;
    std::optional<std::vector<DailyMission>> Missions;
    // The event's level rows; once rewards were received, the open rows
    // first and the received ones after them (each in table order).
    const Zov::Table::RowRefList<Zov::Table::event_collect_levelTableItem>& RewardList() const { return _rewardList; }

    bool IsRecieveReward() const;
    bool CanRecieveReward() const { return SaveCollectItemCount >= MaxSaveCollectItemCount; }
    bool HasRewardMission() const;

    void Bind(const Source::Packet::EventCollectLegacy& record);
    void Bind(const Source::Packet::EventCollectItem& record);
    void Bind(const Source::Packet::EventCollectLegacyRewardIndexList& record);
    void Bind(const Zov::Table::event_collect_levelTableItem& row);
    // Merges the daily missions by id, then orders them by kind and step.
    void Bind(const Source::Packet::EventCollectLegacyMission& record);

   private:
    void RefreshRewardList();
    Zov::Table::RowRefList<Zov::Table::event_collect_levelTableItem> _rewardList;
  };

  const std::map<int32_t, Collect>& Data() const { return _data; }

  bool UpdateBy(const std::shared_ptr<Source::Packet::EventCollectLegacy>& source) override;
  bool UpdateBy(const std::shared_ptr<Source::Packet::EventCollectLegacyRewardIndexList>& source) override;
  // Creates the event's Collect when no level record made it yet, as the
  // other records do.
  bool UpdateBy(const std::shared_ptr<Source::Packet::EventCollectLegacyMission>& source) override;
  bool UpdateBy(const std::shared_ptr<Source::Packet::EventCollectItem>& source) override;

 private:
  Collect& CollectOf(int32_t eventCode);
  std::map<int32_t, Collect> _data;
};

class TargetEventSectorProject
    : public TargetOf<Source::Packet::SourceUpdateSectorProjectMission, Source::Packet::SourceUpdateSectorProjectRank> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.TargetEventSectorProject";

  class MissionInformation {
   public:
    explicit MissionInformation(const Zov::Table::event_new_sectorTableItem& row);
    int32_t Key = 0;
    int32_t MissionType = 0;
    int32_t MissionCode = 0;
    std::string TargetString;
    int32_t TargetInt = 0;
    int32_t MaxValue = 0;
    int32_t ReawrdGroup = 0;
    int32_t Value = 0;
    int32_t Flags = 0;
    int32_t Goal = 0;
    int32_t InitValue = 0;
    // Type 1: the text with the module's name and the goal; 2 and 3: with
    // the goal; other types: "".
    std::string Description() const;
    const std::vector<Item>& RewardItems() const;

   private:
    int32_t _description = 0;
    mutable std::optional<std::vector<Item>> _rewardItems;
  };

  int32_t Force = 0, ForceRank = 0;
  int32_t CommanderLevel = 0, CommanderRank = 0;
  int32_t CommandCenterLevel = 0, CommandCenterRank = 0;

  const std::vector<MissionInformation>& Mission() const { return _mission; }
  std::vector<const MissionInformation*> GetMissionByType(int32_t type) const;
  bool ReddotByType(int32_t type) const;

  bool UpdateBy(const std::shared_ptr<Source::Packet::SourceUpdateSectorProjectMission>& source) override;
  // Each list holds the value, then the rank; a missing one reads 0.
  bool UpdateBy(const std::shared_ptr<Source::Packet::SourceUpdateSectorProjectRank>& source) override;

 private:
  std::vector<MissionInformation> _mission;
};

// One plain row of a ranking page.
class JourneyWarRankingData : public TargetOf<Source::Packet::JourneyWarRanking> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.JourneyWarRankingData";
  static constexpr int32_t JOURNEYWAR_GRADE_CODE = 102;
  static constexpr int32_t JOURNEYWAR_ALL_CODE = 103;
  static constexpr const char* JOURNEYWAR_RANK_SKIN_SUFFIX = "JourneyWarRanking";

  // By round text in ascending text order; by update time, newest first.
  std::vector<std::pair<std::string, std::vector<RankingSlot>>> ranking_data;
  std::vector<std::pair<std::string, std::vector<RankingSlot>>> history_data;
  std::shared_ptr<Source::Packet::JourneyWarUserRank> current_user_ranking_data;

  bool UpdateBy(const std::shared_ptr<Source::Packet::JourneyWarRanking>& source) override;
};

}  // namespace Zov::Data::Target
