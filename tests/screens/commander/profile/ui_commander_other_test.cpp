// Another player's profile as a list of players opens it: the call for the
// player, the page that follows the answer, the sector rules of the mail,
// block and guild buttons, blocking with its limit and question, the hidden
// equipment, and the detail page with the player's battle rows.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/records/account_records.h"
#include "data/records/commander_records.h"
#include "data/records/guild_records.h"
#include "data/state/social/guild_targets.h"
#include "data/store/manager.h"
#include "data/tables/game_config_table.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "platform/engine/input.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/player_text.h"
#include "platform/widgets/widget.h"
#include "screens/commander/commander_seams.h"
#include "screens/commander/equipment/ui_commander_equipment.h"
#include "screens/commander/profile/ui_commander_other.h"
#include "ui/framework/ui_content_page.h"
#include "ui/framework/ui_facade.h"
#include "core/util/text/text_parser.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_toggle.h"
#include "ui/widgets/common/common_fixture.h"
#include "ui/widgets/message_box.h"

namespace CommanderOtherTest {
namespace {

namespace P = Zov::Data::Source::Packet;
namespace T = Zov::Table;
namespace C = Zov::Scene::Ui::Content::Commander;
using Engine::Ref;
using Zov::Extension::ToLocalize;

// The fixture looks up its canned answer by this path and the tests compare recorded calls with
// it, so it has to match the path the page requests character for character.
constexpr const char* kInfo = "/api/commander/other_commander/info";
constexpr const char* kBlock = "/api/commander/block_user";

// Builds the info call's answer for one fixed player, acc-9; only the sector, guild, equipment
// view and battle counts vary. OtherAnswer(8, 55, true, 3, 1) gives server_id 8, guild_id 55,
// equipment_view 1, win 3 and lose 1. The nickname and slogan hold markup characters so that the
// tests can tell raw text from escaped text. The fixed level, force, ship count and scout values
// are repeated in later expectations, so a change here has to be made there too.
std::string OtherAnswer(int64_t sector, int32_t guild, bool view, int32_t win, int32_t lose) {
  return R"({"status":0,"commander_info":{"account_id":"acc-9","commander":{"nickname":"Vex<b>","level":12,)"
         R"("nation":"KR","slogan":"[ff0000]Hi","character":"c1","guild_id":)" +
         std::to_string(guild) + R"(,"server_id":)" + std::to_string(sector) +
         R"(,"force_value":48210,"destroyed_ship_count":1320,"guild_short_name":"TAG","equipment_view":)" +
         (view ? "1" : "0") + R"(,"battle_info":{"win":)" + std::to_string(win) + R"(,"lose":)" + std::to_string(lose) +
         R"(,"scout":3}}}})";
}

// Signs the tests in as "me" with room for two blocked players, and swaps the messenger for a
// recorder, so that a tap on the mail button shows up in mails instead of opening anything.
class CommanderOtherTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Zov::Data::Manager::Reset();
    // With a limit of 2, the block list {"a", "b"} is exactly full and {"a"} leaves one place; the
    // blocking test uses both sides of that edge.
    ASSERT_TRUE(T::Manager::game_config.LoadTable(R"([{"KEY":"COMMANDER_BLOCK_MAX_NUM","VALUE":"2"}])", false));
    Open({"UiCommanderOther", "UiCommanderOtherDetailInfo", "UiPopupCommanderDeclaration", "MessageBox"});
    auto account = std::make_shared<P::Account>();
    // The value is above 2147483647, so narrowed to a signed 32-bit integer it would become
    // -294967295.
    account->server_id = 4'000'000'001;  // past 32 bits: the other sector's low bits never match it
    account->account_id = "me";
    Zov::Data::Manager::UpdateSourceData({account});
    auto& seams = C::CommanderSeamsOf();
    // The seams object outlives a single test, so the former function is kept here and put back in
    // TearDown. The replacement captures this and must not stay installed once the fixture is
    // gone.
    saved = seams.OpenSendMessenger;
    seams.OpenSendMessenger = [this](const std::string& name, const std::string& id) { mails.push_back(name + "/" + id); };
  }
  void TearDown() override {
    C::CommanderSeamsOf().OpenSendMessenger = std::move(saved);
    // Closes message boxes that a test left open; the two frames let the closing run while the
    // tables and the store are still filled.
    Zov::UI_::CloseAllPopUp();
    StepFrames(2);
    T::Manager::game_config.dicData.Clear();
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  // Replaces the account from SetUp, keeping the id "me" and changing only the sector. Tests call
  // it before opening the page, because the sector decides which buttons the page shows.
  void OwnSector(int64_t sector) {
    auto account = std::make_shared<P::Account>();
    account->server_id = sector;
    account->account_id = "me";
    Zov::Data::Manager::UpdateSourceData({account});
    StepFrames(2);
  }
  // Gives the whole block list, not an addition to it: after {"a", "b"}, a call with {"a"} brings
  // the count down to one.
  void Blocked(std::vector<std::string> ids) {
    Zov::Data::Manager::UpdateSourceData({std::make_shared<P::CommanderUpdateBlockList>(std::move(ids))});
    StepFrames(2);
  }
  // As a list of players opens it: the page asks for the player and shows the answer.
  Ref<C::UiCommanderOther> OpenFor(const std::string& answer) {
    // The answer has to be in place before SetAcountId, which starts the request; Settle then lets
    // the answer arrive. A page that failed to open comes back null, so callers assert on the
    // result before using it.
    answers[kInfo] = answer;
    auto page = Zov::UI_::OpenContent<C::UiCommanderOther>();
    StepFrames(25);
    if (page) page->SetAcountId("acc-9");
    Settle();
    return page;
  }
  // Checks the whole hierarchy, so a button under an inactive parent counts as hidden, and so does
  // a missing button.
  static bool Shown(const Ref<DevKit_::Button_::ElementButton>& b) { return b && b->sceneObject()->activeInHierarchy(); }
  // Writes the visible buttons in a fixed order as one string, so one comparison also catches a
  // button that should be hidden. The guild button adds its own label, giving for example "mail
  // block INVITATION", or "ALLIANCE" alone; with nothing visible the result is empty.
  static std::string Buttons(const Ref<C::UiCommanderOther>& page) {
    std::string s;
    if (Shown(page->buttonMail)) s += "mail ";
    if (Shown(page->buttonBlock)) s += "block ";
    if (Shown(page->buttonUnblock)) s += "unblock ";
    if (Shown(page->buttonInvitation)) s += page->labelInvitationButton2->text();
    return s;
  }
  decltype(C::CommanderSeams::OpenSendMessenger) saved;
  // One "name/id" entry for each time the page opened the messenger.
  std::vector<std::string> mails;
};

TEST_F(CommanderOtherTest, TheRequestCarriesTheOwnSectorWhole) {
  // The fixture's own sector is past 32 bits: cut to 32 it named another sector.
  auto page = OpenFor(OtherAnswer(7, 0, true, 0, 0));
  ASSERT_TRUE(page);
  // Calling back() on an empty vector is undefined, so a missing request has to stop the test
  // here.
  ASSERT_FALSE(bodies.empty());
  EXPECT_NE(bodies.back().find(R"("target_account_id":"acc-9","server_id":4000000001)"), std::string::npos)
      << bodies.back();
}

TEST_F(CommanderOtherTest, ThePageAsksForThePlayerAndShowsTheAnswer) {
  // The same sector as in the answer, which is what brings up the mail, block and invitation
  // buttons expected below.
  OwnSector(7);
  auto page = OpenFor(OtherAnswer(7, 0, true, 0, 0));
  ASSERT_TRUE(page);
  const auto sent = calls;
  ASSERT_FALSE(sent.empty());
  EXPECT_EQ(sent.back(), kInfo);
  EXPECT_NE(bodies.back().find(R"("target_account_id":"acc-9","server_id":7)"), std::string::npos) << bodies.back();
  EXPECT_EQ(page->labelLevel->text(), ToLocalize(103194) + " 12");
  EXPECT_EQ(page->labelAttackPowerValue->text(), "48,210");
  EXPECT_EQ(page->labelProfileText->text(), Widgets::EscapeMarkup("[ff0000]Hi")) << "player text makes no colour";
  auto shell = page->sceneObject()->GetComponentInParent<Zov::Scene::Ui::UiContentPage>();
  ASSERT_TRUE(shell);
  ASSERT_TRUE(shell->Contents);
  EXPECT_EQ(shell->Contents->ContentType, Zov::Scene::Ui::UiContentPage::EContentType::commander_other);
  // The title is compared in escaped form, while the clipboard below has to hold the raw nickname.
  EXPECT_EQ(shell->Contents->Title, Widgets::EscapeMarkup("Vex<b>"));
  EXPECT_EQ(Buttons(page), "mail block INVITATION");
  EXPECT_EQ(page->labelInvitationButton1->text(), ToLocalize(101302));

  // The right-top button copies the nickname as the player typed it.
  page->OnClickContentPageRightTopButton();
  EXPECT_EQ(Engine::Clipboard::text(), "Vex<b>");
  EXPECT_EQ(ui->toasts.back(), ToLocalize(103177));
}

// The player answers from sector 8 while the account is on 7. Mail, block and declaration
// disappear in both cases; the guild button stays only when the player has a guild, on the page
// and on its detail page alike.
TEST_F(CommanderOtherTest, OnAnotherSectorOnlyTheGuildViewRemains) {
  struct Case {
    int32_t guild;
    const char* buttons;
  };
  for (const auto& c : {Case{0, ""}, Case{55, "ALLIANCE"}}) {
    SCOPED_TRACE(c.guild);
    OwnSector(7);
    auto page = OpenFor(OtherAnswer(8, c.guild, true, 0, 0));
    ASSERT_TRUE(page);
    EXPECT_EQ(Buttons(page), c.buttons);
    Tap(page->buttonDetailInfo);
    StepFrames(25);
    auto detail = Zov::UI_::GetTopContent<C::UiCommanderOtherDetailInfo>();
    ASSERT_TRUE(detail);
    EXPECT_FALSE(Shown(detail->buttonSendMail));
    EXPECT_EQ(Shown(detail->buttonFederation), c.guild != 0);
    EXPECT_FALSE(Shown(detail->uiframeCommanderInfo->buttonDeclaration));
    // The detail page lies on top, so it closes first; both are gone before the next case opens a
    // new page.
    detail->Close();
    page->Close();
    StepFrames(25);
  }
  // A sector id past 32 bits never equals the other player's.
  OwnSector(4'000'000'001);
  // Both sides hold the same number here, so equality alone is not enough: with 7 on both sides
  // the string would be "mail block INVITATION".
  auto page = OpenFor(OtherAnswer(4'000'000'001, 0, true, 0, 0));
  ASSERT_TRUE(page);
  EXPECT_EQ(Buttons(page), "");
}

TEST_F(CommanderOtherTest, BlockingAsksFirstAndStopsAtTheLimit) {
  OwnSector(7);
  Blocked({"a", "b"});
  auto page = OpenFor(OtherAnswer(7, 0, true, 0, 0));
  ASSERT_TRUE(page);
  // Drops the info call made while opening, so the later checks see only what the taps send.
  TakeCalls();
  // At the limit: refused before any question.
  Tap(page->buttonBlock);
  Settle();
  EXPECT_EQ(ui->toasts, (std::vector<std::string>{ToLocalize(103429)}));
  EXPECT_FALSE(Zov::UI_::GetTopPopup<Zov::Scene::Ui::Content::Popup::MessageBox>());
  EXPECT_TRUE(TakeCalls().empty());

  Blocked({"a"});
  Tap(page->buttonBlock);
  auto box = Zov::UI_::GetTopPopup<Zov::Scene::Ui::Content::Popup::MessageBox>();
  ASSERT_TRUE(box);
  EXPECT_EQ(box->labelMessage->text(), ToLocalize(103249));
  Tap(box->buttonCancel);
  StepFrames(25);
  // Gives a request time to go out, so that the empty call list below means something.
  Settle();
  EXPECT_TRUE(TakeCalls().empty()) << "declined: nothing sent";

  // The answer carries the complete new list. The page swaps block for unblock from it, without
  // being opened again.
  answers[kBlock] = R"({"status":0,"block_list":["a","acc-9"]})";
  Tap(page->buttonBlock);
  box = Zov::UI_::GetTopPopup<Zov::Scene::Ui::Content::Popup::MessageBox>();
  ASSERT_TRUE(box);
  Tap(box->buttonOk);
  StepFrames(25);
  Settle();
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{kBlock}));
  EXPECT_NE(bodies.back().find(R"("is_add":true,"target_account_id":"acc-9")"), std::string::npos) << bodies.back();
  EXPECT_EQ(ui->toasts.back(), ToLocalize(103250));
  EXPECT_EQ(Buttons(page), "mail unblock INVITATION") << "the block list swaps the buttons";

  // A blocked player gets no message.
  Tap(page->buttonMail);
  EXPECT_EQ(ui->toasts.back(), ToLocalize(103251));
  EXPECT_TRUE(mails.empty());

  // Unblocking asks no question: the tap alone sends the request, and the shorter list brings the
  // block button back.
  answers[kBlock] = R"({"status":0,"block_list":["a"]})";
  Tap(page->buttonUnblock);
  Settle();
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{kBlock}));
  EXPECT_NE(bodies.back().find(R"("is_add":false,"target_account_id":"acc-9")"), std::string::npos) << bodies.back();
  EXPECT_EQ(ui->toasts.back(), ToLocalize(103248));
  EXPECT_EQ(Buttons(page), "mail block INVITATION");
  Tap(page->buttonMail);
  // The messenger gets the nickname unescaped. The single entry also confirms that the tap made
  // while the player was blocked never reached it.
  EXPECT_EQ(mails, (std::vector<std::string>{"Vex<b>/acc-9"}));
}

