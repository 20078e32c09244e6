// The module plates as the home base opens them: entering the base opens the
// HUD page and each module's plate from its template; the plate shows name,
// level and one countdown row per running task, which goes away when its
// countdown ends; a module not built yet shows its construction plan with the
// first unmet condition and follows that condition; a wreck being cleared
// shows only its gauge.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "core/time/task_timer.h"
#include "core/time/timer.h"
#include "core/util/text/string_format.h"
#include "data/records/module_records.h"
#include "data/records/task_records.h"
#include "data/state/base/module_data.h"
#include "data/state/state_seams.h"
#include "data/store/categories/module.h"
#include "data/store/categories/task.h"
#include "data/store/manager.h"
#include "data/tables/manager_decl.h"
#include "data/tables/module_tables.h"
#include "data/tables/to_localize.h"
#include "lobby/lobby_module_manager.h"
#include "lobby/module/module_fix.h"
#include "lobby/module/ui_lobby_module_hud.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/table.h"
#include "platform/widgets/widget.h"
#include "screens/base/lobby/ui_lobby_module_command_root.h"
#include "ui/widgets/common/common_fixture.h"
#include "support/work_bench_records.h"

namespace CommonWidgetsTest {
namespace {

namespace P = Zov::Data::Source::Packet;
namespace Module = Zov::Scene::Lobby::Module;
using Zov::Scene::Ui::Content::Lobby::UiLobbyModuleHud;

constexpr int64_t kNow = 1'700'000'000;

template <class W>
bool Shown(const Ref<W>& w) {
  return w && w->sceneObject()->activeInHierarchy();
}

class UiLobbyModuleHudTest : public CommonFixture {
 protected:
  void SetUp() override {
    Zov::Scene::Ui::Content::Lobby::RegisterLobbyHudFrames();
    CommonFixture::SetUp();
    Vantel::Utility::Timer::Sync(Vantel::Utility::Timer::SecondsToTick(kNow));
    Zov::Data::Manager::Reset();
    Zov::Data::StateSeamsOf().GetModule = [](const std::string& id) { return Zov::Data::Manager::Module::Get(id); };
    Open({"UiRoot3dContentsRoot", "UiLobbyModule", "UiLobbyModuleHud"});
    // The scene's module objects: one kind for every record, with one HUD anchor.
    Zov::Scene::Lobby::LobbySeamsOf().GetModuleObject = [this](const std::string& assetName) {
      auto object = Engine::SceneObject::Create(assetName);
      auto anchor = Engine::SceneObject::Create(assetName + "-hud");
      anchor->transform()->SetParent(object->transform(), false);
      auto module = object->AddComponent<Module::ModuleFix>();
      module->hud_pivots.push_back(anchor->transform());
      objects.push_back(module);
      return object;
    };
  }
  void TearDown() override {
    Module::Manager::Release_();
    Zov::Scene::Lobby::LobbySeamsOf().GetModuleObject = nullptr;
    Zov::Data::Manager::Reset();
    Zov::Table::Manager::module_base.dicData.Clear();
    Zov::Table::Manager::module_radar.dicData.Clear();
    CommonFixture::TearDown();
  }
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
  // The first work bench busy with an upgrade of the module, until `end`.
  static void Upgrading(const std::string& moduleId, int64_t end) {
    auto benches = ZovTest::BenchWithRunningTask({.task_id = "task-up", .task_type = "upgrade",
                                                  .owner_module_id = moduleId, .related_module_id = moduleId,
                                                  .workbench_type = 1, .time_start = kNow - 60, .time_end = end});
    Zov::Data::Manager::UpdateSourceData({benches});
  }
  // A task of the module, from a minute ago until `end`, registered and posted.
  template <class R>
  static std::shared_ptr<R> StartTask(const std::string& id, const std::string& type, const std::string& module, int64_t end) {
    return ZovTest::RegisterRunningTask<R>(id, type, module, kNow - 60, end);
  }
  Ref<UiLobbyModuleHud> Enter(const std::string& moduleId) {
    Module::Manager::OnEnter();
    StepFrames(2);
    auto module = Module::Manager::GetModule(moduleId);
    return module ? module->GetHud(0) : Ref<UiLobbyModuleHud>();
  }

