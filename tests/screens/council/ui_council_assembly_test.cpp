// The council hub's assembly tab as the player sees it: the notice, which
// only the consul edits, and the activity log read page by page, whose
// location entries jump to the map.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/records/account_records.h"
#include "data/records/council_records.h"
#include "data/state/social/council_targets.h"
#include "data/state/state_seams.h"
#include "data/store/categories/council.h"
#include "data/store/local/local_seams.h"
#include "data/store/manager.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/player_text.h"
#include "ui/content/council/ui_module_council_main.h"
#include "screens/council/ui_council_assembly.h"
#include "ui/framework/ui_facade.h"
#include "screens/guild/membership/home/ui_popup_text_input.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_input.h"
#include "ui/kit/element_toggle.h"
#include "ui/widgets/common/common_fixture.h"
#include "support/log_capture.h"
#include "support/recording_ui.h"

namespace CouncilAssemblyTest {
namespace {

using Engine::Ref;
namespace P = Zov::Data::Source::Packet;
using Zov::Scene::Ui::Content::Council::UiCouncilAssembly;
using Zov::Scene::Ui::Content::Council::UiCouncilAssemblyItem;
using Zov::Scene::Ui::Content::Council::UiModuleCouncilMain;
using V = std::vector<std::string>;

// The sector the signed-in account and the held council share; LogPage spells the same 3 into its
// JSON by hand, so the two must change together.
constexpr int64_t kOwnSector = 3;

// Asks activeInHierarchy, so a part under a hidden parent counts as hidden. A null reference reads
// as false as well, so a false result means absent or inactive.
template <class T>
bool Shown(const Ref<T>& part) {
  return part && part->sceneObject()->activeInHierarchy();
}

// `count` log entries with ids first, first + 1, ...; every one of kind 101.
std::string LogPage(int first, int count, const std::string& extra = "") {
  // The loop makes `count` plain rows and `extra` adds ready-made JSON after them. A count of 0
  // with `extra` gives a page of those rows alone, and a count of 0 without it gives an empty
  // page.
  std::string rows;
  for (int i = 0; i < count; ++i) {
    if (!rows.empty()) rows += ",";
    rows += R"({"server_id":3,"id":)" + std::to_string(first + i) +
            R"(,"log_type":101,"log_param":{"name":"N)" + std::to_string(first + i) + R"("},"log_time":1700000000})";
  }
  if (!extra.empty()) rows += (rows.empty() ? "" : ",") + extra;
  return R"({"status":0,"log_data":[)" + rows + "]}";
}

// Drives the real hub against canned server answers. A test fills `answers` and calls HoldCouncil
// before OpenTab, because opening already sends the requests and fills the list; it then reads the
// tab's widgets, the recorded calls and the held log. The store and the seams are shared between
// tests, so SetUp starts from a reset store and TearDown puts back the shortcut seam.
class CouncilAssemblyTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiModuleCouncilMain", "UiCouncilAssembly", "UiPopupTextInput"});
    Zov::Data::Manager::Reset();
    auto& state = Zov::Data::StateSeamsOf();
    state.ReportTriggerLevel = [](auto&&...) {};
    state.ReportTriggerActivated = [](auto&&...) {};
    auto account = std::make_shared<P::Account>();
    account->account_id = "acc-me";
    account->server_id = kOwnSector;
    // The account gives the tests their identity: "acc-me" is compared with the council's consul
    // to decide on the edit button.
    Zov::Data::Manager::UpdateSourceData({account});
    auto& local = Zov::Data::Local::LocalSeamsOf();
    // Kept so that TearDown can put it back: the replacement captures this fixture and would
    // dangle once the test object is gone.
    savedSetValues = local.RunShortcutNodeSetValues;
    local.RunShortcutNodeSetValues = [this](const std::string& node, const std::vector<std::string>& values) {
      shortcuts.push_back(node);
      shortcutValues.push_back(values);
    };
  }
  void TearDown() override {
    Zov::Data::Local::LocalSeamsOf().RunShortcutNodeSetValues = savedSetValues;
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  // The player's own sector's council, its consul the player or another.
  void HoldCouncil(const std::string& consul, const std::string& notice) {
    auto council = std::make_shared<P::CouncilInfo>();
    council->server_id = kOwnSector;
    council->server_name = "Home";
    council->notice = notice;
    // An empty id leaves `consul` null, which stands for a council without a consul.
    if (!consul.empty()) {
      council->consul = std::make_shared<P::AccountSummary>();
      council->consul->account_id = consul;
      council->consul->name = "Consul";
    }
    Zov::Data::Manager::UpdateSourceData({council});
  }
  // The hub as its opener leaves it, on the player's own sector: the
  // assembly is its first tab.
  Ref<UiCouncilAssembly> OpenTab() {
    auto hub = Zov::UI_::OpenContent<UiModuleCouncilMain>(std::string("Council"));
    if (!hub) return {};
    hub->SetContent(kOwnSector);
    Settle();
    // The local hides the member of the same name; FindTab and the tests read the member, so it
    // has to be set before FindTab runs.
    this->hub = hub;
    return FindTab();
  }
  Ref<UiCouncilAssembly> FindTab() { return hub->GetOpened<UiCouncilAssembly>(); }
  std::vector<Ref<UiCouncilAssemblyItem>> Rows(const Ref<UiCouncilAssembly>& tab) {
    std::vector<Ref<UiCouncilAssemblyItem>> rows;
    // The active items are sorted by Index, so rows[0] is the first log entry whatever order the
    // scroll view hands them out in. Items whose instance is another type are left out.
    auto items = tab->scrollview->ActivateItems();
    std::sort(items.begin(), items.end(), [](const auto& a, const auto& b) { return a.Index < b.Index; });
    for (const auto& item : items) {
      if (auto row = item.Instance.As<UiCouncilAssemblyItem>()) rows.push_back(row);
    }
    return rows;
  }
  size_t HeldLogCount() {
    auto logs = Zov::Data::Manager::Council::CouncilLogList();
    // Counts what the store holds, not what is drawn, so it also covers entries that have no
    // active row. No list yet counts as 0.
    return logs ? logs->Get(kOwnSector)->size() : 0;
  }

  Ref<UiModuleCouncilMain> hub;
  std::function<void(const std::string&, const std::vector<std::string>&)> savedSetValues;
  // Filled side by side by the replaced seam: shortcutValues[i] holds the values passed with
  // shortcuts[i].
  V shortcuts;
  std::vector<V> shortcutValues;
};

TEST_F(CouncilAssemblyTest, TheHubOpensOnTheAssemblyWhichAsksForTheOwnSectorsFirstLogPage) {
  HoldCouncil("acc-other", "[b]Gather at noon");
  answers["/api/council/activity_log"] = LogPage(1, 2);
  // Drops the calls recorded so far, so that the three counted below all come from opening the
  // hub.
  TakeCalls();
  auto tab = OpenTab();
  ASSERT_TRUE(tab && tab->IsOpened());
  EXPECT_TRUE(hub->toggleAssembly->IsToggle()) << "tab 0 is selected";
  const V calls = TakeCalls();
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[2], "/api/council/activity_log");
  // A start_id of 0 asks for the first page; later pages send the last held id instead.
  EXPECT_NE(bodies[2].find(R"("start_id":0)"), std::string::npos) << bodies[2];
  EXPECT_NE(bodies[2].find(R"("server_id":3)"), std::string::npos) << bodies[2];
  EXPECT_EQ(tab->labelNoticeContext->text(), Widgets::EscapeMarkup("[b]Gather at noon")) << "a typed notice stays text";
  EXPECT_EQ(tab->labelTitleNotice->text(), "Council notice");
  EXPECT_FALSE(Shown(tab->buttonEdit)) << "only the consul edits";
  EXPECT_FALSE(Shown(tab->labelEmpty));
  auto rows = Rows(tab);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0]->labelTextRecord->text(), "N1 became consul.");
  // 1700000000 is 22:13:20 UTC on 14 November 2023; the label uses a twelve-hour clock, hence
  // 10:13:20.
  EXPECT_EQ(rows[0]->labelTimeRecord->text(), "UTC 11/14/2023 10:13:20");
  EXPECT_FALSE(Shown(rows[0]->buttonDetail));

  // Each selection of the tab reads the first page again, from nothing.
  answers["/api/council/activity_log"] = LogPage(1, 0);
  // Leaving for another tab and coming back counts as a new selection. Two entries are held and
  // the answer is now empty, so a count of 0 proves that the old ones were dropped and not merely
  // added to.
  Tap(hub->toggleAffairs);
  Tap(hub->toggleAssembly);
  Settle();
  EXPECT_EQ(HeldLogCount(), 0u);
  EXPECT_TRUE(Shown(tab->labelEmpty));
  EXPECT_EQ(tab->labelEmpty->text(), "Nothing recorded yet.");
  EXPECT_TRUE(Rows(tab).empty());
}

