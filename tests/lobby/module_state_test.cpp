// The home-base module object's state machine: which state a module shows
// for its record and tasks, how an upgrade ending on the clock plays through
// its finishing state, and what the manager's registry keeps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/state/signal_records.h"
#include "display/construct/qn_construct_effect.h"
#include "display/fx/display_event.h"
#include "display/display_shaders.h"
#include "platform/engine/material.h"
#include "platform/engine/mesh.h"
#include "platform/engine/shader.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "lobby_fixture.h"
#include "core/ui/ui_seam.h"
#include "data/tables/to_localize.h"
#include "support/recording_ui.h"
#include "data/state/base/module_data.h"
#include "data/state/base/task_data.h"
#include "data/tables/manager_decl.h"
#include "data/tables/module_tables.h"
#include <iostream>

namespace ZovLobbyTest {
namespace {

using Zov::Scene::Lobby::Module::LobbyModule;
using ModuleMgr = Zov::Scene::Lobby::Module::Manager;
using Zov::Scene::Lobby::Module::ModuleState;

class ModuleStateTest : public LobbyFixture {};

struct TaskCase {
  std::string type;  // "upgrade" runs in the first work bench
  int64_t start;     // seconds from now
  int64_t end;
};

struct StateCase {
  std::string name;
  int32_t level;
  std::vector<TaskCase> tasks;
  ModuleState expected;
  std::string animatorState;
};

TEST_F(ModuleStateTest, AModuleShowsTheStateOfItsFirstTaskThatHasOneElseOfItsRecord) {
  const std::vector<StateCase> cases = {
      {"built and idle", 2, {}, ModuleState::Normal, "Normal"},
      {"level 0 without work is locked", 0, {}, ModuleState::NotOpen, "NotOpen"},
      {"an upgrade running", 2, {{"upgrade", -10, 100}}, ModuleState::Upgradeing, "Upgrading"},
      {"an upgrade past its end", 2, {{"upgrade", -100, -1}}, ModuleState::UpgradeCompleted, "UpgradComplete"},
      {"a construction from level 0", 0, {{"upgrade", -10, 100}}, ModuleState::Upgradeing, "Upgrading"},
      {"a ship build past its end still works", 2, {{"build_ship", -100, -1}}, ModuleState::Work, "Work"},
      {"a repair running", 2, {{"repair_ship", -10, 100}}, ModuleState::Work, "Work"},
      {"a repair past its end", 2, {{"repair_ship", -100, -1}}, ModuleState::WorkCompleted, "WorkCompleted"},
      {"the bench's upgrade comes before the module's own task", 2,
       {{"repair_ship", -10, 100}, {"upgrade", -10, 100}}, ModuleState::Upgradeing, "Upgrading"},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string id = "storage-" + std::to_string(++n);
    AddModule<P::storage_module>(id, "storage", c.level);
    int t = 0;
    for (const auto& task : c.tasks) {
      const std::string taskId = id + "-task-" + std::to_string(++t);
      if (task.type == "upgrade") {
        BenchUpgrade(taskId, id, kLobbyNow + task.end);
        (void)task.start;
      } else if (task.type == "build_ship") {
        StartTask<P::build_shipTaskNet>(taskId, task.type, id, kLobbyNow + task.start, kLobbyNow + task.end);
      } else {
        StartTask<P::repair_shipTaskNet>(taskId, task.type, id, kLobbyNow + task.start, kLobbyNow + task.end);
      }
    }
    auto module = Bind(id, id);
    EXPECT_EQ(module->MainState(), c.expected) << Zov::Scene::Lobby::Module::ModuleStateName(module->MainState());
    EXPECT_EQ(AnimatorState(module), c.animatorState);
    module->Clear();
    Zov::Data::Manager::Reset();
  }
}

// A module bound while locked remembers it: the first look after its record
// reads unlocked plays the opening once, then the task's own state follows.
TEST_F(ModuleStateTest, AModuleUnlockedWhileShownDocksOnceThenShowsItsUpgrade) {
  AddModule<P::storage_module>("s", "storage", 0);
  auto module = Bind("s", "storage");
  ASSERT_EQ(module->MainState(), ModuleState::NotOpen);

  // The upgrade request's answer: the bench's task, then its creation notice.
  BenchUpgrade("u", "s", kLobbyNow + 100);
  auto created = std::make_shared<P::workslotTasknet>();
  created->task_id = "u";
  created->task_type = "upgrade";
  created->related_module_id = "s";
  Post({std::make_shared<P::OnTaskCreateNotify>(created)});
  EXPECT_EQ(module->MainState(), ModuleState::Docking) << "the creation notice refreshes the module";
  EXPECT_EQ(AnimatorState(module), "Docking");
  // The opening holds: a refresh meanwhile changes nothing.
  module->RefreshModule();
  EXPECT_EQ(module->MainState(), ModuleState::Docking);
  RunFor(1.8);
  EXPECT_EQ(module->MainState(), ModuleState::Upgradeing) << "the end of the hold refreshes the module";
  EXPECT_EQ(AnimatorState(module), "Upgrading");
}

TEST_F(ModuleStateTest, AnUpgradeEndingOnTheClockShowsItsCompletionThenTheIdleModule) {
  AddModule<P::storage_module>("s", "storage", 1);
  BenchUpgrade("u", "s", kLobbyNow + 10);
  auto module = Bind("s", "storage");
  ASSERT_EQ(module->MainState(), ModuleState::Upgradeing);

  // A second after its end the bench's task asks the server to finish it.
  RunFor(10.8);
  EXPECT_TRUE(calls.empty());
  RunFor(0.4);
  ASSERT_EQ(calls, (std::vector<std::string>{"ModuleComplete u"}));

  // The answer: the module one level up; the bench's task is still listed.
  AddModule<P::storage_module>("s", "storage", 2);
  EXPECT_EQ(module->MainState(), ModuleState::UpgradeCompleted);
  EXPECT_EQ(AnimatorState(module), "UpgradComplete");
  auto effect = module->GetComponent<Zov::Scene::Lobby::ModuleStateEffect>();
  ASSERT_TRUE(effect);
  EXPECT_TRUE(effect->IsFlagBanChangeState());

  // The bench empties while the completion is held.
  Post({std::make_shared<P::workbenchnet>()});
  EXPECT_EQ(module->MainState(), ModuleState::UpgradeCompleted) << "held for 1.7 seconds";
  RunFor(1.6);
  EXPECT_EQ(module->MainState(), ModuleState::UpgradeCompleted);
  RunFor(0.2);
  EXPECT_EQ(module->MainState(), ModuleState::Normal);
  EXPECT_EQ(AnimatorState(module), "Normal");
}

TEST_F(ModuleStateTest, SettingAStateAgainPlaysNothingUnlessForced) {
  AddModule<P::storage_module>("s", "storage", 1);
  auto module = Bind("s", "storage");
  auto animator = module->GetComponent<Engine::Animator>();
  const auto plays = animator->PlayCount();
  EXPECT_FALSE(module->SetState(ModuleState::Normal, true, false));
  EXPECT_EQ(animator->PlayCount(), plays);
  EXPECT_FALSE(module->SetState(ModuleState::Normal, true, true)) << "a forced replay is no change";
  EXPECT_EQ(animator->PlayCount(), plays + 1);
  EXPECT_TRUE(module->SetState(ModuleState::Work, true, false));
}

// A wreck bound as such shows Wreck while its record is one, WreckRemove once
// when it is cleared, then the lock rule: NotOpen while locked, Docking once
// when built, then Normal.
TEST_F(ModuleStateTest, AWreckShowsItsClearanceOnceThenTheLockRule) {
  namespace Table = Zov::Table;
  ASSERT_TRUE(Table::Manager::module_base.LoadTable(R"([{"KEY":"storage","UPGRADE":1,"WRECK":1}])", true));
  auto record = AddModule<P::storage_module>("s", "storage", 0);
  record->is_wreck = true;
  Post({record});
  auto module = Bind("s", "storage");
  EXPECT_EQ(module->MainState(), ModuleState::Wreck);
  std::vector<ModuleState> seen;
  auto post = [&](int32_t level) {
    auto next = std::make_shared<P::storage_module>(*record);
    next->level = level;
    next->is_wreck = false;
    Post({next});
  };
  post(0);
  seen.push_back(module->MainState());
  RunFor(1.8);
  seen.push_back(module->MainState());
  module->RefreshModule();
  seen.push_back(module->MainState());
  post(1);
  seen.push_back(module->MainState());
  RunFor(1.8);
  seen.push_back(module->MainState());
  EXPECT_EQ(seen, (std::vector<ModuleState>{ModuleState::WreckRemove, ModuleState::NotOpen, ModuleState::NotOpen,
                                            ModuleState::Docking, ModuleState::Normal}));
  Table::Manager::module_base.dicData.Clear();
}

// Leaving the cleared wreck is told to the triggers, on then off.
TEST_F(ModuleStateTest, LeavingTheWreckClearanceReportsItsEndTwice) {
  AddModule<P::storage_module>("s", "storage", 1);
  auto module = Bind("s", "storage");
  module->moduleType = Zov::Data::EModuleType::commandcenter;
  ASSERT_TRUE(module->SetState(ModuleState::WreckRemove, false, false));
  RunFor(1.8);
  EXPECT_EQ(calls, (std::vector<std::string>{"trigger EndWreckRemove:commandcenter on",
                                             "trigger EndWreckRemove:commandcenter off"}));
}

TEST_F(ModuleStateTest, TheRegistryKeepsOneObjectPerIdAndMovesAnObjectBoundAgain) {
  AddModule<P::storage_module>("a", "storage", 1);
  AddModule<P::radar_module>("b", "radar", 1);
  auto first = MakeModuleObject("first");
  auto second = MakeModuleObject("second");
  ModuleMgr::AddModule("a", first);
  ModuleMgr::AddModule("b", second);
  EXPECT_TRUE(ModuleMgr::GetModule("a") == first);
  EXPECT_FALSE(ModuleMgr::GetModule(""));
  EXPECT_FALSE(ModuleMgr::GetModule("zzz"));
  EXPECT_FALSE(ModuleMgr::GetModule(std::shared_ptr<Zov::Data::Target::ModuleData>()));
  EXPECT_TRUE(ModuleMgr::GetUniqueModule(Zov::Data::EModuleType::radar) == second);
  EXPECT_TRUE(ModuleMgr::GetModules(Zov::Data::EModuleType::shelter).empty());

  // The first object moves to b: a is gone and the displaced object is cleared.
  ASSERT_FALSE(first->TaskIds().size());
  ModuleMgr::AddModule("b", first);
  EXPECT_FALSE(ModuleMgr::GetModule("a"));
  EXPECT_TRUE(ModuleMgr::GetModule("b") == first);
  EXPECT_EQ(second->MainState(), ModuleState::None);
  EXPECT_EQ(ModuleMgr::LobbyModules().size(), 1u);

  // A new id takes the freed place: map order is the order of the slots.
  auto third = MakeModuleObject("third");
  ModuleMgr::AddModule("a", third);
  const auto entries = ModuleMgr::LobbyModules();
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].first, "a");
  EXPECT_EQ(entries[1].first, "b");

