// The guild mission page's acceptance tab as a member uses it: the offered
// missions from the status answer, a free accept, the accepts-left limit that
// greys the buttons, and the list's renewal, free and then for gold.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/time/timer.h"
#include "data/records/account_records.h"
#include "data/records/guild_records.h"
#include "data/records/skin_records.h"
#include "data/state/social/guild_targets.h"
#include "data/store/categories/common.h"
#include "data/store/manager.h"
#include "data/tables/game_config_table.h"
#include "data/tables/guild_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "core/ui/template_file.h"
#include "platform/widgets/sprite.h"
#include "ui/framework/sprite_cache.h"
#include "ui/framework/ui_facade.h"
#include "ui/widgets/icons/ui_icon_profile.h"
#include "ui/widgets/icons/ui_icon_ship.h"
#include "ui/widgets/icons/ui_icon_reddot.h"
#include "ui/widgets/icons/ui_item.h"
#include "screens/guild/cooperation/mission/ui_guild_mission.h"
#include "screens/guild/cooperation/mission/ui_guild_mission_cooperation.h"
#include "screens/guild/cooperation/mission/ui_guild_mission_progress.h"
#include "ui/widgets/message_box.h"
#include "ui/kit/element_toggle.h"
#include "ui/kit/element_toggle_group.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_scroll_view.h"
#include "ui/widgets/common/common_fixture.h"

