// ChatChattingMessage parameters and the local chat state: coordinates, mentions, masking,
// markup that a player cannot inject, payloads by message type, the sending
// ban and the unsent texts.
#include "data/store/local/chat_param.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "core/time/timer.h"
#include "data/state/social/chat_state.h"
#include "data/store/manager.h"
#include "data/store/local/chat_state.h"
#include "data/store/local/data_local.h"
#include "data/store/local/local_seams.h"
#include "data/store/local/toast_message.h"
#include "data/store/local/toast_top_notice.h"
#include "data/records/commander_records.h"
#include "data/records/guild_records.h"
#include "data/tables/core_text_services.h"
#include "data/tables/manager_decl.h"
#include "data/tables/game_config_table.h"
#include "data/tables/mission_tables.h"
#include "data/tables/string_tables.h"
#include "data/tables/system_tables.h"
#include "support/loop_fixture.h"
#include "support/recording_ui.h"

namespace {

namespace ChatChattingMessage = Zov::Data::Local::ChattingMessage;
using ChatChattingMessage::Source::ChatParam;
using ChatChattingMessage::Source::Location;
using Zov::Data::Local::DataLocal;
using LocalMgr = Zov::Data::Local::Manager;

// Each test starts from freshly loaded string and forbidden-word tables, an emptied local store
// and a recording UI. The tests post source objects through the store and read the result back
// from its targets, so both sides of the chat state are covered.
class ChatTest : public ZovTest::LoopFixture {
 protected:
  // A failed ASSERT in here is fatal, and GoogleTest then skips the test body, so no test runs on
  // half-loaded tables.
  void SetUp() override {
    LoopFixture::SetUp();
    ui = ZovTest::RecordingUi::Install();
    Zov::Table::InstallCoreTextServices();  // the "string" tags read the string table
    // The group is read from the member on each call, so a test switches chat groups just by
    // assigning `group`. The closure holds `this` and must not be called after the fixture is
    // gone.
    Zov::Data::Local::LocalSeamsOf().CurrentChatGroup = [this] { return group; };
    // Key 101383 is the name shown for a mention of the account "all", 101261 and 101262 are the
    // toasts for ban reasons 1 and 2, and 102566 carries markup of its own, so that table markup
    // can be told apart from markup typed by a player.
    ASSERT_TRUE(Zov::Table::Manager::str_table.LoadTable(
        R"([{"KEY":101383,"ENG":"everyone"},{"KEY":101261,"ENG":"slow down"},{"KEY":101262,"ENG":"wait"},
            {"KEY":102566,"ENG":"defend [b]here[/b]"}])",
        false));
    // "ab" is the start of "abc" on purpose: one piece of text then matches two words, which tests
    // both the collected list and the order of masking.
    ASSERT_TRUE(Zov::Table::Manager::prohibit_word.LoadTable(
        R"([{"KEY":"ab","TYPE":1},{"KEY":"abc","TYPE":1},{"KEY":"nick","TYPE":2}])", false));
    // The local store is reached through static calls and outlives a fixture, so mentions or
    // unsent texts of an earlier test would otherwise still be there.
    LocalMgr::Reset();
  }
  // Posts one picked mention the way the store takes it. It is filed under the group that is
  // current at the time of the call, so set `group` before calling this.
  void Pick(const std::string& name, const std::string& id) {
    LocalMgr::UpdateSourceData<ChatChattingMessage::Source::SourceHashTag>({std::make_shared<ChatChattingMessage::Source::SourceHashTag>(name, id)});
  }
  std::shared_ptr<ZovTest::RecordingUi> ui;
  std::string group = "all";
};

