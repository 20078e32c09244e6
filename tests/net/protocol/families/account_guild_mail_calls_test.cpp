// What the commander, store, hero, common, guild, council, occupation planet
// and mail calls post for recorded answers, in order.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/records/map_entity_records.h"
#include "data/tables/guild_tables.h"
#include "data/tables/manager_decl.h"
#include "net/protocol/catalogue_test_support.h"
#include "net/protocol/commander/commander_calls.h"
#include "net/protocol/commander/commander_equipment_calls.h"
#include "net/protocol/common/common_calls.h"
#include "net/protocol/council/council_calls.h"
#include "net/protocol/guild/guild_management_calls.h"
#include "net/protocol/guild/guild_membership_calls.h"
#include "net/protocol/hero/hero_calls.h"
#include "net/protocol/mail/mail_calls.h"
#include "net/protocol/planet/occupation_planet_calls.h"
#include "net/protocol/store/store_calls.h"
#include "data/records/socket/notice_messages.h"
#include "support/recording_ui.h"

namespace {

namespace PProtocol = Zov::Net::Web::Protocol;
namespace Packet = Zov::Data::Source::Packet;
using Names = std::vector<std::vector<std::string>>;

// Feeds recorded JSON answers to protocol calls and compares what each call posts. Expected values
// are lists of updates, each a list of record names, so both the grouping into updates and the
// order inside one are checked. Table-driven tests hold a closure per case and clear posts_ before
// running it, because posts_ otherwise keeps growing within a test. Other checks fetch a single
// record by update and slot and read its fields, or inspect the request JSON before any answer
// arrives. SetUp installs a recording UI so toasts can be read back after the call.
class AccountGuildMailCallsTest : public ZovTest::CatalogueFixture {
 protected:
  void SetUp() override {
    CatalogueFixture::SetUp();
    ui_ = ZovTest::RecordingUi::Install();
  }

  // One expected row of a table. posts has one inner list per update: {{"A","B"}} is a single
  // update with two records, while {{"A"},{"B"}} is two updates, and the two do not compare equal.
  struct Case {
    const char* name;
    std::function<void()> run;
    Names posts;
  };
  // Builds the call with `args` and answers it with `json`.
  template <typename T, typename... A>
  Case Row(const char* name, const std::string& json, Names posts, A... args) {
    // The closure keeps its own copies of json and args, since it runs long after the expression
    // that made the row has ended. The call is built inside the closure, so nothing is constructed
    // or answered until the loop has cleared posts_.
    return {name,
            [this, json, args...] {
              auto call = std::make_shared<T>(args...);
              Answer(*call, json);
            },
            std::move(posts)};
  }

