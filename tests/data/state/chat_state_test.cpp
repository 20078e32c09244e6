// The chat state: channels, live notices and history pages, placeholders and
// their echoes, cancellations, megaphone toasts, the history request and the
// derived flags of a message.
#include "data/state/social/chat_state.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/time/timer.h"
#include "data/records/record_context.h"
#include "data/store/categories/common.h"
#include "data/store/manager.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/string_tables.h"
#include "support/loop_fixture.h"

namespace {

namespace P = Zov::Data::Source::Packet;
namespace S = Zov::Net::Socket::Protocol;
namespace Chat = Zov::Data::Target::DataChat;
using Chat::MessageType;

// The parameter classes belong to the store; the tests stand in a plain
// struct behind the opaque parameter pointer and read it back in the seams.
struct FakeParam {
  // The type the payload was parsed for. The placeholder test reads it back to see which type the
  // state handed to ParseParam.
  MessageType type = MessageType::All;
  std::vector<std::string> tags;
  std::string prefab;
  // Set only by an "alarm:" payload, together with parsed. For other payloads both stay empty, and
  // GMAlarm and ParseMessage then return nothing.
  std::optional<int32_t> alarm;
  std::optional<std::string> parsed;
};
// The cast holds only for pointers made by the ParseParam seam below, which really point at a
// FakeParam.
const FakeParam& Fake(const Chat::IChatParam& param) { return reinterpret_cast<const FakeParam&>(param); }

// Whole seconds. SetUp syncs the timer to it and Notice uses it as the default timestamp, so tests
// can compare times exactly.
constexpr int64_t kNow = 1'700'000'000;

// Puts a MessageNotify on a fixed clock with a known account, and swaps the functions it reaches
// outside for recorders. Tests feed it Notice and Log records through UpdateBy, then read the
// channels, the recorded notices and the recorded requests. The lambdas reach back into the
// fixture's fields, so a test can change an answer halfway through.
class ChatStateTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    Vantel::Utility::Timer::Sync(Vantel::Utility::Timer::SecondsToTick(kNow));
    // A changed copy is installed again, so callbacks other than these two stay as the base
    // fixture left them.
    auto context = P::RecordContext::Current();
    context.MyAccountId = [] { return std::string("me"); };
    // Reads the field at call time: a test that sets guildId later joins the guild without
    // installing a new context.
    context.MyGuildId = [this] { return guildId; };
    P::RecordContext::Install(context);

    // Must be a reference: assigning to a copy would leave the chat state calling the old
    // functions.
    auto& seams = Chat::Seams();
    // Payload "tags:a,b" / "prefab:x" / "alarm:2" / "parsed:text"; "bad" does not parse.
    seams.ParseParam = [](MessageType type, const std::string& text) -> std::shared_ptr<Chat::IChatParam> {
      if (text == "bad") return nullptr;
      auto fake = std::make_shared<FakeParam>();
      fake->type = type;
      if (text.rfind("tags:", 0) == 0) {
        std::string rest = text.substr(5);
        size_t start = 0;
        // The bound includes the end of the text, so an empty list or a trailing comma gives an
        // empty tag. For "a,b" the comma at 1 yields "a", start becomes 2, and no further comma
        // yields "b" and ends the loop.
        while (start <= rest.size()) {
          const size_t comma = rest.find(',', start);
          fake->tags.push_back(rest.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
          if (comma == std::string::npos) break;
          start = comma + 1;
        }
      } else if (text.rfind("prefab:", 0) == 0) {
        fake->prefab = text.substr(7);
      } else if (text.rfind("alarm:", 0) == 0) {
        fake->alarm = std::stoi(text.substr(6));
        // Keeps the whole payload, so "alarm:2" is shown as "[GM] alarm:2" and differs from the
        // message text. The test can thus tell which of the two reached the notice.
        fake->parsed = "[GM] " + text;
      }
      // The aliasing constructor shares ownership with fake but exposes the address as the opaque
      // type. The object is therefore still destroyed as a FakeParam.
      return std::shared_ptr<Chat::IChatParam>(fake, reinterpret_cast<Chat::IChatParam*>(fake.get()));
    };
    seams.IsTagedID = [](const Chat::IChatParam& p, const std::string& id) {
      const auto& tags = Fake(p).tags;
      // Whole tags are compared, so "me" is not found in a longer tag that contains it.
      return std::find(tags.begin(), tags.end(), id) != tags.end();
    };
    seams.MegaphonePrefabName = [](const Chat::IChatParam& p) { return Fake(p).prefab; };
    seams.GMAlarm = [](const Chat::IChatParam& p) { return Fake(p).alarm; };
    seams.ParseMessage = [](const Chat::IChatParam& p, const std::string&) { return Fake(p).parsed; };
    seams.ShowTopNotice = [this](const std::string& text, const std::string& prefab) {
      // Text and prefab are joined into one entry, so a single comparison checks both and the
      // order of the notices.
      notices.push_back(text + "|" + prefab);
    };
    seams.IsBlocked = [](const std::string& id) { return id == "blocked"; };
    seams.GuildMasterName = [] { return std::string("Boss"); };
    // Keeps the callback instead of running it. The request stays outstanding until the test calls
    // complete(), which makes the waiting state visible.
    seams.GetPrevChattingMessage = [this](int32_t type, int64_t index, std::function<void()> done) {
      requests.push_back(std::to_string(type) + ":" + std::to_string(index));
      complete = std::move(done);
    };
  }

