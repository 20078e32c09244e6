// A dark-zone edition's page from its template, answered as the development
// server answers: the state call for its edition then the ranking, the
// counts, prestige and rank, the targets; the refresh cool-down shown whole
// and cancelled by a setting of 0; the scout's question (none for a target
// already scouted) and the ticket purchase when no ticket is left.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <optional>
#include <vector>

#include "core/time/task_timer.h"
#include "core/ui/template_file.h"
#include "core/util/text/string_format.h"
#include "data/records/event_records.h"
#include "data/records/account_records.h"
#include "data/records/commander_records.h"
#include "data/records/guild_records.h"
#include "platform/widgets/player_text.h"
#include "data/store/manager.h"
#include "data/tables/commander_tables.h"
#include "data/tables/event_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/table_services.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "screens/events/darkzone/ui_dark_zone.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/table.h"
#include "screens/events/darkzone/ui_frame_challenge_list.h"
#include "screens/events/fleetinfo/ui_popup_fleet_info.h"
#include "screens/field/dispatch/ui_depart_setting.h"
#include "ui/framework/ui_content_page.h"
#include "ui/framework/sprite_cache.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/widgets/common/common_fixture.h"
#include "ui/widgets/icons/ui_icon_profile.h"

namespace DarkZonePageTest {
namespace {

namespace DZ = Zov::Scene::Ui::Content::Event::DarkZone;
namespace T = Zov::Table;
using Engine::Ref;
using Zov::Extension::ToLocalize;

constexpr const char* kInfo = "/api/user/period_event/dark_zone/info";
constexpr const char* kRanking = "/api/user/period_event/dark_zone/ranking";

// Gives the file's text unchanged, without adding a status. The name is relative to the normal
// edition's directory, so a sample of the deep edition is reached with "../". A file that cannot
// be opened gives an empty string.
std::string DarkZoneSample(const std::string& file) {
  const char* source = std::getenv("ZOV_SOURCE_DIR");
  std::ifstream in(std::string(source ? source : ".") + "/assets/devserver/web/api/user/period_event/dark_zone/" + file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

using Zov::Scene::Ui::Content::Field::Depart::UiDepartSetting;

// Holds what the tests share: the edition's settings, the sample answers, and the store and
// cool-down timer, which are process-wide and have to be put back after each test.
class DarkZonePageTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    // The dispatch settings of the fleet screens, bare: only what the dark
    // zone gives them is read here.
    Open({"UiDarkZone", "UiPopupFleetInfo"}, {UiFacadeTest::Frame<UiDepartSetting>("UiDepartSetting")});
    // The tests count on these numbers: 3 free scouts leave 2 after the one used in the sample, 5
    // is the count named in the ticket question, and 75 seconds is longer than a minute, so a
    // label showing only the seconds within the minute would be caught.
    ASSERT_TRUE(T::Manager::event_config.LoadTable(
        R"([{"KEY":"DARKZONE_EVENT_INFO_FREE_COUNT","VALUE":"3"},{"KEY":"DARKZONE_EVENT_INFO_CREDIT","VALUE":"50"},
            {"KEY":"DARKZONE_EVENT_ADD_CHALLENGE_COUNT","VALUE":"5"},{"KEY":"DARKZONE_EVENT_ADD_CHALLENGE_CREDIT","VALUE":"100"},
            {"KEY":"DARKZONE_EVENT_NEED_CREDIT_MUTIPLE","VALUE":"2"},{"KEY":"DARKZONE_EVENT_REFRESH_COOLTIME","VALUE":"75"}])",
        false));
    answers[kInfo] = DarkZoneSample("info.json");
    // Rank 0 in the answer is the case of a player without a rank.
    answers[kRanking] = R"({"status":0,"ranking_data":[],"my_ranking":{"account_id":"dev-account-1","rank":0,"point":0}})";
  }
  void TearDown() override {
    T::Manager::event_config.dicData.Clear();
    // The timer belongs to a shared instance and not to the page, so a cool-down left running
    // would hold the refresh button in the next test.
    Zov::TaskTimer::Instance()->Cancel(Zov::TaskTimerKey::DarkZoneExploreCoolTime);
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  Ref<DZ::UiDarkZone> OpenNormal() {
    auto page = Zov::UI_::OpenContent<DZ::UiDarkZone>();
    // Setting the edition is what starts the state call; an opened page without it has no edition
    // to ask for.
    if (page) page->SetDarkZoneType(DZ::EventDarkZoneType::Normal);
    // The ranking is asked for after the state has been answered, so each of the two calls gets
    // its own Settle.
    Settle();
    Settle();
    return page;
  }
  // An empty reference counts as not shown, and so does a widget below an inactive parent.
  static bool Shown(const Ref<Engine::Component>& c) { return c && c->sceneObject()->activeInHierarchy(); }
};

TEST_F(DarkZonePageTest, TheEditionsStateThenItsRankingFillThePage) {
  auto page = OpenNormal();
  ASSERT_TRUE(page);
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{kInfo, kRanking}));
  // The first body belongs to the state call, and its event type tells which edition was asked
  // for.
  EXPECT_NE(bodies[0].find(R"("event_type":"110")"), std::string::npos) << bodies[0];
  EXPECT_EQ(page->labelChallengeNumber->text(), "2");
  EXPECT_EQ(page->labelFreeScoutNumber->text(), "2") << "three free, one used";
  EXPECT_EQ(page->labelDefenseFleetForce->text(), "152,340");
  EXPECT_EQ(page->labelRanking->text(), "-") << "rank 0 is no rank";
  EXPECT_EQ(page->labelPrestigePoint->text(), "0");
  auto rows = page->uiframeChallengeList->Rows();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0]->AccountId(), "dz-target-1");
  // The guild tag stands in its own colour and [-] ends that colour before the name. The next
  // target has no guild, so its name stands without tag or brackets.
  EXPECT_EQ(rows[0]->labelName->text(), "[FFA400FF][ORB][-] Vega Rook");
  EXPECT_EQ(rows[1]->labelName->text(), "Iris Kade");
  EXPECT_EQ(rows[0]->labelForce->text(), "168,000");
  EXPECT_FALSE(Shown(page->uiframeChallengeList->widgetNoDefense));
  EXPECT_TRUE(Shown(page->buttonExplore));
}

