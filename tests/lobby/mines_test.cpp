// Mine platforms and their slots: slots found by their pivots' names, mine
// objects taken from and given back to one pool per resource, the cover of
// an empty slot, the platform's unlock condition, and the manager binding
// each mine record to its platform's slot.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "display/display_manager.h"
#include "display/display_seams.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "data/tables/manager_decl.h"
#include "data/tables/system_tables.h"
#include "data/tables/guidance_tables.h"
#include "data/store/categories/scenario.h"
#include "data/state/signal_records.h"
#include "lobby/module/module_mines.h"
#include "lobby_fixture.h"
#include "support/mine_platforms.h"

namespace ZovLobbyTest {
namespace {

namespace M = Zov::Scene::Lobby::Module;
using M::ModuleState;
using Zov::Data::EResourceType;

// These tests run mine platforms and their mines on served models instead of real assets. A record
// goes into the store and is posted, and then either the test asks a platform for a mine and binds
// it, or the manager does both on entering the home base. Set-up registers the module kinds and
// serves the models after the base fixture has reset the store and hooks. The platform table and
// the object lookup hook are reached through static accessors and outlive a test, so tear-down
// empties them before the base fixture ends.
class MinesTest : public LobbyFixture {
 protected:
  void SetUp() override {
    LobbyFixture::SetUp();
    M::RegisterModuleKinds();
    mines_.Serve();
  }
  void TearDown() override {
    mines_.Clear();
    Zov::Table::Manager::platform.dicData.Clear();
    Zov::Scene::Lobby::LobbySeamsOf().GetModuleObject = nullptr;
    LobbyFixture::TearDown();
  }
  static Engine::Ref<M::ModuleMinePlatform> MakePlatform(int32_t number) { return ZovTest::MinePlatforms::Make(number); }

  // A built platform's record and a built mine's, registered and posted.
  std::shared_ptr<P::mineplatform_module> PostPlatform(const std::string& id, int32_t number) {
    // The number is set before registering, so the store and the listeners of the post see a
    // complete record. The fixture's AddModule posts first and would announce a platform without
    // its number.
    auto record = std::make_shared<P::mineplatform_module>();
    record->module_id = id;
    record->module_type = "mineplatform";
    record->level = 1;
    record->platform_number = number;
    Zov::Data::Manager::Module::Resister(record);
    Post({record});
    return record;
  }
  // Platform and slot numbers count from 1 here, while Slots() is indexed from 0: a mine posted
  // for slot 2 hangs at Slots()[1].
  std::shared_ptr<P::mine_module> PostMine(const std::string& id, int32_t platform, int32_t slot,
                                           const std::string& resource) {
    auto mine = std::make_shared<P::mine_module>();
    mine->module_id = id;
    mine->module_type = "mine";
    mine->level = 1;
    mine->platform_number = platform;
    mine->slot_number = slot;
    mine->resource_type = resource;
    Zov::Data::Manager::Module::Resister(mine);
    Post({mine});
    return mine;
  }