TEST_F(CouncilAssemblyTest, NobodyButTheConsulSeesTheEditButton) {
  struct Case {
    const char* what;
    std::string consul;
    bool shown;
  };
  const Case cases[] = {{"the player is consul", "acc-me", true},
                        {"another player is consul", "acc-other", false},
                        {"there is no consul", "", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HoldCouncil(c.consul, "n");
    auto tab = OpenTab();
    ASSERT_TRUE(tab);
    EXPECT_EQ(Shown(tab->buttonEdit), c.shown);
    // The hub is closed and given a few frames to go, so the next case opens it afresh with its
    // own consul.
    hub->Close();
    StepFrames(3);
  }
}

// The log's kinds: a location kind jumps to its place when the entry names
// both coordinates; one without them shows its button with no jump; a kind
// the table does not know leaves nothing of the entry a pooled row showed.
TEST_F(CouncilAssemblyTest, LocationEntriesJumpToTheMapAndRowsKeepNothingOfTheirLastEntry) {
  HoldCouncil("", "");
  answers["/api/council/activity_log"] = LogPage(
      1, 0,
      R"({"id":1,"log_type":102,"log_param":{"name":"[i]Ann","location_x":"40","location_y":"-7"},"log_time":0},)"
      R"({"id":2,"log_type":109,"log_param":{"name":"Bo","location_x":"5"},"log_time":0},)"
      R"({"id":3,"log_type":999,"log_param":{},"log_time":0})");
  auto tab = OpenTab();
  ASSERT_TRUE(tab);
  auto rows = Rows(tab);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0]->labelTextRecord->text(), Widgets::EscapeMarkup("[i]Ann") + " was attacked at 40:-7.");
  ASSERT_TRUE(Shown(rows[0]->buttonDetail));

  EXPECT_TRUE(Shown(rows[1]->buttonDetail)) << "a location kind shows its button";
  // Row 1 is tapped before row 0 because the jump from row 0 closes the hub and its rows with it.
  Tap(rows[1]->buttonDetail);
  EXPECT_TRUE(shortcuts.empty()) << "without both coordinates the button jumps nowhere";

  EXPECT_EQ(rows[2]->labelTextRecord->text(), "");
  EXPECT_FALSE(Shown(rows[2]->buttonDetail));
  // Even a row with no text keeps the minimum size.
  EXPECT_GE(rows[2]->Size(), UiCouncilAssemblyItem::kMinSize);

  // The jump goes back to the main screen, then to the place on the map.
  Tap(rows[0]->buttonDetail);
  EXPECT_EQ(shortcuts, V{"Zov.Shortcut.Node.SelectFieldPosition"});
  ASSERT_EQ(shortcutValues.size(), 1u);
  // The coordinates go on as the strings the entry held, and the last value is the own sector's
  // number.
  EXPECT_EQ(shortcutValues[0], (V{"40", "-7", "", "3"}));
  // The shortcut is only recorded here, so the hub's closing comes from the button's own handling
  // and not from a shortcut that ran.
  EXPECT_FALSE(hub->IsOpened()) << "the main screen is shown: the hub closed";
}

