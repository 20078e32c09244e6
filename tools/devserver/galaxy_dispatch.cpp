// The player's own dispatches on the development server's galaxy: each depart
// call sets off a fleet from the player's station to the cell it names, on a
// straight timed path; on arrival the path leaves the map and the fleet goes
// home, so its slot is free again.
#include <string>

#include "devserver/galaxy.h"

namespace Zov::DevServer {

namespace {
using Json = Galaxy::Json;
constexpr uint16_t kDispatchAddNotify = 2007;
constexpr uint16_t kDispatchRemoveNotify = 2008;
constexpr uint16_t kFleetInfoNotify = 2012;
constexpr int kFieldOccupation = 411;
constexpr int kComeBackHome = 999;

Json DispatchPath(const std::string& id, int sector, int x, int y) {
  return Json{{"id", id}, {"server_id", sector}, {"location", {x, y}}, {"name", ""}, {"flags", 0},
              {"type", "path"}, {"entity_size", 1}, {"update_time", 0}, {"create_time", 0}};
}
}  // namespace

std::vector<std::pair<uint16_t, Json>> Galaxy::AdvanceDispatches(const std::vector<std::string>& requests,
                                                                 int64_t nowSeconds) {
  std::vector<std::pair<uint16_t, Json>> out;
  Json added = Json::array();
  for (const auto& text : requests) {
    const Json request = Json::parse(text, nullptr, false);
    if (!request.is_object()) continue;
    const auto destination = request.find("destination");
    if (destination == request.end() || !destination->is_array() || destination->size() != 2 ||
        !(*destination)[0].is_number_integer() || !(*destination)[1].is_number_integer()) {
      continue;
    }
    const int x = (*destination)[0].get<int>(), y = (*destination)[1].get<int>();
    if (x < 0 || y < 0 || x >= settings_.sectorSize || y >= settings_.sectorSize) continue;
    const int64_t end = nowSeconds + settings_.dispatchSeconds;
    const std::string id = "dispatch-" + std::to_string(++fleetCounter_);
    Json path = DispatchPath(id, settings_.accountSector, settings_.accountX, settings_.accountY);
    path["owner"] = Json{{"account_id", settings_.accountId}, {"nickname", "Dev Commander"}, {"guild_id", 0}};
    path["event_command"] = kFieldOccupation;
    path["target_object_type"] = "none";
    path["target_location"] = {x, y};
    path["fleet_summaries"] = Json::array({Json{{"account_id", settings_.accountId}, {"ship_current", 1}}});
    const double x0 = settings_.accountX, y0 = settings_.accountY;
    path["way_points"] = Json::array({Json{{"location", {x0, y0}}, {"pass_time", nowSeconds}},
                                      Json{{"location", {(x0 + x) / 2, (y0 + y) / 2}},
                                           {"pass_time", nowSeconds + settings_.dispatchSeconds / 2}},
                                      Json{{"location", {x, y}}, {"pass_time", end}}});
    Json fleet{{"fleet_id", id},
               {"event_command", kFieldOccupation},
               {"start_time", nowSeconds},
               {"end_time", end},
               {"departure_ships", request.value("departureShips", Json::object())},
               {"location", {x, y}},
               {"entity_id", id},
               {"account_id", settings_.accountId}};
    out.emplace_back(kFleetInfoNotify, Json{{"type", kFleetInfoNotify}, {"fleet_info", fleet}});
    added.push_back(path);
    entities_[id] = path;
    dispatched_[id] = std::move(fleet);
  }
  if (!added.empty()) {
    out.emplace_back(kDispatchAddNotify, Json{{"type", kDispatchAddNotify}, {"seq_id", 0}, {"entities", added}});
  }
  // Arrivals, before the galaxy's own fleets are replaced: these are not.
  Json removed = Json::array();
  for (auto it = dispatched_.begin(); it != dispatched_.end();) {
    if (it->second["end_time"].get<int64_t>() > nowSeconds) {
      ++it;
      continue;
    }
    if (auto entity = entities_.find(it->first); entity != entities_.end()) {
      removed.push_back(entity->second);
      entities_.erase(entity);
    }
    Json home = it->second;
    home["event_command"] = kComeBackHome;
    out.emplace_back(kFleetInfoNotify, Json{{"type", kFleetInfoNotify}, {"fleet_info", home}});
    it = dispatched_.erase(it);
  }
  if (!removed.empty()) {
    out.emplace_back(kDispatchRemoveNotify, Json{{"type", kDispatchRemoveNotify}, {"entities", removed}});
  }
  return out;
}

}  // namespace Zov::DevServer
