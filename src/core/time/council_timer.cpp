#include "core/time/council_timer.h"

#include "core/time/timer.h"
#include "core/util/game/core_services.h"
#include "core/time/time_extensions.h"
#include "platform/engine/frame_loop.h"

namespace Zov {
namespace {

using Vantel::Utility::ITimerPtr;
using Vantel::Utility::Timer;

// _councilTimerDicData: server id -> kind -> entry.
using Table = std::map<int64_t, std::map<int, CouncilTimer::InfoPtr>>;

Table& CouncilTimerDicData() {
  static Engine::ResettableStatic<Table, Engine::StaticLifetime::NeverEnds> table("Zov.CouncilTimer");
  return *table;
}

// Strictly before the synchronised now, in ticks: the times are the server's,
// and one past the calendar is merely far away.
bool TicksPassed(int64_t ticks) { return Zov::Utility::Time::Extensions::IsTicksPassed(ticks); }

// A timer that no longer counts anything: none, the null timer, or one that
// disposed itself when an update gave it an empty span. Set and Start would
// do nothing on it, so an update makes a new one.
bool IsSpent(const ITimerPtr& timer) { return !timer || timer->IsDisposed(); }

constexpr int kCount = static_cast<int>(CouncilTimer::CouncilTimerKey::Count);

}  // namespace

bool CouncilTimer::CouncilTimerInfo::IsCooltime() const {
  if (!TicksPassed(end)) return false;
  return cooltimeEnd != 0 && !TicksPassed(cooltimeEnd);
}

CouncilTimer::CouncilTimerKey CouncilTimer::KeyToCouncilTimerKey(int Key) {
  if (Key == 102) return CouncilTimerKey::PanopticonSystem;
  if (Key == 103) return CouncilTimerKey::SystemShutdown;
  if (Key >= 201 && Key <= 214) return static_cast<CouncilTimerKey>(Key - 201 + 2);
  return CouncilTimerKey::Count;
}

int64_t CouncilTimer::ResolveServer(int64_t serverId) {
  return serverId == kOwnServer ? CoreService::AccountServerId() : serverId;
}

CouncilTimer::InfoPtr CouncilTimer::AddOrSet(int64_t serverId, CouncilTimerKey key, int64_t start, int64_t end,
                                             int64_t cooltimeEnd) {
  const int kind = static_cast<int>(key);
  if (kind < 0 || kind >= kCount) return nullptr;
  return AddOrSetInternal(kind, ResolveServer(serverId), start, end, cooltimeEnd);
}

CouncilTimer::InfoPtr CouncilTimer::AddOrSetInternal(int key, int64_t serverId, int64_t start, int64_t end,
                                                     int64_t cooltimeEnd) {
  auto& kinds = CouncilTimerDicData()[serverId];
  if (auto it = kinds.find(key); it != kinds.end()) {
    InfoPtr info = it->second;
    info->start = start;
    info->end = end;
    info->cooltimeEnd = cooltimeEnd;
    // An entry whose timer no longer counts (the null timer of an entry made
    // while its cool-time was over or without one, or a timer an earlier
    // update's empty span disposed) gets a working timer once its new span is
    // not empty, so the entry's timers and its stored times agree.
    if (IsSpent(info->cooltimeTimer)) {
      info->cooltimeTimer = Timer::Create(end, cooltimeEnd, int64_t{0});
    } else {
      info->cooltimeTimer->Set(end, cooltimeEnd);
    }
    if (IsSpent(info->timer)) {
      info->timer = Timer::Create(start, end, int64_t{0});
    } else {
      info->timer->Set(start, end);
    }
    AddOrSetInternalTimer(info);
    return info;
  }

  auto info = std::make_shared<CouncilTimerInfo>(start, end, cooltimeEnd);
  kinds[key] = info;
  if (cooltimeEnd != 0 && TicksPassed(cooltimeEnd)) {
    info->timer = Timer::NullTimerInstance();
    info->cooltimeTimer = Timer::NullTimerInstance();
    return info;
  }
  info->cooltimeTimer = Timer::Create(start, cooltimeEnd, int64_t{0});
  info->timer = Timer::Create(start, end, int64_t{0});
  AddOrSetInternalTimer(info);
  return info;
}

void CouncilTimer::AddOrSetInternalTimer(const InfoPtr& info) {
  // Starting a running timer restarts its run: its subscribers see a new begin.
  info->timer->Start();
  info->cooltimeTimer->Start();
}

CouncilTimer::InfoPtr CouncilTimer::Get(CouncilTimerKey key, int64_t server_Id) {
  const int kind = static_cast<int>(key);
  if (kind < 0 || kind >= kCount) return nullptr;
  return GetInternal(kind, ResolveServer(server_Id));
}

CouncilTimer::InfoPtr CouncilTimer::GetInternal(int key, int64_t serverId) {
  auto& table = CouncilTimerDicData();
  auto server = table.find(serverId);
  if (server == table.end()) return nullptr;
  auto it = server->second.find(key);
  return it == server->second.end() ? nullptr : it->second;
}

bool CouncilTimer::Remove(CouncilTimerKey key, int64_t server_Id) {
  const int kind = static_cast<int>(key);
  if (kind < 0 || kind >= kCount) return false;
  return RemoveInternal(kind, ResolveServer(server_Id));
}

bool CouncilTimer::RemoveInternal(int key, int64_t serverId) {
  auto& table = CouncilTimerDicData();
  auto server = table.find(serverId);
  if (server == table.end()) return false;
  auto it = server->second.find(key);
  if (it == server->second.end()) return false;
  InfoPtr info = it->second;
  // The entry leaves the table before its cancel notices run: a handler that
  // removes the kind again finds nothing (rather than stopping the timer that
  // is publishing, without end), and one that adds it again keeps its new entry.
  server->second.erase(it);
  if (info->timer) info->timer->Stop();
  if (info->cooltimeTimer) info->cooltimeTimer->Stop();
  return true;
}

bool CouncilTimer::IsActiveCouncilTimer(CouncilTimerKey key, int64_t server_Id) {
  InfoPtr info = Get(key, server_Id);
  return info && !TicksPassed(info->end);
}

bool CouncilTimer::IsActiveCouncilTimer(const InfoPtr& councilTimer) {
  return councilTimer && councilTimer->timer && councilTimer->timer->RemainSeconds() > 0;
}

bool CouncilTimer::IsActiveCooltimeCouncilTimer(const InfoPtr& councilTimer) {
  return councilTimer && councilTimer->cooltimeTimer && councilTimer->cooltimeTimer->RemainSeconds() > 0;
}

CouncilTimer::CouncilTimerKey CouncilTimer::GetActiveCouncilTimer(CouncilTimerKey key1, CouncilTimerKey key2,
                                                                  int64_t server_id) {
  InfoPtr a = Get(key1, server_id);
  InfoPtr b = Get(key2, server_id);
  if (!a) return b ? key2 : CouncilTimerKey::Count;
  if (b && a->IsCooltime() && b->IsCooltime()) return CouncilTimerKey::Count;
  if (a->IsCooltime()) return key2;
  if (!b || b->IsCooltime()) return key1;
  return a->timer->RemainSeconds() > b->timer->RemainSeconds() ? key1 : key2;
}

}  // namespace Zov
