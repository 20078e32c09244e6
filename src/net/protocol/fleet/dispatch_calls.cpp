/*
 * Registers the fleet calls, builds the account's path segment and handles the two answers that
 * are not simply posted from the header. AccountPathCall::Url calls CurrentUserIdPathSegment
 * whenever a URL is built, so a changed account id shows up in the next one.
 */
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

std::string CurrentUserIdPathSegment() {
  // Without an AccountUserId hook the id, and so the segment, is empty.
  const std::string id = Zov::Net::Seams().AccountUserId ? Zov::Net::Seams().AccountUserId() : std::string();
  // "." and ".." are unreserved, yet as a whole segment they name another folder.
  const bool dotSegment = id == "." || id == "..";
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string segment;
  segment.reserve(id.size());
  // The bytes are read as unsigned so that c >> 4 stays within 0 to 15 as an index into kHex; "/"
  // (0x2F) gives 2 and 15, written as "%2F".
  for (const unsigned char c : id) {
    const bool unreserved = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                            c == '_' || c == '.' || c == '~';
    if (unreserved && !dotSegment) {
      segment.push_back(static_cast<char>(c));
    } else {
      segment.push_back('%');
      segment.push_back(kHex[c >> 4]);
      segment.push_back(kHex[c & 15]);
    }
  }
  return segment;
}

void DepartVisit::OnSuccess() {
  const Response& r = *Receive;
  Post({r.action_point_status,
        New<Zov::Data::Source::VisitCount>(std::make_shared<Zov::X::Dict<int32_t>>(r.battle_count))});
}

void AssembleAttackList::OnSuccess() {
  // Nothing is posted; the result stays in max_team_value. A missing world_event or command 0
  // counts as no attack: max_team 5 gives 5 with command 3, but 0 with command 0.
  const Response& r = *Receive;
  max_team_value = r.world_event && r.world_event->command != 0 ? r.max_team : 0;
}

}  // namespace Zov::Net::Web::Protocol

// The record infos of dispatch_calls.h.
ZOV_RECORD_DEFINE(Zov::Net::Web::Protocol::WorldEvent)
