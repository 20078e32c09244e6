// The assemble creation popup opened from its asset template against the
// client state: the permission checks in their order, what the popup shows of
// its target and the limits, the waiting-time tabs and the hand-over.
#include <gtest/gtest.h>

#include "platform/widgets/label_markup.h"

#include "common_fixture.h"
#include "data/records/account_records.h"
#include "data/records/fleet_records.h"
#include "data/records/guild_records.h"
#include "data/records/map_entity_records.h"
#include "data/records/module_records.h"
#include "core/time/timer.h"
#include "data/store/categories/module.h"
#include "data/store/manager.h"
#include "data/tables/to_localize.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "ui/kit/x/xui_button.h"
#include "ui/kit/x/xui_label.h"
#include "ui/kit/x/xui_tab_group.h"
#include "ui/widgets/common/ui_popup_create_assemble.h"
#include "data/tables/manager_decl.h"
#include "data/tables/enemy_tables.h"
#include "data/tables/game_config_table.h"
#include "data/tables/module_tables.h"
#include "data/tables/skill_tables.h"
#include "data/tables/string_tables.h"

namespace CommonWidgetsTest {
namespace {

namespace P = Zov::Data::Source::Packet;
namespace TTable = Zov::Table;
using Zov::Extension::ToLocalize;
using Zov::Scene::Ui::Content::Popup::UiPopupCreateAssemble;

// Gives the tests an account "me", three small tables and a fixed game clock. A test first posts
// its state through Player and Abilities and only then calls OpenFor, because the checks and
// limits under test depend on what the store holds when the popup gets its target.
class UiPopupCreateAssembleTest : public CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    // MessageBox is opened along with the popup because some refusals are told in a box, which the
    // refusal test counts and reads.
    Open({"UiPopupCreateAssemble", "MessageBox"});
    // Later figures rest on these two values: a team count of 5 is this 3 plus a bonus of 2, and
    // the case with no free slot sends out exactly 5 fleets.
    ASSERT_TRUE(TTable::Manager::game_config.LoadTable(
        R"([{"KEY":"ASSEMBLE_TEAM_MIN","VALUE":"3"},{"KEY":"FIELD_ACTION_SLOT_BASE_VALUE","VALUE":"5"}])", false));
    // Rows exist for levels 1 and 3 only. Tests that use level 2 check whether the popup opens,
    // not the ship limit it shows.
    ASSERT_TRUE(TTable::Manager::module_controlcenter.LoadTable(
        R"([{"KEY":"controlcenter_01","MAX_SHIP":800},{"KEY":"controlcenter_03","MAX_SHIP":1500}])", false));
    // The keys 901 and 902 tie these rows to the buffs that Abilities posts; change them in both
    // places.
    ASSERT_TRUE(TTable::Manager::ability_base.LoadTable(
        R"([{"KEY":901,"ABILITY":"mass_team_member","TYPE":"all","TARGET":"none"},
            {"KEY":902,"ABILITY":"mass_team_max_ship","TYPE":"all","TARGET":"none"}])",
        false));
    // The id must equal the event_owner_account_id of the duplicate assemble in the refusal test,
    // which is how that fleet counts as the player's own.
    auto account = std::make_shared<P::Account>();
    account->account_id = "me";
    Post({account});
    // A station's shield term is running when its start has passed on the game clock.
    Vantel::Utility::Timer::Sync(Vantel::Utility::Timer::SecondsToTick(int64_t{1'000'000}));
  }
  // The tables are static and outlive the fixture, so rows left here would reach the next test.
  // The base class is torn down last, the reverse of SetUp.
  void TearDown() override {
    for (auto* t : {&TTable::Manager::module_controlcenter.dicData}) t->Clear();
    TTable::Manager::game_config.dicData.Clear();
    TTable::Manager::ability_base.dicData.Clear();
    CommonFixture::TearDown();
  }
  static void Post(Zov::Data::SourceDatas records) { Zov::Data::Manager::UpdateSourceData(std::move(records)); }
  // A player in guild 5 with a control centre of `level` (none below 0) and `fleetsOut` fleets out.
  static void Player(bool inGuild, int32_t level, int fleetsOut = 0) {
    // Guild id 0 stands for a player without a guild.
    Post({std::make_shared<P::MyGuild>(inGuild ? 5 : 0, 1)});
    // A negative level posts no module at all, while 0 posts a centre that exists but is too low.
    // The refusal test needs both states, though they end in the same message.
    if (level >= 0) {
      auto center = std::make_shared<P::controlcenter_module>();
      center->module_id = "cc";
      center->module_type = "controlcenter";
      center->level = level;
      Zov::Data::Manager::Module::Resister(center);
      Post({center});
    }
    // fleetsOut must not be negative: the cast would turn -1 into an enormous size. With 5 the ids
    // run from f0 to f4, so no two fleets share one; with 0 an empty list is still posted.
    std::vector<P::FleetInfo> fleets(static_cast<size_t>(fleetsOut));
    for (int i = 0; i < fleetsOut; ++i) fleets[static_cast<size_t>(i)].fleet_id = "f" + std::to_string(i);
    Post({std::make_shared<P::FieldOperationSlotInfo>(std::move(fleets))});
  }
  // The bonuses are floats so that tests can pass fractions and values far beyond the integer
  // range. The members bonus goes to ability 901, the ships bonus to 902.
  static void Abilities(float members, float ships) {
    std::vector<P::StationBuff> buffs(2);
    buffs[0].id = "b1";
    buffs[0].ability_key = 901;
    buffs[0].ability_value = members;
    buffs[1].id = "b2";
    buffs[1].ability_key = 902;
    buffs[1].ability_value = ships;
    // Far beyond the clock set in SetUp, which stands at 1,000,000 seconds, so both buffs are
    // still running.
    for (auto& b : buffs) b.end_time = 4'000'000'000;
    Post({std::make_shared<P::StationBuffs>(std::move(buffs))});
  }
  // The type string is set by hand beside the record class, so the two have to be kept in step.
  static std::shared_ptr<P::MapEntity> Monster(const std::string& id, int32_t x, int32_t y) {
    auto monster = std::make_shared<P::monster_MapEntity>();
    monster->id = id;
    monster->type = "monster";
    monster->name = "Raider nest";
    monster->location = {x, y};
    return monster;
  }
  // Null comes back only when the popup could not be opened at all. A refused target still returns
  // the popup, but closed, so callers check the pointer and IsOpened() separately. Leaving out
  // onAssemble means there is no hand-over.
  Ref<UiPopupCreateAssemble> OpenFor(const std::shared_ptr<P::MapEntity>& target,
                                     UiPopupCreateAssemble::OnAssemble onAssemble = nullptr) {
    auto popup = OpenPopup<UiPopupCreateAssemble>();
    if (!popup) return popup;
    popup->SetContents(target, std::move(onAssemble));
    StepFrames(2);
    return popup;
  }
};

