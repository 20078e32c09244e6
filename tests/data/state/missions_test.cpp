// Mission entries and the mission lists: building an entry from its record,
// the daily counts, every record type against a fresh and a filled target
// (contents and trigger facts in order), the banner, the extra rewards and
// the seven-day day to open.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/ui_seam.h"
#include "core/util/game/core_services.h"
#include "data/state/progress/missions.h"
#include "data/state/state_seams.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "data/tables/mission_tables.h"
#include "data/tables/string_tables.h"
#include "support/log_capture.h"
#include "support/loop_fixture.h"
#include "support/recording_ui.h"

namespace {

namespace P = Zov::Data::Source::Packet;
namespace T = Zov::Data::Target;
using Flag = T::Mission::FlagType;
using TableKind = Zov::Table::MissionKind;
using TableMgr = Zov::Table::Manager;

// The id is text, as in the record, and becomes a number in the entry. Flags 1 to 4 mean
// processing, ready to reward, complete and reward period passed; the tests below also send 0 and
// 5 to get a bad state.
P::Mission Rec(const std::string& id, int32_t value, int32_t flags) {
  P::Mission m;
  m.mission_id = id;
  m.value = value;
  m.flags = flags;
  return m;
}

// No progress is set here, which is why voyage entries show a value of 0 in the expected contents.
P::VoyageMission Voyage(const std::string& id, int32_t flags, int32_t premium, int32_t week) {
  P::VoyageMission m;
  m.mission_id = id;
  m.flags = flags;
  m.premium_flag = premium;
  m.week = week;
  return m;
}

// The fixture supplies small mission tables and swaps the outward calls for recorders: toasts go
// to the recording UI and trigger reports to one list of facts. Because both kinds of fact share
// that list, a test can check their order as well as their contents.
class MissionsTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    ui = std::make_shared<ZovTest::RecordingUi>();
    Zov::UI::SetSeam(ui);
    // KIND chooses the list, 1 for recommended and 2 for general missions. VALUE is the goal that
    // caps progress, and SORT differs from key order so that sorting shows. The CODE values sit
    // around a thousand boundary for the test of Code().
    ASSERT_TRUE(TableMgr::mission_main.LoadTable(
        R"([{"KEY":101,"KIND":1,"SORT":1,"VALUE":30},{"KEY":102,"KIND":1,"SORT":2,"VALUE":30},
            {"KEY":201,"KIND":2,"SORT":5,"VALUE":10,"CODE":2999},{"KEY":202,"KIND":2,"SORT":1,"VALUE":10,"CODE":3000},
            {"KEY":203,"KIND":2,"SORT":3,"VALUE":10,"CODE":999}])",
        false));
    // _DESC1 points at string row 900, "Dock", which fills the {0} of row 105761 in the toast.
    // VALUE 10 over REPEAT 5 gives one step for every 2 of progress.
    ASSERT_TRUE(TableMgr::mission_daily.LoadTable(
        R"([{"KEY":301,"VALUE":10,"REPEAT":5,"GET_POINT":20,"_DESC1":900}])", false));
    // Row 401 belongs to day 1 and row 402 to day 3. The gap lets the tests put the open day
    // between them.
    ASSERT_TRUE(TableMgr::mission_7days.LoadTable(
        R"([{"KEY":401,"DAYS":1,"TYPE":2,"CATEGORY":3,"GET_POINT":10,"VALUE":5},
            {"KEY":402,"DAYS":3,"GET_POINT":5,"VALUE":5}])",
        false));
    ASSERT_TRUE(TableMgr::mission_voyagelog.LoadTable(R"([{"KEY":501,"VALUE":9}])", false));
    ASSERT_TRUE(TableMgr::mission_platform.LoadTable(R"([{"KEY":601,"PLATFORM":4,"VALUE":9}])", false));
    // The banner shows at most two general missions after the recommended one.
    ASSERT_TRUE(TableMgr::game_config.LoadTable(R"([{"KEY":"MISSION_BANNER_NORMAL_MISSON_COUNT","VALUE":"2"}])", false));
    ASSERT_TRUE(TableMgr::str_table.LoadTable(R"([{"KEY":105761,"ENG":"Done: {0}"},{"KEY":900,"ENG":"Dock"}])", false));
    auto& seams = Zov::Data::StateSeamsOf();
    // An "A" fact is a trigger being switched on or off and an "S" fact is a mission's state. The
    // targets differ too: "Mission:101" for the first and a plain "101" for the second.
    seams.ReportTriggerActivated = [this](const std::string& target, bool on) {
      facts.push_back("A " + target + "=" + std::to_string(on));
    };
    seams.ReportTriggerMissionState = [this](const std::string& target, int32_t state) {
      facts.push_back("S " + target + "=" + std::to_string(state));
    };
    // Only the mission alarm option can be on; any other option asked for reads as off. The flag
    // is read at each call, so a test can flip missionAlarm between two records.
    Zov::GetCoreServices().systemIsOn = [this](Zov::Data::SystemOptionType flag) {
      return flag == Zov::Data::SystemOptionType::ui_missionalarm && missionAlarm;
    };
  }
  // The tables are static and would leak into the next test. The systemIsOn callback holds this
  // fixture's address, so it has to be unset before the fixture is destroyed. mission_main_extra
  // is cleared as well, though only the extra-reward test loads it.
  void TearDown() override {
    TableMgr::mission_main.dicData.Clear();
    TableMgr::mission_daily.dicData.Clear();
    TableMgr::mission_7days.dicData.Clear();
    TableMgr::mission_voyagelog.dicData.Clear();
    TableMgr::mission_platform.dicData.Clear();
    TableMgr::mission_main_extra.dicData.Clear();
    TableMgr::game_config.dicData.Clear();
    TableMgr::str_table.dicData.Clear();
    Zov::GetCoreServices().systemIsOn = nullptr;
    Zov::UI::SetSeam(nullptr);
    LoopFixture::TearDown();
  }

  // Every list as "kind:[id/value/flag ...]", kinds in order.
  static std::string Contents(const T::Missions& missions) {
    // The text makes a whole target comparable in one expectation. A null list is left out while
    // an empty one would print as "4:[]", so the two can't be mistaken for each other. Entries are
    // printed in the order the target holds them, which makes that order part of the check.
    std::string text;
    for (const auto kind : {TableKind::MainRecommanded, TableKind::MainGeneral, TableKind::Daily, TableKind::Beginer7Days, TableKind::VoyageLog,
                            TableKind::Comeback7Days}) {
      const auto* list = missions.GetMissionList(kind);
      if (!list) continue;
      text += (text.empty() ? "" : " ") + std::to_string(static_cast<int>(kind)) + ":[";
      for (size_t i = 0; i < list->size(); ++i) {
        const auto& m = *(*list)[i];
        text += (i ? " " : "") + std::to_string(m.MissionId) + "/" + std::to_string(m.CurrentValue()) + "/" +
                std::to_string(static_cast<int>(m.Flag()));
      }
      text += "]";
    }
    return text;
  }

  // A target that has had a full list (so its trigger pass ran) and a voyage log.
  void Fill(T::Missions& missions) {
    auto full = std::make_shared<P::MissionDatas>();
    // The full list holds one mission for each of the two main kinds. Mission 401 goes to both
    // seven-day lists, complete, so both start with its 10 points.
    full->main_mission = {Rec("101", 1, 1), Rec("201", 1, 1)};
    full->daily_mission = {Rec("301", 2, 1)};
    full->seven_days_mission = {Rec("401", 5, 3)};
    full->return_seven_days_mission = {Rec("401", 5, 3)};
    missions.UpdateBy(full);
    // Voyage missions come in a record of their own, so the full list above can't provide them.
    P::FundCenterVoyageLogProduct product;
    product.MISSION = {Voyage("501", 1, 0, 2)};
    missions.UpdateBy(std::make_shared<P::FundCenterVoyageLogList>(std::vector<P::FundCenterVoyageLogProduct>{product}));
    // The reports caused by filling are dropped, and a test sees only the facts of its own record.
    // The target itself still remembers what it has switched on, which is why later expectations
    // are shorter than on a fresh target.
    facts.clear();
  }

  std::shared_ptr<ZovTest::RecordingUi> ui;
  std::vector<std::string> facts;
  bool missionAlarm = true;
};