// Both bounds are inclusive, and a pair that breaks a rule is skipped without spoiling valid pairs
// elsewhere in the line.
TEST_F(ChatTest, CoordinatesAreWholeWordPairsOfAtMostFourDigitsUpTo1199) {
  struct Case {
    const char* text;
    std::vector<Location> expected;
  };
  // 1500:20 goes because 1500 is above 1199, while 12345:1 and 1:23456 have five digits on one
  // side. A letter touching either end rejects a pair, as in a12:34 and 12:34b, but brackets and
  // punctuation do not. In 1:2:3 the first pair uses up the 2, so the 3 is left without a partner.
  for (const Case& c : {Case{"512:300 and 1500:20", {{512, 300}}}, Case{"12345:1", {}}, Case{"1:23456", {}},
                        Case{"go to 1199:0, then 0:1199!", {{1199, 0}, {0, 1199}}}, Case{"a12:34 12:34b", {}},
                        Case{"(7:8)", {{7, 8}}}, Case{"1:2:3", {{1, 2}}}, Case{"no pairs", {}}}) {
    const auto pairs = ChatParam::MakeLocationListParam(c.text);
    EXPECT_EQ(pairs.value_or(std::vector<Location>{}), c.expected) << c.text;
    // A line without a valid pair gives no value at all rather than an empty list, so callers have
    // to test for a value before they read it.
    EXPECT_EQ(pairs.has_value(), !c.expected.empty()) << c.text;
  }
  // The single form returns the first valid pair, not the first pair written: 1500:1 is passed
  // over, 3:4 is returned and 5:6 is ignored.
  EXPECT_EQ(ChatParam::MakeLoicationParam("x 1500:1 3:4 5:6"), (Location{3, 4}));
  EXPECT_FALSE(ChatParam::MakeLoicationParam("1500:1").has_value());
}

TEST_F(ChatTest, ThePayloadOfASentLine) {
  Pick("Kim", "a1");
  // Lee is picked but the line never says @Lee, so the mention must be missing from the payload. A
  // pick alone is not enough.
  Pick("Lee", "a2");
  Pick("Kim", "a1");  // once per account
  // "xabcx" shows that forbidden words are found inside longer words, and that "ab" and "abc" are
  // both listed although they overlap.
  const std::string json = ChatParam::MakeChatParam("@Kim meet at 512:300, xabcx {@string/102566}");
  EXPECT_EQ(json,
            R"({"hashTags":[{"username":"Kim","account_id":"a1"}],"locations":[[512,300]],)"
            R"("filtered_list":["ab","abc"],"gm":0,"translate":false})");
  EXPECT_FALSE(DataLocal::HashTags()->LastUserName().has_value()) << "sending empties the pending mentions";
  // Empty lists are written out as [] instead of being left out. This plain line is also the
  // contrast for `translate`, which was false for the line above and is true here.
  EXPECT_EQ(ChatParam::MakeChatParam("hello"),
            R"({"hashTags":[],"locations":[],"filtered_list":[],"gm":0,"translate":true})");
}

// Pending mentions are kept per group, and both reading and confirming look at the current group
// only.
TEST_F(ChatTest, MentionsBelongToTheirGroup) {
  int changes = 0;
  auto cb = Zov::Data::MakeCallback<Zov::Data::Local::ITargetData<>>(
      [&changes](const Zov::Data::Local::ITargetDataPtr&) { ++changes; });
  LocalMgr::AddOnChangeTargetDataCallback<ChatChattingMessage::Target::TargetHashTag>(cb);
  group = "guild";
  Pick("Kim", "a1");
  // Picking the same account again in the same group changes nothing and so must not notify. The
  // count of 1 below would be 2 otherwise.
  Pick("Kim", "a1");
  EXPECT_EQ(changes, 1);
  group = "all";
  EXPECT_FALSE(DataLocal::HashTags()->LastUserName().has_value());
  // With nothing pending in the group the answer is no value, although the text does contain @Kim.
  // Compare the guild case below, where a pending mention that the text lacks gives an empty list.
  EXPECT_FALSE(DataLocal::HashTags()->ConfirmAndGetTagList("@Kim").has_value());
  group = "guild";
  EXPECT_EQ(DataLocal::HashTags()->LastUserName(), "Kim");
  // Confirming uses up the pending mentions even when none of them appears in the text, which is
  // why LastUserName is empty afterwards.
  const auto sent = DataLocal::HashTags()->ConfirmAndGetTagList("no mention left");
  ASSERT_TRUE(sent.has_value());
  EXPECT_TRUE(sent->empty());
  EXPECT_FALSE(DataLocal::HashTags()->LastUserName().has_value());
}

