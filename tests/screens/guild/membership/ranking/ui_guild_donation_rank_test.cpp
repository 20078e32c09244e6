// The donation ranking as the management page's entry opens it: who is
// listed per period and in which order, the player's own line, and the
// countdown that only the daily and weekly tabs show.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/x/x_json_parser.h"
#include "data/records/account_records.h"
#include "data/records/guild_records.h"
#include "data/records/record_context.h"
#include "data/store/manager.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/screen.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/widget.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/button.h"
#include "ui/framework/ui_content_page.h"
#include "ui/framework/ui_facade.h"
#include "screens/guild/membership/management/ui_guild_management.h"
#include "screens/guild/membership/ranking/ui_guild_donation_rank.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_toggle.h"
#include "ui/kit/element_toggle_group.h"
#include "ui/widgets/common/common_fixture.h"

namespace GuildDonationRankTest {
namespace {

namespace P = Zov::Data::Source::Packet;
namespace G = Zov::Scene::Ui::Content::Guild;
namespace GR = Zov::Scene::Ui::Content::Guild::GuildRanking;
using Engine::Ref;
using Zov::Extension::ToLocalize;
using V = std::vector<std::string>;

// The fixed clock the countdown is measured from. The canned daily restart at 1800003600 lies 3600
// seconds later, one hour, and the weekly one at 1800090000 lies 90000 seconds later, 25 hours.
constexpr double kNow = 1'800'000'000.0;

// The id doubles as the nickname, so a test can find a line by its label and look for the same
// string in a request body. The three point values are independent, which lets one donor rank
// differently in each period.
P::GuildDonateInfoData Donor(const std::string& id, int daily, int weekly, int whole, int updated) {
  P::GuildDonateInfoData d;
  d.account_id = id;
  d.nickname = id;
  d.profile_image = "1";
  d.daily_research_point = daily;
  d.weekly_research_point = weekly;
  d.whole_research_point = whole;
  d.update_time = updated;
  return d;
}

// Runs the ranking page against canned donors, with the player known as "me" and the clock held at
// kNow. Tests pass their donors to OpenFromManagement and then compare the frames' lists, labels
// and positions on screen.
class GuildDonationRankTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiGuildManagement", "UiGuildDonationRank"});
    // Starts from a copy of the current providers, so just the account id and the clock change and
    // the others keep working.
    auto providers = P::RecordContext::Current();
    providers.MyAccountId = [] { return std::string("me"); };
    providers.SynchronizedSecond = [] { return kNow; };
    // Install hands back the set it replaces; it is kept because the providers are shared beyond
    // this fixture and TearDown has to put them back.
    saved = P::RecordContext::Install(providers);
    auto guild = std::make_shared<P::Guild>();
    guild->guild_id = 7;
    guild->permissions = {0, 0, 0, 0};
    // The same guild is served as the answer and put in the store, so asking for the guild again
    // does not change what the page works with.
    answers["/api/guild/info"] = R"({"status":0,"guild":)" + Zov::X::XJsonParser::ToJson(*guild) + "}";
    Zov::Data::Manager::UpdateSourceData({std::make_shared<P::MyGuild>(7, 1), guild});
  }
  void TearDown() override {
    P::RecordContext::Install(saved);
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  // Sets the donor answer first, since the page may ask for it as soon as it opens, then goes
  // through the management page's entry. The EXPECTs here do not stop the caller, which has to
  // check the returned page itself.
  Ref<GR::UiGuildDonationRank> OpenFromManagement(const std::vector<P::GuildDonateInfoData>& donors) {
    answers["/api/guild/action/donate/info"] = R"({"status":0,"donate_list":)" + Zov::X::XJsonParser::ToJson(donors) +
                                               R"(,"next_daily_check_time":1800003600,"next_weekly_check_time":1800090000})";
    auto management = Zov::UI_::OpenContent<G::UiGuildManagement>(std::string("Options"));
    EXPECT_TRUE(management);
    if (!management) return {};
    StepFrames(25);
    Settle();
    for (const auto& cell : management->sceneObject()->GetComponentsInChildren<G::UiGuildManagementItem>(false)) {
      // The entry is recognised by its localized label, so the order of the entries does not
      // matter; the template cell is passed over.
      if (cell == management->itemTemplate || cell->label->text() != ToLocalize(103399)) continue;
      Tap(cell->button);
      Settle();
      StepFrames(25);
      break;
    }
    auto page = Zov::UI_::GetTopContent<GR::UiGuildDonationRank>();
    EXPECT_TRUE(page);
    return page;
  }
  static V Names(const Ref<GR::UiGuildDonationRankFrame>& frame) {
    V names;
    for (const auto& entry : frame->Shown()) names.push_back(entry.nickname);
    return names;
  }
  P::RecordContext::Providers saved;
};

TEST_F(GuildDonationRankTest, EachPeriodListsItsDonorsHighestFirstAndTheEarlierOneOnATie) {
  // Daily points give top 800, then early and late with 500 each. Their update times, 100 and 300,
  // decide the tie, and idle drops out with 0. The player is not among the donors.
  auto page = OpenFromManagement({Donor("late", 500, 100, 900, 300), Donor("early", 500, 0, 900, 100),
                                  Donor("idle", 0, 50, 10, 50), Donor("top", 800, 700, 100, 400)});
  ASSERT_TRUE(page);
  EXPECT_EQ(page->CurrentPage(), GR::UiGuildDonationRank::Page::Daily);
  ASSERT_TRUE(page->frameDaily->sceneObject()->activeSelf());
  EXPECT_EQ(Names(page->frameDaily), V({"top", "early", "late"})) << "no points today: not listed";
  EXPECT_TRUE(page->frameDaily->labelUpdateValue->sceneObject()->activeSelf());
  const std::string left = page->frameDaily->labelUpdateValue->text();
  // Exactly 3600 seconds left reads 01:00:00; the second form accepts a countdown that has already
  // dropped by up to a minute.
  EXPECT_TRUE(left == "01:00:00" || left.rfind("00:59:", 0) == 0) << "an hour to the daily restart: " << left;
  // Without a donation the player's own line reads "-" and 0.
  EXPECT_EQ(page->frameDaily->itemMine->labelRank->text(), "-");
  EXPECT_EQ(page->frameDaily->itemMine->labelValue->text(), "0");
  // The history tab: no countdown.
  Tap(page->toggleGroupTab->Toggles()[2]);
  StepFrames(3);
  EXPECT_EQ(page->CurrentPage(), GR::UiGuildDonationRank::Page::History);
  EXPECT_FALSE(page->frameDaily->sceneObject()->activeSelf());
  // Over the whole history early and late tie at 900 and the update time decides again; top
  // follows with 100, and idle is listed here because it has 10.
  EXPECT_EQ(Names(page->frameHistory), V({"early", "late", "top", "idle"}));
  EXPECT_FALSE(page->frameHistory->labelUpdateValue->sceneObject()->activeSelf());
}

TEST_F(GuildDonationRankTest, ThePlayersOwnLineShowsItsPlaceAndPoints) {
  // Daily and weekly points run in opposite orders, so a line filled from the wrong period would
  // show. Weekly, 800 is second behind 900; daily, 20 is fourth.
  auto page = OpenFromManagement({Donor("a", 10, 900, 1, 1), Donor("me", 20, 800, 2, 2), Donor("b", 30, 700, 3, 3),
                                  Donor("c", 40, 600, 4, 4), Donor("d", 50, 500, 5, 5)});
  ASSERT_TRUE(page);
  Tap(page->toggleGroupTab->Toggles()[1]);
  StepFrames(3);
  auto mine = page->frameWeekly->itemMine;
  EXPECT_EQ(mine->labelRank->text(), "") << "the second place shows its icon, not a number";
  EXPECT_FALSE(mine->labelRank->sceneObject()->activeSelf());
  EXPECT_TRUE(mine->spriteRank->sceneObject()->activeSelf());
  EXPECT_EQ(mine->labelValue->text(), "800");
  Tap(page->toggleGroupTab->Toggles()[0]);
  StepFrames(3);
  // Each frame has its own line for the player, so it is fetched again after the tab changes.
  mine = page->frameDaily->itemMine;
  EXPECT_EQ(mine->labelRank->text(), "4") << "behind 50, 40 and 30";
  EXPECT_EQ(mine->labelRankSuffix->text(), "th");
}

// The donation ranking runs down to the bottom of the screen: the player's
// own line sits at the bottom under the list, the first donor at the list's
// top, and a finger dragging the list brings its last donor into view, where
// a tap on that line asks for the commander.
TEST_F(GuildDonationRankTest, TheListRunsDownToTheOwnLineAtTheBottomAndItsLastDonorIsReached) {
  std::vector<P::GuildDonateInfoData> donors;
  // The points fall from 1000 to 971 without a tie, which makes d0 the first line and d29 the
  // last.
  for (int i = 0; i < 30; ++i) donors.push_back(Donor("d" + std::to_string(i), 1000 - i, 0, 0, i));
  auto page = OpenFromManagement(donors);
  ASSERT_TRUE(page);
  const auto frame = page->frameDaily;
  ASSERT_TRUE(frame->sceneObject()->activeInHierarchy());
  const auto panel = frame->scrollview->GetComponent<Widgets::Panel>();
  ASSERT_TRUE(panel);
  // Measured anew at each call, in the page's space like the lines' sides, so the two can be
  // compared. Index 1 is the top edge and 3 the bottom one, with y growing upwards.
  const auto clip = [&] { return panel->GetSides(page->transform()); };
  // Returns an empty reference when no active line carries the name, so callers check it before
  // measuring. The player's own line is excluded.
  const auto rowOf = [&](const std::string& name) {
    for (const auto& row : frame->scrollview->GetComponentsInChildren<GR::UiGuildDonationRankItem>(false)) {
      if (row != frame->itemMine && row->labelName->text() == name) return row;
    }
    return Ref<GR::UiGuildDonationRankItem>();
  };
  const auto sides = [&](const Ref<GR::UiGuildDonationRankItem>& row) {
    return row->GetComponent<Widgets::Widget>()->GetSides(page->transform());
  };
  const auto first = rowOf("d0");
  ASSERT_TRUE(first);
  // Under the list's top, past the padding above its first line.
  EXPECT_NEAR(sides(first)[1].y, clip()[1].y, 10.0f) << "the first donor at the list's top";
  EXPECT_LE(sides(frame->itemMine)[1].y, clip()[3].y) << "the own line under the list";
  const auto camera = Zov::UI_::Root()->UiCamera;
  // This check is made in screen pixels, because the safe area is given in them; the line's corner
  // is projected through the UI camera first.
  const float ownBottom =
      camera->WorldToScreenPoint(frame->itemMine->buttonDetail->GetComponent<Widgets::Widget>()->worldCorners()[0]).y;
  EXPECT_NEAR(ownBottom, Engine::Screen::safeArea().y, 4.0f) << "the own line at the bottom of the screen";

  // A finger on the line nearest the list's middle, drawn up the screen.
  const auto middleRow = [&] {
    // Lines are compared by the distance of their centre from this height: with edges at 300 and
    // -300 the middle is 0, and a line from 60 to 20 is 40 away.
    const float middle = (clip()[1].y + clip()[3].y) * 0.5f;
    Ref<GR::UiGuildDonationRankItem> best;
    for (const auto& row : frame->scrollview->GetComponentsInChildren<GR::UiGuildDonationRankItem>(false)) {
      const auto s = sides(row);
      if (row != frame->itemMine && (!best || std::abs((s[1].y + s[3].y) * 0.5f - middle) <
                                                  std::abs((sides(best)[1].y + sides(best)[3].y) * 0.5f - middle))) {
        best = row;
      }
    }
    return best;
  };
  Ref<GR::UiGuildDonationRankItem> last;
  // Drags until the last line's bottom edge is inside the list, at most 30 times. The line is
  // looked up again on each pass, as the drag before may have changed which lines exist and where
  // they are.
  for (int i = 0; i < 30; ++i) {
    last = rowOf("d29");
    if (last && sides(last)[3].y >= clip()[3].y - 0.5f) break;
    ASSERT_TRUE(middleRow());
    DragFrom(middleRow()->transform(), 500.0f);
    // Gives the list time to come to rest, so the next pass does not measure it in motion.
    StepFrames(60);
  }
  ASSERT_TRUE(last) << "the drags brought the last donor into view";
  // If the loop ran out of drags with the line still cut off, this fails; its tolerance is wider
  // than the 0.5 that ends the loop.
  EXPECT_GE(sides(last)[3].y, clip()[3].y - 2.0f) << "the last line whole";
  EXPECT_LE(sides(last)[1].y, clip()[1].y);
  TakeCalls();
  // The test ends at the request, so a bare status is enough of an answer. The body must name d29,
  // showing that the tapped line asked for its own donor.
  answers["/api/commander/other_commander/info"] = R"({"status":4})";
  Tap(last->buttonDetail);
  Settle();
  EXPECT_EQ(TakeCalls(), V{"/api/commander/other_commander/info"});
  EXPECT_NE(bodies.back().find(R"("d29")"), std::string::npos) << bodies.back();
}

}  // namespace
}  // namespace GuildDonationRankTest

namespace GuildDonationRankTest {
namespace {

// However it is opened, the page asks its shell for the help button.
TEST_F(GuildDonationRankTest, ThePageShowsTheHelpButtonWhoeverOpensIt) {
  // Opened directly with its own title, without the management page. The button belongs to the
  // shell above the page, so it is looked up through the parents.
  auto page = Zov::UI_::OpenContent<GR::UiGuildDonationRank>(std::string("Ranking"));
  ASSERT_TRUE(page);
  StepFrames(3);
  auto shell = page->sceneObject()->GetComponentInParent<Zov::Scene::Ui::UiContentPage>();
  ASSERT_TRUE(shell);
  ASSERT_TRUE(shell->buttonInformation);
  EXPECT_TRUE(shell->buttonInformation->sceneObject()->activeSelf());
  ASSERT_TRUE(shell->Contents);
  EXPECT_EQ(shell->Contents->Title, "Ranking") << "the title stays";
}

}  // namespace
}  // namespace GuildDonationRankTest
