// The fleet list from its template as the player sees it: entries per fleet in
// arrival order, the slide up when one comes home, the fold toggle remembered
// across panels, the guide look-up; each entry's row and action by the
// fleet's command, its recall after the OK and the call that fits, and the
// battle notices on its bars and banner.
#include <gtest/gtest.h>

#include "core/pool/storage.h"
#include "core/time/timer.h"
#include "core/x/x_date_time.h"
#include "platform/widgets/table.h"
#include "data/records/fleet_records.h"
#include "data/records/path_records.h"
#include "data/records/socket/notice_messages.h"
#include "data/state/base/field_targets.h"
#include "data/store/manager.h"
#include "data/tables/manager.h"
#include "data/tables/to_localize.h"
#include "display/effect/fx_ui_frame_data.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/scene_object.h"
#include "platform/tween/tweener.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "data/store/local/local_seams.h"
#include "screens/field/fleets/ui_field_use_fleet_boost_or_return_item.h"
#include "screens/field/fleets/ui_fleet.h"
#include "screens/field/fleets/ui_fleet_slot.h"
#include "screens/field/fleets/ui_popup_assemble_list.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_progress_bar.h"
#include "ui/kit/element_toggle.h"
#include "support/count_effect_template.h"
#include "ui/widgets/common/common_fixture.h"
#include "ui/widgets/hud/ui_fleet_icon.h"

namespace FleetsTest {
namespace {

namespace P = Zov::Data::Source::Packet;
namespace T = Zov::Table;
using Engine::Ref;
using Zov::Extension::ToLocalize;
using Zov::Scene::Ui::Content::Field::Main::UiFleet;
using Zov::Scene::Ui::Content::Field::Main::UiFleetSlot;
using Command = P::FleetCarrierEntityCommand;

constexpr int64_t kNow = 1'000'000;

class FleetSlotTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiFleetSlot", "MessageBox", "UiFieldUseFleetBoostOrReturnItem"});
    ASSERT_TRUE(T::Manager::game_config.LoadTable(R"([{"KEY":"FIELD_ACTION_SLOT_BASE_VALUE","VALUE":"4"}])", false));
    Vantel::Utility::Timer::Sync(Vantel::Utility::Timer::SecondsToTick(kNow));
    UiFleetSlot::IsFoldedState() = false;
    Fleets({});
  }
  void TearDown() override {
    T::Manager::game_config.dicData.Clear();
    T::Manager::skill_hero.dicData.Clear();
    UiFleetSlot::IsFoldedState() = false;
    CommonFixture::TearDown();
  }
  static P::FleetInfo Fleet(const std::string& id, Command command, int64_t start = kNow - 10, int64_t end = kNow + 50) {
    P::FleetInfo f;
    f.fleet_id = id;
    f.entity_id = "e-" + id;
    f.event_command = static_cast<int32_t>(command);
    f.start_time = start;
    f.end_time = end;
    f.location = {12, 34};
    f.departure_ships["101"] = 30;
    f.departure_ships["102"] = 20;
    return f;
  }
  static void Fleets(std::vector<P::FleetInfo> fleets) {
    Zov::Data::Manager::UpdateSourceData({std::make_shared<P::FieldOperationSlotInfo>(std::move(fleets))});
  }
  Ref<UiFleetSlot> OpenPanel() {
    auto panel = Zov::UI_::Controllable()->OpenUiFrame<UiFleetSlot>(false);
    StepFrames(2);
    return panel;
  }
  static std::vector<std::string> Ids(const Ref<UiFleetSlot>& panel) {
    std::vector<std::string> ids;
    for (const auto& e : panel->ActivatedUiFleets()) ids.push_back(e->FleetInfo() ? e->FleetInfo()->FleetId() : "");
    return ids;
  }
  static float Y(const Ref<UiFleet>& entry) { return entry->transform()->localPosition().y; }
  static Ref<Zov::Scene::Ui::Content::Field::Main::UiFleetUnfolded> Row(const Ref<UiFleet>& entry) {
    return entry->uiframeUnfoldBattle->sceneObject()->activeSelf() ? entry->uiframeUnfoldBattle : entry->uiframeUnfold;
  }
};

