// The main badges of the module kinds that follow data of their own: each
// shows its badge from the store, shows it again when that data changes
// (the fund centre's reward list, the market's time boxes, the archive's
// alarm), and guides find the badge's button and its module by the badge's
// key and the module by its type's name.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/time/feature_timers.h"
#include "core/time/timer.h"
#include "core/util/scene/find_scene_object.h"
#include "data/tables/to_localize.h"
#include "data/records/commander_records.h"
#include "data/records/event_records.h"
#include "data/records/fund_records.h"
#include "data/records/guidance_records.h"
#include "data/records/guild_records.h"
#include "data/records/module_records.h"
#include "data/records/skin_records.h"
#include "data/records/task_records.h"
#include "data/state/state_seams.h"
#include "data/store/categories/module.h"
#include "data/store/categories/task.h"
#include "data/state/social/guild_targets.h"
#include "data/store/categories/guild.h"
#include "data/store/manager.h"
#include "data/tables/event_tables.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "data/tables/string_tables.h"
#include "lobby/lobby_module_manager.h"
#include "lobby/module/module_kinds.h"
#include "lobby/module/module_maintenance.h"
#include "lobby/module/module_supply_ship.h"
#include "lobby/module/ui_lobby_module_state_icon.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/widgets/button.h"
#include "platform/widgets/sprite.h"
#include "screens/base/lobby/ui_lobby_module_command_root.h"
#include "ui/framework/ui_facade.h"
#include "ui/widgets/common/common_fixture.h"
#include "screens/base/lobby/lobby_camera_tap.h"
#include "support/log_capture.h"
#include "support/recording_ui.h"
#include "support/work_bench_records.h"

#include "lobby/module/ui_lobby_module_hud.h"
#include "ui/widgets/world/ui_follow_target_in_game.h"

