// The server's game notices through the manager's dispatch: what each posts to
// the data store (and in which order), which web calls it sends, and the
// toasts and boxes it shows.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/records/guild_flag_red_dot_source.h"
#include "data/records/guild_records.h"
#include "data/records/map_entity_records.h"
#include "data/records/record_context.h"
#include "data/tables/manager_decl.h"
#include "data/tables/string_tables.h"
#include "net/net_seams.h"
#include "net/socket/notice_handling.h"
#include "data/records/socket/notice_messages.h"
#include "net/socket/parser.h"
#include "net/socket/socket_manager.h"
#include "net/socket/socket_seams.h"
#include "support/log_capture.h"
#include "support/loop_fixture.h"
#include "support/recording_ui.h"
#include "support/recording_web_calls.h"

namespace {

using namespace Zov::Net::Socket::Protocol;
using SocketMgr = Zov::Net::Socket::Manager;
using Zov::Net::Socket::Packet;
using Zov::Net::Socket::Utility::Parser;
namespace Src = Zov::Data::Source::Packet;
using RecordPtr = std::shared_ptr<Zov::X::XObject>;

// Each test sends packets through Notice() and then reads what reached the outside: posts_ for the
// data store posts, events_ for the other store calls, calls_ for web requests and ui_ for toasts
// and boxes. SetUp replaces the seams with lambdas that record into these members, so a test that
// installs its own UpdateSourceData has to fill posts_ itself if it still wants PostNames() or
// Posted().
class NoticeTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    ui_ = ZovTest::RecordingUi::Install();
    calls_ = ZovTest::RecordingWebCalls::Install();
    // The player is account "me" on server 17 in every test. Expected values such as
    // "CouncilInformation:17:2" and a flag entity's server_id of 17 come from here, not from the
    // payload.
    Src::RecordContext::Providers context;
    context.MyAccountId = [] { return std::string("me"); };
    context.MyServerId = [] { return int64_t{17}; };
    // Reads the member at call time, so a test can change guildId_ after SetUp and the next notice
    // sees the new value.
    context.MyGuildId = [this] { return guildId_; };
    // Install hands back the providers that were in place; TearDown needs them because the new
    // ones capture this fixture.
    previous_ = Src::RecordContext::Install(context);
    // The list is copied on purpose: the argument is only a reference, and the copied shared
    // pointers keep the records alive for checks made after the handler has returned.
    Zov::Net::Seams().UpdateSourceData = [this](const Zov::Net::NetSeams::Records& records) { posts_.push_back(records); };
    auto& store = Zov::Net::Socket::Store();
    // Only module type 11 can be reported as built, and only while embassy_ is true, so a handler
    // asking for another type gets false.
    store.IsModuleConstructed = [this](int32_t type) { return type == 11 && embassy_; };
    // A room exists for "me" as well as for "friend". That lets the private message test show that
    // a message from the player fetches the rooms even though the lookup would succeed.
    store.ExistRoomById = [](const std::string& id) { return id == "friend" || id == "me"; };
    store.ClearMessageGroup = [this](const std::string& group) { events_.push_back("ClearMessageGroup:" + group); };
    store.ClearAllGuildFlags = [this] { events_.push_back("ClearAllGuildFlags"); };
    store.AddTopNoticeToast = [this](const std::string& text) { events_.push_back("TopNotice:" + text); };
    // Written as class name, then popup number, with "null" for no product: a MapEntity with popup
    // 2 becomes "PackagePopup:MapEntity:2".
    store.AddPackagePopup = [this](RecordPtr product, int32_t popup) {
      events_.push_back("PackagePopup:" + std::string(product ? product->GetRecordInfo().ShortName() : "null") + ":" +
                        std::to_string(popup));
    };
    store.FocusFieldPosition = [this](int32_t s, int32_t x, int32_t y) {
      events_.push_back("Focus:" + std::to_string(s) + "," + std::to_string(x) + "," + std::to_string(y));
    };
    // Holds just the texts these tests compare against. {0} in 101482 is filled with the
    // supporter's nickname, so "Bob" gives "Support from Bob".
    Zov::Table::Manager::str_table.LoadTable(
        R"([{"KEY":101482,"ENG":"Support from {0}"},{"KEY":101671,"ENG":"Spawned"},{"KEY":105404,"ENG":"Go there?"},
            {"KEY":105405,"ENG":"Go"},{"KEY":101656,"ENG":"Stay"}])",
        false);
  }
  // Undoes SetUp in reverse, with the base class last. The string table is static, so rows left in
  // it would be visible to later tests.
  void TearDown() override {
    Src::RecordContext::Install(previous_);
    Zov::Table::Manager::str_table.dicData.Clear();
    LoopFixture::TearDown();
  }

  // Takes the same path as a received packet. The handler runs before this returns and its
  // exceptions reach the caller, which is why tests can check posts at once and use EXPECT_THROW
  // on it.
  void Notice(uint16_t id, const std::string& json) { SocketMgr::ProcessPacket(Parser::MakePacket(id, json)); }

  // The short class names of each post.
  std::vector<std::vector<std::string>> PostNames() const {
    // The outer list has one entry for each post and the inner one the records of that post, both
    // in order. Posting {A, B} and then {C} gives {{"A","B"},{"C"}}, so a comparison also tells
    // one post of two records from two posts of one.
    std::vector<std::vector<std::string>> out;
    for (const auto& post : posts_) {
      std::vector<std::string> names;
      // A failed parse is posted as a null record, so null needs a name of its own here instead of
      // being dereferenced.
      for (const auto& r : post) names.emplace_back(r ? std::string(r->GetRecordInfo().ShortName()) : "null");
      out.push_back(names);
    }
    return out;
  }

  // Returns null both when the post or index is out of range and when the record is of another
  // class. Callers that dereference the result directly rely on a check of the names or on a case
  // known to post that class.
  template <typename T>
  std::shared_ptr<T> Posted(size_t post, size_t index = 0) const {
    if (post >= posts_.size() || index >= posts_[post].size()) return nullptr;
    return std::dynamic_pointer_cast<T>(posts_[post][index]);
  }

  std::shared_ptr<ZovTest::RecordingUi> ui_;
  std::shared_ptr<ZovTest::RecordingWebCalls> calls_;
  Src::RecordContext::Providers previous_;
  // One element for each UpdateSourceData call, oldest first. Tests clear it between cases so that
  // index 0 is the post of the latest notice.
  std::vector<Zov::Net::NetSeams::Records> posts_;
  // One shared list for the store calls other than posts, so the order between different calls can
  // be checked, as for the two clears on leaving a guild.
  std::vector<std::string> events_;
  // Zero stands for having no guild.
  int32_t guildId_ = 0;
  bool embassy_ = true;
};

