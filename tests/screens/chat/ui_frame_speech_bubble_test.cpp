// A bubble's taps as the player meets them: a shared scout report asks for
// the report with its category and opens the mail that holds it; a GM line
// opens no touch menu; another commander's picture asks for that commander;
// a map position in the text moves the map there.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "chat_fixture.h"
#include "data/records/commander_records.h"
#include "data/records/guild_records.h"
#include "data/state/social/guild_targets.h"
#include "data/records/module_records.h"
#include "data/store/categories/module.h"
#include "support/recording_ui.h"
#include "data/state/social/chat_state.h"
#include "core/time/timer.h"
#include "data/store/categories/common.h"
#include "data/store/local/chat_state.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "screens/chat/chatting_frames.h"
#include "screens/chat/chat_ui_seams.h"
#include "data/store/local/local_seams.h"
#include "screens/base/modules/controlcenter/ui_assemble_status.h"
#include "screens/chat/ui_popup_chatting_bubble_touch.h"
#include "ui/content/skin/ui_frame_skin_view.h"
#include "platform/engine/messages.h"
#include "ui/framework/popup_content.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_small_behaviours.h"
#include "ui/widgets/icons/ui_icon_profile.h"

namespace ChatTest {
namespace {

using V = std::vector<std::string>;
using Zov::Extension::ToLocalize;

class BubbleTest : public ChatFixture {
 protected:
  void SetUp() override {
    ChatFixture::SetUp();
    auto& local = Zov::Data::Local::LocalSeamsOf();
    local.RunShortcutNodeSetTo = [this](const std::string& node, const std::string& value) {
      nodes.push_back(node + " " + value);
    };
    local.RunShortcutNodeSetValues = [this](const std::string& node, const std::vector<std::string>& values) {
      std::string line = node;
      for (const auto& v : values) line += " " + v;
      nodes.push_back(line);
    };
  }
  static void SayWith(const std::string& id, int32_t type, const std::string& text, const std::string& param) {
    auto n = Notice(id, type, text, "Ann");
    n->param = param;
    Zov::Data::Manager::UpdateSourceData({n});
  }
  V nodes;
};

TEST_F(BubbleTest, ASharedScoutReportAsksForTheReportAndOpensItsMail) {
  JoinGuild(true);
  SayWith("r1", 1004, "scouted", R"({"report_id":"rep-9"})");
  answers["/api/user/share/report/view"] = R"({"status":0,"report":{"message_id":"mail-7"}})";
  auto page = OpenChat("guild");
  auto bubble = LastBubble(page);
  ASSERT_TRUE(bubble);
  TakeCalls();
  Tap(bubble->spriteBackground);
  Settle();
  ASSERT_EQ(TakeCalls(), V{"/api/user/share/report/view"});
  EXPECT_NE(bodies.back().find(R"("category":"scout")"), std::string::npos) << bodies.back();
  EXPECT_NE(bodies.back().find(R"("report_id":"rep-9")"), std::string::npos) << bodies.back();
  // The mail popup skips its read request: the report is someone else's.
  EXPECT_EQ(nodes, V{"Zov.Shortcut.Node.OpenUiPopupMail mail-7 True"});
  EXPECT_FALSE(Zov::UI_::GetPopUp<Ch::UiPopupChattingBubbleTouch>()) << "a share opens no touch menu";
}

TEST_F(BubbleTest, AShareAnswersOnlyWhileItsChatIsOpenWhateverMessagesCameMeanwhile) {
  JoinGuild(true);
  SayWith("r1", 1004, "scouted", R"({"report_id":"rep-9"})");
  const std::string report = R"({"status":0,"report":{"message_id":"mail-7"}})";
  http->SetResponder([this](const Engine::Net::HttpRequest& r) -> std::optional<Engine::Net::HttpResponse> {
    calls.push_back(r.url.substr(r.url.find("/api")));
    return std::nullopt;
  });
  auto page = OpenChat("guild");
  ASSERT_TRUE(LastBubble(page));
  TakeCalls();
  // A message arriving while the share is asked for redraws the list: the
  // answer still opens the shared mail.
  Tap(LastBubble(page)->spriteBackground);
  StepFrames(2);
  ASSERT_EQ(TakeCalls(), V{"/api/user/share/report/view"});
  Say("n1", 1000, "meanwhile", "Bob");
  StepFrames(3);
  http->Respond(http->Requests().size() - 1, ZovTest::FakeHttpClient::Ok(report));
  Settle();
  EXPECT_EQ(nodes, V{"Zov.Shortcut.Node.OpenUiPopupMail mail-7 True"});

  // Asked again and the chat closed before the answer: nothing opens over
  // whatever the player went to.
  nodes.clear();
  Ref<Ch::UiFrameSpeechBubble> share;
  for (const auto& row : Rows(page)) {
    if (auto b = row.As<Ch::UiFrameSpeechBubble>(); b && Plain(b->labelContents) == "scouted") share = b;
  }
  ASSERT_TRUE(share);
  Tap(share->spriteBackground);
  StepFrames(2);
  ASSERT_EQ(TakeCalls(), V{"/api/user/share/report/view"});
  page->Close();
  StepFrames(3);
  http->Respond(http->Requests().size() - 1, ZovTest::FakeHttpClient::Ok(report));
  Settle();
  EXPECT_TRUE(nodes.empty()) << ::testing::PrintToString(nodes);
}

TEST_F(BubbleTest, ASharedVoteResultAsksForTheVoteAndOpensItsScreenWithIt) {
  JoinGuild(true);
  std::vector<int32_t> opened;
  auto& seams = Ch::ChatUiSeamsOf();
  auto saved = seams.OpenGuildVoteResult;
  seams.OpenGuildVoteResult = [&opened](const P::GuildVoteInfo& vote) { opened.push_back(vote.id); };
  SayWith("v1", 1012, "vote shared", R"({"vote_id":42})");
  answers["/api/user/share/vote/view"] = R"({"status":1})";
  auto page = OpenChat("guild");
  auto bubble = LastBubble(page);
  ASSERT_TRUE(bubble);
  TakeCalls();
  Tap(bubble->spriteBackground);
  Settle();
  ASSERT_EQ(TakeCalls(), V{"/api/user/share/vote/view"});
  EXPECT_NE(bodies.back().find(R"("vote_id":42)"), std::string::npos) << bodies.back();
  EXPECT_TRUE(opened.empty()) << "a failed answer opens nothing";
  answers["/api/user/share/vote/view"] = R"({"status":0,"vote":{"id":42,"title":"Battle night"}})";
  Tap(bubble->spriteBackground);
  Settle();
  EXPECT_EQ(opened, std::vector<int32_t>{42}) << "the screen gets the vote the answer brought";
  seams.OpenGuildVoteResult = saved;
}

TEST_F(BubbleTest, AGmLineOpensNoMenuAndAnotherCommandersPictureAsksForThem) {
  SayWith("gm", 0, "maintenance soon", R"({"gm":1})");
  auto page = OpenChat();
  auto bubble = LastBubble(page);
  ASSERT_TRUE(bubble);
  Tap(bubble->spriteBackground);
  StepFrames(25);
  auto menu = Zov::UI_::GetPopUp<Ch::UiPopupChattingBubbleTouch>();
  EXPECT_FALSE(menu && menu->IsOpened());
  Say("p1", 0, "hi", "Bo");
  StepFrames(2);
  bubble = LastBubble(page);
  TakeCalls();
  Tap(bubble->iconprofile);
  Settle();
  ASSERT_EQ(TakeCalls(), V{"/api/commander/other_commander/info"});
  EXPECT_NE(bodies.back().find("acc-Bo"), std::string::npos) << bodies.back();
}

// A guild mate's request for resources opens the exchange's supply page on
// that mate, once the player has built an exchange and a fleet slot is free;
// without the exchange a box names the module it takes. The player's own
// request, and one of a player outside the guild, open nothing.
TEST_F(BubbleTest, AGuildMatesResourceRequestOpensTheSupplyPageOnThatMate) {
  JoinGuild(true);
  ASSERT_TRUE(Zov::Table::Manager::game_config.LoadTable(
      R"([{"KEY":"CHAT_MAX_COUNT","VALUE":"99"},{"KEY":"CHAT_MIN_LEVEL","VALUE":"0"},
          {"KEY":"CHAT_WARNING_MIN_TIME","VALUE":"3"},{"KEY":"CHAT_CANCEL_TIME","VALUE":"120"},
          {"KEY":"CHAT_WARNING_TOTAL_COOLTIME","VALUE":"30"},{"KEY":"FIELD_ACTION_SLOT_BASE_VALUE","VALUE":"2"}])",
      false));
  P::AccountSummary mate;
  mate.account_id = "acc-Ann";
  mate.name = "Ann";
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::GuildMemberList>(std::vector<P::AccountSummary>{mate})});
  auto exchange = std::make_shared<P::exchange_module>();
  exchange->module_id = "ex";
  exchange->module_type = "exchange";
  exchange->level = 0;
  Zov::Data::Manager::Module::Resister(exchange);
  Zov::Data::Manager::UpdateSourceData({exchange});
  SayWith("rq1", 1006, "need metal", "{}");
  auto page = OpenChat("guild");
  auto bubble = LastBubble(page);
  ASSERT_TRUE(bubble);

  Tap(bubble->spriteBackground);
  EXPECT_TRUE(nodes.empty()) << "no exchange built";
  ASSERT_FALSE(ui->boxes.empty());
  EXPECT_NE(ui->boxes.back().message.find("not built"), std::string::npos) << ui->boxes.back().message;
  ui->boxes.clear();

  exchange->level = 3;
  Zov::Data::Manager::UpdateSourceData({exchange});
  StepFrames(2);
  bubble = LastBubble(page);
  ASSERT_TRUE(bubble);
  Tap(bubble->spriteBackground);
  EXPECT_EQ(nodes, V{"Zov.Shortcut.Node.OpenUiExchangeSupply acc-Ann"});
  EXPECT_TRUE(ui->boxes.empty());
  nodes.clear();

  // A stranger's request, the player's own and a mate's without its
  // parameter ask for nothing.
  auto stranger = Notice("rq2", 1006, "need gas", "Zed");
  stranger->param = "{}";
  auto own = Notice("rq3", 1006, "need gas too", "me");
  own->param = "{}";
  auto bare = Notice("rq4", 1006, "need silver", "Ann");
  for (const auto& n : {stranger, own, bare}) {
    Zov::Data::Manager::UpdateSourceData({n});
    StepFrames(2);
    bubble = LastBubble(page);
    ASSERT_TRUE(bubble);
    Tap(bubble->spriteBackground);
  }
  EXPECT_TRUE(nodes.empty());
  EXPECT_TRUE(ui->boxes.empty());
}

