// The broadcast centre as the player uses it: each step's button by the
// server's state, a waiting step's countdown turning into the watch button,
// and the rewards: a watched advertisement claims its step at once, one that
// could not be shown claims it only through the advert-end popup's button
// after the wait, and one closed before its reward claims nothing.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/time/timer.h"
#include "data/store/manager.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "data/tables/system_tables.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/widget.h"
#include "screens/base/module/module_page_seams.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_scroll_view.h"
#include "screens/store/broadcast/ui_popup_broadcast_center.h"
#include "ui/widgets/common/common_fixture.h"
#include "ui/widgets/ui_popup_ad_end.h"

namespace BroadcastCenterTest {
namespace {

using Centre = Zov::Scene::Ui::Content::Popup::UiPopupBroadcastCenter;
using Row = Zov::Scene::Ui::Content::Popup::UiPopupBroadcastCenterItem;
using AdEnd = Zov::Scene::Ui::Content::Popup::UiPopupAdEnd;
using Engine::Ref;
using V = std::vector<std::string>;

constexpr int64_t kNow = 1'000'000;
constexpr const char* kGet = "/api/user/station/broadcast_center/get";
constexpr const char* kReceive = "/api/user/station/broadcast_center/receive/reward";

std::string State(int64_t lastTime, int32_t due, const std::string& rewarded) {
  return R"({"status":0,"broadcast_center_info":{"last_time":)" + std::to_string(lastTime) +
         R"(,"now_broadcast_center_key":)" + std::to_string(due) + R"(,"reward_list":[)" + rewarded + "]}}";
}

class BroadcastCenterTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiPopupBroadcastCenter", "UiPopupAdEnd"});
    Vantel::Utility::Timer::Sync(Vantel::Utility::Timer::SecondsToTick(kNow));
    ASSERT_TRUE(Zov::Table::Manager::broad_list.LoadTable(
        R"([{"KEY":1,"REWARD":0},{"KEY":2,"REWARD":0},{"KEY":3,"REWARD":0},{"KEY":4,"REWARD":0}])", false));
    ASSERT_TRUE(Zov::Table::Manager::game_config.LoadTable(R"([{"KEY":"BROADCASR_BTN_WAIT_TIME","VALUE":"2"}])", false));
    Zov::Scene::Ui::Content::Module::ModulePageSeams().WatchAd = [this](std::function<void(int32_t)> onResult) {
      adAnswers.push_back(std::move(onResult));
    };
  }
  void TearDown() override {
    Zov::Scene::Ui::Content::Module::ModulePageSeams().WatchAd = nullptr;
    Zov::Table::Manager::broad_list.dicData.Clear();
    Zov::Table::Manager::game_config.dicData.Clear();
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  Ref<Centre> OpenCentre(const std::string& state) {
    answers[kGet] = state;
    auto centre = OpenPopup<Centre>(false, true);
    Settle();
    return centre;
  }
  static Ref<Row> RowOf(const Ref<Centre>& centre, int index) {
    auto object = centre->scrollview->GetSceneObjectByIndex(index);
    return object ? object->GetComponent<Row>() : Ref<Row>();
  }
  template <class C>
  static bool Shown(const Ref<C>& c) {
    return c && c->sceneObject()->activeInHierarchy();
  }
  // Which of the row's buttons show, in a fixed order.
  static std::string Buttons(const Ref<Row>& row) {
    std::string shown;
    if (Shown(row->buttonComplete)) shown += "done ";
    if (Shown(row->buttonRecieve)) shown += "collect ";
    if (Shown(row->buttonOn)) shown += "watch ";
    if (Shown(row->buttonOff)) shown += "off ";
    if (Shown(row->widgetTime)) shown += "time ";
    return shown;
  }
  // What the advert-end popup shows each second after a failed advert, with
  // this wait: the number, and whether its close button shows.
  V AdvertEndCount(const char* wait) {
    EXPECT_TRUE(Zov::Table::Manager::game_config.LoadTable(
        std::string(R"([{"KEY":"BROADCASR_BTN_WAIT_TIME","VALUE":")") + wait + R"("}])", false));
    auto centre = OpenCentre(State(kNow - 5, 2, "1"));
    if (!centre) return {"no centre"};
    Tap(RowOf(centre, 1)->buttonOn);
    if (adAnswers.empty()) return {"no advert"};
    adAnswers.back()(2);
    StepFrames(2);
    auto popup = Zov::UI_::GetTopPopup<AdEnd>();
    if (!popup) return {"no popup"};
    V shown;
    for (int i = 0; i < 6; ++i) {
      shown.push_back(popup->labelWaitTime->text() + (popup->buttonClose->sceneObject()->activeSelf() ? " close" : ""));
      StepFrame(1.0);
    }
    return shown;
  }
  std::vector<std::function<void(int32_t)>> adAnswers;
};

TEST_F(BroadcastCenterTest, EachStepShowsTheButtonOfItsState) {
  auto centre = OpenCentre(State(kNow - 5, 3, "1"));
  ASSERT_TRUE(centre);
  EXPECT_EQ(TakeCalls(), V{kGet}) << "opening asks for the state";
  ASSERT_EQ(centre->scrollview->ItemCount(), 4);
  const char* expected[] = {"done ", "collect ", "watch ", "off "};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    auto row = RowOf(centre, i);
    ASSERT_TRUE(row);
    EXPECT_EQ(Buttons(row), expected[i]);
  }
  EXPECT_EQ(RowOf(centre, 0)->labelNum->text(), "01");

  // Collecting a step sends its key; the answer's state redraws every row.
  answers[kReceive] = State(kNow - 5, 3, "1,2");
  Tap(RowOf(centre, 1)->buttonRecieve);
  Settle();
  ASSERT_EQ(TakeCalls(), V{kReceive});
  EXPECT_NE(bodies.back().find(R"("reward_key":2)"), std::string::npos) << bodies.back();
  EXPECT_EQ(Buttons(RowOf(centre, 1)), "done ");
}

// The tables are loaded again at each session start: the popup opened again
// after that lists the steps the table holds now.
TEST_F(BroadcastCenterTest, OpenedAgainAfterTheTableChangedItListsTheTablesSteps) {
  auto centre = OpenCentre(State(kNow - 5, 1, ""));
  ASSERT_TRUE(centre);
  ASSERT_EQ(centre->scrollview->ItemCount(), 4);
  Tap(centre->buttonClose);
  Settle();
  ASSERT_FALSE(centre->IsOpened());

  ASSERT_TRUE(Zov::Table::Manager::broad_list.LoadTable(R"([{"KEY":1,"REWARD":0},{"KEY":2,"REWARD":0}])", false));
  auto again = OpenCentre(State(kNow - 5, 2, "1"));
  ASSERT_EQ(again, centre) << "the pool hands the same popup out again";
  ASSERT_EQ(again->scrollview->ItemCount(), 2);
  EXPECT_EQ(Buttons(RowOf(again, 0)), "done ");
  EXPECT_EQ(Buttons(RowOf(again, 1)), "watch ");
}

// An empty state, as before the first answer: no step is due yet.
TEST_F(BroadcastCenterTest, WithNoStepDueEveryStepIsLocked) {
  auto centre = OpenCentre(R"({"status":0,"broadcast_center_info":{}})");
  ASSERT_TRUE(centre);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Buttons(RowOf(centre, i)), "off ") << i;
  EXPECT_EQ(centre->scrollview->FirstViewIndex(), 0);
}

