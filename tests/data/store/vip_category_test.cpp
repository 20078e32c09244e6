// The VIP category and its targets: grade names, the experience bar and the
// point-item predictions, the grade's buffs in the ability sum (ACTIVE rows
// only while the VIP period runs), the period's timer and its facts, the
// expiry notice, VIP chat, the free-box privilege and the product lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/time/task_timer.h"
#include "core/time/timer.h"
#include "data/records/account_records.h"
#include "data/records/commander_records.h"
#include "data/state/commander/vip_targets.h"
#include "data/state/social/chat_state.h"
#include "data/state/state_seams.h"
#include "data/store/categories/ability.h"
#include "data/store/categories/vip.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/skill_tables.h"
#include "data/tables/store_tables.h"
#include "platform/engine/component.h"
#include "platform/engine/scene_object.h"
#include "support/log_capture.h"
#include "support/loop_fixture.h"

namespace {

using Zov::Data::Manager;
namespace P = Zov::Data::Source::Packet;
namespace T = Zov::Data::Target;
namespace A = Zov::Data::Ability;
namespace Table = Zov::Table;

// Seconds, like the end times in the records. Tests place a period's end relative to it.
constexpr int64_t kNow = 2'000'000'000;

// Loads a small VIP rule set, posts commander records and collects what the targets report through
// the state seams. Time moves only as far as RunFor takes it, so a test decides when a period
// ends.
class VipCategoryTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    Vantel::Utility::Timer::Sync(Vantel::Utility::Timer::SecondsToTick(kNow));
    // Grades 2 to 5 with bars 100, 200, 300 and 0 (5 is the top).
    Table::Manager::skill_vip_list.LoadTable(
        R"([{"KEY":2,"NAME":"VIP 2","EXP":100,"GROUP":20},{"KEY":3,"NAME":"VIP 3","EXP":200,"GROUP":30},
            {"KEY":4,"NAME":"VIP 4","EXP":300,"GROUP":40},{"KEY":5,"NAME":"VIP 5","EXP":0,"GROUP":30}])",
        false);
    // Group 20: an ACTIVE construction bonus first, a permanent one of the
    // same key, a target-all slot bonus, a row naming no ability. Group 30:
    // the gift collection switch.
    Table::Manager::skill_vip.LoadTable(
        R"([{"KEY":1,"GROUP":20,"ABILITY_KEY":100,"VALUE":10,"SORT":3,"ACTIVE":1},
            {"KEY":2,"GROUP":20,"ABILITY_KEY":100,"VALUE":5,"SORT":1,"ACTIVE":0},
            {"KEY":3,"GROUP":20,"ABILITY_KEY":101,"VALUE":1,"SORT":2,"ACTIVE":0},
            {"KEY":4,"GROUP":20,"ABILITY_KEY":999,"VALUE":50,"SORT":0,"ACTIVE":0},
            {"KEY":5,"GROUP":30,"ABILITY_KEY":102,"VALUE":1,"SORT":0,"ACTIVE":0}])",
        false);
    // Ability 999, named by one skill_vip row, is left out here on purpose. The TARGET column
    // matters as well: slot_field is the only one with "all".
    Table::Manager::ability_base.LoadTable(
        R"([{"KEY":100,"ABILITY":"construction_time","TYPE":"all","TARGET":"none"},
            {"KEY":101,"ABILITY":"slot_field","TYPE":"all","TARGET":"all"},
            {"KEY":102,"ABILITY":"clan_item_all_collect","TYPE":"all","TARGET":"none"}])",
        false);
    // Item 7001 is worth 100 points of VIP experience; 7002 has no row and is worth 0.
    Table::Manager::item_use.LoadTable(R"([{"KEY":7001,"KIND":5,"VALUE":100}])", false);
    Manager::Reset();
    auto& seams = Zov::Data::StateSeamsOf();
    // The commander record's own level fact is not the VIP's.
    seams.ReportTriggerLevel = [this](const std::string& target, int32_t level) {
      // Level and on/off reports go into one list, so a test can check their order as well as
      // their content.
      if (target != "Commander") facts.push_back(target + " level " + std::to_string(level));
    };
    seams.ReportTriggerActivated = [this](const std::string& target, bool on) {
      facts.push_back(target + (on ? " on" : " off"));
    };
    // The process is only noted by name and not run, so a test can count how often a notice was
    // queued.
    seams.AddOrderedProcess = [this](const std::string& process) { queued.push_back(process); };
  }
  // The store and item tables are filled by a single test but cleared after each one, since static
  // tables would carry their rows into the next test.
  void TearDown() override {
    Table::Manager::skill_vip_list.dicData.Clear();
    Table::Manager::skill_vip.dicData.Clear();
    Table::Manager::ability_base.dicData.Clear();
    Table::Manager::item_use.dicData.Clear();
    Table::Manager::store_consume.dicData.Clear();
    Table::Manager::store_vip_limit.dicData.Clear();
    Table::Manager::item_base.dicData.Clear();
    LoopFixture::TearDown();
  }
  // Builds a commander record with only its VIP fields set. An end time of 0 stands for no period,
  // for the VIP itself as well as for its chat.
  static std::shared_ptr<P::Commander> Vip(int32_t grade, int32_t exp, int64_t endTime, int64_t chatEnd = 0) {
    auto commander = std::make_shared<P::Commander>();
    commander->vip_grade = grade;
    commander->vip_exp = exp;
    commander->vip_end_time = endTime;
    commander->vip_chat_time = chatEnd;
    return commander;
  }
  // Sends the records through the Manager, which hands them to its targets. Tests that need the
  // answer of a single target call its UpdateBy instead.
  static void Post(const std::vector<std::shared_ptr<Zov::Data::ISourceData>>& records) {
    Manager::UpdateSourceData(records);
  }

  std::vector<std::string> facts;
  std::vector<std::string> queued;
};

