// What the captain, common, guild, council and occupation-planet calls post
// for recorded answers, in order, and the handlers and constructors with
// logic of their own.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "data/records/council_records.h"
#include "data/records/record_context.h"
#include "data/records/resource_type.h"
#include "data/records/skin_records.h"
#include "data/store/manager.h"
#include "net/protocol/catalogue_test_support.h"
#include "net/protocol/common/common_calls.h"
#include "net/protocol/council/council_calls.h"
#include "net/protocol/guild/guild_cooperation_calls.h"
#include "net/protocol/guild/guild_management_calls.h"
#include "net/protocol/guild/guild_membership_calls.h"
#include "net/protocol/guild/guild_territory_calls.h"
#include "net/protocol/hero/hero_calls.h"
#include "net/protocol/planet/occupation_planet_calls.h"
#include "support/log_capture.h"

namespace {

namespace PProtocol = Zov::Net::Web::Protocol;
namespace Packet = Zov::Data::Source::Packet;
using Names = std::vector<std::vector<std::string>>;
using ZovTest::JsonValueText;

// Builds calls, feeds them JSON answers, and checks which records come out, in which posts and in
// what order. Tables of Case rows, built by Row, cover the plain calls; the other tests open the
// posted records and check single fields, or read the JSON a constructor makes. Posts collect in
// the fixture's posts_, so a test that answers several calls clears it before the next one, and
// post indexes then start again at 0. Some tests also depend on state outside the fixture: the
// installed RecordContext, the councils held by Manager, and the captured log.
class GuildCouncilHeroCallsTest : public ZovTest::CatalogueFixture {
 protected:
  // A table row whose work is deferred: building it neither creates the call nor answers it, so a
  // whole table can be set up before anything is posted.
  struct Case {
    // Not owned. The rows pass string literals, which outlive the table, and the name goes to
    // SCOPED_TRACE to tell which row failed.
    const char* name;
    std::function<void()> run;
    // The outer list is the posts, the inner one the record names inside a post. {{"A", "B"}} is
    // one post carrying two records, {{"A"}, {"B"}} is two posts of one record, and {} means
    // nothing is posted.
    Names posts;
  };
  // Builds the call with `args` and answers it with `json`.
  template <typename T, typename... A>
  Case Row(const char* name, const std::string& json, Names posts, A... args) {
    // The JSON and the arguments are captured by value, because those passed in are often
    // temporaries that are gone by the time run is called. Each run makes a fresh call, so nothing
    // carries over from an earlier answer. The captured this ties the row to the running test's
    // fixture.
    return {name, [this, json, args...] {
              auto call = std::make_shared<T>(args...);
              Answer(*call, json);
            },
            std::move(posts)};
  }
  // The owner keys of a skin view's skins, in order.
  static std::vector<std::string> Owners(const Packet::SourceViewSkins& view) {
    // Keeps order and duplicates, so a comparison also catches a skin that is listed twice or in
    // the wrong place.
    std::vector<std::string> owners;
    for (const auto& skin : view.Skins) owners.push_back(skin.OwnerAccountId);
    return owners;
  }
};

// Order is part of what is checked: the same records in another order, or split over a different
// number of posts, fail the row.
TEST_F(GuildCouncilHeroCallsTest, EachCallPostsItsRecordsInOrder) {
  // An answer without any keys. The rows that use it show that their calls still post their
  // records when the server sends none of the optional parts.
  const std::string none = "{}";
  // Paired rows cover optional parts of an answer. HeroEquip posts one hero and EquipItem pair,
  // and a second pair in the same post when the answer has unequip_captain and
  // release_equipment_item. GetSharedReportInfo sends skins in a post of their own ahead of the
  // mail, and leaves that post out when the report has no skins. GetOccupationPlanetBuildingFleets
  // expects no post although its answer has content.
  const std::vector<Case> cases = {
      // captains
      Row<PProtocol::HeroChangeName>("HeroChangeName", R"({"hero":{},"resources":{}})", {{"hero", "Resource"}}, PProtocol::Str("h"),
                             PProtocol::Str("n")),
      Row<PProtocol::HeroEquip>("HeroEquip with nothing taken off", R"({"hero":{},"equip":{}})", {{"hero", "EquipItem"}},
                        PProtocol::Str("h"), PProtocol::Str("i")),
      Row<PProtocol::HeroEquip>("HeroEquip taking the item from another captain",
                        R"({"hero":{},"equip":{},"unequip_captain":{},"release_equipment_item":{}})",
                        {{"hero", "EquipItem", "hero", "EquipItem"}}, PProtocol::Str("h"), PProtocol::Str("i")),
      Row<PProtocol::HeroExchangePieces>("HeroExchangePieces", none, {{"Items"}}, PProtocol::Str("p"), 2, PProtocol::Str("c")),
      Row<PProtocol::HeroGetGachaStatus>("HeroGetGachaStatus", R"({"captain_gacha_max_free_count":5})", {{"Gacha"}}),
      // common services, skins, tutorial, refreshes
      Row<PProtocol::GetDailyBriefing>("GetDailyBriefing", none, {{"SourceDailyBriefing", "SourceDailyBriefingNotShowToday"}}),
      Row<PProtocol::SkinGetList>("SkinGetList with nothing applied", R"({"activate_skin_list":[{"skin_key":"1"}]})",
                          {{"SourceSkinMine", "SourceViewSkins"}}),
      Row<PProtocol::SkinActivate>("SkinActivate", none, {{"Items", "SourceSkinMine", "SourceViewSkins"}}, 7),
      Row<PProtocol::TutorialFirstReward>("TutorialFirstReward", R"({"reward":{"1":2}})", {{"Items"}}),
      Row<PProtocol::StationAttackInfo>("StationAttackInfo without modules and tasks", R"({"resources":{},"station":{}})",
                                {{"Resource", "Ships", "Station", "workbenchnet", "StationBuffs"}}),
      Row<PProtocol::GetSharedReportInfo>("GetSharedReportInfo with skins",
                                  R"({"report":{"message_id":"m","skin_data":[{"account_id":"a"}]}})",
                                  {{"SourceViewSkins"}, {"SourceMailSetAndAdd"}}, PProtocol::Str("a"), PProtocol::Str("r"), 1004),
      Row<PProtocol::GetSharedReportInfo>("GetSharedReportInfo without skins", R"({"report":{"message_id":"m"}})",
                                  {{"SourceMailSetAndAdd"}}, PProtocol::Str("a"), PProtocol::Str("r"), 1),
      // guild membership, management and cooperation
      Row<PProtocol::GuildRecommend>("GuildRecommend", R"({"guild_id":3})", {{"GuildRecommendInformation"}}),
      Row<PProtocol::GuildAcceptInvite>("GuildAcceptInvite", R"({"guild":{"guild_id":3}})", {{"MyGuild", "Guild"}}, 3),
      Row<PProtocol::GuildPRCount>("GuildPRCount", R"({"pr_count":2})", {{"GuildPRInfo"}}),
      Row<PProtocol::GuildActionResearchDonate>(
          "GuildActionResearchDonate", R"({"research":{},"research_state":{},"resources":{},"gold":3})",
          {{"GuildResearch", "GuildResearchState", "GuildResearchButtonState", "Resource", "Cash"}}, 1, 1,
          PProtocol::Str("gas"), 10),
      Row<PProtocol::GuildActionResearchRemoveCooltime>("GuildActionResearchRemoveCooltime",
                                                R"({"research_state":{},"gold":3})",
                                                {{"GuildResearchState", "Cash"}}, int64_t{3}),
      Row<PProtocol::GuildActionQuestFinishHelp>("GuildActionQuestFinishHelp", R"({"resources":{},"gold":3})",
                                         {{"GuildMissionInfo", "Items", "Cash", "Resource"}}, 1, int64_t{0}),
      Row<PProtocol::GuildActionKickbackReceive>("GuildActionKickbackReceive", none, {{"GuildKickbackStatus", "Items"}}),
      // guild buildings and planets
      Row<PProtocol::GetGuildMaintenancePersonalStatus>("GetGuildMaintenancePersonalStatus",
                                                R"({"guild_maintenance_personal":{"resources":{}}})",
                                                {{"GuildMaintenancePersonalStatus", "Resource"}}, PProtocol::Str("t")),
      Row<PProtocol::GuildOccupationPlanetList>("GuildOccupationPlanetList", R"({"occupation_planet":["p1"]})",
                                        {{"GuildOccupationPlanetList", "GuildOccupationPlanetResource"}}),
      Row<PProtocol::GuildOccupationPlanetResourceGather>("gather with nothing collected", R"({"resources":{}})",
                                                  {{"Resource", "GuildOccupationPlanetResource"}}),
      // council
      Row<PProtocol::CouncilInformation>("CouncilInformation", R"({"council":{"server_id":4}})",
                                 {{"CouncilInfo", "CouncilStatus"}}, int64_t{4}),
      Row<PProtocol::CouncilHackingPanopticon>("CouncilHackingPanopticon", R"({"hacking_info":{},"resources":{}})",
                                       {{"Resource", "CouncilHackingInfo"}}, int64_t{4}, 10),
      Row<PProtocol::CouncilStoreBuy>("CouncilStoreBuy without an item", R"({"resources":{}})", {{"Resource", "Items"}}, 1,
                              2, 3),
      // occupation planets
      Row<PProtocol::GetOccupationPlanetTradeList>("GetOccupationPlanetTradeList", R"({"my_trade_info":{}})",
                                           {{"OccupationPlanetTradeInfoList", "MyTradeHistory"}}, PProtocol::Str("p")),
      Row<PProtocol::GetOccupationPlanetBuildingFleets>("GetOccupationPlanetBuildingFleets", R"({"max_fleet_count":2})", {},
                                                PProtocol::Str("t")),
  };
  // EXPECT_EQ rather than ASSERT_EQ lets the remaining rows run after one fails.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this a row would also see the posts of the rows before it.
    posts_.clear();
    c.run();
    EXPECT_EQ(PostedNames(), c.posts);
  }
}

