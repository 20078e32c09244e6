// The festival's exchange store as the player meets it: the store asked for
// on opening, one row per goods entry of the event with what is left of its
// limit, the exchange by tap with the row's key, the answer redrawing the
// rows, and the failure paths (a refused exchange, a limit reached, an event
// that has ended).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/time/timer.h"
#include "platform/engine/date_time.h"
#include "data/store/manager.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/store_tables.h"
#include "core/util/text/string_format.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"
#include "screens/events/frame/ui_frame_banner.h"
#include "screens/events/nocturnfesta/ui_nocturn_festa_store.h"
#include "screens/events/timed_page_seams.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/widgets/common/common_fixture.h"

namespace FestaStoreTest {
namespace {

namespace NF = Zov::Scene::Ui::Content::Event::NocturnFesta;
namespace T = Zov::Table;
using Engine::Ref;
using Zov::Extension::ToLocalize;

constexpr const char* kInfoPath = "/api/user/period_event/nocturn_festa/info";
constexpr const char* kExchangePath = "/api/user/period_event/nocturn_festa/exchange";

class FestaStoreTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiNocturnFestaStore", "UiFrameBanner", "UiTopResource"});
    ASSERT_TRUE(T::Manager::store_event_store.LoadTable(
        R"([{"KEY":501,"EVENT_CODE":106,"EVENT_ITEM_CODE":11010001,"EVENT_ITEM_NUM":1200,"SALES_ITEM_CODE":21010001,"LIMIT":3},
            {"KEY":502,"EVENT_CODE":999,"EVENT_ITEM_CODE":11010001,"EVENT_ITEM_NUM":10,"SALES_ITEM_CODE":21010001,"LIMIT":1},
            {"KEY":503,"EVENT_CODE":106,"EVENT_ITEM_CODE":11010001,"EVENT_ITEM_NUM":50,"SALES_ITEM_CODE":11010001,"LIMIT":2}])",
        false));
    ASSERT_TRUE(T::Manager::item_base.LoadTable(
        R"([{"KEY":11010001,"_NAME":100194},{"KEY":21010001,"_NAME":100195}])", false));
    saved_ = Zov::Scene::Ui::Content::Event::TimedPageSeamsOf();
    Zov::Scene::Ui::Content::Event::TimedPageSeamsOf().OpenItemInfo = [this](int32_t item, int32_t count) {
      itemInfos.push_back(std::to_string(item) + "x" + std::to_string(count));
    };
  }
  void TearDown() override {
    Zov::Scene::Ui::Content::Event::TimedPageSeamsOf() = saved_;
    T::Manager::store_event_store.dicData.Clear();
    T::Manager::item_base.dicData.Clear();
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  static std::string EventInfo(int64_t endIn, const std::string& bought) {
    const int64_t now = static_cast<int64_t>(Vantel::Utility::Timer::SynchronizedSecond());
    return R"({"event_code":106,"start_time":)" + std::to_string(now - 3600) + R"(,"end_time":)" +
           std::to_string(now + endIn) + R"(,"buy_record":{)" + bought + "}}";
  }
  Ref<NF::UiNocturnFestaStore> OpenStore() {
    auto page = Zov::UI_::OpenContent<NF::UiNocturnFestaStore>();
    Settle();
    return page;
  }
  static std::vector<std::string> Left(const Ref<NF::UiNocturnFestaStore>& page) {
    std::vector<std::string> left;
    for (const auto& row : page->Items()) left.push_back(row->labelBuyCount->text());
    return left;
  }
  static std::string LeftText(int n) { return Zov::Text::Format(ToLocalize(NF::UiNocturnFestaStoreItem::kTextBuyCount), n); }

  Zov::Scene::Ui::Content::Event::TimedPageSeams saved_;
  std::vector<std::string> itemInfos;
};

TEST_F(FestaStoreTest, TheStoreListsTheEventsGoodsWithWhatIsLeftAndAnExchangeRedrawsThem) {
  answers[kInfoPath] = R"({"status":0,"event_info":)" + EventInfo(7200, R"("501":1)") + "}";
  answers[kExchangePath] = R"({"status":0,"reward_info":{"21010001":1},"event_info":)" +
                           EventInfo(7200, R"("501":2)") + "}";
  auto page = OpenStore();
  ASSERT_TRUE(page);
  ASSERT_EQ(TakeCalls(), std::vector<std::string>{kInfoPath});
  EXPECT_EQ(bodies.back(), R"({"access_token":"tok","user_id":""})");
  auto rows = page->Items();
  ASSERT_EQ(rows.size(), 2u) << "only the festival's rows, in table order";
  EXPECT_EQ(rows[0]->ItemId(), 21010001);
  EXPECT_EQ(rows[0]->labelTitle->text(), ToLocalize(100195));
  EXPECT_EQ(rows[0]->labelPrice->text(), "1,200");
  EXPECT_EQ(Left(page), (std::vector<std::string>{LeftText(2), LeftText(2)}));
  ASSERT_TRUE(page->Banner());
  EXPECT_EQ(page->Banner()->ShownItem(), 11010001) << "the header shows the event item";

  Tap(rows[0]->buttonBuy);
  Settle();
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{kExchangePath});
  EXPECT_EQ(bodies.back(), R"({"access_token":"tok","user_id":"","meta_key":"501"})");
  EXPECT_EQ(Left(page), (std::vector<std::string>{LeftText(1), LeftText(2)})) << "redrawn from the answer";

  Tap(page->Items()[1]->buttonItem);
  EXPECT_EQ(itemInfos, std::vector<std::string>{"11010001x1"});

  // The header closes with the store; the store opened again shows it again.
  page->Close();
  Settle();
  page = OpenStore();
  ASSERT_TRUE(page && page->Banner());
  EXPECT_TRUE(page->Banner()->sceneObject()->activeInHierarchy()) << "opened again";
  EXPECT_EQ(page->Banner()->ShownItem(), 11010001);
}

