// The module kinds: the buttons each kind's command ring gets for its state,
// the maintenance module's repair stages, the automatic unlock of a facility
// that opens by itself, and the requests their taps send.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <optional>
#include <utility>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/state/signal_records.h"
#include "data/tables/manager_decl.h"
#include "data/tables/module_tables.h"
#include "core/pool/storage.h"
#include "display/effect/effect_frame.h"
#include "display/effect/effect_pool.h"
#include "display/effect/fx_ui_frame_data.h"
#include "platform/widgets/label.h"
#include "platform/widgets/widget.h"
#include "data/state/commander/vip_targets.h"
#include "data/state/progress/fund_center_targets.h"
#include "data/store/categories/fund_center.h"
#include "data/store/categories/guild.h"
#include "data/store/categories/vip.h"
#include "data/tables/event_tables.h"
#include "data/tables/game_config_table.h"
#include "data/tables/ship_tables.h"
#include "lobby/module/controller/harbor_controller.h"
#include "core/time/task_timer.h"
#include "lobby/module/module_centres.h"
#include "lobby/module/module_supply_ship.h"
#include "lobby/module/module_kinds.h"
#include "lobby/module/module_maintenance.h"
#include "data/state/base/module_data.h"
#include "lobby/module/module_mines.h"
#include "data/state/base/inventory_targets.h"
#include "data/store/categories/common.h"
#include "data/records/fleet_records.h"
#include "data/records/guild_records.h"
#include "data/records/guild_war_records.h"
#include "data/tables/skill_tables.h"
#include "data/records/module_records.h"
#include "data/tables/to_localize.h"
#include "lobby/module/ui_lobby_module_command.h"
#include "lobby_fixture.h"
#include "net/net_seams.h"
#include "net/web_manager.h"
#include "support/fake_http_client.h"
#include "platform/engine/transform.h"
#include "support/log_capture.h"
#include "platform/engine/template.h"
#include "support/recording_ui.h"
#include "support/web_call_data.h"

namespace ZovLobbyTest {
namespace {

namespace M = Zov::Scene::Lobby::Module;
using M::ModuleState;
using M::ModuleSubState;
using Zov::Scene::Ui::Content::Lobby::UiLobbyModuleCommand;
using Button = Zov::Scene::Ui::Content::Lobby::UiLobbyModuleCommandButton::Type;

// The tests put a record in the store, build a module object of the matching kind on it and look
// at its state, its command ring or the requests its taps send. AddModule has to come before
// MakeKind, because MakeKind binds the object to the id and refreshes it at once. Requests go to a
// fake HTTP client that keeps them in order; a few frames have to pass after a tap before Sent()
// can show its request. Hooks and tables are shared between tests: tear-down clears the common
// ones, and a test that loads another table or hook clears it itself.
class ModuleKindsTest : public LobbyFixture {
 protected:
  void SetUp() override {
    LobbyFixture::SetUp();
    http_ = ZovTest::FakeHttpClient::Install();
    // The default answer is a bare success status. A test that needs the client to act on an
    // answer's content installs its own responder.
    http_->SetResponder([](const Engine::Net::HttpRequest&) { return ZovTest::FakeHttpClient::Ok(R"({"status":0})"); });
    Zov::Net::Web::Manager::SetGameUrl("http://game");
    Zov::Net::Web::Manager::SetAccessToken("tok");
    Zov::Net::Seams().AccountUserId = [] { return std::string("u1"); };
    // A default that does nothing, so taps can report their selection in tests that don't care;
    // those that do replace it.
    Zov::Scene::Lobby::LobbySeamsOf().ReportSelect = [](const std::string&) {};
  }
  void TearDown() override {
    Zov::Scene::Lobby::LobbySeamsOf().ReportSelect = nullptr;
    Zov::Net::Seams().AccountUserId = nullptr;
    Zov::Table::Manager::module_base.dicData.Clear();
    // Bundle loaders set by the tests capture the fixture or locals of the test, so the loader is
    // dropped before these are gone.
    Core_::Manager_::Storage_::Pool::SetBundleLoader(nullptr);
    LobbyFixture::TearDown();
  }
  // The bundles serve an inactive template of each name (and nothing else).
  void ServeTemplates(const std::vector<std::string>& names) {
    // The templates are inactive, so they don't count as shown objects themselves. They are kept
    // in templates_ because the loader finds them there by name on each request.
    for (const auto& name : names) {
      auto model = Engine::SceneObject::Create(name);
      model->SetActive(false);
      templates_.push_back(model);
    }
    Core_::Manager_::Storage_::Pool::SetBundleLoader([this](int, const std::string& name) {
      for (const auto& model : templates_) {
        if (model->name() == name) return model;
      }
      return Engine::Ref<Engine::SceneObject>();
    });
  }
  std::vector<Engine::Ref<Engine::SceneObject>> templates_;

  // Does what the fixture's Bind does, but for a given kind and with the module type set. Effect
  // and type are assigned before the module is bound and refreshed, so the first refresh already
  // has both.
  template <class Kind>
  Engine::Ref<Kind> MakeKind(const std::string& id, Zov::Data::EModuleType type) {
    auto object = Engine::SceneObject::Create(id);
    object->AddComponent<Engine::Animator>();
    auto effect = object->AddComponent<Zov::Scene::Lobby::ModuleStateEffect>();
    auto module = object->AddComponent<Kind>();
    module->module_state_effect = effect;
    module->moduleType = type;
    M::Manager::AddModule(id, module);
    module->RefreshModule();
    return module;
  }
  // Fills a fresh ring on each call, so the result shows the store as it is now and no buttons are
  // left over from an earlier call.
  static std::vector<Button> Ring(const Engine::Ref<M::LobbyModule>& module) {
    UiLobbyModuleCommand ring;
    module->SetCommandUI(ring);
    return ring.ButtonTypes();
  }
  // A built module "m" of the kind.
  Engine::Ref<M::LobbyModule> MakeBuilt(const std::string& kind) {
    using T = Zov::Data::EModuleType;
    // Each branch pairs the record type with its module class, under the fixed id "m" that
    // BenchUpgrade is given. Radar and shelter are built at level 2, the others at level 1.
    if (kind == "radar") {
      AddModule<P::radar_module>("m", kind, 2);
      return MakeKind<M::ModuleRadar>("m", T::radar);
    }
    if (kind == "shelter") {
      AddModule<P::shelter_module>("m", kind, 2);
      return MakeKind<M::ModuleShelter>("m", T::shelter);
    }
    if (kind == "embassy") {
      AddModule<P::embassy_module>("m", kind, 1);
      return MakeKind<M::ModuleEmbassy>("m", T::embassy);
    }
    if (kind == "exchange") {
      AddModule<P::exchange_module>("m", kind, 1);
      return MakeKind<M::ModuleExchange>("m", T::exchange);
    }
    if (kind == "maintenance") {
      AddModule<P::maintenance_module>("m", kind, 1);
      return MakeKind<M::ModuleMaintenance>("m", T::maintenance);
    }
    if (kind == "mothertower") {
      AddModule<P::mothertower_module>("m", kind, 1);
      return MakeKind<M::ModuleMotherTower>("m", T::mothertower);
    }
    if (kind == "nuclear") {
      AddModule<P::nuclear_module>("m", kind, 1);
      return MakeKind<M::ModuleNuclear>("m", T::nuclear);
    }
    // An unknown kind gives an empty reference, which the caller has to check.
    return {};
  }
  // Gives one line per request since SetUp, oldest first: the path from "/api/" on, a space, then
  // the call's data. Tests cut at the first space to compare the path alone. A URL without "/api/"
  // would make substr throw.
  std::vector<std::string> Sent() const {
    std::vector<std::string> sent;
    for (const auto& started : http_->Requests()) {
      const auto& url = started.request.url;
      sent.push_back(url.substr(url.find("/api/")) + " " + ZovTest::WebCallData(started.request.body));
    }
    return sent;
  }