namespace GuildMissionTest {
namespace {

namespace P = Zov::Data::Source::Packet;
namespace M = Zov::Scene::Ui::Content::Guild::GuildMission;
using Engine::Ref;
using V = std::vector<std::string>;
using Zov::Scene::Ui::Result;

// The second the clock is set to in SetUp; the start, end and renewal times in the answers are
// offsets from it.
constexpr int64_t kNow = 1'750'000'000;
constexpr const char* kStatus = "/api/guild/action/quest/status";

// A status answer that offers missions 1 and 2 with no own or shared missions and the next renewal
// an hour away. Only the accepts left and the renewals already used vary, as these two decide
// which buttons the acceptance tab shows.
std::string Status(int left, int refreshes) {
  return R"({"status":0,"quest_list":[1,2],"next_refresh_time":)" + std::to_string(kNow + 3600) +
         R"(,"refresh_count":)" + std::to_string(refreshes) + R"(,"quest_left_count":)" + std::to_string(left) +
         R"(,"help_left_count":1,"quest_my_list":[],"quest_help_list":[]})";
}

// The status with only these missions offered, three accepts and no renewal used.
std::string Listing(const std::string& quests) {
  // quests is pasted between the brackets as it stands, so "1" gives [1] and "1,2" would give two
  // missions.
  return R"({"status":0,"quest_list":[)" + quests + R"(],"next_refresh_time":)" + std::to_string(kNow + 3600) +
         R"(,"refresh_count":0,"quest_left_count":3,"help_left_count":1,"quest_my_list":[],"quest_help_list":[]})";
}

// Sets up a guild member with two missions in the tables, 1000 gold and a fixed clock. A test
// stores a status answer, opens the page, which asks for that status, and reads the cells. Later
// changes come from a tap with its own answer, from time running, or from SetContent, which makes
// an open tab ask again. The progress and cooperation fixtures below build on the same setup.
class GuildMissionTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiGuildMission", "UiGuildMissionAccept", "UiGuildMissionProgress", "UiGuildMissionCooperation", "MessageBox"});
    Vantel::Utility::Timer::Sync(Vantel::Utility::Timer::SecondsToTick(kNow));
    // Mission 1 has grade 1 and two resources, 500 and 300; mission 2 has grade 3 and four
    // resources. The tests rely on these numbers for the order, the filled slots, the icon frames
    // and the claim's toast. A failed load is fatal here, and the test body is then not run.
    ASSERT_TRUE(Zov::Table::Manager::guild_quest.LoadTable(
        R"([{"KEY":1,"_NAME":102146,"GRADE":1,"TIME":3600,"R1":500,"R2":300},)"
        R"({"KEY":2,"_NAME":102146,"GRADE":3,"TIME":7200,"R1":1,"R2":1,"R3":1,"R4":1}])",
        false));
    // Two renewals are free and the paid ones start at 50. The rate of 1 gold a second makes the
    // price of an instant finish equal to the seconds left.
    ASSERT_TRUE(Zov::Table::Manager::game_config.LoadTable(
        R"([{"KEY":"GUILD_QUEST_LIST_FREE_REFRESH","VALUE":"2","TYPE":"int"},)"
        R"({"KEY":"GUILD_QUEST_REFRESH_CASH","VALUE":"50","TYPE":"int"},)"
        R"({"KEY":"GUILD_QUEST_ADD_RECEIPT_CASH","VALUE":"100","TYPE":"int"},)"
        R"({"KEY":"GUILD_QUEST_CREDITS_PER_SECOND","VALUE":"1","TYPE":"float"},)"
        R"({"KEY":"GUILD_DONATE_LIMIT_TOTAL_TIME","VALUE":"43200","TYPE":"int"}])",
        false));
    auto account = std::make_shared<P::Account>();
    account->account_id = "me";
    P::AccountSummary me;
    me.account_id = "me";
    me.guild_join_time = static_cast<int32_t>(kNow - 100'000);
    // 1000 gold covers the prices of the ordinary cases: a renewal at 100 leaves the 900 given in
    // its answer.
    Zov::Data::Manager::UpdateSourceData(
        {account, std::make_shared<P::MyGuild>(7, 1), std::make_shared<P::Cash>(1000),
         std::make_shared<P::GuildMemberList>(std::vector<P::AccountSummary>{me})});
  }
  // The tables are static and outlive the fixture, so their rows are cleared here or the next test
  // would find them.
  void TearDown() override {
    Zov::Table::Manager::guild_quest.dicData.Clear();
    Zov::Table::Manager::game_config.dicData.Clear();
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  // The icons (a mission's, a reward's) made from their frame templates.
  static void LoadIconsFromTheirTemplates() {
    Zov::Scene::Ui::SpriteCacheSeamsOf().LoadAsset = [](BundleDefine::bundleKind, const std::string& name) {
      // The map keeps a loaded template alive between calls, so a name is loaded once. A failed
      // load leaves a null entry that is tried again next time, and the caller gets an empty
      // reference.
      static std::map<std::string, std::shared_ptr<Engine::Template>> icons;
      auto& t = icons[name];
      if (!t) t = Vantel::Framework::TemplateFile::LoadTemplate("ui_frame/" + name);
      return t ? t->Prototype() : Ref<Engine::SceneObject>();
    };
  }
  // The answer is stored first because the tab asks for the status while the page opens; Settle
  // then lets the answer arrive. Returns an empty reference when the page or the tab did not open,
  // which callers check before use.
  Ref<M::UiGuildMissionAccept> OpenAccept(const std::string& status) {
    answers[kStatus] = status;
    auto page = Zov::UI_::OpenContent<M::UiGuildMission>(std::string("Guild mission"));
    Settle();
    return page ? page->GetOpened<M::UiGuildMissionAccept>() : Ref<M::UiGuildMissionAccept>();
  }
  // Gives the cells in list order and leaves out an index that has no object or no item component,
  // so the entries can be used without a null check.
  static std::vector<Ref<M::UiGuildMissionAcceptItem>> Cells(const Ref<M::UiGuildMissionAccept>& tab) {
    std::vector<Ref<M::UiGuildMissionAcceptItem>> cells;
    for (int i = 0; i < tab->scrollView->ItemCount(); ++i) {
      auto object = tab->scrollView->GetSceneObjectByIndex(i);
      auto cell = object ? object->GetComponent<M::UiGuildMissionAcceptItem>() : Ref<M::UiGuildMissionAcceptItem>();
      if (cell) cells.push_back(cell);
    }
    return cells;
  }
  // An object counts as shown only when its parents are active too; null is false, so a check for
  // false also passes on an absent object.
  template <class C>
  static bool Shown(const Ref<C>& c) { return c && c->sceneObject()->activeInHierarchy(); }
};

TEST_F(GuildMissionTest, TheOfferedMissionsListAndAFreeAcceptIsSent) {
  // Three accepts left and no own mission running, which is the case where accepting is free.
  auto tab = OpenAccept(Status(3, 0));
  ASSERT_TRUE(tab);
  EXPECT_EQ(TakeCalls(), V{kStatus}) << "the tab asks for the mission status when it opens";
  auto cells = Cells(tab);
  ASSERT_EQ(cells.size(), 2u);
  EXPECT_EQ(cells[0]->Key(), 2) << "the higher grade first";
  EXPECT_EQ(cells[0]->FilledSlots(), 4) << "four resource rewards";
  EXPECT_EQ(cells[1]->FilledSlots(), 2);
  EXPECT_EQ(tab->labelAcceptCount->text(), "Accepts left : 3");
  EXPECT_EQ(tab->labelFreeAccept->text(), "Free accept available");
  ASSERT_TRUE(Shown(cells[1]->buttonAccept));
  EXPECT_FALSE(Shown(cells[1]->buttonAcceptGold));

  // The accepted mission comes back as running with is_paid 0. That makes it the free one, so the
  // remaining mission must switch to its gold button. The offered list shrinks to mission 2 and
  // the accepts left to 2.
  answers["/api/guild/action/quest/accept"] = R"({"status":0,"quest_list":[2],"quest_left_count":2,)"
      R"("quest_my_list":[{"id":9,"quest_key":1,"start_time":)" + std::to_string(kNow) +
      R"(,"end_time":)" + std::to_string(kNow + 3600) + R"(,"state":1,"is_paid":0}],"gold":1000})";
  // cells[1] is mission 1, because the grade 3 mission is listed above it.
  Tap(cells[1]->buttonAccept);
  Settle();
  ASSERT_EQ(TakeCalls(), V{"/api/guild/action/quest/accept"});
  EXPECT_NE(bodies.back().find(R"("quest_key":1)"), std::string::npos) << bodies.back();
  // A free accept still sends a price, and it is zero.
  EXPECT_NE(bodies.back().find(R"("gold":0)"), std::string::npos) << bodies.back();
  ASSERT_FALSE(ui->toasts.empty());
  EXPECT_EQ(ui->toasts.back(), "Mission accepted.");
  EXPECT_EQ(tab->labelAcceptCount->text(), "Accepts left : 2");
  // Only the beginning is compared, as the rest is a running time.
  EXPECT_EQ(tab->labelFreeAccept->text().rfind("Next free accept in ", 0), 0u) << tab->labelFreeAccept->text();
  cells = Cells(tab);
  ASSERT_EQ(cells.size(), 1u);
  EXPECT_TRUE(Shown(cells[0]->buttonAcceptGold)) << "a free mission runs: the next accept costs gold";
}

// Opened for the cooperation tab, the page first selects the acceptance tab
// (its open handler) and then the cooperation tab: one status request each.
TEST_F(GuildMissionTest, OpeningOnTheCooperationTabAsksOnceForEachTabSelected) {
  // OpenAccept is not used here because it settles at once; the sub page has to be chosen before
  // the first answer is handled.
  answers[kStatus] = Status(3, 0);
  TakeCalls();
  auto page = Zov::UI_::OpenContent<M::UiGuildMission>(std::string("Guild mission"));
  ASSERT_TRUE(page);
  page->OpenSubPage(M::UiGuildMission::SubPage::cooperation);
  Settle();
  EXPECT_EQ(TakeCalls(), (V{kStatus, kStatus}));
  // Tab indexes are 0 for acceptance, 1 for progress and 2 for cooperation.
  EXPECT_EQ(page->tabGroup->SelectIndex(), 2);
  EXPECT_TRUE(page->GetOpened<M::UiGuildMissionAccept>()) << "the acceptance tab was opened first";
  EXPECT_TRUE(page->GetOpened<M::UiGuildMissionCooperation>());
}

// A free mission runs for 3 more seconds: the acceptance tab counts it down
// and a second after its end offers the free accept again; the tab's dot
// waits for the next mission data.
TEST_F(GuildMissionTest, AFreeMissionsEndBringsTheFreeAcceptBack) {
  LoadIconsFromTheirTemplates();
  // The running mission has is_paid 0 and ends at kNow + 3, and two accepts are left. Only the
  // free mission's end therefore stands between the player and a free accept.
  const std::string status = R"({"status":0,"quest_list":[1,2],"next_refresh_time":)" + std::to_string(kNow + 3600) +
      R"(,"refresh_count":0,"quest_left_count":2,"help_left_count":1,"quest_my_list":[{"id":9,"quest_key":1,)"
      R"("start_time":)" + std::to_string(kNow - 100) + R"(,"end_time":)" + std::to_string(kNow + 3) +
      R"(,"state":1,"is_paid":0}],"quest_help_list":[]})";
  auto tab = OpenAccept(status);
  ASSERT_TRUE(tab);
  auto page = Zov::UI_::GetTopContent<M::UiGuildMission>();
  ASSERT_TRUE(page && page->reddotAccept);
  // Looks the icon up again at each call. No icon also gives false, which is why the icon is
  // asserted on its own before the dot is expected to be hidden.
  const auto dot = [&] {
    auto icon = page->reddotAccept->IconReddot();
    return icon && Shown(icon->spriteReddot);
  };
  EXPECT_EQ(tab->labelFreeAccept->text().rfind("Next free accept in ", 0), 0u) << tab->labelFreeAccept->text();
  ASSERT_TRUE(page->reddotAccept->IconReddot());
  EXPECT_FALSE(dot()) << "a free mission runs";
  ASSERT_FALSE(Cells(tab).empty());
  EXPECT_TRUE(Shown(Cells(tab)[0]->buttonAcceptGold));

  // The end is at 3 and the change is due at 4: at 3.5 seconds the countdown must still show, and
  // the further second brings the clock to 4.5.
  RunFor(3.5);
  EXPECT_EQ(tab->labelFreeAccept->text().rfind("Next free accept in ", 0), 0u) << "not before a second after the end";
  RunFor(1.0);
  EXPECT_EQ(tab->labelFreeAccept->text(), "Free accept available");
  ASSERT_FALSE(Cells(tab).empty());
  EXPECT_TRUE(Shown(Cells(tab)[0]->buttonAccept)) << "the cells offer the free accept again";
  EXPECT_FALSE(dot()) << "the dot follows the mission data, not the clock";
  // The same text is served again with the ended mission still in it. Only the clock differs, so
  // the dot appears because the new data is judged at the present time.
  answers[kStatus] = status;
  tab->SetContent();
  Settle();
  EXPECT_TRUE(dot());
}

// Each offered mission shows its icon in the frame of its grade, and a cell
// reused for another mission shows the other one's.
TEST_F(GuildMissionTest, EachOfferedMissionShowsItsIcon) {
  LoadIconsFromTheirTemplates();
  // The frame name is given only when exactly one icon sits under the root. A second icon left
  // over from an earlier mission yields an empty string and fails the comparison.
  auto frame = [](const Ref<M::UiGuildMissionAcceptItem>& cell) {
    if (!cell || !cell->iconRoot) return std::string();
    const auto icons = cell->iconRoot->GetComponentsInChildren<Zov::Scene::Ui::UIIconGuildMission>();
    return icons.size() == 1 && icons[0]->SpriteBackground ? icons[0]->SpriteBackground->spriteName : std::string();
  };
  auto tab = OpenAccept(Status(3, 0));
  ASSERT_TRUE(tab);
  auto cells = Cells(tab);
  ASSERT_EQ(cells.size(), 2u);
  EXPECT_EQ(frame(cells[0]), "Bg_icontier_03") << "mission 2, grade 3";
  EXPECT_EQ(frame(cells[1]), "Bg_icontier_01") << "mission 1, grade 1";

  // The first cell showed mission 2 and now gets mission 1, so its frame has to change from 03 to
  // 01.
  answers[kStatus] = Listing("1");
  tab->SetContent();
  Settle();
  cells = Cells(tab);
  ASSERT_EQ(cells.size(), 1u);
  EXPECT_EQ(frame(cells[0]), "Bg_icontier_01") << "one icon, showing the mission now listed";
}

// A cell the list hands out again for a mission the tables do not know shows
// nothing of the mission it showed before: not its title or rewards.
TEST_F(GuildMissionTest, ACellReusedForAnUnknownMissionShowsNothingOfTheLastOne) {
  LoadIconsFromTheirTemplates();
  auto tab = OpenAccept(Status(3, 0));
  ASSERT_TRUE(tab);
  auto cells = Cells(tab);
  ASSERT_EQ(cells.size(), 2u);
  // Kept apart from cells, which is filled again below.
  const auto cell = cells[0];
  ASSERT_EQ(cell->Key(), 2);
  const std::string title = cell->labelTitle->text();
  ASSERT_FALSE(title.empty());
  // Counts the active children under the reward slots themselves. FilledSlots alone would not tell
  // whether an old icon is still on the screen.
  auto shownIcons = [](const Ref<M::UiGuildMissionAcceptItem>& c) {
    int shown = 0;
    for (const auto& slot : c->rewardSlots) {
      for (int i = 0; slot && slot->IconRoot && i < slot->IconRoot->childCount(); ++i) {
        shown += slot->IconRoot->GetChild(i)->sceneObject()->activeInHierarchy() ? 1 : 0;
      }
    }
    return shown;
  };
  ASSERT_EQ(shownIcons(cell), 4) << "mission 2's four resources";

  // The table loaded in SetUp has keys 1 and 2 only, so mission 9 has no row.
  answers[kStatus] = Listing("9");
  tab->SetContent();
  Settle();
  cells = Cells(tab);
  ASSERT_EQ(cells.size(), 1u);
  // The cell takes the new key even without a row.
  EXPECT_EQ(cells[0]->Key(), 9);
  EXPECT_NE(cells[0]->labelTitle->text(), title) << "mission 2's title stays on mission 9's cell";
  EXPECT_EQ(cells[0]->FilledSlots(), 0);
  EXPECT_EQ(shownIcons(cells[0]), 0) << "mission 2's reward icons stay on mission 9's cell";
}

TEST_F(GuildMissionTest, NoAcceptsLeftShowsTheCountInRedAndGreysTheButtons) {
  auto tab = OpenAccept(Status(0, 0));
  ASSERT_TRUE(tab);
  // The raw text is compared, so the colour tags around the zero are part of it.
  EXPECT_EQ(tab->labelAcceptCount->text(), "Accepts left : [ff0000]0[-]");
  EXPECT_FALSE(Shown(tab->labelFreeAccept));
  auto cells = Cells(tab);
  ASSERT_FALSE(cells.empty());
  // Opening the tab asked for the status; that call is dropped so that an empty list means the tap
  // sent nothing.
  TakeCalls();
  Tap(cells[0]->buttonAccept);
  Settle();
  EXPECT_EQ(TakeCalls(), V{}) << "a grey accept button takes no touch";
}

TEST_F(GuildMissionTest, TheListRenewsFreeTwiceThenForGold) {
  // The price starts after the two free renewals: with 2 used it is 50, with 3 used 100. The price
  // in the free case is not compared, since that button is hidden.
  struct Case {
    int refreshes;
    bool free;
    const char* price;
  } cases[] = {{1, true, "0"}, {2, false, "50"}, {3, false, "100"}};
  for (const auto& c : cases) {
    // Adds the number of renewals used to a failure message, as the three cases share the same
    // checks.
    SCOPED_TRACE(c.refreshes);
    auto tab = OpenAccept(Status(3, c.refreshes));
    ASSERT_TRUE(tab);
    EXPECT_EQ(Shown(tab->buttonRefresh), c.free);
    EXPECT_EQ(Shown(tab->buttonRefreshGold), !c.free);
    if (!c.free) {
      EXPECT_EQ(tab->labelRefreshPrice->text(), c.price);
    }
  }
  TakeCalls();
  ui->boxes.clear();
  auto tab = OpenAccept(Status(3, 3));
  TakeCalls();
  // The answer's gold of 900 is the starting 1000 less the price of 100.
  answers["/api/guild/action/quest/refresh_list"] = R"({"status":0,"quest_list":[1],"gold":900,"refresh_count":4,"next_refresh_time":)" +
      std::to_string(kNow + 7200) + "}";
  Tap(tab->buttonRefreshGold);
  Settle();
  EXPECT_EQ(TakeCalls(), V{}) << "gold is asked first";
  // The box must be there before it is answered with Yes; the request goes out only after that.
  ASSERT_EQ(ui->boxes.size(), 1u);
  ui->CloseLast(Result::Yes);
  Settle();
  ASSERT_EQ(TakeCalls(), V{"/api/guild/action/quest/refresh_list"});
  // With three renewals used the request carries 100, the same price as the last case in the table
  // above.
  EXPECT_NE(bodies.back().find(R"("gold":100)"), std::string::npos) << bodies.back();
  EXPECT_EQ(ui->toasts.back(), "The list was renewed.");
}

// The renewal countdown runs to one second after the renewal; its caption
// goes blank for that last second and the list is read again one second
// after the countdown's end, once.
TEST_F(GuildMissionTest, TheListIsReadAgainOneSecondAfterTheRenewalCountdownEnds) {
  // Moves the renewal to 3 seconds from now by swapping the number in the text. The number has to
  // be found, because replace throws when its position is npos; Status writes it exactly once.
  std::string soon = Status(3, 0);
  const std::string later = std::to_string(kNow + 3600);
  soon.replace(soon.find(later), later.size(), std::to_string(kNow + 3));
  auto tab = OpenAccept(soon);
  ASSERT_TRUE(tab);
  EXPECT_EQ(TakeCalls(), V{kStatus});
  // The second read gets a renewal an hour away, so no other read falls due within the test.
  answers[kStatus] = Status(3, 0);
  // Steps to a point on the synchronized clock instead of for a length of time, so the frames
  // spent on opening the page do not shift the checks. It stops at the first frame at or past the
  // given second.
  const auto stepTo = [this](double second) {
    while (Vantel::Utility::Timer::SynchronizedSecond() < second) StepFrame(0.02);
  };
  // With the renewal at 3, the countdown ends at 4 and the read follows at 5. The stops at 2.5,
  // 3.5, 4.6 and 5.6 lie on either side of these points.
  stepTo(static_cast<double>(kNow) + 2.5);
  EXPECT_FALSE(tab->labelRefreshTitle->text().empty()) << "before the renewal the countdown shows";
  stepTo(static_cast<double>(kNow) + 3.5);
  EXPECT_EQ(tab->labelRefreshTitle->text(), "");
  EXPECT_EQ(tab->labelRefreshTime->text(), "");
  stepTo(static_cast<double>(kNow) + 4.6);
  EXPECT_EQ(TakeCalls(), V{}) << "the countdown ended at the renewal plus one second; the read waits one more";
  stepTo(static_cast<double>(kNow) + 5.6);
  Settle();
  EXPECT_EQ(TakeCalls(), V{kStatus});
}

// A renewal answered with its next renewal at the top of its range (a bad
// record) counts down as a very long wait, and asks for no list.
TEST_F(GuildMissionTest, ARenewalAtTheEndOfItsRangeCountsDownAVeryLongWait) {
  auto tab = OpenAccept(Status(3, 0));
  ASSERT_TRUE(tab);
  // INT64_MAX has no room for even one more second, so adding the countdown's extra second to it
  // directly would overflow. The value comes in by the renewal answer, after a normal status has
  // opened the tab.
  answers["/api/guild/action/quest/refresh_list"] =
      R"({"status":0,"quest_list":[1],"gold":900,"refresh_count":1,"next_refresh_time":)" + std::to_string(INT64_MAX) +
      "}";
  Tap(tab->buttonRefresh);
  Settle();
  // Drops the renewal request itself, so the check at the end sees only reads made while the time
  // runs.
  TakeCalls();
  RunFor(2.5);
  // The caption is the ordinary countdown text, looked up by its id, and not the blank of a
  // countdown that has ended.
  EXPECT_EQ(tab->labelRefreshTitle->text(), Zov::Extension::ToLocalize(102163));
  EXPECT_FALSE(tab->labelRefreshTime->text().empty());
  EXPECT_EQ(TakeCalls(), V{});
}

// The player's own missions: one to share, one waiting for a cooperator, one
// ended with a cooperator.
std::string OwnMissions() {
  // State and help_requested decide what a row offers: 1 and 0 can be shared, 1 and 1 is waiting,
  // 2 and 1 can be claimed once its end has passed. All three use quest key 1 and are paid, so
  // they show the same two resources.
  auto mission = [](int id, int64_t start, int64_t end, int state, int helpRequested) {
    return R"({"id":)" + std::to_string(id) + R"(,"quest_key":1,"start_time":)" + std::to_string(start) +
           R"(,"end_time":)" + std::to_string(end) + R"(,"state":)" + std::to_string(state) +
           R"(,"is_paid":1,"help_requested":)" + std::to_string(helpRequested) + R"(,"helper_name":"Ann"})";
  };
  // Sent in the order 11, 12, 13, while the tab is expected to show 13, 11, 12.
  return R"({"status":0,"quest_list":[1,2],"next_refresh_time":)" + std::to_string(kNow + 3600) +
         R"(,"refresh_count":0,"quest_left_count":3,"help_left_count":1,"quest_my_list":[)" +
         mission(11, kNow - 100, kNow + 600, 1, 0) + "," + mission(12, kNow - 50, kNow + 900, 1, 1) + "," +
         mission(13, kNow - 5000, kNow - 10, 2, 1) + R"(],"quest_help_list":[]})";
}

class GuildMissionProgressTest : public GuildMissionTest {
 protected:
  // Opens the page on its first tab and then taps the second toggle as a player would. The status
  // is asked for on the way, so tests that count requests call TakeCalls afterwards. An empty
  // reference means the page or the tab did not open.
  Ref<M::UiGuildMissionProgress> OpenProgress(const std::string& status) {
    answers[kStatus] = status;
    page = Zov::UI_::OpenContent<M::UiGuildMission>(std::string("Guild mission"));
    Settle();
    if (!page) return {};
    Tap(page->tabGroup->Toggles()[1]->button);
    Settle();
    return page->GetOpened<M::UiGuildMissionProgress>();
  }
  // The rows as they stand in list order, without the indexes that have no object; read them again
  // after the answer to a request has changed the list.
  static std::vector<Ref<Zov::Scene::Ui::Content::Guild::UiGuildMissionProgressItem>> Rows(
      const Ref<M::UiGuildMissionProgress>& tab) {
    std::vector<Ref<Zov::Scene::Ui::Content::Guild::UiGuildMissionProgressItem>> rows;
    for (int i = 0; i < tab->scrollView->ItemCount(); ++i) {
      auto object = tab->scrollView->GetSceneObjectByIndex(i);
      if (object) rows.push_back(object->GetComponent<Zov::Scene::Ui::Content::Guild::UiGuildMissionProgressItem>());
    }
    return rows;
  }
  // Kept after OpenProgress returns, so that a test can read which tab is selected in the end.
  Ref<M::UiGuildMission> page;
};

// A row reused for an own mission whose table row is gone shows none of the
// last mission's reward icons and stands for the new mission, not the last.
TEST_F(GuildMissionProgressTest, ARowReusedForAMissionWithoutItsRowKeepsNothingOfTheLastOne) {
  LoadIconsFromTheirTemplates();
  auto tab = OpenProgress(OwnMissions());
  ASSERT_TRUE(tab);
  // Counts reward icons that are really visible, whatever the row believes it has filled.
  auto icons = [](const Ref<Zov::Scene::Ui::Content::Guild::UiGuildMissionProgressItem>& row) {
    int shown = 0;
    for (const auto& slot : row->rewardSlots) {
      for (int i = 0; slot && slot->IconRoot && i < slot->IconRoot->childCount(); ++i) {
        shown += slot->IconRoot->GetChild(i)->sceneObject()->activeInHierarchy() ? 1 : 0;
      }
    }
    return shown;
  };
  ASSERT_EQ(Rows(tab).size(), 3u);
  ASSERT_EQ(icons(Rows(tab)[0]), 2) << "mission 1's two resources";
  std::string unknown = OwnMissions();
  // Turns the key of all three missions from 1 into 9. The search text is 13 characters long,
  // quotes and colon included, and a replaced spot no longer matches, so searching from the start
  // again ends.
  for (size_t at = unknown.find(R"("quest_key":1)"); at != std::string::npos; at = unknown.find(R"("quest_key":1)")) {
    unknown.replace(at, 13, R"("quest_key":9)");
  }
  answers[kStatus] = unknown;
  tab->SetContent();
  Settle();
  const auto rows = Rows(tab);
  ASSERT_EQ(rows.size(), 3u);
  for (const auto& row : rows) {
    // Mission() may be null, so it is checked before its source is read; this assertion ends the
    // test.
    ASSERT_TRUE(row->Mission());
    EXPECT_EQ(row->Mission()->Source.quest_key, 9) << "the row stands for the last mission";
    EXPECT_EQ(icons(row), 0) << "the last mission's reward icons stay";
  }
}

TEST_F(GuildMissionProgressTest, OwnMissionsShareWaitAndClaimByTheirState) {
  auto tab = OpenProgress(OwnMissions());
  ASSERT_TRUE(tab);
  ASSERT_TRUE(Shown(tab));
  auto rows = Rows(tab);
  ASSERT_EQ(rows.size(), 3u);
  // Mission 13 was sent last, so its place at the top comes from the sorting.
  EXPECT_EQ(rows[0]->Mission()->Source.id, 13) << "the claimable one first";
  EXPECT_FALSE(Shown(rows[0]->labelTime));
  EXPECT_EQ(rows[1]->Mission()->Source.id, 11);
  EXPECT_TRUE(Shown(rows[1]->labelNotCooperated));

  TakeCalls();
  Tap(rows[2]->buttonAction);  // waiting for a cooperator: grey
  Settle();
  EXPECT_EQ(TakeCalls(), V{});

  answers["/api/guild/action/quest/request_help"] = R"({"status":0,"quest_my_list":[]})";
  // Mission 11 is running and not yet shared, so its button sends the help request; mission 12
  // below it has the same state but was shared already.
  Tap(rows[1]->buttonAction);
  Settle();
  ASSERT_EQ(TakeCalls(), V{"/api/guild/action/quest/request_help"});
  EXPECT_NE(bodies.back().find(R"("quest_id":11)"), std::string::npos) << bodies.back();
  EXPECT_EQ(ui->toasts.back(), "Shared in chat.") << "text 102152";
}

TEST_F(GuildMissionProgressTest, AClaimSendsTheMissionAndWithoutMissionsTheButtonLeadsToAccepting) {
  auto tab = OpenProgress(OwnMissions());
  ASSERT_TRUE(tab);
  auto rows = Rows(tab);
  ASSERT_FALSE(rows.empty());
  // The answer names only the item; the resources in the toast come from the mission's table row.
  answers["/api/guild/action/quest/finish"] = R"({"status":0,"quest_my_list":[],"reward_list":{"11010001":2}})";
  TakeCalls();
  Tap(rows[0]->buttonAction);
  Settle();
  ASSERT_EQ(TakeCalls(), V{"/api/guild/action/quest/finish"});
  EXPECT_NE(bodies.back().find(R"("quest_id":13)"), std::string::npos) << bodies.back();
  // Items stand before the semicolon as key=count and the four resources after it. Mission 1 has
  // R1 and R2 only, so the last two are zero.
  EXPECT_EQ(ui->receiveToasts, V{"11010001=2;500,300,0,0"}) << "the answer's items and the row's resources";
  StepFrames(3);
  EXPECT_EQ(Rows(tab).size(), 0u) << "the answer's empty list";
  // The bottom button belongs to the empty list, which is why the claim has to come first in this
  // test.
  ASSERT_TRUE(Shown(tab->widgetBottom));
  Tap(tab->buttonBottom);
  Settle();
  EXPECT_EQ(page->tabGroup->SelectIndex(), 0) << "back on the acceptance tab";
}

// Two own missions end at the same second, one with a cooperator and one
// without: a second after the end the tab asks for the status, and its answer
// shows the cooperated one as claimable and drops the other.
TEST_F(GuildMissionProgressTest, AtTheirEndTheMissionsAreAskedForAndShownByTheirNewState) {
  // Both missions share key, start and end at kNow + 5, and both have asked for help; state alone
  // sets them apart, 2 with a cooperator and 1 without.
  auto mission = [](int id, int state, int helpRequested) {
    return R"({"id":)" + std::to_string(id) + R"(,"quest_key":1,"start_time":)" + std::to_string(kNow - 100) +
           R"(,"end_time":)" + std::to_string(kNow + 5) + R"(,"state":)" + std::to_string(state) +
           R"(,"is_paid":1,"help_requested":)" + std::to_string(helpRequested) + R"(,"helper_name":"Ann"})";
  };
  // This answer stays in place for the later read too, so the change in the list comes from the
  // time that has passed and not from other data.
  const std::string status = R"({"status":0,"quest_list":[1],"next_refresh_time":)" + std::to_string(kNow + 3600) +
                             R"(,"refresh_count":0,"quest_left_count":3,"help_left_count":1,"quest_my_list":[)" +
                             mission(31, 2, 1) + "," + mission(32, 1, 1) + R"(],"quest_help_list":[]})";
  auto tab = OpenProgress(status);
  ASSERT_TRUE(tab);
  auto rows = Rows(tab);
  ASSERT_EQ(rows.size(), 2u);
  TakeCalls();
  // The missions end at 5 and the read is due at 6, so 5.5 seconds must pass without a request and
  // 6.5 must bring one.
  RunFor(5.5);
  EXPECT_EQ(TakeCalls(), V{}) << "not before a second after the end";
  RunFor(1.0);
  Settle();
  const auto calls = TakeCalls();
  // The number of requests is left open, as two missions end together; there has to be at least
  // one and nothing but status requests.
  ASSERT_FALSE(calls.empty());
  for (const auto& call : calls) EXPECT_EQ(call, kStatus);
  rows = Rows(tab);
  ASSERT_EQ(rows.size(), 1u) << "the mission without a cooperator is dropped";
  EXPECT_EQ(rows[0]->Mission()->Source.id, 31);
  EXPECT_FALSE(Shown(rows[0]->labelTime));
  EXPECT_FALSE(Shown(rows[0]->labelCooperated));
  answers["/api/guild/action/quest/finish"] = R"({"status":0,"quest_my_list":[],"reward_list":{}})";
  // The tap goes to finish and not to request_help, which shows that the button has changed with
  // the mission's state.
  Tap(rows[0]->buttonAction);
  Settle();
  EXPECT_EQ(TakeCalls(), V{"/api/guild/action/quest/finish"}) << "the claim button";
}

// Missions shared by others: one the player cooperates on (100 s left), one
// waiting for a cooperator.
std::string Shared(int helpsLeft, bool cooperating, int64_t cooperatingEnd = kNow + 100) {
  // The picture name carries the mission's id. Both owners are called Ann, so this is what tells
  // their pictures apart.
  auto mission = [](int id, int64_t end, int state) {
    return R"({"id":)" + std::to_string(id) + R"(,"owner_name":"Ann","owner_account_id":"ann","owner_profile_image":"face_)" +
           std::to_string(id) + R"(","quest_key":1,"start_time":)" +
           std::to_string(kNow - 100) + R"(,"end_time":)" + std::to_string(end) + R"(,"state":)" + std::to_string(state) + "}";
  };
  std::string list = mission(21, kNow + 3000, 1);
  // State 3 marks the mission the player cooperates on, and state 1 the one that still waits. By
  // default the former has 100 seconds left, which at 1 gold a second means a price of at most
  // 100.
  if (cooperating) list = mission(22, cooperatingEnd, 3) + "," + list;
  return R"({"status":0,"quest_list":[],"next_refresh_time":)" + std::to_string(kNow + 3600) +
         R"(,"refresh_count":0,"quest_left_count":3,"help_left_count":)" + std::to_string(helpsLeft) +
         R"(,"quest_my_list":[],"quest_help_list":[)" + list + "]}";
}