TEST_F(ChatTest, ShownTextMarksMentionsAndCoordinatesAndMasksLongestWordsFirst) {
  ChatParam param;
  param.hashTags.push_back({});
  param.hashTags.back().username = "Kim";
  param.hashTags.back().account_id = "a1";
  param.hashTags.push_back({});
  // This tag has no username. The account "all" is shown under the name from the string table,
  // here "everyone".
  param.hashTags.back().account_id = "all";
  // The second entry has one number and cannot form a coordinate. It must be passed over without
  // disturbing the first.
  param.locations = {{512, 300}, {9}};
  // The shorter word comes first in the list on purpose. If it were masked first, xabcx would
  // become x**cx; the expected x***x needs "abc" to be handled before "ab". The word "a b" keeps
  // its space and becomes "* *".
  param.filtered_list = {"ab", "abc", "a b"};
  EXPECT_EQ(param.ParseMessage("@Kim @all 512:300 xabcx a b"),
            "[70A1FFFF]@Kim[-] [70A1FFFF]@everyone[-] "
            "[70A1FFFF][u][url=512:300]512:300[/url][/u][-] x***x * *");
  EXPECT_TRUE(param.IsTagedID("a1"));
  EXPECT_FALSE(param.IsTagedID("a2"));
  EXPECT_FALSE(param.IsGMMessage());
  // A word of another script is masked by characters, not by bytes.
  ChatParam wide;
  // In UTF-8 the first word has six bytes but two characters, and the second has five bytes but
  // three characters, so the masks are ** and ***.
  wide.filtered_list = {"\xEC\x95\x88\xEB\x85\x95", "\xC3\xA9t\xC3\xA9"};  // two Hangul syllables; "été"
  EXPECT_EQ(wide.ParseMessage("x \xEC\x95\x88\xEB\x85\x95 \xC3\xA9t\xC3\xA9"), "x ** ***");
  ChatParam filtered;
  EXPECT_TRUE(filtered.Filtering("an abc"));
  // The second call finds words that are already in the list. It still returns true, but adds no
  // duplicates, as the comparison below shows.
  EXPECT_TRUE(filtered.Filtering("abc again"));
  EXPECT_EQ(filtered.filtered_list, (std::vector<std::string>{"ab", "abc"}));
}

TEST_F(ChatTest, APlayerCannotWriteMarkupLinksOrTemplateTags) {
  ChatParam param;
  param.hashTags.push_back({});
  // The name itself holds markup, so the mention is a second way for a player to bring in a link.
  param.hashTags.back().username = "[url=evil]x";
  param.hashTags.back().account_id = "a9";
  const std::string shown =
      param.ParseMessage("[FF0000]red[-] [url=http://x]click[/url] {@color/1}c{@color/0} {@string/102566} @[url=evil]x");
  // Each opening bracket from the player becomes [[], which turns [FF0000] into [[]FF0000] and
  // leaves the closing bracket as it was. The text of string 102566 keeps its live [b] tags
  // because it comes from the table, and the color tags pass through unchanged. The mention is
  // still recognised and coloured, with the bracket in its name escaped too.
  EXPECT_EQ(shown,
            "[[]FF0000]red[[]-] [[]url=http://x]click[[]/url] {@color/1}c{@color/0} defend [b]here[/b] "
            "[70A1FFFF]@[[]url=evil]x[-]");
}

