/*
 * Exercises the fund center records, some built directly through their constructors and others
 * read from JSON text with Read. The tests then ask the records for what they derive from their
 * fields: parsed ids, product lookups, completion and reward flags, and data keys. The end-date
 * check depends on the current time, so it runs under a scoped context that replaces the
 * synchronized clock. The last test separates lists filled from JSON from a list that is filled
 * through its constructor.
 */
#include "data/records/fund_records.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "record_test_support.h"

namespace {

using namespace Zov::Data::Source::Packet;
using ZovTest::Read;

// The lambda captures now by value, so the provider stays valid after this function returns. Keep
// the result in a named variable: an unnamed temporary would be destroyed at the end of its
// statement, before the records are asked.
ZovTest::ScopedRecordContext ClockAt(double now) {
  RecordContext::Providers providers;
  providers.SynchronizedSecond = [now] { return now; };
  return ZovTest::ScopedRecordContext(std::move(providers));
}

TEST(FundRecordsTest, MenuAndRewardTabsAreParsedInOrder) {
  // Event ids arrive as text and become integers in the same order, while the end times stay keyed
  // by the original text, so 101 in the list is "101" in the map.
  FundCenterMenu menu({"101", "205"}, {{"101", 9000}}, 205);
  EXPECT_EQ(menu.EventIds, (std::vector<int32_t>{101, 205}));
  EXPECT_EQ(menu.EventEndTimes.at("101"), 9000);
  EXPECT_EQ(menu.DefaultShowEventKey, 205);
  // A leading space and a minus sign are both accepted: " 7" reads as 7 and "-3" as -3.
  EXPECT_EQ(FundCenterReward({" 7", "-3"}).RewardEventIds, (std::vector<int32_t>{7, -3}));
  // One unreadable id makes the whole construction throw; the valid "101" before it does not give
  // a partly filled menu.
  EXPECT_THROW(FundCenterMenu({"101", "x"}, {}, 0), std::invalid_argument);
  // 99999999999 is above the int32_t maximum of 2147483647. Overflow is reported with the same
  // exception type as malformed text, not with std::out_of_range.
  EXPECT_THROW(FundCenterReward({"99999999999"}), std::invalid_argument);
}

TEST(FundRecordsJsonTest, SpendingRewardStepsAndTheirLookup) {
  auto pay = Read<FundRecordPayProduct>(R"({"ID": 4, "START_DATE": 100, "END_DATE": 0, "RECORD_PAID_GOLD": 300,
      "PRODUCT": [{"ID": 1, "PAID_GOLD": 100, "GOLD_AMOUNT": 10, "STATE": 2,
                   "ITEM": [{"COM_ID": 1, "ITEM_ID": 1001, "AMOUNT": 2, "ACCENT": 1}]},
                  {"ID": 2, "PAID_GOLD": 500, "STATE": 0}]})");
  // ASSERT ends the test on failure, which keeps the dereferences and indexing below from touching
  // a missing product or item.
  ASSERT_EQ(pay->PRODUCT.size(), 2u);
  // The argument is matched against the product's ID, not its position: 1 gives the first entry, 2
  // the second, and 3, which no product has, gives null.
  const auto* first = pay->GetProduct(1);
  ASSERT_NE(first, nullptr);
  ASSERT_EQ(first->ITEM.size(), 1u);
  EXPECT_EQ(first->ITEM[0].ACCENT, 1);
  EXPECT_EQ(pay->GetProduct(2)->PAID_GOLD, 500);
  EXPECT_EQ(pay->GetProduct(3), nullptr);
  // A nested record's full name joins the outer and inner type with a dot, not with the C++ double
  // colon.
  EXPECT_EQ(FundRecordPayProduct::Item::StaticRecordInfo().FullName(),
            "Zov.Data.Source.Packet.FundRecordPayProduct.Item");
}

TEST(FundRecordsTest, SpendingRewardPassesAtZeroOrAfterItsEnd) {
  // The half second puts the clock between two whole end dates: 1000 has passed at 1000.5 and 1001
  // has not. The variable has to outlive the loop, because IsPassed is called there.
  auto clock = ClockAt(1000.5);
  const struct {
    int64_t end_date;
    bool passed;
  } cases[] = {{0, true}, {999, true}, {1000, true}, {1001, false}, {5000, false}};
  for (const auto& c : cases) {
    FundRecordPayProduct pay;
    pay.END_DATE = c.end_date;
    // An END_DATE of 0 counts as passed, so zero does not mean an offer without an end. The
    // streamed end date tells which case failed.
    EXPECT_EQ(pay.IsPassed(), c.passed) << c.end_date;
  }
}

