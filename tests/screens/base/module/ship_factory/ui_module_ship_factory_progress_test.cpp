// The ship factory's progress page opened from its template on a factory
// whose build or tier upgrade runs: the running order and the tier it centres,
// the tier carousel with its render and statistics, the bar of a task already
// brought forward, the page closing when the countdown ends, the gold finish
// sent only after the box (and closing the page only when it succeeds), and
// another factory's task leaving the page alone.
#include <gtest/gtest.h>

#include <map>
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
#include "screens/base/module/ship_factory/ui_ship_info.h"
#include "screens/base/module/ship_factory/carousel_swipe.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/texture_widget.h"
#include "ui/framework/sprite_cache.h"
#include "ui/widgets/world/ui_model_item.h"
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

// These serve both as the keys of the canned answers and as the values compared with the recorded
// calls, so a build finish sent to the upgrade path fails its case.
constexpr const char* kCompletePath = "/api/user/station/ship/complete";
constexpr const char* kUpgradeCompletePath = "/api/user/station/ship/upgrade/complete";
// Seconds, not ticks. SetUp sets the timer to this moment and Task places its times around it, so
// 60 passed and 600 left gives a task from 999,940 to 1,000,600.
constexpr int64_t kNow = 1'000'000;

class ShipFactoryProgressTest : public CommonWidgetsTest::CommonFixture {
 protected:
  // The clock and the tables are in place before the factory is posted. Level 5 goes with the row
  // shipfactory_1_05, whose GRADE 4 is what leaves the fifth tier locked in the tests.
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiModuleShipFactoryProgress", "MessageBox", "UiIconShip"});
    Vantel::Utility::Timer::Sync(Vantel::Utility::Timer::SecondsToTick(kNow));
    ASSERT_TRUE(T::Manager::module_base.LoadTable(R"([{"KEY":"shipfactory_1","UPGRADE":1}])", false));
    ASSERT_TRUE(T::Manager::module_shipfactory_1.LoadTable(R"([{"KEY":"shipfactory_1_05","GRADE":4}])", false));
    // Five ships of one KIND whose grades run from 1 to 5, so a ship's place in the carousel is
    // its key less 101: ship 103 is at index 2.
    ASSERT_TRUE(T::Manager::unit_ship.LoadTable(
        R"([{"KEY":101,"GRADE":1,"KIND":1,"_NAME":300001,"PREFAB":"ship_101"},
            {"KEY":102,"GRADE":2,"KIND":1,"_NAME":300002,"PREFAB":"ship_102"},
            {"KEY":103,"GRADE":3,"KIND":1,"_NAME":300003,"PREFAB":"ship_103"},
            {"KEY":104,"GRADE":4,"KIND":1,"_NAME":300004,"PREFAB":"ship_104"},
            {"KEY":105,"GRADE":5,"KIND":1,"_NAME":300005,"PREFAB":"ship_105"}])",
        false));
    // The expected prices apply this value to each second left, so 600 seconds cost 60 gold and
    // 1200 seconds cost 120.
    ASSERT_TRUE(T::Manager::game_config.LoadTable(R"([{"KEY":"GOLD_COST_PER_MINUTE","VALUE":"0.1"}])", false));
    auto factory = std::make_shared<P::shipfactory_1_module>();
    factory->module_id = "f1";
    factory->module_type = "shipfactory_1";
    factory->level = 5;
    Zov::Data::Manager::Module::Resister(factory);
    Post({factory});
    // Enough for the ordinary finishes here. A test about the price posts its own amount before it
    // opens the page.
    Gold(1'000'000);
  }
  // The seams and tables are global and outlive a test. OpenShortenTime matters most: its lambda
  // holds a reference to a local string of the test that set it, and a later call would write to a
  // string that is gone.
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
    // The type argument is passed apart from R and must agree with it: "build_ship" with
    // build_shipTaskNet, "upgrade_ship" with upgrade_shipTaskNet.
    auto record = std::make_shared<R>();
    // The id is fixed, so two tasks made here are the same task to the store unless the caller
    // changes it, as the other factory's test does.
    record->task_id = "ship-task";
    record->task_type = type;
    record->owner_module_id = "f1";
    record->time_start = kNow - passed;
    record->time_end = kNow + left;
    // With 600 passed, 1200 left and 600 brought forward, the start is 999,400, the end 1,001,200
    // and the first planned end 1,001,800. Zero brought forward makes both ends equal.
    record->origin_end_time = kNow + left + broughtForward;
    return record;
  }
  template <class R>
  static void Run(const std::shared_ptr<R>& record) {
    // A new task is registered and then posted from the same record. A later change of a task
    // already registered is only posted.
    Zov::Data::Manager::Task::Register(record);
    Post({record});
  }
  // Opening and filling are two steps: the page gets its factory through SetContent, and the
  // frames after it let the page draw before anything is read. A failed opening comes back as an
  // empty Ref, which is why callers assert on it first.
  Ref<UiModuleShipFactoryProgress> OpenProgress() {
    auto page = Zov::UI_::OpenContent<UiModuleShipFactoryProgress>(Zov::Data::Manager::Module::Get("f1"));
    if (page) page->SetContent(Zov::Data::Manager::Module::Get("f1"));
    StepFrames(3);
    return page;
  }
  // Empty when no message box is on top, so callers assert on it before they tap its buttons.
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
  // An upgrade is shown by the ship it ends in, not the one it starts from: 102 to 104 shows the
  // name of 104 and centres index 3.
  const Case cases[] = {{"a build of 25 tier-3 ships", false, 103, 2}, {"an upgrade from tier 2 to tier 4", true, 104, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Both cases use the id "ship-task", so the first case's build must be gone before the upgrade
    // is registered.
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
    // The build moves from index 2 to 1 and the upgrade from 3 to 2. Name and count come from the
    // task, so they must not follow the selection.
    EXPECT_EQ(page->CurrentSelectIndex(), c.centred - 1);
    EXPECT_EQ(page->labelValue->text(), "X 25");
    EXPECT_EQ(page->labelShipname->text(), T::Manager::unit_ship.GetItem(c.shownKey)->NAME());
    // The next case needs a page opened afresh on its own task, so this one is closed and given
    // frames to go.
    page->Close();
    StepFrames(2);
  }
}

