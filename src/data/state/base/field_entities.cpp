/*
 * Keeps the client's picture of the galaxy map: entities by id, the player's bookmarks and the
 * guild's flags. Entities arrive by push or as the answer to an area request, and every add or
 * remove is passed on through the FieldWorld seams, so the culling index and the guild areas
 * follow the map. Bookmarks live on the server as one JSON text, so the first access starts a
 * read, changes made meanwhile wait for it, and each save sends the whole list. Removals found by
 * an area refresh or a flag clear-out are posted to the store as a notice instead of being made
 * directly.
 */
#include "data/state/base/field_entities.h"

#include <algorithm>
#include <cstdio>

#include "core/number/number.h"
#include "core/util/debug/debug.h"
#include "core/x/json_value.h"
#include "data/records/record_context.h"
#include "data/records/socket/notice_messages.h"
#include "data/state/state_seams.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/seam.h"

namespace Zov::Data::Target {

namespace P = Zov::Data::Source::Packet;
namespace S = Zov::Net::Socket::Protocol;

FieldWorldSeams& FieldWorld() {
  static Engine::ResettableStatic<FieldWorldSeams> seams("Zov.Data.Target.FieldWorldSeams");
  return *seams;
}

namespace {

// A guild fortress: a guild building of kind 1.
std::shared_ptr<P::guild_building_MapEntity> AsFortress(const FieldEntities::EntityPtr& entity) {
  auto building = std::dynamic_pointer_cast<P::guild_building_MapEntity>(entity);
  if (!building || !building->guild_building_info || building->guild_building_info->kind != 1) return nullptr;
  return building;
}

// The field settings are read once per process, as the field formulas
// expect (the reset serves the tests' fresh static state).
struct FieldSettings {
  // -1 marks a count that has not been read yet; Cached replaces it on first use.
  int32_t guildAreaCellCount = -1;
  int32_t speedDownCellCount = -1;
  int32_t stationProhibitRange = -1;
  int32_t planetProhibitRange = -1;
  Engine::Rect speedDownArea;
};

FieldSettings& Settings() {
  static Engine::ResettableStatic<FieldSettings> settings("Zov.Data.Target.FieldEntities.Settings");
  return *settings;
}

// Works on the field inside Settings() by reference, so the first call stores what the table gave
// and later calls skip the lookup. A setting of 0 counts as read, since only -1 triggers a lookup.
int32_t Cached(int32_t& value, const char* key) {
  if (value == -1) value = Zov::Table::Manager::game_config.GetInt(key);
  return value;
}

}  // namespace

// ---- FieldEntities ----

bool FieldEntities::UpdateBy(const std::shared_ptr<S::MAP_ENTITIES_ADD_NOTIFY>& source) {
  if (!source) return false;
  // Entities with another sequence id belong to an area request and are not stored here; they come
  // in through RefreshArea once the answer is whole.
  if (source->seq_id != 0) return true;
  return AddEntities(source->entities);
}

bool FieldEntities::UpdateBy(const std::shared_ptr<S::MAP_ENTITIES_REMOVE_NOTIFY>& source) {
  if (!source) return false;
  bool removed = false;
  // Goes through the whole list even after a success, because each entity has to leave the map and
  // the seams; the flag only records that one was held.
  for (const auto& entity : source->entities) {
    if (RemoveEntity(entity)) removed = true;
  }
  return removed;
}

bool FieldEntities::AddEntities(const std::vector<EntityPtr>& entities) {
  bool any = false;
  for (const auto& entity : entities) {
    if (!entity) continue;
    AddEntity(entity);
    any = true;
  }
  return any;
}

bool FieldEntities::AddEntity(const EntityPtr& entity) {
  if (!entity) return false;
  // Runs on repeated adds too, so a fortress changes its area type as it is built: one of the
  // player's guild is sent as MyGuildConstructing while unfinished, and as MyGuild when it comes
  // again with complete_construct set.
  if (auto fortress = AsFortress(entity)) {
    const bool mine = fortress->GuildId() == P::RecordContext::MyGuildId();
    const GuildAreaType type = fortress->complete_construct
                                   ? (mine ? GuildAreaType::MyGuild : GuildAreaType::OtherGuild)
                                   : (mine ? GuildAreaType::MyGuildConstructing : GuildAreaType::OtherGuildConstructing);
    if (const auto& add = FieldWorld().AreaAdd) {
      add(entity, fortress->arrange_time, type, GuildAreaCellCount(), fortress->GuildId());
    }
  }
  auto held = _entities.find(entity->id);
  if (held != _entities.end()) {
    // The comparison needs the old object, so it is made before the new one takes its place.
    // OnChange then runs on the new entity, when the map already holds it.
    const bool change = held->second && held->second->IsNeedChangeWith(entity.get());
    held->second = entity;
    if (change) entity->OnChange();
  } else {
    _entities.emplace(entity->id, entity);
  }
  if (const auto& cull = FieldWorld().CullAdd) cull(entity);
  return true;
}

bool FieldEntities::RemoveEntity(const EntityPtr& entity) {
  if (!entity) return false;
  // The guild area is dropped before the lookup, so it goes even when the map does not hold the
  // entity and the method answers false.
  if (AsFortress(entity)) {
    if (const auto& remove = FieldWorld().AreaRemove) remove(entity);
  }
  auto held = _entities.find(entity->id);
  if (held == _entities.end()) return false;
  _entities.erase(held);
  if (const auto& cull = FieldWorld().CullRemove) cull(entity);
  return true;
}

// Example: with a and b held inside the area and an answer of b and c, the notice carries a, b is
// replaced and c is added. An id in the answer is never put in the notice, so the removal cannot
// take away an entity that the answer brings.
void FieldEntities::RefreshArea(const Engine::Rect& area, const std::vector<EntityPtr>& entities) {
  auto notice = std::make_shared<S::MAP_ENTITIES_REMOVE_NOTIFY>();
  for (const auto& entry : _entities) {
    const std::string& id = entry.first;
    const EntityPtr& held = entry.second;
    if (!held || !held->IsContained(area)) continue;
    // Client-made entities are skipped because their absence from the server's answer does not
    // mean they are gone.
    if (dynamic_cast<const P::ILocalMapEntity*>(held.get()) != nullptr) continue;
    const bool answered = std::any_of(entities.begin(), entities.end(),
                                      [&](const EntityPtr& entity) { return entity && entity->id == id; });
    if (!answered) notice->entities.push_back(held);
  }
  // Posted after the loop, so _entities is not changed while it is being walked. The notice goes
  // out even when it is empty.
  PostToStore({notice});
  for (const auto& entity : entities) AddEntity(entity);
}

int32_t FieldEntities::GuildAreaCellCount() {
  return Cached(Settings().guildAreaCellCount, "GUILD_STATION_TERRITORY_CELL");
}
int32_t FieldEntities::FieldMoveSpeedDownCellCount() {
  return Cached(Settings().speedDownCellCount, "FIELD_MOVE_SPEED_DOWN_RANGE");
}
int32_t FieldEntities::FieldStationProhibitRange() {
  return Cached(Settings().stationProhibitRange, "FIELD_STATION_PROHIBIT_RANGE");
}
int32_t FieldEntities::FieldPlanetProhibitRange() {
  return Cached(Settings().planetProhibitRange, "FIELD_PLANET_PROHIBIT_RANGE");
}

Engine::Rect FieldEntities::FieldMoveSpeedDownArea() {
  Engine::Rect& area = Settings().speedDownArea;
  // An area equal to a default Rect counts as not computed yet. With n = 10 the corner is 601 - 10
  // = 591 and the side 2 * 10 + 1 = 21, which covers cells 591 to 611 with 601 in the middle.
  if (area == Engine::Rect()) {
    const int32_t n = FieldMoveSpeedDownCellCount();
    const float side = static_cast<float>(2 * n + 1);
    area = Engine::Rect(static_cast<float>(601 - n), static_cast<float>(601 - n), side, side);
  }
  return area;
}

// ---- Bookmarks ----

std::vector<Bookmarks::Bookmark>& Bookmarks::List() {
  // The list is created before the request, so the reference returned is valid whether the answer
  // comes at once, later or not at all.
  if (!_list) {
    _list = std::make_shared<std::vector<Bookmark>>();
    RequestBookmark();
  }
  return *_list;
}

bool Bookmarks::UpdateBy(const std::shared_ptr<Zov::Data::Source::AddBookmark>& source) {
  if (!source) return false;
  Change(source->Bookmark, true);
  return true;
}

bool Bookmarks::UpdateBy(const std::shared_ptr<Zov::Data::Source::DeleteBookmark>& source) {
  if (!source) return false;
  Change(source->Bookmark, false);
  return true;
}

// A known place keeps its position in the list and only takes the new type and name; removing an
// unknown place does nothing.
void Bookmarks::Apply(std::vector<Bookmark>& list, const Bookmark& mark, bool add) {
  auto found = std::find_if(list.begin(), list.end(), [&mark](const Bookmark& b) { return b.SamePlace(mark); });
  if (add && found != list.end()) {
    found->type = mark.type;
    found->name = mark.name;
  } else if (add) {
    list.push_back(mark);
  } else if (found != list.end()) {
    list.erase(found);
  }
}

void Bookmarks::Change(const Bookmark& mark, bool add) {
  // List() may start the first read and so set _awaitingRead, which is why the flag is tested only
  // after this call. The change shows locally at once, even while it waits.
  Apply(List(), mark, add);
  // The list is written whole: saved before the server's copy has been read,
  // it would replace every bookmark kept there. The change waits for the read
  // and is applied again to what the server answers.
  if (_awaitingRead) {
    _pending.emplace_back(mark, add);
    return;
  }
  SaveBookmark();
}

void Bookmarks::RequestBookmark() {
  const auto& call = StateSeamsOf().GetFavoriteCoordinate;
  if (!Engine::SeamInstalled("StateSeamsOf().GetFavoriteCoordinate", call)) return;
  // Set before the call, because an answer delivered inside the call clears the flag again; set
  // afterwards, it would stay true and hold back every later change.
  _awaitingRead = true;
  // The callback holds only a weak reference, so a pending request does not keep the target alive
  // and an answer after its end is dropped.
  std::weak_ptr<Bookmarks> self = weak_from_this();
  call([self](const std::string& text) {
    if (auto target = self.lock()) target->RefreshBookmark(text);
  });
}

void Bookmarks::SaveBookmark() {
  // The list is written whole: while the server's copy could not be read,
  // writing the local list would replace bookmarks the client never saw.
  if (_unreadable) {
    Debug::LogError("Zov.Data.Target.Bookmarks: the stored bookmarks could not be read; not saved over them");
    return;
  }
  const auto& call = StateSeamsOf().SetFavoriteCoordinate;
  if (!Engine::SeamInstalled("StateSeamsOf().SetFavoriteCoordinate", call)) return;
  std::weak_ptr<Bookmarks> self = weak_from_this();
  // The answer to a save is read like any other server text and replaces the local list.
  call(ToJson(_list ? *_list : std::vector<Bookmark>{}), [self](const std::string& text) {
    if (auto target = self.lock()) target->RefreshBookmark(text);
  });
}

void Bookmarks::RefreshBookmark(const std::string& jsonData) {
  ReadServerText(jsonData);
  _awaitingRead = false;
  if (_pending.empty()) return;
  // Emptied before the save, whose answer comes back into this method: with nothing pending it
  // returns early instead of applying the same changes and saving again.
  auto pending = std::move(_pending);
  _pending.clear();
  for (const auto& [mark, add] : pending) Apply(*_list, mark, add);
  SaveBookmark();
}

void Bookmarks::ReadServerText(const std::string& jsonData) {
  if (!_list) _list = std::make_shared<std::vector<Bookmark>>();
  _list->clear();
  // A player without bookmarks has no stored text (empty or null): an empty list.
  const bool blank = jsonData.find_first_not_of(" \t\r\n") == std::string::npos;
  // Any text that is not blank counts as unreadable until it has been read to the end, so each
  // early return below leaves saving blocked and the list empty.
  _unreadable = !blank;
  if (blank) return;
  Zov::X::JsonDocument document;
  if (!document.Parse(jsonData)) return;
  // A JSON null is a readable text meaning no bookmarks, so saving stays allowed.
  if (document.Root().IsNull()) {
    _unreadable = false;
    return;
  }
  if (!document.Root().IsArray()) return;
  std::vector<Bookmark> parsed;
  // A missing key or a value that is not a number reads as 0. An integer such as 3000000000 is
  // held at 2147483647.
  auto integer = [](const Zov::X::JsonValue& object, const char* key) -> int32_t {
    auto value = object.Find(key);
    if (!value) return 0;
    // The stored text is outside input: a number past 32 bits is held at the end of the range.
    if (value->Kind() == Zov::X::JsonKind::Int64) return Zov::Number::ClampTo<int32_t>(value->GetInt64());
    if (value->Kind() == Zov::X::JsonKind::Double) return Zov::Number::TruncToInt32(value->GetDouble());
    return 0;
  };
  for (const auto& element : document.Root().Elements()) {
    // One element that is not an object makes the whole text unreadable. The bookmarks read so far
    // are only in the local vector, so no partial list is kept that a save could write back.
    if (!element.IsObject()) return;
    Bookmark bookmark;
    bookmark.type = integer(element, "type");
    if (auto name = element.Find("name"); name && name->IsString()) bookmark.name = std::string(name->GetString());
    bookmark.posX = integer(element, "posX");
    bookmark.posY = integer(element, "posY");
    parsed.push_back(std::move(bookmark));
  }
  *_list = std::move(parsed);
  _unreadable = false;
}

namespace {

void AppendJsonString(std::string& out, const std::string& text) {
  out += '"';
  // Unsigned, so bytes of 0x80 and above do not turn negative and pass for control characters;
  // they are copied unchanged.
  for (unsigned char c : text) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (c < 0x20) {
          char escaped[8];
          std::snprintf(escaped, sizeof(escaped), "\\u%04x", c);
          out += escaped;
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  out += '"';
}

}  // namespace

std::string Bookmarks::ToJson(const std::vector<Bookmark>& list) {
  std::string out = "[";
  for (size_t i = 0; i < list.size(); ++i) {
    if (i > 0) out += ',';
    out += "{\"type\":" + std::to_string(list[i].type) + ",\"name\":";
    AppendJsonString(out, list[i].name);
    out += ",\"posX\":" + std::to_string(list[i].posX) + ",\"posY\":" + std::to_string(list[i].posY) + "}";
  }
  out += "]";
  return out;
}

// ---- GuildFlag ----

bool GuildFlag::UpdateBy(const std::shared_ptr<Zov::Data::Source::GuildFlagList>& source) {
  // A null source empties the list, as an empty one does.
  GuildFlagList = source ? source->guild_flag_list : std::vector<Flag>{};
  return true;
}

bool GuildFlag::UpdateBy(const std::shared_ptr<S::GUILD_FLAG_NOTIFY>& source) {
  if (!source || !source->guild_flag_info) return true;
  // Removing first makes an addition at an occupied place replace the flag there instead of
  // standing beside it.
  RemoveFlag(*source->guild_flag_info);
  if (source->is_add) GuildFlagList.push_back(*source->guild_flag_info);
  return true;
}

void GuildFlag::RemoveFlag(const Flag& flag) {
  auto found = std::find_if(GuildFlagList.begin(), GuildFlagList.end(), [&](const Flag& held) {
    return held.x_pos == flag.x_pos && held.y_pos == flag.y_pos;
  });
  if (found != GuildFlagList.end()) GuildFlagList.erase(found);
}

bool GuildFlag::Contains(int32_t posX, int32_t posY) const {
  return std::any_of(GuildFlagList.begin(), GuildFlagList.end(),
                     [&](const Flag& flag) { return flag.x_pos == posX && flag.y_pos == posY; });
}

void GuildFlag::ClearAllFlags() {
  auto notice = std::make_shared<S::MAP_ENTITIES_REMOVE_NOTIFY>();
  // The entities are built anew from the flags, so this has to come before the list is cleared.
  // RemoveEntity looks entities up by id, not by object.
  for (const auto& flag : GuildFlagList) notice->entities.push_back(std::make_shared<P::guildflag_MapEntity>(flag));
  PostToStore({notice, std::make_shared<Zov::Data::Source::GuildFlagRedDotSource>(false)});
  GuildFlagList.clear();
}

// The seams above, for the start-up check (Engine::SeamRegistry).
namespace {

// Lists the seams by name, so a member added to FieldWorldSeams needs its own line here to be
// visited.
void ListFieldWorldSeams(Engine::SeamGroup::Visitor& visitor) {
  const auto& seams = FieldWorld();
  ZOV_SEAM_MEMBER(visitor, seams, CullAdd);
  ZOV_SEAM_MEMBER(visitor, seams, CullRemove);
  ZOV_SEAM_MEMBER(visitor, seams, AreaAdd);
  ZOV_SEAM_MEMBER(visitor, seams, AreaRemove);
}
const Engine::SeamGroup kFieldWorldSeamsGroup("Zov::Data::Target::FieldWorld()", &ListFieldWorldSeams, sizeof(FieldWorldSeams), sizeof(std::function<void()>));

}  // namespace

}  // namespace Zov::Data::Target