// Works on missions shared by others: Shared builds the status, OpenCooperation goes to the third
// tab, and the instant finish leads through a gold box to the finish_help request.
class GuildMissionCooperationTest : public GuildMissionTest {
 protected:
  // The third toggle is tapped only after the page has settled on its first tab. The requests made
  // on the way stay recorded until a test takes them.
  Ref<M::UiGuildMissionCooperation> OpenCooperation(const std::string& status) {
    answers[kStatus] = status;
    auto page = Zov::UI_::OpenContent<M::UiGuildMission>(std::string("Guild mission"));
    Settle();
    if (!page) return {};
    Tap(page->tabGroup->Toggles()[2]->button);
    Settle();
    return page->GetOpened<M::UiGuildMissionCooperation>();
  }
  // Taps the cooperated mission's instant finish (the first of two rows): the
  // gold box it opens.
  auto TapInstantFinish(const Ref<M::UiGuildMissionCooperation>& tab) {
    // These checks do not stop the function, because a fatal assertion needs a function that
    // returns void. The guard below keeps an empty list from being indexed, and the caller asserts
    // the returned box.
    auto rows = Rows(tab);
    EXPECT_EQ(rows.size(), 2u);
    if (!rows.empty()) Tap(rows[0]->buttonImmediate);
    StepFrames(25);
    return Zov::UI_::GetTopPopup<Zov::Scene::Ui::Content::Popup::MessageBox>();
  }
  // Rows are in list order, with the cooperated mission first when there is one.
  static std::vector<Ref<M::UiGuildMissionCooperationItem>> Rows(const Ref<M::UiGuildMissionCooperation>& tab) {
    std::vector<Ref<M::UiGuildMissionCooperationItem>> rows;
    for (int i = 0; i < tab->scrollView->ItemCount(); ++i) {
      if (auto o = tab->scrollView->GetSceneObjectByIndex(i)) rows.push_back(o->GetComponent<M::UiGuildMissionCooperationItem>());
    }
    return rows;
  }
};