using Names = std::vector<std::vector<std::string>>;

TEST_F(NoticeTest, NoticesThatArePostedAsTheyCome) {
  const struct {
    uint16_t id;
    std::string json;
    std::string name;
  } cases[] = {
      {1061, R"({"seq_id":3,"location":[[1,2],[3,4]]})", "RESPONSE_MAP_ENTITIES"},
      {1062, R"({"seq_id":3})", "RESPONSE_MAP_ENTITIES_END"},
      {1081, R"({"location":[5,6],"entity":{"type":"monster","id":"m1"}})", "RESPONSE_MAP_ENTITY_SEARCH"},
      {2001, R"({"room_id":"r","message":"hi","mid":4})", "INSTANCE_MESSAGE_NOTIFY"},
      {2007, R"({"seq_id":9,"entities":[{"type":"monster","id":"a"},{"type":"station","id":"b"}]})",
       "MAP_ENTITIES_ADD_NOTIFY"},
      {2008, R"({"entities":[{"type":"monster","id":"a"}]})", "MAP_ENTITIES_REMOVE_NOTIFY"},
      {2009, R"({"entities":[]})", "STATION_ENTITY_MOVE_START_NOTIFY"},
      {2010, R"({"entities":[]})", "STATION_ENTITY_MOVE_END_NOTIFY"},
      {2012, R"({"fleet_info":{}})", "FLEET_INFO_UPDATE_NOTIFY"},
      {2013, R"({"location":[7,8]})", "STATION_LOCATION_UPDATE_NOTIFY"},
      {2016, R"({"kill_count":2})", "ATTACK_COUNCIL_TURRET_NOTIFY"},
      {3002, R"({"server_id":17,"occupation_planet_area_info":[{}]})", "OCCUPATION_PLANET_AREA_UPDATE_NOTIFY"},
      {3003, R"({"server_id":17,"planet_war_event_info":{"occupy_point":5}})",
       "OCCUPATION_PLANET_WAR_EVENT_STATUS_CHANGE_NOTIFY"},
      {4001, R"({})", "GUILD_EVENT_NOTIFY"},
      {4101, R"({"guild_info":{"guild_id":8,"guild_name":"Stars"}})", "UPDATE_GUILD_INFO_NOTIFY"},
      {4999, R"({"refresh_flag":64})", "REFRESH_INFO_NOTIFY"},
      {5005, R"({"clear_count":1,"clear_mission":2})", "CHAPTER_MISSION_UPDATE"},
      {7001, R"({"ui_gid":"UiPageStore"})", "UI_REFRESH_NOTIFY"},
  };
  // The whole list of posts is compared, so a second post or an extra record in the same post
  // fails the case too.
  for (const auto& c : cases) {
    posts_.clear();
    Notice(c.id, c.json);
    EXPECT_EQ(PostNames(), Names{{c.name}}) << c.id;
    // Stops the test before posts_[0][0] is read, since EXPECT_EQ above lets it run on after a
    // mismatch.
    ASSERT_FALSE(posts_.empty());
    const auto* data = dynamic_cast<const Zov::Data::ISourceData*>(posts_[0][0].get());
    ASSERT_NE(data, nullptr);
    // A record posted as it came has exactly one data key, its full dotted name: for 1062 that is
    // "Zov.Net.Socket.Protocol.RESPONSE_MAP_ENTITIES_END".
    EXPECT_EQ(data->DataKeys(), std::vector<std::string>{"Zov.Net.Socket.Protocol." + c.name});
  }
  // The recorder is not cleared inside the loop, so this covers all the ids above at once.
  EXPECT_TRUE(calls_->calls.empty());

  // Fields made it through, map entities by their type field.
  posts_.clear();
  Notice(2007, R"({"seq_id":9,"entities":[{"type":"monster","id":"a","enemy_group":"g"},{"type":"station","id":"b"}]})");
  auto add = Posted<MAP_ENTITIES_ADD_NOTIFY>(0);
  ASSERT_TRUE(add);
  EXPECT_EQ(add->seq_id, 9);
  ASSERT_EQ(add->entities.size(), 2u);
  EXPECT_EQ(add->entities[0]->GetRecordInfo().ShortName(), "monster_MapEntity");
  EXPECT_EQ(add->entities[1]->GetRecordInfo().ShortName(), "station_MapEntity");
  posts_.clear();
  Notice(1061, R"({"seq_id":3,"location":[[1,2],[3,4]]})");
  auto area = Posted<RESPONSE_MAP_ENTITIES>(0);
  ASSERT_TRUE(area);
  // The first pair is the minimum corner and the second the maximum: [[1,2],[3,4]] reads as min
  // 1,2 and max 3,4.
  EXPECT_EQ(std::vector<int32_t>({area->min_x(), area->min_y(), area->max_x(), area->max_y()}),
            std::vector<int32_t>({1, 2, 3, 4}));
  posts_.clear();
  Notice(1061, R"({"seq_id":3,"location":[[1]]})");  // too short: the missing corners read 0
  area = Posted<RESPONSE_MAP_ENTITIES>(0);
  EXPECT_EQ(std::vector<int32_t>({area->min_x(), area->min_y(), area->max_x(), area->max_y()}),
            std::vector<int32_t>({1, 0, 0, 0}));
  posts_.clear();
  Notice(4101, R"({"guild_info":{"guild_id":8,"guild_name":"Stars"}})");
  EXPECT_EQ(Posted<UPDATE_GUILD_INFO_NOTIFY>(0)->guild_info.guild_name, "Stars");
}