  std::vector<Ref<Module::ModuleFix>> objects;
};

TEST_F(UiLobbyModuleHudTest, ABuiltModulesPlateShowsNameLevelAndACountdownRowThatEndsWithItsTask) {
  AddModule<P::storage_module>("storage-1", "storage", 3);
  Upgrading("storage-1", kNow + 600);
  auto hud = Enter("storage-1");
  ASSERT_TRUE(hud);
  ASSERT_TRUE(Module::Manager::UiLobbyModule() && Module::Manager::UiLobbyModule()->IsOpened());
  EXPECT_TRUE(hud->IsOpened());
  EXPECT_TRUE(Shown(hud->widgetTableRoot));
  const std::string name = Zov::Data::Manager::Module::Get("storage-1")->Name();
  for (const auto& label : hud->labelNames) EXPECT_EQ(label->text(), name);
  EXPECT_TRUE(Shown(hud->widgetTitle));
  EXPECT_EQ(hud->labelLevel->text(), "3");
  EXPECT_FALSE(Shown(hud->widgetConstructionPlan));
  // Both build queues are busy or closed: no upgrade mark.
  EXPECT_FALSE(Shown(hud->widgetUpgradeAvailable));

  // The upgrade's row, from the work bench of the module, ahead of the title.
  ASSERT_EQ(hud->TaskRowCount(), 1u);
  auto row = hud->TaskRow("task-up");
  ASSERT_TRUE(row);
  EXPECT_EQ(row->TaskIcon->spriteName, "icon_hud_upgrade");
  EXPECT_TRUE(row->Key() == Zov::TaskTimerKey::WorkBench_1 || row->Key() == Zov::TaskTimerKey::WorkBench_2);
  EXPECT_FALSE(row->TimerLabel->text().empty());
  EXPECT_NE(row->TimerLabel->text(), "00:00:00");
  EXPECT_FALSE(row->TaskDescriptionParent->sceneObject()->activeSelf());
  auto parent = hud->tableContent->transform();
  EXPECT_EQ(row->transform()->parent(), parent);
  EXPECT_EQ(parent->GetChild(parent->childCount() - 1), hud->widgetTitle->transform());

  // Its countdown runs out: the row goes back to the pool by itself.
  Vantel::Utility::Timer::Sync(Vantel::Utility::Timer::SecondsToTick(kNow + 601));
  StepFrames(3);
  EXPECT_EQ(hud->TaskRowCount(), 0u);
  EXPECT_FALSE(row->sceneObject()->activeSelf());
}

// A module object cleared (the base left, or the object moved to another
// module) takes its plate off the page; the page itself stays for the rest.
TEST_F(UiLobbyModuleHudTest, AClearedModuleLeavesNoPlateOnThePage) {
  AddModule<P::storage_module>("storage-1", "storage", 3);
  auto hud = Enter("storage-1");
  ASSERT_TRUE(hud && hud->IsOpened());
  auto module = Module::Manager::GetModule("storage-1");
  module->Clear();
  StepFrames(1);
  EXPECT_FALSE(hud->IsOpened());
  EXPECT_FALSE(module->FindHud(0));
  EXPECT_TRUE(Module::Manager::UiLobbyModule()->IsOpened());
}

TEST_F(UiLobbyModuleHudTest, AnUnbuiltModuleShowsItsFirstUnmetConditionAndFollowsIt) {
  namespace Table = Zov::Table;
  ASSERT_TRUE(Table::Manager::module_base.LoadTable(
      R"([{"KEY":"radar","_NAME":100001,"UPGRADE":1,"OPEN_LEVEL":0,"WRECK":0},
          {"KEY":"commandcenter","_NAME":100001,"UPGRADE":1,"OPEN_LEVEL":0,"WRECK":0}])",
      true));
  ASSERT_TRUE(Table::Manager::module_radar.LoadTable(
      R"([{"KEY":"radar_00","NEED_MODULE1":"commandcenter_02","NEED_MODULE2":"none"},
          {"KEY":"radar_01","NEED_MODULE1":"commandcenter_03","NEED_MODULE2":"none"}])",
      true));
  auto centre = AddModule<P::commandcenter_module>("cc", "commandcenter", 1);
  AddModule<P::radar_module>("radar-1", "radar", 0);
  auto hud = Enter("radar-1");
  ASSERT_TRUE(hud);
  ASSERT_TRUE(Shown(hud->widgetTableRoot));
  EXPECT_FALSE(Shown(hud->widgetTitle));
  EXPECT_FALSE(Shown(hud->widgetLevel));
  EXPECT_TRUE(Shown(hud->widgetConstructionPlan));
  EXPECT_TRUE(Shown(hud->labelUnlockCondition));
  EXPECT_FALSE(Shown(hud->labelConstructEnable));
  EXPECT_EQ(hud->labelUnlockCondition->text(), "Needs Command Center Lv.2");
  EXPECT_EQ(hud->ModuleTypeForBuildCondition(), Zov::Data::EModuleType::commandcenter);

  // The command centre reaches the level: the plate says it can be built.
  centre->level = 2;
  Zov::Data::Manager::UpdateSourceData({centre});
  StepFrames(2);
  EXPECT_TRUE(Shown(hud->widgetConstructionPlan));
  EXPECT_TRUE(Shown(hud->labelConstructEnable));
  EXPECT_EQ(hud->labelConstructEnable->text(), Zov::Extension::ToLocalize(100102)) << "not the template's stand-in";
  EXPECT_FALSE(Shown(hud->labelUnlockCondition));

  // Its construction starts: neither title nor plan while it is built.
  Upgrading("radar-1", kNow + 600);
  StepFrames(2);
  hud = Module::Manager::GetModule("radar-1")->OpenHud();
  ASSERT_TRUE(hud);
  EXPECT_FALSE(Shown(hud->widgetTitle));
  EXPECT_FALSE(Shown(hud->widgetConstructionPlan));
}

