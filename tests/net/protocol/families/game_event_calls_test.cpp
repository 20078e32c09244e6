// What the battle, event, dark zone, period event, fund centre, reward,
// galaxy and station calls post for recorded answers, in order, and the
// handlers with logic of their own.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/store/categories/chapter.h"
#include "data/store/categories/task.h"
#include "data/state/progress/chapter_targets.h"
#include "data/store/manager.h"
#include "data/tables/manager_decl.h"
#include "data/tables/mission_tables.h"
#include "data/tables/reward_tables.h"
#include "data/tables/store_tables.h"
#include "data/tables/string_tables.h"
#include "net/protocol/battle/battle_calls.h"
#include "net/protocol/catalogue_test_support.h"
#include "net/protocol/event/dark_zone_calls.h"
#include "net/protocol/event/event_calls.h"
#include "net/protocol/event/period_event_calls.h"
#include "net/protocol/fund/fund_center_calls.h"
#include "net/protocol/galaxy/galaxy_calls.h"
#include "net/protocol/reward/reward_calls.h"
#include "net/protocol/station/station_calls.h"
#include "support/recording_ui.h"

namespace {

namespace PProtocol = Zov::Net::Web::Protocol;
namespace Packet = Zov::Data::Source::Packet;
using Names = std::vector<std::vector<std::string>>;
using TaskCategory = Zov::Data::Manager::Task;

// Answers protocol calls with recorded JSON and checks the records they post, in order, along with
// their side effects. Call binds an answer and arguments into a closure that builds the call,
// answers it and hands it back, so tests can also look at its state and received data; Row wraps
// the same closure for the large table. Updates gather in posts_ and toasts and boxes in ui_, and
// both keep growing until a test clears them. Tests about ordering replace the data sink with one
// that notes the surrounding state at the moment of posting. Where rewards or texts come from
// tables, the test loads the rows first.
class GameEventCallsTest : public ZovTest::CatalogueFixture {
 protected:
  void SetUp() override {
    CatalogueFixture::SetUp();
    ui_ = ZovTest::RecordingUi::Install();
  }

  // Builds the call with `args` and answers it with `json`.
  template <typename T, typename... A>
  std::function<std::shared_ptr<T>()> Call(const std::string& json, A... args) {
    // Nothing happens until the closure is run, which is why the tests write Call<T>(json, args)()
    // with a second pair of parentheses. The call is returned after it has been answered, so
    // State(), Receive and the members filled by the handler can be read.
    return [this, json, args...] {
      auto call = std::make_shared<T>(args...);
      Answer(*call, json);
      return call;
    };
  }

  // posts has one inner list per update. An empty outer list means that the call posts nothing,
  // and the name "null" stands for a slot that is present in the update but holds no record.
  struct Case {
    const char* name;
    std::function<void()> run;
    Names posts;
  };
  template <typename T, typename... A>
  Case Row(const char* name, const std::string& json, Names posts, A... args) {
    // Reuses Call and drops the returned pointer, since the table only compares posts. The closure
    // is captured by value and so outlives this function.
    auto call = Call<T>(json, args...);
    return {name, [call] { call(); }, std::move(posts)};
  }

