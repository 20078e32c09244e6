// The manufacture's finish-with-gold offer and research check as the page
// opens them: the answer of each button, and the offer going away by itself
// when the production's time runs out.
#include <gtest/gtest.h>

#include <vector>

#include "core/time/timer.h"
#include "platform/widgets/button.h"
#include "screens/base/module/manufacture/popup/ui_popup_manufacture.h"
#include "screens/base/module/module_page_seams.h"
#include "data/state/local_records.h"
#include "data/store/manager.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "data/tables/system_tables.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_facade.h"
#include "ui/widgets/common/common_fixture.h"
#include "ui/widgets/ui_popup_ad_end.h"

namespace ManufacturePopupTest {
namespace {

namespace MPopup = Zov::Scene::Ui::Content::Module::Manufacture::Popup;
using Zov::Scene::Ui::Result;

class ManufacturePopupTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiPopupManufactureUseGold", "UiPopupManufactureResearchCheck", "UiPopupAdEnd"});
    Vantel::Utility::Timer::Sync(Vantel::Utility::Timer::SecondsToTick(int64_t{1'000'000}));
  }
  void TearDown() override {
    Zov::Scene::Ui::Content::Module::ModulePageSeams().WatchAd = nullptr;
    CommonFixture::TearDown();
  }
  // The offer of a production running from 10 s ago to 600 s ahead, its
  // advertisement answering `result`.
  Engine::Ref<MPopup::UiPopupManufactureUseGold> OpenOfferAnsweredBy(int32_t result) {
    Zov::Scene::Ui::Content::Module::ModulePageSeams().WatchAd = [result](std::function<void(int32_t)> done) {
      done(result);
    };
    const int64_t now = Vantel::Utility::Timer::SynchronizedTick();
    const int64_t second = Vantel::Utility::Timer::SecondsToTick(int64_t{1});
    auto popup = OpenPopup<MPopup::UiPopupManufactureUseGold>();
    if (popup) popup->SetContents("Finish now?", "Finish", 100, 0, now - 10 * second, now + 600 * second, nullptr);
    return popup;
  }
  std::vector<Result> answers;
};

// Without the advert-end popup (its frame not built here) only a watched
// advertisement finishes the production: a failed one had no wait, so it
// finishes nothing, and any other answer leaves the offer open.
class ManufacturePopupWithoutWaitTest : public ManufacturePopupTest {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiPopupManufactureUseGold", "UiPopupManufactureResearchCheck"});
    Vantel::Utility::Timer::Sync(Vantel::Utility::Timer::SecondsToTick(int64_t{1'000'000}));
  }
};

TEST_F(ManufacturePopupWithoutWaitTest, OnlyAWatchedAdvertFinishesTheProduction) {
  const std::pair<int32_t, bool> cases[] = {{0, true}, {1, false}, {2, false}, {3, false}};
  for (const auto& [result, finished] : cases) {
    SCOPED_TRACE(result);
    auto popup = OpenOfferAnsweredBy(result);
    ASSERT_TRUE(popup);
    TakeCalls();
    popup->OnClickAD();
    Settle();
    EXPECT_EQ(TakeCalls(), finished ? std::vector<std::string>{"/api/common/advertising/get"} : std::vector<std::string>{});
    EXPECT_EQ(popup->IsOpened(), !finished);
    if (popup->IsOpened()) popup->Close();
    StepFrames(25);
  }
}

