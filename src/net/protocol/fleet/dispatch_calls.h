#pragma once
// Fleets on the galaxy map: dispatches, defence support, scouting, visits,
// transports, planet trade, assembled attacks, speed-up and recall, the end
// of a field occupation, and the fleet list and radar situation.
#include <map>
#include <string>
#include <vector>

#include "data/records/commander_records.h"
#include "data/records/fleet_records.h"
#include "data/records/task_records.h"
#include "net/protocol/ui_request.h"
#include "net/protocol/web_call.h"

namespace Zov::Net::Web::Protocol {

using UiRequestBase = ::Zov::Scene::Ui::RequestBase;

// A map cell as the server takes it: x, then y.
struct FieldPoint {
  int32_t x = 0;
  int32_t y = 0;
};
inline std::vector<int32_t> PointList(FieldPoint p) { return {p.x, p.y}; }

// The user id of the current account (empty before the account is known),
// written as one path segment: the id comes from the gateway's answer, and a
// "/", "?", "#" or a dot segment in it must not send the call elsewhere.
// Unreserved characters (what the server's ids are made of) stay as they are.
std::string CurrentUserIdPathSegment();

// An assembled attack, as the attack list carries it; an answer without an
// id keeps -1.
struct WorldEvent : Zov::X::XObject {
  ZOV_RECORD_DECLARE(WorldEvent, Zov::X::XObject, "Zov.Net.Web.Protocol.WorldEvent")
  ZOV_FIELDS(
    (int32_t, id, -1)
    (std::string, account_id)
    (std::vector<int32_t>, destination)
    (int32_t, priority)
    (int32_t, command)
    (int64_t, time_started)
    (int64_t, time_complete)
    (int32_t, min_count)
    (bool, auto_depart)
    (bool, auto_cancel)
    (bool, depart_authority)
    (int32_t, level)
    (std::string, name)
    (std::string, target_type)
    (std::string, guild_short_name))
};

// ---- dispatches built by the dispatch page ----------------------------------------
#define ZOV_DISPATCH_FIELDS                                                                        \
  (List<std::string>, hero_id), (Str, giantWarship), (List<int32_t>, destination), (Str, target_type), \
      (Str, target_entity_id), (Dict<int32_t>, departureShips)
#define ZOV_DISPATCH_POST_AP                                                                       \
  ZOV_POST(New<Packet::Ships>(r.ships), New<Packet::StationBuffs>(r.station_buff_list), r.action_point_status)

ZOV_WEB_CALL_OPEN(DepartTeam, Normal, "/api/user/account/battle/depart_team",
                  (RequestBase, ZOV_DISPATCH_FIELDS),
                  (ResponseBase, (List<Ship>, ships, StartsEmpty), (List<StationBuff>, station_buff_list, StartsEmpty),
                   (Ptr<ActionPoint>, action_point_status)),
                  ())
  explicit DepartTeam(Request request) { Send = std::move(request); }
  ZOV_DISPATCH_POST_AP
};

ZOV_WEB_CALL_OPEN(DefenceSupport, Normal, "/api/user/account/battle/defence_support",
                  (RequestBase, ZOV_DISPATCH_FIELDS),
                  (ResponseBase, (List<Ship>, ships, StartsEmpty), (List<StationBuff>, station_buff_list, StartsEmpty)),
                  ())
  explicit DefenceSupport(Request request) { Send = std::move(request); }
  ZOV_POST(New<Packet::Ships>(r.ships), New<Packet::StationBuffs>(r.station_buff_list))
};

ZOV_WEB_CALL_OPEN(CreateAssembleBattle, Normal, "/api/user/account/battle/create_assemble_battle",
                  (RequestBase, ZOV_DISPATCH_FIELDS, (int32_t, assemble_wait_time), (bool, is_attack, true)),
                  (ResponseBase, (List<Ship>, ships, StartsEmpty), (List<StationBuff>, station_buff_list, StartsEmpty),
                   (Ptr<ActionPoint>, action_point_status)),
                  ())
  explicit CreateAssembleBattle(Request request) { Send = std::move(request); }
  ZOV_DISPATCH_POST_AP
};