// 1e30 is far above the int64 maximum of about 9.22e18. Both labels must show that maximum, so
// adding the base of 3 members or 1,500 ships must not wrap round to a negative number either.
TEST_F(UiPopupCreateAssembleTest, AbilitiesPastTheRangeAreHeldAtItsEnd) {
  Player(true, 3);
  Abilities(1e30f, 1e30f);
  auto popup = OpenFor(Monster("m-1", 1, 1));
  ASSERT_TRUE(popup && popup->IsOpened());
  EXPECT_EQ(popup->label_team_count->label->text(), "9,223,372,036,854,775,807");
  EXPECT_EQ(popup->label_ship_count->label->text(), "9,223,372,036,854,775,807");
}

TEST_F(UiPopupCreateAssembleTest, ShowsTheTargetItsCellAndTheLimitsOfTheAssemble) {
  Player(true, 3);
  // Both fractions lie above one half to tell cutting from rounding: rounded, the labels would
  // read 6 and 1,751 instead of 5 and 1,750.
  Abilities(2.9f, 250.7f);
  auto popup = OpenFor(Monster("m-1", 412, 87));
  ASSERT_TRUE(popup);
  ASSERT_TRUE(popup->IsOpened());
  EXPECT_EQ(popup->label_popup_title->label->text(), ToLocalize(101623));
  EXPECT_EQ(popup->label_static_target->label->text(), ToLocalize(102098));
  EXPECT_EQ(popup->label_static_ship_count->label->text(), ToLocalize(102582));
  EXPECT_EQ(popup->btn_assemble->main_label->label->text(), ToLocalize(101662));
  EXPECT_EQ(popup->btn_cancel->main_label->label->text(), ToLocalize(101654));
  EXPECT_EQ(popup->label_target->label->text(), "Raider nest");
  EXPECT_EQ(popup->label_location->label->text(), "X:412 Y:87");
  EXPECT_EQ(popup->label_team_count->label->text(), "5");      // 3 + 2.9 cut to 2
  EXPECT_EQ(popup->label_ship_count->label->text(), "1,750");  // 1,500 at level 3 + 250.7 cut to 250
  // Asserted, not just expected, because the loop below indexes four tabs and would read past the
  // end of a shorter list.
  ASSERT_EQ(popup->tab_time->tab_list.size(), 4u);
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(popup->tab_time->tab_list[i]->label->text(), ToLocalize(UiPopupCreateAssemble::kTextTabs[i]));
  }
  EXPECT_EQ(popup->SelectedWaitingTime(), 300);
  // An allowed target opens silently; a toast or a box here would mean that one of the checks had
  // refused it.
  EXPECT_TRUE(ui->toasts.empty());
  EXPECT_EQ(ui->OpenBoxCount(), 0u);

  // Opened again for another target, the pooled popup keeps four tabs and starts on the first.
  Tap(popup->tab_time->tab_list[3]);
  Tap(popup->btn_exit->button);
  EXPECT_FALSE(popup->IsOpened());
  auto again = OpenFor(Monster("m-2", 1, 2));
  // Proves that the pool gave back the same object. With a new popup, the tab count and selection
  // below would say nothing about reuse.
  ASSERT_EQ(again, popup);
  EXPECT_EQ(again->tab_time->tab_list.size(), 4u);
  // The last tab, worth 3600, was tapped before closing, so 300 shows that the selection was reset
  // and not kept.
  EXPECT_EQ(again->SelectedWaitingTime(), 300);
  EXPECT_EQ(again->label_location->label->text(), "X:1 Y:2");
}