TEST_F(UiLobbyModuleHudTest, AWreckBeingClearedShowsOnlyItsGaugeUntilTheNextSet) {
  AddModule<P::storage_module>("storage-1", "storage", 3);
  auto first = Enter("storage-1");
  ASSERT_TRUE(first);
  auto module = Module::Manager::GetModule("storage-1");
  ASSERT_TRUE(module->SetState(Module::ModuleState::WreckRemove, false, false));
  auto hud = module->GetHud(0);
  ASSERT_TRUE(hud && hud->IsOpened());
  EXPECT_FALSE(Shown(hud->tableContent));
  EXPECT_TRUE(Shown(hud->widgetWreckGauge));
  EXPECT_FALSE(hud->IsShow());
  // A plate asked for meanwhile is refused: the state clears the wreck.
  EXPECT_FALSE(module->OpenHud());
  StepFrames(20, 0.04);
  const float midway = hud->spriteWreckGaugeFill->fillAmount();
  EXPECT_GT(midway, 0.2f);
  EXPECT_LT(midway, 0.9f);
  StepFrames(30, 0.04);
  EXPECT_FLOAT_EQ(hud->spriteWreckGaugeFill->fillAmount(), 1.f);
  EXPECT_TRUE(Shown(hud->widgetWreckGauge));
  EXPECT_FALSE(Shown(hud->tableContent));
  // The next plate shows the module again.
  hud->Set(module->HudPivot(), module->HudOffset(), "storage-1");
  EXPECT_TRUE(Shown(hud->tableContent));
  EXPECT_FALSE(Shown(hud->widgetWreckGauge));
}

// Only running tasks get a row: a task whose end has passed (its completion
// not yet told) gets none when the plate builds its rows.
TEST_F(UiLobbyModuleHudTest, AnEndedTaskGetsNoRow) {
  AddModule<P::maintenance_module>("m", "maintenance", 2);
  StartTask<P::repair_shipTaskNet>("repair-done", "repair_ship", "m", kNow - 1);
  auto hud = Enter("m");
  ASSERT_TRUE(hud && hud->IsShow());
  EXPECT_EQ(hud->TaskRowCount(), 0u);
  EXPECT_FALSE(hud->TaskRow("repair-done"));
}