TEST_F(GuildCouncilHeroCallsTest, ARecruitmentPostsTheUsedItemFirstThenWhatItGave) {
  PProtocol::HeroGacha call(false, 501, 3);
  Answer(call, R"({"item_info":{"item_id":"501","amount":7},
                   "result_item":[{"ITEM":"h1","amount":1,"expire_time":9},{"ITEM":"h2","amount":2},{"ITEM":"h3","amount":3}],
                   "captain_gacha_free_count":1,"captain_gacha_cool_start_time":10,"captain_gacha_cool_end_time":20})");
  // Asserted, not just expected, because the lines below fetch records by their place in this
  // post: Posted takes the post's index first, then the record's index within it.
  ASSERT_EQ(PostedNames(), (Names{{"Items", "Gacha", "HeroGachaResult"}}));
  std::vector<std::string> ids;
  for (const auto& item : Posted<Packet::Items>(0, 0)->items) ids.push_back(item.item_id);
  // The used item from item_info comes first, followed by the three entries of result_item in the
  // answer's order, all in one Items record.
  EXPECT_EQ(ids, (std::vector<std::string>{"501", "h1", "h2", "h3"}));
  // Index 0 is the used item, so index 1 is h1, the one result that was given an expire_time.
  EXPECT_EQ(Posted<Packet::Items>(0, 0)->items[1].expire_time, 9);
  const auto gacha = Posted<Packet::Gacha>(0, 1);
  EXPECT_EQ(gacha->captain_gacha_free_count, 1);
  EXPECT_EQ(gacha->captain_gacha_cool_start_time, 10);
  EXPECT_EQ(gacha->captain_gacha_cool_end_time, 20);
}

