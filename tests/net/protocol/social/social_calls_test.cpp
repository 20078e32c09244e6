// Commander, guild, messaging, reward, event, ranking and progression calls:
// the handlers' orders, their toasts, their skin posts and their constructor
// rules.
#include <gtest/gtest.h>

#include <functional>
#include <type_traits>
#include <utility>

#include "data/records/account_records.h"
#include "data/store/local/local_seams.h"
#include "data/store/manager.h"
#include "data/tables/event_tables.h"
#include "data/tables/to_localize.h"
#include "data/tables/manager_decl.h"
#include "data/tables/mission_tables.h"
#include "data/tables/reward_tables.h"
#include "net/protocol/catalogue_test_support.h"
#include "net/protocol/commander/commander_account_calls.h"
#include "net/protocol/event/event_progress_calls.h"
#include "net/protocol/guild/guild_action_calls.h"
#include "net/protocol/guild/guild_edit_calls.h"
#include "net/protocol/guild/guild_membership_calls.h"
#include "net/protocol/messenger/messenger_calls.h"
#include "net/protocol/mission/mission_calls.h"
#include "net/protocol/ranking/ranking_calls.h"
#include "net/protocol/reward/attendance_invitation_calls.h"
#include "support/recording_ui.h"

namespace {

namespace PProtocol = Zov::Net::Web::Protocol;
namespace Packet = Zov::Data::Source::Packet;
using ZovTest::JsonValueText;
using ZovTest::RecordNames;
using Names = std::vector<std::vector<std::string>>;

// Adds nothing to the shared fixture and only gives these tests their own suite. The base supplies
// Answer, which feeds a call its answer JSON, and posts_, which collects what the handlers post.
// One Names row is one post and its entries are that post's records in order, so Posted<T>(1, 0)
// reads the first record of the second post.
class SocialCallsTest : public ZovTest::CatalogueFixture {};

// Walks through the guild membership calls one by one. posts_ is emptied between the steps, so
// each check can count its posts from index 0 again.
TEST_F(SocialCallsTest, GuildMembershipPostsTheMembershipWithItsRank) {
  PProtocol::GuildCreate create(std::string("Name"), std::string("NM"), std::string("ad"), std::string("e1"));
  // The answer names no rank, so the 5 expected below is set by the handler itself. A player who
  // becomes master through a guild edit gets 4 instead, as the next test shows.
  Answer(create, R"({"status":0,"gold":40,"guild":{"guild_id":77}})");
  EXPECT_EQ(PostedNames(), (Names{{"MyGuild", "Guild", "Cash"}}));
  EXPECT_EQ(Posted<Packet::MyGuild>(0, 0)->guild_rank, 5);

  posts_.clear();
  // Joining posts nothing for either status, even though the answer carries a guild record.
  for (int status : {0, 3}) {
    PProtocol::GuildJoin join(77);
    Answer(join, R"({"status":0,"join_status":)" + std::to_string(status) + R"(,"guild":{"guild_id":77}})");
  }
  EXPECT_TRUE(posts_.empty());

  // A server id of -1 stands for the player's own sector and is replaced while the call is being
  // constructed, before anything is sent. No account is stored here, so it becomes 0.
  PProtocol::GuildInfo other(-1, 88);
  EXPECT_EQ(other.Send.server_id, 0) << "the player's own sector (none held in tests)";
  Answer(other, R"({"status":0,"guild":{"guild_id":88}})");
  EXPECT_EQ(PostedNames(), (Names{{"OtherGuildInfo"}})) << "another guild leaves the own guild alone";

  posts_.clear();
  PProtocol::GuildLeave leave;
  // The handler does not look at "result": even with false it clears the membership by posting a
  // MyGuild whose guild_id is 0, together with the guild support record.
  Answer(leave, R"({"status":0,"result":false})");
  EXPECT_EQ(PostedNames(), (Names{{"MyGuild", "GuildSupport"}}));
  EXPECT_EQ(Posted<Packet::MyGuild>(0, 0)->guild_id, 0);

  posts_.clear();
  PProtocol::GuildActionSupportList supports;
  // An answer without a list still posts the record, with an empty list, rather than leaving the
  // post out.
  Answer(supports, R"({"status":0})");
  ASSERT_EQ(PostedNames(), (Names{{"GuildSupport"}}));
  EXPECT_TRUE(Posted<Packet::GuildSupport>(0, 0)->guildSupportList.empty());
}

// Both calls get the same answer, so any difference between the two posts comes from the handlers.
// The first puts MyGuild after the member list and also posts the resources; the second puts
// MyGuild before the member list and leaves the resources out although the answer has them.
TEST_F(SocialCallsTest, GuildEditsOfTheMasterRoleSetRankFourInTheirOwnOrder) {
  const char* answer = R"({"status":0,"guild":{"guild_id":5},"user_list":[{"account_id":"a"}],"resources":{}})";
  PProtocol::GuildEditChangeMaster change(std::string("a"));
  Answer(change, answer);
  PProtocol::GuildEditMemberTransferMaster transfer(std::string("a"));
  Answer(transfer, answer);
  EXPECT_EQ(PostedNames(), (Names{{"Guild", "GuildMemberList", "MyGuild", "Resource", "SourceViewSkins"},
                                  {"Guild", "MyGuild", "GuildMemberList", "SourceViewSkins"}}));
  // MyGuild sits in slot 2 of the first post and in slot 1 of the second, so the slot numbers here
  // have to follow the orders listed above.
  EXPECT_EQ(Posted<Packet::MyGuild>(0, 2)->guild_rank, 4);
  EXPECT_EQ(Posted<Packet::MyGuild>(1, 1)->guild_rank, 4);
}

TEST_F(SocialCallsTest, GuildQuestRewardsSendTheirFixedFields) {
  // The constructor takes a single argument; the claim for everything at once fills the other
  // fields with fixed values, an empty key and zero points, which still have to be present in the
  // request.
  PProtocol::GuildDailyQuestRewardGainAll all(3);
  const std::string json = RequestJson(all);
  EXPECT_EQ(JsonValueText(json, "is_all"), "true");
  EXPECT_EQ(JsonValueText(json, "mission_key"), "\"\"");
  EXPECT_EQ(JsonValueText(json, "mission_point"), "0");
  PProtocol::GuildDailyQuestRewardGain one(std::string("k"), 4);
  EXPECT_EQ(JsonValueText(RequestJson(one), "mission_type"), "0");
  // With no reward in the answer the last slot is a null record, shown as "null" by PostedNames.
  // The slot is kept rather than dropped, so the post has four entries either way.
  Answer(one, R"({"status":0})");
  EXPECT_EQ(PostedNames(), (Names{{"GuildDailyQuestStatus", "Items", "GuildDailyQuestReward", "null"}}));

  posts_.clear();
  // The two repair calls get equal answers, but only the completing one posts a Ships record,
  // between the maintenance status and the resources, although the answer mentions no ships.
  PProtocol::GuildMaintenanceRepairShip repair(std::string("b"), std::map<std::string, int32_t>{}, false);
  Answer(repair, R"({"status":0,"guild_maintenance_personal":{},"resources":{}})");
  PProtocol::GuildMaintenanceRepairComplete complete(std::string("b"), false);
  Answer(complete, R"({"status":0,"guild_maintenance_personal":{},"resources":{}})");
  EXPECT_EQ(PostedNames(), (Names{{"GuildMaintenancePersonalStatus", "Resource"},
                                  {"GuildMaintenancePersonalStatus", "Ships", "Resource"}}));
}

// Covers a page of messages without and with skins, a message to the guild, and two calls that
// post nothing.
TEST_F(SocialCallsTest, MessengerPostsSkinsFirstAndPicksTheLatestMessage) {
  // The room's last message is the newest; of equally new ones, the last in the list.
  struct Case {
    const char* list;
    const char* last;
  };
  // In the first list the times are 5, 9 and 7, so m2 wins from the middle. In the second they are
  // 9, 9 and 1: m3 ties with m2 and replaces it because it comes later, while m4 shows that the
  // final entry does not win merely by its place.
  for (const Case& c : {Case{R"([{"object_id":"m1","time_stamp":5},{"object_id":"m2","time_stamp":9},
                                 {"object_id":"m3","time_stamp":7}])",
                             "m2"},
                        Case{R"([{"object_id":"m2","time_stamp":9},{"object_id":"m3","time_stamp":9},
                                 {"object_id":"m4","time_stamp":1}])",
                             "m3"}}) {
    posts_.clear();
    PProtocol::MessengerGetMessages page(std::string("room-1"), 100);
    Answer(page, std::string(R"({"status":0,"message_list":)") + c.list + "}");
    ASSERT_EQ(PostedNames(), (Names{{"SourceMessengerRoomSetAndAdd", "SourceMessengerMessageSetAndAdd"}}));
    // The room record is built from the request's room id and the page's newest message. The
    // answer gives neither an unread count nor the other user, so those stay at 0 and empty.
    const auto& rooms = Posted<Packet::SourceMessengerRoomSetAndAdd>(0, 0)->Data;
    ASSERT_EQ(rooms.size(), 1u);
    EXPECT_EQ(rooms[0].Id, "room-1");
    // Must be an ASSERT, since the next line dereferences the message.
    ASSERT_TRUE(rooms[0].LastMessage);
    EXPECT_EQ(rooms[0].LastMessage->Id, c.last) << c.list;
    EXPECT_EQ(rooms[0].Unread, 0);
    EXPECT_FALSE(rooms[0].TargetUser);
    EXPECT_EQ(Posted<Packet::SourceMessengerMessageSetAndAdd>(0, 1)->Data.size(), 3u);
  }

  posts_.clear();
  PProtocol::MessengerGetMessages skinned(std::string("room-1"), 100);
  // The skins nested in a message go out in a post of their own ahead of the messages. The entry
  // with an empty account id is dropped, and the remaining one is filed under the account id
  // followed by the message id: "a1" and "m1" give "a1m1".
  Answer(skinned, R"({"status":0,"message_list":[{"object_id":"m1","time_stamp":5,
      "skin":[{"account_id":"a1","skin_key":"3"},{"account_id":"","skin_key":"4"}]}]})");
  ASSERT_EQ(PostedNames(), (Names{{"SourceViewSkins"}, {"SourceMessengerRoomSetAndAdd", "SourceMessengerMessageSetAndAdd"}}));
  ASSERT_EQ(Posted<Packet::SourceViewSkins>(0, 0)->Skins.size(), 1u);
  EXPECT_EQ(Posted<Packet::SourceViewSkins>(0, 0)->Skins[0].OwnerAccountId, "a1m1");

  posts_.clear();
  PProtocol::MessengerSendMessageGuild guild({5, 4}, std::string("hi"));
  // Neither the request nor the answer names a room. The handler files the new message under the
  // fixed room id "GUILD" and, unlike the page call, posts no room record.
  Answer(guild, R"({"status":0,"new_message":{"object_id":"g1"}})");
  ASSERT_EQ(PostedNames(), (Names{{"SourceMessengerMessageSetAndAdd"}}));
  ASSERT_EQ(Posted<Packet::SourceMessengerMessageSetAndAdd>(0, 0)->Data.size(), 1u);
  EXPECT_EQ(Posted<Packet::SourceMessengerMessageSetAndAdd>(0, 0)->Data[0].RoomId, "GUILD");

  posts_.clear();
  PProtocol::CancelChattingMessage cancel(1, std::string("c"));
  // Neither of these two handlers posts anything, not even the resources that the second answer
  // carries.
  Answer(cancel, R"({"status":0})");
  PProtocol::ShareReport share(std::string("r"), std::string("battle"), 0);
  Answer(share, R"({"status":0,"resources":{}})");
  EXPECT_TRUE(posts_.empty());
}

