/*
 * Checks the commander, captain and inventory records from two sides: what JSON parsing puts into
 * them, and what their constructors, setters and builders do in memory. The parsing tests go
 * through Read and show that some collections are filled while others stay empty whatever the JSON
 * holds. The builder tests hand a TargetData to SetDefaultByTargetData, directly or through an
 * installed source, and look at which old values were replaced, merged or left alone. The last
 * tests turn amount maps, item maps and reward tables into received items, where an absent list
 * differs from an empty one.
 */
#include "data/records/commander_records.h"

#include <gtest/gtest.h>

#include "data/tables/manager_decl.h"
#include "data/tables/reward_tables.h"
#include "platform/engine/frame_loop.h"
#include "record_test_support.h"
#include "support/loop_fixture.h"

namespace {

using namespace Zov::Data::Source::Packet;
using ZovTest::Read;

TEST(CommanderRecordsJsonTest, CommanderReceivesItsCreatedCollectionsAndSkill) {
  auto commander = Read<Commander>(R"({
      "level": 12, "nickname": "Vega", "exp": 3400, "character": "c_02", "nation": "KR", "slogan": "hi",
      "vip_grade": 3, "vip_exp": 90, "vip_end_time": 5000000000, "vip_chat_time": 7, "vip_chat_price": 8,
      "equipment": {"2301": "u1", "2302": "u2"},
      "equip_preset": {"1": {"preset_name": "war", "equip_info": {"2301": "u1"}, "convergence": "cv", "battery": "b"}},
      "skill": {"selected_skill_set": "2",
                "skill_set_list": {"1": {"skills": [101, 102], "used_sp": 0}, "2": {"skills": [], "used_sp": 4}},
                "active_skill_info": [{"skill_key": "s1", "start_time": 1, "end_time": 2, "reuse_possible_time": 3}]},
      "block_user_list": ["a9"], "owned_character": ["c_01", "c_02"]})");
  EXPECT_EQ(commander->level, 12);
  EXPECT_EQ(commander->nickname, "Vega");
  // 5000000000 does not fit into 32 bits, so this fails if the end time is ever narrowed on its
  // way from the JSON.
  EXPECT_EQ(commander->vip_end_time, 5000000000);
  EXPECT_EQ(commander->equipment.at("2302"), "u2");
  EXPECT_EQ(commander->equip_preset.at("1").equip_info.at("2301"), "u1");
  EXPECT_EQ(commander->equip_preset.at("1").battery, "b");
  ASSERT_NE(commander->skill, nullptr);
  EXPECT_EQ(commander->skill->skill_set_list.at("1").skills, (std::vector<int32_t>{101, 102}));
  // Set "1" spent nothing and set "2" spent 4; one set with spent points is enough.
  EXPECT_TRUE(commander->skill->IsUsedSkillPoint());
  ASSERT_EQ(commander->skill->active_skill_info.size(), 1u);
  EXPECT_EQ(commander->skill->active_skill_info[0].reuse_possible_time, 3);
  EXPECT_EQ(commander->owned_character, (std::vector<std::string>{"c_01", "c_02"}));
  EXPECT_EQ(commander->DataKeys(), std::vector<std::string>{"Zov.Data.Source.Packet.Commander"});

  auto bare = Read<Commander>(R"({"level": 1})");
  EXPECT_EQ(bare->skill, nullptr);  // created only when the JSON carries it
}

TEST(CommanderRecordsJsonTest, OtherCommanderWithEquipmentDetailAndSkins) {
  auto other = Read<CommanderOther>(R"({"account_id": "acc7",
      "commander": {"nickname": "Rook", "level": 30, "server_id": 12, "guild_short_name": "ABC",
                    "equipment": {"2301": "e1", "2302": "e9"},
                    "equipment_detail": {"e1": {"id": "e1", "item_key": 23011, "grade": 4, "equip_hero_id": ""}},
                    "equipment_view": 1, "battle_info": {"win": 5, "lose": 2, "ships_repaired": 9},
                    "convergence": 3, "battery": 4},
      "skin": [{"skin_key": "77", "expire_time": 0, "account_id": "acc7", "apply": true}]})");
  ASSERT_NE(other->commander, nullptr);
  const auto& info = *other->commander;
  EXPECT_EQ(info.server_id, 12);
  EXPECT_EQ(info.equipment_detail.count("e9"), 0u);  // a part whose id has no detail shows nothing
  EXPECT_EQ(info.equipment_detail.at("e1").item_key, 23011);
  ASSERT_NE(info.battle_info, nullptr);
  EXPECT_EQ(info.battle_info->ships_repaired, 9);
  ASSERT_EQ(other->skin.size(), 1u);
  EXPECT_TRUE(other->skin[0].apply);
  // The key arrives as the string "77" and SkinKey() gives it as a number.
  EXPECT_EQ(other->skin[0].SkinKey(), 77);
  // A nested record's full name carries its outer class, joined with a dot and not with "::".
  EXPECT_EQ(CommanderOther::Information::StaticRecordInfo().FullName(),
            "Zov.Data.Source.Packet.CommanderOther.Information");
}

