#include "data/state/base/common_targets.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include "core/time/timer.h"
#include "data/records/account_records.h"
#include "data/tables/manager_decl.h"
#include "data/tables/ship_tables.h"
#include "platform/rx/frame_sources.h"

namespace Zov::Data::Target {

// StationData.

bool StationData::UpdateBy(const std::shared_ptr<P::Station>& source) {
  last_ = source;
  if (source->location.size() >= 2) location = {source->location[0], source->location[1]};
  return true;
}

// StationBuffData.

namespace {

std::function<void(StationBuffData&)>& OnExpired() {
  static std::function<void(StationBuffData&)> onExpired;
  return onExpired;
}

double NowSeconds() { return Vantel::Utility::Timer::SynchronizedSecond(); }

}  // namespace

StationBuffData::~StationBuffData() { _expiry.Dispose(); }

void StationBuffData::SetOnExpired(std::function<void(StationBuffData&)> onExpired) { OnExpired() = std::move(onExpired); }

bool StationBuffData::UpdateBy(const std::shared_ptr<P::StationBuffs>& source) {
  IAbilityContainerExtension::ClearCachedAbilityValue(this);
  _buffs = source->Buffs;
  Schedule();
  return true;
}

bool StationBuffData::UpdateBy(const std::shared_ptr<P::StationBuff>& source) {
  IAbilityContainerExtension::ClearCachedAbilityValue(this);
  auto same = std::find_if(_buffs.begin(), _buffs.end(), [&](const P::StationBuff& b) { return b.id == source->id; });
  if (same == _buffs.end()) {
    _buffs.push_back(*source);
  } else {
    *same = *source;
  }
  Schedule();
  return true;
}

bool StationBuffData::RemoveExpired() {
  const double now = NowSeconds();
  const auto before = _buffs.size();
  std::erase_if(_buffs, [now](const P::StationBuff& b) { return b.end_time > 0 && b.end_time <= now; });
  const bool removed = _buffs.size() != before;
  if (removed) IAbilityContainerExtension::ClearCachedAbilityValue(this);
  Schedule();
  return removed;
}

float StationBuffData::GetAbilityValue(Ability::Key key, Ability::Type type, Ability::Target target) {
  const double now = NowSeconds();
  float sum = 0.0f;
  for (const P::StationBuff& buff : _buffs) {
    if (buff.end_time > 0 && buff.end_time <= now) continue;
    if (AbilityBaseMatches(buff.ability_key, key, type, target)) sum += buff.ability_value;
  }
  return sum;
}

void StationBuffData::Schedule() {
  _expiry.Dispose();
  _expiry = Rx::Disposable();
  const double now = NowSeconds();
  double next = std::numeric_limits<double>::infinity();
  for (const P::StationBuff& buff : _buffs) {
    if (buff.end_time > now) next = std::min(next, static_cast<double>(buff.end_time));
  }
  if (std::isinf(next)) return;
  // Watches the game clock every frame: a buff ends when the synchronised
  // time passes its end, also after the clock was synchronised again.
  struct Watch {
    StationBuffData* self;
    double end;
  };
  auto watch = std::make_shared<Watch>(Watch{this, next});
  Rx::Disposable subscription = Rx::EveryUpdate().Subscribe([watch](const int64_t&) {
    if (!watch->self || NowSeconds() < watch->end) return;
    StationBuffData* self = std::exchange(watch->self, nullptr);
    if (self->RemoveExpired() && OnExpired()) OnExpired()(*self);
  });
  _expiry = Rx::Disposable::Create([watch, subscription] {
    watch->self = nullptr;
    subscription.Dispose();
  });
}

// Notices.

bool OnPaidWorkbenchActivated::UpdateBy(const std::shared_ptr<Source::PaidWorkbenchActivated>& source) {
  last_ = source;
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

}  // namespace Zov::Data::Target
