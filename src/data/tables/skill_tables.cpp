/*
 * Turns the rows of the ability and skill tables into display texts, linked rows and numbers.
 * Texts are put together from localisation ids and values by a few shared helpers, which differ in
 * how they treat an id of 0 and how they print a number. Links to other tables go through the
 * global Manager tables, so those must be loaded before such a method is called. Some columns are
 * found by a name built at run time, and renaming one of these in the row breaks the lookup
 * without a compile error. Most results are made anew on each call, but the previous-skill and
 * group lists are built once and kept in the row.
 */
#include "data/tables/skill_tables.h"
#include "core/number/number.h"
#include "data/tables/manager_decl.h"

#include <string>
#include <vector>

#include "core/util/text/string_format.h"
#include "core/util/text/string_utility.h"
#include "core/util/text/value_format.h"
#include "data/tables/game_config_table.h"
#include "data/tables/row_columns.h"
#include "data/tables/table_convert.h"
#include "data/tables/to_localize.h"
#include "platform/engine/number_format.h"

namespace Zov::Table {

namespace {

using Zov::Extension::ToLocalize;
using Zov::Utility::String::StringBuilderPool;

// The localised texts of the ids that are not 0, joined directly.
std::string JoinTexts(std::initializer_list<int32_t> ids) {
  // The builder is issued from a pool and its text is taken through End, so a new early return
  // would have to call End as well.
  const auto builder = StringBuilderPool::Issue();
  for (int32_t id : ids) {
    // No separator is added, so a space between two texts has to be part of the texts themselves.
    if (id != 0) builder->append(ToLocalize(id));
  }
  return StringBuilderPool::End(builder);
}

// The localised text of a non-zero id, the empty text for 0.
std::string TextOrEmpty(int32_t id) { return id != 0 ? ToLocalize(id) : std::string(); }

// A value in the general number format (at most 7 significant digits: 0.9, not 0.90000004).
std::string General(float value) { return Engine::NumberFormat::Format(value, "G"); }

// A member name (exact case) or a decimal value of the enumeration; none otherwise.
template <typename E>
E ParseEnum(const std::string& text) {
  // The name is tried first and the number second. A number is not checked against the members, so
  // the result may be a value that has no name, and a switch over it needs a way out. Text that is
  // neither gives 0, which cannot be told apart from a real "0".
  if (auto value = Engine::EnumFromName<E>(text)) return *value;
  int32_t number = 0;
  if (Convert::ParseInt32(text, number) == Convert::ParseResult::Ok) return static_cast<E>(number);
  return static_cast<E>(0);
}

// The PREVIOUSn values that are not 0, in order.
std::vector<int32_t> NonZero(std::initializer_list<int32_t> values) {
  // Gaps close up, so a position in the result is not the column number: 12, 0, 15 gives 12, 15.
  // Repeated values are kept.
  std::vector<int32_t> out;
  for (int32_t v : values) {
    if (v != 0) out.push_back(v);
  }
  return out;
}

// "{0} {1:N0}" of the first text and the value, with the second text after it when its id is 1 or more.
std::string ValueDesc(int32_t desc1, float value, int32_t desc2) {
  // N0 rounds to a whole number and groups the digits, so 1234.6 is shown as 1,235. A negative
  // second id counts as absent here, while TextOrEmpty leaves out only 0.
  if (desc2 < 1) return Zov::Text::FormatValues("{0} {1:N0}", ToLocalize(desc1), value);
  return Zov::Text::FormatValues("{0} {1:N0}{2}", ToLocalize(desc1), value, ToLocalize(desc2));
}

// Row cannot be deduced from the arguments, so callers name it, and the other two types follow
// from the call. The pointers belong to the table; only the list is the caller's. No match gives
// an empty list.
template <typename Row, typename Table, typename Pred>
std::vector<Row*> RowsWhere(const Table& table, Pred pred) {
  std::vector<Row*> out;
  for (const auto& entry : table.dicData) {
    if (pred(*entry.value)) out.push_back(entry.value);
  }
  return out;
}

// A key of 0 marks an empty slot and is answered with null without asking the table.
skill_buffspTableItem* BuffSp(int32_t key) { return key != 0 ? Manager::skill_buffsp.GetItem(key) : nullptr; }

// Slots without a row are dropped, so the list can be shorter than the keys and an index in it is
// not a slot number. A key given twice appears twice.
std::vector<skill_buffspTableItem*> AllBuffSp(std::initializer_list<int32_t> keys) {
  std::vector<skill_buffspTableItem*> out;
  for (int32_t key : keys) {
    if (skill_buffspTableItem* row = BuffSp(key)) out.push_back(row);
  }
  return out;
}

}  // namespace

// ---- ability tables ----

std::string abilityTableItem::NAME() const { return ToLocalize(NAME_); }

// These three getters parse their text column again on every call. Unknown text comes back as the
// value 0, so callers get no sign of a bad row.
Zov::Data::Ability::Key ability_baseTableItem::AbilityKey() const { return ParseEnum<Zov::Data::Ability::Key>(ABILITY); }
Zov::Data::Ability::Type ability_baseTableItem::AbilityType() const { return ParseEnum<Zov::Data::Ability::Type>(TYPE); }
Zov::Data::Ability::Target ability_baseTableItem::AbilityTarget() const {
  return ParseEnum<Zov::Data::Ability::Target>(TARGET);
}

std::string ability_listTableItem::DESC1() const { return ToLocalize(DESC1_); }
std::string ability_listTableItem::DESC2() const { return ToLocalize(DESC2_); }

// ---- skill texts ----

std::string skill_ability_councilTableItem::DESC() const { return ToLocalize(DESC1_); }

// The joined text leaves out ids of 0, whereas the single getters below pass their id to
// ToLocalize whatever it is.
std::string skill_buffspTableItem::DESC() const { return JoinTexts({DESC1_, DESC2_, DESC3_, DESC4_}); }
std::string skill_buffspTableItem::NAME() const { return ToLocalize(NAME_); }
std::string skill_buffspTableItem::DESC1() const { return ToLocalize(DESC1_); }
std::string skill_buffspTableItem::DESC2() const { return ToLocalize(DESC2_); }
std::string skill_buffspTableItem::DESC3() const { return ToLocalize(DESC3_); }
std::string skill_buffspTableItem::DESC4() const { return ToLocalize(DESC4_); }

// The same joining as for skill_buffsp: the texts alone, without a value.
std::string skill_jobTableItem::DESC() const { return JoinTexts({DESC1_, DESC2_, DESC3_, DESC4_}); }

// The value is shown as a whole number here and in the next method, so a fraction in VALUE is
// rounded away; skill_ship and skill_commander use General and keep it.
std::string skill_etcTableItem::DESC() const { return ValueDesc(DESC1_, VALUE, DESC2_); }
std::string skill_planet_buildingTableItem::DESC() const { return ValueDesc(DESC1_, VALUE, DESC2_); }

std::string skill_planetTableItem::DESC() const {
  // The localised text is itself the format, and VALUE goes in where the text has its placeholder.
  // The position and number format are therefore set by the translation, not here.
  const std::string text = ToLocalize(DESC1_);
  if (text.empty()) return text;
  return Zov::Text::FormatValues(text, VALUE);
}

std::string skill_shipTableItem::DESC() const {
  std::string text = ToLocalize(DESC1_);
  // The value brings its own leading space, and the texts after it follow directly: "Attack", 0.9
  // and "%" make "Attack 0.9%". With a VALUE of 0 both the number and the space are left out.
  if (VALUE != 0.0f) text += Zov::Text::Format(" {0}", General(VALUE));
  return text + JoinTexts({DESC2_, DESC3_, DESC4_});
}

std::string skill_commanderTableItem::Description() const {
  // Rows with a TYPE other than 0 show their first text alone. For TYPE 0 the value is printed
  // even when it is 0, unlike in the skill_ship text.
  if (TYPE != 0) return ToLocalize(DESC1_);
  return Zov::Text::Format("{0} {1}{2}", ToLocalize(DESC1_), General(VALUE), TextOrEmpty(DESC2_));
}

const std::vector<int32_t>& skill_commanderTableItem::PreviousSkillSkeys() const {
  // The list is built on the first call and kept in the row, so later changes to the PREVIOUS
  // columns do not show. A separate flag is needed because an empty list is a valid result and
  // would otherwise be rebuilt on each call. The reference stays valid only as long as the row
  // does.
  if (!previous_built_) {
    previous_ = NonZero({PREVIOUS1, PREVIOUS2, PREVIOUS3, PREVIOUS4, PREVIOUS5});
    previous_built_ = true;
  }
  return previous_;
}

std::string skill_commander_activeTableItem::DescriptionActiveTime() const {
  // A time of 0 has a text of its own that takes no time value, so it is returned without
  // formatting.
  if (ACTIVE_TIME == 0) return "[FF9900FF]" + ToLocalize(105820) + "[-]";
  // The tags are joined to the localised text first and the whole is the format, so the time lands
  // inside the tags, at the text's placeholder. The tags remain in the returned string.
  return Zov::Text::Format("[FF9900FF]" + ToLocalize(105819) + "[-]",
                           Zov::Utility::String::Format::ToTimeText(int64_t{ACTIVE_TIME}));
}

std::string skill_commander_activeTableItem::DescriptionCoolTime() const {
  // There is no special text for 0 here: a COOL_TIME of 0 is formatted like any other time.
  return Zov::Text::Format("[FFFFFFFF]" + ToLocalize(105821) + "[-]",
                           Zov::Utility::String::Format::ToTimeText(int64_t{COOL_TIME}));
}

// ---- nuclear lists ----

std::string skill_buffsp_listTableItem::NAME_() const { return ToLocalize(NAME); }

// Returns the stored key, not the row. A value outside the six members falls past the switch to 0,
// which BuffSp reads as an empty slot, so GetAbility then gives null.
int32_t skill_buffsp_listTableItem::GetBuffSpTableItemKey(eABILITY ability) const {
  switch (ability) {
    case eABILITY::eABILITY1: return ABILITY1;
    case eABILITY::eABILITY2: return ABILITY2;
    case eABILITY::eABILITY3: return ABILITY3;
    case eABILITY::eABILITY4: return ABILITY4;
    case eABILITY::eABILITY5: return ABILITY5;
    case eABILITY::eABILITY6: return ABILITY6;
  }
  return 0;
}

skill_buffspTableItem* skill_buffsp_listTableItem::GetAbility(eABILITY ability) const {
  return BuffSp(GetBuffSpTableItemKey(ability));
}

// The PARTS columns are returned as stored, with 0 for a value outside the four members. A stored
// 0 looks the same to the caller.
int32_t skill_buffsp_listTableItem::GetPARTS(ePARTS parts) const {
  switch (parts) {
    case ePARTS::ePARTS1: return PARTS1;
    case ePARTS::ePARTS2: return PARTS2;
    case ePARTS::ePARTS3: return PARTS3;
    case ePARTS::ePARTS4: return PARTS4;
  }
  return 0;
}

// The rows come in slot order. To know which slot a row came from, call GetAbility with that slot
// instead.
std::vector<skill_buffspTableItem*> skill_buffsp_listTableItem::GetAllAbility() const {
  return AllBuffSp({ABILITY1, ABILITY2, ABILITY3, ABILITY4, ABILITY5, ABILITY6});
}

std::string skill_buffsp2_listTableItem::NAME() const { return ToLocalize(NAME_); }

skill_buffspTableItem* skill_buffsp2_listTableItem::GetAbility(eABILITY ability) const {
  switch (ability) {
    case eABILITY::eABILITY1: return BuffSp(ABILITY1);
    case eABILITY::eABILITY2: return BuffSp(ABILITY2);
    case eABILITY::eABILITY3: return BuffSp(ABILITY3);
    case eABILITY::eABILITY4: return BuffSp(ABILITY4);
    case eABILITY::eABILITY5: return BuffSp(ABILITY5);
    case eABILITY::eABILITY6: return BuffSp(ABILITY6);
    // This enumeration has a MAX member, which is no slot. It is listed so that the switch names
    // it, and it ends in the null below.
    case eABILITY::MAX: break;
  }
  return nullptr;
}

std::vector<skill_buffspTableItem*> skill_buffsp2_listTableItem::GetAllAbility() const {
  return AllBuffSp({ABILITY1, ABILITY2, ABILITY3, ABILITY4, ABILITY5, ABILITY6});
}

// ---- equipment abilities ----

std::vector<skill_equipTableItem*> skill_equipTable::GetSkillEquip(int32_t itemKey) const {
  // The lambda holds itemKey by reference, which is fine because RowsWhere runs it before
  // returning and does not keep it.
  return RowsWhere<skill_equipTableItem>(*this, [&](const skill_equipTableItem& r) { return r.ITEM_KEY == itemKey; });
}

std::string skill_equipTableItem::DESC() const { return ToLocalize(DESC1_); }

float skill_equipTableItem::GetAbilityValue(int32_t grade) const {
  // The value row's key is 1000 plus ten per step plus the grade: step 3 and grade 5 give 1035.
  // Grades of 10 and up run into the next step's keys, as step 2 with grade 15 also gives 1035.
  // The sum is made in 64 bits so that a large step cannot overflow.
  const int64_t key = int64_t{grade} + int64_t{ITEM_STEP} * 10 + 1000;
  // Checked before the cast, which would otherwise turn a key out of range into some other row's
  // key.
  if (key < INT32_MIN || key > INT32_MAX) return 0.0f;
  const skill_equip_valueTableItem* row = Manager::skill_equip_value.GetItem(static_cast<int32_t>(key));
  if (row == nullptr) return 0.0f;
  // VALUE in this row is the name of a column, and it selects which float of the value row is
  // read. A result of 0 can thus mean a missing row, a missing column or a stored 0.
  const float* value = RowColumns::FindFloat(*row, VALUE);
  return value != nullptr ? *value : 0.0f;
}

std::string skill_equipTableItem::GetAbilityString(int32_t grade) const {
  // Up to three decimals are shown and trailing zeros dropped: 12.5 stays 12.5 and 12.0 becomes
  // 12. The second text is looked up only when its id is not 0.
  if (DESC2_ == 0) return Zov::Text::FormatValues("{0:0.###}", GetAbilityValue(grade));
  return Zov::Text::FormatValues("{0:0.###}{1}", GetAbilityValue(grade), ToLocalize(DESC2_));
}

// ---- guild research ----

std::vector<skill_guildTableItem*> skill_guildTable::GetGuildSkillTableItem(int32_t grade) {
  // Reads the global skill_guild table, not the object it is called on, unlike the other list
  // methods here.
  return RowsWhere<skill_guildTableItem>(Manager::skill_guild,
                                         [&](const skill_guildTableItem& r) { return r.GRADE == grade; });
}

std::string skill_guildTableItem::GetDesc(int32_t level) const {
  // The value grows linearly with the level. VALUE 0.3 at level 3 is 0.90000004 as a float, and
  // General prints it as 0.9. The first text is always looked up, the other three only when their
  // ids are not 0.
  return Zov::Text::Format("{0} {1}{2}{3}{4}", ToLocalize(DESC1_), General(VALUE * static_cast<float>(level)),
                           TextOrEmpty(DESC2_), TextOrEmpty(DESC3_), TextOrEmpty(DESC4_));
}

namespace {
// Only index 2 and index 3 are scaled, each by its own setting, read anew on every call. With a
// column of 50 and a setting of 3 the result is 150. Any other index, 1 included, returns the
// column unchanged.
int32_t DonatePoint(int32_t column, int32_t index, const char* button2, const char* button3) {
  // A column times a setting: multiplied in 64 bits and held to the int's range.
  if (index == 2) return Number::ClampTo<int32_t>(Number::Multiply(column, Manager::game_config.GetInt(button2)));
  if (index == 3) return Number::ClampTo<int32_t>(Number::Multiply(column, Manager::game_config.GetInt(button3)));
  return column;
}
}  // namespace

// GP1 and GP2 are scaled by the same two POINT settings, so changing one of these moves both
// results. GP3 uses the HONOR pair.
int32_t skill_guildTableItem::GetResearchPoint(int32_t index) const {
  return DonatePoint(GP1, index, "GUILD_DONATE_BTN2_POINT_RATE", "GUILD_DONATE_BTN3_POINT_RATE");
}
int32_t skill_guildTableItem::GetHonorPoint(int32_t index) const {
  return DonatePoint(GP2, index, "GUILD_DONATE_BTN2_POINT_RATE", "GUILD_DONATE_BTN3_POINT_RATE");
}
int32_t skill_guildTableItem::GetManagePoint(int32_t index) const {
  return DonatePoint(GP3, index, "GUILD_DONATE_BTN2_HONOR_RATE", "GUILD_DONATE_BTN3_HONOR_RATE");
}

// Returns the text id, not the text, so the caller has to localise it. For n = 2 the column looked
// up is "_DESC2", with the underscore in front as in the table data. An n without a column gives
// 0.
int32_t skill_guildTableItem::GetAbilityDescription(int32_t n) const {
  const int32_t* value = RowColumns::FindInt(*this, Zov::Text::Format("_DESC{0}", n));
  return value != nullptr ? *value : 0;
}

// Reads the numbered columns, such as "VALUE1" for n = 1, and not the plain VALUE that GetDesc
// multiplies by the level.
float skill_guildTableItem::GetAbilityValue(int32_t n) const {
  const float* value = RowColumns::FindFloat(*this, Zov::Text::Format("VALUE{0}", n));
  return value != nullptr ? *value : 0.0f;
}

bool skill_guildTableItem::IsAbilityRate(int32_t n) const {
  const int32_t* value = RowColumns::FindInt(*this, Zov::Text::Format("RATE{0}", n));
  // Any number other than 0 counts as true, negative ones too; a missing column counts as false.
  return value != nullptr && *value != 0;
}

// ---- captain skills and positions ----

int32_t skill_hero_skill_need_numTableItem::GetNeedNum(int32_t level) const {
  // The level is part of the column name, so level 3 reads "NEED_NUM_3". There is no fallback
  // here: a level without a column gets whatever RowColumns::Int answers for it.
  return RowColumns::Int(*this, Zov::Text::Format("NEED_NUM_{0}", level));
}

std::vector<skill_jobTableItem*> skill_jobTable::GetSkillJobList(int32_t group) const {
  return RowsWhere<skill_jobTableItem>(*this, [&](const skill_jobTableItem& r) { return r.GROUP == group; });
}

// ---- laboratory ----

std::string skill_labTable::GetSkillNameByAbilityKey(int32_t abilityKey) const {
  for (const auto& entry : dicData) {
    // The first row in table order wins, so further rows with the same ABILITY_KEY are not
    // reached. Without a match the name is empty.
    if (entry.value->ABILITY_KEY == abilityKey) return ToLocalize(entry.value->NAME_);
  }
  return std::string();
}

const std::vector<int32_t>& skill_labTableItem::Previous() const {
  // Built once and kept, under the same rules as PreviousSkillSkeys of skill_commander.
  if (!previous_built_) {
    previous_ = NonZero({PREVIOUS1, PREVIOUS2, PREVIOUS3, PREVIOUS4, PREVIOUS5});
    previous_built_ = true;
  }
  return previous_;
}

const std::vector<int32_t>& skill_lab_previewTableItem::GroupIds() const {
  if (!group_ids_built_) {
    // Zeros are kept here, unlike in Previous, so the list has five entries whenever it is read
    // and index 0 is GROUP1, index 4 is GROUP5. Callers have to skip the zeros themselves.
    group_ids_ = {GROUP1, GROUP2, GROUP3, GROUP4, GROUP5};
    group_ids_built_ = true;
  }
  return group_ids_;
}

std::vector<skill_lab_previewTableItem*> skill_lab_previewTable::GetItemsByCategory(int32_t category) const {
  return RowsWhere<skill_lab_previewTableItem>(
      *this, [&](const skill_lab_previewTableItem& r) { return r.CATEGORY == category; });
}

// ---- ship skills ----

ISkillTableItem* skill_shipTable::GetSkillItem(std::string_view key) const {
  // The word "none" stands for no skill and is answered before the table is asked. Callers must
  // expect null.
  if (key == "none") return nullptr;
  return GetItem(key);
}

}  // namespace Zov::Table

