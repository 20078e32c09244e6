// The hostile targets and visit objects of the map as a player meets them: a
// touch opens the real information popup filled from the tables, its buttons
// are tapped, and what they lead to (the permission box, the laboratory, the
// dispatch page, the rally pages, the field search, the visit call) is
// recorded. The camps' and monsters' last words ride on their explosion, and
// a beacon carries one marker.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/pool/object_pool.h"
#include "core/time/timer.h"
#include "core/util/text/string_format.h"
#include "core/x/x_date_time.h"
#include "data/records/account_records.h"
#include "data/records/module_records.h"
#include "data/store/categories/module.h"
#include "data/records/fleet_records.h"
#include "data/state/base/fleet_targets.h"
#include "data/store/categories/common.h"
#include "data/store/account_state.h"
#include "data/store/categories/field.h"
#include "data/store/local/local_seams.h"
#include "data/tables/battle_tables.h"
#include "data/tables/captain_tables.h"
#include "data/tables/enemy_tables.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager.h"
#include "data/tables/skill_tables.h"
#include "data/tables/to_localize.h"
#include "display/display_manager.h"
#include "display/display_seams.h"
#include "field/structures/structures.h"
#include "field/structures/structures_fixture.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "field/hud/ui_field_npc_bubble.h"
#include "field/hud/ui_field_object_icons.h"
#include "field/hud/ui_field_object_text_effect.h"
#include "screens/field/popup/ui_popup_field_monster.h"
#include "screens/field/popup/ui_popup_field_visit_object.h"
#include "ui/hud/tooltip/ui_frame_tooltip.h"
#include "ui/hud/tooltip/ui_frame_tooltip_view.h"
#include "ui/widgets/world/ui_follow_target_in_game.h"

