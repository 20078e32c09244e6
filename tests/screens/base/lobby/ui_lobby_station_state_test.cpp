// The home-base HUD's two pointers at waiting work: the task button's red dot
// by the first pending chore (and at the moment a ship build ends), the
// speech bubble's one message in its order with the tap that runs it once,
// and the bubble appearing when a build-queue upgrade enters its free finish.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/time/timer.h"
#include "data/records/mission_records.h"
#include "data/records/module_records.h"
#include "data/records/task_records.h"
#include "data/state/state_seams.h"
#include "data/store/categories/module.h"
#include "data/store/categories/task.h"
#include "data/store/local/local_seams.h"
#include "data/store/manager.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "screens/base/lobby/ui_lobby_module_command_root.h"
#include "screens/base/lobby/ui_lobby_station_state.h"
#include "screens/base/popup/ui_task_state_popup.h"
#include "ui/kit/element_button.h"
#include "ui/widgets/common/common_fixture.h"
#include "support/work_bench_records.h"

namespace CommonWidgetsTest {
namespace {

namespace P = Zov::Data::Source::Packet;
namespace Main = Zov::Scene::Ui::Content::Lobby::Main;
using Main::UiLobbyStationStateShortcutFrame;
using Main::UiLobbyStationStateSpeechBubbleFrame;
using Zov::Extension::ToLocalize;
using Zov::Scene::Ui::Content::Popup::TaskState::UiTaskStatePopup;

// Fixed server second that the tests count from. Task ends and the supply ship's return are
// written as offsets, so kNow - 1 is already over and kNow + 600 is still ahead.
constexpr int64_t kNow = 1'700'000'000;

// A null reference counts as hidden. activeInHierarchy also turns false when a parent is inactive,
// so a widget inside a hidden bubble is reported as not shown.
template <class W>
bool LobbyStationStateShown(const Ref<W>& w) {
  return w && w->sceneObject()->activeInHierarchy();
}

// Runs the HUD frames against the real data store, with shortcuts recorded instead of carried out.
// The store, the table and the seams outlive a test, so SetUp fills them and TearDown empties them
// again.
class UiLobbyStationStateTest : public CommonFixture {
 protected:
  void SetUp() override {
    Zov::Scene::Ui::Content::Lobby::RegisterLobbyHudFrames();
    CommonFixture::SetUp();
    Clock(kNow);
    Zov::Data::Manager::Reset();
    // State code finds module records through this seam. Pointing it at the store makes whatever
    // AddModule registers reachable by its id.
    Zov::Data::StateSeamsOf().GetModule = [](const std::string& id) { return Zov::Data::Manager::Module::Get(id); };
    // Sets the free-finish window to 300 seconds. The upgrade test depends on this number: a task
    // with 310 seconds left enters the window ten seconds later.
    ASSERT_TRUE(Zov::Table::Manager::game_config.LoadTable(R"([{"KEY":"CONSTRUCTION_FREE_TIME","VALUE":"300"}])", false));
    Open({"UiLobbyStationStateShortcutFrame", "UiLobbyStationStateSpeechBubbleFrame", "UiTaskStatePopup"});
    auto& local = Zov::Data::Local::LocalSeamsOf();
    // Node and value are joined with a space, so selecting a module is recorded as
    // "Zov.Shortcut.Node.SelectModule storage-1".
    local.RunShortcutNodeSetTo = [this](const std::string& node, const std::string& value) {
      nodes.push_back(node + " " + value);
    };
    // Keeps the node name alone. The flag and the callback are dropped, so nothing that a caller
    // chained behind the shortcut runs here.
    local.RunShortcutNode = [this](const std::string& node, bool, std::function<void()>) { nodes.push_back(node); };
  }
  // Both shortcut lambdas capture this fixture, so they have to go before it is destroyed;
  // otherwise a later shortcut would write into a dead vector.
  void TearDown() override {
    auto& local = Zov::Data::Local::LocalSeamsOf();
    local.RunShortcutNodeSetTo = nullptr;
    local.RunShortcutNode = nullptr;
    Zov::Data::Manager::Reset();
    Zov::Data::StateSeamsOf().GetModule = nullptr;
    Zov::Table::Manager::game_config.dicData.Clear();
    CommonFixture::TearDown();
  }
  // Sets the timer without running a frame. A test that expects a reaction to the new time has to
  // step frames afterwards.
  static void Clock(int64_t seconds) { Vantel::Utility::Timer::Sync(Vantel::Utility::Timer::SecondsToTick(seconds)); }
  // Fills the identifying fields first, then registers the record and publishes it as a data
  // update. The record is returned so that a case can set type-specific fields, as the exchange
  // case does, and publish it again.
  template <class R>
  static std::shared_ptr<R> AddModule(const std::string& id, const std::string& type, int32_t level) {
    auto record = std::make_shared<R>();
    record->module_id = id;
    record->module_type = type;
    record->level = level;
    Zov::Data::Manager::Module::Resister(record);
    Zov::Data::Manager::UpdateSourceData({record});
    return record;
  }
  // Each task begins 60 seconds before kNow, so `end` alone decides its state: kNow - 1 gives a
  // finished task, kNow + 600 one with ten minutes to go.
  template <class R>
  static void StartTask(const std::string& id, const std::string& type, const std::string& module, int64_t end) {
    ZovTest::RegisterRunningTask<R>(id, type, module, kNow - 60, end);
  }
  // The id is fixed to "supply", which the bubble test uses to unregister the ship again. With
  // condition 0, a next_time in the past means the ship is back.
  static void SupplyShip(int32_t condition, int64_t nextTime) {
    auto ship = std::make_shared<P::supplyship_module>();
    ship->module_id = "supply";
    ship->module_type = "supplyship";
    ship->level = 1;
    ship->condition = condition;
    ship->next_time = nextTime;
    Zov::Data::Manager::Module::Resister(ship);
    Zov::Data::Manager::UpdateSourceData({ship});
  }
  // Publishes a fleet of a single ship record in which the destroyed count is the part that
  // varies.
  static void DestroyedShips(int32_t destroyed) {
    P::Ship ship;
    ship.ship_id = 1001;
    ship.anchor = 3;
    ship.destroyed = destroyed;
    Zov::Data::Manager::UpdateSourceData({std::make_shared<P::Ships>(std::vector<P::Ship>{ship})});
  }
  // The two frames let the opened frame wake and take its first look at the data before a test
  // reads it.
  template <class F>
  Ref<F> OpenFrame() {
    auto frame = mode->OpenUiFrame<F>(false);
    StepFrames(2);
    return frame;
  }
  // Accepts a null frame, then steps two frames so that the closing has taken effect before the
  // test goes on.
  template <class F>
  void CloseFrame(const Ref<F>& frame) {
    if (frame) frame->Close();
    StepFrames(2);
  }