TEST_F(VipCategoryTest, GradeNamesRestartAboveTenAndRowsAnswerByGrade) {
  // The short name needs no table row: 11 restarts at "01" and 20 gives "10". The full name comes
  // from the row, so it is empty for the grades from 10 up, which have none here.
  struct Case {
    int32_t grade;
    const char* shown;
    bool svip;
    const char* fullName;
  } cases[] = {{3, "03", false, "VIP 3"}, {10, "10", false, ""}, {11, "01", true, ""}, {20, "10", true, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.grade);
    Post({Vip(c.grade, 0, 0)});
    EXPECT_EQ(Manager::VIP::GradeName(), c.shown);
    EXPECT_EQ(Manager::VIP::IsSVIP(), c.svip);
    EXPECT_EQ(Manager::VIP::GradeFullName(), c.fullName);
  }
  // The bounds come from the table and not from the player, whose grade is 20 at this point.
  EXPECT_EQ(Manager::VIP::MinGrade(), 2);
  EXPECT_EQ(Manager::VIP::MaxGrade(), 5);
  EXPECT_EQ(Manager::VIP::GetMaxExperience(4), 300);
  EXPECT_EQ(Manager::VIP::GetMaxExperience(9), 0) << "a grade without a row has no bar";
  EXPECT_EQ(Manager::VIP::GetGainVIPExperienceByPointItem(7001), 100);
  EXPECT_EQ(Manager::VIP::GetGainVIPExperienceByPointItem(7002), 0);
}