TEST_F(BroadcastCenterTest, AWaitingStepCountsDownThenOffersTheWatchOneSecondLater) {
  auto centre = OpenCentre(State(kNow + 3, 1, ""));
  ASSERT_TRUE(centre);
  auto row = RowOf(centre, 0);
  ASSERT_TRUE(row);
  EXPECT_EQ(Buttons(row), "off time ");
  EXPECT_FALSE(row->labelTime->text().empty());
  TakeCalls();
  // The step is due at kNow + 3 on the synchronised clock; its watch button
  // comes one second after that, found by stepping in small frames.
  double shownAt = -1.0;
  for (int i = 0; i < 200 && shownAt < 0; ++i) {
    StepFrame(0.05);
    if (Buttons(row) == "watch ") shownAt = Vantel::Utility::Timer::SynchronizedSecond();
    if (shownAt < 0) {
      ASSERT_EQ(Buttons(row), "off time ") << Vantel::Utility::Timer::SynchronizedSecond();
    }
  }
  // (The countdown ends within a frame of its moment.)
  EXPECT_GE(shownAt, static_cast<double>(kNow + 4) - 0.1);
  EXPECT_LE(shownAt, static_cast<double>(kNow + 4) + 0.2);
  EXPECT_EQ(TakeCalls(), V{}) << "no new request";
}

