// The task state panel as the player opens it from the home base: its
// sections in their order, the build queue's rows switching to the free
// finish as the clock runs, ship production with built and unbuilt
// factories, a row's button sliding the panel out while its action runs, the
// side tab, and the sections that hide or stay without their modules.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/time/timer.h"
#include "data/records/fleet_records.h"
#include "data/records/module_records.h"
#include "data/records/path_records.h"
#include "data/records/socket/notice_messages.h"
#include "data/state/base/fleet_targets.h"
#include "data/records/task_records.h"
#include "data/state/state_seams.h"
#include "data/store/categories/module.h"
#include "data/store/categories/task.h"
#include "data/store/local/local_seams.h"
#include "data/store/manager.h"
#include "data/tables/captain_tables.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "data/tables/module_tables.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/table.h"
#include "screens/base/lobby/ui_lobby_module_command_root.h"
#include "screens/base/popup/ui_popup_shorten_time.h"
#include "ui/widgets/item_info/ui_popup_shortcut_acquire.h"
#include "screens/base/popup/ui_task_state_popup.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_progress_bar.h"
#include "ui/kit/element_toggle.h"
#include "ui/widgets/hud/ui_fleet_icon.h"
#include "ui/widgets/common/common_fixture.h"
#include "support/work_bench_records.h"

namespace CommonWidgetsTest {
namespace {

namespace P = Zov::Data::Source::Packet;
namespace TaskState = Zov::Scene::Ui::Content::Popup::TaskState;
using TaskState::UiTaskStateItem;
using TaskState::UiTaskStatePopup;
using TaskState::UiTaskStateTitle;
using Zov::Extension::ToLocalize;

constexpr int64_t kNow = 1'700'000'000;

template <class W>
bool Shown(const Ref<W>& w) {
  return w && w->sceneObject()->activeInHierarchy();
}

class UiTaskStatePopupTest : public CommonFixture {
 protected:
  void SetUp() override {
    Zov::Scene::Ui::Content::Lobby::RegisterLobbyHudFrames();
    CommonFixture::SetUp();
    Clock(kNow);
    Zov::Data::Manager::Reset();
    Zov::Data::StateSeamsOf().GetModule = [](const std::string& id) { return Zov::Data::Manager::Module::Get(id); };
    ASSERT_TRUE(Zov::Table::Manager::game_config.LoadTable(R"([{"KEY":"CONSTRUCTION_FREE_TIME","VALUE":"300"}])", false));
    Open({"UiTaskStatePopup", "UiPopupShortenTime", "UiIconItem", "UiPopupShortcutAcquire"});
    Zov::Data::Local::LocalSeamsOf().RunShortcutNode = [this](const std::string& node, bool, std::function<void()>) {
      nodes.push_back(node);
    };
  }
  void TearDown() override {
    Zov::Data::Local::LocalSeamsOf().RunShortcutNode = nullptr;
    Zov::Data::Manager::Reset();
    Zov::Data::StateSeamsOf().GetModule = nullptr;
    Zov::Table::Manager::game_config.dicData.Clear();
    Zov::Table::Manager::module_base.dicData.Clear();
    Zov::Table::Manager::hero_base.dicData.Clear();
    Zov::Table::Manager::hero_list.dicData.Clear();
    CommonFixture::TearDown();
  }
  static void Clock(int64_t seconds) { Vantel::Utility::Timer::Sync(Vantel::Utility::Timer::SecondsToTick(seconds)); }
  template <class R>
  static std::shared_ptr<R> AddModule(const std::string& id, const std::string& type, int32_t level) {
    auto record = std::make_shared<R>();
    record->module_id = id;
    record->module_type = type;
    record->level = level;
    Zov::Data::Manager::Module::Resister(record);
    Zov::Data::Manager::UpdateSourceData({record});
    return record;
  }
  // The free queue upgrades the storage until `end`; the paid queue's period ended.
  static void Benches(int64_t end) {
    auto benches = ZovTest::BenchWithRunningTask({.task_id = "task-up", .task_type = "upgrade",
                                                  .owner_module_id = "storage-1", .related_module_id = "storage-1",
                                                  .workbench_type = 0, .time_start = kNow - 60, .time_end = end});
    benches->MU2.workbench_type = 1;
    benches->MU2.paid_workbench_end_time = kNow - 10;
    Zov::Data::Manager::UpdateSourceData({benches});
  }
  Ref<UiTaskStatePopup> OpenPanel() {
    auto popup = Zov::UI_::OpenPopUp<UiTaskStatePopup>(true, true);
    StepFrames(30);
    return popup;
  }
  static std::vector<Ref<UiTaskStateItem>> Rows(const Ref<UiTaskStateTitle>& section) {
    std::vector<Ref<UiTaskStateItem>> rows;
    if (!section) return rows;
    for (size_t i = 0; i < section->ActiveCount(); ++i) rows.push_back(section->Items()[i]);
    return rows;
  }
  static std::string Button(const Ref<UiTaskStateItem>& row) {
    return Shown(row->buttonAction) ? row->labelAction->text() : std::string();
  }

