/*
 * Gives the client one place to read and replace the fund centre's data. Both the accessors and
 * the containers behind them are static, so callers go through the class and need no instance,
 * while an instance serves to run Init() when it is built or reset. Reading hands out a shared
 * pointer to a target. Writing goes through the overload of the same name that takes a value,
 * which also tells the listeners. Init() has to run before the accessors have containers to work
 * on.
 */
#pragma once
// The FundCenter category: the fund centre's menu, offer lists, payment
// records, voyage log pass and rewardable marker.
#include <memory>

#include "data/store/manager.h"

namespace Zov::Data::Target {
// Forward declarations are enough here, because a shared_ptr may name an incomplete type. A source
// file that reads a member of one of these targets must include its full definition.
class OnFundCenterMenu;
class OnFundCenterBankList;
class OnFundCenterAdvanceAuthList;
class OnFundCenterBeginnerPayList;
class OnFundCenterContinuePayList;
class OnFundCenterDateBonusList;
class OnFundCenterBuildingList;
class OnFundCenterAttendanceBookList;
class OnFundCenterRecordPayList;
class OnFundCenterVoyageLogList;
class OnFundCenterReward;
}  // namespace Zov::Data::Target

namespace Zov::Data {

class Manager::FundCenter : public Manager::IDataCategory {
 public:
  // A virtual call inside a constructor resolves to this class's own Init(), so an override in a
  // class derived from this one would not run here.
  FundCenter() { Init(); }
  // Makes the 13 containers in their fixed order and keeps the first 11.
  void Init() override;
  // Resetting is the same work as first creation, so Init() must stay repeatable.
  void Reset() override { Init(); }

  // The current target of each kept container; a setter replaces the target
  // and runs the container's change callbacks.
  static std::shared_ptr<Target::OnFundCenterMenu> Menu();
  // Replacing the target leaves pointers handed out earlier by Menu() on the old object, so read
  // it again after a change.
  static void Menu(const std::shared_ptr<Target::OnFundCenterMenu>& value);
  static std::shared_ptr<Target::OnFundCenterBankList> BankList();
  static void BankList(const std::shared_ptr<Target::OnFundCenterBankList>& value);
  static std::shared_ptr<Target::OnFundCenterAdvanceAuthList> AdvanceAuthList();
  static void AdvanceAuthList(const std::shared_ptr<Target::OnFundCenterAdvanceAuthList>& value);
  static std::shared_ptr<Target::OnFundCenterBeginnerPayList> BeginnerPayList();
  static void BeginnerPayList(const std::shared_ptr<Target::OnFundCenterBeginnerPayList>& value);
  static std::shared_ptr<Target::OnFundCenterContinuePayList> ContinuePayList();
  static void ContinuePayList(const std::shared_ptr<Target::OnFundCenterContinuePayList>& value);
  static std::shared_ptr<Target::OnFundCenterDateBonusList> DateBonusList();
  static void DateBonusList(const std::shared_ptr<Target::OnFundCenterDateBonusList>& value);
  static std::shared_ptr<Target::OnFundCenterBuildingList> BuildingList();
  static void BuildingList(const std::shared_ptr<Target::OnFundCenterBuildingList>& value);
  static std::shared_ptr<Target::OnFundCenterAttendanceBookList> AttendanceBookList();
  static void AttendanceBookList(const std::shared_ptr<Target::OnFundCenterAttendanceBookList>& value);
  static std::shared_ptr<Target::OnFundCenterRecordPayList> RecordPayList();
  static void RecordPayList(const std::shared_ptr<Target::OnFundCenterRecordPayList>& value);
  static std::shared_ptr<Target::OnFundCenterVoyageLogList> VoyageLogList();
  static void VoyageLogList(const std::shared_ptr<Target::OnFundCenterVoyageLogList>& value);
  static std::shared_ptr<Target::OnFundCenterReward> Rewardable();
  static void Rewardable(const std::shared_ptr<Target::OnFundCenterReward>& value);

 private:
  // One set for the whole program: building a second FundCenter runs Init() on these same fields.
  static std::shared_ptr<IManagedData<Target::OnFundCenterMenu>> _menu;
  static std::shared_ptr<IManagedData<Target::OnFundCenterBankList>> _bankList;
  static std::shared_ptr<IManagedData<Target::OnFundCenterAdvanceAuthList>> _advanceAuthList;
  static std::shared_ptr<IManagedData<Target::OnFundCenterBeginnerPayList>> _beginnerPayList;
  static std::shared_ptr<IManagedData<Target::OnFundCenterContinuePayList>> _continuePayList;
  static std::shared_ptr<IManagedData<Target::OnFundCenterDateBonusList>> _dateBonusList;
  static std::shared_ptr<IManagedData<Target::OnFundCenterBuildingList>> _buildingList;
  static std::shared_ptr<IManagedData<Target::OnFundCenterAttendanceBookList>> _attendanceBookList;
  static std::shared_ptr<IManagedData<Target::OnFundCenterRecordPayList>> _recordPayList;
  static std::shared_ptr<IManagedData<Target::OnFundCenterVoyageLogList>> _voyageLogList;
  static std::shared_ptr<IManagedData<Target::OnFundCenterReward>> _rewardable;
};

}  // namespace Zov::Data