  // Collects requests for the whole test; a loop over several cases sees those of earlier cases
  // too.
  std::shared_ptr<ZovTest::FakeHttpClient> http_;
};

TEST_F(ModuleKindsTest, EachKindFillsItsRingForItsState) {
  struct Case {
    std::string name;
    std::string kind;
    bool upgrading;
    std::vector<Button> expected;
  };
  const std::vector<Case> cases = {
      {"an idle radar", "radar", false, {Button::Info, Button::ModuleUpgrade, Button::BattleInfo}},
      {"a radar being upgraded shows the speed-ups and no radar button", "radar", true,
       {Button::Info, Button::BuildAcc, Button::BuildAccWithGold}},
      {"a shelter keeps its button while upgraded", "shelter", true,
       {Button::Info, Button::BuildAcc, Button::BuildAccWithGold, Button::Shelter}},
      {"an embassy without a guild, idle", "embassy", false,
       {Button::Info, Button::ModuleUpgrade, Button::GuildJoin, Button::Congress}},
      {"an embassy without a guild, upgrading", "embassy", true,
       {Button::Info, Button::BuildAcc, Button::BuildAccWithGold, Button::GuildJoin, Button::Congress}},
      {"an exchange outside a guild", "exchange", false, {Button::Info, Button::ModuleUpgrade, Button::Exchange}},
      {"an idle maintenance offers a repair", "maintenance", false,
       {Button::Info, Button::ModuleUpgrade, Button::RepairShip}},
      {"a mother tower has only its own buttons", "mothertower", false, {Button::RecruitCaptain, Button::CaptainList}},
      {"a nuclear module out of reach has no fusion button", "nuclear", false, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share the id "m", so the store is emptied first: a bench left from an upgrading
    // case would give the next one speed-up buttons.
    Zov::Data::Manager::Reset();
    auto module = MakeBuilt(c.kind);
    ASSERT_TRUE(module);
    // The upgrade starts after the module was built and last refreshed, so the ring has to read
    // the task from the store when it is filled.
    if (c.upgrading) BenchUpgrade("u", "m", kLobbyNow + 600);
    EXPECT_EQ(Ring(module), c.expected);
    // The object goes before the next case, so the old module is not still there when the next one
    // is made under the same id.
    Engine::DestroyImmediate(module->sceneObject());
  }
}

// The server's word that an upgrade completed plays the completion of that
// module only, held as every finishing state; a module left behind no
// longer hears it.
TEST_F(ModuleKindsTest, AnUpgradeCompletedByTheServerPlaysOnlyOnItsOwnModuleWhileItIsShown) {
  AddModule<P::radar_module>("m", "radar", 2);
  AddModule<P::storage_module>("other", "storage", 3);
  auto radar = MakeKind<M::ModuleRadar>("m", Zov::Data::EModuleType::radar);
  ASSERT_EQ(radar->MainState(), ModuleState::Normal);
  // The answer's record has just an id and a level. That is enough, since the module recognises
  // its own completion by the id.
  auto complete = [](const std::string& id, int32_t level) {
    auto record = std::make_shared<P::ModuleBase>();
    record->module_id = id;
    record->level = level;
    Zov::Data::Manager::UpdateSourceData({std::make_shared<Zov::Data::Source::ResponseModuleUpgradeComplete>(record)});
  };

  complete("other", 4);
  EXPECT_EQ(radar->MainState(), ModuleState::Normal) << "another module's completion";
  complete("m", 3);
  EXPECT_EQ(radar->MainState(), ModuleState::UpgradeCompleted);
  // The animator's state name is spelled this way and has to match letter for letter.
  EXPECT_EQ(AnimatorState(radar), "UpgradComplete");
  RunFor(1.8);
  EXPECT_EQ(radar->MainState(), ModuleState::Normal) << "the hold ends and the module shows its record again";

  // The module is initialised a second time and then cleared once. Were the notice registered
  // again on each entry without being dropped, one registration would survive the last Clear and
  // the completion would change the state from None.
  radar->Clear();
  radar->Initalize("m");
  radar->RefreshModule();
  radar->Clear();
  complete("m", 4);
  EXPECT_EQ(radar->MainState(), ModuleState::None) << "cleared: the notice is not heard, however often it entered";
}

// At level 0 the ring leaves out both craft buttons but keeps the equipment inventory; at level 1
// the two appear between the upgrade and the inventory.
TEST_F(ModuleKindsTest, AnUnbuiltModuleGetsItsBusyList) {
  AddModule<P::crafting_module>("m", "crafting", 0);
  auto crafting = MakeKind<M::ModuleCrafting>("m", Zov::Data::EModuleType::crafting);
  EXPECT_EQ(Ring(crafting), (std::vector<Button>{Button::Info, Button::ModuleUpgrade, Button::EquipmentInventory}));
  // Registering the same id again replaces the level. The module object is neither rebuilt nor
  // refreshed, so the ring must look the record up by id.
  AddModule<P::crafting_module>("m", "crafting", 1);
  EXPECT_EQ(Ring(crafting), (std::vector<Button>{Button::Info, Button::ModuleUpgrade, Button::Craft,
                                                  Button::CraftCaptain, Button::EquipmentInventory}));
}

// The stage follows from the task's times alone: 3 s after the start is still the opening stage, 6
// s is the steady one, and an end in the past gives the finished stage even for a module that was
// not shown while the repair ran.
TEST_F(ModuleKindsTest, ARepairPlaysItsStagesAndAFinishedOneIsCollectedByATap) {
  struct Case {
    // Seconds around the fixture's fixed time. A negative endsIn puts the end in the past: -1
    // means the repair was over a second ago.
    int64_t startedAgo;
    int64_t endsIn;
    ModuleSubState expected;
  };
  const std::vector<Case> cases = {
      {3, 100, ModuleSubState::Work}, {6, 100, ModuleSubState::Working}, {100, -1, ModuleSubState::WorkCompleted}};
  for (const auto& c : cases) {
    SCOPED_TRACE("started " + std::to_string(c.startedAgo) + " s ago");
    Zov::Data::Manager::Reset();
    AddModule<P::maintenance_module>("m", "maintenance", 1);
    // The task exists before the module is made, so the first refresh already finds the repair at
    // its stage.
    StartTask<P::repair_shipTaskNet>("r", "repair_ship", "m", kLobbyNow - c.startedAgo, kLobbyNow + c.endsIn);
    auto maintenance = MakeKind<M::ModuleMaintenance>("m", Zov::Data::EModuleType::maintenance);
    EXPECT_EQ(maintenance->SubState(), c.expected);
    if (c.expected == ModuleSubState::WorkCompleted) {
      maintenance->OnTouch();
      // The request leaves in a later frame, not inside OnTouch itself.
      StepFrames(2);
      const auto sent = Sent();
      ASSERT_EQ(sent.size(), 1u);
      EXPECT_EQ(sent[0].substr(0, sent[0].find(' ')), "/api/user/station/ship/repair/complete");
      EXPECT_NE(sent[0].find(R"("task_id":"r")"), std::string::npos) << sent[0];
      EXPECT_EQ(maintenance->CommandOpenCount(), 0) << "the tap collects instead of opening the ring";
      // The two runs enclose the moment of change: the finished stage still shows after 4.9 s and
      // is gone 0.2 s later.
      RunFor(4.9);
      EXPECT_EQ(maintenance->SubState(), ModuleSubState::WorkCompleted);
      RunFor(0.2);
      EXPECT_EQ(maintenance->SubState(), ModuleSubState::Normal) << "five seconds after the end";
    }
    Engine::DestroyImmediate(maintenance->sceneObject());
  }
}

// A crafting whose time is up is collected by a tap instead of the ring; one
// still running leaves the tap to the facility's default, the ring.
TEST_F(ModuleKindsTest, ATapCollectsAnEndedCraftingElseOpensTheRing) {
  struct Case {
    int64_t endsIn;
    bool collects;
  };
  for (const Case c : {Case{-1, true}, Case{100, false}}) {
    SCOPED_TRACE("ends in " + std::to_string(c.endsIn) + " s");
    Zov::Data::Manager::Reset();
    // The client keeps the requests of the case before. Their count is taken here and that many
    // are cut from the front below; in the second case that is the first one's completion.
    const size_t before = Sent().size();
    AddModule<P::crafting_module>("c", "crafting", 2);
    StartTask<P::craftingTaskNet>("k", "crafting", "c", kLobbyNow - 60, kLobbyNow + c.endsIn);
    auto crafting = MakeKind<M::ModuleCrafting>("c", Zov::Data::EModuleType::crafting);
    crafting->OnTouch();
    StepFrames(2);
    auto sent = Sent();
    sent.erase(sent.begin(), sent.begin() + static_cast<std::ptrdiff_t>(before));
    if (c.collects) {
      ASSERT_EQ(sent.size(), 1u);
      EXPECT_EQ(sent[0].substr(0, sent[0].find(' ')), "/api/user/station/crafting/complete");
      EXPECT_NE(sent[0].find(R"("task_id":"k")"), std::string::npos) << sent[0];
      // The counter checks the other half of the choice: a tap either collects or opens the ring,
      // not both.
      EXPECT_EQ(crafting->CommandOpenCount(), 0);
    } else {
      EXPECT_TRUE(sent.empty());
      EXPECT_EQ(crafting->CommandOpenCount(), 1);
    }
    Engine::DestroyImmediate(crafting->sceneObject());
  }
}

// A tap reports the module it selected to the triggers, then "none": a mine
// by its resource, a platform by its number, any other module by its type.
TEST_F(ModuleKindsTest, ASelectionReportsTheModuleByItsKindThenNone) {
  std::vector<std::string> facts;
  // Replaces the default hook that does nothing. It holds a local list by reference, so it must
  // not be called after the test body; tear-down removes it.
  Zov::Scene::Lobby::LobbySeamsOf().ReportSelect = [&facts](const std::string& target) { facts.push_back(target); };
  auto storage = AddModule<P::storage_module>("s", "storage", 1);
  auto mine = AddModule<P::mine_module>("mine", "mine", 1);
  mine->resource_type = "metal";
  auto platform = AddModule<P::mineplatform_module>("plat", "mineplatform", 1);
  platform->platform_number = 2;
  // Resource and platform number were set after AddModule had posted the records, so they are
  // posted again complete.
  Post({mine, platform});
  const struct {
    const char* id;
    Zov::Data::EModuleType type;
    const char* reported;
  } cases[] = {{"s", Zov::Data::EModuleType::storage, "Module:storage"},
               {"mine", Zov::Data::EModuleType::mine, "Module:metal"},
               {"plat", Zov::Data::EModuleType::mineplatform, "Module:mineplatform:2"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    facts.clear();
    // The plain base class is enough here, because the reported name comes from the module type
    // and the record.
    auto module = MakeKind<M::LobbyModule>(c.id, c.type);
    module->OnTouch();
    // The order matters as much as the content: the selection comes first and "none" right after
    // it, within the same tap.
    EXPECT_EQ(facts, (std::vector<std::string>{c.reported, "none"}));
    Engine::DestroyImmediate(module->sceneObject());
  }
  (void)storage;
}

// A tap on a wreck with a free bench asks to clear it, with its sound; the
// kind is not reached and no selection is reported.
TEST_F(ModuleKindsTest, ATapOnAWreckAsksToClearItOnAFreeBenchAndSelectsNothing) {
  std::vector<std::string> facts;
  Zov::Scene::Lobby::LobbySeamsOf().ReportSelect = [&facts](const std::string& target) { facts.push_back(target); };
  AddActionableWreck("w");
  // An empty work bench record stands for a free bench; the request to clear the wreck needs one.
  Post({std::make_shared<P::workbenchnet>()});
  auto wreck = MakeKind<M::LobbyModule>("w", Zov::Data::EModuleType::storage);
  // Checks the precondition by itself, so a wreck that can't be acted on fails here and not later
  // as a missing request.
  ASSERT_TRUE(Zov::Data::Manager::Module::Get("w")->IsInteractable());
  // Drops what was recorded while the module was built, leaving the tap's own calls to compare.
  calls.clear();
  wreck->OnTouch();
  StepFrames(2);
  // Comparing the whole list also proves that the tap made no other recorded call, such as a
  // trigger or a completion.
  EXPECT_EQ(calls, std::vector<std::string>{"sound 301062"});
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].substr(0, sent[0].find(' ')), "/api/user/station/module/clear_wreck");
  EXPECT_NE(sent[0].find(R"("w")"), std::string::npos) << sent[0];
  EXPECT_EQ(wreck->SelectCount(), 0) << "the kind is not reached";
  EXPECT_TRUE(facts.empty());
  // AddActionableWreck loads this table and leaves emptying it to its caller.
  Zov::Table::Manager::module_storage.dicData.Clear();
}

// The repair plays on the maintenance module's child animation: an upgrade
// completing meanwhile plays on the module alone and leaves the repair showing.
TEST_F(ModuleKindsTest, AnUpgradeCompletionLeavesTheMaintenanceRepairOnItsChildAnimation) {
  AddModule<P::maintenance_module>("m", "maintenance", 1);
  // Started 6 s ago, so the repair is past its opening stage and shows Working from the first
  // refresh.
  StartTask<P::repair_shipTaskNet>("r", "repair_ship", "m", kLobbyNow - 6, kLobbyNow + 100);
  auto object = Engine::SceneObject::Create("m");
  object->AddComponent<Engine::Animator>();
  auto effect = object->AddComponent<Zov::Scene::Lobby::ModuleStateEffect>();
  auto part = Engine::SceneObject::Create("repair_arm");
  // The child with its own animator and effect is in place before the maintenance component is
  // added and refreshed. MakeKind builds a single object without children, so this module is put
  // together by hand.
  part->transform()->SetParent(object->transform(), false);
  part->AddComponent<Engine::Animator>();
  auto arm = part->AddComponent<Zov::Scene::Lobby::ModuleStateEffect>();
  auto maintenance = object->AddComponent<M::ModuleMaintenance>();
  maintenance->module_state_effect = effect;
  maintenance->moduleType = Zov::Data::EModuleType::maintenance;
  M::Manager::AddModule("m", maintenance);
  maintenance->RefreshModule();
  ASSERT_EQ(maintenance->SubState(), ModuleSubState::Working);
  // Working shows on the child, which proves that the repair is driven there before the upgrade
  // comes in.
  ASSERT_EQ(arm->CurrentState(), ModuleState::Working);

  auto record = std::make_shared<P::ModuleBase>();
  record->module_id = "m";
  record->level = 2;
  Zov::Data::Manager::UpdateSourceData({std::make_shared<Zov::Data::Source::ResponseModuleUpgradeComplete>(record)});
  EXPECT_EQ(maintenance->MainState(), ModuleState::UpgradeCompleted);
  // The two effects now differ: the module's own shows the completion while the child still shows
  // the repair. With one shared animation the upgrade would cut the repair off.
  EXPECT_EQ(effect->CurrentState(), ModuleState::UpgradeCompleted);
  EXPECT_EQ(arm->CurrentState(), ModuleState::Working) << "the repair keeps its animation";
  Engine::DestroyImmediate(object);
}

// A facility that opens by itself asks once per entry, however often it
// refreshes; entering again may ask again.
TEST_F(ModuleKindsTest, AFacilityThatOpensByItselfAsksToBeUnlockedOncePerEntry) {
  // The facility opens at level 5 and by itself. The command centre below is at exactly 5, the
  // lowest level that satisfies it.
  ASSERT_TRUE(Zov::Table::Manager::module_base.LoadTable(
      R"([{"KEY":"rank","UPGRADE":0,"OPEN_LEVEL":5,"AUTO_OPEN":1,"WRECK":0}])", true));
  AddModule<P::commandcenter_module>("cc", "commandcenter", 5);
  AddModule<P::rank_module>("m", "rank", 1, true);
  auto rank = MakeKind<M::ModuleRank>("m", Zov::Data::EModuleType::rank);
  EXPECT_EQ(rank->MainState(), ModuleState::AbleOpen);
  // MakeKind has already refreshed once, so this is the second refresh of the same entry and must
  // not send a second request.
  rank->RefreshModule();
  StepFrames(3);
  EXPECT_EQ(Sent().size(), 1u);
  EXPECT_NE(Sent()[0].find("/api/user/station/module/unlock"), std::string::npos);
  EXPECT_NE(Sent()[0].find(R"("module_id":"m")"), std::string::npos) << Sent()[0];

  // Clear followed by Initalize makes a new entry. The default answer brought no module data, so
  // the record is still locked and the second request is due: two in total.
  rank->Clear();
  rank->Initalize("m");
  rank->RefreshModule();
  StepFrames(3);
  EXPECT_EQ(Sent().size(), 2u);
}

// A tap on a built module without anything to help or finish opens its ring;
// one on an upgrade inside the free window completes it.
TEST_F(ModuleKindsTest, ATapCompletesAFreeUpgradeElseOpensTheRing) {
  // The free window is 300 s. The upgrade below has 100 s left and so falls inside it.
  Zov::Data::StateSeamsOf().CalcConstructFreeTime = [] { return 300.0; };
  AddModule<P::radar_module>("m", "radar", 2);
  auto radar = MakeKind<M::ModuleRadar>("m", Zov::Data::EModuleType::radar);
  radar->OnTouch();
  EXPECT_EQ(radar->CommandOpenCount(), 1);
  // Select with false still selects the module but opens no ring, so the counter stays at 1 from
  // the tap before.
  radar->Select(false);
  EXPECT_EQ(radar->CommandOpenCount(), 1) << "a selection without the ring asked opens none";

  BenchUpgrade("u", "m", kLobbyNow + 100);
  // The completion's answer as the server sends it: the completed task, the
  // module at its new level, the resources and the emptied work bench.
  http_->SetResponder([](const Engine::Net::HttpRequest&) {
    return ZovTest::FakeHttpClient::Ok(
        R"({"status":0,"complete_task":{"task_id":"u","task_type":"upgrade"},)"
        R"("module":{"module_id":"m","module_type":"radar","level":3},"resource":{"mineral":{"resource_type":"mineral","normal":5200,"protection":0}},)"
        R"("gold_flag":0,"reward":{},"workbench":{"MU1":{},"MU2":{}}})");
  });
  // Taken after the first tap and the plain selection, so the difference further down counts just
  // what the completing tap causes.
  const auto selected = radar->SelectCount();
  radar->OnTouch();
  StepFrames(5);
  EXPECT_EQ(radar->CommandOpenCount(), 1) << "the free completion opens no ring";
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u) << "an answer that leaves the task running asks no more";
  EXPECT_EQ(sent[0].substr(0, sent[0].find(' ')), "/api/user/station/workbench/complete");
  EXPECT_NE(sent[0].find(R"("task_id":"u")"), std::string::npos) << sent[0];
  // One selection comes from the tap itself and one from the successful answer, hence two more.
  EXPECT_EQ(radar->SelectCount(), selected + 2) << "its success selects the module again";
  // The base fixture does not reset this hook, so the test takes it out again.
  Zov::Data::StateSeamsOf().CalcConstructFreeTime = nullptr;
}

// A finished upgrade that adds power shows the gain: power and experience
// when the experience grows, power alone when it stays; no power gain plays
// nothing. Rows at the ends of the int's range still give their difference.
TEST_F(ModuleKindsTest, AnUpgradesGainEffectStartsWithPowerAndExperienceOrPowerAlone) {
  namespace Fx = Zov::Effect::EffectFrame;
  using Gain = Fx::FrameData::FxUiCommonResourcesItemGetE02;
  // A small stand-alone effect: the gain component is wired to the label "Exp" so that the number
  // it shows can be read back. It is inactive, like the prototypes of a pool.
  Engine::TemplateBuilder effect("fx_ui_common_resources_item_get_e02");
  effect.Active(false)
      .Add<Widgets::Widget>()
      .Add<Fx::Frames::EffectAnimation>()
      .Add<Gain>({{"labelExpValue", Engine::RefTo<Widgets::Label>("Exp")}})
      .Child(Engine::TemplateBuilder("Exp").Add<Widgets::Label>());
  Engine::TemplateResources::Register("ModuleKindsTest/gain", effect.Make());
  // Serves this one prototype for whatever name is asked, so the test does not depend on the
  // bundle or the name the module uses.
  Core_::Manager_::Storage_::Pool::SetBundleLoader(
      [](int, const std::string&) { return Engine::TemplateResources::Load("ModuleKindsTest/gain"); });
  // Loading it now makes the prototype exist before the first count. The search includes inactive
  // objects, so a prototype made later would look like an effect that was played.
  ASSERT_TRUE(Engine::TemplateResources::Load("ModuleKindsTest/gain")) << "the prototype, made before counting";
  struct Case {
    const char* name;
    // Power and experience of levels 2 and 3, written to the INF and EXP columns of two
    // neighbouring rows. The gain is the difference: experience 10 to 25 shows "15".
    int32_t infBefore, infAfter, expBefore, expAfter;
    const char* state;  // nullptr: no effect
    const char* experience;
  };
  // The difference between the two ends is 4,294,967,295 and does not fit an int, so the
  // subtraction has to be done in a wider type. The shown value is held at 2,147,483,647.
  const int32_t top = std::numeric_limits<int32_t>::max();
  const int32_t bottom = std::numeric_limits<int32_t>::min();
  const Case cases[] = {
      {"power and experience", 100, 150, 10, 25, Gain::kStateForceAndExperience, "15"},
      {"power alone", 100, 150, 10, 10, Gain::kStateForceOnly, "0"},
      {"no power", 150, 150, 10, 25, nullptr, ""},
      {"experience across the whole range", bottom, top, bottom, top, Gain::kStateForceAndExperience, "2,147,483,647"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Zov::Data::Manager::Reset();
    // The rows are loaded anew for each case. The record stands at level 2 and the notice says 3,
    // so radar_02 is the state before and radar_03 the one after.
    ASSERT_TRUE(Zov::Table::Manager::module_radar.LoadTable(
        R"([{"KEY":"radar_02","INF":)" + std::to_string(c.infBefore) + R"(,"EXP":)" + std::to_string(c.expBefore) +
            R"(},{"KEY":"radar_03","INF":)" + std::to_string(c.infAfter) + R"(,"EXP":)" +
            std::to_string(c.expAfter) + "}]",
        false));
    AddModule<P::radar_module>("m", "radar", 2);
    auto radar = MakeKind<M::ModuleRadar>("m", Zov::Data::EModuleType::radar);
    // Effects of earlier cases may still exist, inactive or not, so each case counts from here
    // instead of from zero.
    const auto before = Engine::FindObjectsOfType<Gain>(true).size();
    auto record = std::make_shared<P::ModuleBase>();
    record->module_id = "m";
    record->level = 3;
    Zov::Data::Manager::UpdateSourceData({std::make_shared<Zov::Data::Source::ResponseModuleUpgradeComplete>(record)});
    // The completion plays in the case without a power gain too; the gain effect is an addition to
    // it, not a condition.
    EXPECT_EQ(radar->MainState(), ModuleState::UpgradeCompleted);
    const auto gains = Engine::FindObjectsOfType<Gain>(true);
    if (!c.state) {
      EXPECT_EQ(gains.size(), before);
    } else {
      ASSERT_EQ(gains.size(), before + 1);
      // The effect just made is taken from the end of the search result.
      const auto& gain = gains.back();
      EXPECT_EQ(gain->GetComponent<Fx::Frames::EffectAnimation>()->startStateName(), c.state);
      EXPECT_EQ(gain->labelExpValue->text(), c.experience);
    }
    Engine::DestroyImmediate(radar->sceneObject());
  }
  // A notice's level at the bottom of its range has no row below it: no gain,
  // and the completion still plays.
  AddModule<P::radar_module>("m", "radar", 2);
  auto radar = MakeKind<M::ModuleRadar>("m", Zov::Data::EModuleType::radar);
  const auto before = Engine::FindObjectsOfType<Gain>(true).size();
  auto record = std::make_shared<P::ModuleBase>();
  record->module_id = "m";
  record->level = bottom;
  Zov::Data::Manager::UpdateSourceData({std::make_shared<Zov::Data::Source::ResponseModuleUpgradeComplete>(record)});
  EXPECT_EQ(radar->MainState(), ModuleState::UpgradeCompleted);
  EXPECT_EQ(Engine::FindObjectsOfType<Gain>(true).size(), before);
  Engine::DestroyImmediate(radar->sceneObject());
  // Loader and radar table are put back by hand; the later tests expect neither this prototype nor
  // these rows.
  Core_::Manager_::Storage_::Pool::SetBundleLoader(nullptr);
  Zov::Table::Manager::module_radar.dicData.Clear();
}

// A tap on a built module whose running repair may have the guild's help
// asks the guild for it, tells the player when the guild took the call and
// opens no ring; once the task holds its call, the next tap opens the ring.
TEST_F(ModuleKindsTest, ATapAsksTheGuildToHelpARunningRepairOnceThenOpensTheRing) {
  auto ui = ZovTest::RecordingUi::Install();
  // The call for help gets an answer with a support id; other requests get the bare status.
  // Without this branch the client would have no accepted call to tell the player about.
  http_->SetResponder([](const Engine::Net::HttpRequest& request) {
    if (request.url.find("/api/guild/action/call_support") != std::string::npos) {
      return ZovTest::FakeHttpClient::Ok(R"({"status":0,"result":true,"support_id":5})");
    }
    return ZovTest::FakeHttpClient::Ok(R"({"status":0})");
  });
  Post({std::make_shared<P::MyGuild>(7, 1)});
  // An embassy is added next to the guild membership before the support check below is made.
  AddModule<P::embassy_module>("e", "embassy", 1);
  AddModule<P::maintenance_module>("m", "maintenance", 1);
  auto module = MakeKind<M::ModuleMaintenance>("m", Zov::Data::EModuleType::maintenance);
  StartTask<P::repair_shipTaskNet>("r", "repair_ship", "m", kLobbyNow - 10, kLobbyNow + 600);
  // States the precondition: if the guild could not help, the tap would open the ring and the test
  // would fail for a reason harder to see.
  ASSERT_TRUE(Zov::Data::Manager::Guild::IsGuildSupportAvailable());

  module->OnTouch();
  StepFrames(5);
  auto sent = Sent();
  // Further requests may follow the call for help, so just the first is checked and not the
  // number.
  ASSERT_FALSE(sent.empty());
  EXPECT_EQ(sent[0].substr(0, sent[0].find(' ')), "/api/guild/action/call_support");
  EXPECT_NE(sent[0].find(R"("task_id":"r")"), std::string::npos) << sent[0];
  EXPECT_EQ(ui->toasts, std::vector<std::string>{Zov::Extension::ToLocalize(101393)});
  EXPECT_EQ(module->CommandOpenCount(), 0) << "the call for help opens no ring";

  // Hides the fixture's list of the same name: here it is the number of requests before the second
  // tap, from which the loop below starts.
  const auto calls = sent.size();
  module->OnTouch();
  StepFrames(5);
  sent = Sent();
  for (size_t i = calls; i < sent.size(); ++i) {
    EXPECT_EQ(sent[i].find("/api/guild/action/call_support"), std::string::npos) << "asked again: " << sent[i];
  }
  EXPECT_EQ(module->CommandOpenCount(), 1) << "a task that holds its call opens the ring";
}

// The laboratory follows its research once a second: the start's wait
// counts one frame per check, then the end, then the finish's wait.
TEST_F(ModuleKindsTest, TheLaboratoryPlaysItsResearchThroughItsStages) {
  AddModule<P::laboratory_module>("lab", "laboratory", 1);
  // Started a second ago with 3 s to go, so the end falls well inside the wait that follows the
  // start.
  StartTask<P::tech_researchTaskNet>("r", "tech_research", "lab", kLobbyNow - 1, kLobbyNow + 3);
  auto lab = MakeKind<M::ModuleLaboratory>("lab", Zov::Data::EModuleType::laboratory);
  ASSERT_EQ(lab->MainState(), ModuleState::Work);
  // This flag keeps the once-a-second check going; it has to be set for the stages below to move
  // at all.
  ASSERT_TRUE(lab->IsEnableUpdateModuleState);
  // Steps of a tenth of a second matter here: each check adds one frame's length to the wait, so a
  // wait of one second takes ten checks and about ten seconds of running time.
  RunFor(1.5, 0.1);
  EXPECT_EQ(lab->SubState(), ModuleSubState::Work);
  // 5.5 s have passed, more than the 3 s the research had left, and the start stage still shows
  // because its wait is not over.
  RunFor(4.0, 0.1);
  EXPECT_EQ(lab->SubState(), ModuleSubState::Work) << "ten checks of a tenth of a second each";
  // At 13.5 s in total the ten checks are done. The research ended long before, so the module goes
  // straight to the finished stage.
  RunFor(8.0, 0.1);
  EXPECT_EQ(lab->SubState(), ModuleSubState::WorkCompleted) << "the end had passed when the wait was over";
  EXPECT_EQ(lab->MainState(), ModuleState::WorkCompleted);
  // The finish has a longer wait, counted in the same slow way; 27 s are enough for it to run out.
  RunFor(27.0, 0.1);
  EXPECT_EQ(lab->SubState(), ModuleSubState::Normal);
  EXPECT_FALSE(lab->IsEnableUpdateModuleState) << "the checks stop";
  EXPECT_EQ(Ring(lab), (std::vector<Button>{Button::Info, Button::Research}));
}

// One threshold is tested from both sides: the captain position button is missing at command
// centre level 4 and present at 5, the level the config row asks for. The control centre is shown
// without a guild and therefore offers to join one.
TEST_F(ModuleKindsTest, TheCentresRingsFollowLevelAndGuild) {
  ASSERT_TRUE(Zov::Table::Manager::game_config.LoadTable(R"([{"KEY":"OPEN_CONTENTS_JOB_1","VALUE":"5"}])", true));
  AddModule<P::commandcenter_module>("cc", "commandcenter", 4);
  auto center = MakeKind<M::ModuleCommandCenter>("cc", Zov::Data::EModuleType::commandcenter);
  EXPECT_EQ(Ring(center), (std::vector<Button>{Button::Info, Button::ModuleUpgrade, Button::StationRepair,
                                               Button::StationBuff}));
  // The same module object is asked again; the new level reaches its ring through the store.
  AddModule<P::commandcenter_module>("cc", "commandcenter", 5);
  EXPECT_EQ(Ring(center), (std::vector<Button>{Button::Info, Button::ModuleUpgrade, Button::StationRepair,
                                               Button::CaptainPosition, Button::StationBuff}));
  AddModule<P::controlcenter_module>("ctl", "controlcenter", 0);
  auto control = MakeKind<M::ModuleControlcenter>("ctl", Zov::Data::EModuleType::controlcenter);
  EXPECT_EQ(Ring(control), (std::vector<Button>{Button::Info, Button::ModuleUpgrade, Button::GuildJoin}));
  // The level rule would otherwise stay for later tests, as tear-down does not empty this table.
  Zov::Table::Manager::game_config.dicData.Clear();
}

// The command centre shows the shield while the station's shield ability is
// on and burns while on fire, each effect once however often the notice
// repeats, and gives each back when its condition ends or at Clear; the
// control centre shows its rally effect the same way.
TEST_F(ModuleKindsTest, TheCentresEffectsPlayOnceWhileTheirConditionLasts) {
  InstallEffectPools();
  // Counts how often an effect was asked for by name since the test began. The list is not cleared
  // in between, so 1 means a single start over all notices so far.
  const auto times = [this](const char* name) { return std::count(played.begin(), played.end(), name); };
  // The buff carries ability key 900 and this row turns it into a shield; without the row the buff
  // would have nothing to refer to.
  ASSERT_TRUE(Zov::Table::Manager::ability_base.LoadTable(
      R"([{"KEY":900,"ABILITY":"shield","TYPE":"all","TARGET":"none"}])", false));
  // Posts the complete list of station buffs. An empty list is how the shield ends; there is no
  // separate notice for it.
  const auto shield = [this](bool on) {
    std::vector<P::StationBuff> buffs;
    if (on) {
      P::StationBuff buff;
      buff.id = "shield";
      buff.ability_key = 900;
      buff.ability_value = 1;
      buff.start_time = kLobbyNow - 10;
      buff.end_time = kLobbyNow + 3600;
      buffs.push_back(buff);
    }
    Post({std::make_shared<P::StationBuffs>(std::move(buffs))});
  };
  constexpr const char* kShield = "fx_lobby_commandcenter_shield_e01";
  constexpr const char* kFire = "fx_lobby_fire_damage";
  constexpr const char* kRally = "fx_lobby_controlcenter_assemble_progress_e01";

  auto record = AddModule<P::commandcenter_module>("cc", "commandcenter", 5);
  auto center = MakeKind<M::ModuleCommandCenter>("cc", Zov::Data::EModuleType::commandcenter);
  EXPECT_FALSE(center->IsShieldEffectPlaying());
  EXPECT_FALSE(center->IsFireEffectPlaying());
  // Two equal notices and a refresh are three occasions to start the effect, of which just the
  // first may do so.
  shield(true);
  shield(true);
  center->RefreshModule();
  EXPECT_TRUE(center->IsShieldEffectPlaying());
  EXPECT_EQ(times(kShield), 1) << "a repeated notice starts no second shield";
  shield(false);
  EXPECT_FALSE(center->IsShieldEffectPlaying()) << "the lost shield goes at the next notice";

  // Fire needs a running time window, and the station is set to half its hit points. The record is
  // changed in place and posted again.
  record->fire_start_time = kLobbyNow - 10;
  record->fire_end_time = kLobbyNow + 600;
  record->hp = 50;
  record->max_hp = 100;
  Post({record});
  center->RefreshModule();
  // The second refresh finds the fire already burning and must not ask for another effect.
  center->RefreshModule();
  EXPECT_TRUE(center->IsFireEffectPlaying());
  EXPECT_EQ(times(kFire), 1);
  EXPECT_EQ(center->MainState(), ModuleState::Fire);
  // The shield was off, so it is started again to give Clear two running effects to return.
  shield(true);
  center->Clear();
  EXPECT_FALSE(center->IsFireEffectPlaying()) << "Clear gives both back";
  EXPECT_FALSE(center->IsShieldEffectPlaying());
  // Off and on again, so that a centre still listening would see a real change and start the
  // shield anew.
  shield(false);
  shield(true);
  EXPECT_FALSE(center->IsShieldEffectPlaying()) << "a cleared centre hears no more notices";

  // One waiting rally is enough to show the effect and zero ends it; the count is put in both
  // places of the notice.
  const auto rally = [this](int32_t waiting) {
    auto counts = std::make_shared<P::GuildWarStatusDetailCount>();
    counts->assemble_wait_count = waiting;
    Post({std::make_shared<P::GuildBattleInfoRefresh>(waiting, counts)});
  };
  AddModule<P::controlcenter_module>("ctl", "controlcenter", 0);
  auto control = MakeKind<M::ModuleControlcenter>("ctl", Zov::Data::EModuleType::controlcenter);
  rally(1);
  rally(1);
  EXPECT_TRUE(control->IsAssembleEffectPlaying());
  EXPECT_EQ(times(kRally), 1);
  rally(0);
  EXPECT_FALSE(control->IsAssembleEffectPlaying());
  Zov::Table::Manager::ability_base.dicData.Clear();
}

// A mine offers the item boosts only to a holder of its resource's boost
// item; the gold boost and the gathering always.
TEST_F(ModuleKindsTest, AMineOffersItemBoostsOnlyWithItsBoostItem) {
  auto record = AddModule<P::mine_module>("mine-1", "mine", 1);
  record->resource_type = "metal";
  Post({record});
  auto mine = MakeKind<M::ModuleMineSlot>("mine-1", Zov::Data::EModuleType::mine);
  // Sets an inventory with this one item in place of the one before, so the second call also takes
  // away the first item.
  auto hold = [](int32_t id, int32_t count) {
    auto inventory = std::make_shared<Zov::Data::Target::Inventory>();
    auto item = std::make_shared<Zov::Data::Target::Item>();
    item->Id = id;
    item->Count = count;
    inventory->Items[id] = item;
    Zov::Data::Manager::Common::SetInventory(inventory);
  };
  hold(180701, 3);  // mineral's boost: not this mine's
  EXPECT_EQ(Ring(mine), (std::vector<Button>{Button::Info, Button::ModuleUpgrade, Button::ResourceAccWithGold,
                                             Button::GatherResource}));
  // The right item adds two buttons at different places: the single boost goes before the gold
  // boost, the one for all goes last.
  hold(180702, 3);
  EXPECT_EQ(Ring(mine), (std::vector<Button>{Button::Info, Button::ModuleUpgrade, Button::ResourceAcc,
                                             Button::ResourceAccWithGold, Button::GatherResource,
                                             Button::ResourceAccAll}));
  // Takes the inventory out of the store again, so the boost item is not held beyond this test.
  Zov::Data::Manager::Common::SetInventory(nullptr);
}

// A manufacture is completed by the client a second after its time is up,
// without a tap.
TEST_F(ModuleKindsTest, AManufactureIsCompletedASecondAfterItsTimeIsUp) {
  AddModule<P::manufacture_module>("mf", "manufacture", 1);
  // The time is up 5 s from now, so the completion is due at 6 s.
  StartTask<P::manufactureTaskNet>("t", "manufacture", "mf", kLobbyNow - 10, kLobbyNow + 5);
  auto manufacture = MakeKind<M::ModuleManufacture>("mf", Zov::Data::EModuleType::manufacture);
  // The completion depends on this timer. Checking it first tells a timer that was not registered
  // from one that did not fire.
  ASSERT_TRUE(Zov::TaskTimer::Instance()->Get(Zov::TaskTimer::Key::Manufacture)) << "the task's timer";
  // 5.6 s lies between the end of the work and the extra second, so nothing may have been sent
  // yet; 6.6 s, after the next run, is past both.
  RunFor(5.6, 0.1);
  EXPECT_TRUE(Sent().empty());
  RunFor(1.0, 0.1);
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].substr(0, sent[0].find(' ')), "/api/user/station/manufacture/complete");
  EXPECT_NE(sent[0].find(R"("task_id":"t")"), std::string::npos) << sent[0];
}