namespace CommonWidgetsTest {
namespace {

namespace P = Zov::Data::Source::Packet;
namespace Module = Zov::Scene::Lobby::Module;
using Zov::Scene::FindSceneObject::FindSceneObject;
using Zov::Scene::Ui::Content::Lobby::UiLobbyModuleStateIcon;

constexpr int64_t kBadgeNow = 1'700'000'000;

class ModuleKindBadgesTest : public CommonFixture {
 protected:
  void SetUp() override {
    Zov::Scene::Ui::Content::Lobby::RegisterLobbyHudFrames();
    Module::RegisterModuleKinds();
    CommonFixture::SetUp();
    Vantel::Utility::Timer::Sync(Vantel::Utility::Timer::SecondsToTick(kBadgeNow));
    Zov::Data::Manager::Reset();
    Zov::Data::StateSeamsOf().GetModule = [](const std::string& id) { return Zov::Data::Manager::Module::Get(id); };
    Open({"UiRoot3dContentsRoot", "UiLobbyModule", "UiLobbyModuleHud", "UiLobbyModuleStateIcon", "UiGameViewInput"});
    Zov::Scene::Lobby::LobbySeamsOf().GetModuleObject = [](const std::string& assetName) {
      static const std::map<std::string, std::function<Engine::Ref<Module::LobbyModule>(Engine::SceneObject&)>> kinds = {
          {"adventuregate", [](Engine::SceneObject& o) { return o.AddComponent<Module::ModuleAdventureGate>(); }},
          {"embassy", [](Engine::SceneObject& o) { return o.AddComponent<Module::ModuleEmbassy>(); }},
          {"exchange", [](Engine::SceneObject& o) { return o.AddComponent<Module::ModuleExchange>(); }},
          {"fundcenter", [](Engine::SceneObject& o) { return o.AddComponent<Module::ModuleFundcenter>(); }},
          {"maintenance", [](Engine::SceneObject& o) { return o.AddComponent<Module::ModuleMaintenance>(); }},
          {"manufacture", [](Engine::SceneObject& o) { return o.AddComponent<Module::ModuleManufacture>(); }},
          {"market", [](Engine::SceneObject& o) { return o.AddComponent<Module::ModuleMarket>(); }},
          {"mothertower", [](Engine::SceneObject& o) { return o.AddComponent<Module::ModuleMotherTower>(); }},
          {"nuclear", [](Engine::SceneObject& o) { return o.AddComponent<Module::ModuleNuclear>(); }},
          {"rewardcenter", [](Engine::SceneObject& o) { return o.AddComponent<Module::ModuleRewardcenter>(); }},
          {"sectorarchive", [](Engine::SceneObject& o) { return o.AddComponent<Module::ModuleSectorAchieve>(); }},
          {"supplyship", [](Engine::SceneObject& o) { return o.AddComponent<Module::ModuleSupplyShip>(); }},
      };
      auto object = Engine::SceneObject::Create(assetName);
      auto kind = kinds.find(assetName);
      Engine::Ref<Module::LobbyModule> module =
          kind != kinds.end() ? kind->second(*object.Get()) : object->AddComponent<Module::ModuleFix>();
      for (auto* pivots : {&module->hud_pivots, &module->state_pivots}) {
        auto anchor = Engine::SceneObject::Create(assetName + "-pivot");
        anchor->transform()->SetParent(object->transform(), false);
        pivots->push_back(anchor->transform());
      }
      // The manufacture shows its finished parts at a second pivot.
      if (assetName == "manufacture") {
        auto anchor = Engine::SceneObject::Create(assetName + "-pivot-1");
        anchor->transform()->SetParent(object->transform(), false);
        module->state_pivots.push_back(anchor->transform());
      }
      return object;
    };
    ASSERT_TRUE(Zov::Table::Manager::event_base.LoadTable(
        R"([{"KEY":101,"SORT_FUND":1,"ICON_MENU":"icon_fund_bank","UI_SHORTCUT":7001},
            {"KEY":105,"SORT_FUND":5,"ICON_MENU":"icon_fund_pass","UI_SHORTCUT":7005}])",
        false));
    AddModule<P::commandcenter_module>("cc", "commandcenter", 10);
  }
  void TearDown() override {
    Module::Manager::Release_();
    Zov::Scene::Lobby::LobbySeamsOf().GetModuleObject = nullptr;
    Zov::Data::Manager::Reset();
    Zov::Data::StateSeamsOf().GetModule = nullptr;
    Zov::Table::Manager::event_base.dicData.Clear();
    Zov::Table::Manager::game_config.dicData.Clear();
    CommonFixture::TearDown();
  }

  template <class R = P::ModuleBase>
  std::shared_ptr<R> AddModule(const std::string& id, const std::string& type, int32_t level) {
    auto record = std::make_shared<R>();
    record->module_id = id;
    record->module_type = type;
    record->level = level;
    Zov::Data::Manager::Module::Resister(record);
    Post({record});
    return record;
  }
  void Post(const std::vector<std::shared_ptr<Zov::Data::ISourceData>>& records) {
    Zov::Data::Manager::UpdateSourceData(records);
    StepFrames(2);
  }
  void Enter() {
    Module::Manager::OnEnter();
    StepFrames(2);
  }
  // The key of the shown main badge of the module; "" without one.
  static std::string BadgeKey(const std::string& moduleId) {
    auto module = Module::Manager::GetModule(moduleId);
    auto icon = module ? module->GetStateIcon(0).As<UiLobbyModuleStateIcon>() : Engine::Ref<UiLobbyModuleStateIcon>();
    return icon && icon->IsShown() ? icon->Key() : std::string();
  }
  static std::shared_ptr<P::TimeBoxList> Boxes(int64_t end) {
    P::TimeBox box;
    box.slot = 1;
    box.gained = 0;
    box.time_box_start = kBadgeNow - 60;
    box.time_box_end = end;
    box.time_box_origin_end = end;
    return std::make_shared<P::TimeBoxList>(std::vector<P::TimeBox>{box});
  }
};

