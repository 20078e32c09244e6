// The home-base HUD's looks: the command ring over a module with four
// buttons, its root page and the two host pages of the 3D contents root, a
// module's plate with its upgrade countdown and as a wreck gauge, the
// speed-up popup over a running upgrade with three owned items, the task
// button with its red dot, the speech bubble with the idle laboratory's
// message, and the task panel over an upgrade, an idle laboratory and the
// attendance reward.
#include <memory>
#include <vector>

#include "core/time/timer.h"
#include "data/records/mission_records.h"
#include "data/records/module_records.h"
#include "data/records/task_records.h"
#include "data/state/base/inventory_targets.h"
#include "data/state/base/task_data.h"
#include "data/state/state_seams.h"
#include "data/store/categories/common.h"
#include "data/store/categories/module.h"
#include "data/store/categories/task.h"
#include "data/store/manager.h"
#include "data/tables/game_config_table.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/module_tables.h"
#include "lobby/module/lobby_module.h"
#include "lobby/module/ui_lobby_module_command.h"
#include "lobby/module/ui_lobby_module_hud.h"
#include "lobby/module/ui_lobby_module_state_icon.h"
#include "looks.h"
#include "platform/tween/tweener.h"
#include "platform/engine/scene_object.h"
#include "screens/base/lobby/ui_lobby_module_command_root.h"
#include "screens/base/lobby/ui_lobby_mine_move.h"
#include "screens/base/lobby/ui_lobby_station_state.h"
#include "screens/base/lobby/ui_lobby_work_bench_frame.h"
#include "screens/base/lobby/ui_to_field_shortcut.h"
#include "data/tables/system_tables.h"
#include "screens/base/popup/ui_popup_product_with_accelerate.h"
#include "screens/base/popup/ui_popup_shorten_time.h"
#include "screens/base/popup/ui_task_state_popup.h"
#include "support/work_bench_records.h"

