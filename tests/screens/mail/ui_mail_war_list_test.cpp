// The battle category's list opened as its node opens it: each card's panels
// filled from the mail's parameters through the text templates, the owner's
// side first (the defender on a defence report), a lost power that is no
// number hidden, player names shown as text, and select-all there without
// the locked-mails condition.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/player_text.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_facade.h"
#include "data/state/social/mail_targets.h"
#include "data/store/categories/mail.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_scroll_view.h"
#include "ui/kit/element_toggle.h"
#include "screens/mail/list/ui_mail_war_list.h"
#include "screens/mail/mail_fixture.h"
#include "screens/mail/reports/ui_frame_mail_war_list.h"

namespace MailWarListTest {
namespace {

using Engine::Ref;
using Zov::Scene::Ui::Result;
namespace MW = Zov::Scene::Ui::Content::Mail::MailWarList;

// Drives the battle list through the page itself: the store's category is filled from canned
// answers, the page is opened and given its category id, and a few frames run so that the cards
// exist before a test looks one up by mail id. The tests then compare a card's labels and widgets
// with the mail behind it, change the store or tap buttons, and read the outcome from the shortcut
// runs, boxes and request bodies that the base fixture records. The store has to be filled before
// the page opens, and a fetched answer is in place after Settle.
class MailWarListTest : public MailTest::MailFixture {
 protected:
  Ref<MW::UiMailWarList> OpenList() {
    LoadCategory("battle");
    auto page = Zov::UI_::OpenContent<MW::UiMailWarList>();
    if (page) page->SetData("battle");
    StepFrames(3);
    // Drops the requests made while opening, so that a later look at the calls starts from the
    // test's own taps.
    TakeCalls();
    return page;
  }
  // Reads the component's own active flag, not its parents': a widget under a hidden card can
  // still count as shown. A null reference counts as not shown.
  static bool Shown(const Ref<Engine::Component>& c) { return c && c->sceneObject()->activeSelf(); }
};

TEST_F(MailWarListTest, ADefenceReportShowsTheDefenderFirstAndAnAttackTheAttacker) {
  auto page = OpenList();
  ASSERT_TRUE(page);
  EXPECT_EQ(page->uiframeWarList->MailCount(), 2u);
  auto defence = page->uiframeWarList->RowOf("mail-battle-2");
  ASSERT_TRUE(defence);
  EXPECT_TRUE(Shown(defence->widgetDefence.As<Engine::Component>()));
  EXPECT_FALSE(Shown(defence->widgetAttack.As<Engine::Component>()));
  EXPECT_TRUE(Shown(defence->widgetRedDot.As<Engine::Component>()));
  // Index 0 is the panel of the mail's owner and index 1 the opponent's, whichever of the two
  // attacked.
  auto owner = defence->uiframeUserInformation[0];
  auto opponent = defence->uiframeUserInformation[1];
  EXPECT_EQ(owner->labelNickName->text(), "Commander");
  // The raw label text is compared, in which a literal opening bracket is written "[[]", hence the
  // extra pair before NOVA and before the coordinates.
  EXPECT_EQ(owner->labelGuildShortName->text(), "[[]NOVA]");
  EXPECT_EQ(owner->labelLocation->text(), "[[]120:64]");
  EXPECT_EQ(owner->labelLostPower->text(), "-15,400") << "the owner's lost power whatever the report kind";
  EXPECT_FALSE(Shown(owner->widgetAssemble.As<Engine::Component>()));
  EXPECT_EQ(opponent->labelNickName->text(), "Kestrel");
  EXPECT_EQ(opponent->labelLostPower->text(), "-32,050");
  EXPECT_TRUE(Shown(opponent->widgetAssemble.As<Engine::Component>())) << "the attacker came in a rally";
  EXPECT_FALSE(Shown(opponent->commanderProfile.As<Engine::Component>())) << "no portrait named";

  auto attack = page->uiframeWarList->RowOf("mail-battle-1");
  ASSERT_TRUE(attack);
  EXPECT_TRUE(Shown(attack->widgetAttack.As<Engine::Component>()));
  EXPECT_EQ(attack->uiframeUserInformation[0]->labelNickName->text(), "Commander");
  EXPECT_EQ(attack->uiframeUserInformation[1]->labelNickName->text(), "Pirate outpost");
  EXPECT_FALSE(Shown(attack->uiframeUserInformation[1]->labelGuildShortName.As<Engine::Component>()))
      << "no guild parameter: the template does not fill";
  // The whole lost-power widget goes, not just its label, when the parameter cannot be read as a
  // number.
  EXPECT_FALSE(Shown(attack->uiframeUserInformation[1]->widgetLostPower.As<Engine::Component>())) << "abc is no number";
  EXPECT_TRUE(Shown(attack->widgetLock.As<Engine::Component>()));

  Tap(defence->button);
  ASSERT_EQ(shortcutRuns.size(), 1u);
  EXPECT_EQ(shortcutRuns[0].second, "mail-battle-2");
}

TEST_F(MailWarListTest, APlayersNameIsShownAsText) {
  // "battle" is the client's id for the category and "2" the server's; the badge entry announces
  // one unread mail, in step with the single report answered below.
  answers[kBadges] = R"({"status":0,"badge_list":{"2":{"unread":1,"total":1}}})";
  LoadCategory("battle");
  answers[kList] = R"({"status":0,"unrecv":{"normal":0,"package":0,"lock":0},"messages":[
      {"message_id":"w1","message_type":"war_attack","send_time":10,"is_read":false,"title":"t","is_recv":true,
       "message_params":{"is_defender":"FALSE","attacker_name":"[ff0000]Red[-]","defender_name":"x"}}]})";
  // LoadCategory has already run, so the first page is asked for again to bring in the report set
  // just above; Settle lets that answer reach the store before the page opens.
  Zov::Data::Manager::Mail::GetCategoryByCategoryId("battle")->GetFristPage(nullptr);
  Settle();
  auto page = Zov::UI_::OpenContent<MW::UiMailWarList>();
  page->SetData("battle");
  StepFrames(3);
  auto card = page->uiframeWarList->RowOf("w1");
  ASSERT_TRUE(card);
  EXPECT_TRUE(Shown(card->widgetAttack.As<Engine::Component>())) << "FALSE reads as false";
  // The attacker owns this report, so the name is in panel 0. Put in the label unescaped,
  // "[ff0000]" would act as a colour code instead of being read as part of the name.
  EXPECT_EQ(card->uiframeUserInformation[0]->labelNickName->text(), Widgets::EscapeMarkup("[ff0000]Red[-]"));
}