namespace HostileTargetsTest {
namespace {

using namespace StructuresTest;
using Object::EventCamp;
using Object::FreeCamp;
using Object::Monster;
using Object::VisitObject;
using Zov::Extension::ToLocalize;
using Zov::Scene::Ui::Content::Field::Popup::UiPopupFieldMonster;
using Zov::Scene::Ui::Content::Field::Popup::UiPopupFieldVisitObject;
using Zov::Scene::Ui::Result;

// Reads the same Timer clock that the tests advance with StepFrame, so a life limit written as
// NowEpoch() + 10 has run out after StepFrame(11.0).
int64_t NowEpoch() { return ::XDateTime::DateTimeToEpoch(Vantel::Utility::Timer::Now()); }

// Joins the real popups to the structures fixture through its seams, so that a touch on a target
// runs the whole path from record and table row to button action. Results land in three logs:
// opened, inherited, for pages and dispatches, played for effects and voices for voice keys. The
// logs keep growing within a test, so a test that checks a second action clears them first.
class HostileTargetsTest : public StructuresFixture {
 protected:
  // A popup, bubble, marker or tooltip view that a new test makes appear needs its template named
  // here.
  std::vector<std::string> ExtraFrames() const override {
    return {"UiPopupFieldMonster", "UiPopupFieldVisitObject", "UiFieldObjectSpeechBubble", "UiFieldObjectBeaconIcon",
            "UiFrameTooltipView"};
  }
  // The base fixture goes first, because the seams set here replace or add to what it leaves. The
  // tables come last, so each test starts with the same five groups and one dialogue.
  void SetUp() override {
    StructuresFixture::SetUp();
    auto& seams = Object::StructureSeams();
    seams.OpenHostileInfo = &UiPopupFieldMonster::OpenFor;
    seams.OpenVisitInfo = &UiPopupFieldVisitObject::OpenFor;
    seams.SetVisitCount = &UiPopupFieldVisitObject::SetVisitCountOn;
    // Logs the voice key alone and hands back an empty function in place of the one that fades a
    // voice out. These tests can therefore check which voice a popup starts, but not how it stops.
    Zov::Scene::Ui::Content::Field::Popup::FieldMonsterSeams().playVoice = [this](int32_t voiceKey, int32_t) {
      voices.push_back(voiceKey);
      return std::function<void(float, float)>();
    };
    auto& local = Zov::Data::Local::LocalSeamsOf();
    // Kept so that TearDown can put the earlier function back; the replacement captures this
    // fixture and must not outlive it.
    savedRun_ = local.RunShortcutNodeSetTo;
    local.RunShortcutNodeSetTo = [this](const std::string& node, const std::string& value) {
      opened.push_back("node " + node + " " + value);
    };
    // Effects come from pools of bare objects named after the effect.
    auto& display = Zov::Scene::Display::DisplaySeamsOf();
    savedEffect_ = display.GetPooledEffect;
    // Logs the name first, then makes the pool on the first request for that name. The prototype
    // is inactive and carries the effect's name, which lets a test recognise the explosion by the
    // start of its object's name.
    display.GetPooledEffect = [this](const std::string& name) {
      played.push_back(name);
      auto& pool = pools_[name];
      if (!pool) {
        auto prototype = Engine::SceneObject::Create(name);
        prototype->SetActive(false);
        pool = std::make_shared<Vantel::Framework::ObjectPool<Engine::SceneObject>>(prototype, 4);
      }
      return pool->GetPooledObject(nullptr, nullptr, nullptr);
    };
    display.LoadText = [](int, const std::string&) -> std::optional<std::string> { return std::nullopt; };
    // The built-in template has to be registered before the next line loads it by its resource
    // path.
    Zov::Scene::Display::DisplayManager::RegisterBuiltInTemplate();
    Engine::Instantiate(Engine::TemplateResources::Load(Zov::Scene::Display::DisplayManager::kResourcePath));
    // Camps and monsters of levels 0, 4, 5, 6 and 7; the dialogue rows give
    // one line per moment (the texts are any of the string table's).
    ASSERT_TRUE(Zov::Table::Manager::enemy_group.LoadTable(
        R"([{"KEY":"grp_00","LEVEL":0,"_NAME":101661,"_DESC":101662,"IMAGE":"npc_00"},
            {"KEY":"grp_04","LEVEL":4,"_NAME":101661,"_DESC":101662,"IMAGE":"npc_04","DIALOGUE":7},
            {"KEY":"grp_05","LEVEL":5,"_NAME":101661,"_DESC":101662,"IMAGE":"npc_05"},
            {"KEY":"grp_06","LEVEL":6,"_NAME":101661,"_DESC":101662,"IMAGE":"npc_06","DIALOGUE":7},
            {"KEY":"grp_07","LEVEL":7,"_NAME":101661,"_DESC":101662,"IMAGE":"npc_07","GUILD_PRESENT":920001}])",
        false));
    // First step of the dialogue lookup: a group's DIALOGUE names this row, and each column holds
    // the CODE of a line in the table below. For grp_04 a lost battle goes 7, then BATTLE_END_LOSE
    // 75, then text 101671.
    ASSERT_TRUE(Zov::Table::Manager::enemy_group_dialogue.LoadTable(
        R"([{"KEY":7,"BATTLE_START":71,"SKILL":72,"BATTLE_ING":73,"BATTLE_END_WIN":74,"BATTLE_END_LOSE":75}])", false));
    // Lines are found by CODE, not by KEY. Codes 71 to 73 share the text 101654, so a test can
    // tell the win line (101854) and the lose line (101671) from the rest, but not the first three
    // from each other.
    ASSERT_TRUE(Zov::Table::Manager::enemy_group_dialogue_group.LoadTable(
        R"([{"KEY":1,"CODE":71,"_DIALOGUE":101654},{"KEY":2,"CODE":72,"_DIALOGUE":101654},
            {"KEY":3,"CODE":73,"_DIALOGUE":101654},{"KEY":4,"CODE":74,"_DIALOGUE":101854},
            {"KEY":5,"CODE":75,"_DIALOGUE":101671}])",
        false));
  }
  // Tables, seams and the last kill are static and would carry over into the next test. Clearing
  // them here, including tables that single tests load, also covers a test that a failed ASSERT
  // ended early.
  void TearDown() override {
    Zov::Scene::Ui::Content::Field::Popup::FieldMonsterSeams().playVoice = nullptr;
    Zov::Table::Manager::hero_base.dicData.Clear();
    Zov::Table::Manager::skill_hero.dicData.Clear();
    Zov::Data::Local::LocalSeamsOf().RunShortcutNodeSetTo = savedRun_;
    Zov::Scene::Display::DisplaySeamsOf().GetPooledEffect = savedEffect_;
    Zov::Table::Manager::enemy_group.dicData.Clear();
    Zov::Table::Manager::enemy_group_dialogue.dicData.Clear();
    Zov::Table::Manager::enemy_group_dialogue_group.dicData.Clear();
    Zov::Table::Manager::battle_limit.dicData.Clear();
    Zov::Table::Manager::game_config.dicData.Clear();
    Zov::Data::Manager::Field::SetLastKillInfo(nullptr);
    // The pools go after the effect seam is restored, so no request can reach them any more, and
    // before the base fixture takes down the rest.
    pools_.clear();
    StructuresFixture::TearDown();
  }

  // Sets the cost, daily limit and attack type per battle key. A test may call it again to change
  // a key's row midway. The ASSERT leaves just this helper, so after a failed load the test itself
  // runs on.
  void Limits(const std::string& rows) { ASSERT_TRUE(Zov::Table::Manager::battle_limit.LoadTable(rows, false)); }

  // The default of 250 out of 1000 hit points is what the popup shows as "25.00%". Pass 0 for a
  // camp that has been beaten.
  static std::shared_ptr<P::free_camp_MapEntity> FreeCampOf(const std::string& id, const std::string& group,
                                                            int32_t hp = 250) {
    auto e = Entity<P::free_camp_MapEntity>("free_camp", id, 1, 30, 40);
    e->enemy_group = group;
    e->max_hp = 1000;
    e->current_hp = hp;
    return e;
  }
  // The record's level 30 differs on purpose from the 7 of its group row grp_07, so a test can
  // tell which of the two is used. A lifeLimit of 0 means the camp does not run out.
  static std::shared_ptr<P::event_camp_MapEntity> EventCampOf(const std::string& id, const std::string& subType,
                                                              int64_t lifeLimit) {
    auto e = Entity<P::event_camp_MapEntity>("event_camp", id, 1, 12, 13);
    e->enemy_group = "grp_07";
    e->level = 30;
    e->max_hp = 100;
    e->current_hp = 100;
    e->sub_type = subType;
    e->life_limit_time = lifeLimit;
    return e;
  }
  // Has neither sub type nor life limit; a test that needs one sets it on the record before
  // showing the monster.
  static std::shared_ptr<P::monster_MapEntity> MonsterOf(const std::string& id, const std::string& group) {
    auto e = Entity<P::monster_MapEntity>("monster", id, 1, 5, 6);
    e->enemy_group = group;
    return e;
  }

  // A touch on the target, and the popup it opened.
  template <class TPopup>
  Ref<TPopup> Touch(const Ref<Object::PopupTarget>& target) {
    // Selecting the target stands for the touch; the two frames let the popup finish opening
    // before it is looked at.
    target->Selected(true);
    StepFrames(2);
    // The cast gives null when the target opened no popup or one of another type. The EXPECT below
    // records that but still returns, so callers assert the result before using it.
    auto popup = target->Popup().As<TPopup>();
    EXPECT_TRUE(popup && popup->IsOpened()) << "a touch opens the popup";
    EXPECT_TRUE(Ring().empty()) << "and no ring";
    return popup;
  }
  // Asks for activity in the hierarchy, so a widget under a hidden parent counts as hidden even if
  // its own flag is on. A missing component counts as hidden too.
  static bool Active(const Ref<Engine::Component>& c) { return c && c->sceneObject()->activeInHierarchy(); }
  // Counts bubbles that are open now, so one that has closed but still hangs under the HUD root is
  // left out.
  std::vector<Ref<Hud::UiFieldObjectSpeechBubble>> Bubbles() {
    std::vector<Ref<Hud::UiFieldObjectSpeechBubble>> shown;
    for (auto& bubble : hudRoot->GetComponentsInChildren<Hud::UiFieldObjectSpeechBubble>()) {
      if (bubble->IsOpened()) shown.push_back(bubble);
    }
    return shown;
  }

  // Effect names in the order they were asked for, including those asked for while a target is
  // being shown; clear it just before the step under test.
  std::vector<std::string> played;
  std::vector<int32_t> voices;

 private:
  decltype(Zov::Data::Local::LocalSeams::RunShortcutNodeSetTo) savedRun_;
  decltype(Zov::Scene::Display::DisplaySeams::GetPooledEffect) savedEffect_;
  // One pool per effect name, filled by the effect seam on first use. The map owns the pools until
  // TearDown clears it.
  std::map<std::string, std::shared_ptr<Vantel::Framework::ObjectPool<Engine::SceneObject>>> pools_;
};