  std::shared_ptr<ZovTest::RecordingUi> ui_;
};

// A fragment without braces, to be placed inside an answer object. One skin has an account id and
// the other an empty one.
const char* kSkins = R"("skin_data":[{"account_id":"a-1","skin_key":"1"},{"account_id":"","skin_key":"2"}])";
const std::string kNone = "{}";

TEST_F(GameEventCallsTest, EachCallPostsItsRecordsInOrder) {
  // Slots keep their place when an answer lacks a part: EventDarkZoneScout with resources posts
  // Resource second, and the deep scout without them posts "null" there, so the notice stays third
  // in both. Rankings differ in their skins: EventPersonalRank sends them as a separate earlier
  // update, whereas EventUnidentifiedSignalRankingGuild is given the same fragment and posts the
  // ranking alone.
  const std::vector<Case> cases = {
      // battle and assembly
      Row<PProtocol::GetAssembleWaitList>("GetAssembleWaitList", kNone, {}, PProtocol::Str("t"), 0),
      Row<PProtocol::GetPirateResourcePlanetInfo>("GetPirateResourcePlanetInfo",
                                          R"({"max_member_count":3,"fleet_list":[{"account_id":"a"}]})",
                                          {{"SourcePirateResourcePlanetFleetInfo"}}, PProtocol::Str("t")),
      Row<PProtocol::GetBattleCount>("GetBattleCount", R"({"battle_count":{"m1":2}})", {{"VisitCount"}}),
      Row<PProtocol::UpdateDepartPowerUpPopupCount>("UpdateDepartPowerUpPopupCount", R"({"depart_powerup_popup_count":4})",
                                            {{"SourceDepartPowerUpGuideOpenCount"}}, 4),
      Row<PProtocol::GetDefenceSupporters>("GetDefenceSupporters without skins",
                                   R"({"defence_supporter_list":[{"account_id":"a","skin":[{"skin_key":"6"}]}]})", {}),
      // event lobby and timed events
      Row<PProtocol::EventLobbyGet>("EventLobbyGet", kNone, {{"EveneLobby"}}),
      Row<PProtocol::EventPersonalGet>("EventPersonalGet", R"({"user_event_data":{}})", {{"EventStructureForPersonal"}}),
      Row<PProtocol::EventPersonalRank>("EventPersonalRank with skins", std::string("{") + kSkins + "}",
                                {{"SourceViewSkins"}, {"RankingInfo`1[RankingPersonal]"}}),
      Row<PProtocol::EventSectorRank>("EventSectorRank without skins", kNone, {{"RankingInfo`1[RankingSector]"}}),
      Row<PProtocol::EventSectorReward>("EventSectorReward", R"({"user_event_data":{},"reward":{"7":{"item_id":"7"}}})",
                                {{"Items", "EventStructureForSector", "NotifyReceiveItems"}}, 15),
      Row<PProtocol::EventRebelsStart>("EventRebelsStart", R"({"result":true})", {}),
      Row<PProtocol::EventJourneyWarRank>("EventJourneyWarRank", std::string("{") + kSkins + "}",
                                  {{"SourceViewSkins"}, {"JourneyWarRanking"}}),
      Row<PProtocol::EventCommunityReward>("EventCommunityReward", R"({"next_reward_time":9,"reward":{"gas":5}})",
                                   {{"EventStructureForSNSFavorite", "Items", "NotifyReceiveItems"}}),
      // dark zone
      Row<PProtocol::EventDarkZoneInfo>("EventDarkZoneInfo", R"({"event_info":{},"my_ranking":{}})",
                                {{"EventStructureForDarkZone", "RankingDarkZoneMyInfo"}}, PProtocol::Str("n")),
      Row<PProtocol::EventDarkZoneDeepBattleTicketBuy>("EventDarkZoneDeepBattleTicketBuy", R"({"event_info":{}})",
                                               {{"EventStructureForDarkZoneDeep", "null"}}),
      Row<PProtocol::EventDarkZoneScout>("EventDarkZoneScout", R"({"event_info":{},"resources":{}})",
                                 {{"EventStructureForDarkZone", "Resource", "OnNotifyEventDarkZoneScout"}},
                                 PProtocol::Str("enemy")),
      Row<PProtocol::EventDarkZoneDeepScout>("EventDarkZoneDeepScout", R"({"event_info":{}})",
                                     {{"EventStructureForDarkZoneDeep", "null", "OnNotifyEventDarkZoneDeepScout"}},
                                     PProtocol::Str("enemy")),
      Row<PProtocol::EventDarkZoneDeepRefreshEnemy>("EventDarkZoneDeepRefreshEnemy", R"({"event_info":{}})",
                                            {{"EventStructureForDarkZoneDeep", "OnNotifyEventDarkZoneRefreshEnemy"}}),
      Row<PProtocol::EventDarkZoneDeepRanking>("EventDarkZoneDeepRanking", std::string("{") + kSkins + "}",
                                       {{"SourceViewSkins"}, {"RankingDarkZoneDeepInfo"}}),
      Row<PProtocol::EventDarkZoneHallOfFameLike>("EventDarkZoneHallOfFameLike", R"({"now_count":2})",
                                          {{"RankingDarkZoneHallOfHonorInfo", "Items", "NotifyReceiveItems"}},
                                          PProtocol::Str("a")),
      // period events
      Row<PProtocol::EventOccupationPlanetWarRanking>("EventOccupationPlanetWarRanking", kNone,
                                              {{"RankingInfo`1[RankingOccupationPlanetWar]"}}),
      Row<PProtocol::EventUnidentifiedSignalInfo>("EventUnidentifiedSignalInfo", R"({"event_info":{}})",
                                          {{"EventStructureForUnidentifiedSignal", "Items"}}),
      Row<PProtocol::EventUnidentifiedSignalReward>("EventUnidentifiedSignalReward", R"({"event_info":{}})",
                                            {{"EventStructureForUnidentifiedSignal", "Items", "NotifyReceiveItems"}},
                                            3),
      Row<PProtocol::EventUnidentifiedSignalRankingGuild>("EventUnidentifiedSignalRankingGuild", std::string("{") + kSkins + "}",
                                                  {{"RankingInfo`1[RankingUnidentifiedSignalGuild]"}}),
      Row<PProtocol::EventUnidentifiedSignalRankingGuildMemberPoint>(
          "EventUnidentifiedSignalRankingGuildMemberPoint", std::string("{") + kSkins + "}",
          {{"SourceViewSkins"}, {"RankingUnidentifiedSignalMemberPointInfo"}}),
      // fund centre
      Row<PProtocol::FundCenterBankList>("FundCenterBankList", R"({"fund_list":[{}]})", {{"FundCenterBankList"}}, 1),
      Row<PProtocol::FundCenterContinuePayList>("FundCenterContinuePayList", kNone, {{"FundCenterContinueList"}}, 1),
      Row<PProtocol::FundCenterAdvancedAuthList>("FundCenterAdvancedAuthList", kNone, {{"FundCenterAdvanceAuthList"}}, 1),
      Row<PProtocol::FundCenterMenuAndReward>("FundCenterMenuAndReward", R"({"menu":["200004"],"menu_init":200004})",
                                      {{"FundCenterMenu", "FundCenterReward"}}),
      Row<PProtocol::FundCenterBuy>("FundCenterBuy", R"({"result":true,"resource":{}})", {}, 1, 100),
      Row<PProtocol::FundCenterBankWithdraw>("FundCenterBankWithdraw without resource", R"({"result":true})",
                                     {{"FundCenterBankWithdraw"}}, 1),
      Row<PProtocol::FundcenterBeginnerReceive>("FundcenterBeginnerReceive", R"({"item":[{"ITEM_ID":1}]})", {}, 1),
      Row<PProtocol::FundcenterRecordPayReceive>("FundcenterRecordPayReceive", R"({"resource":{}})",
                                         {{"NotifyReceiveItems", "Items", "Resource"}}, 1, 2),
      Row<PProtocol::FundcenterVoyageLogLevelBuy>("FundcenterVoyageLogLevelBuy", R"({"resource":{}})", {{"Resource"}}, 5),
      Row<PProtocol::FundcenterVoyageLogRewardReceiveMax>("FundcenterVoyageLogRewardReceiveMax", R"({"count":3})",
                                                  {{"NotifyReceiveItems", "Items"}}),
      // reward centre, chapters, sector achievements
      Row<PProtocol::OnlineRewardCaptainReward>("OnlineRewardCaptainReward", R"({"step":2})",
                                        {{"OnlineRewardCaptainData", "Items", "NotifyReceiveItems"}}, 1, 2),
      Row<PProtocol::GetSevenMissionPointReward>("GetSevenMissionPointReward without a table row", kNone,
                                         {{"MissionDatas", "Items", "null"}}, 99),
      Row<PProtocol::welcomereward>("welcomereward", R"({"check_day":3,"check_week":1})",
                            {{"Items", "OnWelcomeRewardNotify"}}, 3),
      Row<PProtocol::GetSectorAchievementAlarm>("GetSectorAchievementAlarm", R"({"log_index":1,"log_new_index":4})",
                                        {{"SourceSectorAchievementLogIndex", "SourceSectorAchievementMissionState"}}),
      Row<PProtocol::GetSectorAchievementMissionReward>(
          "GetSectorAchievementMissionReward", kNone,
          {{"SourceSectorAchievementMissions", "Items", "NotifyReceiveItems", "SourceSectorAchievementMissionState"}},
          PProtocol::Str("m")),
      // galaxy and guide
      Row<PProtocol::GalaxyInfoList>("GalaxyInfoList with no servers", kNone, {{"ServerInfos"}}),
      Row<PProtocol::GamaGuideReward>("GamaGuideReward", R"({"reward":{"10":1}})",
                              {{"GameGuideStates", "GameGuideRewards", "Items", "NotifyReceiveItems"}}, PProtocol::Str("g")),
      // station
      Row<PProtocol::GetStationLocation>("GetStationLocation", R"({"location":[3,4]})", {{"STATION_LOCATION_UPDATE_NOTIFY"}}),
      Row<PProtocol::StationMoveToGuildArea>("StationMoveToGuildArea", R"({"move_location":[1,2],"last_move_time":5})",
                                     {{"STATION_LOCATION_UPDATE_NOTIFY", "LastMoveTimeToArea"}},
                                     Engine::Vector2Int(1, 2)),
      Row<PProtocol::SupplyShipReceive>("SupplyShipReceive", R"({"supply_ship":{"module_type":"supplyship_module"}})",
                                {{"supplyship_module", "Items", "NotifyReceiveItems"}}),
      Row<PProtocol::ShipUpgrade>("ShipUpgrade without task or ship", R"({"resource":{}})", {{"Resource"}}, 1, 2,
                          PProtocol::Str("m"), 3, false),
      Row<PProtocol::ShipRepairProduce>("ShipRepairProduce with a task", R"({"resource":{},"task":{"task_id":"t1","task_type":"repair_ship"}})",
                                {{"Ships", "Resource", "repair_shipTaskNet", "OnTaskCreateNotify"}}, PProtocol::Str("m"),
                                std::map<int32_t, int32_t>{}, false),
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each row is compared against the whole list, so updates left from the row before would make
    // it fail.
    posts_.clear();
    c.run();
    EXPECT_EQ(PostedNames(), c.posts);
  }
}

TEST_F(GameEventCallsTest, TheAssemblyMembersAreKeptForTheCallerWithTheirSkins) {
  // Three skins with different keys sit in three places: 3 on the member fleet, 4 on the target
  // and 5 on the attacker. The keys alone then tell where each posted skin came from.
  auto call = Call<PProtocol::GetAssembleMemberList>(
      R"({"fleet_info":[{"account_id":"m1","skin":[{"account_id":"m1","skin_key":"3"}]}],
          "assemble_event":{"target_info":{"skin":[{"account_id":"t","skin_key":"4"}]},
                            "attacker_info":{"skin":[{"account_id":"x","skin_key":"5"}]}}})",
      PProtocol::Str("e1"))();
  // Fleet info and skins share one update here, unlike the ranking calls, which post the skins
  // separately and first.
  ASSERT_EQ(PostedNames(), (Names{{"AssembleFleetInfo", "SourceViewSkins"}}));
  ASSERT_EQ(call->team_list.size(), 1u);
  ASSERT_TRUE(call->assemble_info);
  std::vector<int32_t> keys;
  // The record is owned by posts_, so iterating over its Skins is fine although the pointer
  // returned by Posted is a temporary. Key 3 stands first in the JSON but has to come last in the
  // record.
  for (const auto& skin : Posted<Packet::SourceViewSkins>(0, 1)->Skins) keys.push_back(skin.Key);
  EXPECT_EQ(keys, (std::vector<int32_t>{4, 5, 3})) << "target, attacker, then the member fleets";

  posts_.clear();
  // Without assemble_event the fleet info is still posted, with that member empty, and only the
  // member's own skin is left to collect.
  auto bare = Call<PProtocol::GetAssembleMemberList>(R"({"fleet_info":[{"skin":[{"account_id":"m","skin_key":"6"}]}]})",
                                             PProtocol::Str("e2"))();
  ASSERT_EQ(PostedNames(), (Names{{"AssembleFleetInfo", "SourceViewSkins"}}));
  EXPECT_FALSE(Posted<Packet::AssembleFleetInfo>(0, 0)->assemble_event);
  EXPECT_EQ(Posted<Packet::SourceViewSkins>(0, 1)->Skins.size(), 1u);
  EXPECT_FALSE(bare->assemble_info);
}