TEST_F(SocialCallsTest, ASentMessageWithSkinEntriesPostsASkinUpdateOfThoseWithAnAccount) {
  // posted lists the expected posts in order. skinCount is the number of skins in the skin update
  // and is only compared when a case expects that update.
  struct Case {
    const char* skins;
    Names posted;
    size_t skinCount;
  };
  const Names both{{"SourceViewSkins"}, {"SourceMessengerMessageSetAndAdd"}};
  // What decides whether a skin update is posted is the raw list, before entries without an
  // account are filtered out: no entries give one post, one entry without an account gives two
  // posts with 0 skins, and a mixed list gives two posts with 1 skin.
  for (const Case& c : {Case{"[]", {{"SourceMessengerMessageSetAndAdd"}}, 0},
                        // Entries without an account still make the skin update, an empty one.
                        Case{R"([{"account_id":"","skin_key":"4"}])", both, 0},
                        Case{R"([{"account_id":"a1","skin_key":"3"},{"account_id":"","skin_key":"4"}])", both, 1}}) {
    posts_.clear();
    PProtocol::MessengerSendMessage send(std::string("room-1"), std::string("hi"));
    Answer(send, std::string(R"({"status":0,"new_message":{"object_id":"m1","skin":)") + c.skins + "}}");
    ASSERT_EQ(PostedNames(), c.posted) << c.skins;
    if (c.posted.size() == 2) {
      const auto& skins = Posted<Packet::SourceViewSkins>(0, 0)->Skins;
      ASSERT_EQ(skins.size(), c.skinCount) << c.skins;
      if (!skins.empty()) {
        EXPECT_EQ(skins[0].OwnerAccountId, "a1m1");
      }
    }
    // The message post comes last, at index 0 when it is alone and at index 1 behind a skin
    // update, hence the size minus one.
    const auto& messages = Posted<Packet::SourceMessengerMessageSetAndAdd>(c.posted.size() - 1, 0)->Data;
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].RoomId, "room-1");
  }
}