// Between the store dropping the category's reports and loading them again,
// a card filled for a report that is gone names no one and opens nothing.
TEST_F(MailWarListTest, ACardWhoseReportLeftTheStoreShowsAndOpensNothing) {
  constexpr int kCount = 60;
  std::string mails;
  for (int i = 0; i < kCount; ++i) {
    // Send times fall by 4000 seconds from one report to the next, so newest first puts report
    // "w37" at index 37; the checks by index below depend on this. The reports are unread and
    // locked, which gives a stale card a red dot and a lock to betray it.
    mails += (i ? "," : "") + std::string(R"({"message_id":"w)") + std::to_string(i) +
             R"(","message_type":"war_attack","send_time":)" + std::to_string(1767000000 - i * 4000) +
             R"(,"is_read":false,"title":"Report )" + std::to_string(i) +
             R"(","is_recv":false,"is_lock":true,"message_params":{"is_defender":"FALSE","attacker_name":"Att )" +
             std::to_string(i) + R"(","defender_name":"Def )" + std::to_string(i) + R"("}})";
  }
  LoadMails("battle", "2", mails, kCount);
  auto page = Zov::UI_::OpenContent<MW::UiMailWarList>();
  page->SetData("battle");
  StepFrames(3);
  ASSERT_EQ(page->uiframeWarList->MailCount(), static_cast<size_t>(kCount));
  // Drops w20 to w59 from the store: "w37" gives 37, which is at least 20, while "w19" stays. The
  // list is not refreshed here, so it still has places for 60 reports.
  Zov::Data::Manager::Mail::Information()->RemoveMailAll([](const Zov::Data::Target::DataMail::TargetMail::Mail& m) {
    return std::stoi(m.Id.substr(1)) >= 20;
  });
  // Index 40 lies well inside the removed range, so cards are filled there after their reports
  // have gone.
  page->scrollviewList->Focus(40, DevKit_::ScrollView_::ElementScrollView::Location::Front);
  StepFrames(2);
  shortcutRuns.clear();
  int gone = 0;
  for (const auto& active : page->scrollviewList->ActivateItems()) {
    auto card = active.Instance.As<MW::UiFrameMailWarListItem>();
    // Skips entries of another type, hidden cards, and indexes below 20, whose reports are still
    // stored.
    if (!card || !card->sceneObject()->activeInHierarchy() || active.Index < 20) continue;
    ++gone;
    EXPECT_EQ(card->MailId(), "") << "index " << active.Index;
    EXPECT_EQ(card->labelTitle->text(), "") << "index " << active.Index;
    EXPECT_FALSE(Shown(card->widgetRedDot.As<Engine::Component>())) << "index " << active.Index;
    EXPECT_FALSE(Shown(card->widgetGift.As<Engine::Component>())) << "index " << active.Index;
    EXPECT_FALSE(Shown(card->widgetLock.As<Engine::Component>())) << "index " << active.Index;
    for (const auto& panel : card->uiframeUserInformation) {
      EXPECT_FALSE(Shown(panel.As<Engine::Component>())) << "index " << active.Index << " still names "
                                                         << panel->labelNickName->text();
    }
    Tap(card->button);
  }
  // Keeps the loop from passing without having checked a card: at least three emptied ones must
  // have been seen and tapped.
  EXPECT_GT(gone, 2);
  EXPECT_TRUE(shortcutRuns.empty()) << shortcutRuns.size() << " cards opened a report they no longer show";
  // The reports back in the store: the cards show them, panels and all.
  answers[kList] = R"({"status":0,"unrecv":{"normal":0,"package":0,"lock":0},"messages":[)" + mails + "]}";
  Zov::Data::Manager::Mail::GetCategoryByCategoryId("battle")->GetFristPage(nullptr);
  Settle();
  // The store has its reports again, but the cards take them up when the list is refreshed.
  page->uiframeWarList->Refresh(DevKit_::ScrollView_::ElementScrollView::Location::None);
  StepFrames(2);
  int back = 0;
  for (const auto& active : page->scrollviewList->ActivateItems()) {
    auto card = active.Instance.As<MW::UiFrameMailWarListItem>();
    if (!card || !card->sceneObject()->activeInHierarchy() || card->MailId().empty()) continue;
    ++back;
    EXPECT_TRUE(Shown(card->uiframeUserInformation[0].As<Engine::Component>())) << card->MailId();
    // The number is taken from the card's own id, so "w45" must name "Att 45"; a panel left over
    // from another report would not match.
    EXPECT_EQ(card->uiframeUserInformation[0]->labelNickName->text(), "Att " + card->MailId().substr(1));
  }
  EXPECT_GT(back, 2);
}