// Covers where the name comes from: the record's own name with or without a level, a string table
// entry for a pirate base, or the owner's nickname for a station.
TEST_F(UiPopupCreateAssembleTest, TheTargetsNameByItsKind) {
  Player(true, 1);
  TTable::Manager::str_table.LoadTable(R"([{"KEY":990001,"ENG":"Pirate refinery"}])", true);
  // The row is found from the base's level 4 and its resource type, and its _NAME points to the
  // string loaded just above.
  ASSERT_TRUE(TTable::Manager::pirate_resource_planet.LoadTable(R"([{"KEY":"pirate_resource_planet_Lv4_R2","_NAME":990001}])",
                                                           false));
  auto camp = std::make_shared<P::event_camp_MapEntity>();
  camp->type = "event_camp";
  camp->id = "e-1";
  camp->name = "Rebel camp";
  camp->level = 7;
  auto base = std::make_shared<P::pirate_resource_base_MapEntity>();
  base->type = "pirate_resource_base";
  base->id = "p-1";
  base->level = 4;
  base->resource_type = "metal";
  // A copy, so that base itself stays unoccupied and keeps its expected name without a guild tag.
  auto held = std::make_shared<P::pirate_resource_base_MapEntity>(*base);
  held->id = "p-2";
  held->occupant = std::make_shared<P::Person>();
  held->occupant->guild_id = 31;
  held->occupant->guild_short_name = "KOR";
  // Names and tags the players typed show as typed: no colour, no link.
  auto typed = std::make_shared<P::pirate_resource_base_MapEntity>(*held);
  typed->id = "p-3";
  // Copying the record copies only the pointer to its occupant. Without a Person of its own, the
  // tag set next would also change held, whose case expects [KOR].
  typed->occupant = std::make_shared<P::Person>(*held->occupant);
  // Six hex digits in brackets have the form of a colour tag, so an unescaped tag would vanish
  // from the shown name.
  typed->occupant->guild_short_name = "ABCDEF";
  auto station = std::make_shared<P::station_MapEntity>();
  station->type = "station";
  station->id = "s-1";
  station->owner = std::make_shared<P::Person>();
  station->owner->nickname = "[ff0000]x[-][url=http://a]y[/url]";
  const std::pair<std::shared_ptr<P::MapEntity>, std::string> cases[] = {
      {camp, "Lv.7 Rebel camp"},
      {base, "Lv.4 Pirate refinery"},
      {held, "[KOR]Lv.4 Pirate refinery"},
      {typed, "[ABCDEF]Lv.4 Pirate refinery"},
      {station, "[ff0000]x[-][url=http://a]y[/url]"},
      {Monster("m-3", 0, 0), "Raider nest"},
  };
  for (const auto& [target, name] : cases) {
    SCOPED_TRACE(target->id);
    auto popup = OpenFor(target);
    ASSERT_TRUE(popup && popup->IsOpened());
    // What the label reads its text as (its width may cut what it draws).
    const auto& label = popup->label_target->label;
    // Markup that took effect would be missing from the plain text, so equality shows that the
    // typed brackets survived. Parsing follows the label's own supportEncoding setting.
    EXPECT_EQ(Widgets::ParseMarkup(label->text(), label->supportEncoding).plain, name);
    popup->Close();
    StepFrames(2);
  }
  // TearDown does not empty this table, so the test that fills it does.
  TTable::Manager::pirate_resource_planet.dicData.Clear();
}