// A placeholder module (a row that cannot be upgraded) shows no level. While
// locked it shows its construction plan: the opening level while the command
// centre is still below it, the construct-enable line once it is there.
// Unlocked, its title shows.
TEST_F(UiLobbyModuleHudTest, APlaceholderModuleShowsItsOpeningLevelWhileLocked) {
  namespace Table = Zov::Table;
  ASSERT_TRUE(Table::Manager::module_base.LoadTable(
      R"([{"KEY":"commandcenter","_NAME":100001,"UPGRADE":1,"OPEN_LEVEL":0,"WRECK":0},
          {"KEY":"mothertower","_NAME":100001,"UPGRADE":0,"OPEN_LEVEL":5,"WRECK":0}])",
      true));
  struct Case {
    const char* what;
    bool locked;
    int32_t centreLevel;
    bool plan, unlockLine, enableLine, title;
  };
  const Case cases[] = {
      {"locked, the centre below the opening", true, 4, true, true, false, false},
      {"locked, the centre at the opening", true, 5, true, false, true, false},
      {"unlocked", false, 5, false, false, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Zov::Data::Manager::Reset();
    AddModule<P::commandcenter_module>("cc", "commandcenter", c.centreLevel);
    auto tower = std::make_shared<P::mothertower_module>();
    tower->module_id = "mt";
    tower->module_type = "mothertower";
    tower->level = 1;
    tower->is_lock = c.locked;
    Zov::Data::Manager::Module::Resister(tower);
    Zov::Data::Manager::UpdateSourceData({tower});
    auto hud = Enter("mt");
    ASSERT_TRUE(hud);
    ASSERT_TRUE(Shown(hud->widgetTableRoot));
    EXPECT_FALSE(Shown(hud->widgetLevel));
    EXPECT_FALSE(Shown(hud->widgetUpgradeAvailable));
    EXPECT_EQ(Shown(hud->widgetConstructionPlan), c.plan);
    EXPECT_EQ(Shown(hud->labelUnlockCondition), c.unlockLine);
    EXPECT_EQ(Shown(hud->labelConstructEnable), c.enableLine);
    EXPECT_EQ(Shown(hud->widgetTitle), c.title);
    if (c.unlockLine) {
      EXPECT_EQ(hud->labelUnlockCondition->text(),
                Zov::Text::Format(Zov::Extension::ToLocalize(UiLobbyModuleHud::kTextFakeUnlockLevel), 5));
    }
    Module::Manager::Release_();
    objects.clear();
    StepFrames(2);
  }
}

// The upgrade mark shows only while a build queue could take the upgrade
// now: a queue busy with another module, or a paid queue whose time ran
// out, takes none, however ready the module is. It follows the queues.
TEST_F(UiLobbyModuleHudTest, TheUpgradeMarkFollowsTheBuildQueues) {
  namespace Table = Zov::Table;
  ASSERT_TRUE(Table::Manager::module_base.LoadTable(
      R"([{"KEY":"radar","_NAME":100001,"UPGRADE":1,"OPEN_LEVEL":0,"WRECK":0}])", true));
  ASSERT_TRUE(Table::Manager::module_radar.LoadTable(
      R"([{"KEY":"radar_01","NEED_MODULE1":"none","NEED_MODULE2":"none"},
          {"KEY":"radar_02","NEED_MODULE1":"none","NEED_MODULE2":"none"}])",
      true));
  AddModule<P::radar_module>("radar-1", "radar", 1);
  AddModule<P::storage_module>("storage-1", "storage", 3);
  auto hud = Enter("radar-1");
  ASSERT_TRUE(hud && hud->IsShow());
  struct Case {
    const char* what;
    bool freeBusy;
    int64_t paidUntil;  // the paid queue's end; 0: never bought
    bool mark;
  };
  const Case cases[] = {
      {"the free queue idle", false, 0, true},
      {"the free queue busy, the paid one never bought", true, 0, false},
      {"the free queue busy, the paid one's time run out", true, kNow - 5, false},
      {"the free queue busy, the paid one idle and bought", true, kNow + 3600, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto benches = std::make_shared<P::workbenchnet>();
    benches->MU1.workbench_type = 0;
    if (c.freeBusy) {
      benches = ZovTest::BenchWithRunningTask({.task_id = "up-storage", .task_type = "upgrade",
                                               .owner_module_id = "storage-1", .related_module_id = "storage-1",
                                               .workbench_type = 0, .time_start = kNow - 60, .time_end = kNow + 600});
    }
    benches->MU2.workbench_type = 1;
    benches->MU2.paid_workbench_end_time = c.paidUntil;
    Zov::Data::Manager::UpdateSourceData({benches});
    EXPECT_EQ(Shown(hud->widgetUpgradeAvailable), c.mark);
  }
}

// A shelter's plate shows a countdown row while ships are housed in it, and
// none once they have left; the title stays last.
TEST_F(UiLobbyModuleHudTest, AShelterShowsItsHousingCountdownWhileShipsAreIn) {
  AddModule<P::shelter_module>("shelter-1", "shelter", 2);
  auto hud = Enter("shelter-1");
  ASSERT_TRUE(hud && hud->IsShow());
  EXPECT_FALSE(hud->TimerRow(Zov::TaskTimerKey::HousingShips)) << "nothing housed";

  Zov::Data::Manager::UpdateSourceData(
      {std::make_shared<P::ShelterShips>(std::map<std::string, int32_t>{{"101", 4}}, kNow - 10, kNow + 300)});
  auto row = hud->TimerRow(Zov::TaskTimerKey::HousingShips);
  ASSERT_TRUE(row);
  EXPECT_EQ(row->TaskIcon->spriteName, "icon_hud_enterBase");
  EXPECT_NE(row->TimerLabel->text(), "00:00:00");
  auto parent = hud->tableContent->transform();
  EXPECT_EQ(parent->GetChild(parent->childCount() - 1), hud->widgetTitle->transform());

  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::ShelterShips>(std::map<std::string, int32_t>{})});
  EXPECT_FALSE(hud->TimerRow(Zov::TaskTimerKey::HousingShips)) << "the ships have left";
}