TEST_F(NoticeTest, NoticesThatAreWrappedBeforeTheyArePosted) {
  const struct {
    uint16_t id;
    std::string json;
    std::vector<std::string> names;
  } cases[] = {
      {2019, R"({"update_missions":[{},{}]})", {"SocketMissionDatas"}},
      {2020, R"({"update_missions":[{}]})", {"SocketDailyMissionDatas"}},
      {2021, R"({"update_missions":[{}]})", {"SocketRefreshAchievementDatas"}},
      {2022, R"({"update_missions":{}})", {"SocketRefreshPersonalEventNotify"}},
      {2023, R"({"update_missions":[{}]})", {"SocketSevenDaysMissionDatas"}},
      {2024, R"({"hacking_info":{"server_id":21},"council_ability":{"a":{"use_count":2}}})",
       {"CouncilAbilityInfo", "CouncilHackingInfo"}},
      {2025, R"({"update_missions":[3,4]})", {"SourceUnlockedUIAdd"}},
      {2100, R"({"badge_list":{"guild":{}}})", {"Badges"}},
      {2102, R"({"notify_list":[{}]})", {"SourceMailAlarmAdd"}},
      {2203, R"({"guild_maintenance_object_id":"o1","button":true})", {"GuildMaintenanceButtonInfo"}},
      {2307, R"({"council_occupant":{}})", {"EventCouncilWar"}},
      {5004, R"({"log_index":6,"achievement_key":[{}],"complete_list":["k1"]})",
       {"SourceSectorAchievementLogIndex", "SourceSectorAchievementMissionState", "SourceSectorAchievementClearMission"}},
  };
  // Names{c.names} is a list with a single post in it, so 2024 must deliver its two records, and
  // 5004 its three, in one call and in the listed order.
  for (const auto& c : cases) {
    posts_.clear();
    Notice(c.id, c.json);
    EXPECT_EQ(PostNames(), Names{c.names}) << c.id;
  }
  posts_.clear();
  Notice(2019, R"({"update_missions":[{},{}]})");
  EXPECT_EQ(Posted<Src::SocketMissionDatas>(0)->update_missions.size(), 2u);
  posts_.clear();
  Notice(2024, R"({"hacking_info":{"server_id":21},"council_ability":{"a":{"use_count":2}}})");
  auto ability = Posted<Src::CouncilAbilityInfo>(0);
  // The ability record takes its server from hacking_info, which sits beside council_ability in
  // the payload. The value 21 differs from the player's server 17 so that a mix-up would show.
  EXPECT_EQ(ability->serverId, 21);
  EXPECT_EQ(ability->councilAbilityInfo.at("a").use_count, 2);
  posts_.clear();
  Notice(2025, R"({"update_missions":[3,4]})");
  // The plain numbers under update_missions become the UI keys, in the same order.
  EXPECT_EQ(Posted<Src::SourceUnlockedUIAdd>(0)->UIKeys, (std::vector<int32_t>{3, 4}));
  posts_.clear();
  Notice(2203, R"({"guild_maintenance_object_id":"o1","button":true})");
  EXPECT_EQ(Posted<Src::GuildMaintenanceButtonInfo>(0)->guild_maintenance_object_id, "o1");
  EXPECT_TRUE(Posted<Src::GuildMaintenanceButtonInfo>(0)->button);
}

TEST_F(NoticeTest, NoticesThatSendWebCalls) {
  // Needed by the 4002 case, whose expected call "GuildMember:44:2" carries this id.
  guildId_ = 44;
  const struct {
    uint16_t id;
    std::string json;
    Names posts;
    std::vector<std::string> calls;
  } cases[] = {
      {2014, R"({})", {}, {"StationAttackInfo:2"}},
      {2015, R"({"reward_items":{"1001":3},"enemy_group_key":"g"})", {{"MONSTER_FIRST_KILL_NOTIFY"}},
       {"RemoveFirstKillInfo:0"}},
      {2018, R"({"council_position":2})", {{"COUNCIL_POSITION_CHANGE_NOTIFY"}}, {"CouncilInformation:17:2"}},
      {4002, R"({"guild_position":3})", {{"GUILD_POSITION_CHANGE_NOTIFY"}}, {"GuildMember:44:2"}},
      {4100, R"({})", {{"GUILD_WAR_EVENT_NOTIFY"}}, {"RefreshGuild:128:0"}},
      {5002, R"({"event_id":112})", {}, {"EventRebelsinfo:2"}},
      {5002, R"({"event_id":111})", {}, {}},
      {5003, R"({})", {}, {"FundCenterReward:2"}},
  };
  // Posts and calls are both compared in full, so an empty list means that nothing may happen.
  // Event 112 sends a request while event 111 of the same notice 5002 does nothing.
  for (const auto& c : cases) {
    posts_.clear();
    calls_->calls.clear();
    Notice(c.id, c.json);
    EXPECT_EQ(PostNames(), c.posts) << c.id;
    EXPECT_EQ(calls_->Lines(), c.calls) << c.id;
  }
  // Without a guild, the position change asks for no members.
  guildId_ = 0;
  calls_->calls.clear();
  Notice(4002, R"({"guild_position":3})");
  EXPECT_TRUE(calls_->calls.empty());
}