namespace Zov::Table {

// The row records of this family, compiled here once (see data/tables/table_columns.h).
ZOV_TABLE_DEFINE(abilityTable, abilityTableItem, ability)
ZOV_TABLE_DEFINE(ability_baseTable, ability_baseTableItem, ability_base)
ZOV_TABLE_DEFINE(ability_defineTable, ability_defineTableItem, ability_define)
ZOV_TABLE_DEFINE(ability_listTable, ability_listTableItem, ability_list)
ZOV_TABLE_DEFINE(skill_ability_councilTable, skill_ability_councilTableItem, skill_ability_council)
ZOV_TABLE_DEFINE(skill_buffitemTable, skill_buffitemTableItem, skill_buffitem)
ZOV_TABLE_DEFINE(skill_buffspTable, skill_buffspTableItem, skill_buffsp)
ZOV_TABLE_DEFINE(skill_buffsp2_listTable, skill_buffsp2_listTableItem, skill_buffsp2_list)
ZOV_TABLE_DEFINE(skill_buffsp_listTable, skill_buffsp_listTableItem, skill_buffsp_list)
ZOV_TABLE_DEFINE(skill_commanderTable, skill_commanderTableItem, skill_commander)
ZOV_TABLE_DEFINE(skill_commander_activeTable, skill_commander_activeTableItem, skill_commander_active)
ZOV_TABLE_DEFINE(skill_equipTable, skill_equipTableItem, skill_equip)
ZOV_TABLE_DEFINE(skill_equip_valueTable, skill_equip_valueTableItem, skill_equip_value)
ZOV_TABLE_DEFINE(skill_etcTable, skill_etcTableItem, skill_etc)
ZOV_TABLE_DEFINE(skill_guildTable, skill_guildTableItem, skill_guild)
ZOV_TABLE_DEFINE(skill_guild_groupTable, skill_guild_groupTableItem, skill_guild_group)
ZOV_TABLE_DEFINE(skill_heroTable, skill_heroTableItem, skill_hero)
ZOV_TABLE_DEFINE(skill_hero_skill_need_numTable, skill_hero_skill_need_numTableItem, skill_hero_skill_need_num)
ZOV_TABLE_DEFINE(skill_jobTable, skill_jobTableItem, skill_job)
ZOV_TABLE_DEFINE(skill_job_listTable, skill_job_listTableItem, skill_job_list)
ZOV_TABLE_DEFINE(skill_labTable, skill_labTableItem, skill_lab)
ZOV_TABLE_DEFINE(skill_lab_previewTable, skill_lab_previewTableItem, skill_lab_preview)
ZOV_TABLE_DEFINE(skill_planetTable, skill_planetTableItem, skill_planet)
ZOV_TABLE_DEFINE(skill_planet_buildingTable, skill_planet_buildingTableItem, skill_planet_building)
ZOV_TABLE_DEFINE(skill_shipTable, skill_shipTableItem, skill_ship)
ZOV_TABLE_DEFINE(skill_stationbufflistTable, skill_stationbufflistTableItem, skill_stationbufflist)
ZOV_TABLE_DEFINE(skill_turretTable, skill_turretTableItem, skill_turret)
ZOV_TABLE_DEFINE(skill_vipTable, skill_vipTableItem, skill_vip)
ZOV_TABLE_DEFINE(skill_vip_listTable, skill_vip_listTableItem, skill_vip_list)

}  // namespace Zov::Table

// The table classes of this family, instantiated here once.
ZOV_TABLE_INSTANTIATE(std::string, abilityTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, ability_baseTableItem)
ZOV_TABLE_INSTANTIATE(std::string, ability_defineTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, ability_listTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, skill_ability_councilTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, skill_buffitemTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, skill_buffspTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, skill_buffsp2_listTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, skill_buffsp_listTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, skill_commanderTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, skill_commander_activeTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, skill_equipTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, skill_equip_valueTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, skill_etcTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, skill_guildTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, skill_guild_groupTableItem)
ZOV_TABLE_INSTANTIATE(std::string, skill_heroTableItem)
ZOV_TABLE_INSTANTIATE(std::string, skill_hero_skill_need_numTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, skill_jobTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, skill_job_listTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, skill_labTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, skill_lab_previewTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, skill_planetTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, skill_planet_buildingTableItem)
ZOV_TABLE_INSTANTIATE(std::string, skill_shipTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, skill_stationbufflistTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, skill_turretTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, skill_vipTableItem)
ZOV_TABLE_INSTANTIATE(int32_t, skill_vip_listTableItem)