// The supply ship arrives in the last 15 seconds before the supply, waits
// docked, departs once the reward is collected and is gone ten seconds later.
TEST_F(ModuleKindsTest, TheSupplyShipArrivesWaitsAndDeparts) {
  auto ship = Engine::SceneObject::Create("supplyship_01");
  ship->SetActive(false);
  // Serves the plain ship alone. A request for another model gets an empty reference and would
  // leave the pivot without its ship.
  Core_::Manager_::Storage_::Pool::SetBundleLoader([ship](int, const std::string& name) {
    return name == "supplyship_01" ? ship : Engine::Ref<Engine::SceneObject>();
  });
  // The time counts from the fixture's fixed start, not from the moment of the call. AddModule
  // posts the record before the time is set, so the second post is the one that carries it.
  auto supply = [this](int64_t nextIn) {
    auto record = AddModule<P::supplyship_module>("s", "supplyship", 1);
    record->next_time = kLobbyNow + nextIn;
    record->condition = 0;  // opened
    Post({record});
  };
  supply(20);
  auto object = Engine::SceneObject::Create("supplyship");
  auto pivot = Engine::SceneObject::Create("pivot_ship");
  pivot->transform()->SetParent(object->transform());
  object->AddComponent<Engine::Animator>();
  auto effect = object->AddComponent<Zov::Scene::Lobby::ModuleStateEffect>();
  auto module = object->AddComponent<M::ModuleSupplyShip>();
  module->module_state_effect = effect;
  module->moduleType = Zov::Data::EModuleType::supplyship;
  // The pivot has to be set before the first refresh, which already decides whether it shows.
  // MakeKind refreshes at once, so it can't be used here.
  module->_pivotShip = pivot->transform();
  M::Manager::AddModule("s", module);
  module->RefreshModule();
  EXPECT_EQ(module->MainState(), ModuleState::Normal) << "20 s ahead";
  // While no ship is on its way the whole pivot is switched off, not just the model under it.
  EXPECT_FALSE(pivot->activeSelf());

  RunFor(4.5, 0.1);
  EXPECT_EQ(module->MainState(), ModuleState::Normal) << "15.5 s ahead";
  // 5.3 s have passed by the end of this run, which leaves 14.7 s and so crosses the 15 s mark.
  RunFor(0.8, 0.1);  // 15 s ahead: the arrival
  EXPECT_EQ(module->MainState(), ModuleState::Work);
  EXPECT_TRUE(pivot->activeSelf());
  ASSERT_EQ(pivot->transform()->childCount(), 1);
  EXPECT_EQ(pivot->transform()->GetChild(0)->sceneObject()->name(), "supplyship_01");
  // 21.3 s in total, past the supply at 20 s: the ship has arrived and stays until the record
  // changes.
  RunFor(16.0, 0.1);
  EXPECT_EQ(module->MainState(), ModuleState::Working) << "docked, the reward waits";

  supply(3600);  // the reward collected: the next supply moves
  // The departure is started by the next supply time moving into the future, not by the passing of
  // time at the dock.
  RunFor(1.8, 0.1);
  EXPECT_EQ(module->MainState(), ModuleState::WorkCompleted) << "departing";
  // Just over the ten seconds of the departure, after which the module rests again until 15 s
  // before the new supply time.
  RunFor(10.5, 0.1);
  EXPECT_EQ(module->MainState(), ModuleState::Normal);
  EXPECT_FALSE(pivot->activeSelf()) << "gone until the next arrival";
  Core_::Manager_::Storage_::Pool::SetBundleLoader(nullptr);
}