// SetUp leaves the store without a guild, so the invitation is refused by a toast before any
// request. The answer's equipment_view is 0, which makes a tapped slot explain itself instead of
// showing an item.
TEST_F(CommanderOtherTest, InvitingNeedsThePermissionAndHiddenEquipmentSaysSo) {
  OwnSector(7);
  auto page = OpenFor(OtherAnswer(7, 0, false, 0, 0));
  ASSERT_TRUE(page);
  TakeCalls();
  Tap(page->buttonInvitation);
  Settle();
  EXPECT_EQ(ui->toasts, (std::vector<std::string>{ToLocalize(102918)})) << "no guild of one's own";
  EXPECT_TRUE(TakeCalls().empty());

  // The equipment view is on by the toggle; the player hides it, so a slot says so.
  ASSERT_TRUE(Shown(page->uiframeCommanderEquipment->uiframeWeapon->GetComponent<DevKit_::Button_::ElementButton>()));
  Tap(page->uiframeCommanderEquipment->uiframeWeapon->GetComponent<DevKit_::Button_::ElementButton>());
  EXPECT_EQ(ui->toasts.back(), ToLocalize(103178));
  // The toggle off shows the other slogan box.
  page->toggleEquipView->SetToggle(false, true);
  EXPECT_FALSE(page->uiframeCommanderEquipment->sceneObject()->activeSelf());
  EXPECT_TRUE(page->widgetSloganOff->sceneObject()->activeSelf());
}