// The name row: the guild tag before the name except in guild chat, the VIP
// mark from VIP 1, the badge in guild chat for the master and any position
// from 1; the translate button for another's line not sent to all languages.
TEST_F(BubbleTest, TheNameRowShowsTagVipAndBadgeByChannelAndTheTranslateButtonByLanguage) {
  JoinGuild(true);
  struct Case {
    int32_t type;  // 0 all, 1000 guild
    const char* tag;
    int32_t vip, position;
    const char* sender;
    const char* language;
    std::string name;
    bool vipShown, badgeShown;
    std::string badge;
    bool translate;
  };
  const Case cases[] = {
      {0, "ABC", 0, 0, "Ann", "ENG", "[ABC] Ann", false, false, "", true},
      {0, "", 2, 3, "Ann", "ALL", "Ann", true, false, "", false},
      {1000, "ABC", 0, 0, "Ann", "ENG", "Ann", false, false, "", true},
      {1000, "", 0, 5, "Ann", "ENG", "Ann", false, true, "", true},
      {1000, "", 0, 2, "Ann", "ENG", "Ann", false, true, ToLocalize(100091), true},
      {1000, "", 0, 0, "Boss", "ENG", "Boss", false, true, ToLocalize(101428), true},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + " " + c.sender + " " + std::to_string(c.position));
    auto notice = Notice("nr" + std::to_string(++n), c.type, "hi", c.sender);
    notice->guild_short_name = c.tag;
    notice->vip = c.vip;
    notice->guild_position = c.position;
    notice->language = c.language;
    Zov::Data::Manager::UpdateSourceData({notice});
    auto page = OpenChat(c.type == 1000 ? "guild" : "all");
    auto bubble = LastBubble(page);
    ASSERT_TRUE(bubble);
    EXPECT_EQ(Plain(bubble->labelName), c.name);
    EXPECT_EQ(bubble->labelVip->sceneObject()->activeSelf(), c.vipShown);
    EXPECT_EQ(bubble->widgetClanLeader->sceneObject()->activeSelf(), c.badgeShown);
    if (c.badgeShown) {
      EXPECT_EQ(Plain(bubble->labelClanLeader), c.badge);
    }
    EXPECT_EQ(bubble->buttonTranslate->sceneObject()->activeSelf(), c.translate);
  }
}

