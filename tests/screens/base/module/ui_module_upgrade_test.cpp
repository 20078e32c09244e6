// The module upgrade page opened from its asset template on a radar of the
// client state and driven by taps: what each condition row shows met and
// unmet, the refusals a tap meets before anything is sent, the one request of
// a time upgrade and of a gold upgrade (only after the gold box's Yes), and
// where the page goes when the answer comes.
#include <gtest/gtest.h>
#include <algorithm>
#include "support/log_capture.h"
#include "support/work_bench_records.h"
#include "platform/engine/scene_manager.h"

#include <memory>

#include "core/time/timer.h"
#include "core/util/game/core_services.h"
#include "data/records/module_records.h"
#include "data/records/task_records.h"
#include "data/state/base/module_data.h"
#include "data/store/categories/module.h"
#include "data/store/manager.h"
#include "data/state/signal_records.h"
#include "data/store/local/toast_message.h"
#include "lobby/camera/se_camera_lobby_normal.h"
#include "lobby/lobby_module_manager.h"
#include "lobby/module/lobby_module.h"
#include "lobby/module/module_kinds.h"
#include "lobby/module/module_state_effect.h"
#include "ui/framework/ui_game_view_input.h"
#include "platform/widgets/box_collider.h"
#include "platform/engine/layers.h"
#include "platform/engine/input.h"
#include "data/store/local/local_seams.h"
#include "platform/engine/animator.h"
#include "platform/engine/camera.h"
#include "platform/engine/transform.h"
#include "ui/content/toast_message/toast_message_views.h"
#include "platform/engine/scene_object.h"
#include "data/tables/manager_decl.h"
#include "data/tables/game_config_table.h"
#include "data/tables/item_tables.h"
#include "data/records/fleet_records.h"
#include "core/util/text/string_format.h"
#include "data/tables/module_tables.h"
#include "data/tables/ship_tables.h"
#include "data/tables/to_localize.h"
#include "platform/widgets/button.h"
#include "platform/widgets/grid.h"
#include "ui/framework/ui_extension_text.h"
#include "platform/widgets/label.h"
#include "screens/base/module/ui_module_feature.h"
#include "screens/base/module/ui_module_upgrade.h"
#include "screens/base/module/ui_module_upgrade_condition.h"
#include "ui/framework/ui_facade.h"
#include "ui/widgets/common/common_fixture.h"
#include "screens/base/lobby/lobby_camera_tap.h"
#include "data/state/base/task_data.h"
#include "data/state/base/inventory_targets.h"
#include "data/store/categories/common.h"
#include "data/state/state_seams.h"
#include "data/tables/system_tables.h"
#include "screens/base/lobby/ui_lobby_module_command_root.h"
#include "screens/base/lobby/ui_lobby_work_bench_frame.h"
#include "screens/base/module/module_page_seams.h"
#include "ui/widgets/hud/ui_top_resource.h"
#include "platform/widgets/label.h"
#include "ui/kit/element_button.h"
#include "ui/widgets/message_box.h"

namespace ModuleUpgradeTest {
namespace {

namespace P = Zov::Data::Source::Packet;
namespace TTable = Zov::Table;
using Zov::Extension::ToLocalize;
using Zov::Scene::Ui::Content::Module::UiModuleUpgrade;
using Zov::Scene::Ui::Content::Module::UiModuleUpgradeCondition;
using Engine::Ref;

constexpr const char* kUpgradePath = "/api/user/station/module/upgrade";

class ModuleUpgradeTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    Zov::Scene::Ui::Content::Lobby::RegisterLobbyHudFrames();
    CommonFixture::SetUp();
    Open({"UiModuleUpgrade", "MessageBox", "UiLobbyWorkBenchFrame", "UiLobbyWorkBenchSlot", "UiTopResource",
          "UiGameViewInput"});
    ASSERT_TRUE(TTable::Manager::ui_open.LoadTable(
        R"([{"KEY":11,"UI_TYPE":"Zov.Scene.Ui.Content.Lobby.Main.UiLobbyWorkBenchSlot","NOT_OPEN":""},
            {"KEY":12,"UI_TYPE":"Zov.Scene.Ui.Content.Lobby.Main.UiLobbyWorkBenchSlot","NOT_OPEN":""}])",
        false));
    Vantel::Utility::Timer::Sync(Vantel::Utility::Timer::SecondsToTick(int64_t{1'000'000}));
    ASSERT_TRUE(TTable::Manager::module_base.LoadTable(
        R"([{"KEY":"commandcenter","UPGRADE":1},{"KEY":"radar","UPGRADE":1}])", false));
    ASSERT_TRUE(TTable::Manager::module_commandcenter.LoadTable(
        R"([{"KEY":"commandcenter_04"},{"KEY":"commandcenter_05"},{"KEY":"commandcenter_06"}])", false));
    // Level 1 to 2 costs 1,000 mineral and 500 gas, an hour, and a level-5 centre.
    ASSERT_TRUE(TTable::Manager::module_radar.LoadTable(
        R"([{"KEY":"radar_01","TIME":3600,"RESOURCES1":1000,"RESOURCES3":500,"NEED_MODULE1":"commandcenter_05",
             "NEED_MODULE2":"none","SEARCH_RANGE":10},
            {"KEY":"radar_02","SEARCH_RANGE":12},{"KEY":"radar_03"}])",
        false));
    Centre(5);
    Radar(1);
    Benches(false, false);
    Stock(5000, 5000, 1000);
  }
  void TearDown() override {
    Zov::GetCoreServices().systemIsOn = nullptr;
    TTable::Manager::module_base.dicData.Clear();
    TTable::Manager::module_commandcenter.dicData.Clear();
    TTable::Manager::module_radar.dicData.Clear();
    TTable::Manager::ui_open.dicData.Clear();
    Zov::Scene::Ui::Content::Module::ModulePageSeams().OpenShortenTime = nullptr;
    Zov::Data::StateSeamsOf().GetModule = nullptr;
    Zov::Data::StateSeamsOf().CalcConstructFreeTime = nullptr;
    CommonFixture::TearDown();
  }
  static void Post(Zov::Data::SourceDatas records) { Zov::Data::Manager::UpdateSourceData(std::move(records)); }
  template <class R>
  static void Module(const std::string& id, const std::string& type, int32_t level) {
    auto record = std::make_shared<R>();
    record->module_id = id;
    record->module_type = type;
    record->level = level;
    Zov::Data::Manager::Module::Resister(record);
    Post({record});
  }
  static void Centre(int32_t level) { Module<P::commandcenter_module>("cc", "commandcenter", level); }
  static void Radar(int32_t level) { Module<P::radar_module>("r", "radar", level); }
  static void Stock(int64_t mineral, int64_t gas, int64_t gold) {
    auto r = std::make_shared<P::Resource>();
    r->mineral.resource_type = "mineral";
    r->mineral.normal = mineral;
    r->gas.resource_type = "gas";
    r->gas.normal = gas;
    r->gold = gold;
    Post({r});
  }
  // The free queue and the paid one (never paid for), each busy with another module or idle.
  static void Benches(bool firstBusy, bool secondBusy) {
    auto benches = std::make_shared<P::workbenchnet>();
    benches->MU1.workbench_type = 0;
    benches->MU2.workbench_type = 1;
    if (firstBusy) {
      benches->MU1.task_id = "w1";
      benches->MU1.task_type = "upgrade";
      benches->MU1.related_module_id = "cc";
    }
    if (secondBusy) {
      Module<P::radar_module>("r2", "radar", 1);
      benches->MU2.task_id = "w2";
      benches->MU2.task_type = "upgrade";
      benches->MU2.related_module_id = "r2";
    }
    Post({benches});
  }
  Ref<UiModuleUpgrade> OpenOnRadar() {
    auto page = Zov::UI_::OpenContent<UiModuleUpgrade>(Zov::Data::Manager::Module::Get("r"));
    StepFrames(3);
    return page;
  }
  static std::vector<std::string> RowTexts(const Ref<UiModuleUpgradeCondition>& frame) {
    std::vector<std::string> out;
    for (const auto& row : frame->Rows()) {
      out.push_back(row->labelText->text() + "|" + (row->labelTimer->sceneObject()->activeSelf() ? row->labelTimer->text() : "") +
                    "|" + (row->IsOk() ? "ok" : row->ActivatedButton() ? "act" : "-"));
    }
    return out;
  }
  Ref<Zov::Scene::Ui::Content::Popup::MessageBox> TopBox() {
    return Zov::UI_::GetTopPopup<Zov::Scene::Ui::Content::Popup::MessageBox>();
  }
};