  // Registered again under the id it holds, it is cleared and keeps its one
  // entry and place; its Initalize binds it again.
  BenchUpgrade("u", "a", kLobbyNow + 100);
  third->RefreshModule();
  ASSERT_EQ(third->MainState(), ModuleState::Upgradeing);
  ModuleMgr::AddModule("a", third);
  EXPECT_EQ(third->MainState(), ModuleState::None) << "cleared";
  ASSERT_EQ(ModuleMgr::LobbyModules().size(), 2u);
  EXPECT_EQ(ModuleMgr::LobbyModules()[0].first, "a");
  EXPECT_TRUE(ModuleMgr::LobbyModules()[0].second == third);
  third->RefreshModule();
  EXPECT_EQ(third->MainState(), ModuleState::Upgradeing);
  EXPECT_EQ(third->TaskIds(), std::vector<std::string>{"u"});

  // Bound again under an id nobody holds, it leaves its old one: one object, one id.
  AddModule<P::storage_module>("c", "storage", 1);
  ModuleMgr::AddModule("c", third);
  EXPECT_FALSE(ModuleMgr::GetModule("a")) << "the old id finds nothing";
  EXPECT_TRUE(ModuleMgr::GetModule("c") == third);
  EXPECT_EQ(ModuleMgr::LobbyModules().size(), 2u);
}