TEST_F(NoticeTest, AShortcutAnswerClosesTheOpenFramesBeforeItIsPosted) {
  // Starts at a value no page count can have, so a handler that never posts is told apart from one
  // that posts before opening the page.
  int pagesOpenedAtPost = -1;
  // Replaces the fixture's seam but still fills posts_. It samples the page count at the moment of
  // the post; checking after Notice() returns could not show which of the two came first.
  Zov::Net::Seams().UpdateSourceData = [&](const Zov::Net::NetSeams::Records& records) {
    posts_.push_back(records);
    pagesOpenedAtPost = ui_->mainPageOpened;
  };
  Notice(1091, R"({"entity":{"type":"monster","id":"x"},"location":[3,4]})");
  EXPECT_EQ(PostNames(), Names{{"RESPONSE_SHORT_CUT_LOCATION"}});
  EXPECT_EQ(pagesOpenedAtPost, 1);
  auto answer = Posted<RESPONSE_SHORT_CUT_LOCATION>(0);
  EXPECT_EQ(answer->location, (std::vector<int32_t>{3, 4}));
  EXPECT_EQ(answer->entity->GetRecordInfo().ShortName(), "monster_MapEntity");
}

TEST_F(NoticeTest, ChatSkinsArePostedBeforeTheMessage) {
  Notice(2006, R"({"object_id":"c9","account_id":"bob","message":"yo",
                   "skin":[{"skin_key":"101","account_id":"bob"},{"skin_key":"102","account_id":"bob"}]})");
  // Two separate posts, skins first, so the store already has the sender's skins when the message
  // arrives.
  EXPECT_EQ(PostNames(), (Names{{"SourceViewSkins"}, {"CHAT_MESSAGE_NOTIFY"}}));
  EXPECT_EQ(Posted<Src::SourceViewSkins>(0)->Skins.size(), 2u);
  posts_.clear();
  // With nothing to show there is no skins post at all, rather than one holding an empty list.
  Notice(2006, R"({"object_id":"c10","message":"no skins"})");  // no "skin" key: an empty list
  EXPECT_EQ(PostNames(), (Names{{"CHAT_MESSAGE_NOTIFY"}}));
  EXPECT_TRUE(Posted<CHAT_MESSAGE_NOTIFY>(0)->skin.empty());
}

TEST_F(NoticeTest, APrivateMessageGoesToItsRoomOrFetchesTheRoomsFirst) {
  Notice(2101, R"({"message_info":{"object_id":"m1","account_id":"friend","message":"hey",
                                    "skin":[{"skin_key":"103","account_id":"friend"}]}})");
  // The skins go out on their own, then the room and the message together in one post, so the
  // store receives both in a single update.
  EXPECT_EQ(PostNames(),
            (Names{{"SourceViewSkins"}, {"SourceMessengerRoomSetAndAdd", "SourceMessengerMessageSetAndAdd"}}));
  EXPECT_TRUE(calls_->calls.empty());

  // No room held for the sender (or the sender is the player): the rooms come first.
  for (const std::string sender : {"stranger", "me"}) {
    posts_.clear();
    calls_->calls.clear();
    Notice(2101, R"({"message_info":{"object_id":"m2","account_id":")" + sender + R"(","message":"hi"}})");
    // The message is held back until the room request is answered.
    EXPECT_TRUE(posts_.empty()) << sender;
    ASSERT_EQ(calls_->Lines(), std::vector<std::string>{"MessengerGetRooms:2"}) << sender;
    // Runs the success callback of the first recorded call. The held message is then posted
    // without a room record, as the fetched rooms were to supply it.
    calls_->Succeed(0);
    EXPECT_EQ(PostNames(), (Names{{"SourceMessengerMessageSetAndAdd"}})) << sender;
  }
}

TEST_F(NoticeTest, GuildSupportCallsDependOnTheCallerAndTheEmbassy) {
  // The only combination that asks for the list: the caller is someone else and the player has an
  // embassy.
  Notice(2200, R"({"call_support_info":{"account_id":"other","nickname":"Ann"}})");
  EXPECT_EQ(calls_->Lines(), std::vector<std::string>{"GuildActionSupportList:2"});
  calls_->calls.clear();
  // The player's own call is ignored although the embassy still stands. The next notice tests the
  // other half, another caller with no embassy, and one check covers both.
  Notice(2200, R"({"call_support_info":{"account_id":"me"}})");
  embassy_ = false;
  Notice(2200, R"({"call_support_info":{"account_id":"other"}})");
  EXPECT_TRUE(calls_->calls.empty());

  // Support arrived: the list (only with an embassy), a toast, and the task refresh.
  Notice(2201, R"({"support_info":{"support_id":"s","nickname":"Bob"}})");
  EXPECT_EQ(calls_->Lines(), std::vector<std::string>{"Refresh:4,2:0"});
  // The toast does not depend on the embassy, which is still missing at this point.
  EXPECT_EQ(ui_->toasts, std::vector<std::string>{"Support from Bob"});
  embassy_ = true;
  calls_->calls.clear();
  // With the embassy back, the support list is requested before the refresh; the comparison fixes
  // that order.
  Notice(2201, R"({"support_info":{"nickname":"Cy"}})");
  EXPECT_EQ(calls_->Lines(), (std::vector<std::string>{"GuildActionSupportList:2", "Refresh:4,2:0"}));
}