TEST_F(MissionsTest, AnEntryCapsItsProgressAtTheGoalAndLogsABadStateOrAMissingRow) {
  struct Case {
    std::string id;
    int32_t value, flags;
    int32_t wantId, wantValue;
    Flag wantFlag;
    std::string wantLog;
  };
  // Progress of 50 against a goal of 30 gives 30. States 0 and 5 lie just outside the known range,
  // give None and are logged. An id without a row keeps its number and state but has progress 0,
  // for want of a goal; an empty id is treated as mission 0.
  const std::vector<Case> cases = {
      {"101", 50, 1, 101, 30, Flag::Processing, ""},
      {"101", 7, 2, 101, 7, Flag::ReadyToReward, ""},
      {"101", 7, 3, 101, 7, Flag::Complete, ""},
      {"101", 7, 4, 101, 7, Flag::PassedRewardPeriod, ""},
      {"101", 7, 0, 101, 7, Flag::None, "[mission:101]<falgs:0> is wrong. "},
      {"101", 7, 5, 101, 7, Flag::None, "[mission:101]<falgs:5> is wrong. "},
      {"999", 7, 1, 999, 0, Flag::Processing, "[missiontype:Zov.Data.Target.MainMission] [mission:999] is wrong. "},
      {"", 7, 1, 0, 0, Flag::Processing, "[missiontype:Zov.Data.Target.MainMission] [mission:0] is wrong. "},
  };
  for (const auto& c : cases) {
    ZovTest::LogCapture log;
    const T::MainMission mission(Rec(c.id, c.value, c.flags));
    EXPECT_EQ(mission.MissionId, c.wantId) << c.id << "/" << c.flags;
    EXPECT_EQ(mission.CurrentValue(), c.wantValue) << c.id << "/" << c.flags;
    EXPECT_EQ(mission.Flag(), c.wantFlag) << c.id << "/" << c.flags;
    if (c.wantLog.empty()) {
      EXPECT_TRUE(log.Texts().empty()) << c.id << "/" << c.flags;
    } else {
      // The whole log is compared, so one bad entry must write exactly one line, with the trailing
      // space included.
      EXPECT_EQ(log.Texts(), std::vector<std::string>{c.wantLog});
    }
  }
}