TEST_F(SocialCallsTest, LeavingRoomsAndBuyingAMegaphonePostInTheirOrder) {
  PProtocol::MessengerLeaveRoom leave(std::vector<std::string>{"r1", "r2"});
  // The removed rooms come from the request, since the answer does not repeat them. The rooms
  // still to be shown come from "recent_message", whose map key, here "r3", becomes the room's id.
  // All three records travel in one post, with the badges first and the removal ahead of the
  // update.
  Answer(leave, R"({"status":0,"recent_message":{"r3":{"unread_message_count":2}},"badge_list":{}})");
  ASSERT_EQ(PostedNames(), (Names{{"Badges", "SourceMessengerRoomRemove", "SourceMessengerRoomSet"}}));
  EXPECT_EQ(Posted<Packet::SourceMessengerRoomRemove>(0, 1)->RoomIds, (std::vector<std::string>{"r1", "r2"}));
  ASSERT_EQ(Posted<Packet::SourceMessengerRoomSet>(0, 2)->Data.size(), 1u);
  EXPECT_EQ(Posted<Packet::SourceMessengerRoomSet>(0, 2)->Data[0].Id, "r3");

  // No item in the answer: an update of no items, then the resources.
  posts_.clear();
  PProtocol::BuyMegaphone buy(7);
  Answer(buy, R"({"status":0,"resources":{}})");
  ASSERT_EQ(PostedNames(), (Names{{"Items", "Resource"}}));
  EXPECT_TRUE(Posted<Packet::Items>(0, 0)->items.empty());
}

