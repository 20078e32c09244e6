// The state badges over home-base modules as the module objects open them:
// an upgrade's badge turns into the free finish when the window opens (and
// at once inside it), a tap on it sends the finish, a finished ship build
// waits to be collected, and a turret's buff badge takes no taps.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/time/timer.h"
#include "data/records/guild_records.h"
#include "data/records/module_records.h"
#include "data/records/task_records.h"
#include "data/state/state_seams.h"
#include "data/store/categories/module.h"
#include "data/store/categories/task.h"
#include "data/store/manager.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "lobby/lobby_module_manager.h"
#include "lobby/module/module_fix.h"
#include "lobby/module/ui_lobby_module_state_icon.h"
#include "platform/engine/input.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/widgets/button.h"
#include "platform/widgets/sprite.h"
#include "screens/base/lobby/ui_lobby_module_command_root.h"
#include "ui/framework/ui_roots.h"
#include "ui/widgets/common/common_fixture.h"
#include "support/work_bench_records.h"

namespace CommonWidgetsTest {
namespace {

namespace P = Zov::Data::Source::Packet;
namespace Module = Zov::Scene::Lobby::Module;
using Zov::Scene::Ui::Content::Lobby::UiLobbyModuleStateIcon;

// Fills the data store with module, workbench and task records, enters the lobby so that module
// objects are built for them, and checks which badge each one shows. A badge is judged by its key,
// its sprite, whether it is shown and touchable, and the request a tap sends. Records have to be
// stored before Enter() or OnEnter(), since the modules are created from them at that point. Task
// ends are offsets from this constant, and stepping the clock past them moves a badge from one
// state to the next.
constexpr int64_t kNow = 1'700'000'000;

class UiLobbyModuleStateIconTest : public CommonFixture {
 protected:
  void SetUp() override {
    Zov::Scene::Ui::Content::Lobby::RegisterLobbyHudFrames();
    CommonFixture::SetUp();
    Clock(kNow);
    Zov::Data::Manager::Reset();
    Zov::Data::StateSeamsOf().GetModule = [](const std::string& id) { return Zov::Data::Manager::Module::Get(id); };
    // The free window is the last 300 seconds of a task: an end at kNow + 305 is five seconds
    // outside it, and one at kNow + 300 is just inside.
    ASSERT_TRUE(Zov::Table::Manager::game_config.LoadTable(R"([{"KEY":"CONSTRUCTION_FREE_TIME","VALUE":"300"}])", false));
    Open({"UiRoot3dContentsRoot", "UiLobbyModule", "UiLobbyModuleHud", "UiLobbyModuleStateIcon"});
    // The scene's module objects: one kind for every record, with one HUD and one state anchor.
    Zov::Scene::Lobby::LobbySeamsOf().GetModuleObject = [this](const std::string& assetName) {
      auto object = Engine::SceneObject::Create(assetName);
      auto module = object->AddComponent<Module::ModuleFix>();
      // Both lists need an entry at index 0, because the HUD and the state badge are each opened
      // by pivot index.
      for (auto* pivots : {&module->hud_pivots, &module->state_pivots}) {
        auto anchor = Engine::SceneObject::Create(assetName + "-pivot");
        anchor->transform()->SetParent(object->transform(), false);
        pivots->push_back(anchor->transform());
      }
      objects.push_back(module);
      return object;
    };
  }
  // Modules go first, while their records and seams are still in place. The seam lambda captures
  // the fixture and the rest is global, so all of it is cleared before the next test.
  void TearDown() override {
    Module::Manager::Release_();
    Zov::Scene::Lobby::LobbySeamsOf().GetModuleObject = nullptr;
    Zov::Data::Manager::Reset();
    Zov::Data::StateSeamsOf().GetModule = nullptr;
    Zov::Table::Manager::game_config.dicData.Clear();
    CommonFixture::TearDown();
  }
  static void Clock(int64_t seconds) { Vantel::Utility::Timer::Sync(Vantel::Utility::Timer::SecondsToTick(seconds)); }
  // The upgrade and demolition tasks name "storage-1" as their owner, so this record goes in
  // before them.
  static void AddStorage() {
    auto record = std::make_shared<P::storage_module>();
    record->module_id = "storage-1";
    record->module_type = "storage";
    record->level = 3;
    Zov::Data::Manager::Module::Resister(record);
    Zov::Data::Manager::UpdateSourceData({record});
  }
  static void Upgrading(int64_t end) {
    // An upgrade travels inside a workbench record instead of as a task record of its own. It has
    // been running for 60 seconds, and only its end varies between tests.
    auto benches = ZovTest::BenchWithRunningTask({.task_id = "task-up", .task_type = "upgrade",
                                                  .owner_module_id = "storage-1", .related_module_id = "storage-1",
                                                  .workbench_type = 0, .time_start = kNow - 60, .time_end = end});
    // The running task sits on the bench of type 0; the second bench gets another type so the two
    // stay distinct.
    benches->MU2.workbench_type = 1;
    Zov::Data::Manager::UpdateSourceData({benches});
  }
  Ref<UiLobbyModuleStateIcon> Enter() {
    Module::Manager::OnEnter();
    StepFrames(2);
    auto module = Module::Manager::GetModule("storage-1");
    // Gives an empty reference when the module was not built, so callers assert on the result
    // before using it.
    return module ? module->GetStateIcon(0).As<UiLobbyModuleStateIcon>() : Ref<UiLobbyModuleStateIcon>();
  }
  // A finger on the badge, through the 3D interface's camera.
  void TapIcon(const Ref<UiLobbyModuleStateIcon>& icon) {
    auto button = icon->IconButton();
    // A failed ASSERT leaves this helper but not the calling test, which then fails on its own
    // check of the requests.
    ASSERT_TRUE(button);
    const Engine::Vector3 p = Zov::UI_::Root3d()->UiCamera->WorldToScreenPoint(button->transform()->position());
    Engine::Input::BeginTouch(0, Engine::Vector2(p.x, p.y));
    // A frame between press and release lets the button see the two as separate events.
    StepFrame(0.05);
    Engine::Input::EndTouch(0, Engine::Vector2(p.x, p.y));
    StepFrames(3);
  }

