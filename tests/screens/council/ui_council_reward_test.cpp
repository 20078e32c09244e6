// The council's reward packages as their giver sees them: each package's
// count against its limit, the give button grey at the limit yet still
// opening the player search, and the record of past gifts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/records/account_records.h"
#include "data/records/council_records.h"
#include "data/state/state_seams.h"
#include "data/store/manager.h"
#include "data/tables/guild_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/reward_tables.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "platform/widgets/widget.h"
#include "platform/widgets/player_text.h"
#include "ui/content/council/ui_council_appointment.h"
#include "screens/council/reward/ui_council_reward.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/widgets/common/common_fixture.h"
#include "ui/widgets/common/ui_user_search.h"
#include "support/recording_ui.h"

namespace CouncilRewardTest {
namespace {

using Engine::Ref;
namespace P = Zov::Data::Source::Packet;
namespace C = Zov::Scene::Ui::Content::Council;
using V = std::vector<std::string>;

// The sector of both the account and the council; the appointment page is opened for it too, so
// the player is always looking at the own sector.
constexpr int64_t kOwnSector = 12;

// False for null and for a part whose parent is hidden, so a button counts as offered only if the
// player could see it.
template <class T>
bool Shown(const Ref<T>& part) {
  return part && part->sceneObject()->activeInHierarchy();
}

// Each test loads its council through Council() and opens its page itself. SetUp leaves only the
// two packages and the player's account in the global store.
class CouncilRewardTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiCouncilReward", "UiPopupCouncilRewardRecord", "UiCouncilAppointment", "UiUserSearch"});
    // The limits differ, 3 and 5, so a count shown against the wrong package would be noticed.
    // GROUP_REWARD 0 matches no reward group here; the test of the row heights loads its own
    // tables.
    ASSERT_TRUE(Zov::Table::Manager::council_package.LoadTable(
        R"([{"KEY":101,"_NAME":101584,"GROUP_REWARD":0,"LIMIT":3},{"KEY":102,"_NAME":101431,"GROUP_REWARD":0,"LIMIT":5}])",
        false));
    Zov::Data::Manager::Reset();
    auto& state = Zov::Data::StateSeamsOf();
    state.ReportTriggerLevel = [](auto&&...) {};
    state.ReportTriggerActivated = [](auto&&...) {};
    auto account = std::make_shared<P::Account>();
    account->account_id = "acc-me";
    account->server_id = kOwnSector;
    Zov::Data::Manager::UpdateSourceData({account});
  }
  void TearDown() override {
    Zov::Data::Manager::Reset();
    Zov::Table::Manager::council_package.dicData.Clear();
    CommonFixture::TearDown();
  }
  // Stores a council whose posts are held by the given accounts; an empty name leaves that post
  // null, meaning vacant. Only the count of package 101 varies, 102 stays at 1 of 5 and so never
  // reaches its limit.
  static void Council(const std::string& consul, const std::string& elder, int32_t given101) {
    auto council = std::make_shared<P::CouncilInfo>();
    council->server_id = kOwnSector;
    council->server_name = "Vega";
    council->package_101_count = given101;
    council->package_102_count = 1;
    if (!consul.empty()) {
      council->consul = std::make_shared<P::AccountSummary>();
      council->consul->account_id = consul;
    }
    if (!elder.empty()) {
      council->elder = std::make_shared<P::AccountSummary>();
      council->elder->account_id = elder;
    }
    Zov::Data::Manager::UpdateSourceData({council});
  }
};

TEST_F(CouncilRewardTest, EachPackageShowsItsCountAgainstItsLimitAndTheLimitOnlyGreysTheButton) {
  // Three gifts of package 101 meet its limit of 3 exactly, the first count at which the button
  // turns grey.
  Council("acc-me", "", 3);
  auto page = Zov::UI_::OpenContent<C::UiCouncilReward>(std::string("Council rewards"));
  ASSERT_TRUE(page);
  page->SetContent();
  StepFrames(3);
  ASSERT_EQ(page->Rows().size(), 2u) << "one row per package, in table order";
  // These two references are kept across the updates below. Reading the new count from the same
  // object shows that the row was refreshed and not replaced.
  auto full = page->Rows()[0];
  auto open = page->Rows()[1];
  EXPECT_EQ(full->labelPackageName->text(), "Give");
  EXPECT_EQ(full->labelPackageValue->text(), "Given : 3 / 3");
  EXPECT_EQ(open->labelPackageValue->text(), "Given : 1 / 5");
  EXPECT_TRUE(full->IsPaymentGrey());
  EXPECT_FALSE(open->IsPaymentGrey());

  // A new count refreshes the rows in place.
  Council("acc-me", "", 2);
  StepFrames(2);
  EXPECT_EQ(full->labelPackageValue->text(), "Given : 2 / 3");
  EXPECT_FALSE(full->IsPaymentGrey());

  // Back to the limit, so that the tap below lands on a grey button.
  Council("acc-me", "", 3);
  StepFrames(2);
  Tap(full->buttonPayment);
  auto search = Zov::UI_::GetTopContent<Zov::Scene::Ui::Content::UiUserSearch>();
  EXPECT_TRUE(search && search->IsOpened()) << "grey is only a look";
}