TEST_F(FleetSlotTest, EntriesFollowTheFleetListAndSlideUpWhenOneComesHome) {
  auto panel = OpenPanel();
  ASSERT_TRUE(panel);
  // No fleet out: no toggle, the count against the slots, no entry.
  EXPECT_FALSE(panel->toggleFold->sceneObject()->activeSelf());
  EXPECT_EQ(panel->labelSlot->text(), "0/4");
  EXPECT_TRUE(panel->ActivatedUiFleets().empty());

  Fleets({Fleet("a", Command::MONSTER_BATTLE_DEPART), Fleet("b", Command::FIELD_OCCUPATION_EVENT),
          Fleet("c", Command::RESOURCE_PLANET_HARVEST_EVENT)});
  StepFrames(2);
  EXPECT_TRUE(panel->toggleFold->sceneObject()->activeSelf());
  EXPECT_EQ(panel->labelSlot->text(), "3/4");
  ASSERT_EQ(Ids(panel), (std::vector<std::string>{"a", "b", "c"}));
  const float h = static_cast<float>(panel->FleetUiHeight());
  const auto entries = panel->ActivatedUiFleets();
  EXPECT_EQ(Y(entries[2]), -2 * h) << "a new entry is placed on its row at once";

  // The middle one comes home: it leaves the list now, the pool after its
  // hide; the bottom one slides up over the reposition time.
  Fleets({Fleet("a", Command::MONSTER_BATTLE_DEPART), Fleet("c", Command::RESOURCE_PLANET_HARVEST_EVENT)});
  EXPECT_EQ(Ids(panel), (std::vector<std::string>{"a", "c"}));
  for (int i = 0; i < 12; ++i) StepFrame(0.05);
  EXPECT_LT(Y(entries[2]), -h);
  EXPECT_GT(Y(entries[2]), -2 * h);
  for (int i = 0; i < 12; ++i) StepFrame(0.1);
  EXPECT_EQ(Y(entries[2]), -h);
  EXPECT_EQ(panel->PooledCount(), 1u);
  EXPECT_FALSE(entries[1]->sceneObject()->activeSelf());

  // A fleet that comes next reuses the pooled entry, at the bottom.
  Fleets({Fleet("a", Command::MONSTER_BATTLE_DEPART), Fleet("c", Command::RESOURCE_PLANET_HARVEST_EVENT),
          Fleet("d", Command::SCOUT_DEPART)});
  StepFrames(2);
  EXPECT_EQ(panel->ActivatedUiFleets().back(), entries[1]);
  EXPECT_EQ(Y(entries[1]), -2 * h);

  // Guides: the n-th entry's body; an empty id the first; outside the list none.
  EXPECT_EQ(panel->FindSceneObject("FleetSlot", ""), entries[0]->buttonFoldingRoot->sceneObject());
  EXPECT_EQ(panel->FindSceneObject("FleetSlot", "2"), entries[1]->buttonFoldingRoot->sceneObject());
  EXPECT_FALSE(panel->FindSceneObject("FleetSlot", "-1"));
  EXPECT_FALSE(panel->FindSceneObject("FleetSlot", "3"));
  EXPECT_FALSE(panel->FindSceneObject("FleetSlot", "x"));
}

// One fold state for the process, which the statics' reset brings back to
// unfolded like every other static manager's state.
TEST(FleetSlotFoldState, TheStaticsResetUnfoldsIt) {
  UiFleetSlot::IsFoldedState() = true;
  Engine::StaticReset::ResetAll();
  EXPECT_FALSE(UiFleetSlot::IsFoldedState());
}

// The slide runs for its duration and then lets go of the frame loop.
TEST_F(FleetSlotTest, TheSlideEndsItsFrameCallbackWithItsPeriod) {
  auto panel = OpenPanel();
  ASSERT_TRUE(panel);
  panel->repositionDuration = 3.0f;
  // A fleet at its target: no time bar of its own runs.
  Fleets({Fleet("a", Command::FIELD_OCCUPATION_EVENT)});
  StepFrames(2);
  ASSERT_EQ(panel->ActivatedUiFleets().size(), 1u);
  for (int i = 0; i < 20; ++i) StepFrame(0.1);
  const size_t sliding = Engine::FrameLoop::Main().CallbackCount(Engine::Phase::Update);
  for (int i = 0; i < 20; ++i) StepFrame(0.1);
  EXPECT_EQ(Engine::FrameLoop::Main().CallbackCount(Engine::Phase::Update), sliding - 1);
  EXPECT_EQ(panel->ActivatedUiFleets()[0]->transform()->localPosition().y, 0.0f);
}

