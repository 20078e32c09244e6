// The announcement of newly recruitable captains, stepped through by taps (the
// back action swallowed until the last, the captain list offered with the
// last only), and sharing a captain: closed before the answer, the toast on
// success only, the exact request.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/util/text/string_format.h"
#include "data/store/manager.h"
#include "data/tables/captain_tables.h"
#include "data/tables/manager.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "screens/commander/captain_hall/ui_popup_captain_acquirable_alarm.h"
#include "ui/framework/ui_facade.h"
#include "ui/widgets/common/common_fixture.h"

namespace CaptainAlarmTest {
namespace {

namespace T = Zov::Table;
namespace MT = Zov::Scene::Ui::Content::Module::MotherTower::Popup;
using Engine::Ref;
using Zov::Extension::ToLocalize;

// Opens the alarm and the share popup through the common fixture, taps their buttons and reads
// back label texts, visibility, recorded requests and toasts. The alarm tests set the callback and
// the keys, then step frames before reading labels; the share test taps, then settles before
// reading calls. The captain table and the data store are static state shared by the tests, so
// SetUp and TearDown put both back around each one.
class CaptainAlarmTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Zov::Data::Manager::Reset();
    Open({"UiPopupCaptainAcquirableAlarm", "UiPopupCaptainShare"});
    // Each row has its own _NAME, so the name label alone tells which captain is on show.
    ASSERT_TRUE(T::Manager::hero_list.LoadTable(
        R"([{"KEY":"bo","USE":1,"GRADE":3,"KIND":1,"_NAME":100200},{"KEY":"cy","USE":1,"GRADE":4,"KIND":2,"_NAME":100203},
            {"KEY":"dee","USE":1,"GRADE":5,"KIND":1,"_NAME":100201}])", false));
  }
  void TearDown() override {
    T::Manager::hero_list.dicData.Clear();
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  // A component under an inactive parent counts as hidden, and so does a null one, so a false
  // result does not prove that the component exists.
  static bool Shown(const Ref<Engine::Component>& c) { return c && c->sceneObject()->activeInHierarchy(); }
};

TEST_F(CaptainAlarmTest, EachTouchShowsTheNextCaptainAndOnlyTheLastOffersTheList) {
  auto alarm = OpenPopup<MT::UiPopupCaptainAcquirableAlarm>(false, false);
  ASSERT_TRUE(alarm);
  int listed = 0;
  // The lambda holds listed by reference, so the counter has to live as long as the callback can
  // run.
  alarm->SetOnClickMoveCaptainListPage([&] { ++listed; }).SetHeroListKeys({"bo", "cy", "dee"});
  StepFrames(2);
  EXPECT_EQ(alarm->labelTitle->text(), ToLocalize(106572));
  EXPECT_EQ(alarm->labelName->text(), ToLocalize(100200));
  EXPECT_EQ(alarm->labelInformation->text(), Zov::Text::Format(ToLocalize(106573), ToLocalize(100200)));
  EXPECT_FALSE(Shown(alarm->buttonMoveCaptainList));
  EXPECT_TRUE(alarm->Back()) << "the back action is swallowed";
  EXPECT_TRUE(alarm->IsOpened());

  Tap(alarm->buttonClose);
  EXPECT_EQ(alarm->labelName->text(), ToLocalize(100203));
  EXPECT_FALSE(Shown(alarm->buttonMoveCaptainList));
  Tap(alarm->buttonClose);
  EXPECT_EQ(alarm->labelName->text(), ToLocalize(100201));
  EXPECT_TRUE(Shown(alarm->buttonMoveCaptainList)) << "the third and last";
  // No captain is left after dee, so this tap closes the popup; the frames let the close finish
  // before IsOpened is read.
  Tap(alarm->buttonClose);
  StepFrames(25);
  EXPECT_FALSE(alarm->IsOpened());
  EXPECT_EQ(listed, 0);
}

TEST_F(CaptainAlarmTest, OneCaptainOffersTheListAtOnceAndAnUnknownKeyShowsAnEmptyName) {
  auto alarm = OpenPopup<MT::UiPopupCaptainAcquirableAlarm>(false, false);
  ASSERT_TRUE(alarm);
  int listed = 0;
  // The key has no row in the table, yet it still counts as a captain: a list of one is already at
  // its last entry.
  alarm->SetOnClickMoveCaptainListPage([&] { ++listed; }).SetHeroListKeys({"nobody"});
  StepFrames(2);
  EXPECT_EQ(alarm->labelName->text(), "");
  EXPECT_EQ(alarm->labelKind->text(), "");
  ASSERT_TRUE(Shown(alarm->buttonMoveCaptainList));
  Tap(alarm->buttonMoveCaptainList);
  StepFrames(25);
  EXPECT_FALSE(alarm->IsOpened());
  EXPECT_EQ(listed, 1);
}

TEST_F(CaptainAlarmTest, SharingClosesAtOnceAndToastsOnlyOnSuccess) {
  auto share = OpenPopup<MT::UiPopupCaptainShare>();
  ASSERT_TRUE(share);
  share->SetContent("bo");
  EXPECT_EQ(share->labelShareGuild->text(), ToLocalize(102444));
  // Drains the calls recorded so far, so the comparison below sees the tap's request alone.
  TakeCalls();
  Tap(share->buttonShareGuild);
  // Read before Settle, while the answer is still unhandled.
  EXPECT_FALSE(share->IsOpened()) << "closed before the answer";
  Settle();
  ASSERT_EQ(TakeCalls(), std::vector<std::string>{"/api/user/share/captain"});
  EXPECT_NE(bodies.back().find(R"("captain_id":"bo")"), std::string::npos) << bodies.back();
  EXPECT_NE(bodies.back().find(R"("guild":1)"), std::string::npos) << bodies.back();
  EXPECT_EQ(ui->toasts, std::vector<std::string>{ToLocalize(102152)});

  // A status other than 0 is a refusal. The toasts are cleared because the first share left the
  // very text whose absence is checked at the end.
  answers["/api/user/share/captain"] = R"({"status":1})";
  ui->toasts.clear();
  auto again = OpenPopup<MT::UiPopupCaptainShare>();
  again->SetContent("cy");
  Tap(again->buttonShareAll);
  Settle();
  ASSERT_EQ(TakeCalls(), std::vector<std::string>{"/api/user/share/captain"});
  // The same path serves both buttons; guild is 1 for the guild share and 0 here.
  EXPECT_NE(bodies.back().find(R"("guild":0)"), std::string::npos) << bodies.back();
  EXPECT_TRUE(std::find(ui->toasts.begin(), ui->toasts.end(), ToLocalize(102152)) == ui->toasts.end());
}

}  // namespace
}  // namespace CaptainAlarmTest
