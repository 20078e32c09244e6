// The sector achievement page as a player opens it: the sector's name asked
// for once, the log newest first (the higher log id first within one
// moment), red dots on unread lines and on read lines whose reward waits,
// the missing logs asked for until all are in, the mission button's badge
// following the alarm, and the read position told to the server on leaving
// only while something is unread.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "data/records/account_records.h"
#include "data/records/guidance_records.h"
#include "data/state/state_seams.h"
#include "data/store/local/local_seams.h"
#include "data/store/manager.h"
#include "data/tables/manager_decl.h"
#include "data/tables/mission_tables.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "screens/rewards/ui_sector_achievement.h"
#include "ui/widgets/common/common_fixture.h"
#include "ui/widgets/icons/ui_icon_reddot.h"

namespace SectorAchievementPageTest {
namespace {

using Engine::Ref;
namespace S = Zov::Scene::Ui::Content::Module::SectorAchievement;
namespace P = Zov::Data::Source::Packet;
using V = std::vector<std::string>;
constexpr const char* kServers = "/api/portal_server/galaxy_info_list";
constexpr const char* kLogList = "/api/user/achievement/log/list";
constexpr const char* kLogSet = "/api/user/achievement/log/set";

template <class T>
bool Shown(const Ref<T>& part) {
  return part && part->sceneObject()->activeSelf();
}

P::SectorAchievementLogData LogData(int32_t index, int32_t logId, int32_t mission, int64_t time) {
  P::SectorAchievementLogData data;
  data.id = index;
  data.log_id = logId;
  data.achievement_key = std::to_string(mission);
  data.create_time = time;
  data.message_param["name"] = "[b]Vega";
  return data;
}

class SectorAchievementPageTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiSectorAchievement"});
    Zov::Data::Manager::Reset();
    auto& state = Zov::Data::StateSeamsOf();
    state.ReportTriggerLevel = [](auto&&...) {};
    state.ReportTriggerActivated = [](auto&&...) {};
    ASSERT_TRUE(Zov::Table::Manager::str_table.LoadTable(R"([{"KEY":999801,"ENG":"{@param/name} cleared it"}])", true));
    ASSERT_TRUE(Zov::Table::Manager::mission_sector_achievement_log.LoadTable(
        R"([{"KEY":1,"ACHIEVEMENT":5,"UI_TYPE":2,"LOG":999801},{"KEY":2,"ACHIEVEMENT":6,"UI_TYPE":1,"LOG":999801}])",
        false));
    auto account = std::make_shared<P::Account>();
    account->account_id = "acc-me";
    account->server_id = 4;
    Zov::Data::Manager::UpdateSourceData({account});
    answers[kServers] =
        R"({"status":0,"server_list":[{"server_id":3,"server_name":"Other"},{"server_id":4,"server_name":"[i]Vega"}]})";
    auto& local = Zov::Data::Local::LocalSeamsOf();
    kept = local.RunShortcutNodeSetTo;
    local.RunShortcutNodeSetTo = [this](const std::string& node, const std::string& value) {
      nodes.push_back(node + "=" + value);
    };
  }
  void TearDown() override {
    Zov::Data::Local::LocalSeamsOf().RunShortcutNodeSetTo = kept;
    Zov::Table::Manager::mission_sector_achievement_log.ResetTable();
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  // Logs 1 to 3 held, the server at 3, the player having read 1.
  static void Logs(int32_t lastRead, int32_t current) {
    Zov::Data::Manager::UpdateSourceData({std::make_shared<P::SourceSectorAchievementLogIndex>(lastRead, current)});
    Zov::Data::Manager::UpdateSourceData({std::make_shared<P::SourceSectorAchievementLogs>(
        std::vector<P::SectorAchievementLogData>{LogData(1, 1, 5, 1000), LogData(2, 2, 6, 2000),
                                                 LogData(3, 1, 5, 2000)})});
  }
  Ref<S::UiSectorAchievement> OpenPage() {
    auto page = Zov::UI_::OpenContent<S::UiSectorAchievement>(std::string());
    Settle();
    StepFrames(3);
    return page;
  }
  decltype(Zov::Data::Local::LocalSeams::RunShortcutNodeSetTo) kept;
  V nodes;
};

TEST_F(SectorAchievementPageTest, TheLogIsNewestFirstWithItsDotsAndTheSectorsName) {
  Logs(1, 3);
  auto page = OpenPage();
  ASSERT_TRUE(page && page->IsOpened());
  EXPECT_EQ(TakeCalls(), V{kServers}) << "every log is in: only the sector's name is asked for";
  EXPECT_EQ(page->labelServerName->processedText(), "[i]Vega #4");
  EXPECT_EQ(page->labelTitleLogs->text(), Zov::Extension::ToLocalize(105870));
  const auto& cells = page->VisibleItems();
  ASSERT_EQ(cells.size(), 3u);
  // Of the two at 2000 the higher log id comes first.
  std::vector<int32_t> order;
  for (const auto& cell : cells) order.push_back(cell->Log()->LogIndex);
  EXPECT_EQ(order, (std::vector<int32_t>{2, 3, 1}));
  EXPECT_EQ(cells[0]->labelDescription->processedText(), "[b]Vega cleared it") << "the name stays text";
  EXPECT_FALSE(Shown(cells[0]->widgetIcon)) << "a log row of UI type 1 shows no icon";
  EXPECT_TRUE(Shown(cells[1]->widgetIcon));
  // Unread lines carry the dot; the read one none, with no reward waiting.
  EXPECT_TRUE(Shown(cells[0]->reddotIsRead));
  EXPECT_TRUE(Shown(cells[1]->reddotIsRead));
  EXPECT_FALSE(Shown(cells[2]->reddotIsRead));
  EXPECT_FALSE(Shown(cells[2]->widgetReward));
  EXPECT_FALSE(Shown(cells[2]->buttonShortcut));
  EXPECT_FALSE(Shown(page->reddotMissionReward));

  // The reward of mission 5 waits: the read line keeps a dot and offers the way.
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::SourceSectorAchievementMissionState>(
      std::vector<P::SectorAchievementMissionRewardStateData>{[] {
        P::SectorAchievementMissionRewardStateData s;
        s.mission_id = "5";
        s.reward_time = 0;
        return s;
      }()},
      std::vector<std::string>{})});
  StepFrames(3);
  EXPECT_TRUE(Shown(page->reddotMissionReward));
  EXPECT_TRUE(Shown(cells[2]->reddotIsRead));
  EXPECT_TRUE(Shown(cells[2]->widgetReward));
  EXPECT_TRUE(Shown(cells[2]->buttonShortcut));
  EXPECT_FALSE(Shown(cells[0]->widgetReward)) << "mission 6 has nothing waiting";

  // The mission button opens the list at its first group.
  Tap(page->buttonMission);
  EXPECT_EQ(nodes, V{"Zov.Shortcut.Node.OpenUiSectorAchievementMissions=0"});

  // Leaving with unread lines tells the server the last index.
  TakeCalls();
  answers[kLogSet] = R"({"status":0,"log_index":3,"log_new_index":3})";
  page->Close();
  Settle();
  EXPECT_EQ(TakeCalls(), V{kLogSet});
  EXPECT_NE(bodies.back().find(R"("log_index":3)"), std::string::npos) << bodies.back();

  // Opened again, all read: the name is kept and nothing is sent on leaving.
  page = OpenPage();
  ASSERT_TRUE(page);
  EXPECT_EQ(TakeCalls(), V{}) << "the name is kept, every log is in";
  for (const auto& cell : page->VisibleItems()) {
    if (cell->Log()->MissionId != 5) {
      EXPECT_FALSE(Shown(cell->reddotIsRead));
    }
  }
  page->Close();
  Settle();
  EXPECT_EQ(TakeCalls(), V{}) << "nothing unread, nothing to tell";
}

