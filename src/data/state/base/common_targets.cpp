/*
 * Holds client state that incoming records change through the UpdateBy overloads: the station's
 * position, its timed buffs and the latest notices. For buffs, both a full list and a single
 * record go through Apply, which adds, updates or removes a buff and watches its timer. When the
 * timer ends, the buff is removed, the cached ability answers are cleared and a process-wide
 * callback runs. Ability queries may be served from that cache, so a change to the buffs has to
 * come with a clear.
 */
#include "data/state/base/common_targets.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include "core/time/timer.h"
#include "data/records/account_records.h"
#include "core/time/time_extensions.h"
#include "data/records/socket/notice_messages.h"
#include "data/tables/game_config_table.h"
#include "data/tables/item_tables.h"
#include "data/tables/skill_tables.h"
#include "data/tables/manager_decl.h"
#include "data/records/module_records.h"
#include "data/state/state_seams.h"
#include "platform/engine/seam.h"
#include "data/tables/ship_tables.h"
#include "platform/rx/frame_sources.h"

namespace Zov::Data::Target {

// StationData.

bool StationData::UpdateBy(const std::shared_ptr<P::Station>& source) {
  if (!source) return false;
  // The base is named because a plain UpdateBy(source) would choose this same overload and recurse
  // without end.
  KeepsLast<P::Station>::UpdateBy(source);
  SetPosition(source->location);
  return true;
}

bool StationData::UpdateBy(const std::shared_ptr<Net::Socket::Protocol::STATION_LOCATION_UPDATE_NOTIFY>& source) {
  if (!source) return false;
  KeepsLast<Net::Socket::Protocol::STATION_LOCATION_UPDATE_NOTIFY>::UpdateBy(source);
  SetPosition(source->location);
  return true;
}

void StationData::SetPosition(const std::vector<int32_t>& cell) {
  // Anything but two numbers leaves both positions and location unchanged, although the calling
  // UpdateBy has by then kept the record and still returns true.
  if (cell.size() != 2) return;
  // The current cell has to be saved before it is overwritten. After {3,4} and then {5,6}, the old
  // position is {3,4}; after the very first cell, old and current are equal. Receiving the same
  // cell twice also makes them equal.
  if (_position) _oldPosition = _position;
  const auto& serverId = StateSeamsOf().MyServerId;
  // Sector 0 stands in while no server id function is installed.
  const auto sector = static_cast<int32_t>(serverId ? serverId() : 0);
  _position = FieldPosition(sector, cell[0], cell[1]);
  if (!_oldPosition) _oldPosition = _position;
  location = {cell[0], cell[1]};
}

FieldPosition StationData::Position() const { return _position ? *_position : FieldPosition(0, 0, 0); }

FieldPosition StationData::OldPosition() const { return _oldPosition ? *_oldPosition : FieldPosition(0, 0, 0); }

Engine::Vector3 StationData::CenterPosition() const {
  // Before the first valid cell the result is the zero vector. Afterwards it is the world position
  // moved by one whole grid size on x and z, so x 10 with a grid size of 2 gives 12.
  if (!_position) return Engine::Vector3{};
  const auto grid = static_cast<float>(FieldPosition::GridSize());
  return Engine::Vector3{_position->WorldPosition.x + grid, 0.0f, _position->WorldPosition.z + grid};
}

// StationBuffData.

namespace {

std::function<void(StationBuffData&)>& OnExpired() {
  // Installed once by the Common category for the process, like its property.
  static std::function<void(StationBuffData&)> onExpired;
  return onExpired;
}

}  // namespace

StationBuff::StationBuff(const P::StationBuff& record)
    : Value(record.ability_value), _key(record.id), _itemKey(record.use_item_id), _abilityKey(record.ability_key) {
  _timer = Vantel::Utility::Timer::CreateFromSeconds(record.start_time, record.end_time, int64_t{0});
  _timer->Start();
}

StationBuff::~StationBuff() { Dispose(); }

const Table::item_baseTableItem* StationBuff::ItemRow() const { return Table::Manager::item_base.GetItem(_itemKey); }

const Table::ability_baseTableItem* StationBuff::AbilityRow() const {
  return Table::Manager::ability_base.GetItem(_abilityKey);
}

void StationBuff::Update(const P::StationBuff& record) {
  // Only the time span is taken from the record; the value and keys stay as constructed. A live
  // timer is changed in place, while a disposed one is replaced by a new object that watches on
  // the old timer don't follow. Apply subscribes after this call and so watches the current timer.
  if (!_timer || _timer->IsDisposed()) {
    _timer = Vantel::Utility::Timer::CreateFromSeconds(record.start_time, record.end_time, int64_t{0});
    _timer->Start();
    return;
  }
  // Set takes ticks, whereas CreateFromSeconds above takes the seconds as they are.
  _timer->Set(Vantel::Utility::Timer::SecondsToTick(record.start_time), Vantel::Utility::Timer::SecondsToTick(record.end_time));
}

void StationBuff::Dispose() {
  if (_timer) _timer->Dispose();
}

StationBuffData::~StationBuffData() {
  // Watches go first, since their callbacks hold a raw pointer to this object and must not run
  // once it is being destroyed.
  for (auto& [id, watch] : _endWatches) watch.Dispose();
  for (const auto& buff : _container) buff->Dispose();
}

// Replaces the one callback shared by all StationBuffData objects; an empty function switches the
// call off.
void StationBuffData::SetOnExpired(std::function<void(StationBuffData&)> onExpired) { OnExpired() = std::move(onExpired); }

std::shared_ptr<StationBuff> StationBuffData::GetByItemId(int32_t itemKey) const {
  for (const auto& buff : _container) {
    const auto* row = buff->ItemRow();
    // A buff whose item has no table row is never found, even if its stored item key is equal. The
    // first match in container order wins.
    if (row && row->KEY == itemKey) return buff;
  }
  return nullptr;
}

bool StationBuffData::UpdateBy(const std::shared_ptr<P::StationBuffs>& source) {
  if (!source) return false;
  IAbilityContainerExtension::ClearCachedAbilityValue(this);
  // All watches are dropped here and Apply sets new ones for the buffs still listed, so an id that
  // left the list keeps none.
  for (auto& [id, watch] : _endWatches) watch.Dispose();
  _endWatches.clear();
  // Runs from the back because RemoveBuff erases from the same vector: with three buffs, removing
  // index 1 leaves index 0 in place for the next step.
  for (size_t i = _container.size(); i-- > 0;) {
    const std::string id = _container[i]->key();
    const bool listed = std::any_of(source->Buffs.begin(), source->Buffs.end(),
                                    [&](const P::StationBuff& b) { return b.id == id; });
    if (!listed) RemoveBuff(id);
  }
  for (const P::StationBuff& record : source->Buffs) Apply(record);
  return true;
}

bool StationBuffData::UpdateBy(const std::shared_ptr<P::StationBuff>& source) {
  if (!source) return false;
  IAbilityContainerExtension::ClearCachedAbilityValue(this);
  Apply(*source);
  return true;
}

void StationBuffData::Apply(const P::StationBuff& record) {
  // A record that is already over acts as a removal, so an ended buff is neither added nor kept.
  if (Utility::Time::Extensions::IsSecondsPassed(record.end_time)) {
    RemoveBuff(record.id);
    return;
  }
  std::shared_ptr<StationBuff> buff;
  for (const auto& held : _container) {
    if (held->key() == record.id) buff = held;
  }
  if (buff) {
    buff->Update(record);
  } else {
    buff = std::make_shared<StationBuff>(record);
    _container.push_back(buff);
  }
  // One end watch per buff, so a buff's end is announced once however many
  // records it had.
  const std::string id = record.id;
  auto& watch = _endWatches[id];
  watch.Dispose();
  watch = buff->Timer()->ObservableOnEnd().Subscribe([this, id](const Vantel::Utility::ITimerPtr&) {
    // The order matters to the callback: with matching buffs of 5 and 3, when the 3 ends, a query
    // made inside the callback must find 5, which needs both the removal and the clear to come
    // first.
    RemoveBuff(id);
    IAbilityContainerExtension::ClearCachedAbilityValue(this);
    if (OnExpired()) OnExpired()(*this);
  });
}

void StationBuffData::RemoveBuff(const std::string& id) {
  for (auto it = _container.begin(); it != _container.end(); ++it) {
    if ((*it)->key() != id) continue;
    const auto buff = *it;  // its timer may be the one whose end runs this
    _container.erase(it);
    buff->Dispose();
    // Erasing has invalidated the iterator, so the loop must not go on. Apply keeps one buff per
    // id, so no second match is missed.
    return;
  }
}

float StationBuffData::GetAbilityValue(Ability::Key key, Ability::Type type, Ability::Target target) {
  float sum = 0.0f;
  for (const auto& buff : _container) {
    // Time isn't checked here: a buff counts until the end of its timer or an update removes it
    // from the container.
    if (buff->AbilityRow() && AbilityBaseMatches(buff->AbilityKey(), key, type, target)) sum += buff->Value;
  }
  return sum;
}

// Notices.

bool OnPaidWorkbenchActivated::UpdateBy(const std::shared_ptr<Source::PaidWorkbenchActivated>& source) {
  last_ = source;
  // A null source clears last_ but leaves AddedSeconds at its former value, unlike the two entity
  // notices below, which fall back to an empty value.
  if (source) AddedSeconds = source->AddedSeconds;
  return true;
}

bool OnAddBattleInEntities::UpdateBy(const std::shared_ptr<Source::AddBattleInEntities>& source) {
  last_ = source;
  BattleInMapEntities = source ? source->BattleInMapEntities : decltype(BattleInMapEntities){};
  return true;
}

bool OnRemoveBattleInEntities::UpdateBy(const std::shared_ptr<Source::RemoveBattleInEntities>& source) {
  last_ = source;
  BattleInMapEntities = source ? source->BattleInMapEntities : decltype(BattleInMapEntities){};
  return true;
}

bool OnResponseModuleUpgradeComplete::UpdateBy(const std::shared_ptr<Source::ResponseModuleUpgradeComplete>& source) {
  KeepsLast<Source::ResponseModuleUpgradeComplete>::UpdateBy(source);
  // The conditional yields a temporary shared pointer, which the const reference keeps alive to
  // the end of the function.
  const auto& module = source ? source->ModuleData : nullptr;
  // The level is tested for equality, so only the upgrade reaching the configured level triggers
  // the refresh: with 5 configured, 4 and 6 do nothing.
  if (module && module->ModuleType() == EModuleType::commandcenter &&
      module->level == Table::Manager::game_config.GetInt("SHIELD_EXPIRE_COMMAND_CENTER_LV")) {
    ZOV_CALL_SEAM(StateSeamsOf().Refresh, 4096, true);  // the station buff list
  }
  return true;
}

const std::shared_ptr<Source::Packet::ModuleBase>& OnResponseModuleUpgradeComplete::ModuleData() const {
  // The result is a reference, so the case without a record needs an empty pointer that outlives
  // the call.
  static const std::shared_ptr<Source::Packet::ModuleBase> none;
  const auto& last = Last<Source::ResponseModuleUpgradeComplete>();
  return last ? last->ModuleData : none;
}

// Defines the same accessor for keepers that differ only in class and record name; each expansion
// has its own static empty pointer.
#define ZOV_KEEPER_MODULE_DATA(Name, Record)                                    \
  const std::shared_ptr<Source::Packet::ModuleBase>& Name::ModuleData() const { \
    static const std::shared_ptr<Source::Packet::ModuleBase> none;              \
    const auto& last = Last<Source::Record>();                                  \
    return last ? last->ModuleData : none;                                      \
  }
ZOV_KEEPER_MODULE_DATA(OnResponseModuleUpgradeRequest, ResponseModuleUpgradeRequest)
ZOV_KEEPER_MODULE_DATA(OnResponseModuleDestroyRequest, ResponseModuleDestroyRequest)
ZOV_KEEPER_MODULE_DATA(OnResponseModuleDestroyComplete, ResponseModuleDestroyComplete)
#undef ZOV_KEEPER_MODULE_DATA

}  // namespace Zov::Data::Target