// The permission check stands in front of the dispatch: the tap leads to a yes/no box, and the
// laboratory opens after Yes. The opened log is therefore checked twice, empty while the box waits
// and with one entry after the answer.
TEST_F(HostileTargetsTest, AFreeCampsAttackAsksForThePermissionItsLevelNeeds) {
  // Without research the permission is 0: a camp of level 4 offers the
  // laboratory's group 153, one of level 5 a group key of 0.
  for (const auto& [group, skillGroup] : std::vector<std::pair<std::string, std::string>>{{"grp_04", "153"},
                                                                                          {"grp_05", "0"}}) {
    SCOPED_TRACE(group);
    opened.clear();
    auto camp = Show<FreeCamp>(FreeCampOf("fc-" + group, group));
    auto popup = Touch<UiPopupFieldMonster>(camp);
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->LabelExplanation->text(), ToLocalize(FreeCamp::kTextExplanation));
    EXPECT_EQ(popup->LabelHp->text(), "25.00%");
    EXPECT_EQ(popup->LabelBlueNormal->text(), ToLocalize(101661));
    // Compared as a difference, so the second round holds whatever boxes the first one left in the
    // list.
    const size_t boxes = ui->boxes.size();
    Tap(popup->ButtonBlueNormal);
    ASSERT_EQ(ui->boxes.size(), boxes + 1) << "the permission box, not the dispatch page";
    const auto& box = ui->boxes.back();
    EXPECT_TRUE(box.yesNo);
    EXPECT_EQ(box.title, ToLocalize(FreeCamp::kTextPermissionTitle));
    EXPECT_EQ(box.message, Zov::Text::Format(ToLocalize(FreeCamp::kTextPermission), camp->Level()));
    EXPECT_EQ(box.ok, ToLocalize(FreeCamp::kTextPermissionYes));
    EXPECT_EQ(box.cancel, ToLocalize(FreeCamp::kTextPermissionNo));
    EXPECT_TRUE(opened.empty());
    ui->CloseLast(Result::Yes);
    EXPECT_EQ(opened, std::vector<std::string>{"node Zov.Shortcut.Node.OpenUiLaboratorySelectSkill " + skillGroup});
    // Ends the selection before the next round shows another camp, since hostile targets share one
    // popup.
    camp->Selected(false);
  }
}

// Level 0 is within the permission of 0, so no box comes up and the cost alone decides. With no
// FREE_CAMP row loaded yet the cost is 0, which gives the plain button and a direct dispatch.
TEST_F(HostileTargetsTest, AFreeCampWithinThePermissionDispatchesOrAsksForActionPoints) {
  // A camp of level 0 needs no permission; the cost decides the rest.
  auto camp = Show<FreeCamp>(FreeCampOf("fc-0", "grp_00"));
  auto popup = Touch<UiPopupFieldMonster>(camp);
  ASSERT_TRUE(popup);
  Tap(popup->ButtonBlueNormal);
  EXPECT_FALSE(popup->IsOpened()) << "the popup closes before its action";
  EXPECT_EQ(opened, std::vector<std::string>{"depart 101661 fc-0"});
  camp->Selected(false);

  // The same camp is touched again without a new record and shows the new cost of 5, so the cost
  // has to be read when the popup opens, not when the camp is created.
  opened.clear();
  Limits(R"([{"KEY":"FREE_CAMP","AP":5}])");
  popup = Touch<UiPopupFieldMonster>(camp);
  ASSERT_TRUE(popup);
  EXPECT_TRUE(Active(popup->ButtonBlueAP)) << "a cost shows the button with its action points";
  // The colour tag in front of the 5 marks a cost above the player's action points.
  EXPECT_EQ(popup->LabelBlueNeedAP->text(), "[ff0000]5");
  Tap(popup->ButtonBlueAP);
  EXPECT_TRUE(opened.empty()) << "too few action points: the item page, no dispatch";
}