TEST_F(MissionsTest, EntriesTakeTheirRowFieldsAndFallBackWithoutARow) {
  // Code() is CODE divided by 1000 with the rest dropped: 999 gives 0, 2999 gives 2 and 3000 gives
  // 3.
  const T::MainMission low(Rec("203", 0, 1)), upper(Rec("201", 0, 1)), next(Rec("202", 0, 1));
  EXPECT_EQ(low.Code(), 0);
  EXPECT_EQ(upper.Code(), 2);
  EXPECT_EQ(next.Code(), 3);
  // A code of 0 is also what an entry without a row returns, so this shows that the 0 came from
  // the division.
  EXPECT_NE(low.TableItem(), nullptr);

  const T::SevenDaysMission seven(Rec("401", 0, 1));
  EXPECT_EQ(seven.GetPoint, 10);
  EXPECT_EQ(seven.Days, 1);
  EXPECT_EQ(seven.MissionType, 2);
  EXPECT_EQ(seven.Category, 3);
  ZovTest::LogCapture log;
  // There is no row 499. Its day and type fall back to 1 while points and category fall back to 0,
  // so a reader of Days can't tell such an entry from a real mission of day 1.
  const T::SevenDaysMission missing(Rec("499", 0, 1));
  EXPECT_EQ(std::vector<int32_t>({missing.GetPoint, missing.Days, missing.MissionType, missing.Category}),
            std::vector<int32_t>({0, 1, 1, 0}));
  EXPECT_EQ(missing.Code(), 0);
  EXPECT_EQ(log.Texts(), std::vector<std::string>{"[missiontype:Zov.Data.Target.SevenDaysMission] [mission:499] is wrong. "});
  EXPECT_EQ(T::PlatformMission(Rec("601", 0, 1)).Platform, 4);
  EXPECT_EQ(T::PlatformMission(Rec("699", 0, 1)).Platform, 0);
  const T::VoyageLogMission voyage(Voyage("501", 1, 1, 3));
  EXPECT_EQ(voyage.IsPremium, 1);
  EXPECT_EQ(voyage.Weeks, 3);
}

