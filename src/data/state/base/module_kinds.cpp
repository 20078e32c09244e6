// The module classes that keep more than their record: the command centre's
// fire, the turrets' abilities, the exchange, the manufacture, the shelter,
// the supply ship, the nuclear plant and the black market.
#include <algorithm>
#include <stdexcept>
#include <limits>
#include <optional>

#include "platform/engine/enum_names.h"
#include "core/number/number.h"
#include "platform/engine/seam.h"

#include "core/time/task_timer.h"
#include "core/time/time_extensions.h"
#include "core/time/timer.h"
#include "core/util/debug/debug.h"
#include "core/x/x_util.h"
#include "data/records/commander_records.h"
#include "data/records/fleet_records.h"
#include "data/records/task_records.h"
#include "data/state/base/countdown_setters.h"
#include "data/state/base/module_data.h"
#include "data/state/local_records.h"
#include "data/state/server_time.h"
#include "data/state/state_seams.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/module_tables.h"
#include "data/tables/skill_tables.h"
#include "data/tables/to_localize.h"

namespace Zov::Data::Target {

using Vantel::Utility::ITimerPtr;
using Vantel::Utility::Timer;

namespace {

// A registry countdown this target set, cancelled when the target goes, but
// only while the key still holds it: a target that replaced this one owns it then.
bool IsRealModuleTimer(const ITimerPtr& timer) { return timer && timer != Timer::NullTimerInstance(); }

// Read as the system reads integer text elsewhere: blanks around and a sign allowed.
std::optional<int32_t> ParseInt32(const std::string& text) {
  // Text that can't be read as a number comes back as an empty optional instead of an exception,
  // and the caller picks the fallback: the nuclear plant skips such a catalyst key but takes 0 for
  // such a battery key.
  try {
    return XUtil::ParseToInt(text);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace

// ---- command centre ---------------------------------------------------------

CommandCenterData::~CommandCenterData() { DisposeFire(); }

// Ends the local fire estimate, both for good in the destructor and between two fires. The
// subscriptions go first because one of them captures this. Clear, unlike Dispose, leaves the
// container usable, so the next fire can add its subscriptions to it.
void CommandCenterData::DisposeFire() {
  _disposables.Clear();
  if (_timerFire) _timerFire->Dispose();
  _timerFire = nullptr;
}

bool CommandCenterData::UpdateBy(const std::shared_ptr<Source::Packet::commandcenter_module>& source) {
  // The times are checked before any field is written, so a record with a bad time changes nothing
  // here.
  CheckServerTimes({{"fire_start_time", source->fire_start_time}, {"fire_end_time", source->fire_end_time}});
  // The held level has to be compared before UpdateInternal takes in the new record. The first
  // record has nothing to compare with and sets no flag. Once set, the flag stays through later
  // records until CheckAndClearLevelUpFlag reads it.
  if (_moduleBase && _moduleBase->level != source->level) _commandCenterLevelUpFlag = true;
  UpdateInternal(source);
  MaxHp = source->max_hp;
  // _originalHp keeps the server's figure as the base of the fire estimate, while Hp is the
  // running value that UpdateByFireTick lowers.
  Hp = _originalHp = source->hp;
  RepairCoolTime = source->repair_reuse_wait_time;
  FireDamage = source->fire_damage;
  // An end already past means nothing is burning, so a timer left from an earlier record is
  // dropped and Hp stays at the server's value.
  if (Utility::Time::Extensions::IsSecondsPassed(source->fire_end_time)) {
    DisposeFire();
    return true;
  }
  // A fire that burnt out ended its timer (End disposes it): a later fire
  // needs a timer of its own, with its own subscriptions.
  if (_timerFire && _timerFire->IsDisposed()) DisposeFire();
  // A fire still burning keeps its timer and the subscriptions on it; subscribing again would run
  // every handler twice. Only the times are replaced, and the tick at once works out Hp from the
  // new _originalHp.
  if (_timerFire) {
    Timer::SetFromSeconds(_timerFire, source->fire_start_time, source->fire_end_time);
    UpdateByFireTick(_timerFire);
    return true;
  }
  auto timer = Timer::CreateFromSeconds(source->fire_start_time, source->fire_end_time, int64_t{0});
  // A fire whose end is not after its start has nothing to burn.
  if (!IsRealModuleTimer(timer)) return true;
  _timerFire = timer;
  _timerFire->Start();
  // This first tick, ahead of the subscriptions, charges the seconds that had burnt before the
  // record arrived and sets _nextFireDamageApplySeconds, which the handler below compares against.
  UpdateByFireTick(_timerFire);
  _timerFire->ObservableOnUpdate()
      .Subscribe([this](const ITimerPtr& t) {
        // The timer updates more often than damage is due, so the estimate is redone only when a
        // new whole second is reached. With a start at 1000 and a last tick at 1004, a passed time
        // of 4.9 gives 1004 and is ignored, while 5.0 gives 1005 and is applied.
        if (Zov::Number::TruncToInt64(t->StartedSecond() + t->PassedSeconds()) > _nextFireDamageApplySeconds) {
          UpdateByFireTick(t);
        }
      })
      .AddTo(_disposables);
  _timerFire->ObservableOnUpdate()
      .Subscribe([](const ITimerPtr& t) {
        // The fire's timer is ended here once its time is up, and that end is what leads to the
        // delayed module refresh below.
        if (t->RemainSeconds() <= 0.0) t->End();
      })
      .AddTo(_disposables);
  // The server's record after the fire replaces the local estimate.
  _timerFire->ObservableOnEnd()
      .Delay(1.0)
      .Subscribe([](const ITimerPtr&) { ZOV_CALL_SEAM(StateSeamsOf().RefreshModule, EModuleType::commandcenter); })
      .AddTo(_disposables);
  return true;
}

// Recomputes Hp from _originalHp and the whole time passed instead of subtracting from the last
// Hp, so skipped or repeated ticks add no error. With 500 HP, 20 damage and 7.9 seconds passed, 7
// whole seconds count and Hp becomes 500 - 140 = 360.
void CommandCenterData::UpdateByFireTick(const ITimerPtr& timer) {
  const double passed = timer->PassedSeconds();
  // Holds the second of the latest update; the update handler waits until the clock goes beyond
  // it.
  _nextFireDamageApplySeconds = Zov::Number::TruncToInt64(timer->StartedSecond() + passed);
  // A time before the start counts as 0. The upper bound keeps the cast in range and the product
  // with FireDamage, at most about 2^62 in size, within 64 bits.
  const auto wholeSeconds = static_cast<int64_t>(std::clamp(passed, 0.0, double{std::numeric_limits<int32_t>::max()}));
  const int64_t hp = std::max<int64_t>(0, int64_t{_originalHp} - int64_t{FireDamage} * wholeSeconds);
  // Hp can't go below 0 by now; the upper cap matters only if a negative FireDamage would raise it
  // past what 32 bits hold.
  const auto next = static_cast<int32_t>(std::min<int64_t>(hp, std::numeric_limits<int32_t>::max()));
  // Without a change nothing is posted, so the store hears of a tick only when Hp really moved. Hp
  // is set before the post, so whoever reacts to it reads the new value.
  if (next == Hp) return;
  Hp = next;
  PostToStore({std::make_shared<Source::Packet::commandcenter_hp_update>()});
}

Engine::DateTime CommandCenterData::FireEndTime() const {
  // With no fire the answer is the epoch, not an empty value, so callers have to treat that date
  // as "no fire".
  if (!_timerFire) return Timer::Epoch;
  return Timer::ToEpochFromTicks(_timerFire->StartedTick() + _timerFire->DurationTicks());
}

// Grades the fire from 1 to 3, rising as Hp falls, with 0 for no fire or no Hp left. Of 1000 HP,
// 600 gives grade 1, 400 gives 2 and 150 gives 3; exactly half is still grade 1.
int32_t CommandCenterData::GetFireGrade() const {
  if (!_timerFire || Hp == 0) return 0;
  // The casts matter: integer division would give 0 for any Hp below MaxHp, and so always grade 3.
  const float rate = static_cast<float>(Hp) / static_cast<float>(MaxHp);
  if (rate < 0.2f) return 3;
  if (rate < 0.5f) return 2;
  return 1;
}

// Reading the flag also clears it, so one level change is reported to a single caller; a second
// call returns false until another change arrives.
bool CommandCenterData::CheckAndClearLevelUpFlag() {
  const bool flag = _commandCenterLevelUpFlag;
  _commandCenterLevelUpFlag = false;
  return flag;
}

// ---- turrets ------------------------------------------------------------------

bool TurretInfo::IsOpenState() const {
  // Measured against the synchronized clock, not the device's own. The comparison is strict, so
  // the ability is no longer open at the very tick its use ends.
  return Timer::SecondsToTick(use_end_time) - Timer::SynchronizedTick() > 0;
}

bool TurretInfo::IsCoolState() const {
  // Looks only at the end of the cooldown, so it can also be true while the ability is still open.
  // UpdateBy therefore asks IsOpenState first.
  return Timer::SecondsToTick(cool_end_time) - Timer::SynchronizedTick() > 0;
}

TaskTimerKey TurretInfo::TimerKey() const { return EnumExtension::TimerKey(TurretType); }

int32_t TurretInfoExtension::IconType(const TurretInfo& info) {
  switch (info.TurretType) {
    case eTurret_Type::TURRET_ABILITY_1: return 5;
    case eTurret_Type::TURRET_ABILITY_2: return 6;
    case eTurret_Type::TURRET_ABILITY_3: return 7;
    default: return 9;
  }
}

TurretData::~TurretData() {
  for (const auto& [key, timer] : _setTimers) CancelCountdownIfStillOurs(key, this, timer);
}

// Makes one entry for each of the enum values 0 to 2. UpdateBy looks entries up by type and never
// adds any, so all three have to exist before the first record is read.
void TurretData::Initalize() {
  turret_list = std::make_shared<std::vector<TurretInfo>>(3);
  for (int32_t i = 0; i < 3; ++i) (*turret_list)[static_cast<size_t>(i)].TurretType = static_cast<eTurret_Type>(i);
}

// The pointer leads into the shared list, so writes through it change the target even though the
// method is const. It is null before the list is made and for a type outside the three entries.
TurretInfo* TurretData::GetTurretInfo(eTurret_Type type) const {
  if (!turret_list) return nullptr;
  for (auto& info : *turret_list) {
    if (info.TurretType == type) return &info;
  }
  return nullptr;
}

bool TurretData::UpdateBy(const std::shared_ptr<Source::Packet::turret_module>& source) {
  // Every ability checked first: a bad one leaves all three as they were.
  for (const auto& entry : source->turret_abilities) {
    CheckServerTimes({{"start_time", entry.start_time}, {"end_time", entry.end_time}, {"cool_end_time", entry.cool_end_time}});
  }
  // The list is made once and then updated in place: an ability absent from a later record keeps
  // its earlier times and its countdown.
  if (!turret_list) Initalize();
  auto registry = TaskTimer::Instance();
  for (const auto& entry : source->turret_abilities) {
    const auto type = Engine::EnumFromName<eTurret_Type>(entry.turret_name);
    // A name that is empty or matches no enum value is passed over, and the other abilities are
    // still applied.
    if (entry.turret_name.empty() || !type) continue;
    TurretInfo* info = GetTurretInfo(*type);
    if (!info) continue;
    info->bHaveData = true;
    info->start_time = ServerDate("start_time", entry.start_time);
    info->end_time = ServerDate("end_time", entry.end_time);
    info->cool_time = ServerDate("cool_end_time", entry.cool_end_time);
    info->use_start_time = entry.start_time;
    info->use_end_time = entry.end_time;
    info->cool_end_time = entry.cool_end_time;
    // Keyed by the ability's own type, so the entries may come in any order
    // or number without two abilities sharing (or overrunning) a key.
    const TaskTimerKey key = info->TimerKey();
    ITimerPtr timer;
    // The countdown covers the phase the ability is in now. With use from 100 to 160 and cooldown
    // until 220, a record at 130 sets 100 to 160, one at 180 sets 160 to 220, and one at 230
    // cancels the key.
    if (info->IsOpenState()) {
      timer = registry->AddOrSetWithSeconds(key, info->use_start_time, info->use_end_time);
    } else if (info->IsCoolState()) {
      timer = registry->AddOrSetWithSeconds(key, info->use_end_time, info->cool_end_time);
    } else {
      registry->Cancel(key);
    }
    // The old entry goes before a new one is added, so _setTimers has at most one timer per key.
    // If no countdown runs now, the destructor then has nothing to cancel for this key.
    std::erase_if(_setTimers, [key](const auto& set) { return set.first == key; });
    if (IsRealModuleTimer(timer)) {
      _setTimers.emplace_back(key, timer);
      NoteCountdownSetter(key, this);
    }
  }
  return UpdateInternal(source);
}

// Goes in two steps, from the module's row to the ability's skill key and from there to the
// skill's name. A miss at either step, or an unknown type, gives an empty string.
std::string TurretData::GetTurretName(eTurret_Type type) const {
  const auto* row = Table::Manager::module_turret.GetItem(ModuleKey());
  if (!row) return std::string();
  int32_t skill = 0;
  switch (type) {
    case eTurret_Type::TURRET_ABILITY_1: skill = row->TURRET1; break;
    case eTurret_Type::TURRET_ABILITY_2: skill = row->TURRET2; break;
    case eTurret_Type::TURRET_ABILITY_3: skill = row->TURRET3; break;
    default: return std::string();
  }
  const auto* skillRow = Table::Manager::skill_turret.GetItem(skill);
  return skillRow ? Extension::ToLocalize(skillRow->NAME_) : std::string();
}

// ---- exchange, ship research, manufacture, shelter ---------------------------

bool ExchangeData::UpdateBy(const std::shared_ptr<Source::Packet::exchange_module>& source) {
  exchange_count = source->exchange_count;
  free_count = source->free_count;
  item_free_count = source->item_free_count;
  resource_values = source->resource_values;
  return UpdateInternal(source);
}

bool ShipResearchData::IsCompleted(int32_t key) const {
  return std::find(research_list.begin(), research_list.end(), key) != research_list.end();
}

bool ManufactureData::UpdateBy(const std::shared_ptr<Source::Packet::manufacture_module>& source) {
  reserve_items = source->reserve_items;
  complete_items = source->complete_items;
  reserve_slot_count = source->reserve_slot_count;
  // The captain inventory is current before this module reports its change.
  PostToStore({source->hero_inventory});
  return UpdateInternal(source);
}

bool ShelterData::UpdateBy(const std::shared_ptr<Source::Packet::shelter_module>& source) {
  CheckServerTimes({{"start_time", source->start_time}, {"end_time", source->end_time}});
  // The ships are posted only after the module itself accepted the record; if it did not, the
  // store gets no ship times from it.
  if (!UpdateInternal(source)) return false;
  PostToStore({std::make_shared<Source::Packet::ShelterShips>(source->ships, source->start_time, source->end_time)});
  return true;
}

// ---- supply ship ----------------------------------------------------------------

SupplyShipData::~SupplyShipData() {
  // The end subscription captures this, so it is dropped before the countdown is touched.
  _disposables.Clear();
  CancelCountdownIfStillOurs(TaskTimerKey::Supplyship, this, _setTimer);
}

bool SupplyShipData::UpdateBy(const std::shared_ptr<Source::Packet::supplyship_module>& source) {
  CheckServerTimes({{"next_time", source->next_time}, {"premium_time", source->premium_time}});
  next_time_second = source->next_time;
  next_time = ServerDate("next_time", source->next_time);
  is_next = source->is_next;
  reward_items = source->reward_items;
  condition = static_cast<Condition>(source->condition);
  premium_time = ServerDate("premium_time", source->premium_time);
  IsFirst = source->first == 1;
  // Every record with time left subscribes anew below. The earlier subscription has to go first,
  // or listeners could be called once per record received if the registry keeps the same timer.
  _disposables.Clear();
  _setTimer.reset();
  auto registry = TaskTimer::Instance();
  const double left = Utility::Time::Extensions::EndToRemainSeconds(next_time_second);
  // A countdown runs only in these two conditions and with time left; in every other case the key
  // is cancelled, so an old countdown can't outlive the state it was set for.
  if ((condition == Condition::Opened || condition == Condition::Completed) && left > 0.0) {
    auto timer = registry->AddOrSetWithSeconds(TaskTimerKey::Supplyship, left, Extension::ToLocalize(300365),
                                               Extension::ToLocalize(300379), 2000117);
    if (IsRealModuleTimer(timer)) {
      _setTimer = timer;
      NoteCountdownSetter(TaskTimerKey::Supplyship, this);
      timer->ObservableOnEnd()
          .Subscribe([this](const ITimerPtr&) {
            const auto listeners = _listeners;  // a listener may remove itself
            for (const auto& [id, listener] : listeners) {
              if (listener) listener();
            }
          })
          .AddTo(_disposables);
    }
  } else {
    registry->Cancel(TaskTimerKey::Supplyship);
  }
  return UpdateInternal(source);
}

// Ids count up and are not handed out again, so removing a listener twice does nothing and can't
// hit one added later.
int32_t SupplyShipData::AddOnActivateSupplyShip(Listener listener) {
  const int32_t id = _nextListenerId++;
  _listeners.emplace_back(id, std::move(listener));
  return id;
}

void SupplyShipData::RemoveOnActivateSupplyShip(int32_t id) {
  std::erase_if(_listeners, [id](const auto& entry) { return entry.first == id; });
}

// ---- nuclear plant ----------------------------------------------------------------

nuclearData::Convergence::Convergence(const Table::skill_buffsp_listTableItem& row) : _key(row.KEY), _lock(row.LOCK) {
  for (int32_t part : {row.PARTS1, row.PARTS2, row.PARTS3, row.PARTS4}) {
    // A 0 marks an unused column. Kept in the list, it would count as a required catalyst in
    // UpdateBy and make the convergence look impossible to activate.
    if (part != 0) _materialCatalysts.push_back(part);
  }
  for (int32_t ability : {row.ABILITY1, row.ABILITY2, row.ABILITY3, row.ABILITY4, row.ABILITY5, row.ABILITY6}) {
    if (ability != 0) _buffspTableItemKeys.push_back(ability);
  }
}

const Table::skill_buffsp_listTableItem* nuclearData::Convergence::TableItem() const {
  return Table::Manager::skill_buffsp_list.GetItem(_key);
}

const std::vector<std::shared_ptr<nuclearData::Convergence>>& nuclearData::ConvergenceList() {
  if (!_convergenceListBuilt) {
    // Set before the loop, so even an empty table is scanned just once. The same Convergence
    // objects then live on through all updates; only their states change.
    _convergenceListBuilt = true;
    for (const auto entry : Table::Manager::skill_buffsp_list.dicData) {
      if (entry.value) _convergenceList.push_back(std::make_shared<Convergence>(*entry.value));
    }
  }
  return _convergenceList;
}

std::shared_ptr<nuclearData::Convergence> nuclearData::GetConvergence(int32_t key) {
  for (const auto& convergence : ConvergenceList()) {
    if (convergence->Key() == key) return convergence;
  }
  return nullptr;
}

// A key held with a count of 0 counts as not having the catalyst, the same as a missing key.
bool nuclearData::HasCatalysts(int32_t key) const {
  const auto found = Catalysts.find(key);
  return found != Catalysts.end() && found->second > 0;
}

int32_t nuclearData::GetCatalystsCount(int32_t key) const {
  const auto found = Catalysts.find(key);
  return found == Catalysts.end() ? 0 : found->second;
}

bool nuclearData::UpdateBy(const std::shared_ptr<Source::Packet::nuclear_module>& source) {
  // The counts are rebuilt from each record, so a catalyst no longer sent disappears. Keys come as
  // text, and those that are not numbers are skipped.
  Catalysts.clear();
  for (const auto& [key, count] : source->catalysts) {
    if (const auto parsed = ParseInt32(key)) Catalysts[*parsed] = count;
  }
  const auto& unlocked = source->unlocked_convergence;
  ActivatedConvergence = nullptr;
  for (const auto& convergence : ConvergenceList()) {
    const std::string key = std::to_string(convergence->Key());
    // The order of the cases decides: the active convergence stays active even if it is locked or
    // lacks materials, and a locked one shows as locked whatever catalysts are held. One that
    // needs no parts passes the material test and can be activated.
    if (!source->convergence.empty() && source->convergence == key) {
      convergence->SetState(ConvergenceState::Activation);
    } else if (convergence->_lock == 1 && std::find(unlocked.begin(), unlocked.end(), key) == unlocked.end()) {
      convergence->SetState(ConvergenceState::Lock);
    } else if (std::any_of(convergence->MaterialCatalysts().begin(), convergence->MaterialCatalysts().end(),
                           [this](int32_t part) { return !Catalysts.contains(part); })) {
      convergence->SetState(ConvergenceState::CannotBeActivated);
    } else {
      convergence->SetState(ConvergenceState::CanBeActivated);
    }
    if (!ActivatedConvergence && convergence->State == ConvergenceState::Activation) ActivatedConvergence = convergence;
  }
  EquipBatterKey = ParseInt32(source->battery_item_key).value_or(0);
  paid_battery_buffs = source->paid_battery_buffs;
  // The buff is posted before UpdateInternal, so it is current by the time the module reports its
  // change.
  PostToStore({std::make_shared<Source::NuclearBuff>(source->convergence, source->battery_item_key)});
  return UpdateInternal(source);
}

// ---- black market -------------------------------------------------------------------

blackmarketData::~blackmarketData() {
  // The countdown's handlers call Invoke on this object, so they are cut off before the registry's
  // timer is dealt with.
  if (_countdown) _countdown->Dispose();
  CancelCountdownIfStillOurs(TaskTimerKey::BlackMarketRefresh, this, _setTimer);
}

blackmarketData::SellItem blackmarketData::CreateSellItem(const Source::Packet::blackmarket_module::BlackMarketItem& goods,
                                                          int32_t slotIndex) const {
  SellItem item;
  // Needs item_data to be set; UpdateBy leaves out goods without it before calling here.
  const auto& data = *goods.item_data;
  item.ExcelKey = data.KEY;
  item.Id = data.ITEM;
  if (const auto* row = Table::Manager::item_base.GetItem(data.ITEM)) {
    item.Name = Extension::ToLocalize(row->NAME_);
    item.Description = Extension::ToLocalize(row->DESC_);
    item.Grade = row->GRADE;
  }
  item.Count = data.NUM;
  item.LevelForCanPurchase = data.LEVEL;
  item.SellType = data.SELL_TYPE;
  item.DiscountRate = goods.discount_rate;
  item.OriginalPrice = goods.original_price;
  item.DiscountPrice = goods.discount_price;
  item.ResourceType = EnumExtension::ToResourceType(goods.resource_type);
  item.SlotIndex = slotIndex;
  item.ModuleId = ModuleId();
  item.SoldOut = goods.sold_out;
  return item;
}

bool blackmarketData::UpdateBy(const std::shared_ptr<Source::Packet::blackmarket_module>& source) {
  CheckServerTimes({{"next_refresh_time", source->next_refresh_time}});
  // The base is set ahead of the items because CreateSellItem stamps each one with ModuleId(). The
  // full UpdateInternal waits until the end, when the list and the countdown are ready.
  SetModuleBase(source);
  LastRefreshTime = source->last_time;
  NextRefreshTime = source->next_refresh_time;
  FreeRefreshCount = source->free_refresh_count;
  PaidRefreshCount = source->paid_refresh_count;
  RefreshPay = source->refresh_credit_value;
  SellItems.clear();
  const auto& goods = source->black_market_items;
  // Bad goods are logged and left out without losing the rest. If the second of three is dropped,
  // SellItems holds slots 0 and 2, so an item's position in SellItems need not equal its
  // SlotIndex.
  for (size_t i = 0; i < goods.size(); ++i) {
    if (!goods[i].item_data) {
      Debug::LogError("The item sent for the black market is null.");
      continue;
    }
    if (!Table::Manager::item_base.GetItem(goods[i].item_data->ITEM)) {
      Debug::LogError("The black market item " + std::to_string(goods[i].item_data->ITEM) +
                      " is missing from the item_base table.");
      continue;
    }
    // The slot is the goods' place in the server's list, gaps included: a buy
    // names the slot the server knows.
    SellItems.push_back(CreateSellItem(goods[i], static_cast<int32_t>(i)));
  }
  // Clear drops the handlers of the previous countdown but keeps the container for the next one,
  // which is why it is created only once below.
  if (_countdown) _countdown->Clear();
  auto registry = TaskTimer::Instance();
  registry->Cancel(TaskTimerKey::BlackMarketRefresh);
  _setTimer.reset();
  const double left = Utility::Time::Extensions::EndToRemainSeconds(NextRefreshTime);
  if (left > 0.0) {
    auto timer = registry->AddOrSetWithSeconds(TaskTimerKey::BlackMarketRefresh, left);
    if (IsRealModuleTimer(timer)) {
      if (!_countdown) _countdown = std::make_shared<Rx::CompositeDisposable>();
      _setTimer = timer;
      NoteCountdownSetter(TaskTimerKey::BlackMarketRefresh, this);
      timer->ObservableOnEnd().Subscribe([this](const ITimerPtr& t) { Invoke(true, t); }).AddTo(*_countdown);
      timer->ObservableOnEverySecond()
          .Subscribe([this](const ITimerPtr& t) {
            // At zero the per-second handlers stay quiet, and the end is left to the refresh
            // handlers.
            if (t->RemainTicks() > 0) Invoke(false, t);
          })
          .AddTo(*_countdown);
    }
  }
  return UpdateInternal(source);
}

// Both kinds of handler share one list, and refresh picks which kind runs: true for the end of the
// countdown, false for the seconds before it. Since the pass runs over a copy, handlers added
// during it wait for the next one.
void blackmarketData::Invoke(bool refresh, const ITimerPtr& timer) {
  const auto handlers = _handlers;  // a handler may remove itself
  for (const auto& entry : handlers) {
    if (entry.refresh == refresh && entry.handler) entry.handler(timer);
  }
}

int32_t blackmarketData::AddRefreshHandler(Handler handler) {
  const int32_t id = _nextHandlerId++;
  _handlers.push_back({id, true, std::move(handler)});
  return id;
}

int32_t blackmarketData::AddRefreshTimeHandler(Handler handler) {
  // The counter is shared with AddRefreshHandler, so an id is unique across both kinds and
  // RemoveHandler needs nothing else.
  const int32_t id = _nextHandlerId++;
  _handlers.push_back({id, false, std::move(handler)});
  return id;
}

void blackmarketData::RemoveHandler(int32_t id) {
  std::erase_if(_handlers, [id](const Entry& entry) { return entry.id == id; });
}

// Ties the handler to its owner: when the owner's disposables go, the handler is removed. The
// owner may outlive this target, so the callback holds only a weak pointer to _alive and touches
// this only while that can still be locked.
void blackmarketData::AddOnReflresh(const OwnerGone& owner, Handler handler) {
  const int32_t id = AddRefreshHandler(std::move(handler));
  std::weak_ptr<bool> alive = _alive;
  Rx::Disposable::Create([this, alive, id] {
    if (alive.lock()) RemoveHandler(id);
  }).AddTo(owner);
}

// Works like AddOnReflresh, but for handlers that run each second while time remains.
void blackmarketData::AddOnReflreshTimeUpdate(const OwnerGone& owner, Handler handler) {
  const int32_t id = AddRefreshTimeHandler(std::move(handler));
  std::weak_ptr<bool> alive = _alive;
  Rx::Disposable::Create([this, alive, id] {
    if (alive.lock()) RemoveHandler(id);
  }).AddTo(owner);
}

}  // namespace Zov::Data::Target
