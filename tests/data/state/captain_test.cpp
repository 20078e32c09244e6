// Captains on a small fixture of captain, skill, equipment and set tables:
// experience and stars, the four ability parts and their target matching,
// the captain list's rebuilds, level facts and container sums, the equipment
// store, the skill-training watch and the free-recruitment countdown.
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/time/task_timer.h"
#include "core/time/timer.h"
#include "data/records/commander_records.h"
#include "data/records/fleet_records.h"
#include "data/state/ability_container.h"
#include "data/state/commander/common_targets.h"
#include "data/state/state_seams.h"
#include "data/state/commander/commander_targets.h"
#include "data/store/categories/commander.h"
#include "data/store/categories/common.h"
#include "data/store/formulas/field_formulas.h"
#include "data/store/manager.h"
#include "data/tables/crafting_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/captain_tables.h"
#include "data/tables/game_config_table.h"
#include "data/tables/item_tables.h"
#include "data/tables/ship_tables.h"
#include "data/tables/skill_tables.h"
#include "support/log_capture.h"
#include "support/loop_fixture.h"

namespace {

using Zov::Data::Manager;
namespace P = Zov::Data::Source::Packet;
namespace T = Zov::Data::Target;
namespace Table = Zov::Table;
using Key = Zov::Data::Ability::Key;
using AType = Zov::Data::Ability::Type;
using ATarget = Zov::Data::Ability::Target;
using Hero = T::DataHero::Hero;
using Cache = Zov::Data::IAbilityContainerExtension;

// The clock in seconds at the start of each test. The recruitment test writes its cool-down times
// as offsets from it.
constexpr int64_t kNow = 2'000'000'000;

// Loads one small set of tables for all captain tests, starts from a reset data manager and
// collects the reported levels. The expected numbers in the tests are worked out from these rows,
// so a changed row can move results in several tests.
class CaptainTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    Vantel::Utility::Timer::Sync(Vantel::Utility::Timer::SecondsToTick(kNow));
    auto& M = Table::Manager::game_config;
    // The level limits are 5, 10 and 99 for stars 1 to 3. hero_exp below has no row for level 99,
    // and the highest-star case depends on that gap.
    ASSERT_TRUE(M.LoadTable(
        R"([{"KEY":"HERO_STAR_LEVEL_MAX","VALUE":"3"},{"KEY":"HERO_LEVEL_MAX_STAR_1","VALUE":"5"},
            {"KEY":"HERO_LEVEL_MAX_STAR_2","VALUE":"10"},{"KEY":"HERO_LEVEL_MAX_STAR_3","VALUE":"99"},
            {"KEY":"HERO_EQUIP_SLOT_5_OPEN_LEVEL","VALUE":"7"},{"KEY":"TEAM_INF_TRIGGER_SKILL_2","VALUE":"4.5"},
            {"KEY":"ATK","VALUE":"1"},{"KEY":"TEAM_INF_ATK_ADJUST","VALUE":"1"},{"KEY":"GACHA_MAX_HIRE_COUNT","VALUE":"10"}])",
        false));
    // capX has USE 0 and is left out of the captain list even when a record for it arrives. capB's
    // ARCHIVE 77 makes it closed content, which can't be recruited however many pieces are held.
    ASSERT_TRUE(Table::Manager::hero_list.LoadTable(
        R"([{"KEY":"capA","USE":1,"GRADE":2,"ARCHIVE":0},{"KEY":"capX","USE":0,"GRADE":1},
            {"KEY":"capB","USE":1,"GRADE":1,"ARCHIVE":77}])",
        false));
    ASSERT_TRUE(Table::Manager::hero_base.LoadTable(
        R"([{"KEY":"capA_1","LIST_KEY":"capA","STAR":1,"NEED_ITEM":900,"NEED_NUM":10},
            {"KEY":"capA_2","LIST_KEY":"capA","STAR":2,"NEED_ITEM":900,"NEED_NUM":20},
            {"KEY":"capA_3","LIST_KEY":"capA","STAR":3,"NEED_ITEM":900,"NEED_NUM":30},
            {"KEY":"capX_1","LIST_KEY":"capX","STAR":1},
            {"KEY":"capB_1","LIST_KEY":"capB","STAR":1,"NEED_ITEM":901,"NEED_NUM":5}])",
        false));
    // CaptainA, at level 5, reads the _2 columns: 80 experience for the level, 400 in the stack
    // and influence 50.
    ASSERT_TRUE(Table::Manager::hero_exp.LoadTable(
        R"([{"LEVEL":1,"EXP_1":10,"EXP_STACK_1":10,"INF_1":1},
            {"LEVEL":5,"EXP_1":50,"EXP_STACK_1":300,"EXP_2":80,"EXP_STACK_2":400,"INF_1":40,"INF_2":50},
            {"LEVEL":10,"EXP_2":90,"EXP_STACK_2":900,"INF_2":70}])",
        false));
    // The key is the captain's list key and the level in two digits. _ATK_2 is 21 where ATK_2 is
    // 20, so a mix-up of ATKInt() and ATK() would show.
    ASSERT_TRUE(Table::Manager::hero_status.LoadTable(
        R"([{"KEY":"capA_05","ATK_2":20,"CMD_2":3,"_ATK_2":21},{"KEY":"capB_05","ATK_1":2,"CMD_1":1}])", false));
    ASSERT_TRUE(Table::Manager::ability_base.LoadTable(
        R"([{"KEY":500,"TYPE":"hero","ABILITY":"ship_atk","TARGET":"all"},
            {"KEY":501,"TYPE":"hero","ABILITY":"ship_def","TARGET":"ship_1"},
            {"KEY":502,"TYPE":"hero","ABILITY":"ship_hp","TARGET":"ship_1"}])",
        false));
    // s_atk and s_trig share ability 500 and differ in TYPE. At level 2 s_trig would be worth 100
    // + 100 x 1 = 200, so counting it by mistake would turn the attack sum of 14 into 214.
    ASSERT_TRUE(Table::Manager::skill_hero.LoadTable(
        R"([{"KEY":"s_atk","TYPE":0,"ABILITY_KEY":500,"VALUE":10,"FACTOR":2,"MAX_LEVEL":5,"NEED_ITEM":800},
            {"KEY":"s_def","TYPE":2,"ABILITY_KEY":501,"VALUE":3,"FACTOR":1,"MAX_LEVEL":5},
            {"KEY":"s_trig","TYPE":1,"ABILITY_KEY":500,"VALUE":100,"FACTOR":100,"MAX_LEVEL":5}])",
        false));
    // NEED_NUM_n is the amount for leaving level n: s_atk at level 3 needs 4 of item 800 and at
    // level 4 it needs 6. A skill without a row here can't be trained.
    ASSERT_TRUE(Table::Manager::skill_hero_skill_need_num.LoadTable(
        R"([{"KEY":"s_atk","NEED_NUM_3":4,"NEED_NUM_4":6}])", false));
    ASSERT_TRUE(Table::Manager::skill_equip.LoadTable(
        R"([{"KEY":1,"ITEM_KEY":7001,"ITEM_STEP":0,"ABILITY_KEY":502,"VALUE":"A1"}])", false));
    // The end of the key follows the piece's grade: e1 at grade 3 reads 1003 and gives 2.5, at
    // grade 4 it reads 1004 and gives 5.
    ASSERT_TRUE(Table::Manager::skill_equip_value.LoadTable(R"([{"KEY":1003,"A1":2.5},{"KEY":1004,"A1":5}])", false));
    ASSERT_TRUE(Table::Manager::item_captain_equip_info.LoadTable(
        R"([{"KEY":7001,"SET_KEY":40},{"KEY":7002,"SET_KEY":40},{"KEY":7003,"SET_KEY":40},{"KEY":7004,"SET_KEY":41}])",
        false));
    // CaptainA mounts three pieces of set 40, enough for the option at 2 pieces but not for the
    // one at 4, whose value of 100 would stand out in any sum. No piece belongs to set 42 until a
    // test changes the piece rows.
    ASSERT_TRUE(Table::Manager::item_captain_equip_set.LoadTable(
        R"([{"KEY":40,"SORT":1,"OPTION_1_NUM":2,"OPTION_1_ABILITY":502,"OPTION_1_VALUE":6,
             "OPTION_2_NUM":4,"OPTION_2_ABILITY":502,"OPTION_2_VALUE":100},
            {"KEY":41,"SORT":9,"OPTION_1_NUM":1,"OPTION_1_ABILITY":501,"OPTION_1_VALUE":3},
            {"KEY":42,"SORT":5,"OPTION_1_NUM":2,"OPTION_1_ABILITY":501,"OPTION_1_VALUE":1}])",
        false));
    // A position finds its bonus in two steps: job 3 names group 12, and the row of group 12 in
    // the next table gives ability 501 with 1.5.
    ASSERT_TRUE(Table::Manager::skill_job_list.LoadTable(R"([{"KEY":3,"GROUP":12}])", false));
    ASSERT_TRUE(Table::Manager::skill_job.LoadTable(R"([{"KEY":1,"GROUP":12,"ABILITY_KEY":501,"VALUE":1.5}])", false));
    // Codes 1601 to 1604 are captain slots and 2301 is commander equipment. The levels matter to
    // the store test, which filters and sorts by them.
    ASSERT_TRUE(Table::Manager::item_base.LoadTable(
        R"([{"KEY":7001,"CODE":1601,"LEVEL":1},{"KEY":7002,"CODE":1602,"LEVEL":1},{"KEY":7003,"CODE":1603,"LEVEL":1},
            {"KEY":7004,"CODE":1604,"LEVEL":20},
            {"KEY":8001,"CODE":2301,"LEVEL":30},{"KEY":8002,"CODE":2301,"LEVEL":5},{"KEY":8003,"CODE":2301,"LEVEL":10}])",
        false));
    // Captains, items and pieces live in the manager, so each test starts from a reset one.
    Manager::Reset();
    // Keeps the reports in the order they are made; the list test compares that order as well as
    // the levels.
    Zov::Data::StateSeamsOf().ReportTriggerLevel = [this](const std::string& target, int32_t level) {
      facts.emplace_back(target, level);
    };
  }
  // The tables are static, so this list has to name every table that SetUp or a test fills,
  // unit_ship and team_autoset included. A table missing here would keep its rows for the tests
  // that follow.
  void TearDown() override {
    for (auto* table : std::vector<Table::ITable*>{
             &Table::Manager::game_config, &Table::Manager::hero_list, &Table::Manager::hero_base,
             &Table::Manager::hero_exp, &Table::Manager::hero_status, &Table::Manager::ability_base,
             &Table::Manager::skill_hero, &Table::Manager::skill_hero_skill_need_num, &Table::Manager::skill_equip,
             &Table::Manager::skill_equip_value, &Table::Manager::item_captain_equip_info,
             &Table::Manager::item_captain_equip_set, &Table::Manager::skill_job_list, &Table::Manager::skill_job,
             &Table::Manager::item_base, &Table::Manager::unit_ship, &Table::Manager::team_autoset}) {
      table->ResetTable();
    }
    LoopFixture::TearDown();
  }

  // Fills just identity and level. The id is a hero_base key, list key and star, while the name is
  // the list key alone.
  static P::hero Record(const char* id, const char* name, int32_t level) {
    P::hero one;
    one.hero_id = id;
    one.hero_name = name;
    one.level = level;
    return one;
  }
  // capA at star 2, level 5, out with a fleet, at position 3, with an
  // ability, an other-type and a trigger skill and four pieces (three of set
  // 40, one of set 41) plus a slot key that is no number.
  static P::hero CaptainA() {
    P::hero one = Record("capA_2", "capA", 5);
    // At level 5 the stack ends at 400 and the level takes 80, so the level starts at 320 and 350
    // lies 30 inside it.
    one.exp = 350;
    // This value makes IsDeparted() true, which the dispatch test needs to keep capA at home for
    // some targets.
    one.flags = 2;
    one.position = 3;
    one.skills = {{"s_atk", 3}, {"s_def", 1}, {"s_trig", 2}};
    // The record holds piece ids by slot code, not the pieces. Tests that read equipment or set
    // values therefore have to call HoldPieces() as well.
    one.equips = {{"1601", "e1"}, {"1602", "e2"}, {"1603", "e3"}, {"1604", "e4"}, {"slot", "e1"}};
    return one;
  }
  // An empty mountedOn leaves the piece lying in the store; any other value marks it as mounted on
  // that id.
  static P::EquipItem Piece(const char* id, int32_t itemKey, int32_t grade, const char* mountedOn = "") {
    P::EquipItem item;
    item.id = id;
    item.item_key = itemKey;
    item.grade = grade;
    item.equip_hero_id = mountedOn;
    return item;
  }
  // Goes through the manager and not through one target's UpdateBy, so a single record can reach
  // several targets, as when a new piece changes the captains' sums.
  static void Post(const std::vector<std::shared_ptr<Zov::Data::ISourceData>>& records) {
    Manager::UpdateSourceData(records);
  }
  // An amount is the new total and is not added to what was held: the skill watch test holds 4, 5
  // and then 6, and a level that needs 6 becomes trainable at the last step.
  static void Hold(std::vector<std::pair<int32_t, int32_t>> items) {
    std::vector<P::Item> list;
    for (const auto& [id, amount] : items) {
      P::Item item;
      item.item_id = std::to_string(id);
      item.amount = amount;
      list.push_back(item);
    }
    Post({std::make_shared<P::Items>(list)});
  }
  // Stores the four pieces CaptainA mounts. Item 7001 is the only one with an equipment ability,
  // so e1 and its grade decide GetEquipAbilityValue; the others count through their sets.
  static void HoldPieces() {
    auto store = std::make_shared<P::HeroInventory>();
    for (const auto& piece : {Piece("e1", 7001, 3), Piece("e2", 7002, 1), Piece("e3", 7003, 1), Piece("e4", 7004, 1)}) {
      store->equips[piece.id] = piece;
    }
    Post({store});
  }
  // Target and level of each report since the last clear().
  std::vector<std::pair<std::string, int32_t>> facts;
};