TEST_F(SectorAchievementPageTest, MissingLogsAreAskedForAndARefusedNameLeavesTheLabelEmpty) {
  Logs(0, 5);
  answers[kServers] = R"({"status":3})";
  answers[kLogList] = R"({"status":0,"log_list":[{"id":5,"log_id":1,"achievement_key":"5","create_time":3000,)"
                      R"("message_param":{}}]})";
  auto page = OpenPage();
  ASSERT_TRUE(page);
  const V calls = TakeCalls();
  EXPECT_NE(std::find(calls.begin(), calls.end(), kLogList), calls.end()) << "index 5 of 3 held";
  EXPECT_EQ(std::count(calls.begin(), calls.end(), std::string(kLogList)), 1) << "once every log is in, no more";
  ASSERT_EQ(page->VisibleItems().size(), 4u);
  EXPECT_EQ(page->VisibleItems().front()->Log()->LogIndex, 5);
  EXPECT_TRUE(page->labelServerName->text().empty());
}

// The server holds logs up to 6 while 1 to 3 are here; its every answer to the
// log list is the same. However many frames pass, the page asks again only
// after an answer that brought a log past the highest one held.
struct AskCase {
  const char* what;
  const char* answer;
  long asks;
};

class MissingLogsAskTest : public SectorAchievementPageTest, public ::testing::WithParamInterface<AskCase> {};