// The store emptied while the panel was closed (a new session starts from an
// empty store, with no change to tell): as the panel opens again, none of its
// last opening's entries shows, sliding away or not; they are back in the
// pool, each once, for the next fleets.
TEST_F(FleetSlotTest, EntriesOfTheLastOpeningDoNotSlideAwayBeforeThePlayerWhenThePanelOpens) {
  Fleets({Fleet("a", Command::MONSTER_BATTLE_DEPART), Fleet("b", Command::SCOUT_DEPART)});
  auto panel = OpenPanel();
  ASSERT_TRUE(panel);
  const auto entries = panel->ActivatedUiFleets();
  ASSERT_EQ(entries.size(), 2u);
  panel->Close();
  StepFrames(2);
  Zov::Data::Manager::Reset();

  auto again = Zov::UI_::Controllable()->OpenUiFrame<UiFleetSlot>(false);
  ASSERT_EQ(again, panel);
  EXPECT_TRUE(again->ActivatedUiFleets().empty());
  for (const auto& entry : entries) EXPECT_FALSE(entry->sceneObject()->activeSelf()) << "no entry slides away";
  EXPECT_EQ(again->PooledCount(), 2u);
  for (int i = 0; i < 30; ++i) StepFrame(0.1);
  EXPECT_EQ(again->PooledCount(), 2u) << "each entry goes back once";
}

