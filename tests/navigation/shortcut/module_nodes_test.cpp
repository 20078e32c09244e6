// The module nodes of the shortcut runner in the home base with a command
// centre and a ship factory on screen: which module a selector names, the
// toast each refusal shows, the selection at the end of a run, and the page
// nodes' gates (a busy factory is selected instead of opened).
#include "navigation/shortcut/nodes/module_page_nodes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/records/module_records.h"
#include "data/records/task_records.h"
#include "data/state/base/module_data.h"
#include "data/state/state_seams.h"
#include "data/store/categories/module.h"
#include "data/store/categories/task.h"
#include "data/store/local/local_seams.h"
#include "data/store/local_manager.h"
#include "data/store/manager.h"
#include "data/tables/manager_decl.h"
#include "data/tables/module_tables.h"
#include "data/tables/to_localize.h"
#include "lobby/camera/se_camera_lobby.h"
#include "lobby/lobby_module_manager.h"
#include "lobby/module/lobby_module.h"
#include "navigation/shortcut/nodes/fleet_module_nodes.h"
#include "navigation/shortcut/nodes/select_module.h"
#include "navigation/shortcut/shortcut.h"
#include "net/net_seams.h"
#include "net/web_manager.h"
#include "platform/engine/scene_object.h"
#include "support/loop_fixture.h"
#include "support/recording_ui.h"

namespace {

using Zov::Shortcut::ResultEndProcess;
using Zov::Shortcut::Shortcut;
namespace Node = Zov::Shortcut::Node;
namespace P = Zov::Data::Source::Packet;
namespace T = Zov::Table;
using Zov::Extension::ToLocalize;

class ModuleNodesTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    Zov::Data::Manager::Reset();
    Zov::Data::Local::Manager::Reset();
    ui = std::make_shared<ZovTest::RecordingUi>();
    Zov::UI::SetSeam(ui);
    Zov::Data::Local::LocalSeamsOf().IsGameModeLobby = [] { return true; };
    Zov::Data::Local::LocalSeamsOf().IsGameModeField = [] { return false; };
    // A selection plays its sound and tells the guides; neither matters here.
    Zov::Data::StateSeamsOf().PlaySoundUI = [](int32_t) {};
    Zov::Scene::Lobby::LobbySeamsOf().ReportSelect = [](const std::string&) {};
    ASSERT_TRUE(T::Manager::module_commandcenter.LoadTable(
        R"([{"KEY":"commandcenter_01"},{"KEY":"commandcenter_02"},{"KEY":"commandcenter_03"},{"KEY":"commandcenter_04"}])",
        false));
    centre = SceneModule<P::commandcenter_module>("cc", "commandcenter", 3);
    factory = SceneModule<P::shipfactory_2_module>("f2", "shipfactory_2", 2);
    camera = Engine::SceneObject::Create("LobbyCamera")->AddComponent<Zov::Scene::Display::Camera::SECameraLobby>();
  }
  void TearDown() override {
    Zov::UI::SetSeam(nullptr);
    Zov::Data::Local::LocalSeamsOf().IsGameModeLobby = nullptr;
    Zov::Data::Local::LocalSeamsOf().IsGameModeField = nullptr;
    Zov::Data::StateSeamsOf().PlaySoundUI = nullptr;
    Zov::Scene::Lobby::LobbySeamsOf().ReportSelect = nullptr;
    T::Manager::module_commandcenter.dicData.Clear();
    LoopFixture::TearDown();
  }
  template <class R>
  static Engine::Ref<Zov::Scene::Lobby::Module::LobbyModule> SceneModule(const std::string& id, const std::string& type,
                                                                         int32_t level) {
    auto record = std::make_shared<R>();
    record->module_id = id;
    record->module_type = type;
    record->level = level;
    Zov::Data::Manager::Module::Resister(record);
    Zov::Data::Manager::UpdateSourceData({record});
    auto module = Engine::SceneObject::Create(type)->AddComponent<Zov::Scene::Lobby::Module::LobbyModule>();
    module->SetModuleData(Zov::Data::Manager::Module::Get(id));
    return module;
  }
  // Runs the node to its end (or refusal); the number of ends it reported.
  int Run(Zov::Shortcut::BaseShortcutNode& node) {
    int ends = 0;
    node.AddOnEndProcess([&ends](ResultEndProcess r) { ends += r == ResultEndProcess::Success ? 1 : 100; }).Execute();
    StepFrames(8);
    return ends;
  }
  std::shared_ptr<ZovTest::RecordingUi> ui;
  Engine::Ref<Zov::Scene::Lobby::Module::LobbyModule> centre, factory;
  Engine::Ref<Zov::Scene::Display::Camera::SECameraLobby> camera;
};

