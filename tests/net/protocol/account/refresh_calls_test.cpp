// The refresh calls: the flags they send, the parts each answered bit posts,
// and the module refresh's order of task changes.
#include "net/protocol/account/refresh_calls.h"

#include <gtest/gtest.h>

#include "data/store/categories/task.h"
#include "data/store/manager.h"
#include "net/protocol/catalogue_test_support.h"
#include "data/records/socket/notice_messages.h"

namespace {

namespace PProtocol = Zov::Net::Web::Protocol;
namespace Packet = Zov::Data::Source::Packet;
using ZovTest::JsonValueText;
using ZovTest::RecordNames;
using Names = std::vector<std::vector<std::string>>;
using RefreshFlag = PProtocol::Refresh::Flag;
using GuildFlag = PProtocol::RefreshGuild::Flag;
using TaskCategory = Zov::Data::Manager::Task;

class RefreshCallsTest : public ZovTest::CatalogueFixture {
 protected:
  // A template because the calls under test are unrelated types, each with its own response
  // record.
  template <typename TCall>
  void Run(TCall& call, const std::string& json) {
    call.ResponseJson = json;
    Answer(call, json);
  }
};

TEST_F(RefreshCallsTest, FlagsAreTheOrOfTheirBits) {
  PProtocol::Refresh moduleAndTask({RefreshFlag::Module, RefreshFlag::Task});
  // Module is bit 1 and Task is bit 4, which together make 5.
  EXPECT_EQ(moduleAndTask.Send.refresh_flag, 5);
  // The vector type is spelled out so that the empty list reaches the constructor taking flags and
  // not the one taking a number.
  PProtocol::Refresh none(std::vector<RefreshFlag>{});
  EXPECT_EQ(none.Send.refresh_flag, 0);
  // A plain number goes out unchanged, even as a mix of bits: 300 is 256 + 32 + 8 + 4.
  PProtocol::Refresh raw(300);
  EXPECT_EQ(JsonValueText(RequestJson(raw), "refresh_flag"), "300");

  // The sum is 114687. Bit 16384 is left out of it, so a full guild refresh does not ask for that
  // one.
  const int32_t all = 1 | 2 | 4 | 8 | 16 | 32 | 64 | 128 | 256 | 512 | 1024 | 2048 | 4096 | 8192 | 32768 | 65536;
  PProtocol::RefreshGuild master(PProtocol::RefreshGuild::GetRefreshFlag(true, true));
  EXPECT_EQ(master.Send.refresh_flag, all);
  PProtocol::RefreshGuild member(PProtocol::RefreshGuild::GetRefreshFlag(false, false));
  // Without either right the bits 4 and 8 are dropped, which leaves 114675.
  EXPECT_EQ(member.Send.refresh_flag, all & ~4 & ~8);
  PProtocol::RefreshGuild byDefault;
  EXPECT_EQ(byDefault.Send.refresh_flag, all & ~4 & ~8) << "no guild state held: a plain member";
}

TEST_F(RefreshCallsTest, EachAnsweredBitPostsItsPartInTableOrder) {
  struct Case {
    int32_t flag;
    const char* info;
    std::vector<std::string> names;
  };
  // The rows also show when a bit posts nothing. Flag 0 ignores modules that were sent, since the
  // bit decides and not the data. Bit 1 with an empty module map has nothing to post, and bit 1024
  // needs a first kill with a group key.
  const std::vector<Case> cases = {
      {0, R"({"modules":{"m1":{"module_id":"m1","module_type":"laboratory"}}})", {}},
      {1, R"({"modules":{}})", {}},
      {2 | 8 | 16, "{}", {"workbenchnet", "Ships", "Heroes"}},
      {32 | 64 | 128, "{}", {"Resource", "Commander", "Inventory"}},
      {256 | 512, R"({"account":[12,5]})", {"MyGuild", "FieldOperationSlotInfo"}},
      {1024, R"({"first_kill":{"enemy_group_key":""}})", {}},
      {1024 | 2048, R"({"first_kill":{"enemy_group_key":"g"}})", {"FirstKillInfo", "ActionPoint"}},
      {4096 | 8192 | 16384, R"({"station_location":[3,4]})",
       {"StationBuffs", "VisitCount", "STATION_LOCATION_UPDATE_NOTIFY"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flag);
    posts_.clear();
    PProtocol::Refresh call(1 | 2 | 4);  // the asked bits do not matter
    Run(call, R"({"status":0,"refresh_flag":)" + std::to_string(c.flag) + R"(,"refresh_info":)" + c.info + "}");
    if (c.names.empty()) {
      // Nothing to post means no post at all, not a post with an empty list.
      EXPECT_TRUE(posts_.empty());
    } else {
      // Several bits share one post. For example 2 | 8 | 16 is answered as 26 and gives the work
      // benches, ships and heroes together, from the lowest bit up.
      ASSERT_EQ(posts_.size(), 1u);
      EXPECT_EQ(RecordNames(posts_[0]), c.names);
    }
  }
}

// The task bit brings the registrations in line with the answered list:
// create notices, then destroy notices, then the records, in one post.
TEST_F(RefreshCallsTest, TheTaskBitRegistersNewTasksAndEndsVanishedOnes) {
  for (const char* id : {"kept", "gone"}) {
    auto task = std::make_shared<Packet::build_shipTaskNet>();
    task->task_id = id;
    task->task_type = "build_ship";
    TaskCategory::Register(task);
    // The update hands the target its record, which the destroy notice for "gone" must carry
    // later.
    Zov::Data::Manager::UpdateSourceData({task});
  }
  // Asks for nothing; bit 4 in the answer alone starts the task handling.
  PProtocol::Refresh call(0);
  Run(call, R"({"status":0,"refresh_flag":4,"refresh_info":{"tasks":[
      {"task_id":"kept","task_type":"build_ship"},{"task_id":"new","task_type":"build_ship"}]}})");
  EXPECT_EQ(PostedNames(), (Names{{"OnTaskCreateNotify", "OnTaskDestroyNotify", "build_shipTaskNet",
                                   "build_shipTaskNet"}}));
  EXPECT_EQ(Posted<Packet::OnTaskCreateNotify>(0, 0)->taskData->task_id, "new");
  const auto destroyed = Posted<Packet::OnTaskDestroyNotify>(0, 1);
  ASSERT_TRUE(destroyed && destroyed->taskData);
  EXPECT_EQ(destroyed->taskData->task_id, "gone") << "the record the target held";
  EXPECT_EQ(TaskCategory::ResisteredTaskIds(), (std::vector<std::string>{"kept", "new"}));

  posts_.clear();
  PProtocol::Refresh empty(0);
  Run(empty, R"({"status":0,"refresh_flag":4,"refresh_info":{"tasks":[]}})");
  EXPECT_TRUE(posts_.empty()) << "an empty list changes nothing and posts nothing";
  EXPECT_EQ(TaskCategory::ResisteredTaskIds(), (std::vector<std::string>{"kept", "new"}));
}