// An entry's time is the server's: one past the calendar's last day must not
// break the list fill, so the rows after it show their own entries too.
TEST_F(CouncilAssemblyTest, AnEntryDatedPastTheCalendarShowsTheEpochAndTheRowsAfterItStillFill) {
  HoldCouncil("", "");
  answers["/api/council/activity_log"] = LogPage(
      1, 0,
      R"({"id":1,"log_type":101,"log_param":{"name":"Far"},"log_time":9000000000000000000},)"
      R"({"id":2,"log_type":101,"log_param":{"name":"Near"},"log_time":1700000000})");
  // Must exist before the tab opens, since the bad time is met while the list fills.
  ZovTest::LogCapture log;
  auto tab = OpenTab();
  ASSERT_TRUE(tab);
  auto rows = Rows(tab);
  ASSERT_EQ(rows.size(), 2u);
  // The time fits in 64 bits and so reaches the label, which falls back to second 0; midnight
  // reads 12:00:00 on the twelve-hour clock.
  EXPECT_EQ(rows[0]->labelTimeRecord->text(), "UTC 01/01/1970 12:00:00");
  EXPECT_NE(rows[0]->labelTextRecord->text().find("Far"), std::string::npos);
  EXPECT_EQ(rows[1]->labelTimeRecord->text(), "UTC 11/14/2023 10:13:20");
  EXPECT_NE(rows[1]->labelTextRecord->text().find("Near"), std::string::npos);
  EXPECT_TRUE(log.Contains("9000000000000000000 seconds lie outside the range of dates")) << "the bad time is told";
}

