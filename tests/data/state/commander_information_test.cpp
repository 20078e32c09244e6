// The commander's information, another player's commander, the level-up
// flag, the battle counters and the profile image cache.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/records/commander_records.h"
#include "data/state/commander/commander_targets.h"
#include "data/state/commander/target_profile.h"
#include "data/state/state_seams.h"
#include "data/store/categories/commander.h"
#include "data/store/manager.h"
#include "data/tables/commander_tables.h"
#include "data/tables/manager_decl.h"
#include "support/loop_fixture.h"

namespace {

using Zov::Data::Manager;
namespace P = Zov::Data::Source::Packet;
namespace T = Zov::Data::Target;
namespace Table = Zov::Table;

// Drives the commander targets through the global store: records go in by UpdateSourceData and the
// targets are read back from the Manager. Reported levels are collected by a seam.
class CommanderInformationTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    // Only level 4 has a row, so level 5 finds an experience stack below it and level 1 finds
    // none.
    ASSERT_TRUE(Table::Manager::commander_exp.LoadTable(R"([{"LEVEL":4,"EXP_STACK":1000}])", false));
    // The store is global, so each test starts by dropping what an earlier one left in it.
    Manager::Reset();
    // Reports for other targets are ignored, so the list holds commander levels alone.
    Zov::Data::StateSeamsOf().ReportTriggerLevel = [this](const std::string& target, int32_t level) {
      if (target == "Commander") levels.push_back(level);
    };
  }
  static std::shared_ptr<P::Commander> Commander(int32_t level, int32_t exp) {
    auto record = std::make_shared<P::Commander>();
    record->level = level;
    record->exp = exp;
    return record;
  }
  std::vector<int32_t> levels;
};

TEST_F(CommanderInformationTest, ExperienceStackLevelFactsAndTheLevelUpFlag) {
  // Both targets are fetched once and read after several updates, which works because the store
  // updates them in place.
  const auto info = Manager::Commander::Information();
  const auto reward = Manager::Commander::LevelUpReward();
  Manager::UpdateSourceData({Commander(1, 250)});
  // There is no row for level 0, so nothing is added to the 250.
  EXPECT_EQ(info->expStack, 250);
  Manager::UpdateSourceData({Commander(1, 250)});
  EXPECT_FALSE(reward->CheckAndClearLevelUpFlag()) << "neither the first record nor the same level raises it";
  Manager::UpdateSourceData({Commander(5, 250)});
  // The stack of the previous level is added: 1000 from the row of level 4, plus 250.
  EXPECT_EQ(info->expStack, 1250);
  EXPECT_TRUE(reward->CheckAndClearLevelUpFlag());
  // Asking clears the flag, so a single level change is reported once.
  EXPECT_FALSE(reward->CheckAndClearLevelUpFlag());
  Manager::UpdateSourceData({Commander(4, 0)});  // down counts too
  EXPECT_TRUE(reward->CheckAndClearLevelUpFlag());
  // The level is reported for each record, even the repeated 1 that left the flag down.
  EXPECT_EQ(levels, (std::vector<int32_t>{1, 1, 5, 4}));
}

