// Handlers that read or patch the state the data store already holds: the
// guild quests, the sector's council, the recruitment cool-down, a captain's level before an
// experience item, a task's guild support id and the guild's help list.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/records/commander_records.h"
#include "data/records/guild_records.h"
#include "data/records/mission_records.h"
#include "data/state/base/task_data.h"
#include "data/state/social/guild_targets.h"
#include "data/store/categories/guild.h"
#include "data/store/categories/mission.h"
#include "data/store/categories/task.h"
#include "data/store/manager.h"
#include "data/tables/captain_tables.h"
#include "data/tables/manager_decl.h"
#include "data/records/council_records.h"
#include "net/protocol/catalogue_test_support.h"
#include "net/protocol/client_state.h"
#include "net/protocol/common/common_calls.h"
#include "net/protocol/council/council_calls.h"
#include "net/protocol/guild/guild_cooperation_calls.h"
#include "net/protocol/guild/guild_membership_calls.h"
#include "net/protocol/hero/hero_calls.h"
#include "net/protocol/reward/attendance_invitation_calls.h"

namespace {

namespace PProtocol = Zov::Net::Web::Protocol;
namespace Packet = Zov::Data::Source::Packet;
using Names = std::vector<std::vector<std::string>>;

// Runs single answers through call handlers while chosen records sit in the real data store, and
// checks that what they post combines the answer's values with the held ones. Hold writes to the
// store, Answer feeds a call its JSON, and PostedNames and Posted read what the handler posted.
// Those posts stop at the fixture, so a handler alters the held state here only by editing it in
// place. Posted takes the post's index, then the record's index within it, which is why tests
// clear posts_ before counting afresh.
class HeldStateCallsTest : public ZovTest::CatalogueFixture {
 protected:
  // Gives records to the real data store (the handlers' own posts go to the fixture).
  static void Hold(const Zov::Data::SourceDatas& records) { Zov::Data::Manager::UpdateSourceData(records); }