// The task notices while the plate is up: an upgrade brings the row of the
// module's work bench slot, a task of another module brings nothing, and the
// end of a task takes its row away; the title stays last.
TEST_F(UiLobbyModuleHudTest, TaskNoticesAddAndRemoveTheModulesRows) {
  AddModule<P::storage_module>("storage-1", "storage", 3);
  AddModule<P::storage_module>("storage-2", "storage", 3);
  auto hud = Enter("storage-1");
  ASSERT_TRUE(hud && hud->IsShow());
  ASSERT_EQ(hud->TaskRowCount(), 0u);

  auto other = std::make_shared<P::TaskBase>();
  other->task_id = "repair-2";
  other->task_type = "repair_ship";
  other->owner_module_id = "storage-2";
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::OnTaskCreateNotify>(other)});
  EXPECT_EQ(hud->TaskRowCount(), 0u) << "another module's task";

  Upgrading("storage-1", kNow + 600);
  auto upgrade = std::make_shared<P::TaskBase>();
  upgrade->task_id = "task-up";
  upgrade->task_type = "upgrade";
  upgrade->owner_module_id = "storage-1";
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::OnTaskCreateNotify>(upgrade)});
  ASSERT_EQ(hud->TaskRowCount(), 1u);
  auto row = hud->TaskRow("task-up");
  ASSERT_TRUE(row);
  EXPECT_TRUE(row->Key() == Zov::TaskTimerKey::WorkBench_1 || row->Key() == Zov::TaskTimerKey::WorkBench_2);
  EXPECT_EQ(row->TaskIcon->spriteName, "icon_hud_upgrade");
  auto parent = hud->tableContent->transform();
  EXPECT_EQ(parent->GetChild(parent->childCount() - 1), hud->widgetTitle->transform());

  using Reason = P::OnTaskDestroyNotify::Reason;
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::OnTaskDestroyNotify>(Reason::Canceled, upgrade)});
  EXPECT_EQ(hud->TaskRowCount(), 0u);
  EXPECT_FALSE(row->sceneObject()->activeSelf()) << "back in the pool";
}

// A row is shared by every plate through one pool: taken again, it shows
// nothing of its last task. A task with no countdown leaves its timer text
// as the row's template has it, not the last task's time.
TEST_F(UiLobbyModuleHudTest, ARowTakenAgainShowsNothingOfItsLastTask) {
  AddModule<P::storage_module>("storage-1", "storage", 3);
  Upgrading("storage-1", kNow + 600);
  auto hud = Enter("storage-1");
  ASSERT_TRUE(hud);
  auto first = hud->TaskRow("task-up");
  ASSERT_TRUE(first);
  const std::string made = "00:00:00";  // the row template's timer text
  ASSERT_NE(first->TimerLabel->text(), made);

  // The upgrade is called off: the bench is idle again and the row goes back.
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::workbenchnet>()});
  StepFrames(2);
  ASSERT_EQ(hud->TaskRowCount(), 0u);
  ASSERT_FALSE(first->sceneObject()->activeSelf()) << "back in the pool";

  // A ship build on a storage has no countdown of its own.
  auto build = StartTask<P::build_shipTaskNet>("build-1", "build_ship", "storage-1", kNow + 900);
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::OnTaskCreateNotify>(build)});
  auto again = hud->TaskRow("build-1");
  ASSERT_TRUE(again);
  ASSERT_EQ(again.InstanceId(), first.InstanceId()) << "the pool hands the same row out again";
  EXPECT_EQ(again->TimerLabel->text(), made);
}

// A cleared module object (left, or moved to another module) keeps no plate
// of the module it showed.
TEST_F(UiLobbyModuleHudTest, ClearingAModuleClosesItsPlates) {
  AddModule<P::storage_module>("storage-1", "storage", 3);
  auto hud = Enter("storage-1");
  ASSERT_TRUE(hud && hud->IsOpened());
  auto module = Module::Manager::GetModule("storage-1");
  module->Clear();
  EXPECT_FALSE(hud->IsOpened());
  EXPECT_FALSE(module->FindHud(0));
}

}  // namespace
}  // namespace CommonWidgetsTest