// A guild master's badge in guild chat: when its size changes (its text
// grows, say), the name row is laid out again around it.
TEST_F(BubbleTest, TheNameRowFollowsItsGuildBadgesSize) {
  JoinGuild(true);
  auto master = Notice("gm1", 1000, "orders", "Ann");
  master->guild_position = 1;
  Zov::Data::Manager::UpdateSourceData({master});
  auto page = OpenChat("guild");
  auto bubble = LastBubble(page);
  ASSERT_TRUE(bubble && bubble->widgetClanLeader);
  ASSERT_TRUE(bubble->widgetClanLeader->sceneObject()->activeSelf());
  EXPECT_EQ(Plain(bubble->labelClanLeader), ToLocalize(100090));
  const float before = bubble->widgetClanLeader->transform()->localPosition().x;
  bubble->widgetClanLeader->width(bubble->widgetClanLeader->width() + 100);
  StepFrames(2);
  EXPECT_NE(bubble->widgetClanLeader->transform()->localPosition().x, before) << "laid out again for its new size";
}

// The guild store's requests and a sector achievement run their node only
// with a parameter of their own kind; without one the tap does nothing.
TEST_F(BubbleTest, AShortcutMessageWithoutItsParameterOpensNothing) {
  auto& local = Zov::Data::Local::LocalSeamsOf();
  local.RunShortcutNode = [this](const std::string& node, bool, std::function<void()>) { nodes.push_back(node); };
  struct Case {
    int32_t type;
    const char* channel;
    const char* node;
  };
  const Case cases[] = {{1010, "guild", "Zov.Shortcut.Node.Guild.OpenUiGuildStore"},
                        {1011, "guild", "Zov.Shortcut.Node.Guild.OpenUiGuildStore"},
                        {18, "all", "Zov.Shortcut.Node.OpenUiAchievement"}};
  JoinGuild(true);
  int n = 0;
  for (const auto& c : cases) {
    auto page = OpenChat(c.channel);
    for (const std::string param : {"", "{}"}) {
      SCOPED_TRACE(std::to_string(c.type) + " '" + param + "'");
      SayWith("s" + std::to_string(++n), c.type, "look", param);
      StepFrames(2);
      auto bubble = LastBubble(page);
      ASSERT_TRUE(bubble);
      nodes.clear();
      Tap(bubble->spriteBackground);
      EXPECT_EQ(nodes, param.empty() ? V{} : V{c.node});
    }
  }
  local.RunShortcutNode = nullptr;
}