// Twenty entries make a full page, which another may follow: a pull past
// the end asks for the page after the last id, and pulls within a second of
// its answer ask for nothing more.
TEST_F(CouncilAssemblyTest, APullPastTheEndAsksForTheNextPageOnlyAfterAFullOneAndNotAgainWithinASecond) {
  struct Case {
    int held;
    bool asks;
  };
  // Only exactly 20 asks for more: 19 is a short page, and 25 is not a full page of 20 either.
  const Case cases[] = {{20, true}, {19, false}, {25, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.held);
    HoldCouncil("", "");
    answers["/api/council/activity_log"] = LogPage(101, c.held);
    auto tab = OpenTab();
    ASSERT_TRUE(tab);
    ASSERT_EQ(HeldLogCount(), static_cast<size_t>(c.held));
    TakeCalls();
    // Set before the pull. Its ids start at 500, far from the first page's, so the next start_id
    // shows which page the last id was taken from.
    answers["/api/council/activity_log"] = LogPage(500, 20);
    tab->scrollview->onBottomScroll.Invoke();
    Settle();
    if (!c.asks) {
      EXPECT_EQ(TakeCalls(), V{});
    } else {
      EXPECT_EQ(TakeCalls(), V{"/api/council/activity_log"});
      // The first page runs from 101 to 120, so the last id is 120.
      EXPECT_NE(bodies.back().find(R"("start_id":120)"), std::string::npos) << bodies.back();
      EXPECT_EQ(HeldLogCount(), 40u) << "the page is appended";
      // The page just received is full too, so only the one-second wait holds this pull back.
      tab->scrollview->onBottomScroll.Invoke();
      Settle();
      EXPECT_EQ(TakeCalls(), V{}) << "within a second of the answer";
      RunFor(1.1);
      tab->scrollview->onBottomScroll.Invoke();
      Settle();
      EXPECT_EQ(TakeCalls(), V{"/api/council/activity_log"});
      // The second page ran from 500 to 519, so the request moves on from 519 and does not repeat
      // 120.
      EXPECT_NE(bodies.back().find(R"("start_id":519)"), std::string::npos) << bodies.back();
    }
    hub->Close();
    StepFrames(3);
  }
}

TEST_F(CouncilAssemblyTest, TheConsulEditsTheNoticeWhichTheLabelShowsAsTypedOnceTheServerAgreed) {
  using Zov::Scene::Ui::Content::Guild::GuildMain::UiPopupTextInput;
  HoldCouncil("acc-me", "old");
  auto tab = OpenTab();
  ASSERT_TRUE(tab && Shown(tab->buttonEdit));
  Tap(tab->buttonEdit);
  // Gives the popup time to finish opening before it is looked up and typed into.
  StepFrames(25);
  auto popup = Zov::UI_::GetPopUp<UiPopupTextInput>();
  ASSERT_TRUE(popup && popup->IsOpened());
  EXPECT_EQ(popup->labelTitle->text(), "Edit notice");
  TakeCalls();
  // Mixes two markup styles. The request must carry the text exactly as typed; escaping is left to
  // the label.
  Type(popup->inputContent, "<b>[ff0000]Meet");
  Tap(popup->buttonCenter);
  Settle();
  EXPECT_EQ(TakeCalls(), V{"/api/council/notice/set"});
  EXPECT_NE(bodies.back().find(R"("notice":"<b>[ff0000]Meet")"), std::string::npos) << bodies.back();
  EXPECT_EQ(tab->labelNoticeContext->text(), Widgets::EscapeMarkup("<b>[ff0000]Meet"));
  EXPECT_EQ(ui->toasts.back(), "Applied.") << ui->toasts.back();

  // A refused change leaves the label as it was.
  answers["/api/council/notice/set"] = R"({"status":5})";
  // Status 5 stands for the refusal. The popup is looked up again after this tap, because the
  // first one was done with once its text was sent.
  Tap(tab->buttonEdit);
  StepFrames(25);
  popup = Zov::UI_::GetPopUp<UiPopupTextInput>();
  ASSERT_TRUE(popup && popup->IsOpened());
  Type(popup->inputContent, "other");
  Tap(popup->buttonCenter);
  Settle();
  EXPECT_EQ(tab->labelNoticeContext->text(), Widgets::EscapeMarkup("<b>[ff0000]Meet"));
}

}  // namespace
}  // namespace CouncilAssemblyTest