// Closed, the panel still follows the fleet list: a fleet sent out meanwhile
// has its entry, on its row, before the panel opens again.
TEST_F(FleetSlotTest, AFleetSentWhileThePanelIsClosedHasItsEntryAtTheNextOpening) {
  Fleets({Fleet("a", Command::MONSTER_BATTLE_DEPART)});
  auto panel = OpenPanel();
  ASSERT_EQ(Ids(panel), std::vector<std::string>{"a"});
  panel->Close();
  StepFrames(2);
  Fleets({Fleet("a", Command::MONSTER_BATTLE_DEPART), Fleet("b", Command::SCOUT_DEPART)});
  EXPECT_EQ(Ids(panel), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(panel->labelSlot->text(), "2/4");
  auto again = OpenPanel();
  ASSERT_EQ(again, panel);
  EXPECT_EQ(Ids(again), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(Y(again->ActivatedUiFleets()[1]), -static_cast<float>(again->FleetUiHeight()));
}

TEST_F(FleetSlotTest, TheFoldIsRememberedAcrossPanelsAndFoldsEveryEntry) {
  Fleets({Fleet("a", Command::MONSTER_BATTLE_DEPART), Fleet("b", Command::FIELD_OCCUPATION_EVENT)});
  auto panel = OpenPanel();
  ASSERT_EQ(panel->ActivatedUiFleets().size(), 2u);
  for (int i = 0; i < 10; ++i) StepFrame(0.1);
  Tap(panel->toggleFold);
  EXPECT_TRUE(UiFleetSlot::IsFoldedState());
  for (const auto& entry : panel->ActivatedUiFleets()) {
    EXPECT_TRUE(entry->IsFolded());
    EXPECT_TRUE(entry->FleetIcon()->tableGaugeRoot->sceneObject()->activeSelf()) << "folded: the badge's gauges";
  }
  // Another panel starts folded.
  auto second = OpenPanel();
  ASSERT_TRUE(second);
  EXPECT_TRUE(second->toggleFold->IsToggle());
  for (const auto& entry : second->ActivatedUiFleets()) EXPECT_TRUE(entry->IsFolded());
}

TEST_F(FleetSlotTest, TheRowAndItsActionFollowTheCommand) {
  const struct {
    Command command;
    bool assemble;
    std::string status;  // "" : the status text
    int32_t caption;     // 0: no button
    std::string call;    // after OK, the recall's path ("" none)
  } cases[] = {
      {Command::MONSTER_BATTLE_DEPART, false, "X 12 : Y 34", 100396, ""},
      {Command::ASSEMBLE_JOIN_DEPART, true, "X 12 : Y 34", 104521, ""},
      {Command::FIELD_OCCUPATION_EVENT, false, "X 12 : Y 34", 103048, "/api/user/account/battle/field_occupation_return"},
      {Command::STATION_DEFENCE_SUPPORT_EVENT, false, "X 12 : Y 34", 103048,
       "/api/user/account/battle/defence_support_return"},
      {Command::GUILD_BUILDING_CONSTRUCT, false, "", 103048, "/api/user/account/battle/defence_support_return"},
      {Command::OCCUPATION_PLANET_BUILDING_CONSTRUCT, false, "", 103048,
       "/api/user/account/battle/defence_support_return"},
      {Command::GUILD_BUILDING_ATTACK, false, "", 103048,
       "/api/user/account/battle/guild_building_destruct_return"},
      {Command::RESOURCE_PLANET_HARVEST_EVENT, false, "", 103048, "/api/user/account/battle/harvest_fleet_return"},
      {Command::OCCUPATION_PLANET_TRADE_EVENT, false, "", 103048,
       "/api/user/account/battle/field_occupation_return"},
      {Command::RETURN_FLEET_MOVE, false, "", 100396, ""},
      {Command::ASSEMBLE_DEPART_WAIT, false, "", 104521, ""},
      {Command::MONSTER_BATTLE_IN, false, "", 0, ""},
  };
  auto panel = OpenPanel();
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.command));
    auto fleet = Fleet("f", c.command);
    fleet.is_assemble = c.assemble;
    Fleets({fleet});
    StepFrames(2);
    for (int i = 0; i < 4; ++i) StepFrame(0.1);
    ASSERT_EQ(panel->ActivatedUiFleets().size(), 1u);
    auto entry = panel->ActivatedUiFleets()[0];
    auto row = Row(entry);
    EXPECT_EQ(row == entry->uiframeUnfoldBattle, c.command == Command::MONSTER_BATTLE_IN);
    if (!c.status.empty()) {
      EXPECT_EQ(row->labelStatus->text(), c.status);
    }
    if (c.caption == 0) {
      EXPECT_FALSE(row->buttonAction->sceneObject()->activeSelf());
      // The battle bar starts from the ship total.
      EXPECT_EQ(row->labelAmount->text(), "50 / 50");
    } else {
      EXPECT_EQ(row->labelAction->text(), ToLocalize(c.caption));
    }
    if (c.caption == 103048) {
      TakeCalls();
      Tap(row->buttonAction);
      ASSERT_EQ(ui->boxes.size(), 1u);
      EXPECT_EQ(ui->boxes.back().message, ToLocalize(102191));
      ui->CloseLast(Zov::Scene::Ui::Result::Closed);
      Settle();
      EXPECT_TRUE(TakeCalls().empty()) << "closing the box sends nothing";
      Tap(row->buttonAction);
      ui->CloseLast(Zov::Scene::Ui::Result::Ok);
      Settle();
      ASSERT_EQ(TakeCalls(), (std::vector<std::string>{c.call}));
      if (c.call.find("field_occupation") != std::string::npos) {
        EXPECT_NE(bodies.back().find("[12,34]"), std::string::npos) << bodies.back();
      }
      EXPECT_NE(bodies.back().find("e-f"), std::string::npos) << bodies.back();
      ui->boxes.clear();
    }
    Fleets({});
    for (int i = 0; i < 6; ++i) StepFrame(0.1);
  }
}