  std::vector<Ref<Module::ModuleFix>> objects;
};

TEST_F(UiLobbyModuleStateIconTest, AnUpgradeTurnsIntoTheFreeFinishWhenItsWindowOpensAndATapSendsTheFinish) {
  AddStorage();
  Upgrading(kNow + 305);
  auto icon = Enter();
  ASSERT_TRUE(icon);
  EXPECT_FALSE(icon->IsShown()) << "five seconds outside the free window";
  EXPECT_EQ(icon->Key(), "");

  // 305 seconds remain at the start and 300 at kNow + 5, so the window opens inside the loop,
  // which ends with 298 left. Clock and frame advance together, giving the badge a frame at each
  // second.
  for (int64_t t = kNow + 1; t <= kNow + 7; ++t) {
    Clock(t);
    StepFrame(1.0);
  }
  ASSERT_TRUE(icon->IsShown());
  EXPECT_EQ(icon->Key(), "upgrade");
  EXPECT_EQ(icon->spriteIcon->spriteName, "icon_moduleState_accelerate");
  EXPECT_TRUE(icon->IsTouchable());
  // Clears what entering and waiting sent, so the list below holds just the tap's request.
  TakeCalls();
  TapIcon(icon);
  Settle();
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"/api/user/station/workbench/complete"}));
}

// A closed badge goes back to the frame pool; what it watched for its last
// task ends with it, so the badge handed out next (a scenario mark keeps the
// watches of the content it replaces) does not turn into the old module's
// free finish when that task's window opens.
TEST_F(UiLobbyModuleStateIconTest, AClosedBadgeStopsWatchingItsTask) {
  AddStorage();
  Upgrading(kNow + 305);
  auto icon = Enter();
  ASSERT_TRUE(icon);
  // The badge must still be waiting at this point; one already showing the free finish would have
  // no pending watch to leave behind.
  ASSERT_FALSE(icon->IsShown()) << "watching for the free window";
  auto module = Module::Manager::GetModule("storage-1");
  ASSERT_TRUE(module);
  module->CloseStateIcon(0);
  // Lets the close finish, so the badge is back in the pool before the next one is requested.
  StepFrames(2);
  auto page = Module::Manager::UiLobbyModule();
  ASSERT_TRUE(page);
  auto mark = page->OpenNewUiFrame<UiLobbyModuleStateIcon>(false);
  ASSERT_TRUE(mark);
  // The test depends on getting the same object back: a fresh badge could not carry an old watch
  // and would pass without proving anything.
  ASSERT_TRUE(mark == icon) << "the pool hands the same badge out";
  auto anchor = Engine::SceneObject::Create("scenario-pivot");
  mark->SetInScenario(anchor->transform(), [] {});
  ASSERT_EQ(mark->Key(), UiLobbyModuleStateIcon::kScenarioKey);
  // The old upgrade task is still in the store and reaches its window at kNow + 5. A watch that
  // survived the close would fire here and change the key.
  for (int64_t t = kNow + 1; t <= kNow + 7; ++t) {
    Clock(t);
    StepFrame(1.0);
  }
  EXPECT_EQ(mark->Key(), UiLobbyModuleStateIcon::kScenarioKey);
  EXPECT_FALSE(mark->spriteIcon->sceneObject()->activeSelf()) << "still the exclamation mark";
  // The mark is closed before its anchor is destroyed, so it is not left attached to a dead
  // object.
  mark->Close();
  StepFrames(2);
  Engine::Destroy(anchor);
}