// A row grows by one cell height for each line of icons after the first: at
// five a line, 5 icons keep the base height, 6 and 10 add one line, 11 two.
// A grid without a limit per line keeps every icon on one line.
TEST_F(CouncilRewardTest, ARowGrowsByALineForEachFurtherLineOfIcons) {
  // The icon counts of the four packages, chosen around the line breaks at five a line: a full
  // line, one icon over, two full lines, one over again.
  const int counts[] = {5, 6, 10, 11};
  std::string packages = "[", groups = "[", rewards = "[";
  for (int p = 0; p < 4; ++p) {
    // The tables are chained: a package's GROUP_REWARD names a reward row, whose GROUP1 names the
    // CODE shared by its items. For p = 1, package 102 leads to reward 102, then to code 11 and
    // its six items.
    const int key = 101 + p, code = 10 + p;
    packages += (p ? "," : "") + ("{\"KEY\":" + std::to_string(key) + ",\"_NAME\":101584,\"GROUP_REWARD\":" +
                                  std::to_string(key) + ",\"LIMIT\":3}");
    rewards += (p ? "," : "") + ("{\"KEY\":" + std::to_string(key) + ",\"GROUP1\":" + std::to_string(code) + "}");
    for (int i = 0; i < counts[p]; ++i) {
      // One array holds the items of all four packages, so the comma depends on whether anything
      // follows the opening bracket, not on i. The keys are code * 100 + i, such as 1100 to 1105
      // for code 11, and stay unique while a group has at most 100 items.
      groups += (groups.size() > 1 ? "," : "") + ("{\"KEY\":" + std::to_string(code * 100 + i) + ",\"CODE\":" +
                                                  std::to_string(code) + ",\"ITEM\":" + std::to_string(11010001 + i) +
                                                  ",\"NUM\":1,\"DICE\":100}");
    }
  }
  // Replaces the two packages of SetUp with the four built above. All three tables must be in
  // place before the page opens and draws its rows.
  ASSERT_TRUE(Zov::Table::Manager::council_package.LoadTable(packages + "]", false));
  ASSERT_TRUE(Zov::Table::Manager::item_group_reward.LoadTable(rewards + "]", false));
  ASSERT_TRUE(Zov::Table::Manager::item_group.LoadTable(groups + "]", false));
  Council("acc-me", "", 0);
  auto page = Zov::UI_::OpenContent<C::UiCouncilReward>(std::string("Council rewards"));
  ASSERT_TRUE(page);
  page->SetContent();
  StepFrames(3);
  ASSERT_EQ(page->Rows().size(), 4u);
  // The expected lines below hold only for five icons a line, so a changed template stops the test
  // here instead of failing with odd heights.
  ASSERT_EQ(page->Rows()[0]->grid->maxPerLine, 5) << "the row template's grid";
  const int cell = static_cast<int>(page->Rows()[0]->grid->cellHeight);
  // The first row has five icons, exactly one line, so its height serves as the base for the
  // others.
  const int base = page->Rows()[0]->uiframePackage->height();
  ASSERT_GT(cell, 0);
  // Further lines are (count - 1) / 5 in whole numbers: 5 gives 0, 6 and 10 give 1, 11 gives 2.
  const int lines[] = {0, 1, 1, 2};
  for (int p = 0; p < 4; ++p) {
    EXPECT_EQ(page->Rows()[p]->uiframePackage->height(), base + lines[p] * cell) << counts[p] << " icons";
  }
  // Changing the grid does not resize a row by itself; the new count stored next makes the rows
  // measure again. All four must then shrink back to the base height.
  for (const auto& row : page->Rows()) row->grid->maxPerLine = 0;
  Council("acc-me", "", 1);  // the rows refresh
  StepFrames(2);
  for (int p = 0; p < 4; ++p) {
    EXPECT_EQ(page->Rows()[p]->uiframePackage->height(), base) << counts[p] << " icons on one line";
  }
  // TearDown clears only the package table, so the two tables loaded by this test alone are
  // emptied here.
  Zov::Table::Manager::item_group_reward.dicData.Clear();
  Zov::Table::Manager::item_group.dicData.Clear();
}

