// The daily briefing as the player meets it: the sections filled from the
// client state's briefing, the arrows only for notable changes, the "no
// record" lines, the first opening of the day telling the server, the close
// button, and the recommended and personal events from the event centre.
#include "ui/hud/briefing/ui_popup_daily_briefing.h"

#include <gtest/gtest.h>

#include <limits>

#include "data/records/account_records.h"
#include "data/records/commander_records.h"
#include "data/records/event_records.h"
#include "data/records/module_records.h"
#include "data/store/categories/module.h"
#include "platform/widgets/label_markup.h"
#include "data/store/manager.h"
#include "core/time/timer.h"
#include "core/util/text/string_format.h"
#include "data/state/state_seams.h"
#include "data/store/local/local_seams.h"
#include "data/tables/event_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/module_tables.h"
#include "data/tables/game_config_table.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "ui/content/event/center/ui_frame_event_list_item.h"
#include "ui/framework/ui_facade.h"
#include "ui/hud/hud_frames_fixture.h"
#include "ui/kit/element_button.h"

namespace HudBriefingTest {
namespace {

using Engine::Ref;
namespace DB = Zov::Scene::Ui::Content::Popup::DailyBriefing;
namespace P = Zov::Data::Source::Packet;
using V = std::vector<std::string>;

// The share is taken of the value before the change, amount minus change, so 1,000 with a change
// of 100 is measured against 900. The cases hold the threshold at 10 percent and vary the two
// numbers. Zero and negative previous values have their own rows because neither gives a usable
// percentage.
TEST(BriefingChangeTest, AChangeIsNotableFromTheThresholdOfItsPreviousValue) {
  const struct {
    int64_t amount, change;
    bool notable;
  } cases[] = {
      {1000, 100, true},    // 100 of 900: 11.1 %
      {1000, 50, false},    // 50 of 950: 5.3 %
      {1000, -100, false},  // 100 of 1,100: 9.1 %
      {0, 0, false},        // nothing gathered never counts
      {100, 100, false},    // from nothing: no previous value
      {100, 150, false},    // a negative previous value never counts
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.amount) + " " + std::to_string(c.change));
    EXPECT_EQ(DB::IsNotableChange(c.amount, c.change, 10.0), c.notable);
  }
  // The same fall as in the third case, 9.1 percent of 1,100, counts once the threshold is 9. That
  // shows a fall is judged by its size, and that the case above misses by its percentage and not
  // by its sign.
  EXPECT_TRUE(DB::IsNotableChange(1000, -100, 9.0));
}

