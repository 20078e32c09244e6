/*
 * Ties task countdowns to the player's push-alarm switches. The switch is checked when a
 * notification is registered, and an option change cancels those whose switch is now off. The
 * option callback lives from initialisation to release.
 */
#include "core/time/task_timer.h"

#include <utility>
#include <vector>

#include "core/util/game/core_services.h"
#include "core/util/game/option_extension.h"

namespace Zov {

using Data::PushAlarmType;

// A key given a switch here also needs its place in kCancelOrder, or turning the switch off leaves
// its notification scheduled.
std::optional<PushAlarmType> TaskTimer::PushAlarmOf(Key key) {
  switch (key) {
    case Key::WorkBench_1:
    case Key::WorkBench_2:
    case Key::ProduceShip_1:
    case Key::ProduceShip_2:
    case Key::ProduceShip_3:
    case Key::ProduceShip_4:
      return PushAlarmType::produce_upgrage;
    case Key::ShipRepair:
      return PushAlarmType::produce_shiprepair;
    case Key::Supplyship:
      return PushAlarmType::produce_supplyship;
    case Key::Crafting:
      return PushAlarmType::produce_craft;
    case Key::CaptainFreeTicket:
      return PushAlarmType::produce_captain;
    case Key::VipEnd:
      return PushAlarmType::system_vipexpiration;
    default:
      return std::nullopt;
  }
}

void TaskTimer::Initialize() {
  std::weak_ptr<TimerInstance> weak = weak_from_this();
  // The weak pointer keeps the callback from extending the registry's life; `this` only identifies
  // the entry for removal.
  CoreService::AddOnChangeOptionCallback(this, [weak] {
    if (auto self = std::static_pointer_cast<TaskTimer>(weak.lock())) self->OnUpdateOption();
  });
}

void TaskTimer::Release() {
  // Goes first, since the base release gives up the live list's reference, which may be the last.
  CoreService::RemoveOnChangeOptionCallback(this);
  GenericTimer::Release();
}

bool TaskTimer::FilterBy(const Key& key) {
  // TechResearch has no switch and always passes; ShipRepair passes only while produce_shiprepair
  // is on.
  const auto flag = PushAlarmOf(key);
  return !flag || OptionExtension::IsOn(*flag);
}

int TaskTimer::KeyToInt(const Key& key) { return static_cast<int>(key); }

void TaskTimer::OnUpdateOption() {
  static const std::pair<PushAlarmType, std::vector<Key>> kCancelOrder[] = {
      {PushAlarmType::produce_upgrage,
       {Key::WorkBench_1, Key::WorkBench_2, Key::ProduceShip_1, Key::ProduceShip_2, Key::ProduceShip_3,
        Key::ProduceShip_4}},
      {PushAlarmType::produce_craft, {Key::Crafting}},
      {PushAlarmType::produce_shiprepair, {Key::ShipRepair}},
      {PushAlarmType::produce_supplyship, {Key::Supplyship}},
      {PushAlarmType::produce_captain, {Key::CaptainFreeTicket}},
      {PushAlarmType::system_vipexpiration, {Key::VipEnd}},
  };
  for (const auto& [flag, keys] : kCancelOrder) {
    // Turning a switch on schedules nothing here; that takes a new registration for the key.
    if (OptionExtension::IsOn(flag)) continue;
    for (Key key : keys) CancelNotification(key);
  }
}

}  // namespace Zov