TEST(FundRecordsJsonTest, BuildingFundMissionsAndTheOtherOfferFlags) {
  auto building = Read<FundBuildingProduct>(R"({"ID": 1, "IS_BUY": 1,
      "MISSION": [{"mission_id": "m1", "value": 3, "flags": 3}, {"mission_id": "m2", "flags": 2}]})");
  EXPECT_TRUE(building->IsBuyProduct());
  ASSERT_EQ(building->MISSION.size(), 2u);
  // A mission with flags 3 is complete and one with flags 2 is not, so m2 alone holds the result
  // at false until its flags are raised to 3.
  EXPECT_FALSE(building->IsCompleteAllMissions());
  building->MISSION[1].flags = 3;
  EXPECT_TRUE(building->IsCompleteAllMissions());
  EXPECT_TRUE(FundBuildingProduct().IsCompleteAllMissions());  // no missions

  auto book = Read<FundAttendanceBookProduct>(R"({"ID": 2, "ITEM": [{"ITEM_ID": 1, "STATE": 2}, {"ITEM_ID": 2, "STATE": 0}]})");
  // Neither state 2 nor state 0 leaves a reward to collect. One item in ReadyToReward is enough to
  // turn the answer to true, even though the other item stays at 2.
  EXPECT_FALSE(book->IsLeftReward());
  book->ITEM[1].STATE = static_cast<int32_t>(FundAttendanceBookProduct::State::ReadyToReward);
  EXPECT_TRUE(book->IsLeftReward());

  auto bonus = Read<FundDateBonusProduct>(R"({"ID": 3, "TAG": 2, "IS_BUY": 0, "DAYS": 7,
      "ITEM": [{"ITEM_ID": 5, "AMOUNT": 1}], "REFRESH_ITEM": [{"ITEM_ID": 6, "AMOUNT": 2}]})");
  EXPECT_FALSE(bonus->IsBuyProduct());
  // TAG is held as a plain integer, so it has to be cast before it can be compared with the enum;
  // 2 corresponds to Hot.
  EXPECT_EQ(static_cast<FundDateBonusProduct::Tag>(bonus->TAG), FundDateBonusProduct::Tag::Hot);
  EXPECT_EQ(bonus->REFRESH_ITEM[0].AMOUNT, 2);

  auto beginner = Read<FundCenterBeginnerPayProduct>(R"({"STATE": 1, "ITEM": [{"ITEM_ID": 9}]})");
  EXPECT_TRUE(beginner->ShouldRecieve());
  EXPECT_EQ(beginner->ITEM[0].ITEM_ID, 9);
}

TEST(FundRecordsJsonTest, VoyageLogAndContinuousPayment) {
  auto voyage = Read<FundCenterVoyageLogProduct>(R"({"ID": 1, "LEVEL": 4, "PREMIUM": 1, "WEEK": 2,
      "MISSION": [{"mission_id": "v1", "value": 1, "flags": 1, "goal": 5, "premium_flag": 1, "week": 2}],
      "REWARD": [1, 2], "REWARD_PREMIUM": [1]})");
  // Checked before the mission is indexed, since reading element 0 of an empty vector would be
  // undefined behaviour.
  ASSERT_EQ(voyage->MISSION.size(), 1u);
  EXPECT_EQ(voyage->MISSION[0].goal, 5);
  EXPECT_EQ(voyage->REWARD, (std::vector<int32_t>{1, 2}));

  auto pay = Read<FundCenterContinuePayProduct>(R"({"NAME": "n", "COMPLETE_REWARD": [{"ITEM_ID": 3, "AMOUNT": 1}],
      "MISSION": [{"DAY": 1, "PAID_GOLD": 50, "ITEM": [{"ITEM_ID": 4, "ACCENT": 1}]}]})");
  ASSERT_EQ(pay->MISSION.size(), 1u);
  EXPECT_EQ(pay->MISSION[0].ITEM[0].ITEM_ID, 4);
  EXPECT_EQ(pay->COMPLETE_REWARD[0].ITEM_ID, 3);
}

TEST(FundRecordsTest, OfferListsHoldTheirCallsListUnderTheirOwnKeys) {
  // The pairs hold their own key vectors, so the temporary records may be destroyed as soon as the
  // table is built.
  const std::pair<std::vector<std::string>, const char*> cases[] = {
      {FundCenterAdvanceAuthList().DataKeys(), "Zov.Data.Source.Packet.FundCenterAdvanceAuthList"},
      {FundCenterBankList().DataKeys(), "Zov.Data.Source.Packet.FundCenterBankList"},
      {FundCenterBeginnerPayList().DataKeys(), "Zov.Data.Source.Packet.FundCenterBeginnerPayList"},
      {FundCenterDateBonusList().DataKeys(), "Zov.Data.Source.Packet.FundCenterDateBonusList"},
      {FundCenterBuildingList().DataKeys(), "Zov.Data.Source.Packet.FundCenterBuildingList"},
      {FundCenterAttendanceBookList().DataKeys(), "Zov.Data.Source.Packet.FundCenterAttendanceBookList"},
      {FundCenterRecordPayList().DataKeys(), "Zov.Data.Source.Packet.FundCenterRecordPayList"},
      {FundCenterContinueList().DataKeys(), "Zov.Data.Source.Packet.FundCenterContinueList"},
      {FundCenterVoyageLogList().DataKeys(), "Zov.Data.Source.Packet.FundCenterVoyageLogList"},
      {FundCenterMenu().DataKeys(), "Zov.Data.Source.Packet.FundCenterMenu"},
      {FundCenterBankWithdraw(true, 5).DataKeys(), "Zov.Data.Source.Packet.FundCenterBankWithdraw"},
  };
  // Comparing whole vectors also checks the count: a record that returned a second key would fail
  // even if the first one matched.
  for (const auto& [keys, expected] : cases) EXPECT_EQ(keys, std::vector<std::string>{expected});

  // A list passed to the constructor does fill fund_list, in contrast to the JSON read further
  // down.
  FundBankProduct bank;
  bank.KEY = 3;
  FundCenterBankList list({bank});
  ASSERT_EQ(list.fund_list.size(), 1u);
  EXPECT_EQ(list.fund_list[0].KEY, 3);
  // Built by the client: a list in JSON is not read.
  EXPECT_TRUE(Read<FundCenterBankList>(R"({"fund_list": [{"KEY": 1}]})")->fund_list.empty());
}

}  // namespace