// The tests post records into the static data store, open the popup on them and read its widgets
// directly. What the popup should show at its opening is therefore posted first; records posted
// while it is open test how it follows later answers.
class DailyBriefingTest : public HudFramesTest::HudFramesFixture {
 protected:
  void SetUp() override {
    HudFramesFixture::SetUp();
    // The popup's arrow threshold comes from this row, 10 percent. A failed load ends the set-up,
    // and the test body then does not run against a missing threshold.
    ASSERT_TRUE(Zov::Table::Manager::game_config.LoadTable(
        R"([{"KEY":"DAILY_BRIEFING","VALUE":"10","TYPE":"float"}])", false));
    // The store is static and outlives a test, so it is emptied here and again in TearDown;
    // otherwise one test's briefing or commander could show in the next.
    Zov::Data::Manager::Reset();
    InstallFrames({"ui_frame/UiPopupDailyBriefing"});
  }
  void TearDown() override {
    Zov::Table::Manager::game_config.dicData.Clear();
    Zov::Data::Manager::Reset();
    HudFramesFixture::TearDown();
  }
  // The amount is the new value and diff its signed change, so the previous value is amount minus
  // diff: 1,000 with 100 means 900 before.
  static P::BriefingAmountData Amount(int64_t amount, int64_t diff) {
    P::BriefingAmountData a;
    a.amount = amount;
    a.diff = diff;
    return a;
  }
  // Unlike an amount, this holds both ends and no change; the popup has to work out to minus from
  // itself.
  static P::BriefingNumberData Number(int64_t from, int64_t to) {
    P::BriefingNumberData n;
    n.from = from;
    n.to = to;
    return n;
  }
  // The gathered and killed amounts are fixed to fall on both sides of the 10 percent threshold:
  // mineral rises 100 of 900 (11.1 percent), metal 50 of 950 (5.3), gas falls 10 of 2,500,010
  // (almost nothing), pirates rise 5 of 9 (55.6) and nocturn falls 1 of 3 (33.3). Changing one of
  // them can turn an arrow the section test expects.
  static void PostBriefing(int64_t forceFrom, int64_t forceTo, int64_t levelFrom, int64_t levelTo, bool seen) {
    auto b = std::make_shared<P::SourceDailyBriefing>();
    b->resource_station_gather.mineral = Amount(1000, 100);
    b->resource_station_gather.metal = Amount(1000, 50);
    b->resource_station_gather.gas = Amount(2'500'000, -10);
    b->npc_battle.pirate = Amount(14, 5);
    b->npc_battle.nocturn = Amount(2, -1);
    b->force = Number(forceFrom, forceTo);
    b->commander_level = Number(levelFrom, levelTo);
    // The briefing and the flag that it was already seen today go in one update, so an opening
    // finds both. With the flag false, the opening also sends the call that marks the day as seen.
    Zov::Data::Manager::UpdateSourceData({b, std::make_shared<P::SourceDailyBriefingNotShowToday>(seen)});
  }
  Ref<DB::UiPopupDailyBriefing> OpenBriefing() {
    auto popup = OpenPopup<DB::UiPopupDailyBriefing>();
    StepFrames(2);
    return popup;
  }
  // Up and Down each look at one arrow, so "no arrow" needs both to be false, as the metal check
  // does.
  static bool Up(const Ref<DB::UiFrameBriefingResourceItem>& i) { return HudTest::Shown(i->spriteArrowUp); }
  static bool Down(const Ref<DB::UiFrameBriefingResourceItem>& i) { return HudTest::Shown(i->spriteArrowDown); }
};

TEST_F(DailyBriefingTest, TheSectionsShowTheBriefingWithArrowsForNotableChanges) {
  auto commander = std::make_shared<P::Commander>();
  commander->nickname = "[ff0000]Vex[-]";
  Zov::Data::Manager::UpdateSourceData({commander});
  // Force rises by 126,950 - 118,400 = 8,550, which is 7.2 percent.
  PostBriefing(118'400, 126'950, 11, 12, false);
  auto popup = OpenBriefing();
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->labelPopupTitle->text(), Zov::Extension::ToLocalize(106552));
  // The nickname the player chose is shown as typed, not as colour.
  EXPECT_EQ(Widgets::ParseMarkup(popup->labelPopupDescription->text(), true).plain,
            "Commander [ff0000]Vex[-], here is yesterday's report.");
  const auto station = popup->uiframeResourceBase;
  EXPECT_EQ(station->labelTitle->text(), Zov::Extension::ToLocalize(106545));
  EXPECT_EQ(station->uiframeMineral->labelValue->text(), "1K");
  EXPECT_TRUE(Up(station->uiframeMineral));
  EXPECT_FALSE(Up(station->uiframeMetal) || Down(station->uiframeMetal)) << "5.3 % is below the threshold";
  EXPECT_EQ(station->uiframeGas->labelValue->text(), "2.5M");
  // Gas did fall, but by far less than the threshold, so no arrow shows.
  EXPECT_FALSE(Down(station->uiframeGas));
  EXPECT_EQ(popup->uiframeKillMonster->labelPiratesKillCount->text(), "14");
  EXPECT_TRUE(HudTest::Shown(popup->uiframeKillMonster->spritePiratesKillCountUp));
  EXPECT_TRUE(HudTest::Shown(popup->uiframeKillMonster->spriteCampKillCountDown));
  EXPECT_EQ(popup->uiframeForce->labelValue->text(), "126,950");
  EXPECT_EQ(popup->uiframeForce->labelValueChange->text(), "(8,550)");
  // The force arrow shows although 7.2 percent is under the threshold, so force does not follow
  // the rule that the gathered amounts do.
  EXPECT_TRUE(HudTest::Shown(popup->uiframeForce->spriteArrowUp));
  EXPECT_EQ(popup->uiframeLevelCommander->labelBeforeLevel->text(), "11");
  EXPECT_EQ(popup->uiframeLevelCommander->labelCurrentLevel->text(), "12");
  // The whole list of lines is compared, so a second line from the same opening would fail here
  // too.
  EXPECT_EQ(TakeHudLines(), V{"UiPopupDailyBriefing: force 126,950, commander level 11 to 12, pirates 14"});
}