// A shared rally asks for its members by the rally's id; a refused answer
// opens no rally page.
TEST_F(BubbleTest, ASharedRallyAsksForItsMembersByTheRallysId) {
  JoinGuild(true);
  SayWith("as1", 1007, "join the rally", R"({"assemble_id":"rally-3"})");
  answers["/api/user/account/battle/get_assemble_member_list"] = R"({"status":5})";
  auto page = OpenChat("guild");
  auto bubble = LastBubble(page);
  ASSERT_TRUE(bubble);
  TakeCalls();
  Tap(bubble->spriteBackground);
  Settle();
  ASSERT_EQ(TakeCalls(), V{"/api/user/account/battle/get_assemble_member_list"});
  EXPECT_NE(bodies.back().find(R"("event_id":"rally-3")"), std::string::npos) << bodies.back();
  EXPECT_FALSE(Zov::UI_::GetTopContent<Zov::Scene::Ui::Content::Module::ControlCenter::UiAssembleStatus>());
}

// Each bubble wears its sender's chat-bubble skin, looked up by the sender and
// the message; a reused bubble takes the next message's.
TEST_F(BubbleTest, ABubbleWearsItsSendersChatSkin) {
  auto page = OpenChat();
  Say("s1", 0, "hi", "Ann");
  StepFrames(2);
  auto bubble = LastBubble(page);
  ASSERT_TRUE(bubble && bubble->skinview);
  EXPECT_EQ(bubble->skinview->SkinTypeKey(), 4) << "the chat-bubble kind of skin";
  EXPECT_EQ(bubble->skinview->accountId(), "acc-Anns1");
  EXPECT_EQ(bubble->skinview->suffix(), "");
  Say("s2", 0, "me again", "Bo");
  StepFrames(2);
  bubble = LastBubble(page);
  ASSERT_TRUE(bubble && bubble->skinview);
  EXPECT_EQ(bubble->skinview->accountId(), "acc-Bos2");
}