  // The numbers all differ, so a handler that wrote the wrong field would show in the summary.
  // Read back unchanged, the state is "2,1/500/3/4/5/9/": offers 2 and 1, own quest 9 and no
  // helped quest.
  static std::shared_ptr<Packet::GuildMissionInfo> HeldQuests() {
    Packet::GuildMission own;
    own.id = 9;
    return std::make_shared<Packet::GuildMissionInfo>(std::vector<int32_t>{1, 2}, 500, 3, 4, 5,
                                                      std::vector<Packet::GuildMission>{own},
                                                      std::vector<Packet::GuildMission>{});
  }
  // quest_list / next_refresh_time / refresh_count / quest_left_count /
  // help_left_count / own quest ids / helped quest ids
  static std::string Summary(const Packet::GuildMissionInfo& q) {
    auto ids = [](const std::vector<Packet::GuildMission>& list) {
      std::string text;
      for (const auto& m : list) text += (text.empty() ? "" : ",") + std::to_string(m.id);
      return text;
    };
    std::string quests;
    for (int32_t key : q.quest_list) quests += (quests.empty() ? "" : ",") + std::to_string(key);
    // Joining all seven fields lets one comparison prove both halves of a case: the answered
    // fields changed and the others did not.
    return quests + "/" + std::to_string(q.next_refresh_time) + "/" + std::to_string(q.refresh_count) + "/" +
           std::to_string(q.quest_left_count) + "/" + std::to_string(q.help_left_count) + "/" + ids(q.quest_my_list) +
           "/" + ids(q.quest_help_list);
  }
};

// Each row answers with a few fields and expects the rest as HeldQuests made them. For Accept the
// left count goes from 4 to 3 and the own quests from 9 to 9,6, while the refresh time 500,
// refresh count 3 and help count 5 stay.
TEST_F(HeldStateCallsTest, QuestAnswersChangeOnlyTheirOwnFieldsOfTheHeldQuests) {
  struct QuestCase {
    const char* name;
    std::function<void()> run;
    std::string posted;  // the quest record's summary
  };
  // The calls are built together with the table, before any row runs Hold, so the held values in
  // the results must be read when the answer comes. The shared pointer keeps each call alive until
  // its row runs.
  auto run = [this](auto call, std::string json) {
    return [this, call, json] { Answer(*call, json); };
  };
  // The last row answers with an empty own list, which replaces the held quest 9 instead of
  // counting as no answer, so its summary ends in two slashes. Summary does not show the gold.
  const std::vector<QuestCase> cases = {
      {"GuildActionQuestHelp", run(std::make_shared<PProtocol::GuildActionQuestHelp>(7),
                                   R"({"status":0,"quest_help_list":[{"id":7}],"help_left_count":2})"),
       "2,1/500/3/4/2/9/7"},  // the held offer list is ordered by grade, then key, highest first
      {"GuildActionQuestAccept", run(std::make_shared<PProtocol::GuildActionQuestAccept>(6, 10),
                                     R"({"status":0,"quest_list":[2],"quest_left_count":3,
                                         "quest_my_list":[{"id":9},{"id":6}],"gold":40})"),
       "2/500/3/3/5/9,6/"},
      {"GuildActionQuestRefresh", run(std::make_shared<PProtocol::GuildActionQuestRefresh>(int64_t{5}),
                                      R"({"status":0,"quest_list":[8],"gold":1,"refresh_count":1,
                                          "next_refresh_time":900})"),
       "8/900/1/4/5/9/"},
      {"GuildActionQuestRequestHelp", run(std::make_shared<PProtocol::GuildActionQuestRequestHelp>(9),
                                          R"({"status":0,"quest_my_list":[]})"),
       "2,1/500/3/4/5//"},
  };
  for (const QuestCase& c : cases) {
    SCOPED_TRACE(c.name);
    Zov::Data::Manager::Reset();
    Hold({HeldQuests()});
    posts_.clear();
    c.run();
    auto posted = Posted<Packet::GuildMissionInfo>(0, 0);
    ASSERT_TRUE(posted);
    EXPECT_EQ(Summary(*posted), c.posted);
  }
  // Without held quests the copy starts empty.
  Zov::Data::Manager::Reset();
  posts_.clear();
  PProtocol::GuildActionQuestHelp bare(7);
  // The answer has no quest_help_list and the store no quests, so of all the summary's fields only
  // the help count is set, to 1.
  Answer(bare, R"({"status":0,"help_left_count":1})");
  EXPECT_EQ(Summary(*Posted<Packet::GuildMissionInfo>(0, 0)), "/0/0/0/1//");
}

TEST_F(HeldStateCallsTest, RecruitmentAndCaptainCallsReadTheHeldState) {
  // The three values are the free count, the cool-down's start and its end. The answer brings only
  // a count, so 100 and 200 can only come from the held record.
  Hold({std::make_shared<Packet::Gacha>(0, 100, 200)});
  PProtocol::HeroFreeTicketReset reset;
  Answer(reset, R"({"status":0,"free_ticket":3})");
  auto gacha = Posted<Packet::Gacha>(0, 0);
  ASSERT_TRUE(gacha);
  EXPECT_EQ(gacha->captain_gacha_free_count, 3);
  EXPECT_EQ(gacha->captain_gacha_cool_start_time, 100) << "the cool-down the client holds stays";
  EXPECT_EQ(gacha->captain_gacha_cool_end_time, 200);

  // The held captain list offers the captains of the hero_list rows in use.
  ASSERT_TRUE(Zov::Table::Manager::hero_list.LoadTable(R"([{"KEY":"ace","USE":1}])", false));
  // LIST_KEY ties h1 to the ace row of hero_list, which has USE 1, so h1 is among the captains on
  // offer.
  ASSERT_TRUE(Zov::Table::Manager::hero_base.LoadTable(R"([{"KEY":"h1","LIST_KEY":"ace","STAR":1}])", false));
  Packet::hero held;
  held.hero_id = "h1";
  held.hero_name = "ace";
  held.level = 4;
  held.exp = 50;
  Hold({std::make_shared<Packet::Heroes>(std::vector<Packet::hero>{held})});
  // Send is filled while the call is built, with no answer involved, so the captain must be held
  // before this line. Level 4 and experience 50 become the before values.
  PProtocol::HeroAddExp known(std::string("h1"), 11, 2);
  EXPECT_EQ(known.Send.before_level, 4);
  EXPECT_EQ(known.Send.before_exp_stack, 50);
  PProtocol::HeroAddExp unknown(std::string("h2"), 11, 2);
  EXPECT_EQ(unknown.Send.before_level, 0);
  EXPECT_EQ(unknown.Send.before_exp_stack, 0);
  // The tables are static and outlive this test, so rows left here would be seen by later tests in
  // the same process.
  Zov::Table::Manager::hero_list.dicData.Clear();
  Zov::Table::Manager::hero_base.dicData.Clear();
}