TEST_F(UiLobbyModuleStateIconTest, BadgesByTaskAndKind) {
  AddStorage();
  // Exactly 300 seconds remain, the edge of the window, so the badge must be up without any clock
  // step.
  Upgrading(kNow + 300);
  // Stored ahead of Enter(), so that both the storage and the ship factory get a module object.
  auto factory = std::make_shared<P::shipfactory_1_module>();
  factory->module_id = "f1";
  factory->module_type = "shipfactory_1";
  factory->level = 1;
  Zov::Data::Manager::Module::Resister(factory);
  Zov::Data::Manager::UpdateSourceData({factory});
  auto icon = Enter();
  ASSERT_TRUE(icon);
  EXPECT_TRUE(icon->IsShown()) << "exactly at the free time: the free finish at once";
  EXPECT_EQ(icon->Key(), "upgrade");

  // A finished ship build waits to be collected.
  auto task = std::make_shared<P::build_shipTaskNet>();
  task->task_id = "b";
  task->task_type = "build_ship";
  task->owner_module_id = "f1";
  task->time_start = kNow - 60;
  // The end is one second in the past, so the build counts as finished and the badge offers
  // collection instead of a countdown state.
  task->time_end = kNow - 1;
  task->origin_end_time = kNow - 1;
  Zov::Data::Manager::Task::Register(task);
  Zov::Data::Manager::UpdateSourceData({task});
  auto module = Module::Manager::GetModule("f1");
  ASSERT_TRUE(module);
  auto waiting = module->OpenTaskState(0, Zov::Data::ETaskType::build_ship);
  ASSERT_TRUE(waiting);
  EXPECT_EQ(waiting->Key(), "build_ship");
  EXPECT_EQ(waiting->spriteIcon->spriteName, "icon_moduleState_waiting");
  StepFrames(2);
  TakeCalls();
  TapIcon(waiting);
  Settle();
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"/api/user/station/ship/complete"}));

  // A turret's buff is shown, not tapped.
  auto buff = module->OpenModuleState(0, UiLobbyModuleStateIcon::ModuleType::turret_buff_attack);
  ASSERT_TRUE(buff);
  EXPECT_EQ(buff->Key(), "turret_buff_attack");
  EXPECT_FALSE(buff->IsTouchable());
  // An unknown kind hides the badge and clears its key.
  auto none = module->OpenModuleState(0, UiLobbyModuleStateIcon::ModuleType::Count);
  ASSERT_TRUE(none);
  EXPECT_FALSE(none->IsShown());
  EXPECT_EQ(none->Key(), "");
}

