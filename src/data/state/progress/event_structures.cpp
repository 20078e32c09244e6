/*
 * Copies the server's event records into the player's event data. Each UpdateBy refuses a null
 * record without touching the held values and returns true otherwise. Those that go through
 * UpdateByInter also set the shared countdown that BaseEvent::State reads back later. Table
 * lookups add reward items, a mission group and an item name, and the unidentified signal data
 * runs a timer of its own for the next price change.
 */
#include "data/state/progress/event_structures.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>

#include "core/number/number.h"
#include "core/time/feature_timers.h"
#include "core/time/timer.h"
#include "data/records/record_context.h"
#include "data/state/state_seams.h"
#include "data/tables/event_tables.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"

namespace Zov::Data::Target {

namespace P = Source::Packet;
using Vantel::Utility::Timer;

namespace {

// The element of the fixed code list at `index`; 0 outside the list, a
// negative index included (it would read before the list).
int32_t RewardPointCode(const std::array<int32_t, 6>& codes, int32_t index) {
  if (index < 0 || static_cast<size_t>(index) >= codes.size()) return 0;
  return codes[static_cast<size_t>(index)];
}

}  // namespace

EveneCenter::State BaseEvent::State() const {
  // The state comes from the timers and not from start_time and end_time, so an event whose
  // countdown was not set reads as End. The running timer is asked first and wins should both be
  // working.
  if (const auto timer = EventTimer::Instance()->Get(event_code); timer && timer->IsWorking())
    return EveneCenter::State::Ing;
  if (const auto timer = EventSoonTimer::Instance()->Get(event_code); timer && timer->IsWorking())
    return EveneCenter::State::Soon;
  return EveneCenter::State::End;
}

void BaseEvent::UpdateByInter(const P::BaseEventStructure& record) {
  event_id = record.event_id;
  event_code = record.event_code;
  start_time = P::RecordContext::ToDate(record.start_time);
  end_time = P::RecordContext::ToDate(record.end_time);
  can_participate = record.can_participate == 1;
  const int64_t now = Timer::SynchronizedTick();
  // Picks the countdown by the same bounds as the event centre. With times 100 and 200, second 99
  // sets the soon countdown, 100 and 200 set the running one, and 201 sets neither. Timers set
  // earlier are not cancelled here.
  if (now < Engine::TimeSpan::SaturatedTicksOfSeconds(record.start_time)) {
    EventSoonTimer::Instance()->AddOrSetWithSeconds(event_code, Zov::Number::TruncToInt64(Timer::SynchronizedSecond()),
                                                    record.start_time);
  } else if (now <= Engine::TimeSpan::SaturatedTicksOfSeconds(record.end_time)) {
    EventTimer::Instance()->AddOrSetWithSeconds(event_code, record.start_time, record.end_time);
  }
}

const std::vector<int32_t>& EventStructureWithReward::GetRewardList(int32_t key) {
  if (reward_index) return *reward_index;
  std::vector<const Zov::Table::event_reward_uiTableItem*> rows;
  for (const auto& entry : Zov::Table::Manager::event_reward_ui.dicData) {
    if (entry.value->EVENT_CODE == key) rows.push_back(entry.value);
  }
  // The rows are sorted before their items are taken, because the items alone no longer carry the
  // order: keys 3 and 1 with items 30 and 10 give the list 10, 30.
  std::stable_sort(rows.begin(), rows.end(), [](const auto* a, const auto* b) { return a->KEY < b->KEY; });
  // The optional is filled even when no row matched, so an empty result is remembered too and the
  // table is not searched again.
  reward_index.emplace();
  for (const auto* row : rows) reward_index->push_back(row->ITEM);
  return *reward_index;
}

bool EventStructureForPersonalData::UpdateBy(const std::shared_ptr<P::EventStructureForPersonal>& source) {
  if (!source) return false;
  EventCode = source->event_code;
  StartTime = source->start_time;
  EndTime = source->end_time;
  Kind = source->kind;
  // The casts keep the low 32 bits, so a larger value wraps instead of being capped: 4294967301
  // would become 5.
  Point = static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(source->point)));
  RewardIndex = source->reward_index;
  MissionKey = source->mission_key;
  MyRank = source->my_rank;
  return true;
}