// The recall box stays open while records arrive: the OK recalls the fleet
// the player was asked about, by the command it has at that moment, even when
// its pooled entry has meanwhile been handed to another fleet.
TEST_F(FleetSlotTest, TheRecallAfterTheOkActsOnTheFleetItWasAskedFor) {
  auto panel = OpenPanel();
  auto settle = [this] {
    for (int i = 0; i < 10; ++i) StepFrame(0.1);
  };
  // The same fleet's command changes under the box: the call follows the new command.
  Fleets({Fleet("a", Command::FIELD_OCCUPATION_EVENT)});
  settle();
  auto row = Row(panel->ActivatedUiFleets().at(0));
  Tap(row->buttonAction);
  ASSERT_EQ(ui->boxes.size(), 1u);
  Fleets({Fleet("a", Command::RESOURCE_PLANET_HARVEST_EVENT)});
  settle();
  TakeCalls();
  ui->CloseLast(Zov::Scene::Ui::Result::Ok);
  Settle();
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"/api/user/account/battle/harvest_fleet_return"}));
  EXPECT_NE(bodies.back().find("e-a"), std::string::npos) << bodies.back();
  ui->boxes.clear();

  // The fleet comes home and its entry goes to another fleet before the OK.
  auto entry = panel->ActivatedUiFleets().at(0);
  Tap(Row(entry)->buttonAction);
  ASSERT_EQ(ui->boxes.size(), 1u);
  Fleets({});
  settle();
  Fleets({Fleet("b", Command::STATION_DEFENCE_SUPPORT_EVENT)});
  settle();
  ASSERT_EQ(panel->ActivatedUiFleets().at(0), entry) << "the pooled entry shows the new fleet";
  TakeCalls();
  ui->CloseLast(Zov::Scene::Ui::Result::Ok);
  Settle();
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"/api/user/account/battle/harvest_fleet_return"}));
  EXPECT_NE(bodies.back().find("e-a"), std::string::npos) << bodies.back();
  EXPECT_EQ(bodies.back().find("e-b"), std::string::npos) << bodies.back();
}

TEST_F(FleetSlotTest, ACommandChangeWhileUnfoldedSlidesTheRowAwayAndBack) {
  Fleets({Fleet("a", Command::RESOURCE_PLANET_DEPART)});
  auto panel = OpenPanel();
  auto entry = panel->ActivatedUiFleets().at(0);
  for (int i = 0; i < 5; ++i) StepFrame(0.1);
  auto fold = entry->tweenpositionFoldingRoot;
  EXPECT_EQ(entry->transform()->Find("foldingRoot")->localPosition().x, fold->to.x) << "shown";

  Fleets({Fleet("a", Command::RESOURCE_PLANET_HARVEST_EVENT)});
  StepFrame(0.1);
  // Still the old row while it slides away.
  EXPECT_EQ(entry->uiframeUnfold->labelAction->text(), ToLocalize(100396));
  for (int i = 0; i < 3; ++i) StepFrame(0.1);
  EXPECT_EQ(entry->uiframeUnfold->labelAction->text(), ToLocalize(103048));
  for (int i = 0; i < 4; ++i) StepFrame(0.1);
  EXPECT_EQ(entry->transform()->Find("foldingRoot")->localPosition().x, fold->to.x) << "back in place";
}

// Folded, the row is not on screen: a command change rewrites it at once,
// with no slide away and back.
TEST_F(FleetSlotTest, WhileFoldedACommandChangeRewritesTheRowAtOnce) {
  Fleets({Fleet("a", Command::RESOURCE_PLANET_DEPART)});
  auto panel = OpenPanel();
  auto entry = panel->ActivatedUiFleets().at(0);
  for (int i = 0; i < 10; ++i) StepFrame(0.1);
  Tap(panel->toggleFold);
  for (int i = 0; i < 10; ++i) StepFrame(0.1);
  ASSERT_TRUE(entry->IsFolded());
  EXPECT_EQ(entry->uiframeUnfold->labelAction->text(), ToLocalize(100396));
  Fleets({Fleet("a", Command::RESOURCE_PLANET_HARVEST_EVENT)});
  EXPECT_EQ(entry->uiframeUnfold->labelAction->text(), ToLocalize(103048));
  EXPECT_TRUE(entry->IsFolded());
}