TEST_F(ModuleUpgradeTest, EachConditionRowMetAndUnmet) {
  const std::string centre = "Lv.5 ";  // the required module's text: its level, a blank, its name (none here)
  struct Case {
    const char* name;
    int32_t centreLevel;
    int64_t mineral, gas;
    std::vector<std::string> rows;  // in display order: text|amount|state
    bool resourcesOk;
    std::vector<Zov::Data::EResourceType> short_;
  };
  const std::string mineral = ToLocalize(100194), gas = ToLocalize(100196);
  const Case cases[] = {
      {"everything met", 5, 5000, 5000, {centre + "||ok", mineral + "|1,000|ok", gas + "|500|ok"}, true, {}},
      {"exactly the need is met", 5, 1000, 500, {centre + "||ok", mineral + "|1,000|ok", gas + "|500|ok"}, true, {}},
      // Lacking resources come right after the required modules, then the met ones.
      {"gas short", 5, 5000, 499, {centre + "||ok", gas + "|499/500|act", mineral + "|1,000|ok"}, false,
       {Zov::Data::EResourceType::gas}},
      {"centre too low", 4, 5000, 5000, {centre + "||act", mineral + "|1,000|ok", gas + "|500|ok"}, true, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Centre(c.centreLevel);
    Stock(c.mineral, c.gas, 1000);
    auto page = OpenOnRadar();
    ASSERT_TRUE(page && page->IsOpened());
    auto frame = page->uiframeUiModuleUpgradeCondition;
    EXPECT_EQ(RowTexts(frame), c.rows);
    EXPECT_EQ(frame->IsResourceConditionOk(), c.resourcesOk);
    EXPECT_EQ(frame->GetNeedResourceTypes(), c.short_);
    EXPECT_TRUE(frame->IsItemConditionOk());
    EXPECT_EQ(frame->NeedItemKey(), 0);
    // A guide asking for the resources points at the first lacking row's obtain button.
    auto found = frame->FindSceneObject("", "Resource");
    EXPECT_EQ(static_cast<bool>(found), !c.resourcesOk);
    // The goal is the next level, and the features show the range now and next.
    EXPECT_EQ(page->uiframeUiModuleFeature->LabelGoalLevel()->text(), "2");
    page->Close();
    StepFrames(2);
  }
}

// An item the next level needs and the player lacks: its row reads "held /
// needed"; only the control centre names the item in its refusal, when the
// item's row is there; any other module goes on to the queues and is sent.
TEST_F(ModuleUpgradeTest, ALackingItemIsNamedOnlyForTheControlCentre) {
  ASSERT_TRUE(TTable::Manager::module_base.LoadTable(
      R"([{"KEY":"commandcenter","UPGRADE":1},{"KEY":"radar","UPGRADE":1},{"KEY":"controlcenter","UPGRADE":1}])", false));
  ASSERT_TRUE(TTable::Manager::module_controlcenter.LoadTable(
      R"([{"KEY":"controlcenter_01","ITEM":5001,"NUM":2},{"KEY":"controlcenter_02"}])", false));
  ASSERT_TRUE(TTable::Manager::module_radar.LoadTable(
      R"([{"KEY":"radar_01","ITEM":5001,"NUM":2},{"KEY":"radar_02"}])", false));
  Module<P::controlcenter_module>("c", "controlcenter", 1);
  auto inventory = std::make_shared<Zov::Data::Target::Inventory>();
  auto held = std::make_shared<Zov::Data::Target::Item>();
  held->Id = 5001;
  held->Count = 1;
  inventory->Items[5001] = held;
  Zov::Data::Manager::Common::SetInventory(inventory);
  struct Case {
    const char* name;
    const char* module;
    bool itemRow;
    int32_t needItemKey;
    std::vector<std::string> boxes;  // the refusal, none when sent
  };
  const std::string named = Zov::Text::Format(ToLocalize(UiModuleUpgrade::kTextNeedItem), ToLocalize(100700));
  const std::string unknown = Zov::Text::Format(ToLocalize(UiModuleUpgrade::kTextNeedItem), std::string("<unknown>"));
  const Case cases[] = {{"the control centre, the item's row there", "c", true, 5001, {named}},
                        {"the control centre, no row for the item", "c", false, 5001, {unknown}},
                        {"a radar", "r", true, 0, {}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.itemRow) {
      ASSERT_TRUE(TTable::Manager::item_base.LoadTable(R"([{"KEY":5001,"_NAME":100700}])", false));
    } else {
      TTable::Manager::item_base.dicData.Clear();
    }
    ui->boxes.clear();
    auto page = Zov::UI_::OpenContent<UiModuleUpgrade>(Zov::Data::Manager::Module::Get(c.module));
    StepFrames(3);
    ASSERT_TRUE(page && page->IsOpened());
    auto frame = page->uiframeUiModuleUpgradeCondition;
    const std::string name = c.itemRow ? ToLocalize(100700) : std::string();
    EXPECT_EQ(RowTexts(frame), std::vector<std::string>{name + "|1 / 2|act"});
    EXPECT_FALSE(frame->IsItemConditionOk());
    EXPECT_EQ(frame->NeedItemKey(), c.needItemKey);
    EXPECT_FALSE(page->buttonUpgrade->isEnabled()) << "a lacking item turns the time button off";
    // A guide asking for the items points at the row's obtain button; the queues hold no rows.
    EXPECT_EQ(frame->FindSceneObject("", "Item"), frame->Rows().front()->buttonObtain->sceneObject());
    EXPECT_FALSE(frame->FindSceneObject("", "WorkBench"));
    TakeCalls();
    page->ClickUpgradeInTime();
    Settle();
    EXPECT_EQ(ui->BoxMessages(), c.boxes);
    EXPECT_EQ(TakeCalls(), c.boxes.empty() ? std::vector<std::string>{kUpgradePath} : std::vector<std::string>{});
    if (page->IsOpened()) page->Close();
    StepFrames(3);
  }
  TTable::Manager::module_controlcenter.dicData.Clear();
  TTable::Manager::item_base.dicData.Clear();
}

// Every condition frame takes its rows from one pool: a page opened again
// reuses the rows the last one gave back, and after a scene unload (which
// drops the pool) the rows are made again and still read right.
TEST_F(ModuleUpgradeTest, ConditionRowsComeFromOneSharedPoolThatASceneUnloadRenews) {
  Centre(5);
  Stock(5000, 5000, 1000);
  auto page = OpenOnRadar();
  ASSERT_TRUE(page);
  const auto first = page->uiframeUiModuleUpgradeCondition->Rows();
  ASSERT_EQ(first.size(), 3u);
  const auto texts = RowTexts(page->uiframeUiModuleUpgradeCondition);
  page->Close();
  StepFrames(2);
  page = OpenOnRadar();
  ASSERT_TRUE(page);
  auto again = page->uiframeUiModuleUpgradeCondition->Rows();
  ASSERT_EQ(again.size(), 3u);
  for (const auto& row : again) {
    EXPECT_NE(std::find(first.begin(), first.end(), row), first.end()) << "a row given back is taken again";
  }
  page->Close();
  StepFrames(2);
  Engine::SceneManager::CreateScene("Extra");
  ASSERT_TRUE(Engine::SceneManager::UnloadScene("Extra"));
  ZovTest::LogCapture log;
  page = OpenOnRadar();
  ASSERT_TRUE(page);
  EXPECT_EQ(RowTexts(page->uiframeUiModuleUpgradeCondition), texts);
  EXPECT_FALSE(log.Contains("rror")) << "no stale row after the unload";
}

TEST_F(ModuleUpgradeTest, ATimeUpgradeSendsOneRequestAndGoesBackToTheMainPage) {
  auto page = OpenOnRadar();
  ASSERT_TRUE(page && page->IsOpened());
  EXPECT_EQ(page->labelUpgradeTime->text(), Zov::Scene::Ui::Extension::ToDHMS(Engine::TimeSpan::FromSecondsWhole(3600)));
  EXPECT_EQ(page->labelUpgrade->text(), ToLocalize(UiModuleUpgrade::kTextUpgrade));
  ASSERT_TRUE(page->buttonUpgrade->isEnabled());
  // The upgrade's answer as the server sends it: the module, the resources
  // left and the work bench.
  answers[kUpgradePath] = R"({"status":0,"module":{"module_id":"r","module_type":"radar","level":1},)"
                          R"("resource":{"mineral":{"resource_type":"mineral","normal":5200,"protection":0}},"reward":{},"workbench":{"MU1":{},"MU2":{}},"item_list":[]})";
  TakeCalls();
  Tap(page->buttonUpgrade);
  Settle();
  ASSERT_EQ(TakeCalls(), std::vector<std::string>{kUpgradePath});
  EXPECT_NE(bodies.back().find(R"("is_use_gold":0)"), std::string::npos) << bodies.back();
  EXPECT_NE(bodies.back().find(R"("module_id":"r")"), std::string::npos) << bodies.back();
  EXPECT_EQ(ui->mainPageOpened, 1);
}

// The tables are loaded again at each session start, freeing every row: a
// page still open reads its level rows from the tables as they are then.
TEST_F(ModuleUpgradeTest, AnOpenPageReadsTheLevelRowsOfATableLoadedAgain) {
  auto page = OpenOnRadar();
  ASSERT_TRUE(page && page->IsOpened());
  ASSERT_TRUE(TTable::Manager::module_radar.LoadTable(
      R"([{"KEY":"radar_01","TIME":7200,"RESOURCES1":1000,"RESOURCES3":500,"NEED_MODULE1":"commandcenter_05",
           "NEED_MODULE2":"none","SEARCH_RANGE":10},
          {"KEY":"radar_02","SEARCH_RANGE":12},{"KEY":"radar_03"}])",
      false));
  Stock(5000, 5000, 1000);  // any change the page follows redraws it
  StepFrames(2);
  EXPECT_EQ(page->labelUpgradeTime->text(), Zov::Scene::Ui::Extension::ToDHMS(Engine::TimeSpan::FromSecondsWhole(7200)));
  TakeCalls();
  Tap(page->buttonUpgrade);
  Settle();
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{kUpgradePath});
}

