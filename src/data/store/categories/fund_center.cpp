/*
 * Sets up the fund centre's containers and gives paired access to the targets they hold. Init
 * creates a container with a fresh target for each static pointer. After that, a method called
 * without an argument reads the target through ValueOf, and the same name called with a pointer
 * replaces it through SetValueOf. Init has to come first, because until then the pointers are
 * null. The menu, the lists and the reward state sit in separate containers, so a setter call
 * addresses just its own. The two bank actions are created here too but have no accessors.
 */
#include "data/store/categories/fund_center.h"

#include "data/state/progress/fund_center_targets.h"
#include "data/store/categories/category_access.h"
#include "data/store/managed_data.h"

namespace Zov::Data {

namespace P = Source::Packet;
namespace T = Target;
using detail::SetValueOf;
using detail::ValueOf;

// There is one set of these for the whole program, however many category objects exist. A new
// member needs a definition here, a container in Init and a pair of accessors.
std::shared_ptr<IManagedData<T::OnFundCenterMenu>> Manager::FundCenter::_menu;
std::shared_ptr<IManagedData<T::OnFundCenterBankList>> Manager::FundCenter::_bankList;
std::shared_ptr<IManagedData<T::OnFundCenterAdvanceAuthList>> Manager::FundCenter::_advanceAuthList;
std::shared_ptr<IManagedData<T::OnFundCenterBeginnerPayList>> Manager::FundCenter::_beginnerPayList;
std::shared_ptr<IManagedData<T::OnFundCenterContinuePayList>> Manager::FundCenter::_continuePayList;
std::shared_ptr<IManagedData<T::OnFundCenterDateBonusList>> Manager::FundCenter::_dateBonusList;
std::shared_ptr<IManagedData<T::OnFundCenterBuildingList>> Manager::FundCenter::_buildingList;
std::shared_ptr<IManagedData<T::OnFundCenterAttendanceBookList>> Manager::FundCenter::_attendanceBookList;
std::shared_ptr<IManagedData<T::OnFundCenterRecordPayList>> Manager::FundCenter::_recordPayList;
std::shared_ptr<IManagedData<T::OnFundCenterVoyageLogList>> Manager::FundCenter::_voyageLogList;
std::shared_ptr<IManagedData<T::OnFundCenterReward>> Manager::FundCenter::_rewardable;

// Another call assigns new containers with new targets, so values stored through the setters are
// lost. An old target stays usable for whoever still holds it, but the getters no longer return
// it.
void Manager::FundCenter::Init() {
  // Create is given a ready-made target, so Menu() and its siblings have an object to return
  // before any data has come in. No record types are named in this function, so what feeds a
  // target has to be looked up at its class.
  _menu = ManagedData<T::OnFundCenterMenu>::Create(std::make_shared<T::OnFundCenterMenu>());
  _bankList = ManagedData<T::OnFundCenterBankList>::Create(std::make_shared<T::OnFundCenterBankList>());
  _advanceAuthList = ManagedData<T::OnFundCenterAdvanceAuthList>::Create(std::make_shared<T::OnFundCenterAdvanceAuthList>());
  _beginnerPayList = ManagedData<T::OnFundCenterBeginnerPayList>::Create(std::make_shared<T::OnFundCenterBeginnerPayList>());
  _continuePayList = ManagedData<T::OnFundCenterContinuePayList>::Create(std::make_shared<T::OnFundCenterContinuePayList>());
  _dateBonusList = ManagedData<T::OnFundCenterDateBonusList>::Create(std::make_shared<T::OnFundCenterDateBonusList>());
  _buildingList = ManagedData<T::OnFundCenterBuildingList>::Create(std::make_shared<T::OnFundCenterBuildingList>());
  _attendanceBookList = ManagedData<T::OnFundCenterAttendanceBookList>::Create(std::make_shared<T::OnFundCenterAttendanceBookList>());
  _recordPayList = ManagedData<T::OnFundCenterRecordPayList>::Create(std::make_shared<T::OnFundCenterRecordPayList>());
  _voyageLogList = ManagedData<T::OnFundCenterVoyageLogList>::Create(std::make_shared<T::OnFundCenterVoyageLogList>());
  _rewardable = ManagedData<T::OnFundCenterReward>::Create(std::make_shared<T::OnFundCenterReward>());
  // Registered for the screens that look them up, not held here.
  ManagedData<T::OnFundCenterBankBuy>::Create(std::make_shared<T::OnFundCenterBankBuy>());
  // The pointers returned for this and the buy container are dropped. Removing the two calls
  // because their results go unused would take the containers away from the screens.
  ManagedData<T::OnFundCenterBankWithdraw>::Create(std::make_shared<T::OnFundCenterBankWithdraw>());
}

// Returns the target held now, shared with its other holders, so a change made through the pointer
// is visible to them too. Such a direct change does not pass through SetValueOf and so does not
// run the callbacks that the setter does.
std::shared_ptr<T::OnFundCenterMenu> Manager::FundCenter::Menu() { return ValueOf(_menu); }
// Replaces the whole target and merges nothing: what the old menu held and the new one lacks is
// gone. Setting the object that is already held still runs the change callbacks.
void Manager::FundCenter::Menu(const std::shared_ptr<T::OnFundCenterMenu>& value) { SetValueOf(_menu, value); }
std::shared_ptr<T::OnFundCenterBankList> Manager::FundCenter::BankList() { return ValueOf(_bankList); }
void Manager::FundCenter::BankList(const std::shared_ptr<T::OnFundCenterBankList>& value) { SetValueOf(_bankList, value); }
std::shared_ptr<T::OnFundCenterAdvanceAuthList> Manager::FundCenter::AdvanceAuthList() { return ValueOf(_advanceAuthList); }
void Manager::FundCenter::AdvanceAuthList(const std::shared_ptr<T::OnFundCenterAdvanceAuthList>& value) { SetValueOf(_advanceAuthList, value); }
std::shared_ptr<T::OnFundCenterBeginnerPayList> Manager::FundCenter::BeginnerPayList() { return ValueOf(_beginnerPayList); }
void Manager::FundCenter::BeginnerPayList(const std::shared_ptr<T::OnFundCenterBeginnerPayList>& value) { SetValueOf(_beginnerPayList, value); }
std::shared_ptr<T::OnFundCenterContinuePayList> Manager::FundCenter::ContinuePayList() { return ValueOf(_continuePayList); }
void Manager::FundCenter::ContinuePayList(const std::shared_ptr<T::OnFundCenterContinuePayList>& value) { SetValueOf(_continuePayList, value); }
std::shared_ptr<T::OnFundCenterDateBonusList> Manager::FundCenter::DateBonusList() { return ValueOf(_dateBonusList); }
void Manager::FundCenter::DateBonusList(const std::shared_ptr<T::OnFundCenterDateBonusList>& value) { SetValueOf(_dateBonusList, value); }
std::shared_ptr<T::OnFundCenterBuildingList> Manager::FundCenter::BuildingList() { return ValueOf(_buildingList); }
void Manager::FundCenter::BuildingList(const std::shared_ptr<T::OnFundCenterBuildingList>& value) { SetValueOf(_buildingList, value); }
std::shared_ptr<T::OnFundCenterAttendanceBookList> Manager::FundCenter::AttendanceBookList() { return ValueOf(_attendanceBookList); }
void Manager::FundCenter::AttendanceBookList(const std::shared_ptr<T::OnFundCenterAttendanceBookList>& value) { SetValueOf(_attendanceBookList, value); }
std::shared_ptr<T::OnFundCenterRecordPayList> Manager::FundCenter::RecordPayList() { return ValueOf(_recordPayList); }
void Manager::FundCenter::RecordPayList(const std::shared_ptr<T::OnFundCenterRecordPayList>& value) { SetValueOf(_recordPayList, value); }
std::shared_ptr<T::OnFundCenterVoyageLogList> Manager::FundCenter::VoyageLogList() { return ValueOf(_voyageLogList); }
void Manager::FundCenter::VoyageLogList(const std::shared_ptr<T::OnFundCenterVoyageLogList>& value) { SetValueOf(_voyageLogList, value); }
// Held on its own and not worked out from the lists on reading, so it shows what was last stored
// here, whatever the lists contain.
std::shared_ptr<T::OnFundCenterReward> Manager::FundCenter::Rewardable() { return ValueOf(_rewardable); }
void Manager::FundCenter::Rewardable(const std::shared_ptr<T::OnFundCenterReward>& value) { SetValueOf(_rewardable, value); }

}  // namespace Zov::Data
