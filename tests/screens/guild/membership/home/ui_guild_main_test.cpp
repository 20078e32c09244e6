// The guild home page from its template as a member opens it (the HUD's guild
// button), its summary from the client state, the notice edit through the
// text input popup, the records view with its location links, the badges and
// the controls' checks; and the text input popup on its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/x/x_json_parser.h"
#include "core/time/timer.h"
#include "data/records/account_records.h"
#include "data/records/council_records.h"
#include "data/records/record_context.h"
#include "data/records/fleet_records.h"
#include "data/records/guild_records.h"
#include "data/records/module_records.h"
#include "data/store/categories/guild.h"
#include "data/store/categories/module.h"
#include "data/store/local/local_seams.h"
#include "data/store/manager.h"
#include "data/tables/game_config_table.h"
#include "data/tables/guild_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/module_tables.h"
#include "data/tables/skill_tables.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/player_text.h"
#include "ui/framework/ui_facade.h"
#include "screens/guild/membership/home/frame_recorded.h"
#include "screens/guild/membership/home/ui_guild_main.h"
#include "screens/guild/membership/home/ui_popup_text_input.h"
#include "ui/hud/mainframe/ui_main_frame_corner_buttons.h"
#include "ui/framework/ui_small_behaviours.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_input.h"
#include "ui/widgets/common/common_fixture.h"
#include "ui/widgets/message_box.h"
#include "ui/widgets/icons/ui_icon_reddot.h"

