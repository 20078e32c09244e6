// A recruitment pull: which tickets it consumes (a free single pull of the
// normal tickets needs none, a multi pull takes every ticket up to the
// maximum and at least one), the acquisition popup when tickets are short,
// the error line for a ticket missing from the item table, and the exact
// request of each pull.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/records/commander_records.h"
#include "data/state/local_records.h"
#include "support/fake_http_client.h"
#include "support/log_capture.h"
#include "data/state/state_seams.h"
#include "data/store/manager.h"
#include "data/tables/game_config_table.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager.h"
#include "core/time/timer.h"
#include "data/tables/system_tables.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/widget.h"
#include "screens/commander/captain_hall/ui_captain_gacha.h"
#include "screens/commander/captain_hall/ui_frame_scroll_view_item_gacha.h"
#include "screens/commander/captain_hall/ui_popup_recruitment_probability_info.h"
#include "screens/base/module/module_page_seams.h"
#include "ui/framework/ui_facade.h"
#include "ui/widgets/common/common_fixture.h"
#include "ui/widgets/item_info/ui_popup_shortcut_acquire.h"
#include "ui/widgets/ui_popup_ad_end.h"

namespace CaptainGachaTest {
namespace {

namespace P = Zov::Data::Source::Packet;
namespace T = Zov::Table;
using Page = Zov::Scene::Ui::Content::Module::MotherTower::UiCaptainGacha;
// These keys match the two rows SetUp loads into the item table. Some tests spell the same numbers
// out in the expected request text, so a change here has to be made there as well.
constexpr int32_t kNormal = 31010001;
constexpr int32_t kAdvanced = 31020001;

// Keeps one recruitment page open for the whole test and changes the store under it. Hold and
// FreePulls post tickets and free pulls, Pull calls the page directly and returns the request
// body, and the offer fixture below does the same by taps. Since the page is opened before any
// ticket is posted, what it shows later has to come from following the updates.
class CaptainGachaTest : public CommonWidgetsTest::CommonFixture {
 protected:
  // The maximum of 10 caps a multi pull, and the daily limit of 3 is the one the ad button shows.
  // The page is opened last, when its tables are in place.
  void SetUp() override {
    CommonFixture::SetUp();
    Zov::Data::Manager::Reset();
    ASSERT_TRUE(T::Manager::item_base.LoadTable(
        R"([{"KEY":31010001,"KIND":31,"CODE":3101,"_NAME":100200},{"KEY":31020001,"KIND":31,"CODE":3102,"_NAME":100201}])",
        false));
    ASSERT_TRUE(T::Manager::game_config.LoadTable(R"([{"KEY":"GACHA_MAX_HIRE_COUNT","VALUE":"10"}])", false));
    ASSERT_TRUE(T::Manager::ad_ui.LoadTable(
        R"([{"KEY":"CAPTAIN_GACHA_FREE_AD","USE":1,"VALUE":0,"DAILY_LIMIT":3,"BTN_COOL_TIME":0}])", false));
    Open({"UiCaptainGacha", "UiPopupShortcutAcquire", "UiPopupRecruitmentProbabilityInfo", "UiPopupAdEnd"});
    page = Zov::UI_::OpenContent<Page>(std::string("recruit"));
    StepFrames(10);
    ASSERT_TRUE(page);
  }
  // Also clears what only single tests set, the colour table and the ad seam, so that a test which
  // stops early does not pass them on to the next.
  void TearDown() override {
    T::Manager::item_base.dicData.Clear();
    T::Manager::game_config.dicData.Clear();
    T::Manager::color_hex.dicData.Clear();
    T::Manager::ad_ui.dicData.Clear();
    Zov::Scene::Ui::Content::Module::ModulePageSeams().WatchAd = nullptr;
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  // Posts one stack and leaves the others as they are: after Hold(kNormal, 25) and Hold(kAdvanced,
  // 4) both amounts count.
  void Hold(int32_t key, int32_t amount) {
    P::Item item;
    item.item_id = std::to_string(key);
    item.amount = amount;
    Zov::Data::Manager::UpdateSourceData({std::make_shared<P::Items>(std::vector<P::Item>{item})});
    StepFrames(2);
  }
  // Both times are 0, which leaves the free pulls without a cool-down; the cool-down test posts
  // its own packet with real times.
  void FreePulls(int32_t count) {
    Zov::Data::Manager::UpdateSourceData({std::make_shared<P::Gacha>(count, int64_t{0}, int64_t{0})});
    StepFrames(2);
  }
  // The body of the one recruitment sent, or "" when none (or more) went out.
  std::string Pull(int32_t key, bool once) {
    // Earlier calls are thrown away first, so the list compared below holds just what this pull
    // sent.
    TakeCalls();
    page->Gacha(key, once, {});
    Settle();
    const auto sent = TakeCalls();
    // The comparison is with a list of exactly one call, so a second request of any kind also
    // gives the empty string.
    return sent == std::vector<std::string>{"/api/user/account/hero/hero_gacha"} ? bodies.back() : std::string();
  }
  static bool Has(const std::string& body, const std::string& part) { return body.find(part) != std::string::npos; }
  Engine::Ref<Page> page;
};

// Runs the cases on one page. Each case posts its own free pulls and its own ticket amount first,
// so nothing it depends on is left from the case before. With a maximum of 10, 25 held tickets
// give 10 and 4 give 4. A free single pull consumes 0, and a multi pull is sent as not free even
// with a free pull left.
TEST_F(CaptainGachaTest, EachPullSendsWhatItConsumes) {
  struct Case {
    const char* name;
    int32_t freePulls, ticket, held;
    bool once;
    const char* freeField;
    int32_t consumed;
  };
  for (const auto& c : std::vector<Case>{
           {"a free single pull needs no ticket", 1, kNormal, 0, true, "true", 0},
           {"advanced tickets never pull for free", 1, kAdvanced, 3, true, "false", 1},
           {"no free pull left", 0, kNormal, 3, true, "false", 1},
           {"a multi pull stops at the maximum", 1, kNormal, 25, false, "false", 10},
           {"a multi pull takes what is held", 0, kAdvanced, 4, false, "false", 4},
       }) {
    SCOPED_TRACE(c.name);
    FreePulls(c.freePulls);
    Hold(c.ticket, c.held);
    const std::string body = Pull(c.ticket, c.once);
    ASSERT_FALSE(body.empty());
    EXPECT_TRUE(Has(body, std::string(R"("use_free_count":)") + c.freeField)) << body;
    EXPECT_TRUE(Has(body, R"("item_id":)" + std::to_string(c.ticket))) << body;
    EXPECT_TRUE(Has(body, R"("use_count":)" + std::to_string(c.consumed))) << body;
    // The page keeps the amount of its last pull, which has to agree with the one it sent.
    EXPECT_EQ(page->ConsumeCount(), c.consumed);
  }
}

// With none held a multi pull still asks for one ticket, so it ends at the acquisition popup and
// sends nothing. A key without an item row also sends nothing, but leaves an error line.
TEST_F(CaptainGachaTest, TooFewTicketsOpenTheirAcquisitionAndAMissingTicketRowStops) {
  FreePulls(0);
  Hold(kNormal, 0);
  EXPECT_EQ(Pull(kNormal, false), "") << "a multi pull with none held asks for one";
  EXPECT_TRUE(Zov::UI_::GetPopUp<Zov::Scene::Ui::Content::Popup::UiPopupShortcutAcquire>());

  // The capture starts after the first pull, so the lines searched below belong to the pull of the
  // missing ticket.
  ZovTest::LogCapture log;
  EXPECT_EQ(Pull(99990001, true), "");
  bool named = false;
  for (const auto& line : log.Texts()) named = named || line.find("99990001") != std::string::npos;
  EXPECT_TRUE(named) << "the error line names the ticket";
}


// ---- the two ticket offers, by taps ----

using NormalOffer = Zov::Scene::Ui::Content::Module::MotherTower::UiFrameScrollViewItemGachaNormal;
using AdvancedOffer = Zov::Scene::Ui::Content::Module::MotherTower::UiFrameScrollViewItemGachaAdvanced;

// Works through the two offer frames and their buttons instead of calling the page, so it also
// covers which ticket each button names and what the labels say.
class CaptainGachaOfferTest : public CaptainGachaTest {
 protected:
  // The page holds its offers as general frames, so they are cast here. The frame is fetched anew
  // on each call, which matters once a test has opened the page again.
  Engine::Ref<NormalOffer> Normal() { return page->uiframeGachaNormal.As<NormalOffer>(); }
  Engine::Ref<AdvancedOffer> Advanced() { return page->uiframeGachaAdvanced.As<AdvancedOffer>(); }
  static std::string Text(const Engine::Ref<Widgets::Label>& label) { return label ? label->text() : "<none>"; }
  // Asks for activeInHierarchy, so a widget under a hidden parent counts as hidden even when it is
  // switched on itself.
  template <class W>
  static bool Shown(const Engine::Ref<W>& w) {
    return w && w->sceneObject()->activeInHierarchy();
  }
  // The counterpart of Pull for a tap: the body is returned only when the tap led to exactly one
  // recruitment request.
  std::string TapAndTakeBody(const Engine::Ref<Widgets::Button>& button) {
    TakeCalls();
    Tap(button);
    Settle();
    const auto sent = TakeCalls();
    return sent == std::vector<std::string>{"/api/user/account/hero/hero_gacha"} ? bodies.back() : std::string();
  }
};

// The cost labels and the requests must agree: 25 normal tickets are shown and sent as 10, 4
// advanced ones are shown as 4, and a single pull costs 1.
TEST_F(CaptainGachaOfferTest, EachOfferPullsItsOwnTicketAndShowsWhatAMultiPullCosts) {
  FreePulls(0);
  Hold(kNormal, 25);
  Hold(kAdvanced, 4);
  auto normal = Normal();
  auto advanced = Advanced();
  ASSERT_TRUE(normal);
  ASSERT_TRUE(advanced);
  EXPECT_EQ(Text(normal->labelTicketCount), "25");
  EXPECT_EQ(Text(normal->labelConsumeTen), "10") << "the multi pull stops at the maximum";
  EXPECT_EQ(Text(advanced->labelConsumeTen), "4");
  EXPECT_EQ(Text(advanced->labelConsumeOne), "1");

  const std::string multi = TapAndTakeBody(normal->buttonMulti);
  EXPECT_TRUE(Has(multi, R"("item_id":31010001)")) << multi;
  EXPECT_TRUE(Has(multi, R"("use_count":10)")) << multi;
  const std::string once = TapAndTakeBody(advanced->buttonOnce);
  EXPECT_TRUE(Has(once, R"("item_id":31020001)")) << once;
  EXPECT_TRUE(Has(once, R"("use_count":1)")) << once;
}

// The trigger is reported on when the request goes out and off when its answer comes, even with
// the page gone by then.
TEST_F(CaptainGachaOfferTest, APaidPullEndsItsItemUseTriggerAlsoWhenThePageClosedBeforeTheAnswer) {
  std::vector<std::pair<std::string, bool>> reports;
  Zov::Data::StateSeamsOf().ReportTriggerActivated = [&reports](const std::string& target, bool on) {
    reports.emplace_back(target, on);
  };
  FreePulls(0);
  Hold(kAdvanced, 4);
  auto advanced = Advanced();
  ASSERT_TRUE(advanced);
  // Without an answer from the responder the request stays open, so the test can close the page
  // first and answer afterwards.
  http->SetResponder([](const Engine::Net::HttpRequest&) -> std::optional<Engine::Net::HttpResponse> {
    return std::nullopt;
  });
  // The number of requests so far is also the index of the next one, which is the one answered
  // below.
  const size_t before = http->Requests().size();
  Tap(advanced->buttonOnce);
  StepFrames(2);
  ASSERT_EQ(http->Requests().size(), before + 1);
  EXPECT_EQ(reports, (std::vector<std::pair<std::string, bool>>{{"ItemUsePopup:31020001", true}}));
  page->Close();
  StepFrames(3);
  http->Respond(before, ZovTest::FakeHttpClient::Ok(R"({"status":1012})"));
  Settle();
  // The seam holds a reference to the local list, so it is taken out before that list goes away.
  Zov::Data::StateSeamsOf().ReportTriggerActivated = nullptr;
  EXPECT_EQ(reports, (std::vector<std::pair<std::string, bool>>{{"ItemUsePopup:31020001", true},
                                                                {"ItemUsePopup:31020001", false}}))
      << "the pull is over whatever was left open";
}

// Covers the two looks that depend on the store: costs in the warning colour when no ticket is
// held, and the free content in place of the paid one.
TEST_F(CaptainGachaOfferTest, NoTicketsTintBothCostsAndAFreePullShowsItsOwnContent) {
  ASSERT_TRUE(T::Manager::color_hex.LoadTable(R"([{"KEY":2,"HEX_COLOR":"FF0000"}])", false));
  // Short, held and short again puts the tint on twice. The colour that returns with three tickets
  // must still be the template's, not a red remembered from the tint.
  Hold(kAdvanced, 0);
  Hold(kAdvanced, 2);
  Hold(kAdvanced, 0);
  auto advanced = Advanced();
  ASSERT_TRUE(advanced);
  // The multi label shows the 0 tickets held while the single label stays at its fixed cost of 1;
  // both are tinted.
  EXPECT_EQ(Text(advanced->labelConsumeTen), "0");
  EXPECT_EQ(Text(advanced->labelConsumeOne), "1");
  const Engine::Color red(1, 0, 0, 1);
  EXPECT_TRUE(advanced->labelConsumeOne->color == red);
  EXPECT_TRUE(advanced->labelConsumeTen->color == red);
  Hold(kAdvanced, 3);
  EXPECT_FALSE(advanced->labelConsumeTen->color == red) << "held tickets bring the template colour back";

  FreePulls(1);
  auto normal = Normal();
  ASSERT_TRUE(normal);
  EXPECT_TRUE(Shown(normal->widgetOnceFree));
  EXPECT_FALSE(Shown(normal->widgetOncePaid));
  EXPECT_TRUE(Shown(normal->widgetFreeCount));
  // Only the beginning is compared, because the total behind the slash is not set by this test.
  EXPECT_EQ(Text(normal->labelFreeCount).rfind("1 / ", 0), 0u) << Text(normal->labelFreeCount);
  EXPECT_FALSE(Shown(normal->buttonAD)) << "no ad while a free pull is left";
  const std::string body = TapAndTakeBody(normal->buttonOnce);
  EXPECT_TRUE(Has(body, R"("use_free_count":true)")) << body;

  // The same frame is read again without reopening the page, so the switch back to the paid
  // content has to follow from the update.
  FreePulls(0);
  EXPECT_FALSE(Shown(normal->widgetOnceFree));
  EXPECT_TRUE(Shown(normal->widgetOncePaid));
  EXPECT_FALSE(Shown(normal->widgetFreeCount));
}

// The tables are loaded again at each session start: a page opened again
// after its ticket's row went shows no ticket of its last opening, and its
// pull sends nothing for that ticket.
TEST_F(CaptainGachaOfferTest, ATicketRowGoneSinceTheLastOpeningShowsNoTicketAndPullsNone) {
  FreePulls(0);
  Hold(kNormal, 3);
  auto normal = Normal();
  ASSERT_TRUE(normal);
  ASSERT_FALSE(Text(normal->labelTicketName).empty());
  ASSERT_FALSE(TapAndTakeBody(normal->buttonOnce).empty()) << "the ticket pulls while its row is there";
  // The instance number is kept to prove below that the second opening gets this same page, with
  // whatever it remembered from the first.
  const int instance = page->GetInstanceID();
  page->Close();
  StepFrames(5);
  // Only the advanced ticket's row is loaded again. The store still holds three normal tickets, so
  // the dash and the key 0 come from the missing row, not from the amount.
  T::Manager::item_base.ResetTable();
  ASSERT_TRUE(T::Manager::item_base.LoadTable(R"([{"KEY":31020001,"KIND":31,"CODE":3102,"_NAME":100201}])", false));
  page = Zov::UI_::OpenContent<Page>(std::string("recruit"));
  StepFrames(10);
  ASSERT_TRUE(page);
  ASSERT_EQ(page->GetInstanceID(), instance) << "the pool hands the worn page out again";
  normal = Normal();
  ASSERT_TRUE(normal);
  EXPECT_EQ(Text(normal->labelTicketName), "");
  EXPECT_EQ(Text(normal->labelTicketCount), "-");
  EXPECT_EQ(normal->GachaTicketKey(), 0) << "the pulls name no ticket";
  TakeCalls();
  Tap(normal->buttonOnce);
  Tap(normal->buttonMulti);
  Settle();
  EXPECT_TRUE(TakeCalls().empty()) << "no pull for the gone ticket";
  // The pull before the page was closed took one ticket; that count must not survive into the new
  // opening.
  EXPECT_EQ(page->ConsumeCount(), 0);
}

TEST_F(CaptainGachaOfferTest, TheRatesAndGetButtonsOpenTheirPopups) {
  auto normal = Normal();
  ASSERT_TRUE(normal);
  Tap(normal->buttonGetTicket);
  auto acquire = Zov::UI_::GetPopUp<Zov::Scene::Ui::Content::Popup::UiPopupShortcutAcquire>();
  EXPECT_TRUE(acquire);
  // The first popup is closed and given time to go before the next button on the page is tapped.
  if (acquire) acquire->Close();
  StepFrames(25);
  Tap(Advanced()->buttonProbability);
  EXPECT_TRUE(Zov::UI_::GetPopUp<Zov::Scene::Ui::Content::Module::MotherTower::Popup::UiPopupRecruitmentProbabilityInfo>());
}

// One free pull is counted, but its time lies 3 seconds ahead, so the paid content shows first.
// After 1.5 s the remaining time must read differently, and after 5 s in all the free content must
// be back with no packet posted in between.
TEST_F(CaptainGachaOfferTest, AFreePullOnItsCoolDownCountsDownAndComesBackWithoutAnyDataChange) {
  constexpr int64_t kNow = 2'000'000'000;
  // The clock is set to a fixed moment, so the times in the packet can be given relative to it.
  Vantel::Utility::Timer::Sync(Vantel::Utility::Timer::SecondsToTick(kNow));
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::Gacha>(1, kNow - 10, kNow + 3)});
  StepFrames(2);
  auto normal = Normal();
  ASSERT_TRUE(normal);
  EXPECT_TRUE(Shown(normal->widgetFreeTimer));
  EXPECT_TRUE(Shown(normal->widgetOncePaid));
  EXPECT_FALSE(Shown(normal->widgetOnceFree));
  const std::string before = Text(normal->labelFreeTime);
  EXPECT_FALSE(before.empty());
  RunFor(1.5);
  EXPECT_NE(Text(normal->labelFreeTime), before) << "the time left is written every second";
  RunFor(3.5);
  EXPECT_FALSE(Shown(normal->widgetFreeTimer));
  EXPECT_TRUE(Shown(normal->widgetOnceFree)) << "the next single pull is free";
  EXPECT_FALSE(Shown(normal->widgetOncePaid));
}

TEST_F(CaptainGachaOfferTest, AWatchedAdResetsTheFreePullOnceNoFreePullIsLeft) {
  int watched = 0;
  Zov::Scene::Ui::Content::Module::ModulePageSeams().WatchAd = [&watched](std::function<void(int32_t)> onResult) {
    ++watched;
    onResult(0);
  };
  FreePulls(0);
  auto normal = Normal();
  ASSERT_TRUE(normal);
  ASSERT_TRUE(Shown(normal->buttonAD));
  EXPECT_EQ(Text(normal->labelAD), "Watch ad 0/3");
  TakeCalls();
  Tap(normal->buttonAD);
  Settle();
  EXPECT_EQ(watched, 1);
  // The order counts: the reset goes out first, then the ad views are fetched again.
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"/api/user/account/hero/free_ticket/reset",
                                                   "/api/common/advertising/get"}));
}