  // Shortcuts in the order they ran. GoogleTest builds a new fixture object for each test, so the
  // list starts empty.
  std::vector<std::string> nodes;
};

TEST_F(UiLobbyStationStateTest, TheRedDotShowsForEachPendingChoreAndNotForWorkThatIsAlreadyUnderWay) {
  struct Case {
    const char* what;
    std::function<void()> set;
    bool dot;
  };
  // Every case states the data and the expected dot. Several come in pairs that differ in one
  // condition, such as a finished against a running build, to show which condition turns the dot
  // on.
  const std::vector<Case> cases = {
      {"nothing pending", [] {}, false},
      {"a finished ship build in the second factory",
       [] {
         // Uses the second factory, so a check that looked at the first one alone would fail here.
         AddModule<P::shipfactory_2_module>("f2", "shipfactory_2", 1);
         StartTask<P::build_shipTaskNet>("b", "build_ship", "f2", kNow - 1);
       },
       true},
      {"a ship build still running", [] {
         AddModule<P::shipfactory_1_module>("f1", "shipfactory_1", 1);
         StartTask<P::build_shipTaskNet>("b", "build_ship", "f1", kNow + 600);
       },
       false},
      {"destroyed ships and an idle maintenance module",
       [] {
         // Needs both parts, lost ships and a module free to repair them. The next two cases take
         // away one part each and expect no dot.
         AddModule<P::maintenance_module>("m", "maintenance", 1);
         DestroyedShips(4);
       },
       true},
      {"destroyed ships while a repair runs",
       [] {
         AddModule<P::maintenance_module>("m", "maintenance", 1);
         DestroyedShips(4);
         StartTask<P::repair_shipTaskNet>("r", "repair_ship", "m", kNow + 600);
       },
       false},
      {"destroyed ships without a maintenance module", [] { DestroyedShips(4); }, false},
      {"the attendance reward", [] { Zov::Data::Manager::UpdateSourceData({std::make_shared<P::OnAttendancecheckNotify>(3, 1, 0)}); },
       true},
      {"the supply ship back", [] { SupplyShip(0, kNow - 10); }, true},
      {"the supply ship away", [] { SupplyShip(0, kNow + 600); }, false},
      {"a free exchange",
       [] {
         auto exchange = AddModule<P::exchange_module>("x", "exchange", 1);
         exchange->free_count = 1;
         // AddModule published the record before free_count was set, so it is published again with
         // the free exchange in it.
         Zov::Data::Manager::UpdateSourceData({exchange});
       },
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears the modules and tasks of the previous case; a leftover finished build would otherwise
    // light the dot in the cases after it.
    Zov::Data::Manager::Reset();
    Clock(kNow);
    c.set();
    auto frame = OpenFrame<UiLobbyStationStateShortcutFrame>();
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->IsRedDot(), c.dot);
    CloseFrame(frame);
  }
}

TEST_F(UiLobbyStationStateTest, AShipBuildEndingWhileAwakeTurnsTheDotOnAndTheButtonOpensTheTaskPanel) {
  AddModule<P::shipfactory_1_module>("f1", "shipfactory_1", 1);
  // The end lies 30 seconds ahead, so the first look finds nothing to do, and the jump to kNow +
  // 31 passes the end by one second.
  StartTask<P::build_shipTaskNet>("b", "build_ship", "f1", kNow + 30);
  auto frame = OpenFrame<UiLobbyStationStateShortcutFrame>();
  ASSERT_TRUE(frame);
  EXPECT_FALSE(frame->IsRedDot());
  Clock(kNow + 31);
  // Nothing is published between the two checks, so the dot has to come from the frame's own watch
  // on the task's end time.
  StepFrames(3);
  EXPECT_TRUE(frame->IsRedDot()) << "the build's end alone, without a data change";

  Tap(frame->buttonTaskState);
  // Gives the popup page time to open the panel before it is looked up.
  StepFrames(25);
  auto panel = Zov::UI_::PopupPage()->GetOpened<UiTaskStatePopup>();
  ASSERT_TRUE(panel);
  EXPECT_TRUE(panel->IsOpened());
}

TEST_F(UiLobbyStationStateTest, TheBubbleShowsTheFirstMessageInOrderAndATapRunsItOnce) {
  // Both queues idle, the factory busy, the laboratory idle, the supply ship back.
  AddModule<P::shipfactory_1_module>("f1", "shipfactory_1", 1);
  StartTask<P::build_shipTaskNet>("b", "build_ship", "f1", kNow + 600);
  AddModule<P::laboratory_module>("lab", "laboratory", 1);
  // The returned ship would earn a message too. The laboratory's text is expected, which fixes its
  // place ahead of the supply ship.
  SupplyShip(0, kNow - 10);
  auto frame = OpenFrame<UiLobbyStationStateSpeechBubbleFrame>();
  ASSERT_TRUE(frame);
  ASSERT_TRUE(LobbyStationStateShown(frame->buttonSpeechBubble));
  EXPECT_EQ(frame->labelName->text(), ToLocalize(UiLobbyStationStateSpeechBubbleFrame::kTextLaboratory));
  EXPECT_EQ(frame->labelSpeech->text(), ToLocalize(UiLobbyStationStateSpeechBubbleFrame::kTextIdle));

  Tap(frame->buttonSpeechBubble);
  EXPECT_EQ(nodes, (std::vector<std::string>{"Zov.Shortcut.Node.OpenUiLaboratory"}));
  EXPECT_FALSE(LobbyStationStateShown(frame->buttonSpeechBubble));
  // The icon shares one stored action with the bubble. The bubble's tap has used it up, so the
  // list stays at one entry.
  Tap(frame->buttonIcon);
  EXPECT_EQ(nodes.size(), 1u) << "the action runs once until the next look";

  // A look with no message keeps the last action behind the hidden bubble.
  StartTask<P::tech_researchTaskNet>("t", "tech_research", "lab", kNow + 600);
  // With the laboratory researching and the ship unregistered, both reasons for a message are gone
  // when Refresh looks again.
  Zov::Data::Manager::Module::Unresister("supply");
  frame->Refresh();
  EXPECT_FALSE(LobbyStationStateShown(frame->buttonSpeechBubble));
}

// A look that finds no message hides the bubble but keeps the last
// message's action: the icon beside it still runs that action, once.
TEST_F(UiLobbyStationStateTest, TheIconRunsTheLastMessagesActionOnceAfterTheBubbleWentAway) {
  AddModule<P::laboratory_module>("lab", "laboratory", 1);
  auto frame = OpenFrame<UiLobbyStationStateSpeechBubbleFrame>();
  ASSERT_TRUE(frame);
  ASSERT_TRUE(LobbyStationStateShown(frame->buttonSpeechBubble));
  // Takes away the one reason for the message without tapping the bubble, so its action is still
  // unused when the icon is tapped.
  StartTask<P::tech_researchTaskNet>("t", "tech_research", "lab", kNow + 600);
  frame->Refresh();
  ASSERT_FALSE(LobbyStationStateShown(frame->buttonSpeechBubble)) << "the laboratory is busy now";
  Tap(frame->buttonIcon);
  EXPECT_EQ(nodes, (std::vector<std::string>{"Zov.Shortcut.Node.OpenUiLaboratory"}));
  Tap(frame->buttonIcon);
  EXPECT_EQ(nodes.size(), 1u);
}

// Asleep, the frame keeps no watch: a ship build that ends meanwhile turns
// nothing on until the frame wakes and looks again.
TEST_F(UiLobbyStationStateTest, NoWatchFiresWhileTheFrameIsClosed) {
  AddModule<P::shipfactory_1_module>("f1", "shipfactory_1", 1);
  StartTask<P::build_shipTaskNet>("b", "build_ship", "f1", kNow + 30);
  auto frame = OpenFrame<UiLobbyStationStateShortcutFrame>();
  ASSERT_TRUE(frame);
  ASSERT_FALSE(frame->IsRedDot());
  CloseFrame(frame);
  // The build ends at kNow + 30, while the frame is closed. The dot is read through the old
  // reference and must still be off.
  Clock(kNow + 31);
  StepFrames(3);
  EXPECT_FALSE(frame->IsRedDot());
  auto again = OpenFrame<UiLobbyStationStateShortcutFrame>();
  ASSERT_TRUE(again);
  EXPECT_TRUE(again->IsRedDot()) << "the look at the wake-up finds the finished build";
}

TEST_F(UiLobbyStationStateTest, AnUpgradeEnteringItsFreeFinishBringsTheBubbleAtThatSecond) {
  AddModule<P::storage_module>("storage-1", "storage", 3);
  // Ends 310 seconds after kNow, ten seconds outside the 300-second window, so the first look must
  // stay silent.
  auto benches = ZovTest::BenchWithRunningTask({.task_id = "task-up", .task_type = "upgrade",
                                                .owner_module_id = "storage-1", .related_module_id = "storage-1",
                                                .workbench_type = 1, .time_start = kNow - 60, .time_end = kNow + 310});
  Zov::Data::Manager::UpdateSourceData({benches});
  auto frame = OpenFrame<UiLobbyStationStateSpeechBubbleFrame>();
  ASSERT_TRUE(frame);
  EXPECT_FALSE(LobbyStationStateShown(frame->buttonSpeechBubble)) << "310 s left, the free finish starts at 300 s";

  // Walks the clock one second at a time so the frame meets the boundary as it would in play. At
  // kNow + 10 exactly 300 seconds are left; the walk ends at kNow + 12 with 298, clearly inside
  // the window.
  for (int64_t t = kNow + 1; t <= kNow + 12; ++t) {
    Clock(t);
    StepFrame(1.0);
  }
  ASSERT_TRUE(LobbyStationStateShown(frame->buttonSpeechBubble));
  EXPECT_EQ(frame->labelName->text(), ToLocalize(UiLobbyStationStateSpeechBubbleFrame::kTextWorkBench));
  EXPECT_EQ(frame->labelSpeech->text(), ToLocalize(UiLobbyStationStateSpeechBubbleFrame::kTextWorkBenchFree));
  Tap(frame->buttonSpeechBubble);
  // The shortcut carries the module id as its value, so it arrives through the two-argument seam.
  EXPECT_EQ(nodes, (std::vector<std::string>{"Zov.Shortcut.Node.SelectModule storage-1"}));
}

}  // namespace
}  // namespace CommonWidgetsTest