  std::shared_ptr<ZovTest::RecordingUi> ui_;
};

TEST_F(AccountGuildMailCallsTest, EachCallPostsItsRecordsInOrder) {
  // Several rows answer with a bare {} and still expect their record: CommanderGetBattleState, for
  // instance, posts BattleInformation without any battle_info. A missing part of the answer
  // therefore does not by itself suppress an update.
  const std::vector<Case> cases = {
      // commander
      Row<PProtocol::CommanderSkillLearn>("CommanderSkillLearn", R"({"skill_set":{}})",
                                  {{"CommanderSkillSet", "CommanderActiveSkillInformationList"}}, std::vector<int32_t>{1}),
      Row<PProtocol::CommanderBlockUser>("CommanderBlockUser", R"({"block_list":["a"]})", {{"CommanderUpdateBlockList"}}, true,
                                 PProtocol::Str("a")),
      Row<PProtocol::CommanderBlockUserDetailList>("CommanderBlockUserDetailList without skins", "{}",
                                           {{"CommanderBlockDetailList"}}),
      Row<PProtocol::CommanderGetBattleState>("CommanderGetBattleState without battle_info", "{}", {{"BattleInformation"}}),
      Row<PProtocol::GetGuildFlagList>("GetGuildFlagList with no flags", "{}", {{"GuildFlagList", "MAP_ENTITIES_ADD_NOTIFY"}}),
      Row<PProtocol::VIPGetFreeBox>("VIPGetFreeBox", R"({"vip_privilege_info":{},"reward":{"gas":3}})",
                            {{"VIPPrivilegeInfo", "Items", "NotifyReceiveItems"}}),
      // hero, common, skins, tutorial
      Row<PProtocol::HeroExchangePieces>("HeroExchangePieces", "{}", {{"Items"}}, PProtocol::Str("p"), 1, PProtocol::Str("c")),
      Row<PProtocol::CommonAdGet>("CommonAdGet", R"({"advertising":{"recruit":{"count":2,"last_time":5}}})", {{"AdInfo"}}),
      Row<PProtocol::TutorialGet>("TutorialGet", "{}", {{"SourceSetTurorials"}}),
      // guild and council
      Row<PProtocol::GuildVoteList>("GuildVoteList", "{}", {{"GuildVoteList"}}),
      Row<PProtocol::GuildActionSupportList>("GuildActionSupportList", "{}", {{"GuildSupport"}}),
      Row<PProtocol::CouncilHackingPanopticon>("CouncilHackingPanopticon", R"({"resources":{},"hacking_info":{}})",
                                       {{"Resource", "CouncilHackingInfo"}}, int64_t{3}, 10),
      // occupation planets and mail
      Row<PProtocol::GetOccupationPlanetAreaInfo>("GetOccupationPlanetAreaInfo", R"({"server_id":4})",
                                          {{"ZoneAreaInfosBySectorId"}}, 4),
      Row<PProtocol::MailAlarm>("MailAlarm", "{}", {{"SourceMailAlarmSet"}}),
      Row<PProtocol::MailGetCategorys>("MailGetCategorys", R"({"badge_list":{"1":{}}})", {{"Badges"}}),
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this the names of earlier rows would still stand in front of this row's, and the
    // comparison of whole lists below would fail.
    posts_.clear();
    c.run();
    // EXPECT rather than ASSERT, so one wrong row does not hide the results of the rows after it.
    EXPECT_EQ(PostedNames(), c.posts);
  }
}

TEST_F(AccountGuildMailCallsTest, TheAdvertisingCountersAreReadAndTheCouponCodeIsSentAsNull) {
  PProtocol::CommonAdGet call;
  // The request is read before the call is answered. The default-built call has no coupon code,
  // and the text compared is the bare JSON null, not a quoted string or an empty one.
  EXPECT_EQ(ZovTest::JsonValueText(RequestJson(call), "coupon_code"), "null");
  Answer(call, R"({"advertising":{"recruit":{"count":2,"last_time":5}}})");
  // The two indices are the update and the slot inside it, both from zero, so (0, 0) is the first
  // record of the first update.
  auto info = Posted<Zov::Data::Source::AdInfo>(0, 0);
  ASSERT_TRUE(info);
  // at() throws on a missing key, so the presence of "recruit" is asserted before the two counters
  // are read.
  ASSERT_EQ(info->advertising.count("recruit"), 1u);
  EXPECT_EQ(info->advertising.at("recruit").count, 2);
  EXPECT_EQ(info->advertising.at("recruit").last_time, 5);
}

TEST_F(AccountGuildMailCallsTest, TheGuildFlagsAreAnnouncedAsNewMapEntitiesInListOrder) {
  PProtocol::GetGuildFlagList call;
  // One list of two flags feeds both records of the update: the GuildFlagList itself and the
  // notice that adds the same flags to the map.
  Answer(call, R"({"guild_flags":[{"x_pos":1,"y_pos":2,"flag_key":3},{"x_pos":4,"y_pos":5,"flag_key":6}]})");
  ASSERT_EQ(PostedNames(), (Names{{"GuildFlagList", "MAP_ENTITIES_ADD_NOTIFY"}}));
  auto notice = Posted<Zov::Net::Socket::Protocol::MAP_ENTITIES_ADD_NOTIFY>(0, 1);
  // The notice has the type of a socket message but is built here from a web answer; its seq_id is
  // 0.
  EXPECT_EQ(notice->seq_id, 0);
  ASSERT_EQ(notice->entities.size(), 2u);
  // The entities are held by a base pointer, and the cast gives null if the entry is not a guild
  // flag. Index 1 must have flag_key 6, which shows that the order of the answer is kept.
  auto second = std::dynamic_pointer_cast<Packet::guildflag_MapEntity>(notice->entities[1]);
  ASSERT_TRUE(second);
  EXPECT_EQ(second->GuildFlag.flag_key, 6);
  EXPECT_EQ(Posted<Zov::Data::Source::GuildFlagList>(0, 0)->guild_flag_list.size(), 2u);
}

TEST_F(AccountGuildMailCallsTest, APackagePurchaseWithADuplicateReceiptStillPostsItsRecords) {
  PProtocol::PackageStoreProductBuy call(PProtocol::Str("android"), 5, PProtocol::Str("receipt"));
  // Result 2 brings up the duplicate-receipt toast, but it does not stop the handler: the resource
  // and inventory of the same answer are still posted, in one update.
  Answer(call, R"({"result":2,"resource":{},"inventory":{}})");
  EXPECT_EQ(ui_->toasts, (std::vector<std::string>{"Duplicate Receipt Failed"}));
  EXPECT_EQ(PostedNames(), (Names{{"Resource", "Inventory"}}));
}

TEST_F(AccountGuildMailCallsTest, OnlyTheFirstMailPageCarriesTheUnreceivedCountsAndNeedsThem) {
  // m1 has one skin with an account id and one with an empty id, and m2 has no skins at all, so
  // exactly one skin may survive the whole page.
  const std::string headers =
      R"("messages":[{"message_id":"m1","skin_data":[{"account_id":"a","skin_key":"3"},{"account_id":"","skin_key":"4"}]},
                     {"message_id":"m2"}])";
  // Three different numbers, so a count that lands in the wrong field shows up in the checks
  // below.
  const std::string counts = R"("unrecv":{"normal":2,"package":1,"lock":5})";
  struct PageCase {
    const char* name;
    int32_t page;
    std::string json;
    Names posts;
  };
  // Page 1 with counts expects the same updates as page 2 without them, so a later page ignores
  // counts it is given. On page 0 a missing unrecv holds back the mails too: only the skins, which
  // go out in an update of their own beforehand, remain.
  const std::vector<PageCase> cases = {
      {"first page", 0, "{" + headers + "," + counts + "}",
       {{"SourceViewSkins"}, {"SourceMailSetAndAdd", "GetCategoryUnreceive"}}},
      {"later page with counts", 1, "{" + headers + "," + counts + "}", {{"SourceViewSkins"}, {"SourceMailSetAndAdd"}}},
      {"later page without counts", 2, "{" + headers + "}", {{"SourceViewSkins"}, {"SourceMailSetAndAdd"}}},
      {"first page without counts", 0, "{" + headers + "}", {{"SourceViewSkins"}}},
      {"first page without skins", 0, R"({"messages":[{"message_id":"m3"}],)" + counts + "}",
       {{"SourceMailSetAndAdd", "GetCategoryUnreceive"}}},
  };
  for (const PageCase& c : cases) {
    SCOPED_TRACE(c.name);
    posts_.clear();
    ZovTest::LogCapture log;
    PProtocol::MailGetList call(std::string("system"), c.page);
    Answer(call, c.json);
    ASSERT_EQ(PostedNames(), c.posts);
    // The right-hand side is true for one case only, "first page without counts". "First page
    // without skins" also has a single update, but that one holds the mails, so no such log line
    // is expected there.
    EXPECT_EQ(log.Has("MailGetList.OnSuccess: the answer has no unrecv; only the skins posted"),
              c.posts.size() == 1 && c.posts[0][0] == "SourceViewSkins" && c.page == 0);
    if (c.posts[0][0] == "SourceViewSkins") {
      // The reference stays valid after the returned pointer is gone because posts_ still holds
      // the record; clearing posts_ would end that.
      const auto& skins = Posted<Packet::SourceViewSkins>(0, 0)->Skins;
      ASSERT_EQ(skins.size(), 1u) << "a skin without an account id is dropped";
      EXPECT_EQ(skins[0].OwnerAccountId, "am1") << "the owner is the account id followed by the mail id";
    }
    // A last update of two records is the mail set with its counts. It is update 1 when skins went
    // before it and update 0 when the page has none, hence the index taken from the size.
    if (c.posts.back().size() == 2) {
      auto unreceived = Posted<Packet::GetCategoryUnreceive>(c.posts.size() - 1, 1);
      EXPECT_EQ(unreceived->CategoryId, "system");
      EXPECT_EQ(unreceived->UnreceiveNormalAttachedMailCount, 2);
      EXPECT_EQ(unreceived->UnreceivePackageAttachedMailCount, 1);
      EXPECT_EQ(unreceived->LockMailCount, 5);
    }
  }
}

