// The supply ship popup as the player sees it: the buttons ready at once when
// the delivery is due or after the countdown, the reward's item and grade
// frame, the premium period ending while the popup is open, and the two
// ways of taking the reward.
#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <string>
#include <utility>

#include "core/x/x_date_time.h"
#include "data/records/module_records.h"
#include "data/store/categories/module.h"
#include "data/store/manager.h"
#include "data/tables/game_config_table.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "platform/engine/date_time.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "screens/base/modules/supplyship/ui_popup_supply_ship.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/kit/x/xui_gray_scaler.h"
#include "ui/widgets/common/common_fixture.h"

namespace SupplyShipTest {
namespace {

namespace P = Zov::Data::Source::Packet;
namespace T = Zov::Table;
using Popup = Zov::Scene::Ui::Content::Module::SupplyShip::UiPopupSupplyShip;
using Engine::Ref;
using Zov::Extension::ToLocalize;

// Each path serves twice: as the key under which a test sets the server's reply in answers, and as
// the text compared with the calls the fixture recorded.
constexpr const char* kReceivePath = "/api/user/station/supplyship/receive";
constexpr const char* kModulePath = "/api/user/account/get/module";

class SupplyShipTest : public CommonWidgetsTest::CommonFixture {
 protected:
  // The base fixture goes first, then the popup's template is opened, and the clock is faked
  // before now is read. Supply adds its offsets to now, so reading it earlier would date the
  // records by the real clock.
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiPopupSupplyShip"});
    Engine::WallClock::SetFake(Engine::DateTime(2030, 1, 1, 12, 0, 0));
    now = XDateTime::DateTimeToEpoch(XDateTime::Now());
    // Item 7001 carries grade 3 and name 100017, the two values the reward test looks for as frame
    // Bg_icontier_03 and as the localized label.
    ASSERT_TRUE(T::Manager::item_base.LoadTable(R"([{"KEY":7001,"GRADE":3,"_NAME":100017},{"KEY":7002,"GRADE":12}])",
                                                false));
  }
  void TearDown() override {
    // The captured log is printed for a failed test alone, so a passing run stays quiet.
    if (HasFailure()) {
      for (const auto& line : log_->Texts()) std::cerr << line << "\n";
    }
    // The tables are static and outlive the fixture. game_config is emptied here as well, so the
    // test version set by the banner test does not reach the tests after it.
    T::Manager::item_base.dicData.Clear();
    T::Manager::game_config.dicData.Clear();
    // Without this, later tests in the same process would go on reading the fake 2030 date.
    Engine::WallClock::UseSystem();
    CommonFixture::TearDown();
  }
  // Both times are seconds from now, and a negative one lies in the past: Supply(0, -100) is a
  // delivery due now with a premium that ended 100 seconds ago. An empty item leaves the reward
  // box empty.
  void Supply(int64_t nextIn, int64_t premiumIn, const std::string& item = "7001") {
    auto record = std::make_shared<P::supplyship_module>();
    record->module_id = "ss1";
    record->module_type = "supplyship";
    record->level = 1;
    record->next_time = now + nextIn;
    record->premium_time = now + premiumIn;
    record->condition = 0;
    if (!item.empty()) record->reward_items.insert_or_assign(item, 1);
    // Each call uses the id ss1, which OpenSupply looks up, so a test that calls Supply again
    // opens the popup on the new record.
    Zov::Data::Manager::Module::Resister(record);
    Zov::Data::Manager::UpdateSourceData({record});
  }
  // Call Supply first, since the module is looked up by its id at each opening. A popup that
  // failed to open comes back null, so callers check it before use.
  Ref<Popup> OpenSupply() {
    auto popup = OpenPopup<Popup>();
    if (popup) popup->SetContent(Zov::UI_::ContentDataOf(Zov::Data::Manager::Module::Get("ss1")));
    StepFrames(2);
    return popup;
  }
  // Moves the fake date clock and the frame time by the same tenth of a second in each round, so
  // the two stay together. Advance(12) makes 120 rounds.
  void Advance(int seconds) {
    // Steps short enough that the loop takes each one whole.
    for (int i = 0; i < seconds * 10; ++i) {
      Engine::WallClock::AdvanceFake(Engine::TimeSpan::FromTicks(Engine::TimeSpan::TicksPerSecond / 10));
      StepFrame(0.1);
    }
  }
  // Reads the object's own flag, so a hidden parent makes no difference here.
  static bool Shown(const Ref<Widgets::Widget>& w) { return w->sceneObject()->activeSelf(); }
  int64_t now = 0;
};

TEST_F(SupplyShipTest, TheButtonsAreReadyWhenTheDeliveryIsDueAndAfterTheCountdown) {
  for (const int64_t nextIn : {0, 10}) {
    SCOPED_TRACE(nextIn);
    // The premium is already over in both passes, which leaves the delivery time as the one thing
    // that differs between them.
    Supply(nextIn, -100);
    auto popup = OpenSupply();
    ASSERT_TRUE(popup && popup->IsOpened());
    // Sprite 05 is the grey button while the countdown runs, 01 the ready one.
    EXPECT_EQ(popup->spriteGetRewardedButton[0]->spriteName, nextIn ? "btn_middle_new_05" : "btn_middle_new_01");
    EXPECT_EQ(Shown(popup->widgetBtnEffect[1]), nextIn == 0);
    if (nextIn) {
      // The grey buttons count down the seconds left, whatever the date clock says.
      EXPECT_EQ(popup->labelGetRewardedButton[0]->text(),
                Zov::Scene::Ui::Extension::ToDHMS(Engine::TimeSpan::FromSecondsWhole(10)));
      // Two seconds more than the countdown's ten, so the change to the ready look has certainly
      // been drawn.
      Advance(12);
      EXPECT_EQ(popup->spriteGetRewardedButton[1]->spriteName, "btn_middle_new_01");
      EXPECT_TRUE(Shown(popup->widgetBtnEffect[0]));
    }
    // Both passes must arrive at the same label, whether the delivery was due at the opening or
    // became due while the popup stood open.
    EXPECT_EQ(popup->labelGetRewardedButton[0]->text(), ToLocalize(102170));
    popup->Close();
    // The closing takes some frames, and it has to be over before the next pass opens the popup
    // again.
    StepFrames(25);
  }
  // One request for each of the two passes: the record Supply has put into the client state does
  // not spare the popup its own request.
  EXPECT_EQ(std::count(calls.begin(), calls.end(), kModulePath), 2) << "a fresh copy on every opening";
}

TEST_F(SupplyShipTest, TheRewardShowsItsItemAndTheGradeFrameInTwoDigits) {
  // A grade of one digit is padded, 3 to 03, while 12 is used as it is.
  EXPECT_EQ(Popup::GradeFrameName(3), "Bg_icontier_03");
  EXPECT_EQ(Popup::GradeFrameName(12), "Bg_icontier_12");
  // An empty box leaves the template's frames.
  Supply(0, -100, "");
  auto popup = OpenSupply();
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->spriteItemIconGrade[0]->spriteName, "");
  popup->Close();
  StepFrames(25);

