// The ship factory's progress page opened from its template on a factory
// whose build or tier upgrade runs: the running order and the tier it centres,
// the bar of a task already brought forward, the page closing when the
// countdown ends, and the gold finish sent only after the box (and closing
// the page only when it succeeds).
#include <gtest/gtest.h>

#include <memory>

#include "core/time/timer.h"
#include "core/util/game/core_services.h"
#include "data/records/module_records.h"
#include "data/records/task_records.h"
#include "data/state/base/task_data.h"
#include "data/store/categories/module.h"
#include "data/store/categories/task.h"
#include "data/store/manager.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "data/tables/module_tables.h"
#include "data/tables/ship_tables.h"
#include "data/tables/to_localize.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "screens/base/module/module_page_seams.h"
#include "screens/base/module/ship_factory/ui_module_ship_factory_progress.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_indicater.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_progress_bar.h"
#include "ui/widgets/common/common_fixture.h"
#include "ui/widgets/message_box.h"

namespace ShipFactoryProgressTest {
namespace {

namespace P = Zov::Data::Source::Packet;
namespace T = Zov::Table;
using Engine::Ref;
using Zov::Scene::Ui::Content::Module::ShipFactory::UiModuleShipFactoryProgress;

constexpr const char* kCompletePath = "/api/user/station/ship/complete";
constexpr const char* kUpgradeCompletePath = "/api/user/station/ship/upgrade/complete";
constexpr int64_t kNow = 1'000'000;

class ShipFactoryProgressTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiModuleShipFactoryProgress", "MessageBox", "UiIconShip"});
    Vantel::Utility::Timer::Sync(Vantel::Utility::Timer::SecondsToTick(kNow));
    ASSERT_TRUE(T::Manager::module_base.LoadTable(R"([{"KEY":"shipfactory_1","UPGRADE":1}])", false));
    ASSERT_TRUE(T::Manager::module_shipfactory_1.LoadTable(R"([{"KEY":"shipfactory_1_05","GRADE":4}])", false));
    ASSERT_TRUE(T::Manager::unit_ship.LoadTable(
        R"([{"KEY":101,"GRADE":1,"KIND":1,"_NAME":300001},{"KEY":102,"GRADE":2,"KIND":1,"_NAME":300002},
            {"KEY":103,"GRADE":3,"KIND":1,"_NAME":300003},{"KEY":104,"GRADE":4,"KIND":1,"_NAME":300004},
            {"KEY":105,"GRADE":5,"KIND":1,"_NAME":300005}])",
        false));
    ASSERT_TRUE(T::Manager::game_config.LoadTable(R"([{"KEY":"GOLD_COST_PER_MINUTE","VALUE":"0.1"}])", false));
    auto factory = std::make_shared<P::shipfactory_1_module>();
    factory->module_id = "f1";
    factory->module_type = "shipfactory_1";
    factory->level = 5;
    Zov::Data::Manager::Module::Resister(factory);
    Post({factory});
    Gold(1'000'000);
  }
  void TearDown() override {
    Zov::Scene::Ui::Content::Module::ModulePageSeams().OpenShortenTime = nullptr;
    Zov::GetCoreServices().systemIsOn = nullptr;
    Zov::Data::Manager::Task::UnresisterAll();
    T::Manager::module_base.dicData.Clear();
    T::Manager::module_shipfactory_1.dicData.Clear();
    T::Manager::unit_ship.dicData.Clear();
    T::Manager::game_config.dicData.Clear();
    CommonFixture::TearDown();
  }
  static void Post(Zov::Data::SourceDatas records) { Zov::Data::Manager::UpdateSourceData(std::move(records)); }
  static void Gold(int64_t gold) {
    auto r = std::make_shared<P::Resource>();
    r->gold = gold;
    Post({r});
  }
  // A task of the factory begun `passed` seconds ago, ending in `left`
  // seconds, first planned to end `broughtForward` seconds later.
  template <class R>
  static std::shared_ptr<R> Task(const std::string& type, int64_t passed, int64_t left, int64_t broughtForward) {
    auto record = std::make_shared<R>();
    record->task_id = "ship-task";
    record->task_type = type;
    record->owner_module_id = "f1";
    record->time_start = kNow - passed;
    record->time_end = kNow + left;
    record->origin_end_time = kNow + left + broughtForward;
    return record;
  }
  template <class R>
  static void Run(const std::shared_ptr<R>& record) {
    Zov::Data::Manager::Task::Register(record);
    Post({record});
  }
  Ref<UiModuleShipFactoryProgress> OpenProgress() {
    auto page = Zov::UI_::OpenContent<UiModuleShipFactoryProgress>(Zov::Data::Manager::Module::Get("f1"));
    if (page) page->SetContent(Zov::Data::Manager::Module::Get("f1"));
    StepFrames(3);
    return page;
  }
  Ref<Zov::Scene::Ui::Content::Popup::MessageBox> TopBox() {
    return Zov::UI_::GetTopPopup<Zov::Scene::Ui::Content::Popup::MessageBox>();
  }
};