TEST_F(ModuleNodesTest, SelectModuleFindsItsModuleOrRefusesWithAToast) {
  struct Case {
    std::string selector;
    std::string toast;  // none: the module is selected
  };
  const Case cases[] = {
      {"commandcenter", ""},
      {"f2", ""},
      {"mine_slot", ToLocalize(104793)},
      {"metal", ToLocalize(106437)},
      {"harbor", "SelectModule : there is no selectable module : harbor"},
      {"commandcenter:2", "SelectModule : there is no selectable module : commandcenter:2"},
      {"", "SelectModule : there is no selectable module : "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.selector);
    ui->toasts.clear();
    const int selectedBefore = centre->SelectCount() + factory->SelectCount();
    auto node = Shortcut::Create<Node::SelectModule>();
    node->SetModuleID(c.selector);
    const int ends = Run(*node);
    EXPECT_EQ(ui->toasts, c.toast.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.toast});
    EXPECT_EQ(ends, c.toast.empty() ? 1 : 0);
    EXPECT_EQ(centre->SelectCount() + factory->SelectCount(), selectedBefore + (c.toast.empty() ? 1 : 0));
    EXPECT_TRUE(Shortcut::RunningShortcuts().empty());
  }
  EXPECT_EQ(camera->target(), factory) << "the camera went to the last module selected";
  EXPECT_EQ(ui->lockCount, 0) << "the lock of the camera move is lowered on arrival";
}

TEST_F(ModuleNodesTest, TheUpgradePageNodeGatesItsModuleBeforeAnyPage) {
  struct Case {
    const char* name;
    int32_t level;
    const char* task;  // the free queue's task on the centre
    std::string toast;
  };
  const std::string name = Zov::Data::EnumExtension::ToText(Zov::Data::EModuleType::commandcenter);
  const Case cases[] = {
      {"below its top level", 3, "", ""},
      {"at its top level", 4, "", name + " cannot be upgraded any further."},
      {"upgrading", 3, "upgrade", name + " is being upgraded."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ui->toasts.clear();
    auto record = std::make_shared<P::commandcenter_module>();
    record->module_id = "cc";
    record->module_type = "commandcenter";
    record->level = c.level;
    auto benches = std::make_shared<P::workbenchnet>();
    benches->MU1.workbench_type = 0;
    benches->MU2.workbench_type = 1;
    if (*c.task) {
      benches->MU1.task_id = "w1";
      benches->MU1.task_type = c.task;
      benches->MU1.related_module_id = "cc";
    }
    Zov::Data::Manager::UpdateSourceData({record, benches});
    auto node = Shortcut::Create<Node::OpenModuleUpgradeUi>();
    node->SetModuleTypeNameOrResourceTypeName(Zov::Data::EModuleType::commandcenter);
    const int ends = Run(*node);
    EXPECT_EQ(ui->toasts, c.toast.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.toast});
    EXPECT_EQ(ends, c.toast.empty() ? 1 : 0);
  }
  // The mine platform is never upgraded here; a missing module is refused by the selection.
  ui->toasts.clear();
  auto node = Shortcut::Create<Node::OpenModuleUpgradeUi>();
  node->SetModuleID("nobody");
  EXPECT_EQ(Run(*node), 0);
  EXPECT_EQ(ui->toasts, (std::vector<std::string>{"SelectModule : there is no selectable module : nobody"}));
}