  // A key that is not a whole id is told and shows no item, as an empty box.
  Supply(0, -100, "7001x");
  popup = OpenSupply();
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->spriteItemIconGrade[0]->spriteName, "");
  // 7001x begins with the id of a real row. A parse that stopped at the letter would find item
  // 7001 and show its name, so this line proves that the whole key is checked.
  EXPECT_NE(popup->labelRandombox[0]->text(), ToLocalize(100017));
  EXPECT_TRUE(log_->Has("UiPopupSupplyShip: the reward item is not an id: 7001x"));
  popup->Close();
  StepFrames(25);

  // The default item 7001 has a row, so its grade 3 must reach the small frames and the large one
  // alike.
  Supply(0, -100);
  popup = OpenSupply();
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->labelRandombox[0]->text(), ToLocalize(100017));
  EXPECT_EQ(popup->spriteItemIconGrade[1]->spriteName, "Bg_icontier_03");
  EXPECT_EQ(popup->spriteItemIconAll2Grade->spriteName, "Bg_icontier_03");
}

TEST_F(SupplyShipTest, ThePremiumPeriodEndingSwapsTheBannersWithoutARequest) {
  // The delivery is already due, so the premium running out in five seconds is the one change the
  // wait can bring.
  Supply(0, 5);
  auto popup = OpenSupply();
  ASSERT_TRUE(popup);
  // While the premium lasts the normal items are grey and the premium item lit; after it, the reverse.
  auto gray = [](const Ref<Widgets::Widget>& w) {
    // A null widget, or one without a scaler, counts as not grey.
    auto scaler = w ? w->sceneObject()->GetComponent<XUIGrayScaler>() : Ref<XUIGrayScaler>();
    return scaler && scaler->isGray();
  };
  // The loops over the items would pass without a single check if the list were empty.
  ASSERT_FALSE(popup->widgetItem.empty());
  EXPECT_TRUE(Shown(popup->widgetBenner02));
  EXPECT_FALSE(Shown(popup->widgetBenner01));
  EXPECT_TRUE(Shown(popup->widgetFxItemIconAll1Grade));
  for (const auto& item : popup->widgetItem) EXPECT_TRUE(gray(item));
  EXPECT_FALSE(gray(popup->widgetItemPremium));
  // Drops the calls made by the opening, so the check at the end sees just those made while the
  // premium ran out.
  TakeCalls();
  // One second past the premium's end.
  Advance(6);
  EXPECT_TRUE(Shown(popup->widgetBenner01));
  EXPECT_FALSE(Shown(popup->widgetBenner02));
  EXPECT_FALSE(Shown(popup->widgetFxItemIconAll2Grade));
  for (const auto& item : popup->widgetItem) EXPECT_FALSE(gray(item));
  EXPECT_TRUE(gray(popup->widgetItemPremium));
  EXPECT_TRUE(TakeCalls().empty());
}