  // Builds a live notice. A nonzero deleted withdraws the message with that id, and param is the
  // payload text that the ParseParam seam understands.
  static std::shared_ptr<S::CHAT_MESSAGE_NOTIFY> Notice(const std::string& id, MessageType type,
                                                        const std::string& text, const std::string& from = "other",
                                                        int64_t time = kNow, int deleted = 0,
                                                        const std::string& param = "") {
    auto n = std::make_shared<S::CHAT_MESSAGE_NOTIFY>();
    n->object_id = id;
    n->chat_type = static_cast<int32_t>(type);
    n->message = text;
    n->account_id = from;
    n->timestamp = time;
    n->deleted = deleted;
    n->param = param;
    return n;
  }
  // Builds one history record. Its text is derived from the id, so it never equals the text of a
  // live notice used here.
  static P::ChattingMessage_S Log(const std::string& id, MessageType type, int deleted = 0,
                                  const std::string& from = "other") {
    P::ChattingMessage_S log;
    log.object_id = id;
    log.chat_type = static_cast<int32_t>(type);
    log.message = "log " + id;
    log.account_id = from;
    log.deleted = deleted;
    return log;
  }
  // Lists a channel in order. Placeholders have no id yet, so they appear as their text in
  // parentheses, such as "(same)".
  static std::vector<std::string> Ids(const Chat::MessageGroup& group) {
    std::vector<std::string> ids;
    for (const auto& m : group) ids.push_back(m->id.empty() ? "(" + m->content + ")" : m->id);
    return ids;
  }

  // 0 stands for no guild; the leader check depends on it.
  int32_t guildId = 0;
  std::vector<std::string> notices;
  std::vector<std::string> requests;
  // Empty until the first history request, and calling it before then throws. Each new request
  // replaces it.
  std::function<void()> complete;
  // Built anew with the fixture for each test, so channels start empty. As a member it is
  // constructed before SetUp installs the seams.
  Chat::MessageNotify chat;
};

