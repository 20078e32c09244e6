// The module nodes of the shortcut runner in the home base with a command
// centre and a ship factory on screen: which module a selector names, the
// toast each refusal shows, the selection at the end of a run, and the page
// nodes' gates (a busy factory is selected instead of opened).
#include "navigation/shortcut/nodes/module_page_nodes.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/util/text/string_format.h"
#include "data/records/guild_records.h"
#include "data/records/module_records.h"
#include "data/records/task_records.h"
#include "data/state/base/module_data.h"
#include "data/state/state_seams.h"
#include "data/store/categories/common.h"
#include "data/store/categories/module.h"
#include "data/state/commander/common_targets.h"
#include "data/store/categories/task.h"
#include "data/store/local/local_seams.h"
#include "data/store/local_manager.h"
#include "data/store/manager.h"
#include "data/tables/manager_decl.h"
#include "data/tables/module_tables.h"
#include "data/tables/string_tables.h"
#include "data/tables/system_tables.h"
#include "data/tables/game_config_table.h"
#include "data/tables/to_localize.h"
#include "lobby/camera/se_camera_lobby.h"
#include "lobby/lobby_module_manager.h"
#include "lobby/module/lobby_module.h"
#include "navigation/shortcut/action_nodes.h"
#include "navigation/shortcut/nodes/fleet_module_nodes.h"
#include "navigation/shortcut/nodes/select_module.h"
#include "navigation/shortcut/shortcut.h"
#include "net/net_seams.h"
#include "net/web_manager.h"
#include "platform/engine/scene_object.h"
#include "support/fake_http_client.h"
#include "support/log_capture.h"
#include "support/loop_fixture.h"
#include "support/recording_ui.h"
#include "support/web_call_data.h"
#include "support/work_bench_records.h"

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
  // The module builds ships: a task other than an upgrade or a demolition.
  static void BuildShips(const std::string& moduleId) {
    auto task = std::make_shared<P::build_shipTaskNet>();
    task->task_id = "build-1";
    task->task_type = "build_ship";
    task->owner_module_id = moduleId;
    Zov::Data::Manager::Task::Register(task);
    Zov::Data::Manager::UpdateSourceData({task});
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

// The mine forms of the selector, over a station with mines and platforms:
// the highest mine of a resource, else for a selection the empty mine, else
// the lowest-numbered platform that can be unlocked now; the built-module
// search falls back to the station's one mine instead.
TEST_F(ModuleNodesTest, TheMineFormsOfTheSelectorFindTheRightMineOrPlatform) {
  ASSERT_TRUE(T::Manager::platform.LoadTable(
      R"([{"KEY":"mineplatform_1","CONDITION_TYPE":"module","CONDITION_VALUE":"commandcenter","CONDITION_LEVEL":9}])",
      false));
  auto mine = [](const std::string& id, const std::string& resource, int32_t level) {
    auto record = std::make_shared<P::mine_module>();
    record->module_id = id;
    record->module_type = "mine";
    record->resource_type = resource;
    record->level = level;
    Zov::Data::Manager::Module::Resister(record);
    Zov::Data::Manager::UpdateSourceData({record});
  };
  auto platform = [](const std::string& id, int32_t number) {
    auto record = std::make_shared<P::mineplatform_module>();
    record->module_id = id;
    record->module_type = "mineplatform";
    record->platform_number = number;
    record->level = 0;  // not built yet
    Zov::Data::Manager::Module::Resister(record);
    Zov::Data::Manager::UpdateSourceData({record});
  };
  auto id = [](const std::shared_ptr<Zov::Data::Target::ModuleData>& module) {
    return module ? module->ModuleId() : std::string("none");
  };
  // Platform 1 waits for a command centre of level 9 (the station's is 3).
  platform("p-4", 4);
  platform("p-1", 1);
  platform("p-3", 3);
  mine("m-metal-2", "metal", 2);
  struct Case {
    const char* selector;
    std::string selected;  // SelectModule
    std::string built;     // FindBuildedModule
  };
  // One mine of metal, no empty one.
  const Case oneMine[] = {
      {"mine_slot", "p-3", "p-3"},
      {"metal", "m-metal-2", "m-metal-2"},
      {"gas", "p-3", "m-metal-2"},
      {"mineplatform:4", "p-4", "p-4"},
      {"mineplatform:2", "none", "none"},
  };
  for (const auto& c : oneMine) {
    SCOPED_TRACE(std::string("one mine: ") + c.selector);
    EXPECT_EQ(id(Node::SelectModule::Resolve(c.selector)), c.selected);
    EXPECT_EQ(id(Node::detail::ResolveBuilded(c.selector)), c.built);
  }
  mine("m-metal-5", "metal", 5);
  mine("m-empty", "", 1);
  const Case mines[] = {
      {"mine_slot", "m-empty", "m-empty"},
      {"metal", "m-metal-5", "m-metal-5"},
      {"gas", "m-empty", "m-metal-2"},  // the built search: the station's first mine
  };
  for (const auto& c : mines) {
    SCOPED_TRACE(std::string("three mines: ") + c.selector);
    EXPECT_EQ(id(Node::SelectModule::Resolve(c.selector)), c.selected);
    EXPECT_EQ(id(Node::detail::ResolveBuilded(c.selector)), c.built);
  }
  T::Manager::platform.dicData.Clear();
}

// A module that is only a placeholder (its type's row has no upgrade): the
// selection takes it once the command centre reaches its opening level and
// else names that level; the built-module search takes it while its record
// is unlocked, and else names the module when it could open, or the level.
TEST_F(ModuleNodesTest, APlaceholderModuleIsRefusedByItsLockAndItsOpeningLevel) {
  ASSERT_TRUE(T::Manager::str_table.LoadTable(
      R"([{"KEY":102181,"ENG":"Opens at Lv.{0}."},{"KEY":103186,"ENG":"{0} is locked."},{"KEY":109103,"ENG":"Fund centre"}])",
      false));
  struct Case {
    const char* name;
    int32_t openLevel;  // the command centre stands at level 3
    bool locked;
    std::string selectToast, findToast;  // empty: taken
  };
  const Case cases[] = {
      {"open, unlocked", 3, false, "", ""},
      {"open, locked", 3, true, "", "Fund centre is locked."},
      {"closed, locked", 4, true, "Opens at Lv.4.", "Opens at Lv.4."},
      {"closed, unlocked", 4, false, "Opens at Lv.4.", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(T::Manager::module_base.LoadTable(
        R"([{"KEY":"fundcenter","_NAME":109103,"OPEN_LEVEL":)" + std::to_string(c.openLevel) + "}]", false));
    auto record = std::make_shared<P::fundcenter_module>();
    record->module_id = "fc";
    record->module_type = "fundcenter";
    record->level = 1;
    record->is_lock = c.locked;
    Zov::Data::Manager::Module::Resister(record);
    Zov::Data::Manager::UpdateSourceData({record});
    auto toasts = [](const std::string& t) { return t.empty() ? std::vector<std::string>{} : std::vector<std::string>{t}; };
    ui->toasts.clear();
    auto select = Shortcut::Create<Node::SelectModule>();
    select->SetModuleTypeNameOrResourceTypeName("fundcenter");
    EXPECT_EQ(Run(*select), c.selectToast.empty() ? 1 : 0);
    EXPECT_EQ(ui->toasts, toasts(c.selectToast)) << "SelectModule";
    ui->toasts.clear();
    auto find = Shortcut::Create<Node::FindBuildedModule>();
    find->SetModuleID("fundcenter");
    EXPECT_EQ(Run(*find), c.findToast.empty() ? 1 : 0);
    EXPECT_EQ(ui->toasts, toasts(c.findToast)) << "FindBuildedModule";
  }
  T::Manager::module_base.dicData.Clear();
  T::Manager::str_table.dicData.Clear();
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

  // A factory that takes one task at a time, building ships: the busy toast names it.
  BuildShips("f2");
  ASSERT_FALSE(Zov::Data::Manager::Module::Get("f2")->IsAllowMultiTask());
  ui->toasts.clear();
  node = Shortcut::Create<Node::OpenModuleUpgradeUi>();
  node->SetModuleID("f2");
  EXPECT_EQ(Run(*node), 0);
  EXPECT_EQ(ui->toasts, (std::vector<std::string>{Zov::Text::Format(
                            ToLocalize(104671), Zov::Data::EnumExtension::ToText(Zov::Data::EModuleType::shipfactory_2))}));
}

// A resource slot names the best mine of that resource, by the resource's
// name or by its number. With no mine at all the parent picks a free
// platform, and the gate tells the player why no page opens for it.
TEST_F(ModuleNodesTest, TheUpgradePageNodeReadsAResourceByNameOrNumberAndJudgesWhatItsParentShows) {
  using Zov::Data::EModuleType;
  using Zov::Data::EResourceType;
  using Zov::Data::EnumExtension;
  SceneModule<P::mineplatform_module>("p1", "mineplatform", 0);
  ASSERT_TRUE(Zov::Data::Manager::Module::Get("p1")->IsUnlockable());
  auto node = Shortcut::Create<Node::OpenModuleUpgradeUi>();
  node->SetModuleTypeNameOrResourceTypeName(EResourceType::gas);
  EXPECT_EQ(Run(*node), 0);
  EXPECT_EQ(ui->toasts, (std::vector<std::string>{EnumExtension::ToText(EModuleType::mineplatform) +
                                                  " cannot be upgraded."}));

  auto mine = [](const std::string& id, int32_t level) {
    auto record = std::make_shared<P::mine_module>();
    record->module_id = id;
    record->module_type = "mine";
    record->level = level;
    record->resource_type = "metal";
    return record;
  };
  auto m3 = mine("m3", 3), m5 = mine("m5", 5);
  Zov::Data::Manager::Module::Resister(m3);
  Zov::Data::Manager::Module::Resister(m5);
  Zov::Data::Manager::UpdateSourceData({m3, m5});
  const auto best = Zov::Data::Manager::Module::Get("m5");
  ASSERT_TRUE(best);
  struct Case {
    const char* selector;
    bool best;  // the level-5 metal mine, else no module
  };
  for (const Case& c : {Case{"metal", true}, Case{"2", true}, Case{"12", false}, Case{"-2", false}, Case{"+2", false}}) {
    SCOPED_TRACE(c.selector);
    EXPECT_EQ(Node::OpenModuleUpgradeUi::SelectedModule(c.selector), c.best ? best : nullptr);
  }
  // A run by number reaches the gate with that mine (which has no level
  // table here), instead of being refused as an unknown module id.
  ui->toasts.clear();
  node = Shortcut::Create<Node::OpenModuleUpgradeUi>();
  node->SetModuleID("2");
  EXPECT_EQ(Run(*node), 0);
  EXPECT_EQ(ui->toasts, (std::vector<std::string>{EnumExtension::ToText(EModuleType::mine) +
                                                  " cannot be upgraded any further."}));
}

TEST_F(ModuleNodesTest, ABusyFactoryIsSelectedInsteadOfOpened) {
  BuildShips("f2");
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

// The laboratory under upgrade cannot be entered: it is brought on screen
// selected by a run of its own, and the laboratory's run (and the skill run
// after it) is refused for good.
TEST_F(ModuleNodesTest, ALaboratoryUnderUpgradeIsSelectedInsteadOfOpened) {
  auto lab = SceneModule<P::laboratory_module>("lab", "laboratory", 2);
  // Upgrades run on the station's work benches.
  auto benches = ZovTest::BenchWithRunningTask({.task_id = "up-1", .task_type = "upgrade", .owner_module_id = "lab",
                                                .related_module_id = "lab", .workbench_type = 1});
  Zov::Data::Manager::UpdateSourceData({benches});
  ASSERT_TRUE(Zov::Data::Manager::Module::Get("lab")->IsUpgrading());
  auto skill = Shortcut::Create<Node::OpenUiLaboratorySelectSkill>();
  skill->SetSkillGroupKey(1301);
  EXPECT_EQ(Run(*skill), 0) << "the refused run never ends";
  EXPECT_EQ(lab->SelectCount(), 1);
  EXPECT_EQ(camera->target(), lab);
  EXPECT_TRUE(ui->toasts.empty()) << (ui->toasts.empty() ? "" : ui->toasts[0]);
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

namespace {

// Web answers by path for the nodes that ask the server first.
class ModuleNodesWebTest : public ModuleNodesTest {
 protected:
  void SetUp() override {
    ModuleNodesTest::SetUp();
    http = ZovTest::FakeHttpClient::Install();
    http->SetResponder([this](const Engine::Net::HttpRequest& r) -> std::optional<Engine::Net::HttpResponse> {
      const std::string path = r.url.substr(r.url.find("/api"));
      paths.push_back(path);
      bodies.push_back(ZovTest::WebCallData(r.body));
      auto answer = answers.find(path);
      return ZovTest::FakeHttpClient::Ok(answer == answers.end() ? R"({"status":0})" : answer->second);
    });
    Zov::Net::Web::Manager::SetGameUrl("http://game");
    Zov::Net::Web::Manager::SetAccessToken("tok");
    Zov::Net::Web::Manager::IsEnable(true);
  }
  void TearDown() override {
    Zov::Net::Web::Manager::Clear();
    T::Manager::game_config.dicData.Clear();
    T::Manager::ad_ui.dicData.Clear();
    ModuleNodesTest::TearDown();
  }
  std::shared_ptr<ZovTest::FakeHttpClient> http;
  std::map<std::string, std::string> answers;
  std::vector<std::string> paths, bodies;
};

TEST_F(ModuleNodesTest, TheTurretNodeBringsItsModuleOnScreenWithTheSlotToSelect) {
  auto turret = SceneModule<P::turret_module>("tu", "turret", 2);
  auto node = Shortcut::Create<Node::OpenUiTurret>();
  node->SetTurretID("2");
  EXPECT_EQ(node->ValueText(0), "2");
  EXPECT_EQ(Run(*node), 1);
  EXPECT_EQ(camera->target(), turret);
  EXPECT_EQ(Shortcut::Create<Node::OpenUiTurret>()->ValueText(0), "") << "unset: the first slot";
}

TEST_F(ModuleNodesWebTest, TheExchangeSupplyChecksTheGuildThenTheMembersExchange) {
  ASSERT_TRUE(T::Manager::game_config.LoadTable(R"([{"KEY":"FIELD_ACTION_SLOT_BASE_VALUE","VALUE":"2"}])", false));
  auto run = [this](const std::string& account) {
    auto node = Shortcut::Create<Node::OpenUiExchangeSupply>();
    node->SetTargetAccountId(account);
    return Run(*node);
  };
  EXPECT_EQ(run("mate"), 0) << "outside a guild";
  EXPECT_EQ(ui->toasts, std::vector<std::string>{ToLocalize(Node::OpenUiExchangeSupply::kTextNoGuild)});
  EXPECT_TRUE(paths.empty());

  // In a guild, without an exchange of one's own: the member list is asked.
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::MyGuild>(7, 2)});
  answers["/api/guild/member_exchange_list"] =
      R"({"status":0,"user_list":[{"account_id":"mate","exchange_level":0},{"account_id":"trader","exchange_level":3}]})";
  const struct {
    const char* account;
    int32_t toast;
  } cases[] = {{"stranger", Node::OpenUiExchangeSupply::kTextNoMember},
               {"mate", Node::OpenUiExchangeSupply::kTextNoExchange},
               {"trader", 0}};
  for (const auto& c : cases) {
    ui->toasts.clear();
    paths.clear();
    EXPECT_EQ(run(c.account), 1) << c.account << ": ends with success also after a toast";
    EXPECT_EQ(paths, std::vector<std::string>{"/api/guild/member_exchange_list"}) << c.account;
    EXPECT_EQ(ui->toasts, c.toast ? std::vector<std::string>{ToLocalize(c.toast)} : std::vector<std::string>{})
        << c.account;
  }
  // An exchange of one's own that is not built yet refuses.
  SceneModule<P::exchange_module>("ex", "exchange", 0);
  ui->toasts.clear();
  EXPECT_EQ(run("trader"), 0);
  EXPECT_EQ(ui->toasts, std::vector<std::string>{ToLocalize(Node::OpenUiExchangeSupply::kTextNotBuilt)});
}

TEST_F(ModuleNodesWebTest, TheStationBuffNodeAsksTheBuffsThenTheStoreAndEndsWithoutThePageOnAFailure) {
  using List = Zov::Data::Target::StoreBuff::List;
  struct Case {
    const char* list;
    List type;
  };
  const Case lists[] = {
      {"Depart", List::Depart}, {"1", List::Depart}, {"Normal", List::Normal}, {"", List::Normal}, {"sideways", List::Normal}};
  for (const auto& c : lists) {
    auto node = Shortcut::Create<Node::OpenUiStationBuff>();
    node->SetValues({"10", c.list, "1"});
    EXPECT_EQ(node->BuffListType(), c.type) << c.list;
  }
  auto node = Shortcut::Create<Node::OpenUiStationBuff>();
  node->SetBuffKind(10).SetBuffListType(List::Depart).SetUnFoldBuff(true);
  EXPECT_EQ(node->ValueText(1), "Depart");
  EXPECT_EQ(node->ValueText(2), "1");
  EXPECT_EQ(Run(*node), 1);
  ASSERT_EQ(paths, (std::vector<std::string>{"/api/user/account/refresh/flag", "/api/user/account/store/product/list"}));
  EXPECT_NE(bodies[0].find(R"("refresh_flag":4096)"), std::string::npos) << bodies[0];
  EXPECT_NE(bodies[1].find(R"("store_type":4)"), std::string::npos) << bodies[1];

  paths.clear();
  answers["/api/user/account/refresh/flag"] = R"({"status":1})";
  EXPECT_EQ(Run(*Shortcut::Create<Node::OpenUiStationBuff>()), 1) << "a failed refresh still ends the run";
  EXPECT_EQ(paths, std::vector<std::string>{"/api/user/account/refresh/flag"}) << "and asks nothing more";
}

// The game's own run asks for the banners only at the level they need; with
// none there is nothing to open, and only the player's own tap says so. With
// banners the popup's class is found; this fixture has no popup layer, so
// nothing opens and the run ends at once, which lets the login queue go on.
TEST_F(ModuleNodesWebTest, ThePromotionBannersAreAskedForAtTheirLevelAndAnEmptyListOpensNothing) {
  using Node = Zov::Shortcut::Node::OpenUiPopupPromotion;
  const std::string path = "/api/user/account/store/bm/promotion/info";
  const std::string banners =
      R"({"status":0,"promotion":[{"KEY":"p1","SORT":1,"BANNER":"b1"},{"KEY":"p2","SORT":2,"BANNER":"b2"}]})";
  struct Case {
    const char* name;
    const char* level;  // the banners' command-centre level
    bool force;
    std::string answer;
    int ends;  // 1: success, 100: failure
    bool asked;
    bool toast;
  };
  const Case cases[] = {
      {"the game's run below the level", "99", false, R"({"status":0,"promotion":[]})", 1, false, false},
      {"the game's run, no banners", "0", false, R"({"status":0,"promotion":[]})", 1, true, false},
      {"the player's tap below the level, no banners", "99", true, R"({"status":0,"promotion":[]})", 1, true, true},
      {"banners, no popup layer to open it on", "0", false, banners, 1, true, false},
      {"the server refuses", "0", true, R"({"status":1})", 100, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(T::Manager::game_config.LoadTable(
        std::string(R"([{"KEY":"PROMOTION_POPUP_AD_COMMAND_CENTER_LV","VALUE":")") + c.level + R"(","TYPE":"int"}])",
        false));
    answers[path] = c.answer;
    paths.clear();
    ui->toasts.clear();
    ZovTest::LogCapture log;
    auto node = Shortcut::Create<Node>();
    node->SetForceOpen(c.force);
    EXPECT_EQ(node->ValueText(0), c.force ? "True" : "False");
    EXPECT_EQ(Run(*node), c.ends);
    EXPECT_EQ(paths, c.asked ? std::vector<std::string>{path} : std::vector<std::string>{});
    EXPECT_EQ(ui->toasts, c.toast ? std::vector<std::string>{ToLocalize(Node::kTextNoPromotion)}
                                  : std::vector<std::string>{});
    if (c.answer == banners) {
      const auto promotion = Zov::Data::Manager::Common::Promotion();
      ASSERT_TRUE(promotion);
      EXPECT_EQ(promotion->Promotions.size(), 2u);
      EXPECT_FALSE(log.Contains(std::string("UI: the frame class ") + Node::kPopupClass + " is not built yet"));
    }
  }
}

TEST_F(ModuleNodesWebTest, TheBroadcastCentreIsRefusedWithANoticeWhileItIsOff) {
  EXPECT_EQ(Run(*Shortcut::Create<Node::OpenUiBroadcastCenter>()), 0);
  EXPECT_EQ(ui->BoxMessages(), std::vector<std::string>{ToLocalize(Node::OpenUiBroadcastCenter::kTextUnavailable)});
  ASSERT_TRUE(T::Manager::ad_ui.LoadTable(R"([{"KEY":"BROADCAST_CENTER_ON","USE":1}])", false));
  EXPECT_EQ(Run(*Shortcut::Create<Node::OpenUiBroadcastCenter>()), 1);
}

}  // namespace