TEST_F(GuildMissionCooperationTest, NoCooperationsLeftTellsSoAndSendsNothing) {
  // The one mission shown is still waiting, so only the zero helps left can hold back the request.
  auto tab = OpenCooperation(Shared(0, false));
  ASSERT_TRUE(tab);
  EXPECT_EQ(tab->labelTitle->text(), "Cooperations left : 0");
  auto rows = Rows(tab);
  ASSERT_EQ(rows.size(), 1u);
  TakeCalls();
  // Cleared so that the count below covers just the box this tap opens.
  ui->boxes.clear();
  Tap(rows[0]->buttonAction);
  Settle();
  EXPECT_EQ(TakeCalls(), V{});
  ASSERT_EQ(ui->boxes.size(), 1u);
  EXPECT_EQ(ui->boxes[0].message, "No cooperations left today.");
}

TEST_F(GuildMissionCooperationTest, TheInstantFinishShowsTheRoundedUpPriceAndSendsTheDroppedFraction) {
  auto tab = OpenCooperation(Shared(2, true));
  ASSERT_TRUE(tab);
  auto rows = Rows(tab);
  ASSERT_EQ(rows.size(), 2u);
  // With a cooperation running, rows[0] offers the instant finish and rows[1] is the mission that
  // cannot be taken on now, even though two helps are left.
  auto cooperating = rows[0];
  auto waiting = rows[1];
  EXPECT_EQ(cooperating->Mission()->Source.id, 22) << "the cooperated one first";
  EXPECT_FALSE(Shown(cooperating->buttonAction));
  ASSERT_TRUE(Shown(cooperating->buttonImmediate));
  EXPECT_EQ(cooperating->labelOwner->text(), "Ann cooperating");

  TakeCalls();
  Tap(waiting->buttonAction);
  Settle();
  EXPECT_EQ(TakeCalls(), V{}) << "already cooperating: the other missions' buttons are grey";

  RunFor(1.5);  // about 98.4 s left at a rate of 1 gold a second
  // 98.4 seconds give 99 here, while cutting the fraction would give 98.
  EXPECT_EQ(cooperating->labelPrice->text(), "99") << "the price shown rounds the seconds up";
  // Time runs on while the box opens, so the price sent can be lower than the one shown at the
  // tap.
  Tap(cooperating->buttonImmediate);
  StepFrames(25);
  auto box = Zov::UI_::GetTopPopup<Zov::Scene::Ui::Content::Popup::MessageBox>();
  ASSERT_TRUE(box);
  answers["/api/guild/action/quest/finish_help"] = R"({"status":0,"quest_help_list":[],"reward_list":{},"gold":900})";
  Tap(box->buttonGold);
  Settle();
  ASSERT_EQ(TakeCalls(), V{"/api/guild/action/quest/finish_help"});
  EXPECT_NE(bodies.back().find(R"("quest_id":22)"), std::string::npos) << bodies.back();
  // The price sent is the seconds left at the Yes, their fraction dropped.
  const auto left = static_cast<int>(static_cast<double>(kNow + 100) - Vantel::Utility::Timer::SynchronizedSecond());
  // With 97.6 seconds left, for example, the request would carry 97 although the label rounds up
  // to 98.
  EXPECT_NE(bodies.back().find(R"("gold":)" + std::to_string(left)), std::string::npos) << bodies.back();
}