TEST_F(ChatTest, PayloadsReadByMessageType) {
  using namespace ChatChattingMessage::Source;
  const std::string text = R"({"text_params":{"name":"Kim"},"gm":1,"captain_id":"c7"})";
  // The cast gives null for a failed read and for a wrong class alike, so the one ASSERT below
  // covers both.
  auto captain = std::dynamic_pointer_cast<ChatParamShareCaptain>(ParseChatParam(2002, text));
  ASSERT_NE(captain, nullptr);
  EXPECT_EQ(captain->captain_id, "c7");
  EXPECT_TRUE(captain->IsGMMessage());
  EXPECT_EQ(captain->ParseMessage("hi {@param/name}"), "hi Kim");
  EXPECT_NE(std::dynamic_pointer_cast<ChatParamMegaphone>(ParseChatParam(4000, R"({"prefab_name":"p"})")), nullptr);
  auto defense = std::dynamic_pointer_cast<ChatParamDefenseSupportRequest>(
      ParseChatParam(1009, R"({"target_location":[12,34]})"));
  ASSERT_NE(defense, nullptr);
  EXPECT_EQ(defense->target_location, (std::vector<int32_t>{12, 34}));
  auto plain = std::dynamic_pointer_cast<ChatParam>(ParseChatParam(0, R"({"locations":[[1,2]],"translate":false})"));
  ASSERT_NE(plain, nullptr);
  EXPECT_FALSE(plain->translate);
  // These types carry no parameters, so even a valid empty object gives null. Callers must expect
  // null for a message that is perfectly in order.
  for (int16_t other : {int16_t{1013}, int16_t{5001}, int16_t{77}}) EXPECT_EQ(ParseChatParam(other, "{}"), nullptr);
  // For a type that does take parameters, empty text and broken JSON both come back as null.
  EXPECT_EQ(ParseChatParam(0, ""), nullptr);
  EXPECT_EQ(ParseChatParam(0, "not json"), nullptr);
}

// Every message type that carries parameters reads into exactly its class.
TEST_F(ChatTest, EachMessageTypeReadsIntoItsOwnParameterClass) {
  using namespace ChatChattingMessage::Source;
  struct Case {
    int16_t type;
    std::type_index expected;
  };
  const Case cases[] = {
      {0, typeid(ChatParam)},
      {1000, typeid(ChatParam)},
      {3000, typeid(ChatParam)},
      {6000, typeid(ChatParam)},
      {9999, typeid(ChatParam)},
      {1, typeid(ChatParamEquipmentShare)},
      {2001, typeid(ChatParamEquipmentShare)},
      {2, typeid(ChatParamShareCaptain)},
      {2002, typeid(ChatParamShareCaptain)},
      {3, typeid(ChatParamShareReport)},
      {1003, typeid(ChatParamShareReport)},
      {1004, typeid(ChatParamShareReport)},
      {14, typeid(ChatParamGuildAD)},
      {17, typeid(ChatParamGuildCreate)},
      {18, typeid(ChatParamAchievement)},
      {1006, typeid(ChatParamResourceSupportRequest)},
      {1007, typeid(ChatParamCreateAssemble)},
      {1008, typeid(ChatParamCreateAssemble)},
      {1009, typeid(ChatParamDefenseSupportRequest)},
      {1010, typeid(ChatParamGuildStoreItemRequest)},
      {1011, typeid(ChatParamGuildStoreItemRecharge)},
      {1012, typeid(ChatParamShareGuildVoteResult)},
      {2000, typeid(ChatParamGuildTimeLine)},
      {2005, typeid(ChatParamGuildMissionRequest)},
      {4000, typeid(ChatParamMegaphone)},
      {5000, typeid(ChatParamGMMessage)},
      {6001, typeid(ChatParamPersonalChattingVote)},
  };
  for (const Case& c : cases) {
    // The empty object leaves out every field, so this also shows that no class insists on a field
    // being present.
    const auto param = ParseChatParam(c.type, "{}");
    ASSERT_NE(param, nullptr) << c.type;
    // typeid of the dereferenced pointer gives the dynamic class. A cast would also accept a class
    // derived from the expected one and hide a wrong mapping.
    EXPECT_EQ(std::type_index(typeid(*param)), c.expected) << c.type;
  }
}

