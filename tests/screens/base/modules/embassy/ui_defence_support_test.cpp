// The defence support page and its history popup opened from their
// templates: the own station's count against the embassy's maximum with a
// banish on every other player's row (sent only after Yes), another target's
// join button by capacity and field slots handing the remaining ships to the
// dispatch page, the return of the player's own supporting fleet, and the
// history paged on reaching the bottom.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "core/time/timer.h"
#include "core/x/x_date_time.h"
#include "platform/engine/date_time.h"
#include "support/log_capture.h"
#include "core/ui/template_file.h"
#include "core/util/text/string_format.h"
#include "data/records/fleet_records.h"
#include "data/records/module_records.h"
#include "data/records/record_context.h"
#include "data/state/base/ship_targets.h"
#include "data/store/categories/common.h"
#include "data/store/categories/module.h"
#include "data/store/manager.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "data/tables/module_tables.h"
#include "data/tables/ship_tables.h"
#include "data/tables/skill_tables.h"
#include "data/tables/to_localize.h"
#include "platform/engine/culture.h"
#include "platform/engine/date_time.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "support/recording_ui.h"
#include "screens/base/modules/controlcenter/ui_assemble_info.h"
#include "screens/base/modules/embassy/ui_defence_support.h"
#include "screens/field/dispatch/ui_depart_setting.h"
#include "screens/field/fleets/ui_field_use_fleet_boost_or_return_item.h"
#include "core/time/timer.h"
#include "ui/framework/sprite_cache.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_scroll_view.h"
#include "ui/kit/x/xui_button.h"
#include "ui/kit/x/xui_gray_scaler.h"
#include "ui/kit/x/xui_label.h"
#include "ui/kit/x/xui_table_view.h"
#include "ui/kit/x/xui_toggle_button.h"
#include "ui/widgets/common/common_fixture.h"

