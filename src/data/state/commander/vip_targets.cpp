/*
 * Turns server records into the client's VIP state: grade and end time, ability bonuses, level-up
 * and expiry notices, the free box wait and the list of VIP products. A commander record restarts
 * the end timer, whose ticks and end are passed on to the registered handlers. Whether that timer
 * is running decides if ACTIVE bonuses count and if the expiry alarm must stay silent. The product
 * list is one vector filled from two tables; a full record replaces just the product types it
 * supplies, while the smaller records correct counts of products already listed and so need the
 * full record first.
 */
#include "data/state/commander/vip_targets.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "core/number/number.h"
#include "core/time/task_timer.h"
#include "core/time/timer.h"
#include "core/util/debug/debug.h"
#include "core/util/scene/extension.h"
#include "data/state/state_seams.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/row_select.h"
#include "data/tables/skill_tables.h"
#include "data/tables/store_tables.h"
#include "data/tables/to_localize.h"
#include "platform/engine/component.h"
#include "platform/engine/object.h"
#include "platform/rx/disposable.h"

namespace Zov::Data::Target {

namespace P = Source::Packet;
using Vantel::Utility::ITimerPtr;
using Vantel::Utility::Timer;

namespace {

constexpr const char* kTriggerTarget = "VIP";
constexpr int32_t kNotificationTitle = 300363;
constexpr int32_t kNotificationMessage = 300377;
constexpr int kNotificationShortcut = 3000301;

// Active means that the end timer is running, not that a date was compared, so an end time that
// could not be turned into a timer counts as inactive.
bool IsVipActive() { return TaskTimer::Instance()->IsWorking(TaskTimer::Key::VipEnd); }

}  // namespace

bool IsPassedEpochSeconds(int64_t epochSeconds) {
  // The largest number of seconds whose tick count still fits in 64 bits. Values beyond it are
  // answered before the multiplication, which would overflow: a far future moment has not passed,
  // a far past one has.
  constexpr int64_t kLimit = std::numeric_limits<int64_t>::max() / Engine::TimeSpan::TicksPerSecond;
  if (epochSeconds > kLimit) return false;
  if (epochSeconds < -kLimit) return true;
  // The comparison is strict, so at exactly the given moment the answer is still false.
  return Timer::SynchronizedTick() > epochSeconds * Engine::TimeSpan::TicksPerSecond;
}

// ---- VIPBuff ----

bool VIPBuff::UpdateBy(const std::shared_ptr<P::Commander>&) {
  // The record's content is not read here. Cached ability values may stem from the previous grade,
  // so they are dropped and worked out again from the current one.
  IAbilityContainerExtension::ClearCachedAbilityValue(this);
  return true;
}

// Goes from the grade to its GROUP and from there to the bonus rows, so grades with the same GROUP
// share their bonuses. A grade without a row gives an empty list.
std::vector<Table::skill_vipTableItem*> VIPBuff::Buffs(int32_t grade) {
  const Table::skill_vip_listTableItem* gradeRow = Table::Manager::skill_vip_list.GetItem(grade);
  if (!gradeRow) return {};
  const int32_t group = gradeRow->GROUP;
  return Table::detail::SelectRows(Table::Manager::skill_vip,
                                   [group](const Table::skill_vipTableItem& row) { return row.GROUP == group; });
}

std::vector<Table::skill_vipTableItem*> VIPBuff::GetBuffs(int32_t grade) {
  std::vector<Table::skill_vipTableItem*> rows = Buffs(grade);
  // The stable sort keeps rows with equal SORT in the order in which they were selected.
  std::stable_sort(rows.begin(), rows.end(),
                   [](const Table::skill_vipTableItem* a, const Table::skill_vipTableItem* b) { return a->SORT < b->SORT; });
  return rows;
}

// Joins the two tables on GROUP, the reverse of Buffs. If the ability's groups belong to grades 5
// and 3, lowest goes from -1 to 5 and then to 3. The result stays -1 when no grade grants the
// ability.
int32_t VIPBuff::GetMinGradeInclude(int32_t abilityBaseKey) {
  int32_t lowest = -1;
  for (const auto& buff : Table::Manager::skill_vip.dicData) {
    if (buff.value->ABILITY_KEY != abilityBaseKey) continue;
    for (const auto& grade : Table::Manager::skill_vip_list.dicData) {
      if (grade.value->GROUP != buff.value->GROUP) continue;
      if (lowest == -1 || grade.value->KEY < lowest) lowest = grade.value->KEY;
    }
  }
  return lowest;
}

// Works in two passes: the first finds the row that decides for the whole key, whatever its type
// and target, and the second adds up the rows that match all three. With matching rows of VALUE 5
// and 3 and ACTIVE 1 on the first, the result is 8 while VIP runs and 0 otherwise.
float VIPBuff::GetAbilityValue(Ability::Key key, Ability::Type type, Ability::Target target) {
  // Uses Buffs and not GetBuffs, so SORT has no say in which row comes first below.
  const std::vector<Table::skill_vipTableItem*> rows = Buffs(VipGrade());
  const Table::skill_vipTableItem* first = nullptr;
  for (const Table::skill_vipTableItem* row : rows) {
    const Table::ability_baseTableItem* ability = Table::Manager::ability_base.GetItem(row->ABILITY_KEY);
    if (ability && ability->AbilityKey() == key) {
      first = row;
      break;
    }
  }
  if (!first) return 0.0f;
  // The switch of an ACTIVE bonus is the first row of its key.
  if (first->ACTIVE == 1 && !IsVipActive()) return 0.0f;
  float sum = 0.0f;
  for (const Table::skill_vipTableItem* row : rows) {
    const Table::ability_baseTableItem* ability = Table::Manager::ability_base.GetItem(row->ABILITY_KEY);
    if (ability && ability->AbilityKey() == key && ability->AbilityType() == type &&
        ability->AbilityTarget() == target) {
      sum += row->VALUE;
    }
  }
  return sum;
}

// ---- VIPInformation ----

struct VIPInformation::HandlerEntry {
  Handler handler;
  Engine::Ref<Engine::Component> owner;
  // Tells an entry added without an owner from one whose owner was destroyed; the owner reference
  // is empty in both cases.
  bool owned = false;
};

template <class E>
static void AddEntry(std::vector<E>& list, const VIPInformation::Handler& handler,
                     const Engine::Ref<Engine::Component>* owner) {
  // RaiseEntries calls through the handler without a check, so an empty one must not get into the
  // list.
  if (!handler) return;
  E entry;
  entry.handler = handler;
  if (owner) {
    entry.owner = *owner;
    entry.owned = true;
  }
  list.push_back(std::move(entry));
}

template <class E>
static void RemoveEntry(std::vector<E>& list, const VIPInformation::Handler& handler) {
  // The last subscription of that handler goes first.
  auto found = std::find_if(list.rbegin(), list.rend(), [&handler](const E& e) { return e.handler == handler; });
  // The base of a reverse iterator lies one element behind the one it refers to, hence the step
  // before taking it. With the handler at positions 0 and 2, the search stops at 2 and position 2
  // is erased.
  if (found != list.rend()) list.erase(std::next(found).base());
}

// Each handler of the list as it was when the notice began; the handlers of
// destroyed owners leave first.
template <class E>
static void RaiseEntries(std::vector<E>& list, const ITimerPtr& timer) {
  std::erase_if(list, [](const E& e) { return e.owned && !e.owner; });
  // Handlers may add or remove subscriptions while they run, which would invalidate iterators of
  // the live list. The copy prevents that; a handler added during the notice is first called at
  // the next one, and one removed during it is still called this time.
  const std::vector<E> entries = list;
  for (const E& entry : entries) {
    if (entry.owned && !entry.owner) continue;  // destroyed by an earlier handler
    (*entry.handler)(timer);
  }
}

VIPInformation::VIPInformation() = default;

VIPInformation::~VIPInformation() {
  // A replaced target hears nothing more of the timer it started.
  if (_subscriptions) _subscriptions->Dispose();
}

void VIPInformation::DropSubscriptions() {
  // Clear ends the current subscriptions but leaves the container usable for the next timer,
  // whereas Dispose in the destructor closes it for good.
  if (_subscriptions) _subscriptions->Clear();
}

bool VIPInformation::UpdateBy(const std::shared_ptr<P::Commander>& source) {
  // Has to be compared before the fields are overwritten. The result is just the return value; the
  // timer and the reports below are renewed even when nothing changed.
  const bool changed = VipGrade != source->vip_grade || VipExp != source->vip_exp ||
                       VipEndTime != source->vip_end_time || VipChatEndTime != source->vip_chat_time ||
                       VipChatPrice != source->vip_chat_price;
  VipGrade = source->vip_grade;
  VipExp = source->vip_exp;
  VipEndTime = source->vip_end_time;
  VipChatEndTime = source->vip_chat_time;
  VipChatPrice = source->vip_chat_price;
  if (_levelUpEffectGrade == -1) _levelUpEffectGrade = VipGrade;  // the first grade shows no effect

  // Subscriptions go before the timer is cancelled, so nothing raised by the cancelling can reach
  // OnVipEnd.
  DropSubscriptions();
  auto timers = TaskTimer::Instance();
  timers->Cancel(TaskTimer::Key::VipEnd);

  double left = 0.0;
  // The fields above are already replaced at this point. Catching the exception lets the rest of
  // the record be handled, with VIP treated as ended.
  try {
    left = Extension::LeftSeconds(Timer::ToEpochFromSeconds(VipEndTime));
  } catch (const std::out_of_range&) {
    Debug::LogErrorFormat("Zov.Data.Target.VIPInformation: vip_end_time {0} is not a date", VipEndTime);
    left = 0.0;
  }
  if (left > 0.0) {
    ITimerPtr timer = timers->AddOrSetWithSeconds(TaskTimer::Key::VipEnd, left, Extension::ToLocalize(kNotificationTitle),
                                                  Extension::ToLocalize(kNotificationMessage), kNotificationShortcut);
    if (timer && timer->IsWorking()) {
      if (!_subscriptions) _subscriptions = std::make_unique<Rx::CompositeDisposable>();
      // Both callbacks hold a bare this pointer, so they have to be kept in _subscriptions, which
      // the destructor disposes.
      _subscriptions->Add(timer->ObservableOnEnd().Subscribe([this](const ITimerPtr& t) { OnVipEnd(t); }));
      _subscriptions->Add(timer->ObservableOnEverySecond().Subscribe([this](const ITimerPtr& t) { OnVipTick(t); }));
    }
  }

  // Must follow the timer setup, because the alarm asks whether the end timer is running.
  RefreshtVIPExpirationAlarm();
  ReportTriggerLevel(kTriggerTarget, VipGrade);
  ReportTriggerActivated(kTriggerTarget, !IsPassedEpochSeconds(VipEndTime));
  return changed;
}

bool VIPInformation::UpdateBy(const std::shared_ptr<P::VIPExpirationAlarmTime>& source) {
  LastVipExpirationAlarmTime = source->check_time;
  // The public value keeps what the server sent, while this one also moves forward when the alarm
  // is queued locally.
  _handledCheckTime = source->check_time;
  RefreshtVIPExpirationAlarm();
  return false;
}

bool VIPInformation::UpdateBy(const std::shared_ptr<P::AccountExtraInfo>& source) {
  // Wraps the single field so that both records take the same path.
  return UpdateBy(std::make_shared<P::VIPExpirationAlarmTime>(source->vip_last_check_time));
}

void VIPInformation::OnVipEnd(const ITimerPtr& timer) {
  // The ACTIVE bonuses stop counting before anyone hears of the end.
  ClearVipBuffAbilityCache();
  RaiseEntries(_onDeactivate, timer);
  RefreshtVIPExpirationAlarm();
  ReportTriggerActivated(kTriggerTarget, false);
}

void VIPInformation::OnVipTick(const ITimerPtr& timer) {
  // A tick with no time left is dropped, as the end has its own notice through OnVipEnd.
  if (!timer || timer->RemainTicks() <= 0) return;
  RaiseEntries(_onActivateUpdate, timer);
}

void VIPInformation::AddOnDeactivate(const Handler& handler) { AddEntry(_onDeactivate, handler, nullptr); }
void VIPInformation::RemoveOnDeactivate(const Handler& handler) { RemoveEntry(_onDeactivate, handler); }
void VIPInformation::AddOnActivateUpdate(const Handler& handler) { AddEntry(_onActivateUpdate, handler, nullptr); }
void VIPInformation::RemoveOnActivateUpdate(const Handler& handler) { RemoveEntry(_onActivateUpdate, handler); }
// An entry with an owner leaves the list at the first notice after the owner is destroyed; one
// added without an owner stays until it is removed.
void VIPInformation::AddOnDeactivate(const Engine::Ref<Engine::Component>& owner, const Handler& handler) {
  AddEntry(_onDeactivate, handler, &owner);
}
void VIPInformation::AddOnActivateUpdate(const Engine::Ref<Engine::Component>& owner, const Handler& handler) {
  AddEntry(_onActivateUpdate, handler, &owner);
}

// The list starts with the grade last shown, not with the first new one: a rise from 3 to 5 gives
// 3, 4, 5. A second call without a further rise gives an empty list.
std::vector<int32_t> VIPInformation::GetAndRefreshLevelUpList() {
  // Before the first commander record there is no grade to rise from: a
  // change of another VIP target then must not celebrate grades -1 and 0.
  if (_levelUpEffectGrade < 0 || _levelUpEffectGrade >= VipGrade) return {};
  // A rise spans the grades of one table; a damaged grade far beyond any is
  // cut, so the server's number cannot fill the memory or the popup queue.
  constexpr int64_t kMaxGradeSpan = 1000;
  // The 64-bit type keeps the span calculation and the loop counter from overflowing at grades
  // near the 32-bit limit.
  int64_t last = VipGrade;
  if (last - _levelUpEffectGrade + 1 > kMaxGradeSpan) {
    Debug::LogErrorFormat("Zov.Data.Target.VIPInformation: a level-up from grade {0} to {1} spans too many grades",
                          _levelUpEffectGrade, VipGrade);
    // The span counts both ends: from grade 2 to 5000 it would be 4999, so the last grade becomes
    // 2 + 1000 - 1 = 1001 and the list holds 1000 entries.
    last = int64_t{_levelUpEffectGrade} + kMaxGradeSpan - 1;
  }
  std::vector<int32_t> grades;
  for (int64_t grade = _levelUpEffectGrade; grade <= last; ++grade) grades.push_back(static_cast<int32_t>(grade));
  // Takes the full new grade even after a cut, so the grades left out are not shown later.
  _levelUpEffectGrade = VipGrade;
  return grades;
}

void VIPInformation::RefreshtVIPExpirationAlarm() {
  // A value of -1 in either time stops the alarm. Since the commander record and the check time
  // record both end up here, they may arrive in either order.
  if (VipEndTime == -1 || _handledCheckTime == -1 || IsVipActive()) return;
  if (_handledCheckTime >= VipEndTime) return;
  // Marks this end time as handled so that it raises one alarm. With an end time of 1000 and a
  // check time of 900 the popup is queued and the check time becomes 1000, which stops the next
  // call above.
  _handledCheckTime = VipEndTime;
  AddOrderedProcess("OpenUiVIPExpiration");
}

// ---- VIPPrivilege ----

bool VIPPrivilege::UpdateBy(const std::shared_ptr<P::VIPPrivilegeInfo>& source) {
  _nextFreeBoxTime = source->next_free_box_time;
  auto timers = TaskTimer::Instance();
  // Zero or a past time means there is nothing to wait for, so a timer left from an earlier record
  // is cancelled.
  if (_nextFreeBoxTime == 0 || IsPassedEpochSeconds(_nextFreeBoxTime)) {
    timers->Cancel(TaskTimer::Key::VipFreeBox);
  } else {
    const auto now = Zov::Number::TruncToInt64(Timer::SynchronizedSecond());
    try {
      timers->AddOrSetWithSeconds(TaskTimer::Key::VipFreeBox, now, _nextFreeBoxTime);
    } catch (const std::out_of_range&) {
      Debug::LogErrorFormat("Zov.Data.Target.VIPPrivilege: next_free_box_time {0} is not a date", _nextFreeBoxTime);
      // Without this, a timer from an earlier record could go on blocking the box.
      timers->Cancel(TaskTimer::Key::VipFreeBox);
    }
  }
  // The record's own list, held with the record.
  PurchasedSpeceialBoxKeys = std::shared_ptr<const std::vector<int32_t>>(source, &source->special_box_purchase_list);
  return true;
}

bool VIPPrivilege::UpdateBy(const std::shared_ptr<P::AccountExtraInfo>& source) {
  // A record without privilege info leaves the timer and the purchased keys as they were.
  if (!source->vip_privilege_info) return false;
  return UpdateBy(source->vip_privilege_info);
}

bool VIPPrivilege::IsCanReceiveFreeBox() const {
  // The running timer is itself the wait; no separate flag is kept.
  return !TaskTimer::Instance()->IsWorking(TaskTimer::Key::VipFreeBox);
}

bool VIPPrivilege::IsPurchasedSpecialBox(int32_t key) const {
  // Without a list, no box counts as purchased.
  if (!PurchasedSpeceialBoxKeys) return false;
  return std::find(PurchasedSpeceialBoxKeys->begin(), PurchasedSpeceialBoxKeys->end(), key) !=
         PurchasedSpeceialBoxKeys->end();
}

// ---- VIPProducts ----

bool VIPProducts::UpdateBy(const std::shared_ptr<P::Items>& source) {
  for (const P::Item& item : source->items) {
    auto found = std::find_if(begin(), end(),
                              [&item](const VIPProduct& p) { return std::to_string(p.itemId) == item.item_id; });
    // Items that are not listed are ignored. VIP store products track purchases in saleCount, so
    // held amounts do not apply to them.
    if (found == end() || found->type == EnumVIPProductType::VIPStore) continue;
    found->isOwned = item.amount != 0;
    found->owndedCount = item.amount;
  }
  return true;
}

bool VIPProducts::UpdateBy(const std::shared_ptr<P::Inventory>& source) {
  // VIP store products stay, since they are rebuilt by their own record.
  std::erase_if(*this, [](const VIPProduct& p) {
    return p.type == EnumVIPProductType::Active || p.type == EnumVIPProductType::Point;
  });
  for (const auto& entry : Table::Manager::store_consume.dicData) {
    const Table::store_consumeTableItem& row = *entry.value;
    // KIND is cast straight to the product type below, so 1 and 2 have to match the two types
    // erased above; otherwise rows would pile up with repeated inventory records.
    if (row.KIND != 1 && row.KIND != 2) continue;
    const std::string itemText = std::to_string(row.ITEM);
    const P::Item* held = nullptr;
    // Compares the item_id of the values, as text, and does not rely on the map's key.
    for (const auto& [key, item] : source->items) {
      if (item.item_id == itemText) {
        held = &item;
        break;
      }
    }
    VIPProduct product;
    product.tableKey = std::to_string(row.KEY);
    product.type = static_cast<EnumVIPProductType>(row.KIND);
    product.name = row.NAME_;
    product.icon = row.ITEM;
    product.itemId = row.ITEM;
    product.description = row.DESC_;
    product.isSell = row.IS_SELL == 1;
    product.viewType = static_cast<EnumVIPProductView>(row.IS_VIP);
    product.sortIndex = row.SORT;
    product.bundleCount = row.VALUE;
    product.price = row.CASH;
    product.isOwned = held != nullptr;
    product.owndedCount = held ? held->amount : 0;
    push_back(std::move(product));
  }
  return true;
}

bool VIPProducts::UpdateBy(const std::shared_ptr<P::StoreVIPInformation>& source) {
  // The counterpart of the inventory overload: removes just the store products, so a repeated
  // record does not list them twice.
  std::erase_if(*this, [](const VIPProduct& p) { return p.type == EnumVIPProductType::VIPStore; });
  for (const auto& entry : Table::Manager::store_vip_limit.dicData) {
    const Table::store_vip_limitTableItem& row = *entry.value;
    const Table::item_baseTableItem* item = Table::Manager::item_base.GetItem(row.ITEM);
    // Name and description come from the item row, so a product without one is logged and left out
    // while the others are still listed.
    if (!item) {
      Debug::LogErrorFormat("store_vip_limit ITEM {0} is not in item_base", row.ITEM);
      continue;
    }
    VIPProduct product;
    product.tableKey = std::to_string(row.KEY);
    product.type = EnumVIPProductType::VIPStore;
    product.name = item->NAME_;
    product.description = item->DESC_;
    product.icon = row.ITEM;
    product.itemId = row.ITEM;
    product.isSell = true;
    product.viewType = EnumVIPProductView::None;
    product.sortIndex = row.SORT;
    product.bundleCount = row.NUM;
    product.price = row.CASH;
    product.restrictiveVIPGrade = row.VIP;
    product.limitCount = row.LIMIT;
    product.discountRate = row.DISCOUNT_RATE;
    // Purchases are keyed by the row's KEY as text, the same form as tableKey. A key that is
    // absent means none bought.
    const auto bought = source->BuyList.find(product.tableKey);
    product.saleCount = bought == source->BuyList.end() ? 0 : bought->second;
    push_back(std::move(product));
  }
  return true;
}

bool VIPProducts::UpdateBy(const std::shared_ptr<P::StoreVIPBuyList>& source) {
  for (const auto& entry : source->BuyList) {
    const std::string& key = entry.first;
    auto found = std::find_if(begin(), end(), [&key](const VIPProduct& p) {
      return p.type == EnumVIPProductType::VIPStore && p.tableKey == key;
    });
    // The count is replaced, not added to: 1 followed by a record saying 3 gives 3. Keys without a
    // listed product are ignored, and products the record does not mention keep their count.
    if (found != end()) found->saleCount = entry.second;
  }
  return true;
}

}  // namespace Zov::Data::Target
