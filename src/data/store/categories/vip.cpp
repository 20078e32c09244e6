/*
 * Answers questions about the player's VIP state: grade, experience, products, and what added
 * experience would lead to. Init creates four containers; grade, experience and end times are read
 * from the information target, and names and experience bars from the skill_vip_list table. The
 * EXP of a grade's row is the experience needed to leave that grade, and a grade without a row has
 * a bar of 0. The prediction methods all build on that rule, so a change to how bars are read
 * affects them together.
 */
#include "data/store/categories/vip.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "core/number/number.h"
#include "core/time/task_timer.h"
#include "core/util/game/game_enums.h"
#include "data/state/commander/vip_targets.h"
#include "data/store/categories/ability.h"
#include "data/store/categories/category_access.h"
#include "data/store/managed_data.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/skill_tables.h"

namespace Zov::Data {

namespace P = Source::Packet;
namespace T = Target;
using detail::ValueOf;

std::shared_ptr<IManagedData<T::VIPBuff>> Manager::VIP::_vipBuff;
std::shared_ptr<IManagedData<T::VIPInformation>> Manager::VIP::_vipInformation;
std::shared_ptr<IManagedData<T::VIPProducts>> Manager::VIP::_vipProducts;
std::shared_ptr<IManagedData<T::VIPPrivilege>> Manager::VIP::_vipPrivilege;

void Manager::VIP::Init() {
  // The buff container comes first, so a commander record clears the buffs'
  // cached answers before the information target moves the grade.
  _vipBuff = ManagedData<T::VIPBuff, P::Commander>::Create(std::make_shared<T::VIPBuff>());
  _vipInformation = ManagedData<T::VIPInformation>::Create(std::make_shared<T::VIPInformation>());
  _vipProducts = ManagedData<T::VIPProducts>::Create(std::make_shared<T::VIPProducts>());
  _vipPrivilege = ManagedData<T::VIPPrivilege>::Create(std::make_shared<T::VIPPrivilege>());
}

std::shared_ptr<T::VIPBuff> Manager::VIP::Buff() { return ValueOf(_vipBuff); }
std::shared_ptr<T::VIPInformation> Manager::VIP::Information() { return ValueOf(_vipInformation); }
std::shared_ptr<T::VIPProducts> Manager::VIP::VIPProducts() { return ValueOf(_vipProducts); }
std::shared_ptr<T::VIPPrivilege> Manager::VIP::Privilege() { return ValueOf(_vipPrivilege); }

namespace {

// Falls back to a default-constructed target, so the getters need no null check. The reference is
// owned by the container, not by the caller: read from it at once and don't keep it across Init.
const T::VIPInformation& Info() {
  static const T::VIPInformation empty;
  const auto info = Manager::VIP::Information();
  return info ? *info : empty;
}

const Table::skill_vip_listTableItem* GradeRow(int32_t grade) { return Table::Manager::skill_vip_list.GetItem(grade); }

// Takes 64 bits because the climb in the grade prediction counts in 64 bits. A grade outside int32
// is treated like one without a row.
int32_t Exp(int64_t grade) {
  if (grade < std::numeric_limits<int32_t>::min() || grade > std::numeric_limits<int32_t>::max()) return 0;
  const Table::skill_vip_listTableItem* row = GradeRow(static_cast<int32_t>(grade));
  return row ? row->EXP : 0;
}

// Taken to 2 decimals in double precision, halves to the even digit; an
// infinite or not-a-number share (a bar of 0) answers 0.
float Percent(float part, float whole) {
  const float share = part / whole * 100.0f;
  if (!std::isfinite(share)) return 0.0f;
  // For 1 of 3 the share is 33.333, scaled to 3333.3, rounded to 3333 and returned as 33.33. The
  // result is not capped: 150 of 100 gives 150.
  return static_cast<float>(std::nearbyint(static_cast<double>(share) * 100.0) / 100.0);
}

int32_t ToInt32(double value) { return Zov::Number::TruncToInt32(value); }

}  // namespace

int32_t Manager::VIP::Grade() { return Info().VipGrade; }
int32_t Manager::VIP::Experience() { return Info().VipExp; }
int64_t Manager::VIP::EndTime() { return Info().VipEndTime; }
int64_t Manager::VIP::LastVipExpirationAlarmTime() { return Info().LastVipExpirationAlarmTime; }

int32_t Manager::VIP::MaxExperience() { return GetMaxExperience(Grade()); }
int32_t Manager::VIP::GetMaxExperience(int32_t grade) { return Exp(grade); }

std::string Manager::VIP::GetName(int32_t grade) {
  const Table::skill_vip_listTableItem* row = GradeRow(grade);
  return row ? row->NAME : std::string();
}

std::string Manager::VIP::GradeFullName() { return GetName(Grade()); }

// Grades above 10 start again from 1, with at least two digits: 3 gives "03", 10 gives "10", 11
// gives "01". The 64-bit type lets the lowest int32 be negated without overflow.
std::string Manager::VIP::GradeName() {
  const int64_t grade = Grade();
  const int64_t shown = grade > 10 ? grade - 10 : grade;
  std::string digits = std::to_string(shown < 0 ? -shown : shown);
  if (digits.size() < 2) digits.insert(0, 2 - digits.size(), '0');
  return shown < 0 ? "-" + digits : digits;
}

bool Manager::VIP::IsSVIP() { return Grade() > 10; }

int32_t Manager::VIP::MinGrade() {
  bool any = false;
  int32_t lowest = 0;
  for (const auto& entry : Table::Manager::skill_vip_list.dicData) {
    // The flag makes the first key count whatever its value; comparing with the initial 0 alone
    // would hide a table that starts at 1. An empty table gives 0.
    if (!any || entry.value->KEY < lowest) lowest = entry.value->KEY;
    any = true;
  }
  return lowest;
}

int32_t Manager::VIP::MaxGrade() {
  bool any = false;
  int32_t highest = 0;
  for (const auto& entry : Table::Manager::skill_vip_list.dicData) {
    if (!any || entry.value->KEY > highest) highest = entry.value->KEY;
    any = true;
  }
  return highest;
}

float Manager::VIP::ExperiencePercent() {
  return Percent(static_cast<float>(Experience()), static_cast<float>(MaxExperience()));
}

// Both tests use >=, so a grade above the table's last row also passes the first. With an empty
// table the top and the bar are 0, and grade 0 counts as full.
bool Manager::VIP::IsMaxGradeAndExperience() { return Grade() >= MaxGrade() && Experience() >= MaxExperience(); }

std::vector<Table::skill_vipTableItem*> Manager::VIP::Buffs() { return T::VIPBuff::Buffs(Grade()); }

// Depends on the VipEnd timer running, not on a comparison with EndTime().
bool Manager::VIP::IsActive() { return TaskTimer::Instance()->IsWorking(TaskTimer::Key::VipEnd); }

bool Manager::VIP::IsVipChatEnable() { return !T::IsPassedEpochSeconds(Info().VipChatEndTime); }

bool Manager::VIP::IsKickbackAllReceiptActive() {
  return Manager::Ability::IsActivate(Data::Ability::Key::clan_item_all_collect, Data::Ability::Type::all,
                                      Data::Ability::Target::none);
}

// Returns copies in list order, so the result stays usable after the product list changes; empty
// when there is no list.
std::vector<T::VIPProduct> Manager::VIP::GetVipItemsByType(T::EnumVIPProductType vip_item_type) {
  std::vector<T::VIPProduct> products;
  if (const auto list = VIPProducts()) {
    std::copy_if(list->begin(), list->end(), std::back_inserter(products),
                 [vip_item_type](const T::VIPProduct& p) { return p.type == vip_item_type; });
  }
  return products;
}

int32_t Manager::VIP::GetGainVIPExperienceByPointItem(int32_t item_id) {
  const Table::item_useTableItem* row = Table::Manager::item_use.GetItem(item_id);
  // An item without a row gives 0, which the prediction methods below take as no gain.
  return row ? row->VALUE : 0;
}

int32_t Manager::VIP::GetGradePredictionByAddExperience(int32_t add_experience) {
  const int32_t grade = Grade();
  if (add_experience <= 0) return grade;
  // What is left after filling the current bar, in 64 bits so the sum can't overflow. With 40 of
  // 100 at grade 2 and 150 added, 90 is left.
  int64_t rest = int64_t{add_experience} + Experience() - Exp(grade);
  if (rest < 0) return grade;
  const int64_t top = MaxGrade();
  // Ends at the first grade without a row (its bar is 0), so the climb is
  // bounded by the table.
  for (int64_t k = int64_t{grade} + 1; k <= top; ++k) {
    const int32_t bar = Exp(k);
    rest -= bar;
    // With 90 left and a bar of 200 at grade 3, the rest turns negative and 3 is the answer.
    // Filling a bar exactly moves up: a rest of 0 at grade 2 also gives 3.
    if (rest < 0 || bar == 0) return static_cast<int32_t>(k);
  }
  // Experience that fills even the top bar gives one grade above the top, which has no row.
  return static_cast<int32_t>(std::min<int64_t>(top + 1, std::numeric_limits<int32_t>::max()));
}

float Manager::VIP::GetExperiencePredictionPercentByAddExperience(int32_t add_experience) {
  const int32_t grade = Grade();
  const int32_t top = MaxGrade();
  int64_t rest = int64_t{Experience()} + add_experience;
  // The bars from the current grade up to the top, ascending. A grade
  // without a row has a bar of 0: it takes nothing away and stops only a
  // negative rest, so the walk visits the table's rows, not every number.
  std::vector<const Table::skill_vip_listTableItem*> rows;
  for (const auto& entry : Table::Manager::skill_vip_list.dicData) {
    if (entry.value->KEY >= grade && entry.value->KEY <= top) rows.push_back(entry.value);
  }
  // The walk below needs ascending grades and does not rely on the table's own order.
  std::sort(rows.begin(), rows.end(), [](const auto* a, const auto* b) { return a->KEY < b->KEY; });
  int64_t expected = grade;
  for (const Table::skill_vip_listTableItem* row : rows) {
    if (row->KEY > expected && rest < 0) break;
    // Leaves the experience held inside the reached grade. With 40 of 100 at grade 2 and 150
    // added, 190 passes the first bar and 90 stays below the 200 of grade 3.
    if (rest < row->EXP) break;
    rest -= row->EXP;
    expected = int64_t{row->KEY} + 1;
  }
  const int32_t predicted = GetGradePredictionByAddExperience(add_experience);
  // Those 90 of 200 give 45. When the predicted grade has no row, above the top or in a gap, its
  // bar is 0 and the answer is 0 whatever the rest is.
  return Percent(static_cast<float>(rest), static_cast<float>(Exp(predicted)));
}

int32_t Manager::VIP::GetCountByMaxGrade(int32_t add_experience) {
  if (add_experience <= 0) return 0;  // no item count reaches the top
  const int32_t grade = Grade();
  int64_t above = 0;
  for (const auto& entry : Table::Manager::skill_vip_list.dicData) {
    if (entry.value->KEY > grade) above += entry.value->EXP;
  }
  // Counts up to a full bar at the top grade, not just to reaching it. At grade 2 with 40 of 100
  // and one higher grade of 200, that is 200 + 100 - 40 = 260.
  const int64_t needed = above + MaxExperience() - Experience();
  // Rounded up, since a part of an item can't be used: 260 at 50 each is 5.2, so 6. The early
  // return above keeps the divisor from being 0.
  return ToInt32(std::ceil(static_cast<double>(static_cast<float>(needed) / static_cast<float>(add_experience))));
}

}  // namespace Zov::Data
