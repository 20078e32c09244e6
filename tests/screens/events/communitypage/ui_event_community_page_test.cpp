// The community event's page as the player meets it: the record asked for on
// opening, the red dot once the reward time has passed, the one tap that
// claims and opens the country's community page, and the failure paths (a
// refused claim, a country without a link, a page closed meanwhile).
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/time/timer.h"
#include "core/ui/template_file.h"
#include "data/store/manager.h"
#include "data/tables/event_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/reward_tables.h"
#include "data/tables/to_localize.h"
#include "platform/engine/application.h"
#include "platform/engine/device.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"
#include "screens/events/communitypage/ui_event_community_page.h"
#include "ui/framework/sprite_cache.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/widgets/common/common_fixture.h"
#include "ui/widgets/icons/ui_icon_reddot.h"

namespace CommunityPageTest {
namespace {

namespace CP = Zov::Scene::Ui::Content::Event::CommunityPage;
namespace T = Zov::Table;
using Engine::Ref;
using Zov::Extension::ToLocalize;

constexpr const char* kInfoPath = "/api/user/event/community/info";
constexpr const char* kRewardPath = "/api/user/event/community/reward";
// Bodies are compared with this whole string, so a request that gained or lost a field would fail
// the tests, not just one with a wrong value.
constexpr const char* kBase = R"({"access_token":"tok","user_id":""})";

class CommunityPageTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiEventCommunityPage"});
    // Icon templates come from the ui_frame folder, and a request for another bundle kind gets an
    // empty Ref. Each template is kept in the fixture's map, so a name asked for again reuses the
    // loaded one; a load that gave nothing stays null there and is tried again.
    Zov::Scene::Ui::SpriteCacheSeamsOf().LoadAsset = [this](BundleDefine::bundleKind kind, const std::string& name) {
      if (kind != BundleDefine::bundleKind::ui_frame) return Ref<Engine::SceneObject>();
      auto& t = icons[name];
      if (!t) t = Vantel::Framework::TemplateFile::LoadTemplate("ui_frame/" + name);
      return t ? t->Prototype() : Ref<Engine::SceneObject>();
    };
    // The reward is reached through three tables: the config text "7001" names the group reward
    // row 7001, its GROUP1 of 11 selects the item_group rows with CODE 11, and that one row gives
    // 5 of item 11010001.
    ASSERT_TRUE(T::Manager::event_config.LoadTable(R"([{"KEY":"COMMUNITY_EVENT_REWARD","VALUE":"7001"}])", false));
    ASSERT_TRUE(T::Manager::item_group_reward.LoadTable(R"([{"KEY":7001,"GROUP1":11}])", false));
    ASSERT_TRUE(T::Manager::item_group.LoadTable(
        R"([{"KEY":11001,"CODE":11,"ITEM":11010001,"NUM":5,"DICE":100}])", false));
    // Only US and KR have a link, which leaves any other country, such as FR, for the missing-link
    // case.
    ASSERT_TRUE(T::Manager::event_sns_link.LoadTable(
        R"([{"KEY":"US","LINK":"https://community.example/en"},{"KEY":"KR","LINK":"https://community.example/ko"}])",
        false));
    Engine::Application::Reset();
    // An empty locale keeps the machine's own country out of the result; tests that need a country
    // set theirs before the tap.
    Engine::SystemInfo::SetLocale("");
  }
  // The tables, locale and application record are static and outlive the fixture, so what a test
  // loaded or set is dropped here before the next one runs.
  void TearDown() override {
    T::Manager::event_config.dicData.Clear();
    T::Manager::item_group_reward.dicData.Clear();
    T::Manager::item_group.dicData.Clear();
    T::Manager::event_sns_link.dicData.Clear();
    Engine::SystemInfo::Reset();
    Engine::Application::Reset();
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  // The info answer with the next reward time `seconds` from now.
  void RewardTimeIn(int64_t seconds) {
    // The offset is taken from the game's synchronized clock: -1 gives a time already passed, 3600
    // one an hour ahead. Call this before OpenPage, since the page asks for the info while it
    // opens.
    const int64_t now = static_cast<int64_t>(Vantel::Utility::Timer::SynchronizedSecond());
    answers[kInfoPath] = R"({"status":0,"next_reward_time":)" + std::to_string(now + seconds) + "}";
  }
  // Settling here lets the info answer reach the page before a test looks at it. The info request
  // stays in the call record until TakeCalls removes it.
  Ref<CP::UiEventCommunityPage> OpenPage() {
    auto page = Zov::UI_::OpenContent<CP::UiEventCommunityPage>();
    Settle();
    return page;
  }
  // A page without a dot widget counts as not showing one. Only the dot's own active flag is read,
  // not that of its parents.
  static bool DotShown(const Ref<CP::UiEventCommunityPage>& page) {
    return page->reddotCommunity && page->reddotCommunity->sceneObject()->activeSelf();
  }

  std::map<std::string, std::shared_ptr<Engine::Template>> icons;
};

TEST_F(CommunityPageTest, APassedRewardTimeShowsTheDotAndOneTapClaimsAndOpensTheLink) {
  RewardTimeIn(-1);
  const int64_t now = static_cast<int64_t>(Vantel::Utility::Timer::SynchronizedSecond());
  // The next reward time moves a full day (86400 seconds) ahead, so after the claim the dot no
  // longer has a passed time to show for.
  answers[kRewardPath] =
      R"({"status":0,"reward":{"11010001":5},"next_reward_time":)" + std::to_string(now + 86400) + "}";
  auto page = OpenPage();
  ASSERT_TRUE(page);
  // Taking the calls also empties the record, so the check after the tap sees the claim alone.
  ASSERT_EQ(TakeCalls(), std::vector<std::string>{kInfoPath});
  EXPECT_EQ(bodies.back(), kBase);
  EXPECT_EQ(page->labelDesc->text(), ToLocalize(CP::UiEventCommunityPage::kTextDesc));
  EXPECT_EQ(page->labelRewardTitle->text(), ToLocalize(CP::UiEventCommunityPage::kTextRewardTitle));
  ASSERT_EQ(page->Rewards().size(), 1u);
  EXPECT_EQ(page->Rewards()[0].key, 11010001);
  EXPECT_EQ(page->Rewards()[0].num, 5);
  ASSERT_EQ(page->scrollview->ItemCount(), 1);
  auto shown = page->scrollview->GetSceneObjectByIndex(0);
  ASSERT_TRUE(shown) << "the reward's row is drawn";
  EXPECT_TRUE(shown->activeInHierarchy());
  EXPECT_TRUE(DotShown(page));

  Tap(page->buttonLink);
  Settle();
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{kRewardPath});
  EXPECT_EQ(bodies.back(), kBase) << "the claim sends no fields of its own";
  EXPECT_EQ(Engine::Application::openedURLs(), std::vector<std::string>{"https://community.example/en"})
      << "a device without a country reads as US";
  EXPECT_FALSE(DotShown(page)) << "the claim's answer takes the dot away";
}