// ATTACK_TYPE 3 turns the attack into a rally: blue creates one and red joins one of the guild's.
// The row is found by the sub type in capitals, so "invasion_fleet" reads INVASION_FLEET.
TEST_F(HostileTargetsTest, ARallyEventCampOffersTheRallyAndRunsOutWithItsLifeTime) {
  Me("me", 1, 7, 1);
  Limits(R"([{"KEY":"INVASION_FLEET","AP":0,"ATTACK_TYPE":3}])");
  auto e = EventCampOf("ec-1", "invasion_fleet", NowEpoch() + 10);
  // Keyed by guild id as text, and must match the guild 7 given to Me above. One open rally
  // against none of the player's fleets there (1 > 0) brings up the red button.
  e->assemble_guild_dict["7"] = 1;
  auto camp = Show<EventCamp>(e);
  EXPECT_EQ(camp->DropItemList(), std::vector<int32_t>{920001}) << "an invasion fleet drops its guild present only";
  auto popup = Touch<UiPopupFieldMonster>(camp);
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->LabelExplanation->text(), ToLocalize(EventCamp::kTextRallyExplanation));
  EXPECT_EQ(popup->LabelBlueNormal->text(), ToLocalize(EventCamp::kTextRallyCreate));
  EXPECT_TRUE(Active(popup->ButtonRedNormal)) << "the guild has more rallies open than the player has fleets there";
  EXPECT_EQ(popup->LabelRedNormal->text(), ToLocalize(EventCamp::kTextRallyJoin));
  EXPECT_EQ(popup->LabelTitle->text(), ToLocalize(EventCamp::kTextGuildPresent));
  EXPECT_TRUE(Active(popup->RemainTimeRoot));
  ASSERT_TRUE(camp->RemainTimer());
  Tap(popup->ButtonRedNormal);
  EXPECT_EQ(opened, std::vector<std::string>{"node Zov.Shortcut.Node.Guild.OpenUiGuildBattle ec-1 2"});

  // Opened again, the popup closes when the camp's life time runs out.
  popup = Touch<UiPopupFieldMonster>(camp);
  ASSERT_TRUE(popup);
  // One step of 11 seconds passes the limit set 10 seconds ahead; the two frames after it let the
  // popup finish closing.
  StepFrame(11.0);
  StepFrames(2);
  EXPECT_FALSE(popup->IsOpened());
  EXPECT_FALSE(camp->RemainTimer());

  // Outside a guild there is nothing to join; a camp without life limit
  // shows no remaining time and keeps its popup.
  Me("me", 1, 0, 0);
  // A limit of 0 must read as no limit. Taken as a time it would lie far in the past and close the
  // popup at once, which the 60-second step below would reveal.
  auto lasting = Show<EventCamp>(EventCampOf("ec-2", "invasion_fleet", 0));
  popup = Touch<UiPopupFieldMonster>(lasting);
  ASSERT_TRUE(popup);
  EXPECT_FALSE(Active(popup->ButtonRedNormal));
  EXPECT_FALSE(Active(popup->RemainTimeRoot));
  StepFrame(60.0);
  EXPECT_TRUE(popup->IsOpened());
}

// A target fought by rallies while the player's own rally on it is under
// way: the blue button only says so and does nothing; red still joins one
// of the guild's. The monster's and the event camp's popups read alike.
TEST_F(HostileTargetsTest, ATargetWhoseRallyThePlayerHasUnderWayOnlySaysSo) {
  Me("me", 1, 7, 1);
  // The elite monster's key comes from its sub type too, so both targets need their own row with
  // attack type 3.
  Limits(R"([{"KEY":"INVASION_FLEET","AP":0,"ATTACK_TYPE":3},{"KEY":"PIRATE_ATTACK_ELITE","AP":0,"ATTACK_TYPE":3}])");
  auto monster = MonsterOf("m-rally", "grp_06");
  monster->sub_type = "pirate_attack_elite";
  auto camp = EventCampOf("ec-rally", "invasion_fleet", 0);
  // The function captures the same record that the case holds. The rally count set on it inside
  // the loop therefore reaches the target, provided show runs after that change.
  struct Case {
    std::shared_ptr<P::MapEntity> record;
    std::function<Ref<Object::PopupTarget>()> show;
  };
  const std::vector<Case> cases{
      {monster, [this, monster] { return Ref<Object::PopupTarget>(Show<Monster>(monster)); }},
      {camp, [this, camp] { return Ref<Object::PopupTarget>(Show<EventCamp>(camp)); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.record->id);
    // The guild has two rallies open there; the player's fleet leads one.
    c.record->assemble_guild_dict["7"] = 2;
    // A fleet counts as the player's own rally here when its owner is "me" and its rally target is
    // this object. That makes one against the guild's two (2 > 1), so the red button stays while
    // the blue one has nothing left to create.
    auto record = std::make_shared<P::FleetInfo>();
    record->event_command = 601;
    record->event_owner_account_id = "me";
    record->assemble_target_info = std::make_shared<P::FleetInfo::TargetInfo>();
    record->assemble_target_info->object_id = c.record->id;
    auto fleets = std::make_shared<Zov::Data::Target::FieldOperationSlot>();
    fleets->fleet_list.push_back(std::make_shared<Zov::Data::Target::Fleet>(record));
    // Has to be in place before the touch, because the popup's texts and buttons depend on the
    // player's fleets.
    Zov::Data::Manager::Common::SetFleetInfoList(fleets);
    opened.clear();
    auto target = c.show();
    auto popup = Touch<UiPopupFieldMonster>(target);
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->LabelExplanation->text(), ToLocalize(Object::PopupTarget::kTextRallyExplanation));
    ASSERT_TRUE(Active(popup->ButtonBlueNormal));
    EXPECT_EQ(popup->LabelBlueNormal->text(), ToLocalize(Object::PopupTarget::kTextRallyCreated));
    Tap(popup->ButtonBlueNormal);
    // The popup must survive the blue tap, as the red button is tapped on the same popup right
    // after.
    EXPECT_TRUE(popup->IsOpened()) << "the button does nothing";
    EXPECT_TRUE(opened.empty());
    ASSERT_TRUE(Active(popup->ButtonRedNormal));
    Tap(popup->ButtonRedNormal);
    EXPECT_EQ(opened, std::vector<std::string>{"node Zov.Shortcut.Node.Guild.OpenUiGuildBattle " + c.record->id + " 2"});
    target->Selected(false);
    StepFrames(2);
  }
  // The fleet list belongs to the static manager; without this reset the next test would start
  // with a rally under way.
  Zov::Data::Manager::Common::SetFleetInfoList(nullptr);
}

