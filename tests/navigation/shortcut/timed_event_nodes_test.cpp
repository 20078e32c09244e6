// The timed event pages' nodes after the event centre: each opens its page
// titled with its event's name and the page asks for its own record (a table
// of nodes, their pages and the request each sends), and a command centre
// below the event's level is told the level and opens nothing.
#include <gtest/gtest.h>

#include <string>
#include <typeindex>
#include <vector>

#include "data/store/manager.h"
#include "data/tables/event_tables.h"
#include "data/tables/manager_decl.h"
#include "core/util/text/string_format.h"
#include "data/tables/to_localize.h"
#include "navigation/shortcut/nodes/timed_event_nodes.h"
#include "navigation/shortcut/shortcut.h"
#include "screens/events/abandonedfactory/ui_event_abandoned_factory_pages.h"
#include "screens/events/communitypage/ui_event_community_page.h"
#include "screens/events/center/ui_event_center.h"
#include "screens/events/councilwar/ui_event_council_war.h"
#include "screens/events/planet_war/ui_event_occupation_planet_war.h"
#include "screens/events/planet_war/ui_event_occupation_planet_war_shop.h"
#include "screens/events/rebel/ui_event_rebel_strikes_back_pages.h"
#include "screens/events/rescueprisoner/ui_event_rescue_prisoner.h"
#include "screens/events/sector/ui_event_sector_pages.h"
#include "screens/events/unidentifiedsignal/ui_event_unidentified_signal.h"
#include "ui/framework/ui_content_page.h"
#include "ui/framework/ui_facade.h"
#include "ui/widgets/common/common_fixture.h"

namespace TimedEventNodesTest {
namespace {

namespace E = Zov::Scene::Ui::Content::Event;
using Zov::Shortcut::ResultEndProcess;
using Zov::Shortcut::Shortcut;
using V = std::vector<std::string>;

// Runs shortcut nodes by full name against a fake server and a small event table, then checks how
// the run ended, which requests went out, what page is on top and what toast was shown. The
// fixture loads the table rows that the nodes and the expected titles both depend on. A test calls
// Run first, which lets the loop settle, and only then takes the recorded calls and looks at the
// top page. Taking the calls empties the record, so each check covers just the run before it. The
// tests for a level that is too high load an event row of their own before running the node.
class TimedEventNodesTest : public CommonWidgetsTest::CommonFixture {
 protected:
  // The base fixture comes first because the layouts and the fake server rest on it. No test here
  // registers a command centre, so a row that asks for level 5 is out of reach, while the rows
  // below name no level and let their nodes through.
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiEventCenter", "MessageBox", "UiEventCommunityPage", "UiEventCouncilWar", "UiEventRebelStrikesBackPages",
          "UiFrameRebelInfo", "UiFrameRebelPointInfo", "UiFrameRebelRewardInfo", "UiEventRescuePrisoner",
          "UiEventSectorPages", "UiFrameSectorPageBanner", "UiFrameEventInfo", "UiFrameGrade", "UiFrameSectortPointItem",
          "UiEventAbandonedFactoryPages", "UiEventUnidentifiedSignal", "UiEventOccupationPlanetWarShop",
          "UiFrameEventOccupationPlanetWarInformation", "UiTopResource"});
    Zov::Data::Manager::Reset();
    // KEY is the event and _NAME the number of its localized text: event 116 has text 190101,
    // which the community page's case expects as its title. A new case with a title needs its row
    // here as well.
    ASSERT_TRUE(Zov::Table::Manager::event_base.LoadTable(
        R"([{"KEY":116,"_NAME":190101},{"KEY":7,"_NAME":190103},{"KEY":112,"_NAME":190105},
            {"KEY":104,"_NAME":190107},{"KEY":109,"_NAME":190109},{"KEY":111,"_NAME":190111},{"KEY":118,"_NAME":190113},
            {"KEY":8,"_NAME":190115}])",
        false));
  }
  // The table is shared by the whole process, so its rows would carry over into later tests if
  // they were not cleared.
  void TearDown() override {
    Zov::Table::Manager::event_base.dicData.Clear();
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  // Returns one entry for each time the run ended: empty if it never did, "ok" or "fail"
  // otherwise. Comparing with a single "ok" therefore also catches a run that reports its end
  // twice.
  V Run(const std::string& node, const std::vector<std::string>& values = {}) {
    V ends;
    auto shortcut = Shortcut::GetByFullName(node);
    EXPECT_TRUE(shortcut) << node;
    // A gtest ASSERT cannot be used in a function that returns a value, so the failure is recorded
    // above and this return keeps the null node from being used.
    if (!shortcut) return ends;
    if (!values.empty()) shortcut->SetValues(values);
    shortcut->AddOnEndProcess([&ends](ResultEndProcess r) { ends.push_back(r == ResultEndProcess::Success ? "ok" : "fail"); })
        .Execute();
    Settle();
    Settle();
    return ends;
  }
  // The calls sent, without the event centre's lobby.
  V PageCalls() {
    // Keeps the order and any repeats of the remaining calls. Since the lobby request is dropped,
    // an empty result does not tell whether the event centre was asked for.
    V out;
    for (const auto& path : TakeCalls()) {
      if (path != "/api/user/event/lobby/get") out.push_back(path);
    }
    return out;
  }
};