TEST_F(CouncilRewardTest, TheRecordListsPastGiftsWithTheirGiversAndReceiversAsTyped) {
  Council("acc-me", "", 0);
  auto page = Zov::UI_::OpenContent<C::UiCouncilReward>(std::string("Council rewards"));
  ASSERT_TRUE(page);
  page->SetContent();
  StepFrames(3);
  // Any status but 0 is a failure. The request is still sent, but no popup may open.
  answers["/api/council/package/history"] = R"({"status":9})";
  TakeCalls();
  Tap(page->buttonRecord);
  Settle();
  EXPECT_EQ(TakeCalls(), V{"/api/council/package/history"});
  EXPECT_FALSE(Zov::UI_::GetPopUp<C::UiPopupCouncilRewardRecord>()) << "a failed request opens nothing";

  // The receiver's name carries a markup tag and the giver has no guild, which covers both the
  // escaping and the missing guild tag. Time 0 is the start of 1970 in UTC, so the date below is
  // fixed.
  answers["/api/council/package/history"] =
      R"({"status":0,"package_history":[{"council_position":1,"giver_name":"Cid","giver_guild_short_name":"",)"
      R"("receiver_name":"[b]Ann","receiver_guild_short_name":"ST","package_code":101,"present_time":0}]})";
  Tap(page->buttonRecord);
  Settle();
  StepFrames(25);
  auto popup = Zov::UI_::GetPopUp<C::UiPopupCouncilRewardRecord>();
  ASSERT_TRUE(popup && popup->IsOpened());
  auto items = popup->scrollview->ActivateItems();
  ASSERT_EQ(items.size(), 1u);
  auto row = items[0].Instance.As<C::UiPopupCouncilRewardRecordItem>();
  ASSERT_TRUE(row);
  EXPECT_EQ(row->labelDate->text(), "01/01/1970 12:00:00") << "midnight on the 12-hour clock";
  const std::string desc = row->labelDesc->text();
  // The search begins at the space before the giver's name, leaving open what text stands in front
  // of it. "[[]ST]" is the guild tag with its bracket escaped, and the name goes through
  // EscapeMarkup, so "[b]" is read as typed letters. "Give" is the name of package 101.
  EXPECT_NE(desc.find(" Cid gave Give to [[]ST]" + Widgets::EscapeMarkup("[b]Ann") + "."), std::string::npos) << desc;
}

// The appointment page offers the packages to the consul and the elder of
// its sector, the sector settings to the consul alone.
TEST_F(CouncilRewardTest, TheConsulAndTheElderAreOfferedThePackages) {
  struct Case {
    const char* what;
    std::string consul, elder;
    bool reward, server;
  };
  // The player is "acc-me" throughout; only the post that account holds changes. The last case
  // fills both posts with others, so a vacant post cannot be the reason for hiding the buttons.
  const Case cases[] = {{"the consul", "acc-me", "", true, true},
                        {"the elder", "acc-other", "acc-me", true, false},
                        {"anyone else", "acc-other", "acc-third", false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Council(c.consul, c.elder, 0);
    // The page's own request is answered with a failure, so the buttons must follow from the
    // council record stored just before.
    answers["/api/council/information/get"] = R"({"status":1})";
    auto page = Zov::UI_::OpenContent<C::UiCouncilAppointment>(std::string("Vega#12"));
    ASSERT_TRUE(page);
    page->SetContent(kOwnSector);
    Settle();
    EXPECT_EQ(Shown(page->buttonReward), c.reward);
    EXPECT_EQ(Shown(page->buttonServer), c.server);
    if (c.reward) {
      Tap(page->buttonReward);
      auto rewards = Zov::UI_::GetTopContent<C::UiCouncilReward>();
      ASSERT_TRUE(rewards && rewards->IsOpened());
      EXPECT_EQ(rewards->Rows().size(), 2u);
      // The reward page lies on top of the appointment page and is closed first. Both are gone
      // before the next case stores another council.
      rewards->Close();
    }
    page->Close();
    StepFrames(3);
  }
}

}  // namespace
}  // namespace CouncilRewardTest