// A row whose REPEAT is 0 or larger than VALUE has no step to count by: its
// counts are 0 instead of a division by zero.
TEST_F(MissionsTest, DailyCountsFollowTheRawProgressAndAStepOfZeroCountsNothing) {
  struct Case {
    int32_t value, repeat, point, count;
    float rate, actions, points;
  };
  // With goal 10 and repeat 5 a step is 2. Progress 7 is 3.5 actions, of which 3 are whole, and at
  // 20 / 5 = 4 points each that makes 12. Progress 50 gives 25 actions and 100 points, since these
  // counts are not capped. With goal 3 and repeat 5 the whole-number step is 0, so all three
  // counts are 0.
  const std::vector<Case> cases = {
      {10, 5, 20, 7, 0.7f, 3.5f, 12.f}, {10, 5, 20, 0, 0, 0, 0}, {10, 5, 20, 50, 5.f, 25.f, 100.f},
      {10, 0, 20, 7, 0, 0, 0},          {3, 5, 20, 7, 0, 0, 0},  {0, 5, 20, 7, 0, 0, 0},
  };
  for (const auto& c : cases) {
    // The row is replaced before the entry is built, so the entry works with the numbers of this
    // case and not with those from SetUp.
    ASSERT_TRUE(TableMgr::mission_daily.LoadTable("[{\"KEY\":301,\"VALUE\":" + std::to_string(c.value) +
                                                     ",\"REPEAT\":" + std::to_string(c.repeat) +
                                                     ",\"GET_POINT\":" + std::to_string(c.point) + "}]",
                                                 false));
    const T::DailyMission daily(Rec("301", c.count, 1));
    const std::string what = std::to_string(c.value) + "/" + std::to_string(c.repeat) + " at " + std::to_string(c.count);
    EXPECT_FLOAT_EQ(daily.AchievementRate(), c.rate) << what;
    EXPECT_FLOAT_EQ(daily.ActionCount(), c.actions) << what;
    EXPECT_FLOAT_EQ(daily.HavePoint(), c.points) << what;
    EXPECT_TRUE(std::isfinite(daily.ActionCount())) << what;
    // The shown progress stops at the goal while the three counts above use the raw value: at 50
    // it reads 10 although the rate is 5.
    EXPECT_EQ(daily.CurrentValue(), std::min(c.count, c.value)) << what;
  }
}

