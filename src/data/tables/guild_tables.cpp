/*
 * Turns council actions, council positions, guild buildings and guild quests into the lists, rows
 * and display texts that callers ask for. The list look-ups scan their own table through a shared
 * row selector, while the position look-ups fetch a row by key from the manager's council_job
 * table. Position titles come from a fixed list of text ids, so they need the number alone and no
 * row. The closing macro lines supply the definitions that the header only declares, so a table
 * added there needs its matching lines here.
 */
#include "data/tables/guild_tables.h"
#include "data/tables/manager_decl.h"

#include "core/util/debug/debug.h"
#include "data/tables/row_select.h"
#include "data/tables/to_localize.h"

namespace Zov::Table {

std::vector<council_hallTableItem*> council_hallTable::GetCouncilHallList(CouncillHallKind kind) const {
  const int32_t value = static_cast<int32_t>(kind);
  return detail::SelectRows(*this, [value](const council_hallTableItem& r) { return r.KIND == value; });
}

namespace {

// The title text ids of council positions 1 to 17.
int32_t JobTitleId(int32_t key) {
  // The ids have gaps, so they are listed and not computed: key 9 gives 100837 but key 10 gives
  // 100839. Entry 0 belongs to key 1, and a longer list also needs the bound below raised.
  static constexpr int32_t kIds[] = {103049, 100830, 100831, 100832, 100833, 100834, 100835, 100836, 100837,
                                     100839, 100840, 100953, 100954, 100955, 100956, 100957, 100959};
  return key >= 1 && key <= 17 ? kIds[key - 1] : 0;
}

}  // namespace

std::string council_jobTableItem::GetJobString(int32_t key) {
  const int32_t id = JobTitleId(key);
  // Id 0 marks a key without a title and is caught before any text is looked up.
  return id != 0 ? Zov::Extension::ToLocalize(id) : std::string();
}

std::string council_jobTableItem::GetJobString(CouncilJob job) {
  const int32_t key = static_cast<int32_t>(job);
  // The lower bound is the difference from the number overload: the consul is empty here, while
  // key 1 there gives text 103049.
  return key >= 2 && key <= 17 ? GetJobString(key) : std::string();
}

std::string council_jobTableItem::GetJobColor() const {
  if (KEY >= 1 && KEY <= 9) return "[89CCFFFF]";
  if (KEY >= 10 && KEY <= 17) return "[FF4545FF]";
  return std::string();
}

council_jobTableItem* council_jobTableItem::GetJobTableItem(CouncilJob job) {
  const int32_t key = static_cast<int32_t>(job);
  // The range test also turns away CouncilJob::count (18), which is no position.
  return key >= 1 && key <= 17 ? Manager::council_job.GetItem(key) : nullptr;
}

council_jobTableItem* council_jobTableItem::GetJobTableItem(int32_t key) {
  if (key >= 1 && key <= 17) return Manager::council_job.GetItem(key);
  Debug::LogError("GetJobTableItem : invalid council_job key");
  return nullptr;
}

std::vector<int32_t> guild_buildingTableItem::GetAbilityList() const {
  std::vector<int32_t> out;
  for (int32_t ability : {ABILITY1, ABILITY2, ABILITY3, ABILITY4, ABILITY5}) {
    // Unused columns are dropped and not kept as gaps, so an index in the result does not name a
    // column: 0, 7, 0, 9, 0 gives {7, 9}.
    if (ability > 0) out.push_back(ability);
  }
  return out;
}

std::vector<guild_buildingTableItem*> guild_buildingTable::GetItemList(int32_t kind) const {
  return detail::SelectRows(*this, [kind](const guild_buildingTableItem& r) { return r.KIND == kind; });
}

std::string guild_questTableItem::NAME() const { return Zov::Extension::ToLocalize(NAME_); }

}  // namespace Zov::Table

namespace Zov::Table {

// The row records of this family, compiled here once (see data/tables/table_columns.h).
ZOV_TABLE_DEFINE(council_hallTable, council_hallTableItem, council_hall)
ZOV_TABLE_DEFINE(council_jobTable, council_jobTableItem, council_job)
ZOV_TABLE_DEFINE(council_packageTable, council_packageTableItem, council_package)
ZOV_TABLE_DEFINE(guild_attendanceTable, guild_attendanceTableItem, guild_attendance)
ZOV_TABLE_DEFINE(guild_buildingTable, guild_buildingTableItem, guild_building)
ZOV_TABLE_DEFINE(guild_languageTable, guild_languageTableItem, guild_language)
ZOV_TABLE_DEFINE(guild_permissionTable, guild_permissionTableItem, guild_permission)
ZOV_TABLE_DEFINE(guild_questTable, guild_questTableItem, guild_quest)
ZOV_TABLE_DEFINE(mail_baseTable, mail_baseTableItem, mail_base)
ZOV_TABLE_DEFINE(mail_normalTable, mail_normalTableItem, mail_normal)
ZOV_TABLE_DEFINE(mail_shareTable, mail_shareTableItem, mail_share)

}  // namespace Zov::Table

// The table classes of this family, instantiated here once.
ZOV_TABLE_INSTANTIATE(int32_t, council_hallTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, council_jobTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, council_packageTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, guild_attendanceTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, guild_buildingTableItem)
ZOV_TABLE_INSTANTIATE(std::string, guild_languageTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, guild_permissionTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, guild_questTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, mail_baseTableItem)
ZOV_TABLE_INSTANTIATE(std::string, mail_normalTableItem)
ZOV_TABLE_INSTANTIATE(std::string, mail_shareTableItem)