TEST_F(GameEventCallsTest, TheOwnersFleetLeadsTheDefenceSupportersAndReasonOneOpensABox) {
  // The owner's fleet is the one whose account_id equals its event_owner_account_id. It arrives
  // last, as a, b, o, and must end up first as o, a, b, with the other two keeping their relative
  // order.
  auto call = Call<PProtocol::GetDefenseSupportersOther>(
      R"({"reason":1,"defence_supporter_list":[
            {"account_id":"a","event_owner_account_id":"o","skin":[{"account_id":"a","skin_key":"6"}]},
            {"account_id":"b","event_owner_account_id":"o"},
            {"account_id":"o","event_owner_account_id":"o"}]})",
      PProtocol::Str("target"))();
  std::vector<std::string> order;
  for (const auto& fleet : call->Receive->defence_supporter_list) order.push_back(fleet.account_id);
  EXPECT_EQ(order, (std::vector<std::string>{"o", "a", "b"}));
  // Only fleet "a" brings a skin, and moving the owner's fleet to the front adds no update of its
  // own.
  EXPECT_EQ(PostedNames(), (Names{{"SourceViewSkins"}}));
  EXPECT_EQ(ui_->boxes.size(), 1u);

  // No reason in this answer, and neither fleet is the owner's, so nothing is moved and no box
  // opens.
  auto plain = Call<PProtocol::GetDefenseSupportersOther>(
      R"({"defence_supporter_list":[{"account_id":"a","event_owner_account_id":"o"},
                                    {"account_id":"b","event_owner_account_id":"o"}]})",
      PProtocol::Str("target"))();
  EXPECT_EQ(plain->Receive->defence_supporter_list[0].account_id, "a") << "no owner fleet: order kept";
  // The boxes of both calls are counted together: still one, so the second call added none.
  EXPECT_EQ(ui_->boxes.size(), 1u);
}