// Each record type against a target without lists and one with them: what
// it answers, what the lists hold after it, and the facts it reported.
TEST_F(MissionsTest, EveryRecordAgainstListOrNoList) {
  using Post = std::function<bool(T::Missions&)>;
  struct Case {
    std::string name;
    bool withList;
    Post post;
    bool answer;
    std::string contents;
    std::vector<std::string> facts;
  };
  // Mission 999 has no row and must not appear in either list. On a fresh target the first trigger
  // pass reports all five rows of the table, on or off; on a filled one it reports only the newly
  // switched-on 102 and 202, and nothing for the 101 and 201 that left.
  const Post full = [](T::Missions& m) {
    auto record = std::make_shared<P::MissionDatas>();
    record->main_mission = {Rec("102", 3, 1), Rec("202", 4, 2), Rec("999", 1, 1)};
    return m.UpdateBy(record);
  };
  // This record replaces both main lists: 201 is gone and 203 stands in its place. On a filled
  // target 101 was switched on before, so only 203 gets an "A" fact.
  const Post reward = [](T::Missions& m) {
    return m.UpdateBy(std::make_shared<P::MainMissionData>(std::vector<P::Mission>{Rec("101", 3, 2), Rec("203", 4, 1)}));
  };
  // The notice changes the lists in place and needs them to exist; without them it answers false.
  // Known mission 101 takes the sent 50 uncapped, and 202 is added behind 201. An id that is no
  // number and one without a row are both skipped. The state of 201 is reported although the
  // notice doesn't name it.
  const Post socketMain = [](T::Missions& m) {
    return m.UpdateBy(std::make_shared<P::SocketMissionDatas>(
        std::vector<P::Mission>{Rec("101", 50, 2), Rec("202", 1, 1), Rec("x", 1, 1), Rec("998", 1, 1)}));
  };
  // The extra counter sits beside the lists, so it is accepted with or without them and leaves
  // their contents as they were.
  const Post extra = [](T::Missions& m) { return m.UpdateBy(std::make_shared<P::MissionExtra>(3, 25)); };
  // Only the daily list is replaced, yet on a filled target the main missions 101 and 201 are
  // reported as switched on once more.
  const Post daily = [](T::Missions& m) {
    return m.UpdateBy(std::make_shared<P::DailyMissionData>(std::vector<P::Mission>{Rec("301", 7, 1)},
                                                            std::make_shared<P::DailyMissionReward>()));
  };
  // One notice feeds both seven-day lists and creates them where there are none. Mission 402 is
  // new to them, so its 9 is capped to the goal of 5, unlike an update to an entry already held.
  const Post seven = [](T::Missions& m) {
    return m.UpdateBy(std::make_shared<P::SocketSevenDaysMissionDatas>(std::vector<P::Mission>{Rec("402", 9, 3)}));
  };
  const Post voyage = [](T::Missions& m) {
    P::FundCenterVoyageLogProduct product;
    product.MISSION = {Voyage("501", 2, 1, 7)};
    return m.UpdateBy(std::make_shared<P::FundCenterVoyageLogList>(std::vector<P::FundCenterVoyageLogProduct>{product}));
  };
  const Post socketDaily = [](T::Missions& m) {
    return m.UpdateBy(std::make_shared<P::SocketDailyMissionDatas>(std::vector<P::Mission>{Rec("301", 10, 2)}));
  };
  // What Contents gives right after Fill. The number before each bracket is the list's kind and
  // each entry reads id/value/flag.
  const std::string filled = "1:[101/1/1] 2:[201/1/1] 4:[301/2/1] 5:[401/5/3] 10:[501/0/1] 11:[401/5/3]";
  const std::vector<Case> cases = {
      {"full list", false, full, true, "1:[102/3/1] 2:[202/4/2]",
       {"S 102=1", "S 202=2", "A Mission:101=0", "A Mission:102=1", "A Mission:201=0", "A Mission:202=1",
        "A Mission:203=0"}},
      {"full list", true, full, true, "1:[102/3/1] 2:[202/4/2] 4:[301/2/1] 5:[401/5/3] 10:[501/0/1] 11:[401/5/3]",
       {"S 102=1", "S 202=2", "A Mission:102=1", "A Mission:202=1"}},
      {"main reward", false, reward, true, "1:[101/3/2] 2:[203/4/1]",
       {"S 101=2", "S 203=1", "A Mission:101=1", "A Mission:203=1"}},
      {"main reward", true, reward, true, "1:[101/3/2] 2:[203/4/1] 4:[301/2/1] 5:[401/5/3] 10:[501/0/1] 11:[401/5/3]",
       {"S 101=2", "S 203=1", "A Mission:203=1"}},
      {"main notice", false, socketMain, false, "", {}},
      {"main notice", true, socketMain, true,
       "1:[101/50/2] 2:[201/1/1 202/1/1] 4:[301/2/1] 5:[401/5/3] 10:[501/0/1] 11:[401/5/3]",
       {"S 101=2", "S 202=1", "S 201=1", "A Mission:202=1"}},
      {"extra", false, extra, true, "", {}},
      {"extra", true, extra, true, filled, {}},
      {"daily reward", false, daily, true, "4:[301/7/1]", {}},
      {"daily reward", true, daily, true, "1:[101/1/1] 2:[201/1/1] 4:[301/7/1] 5:[401/5/3] 10:[501/0/1] 11:[401/5/3]",
       {"A Mission:101=1", "A Mission:201=1"}},
      {"seven-day notice", false, seven, true, "5:[402/5/3] 11:[402/5/3]", {}},
      {"seven-day notice", true, seven, true,
       "1:[101/1/1] 2:[201/1/1] 4:[301/2/1] 5:[401/5/3 402/5/3] 10:[501/0/1] 11:[401/5/3 402/5/3]", {}},
      {"voyage log", false, voyage, true, "10:[501/0/2]", {}},
      {"voyage log", true, voyage, true, "1:[101/1/1] 2:[201/1/1] 4:[301/2/1] 5:[401/5/3] 10:[501/0/2] 11:[401/5/3]",
       {}},
      {"daily notice", false, socketDaily, true, "4:[301/10/2]", {}},
      {"daily notice", true, socketDaily, true,
       "1:[101/1/1] 2:[201/1/1] 4:[301/10/2] 5:[401/5/3] 10:[501/0/1] 11:[401/5/3]", {}},
  };
  for (const auto& c : cases) {
    const std::string what = c.name + (c.withList ? " with lists" : " without lists");
    T::Missions missions;
    // Filling comes before the log capture starts, so the check on the log covers only the record
    // under test.
    if (c.withList) Fill(missions);
    ZovTest::LogCapture log;
    EXPECT_EQ(c.post(missions), c.answer) << what;
    EXPECT_EQ(Contents(missions), c.contents) << what;
    EXPECT_EQ(facts, c.facts) << what;
    // The log line and the answer must agree: "invalid mission list" is written when the answer is
    // false and at no other time.
    EXPECT_EQ(log.Has("invalid mission list"), !c.answer) << what;
    facts.clear();
  }
}