TEST_F(ModuleUpgradeTest, RefusalsComeBeforeAnyRequestInTheirOrder) {
  // The centre below its needed level: the required-module box, before the resources are looked at.
  Centre(4);
  Stock(0, 0, 0);
  auto page = OpenOnRadar();
  ASSERT_TRUE(page);
  TakeCalls();
  // The time button is disabled by the unmet module; the gold button too.
  EXPECT_FALSE(page->buttonUpgrade->isEnabled());
  page->ClickUpgradeInTime();
  EXPECT_EQ(ui->BoxMessages(), std::vector<std::string>{ToLocalize(UiModuleUpgrade::kTextNeedModule)});
  ui->CloseLast(Zov::Scene::Ui::Result::Ok);

  // Resources short: the time button stays enabled, the tap offers the store and sends nothing.
  Centre(5);
  Stock(0, 0, 0);  // any change the page follows redraws it
  StepFrames(2);
  ASSERT_TRUE(page->buttonUpgrade->isEnabled());
  Tap(page->buttonUpgrade);
  auto box = TopBox();
  ASSERT_TRUE(box) << "the lack-of-resource box";
  box->Close();
  StepFrames(3);

  // Both queues busy: the time button is off and the click is refused with its box.
  Stock(5000, 5000, 0);
  Benches(true, true);
  StepFrames(2);
  EXPECT_FALSE(page->buttonUpgrade->isEnabled());
  page->ClickUpgradeInTime();
  EXPECT_EQ(ui->BoxMessages().back(), ToLocalize(UiModuleUpgrade::kTextQueuesBusy));
  Settle();
  EXPECT_TRUE(TakeCalls().empty());
  EXPECT_TRUE(page->IsOpened());
}