TEST_F(VipCategoryTest, PointItemPredictionsClimbTheBarsUpToTheTop) {
  Post({Vip(2, 50, 0)});
  EXPECT_FLOAT_EQ(Manager::VIP::ExperiencePercent(), 50.0f);
  EXPECT_FALSE(Manager::VIP::IsMaxGradeAndExperience());
  // Starts from 50 of 100 points at grade 2. Adding 250 makes 300: 100 fill grade 2, 200 fill
  // grade 3, and grade 4 begins at 0. Adding 800 makes 850, of which 600 fill the bars up to the
  // top grade, which keeps the rest. A negative amount lowers the share, here to 40 of 100.
  struct Case {
    int32_t add;
    int32_t grade;
    float percent;
  } cases[] = {
      {40, 2, 90.0f}, {50, 3, 0.0f}, {250, 4, 0.0f},
      {800, 5, 0.0f},  // the top grade's bar is 0: no percentage
      {0, 2, 50.0f},   {-10, 2, 40.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.add);
    EXPECT_EQ(Manager::VIP::GetGradePredictionByAddExperience(c.add), c.grade);
    EXPECT_FLOAT_EQ(Manager::VIP::GetExperiencePredictionPercentByAddExperience(c.add), c.percent);
  }
  // ceil((200 + 300 + 0 + 100 - 50) / 100)
  EXPECT_EQ(Manager::VIP::GetCountByMaxGrade(100), 6);
  // The gain per item is the divisor of the count above, so 0 needs an answer of its own.
  EXPECT_EQ(Manager::VIP::GetCountByMaxGrade(0), 0) << "an item without experience never reaches the top";

  // At the top grade the bar is 0: the share answers 0, not a division by 0.
  Post({Vip(5, 0, 0)});
  EXPECT_FLOAT_EQ(Manager::VIP::ExperiencePercent(), 0.0f);
  // The top grade's bar is 0, so a player who reaches it with 0 points already counts as full.
  EXPECT_TRUE(Manager::VIP::IsMaxGradeAndExperience());
  Post({Vip(3, 1, 0)});
  // 1 of 200 points is half a percent, which a division in whole numbers would turn into 0.
  EXPECT_FLOAT_EQ(Manager::VIP::ExperiencePercent(), 0.5f);
}

TEST_F(VipCategoryTest, ActiveBuffsCountOnlyWhileTheVipPeriodRuns) {
  const std::vector<Zov::Data::IAbilityContainer*> containers = Manager::Ability::Containers();
  // The VIP buffs have a fixed place in the ability sum, index 4 of 14. Adding or moving a
  // container means changing these numbers.
  ASSERT_EQ(containers.size(), 14u);
  // The cast compares the pointers as the interface type, the form in which the list holds them.
  EXPECT_EQ(containers[4], static_cast<Zov::Data::IAbilityContainer*>(Manager::VIP::Buff().get()));

  // Grade 2 uses group 20, and the period has 10 seconds left. The ACTIVE row gives 10 and the
  // permanent one 5, so construction time sums to 15.
  Post({Vip(2, 0, kNow + 10)});
  EXPECT_TRUE(Manager::VIP::IsActive());
  EXPECT_FLOAT_EQ(Manager::Ability::Get(A::Key::construction_time), 15.0f) << "both rows of the key";
  EXPECT_FLOAT_EQ(Manager::Ability::Get(A::Key::slot_field), 0.0f) << "a target-all bonus answers only for all";
  EXPECT_FLOAT_EQ(Manager::Ability::Get(A::Key::slot_field, A::Type::all, A::Target::all), 1.0f);
  int ended = 0;
  const auto onEnd = Zov::Data::MakeCallback<Vantel::Utility::ITimer>([&ended](const auto&) { ++ended; });
  Manager::VIP::Information()->AddOnDeactivate(onEnd);

  // Eleven seconds pass the end with no new record, so the changes below come from the timer
  // alone.
  RunFor(11.0, 0.5);
  EXPECT_FALSE(Manager::VIP::IsActive());
  // Time goes on for a second after the end, and the handler still hears of it only once.
  EXPECT_EQ(ended, 1);
  // The ACTIVE row is the key's first: the whole key answers 0 once the period ends.
  EXPECT_FLOAT_EQ(Manager::Ability::Get(A::Key::construction_time), 0.0f);
  // Level and "on" come with the record, "off" with the end of the timer. Nothing is reported
  // twice in between.
  EXPECT_EQ(facts, (std::vector<std::string>{"VIP level 2", "VIP on", "VIP off"}));

  // The commander record moves the grade: group 30 holds the gift switch.
  EXPECT_FALSE(Manager::VIP::IsKickbackAllReceiptActive());
  // This record has no running period. The gift switch answers all the same because its row is a
  // permanent one, with ACTIVE 0.
  Post({Vip(3, 0, 0)});
  EXPECT_TRUE(Manager::VIP::IsKickbackAllReceiptActive());
  // Grade 9 has no row and so no group: its buff list is empty, and no buff of the previous grade
  // lingers.
  Post({Vip(9, 0, 0)});
  EXPECT_TRUE(Manager::VIP::Buffs().empty());
  EXPECT_FALSE(Manager::VIP::IsKickbackAllReceiptActive());
}

// A bare component that serves as the owner of handlers, so that a test can destroy it.
struct Page : Engine::Component {};