// An empty sub type falls back to the key EVENT_CAMP. With no limit row there is neither a cost
// nor a rally, so the plain button dispatches directly, and the title speaks of drops instead of
// the guild present.
TEST_F(HostileTargetsTest, AnEventCampOfSingleFleetsAttacksThroughTheDispatchPage) {
  auto camp = Show<EventCamp>(EventCampOf("ec-3", "", 0));
  EXPECT_EQ(camp->BattleLimitTableKey(), "EVENT_CAMP");
  EXPECT_EQ(camp->Level(), 7) << "the row's level, while the HUD badge shows the record's";
  auto popup = Touch<UiPopupFieldMonster>(camp);
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->LabelTitle->text(), ToLocalize(UiPopupFieldMonster::kTextDropTitle));
  EXPECT_FALSE(Active(popup->ButtonRedNormal));
  Tap(popup->ButtonBlueNormal);
  EXPECT_EQ(opened, std::vector<std::string>{"depart 101661 ec-3"});
}

// The highest level allowed is one above the last kill. With a last kill of 5, level 6 may be
// attacked and level 7 is turned into a search for level 6.
TEST_F(HostileTargetsTest, AMonsterTooStrongForThePlayerOffersASearchAtTheLevelAllowed) {
  auto kill = std::make_shared<Zov::Data::Target::LastKill>();
  kill->EnemyLevel = 5;
  Zov::Data::Manager::Field::SetLastKillInfo(kill);
  Limits(R"([{"KEY":"MONSTER","AP":3}])");
  // One level above the last kill: the dispatch button with its cost.
  auto fair = Show<Monster>(MonsterOf("m-6", "grp_06"));
  auto popup = Touch<UiPopupFieldMonster>(fair);
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->LabelBlueAP->text(), ToLocalize(101661));
  EXPECT_EQ(popup->LabelExplanation->text(), ToLocalize(Monster::kTextExplanation));
  fair->Selected(false);
  // Two levels above: no cost, the explanation names level 6, the button searches.
  auto strong = Show<Monster>(MonsterOf("m-7", "grp_07"));
  popup = Touch<UiPopupFieldMonster>(strong);
  ASSERT_TRUE(popup);
  // The row still asks for 3 action points, but a search costs nothing, so the button without a
  // cost has to be the one shown.
  EXPECT_TRUE(Active(popup->ButtonBlueNormal));
  EXPECT_EQ(popup->LabelBlueNormal->text(), ToLocalize(Monster::kTextSearch));
  EXPECT_EQ(popup->LabelExplanation->text(), Zov::Text::Format(ToLocalize(Monster::kTextTooStrong), 6));
  Tap(popup->ButtonBlueNormal);
  EXPECT_EQ(opened, std::vector<std::string>{"node Zov.Shortcut.Node.SearchFieldObject monster 6"});

  // A last kill at the top of the level range allows every level: held there, not wrapped.
  kill->EnemyLevel = 2147483647;
  // The last kill was changed in place through the shared pointer, without setting it again.
  // Adding 1 to 2147483647 in 32 bits would wrap to a negative level and make every monster too
  // strong; held at the top, level 7 passes.
  auto after = Show<Monster>(MonsterOf("m-8", "grp_07"));
  popup = Touch<UiPopupFieldMonster>(after);
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->LabelBlueAP->text(), ToLocalize(101661));
  EXPECT_EQ(popup->LabelExplanation->text(), ToLocalize(Monster::kTextExplanation));
}

// A monster with a life limit counts it down in its popup and closes the
// popup when it runs out; one without a limit shows no remaining time.
TEST_F(HostileTargetsTest, AMonstersLifeLimitRunsDownInItsPopup) {
  Limits(R"([{"KEY":"MONSTER","AP":0}])");
  auto e = MonsterOf("m-life", "grp_06");
  // Set before the monster is shown, ten seconds ahead on the game clock; the 11-second step below
  // goes past it.
  e->life_limit_time = NowEpoch() + 10;
  auto monster = Show<Monster>(e);
  auto popup = Touch<UiPopupFieldMonster>(monster);
  ASSERT_TRUE(popup);
  EXPECT_TRUE(Active(popup->RemainTimeRoot));
  ASSERT_TRUE(monster->RemainTimer());
  StepFrame(11.0);
  StepFrames(2);
  EXPECT_FALSE(popup->IsOpened()) << "the limit's end closes the popup";

  auto lasting = Show<Monster>(MonsterOf("m-lasting", "grp_06"));
  popup = Touch<UiPopupFieldMonster>(lasting);
  ASSERT_TRUE(popup);
  EXPECT_FALSE(Active(popup->RemainTimeRoot));
  // Without a limit no timer may be started, as its end would close the popup.
  EXPECT_FALSE(lasting->RemainTimer());
}

