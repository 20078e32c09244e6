// The facade's toast views as the toast page opens them from their asset
// templates: each lane's toasts one after another on the clock, each shown
// once; the data builders' texts; reward bursts side by side.
#include "ui/content/toast_message/toast_message_views.h"

#include <gtest/gtest.h>

#include "data/store/local/toast_message.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "data/tables/item_tables.h"
#include "data/tables/string_tables.h"
#include "data/tables/table_services.h"
#include "platform/widgets/label.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_toast_page.h"
#include "../../widgets/widgets_fixture.h"

namespace UiWidgetsTest {
namespace {

namespace Toast = Zov::Data::Local::ToastMessage;
namespace Views = Zov::Scene::Ui::Content::ToastMessage;
using Zov::UI_;

class ToastViewsTest : public WidgetsFixture {
 protected:
  void SetUp() override {
    WidgetsFixture::SetUp();
    Zov::Table::TableServices().systemLanguage = [] { return std::string("ENG"); };
    ASSERT_TRUE(Zov::Table::Manager::game_config.LoadTable(
        R"([{"KEY":"TOAST_CENTER_ANI_TIME","VALUE":"1.5","TYPE":"float"},
            {"KEY":"TOAST_BOTTOM_ANI_TIME","VALUE":"1","TYPE":"float"}])",
        false));
    InstallFrames({"ui_frame/UiToastPage", "ui_frame/ToastMessageCenterScroll", "ui_frame/ToastMessageBottomScroll",
                   "ui_frame/ToastMessageRewardItems"});
    page = Zov::Scene::Ui::UiToastPage::ToastView();
    ASSERT_TRUE(page);
  }
  // The text of every open view of the class, oldest first.
  template <class TView>
  std::vector<std::string> Shown() {
    std::vector<std::string> out;
    for (const auto& view : page->GetOpenedAll<TView>()) out.push_back(view->labelText->text());
    return out;
  }
  // What the lane's views show over `seconds`, one entry per change.
  template <class TView>
  std::vector<std::pair<double, std::vector<std::string>>> Watch(double seconds) {
    std::vector<std::pair<double, std::vector<std::string>>> seen{{0.0, Shown<TView>()}};
    double t = 0;
    while (t < seconds - 1e-9) {
      StepFrame(0.05);
      t += 0.05;
      auto now = Shown<TView>();
      if (now != seen.back().second) seen.emplace_back(t, now);
    }
    return seen;
  }

  Ref<Zov::Scene::Ui::UiToastPage> page;
};

TEST_F(ToastViewsTest, EachLanesToastsShowOnceInOrderOneAfterAnotherOnTheClock) {
  for (const char* text : {"First", "Second", "Third"}) UI_::ShowToastMessage(text);
  UI_::ShowToastMessageBottom("Fleet back");
  EXPECT_EQ(Shown<Views::ToastMessageBottomScroll>(), (std::vector<std::string>{"Fleet back"})) << "lanes side by side";
  const auto seen = Watch<Views::ToastMessageCenterScroll>(5.0);
  // Each for its show time (1.5 s), none skipped, none twice, never two at once.
  ASSERT_EQ(seen.size(), 4u);
  const std::pair<double, const char*> expected[] = {{0.0, "First"}, {1.5, "Second"}, {3.0, "Third"}};
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(expected[i].second);
    EXPECT_NEAR(seen[i].first, expected[i].first, 0.06);
    EXPECT_EQ(seen[i].second, (std::vector<std::string>{expected[i].second}));
  }
  EXPECT_NEAR(seen[3].first, 4.5, 0.06);
  EXPECT_TRUE(seen[3].second.empty());
  EXPECT_EQ(Toast::ToastMessage::GetDataCount(Toast::ToastCategory::CenterScroll), 0);
  EXPECT_EQ(Toast::ToastMessage::GetDataCount(Toast::ToastCategory::BottomScroll), 0);
  EXPECT_TRUE(Shown<Views::ToastMessageBottomScroll>().empty());
}

TEST_F(ToastViewsTest, TheDataBuildersWriteTheLinesText) {
  ASSERT_TRUE(Zov::Table::Manager::item_base.LoadTable(R"([{"KEY":101,"_NAME":900101}])", false));
  ASSERT_TRUE(Zov::Table::Manager::str_table.LoadTable(R"([{"KEY":900101,"ENG":"Repair Kit"}])", true));
  using Centre = Views::ToastMessageCenterScroll::Data;
  using Bottom = Views::ToastMessageBottomScroll::Data;
  struct Case {
    const char* name;
    std::string text;
    const char* expected;
  } cases[] = {
      {"item, count 0: the name alone", Centre().SetItem(101, 0, "").Text, "Repair Kit"},
      {"item with a count", Centre().SetItem(101, 1500, "").Text, "X 1,500   Repair Kit"},
      {"item without a row", Bottom().SetItem(999, 2, "").Text, "X 2   "},
      {"item with a description", Bottom().SetItem(101, 2, "Kits").Text, "Kits"},
      {"resource, count 0 still written", Centre().SetResource(3, 0, "").Text, "X 0   Gas"},
      {"resource with a description", Centre().SetResource(3, 9, "Gas found").Text, "Gas found"},
      {"ship: the description as it stands", Bottom().SetShip(3001, "").Text, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(c.text, c.expected) << c.name;
}

TEST_F(ToastViewsTest, RewardBurstsOverlapAndTheirCloseMovesOnlyTheirOwnLane) {
  // A toast waiting in the centre lane (a view without a frame) is not moved
  // on by a burst that closes.
  struct Waiting : Toast::IToastData {};
  Toast::ToastMessage::RegisterView<Waiting>("ToastViewsTest.Waiting", Toast::ToastCategory::Center);
  Toast::ToastMessage::AddMessage(std::make_shared<Waiting>());
  UI_::ShowToastReceiveItems(std::vector<std::pair<std::string, int32_t>>{}, 1200, 0, 0, 0);
  UI_::ShowToastReceiveItems(std::vector<std::pair<std::string, int32_t>>{}, 0, 0, 40, 0);
  EXPECT_EQ(Shown<Views::ToastMessageRewardItems>(), (std::vector<std::string>{"X 1,200   Mineral", "X 40   Gas"}))
      << "both bursts at once";
  EXPECT_EQ(Toast::ToastMessage::GetDataCount(Toast::ToastCategory::OverlapEffect), 0) << "each moved its lane on as it opened";
  RunFor(2.9);
  EXPECT_EQ(Shown<Views::ToastMessageRewardItems>().size(), 2u) << "one entry stays 2 s and leaves in 1 s";
  RunFor(0.2);
  EXPECT_TRUE(Shown<Views::ToastMessageRewardItems>().empty());
  EXPECT_EQ(Toast::ToastMessage::GetDataCount(Toast::ToastCategory::Center), 1);
}

}  // namespace
}  // namespace UiWidgetsTest