  // Serves the models that platforms and mines are made from. It must be filled before a test
  // calls MakePlatform, which is why SetUp does it.
  ZovTest::MinePlatforms mines_;
};

TEST_F(MinesTest, SlotsShowAMineOfTheirResourceFromThePool) {
  auto platform = MakePlatform(1);
  ASSERT_EQ(platform->Slots().size(), 4u);
  EXPECT_EQ(platform->Slots()[0].SlotPivot->name(), "pivot_slot0");
  EXPECT_EQ(platform->Slots()[3].SlotPivot->name(), "pivot_slot3");

  // Slot numbers start at 1, so slot 2 is the pivot at index 1, "pivot_slot1".
  auto metal = platform->GetMineSlot(2, EResourceType::metal);
  ASSERT_TRUE(metal);
  EXPECT_EQ(metal->ResourceType(), EResourceType::metal);
  EXPECT_EQ(metal->transform()->parent(), platform->Slots()[1].SlotPivot);
  EXPECT_TRUE(metal->sceneObject()->activeSelf());
  // Asking again for the same resource returns the object already hung there, so repeated lookups
  // neither swap the mine nor draw on the pool.
  EXPECT_EQ(platform->GetMineSlot(2, EResourceType::metal), metal) << "the slot keeps its mine";

  // Another resource in the same slot replaces the mine: the metal one is switched off and
  // returned, and a gas one is hung at the pivot's origin.
  auto gas = platform->GetMineSlot(2, EResourceType::gas);
  ASSERT_TRUE(gas);
  EXPECT_EQ(gas->ResourceType(), EResourceType::gas);
  EXPECT_EQ(gas->transform()->localPosition().x, 0.0f);
  EXPECT_FALSE(metal->sceneObject()->activeSelf()) << "the metal mine went back to its pool";
  // The metal pool goes from one spare to none: slot 2 gave its mine back, then slot 3 takes that
  // very object instead of a new one.
  EXPECT_EQ(M::SpareMineSlotCount(EResourceType::metal), 1u);
  EXPECT_EQ(platform->GetMineSlot(3, EResourceType::metal), metal) << "and serves the next slot that needs one";
  EXPECT_EQ(M::SpareMineSlotCount(EResourceType::metal), 0u);

  auto cover = platform->GetMineSlot(4, EResourceType::none);
  ASSERT_TRUE(cover);
  EXPECT_EQ(cover->sceneObject()->name(), "mine_cover(Clone)") << "an empty slot shows the cover";
  // A slot number past the last gives an empty reference, so callers have to test the result
  // before using it.
  EXPECT_FALSE(platform->GetMineSlot(5, EResourceType::metal)) << "no fifth slot";
}

// The gap between the required level and the condition module's level picks the state: none or
// less gives AbleOpen, exactly one gives NotOpenCompleted, more gives NotOpen. With 3 required,
// level 3 opens, level 2 is one short and level 1 is two short. A missing module counts as level
// 0, so a required level of 1 is one short as well.
TEST_F(MinesTest, APlatformOpensByTheLevelOfItsConditionModule) {
  struct Case {
    std::string name;
    bool row;
    int32_t commandCenterLevel;  // -1: no command centre
    int32_t required;
    ModuleState expected;
  };
  const std::vector<Case> cases = {
      {"no row opens without condition", false, 1, 3, ModuleState::AbleOpen},
      {"the level reached", true, 3, 3, ModuleState::AbleOpen},
      {"one level short", true, 2, 3, ModuleState::NotOpenCompleted},
      {"two levels short", true, 1, 3, ModuleState::NotOpen},
      {"no module and a required level of 1", true, -1, 1, ModuleState::NotOpenCompleted},
  };
  auto platform = MakePlatform(2);
  // The record is locked at level 0 and bound to the platform before the loop; the cases then
  // change just the table and the command centre.
  AddModule<P::mineplatform_module>("p2", "mineplatform", 0, true);
  M::Manager::AddModule("p2", platform);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Emptying the table keeps a row from an earlier case from answering for a case that has none,
    // whatever order the cases stand in.
    Zov::Table::Manager::platform.dicData.Clear();
    if (c.row) {
      ASSERT_TRUE(Zov::Table::Manager::platform.LoadTable(
          R"([{"KEY":"mineplatform_2","CONDITION_TYPE":"module","CONDITION_VALUE":"commandcenter","CONDITION_LEVEL":)" +
              std::to_string(c.required) + "}]",
          true));
    }
    // The same id is registered again with the new level, so one command centre serves the cases.
    // The case with -1 has to take it out, or the level left by the case before would still count.
    if (c.commandCenterLevel >= 0) {
      AddModule<P::commandcenter_module>("cc", "commandcenter", c.commandCenterLevel);
    } else {
      Zov::Data::Manager::Module::Unresister("cc");
    }
    EXPECT_EQ(platform->NextStateByUnlockCondition(), c.expected);
  }
}

TEST_F(MinesTest, EnteringTheHomeBaseHangsEachMineInItsPlatformsSlot) {
  auto platform = MakePlatform(1);
  // Searching backwards from position 0 matches at the start alone, so this is a prefix test.
  // Names of other modules get an empty reference, as if the scene had no object for them.
  Zov::Scene::Lobby::LobbySeamsOf().GetModuleObject = [platform](const std::string& name) {
    return name.rfind("mineplatform", 0) == 0 ? platform->sceneObject() : Engine::Ref<Engine::SceneObject>();
  };
  // Both records are in the store before OnEnter, which binds what it finds there; the mine's slot
  // exists because its platform is served too.
  PostPlatform("p1", 1);
  PostMine("m1", 1, 2, "metal");

  M::Manager::OnEnter();
  auto bound = M::Manager::GetModule("m1");
  ASSERT_TRUE(bound);
  EXPECT_EQ(bound->transform()->parent(), platform->Slots()[1].SlotPivot);
  EXPECT_EQ(bound.As<M::ModuleMineSlot>()->ResourceType(), EResourceType::metal);
  EXPECT_EQ(M::Manager::GetModule("p1"), platform);

  // A mine built while the base is shown is hung in its slot when its
  // request is answered; once the base is left, such answers bind nothing.
  auto built = PostMine("m2", 1, 3, "gas");
  // Posting the record alone hangs nothing while the base is shown. The binding comes with the
  // answer posted next, which carries the same record.
  EXPECT_FALSE(M::Manager::GetModule("m2"));
  Post({std::make_shared<Zov::Data::Source::ResponseModuleUpgradeRequest>(built)});
  auto hung = M::Manager::GetModule("m2");
  ASSERT_TRUE(hung);
  EXPECT_EQ(hung->transform()->parent(), platform->Slots()[2].SlotPivot);
  EXPECT_EQ(hung->ModuleId(), "m2") << "bound and initialised under its id";
  M::Manager::OnLeave();

  // A copy with its own id and the free slot 4, so that neither an existing binding nor an
  // occupied slot can explain why nothing is bound.
  auto later = std::make_shared<P::mine_module>(*built);
  later->module_id = "m3";
  later->slot_number = 4;
  Post({std::make_shared<Zov::Data::Source::ResponseModuleDestroyComplete>(later)});
  EXPECT_FALSE(M::Manager::GetModule("m3"));
}

// Of several mine platforms only the first in map order can be a scenario
// target (each platform has an asset name of its own); a mine slot's target
// is its type and resource, "mine:metal".
TEST_F(MinesTest, OnePlatformAndAMineByItsResourceAreTheScenarioTargets) {
  // The keys 910 and 911 are what ScenarioSubMetaKey reports later, which tells the two targets
  // apart.
  ASSERT_TRUE(Zov::Table::Manager::scenario_sub.LoadTable(
      R"([{"KEY":910,"TARGET":"mineplatform"},{"KEY":911,"TARGET":"mine:metal"}])", false));
  std::map<std::string, Engine::Ref<M::ModuleMinePlatform>> platforms{{"mineplatform_2", MakePlatform(2)},
                                                                      {"mineplatform_1", MakePlatform(1)}};
  // The hook holds the map by reference, so it may be called just while this test body runs. A
  // name outside the map gives an empty reference.
  Zov::Scene::Lobby::LobbySeamsOf().GetModuleObject = [&platforms](const std::string& name) {
    auto found = platforms.find(name);
    return found != platforms.end() ? found->second->sceneObject() : Engine::Ref<Engine::SceneObject>();
  };
  // Platform 2 comes first in the store, so first in map order.
  PostPlatform("p2", 2);
  PostPlatform("p1", 1);
  PostMine("m1", 1, 1, "metal");
  // The scenarios are added before entering, so the modules can be matched with their targets when
  // they are bound.
  Zov::Data::Manager::Scenario::AddScenario(910);
  Zov::Data::Manager::Scenario::AddScenario(911);

  M::Manager::OnEnter();
  ASSERT_TRUE(M::Manager::GetModule("m1"));
  // Both platforms fit the target "mineplatform", yet p2 takes key 910 and p1 stays out. The mine
  // is matched on its own by type and resource and takes 911.
  EXPECT_TRUE(M::Manager::GetModule("p2")->IsInScenario());
  EXPECT_EQ(M::Manager::GetModule("p2")->ScenarioSubMetaKey(), 910);
  EXPECT_FALSE(M::Manager::GetModule("p1")->IsInScenario());
  EXPECT_TRUE(M::Manager::GetModule("m1")->IsInScenario());
  EXPECT_EQ(M::Manager::GetModule("m1")->ScenarioSubMetaKey(), 911);
  M::Manager::OnLeave();
  // Tear-down empties the platform table but not this one, so the test has to do it itself.
  Zov::Table::Manager::scenario_sub.dicData.Clear();
}

// The effect shows while a boost runs and no task does. The steps go through one mine object in
// order, each starting from what the step before left, so they test the changes between states as
// well as the states.
TEST_F(MinesTest, AMineShowsItsBoostEffectAtItsEffectPivotWhileBoostedAndIdle) {
  InstallEffectPools();
  // The metal mine's effect anchor hangs two levels down.
  auto body = Engine::SceneObject::Create("body");
  // The anchor is added to the model before the first mine is taken from it, so the copy made for
  // the slot has it too. It sits two levels down to show that the search goes deeper than direct
  // children.
  body->transform()->SetParent(mines_.Model("mine_metal")->transform());
  Engine::SceneObject::Create("fx_pivot")->transform()->SetParent(body->transform());

  auto platform = MakePlatform(1);
  auto mine = platform->GetMineSlot(1, EResourceType::metal);
  ASSERT_TRUE(mine);
  auto record = std::make_shared<P::mine_module>();
  record->module_id = "m1";
  record->module_type = "mine";
  record->level = 1;
  record->platform_number = 1;
  record->slot_number = 1;
  record->resource_type = "metal";
  Zov::Data::Manager::Module::Resister(record);
  Post({record});
  M::Manager::AddModule("m1", mine);
  // The mine was hung by the platform, not by the manager's OnEnter, so the test binds and
  // initialises it by hand before the first refresh.
  mine->Initalize("m1");

  struct Step {
    const char* what;
    bool boosted;
    bool upgrading;
    bool shown;
  };
  const Step steps[] = {
      {"no boost, no effect", false, false, false},
      {"a running boost shows it", true, false, true},
      {"the same boost again keeps the one effect", true, false, true},
      {"a running task takes it away", true, true, false},
      {"the task done, it comes back", true, false, true},
      {"the boost over, it goes", false, false, false},
  };
  // The effect object left showing by the step before; empty means none. It decides whether a step
  // expects a new effect or the old one.
  Engine::Ref<Engine::SceneObject> shownEffect;
  for (const auto& step : steps) {
    SCOPED_TRACE(step.what);
    played.clear();
    if (step.boosted) {
      // A fresh boost object each time, even when the step before had the same times: the effect
      // must follow whether a boost runs, not which object describes it. The record is changed in
      // place and the refresh reads it.
      record->buff_info = std::make_shared<P::mine_module::BuffInfo>();
      record->buff_info->start_time = kLobbyNow - 10;
      record->buff_info->end_time = kLobbyNow + 600;
    } else {
      record->buff_info = nullptr;
    }
    if (step.upgrading) {
      BenchUpgrade("task-mine", "m1", kLobbyNow + 300);
    } else {
      // An empty work bench ends the upgrade of the step before; otherwise the task would go on
      // hiding the effect.
      Post({std::make_shared<P::workbenchnet>()});
    }
    mine->RefreshModule();
    EXPECT_EQ(mine->IsBuffEffectShown(), step.shown);
    if (!step.shown) {
      if (shownEffect) {
        EXPECT_FALSE(shownEffect->activeSelf()) << "back in its pool";
      }
      shownEffect = {};
      continue;
    }
    if (shownEffect) {
      EXPECT_TRUE(played.empty()) << "no second effect";
      continue;
    }
    ASSERT_EQ(played, std::vector<std::string>{M::ModuleMineSlot::kBuffEffect});
    auto pivot = mine->FxPivot();
    ASSERT_TRUE(pivot);
    EXPECT_EQ(pivot->name(), "fx_pivot");
    // Exactly one child means that no effect from an earlier step still hangs at the pivot.
    ASSERT_EQ(pivot->childCount(), 1);
    shownEffect = pivot->GetChild(0)->sceneObject();
    EXPECT_TRUE(shownEffect->activeSelf());
  }
  mine->RefreshModule();
  // The last step ended the boost, so it is started again: Clear needs a running effect to give
  // back.
  record->buff_info = std::make_shared<P::mine_module::BuffInfo>();
  record->buff_info->start_time = kLobbyNow - 10;
  record->buff_info->end_time = kLobbyNow + 600;
  mine->RefreshModule();
  ASSERT_TRUE(mine->IsBuffEffectShown());
  mine->Clear();
  EXPECT_FALSE(mine->IsBuffEffectShown()) << "clearing the mine gives its effect back";
}

// The notice names the records that gave something, and a mine changes state just when its own
// record is among them. Two metal mines on one platform differ by id alone, so reacting to
// resource or platform would show up on the second one.
TEST_F(MinesTest, AGatheringThatTookFromAMineShowsItsCompletionUntilTheMineIsCleared) {
  auto platform = MakePlatform(1);
  std::vector<std::shared_ptr<P::mine_module>> records;
  std::vector<Engine::Ref<M::ModuleMineSlot>> mines;
  for (int slot = 1; slot <= 2; ++slot) {
    auto record = std::make_shared<P::mine_module>();
    record->module_id = "m" + std::to_string(slot);
    record->module_type = "mine";
    record->level = 1;
    record->platform_number = 1;
    record->slot_number = slot;
    record->resource_type = "metal";
    Zov::Data::Manager::Module::Resister(record);
    Post({record});
    auto mine = platform->GetMineSlot(slot, EResourceType::metal);
    ASSERT_TRUE(mine);
    M::Manager::AddModule(record->module_id, mine);
    mine->Initalize(record->module_id);
    mine->RefreshModule();
    records.push_back(record);
    mines.push_back(mine);
  }
  // Rules out that the mine was already in the completed state before the notice.
  ASSERT_NE(mines[0]->MainState(), ModuleState::WorkCompleted);
  auto gathered = [&](const std::shared_ptr<P::mine_module>& from) {
    Post({std::make_shared<P::OnMineGatherNotify>(nullptr, std::vector<std::shared_ptr<P::ModuleBase>>{from},
                                                  Zov::X::Dict<int32_t>{})});
  };
  gathered(records[0]);
  EXPECT_EQ(mines[0]->MainState(), ModuleState::WorkCompleted);
  EXPECT_NE(mines[1]->MainState(), ModuleState::WorkCompleted) << "the other mine gave nothing";
  // The second mine is cleared first and then named in a notice, so its silence comes from the
  // clearing and not from a wrong id.
  mines[1]->Clear();
  gathered(records[1]);
  EXPECT_NE(mines[1]->MainState(), ModuleState::WorkCompleted) << "a cleared mine hears no notice";
}

}  // namespace
}  // namespace ZovLobbyTest