// The opponents' list starts from its top at every new layout of its rows,
// not only when it is filled: a scrolled list laid out again shows its first
// opponent.
TEST_F(DarkZonePageTest, EveryNewLayoutOfTheOpponentsStartsTheListFromItsTop) {
  auto page = OpenNormal();
  ASSERT_TRUE(page);
  auto list = page->uiframeChallengeList;
  ASSERT_TRUE(list && list->scrollView && list->table);
  // The list has just been filled, so its position now is the top against which the later one is
  // compared.
  const auto top = list->scrollView->transform()->localPosition();
  list->scrollView->MoveRelative({0, 120, 0});
  // Makes sure the list has really moved; without this the last check would pass even if the new
  // layout did nothing.
  ASSERT_NE(list->scrollView->transform()->localPosition(), top);
  // Only the table is laid out again and the rows are not filled, so the return to the top must
  // come from the layout itself.
  list->table->Reposition();
  EXPECT_EQ(list->scrollView->transform()->localPosition(), top);
}

// Each opponent shows the commander's big picture of its profile: the
// commander's own picture for a commander key, the empty picture for none.
TEST_F(DarkZonePageTest, EachOpponentShowsItsCommandersBigPicture) {
  // The two commanders have different pictures, so the order expected below also shows that each
  // row looks up its own target's key.
  ASSERT_TRUE(T::Manager::commander_list.LoadTable(
      R"([{"KEY":"commander_list_1","PROFILE_IMAGE":"commander_face_1"},{"KEY":"commander_list_2","PROFILE_IMAGE":"commander_face_2"}])",
      false));
  // The pictures come from the UI bundle, here its templates.
  auto& seams = Zov::Scene::Ui::SpriteCacheSeamsOf();
  // The loader is shared by the process, so the former one is kept and put back after the rows
  // have been built.
  const auto savedLoad = seams.LoadAsset;
  seams.LoadAsset = [](BundleDefine::bundleKind, const std::string& name) {
    // The map keeps the loaded templates for as long as the program runs, so the prototypes handed
    // out do not lose their template. A name without a template gives an empty reference and is
    // tried again the next time.
    static std::map<std::string, std::shared_ptr<Engine::Template>> icons;
    auto& t = icons[name];
    if (!t) t = Vantel::Framework::TemplateFile::LoadTemplate("ui_frame/" + name);
    return t ? t->Prototype() : Ref<Engine::SceneObject>();
  };
  auto page = OpenNormal();
  ASSERT_TRUE(page);
  auto rows = page->uiframeChallengeList->Rows();
  // Put back before the checks below, as a failing ASSERT leaves the test at once and would skip a
  // later line.
  seams.LoadAsset = savedLoad;
  ASSERT_EQ(rows.size(), 3u);
  std::vector<std::string> pictures;
  for (const auto& row : rows) {
    auto icon = row->commanderbigProfile ? row->commanderbigProfile->IconProfile() : nullptr;
    pictures.push_back(icon && Shown(icon) && icon->SpriteIcon ? icon->SpriteIcon->spriteName : "<none>");
  }
  EXPECT_EQ(pictures, (std::vector<std::string>{"commander_face_2", "icon_commander_empty", "commander_face_1"}));
  // The fixture's TearDown empties only event_config, so this table has to be emptied here.
  T::Manager::commander_list.dicData.Clear();
}