TEST_F(GuildCouncilHeroCallsTest, TheWarStatusGathersSkinsOfAttackersThenTargetsThenRalliedFleets) {
  PProtocol::GuildWarStatus call;
  // The plain attack names a target but no attacker, and the enemy rally has an attacker, a target
  // and one fleet. Each skin has its own account, so the resulting order shows where it came from.
  Answer(call, R"({"attack_list":[{"target_info":{"skin":[{"account_id":"t1","skin_key":"1"}]}}],
                   "enemy_assemble_wait_list":[{"assemble_event":{
                        "attacker_info":{"skin":[{"account_id":"a2","skin_key":"2"},{"account_id":"","skin_key":"9"}]},
                        "target_info":{"skin":[{"account_id":"t2","skin_key":"3"}]}},
                      "fleet_info":[{"skin":[{"account_id":"f2","skin_key":"4"}]}]}]})");
  ASSERT_EQ(PostedNames(), (Names{{"GuildBattleInfo", "SourceViewSkins"}}));
  const auto battle = Posted<Packet::GuildBattleInfo>(0, 0);
  EXPECT_EQ(battle->attack_list.size(), 1u);
  EXPECT_EQ(battle->enemy_assemble_wait_list.size(), 1u);
  // The answer has no assemble_wait_list, which leaves the list empty.
  EXPECT_TRUE(battle->assemble_wait_list.empty());
  // Skins are grouped by role across the lists, not event by event. Attackers give a2, targets
  // give t1 from the attack and then t2 from the rally, and the fleet gives f2. Going event by
  // event would have put t1 before a2.
  EXPECT_EQ(Owners(*Posted<Packet::SourceViewSkins>(0, 1)), (std::vector<std::string>{"a2", "t1", "t2", "f2"}))
      << "an event without an attacker gives none; a skin without an account is dropped";

  // The own rallies' fleets come before the enemy's, whatever the answer's
  // order; a waiting rally without its event still gives its fleets.
  posts_.clear();
  PProtocol::GuildWarStatus both;
  // The enemy's list is written first on purpose, so that following the answer's order would put
  // e1 ahead of o1 and o2.
  Answer(both, R"({"enemy_assemble_wait_list":[{"fleet_info":[{"skin":[{"account_id":"e1","skin_key":"5"}]}]}],
                   "assemble_wait_list":[{"assemble_event":{"attacker_info":{"skin":[{"account_id":"a1","skin_key":"1"}]}},
                      "fleet_info":[{"skin":[{"account_id":"o1","skin_key":"6"}]},
                                    {"skin":[{"account_id":"o2","skin_key":"7"}]}]}]})");
  ASSERT_EQ(PostedNames(), (Names{{"GuildBattleInfo", "SourceViewSkins"}}));
  EXPECT_EQ(Posted<Packet::GuildBattleInfo>(0, 0)->enemy_assemble_wait_list.size(), 1u);
  // a1 leads as the sole attacker, there are no targets, then the own rally's fleets give o1 and
  // o2 in their listed order, and e1 comes last.
  EXPECT_EQ(Owners(*Posted<Packet::SourceViewSkins>(0, 1)), (std::vector<std::string>{"a1", "o1", "o2", "e1"}));
}

