#pragma once
// The Field category: the galaxy map's client state (map entities, sector
// servers, occupied zone areas per sector, the shortcut location answer, the
// last monster first-kill, bookmarks, guild flags and their red dot, the
// camera's look-at point, the sector in view, the last area move) and the
// containers of the field signals, which the field screens reach through the
// store by target name.
#include <cstdint>
#include <memory>
#include <vector>

#include "data/store/manager.h"

namespace Zov::Data::Source::Packet {
struct ServerInfo;
struct ZoneAreaInfo;
}  // namespace Zov::Data::Source::Packet

namespace Zov::Data::Target {
class Bookmarks;
class FieldEntities;
class GuildFlag;
class GuildFlagRedDot;
class LastKill;
class LastMoveTimeToArea;
class OnFieldCameraLookAtUpdate;
class OnFieldShortcut;
class OnServerInfos;
class OnViewSectorChanged;
class OnZoneAreaInfos;
}  // namespace Zov::Data::Target

namespace Zov::Data {

class Manager::Field : public Manager::IDataCategory {
 public:
  Field() { Init(); }
  // Makes the 26 containers in their fixed order (which is also the order in
  // which a shared record type updates and notifies them).
  void Init() override;
  void Reset() override { Init(); }

  // Stored targets: reading gives the target held now (never null after
  // Init); writing replaces it and runs the change callbacks at once, also
  // for the object already held.
  static std::shared_ptr<Target::FieldEntities> Entities();
  static void SetEntities(const std::shared_ptr<Target::FieldEntities>& value);
  static std::shared_ptr<Target::OnFieldShortcut> Shortcut();
  static void SetShortcut(const std::shared_ptr<Target::OnFieldShortcut>& value);
  static std::shared_ptr<Target::LastKill> LastKillInfo();
  static void SetLastKillInfo(const std::shared_ptr<Target::LastKill>& value);
  static std::shared_ptr<Target::Bookmarks> Bookmarks();
  static void SetBookmarks(const std::shared_ptr<Target::Bookmarks>& value);
  static std::shared_ptr<Target::GuildFlag> GuildFlags();
  static void SetGuildFlags(const std::shared_ptr<Target::GuildFlag>& value);
  static std::shared_ptr<Target::GuildFlagRedDot> GuildFlagRedDot();
  static void SetGuildFlagRedDot(const std::shared_ptr<Target::GuildFlagRedDot>& value);
  static std::shared_ptr<Target::OnFieldCameraLookAtUpdate> CameraLookAt();
  static void SetCameraLookAt(const std::shared_ptr<Target::OnFieldCameraLookAtUpdate>& value);
  static std::shared_ptr<Target::OnViewSectorChanged> ViewSector();
  static void SetViewSector(const std::shared_ptr<Target::OnViewSectorChanged>& value);
  static std::shared_ptr<Target::LastMoveTimeToArea> LastMoveTimeToArea();
  static void SetLastMoveTimeToArea(const std::shared_ptr<Target::LastMoveTimeToArea>& value);

  // The sector servers: the list of the record that the server-list target
  // holds (that very list, which the pointer keeps alive), or a new empty
  // list when no record has arrived.
  static std::shared_ptr<std::vector<Source::Packet::ServerInfo>> ServerInfos();
  // The zone areas of a sector: the list stored for it (the same object until
  // a zone-area record for the sector replaces it), or a new empty list.
  static std::shared_ptr<std::vector<Source::Packet::ZoneAreaInfo>> GetZoneAreaInfos(int32_t sectorId);

 private:
  static std::shared_ptr<IManagedData<Target::FieldEntities>> _entities;
  static std::shared_ptr<IManagedData<Target::OnServerInfos>> _serverInfos;
  static std::shared_ptr<IManagedData<Target::OnZoneAreaInfos>> _zoneAreaInfos;
  static std::shared_ptr<IManagedData<Target::OnFieldShortcut>> _shortcut;
  static std::shared_ptr<IManagedData<Target::LastKill>> _lastKillInfo;
  static std::shared_ptr<IManagedData<Target::Bookmarks>> _bookmarks;
  static std::shared_ptr<IManagedData<Target::GuildFlag>> _guildFlags;
  static std::shared_ptr<IManagedData<Target::GuildFlagRedDot>> _guildFlagRedDot;
  static std::shared_ptr<IManagedData<Target::OnFieldCameraLookAtUpdate>> _cameraLookAt;
  static std::shared_ptr<IManagedData<Target::OnViewSectorChanged>> _viewSectorChanged;
  static std::shared_ptr<IManagedData<Target::LastMoveTimeToArea>> _lastMoveTimeToArea;
};

}  // namespace Zov::Data