// The experience notice reports the captain as the request saw it before the
// items (zeros for a captain the client did not hold) and as the answer has it
// after; the item left is posted under its id written as text.
TEST_F(HeldStateCallsTest, TheCaptainExperienceNoticeComparesTheRequestsBeforeWithTheAnswersAfter) {
  PProtocol::HeroAddExp call(std::string("h9"), 11, 2);
  Answer(call, R"({"hero":{"hero_id":"h9","level":3,"exp":70},"item_id":11,"current_amount":5})");
  ASSERT_EQ(PostedNames(), (Names{{"hero", "Items", "NotifyHeroAddExp"}}));
  const auto& items = Posted<Packet::Items>(0, 1)->items;
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].item_id, "11");
  EXPECT_EQ(items[0].amount, 5);
  const auto notice = Posted<Packet::NotifyHeroAddExp>(0, 2);
  EXPECT_EQ(notice->hero_id, "h9");
  EXPECT_EQ(notice->before_level, 0);
  EXPECT_EQ(notice->before_exp_stack, 0);
  EXPECT_EQ(notice->current_level, 3);
  EXPECT_EQ(notice->current_exp_stack, 70);
}

// Older chat lines from the index the chat group already reached are the ones
// it holds: nothing is posted again, skins included.
TEST_F(HeldStateCallsTest, OlderChatLinesFromTheIndexTheGroupHoldsPostNothing) {
  Packet::ChattingMessage_S held;
  held.object_id = "m5";
  held.chat_type = 2;
  Hold({std::make_shared<Packet::ChattingMessages>(std::vector<Packet::ChattingMessage_S>{held}, 30)});
  ASSERT_EQ(PProtocol::ClientState::ChatGroupPrevIndex(2), std::optional<int64_t>(30));
  const std::string lines = R"("chat_logs":[{"object_id":"m4","chat_type":2,"skin":[{"account_id":"p1","skin_key":"3"}]}])";
  PProtocol::GetPrevChattingMessage same(2, 30);
  Answer(same, R"({"chat_data_index":30,)" + lines + "}");
  EXPECT_TRUE(posts_.empty());
  // The lines are the same as before and only the answer's index differs: 20 lies before the held
  // 30, so they count as new. The skins go out in a post of their own ahead of the messages.
  PProtocol::GetPrevChattingMessage older(2, 30);
  Answer(older, R"({"chat_data_index":20,)" + lines + "}");
  EXPECT_EQ(PostedNames(), (Names{{"SourceViewSkins"}, {"ChattingMessages"}}));
}

TEST_F(HeldStateCallsTest, AnAcceptedHelpCallMarksTheHeldTaskAndARemovedGuildEmptiesItsHelpList) {
  auto task = std::make_shared<Packet::build_shipTaskNet>();
  task->task_id = "t1";
  task->task_type = "build_ship";
  Zov::Data::Manager::Task::Register(task);
  Hold({task});
  // Status 0 alone is not acceptance: with result false the support_id 70 is ignored and the task
  // keeps 0.
  PProtocol::GuildActionCallSupport refused(std::string("t1"));
  Answer(refused, R"({"status":0,"result":false,"support_id":70})");
  EXPECT_EQ(Zov::Data::Manager::Task::Get("t1")->Record()->support_id, 0);
  PProtocol::GuildActionCallSupport accepted(std::string("t1"));
  Answer(accepted, R"({"status":0,"result":true,"support_id":77})");
  EXPECT_EQ(Zov::Data::Manager::Task::Get("t1")->Record()->support_id, 77);

  Packet::GuildSupportData request;
  request.id = 5;
  Hold({std::make_shared<Packet::GuildSupport>(std::vector<Packet::GuildSupportData>{request, request})});
  // This pointer is taken before the guild is removed. The posted empty list never reaches the
  // store here, so finding this list empty proves that the handler cleared the held object itself,
  // which anyone still holding the pointer sees.
  const auto support = Zov::Data::Manager::Guild::GuildSupport();
  ASSERT_EQ(support->guildSupportList.size(), 2u);
  posts_.clear();
  PProtocol::GuildRemove remove;
  Answer(remove, R"({"status":0,"result":true})");
  EXPECT_TRUE(support->guildSupportList.empty()) << "emptied in place";
  ASSERT_EQ(PostedNames(), (Names{{"MyGuild", "GuildSupport"}}));
  EXPECT_TRUE(Posted<Packet::GuildSupport>(0, 1)->guildSupportList.empty());
}