bool EventStructureForSectorData::UpdateBy(const std::shared_ptr<P::EventStructureForSector>& source) {
  if (!source) return false;
  // Only the code and times: this structure sets no countdown of its own.
  event_code = source->event_code;
  start_time = P::RecordContext::ToDate(source->start_time);
  end_time = P::RecordContext::ToDate(source->end_time);
  reward_index = source->reward_index;
  point = source->point;
  sector_point = source->sector_point;
  mission_group_key = source->mission_group_key;
  rotate = source->rotate;
  grade_rank = source->my_rank;
  // The rotation picks the code: 1 gives 107 and 5 gives 111, while 0, 6 or a negative number
  // gives 0.
  reward_point_code = RewardPointCode({0, 107, 108, 109, 110, 111}, rotate);
  return true;
}

bool EventStructureForJourneyWarData::UpdateBy(const std::shared_ptr<P::EventStructureForJourneyWar>& source) {
  if (!source) return false;
  // Runs before the event's own fields are copied and sets the id, the times and the shared
  // countdown, so State() answers for the new record.
  UpdateByInter(*source);
  mission_group_key = source->mission_group_key;
  point = source->point;
  total_point = source->total_point;
  ranking = source->my_grade_rank;
  rankingAll = source->my_total_rank;
  reward_index = source->reward_index;
  rotate = source->rotate;
  my_rank_list = source->my_rank_list;
  // The index here is the mission group key, not the rotation as in the sector event: key 1 gives
  // 102, key 5 gives 106 and key 6 gives 0.
  reward_point_code = RewardPointCode({0, 102, 103, 104, 105, 106}, mission_group_key);
  // Without a stage row mission_group keeps its last value, which is 0 before the first successful
  // lookup.
  if (const auto* row = Zov::Table::Manager::event_mission_stage.GetItem(mission_group_key))
    mission_group = row->MISSION_GROUP;
  return true;
}

bool EventStructureForRebelStrikesBackData::UpdateBy(const std::shared_ptr<P::EventStructureForRebelStrikesBack>& source) {
  if (!source) return false;
  UpdateByInter(*source);
  personal_point = source->point;
  personal_rank = source->my_rank;
  guild_point = source->guild_point;
  guild_rank = source->guild_rank;
  state = static_cast<RebelsState>(source->rebels_event_state);
  const auto& rebels = source->rebels_event;
  // Rebel details are taken only in these two states and only when the record brings them. A
  // Started answer without them clears the time, location and count just as the other states do,
  // and lose_count then stays along with the rounds.
  if ((state == RebelsState::Started || state == RebelsState::Failed) && rebels) {
    rebel_next_time = rebels->next_time;
    rebel_location = rebels->rebels_location;
    rebel_count = rebels->rebels_count;
    now_round = rebels->now_round;
    last_round = rebels->last_round;
    lose_count = rebels->lose_count;
  } else {
    // The rounds stay for the page while no rebels are out.
    rebel_next_time = 0;
    rebel_location = {0, 0};
    rebel_count = 0;
  }
  reward_index = source->reward_index;
  return true;
}

EventStructureForUnidentifiedSignalData::~EventStructureForUnidentifiedSignalData() {
  // UpdateBy creates this timer outside the shared countdowns, so it is disposed together with the
  // object.
  if (RefreshPriceTimer) RefreshPriceTimer->Dispose();
}