// The player's own skin calls keep every activated skin, and show only the
// applied ones, under the player's account, beside the player's name.
TEST_F(GuildCouncilHeroCallsTest, TheSkinCallsShowOnlyTheAppliedSkinsUnderThePlayersAccount) {
  // Starts from a copy of the current context, so that only the account provider differs and the
  // others stay as they were.
  auto providers = Zov::Data::Source::Packet::RecordContext::Current();
  // The answer's skins have a blank account, "x" or none, so "me-1" in the view can only come from
  // this provider.
  providers.MyAccountId = [] { return std::string("me-1"); };
  const auto previous = Zov::Data::Source::Packet::RecordContext::Install(providers);
  const std::string answer = R"({"activate_skin_list":[{"skin_key":"5","apply":true,"account_id":""},
                                                        {"skin_key":"6","apply":false,"account_id":"x"},
                                                        {"skin_key":"7","apply":true}]})";
  // The expected posts are left empty because this test does not compare them; it looks at the two
  // skin records directly.
  const std::vector<Case> cases = {
      Row<PProtocol::SkinGetList>("SkinGetList", answer, {}),
      Row<PProtocol::SkinActivate>("SkinActivate", answer, {}, 7),
      Row<PProtocol::SkinApply>("SkinApply", answer, {}, 5),
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    posts_.clear();
    c.run();
    ASSERT_EQ(posts_.size(), 1u);
    const auto& post = posts_[0];
    // Counted from the end because SkinActivate posts Items ahead of the two skin records. With
    // three records this is index 1, and with two it is index 0.
    const auto mine = std::dynamic_pointer_cast<Packet::SourceSkinMine>(post[post.size() - 2]);
    const auto view = std::dynamic_pointer_cast<Packet::SourceViewSkins>(post.back());
    // The casts give null for a record of another type, so this also checks the order of the two
    // before they are used.
    ASSERT_TRUE(mine && view);
    std::vector<int32_t> kept;
    for (const auto& skin : mine->ActivateSkins) kept.push_back(skin.Key);
    // Skin 6 is not applied but is still kept here; it is missing from the view alone.
    EXPECT_EQ(kept, (std::vector<int32_t>{5, 6, 7}));
    std::vector<int32_t> shown;
    for (const auto& skin : view->Skins) shown.push_back(skin.Key);
    EXPECT_EQ(shown, (std::vector<int32_t>{5, 7})) << "an applied skin shows whatever its account id";
    EXPECT_EQ(Owners(*view), (std::vector<std::string>{"me-1", "me-1"}));
  }
  Zov::Data::Source::Packet::RecordContext::Install(previous);
}

