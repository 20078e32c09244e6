/*
 * Creates one container per leaderboard and returns the target it currently holds. Init pairs a
 * target class with the packet record or records named for it, starts it with an empty
 * default-constructed target and stores the handle in a static field. The accessors then read that
 * field through ValueOf and do no sorting or filtering of their own. The fields are shared by the
 * whole program, so running Init again swaps all the leaderboards at once.
 */
#include "data/store/categories/ranking.h"

#include "data/state/social/council_targets.h"
#include "data/store/categories/category_access.h"
#include "data/store/managed_data.h"

namespace Zov::Data {

namespace P = Source::Packet;
using detail::ValueOf;

// Static members need this one definition outside the class. They start out null and get their
// containers in Init, so the order of these lines has no effect on the order of creation.
std::shared_ptr<IManagedData<Target::Ranking::RankingGuildForce>> Manager::Ranking::_guildForceRanking;
std::shared_ptr<IManagedData<Target::Ranking::RankingGuildKillCount>> Manager::Ranking::_guildKillCountRanking;
std::shared_ptr<IManagedData<Target::Ranking::RankingUserForce>> Manager::Ranking::_userForceRanking;
std::shared_ptr<IManagedData<Target::Ranking::RankingUserKillCount>> Manager::Ranking::_userKillCountRanking;
std::shared_ptr<IManagedData<Target::Ranking::RankingUserCommandCenterLevel>> Manager::Ranking::_userCommandCenterLevelRanking;
std::shared_ptr<IManagedData<Target::Ranking::RankingUserCommanderLevel>> Manager::Ranking::_userCommanderLevelRanking;
std::shared_ptr<IManagedData<Target::Ranking::RankingSector>> Manager::Ranking::_rankingSector;
std::shared_ptr<IManagedData<Target::Ranking::RankingPersonal>> Manager::Ranking::_rankingPersonal;
// The lower-case run in this field name and the next differs from the class names they hold; the
// spelling has to match the header exactly.
std::shared_ptr<IManagedData<Target::Ranking::RankingeRebelStrikesBack>> Manager::Ranking::_rankingerebelstrikesback;
std::shared_ptr<IManagedData<Target::Ranking::RankingeRebelStrikesBackGuild>> Manager::Ranking::_rankingerebelstrikesbackguild;
std::shared_ptr<IManagedData<Target::Ranking::RankingUnidentifiedSignalGuild>> Manager::Ranking::_rankingUnidentifiedSignalGuild;
std::shared_ptr<IManagedData<Target::Ranking::RankingUnidentifiedSignalMemberPoint>> Manager::Ranking::_rankingUnidentifiedSignalMemberPoint;
// From here on the fields follow the same pattern, although the record types behind them in Init
// are not all of the same shape.
std::shared_ptr<IManagedData<Target::Ranking::RankingOccupationPlanetWar>> Manager::Ranking::_rankingOccupationPlanetWar;
std::shared_ptr<IManagedData<Target::Ranking::RankingDarkZoneHallOfHonor>> Manager::Ranking::_rankingDarkZoneHallOfHonor;
std::shared_ptr<IManagedData<Target::Ranking::RankingDarkZone>> Manager::Ranking::_rankingDarkZone;
std::shared_ptr<IManagedData<Target::Ranking::RankingDarkZoneDeepHallOfHonor>> Manager::Ranking::_rankingDarkZoneDeepHallOfHonor;
std::shared_ptr<IManagedData<Target::Ranking::RankingDarkZoneDeep>> Manager::Ranking::_rankingDarkZoneDeep;

// Runs from the constructor and again from Reset. The assignments replace the previous handles, so
// a caller that kept a target from before a reset holds the old object and should fetch it again
// through the accessor.
void Manager::Ranking::Init() {
  // The usual pairing: the target comes first and the record second, as RankingInfo wrapped around
  // the entry type. Target and entry share a name but live in different namespaces, so the P::
  // prefix is what tells them apart.
  _guildForceRanking = ManagedData<Target::Ranking::RankingGuildForce, P::RankingInfo<P::RankingGuildForce>>::Create(std::make_shared<Target::Ranking::RankingGuildForce>());
  _guildKillCountRanking = ManagedData<Target::Ranking::RankingGuildKillCount, P::RankingInfo<P::RankingGuildKillCount>>::Create(std::make_shared<Target::Ranking::RankingGuildKillCount>());
  _userForceRanking = ManagedData<Target::Ranking::RankingUserForce, P::RankingInfo<P::RankingUserForce>>::Create(std::make_shared<Target::Ranking::RankingUserForce>());
  _userKillCountRanking = ManagedData<Target::Ranking::RankingUserKillCount, P::RankingInfo<P::RankingUserKillCount>>::Create(std::make_shared<Target::Ranking::RankingUserKillCount>());
  _userCommandCenterLevelRanking = ManagedData<Target::Ranking::RankingUserCommandCenterLevel, P::RankingInfo<P::RankingUserCommandCenterLevel>>::Create(std::make_shared<Target::Ranking::RankingUserCommandCenterLevel>());
  _userCommanderLevelRanking = ManagedData<Target::Ranking::RankingUserCommanderLevel, P::RankingInfo<P::RankingUserCommanderLevel>>::Create(std::make_shared<Target::Ranking::RankingUserCommanderLevel>());
  // The full Target::Ranking:: path is needed here, because inside this class plain Ranking means
  // the category itself and plain RankingSector means the accessor function.
  _rankingSector = ManagedData<Target::Ranking::RankingSector, P::RankingInfo<P::RankingSector>>::Create(std::make_shared<Target::Ranking::RankingSector>());
  _rankingPersonal = ManagedData<Target::Ranking::RankingPersonal, P::RankingInfo<P::RankingPersonal>>::Create(std::make_shared<Target::Ranking::RankingPersonal>());
  _rankingerebelstrikesback = ManagedData<Target::Ranking::RankingeRebelStrikesBack, P::RankingInfo<P::RankingeRebelStrikesBack>>::Create(std::make_shared<Target::Ranking::RankingeRebelStrikesBack>());
  _rankingerebelstrikesbackguild = ManagedData<Target::Ranking::RankingeRebelStrikesBackGuild, P::RankingInfo<P::RankingeRebelStrikesBackGuild>>::Create(std::make_shared<Target::Ranking::RankingeRebelStrikesBackGuild>());
  _rankingUnidentifiedSignalGuild = ManagedData<Target::Ranking::RankingUnidentifiedSignalGuild, P::RankingInfo<P::RankingUnidentifiedSignalGuild>>::Create(std::make_shared<Target::Ranking::RankingUnidentifiedSignalGuild>());
  // The member points have a record type of their own instead of the RankingInfo template; passing
  // the template here would name a different type.
  _rankingUnidentifiedSignalMemberPoint = ManagedData<Target::Ranking::RankingUnidentifiedSignalMemberPoint, P::RankingUnidentifiedSignalMemberPointInfo>::Create(std::make_shared<Target::Ranking::RankingUnidentifiedSignalMemberPoint>());
  // Back to the common RankingInfo form, which 12 of the 17 containers use.
  _rankingOccupationPlanetWar = ManagedData<Target::Ranking::RankingOccupationPlanetWar, P::RankingInfo<P::RankingOccupationPlanetWar>>::Create(std::make_shared<Target::Ranking::RankingOccupationPlanetWar>());
  // The hall of honour has its own record type and its own container, apart from the dark zone
  // ranking below, so the two targets are separate objects.
  _rankingDarkZoneHallOfHonor = ManagedData<Target::Ranking::RankingDarkZoneHallOfHonor, P::RankingDarkZoneHallOfHonorInfo>::Create(std::make_shared<Target::Ranking::RankingDarkZoneHallOfHonor>());
  // Two record types are named for one target: the ranking itself and the MyInfo record. Both
  // belong to the same container, so a reader gets them through a single accessor.
  _rankingDarkZone = ManagedData<Target::Ranking::RankingDarkZone, P::RankingDarkZoneInfo, P::RankingDarkZoneMyInfo>::Create(std::make_shared<Target::Ranking::RankingDarkZone>());
  // The deep variants repeat the two dark zone lines above with their own classes, and nothing is
  // shared between the two pairs.
  _rankingDarkZoneDeepHallOfHonor = ManagedData<Target::Ranking::RankingDarkZoneDeepHallOfHonor, P::RankingDarkZoneDeepHallOfHonorInfo>::Create(std::make_shared<Target::Ranking::RankingDarkZoneDeepHallOfHonor>());
  // Like the dark zone ranking, this container names two record types, the deep ranking and its
  // own MyInfo record.
  _rankingDarkZoneDeep = ManagedData<Target::Ranking::RankingDarkZoneDeep, P::RankingDarkZoneDeepInfo, P::RankingDarkZoneDeepMyInfo>::Create(std::make_shared<Target::Ranking::RankingDarkZoneDeep>());
}

// The accessors return a shared pointer, so a target stays alive for the caller even after Init
// has replaced its container.
std::shared_ptr<Target::Ranking::RankingGuildForce> Manager::Ranking::GuildForce() { return ValueOf(_guildForceRanking); }
std::shared_ptr<Target::Ranking::RankingGuildKillCount> Manager::Ranking::GuildKillCount() { return ValueOf(_guildKillCountRanking); }
std::shared_ptr<Target::Ranking::RankingUserForce> Manager::Ranking::UserForce() { return ValueOf(_userForceRanking); }
std::shared_ptr<Target::Ranking::RankingUserKillCount> Manager::Ranking::UserKillCount() { return ValueOf(_userKillCountRanking); }
std::shared_ptr<Target::Ranking::RankingUserCommandCenterLevel> Manager::Ranking::UserCommandCenterLevel() { return ValueOf(_userCommandCenterLevelRanking); }
std::shared_ptr<Target::Ranking::RankingUserCommanderLevel> Manager::Ranking::UserCommanderLevel() { return ValueOf(_userCommanderLevelRanking); }
// From here most accessors carry the same name as their target class; the qualified return type
// keeps the two apart.
std::shared_ptr<Target::Ranking::RankingSector> Manager::Ranking::RankingSector() { return ValueOf(_rankingSector); }
std::shared_ptr<Target::Ranking::RankingPersonal> Manager::Ranking::RankingPersonal() { return ValueOf(_rankingPersonal); }
// This accessor and the next keep the lower-case spelling of their fields, unlike the class names
// in their return types.
std::shared_ptr<Target::Ranking::RankingeRebelStrikesBack> Manager::Ranking::Rankingerebelstrikesback() { return ValueOf(_rankingerebelstrikesback); }
std::shared_ptr<Target::Ranking::RankingeRebelStrikesBackGuild> Manager::Ranking::Rankingerebelstrikesbackguild() { return ValueOf(_rankingerebelstrikesbackguild); }
std::shared_ptr<Target::Ranking::RankingUnidentifiedSignalGuild> Manager::Ranking::RankingUnidentifiedSignalGuild() { return ValueOf(_rankingUnidentifiedSignalGuild); }
std::shared_ptr<Target::Ranking::RankingUnidentifiedSignalMemberPoint> Manager::Ranking::RankingUnidentifiedSignalMemberPoint() { return ValueOf(_rankingUnidentifiedSignalMemberPoint); }
std::shared_ptr<Target::Ranking::RankingOccupationPlanetWar> Manager::Ranking::RankingOccupationPlanetWar() { return ValueOf(_rankingOccupationPlanetWar); }
std::shared_ptr<Target::Ranking::RankingDarkZoneHallOfHonor> Manager::Ranking::RankingDarkZoneHallOfHonor() { return ValueOf(_rankingDarkZoneHallOfHonor); }
// Serves both dark zone records, since their container has one target; there is no separate
// accessor for the MyInfo part.
std::shared_ptr<Target::Ranking::RankingDarkZone> Manager::Ranking::RankingDarkZone() { return ValueOf(_rankingDarkZone); }
std::shared_ptr<Target::Ranking::RankingDarkZoneDeepHallOfHonor> Manager::Ranking::RankingDarkZoneDeepHallOfHonor() { return ValueOf(_rankingDarkZoneDeepHallOfHonor); }
// Reads the deep container, which is independent of the one behind RankingDarkZone.
std::shared_ptr<Target::Ranking::RankingDarkZoneDeep> Manager::Ranking::RankingDarkZoneDeep() { return ValueOf(_rankingDarkZoneDeep); }

}  // namespace Zov::Data