TEST_F(DarkZonePageTest, TheRefreshCoolDownShowsItsWholeTimeAndASettingOfZeroCancelsIt) {
  auto page = OpenNormal();
  ASSERT_TRUE(page);
  TakeCalls();
  // The refresh is answered with the same state, so only the button and its label change during
  // this test.
  answers["/api/user/period_event/dark_zone/refresh_enemy"] = DarkZoneSample("info.json");
  Tap(page->buttonExplore);
  Settle();
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{"/api/user/period_event/dark_zone/refresh_enemy"});
  EXPECT_FALSE(page->buttonExplore->isEnabled());
  // The label is the number followed directly by the unit's text, with no minutes split off.
  EXPECT_EQ(page->labelExploreButton->text(), Zov::Text::Format("{0}{1}", 75, ToLocalize(101307)))
      << "seventy-five seconds read 75, not the 15 of a minute's remainder";
  // The same button is tapped while it is disabled; the tap may not reach the server.
  Tap(page->buttonExplore);
  Settle();
  EXPECT_TRUE(TakeCalls().empty()) << "no refresh while cooling down";

  // The wait runs out on the game clock; with a cool-down set to 0 the next
  // refresh leaves the button free.
  StepFrames(80, 1.0);
  EXPECT_TRUE(page->buttonExplore->isEnabled());
  EXPECT_EQ(page->labelExploreButton->text(), ToLocalize(100016));
  // The page stays open while the setting changes, so the cool-down has to be read at the refresh
  // and not kept from the page's opening.
  ASSERT_TRUE(T::Manager::event_config.LoadTable(R"([{"KEY":"DARKZONE_EVENT_REFRESH_COOLTIME","VALUE":"0"}])", false));
  Tap(page->buttonExplore);
  Settle();
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{"/api/user/period_event/dark_zone/refresh_enemy"});
  EXPECT_TRUE(page->buttonExplore->isEnabled()) << "a cool-down of 0 leaves the button free";
  EXPECT_EQ(page->labelExploreButton->text(), ToLocalize(100016));
}