// Earlier chat lines: each sender's skins with an account, under the line's
// id as the owner's suffix; nothing for skins when none has an account.
TEST_F(GuildCouncilHeroCallsTest, EarlierChatLinesShowTheirSendersSkinsUnderEachLine) {
  PProtocol::GetPrevChattingMessage call(2, 40);
  Answer(call, R"({"chat_data_index":30,"chat_logs":[
      {"object_id":"m1","chat_type":2,"skin":[{"account_id":"p1","skin_key":"3"},{"account_id":"","skin_key":"4"}]},
      {"object_id":"m2","chat_type":2},
      {"object_id":"m3","chat_type":2,"skin":[{"account_id":"p2","skin_key":"5"}]}]})");
  // The skins go out in a post of their own before the lines, not as a second record beside them.
  ASSERT_EQ(PostedNames(), (Names{{"SourceViewSkins"}, {"ChattingMessages"}}));
  // The owner is the skin's account followed by the line's object_id: "p1" and "m1" give "p1m1".
  // The blank account in m1 is dropped, and m2 has no skins, so it adds nothing.
  EXPECT_EQ(Owners(*Posted<Packet::SourceViewSkins>(0, 0)), (std::vector<std::string>{"p1m1", "p2m3"}));

  posts_.clear();
  PProtocol::GetPrevChattingMessage again(2, 30);
  // The skin has no account_id key at all, which counts the same as a blank one. With no skin
  // left, the skin post is skipped instead of being sent empty.
  Answer(again, R"({"chat_data_index":20,"chat_logs":[{"object_id":"m0","chat_type":2,"skin":[{"skin_key":"4"}]}]})");
  EXPECT_EQ(PostedNames(), (Names{{"ChattingMessages"}}));
}

TEST_F(GuildCouncilHeroCallsTest, AGatherTellsTheFourResourcesOnlyWhenSomethingWasCollected) {
  PProtocol::GuildOccupationPlanetResourceGather call;
  Answer(call, R"({"resource_value":{"mineral":1,"metal":2,"gas":3,"silver":4},"resources":{}})");
  // NotifyReceiveItems is added last when the answer has resource_value. The gather row in the
  // table above has none, and its post ends after two records.
  ASSERT_EQ(PostedNames(), (Names{{"Resource", "GuildOccupationPlanetResource", "NotifyReceiveItems"}}));
  const auto received = Posted<Packet::NotifyReceiveItems>(0, 2);
  EXPECT_EQ(received->ReceiveMineral, 1);
  EXPECT_EQ(received->ReceiveMetal, 2);
  EXPECT_EQ(received->ReceiveGas, 3);
  EXPECT_EQ(received->ReceiveSilver, 4);

  // Amounts past 32 bits are held at the ends of the int's range, never wrapped.
  posts_.clear();
  PProtocol::GuildOccupationPlanetResourceGather large;
  // Cutting to 32 bits would turn 4294967297 (2^32 + 1) into 1 and its negative into -1, both
  // believable amounts. 2147483648 is one past the largest int and would turn into the smallest.
  Answer(large, R"({"resource_value":{"mineral":4294967297,"metal":-4294967297,"gas":2147483648},"resources":{}})");
  const auto held = Posted<Packet::NotifyReceiveItems>(0, 2);
  // Stops here if the record is missing or of another type, as the checks below dereference it.
  ASSERT_TRUE(held);
  EXPECT_EQ(held->ReceiveMineral, std::numeric_limits<int32_t>::max());
  EXPECT_EQ(held->ReceiveMetal, std::numeric_limits<int32_t>::min());
  EXPECT_EQ(held->ReceiveGas, std::numeric_limits<int32_t>::max());
  EXPECT_EQ(held->ReceiveSilver, 0) << "a key the answer leaves out counts as 0";
}