TEST_F(SupplyShipTest, TheFirstButtonTakesTheRewardAndStaysTheSecondClosesOnSuccess) {
  Supply(0, -100);
  answers[kReceivePath] = R"({"status":0})";
  auto popup = OpenSupply();
  ASSERT_TRUE(popup);
  TakeCalls();
  Tap(popup->buttonGetRewarded[0]);
  Settle();
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{kReceivePath});
  EXPECT_TRUE(popup->IsOpened());
  // A refused receive leaves the popup open; an accepted one closes it.
  for (const auto& [answer, staysOpen] : {std::pair{R"({"status":5})", true}, std::pair{R"({"status":0})", false}}) {
    SCOPED_TRACE(answer);
    answers[kReceivePath] = answer;
    Tap(popup->buttonGetRewarded[1]);
    Settle();
    // One request per tap whatever the answer, and TakeCalls empties the list for the next round.
    EXPECT_EQ(TakeCalls(), std::vector<std::string>{kReceivePath});
    StepFrames(25);
    EXPECT_EQ(popup->IsOpened(), staysOpen);
  }
}

TEST_F(SupplyShipTest, ABannerInTheTestVersionOnlyExplains) {
  // Set before the popup opens; TearDown takes the row away again.
  ASSERT_TRUE(T::Manager::game_config.LoadTable(R"([{"KEY":"CBT_VERSION_TYPE","VALUE":"1"}])", false));
  Supply(0, -100);
  auto popup = OpenSupply();
  ASSERT_TRUE(popup);
  Tap(popup->buttonPermissions);
  // The whole list is compared, so a second box would fail the test as surely as a missing one.
  EXPECT_EQ(ui->BoxMessages(), std::vector<std::string>{ToLocalize(102780)});
  EXPECT_TRUE(popup->IsOpened());
}

}  // namespace
}  // namespace SupplyShipTest