ZOV_WEB_CALL_OPEN(AssembleJoin, Normal, "/api/user/account/battle/assemble_join",
                  (RequestBase, (Str, target_event_id), (List<std::string>, hero_id), (Str, giantWarship),
                   (Dict<int32_t>, departureShips)),
                  (ResponseBase, (List<Ship>, ships, StartsEmpty), (List<StationBuff>, station_buff_list, StartsEmpty),
                   (Ptr<ActionPoint>, action_point_status)),
                  ())
  explicit AssembleJoin(Request request) { Send = std::move(request); }
  ZOV_DISPATCH_POST_AP
};
#undef ZOV_DISPATCH_POST_AP
#undef ZOV_DISPATCH_FIELDS

ZOV_WEB_CALL_OPEN(DepartPlanetTrade, Normal, "/api/user/account/battle/depart_planet_trade",
                  (RequestBase, (List<std::string>, hero_id), (Str, giantWarship), (Str, target_entity_id),
                   (Dict<int32_t>, departureShips), (Str, trade_key), (Str, need_resource_type),
                   (int64_t, need_resource_value)),
                  (ResponseBase, (List<Ship>, ships, StartsEmpty), (List<StationBuff>, station_buff_list, StartsEmpty),
                   (Ptr<Resource>, resources)),
                  ())
  explicit DepartPlanetTrade(Request request) { Send = std::move(request); }
  ZOV_POST(New<Packet::Ships>(r.ships), New<Packet::StationBuffs>(r.station_buff_list), r.resources)
};

// ---- scouting, visits, transports ---------------------------------------------------
ZOV_WEB_CALL_OPEN(DepartScout, Normal, "/api/user/account/battle/depart_scout",
                  (RequestBase, (List<int32_t>, destination), (Str, target_entity_id)),
                  (ResponseBase, (Ptr<Resource>, resources), (List<StationBuff>, station_buff_list, StartsEmpty)),
                  ())
  DepartScout(FieldPoint destination, Str targetID) {
    Send.destination = PointList(destination);
    Send.target_entity_id = std::move(targetID);
  }
  ZOV_POST(r.resources, New<Packet::StationBuffs>(r.station_buff_list))
};

ZOV_WEB_CALL_OPEN(DepartVisit, Normal, "/api/user/account/battle/depart_visit",
                  (RequestBase, (List<int32_t>, destination), (Str, target_entity_id)),
                  (ResponseBase, (Ptr<ActionPoint>, action_point_status), (Dict<int32_t>, battle_count, StartsEmpty)),
                  ())
  DepartVisit(FieldPoint destination, Str targetID) {
    Send.destination = PointList(destination);
    Send.target_entity_id = std::move(targetID);
  }
  ZOV_CUSTOM
};

ZOV_WEB_CALL(DepartTransport, Normal, "/api/user/account/battle/depart_transport",
             (RequestBase, (List<int32_t>, destination), (Str, target_entity_id), (Dict<int64_t>, transport_resources)),
             (ResponseBase, (Ptr<Resource>, resources)),
             (destination, target_entity_id, transport_resources),
             ZOV_POST(r.resources))

ZOV_WEB_CALL_OPEN(DepartGuildStorage, Normal, "/api/user/account/battle/depart_guild_storage",
                  (RequestBase, (bool, is_retrieve), (List<int32_t>, destination), (Str, target_entity_id),
                   (Dict<int64_t>, transport_resources)),
                  (ResponseBase, (Ptr<Resource>, resources)),
                  ())
  DepartGuildStorage(Str targetId, FieldPoint destination, Zov::X::Dict<int64_t> resources, bool isRetrive) {
    Send.is_retrieve = isRetrive;
    Send.destination = PointList(destination);
    Send.target_entity_id = std::move(targetId);
    Send.transport_resources = std::move(resources);
  }
  ZOV_POST(r.resources)
};

// ---- fleets under way ----------------------------------------------------------------
// The request goes out as given: its tag is what the sending page wrote.
ZOV_UI_WEB_CALL_OPEN(AccelerateFleet, "/api/user/account/battle/accelerate_fleet",
                     (UiRequestBase, (Str, path_entity_id), (Str, item_id), (bool, ad)),
                     (ResponseBase, (Ptr<Item>, item_info)),
                     ())
  explicit AccelerateFleet(Request request) { Send = std::move(request); }
  ZOV_POST(New<Packet::Items>(r.item_info.get()))
};

ZOV_WEB_CALL(ReturnFleet, Normal, "/api/user/account/battle/return_fleet",
             (RequestBase, (Str, path_entity_id), (Str, item_id)),
             (ResponseBase, (Ptr<Item>, item_info)),
             (path_entity_id, item_id),
             ZOV_POST(New<Packet::Items>(r.item_info.get())))