// Covers routing by type, duplicates, blocked senders, the new and unread counters, and withdrawal
// by a second notice.
TEST_F(ChatStateTest, LiveNoticesEnterTheChannelsOfTheirType) {
  EXPECT_TRUE(chat.UpdateBy(Notice("m1", MessageType::All, "hello")));
  EXPECT_TRUE(chat.UpdateBy(Notice("g1", MessageType::GuildLevelup, "level")));
  EXPECT_TRUE(chat.UpdateBy(Notice("t1", MessageType::GuildTimeLine, "line")));
  // A private message belongs to no channel, but the update still counts.
  EXPECT_TRUE(chat.UpdateBy(Notice("p1", MessageType::PersonalChatting, "psst")));
  // The private message came after t1 but entered no channel, so the last receiving group did not
  // move.
  EXPECT_EQ(chat.lastReceiveGroup()->Id(), "timeline");
  // The same object again, not deleted: nothing changes in the channel.
  EXPECT_TRUE(chat.UpdateBy(Notice("m1", MessageType::All, "hello again")));
  // A blocked sender is dropped.
  EXPECT_FALSE(chat.UpdateBy(Notice("b1", MessageType::All, "spam", "blocked")));

  auto all = chat.GetMessageGroups(std::string("all"));
  EXPECT_EQ(Ids(*all), (std::vector<std::string>{"m1"}));
  // The first text survives: a repeated id does not overwrite the message already held.
  EXPECT_EQ((*all)[0]->content, "hello");
  EXPECT_TRUE((*all)[0]->isNew);
  EXPECT_FALSE((*all)[0]->isRead);
  // The notice carries seconds, while the message stores the timer's converted epoch value.
  EXPECT_EQ((*all)[0]->time, Vantel::Utility::Timer::ToEpochFromSeconds(kNow));
  EXPECT_EQ(Ids(*chat.GetMessageGroups(std::string("guild"))), (std::vector<std::string>{"g1"}));
  // The integer overload looks up by channel number: 3 is vip, and 4 has no channel, which gives
  // null instead of a default group.
  EXPECT_EQ(chat.GetMessageGroups(3)->Id(), "vip");
  EXPECT_EQ(chat.GetMessageGroups(4), nullptr);
  // Counts m1, g1 and t1 over the channels. The private message, the repeated m1 and the blocked
  // sender add nothing.
  EXPECT_EQ(chat.newCount(), 3);
  all->SetUnNew();
  all->SetRead();
  // Only the "all" channel was marked, so g1 and t1 remain new.
  EXPECT_EQ(chat.newCount(), 2);
  EXPECT_EQ(all->unReadCount(), 0);

  // A deletion of a held message marks it withdrawn and records where it is.
  chat.UpdateBy(Notice("m2", MessageType::All, "second"));
  EXPECT_TRUE(chat.UpdateBy(Notice("m2", MessageType::All, "second", "other", kNow, 1)));
  EXPECT_TRUE((*all)[1]->isCancel);
  ASSERT_EQ(all->CancelCount(), 1);
  // The key is the message's position in the channel: m1 is at 0 and m2 at 1.
  EXPECT_EQ(all->DicCanceled().begin()->first, 1);
  all->ResetCancelCount();
  EXPECT_EQ(all->CancelCount(), 0);
}

// History differs from live notices in three ways: it goes in front, it arrives already read, and
// it moves the cursor for the next request.
TEST_F(ChatStateTest, HistoryPagesGoInFrontOnceAndSetTheCursor) {
  chat.UpdateBy(Notice("live", MessageType::All, "now"));
  // Two usable records, one from a blocked sender and one whose id is already held live. The 42 is
  // the page's cursor.
  auto page = std::make_shared<P::ChattingMessages>(
      std::vector<P::ChattingMessage_S>{Log("h1", MessageType::All), Log("h2", MessageType::All),
                                        Log("x", MessageType::All, 0, "blocked"), Log("live", MessageType::All)},
      42);
  EXPECT_TRUE(chat.UpdateBy(page));
  auto all = chat.GetMessageGroups(std::string("all"));
  // Every record goes to the front: the last one of the page ends up first.
  EXPECT_EQ(Ids(*all), (std::vector<std::string>{"h2", "h1", "live"}));
  EXPECT_FALSE((*all)[0]->isNew);
  EXPECT_TRUE((*all)[0]->isRead);
  EXPECT_EQ(all->PrevIndex(), 42);
  // Only h1 and h2 count; the blocked record and the repeated "live" were not added.
  EXPECT_EQ(all->PrevCount(), 2);
  // Handing out the page's messages also empties the pending list, so a second call would not
  // deliver them again.
  auto prev = all->GetPrevMessages();
  ASSERT_EQ(prev.size(), 2u);
  EXPECT_EQ(prev[0]->id, "h2");
  EXPECT_EQ(all->PrevCount(), 0);

  // A repeated message marked deleted cancels the stored one.
  EXPECT_TRUE(chat.UpdateBy(std::make_shared<P::ChattingMessages>(
      std::vector<P::ChattingMessage_S>{Log("h1", MessageType::All, 1)}, 41)));
  EXPECT_EQ(Ids(*all).size(), 3u);
  // The cancelled message keeps its place at index 1 and is only flagged, so positions of the
  // others do not shift.
  EXPECT_TRUE((*all)[1]->isCancel);
  // The cursor follows the page even when it brought no new message.
  EXPECT_EQ(all->PrevIndex(), 41);
  // A page without records is reported as no change.
  EXPECT_FALSE(chat.UpdateBy(std::make_shared<P::ChattingMessages>()));
}