TEST_F(TimedEventNodesTest, EachNodeOpensItsPageTitledWithItsEventWhichAsksForItsRecord) {
  const struct {
    const char* node;
    std::vector<std::string> values;
    // The page's class differs from row to row, so it is held as a runtime type and looked up by
    // value rather than as a template argument.
    std::type_index page;
    int32_t nameText;  // 0: the page titles itself
    const char* call;
  } cases[] = {
      {"Zov.Shortcut.Node.OpenUiEventCommunityFage", {}, typeid(E::CommunityPage::UiEventCommunityPage), 190101,
       "/api/user/event/community/info"},
      {"Zov.Shortcut.Node.OpenUiEventCouncilWar", {}, typeid(E::UiEventCouncilWar), 190103, "/api/council/event_info"},
      {"Zov.Shortcut.Node.OpenUiEventRebelStrikesBack", {}, typeid(E::UiEventRebelStrikesBackPages), 190105,
       "/api/user/event/rebels/get"},
      {"Zov.Shortcut.Node.OpenUiEventRescuePrisoner", {"104"}, typeid(E::UiEventRescuePrisoner), 0,
       "/api/user/period_event/saving_prisoner_variation/info"},
      {"Zov.Shortcut.Node.OpenUiEventSector", {}, typeid(E::UiEventSectorPages), 190109, "/api/user/event/sector/get"},
      {"Zov.Shortcut.Node.OpenUiEventAbandonedFactory", {}, typeid(E::UiEventAbandonedFactoryPages), 190111,
       "/api/user/account/store/time_box/status"},
      {"Zov.Shortcut.Node.OpenUiEventUnidentifiedSignal", {}, typeid(E::UiEventUnidentifiedSignal), 0,
       "/api/user/period_event/unidentified_signal/info"},
  };
  // Nothing is closed between cases: each node starts from what the one before it left open, and
  // its own page must still come out on top.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.node);
    EXPECT_EQ(Run(c.node, c.values), V{"ok"});
    // The whole list is compared, so a second request, or the right one sent twice, fails the
    // case.
    EXPECT_EQ(PageCalls(), V{c.call});
    // Only the rescue row passes values, which is why 104 is written out here; another row with
    // values would need its own expected text. The last body belongs to the page's request, the
    // value given to the node being sent on as a quoted string.
    if (!c.values.empty()) {
      EXPECT_NE(bodies.back().find(R"("event_type":"104")"), std::string::npos) << bodies.back();
    }
    auto page = Zov::UI_::GetTopContent(c.page);
    // Stops the whole test, so the rows after a missing page are not run.
    ASSERT_TRUE(page);
    if (c.nameText != 0) {
      // The title belongs to the content page that encloses the event page, so it is read from the
      // parent.
      auto shell = page->sceneObject()->GetComponentInParent<Zov::Scene::Ui::UiContentPage>();
      ASSERT_TRUE(shell && shell->Contents);
      EXPECT_EQ(shell->Contents->Title, Zov::Extension::ToLocalize(c.nameText));
    }
  }
}