TEST_F(DailyBriefingTest, MissingValuesShowTheNoRecordLine) {
  const struct {
    int64_t forceFrom, forceTo, levelFrom, levelTo;
    bool forceData;
    const char* change;
    bool levelData;
  } cases[] = {
      {0, 5000, 0, 7, true, "", false},  // no previous force: no change; no previous level: no record
      {5000, 0, 7, 0, false, "", false},
  };
  // The two blocks treat zero differently. Force needs its current value and merely loses the
  // change text and arrow when the previous one is zero; the level needs both ends, so 0 to 7
  // already reads as no record.
  for (const auto& c : cases) {
    PostBriefing(c.forceFrom, c.forceTo, c.levelFrom, c.levelTo, true);
    auto popup = OpenBriefing();
    ASSERT_TRUE(popup);
    EXPECT_EQ(HudTest::Shown(popup->uiframeForce->widgetData), c.forceData);
    EXPECT_EQ(HudTest::Shown(popup->uiframeForce->labelNoData), !c.forceData);
    // The change text and arrow belong to the block that is hidden when there is no current force,
    // so they are checked just for the first case.
    if (c.forceData) {
      EXPECT_EQ(popup->uiframeForce->labelValueChange->text(), c.change);
      EXPECT_FALSE(HudTest::Shown(popup->uiframeForce->spriteArrowUp));
    }
    EXPECT_EQ(HudTest::Shown(popup->uiframeLevelCommander->labelNoData), !c.levelData);
    EXPECT_EQ(popup->uiframeLevelCommander->labelNoData->text(), Zov::Extension::ToLocalize(106556));
    popup->Close();
    StepFrames(2);
  }
}

// A resource whose mine the command centre has not opened yet shows no item;
// once its level is reached, the item shows the amount.
TEST_F(DailyBriefingTest, SilverShowsOnlyOnceTheCommandCentreOpensItsMine) {
  // The number at the end of commandcenter_05 is the level needed, 5.
  ASSERT_TRUE(Zov::Table::Manager::module_mine_4.LoadTable(
      R"([{"KEY":"mine_4_00","NEED_MODULE1":"commandcenter_05","NEED_MODULE2":"none"}])", false));
  // No command centre at all, one level short, and exactly the level needed.
  for (const int32_t level : {0, 4, 5}) {
    SCOPED_TRACE(level);
    // Drops the command centre of the previous round, so that each level starts from an empty
    // store.
    Zov::Data::Manager::Reset();
    if (level > 0) {
      auto centre = std::make_shared<P::commandcenter_module>();
      centre->module_id = "cc";
      centre->module_type = "commandcenter";
      centre->level = level;
      Zov::Data::Manager::Module::Resister(centre);
      Zov::Data::Manager::UpdateSourceData({centre});
    }
    auto b = std::make_shared<P::SourceDailyBriefing>();
    // Metal and gas are left unset, yet their items are expected at all three levels: an empty
    // amount does not hide an item, the closed mine does.
    b->resource_planet_gather.mineral = Amount(1200, 0);
    b->resource_planet_gather.silver = Amount(3400, 0);
    Zov::Data::Manager::UpdateSourceData({b, std::make_shared<P::SourceDailyBriefingNotShowToday>(true)});
    auto popup = OpenBriefing();
    ASSERT_TRUE(popup);
    const auto planet = popup->uiframeResourcePlanet;
    EXPECT_TRUE(HudTest::Shown(planet->uiframeMineral));
    EXPECT_TRUE(HudTest::Shown(planet->uiframeMetal));
    EXPECT_TRUE(HudTest::Shown(planet->uiframeGas));
    EXPECT_EQ(HudTest::Shown(planet->uiframeSilver), level >= 5);
    if (level >= 5) {
      EXPECT_EQ(planet->uiframeSilver->labelValue->text(), "3.4K");
    }
    popup->Close();
    StepFrames(2);
  }
  // This table is static and TearDown does not clear it, so the row would stay for later tests.
  Zov::Table::Manager::module_mine_4.dicData.Clear();
}