// The text a line shows is kept with the message for the rows that show it
// again as the list scrolls; it is built again when the tables load again
// (another language) or the line's text changes.
TEST_F(BubbleTest, ALinesShownTextFollowsATableLoadAndAChangedText) {
  const auto saved = Zov::Table::Manager::Hooks().getTable;
  auto named = std::make_shared<std::string>("Alpha base");
  Zov::Table::Manager::Hooks().getTable = [named](const std::string& name) {
    return name == "string" ? R"([{"KEY":190555,"ENG":")" + *named + R"("}])" : std::string();
  };
  Zov::Table::Manager::LoadAllTables();
  Zov::Data::Target::DataChat::Message line;
  line.content = "meet at {@string/190555} [FF0000]now";
  const std::string first = Zov::Scene::Ui::Content::Chatting::ChatDisplayText(line);
  EXPECT_NE(first.find("Alpha base"), std::string::npos) << first;
  EXPECT_EQ(first.find("[FF0000]"), std::string::npos) << "typed markup is escaped: " << first;
  EXPECT_EQ(Zov::Scene::Ui::Content::Chatting::ChatDisplayText(line), first);

  *named = "Beta base";
  Zov::Table::Manager::LoadAllTables();
  const std::string again = Zov::Scene::Ui::Content::Chatting::ChatDisplayText(line);
  EXPECT_NE(again.find("Beta base"), std::string::npos) << "the text of the last load: " << again;
  line.content = "plain words";
  EXPECT_EQ(Zov::Scene::Ui::Content::Chatting::ChatDisplayText(line), "plain words");

  Zov::Table::Manager::Hooks().getTable = saved;
  Zov::Table::Manager::LoadAllTables();
}

TEST_F(BubbleTest, AMapPositionInTheTextMovesTheMapThere) {
  auto page = OpenChat();
  // What a tapped link of the text hands the bubble.
  Say("l1", 0, "meet at 120:340", "Ann");
  StepFrames(2);
  auto bubble = LastBubble(page);
  ASSERT_TRUE(bubble);
  bubble->OnClickBubble(std::string("120:340"));
  ASSERT_EQ(nodes.size(), 1u);
  EXPECT_EQ(nodes[0], "Zov.Shortcut.Node.SelectFieldPosition 120 340  3");
  nodes.clear();
  bubble->OnClickBubble(std::string("12a:3"));
  EXPECT_TRUE(nodes.empty()) << "a link that is no position does nothing";
}