// A cool-down setting past what a timer can count, up to the largest float,
// still holds the button for as long as a timer can run.
TEST_F(DarkZonePageTest, ACoolDownPastTheTimersRangeStillHoldsTheButton) {
  auto page = OpenNormal();
  ASSERT_TRUE(page);
  answers["/api/user/period_event/dark_zone/refresh_enemy"] = DarkZoneSample("info.json");
  // The first value is far beyond what 32 bits can count in seconds, and the second lies just
  // below the largest float, about 3.4e38.
  for (const char* setting : {"1e12", "3e38"}) {
    SCOPED_TRACE(setting);
    // The first pass leaves a cool-down running. It is cancelled and the page brought up to date,
    // so that the tap of the next pass meets a free button.
    Zov::TaskTimer::Instance()->Cancel(Zov::TaskTimerKey::DarkZoneExploreCoolTime);
    page->RefreshExploreCoolTime();
    ASSERT_TRUE(T::Manager::event_config.LoadTable(
        std::string(R"([{"KEY":"DARKZONE_EVENT_REFRESH_COOLTIME","VALUE":")") + setting + R"("}])", false));
    TakeCalls();
    Tap(page->buttonExplore);
    Settle();
    EXPECT_EQ(TakeCalls(), std::vector<std::string>{"/api/user/period_event/dark_zone/refresh_enemy"});
    EXPECT_FALSE(page->buttonExplore->isEnabled()) << "the cool-down runs";
    const std::string label = page->labelExploreButton->text();
    // The exact number is left open: the label only has to be long, which a wrapped or zero time
    // would not give, and to end with the unit's text.
    EXPECT_TRUE(label.size() > 12 && label.ends_with(ToLocalize(101307))) << label;
    Tap(page->buttonExplore);
    Settle();
    EXPECT_TRUE(TakeCalls().empty()) << "no refresh while cooling down";
  }
}

TEST_F(DarkZonePageTest, AScoutAsksFirstAndAChallengeWithoutTicketsOffersOne) {
  auto page = OpenNormal();
  ASSERT_TRUE(page);
  // Drops the calls of the opening, so the scout call stands alone in the list below.
  TakeCalls();
  auto rows = page->uiframeChallengeList->Rows();
  ASSERT_FALSE(rows.empty());
  Tap(rows[0]->buttonScout);
  ASSERT_EQ(ui->boxes.size(), 1u);
  EXPECT_EQ(ui->boxes[0].message, ToLocalize(101795));
  // Answers the box at index 0 with Yes; the scout call follows from this answer.
  ui->Close(0, Zov::Scene::Ui::Result::Yes);
  Settle();
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{"/api/user/period_event/dark_zone/scout"});
  EXPECT_NE(bodies.back().find(R"("target_account_id":"dz-target-1")"), std::string::npos) << bodies.back();

  // No ticket left: the challenge offers a purchase instead of the dispatch.
  std::string noTicket = DarkZoneSample("info.json");
  // The 18 characters are the length of "battle_ticket": 2 with its quotes and space, so the
  // sample has to hold a ticket count of one digit written in this way.
  noTicket.replace(noTicket.find("\"battle_ticket\": 2"), 18, "\"battle_ticket\": 0");
  answers[kInfo] = noTicket;
  // Setting the edition already shown asks for the state again, which is how the open page gets
  // the new ticket count.
  page->SetDarkZoneType(DZ::EventDarkZoneType::Normal);
  Settle();
  Settle();
  TakeCalls();
  // Clears the scout's question, so index 0 below is the box of the purchase.
  ui->boxes.clear();
  // The list has been filled again from the new answer, so the rows are fetched anew instead of
  // using the earlier references.
  rows = page->uiframeChallengeList->Rows();
  ASSERT_FALSE(rows.empty());
  Tap(rows[1]->buttonChallenge);
  ASSERT_EQ(ui->boxes.size(), 1u);
  // The 5 is DARKZONE_EVENT_ADD_CHALLENGE_COUNT from the fixture's settings.
  EXPECT_EQ(ui->boxes[0].message, Zov::Text::Format(ToLocalize(101794), 5));
  ui->Close(0, Zov::Scene::Ui::Result::Yes);
  Settle();
  const auto calls = TakeCalls();
  ASSERT_FALSE(calls.empty());
  // Only the first call is fixed; others may follow the purchase.
  EXPECT_EQ(calls.front(), "/api/user/period_event/dark_zone/battle_ticket/buy");
  // The bought ticket goes to the chosen target: the dispatch opens on it.
  auto settings = Zov::UI_::GetTopContent<UiDepartSetting>();
  ASSERT_TRUE(settings);
  ASSERT_TRUE(settings->target());
  // The second row was tapped before the question appeared, so its target has to be remembered
  // through the box and the purchase.
  EXPECT_EQ(settings->target()->id, std::optional<std::string>("dz-target-2"));
  EXPECT_EQ(settings->target()->name, "Iris Kade");
}