// Reason 1 tells the player the target takes no more support, in an OK box
// of the two texts, once the supporters' skins are in the client state.
TEST_F(GameEventCallsTest, AFullDefenceShowsItsBoxAfterTheSupportersSkins) {
  auto& strings = Zov::Table::Manager::str_table;
  // The string table is static, so the rows loaded here have to go again when the test ends,
  // including when an ASSERT ends it early.
  const ZovTest::TableUnloader unload(strings);
  // The two texts differ so that a swapped title and message would be noticed below.
  ASSERT_TRUE(strings.LoadTable(R"([{"KEY":101671,"ENG":"Defence support"},{"KEY":100757,"ENG":"No room left"}])", true));
  std::vector<size_t> boxesAtPost;
  // Takes the place of the fixture's sink and notes how many boxes were open when the update
  // arrived. It has to fill posts_ itself, or PostedNames and Posted would find nothing.
  PProtocol::SetSourceDataSink([&](const PProtocol::SourceDatas& records) {
    boxesAtPost.push_back(ui_->boxes.size());
    posts_.push_back(records);
  });
  Call<PProtocol::GetDefenseSupportersOther>(
      R"({"reason":1,"defence_supporter_list":[{"account_id":"a","skin":[{"account_id":"a","skin_key":"6"}]}]})",
      PProtocol::Str("target"))();
  EXPECT_EQ(boxesAtPost, (std::vector<size_t>{0})) << "the skins are posted before the box opens";
  ASSERT_EQ(ui_->boxes.size(), 1u);
  // Not a yes/no question: the player can only acknowledge it.
  EXPECT_FALSE(ui_->boxes[0].yesNo);
  EXPECT_EQ(ui_->boxes[0].title, "Defence support");
  EXPECT_EQ(ui_->boxes[0].message, "No room left");

  // Other reasons open nothing; the own station's supporters post their skins
  // under the skin's account, with no suffix.
  posts_.clear();
  // Reason 2 comes without a supporter list, so this call must leave neither a box nor an update
  // behind.
  Call<PProtocol::GetDefenseSupportersOther>(R"({"reason":2})", PProtocol::Str("target"))();
  // Skin 8 has no account_id at all and is dropped, just as one with an empty id would be; skin 7
  // is the only one left to post.
  Call<PProtocol::GetDefenceSupporters>(
      R"({"defence_supporter_list":[{"account_id":"b","skin":[{"account_id":"b","skin_key":"7"},{"skin_key":"8"}]}]})")();
  EXPECT_EQ(ui_->boxes.size(), 1u);
  // One update for the two calls above, and it belongs to the second.
  ASSERT_EQ(PostedNames(), (Names{{"SourceViewSkins"}}));
  const auto& skins = Posted<Packet::SourceViewSkins>(0, 0)->Skins;
  ASSERT_EQ(skins.size(), 1u);
  EXPECT_EQ(skins[0].OwnerAccountId, "b");
  EXPECT_EQ(skins[0].Key, 7);
}

TEST_F(GameEventCallsTest, ADarkZoneBattleResultCarriesTheVariantTheOutcomeAndAnUnknownEnemyAsEmptyTexts) {
  // Own and enemy points before and after are four different numbers, and reward and get_reward
  // hold the same item with different amounts, so mixed-up fields can be told apart.
  const std::string answer = R"({"event_info":{},"my_ranking":{},"battle_result":1,"report_id":"r9",
      "my_original_point":10,"my_update_point":15,"enemy_original_point":8,"enemy_update_point":3,
      "reward":{"5":{"item_id":"5","amount":2}},"get_reward":{"5":{"item_id":"5","amount":1}}})";
  // This only binds the answer and the arguments; the battle is not sent until call() below. The
  // first argument is the opponent's account id, and no stored target has the id "nobody".
  auto call = Call<PProtocol::EventDarkZoneDeepBattle>(answer, PProtocol::Str("nobody"), PProtocol::List<std::string>{"c1"},
                                               PProtocol::Dict<int32_t>{{"101", 3}});
  call();
  EXPECT_EQ(PostedNames(),
            (Names{{"EventStructureForDarkZoneDeep", "RankingDarkZoneDeepMyInfo", "Items", "OnDarkZoneBattleResult"}}));
  // The outcome is the fourth record, after the event structure, the player's own ranking and the
  // items.
  auto result = Posted<Packet::OnDarkZoneBattleResult>(0, 3);
  EXPECT_EQ(result->dark_zone_type, Zov::Data::Target::EventDarkZoneType::Deep);
  // battle_result 1 is reported as a win; the second half of the test answers 2, which is a loss.
  EXPECT_TRUE(result->is_win);
  EXPECT_EQ(result->report_id, "r9");
  // The three texts are joined so that one comparison proves them all empty: an opponent that is
  // not found is no reason to withhold the result.
  EXPECT_EQ(result->guild_short_name + result->nickname + result->profile_image, "");
  EXPECT_EQ(result->my_update_point, 15);
  EXPECT_EQ(result->enemy_update_point, 3);
  EXPECT_EQ(result->get_reward.count("5"), 1u);

  posts_.clear();
  // The answer holds nothing but the outcome, and the result is still expected in slot 3, so the
  // missing parts before it do not shift it forward.
  Call<PProtocol::EventDarkZoneBattle>(R"({"battle_result":2})", PProtocol::Str("x"), PProtocol::List<std::string>{}, PProtocol::Dict<int32_t>{})();
  auto lost = Posted<Packet::OnDarkZoneBattleResult>(0, 3);
  EXPECT_FALSE(lost->is_win);
  EXPECT_EQ(lost->dark_zone_type, Zov::Data::Target::EventDarkZoneType::Normal);
}

TEST_F(GameEventCallsTest, DarkZoneReportsAreFiledUnderTheirVariantsCategory) {
  Call<PProtocol::EventDarkZoneReportGet>(R"({"report":{"message_id":"m1"}})", PProtocol::Str("r"))();
  Call<PProtocol::EventDarkZoneDeepReportGet>(R"({"report":{"message_id":"m2"}})", PProtocol::Str("r"))();
  // Each call makes one update, so below the first index picks the call: 0 is the normal variant
  // and 1 the deep one.
  ASSERT_EQ(PostedNames(), (Names{{"SourceMailSetAndAdd"}, {"SourceMailSetAndAdd"}}));
  EXPECT_EQ(Posted<Packet::SourceMailSetAndAdd>(0, 0)->CategoryId, "dark_zone_battle");
  EXPECT_EQ(Posted<Packet::SourceMailSetAndAdd>(1, 0)->CategoryId, "dark_zone_deep_battle");
  EXPECT_EQ(Posted<Packet::SourceMailSetAndAdd>(1, 0)->Data.size(), 1u);
}