TEST_F(NoticeTest, GuildRefreshByCondition) {
  const struct {
    int condition;
    std::vector<std::string> calls;
    std::vector<std::string> afterSuccess;  // the calls once the first one succeeded
  } cases[] = {
      {3, {"RefreshGuild:1,2,128:2"}, {}},
      {4, {"RefreshGuild:1,2,128:2"}, {}},
      {8, {"Refresh:256:2"}, {"RefreshGuild:1,2:2"}},
      {25, {"Refresh:256:2"}, {"RefreshGuild:1,2:2"}},
      {26, {"Refresh:256:2"}, {"RefreshGuild:1,2:2"}},
      {22, {"Refresh:256:2"}, {"RefreshGuild:1,32768:2", "GetPrevChattingMessage:1,0:2"}},
      {24, {"Refresh:256:2"}, {"RefreshGuild:1,32768:2", "GetPrevChattingMessage:1,0:2"}},
      {29, {"RefreshGuild:1,2:2"}, {}},
      {30, {"RefreshGuild:8192:2"}, {}},
      {31, {"RefreshGuild:4096:2"}, {}},
      {32, {"RefreshGuild:64:2"}, {}},
      {34, {"RefreshGuild:65536:2"}, {}},
      {1, {}, {}},
  };
  // Conditions fall into groups: some send one request, some chain further requests onto the first
  // one's success, and condition 1 does nothing.
  for (const auto& c : cases) {
    calls_->calls.clear();
    Notice(2202, R"({"condition":)" + std::to_string(c.condition) + "}");
    EXPECT_EQ(calls_->Lines(), c.calls) << c.condition;
    // Leaves out the cases without a follow-up. This also protects condition 1, which has no
    // recorded call that could be answered.
    if (c.afterSuccess.empty()) continue;
    calls_->Succeed(0);
    auto lines = calls_->Lines();
    // The recorder keeps the answered call at the front. For condition 8 the lines are
    // {"Refresh:256:2", "RefreshGuild:1,2:2"}, and dropping the first leaves the follow-up to
    // compare.
    lines.erase(lines.begin());
    EXPECT_EQ(lines, c.afterSuccess) << c.condition;
  }
  // posts_ is never cleared in the loop, so this holds for every condition in the table.
  EXPECT_TRUE(posts_.empty());

  // Leaving the guild: its chat and flags go, and the membership is posted empty.
  calls_->calls.clear();
  Notice(2202, R"({"condition":5})");
  EXPECT_EQ(events_, (std::vector<std::string>{"ClearMessageGroup:guild", "ClearAllGuildFlags"}));
  EXPECT_EQ(PostNames(), Names{{"MyGuild"}});
  // Guild id 0 tells the store that the player belongs to no guild.
  EXPECT_EQ(Posted<Src::MyGuild>(0)->guild_id, 0);
  EXPECT_TRUE(calls_->calls.empty());
}

TEST_F(NoticeTest, AGuildFlagIsPostedWithItsMarkAndItsMapEntity) {
  Notice(2205, R"({"is_add":true,"guild_flag_info":{"guild_id":3,"x_pos":10,"y_pos":20,"flag_key":2,"nickname":"Z"}})");
  // The notice and its red dot share the first post; the map change follows as a second one, in
  // the same form the server uses for map entities.
  EXPECT_EQ(PostNames(), (Names{{"GUILD_FLAG_NOTIFY", "GuildFlagRedDotSource"}, {"MAP_ENTITIES_ADD_NOTIFY"}}));
  EXPECT_TRUE(Posted<Zov::Data::Source::GuildFlagRedDotSource>(0, 1)->isEnable);
  auto add = Posted<MAP_ENTITIES_ADD_NOTIFY>(1);
  EXPECT_EQ(add->seq_id, 0);
  ASSERT_EQ(add->entities.size(), 1u);
  // Holds its own reference to the entity, so its id can still be compared after posts_ is
  // cleared.
  auto flag = std::dynamic_pointer_cast<Src::guildflag_MapEntity>(add->entities[0]);
  ASSERT_TRUE(flag);
  // The entity is built from the flag's fields: x_pos 10 and y_pos 20 become the location, and the
  // server is the player's own because the payload names none.
  EXPECT_EQ(flag->location, (std::vector<int32_t>{10, 20}));
  EXPECT_EQ(flag->server_id, 17);

  posts_.clear();
  Notice(2205, R"({"is_add":false,"guild_flag_info":{"x_pos":10,"y_pos":20}})");
  EXPECT_EQ(PostNames(), (Names{{"GUILD_FLAG_NOTIFY", "GuildFlagRedDotSource"}, {"MAP_ENTITIES_REMOVE_NOTIFY"}}));
  EXPECT_FALSE(Posted<Zov::Data::Source::GuildFlagRedDotSource>(0, 1)->isEnable);
  // The removal has to carry the same id as the addition, or the map could not find the flag. This
  // payload repeats only the position, so the id must come out equal without guild_id, flag_key or
  // nickname.
  EXPECT_EQ(Posted<MAP_ENTITIES_REMOVE_NOTIFY>(1)->entities[0]->id, flag->id);
}

TEST_F(NoticeTest, RadarEntriesAreAddedAndRemoved) {
  using Type = Src::RadarNotify::Type;
  const struct {
    uint16_t id;
    std::string json;
    std::string record;
    std::string eventId;
    Type type;
    bool ignore;
    int64_t end;
  } cases[] = {
      {2301, R"({"approach_info":{"event_id":"e1","approach_type":"scout","event_end_time":99,"is_ignore":true}})",
       "AddRadarNotify", "e1", Type::scout, true, 99},
      {2302, R"({"event_id":"e2","command_cneter":{"module_type":"commandcenter"}})", "DeleteRadarNotify", "e2",
       Type::none, false, 0},
      {2303, R"({"approach_info":{"event_id":"e3","approach_type":"attack","is_ignore":true}})", "DeleteRadarNotify",
       "e3", Type::attack, false, 0},
      {2304, R"({"event_id":"e4"})", "DeleteRadarNotify", "e4", Type::none, false, 0},
      {2305, R"({"event_id":"e5"})", "DeleteRadarNotify", "e5", Type::none, false, 0},
  };
  // Only 2301 adds an entry; the other four remove one. A removal carries the event id and at most
  // the type: 2303 sends is_ignore as true, yet the record still reads false.
  for (const auto& c : cases) {
    posts_.clear();
    Notice(c.id, c.json);
    ASSERT_EQ(PostNames(), Names{{c.record}}) << c.id;
    std::shared_ptr<Src::RadarNotify> radar;
    // At most one of the two casts succeeds, as PostNames() has shown a single record. Whichever
    // fits supplies the entry, so the checks below serve both kinds.
    if (auto add = Posted<Src::AddRadarNotify>(0)) radar = add->radarNotify;
    if (auto del = Posted<Src::DeleteRadarNotify>(0)) radar = del->radarNotify;
    ASSERT_TRUE(radar) << c.id;
    EXPECT_EQ(radar->event_id, c.eventId) << c.id;
    EXPECT_EQ(radar->event_type, c.type) << c.id;
    EXPECT_EQ(radar->is_ignore, c.ignore) << c.id;
    EXPECT_EQ(radar->event_end_time, c.end) << c.id;
  }
}