// The speed-up opens the boost popup for the fleet the entry shows; a rally
// under way shows its status on the guild battle page.
TEST_F(FleetSlotTest, TheSpeedUpOpensTheBoostPopupAndARallyUnderWayTheGuildBattle) {
  std::vector<std::string> nodes;
  Zov::Data::Local::LocalSeamsOf().RunShortcutNode = [&nodes](const std::string& node, bool, std::function<void()>) {
    nodes.push_back(node);
  };
  // The boost popup counts on the progress bar's clock too.
  XDateTime::Init(XDateTime::EpochToDateTime(kNow));
  auto panel = OpenPanel();
  Fleets({Fleet("a", Command::MONSTER_BATTLE_DEPART, kNow - 10, kNow + 70)});
  for (int i = 0; i < 6; ++i) StepFrame(0.1);
  Tap(Row(panel->ActivatedUiFleets().at(0))->buttonAction);
  StepFrames(25);
  auto boost = Zov::UI_::GetTopPopup<Zov::Scene::Ui::Content::Field::UiFieldUseFleetBoostOrReturnItem>();
  ASSERT_TRUE(boost && boost->IsOpened());
  EXPECT_EQ(boost->entity_id, "e-a");
  EXPECT_EQ(boost->end_time, XDateTime::EpochToDateTime(kNow + 70));
  EXPECT_TRUE(nodes.empty());
  boost->Close();
  StepFrames(25);

  auto rally = Fleet("r", Command::ASSEMBLE_JOIN_DEPART);
  rally.is_assemble = true;
  Fleets({rally});
  for (int i = 0; i < 6; ++i) StepFrame(0.1);
  TakeCalls();
  Tap(Row(panel->ActivatedUiFleets().at(0))->buttonAction);
  Settle();
  EXPECT_EQ(nodes, std::vector<std::string>{UiFleet::kGuildBattleNode});
  EXPECT_TRUE(TakeCalls().empty()) << "no wait list is asked for a rally under way";
  Zov::Data::Local::LocalSeamsOf().RunShortcutNode = nullptr;
}

TEST_F(FleetSlotTest, TimeModeEndsOnItsOwnAndAPassedEndFillsTheBar) {
  Fleets({Fleet("a", Command::MONSTER_BATTLE_DEPART, kNow - 10, kNow + 2)});
  auto panel = OpenPanel();
  auto row = Row(panel->ActivatedUiFleets().at(0));
  EXPECT_TRUE(row->IsTimeUpdating());
  StepFrame(0.1);
  EXPECT_EQ(row->labelAmount->text().empty(), false);
  // Past its end (2 s away) the row stops its updater by itself, the bar full.
  for (int i = 0; i < 30 && row->IsTimeUpdating(); ++i) StepFrame(0.1);
  EXPECT_FALSE(row->IsTimeUpdating());
  EXPECT_EQ(row->progressbarGauge->value(), XDateTime::EpochToDateTime(kNow + 2).Ticks());
  row->SetAmount("kept");
  // An end that has passed: a full bar, the amount left as it was, no updater.
  const auto start = XDateTime::EpochToDateTime(kNow - 100);
  const auto end = XDateTime::EpochToDateTime(kNow - 1);
  row->SetProgressBar(start, end);
  EXPECT_FALSE(row->IsTimeUpdating());
  EXPECT_EQ(row->labelAmount->text(), "kept");
  EXPECT_EQ(row->progressbarGauge->value(), end.Ticks());
}