  std::vector<std::string> nodes;
};

TEST_F(UiTaskStatePopupTest, TheBuildQueueRowsSwitchToTheFreeFinishAsTheClockRuns) {
  // A table name unlike the type's text, so the row shows which one it used.
  ASSERT_TRUE(Zov::Table::Manager::module_base.LoadTable(R"([{"KEY":"storage","_NAME":100024,"UPGRADE":1}])", true));
  AddModule<P::storage_module>("storage-1", "storage", 3);
  Benches(kNow + 600);
  auto panel = OpenPanel();
  ASSERT_TRUE(panel);
  auto queue = panel->uiframeTaskstatetitle;
  ASSERT_TRUE(Shown(queue));
  EXPECT_EQ(queue->labelTitle->text(), ToLocalize(UiTaskStatePopup::kTextWorkbench));
  // The sections stack fleet first, then the build queue.
  const auto table = panel->tableStateRoot->transform();
  EXPECT_EQ(table->GetChild(0), panel->StateFleet->transform());
  EXPECT_EQ(table->GetChild(1), queue->transform());

  auto rows = Rows(queue);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0]->labelDescription->text().rfind("Lv.3 " + ToLocalize(100024) + " ", 0), 0u)
      << "level and the module table's name: " << rows[0]->labelDescription->text();
  EXPECT_TRUE(Shown(rows[0]->labelTimer));
  EXPECT_EQ(Button(rows[0]), ToLocalize(100037)) << "ten minutes left: the speed-up";
  EXPECT_EQ(rows[1]->labelDescription->text(), ToLocalize(102081)) << "the paid queue's period ran out";
  EXPECT_EQ(Button(rows[1]), ToLocalize(101668));

  // Five minutes before the end the row offers the free finish, with no data change.
  for (int64_t t = kNow + 290; t <= kNow + 302; ++t) {
    Clock(t);
    StepFrame(1.0);
  }
  rows = Rows(queue);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(Button(rows[0]), ToLocalize(102187));
}

TEST_F(UiTaskStatePopupTest, ARowButtonSlidesThePanelOutAndActsAtOnceAndTheSideTabCloses) {
  AddModule<P::storage_module>("storage-1", "storage", 3);
  Benches(kNow + 600);
  auto panel = OpenPanel();
  ASSERT_TRUE(panel);
  ASSERT_TRUE(Shown(panel->buttonSide)) << "shown once the slide-in ended";
  auto row = Rows(panel->uiframeTaskstatetitle).at(0);
  Tap(row->buttonAction);
  EXPECT_TRUE(panel->IsSliding()) << "the slide-out runs";
  EXPECT_FALSE(Shown(panel->buttonSide));
  // The speed-up opened at once; holding no item for it, it went on to where items are had.
  auto acquire = Zov::UI_::PopupPage()->GetOpened<Zov::Scene::Ui::Content::Popup::UiPopupShortcutAcquire>();
  ASSERT_TRUE(acquire) << "the speed-up's flow runs while the panel slides out";
  EXPECT_TRUE(acquire->IsOpened());
  StepFrames(30);
  EXPECT_FALSE(panel->IsOpened());

  // Opened again, the side tab slides it out and closes it.
  acquire->Close();
  StepFrames(25);
  panel = OpenPanel();
  ASSERT_TRUE(panel && panel->IsOpened());
  Tap(panel->buttonSide);
  EXPECT_TRUE(panel->IsOpened()) << "closes when the slide ends";
  StepFrames(30);
  EXPECT_FALSE(panel->IsOpened());
}