TEST_F(FestaStoreTest, ARowAtItsLimitShowsNoneLeftYetStillAsksTheServerWhichMayRefuse) {
  answers[kInfoPath] = R"({"status":0,"event_info":)" + EventInfo(7200, R"("501":3,"503":2)") + "}";
  answers[kExchangePath] = R"({"status":1001})";
  auto page = OpenStore();
  TakeCalls();
  EXPECT_EQ(Left(page), (std::vector<std::string>{LeftText(0), LeftText(0)}));
  Tap(page->Items()[1]->buttonBuy);
  Settle();
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{kExchangePath}) << "the server decides";
  EXPECT_EQ(bodies.back(), R"({"access_token":"tok","user_id":"","meta_key":"503"})");
  EXPECT_EQ(Left(page), (std::vector<std::string>{LeftText(0), LeftText(0)})) << "a refusal changes nothing shown";
}

// What is left is the limit less the count bought, also for a count from the
// server at either end of its range and a limit at the top of the table's.
TEST_F(FestaStoreTest, TheExchangesLeftOfCountsAtTheEndsOfTheirRangeAreCountedWithoutWrapping) {
  ASSERT_TRUE(T::Manager::store_event_store.LoadTable(
      R"([{"KEY":501,"EVENT_CODE":106,"EVENT_ITEM_CODE":11010001,"EVENT_ITEM_NUM":1,"SALES_ITEM_CODE":21010001,"LIMIT":3},
          {"KEY":503,"EVENT_CODE":106,"EVENT_ITEM_CODE":11010001,"EVENT_ITEM_NUM":1,"SALES_ITEM_CODE":11010001,"LIMIT":2147483647}])",
      false));
  answers[kInfoPath] =
      R"({"status":0,"event_info":)" + EventInfo(7200, R"("501":-2147483648,"503":-1)") + "}";
  auto page = OpenStore();
  ASSERT_TRUE(page);
  const std::string format = ToLocalize(NF::UiNocturnFestaStoreItem::kTextBuyCount);
  EXPECT_EQ(Left(page), (std::vector<std::string>{Zov::Text::Format(format, int64_t{2147483651}),
                                                  Zov::Text::Format(format, int64_t{2147483648})}));
}

// The header counts down in the store's own words, every second on the game
// clock; when the time is up, or for an event already ended, the countdown
// stops and the label keeps its last text, still shown.
TEST_F(FestaStoreTest, TheHeadersCountdownRunsOnTheClockAndAnEndedEventKeepsItStill) {
  auto endsIn = [](int64_t seconds) {
    return Zov::Text::Format(ToLocalize(NF::UiNocturnFestaStore::kTextTimeLeft),
                             Zov::Scene::Ui::Extension::ToDHMS(Engine::TimeSpan::FromSecondsWhole(seconds)));
  };
  // The seconds the label shows, from a range at or just below `near`; -1 when none matches.
  auto shownSeconds = [&](const Ref<Widgets::Label>& label, int64_t near) {
    for (int64_t n = near; n >= near - 3; --n) {
      if (label->text() == endsIn(n)) return n;
    }
    return int64_t{-1};
  };
  answers[kInfoPath] = R"({"status":0,"event_info":)" + EventInfo(90'000, "") + "}";
  auto page = OpenStore();
  auto label = page->Banner()->labelTime;
  const int64_t first = shownSeconds(label, 90'000);
  ASSERT_GE(first, 0) << label->text();
  RunFor(1.0, 0.1);
  EXPECT_EQ(label->text(), endsIn(first - 1)) << "one second later on the game clock";
  RunFor(1.0, 0.1);
  EXPECT_EQ(label->text(), endsIn(first - 2));

  // Time running out while the store is open.
  answers[kInfoPath] = R"({"status":0,"event_info":)" + EventInfo(2, "") + "}";
  page->Close();
  StepFrames(2);
  page = OpenStore();
  label = page->Banner()->labelTime;
  RunFor(4.0, 0.1);
  const std::string last = label->text();
  EXPECT_GE(shownSeconds(label, 2), 0) << "the last text is the countdown's: " << last;
  EXPECT_TRUE(label->sceneObject()->activeInHierarchy()) << "the label stays when the time is up";
  RunFor(2.0, 0.1);
  EXPECT_EQ(label->text(), last);

  answers[kInfoPath] = R"({"status":0,"event_info":)" + EventInfo(-10, "") + "}";
  page->Close();
  StepFrames(2);
  page = OpenStore();
  const std::string ended = page->Banner()->labelTime->text();
  RunFor(2.0, 0.1);
  EXPECT_EQ(page->Banner()->labelTime->text(), ended) << "an ended event's time stands still";
  EXPECT_TRUE(page->Banner()->labelTime->sceneObject()->activeInHierarchy());
}

}  // namespace
}  // namespace FestaStoreTest