TEST_F(CommanderInformationTest, AnotherCommanderKeepsDetailedPiecesAndFollowsTheBlockList) {
  auto other = std::make_shared<P::CommanderOther>();
  other->account_id = "acc9";
  other->commander = std::make_shared<P::CommanderOther::Information>();
  other->commander->nickname = "Rook";
  other->commander->guild_id = 3;
  // Only the low 32 bits are the server number: the 7 in the upper half is dropped and 12 remains.
  other->commander->server_id = (int64_t{7} << 32) | 12;
  // The second slot names a piece without an entry in equipment_detail, so it is left out and one
  // piece remains.
  other->commander->equipment = {{"2301", "p1"}, {"2302", "missing"}};
  P::EquipItem detail;
  detail.id = "p1";
  detail.item_key = 8001;
  detail.grade = 4;
  detail.equip_hero_id = "someone";
  other->commander->equipment_detail["p1"] = detail;
  other->commander->battle_info = std::make_shared<P::BattleInformation>();
  other->commander->battle_info->win = 6;
  other->commander->equipment_view = 1;
  Manager::UpdateSourceData({other});
  const auto held = Manager::Commander::CommanderInfromationOther();
  EXPECT_EQ(held->Nickname, "Rook");
  EXPECT_TRUE(held->IsGuildJoined());
  EXPECT_EQ(held->SeverId, 12);
  EXPECT_EQ(held->Win, 6);
  EXPECT_TRUE(held->EquipmentView);
  ASSERT_EQ(held->Equipments.size(), 1u);
  EXPECT_EQ(held->Equipments.at("2301").item_key, 8001);
  EXPECT_EQ(held->Equipments.at("2301").grade, 4);
  // The piece is not a full copy of the detail: key and grade are taken over, but the id stays
  // empty.
  EXPECT_EQ(held->Equipments.at("2301").id, "");
  EXPECT_FALSE(held->IsBlocked());
  // The block list arrives as its own record after the commander, and the target already held must
  // react to it by account id.
  Manager::UpdateSourceData({std::make_shared<P::CommanderUpdateBlockList>(std::vector<std::string>{"acc9"})});
  EXPECT_TRUE(held->IsBlocked());
}

TEST_F(CommanderInformationTest, AnotherCommanderKeepsTheRecordsSlotOrderAndForgetsThePreviousPlayer) {
  auto other = std::make_shared<P::CommanderOther>();
  other->account_id = "acc1";
  other->commander = std::make_shared<P::CommanderOther::Information>();
  other->commander->nickname = "Rook";
  other->commander->level = 30;
  other->commander->guild_id = 3;
  // Deliberately unsorted slots: the target has to keep 2306, 2301, 2304 as given, which a
  // container sorted by key would not.
  other->commander->equipment = {{"2306", "p6"}, {"2301", "p1"}, {"2304", "p4"}};
  for (const char* id : {"p1", "p4", "p6"}) {
    P::EquipItem detail;
    // Each piece needs a detail entry, or its slot would be dropped and the order check would
    // fail.
    detail.item_key = 8000;
    other->commander->equipment_detail[id] = detail;
  }
  other->commander->battle_info = std::make_shared<P::BattleInformation>();
  other->commander->battle_info->win = 6;
  Manager::UpdateSourceData({other});
  const auto held = Manager::Commander::CommanderInfromationOther();
  std::vector<std::string> slots;
  for (const auto& [slot, piece] : held->Equipments) slots.push_back(slot);
  EXPECT_EQ(slots, (std::vector<std::string>{"2306", "2301", "2304"}));

  // Has an account id but no commander, equipment or battle values. Applying it must reset every
  // field checked below, or the first player's data would show under acc2.
  auto bare = std::make_shared<P::CommanderOther>();
  bare->account_id = "acc2";
  Manager::UpdateSourceData({bare});
  EXPECT_EQ(held->AccoundId, "acc2");
  EXPECT_EQ(held->Nickname, "");
  EXPECT_EQ(held->Level, 0);
  EXPECT_FALSE(held->IsGuildJoined());
  EXPECT_EQ(held->Win, 0);
  EXPECT_TRUE(held->Equipments.empty());
}

TEST_F(CommanderInformationTest, TheProfileCacheFillsAnAccountsEntryInPlace) {
  namespace C = Zov::Data::Source::Commander;
  T::Commander::TargetProfile profiles;
  profiles.UpdateBy(std::make_shared<C::SourceProfile>("a", "one.png"));
  profiles.UpdateBy(std::make_shared<C::SourceProfile>("b", "two.png"));
  // Copies the entry's pointer before the second update for "a", so the test can compare identity
  // and not just content.
  const auto first = profiles.Data()[0];
  profiles.UpdateBy(std::make_shared<C::SourceProfile>("a", "three.png"));
  ASSERT_EQ(profiles.Data().size(), 2u);
  // The same object now carries the new image, so anyone holding the entry sees the change; the
  // list neither grows nor reorders.
  EXPECT_EQ(profiles.Data()[0], first);
  EXPECT_EQ(first->ImageURL, "three.png");
  EXPECT_EQ(profiles.Data()[1]->AcountId, "b");
}

}  // namespace
