/*
 * Turns the server's text lists of fund event ids into numbers, answers small questions about fund
 * products, and registers the fund record types. The two constructors taking text lists share one
 * strict parser, so a record either holds every id or is not built at all. The product queries are
 * const and work on the record's own fields; only the expiry check also consults RecordContext.
 * Each type passed to RegisterRecord also has a ZOV_RECORD_DEFINE line at the end, so a new fund
 * record needs an entry in both places.
 */
#include "data/records/fund_records.h"

#include <algorithm>
#include <stdexcept>

#include "data/records/record_context.h"
#include "data/records/record_text.h"

namespace Zov::Data::Source::Packet {

namespace {
// Converts all texts or throws. Order and duplicates are kept, so "12", "7", "12" gives 12, 7, 12,
// and an empty list gives an empty result.
std::vector<int32_t> ParseEventIds(const std::vector<std::string>& texts) {
  std::vector<int32_t> ids;
  ids.reserve(texts.size());
  for (const auto& text : texts) {
    auto id = TryParseInt32(text);
    // Both callers run this inside a member initialiser, so the exception leaves their constructor
    // and no half-filled record exists. The message quotes the offending text.
    if (!id) throw std::invalid_argument("Input string was not in a correct format: '" + text + "'");
    ids.push_back(*id);
  }
  return ids;
}
}  // namespace

// Each initialiser reads a different parameter, so the order in which the header declares the
// members does not matter here. Only the menu texts are parsed; the end times are moved in
// unchanged.
FundCenterMenu::FundCenterMenu(const std::vector<std::string>& menu, Zov::X::Dict<int64_t> date,
                               int32_t menu_init)
    : EventIds(ParseEventIds(menu)), EventEndTimes(std::move(date)), DefaultShowEventKey(menu_init) {}

FundCenterReward::FundCenterReward(const std::vector<std::string>& reward) : RewardEventIds(ParseEventIds(reward)) {}

// A mission counts only when its flags equal exactly 3; 1 or 2 leaves the product incomplete, and
// so would 7, since this is no bit test. With no missions the answer is true.
bool FundBuildingProduct::IsCompleteAllMissions() const {
  return std::all_of(MISSION.begin(), MISSION.end(), [](const Mission& m) { return m.flags == 3; });
}

// One item in the ReadyToReward state is enough; an empty ITEM gives false. STATE is a plain
// integer, hence the cast of the enum value.
bool FundAttendanceBookProduct::IsLeftReward() const {
  return std::any_of(ITEM.begin(), ITEM.end(),
                     [](const Item& item) { return item.STATE == static_cast<int32_t>(State::ReadyToReward); });
}

// Searches in list order, so the first of several products with the same ID wins; null means no
// match, and callers must check for it.
const FundRecordPayProduct::Product* FundRecordPayProduct::GetProduct(int32_t productId) const {
  for (const auto& step : PRODUCT) {
    // The loop variable is a reference, so this address points into PRODUCT itself. The record
    // keeps ownership, and the pointer must not be used after the record is gone or PRODUCT has
    // been changed.
    if (step.ID == productId) return &step;
  }
  return nullptr;
}

// An END_DATE of 0 counts as passed at once, without asking RecordContext; it does not mean "no
// end".
bool FundRecordPayProduct::IsPassed() const { return END_DATE == 0 || RecordContext::IsPassed(END_DATE); }

void RegisterFundRecords() {
  using namespace Zov::X;
  RegisterRecord<FundCenterMenu>();
  RegisterRecord<FundCenterReward>();
  RegisterRecord<FundAdvanceAuthProduct>();
  RegisterRecord<FundBankProduct>();
  RegisterRecord<BeginnerPayItem>();
  RegisterRecord<FundCenterBeginnerPayProduct>();
  RegisterRecord<FundDateBonusProduct>();
  // Nested types need their own call, as registering the outer product does not name them. The
  // three Item types registered here are distinct despite the shared short name, so they must stay
  // qualified.
  RegisterRecord<FundDateBonusProduct::Item>();
  RegisterRecord<FundBuildingProduct>();
  RegisterRecord<FundAttendanceBookProduct>();
  RegisterRecord<FundAttendanceBookProduct::Item>();
  RegisterRecord<FundRecordPayProduct>();
  RegisterRecord<FundRecordPayProduct::Item>();
  RegisterRecord<FundRecordPayProduct::Product>();
  RegisterRecord<ContinuePayItem>();
  RegisterRecord<ContinuePayMission>();
  RegisterRecord<FundCenterContinuePayProduct>();
  RegisterRecord<FundCenterVoyageLogProduct>();
  RegisterRecord<FundCenterItem>();
  RegisterRecord<FundCenterProduct>();
  RegisterRecord<FundCenterAdvanceAuthList>();
  RegisterRecord<FundCenterBankList>();
  RegisterRecord<FundCenterBeginnerPayList>();
  RegisterRecord<FundCenterDateBonusList>();
  RegisterRecord<FundCenterBuildingList>();
  RegisterRecord<FundCenterAttendanceBookList>();
  RegisterRecord<FundCenterRecordPayList>();
  RegisterRecord<FundCenterContinueList>();
  RegisterRecord<FundCenterVoyageLogList>();
  RegisterRecord<FundCenterBankWithdraw>();
  RegisterRecord<FundCenterBankBuy>();
}

}  // namespace Zov::Data::Source::Packet

// The record infos of fund_records.h.
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::FundCenterMenu)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::FundCenterReward)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::FundAdvanceAuthProduct)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::FundBankProduct)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::BeginnerPayItem)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::FundCenterBeginnerPayProduct)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::FundDateBonusProduct)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::FundDateBonusProduct::Item)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::FundBuildingProduct)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::FundAttendanceBookProduct)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::FundAttendanceBookProduct::Item)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::FundRecordPayProduct)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::FundRecordPayProduct::Item)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::FundRecordPayProduct::Product)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::ContinuePayItem)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::ContinuePayMission)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::FundCenterContinuePayProduct)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::FundCenterVoyageLogProduct)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::FundCenterItem)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::FundCenterProduct)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::FundCenterBankWithdraw)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::FundCenterBankBuy)

// The record infos of the kinds declared by macro in fund_records.h.
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::FundCenterAdvanceAuthList)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::FundCenterBankList)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::FundCenterBeginnerPayList)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::FundCenterDateBonusList)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::FundCenterBuildingList)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::FundCenterAttendanceBookList)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::FundCenterRecordPayList)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::FundCenterContinueList)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::FundCenterVoyageLogList)