// A guild vote posted into a personal chat: its state runs until the vote's
// end and then reads ended; the body asks for the vote (an id that is no
// number asks nothing) and opens it on a good answer.
TEST_F(BubbleTest, APersonalChatsGuildVoteShowsItsStateUntilItsEndAndOpensTheVote) {
  std::vector<int32_t> opened;
  auto& seams = Ch::ChatUiSeamsOf();
  auto saved = seams.OpenGuildVoteResult;
  seams.OpenGuildVoteResult = [&opened](const P::GuildVoteInfo& vote) { opened.push_back(vote.id); };
  auto group = Zov::Data::Manager::Common::ChatMessages()->GetMessageGroups(std::string("all"));
  auto vote = Notice("pv1", 6001, "[b]Battle night", "Ann");
  vote->param = R"({"vote_id":"42","short_cut":0,"end_time":)" + std::to_string(kChatNow + 2) + "}";
  group->push_back(std::make_shared<Zov::Data::Target::DataChat::Message>(*vote));
  auto stale = Notice("pv2", 6001, "old vote", "Bo");
  stale->param = R"({"vote_id":"x7","short_cut":0,"end_time":)" + std::to_string(kChatNow - 10) + "}";
  group->push_back(std::make_shared<Zov::Data::Target::DataChat::Message>(*stale));
  auto page = OpenChat();
  ASSERT_TRUE(page);
  std::vector<Ref<Ch::UiFrameSpeechBubbleMessengerVote>> bubbles;
  for (const auto& row : Rows(page)) {
    if (auto b = row.As<Ch::UiFrameSpeechBubbleMessengerVote>()) bubbles.push_back(b);
  }
  ASSERT_EQ(bubbles.size(), 2u);
  EXPECT_EQ(Plain(bubbles[0]->labelVoteTitle), "Guild vote");
  EXPECT_EQ(Plain(bubbles[0]->labelContents), "[b]Battle night") << "the line is shown as typed";
  EXPECT_EQ(Plain(bubbles[0]->labelVoteStatus), "[Running]");
  EXPECT_EQ(Plain(bubbles[1]->labelVoteStatus), "[" + ToLocalize(100549) + "]") << "already over";
  RunFor(2.5);
  EXPECT_EQ(Plain(bubbles[0]->labelVoteStatus), "[" + ToLocalize(100549) + "]") << "over once its end passed";

  TakeCalls();
  Tap(bubbles[1]->spriteBackground);
  Settle();
  EXPECT_EQ(TakeCalls(), V{}) << "an id that is no number asks nothing";
  answers["/api/user/share/vote/view"] = R"({"status":0,"vote":{"id":42,"title":"Battle night"}})";
  Tap(bubbles[0]->spriteBackground);
  Settle();
  ASSERT_EQ(TakeCalls(), V{"/api/user/share/vote/view"});
  EXPECT_NE(bodies.back().find(R"("vote_id":42)"), std::string::npos) << bodies.back();
  EXPECT_EQ(opened, std::vector<int32_t>{42});

  // A message that comes while the vote is asked for redraws the list; the
  // answer still opens the vote.
  http->SetResponder([this](const Engine::Net::HttpRequest& r) -> std::optional<Engine::Net::HttpResponse> {
    calls.push_back(r.url.substr(r.url.find("/api")));
    return std::nullopt;
  });
  Tap(bubbles[0]->spriteBackground);
  StepFrames(2);
  ASSERT_EQ(TakeCalls(), V{"/api/user/share/vote/view"});
  Say("n1", 0, "meanwhile", "Bob");
  StepFrames(3);
  http->Respond(http->Requests().size() - 1,
                ZovTest::FakeHttpClient::Ok(R"({"status":0,"vote":{"id":42,"title":"Battle night"}})"));
  Settle();
  EXPECT_EQ(opened, (std::vector<int32_t>{42, 42}));
  seams.OpenGuildVoteResult = saved;
}

// A vote bubble that goes out of use stops its countdown: no timer of a
// closed chat keeps counting to the vote's end.
TEST_F(BubbleTest, AVoteBubbleStopsItsCountdownWhenItGoesOutOfUse) {
  auto group = Zov::Data::Manager::Common::ChatMessages()->GetMessageGroups(std::string("all"));
  auto vote = Notice("pv1", 6001, "Battle night", "Ann");
  vote->param = R"({"vote_id":"42","short_cut":0,"end_time":)" + std::to_string(kChatNow + 600) + "}";
  group->push_back(std::make_shared<Zov::Data::Target::DataChat::Message>(*vote));
  auto page = OpenChat();
  ASSERT_TRUE(page);
  Ref<Ch::UiFrameSpeechBubbleMessengerVote> bubble;
  for (const auto& row : Rows(page)) {
    if (auto b = row.As<Ch::UiFrameSpeechBubbleMessengerVote>()) bubble = b;
  }
  ASSERT_TRUE(bubble);
  ASSERT_EQ(Plain(bubble->labelVoteStatus), "[Running]");
  const size_t running = Vantel::Utility::Timer::LiveTimerCount();
  page->Close();
  StepFrames(25);
  ASSERT_FALSE(bubble->isActiveAndEnabled());
  EXPECT_EQ(Vantel::Utility::Timer::LiveTimerCount(), running - 1) << "the vote's countdown stopped";
}