TEST_F(RefreshCallsTest, GuildRankAndLocationCarryTheirValues) {
  PProtocol::Refresh call(0);
  // The flag 16640 is 16384 + 256, the location and the guild membership. The guild comes first in
  // the post because its bit is lower.
  Run(call, R"({"status":0,"refresh_flag":16640,"refresh_info":{"account":[12,5],"station_location":[3,4]}})");
  ASSERT_EQ(posts_.size(), 1u);
  auto guild = Posted<Packet::MyGuild>(0, 0);
  // The account part is an array read by position: entry 0 is the guild id and entry 1 the rank.
  EXPECT_EQ(guild->guild_id, 12);
  EXPECT_EQ(guild->guild_rank, 5);
  auto location = Posted<Zov::Net::Socket::Protocol::STATION_LOCATION_UPDATE_NOTIFY>(0, 1);
  // Overwrites the answer after the post; a record sharing the list would now read 99 and 4.
  call.Receive->refresh_info->station_location[0] = 99;
  EXPECT_EQ(location->location, (std::vector<int32_t>{3, 4})) << "a copy";
}

TEST_F(RefreshCallsTest, MissingRequiredPartsStopTheHandler) {
  struct Case {
    bool guild;
    int32_t flag;
    const char* info;
  };
  // The first row has a guild id but no rank. The second has null for the tasks, which stops the
  // handler, whereas an empty task list is accepted and simply changes nothing. The guild rows ask
  // for parts that the answer does not contain.
  const Case cases[] = {
      {false, 256, R"({"account":[12]})"},
      {false, 4, R"({"tasks":null})"},
      {true, 64, "{}"},
      {true, 256, "{}"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.info);
    posts_.clear();
    ZovTest::LogCapture logs;
    if (c.guild) {
      // The guild answer has no flag of its own, so the bit under test goes into the request.
      PProtocol::RefreshGuild call(std::vector<GuildFlag>{static_cast<GuildFlag>(c.flag), GuildFlag::Info});
      Run(call, std::string(R"({"status":0,"refresh_info":)") + c.info + "}");
    } else {
      PProtocol::Refresh call(0);
      Run(call, R"({"status":0,"refresh_flag":)" + std::to_string(c.flag) + R"(,"refresh_info":)" + c.info + "}");
    }
    // A missing part drops the whole post, so receivers never get a partial refresh; the log line
    // is the only trace.
    EXPECT_TRUE(posts_.empty());
    EXPECT_TRUE(logs.Contains("nothing posted"));
  }
}

