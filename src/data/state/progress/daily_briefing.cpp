/*
 * Fills the daily briefing from two independent records and decides whether the feature is
 * unlocked. The briefing record leaves DoNotShowToday alone, and the other record sets nothing
 * else.
 */
#include <algorithm>

#include "data/state/progress/common_targets.h"
#include "data/state/state_seams.h"
#include "data/tables/event_tables.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"

namespace Zov::Data::Target {

namespace P = Source::Packet;

int32_t TargetDailyBriefing::UnlockLevel() const {
  const auto* row = Zov::Table::Manager::event_base.GetItem(PersonalEventCode);
  // A missing event row counts as 0, so the setting decides alone; with LEVEL 8 and a setting of
  // 10 the result is 10.
  return std::max(row ? row->LEVEL : 0, Zov::Table::Manager::game_config.GetInt("DAILY_BRIEFING_COMMAND_CENTER_LV"));
}

bool TargetDailyBriefing::IsUnlock() const { return UniqueModuleLevel(EModuleType::commandcenter) >= UnlockLevel(); }

bool TargetDailyBriefing::UpdateBy(const std::shared_ptr<P::SourceDailyBriefing>& source) {
  if (!source) return false;
  // Fresh objects replace the old ones instead of being written in place, so whoever still holds
  // an earlier pointer keeps the earlier figures.
  ResourcePlanetGather = std::make_shared<P::BriefingResourceData>(source->resource_planet_gather);
  ResourceStationGather = std::make_shared<P::BriefingResourceData>(source->resource_station_gather);
  KillCount = std::make_shared<P::BriefingKillCountData>(source->npc_battle);
  Force = std::make_shared<P::BriefingNumberData>(source->force);
  CommanderLevel = std::make_shared<P::BriefingNumberData>(source->commander_level);
  RecommendEventCode = source->recommend_event;
  return true;
}

bool TargetDailyBriefing::UpdateBy(const std::shared_ptr<P::SourceDailyBriefingNotShowToday>& source) {
  if (!source) return false;
  DoNotShowToday = source->do_not_show;
  return true;
}

}  // namespace Zov::Data::Target
