/*
 * Declares a category that holds one container per leaderboard in private static fields and
 * exposes the current targets through static read accessors. Constructing the category, or
 * resetting it, runs Init, which fills all the fields; the accessors can then be called without an
 * instance. There are no setters, so users of this class can read a leaderboard's target but
 * cannot replace it from here.
 */
#pragma once
// The Ranking category: one target per leaderboard, returned as they are.
#include <memory>

#include "data/store/manager.h"

namespace Zov::Data::Target::Ranking {
// Forward declarations are enough because the class below mentions the targets just inside
// shared_ptr and IManagedData types. Code that reads a target's members has to include its full
// definition.
class RankingGuildForce;
class RankingGuildKillCount;
class RankingUserForce;
class RankingUserKillCount;
class RankingUserCommandCenterLevel;
class RankingUserCommanderLevel;
class RankingSector;
class RankingPersonal;
class RankingeRebelStrikesBack;
class RankingeRebelStrikesBackGuild;
class RankingUnidentifiedSignalGuild;
class RankingUnidentifiedSignalMemberPoint;
class RankingOccupationPlanetWar;
class RankingDarkZoneHallOfHonor;
class RankingDarkZone;
class RankingDarkZoneDeepHallOfHonor;
class RankingDarkZoneDeep;
}  // namespace Zov::Data::Target::Ranking

namespace Zov::Data {

// A new leaderboard touches several places that must agree: the forward declaration, an accessor
// and a field here, then the field's definition, its line in Init and the accessor body in the
// source file.
class Manager::Ranking : public Manager::IDataCategory {
 public:
  // A virtual call made in a constructor resolves to this class's own Init; an override in a
  // derived class would not run at this point.
  Ranking() { Init(); }
  // Makes the 17 leaderboard containers in their fixed order.
  void Init() override;
  // No clearing step is needed first, because Init assigns all the fields anew.
  void Reset() override { Init(); }

  // The current target of each kept container.
  static std::shared_ptr<Target::Ranking::RankingGuildForce> GuildForce();
  static std::shared_ptr<Target::Ranking::RankingGuildKillCount> GuildKillCount();
  static std::shared_ptr<Target::Ranking::RankingUserForce> UserForce();
  static std::shared_ptr<Target::Ranking::RankingUserKillCount> UserKillCount();
  static std::shared_ptr<Target::Ranking::RankingUserCommandCenterLevel> UserCommandCenterLevel();
  static std::shared_ptr<Target::Ranking::RankingUserCommanderLevel> UserCommanderLevel();
  // The accessor has the same name as its target class, so inside this class the type has to be
  // written with its Target::Ranking:: path.
  static std::shared_ptr<Target::Ranking::RankingSector> RankingSector();
  static std::shared_ptr<Target::Ranking::RankingPersonal> RankingPersonal();
  static std::shared_ptr<Target::Ranking::RankingeRebelStrikesBack> Rankingerebelstrikesback();
  static std::shared_ptr<Target::Ranking::RankingeRebelStrikesBackGuild> Rankingerebelstrikesbackguild();
  static std::shared_ptr<Target::Ranking::RankingUnidentifiedSignalGuild> RankingUnidentifiedSignalGuild();
  static std::shared_ptr<Target::Ranking::RankingUnidentifiedSignalMemberPoint> RankingUnidentifiedSignalMemberPoint();
  static std::shared_ptr<Target::Ranking::RankingOccupationPlanetWar> RankingOccupationPlanetWar();
  static std::shared_ptr<Target::Ranking::RankingDarkZoneHallOfHonor> RankingDarkZoneHallOfHonor();
  // One target stands for both the ranking and the player-specific MyInfo record named for its
  // container.
  static std::shared_ptr<Target::Ranking::RankingDarkZone> RankingDarkZone();
  static std::shared_ptr<Target::Ranking::RankingDarkZoneDeepHallOfHonor> RankingDarkZoneDeepHallOfHonor();
  static std::shared_ptr<Target::Ranking::RankingDarkZoneDeep> RankingDarkZoneDeep();

 private:
  // Static, so the containers belong to the program and not to a category object: constructing a
  // second one would replace them for all callers.
  static std::shared_ptr<IManagedData<Target::Ranking::RankingGuildForce>> _guildForceRanking;
  static std::shared_ptr<IManagedData<Target::Ranking::RankingGuildKillCount>> _guildKillCountRanking;
  static std::shared_ptr<IManagedData<Target::Ranking::RankingUserForce>> _userForceRanking;
  static std::shared_ptr<IManagedData<Target::Ranking::RankingUserKillCount>> _userKillCountRanking;
  static std::shared_ptr<IManagedData<Target::Ranking::RankingUserCommandCenterLevel>> _userCommandCenterLevelRanking;
  static std::shared_ptr<IManagedData<Target::Ranking::RankingUserCommanderLevel>> _userCommanderLevelRanking;
  static std::shared_ptr<IManagedData<Target::Ranking::RankingSector>> _rankingSector;
  static std::shared_ptr<IManagedData<Target::Ranking::RankingPersonal>> _rankingPersonal;
  static std::shared_ptr<IManagedData<Target::Ranking::RankingeRebelStrikesBack>> _rankingerebelstrikesback;
  static std::shared_ptr<IManagedData<Target::Ranking::RankingeRebelStrikesBackGuild>> _rankingerebelstrikesbackguild;
  static std::shared_ptr<IManagedData<Target::Ranking::RankingUnidentifiedSignalGuild>> _rankingUnidentifiedSignalGuild;
  static std::shared_ptr<IManagedData<Target::Ranking::RankingUnidentifiedSignalMemberPoint>> _rankingUnidentifiedSignalMemberPoint;
  static std::shared_ptr<IManagedData<Target::Ranking::RankingOccupationPlanetWar>> _rankingOccupationPlanetWar;
  static std::shared_ptr<IManagedData<Target::Ranking::RankingDarkZoneHallOfHonor>> _rankingDarkZoneHallOfHonor;
  static std::shared_ptr<IManagedData<Target::Ranking::RankingDarkZone>> _rankingDarkZone;
  static std::shared_ptr<IManagedData<Target::Ranking::RankingDarkZoneDeepHallOfHonor>> _rankingDarkZoneDeepHallOfHonor;
  static std::shared_ptr<IManagedData<Target::Ranking::RankingDarkZoneDeep>> _rankingDarkZoneDeep;
};

}  // namespace Zov::Data