TEST_F(RefreshCallsTest, GuildRefreshTestsTheAskedBits) {
  // Unlike Refresh, the guild call picks the parts by what it asked for, and the answer below
  // names no flags.
  PProtocol::RefreshGuild call({GuildFlag::Member, GuildFlag::War, GuildFlag::GuildOccupiedPlanet, GuildFlag::GuildFlags});
  Run(call, R"({"status":0,"refresh_info":{"guild_member":[{"account_id":"a"}],"guild_flags":[],
      "guild_maintenance":null}})");
  ASSERT_EQ(posts_.size(), 1u);
  // Four asked bits give nine records, because one bit can post several. The maintenance part was
  // not asked for and adds nothing.
  EXPECT_EQ(RecordNames(posts_[0]),
            (std::vector<std::string>{"GuildMemberList", "SourceViewSkins", "GuildBattleUpdate",
                                      "GuildBattleInfoRefresh", "GuildOccupiedPlanetInfoRefresh",
                                      "GuildOccupationPlanetList", "GuildOccupationPlanetResource",
                                      "GuildFlagList", "MAP_ENTITIES_ADD_NOTIFY"}));
  auto added = Posted<Zov::Net::Socket::Protocol::MAP_ENTITIES_ADD_NOTIFY>(0, 8);
  // The empty flag list still posts its notice, with no entities in it.
  EXPECT_TRUE(added->entities.empty());

  posts_.clear();
  // Now the maintenance bit is asked for, so only the null value keeps the post from happening.
  PProtocol::RefreshGuild maintenance({GuildFlag::GuildMaintenance});
  Run(maintenance, R"({"status":0,"refresh_info":{"guild_maintenance":null}})");
  EXPECT_TRUE(posts_.empty()) << "an explicit null posts nothing";
}

TEST_F(RefreshCallsTest, ModuleRefreshEndsTheOldTaskBeforeRegisteringTheNew) {
  PProtocol::RefreshModule call(Zov::Data::EModuleType::laboratory);
  EXPECT_EQ(JsonValueText(RequestJson(call), "module_type"), "\"laboratory\"");
  auto old = std::make_shared<Packet::build_shipTaskNet>();
  old->task_id = "old";
  old->task_type = "build_ship";
  // The old task must be registered beforehand, or there would be nothing for complete_task to
  // end.
  TaskCategory::Register(old);
  Run(call, R"({"status":0,"complete_task":{"task_id":"old","task_type":"build_ship"},
      "new_task":{"task_id":"new","task_type":"build_ship"},"module":{"module_id":"m1","module_type":"laboratory"}})");
  // Only the new id is left: the old registration was removed and did not survive next to its
  // successor.
  EXPECT_EQ(TaskCategory::ResisteredTaskIds(), (std::vector<std::string>{"new"}));
  ASSERT_EQ(posts_.size(), 1u);
  auto names = RecordNames(posts_[0]);
  ASSERT_EQ(names.size(), 4u);
  // The destroy notice leads and the create notice follows, so receivers never see both tasks
  // running at once.
  EXPECT_EQ(names[0], "OnTaskDestroyNotify");
  EXPECT_EQ(names[1], "build_shipTaskNet");
  EXPECT_EQ(names[2], "OnTaskCreateNotify");
}

TEST_F(RefreshCallsTest, ReconnectSkipsAMissingWorkBench) {
  PProtocol::RefreshReconnect call;
  Run(call, R"({"status":0,"tasks":[{"task_id":"t","task_type":"build_ship"}]})");
  // The missing work bench leaves an empty entry at the front and does not stop the handler, so
  // code that walks this post must expect a null record.
  EXPECT_EQ(PostedNames(), (Names{{"null", "Ships", "Heroes", "build_shipTaskNet"}}));
  // Here the task is posted without being registered, in contrast to the task bit of Refresh, and
  // no create notice is sent.
  EXPECT_TRUE(TaskCategory::ResisteredTaskIds().empty());
}

}  // namespace