TEST_F(ChatTest, ASectorAchievementLeadsWithItsStepTitle) {
  using namespace ChatChattingMessage::Source;
  ASSERT_TRUE(Zov::Table::Manager::str_table.LoadTable(R"([{"KEY":5001,"ENG":"Sector step {0}"}])", true));
  // Row 40 links the pieces: its description is string 5001, and its STEP of 3 fills the {0}
  // there, giving "Sector step 3".
  ASSERT_TRUE(Zov::Table::Manager::mission_achievement.LoadTable(R"([{"KEY":40,"STEP":3,"_DESC1":5001}])", false));
  const std::string payload = R"({"text_params":{"who":"Kim"},"achievement_key":40})";
  auto achievement = std::dynamic_pointer_cast<ChatParamAchievement>(ParseChatParam(18, payload));
  ASSERT_NE(achievement, nullptr);
  EXPECT_EQ(achievement->ParseMessage("{@param/who} cleared it"), "[FFA800]Sector step 3 [-]Kim cleared it");
  // Without its row the text stands alone.
  achievement->achievement_key = 41;
  EXPECT_EQ(achievement->ParseMessage("{@param/who} cleared it"), "Kim cleared it");
  // The table is static and outlives this test, so the row is removed for the tests that follow.
  Zov::Table::Manager::mission_achievement.dicData.Clear();
}

TEST_F(ChatTest, TheSendingBanByReason) {
  // The 60 seconds set here are the length of the ban for reason 1. Reasons 2 and 3 last one
  // second in the cases below.
  ASSERT_TRUE(Zov::Table::Manager::game_config.LoadTable(
      R"([{"KEY":"CHAT_WARNING_TOTAL_COOLTIME","VALUE":"60","TYPE":"int"}])", false));
  Vantel::Utility::Timer::Sync(Vantel::Utility::Timer::SecondsToTick(int64_t{1000000}));
  // The target is fetched once and asked again after each update, so the test also relies on the
  // store updating this same object.
  auto ban = LocalMgr::GetTargetData<ChatChattingMessage::Target::TargetProhibiChatting>();
  EXPECT_TRUE(ban->CheckChatSendEnable());
  struct Case {
    int32_t reason;
    double blocked;
    const char* toast;
  };
  // Reason 3 blocks without a toast, marked by the null text.
  for (const Case& c : {Case{1, 60, "slow down"}, Case{2, 1, "wait"}, Case{3, 1, nullptr}}) {
    ui->toasts.clear();
    LocalMgr::UpdateSourceData<ChatChattingMessage::Source::SourceProhibitChatting>(
        {std::make_shared<ChatChattingMessage::Source::SourceProhibitChatting>(c.reason)});
    EXPECT_EQ(ui->toasts.size(), c.toast ? 1u : 0u) << c.reason;
    EXPECT_FALSE(ban->CheckChatSendEnable());
    if (c.toast) {
      EXPECT_EQ(ui->toasts.back(), c.toast);
    }
    // The two checks stand on either side of the end: for 60 seconds at 59.9 and 60.1, for one
    // second at 0.9 and 1.1. The exact moment is avoided, as it would depend on rounding.
    RunFor(c.blocked - 0.1);
    EXPECT_FALSE(ban->CheckChatSendEnable()) << c.reason;
    RunFor(0.2);
    EXPECT_TRUE(ban->CheckChatSendEnable()) << c.reason;
  }
}

TEST_F(ChatTest, UnsentAndReusableTexts) {
  LocalMgr::UpdateSourceData<ChatChattingMessage::Source::SourceStandByChatMessage>(
      {std::make_shared<ChatChattingMessage::Source::SourceStandByChatMessage>("guild", "half a line")});
  // Asking for another group returns an empty text and must not use up the one kept for "guild".
  EXPECT_EQ(DataLocal::StandByChatMessage()->GetStandByMessage("all"), "");
  EXPECT_EQ(DataLocal::StandByChatMessage()->GetStandByMessage("guild"), "half a line");
  // Reading takes the text out of the store, so a second read finds nothing. A caller has to keep
  // what it was given.
  EXPECT_EQ(DataLocal::StandByChatMessage()->GetStandByMessage("guild"), "");

  auto reuse = LocalMgr::GetTargetData<ChatChattingMessage::Target::TargetReuseMessage>();
  LocalMgr::UpdateSourceData<ChatChattingMessage::Source::SourceReuseMessage>({std::make_shared<ChatChattingMessage::Source::SourceReuseMessage>("")});
  EXPECT_EQ(reuse->message, "");
  LocalMgr::UpdateSourceData<ChatChattingMessage::Source::SourceReuseMessage>(
      {std::make_shared<ChatChattingMessage::Source::SourceReuseMessage>("again")});
  EXPECT_EQ(reuse->message, "again");
  LocalMgr::Reset();
  // The target is fetched again after the reset instead of being read through `reuse`, so this
  // checks what the store holds now.
  EXPECT_EQ(LocalMgr::GetTargetData<ChatChattingMessage::Target::TargetReuseMessage>()->message, "");
}

