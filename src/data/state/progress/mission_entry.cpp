#include "data/state/progress/mission_entry.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "core/util/debug/debug.h"
#include "data/tables/manager_decl.h"
#include "data/tables/mission_tables.h"

namespace Zov::Data::Target {

void Mission::Build(const Source::Packet::Mission& source, const char* typeName) {
  const std::string& text = source.mission_id;
  int32_t id = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
  MissionId = (error == std::errc() && end == text.data() + text.size()) ? id : 0;

  const auto* row = BaseTableItem();
  if (!row) Debug::LogErrorFormat("[missiontype:{0}] [mission:{1}] is wrong. ", typeName, MissionId);
  _value = std::min(source.value, row ? row->VALUE_() : 0);

  if (source.flags >= 1 && source.flags <= 4) {
    _flag = static_cast<FlagType>(source.flags);
  } else {
    _flag = FlagType::None;
    Debug::LogErrorFormat("[mission:{0}]<falgs:{1}> is wrong. ", MissionId, source.flags);
  }
}

ChapterMission::ChapterMission(const Source::Packet::ChapterMission& source) { Build(source, FullName); }

const Zov::Table::chapter_missionTableItem* ChapterMission::TableItem() const {
  return Zov::Table::Manager::chapter_mission.GetItem(MissionId);
}

const Zov::Table::IMissionItem* ChapterMission::BaseTableItem() const { return TableItem(); }

int32_t ChapterMission::MaxValue() const {
  const auto* row = TableItem();
  return row ? row->VALUE : 0;
}

}  // namespace Zov::Data::Target
