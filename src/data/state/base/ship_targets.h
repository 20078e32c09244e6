#pragma once
// The player's ships by ship type (an ability container: sailing ships give
// their ship skills), the ships stored in the shelter for a limited time, and
// the saved fleet presets.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/time/itimer.h"
#include "data/records/fleet_records.h"
#include "data/records/task_records.h"
#include "data/state/ability_container.h"
#include "data/state/target_data.h"
#include "platform/rx/disposable.h"

namespace Zov::Data::Target {

namespace ShipDetail {
namespace P = Zov::Data::Source::Packet;
}  // namespace ShipDetail

class ShipData : public ITargetData<ShipDetail::P::Ships, ShipDetail::P::Ship>, public IAbilityContainer {
 public:
  using Ship = ShipDetail::P::Ship;
  static constexpr const char* FullName = "Zov.Data.Target.ShipData";
  // One entry per ship id, in arrival order.
  std::vector<Ship> ship_list;

  bool UpdateBy(const std::shared_ptr<ShipDetail::P::Ships>& source) override;
  // One ship type: replaced in place, appended when new, removed when all
  // its counts are 0.
  bool UpdateBy(const std::shared_ptr<Ship>& source) override;

  // The first ship of that id, or none (a copy: a whole-list record replaces the list).
  std::optional<Ship> GetShip(int32_t id) const;
  // The ships whose unit_ship row has this KIND, in list order.
  std::vector<Ship> GetShips(int32_t kind) const;
  int32_t TotalAnchorCount() const;
  // Anchor, sailing and sheltered ships of every type.
  int32_t TotalPresetCount() const;
  // INF of the unit_ship row x (anchor + sailing), truncated per ship, summed.
  int32_t GetShipPower() const;
  // Only sailing ships give their ship skills, each skill's VALUE per ship.
  float GetAbilityValue(Ability::Key key, Ability::Type type, Ability::Target target) override;
  int32_t GetShipTotalWaiting() const { return TotalAnchorCount(); }
  int32_t GetShipTotalExhibition() const;
  // COST x (anchor + sailing), added in single precision.
  double GetShipCost() const;
  int32_t GetShipFactoryWaiting(int32_t shipId) const;
  int32_t GetShipFactoryTotal(int32_t shipId) const;
};

// The ships stored in the shelter. While the housing countdown runs they stay;
// one second after it ends the client takes them out with a move call.
class ShelterShipData : public TargetOf<ShipDetail::P::ShelterShips> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.ShelterShipData";
  // Ship id to count; only counts other than 0.
  std::map<int32_t, int32_t> ships;

  ShelterShipData() = default;
  ShelterShipData(const ShelterShipData&) = delete;
  ShelterShipData& operator=(const ShelterShipData&) = delete;
  ~ShelterShipData() override;
  // Drops the follow-up and cancels the housing countdown this target set.
  // The store calls it when it replaces the target at a reset.
  void CancelTimers();

  bool UpdateBy(const std::shared_ptr<ShipDetail::P::ShelterShips>& source) override;

  bool IsStored() const { return !ships.empty(); }
  int32_t GetCurrentShip() const;
  // MAX_SHIP of the module_shelter row of the station's shelter (0 without one).
  int32_t GetMaxShip() const;
  int32_t GetShipCount(int32_t key) const;
  double GetShipCost() const;
  // The storage countdown, or none while nothing is kept.
  const Vantel::Utility::ITimerPtr& stroedTimer() const { return _timer; }

 private:
  Vantel::Utility::ITimerPtr _timer;
  Rx::Disposable _followUp;
};

// The saved fleet formations.
class FleetPresetList : public TargetOf<ShipDetail::P::FleetPresetList> {
 public:
  using FleetPreset = ShipDetail::P::FleetPreset;
  static constexpr const char* FullName = "Zov.Data.Target.FleetPresetList";
  std::vector<FleetPreset> presets;
  int32_t preset_count = 0;

  bool UpdateBy(const std::shared_ptr<ShipDetail::P::FleetPresetList>& source) override;
  // The first preset of that number, or none (a copy, as above).
  std::optional<FleetPreset> GetPreset(int32_t num) const;
  // Its name as saved (empty included); without one, text 102513 and the
  // number counted from 1.
  std::string GetPresetName(int32_t num) const;
};

}  // namespace Zov::Data::Target