// A report answer without its report has nothing to file: no empty mail set,
// and the call is no success.
TEST_F(GameEventCallsTest, ADarkZoneReportAnswerWithoutItsReportPostsNothingAndFails) {
  using Run = std::function<std::shared_ptr<Zov::Net::Web::IProtocol>()>;
  // The two calls have different types, so each closure returns its call as an IProtocol pointer,
  // which is enough to ask for the state afterwards.
  const std::vector<std::pair<std::string, Run>> calls = {
      {"EventDarkZoneReportGet", [&] { return Call<PProtocol::EventDarkZoneReportGet>(R"({"short_cut":1})", PProtocol::Str("r"))(); }},
      {"EventDarkZoneDeepReportGet",
       [&] { return Call<PProtocol::EventDarkZoneDeepReportGet>(R"({"short_cut":1})", PProtocol::Str("r"))(); }},
  };
  for (const auto& [name, run] : calls) {
    SCOPED_TRACE(name);
    posts_.clear();
    // Captured anew for each call, so a line logged by one cannot satisfy the check for the other.
    // The expected text starts with the call's own name as well.
    ZovTest::LogCapture log;
    const auto call = run();
    EXPECT_TRUE(posts_.empty());
    EXPECT_TRUE(log.Has(name + ".OnSuccess: the answer has no report; nothing posted"));
    // The answer is valid JSON and was delivered normally. The call is failed by its handler
    // because the part it needs is absent, so code that waits for success does not go on.
    EXPECT_EQ(call->State(), Zov::Net::Web::ProtocolState::FailParseResponse);
  }
}

TEST_F(GameEventCallsTest, TheFestaExchangeShowsItsToastBeforePostingAndNoReceivedItems) {
  std::vector<size_t> toastsAtPost;
  // Notes the number of receive toasts at the moment of posting. A 1 below means the toast was
  // already up, the opposite order to the defence box, which opens only after its post.
  PProtocol::SetSourceDataSink([&](const PProtocol::SourceDatas& records) {
    toastsAtPost.push_back(ui_->receiveToasts.size());
    posts_.push_back(records);
  });
  Call<PProtocol::EventNocturnFestaExchangeEventItem>(R"({"event_info":{}})", PProtocol::Str("k"))();
  EXPECT_EQ(ui_->receiveToasts, (std::vector<std::string>{";0,0,0,0"})) << "an empty reward still shows it";
  EXPECT_EQ(toastsAtPost, (std::vector<size_t>{1}));
  EXPECT_EQ(PostedNames(), (Names{{"EventStructureNocturnFestaStore", "Items"}}));
}

TEST_F(GameEventCallsTest, APaidFundProductPostsWhatTheAnswerHoldsThenShowsTheReceiptToast) {
  struct Result {
    const char* json;
    Names posts;
    std::vector<std::string> toasts;
  };
  // The result code picks the toast and the content of the answer picks the records, independently
  // of each other: 2 and 0 report a failure and still post what they carry, 4 carries nothing and
  // only shows its toast, and 1 does neither.
  const std::vector<Result> results = {
      {R"({"result":2,"resource":{},"workbench":{}})", {{"Resource", "workbenchnet"}}, {"Duplicate Receipt Failed"}},
      {R"({"result":0,"inventory":{}})", {{"Inventory"}}, {"Unknown Purchase Failed"}},
      {R"({"result":4})", {}, {"Invalid Receipt Failed"}},
      {R"({"result":1})", {}, {}},
  };
  for (const Result& result : results) {
    SCOPED_TRACE(result.json);
    posts_.clear();
    // The recorder keeps toasts across calls, so they are cleared together with the updates before
    // each result.
    ui_->toasts.clear();
    Call<PProtocol::FundCenterBmBuy>(result.json, PProtocol::Str("android"), 7, 200004, PProtocol::Str("receipt"))();
    EXPECT_EQ(PostedNames(), result.posts);
    EXPECT_EQ(ui_->toasts, result.toasts);
  }
}

TEST_F(GameEventCallsTest, APlanetWarPurchaseShowsTheBoughtQuantityOfTheRowsItem) {
  // Row 7 of the store sells item 42. The handler needs this row to know which item was bought,
  // because the request names only the store key and a quantity.
  Zov::Table::Manager::store_planet_war.LoadTable(R"([{"KEY":7,"ITEM":42,"LIMIT":5}])", false);
  // Arguments are the store key 7 and the quantity 3. The answer reports 9 of item 42, which is
  // what the player holds afterwards, so the received notice must say 3.
  Call<PProtocol::EventOccupationPlanetWarStoreBuy>(R"({"user_event_data":{},"buy_item_list":{"42":{"item_id":"42","amount":9}}})",
                                            7, 3)();
  ASSERT_EQ(PostedNames(), (Names{{"EventStructureForOccupationPlanetWar", "Items", "NotifyReceiveItems"}}));
  const auto& received = Posted<Packet::NotifyReceiveItems>(0, 2)->ReceiveItems;
  // ReceiveItems is optional; it is checked before it is dereferenced for the size and the
  // entries.
  ASSERT_TRUE(received);
  ASSERT_EQ(received->size(), 1u);
  EXPECT_EQ((*received)[0].item_id, "42");
  EXPECT_EQ((*received)[0].amount, 3) << "the quantity bought, not the holding";

  posts_.clear();
  // The row's item is 42 but the answer lists only 41, so no received item can be shown and the
  // third slot stays empty, while the items themselves are still posted.
  Call<PProtocol::EventOccupationPlanetWarStoreBuy>(R"({"user_event_data":{},"buy_item_list":{"41":{"item_id":"41"}}})", 7, 3)();
  // Key 8 has no row, so the bought item is unknown even though 42 is in the answer. This answer
  // also has no user_event_data, which empties the first slot as well.
  Call<PProtocol::EventOccupationPlanetWarStoreBuy>(R"({"buy_item_list":{"42":{"item_id":"42"}}})", 8, 3)();
  EXPECT_EQ(PostedNames(), (Names{{"EventStructureForOccupationPlanetWar", "Items", "null"}, {"null", "Items", "null"}}))
      << "no received items: an empty slot";
}