// The force values are the server's: a change past the 64-bit range holds at
// its end, still an increase, never wrapped to a fall.
TEST_F(DailyBriefingTest, AForceChangePastTheRangeHoldsAtItsEnd) {
  // The true change is the 64-bit maximum plus 5. Plain subtraction would wrap to
  // -9,223,372,036,854,775,804 and turn the arrow down.
  PostBriefing(-5, std::numeric_limits<int64_t>::max(), 11, 12, true);
  auto popup = OpenBriefing();
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->uiframeForce->labelValueChange->text(), "(9,223,372,036,854,775,807)");
  EXPECT_TRUE(HudTest::Shown(popup->uiframeForce->spriteArrowUp));
  EXPECT_FALSE(HudTest::Shown(popup->uiframeForce->spriteArrowDown));
}

TEST_F(DailyBriefingTest, TheFirstOpeningOfTheDayTellsTheServerAndTheCloseButtonCloses) {
  PostBriefing(1, 2, 1, 2, false);
  auto popup = OpenBriefing();
  StepFrames(3);
  // Paths keeps the calls of the whole test in the order sent, so the later check repeats these
  // two and adds one more event request.
  EXPECT_EQ(Paths(), (V{"/api/common/daily_briefing/off", "/api/user/event/lobby/get"}));
  Tap(popup->buttonClose);
  EXPECT_FALSE(popup->IsOpened());
  // Seen today: opening again asks only for the events.
  PostBriefing(1, 2, 1, 2, true);
  popup = OpenBriefing();
  StepFrames(3);
  EXPECT_EQ(Paths(), (V{"/api/common/daily_briefing/off", "/api/user/event/lobby/get", "/api/user/event/lobby/get"}));
}