// A premium period that starts while the ship is on its way changes the ship
// the next time it is shown: the premium model replaces the plain one.
TEST_F(ModuleKindsTest, APremiumPeriodBringsThePremiumSupplyShipAtItsNextShowing) {
  ServeTemplates({"supplyship_01", "supplyship_02"});
  auto record = AddModule<P::supplyship_module>("s", "supplyship", 1);
  // 10 s ahead is already inside the last 15 s, so the ship is arriving as soon as the module is
  // shown.
  record->next_time = kLobbyNow + 10;
  record->condition = 0;  // opened
  Post({record});
  auto object = Engine::SceneObject::Create("supplyship");
  auto pivot = Engine::SceneObject::Create("pivot_ship");
  pivot->transform()->SetParent(object->transform());
  object->AddComponent<Engine::Animator>();
  auto module = object->AddComponent<M::ModuleSupplyShip>();
  module->module_state_effect = object->AddComponent<Zov::Scene::Lobby::ModuleStateEffect>();
  module->moduleType = Zov::Data::EModuleType::supplyship;
  module->_pivotShip = pivot->transform();
  M::Manager::AddModule("s", module);
  module->RefreshModule();
  StepFrames(2);
  ASSERT_EQ(module->MainState(), ModuleState::Work) << "arriving";
  // Lists every model under the pivot, so a premium ship added next to the plain one would be
  // noticed as a second name.
  auto shown = [&] {
    std::vector<std::string> names;
    for (int i = 0; i < pivot->transform()->childCount(); ++i) {
      names.push_back(pivot->transform()->GetChild(i)->sceneObject()->name());
    }
    return names;
  };
  EXPECT_EQ(shown(), std::vector<std::string>{"supplyship_01"});

  record->premium_time = kLobbyNow + 3600;
  Post({record});
  EXPECT_EQ(shown(), std::vector<std::string>{"supplyship_01"}) << "the ship on its way stays";
  // The run passes the supply time at 10 s, so the ship changes from arriving to docked; that
  // change is the next showing, at which the model is chosen again.
  RunFor(10.5, 0.1);
  ASSERT_EQ(module->MainState(), ModuleState::Working) << "docked";
  // One more frame lets the exchange of the models finish before the names are read.
  StepFrame();
  EXPECT_EQ(shown(), std::vector<std::string>{"supplyship_02"});
}