// Both changes name sector 7, the one held. Each posts a full council, not just the changed field,
// so the handler has to start from the held values or the coins would be lost.
TEST_F(HeldStateCallsTest, ACouncilChangeKeepsWhatTheHeldCouncilHadBesidesTheChangedField) {
  auto held = std::make_shared<Packet::CouncilInfo>();
  held->server_id = 7;
  held->server_name = "Old";
  held->server_flag = "flag-3";
  held->noble_coin = 40;
  Hold({held});
  PProtocol::CouncilChangeServerName rename(7, std::string("New"));
  Answer(rename, R"({"status":0,"server_name":"New"})");
  PProtocol::CouncilChangeServerFlag reflag(7, std::string("flag-4"));
  Answer(reflag, R"({"status":0,"server_flag":"flag-4"})");
  ASSERT_EQ(PostedNames(), (Names{{"CouncilInfo"}, {"CouncilInfo"}}));
  auto renamed = Posted<Packet::CouncilInfo>(0, 0);
  EXPECT_EQ(renamed->server_id, 7);
  EXPECT_EQ(renamed->server_name, "New");
  EXPECT_EQ(renamed->server_flag, "flag-3");
  EXPECT_EQ(renamed->noble_coin, 40);
  EXPECT_EQ(Posted<Packet::CouncilInfo>(1, 0)->server_flag, "flag-4");

  posts_.clear();
  ZovTest::LogCapture log;
  // The held council belongs to sector 7. Merging sector 8's name into it would mix two councils,
  // so the handler posts nothing and logs the reason.
  PProtocol::CouncilChangeServerName elsewhere(8, std::string("Other"));
  Answer(elsewhere, R"({"status":0,"server_name":"Other"})");
  EXPECT_TRUE(posts_.empty()) << "no council is held for sector 8";
  EXPECT_TRUE(log.Has("CouncilInfo: no council is held for sector 8"));
}

TEST_F(HeldStateCallsTest, AnAttendanceRewardPostsTheReceivedItemsEvenWithNoAttendanceHeld) {
  const char* answer = R"({"status":0,"my_data":{"consecutive":3},"attendance":{"a":{"item_id":"401","amount":2}}})";
  Hold({std::make_shared<Packet::sAttendance>(std::make_shared<Packet::AttendanceConsecutive>(),
                                              std::make_shared<Packet::Attendance>())});
  PProtocol::RewardCustomAttendanceReward held(std::string("ev"), 1, 3);
  Answer(held, answer);
  EXPECT_EQ(PostedNames(), (Names{{"Items", "sAttendance", "NotifyReceiveItems", "ReceiveAttendanceReward"}}));

  Zov::Data::Manager::Mission::AttendanceInfo(nullptr);
  posts_.clear();
  ZovTest::LogCapture log;
  PProtocol::RewardCustomAttendanceReward none(std::string("ev"), 1, 3);
  Answer(none, answer);
  // Nulls take the places of the two attendance records, so the four positions stay the same and
  // the received items still go out with their notice.
  ASSERT_EQ(PostedNames(), (Names{{"Items", "null", "NotifyReceiveItems", "null"}}));
  const auto items = Posted<Packet::Items>(0, 0);
  ASSERT_EQ(items->items.size(), 1u);
  EXPECT_EQ(items->items[0].item_id, "401");
  EXPECT_TRUE(log.Has("RewardCustomAttendanceReward.OnSuccess: no attendance is held; no attendance posted"));
}

}  // namespace
