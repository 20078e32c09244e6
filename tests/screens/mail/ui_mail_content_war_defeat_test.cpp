// The short defeat report as the mail popup opens it from the development
// server's event mails: a fixed notice and the battle summary only, the
// owner's kill rate and every figure of the opposing side masked; and the
// centred notice of the same category on its own page.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/tables/captain_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/ship_tables.h"
#include "data/tables/skill_tables.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"
#include "ui/framework/ui_facade.h"
#include "screens/mail/contents/ui_mail_content_normal.h"
#include "screens/mail/contents/ui_mail_content_war.h"
#include "screens/mail/frames/ui_frame_main_text.h"
#include "screens/mail/frames/ui_frame_text_information.h"
#include "screens/mail/mail_fixture.h"
#include "screens/mail/popup/ui_popup_mail.h"
#include "screens/mail/reports/ui_frame_battle_information.h"
#include "screens/mail/reports/ui_frame_battle_report.h"
#include "screens/mail/reports/ui_frame_battle_turn_information.h"

namespace MailContentWarDefeatTest {
namespace {

using Engine::Ref;
namespace M = Zov::Scene::Ui::Content::Mail::Mail;
namespace T = Zov::Table;
using Page = M::WarDefeat::UiMailContentWarDefeat;
// The text a label must show in place of a figure that the reader is not told.
constexpr const char* kMask = "?????????";

// Unlike a mail put straight into the store, these samples arrive as the answer to the popup's
// read request, so the tests cover the way from the server's JSON to the page's labels.
class MailContentWarDefeatTest : public MailTest::MailFixture {
 protected:
  void SetUp() override {
    MailFixture::SetUp();
    // A failed load ends the set-up at once, and the test body does not run; TearDown still does,
    // so the tables loaded until then are cleared.
    ASSERT_TRUE(T::Manager::unit_ship.LoadTable(Asset("assets/tables/unit_ship.txt"), false));
    ASSERT_TRUE(T::Manager::hero_base.LoadTable(Asset("assets/tables/hero_base.txt"), false));
    ASSERT_TRUE(T::Manager::hero_list.LoadTable(Asset("assets/tables/hero_list.txt"), false));
    ASSERT_TRUE(T::Manager::skill_hero.LoadTable(Asset("assets/tables/skill_hero.txt"), false));
    LoadCategory("event");
    TakeCalls();
  }
  void TearDown() override {
    T::Manager::unit_ship.dicData.Clear();
    T::Manager::hero_base.dicData.Clear();
    T::Manager::hero_list.dicData.Clear();
    T::Manager::skill_hero.dicData.Clear();
    MailFixture::TearDown();
  }
  // The read answer of a sample mail: its header as listed and its body file.
  Ref<M::UiPopupMail> OpenSample(const std::string& id, const std::string& type) {
    const std::string body = Asset("assets/devserver/web/api/user/account/message/read_message/" + id + ".json");
    // Cuts off the outer braces of the body file, so its fields can follow the header inside one
    // read_message object. A body of {"a":1} adds "a":1 after the header's last comma; the file
    // must therefore hold an object with at least one field, or the joined text is not valid JSON.
    const size_t open = body.find('{'), close = body.rfind('}');
    answers[kRead] = R"({"status":0,"badge":{"unread":0,"total":5},"read_message":{"message_id":")" + id +
                     R"(","message_type":")" + type + R"(","send_time":1767089000,"is_read":true,"title":"Sample",)" +
                     body.substr(open + 1, close - open - 1) + "}}";
    auto popup = OpenPopup<M::UiPopupMail>(false, true);
    // The answer has to be in place before this call, because setting the mail leads to the read
    // request; Settle and the extra frames then let the page open.
    if (popup) popup->SetData(id, false);
    Settle();
    StepFrames(3);
    return popup;
  }
  // A side without a label gives "(none)" instead of an access past the end, so a wrong page fails
  // the comparison with a readable text. Side 0 is the left, 1 the right.
  static std::string Text(const std::vector<Ref<Widgets::Label>>& labels, size_t side) {
    return side < labels.size() && labels[side] ? labels[side]->text() : std::string("(none)");
  }
};

TEST_F(MailContentWarDefeatTest, TheNoticeAndTheSummaryOnlyWithTheOpponentsFiguresMasked) {
  auto popup = OpenSample("mail-event-defeat-1", "event_war_defeat");
  ASSERT_TRUE(popup);
  auto page = popup->GetOpened<Page>();
  ASSERT_TRUE(page) << "content type WarDefeat opens the defeat page";
  auto notice = page->InformationFrame();
  ASSERT_TRUE(notice);
  EXPECT_EQ(notice->labelTitle->text(), "Notice");
  EXPECT_EQ(notice->labelText->text(), "Your defence fell: the opposing fleet's figures are unknown.");
  EXPECT_TRUE(page->sceneObject()->GetComponentsInChildren<M::UiFrameBattleReport>(true).empty()) << "no battle report";
  EXPECT_TRUE(page->sceneObject()->GetComponentsInChildren<M::UiFrameBattleTurnInformation>(true).empty())
      << "no turn chart";

  auto summary = page->BattleInformationFrame();
  ASSERT_TRUE(summary);
  // The owner attacked and lost: the owner on the left.
  EXPECT_EQ(Text(summary->labelResult, 0), "Defeat");
  EXPECT_EQ(Text(summary->labelResult, 1), "Victory");
  EXPECT_EQ(Text(summary->labelNickname, 0), "Commander");
  EXPECT_EQ(Text(summary->labelNickname, 1), "Void sentinel");
  // On the owner's side the team total and the departures stay readable; the kill rate is the
  // masked figure among the three checked.
  EXPECT_EQ(Text(summary->labelTeamTotalValue, 0), "300");
  EXPECT_EQ(Text(summary->labelDestructionValue, 0), kMask) << "the owner's own kill rate is hidden";
  EXPECT_EQ(Text(summary->labelDepartureValue, 0), "300");
  // The opponent: its kill rate against the owner's 300 ships, all else masked.
  EXPECT_EQ(Text(summary->labelTeamTotalValue, 1), kMask);
  // The rate comes from the owner's losses, which the reader knows: 300 of 300 ships lost make
  // 100.0%.
  EXPECT_EQ(Text(summary->labelDestructionValue, 1), "100.0%");
  // Checks the right side only, going through pointers so that the label lists are not copied.
  for (const auto* labels : {&summary->labelDepartureValue, &summary->labelDamagedValue, &summary->labelRestoreValue,
                             &summary->labelDisrepairValue, &summary->labelDestroyValue}) {
    EXPECT_EQ(Text(*labels, 1), kMask);
  }
}

TEST_F(MailContentWarDefeatTest, TheCentredNoticeOpensItsOwnPageWithItsTextCentred) {
  auto popup = OpenSample("mail-event-notice-1", "event_notice");
  ASSERT_TRUE(popup);
  auto page = popup->GetOpened<M::NormalCenterText::UiMailContentNormalCenterText>();
  ASSERT_TRUE(page) << "content type NormalCenterText";
  auto text = page->sceneObject()->GetComponentInChildren<M::UiFrameMainText>(true);
  ASSERT_TRUE(text);
  EXPECT_EQ(text->labelMainText->alignment, Widgets::Label::Alignment::Center);
  // Looks for the sentence anywhere in the label, so other text around it does not matter; a
  // failure prints the full text.
  EXPECT_NE(text->labelMainText->text().find("The festival week begins today."), std::string::npos)
      << text->labelMainText->text();
}

}  // namespace
}  // namespace MailContentWarDefeatTest