// Badges are filed under a category's meta key: the KEY of the first
// "mail_base" row, in the table's row order, whose CATEGORY is the request's
// category id exactly; "" when none is. Deleting names the meta key itself.
TEST_F(AccountGuildMailCallsTest, MailBadgesAreFiledUnderTheMetaKeyOfTheFirstMatchingRow) {
  auto& mailBase = Zov::Table::Manager::mail_base;
  // The table is a static shared with other tests. The unloader is set up before the load, so it
  // also does its work when an ASSERT leaves the test early.
  const ZovTest::TableUnloader unload(mailBase);
  // Two rows share "system" with the higher KEY first: taking the first row gives 5, while going
  // by the lowest KEY would give 3. The third row differs only in its capital letter and must
  // match "System" alone.
  ASSERT_TRUE(mailBase.LoadTable(
      R"([{"KEY":5,"CATEGORY":"system"},{"KEY":3,"CATEGORY":"system"},{"KEY":7,"CATEGORY":"System"}])", false));
  const std::string badge = R"("badge":{"unread":2,"total":9})";
  // Item 301 appears with 4 under items and 1 under attachments, which keeps the holdings after
  // the receipt apart from what was just received.
  const std::string receipt = R"({"resource":{},"items":{"301":4},"attachments":{"silver":500,"301":1},)" + badge + "}";
  struct BadgeCase {
    const char* name;
    std::function<void()> run;
    Names posts;
    const char* metaKey;
  };
  // Makes the closure for one read call. category is captured by value because it is a parameter
  // of this lambda and is gone when the case runs; badge can stay a reference, as it lives as long
  // as the test.
  const auto read = [&](const char* category) {
    return [&, category] {
      PProtocol::MailRead call(std::string(category), std::string("m1"), true);
      Answer(call, R"({"read_message":{"message_id":"m1"},)" + badge + "}");
    };
  };
  const std::vector<BadgeCase> cases = {
      {"read, first row in row order", read("system"), {{"SourceMailSetAndAdd", "Badge"}}, "5"},
      {"read, case kept", read("System"), {{"SourceMailSetAndAdd", "Badge"}}, "7"},
      {"read, no row", read("guild"), {{"SourceMailSetAndAdd", "Badge"}}, ""},
      {"receive one mail's attachments",
       [&] {
         PProtocol::MailReceiveItem call(std::string("system"), "m1");
         Answer(call, receipt);
       },
       {{"Resource", "Items", "NotifyReceiveItems", "Badge"}}, "5"},
      {"read all and receive",
       [&] {
         PProtocol::MailReadAllAndReceiveItem call(std::string("guild"));
         Answer(call, receipt);
       },
       {{"Resource", "Items", "NotifyReceiveItems", "Badge"}}, ""},
      {"delete names the meta key, not looked up",
       [&] {
         // "3" is sent as the meta key and must come back unchanged. Treated as a category id it
         // would match no row's CATEGORY, and the badge would be filed under "".
         PProtocol::MailRemove call(std::string("3"), std::string("m1"));
         Answer(call, "{" + badge + "}");
       },
       {{"Badge"}}, "3"},
  };
  for (const BadgeCase& c : cases) {
    SCOPED_TRACE(c.name);
    posts_.clear();
    c.run();
    ASSERT_EQ(PostedNames(), c.posts);
    // The badge is the last record of the last update in each of these cases, so it can be found
    // without a position per case.
    const auto& post = posts_.back();
    const auto filed = std::dynamic_pointer_cast<Packet::Badge>(post.back());
    ASSERT_TRUE(filed);
    EXPECT_EQ(filed->CategoryMetaKey, c.metaKey);
    EXPECT_EQ(filed->UnreadCount, 2);
    EXPECT_EQ(filed->TotalCount, 9);
  }

  // The receipt's notice: every attachment an item, the resources from their keys.
  posts_.clear();
  PProtocol::MailReceiveItem call(std::string("system"), "m1");
  // A single mail id still goes out as an array of one.
  EXPECT_EQ(ZovTest::JsonValueText(RequestJson(call), "message_ids"), R"(["m1"])");
  Answer(call, receipt);
  // Slot 2, after Resource and Items and before the Badge.
  const auto notice = Posted<Packet::NotifyReceiveItems>(0, 2);
  ASSERT_TRUE(notice && notice->ReceiveItems);
  EXPECT_EQ(notice->ReceiveSilver, 500);
  // The attachments name silver only, so the other three resources must stay at zero; one sum
  // covers them.
  EXPECT_EQ(notice->ReceiveMineral + notice->ReceiveMetal + notice->ReceiveGas, 0);
  EXPECT_EQ(notice->ReceiveItems->size(), 2u) << "the silver entry is an item too";
}