TEST_F(VipCategoryTest, HandlersOfADestroyedOwnerHearNothingMore) {
  Post({Vip(2, 0, kNow + 3)});
  const auto info = Manager::VIP::Information();
  std::vector<std::string> heard;
  // Two owners are needed: after one is destroyed, the other shows that the period's end was still
  // announced.
  auto page = Engine::SceneObject::Create("VipPage")->AddComponent<Page>();
  auto other = Engine::SceneObject::Create("Other")->AddComponent<Page>();
  using Zov::Data::MakeCallback;
  using Timer = Vantel::Utility::ITimer;
  info->AddOnActivateUpdate(page, MakeCallback<Timer>([&heard](const auto&) { heard.push_back("page tick"); }));
  info->AddOnDeactivate(page, MakeCallback<Timer>([&heard](const auto&) { heard.push_back("page end"); }));
  info->AddOnDeactivate(other, MakeCallback<Timer>([&heard](const auto&) { heard.push_back("other end"); }));
  // The callback is kept in a variable because removal is given the same object that was added.
  const auto removed = MakeCallback<Timer>([&heard](const auto&) { heard.push_back("removed"); });
  info->AddOnDeactivate(removed);
  info->RemoveOnDeactivate(removed);
  // Half of the three seconds: ticks are heard, and no end handler may have run yet.
  RunFor(1.5, 0.5);
  ASSERT_FALSE(heard.empty());
  EXPECT_EQ(std::count(heard.begin(), heard.end(), "page tick"), static_cast<long>(heard.size()))
      << "only ticks while the period runs";
  heard.clear();
  // The page's handlers are not removed by hand. Destroying their owner must be enough to silence
  // both its tick and its end handler.
  Engine::Destroy(page);
  // With the 1.5 seconds before, 3.5 have passed, which is beyond the end at 3.
  RunFor(2.0, 0.5);
  EXPECT_EQ(heard, (std::vector<std::string>{"other end"}));
}

TEST_F(VipCategoryTest, BuffTableQueries) {
  std::vector<int32_t> keys;
  for (const auto* row : T::VIPBuff::Buffs(2)) keys.push_back(row->KEY);
  // Buffs keeps the order of the table.
  EXPECT_EQ(keys, (std::vector<int32_t>{1, 2, 3, 4}));
  keys.clear();
  for (const auto* row : T::VIPBuff::GetBuffs(2)) keys.push_back(row->KEY);
  // GetBuffs orders by SORT: rows 1 to 4 have 3, 1, 2 and 0, which gives 4, 2, 3, 1. Row 4 is
  // listed although its ability does not exist.
  EXPECT_EQ(keys, (std::vector<int32_t>{4, 2, 3, 1}));
  EXPECT_EQ(T::VIPBuff::GetMinGradeInclude(102), 3) << "groups 30 of grades 3 and 5";
  // With no buff for the ability there is no grade to name, and the answer is -1.
  EXPECT_EQ(T::VIPBuff::GetMinGradeInclude(555), -1);
}

// The target remembers the grade it last showed. Each call lists the grades from there to the
// current one and then moves the memory forward, so asking is what marks a rise as seen.
TEST_F(VipCategoryTest, LevelUpListShowsEachRiseOnce) {
  const auto info = Manager::VIP::Information();
  EXPECT_TRUE(info->GetAndRefreshLevelUpList().empty()) << "no commander record yet: no grade to rise from";
  Post({Vip(7, 0, 0)});
  EXPECT_TRUE(info->GetAndRefreshLevelUpList().empty()) << "the first record shows no effect";
  Post({Vip(9, 0, 0)});
  // The list begins with the grade the player rose from, so a rise of two grades gives three
  // entries.
  EXPECT_EQ(info->GetAndRefreshLevelUpList(), (std::vector<int32_t>{7, 8, 9}));
  EXPECT_TRUE(info->GetAndRefreshLevelUpList().empty());
  // A damaged grade far above the last one celebrates a bounded run of grades,
  // with one error line, and only once.
  Post({Vip(10'000'000, 0, 0)});
  // The capture starts after the record is posted, so the single error counted below comes from
  // building the list.
  ZovTest::LogCapture log;
  const auto grades = info->GetAndRefreshLevelUpList();
  ASSERT_EQ(grades.size(), 1000u);
  EXPECT_EQ(grades.front(), 9);
  // The run is 1000 grades long and starts at 9, so it ends at 9 + 999 = 1008.
  EXPECT_EQ(grades.back(), 1008);
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u);
  // The remembered grade goes to the record's value and does not stay at 1008; otherwise this call
  // would list the next stretch.
  EXPECT_TRUE(info->GetAndRefreshLevelUpList().empty());
}