// The guild button's two successes: a player in a guild has it shown (the
// request names that player's sector and guild, the answer opens the guild
// page), a player without one is invited, with the toast the answer asks for.
TEST_F(CommanderOtherTest, TheGuildButtonShowsTheGuildOrInvitesWithTheAnswersToast) {
  OwnSector(7);
  std::vector<std::string> guildPages;
  auto& seams = C::CommanderSeamsOf();
  // TearDown puts back only OpenSendMessenger, so this test keeps and restores OpenGuildInfo
  // itself; the replacement refers to a local vector.
  auto keptGuildInfo = seams.OpenGuildInfo;
  // A null guild is recorded as "none", so it shows up as a failed comparison and not as a crash.
  seams.OpenGuildInfo = [&guildPages](int64_t sector, const std::shared_ptr<Zov::Data::Target::Guild>& guild) {
    guildPages.push_back(std::to_string(sector) + "/" + (guild ? std::to_string(guild->guild_id) : std::string("none")));
  };
  answers["/api/guild/info"] = R"({"status":0,"guild":{"guild_id":55,"name":"Far","short_name":"FAR"}})";
  auto page = OpenFor(OtherAnswer(7, 55, true, 0, 0));
  ASSERT_TRUE(page);
  TakeCalls();
  Tap(page->buttonInvitation);
  Settle();
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"/api/guild/info"}));
  EXPECT_NE(bodies.back().find(R"("server_id":7,"target_guild_id":55)"), std::string::npos) << bodies.back();
  EXPECT_EQ(guildPages, (std::vector<std::string>{"7/55"}));
  page->Close();
  StepFrames(25);

  // Without a guild: the player's own guild may invite.
  auto guild = std::make_shared<P::Guild>();
  guild->guild_id = 3;
  // Each -1 has all its bits set in two's complement. The guild's id has to equal the first
  // argument of MyGuild below for it to count as the player's own.
  guild->permissions = {-1, -1, -1, -1};
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::MyGuild>(3, 5), guild});
  StepFrames(2);
  page = OpenFor(OtherAnswer(7, 0, true, 0, 0));
  ASSERT_TRUE(page);
  struct Case {
    const char* answer;
    std::string toast;
  };
  Zov::Utility::TextParser::Params params;
  params["user_name"] = Widgets::EscapeMarkup("Vex<b>");
  // The expected toast goes through the same parser with the escaped name, so the test follows the
  // localized text whatever its wording.
  const std::string invited = Zov::Utility::TextParser::TextParser::ParseParam(ToLocalize(300047), params, false).Text;
  // Both answers succeed; direct_join alone picks the toast, the fixed text when true and the one
  // naming the player when false.
  for (const auto& c : {Case{R"({"status":0,"result":true,"direct_join":true,"msg":""})", ToLocalize(102109)},
                        Case{R"({"status":0,"result":true,"direct_join":false,"msg":""})", invited}}) {
    SCOPED_TRACE(c.answer);
    answers["/api/guild/invite"] = c.answer;
    // Both cases tap the same open page, so the first toast has to go before the whole list is
    // compared again.
    ui->toasts.clear();
    TakeCalls();
    Tap(page->buttonInvitation);
    Settle();
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"/api/guild/invite"}));
    EXPECT_NE(bodies.back().find(R"("target_account_id":"acc-9")"), std::string::npos) << bodies.back();
    EXPECT_EQ(ui->toasts, (std::vector<std::string>{c.toast}));
  }
  seams.OpenGuildInfo = std::move(keptGuildInfo);
}