// The battle list's select-all has no locked-mails condition; its delete
// keeps the locked report as one of the exceptions.
TEST_F(MailWarListTest, SelectAllAndDeleteKeepTheLockedReport) {
  auto page = OpenList();
  // The left button has two roles: this first tap enters select mode, and the later one, with
  // mails selected, asks to delete them.
  Tap(page->buttonLeft);
  auto locked = page->uiframeWarList->RowOf("mail-battle-1");
  EXPECT_FALSE(Shown(locked->toggleSelect.As<Engine::Component>()));
  EXPECT_TRUE(Shown(locked->widgetCannotSelect.As<Engine::Component>()));
  Tap(page->buttonCenter);
  // The page counts as fully selected although the locked row has no toggle to set.
  EXPECT_TRUE(page->isSelectAll());
  EXPECT_TRUE(page->uiframeWarList->RowOf("mail-battle-2")->toggleSelect->IsToggle());
  Tap(page->buttonLeft);
  ASSERT_EQ(ui->OpenBoxCount(), 1u);
  EXPECT_EQ(ui->boxes.back().message, "Some of these mails are unread. Delete them anyway?");
  ui->CloseLast(Result::Ok);
  Settle();
  const std::string body = BodyOf(kRemove);
  // The body is searched for fragments, so the order of its fields does not matter. The category
  // goes out under the server's id "2", not as "battle".
  EXPECT_NE(body.find(R"("category_name":"2")"), std::string::npos) << body;
  EXPECT_NE(body.find(R"("all_delete":true)"), std::string::npos) << body;
  EXPECT_NE(body.find(R"("message_ids":["mail-battle-1"])"), std::string::npos) << body;
}

}  // namespace
}  // namespace MailWarListTest