TEST_F(SocialCallsTest, RankingsPostSkinsUnderTheEntryTypeName) {
  PProtocol::RankingUserForce bare(12);
  EXPECT_EQ(JsonValueText(RequestJson(bare), "server_id"), "12");
  // The answer names sector 13 although 12 was asked for, so the two sources can be told apart.
  // Without "skin_data" the ranking is the only post.
  Answer(bare, R"({"status":0,"server_id":13,"ranking_data":[]})");
  ASSERT_EQ(posts_.size(), 1u);
  auto info = Posted<Packet::RankingInfo<Packet::RankingUserForce>>(0, 0);
  ASSERT_TRUE(info);
  EXPECT_EQ(info->server_id, 13) << "the answer's sector";

  posts_.clear();
  PProtocol::RankingUserForce skinned(12);
  // The skins add a separate post in front of the ranking, so the ranking moves from index 0 to
  // index 1. Only the entry with an account is kept.
  Answer(skinned, R"({"status":0,"skin_data":[{"account_id":"a1","skin_key":"1"},{"account_id":"","skin_key":"2"}]})");
  ASSERT_EQ(posts_.size(), 2u);
  EXPECT_EQ(Posted<Packet::SourceViewSkins>(0, 0)->Skins.size(), 1u);
}

// A ranking screen finds a listed player's skin by the entry's owner key
// (account id + the entry's short type name); the rebel rankings carry the
// player's own sector whatever sector their event spans.
TEST_F(SocialCallsTest, EachPlayerRankingFilesItsSkinsUnderItsEntryAndTheRebelRankingsUseTheOwnSector) {
  // The own sector is 12, while the calls and the answer both use 3. A ranking record with 12 can
  // therefore only have taken it from the stored account.
  auto account = std::make_shared<Packet::Account>();
  account->server_id = 12;
  // This has to come before the cases run, because the rebel handlers take the own sector from the
  // stored data when they handle their answer.
  Zov::Data::Manager::UpdateSourceData({account});
  const std::string skins = R"("skin_data":[{"account_id":"a1","skin_key":"7"},{"account_id":"","skin_key":"8"}])";
  const std::string answer = R"({"status":0,"server_id":3,"ranking_data":[{"account_id":"a1"}],)" + skins + "}";
  struct Case {
    const char* name;
    std::function<void()> run;
    std::function<int64_t()> sector;  // of the ranking record, the last post
    std::string entry;                // the entry's owner key of "a1"
  };
  // Binds a call to its answer for later. The lambda copies the shared pointer and the text, so
  // both outlive this statement and the same case can be run more than once, as happens with the
  // first one below.
  auto run = [this](auto call, std::string json) {
    return [this, call, json] { Answer(*call, json); };
  };
  // The pointer only carries the record type into the lambda; the callers pass null and it is
  // never dereferenced. The lambda reads the last post at the time it is called, so it must run
  // after its case. A missing record gives -99, which matches no expected sector and makes the
  // check fail instead of reading through null.
  auto sectorOf = [this](auto* typed) {
    return [this, typed] {
      using Info = std::remove_pointer_t<decltype(typed)>;
      const auto info = Posted<Info>(posts_.size() - 1, 0);
      return info ? info->server_id : int64_t{-99};
    };
  };
  const std::vector<Case> cases = {
      {"kills", run(std::make_shared<PProtocol::RankingUserKillCount>(3), answer),
       sectorOf(static_cast<Packet::RankingInfo<Packet::RankingUserKillCount>*>(nullptr)), "a1RankingUserKillCount"},
      {"command centre", run(std::make_shared<PProtocol::RankingUserCommandCenterLevel>(3), answer),
       sectorOf(static_cast<Packet::RankingInfo<Packet::RankingUserCommandCenterLevel>*>(nullptr)),
       "a1RankingUserCommandCenterLevel"},
      {"commander", run(std::make_shared<PProtocol::RankingUserCommanderLevel>(3), answer),
       sectorOf(static_cast<Packet::RankingInfo<Packet::RankingUserCommanderLevel>*>(nullptr)),
       "a1RankingUserCommanderLevel"},
      {"rebels", run(std::make_shared<PProtocol::RankingeRebelStrikesBack>(), answer),
       sectorOf(static_cast<Packet::RankingInfo<Packet::RankingeRebelStrikesBack>*>(nullptr)),
       "a1RankingeRebelStrikesBack"},
  };
  // One entry per case, in the order of the list above: the first three keep the answer's sector
  // 3, and the rebel ranking uses the own sector 12.
  const std::vector<int64_t> sectors = {3, 3, 3, 12};
  for (size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.name);
    posts_.clear();
    c.run();
    ASSERT_EQ(posts_.size(), 2u) << "the skins first, in an update of their own";
    const auto viewed = Posted<Packet::SourceViewSkins>(0, 0);
    ASSERT_TRUE(viewed);
    ASSERT_EQ(viewed->Skins.size(), 1u) << "an entry without an account is dropped";
    EXPECT_EQ(viewed->Skins[0].OwnerAccountId, c.entry);
    EXPECT_EQ(viewed->Skins[0].Key, 7);
    EXPECT_EQ(c.sector(), sectors[i]);
  }
  // The key the ranking screen looks a listed player's skin up by.
  posts_.clear();
  // The first case is run again because posts_ now holds only what the rebel case left. The
  // ranking is at index 1, behind its skins.
  cases[0].run();
  const auto kills = Posted<Packet::RankingInfo<Packet::RankingUserKillCount>>(1, 0);
  ASSERT_TRUE(kills);
  ASSERT_EQ(kills->ranking_data.size(), 1u);
  // Compares the key computed by the ranking entry with the key the handler stored. They are built
  // in different places and have to stay equal, or a listed player's skin would not be found.
  EXPECT_EQ(kills->ranking_data[0].SkinAccountId(), Posted<Packet::SourceViewSkins>(0, 0)->Skins[0].OwnerAccountId);

  posts_.clear();
  PProtocol::RankingeRebelStrikesBackGuild guilds;
  // The guild version posts no skin update, only the ranking. The answer gives no sector, so the
  // 12 is again the one from the stored account.
  Answer(guilds, R"({"status":0,"ranking_data":[{"guild_id":4}],"my_ranking":{"guild_id":4}})");
  ASSERT_EQ(PostedNames(), (Names{{"RankingInfo`1[RankingeRebelStrikesBackGuild]"}}));
  const auto info = Posted<Packet::RankingInfo<Packet::RankingeRebelStrikesBackGuild>>(0, 0);
  EXPECT_EQ(info->server_id, 12);
  ASSERT_TRUE(info->my_ranking);
  EXPECT_EQ(info->my_ranking->guild_id, 4);
}