// The page's nickname: the guild tag in its colour, then the name as typed,
// then the sector for the deep edition only.
TEST_F(DarkZonePageTest, TheNicknameShowsTheGuildTagAndTheDeepEditionsSector) {
  namespace P = Zov::Data::Source::Packet;
  auto account = std::make_shared<P::Account>();
  account->account_id = "dev-account-1";
  account->server_id = 12;
  auto commander = std::make_shared<P::Commander>();
  // The name contains something that looks like markup, so a name put into the label without
  // escaping would fail the comparison.
  commander->nickname = "Rook[b]";
  auto guild = std::make_shared<P::Guild>();
  guild->guild_id = 7;
  guild->short_name = "OTH";
  guild->permissions = {0, 0, 0, 0};
  // The guild's id 7 is also the one in the player's membership record, which ties the tag OTH to
  // the player.
  Zov::Data::Manager::UpdateSourceData({account, commander, std::make_shared<P::MyGuild>(7, 1), guild});
  // The deep edition has its own paths, so it needs its own answers; the ranking's content does
  // not matter here and is reused.
  answers["/api/user/period_event/dark_zone_deep/info"] = DarkZoneSample("../dark_zone_deep/info.json");
  answers["/api/user/period_event/dark_zone_deep/ranking"] = answers[kRanking];
  struct Case {
    DZ::EventDarkZoneType edition;
    std::string sector;
  };
  // The account's sector is 12 in both passes, so its absence in the first comes from the edition
  // and not from missing data.
  for (const auto& c : {Case{DZ::EventDarkZoneType::Normal, ""}, Case{DZ::EventDarkZoneType::Deep, " #12"}}) {
    SCOPED_TRACE(c.sector);
    auto page = Zov::UI_::OpenContent<DZ::UiDarkZone>();
    ASSERT_TRUE(page);
    page->SetDarkZoneType(c.edition);
    Settle();
    Settle();
    // The tag's colour codes stay markup while the nickname goes through EscapeMarkup; the sector
    // follows the name with a space before it.
    EXPECT_EQ(page->labelNickname->text(), "[FFA400FF][OTH][-]" + Widgets::EscapeMarkup("Rook[b]") + c.sector);
  }
}

// A computer opponent's name is a text template: its scout information
// shows the name the template gives, as its row does.
TEST_F(DarkZonePageTest, AScoutedComputerOpponentIsNamedByItsTextTemplate) {
  auto& services = T::TableServices();
  const auto savedParse = services.parseParam;
  // Only this one template is resolved and any other text comes back unchanged, so the names of
  // the other opponents stay as they are.
  services.parseParam = [](const std::string& text) { return text == "{@string/777}" ? std::string("Guardian") : text; };
  std::string scouted = DarkZoneSample("info.json");
  // The lengths 11 and 16 are those of the quoted name and of the empty scout list, so both texts
  // must stand in the sample exactly as searched for. The second change puts this target among
  // those already scouted.
  scouted.replace(scouted.find("\"Iris Kade\""), 11, "\"{@string/777}\"");
  scouted.replace(scouted.find("\"scout_list\": []"), 16,
                  R"("scout_list": [{"account_id":"dz-target-2","equip":{},"captains":{},"ships":{},"convergence":0,"battery":0}])");
  answers[kInfo] = scouted;
  auto page = OpenNormal();
  ASSERT_TRUE(page);
  auto rows = page->uiframeChallengeList->Rows();
  ASSERT_GE(rows.size(), 2u);
  Tap(rows[1]->buttonScout);
  // The popup needs some frames to open, so it is looked up only after them.
  StepFrames(25);
  EXPECT_TRUE(ui->boxes.empty()) << "already scouted: no question";
  auto info = Zov::UI_::GetPopUp<Zov::Scene::Ui::Content::Event::DrakZone::UiPopupFleetInfo>();
  ASSERT_TRUE(info && info->IsOpened());
  // A search from position 0 only tests the beginning, so text after the name is allowed.
  EXPECT_EQ(info->labelNickname->text().rfind("Guardian", 0), 0u) << info->labelNickname->text();
  services.parseParam = savedParse;
}