// The fund centre's ring: waiting rewards first (up to three), the menu by
// its fund order, the events shown apart in the second group, VIP chat last.
TEST_F(ModuleKindsTest, TheFundCentreRingPutsWaitingRewardsFirst) {
  // SORT_FUND gives the order within the ring. The rows 201 and 202 also carry a show type, which
  // puts them into the second group; the ids 901, 902 and 999 have no row on purpose.
  ASSERT_TRUE(Zov::Table::Manager::event_base.LoadTable(R"([
      {"KEY":101,"SORT_FUND":1},{"KEY":102,"SORT_FUND":2},{"KEY":103,"SORT_FUND":3},
      {"KEY":104,"SORT_FUND":4},{"KEY":105,"SORT_FUND":5},{"KEY":106,"SORT_FUND":6},
      {"KEY":201,"SORT_FUND":9,"SHOW_TYPE":8},{"KEY":202,"SORT_FUND":10,"SHOW_TYPE":8}])",
                                                         true));
  using V = UiLobbyModuleCommand::Value;
  using Buttons = std::vector<std::pair<Button, std::vector<V>>>;
  // A fund button carries two values, the event's id and whether a reward waits. The second has to
  // stay right even when the button stands among the ordinary menu entries.
  auto fund = [](int64_t id, bool reward) { return std::make_pair(Button::FundCenter, std::vector<V>{V(id), V(reward)}); };
  struct Case {
    std::string name;
    std::vector<int32_t> menu;
    // Without a value there is no reward list at all, which must work like one with nothing
    // waiting.
    std::optional<std::vector<int32_t>> rewards;
    bool vipChat;
    Buttons expected;
  };
  // In the first case 105 moves to the front, 101 to 104 follow, and 106 finds no place after five
  // fund buttons. In the second the rewards are sorted first, so 101 to 103 lead although they
  // came in the order 103, 102, 101 and are not in the menu; 104 and 105 follow with their marks.
  // In the third the second group pushes out 104 and 105.
  const std::vector<Case> cases = {
      {"one reward waiting, VIP chat on", {101, 102, 103, 104, 105, 106}, std::vector<int32_t>{105}, true,
       {fund(105, true), fund(101, false), fund(102, false), fund(103, false), fund(104, false),
        {Button::FundVipChat, {}}}},
      {"five rewards: three come first, the others keep their mark later", {104, 105, 106},
       std::vector<int32_t>{103, 102, 101, 104, 105}, false,
       {fund(101, true), fund(102, true), fund(103, true), fund(104, true), fund(105, true)}},
      {"the events shown apart fill the second group", {101, 102, 103, 104, 105, 201, 202}, std::nullopt, false,
       {fund(101, false), fund(102, false), fund(103, false), fund(201, false), fund(202, false)}},
      {"no rows: only VIP chat", {901, 902}, std::nullopt, true, {{Button::FundVipChat, {}}}},
      {"a waiting reward without a row makes no button and takes no place", {101, 102, 103},
       std::vector<int32_t>{999, 102}, false, {fund(102, true), fund(101, false), fund(103, false)}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Zov::Data::Manager::Reset();
    auto menu = std::make_shared<Zov::Data::Target::OnFundCenterMenu>();
    menu->EventIds = c.menu;
    Zov::Data::Manager::FundCenter::Menu(menu);
    auto rewards = std::make_shared<Zov::Data::Target::OnFundCenterReward>();
    rewards->EventIds = c.rewards;
    Zov::Data::Manager::FundCenter::Rewardable(rewards);
    // The chat counts as on while its end lies in the future; 0 turns it off. The test for null
    // covers a store without VIP information.
    if (auto vip = Zov::Data::Manager::VIP::Information()) vip->VipChatEndTime = c.vipChat ? kLobbyNow + 3600 : 0;
    AddModule<P::fundcenter_module>("m", "fundcenter", 1);
    auto centre = MakeKind<M::ModuleFundcenter>("m", Zov::Data::EModuleType::fundcenter);
    // Ring() returns the button types alone. The values are compared as well here, so the ring is
    // filled directly.
    UiLobbyModuleCommand ring;
    centre->SetCommandUI(ring);
    Buttons got;
    for (const auto& button : ring.Buttons()) got.emplace_back(button.type, button.values);
    EXPECT_EQ(got, c.expected);
    Engine::DestroyImmediate(centre->sceneObject());
  }
  Zov::Table::Manager::event_base.dicData.Clear();
}