ZOV_UI_WEB_CALL_OPEN(DefenceSupportReturn, "/api/user/account/battle/defence_support_return",
                     (UiRequestBase, (Str, target_entity_id), (Str, target_account_id)),
                     (ResponseBase),
                     ())
  DefenceSupportReturn(Str targetId, Str targetAccountId, std::string uiGuid) : UiProtocol(std::move(uiGuid)) {
    Send.target_entity_id = std::move(targetId);
    Send.target_account_id = std::move(targetAccountId);
  }
  DefenceSupportReturn(Str targetId, Str targetAccountId)
      : DefenceSupportReturn(std::move(targetId), std::move(targetAccountId), std::string()) {}
  explicit DefenceSupportReturn(Str targetId) : DefenceSupportReturn(std::move(targetId), std::string(), std::string()) {}
};

ZOV_WEB_CALL_OPEN(FieldOccupationReturn, Normal, "/api/user/account/battle/field_occupation_return",
                  (RequestBase, (Str, target_entity_id), (List<int32_t>, location, StartsEmpty)),
                  (ResponseBase),
                  ())
  FieldOccupationReturn(Str targetID, FieldPoint location) {
    Send.target_entity_id = std::move(targetID);
    Send.location = PointList(location);
  }
};

// ---- assembled attacks -----------------------------------------------------------------
ZOV_WEB_CALL(AssembleDismiss, Normal, "/api/user/account/battle/assemble_fleet_dismiss",
             (RequestBase, (Str, event_id)),
             (ResponseBase),
             (event_id))

ZOV_UI_WEB_CALL_OPEN(BanishAssembleMember, "/api/user/account/battle/assemble_fleet_return",
                     (UiRequestBase, (Str, event_id), (Str, fleet_id)),
                     (ResponseBase),
                     ())
  BanishAssembleMember(Str eventID, Str fleetID, std::string uiGuid) : UiProtocol(std::move(uiGuid)) {
    Send.event_id = std::move(eventID);
    Send.fleet_id = std::move(fleetID);
  }
  BanishAssembleMember(Str eventID, Str fleetID)
      : BanishAssembleMember(std::move(eventID), std::move(fleetID), std::string()) {}
};

// The path names the current account's user id, read each time.
template <typename TProtocol, typename TRequest, typename TResponse>
class AccountPathCall : public WebCall<TProtocol, TRequest, TResponse, ProtocolType::Normal> {
 public:
  // "/api/user/" + the account's user id + the call's tail.
  std::string Url() const override { return "/api/user/" + CurrentUserIdPathSegment() + Tail(); }

 protected:
  virtual const char* Tail() const = 0;
};

ZOV_WEB_CALL_ON_OPEN(AccountPathCall, AssembleAttackList,
                     (RequestBase, (Str, account_id)),
                     (ResponseBase, (Ptr<WorldEvent>, world_event, StartsEmpty), (int32_t, max_team)),
                     (account_id))
  // The answer's max_team while the attack list holds an attack, else 0.
  int32_t max_team_value = 0;
  ZOV_CUSTOM

 protected:
  const char* Tail() const override { return "/account/mpvp/attack/list"; }
};

// ---- fleet list and radar --------------------------------------------------------------
ZOV_WEB_CALL(FleetInfoList, Normal, "/api/user/account/battle/get_fleet_list",
             (RequestBase),
             (ResponseBase, (List<FleetInfo>, fleet_info, StartsEmpty)),
             (),
             ZOV_POST(New<Packet::FieldOperationSlotInfo>(r.fleet_info)))

ZOV_WEB_CALL(RadarGetSituation, Normal, "/api/user/account/battle/get_situation",
             (RequestBase),
             (ResponseBase, (List<Situation>, situation_list, StartsEmpty)),
             (),
             ZOV_POST(New<Packet::SituationList>(r.situation_list)))

// The sending page reads the fleets.
ZOV_WEB_CALL(RadarGetDetailSituation, Normal, "/api/user/account/battle/get_detail_situation",
             (RequestBase, (Str, event_id)),
             (ResponseBase, (List<FleetInfo>, fleet_list, StartsEmpty)),
             (event_id))

}  // namespace Zov::Net::Web::Protocol