// An advertisement that failed to load or show opens the advert-end popup
// with its waiting time: neither the back key nor the wait grants anything,
// only its close button, once the count is down.
TEST_F(ManufacturePopupTest, AFailedAdvertFinishesOnlyWhenItsWaitingPopupIsClosed) {
  using AdEnd = Zov::Scene::Ui::Content::Popup::UiPopupAdEnd;
  ASSERT_TRUE(Zov::Table::Manager::game_config.LoadTable(R"([{"KEY":"BROADCASR_BTN_WAIT_TIME","VALUE":"3"}])", false));
  ASSERT_TRUE(Zov::Table::Manager::ad_ui.LoadTable(R"([{"KEY":"MANUFACTURE_AD","USE":1,"DAILY_LIMIT":5}])", false));
  Zov::Data::Source::AdData views;
  views.count = 1;
  views.last_time = 1'000'000 - 100;
  Zov::X::Dict<Zov::Data::Source::AdData> ads;
  ads["MANUFACTURE_AD"] = views;
  Zov::Data::Manager::UpdateSourceData({std::make_shared<Zov::Data::Source::AdInfo>(ads)});
  for (const int32_t result : {1, 2}) {
    SCOPED_TRACE(result);
    auto popup = OpenOfferAnsweredBy(result);
    ASSERT_TRUE(popup);
    StepFrames(2);
    ASSERT_TRUE(popup->widgetAd->sceneObject()->activeSelf());
    TakeCalls();
    Tap(popup->buttonAd);
    StepFrames(2);
    auto wait = Zov::UI_::GetTopPopup<AdEnd>();
    ASSERT_TRUE(wait) << "the advert-end popup";
    EXPECT_EQ(wait->labelWaitTime->text(), "3");
    EXPECT_FALSE(wait->buttonClose->sceneObject()->activeSelf());
    EXPECT_TRUE(wait->Back());
    StepFrame(1.0);
    StepFrame(1.0);
    Settle();
    EXPECT_TRUE(TakeCalls().empty()) << "nothing before the wait is over";
    EXPECT_TRUE(popup->IsOpened());
    StepFrame(1.0);
    ASSERT_TRUE(wait->buttonClose->sceneObject()->activeSelf());
    Tap(wait->buttonClose);
    Settle();
    EXPECT_FALSE(wait->IsOpened());
    EXPECT_EQ(TakeCalls(), std::vector<std::string>{"/api/common/advertising/get"});
    EXPECT_FALSE(popup->IsOpened()) << "finished by the advert";
    StepFrames(25);
  }
  Zov::Table::Manager::game_config.dicData.Clear();
  Zov::Table::Manager::ad_ui.dicData.Clear();
}

TEST_F(ManufacturePopupTest, TheGoldOfferAnswersByItsButtonsAndGoesWhenTheTimeIsUp) {
  const int64_t now = Vantel::Utility::Timer::SynchronizedTick();
  const int64_t second = Vantel::Utility::Timer::SecondsToTick(int64_t{1});
  struct Case {
    const char* name;
    bool gold;  // else cancel
    Result answer;
  };
  const Case cases[] = {{"gold", true, Result::Yes}, {"cancel", false, Result::No}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    answers.clear();
    auto popup = OpenPopup<MPopup::UiPopupManufactureUseGold>();
    ASSERT_TRUE(popup);
    popup->SetContents("Finish now?", "Finish", 100, 0, now - 10 * second, now + 600 * second,
                       [this](Result r) { answers.push_back(r); });
    Tap(c.gold ? popup->buttonUseGold : popup->buttonCancel);
    EXPECT_EQ(answers, std::vector<Result>{c.answer});
    EXPECT_FALSE(popup->IsOpened());
    StepFrames(2);
  }
  // Two seconds left: the offer closes by itself, unanswered.
  answers.clear();
  auto popup = OpenPopup<MPopup::UiPopupManufactureUseGold>();
  ASSERT_TRUE(popup);
  popup->SetContents("Finish now?", "Finish", 100, 0, now - 10 * second, now + 2 * second,
                     [this](Result r) { answers.push_back(r); });
  for (int i = 0; i < 4; ++i) StepFrame(1.0);
  EXPECT_FALSE(popup->IsOpened());
  EXPECT_EQ(answers, std::vector<Result>{Result::Closed});
}

TEST_F(ManufacturePopupTest, TheResearchCheckSaysYesOnlyByItsMoveButton) {
  struct Case {
    const char* name;
    bool move;
    Result answer;
  };
  const Case cases[] = {{"move", true, Result::Yes}, {"ok", false, Result::Closed}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    answers.clear();
    auto popup = OpenPopup<MPopup::UiPopupManufactureResearchCheck>();
    ASSERT_TRUE(popup);
    popup->SetContents("A research is needed", "OK", "Go", "Parts", [this](Result r) { answers.push_back(r); });
    Tap(c.move ? popup->ButtonMove : popup->ButtonOk);
    StepFrames(2);
    EXPECT_EQ(answers, std::vector<Result>{c.answer});
  }
}

}  // namespace
}  // namespace ManufacturePopupTest