namespace UiWidgetsTest {
namespace {

namespace P = Zov::Data::Source::Packet;
namespace Lobby = Zov::Scene::Ui::Content::Lobby;
using UiLobbyModuleCommandButtonBT = Lobby::UiLobbyModuleCommandButton::Type;

// A module whose ring holds four buttons.
class LookModule : public Zov::Scene::Lobby::Module::LobbyModule {
 protected:
  // Replaces the base class's choice of buttons and doesn't call it, so the ring's content doesn't
  // depend on the module's level or its running task. The buttons are added in the order of the
  // list.
  void SetCommandMenu(Lobby::UiLobbyModuleCommand& ring) override {
    for (UiLobbyModuleCommandButtonBT t : {UiLobbyModuleCommandButtonBT::Info, UiLobbyModuleCommandButtonBT::BuildAcc, UiLobbyModuleCommandButtonBT::BuildAccWithGold, UiLobbyModuleCommandButtonBT::StationBuff}) ring.SetNextButton(t);
  }
};

// A fixed moment in seconds. The looks that show running times set the timer to it and count their
// times from it, so a countdown starts from the same figure in each run.
constexpr int64_t kNow = 1'700'000'000;

// The storage upgrading on the first work bench, ten minutes to go.
void UpgradingStorage() {
  // Sync takes ticks, so the seconds are converted first. The clock is set before the records go
  // in, because the task's times below are relative to kNow.
  Vantel::Utility::Timer::Sync(Vantel::Utility::Timer::SecondsToTick(kNow));
  // Lets code that asks the seam for a module find it in the store by id. It is set anew at each
  // call and takes the place of any earlier handler.
  Zov::Data::StateSeamsOf().GetModule = [](const std::string& id) { return Zov::Data::Manager::Module::Get(id); };
  auto module = std::make_shared<P::storage_module>();
  module->module_id = "module-storage-1";
  module->module_type = "storage";
  module->level = 3;
  Zov::Data::Manager::Module::Resister(module);
  // Both module ids name the storage registered above; they tie the task to that module, and a
  // changed id would break the link. The upgrade runs 660 seconds in all, with 60 gone and 600
  // left.
  auto benches = ZovTest::BenchWithRunningTask({.task_id = "task-up", .task_type = "upgrade",
                                                .owner_module_id = "module-storage-1",
                                                .related_module_id = "module-storage-1", .workbench_type = 1,
                                                .time_start = kNow - 60, .time_end = kNow + 600});
  // Module and benches go out in one update, so anything that reacts to it finds the task and the
  // module it belongs to together.
  Zov::Data::Manager::UpdateSourceData({module, benches});
}

// An idle laboratory, and today's attendance reward waiting.
void IdleLaboratoryAndAttendance() {
  // The laboratory is idle because no task made in this file names it; nothing marks it as such.
  // Unlike UpgradingStorage, this function doesn't touch the clock.
  auto lab = std::make_shared<P::laboratory_module>();
  lab->module_id = "module-lab-1";
  lab->module_type = "laboratory";
  lab->level = 2;
  Zov::Data::Manager::Module::Resister(lab);
  Zov::Data::Manager::UpdateSourceData({lab, std::make_shared<P::OnAttendancecheckNotify>(3, 1, 0)});
}

// Lists the looks of the HUD. The lambdas run later, one for each drawn state, so each prepares
// the tables and records it wants itself; the ui_open table further down is loaded right here
// instead.
void AddBaseHudLooks(Looks& looks) {
  Lobby::RegisterLobbyHudFrames();
  // These frames take no data and are shown as they are made. Where::On3dRoot places a look under
  // the 3D contents root; entries without it use the default place.
  looks[typeid(Lobby::UiLobbyModule)] = {{"", Nothing, Where::On3dRoot}};
  looks[typeid(Lobby::UiLobbyRoamer)] = {{"", Nothing, Where::On3dRoot}};
  looks[typeid(Lobby::UiLobbyModuleCommandRoot)] = {{"", Nothing, Where::On3dRoot}};
  looks[typeid(Lobby::UiLobbyModuleCommand)] = {
      {"", [](const Ref<UiFrame>& f) {
         UpgradingStorage();
         // The ring needs a real module component, so one is attached to a scene object of its
         // own. It gets its data from the store before the menu is shown, which is why
         // UpgradingStorage has to run first.
         auto object = Engine::SceneObject::Create("storage");
         auto module = object->AddComponent<LookModule>();
         module->SetModuleData(Zov::Data::Manager::Module::Get("module-storage-1"));
         f.As<Lobby::UiLobbyModuleCommand>()->ShowCommandMenu(module);
       },
       Where::On3dRoot}};
  // The storage's plate: name and level, its upgrade's countdown row.
  looks[typeid(Lobby::UiLobbyModuleHud)] = {
      {"", [](const Ref<UiFrame>& f) {
         // The name row is loaded before the plate is set, since UpgradingStorage loads no tables.
         // The plate is then given the module's id, not the record, so that id must already be
         // registered.
         Zov::Table::Manager::module_base.LoadTable(R"([{"KEY":"storage","_NAME":100010,"UPGRADE":1}])", true);
         UpgradingStorage();
         auto anchor = Engine::SceneObject::Create("storage-hud");
         f.As<Lobby::UiLobbyModuleHud>()->Set(anchor->transform(), Engine::Vector3(0, 0, 0), "module-storage-1");
       },
       Where::On3dRoot},
      // The longest module name of the sample tables fits its plate.
      {"long_name", [](const Ref<UiFrame>& f) {
         // Differs from the look above only in the name id, 100001 in place of 100010.
         Zov::Table::Manager::module_base.LoadTable(R"([{"KEY":"storage","_NAME":100001,"UPGRADE":1}])", true);
         UpgradingStorage();
         auto anchor = Engine::SceneObject::Create("storage-hud");
         f.As<Lobby::UiLobbyModuleHud>()->Set(anchor->transform(), Engine::Vector3(0, 0, 0), "module-storage-1");
       },
       Where::On3dRoot},
      {"wreck", [](const Ref<UiFrame>& f) {
         // The wreck plate needs no module, table or clock: an anchor and the number passed in are
         // all it is given.
         auto anchor = Engine::SceneObject::Create("wreck-hud");
         f.As<Lobby::UiLobbyModuleHud>()->SetWreck(anchor->transform(), Engine::Vector3(0, 0, 0), 1.5f);
       },
       Where::On3dRoot}};
  looks[typeid(Zov::Scene::Ui::Content::Popup::ShortenTime::UiPopupShortenTime)] = {
      {"", [](const Ref<UiFrame>& f) {
         IconTemplates();
         Zov::Table::Manager::item_base.LoadTable(
             R"([{"KEY":12010001,"KIND":12,"CODE":1201,"_NAME":500002},{"KEY":12020001,"KIND":12,"CODE":1202,"_NAME":500002},
                 {"KEY":12020002,"KIND":12,"CODE":1202,"_NAME":500002}])",
             true);
         // VALUE is the seconds one item takes off: a minute, five minutes and an hour. Each KEY
         // must also have its row in item_base above.
         Zov::Table::Manager::item_use.LoadTable(
             R"([{"KEY":12010001,"VALUE":60},{"KEY":12020001,"VALUE":300},{"KEY":12020002,"VALUE":3600}])", true);
         auto inventory = std::make_shared<Zov::Data::Target::Inventory>();
         // The owned items add up to 300 + 300 + 7200 = 7800 seconds, against 600 left on the
         // upgrade. The five one-minute items and the five-minute one make exactly 600, while a
         // single one-hour item goes far beyond it.
         for (const auto& [id, count] : std::vector<std::pair<int32_t, int32_t>>{{12010001, 5}, {12020001, 1}, {12020002, 2}}) {
           // The id is stored twice, as the map's key and inside the item, and both come from the
           // same pair so that they can't differ.
           inventory->Items[id] = std::make_shared<Zov::Data::Target::Item>(Zov::Data::Target::Item{id, count});
         }
         // Inventory and cash are set as finished targets here, not published as packets like the
         // modules and benches.
         Zov::Data::Manager::Common::SetInventory(inventory);
         auto cash = std::make_shared<Zov::Data::Target::CashData>();
         cash->gold = 10;
         Zov::Data::Manager::Common::SetCash(cash);
         UpgradingStorage();
         auto benches = Zov::Data::Manager::Task::Workbenchs();
         // The benches can be read only after UpgradingStorage has published them. Should there be
         // none, the popup is given null instead of following a null pointer.
         f.As<Zov::Scene::Ui::Content::Popup::ShortenTime::UiPopupShortenTime>()->SetContent(benches ? benches->MU1 : nullptr);
       }}};