// A notice is due when a period has ended later than the last known check time. Telling it moves
// that mark, and a check time sent by the server moves it too.
TEST_F(VipCategoryTest, AnExpiredPeriodQueuesItsNoticeOnceUnlessTheServerCheckedIt) {
  const auto info = Manager::VIP::Information();
  auto extra = std::make_shared<P::AccountExtraInfo>();
  // A check long before the period's end, so it does not cover that end.
  extra->vip_last_check_time = kNow - 1000;
  EXPECT_FALSE(info->UpdateBy(extra)) << "no change, though the check time is taken";
  EXPECT_EQ(Manager::VIP::LastVipExpirationAlarmTime(), kNow - 1000);
  // The check time alone queues nothing: without a commander record there is no period that could
  // have ended.
  EXPECT_TRUE(queued.empty()) << "no commander record yet";

  // The period ended at kNow - 10, after the check at kNow - 1000, so the notice is queued as soon
  // as the record arrives.
  EXPECT_TRUE(info->UpdateBy(Vip(2, 0, kNow - 10)));
  EXPECT_EQ(queued, (std::vector<std::string>{"OpenUiVIPExpiration"}));
  EXPECT_FALSE(info->UpdateBy(Vip(2, 0, kNow - 10)));
  EXPECT_EQ(queued.size(), 1u) << "the same period is told once";
  // The state is reported as off even though this period was not seen running.
  EXPECT_EQ(facts.back(), "VIP off");

  // A server check time at the end covers the next period's end as well.
  EXPECT_FALSE(info->UpdateBy(std::make_shared<P::VIPExpirationAlarmTime>(kNow - 5)));
  // This end is equal to the check time and not later than it, so it counts as already told.
  info->UpdateBy(Vip(2, 0, kNow - 5));
  EXPECT_EQ(queued.size(), 1u);

  // A running period tells nothing; its end does.
  info->UpdateBy(Vip(2, 0, kNow + 3));
  EXPECT_EQ(queued.size(), 1u);
  // Four seconds pass the end set three seconds ahead. The timer queues this notice without a new
  // record.
  RunFor(4.0, 0.5);
  EXPECT_EQ(queued.size(), 2u);
}

TEST_F(VipCategoryTest, AnEndTimeBeyondTheCalendarStartsNoTimer) {
  ZovTest::LogCapture log;
  // The largest 64-bit value stands for an end time that no timer can be set for. The record must
  // still be taken, with a log line that names the field.
  Post({Vip(2, 0, std::numeric_limits<int64_t>::max())});
  // Being active depends on a running timer, while the reported fact compares the end time with
  // the clock. This is where the two answers differ.
  EXPECT_FALSE(Manager::VIP::IsActive());
  EXPECT_TRUE(log.Contains("vip_end_time"));
  EXPECT_EQ(facts.back(), "VIP on") << "an end that far ahead has not passed";
}

TEST_F(VipCategoryTest, VipChatRunsUntilItsOwnEndTime) {
  struct Case {
    int64_t chatEnd;
    bool enabled;
  } cases[] = {{kNow + 10, true}, {kNow, true}, {kNow - 1, false}, {0, false}};
  // The end second itself still counts: chat is open at kNow and closed with an end of kNow - 1.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chatEnd);
    Post({Vip(2, 0, 0, c.chatEnd)});  // no VIP period at all
    EXPECT_EQ(Manager::VIP::IsVipChatEnable(), c.enabled);
  }
}