// An ad that failed to load or to play grants the reset only once the player
// has sat out the waiting popup and closed it; an ad seen as often as the
// day allows is not offered.
TEST_F(CaptainGachaOfferTest, AFailedAdResetsTheFreePullOnceItsWaitingPopupIsClosedAndTheDailyLimitHidesIt) {
  // The wait is set to 2 seconds, which the two steps of one second below use up before the close
  // button is expected.
  ASSERT_TRUE(T::Manager::game_config.LoadTable(
      R"([{"KEY":"GACHA_MAX_HIRE_COUNT","VALUE":"10"},{"KEY":"BROADCASR_BTN_WAIT_TIME","VALUE":"2"}])", false));
  using AdEnd = Zov::Scene::Ui::Content::Popup::UiPopupAdEnd;
  const std::vector<std::string> granted{"/api/user/account/hero/free_ticket/reset", "/api/common/advertising/get"};
  FreePulls(0);
  auto normal = Normal();
  ASSERT_TRUE(normal);
  // Results 1 and 2 must lead the same way. The second round also shows that the button is offered
  // again after the first reset.
  for (const int32_t failure : {1, 2}) {
    SCOPED_TRACE(failure);
    Zov::Scene::Ui::Content::Module::ModulePageSeams().WatchAd = [failure](std::function<void(int32_t)> onResult) {
      onResult(failure);
    };
    ASSERT_TRUE(Shown(normal->buttonAD));
    TakeCalls();
    Tap(normal->buttonAD);
    StepFrames(25);
    auto wait = Zov::UI_::GetTopPopup<AdEnd>();
    ASSERT_TRUE(wait);
    Settle();
    // Opening the waiting popup must not send anything; the reset belongs to its closing.
    EXPECT_TRUE(TakeCalls().empty()) << "nothing before the wait is over";
    StepFrame(1.0);
    StepFrame(1.0);
    ASSERT_TRUE(Shown(wait->buttonClose));
    Tap(wait->buttonClose);
    Settle();
    EXPECT_EQ(TakeCalls(), granted);
    StepFrames(25);
  }

  // The views are kept under the key of the ad's table row. Three views meet the daily limit of 3,
  // so the button goes although no free pull is left.
  Zov::Data::Source::AdData views;
  views.count = 3;
  Zov::X::Dict<Zov::Data::Source::AdData> ads;
  ads["CAPTAIN_GACHA_FREE_AD"] = views;
  Zov::Data::Manager::UpdateSourceData({std::make_shared<Zov::Data::Source::AdInfo>(ads)});
  StepFrames(2);
  EXPECT_FALSE(Shown(normal->buttonAD)) << "three views of three today";
}

}  // namespace
}  // namespace CaptainGachaTest
