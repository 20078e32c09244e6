// The daily briefing as the player meets it: the sections filled from the
// client state's briefing, the arrows only for notable changes, the "no
// record" lines, the first opening of the day telling the server, and the
// close button.
#include "ui/hud/briefing/ui_popup_daily_briefing.h"

#include <gtest/gtest.h>

#include "data/records/account_records.h"
#include "data/records/commander_records.h"
#include "platform/widgets/label_markup.h"
#include "data/store/manager.h"
#include "data/tables/manager_decl.h"
#include "data/tables/game_config_table.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_facade.h"
#include "ui/hud/hud_frames_fixture.h"
#include "ui/kit/element_button.h"

namespace HudBriefingTest {
namespace {

using Engine::Ref;
namespace DB = Zov::Scene::Ui::Content::Popup::DailyBriefing;
namespace P = Zov::Data::Source::Packet;
using V = std::vector<std::string>;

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
  EXPECT_TRUE(DB::IsNotableChange(1000, -100, 9.0));
}

class DailyBriefingTest : public HudFramesTest::HudFramesFixture {
 protected:
  void SetUp() override {
    HudFramesFixture::SetUp();
    ASSERT_TRUE(Zov::Table::Manager::game_config.LoadTable(
        R"([{"KEY":"DAILY_BRIEFING","VALUE":"10","TYPE":"float"}])", false));
    Zov::Data::Manager::Reset();
    InstallFrames({"ui_frame/UiPopupDailyBriefing"});
  }
  void TearDown() override {
    Zov::Table::Manager::game_config.dicData.Clear();
    Zov::Data::Manager::Reset();
    HudFramesFixture::TearDown();
  }
  static P::BriefingAmountData Amount(int64_t amount, int64_t diff) {
    P::BriefingAmountData a;
    a.amount = amount;
    a.diff = diff;
    return a;
  }
  static P::BriefingNumberData Number(int64_t from, int64_t to) {
    P::BriefingNumberData n;
    n.from = from;
    n.to = to;
    return n;
  }
  static void PostBriefing(int64_t forceFrom, int64_t forceTo, int64_t levelFrom, int64_t levelTo, bool seen) {
    auto b = std::make_shared<P::SourceDailyBriefing>();
    b->resource_station_gather.mineral = Amount(1000, 100);
    b->resource_station_gather.metal = Amount(1000, 50);
    b->resource_station_gather.gas = Amount(2'500'000, -10);
    b->npc_battle.pirate = Amount(14, 5);
    b->npc_battle.nocturn = Amount(2, -1);
    b->force = Number(forceFrom, forceTo);
    b->commander_level = Number(levelFrom, levelTo);
    Zov::Data::Manager::UpdateSourceData({b, std::make_shared<P::SourceDailyBriefingNotShowToday>(seen)});
  }
  Ref<DB::UiPopupDailyBriefing> OpenBriefing() {
    auto popup = OpenPopup<DB::UiPopupDailyBriefing>();
    StepFrames(2);
    return popup;
  }
  static bool Up(const Ref<DB::UiFrameBriefingResourceItem>& i) { return HudTest::Shown(i->spriteArrowUp); }
  static bool Down(const Ref<DB::UiFrameBriefingResourceItem>& i) { return HudTest::Shown(i->spriteArrowDown); }
};

TEST_F(DailyBriefingTest, TheSectionsShowTheBriefingWithArrowsForNotableChanges) {
  auto commander = std::make_shared<P::Commander>();
  commander->nickname = "[ff0000]Vex[-]";
  Zov::Data::Manager::UpdateSourceData({commander});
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
  EXPECT_FALSE(Down(station->uiframeGas));
  EXPECT_EQ(popup->uiframeKillMonster->labelPiratesKillCount->text(), "14");
  EXPECT_TRUE(HudTest::Shown(popup->uiframeKillMonster->spritePiratesKillCountUp));
  EXPECT_TRUE(HudTest::Shown(popup->uiframeKillMonster->spriteCampKillCountDown));
  EXPECT_EQ(popup->uiframeForce->labelValue->text(), "126,950");
  EXPECT_EQ(popup->uiframeForce->labelValueChange->text(), "(8,550)");
  EXPECT_TRUE(HudTest::Shown(popup->uiframeForce->spriteArrowUp));
  EXPECT_EQ(popup->uiframeLevelCommander->labelBeforeLevel->text(), "11");
  EXPECT_EQ(popup->uiframeLevelCommander->labelCurrentLevel->text(), "12");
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
  for (const auto& c : cases) {
    PostBriefing(c.forceFrom, c.forceTo, c.levelFrom, c.levelTo, true);
    auto popup = OpenBriefing();
    ASSERT_TRUE(popup);
    EXPECT_EQ(HudTest::Shown(popup->uiframeForce->widgetData), c.forceData);
    EXPECT_EQ(HudTest::Shown(popup->uiframeForce->labelNoData), !c.forceData);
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

TEST_F(DailyBriefingTest, TheFirstOpeningOfTheDayTellsTheServerAndTheCloseButtonCloses) {
  PostBriefing(1, 2, 1, 2, false);
  auto popup = OpenBriefing();
  StepFrames(3);
  EXPECT_EQ(Paths(), V{"/api/common/daily_briefing/off"});
  Tap(popup->buttonClose);
  EXPECT_FALSE(popup->IsOpened());
  // Seen today: opening again asks nothing.
  PostBriefing(1, 2, 1, 2, true);
  popup = OpenBriefing();
  StepFrames(3);
  EXPECT_EQ(Paths(), V{"/api/common/daily_briefing/off"});
}

}  // namespace
}  // namespace HudBriefingTest