TEST_F(SocialCallsTest, RewardEventAndProgressionRules) {
  // The day is counted through from the first week: (week - 1) * 7 + day. Week 1 day 1 gives 1,
  // week 4 day 7 gives 21 + 7 = 28, and week 2 day 3 gives 7 + 3 = 10. It is sent as text.
  EXPECT_EQ(PProtocol::attendancereward(1, 1).Send.reward_day, std::optional<std::string>("1"));
  EXPECT_EQ(PProtocol::attendancereward(4, 7).Send.reward_day, std::optional<std::string>("28"));
  EXPECT_EQ(PProtocol::attendancereward(2, 3).Send.reward_day, std::optional<std::string>("10"));
  // The server's week past what a 32-bit day count holds.
  EXPECT_EQ(PProtocol::attendancereward(2147483647, 7).Send.reward_day, std::optional<std::string>("15032385529"));
  // Even the subtraction of 1 has to be done in 64 bits: (-2147483648 - 1) * 7 + 1 = -15032385542,
  // while in 32 bits it would already overflow. The smallest int is written as a subtraction
  // because 2147483648 does not fit an int literal.
  EXPECT_EQ(PProtocol::attendancereward(-2147483647 - 1, 1).Send.reward_day,
            std::optional<std::string>("-15032385542"));

  PProtocol::CollectLegacyGet collect(7);
  // The number given to the constructor goes out as a JSON string, so the expected text includes
  // the quotes.
  EXPECT_EQ(JsonValueText(RequestJson(collect), "event_type"), "\"7\"");
  // The reward index list is posted as the third record even though the answer contains no such
  // list.
  Answer(collect, R"({"status":0,"event_key":2,"event_exp":3,"event_item":4})");
  EXPECT_EQ(PostedNames(), (Names{{"EventCollectLegacy", "EventCollectItem", "EventCollectLegacyRewardIndexList"}}));

  posts_.clear();
  PProtocol::SetChapterCutsceneWatched chapter;
  // The reward number is counted from the mission flags: of 0, 2, 2 and 1 only the two entries
  // with 2 count, which gives 2. The watched mark comes from "cut_scene".
  Answer(chapter, R"({"status":0,"chapter_info":{"chapter_data":{"cut_scene":true,
      "mission_list":[{"flags":0},{"flags":2},{"flags":2},{"flags":1}]}}})");
  auto info = Posted<Packet::ChapterMissionInfo>(0, 0);
  ASSERT_TRUE(info);
  EXPECT_EQ(info->reward_number, 2);
  EXPECT_TRUE(info->watched);

  posts_.clear();
  // Two silent outcomes share the check below: an answer whose result is false, and a record whose
  // key does not match the one the handler compares with.
  PProtocol::SetSectorAchievementPopupList popups({"a"});
  Answer(popups, R"({"status":0,"result":false})");
  PProtocol::RecordMaxForceGet force;
  Answer(force, R"({"status":0,"record_key":"Force_max","record":5})");
  EXPECT_TRUE(posts_.empty()) << "the record key comparison is exact";

  PProtocol::AccountChangeProfileImage image(std::string("face"));
  EXPECT_EQ(JsonValueText(RequestJson(image), "type"), "\"hero_image\"");
  EXPECT_EQ(image.Url(), "/api/user/user-1/account/change_profile_image");
  Answer(image, R"({"status":0,"profile_image":"face","profile_type":"hero_image"})");
  ASSERT_EQ(posts_.size(), 1u);
  // The handler posts its own answer object as the record, so the data key is the name of the
  // nested Response type rather than that of a stored record.
  EXPECT_EQ(posts_[0][0]->DataKeys(), (std::vector<std::string>{"Zov.Net.Web.Protocol.AccountChangeProfileImage+Response"}));
  // Claiming the quiz reward and asking for the quiz status use the same address.
  EXPECT_EQ(PProtocol::QuizReward(std::string("q"), 1).Url(), PProtocol::QuizStatus().Url());
}

