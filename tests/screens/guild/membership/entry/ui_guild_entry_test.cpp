// The guild entry page as a player without a guild opens it (the HUD's guild
// button), its search frame's paging and searching by taps and scrolls with
// the fake web, the applied marks following the join requests, and the
// founding popup's checks before and after the server's name checks.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "data/records/account_records.h"
#include "data/records/guild_records.h"
#include "data/state/social/guild_targets.h"
#include "data/store/categories/guild.h"
#include "data/store/manager.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "data/tables/system_tables.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/player_text.h"
#include "ui/framework/ui_facade.h"
#include "screens/guild/membership/entry/ui_guild_create_and_list.h"
#include "screens/guild/membership/entry/ui_guild_search.h"
#include "screens/guild/membership/entry/ui_popup_guild_create.h"
#include "screens/guild/membership/home/ui_guild_main.h"
#include "ui/hud/mainframe/ui_main_frame_corner_buttons.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_input.h"
#include "ui/widgets/common/common_fixture.h"
#include "ui/widgets/message_box.h"

namespace GuildEntryTest {
namespace {

namespace P = Zov::Data::Source::Packet;
namespace G = Zov::Scene::Ui::Content::Guild;
using Engine::Ref;
using V = std::vector<std::string>;

// A page of `count` guilds, ids from `first`.
std::string GuildPage(int count, int first = 1) {
  // Builds a guild list answer as JSON with consecutive ids: GuildPage(10, 11) holds guilds 11 to
  // 20, and a count of 0 gives an empty array. Tests tell pages apart by these ids, so a caller
  // that asks for a second page must pass the next free id, or the two pages would look alike.
  std::string list;
  for (int i = 0; i < count; ++i) {
    const int id = first + i;
    if (!list.empty()) list += ",";
    // The values here are picked for what the cells must cope with: a master name that holds
    // colour markup, and a force value of 3,000,000,000, which is above the signed 32-bit limit of
    // 2,147,483,647.
    list += R"({"guild_id":)" + std::to_string(id) + R"(,"name":"Guild )" + std::to_string(id) +
            R"(","short_name":"G)" + std::to_string(id % 100) +
            R"(","master_name":"[ff0000]M","member_count":3,"max_member":30,"force_value":3000000000,"emblem":"0"})";
  }
  return R"({"status":0,"guild_list":[)" + list + "]}";
}

class GuildEntryTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiGuildCreateAndList", "UiGuildSearch", "UiPopupGuildCreate", "UiGuildMain", "UiMainFrameGuild", "MessageBox"});
    // A failed load is fatal in SetUp, so the test body is then not run. The 500 is the cost that
    // the founding popup shows later.
    ASSERT_TRUE(Zov::Table::Manager::game_config.LoadTable(
        R"([{"KEY":"GUILD_CREATE_CASH","VALUE":"500"},{"KEY":"GUILD_INFO_TEXT_LIMIT","VALUE":"100"}])", false));
    // Ten guilds make a full first page, after which the list can still page on. A test that needs
    // another answer has to set it before the tap, scroll or opening that asks.
    answers["/api/guild/list"] = GuildPage(10);
  }
  void TearDown() override {
    // The tables and the data manager are static and outlive the fixture, so they are emptied here
    // before the next test starts.
    Zov::Table::Manager::game_config.dicData.Clear();
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  // A player who left a guild before: the HUD's guild button opens the entry page.
  Ref<G::UiGuildCreateAndList> OpenFromHud() {
    auto history = std::make_shared<P::AccountExtraInfo>();
    history->guild_join_history = 1;
    Zov::Data::Manager::UpdateSourceData({history});
    auto hud = Zov::UI_::Controllable()->OpenUiFrame<Zov::Scene::Ui::Content::MainFrame::UiMainFrameGuild>(false);
    // ASSERT_TRUE needs a function that returns void, so this helper records the failure with
    // EXPECT_TRUE and then returns an empty Ref. Callers must check the result themselves before
    // they use it.
    EXPECT_TRUE(hud);
    if (!hud) return {};
    StepFrames(2);
    Tap(hud->buttonGuild);
    Settle();
    hud->Close();
    StepFrames(2);
    return Zov::UI_::GetTopContent<G::UiGuildCreateAndList>();
  }
  Ref<G::UiGuildSearchItem> Cell(const Ref<G::UiGuildSearch>& search, int i) {
    // Gives an empty Ref when the scroll view has no object at the index. Tests that dereference
    // the result directly rely on the first page having filled cells 0 and 1.
    auto object = search->scrollview->GetSceneObjectByIndex(i);
    return object ? object->GetComponent<G::UiGuildSearchItem>() : Ref<G::UiGuildSearchItem>();
  }
  // Raises the scroll view's bottom event itself instead of dragging, so it works whatever the
  // scroll position or the length of the list.
  void ScrollToBottom(const Ref<G::UiGuildSearch>& search) { search->scrollview->onBottomScroll.Invoke(); }
  static std::string Text(const Ref<Widgets::Label>& l) { return l ? l->text() : "<none>"; }
  // True only if the object and its parents are active. A missing widget also counts as not shown,
  // so EXPECT_FALSE(Shown(x)) passes for a null x as well.
  template <class C>
  static bool Shown(const Ref<C>& c) { return c && c->sceneObject()->activeInHierarchy(); }
  // The body of the last call to `path` among those sent since the last take.
  std::string BodyOf(const V& sent, const std::string& path) {
    // The bodies pile up over the whole test, while `sent` holds only the calls since the last
    // take, so the two are lined up at their ends. With 7 bodies and 3 calls, sent[2] belongs to
    // bodies[6] and sent[0] to bodies[4]. This holds only if nothing more was sent after `sent`
    // was taken. Going backwards finds the latest call to the path, and the test before the
    // decrement ends the unsigned loop at 0.
    for (size_t i = sent.size(); i-- > 0;) {
      if (sent[i] == path) return bodies[bodies.size() - sent.size() + i];
    }
    // This text contains no JSON field, so a search for one in it fails, and the call that never
    // went out shows up as a failed expectation.
    return "<not sent>";
  }
};

TEST_F(GuildEntryTest, TheHudOpensTheEntryPageWithTheFirstPageOfGuilds) {
  auto page = OpenFromHud();
  ASSERT_TRUE(page) << "the entry page opens";
  auto search = page->Search();
  ASSERT_TRUE(search && search->IsOpened());
  // Taken once and kept, because taking empties the record: both endpoints and the body are
  // checked against this one copy.
  const V sent = TakeCalls();
  EXPECT_NE(std::find(sent.begin(), sent.end(), "/api/guild/list"), sent.end());
  EXPECT_NE(std::find(sent.begin(), sent.end(), "/api/guild/request/guild_list"), sent.end());
  EXPECT_NE(BodyOf(sent, "/api/guild/list").find(R"("page":1)"), std::string::npos);
  ASSERT_EQ(search->GuildList().size(), 10u);
  auto first = Cell(search, 0);
  ASSERT_TRUE(first);
  EXPECT_EQ(Text(first->labelName), Widgets::EscapeMarkup("[G1] Guild 1")) << "shows as typed";
  EXPECT_EQ(Text(first->labelMaster), Widgets::EscapeMarkup("[ff0000]M")) << "a name is text, not markup";
  EXPECT_EQ(Text(first->labelMember), "3/30");
  // A force value squeezed into 32 bits could not show this number.
  EXPECT_EQ(Text(first->labelPower), "3,000,000,000");
  EXPECT_EQ(Text(search->inputSearch->Label()), "Enter a guild name") << "the placeholder";
  EXPECT_FALSE(Shown(page->buttonJoinRequests)) << "no requests";
  EXPECT_FALSE(Shown(first->buttonApplied));
  EXPECT_FALSE(Shown(first->spriteEmblem)) << "no emblem number: no emblem, not a pooled cell's old one";
}