TEST_F(UiTaskStatePopupTest, SectionsFollowTheirModules) {
  // Two factories built (one idle, one done), two not built yet.
  AddModule<P::shipfactory_1_module>("f1", "shipfactory_1", 2);
  AddModule<P::shipfactory_2_module>("f2", "shipfactory_2", 1);
  AddModule<P::shipfactory_3_module>("f3", "shipfactory_3", 0);
  AddModule<P::shipfactory_4_module>("f4", "shipfactory_4", 0);
  auto task = std::make_shared<P::build_shipTaskNet>();
  task->task_id = "b";
  task->task_type = "build_ship";
  task->owner_module_id = "f2";
  task->time_start = kNow - 60;
  task->time_end = kNow - 1;
  task->origin_end_time = kNow - 1;
  Zov::Data::Manager::Task::Register(task);
  Zov::Data::Manager::UpdateSourceData({task});
  auto panel = OpenPanel();
  ASSERT_TRUE(panel);

  auto ships = Rows(panel->StateProduceShip);
  ASSERT_EQ(ships.size(), 4u);
  EXPECT_EQ(Button(ships[0]), ToLocalize(101854));
  EXPECT_FALSE(Shown(ships[0]->spriteRedDot));
  EXPECT_EQ(ships[1]->labelTimer->text(), ToLocalize(100346)) << "a finished build";
  EXPECT_EQ(Button(ships[1]), ToLocalize(101875));
  EXPECT_TRUE(Shown(ships[1]->spriteRedDot));
  for (const auto& unbuilt : {ships[2], ships[3]}) {
    EXPECT_TRUE(Shown(unbuilt->spriteIconWarn));
    EXPECT_NE(unbuilt->labelDescription->text().find("[fa6d51]"), std::string::npos);
    EXPECT_EQ(Button(unbuilt), ToLocalize(100102));
  }

  // No guild, no guild section; the rewards stay for the attendance row alone.
  EXPECT_FALSE(Shown(panel->StateGuild));
  ASSERT_TRUE(Shown(panel->StateReward));
  auto rewards = Rows(panel->StateReward);
  ASSERT_EQ(rewards.size(), 1u);
  EXPECT_EQ(rewards[0]->labelDescription->text(), ToLocalize(101388));
  // Sections without a module to show are left out.
  EXPECT_FALSE(Shown(panel->StateMaintenance));
  EXPECT_FALSE(Shown(panel->StateTurret));
}

// Folding a section hides (and so disables) its rows; unfolding must bring
// their countdowns back, and an end that passed while folded still acts.
TEST_F(UiTaskStatePopupTest, AFoldedSectionsRowsCountDownAgainOnceUnfolded) {
  AddModule<P::storage_module>("storage-1", "storage", 3);
  Benches(kNow + 600);
  auto panel = OpenPanel();
  ASSERT_TRUE(panel);
  auto queue = panel->uiframeTaskstatetitle;
  auto rows = Rows(queue);
  ASSERT_EQ(rows.size(), 2u);
  auto row = rows[0];
  const std::string before = row->labelTimer->text();
  Tap(queue->toggleFlipItems);
  ASSERT_FALSE(Shown(row->labelTimer)) << "folded";
  Tap(queue->toggleFlipItems);
  ASSERT_TRUE(Shown(row->labelTimer)) << "unfolded";
  for (int64_t t = kNow + 1; t <= kNow + 10; ++t) {
    Clock(t);
    StepFrame(1.0);
  }
  EXPECT_NE(row->labelTimer->text(), before) << "the countdown runs on after the fold";

  auto timer = Vantel::Utility::Timer::CreateFromSeconds(kNow, kNow + 30, 0);
  timer->Start();
  int ended = 0;
  row->SetContent(UiTaskStateItem::IconType::Default, "", "", "name", "", timer, "", nullptr, [&] { ++ended; }, false);
  Tap(queue->toggleFlipItems);
  for (int64_t t = kNow + 11; t <= kNow + 40; t += 5) {
    Clock(t);
    StepFrame(1.0);
  }
  EXPECT_EQ(ended, 0) << "nothing runs for a hidden row";
  Tap(queue->toggleFlipItems);
  EXPECT_EQ(ended, 1) << "the end that passed while folded acts once the row shows again";
  EXPECT_EQ(row->labelTimer->text(), "00:00:00");
  Tap(queue->toggleFlipItems);
  Tap(queue->toggleFlipItems);
  EXPECT_EQ(ended, 1) << "and only once";
}