  // A badge over a module: the free finish of an upgrade, and the scenario mark.
  looks[typeid(Lobby::UiLobbyModuleStateIcon)] = {
      {"", [](const Ref<UiFrame>& f) {
         // The badge hangs on the anchor's transform, so a scene object is made for it. The
         // callback is empty because a look is only drawn and nothing presses the badge.
         auto anchor = Engine::SceneObject::Create("state-pivot");
         f.As<Lobby::UiLobbyModuleStateIcon>()->SetContent(anchor->transform(), "moduleState_accelerate", 0, [] {});
       },
       Where::On3dRoot},
      {"scenario", [](const Ref<UiFrame>& f) {
         // The scenario mark is set through its own method, which takes no icon name, only the
         // anchor and the callback.
         auto anchor = Engine::SceneObject::Create("state-pivot");
         f.As<Lobby::UiLobbyModuleStateIcon>()->SetInScenario(anchor->transform(), [] {});
       },
       Where::On3dRoot}};

  // The acceleration offer for a ship order: two items that cover it.
  looks[typeid(Zov::Scene::Ui::Content::Popup::ShortenTime::UiPopupProductWithAccelerate)] = {
      {"", [](const Ref<UiFrame>& f) {
         IconTemplates();
         Zov::Table::Manager::item_base.LoadTable(
             R"([{"KEY":12040001,"KIND":12,"CODE":1204,"_NAME":500002},{"KEY":12010001,"KIND":12,"CODE":1201,"_NAME":500002}])",
             true);
         Zov::Table::Manager::item_use.LoadTable(R"([{"KEY":12040001,"KIND":104,"VALUE":3600},{"KEY":12010001,"KIND":101,"VALUE":60}])",
                                                 true);
         Zov::Scene::Ui::Content::Popup::ShortenTime::UiPopupProductWithAccelerate::AccItemResult result;
         result.Items = {{12040001, 1}, {12010001, 3}};
         // The sum is given ready made and has to agree with the items: 1 x 3600 + 3 x 60 = 3780
         // seconds. That covers the 3700 the order takes, with 80 to spare.
         result.AccSeconds = 3780;
         result.ProductSeconds = 3700;
         f.As<Zov::Scene::Ui::Content::Popup::ShortenTime::UiPopupProductWithAccelerate>()->Set("factory-1", 1001, 5,
                                                                                                result);
       }}};