// The guild's join page and the crafting item popup live in other areas;
// these stand-ins under their class names record what a bubble hands them.
class GuildJoinInfoStandIn : public Zov::Scene::Ui::UiPageForZov {
 public:
  void SetContent(int32_t guildId) { guilds.push_back(guildId); }
  std::vector<int32_t> guilds;
};
class CraftingItemInfoStandIn : public Zov::Scene::Ui::PopupContent {
 public:
  void SetContent(const std::pair<std::string, int32_t>& item) {
    items.push_back(item.first + " " + std::to_string(item.second));
  }
  std::vector<std::string> items;
};
class GuildInfoStandIn : public Zov::Scene::Ui::UiPageForZov {
 public:
  void SetContent(const std::pair<int64_t, std::shared_ptr<Zov::Data::Target::Guild>>& guild) {
    shown.push_back(std::to_string(guild.first) + " " + (guild.second ? std::to_string(guild.second->guild_id) : "none"));
  }
  std::vector<std::string> shown;
};
class CaptainOtherInfoStandIn : public Zov::Scene::Ui::PopupContent {
 public:
  void SetContent(const P::OtherHero& hero) { shown.push_back(hero.hero_id + " " + std::to_string(hero.level)); }
  std::vector<std::string> shown;
};
const bool kBubbleShareStandIns = [] {
  Engine::TemplateTypes::Register<CaptainOtherInfoStandIn>(
      "Zov.Scene.Ui.Content.Module.MotherTower.Popup.UiPopupCaptainOtherInfo")
      .Inherits<Zov::Scene::Ui::PopupContent>();
  Engine::Messages::Register<CaptainOtherInfoStandIn, const P::OtherHero&>("SetContent",
                                                                           &CaptainOtherInfoStandIn::SetContent);
  Engine::TemplateTypes::Register<GuildInfoStandIn>("Zov.Scene.Ui.Content.Guild.UiGuildInfo")
      .Inherits<Zov::Scene::Ui::UiPageForZov>();
  Engine::Messages::Register<GuildInfoStandIn, const std::pair<int64_t, std::shared_ptr<Zov::Data::Target::Guild>>&>(
      "SetContent", &GuildInfoStandIn::SetContent);
  Engine::TemplateTypes::Register<GuildJoinInfoStandIn>("Zov.Scene.Ui.Content.Guild.UiGuildJoinInfo")
      .Inherits<Zov::Scene::Ui::UiPageForZov>();
  Engine::Messages::Register<GuildJoinInfoStandIn, int32_t>("SetContent", &GuildJoinInfoStandIn::SetContent);
  Engine::TemplateTypes::Register<CraftingItemInfoStandIn>(
      "Zov.Scene.Ui.Content.Module.Crafting.Popup.UiPopupCraftingItemInfo")
      .Inherits<Zov::Scene::Ui::PopupContent>();
  Engine::Messages::Register<CraftingItemInfoStandIn, const std::pair<std::string, int32_t>&>(
      "SetContent", &CraftingItemInfoStandIn::SetContent);
  return true;
}();

class BubbleShareTest : public BubbleTest {
 protected:
  std::vector<std::shared_ptr<Engine::Template>> ExtraBuiltFrames() const override {
    (void)kBubbleShareStandIns;
    return {UiFacadeTest::Frame<GuildJoinInfoStandIn>("UiGuildJoinInfo"),
            UiFacadeTest::Frame<CraftingItemInfoStandIn>("UiPopupCraftingItemInfo"),
            UiFacadeTest::Frame<GuildInfoStandIn>("UiGuildInfo"),
            UiFacadeTest::Frame<CaptainOtherInfoStandIn>("UiPopupCaptainOtherInfo")};
  }
};