// An object cleared while its state effect holds (displaced from its id by
// another object) stays cleared when the hold ends: it follows none of its
// old module's tasks and shows no state.
TEST_F(ModuleStateTest, AnObjectClearedDuringAHoldStaysClearedWhenTheHoldEnds) {
  AddModule<P::storage_module>("s", "storage", 1);
  BenchUpgrade("u", "s", kLobbyNow + 100);
  auto first = Bind("s", "first");
  ASSERT_EQ(first->MainState(), ModuleState::Upgradeing);
  ASSERT_TRUE(first->SetState(ModuleState::UpgradeCompleted, true, false));
  auto second = Bind("s", "second");
  ASSERT_TRUE(ModuleMgr::GetModule("s") == second);
  ASSERT_TRUE(first->TaskIds().empty());
  RunFor(1.8);
  EXPECT_TRUE(first->TaskIds().empty()) << "the cleared object follows no task";
  EXPECT_EQ(first->MainState(), ModuleState::None);
  EXPECT_EQ(second->MainState(), ModuleState::Upgradeing);
  EXPECT_EQ(second->TaskIds(), std::vector<std::string>{"u"});
}

// A record the store dropped is not shown on: the next look binds what the
// store holds for the id now, nothing, so the object names no module and a
// search by the dropped module's type no longer finds it.
TEST_F(ModuleStateTest, AModuleWhoseRecordLeftTheStoreIsBoundToNothing) {
  AddModule<P::storage_module>("s", "storage", 1);
  auto module = Bind("s", "storage");
  ASSERT_EQ(module->ModuleId(), "s");
  ASSERT_TRUE(module->FindSceneObject("", "storage"));

  Zov::Data::Manager::Module::Unresister("s");
  module->RefreshModule();
  EXPECT_FALSE(module->moduleData());
  EXPECT_EQ(module->ModuleId(), "");
  EXPECT_EQ(module->ModuleType(), Zov::Data::EModuleType::max);
  EXPECT_FALSE(module->FindSceneObject("", "storage"));
  EXPECT_TRUE(module->FindSceneObject("", "max")) << "an unbound object is found under max";
}