  looks[typeid(Zov::Scene::Ui::Content::Popup::ShortenTime::UiPopupShortenTimeAcquisition)] = {{"", Nothing}};

  // A metal mine a third full: the gauge.
  looks[typeid(Lobby::UiLobbyModuleStateIconMine)] = {
      {"", [](const Ref<UiFrame>& f) {
         // This look doesn't go through UpgradingStorage, so it sets the clock itself; the mine's
         // start time below only makes sense against kNow.
         Vantel::Utility::Timer::Sync(Vantel::Utility::Timer::SecondsToTick(kNow));
         // The key ends in the level with two digits, so "mine_2_01" goes with level 1 in the
         // record.
         Zov::Table::Manager::module_mine_2.LoadTable(R"([{"KEY":"mine_2_01","MAX":1000}])", true);
         Zov::Table::Manager::game_config.LoadTable(R"([{"KEY":"MINE_GET_RESOURCE_RATE","VALUE":"30"}])", true);
         auto record = std::make_shared<P::mine_module>();
         record->module_id = "mine-look";
         record->module_type = "mine";
         record->level = 1;
         record->resource_type = "metal";
         P::mine_module::Pps entry;
         // The time line has a single entry, begun 400 seconds ago at a rate of 1.0. That comes to
         // 400 against the MAX of 1000, enough for the gauge to be seen partly filled.
         entry.start_time = kNow - 400;
         entry.pps_base = 1.0;
         record->pps_time_line = {entry};
         Zov::Data::Manager::Module::Resister(record);
         Zov::Data::Manager::UpdateSourceData({record});
         auto anchor = Engine::SceneObject::Create("mine-pivot");
         f.As<Lobby::UiLobbyModuleStateIconMine>()->SetContent(anchor->transform(),
                                                                Zov::Data::Manager::Module::Get("mine-look"));
       },
       Where::On3dRoot}};

  namespace Main = Lobby::Main;
  // The first look is the button as made, with no data of its own. For the second the laboratory
  // and the reward are published first and the dot is refreshed after, so that it is worked out
  // from them.
  looks[typeid(Main::UiLobbyStationStateShortcutFrame)] = {
      {"", Nothing},
      {"reddot", [](const Ref<UiFrame>& f) {
         IdleLaboratoryAndAttendance();
         f.As<Main::UiLobbyStationStateShortcutFrame>()->RefreshRedDot();
       }}};
  // Built like the button's pair: the bubble as made, then again after Refresh has been called
  // over the published laboratory.
  looks[typeid(Main::UiLobbyStationStateSpeechBubbleFrame)] = {
      {"", Nothing},
      {"laboratory", [](const Ref<UiFrame>& f) {
         IdleLaboratoryAndAttendance();
         f.As<Main::UiLobbyStationStateSpeechBubbleFrame>()->Refresh();
       }}};
  looks[typeid(Zov::Scene::Ui::Content::Popup::TaskState::UiTaskStatePopup)] = {
      {"", [](const Ref<UiFrame>& f) {
         // One load brings the rows of both modules the panel shows, the upgrading storage and the
         // idle laboratory.
         Zov::Table::Manager::module_base.LoadTable(
             R"([{"KEY":"storage","_NAME":100010,"UPGRADE":1},{"KEY":"laboratory","_NAME":100024,"UPGRADE":1}])", true);
         UpgradingStorage();
         IdleLaboratoryAndAttendance();
         auto panel = f.As<Zov::Scene::Ui::Content::Popup::TaskState::UiTaskStatePopup>();
         // The three sections are filled one by one, each from data published just above: the
         // bench from the storage's upgrade, the research from the laboratory, the reward from the
         // attendance notice.
         panel->UpdateWorkbench();
         panel->UpdateTechResearch();
         panel->UpdateReward();
         // Drawn slid in: the few frames a look waits would catch the slide half way.
         if (panel->tweenpositionRoot) panel->tweenpositionRoot->duration = 0.01f;
       }}};

