#pragma once
// Small helpers the station, account and guild call handlers share: whether
// an answer sent a key as an explicit null (the records cannot tell a null
// list from an empty one), and the record list a handler fills and posts.
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "core/data/module_type.h"
#include "net/protocol/web_call.h"

namespace Zov::Data::Source::Packet {
struct Cash;
struct Ship;
}

namespace Zov::Net::Web::Protocol {

// What the answer's JSON holds at a key path (the answer may be an object or
// a one-element array of one): nothing, a null, or a value.
enum class AnswerMember { Absent, Null, Value };
AnswerMember MemberAt(const std::string& json, std::initializer_list<std::string_view> path);
// True when the answer's JSON holds the key path with a null value.
inline bool IsExplicitNull(const std::string& json, std::initializer_list<std::string_view> path) {
  return MemberAt(json, path) == AnswerMember::Null;
}

// The module id of the station's one module of that type (its first
// registered one); the empty text when the station has none.
std::string UniqueModuleId(Zov::Data::EModuleType type);
// The module id of the station's command centre; the empty text when none.
std::string CommandCenterModuleId();

// The gold of the answer being handled, as a cash record; null (nothing is
// posted) when that answer has no `gold` key: a missing amount reads as 0,
// which would take the player's gold away. Outside a call's processing the
// record is always made.
std::shared_ptr<Packet::Cash> AnsweredGold(int64_t gold);

// The bottom ship toast names the answer's ship; an answer without one has
// already been posted (the call stays a success), so only the toast is left
// out, and the log says so.
bool NeedForToast(std::string_view call, const std::shared_ptr<Packet::Ship>& ship);

// The localised name of a ship model (its unit_ship row), as the ship job
// toasts name it; the empty text when the row is missing.
std::string ShipModelName(int32_t shipId);

// Appends a record unless it is null.
template <typename T>
void AddIfPresent(SourceDatas& list, const std::shared_ptr<T>& record) {
  if (record) list.push_back(record);
}

}  // namespace Zov::Net::Web::Protocol