TEST_F(GuildCouncilHeroCallsTest, CouncilAnswersPatchTheHeldCouncilOfTheirSector) {
  // Every field set here has its own value, so a later check can tell a value kept from this
  // council from one taken from an answer.
  auto held = std::make_shared<Packet::CouncilInfo>();
  held->server_id = 4;
  held->server_name = "Held";
  held->noble_coin = 50;
  held->package_101_count = 1;
  held->package_102_count = 2;
  held->package_103_count = 3;
  // Puts the council in the store, where the calls for sector 4 below find it and use it as the
  // base for their patch.
  Zov::Data::Manager::UpdateSourceData({held});

  // Asks for sector 9 but is answered with sector 4, so the two can be told apart in the posted
  // status.
  PProtocol::CouncilInformation info(int64_t{9});
  Answer(info, R"({"council":{"server_id":4},"council_state":"conquer","state_end_time":30})");
  EXPECT_EQ(Posted<Packet::CouncilStatus>(0, 1)->server_id, 4) << "the answered council's sector, not the request's";

  posts_.clear();
  PProtocol::CouncilHackingSteal steal(int64_t{4}, 15);
  // council_coin is the new balance and replaces the held 50. result_noble_coin is a different
  // amount and must not end up in the council's noble_coin.
  Answer(steal, R"({"council_coin":35,"result_noble_coin":12,"resources":{},"result":1})");
  ASSERT_EQ(PostedNames(), (Names{{"Resource", "CouncilInfo", "OnNotifyCouncilHackingGatherResource"}}));
  EXPECT_EQ(Posted<Packet::CouncilInfo>(0, 1)->noble_coin, 35);
  // The answer carries no name, so this value shows that the posted council was built from the
  // held one and not from an empty record.
  EXPECT_EQ(Posted<Packet::CouncilInfo>(0, 1)->server_name, "Held");

  posts_.clear();
  PProtocol::CouncilPackagePresent present(PProtocol::Str("a"), 102, int64_t{4});
  // Only package 102 is in the answer. Its count goes from 2 to 7, while 101 and 103 keep the held
  // 1 and 3.
  Answer(present, R"({"package_info":{"102":7}})");
  const auto counts = Posted<Packet::CouncilInfo>(0, 0);
  ASSERT_TRUE(counts);
  EXPECT_EQ(counts->package_101_count, 1);
  EXPECT_EQ(counts->package_102_count, 7);
  EXPECT_EQ(counts->package_103_count, 3);
}

TEST_F(GuildCouncilHeroCallsTest, ACouncilActionPostsWhatItSpentAndDidEvenWithoutTheSectorsCouncil) {
  // Created before the rows run, so that it is in place when they log.
  ZovTest::LogCapture log;
  // These calls are for sector 8, for which this test stores no council. The council's place in
  // the post then holds a null record, shown as "null", and the records around it still go out in
  // their usual order. The buff call has nothing else to post, so it posts nothing.
  const std::vector<Case> cases = {
      Row<PProtocol::CouncilAbilityUse>("ability", R"({"council_noble_coin":3,"resources":{}})",
                                {{"CouncilAbilityInfoUse", "null", "Resource"}}, int64_t{8}, PProtocol::Str("k"),
                                PProtocol::Str("acc")),
      Row<PProtocol::CouncilHackingSteal>("steal", R"({"council_coin":35,"resources":{},"result":1})",
                                  {{"Resource", "null", "OnNotifyCouncilHackingGatherResource"}}, int64_t{8}, 15),
      Row<PProtocol::CouncilContribute>("contribution", R"({"council_noble_coin":60,"resources":{}})",
                                {{"Resource", "null", "OnNotifyCouncilContribute"}}, int64_t{8}, 10),
      Row<PProtocol::CouncilResourceBuffEnable>("buff, which posts the council alone", R"({"resource_buff_type":"gas"})", {},
                                        PProtocol::Str("gas"), int64_t{8}),
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    posts_.clear();
    c.run();
    EXPECT_EQ(PostedNames(), c.posts);
  }
  // Checked once after the loop, so it shows that the message was logged during the rows, not that
  // each row logged it.
  EXPECT_TRUE(log.Has("CouncilInfo: no council is held for sector 8"));
}