TEST_F(UiPopupCreateAssembleTest, EachRefusalTellsWhyAndClosesThePopupInTheCheckOrder) {
  auto station = std::make_shared<P::station_MapEntity>();
  station->type = "station";
  station->id = "s-1";
  station->shield_term = std::make_shared<P::Term>();
  // The term runs from 1 to 4,000,000,000 and the clock stands at 1,000,000 between them, so the
  // shield is up.
  station->shield_term->start_time = 1;
  station->shield_term->end_time = 4'000'000'000;
  struct Case {
    const char* name;
    // Kept as a function because the state has to be posted after the store is reset for its case,
    // not while the table of cases is built.
    std::function<void()> state;
    std::shared_ptr<P::MapEntity> target;
    std::string toast;  // "" for none
    std::string box;    // "" for none
  };
  // One fleet out of five slots leaves room, so the slot check passes and the refusal can only
  // come from the fleet's target, m-9, matching the monster's id.
  auto duplicate = [] {
    Player(true, 2);
    P::FleetInfo assemble;
    assemble.fleet_id = "a";
    assemble.event_command = 601;
    assemble.event_owner_account_id = "me";
    assemble.assemble_target_info = std::make_shared<P::FleetInfo::TargetInfo>();
    assemble.assemble_target_info->object_id = "m-9";
    Post({std::make_shared<P::FieldOperationSlotInfo>(std::vector<P::FleetInfo>{assemble})});
  };
  TTable::Manager::str_table.LoadTable(R"([{"KEY":100758,"ENG":"Every fleet slot is in use."}])", true);
  // The first two cases break later checks as well: the shielded station is met without guild or
  // centre, and the missing guild without a centre. Only the earliest failing check may speak,
  // which pins the order.
  const Case cases[] = {
      {"protected station, even without guild", [] { Player(false, -1); }, station, ToLocalize(100808), ""},
      {"no guild, even without control centre", [] { Player(false, -1); }, Monster("m-9", 1, 1), "",
       ToLocalize(101285)},
      {"control centre missing", [] { Player(true, -1); }, Monster("m-9", 1, 1), "", ToLocalize(100755)},
      {"control centre below level 1", [] { Player(true, 0); }, Monster("m-9", 1, 1), "", ToLocalize(100755)},
      {"no free fleet slot", [] { Player(true, 2, 5); }, Monster("m-9", 1, 1), ToLocalize(100758), ""},
      {"an assemble of mine on the target", duplicate, Monster("m-9", 1, 1), "", ToLocalize(101390)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Drops what the previous case posted, such as its five fleets, which would otherwise trigger
    // the wrong refusal. The account has to be posted again afterwards.
    Zov::Data::Manager::Reset();
    auto account = std::make_shared<P::Account>();
    account->account_id = "me";
    Post({account});
    c.state();
    ui->toasts.clear();
    // Messages of earlier cases stay in this list, so a case is judged by its growth: none, or
    // exactly one more at the end. Toasts are cleared instead.
    const size_t boxesBefore = ui->BoxMessages().size();
    auto popup = OpenFor(c.target);
    ASSERT_TRUE(popup);
    EXPECT_FALSE(popup->IsOpened());
    EXPECT_EQ(ui->toasts, c.toast.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.toast});
    const auto boxes = ui->BoxMessages();
    if (c.box.empty()) {
      EXPECT_EQ(boxes.size(), boxesBefore);
    } else {
      // Asserted because back() on an empty vector is undefined.
      ASSERT_EQ(boxes.size(), boxesBefore + 1);
      EXPECT_EQ(boxes.back(), c.box);
    }
    // The refusal is decided from client state alone, without a request to the server.
    EXPECT_TRUE(TakeCalls().empty());
  }
  // The same assemble target is allowed once it is another target.
  Zov::Data::Manager::Reset();
  duplicate();
  auto popup = OpenFor(Monster("m-10", 1, 1));
  EXPECT_TRUE(popup->IsOpened());
}