TEST_F(GuildEntryTest, TheJoinRequestsShowTheButtonAndTheCellsAppliedMark) {
  auto page = OpenFromHud();
  ASSERT_TRUE(page);
  // An application filed elsewhere: the request list's answer names guild 2.
  Zov::Data::Manager::UpdateSourceData(
      {std::make_shared<P::GuildJoinRequest>(std::vector<P::GuildSummary>{[] {
        // Only the id is filled in, as the mark is matched by guild id. Guild 2 is in cell 1,
        // because the page's ids start at 1 and the cells at 0.
        P::GuildSummary g;
        g.guild_id = 2;
        return g;
      }()})});
  // No tap and no new opening happens here: the open page and its cells have to pick up the
  // changed requests from the data store by themselves.
  StepFrames(3);
  EXPECT_TRUE(Shown(page->buttonJoinRequests));
  EXPECT_FALSE(Shown(Cell(page->Search(), 0)->buttonApplied));
  EXPECT_TRUE(Shown(Cell(page->Search(), 1)->buttonApplied));
  // The last request withdrawn.
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::GuildJoinRequest>(std::vector<P::GuildSummary>{})});
  StepFrames(3);
  EXPECT_FALSE(Shown(page->buttonJoinRequests));
  EXPECT_FALSE(Shown(Cell(page->Search(), 1)->buttonApplied));
}

TEST_F(GuildEntryTest, PagingStopsAtAShortPageAtAHundredGuildsAndWhileAPageIsOnItsWay) {
  // The three cases: one full page of 10 asks for more, a first page of 9 is short and so the
  // last, and ten full pages reach the limit of 100 guilds although the last page was full.
  const struct {
    int firstPage;
    int loadedPages;
    bool asks;
  } cases[] = {{10, 1, true}, {9, 1, false}, {10, 10, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.firstPage * 100 + c.loadedPages);
    // Set before the opening, since opening the page already asks for the first list.
    answers["/api/guild/list"] = GuildPage(c.firstPage);
    auto page = OpenFromHud();
    ASSERT_TRUE(page);
    auto search = page->Search();
    // Loads the remaining pages one at a time, with a Settle after each scroll because a scroll is
    // ignored while a page is still coming. For p = 1 the ids are 11 to 20, and for p = 9 they are
    // 91 to 100.
    for (int p = 1; p < c.loadedPages; ++p) {
      answers["/api/guild/list"] = GuildPage(10, p * 10 + 1);
      ScrollToBottom(search);
      Settle();
    }
    // Confirms the starting point before the scroll under test: the third case has 10 + 9 * 10 =
    // 100 guilds here.
    ASSERT_EQ(search->GuildList().size(), static_cast<size_t>(c.firstPage + (c.loadedPages - 1) * 10));
    TakeCalls();
    // A full page is ready even in the cases that must not ask, so a stop comes from the page's
    // own rule and not from a lack of guilds to load.
    answers["/api/guild/list"] = GuildPage(10, 500);
    ScrollToBottom(search);
    ScrollToBottom(search);  // a second scroll while the first page is on its way
    Settle();
    const V sent = TakeCalls();
    const auto asked = std::count(sent.begin(), sent.end(), "/api/guild/list");
    EXPECT_EQ(asked, c.asks ? 1 : 0);
    if (c.asks) {
      EXPECT_NE(BodyOf(sent, "/api/guild/list").find(R"("page":2)"), std::string::npos);
      EXPECT_EQ(search->Page(), 2);
      EXPECT_EQ(search->GuildList().size(), 20u) << "appended";
    }
    // The cases share one fixture, so each one closes its page and resets the data. Otherwise the
    // next opening would start from the guilds of the last case.
    page->Close();
    StepFrames(3);
    Zov::Data::Manager::Reset();
  }
}