TEST_F(MissionsTest, SevenDayPointsPastThirtyTwoBitsAreHeldAtTheEndOfTheRange) {
  ASSERT_TRUE(TableMgr::mission_7days.LoadTable(
      R"([{"KEY":401,"DAYS":1,"GET_POINT":2000000000,"VALUE":5},{"KEY":402,"DAYS":3,"GET_POINT":2000000000,"VALUE":5}])",
      false));
  T::Missions missions;
  auto full = std::make_shared<P::MissionDatas>();
  // Both missions are complete, so 2,000,000,000 is added twice. The sum of 4,000,000,000 doesn't
  // fit in 32 signed bits and is held at 2,147,483,647 instead of wrapping to a negative number.
  full->seven_days_mission = {Rec("401", 5, 3), Rec("402", 5, 3)};
  missions.UpdateBy(full);
  EXPECT_EQ(missions.GetCurrentSenveDaysMissionPoint(TableKind::Beginer7Days), std::numeric_limits<int32_t>::max());
}

TEST_F(MissionsTest, NoticesKeepTheSentValuesAndUpdateTheirSideFields) {
  T::Missions missions;
  Fill(missions);
  EXPECT_EQ(missions.GetCurrentSenveDaysMissionPoint(TableKind::Beginer7Days), 10);
  // Mission 402 arrives complete and its 5 points join the 10 of mission 401, in both seven-day
  // lists. A kind that is no seven-day list has 0 points.
  missions.UpdateBy(std::make_shared<P::SocketSevenDaysMissionDatas>(std::vector<P::Mission>{Rec("402", 9, 3)}));
  EXPECT_EQ(missions.GetCurrentSenveDaysMissionPoint(TableKind::Beginer7Days), 15);
  EXPECT_EQ(missions.GetCurrentSenveDaysMissionPoint(TableKind::Comeback7Days), 15);
  EXPECT_EQ(missions.GetCurrentSenveDaysMissionPoint(TableKind::Daily), 0);

  P::FundCenterVoyageLogProduct product;
  product.MISSION = {Voyage("501", 2, 1, 7)};
  missions.UpdateBy(std::make_shared<P::FundCenterVoyageLogList>(std::vector<P::FundCenterVoyageLogProduct>{product}));
  // The list holds entries by their common base. The cast relies on the voyage list containing
  // nothing but VoyageLogMission.
  const auto& voyage = static_cast<const T::VoyageLogMission&>(*missions.GetMissionList(TableKind::VoyageLog)->front());
  EXPECT_EQ(voyage.IsPremium, 1);
  EXPECT_EQ(voyage.Weeks, 2) << "the week of the first record stays";
  // A voyage record without any product has no missions to take and is refused.
  EXPECT_FALSE(missions.UpdateBy(std::make_shared<P::FundCenterVoyageLogList>()));

  // The daily notice counts the raw value and toasts a ready mission while
  // the mission alarm is on.
  missions.UpdateBy(std::make_shared<P::SocketDailyMissionDatas>(std::vector<P::Mission>{Rec("301", 7, 2)}));
  const auto& daily = static_cast<const T::DailyMission&>(*missions.GetMissionList(TableKind::Daily)->front());
  EXPECT_FLOAT_EQ(daily.HavePoint(), 12.f);
  missionAlarm = false;
  missions.UpdateBy(std::make_shared<P::SocketDailyMissionDatas>(std::vector<P::Mission>{Rec("301", 8, 2)}));
  missionAlarm = true;
  // This record is not ready and the one before came while the alarm was off, so neither adds a
  // toast. The single toast belongs to the first notice, with value 7.
  missions.UpdateBy(std::make_shared<P::SocketDailyMissionDatas>(std::vector<P::Mission>{Rec("301", 9, 1)}));
  EXPECT_EQ(ui->toasts, std::vector<std::string>{"Done: Dock"});

  T::OnNotifyUpdateDailyMissionsData dailyNotice;
  // One ready record in the batch is enough to raise the mark, here the second. The empty notice
  // afterwards is accepted too and must lower it, as the mark speaks of the latest notice only.
  EXPECT_TRUE(dailyNotice.UpdateBy(std::make_shared<P::SocketDailyMissionDatas>(
      std::vector<P::Mission>{Rec("301", 1, 1), Rec("302", 1, 2)})));
  EXPECT_TRUE(dailyNotice.IsNewReadyToReward);
  EXPECT_TRUE(dailyNotice.UpdateBy(std::make_shared<P::SocketDailyMissionDatas>()));
  EXPECT_FALSE(dailyNotice.IsNewReadyToReward);

  T::PlatformMissions platform;
  // Records of one id never make a second entry, whether they come in the same batch or in a later
  // one. The last value sent, 3, is the one held.
  platform.UpdateBy(std::make_shared<P::PlatformMissionData>(std::vector<P::Mission>{Rec("601", 1, 1), Rec("601", 2, 1)}));
  platform.UpdateBy(std::make_shared<P::PlatformMissionData>(std::vector<P::Mission>{Rec("601", 3, 2)}));
  ASSERT_EQ(platform.GetMissions().size(), 1u);
  EXPECT_EQ(platform.GetMissions()[0]->CurrentValue(), 3);
}