TEST_F(UiPopupCreateAssembleTest, TheAssembleButtonHandsOverTheSelectedTabsWaitingTimeAndCloses) {
  Player(true, 1);
  // Tab index and seconds: 5, 10, 30 and 60 minutes.
  const std::pair<int, int32_t> cases[] = {{0, 300}, {1, 600}, {2, 1800}, {3, 3600}};
  for (const auto& [tab, seconds] : cases) {
    SCOPED_TRACE(tab);
    // A new list for each opening, so a second call or a value left from the previous tab would
    // show. The callback holds it by reference and runs before it goes out of scope.
    std::vector<int32_t> handed;
    auto popup = OpenFor(Monster("m-1", 5, 5), [&handed](int32_t wait) { handed.push_back(wait); });
    ASSERT_TRUE(popup && popup->IsOpened());
    Tap(popup->tab_time->tab_list[static_cast<size_t>(tab)]);
    EXPECT_EQ(popup->tab_time->GetActiveIndex(), tab);
    Tap(popup->btn_assemble->button);
    EXPECT_FALSE(popup->IsOpened());
    EXPECT_EQ(handed, std::vector<int32_t>{seconds});
    EXPECT_TRUE(TakeCalls().empty());  // the dispatch page sends the request
  }
}

// Only its opener names the assemble's target: opened without one, the
// popup opens no dispatch page for no target, it only closes.
TEST_F(UiPopupCreateAssembleTest, WithoutAnOpenersHandOverTheAssembleButtonOnlyCloses) {
  Player(true, 1);
  auto popup = OpenFor(Monster("m-1", 5, 5));
  ASSERT_TRUE(popup && popup->IsOpened());
  // Cleared after opening, so the check below sees only what the tap itself logs.
  log_->Clear();
  Tap(popup->btn_assemble->button);
  EXPECT_FALSE(popup->IsOpened());
  EXPECT_FALSE(log_->Contains("UiDepartSetting")) << "no dispatch page asked for";
}

// The map object that opens the popup names the assemble's target: the
// popup hands it the waiting time chosen, once per opening.
TEST_F(UiPopupCreateAssembleTest, TheAssembleButtonHandsTheWaitingTimeToItsOpenerOncePerOpening) {
  Player(true, 1);
  std::vector<int32_t> handed;
  auto popup = OpenPopup<UiPopupCreateAssemble>();
  ASSERT_TRUE(popup);
  popup->SetContents(Monster("m-1", 5, 5), [&handed](int32_t wait) { handed.push_back(wait); });
  StepFrames(2);
  Tap(popup->tab_time->tab_list[3]);
  Tap(popup->btn_assemble->button);
  EXPECT_FALSE(popup->IsOpened());
  EXPECT_EQ(handed, std::vector<int32_t>{3600});

  // Opened again without an opener's hand-over, the last one is not called.
  auto again = OpenFor(Monster("m-2", 6, 6));
  // The popup must be open for the next tap to prove anything; on a closed one the list would stay
  // unchanged anyway.
  ASSERT_TRUE(again && again->IsOpened());
  Tap(again->btn_assemble->button);
  // A kept callback would have added a second entry, 300, since the popup reopens on its first
  // tab.
  EXPECT_EQ(handed, std::vector<int32_t>{3600});
}

TEST_F(UiPopupCreateAssembleTest, TheCancelButtonClosesWithoutHandingOver) {
  Player(true, 1);
  auto popup = OpenFor(Monster("m-1", 5, 5));
  ASSERT_TRUE(popup && popup->IsOpened());
  log_->Clear();
  Tap(popup->btn_cancel->button);
  EXPECT_FALSE(popup->IsOpened());
  // Cancel must not lead on to the dispatch page, so its name may not appear in the log after the
  // tap.
  EXPECT_FALSE(log_->Contains("UiDepartSetting"));
}

}  // namespace
}  // namespace CommonWidgetsTest