TEST_F(NoticeTest, TextNoticesAreExpandedIntoToasts) {
  // {@param/who} is looked up by name in the param object. This notice ends as an ordinary toast,
  // while 3000 below expands the same way but goes to the store's top notice.
  Notice(2306, R"({"message":"{@param/who} attacked","param":{"who":"Rex"}})");
  EXPECT_EQ(ui_->toasts, std::vector<std::string>{"Rex attacked"});
  Notice(3000, R"({"notice_message":"Maintenance at {@param/t}","param":{"t":"9:00"}})");
  EXPECT_EQ(events_, std::vector<std::string>{"TopNotice:Maintenance at 9:00"});
  EXPECT_TRUE(posts_.empty());
}

TEST_F(NoticeTest, APackagePopupFetchesTheProductThenQueuesThePopupOfItsKind) {
  const struct {
    std::string number;
    std::string call;
    std::string popup;
  } cases[] = {
      {"123", "StoreProductInfo:123:2", "PackagePopup:MapEntity:0"},
      {"77_2", "StoreProductInfo:77:2", "PackagePopup:MapEntity:2"},
  };
  // The number before the underscore is the product and the one after it the popup kind: "77_2"
  // requests product 77 and queues popup 2, while "123" has no suffix and queues popup 0.
  for (const auto& c : cases) {
    calls_->calls.clear();
    events_.clear();
    Notice(5001, R"({"package_no":")" + c.number + R"("})");
    ASSERT_EQ(calls_->Lines(), std::vector<std::string>{c.call});
    EXPECT_TRUE(events_.empty());  // nothing until the product is known
    // Any record will do as the product, because the event only writes down its class name. A
    // plain MapEntity shows that the answer is handed on to the popup.
    calls_->Succeed(0, std::make_shared<Src::MapEntity>());
    EXPECT_EQ(calls_->Lines(), (std::vector<std::string>{c.call, "PackageStoreProductList:2"}));
    EXPECT_EQ(events_, std::vector<std::string>{c.popup});
  }
  // A package id that is no number fails the handler.
  EXPECT_THROW(Notice(5001, R"({"package_no":"abc"})"), std::invalid_argument);
}

TEST_F(NoticeTest, ASpawnedMonsterAsksBeforeGoingThere) {
  Notice(8001, R"({"entity":{"type":"monster","id":"m","server_id":5,"location":[40,41]}})");
  ASSERT_EQ(ui_->boxes.size(), 1u);
  const auto& box = ui_->boxes[0];
  EXPECT_TRUE(box.yesNo);
  EXPECT_EQ(box.title, "Spawned");
  EXPECT_EQ(box.message, "Go there?");
  EXPECT_EQ(box.ok, "Go");
  EXPECT_EQ(box.cancel, "Stay");
  EXPECT_TRUE(box.isCloseOnBgClick);
  // Answering No must leave the map where it is, so no focus event may appear.
  ui_->Close(0, Zov::Scene::Ui::Result::No);
  EXPECT_TRUE(events_.empty());
  Notice(8001, R"({"entity":{"type":"monster","id":"m","server_id":5,"location":[40,41]}})");
  // The recorder keeps the closed box at index 0, so the second notice's box is number 1.
  ui_->Close(1, Zov::Scene::Ui::Result::Yes);
  // Server and position are the monster's own: server 5 rather than the player's 17.
  EXPECT_EQ(events_, std::vector<std::string>{"Focus:5,40,41"});
}

TEST_F(NoticeTest, UnreadableNoticesFailTheirHandlerOrPostNothing) {
  // Handlers that read fields fail (the manager logs it and goes on).
  for (uint16_t id : {2006, 2019, 2024, 2101, 2200, 2201, 2202, 2205, 2301, 5001, 8001}) {
    // The text is valid JSON but an array where an object is expected, so there are no fields to
    // read.
    EXPECT_THROW(Notice(id, "[1,2]"), std::exception) << id;
    // A packet built without any text has to fail in the same way as one with the wrong shape.
    EXPECT_THROW(SocketMgr::ProcessPacket(Packet(id, 0)), std::exception) << id;
  }
  // Posting handlers post an empty record, which the store skips.
  Notice(2007, "not json");
  EXPECT_EQ(PostNames(), Names{{"null"}});
  // Read and dropped.
  posts_.clear();
  Notice(2005, R"({"member_change_info":{"target_account_id":"a","change_type":2}})");
  EXPECT_TRUE(posts_.empty());
}

// An entity whose type key is no text ends the fill of the notice that holds
// it: the entities after it, and the fields after the list, were never read.
// Such a notice is not posted as if whole: it reads as no message.
TEST_F(NoticeTest, ANoticeWhoseFillStoppedAtAnErrorIsNotPosted) {
  ZovTest::LogCapture log;
  // The bad type comes second of three, with a good entity before it, another after it and seq_id
  // after the list. A handler that kept the partial result would post one entity and a seq_id of
  // 0.
  Notice(2007, R"({"entities":[{"type":"station","id":"a"},{"type":7,"id":"b"},{"type":"station","id":"c"}],"seq_id":3})");
  EXPECT_EQ(PostNames(), Names{{"null"}});
  EXPECT_TRUE(log.Has(
      "XJsonUtil.Parse. Exception. Zov.Net.Socket.Protocol.MAP_ENTITIES_ADD_NOTIFY. entities The type key \"type\" is not a text"));
}