// A guild advertisement or a new guild's notice, for a player without a
// guild, opens the join page on that guild; a shared piece of equipment
// opens the item popup on that item and grade.
TEST_F(BubbleShareTest, AGuildNoticeOpensTheJoinPageOnItsGuildAndASharedItemItsPopup) {
  SayWith("ad1", 14, "join us", R"({"guild_id":55})");
  SayWith("gc1", 17, "a new guild", R"({"guild_id":66})");
  SayWith("eq1", 1, "look at this", R"({"item_key":"gun_01","grade":4})");
  auto page = OpenChat();
  ASSERT_TRUE(page);
  auto bubbleOf = [&page](const std::string& id) {
    Ref<Ch::UiFrameSpeechBubble> found;
    for (const auto& row : Rows(page)) {
      if (auto b = row.As<Ch::UiFrameSpeechBubble>(); b && b->MessageId() == id) found = b;
    }
    return found;
  };
  std::vector<int32_t> opened;
  for (const char* id : {"ad1", "gc1"}) {
    SCOPED_TRACE(id);
    auto bubble = bubbleOf(id);
    ASSERT_TRUE(bubble);
    Tap(bubble->spriteBackground);
    StepFrames(3);
    auto join = Zov::UI_::GetTopContent<GuildJoinInfoStandIn>();
    ASSERT_TRUE(join) << "the join page opens as content";
    // The page is pooled: the second tap reuses the first one's stand-in,
    // so each tap takes what it handed and leaves the record empty.
    for (int32_t g : join->guilds) opened.push_back(g);
    join->guilds.clear();
    join->Close();
    StepFrames(3);
  }
  EXPECT_EQ(opened, (std::vector<int32_t>{55, 66}));

  auto bubble = bubbleOf("eq1");
  ASSERT_TRUE(bubble);
  Tap(bubble->spriteBackground);
  StepFrames(25);
  auto popup = Zov::UI_::GetPopUp<CraftingItemInfoStandIn>();
  ASSERT_TRUE(popup && popup->IsOpened());
  EXPECT_EQ(popup->items, V{"gun_01 4"});
}

// A shared captain asks for that captain of its sender; a refused answer
// opens nothing, a good one the captain's popup with the captain it brought.
TEST_F(BubbleShareTest, ASharedCaptainAsksForItAndOpensItsPopupWithTheCaptainTheAnswerBrought) {
  SayWith("cap1", 2, "my captain", R"({"captain_id":"cap-7"})");
  auto page = OpenChat();
  ASSERT_TRUE(page);
  auto bubble = LastBubble(page);
  ASSERT_TRUE(bubble);
  answers["/api/user/share/captain/view"] = R"({"status":1})";
  TakeCalls();
  Tap(bubble->spriteBackground);
  StepFrames(25);
  ASSERT_EQ(TakeCalls(), V{"/api/user/share/captain/view"});
  EXPECT_NE(bodies.back().find(R"("account_id":"acc-Ann")"), std::string::npos) << bodies.back();
  EXPECT_NE(bodies.back().find(R"("captain_id":"cap-7")"), std::string::npos) << bodies.back();
  EXPECT_FALSE(Zov::UI_::GetPopUp<CaptainOtherInfoStandIn>()) << "a refused answer opens nothing";
  answers["/api/user/share/captain/view"] = R"({"status":0,"captain":{"hero_id":"rin_3","level":12}})";
  Tap(bubble->spriteBackground);
  StepFrames(25);
  auto popup = Zov::UI_::GetPopUp<CaptainOtherInfoStandIn>();
  ASSERT_TRUE(popup && popup->IsOpened());
  EXPECT_EQ(popup->shown, V{"rin_3 12"});
}

// Another guild's advertisement, for a player in a guild, asks for that guild
// and opens its information page on the guild the answer brought, of the
// player's own sector; a refused answer opens nothing.
TEST_F(BubbleShareTest, AnotherGuildsAdvertisementAsksForItAndShowsTheGuildTheAnswerBrought) {
  JoinGuild(true);
  SayWith("ad2", 14, "join us instead", R"({"guild_id":55})");
  auto page = OpenChat();
  auto bubble = LastBubble(page);
  ASSERT_TRUE(bubble);
  answers["/api/guild/info"] = R"({"status":3})";
  TakeCalls();
  Tap(bubble->spriteBackground);
  Settle();
  ASSERT_EQ(TakeCalls(), V{"/api/guild/info"});
  EXPECT_NE(bodies.back().find(R"("target_guild_id":55)"), std::string::npos) << bodies.back();
  EXPECT_FALSE(Zov::UI_::GetTopContent<GuildInfoStandIn>()) << "a refused answer opens nothing";

  answers["/api/guild/info"] = R"({"status":0,"guild":{"guild_id":55,"server_id":3,"guild_name":"Far","short_name":"FR"}})";
  Tap(bubble->spriteBackground);
  Settle();
  StepFrames(3);
  auto info = Zov::UI_::GetTopContent<GuildInfoStandIn>();
  ASSERT_TRUE(info);
  EXPECT_EQ(info->shown, V{"3 55"});
}

}  // namespace
}  // namespace ChatTest
