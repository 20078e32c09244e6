#include "data/state/commander/hero.h"

#include <limits>
#include <string>

#include "data/tables/captain_tables.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"

namespace Zov::Data::Target::DataHero {

namespace {
constexpr int32_t kNever = std::numeric_limits<int32_t>::max();
}  // namespace

Hero::Hero(std::shared_ptr<Source::Packet::hero> record) : _record(std::move(record)) {}

const Table::hero_baseTableItem* Hero::BaseItem() const {
  return _record ? Table::Manager::hero_base.GetItem(_record->hero_id) : nullptr;
}

int32_t Hero::Star() const {
  const auto* row = BaseItem();
  return row ? row->STAR : 1;
}

bool Hero::IsDeparted() const {
  return _record && (_record->flags & static_cast<int32_t>(Source::Packet::hero::HeroFlags::depart)) != 0;
}

int32_t Hero::MaxStar() { return Table::Manager::game_config.GetInt("HERO_STAR_LEVEL_MAX"); }

int32_t Hero::GetHeroMaxLevel(int32_t star) {
  if (star < 1 || star > MaxStar()) return 0;
  const auto* row = Table::Manager::hero_exp.GetItem(
      Table::Manager::game_config.GetInt("HERO_LEVEL_MAX_STAR_" + std::to_string(star)));
  return row ? row->LEVEL : 0;
}

bool Hero::IsMaxLevel() const { return Level() >= GetHeroMaxLevel(Star()); }

int32_t Hero::NeedItem() const {
  const auto* row = BaseItem();
  return row ? row->NEED_ITEM : 0;
}

int32_t Hero::NeedItemCountForUpgrade() const {
  const auto* row = BaseItem();
  if (!row) return kNever;
  const int32_t next = Star() + 1;
  if (MaxStar() < next) return kNever;
  const auto* nextRow = Table::Manager::hero_base.GetItemByListKeyAndStar(row->LIST_KEY, next);
  return nextRow ? nextRow->NEED_NUM : kNever;
}

bool Hero::IsUpgradable(int32_t heldPieces) const {
  return IsMaxLevel() && heldPieces >= NeedItemCountForUpgrade();
}

}  // namespace Zov::Data::Target::DataHero
