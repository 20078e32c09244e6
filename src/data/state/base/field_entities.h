#pragma once
// What the client knows of the galaxy map around the player: every map entity
// the sector server has sent (with the map's culling index and the guild
// territory areas kept in step), the player's bookmarks of map cells and the
// flags the player's guild has planted. The field settings that the field
// formulas and placement checks read live here too.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/records/guild_flag.h"
#include "data/records/map_entity_records.h"
#include "data/state/local_records.h"
#include "data/state/signal_records.h"
#include "data/state/target_data.h"
#include "platform/engine/math.h"

// The socket messages are only named here (data/records/socket/notice_messages.h).
namespace Zov::Net::Socket::Protocol {
struct GUILD_FLAG_NOTIFY;
struct MAP_ENTITIES_ADD_NOTIFY;
struct MAP_ENTITIES_REMOVE_NOTIFY;
}  // namespace Zov::Net::Socket::Protocol

namespace Zov::Data::Target {

namespace FieldEntitiesDetail {
namespace P = Zov::Data::Source::Packet;
namespace S = Zov::Net::Socket::Protocol;
}  // namespace FieldEntitiesDetail

// The kind of a guild territory area.
enum class GuildAreaType : int32_t {
  MyGuild = 0,
  OtherGuild = 1,
  MyGuildConstructing = 2,
  OtherGuildConstructing = 3,
};

// What the map entities ask of the field world above this library: the
// culling index (`Zov.Scene.Field.CullEntities`) and the guild territory
// areas (`Zov.Scene.Field.Area.AreaData`, layer Guild). Installed by the
// field world; unset entries do nothing. Reset with the other static state.
struct FieldWorldSeams {
  using EntityPtr = std::shared_ptr<FieldEntitiesDetail::P::MapEntity>;
  std::function<void(const EntityPtr&)> CullAdd;
  std::function<void(const EntityPtr&)> CullRemove;
  // Adds or renews the area of a guild fortress: entity, sort order, type,
  // area size in cells, owner guild id.
  std::function<void(const EntityPtr&, int64_t sortOrder, GuildAreaType type, int32_t size, int32_t owner)> AreaAdd;
  std::function<void(const EntityPtr&)> AreaRemove;
};
FieldWorldSeams& FieldWorld();

class FieldEntities
    : public TargetOf<FieldEntitiesDetail::S::MAP_ENTITIES_ADD_NOTIFY, FieldEntitiesDetail::S::MAP_ENTITIES_REMOVE_NOTIFY> {
 public:
  using MapEntity = FieldEntitiesDetail::P::MapEntity;
  using EntityPtr = std::shared_ptr<MapEntity>;
  static constexpr const char* FullName = "Zov.Data.Target.FieldEntities";

  // By entity id.
  const std::map<std::string, EntityPtr>& Entities() const { return _entities; }

  // An unsolicited push (sequence id 0) adds its entities; a notice of an
  // area request in progress only answers changed.
  bool UpdateBy(const std::shared_ptr<FieldEntitiesDetail::S::MAP_ENTITIES_ADD_NOTIFY>& source) override;
  // True when at least one entity was held.
  bool UpdateBy(const std::shared_ptr<FieldEntitiesDetail::S::MAP_ENTITIES_REMOVE_NOTIFY>& source) override;

  // True when there was at least one entity.
  bool AddEntities(const std::vector<EntityPtr>& entities);
  bool AddEntity(const EntityPtr& entity);
  bool RemoveEntity(const EntityPtr& entity);
  // The end of the server's answer to one area request (a rectangle in galaxy
  // cells): held entities inside it that the answer lacks are removed through
  // one posted remove notice (client-made ones stay), then the answer's
  // entities are added.
  void RefreshArea(const Engine::Rect& area, const std::vector<EntityPtr>& entities);

  // Game settings, read once per process ("GUILD_STATION_TERRITORY_CELL",
  // "FIELD_MOVE_SPEED_DOWN_RANGE", "FIELD_STATION_PROHIBIT_RANGE",
  // "FIELD_PLANET_PROHIBIT_RANGE"); a missing key reads 0.
  static int32_t GuildAreaCellCount();
  static int32_t FieldMoveSpeedDownCellCount();
  static int32_t FieldStationProhibitRange();
  static int32_t FieldPlanetProhibitRange();
  // The cells 601 - n to 601 + n on both axes, n = FieldMoveSpeedDownCellCount.
  static Engine::Rect FieldMoveSpeedDownArea();

 private:
  std::map<std::string, EntityPtr> _entities;
};

// The player's bookmarks of map cells, kept on the server as one JSON text.
class Bookmarks : public TargetOf<Zov::Data::Source::AddBookmark, Zov::Data::Source::DeleteBookmark>,
                  public std::enable_shared_from_this<Bookmarks> {
 public:
  using Bookmark = Zov::Data::Source::Bookmark;
  static constexpr const char* FullName = "Zov.Data.Target.Bookmarks";

  // The first access creates the empty list and asks the server for it.
  std::vector<Bookmark>& List();
  bool HasList() const { return _list != nullptr; }

  // Renames the bookmark of the same key, or appends it; then saves (after
  // the server's copy has been read, when a read is on its way).
  bool UpdateBy(const std::shared_ptr<Zov::Data::Source::AddBookmark>& source) override;
  // Removes the first bookmark of the same key, if any; saves in any case
  // (after the server's copy has been read, when a read is on its way).
  bool UpdateBy(const std::shared_ptr<Zov::Data::Source::DeleteBookmark>& source) override;

  void RequestBookmark();
  void SaveBookmark();
  // Replaces the list by the bookmarks of a JSON array text (empty when it
  // does not parse, and then no save is sent until a readable text comes);
  // changes made while a read was on its way are applied to it and saved once.
  void RefreshBookmark(const std::string& jsonData);
  // The last stored text could not be read.
  bool IsUnreadable() const { return _unreadable; }
  // The list as the JSON text the server keeps.
  static std::string ToJson(const std::vector<Bookmark>& list);

 private:
  void Change(const Bookmark& mark, bool add);
  static void Apply(std::vector<Bookmark>& list, const Bookmark& mark, bool add);
  void ReadServerText(const std::string& jsonData);

  std::shared_ptr<std::vector<Bookmark>> _list;
  bool _unreadable = false;
  // A read has been asked for and not answered yet.
  bool _awaitingRead = false;
  // Changes made while the read was on its way (the mark; true for an add).
  std::vector<std::pair<Bookmark, bool>> _pending;
};

// The flags of the player's guild on the map.
class GuildFlag : public TargetOf<Zov::Data::Source::GuildFlagList, FieldEntitiesDetail::S::GUILD_FLAG_NOTIFY> {
 public:
  using Flag = Zov::Data::Source::GuildFlag;
  static constexpr const char* FullName = "Zov.Data.Target.GuildFlag";

  std::vector<Flag> GuildFlagList;

  bool UpdateBy(const std::shared_ptr<Zov::Data::Source::GuildFlagList>& source) override;
  // The flag at the notice's place is removed, then the notice's flag added when it is an addition.
  bool UpdateBy(const std::shared_ptr<FieldEntitiesDetail::S::GUILD_FLAG_NOTIFY>& source) override;
  // Removes the first flag standing at the given flag's place.
  void RemoveFlag(const Flag& flag);
  bool Contains(int32_t posX, int32_t posY) const;
  // Posts the removal of every flag's map entity and the red dot off, then
  // empties the list.
  void ClearAllFlags();
};

}  // namespace Zov::Data::Target