TEST_F(ShipFactoryProgressTest, ABroughtForwardTaskShowsFurtherOnAndTheEndClosesThePage) {
  // Begun 600 seconds ago, with 1200 to go and 600 already cut, so the first plan was 2400 seconds
  // long.
  auto task = Task<P::build_shipTaskNet>("build_ship", 600, 1200, 600);
  task->unit_key = 103;
  task->unit_count = 5;
  Run(task);
  auto page = OpenProgress();
  ASSERT_TRUE(page && page->IsOpened());
  const auto ticks = [](int64_t s) { return Vantel::Utility::Timer::SecondsToTick(s); };
  EXPECT_EQ(page->progressbar->min(), ticks(kNow - 600));
  // The bar runs to the first planned end, 1800 seconds from now, and not to the present end at
  // 1200. That is how time brought forward appears as progress.
  EXPECT_EQ(page->progressbar->max(), ticks(kNow + 1800));
  // Ten minutes passed and ten minutes brought forward: 20 of the 40 minutes.
  EXPECT_NEAR(static_cast<double>(page->progressbar->value() - ticks(kNow - 600)), static_cast<double>(ticks(1200)),
              static_cast<double>(ticks(2)));
  const auto dhms = [](int64_t s) { return Zov::Scene::Ui::Extension::ToDHMS(Engine::TimeSpan::FromSecondsWhole(s)); };
  // The frames of the opening have run a moment of the countdown.
  EXPECT_TRUE(page->labelTimer->text() == dhms(1200) || page->labelTimer->text() == dhms(1199)) << page->labelTimer->text();
  // The price follows the present end: 1200 seconds at 0.1 make 120, where the first planned end
  // would have given 180.
  EXPECT_EQ(page->labelProductionGoldNeed->text(), "120") << "20 minutes at 0.1 gold a second";

  // Sixty steps of 10 seconds use up 600 of the 1200 seconds, so the page must still be open with
  // about half the time on its label.
  for (int i = 0; i < 60; ++i) StepFrame(10.0);
  EXPECT_TRUE(page->IsOpened());
  EXPECT_TRUE(page->labelProductionTime->text() == dhms(600) || page->labelProductionTime->text() == dhms(599))
      << page->labelProductionTime->text();
  // One step more than the 600 seconds left, so the countdown is surely past its end whatever
  // moment the opening frames took.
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
  // A countdown that took this frame's 600 seconds twice would use up the whole 1200 here and
  // close the page too early.
  StepFrame(600.0);
  StepFrames(2);
  EXPECT_TRUE(page->IsOpened()) << "ten of the twenty minutes are still to go";
  const auto dhms = [](int64_t s) { return Zov::Scene::Ui::Extension::ToDHMS(Engine::TimeSpan::FromSecondsWhole(s)); };
  EXPECT_TRUE(page->labelTimer->text() == dhms(600) || page->labelTimer->text() == dhms(599)) << page->labelTimer->text();
  // The second long frame brings the total to 1200 seconds, the task's full time left.
  StepFrame(600.0);
  StepFrames(2);
  EXPECT_FALSE(page->IsOpened()) << "the end comes with the clock";
}