TEST_F(CaptainTest, ExperienceStatsAndNames) {
  // A captain built straight from a record counts as owned. SetData() below takes the ownership as
  // its second argument.
  const Hero a(std::make_shared<P::hero>(CaptainA()));
  EXPECT_EQ(a.Star(), 2);
  EXPECT_EQ(a.Grade(), 2);
  EXPECT_EQ(a.MaxExp(), 80);
  EXPECT_EQ(a.MaxExpStack(), 400);
  // Lifetime experience plus the level's own need less the stack up to its end: 30.
  EXPECT_EQ(a.CurExp(), 350 + 80 - 400);
  // A lifetime count at either end of its range still gives the share inside
  // the level, held to the count's range, never a wrapped sum.
  constexpr int32_t kTop = std::numeric_limits<int32_t>::max();
  constexpr int32_t kBottom = std::numeric_limits<int32_t>::min();
  // At the top, adding 80 before taking off 400 leaves the 32-bit range although the result fits.
  // At the bottom the result itself would be 320 under the minimum, so it is held there.
  for (const auto& [lifetime, inside] : {std::pair{kTop, kTop - 320}, std::pair{kBottom, kBottom}}) {
    P::hero veteran = CaptainA();
    veteran.exp = lifetime;
    EXPECT_EQ(Hero(std::make_shared<P::hero>(veteran)).CurExp(), inside) << lifetime;
  }
  EXPECT_EQ(a.INF(), 50);
  EXPECT_FLOAT_EQ(a.ATK(), 20.0f);
  EXPECT_EQ(a.ATKInt(), 21);
  EXPECT_FLOAT_EQ(a.CMD(), 3.0f);
  EXPECT_TRUE(a.IsDeparted());
  EXPECT_EQ(a.Equips().size(), 4u);  // "slot" is no slot code
  EXPECT_EQ(a.GetEquipItem(Hero::CodeType::CaptainHelmet), "e2");
  EXPECT_FALSE(a.HasEquipItem(Hero::CodeType::CaptainGloves));
  // Gloves open at level 7; a code that is no captain slot is always open.
  EXPECT_FALSE(a.IsUnlcokEquipSlot(1605));
  EXPECT_TRUE(a.IsUnlcokEquipSlot(2301));
  // CaptainA is at level 5, two short of this, which is why the slot is still shut for it.
  EXPECT_EQ(Hero::GetEquipSlotOpenLevel(1605), 7);
  // Missing rows answer neutrally.
  Hero unknown;
  unknown.SetData(std::make_shared<P::hero>(Record("nobody_1", "nobody", 4)), true);
  EXPECT_EQ(unknown.Star(), 1);
  EXPECT_EQ(unknown.Grade(), 1);
  EXPECT_EQ(unknown.INF(), 0);
  EXPECT_FLOAT_EQ(unknown.ATK(), 0.0f);
  EXPECT_FALSE(unknown.IsOpen());
  P::hero named = CaptainA();
  // With a custom name set, NickOrDefaultName() answers that instead of the captain's default
  // name.
  named.custom_name = "Vela";
  EXPECT_EQ(Hero(std::make_shared<P::hero>(named)).NickOrDefaultName(), "Vela");
}

