// The build-queue frame from its templates: each slot's look by the queue's
// state (idle, busy, locked paid queue, open paid queue), a busy upgrade
// entering its free finish and what a tap does then, the idle tap picking the
// best module to upgrade, and the upgrade page's own taps dropped when the
// home base's menu opens the frame again.
#include <gtest/gtest.h>

#include <algorithm>

#include <memory>
#include <string>
#include <vector>

#include "core/time/timer.h"
#include "data/records/module_records.h"
#include "data/records/task_records.h"
#include "data/state/base/task_data.h"
#include "data/state/state_seams.h"
#include "data/state/base/inventory_targets.h"
#include "data/state/base/module_data.h"
#include "data/store/categories/common.h"
#include "data/store/categories/module.h"
#include "data/store/categories/task.h"
#include "data/store/local/local_seams.h"
#include "data/store/manager.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "data/tables/module_tables.h"
#include "data/tables/system_tables.h"
#include "lobby/lobby_module_manager.h"
#include "lobby/module/lobby_module.h"
#include "platform/engine/scene_object.h"
#include "platform/tween/tweener.h"
#include "platform/engine/screen.h"
#include "platform/widgets/ui_camera.h"
#include "platform/widgets/widget.h"
#include "platform/widgets/label.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/sprite.h"
#include "screens/base/lobby/ui_lobby_module_command_root.h"
#include "data/state/base/fleet_targets.h"
#include "data/store/account_state.h"
#include "data/store/local/data_local.h"
#include "data/store/local/ordered_processes.h"
#include "data/store/local/ordered_toast.h"
#include "screens/base/lobby/ui_lobby_station_state.h"
#include "screens/base/lobby/ui_to_field_shortcut.h"
#include "ui/content/lobby/ui_lobby.h"
#include "data/tables/to_localize.h"
#include "screens/base/lobby/ui_lobby_work_bench_frame.h"
#include "screens/base/popup/ui_task_state_popup.h"
#include "ui/hud/mainframe/ui_main_frame_menus.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/widgets/common/common_fixture.h"
#include "ui/widgets/message_box.h"