TEST_F(ChatStateTest, TheEchoReplacesOnlyTheFirstPlaceholderWithItsText) {
  auto all = chat.GetMessageGroups(std::string("all"));
  for (int i = 0; i < 2; ++i) {
    // Pushed directly, as two waiting messages with equal text, to show that one echo uses up just
    // one of them.
    all->push_back(std::make_shared<Chat::Message>(Chat::Message::Placeholder("same", "")));
  }
  // Equal text is not enough: a message from another account leaves both placeholders alone.
  chat.UpdateBy(Notice("o1", MessageType::All, "same", "someone else"));
  EXPECT_EQ(Ids(*all), (std::vector<std::string>{"(same)", "(same)", "o1"}));
  chat.UpdateBy(Notice("e1", MessageType::All, "same", "me"));
  // The echo is not put in the placeholder's position. The first "(same)" is removed and e1 goes
  // to the end, behind o1, which arrived earlier.
  EXPECT_EQ(Ids(*all), (std::vector<std::string>{"(same)", "o1", "e1"}));
  ASSERT_EQ(all->ReceiveMineCount(), 1);
  EXPECT_EQ(all->ReceiveMineList().at(0)->id, "e1");
  chat.UpdateBy(Notice("e2", MessageType::All, "same", "me"));
  EXPECT_EQ(Ids(*all), (std::vector<std::string>{"o1", "e1", "e2"}));

  const auto placeholder = Chat::Message::Placeholder("typed", "tags:all");
  EXPECT_EQ(placeholder.messageType, MessageType::ReceiveWaitMessage);
  EXPECT_EQ(placeholder.accountID, "me");
  EXPECT_TRUE(placeholder.isMine());
  EXPECT_TRUE(placeholder.id.empty());
  // No server time exists for a message still waiting, so the local clock supplies it.
  EXPECT_EQ(placeholder.time, Vantel::Utility::Timer::Now());
  ASSERT_NE(placeholder.param, nullptr);
  // The payload was parsed for the waiting type, not for the channel the player typed in.
  EXPECT_EQ(Fake(*placeholder.param).type, MessageType::ReceiveWaitMessage);
}

TEST_F(ChatStateTest, MegaphonesShowTopNoticesAndSystemOnesOnlyFromAlarmTwo) {
  // The prefab for a system megaphone comes from this table, since the "alarm:" payload carries
  // none; gm_notice is the name expected below.
  ASSERT_TRUE(Zov::Table::Manager::item_megaphone.LoadTable(
      R"([{"KEY":1,"PREFAB_NAME":"gm_notice"},{"KEY":2,"PREFAB_NAME":"other"}])", false));
  // Alarm 1 shows no top notice, yet s1 still enters the channel, as the id list below confirms.
  chat.UpdateBy(Notice("s1", MessageType::SystemMegaphone, "quiet", "gm", kNow, 0, "alarm:1"));
  EXPECT_TRUE(notices.empty());
  chat.UpdateBy(Notice("s2", MessageType::SystemMegaphone, "loud", "gm", kNow, 0, "alarm:2"));
  // A player's megaphone cannot open markup in the notice.
  chat.UpdateBy(Notice("m1", MessageType::Megaphone, "[FF0000]shout", "other", kNow, 0, "prefab:gold"));
  // The system notice uses the parsed payload text. For the player's shout, "[" becomes "[[]", so
  // "[FF0000]" is displayed as text.
  EXPECT_EQ(notices, (std::vector<std::string>{"[GM] alarm:2|gm_notice", "[[]FF0000]shout|gold"}));
  EXPECT_EQ(Ids(*chat.GetMessageGroups(std::string("all"))), (std::vector<std::string>{"s1", "s2", "m1"}));
  // Only the notice is escaped; the channel keeps the raw text.
  EXPECT_EQ(chat.GetMessageGroups(std::string("all"))->back()->content, "[FF0000]shout");
  // A payload that does not parse leaves the message without a parameter; it is kept.
  chat.UpdateBy(Notice("m2", MessageType::All, "plain", "other", kNow, 0, "bad"));
  EXPECT_EQ(chat.GetMessageGroups(std::string("all"))->back()->param, nullptr);
}