// SetAcountId is not called here: the store is filled before the page opens, so the level has to
// be there without a later answer redrawing the slot.
TEST_F(CommanderOtherTest, AShownEquipmentCarriesItsLevelsFromTheFirstDrawing) {
  ASSERT_TRUE(T::Manager::item_base.LoadTable(R"([{"KEY":230105,"KIND":23,"CODE":2301,"LEVEL":5}])", false));
  OwnSector(7);
  // Opened as the lists open it: after the answer is in the store.
  auto other = std::make_shared<P::CommanderOther>();
  other->account_id = "acc-9";
  other->commander = std::make_shared<P::CommanderOther::Information>();
  other->commander->server_id = 7;
  other->commander->equipment_view = 1;
  // The level is found in steps: slot code "2301" gives the item id "w", equipment_detail gives
  // its item_key 230105, and that row of item_base has LEVEL 5, hence "Lv.5".
  other->commander->equipment["2301"] = "w";
  P::EquipItem weapon;
  weapon.id = "w";
  weapon.item_key = 230105;
  weapon.grade = 3;
  other->commander->equipment_detail["w"] = weapon;
  Zov::Data::Manager::UpdateSourceData({other});
  StepFrames(2);
  auto page = Zov::UI_::OpenContent<C::UiCommanderOther>();
  StepFrames(25);
  ASSERT_TRUE(page);
  auto slot = page->uiframeCommanderEquipment->uiframeWeapon;
  EXPECT_TRUE(slot->widgetLevel->sceneObject()->activeSelf());
  EXPECT_EQ(slot->labelLevel->text(), "Lv.5");
  // TearDown does not clear this table, so the test does it.
  T::Manager::item_base.dicData.Clear();
}