// Outside the free window a task asks the guild for help when the player is
// in a guild whose embassy is built and the task has not asked yet; a
// demolition never does.
TEST_F(UiLobbyModuleStateIconTest, GuildHelpIsOfferedWithABuiltEmbassyAndNeverForADemolition) {
  using Zov::Data::ETaskType;
  struct Case {
    const char* what;
    ETaskType type;
    int32_t embassyLevel;
    int64_t supportId;
    bool offered;
  };
  // The first row is the baseline. The next three change one input each: no built embassy, a
  // support id already set, and a demolition in place of the upgrade. The last two show that tasks
  // outside the workbench are offered help as well.
  const Case cases[] = {
      {"an upgrade", ETaskType::upgrade, 1, 0, true},
      {"an upgrade without a built embassy", ETaskType::upgrade, 0, 0, false},
      {"an upgrade that asked already", ETaskType::upgrade, 1, 5, false},
      {"a demolition", ETaskType::destroy, 1, 0, false},
      {"a research", ETaskType::tech_research, 1, 0, true},
      {"a repair", ETaskType::repair_ship, 1, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from an empty store; a leftover embassy or task would decide the next
    // case's result.
    Zov::Data::Manager::Reset();
    auto embassy = std::make_shared<P::embassy_module>();
    embassy->module_id = "embassy-1";
    embassy->module_type = "embassy";
    embassy->level = c.embassyLevel;
    Zov::Data::Manager::Module::Resister(embassy);
    // The guild record is the same in every case, so the embassy level, the support id and the
    // task type are what make the difference.
    Zov::Data::Manager::UpdateSourceData({embassy, std::make_shared<P::MyGuild>(7, 3)});
    std::string moduleId = "storage-1";
    // Upgrades and demolitions run on the workbench and arrive in its record. Research and repair
    // need a module of their own and a separate task record.
    if (c.type == ETaskType::upgrade || c.type == ETaskType::destroy) {
      AddStorage();
      // 1000 seconds remain, far more than the 300 of the free window, so the free finish cannot
      // take the place of the help badge.
      auto benches = ZovTest::BenchWithRunningTask({.task_id = "task-1", .task_type = c.type == ETaskType::upgrade ? "upgrade" : "destroy",
                                                    .owner_module_id = "storage-1", .related_module_id = "storage-1",
                                                    .workbench_type = 0, .time_start = kNow - 60, .time_end = kNow + 1000});
      // A non-zero id marks a task that has already asked. It is set on the bench that carries the
      // running task.
      benches->MU1.support_id = c.supportId;
      benches->MU2.workbench_type = 1;
      Zov::Data::Manager::UpdateSourceData({benches});
    } else {
      const bool research = c.type == ETaskType::tech_research;
      std::shared_ptr<P::ModuleBase> module;
      if (research) {
        module = std::make_shared<P::laboratory_module>();
      } else {
        module = std::make_shared<P::maintenance_module>();
      }
      moduleId = research ? "lab-1" : "maintenance-1";
      module->module_id = moduleId;
      module->module_type = research ? "laboratory" : "maintenance";
      module->level = 1;
      Zov::Data::Manager::Module::Resister(module);
      std::shared_ptr<P::TaskBase> task;
      if (research) {
        task = std::make_shared<P::tech_researchTaskNet>();
      } else {
        task = std::make_shared<P::repair_shipTaskNet>();
      }
      task->task_id = "task-1";
      task->task_type = research ? "tech_research" : "repair_ship";
      task->owner_module_id = moduleId;
      task->time_start = kNow - 60;
      task->time_end = kNow + 1000;
      task->origin_end_time = kNow + 1000;
      task->support_id = c.supportId;
      // Separate tasks are registered by hand, while those on the workbench come in with the bench
      // record.
      Zov::Data::Manager::Task::Register(task);
      Zov::Data::Manager::UpdateSourceData({module, task});
    }
    Module::Manager::OnEnter();
    StepFrames(2);
    auto module = Module::Manager::GetModule(moduleId);
    ASSERT_TRUE(module);
    auto icon = module->OpenTaskState(0, c.type);
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->IsShown(), c.offered);
    // When help is not offered the badge object still exists, but it is hidden and its key is
    // empty.
    EXPECT_EQ(icon->Key(), c.offered ? "guild_need_support" : "");
    if (c.offered) {
      EXPECT_EQ(icon->spriteIcon->spriteName, "icon_moduleState_request");
    }
    // Drops this case's modules, so the next OnEnter() builds them from the new records.
    Module::Manager::Release_();
    StepFrames(2);
  }
}

// Every badge the module kinds show by name is a cell of the HUD's icon
// atlas, as the captain module's free recruitment is: none draws as a box
// with its sprite name.
TEST_F(UiLobbyModuleStateIconTest, EveryOtherKindsBadgeIsACellOfTheHudsIconAtlas) {
  const auto atlas = Vantel::Framework::TemplateFile::LoadTemplate("ui_atlas_base_icon/base_icon_0");
  // Stops here if the atlas cannot be loaded, instead of reporting every badge as missing.
  ASSERT_TRUE(atlas && atlas->Prototype());
  const auto icons = Widgets::Atlas::Find("base_icon_0");
  ASSERT_TRUE(icons);
  AddStorage();
  Enter();
  auto module = Module::Manager::GetModule("storage-1");
  ASSERT_TRUE(module);
  using Etc = UiLobbyModuleStateIcon::EtcType;
  // Walks the kinds by their numeric value and takes sector_archive as the last. A kind numbered
  // after it is not covered until this bound moves.
  for (int32_t v = 0; v <= static_cast<int32_t>(Etc::sector_archive); ++v) {
    auto icon = module->OpenEtcState(0, static_cast<Etc>(v));
    // The number is printed on failure because the loop has no other label for the kind being
    // opened.
    ASSERT_TRUE(icon && icon->spriteIcon) << v;
    ASSERT_TRUE(icon->IsShown()) << v;
    // Looks the sprite name up in the atlas itself, since a badge can be shown and still name a
    // cell that does not exist.
    EXPECT_TRUE(icons->GetSprite(icon->spriteIcon->spriteName)) << icon->Key() << ": " << icon->spriteIcon->spriteName;
  }
}

}  // namespace
}  // namespace CommonWidgetsTest
