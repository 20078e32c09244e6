// The invitation page as the home page's invite button opens it: the
// recommended players two a line, the search of one player, the refresh
// cooldown, the advertisement price, and the invitation from a player's popup.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/x/x_json_parser.h"
#include "data/records/account_records.h"
#include "data/records/guild_records.h"
#include "data/records/record_context.h"
#include "data/state/base/inventory_targets.h"
#include "data/store/categories/common.h"
#include "data/store/manager.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "net/protocol/state/state_calls.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"
#include "ui/framework/ui_facade.h"
#include "screens/guild/membership/home/ui_guild_main.h"
#include "screens/guild/membership/invite/ui_guild_invite_able_list.h"
#include "screens/guild/membership/membership_seams.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_input.h"
#include "ui/kit/x/xui_gray_scaler.h"
#include "ui/widgets/common/common_fixture.h"

namespace GuildInviteTest {
namespace {

namespace P = Zov::Data::Source::Packet;
namespace G = Zov::Scene::Ui::Content::Guild;
namespace GI = Zov::Scene::Ui::Content::Guild::GuildInvite;
using Engine::Ref;
using Zov::Extension::ToLocalize;
using V = std::vector<std::string>;

// The mask is 4096, bit 12 alone, so a guild built with it grants this one right and no other.
constexpr int64_t kInviteBit = int64_t{1} << 12;  // INVITE_MEMBER

// Builds the server's answer for a recommended list of n players. The strength falls from 1000 by
// one each, so p0 is the strongest and index order is the same as order by strength. With n = 0
// the list is an empty array and the status is still 0, a successful answer without players.
std::string Players(int n) {
  std::vector<P::AccountSummary> users(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    users[static_cast<size_t>(i)].account_id = "p" + std::to_string(i);
    users[static_cast<size_t>(i)].name = "Player " + std::to_string(i);
    users[static_cast<size_t>(i)].force_value = 1000 - i;
  }
  return R"({"status":0,"user_list":)" + Zov::X::XJsonParser::ToJson(users) + "}";
}

class GuildInviteTest : public CommonWidgetsTest::CommonFixture {
 protected:
  // The order matters: the common fixture comes up first, then the screens are registered, and the
  // config table, the answers and the stored guild are all in place before a test opens the home
  // page. A test that needs another answer overwrites the entry in answers before the step that
  // asks for it.
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiGuildMain", "UiGuildInviteAbleList", "UiPopupUserInformation", "UiPopupEditInviteNotice"});
    Zov::Net::Web::Protocol::InstallStateCalls();
    // The price starts at 100, grows by 50 for each advertisement counted and stops at 300; the
    // refresh cooldown is 5 seconds. A table that fails to load ends SetUp with a fatal failure,
    // and the test body is then not run.
    ASSERT_TRUE(Zov::Table::Manager::game_config.LoadTable(
        R"([{"KEY":"GUILD_JOIN_CHAT_CREDITS","VALUE":"100"},{"KEY":"GUILD_JOIN_CHAT_CREDITS_UP","VALUE":"50"},)"
        R"({"KEY":"GUILD_JOIN_CHAT_CREDITS_MAX","VALUE":"300"},{"KEY":"REFERSH_TOUCH_TIME","VALUE":"5"}])",
        false));
    // One guild record serves both as the server's answer and as the stored state, so reading the
    // guild again while a page opens does not change the player's rights.
    auto guild = std::make_shared<P::Guild>();
    guild->guild_id = 7;
    // The right sits in the first slot of the four, and MyGuild below puts the player at rank 1.
    guild->permissions = {kInviteBit, 0, 0, 0};
    answers["/api/guild/info"] = R"({"status":0,"guild":)" + Zov::X::XJsonParser::ToJson(*guild) + "}";
    // A count of 5 is already past the cap: 100 + 50 x 5 = 350, so every test that keeps this
    // count sees a price of 300.
    answers["/api/guild/action/pr/count"] = R"({"status":0,"pr_count":5,"pr_text":""})";
    Zov::Data::Manager::UpdateSourceData({std::make_shared<P::MyGuild>(7, 1), guild});
  }
  // The config table and the data manager are shared by all tests of the program, so what SetUp
  // loaded is cleared here before the common fixture goes down.
  void TearDown() override {
    Zov::Table::Manager::game_config.dicData.Clear();
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  // Goes through the home page's own button rather than opening the invitation page directly. The
  // checks are EXPECT because a function that returns a value cannot use ASSERT; on failure the
  // reference comes back empty, and each caller has to ASSERT it before use.
  Ref<GI::UiGuildInviteAbleList> OpenFromHome() {
    auto home = Zov::UI_::OpenContent<G::GuildMain::UiGuildMain>(std::string("Guild"));
    EXPECT_TRUE(home);
    if (!home) return {};
    StepFrames(25);
    Tap(home->buttonInvite);
    Settle();
    StepFrames(25);
    auto page = Zov::UI_::GetTopContent<GI::UiGuildInviteAbleList>();
    EXPECT_TRUE(page);
    return page;
  }
  // The advertisement popup, as the page's advertise button opens it.
  Ref<GI::UiPopupEditInviteNotice> OpenAdvertisement(const Ref<GI::UiGuildInviteAbleList>& page) {
    // Nothing is checked here: the caller has to ASSERT the popup, and has to read the call log
    // with the calls of this opening in mind.
    Tap(page->buttonAdvertise);
    Settle();
    StepFrames(25);
    return Zov::UI_::GetTopPopup<GI::UiPopupEditInviteNotice>();
  }
  // Collects the lines made for players. The template they are made from is also a component under
  // the page, so it is left out by identity; counting it would add one to each size the tests
  // compare.
  static std::vector<Ref<GI::FrameUserInformationTwoPeople>> Lines(const Ref<GI::UiGuildInviteAbleList>& page) {
    std::vector<Ref<GI::FrameUserInformationTwoPeople>> lines;
    for (const auto& line : page->sceneObject()->GetComponentsInChildren<GI::FrameUserInformationTwoPeople>(false)) {
      if (line != page->lineTemplate) lines.push_back(line);
    }
    return lines;
  }
};

// Five players at two a line need three lines, which have six slots, so exactly one slot has to
// stay hidden.
TEST_F(GuildInviteTest, FivePlayersMakeThreeLinesAndThePriceStopsAtItsCap) {
  answers["/api/guild/recommend_user"] = Players(5);
  auto page = OpenFromHome();
  ASSERT_TRUE(page);
  const auto lines = Lines(page);
  ASSERT_EQ(lines.size(), 3u);
  // Counts the slots over all lines; a null slot counts as not shown, so the sum is the number of
  // players visible.
  size_t shownSlots = 0;
  for (const auto& line : lines) {
    for (const auto& slot : line->widgetSlots) shownSlots += slot && slot->activeSelf() ? 1 : 0;
  }
  EXPECT_EQ(shownSlots, 5u) << "the last line's second slot is hidden";
  EXPECT_FALSE(page->labelEmpty->sceneObject()->activeSelf());
  // The first check asks the formula directly, the second reads the label, whose count of 5 came
  // from the server's answer.
  EXPECT_EQ(page->Price(5), 300) << "100 + 50 x 5 stops at the cap";
  EXPECT_NE(page->labelPrice->text().find("300"), std::string::npos) << page->labelPrice->text();
}

// Runs through three states of one page: empty list, search result, list again. The order is
// needed, since the last step shows that a refresh leaves the search.
TEST_F(GuildInviteTest, NoRecommendationShowsTheEmptyTextAndABlankSearchSendsNothing) {
  answers["/api/guild/recommend_user"] = Players(0);
  auto page = OpenFromHome();
  ASSERT_TRUE(page);
  EXPECT_TRUE(Lines(page).empty());
  EXPECT_TRUE(page->labelEmpty->sceneObject()->activeSelf());
  // Drops the calls made while the page opened, so that the comparison after the tap sees only
  // what the search sends.
  TakeCalls();
  // Three spaces are not an empty text, so the page has to treat blanks as nothing to search for.
  Type(page->inputSearch, "   ");
  Tap(page->buttonSearch);
  Settle();
  EXPECT_EQ(TakeCalls(), V{});
  // A found player: one line with him alone; the refresh brings the list back.
  answers["/api/common/user/find"] = R"({"status":0,"user_info":{"account_id":"x","name":"Xena","force_value":5}})";
  Type(page->inputSearch, "xena");
  Tap(page->buttonSearch);
  Settle();
  EXPECT_TRUE(page->IsSearchState());
  ASSERT_EQ(Lines(page).size(), 1u);
  EXPECT_EQ(Lines(page)[0]->labelNames[0]->text(), "Xena");
  // Two players fill one line, so the number of lines is 1 both for the search result and for the
  // list. The second slot's name, Player 1, is what tells them apart.
  answers["/api/guild/recommend_user"] = Players(2);
  Tap(page->buttonRefresh);
  Settle();
  EXPECT_FALSE(page->IsSearchState());
  EXPECT_EQ(Lines(page).size(), 1u);
  EXPECT_EQ(Lines(page)[0]->labelNames[1]->text(), "Player 1");
}

// The refresh cooldown ends with its time or with the page: a page closed
// while its refresh button was grey opens again with the button ready.
TEST_F(GuildInviteTest, TheRefreshCooldownEndsWithItsTimeOrWithThePage) {
  answers["/api/guild/recommend_user"] = Players(2);
  auto page = OpenFromHome();
  ASSERT_TRUE(page && page->buttonRefresh);
  // A button without a gray scaler counts as not grey. A true result therefore proves that the
  // scaler exists and is switched on.
  const auto grey = [](const Ref<GI::UiGuildInviteAbleList>& p) {
    return p->buttonRefresh->grayScaler && p->buttonRefresh->grayScaler->isGray();
  };
  // The opening asked for the recommendations too; without this the comparison below would find
  // more than the one call of the tap.
  TakeCalls();
  Tap(page->buttonRefresh);
  Settle();
  EXPECT_EQ(TakeCalls(), V{"/api/guild/recommend_user"});
  EXPECT_TRUE(grey(page));
  // 300 frames of 0.02 seconds make 6 seconds, one more than the cooldown.
  StepFrames(300, 0.02);  // the five seconds of REFERSH_TOUCH_TIME pass
  EXPECT_FALSE(grey(page)) << "ready once the cooldown is over";

  // Starts a second cooldown. It is asserted grey before the page closes, for otherwise the check
  // on the reopened page would prove nothing.
  Tap(page->buttonRefresh);
  Settle();
  ASSERT_TRUE(grey(page));
  page->Close();
  StepFrames(25);
  auto again = OpenFromHome();
  ASSERT_TRUE(again);
  EXPECT_FALSE(grey(again)) << "the cooldown went with the page";
  // Reopening has asked for the list again, so the log is emptied before the tap is judged.
  TakeCalls();
  Tap(again->buttonRefresh);
  Settle();
  EXPECT_EQ(TakeCalls(), V{"/api/guild/recommend_user"}) << "a tap refreshes at once";
}

// The server says in direct_join whether the player became a member at once. Both answers are
// played on the same page, one after the other, and differ only in the toast expected.
TEST_F(GuildInviteTest, InvitingFromThePlayersPopupNamesThePlayerUnlessHeJoinedAtOnce) {
  answers["/api/guild/recommend_user"] = Players(1);
  auto page = OpenFromHome();
  ASSERT_TRUE(page);
  // Joined at once gives the fixed text 102109; an invitation that waits for an answer gives a
  // text with the player's name in it.
  for (const auto& [direct, toast] : std::vector<std::pair<bool, std::string>>{
           {true, ToLocalize(102109)}, {false, "An invitation was sent to Player 0."}}) {
    SCOPED_TRACE(toast);
    // The lines are read anew in each round. The second round also needs exactly one, so an
    // invited player stays in the list.
    const auto lines = Lines(page);
    ASSERT_EQ(lines.size(), 1u);
    Tap(lines[0]->buttonOpens[0]);
    StepFrames(25);
    auto popup = Zov::UI_::GetTopPopup<GI::UiPopupUserInformation>();
    ASSERT_TRUE(popup);
    // The answer has to be set before the tap on the centre button, which sends the invitation.
    answers["/api/guild/invite"] = std::string(R"({"status":0,"result":true,"direct_join":)") +
                                   (direct ? "true" : "false") + "}";
    TakeCalls();
    Tap(popup->buttonCenter);
    Settle();
    EXPECT_FALSE(popup->IsOpened()) << "the popup closes as the invitation goes";
    const V sent = TakeCalls();
    // Both front() and the index into bodies below need at least one call, so an empty log must
    // stop the test here.
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.front(), "/api/guild/invite");
    // TakeCalls empties the calls but bodies keeps growing, so the bodies of the calls just taken
    // are its last sent.size() entries. With 10 bodies and 2 calls the invitation, sent first, is
    // at index 8. Using back() would read a later call's body whenever another request follows the
    // invitation.
    EXPECT_NE(bodies[bodies.size() - sent.size()].find(R"("target_account_id":"p0")"), std::string::npos);
    EXPECT_EQ(ui->toasts.back(), toast);
    StepFrames(25);
  }
}

TEST_F(GuildInviteTest, WritingToAPlayerAddressesTheMessageToHim) {
  std::vector<std::pair<std::string, std::string>> addressed;
  // Takes the place of opening the messenger and records whom the message would go to. The name
  // comes first and the account id second, the order in which the expected pair is written.
  G::MembershipSeamsOf().OpenSendMessenger = [&](const std::string& name, const std::string& id) {
    addressed.emplace_back(name, id);
  };
  answers["/api/guild/recommend_user"] = Players(1);
  auto page = OpenFromHome();
  ASSERT_TRUE(page);
  const auto lines = Lines(page);
  ASSERT_EQ(lines.size(), 1u);
  Tap(lines[0]->buttonOpens[0]);
  StepFrames(25);
  auto popup = Zov::UI_::GetTopPopup<GI::UiPopupUserInformation>();
  ASSERT_TRUE(popup);
  Tap(popup->buttonRight);
  Settle();
  EXPECT_FALSE(popup->IsOpened());
  const std::vector<std::pair<std::string, std::string>> expected{{"Player 0", "p0"}};
  EXPECT_EQ(addressed, expected);
}

// Follows the text through saving, a later edit that is not saved, and the paid sending. Each step
// relies on the state the one before it left, down to the button that switches between Edit and
// Save.
TEST_F(GuildInviteTest, TheAdvertisementSendsTheSavedTextForThePriceOfTheNextOne) {
  answers["/api/guild/recommend_user"] = Players(1);
  auto cash = Zov::Data::Manager::Common::Cash();
  ASSERT_TRUE(cash);
  // 1000 gold is more than the price of 300, so the label has the colour for a player who can pay.
  // The amount is set before the page and popup are opened.
  cash->gold = 1000;
  auto page = OpenFromHome();
  ASSERT_TRUE(page);
  auto popup = OpenAdvertisement(page);
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->labelPrice->text(), "[F2B135FF]300[-]") << "enough gold: the plain colour";
  EXPECT_EQ(popup->buttonState, GI::UiPopupEditInviteNotice::ButtonState::Edit);
  // Saving: edit, type, save.
  Tap(popup->buttonEditOrSave);
  EXPECT_EQ(popup->buttonState, GI::UiPopupEditInviteNotice::ButtonState::Save);
  Type(popup->input, "Saved words");
  // The server's answer repeats the text, and it must be set before the second tap, which is the
  // one that saves.
  answers["/api/guild/action/pr/text"] = R"({"status":0,"pr_count":5,"pr_text":"Saved words"})";
  TakeCalls();
  Tap(popup->buttonEditOrSave);
  Settle();
  ASSERT_EQ(TakeCalls(), V{"/api/guild/action/pr/text"});
  EXPECT_NE(bodies.back().find(R"("text":"Saved words")"), std::string::npos) << bodies.back();
  EXPECT_EQ(ui->toasts.back(), ToLocalize(103297));
  EXPECT_EQ(popup->buttonState, GI::UiPopupEditInviteNotice::ButtonState::Edit);
  // Typed and not saved: the saved text goes.
  Tap(popup->buttonEditOrSave);
  // The popup is in the Save state again with a new text in its input, but no tap follows to save
  // it.
  Type(popup->input, "Unsaved words");
  answers["/api/guild/action/pr/send"] = R"({"status":0,"pr_count":6})";
  Tap(popup->buttonSend);
  EXPECT_FALSE(popup->IsOpened()) << "the popup goes as the gold box opens";
  // The tap on send only asks; the request goes after Yes. An empty list of boxes must stop the
  // test before CloseLast needs one.
  ASSERT_FALSE(ui->boxes.empty());
  ui->CloseLast(Zov::Scene::Ui::Result::Yes);
  Settle();
  // The log was last emptied by the check of the save, so this also shows that editing again
  // without saving sent nothing.
  ASSERT_EQ(TakeCalls(), V{"/api/guild/action/pr/send"});
  // The price sent is the one shown before the purchase, 300, and the message is the saved text
  // although the input held another.
  EXPECT_NE(bodies.back().find(R"("price":300,"pr_msg":"Saved words")"), std::string::npos) << bodies.back();
  EXPECT_EQ(ui->toasts.back(), ToLocalize(104548));
}