TEST_F(CommunityPageTest, BeforeTheRewardTimeATapOnlyOpensTheCountrysLink) {
  // The country is the KR between the underscore and the encoding suffix, and it selects the
  // second link row.
  Engine::SystemInfo::SetLocale("ko_KR.UTF-8");
  RewardTimeIn(3600);
  auto page = OpenPage();
  TakeCalls();
  EXPECT_FALSE(DotShown(page));
  Tap(page->buttonLink);
  Settle();
  EXPECT_TRUE(TakeCalls().empty()) << "nothing to claim yet";
  EXPECT_EQ(Engine::Application::openedURLs(), std::vector<std::string>{"https://community.example/ko"});
}

TEST_F(CommunityPageTest, ARefusedClaimKeepsTheDotAndACountryWithoutALinkOpensNothing) {
  RewardTimeIn(-60);
  // Any claim answered with this non-zero status counts as refused, unlike the status 0 of the
  // first test.
  answers[kRewardPath] = R"({"status":1001})";
  auto page = OpenPage();
  TakeCalls();
  Tap(page->buttonLink);
  Settle();
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{kRewardPath});
  EXPECT_TRUE(DotShown(page)) << "a refused claim changes nothing shown";
  EXPECT_EQ(Engine::Application::openedURLs().size(), 1u) << "the page opened anyway";

  Engine::SystemInfo::SetLocale("fr_FR");
  // This drops the link opened by the first tap, so the empty list below speaks for the second tap
  // only. The toasts are cleared for the same reason.
  Engine::Application::Reset();
  ui->toasts.clear();
  Tap(page->buttonLink);
  Settle();
  EXPECT_TRUE(Engine::Application::openedURLs().empty());
  EXPECT_EQ(ui->toasts, std::vector<std::string>{CP::UiEventCommunityPage::kMissingLink});
}

TEST_F(CommunityPageTest, AClaimAnsweredAfterThePageClosedChangesNothingOnIt) {
  RewardTimeIn(-1);
  auto page = OpenPage();
  TakeCalls();
  // The claim's answer is held until the page has closed.
  http->SetResponder([](const Engine::Net::HttpRequest&) { return std::optional<Engine::Net::HttpResponse>(); });
  Tap(page->buttonLink);
  // No Settle comes between the tap and the close, and the claim is still unanswered when the page
  // goes.
  ASSERT_TRUE(page->Close());
  StepFrames(2);
  // The newest request is the claim, because the info request was made earlier, on opening.
  http->Respond(http->Requests().size() - 1, ZovTest::FakeHttpClient::Ok(R"({"status":0})"));
  Settle();
  // This proves the late answer went to the claim; had it gone to another request, the dot check
  // below would mean nothing.
  EXPECT_TRUE(http->Requests().back().request.url.ends_with(kRewardPath));
  EXPECT_TRUE(page->reddotCommunity->sceneObject()->activeSelf()) << "the closed page kept what it showed";
}

// The tables are loaded again at each session start: a page opened again
// after that lists the rewards the tables give now.
TEST_F(CommunityPageTest, APageOpenedAgainAfterTheTablesChangedListsTheirRewards) {
  RewardTimeIn(3600);
  auto page = OpenPage();
  ASSERT_TRUE(page);
  ASSERT_EQ(page->Rewards().size(), 1u);
  page->Close();
  Settle();

  // The group code stays 11, so the config still leads here, but row 11001 now gives another item
  // and 11002 is added: two rewards instead of one.
  ASSERT_TRUE(T::Manager::item_group.LoadTable(
      R"([{"KEY":11001,"CODE":11,"ITEM":21010001,"NUM":3,"DICE":100},{"KEY":11002,"CODE":11,"ITEM":11010001,"NUM":9,"DICE":100}])",
      false));
  auto again = OpenPage();
  ASSERT_TRUE(again);
  // Being the same object, the page still holds its first fill unless opening it lists the rewards
  // anew.
  ASSERT_EQ(again, page) << "the pool hands the same page out again";
  // A set leaves the order of the rewards open, but it would also hide a duplicate, which the item
  // count of 2 below catches.
  std::set<std::pair<int32_t, int64_t>> listed;
  for (const auto& reward : again->Rewards()) listed.emplace(reward.key, reward.num);
  EXPECT_EQ(listed, (std::set<std::pair<int32_t, int64_t>>{{11010001, 9}, {21010001, 3}}));
  EXPECT_EQ(again->scrollview->ItemCount(), 2);
}

}  // namespace
}  // namespace CommunityPageTest