TEST_F(CaptainTest, AbilityPartsAndTargetMatching) {
  HoldPieces();
  const Hero a(std::make_shared<P::hero>(CaptainA()));
  // Skill: VALUE + FACTOR x (level - 1); the trigger skill adds nothing.
  EXPECT_FLOAT_EQ(a.GetSkillAbilityValue(Key::ship_atk, AType::hero, ATarget::ship_1), 14.0f);
  // A row for `all` counts exactly only when `all` is asked.
  EXPECT_FLOAT_EQ(a.GetSkillAbilityValueJustTarget(Key::ship_atk, AType::hero, ATarget::ship_1), 0.0f);
  // s_atk is at level 3, so its value is 10 + 2 x 2 = 14.
  EXPECT_FLOAT_EQ(a.GetSkillAbilityValueJustTarget(Key::ship_atk, AType::hero, ATarget::all), 14.0f);
  // Equipment (grade 3 value) and the 2-piece option of three set pieces, not the 4-piece one.
  EXPECT_FLOAT_EQ(a.GetEquipAbilityValue(Key::ship_hp, AType::hero, ATarget::ship_1), 2.5f);
  EXPECT_FLOAT_EQ(a.GetEquipSetAbilityValue(Key::ship_hp, AType::hero, ATarget::ship_1), 6.0f);
  // Skill 3 + set 41's option 3 + position 1.5.
  EXPECT_FLOAT_EQ(a.GetPositionAbilityValue(Key::ship_def, AType::hero, ATarget::ship_1), 1.5f);
  EXPECT_FLOAT_EQ(a.GetTotalAbilityValue(Key::ship_def, AType::hero, ATarget::ship_1), 7.5f);
  // Equipment 2.5 and set option 6. Ability 502 names ship_1 itself, so the exact match finds
  // both.
  EXPECT_FLOAT_EQ(a.GetTotalAbilityValueJustTarget(Key::ship_hp, AType::hero, ATarget::ship_1), 8.5f);
  // The ability type has to match too: all the ability rows here are of type hero, so asking with
  // none finds nothing.
  EXPECT_FLOAT_EQ(a.GetTotalAbilityValue(Key::ship_hp, AType::none, ATarget::ship_1), 0.0f);
  // The trigger skill, left out of the ability sums, counts here with the 4.5 from the game
  // config.
  EXPECT_FLOAT_EQ(a.TriggerSkillINF(), 4.5f);

  // A captain the player does not own answers 0 whatever its record holds.
  Hero notOwned;
  notOwned.SetData(std::make_shared<P::hero>(CaptainA()), false);
  // The attack row is for all, so the exact match on ship_1 would be 0 for an owned captain as
  // well. Asking for all, where an owned one answers 14, shows that ownership makes the
  // difference.
  for (const ATarget target : {ATarget::ship_1, ATarget::all}) {
    EXPECT_EQ(notOwned.GetTotalAbilityValue(Key::ship_atk, AType::hero, target), 0.0f);
    EXPECT_EQ(notOwned.GetTotalAbilityValueJustTarget(Key::ship_atk, AType::hero, target), 0.0f);
  }

  // Set summary: most pieces first; equal counts by descending SORT.
  const auto sets = a.GetSetInfos();
  ASSERT_EQ(sets.size(), 2u);
  EXPECT_EQ(sets[0].first->KEY, 40);
  EXPECT_EQ(sets[0].second, 3);
  EXPECT_EQ(sets[1].first->KEY, 41);
  // a is still the object built above. It looks its pieces up by id when asked, so replacing e2 in
  // the store changes its sets without a new record.
  Post({std::make_shared<P::EquipItemList>(std::vector<P::EquipItem>{Piece("e2", 7004, 1)})});
  // GetItem() hands out the table's own row, so these writes change the table for everything that
  // reads it during this test.
  Table::Manager::item_captain_equip_info.GetItem(7003)->SET_KEY = 42;
  Table::Manager::item_captain_equip_info.GetItem(7001)->SET_KEY = 42;
  // Now set 42 has e1, e3 (2 pieces, SORT 5) and set 41 has e2, e4 (2 pieces, SORT 9).
  const auto tied = a.GetSetInfos();
  ASSERT_EQ(tied.size(), 2u);
  EXPECT_EQ(tied[0].first->KEY, 41);
  EXPECT_EQ(tied[1].first->KEY, 42);
  // One piece of a set whose only bonus needs two turns nothing on: its empty
  // places count for nothing.
  Table::Manager::item_captain_equip_info.GetItem(7001)->SET_KEY = 41;
  // Set 41 now has e1, e2 and e4. e3 is the single piece left in set 42, so that set is not
  // listed.
  const auto alone = a.GetSetInfos();
  ASSERT_EQ(alone.size(), 1u);
  EXPECT_EQ(alone[0].first->KEY, 41);
  EXPECT_EQ(alone[0].second, 3);
}