TEST_F(MissionsTest, TheBannerShowsTheRecommendedThenTheFirstGeneralMissions) {
  T::Missions missions;
  auto record = std::make_shared<P::MissionDatas>();
  // A: 201 (sort 5, ready), B: 202 (sort 1), C: 203 (sort 3).
  record->main_mission = {Rec("102", 1, 1), Rec("101", 1, 1), Rec("201", 1, 2), Rec("202", 1, 1), Rec("203", 1, 1)};
  missions.UpdateBy(record);
  std::vector<int32_t> ids;
  for (const auto& m : missions.PresentMission()) ids.push_back(m->MissionId);
  // Of the recommended missions only 101 is shown, as its SORT of 1 comes before 102 despite the
  // sending order. Among the general ones 201 leads because it is ready, even with the highest
  // SORT; 202 takes the second place and 203 is left out.
  EXPECT_EQ(ids, (std::vector<int32_t>{101, 201, 202}));
  EXPECT_TRUE(missions.IsPresentMission(202));
  EXPECT_FALSE(missions.IsPresentMission(203));

  // An entry finds out whether it is on the banner by asking the current missions through this
  // seam. The target lives on the stack, so the shared pointer gets a deleter that does nothing.
  Zov::Data::StateSeamsOf().CurrentMissions = [&missions] {
    return std::shared_ptr<T::Missions>(&missions, [](T::Missions*) {});
  };
  EXPECT_TRUE(missions.GetMissionList(TableKind::MainGeneral)->front()->isPresentMission());

  // Missions ready for reward are left out here, so asking for five gives just 202 and 203, by
  // SORT. The ready 201 is found through GetReadyToRewardGeneralMission.
  const auto general = missions.GetGeneralMission(5);
  ids.clear();
  for (const auto& m : general) ids.push_back(m->MissionId);
  EXPECT_EQ(ids, (std::vector<int32_t>{202, 203}));
  EXPECT_EQ(missions.GetGeneralMission(1).size(), 1u);
  EXPECT_EQ(missions.GetReadyToRewardGeneralMission().size(), 1u);
  EXPECT_EQ(missions.GetMissionReadyToRewardCount(TableKind::MainGeneral), 1);
  EXPECT_EQ(missions.GetMissionReadyToRewardCount(TableKind::Daily), 0);
  // The record brought no daily missions, so there is no daily list: sorting it gives null, while
  // counting its ready missions above gives 0.
  EXPECT_EQ(missions.GetSortedMissionList(TableKind::Daily), nullptr);
}

TEST_F(MissionsTest, ExtraRewardsCountWholeRowsAndStopOnARowThatNeedsNothing) {
  struct Case {
    std::string rows;
    int32_t index, count, want;
  };
  // Each reward uses up its row's MISSION_COUNT and moves to the next key; a row with END_CHECK is
  // used again and again. From 45, row 3 takes 10 and row 4 takes 10 three times, which makes 4
  // with 5 left over. Without END_CHECK the count ends after row 4 at 2. An index without a row
  // gives 0. A repeating row that needs 0 would never use anything up, so the count stops at 1000.
  const std::vector<Case> cases = {
      {R"([{"KEY":3,"MISSION_COUNT":10},{"KEY":4,"MISSION_COUNT":10,"END_CHECK":1}])", 3, 25, 2},
      {R"([{"KEY":3,"MISSION_COUNT":10},{"KEY":4,"MISSION_COUNT":10,"END_CHECK":1}])", 3, 45, 4},
      {R"([{"KEY":3,"MISSION_COUNT":10},{"KEY":4,"MISSION_COUNT":10}])", 3, 45, 2},
      {R"([{"KEY":3,"MISSION_COUNT":10}])", 9, 45, 0},
      {R"([{"KEY":3,"MISSION_COUNT":0,"END_CHECK":1}])", 3, 0, 1000},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(TableMgr::mission_main_extra.LoadTable(c.rows, false));
    T::Missions missions;
    missions.UpdateBy(std::make_shared<P::MissionExtra>(c.index, c.count));
    EXPECT_EQ(missions.GetMissionExtraReadyToRewardCount(), c.want) << c.rows << " " << c.count;
  }
  ASSERT_TRUE(TableMgr::mission_main_extra.LoadTable(R"([{"KEY":3,"MISSION_COUNT":10}])", false));
  T::MissionExtra extra(P::MissionExtra(3, 10));
  // Reaching the count exactly is enough: 10 of 10 is done, 9 of 10 is not, and an entry with no
  // record is never done.
  EXPECT_TRUE(extra.ShouldDone());
  EXPECT_FALSE(T::MissionExtra(P::MissionExtra(3, 9)).ShouldDone());
  EXPECT_FALSE(T::MissionExtra().ShouldDone());
}