TEST_F(FleetSlotTest, BattleNoticesDriveTheBarsAndQueueTheCaptainsSkills) {
  ASSERT_TRUE(T::Manager::skill_hero.LoadTable(
      R"([{"KEY":"s1","_NAME":300002,"ABILITY_KEY":7},{"KEY":"s2","_NAME":300004,"ABILITY_KEY":8}])", false));
  Fleets({Fleet("a", Command::MONSTER_BATTLE_IN)});
  auto panel = OpenPanel();
  auto entry = panel->ActivatedUiFleets().at(0);
  for (int i = 0; i < 4; ++i) StepFrame(0.1);

  auto battle = std::make_shared<P::battle_in_MapEntity>();
  battle->id = "b-1";
  P::FleetSummary mine;
  mine.fleet_id = "a";
  mine.hero_id = "h1";
  battle->fleet_summaries = {mine};
  battle->extra_data.attacker.max_hp = 1000;
  battle->extra_data.attacker.hp = 400;
  battle->extra_data.attacker.damage = 0;
  auto trigger = [](const std::string& captain, const std::string& key) {
    P::battle_in_MapEntity::ExtraData::Fighter::TriggerSkill t;
    t.captain_id = captain;
    t.trigger_key = key;
    return t;
  };
  // The same skill twice is one banner; another captain's and an unknown key count for nothing.
  battle->extra_data.attacker.trigger_list = {trigger("h1", "7"), trigger("h1", "7"), trigger("h1", "8"),
                                              trigger("h9", "7"), trigger("h1", "99")};
  auto notice = std::make_shared<Zov::Net::Socket::Protocol::MAP_ENTITIES_ADD_NOTIFY>();
  notice->entities = {battle};
  Zov::Data::Manager::UpdateSourceData({notice});

  EXPECT_EQ(entry->uiframeUnfoldBattle->labelAmount->text(), "400 / 1,000");
  EXPECT_EQ(entry->uiframeUnfoldBattle->progressbarGauge->max(), 1000);
  // One banner after the other, each held for its hang time between slide and fade.
  std::vector<std::string> shown;
  for (int i = 0; i < 40; ++i) {
    StepFrame(0.05);
    const std::string name = entry->labelTriggerSkillName->text();
    if (shown.empty() || shown.back() != name) shown.push_back(name);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{ToLocalize(300002), ToLocalize(300004)}));

  // The entry's next Set keeps the notice's bar.
  Fleets({Fleet("a", Command::MONSTER_BATTLE_IN)});
  StepFrames(2);
  EXPECT_EQ(entry->uiframeUnfoldBattle->labelAmount->text(), "400 / 1,000");

  // A defeated path tints the badge's captain black.
  auto path = std::make_shared<P::path_MapEntity>();
  path->id = "p-1";
  path->fleet_summaries = {mine};
  path->is_defeated = true;
  auto pathNotice = std::make_shared<Zov::Net::Socket::Protocol::MAP_ENTITIES_ADD_NOTIFY>();
  pathNotice->entities = {path};
  Zov::Data::Manager::UpdateSourceData({pathNotice});
  EXPECT_EQ(entry->FleetIcon()->spriteIconCaptain->color, Engine::Color::black());
}