TEST_F(ModuleUpgradeTest, GoldIsSpentOnlyAfterTheBoxSaysYesAndOnlyWhenItIsThere) {
  Zov::GetCoreServices().systemIsOn = [](Zov::Data::SystemOptionType) { return true; };
  struct Case {
    const char* name;
    const char* goldPerSecond;
    int64_t gold;
    bool asked;  // the gold box comes first
    bool sent;
  };
  // An hour at 0.1 gold a second: 360 gold.
  const Case cases[] = {{"enough gold", "0.1", 1'000'000, true, true},
                        {"too little gold", "0.1", 10, true, false},
                        {"a free upgrade is sent without a box", "0", 0, false, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(TTable::Manager::game_config.LoadTable(
        std::string(R"([{"KEY":"GOLD_COST_PER_MINUTE","VALUE":")") + c.goldPerSecond + R"("}])", false));
    Stock(5000, 5000, c.gold);
    auto page = OpenOnRadar();
    ASSERT_TRUE(page && page->IsOpened());
    ASSERT_TRUE(page->buttonUpgradeGold->sceneObject()->activeInHierarchy());
    EXPECT_EQ(page->labelUpgradeGoldNeed->text(),
              c.asked ? std::string("360") : ToLocalize(UiModuleUpgrade::kTextFree));
    TakeCalls();
    Tap(page->buttonUpgradeGold);
    Settle();
    if (c.asked) {
      EXPECT_TRUE(TakeCalls().empty()) << "nothing before the box is answered";
      auto box = TopBox();
      ASSERT_TRUE(box);
      Tap(box->buttonGold);
      Settle();
    }
    const auto calls = TakeCalls();
    if (c.sent) {
      ASSERT_EQ(calls, std::vector<std::string>{kUpgradePath});
      EXPECT_NE(bodies.back().find(R"("is_use_gold":1)"), std::string::npos) << bodies.back();
    } else {
      EXPECT_TRUE(calls.empty());
    }
    Zov::UI_::CloseAllPopUp();
    if (page->IsOpened()) page->Close();
    StepFrames(3);
  }
  TTable::Manager::game_config.dicData.Clear();
}

TEST_F(ModuleUpgradeTest, WithTheFreeQueueBusyThePaidQueueTakesTheUpgradeOnlyWhenPaidLongEnough) {
  struct Case {
    const char* name;
    int64_t paidSeconds;
    bool sent;  // else the offer to rent the paid queue for longer
  };
  // The upgrade takes an hour.
  const Case cases[] = {{"paid for a little less than the hour", 3590, false}, {"paid for the hour and more", 3610, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto benches = ZovTest::BenchWithRunningTask({.task_id = "w1", .task_type = "upgrade", .related_module_id = "cc",
                                                  .workbench_type = 0});
    benches->MU2.workbench_type = 1;
    benches->MU2.paid_workbench_end_time = 1'000'000 + c.paidSeconds;
    Post({benches});
    auto page = OpenOnRadar();
    ASSERT_TRUE(page && page->IsOpened());
    TakeCalls();
    Tap(page->buttonUpgrade);
    Settle();
    const auto calls = TakeCalls();
    if (c.sent) {
      EXPECT_EQ(calls, std::vector<std::string>{kUpgradePath});
    } else {
      EXPECT_TRUE(calls.empty());
      EXPECT_TRUE(TopBox()) << "the rental offer";
    }
    Zov::UI_::CloseAllPopUp();
    if (page->IsOpened()) page->Close();
    StepFrames(3);
  }
}

TEST_F(ModuleUpgradeTest, TheQueuesBesideThePageSpeedUpOrFinishTheirUpgrade) {
  Zov::Data::StateSeamsOf().GetModule = [](const std::string& id) { return Zov::Data::Manager::Module::Get(id); };
  Zov::Data::StateSeamsOf().CalcConstructFreeTime = [] { return 300.0; };
  std::vector<std::string> shortened;
  Zov::Scene::Ui::Content::Module::ModulePageSeams().OpenShortenTime =
      [&shortened](const std::shared_ptr<Zov::Data::Target::DataTaskBase>& task) {
        shortened.push_back(task ? task->TaskId() : "none");
        return true;
      };
  struct Case {
    const char* name;
    int64_t left;
    std::vector<std::string> sent;
    std::vector<std::string> shortened;
  };
  const Case cases[] = {{"twenty minutes left: the speed-up", 1200, {}, {"w1"}},
                        {"four minutes left: finished for free", 240, {"/api/user/station/workbench/complete"}, {}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    shortened.clear();
    auto benches = ZovTest::BenchWithRunningTask({.task_id = "w1", .task_type = "upgrade", .owner_module_id = "cc",
                                                  .related_module_id = "cc", .workbench_type = 0,
                                                  .time_start = 1'000'000 - 60, .time_end = 1'000'000 + c.left});
    benches->MU2.workbench_type = 1;
    Post({benches});
    auto page = OpenOnRadar();
    ASSERT_TRUE(page && page->IsOpened());
    EXPECT_TRUE(page->GetOpened(typeid(Zov::Scene::Ui::Content::UiTopResource))) << "the stock over the page";
    auto root = Zov::UI_::ContentRoot();
    ASSERT_TRUE(root);
    auto frame = root->GetOpened(typeid(Zov::Scene::Ui::Content::Lobby::Main::UiLobbyWorkBenchFrame))
                     .As<Zov::Scene::Ui::Content::Lobby::Main::UiLobbyWorkBenchFrame>();
    ASSERT_TRUE(frame && frame->Slot1());
    EXPECT_TRUE(frame->Slot1()->HasCustomOnClick());
    EXPECT_TRUE(frame->Slot1()->ActivateSlotItem()->labelModule->sceneObject()->activeSelf()) << "names shown";
    TakeCalls();
    Tap(frame->Slot1()->ActivateSlotItem()->buttonSlot);
    Settle();
    EXPECT_EQ(TakeCalls(), c.sent);
    EXPECT_EQ(shortened, c.shortened);
    page->Close();
    StepFrames(3);
    EXPECT_FALSE(root->GetOpened(typeid(Zov::Scene::Ui::Content::Lobby::Main::UiLobbyWorkBenchFrame)))
        << "the queues go with the page";
  }
}

// The table's last level, and a level at the top of its range (a bad record)
// with no level after it.
TEST_F(ModuleUpgradeTest, AModuleAtItsTopLevelShowsOnlyTheMaxText) {
  for (const int32_t level : {3, INT32_MAX}) {
    SCOPED_TRACE(level);
    Radar(level);
    auto page = OpenOnRadar();
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->labelMaxLevel->sceneObject()->activeSelf());
    EXPECT_EQ(page->labelMaxLevel->text(), ToLocalize(UiModuleUpgrade::kTextMaxLevel));
    EXPECT_FALSE(page->gridButtons->sceneObject()->activeSelf());
    EXPECT_FALSE(page->uiframeUiModuleUpgradeCondition->sceneObject()->activeSelf());
    page->Close();
    StepFrames(25);
  }
}

// A gold upgrade finishes at once: below the table's top level the page
// stays, on the next level, and only the top level sends the player back.
// With a free price a guide asking for the upgrade points at the gold button.
TEST_F(ModuleUpgradeTest, AGoldUpgradeStaysOnTheNextLevelUntilTheTop) {
  ASSERT_TRUE(TTable::Manager::game_config.LoadTable(R"([{"KEY":"GOLD_COST_PER_MINUTE","VALUE":"0"}])", false));
  struct Case {
    const char* name;
    int32_t level;
    bool leaves;
    const char* goal;  // the goal level shown after the answer
  };
  const Case cases[] = {{"from level 1 to 2 of 3", 1, false, "3"}, {"from level 2 to the top", 2, true, ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Radar(c.level);
    auto page = OpenOnRadar();
    ASSERT_TRUE(page && page->IsOpened());
    ASSERT_TRUE(page->buttonUpgradeGold->sceneObject()->activeInHierarchy());
    EXPECT_EQ(page->FindSceneObject("", "Upgradable"), page->buttonUpgradeGold->sceneObject())
        << "a free gold upgrade is what the guide points at";
    answers[kUpgradePath] = R"({"status":0,"module":{"module_id":"r","module_type":"radar","level":)" +
                            std::to_string(c.level + 1) +
                            R"(},"resource":{},"reward":{},"workbench":{"MU1":{},"MU2":{}},"item_list":[]})";
    const int mainBefore = ui->mainPageOpened;
    TakeCalls();
    Tap(page->buttonUpgradeGold);
    Settle();
    ASSERT_EQ(TakeCalls(), std::vector<std::string>{kUpgradePath});
    EXPECT_NE(bodies.back().find(R"("is_use_gold":1)"), std::string::npos) << bodies.back();
    EXPECT_EQ(ui->mainPageOpened, mainBefore + (c.leaves ? 1 : 0));
    if (!c.leaves) {
      EXPECT_TRUE(page->IsOpened());
      EXPECT_EQ(page->uiframeUiModuleFeature->LabelGoalLevel()->text(), c.goal);
    }
    if (page->IsOpened()) page->Close();
    StepFrames(3);
  }
  TTable::Manager::game_config.dicData.Clear();
}

// A module not built yet (level 0) is built in time only: the build caption
// and no gold button.
TEST_F(ModuleUpgradeTest, ABuildFromLevelZeroOffersOnlyTheTimeButton) {
  ASSERT_TRUE(TTable::Manager::module_radar.LoadTable(
      R"([{"KEY":"radar_00","TIME":60},{"KEY":"radar_01","TIME":3600},{"KEY":"radar_02"}])", false));
  Radar(0);
  auto page = OpenOnRadar();
  ASSERT_TRUE(page && page->IsOpened());
  EXPECT_EQ(page->labelUpgrade->text(), ToLocalize(UiModuleUpgrade::kTextBuild));
  EXPECT_FALSE(page->buttonUpgradeGold->sceneObject()->activeInHierarchy());
  EXPECT_TRUE(page->buttonUpgrade->isEnabled());
  EXPECT_EQ(page->uiframeUiModuleFeature->LabelGoalLevel()->text(), "1");
}

// The queue working on the page's module counts down on the time button and
// its end closes the page; the gold button is away meanwhile.
TEST_F(ModuleUpgradeTest, TheQueueWorkingOnTheModuleCountsDownAndItsEndClosesThePage) {
  auto benches = ZovTest::BenchWithRunningTask({.task_id = "w1", .task_type = "upgrade", .owner_module_id = "r",
                                                .related_module_id = "r", .workbench_type = 0,
                                                .time_start = 1'000'000 - 60, .time_end = 1'000'000 + 5});
  benches->MU2.workbench_type = 1;
  Post({benches});
  auto page = OpenOnRadar();
  ASSERT_TRUE(page && page->IsOpened());
  EXPECT_FALSE(page->buttonUpgradeGold->sceneObject()->activeInHierarchy());
  RunFor(2.0);
  const auto left = page->labelUpgradeTime->text();
  EXPECT_TRUE(left == "00:00:02" || left == "00:00:03") << left << ": the queue's time left, not the build time";
  RunFor(4.0);
  EXPECT_FALSE(page->IsOpened());
}

// Raising the command centre to the level where its base shield ends, while
// the shield is up, asks first; No sends nothing and gives the buttons back.
TEST_F(ModuleUpgradeTest, RaisingTheCentreToTheShieldsLastLevelAsksFirst) {
  ASSERT_TRUE(TTable::Manager::game_config.LoadTable(
      R"([{"KEY":"SHIELD_EXPIRE_COMMAND_CENTER_LV","VALUE":"6"},{"KEY":"CENTER_BASE_SHIELD_ITEM_KEY","VALUE":"7001"}])",
      false));
  ASSERT_TRUE(TTable::Manager::item_base.LoadTable(R"([{"KEY":7001},{"KEY":7002}])", false));
  auto shield = [](int32_t item) {
    std::vector<P::StationBuff> buffs;
    P::StationBuff buff;
    buff.id = "buff-" + std::to_string(item);
    buff.use_item_id = item;
    buff.start_time = 1'000'000 - 60;
    buff.end_time = 1'000'000 + 3600;
    buffs.push_back(buff);
    Post({std::make_shared<P::StationBuffs>(std::move(buffs))});
  };
  struct Case {
    const char* name;
    int32_t item;
    bool asked;
  };
  const Case cases[] = {{"the base shield is up", 7001, true}, {"another buff is up", 7002, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    shield(c.item);
    auto page = Zov::UI_::OpenContent<UiModuleUpgrade>(Zov::Data::Manager::Module::Get("cc"));
    StepFrames(3);
    ASSERT_TRUE(page && page->IsOpened());
    ASSERT_TRUE(page->buttonUpgrade->isEnabled());
    const size_t boxes = ui->boxes.size();
    TakeCalls();
    Tap(page->buttonUpgrade);
    Settle();
    if (c.asked) {
      ASSERT_EQ(ui->boxes.size(), boxes + 1);
      EXPECT_TRUE(ui->boxes.back().yesNo);
      EXPECT_EQ(ui->boxes.back().title, ToLocalize(UiModuleUpgrade::kTextBoxTitle));
      EXPECT_EQ(ui->boxes.back().message, Zov::Text::Format(ToLocalize(UiModuleUpgrade::kTextShieldWarning), 6));
      EXPECT_TRUE(TakeCalls().empty()) << "nothing before the answer";
      EXPECT_FALSE(page->buttonUpgrade->isEnabled());
      ui->CloseLast(Zov::Scene::Ui::Result::No);
      Settle();
      EXPECT_TRUE(TakeCalls().empty());
      EXPECT_TRUE(page->buttonUpgrade->isEnabled()) << "No gives the buttons back";
      Tap(page->buttonUpgrade);
      ui->CloseLast(Zov::Scene::Ui::Result::Yes);
      Settle();
    } else {
      EXPECT_EQ(ui->boxes.size(), boxes);
    }
    EXPECT_EQ(TakeCalls(), std::vector<std::string>{kUpgradePath});
    if (page->IsOpened()) page->Close();
    StepFrames(3);
  }
  TTable::Manager::game_config.dicData.Clear();
  TTable::Manager::item_base.dicData.Clear();
}

TEST_F(ModuleUpgradeTest, ALevelThatRaisesTheInfluenceSendsTwoIconsFlying) {
  using Zov::Data::Local::ToastMessage::ToastCategory;
  using Zov::Data::Local::ToastMessage::ToastMessage;
  Zov::Scene::Ui::Content::ToastMessage::RegisterFacadeToastViews();
  // The radar on screen in the home base, its level-2 row worth 500 more influence than level 1.
  ASSERT_TRUE(TTable::Manager::module_radar.LoadTable(
      R"([{"KEY":"radar_01","INF":1000},{"KEY":"radar_02","INF":1500},{"KEY":"radar_03","INF":1500}])", true));
  auto scene = Engine::SceneObject::Create("radar")->AddComponent<Zov::Scene::Lobby::Module::LobbyModule>();
  scene->SetModuleData(Zov::Data::Manager::Module::Get("r"));
  auto page = OpenOnRadar();
  ASSERT_TRUE(page && page->IsOpened());
  const int before = ToastMessage::GetDataCount(ToastCategory::OverlapEffect);
  auto done = [](int32_t level) {
    auto record = std::make_shared<P::radar_module>();
    record->module_id = "r";
    record->module_type = "radar";
    record->level = level;
    Post({std::make_shared<Zov::Data::Source::ResponseModuleUpgradeComplete>(record)});
  };
  done(2);
  EXPECT_EQ(ToastMessage::GetDataCount(ToastCategory::OverlapEffect), before + 2);
  // Level 3 brings no more influence: no icons.
  done(3);
  EXPECT_EQ(ToastMessage::GetDataCount(ToastCategory::OverlapEffect), before + 2);
  // A level at the bottom of its range (a bad record) has no level before it: no icons.
  done(INT32_MIN);
  EXPECT_EQ(ToastMessage::GetDataCount(ToastCategory::OverlapEffect), before + 2);
}

TEST_F(ModuleUpgradeTest, ThePageZoomsTheCameraOntoItsModuleAndClosingItBlendsBack) {
  using Zov::Scene::Display::Camera::SECameraLobby;
  auto rigObject = Engine::SceneObject::Create("LobbyCamera");
  rigObject->SetActive(false);
  auto cameraObject = Engine::SceneObject::Create("main_camera");
  cameraObject->transform()->SetParent(rigObject->transform(), false);
  auto camera = cameraObject->AddComponent<Engine::Camera>();
  camera->fieldOfView = 30.0f;
  auto rig = rigObject->AddComponent<Zov::Scene::Display::Camera::SECameraLobby_Normal>();
  rig->game_camera = camera;
  rig->pivot_camera = rigObject->transform();
  rigObject->SetActive(true);

  auto radarObject = Engine::SceneObject::Create("radar");
  radarObject->SetActive(false);
  auto radar = radarObject->AddComponent<Zov::Scene::Lobby::Module::LobbyModule>();
  auto pivot = Engine::SceneObject::Create("radar_zoom");
  pivot->transform()->SetParent(radarObject->transform(), false);
  pivot->transform()->localPosition(Engine::Vector3{0, 12, 20});
  Zov::Scene::Lobby::Module::CameraZoomInfo zoom;
  zoom.camera_zoom_fov = 42.0f;
  zoom.camera_zoom_pivot = pivot->transform();
  radar->zoom_info_list.push_back(zoom);
  radarObject->SetActive(true);
  radar->SetModuleData(Zov::Data::Manager::Module::Get("r"));

  auto page = OpenOnRadar();
  ASSERT_TRUE(page && page->IsOpened());
  EXPECT_TRUE(radar->IsZoomState()) << "the open upgrade page holds the zoom";
  EXPECT_TRUE(rig->IsModuleZoomState("r"));
  StepFrames(30);
  const auto at = camera->transform()->position();
  const auto target = pivot->transform()->position();
  EXPECT_NEAR(at.y, target.y, 1e-2);
  EXPECT_NEAR(at.z, target.z, 1e-2);
  EXPECT_FLOAT_EQ(camera->fieldOfView, 42.0f);

  page->Close();
  StepFrames(30);
  EXPECT_FALSE(radar->IsZoomState());
  EXPECT_EQ(rig->cur_state(), SECameraLobby::EState::Normal);
  EXPECT_FLOAT_EQ(camera->fieldOfView, 30.0f);
  EXPECT_TRUE(rig->IsSelectModule("r")) << "the module stays the camera's last zoom";
}

// A tap on a module that is not built yet and has no construction running
// opens the upgrade page on that module; once it is built and has docked, a
// tap opens its ring instead and no second page. The finger lands on the
// game view behind the screens, and the home-base camera picks the module's
// collider under it.
TEST_F(ModuleUpgradeTest, ATapOnAModuleNotYetBuiltOpensItsUpgradePage) {
  Zov::Data::StateSeamsOf().PlaySoundUI = [](int32_t) {};
  Zov::Scene::Lobby::LobbySeamsOf().ReportSelect = [](const std::string&) {};
  LobbyCameraTapTest::LobbyCameraTap finger;
  ASSERT_TRUE(finger.Install());
  // As its template makes it: the module, its animator and its state effect.
  Radar(0);
  auto radarObject = Engine::SceneObject::Create("radar");
  radarObject->AddComponent<Engine::Animator>();
  auto effect = radarObject->AddComponent<Zov::Scene::Lobby::ModuleStateEffect>();
  auto radar = radarObject->AddComponent<Zov::Scene::Lobby::Module::ModuleRadar>();
  radar->module_state_effect = effect;
  finger.Pickable(radar);
  Zov::Scene::Lobby::Module::Manager::AddModule("r", radar);
  StepFrames(2);
  auto tap = [&] { finger.Tap(radar, [this](double dt) { StepFrame(dt); }); };

  tap();
  auto page = Zov::UI_::GetTopContent<UiModuleUpgrade>();
  ASSERT_TRUE(page && page->IsOpened());
  EXPECT_EQ(page->ModuleId(), "r");
  EXPECT_EQ(radar->CommandOpenCount(), 0);
  page->Close();
  StepFrames(3);

  // Built: the module docks for a moment (taps wait), then taps open its ring.
  Radar(1);
  EXPECT_EQ(radar->MainState(), Zov::Scene::Lobby::Module::ModuleState::Docking);
  RunFor(2.0);
  EXPECT_EQ(radar->MainState(), Zov::Scene::Lobby::Module::ModuleState::Normal);
  const auto selected = radar->SelectCount();
  tap();
  EXPECT_EQ(radar->SelectCount(), selected + 1) << "the tap reached the module";
  EXPECT_FALSE(Zov::UI_::GetTopContent<UiModuleUpgrade>());
  EXPECT_EQ(radar->CommandOpenCount(), 1);
  Zov::Scene::Lobby::Module::Manager::Release_();
  finger.Uninstall();
  Zov::Scene::Lobby::LobbySeamsOf().ReportSelect = nullptr;
  Zov::Data::StateSeamsOf().PlaySoundUI = nullptr;
}

// The storage's safe amounts: a line per amount that either level has, the
// two levels' amounts added without wrapping even at the end of their range.
TEST_F(ModuleUpgradeTest, TheStoragesFeatureLinesListOnlyTheSafeAmountsEitherLevelHas) {
  ASSERT_TRUE(TTable::Manager::module_base.LoadTable(
      R"([{"KEY":"commandcenter","UPGRADE":1},{"KEY":"radar","UPGRADE":1},{"KEY":"storage","UPGRADE":1}])", false));
  ASSERT_TRUE(TTable::Manager::module_storage.LoadTable(
      R"([{"KEY":"storage_01","SAFE1":2147483647,"SAFE2":100,"SAFE4":0},
          {"KEY":"storage_02","SAFE1":2147483647,"SAFE2":0,"SAFE4":0},{"KEY":"storage_03"}])",
      false));
  Module<P::storage_module>("s", "storage", 1);
  auto page = Zov::UI_::OpenContent<UiModuleUpgrade>(Zov::Data::Manager::Module::Get("s"));
  StepFrames(3);
  ASSERT_TRUE(page && page->uiframeUiModuleFeature);
  std::vector<std::string> lines;
  for (const auto& line : page->uiframeUiModuleFeature->Lines()) {
    lines.push_back(line->labelName->text() + "|" + line->labelBefore->text() + "|" + line->labelAfter->text());
  }
  EXPECT_EQ(lines, (std::vector<std::string>{ToLocalize(100410) + "|2,147,483,647|2,147,483,647",
                                             ToLocalize(100411) + "|100|0"}));
  TTable::Manager::module_storage.dicData.Clear();
}


// What the next level changes, by module type: counts with separators except
// the lines whose values are plain integers, the laboratory's one text, and a
// ship factory's next grade with its best ship, or "-" past its last grade.
TEST_F(ModuleUpgradeTest, EachModuleTypesFeatureLines) {
  ASSERT_TRUE(TTable::Manager::module_base.LoadTable(
      R"([{"KEY":"commandcenter","UPGRADE":1,"_DESC1":100500},{"KEY":"radar","UPGRADE":1},
          {"KEY":"exchange","UPGRADE":1,"_DESC1":100501,"_DESC2":100502,"_DESC3":100503},
          {"KEY":"blackmarket","UPGRADE":1,"_DESC1":100504},
          {"KEY":"embassy","UPGRADE":1,"_DESC1":100505,"_DESC2":100506,"_DESC3":100507},
          {"KEY":"laboratory","UPGRADE":1},{"KEY":"shipfactory_1","UPGRADE":1}])",
      false));
  ASSERT_TRUE(TTable::Manager::module_exchange.LoadTable(
      R"([{"KEY":"exchange_01","FREE":1500,"MAX_SUPPLY":25000,"FEE":1200},
          {"KEY":"exchange_02","FREE":2500,"MAX_SUPPLY":30000,"FEE":1300}])",
      false));
  ASSERT_TRUE(TTable::Manager::module_blackmarket.LoadTable(
      R"([{"KEY":"blackmarket_01","FREE":1234},{"KEY":"blackmarket_02","FREE":2345}])", false));
  ASSERT_TRUE(TTable::Manager::module_embassy.LoadTable(
      R"([{"KEY":"embassy_01","SUPPORT_NUM":1000,"HELP_TIME":90,"MAX_SHIP":3000},
          {"KEY":"embassy_02","SUPPORT_NUM":1100,"HELP_TIME":120,"MAX_SHIP":4000}])",
      false));
  ASSERT_TRUE(TTable::Manager::module_laboratory.LoadTable(R"([{"KEY":"laboratory_01"},{"KEY":"laboratory_02"}])", false));
  // Grades 1, 2, 2: level 1's next grade comes at level 2; level 2 has none after it.
  ASSERT_TRUE(TTable::Manager::module_shipfactory_1.LoadTable(
      R"([{"KEY":"shipfactory_1_01","GRADE":1},{"KEY":"shipfactory_1_02","GRADE":2},
          {"KEY":"shipfactory_1_03","GRADE":2}])",
      false));
  ASSERT_TRUE(TTable::Manager::unit_ship.LoadTable(
      R"([{"KEY":101,"_NAME":100601,"GRADE":1,"KIND":1},{"KEY":102,"_NAME":100602,"GRADE":2,"KIND":1},
          {"KEY":103,"_NAME":100603,"GRADE":3,"KIND":1}])",
      false));
  Centre(5);
  Module<P::exchange_module>("x", "exchange", 1);
  Module<P::blackmarket_module>("b", "blackmarket", 1);
  Module<P::embassy_module>("e", "embassy", 1);
  Module<P::laboratory_module>("l", "laboratory", 1);
  Module<P::shipfactory_1_module>("f1", "shipfactory_1", 1);
  Module<P::shipfactory_1_module>("f2", "shipfactory_1", 2);
  const std::string per = ToLocalize(100111);
  struct Case {
    const char* module;
    std::vector<std::string> shown;  // "name|before|after" per line, "text:..." or "ship:title|feature"
  };
  const Case cases[] = {
      {"cc", {ToLocalize(100500) + "|5|6"}},
      {"x", {ToLocalize(100501) + "|1500|2500", ToLocalize(100502) + "|25,000|30,000",
             ToLocalize(100503) + "|1,200" + per + "|1,300" + per}},
      {"b", {ToLocalize(100504) + "|1234|2345"}},
      {"e", {ToLocalize(100505) + "|1000|1100", ToLocalize(100506) + "|90" + ToLocalize(101307) + "|120" + ToLocalize(101307),
             ToLocalize(100507) + "|3,000|4,000"}},
      {"l", {"text:" + ToLocalize(100914)}},
      {"f1", {"ship:" + ToLocalize(100602) + "|" + Zov::Text::Format(ToLocalize(103332), 2)}},
      {"f2", {"text:-"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.module);
    auto page = Zov::UI_::OpenContent<UiModuleUpgrade>(Zov::Data::Manager::Module::Get(c.module));
    StepFrames(3);
    ASSERT_TRUE(page && page->IsOpened() && page->uiframeUiModuleFeature);
    const auto& feature = *page->uiframeUiModuleFeature.Get();
    std::vector<std::string> shown;
    if (feature.labelTextFeature->sceneObject()->activeSelf()) shown.push_back("text:" + feature.labelTextFeature->text());
    if (feature.uiframeShipFeature->sceneObject()->activeSelf()) {
      shown.push_back("ship:" + feature.uiframeShipFeature->labelTitle->text() + "|" +
                      feature.uiframeShipFeature->labelFeature->text());
    }
    for (const auto& line : feature.Lines()) {
      if (!line->sceneObject()->activeSelf()) continue;
      shown.push_back(line->labelName->text() + "|" + line->labelBefore->text() + "|" + line->labelAfter->text());
    }
    EXPECT_EQ(shown, c.shown);
    page->Close();
    StepFrames(3);
  }
  TTable::Manager::module_exchange.dicData.Clear();
  TTable::Manager::module_blackmarket.dicData.Clear();
  TTable::Manager::module_embassy.dicData.Clear();
  TTable::Manager::module_laboratory.dicData.Clear();
  TTable::Manager::module_shipfactory_1.dicData.Clear();
  TTable::Manager::unit_ship.dicData.Clear();
}