// A cleared module hears nothing of the store, also after a late refresh (a
// listener or a timer that outlived its use): bound again, it follows its
// tasks again.
TEST_F(ModuleStateTest, AClearedModuleHearsNoTaskChangeEvenAfterALateRefresh) {
  AddModule<P::storage_module>("s", "storage", 2);
  auto repair = StartTask<P::repair_shipTaskNet>("r", "repair_ship", "s", kLobbyNow - 10, kLobbyNow + 100);
  auto module = Bind("s", "storage");
  ASSERT_EQ(module->MainState(), ModuleState::Work);
  module->Clear();
  module->RefreshModule();
  ASSERT_EQ(module->MainState(), ModuleState::Work);

  repair->time_end = kLobbyNow - 1;
  Post({repair});
  EXPECT_EQ(module->MainState(), ModuleState::Work) << "cleared: the repair's change is not heard";

  module->Initalize("s");
  module->RefreshModule();
  EXPECT_EQ(module->MainState(), ModuleState::WorkCompleted);
  module->Clear();
}

// A destroyed module object is no longer called by the store.
TEST_F(ModuleStateTest, ADestroyedModuleObjectIsNotCalledBack) {
  AddModule<P::storage_module>("s", "storage", 1);
  auto module = Bind("s", "storage");
  Engine::Destroy(module->sceneObject());
  StepFrame();
  BenchUpgrade("u", "s", kLobbyNow + 100);
  AddModule<P::storage_module>("s", "storage", 2);
  EXPECT_FALSE(ModuleMgr::GetModule("s"));
}

}  // namespace
}  // namespace ZovLobbyTest

