#pragma once
// A fleet travelling on the galaxy map: the field object of a path record.
// It turns the record's way points into timed world waypoints on the
// straight line from start to end and moves its own transform along them
// every frame against the game clock, so its position, facing, target
// waypoint and speed are always known.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/time/itimer.h"
#include "field/objects/fleet_carrier.h"
#include "platform/engine/object.h"
#include "platform/engine/date_time.h"
#include "platform/engine/math.h"
#include "field/command/ui_field_object_command.h"

namespace Zov::Data::Source::Packet {
struct path_MapEntity;
}

class QNLine;
namespace Zov::Data::Target {
class Option;
class Fleet;
}

namespace Zov::Scene::Field::Object {

// The popups a travelling fleet's command opens; they belong to the fleet
// screens above the map. Installed by start-up.
struct PathSeamsT {
  // The fleet information popup with the fleets of a path.
  std::function<void(const std::vector<std::shared_ptr<Zov::Data::Target::Fleet>>& fleets)> OpenFleetInfo;
  // The speed-up and recall popup for the path: with its first and last pass
  // times the speed-up, without them the recall.
  std::function<void(const std::string& entityId, std::optional<std::pair<Engine::DateTime, Engine::DateTime>> times)>
      OpenBoostOrReturn;
};
PathSeamsT& PathSeams();

class Path : public FleetCarrier<Zov::Data::Source::Packet::path_MapEntity>, public IFieldObjectUpdater {
 public:
  static constexpr const char* FullName = "Zov.Scene.Field.Object.Path";
  struct Waypoint {
    Engine::Vector3 Position;
    Engine::DateTime Time;
  };

  Path();
  Path(const Path& other);
  ~Path() override;

  float MoveSpeed = 0.0f;
  bool IsMoveToLastWayPoint = false;
  Engine::DateTime TargetTime;
  Engine::Vector3 TargetPosition;

  Engine::DateTime StartTime() const;
  Engine::DateTime EndTime() const;
  const std::vector<Waypoint>& Waypoints() const { return _waypoints; }
  Engine::Vector3 CurrentPosition() const { return _currentPosition; }

  // One frame along the path (nothing after its end time).
  void OnUpdate() override;
  // Where the path stands: its fleet's cell when it has one, else its record's.
  Zov::FieldPosition FieldPosition() const override;
  // The fleet this carrier shows goes back to the fleet manager, which
  // keeps it `delay` seconds for the fleet's next stage to take over.
  void ReleaseFleet(float delay) override;
  int32_t ReleasedFleets() const { return _releasedFleets; }
  // Takes this fleet's ships from the fleet manager, or points the ships it
  // has at the record's target.
  void CreateFleet() override;
  // The carrier's card, or the defeat card once the fleet lost.
  Engine::Ref<Zov::Scene::Ui::Content::Field::Hud::UiFleetHudContent> FleetHudContent() override;
  // Back to the travelling look: no buff marks, no HP bar, the ship count
  // (only for the player's and the guild's fleets); scouts show no name, nor
  // resource-support fleets while their command is open.
  void ResetFleetHudContent(bool isOnTouch);

  // The route line from start to end, coloured by who owns the fleet
  // (drawn in the field mode only); false takes it away.
  void ShowPath(bool bShow);
  // A rebels' fleet shows its line only while the rebels' path option is on
  // or it targets the player's guild; any other fleet always shows it.
  void UpdatePath();
  void OnUpdateOption(const Zov::Data::Target::Option& option);
  Engine::Ref<QNLine> LinePath() const { return _linePath; }
  static constexpr const char* kBoostEffect = "fx_field_battle_speed_e01";
  static constexpr float kBoostEffectDuration = 1.5f;

  // The details of this fleet's fleets, from the server, shown in the fleet
  // information popup (the command menu's view button).
  void OnClickInfo();
  // The speed-up popup (accel) and the recall popup (ship_back).
  void OnClickAcceleration();
  void OnClickReturn();
  // The share button of a fleet's menu: the camera jumps to its target.
  void OnClickGotoTarget();
  // The menu's buttons: for the player's fleet view (not for scouts and
  // resource support), accel, ship_back (not on a return); for a rally the
  // player joined, view alone; none outside the player's sector.
  std::vector<Zov::Scene::Ui::Content::Field::Hud::UiFieldObjectCommandButton::Content> GetCommandButtons();
  // From the first to the last pass time, shown on another player's fleet's HUD.
  Vantel::Utility::ITimerPtr ArrivalTimer() const { return _arrivalTimer; }
  static constexpr int32_t kWreckStatusText = 106614;

  // The waypoints of a record: first and last exact, inner ones snapped on
  // the start-end line.
  static std::vector<Waypoint> BuildWaypoints(const std::vector<Engine::Vector3>& positions,
                                              const std::vector<Engine::DateTime>& times);
  // Where a path of these waypoints stands at `now` (and its target), without frames.
  bool CalcCurrentPosition(Engine::DateTime now);

 protected:
  bool OnSetEntity(bool isActivated) override;
  void OnDeactivate() override;
  void OnDestroyed() override;
  Engine::Ref<CarrierHud> OpenHudOnCommand() override;
  Engine::Ref<CarrierCommand> OnOpenCommand() override;
  void OnRefreshCommand(const Engine::Ref<CarrierCommand>& command) override;
  void OnCloseCommand(bool isOnCloseRestoreHud) override;
  void OnRefreshCommandButtons(const Engine::Ref<CarrierCommand>& command) override;

 private:
  // Closes the menu and makes the camera follow the fleet before a button's action.
  void CloseAndFollow();
  void FollowWithCamera();
  void StopArrivalTimer();
  Vantel::Utility::ITimerPtr _arrivalTimer;
  bool UpdateCurrentPosition(Engine::DateTime now, float deltaTime);
  int32_t FindTarget(Engine::DateTime now) const;

  Engine::Vector3 _currentPosition;
  Engine::Quaternion _currentRotation;
  std::vector<Waypoint> _waypoints;
  int32_t _releasedFleets = 0;
  Engine::Ref<QNLine> _linePath;
  struct OptionListener;
  std::shared_ptr<OptionListener> _option;
  void ListenToOption();
  void StopListeningToOption();
};

}  // namespace Zov::Scene::Field::Object
