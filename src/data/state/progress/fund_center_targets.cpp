/*
 * Carries fund-centre records into client state and answers whether something there can be
 * claimed. A list record replaces its target's products through FundList::UpdateBy, which then
 * calls OnProducts, so the bank list can set its countdown from the new data. The voyage-log
 * queries join the first product with the reward table or look through the current mission lists.
 * The menu, reward and bank-result targets copy their records directly, and the bool they return
 * tells whether the record counts as a change.
 */
#include "data/state/progress/fund_center_targets.h"

#include <algorithm>
#include <functional>
#include <string>

#include "core/number/number.h"
#include "core/time/feature_timers.h"
#include "core/time/task_timer.h"
#include "core/time/timer.h"
#include "core/util/scene/extension.h"
#include "data/records/record_context.h"
#include "data/state/progress/missions.h"
#include "data/state/state_seams.h"
#include "data/tables/manager_decl.h"
#include "data/tables/mission_tables.h"

namespace Zov::Data::Target {

namespace P = Source::Packet;
using Vantel::Utility::Timer;

namespace {

bool Contains(const std::vector<int32_t>& list, int32_t key) {
  return std::find(list.begin(), list.end(), key) != list.end();
}

// The level row that waits for its premium or free reward, or null.
const Zov::Table::mission_voyagelog_rewardTableItem* WaitingLevelRow(
    const P::FundCenterVoyageLogProduct& product,
    const std::vector<OnFundCenterVoyageLogList::VoyageRewardData>& rewards) {
  // Rows are tried in list order, and within one row the premium reward before the free one, so
  // the first match wins even if a later row has a lower level.
  for (const auto& reward : rewards) {
    const auto* row = reward.tableItem.Get();
    // The last entry is judged by level and experience together in HasReward, and its row may be
    // null.
    if (reward.isLastReward || !row) continue;
    // With PREMIUM 1 and LEVEL 5, a LEVEL 5 row whose KEY is in REWARD but not in REWARD_PREMIUM
    // still waits here, provided it has a RAID_REWARD_GROUP.
    if (product.PREMIUM > 0 && row->RAID_REWARD_GROUP != 0 && !Contains(product.REWARD_PREMIUM, row->KEY) &&
        product.LEVEL >= row->LEVEL)
      return row;
    if (row->FREE_REWARD_GROUP != 0 && !Contains(product.REWARD, row->KEY) && product.LEVEL >= row->LEVEL) return row;
  }
  return nullptr;
}

bool AnyReady(const std::function<bool(const VoyageLogMission&)>& filter) {
  const auto missions = CurrentMissions();
  const auto* list = missions ? missions->GetMissionList(Zov::Table::MissionKind::VoyageLog) : nullptr;
  if (!list) return false;
  return std::any_of(list->begin(), list->end(), [&filter](const auto& mission) {
    // The cast is unchecked: it relies on the VoyageLog list holding VoyageLogMission entries and
    // nothing else.
    return mission->IsReadyToReward() && filter(static_cast<const VoyageLogMission&>(*mission));
  });
}

}  // namespace

bool OnFundCenterBankList::IsFundCompleted() const {
  const auto now = Timer::Now();
  return std::any_of(_products.begin(), _products.end(), [now](const P::FundBankProduct& product) {
    // An end equal to now counts as reached.
    return product.FUND_CREDIT >= 1 && P::RecordContext::ToDate(product.END_TIME) <= now;
  });
}

void OnFundCenterBankList::OnProducts() {
  const auto running = std::find_if(_products.begin(), _products.end(),
                                    [](const P::FundBankProduct& product) { return product.END_TIME > 0; });
  if (running == _products.end()) return;
  const double left = Extension::LeftSeconds(P::RecordContext::ToDate(running->END_TIME));
  // An end already reached sets no timer; IsFundCompleted compares with the clock itself and does
  // not depend on one.
  if (left > 0) TaskTimer::Instance()->AddOrSetWithSeconds(TaskTimer::Key::Banking, left);
}

// The pointer leads into _products, so it must not be kept past the next UpdateBy, which replaces
// the list.
const P::FundRecordPayProduct* OnFundCenterRecordPayList::GetRecordPayProduct(int32_t id) const {
  const auto it = std::find_if(_products.begin(), _products.end(), [id](const auto& product) { return product.ID == id; });
  return it != _products.end() ? &*it : nullptr;
}

std::vector<OnFundCenterVoyageLogList::VoyageRewardData> OnFundCenterVoyageLogList::GetMissionReward() const {
  std::vector<VoyageRewardData> rewards;
  const auto* product = GetFundCenterVoyageLog();
  if (!product) return rewards;
  const auto& table = Zov::Table::Manager::mission_voyagelog_reward;
  for (const auto* row : table.GetGroup(product->GROUP)) rewards.push_back({row, false});
  // Pushed even when the lookup finds no row, so the list is never empty once a product exists;
  // HasReward relies on that when it calls back().
  rewards.push_back({table.GetGroupLastMission(product->GROUP), true});
  return rewards;
}

bool OnFundCenterVoyageLogList::HasReward() const {
  const auto* product = GetFundCenterVoyageLog();
  if (!product) return false;
  const auto rewards = GetMissionReward();
  if (WaitingLevelRow(*product, rewards)) return true;
  // A group without a last-reward row has no repeating reward to take.
  const auto* last = rewards.back().tableItem.Get();
  if (!last) return false;
  const int32_t maxLevel = Zov::Table::Manager::mission_voyagelog_reward.GetMaxLevel(product->GROUP);
  // With a top level of 30 and a last row of EXP 500, level 30 with 500 experience qualifies;
  // level 30 with 499 or level 29 with 900 does not.
  return product->LEVEL == maxLevel && product->EXP >= last->EXP;
}

// A 0 does not rule out a claim: HasReward can still be true through the repeating last reward,
// which has no part in this result.
int32_t OnFundCenterVoyageLogList::GetRewardLevel() const {
  const auto* product = GetFundCenterVoyageLog();
  if (!product) return 0;
  const auto* row = WaitingLevelRow(*product, GetMissionReward());
  return row ? row->LEVEL : 0;
}

bool OnFundCenterVoyageLogList::HasRecieveRewardMission() const {
  return AnyReady([](const VoyageLogMission&) { return true; });
}

bool OnFundCenterVoyageLogList::HasRecieveRewardMission(int32_t week) const {
  return AnyReady([week](const VoyageLogMission& mission) { return mission.Weeks == week; });
}

bool OnFundCenterMenu::UpdateBy(const std::shared_ptr<P::FundCenterMenu>& source) {
  if (!source) return false;
  // EventIds is unset until the first menu arrives, so even an empty first menu counts as a
  // change.
  const bool same = EventIds && *EventIds == source->EventIds && EventEndTimes == source->EventEndTimes &&
                    DefaultShowEventId == source->DefaultShowEventKey;
  if (!same) {
    EventIds = source->EventIds;
    EventEndTimes = source->EventEndTimes;
    DefaultShowEventId = source->DefaultShowEventKey;
  }
  auto timers = EventTimer::Instance();
  // Runs for an unchanged menu too, because an end time may have passed since the previous record.
  for (const int32_t id : source->EventIds) {
    // End times are keyed by the id's decimal text, so id 12 is looked up as "12".
    const auto end = source->EventEndTimes.find(std::to_string(id));
    if (end != source->EventEndTimes.end() && end->second != 0 &&
        !Extension::IsPassed(P::RecordContext::ToDate(end->second))) {
      timers->AddOrSetWithSeconds(id, Zov::Number::TruncToInt64(Timer::SynchronizedSecond()), end->second);
    } else {
      timers->Cancel(id);
    }
  }
  return !same;
}

bool OnFundCenterReward::UpdateBy(const std::shared_ptr<P::FundCenterReward>& source) {
  if (!source) return false;
  // The comparison includes order: after {3, 5}, another {3, 5} is no change but {5, 3} is.
  if (EventIds && *EventIds == source->RewardEventIds) return false;
  EventIds = source->RewardEventIds;
  return true;
}

// Every non-null answer is reported as a change, even one equal to the last or with a false
// result. The resource object is shared with the record.
bool OnFundCenterBankBuy::UpdateBy(const std::shared_ptr<P::FundCenterBankBuy>& source) {
  if (!source) return false;
  result = source->result;
  resource = source->resource;
  return true;
}

bool OnFundCenterBankWithdraw::UpdateBy(const std::shared_ptr<P::FundCenterBankWithdraw>& source) {
  if (!source) return false;
  result = source->result;
  return_gold = source->return_gold;
  return true;
}

}  // namespace Zov::Data::Target
