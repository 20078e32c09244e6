#pragma once
// A fleet fighting at its target: the field object of a battle-in entity.
// It takes the fleet of its fleet id from the fleet manager (the same ships
// that travelled there, when they arrive within the release delay), stands
// it in front of the target facing it from the attacker's side, and lets the
// battle display fan several attackers of one target apart and switch their
// firing on and off.
#include <optional>
#include <string>

#include "field/objects/fleet_carrier.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"
#include "platform/engine/owned_disposable.h"
#include "platform/rx/disposable.h"

namespace Zov::Data::Source::Packet {
struct battle_in_MapEntity;
}

namespace Zov::Scene::Field::Object {

class BattleIn : public FleetCarrier<Zov::Data::Source::Packet::battle_in_MapEntity>, public IFieldObjectBattle {
 public:
  static constexpr const char* FullName = "Zov.Scene.Field.Object.BattleIn";
  BattleIn();
  BattleIn(const BattleIn& other);
  ~BattleIn() override;

  // The middle of the target (the record's cell and size), on the map.
  Engine::Vector3 TargetCenter() const;
  // From the attacker's cell centre to the target's centre; the object's
  // forward without a fleet.
  Engine::Vector3 ToTargetDirection() const;
  Engine::Vector3 CenterPos() const override;
  int32_t Radius() const override;
  bool IsSelectableOnEffect() const override { return false; }
  ::Zov::FieldPosition FieldPosition() const;

  void CreateFleet() override;
  // Turns the fleet around the target to `targetDir` over `duration` seconds.
  void PositioningFleet(Engine::Vector3 targetDir, float duration);
  bool IsPositioning() const { return _cancelableFleetPosition.IsHeld(); }
  void ReleaseFleet(float delay) override;
  void OnStartBattle() override;
  void OnEndBattle() override;

  // What the fleet HUD shows once a record was applied after loading: the
  // ships left over the ships sent, and their number ("?????" for a fleet
  // neither the player's nor the guild's).
  float ShownHpRate() const { return _shownHpRate; }
  const std::string& ShownShipNumber() const { return _shownShipNumber; }

 protected:
  bool OnSetEntity(bool isActivated) override;
  void OnDeactivate() override;
  void OnDestroy() override;
  // A fighting fleet's HUD carries no name and plays no command sound.
  Engine::Ref<CarrierHud> OpenHudOnBattle() override { return FleetCarrierBase::OpenHud(); }
  Engine::Ref<CarrierHud> OpenHudOnCommand() override { return FleetCarrierBase::OpenHud(); }
  // A tap shows the card in its touched look; no command menu opens.
  Engine::Ref<CarrierCommand> OnOpenCommand() override;
  void OnCloseCommand(bool isOnCloseRestoreHud) override;

 private:
  void StopPositioning();

  Engine::OwnedDisposable _cancelableFleetPosition;
  float _shownHpRate = 0.0f;
  std::string _shownShipNumber;
};

}  // namespace Zov::Scene::Field::Object