namespace GuildMainTest {
namespace {

namespace P = Zov::Data::Source::Packet;
namespace GM = Zov::Scene::Ui::Content::Guild::GuildMain;
using Engine::Ref;
using V = std::vector<std::string>;

// Permission masks hold one bit per right, and this one is worth 8192. Join puts the mask at index
// 0 of the guild's permissions, the entry for rank 1. The one is widened to 64 bits before the
// shift, so the constant has the type Join takes.
constexpr int64_t kNoticeBit = int64_t{1} << 13;  // CHANGE_NOTICE
constexpr int64_t kInviteBit = int64_t{1} << 12;  // INVITE_MEMBER

// Builds one guild record. The type picks the sentence the page shows, the params fill its
// placeholders, and the time counts seconds since 1970 in UTC: 1709651045 is 2024-03-05 15:04:05.
P::GuildLog Log(int32_t type, std::vector<std::pair<std::string, std::string>> params, int64_t time) {
  P::GuildLog log;
  log.log_type = type;
  for (auto& [k, v] : params) log.log_params[k] = v;
  log.log_time = time;
  return log;
}

// Gives each test a player in guild 7, a fake server whose answers agree with the store, and a
// list that catches shortcuts instead of running them. A test calls Join first and OpenFromHud
// second, because the page reads the guild as it opens.
class GuildMainTest : public CommonWidgetsTest::CommonFixture {
 protected:
  // The base fixture is set up first, since the screens, tables and hooks below build on it.
  void SetUp() override {
    CommonFixture::SetUp();
    // The pages the home page's buttons open are loaded, so that one opened
    // by an answer that came too late shows.
    Open({"UiGuildMain", "UiPopupTextInput", "UiMainFrameGuild", "MessageBox", "UiGuildMember", "UiGuildKickback",
          "UiGuildBattle"});
    // The only known locale is "en", so a guild with another locale finds no language name.
    ASSERT_TRUE(Zov::Table::Manager::guild_language.LoadTable(R"([{"KEY":"en","_NAME":100502}])", false));
    // These limits come back in the expectations: 200 as the longest notice, 5 as the planet
    // capacity without buffs, and 10 as the command centre level for guild mail.
    ASSERT_TRUE(Zov::Table::Manager::game_config.LoadTable(
        R"([{"KEY":"GUILD_NOTICE_LIMIT","VALUE":"200"},{"KEY":"MAX_PLANET_BASE","VALUE":"5"},)"
        R"({"KEY":"GUILD_ALL_MAIL_LEVEL","VALUE":"10"}])",
        false));
    // The shortcut hooks outlive a single test, so the real ones are kept and put back in
    // TearDown. The replacements capture this fixture and must not stay installed after it is
    // gone.
    auto& local = Zov::Data::Local::LocalSeamsOf();
    savedSetTo = local.RunShortcutNodeSetTo;
    savedSetValues = local.RunShortcutNodeSetValues;
    local.RunShortcutNodeSetTo = [this](const std::string& node, const std::string& value) {
      shortcuts.push_back(node + " " + value);
    };
    // A node with several values becomes one line separated by spaces, the same form as the hook
    // above, so a test can compare whole lines whichever hook was used.
    local.RunShortcutNodeSetValues = [this](const std::string& node, const std::vector<std::string>& values) {
      std::string line = node;
      for (const auto& v : values) line += " " + v;
      shortcuts.push_back(line);
    };
  }
  // Undoes SetUp before the base fixture goes down. The module tables are cleared here too,
  // although only one test loads them, so that their rows cannot reach the next test.
  void TearDown() override {
    auto& local = Zov::Data::Local::LocalSeamsOf();
    local.RunShortcutNodeSetTo = savedSetTo;
    local.RunShortcutNodeSetValues = savedSetValues;
    Zov::Table::Manager::guild_language.dicData.Clear();
    Zov::Table::Manager::game_config.dicData.Clear();
    Zov::Table::Manager::module_base.dicData.Clear();
    Zov::Table::Manager::module_commandcenter.dicData.Clear();
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  // The player's guild: rank 1 with the given mask, and its records.
  void Join(int64_t rankOneMask, std::vector<P::GuildLog> logs = {}, const std::string& notice = "") {
    // The guild id has to match the one in MyGuild below; that match makes this the player's own
    // guild. The name and the master's name carry markup on purpose, to show that the page escapes
    // them.
    auto guild = std::make_shared<P::Guild>();
    guild->guild_id = 7;
    guild->name = "Star[FF0000]Fleet";
    guild->short_name = "SF";
    guild->master_name = "[u]Boss";
    guild->locale = "en";
    guild->nation = "KR";
    guild->emblem = "3";
    guild->member_count = 12;
    guild->max_member = 30;
    guild->force_value = 5'000'000'000;  // past 2^31
    guild->notice = notice;
    // Index 0 belongs to rank 1, the rank MyGuild gets below. The other three entries are 0, so a
    // right seen by the page can come only from the mask passed in.
    guild->permissions = {rankOneMask, 0, 0, 0};
    // The page reads the guild and its records again as it opens: the fake
    // server answers what the store holds.
    answers["/api/guild/info"] = R"({"status":0,"guild":)" + Zov::X::XJsonParser::ToJson(*guild) + "}";
    answers["/api/guild/action/log_list"] = R"({"status":0,"log_list":)" + Zov::X::XJsonParser::ToJson(logs) + "}";
    // The records are moved into the store here, so the JSON answer above has to be written first;
    // after the move the vector can no longer be relied on to hold them.
    Zov::Data::Manager::UpdateSourceData(
        {std::make_shared<P::MyGuild>(7, 1), guild, std::make_shared<P::GuildLogList>(std::move(logs))});
  }
  // Opened as the player opens it: the HUD's guild button reads the guild,
  // then opens the page.
  Ref<GM::UiGuildMain> OpenFromHud() {
    auto hud = Zov::UI_::Controllable()->OpenUiFrame<Zov::Scene::Ui::Content::MainFrame::UiMainFrameGuild>(false);
    // The fatal ASSERT macros need a function returning void, so this helper records the failure
    // and returns an empty reference. Callers assert on the page before using it.
    EXPECT_TRUE(hud);
    if (!hud) return {};
    StepFrames(2);
    Tap(hud->buttonGuild);
    Settle();
    hud->Close();
    StepFrames(2);
    return Zov::UI_::GetTopContent<GM::UiGuildMain>();
  }
  std::string Text(const Ref<Widgets::Label>& label) { return label ? label->text() : "<none>"; }
  // Asks for activity in the whole hierarchy: a control that is itself switched on but sits under
  // a hidden parent counts as not shown, and so does a null reference.
  template <class C>
  static bool Shown(const Ref<C>& c) { return c && c->sceneObject()->activeInHierarchy(); }
  static bool Shown(const Ref<Engine::SceneObject>& o) { return o && o->activeInHierarchy(); }

  // One line for each shortcut, in the order they ran: the node, then its values.
  std::vector<std::string> shortcuts;
  std::function<void(const std::string&, const std::string&)> savedSetTo;
  std::function<void(const std::string&, const std::vector<std::string>&)> savedSetValues;
};

// The guild has one record, no rights for rank 1 and an empty notice, so this covers the filled
// summary together with its fallback text and the hidden edit button.
TEST_F(GuildMainTest, TheHudsGuildButtonOpensTheSummaryOfTheOwnGuild) {
  // 2024-03-05 15:04:05 UTC.
  Join(0, {Log(101, {{"name", "[00FF00]Newbie"}}, 1709651045)}, "");
  auto page = OpenFromHud();
  ASSERT_TRUE(page) << "the guild button opens the home page";
  ASSERT_TRUE(page->IsOpened());
  // Player text stays text: no colour or underline markup gets through.
  EXPECT_EQ(Text(page->labelName), Widgets::EscapeMarkup("[SF]Star[FF0000]Fleet"));
  EXPECT_EQ(Text(page->labelMasterValue), Widgets::EscapeMarkup("[u]Boss"));
  // The value needs more than 32 bits, so a narrowing anywhere between the answer and the label
  // would change the digits.
  EXPECT_EQ(Text(page->labelPowerValue), "5,000,000,000");
  EXPECT_EQ(Text(page->labelMemberValue), "12/30");
  EXPECT_EQ(Text(page->labelNationValue), "KR");
  // "en" leads through the language table to text 100502, which reads "Language" here.
  EXPECT_EQ(Text(page->labelLanguageValue), "Language");
  EXPECT_EQ(Text(page->labelNotice), "Guild notice") << "an empty notice shows text 101694";
  EXPECT_EQ(Text(page->labelRecordText), Widgets::EscapeMarkup("[00FF00]Newbie") + " joined the guild.");
  // 15:04:05 in UTC becomes 03:04:05, with no mark for the afternoon.
  EXPECT_EQ(Text(page->labelRecordTime), "03:04:05") << "UTC on the twelve-hour clock";
  EXPECT_FALSE(Shown(page->buttonNoticeEdit)) << "no CHANGE_NOTICE";
  EXPECT_TRUE(Shown(page->widgetMenu));
  EXPECT_FALSE(Shown(page->scrollviewRecorded));
  // Waking up: the records, the council occupation and the guild refresh.
  const V sent = TakeCalls();
  // Each path is looked up on its own, because opening the page sends other calls as well and
  // their order is not part of what is checked.
  for (const char* path : {"/api/guild/action/log_list", "/api/council/occupy_info", "/api/user/account/refresh_guild/flag"}) {
    EXPECT_NE(std::find(sent.begin(), sent.end(), path), sent.end()) << path;
  }
}

TEST_F(GuildMainTest, AnUnknownLocaleAndANonNumberEmblemLeaveTheirFieldsAlone) {
  Join(0);
  auto page = OpenFromHud();
  ASSERT_TRUE(page);
  // A default guild with only the fields below set. It keeps id 7, so the update reaches the open
  // page as a change to the player's own guild.
  auto guild = std::make_shared<P::Guild>(*std::make_shared<P::Guild>());
  guild->guild_id = 7;
  // Neither value resolves: the language table has no row "xx", and "abc" is not a number.
  guild->locale = "xx";
  guild->emblem = "abc";
  guild->permissions = {0, 0, 0, 0};
  Zov::Data::Manager::UpdateSourceData({guild});
  StepFrames(2);
  EXPECT_EQ(Text(page->labelLanguageValue), "");
  EXPECT_EQ(Text(page->labelRecordText), "") << "no records: both labels empty";
  EXPECT_EQ(Text(page->labelRecordTime), "");
}

// Follows the notice from the edit button through the popup to the request, and from the answer
// back to the label on the page.
TEST_F(GuildMainTest, TheNoticeIsEditedThroughTheTextPopupWithTheTypedTextOnly) {
  Join(kNoticeBit, {}, "Old notice");
  auto page = OpenFromHud();
  ASSERT_TRUE(page);
  ASSERT_TRUE(Shown(page->buttonNoticeEdit));
  Tap(page->buttonNoticeEdit);
  StepFrames(25);
  auto popup = Zov::UI_::GetPopUp<GM::UiPopupTextInput>();
  ASSERT_TRUE(popup && popup->IsOpened());
  EXPECT_EQ(Text(popup->labelTitle), "Edit the notice");
  EXPECT_EQ(Text(popup->labelContent), "Old notice") << "the current notice as the first text";
  EXPECT_EQ(popup->inputContent->Value(), "") << "the first text is not the input's value";
  // The limit comes from the GUILD_NOTICE_LIMIT row, whose value is stored as a string.
  EXPECT_EQ(popup->inputContent->MaxCharacterCount(), 200);
  Type(popup->inputContent, "Raid at [b]nine");
  // Drops the calls made while opening the page, so the next TakeCalls returns only what the
  // confirming tap sends.
  TakeCalls();
  answers["/api/guild/edit/ad_notice"] = R"({"status":0,"result":true})";
  Tap(popup->buttonCenter);
  Settle();
  EXPECT_FALSE(popup->IsOpened()) << "auto close";
  const V sent = TakeCalls();
  ASSERT_EQ(std::count(sent.begin(), sent.end(), "/api/guild/edit/ad_notice"), 1);
  // Finds the body that belongs to the notice call by counting back from the end, so bodies left
  // by earlier calls do not matter. With 9 bodies, 2 calls just taken and the path first among
  // them, the index is 9 - 2 + 0 = 7.
  const std::string body = bodies[bodies.size() - sent.size() + static_cast<size_t>(
      std::find(sent.begin(), sent.end(), "/api/guild/edit/ad_notice") - sent.begin())];
  EXPECT_NE(body.find(R"("type":2)"), std::string::npos) << body;
  // The request carries the typed brackets unchanged; escaping happens only when the notice is
  // displayed.
  EXPECT_NE(body.find(R"("text":"Raid at [b]nine")"), std::string::npos) << body;
  // The success posts the notice, which refreshes the page, escaped.
  StepFrames(3);
  EXPECT_EQ(Text(page->labelNotice), Widgets::EscapeMarkup("Raid at [b]nine"));
}

TEST_F(GuildMainTest, TheRecordsViewListsEveryRecordWithLinksForTheLocationKinds) {
  // Each record stands for one case: a valid location, a location outside the field, a kind
  // without a text, and a location value that names the same place twice.
  Join(0, {Log(105, {{"name", "Ann"}, {"location", "12:345"}}, 1709651045),
           Log(106, {{"location", "1200:5"}}, 1709651045), Log(999, {}, 1709651045),
           Log(107, {{"location", "7:8 and 7:8"}}, 1709651045)});
  auto page = OpenFromHud();
  ASSERT_TRUE(page);
  Tap(page->buttonRecord);
  EXPECT_EQ(page->CurrentViewType(), GM::UiGuildMain::ScrollViewType::Recorded);
  EXPECT_FALSE(Shown(page->widgetMenu));
  EXPECT_FALSE(Shown(page->widgetBottomMenu));
  ASSERT_TRUE(Shown(page->scrollviewRecorded));
  // The record of unknown kind 999 still takes a cell, which stays blank, so the cell indexes
  // below match the order of the records.
  EXPECT_EQ(page->scrollviewRecorded->ItemCount(), 4);
  // Returns an empty reference when the view has no object at that index. The assertion below
  // checks all four cells before any label is read.
  auto cell = [&](int i) {
    auto object = page->scrollviewRecorded->GetSceneObjectByIndex(i);
    return object ? object->GetComponent<GM::FrameRecorded>() : Ref<GM::FrameRecorded>();
  };
  ASSERT_TRUE(cell(0) && cell(1) && cell(2) && cell(3));
  EXPECT_EQ(Text(cell(0)->labelContents), "Ann built a guild facility at [70A1FFFF][u][url=12:345]12:345[/url][/u][-].");
  // The list shows the date in front of the time, unlike the summary on the home page, which shows
  // the time alone.
  EXPECT_EQ(Text(cell(0)->labelTime), "03/05/2024 03:04:05");
  EXPECT_EQ(Text(cell(1)->labelContents), "The guild facility at 1200:5 is under attack.") << "1200 is no cell";
  EXPECT_EQ(Text(cell(2)->labelContents), "") << "a kind outside the table";
  // Both places in the value become links of their own, and the word between them stays plain
  // text.
  const std::string link = "[70A1FFFF][u][url=7:8]7:8[/url][/u][-]";
  EXPECT_EQ(Text(cell(3)->labelContents), "The guild facility at " + link + " and " + link + " was destroyed.");
  // Touching the link moves the field view there, in the own sector.
  TapLink(cell(0)->labelContents, "12:345");
  ASSERT_EQ(shortcuts.size(), 1u);
  // Searching backwards from position 0 makes this a prefix check. The coordinates 12:345 arrive
  // as two separate values, and the sector that follows them is left open.
  EXPECT_EQ(shortcuts[0].rfind("Zov.Shortcut.Node.SelectFieldPosition 12 345 ", 0), 0u) << shortcuts[0];
  // The record button and the close button both return to the menu.
  Tap(page->buttonCloseRecorded);
  EXPECT_TRUE(Shown(page->widgetMenu));
  EXPECT_FALSE(Shown(page->widgetCloseRecorded));
}

// A record time past the calendar's end (year 9999) is logged and shown as no
// time; the rest of the page still fills and its calls still go out.
TEST_F(GuildMainTest, ARecordTimeBeyondTheCalendarIsLoggedAndShownAsNone) {
  // This many seconds is about 9,500 years, which leads to a date after the year 11000.
  constexpr int64_t kBeyond = 300'000'000'000;
  // The record with the impossible time comes first because the home page shows the first one. The
  // ordinary record after it shows that the list goes on past the bad time.
  Join(kNoticeBit, {Log(101, {{"name", "Ann"}}, kBeyond), Log(101, {{"name", "Bob"}}, 1709651045)}, "Hello");
  // The capture has to exist before the page opens, since the message is written while the page
  // fills.
  ZovTest::LogCapture log;
  auto page = OpenFromHud();
  ASSERT_TRUE(page && page->IsOpened());
  // Only the time is left blank; the sentence of the same record still appears.
  EXPECT_EQ(Text(page->labelRecordText), "Ann joined the guild.");
  EXPECT_EQ(Text(page->labelRecordTime), "");
  EXPECT_EQ(Text(page->labelNotice), "Hello");
  EXPECT_TRUE(Shown(page->buttonNoticeEdit));
  // No planet is held, and the capacity is the 5 of MAX_PLANET_BASE because no buff is active.
  EXPECT_EQ(Text(page->labelPlanetCount), "0/5");
  const V sent = TakeCalls();
  EXPECT_NE(std::find(sent.begin(), sent.end(), "/api/council/occupy_info"), sent.end());
  EXPECT_TRUE(log.Contains("guild record of kind 101 at 300000000000 seconds lies outside the range of dates"));
  Tap(page->buttonRecord);
  auto cell = [&](int i) {
    auto object = page->scrollviewRecorded->GetSceneObjectByIndex(i);
    return object ? object->GetComponent<GM::FrameRecorded>() : Ref<GM::FrameRecorded>();
  };
  ASSERT_TRUE(cell(0) && cell(1));
  EXPECT_EQ(Text(cell(0)->labelContents), "Ann joined the guild.");
  EXPECT_EQ(Text(cell(0)->labelTime), "");
  EXPECT_EQ(Text(cell(1)->labelTime), "03/05/2024 03:04:05");
}

// The capacity ability is a float from the server: past the int's range the
// count shows the end of the range, neither wrapped nor undefined.
TEST_F(GuildMainTest, ThePlanetCapacityIsHeldToTheIntsRange) {
  // The row ties key 9113 to the max_planet ability. The buff below refers to it by that key, so
  // the table must be loaded before the page computes the capacity.
  ASSERT_TRUE(Zov::Table::Manager::ability_base.LoadTable(
      R"([{"KEY":9113,"ABILITY":"max_planet","TYPE":"all","TARGET":"none"}])", false));
  struct Case {
    float ability;
    const char* shown;
  };
  // The base capacity is 5. With 2.9 added the page shows 7, so the fraction is dropped and not
  // rounded up to 8. The other two values lie far outside the range and end at its upper and lower
  // limit.
  for (const Case& c : {Case{2.9f, "0/7"}, Case{1e20f, "0/2147483647"}, Case{-1e20f, "0/-2147483648"}}) {
    Join(0);
    P::StationBuff buff;
    buff.id = "capacity " + std::to_string(c.ability);  // a buff of its own: the last one is dropped
    buff.ability_key = 9113;
    buff.ability_value = c.ability;
    buff.end_time = 2'000'000'000;
    Zov::Data::Manager::UpdateSourceData({std::make_shared<P::StationBuffs>(std::vector<P::StationBuff>{buff})});
    auto page = OpenFromHud();
    ASSERT_TRUE(page && page->IsOpened());
    EXPECT_EQ(Text(page->labelPlanetCount), c.shown) << c.ability;
    // Closing the page makes the next round open it again through the HUD, so each capacity is
    // read by a fresh opening.
    page->Close();
    StepFrames(2);
  }
  // TearDown does not clear this table, so the test that loaded it does.
  Zov::Table::Manager::ability_base.dicData.Clear();
}

TEST_F(GuildMainTest, APooledRecordCellDropsTheLinkOfTheRecordItShowedBefore) {
  Join(0);
  auto page = OpenFromHud();
  ASSERT_TRUE(page);
  // The cell is taken straight from the page and filled by hand, which reuses one object for
  // several records just as a scrolling list does.
  auto cell = page->frameRecorded;
  ASSERT_TRUE(cell);
  cell->SetData(Log(105, {{"name", "Ann"}, {"location", "12:345"}}, 0), nullptr);
  auto handler = cell->labelContents->GetComponent<Zov::Scene::Ui::UiLabelClickEventHandler>();
  ASSERT_TRUE(handler && handler->onClickEvent);
  // Height of a cell with a short sentence, kept as the measure for the long one at the end.
  const int linkHeight = cell->Size();
  cell->SetData(Log(101, {{"name", "Bo"}}, 0), nullptr);
  // The handler component stays on the label, and only its callback is emptied. A callback left
  // behind would send a touch on the new record to the old location.
  EXPECT_FALSE(handler->onClickEvent) << "a plain record keeps no link";
  EXPECT_EQ(Text(cell->labelContents), "Bo joined the guild.");
  // A long text makes a taller cell.
  cell->SetData(Log(101, {{"name", std::string(400, 'x')}}, 0), nullptr);
  EXPECT_GT(cell->Size(), linkHeight);
}

// Goes through the controls with a player who lacks what they ask for: no right to invite, a
// command centre at level 3 where mail needs 10, no planet and no embassy.
TEST_F(GuildMainTest, TheControlsCheckPermissionAndLevelsBeforeTheyAct) {
  // A command centre below the guild mail level.
  auto cc = std::make_shared<P::commandcenter_module>();
  cc->module_id = "cc";
  cc->module_type = "commandcenter";
  cc->level = 3;
  ASSERT_TRUE(Zov::Table::Manager::module_base.LoadTable(R"([{"KEY":"commandcenter","UPGRADE":1}])", false));
  // The key joins the type and level of the module above: commandcenter and 3.
  ASSERT_TRUE(Zov::Table::Manager::module_commandcenter.LoadTable(R"([{"KEY":"commandcenter_3"}])", false));
  Zov::Data::Manager::Module::Resister(cc);
  Zov::Data::Manager::UpdateSourceData({cc});
  Join(0);
  auto page = OpenFromHud();
  ASSERT_TRUE(page);
  Tap(page->buttonInvite);
  // Asserted before back() is called, because back() on an empty list is undefined.
  ASSERT_FALSE(ui->toasts.empty());
  EXPECT_EQ(ui->toasts.back(), "You may not invite members.");
  Tap(page->buttonMail);
  EXPECT_EQ(ui->toasts.back(), "Opens at Command Center Lv.10.");
  // The mail button stopped at the level check and did not go on to the messenger.
  EXPECT_TRUE(shortcuts.empty());
  Tap(page->buttonPlanet);
  EXPECT_EQ(ui->toasts.back(), "The guild holds no planet.");
  Tap(page->buttonSupport);
  ASSERT_FALSE(ui->boxes.empty()) << "no embassy";
  EXPECT_EQ(ui->boxes.back().message, "Build an embassy first.");
  Tap(page->buttonMission);
  // Comparing the whole list also proves that none of the four taps before this one ran a
  // shortcut.
  EXPECT_EQ(shortcuts, V{"Zov.Shortcut.Node.Guild.OpenUiGuildMission accept"});
  // The members: the own guild in the own sector.
  TakeCalls();
  Tap(page->buttonMember);
  Settle();
  // The whole list is compared, so the tap must cause exactly one call.
  ASSERT_EQ(TakeCalls(), V{"/api/guild/members"});
  EXPECT_NE(bodies.back().find(R"("target_guild_id":7)"), std::string::npos) << bodies.back();
}

// The level check applies only to an existing command centre. With no such module in the store,
// the button opens the messenger at once.
TEST_F(GuildMainTest, WithoutACommandCentreTheMailGoesStraightToTheGuildMessenger) {
  Join(kInviteBit);
  auto page = OpenFromHud();
  ASSERT_TRUE(page);
  Tap(page->buttonMail);
  EXPECT_EQ(shortcuts, V{"Zov.Shortcut.Node.OpenUiMessenger GUILD"});
}

TEST_F(GuildMainTest, TheBadgesFollowTheGuildsCounts) {
  Join(0);
  auto page = OpenFromHud();
  ASSERT_TRUE(page);
  // Three requests from three different accounts. The badge is expected to count the requests, 3,
  // and not the 5 supports each of them allows.
  std::vector<P::GuildSupportData> support(3);
  for (size_t i = 0; i < support.size(); ++i) {
    support[i].id = static_cast<int32_t>(i) + 1;
    support[i].account_id = "mate-" + std::to_string(i);
    support[i].max_support_count = 5;
  }
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::GuildSupport>(support)});
  StepFrames(2);
  EXPECT_TRUE(Shown(page->reddotSupport));
  if (auto icon = page->reddotSupport->IconReddot()) {
    EXPECT_EQ(Text(icon->labelCount), "3");
  }
  EXPECT_FALSE(Shown(page->reddotStore)) << "the store never shows one";
}

// A call's callback can outlive the page that made it. Three calls are started, the page is
// closed, and only then do the answers come in.
TEST_F(GuildMainTest, AnswersThatArriveAfterThePageClosedOpenNothingAndChangeNothing) {
  Join(0);
  auto page = OpenFromHud();
  ASSERT_TRUE(page);
  // From here on the server holds every answer back until the page has closed.
  http->SetResponder([](const Engine::Net::HttpRequest&) { return std::optional<Engine::Net::HttpResponse>(); });
  // Requests made so far. The number is also the index of the first held request, which is where
  // the answering loop starts.
  const size_t sentBefore = http->Requests().size();
  Tap(page->buttonMember);    // the members, then the member page
  Tap(page->buttonKickback);  // the kickback status, then its page
  Tap(page->buttonBattle);    // the war status, then the battle page
  ASSERT_EQ(http->OpenCount(), 1u) << "one call on the wire, the others queued behind it";
  page->Close();
  StepFrames(3);
  ASSERT_FALSE(page->IsOpened());
  const std::string shownTotal = Text(page->labelMemberValue);
  // Every held answer now arrives, a success each, one after the other.
  size_t answered = sentBefore;
  // Answering one call lets the next queued one go out, so the number of requests grows during the
  // loop and is read again each time. The guard ends the loop after 20 rounds should calls keep
  // producing new ones.
  for (int guard = 0; guard < 20 && answered < http->Requests().size(); ++guard) {
    http->Respond(answered++, ZovTest::FakeHttpClient::Ok(R"({"status":0,"user_list":[]})"));
    Settle();
  }
  EXPECT_EQ(http->OpenCount(), 0u);
  EXPECT_EQ(http->Requests().size() - sentBefore, 3u) << "no further call went out";
  for (const char* screen : {"Zov.Scene.Ui.Content.Guild.GuildMember.UiGuildMember",
                             "Zov.Scene.Ui.Content.Guild.GuildBribery.UiGuildKickback",
                             "Zov.Scene.Ui.Content.Guild.GuildBattle.UiGuildBattle"}) {
    // The class is looked up by name, and the assertion makes sure it was found before it is
    // dereferenced.
    const auto type = Zov::UI_::FrameClassByName(screen);
    ASSERT_TRUE(type) << screen;
    EXPECT_FALSE(Zov::UI_::GetTopContent(*type)) << screen << " opened for a closed page";
  }
  EXPECT_FALSE(Zov::UI_::GetTopContent<GM::UiGuildMain>()) << "nothing reopened it";
  EXPECT_FALSE(page->IsOpened());
  EXPECT_EQ(Text(page->labelMemberValue), shownTotal);
  EXPECT_TRUE(ui->boxes.empty());
  EXPECT_TRUE(ui->toasts.empty());
}

// The consul appointment is offered to the master of the guild that holds
// the own sector's council while its election runs and no consul is named.
TEST_F(GuildMainTest, OnlyTheMasterOfTheHoldingGuildSeesTheAppointmentWhileTheElectionRuns) {
  constexpr int64_t kSector = 12;
  // Starts from the current providers and replaces only the server id, so the other lookups keep
  // working. Install returns the previous set, which goes back in after the loop.
  auto providers = P::RecordContext::Current();
  providers.MyServerId = [] { return kSector; };
  const auto saved = P::RecordContext::Install(providers);
  struct Case {
    const char* what;
    int32_t rank;
    int64_t holder;
    int64_t endFromNow;  // 0: no election end
    bool consul;
    bool offered;
  };
  // The first case meets every condition and is the only one with an offer. Each of the others
  // differs from it in a single condition, so a failure points to the check behind it. Rank 5 is
  // the master, and 7 is the player's guild.
  const Case cases[] = {
      {"the holding guild's master", 5, 7, 3600, false, true},
      {"an election that is over", 5, 7, -5, false, false},
      {"no election end", 5, 7, 0, false, false},
      {"a consul already named", 5, 7, 3600, true, false},
      {"an officer of the holding guild", 4, 7, 3600, false, false},
      {"the master of another guild", 5, 8, 3600, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Join stores the player with rank 1, so it has to run before the update below, which replaces
    // that rank with the one of the case.
    Join(0);
    auto council = std::make_shared<P::CouncilInfo>();
    council->server_id = kSector;
    if (c.consul) {
      council->consul = std::make_shared<P::AccountSummary>();
      council->consul->account_id = "consul";
    }
    const int64_t now = static_cast<int64_t>(Vantel::Utility::Timer::SynchronizedSecond());
    // The end is set relative to the synchronized clock. With now at 1000, an offset of 3600 gives
    // 4600 and -5 gives 995, while 0 stays 0 and stands for no end.
    const int64_t end = c.endFromNow ? now + c.endFromNow : 0;
    // The page asks for the occupation again as it fills: the server answers the same.
    answers["/api/council/occupy_info"] = R"({"status":0,"guild_id":)" + std::to_string(c.holder) +
                                          R"(,"account_id":"a","election_start_time":)" + std::to_string(now - 10) +
                                          R"(,"election_end_time":)" + std::to_string(end) + "}";
    Zov::Data::Manager::UpdateSourceData({std::make_shared<P::MyGuild>(7, c.rank), council,
                                          std::make_shared<P::CouncilOccupyInfo>(c.holder, "a", now - 10, end, 0, 0)});
    auto page = OpenFromHud();
    ASSERT_TRUE(page);
    EXPECT_EQ(Shown(page->buttonAppointment), c.offered);
    page->Close();
    StepFrames(3);
  }
  P::RecordContext::Install(saved);
}

// ---- the text input popup on its own ----

TEST_F(GuildMainTest, TheTextPopupHandsOverTheTypedTextAndStartsAfreshOnEveryOpen) {
  auto popup = OpenPopup<GM::UiPopupTextInput>();
  ASSERT_TRUE(popup);
  std::vector<std::string> got;
  // The Set call returns the popup, so calls can be chained. The Add call below joins its callback
  // to the first one, and both run in the order they were given.
  popup->SetOnClickCenterButton([&](const std::string& t) { got.push_back("a:" + t); }).SetContentFirstText("shown");
  popup->AddOnClickCenterButton([&](const std::string& t) { got.push_back("b:" + t); });
  Tap(popup->buttonCenter);
  // Nothing has been typed, so both callbacks receive an empty string although the popup displays
  // "shown".
  EXPECT_EQ(got, V({"a:", "b:"})) << "the first text is never handed over";
  EXPECT_TRUE(popup->IsOpened()) << "auto close is off until set";
  Type(popup->inputContent, "typed");
  // A box answered over it (a notice pushed while typing) keeps the text and
  // the callbacks.
  CloseABoxOver<Zov::Scene::Ui::Content::Popup::MessageBox>();
  got.clear();
  Tap(popup->buttonCenter);
  EXPECT_EQ(got, V({"a:typed", "b:typed"}));
  // Close(false) leaves the popup open, and only Close(true) really closes it.
  popup->Close(false);
  EXPECT_TRUE(popup->IsOpened());
  popup->Close(true);
  StepFrames(3);
  // Reopened from the pool: no callback, no typed text, no first text.
  auto again = OpenPopup<GM::UiPopupTextInput>();
  ASSERT_TRUE(again);
  EXPECT_EQ(again->inputContent->Value(), "");
  EXPECT_EQ(Text(again->labelContent), "");
  got.clear();
  Tap(again->buttonCenter);
  // The callbacks of the first opening write into the same list, so an entry here would mean that
  // one of them survived the closing.
  EXPECT_TRUE(got.empty());
  EXPECT_TRUE(again->IsOpened());
}

}  // namespace
}  // namespace GuildMainTest