TEST_F(ModuleKindBadgesTest, EachKindShowsItsBadgeFromItsOwnData) {
  auto exchange = AddModule<P::exchange_module>("ex", "exchange", 3);
  exchange->free_count = 2;
  Post({exchange});
  AddModule<P::embassy_module>("em", "embassy", 2);
  P::GuildSupportData help;
  help.id = 7;
  help.account_id = "someone-else";
  help.task_id = "their-task";
  Post({std::make_shared<P::GuildSupport>(std::vector<P::GuildSupportData>{help})});
  AddModule<P::mothertower_module>("mt", "mothertower", 0);
  Post({std::make_shared<P::Gacha>(1, 0, 0)});
  AddModule<P::market_module>("mk", "market", 0);
  Post({Boxes(kBadgeNow + 600)});
  Enter();

  EXPECT_EQ(BadgeKey("ex"), "free_exchange");
  EXPECT_EQ(BadgeKey("em"), "guild_support_requested");
  EXPECT_EQ(BadgeKey("mt"), "free_recruitment");
  EXPECT_EQ(BadgeKey("mk"), "time_capsule_event") << "a capsule running";
  EXPECT_EQ(BadgeKey("cc"), "") << "a plain module without an upgrade";

  // A capsule whose time is up outranks the running one, shown at the notice.
  Post({Boxes(kBadgeNow - 1)});
  EXPECT_EQ(BadgeKey("mk"), "time_capsule_complete");
  // Only the player's own help request left: nothing to help with, and the
  // embassy says so at the guild-help notice itself; another member's new
  // request brings the badge back the same way.
  help.account_id = "";
  Post({std::make_shared<P::GuildSupport>(std::vector<P::GuildSupportData>{help})});
  EXPECT_EQ(BadgeKey("em"), "");
  help.account_id = "another-member";
  Post({std::make_shared<P::GuildSupport>(std::vector<P::GuildSupportData>{help})});
  EXPECT_EQ(BadgeKey("em"), "guild_support_requested");
}