TEST_F(ShipFactoryProgressTest, TheSpeedUpButtonHandsTheTaskToTheSpeedUpPopup) {
  auto task = Task<P::upgrade_shipTaskNet>("upgrade_ship", 60, 600, 0);
  // Only the target ship is set. The source ship and the count keep their defaults, as the test
  // looks at nothing but the id handed over.
  task->upgrade_unit_key = 104;
  Run(task);
  std::string handed;
  // Stands in for opening the popup. "none" marks a call made without a task, while a string still
  // empty means the button made no call at all.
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
  // Answers yes for whatever option is asked about, so the finish does not depend on the option
  // settings. TearDown takes it away again.
  Zov::GetCoreServices().systemIsOn = [](Zov::Data::SystemOptionType) { return true; };
  struct Case {
    const char* name;
    const char* type;
    int64_t gold;
    const char* answer;
    // The paths expected once the box's gold button is tapped. An empty list means that the tap
    // must send nothing.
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
  // At 600 seconds a finish costs 60 gold, which 1,000,000 covers and 10 does not. The century
  // case costs over 200 million, so there even 1,000,000 falls short.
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
    // Posted before the page opens, so price and purse are both known when the gold button is
    // tapped.
    Gold(c.gold);
    // Both paths get the same answer, so a finish sent to the wrong one shows up in the list of
    // calls and not as a request that went unanswered.
    answers[kCompletePath] = c.answer;
    answers[kUpgradeCompletePath] = c.answer;
    auto page = OpenProgress();
    ASSERT_TRUE(page && page->IsOpened());
    // The exact product of 2,147,483,647 and 0.1 is 214,748,364.7. Single-precision floats lie 16
    // apart at this size, and 214,748,368 is the nearest one, so the expected text rests on float
    // arithmetic.
    if (c.left > INT32_MAX) {
      EXPECT_EQ(page->labelProductionGoldNeed->text(), "214,748,368") << "a tenth a second of the int's end";
    }
    // Drops the calls recorded up to now, so the checks below see only what the taps cause.
    TakeCalls();
    Tap(page->buttonProductionGold);
    Settle();
    EXPECT_TRUE(TakeCalls().empty()) << "nothing before the box is answered";
    auto box = TopBox();
    ASSERT_TRUE(box);
    // The box with its gold button comes up even when the gold falls short. The shortage must then
    // stop the request after this tap.
    Tap(box->buttonGold);
    Settle();
    // Taking the calls empties the record, so the list is kept for the two checks that need it.
    const auto calls = TakeCalls();
    EXPECT_EQ(calls, c.sent);
    // With no call made there may be no body to look at, and back() on an empty vector is
    // undefined.
    if (!calls.empty()) {
      EXPECT_NE(bodies.back().find(R"("is_use_gold":1)"), std::string::npos) << bodies.back();
    }
    EXPECT_EQ(page->IsOpened(), !c.closed);
    // A case may end with a popup or the page itself still open. Both are cleared so that TopBox
    // finds the next case's own box.
    Zov::UI_::CloseAllPopUp();
    if (page->IsOpened()) page->Close();
    StepFrames(3);
  }
}