// The popup is reused: text typed at an earlier opening and never saved is
// gone when it opens again, so the placeholder shows the saved text, the one
// a paid advertisement sends.
TEST_F(GuildInviteTest, TheAdvertisementPopupReopensWithoutTheUnsavedText) {
  answers["/api/guild/recommend_user"] = Players(1);
  // Replaces the answer of SetUp before the page opens, so the guild has a saved text from the
  // start.
  answers["/api/guild/action/pr/count"] = R"({"status":0,"pr_count":5,"pr_text":"Saved words"})";
  auto page = OpenFromHome();
  ASSERT_TRUE(page);
  auto popup = OpenAdvertisement(page);
  ASSERT_TRUE(popup);
  Tap(popup->buttonEditOrSave);
  Type(popup->input, "new text");
  // Closes in the middle of an edit: the button is in the Save state and the input holds the new
  // text.
  Tap(popup->buttonClose);
  StepFrames(25);
  ASSERT_FALSE(popup->IsOpened());

  auto reopened = OpenAdvertisement(page);
  ASSERT_TRUE(reopened);
  // The checks below mean something only on the same object, since a new popup would have no typed
  // text to lose.
  ASSERT_EQ(reopened.Get(), popup.Get()) << "the popup object is reused";
  EXPECT_EQ(reopened->buttonState, GI::UiPopupEditInviteNotice::ButtonState::Edit);
  EXPECT_EQ(reopened->input->Value(), "");
  EXPECT_EQ(reopened->input->DefaultText(), "Saved words");
  ASSERT_TRUE(reopened->input->Label());
  EXPECT_EQ(reopened->input->Label()->text(), "Saved words") << "the placeholder is what is shown";
}

}  // namespace
}  // namespace GuildInviteTest