// The next page's answer is dropped when the page closes before it arrives;
// the page opened again must still page on.
TEST_F(GuildEntryTest, APageClosedWhileTheNextPageWasOnItsWayPagesOnWhenOpenedAgain) {
  auto page = OpenFromHud();
  ASSERT_TRUE(page);
  auto search = page->Search();
  ASSERT_EQ(search->GuildList().size(), 10u);
  answers["/api/guild/list"] = GuildPage(10, 11);
  ScrollToBottom(search);
  // There is no Settle between the scroll and this close, so the answer is still pending when the
  // page goes away.
  page->Close();
  StepFrames(8);
  // Back to ids 1 to 10, because the new opening asks for the first page again.
  answers["/api/guild/list"] = GuildPage(10);
  auto again = OpenFromHud();
  ASSERT_TRUE(again);
  auto searchAgain = again->Search();
  ASSERT_TRUE(searchAgain);
  Settle();
  ASSERT_EQ(searchAgain->GuildList().size(), 10u);
  TakeCalls();
  answers["/api/guild/list"] = GuildPage(10, 11);
  // If the closed page's "on its way" state were carried over, this scroll would be ignored and
  // the count below would be 0.
  ScrollToBottom(searchAgain);
  Settle();
  const V sent = TakeCalls();
  EXPECT_EQ(std::count(sent.begin(), sent.end(), "/api/guild/list"), 1) << "the next page is asked for";
  EXPECT_EQ(searchAgain->GuildList().size(), 20u);
}

TEST_F(GuildEntryTest, ASearchWantsTwoCharactersAndAnEmptyAnswerSaysSo) {
  auto page = OpenFromHud();
  ASSERT_TRUE(page);
  auto search = page->Search();
  TakeCalls();
  Type(search->inputSearch, "a");
  Tap(search->buttonSearch);
  Settle();
  EXPECT_TRUE(TakeCalls().empty()) << "one character sends nothing";
  ASSERT_FALSE(ui->boxes.empty());
  EXPECT_EQ(ui->boxes.back().message, "Enter at least two characters.");
  answers["/api/guild/search"] = R"({"status":0,"guild_list":[]})";
  // Two characters is the shortest word that passes, so this tests the edge of the rule.
  Type(search->inputSearch, "ab");
  Tap(search->buttonSearch);
  Settle();
  const V sent = TakeCalls();
  ASSERT_EQ(sent, V{"/api/guild/search"});
  EXPECT_NE(bodies.back().find(R"("search_word":"ab")"), std::string::npos) << bodies.back();
  EXPECT_NE(bodies.back().find(R"("page":1)"), std::string::npos) << bodies.back();
  ASSERT_FALSE(ui->toasts.empty());
  EXPECT_EQ(ui->toasts.back(), "Nothing was found.");
  // The ten guilds listed before are gone: a search from the button replaces the list, even with
  // an empty result.
  EXPECT_TRUE(search->GuildList().empty());
}

TEST_F(GuildEntryTest, AnOlderSearchsAnswerDoesNotMixIntoANewerOnesList) {
  auto page = OpenFromHud();
  ASSERT_TRUE(page);
  auto search = page->Search();
  answers["/api/guild/search"] = GuildPage(3, 900);
  Type(search->inputSearch, "old");
  Tap(search->buttonSearch);  // its answer is still on the way
  Type(search->inputSearch, "");
  // An empty input is not held to the two-character rule: it asks for the plain list. The two
  // answers differ by id, 900 to 902 for the old word and 1 to 10 for the list, so a mix would
  // show as 13 guilds or a wrong first id.
  search->OnSearchButton();
  Settle();
  EXPECT_EQ(search->GuildList().size(), 10u) << "only the list of the newest search";
  EXPECT_EQ(search->GuildList().front().guild_id, 1);
}

// The next page is asked for the text in the input at the scroll, searched
// or not: a word typed since the list came searches, and its page is added
// to what is shown.
TEST_F(GuildEntryTest, TheNextPageSearchesForTheTextTypedSinceAndAddsToTheList) {
  auto page = OpenFromHud();
  ASSERT_TRUE(page);
  auto search = page->Search();
  ASSERT_EQ(search->GuildList().size(), 10u);
  // Typed but not searched: the button is left alone, so only the scroll can send the word.
  Type(search->inputSearch, "st");
  answers["/api/guild/search"] = GuildPage(10, 11);
  TakeCalls();
  ScrollToBottom(search);
  Settle();
  ASSERT_EQ(TakeCalls(), V{"/api/guild/search"});
  EXPECT_NE(bodies.back().find(R"("search_word":"st")"), std::string::npos) << bodies.back();
  // The page number goes on from the list already shown, so the first request for the new word is
  // for page 2.
  EXPECT_NE(bodies.back().find(R"("page":2)"), std::string::npos) << bodies.back();
  ASSERT_EQ(search->GuildList().size(), 20u);
  EXPECT_EQ(search->GuildList()[0].guild_id, 1) << "the old results stay";
  EXPECT_EQ(search->GuildList()[10].guild_id, 11);
}