TEST_F(ShipFactoryProgressTest, TheRunningOrderAndTheTierItCentres) {
  struct Case {
    const char* name;
    bool upgrade;
    int32_t shownKey;  // the ship being made
    int32_t centred;   // its index among the kind's tiers
  };
  const Case cases[] = {{"a build of 25 tier-3 ships", false, 103, 2}, {"an upgrade from tier 2 to tier 4", true, 104, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Zov::Data::Manager::Task::UnresisterAll();
    if (c.upgrade) {
      auto task = Task<P::upgrade_shipTaskNet>("upgrade_ship", 60, 600, 0);
      task->unit_key = 102;
      task->upgrade_unit_key = 104;
      task->unit_count = 25;
      Run(task);
    } else {
      auto task = Task<P::build_shipTaskNet>("build_ship", 60, 600, 0);
      task->unit_key = 103;
      task->unit_count = 25;
      Run(task);
    }
    auto page = OpenProgress();
    ASSERT_TRUE(page && page->IsOpened());
    EXPECT_EQ(page->labelShipname->text(), T::Manager::unit_ship.GetItem(c.shownKey)->NAME());
    EXPECT_EQ(page->labelValue->text(), "X 25");
    EXPECT_EQ(page->CurrentSelectIndex(), c.centred);
    // Tier 5 is above the factory's grade.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(page->indicatorTier->GetItem(i)->isLock, i == 4) << i;

    // Moving along the tiers leaves the running order as it was.
    Tap(page->buttonLeft);
    EXPECT_EQ(page->CurrentSelectIndex(), c.centred - 1);
    EXPECT_EQ(page->labelValue->text(), "X 25");
    EXPECT_EQ(page->labelShipname->text(), T::Manager::unit_ship.GetItem(c.shownKey)->NAME());
    page->Close();
    StepFrames(2);
  }
}

TEST_F(ShipFactoryProgressTest, ABroughtForwardTaskShowsFurtherOnAndTheEndClosesThePage) {
  auto task = Task<P::build_shipTaskNet>("build_ship", 600, 1200, 600);
  task->unit_key = 103;
  task->unit_count = 5;
  Run(task);
  auto page = OpenProgress();
  ASSERT_TRUE(page && page->IsOpened());
  const auto ticks = [](int64_t s) { return Vantel::Utility::Timer::SecondsToTick(s); };
  EXPECT_EQ(page->progressbar->min(), ticks(kNow - 600));
  EXPECT_EQ(page->progressbar->max(), ticks(kNow + 1800));
  // Ten minutes passed and ten minutes brought forward: 20 of the 40 minutes.
  EXPECT_NEAR(static_cast<double>(page->progressbar->value() - ticks(kNow - 600)), static_cast<double>(ticks(1200)),
              static_cast<double>(ticks(2)));
  const auto dhms = [](int64_t s) { return Zov::Scene::Ui::Extension::ToDHMS(Engine::TimeSpan::FromSecondsWhole(s)); };
  // The frames of the opening have run a moment of the countdown.
  EXPECT_TRUE(page->labelTimer->text() == dhms(1200) || page->labelTimer->text() == dhms(1199)) << page->labelTimer->text();
  EXPECT_EQ(page->labelProductionGoldNeed->text(), "120") << "20 minutes at 0.1 gold a second";

  for (int i = 0; i < 60; ++i) StepFrame(10.0);
  EXPECT_TRUE(page->IsOpened());
  EXPECT_TRUE(page->labelProductionTime->text() == dhms(600) || page->labelProductionTime->text() == dhms(599))
      << page->labelProductionTime->text();
  for (int i = 0; i < 61; ++i) StepFrame(10.0);
  EXPECT_FALSE(page->IsOpened()) << "the countdown's end closes the page";
}

TEST_F(ShipFactoryProgressTest, OneLongFrameCountsOnlyItsOwnLength) {
  // The client comes back after ten minutes away: a single frame of 600 s.
  auto task = Task<P::build_shipTaskNet>("build_ship", 600, 1200, 0);
  task->unit_key = 103;
  task->unit_count = 5;
  Run(task);
  auto page = OpenProgress();
  ASSERT_TRUE(page && page->IsOpened());
  StepFrame(600.0);
  StepFrames(2);
  EXPECT_TRUE(page->IsOpened()) << "ten of the twenty minutes are still to go";
  const auto dhms = [](int64_t s) { return Zov::Scene::Ui::Extension::ToDHMS(Engine::TimeSpan::FromSecondsWhole(s)); };
  EXPECT_TRUE(page->labelTimer->text() == dhms(600) || page->labelTimer->text() == dhms(599)) << page->labelTimer->text();
  StepFrame(600.0);
  StepFrames(2);
  EXPECT_FALSE(page->IsOpened()) << "the end comes with the clock";
}

TEST_F(ShipFactoryProgressTest, TheSpeedUpButtonHandsTheTaskToTheSpeedUpPopup) {
  auto task = Task<P::upgrade_shipTaskNet>("upgrade_ship", 60, 600, 0);
  task->upgrade_unit_key = 104;
  Run(task);
  std::string handed;
  Zov::Scene::Ui::Content::Module::ModulePageSeams().OpenShortenTime =
      [&handed](const std::shared_ptr<Zov::Data::Target::DataTaskBase>& t) {
        handed = t ? t->TaskId() : "none";
        return true;
      };
  auto page = OpenProgress();
  ASSERT_TRUE(page);
  Tap(page->buttonProduction);
  EXPECT_EQ(handed, "ship-task");
}

TEST_F(ShipFactoryProgressTest, TheGoldFinishIsSentAfterYesAndClosesOnlyOnSuccess) {
  Zov::GetCoreServices().systemIsOn = [](Zov::Data::SystemOptionType) { return true; };
  struct Case {
    const char* name;
    const char* type;
    int64_t gold;
    const char* answer;
    std::vector<std::string> sent;
    bool closed;
    int64_t left = 600;  // seconds
  };
  // The finishes' answers as the server sends them: the ended task, the
  // ship it made (and the factory, for a build) and the gold left.
  constexpr const char* kBuilt =
      R"({"status":0,"task":{"task_id":"ship-task","task_type":"build_ship"},)"
      R"("ship":{"ship_id":101,"anchor":20,"sailing":0,"destroyed":0},)"
      R"("module":{"module_id":"f1","module_type":"shipfactory_1","level":5},"gold":999000})";
  constexpr const char* kUpgraded =
      R"({"status":0,"task":{"task_id":"ship-task","task_type":"upgrade_ship"},)"
      R"("ship":{"ship_id":101,"anchor":20,"sailing":0,"destroyed":0},"gold":999000})";
  const Case cases[] = {
      // Seconds past the int's range are held at its end: the most gold, not a
      // wrapped negative price that finishes for nothing.
      {"a finish a century away costs more than the gold", "build_ship", 1'000'000, kBuilt, {}, false,
       3'000'000'000},
      {"a build", "build_ship", 1'000'000, kBuilt, {kCompletePath}, true},
      {"a tier upgrade", "upgrade_ship", 1'000'000, kUpgraded, {kUpgradeCompletePath}, true},
      {"a refused finish keeps the page", "build_ship", 1'000'000, R"({"status":-1})", {kCompletePath}, false},
      {"too little gold goes to the store", "build_ship", 10, kBuilt, {}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Zov::Data::Manager::Task::UnresisterAll();
    if (std::string(c.type) == "build_ship") {
      Run(Task<P::build_shipTaskNet>(c.type, 60, c.left, 0));
    } else {
      Run(Task<P::upgrade_shipTaskNet>(c.type, 60, c.left, 0));
    }
    Gold(c.gold);
    answers[kCompletePath] = c.answer;
    answers[kUpgradeCompletePath] = c.answer;
    auto page = OpenProgress();
    ASSERT_TRUE(page && page->IsOpened());
    if (c.left > INT32_MAX) {
      EXPECT_EQ(page->labelProductionGoldNeed->text(), "214,748,368") << "a tenth a second of the int's end";
    }
    TakeCalls();
    Tap(page->buttonProductionGold);
    Settle();
    EXPECT_TRUE(TakeCalls().empty()) << "nothing before the box is answered";
    auto box = TopBox();
    ASSERT_TRUE(box);
    Tap(box->buttonGold);
    Settle();
    const auto calls = TakeCalls();
    EXPECT_EQ(calls, c.sent);
    if (!calls.empty()) {
      EXPECT_NE(bodies.back().find(R"("is_use_gold":1)"), std::string::npos) << bodies.back();
    }
    EXPECT_EQ(page->IsOpened(), !c.closed);
    Zov::UI_::CloseAllPopUp();
    if (page->IsOpened()) page->Close();
    StepFrames(3);
  }
}

}  // namespace
}  // namespace ShipFactoryProgressTest