TEST_F(GameEventCallsTest, ContinuousPayAttachmentsStaySeparateReceivedItems) {
  // Both attachments name item 300, with amounts 5 and 7. They must remain two entries for the
  // player to see and not be merged into one of 12, which is the figure the answer gives as the
  // holding.
  Call<PProtocol::FundcenterContinuePayReceive>(
      R"({"attachments":[{"ITEM_ID":300,"AMOUNT":5,"COM_ID":1},{"ITEM_ID":300,"AMOUNT":7}],"items":{"300":12}})", 2)();
  ASSERT_EQ(PostedNames(), (Names{{"Items", "NotifyReceiveItems"}}));
  const auto& received = Posted<Packet::NotifyReceiveItems>(0, 1)->ReceiveItems;
  ASSERT_TRUE(received);
  // The size is asserted first because both entries are then read by index.
  ASSERT_EQ(received->size(), 2u);
  EXPECT_EQ((*received)[0].item_id, "300");
  EXPECT_EQ((*received)[0].amount, 5);
  EXPECT_EQ((*received)[1].amount, 7);
}

TEST_F(GameEventCallsTest, ChapterAnswersPostTheChapterAndItsSummaryOrNothingWithoutIt) {
  const char* chapter =
      R"({"chapter_info":{"chapter_number":2,"chapter_data":{"cut_scene":true,
          "mission_list":[{"flags":1},{"flags":2},{"flags":2}]}},"mission_keys":[4,5]})";
  Call<PProtocol::GetChapterMissionReward>(chapter, PProtocol::List<int32_t>{4, 5})();
  // The second slot is empty but keeps its place, so the summary is found at index 3.
  ASSERT_EQ(PostedNames(), (Names{{"ChapterInfo", "null", "Items", "ChapterMissionInfo"}}));
  auto summary = Posted<Packet::ChapterMissionInfo>(0, 3);
  EXPECT_EQ(summary->reward_number, 2);
  // watched follows cut_scene in the answer's chapter_data.
  EXPECT_TRUE(summary->watched);

  posts_.clear();
  ZovTest::LogCapture log;
  // chapter_info is there but lacks its chapter_data. That is not enough to build a chapter, so
  // the whole update is withheld, not just the chapter's slot.
  Call<PProtocol::OpenNewChapter>(R"({"chapter_info":{"chapter_number":3}})")();
  EXPECT_TRUE(posts_.empty());
  EXPECT_TRUE(log.Has("OpenNewChapter.OnSuccess: the answer has no chapter_info.chapter_data; nothing posted"));
}

// An answer the client cannot turn into a chapter must not read as a success:
// the callers close popups, open the reward popup or stop asking for the next
// chapter on success.
TEST_F(GameEventCallsTest, AChapterAnswerWithoutItsChapterFailsTheCallAndPostsNothing) {
  struct Broken {
    const char* json;
    const char* missing;
  };
  // The two answers stop at different depths, and the log has to name the path that is missing.
  // Both include resources, which must not be posted either: a partial update would look like
  // progress to the player while the call reports failure.
  const std::vector<Broken> answers = {
      {R"({"resources":{}})", "chapter_info"},
      {R"({"chapter_info":{"chapter_number":3},"resources":{}})", "chapter_info.chapter_data"},
  };
  using Run = std::function<std::shared_ptr<Zov::Net::Web::IProtocol>(const std::string&)>;
  // The closures take the answer as a parameter because Call binds its JSON when it is made. That
  // lets each call run against each of the two answers, eight combinations in all.
  const std::vector<std::pair<std::string, Run>> calls = {
      {"GetChapterInfo", [&](const std::string& json) { return Call<PProtocol::GetChapterInfo>(json)(); }},
      {"GetChapterMissionReward",
       [&](const std::string& json) { return Call<PProtocol::GetChapterMissionReward>(json, PProtocol::List<int32_t>{4})(); }},
      {"GetChapterReward", [&](const std::string& json) { return Call<PProtocol::GetChapterReward>(json)(); }},
      {"OpenNewChapter", [&](const std::string& json) { return Call<PProtocol::OpenNewChapter>(json)(); }},
  };
  for (const auto& [name, run] : calls) {
    for (const Broken& answer : answers) {
      SCOPED_TRACE(name + " " + answer.json);
      posts_.clear();
      ZovTest::LogCapture log;
      const auto call = run(answer.json);
      EXPECT_TRUE(posts_.empty());
      EXPECT_TRUE(log.Has(name + ".OnSuccess: the answer has no " + answer.missing + "; nothing posted"));
      // An empty posts_ alone would not tell a caller anything went wrong; the failed state is
      // what keeps its success branch from running.
      EXPECT_EQ(call->State(), Zov::Net::Web::ProtocolState::FailParseResponse);
    }
  }
}

// The claimed keys reach the chapter state before anything is posted, so the
// change callbacks of the post already see them; they are added to what is
// held, and added even when the answer then cannot be posted.
TEST_F(GameEventCallsTest, ClaimedChapterMissionKeysAreAppendedBeforeThePost) {
  // The chapter state lives in the store and could hold keys from elsewhere. It is reset before
  // the pointer is fetched, so the pointer refers to the state the calls will change.
  Zov::Data::Manager::Reset();
  const auto chapter = Zov::Data::Manager::Chapter::ChapterInfo();
  ASSERT_TRUE(chapter);
  // One key is held beforehand, so appending can be told from replacing.
  chapter->SetRewardMissionKeyList({1});
  std::vector<std::vector<int32_t>> keysAtPost;
  // Copies the held key list each time an update arrives. Reading it only after the call would not
  // show whether the keys were added before or after the post.
  PProtocol::SetSourceDataSink([&](const PProtocol::SourceDatas& records) {
    keysAtPost.push_back(chapter->RewardMissionKeyList());
    posts_.push_back(records);
  });
  // The request claims 4, 5 and 6 but the answer confirms only 4 and 5. With 1 already held, the
  // list must read 1, 4, 5 when the update is posted.
  Call<PProtocol::GetChapterMissionReward>(
      R"({"chapter_info":{"chapter_data":{"mission_list":[{"flags":2}]}},"mission_keys":[4,5]})",
      PProtocol::List<int32_t>{4, 5, 6})();
  EXPECT_EQ(keysAtPost, (std::vector<std::vector<int32_t>>{{1, 4, 5}})) << "the answer's keys, not the request's";

  // There is no chapter_info here, so nothing is posted and keysAtPost keeps its single entry, yet
  // key 7 still joins the held list.
  Call<PProtocol::GetChapterMissionReward>(R"({"mission_keys":[7]})", PProtocol::List<int32_t>{7})();
  EXPECT_EQ(keysAtPost.size(), 1u);
  EXPECT_EQ(chapter->RewardMissionKeyList(), (std::vector<int32_t>{1, 4, 5, 7}));
}