TEST_F(GuildEntryTest, WithoutTheFoundingConditionTheCreateButtonExplains) {
  auto page = OpenFromHud();
  ASSERT_TRUE(page);
  Tap(page->buttonCreate);
  ASSERT_FALSE(ui->boxes.empty());
  // rfind with position 0 matches only at the start of the string, so this checks how the message
  // begins and leaves the rest open.
  EXPECT_EQ(ui->boxes.back().message.rfind("You cannot found a guild yet", 0), 0u);
  EXPECT_TRUE(ui->boxes.back().isHideBackground);
  EXPECT_FALSE(ui->boxes.back().isCloseOnBgClick);
  EXPECT_FALSE(Zov::UI_::GetPopUp<G::UiPopupGuildCreate>());
}

// ---- founding ----

class GuildCreateTest : public GuildEntryTest {
 protected:
  Ref<G::UiPopupGuildCreate> OpenCreate() {
    // Opens the popup directly, since the entry page's create button only shows an explanation to
    // the player this fixture sets up.
    auto popup = OpenPopup<G::UiPopupGuildCreate>();
    EXPECT_TRUE(popup);
    return popup;
  }
  void Fill(const Ref<G::UiPopupGuildCreate>& popup, const std::string& name, const std::string& shortName,
            const std::string& intro = "") {
    // All three inputs are typed each time, even when empty, so nothing from an earlier case stays
    // behind in the popup.
    Type(popup->inputName, name);
    Type(popup->inputShortName, shortName);
    Type(popup->inputIntro, intro);
  }
};

TEST_F(GuildCreateTest, TheLocalChecksRefuseBeforeAnythingIsSent) {
  auto popup = OpenCreate();
  ASSERT_TRUE(popup);
  EXPECT_EQ(Text(popup->labelCost), "500");
  EXPECT_EQ(popup->inputName->MaxCharacterCount(), 10);
  EXPECT_EQ(popup->inputShortName->MaxCharacterCount(), 3);
  // A name that passes stops at the server's name check.
  answers["/api/guild/check/name"] = R"({"status":0,"result":true})";
  // "ab" is one character short of the minimum of three. A leading, trailing or double space is
  // refused, while the single spaces in "a b c" pass. The short name "a b" loses its space as it
  // is typed, so it is refused for its length just like "AB". "A-1" has the right length but holds
  // a character that is not allowed.
  const struct {
    const char* name;
    const char* shortName;
    int32_t refusal;  // the toast's text id; 0: passes to the server
  } cases[] = {
      {"ab", "ABC", 101730},   {"abc", "ABC", 0},       {" abc", "ABC", 101702}, {"abc ", "ABC", 101702},
      {"a  bc", "ABC", 101702}, {"a b c", "AB1", 0},    {"abc", "a b", 101731},  {"abc", "AB", 101731},
      {"abc", "A-1", 101703},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + "/" + c.shortName);
    // Toasts pile up in the fake UI, so they are cleared for each case. Without this the count of
    // exactly one below would fail from the second case on.
    ui->toasts.clear();
    TakeCalls();
    Fill(popup, c.name, c.shortName);
    Tap(popup->buttonCreate);
    Settle();
    const V sent = TakeCalls();
    // The server's "taken" answer ends the attempt here, so no guild is founded and the popup
    // stays open for the next case.
    if (c.refusal == 0) {
      EXPECT_EQ(sent, V{"/api/guild/check/name"}) << "checked with the server next";
      EXPECT_EQ(ui->toasts, V{"That guild name is taken."});
      continue;
    }
    EXPECT_TRUE(sent.empty());
    ASSERT_EQ(ui->toasts.size(), 1u);
    EXPECT_EQ(ui->toasts.back(), Zov::Extension::ToLocalize(c.refusal));
  }
  // Typing "a b" into the short name leaves "ab".
  Type(popup->inputShortName, "a b");
  EXPECT_EQ(popup->inputShortName->Value(), "ab");
}