TEST_F(NoticeTest, APostMadeWhileTheStoreReadsAnotherKeepsBothLists) {
  // The store's reaction to a message dispatches another one: the outer
  // list still holds its own record, whole, when the inner post returns.
  std::vector<std::string> seen;
  // names() reads the list through a reference, so calling it again after the inner dispatch shows
  // the list as it is then. If both posts shared one buffer, the outer "out" line would name the
  // wrong record or none.
  Zov::Net::Seams().UpdateSourceData = [this, &seen](const Zov::Net::NetSeams::Records& records) {
    const auto names = [&records] {
      std::string out;
      for (const auto& r : records) out += (r ? std::string(r->GetRecordInfo().ShortName()) : "null") + ";";
      return out;
    };
    seen.push_back("in:" + names());
    // True only on the outer entry, when one line has been written. The inner call finds two lines
    // or more and does not dispatch again, so the nesting stops at one level.
    if (seen.size() == 1) Notice(1062, R"({"seq_id":2})");
    seen.push_back("out:" + names());
  };
  Notice(1061, R"({"seq_id":1,"location":[[1,2]]})");
  EXPECT_EQ(seen, (std::vector<std::string>{"in:RESPONSE_MAP_ENTITIES;", "in:RESPONSE_MAP_ENTITIES_END;",
                                            "out:RESPONSE_MAP_ENTITIES_END;", "out:RESPONSE_MAP_ENTITIES;"}));
}

TEST_F(NoticeTest, EntitiesMapTheSameWhateverTheKeyOrderOfThePacketBefore) {
  // The server's own order (type first), the record's order, and one with a
  // key missing and one unknown, each after each other.
  const char* entities[] = {
      R"({"type":"monster","id":"m1","server_id":17,"location":[1,2],"name":"A","flags":3,"entity_size":2})",
      R"({"id":"m1","server_id":17,"location":[1,2],"name":"A","flags":3,"type":"monster","entity_size":2})",
      R"({"type":"monster","id":"m1","location":[1,2],"name":"A","flags":3,"entity_size":2})",
      R"({"type":"monster","id":"m1","server_id":17,"odd":0,"location":[1,2],"name":"A","flags":3,"entity_size":2})",
  };
  // Both key orders give the same text. The entity without server_id reads 0, not the 17 of the
  // one before it, and the unknown key "odd" changes nothing.
  const char* mapped[] = {"monster_MapEntity m1 17 1,2 A 3 2", "monster_MapEntity m1 17 1,2 A 3 2",
                          "monster_MapEntity m1 0 1,2 A 3 2", "monster_MapEntity m1 17 1,2 A 3 2"};
  // Runs all sixteen ordered pairs. The first entity of each packet only sets the scene; the
  // second is the one compared, so anything carried over from its predecessor shows up.
  for (const char* before : entities) {
    for (size_t i = 0; i < std::size(entities); ++i) {
      posts_.clear();
      Notice(2007, std::string(R"({"seq_id":1,"entities":[)") + before + "," + entities[i] + "]}");
      auto add = Posted<MAP_ENTITIES_ADD_NOTIFY>(0);
      ASSERT_NE(add, nullptr);
      ASSERT_EQ(add->entities.size(), 2u);
      const auto& e = *add->entities[1];
      const std::string text = std::string(e.GetRecordInfo().ShortName()) + " " + e.id + " " +
                               std::to_string(e.server_id) + " " +
                               (e.location.size() == 2
                                    ? std::to_string(e.location[0]) + "," + std::to_string(e.location[1])
                                    : std::string("?")) +
                               " " + e.name + " " + std::to_string(e.flags) + " " + std::to_string(e.entity_size);
      EXPECT_EQ(text, mapped[i]) << entities[i] << " after " << before;
    }
  }
}

TEST_F(NoticeTest, AnEntitysClassIsNamedByTheLastTypeMemberWhereverItStands) {
  struct Case {
    const char* entity;
    const char* mapped;  // the class and the type text, or the error line's end
  };
  // With repeated keys the last one decides, in both directions: 7 followed by "monster" works,
  // "monster" followed by 7 fails. An unknown text falls back to the plain MapEntity and keeps its
  // text, and near misses such as "types" and "typ" do not count as the key.
  const Case cases[] = {
      {R"({"type":"station","id":"a"})", "station_MapEntity station"},
      {R"({"id":"a","server_id":1,"type":"station"})", "station_MapEntity station"},
      {R"({"type":"station","id":"a","type":"monster"})", "monster_MapEntity monster"},
      {R"({"type":7,"id":"a","type":"monster"})", "monster_MapEntity monster"},
      {R"({"type":"spaceship_wreck","id":"a"})", "MapEntity spaceship_wreck"},
      {R"({"id":"a","types":"station","typ":"station"})", "entities The type key \"type\" is missing"},
      {R"({"type":"monster","id":"a","type":7})", "entities The type key \"type\" is not a text"},
      {R"({"type":["station"],"id":"a"})", "entities The type key \"type\" is not a text"},
  };
  for (const Case& c : cases) {
    // Made anew for each case, so the count of error lines below concerns this packet alone.
    ZovTest::LogCapture log;
    posts_.clear();
    Notice(2007, std::string(R"({"seq_id":1,"entities":[)") + c.entity + "]}");
    auto add = Posted<MAP_ENTITIES_ADD_NOTIFY>(0);
    // A failed fill still makes one post, holding null, so the number of posts is the same for
    // good and bad entities.
    ASSERT_EQ(posts_.size(), 1u) << c.entity;
    // Stays empty if the result is neither one whole entity nor a null record with exactly one
    // error, and then matches no expected text.
    std::string got;
    if (add && add->entities.size() == 1 && add->entities[0]) {
      got = std::string(add->entities[0]->GetRecordInfo().ShortName()) + " " + add->entities[0]->type;
    } else if (!add && log.Count(Engine::LogLevel::Error) == 1) {
      // The notice whose fill the entity ended is not posted as if whole.
      const std::string line = log.Lines().back().text;
      const std::string prefix = "XJsonUtil.Parse. Exception. Zov.Net.Socket.Protocol.MAP_ENTITIES_ADD_NOTIFY. ";
      // Cuts off the fixed start so that the table lists only the varying end; a line with another
      // start is kept whole to make the mismatch readable.
      got = line.rfind(prefix, 0) == 0 ? line.substr(prefix.size()) : line;
    }
    EXPECT_EQ(got, c.mapped) << c.entity;
  }
}