// What a battle notice gives the entry: both HP displays whenever it carries
// the entry's fleet among its own; the damage number only for damage and an
// unfolded entry; the captains' skills only unfolded, damage or not; nothing
// for a notice whose own fleets are others. Disabling the entry puts a
// running banner back where it hides.
TEST_F(FleetSlotTest, ABattleNoticeFeedsTheEntryByFoldDamageAndWhoseFleetItCarries) {
  namespace Fx = Zov::Effect::EffectFrame;
  using Core_::Manager_::Storage_::Pool;
  ZovTest::RegisterCountEffectTemplate("FleetSlotTest/fx");
  Pool::SetBundleLoader([](int, const std::string&) { return Engine::TemplateResources::Load("FleetSlotTest/fx"); });
  ASSERT_TRUE(T::Manager::skill_hero.LoadTable(R"([{"KEY":"s1","_NAME":300002,"ABILITY_KEY":7}])", false));
  struct Case {
    const char* name;
    bool folded;
    const char* carrierFleet;  // the fleet among the notice's own
    int32_t damage;
    bool bars;                 // both HP displays take the notice's values
    bool number;               // a damage number plays
    bool banner;
  } cases[] = {
      {"unfolded, damage", false, "a", 50, true, true, true},
      {"unfolded, no damage", false, "a", 0, true, false, true},
      {"folded, damage", true, "a", 50, true, false, false},
      {"another fleet's notice", false, "other", 50, false, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    UiFleetSlot::IsFoldedState() = c.folded;
    Fleets({Fleet("a", Command::MONSTER_BATTLE_IN)});
    auto panel = OpenPanel();
    ASSERT_EQ(panel->ActivatedUiFleets().size(), 1u);
    auto entry = panel->ActivatedUiFleets().at(0);
    ASSERT_EQ(entry->IsFolded(), c.folded);
    for (int i = 0; i < 10; ++i) StepFrame(0.1);
    auto pivot = entry->transformLabelEffectPivot;
    const int effectsBefore = pivot->childCount();
    const float barBefore = entry->uiframeUnfoldBattle->progressbarGauge->max();
    entry->labelTriggerSkillName->text("");

    auto battle = std::make_shared<P::battle_in_MapEntity>();
    battle->id = "b-1";
    P::FleetSummary own;
    own.fleet_id = c.carrierFleet;
    own.hero_id = "h1";
    battle->fleet_summaries = {own};
    battle->extra_data.attacker.max_hp = 1000;
    battle->extra_data.attacker.hp = 400;
    battle->extra_data.attacker.damage = c.damage;
    P::battle_in_MapEntity::ExtraData::Fighter::TriggerSkill trigger;
    trigger.captain_id = "h1";
    trigger.trigger_key = "7";
    battle->extra_data.attacker.trigger_list = {trigger};
    auto notice = std::make_shared<Zov::Net::Socket::Protocol::MAP_ENTITIES_ADD_NOTIFY>();
    notice->entities = {battle};
    Zov::Data::Manager::UpdateSourceData({notice});

    if (c.bars) {
      EXPECT_EQ(entry->uiframeUnfoldBattle->progressbarGauge->max(), 1000);
      EXPECT_EQ(entry->uiframeUnfoldBattle->labelAmount->text(), "400 / 1,000");
      ASSERT_TRUE(entry->FleetIcon());
      EXPECT_EQ(entry->FleetIcon()->progressbarHp->value(), 400.0f);
    } else {
      EXPECT_EQ(entry->uiframeUnfoldBattle->progressbarGauge->max(), barBefore);
    }
    if (c.number) {
      ASSERT_EQ(pivot->childCount(), effectsBefore + 1);
      auto placed = pivot->GetChild(effectsBefore);
      EXPECT_EQ(placed->GetComponent<Fx::FrameData::FxUiUiTopResourceResourcesE01>()->labelValue->text(), "-50");
    } else {
      EXPECT_EQ(pivot->childCount(), effectsBefore);
    }
    StepFrame(0.05);
    StepFrame(0.05);
    EXPECT_EQ(entry->labelTriggerSkillName->text(), c.banner ? ToLocalize(300002) : "");
    if (c.banner) {
      // Hidden mid-banner: back at the banner's hiding place at once.
      auto slide = entry->tweenpositionTriggerSkillRoot;
      entry->sceneObject()->SetActive(false);
      EXPECT_FALSE(slide->enabled());
      EXPECT_EQ(slide->value(), slide->from);
      entry->sceneObject()->SetActive(true);
    }
    panel->Close();
    StepFrames(25);
  }
  Pool::SetBundleLoader(nullptr);
}

// A rally fleet waiting to leave: its status button looks the rally up among
// the target's waiting ones, asks for its members, and opens the rally's
// status page with the members and the rally that answer brings.
TEST_F(FleetSlotTest, TheRallyStatusButtonOpensTheStatusPageWithTheRallysMembers) {
  std::vector<std::string> opened;
  auto& seam = Zov::Scene::Ui::Content::Field::Popup::AssembleStatusSeams().OpenAssembleStatus;
  seam = [&opened](const std::vector<P::FleetInfo>& fleets, std::shared_ptr<P::AssembleInfo> rally, bool close) {
    opened.push_back((rally ? rally->id : std::string("none")) + " " + std::to_string(fleets.size()) +
                     (close ? " close" : " back"));
  };
  answers["/api/user/account/battle/get_assemble_wait_list"] =
      R"({"status":0,"assemble_wait_events":[{"id":"rally-0"},{"id":"rally-7"}]})";
  answers["/api/user/account/battle/get_assemble_member_list"] =
      R"({"status":0,"fleet_info":[{"fleet_id":"a"},{"fleet_id":"b"}],"assemble_event":{"id":"rally-7"}})";
  auto panel = OpenPanel();
  auto fleet = Fleet("f", Command::ASSEMBLE_DEPART_WAIT);
  fleet.event_id = "rally-7";
  Fleets({fleet});
  StepFrames(2);
  for (int i = 0; i < 4; ++i) StepFrame(0.1);
  ASSERT_EQ(panel->ActivatedUiFleets().size(), 1u);
  auto row = Row(panel->ActivatedUiFleets()[0]);
  TakeCalls();
  Tap(row->buttonAction);
  Settle();
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"/api/user/account/battle/get_assemble_wait_list",
                                                   "/api/user/account/battle/get_assemble_member_list"}));
  EXPECT_NE(bodies.back().find(R"("event_id":"rally-7")"), std::string::npos) << bodies.back();
  EXPECT_EQ(opened, std::vector<std::string>{"rally-7 2 back"});
  seam = nullptr;
}

}  // namespace
}  // namespace FleetsTest