// The harbour: one model per so many ships standing by, in the look of the
// kind's highest grade, shown only while the harbour's state is a working one.
// A harbour template names its berth groups by the paths of its objects;
// a group naming an object that is no berth is logged and the list left out.
TEST_F(ModuleKindsTest, AHarbourTemplateNamesItsBerthGroupsByPath) {
  using Zov::Scene::Lobby::Module::Controller::HarborController;
  using Zov::Scene::Lobby::Module::Controller::HarborSlot;
  // Each string describes one group: the path of the group's object first, then the paths of its
  // berths, separated by spaces and relative to the harbour.
  auto make = [](const std::vector<std::string>& groups) {
    auto berth = [](const char* name) {
      return Engine::TemplateBuilder(name).Add<HarborSlot>().Child(Engine::TemplateBuilder("ship_tweenpos"));
    };
    return Engine::TemplateBuilder("harbor")
        .Add<HarborController>({{"slot_group_list", groups}})
        .Child(Engine::TemplateBuilder("kind1").Child(berth("a")).Child(berth("b")))
        .Child(Engine::TemplateBuilder("kind2").Child(berth("c")))
        .Make()
        ->Instantiate();
  };
  auto made = make({"kind1 kind1/a kind1/b", "kind2 kind2/c"});
  auto harbor = made->GetComponent<HarborController>();
  ASSERT_TRUE(harbor);
  // The groups keep the order of the strings, and the berths their order within one; the index
  // checks below rely on both.
  ASSERT_EQ(harbor->slot_group_list.size(), 2u);
  EXPECT_EQ(harbor->slot_group_list[0].station_group_slot, made->transform()->Find("kind1")->sceneObject());
  ASSERT_EQ(harbor->slot_group_list[0].slot_list.size(), 2u);
  EXPECT_EQ(harbor->slot_group_list[0].slot_list[1]->sceneObject(), made->transform()->Find("kind1/b")->sceneObject());
  EXPECT_EQ(harbor->slot_group_list[1].slot_list.size(), 1u);

  // Capturing starts before the faulty template is made, because the message is logged while its
  // component is being set up.
  ZovTest::LogCapture log;
  // "kind2" exists in the template but has no HarborSlot, so the path is found and still refused
  // as a berth.
  auto broken = make({"kind1 kind1/a kind2"})->GetComponent<HarborController>();
  ASSERT_TRUE(broken);
  EXPECT_TRUE(log.Contains("'kind2' is no berth"));
  // One wrong name drops the whole list, including "kind1/a", which is a proper berth.
  EXPECT_TRUE(broken->slot_group_list.empty());
}