TEST(CommanderRecordsJsonTest, CaptainsInventoryAndActionPoints) {
  auto captain = Read<hero>(R"({"hero_id": "h_3", "exp": 40, "flags": 2, "level": 7, "position": 1,
      "hero_name": "n", "custom_name": "", "skills": {"sk1": 3}, "equips": {"1": "u5"}})");
  // The flags are a bit mask, so a flag is tested by masking: 2 & depart leaves 2, which means the
  // bit is set.
  EXPECT_EQ(captain->flags & static_cast<int32_t>(hero::HeroFlags::depart), 2);
  EXPECT_EQ(captain->skills.at("sk1"), 3);
  EXPECT_EQ(captain->equips.at("1"), "u5");

  auto inventory = Read<Inventory>(R"({"items": {"1001": {"item_id": "1001", "amount": 3, "expire_time": 9}},
      "is_new_list": ["1001"]})");
  EXPECT_EQ(inventory->items.at("1001").amount, 3);
  EXPECT_EQ(inventory->is_new_list, std::vector<std::string>{"1001"});

  auto points = Read<ActionPoint>(R"({"last_charge_time": 100, "action_point": 20, "remainder": 1.25,
      "dynamic_cps_list": [{"value": 10, "end_time": 300}]})");
  EXPECT_EQ(points->static_cps.value, 0.0f);  // created, so present though the JSON leaves it out
  ASSERT_EQ(points->dynamic_cps_list.size(), 1u);
  EXPECT_EQ(points->dynamic_cps_list[0].end_time, 300);

  auto shared = Read<OtherHero>(R"({"hero_id": "h", "level": 2, "skills": {"a": 1}, "equips": {"1": "u"},
      "equipment_detail": {"u": {"id": "u", "item_key": 5}}})");
  EXPECT_EQ(shared->equipment_detail.at("u").item_key, 5);
}

// Collections of the client-built records are not created by their
// constructors, so JSON never fills them.
TEST(CommanderRecordsJsonTest, ClientBuiltCollectionsAreNotFilledFromJson) {
  // Each record here is a temporary that lives until the end of its statement, so the collection
  // is read in the same expression and no reference to it is kept.
  EXPECT_TRUE(Read<Items>(R"({"items": [{"item_id": "1", "amount": 2}]})")->items.empty());
  EXPECT_TRUE(Read<Heroes>(R"({"heroes": [{"hero_id": "h"}]})")->heroes.empty());
  EXPECT_TRUE(Read<CommanderEquipment>(R"({"commander_equip_info": {"2301": "u"}})")->commander_equip_info.empty());
  EXPECT_TRUE(Read<CommanderUpdateBlockList>(R"({"block_list": ["a"]})")->block_list.empty());
  EXPECT_TRUE(Read<HeroGachaResult>(R"({"result_items": [{"KEY": "1"}]})")->result_items.empty());
  EXPECT_TRUE(Read<InventoryNewItems>(R"({"NewItems": [1]})")->NewItems.empty());
}

TEST(CommanderRecordsTest, DataKeysAreTheFullNames) {
  // Each case pairs a record's keys with one expected name. The comparison is against a whole
  // one-element vector, so an additional key fails as well as a wrong one.
  const std::pair<std::vector<std::string>, const char*> cases[] = {
      {CommanderEquipment().DataKeys(), "Zov.Data.Source.Packet.CommanderEquipment"},
      {CommanderSkillSet().DataKeys(), "Zov.Data.Source.Packet.CommanderSkillSet"},
      {CommanderActiveSkillPreset().DataKeys(), "Zov.Data.Source.Packet.CommanderActiveSkillPreset"},
      {BattleInformation().DataKeys(), "Zov.Data.Source.Packet.BattleInformation"},
      {ActionPointCharge().DataKeys(), "Zov.Data.Source.Packet.ActionPointCharge"},
      {Heroes().DataKeys(), "Zov.Data.Source.Packet.Heroes"},
      {Gacha(3, 10, 20).DataKeys(), "Zov.Data.Source.Packet.Gacha"},
      {Items().DataKeys(), "Zov.Data.Source.Packet.Items"},
      {NotifyReceiveItems().DataKeys(), "Zov.Data.Source.Packet.NotifyReceiveItems"},
      {ReadHeroNewUpgradableSkill().DataKeys(), "Zov.Data.Source.Packet.ReadHeroNewUpgradableSkill"},
  };
  for (const auto& [keys, expected] : cases) EXPECT_EQ(keys, std::vector<std::string>{expected});
}

