#include "net/protocol/fleet/dispatch_calls.h"

#include "data/state/local_records.h"
#include "net/net_seams.h"

namespace Zov::Net::Web::Protocol {

ZOV_WEB_DEFINE(DepartTeam)
ZOV_WEB_DEFINE(DefenceSupport)
ZOV_WEB_DEFINE(CreateAssembleBattle)
ZOV_WEB_DEFINE(AssembleJoin)
ZOV_WEB_DEFINE(DepartPlanetTrade)
ZOV_WEB_DEFINE(DepartScout)
ZOV_WEB_DEFINE(DepartVisit)
ZOV_WEB_DEFINE(DepartTransport)
ZOV_WEB_DEFINE(DepartGuildStorage)
ZOV_WEB_DEFINE(AccelerateFleet)
ZOV_WEB_DEFINE(ReturnFleet)
ZOV_WEB_DEFINE(DefenceSupportReturn)
ZOV_WEB_DEFINE(FieldOccupationReturn)
ZOV_WEB_DEFINE(AssembleDismiss)
ZOV_WEB_DEFINE(BanishAssembleMember)
ZOV_WEB_DEFINE(AssembleAttackList)
ZOV_WEB_DEFINE(FleetInfoList)
ZOV_WEB_DEFINE(RadarGetSituation)
ZOV_WEB_DEFINE(RadarGetDetailSituation)

std::string CurrentUserId() {
  return Zov::Net::Seams().AccountUserId ? Zov::Net::Seams().AccountUserId() : std::string();
}

void DepartVisit::OnSuccess() {
  const Response& r = *Receive;
  Post({r.action_point_status,
        New<Zov::Data::Source::VisitCount>(std::make_shared<std::map<std::string, int32_t>>(r.battle_count))});
}

void AssembleAttackList::OnSuccess() {
  const Response& r = *Receive;
  max_team_value = r.world_event && r.world_event->command != 0 ? r.max_team : 0;
}

}  // namespace Zov::Net::Web::Protocol

// The record infos of dispatch_calls.h.
ZOV_RECORD_DEFINE(Zov::Net::Web::Protocol::WorldEvent)