// 0 watched, 1 failed to load, 2 failed to show, 3 closed before its reward.
TEST_F(BroadcastCenterTest, OnlyAWatchedAdvertOrTheWaitAfterAFailedOneClaimsTheStep) {
  struct Case {
    int32_t result;
    bool waits;
    bool claims;
  };
  for (const Case c : {Case{0, false, true}, Case{1, true, true}, Case{2, true, true}, Case{3, false, false}}) {
    SCOPED_TRACE(c.result);
    auto centre = OpenCentre(State(kNow - 5, 2, "1"));
    ASSERT_TRUE(centre);
    TakeCalls();
    adAnswers.clear();
    answers[kReceive] = State(kNow + 600, 3, "1,2");
    Tap(RowOf(centre, 1)->buttonOn);
    ASSERT_EQ(adAnswers.size(), 1u) << "the watch button starts an advertisement";
    adAnswers[0](c.result);
    StepFrames(25);
    Settle();
    auto wait = Zov::UI_::GetTopPopup<AdEnd>();
    if (c.waits) {
      ASSERT_TRUE(wait) << "the advert-end popup";
      EXPECT_EQ(TakeCalls(), V{}) << "nothing while the popup waits";
      EXPECT_TRUE(wait->Back());
      StepFrame(1.0);
      StepFrame(1.0);
      StepFrames(2);
      Settle();
      EXPECT_EQ(TakeCalls(), V{}) << "nor when the wait is over";
      Tap(wait->buttonClose);
      Settle();
    } else {
      EXPECT_FALSE(wait);
    }
    const V sent = TakeCalls();
    if (c.claims) {
      ASSERT_EQ(sent, V{kReceive});
      EXPECT_NE(bodies.back().find(R"("reward_key":2)"), std::string::npos) << bodies.back();
      EXPECT_EQ(Buttons(RowOf(centre, 1)), "done ");
    } else {
      EXPECT_EQ(sent, V{});
      EXPECT_EQ(Buttons(RowOf(centre, 1)), "watch ");
    }
    centre->Close();
    StepFrames(25);
  }
}

// The back key waits out the count, then closes the advert-end popup
// without the reward: only its button claims the step.
TEST_F(BroadcastCenterTest, TheAdvertEndPopupClosedByTheBackKeyClaimsNothing) {
  auto centre = OpenCentre(State(kNow - 5, 2, "1"));
  ASSERT_TRUE(centre);
  TakeCalls();
  Tap(RowOf(centre, 1)->buttonOn);
  ASSERT_EQ(adAnswers.size(), 1u);
  adAnswers[0](1);
  StepFrames(25);
  auto wait = Zov::UI_::GetTopPopup<AdEnd>();
  ASSERT_TRUE(wait);
  Zov::UI_::Back();
  StepFrames(2);
  EXPECT_TRUE(wait->IsOpened()) << "the count is not over";
  StepFrame(1.0);
  StepFrame(1.0);
  StepFrames(2);
  Zov::UI_::Back();
  StepFrames(25);
  Settle();
  EXPECT_FALSE(wait->IsOpened());
  EXPECT_EQ(TakeCalls(), V{});
  EXPECT_EQ(Buttons(RowOf(centre, 1)), "watch ");
}

// The advert-end popup shows the seconds left, one a second, then its close
// button; with no wait it shows the button at once and no number. (The wait
// is read when the popup is first set up, so each wait has its own test.)
TEST_F(BroadcastCenterTest, TheAdvertEndPopupCountsFiveSecondsDown) {
  EXPECT_EQ(AdvertEndCount("5"), (V{"5", "4", "3", "2", "1", " close"}));
}

TEST_F(BroadcastCenterTest, TheAdvertEndPopupWithNoWaitShowsItsCloseButtonAtOnce) {
  EXPECT_EQ(AdvertEndCount("0").front(), " close");
}

TEST_F(BroadcastCenterTest, ARefusedClaimKeepsTheStepsButton) {
  auto centre = OpenCentre(State(kNow - 5, 2, "1"));
  ASSERT_TRUE(centre);
  TakeCalls();
  answers[kReceive] = R"({"status":-1})";
  Tap(RowOf(centre, 1)->buttonOn);
  ASSERT_EQ(adAnswers.size(), 1u);
  adAnswers[0](0);
  Settle();
  EXPECT_EQ(TakeCalls(), V{kReceive});
  EXPECT_EQ(Buttons(RowOf(centre, 1)), "watch ") << "the state is unchanged";
}

}  // namespace
}  // namespace BroadcastCenterTest