// A target led by a captain shows that captain's skills in the popup, in
// ability order, skipping empty, "none" and unknown keys; a tap on a skill
// tells its name. A target without a captain row shows none. Each popup
// speaks with its row's voice.
TEST_F(HostileTargetsTest, ATargetsCaptainSkillsShowInThePopupAndATapNamesThem) {
  // Replaces the groups with two of level 0, so neither permission nor strength gets in the way.
  // HERO_CODE leads to a hero_base row: h1 has one, h_missing has none.
  ASSERT_TRUE(Zov::Table::Manager::enemy_group.LoadTable(
      R"([{"KEY":"grp_led","LEVEL":0,"_NAME":101661,"_DESC":101662,"IMAGE":"npc_00","HERO_CODE":"h1","VOICE":301004},
          {"KEY":"grp_lost","LEVEL":0,"_NAME":101661,"_DESC":101662,"IMAGE":"npc_00","HERO_CODE":"h_missing"}])",
      false));
  // Of the five abilities just the first and the last name a known skill, so they must close up
  // into the first two slots: sk_a in slot 0 and sk_b in slot 1, with no gaps for the three
  // skipped.
  ASSERT_TRUE(Zov::Table::Manager::hero_base.LoadTable(
      R"([{"KEY":"h1","ABILITY1":"sk_a","ABILITY2":"none","ABILITY3":"","ABILITY4":"sk_unknown","ABILITY5":"sk_b"}])",
      false));
  ASSERT_TRUE(Zov::Table::Manager::skill_hero.LoadTable(
      R"([{"KEY":"sk_a","_NAME":101654,"ICON":"skill_a"},{"KEY":"sk_b","_NAME":101854,"ICON":"skill_b"}])", false));
  // Collects the tooltip titles of the visible slots in slot order. A slot without a tooltip
  // yields a placeholder text, so it fails the comparison readably instead of crashing.
  const auto shownSkills = [](const Ref<UiPopupFieldMonster>& popup) {
    std::vector<std::string> names;
    for (const auto& slot : popup->WidgetSkillIconList) {
      if (!Active(slot)) continue;
      auto tip = slot->sceneObject()->GetComponent<Zov::Scene::Ui::Content::Tooltip::UiFrameTooltip>();
      names.push_back(tip ? tip->title() : "(no tooltip)");
    }
    return names;
  };
  for (const bool monster : {true, false}) {
    SCOPED_TRACE(monster ? "monster" : "free camp");
    voices.clear();
    Ref<Object::PopupTarget> target;
    if (monster) target = Show<Monster>(MonsterOf("m-led", "grp_led"));
    else target = Show<FreeCamp>(FreeCampOf("fc-led", "grp_led"));
    auto popup = Touch<UiPopupFieldMonster>(target);
    ASSERT_TRUE(popup);
    EXPECT_EQ(shownSkills(popup), (std::vector<std::string>{ToLocalize(101654), ToLocalize(101854)}));
    EXPECT_EQ(voices, std::vector<int32_t>{301004});
    // Index 1 is the slot and not the ability number: it holds sk_b from ABILITY5, hence the title
    // 101854.
    Tap(popup->WidgetSkillIconList[1]);
    auto tip = popup->WidgetSkillIconList[1]->sceneObject()->GetComponent<Zov::Scene::Ui::Content::Tooltip::UiFrameTooltip>();
    ASSERT_TRUE(tip && tip->TooltipView() && tip->TooltipView()->IsOpened());
    EXPECT_EQ(tip->TooltipView()->title(), ToLocalize(101854));
    target->Selected(false);
    StepFrames(2);
  }
  auto lost = Show<Monster>(MonsterOf("m-lost", "grp_lost"));
  auto popup = Touch<UiPopupFieldMonster>(lost);
  ASSERT_TRUE(popup);
  EXPECT_TRUE(shownSkills(popup).empty()) << "no captain row, no skills";
}

// Two rules in one test. The sub type is put in capitals before it is used as a table key, so the
// mixed case in the record still finds its row. The name is hidden once the command centre reaches
// the configured level, here 10.
TEST_F(HostileTargetsTest, AMonstersNameHidesFromAStrongCommandCentreAndItsKeyIgnoresCase) {
  ASSERT_TRUE(Zov::Table::Manager::game_config.LoadTable(R"([{"KEY":"MOB_NAME_HIDE_LEVEL","VALUE":"10"}])", false));
  // Registers a command centre of the given level and then publishes it as source data. Calling it
  // again under the same module id raises the level for a monster already on the map.
  const auto centre = [](int32_t level) {
    auto record = std::make_shared<P::commandcenter_module>();
    record->module_id = "cc";
    record->module_type = "commandcenter";
    record->level = level;
    Zov::Data::Manager::Module::Resister(record);
    Zov::Data::Manager::UpdateSourceData({record});
  };
  auto e = MonsterOf("m-elite", "grp_06");
  e->sub_type = "Pirate_Attack_Elite";
  auto monster = Show<Monster>(e);
  EXPECT_EQ(monster->BattleLimitTableKey(), "PIRATE_ATTACK_ELITE");
  EXPECT_TRUE(monster->IsElitePirate()) << "in any letter case";
  centre(9);
  // Level 9 is the last one below the limit and still shows the name; the same monster turns
  // nameless at 10, so the limit itself already hides it.
  EXPECT_EQ(monster->NameCard(), "[FE6161]" + ToLocalize(101661));
  centre(10);
  EXPECT_EQ(monster->NameCard(), "") << "from the configured level on the HUD shows no name";
  EXPECT_EQ(Show<Monster>(MonsterOf("m-plain", "grp_06"))->BattleLimitTableKey(), "MONSTER");
}