TEST_F(VipCategoryTest, OutgoingRecordsAndChatCarryTheVipState) {
  Post({Vip(4, 30, kNow + 100)});
  P::Commander patch;
  // The patch is a record built outside the store. This call fills it from the current state, so
  // sending it back does not reset the VIP fields to 0.
  patch.SetDefaultByTargetData();
  EXPECT_EQ(patch.vip_grade, 4);
  EXPECT_EQ(patch.vip_exp, 30);
  EXPECT_EQ(patch.vip_end_time, kNow + 100);
  // The seam has to be set before it can be called, hence ASSERT and not EXPECT.
  ASSERT_TRUE(T::DataChat::Seams().LocalSender);
  EXPECT_EQ(T::DataChat::Seams().LocalSender().VIP, 4);
}

TEST_F(VipCategoryTest, FreeBoxWaitsForItsTimeAndSpecialBoxesAreTheRecordsList) {
  const auto privilege = Manager::VIP::Privilege();
  EXPECT_FALSE(privilege->IsPurchasedSpecialBox(1)) << "no list before the first record";
  auto extra = std::make_shared<P::AccountExtraInfo>();
  // An account record without privilege data answers false, meaning no change, and leaves the
  // privilege as it was.
  EXPECT_FALSE(privilege->UpdateBy(extra)) << "no privilege in the record";

  auto info = std::make_shared<P::VIPPrivilegeInfo>();
  // A time of 0 lies in the past, so the box can be taken at once.
  info->next_free_box_time = 0;
  info->special_box_purchase_list = {1, 3};
  extra->vip_privilege_info = info;
  // The privilege data arrives here inside the account record. Further down it is posted on its
  // own, and the target accepts both ways.
  Post({extra});
  EXPECT_TRUE(privilege->IsCanReceiveFreeBox());
  EXPECT_TRUE(privilege->IsPurchasedSpecialBox(3));
  EXPECT_FALSE(privilege->IsPurchasedSpecialBox(2));
  // The addresses are compared, not the contents: the target points into the record's own list and
  // holds no copy.
  EXPECT_EQ(privilege->PurchasedSpeceialBoxKeys.get(), &info->special_box_purchase_list);

  auto wait = std::make_shared<P::VIPPrivilegeInfo>();
  wait->next_free_box_time = kNow + 5;
  Post({wait});
  EXPECT_FALSE(privilege->IsCanReceiveFreeBox());
  EXPECT_FALSE(privilege->IsPurchasedSpecialBox(3)) << "the new record's list";
  // Six seconds pass the waiting time of five; the box becomes free by the clock, with no further
  // record.
  RunFor(6.0, 0.5);
  EXPECT_TRUE(privilege->IsCanReceiveFreeBox());
}