  // The build queues: the free one busy with the storage's upgrade, the paid
  // one locked; the slots alone, the frame, and the top-left menu holding
  // them with the task button and the bubble. Their condition slots read
  // their rows when they are made, before any fill.
  Zov::Table::Manager::ui_open.LoadTable(
      R"([{"KEY":11,"_NAME":102077,"UI_TYPE":"Zov.Scene.Ui.Content.Lobby.Main.UiLobbyWorkBenchSlot","NOT_OPEN":""},
          {"KEY":12,"_NAME":102077,"UI_TYPE":"Zov.Scene.Ui.Content.Lobby.Main.UiLobbyWorkBenchSlot","NOT_OPEN":""},
          {"KEY":13,"_NAME":100316,"UI_TYPE":"Zov.Scene.Ui.Content.Lobby.Main.UiLobbyStationStateShortcutFrame","NOT_OPEN":""},
          {"KEY":14,"_NAME":100316,"UI_TYPE":"Zov.Scene.Ui.Content.Lobby.Main.UiLobbyStationStateSpeechBubbleFrame","NOT_OPEN":""},
          {"KEY":15,"_NAME":101106,"UI_TYPE":"Zov.Scene.Ui.Content.Lobby.Main.UiToFieldShortcut","NOT_OPEN":""}])",
      true);
  // The slot's index picks the queue: 0 is the one busy with the storage, 1 the locked one. The
  // busy look publishes the upgrade before it sets the index; the locked look prepares nothing.
  looks[typeid(Main::UiLobbyWorkBenchSlot)] = {
      {"busy", [](const Ref<UiFrame>& f) {
         Zov::Table::Manager::module_base.LoadTable(R"([{"KEY":"storage","_NAME":100010,"UPGRADE":1}])", true);
         UpgradingStorage();
         auto slot = f.As<Main::UiLobbyWorkBenchSlot>();
         slot->SetSlotIndex(0);
         // Despite its name this call passes a setting in, and its result isn't used. The frame
         // below does the same through SetShowModuleName.
         slot->IsShowModuleName(true);
       }},
      {"locked", [](const Ref<UiFrame>& f) { f.As<Main::UiLobbyWorkBenchSlot>()->SetSlotIndex(1); }}};
  looks[typeid(Main::UiLobbyWorkBenchFrame)] = {
      {"", [](const Ref<UiFrame>& f) {
         Zov::Table::Manager::module_base.LoadTable(R"([{"KEY":"storage","_NAME":100010,"UPGRADE":1}])", true);
         UpgradingStorage();
         f.As<Main::UiLobbyWorkBenchFrame>()->SetShowModuleName(true);
       }}};
  looks[typeid(Main::UiToFieldShortcut)] = {{"", Nothing}};
  // The fill only publishes data and makes no call on the frame, which is why the parameter has no
  // name.
  looks[typeid(Main::UiLobbyMainFrameTopLeftMenu)] = {{"", [](const Ref<UiFrame>&) { IdleLaboratoryAndAttendance(); }}};

  // The move mode with no mine on screen, and the resource choice over an
  // empty slot with every resource open.
  looks[typeid(Lobby::UiLobbyMineMove)] = {{"", Nothing, Where::On3dRoot}};
  looks[typeid(Lobby::UiLobbyHudSelectMineType)] = {
      {"", [](const Ref<UiFrame>& f) {
         // The slot counts as empty because neither a resource type nor a level is set, unlike the
         // metal mine above. It is still registered and published, since SetContent is handed what
         // the store returns for its id.
         auto slot = std::make_shared<P::mine_module>();
         slot->module_id = "mine-slot-look";
         slot->module_type = "mine";
         Zov::Data::Manager::Module::Resister(slot);
         Zov::Data::Manager::UpdateSourceData({slot});
         auto anchor = Engine::SceneObject::Create("mine-slot-pivot");
         f.As<Lobby::UiLobbyHudSelectMineType>()->SetContent(Zov::Data::Manager::Module::Get("mine-slot-look"),
                                                              anchor->transform());
       },
       Where::On3dRoot}};
}

// Passes the function to LookArea while the program's globals are constructed; no other code in
// this file refers to the object.
const LookArea kBaseHud(AddBaseHudLooks);

}  // namespace
}  // namespace UiWidgetsTest