// The last line has to outlive its speaker: Destroy plays the explosion and the bubble hangs on
// that effect, because the target itself goes away. The loop runs the same checks on both kinds,
// first with a dialogue and then without.
TEST_F(HostileTargetsTest, CampsAndMonstersWithADialogueSayTheirLastLineOverTheExplosion) {
  struct Case {
    const char* kind;
    std::function<Ref<Object::FixedFieldObjectBase>(const std::string& group)> show;
  };
  const std::vector<Case> cases{
      {"free camp", [this](const std::string& g) { return Ref<Object::FixedFieldObjectBase>(Show<FreeCamp>(FreeCampOf("fc-" + g, g, 0))); }},
      {"monster", [this](const std::string& g) { return Ref<Object::FixedFieldObjectBase>(Show<Monster>(MonsterOf("m-" + g, g))); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    auto talker = c.show("grp_04");
    // The common base type has neither the speech nor the destruction interface, so both are
    // reached by a cast that gives null if the kind lacks them.
    auto* speech = dynamic_cast<Object::IFieldObjectSpeechable*>(talker.Get());
    auto* destructible = dynamic_cast<Object::IFieldObjectDestructible*>(talker.Get());
    ASSERT_TRUE(speech && destructible);
    EXPECT_TRUE(speech->IsSpeechable());
    EXPECT_EQ(speech->BattleStartDialog(), ToLocalize(101654));
    EXPECT_EQ(speech->BattleEndWinDialog(), ToLocalize(101854));
    // Drops anything that showing the target may have played, so the log below holds just the
    // effect of Destroy.
    played.clear();
    talker->Destroy(talker->EntityData());
    ASSERT_EQ(played, std::vector<std::string>{FreeCamp::kDefaultDestruction});
    auto bubbles = Bubbles();
    ASSERT_EQ(bubbles.size(), 1u);
    ASSERT_TRUE(bubbles[0]->uiframeNpcBubble);
    // The text is the lose line, 75 to 101671: the target speaks as the side that lost the battle.
    EXPECT_EQ(bubbles[0]->uiframeNpcBubble->labelTalk->text(), ToLocalize(101671));
    auto follow = bubbles[0]->FollowTargetInGame();
    ASSERT_TRUE(follow && follow->FollowTarget());
    // Finding the name at position 0 means "starts with", so a pooled copy may carry a suffix
    // after the effect's name.
    EXPECT_EQ(follow->FollowTarget()->sceneObject()->name().rfind(FreeCamp::kDefaultDestruction, 0), 0u)
        << "the bubble follows the explosion, not " << follow->FollowTarget()->sceneObject()->name();
    // The bubble closes after its own animation.
    StepFrame(5.0);
    StepFrames(2);
    EXPECT_TRUE(Bubbles().empty());

    // Without a dialogue row there are no lines and no bubble.
    auto mute = c.show("grp_05");
    // Group grp_05 has no DIALOGUE, so the target must report itself as silent and return empty
    // lines.
    auto* quiet = dynamic_cast<Object::IFieldObjectSpeechable*>(mute.Get());
    EXPECT_FALSE(quiet->IsSpeechable());
    EXPECT_EQ(quiet->BattleEndLoseDialog(), "");
    mute->Destroy(mute->EntityData());
    EXPECT_TRUE(Bubbles().empty());
  }
}

// A target keeps its group's name and level through a later record of its
// own whose group has no row; its pooled object handed to another target
// whose group has none starts blank, never with the last target's.
TEST_F(HostileTargetsTest, APooledTargetShowsNothingOfItsLastUse) {
  using Make = std::function<std::shared_ptr<P::MapEntity>(const std::string& id, const std::string& group)>;
  // The three kinds share one scenario. The record function takes id and group separately, because
  // the rule under test depends on whether the id stays the same.
  struct Case {
    const char* name;
    std::function<Ref<Object::FixedFieldObjectBase>(const std::shared_ptr<P::MapEntity>&)> show;
    Make record;
    bool namedByRecord;  // the name is kept with the level (else read from the row each time)
  };
  const std::vector<Case> cases{
      {"monster", [this](const auto& e) { return Ref<Object::FixedFieldObjectBase>(Show<Monster>(e)); },
       [](const std::string& id, const std::string& group) { return MonsterOf(id, group); }, true},
      {"free camp", [this](const auto& e) { return Ref<Object::FixedFieldObjectBase>(Show<FreeCamp>(e)); },
       [](const std::string& id, const std::string& group) { return FreeCampOf(id, group); }, true},
      {"visit object", [this](const auto& e) { return Ref<Object::FixedFieldObjectBase>(Show<VisitObject>(e)); },
       [](const std::string& id, const std::string& group) {
         auto e = Entity<P::visit_object_MapEntity>("visit_object", id, 1, 8, 9);
         e->enemy_group = group;
         return e;
       },
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts from a group that has a row, so there is a level of 6 and a name that could wrongly
    // be carried over.
    auto target = c.show(c.record(std::string(c.name) + "-1", "grp_06"));
    ASSERT_EQ(target->Level(), 6);
    const std::string name = target->Name();
    EXPECT_FALSE(name.empty());
    // Same id, but a group without a row: for "monster-1" followed by "monster-1" the known level
    // 6 stays.
    target->SetEntity(c.record(std::string(c.name) + "-1", "grp_gone"), true);
    EXPECT_EQ(target->Level(), 6) << "its own record without row keeps the level";
    // A visit object looks its name up in the row each time, so with the row gone it has none to
    // keep and the check does not apply.
    if (c.namedByRecord) {
      EXPECT_EQ(target->Name(), name);
    }

    // Gives the object back as the pool would see it. Using the same reference again below stands
    // for the pool handing it to another target.
    target->Deactivate();
    StepFrames(2);
    // The id changes from -1 to -2 and the group still has no row, so nothing can overwrite old
    // values; level 0 and an empty name show that they were reset.
    target->SetEntity(c.record(std::string(c.name) + "-2", "grp_gone"), true);
    EXPECT_EQ(target->Level(), 0) << "another target's level";
    EXPECT_EQ(target->Name(), "") << "another target's name";
  }
}

// Follows one beacon through its life: repeated records, a touch that fetches the visit count, a
// refused visit, release and reuse with another anchor for the marker.
TEST_F(HostileTargetsTest, ABeaconCarriesOneMarkerAndItsVisitsAreCountedByTheServer) {
  Limits(R"([{"KEY":"BEACON","AP":0,"LIMIT":3}])");
  // The prepared answer says that 3 visits are used. Against the LIMIT of 3 that leaves 3 - 3 = 0,
  // which the open popup must show once the answer is in.
  answers["/api/user/account/battle/battle_count"] = R"({"status":0,"battle_count":{"BEACON":3}})";
  auto e = Entity<P::visit_object_MapEntity>("visit_object", "v-1", 1, 8, 9);
  e->enemy_group = "grp_06";
  e->sub_type = "beacon";
  auto beacon = Show<VisitObject>(e);
  // Later records of the same beacon arrive with either flag value, and neither may add a second
  // marker.
  beacon->SetEntity(e, true);
  beacon->SetEntity(e, false);
  EXPECT_EQ(hudRoot->GetComponentsInChildren<Hud::UiFieldObjectBeaconIcon>().size(), 1u);
  ASSERT_TRUE(beacon->BeaconIcon());
  EXPECT_EQ(beacon->NameCard().rfind("[FE6161]", 0), 0u);
  EXPECT_EQ(beacon->AudioKeyTouch(), 301057);
  EXPECT_EQ(beacon->Level(), 6);

  // No counts yet: the touch asks the server, and its answer reaches the open popup.
  // Before the answer the popup shows all 3 visits left.
  auto popup = Touch<UiPopupFieldVisitObject>(beacon);
  ASSERT_TRUE(popup);
  // Lets the call finish and its answer reach the popup; read before this, the label would still
  // show 3.
  Settle();
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{"/api/user/account/battle/battle_count"});
  EXPECT_EQ(popup->LabelCount->text(), "0");
  // Today's visits are spent: a toast, no call.
  Tap(popup->ButtonVisit);
  Settle();
  EXPECT_EQ(ui->toasts.back(), ToLocalize(VisitObject::kTextDailyLimit));
  EXPECT_TRUE(TakeCalls().empty());

  // Releasing the beacon must let go of its marker, or the marker would stay on the map and turn
  // up again with the object's next use.
  beacon->Deactivate();
  StepFrames(2);
  EXPECT_FALSE(beacon->BeaconIcon());
  // A marker may remain under the HUD root after its release, so the check rejects an open one,
  // not a leftover object.
  EXPECT_FALSE(hudRoot->GetComponentInChildren<Hud::UiFieldObjectBeaconIcon>() &&
               hudRoot->GetComponentInChildren<Hud::UiFieldObjectBeaconIcon>()->IsOpened());

  // The marker stands at the model's "pivot_hud" when it has one.
  auto pivot = Engine::SceneObject::Create("pivot_hud");
  // Attached before the record is set again, because that is when the marker is made and picks
  // what to follow.
  pivot->transform()->SetParent(beacon->transform(), false);
  beacon->SetEntity(e, true);
  ASSERT_TRUE(beacon->BeaconIcon());
  EXPECT_EQ(beacon->BeaconIcon()->FollowTargetInGame()->FollowTarget(), pivot->transform());
}

// Two refusals come first, then a visit that goes through, all on the same object. Each refusal
// breaks one condition and leaves the other met, so a missing call points to the condition named
// in the trace.
TEST_F(HostileTargetsTest, AVisitSendsTheFleetToTheObjectsCell) {
  Limits(R"([{"KEY":"UNIDENTIFIED_SIGNAL","AP":0,"LIMIT":0}])");
  // Gives the player two field slots, which the second case fills with two fleets.
  ASSERT_TRUE(Zov::Table::Manager::game_config.LoadTable(R"([{"KEY":"FIELD_ACTION_SLOT_BASE_VALUE","VALUE":"2"}])", false));
  auto e = Entity<P::visit_object_MapEntity>("visit_object", "v-2", 1, 8, 9);
  e->enemy_group = "grp_06";
  e->sub_type = "unidentified_signal";
  auto signal = Show<VisitObject>(e);
  EXPECT_FALSE(signal->BeaconIcon()) << "only a beacon has a marker";
  // Too few action points, or every field slot out: no fleet leaves.
  struct Case {
    const char* name;
    const char* limits;
    size_t fleetsOut;
  };
  // The first case asks for 5 action points with no fleet out; the second costs nothing but has 2
  // fleets out for 2 slots.
  for (const auto& c : {Case{"too few action points", R"([{"KEY":"UNIDENTIFIED_SIGNAL","AP":5,"LIMIT":0}])", 0},
                        Case{"no free slot", R"([{"KEY":"UNIDENTIFIED_SIGNAL","AP":0,"LIMIT":0}])", 2}}) {
    SCOPED_TRACE(c.name);
    Limits(c.limits);
    auto fleets = std::make_shared<Zov::Data::Target::FieldOperationSlot>();
    for (size_t i = 0; i < c.fleetsOut; ++i) {
      fleets->fleet_list.push_back(std::make_shared<Zov::Data::Target::Fleet>(std::make_shared<P::FleetInfo>()));
    }
    // Also set in the first case, as an empty list, so its refusal cannot come from occupied
    // slots.
    Zov::Data::Manager::Common::SetFleetInfoList(fleets);
    auto refused = Touch<UiPopupFieldVisitObject>(signal);
    ASSERT_TRUE(refused);
    // The touch can send a count request of its own. Letting it finish and dropping it from the
    // log means the check after the tap sees calls made by the tap alone.
    Settle();
    TakeCalls();
    Tap(refused->ButtonVisit);
    Settle();
    EXPECT_TRUE(TakeCalls().empty());
    signal->Selected(false);
    StepFrames(2);
    // A refused tap may leave the popup or another page open; all are closed so the next touch
    // starts from an empty screen.
    Zov::UI_::CloseAllPopUp();
    StepFrames(2);
  }
  // Frees the slots and, with the cost back at 0 below, removes both reasons for a refusal before
  // the visit that must succeed.
  Zov::Data::Manager::Common::SetFleetInfoList(nullptr);
  Limits(R"([{"KEY":"UNIDENTIFIED_SIGNAL","AP":0,"LIMIT":0}])");
  auto popup = Touch<UiPopupFieldVisitObject>(signal);
  ASSERT_TRUE(popup);
  EXPECT_FALSE(Active(popup->WidgetCount)) << "no daily limit, no count line";
  // Clears the log again, so the depart call is expected as its single entry.
  Settle();
  TakeCalls();
  Tap(popup->ButtonVisit);
  Settle();
  ASSERT_EQ(TakeCalls(), std::vector<std::string>{"/api/user/account/battle/depart_visit"});
  // The fleet is sent to the cell of the entity, 8 and 9 as given above, and the next check ties
  // the visit to its id.
  EXPECT_NE(LastBody().find(R"("destination":[8,9])"), std::string::npos) << LastBody();
  EXPECT_NE(LastBody().find(R"("target_entity_id":"v-2")"), std::string::npos) << LastBody();
}

}  // namespace
}  // namespace HostileTargetsTest