namespace ZovLobbyTest {
namespace {

// Entering binds each record to the object registered under its asset name;
// going back to patching destroys them all and forgets the bindings.
TEST_F(ModuleStateTest, EnteringBindsEveryRecordToItsTemplateAndGoingToPatchingReleasesThem) {
  using Zov::Scene::Lobby::Module::Manager;
  using Zov::Scene::Lobby::Module::ModuleState;
  AddModule<P::storage_module>("s", "storage", 1);
  AddModule<P::radar_module>("r", "radar", 0);
  AddModule<P::shelter_module>("no-template", "shelter", 1);
  std::vector<Engine::Ref<Engine::SceneObject>> made;
  auto& seams = Zov::Scene::Lobby::LobbySeamsOf();
  seams.GetModuleObject = [this, &made](const std::string& assetName) -> Engine::Ref<Engine::SceneObject> {
    if (assetName == "shelter") return {};
    made.push_back(MakeModuleObject(assetName)->sceneObject());
    return made.back();
  };
  seams.RemoveModuleObject = [](const std::string&) { return false; };
  ModuleMgr::OnEnter();
  EXPECT_TRUE(ModuleMgr::IsActivated());
  const auto entries = ModuleMgr::LobbyModules();
  ASSERT_EQ(entries.size(), 2u) << "a record without a template gets no object";
  EXPECT_EQ(entries[0].first, "s");
  EXPECT_EQ(entries[0].second->MainState(), ModuleState::Normal);
  EXPECT_EQ(entries[1].second->MainState(), ModuleState::NotOpen);
  ModuleMgr::OnLeave();
  EXPECT_FALSE(made[0]->activeSelf()) << "leaving hides the objects and keeps them";
  ModuleMgr::OnEnter();
  EXPECT_EQ(made.size(), 2u) << "the bindings stay between visits";

  Post({std::make_shared<Zov::Data::Source::GoToPatchScene>()});
  StepFrame();
  EXPECT_TRUE(ModuleMgr::LobbyModules().empty());
  EXPECT_FALSE(ModuleMgr::IsActivated());
  EXPECT_FALSE(made[0]);
  EXPECT_FALSE(made[1]);
  seams = {};
}

}  // namespace
}  // namespace ZovLobbyTest

#include "data/tables/manager_decl.h"
#include "data/tables/module_tables.h"
#include "lobby/module/module_fix.h"

namespace ZovLobbyTest {
namespace {

// A locked module built by levels tells how far its opening is: its
// requirement met, one level of the required module short, or further.
TEST_F(ModuleStateTest, ALockedModuleShowsHowFarItsRequiredModuleIs) {
  namespace Table = Zov::Table;
  ASSERT_TRUE(Table::Manager::module_base.LoadTable(R"([{"KEY":"radar","UPGRADE":1,"OPEN_LEVEL":0,"WRECK":0}])", true));
  ASSERT_TRUE(Table::Manager::module_radar.LoadTable(
      R"([{"KEY":"radar_00","NEED_MODULE1":"commandcenter_02","NEED_MODULE2":"none"},
          {"KEY":"radar_01","NEED_MODULE1":"commandcenter_03","NEED_MODULE2":"none"}])",
      true));
  struct Case {
    int32_t commandCenterLevel;
    ModuleState expected;
  };
  const std::vector<Case> cases = {
      {3, ModuleState::AbleOpen}, {2, ModuleState::AbleOpen}, {1, ModuleState::NotOpenCompleted}, {0, ModuleState::NotOpen}};
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE("command centre level " + std::to_string(c.commandCenterLevel));
    Zov::Data::Manager::Reset();
    AddModule<P::commandcenter_module>("cc", "commandcenter", c.commandCenterLevel);
    const std::string id = "radar-" + std::to_string(++n);
    AddModule<P::radar_module>(id, "radar", 0);
    auto object = Engine::SceneObject::Create(id);
    object->AddComponent<Engine::Animator>();
    auto module = object->AddComponent<Zov::Scene::Lobby::Module::ModuleFix>();
    module->module_state_effect = object->AddComponent<Zov::Scene::Lobby::ModuleStateEffect>();
    Zov::Scene::Lobby::Module::Manager::AddModule(id, module);
    module->RefreshModule();
    EXPECT_EQ(module->MainState(), c.expected) << Zov::Scene::Lobby::Module::ModuleStateName(module->MainState());
    module->Clear();
  }
  Table::Manager::module_base.dicData.Clear();
  Table::Manager::module_radar.dicData.Clear();
}

}  // namespace
}  // namespace ZovLobbyTest

