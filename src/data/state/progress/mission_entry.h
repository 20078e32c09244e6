#pragma once
// A mission as the client shows it: the server's progress and state for one
// mission joined with that mission's table row. The chapter missions are the
// first entries built on it; the other mission lists add theirs beside them.
#include <cstdint>
#include <memory>

#include "data/records/mission_records.h"

namespace Zov::Table {
class IMissionItem;
struct chapter_missionTableItem;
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

// A mission of the current story chapter (chapter_mission row).
class ChapterMission : public Mission {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.ChapterMission";
  explicit ChapterMission(const Source::Packet::ChapterMission& source);

  const Zov::Table::IMissionItem* BaseTableItem() const override;
  const Zov::Table::chapter_missionTableItem* TableItem() const;
  // The row's goal; 0 without a row.
  int32_t MaxValue() const;
};

}  // namespace Zov::Data::Target