// The carousel of the production page: the tier being made centred with its
// render and statistics; the arrows and a swipe move along the tiers, the
// render, the statistics and the dots follow, the running order stays.
TEST_F(ShipFactoryProgressTest, TheTierCarouselShowsTheRenderAndStatisticsAndFollowsTheArrowsAndTheSwipe) {
  std::map<std::string, Ref<Engine::SceneObject>> models;
  for (const char* name : {"ship_101", "ship_102", "ship_103", "ship_104", "ship_105"}) {
    auto model = Engine::SceneObject::Create(name);
    model->SetActive(false);
    models[name] = model;
  }
  // The bundle kind is ignored and an unknown name gives an empty Ref. The lambda refers to the
  // local map, so it must not stay installed after the test.
  Zov::Scene::Ui::SpriteCacheSeamsOf().LoadAsset = [&models](BundleDefine::bundleKind, const std::string& name) {
    auto found = models.find(name);
    return found == models.end() ? Ref<Engine::SceneObject>() : found->second;
  };
  auto task = Task<P::build_shipTaskNet>("build_ship", 60, 600, 0);
  task->unit_key = 103;
  task->unit_count = 25;
  Run(task);
  auto page = OpenProgress();
  ASSERT_TRUE(page && page->IsOpened() && page->uiframeShipInfo && page->uitextureShipIlust);
  EXPECT_EQ(page->SwipeCells().size(), static_cast<size_t>(UiModuleShipFactoryProgress::MAX_SHIP_COUNT));
  // What the page shows of the selected tier: its index, its statistics, its
  // render on the texture and its dot.
  const auto expectTier = [&page](int32_t index, const char* tier) {
    // The index counts from 0 and the label from 1, so index 2 goes with "T3". A failed ASSERT in
    // here leaves only the lambda, and the test goes on with its next step.
    EXPECT_EQ(page->CurrentSelectIndex(), index);
    EXPECT_EQ(page->uiframeShipInfo->labelTier->text(), tier);
    auto model = page->ShipIlustModel();
    ASSERT_TRUE(model) << "a render of the selected ship";
    EXPECT_EQ(page->uitextureShipIlust->mainTexture(), model->TargetTexture());
    for (int i = 0; i < 5; ++i) {
      const auto dot = page->indicatorTier->GetItem(i);
      const auto shown = [](const Ref<Widgets::Sprite>& s) { return s && s->sceneObject()->activeSelf(); };
      // A selected dot may show either of two sprites, so one of them is enough, and a sprite that
      // is absent counts as hidden. Comparing with i == index also catches a second dot left lit.
      EXPECT_EQ(shown(dot->Select) || shown(dot->LockSelect), i == index) << "dot " << i;
    }
    EXPECT_EQ(page->labelValue->text(), "X 25") << "the running order stays";
    EXPECT_EQ(page->labelShipname->text(), T::Manager::unit_ship.GetItem(103)->NAME());
  };
  {
    SCOPED_TRACE("opened on the tier being made");
    expectTier(2, "T3");
  }
  // Kept to compare after the move: the next tier must bring another model and not the same one
  // drawn again.
  const auto first = page->ShipIlustModel();
  Tap(page->buttonRight);
  {
    SCOPED_TRACE("the right arrow");
    expectTier(3, "T4");
    EXPECT_NE(page->ShipIlustModel(), first) << "the render follows the tier";
  }
  // The swipe must start from a carousel at rest on index 3, or the cell it lands on would depend
  // on the glide still running.
  StepFrames(60);  // the carousel glides to the cell
  // A positive distance drags to the right and goes back one tier, from index 3 to 2. The callback
  // lets the helper run frames through the fixture during the gesture.
  ShipFactoryTestSupport::SwipeCarousel(page->transform(), 300, [this](double dt) { StepFrame(dt); });
  {
    SCOPED_TRACE("a swipe to the right brings the tier before");
    expectTier(2, "T3");
  }
  // Three taps from index 2: the first two reach 1 and 0, and the third has nowhere to go and must
  // not wrap round to the last tier.
  Tap(page->buttonLeft);
  Tap(page->buttonLeft);
  Tap(page->buttonLeft);
  {
    SCOPED_TRACE("the left arrow stops at the first tier");
    expectTier(0, "T1");
  }
  page->Close();
  StepFrames(2);
  EXPECT_FALSE(page->ShipIlustModel()) << "the close gives the render back";
  // Removed while the map that the loader refers to still exists.
  Zov::Scene::Ui::SpriteCacheSeamsOf().LoadAsset = nullptr;
}

