// Records that read the reward and skin tables: the reward-group notices and
// the owners' skin templates.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "data/records/commander_records.h"
#include "data/records/path_records.h"
#include "data/records/person.h"
#include "data/records/record_context.h"
#include "data/tables/commander_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/reward_tables.h"
#include "record_test_support.h"
#include "support/loop_fixture.h"

namespace {

using Zov::Data::Source::Packet::NotifyReceiveItems;
using Zov::Data::Source::Packet::OwnerSkinTemplateName;
using Zov::Data::Source::Packet::Person;
using Zov::Data::Source::Packet::RecordContext;
using Zov::Data::Source::Packet::SkinInformation;
using TableMgr = Zov::Table::Manager;

class RewardAndSkinRecordsTest : public ZovTest::LoopFixture {};

// A notice finds its item_group_reward row by key, follows the row's group columns in column
// order, and lists each group's items sorted by KEY. GROUP2 is 80, so item 103 comes first. Group
// 70 follows with 101 (KEY 7001) before 102 (KEY 7002), although the rows were loaded the other
// way round.
TEST_F(RewardAndSkinRecordsTest, RewardGroupNoticesListTheGroupsItemsByKey) {
  ASSERT_TRUE(TableMgr::item_group.LoadTable(R"([
    {"KEY":7002,"CODE":70,"ITEM":102,"NUM":2},{"KEY":7001,"CODE":70,"ITEM":101,"NUM":1},
    {"KEY":8001,"CODE":80,"ITEM":103,"NUM":5}])", false));
  // Row 2 names no group at all, which is a different case from a key that has no row.
  ASSERT_TRUE(TableMgr::item_group_reward.LoadTable(R"([{"KEY":1,"GROUP2":80,"GROUP5":70},{"KEY":2}])", false));

  // The first argument is the reward key and the rest are amounts, with mineral first and silver
  // last.
  const NotifyReceiveItems notice(1, 10, 20, 30, 40);
  ASSERT_TRUE(notice.ReceiveItems.has_value());
  std::vector<std::pair<std::string, int32_t>> got;
  for (const auto& item : *notice.ReceiveItems) got.emplace_back(item.item_id, item.amount);
  EXPECT_EQ(got, (std::vector<std::pair<std::string, int32_t>>{{"103", 5}, {"101", 1}, {"102", 2}}));
  EXPECT_EQ(notice.ReceiveMineral, 10);
  EXPECT_EQ(notice.ReceiveSilver, 40);

  // Keys 0 and 3 have no row and row 2 has no groups. In all three cases the list is present but
  // empty, so a reader may use it without a check for a missing value.
  for (int32_t key : {0, 2, 3}) {
    const NotifyReceiveItems empty(key);
    ASSERT_TRUE(empty.ReceiveItems.has_value()) << key;
    EXPECT_TRUE(empty.ReceiveItems->empty()) << key;
    EXPECT_EQ(empty.ReceiveGas, 0);
  }
}

// The owner's skins are tried in their stored order. Each key leads through skin_base to a group,
// and the group gives the kind and the prefab name; the first skin that is still valid and of the
// wanted kind wins.
TEST_F(RewardAndSkinRecordsTest, OwnerSkinTemplateIsTheFirstValidSkinOfTheKind) {
  RecordContext::Providers answers;
  // The clock stands still at second 1000, so an expiry of 999 is past, 1001 is still ahead, and 0
  // means the skin does not expire.
  answers.SynchronizedSecond = [] { return 1000.0; };
  ZovTest::ScopedRecordContext context(answers);
  // Skin 5 points to group 99, which has no row in skin_group, so the search has to step over it.
  ASSERT_TRUE(TableMgr::skin_base.LoadTable(R"([
    {"KEY":1,"GROUP":20},{"KEY":2,"GROUP":21},{"KEY":3,"GROUP":30},{"KEY":4,"GROUP":40},{"KEY":5,"GROUP":99}])", false));
  ASSERT_TRUE(TableMgr::skin_group.LoadTable(R"([
    {"KEY":20,"KIND":1,"PREFAB":"station_gold"},{"KEY":21,"KIND":1,"PREFAB":"station_default"},
    {"KEY":30,"KIND":5,"PREFAB":"carrier_enemy01"},{"KEY":40,"KIND":1,"PREFAB":"station_red"}])", false));
  auto person = [](std::vector<std::pair<const char*, int64_t>> skins) {
    Person p;
    for (const auto& [key, expire] : skins) p.skin.emplace_back(key, expire);
    return p;
  };
  struct Case {
    Person owner;
    int32_t kind;
    std::optional<std::string> want;
  };
  const std::optional<std::string> none;
  // In the sixth case skin 3 is valid but of kind 5, so the search for kind 1 goes on to skin 1,
  // whose group 20 gives "station_gold".
  const Case cases[] = {
      {person({{"1", 0}}), 1, "station_gold"},
      {person({{"1", 999}, {"4", 1001}}), 1, "station_red"},  // the first has expired
      {person({{"1", -5}, {"4", 0}}), 1, "station_red"},      // a negative expiry never counts
      {person({{"2", 0}}), 1, none},                          // groups ending in 1 are skipped
      {person({{"9", 0}, {"5", 0}, {"3", 0}}), 5, "carrier_enemy01"},  // no row, no group, then a match
      {person({{"3", 0}, {"1", 0}}), 1, "station_gold"},
      {person({}), 1, none},
  };
  for (const Case& c : cases) EXPECT_EQ(OwnerSkinTemplateName(&c.owner, c.kind), c.want) << c.owner.skin.size();
  EXPECT_EQ(OwnerSkinTemplateName(nullptr, 1), none);
}

// The command decides which skin kind is looked up among the path owner's skins. The owner holds
// one skin each of kinds 5 to 8, so the prefab name that comes back shows which kind was chosen.
TEST_F(RewardAndSkinRecordsTest, FleetCarrierSkinByCommand) {
  using Zov::Data::Source::Packet::path_MapEntity;
  using Command = path_MapEntity::Command;
  RecordContext::Providers answers;
  answers.SynchronizedSecond = [] { return 1000.0; };
  ZovTest::ScopedRecordContext context(answers);
  ASSERT_TRUE(TableMgr::skin_base.LoadTable(R"([{"KEY":5,"GROUP":50},{"KEY":6,"GROUP":60},{"KEY":7,"GROUP":70},
    {"KEY":8,"GROUP":80}])", false));
  // The group keys end in 0 on purpose: a group ending in 1 would be skipped and its case would
  // find nothing.
  ASSERT_TRUE(TableMgr::skin_group.LoadTable(R"([{"KEY":50,"KIND":5,"PREFAB":"carrier_enemy01_enemy01"},
    {"KEY":60,"KIND":6,"PREFAB":"carrier_harvest"},{"KEY":70,"KIND":7,"PREFAB":"carrier_scout"},
    {"KEY":80,"KIND":8,"PREFAB":"carrier_rally"}])", false));
  path_MapEntity path;
  path.owner = std::make_shared<Person>();
  // Expiry 0 keeps all four skins valid, so only the command decides the outcome.
  for (const char* key : {"5", "6", "7", "8"}) path.owner->skin.emplace_back(key, 0);
  struct Case {
    int32_t command;
    std::optional<std::string> want;
  };
  const std::optional<std::string> none;
  // Commands 301 and 170 take kind 5, 501 takes kind 6 and 701 takes kind 7. For 101 and 201 the
  // answer is a fixed name that is in no table row, so it does not come from the owner's skins.
  for (const Case& c : {Case{301, "carrier_enemy01_enemy01"}, Case{101, "carrier_monster_monster"},
                        Case{201, "carrier_monster_monster"}, Case{170, "carrier_enemy01_enemy01"},
                        Case{501, "carrier_harvest"}, Case{701, "carrier_scout"}, Case{999, none}, Case{0, none}}) {
    EXPECT_EQ(path.GetSkinTemplateName(static_cast<Command>(c.command)), c.want) << c.command;
  }
  // Command 999 gave nothing above; with two fleet summaries on the path the same command finds
  // the kind 8 skin.
  path.fleet_summaries.resize(2);
  EXPECT_EQ(path.GetSkinTemplateName(static_cast<Command>(999)), "carrier_rally") << "a rally takes kind 8";
  // Without an owner there are no skins to search, so even 301, which matched before, gives no
  // name.
  path.owner.reset();
  EXPECT_EQ(path.GetSkinTemplateName(static_cast<Command>(301)), none);
}

}  // namespace