namespace CommonWidgetsTest {
namespace {

namespace P = Zov::Data::Source::Packet;
namespace Main = Zov::Scene::Ui::Content::Lobby::Main;
using Main::UiLobbyWorkBenchFrame;
using Main::UiLobbyWorkBenchSlot;

// Reference second for the queue times: Benches derives each start and end from it, and SetUp sets
// the timer to it.
constexpr int64_t kNow = 1'700'000'000;

// False for a null reference and for a widget under an inactive parent, so a label inside a hidden
// slot item counts as hidden as well.
template <class W>
bool WorkBenchShown(const Ref<W>& w) {
  return w && w->sceneObject()->activeInHierarchy();
}

// Gives each module two halves, a data record and a scene object, because a tap on a slot can end
// in two ways. Selecting the module raises SelectCount on the scene object, while a shortcut is
// written to `nodes`. Tests check both to tell which way a tap went.
class UiLobbyWorkBenchFrameTest : public CommonFixture {
 protected:
  void SetUp() override {
    Zov::Scene::Ui::Content::Lobby::RegisterLobbyHudFrames();
    CommonFixture::SetUp();
    Vantel::Utility::Timer::Sync(Vantel::Utility::Timer::SecondsToTick(kNow));
    Zov::Data::Manager::Reset();
    Zov::Data::StateSeamsOf().GetModule = [](const std::string& id) { return Zov::Data::Manager::Module::Get(id); };
    // The slots take the free-finish window from this seam. With 300 seconds, an upgrade with 305
    // left is still busy and one with 299 left is free.
    Zov::Data::StateSeamsOf().CalcConstructFreeTime = [] { return 300.0; };
    namespace T = Zov::Table;
    ASSERT_TRUE(T::Manager::game_config.LoadTable(R"([{"KEY":"WORKBENCH_CREDITS","VALUE":"500"}])", false));
    ASSERT_TRUE(T::Manager::ui_open.LoadTable(
        R"([{"KEY":11,"UI_TYPE":"Zov.Scene.Ui.Content.Lobby.Main.UiLobbyWorkBenchSlot","NOT_OPEN":""},
            {"KEY":12,"UI_TYPE":"Zov.Scene.Ui.Content.Lobby.Main.UiLobbyWorkBenchSlot","NOT_OPEN":""},
            {"KEY":13,"UI_TYPE":"Zov.Scene.Ui.Content.Lobby.Main.UiLobbyStationStateShortcutFrame","NOT_OPEN":""},
            {"KEY":14,"UI_TYPE":"Zov.Scene.Ui.Content.Lobby.Main.UiLobbyStationStateSpeechBubbleFrame","NOT_OPEN":""},
            {"KEY":15,"UI_TYPE":"Zov.Scene.Ui.Content.Lobby.Main.UiToFieldShortcut","NOT_OPEN":""}])",
        false));
    // These rows decide which levels exist. A storage at level 3 has storage_04 above it and can
    // be upgraded; the idle-tap test relies on that.
    ASSERT_TRUE(T::Manager::module_storage.LoadTable(R"([{"KEY":"storage_03"},{"KEY":"storage_04"},{"KEY":"storage_05"}])",
                                                     false));
    ASSERT_TRUE(T::Manager::module_base.LoadTable(R"([{"KEY":"storage","_NAME":100010,"UPGRADE":1}])", false));
    // The radar's highest row is level 5, so a level 5 radar has nothing left to upgrade to and
    // must be passed over.
    ASSERT_TRUE(T::Manager::module_radar.LoadTable(R"([{"KEY":"radar_04"},{"KEY":"radar_05"}])", false));
    std::vector<std::string> frames{"UiLobbyWorkBenchFrame", "UiLobbyWorkBenchSlot", "MessageBox",
                                    "UiLobbyMainFrameTopLeftMenu", "UiMainFrameTopLeftButtons",
                                    "UiLobbyStationStateShortcutFrame", "UiLobbyStationStateSpeechBubbleFrame",
                                    "UiTaskStatePopup", "UiMainFrameTopRightMenu", "UiMainFrameBottomRightMenu",
                                    "UiToFieldShortcut"};
    std::vector<std::shared_ptr<Engine::Template>> built;
    // A derived fixture sets this flag in its constructor, which GoogleTest runs before SetUp, so
    // the choice is made by the time the templates are built.
    if (slidingMainFrame) {
      // The main frame with a bar that slides in, as a HUD skin may give it.
      built.push_back(Engine::TemplateBuilder("UiLobbyMainFrame")
                          .Layer(5)
                          .Active(false)
                          .Add<Widgets::Panel>()
                          .Add<Main::UiLobbyMainFrame>({{"RootWidget", Engine::RefTo<Widgets::Widget>("Bar")}})
                          .Child(Engine::TemplateBuilder("Bar")
                                     .Add<Widgets::Widget>({{"width", 720}, {"height", 200}})
                                     .Add<Widgets::TweenHeight>({{"duration", 0.5}}, false))
                          .Make());
    } else {
      // The plain asset joins the list only when no template was built above, so Open gets a
      // single source for the name UiLobbyMainFrame.
      frames.push_back("UiLobbyMainFrame");
    }
    Open(frames, std::move(built));
    auto& local = Zov::Data::Local::LocalSeamsOf();
    // The value follows the node after a space, which is the form the free-finish test compares
    // with.
    local.RunShortcutNodeSetTo = [this](const std::string& node, const std::string& value) {
      nodes.push_back(node + " " + value);
    };
    // The callback is not called, so a test sees which shortcut was asked for and nothing of what
    // would follow it.
    local.RunShortcutNode = [this](const std::string& node, bool, std::function<void()>) { nodes.push_back(node); };
  }
  // The home base's main frame with a slide instead of the plain asset.
  bool slidingMainFrame = false;
  // Seams, scene modules, store and tables are shared by the whole process. The shortcut lambdas
  // hold this fixture and go first; the scene modules leave before the records they stand for are
  // reset.
  void TearDown() override {
    Zov::Data::Local::LocalSeamsOf().RunShortcutNodeSetTo = nullptr;
    Zov::Data::Local::LocalSeamsOf().RunShortcutNode = nullptr;
    Zov::Scene::Lobby::Module::Manager::OnLeave();
    Zov::Data::Manager::Reset();
    Zov::Data::StateSeamsOf().GetModule = nullptr;
    Zov::Data::StateSeamsOf().CalcConstructFreeTime = nullptr;
    namespace T = Zov::Table;
    T::Manager::game_config.dicData.Clear();
    T::Manager::ui_open.dicData.Clear();
    T::Manager::module_storage.dicData.Clear();
    T::Manager::module_radar.dicData.Clear();
    T::Manager::module_base.dicData.Clear();
    CommonFixture::TearDown();
  }
  // Creates the record and its scene object under the same id, so a slot that knows a module id
  // from its task can reach the object to select. The scene object is returned because its
  // SelectCount shows whether a tap selected it.
  template <class R>
  Ref<Zov::Scene::Lobby::Module::LobbyModule> AddModule(const std::string& id, const std::string& type,
                                                        int32_t level) {
    auto record = std::make_shared<R>();
    record->module_id = id;
    record->module_type = type;
    record->level = level;
    Zov::Data::Manager::Module::Resister(record);
    Zov::Data::Manager::UpdateSourceData({record});
    auto module = Engine::SceneObject::Create(type)->AddComponent<Zov::Scene::Lobby::Module::LobbyModule>();
    // Without this entry the record would exist in the data but the lobby would have no object to
    // select for it.
    Zov::Scene::Lobby::Module::Manager::AddModule(id, module);
    return module;
  }
  // The work bench as the server sends it: the free queue busy with the
  // module for `left` seconds (none when empty), the paid queue open for
  // `paidLeft` seconds (closed at 0).
  static void Benches(const std::string& module, int64_t left, int64_t paidLeft) {
    // The two queues are told apart by workbench_type, 0 for the free one and 1 for the paid one.
    // The paid queue gets no task in these tests, just its open time.
    auto benches = std::make_shared<P::workbenchnet>();
    benches->MU1.workbench_type = 0;
    benches->MU2.workbench_type = 1;
    // With an empty id the free queue keeps no task, and `left` is ignored.
    if (!module.empty()) {
      benches->MU1.task_id = "task-up";
      benches->MU1.task_type = "upgrade";
      benches->MU1.owner_module_id = module;
      benches->MU1.related_module_id = module;
      // The upgrade began a minute before kNow. With left = 1200 it spans 1260 seconds, of which
      // 20 minutes remain.
      benches->MU1.time_start = kNow - 60;
      benches->MU1.time_end = kNow + left;
      benches->MU1.origin_end_time = kNow + left;
    }
    // An end time of 0 stands for a closed queue. Any positive paidLeft becomes an absolute
    // second, for example kNow + 86400 for a day.
    benches->MU2.paid_workbench_end_time = paidLeft > 0 ? kNow + paidLeft : 0;
    Zov::Data::Manager::UpdateSourceData({benches});
  }
  // Two frames are stepped so the slots exist and have read their queues before a test asks for
  // them.
  Ref<UiLobbyWorkBenchFrame> OpenFrame() {
    auto frame = mode->OpenUiFrame<UiLobbyWorkBenchFrame>(false);
    StepFrames(2);
    return frame;
  }
  // Recorded shortcuts, oldest first; an empty list proves that a tap did not go through a
  // shortcut.
  std::vector<std::string> nodes;
};