// The delete constructors all send the meta key; the whole category goes as
// all_delete with an empty id array, never a null one.
TEST_F(AccountGuildMailCallsTest, MailDeletionsSayWhichMailsGo) {
  struct DeleteCase {
    const char* name;
    PProtocol::MailRemove call;
    const char* allDelete;
    const char* ids;
  };
  std::vector<DeleteCase> cases;
  // Given only the meta key, the constructor means the whole category.
  cases.push_back({"whole category", PProtocol::MailRemove(std::string("3")), "true", "[]"});
  cases.push_back({"one mail", PProtocol::MailRemove(std::string("3"), std::string("m1")), "false", R"(["m1"])"});
  cases.push_back({"some mails", PProtocol::MailRemove(std::string("3"), std::vector<std::string>{"m1", "m2"}), "false",
                   R"(["m1","m2"])"});
  // The form with an explicit flag and an empty id list has to give the same request as the
  // one-argument form above.
  cases.push_back({"as the category target sends", PProtocol::MailRemove(std::string("3"), true, {}), "true", "[]"});
  for (DeleteCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Only the request text is examined, nothing is answered. The values are compared as raw JSON,
    // so the category keeps its quotes while the flag has none.
    const std::string json = RequestJson(c.call);
    EXPECT_EQ(ZovTest::JsonValueText(json, "category_name"), R"("3")");
    EXPECT_EQ(ZovTest::JsonValueText(json, "all_delete"), c.allDelete);
    EXPECT_EQ(ZovTest::JsonValueText(json, "message_ids"), c.ids);
  }
}

}  // namespace