// Every ship factory's tasks of one type report to the page: a change of
// another factory's build leaves the shown task's bar and gold finish alone.
TEST_F(ShipFactoryProgressTest, AnotherFactorysTaskChangeLeavesTheBarAndTheGoldFinishAlone) {
  Zov::GetCoreServices().systemIsOn = [](Zov::Data::SystemOptionType) { return true; };
  // TearDown clears the first factory's table but not this one, so the test clears it itself at
  // its end.
  ASSERT_TRUE(T::Manager::module_shipfactory_2.LoadTable(R"([{"KEY":"shipfactory_2_05","GRADE":4}])", false));
  auto second = std::make_shared<P::shipfactory_2_module>();
  second->module_id = "f2";
  second->module_type = "shipfactory_2";
  second->level = 5;
  Zov::Data::Manager::Module::Resister(second);
  Post({second});
  auto shown = Task<P::build_shipTaskNet>("build_ship", 60, 600, 0);
  shown->unit_key = 103;
  shown->unit_count = 5;
  Run(shown);
  // The second factory's build, running when the page opens.
  const auto other = [](int64_t left) {
    // Task fills in the shown task's id and owner, so both are replaced here. Two calls with
    // different times left give two states of the same other task.
    auto task = Task<P::build_shipTaskNet>("build_ship", 30, left, 0);
    task->task_id = "other-task";
    task->owner_module_id = "f2";
    task->unit_key = 101;
    task->unit_count = 50;
    return task;
  };
  Run(other(6000));
  auto page = OpenProgress();
  ASSERT_TRUE(page && page->IsOpened());
  // Copied as plain values before the change, since the widgets themselves would show the new
  // state.
  const int64_t min = page->progressbar->min(), max = page->progressbar->max();
  const std::string gold = page->labelProductionGoldNeed->text();

  // It is sped up: its record changes.
  Post({other(3000)});
  StepFrames(2);
  // A page that took the other record would end its bar 3000 seconds from now instead of 600, and
  // ask 300 gold instead of 60.
  EXPECT_EQ(page->progressbar->min(), min);
  EXPECT_EQ(page->progressbar->max(), max);
  EXPECT_EQ(page->labelProductionGoldNeed->text(), gold);
  EXPECT_EQ(page->ShipTask()->TaskId(), "ship-task");

  answers[kCompletePath] = R"({"status":0,"task":{"task_id":"ship-task","task_type":"build_ship"}})";
  TakeCalls();
  Tap(page->buttonProductionGold);
  Settle();
  auto box = TopBox();
  ASSERT_TRUE(box);
  Tap(box->buttonGold);
  Settle();
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{kCompletePath});
  ASSERT_FALSE(bodies.empty());
  // The path is the same for both factories' builds, so only the task id in the body tells which
  // one was finished.
  EXPECT_NE(bodies.back().find("ship-task"), std::string::npos) << bodies.back();
  EXPECT_EQ(bodies.back().find("other-task"), std::string::npos) << bodies.back();
  T::Manager::module_shipfactory_2.dicData.Clear();
}

}  // namespace
}  // namespace ShipFactoryProgressTest