TEST_F(UiLobbyWorkBenchFrameTest, EachSlotShowsItsQueuesState) {
  // `slot1Module` holds just the level prefix, since the module's name is looked up when the test
  // runs.
  struct Case {
    const char* name;
    bool busy;
    int64_t paidLeft;
    bool slot1Active, slot2Lock;
    std::string slot1Module;
  };
  const Case cases[] = {
      {"both idle, paid queue closed", false, 0, false, true, ""},
      {"free queue busy, paid queue open for a day", true, 86'400, true, false, "Lv.3 "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Drops the previous case's queue data, so the second case starts from its own benches alone.
    Zov::Data::Manager::Reset();
    AddModule<P::storage_module>("module-storage-1", "storage", 3);
    // The 1200 seconds matter in the busy case alone; for the idle one Benches gets an empty
    // module id and sets no task.
    Benches(c.busy ? "module-storage-1" : "", 1200, c.paidLeft);
    auto frame = OpenFrame();
    ASSERT_TRUE(frame && frame->Slot1() && frame->Slot2());
    // Module names are hidden unless asked for, and the busy case reads that label below.
    frame->SetShowModuleName(true);
    auto one = frame->Slot1()->ActivateSlotItem();
    auto two = frame->Slot2()->ActivateSlotItem();
    ASSERT_TRUE(one && two);
    EXPECT_TRUE(frame->Slot1()->IsMainWorkbench());
    EXPECT_TRUE(WorkBenchShown(one)) << "each slot shows only its own queue's item";
    // A slot carries an item for each kind of queue. Slot 1 serves the free queue, so its second
    // item has to stay hidden.
    EXPECT_FALSE(WorkBenchShown(frame->Slot1()->slotItems[1]));
    EXPECT_EQ(frame->Slot1()->IsActivated(), c.slot1Active);
    // The resting picture and a running task exclude each other, so the widget is expected exactly
    // when the slot is not active.
    EXPECT_EQ(WorkBenchShown(one->widgetRelax), !c.slot1Active);
    EXPECT_FALSE(frame->Slot1()->IsLock()) << "the free queue never locks";
    EXPECT_EQ(frame->Slot2()->IsLock(), c.slot2Lock);
    EXPECT_EQ(WorkBenchShown(two->widgetUnlock), !c.slot2Lock);
    if (c.busy) {
      // Taking the name from the record keeps the check independent of the language table. The
      // assert that it is not empty matters, because an empty name would let a label with only
      // "Lv.3 " pass.
      const std::string name = Zov::Data::Manager::Module::Get("module-storage-1")->Name();
      ASSERT_FALSE(name.empty());
      EXPECT_EQ(one->labelModule->text(), c.slot1Module + name);
      // The frames of the opening have run a moment of both countdowns.
      EXPECT_TRUE(one->labelWorkingTime->text() == "00:20:00" || one->labelWorkingTime->text() == "00:19:59")
          << one->labelWorkingTime->text();
      // 86400 seconds read as "1d 00:00:00". One second later the day part disappears and the text
      // becomes "23:59:59".
      const std::string paid = two->labelAvailableTime->text();
      EXPECT_TRUE(paid == "1d 00:00:00" || paid == "23:59:59") << paid;
      const std::string before = one->labelWorkingTime->text();
      // Ten steps of one second move the countdown well past the second it showed before,
      // whichever of the two start texts it had.
      for (int i = 0; i < 10; ++i) StepFrame(1.0);
      EXPECT_NE(one->labelWorkingTime->text(), before) << "the countdown follows every second";

    }
    frame->Close();
    StepFrames(2);
  }
}

TEST_F(UiLobbyWorkBenchFrameTest, TheLockedPaidQueueOffersItsExtensionOnATap) {
  AddModule<P::storage_module>("module-storage-1", "storage", 3);
  Benches("", 0, 0);
  // The empty inventory is what steers the tap to the gold box: there is no work-bench item to
  // spend, so the player is asked to pay.
  Zov::Data::Manager::Common::SetInventory(std::make_shared<Zov::Data::Target::Inventory>());
  auto frame = OpenFrame();
  ASSERT_TRUE(frame && frame->Slot2());
  ASSERT_TRUE(frame->Slot2()->IsLock());
  Tap(frame->Slot2()->ActivateSlotItem()->buttonSlot);
  // Lets the message box finish opening before the top popup is read.
  StepFrames(25);
  auto box = Zov::UI_::GetTopPopup<Zov::Scene::Ui::Content::Popup::MessageBox>();
  ASSERT_TRUE(box) << "without a work-bench item the gold box asks";
  EXPECT_TRUE(TakeCalls().empty()) << "nothing is sent before the answer";
}

TEST_F(UiLobbyWorkBenchFrameTest, ABusyUpgradeTurnsFreeWithinASecondAndItsTapThenRunsTheSelection) {
  auto storage = AddModule<P::storage_module>("module-storage-1", "storage", 3);
  // 305 seconds is five more than the window, close enough to cross it within a few steps of the
  // test.
  Benches("module-storage-1", 305, 0);
  auto frame = OpenFrame();
  ASSERT_TRUE(frame && frame->Slot1());
  auto slot = frame->Slot1();
  EXPECT_FALSE(slot->IsFree());
  // No queue is in its free finish yet, so the lookup falls back to the first slot.
  EXPECT_EQ(frame->FreeTimeOrFirstWorkBenchSlot(), slot);

  // Outside the window a tap selects the module.
  Tap(slot->ActivateSlotItem()->buttonSlot);
  EXPECT_EQ(storage->SelectCount(), 1);
  EXPECT_TRUE(nodes.empty());

  // No new data is published; stepping time is all that changes. Six seconds bring 305 down to
  // 299, just under 300.
  for (int i = 0; i < 6; ++i) StepFrame(1.0);
  EXPECT_TRUE(slot->IsFree()) << "five seconds on the upgrade is inside the 300-second window";
  // The same button now takes the other way. The shortcut appears in `nodes`, while SelectCount
  // stays at the 1 left by the first tap.
  Tap(slot->ActivateSlotItem()->buttonSlot);
  EXPECT_EQ(nodes, std::vector<std::string>{"Zov.Shortcut.Node.SelectModule module-storage-1"});
  EXPECT_EQ(storage->SelectCount(), 1) << "the free finish goes through the shortcut, not the selection";
}

TEST_F(UiLobbyWorkBenchFrameTest, AnIdleQueuesTapSelectsTheBestModuleToUpgrade) {
  struct Case {
    const char* name;
    bool withStorage;
    const char* selected;
  };
  const Case cases[] = {{"the storage below its top level", true, "storage"},
                        {"only a radar at its top level: the command centre", false, "commandcenter"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The scene modules are kept apart from the data store, so both are emptied. Otherwise the
    // storage object of the first case would still be there in the second, which must find none.
    Zov::Scene::Lobby::Module::Manager::OnLeave();
    Zov::Data::Manager::Reset();
    std::vector<std::pair<std::string, Ref<Zov::Scene::Lobby::Module::LobbyModule>>> modules;
    // Added first and at its top level, so a choice by order of adding or by highest level would
    // wrongly pick the radar.
    modules.emplace_back("radar", AddModule<P::radar_module>("module-radar-1", "radar", 5));
    if (c.withStorage) modules.emplace_back("storage", AddModule<P::storage_module>("module-storage-1", "storage", 3));
    // Present in both cases, which shows that the command centre gives way to the storage when
    // that can be upgraded and is chosen when it is not there.
    modules.emplace_back("commandcenter", AddModule<P::commandcenter_module>("module-cc-1", "commandcenter", 2));
    // No task in either queue, so the tap on slot 1 meets an idle free queue.
    Benches("", 0, 0);
    auto frame = OpenFrame();
    ASSERT_TRUE(frame && frame->Slot1());
    Tap(frame->Slot1()->ActivateSlotItem()->buttonSlot);
    // Checks all modules of the case, so the expected one must be selected exactly once and the
    // others not at all.
    for (const auto& [type, module] : modules) EXPECT_EQ(module->SelectCount(), type == c.selected ? 1 : 0) << type;
    frame->Close();
    StepFrames(2);
  }
}

TEST_F(UiLobbyWorkBenchFrameTest, TheUpgradePagesTapsGoWhenTheFrameOpensAgain) {
  auto storage = AddModule<P::storage_module>("module-storage-1", "storage", 3);
  Benches("module-storage-1", 1200, 0);
  auto frame = OpenFrame();
  ASSERT_TRUE(frame && frame->Slot1());
  // Declared outside the lambda, which holds it by reference; the list must live as long as the
  // frame may still call the handler.
  std::vector<std::string> taps;
  // Sets up the frame as the upgrade page does, with names shown and its own tap handler on slot
  // 1.
  frame->SetShowModuleName(true)->SetCustomOnClickSlot1(
      [&taps](const std::shared_ptr<Zov::Data::Target::WorkBenchSlotTask>& task, bool free) {
        // An idle queue would pass a null task and be written as "none". Here 1200 seconds are
        // left, far outside the 300-second window, so the entry reads "module-storage-1 busy".
        taps.push_back((task ? task->BindModuleId() : std::string("none")) + (free ? " free" : " busy"));
      });
  EXPECT_TRUE(WorkBenchShown(frame->Slot1()->ActivateSlotItem()->labelModule));
  Tap(frame->Slot1()->ActivateSlotItem()->buttonSlot);
  EXPECT_EQ(taps, std::vector<std::string>{"module-storage-1 busy"});
  EXPECT_EQ(storage->SelectCount(), 0) << "the page's own action replaces the selection";

  frame->Close();
  StepFrames(2);
  // Opened without any page settings, as the home base does it. A handler or a name setting that
  // survived the closing would show up in the checks below.
  frame = OpenFrame();
  ASSERT_TRUE(frame && frame->Slot1());
  EXPECT_FALSE(frame->Slot1()->HasCustomOnClick());
  EXPECT_FALSE(WorkBenchShown(frame->Slot1()->ActivateSlotItem()->labelModule)) << "module names hidden again";
  Tap(frame->Slot1()->ActivateSlotItem()->buttonSlot);
  // The page's list has not grown and the module is now selected once, so the slot is back to its
  // default tap.
  EXPECT_EQ(taps.size(), 1u);
  EXPECT_EQ(storage->SelectCount(), 1);
}

TEST_F(UiLobbyWorkBenchFrameTest, TheTopLeftMenuHoldsTheQueuesTheTaskButtonAndTheBubbleAndTheyTakeTaps) {
  AddModule<P::storage_module>("module-storage-1", "storage", 3);
  // A laboratory without research is what gives the bubble something to say in this test.
  AddModule<P::laboratory_module>("lab", "laboratory", 1);
  Benches("", 0, 0);
  // Only the menu is opened here; the frames checked below have to be opened by the menu itself
  // and are fetched from it by type.
  auto menu = mode->OpenUiFrame<Main::UiLobbyMainFrameTopLeftMenu>(false);
  StepFrames(3);
  ASSERT_TRUE(menu);
  auto benches = menu->GetOpened(typeid(UiLobbyWorkBenchFrame)).As<UiLobbyWorkBenchFrame>();
  ASSERT_TRUE(benches && benches->Slot1() && benches->Slot2());
  EXPECT_FALSE(WorkBenchShown(benches->Slot1()->ActivateSlotItem()->labelModule)) << "the menu hides module names";
  EXPECT_TRUE(menu->GetOpened(typeid(Zov::Scene::Ui::Content::MainFrame::UiMainFrameTopLeftButtons)));

  // The idle laboratory's bubble takes the player there.
  auto bubble = menu->GetOpened(typeid(Main::UiLobbyStationStateSpeechBubbleFrame))
                    .As<Main::UiLobbyStationStateSpeechBubbleFrame>();
  ASSERT_TRUE(bubble);
  ASSERT_TRUE(WorkBenchShown(bubble->buttonSpeechBubble));
  // The buttons are tapped through the menu's layout, so the test also fails if a neighbouring
  // frame covers one of them.
  Tap(bubble->buttonSpeechBubble);
  EXPECT_EQ(nodes, std::vector<std::string>{"Zov.Shortcut.Node.OpenUiLaboratory"});

  // The galaxy-map button leaves the home base.
  auto toField = menu->GetOpened(typeid(Main::UiToFieldShortcut)).As<Main::UiToFieldShortcut>();
  ASSERT_TRUE(toField);
  EXPECT_EQ(toField->labelField->text(), Zov::Extension::ToLocalize(Main::UiToFieldShortcut::kTextField));
  Tap(toField->buttonField);
  // The bubble's tap has already left an entry in the list, so only the newest one is compared.
  EXPECT_EQ(nodes.back(), "Zov.Shortcut.Node.GoToField");

  // The task button opens the task panel.
  auto tasks = menu->GetOpened(typeid(Main::UiLobbyStationStateShortcutFrame))
                   .As<Main::UiLobbyStationStateShortcutFrame>();
  ASSERT_TRUE(tasks);
  Tap(tasks->buttonTaskState);
  StepFrames(25);
  auto panel = Zov::UI_::PopupPage()->GetOpened<Zov::Scene::Ui::Content::Popup::TaskState::UiTaskStatePopup>();
  ASSERT_TRUE(panel);
  EXPECT_TRUE(panel->IsOpened());
}

TEST_F(UiLobbyWorkBenchFrameTest, TheHomeBasesMainFrameQueuesAFirstKillAndASectorMoveOnce) {
  namespace OT = Zov::Data::Local::OrderedToast;
  // Counts the queued toasts of one kind. The pointer argument only carries the type and is never
  // read, so callers pass a null pointer cast to the kind they want.
  const auto queued = [](auto* kind) {
    using K = std::remove_pointer_t<decltype(kind)>;
    int n = 0;
    // Without a toast queue the count is 0.
    if (auto toasts = Zov::Data::Local::DataLocal::OrderedToastMessage()) {
      // A toast that has started is held as the current process, so it is counted along with the
      // waiting ones; otherwise the result would depend on how far the queue had come.
      if (std::dynamic_pointer_cast<K>(toasts->CurrentProcess())) ++n;
      for (const auto& process : toasts->Processes()) n += std::dynamic_pointer_cast<K>(process) ? 1 : 0;
    }
    return n;
  };
  auto kill = Zov::Data::Manager::GetTargetData<Zov::Data::Target::LastKill>();
  ASSERT_TRUE(kill);
  kill->EnemyGroupKey = "pirate_01";
  // This flag and sector_move_first_connect each stand for news not yet told. The main frame
  // queues the toast and clears the flag, which is what keeps a second open from repeating it.
  kill->IsNotNoticed = true;
  auto account = std::make_shared<Zov::Data::Target::Account>();
  account->sector_move_first_connect = true;
  Zov::Data::Manager::Common::SetAccount(account);
  // Every open wakes the mode's camera (and its bloom).
  int cameraWakes = 0;
  // Taken by reference, because the test replaces the shared seam itself. The old function is kept
  // and put back at the end, as the replacement refers to a local counter.
  auto& camera = Zov::Scene::Ui::Content::Lobby::Main::LobbyMainFrameSeams().ActivateModeCamera;
  const auto cameraBefore = camera;
  camera = [&cameraWakes] { ++cameraWakes; };

  auto frame = mode->OpenUiFrame<Zov::Scene::Ui::Content::Lobby::Main::UiLobbyMainFrame>(false);
  StepFrames(3);
  ASSERT_TRUE(frame);
  EXPECT_EQ(cameraWakes, 1);
  EXPECT_TRUE(frame->GetOpened(typeid(Main::UiLobbyMainFrameTopLeftMenu))) << "the home base's own top-left menu";
  EXPECT_EQ(queued(static_cast<OT::Process::PlayFirstKill*>(nullptr)), 1);
  EXPECT_EQ(queued(static_cast<OT::Process::NotifyMoveSector*>(nullptr)), 1);
  EXPECT_FALSE(kill->IsNotNoticed);
  EXPECT_FALSE(account->sector_move_first_connect);

  // Nothing sets the flags again before the second open, so the toast counts must stay at 1 while
  // the camera counter goes up to 2.
  mode->CloseUiFrame(frame);
  StepFrames(2);
  frame = mode->OpenUiFrame<Zov::Scene::Ui::Content::Lobby::Main::UiLobbyMainFrame>(false);
  StepFrames(3);
  EXPECT_EQ(queued(static_cast<OT::Process::PlayFirstKill*>(nullptr)), 1) << "announced once";
  EXPECT_EQ(queued(static_cast<OT::Process::NotifyMoveSector*>(nullptr)), 1);
  EXPECT_EQ(cameraWakes, 2);
  camera = cameraBefore;
}

// Reuses the whole work-bench fixture and changes only the main frame's template. The flag is set
// in the constructor because SetUp, which reads it, runs right after.
class SlidingLobbyMainFrameTest : public UiLobbyWorkBenchFrameTest {
 protected:
  SlidingLobbyMainFrameTest() { slidingMainFrame = true; }
};

TEST_F(SlidingLobbyMainFrameTest, TheMenusAndTheSectorMoveNoticeWaitForTheSlideThenFollowEveryOpen) {
  namespace OT = Zov::Data::Local::OrderedToast;
  // Counts the running notice as well as the waiting ones, so the result stays the same once the
  // queue has started to play it.
  const auto sectorMoves = [] {
    int n = 0;
    if (auto toasts = Zov::Data::Local::DataLocal::OrderedToastMessage()) {
      if (std::dynamic_pointer_cast<OT::Process::NotifyMoveSector>(toasts->CurrentProcess())) ++n;
      for (const auto& process : toasts->Processes()) {
        n += std::dynamic_pointer_cast<OT::Process::NotifyMoveSector>(process) ? 1 : 0;
      }
    }
    return n;
  };
  // Returns the state of three menus in a fixed order: top right, bottom right, top left.
  // Comparing the whole list with `none` or `all` catches a menu that opens early or stays away.
  const auto menusOpen = [](const Ref<Main::UiLobbyMainFrame>& frame) {
    namespace MF = Zov::Scene::Ui::Content::MainFrame;
    return std::vector<bool>{bool(frame->GetOpened(typeid(MF::UiMainFrameTopRightMenu))),
                             bool(frame->GetOpened(typeid(MF::UiMainFrameBottomRightMenu))),
                             bool(frame->GetOpened(typeid(Main::UiLobbyMainFrameTopLeftMenu)))};
  };
  const std::vector<bool> none{false, false, false};
  const std::vector<bool> all{true, true, true};
  auto account = std::make_shared<Zov::Data::Target::Account>();
  account->sector_move_first_connect = true;
  Zov::Data::Manager::Common::SetAccount(account);
  auto& camera = Main::LobbyMainFrameSeams().ActivateModeCamera;
  const auto cameraBefore = camera;
  int cameraWakes = 0;
  camera = [&cameraWakes] { ++cameraWakes; };

  auto frame = mode->OpenUiFrame<Main::UiLobbyMainFrame>(false);
  ASSERT_TRUE(frame);
  // Five frames would be ample for an opening without a slide, so menus still closed after them
  // are really waiting.
  StepFrames(5);
  EXPECT_EQ(cameraWakes, 1) << "the camera wakes at the open itself";
  EXPECT_EQ(menusOpen(frame), none) << "nothing opens before the slide";
  EXPECT_EQ(sectorMoves(), 0);
  EXPECT_TRUE(account->sector_move_first_connect);

  // The subscription gets its value when the slide is over. It is kept in `slide` because the
  // lambda refers to a local variable and is disposed of before the test ends.
  bool slid = false;
  auto slide = frame->PlayForward().Subscribe([&slid](const bool& v) { slid = v; });
  EXPECT_EQ(menusOpen(frame), none) << "the slide starts on the next frame";
  // One frame starts the slide, and this is enough for the menus and the notice; they do not wait
  // for its end.
  StepFrame();
  EXPECT_EQ(menusOpen(frame), all);
  EXPECT_EQ(sectorMoves(), 1);
  EXPECT_FALSE(account->sector_move_first_connect);
  // The bar's tween lasts 0.5 seconds, so 0.6 carries it past the end and the subscriber must have
  // been told.
  RunFor(0.6);
  EXPECT_TRUE(slid);

  // Later opens bring the menus back at once; the notice came only once.
  mode->CloseUiFrame(frame);
  StepFrames(2);
  frame = mode->OpenUiFrame<Main::UiLobbyMainFrame>(false);
  // Checked without stepping a frame after the open, so the menus have to come back within the
  // open call itself.
  EXPECT_EQ(menusOpen(frame), all);
  EXPECT_EQ(sectorMoves(), 1);

  // A new sector move is told at the next open.
  account->sector_move_first_connect = true;
  mode->CloseUiFrame(frame);
  StepFrames(2);
  frame = mode->OpenUiFrame<Main::UiLobbyMainFrame>(false);
  EXPECT_EQ(sectorMoves(), 2);
  EXPECT_FALSE(account->sector_move_first_connect);
  slide.Dispose();
  camera = cameraBefore;
}

}  // namespace
}  // namespace CommonWidgetsTest

