#pragma once
// The galaxy and its sectors as the field mode enters, updates and leaves
// them. What is built here is what the game modes drive: the galaxy's sector
// servers, the one sector that is built (its key and position), the update
// flags that a camera move switches off while it runs, and the per-step
// update with the field camera. Laying out, culling and drawing the sectors
// grow in this class.
#include <cstdint>
#include <vector>

#include "core/field/field_position.h"
#include "platform/engine/object.h"

namespace Zov::Data::Source::Packet {
struct ServerInfo;
}

namespace Zov::Scene::Display::Camera {
class SECameraGameMod;
}

namespace Zov::Scene::Field::Sector {

enum class UpdateFlag : int32_t { Sector = 0, Tile = 1, Object = 2, Renderer = 3, SyncServer = 4 };

class Manager {
 public:
  static void BuildGalaxy(const std::vector<Zov::Data::Source::Packet::ServerInfo>& servers);
  static void BuildSector(int32_t key, const Zov::FieldPosition& sectorPosition);
  static void OnEnter();
  static void OnLeave();
  // Once per fixed step while the field is shown; the camera may be none.
  static void Update(const Engine::Ref<Display::Camera::SECameraGameMod>& camera);
  static void UpdateFlagOff(UpdateFlag flag);
  static void UpdateFlagOn(UpdateFlag flag);
  static bool IsUpdateFlagOn(UpdateFlag flag);

  static bool IsEntered();
  // The sector servers of the last galaxy built.
  static const std::vector<int32_t>& GalaxySectorIds();
  // The key of the sector built last (0 for none).
  static int32_t SectorKey();
  // Updates run since the field was entered.
  static int64_t UpdateCount();
};

}  // namespace Zov::Scene::Field::Sector