TEST(CommanderRecordsTest, EmptyPresetIsNewOnEveryRead) {
  auto first = CommanderEquipPreset::CommanderEquipPresetEmpty();
  // The size is asserted first because begin() and rbegin() may not be dereferenced on an empty
  // map.
  ASSERT_EQ(first.equip_info.size(), 6u);
  EXPECT_EQ(first.equip_info.begin()->first, "2301");
  EXPECT_EQ(first.equip_info.rbegin()->first, "2306");
  for (const auto& [part, item] : first.equip_info) EXPECT_TRUE(item.empty()) << part;
  // Writing to the first preset must not show in the second: each call has to return a preset of
  // its own, not a view of a shared template.
  first.equip_info["2301"] = "changed";
  first.preset_name = "changed";
  auto second = CommanderEquipPreset::CommanderEquipPresetEmpty();
  EXPECT_EQ(second.equip_info.at("2301"), "");
  EXPECT_EQ(second.preset_name, "");
}

TEST(CommanderRecordsTest, SkillPointsUsedWhenAnySetSpentSome) {
  CommanderSkillInfo info;
  // With no skill sets at all the answer is false, the same as for a set that spent 0.
  EXPECT_FALSE(info.IsUsedSkillPoint());
  info.skill_set_list["1"].used_sp = 0;
  EXPECT_FALSE(info.IsUsedSkillPoint());
  info.skill_set_list["2"].used_sp = 1;
  EXPECT_TRUE(info.IsUsedSkillPoint());
}

TEST(CommanderRecordsTest, BuilderFillsFromTheStateAndKeepsExtraParts) {
  Commander::TargetData state;
  state.Level = 9;
  state.Nickname = "Nova";
  // The value is 4294967301; its low 32 bits are 5, which is what exp must hold after the builder
  // has run.
  state.Experience = (int64_t{1} << 32) + 5;  // cut to 32 bits
  state.Character = "c_03";
  state.Nation = "FR";
  state.TextProfile = "profile";
  state.PurchasedCharacters = {"c_01", "c_03"};
  state.EquipmentList = Zov::X::Dict<std::string>{{"2301", "new"}};
  state.PresetEquipmentList = Zov::X::Dict<CommanderEquipPreset>{{"2", CommanderEquipPreset()}};
  state.SkillSourceData = std::make_shared<CommanderSkillInfo>();
  state.BlockListSourceData = {"x"};
  state.VIPGrade = 4;
  state.VIPExperience = 50;

  Commander commander;
  // The old values are there to tell merging from replacing: part "2301" is also in the state,
  // "2305" is not, and the block list holds an entry the state lacks.
  commander.equipment = {{"2301", "old"}, {"2305", "kept"}};
  commander.block_user_list = {"stale"};
  commander.vip_chat_time = 77;
  commander.SetDefaultByTargetData(state);
  EXPECT_EQ(commander.level, 9);
  EXPECT_EQ(commander.exp, 5);
  EXPECT_EQ(commander.slogan, "profile");
  EXPECT_EQ(commander.equipment.at("2301"), "new");
  EXPECT_EQ(commander.equipment.at("2305"), "kept");
  EXPECT_EQ(commander.equip_preset.count("2"), 1u);
  // This compares pointers: the commander shares the state's skill object, so a later change
  // through either one is seen by both.
  EXPECT_EQ(commander.skill, state.SkillSourceData);
  // Unlike the equipment, the block list is replaced as a whole, so "stale" is gone.
  EXPECT_EQ(commander.block_user_list, std::vector<std::string>{"x"});
  EXPECT_EQ(commander.owned_character, (std::vector<std::string>{"c_01", "c_03"}));
  EXPECT_EQ(commander.vip_grade, 4);
  EXPECT_EQ(commander.vip_end_time, 0);  // no VIP information
  // The state sets no chat time, so the builder leaves the earlier 77 in place.
  EXPECT_EQ(commander.vip_chat_time, 77);

  // Without equipment and preset lists nothing is written there.
  Commander::TargetData bare;
  bare.VipEndTime = 1234;
  commander.SetDefaultByTargetData(bare);
  // The bare state has no equipment list, so the part written by the first call survives, while
  // the VIP end time is now taken over.
  EXPECT_EQ(commander.equipment.at("2301"), "new");
  EXPECT_EQ(commander.vip_end_time, 1234);
}