// The berths follow the harbour's state however it is set: a state the
// cinematic sets directly shows or hides them as a refresh would.
TEST_F(ModuleKindsTest, TheHarbourBerthsFollowEveryStateChange) {
  using Zov::Scene::Lobby::Module::Controller::HarborController;
  // The controller has no groups here: the test looks just at the switch that shows or hides the
  // berths, not at models.
  auto object = Engine::SceneObject::Create("harbor");
  auto harbour = object->AddComponent<Zov::Scene::Lobby::Module::ModuleHarbor>();
  harbour->controller = object->AddComponent<HarborController>();
  using Zov::Scene::Lobby::Module::ModuleState;
  // Shown and hidden take turns, so each step has to change the switch; a state that left it alone
  // would fail.
  const struct {
    ModuleState state;
    bool shown;
  } steps[] = {{ModuleState::Normal, true}, {ModuleState::NotOpen, false}, {ModuleState::Work, true},
               {ModuleState::Docking, false}, {ModuleState::Select, true}};
  for (const auto& step : steps) {
    SCOPED_TRACE(Zov::Scene::Lobby::Module::ModuleStateName(step.state));
    ASSERT_TRUE(harbour->SetState(step.state, true, false));
    EXPECT_EQ(harbour->controller->IsShowSlots(), step.shown);
  }
  // The last step left the berths shown, so Clear has something to hide.
  harbour->Clear();
  EXPECT_FALSE(harbour->controller->IsShowSlots()) << "a cleared harbour hides its berths";
}