TEST_F(GameEventCallsTest, SevenDayRewardsShowTheItemsOfTheRowsRewardGroupNotTheAnswersMap) {
  using Zov::Table::Manager;
  // Reward group 40 leads to item group 70 through GROUP1, and code 70 has two rows. They are
  // loaded with item 102 ahead of 101 but expected as 101 then 102, so the notice does not simply
  // follow the order of the rows.
  ASSERT_TRUE(Manager::item_group.LoadTable(
      R"([{"KEY":7002,"CODE":70,"ITEM":102,"NUM":2},{"KEY":7001,"CODE":70,"ITEM":101,"NUM":1}])", false));
  ASSERT_TRUE(Manager::item_group_reward.LoadTable(R"([{"KEY":40,"GROUP1":70}])", false));
  // The mission table knows only key 3 and the point table below only key 5, both leading to the
  // same group. A lookup in the wrong table therefore finds no row instead of giving a plausible
  // result.
  ASSERT_TRUE(Manager::mission_7days.LoadTable(R"([{"KEY":3,"REWARD_GROUP":40}])", false));
  ASSERT_TRUE(Manager::mission_7daily_reward.LoadTable(R"([{"KEY":5,"REWARD_GROUP":40}])", false));
  // The answer's reward names item 9, which is in none of the item groups, so it is clear at once
  // if the notice was built from the answer.
  const std::string answer = R"({"mission":{},"reward":{"9":{"item_id":"9","amount":4}}})";
  using Received = std::vector<std::pair<std::string, int32_t>>;
  const Received fromGroup = {{"101", 1}, {"102", 2}};
  struct SevenCase {
    const char* name;
    std::function<void()> run;
    bool received;
  };
  // The return variants are expected to use the same two tables as the plain calls: key 3 for a
  // mission, key 5 for points.
  const std::vector<SevenCase> cases = {
      {"GetSevenMissionReward", [&] { Call<PProtocol::GetSevenMissionReward>(answer, 3)(); }, true},
      {"GetSevenMissionPointReward", [&] { Call<PProtocol::GetSevenMissionPointReward>(answer, 5)(); }, true},
      {"GetReturnSevenMissionReward", [&] { Call<PProtocol::GetReturnSevenMissionReward>(answer, 3)(); }, true},
      {"GetReturnSevenMissionPointReward", [&] { Call<PProtocol::GetReturnSevenMissionPointReward>(answer, 5)(); }, true},
      // each key is looked up in its own call's table only
      {"GetSevenMissionReward, a point key", [&] { Call<PProtocol::GetSevenMissionReward>(answer, 5)(); }, false},
      {"GetReturnSevenMissionPointReward, a mission key",
       [&] { Call<PProtocol::GetReturnSevenMissionPointReward>(answer, 3)(); }, false},
  };
  for (const SevenCase& c : cases) {
    SCOPED_TRACE(c.name);
    posts_.clear();
    c.run();
    // Without a table row the notice slot is empty, but the missions and the items are still
    // posted: the player keeps the reward and only the display is left out.
    ASSERT_EQ(PostedNames(), (Names{{"MissionDatas", "Items", c.received ? "NotifyReceiveItems" : "null"}}));
    auto held = Posted<Packet::Items>(0, 1);
    ASSERT_TRUE(held);
    ASSERT_EQ(held->items.size(), 1u);
    EXPECT_EQ(held->items[0].item_id, "9") << "the holdings come from the answer";
    // The slot holds no record in these cases, so there is no notice to read.
    if (!c.received) continue;
    auto notice = Posted<Packet::NotifyReceiveItems>(0, 2);
    ASSERT_TRUE(notice->ReceiveItems.has_value());
    Received got;
    // Reduced to id and amount pairs so that the contents and the order can be compared in one
    // step.
    for (const auto& item : *notice->ReceiveItems) got.emplace_back(item.item_id, item.amount);
    EXPECT_EQ(got, fromGroup);
  }
}

TEST_F(GameEventCallsTest, TheSectorOfTheClearedAreaMissionsComesFromTheAnswer) {
  // The request asks for sector 7 and the answer speaks for 12. The record must follow the answer,
  // or the cleared missions would be filed under the wrong sector.
  Call<PProtocol::GetSectorAchievementClearAreaMissionList>(R"({"server_id":12,"complete_list":["a"]})", 7)();
  auto area = Posted<Packet::SourceSectorAchievementAreaMission>(0, 0);
  ASSERT_TRUE(area);
  EXPECT_EQ(area->SectorId, 12);
  EXPECT_EQ(area->ClearMissions, (std::vector<std::string>{"a"}));
}

TEST_F(GameEventCallsTest, ShipRepairCompletionPostsTheResourcesOnlyWhenGoldWasUsed) {
  // The resource part is in the answer for both of the first two calls, so only the gold flag
  // passed to the call can account for the difference between their updates.
  const char* answer = R"({"ships":[{"ship_id":1}],"complete_task":{"task_id":"t","task_type":"repair_ship"},"resource":{}})";
  Call<PProtocol::ShipRepairComplete>(answer, PProtocol::Str("t"), false)();
  Call<PProtocol::ShipRepairComplete>(answer, PProtocol::Str("t"), true)();
  // Even an empty answer posts the ships and the notice that ends the task; the notice then
  // carries no task data.
  Call<PProtocol::ShipRepairComplete>(R"({})", PProtocol::Str("t"), false)();
  EXPECT_EQ(PostedNames(), (Names{{"Ships", "OnTaskDestroyNotify"},
                                  {"Ships", "OnTaskDestroyNotify", "Resource"},
                                  {"Ships", "OnTaskDestroyNotify"}}));
  EXPECT_FALSE(Posted<Packet::OnTaskDestroyNotify>(2, 1)->taskData) << "a notice without a task";
  // The repaired ships of the answer reach the store.
  const auto ships = Posted<Packet::Ships>(0, 0);
  // Only the first call's ships are looked at, to show that the record holds the answer's content
  // and is not just an empty one of the right name.
  ASSERT_TRUE(ships);
  ASSERT_EQ(ships->ships.size(), 1u);
  EXPECT_EQ(ships->ships[0].ship_id, 1);
}