// A mine's lines: its production per hour rounded up, and its capacity, the
// two levels' capacities added without wrapping at the end of their range.
TEST_F(ModuleUpgradeTest, AMinesFeatureLinesShowItsHourlyYieldAndItsCapacity) {
  ASSERT_TRUE(TTable::Manager::module_base.LoadTable(
      R"([{"KEY":"commandcenter","UPGRADE":1},{"KEY":"radar","UPGRADE":1},{"KEY":"mine_2","UPGRADE":1}])", false));
  ASSERT_TRUE(TTable::Manager::module_mine_2.LoadTable(
      R"([{"KEY":"mine_2_01","PRODUCTION":0.5,"MAX":2147483647},
          {"KEY":"mine_2_02","PRODUCTION":0.1001,"MAX":2147483647},{"KEY":"mine_2_03"}])",
      false));
  auto record = std::make_shared<P::mine_module>();
  record->module_id = "m";
  record->module_type = "mine";
  record->resource_type = "metal";
  record->level = 1;
  Zov::Data::Manager::Module::Resister(record);
  Post({record});
  auto page = Zov::UI_::OpenContent<UiModuleUpgrade>(Zov::Data::Manager::Module::Get("m"));
  StepFrames(3);
  ASSERT_TRUE(page && page->uiframeUiModuleFeature);
  std::vector<std::string> lines;
  for (const auto& line : page->uiframeUiModuleFeature->Lines()) {
    lines.push_back(line->labelBefore->text() + "|" + line->labelAfter->text());
  }
  EXPECT_EQ(lines, (std::vector<std::string>{"1,800|361", "2,147,483,647|2,147,483,647"}));
  TTable::Manager::module_mine_2.dicData.Clear();
}

}  // namespace
}  // namespace ModuleUpgradeTest