TEST_F(ModuleNodesTest, ABusyFactoryIsSelectedInsteadOfOpened) {
  auto task = std::make_shared<P::build_shipTaskNet>();
  task->task_id = "build-1";
  task->task_type = "build_ship";
  task->owner_module_id = "f2";
  Zov::Data::Manager::Task::Register(task);
  Zov::Data::Manager::UpdateSourceData({task});
  ASSERT_TRUE(Zov::Data::Manager::Module::Get("f2")->IsTasking());
  auto node = Shortcut::Create<Node::OpenUiShipFactoryProduction>();
  node->SetShipFactoryModuleType(Zov::Data::EModuleType::shipfactory_2).SetShipTier(3);
  EXPECT_EQ(Run(*node), 0) << "the refused run never ends";
  EXPECT_EQ(factory->SelectCount(), 1);
  EXPECT_EQ(camera->target(), factory);
  EXPECT_TRUE(ui->toasts.empty());

  // Idle: the run ends (the page itself needs the UI, absent here).
  Zov::Data::Manager::Task::UnresisterAll();
  ASSERT_FALSE(Zov::Data::Manager::Module::Get("f2")->IsTasking());
  node = Shortcut::Create<Node::OpenUiShipFactoryProduction>();
  node->SetShipFactoryModuleType(Zov::Data::EModuleType::shipfactory_2).SetShipTier(3);
  EXPECT_EQ(Run(*node), 1);
  EXPECT_EQ(factory->SelectCount(), 1) << "on the way to the page the factory is not selected";
}

TEST_F(ModuleNodesTest, TheManufactureIsCollectedFirstAndAFailedCollectionEndsTheRun) {
  // No manufacture module: refused without a word.
  auto node = Shortcut::Create<Node::OpenUiManufacture>();
  EXPECT_EQ(Run(*node), 0);
  EXPECT_TRUE(ui->toasts.empty());

  auto record = std::make_shared<P::manufacture_module>();
  record->module_id = "mf";
  record->module_type = "manufacture";
  record->level = 1;
  record->complete_items = {170101};
  Zov::Data::Manager::Module::Resister(record);
  Zov::Data::Manager::UpdateSourceData({record});
  ASSERT_TRUE(Zov::Data::Manager::Module::Get("mf")->IsInteractable());
  std::vector<std::string> sent;
  Zov::Net::Web::Manager::IsEnable(true);
  Zov::Net::Web::Manager::AccessToken("token");
  Zov::Net::Seams().AccountUserId = [] { return std::string("1"); };
  ASSERT_FALSE(std::dynamic_pointer_cast<Zov::Data::Target::ManufactureData>(
                   Zov::Data::Manager::Module::Get("mf"))->complete_items.empty());
  auto token = Zov::Net::Web::Manager::OnPreProtocol().Add(
      [&sent](Zov::Net::Web::IProtocol& call) { sent.push_back(call.Name()); });
  node = Shortcut::Create<Node::OpenUiManufacture>();
  // No server here: the collection fails, which still ends the run, and
  // neither the page nor the materials toast follows.
  EXPECT_EQ(Run(*node), 1);
  EXPECT_EQ(sent, (std::vector<std::string>{"ManufactureReceive"}));
  EXPECT_TRUE(ui->toasts.empty());
  Zov::Net::Web::Manager::OnPreProtocol().Remove(token);
  Zov::Net::Web::Manager::Clear();
  Zov::Net::Seams().AccountUserId = nullptr;
}

// The fleet and support modules' page nodes: a built module is brought on
// screen and the run ends; one not built, or missing, refuses the run.
TEST_F(ModuleNodesTest, TheFleetModulePageNodesOpenOnlyABuiltModule) {
  auto shelter = SceneModule<P::shelter_module>("sh", "shelter", 1);
  auto bay = SceneModule<P::maintenance_module>("mb", "maintenance", 0);
  auto shelterNode = Shortcut::Create<Node::OpenUiShelter>();
  EXPECT_EQ(Run(*shelterNode), 1);
  EXPECT_EQ(camera->target(), shelter) << "the camera goes to the module first";

  EXPECT_EQ(Run(*Shortcut::Create<Node::OpenUiMainternance>()), 0) << "not built: refused";
  EXPECT_EQ(Run(*Shortcut::Create<Node::OpenUiExchange>()), 0) << "no exchange: refused";
  EXPECT_EQ(Run(*Shortcut::Create<Node::OpenUiHarbor>()), 1) << "the harbour ends without waiting for its presets";
}

}  // namespace
