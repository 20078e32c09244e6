#pragma once
// The galaxy map's game mode: on top of the base mode it builds the galaxy
// and the player's sector, starts the per-step sector update, enters the
// field objects, fleets, battle display and world, and moves the field
// camera to map entities and cells for the screens that jump there (search
// results, shortcuts). A camera move runs under the silent input lock; its
// end step restores the sector updates, runs the pending completion and
// lowers the lock exactly once, however the move ends.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/field/field_position.h"
#include "startup/mode/game_mode.h"

namespace Zov::Data::Source::Packet {
struct MapEntity;
}
namespace Zov::Scene::Display::Camera {
class SECameraGameMod;
class IFollowable;
}  // namespace Zov::Scene::Display::Camera
namespace Zov::Scene::Field {
class WorldPathManager;
class WorldSelectMarker;
}
namespace Zov::Scene {
class EnvironmentManager;
}
namespace Zov::Data::Target {
class OnSearchInField;
class RadarApproachList;
}

namespace Zov::Scene::Mode {

class GameModeField : public GameMode {
 public:
  static constexpr const char* FullName = "Zov.Scene.Mode.GameModeField";
  // Text of the toast for a map search that found nothing.
  static constexpr int32_t kSearchNotFoundText = 100748;

  GameModeField();
  GameModeField(const GameModeField& other);
  ~GameModeField() override;

  // The route lines of the mode's map.
  Engine::Ref<Field::WorldPathManager> path_manager;
  Engine::Ref<Field::WorldSelectMarker> select_marker;

  Engine::Routine OnBeginMode() override;
  void OnEndMode() override;
  void OnDestroy() override;

  // The mode camera as the field camera, or none.
  Engine::Ref<Display::Camera::SECameraGameMod> FieldCamera() const;
  bool IsReady() const { return _isReady; }

  void SendShortCut(int32_t serverId, int32_t posX, int32_t posY, const std::string& entityId,
                    std::function<void()> onComplete);
  void SendSearch(const std::string& mainType, int32_t level, const std::string& subType,
                  std::function<void()> onComplete);
  void SetCameraFollowTarget(std::shared_ptr<Display::Camera::IFollowable> path);

  // Glides to a map entity's object, optionally marks it for `delay` seconds,
  // then opens its command menu when `isSelectTarget`.
  void SmoothMoveAndSelectTarget(const std::shared_ptr<Zov::Data::Source::Packet::MapEntity>& entity,
                                 float moveDuration, float delay, bool isSelectTarget);
  // Glides to a cell; opens the cell's command menu when `isSelectTarget`.
  void SmoothMoveAndSelectTarget(const Zov::FieldPosition& location, float moveDuration, bool isSelectTarget);
  // The entity form when an entity is given, else the cell form when a cell is.
  void SmoothMoveAndSelectTarget(const std::optional<Zov::FieldPosition>& location,
                                 const std::shared_ptr<Zov::Data::Source::Packet::MapEntity>& entity,
                                 float moveDuration, float delay, bool isSelectTarget);

  void VisitReferences(Engine::ReferenceVisitor& v) override;

  // One camera move: its stages and whether its end step has run.
  struct Move;

 private:
  struct Bindings;
  // Ends a move: its stages disposed and the end step run, once, whatever
  // ended it first (its last stage, the time-out, a new move, the mode's end).
  static void Finish(const std::shared_ptr<Move>& move, const Engine::Ref<GameModeField>& self);
  Rx::CompositeDisposable& DisposableCameraMove();
  void StartSectorUpdate();
  void OnRecvWorldShortcutInfo();
  void OnSearch(const std::shared_ptr<Zov::Data::Target::OnSearchInField>& search);
  // Makes a move whose end step runs once; disposing it ends it.
  std::shared_ptr<Move> BeginMove();
  void OnCameraMoveComplete();

  std::unique_ptr<Bindings> _fieldBindings;
  Engine::Ref<Zov::Scene::EnvironmentManager> _environmentManager;
  bool _isReady = false;
  std::unique_ptr<Rx::CompositeDisposable> _disposableCameraMove;
  std::function<void()> _onSelectFieldPositionComplete;
};

}  // namespace Zov::Scene::Mode