// The exchange during its own upgrade shows its free exchanges only while
// the upgrade cannot yet be finished for free and, for a guild member, once
// the guild's help has been asked for it.
TEST_F(ModuleKindBadgesTest, AnUpgradingExchangeShowsItsFreeExchangesOnlyPastTheFreeWindowAndAfterAskingHelp) {
  ASSERT_TRUE(Zov::Table::Manager::game_config.LoadTable(
      R"([{"KEY":"CONSTRUCTION_FREE_TIME","VALUE":"300","TYPE":"int"}])", false));
  auto exchange = AddModule<P::exchange_module>("ex", "exchange", 3);
  exchange->free_count = 2;
  Post({exchange});
  Enter();
  ASSERT_EQ(BadgeKey("ex"), "free_exchange") << "idle, with free exchanges left";
  struct Case {
    const char* what;
    int64_t endsIn;
    int32_t guild;
    int64_t supportId;
    bool shown;
  };
  const Case cases[] = {
      {"no guild, past the free window", 1000, 0, 0, true},
      {"no guild, inside the free window", 200, 0, 0, false},
      {"a member who has not asked for help", 1000, 7, 0, false},
      {"a member who has asked for help", 1000, 7, 5, true},
      {"a member inside the free window", 200, 7, 5, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Zov::Data::Manager::Guild::MyGuild()->guild_id = c.guild;
    auto benches = ZovTest::BenchWithRunningTask({.task_id = "u", .task_type = "upgrade", .owner_module_id = "ex",
                                                  .related_module_id = "ex", .workbench_type = 1,
                                                  .time_start = kBadgeNow - 60, .time_end = kBadgeNow + c.endsIn});
    benches->MU1.support_id = c.supportId;
    Post({benches});
    Module::Manager::GetModule("ex")->OpenStateIcon();
    StepFrames(2);
    if (c.shown) {
      EXPECT_EQ(BadgeKey("ex"), "free_exchange");
    } else {
      EXPECT_NE(BadgeKey("ex"), "free_exchange");
    }
  }
}

TEST_F(ModuleKindBadgesTest, TheFundCentreShowsItsFirstWaitingRewardElseTheMenusDefault) {
  AddModule<P::fundcenter_module>("fc", "fundcenter", 0);
  Post({std::make_shared<P::FundCenterReward>(std::vector<std::string>{"105", "101", "999"})});
  Enter();
  EXPECT_EQ(BadgeKey("fc"), "101") << "the lowest fund order; an id without a row is passed over";
  auto icon = Module::Manager::GetModule("fc")->GetStateIcon(0).As<UiLobbyModuleStateIcon>();
  ASSERT_TRUE(icon);
  EXPECT_EQ(icon->spriteExtra->spriteName, "icon_fund_bank");

  // Rewards taken: the menu's default event, shown again at the notices.
  Post({std::make_shared<P::FundCenterReward>(std::vector<std::string>{})});
  EXPECT_EQ(BadgeKey("fc"), "");
  Post({std::make_shared<P::FundCenterMenu>(std::vector<std::string>{"101", "105"}, Zov::X::Dict<int64_t>{}, 105)});
  EXPECT_EQ(BadgeKey("fc"), "105");
}

// The market follows the end of the capsule that ends first: at that moment
// its badge turns to the finished capsule, with no notice of the time boxes.
TEST_F(ModuleKindBadgesTest, TheMarketShowsItsCapsuleFinishedWhenTheFirstCapsuleTimerEnds) {
  AddModule<P::market_module>("mk", "market", 0);
  Post({Boxes(kBadgeNow + 30)});
  ASSERT_TRUE(Zov::TimeCapsuleTimer::Instance()->IsWorking(1));
  Enter();
  EXPECT_EQ(BadgeKey("mk"), "time_capsule_event");
  Vantel::Utility::Timer::Sync(Vantel::Utility::Timer::SecondsToTick(kBadgeNow + 20));
  StepFrames(3);
  EXPECT_EQ(BadgeKey("mk"), "time_capsule_event") << "still running";
  Vantel::Utility::Timer::Sync(Vantel::Utility::Timer::SecondsToTick(kBadgeNow + 31));
  StepFrames(3);
  EXPECT_EQ(BadgeKey("mk"), "time_capsule_complete");
}

// The market: a capsule whose time is up outranks the running VIP store,
// which outranks a capsule still running.
TEST_F(ModuleKindBadgesTest, TheMarketsFinishedCapsuleOutranksTheVipStoreWhichOutranksARunningCapsule) {
  ASSERT_TRUE(Zov::Table::Manager::event_base.LoadTable(R"([{"KEY":23,"PAGE_BIT":1}])", false));
  AddModule<P::market_module>("mk", "market", 0);
  Enter();
  struct Case {
    const char* what;
    std::optional<int64_t> capsuleEnd;
    bool vipStore;
    const char* badge;
  };
  const std::vector<Case> cases = {
      {"nothing", std::nullopt, false, ""},
      {"a capsule running", kBadgeNow + 600, false, "time_capsule_event"},
      {"the VIP store open", std::nullopt, true, "vip_store_opened"},
      {"a capsule running while the VIP store is open", kBadgeNow + 600, true, "vip_store_opened"},
      {"a capsule finished while the VIP store is open", kBadgeNow - 1, true, "time_capsule_complete"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto lobby = std::make_shared<P::EveneLobby>();
    if (c.vipStore) {
      auto& event = lobby->emplace_back();
      event.event_code = 23;
      event.start_time = kBadgeNow - 60;
      event.end_time = kBadgeNow + 600;
    }
    Post({lobby});
    Post({c.capsuleEnd ? Boxes(*c.capsuleEnd) : std::make_shared<P::TimeBoxList>(std::vector<P::TimeBox>{})});
    Module::Manager::GetModule("mk")->RefreshModule();
    StepFrames(1);
    EXPECT_EQ(BadgeKey("mk"), c.badge);
  }
}

// In the closed-test build a tap on the fund centre says so and opens no ring.
TEST_F(ModuleKindBadgesTest, TheFundCentreInTheClosedTestBuildAnswersATapWithItsMessage) {
  Zov::Data::StateSeamsOf().PlaySoundUI = [](int32_t) {};
  Zov::Scene::Lobby::LobbySeamsOf().ReportSelect = [](const std::string&) {};
  LobbyCameraTapTest::LobbyCameraTap finger;
  ASSERT_TRUE(finger.Install());
  AddModule<P::fundcenter_module>("fc", "fundcenter", 1);
  Enter();
  auto centre = Module::Manager::GetModule("fc");
  ASSERT_TRUE(centre);
  finger.Pickable(centre);
  ASSERT_TRUE(Zov::Table::Manager::game_config.LoadTable(R"([{"KEY":"CBT_VERSION_TYPE","VALUE":"1"}])", false));
  finger.Tap(centre, [this](double dt) { StepFrame(dt); });
  EXPECT_EQ(centre->SelectCount(), 1) << "the tap reached the fund centre";
  EXPECT_EQ(ui->BoxMessages(), (std::vector<std::string>{Zov::Extension::ToLocalize(102780)}));
  EXPECT_EQ(centre->CommandOpenCount(), 0) << "no ring";
  finger.Uninstall();
  Zov::Scene::Lobby::LobbySeamsOf().ReportSelect = nullptr;
  Zov::Data::StateSeamsOf().PlaySoundUI = nullptr;
}

// The maintenance asks for repairs while ships are destroyed and no repair
// has started: a queued repair still asks, a started one does not.
TEST_F(ModuleKindBadgesTest, TheMaintenanceAsksForRepairsUntilARepairHasStarted) {
  P::Ship wrecked;
  wrecked.ship_id = 10;
  wrecked.destroyed = 3;
  Post({std::make_shared<P::Ships>(std::vector<P::Ship>{wrecked})});
  // One maintenance module per case, each with its own repair task or none.
  const struct {
    const char* id;
    int64_t repairStart;  // -1: no repair task; 0: queued, not started
    const char* badge;
  } cases[] = {
      {"mn-none", -1, "ship_need_repair"},
      {"mn-queued", 0, "ship_need_repair"},
      {"mn-started", kBadgeNow - 10, ""},
  };
  for (const auto& c : cases) {
    AddModule<P::maintenance_module>(c.id, "maintenance", 1);
    if (c.repairStart < 0) continue;
    auto t = std::make_shared<P::repair_shipTaskNet>();
    t->task_id = std::string("repair-") + c.id;
    t->task_type = "repair_ship";
    t->owner_module_id = c.id;
    t->time_start = c.repairStart;
    t->time_end = c.repairStart ? c.repairStart + 600 : 0;
    t->origin_end_time = t->time_end;
    Zov::Data::Manager::Task::Register(t);
    Post({t});
  }
  Enter();
  for (const auto& c : cases) EXPECT_EQ(BadgeKey(c.id), c.badge) << c.id;
}

// The supply ship's reward badge waits for the supply time: none while the
// ship is on its way, the badge once the time has come, none again after the
// reward is taken and the next supply moves on.
TEST_F(ModuleKindBadgesTest, TheSupplyShipShowsItsRewardOnlyOnceTheSupplyTimeHasCome) {
  auto ship = AddModule<P::supplyship_module>("ss", "supplyship", 1);
  ship->next_time = kBadgeNow + 20;
  ship->condition = 0;  // opened
  Post({ship});
  Enter();
  EXPECT_EQ(BadgeKey("ss"), "") << "20 s ahead";
  RunFor(21.0, 0.1);
  EXPECT_EQ(BadgeKey("ss"), "supply_ship_reward");
  auto next = AddModule<P::supplyship_module>("ss", "supplyship", 1);
  next->next_time = kBadgeNow + 3600;
  next->condition = 0;
  Post({next});
  EXPECT_EQ(BadgeKey("ss"), "") << "the next supply an hour ahead";
}

TEST_F(ModuleKindBadgesTest, TheArchiveFollowsItsAlarmAndGuidesFindTheBadgeAndTheModule) {
  AddModule<P::sectorarchive_module>("sa", "sectorarchive", 0);
  Enter();
  EXPECT_EQ(BadgeKey("sa"), "");
  EXPECT_FALSE(FindSceneObject::Get("sector_archive", "ModuleState"));

  Post({std::make_shared<P::SourceSectorAchievementLogIndex>(2, 5)});
  ASSERT_EQ(BadgeKey("sa"), "sector_archive") << "three unread logs";
  auto module = Module::Manager::GetModule("sa");
  auto icon = module->GetStateIcon(0).As<UiLobbyModuleStateIcon>();
  EXPECT_EQ(FindSceneObject::Get("sector_archive", "ModuleState"), module->sceneObject());
  EXPECT_EQ(FindSceneObject::Get("sector_archive", "HudModuleState"), icon->IconButton()->sceneObject());
  EXPECT_FALSE(FindSceneObject::Get("free_exchange", "HudModuleState"));
  EXPECT_EQ(FindSceneObject::Get("sectorarchive", "ModuleObject"), module->sceneObject());
  EXPECT_EQ(FindSceneObject::Get("commandcenter", "ModuleObject"), Module::Manager::GetModule("cc")->sceneObject());
  EXPECT_FALSE(FindSceneObject::Get("harbor", "ModuleObject"));
  EXPECT_FALSE(FindSceneObject::Get("1", "MinePlatform")) << "no mine platform in this station";

  // Read: the badge goes at the alarm's notice.
  Post({std::make_shared<P::SourceSectorAchievementLogIndex>(5, 5)});
  EXPECT_EQ(BadgeKey("sa"), "");
}

// The adventure gate shows its badge while the gate is open in the game
// settings and an exploration event runs or is coming; another page's
// event, an ended one or a closed gate show none.
TEST_F(ModuleKindBadgesTest, TheAdventureGateShowsItsBadgeWhileAnExplorationEventRunsOrComes) {
  ASSERT_TRUE(Zov::Table::Manager::event_base.LoadTable(
      R"([{"KEY":301,"PAGE_BIT":8,"ICON_MENU":"icon_exploration"},
          {"KEY":302,"PAGE_BIT":1,"ICON_MENU":"icon_other"}])",
      false));
  AddModule<P::adventuregate_module>("ag", "adventuregate", 1);
  Enter();
  struct Case {
    const char* what;
    const char* open;
    int32_t event;
    int64_t start, end;
    const char* badge;
  };
  const std::vector<Case> cases = {
      {"an exploration event running", "1", 301, kBadgeNow - 60, kBadgeNow + 600, "adventure_gate_event"},
      {"an exploration event coming", "1", 301, kBadgeNow + 600, kBadgeNow + 1200, "adventure_gate_event"},
      {"an exploration event ended", "1", 301, kBadgeNow - 1200, kBadgeNow - 600, ""},
      {"another page's event", "1", 302, kBadgeNow - 60, kBadgeNow + 600, ""},
      {"the gate closed", "0", 301, kBadgeNow - 60, kBadgeNow + 600, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(Zov::Table::Manager::game_config.LoadTable(
        std::string(R"([{"KEY":"CBT_ADVENTUREGATE_OPEN","VALUE":")") + c.open + R"("}])", false));
    auto lobby = std::make_shared<P::EveneLobby>();
    auto& event = lobby->emplace_back();
    event.event_code = c.event;
    event.start_time = c.start;
    event.end_time = c.end;
    Post({lobby});
    Module::Manager::GetModule("ag")->RefreshModule();
    StepFrames(1);
    EXPECT_EQ(BadgeKey("ag"), c.badge);
  }
}

// A tap on the gate (picked by the home-base camera under the finger) while
// the game settings keep it closed says that it is not available and opens
// nothing; an open gate goes to its page (not in this build: the facade names
// it), never to a ring.
TEST_F(ModuleKindBadgesTest, AClosedAdventureGateAnswersATapWithItsMessageAndAnOpenOneWithItsPage) {
  Zov::Data::StateSeamsOf().PlaySoundUI = [](int32_t) {};
  Zov::Scene::Lobby::LobbySeamsOf().ReportSelect = [](const std::string&) {};
  LobbyCameraTapTest::LobbyCameraTap finger;
  ASSERT_TRUE(finger.Install());
  AddModule<P::adventuregate_module>("ag", "adventuregate", 1);
  Enter();
  auto gate = Module::Manager::GetModule("ag");
  ASSERT_TRUE(gate);
  finger.Pickable(gate);
  auto tap = [&] { finger.Tap(gate, [this](double dt) { StepFrame(dt); }); };
  ASSERT_TRUE(Zov::Table::Manager::game_config.LoadTable(R"([{"KEY":"CBT_ADVENTUREGATE_OPEN","VALUE":"0"}])", false));
  tap();
  EXPECT_EQ(gate->SelectCount(), 1) << "the tap reached the gate";
  EXPECT_EQ(ui->BoxMessages(), (std::vector<std::string>{"Not available in this version."}));
  EXPECT_EQ(gate->CommandOpenCount(), 0);

  ASSERT_TRUE(Zov::Table::Manager::game_config.LoadTable(R"([{"KEY":"CBT_ADVENTUREGATE_OPEN","VALUE":"1"}])", false));
  {
    ZovTest::LogCapture pageLog;
    tap();
    EXPECT_TRUE(pageLog.Contains("UiAdventureGate"));
  }
  EXPECT_EQ(ui->BoxMessages().size(), 1u);
  EXPECT_EQ(gate->CommandOpenCount(), 0);
  finger.Uninstall();
  Zov::Scene::Lobby::LobbySeamsOf().ReportSelect = nullptr;
  Zov::Data::StateSeamsOf().PlaySoundUI = nullptr;
}

// A tap on the gate, the fusion plant or the reward centre goes to the
// facility's own page (this build has none of the three: the facade names
// the missing page), never to an empty ring; a closed gate says so.
TEST_F(ModuleKindBadgesTest, TheGateTheFusionPlantAndTheRewardCentreOpenTheirPagesOnATap) {
  ASSERT_TRUE(Zov::Table::Manager::str_table.LoadTable(R"([{"KEY":102780,"ENG":"Opens soon."}])", false));
  AddModule<P::adventuregate_module>("ag", "adventuregate", 1);
  AddModule<P::nuclear_module>("nu", "nuclear", 1);
  AddModule<P::rewardcenter_module>("rc", "rewardcenter", 1);
  Enter();
  struct Case {
    const char* id;
    const char* gateOpen;
    const char* page;
  };
  const Case cases[] = {
      {"ag", "1", "Zov.Scene.Ui.Content.Event.AdventureGate.UiAdventureGate"},
      {"nu", "1", "Zov.Scene.Ui.Content.Module.Nuclear.UiNuclearCatalyticMain"},
      {"rc", "1", "Zov.Scene.Ui.Content.Module.RewardCenter.UiModuleRewardCenter"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    ASSERT_TRUE(Zov::Table::Manager::game_config.LoadTable(
        std::string(R"([{"KEY":"CBT_ADVENTUREGATE_OPEN","VALUE":")") + c.gateOpen + R"("}])", false));
    auto module = Module::Manager::GetModule(c.id);
    ASSERT_TRUE(module);
    ZovTest::LogCapture log;
    module->OnTouch();
    StepFrames(2);
    EXPECT_TRUE(log.Contains(c.page));
    EXPECT_EQ(module->CommandOpenCount(), 0) << "no ring";
  }

  ASSERT_TRUE(Zov::Table::Manager::game_config.LoadTable(R"([{"KEY":"CBT_ADVENTUREGATE_OPEN","VALUE":"0"}])", false));
  auto ui = ZovTest::RecordingUi::Install();
  ZovTest::LogCapture log;
  Module::Manager::GetModule("ag")->OnTouch();
  StepFrames(2);
  EXPECT_EQ(ui->BoxMessages(), std::vector<std::string>{"Opens soon."});
  EXPECT_FALSE(log.Contains("UiAdventureGate")) << "a closed gate opens no page";
  Zov::UI::SetSeam(nullptr);
  Zov::Table::Manager::str_table.dicData.Clear();
}

TEST_F(ModuleKindBadgesTest, TheManufacturesFinishedPartsShowBesideItsMainBadgeEvenWhenTheScenarioMarksIt) {
  auto record = AddModule<P::manufacture_module>("mf", "manufacture", 2);
  record->complete_items = {5};
  Post({record});
  Enter();
  auto module = Module::Manager::GetModule("mf");
  ASSERT_TRUE(module);
  auto finished = [&] {
    auto icon = module->GetStateIcon(1).As<UiLobbyModuleStateIcon>();
    return icon && icon->IsShown();
  };
  EXPECT_TRUE(finished());
  // Marked by the scenario, the finished parts still come and go.
  module->ScenarioSubMetaKey(900);
  module->IsInScenario(true);
  record->complete_items.clear();
  Post({record});
  module->RefreshModule();
  StepFrames(2);
  EXPECT_TRUE(module->GetStateIcon(0)) << "the scenario's mark";
  EXPECT_FALSE(finished());
  record->complete_items = {5};
  Post({record});
  module->RefreshModule();
  StepFrames(2);
  EXPECT_TRUE(module->GetStateIcon(0));
  EXPECT_TRUE(finished()) << "the finished parts beside the mark";
}

}  // namespace
}  // namespace CommonWidgetsTest

namespace CommonWidgetsTest {
namespace {

// A locked module hangs its plate over its construction site; marked by the
// scenario it shows the mark alone; while it docks no upgrade badge opens
// and the one shown goes.
TEST_F(ModuleKindBadgesTest, ALockedModulesPlateHangsOverItsSiteAndItsBadgesFollowItsLock) {
  auto record = AddModule<P::storage_module>("st", "storage", 0);
  record->is_lock = true;
  Post({record});
  Enter();
  auto module = Module::Manager::GetModule("st");
  ASSERT_TRUE(module);
  auto site = Engine::SceneObject::Create("site");
  site->transform()->SetParent(module->transform(), false);
  module->construction_site_pivot = site->transform();
  auto plate = module->OpenHud(0);
  ASSERT_TRUE(plate && plate->FollowTargetInGame);
  EXPECT_EQ(plate->FollowTargetInGame->FollowTarget(), site->transform());

  module->ScenarioSubMetaKey(900);
  module->IsInScenario(true);
  auto mark = module->OpenStateIcon();
  ASSERT_TRUE(mark) << "the scenario's mark";
  EXPECT_EQ(module->GetStateIcon(0), mark);
  module->IsInScenario(false);

  Post({ZovTest::BenchWithRunningTask({.task_id = "u", .task_type = "upgrade", .owner_module_id = "st",
                                       .related_module_id = "st", .workbench_type = 0,
                                       .time_start = kBadgeNow - 60, .time_end = kBadgeNow + 600})});
  ASSERT_TRUE(module->OpenTaskState(0, Zov::Data::ETaskType::upgrade)) << "the upgrade's badge";
  ASSERT_TRUE(module->SetState(Module::ModuleState::Docking, false, false));
  EXPECT_FALSE(module->OpenTaskState(0, Zov::Data::ETaskType::upgrade));
  EXPECT_FALSE(module->GetStateIcon(0)) << "the shown badge is closed";
}

}  // namespace
}  // namespace CommonWidgetsTest