namespace ZovLobbyTest {
namespace {

// A tap selects the module with its sound and reports the selection to the
// triggers, then "none"; a module being unlocked ignores taps.
TEST_F(ModuleStateTest, ATapSelectsTheModuleAndReportsItsSelection) {
  std::vector<std::string> facts;
  Zov::Scene::Lobby::LobbySeamsOf().ReportSelect = [&facts](const std::string& target) { facts.push_back(target); };
  AddModule<P::storage_module>("s", "storage", 1);
  auto module = Bind("s", "storage");
  module->OnTouch();
  EXPECT_EQ(module->SelectCount(), 1);
  EXPECT_EQ(facts, (std::vector<std::string>{"Module:storage", "none"}));
  EXPECT_EQ(calls, (std::vector<std::string>{"sound 303007"}));
  module->Select(false);
  EXPECT_EQ(calls.size(), 1u) << "a selection without the ring plays no sound";
  EXPECT_EQ(facts.size(), 4u);

  ASSERT_TRUE(module->SetState(Zov::Scene::Lobby::Module::ModuleState::Docking, false, false));
  module->OnTouch();
  EXPECT_EQ(module->SelectCount(), 2) << "docking ignores the tap";
  EXPECT_EQ(facts.size(), 4u);
  Zov::Scene::Lobby::LobbySeamsOf().ReportSelect = nullptr;
}

}  // namespace
}  // namespace ZovLobbyTest

namespace ZovLobbyTest {
namespace {

// The ring's opening selects the module: every display event below the
// module's state effect (a disabled one enabled first) shows the selection
// look on its construction effects; the ring's closing gives back the look
// from before.
TEST_F(ModuleStateTest, SelectingAModuleShowsTheSelectionLookOfItsPartsAndClosingRestoresIt) {
  using Status = QNStructureConstructEffect::ConstructStatus;
  AddModule<P::storage_module>("s", "storage", 1);
  auto module = MakeModuleObject("storage");
  auto hull = Engine::SceneObject::Create("hull");
  hull->transform()->SetParent(module->transform(), false);
  auto hullLook = hull->AddComponent<QNStructureConstructEffect>();
  auto hullEvents = hull->AddComponent<Zov::Scene::Display::DisplayEvent>();
  auto dock = Engine::SceneObject::Create("dock");
  dock->transform()->SetParent(module->transform(), false);
  auto dockLook = dock->AddComponent<QNStructureConstructEffect>();
  auto dockEvents = dock->AddComponent<Zov::Scene::Display::DisplayEvent>();
  dockEvents->enabled(false);
  // The looks switch the parts' own renderers, found at their first frame.
  Zov::Scene::Display::RegisterBuiltInShaders();
  for (const auto& part : {hull, dock}) {
    part->AddComponent<Engine::MeshRenderer>()->material = Engine::Material(Engine::Shader::Find("QN Shader/Structure Shader"));
  }
  ModuleMgr::AddModule("s", module);
  module->RefreshModule();
  StepFrame();
  hullEvents->Event_ConstructEffectAll(Status::Constructing);
  dockEvents->Event_ConstructEffectAll(Status::Constructing);

  module->OnSelect(true);
  EXPECT_TRUE(module->IsSelected());
  EXPECT_TRUE(dockEvents->enabled()) << "a disabled display event is enabled to show the look";
  EXPECT_EQ(hullLook->constructStatus, Status::ModuleSelect);
  EXPECT_EQ(dockLook->constructStatus, Status::ModuleSelect);

  module->OnSelect(false);
  EXPECT_FALSE(module->IsSelected());
  EXPECT_EQ(hullLook->constructStatus, Status::Constructing) << "the look from before the selection";
  EXPECT_EQ(dockLook->constructStatus, Status::Constructing);
  module->Clear();
}

}  // namespace
}  // namespace ZovLobbyTest

namespace ZovLobbyTest {
namespace {

// A wreck touched while no bench slot is free, also while the player has no
// bench slot at all, tells the player so and offers no work bench.
TEST_F(ModuleStateTest, AWreckTouchedWithNoBenchSlotShowsTheNoFreeSlotToast) {
  auto ui = ZovTest::RecordingUi::Install();
  AddActionableWreck("w");
  auto module = Bind("w", "storage");
  ASSERT_TRUE(Zov::Data::Manager::Module::Get("w")->IsWreck());
  ASSERT_TRUE(Zov::Data::Manager::Module::Get("w")->IsInteractable());
  Zov::Data::Manager::Task::SetWorkbenchs(nullptr);  // no bench slot at all
  calls.clear();
  module->OnTouch();
  EXPECT_EQ(ui->toasts, std::vector<std::string>{Zov::Extension::ToLocalize(101958)});
  EXPECT_TRUE(calls.empty()) << "no clearing sound: nothing is sent: " << ::testing::PrintToString(calls);
  Zov::Table::Manager::module_storage.dicData.Clear();
}

}  // namespace
}  // namespace ZovLobbyTest