// The event centre's answer fills the two event sections; an ended or
// missing personal event shows "coming soon" and asks for nothing more; the
// personal event's missions title it; moving to an event closes the popup.
TEST_F(DailyBriefingTest, TheEventCentreFillsTheRecommendedAndPersonalEventsAndMovingClosesThePopup) {
  namespace Tables = Zov::Table;
  namespace Center = Zov::Scene::Ui::Content::Event::Center;
  // Empty handlers are set before any event data is posted, so reports raised by it do nothing
  // here.
  auto& state = Zov::Data::StateSeamsOf();
  state.ReportTriggerLevel = [](auto&&...) {};
  state.ReportTriggerActivated = [](auto&&...) {};
  state.ReportTriggerOwned = [](auto&&...) {};
  Zov::Data::Local::LocalSeamsOf().ReportActivated = [](const std::string&, bool) {};
  // The clock is set to the same second as now below, because the end times are offsets from it:
  // -60 has ended a minute ago, 3600 has an hour to run. The two values must stay equal.
  Vantel::Utility::Timer::Sync(Vantel::Utility::Timer::SecondsToTick(1'700'000'000));
  const int64_t now = 1'700'000'000;
  ASSERT_TRUE(Tables::Manager::event_base.LoadTable(R"([{"KEY":23,"PAGE_BIT":1},{"KEY":101,"PAGE_BIT":1}])", false));
  // The row's key is the mission key, 7, not the event code 101; the personal record posted later
  // joins the two.
  ASSERT_TRUE(Tables::Manager::event_personal.LoadTable(R"([{"KEY":7,"MISSION_CODE1":3,"_DESC1":106552}])", false));
  auto b = std::make_shared<P::SourceDailyBriefing>();
  b->recommend_event = 23;
  Zov::Data::Manager::UpdateSourceData({b, std::make_shared<P::SourceDailyBriefingNotShowToday>(true)});
  // Each call posts a complete new event list, with each event started two hours before now, so
  // only the end offset decides whether it is running.
  auto postEvents = [&](std::vector<std::pair<int32_t, int64_t>> events) {
    auto lobby = std::make_shared<P::EveneLobby>();
    for (const auto& [code, endIn] : events) {
      auto& e = lobby->emplace_back();
      e.event_code = code;
      e.start_time = now - 7200;
      e.end_time = now + endIn;
    }
    Zov::Data::Manager::UpdateSourceData({lobby});
  };
  auto popup = OpenBriefing();
  ASSERT_TRUE(popup);
  EXPECT_FALSE(HudTest::Shown(popup->widgetRecommendedEvent)) << "nothing before the event centre answers";

  // The personal event has ended: coming soon, and no personal request.
  postEvents({{23, 3600}, {101, -60}});
  // No frame is stepped after the posting: the open popup changes its sections within the update
  // itself.
  EXPECT_TRUE(HudTest::Shown(popup->widgetRecommendedEvent));
  EXPECT_EQ(popup->uiframeRecommendedEvent->Information()->EventCode, 23);
  EXPECT_TRUE(HudTest::Shown(popup->uiframeRecommendedEvent->widgetMoveButton));
  EXPECT_FALSE(HudTest::Shown(popup->widgetEventPersonal));
  EXPECT_TRUE(HudTest::Shown(popup->widgetEventPersonalComingSoon));
  // The frames give a wrongly sent personal request time to go out before the calls are compared.
  StepFrames(2);
  EXPECT_EQ(Paths(), V{"/api/user/event/lobby/get"});

  // Running: shown, its data asked for, and titled by its missions.
  postEvents({{23, 3600}, {101, 3600}});
  EXPECT_TRUE(HudTest::Shown(popup->widgetEventPersonal));
  EXPECT_FALSE(HudTest::Shown(popup->widgetEventPersonalComingSoon));
  StepFrames(2);
  EXPECT_EQ(Paths(), (V{"/api/user/event/lobby/get", "/api/user/event/personal/get"}));
  EXPECT_EQ(popup->labelEventPersonalTitle->text(),
            Zov::Text::Format(Zov::Extension::ToLocalize(106550), std::string()))
      << "no mission list yet";
  auto personal = std::make_shared<P::EventStructureForPersonal>();
  personal->event_code = 101;
  // Mission key 7 leads to the table row whose description is text 106552, which then fills the
  // title that was formatted with an empty name before.
  personal->mission_key = 7;
  Zov::Data::Manager::UpdateSourceData({personal});
  EXPECT_EQ(popup->labelEventPersonalTitle->text(),
            Zov::Text::Format(Zov::Extension::ToLocalize(106550), Zov::Extension::ToLocalize(106552)));

  Tap(popup->uiframeRecommendedEvent->widgetMoveButton);
  // The shortcut carries the event code 23 that the briefing recommended, after the node's name.
  EXPECT_EQ(shortcuts, V{std::string(Center::UiFrameEventListItem::kClickEventNode) + "=23"});
  EXPECT_FALSE(popup->IsOpened()) << "moving to the event closes the briefing";
  // Closed: later answers reach it no more.
  postEvents({{23, 3600}});
  EXPECT_FALSE(HudTest::Shown(popup->widgetRecommendedEvent));
  Tables::Manager::event_base.dicData.Clear();
  Tables::Manager::event_personal.dicData.Clear();
}

}  // namespace
}  // namespace HudBriefingTest