bool EventStructureForUnidentifiedSignalData::UpdateBy(
    const std::shared_ptr<P::EventStructureForUnidentifiedSignal>& source) {
  if (!source) return false;
  UpdateByInter(*source);
  // The previous timer is disposed before another can be made, so a price countdown of an older
  // record does not run on. The null stays when the new due time has already passed.
  if (RefreshPriceTimer) RefreshPriceTimer->Dispose();
  RefreshPriceTimer = nullptr;
  Point = source->point;
  NowPrice = source->now_price;
  NextTimeRefreshPrice = source->next_refresh_time;
  _rewardIndexList = source->reward_index;

  const std::string& text = source->submit_item_id;
  int32_t id = 0;
  // The whole text must be a number that fits: "1203" gives 1203, while "12a", an empty text or an
  // overflow gives 0. from_chars by itself would accept the leading 12 of "12a", hence the check
  // of the end position.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
  ReportItemId = (error == std::errc() && end == text.data() + text.size()) ? id : 0;
  const auto* item = Zov::Table::Manager::item_base.GetItem(ReportItemId);
  // An id without a table row empties the name, so the previous item's name does not remain.
  ReportItemName = item ? item->NAME() : std::string();

  const int64_t now = Timer::SynchronizedTick();
  const int64_t due = Engine::TimeSpan::SaturatedTicksOfSeconds(NextTimeRefreshPrice);
  // The time left is in ticks, like the clock. A due time equal to now still gets a timer, with 0
  // left.
  if (due >= now) {
    RefreshPriceTimer = Timer::Create(due - now, int64_t{0}, false);
    RefreshPriceTimer->Start();
  }
  return true;
}

int32_t EventStructureForUnidentifiedSignalData::CurrentReportItemCount() const { return ItemCount(ReportItemId); }

bool EventStructureForUnidentifiedSignalData::IsReceiveReward(int32_t rewardKey) const {
  return _rewardIndexList &&
         std::find(_rewardIndexList->begin(), _rewardIndexList->end(), rewardKey) != _rewardIndexList->end();
}

int32_t EventStructureForNocturnFestaStore::GetBuyRecord(const std::string& key) const {
  // Looks the key up without inserting it; a key with no record counts as 0.
  const auto it = buy_record.find(key);
  return it != buy_record.end() ? it->second : 0;
}

bool EventStructureForNocturnFestaStore::UpdateBy(const std::shared_ptr<P::EventStructureNocturnFestaStore>& source) {
  if (!source) return false;
  buy_record = source->buy_record;
  UpdateByInter(*source);
  return true;
}

bool EventStructureForSNSFavoriteData::UpdateBy(const std::shared_ptr<P::EventStructureForSNSFavorite>& source) {
  if (!source) return false;
  next_reward_time = source->next_reward_time;
  return true;
}

bool EventCouncilWarData::UpdateBy(const std::shared_ptr<P::EventCouncilWar>& source) {
  if (!source) return false;
  occupant = source->occupant;
  conquer_term = source->conquer_term;
  return true;
}

bool EventSectorDefense::UpdateBy(const std::shared_ptr<P::SectorDefenceInfo>& source) {
  if (!source) return false;
  // Holds the record itself instead of copying its fields, so a change made to that object
  // elsewhere is visible here.
  SectorDefenceInfo = source;
  return true;
}

bool PrisonerEventInfo::UpdateBy(const std::shared_ptr<P::PrisonerEventInfo>& source) {
  if (!source) return false;
  eventId = source->event_id;
  eventCode = source->event_code;
  point = source->point;
  startTime = source->start_time;
  endTime = source->end_time;
  reward_info = source->reward_index;
  lastUpdateTime = source->last_update_time;
  nextRefreshTime = source->next_refresh_time;
  return true;
}

bool OnEventPersonalRewardNotifyData::UpdateBy(const std::shared_ptr<P::SocketRefreshPersonalEventNotify>& source) {
  if (!source) return false;
  // A notice without mission data leaves the three values as they were and still returns true.
  if (const auto& data = source->update_missions) {
    Point = data->point;
    RewardIndex = data->reward;
    MissionKey = data->missionKey;
  }
  return true;
}

}  // namespace Zov::Data::Target