TEST_F(DarkZonePageTest, WithoutADefenceFleetTheHintOpensTheDispatchSettingsOnThisEditionsFleet) {
  std::string noFleet = DarkZoneSample("info.json");
  const size_t from = noFleet.find("\"target_list\": [");
  // The first closing bracket after the list's start is taken as its end, so the targets in the
  // sample may not contain lists of their own.
  const size_t to = noFleet.find(']', from);
  ASSERT_NE(from, std::string::npos);
  // The added 1 takes in the closing bracket as well, so the whole list is replaced by an empty
  // one.
  noFleet.replace(from, to + 1 - from, "\"target_list\": []");
  answers[kInfo] = noFleet;
  auto page = OpenNormal();
  ASSERT_TRUE(page);
  EXPECT_TRUE(page->uiframeChallengeList->Rows().empty());
  ASSERT_TRUE(Shown(page->uiframeChallengeList->widgetNoDefense)) << "no defence fleet set";
  EXPECT_EQ(page->uiframeChallengeList->labelNoDefense->text(), ToLocalize(101805));
  Tap(page->uiframeChallengeList->buttonNoDefense);
  auto settings = Zov::UI_::GetTopContent<UiDepartSetting>();
  ASSERT_TRUE(settings) << "the dispatch settings are the top content";
  // The dispatch settings sit inside a content page, and it is this shell that carries the title
  // and is closed below.
  auto shell = settings->sceneObject()->GetComponentInParent<Zov::Scene::Ui::UiContentPage>();
  ASSERT_TRUE(shell && shell->Contents);
  EXPECT_EQ(shell->Contents->Title, ToLocalize(102513));
  EXPECT_EQ(settings->ActionType(), UiDepartSetting::EActionType::darkzone_defense) << "the normal edition's fleet";
  shell->Close();
  Settle();

  // The list emptied by its page hides the hint as well.
  page->uiframeChallengeList->SetEmpty();
  EXPECT_FALSE(Shown(page->uiframeChallengeList->widgetNoDefense));
}

TEST_F(DarkZonePageTest, AChallengeWithATicketAndTheDefenceButtonOpenTheDispatchForThisEdition) {
  auto page = OpenNormal();
  ASSERT_TRUE(page);
  auto rows = page->uiframeChallengeList->Rows();
  ASSERT_EQ(rows.size(), 3u);
  Tap(rows[0]->buttonChallenge);
  auto settings = Zov::UI_::GetTopContent<UiDepartSetting>();
  ASSERT_TRUE(settings) << "two tickets held: the dispatch opens at once";
  auto shell = settings->sceneObject()->GetComponentInParent<Zov::Scene::Ui::UiContentPage>();
  ASSERT_TRUE(shell && shell->Contents);
  EXPECT_EQ(shell->Contents->Title, ToLocalize(102513));
  EXPECT_EQ(settings->ActionType(), UiDepartSetting::EActionType::darkzone_challenge);
  ASSERT_TRUE(settings->target());
  EXPECT_EQ(settings->target()->id, std::optional<std::string>("dz-target-1"));
  // The dispatch gets the guild tag as plain text, unlike the row's label, which adds colour codes
  // around it.
  EXPECT_EQ(settings->target()->name, "[ORB] Vega Rook") << "the target's full name";

  // The dispatch is closed first, so that the page's own button can be tapped and the settings
  // found next are those it opened.
  shell->Close();
  Settle();
  Tap(page->buttonDefenseFleet);
  settings = Zov::UI_::GetTopContent<UiDepartSetting>();
  ASSERT_TRUE(settings);
  // The same screen is used for both purposes, so the action type is what tells the defence fleet
  // from the challenge.
  EXPECT_EQ(settings->ActionType(), UiDepartSetting::EActionType::darkzone_defense);
}

}  // namespace
}  // namespace DarkZonePageTest