TEST_F(ChatStateTest, TheLastMessageWithGuildOpenTakesTheLaterOfGuildAndTimeline) {
  chat.SetLastMessageGroup(chat.GetMessageGroups(std::string("guild")));
  // With both guild and timeline empty there is no last message, so callers have to expect null.
  EXPECT_EQ(chat.lastMessage(), nullptr);
  chat.UpdateBy(Notice("t1", MessageType::GuildTimeLine, "line", "other", kNow));
  // The guild channel is open but empty, so the timeline's message is taken.
  EXPECT_EQ(chat.lastMessage()->id, "t1");
  chat.UpdateBy(Notice("g1", MessageType::Guild, "hi", "other", kNow));
  EXPECT_EQ(chat.lastMessage()->id, "g1");  // a tie keeps the guild message
  chat.UpdateBy(Notice("t2", MessageType::GuildTimeLine, "later", "other", kNow + 1));
  EXPECT_EQ(chat.lastMessage()->id, "t2");
  chat.SetLastMessageGroup(chat.GetMessageGroups(std::string("timeline")));
  EXPECT_EQ(chat.lastMessage()->id, "t2");
}

TEST_F(ChatStateTest, OneHistoryRequestAtATimeForTheOpenChannel) {
  // A history page is the way to give vip a cursor, here 9, which the request must then send.
  chat.UpdateBy(std::make_shared<P::ChattingMessages>(std::vector<P::ChattingMessage_S>{Log("v", MessageType::Vip)}, 9));
  chat.SetLastMessageGroup(chat.GetMessageGroups(std::string("vip")));
  chat.GetPrevChatMessage();
  EXPECT_TRUE(chat.isWaitReceiveData());
  // Ignored, because the first request has not completed.
  chat.GetPrevChatMessage();
  // Channel number 3 and cursor 9, sent once despite two calls.
  EXPECT_EQ(requests, (std::vector<std::string>{"3:9"}));
  // Completion alone lifts the wait; no page has to arrive for the next request to go out.
  complete();
  EXPECT_FALSE(chat.isWaitReceiveData());
  chat.GetPrevChatMessage();
  EXPECT_EQ(requests.size(), 2u);
}

TEST_F(ChatStateTest, ClearingGuildClearsTimelineAndResetsTheOpenChannel) {
  // One page may span channels: its records are sorted into guild, timeline and all by their type.
  chat.UpdateBy(std::make_shared<P::ChattingMessages>(
      std::vector<P::ChattingMessage_S>{Log("g", MessageType::Guild), Log("t", MessageType::GuildTimeLine),
                                        Log("a", MessageType::All)},
      5));
  // Opens the channel that is cleared only as a side effect, so the fallback to "all" is tested
  // for the timeline too.
  chat.SetLastMessageGroup(chat.GetMessageGroups(std::string("timeline")));
  chat.ClearMessageGroup("guild");
  EXPECT_TRUE(chat.GetMessageGroups(std::string("guild"))->empty());
  EXPECT_TRUE(chat.GetMessageGroups(std::string("timeline"))->empty());
  // The cursor is cleared from 5 to 0 along with the messages.
  EXPECT_EQ(chat.GetMessageGroups(std::string("timeline"))->PrevIndex(), 0);
  EXPECT_EQ(chat.lastMessageGroup()->Id(), "all");
  EXPECT_EQ(chat.lastReceiveGroup()->Id(), "all");
  EXPECT_EQ(chat.GetMessageGroups(std::string("all"))->size(), 1u);
  chat.ClearAllMessageGroup();
  // Clearing everything leaves no last receiving group, while the open channel remains "all". The
  // two pointers need separate null handling.
  EXPECT_EQ(chat.lastReceiveGroup(), nullptr);
  EXPECT_TRUE(chat.GetMessageGroups(std::string("all"))->empty());
  EXPECT_EQ(chat.lastMessageGroup()->Id(), "all");
}