TEST_F(GuildCreateTest, ATakenNameStopsBeforeTheShortNameIsChecked) {
  auto popup = OpenCreate();
  ASSERT_TRUE(popup);
  Fill(popup, "Star Fleet", "SFL");
  answers["/api/guild/check/name"] = R"({"status":0,"result":true})";
  TakeCalls();
  Tap(popup->buttonCreate);
  Settle();
  EXPECT_EQ(TakeCalls(), V{"/api/guild/check/name"});
  EXPECT_NE(bodies.back().find(R"("name":"Star Fleet")"), std::string::npos) << bodies.back();
  EXPECT_EQ(ui->toasts.back(), "That guild name is taken.");
  // Now the name is free and the short name is taken. The inputs are not touched, so the second
  // tap shows that each attempt starts again from the name check.
  answers["/api/guild/check/name"] = R"({"status":0,"result":false})";
  answers["/api/guild/check/short_name"] = R"({"status":0,"result":true})";
  Tap(popup->buttonCreate);
  Settle();
  // The parentheses around the braces are needed: without them the preprocessor would split the
  // macro's arguments at the comma inside the list.
  EXPECT_EQ(TakeCalls(), V({"/api/guild/check/name", "/api/guild/check/short_name"}));
  EXPECT_EQ(ui->toasts.back(), "That short name is taken.");
  EXPECT_TRUE(popup->IsOpened());
  // An error box over the popup wakes it as it closes: what was typed stays.
  CloseABoxOver<Zov::Scene::Ui::Content::Popup::MessageBox>();
  EXPECT_EQ(popup->inputName->Value(), "Star Fleet");
  EXPECT_EQ(popup->inputShortName->Value(), "SFL");
}

TEST_F(GuildCreateTest, AFoundingSendsTheDefaultIntroductionAndOpensTheNewGuildsHomePage) {
  auto popup = OpenCreate();
  ASSERT_TRUE(popup);
  // The introduction is left empty on purpose, so that the default text has to be filled in.
  Fill(popup, "Star Fleet", "SFL");
  answers["/api/guild/create"] =
      R"({"status":0,"gold":250,"guild":{"guild_id":9,"name":"Star Fleet","short_name":"SFL","permissions":[0,0,0,0]}})";
  TakeCalls();
  Tap(popup->buttonCreate);
  Settle();
  // The founding is a chain of name checks, the create call and the opening of the home page, so
  // it gets a second Settle to finish.
  Settle();
  const V sent = TakeCalls();
  // Looked up by path and not with bodies.back(), because the create call need not be the last one
  // once the home page opens.
  const std::string body = BodyOf(sent, "/api/guild/create");
  EXPECT_NE(body.find(R"("name":"Star Fleet")"), std::string::npos) << body;
  EXPECT_NE(body.find(R"("short_name":"SFL")"), std::string::npos) << body;
  EXPECT_NE(body.find(R"("ad":"Welcome to Star Fleet!")"), std::string::npos) << "text 103296 with the name: " << body;
  EXPECT_NE(body.find(R"("emblem":"1")"), std::string::npos) << body;
  EXPECT_FALSE(popup->IsOpened());
  auto mine = Zov::Data::Manager::Guild::MyGuild();
  ASSERT_TRUE(mine);
  EXPECT_EQ(mine->guild_id, 9);
  // The create answer above carries no rank, so the 5 has to be set on the client's side when the
  // founding succeeds.
  EXPECT_EQ(mine->guild_rank, 5) << "the founder is the master";
  auto home = Zov::UI_::GetTopContent<Zov::Scene::Ui::Content::Guild::GuildMain::UiGuildMain>();
  ASSERT_TRUE(home) << "the new guild's home page";
  EXPECT_EQ(ui->toasts.back(), "Your guild was founded.");
  // Reopened after the founding: empty inputs.
  auto again = OpenCreate();
  ASSERT_TRUE(again);
  // Unlike a wake after a box closes, which keeps the typed text, a new opening after a founding
  // starts empty.
  EXPECT_EQ(again->inputName->Value(), "");
  EXPECT_EQ(again->inputShortName->Value(), "");
}

}  // namespace
}  // namespace GuildEntryTest