TEST_F(GuildCouncilHeroCallsTest, ConstructorsWriteTheirArgumentsAsTheServerReadsThem) {
  // Two choices fill item_1 and item_2. The slots after them are still written, as null.
  PProtocol::GuildVoteCreate two("T", "D", 1, 0, 2, {"m1"}, {"yes", "no"});
  const std::string twoJson = RequestJson(two);
  // JsonValueText returns the raw JSON text, so a string keeps its quotes. That is how "no" is
  // told from a bare word, and a null from an empty string further down.
  EXPECT_EQ(JsonValueText(twoJson, "item_2"), R"("no")");
  EXPECT_EQ(JsonValueText(twoJson, "item_3"), "null");
  PProtocol::GuildVoteCreate seven("T", "D", 1, 0, 2, {}, {"1", "2", "3", "4", "5", "6", "7"});
  const std::string sevenJson = RequestJson(seven);
  EXPECT_EQ(JsonValueText(sevenJson, "item_6"), R"("6")");
  // Searches the whole request, so a seventh choice would be found under any key. This works
  // because no other argument is the string 7.
  EXPECT_EQ(sevenJson.find("\"7\""), std::string::npos) << "a seventh choice is not sent";

  PProtocol::GuildActionCommandSend toAll(PProtocol::Str("guild_command_donation"));
  // A target that is not given is sent as null here, whereas the kickback call below sends its
  // missing item_id as an empty string. The two are not interchangeable in these checks.
  EXPECT_EQ(JsonValueText(RequestJson(toAll), "target_account_id"), "null");
  PProtocol::GuildActionKickbackReceive every;
  EXPECT_EQ(JsonValueText(RequestJson(every), "item_id"), R"("")");
  // Built without an item, the call asks for everything through is_all.
  EXPECT_EQ(JsonValueText(RequestJson(every), "is_all"), "true");
  PProtocol::GuildRequestResourceSupport gold(Zov::Data::EResourceType::gold);
  // The enum value is sent as its name in a string, not as a number.
  EXPECT_EQ(JsonValueText(RequestJson(gold), "resource_type"), R"("gold")");

  // The constructor is chosen by the arguments after the key. Two numbers give a location and a
  // blank target account; one string gives the account and an empty location array, not null.
  PProtocol::CouncilAbilityUse atCell(int64_t{4}, PProtocol::Str("k"), 5, 6);
  EXPECT_EQ(JsonValueText(RequestJson(atCell), "target_account_id"), R"("")");
  EXPECT_EQ(JsonValueText(RequestJson(atCell), "location"), "[5,6]");
  PProtocol::CouncilAbilityUse atPlayer(int64_t{4}, PProtocol::Str("k"), PProtocol::Str("acc"));
  EXPECT_EQ(JsonValueText(RequestJson(atPlayer), "location"), "[]");
  PProtocol::GetCouncilBattleLog log(-1, PProtocol::Str("council_turret"), 1, 2);
  EXPECT_EQ(JsonValueText(RequestJson(log), "server_id"), "-1") << "sent as given";
  // The category is worked out from the message type passed as the last argument; the scout
  // report's type gives "scout".
  PProtocol::GetSharedReportInfo scout(PProtocol::Str("a"), PProtocol::Str("r"), PProtocol::kGuildScoutReportShareMessageType);
  EXPECT_EQ(JsonValueText(RequestJson(scout), "category"), R"("scout")");
}

}  // namespace