// Sets equal in pieces and SORT keep the order in which the record mounts
// them, not the order of the slot codes.
TEST_F(CaptainTest, SetsTiedInPiecesAndSortKeepTheRecordsMountingOrder) {
  HoldPieces();
  // Each set turns on with one piece and both have SORT 9, so with one piece of each mounted
  // neither rule can put one set first.
  ASSERT_TRUE(Table::Manager::item_captain_equip_set.LoadTable(
      R"([{"KEY":40,"SORT":9,"OPTION_1_NUM":1,"OPTION_1_ABILITY":502,"OPTION_1_VALUE":1},
          {"KEY":41,"SORT":9,"OPTION_1_NUM":1,"OPTION_1_ABILITY":501,"OPTION_1_VALUE":1}])",
      false));
  const struct {
    std::vector<std::pair<std::string, std::string>> equips;
    std::vector<int32_t> sets;
  } cases[] = {
      {{{"1604", "e4"}, {"1601", "e1"}}, {41, 40}},
      {{{"1601", "e1"}, {"1604", "e4"}}, {40, 41}},
  };
  for (const auto& c : cases) {
    P::hero record = Record("capA_2", "capA", 5);
    // The record has to keep the order of insertion. Sorted by slot code, 1601 would come first in
    // both cases and set 40 would lead each time.
    for (const auto& [slot, id] : c.equips) record.equips[slot] = id;
    const Hero hero(std::make_shared<P::hero>(record));
    std::vector<int32_t> sets;
    for (const auto& [set, pieces] : hero.GetSetInfos()) sets.push_back(set->KEY);
    EXPECT_EQ(sets, c.sets) << c.equips.front().first << " first";
  }
}

