/*
 * Builds one table of all calls and an index by dotted full name, both on first use.
 * RegisteredCalls, FindCall and RegisterAllCalls each go through TheRegistered, which runs the
 * family functions one after another and then indexes what they added. After that the table is
 * only read, and the pointers handed out stay valid until the process ends.
 */
#include "net/protocol/call_registry.h"

#include <unordered_map>

namespace Zov::Net::Web::Protocol {

// One per family source file; a new family adds its function here and to
// RegisterAllCalls.
void RegisterAccountSelectionCalls(CallRegistry& registry);
void RegisterRefreshCalls(CallRegistry& registry);
void RegisterBattleCalls(CallRegistry& registry);
void RegisterCommanderCalls(CallRegistry& registry);
void RegisterCommanderAccountCalls(CallRegistry& registry);
void RegisterCommanderEquipmentCalls(CallRegistry& registry);
void RegisterCommonCalls(CallRegistry& registry);
void RegisterCouncilCalls(CallRegistry& registry);
void RegisterDarkZoneCalls(CallRegistry& registry);
void RegisterEventCalls(CallRegistry& registry);
void RegisterEventProgressCalls(CallRegistry& registry);
void RegisterPeriodEventCalls(CallRegistry& registry);
void RegisterDispatchCalls(CallRegistry& registry);
void RegisterFundCenterCalls(CallRegistry& registry);
void RegisterGalaxyCalls(CallRegistry& registry);
void RegisterGatewayCalls(CallRegistry& registry);
void RegisterGatewayOptionCalls(CallRegistry& registry);
void RegisterGuildActionCalls(CallRegistry& registry);
void RegisterGuildCooperationCalls(CallRegistry& registry);
void RegisterGuildEditCalls(CallRegistry& registry);
void RegisterGuildManagementCalls(CallRegistry& registry);
void RegisterGuildMembershipCalls(CallRegistry& registry);
void RegisterGuildMemberCalls(CallRegistry& registry);
void RegisterGuildTerritoryCalls(CallRegistry& registry);
void RegisterHeroCalls(CallRegistry& registry);
void RegisterInventoryCalls(CallRegistry& registry);
void RegisterMailCalls(CallRegistry& registry);
void RegisterMessengerCalls(CallRegistry& registry);
void RegisterMissionCalls(CallRegistry& registry);
void RegisterOccupationPlanetCalls(CallRegistry& registry);
void RegisterOccupationPlanetBuildingCalls(CallRegistry& registry);
void RegisterRankingCalls(CallRegistry& registry);
void RegisterRewardCalls(CallRegistry& registry);
void RegisterAttendanceAndInvitationCalls(CallRegistry& registry);
void RegisterLaboratoryCalls(CallRegistry& registry);
void RegisterMineCalls(CallRegistry& registry);
void RegisterModuleCalls(CallRegistry& registry);
void RegisterProductionCalls(CallRegistry& registry);
void RegisterStationCalls(CallRegistry& registry);
void RegisterSupportModuleCalls(CallRegistry& registry);
void RegisterStoreCalls(CallRegistry& registry);

namespace {

struct Registered {
  CallRegistry registry;
  // Keys and values both point into the registry's vector: the key views a CallInfo's own
  // fullName. Adding a call after the index is built could move the elements and leave both
  // dangling.
  std::unordered_map<std::string_view, const CallInfo*> byFullName;
};

// Filled once and never changed or destroyed afterwards: the infos point at
// record infos that live as long.
const Registered& TheRegistered() {
  // The language runs this initialiser once, even when several threads arrive together. A family
  // function must not call RegisteredCalls or FindCall, since that would enter the initialiser
  // again while it is still running.
  static const Registered* registered = [] {
    auto* made = new Registered();
    CallRegistry& r = made->registry;
    // These direct calls are also what makes the linker keep the family files of a static library.
    // A family that is declared above but not called here still builds, yet its calls are missing
    // from the table.
    RegisterGatewayCalls(r);
    RegisterGatewayOptionCalls(r);
    RegisterAccountSelectionCalls(r);
    RegisterRefreshCalls(r);
    RegisterCommanderCalls(r);
    RegisterCommanderAccountCalls(r);
    RegisterCommanderEquipmentCalls(r);
    RegisterStoreCalls(r);
    RegisterHeroCalls(r);
    RegisterCommonCalls(r);
    RegisterGuildMembershipCalls(r);
    RegisterGuildMemberCalls(r);
    RegisterGuildManagementCalls(r);
    RegisterGuildEditCalls(r);
    RegisterGuildActionCalls(r);
    RegisterGuildCooperationCalls(r);
    RegisterGuildTerritoryCalls(r);
    RegisterCouncilCalls(r);
    RegisterOccupationPlanetCalls(r);
    RegisterOccupationPlanetBuildingCalls(r);
    RegisterMailCalls(r);
    RegisterMessengerCalls(r);
    RegisterBattleCalls(r);
    RegisterDispatchCalls(r);
    RegisterEventCalls(r);
    RegisterEventProgressCalls(r);
    RegisterDarkZoneCalls(r);
    RegisterPeriodEventCalls(r);
    RegisterFundCenterCalls(r);
    RegisterRewardCalls(r);
    RegisterAttendanceAndInvitationCalls(r);
    RegisterMissionCalls(r);
    RegisterRankingCalls(r);
    RegisterGalaxyCalls(r);
    RegisterStationCalls(r);
    RegisterModuleCalls(r);
    RegisterProductionCalls(r);
    RegisterMineCalls(r);
    RegisterSupportModuleCalls(r);
    RegisterLaboratoryCalls(r);
    RegisterInventoryCalls(r);
    // The first of two calls of one full name is the one found; tests check
    // that there are no two.
    for (const CallInfo& info : r.Calls()) made->byFullName.emplace(info.fullName, &info);
    return made;
  }();
  return *registered;
}

}  // namespace

// The template Add ends here with a completed info. Growing the vector may move earlier elements,
// so no pointer to one may be kept while families are still registering.
void CallRegistry::Add(CallInfo info) { calls_.push_back(std::move(info)); }

const std::vector<CallInfo>& RegisteredCalls() { return TheRegistered().registry.Calls(); }

// Matches the whole dotted name exactly: "Zov.Net.Web.Protocol.RefreshGuild" finds the call, while
// "RefreshGuild" alone gives null.
const CallInfo* FindCall(std::string_view fullName) {
  const auto& byFullName = TheRegistered().byFullName;
  auto it = byFullName.find(fullName);
  return it == byFullName.end() ? nullptr : it->second;
}

// Needed only to choose when the work is done, for example at startup; repeated calls register
// nothing more.
void RegisterAllCalls() { TheRegistered(); }

namespace detail {

// Fills in the two names only; the template Add sets the other fields. For "Option::Push::Get" the
// last "::" is at 12, so the short name starts at 14. A name without "::" is used whole.
CallInfo NamedCall(std::string_view qualifiedName) {
  CallInfo info;
  const size_t colons = qualifiedName.rfind("::");
  info.name = std::string(colons == std::string_view::npos ? qualifiedName : qualifiedName.substr(colons + 2));
  info.fullName = "Zov.Net.Web.Protocol.";
  for (size_t i = 0; i < qualifiedName.size(); ++i) {
    // At the last character compare sees just one character, which cannot equal "::", so nothing
    // is read past the end.
    if (qualifiedName.compare(i, 2, "::") == 0) {
      info.fullName += '.';
      // Skips the second colon, so each "::" gives a single dot.
      ++i;
    } else {
      info.fullName += qualifiedName[i];
    }
  }
  return info;
}

}  // namespace detail

}  // namespace Zov::Net::Web::Protocol