TEST_F(CommanderOtherTest, TheDetailPageShowsTheRecordWithARateAlwaysWritten) {
  OwnSector(7);
  struct Case {
    int32_t win, lose;
    const char* rate;
  };
  // The rate is wins out of all battles, in percent with two decimals and no zero before the
  // point: 3 of 4 gives "75.00", 1 of 200 gives ".50", and no battles at all gives ".00".
  for (const auto& c : {Case{0, 0, ".00"}, Case{1, 199, ".50"}, Case{3, 1, "75.00"}}) {
    SCOPED_TRACE(c.rate);
    auto page = OpenFor(OtherAnswer(7, 55, true, c.win, c.lose));
    ASSERT_TRUE(page);
    Tap(page->buttonDetailInfo);
    StepFrames(25);
    auto detail = Zov::UI_::GetTopContent<C::UiCommanderOtherDetailInfo>();
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->labelTitle->text(), ToLocalize(103238));
    // The size is asserted first because rows 5 and 6 are read by index below.
    ASSERT_EQ(detail->uiframeBattleRecord->Rows().size(), 10u);
    EXPECT_EQ(detail->uiframeBattleRecord->Rows()[5].value, std::string(c.rate) + ToLocalize(100111));
    EXPECT_EQ(detail->uiframeBattleRecord->Rows()[6].value, "3");
    auto info = detail->uiframeCommanderInfo;
    // The bracket that opens the guild tag is expected in its escaped form, and the nickname is
    // escaped separately.
    EXPECT_EQ(info->labelUserName->text(), "[[]TAG]" + Widgets::EscapeMarkup("Vex<b>"));
    EXPECT_EQ(info->labelSector->text(), "7");
    EXPECT_EQ(info->labelTotalKill->text(), "1,320");
    EXPECT_TRUE(Shown(info->buttonDeclaration));
    EXPECT_TRUE(Shown(detail->buttonSendMail));
    EXPECT_EQ(detail->labelFederationButton->text(), ToLocalize(100366));
    detail->Close();
    page->Close();
    StepFrames(25);
  }
}