TEST_F(CaptainTest, StarUpAndRecruitmentNeedPiecesAndTheMaximumLevel) {
  P::hero a5 = CaptainA();
  P::hero a10 = CaptainA();
  a10.level = 10;
  // Copied from a10, so the star 3 captain is at level 10, far below the configured limit of 99.
  P::hero a3 = a10;
  a3.hero_id = "capA_3";
  struct Case {
    const char* name;
    P::hero record;
    bool owned;
    int32_t pieces;
    // An owned captain needs the amount of the next star's row: capA_2 asks capA_3 and gets 30.
    // One not yet owned needs that of its own row, 10 for capA_1. Without a next star the need is
    // the largest int32_t.
    int32_t need;
    bool upgradable;
  } cases[] = {
      {"below the star's maximum level", a5, true, 1000, 30, false},
      {"at the maximum level, short of pieces", a10, true, 29, 30, false},
      {"at the maximum level with the next star's pieces", a10, true, 30, 30, true},
      // Star 3's maximum names a level without an exp row: every level is the maximum.
      {"at the highest star", a3, true, 1000, 2147483647, false},
      {"recruitable when open", Record("capA_1", "capA", 1), false, 10, 10, true},
      {"closed content below the maximum level", Record("capB_1", "capB", 1), false, 100, 5, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears what the case before held, so each one is judged by its own amount.
    Manager::Reset();
    // Both captains' piece items get the same amount, so a case need not say which of them it
    // uses.
    Hold({{900, c.pieces}, {901, c.pieces}});
    Hero hero;
    hero.SetData(std::make_shared<P::hero>(c.record), c.owned);
    EXPECT_EQ(hero.NeedItemCountForUpgrade(), c.need);
    EXPECT_EQ(hero.IsUpgradable(), c.upgradable);
  }
  Hero top(std::make_shared<P::hero>(a3));
  EXPECT_TRUE(top.IsMaxStar());
  EXPECT_TRUE(top.IsMaxLevel());
}

TEST_F(CaptainTest, SkillTraining) {
  P::hero a = CaptainA();
  // s_zero has level 0 and no row in any skill table.
  a.skills["s_zero"] = 0;
  const Hero hero(std::make_shared<P::hero>(a));
  // One short of the 4 that s_atk needs at level 3. It is the one skill of this captain with a
  // need row, so it also decides the answer for any skill.
  Hold({{800, 3}});
  EXPECT_FALSE(hero.IsUpgradableSkill("s_atk"));
  EXPECT_FALSE(hero.IsUpgradableAnySkill());
  Hold({{800, 4}});
  EXPECT_TRUE(hero.IsUpgradableSkill("s_atk"));
  EXPECT_TRUE(hero.IsUpgradableAnySkill());
  EXPECT_FALSE(hero.IsUpgradableSkill("s_def"));  // no need row
  EXPECT_FALSE(hero.IsUpgradableSkill("s_zero"));
  EXPECT_FALSE(hero.IsUpgradableSkill(""));
}

TEST_F(CaptainTest, ListRebuildsAndReportsLevels) {
  // Taken once and used to the end: each post updates this same list object, so it shows every
  // later state.
  const auto list = Manager::Common::HeroList();
  P::hero x = Record("capX_1", "capX", 9);
  // The list is built from the usable captains of the table, not from the records. x is dropped
  // because of USE 0, and capB gets a place without being owned.
  Post({std::make_shared<P::Heroes>(std::vector<P::hero>{CaptainA(), x})});
  ASSERT_EQ(list->Heroes.size(), 2u);
  EXPECT_EQ(list->Heroes[0]->Record()->hero_name, "capA");
  EXPECT_EQ(list->Heroes[1]->Record()->hero_name, "capB");
  ASSERT_EQ(list->HeroesAccquired.size(), 1u);
  EXPECT_EQ(list->HeroesNotAccquired.size(), 1u);
  // A rebuild reports each captain in the list, one that is not owned at level 0.
  EXPECT_EQ(facts, (std::vector<std::pair<std::string, int32_t>>{{"Hero:capA", 5}, {"Hero:capB", 0}}));
  // This is capA's influence alone, as capB is not owned.
  EXPECT_EQ(list->GetHeroPower(), 50);
  EXPECT_EQ(list->GetHeroByHeroListKey("capB"), list->Heroes[1]);
  EXPECT_EQ(list->GetHeroBattlePointByHeroBaseKey("capA_2"), 50);
  EXPECT_EQ(list->GetHeroPosition(3), list->Heroes[0]);

  // A star-up keeps the object in place and, at the same level, reports nothing.
  facts.clear();
  // A second pointer to the same object. The comparison below is by address, so a replaced captain
  // would fail it even with equal content.
  const auto held = list->Heroes[0];
  P::hero up = CaptainA();
  up.hero_id = "capA_3";
  Post({std::make_shared<P::hero>(up)});
  EXPECT_EQ(list->Heroes[0], held);
  EXPECT_EQ(held->Star(), 3);
  EXPECT_TRUE(facts.empty());
  up.level = 6;
  Post({std::make_shared<P::hero>(up)});
  EXPECT_EQ(facts, (std::vector<std::pair<std::string, int32_t>>{{"Hero:capA", 6}}));

  // A record of no captain of the list is logged and not applied.
  ZovTest::LogCapture log;
  Post({std::make_shared<P::hero>(Record("ghost_1", "ghost", 3))});
  // The gap of two blanks is the place of the list key, which is empty because ghost_1 has no
  // hero_base row.
  EXPECT_TRUE(log.Contains("list key  is not in the list of all captains"));

  // Fleets: either captain rebinds; neither is no change.
  P::FleetInfo onlySub;
  onlySub.sub_captain = std::make_shared<P::hero>(Record("capB_1", "capB", 5));
  // UpdateBy is called directly because its result, whether the list changed, is what counts here.
  // capB becomes owned through the fleet record alone.
  EXPECT_TRUE(list->UpdateBy(std::make_shared<P::FleetInfo>(onlySub)));
  EXPECT_EQ(list->HeroesAccquired.size(), 2u);
  EXPECT_FALSE(list->UpdateBy(std::make_shared<P::FleetInfo>()));
  // A list of slots is judged by the captains in its fleets, so one fleet without captains changes
  // nothing.
  EXPECT_FALSE(list->UpdateBy(std::make_shared<P::FieldOperationSlotInfo>(std::vector<P::FleetInfo>{P::FleetInfo()})));

  // An empty rebuild lists placeholders only and reports the owned ones at 0.
  facts.clear();
  // A Heroes record stands for the full set of owned captains, so the empty one also takes back
  // capB, which had come with a fleet.
  Post({std::make_shared<P::Heroes>(std::vector<P::hero>{})});
  EXPECT_TRUE(list->HeroesAccquired.empty());
  EXPECT_EQ(facts, (std::vector<std::pair<std::string, int32_t>>{{"Hero:capA", 0}, {"Hero:capB", 0}}));
}

TEST_F(CaptainTest, ListSumsExactMatchesOfOwnedCaptainsAndForgetsThemOnEquipmentChanges) {
  HoldPieces();
  Post({std::make_shared<P::Heroes>(std::vector<P::hero>{CaptainA()})});
  auto& list = *Manager::Common::HeroList();
  // Only TYPE 0 skills count: s_def (TYPE 2) gives nothing here, set 41 and the position do.
  EXPECT_FLOAT_EQ(Cache::GetCachedAbilityValue(list, Key::ship_def, AType::hero, ATarget::ship_1), 4.5f);
  // The list matches targets exactly, as the JustTarget methods do. The attack row is for all, so
  // ship_1 gets 0 and the next line gets 14.
  EXPECT_FLOAT_EQ(Cache::GetCachedAbilityValue(list, Key::ship_atk, AType::hero, ATarget::ship_1), 0.0f);
  EXPECT_FLOAT_EQ(Cache::GetCachedAbilityValue(list, Key::ship_atk, AType::hero, ATarget::all), 14.0f);
  EXPECT_FLOAT_EQ(Cache::GetCachedAbilityValue(list, Key::ship_hp, AType::hero, ATarget::ship_1), 8.5f);
  const std::vector<T::DataHero::HeroList::HeroPtr>* none = nullptr;
  EXPECT_TRUE(T::DataHero::HeroList::IsEquipSetContains(&list.HeroesAccquired, Key::ship_hp, AType::hero, ATarget::ship_1));
  // The captain's own ship_def skill is of TYPE 2 and does not count here, so the ability is found
  // through the position instead.
  EXPECT_FALSE(T::DataHero::HeroList::IsHeroContains(&list.HeroesAccquired, Key::ship_def, AType::hero, ATarget::ship_1));
  EXPECT_TRUE(T::DataHero::HeroList::IsPositionContains(&list.HeroesAccquired, Key::ship_def, AType::hero, ATarget::ship_1));
  // A null list is allowed and contains nothing.
  EXPECT_FALSE(T::DataHero::HeroList::IsEquipContains(none, Key::ship_hp, AType::hero, ATarget::ship_1));

  // A better piece in the equipment store shows at once in the cached sums
  // of the captains and drops the commander equipment's answers too.
  auto& equipment = *Manager::Commander::CommanderEquipment();
  // This question puts the commander equipment into the cache beside the captain list. Without it
  // there would be just one container to drop, and the count below would not fall by 2.
  Cache::GetCachedAbilityValue(equipment, Key::ship_hp, AType::hero, ATarget::ship_1);
  const size_t cached = Cache::CachedContainerCount();
  Post({std::make_shared<P::EquipItem>(Piece("e1", 7001, 4))});
  // The two dropped containers are the captain list's and the commander equipment's.
  EXPECT_EQ(Cache::CachedContainerCount(), cached - 2);
  // The sum is worked out anew: grade 4 gives 5, and the option of set 40 still gives 6.
  EXPECT_FLOAT_EQ(Cache::GetCachedAbilityValue(list, Key::ship_hp, AType::hero, ATarget::ship_1), 11.0f);
}

TEST_F(CaptainTest, DispatchChoiceLeavesOutDepartedAndExceptedCaptains) {
  // Attack is the only weight in both rows, so the captain with the higher ATK wins and the rows
  // differ just in their target.
  ASSERT_TRUE(Table::Manager::team_autoset.LoadTable(
      R"([{"KEY":1,"TYPE":"DEFAULT","TARGET":"MONSTER","ATK_P":1},{"KEY":2,"TYPE":"DEFAULT","TARGET":"DARKZONE","ATK_P":1}])",
      false));
  P::hero b = Record("capB_1", "capB", 5);
  Post({std::make_shared<P::Heroes>(std::vector<P::hero>{CaptainA(), b})});
  const auto list = Manager::Common::HeroList();
  const auto a = list->Heroes[0];
  // capA (ATK 20, away with a fleet) beats capB (ATK 2) only where departed captains may go.
  EXPECT_EQ(list->GetOptimizeCaptainForDepart("", 0, "DARKZONE"), a);
  EXPECT_EQ(list->GetOptimizeCaptainForDepart("", 0, "MONSTER"), list->Heroes[1]);
  // The first argument names a captain to leave out by its id, so the choice falls to capB even
  // though departed captains may go.
  EXPECT_EQ(list->GetOptimizeCaptainForDepart("capA_2", 0, "DARKZONE"), list->Heroes[1]);
  // A target without a row gives no captain, even with some at hand.
  EXPECT_EQ(list->GetOptimizeCaptainForDepart("", 0, "NOWHERE"), nullptr);
}

TEST_F(CaptainTest, BattlePointsCountTheRealCaptainTerms) {
  HoldPieces();
  // The ship has attack and no other stat, so the battle point can be followed by hand.
  ASSERT_TRUE(Table::Manager::unit_ship.LoadTable(R"([{"KEY":1,"KIND":1,"ATK":10}])", false));
  Post({std::make_shared<P::Heroes>(std::vector<P::hero>{CaptainA()})});
  const Hero& a = *Manager::Common::HeroList()->Heroes[0];
  const auto& ship = *Table::Manager::unit_ship.GetItem(1);
  using Field = Zov::Data::Formula::Field;
  const auto monster = Field::EntityType::monster;
  // Without a captain the ship's attack of 10 stands as it is. With capA it is raised by 38.5 %,
  // to 10 x 1.385 = 13.85.
  EXPECT_FLOAT_EQ(Field::CalcShipBattlePoint(1, ship, nullptr, nullptr, monster, false, false, nullptr), 10.0f);
  // Attack 1 + (ATK 20 + skills on all 14 + trigger influence 4.5) %.
  EXPECT_NEAR(Field::CalcShipBattlePoint(1, ship, &a, nullptr, monster, false, false, nullptr), 13.85f, 1e-4);
}

TEST_F(CaptainTest, EquipmentStoreListsAndSortsPieces) {
  auto store = std::make_shared<P::HeroInventory>();
  // Five commander pieces, two captain pieces and n1, whose item has no row and which therefore
  // counts in neither kind of list.
  for (const auto& piece : {Piece("c1", 8001, 1), Piece("c2", 8002, 1), Piece("c3", 8003, 2), Piece("c4", 8003, 5),
                            Piece("c5", 8001, 1, "cmd"), Piece("h1", 7001, 1, "capA_2"), Piece("h2", 7004, 1),
                            Piece("n1", 9999, 1)}) {
    store->equips[piece.id] = piece;
  }
  Post({store});
  const auto held = Manager::Common::HeroInventory();
  EXPECT_EQ(held->GetCaptainEquipList(1604).size(), 1u);
  // The second argument is the highest item level allowed. Item 7004 is level 20, so 19 leaves it
  // out.
  EXPECT_TRUE(held->GetCaptainEquipList(1604, 19).empty());
  EXPECT_FALSE(held->IsHaveCaptainEquip(1601, 99, false));  // only a mounted one
  EXPECT_TRUE(held->IsHaveCaptainEquip(1601, 99, true));
  EXPECT_EQ(held->GetCommanderEquipList().size(), 5u);
  // The commander is level 0 here: the mounted one first, then by level and grade.
  std::vector<std::string> order;
  for (const auto* item : held->GetSortedCommanderEquipList(2301)) order.push_back(item->id);
  // After the mounted c5 comes c1 at level 30. c4 and c3 are both level 10, so grade 5 goes before
  // grade 2, and c2 at level 5 is last.
  EXPECT_EQ(order, (std::vector<std::string>{"c5", "c1", "c4", "c3", "c2"}));
  // A piece of a known id is replaced, a new one added.
  Post({std::make_shared<P::EquipItem>(Piece("h2", 7004, 9)), std::make_shared<P::EquipItem>(Piece("h3", 7002, 1))});
  // The piece held under h2 had grade 1, so 9 shows that the new record took its place.
  EXPECT_EQ(held->GetEquipItem("h2")->grade, 9);
  EXPECT_NE(held->GetEquipItem("h3"), nullptr);
  EXPECT_EQ(held->GetEquipItem(""), nullptr);
  // A replaced piece goes last in store order, by either record.
  const auto commanderOrder = [&held] {
    std::vector<std::string> ids;
    for (const auto* item : held->GetCommanderEquipList()) ids.push_back(item->id);
    return ids;
  };
  Post({std::make_shared<P::EquipItem>(Piece("c2", 8002, 3))});
  // The pieces stood in the order c1 to c5. Replacing c2 takes it out and adds it at the end, so
  // the others move up.
  EXPECT_EQ(commanderOrder(), (std::vector<std::string>{"c1", "c3", "c4", "c5", "c2"}));
  Post({std::make_shared<P::EquipItemList>(std::vector<P::EquipItem>{Piece("c1", 8001, 2)})});
  EXPECT_EQ(commanderOrder(), (std::vector<std::string>{"c3", "c4", "c5", "c2", "c1"}));
}

TEST_F(CaptainTest, SkillWatchRaisesNewTrainableLevelsOnly) {
  const auto watch = Manager::Common::HeroNewUpgradableSkill();
  Post({std::make_shared<P::Heroes>(std::vector<P::hero>{CaptainA()})});
  // capA has a skill to train but no items are held yet.
  EXPECT_FALSE(watch->IsNew);
  Hold({{800, 4}});
  EXPECT_TRUE(watch->IsNew);
  // Reading clears the mark but not the set of trainable skills, so the same skill and level do
  // not raise it a second time.
  Post({std::make_shared<P::ReadHeroNewUpgradableSkill>()});
  EXPECT_FALSE(watch->IsNew);
  Hold({{800, 5}});  // the same skill at the same level: nothing new
  EXPECT_FALSE(watch->IsNew);
  P::hero trained = CaptainA();
  trained.skills["s_atk"] = 4;  // the next level needs 6
  Post({std::make_shared<P::hero>(trained)});
  // 5 items are held now and level 4 needs 6, so the skill leaves the set until more arrive.
  EXPECT_TRUE(watch->UpgradableSkills().empty());
  Hold({{800, 6}});
  // The skill was announced before, but at level 3. At level 4 it counts as new.
  EXPECT_TRUE(watch->IsNew);
  trained.skills["s_atk"] = 5;  // the maximum leaves the set
  Post({std::make_shared<P::hero>(trained)});
  EXPECT_TRUE(watch->UpgradableSkills().empty());
  // The mark goes down without a read record, because nothing trainable is left for it to point
  // to.
  EXPECT_FALSE(watch->IsNew);
  // A skill without its row is ignored, whatever level the record gives it.
  trained.skills = {{"ghost", -1}};
  Post({std::make_shared<P::hero>(trained)});
  EXPECT_TRUE(watch->UpgradableSkills().empty());
}

TEST_F(CaptainTest, FreeRecruitmentCountdownEndsOneSecondAfterTheCoolDown) {
  const auto gacha = Manager::Common::Gacha();
  Post({std::make_shared<P::Gacha>(2, kNow - 10, kNow + 5)});
  EXPECT_FALSE(gacha->IsAbleFreeGacha());
  // The end is 5 seconds away and the countdown adds one, so 6 seconds remain.
  EXPECT_EQ(Zov::TaskTimer::Instance()->Get(Zov::TaskTimer::Key::CaptainFreeTicket)->RemainTicks(),
            6 * Vantel::Utility::Timer::SecondsToTick(1));
  // Half a second past the end of the cool-down and still within the added second. The next run
  // brings the total to 6.1 seconds and past it.
  RunFor(5.5);
  EXPECT_FALSE(gacha->IsAbleFreeGacha());
  RunFor(0.6);
  EXPECT_TRUE(gacha->IsAbleFreeGacha());
  // Free count 0 is never free; a passed end stops the countdown.
  Post({std::make_shared<P::Gacha>(0, kNow - 10, kNow + 50)});
  EXPECT_FALSE(gacha->IsAbleFreeGacha());
  Post({std::make_shared<P::Gacha>(1, kNow - 10, kNow - 5)});
  // The end already lies 5 seconds back, so recruitment is free at once, without running the loop.
  EXPECT_TRUE(gacha->IsAbleFreeGacha());
  // The number comes from GACHA_MAX_HIRE_COUNT in the game config.
  EXPECT_EQ(Zov::Data::Target::Gacha::MultipleGachaMaxCount(), 10);

  int asked = 0;
  Zov::Data::StateSeamsOf().HeroGetGachaStatus = [&asked] { ++asked; };
  // Three refresh times, the second a repeat of the first, lead to a single status request and not
  // to one each.
  for (const int64_t next : {100, 100, 200}) gacha->UpdateBy(std::make_shared<P::RefreshTime>(next));
  EXPECT_EQ(asked, 1);
}

}  // namespace