TEST_F(TimedEventNodesTest, ACommandCentreBelowTheEventsLevelIsToldTheLevelAndOpensNothing) {
  ASSERT_TRUE(Zov::Table::Manager::event_base.LoadTable(R"([{"KEY":116,"_NAME":190101,"LEVEL":5}])", false));
  // Accepts both a run that never ended and one that ended in failure; only a single success is
  // wrong.
  EXPECT_NE(Run("Zov.Shortcut.Node.OpenUiEventCommunityFage"), V{"ok"});
  EXPECT_FALSE(Zov::UI_::GetTopContent<E::CommunityPage::UiEventCommunityPage>());
  EXPECT_TRUE(PageCalls().empty());
  ASSERT_FALSE(ui->toasts.empty());
  // The level from the row fills the placeholder of the message, so the expected toast carries the
  // number 5.
  EXPECT_EQ(ui->toasts.back(), Zov::Text::Format(Zov::Extension::ToLocalize(102872), 5));
}

// The war's point shop is a node of its own: run from the main screen it
// opens the shop alone, not the event centre and the war page under it.
TEST_F(TimedEventNodesTest, TheWarsPointShopOpensOnItsOwnWithoutTheEventCentreOrTheWarPage) {
  using E::OccupationPlanet::UiEventOccupationPlanetWar;
  using E::OccupationPlanet::UiEventOccupationPlanetWarShop;
  EXPECT_EQ(Run("Zov.Shortcut.Node.OpenUiEventOccupationPlanetWarShop"), V{"ok"});
  auto shop = Zov::UI_::GetTopContent<UiEventOccupationPlanetWarShop>();
  ASSERT_TRUE(shop);
  // Reads the raw calls, because PageCalls would remove the very path this looks for.
  for (const auto& path : TakeCalls()) EXPECT_NE(path, "/api/user/event/lobby/get") << "no event centre";
  // Back from the shop: neither the war page nor the event centre is under it.
  auto shell = shop->ParentPage().As<Zov::Scene::Ui::UiContentPage>();
  ASSERT_TRUE(shell);
  // The back button belongs to the enclosing page, not to the shop. The frames after the tap give
  // the closing time to finish before the top page is looked at.
  Tap(shell->buttonBack);
  StepFrames(10);
  EXPECT_FALSE(Zov::UI_::GetTopContent<UiEventOccupationPlanetWarShop>());
  EXPECT_FALSE(Zov::UI_::IsTopContent<UiEventOccupationPlanetWar>());
  EXPECT_FALSE(Zov::UI_::IsTopContent<E::Center::UiEventCenter>());

  // Short of the war's level it is told the level and opens nothing.
  ASSERT_TRUE(Zov::Table::Manager::event_base.LoadTable(R"([{"KEY":8,"_NAME":190115,"LEVEL":5}])", false));
  // The shop was closed by the back button above, so finding none afterwards shows that this run
  // opened nothing. The level comes from event 8, though the caller passes the node no event.
  EXPECT_NE(Run("Zov.Shortcut.Node.OpenUiEventOccupationPlanetWarShop"), V{"ok"});
  EXPECT_FALSE(Zov::UI_::GetTopContent<UiEventOccupationPlanetWarShop>());
  ASSERT_FALSE(ui->toasts.empty());
  EXPECT_EQ(ui->toasts.back(), Zov::Text::Format(Zov::Extension::ToLocalize(102872), 5));
}

}  // namespace
}  // namespace TimedEventNodesTest
