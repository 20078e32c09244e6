#pragma once
// The Council category: the sector council's targets (status, hacking,
// contribution ranking, abilities, top 100, activity log, consul history,
// occupation) and the forced-move command of the council hall.
#include <memory>
#include <string>

#include "data/store/manager.h"
#include "data/tables/row_ref.h"

namespace Zov::Data::Target {
class CouncilInfo;
class CouncilHackingInfo;
class CouncilContributeRanking;
class CouncilAbilityInfo;
class CouncilTop100UserList;
class CouncilActivityLogList;
class CouncilConsulList;
class CouncilOccupyInfo;
}  // namespace Zov::Data::Target

namespace Zov::Data {

class Manager::Council : public Manager::IDataCategory {
 public:
  Council() { Init(); }
  // Makes the 10 containers in their fixed order and keeps the first 8.
  void Init() override;
  void Reset() override { Init(); }

  // The current target of each kept container.
  static std::shared_ptr<Target::CouncilInfo> CouncilInfo();
  static std::shared_ptr<Target::CouncilHackingInfo> CouncilHackingInfo();
  static std::shared_ptr<Target::CouncilContributeRanking> CouncilContributeRanking();
  static std::shared_ptr<Target::CouncilAbilityInfo> CouncilAbilityInfo();
  static std::shared_ptr<Target::CouncilTop100UserList> CouncilTop100UserList();
  static std::shared_ptr<Target::CouncilActivityLogList> CouncilLogList();
  static std::shared_ptr<Target::CouncilConsulList> CouncilConsulHistory();
  static std::shared_ptr<Target::CouncilOccupyInfo> CouncilOccupyInfo();

  // The forced-move command of the council hall. Process-wide: neither Init
  // nor a store reset touches them; the end of the command clears them.
  // The targeting mode is on: the next station tap offers the station.
  static bool ForceMoveCommand;
  // The council hall row of the action being targeted (its KEY and _NAME),
  // read from the tables as they are when it is used: the mode outlives a
  // session restart, which loads the tables again.
  static Table::RowRef<Table::council_hallTableItem> CouncilFieldActionTableItem;
  // Asks the player to confirm the action on the tapped station; on Yes
  // sends the ability call, and its completion ends the command.
  static void ShowForceMoveCommand(const std::string& ownerName, const std::string& accountId);

 private:
  static std::shared_ptr<IManagedData<Target::CouncilInfo>> _councilInfo;
  static std::shared_ptr<IManagedData<Target::CouncilHackingInfo>> _councilHackingInfo;
  static std::shared_ptr<IManagedData<Target::CouncilContributeRanking>> _councilContributeRanking;
  static std::shared_ptr<IManagedData<Target::CouncilAbilityInfo>> _councilAbilityInfo;
  static std::shared_ptr<IManagedData<Target::CouncilTop100UserList>> _councilTop100UserList;
  static std::shared_ptr<IManagedData<Target::CouncilActivityLogList>> _councilLogList;
  static std::shared_ptr<IManagedData<Target::CouncilConsulList>> _councilConsulHistory;
  static std::shared_ptr<IManagedData<Target::CouncilOccupyInfo>> _councilOccupyInfo;
};

}  // namespace Zov::Data
