// The module manager while the home base is shown: the scenario in progress
// marks the module it points at (and unmarks it when it is played), the
// refresh-time notice asks for the supply ship's record, and none of it is
// heard once the base is left.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/records/account_records.h"
#include "data/store/categories/scenario.h"
#include "data/tables/manager_decl.h"
#include "data/tables/guidance_tables.h"
#include "lobby/module/module_fix.h"
#include "lobby_fixture.h"

namespace ZovLobbyTest {
namespace {

namespace M = Zov::Scene::Lobby::Module;

class ModuleManagerTest : public LobbyFixture {
 protected:
  void SetUp() override {
    LobbyFixture::SetUp();
    M::RegisterModuleKinds();
    Zov::Data::StateSeamsOf().RefreshModule = [this](Zov::Data::EModuleType type) {
      refreshed_.push_back(std::string(Zov::Data::ModuleTypeName(type)));
    };
    Zov::Scene::Lobby::LobbySeamsOf().GetModuleObject = [](const std::string& assetName) {
      auto object = Engine::SceneObject::Create(assetName);
      object->AddComponent<M::ModuleFix>();
      return object;
    };
    ASSERT_TRUE(Zov::Table::Manager::scenario_sub.LoadTable(
        R"([{"KEY":900,"TARGET":"storage"},{"KEY":901,"TARGET":"harbor"}])", false));
    AddModule<P::storage_module>("s", "storage", 1);
    AddModule<P::harbor_module>("h", "harbor", 1);
  }
  void TearDown() override {
    M::Manager::Release_();
    Zov::Scene::Lobby::LobbySeamsOf().GetModuleObject = nullptr;
    Zov::Table::Manager::scenario_sub.dicData.Clear();
    LobbyFixture::TearDown();
  }
  static bool Marked(const std::string& id) { return M::Manager::GetModule(id)->IsInScenario(); }
  std::vector<std::string> refreshed_;
};

TEST_F(ModuleManagerTest, TheScenarioInProgressMarksItsModuleWhileTheBaseIsShown) {
  Zov::Data::Manager::Scenario::AddScenario(901);  // held before the base opens
  M::Manager::OnEnter();
  ASSERT_EQ(M::Manager::LobbyModules().size(), 2u);
  EXPECT_FALSE(Marked("s"));
  EXPECT_TRUE(Marked("h")) << "marked on entry";
  EXPECT_EQ(M::Manager::GetModule("h")->ScenarioSubMetaKey(), 901);

  Zov::Data::Manager::Scenario::AddScenario(900);
  EXPECT_TRUE(Marked("s")) << "marked at the scenario's notice";
  EXPECT_EQ(M::Manager::GetModule("s")->ScenarioSubMetaKey(), 900);
  Zov::Data::Manager::Scenario::ActivateScenario(901);
  EXPECT_FALSE(Marked("h")) << "played: no longer a target";
  EXPECT_EQ(M::Manager::GetModule("h")->ScenarioSubMetaKey(), -1);
  EXPECT_TRUE(Marked("s"));

  M::Manager::OnLeave();
  Zov::Data::Manager::Scenario::AddScenario(901);
  EXPECT_FALSE(Marked("h")) << "the left base hears no notice";
}

TEST_F(ModuleManagerTest, TheRefreshTimeAsksForTheSupplyShipOnlyWhileTheBaseIsShown) {
  M::Manager::OnEnter();
  // The notice comes when the refresh time is reached.
  Post({std::make_shared<P::RefreshTime>(kLobbyNow)});
  EXPECT_EQ(refreshed_, std::vector<std::string>{"supplyship"});
  M::Manager::OnLeave();
  Post({std::make_shared<P::RefreshTime>(kLobbyNow)});
  EXPECT_EQ(refreshed_, std::vector<std::string>{"supplyship"});
  M::Manager::OnEnter();
  M::Manager::OnEnter();  // a second entry subscribes once
  Post({std::make_shared<P::RefreshTime>(kLobbyNow)});
  EXPECT_EQ(refreshed_, (std::vector<std::string>{"supplyship", "supplyship"}));
}

}  // namespace
}  // namespace ZovLobbyTest