TEST_F(GameEventCallsTest, ShipUpgradeCompletionTellsABuildTaskFromTheUpgrade) {
  // With complete_build_ship_task in the answer only the gold is posted, as Cash. The upgrade task
  // beside it neither ends nor brings up a ship toast.
  Call<PProtocol::ShipUpgradeComplete>(R"({"task":{"task_id":"t","task_type":"upgrade_ship"},"complete_build_ship_task":{"task_id":"b","task_type":"build_ship"},"gold":40})",
                               PProtocol::Str("t"), false)();
  EXPECT_EQ(PostedNames(), (Names{{"Cash"}}));
  EXPECT_TRUE(ui_->shipToasts.empty());

  posts_.clear();
  // Now there is a ship and no build task, so the upgrade itself has finished: the ship is posted,
  // its task is ended and the toast is shown.
  Call<PProtocol::ShipUpgradeComplete>(R"({"task":{"task_id":"t","task_type":"upgrade_ship"},"ship":{"ship_id":301},"gold":40})", PProtocol::Str("t"), true)();
  EXPECT_EQ(PostedNames(), (Names{{"Ship", "OnTaskDestroyNotify", "Cash"}}));
  ASSERT_EQ(ui_->shipToasts.size(), 1u);
  // The toast text starts with the ship's id, so four characters are enough to see that it is
  // about the right ship.
  EXPECT_EQ(ui_->shipToasts[0].substr(0, 4), "301:");

  posts_.clear();
  ZovTest::LogCapture log;
  // Without a task the handler stops before anything else, so even the gold in this answer is not
  // posted.
  Call<PProtocol::ShipUpgradeComplete>(R"({"gold":1})", PProtocol::Str("t"), true)();
  EXPECT_TRUE(posts_.empty());
  EXPECT_TRUE(log.Has("ShipUpgradeComplete.OnSuccess: the answer has no task; nothing posted"));
}

TEST_F(GameEventCallsTest, AShipJobAnswerWithoutItsShipStillEndsTheJobAndOnlyLeavesTheToastOut) {
  // The task is put into the category beforehand, since its removal could not be observed if it
  // had never been there.
  auto task = std::make_shared<Packet::upgrade_shipTaskNet>();
  task->task_id = "t";
  task->task_type = "upgrade_ship";
  TaskCategory::Register(task);
  ZovTest::LogCapture log;
  // The missing ship leaves an empty first slot, but the task still has to end and the gold still
  // has to be posted; otherwise the upgrade would stay in the category after it is over.
  Call<PProtocol::ShipUpgradeComplete>(R"({"task":{"task_id":"t","task_type":"upgrade_ship"},"gold":40})", PProtocol::Str("t"), true)();
  // The intermediate step does not end the job: the task is posted again as an
  // upgrade_shipTaskNet, with no destroy notice.
  Call<PProtocol::ShipUpgradeMidComplete>(R"({"task":{"task_id":"m","task_type":"upgrade_ship"}})", PProtocol::Str("m"))();
  EXPECT_EQ(PostedNames(), (Names{{"null", "OnTaskDestroyNotify", "Cash"}, {"null", "upgrade_shipTaskNet"}}));
  // Looked up in the category itself and not in the posted records, because a notice alone would
  // not prove that the task is gone.
  EXPECT_EQ(TaskCategory::Get("t"), nullptr) << "the ended upgrade leaves the task category";
  EXPECT_TRUE(ui_->shipToasts.empty());
  EXPECT_TRUE(log.Has("ShipUpgradeComplete.OnSuccess: the answer has no ship; no toast shown"));
  EXPECT_TRUE(log.Has("ShipUpgradeMidComplete.OnSuccess: the answer has no ship; no toast shown"));
}

TEST_F(GameEventCallsTest, StationRequestsWriteTheirArgumentsAsTheServerReadsThem) {
  PProtocol::StationMove three(Engine::Vector2Int(5, 6), "item", true);
  // Compares the text from move_location to the closing brace, which fixes the order of the four
  // fields while leaving out whatever the request writes before them.
  EXPECT_EQ(RequestJson(three).substr(RequestJson(three).find("\"move_location\"")),
            R"("move_location":[5,6],"item_id":"item","is_random":true,"is_gold":false})");
  // Watch the overloads: in the three-argument form the true after the item is written as
  // is_random and is_gold is false, whereas this four-argument call, with true in that same
  // position, sends is_gold as true.
  PProtocol::StationMove four(Engine::Vector2Int(5, 6), "item", true, false);
  EXPECT_EQ(ZovTest::JsonValueText(RequestJson(four), "is_gold"), "true");

  PProtocol::TurretUse turret("m", Zov::Data::eTurret_Type::TURRET_ABILITY_2);
  // The turret type travels as the name of the enumerator, in quotes, and not as its number, so
  // renaming the enumerator would change the request.
  EXPECT_EQ(ZovTest::JsonValueText(RequestJson(turret), "turret_type"), R"("TURRET_ABILITY_2")");

  PProtocol::ShipRepairProduce repair("m", {{101, 3}, {205, 1}}, true);
  // The integer ship keys become strings, since JSON object keys have no other form, while the
  // counts stay numbers.
  EXPECT_EQ(ZovTest::JsonValueText(RequestJson(repair), "ship_data"), R"({"101":3,"205":1})");
  // The same field name is written in two ways: starting a repair sends the number 1 and
  // completing one sends true. The two must not be unified on the client side alone.
  EXPECT_EQ(ZovTest::JsonValueText(RequestJson(repair), "is_use_gold"), "1");
  PProtocol::ShipRepairComplete complete("t", true);
  EXPECT_EQ(ZovTest::JsonValueText(RequestJson(complete), "is_use_gold"), "true");

  PProtocol::EventSectorReward reward(15);
  // The key is an integer in the client but goes out in quotes, as does the store key below.
  EXPECT_EQ(ZovTest::JsonValueText(RequestJson(reward), "point_reward_key"), R"("15")");
  PProtocol::EventOccupationPlanetWarStoreBuy buy(7, 3);
  EXPECT_EQ(ZovTest::JsonValueText(RequestJson(buy), "store_key"), R"("7")");
  EXPECT_EQ(PProtocol::FundCenterBeginnerPayList::BeginnerPayEventId, 200004);
}

}  // namespace
