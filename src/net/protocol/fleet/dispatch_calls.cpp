#include "net/protocol/fleet/dispatch_calls.h"

#include "data/state/local_records.h"
#include "net/net_seams.h"
#include "net/protocol/call_registry.h"

namespace Zov::Net::Web::Protocol {

ZOV_WEB_CALLS(RegisterDispatchCalls,
              DepartTeam,
              DefenceSupport,
              CreateAssembleBattle,
              AssembleJoin,
              DepartPlanetTrade,
              DepartScout,
              DepartVisit,
              DepartTransport,
              DepartGuildStorage,
              AccelerateFleet,
              ReturnFleet,
              DefenceSupportReturn,
              FieldOccupationReturn,
              AssembleDismiss,
              BanishAssembleMember,
              AssembleAttackList,
              FleetInfoList,
              RadarGetSituation,
              RadarGetDetailSituation)

std::string CurrentUserId() {
  return Zov::Net::Seams().AccountUserId ? Zov::Net::Seams().AccountUserId() : std::string();
}

void DepartVisit::OnSuccess() {
  const Response& r = *Receive;
  Post({r.action_point_status,
        New<Zov::Data::Source::VisitCount>(std::make_shared<Zov::X::Dict<int32_t>>(r.battle_count))});
}

void AssembleAttackList::OnSuccess() {
  const Response& r = *Receive;
  max_team_value = r.world_event && r.world_event->command != 0 ? r.max_team : 0;
}

}  // namespace Zov::Net::Web::Protocol

// The record infos of dispatch_calls.h.
ZOV_RECORD_DEFINE(Zov::Net::Web::Protocol::WorldEvent)
