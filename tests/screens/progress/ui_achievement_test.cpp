// The achievement page as the commander uses it: asked for on opening, the
// claimable achievements first, each line's step, progress and claim state,
// and a claim with its key.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/store/local/toast_message.h"
#include "data/store/manager.h"
#include "data/tables/manager_decl.h"
#include "data/tables/mission_tables.h"
#include "data/tables/string_tables.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "ui/framework/ui_content_page.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/content/toast_message/toast_message_views.h"
#include "ui/kit/element_progress_bar.h"
#include "screens/progress/achievement/ui_achievement.h"
#include "ui/widgets/common/common_fixture.h"

namespace AchievementPageTest {
namespace {

using Engine::Ref;
namespace A = Zov::Scene::Ui::Content::Achievement;
using V = std::vector<std::string>;
constexpr const char* kInfo = "/api/commander/achievement/info";
constexpr const char* kClear = "/api/commander/achievement/clear";

// Sets up three achievements, one in each state, from table rows and a prepared info answer.
// `answers` maps a path to its reply, and a path listed in `unanswered` stays open until the test
// responds itself.
class AchievementFixture : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiAchievement"});
    ASSERT_TRUE(Zov::Table::Manager::str_table.LoadTable(R"([{"KEY":999101,"ENG":"Builder {0}"}])", true));
    // Group 1 has two steps, keys 11 and 12, so a claim on 11 has somewhere to move. Key 12 is not
    // in the info answer and can only appear after that claim.
    ASSERT_TRUE(Zov::Table::Manager::mission_achievement.LoadTable(
        R"([{"KEY":5,"GROUP":3,"STEP":9,"VALUE":1,"CASH":10,"_DESC1":999101},)"
        R"({"KEY":11,"GROUP":1,"STEP":1,"VALUE":10,"CASH":1234567,"_DESC1":999101},)"
        R"({"KEY":12,"GROUP":1,"STEP":2,"VALUE":20,"CASH":50,"_DESC1":999101},)"
        R"({"KEY":21,"GROUP":2,"STEP":2,"VALUE":5,"CASH":20,"_DESC1":999101}])",
        false));
    // Key 11 is cleared but not completed, so it can be claimed; 21 stands at 3 of 5; 5 is
    // completed. They come in the reverse of the order the page shows, so the expected order
    // cannot be the answer's own.
    answers[kInfo] = R"({"status":0,"achievement_info":{"achievement_info":[)"
                     R"({"key":"5","value_now":1,"is_cleared":true,"is_completed":true},)"
                     R"({"key":"21","value_now":3,"is_cleared":false,"is_completed":false},)"
                     R"({"key":"11","value_now":10,"is_cleared":true,"is_completed":false}],"achievement_clear_count":1}})";
  }
  void TearDown() override {
    // The tables and the data store are static and would carry these rows into the next test.
    Zov::Table::Manager::mission_achievement.ResetTable();
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  Ref<A::UiAchievement> OpenPage() {
    auto page = Zov::UI_::OpenContent<A::UiAchievement>(std::string("Achievements"));
    // Lets the info answer arrive, as the lines are built from it.
    Settle();
    return page;
  }
  // A null Ref counts as not shown, and only the object's own active flag is read, so a hidden
  // parent makes no difference.
  template <class C>
  static bool Shown(const Ref<C>& c) { return c && c->sceneObject()->activeSelf(); }
};

TEST_F(AchievementFixture, ClaimableAchievementsComeFirstAndEachLineShowsItsState) {
  auto page = OpenPage();
  ASSERT_TRUE(page);
  EXPECT_EQ(TakeCalls(), V{kInfo}) << "asked for on opening";
  const auto& lines = page->uiFrameAchievementList->VisibleItems();
  ASSERT_EQ(lines.size(), 3u);
  V keys;
  for (const auto& line : lines) keys.push_back(std::to_string(line->Row()->KEY));
  EXPECT_EQ(keys, (V{"11", "21", "5"}));
  // Ready: the bright button, no cover.
  EXPECT_EQ(lines[0]->labelName->text(), "Builder 1");
  EXPECT_EQ(lines[0]->labelRewardCount->text(), "1,234,567");
  // value_now from the answer over VALUE from the row.
  EXPECT_EQ(lines[0]->labelValue->text(), "10/10");
  EXPECT_EQ(lines[0]->spriteButtonBg->spriteName, "btn_small_03");
  EXPECT_FALSE(Shown(lines[0]->spriteCover));
  // In progress: covered.
  EXPECT_EQ(lines[1]->labelValue->text(), "3/5");
  EXPECT_EQ(lines[1]->spriteButtonBg->spriteName, "btn_small_01");
  EXPECT_TRUE(Shown(lines[1]->spriteCover));
  // Complete: no button, the completed mark.
  EXPECT_FALSE(Shown(lines[2]->buttonClaim));
  EXPECT_TRUE(Shown(lines[2]->widgetComplete));
}

TEST_F(AchievementFixture, AClaimSendsTheKeyAndTheListMovesToTheNextStep) {
  auto page = OpenPage();
  ASSERT_TRUE(page);
  // Drops the call made on opening, so the next comparison sees the claim alone.
  TakeCalls();
  // The reply names key 12, the next step of group 1. With 10 of 20 it is not claimable, yet its
  // line stays ahead of 21.
  answers[kClear] = R"({"status":0,"achievement_item_info":{"key":"12","value_now":10,"is_cleared":false,)"
                    R"("is_completed":false},"achievement_clear_count":2})";
  Tap(page->uiFrameAchievementList->VisibleItems().at(0)->buttonClaim);
  Settle();
  EXPECT_EQ(TakeCalls(), V{kClear});
  EXPECT_NE(bodies.back().find(R"("achievement_key":"11")"), std::string::npos) << bodies.back();
  V keys;
  for (const auto& line : page->uiFrameAchievementList->VisibleItems()) keys.push_back(std::to_string(line->Row()->KEY));
  EXPECT_EQ(keys, (V{"12", "21", "5"})) << "group 1 moves to its next step";
  // The gold of the claimed step, not of the step the line now shows.
  auto toast = Zov::Data::Local::ToastMessage::ToastMessage::GetData<
      Zov::Scene::Ui::Content::ToastMessage::ToastMessageCenterScroll::Data>();
  ASSERT_TRUE(toast) << "a claim shows its gold";
  // CASH of row 11; row 12, which the line shows by now, would give 50.
  EXPECT_EQ(toast->Count, 1234567);
  // rfind from position 0 is a starts-with test; the text after the amount is left open.
  EXPECT_EQ(toast->text.rfind("X 1,234,567   ", 0), 0u) << toast->text;
}

// The claimed gold is told also when the player left the page before the
// answer came.
TEST_F(AchievementFixture, AClaimAnsweredAfterThePageWasLeftStillShowsItsGold) {
  auto page = OpenPage();
  ASSERT_TRUE(page);
  TakeCalls();
  // The claim is recorded but gets no reply, so the page can be left while it is still on its way.
  unanswered = {kClear};
  Tap(page->uiFrameAchievementList->VisibleItems().at(0)->buttonClaim);
  Settle();
  ASSERT_EQ(TakeCalls(), V{kClear});
  // The back button belongs to the shell around the page, not to the page itself.
  auto shell = page->sceneObject()->GetComponentInParent<Zov::Scene::Ui::UiContentPage>();
  ASSERT_TRUE(shell);
  Tap(shell->buttonBack);
  StepFrames(25);
  // The page has to be closed before the reply is given; otherwise this would repeat the ordinary
  // claim.
  ASSERT_FALSE(page->IsOpened());
  unanswered.clear();
  // The claim is the latest request, hence the last index. Its reply is written out here because
  // `answers` holds none for kClear in this test.
  http->Respond(http->Requests().size() - 1,
                ZovTest::FakeHttpClient::Ok(R"({"status":0,"achievement_item_info":{"key":"12","value_now":10,)"
                                            R"("is_cleared":false,"is_completed":false},"achievement_clear_count":2})"));
  Settle();
  // Read from the toast store, not from the page, which is closed by now.
  auto toast = Zov::Data::Local::ToastMessage::ToastMessage::GetData<
      Zov::Scene::Ui::Content::ToastMessage::ToastMessageCenterScroll::Data>();
  ASSERT_TRUE(toast) << "the claim's gold is told";
  EXPECT_EQ(toast->Count, 1234567);
}

}  // namespace
}  // namespace AchievementPageTest
