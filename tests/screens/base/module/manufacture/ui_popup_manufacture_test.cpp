// The manufacture's finish-with-gold offer and research check as the page
// opens them: the answer of each button, and the offer going away by itself
// when the production's time runs out.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/time/timer.h"
#include "data/records/module_records.h"
#include "data/records/task_records.h"
#include "data/store/categories/module.h"
#include "data/store/categories/task.h"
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
    Zov::Data::Manager::Task::UnresisterAll();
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
  // The manufacture advert offered, one of five views of the day used.
  static void OfferAdverts() {
    ASSERT_TRUE(Zov::Table::Manager::ad_ui.LoadTable(R"([{"KEY":"MANUFACTURE_AD","USE":1,"DAILY_LIMIT":5}])", false));
    Zov::Data::Source::AdData views;
    views.count = 1;
    views.last_time = 1'000'000 - 100;
    Zov::X::Dict<Zov::Data::Source::AdData> ads;
    ads["MANUFACTURE_AD"] = views;
    Zov::Data::Manager::UpdateSourceData({std::make_shared<Zov::Data::Source::AdInfo>(ads)});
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
  OfferAdverts();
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

// A watched advertisement finishes the running production (no gold, the
// advert flag set) and refreshes the advert counters. Its answer may come
// after the offer went by itself, its production's time up, and after the
// player opened the offer again for the next production: the finish still
// goes, and the new offer stays open.
TEST_F(ManufacturePopupTest, AWatchedAdvertFinishesTheProductionAndALateAnswerLeavesALaterOfferOpen) {
  const int64_t second = Vantel::Utility::Timer::SecondsToTick(int64_t{1});
  auto module = std::make_shared<Zov::Data::Source::Packet::manufacture_module>();
  module->module_id = "mf";
  module->module_type = "manufacture";
  module->level = 1;
  Zov::Data::Manager::Module::Resister(module);
  Zov::Data::Manager::UpdateSourceData({module});
  auto task = std::make_shared<Zov::Data::Source::Packet::manufactureTaskNet>();
  task->task_id = "make-1";
  task->task_type = "manufacture";
  task->owner_module_id = "mf";
  task->item_key = 170101;
  task->time_start = 1'000'000 - 10;
  task->time_end = 1'000'000 + 600;
  task->origin_end_time = task->time_end;
  Zov::Data::Manager::Task::Register(task);
  Zov::Data::Manager::UpdateSourceData({task});
  OfferAdverts();

  // An answer at once: the complete call, then the counters; the offer goes.
  auto popup = OpenOfferAnsweredBy(0);
  ASSERT_TRUE(popup);
  TakeCalls();
  Tap(popup->buttonAd);
  Settle();
  ASSERT_EQ(TakeCalls(), (std::vector<std::string>{"/api/user/station/manufacture/complete",
                                                   "/api/common/advertising/get"}));
  EXPECT_NE(bodies[bodies.size() - 2].find(R"("task_id":"make-1")"), std::string::npos) << bodies[bodies.size() - 2];
  EXPECT_NE(bodies[bodies.size() - 2].find(R"("ad":true)"), std::string::npos) << bodies[bodies.size() - 2];
  EXPECT_NE(bodies[bodies.size() - 2].find(R"("is_use_gold":0)"), std::string::npos) << bodies[bodies.size() - 2];
  EXPECT_FALSE(popup->IsOpened());
  StepFrames(25);

  // A late answer: the offer of a production with two seconds left goes by
  // itself while the advertisement plays, and is opened again.
  std::function<void(int32_t)> answer;
  Zov::Scene::Ui::Content::Module::ModulePageSeams().WatchAd = [&answer](std::function<void(int32_t)> done) {
    answer = std::move(done);
  };
  const int64_t now = Vantel::Utility::Timer::SynchronizedTick();
  popup = OpenPopup<MPopup::UiPopupManufactureUseGold>();
  ASSERT_TRUE(popup);
  popup->SetContents("Finish now?", "Finish", 100, 0, now - 10 * second, now + 2 * second, nullptr);
  Tap(popup->buttonAd);
  ASSERT_TRUE(answer) << "the advertisement plays";
  for (int i = 0; i < 3; ++i) StepFrame(1.0);
  ASSERT_FALSE(popup->IsOpened()) << "the time ran out";
  StepFrames(25);
  auto again = OpenPopup<MPopup::UiPopupManufactureUseGold>();
  ASSERT_TRUE(again);
  const int64_t later = Vantel::Utility::Timer::SynchronizedTick();
  again->SetContents("Finish now?", "Finish", 100, 0, later - 10 * second, later + 600 * second, nullptr);
  TakeCalls();
  answer(0);
  Settle();
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"/api/user/station/manufacture/complete",
                                                   "/api/common/advertising/get"}))
      << "the watched advertisement still finishes";
  EXPECT_TRUE(again->IsOpened()) << "the late answer closed the offer opened after it";
  if (again->IsOpened()) again->Close();
  StepFrames(25);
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