TEST_F(ChatTest, TheChatStateReadsPayloadsThroughTheStore) {
  // The store has to exist before the seams are read; the ASSERT on ParseParam below checks that
  // they are filled by then.
  Zov::Data::Manager::EnsureCreated();
  namespace DataChat = Zov::Data::Target::DataChat;
  const auto& seams = DataChat::Seams();
  ASSERT_TRUE(seams.ParseParam);
  auto param = seams.ParseParam(DataChat::MessageType::Guild,
                                R"({"hashTags":[{"username":"Kim","account_id":"a1"}],"gm":2})");
  ASSERT_NE(param, nullptr);
  EXPECT_TRUE(seams.IsTagedID(*param, "a1"));
  EXPECT_EQ(seams.ParseMessage(*param, "hi @Kim"), "hi [70A1FFFF]@Kim[-]");
  // Parameters of a guild message have no alarm, even with `gm` set. The alarm is a value of the
  // megaphone parameters, as the case below shows.
  EXPECT_FALSE(seams.GMAlarm(*param).has_value());
  auto gm = seams.ParseParam(DataChat::MessageType::SystemMegaphone, R"({"alarm":3})");
  ASSERT_NE(gm, nullptr);
  EXPECT_EQ(seams.GMAlarm(*gm), 3);
  // Null here comes from the type, not from the text, since {} is a valid object.
  EXPECT_EQ(seams.ParseParam(DataChat::MessageType::System, "{}"), nullptr);
}

}  // namespace

namespace {

// The chat state's questions about the player are answered from the store:
// the block list, the guild master, and top notices going to the toast queue.
TEST_F(ChatTest, TheStoreAnswersBlocksTheGuildMasterAndQueuesTopNotices) {
  namespace DataChat = Zov::Data::Target::DataChat;
  namespace P = Zov::Data::Source::Packet;
  using Notice = Zov::Scene::Ui::Content::ToastMessage::ToastMessageTopNotice;
  namespace Toast = Zov::Data::Local::ToastMessage;
  Zov::Data::Manager::EnsureCreated();
  Notice::Register();
  const auto& seams = DataChat::Seams();
  ASSERT_TRUE(seams.IsBlocked && seams.GuildMasterName && seams.ShowTopNotice);

  // Before any record arrives the answers are "not blocked" and an empty name, so the chat state
  // can ask at any time.
  EXPECT_FALSE(seams.IsBlocked("a2"));
  EXPECT_EQ(seams.GuildMasterName(), "");
  auto guild = std::make_shared<P::Guild>();
  guild->master_name = "Rhea";
  // Both records go in with one update, and the same seams that gave the defaults above now answer
  // from them. Nothing is fetched again.
  Zov::Data::Manager::UpdateSourceData(
      {std::make_shared<P::CommanderUpdateBlockList>(std::vector<std::string>{"a2"}), guild});
  EXPECT_TRUE(seams.IsBlocked("a2"));
  EXPECT_FALSE(seams.IsBlocked("a3"));
  EXPECT_EQ(seams.GuildMasterName(), "Rhea");

  seams.ShowTopNotice("sale!", "megaphone_002");
  // The notice is read from the toast queue and not from the recording UI, because ShowTopNotice
  // queues it there.
  ASSERT_EQ(Toast::ToastMessage::GetDataCount(Toast::ToastCategory::Notice), 1);
  const auto first = Toast::ToastMessage::GetData<Notice::Data>();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->Text, "sale!");
  EXPECT_EQ(first->TemplateName, "megaphone_002");
}

}  // namespace