TEST_F(ModuleKindsTest, TheHarbourShowsItsShipsStandingByAtItsBerths) {
  using Zov::Scene::Lobby::Module::Controller::HarborController;
  using Zov::Scene::Lobby::Module::Controller::HarborSlot;
  namespace Table = Zov::Table;
  // One model stands for three ships, and the division rounds down: 7 ships give 2 models, 2 ships
  // give none.
  ASSERT_TRUE(Table::Manager::game_config.LoadTable(R"([{"KEY":"LOBBY_HARBOR_STANDBY_SHIP_COUNT","VALUE":"3"}])", true));
  // Two rows of kind 2 share the highest grade 3, so the choice between equals can be tested; both
  // rows of kind 1 use the same model.
  ASSERT_TRUE(Table::Manager::unit_ship.LoadTable(R"([
      {"KEY":1101,"PREFAB":"scout_01","GRADE":1,"KIND":1},
      {"KEY":1102,"PREFAB":"scout_01","GRADE":1,"KIND":1},
      {"KEY":2101,"PREFAB":"frigate_01","GRADE":1,"KIND":2},
      {"KEY":2102,"PREFAB":"frigate_02","GRADE":3,"KIND":2},
      {"KEY":2103,"PREFAB":"frigate_03","GRADE":3,"KIND":2}])",
                                                  true));
  ServeTemplates({"scout_01", "frigate_01", "frigate_02", "frigate_03"});

  // The harbour with three groups of three berths; a berth's model hangs
  // under its tween child.
  auto object = Engine::SceneObject::Create("harbor");
  // The harbour stays inactive while groups and berths are put together and is switched on when
  // the list is complete.
  object->SetActive(false);
  auto controller = object->AddComponent<HarborController>();
  // The index in this list stands for the ship kind less one: kind 1 is group 0 and kind 3, of
  // which no ships exist, is group 2.
  controller->slot_group_list.resize(3);
  for (size_t g = 0; g < 3; ++g) {
    auto groupObject = Engine::SceneObject::Create("group");
    groupObject->transform()->SetParent(object->transform());
    controller->slot_group_list[g].station_group_slot = groupObject;
    for (int b = 0; b < 3; ++b) {
      auto berth = Engine::SceneObject::Create("berth");
      berth->transform()->SetParent(groupObject->transform());
      // The berth looks for this child by name to hang its model, so it has to exist before the
      // slots are shown.
      auto tween = Engine::SceneObject::Create("ship_tweenpos");
      tween->transform()->SetParent(berth->transform());
      controller->slot_group_list[g].slot_list.push_back(berth->AddComponent<HarborSlot>());
    }
  }
  object->SetActive(true);
  EXPECT_FALSE(controller->IsShowSlots());
  // Counts the occupied berths of a group and checks along the way that a model hangs under the
  // tween child and not at the berth itself.
  auto shown = [&](size_t group) {
    int count = 0;
    for (const auto& slot : controller->slot_group_list[group].slot_list) {
      if (slot->Ship()) {
        ++count;
        EXPECT_EQ(slot->Ship()->transform()->parent()->sceneObject()->name(), "ship_tweenpos");
      }
    }
    return count;
  };

  P::Ship kindOne;
  kindOne.ship_id = 1101;
  // anchor is the number of ships of this record standing by.
  kindOne.anchor = 2;
  P::Ship low;
  low.ship_id = 2101;
  low.anchor = 7;
  P::Ship high;
  high.ship_id = 2102;
  high.anchor = 0;  // none standing by, still the look
  P::Ship equal;
  equal.ship_id = 2103;
  equal.anchor = 0;
  // The records of one kind are taken together: 2101 gives kind 2 its seven ships, 2102 its look.
  Post({std::make_shared<P::Ships>(std::vector<P::Ship>{kindOne, low, high, equal})});

  // With an argument this sets the switch and fills the berths; without one it reads the switch.
  controller->IsShowSlots(true);
  EXPECT_EQ(shown(1), 2) << "7 ships standing by, one model per 3";
  EXPECT_EQ(controller->slot_group_list[1].slot_list[0]->Ship()->name(), "frigate_02(Clone)")
      << "the highest grade, the first of equal ones";
  EXPECT_EQ(shown(0), 0);
  EXPECT_TRUE(controller->slot_group_list[0].station_group_slot->activeSelf()) << "2 ships: the group shows, no model";
  EXPECT_FALSE(controller->slot_group_list[2].station_group_slot->activeSelf()) << "no ships of kind 3";

  // The model is remembered to tell reuse from a new copy: after hiding and showing again the very
  // same object has to be back.
  const auto model = controller->slot_group_list[1].slot_list[0]->Ship();
  controller->IsShowSlots(false);
  EXPECT_EQ(shown(1), 0);
  EXPECT_FALSE(model->activeSelf()) << "back in the pool, not destroyed";
  controller->IsShowSlots(true);
  EXPECT_EQ(controller->slot_group_list[1].slot_list[0]->Ship(), model) << "the pooled model comes back";

  // Counts near the top of their range still add up: every berth is filled.
  P::Ship many = kindOne;
  many.anchor = std::numeric_limits<int32_t>::max();
  P::Ship more = many;
  more.ship_id = 1102;
  // The sum is 4,294,967,294, which does not fit an int and would turn negative there, leaving the
  // berths empty. A third of it is still far more than the three berths, so the number of berths
  // sets the limit.
  Post({std::make_shared<P::Ships>(std::vector<P::Ship>{many, more, low})});
  // The berths are already shown, so the new ships are brought in by an explicit refresh.
  controller->Refresh();
  EXPECT_TRUE(controller->slot_group_list[0].station_group_slot->activeSelf());
  EXPECT_EQ(shown(0), 3) << "two records of 2,147,483,647 ships standing by";

  // The harbour module shows the berths only in a working facility's states.
  EXPECT_TRUE(M::ModuleHarbor::IsShowSlotsState(ModuleState::Normal));
  EXPECT_FALSE(M::ModuleHarbor::IsShowSlotsState(ModuleState::NotOpen));
  AddModule<P::harbor_module>("h", "harbor", 1, true);
  auto harbor = MakeKind<M::ModuleHarbor>("h", Zov::Data::EModuleType::harbor);
  // MakeKind has already refreshed the module once without a controller, so the controller is
  // attached here and a second refresh applies the state to it. Its berths were still shown, which
  // makes the hiding visible.
  harbor->controller = controller;
  harbor->RefreshModule();
  EXPECT_FALSE(controller->IsShowSlots()) << "a locked harbour hides its berths";
  // A state set from outside the module's own rules (as the opening
  // cinematic sets them) moves the berths too; leaving the base hides them.
  ASSERT_TRUE(harbor->SetState(ModuleState::Normal, true, false));
  EXPECT_TRUE(controller->IsShowSlots());
  ASSERT_TRUE(harbor->SetState(ModuleState::Wreck, true, false));
  EXPECT_FALSE(controller->IsShowSlots());
  // The berths are shown once more first, because after the wreck state they were hidden already
  // and Clear would prove nothing.
  ASSERT_TRUE(harbor->SetState(ModuleState::Work, true, false));
  harbor->Clear();
  EXPECT_FALSE(controller->IsShowSlots());
  // The loader and both tables go back by hand; the berth count and the ship rows would otherwise
  // remain for later tests.
  Core_::Manager_::Storage_::Pool::SetBundleLoader(nullptr);
  Table::Manager::unit_ship.dicData.Clear();
  Table::Manager::game_config.dicData.Clear();
}

}  // namespace
}  // namespace ZovLobbyTest