long LogListCalls(const V& calls) { return static_cast<long>(std::count(calls.begin(), calls.end(), std::string(kLogList))); }

TEST_P(MissingLogsAskTest, AnAnswerThatBringsNoNewLogIsNotAskedAgain) {
  const AskCase& c = GetParam();
  SCOPED_TRACE(c.what);
  Logs(0, 6);
  answers[kLogList] = c.answer;
  auto page = OpenPage();
  ASSERT_TRUE(page && page->IsOpened());
  for (int i = 0; i < 10; ++i) Settle();
  EXPECT_EQ(LogListCalls(TakeCalls()), c.asks);
  for (int i = 0; i < 10; ++i) Settle();
  EXPECT_EQ(LogListCalls(TakeCalls()), 0) << "no stream of asks while the page stays open";
}

INSTANTIATE_TEST_SUITE_P(
    Answers, MissingLogsAskTest,
    ::testing::Values(
        AskCase{"an empty list", R"({"status":0,"log_list":[]})", 1},
        AskCase{"only a log already held",
                R"({"status":0,"log_list":[{"id":3,"log_id":1,"achievement_key":"5","create_time":2000,"message_param":{}}]})",
                1},
        AskCase{"a new log, still short of the server's: one more ask, whose answer brings nothing new",
                R"({"status":0,"log_list":[{"id":4,"log_id":1,"achievement_key":"5","create_time":2500,"message_param":{}}]})",
                2},
        AskCase{"the server's last log",
                R"({"status":0,"log_list":[{"id":6,"log_id":1,"achievement_key":"5","create_time":2500,"message_param":{}}]})",
                1}));

TEST_F(SectorAchievementPageTest, AStalledLogListIsAskedForAgainWhenTheServerHasMoreOrThePageOpensAgain) {
  Logs(0, 6);
  answers[kLogList] = R"({"status":0,"log_list":[{"id":3,"log_id":1,"achievement_key":"5","create_time":2000,)"
                      R"("message_param":{}}]})";
  answers[kLogSet] = R"({"status":0,"log_index":0,"log_new_index":7})";
  auto page = OpenPage();
  ASSERT_TRUE(page);
  for (int i = 0; i < 10; ++i) Settle();
  EXPECT_EQ(LogListCalls(TakeCalls()), 1);

  // A newer log on the server while the page is open: asked for once more.
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::SourceSectorAchievementLogIndex>(0, 7)});
  for (int i = 0; i < 10; ++i) Settle();
  EXPECT_EQ(LogListCalls(TakeCalls()), 1);

  // Opened again, the logs still short: asked for once on this opening.
  page->Close();
  Settle();
  TakeCalls();
  page = OpenPage();
  ASSERT_TRUE(page && page->IsOpened());
  for (int i = 0; i < 10; ++i) Settle();
  EXPECT_EQ(LogListCalls(TakeCalls()), 1);
}

}  // namespace
}  // namespace SectorAchievementPageTest