TEST(CommanderRecordsTest, BuilderReadsTheInstalledSource) {
  // Installing returns the source that was there before. It is kept and put back below, so that
  // this test's source does not leak into others.
  auto previous = Commander::InstallTargetDataSource([] {
    Commander::TargetData state;
    state.Nickname = "installed";
    state.Level = 3;
    return state;
  });
  Commander commander;
  // The argument-free builder asks the installed source for its state. It has to come first in the
  // chain: it sets level 3, which SetLevel(4) then overrides; the other way round the level would
  // end as 3.
  commander.SetDefaultByTargetData().SetLevel(4).SetNation("DE");
  EXPECT_EQ(commander.nickname, "installed");
  EXPECT_EQ(commander.level, 4);
  EXPECT_EQ(commander.nation, "DE");
  Commander::InstallTargetDataSource(std::move(previous));

  // A static reset drops an installed source.
  Commander::InstallTargetDataSource([] {
    Commander::TargetData state;
    state.Nickname = "stale";
    return state;
  });
  Engine::StaticReset::ResetAll();
  // With the source dropped the builder still works and falls back to an empty nickname.
  EXPECT_EQ(Commander().SetDefaultByTargetData().nickname, "");
}

TEST(CommanderRecordsTest, SettersChainAndWiden) {
  Commander commander;
  // The setters return the commander itself and run from left to right, so for part "2303" the
  // later map entry "u4" wins over "u3", and "2304" is added beside it.
  commander.SetVIPVIPEndTime(-1).SetVIPGrade(2).SetVIPExperience(30).SetExperience(11).SetTextProfile("t")
      .SetCharacter("c").SetNickname("n").SetEquipments("2303", "u3")
      .SetEquipments(Zov::X::Dict<std::string>{{"2303", "u4"}, {"2304", "u5"}});
  // A negative time has to keep its sign in the wide field, not turn into 4294967295.
  EXPECT_EQ(commander.vip_end_time, -1);
  EXPECT_EQ(commander.equipment.at("2303"), "u4");
  EXPECT_EQ(commander.equipment.at("2304"), "u5");
  // Adding "c_1" a second time changes nothing: the list holds no duplicates and keeps the order
  // of first adding.
  commander.AddOwnedCharacter("c_1").AddOwnedCharacter("c_2").AddOwnedCharacter("c_1");
  EXPECT_EQ(commander.owned_character, (std::vector<std::string>{"c_1", "c_2"}));
}

TEST(CommanderRecordsTest, ItemsAreNeverAbsent) {
  // A bare nullptr would fit more than one pointer constructor, so the cast picks the overload.
  // Null gives an empty list in both, which spares callers a null check.
  EXPECT_TRUE(Items(static_cast<const std::vector<Item>*>(nullptr)).items.empty());
  EXPECT_TRUE(Items(static_cast<const Item*>(nullptr)).items.empty());
  EXPECT_TRUE(Items(Zov::X::Dict<int32_t>{}).items.empty());
  Item one;
  one.item_id = "7";
  one.amount = 2;
  ASSERT_EQ(Items(&one).items.size(), 1u);
  // Both entries carry the item id "7" and both are kept: a map's values are taken over one by one
  // and are not merged by id.
  Zov::X::Dict<Item> by_key{{"b", one}, {"a", one}};
  EXPECT_EQ(Items(by_key).items.size(), 2u);
  // An amount map has no item records, so each is built from its entry: the key becomes the id,
  // the value the amount, and the expiry stays 0.
  Items amounts(Zov::X::Dict<int32_t>{{"1001", 4}});
  ASSERT_EQ(amounts.items.size(), 1u);
  EXPECT_EQ(amounts.items[0].item_id, "1001");
  EXPECT_EQ(amounts.items[0].amount, 4);
  EXPECT_EQ(amounts.items[0].expire_time, 0);
}