namespace CommonWidgetsTest {
namespace {

// Where the player sees an object: the pixels its shown widgets cover
// (origin at the bottom left). The templates' 2x2 place holders draw nothing.
Engine::Rect WorkBenchScreenRect(const Ref<Engine::SceneObject>& object) {
  // The bounds start inside out, with the minimum far above the maximum, so the first corner
  // replaces all four values.
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  for (const auto& widget : object->GetComponentsInChildren<Widgets::Widget>()) {
    // Disabled widgets and those under inactive parents are skipped, since they would stretch the
    // rectangle over places where nothing is drawn.
    if (!widget->enabled() || !widget->sceneObject()->activeInHierarchy()) continue;
    if (widget->width() <= 2 && widget->height() <= 2) continue;
    for (const auto& corner : widget->worldCorners()) {
      // Corners are in world space. The UI camera turns them into pixels, the unit in which the
      // screen sizes of the layout test are given.
      const Engine::Vector3 p = Zov::UI_::Root()->UiCamera->WorldToScreenPoint(corner);
      x0 = std::min(x0, p.x);
      y0 = std::min(y0, p.y);
      x1 = std::max(x1, p.x);
      y1 = std::max(y1, p.y);
    }
  }
  // If no widget counted, the bounds are still inside out and an empty rectangle is returned. The
  // layout test then fails on its width check instead of passing on nonsense numbers.
  return x1 < x0 ? Engine::Rect() : Engine::Rect(x0, y0, x1 - x0, y1 - y0);
}

TEST_F(UiLobbyWorkBenchFrameTest, OnEveryPhoneAndTabletScreenTheCornerMenusStayBesideTheMiddle) {
  AddModule<P::storage_module>("module-storage-1", "storage", 3);
  Benches("", 0, 0);
  // Opens the whole main frame and not the queue frame alone, because the positions on the screen
  // depend on the menus that hold the lists.
  auto frame = mode->OpenUiFrame<Zov::Scene::Ui::Content::Lobby::Main::UiLobbyMainFrame>(false);
  StepFrames(3);
  ASSERT_TRUE(frame);
  auto menu = frame->GetOpened(typeid(Main::UiLobbyMainFrameTopLeftMenu)).As<Main::UiLobbyMainFrameTopLeftMenu>();
  ASSERT_TRUE(menu);
  auto benches = menu->GetOpened(typeid(UiLobbyWorkBenchFrame)).As<UiLobbyWorkBenchFrame>();
  ASSERT_TRUE(benches && benches->Slot1() && benches->Slot2());
  auto topRight = frame->GetOpened(typeid(Zov::Scene::Ui::Content::MainFrame::UiMainFrameTopRightMenu))
                      .As<Zov::Scene::Ui::Content::MainFrame::UiMainFrameTopRightMenu>();
  ASSERT_TRUE(topRight);

  // The client's phone, a tall phone and a tablet, all held upright.
  const struct {
    int width, height;
  } sizes[] = {{720, 1280}, {1080, 2340}, {1536, 2048}};
  for (const auto& size : sizes) {
    SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
    // The frames stay open while the resolution changes, so the layout has to adapt to each new
    // size; the two frames after this give it time to do so before anything is measured.
    Engine::Screen::SetResolution(size.width, size.height);
    StepFrames(2);
    const Engine::Rect screen(0, 0, static_cast<float>(size.width), static_cast<float>(size.height));
    // A rectangle without width is refused first, so a menu that draws nothing does not count as
    // being on the screen. Touching an edge is allowed.
    const auto inside = [&screen](const Engine::Rect& r) {
      return r.width > 0 && r.xMin() >= screen.xMin() && r.xMax() <= screen.xMax() && r.yMin() >= screen.yMin() &&
             r.yMax() <= screen.yMax();
    };
    // The build queues start by the left side and end about the middle
    // (the second one just past it); the top-right list keeps to the right
    // half's upper part. The base in the middle stays in view.
    for (const auto& slot : {benches->Slot1(), benches->Slot2()}) {
      const Engine::Rect r = WorkBenchScreenRect(slot->sceneObject());
      EXPECT_TRUE(inside(r)) << r.x << "," << r.y << " " << r.width << "x" << r.height;
      // The limit of 60 percent leaves room for the second slot to reach a little past the middle:
      // 432 pixels on the 720-wide screen, 648 on the 1080-wide one.
      EXPECT_LE(r.xMax(), screen.width * 0.6f) << r.x << " " << r.width;
    }
    // Slot 1 has to begin within the left quarter, at pixel 180 or before on the 720-wide screen.
    EXPECT_LE(WorkBenchScreenRect(benches->Slot1()->sceneObject()).xMin(), screen.width / 4);
    const Engine::Rect list = WorkBenchScreenRect(topRight->sceneObject());
    EXPECT_TRUE(inside(list)) << list.x << "," << list.y << " " << list.width << "x" << list.height;
    EXPECT_GE(list.xMin(), screen.width / 2) << list.x;
    // The origin is at the bottom, so a lower edge at or above half the height means the upper
    // half: 640 or more on a screen 1280 high.
    EXPECT_GE(list.yMin(), screen.height / 2) << list.y;
  }
}

}  // namespace
}  // namespace CommonWidgetsTest