TEST_F(VipCategoryTest, ProductListsRebuildEachKindFromItsRecord) {
  // KIND 1 becomes a Point product and KIND 2 an Active one. Row 13, with KIND 3 and IS_VIP 0,
  // appears in neither list and is not among the four products counted below.
  Table::Manager::store_consume.LoadTable(
      R"([{"KEY":11,"_NAME":501,"_DESC":601,"KIND":1,"IS_SELL":1,"ITEM":7001,"SORT":2,"VALUE":10,"CASH":50,"IS_VIP":2},
          {"KEY":12,"_NAME":502,"_DESC":602,"KIND":2,"IS_SELL":0,"ITEM":7002,"SORT":1,"VALUE":1,"CASH":90,"IS_VIP":1},
          {"KEY":13,"_NAME":503,"_DESC":603,"KIND":3,"IS_SELL":1,"ITEM":7003,"SORT":3,"VALUE":1,"CASH":10,"IS_VIP":0}])",
      false);
  // Item 8999 has no row in item_base, so product 22 is dropped with a log line and the store
  // keeps 21 and 23.
  Table::Manager::store_vip_limit.LoadTable(
      R"([{"KEY":21,"VIP":3,"SORT":1,"ITEM":8001,"NUM":2,"LIMIT":5,"CASH":300,"DISCOUNT_RATE":20},
          {"KEY":22,"VIP":4,"SORT":2,"ITEM":8999,"NUM":1,"LIMIT":1,"CASH":100,"DISCOUNT_RATE":0},
          {"KEY":23,"VIP":5,"SORT":3,"ITEM":7002,"NUM":1,"LIMIT":2,"CASH":100,"DISCOUNT_RATE":0}])",
      false);
  Table::Manager::item_base.LoadTable(
      R"([{"KEY":8001,"_NAME":701,"_DESC":801},{"KEY":7002,"_NAME":702,"_DESC":802}])", false);

  // The VIP store first, so item 7002 matches a store product before its activation item.
  ZovTest::LogCapture log;
  // The map gives the number bought by table key, the key written as text. Product 21 has 4; 23 is
  // not in the map and stays at 0.
  Post({std::make_shared<P::StoreVIPInformation>(std::map<std::string, int32_t>{{"21", 4}})});
  EXPECT_TRUE(log.Contains("8999"));
  auto inventory = std::make_shared<P::Inventory>();
  inventory->items["a"] = P::Item{};
  // The item key is text in the inventory but a number in the product table, so owning 7001
  // depends on the two being matched.
  inventory->items["a"].item_id = "7001";
  inventory->items["a"].amount = 3;
  Post({inventory});

  // The list is shared and not copied: the same pointer is read again after later records and
  // shows their changes. The order is store products first, then the Point and Active items.
  const auto products = Manager::VIP::VIPProducts();
  ASSERT_EQ(products->size(), 4u);
  const T::VIPProduct& store = (*products)[0];
  EXPECT_EQ(store.tableKey, "21");
  // Name comes from the item_base row of item 8001, while grade, limit and discount come from the
  // store row.
  EXPECT_EQ(store.name, 701);
  EXPECT_EQ(store.restrictiveVIPGrade, 3);
  EXPECT_EQ(store.limitCount, 5);
  EXPECT_EQ(store.saleCount, 4);
  EXPECT_EQ(store.discountRate, 20);
  EXPECT_EQ((*products)[1].saleCount, 0) << "no count bought";

  const auto points = Manager::VIP::GetVipItemsByType(T::EnumVIPProductType::Point);
  ASSERT_EQ(points.size(), 1u);
  EXPECT_EQ(points[0].tableKey, "11");
  EXPECT_TRUE(points[0].isSell);
  // IS_VIP 2 in the row selects the SVIP view.
  EXPECT_EQ(points[0].viewType, T::EnumVIPProductView::SVIP);
  EXPECT_EQ(points[0].bundleCount, 10);
  EXPECT_TRUE(points[0].isOwned);
  EXPECT_EQ(points[0].owndedCount, 3);
  const auto actives = Manager::VIP::GetVipItemsByType(T::EnumVIPProductType::Active);
  ASSERT_EQ(actives.size(), 1u);
  EXPECT_FALSE(actives[0].isOwned);
  // A store_consume row has no LIMIT column here, and limitCount then reads -1, which keeps it
  // apart from a limit of 0.
  EXPECT_EQ(actives[0].limitCount, -1);

  // Item counts: the first product of an item decides; a store product is left alone.
  Post({std::make_shared<P::Items>(std::map<std::string, int32_t>{{"7001", 0}, {"7002", 9}})});
  // A count of 0 clears the ownership that the inventory had set.
  EXPECT_FALSE(Manager::VIP::GetVipItemsByType(T::EnumVIPProductType::Point)[0].isOwned);
  // Item 7002 belongs to store product 23 and to Active product 12. The search stops at 23, which
  // comes first and takes no item counts, so the 9 reaches neither.
  EXPECT_EQ(Manager::VIP::GetVipItemsByType(T::EnumVIPProductType::Active)[0].owndedCount, 0);
  EXPECT_EQ((*products)[1].owndedCount, 0);

  Post({std::make_shared<P::StoreVIPBuyList>(std::map<std::string, int32_t>{{"23", 2}, {"11", 7}})});
  // Purchase counts apply to store products only. Key 11 is that of the Point item, and its count
  // of 7 is ignored.
  EXPECT_EQ((*products)[1].saleCount, 2);
  EXPECT_EQ(Manager::VIP::GetVipItemsByType(T::EnumVIPProductType::Point)[0].saleCount, 0)
      << "a key of no store product changes nothing";

  // A new inventory replaces the items and keeps the store.
  Post({std::make_shared<P::Inventory>()});
  // Two store products and two items again: the items were rebuilt, not added a second time.
  EXPECT_EQ(products->size(), 4u);
  EXPECT_FALSE(Manager::VIP::GetVipItemsByType(T::EnumVIPProductType::Point)[0].isOwned);
}

}  // namespace