// A collection-event reward shows what was received at once, before the
// inventory records reach the store; the toast names no resources.
TEST_F(SocialCallsTest, ACollectionRewardShowsItsToastBeforeItsRecordsArePosted) {
  auto ui = ZovTest::RecordingUi::Install();
  std::vector<size_t> toastsAtPost;
  // Replaces the fixture's sink so that the number of toasts shown so far is noted at every post.
  // It still has to fill posts_, because PostedNames and Posted read from there.
  PProtocol::SetSourceDataSink([&](const PProtocol::SourceDatas& r) {
    posts_.push_back(r);
    toastsAtPost.push_back(ui->receiveToasts.size());
  });
  // "reward" and "reward_info" name different things on purpose: item 9 goes into the Items
  // record, while the toast text is made from "reward_info" alone.
  const std::string reward = R"("reward":{"9":{"item_id":"9","amount":1}},"reward_info":{"metal":50,"1001":2})";
  PProtocol::CollectLegacyGetDailyMissionReward mission(7, 3);
  EXPECT_EQ(JsonValueText(RequestJson(mission), "mission_id"), R"("3")");
  Answer(mission, R"({"status":0,"mission":[{"mission_id":3}],"event_item":4,)" + reward + "}");
  PProtocol::CollectLegacyGetLevelUpReward levelUp(7, 2);
  Answer(levelUp, R"({"status":0,"reward_index_list":[1,2],)" + reward + "}");
  // The part after the semicolon holds the four resource amounts, which stay 0: the metal is
  // listed as an entry in front instead.
  EXPECT_EQ(ui->receiveToasts, (std::vector<std::string>{"metal=50,1001=2;0,0,0,0", "metal=50,1001=2;0,0,0,0"}));
  // The first post sees one toast and the second sees two, so each toast was up before its own
  // post. Posting first would give 0 and 1.
  EXPECT_EQ(toastsAtPost, (std::vector<size_t>{1, 2}));
  ASSERT_EQ(PostedNames(), (Names{{"Items", "EventCollectLegacyMission", "EventCollectItem"},
                                  {"Items", "EventCollectLegacyRewardIndexList"}}));
  // Neither answer contains the event code; both records take the 7 given to the constructor.
  EXPECT_EQ(Posted<Packet::EventCollectItem>(0, 2)->event_code, 7);
  EXPECT_EQ(Posted<Packet::EventCollectLegacyRewardIndexList>(1, 1)->event_code, 7);
}