// An unblocking or an invitation answered after the player left the page is
// still told: it is what the server did, not what the page shows.
TEST_F(CommanderOtherTest, AnAnswerAfterThePageWasLeftIsStillTold) {
  OwnSector(7);
  auto guild = std::make_shared<P::Guild>();
  guild->guild_id = 3;
  guild->permissions = {-1, -1, -1, -1};
  // Only the invitation case needs this guild; the unblocking case runs with it loaded as well.
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::MyGuild>(3, 5), guild});
  struct Case {
    const char* what;
    std::vector<std::string> blocked;
    const char* path;
    const char* answer;
    std::string toast;
  };
  const std::vector<Case> cases{
      {"unblocking", {"acc-9"}, kBlock, R"({"status":0,"block_list":[]})", ToLocalize(103248)},
      {"invitation", {}, "/api/guild/invite", R"({"status":0,"result":true,"direct_join":true,"msg":""})",
       ToLocalize(102109)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The second case passes an empty list, so the player is no longer blocked. The same field
    // chooses the button to tap below.
    Blocked(c.blocked);
    auto page = OpenFor(OtherAnswer(7, 0, true, 0, 0));
    ASSERT_TRUE(page);
    // Holds back the answer to this one path, so the request is still pending when the page
    // closes.
    unanswered = {c.path};
    TakeCalls();
    Tap(c.blocked.empty() ? page->buttonInvitation : page->buttonUnblock);
    Settle();
    // Confirms that the request left before the page did; otherwise there would be nothing to
    // answer later.
    ASSERT_EQ(TakeCalls(), std::vector<std::string>{c.path});
    auto shell = page->sceneObject()->GetComponentInParent<Zov::Scene::Ui::UiContentPage>();
    ASSERT_TRUE(shell);
    Tap(shell->buttonBack);
    StepFrames(25);
    ASSERT_FALSE(page->IsOpened());
    unanswered.clear();
    ui->toasts.clear();
    // The last recorded request is taken to be the tapped one, so nothing else may be sent between
    // the tap and this line. The toasts were cleared just before, so the one expected below can
    // only come from this late answer.
    http->Respond(http->Requests().size() - 1, ZovTest::FakeHttpClient::Ok(c.answer));
    Settle();
    EXPECT_EQ(ui->toasts, std::vector<std::string>{c.toast});
  }
}

}  // namespace
}  // namespace CommanderOtherTest