TEST_F(ChatStateTest, ChannelLookupsNamesAndMessageFlags) {
  // The guild channel uses two different texts for name and prevName, while the timeline gives the
  // same text for both.
  ASSERT_TRUE(Zov::Table::Manager::str_table.LoadTable(
      R"([{"KEY":104578,"ENG":"Timeline"},{"KEY":102444,"ENG":"Guild"},{"KEY":100366,"ENG":"Guild chat"}])", false));
  auto timeline = chat.GetMessageGroups(std::string("timeline"));
  EXPECT_EQ(timeline->name(), "Timeline");
  EXPECT_EQ(timeline->prevName(), "Timeline");
  EXPECT_EQ(chat.GetMessageGroups(std::string("guild"))->prevName(), "Guild chat");
  EXPECT_EQ(chat.GetMessageGroupsByMessageType(MessageType::GuildScoutReportShare)->Id(), "guild");
  EXPECT_EQ(chat.GetMessageGroupsByMessageType(MessageType::PersonalChatting), nullptr);

  const std::vector<std::string> ids{"vip", "all"};
  // The result follows the order of the requested ids, not the order of the channels.
  auto groups = chat.GetMessagesGroups(&ids);
  ASSERT_TRUE(groups.has_value());
  ASSERT_EQ(groups->size(), 2u);
  EXPECT_EQ((*groups)[0]->Id(), "vip");
  EXPECT_EQ((*groups)[1]->Id(), "all");
  const std::vector<std::string> none;
  // An empty list and a null pointer both give no value, rather than an empty list of groups.
  EXPECT_FALSE(chat.GetMessagesGroups(&none).has_value());
  EXPECT_FALSE(chat.GetMessagesGroups(nullptr).has_value());
  // A group with an empty id matches nothing, not even an empty id.
  EXPECT_FALSE(Chat::MessageGroup("", 1, 0, {}).Equals(std::string("")));

  // Three tags to tell apart: "all" addresses everyone, "me" is the account id from SetUp, and
  // "you" is somebody else.
  chat.UpdateBy(Notice("a", MessageType::All, "@all hi", "Boss", kNow, 0, "tags:all"));
  chat.UpdateBy(Notice("b", MessageType::Guild, "@me", "x", kNow, 0, "tags:me"));
  chat.UpdateBy(Notice("c", MessageType::GuildBattleReportShare, "report", "x", kNow, 0, "tags:you"));
  auto all = chat.GetMessageGroups(std::string("all"));
  auto guild = chat.GetMessageGroups(std::string("guild"));
  EXPECT_TRUE((*all)[0]->isTagMe());
  EXPECT_TRUE((*guild)[0]->isTagMe());
  EXPECT_FALSE((*guild)[1]->isTagMe());
  // Only b counts, since c is tagged for another account.
  EXPECT_EQ(guild->tagMeCount(), 1);
  all->SetRead();
  EXPECT_FALSE((*all)[0]->isTagMe());  // a read message tags nobody
  // A shared battle report is held in the guild channel and counts both as a report and as guild
  // chat.
  EXPECT_TRUE((*guild)[1]->isReport());
  EXPECT_TRUE((*guild)[1]->isGuildChat());
  EXPECT_FALSE((*all)[0]->isGuildChat());
  // The leader is told by name, and only while the player is in a guild.
  (*all)[0]->senderName = "Boss";
  // The name already matches, but guildId is still 0. Setting it to 7 flips the answer on the same
  // message, so the flag is worked out when asked.
  EXPECT_FALSE((*all)[0]->isGuildLeader());
  guildId = 7;
  EXPECT_TRUE((*all)[0]->isGuildLeader());
}

TEST_F(ChatStateTest, TheStoreHoldsAFreshChatStateAfterEachReset) {
  Zov::Data::Manager::Reset();
  Zov::Data::Manager::UpdateSourceData({Notice("n1", MessageType::All, "hello")});
  auto held = Zov::Data::Manager::Common::ChatMessages();
  ASSERT_NE(held, nullptr);
  EXPECT_EQ(held->GetMessageGroups(std::string("all"))->size(), 1u);
  Zov::Data::Manager::Reset();
  // Fetched again after the reset; held was obtained before it and is not used to judge the new
  // state.
  EXPECT_TRUE(Zov::Data::Manager::Common::ChatMessages()->GetMessageGroups(std::string("all"))->empty());
}

TEST_F(ChatStateTest, TheMinimalChatTargetKeepsTheLastNotice) {
  Zov::Data::Target::ChatMessage last;
  // The dashes stand in both before any notice arrives and when the notice has no guild short
  // name.
  EXPECT_EQ(last.guild_short_name(), "---");
  auto notice = Notice("x", MessageType::All, "text", "a");
  notice->sender_name = "Nick";
  // Overrides the type that Notice set; the number 4 must read back as MEGAPHONE.
  notice->chat_type = 4;
  EXPECT_TRUE(last.UpdateBy(notice));
  EXPECT_EQ(last.chat(), "text");
  EXPECT_EQ(last.nick(), "Nick");
  EXPECT_EQ(last.chat_type(), Zov::Data::Target::ChatMessage::CHAT_TYPE::MEGAPHONE);
  EXPECT_EQ(last.guild_short_name(), "---");
  // Changed on the notice itself with no second UpdateBy. The target keeps the shared record, so
  // later edits show through.
  notice->guild_short_name = "ABC";
  EXPECT_EQ(last.guild_short_name(), "ABC");
}

}  // namespace
