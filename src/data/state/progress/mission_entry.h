#pragma once
// A mission as the client shows it: the server's progress and state for one
// mission joined with that mission's table row. One entry class per mission
// table; the mission lists and the chapter build and keep them.
#include <cstdint>
#include <memory>

#include "data/records/mission_records.h"

namespace Zov::Table {
class IMissionItem;
struct chapter_missionTableItem;
struct mission_mainTableItem;
struct mission_dailyTableItem;
struct mission_7daysTableItem;
struct mission_voyagelogTableItem;
struct mission_platformTableItem;
struct mission_main_extraTableItem;
struct mission_sector_achievementTableItem;
}  // namespace Zov::Table

namespace Zov::Data::Target {

class Mission {
 public:
  enum class FlagType : int32_t { None = 0, Processing = 1, ReadyToReward = 2, Complete = 3, PassedRewardPeriod = 4, Count = 5 };

  virtual ~Mission() = default;

  FlagType Flag() const { return _flag; }
  void SetFlag(FlagType flag) { _flag = flag; }
  int32_t CurrentValue() const { return _value; }
  void SetCurrentValue(int32_t value) { _value = value; }
  int32_t MissionId = 0;

  virtual bool IsReadyToReward() const { return _flag == FlagType::ReadyToReward; }
  virtual bool IsComplete() const { return _flag == FlagType::Complete; }
  // The entry's table row, or null when its table has no row for MissionId.
  virtual const Zov::Table::IMissionItem* BaseTableItem() const = 0;

  // The row's code family (code div 1000), which the mission texts switch on;
  // 0 without a row.
  int32_t Code() const;
  // Runs the shortcut of the row's shortcut type and value; nothing without a row.
  void RunShortcut() const;
  // Whether the store's current mission lists show this mission in the banner.
  bool isPresentMission() const;

 protected:
  Mission() = default;
  // The shared part of building an entry from its record: the id from its
  // decimal text (0 when empty or not a number), the progress capped at the
  // row's goal (at most 0 without a row), a state outside 1..4 as None. A
  // missing row or a bad state is logged. `typeName` names the entry class.
  void Build(const Source::Packet::Mission& source, const char* typeName);

 private:
  FlagType _flag = FlagType::None;
  int32_t _value = 0;
};

// An entry bound to one row type. Instantiated in mission_entry.cpp for the
// row types below and the sector achievement rows, so includers need not see
// the tables.
template <class TMissionTable>
class Mission_ : public Mission {
 public:
  // The row as its own type; null when missing or of another type.
  const TMissionTable* TableItem() const;
};

class MainMission : public Mission_<Zov::Table::mission_mainTableItem> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.MainMission";
  explicit MainMission(const Source::Packet::Mission& source);
  const Zov::Table::IMissionItem* BaseTableItem() const override;
};

class DailyMission : public Mission_<Zov::Table::mission_dailyTableItem> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.DailyMission";
  explicit DailyMission(const Source::Packet::Mission& source);
  const Zov::Table::IMissionItem* BaseTableItem() const override;

  float AchievementRate() const { return _AchievementRate; }
  float ActionCount() const { return _ActionCount; }
  float HavePoint() const { return _HavePoint; }
  // The rate, actions and points of `count` progress against the row's VALUE,
  // REPEAT and GET_POINT; all 0 without a row, below 1, or for a row whose
  // step (VALUE div REPEAT) is 0.
  void UpdateMissionCount(int32_t count);

 private:
  float _AchievementRate = 0;
  float _ActionCount = 0;
  float _HavePoint = 0;
};

class SevenDaysMission : public Mission_<Zov::Table::mission_7daysTableItem> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.SevenDaysMission";
  explicit SevenDaysMission(const Source::Packet::Mission& source);
  const Zov::Table::IMissionItem* BaseTableItem() const override;

  int32_t GetPoint = 0;
  int32_t Days = 1;
  int32_t MissionType = 1;
  int32_t Category = 0;
};

class VoyageLogMission : public Mission_<Zov::Table::mission_voyagelogTableItem> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.VoyageLogMission";
  explicit VoyageLogMission(const Source::Packet::VoyageMission& source);
  const Zov::Table::IMissionItem* BaseTableItem() const override;

  int32_t IsPremium = 0;
  int32_t Weeks = 0;
};

class PlatformMission : public Mission_<Zov::Table::mission_platformTableItem> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.PlatformMission";
  explicit PlatformMission(const Source::Packet::Mission& source);
  const Zov::Table::IMissionItem* BaseTableItem() const override;

  int32_t Platform = 0;
};

// A mission of the current story chapter (chapter_mission row).
class ChapterMission : public Mission_<Zov::Table::chapter_missionTableItem> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.ChapterMission";
  explicit ChapterMission(const Source::Packet::ChapterMission& source);

  const Zov::Table::IMissionItem* BaseTableItem() const override;
  // The row's goal; 0 without a row.
  int32_t MaxValue() const;
};

// The main missions' extra-reward counter: the mission_main_extra row it
// stands on and the main missions completed towards it.
class MissionExtra {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.MissionExtra";
  MissionExtra() = default;
  explicit MissionExtra(const Source::Packet::MissionExtra& source)
      : mission_index(source.mission_index), mission_count(source.mission_count) {}

  int32_t mission_index = 0;
  int32_t mission_count = 0;

  const Zov::Table::mission_main_extraTableItem* TableItem() const;
  // The count reaches the row's MISSION_COUNT (false without a row).
  bool ShouldDone() const;
};

}  // namespace Zov::Data::Target