// What each handler posts, in order, and the decisions it takes on the way.
TEST_F(SocialCallsTest, CommanderEventAndGuildBuildingHandlersPostWhatTheirAnswerMeans) {
  auto ui = ZovTest::RecordingUi::Install();
  // A case with an empty posts list expects no post at all, which differs from a post with an
  // empty record. toasts holds the expected toast texts in the same way.
  struct Case {
    const char* name;
    std::function<void()> run;
    Names posts;
    std::vector<std::string> toasts;
  };
  auto run = [this](auto call, std::string json) {
    return [this, call, json] { Answer(*call, json); };
  };
  const std::string flag = Zov::Extension::ToLocalize(106589);
  // The entries at positions 2 to 5 are run again by index after the loop, so a new case belongs
  // at the end or those indexes have to be moved along.
  const std::vector<Case> cases = {
      {"guild flag removed", run(std::make_shared<PProtocol::RemoveGuildFlag>(1, 2), R"({"status":0,"result":true})"),
       {}, {flag}},
      {"guild flag not removed", run(std::make_shared<PProtocol::RemoveGuildFlag>(1, 2), R"({"status":0,"result":false})"),
       {}, {}},
      {"action point item without the item",
       run(std::make_shared<PProtocol::CommanderActionPointUseItem>(PProtocol::Str("i"), 1),
           R"({"status":0,"action_point":{}})"),
       {{"ActionPoint", "Items"}}, {}},
      {"time box reward",
       run(std::make_shared<PProtocol::TimeBoxReward>(1, false),
           R"({"status":0,"reward":{"metal":50,"1001":2},"reward_list":{"1001":{"item_id":"1001","amount":2}}})"),
       {{"Items", "NotifyReceiveItems", "TimeBoxList", "Resource"}}, {}},
      {"sector project ranks",
       run(std::make_shared<PProtocol::SectorProjectRank>(),
           R"({"status":0,"force_rank":[1],"commander_rank":[2,2],"command_center_rank":[3,3,3]})"),
       {{"SourceUpdateSectorProjectRank"}}, {}},
      {"game guide without entries", run(std::make_shared<PProtocol::GameGuideState>(), R"({"status":0,"game_guide_info":{}})"),
       {{"GameGuideStates"}}, {}},
      {"building retrieved", run(std::make_shared<PProtocol::GuildBuildingRetrieve>(PProtocol::Str("b")),
                                 R"({"status":0,"guild_building_info":[{}]})"),
       {}, {}},
      {"destroyed building returned",
       run(std::make_shared<PProtocol::GuildBuildingDestructReturn>(PProtocol::Str("e"), PProtocol::Str("a")),
           R"({"status":0,"return_result":true})"),
       {}, {}},
      {"master location", run(std::make_shared<PProtocol::GuildMasterLocation>(), R"({"status":0,"location":[4,5]})"), {},
       {}},
      {"store history", run(std::make_shared<PProtocol::GuildActionStoreHistory>(), R"({"status":0,"history_data":[{}]})"),
       {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    posts_.clear();
    // The recorder is shared by all the cases, so the toast of the first one would otherwise still
    // be there for the second, which expects none.
    ui->toasts.clear();
    c.run();
    EXPECT_EQ(PostedNames(), c.posts);
    EXPECT_EQ(ui->toasts, c.toasts);
  }

  posts_.clear();
  // Each of the following checks empties posts_ and runs its case again, since the loop kept only
  // the last case's posts and compared names, not contents.
  cases[2].run();
  EXPECT_TRUE(Posted<Packet::Items>(0, 1)->items.empty()) << "no item, after the action points";
  posts_.clear();
  cases[3].run();
  const auto received = Posted<Packet::NotifyReceiveItems>(0, 1);
  ASSERT_TRUE(received && received->ReceiveItems);
  EXPECT_EQ(received->ReceiveItems->size(), 2u);
  // The "metal" entry of the reward fills the metal amount, and the other three resource amounts
  // stay 0.
  EXPECT_EQ(received->ReceiveMetal, 50);
  EXPECT_EQ(received->ReceiveMineral + received->ReceiveGas + received->ReceiveSilver, 0);
  posts_.clear();
  cases[4].run();
  const auto ranks = Posted<Packet::SourceUpdateSectorProjectRank>(0, 0);
  // The three lists have different lengths and values, so a handler that swapped two of them would
  // be noticed.
  EXPECT_EQ(ranks->ForceRank, (std::vector<int32_t>{1}));
  EXPECT_EQ(ranks->CommanderRank, (std::vector<int32_t>{2, 2}));
  EXPECT_EQ(ranks->CommandCenterRank, (std::vector<int32_t>{3, 3, 3}));
  posts_.clear();
  cases[5].run();
  EXPECT_TRUE(Posted<Packet::GameGuideStates>(0, 0)->List.empty());

  PProtocol::GuildBuildingRetrieve untagged(PProtocol::Str("b"));
  EXPECT_EQ(JsonValueText(RequestJson(untagged), "ui_gid"), R"("")") << "no page id sends the empty text";
}

// Rows of the reward tables shared by the received-items tests: group 40 holds
// items 101 and 102.
void LoadRewardRows() {
  using Zov::Table::Manager;
  // The two rows are given in reverse key order, while the tests expect item 101 before 102, so
  // the items come out by key and not by their place in the table.
  ASSERT_TRUE(Manager::item_group.LoadTable(
      R"([{"KEY":7002,"CODE":70,"ITEM":102,"NUM":2},{"KEY":7001,"CODE":70,"ITEM":101,"NUM":1}])", false));
  // Links the two steps of the lookup: reward group 40 points through GROUP1 to code 70, and both
  // item rows carry that code.
  ASSERT_TRUE(Manager::item_group_reward.LoadTable(R"([{"KEY":40,"GROUP1":70}])", false));
  // Key 6 exists only in this table and key 8 only in the daily mission table below. Asking for a
  // key from the other table therefore finds no row, which the notice tests use.
  ASSERT_TRUE(Manager::mission_daily_reward.LoadTable(
      R"([{"KEY":6,"R1":1,"R2":2,"R3":3,"R4":4,"REWARD_GROUP":40}])", false));
  ASSERT_TRUE(Manager::mission_daily.LoadTable(R"([{"KEY":8,"R1":5,"R2":6,"R3":7,"R4":8,"REWARD_GROUP":40}])", false));
  ASSERT_TRUE(Manager::event_new_sector.LoadTable(R"([{"KEY":9,"REWARD_GROUP":40}])", false));
  // Row 11 has amounts, a reward group and a log code. Row 12 has only the group, for the case of
  // a row that reports no event.
  ASSERT_TRUE(Manager::mission_main.LoadTable(
      R"([{"KEY":11,"RESOURCE1":10,"RESOURCE2":20,"RESOURCE3":30,"RESOURCE4":40,"REWARD":40,"APPS_LOG_CODE":"m11_done"},
          {"KEY":12,"REWARD":40}])", false));
}

// A notice as "<items>;<mineral>,<metal>,<gas>,<silver>", items as id=amount.
std::string NoticeText(const Packet::NotifyReceiveItems& notice) {
  // A missing item list reads "absent" and an empty one reads as nothing, so the text keeps the
  // two apart.
  std::string text = notice.ReceiveItems ? "" : "absent";
  if (notice.ReceiveItems) {
    for (const auto& item : *notice.ReceiveItems) {
      // The comma is written only once there is text before it, so two items give "101=1,102=2".
      text += (text.empty() ? "" : ",") + item.item_id + "=" + std::to_string(item.amount);
    }
  }
  return text + ";" + std::to_string(notice.ReceiveMineral) + "," + std::to_string(notice.ReceiveMetal) + "," +
         std::to_string(notice.ReceiveGas) + "," + std::to_string(notice.ReceiveSilver);
}

TEST_F(SocialCallsTest, RewardNoticesComeFromTheRewardedRowOrAreLeftOut) {
  LoadRewardRows();
  struct NoticeCase {
    const char* name;
    std::function<void()> run;
    Names posts;
    std::string notice;  // "" when the last slot is null
  };
  // The answers list item 5, which no table row contains. As the expected notices show only 101
  // and 102, their items come from the tables, while the answer's reward feeds the Items record.
  const std::string daily = R"({"status":0,"resources":{},"reward":{"5":{"item_id":"5","amount":1}}})";
  const std::string mission = R"({"status":0,"resources":{},"commander":{},"reward":{"5":{"item_id":"5"}}})";
  const std::string project = R"({"status":0,"mission":[{"mission_id":9}],"reward":{"5":{"item_id":"5"}}})";
  auto run = [this](auto call, std::string json) {
    return [this, call, json]() mutable { Answer(*call, json); };
  };
  // The notice's amounts follow the row's four amount columns in order, so row 6 gives 1,2,3,4,
  // and the sector row without such columns gives zeros. The daily mission reward ignores its
  // row's group 40 and sends an empty item list. Without a row the notice slot stays in the post
  // as null.
  const std::vector<NoticeCase> cases = {
      {"DailymissionPointReward with a row", run(std::make_shared<PProtocol::DailymissionPointReward>(6), daily),
       {{"Resource", "Items", "DailyMissionData", "NotifyReceiveItems"}}, "101=1,102=2;1,2,3,4"},
      {"DailymissionPointReward without a row", run(std::make_shared<PProtocol::DailymissionPointReward>(7), daily),
       {{"Resource", "Items", "DailyMissionData", "null"}}, ""},
      {"DailymissionReward: amounts only", run(std::make_shared<PProtocol::DailymissionReward>(8), daily),
       {{"Resource", "DailyMissionData", "NotifyReceiveItems"}}, ";5,6,7,8"},
      {"DailymissionReward without a row", run(std::make_shared<PProtocol::DailymissionReward>(6), daily),
       {{"Resource", "DailyMissionData", "null"}}, ""},
      {"SectorProjectReward with a row", run(std::make_shared<PProtocol::SectorProjectReward>(9), project),
       {{"SourceUpdateSectorProjectMission", "Items", "NotifyReceiveItems"}}, "101=1,102=2;0,0,0,0"},
      {"SectorProjectReward without a row", run(std::make_shared<PProtocol::SectorProjectReward>(10), project),
       {{"SourceUpdateSectorProjectMission", "Items", "null"}}, ""},
      {"MissionGetReward with a row", run(std::make_shared<PProtocol::MissionGetReward>(11), mission),
       {{"MainMissionData", "MissionExtra", "Resource", "Commander", "Items", "NotifyReceiveItems"}},
       "101=1,102=2;10,20,30,40"},
      {"MissionGetReward without a row", run(std::make_shared<PProtocol::MissionGetReward>(13), mission),
       {{"MainMissionData", "MissionExtra", "Resource", "Commander", "Items", "null"}}, ""},
  };
  for (const NoticeCase& c : cases) {
    SCOPED_TRACE(c.name);
    posts_.clear();
    c.run();
    ASSERT_EQ(PostedNames(), c.posts);
    // The notice is the last record of every post in the list, so its slot follows from the
    // expected names.
    const size_t last = c.posts[0].size() - 1;
    // For a null notice the comparison of names above has already checked everything, and there is
    // no record to read.
    if (c.notice.empty()) continue;
    auto notice = Posted<Packet::NotifyReceiveItems>(0, last);
    ASSERT_TRUE(notice);
    EXPECT_EQ(NoticeText(*notice), c.notice);
  }
}

TEST_F(SocialCallsTest, AMainMissionRewardReportsItsAttributionEventAfterThePost) {
  LoadRewardRows();
  std::vector<std::pair<std::string, size_t>> reports;  // event, posts made by then
  // Takes the place of the real report and notes how many posts existed when it was called, which
  // shows the order of the two.
  Zov::Data::Local::LocalSeamsOf().ReportAttributionEvent = [&](const std::string& event) {
    reports.emplace_back(event, posts_.size());
  };
  // Key 11 has a row with a log code, 12 has a row without one, and 13 has no row. All three still
  // post their records, but only the first reports an event.
  for (int32_t key : {11, 12, 13}) {
    PProtocol::MissionGetReward call(key);
    Answer(call, R"({"status":0})");
  }
  EXPECT_EQ(posts_.size(), 3u);
  // The count of 1 means that the first call's post was already made when it reported; reporting
  // before posting would give 0.
  EXPECT_EQ(reports, (std::vector<std::pair<std::string, size_t>>{{"m11_done", 1}}))
      << "only the row with a code reports, once its records were posted";
}

}  // namespace