// A mission the server says ends past 2^31 s from now, for a player who holds
// the gold: the seconds sent are held at the largest 32-bit count, never
// wrapped to a negative price.
TEST_F(GuildMissionCooperationTest, TheInstantFinishOfAFarEndHoldsTheSecondsAtTheirRange) {
  // Three billion seconds exceed 2,147,483,647, the largest signed 32-bit value, by more than 850
  // million.
  auto tab = OpenCooperation(Shared(2, true, kNow + int64_t{3'000'000'000}));
  ASSERT_TRUE(tab);
  // Written straight into the store's cash record: the 1000 from SetUp would not cover the price,
  // and the purchase has to get as far as the request.
  Zov::Data::Manager::Common::Cash()->gold = int64_t{4'000'000'000};
  auto box = TapInstantFinish(tab);
  ASSERT_TRUE(box);
  answers["/api/guild/action/quest/finish_help"] = R"({"status":0,"quest_help_list":[],"reward_list":{},"gold":900})";
  TakeCalls();
  Tap(box->buttonGold);
  Settle();
  ASSERT_EQ(TakeCalls(), V{"/api/guild/action/quest/finish_help"});
  // At a rate of 1 the held number of seconds is also the price, so the limit itself shows up in
  // the body.
  EXPECT_NE(bodies.back().find(R"("gold":2147483647)"), std::string::npos) << bodies.back();
}

// The tables are loaded again (a new session) while the gold box is open: the
// Yes reads the mission's row as it is then, not the row of the old load.
TEST_F(GuildMissionCooperationTest, TheInstantFinishReadsTheMissionsRowAtTheYes) {
  auto tab = OpenCooperation(Shared(2, true));
  ASSERT_TRUE(tab);
  auto box = TapInstantFinish(tab);
  ASSERT_TRUE(box);
  // The first load gave mission 1 no COOP_R values, so 7, 8, 9 and 10 can only come from this one.
  // The load happens after the box has opened and before it is answered.
  ASSERT_TRUE(Zov::Table::Manager::guild_quest.LoadTable(
      R"([{"KEY":1,"_NAME":102146,"GRADE":1,"TIME":3600,"COOP_R1":7,"COOP_R2":8,"COOP_R3":9,"COOP_R4":10}])", false));
  // With an empty reward_list the toast has nothing before its semicolon, leaving only the
  // resources of the row.
  answers["/api/guild/action/quest/finish_help"] = R"({"status":0,"quest_help_list":[],"reward_list":{},"gold":900})";
  ui->receiveToasts.clear();
  TakeCalls();
  Tap(box->buttonGold);
  Settle();
  ASSERT_EQ(TakeCalls(), V{"/api/guild/action/quest/finish_help"});
  EXPECT_EQ(ui->receiveToasts, std::vector<std::string>{";7,8,9,10"});
}

// Each cell shows its owner's picture, set again when the list is rebuilt
// with the cells reused for other missions.
TEST_F(GuildMissionCooperationTest, EachCellShowsItsOwnersPicture) {
  // Has to precede the opening, since the profile icons are created while the cells are filled.
  LoadIconsFromTheirTemplates();
  auto tab = OpenCooperation(Shared(2, true));
  ASSERT_TRUE(tab);
  auto rows = Rows(tab);
  ASSERT_EQ(rows.size(), 2u);
  // Gives an empty string when the cell, its profile or the icon is not there. The search for a
  // face then fails as an ordinary check instead of reading through null.
  auto face = [](const Ref<M::UiGuildMissionCooperationItem>& row) {
    auto icon = row && row->profile ? row->profile->IconProfile() : Ref<Zov::Scene::Ui::UiIconProfile>();
    return icon && icon->SpriteIcon ? icon->SpriteIcon->spriteName : std::string();
  };
  // Only a part of the name is searched for, so the check does not depend on what else the
  // sprite's name contains.
  EXPECT_NE(face(rows[0]).find("face_22"), std::string::npos) << face(rows[0]);
  EXPECT_NE(face(rows[1]).find("face_21"), std::string::npos) << face(rows[1]);

  // The cooperated mission is gone: the first cell now shows the other one.
  answers[kStatus] = Shared(2, false);
  // Reads the shorter list into the open tab. The first cell held face_22, so it passes below only
  // if its picture is set anew for mission 21.
  tab->SetContent();
  Settle();
  rows = Rows(tab);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_NE(face(rows[0]).find("face_21"), std::string::npos) << face(rows[0]);
}

}  // namespace
}  // namespace GuildMissionTest