TEST(CommanderRecordsTest, ReceivedItemsFromAnAmountMap) {
  Zov::X::Dict<int32_t> amounts{{"mineral", 5}, {"1001", 2}};
  NotifyReceiveItems notice(&amounts);
  // Without explicit amounts the resources are looked up in the map by name: "mineral" gives 5,
  // and metal, which has no entry, gives 0.
  EXPECT_EQ(notice.ReceiveMineral, 5);
  EXPECT_EQ(notice.ReceiveMetal, 0);
  ASSERT_TRUE(notice.ReceiveItems.has_value());
  std::vector<std::pair<std::string, int32_t>> seen;
  for (const auto& item : *notice.ReceiveItems) seen.emplace_back(item.item_id, item.amount);
  // The resource keys stay among the items, and the items keep the map's order.
  EXPECT_EQ(seen, (std::vector<std::pair<std::string, int32_t>>{{"mineral", 5}, {"1001", 2}}));

  // A null map leaves the list absent, which differs from the record above, where null gives an
  // empty list. Check has_value() before reading it.
  NotifyReceiveItems absent(static_cast<const Zov::X::Dict<int32_t>*>(nullptr));
  EXPECT_FALSE(absent.ReceiveItems.has_value());
  // The four amounts stand in the order mineral, metal, gas, silver, and are stored even when
  // there is no item list.
  NotifyReceiveItems absent_items(static_cast<const Zov::X::Dict<Item>*>(nullptr), 1, 2, 3, 4);
  EXPECT_FALSE(absent_items.ReceiveItems.has_value());
  EXPECT_EQ(absent_items.ReceiveSilver, 4);
  // Passing amounts turns off the lookup by name, even for a zero: the map says mineral 5, but the
  // given 0 stands.
  NotifyReceiveItems given(&amounts, 0, 0, 9, 0);
  EXPECT_EQ(given.ReceiveMineral, 0);  // the amounts given win over the map's keys
  EXPECT_EQ(given.ReceiveGas, 9);
}

// Adds nothing of its own; it puts the table test under LoopFixture's set-up and tear-down.
class NotifyReceiveItemsTablesTest : public ZovTest::LoopFixture {};

TEST_F(NotifyReceiveItemsTablesTest, ARewardGroupListsItsGroupsItemsByAscendingKey) {
  namespace Table = Zov::Table;
  // Group 7 before group 3 (column order); inside a group, rows by key.
  ASSERT_TRUE(Table::Manager::item_group_reward.LoadTable(R"([{"KEY":50,"GROUP1":7,"GROUP2":0,"GROUP3":3}])", false));
  // The reward row's group columns are matched against CODE. Row 12 is loaded before row 11 to
  // show that the result is ordered by key and not by loading, and code 4 belongs to no column of
  // row 50, so item 401 must not appear.
  ASSERT_TRUE(Table::Manager::item_group.LoadTable(
      R"([{"KEY":12,"CODE":7,"ITEM":702,"NUM":2},{"KEY":11,"CODE":7,"ITEM":701,"NUM":1},
          {"KEY":20,"CODE":3,"ITEM":301,"NUM":9},{"KEY":30,"CODE":4,"ITEM":401,"NUM":5}])",
      false));
  NotifyReceiveItems notice(50, 1, 2, 3, 4);
  ASSERT_TRUE(notice.ReceiveItems.has_value());
  std::vector<std::pair<std::string, int32_t>> items;
  for (const auto& item : *notice.ReceiveItems) items.emplace_back(item.item_id, item.amount);
  // Column GROUP1 = 7 gives rows 11 and 12, GROUP2 = 0 gives nothing, and GROUP3 = 3 gives row 20.
  // Sorting by group number would wrongly put 301 first.
  EXPECT_EQ(items, (std::vector<std::pair<std::string, int32_t>>{{"701", 1}, {"702", 2}, {"301", 9}}));
  EXPECT_EQ(std::vector<int32_t>({notice.ReceiveMineral, notice.ReceiveMetal, notice.ReceiveGas, notice.ReceiveSilver}),
            (std::vector<int32_t>{1, 2, 3, 4}));
  // No group (key 0) and a missing row give an empty list, never an absent one.
  for (int32_t key : {0, 51}) {
    NotifyReceiveItems none(key);
    // Asserted before the dereference below, since reading an absent optional is undefined; the
    // key is printed to tell which of the two cases failed.
    ASSERT_TRUE(none.ReceiveItems.has_value()) << key;
    EXPECT_TRUE(none.ReceiveItems->empty()) << key;
  }
}

}  // namespace