TEST_F(NoticeTest, AnEntityKeptAfterItsPacketIsFreedStaysWholeWhileTheNextAreMapped) {
  // Builds four entities that alternate between station and monster and are numbered from 0. For
  // "k", index 2 is a station with id "k2" and location [2,5], the values checked at the end.
  auto entities = [](const char* id, const char* name) {
    std::string list;
    for (int i = 0; i < 4; ++i) {
      list += std::string(i ? "," : "") + R"({"type":")" + (i % 2 ? "monster" : "station") + R"(","id":")" + id +
              std::to_string(i) + R"(","location":[)" + std::to_string(i) + R"(,5],"name":")" + name + R"("})";
    }
    return std::string(R"({"seq_id":1,"entities":[)") + list + "]}";
  };
  Notice(2007, entities("k", "kept"));
  std::shared_ptr<Src::MapEntity> kept = Posted<MAP_ENTITIES_ADD_NOTIFY>(0)->entities[2];
  posts_.clear();  // the message and its other entities are freed
  // Several rounds give the mapper the chance to reuse memory released by the earlier messages,
  // which is where an entity still held could be overwritten.
  for (int pass = 0; pass < 3; ++pass) {
    Notice(2007, entities("n", "next"));
    auto add = Posted<MAP_ENTITIES_ADD_NOTIFY>(0);
    ASSERT_NE(add, nullptr);
    ASSERT_EQ(add->entities.size(), 4u);
    for (const auto& e : add->entities) {
      // A new entity at the kept one's address would mean that its storage was handed out while
      // still in use.
      EXPECT_NE(e.get(), kept.get());
      EXPECT_EQ(e->name, "next");
    }
    posts_.clear();
  }
  EXPECT_EQ(kept->GetRecordInfo().ShortName(), "station_MapEntity");
  EXPECT_EQ(kept->id, "k2");
  EXPECT_EQ(kept->name, "kept");
  EXPECT_EQ(kept->location, (std::vector<int32_t>{2, 5}));
  // Nothing but this test holds the entity any more: neither the message nor the mapper has kept a
  // reference.
  EXPECT_EQ(kept.use_count(), 1);
}

TEST_F(NoticeTest, APacketAfterACutALargeAndAnEmptyPayloadReadsItsOwnTextOnly) {
  // Each entity carries a 40-letter name to give the text some bulk: 1500 of them at roughly 80
  // characters come to about 120,000.
  auto add = [](const std::string& id, int count) {
    std::string list;
    for (int i = 0; i < count; ++i) {
      list += std::string(i ? "," : "") + R"({"type":"monster","id":")" + id + std::to_string(i) + R"(","name":")" +
              std::string(40, 'n') + R"("})";
    }
    return std::string(R"({"seq_id":7,"entities":[)") + list + "]}";
  };
  // Sums up a packet as the entity count and the last id, "none" if no message was posted or
  // "throws" if the handler failed. Clearing posts_ first keeps an earlier packet's message from
  // being taken for this one's.
  auto read = [this](const Packet& packet) -> std::string {
    posts_.clear();
    try {
      SocketMgr::ProcessPacket(packet);
    } catch (const std::exception&) {
      return "throws";
    }
    auto message = Posted<MAP_ENTITIES_ADD_NOTIFY>(0);
    if (!message) return "none";
    return std::to_string(message->entities.size()) + ":" + (message->entities.empty() ? "" : message->entities.back()->id);
  };
  Packet cut = Parser::MakePacket(2007, add("c", 40));
  cut._contents->resize(cut._contents->size() / 2);  // the gzip stream ends early: part of it inflates
  EXPECT_EQ(read(cut), "throws");
  // The good packets are read straight after a cut, a large and an empty one. Text left over from
  // a predecessor would change the count or the last id, such as "2:a1" here.
  EXPECT_EQ(read(Parser::MakePacket(2007, add("a", 2))), "2:a1");
  EXPECT_EQ(read(Parser::MakePacket(2007, add("big", 1500))), "1500:big1499");  // over 64 KB of text
  EXPECT_EQ(read(Packet(2007, 0)), "throws");
  EXPECT_EQ(read(Parser::MakePacket(2007, add("b", 1))), "1:b0");
}

TEST_F(NoticeTest, EveryNoticeIdOfTheProtocolHasAHandler) {
  for (uint16_t id : {1061, 1062, 1081, 1091, 2001, 2005, 2006, 2007, 2008, 2009, 2010, 2012, 2013, 2014, 2015, 2016,
                      2018, 2019, 2020, 2021, 2022, 2023, 2024, 2025, 2100, 2101, 2102, 2200, 2201, 2202, 2203, 2205,
                      2301, 2302, 2303, 2304, 2305, 2306, 2307, 3000, 3002, 3003, 4001, 4002, 4100, 4101, 4999, 5001,
                      5002, 5003, 5004, 5005, 7001, 8001}) {
    EXPECT_TRUE(Zov::Net::Socket::IsNoticeId(id)) << id;
  }
  // The ids that must not match include 2011, 3001 and 4998, which lie directly beside handled
  // ones, so a test by number range would fail here.
  for (uint16_t id : {1, 2, 1010, 1011, 1021, 1051, 2011, 3001, 4998, 9999}) {
    EXPECT_FALSE(Zov::Net::Socket::IsNoticeId(id)) << id;
  }
}

}  // namespace