namespace DefenceSupportTest {
namespace {

namespace P = Zov::Data::Source::Packet;
namespace T = Zov::Table;
namespace E = Zov::Scene::Ui::Content::Module::Embassy;
using E::UiDefenceSupport;
using Engine::Ref;
using Zov::Extension::ToLocalize;
using Zov::Scene::Ui::Result;
using Depart = Zov::Scene::Ui::Content::Field::Depart::UiDepartSetting;
using Row = Zov::Scene::Ui::Content::Module::ControlCenter::UiAssembleFleetInfo;

// The account id the record context answers for the player. A fleet built with it is his own, and
// on his own station it is also the target's id in the requests.
constexpr const char* kMe = "me";
// Banishing a supporter and calling back the player's own fleet use the same path; the target and
// account ids in the body tell them apart.
constexpr const char* kReturnPath = "/api/user/account/battle/defence_support_return";
// Every history page is asked for on this one path, with the page's number in the body.
constexpr const char* kHistoryPath = "/api/user/account/battle/defence_support_history";

// The fixture gives a player with free field slots and 40 ships at home, so a gray join button
// comes from what a test changes. OwnStation and Other fill the page in its two forms, one for the
// player's station and one for another target.
class DefenceSupportTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    // The dispatch page and the speed-up popup are opened from this page, so their templates are
    // needed too.
    Open({"UiDefenceSupport", "UiDefenceSupportHistory", "UiDepartSetting", "UiPopupDepartPowerUp",
          "UiDepartSettingSortSelect", "UiPopupDepartSettingSortSelect", "UiFrameDepartSelectedCaptainItem",
          "UiDepartSettingDepartInfo", "UiDepartSettingTargetInfo", "UiFieldUseFleetBoostOrReturnItem"});
    // Only the account id is replaced. Install returns the former providers, and TearDown puts
    // them back.
    P::RecordContext::Providers context = P::RecordContext::Current();
    context.MyAccountId = [] { return std::string(kMe); };
    previous_ = P::RecordContext::Install(context);
    ASSERT_TRUE(T::Manager::unit_ship.LoadTable(R"([{"KEY":101,"GRADE":1,"KIND":1}])", false));
    // The two values steer the tests below: two field slots leave one free for a join, and 20 is
    // the history's page size, against which the popup decides whether another page may follow.
    ASSERT_TRUE(T::Manager::game_config.LoadTable(
        R"([{"KEY":"FIELD_ACTION_SLOT_BASE_VALUE","VALUE":"2"},{"KEY":"DEFENSE_SUPPORT_LIST_PAGING_NUM","VALUE":"20"}])",
        false));
    // Sprites of the ui_frame kind are taken from template files, one load per name; other kinds
    // give an empty reference.
    Zov::Scene::Ui::SpriteCacheSeamsOf().LoadAsset = [this](BundleDefine::bundleKind kind, const std::string& name) {
      if (kind != BundleDefine::bundleKind::ui_frame) return Ref<Engine::SceneObject>();
      auto& t = icons[name];
      if (!t) t = Vantel::Framework::TemplateFile::LoadTemplate("ui_frame/" + name);
      return t ? t->Prototype() : Ref<Engine::SceneObject>();
    };
    // The ships at home are set before any page opens; a test that needs none sets them again.
    WaitingShips(40);
  }
  void TearDown() override {
    // A failed ASSERT leaves a test before its own last lines, so the faked clock is given back
    // here in any case.
    Engine::WallClock::UseSystem();
    P::RecordContext::Install(previous_);
    T::Manager::unit_ship.dicData.Clear();
    T::Manager::game_config.dicData.Clear();
    // These tables are filled only by the helpers for the embassy and its bonus. Clearing them
    // keeps one test's maximum out of the next.
    T::Manager::module_embassy.dicData.Clear();
    T::Manager::module_base.dicData.Clear();
    T::Manager::ability_base.dicData.Clear();
    // The store holds the ships, the embassy and the buffs that the helpers put in; they have to
    // go as well.
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  // The whole list is replaced, not added to, so a second call with 0 leaves no ships at home
  // while the ship type stays listed.
  static void WaitingShips(int32_t anchored) {
    auto ships = std::make_shared<Zov::Data::Target::ShipData>();
    Zov::Data::Target::ShipData::Ship s;
    s.ship_id = 101;
    s.anchor = anchored;
    ships->ship_list = {s};
    Zov::Data::Manager::Common::SetShips(ships);
  }
  // The arrival lies far ahead, yet with the command 0 the own station's list shows the fleet as
  // stationed: the command, not the time alone, tells whether it travels.
  static P::FleetInfo Fleet(const std::string& account, int32_t ships, int32_t command = 0) {
    P::FleetInfo f;
    f.fleet_id = "f-" + account;
    f.account_id = account;
    f.name = "name-" + account;
    f.event_command = command;
    f.end_time = 4'000'000'000;
    f.departure_ships["101"] = ships;
    return f;
  }
  // The page opens empty. Content is set apart from that, so a test can fill the same page twice.
  Ref<UiDefenceSupport> OpenPage() {
    auto page = Zov::UI_::OpenContent<UiDefenceSupport>(ToLocalize(UiDefenceSupport::kTextTitle));
    StepFrames(2);
    return page;
  }
  // The player's embassy at level 3, whose row takes `maxShip` supporting ships.
  static void Embassy(int32_t maxShip) {
    // An ASSERT may stand only in a function returning void, so this helper gives nothing back.
    ASSERT_TRUE(T::Manager::module_base.LoadTable(R"([{"KEY":"embassy","UPGRADE":1}])", false));
    // The row is found by the module's type and its level in two digits: "embassy" at level 3
    // reads embassy_03.
    ASSERT_TRUE(T::Manager::module_embassy.LoadTable(
        R"([{"KEY":"embassy_03","MAX_SHIP":)" + std::to_string(maxShip) + "}]", false));
    auto embassy = std::make_shared<P::embassy_module>();
    embassy->module_id = "emb";
    embassy->module_type = "embassy";
    embassy->level = 3;
    Zov::Data::Manager::Module::Resister(embassy);
    Zov::Data::Manager::UpdateSourceData({embassy});
  }
  // The embassy bonus (REINFORCE_MAX_SHIP) as one station buff.
  static void ReinforceBonus(float value) {
    // The buff below names the ability by the key 9630, so this row is what gives its value a
    // meaning as additional ships.
    ASSERT_TRUE(T::Manager::ability_base.LoadTable(
        R"([{"KEY":9630,"ABILITY":"reinforce_max_ship","TYPE":"all","TARGET":"none"}])", false));
    std::vector<P::StationBuff> buffs(1);
    // The id contains the value, so two calls with different values send buffs with different ids.
    buffs[0].id = "reinforce " + std::to_string(value);
    buffs[0].ability_key = 9630;
    buffs[0].ability_value = value;
    // The end lies far ahead, so the buff is in force while the test runs.
    buffs[0].end_time = 4'000'000'000;
    Zov::Data::Manager::UpdateSourceData({std::make_shared<P::StationBuffs>(std::move(buffs))});
  }
  // The true tells the page that it shows the player's own station; no maximum is handed over, as
  // it comes from the embassy.
  Ref<UiDefenceSupport> OwnStation(UiDefenceSupport::FleetList fleets) {
    auto page = OpenPage();
    if (page) page->SetContent(std::make_shared<UiDefenceSupport::FleetList>(std::move(fleets)), true, {});
    StepFrames(3);
    return page;
  }
  // For another target the caller gives the maximum, as the server would, and the kind, on which
  // the rule for joining twice depends.
  Ref<UiDefenceSupport> Other(UiDefenceSupport::FleetList fleets, const std::string& type, int32_t max) {
    auto page = OpenPage();
    if (page) {
      page->SetContent(std::make_shared<UiDefenceSupport::FleetList>(std::move(fleets)), "target-1", "GLD", "Ann",
                       {30, 40}, type, max, false);
    }
    StepFrames(3);
    return page;
  }
  // The rows in the list's order, copied at the moment of the call.
  std::vector<Ref<Row>> Rows(const Ref<UiDefenceSupport>& page) {
    std::vector<Ref<Row>> rows;
    for (const auto& item : page->ListView->ItemList()) rows.push_back(item.As<Row>());
    return rows;
  }
  using SpeedUp = Zov::Scene::Ui::Content::Field::UiFieldUseFleetBoostOrReturnItem;
  // The speed-up popup a tap on the one fleet row's speed-up button opens.
  Ref<SpeedUp> SpeedUpOf(const P::FleetInfo& fleet) {
    // The popup is reached the way a player reaches it, through the row's button, so the times it
    // shows have passed through the row.
    auto page = Other({fleet}, "council_turret", 2000);
    if (!page) return {};
    const auto rows = Rows(page);
    // As the function returns a value it cannot use ASSERT. The miss is recorded by EXPECT, and
    // the line below leaves with an empty reference that the caller's own ASSERT catches.
    EXPECT_EQ(rows.size(), 1u);
    if (rows.size() != 1 || !rows[0] || !Active(rows[0]->BtnAccelerator)) return {};
    Tap(rows[0]->BtnAccelerator->button);
    StepFrames(3);
    return Zov::UI_::GetTopPopup<SpeedUp>();
  }
  // A button without a gray scaler counts as not gray.
  static bool Gray(const Ref<XUIButton>& b) { return b->grayscaler && b->grayscaler->isGray(); }
  // A control under a hidden parent is inactive too, and so is an empty reference.
  template <class C>
  static bool Active(const Ref<C>& c) {
    return c && c->sceneObject()->activeInHierarchy();
  }

  // Held from SetUp to TearDown so that the former providers can be installed again.
  P::RecordContext::Providers previous_;
  // Keeps each template alive during the test, since the loader hands out prototypes that belong
  // to it.
  std::map<std::string, std::shared_ptr<Engine::Template>> icons;
};

TEST_F(DefenceSupportTest, TheOwnStationCountsAgainstTheEmbassyAndBanishesAfterYes) {
  // The embassy has to be in the store before the page is filled, because its row gives the 5,000.
  // The supporters bring 300 + 1,200 = 1,500.
  Embassy(5000);
  auto page = OwnStation({Fleet("a", 300), Fleet("b", 1200)});
  ASSERT_TRUE(page);
  EXPECT_EQ(page->LabelShipCount->label->text(), "1,500/5,000");
  // The history belongs to the player's own station, while joining and calling back are for other
  // targets.
  EXPECT_TRUE(Active(page->BtnHistory));
  EXPECT_FALSE(Active(page->BtnJoin));
  EXPECT_FALSE(Active(page->BtnReturn));
  auto rows = Rows(page);
  ASSERT_EQ(rows.size(), 2u);
  for (const auto& row : rows) {
    EXPECT_TRUE(Active(row->BtnMinus));
    EXPECT_EQ(row->LabelCompleted->label->text(), ToLocalize(Row::kTextStationed)) << "arrived supporters are stationed";
  }
  // Earlier calls are dropped here, so that the lists below hold only what the box's answers send.
  TakeCalls();
  Tap(rows[1]->BtnMinus->button);
  ASSERT_EQ(ui->OpenBoxCount(), 1u);
  // The box uses the text for supporters and names the fleet of the tapped row.
  EXPECT_EQ(ui->BoxMessages().back(), Zov::Text::Format(ToLocalize(Row::kTextBanishSupport), "name-b"));
  ui->CloseLast(Result::No);
  Settle();
  // After settling, an empty list means that No sent nothing at all.
  EXPECT_TRUE(TakeCalls().empty());
  Tap(rows[1]->BtnMinus->button);
  ui->CloseLast(Result::Yes);
  Settle();
  ASSERT_EQ(TakeCalls(), std::vector<std::string>{kReturnPath});
  // On the own station the target is the player's own account, and the second id says whose fleet
  // is sent home.
  EXPECT_NE(bodies.back().find(R"("target_entity_id":"me")"), std::string::npos) << bodies.back();
  EXPECT_NE(bodies.back().find(R"("target_account_id":"b")"), std::string::npos) << bodies.back();
}

// The maximum is the embassy row's plus the bonus cut towards zero; a bonus
// past the int's range holds the sum at its end rather than wrapping it.
TEST_F(DefenceSupportTest, TheOwnStationsMaximumAddsTheEmbassyBonusCutToAWholeNumber) {
  Embassy(5000);
  // 250.7 is cut to 250, so 5,000 becomes 5,250; rounding would give 5,251. The bonus of
  // 3,000,000,000 alone passes the largest 32-bit value, so the sum stops at 2,147,483,647.
  const std::pair<float, const char*> cases[] = {{250.7f, "1,500/5,250"}, {3e9f, "1,500/2,147,483,647"}};
  for (const auto& [bonus, shown] : cases) {
    SCOPED_TRACE(bonus);
    // The bonus has to be in the store before the page opens, as the maximum shown is checked
    // right after the fill.
    ReinforceBonus(bonus);
    auto page = OwnStation({Fleet("a", 300), Fleet("b", 1200)});
    ASSERT_TRUE(page);
    EXPECT_EQ(page->LabelShipCount->label->text(), shown);
    // Each bonus gets a page of its own, so the label cannot be left over from the case before.
    page->Close();
    StepFrames(2);
  }
}

// Among the station's supporters, one still on its way counts down to its
// arrival and then reads as arrived, not as stationed.
// (The row's countdown reads the device's clock with the server's offset.)
TEST_F(DefenceSupportTest, ASupporterStillOnItsWayCountsDownAndThenReadsAsArrived) {
  // The clock is faked so that the three seconds to the arrival pass only when the loop below
  // moves them.
  Engine::WallClock::SetFake(Engine::DateTime(2030, 1, 1, 12, 0, 0));
  // This command, unlike the 0 of the other fleet, makes the row count down to the end time.
  P::FleetInfo moving = Fleet("b", 100, 201);
  // The end is reckoned from the faked clock through XDateTime, the same reading the row uses.
  moving.end_time = XDateTime::DateTimeToEpoch(XDateTime::Now()) + 3;
  auto page = OpenPage();
  ASSERT_TRUE(page);
  page->SetContent(std::make_shared<UiDefenceSupport::FleetList>(UiDefenceSupport::FleetList{Fleet("a", 300), moving}),
                   true, {});
  StepFrames(3);
  auto rows = Rows(page);
  ASSERT_EQ(rows.size(), 2u);
  // Fleet a has an end time far in the future and still reads as stationed, because its command is
  // 0.
  EXPECT_EQ(rows[0]->LabelCompleted->label->text(), ToLocalize(Row::kTextStationed));
  EXPECT_TRUE(Active(rows[1]->LabelRemainTime));
  EXPECT_FALSE(Active(rows[1]->LabelCompleted));
  // Fifty steps of a tenth of a second pass the three seconds to the arrival. The wall clock and
  // the frame time are moved together, since the countdown reads the one and the frames run on the
  // other.
  for (int i = 0; i < 50; ++i) {  // both clocks, five seconds
    Engine::WallClock::AdvanceFake(Engine::TimeSpan::FromTicks(Engine::TimeSpan::TicksPerSecond / 10));
    StepFrame(0.1);
  }
  EXPECT_TRUE(Active(rows[1]->LabelCompleted));
  // The row was watched while it arrived and so keeps the word for an arrival; "stationed" is for
  // fleets already in place when the list was set.
  EXPECT_EQ(rows[1]->LabelCompleted->label->text(), ToLocalize(Row::kTextArrived));
}

// The list's rows are dealt out afresh when the list is set again: the
// banish the player confirms goes to the fleet he tapped, whatever its row
// shows by the time he answers.
TEST_F(DefenceSupportTest, AConfirmedBanishGoesToTheFleetTappedAlsoWhenTheRowsWereDealtAgain) {
  auto page = OpenPage();
  ASSERT_TRUE(page);
  page->SetContent(std::make_shared<UiDefenceSupport::FleetList>(UiDefenceSupport::FleetList{Fleet("a", 300), Fleet("b", 1200)}),
                   true, {});
  StepFrames(3);
  auto rows = Rows(page);
  ASSERT_EQ(rows.size(), 2u);
  TakeCalls();
  // The box opened here is about b, which is in the second row at this moment.
  Tap(rows[1]->BtnMinus->button);
  ASSERT_EQ(ui->OpenBoxCount(), 1u);
  // The same two fleets are set in reverse while the box is still open, so the second row passes
  // from b to a.
  page->SetContent(std::make_shared<UiDefenceSupport::FleetList>(UiDefenceSupport::FleetList{Fleet("b", 1200), Fleet("a", 300)}),
                   true, {});
  StepFrames(3);
  // The row has to be the same object as before. If the list had made new rows, the tapped one
  // would still hold b and the test would show nothing.
  ASSERT_EQ(Rows(page)[1].Get(), rows[1].Get());
  ASSERT_EQ(rows[1]->_fleetInfo->account_id, "a") << "the row tapped shows the other fleet now";
  ui->CloseLast(Result::Yes);
  Settle();
  ASSERT_EQ(TakeCalls(), std::vector<std::string>{kReturnPath});
  // Reading the fleet from the row only when Yes comes would send a's account here.
  EXPECT_NE(bodies.back().find(R"("target_account_id":"b")"), std::string::npos) << bodies.back();
}

// The player's own fleet names its owner in green, another's in blue; a row
// unfolds to one detail line per captain and ship type, two lines to a grid
// row, and folds back to its own height.
TEST_F(DefenceSupportTest, OwnersByColourAndARowUnfoldsToItsDetailLines) {
  // Each ship type of the fleet below needs its row here, as SetUp loaded only type 101.
  ASSERT_TRUE(T::Manager::unit_ship.LoadTable(
      R"([{"KEY":101,"GRADE":1,"KIND":1},{"KEY":102,"GRADE":2,"KIND":1},{"KEY":103,"GRADE":3,"KIND":1}])", false));
  P::FleetInfo other = Fleet("b", 100);
  other.departure_ships["102"] = 20;
  other.departure_ships["103"] = 30;
  // Both captain slots are filled, the second with another hero, so each adds a line of its own to
  // the detail.
  for (auto* slot : {&other.captain, &other.sub_captain}) {
    *slot = std::make_shared<P::hero>();
    (*slot)->hero_id = slot == &other.captain ? "h1" : "h2";
    (*slot)->level = 5;
  }
  auto page = OpenPage();
  ASSERT_TRUE(page);
  page->SetContent(std::make_shared<UiDefenceSupport::FleetList>(UiDefenceSupport::FleetList{Fleet(kMe, 10), other}),
                   true, {});
  StepFrames(3);
  auto rows = Rows(page);
  ASSERT_EQ(rows.size(), 2u);
  // rfind with the position 0 looks only at the start of the text, so the colour code has to stand
  // before the name and not merely somewhere in it.
  EXPECT_EQ(rows[0]->LabelUsername->label->text().rfind("[B1FF2E]", 0), 0u) << rows[0]->LabelUsername->label->text();
  EXPECT_EQ(rows[1]->LabelUsername->label->text().rfind("[A0CFFA]", 0), 0u) << rows[1]->LabelUsername->label->text();

  auto row = rows[1];
  ASSERT_TRUE(row->BG && row->scroll_grid && row->BtnArrow);
  // The height is given a fraction on purpose: it is cut to 90 before it is multiplied. Three rows
  // then take 270, while 90.7 * 3 would come to 272.
  row->scroll_grid->cellHeight = 90.7f;
  // The height the row had when folded is read from the row, so the sums below hold whatever the
  // template sets.
  const int32_t folded = row->original_height;
  Tap(row->BtnArrow);
  StepFrames(2);
  // The arrow has to be on before the height means anything; a tap that missed would otherwise
  // look like a wrong sum.
  ASSERT_TRUE(row->BtnArrow->value());
  // Two captains and three ship types: (1 + 5) / 2 = 3 grid rows of 90.
  EXPECT_EQ(row->BG->height(), 90 * 3 + folded + 10);
  Tap(row->BtnArrow);
  StepFrames(2);
  // Folding returns to exactly the height from before, so nothing is added up over repeated taps.
  EXPECT_EQ(row->BG->height(), folded);
}

TEST_F(DefenceSupportTest, JoiningAnotherStationDependsOnCapacitySlotsAndWaitingShips) {
  struct Case {
    const char* what;
    int32_t inPlace;
    int32_t waiting;
    bool gray;
  };
  // With a maximum of 2,000, 1,500 ships in place leave room and 2,000 do not. The third case has
  // the same room as the first, so its gray button is due only to the empty harbour.
  const Case cases[] = {{"room", 1500, 40, false}, {"full", 2000, 40, true}, {"no ships at home", 1500, 0, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The ships at home are set before the page opens, because the button's state is checked right
    // after the fill.
    WaitingShips(c.waiting);
    auto page = Other({Fleet("a", c.inPlace)}, "station", 2000);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->LabelShipCount->label->text(), Zov::Text::FormatValues("{0:N0}/{1:N0}", c.inPlace, 2000));
    EXPECT_TRUE(Active(page->BtnJoin));
    // A station and a turret have different words on this button; the turret's text 100762 is
    // checked in the test of the player's own support.
    EXPECT_EQ(page->BtnJoin->main_label->label->text(), ToLocalize(101696));
    EXPECT_EQ(Gray(page->BtnJoin), c.gray);
    EXPECT_FALSE(Active(page->BtnReturn));
    EXPECT_FALSE(Active(page->BtnHistory));
    EXPECT_FALSE(Active(Rows(page)[0]->BtnMinus)) << "not the player's target";
    page->Close();
    StepFrames(2);
  }
  // The last case left no ships at home, so they are put back before a join can go through.
  WaitingShips(40);
  auto page = Other({Fleet("a", 1500)}, "station", 2000);
  ASSERT_TRUE(page);
  // Joining leaves this page and brings up the dispatch page, which is why both are checked.
  Tap(page->BtnJoin->button);
  EXPECT_FALSE(page->IsOpened());
  auto depart = Zov::UI_::GetTopContent<Depart>();
  ASSERT_TRUE(depart);
  EXPECT_EQ(depart->ActionType(), Depart::EActionType::defence_join);
  // What is handed over is the room left, 2,000 - 1,500 = 500.
  EXPECT_EQ(depart->ship_count_limit, 500);
}

// The supporters' counts from the server summed past the 32-bit range are
// held at its end, and the room left under the server's maximum (a negative
// one too) is held as well: no wrap into room to join.
TEST_F(DefenceSupportTest, ShipsPastTheIntegerRangeLeaveNoRoomToJoin) {
  // With ships at home, only the missing room can turn the button gray.
  WaitingShips(40);
  // The two fleets sum to 4,000,000,000, held at 2,147,483,647. Under 2,000 that leaves
  // -2,147,481,647. Under -10 it would be -2,147,483,657, below the smallest 32-bit value, and
  // wrapping would turn it into a room of 2,147,483,639.
  for (const int32_t maximum : {2000, -10}) {
    SCOPED_TRACE(maximum);
    auto page = Other({Fleet("a", 2'000'000'000), Fleet("b", 2'000'000'000)}, "station", maximum);
    ASSERT_TRUE(page);
    // Only the sum is held; the maximum is shown as the server gave it, the negative one too.
    EXPECT_EQ(page->LabelShipCount->label->text(), Zov::Text::FormatValues("{0:N0}/{1:N0}", 2147483647, maximum));
    EXPECT_TRUE(Gray(page->BtnJoin));
    EXPECT_LT(page->support_capacity, 0);
    page->Close();
    StepFrames(2);
  }
}

TEST_F(DefenceSupportTest, ThePlayersOwnSupportOffersItsReturnUnlessStillTravelling) {
  // The command marks the fleet as still on its way, the one state in which the return is shown
  // but refused.
  const int32_t moving = static_cast<int32_t>(P::FleetCarrierEntityCommand::STATION_BATTLE_DEFENCE_SUPPORT_DEPART);
  auto travelling = Other({Fleet(kMe, 100, moving)}, "station", 2000);
  ASSERT_TRUE(travelling);
  EXPECT_FALSE(Active(travelling->BtnJoin)) << "a station takes one support a player";
  EXPECT_TRUE(Active(travelling->BtnReturn));
  EXPECT_TRUE(Gray(travelling->BtnReturn));
  TakeCalls();
  // The gray button is tapped all the same, to show that it refuses and does not only look
  // disabled.
  Tap(travelling->BtnReturn->button);
  Settle();
  EXPECT_TRUE(TakeCalls().empty()) << "no return while the fleet travels";
  EXPECT_TRUE(travelling->IsOpened());
  travelling->Close();
  StepFrames(2);

  // Without a travel command the fleet is in place. A turret, unlike a station, still offers the
  // join to a player who already supports it.
  auto turret = Other({Fleet(kMe, 100)}, "council_turret", 2000);
  ASSERT_TRUE(turret);
  EXPECT_TRUE(Active(turret->BtnJoin));
  EXPECT_EQ(turret->BtnJoin->main_label->label->text(), ToLocalize(100762));
  EXPECT_FALSE(Gray(turret->BtnReturn));
  TakeCalls();
  Tap(turret->BtnReturn->button);
  Settle();
  // The path is the one a banish uses, but here the target is the id the page was opened with.
  ASSERT_EQ(TakeCalls(), std::vector<std::string>{kReturnPath});
  EXPECT_NE(bodies.back().find(R"("target_entity_id":"target-1")"), std::string::npos) << bodies.back();
  // An accepted return closes the page, while the refused one above left it open.
  EXPECT_FALSE(turret->IsOpened());
}

// A fleet row's speed-up button hands that fleet (its map entity and its
// travel times) to the speed-up item popup.
TEST_F(DefenceSupportTest, AFleetRowsSpeedUpOpensTheItemPopupForThatFleet) {
  auto fleet = Fleet("ally", 100);
  // The entity id differs from the fleet's own id "f-ally", so the check below tells which of the
  // two was handed on.
  fleet.entity_id = "path-ally";
  fleet.start_time = 3'999'999'000;
  auto popup = SpeedUpOf(fleet);
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->entity_id, "path-ally");
  // The fleet's times are whole seconds, while the popup holds dates, so both sides go through the
  // same conversion. The travel lasts 1,000 seconds.
  EXPECT_EQ(popup->start_time, Vantel::Utility::Timer::ToEpochFromSeconds(3'999'999'000));
  EXPECT_EQ(popup->end_time, Vantel::Utility::Timer::ToEpochFromSeconds(4'000'000'000));
}

// The travel times are the server's: an arrival past the calendar still
// opens the speed-up popup, its end held at the calendar's last instant.
TEST_F(DefenceSupportTest, AFleetArrivingPastTheCalendarStillOpensItsSpeedUp) {
  auto fleet = Fleet("ally", 100);
  fleet.entity_id = "path-far";
  fleet.start_time = 3'999'999'000;
  // So many seconds cannot be turned into a date. The start stays an ordinary time, so a popup
  // that dropped both would be noticed.
  fleet.end_time = INT64_MAX;
  auto popup = SpeedUpOf(fleet);
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->entity_id, "path-far");
  EXPECT_EQ(popup->start_time, Vantel::Utility::Timer::ToEpochFromSeconds(3'999'999'000));
  // The end is compared in ticks with the last instant a date can hold.
  EXPECT_EQ(popup->end_time.Ticks(), Engine::DateTime::MaxTicks);
}

// Builds the server's answer for one page, with entries numbered on from the given first:
// HistoryPage(15, 20) yields h20 to h34. Continuing the numbers keeps the entries of successive
// pages apart, and the time 0 is the epoch's start.
std::string HistoryPage(int count, int first) {
  std::string out = R"({"status":0,"defence_support_history":[)";
  for (int i = 0; i < count; ++i) {
    if (i) out += ",";
    out += Zov::Text::Format(R"({"id":"h{0}","account_id":"a{0}","name":"n{0}","ship_count":1200,"time":0})", first + i);
  }
  return out + "]}";
}

TEST_F(DefenceSupportTest, TheHistoryPagesOnReachingTheBottomUntilAShortPage) {
  // The answer has to be ready before the popup opens, since opening already asks for the first
  // page, number 0.
  answers[kHistoryPath] = HistoryPage(20, 0);
  auto popup = OpenPopup<E::UiDefenceSupportHistory>();
  ASSERT_TRUE(popup);
  Settle();
  ASSERT_EQ(TakeCalls(), std::vector<std::string>{kHistoryPath});
  EXPECT_NE(bodies.back().find(R"("page":0)"), std::string::npos) << bodies.back();
  EXPECT_EQ(popup->scrollview->ItemCount(), 20);
  auto first = popup->scrollview->GetSceneObjectByIndex(0);
  ASSERT_TRUE(first);
  auto entry = first->GetComponent<E::UiDefenseSupporterInfo>();
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->labelName->text(), "n0");
  EXPECT_EQ(entry->labelShipCount->text(), "1,200");

  // The second page is a short one, 15 entries where 20 would fit, which is what ends the paging.
  answers[kHistoryPath] = HistoryPage(15, 20);
  // Nothing settles between the two calls, so the second arrives while the first request is still
  // open and has to be swallowed.
  popup->scrollview->onBottomScroll.Invoke();
  popup->scrollview->onBottomScroll.Invoke();  // before the answer: one request
  Settle();
  ASSERT_EQ(TakeCalls(), std::vector<std::string>{kHistoryPath});
  EXPECT_NE(bodies.back().find(R"("page":1)"), std::string::npos) << bodies.back();
  EXPECT_EQ(popup->scrollview->ItemCount(), 35);
  // The page number moves on only with the entries that came: one step for two scrolls.
  EXPECT_EQ(popup->_page, 1);
  // 35 entries divided by 20 leave 15 over, so the last page was not full and the popup does not
  // ask for another.
  popup->scrollview->onBottomScroll.Invoke();
  Settle();
  EXPECT_TRUE(TakeCalls().empty()) << "35 is not a whole number of pages: nothing more";
}

// A failed page leaves the count of pages as it was and unlocks paging, so
// the next bottom asks the same page again.
TEST_F(DefenceSupportTest, AFailedHistoryPageIsAskedAgainAtTheNextBottom) {
  answers[kHistoryPath] = HistoryPage(20, 0);
  auto popup = OpenPopup<E::UiDefenceSupportHistory>();
  ASSERT_TRUE(popup);
  Settle();
  TakeCalls();
  // A status other than the 0 of the good answers, and no list with it.
  answers[kHistoryPath] = R"({"status":5})";
  popup->scrollview->onBottomScroll.Invoke();
  Settle();
  ASSERT_EQ(TakeCalls(), std::vector<std::string>{kHistoryPath});
  // Had the number been raised when the request was sent, it would read 1 here, and the next
  // scroll would skip a page.
  EXPECT_EQ(popup->_page, 0);
  EXPECT_EQ(popup->scrollview->ItemCount(), 20);
  // The answer is now a full page, so this second attempt can succeed.
  answers[kHistoryPath] = HistoryPage(20, 20);
  popup->scrollview->onBottomScroll.Invoke();
  Settle();
  ASSERT_EQ(TakeCalls(), std::vector<std::string>{kHistoryPath});
  // The body asks for page 1, the same page that failed, not for page 2.
  EXPECT_NE(bodies.back().find(R"("page":1)"), std::string::npos) << bodies.back();
  EXPECT_EQ(popup->_page, 1);
  EXPECT_EQ(popup->scrollview->ItemCount(), 40);
}

// An entry's moment is shown in the device's zone, its date in the device's
// own date form: the epoch's start nine hours east of UTC.
TEST_F(DefenceSupportTest, AHistoryEntryShowsItsMomentInTheDevicesZoneAndDateForm) {
  // The zone is faked with the clock, so the result does not depend on where the test runs. The
  // entry's time 0 becomes nine in the morning of the same day.
  Engine::WallClock::SetFake(Engine::DateTime(2030, 1, 1, 12, 0, 0), Engine::TimeSpan::FromHoursWhole(9));
  answers[kHistoryPath] = HistoryPage(1, 0);
  // The three patterns differ in order, in separator and in leading zeros, so a date written in
  // one fixed form would pass for one of them at most.
  const std::pair<const char*, const char*> cultures[] = {{"MM/dd/yyyy", "01/01/1970"}, {"dd.MM.yyyy", "01.01.1970"},
                                                          {"yyyy-M-d", "1970-1-1"}};
  for (const auto& [pattern, date] : cultures) {
    SCOPED_TRACE(pattern);
    Engine::CultureInfo culture;
    culture.name = pattern;
    culture.shortDatePattern = pattern;
    // The culture has to be set before the popup opens, because the entry's text is written as the
    // list is filled.
    Engine::CultureInfo::SetCurrentCulture(culture);
    auto popup = OpenPopup<E::UiDefenceSupportHistory>();
    ASSERT_TRUE(popup);
    Settle();
    auto row = popup->scrollview->GetSceneObjectByIndex(0);
    // A missing row gives an empty entry here, which the next line reports instead of a call on
    // nothing.
    auto entry = row ? row->GetComponent<E::UiDefenseSupporterInfo>() : Ref<E::UiDefenseSupporterInfo>();
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->labelDate->text(), date);
    // The time has the same form under every culture; only the date follows the pattern.
    EXPECT_EQ(entry->labelTime->text(), "09 : 00 : 00");
    popup->Close();
    StepFrames(2);
  }
  // The culture is set beyond this test, so it is put back for those that follow.
  Engine::CultureInfo::SetCurrentCulture(Engine::CultureInfo::InvariantCulture());
  Engine::WallClock::UseSystem();
}

// An entry's time is the server's: one past the calendar must not break the
// fill, so the entry and the rows after it show what they hold.
TEST_F(DefenceSupportTest, AHistoryEntryDatedPastTheCalendarStillFillsTheRowsAfterIt) {
  // The entry with the impossible time comes first, so a fill that broke off there would leave the
  // second row empty.
  answers[kHistoryPath] =
      R"({"status":0,"defence_support_history":[)"
      R"({"id":"h0","account_id":"a0","name":"Far","ship_count":7,"time":9000000000000000000},)"
      R"({"id":"h1","account_id":"a1","name":"Near","ship_count":1200,"time":1700000000}]})";
  // The capture starts before the popup opens, because the message is written while the rows are
  // filled.
  ZovTest::LogCapture log;
  auto popup = OpenPopup<E::UiDefenceSupportHistory>();
  ASSERT_TRUE(popup);
  Settle();
  ASSERT_EQ(popup->scrollview->ItemCount(), 2);
  const char* names[] = {"Far", "Near"};
  const char* counts[] = {"7", "1,200"};
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(names[i]);
    auto row = popup->scrollview->GetSceneObjectByIndex(i);
    ASSERT_TRUE(row);
    auto entry = row->GetComponent<E::UiDefenseSupporterInfo>();
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->labelName->text(), names[i]);
    EXPECT_EQ(entry->labelShipCount->text(), counts[i]);
    // What the labels show for the impossible time is left open; they only must not be empty.
    EXPECT_FALSE(entry->labelDate->text().empty());
    EXPECT_FALSE(entry->labelTime->text().empty());
  }
  EXPECT_TRUE(log.Contains("9000000000000000000 seconds lie outside the range of dates")) << "the bad time is told";
}

}  // namespace
}  // namespace DefenceSupportTest