TEST_F(MissionsTest, TheSevenDayPageOpensOnTheFirstReadyDayThatIsOpen) {
  T::Missions missions;
  EXPECT_EQ(missions.GetSevenDayMissionReadyToRewardDay(7, TableKind::Beginer7Days), 0);
  auto record = std::make_shared<P::MissionDatas>();
  // Mission 499 is marked ready but has no row. It must not count, or its fallback day of 1 would
  // be the answer in place of the expected 0.
  record->seven_days_mission = {Rec("401", 1, 1), Rec("402", 1, 2), Rec("499", 1, 2)};
  record->seven_days_mission_reward->days = 2;
  missions.UpdateBy(record);
  EXPECT_EQ(missions.GetSevenDayMissionReadyToRewardDay(7, TableKind::Beginer7Days), 0) << "day 3 is not open yet";
  // The same record is edited and sent again. With day 3 open, the ready mission 402 gives 3.
  record->seven_days_mission_reward->days = 3;
  missions.UpdateBy(record);
  EXPECT_EQ(missions.GetSevenDayMissionReadyToRewardDay(7, TableKind::Beginer7Days), 3);
  // The first argument is a limit as well: day 3 is open and ready but lies beyond 2, so the
  // answer is 0.
  EXPECT_EQ(missions.GetSevenDayMissionReadyToRewardDay(2, TableKind::Beginer7Days), 0);
  EXPECT_EQ(missions.GetSevenDayMissionReadyToRewardDay(7, TableKind::Comeback7Days), 0);
}

// A full list whose reward blocks are null (the answer said null) leaves the
// lists without reward records, so no day is locked; a later list with the
// blocks brings them back.
TEST_F(MissionsTest, AFullListWithNullRewardBlocksHoldsNoRewardRecords) {
  T::Missions missions;
  auto record = std::make_shared<P::MissionDatas>();
  record->seven_days_mission = {Rec("401", 1, 1), Rec("402", 1, 2)};
  record->return_seven_days_mission = {Rec("402", 1, 2)};
  record->daily_mission_reward = nullptr;
  record->seven_days_mission_reward = nullptr;
  record->return_seven_days_mission_reward = nullptr;
  ASSERT_TRUE(missions.UpdateBy(record));
  EXPECT_EQ(missions.DailyMissionInfo, nullptr);
  EXPECT_EQ(missions.GetCurrentSenveDaysMissionRewardInfo(TableKind::Beginer7Days), nullptr);
  EXPECT_EQ(missions.GetCurrentSenveDaysMissionRewardInfo(TableKind::Comeback7Days), nullptr);
  // With no reward record there is no open day to compare against, so the ready mission of day 3
  // counts at once.
  EXPECT_EQ(missions.GetSevenDayMissionReadyToRewardDay(7, TableKind::Beginer7Days), 3);
  EXPECT_EQ(missions.GetSevenDayMissionReadyToRewardDay(7, TableKind::Comeback7Days), 3);

  // A fresh record comes with its reward blocks in place and empty mission lists. The missions
  // sent before stay held, so the 0 expected below comes from the day limit and not from an
  // emptied list.
  auto filled = std::make_shared<P::MissionDatas>();
  filled->seven_days_mission_reward->days = 2;
  filled->daily_mission_reward->daily_level = 4;
  ASSERT_TRUE(missions.UpdateBy(filled));
  ASSERT_NE(missions.DailyMissionInfo, nullptr);
  EXPECT_EQ(missions.DailyMissionInfo->daily_level, 4);
  EXPECT_EQ(missions.GetSevenDayMissionReadyToRewardDay(7, TableKind::Beginer7Days), 0) << "day 3 is beyond day 2";
  ASSERT_NE(missions.GetCurrentSenveDaysMissionRewardInfo(TableKind::Comeback7Days), nullptr);
  EXPECT_EQ(missions.GetSevenDayMissionReadyToRewardDay(7, TableKind::Comeback7Days), 0) << "a fresh block opens no day";
}

}  // namespace