// A fleet row: a scouting fleet shows the scout holder alone, another its
// fleet icon and sub-captain holder; battle notices of other fleets change
// nothing, one of the row's fleet shows the attacker's hit points, or the
// summaries' ship total when the attacker has no maximum.
TEST_F(UiTaskStatePopupTest, AFleetRowShowsItsKindOfFleetAndFollowsOnlyItsOwnBattles) {
  auto panel = OpenPanel();
  ASSERT_TRUE(panel);
  auto row = panel->uiframeTaskstatetitle->uiframeTaskstateitem;
  ASSERT_TRUE(row);
  ASSERT_TRUE(Zov::Table::Manager::hero_base.LoadTable(R"([{"KEY":"h_rin","LIST_KEY":"rin"}])", false));
  ASSERT_TRUE(Zov::Table::Manager::hero_list.LoadTable(R"([{"KEY":"rin","ICON":"rin_face"}])", false));
  const auto fleet = [](int32_t command) {
    auto record = std::make_shared<P::FleetInfo>();
    record->fleet_id = "f1";
    record->event_command = command;
    record->captain = std::make_shared<P::hero>();
    record->captain->hero_id = "h_rin";
    return std::make_shared<Zov::Data::Target::Fleet>(record);
  };
  // Switched on or off by the row (its holders sit in one another).
  const auto on = [](const auto& part) { return part && part->sceneObject()->activeSelf(); };
  ASSERT_TRUE(row->uiframeFleetIcon) << "the row's template binds its fleet icon";
  row->SetFleet(fleet(701));  // scouting
  EXPECT_TRUE(on(row->widgetIconRoot));
  EXPECT_FALSE(on(row->spriteSubCaptainRoot));
  EXPECT_FALSE(on(row->uiframeFleetIcon));
  EXPECT_FALSE(on(row->widgetIcon));
  row->SetFleet(fleet(401));
  EXPECT_FALSE(on(row->widgetIconRoot));
  EXPECT_TRUE(on(row->spriteSubCaptainRoot));
  EXPECT_TRUE(Shown(row->uiframeFleetIcon)) << "a fleet row shows its fleet's icon";
  EXPECT_EQ(row->uiframeFleetIcon->IconCaptain()->spriteName, "icon_captain_rin_face") << "filled from its fleet";
  EXPECT_FALSE(on(row->widgetIcon));
  EXPECT_EQ(row->spriteSubCaptainIcon->spriteName, "empty") << "no sub-captain";
  row->SetContent(UiTaskStateItem::IconType::Fleet, "", "", "fleet", "moving", nullptr, "", nullptr, nullptr, false);

  const auto battle = [](const std::string& fleetId, int32_t maxHp, int32_t hp) {
    auto b = std::make_shared<P::battle_in_MapEntity>();
    b->id = "b-" + fleetId;
    b->type = "battle_in";
    b->server_id = 1;
    b->location = {8, 8};
    b->extra_data.attacker.max_hp = maxHp;
    b->extra_data.attacker.hp = hp;
    for (int32_t ships : {30, 12}) {
      P::FleetSummary summary;
      summary.fleet_id = ships == 30 ? fleetId : "escort";
      summary.ship_total = ships;
      b->fleet_summaries.push_back(summary);
    }
    auto notice = std::make_shared<Zov::Net::Socket::Protocol::MAP_ENTITIES_ADD_NOTIFY>();
    notice->entities = {b};
    Zov::Data::Manager::UpdateSourceData({notice});
  };
  battle("f9", 100, 40);
  EXPECT_EQ(row->labelTimer->text(), "moving") << "another fleet's battle";
  battle("f1", 2000, 1500);
  EXPECT_EQ(row->labelTimer->text(), "1,500");
  ASSERT_TRUE(row->uiframeFleetIcon->progressbarHp);
  EXPECT_TRUE(Shown(row->uiframeFleetIcon->progressbarHp)) << "the icon's gauge shows the attacker's hit points";
  EXPECT_FLOAT_EQ(row->uiframeFleetIcon->progressbarHp->value(), 1500.0f);
  battle("f1", 0, 1500);
  EXPECT_EQ(row->labelTimer->text(), "42") << "no maximum: the ships of every summary";
}

TEST_F(UiTaskStatePopupTest, ARowShowsItsFixedTextOverItsTimerAndNoSlotIconWithoutANumber) {
  auto panel = OpenPanel();
  ASSERT_TRUE(panel);
  auto row = panel->uiframeTaskstatetitle->uiframeTaskstateitem;
  ASSERT_TRUE(row);
  auto timer = Vantel::Utility::Timer::CreateFromSeconds(kNow, kNow + 100, 0);
  timer->Start();
  bool ended = false;
  row->SetContent(UiTaskStateItem::IconType::Slot, "", "", "name", "fixed", timer, "", nullptr, [&] { ended = true; },
                  false);
  EXPECT_FALSE(Shown(row->spriteIconSlot));
  EXPECT_EQ(row->labelTimer->text(), "fixed");
  for (int64_t t = kNow + 1; t <= kNow + 102; t += 10) {
    Clock(t);
    StepFrame(1.0);
  }
  EXPECT_EQ(row->labelTimer->text(), "fixed") << "no countdown under a fixed text";
  EXPECT_FALSE(ended);
  EXPECT_FALSE(Shown(row->buttonAction));

  // A row given a button label without an action keeps nothing of the
  // action its last content had.
  int acted = 0;
  row->SetContent(UiTaskStateItem::IconType::Default, "", "", "first", "", nullptr, "Go", [&] { ++acted; }, nullptr,
                  false);
  row->SetContent(UiTaskStateItem::IconType::Default, "", "", "second", "", nullptr, "Info", nullptr, nullptr, false);
  ASSERT_TRUE(Shown(row->buttonAction));
  Tap(row->buttonAction);
  EXPECT_EQ(acted, 0) << "the earlier content's action is gone";
}

}  // namespace
}  // namespace CommonWidgetsTest
