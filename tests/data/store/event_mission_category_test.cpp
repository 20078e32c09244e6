// The Event, Mission, FundCenter and Store categories: every container under
// its target key, the order in which shared records reach them, what a reset
// leaves behind, the accessors that read or write inside a target, and the
// sector-achievement targets that the popups and the map read.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/records/account_records.h"
#include "data/records/guidance_records.h"
#include "data/records/mission_records.h"
#include "data/state/commander/store_targets.h"
#include "data/state/progress/event_targets.h"
#include "data/state/progress/fund_center_targets.h"
#include "data/state/progress/mission_targets.h"
#include "data/store/categories/event.h"
#include "data/store/categories/fund_center.h"
#include "data/store/categories/mission.h"
#include "data/store/categories/store.h"
#include "data/tables/event_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/map_tables.h"
#include "support/loop_fixture.h"

namespace {

using Zov::Data::Manager;
namespace P = Zov::Data::Source::Packet;
namespace T = Zov::Data::Target;

// Gives each test a freshly reset data manager that already holds an account with server_id 7, so
// sector 7 is the "own sector" in the area tests. Follow gathers notifications into `log` by name,
// in the order they arrive, and most tests compare that whole list, so a missing, extra or
// reordered notification shows up. Records go in through Post as one batch, the way
// UpdateSourceData takes them.
class EventMissionCategoryTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    Manager::Reset();
    auto account = std::make_shared<P::Account>();
    // The clear-mission test expects this number as SectorId, and the area-history test uses 7 and
    // 9 as own and other sector, so changing it means changing those too.
    account->server_id = 7;
    Post({account});
  }
  void TearDown() override {
    // The table rows are static and sit outside the data manager, so Manager::Reset in the next
    // SetUp is not what empties them. Areas loaded by LoadAreas would otherwise still be there for
    // a later test.
    Zov::Table::Manager::map_area.dicData.Clear();
    LoopFixture::TearDown();
  }
  static void Post(const std::vector<std::shared_ptr<Zov::Data::ISourceData>>& records) {
    Manager::UpdateSourceData(records);
  }
  // Appends "<name>" to `log` whenever the container of TTarget notifies.
  template <class TTarget>
  Zov::Data::Callback<TTarget> Follow(const std::string& name) {
    // The lambda ignores the target it is given and records just the name. It captures `this`, so
    // it must not run after the fixture is gone.
    auto callback = Zov::Data::MakeCallback<TTarget>([this, name](const std::shared_ptr<TTarget>&) { log.push_back(name); });
    Manager::AddOnChangeTargetDataCallback<TTarget>(callback);
    kept.push_back(callback);
    return callback;
  }
  // With an empty `param` the "name" entry is left out altogether, not stored as an empty text, so
  // reading it with at("name") would throw.
  static P::SectorAchievementPopupData Popup(const std::string& id, const std::string& param = "") {
    P::SectorAchievementPopupData popup;
    popup.mission_id = id;
    if (!param.empty()) popup.message_param["name"] = param;
    return popup;
  }
  // Fetches the list from the manager on each call and keeps its order, so a comparison checks
  // positions as well as membership.
  static std::vector<std::string> PopupIds() {
    std::vector<std::string> ids;
    for (const auto& information : Manager::Mission::SectorAchievementPopupList()->PopupInformations) {
      ids.push_back(information.MissionId);
    }
    return ids;
  }
  // Areas 1 (always open), 2 and 3 (mission 501), 4 (mission 502).
  static void LoadAreas() {
    // A failed ASSERT leaves only this function, not the test that called it. Key 0 marks the area
    // that needs no mission, and 501 appears twice so that one mission opens two areas.
    ASSERT_TRUE(Zov::Table::Manager::map_area.LoadTable(
        R"([{"KEY":1,"SECTOR_ACHIEVEMENT_KEY":0},{"KEY":2,"SECTOR_ACHIEVEMENT_KEY":501},
            {"KEY":3,"SECTOR_ACHIEVEMENT_KEY":501},{"KEY":4,"SECTOR_ACHIEVEMENT_KEY":502}])",
        false));
  }

  // Tests clear this between steps, so that each comparison covers just the posts made since.
  std::vector<std::string> log;
  // Holds the callbacks for as long as the fixture lives. The element type is erased to const void
  // so that callbacks for different target classes fit in one vector.
  std::vector<std::shared_ptr<const void>> kept;
};

// The key texts are what screens look targets up by; each must hold a fresh
// target of its class from the start.
TEST_F(EventMissionCategoryTest, EveryContainerIsRegisteredUnderItsTargetKeyWithAFreshTarget) {
  const std::vector<std::string> keys = {
      // Event, in creation order
      "Zov.Data.Target.EveneCenter", "Zov.Data.Target.EventStructureForPersonalData",
      "Zov.Data.Target.EventStructureForSectorData", "Zov.Data.Target.EventStructureForJourneyWarData",
      "Zov.Data.Target.EventStructureForRebelStrikesBackData", "Zov.Data.Target.EventStructureForUnidentifiedSignalData",
      "Zov.Data.Target.EventStructureForNocturnFestaStore", "Zov.Data.Target.EventCouncilWarData",
      "Zov.Data.Target.TargetEventCollect", "Zov.Data.Target.PrisonerEventInfo", "Zov.Data.Target.JourneyWarRankingData",
      "Zov.Data.Target.EventStructureForSNSFavoriteData", "Zov.Data.Target.EventStructureForOccupationPlanetWarData",
      "Zov.Data.Target.EventStructureForDarkZoneData", "Zov.Data.Target.EventStructureForDarkZoneDeepData",
      "Zov.Data.Target.OnNotifyEventDarkZoneRefreshEnemyData", "Zov.Data.Target.OnNotifyEventDarkZoneScoutData",
      "Zov.Data.Target.OnNotifyEventDarkZoneDeepScoutData", "Zov.Data.Target.OnDarkZoneBattleResultData",
      "Zov.Data.Target.OnRoamerReward", "Zov.Data.Target.OnRoamerRewardCount", "Zov.Data.Target.OnRewardCenterMenu",
      "Zov.Data.Target.OnRewardWelcomeCheck", "Zov.Data.Target.OnEventPersonalRewardNotifyData",
      "Zov.Data.Target.OccupationPlanetInfo", "Zov.Data.Target.OnOccupationPlanetEventInfo",
      "Zov.Data.Target.OccupationPlanetStatusData", "Zov.Data.Target.EventSectorDefense",
      "Zov.Data.Target.TargetEventSectorProject",
      // Mission
      "Zov.Data.Target.Missions", "Zov.Data.Target.PlatformMissions", "Zov.Data.Target.AttendancecheckNotify",
      "Zov.Data.Target.AttendanceRewardNotify", "Zov.Data.Target.WelcomeRewardNotify",
      "Zov.Data.Target.OnlineRewardCaptainInfo", "Zov.Data.Target.FriendInviteInfo",
      "Zov.Data.Target.NotifyFriendInvitationMissionInfo", "Zov.Data.Target.AttendanceInfo",
      "Zov.Data.Target.TargetSectorAchievementLogs", "Zov.Data.Target.TargetSectorAchievementMissions",
      "Zov.Data.Target.TargetSectorAchievementAlarm", "Zov.Data.Target.TargetSectorAchievementHistory",
      "Zov.Data.Target.TargetSectorAchievementAreaHistoryList", "Zov.Data.Target.TargetSectorAchievementPopupList",
      "Zov.Data.Target.OnNotifyUpdateSevenDaysMissionsData", "Zov.Data.Target.OnNotifyUpdateDailyMissionsData",
      "Zov.Data.Target.OnReceiveAttendanceReward", "Zov.Data.Target.TargetSectorAchievementClearMission",
      "Zov.Data.Target.TargetUpdateSectorAchievementAreaHistory",
      // FundCenter
      "Zov.Data.Target.OnFundCenterMenu", "Zov.Data.Target.OnFundCenterBankList",
      "Zov.Data.Target.OnFundCenterAdvanceAuthList", "Zov.Data.Target.OnFundCenterBeginnerPayList",
      "Zov.Data.Target.OnFundCenterContinuePayList", "Zov.Data.Target.OnFundCenterDateBonusList",
      "Zov.Data.Target.OnFundCenterBuildingList", "Zov.Data.Target.OnFundCenterAttendanceBookList",
      "Zov.Data.Target.OnFundCenterRecordPayList", "Zov.Data.Target.OnFundCenterVoyageLogList",
      "Zov.Data.Target.OnFundCenterReward", "Zov.Data.Target.OnFundCenterBankBuy",
      "Zov.Data.Target.OnFundCenterBankWithdraw",
      // Store
      "Zov.Data.Target.StoreResource", "Zov.Data.Target.StoreInventory", "Zov.Data.Target.StoreBuff",
      "Zov.Data.Target.StoreConsume", "Zov.Data.Target.CreditStoreProductList",
      "Zov.Data.Target.PackageStoreProductList", "Zov.Data.Target.PackageStoreFreebox",
      "Zov.Data.Target.TimeBoxListData"};
  // Adds up to 70, one term per category in the order of the list above. A key dropped from the
  // list by accident fails here instead of silently going unchecked; a new container needs both
  // its key and its term raised.
  EXPECT_EQ(keys.size(), 29u + 20u + 13u + 8u);
  for (const auto& key : keys) {
    const auto container = Manager::GetManagedData(key);
    // This has to be an ASSERT because the next lines dereference the container. The checks after
    // it are EXPECTs, so one wrong key or empty container does not hide the results for the rest.
    ASSERT_NE(container, nullptr) << key;
    EXPECT_EQ(container->Key(), key);
    EXPECT_NE(container->Data(), nullptr) << key;
  }
}

// One record feeds every container that takes it, each told once, in the
// order in which the categories made them.
TEST_F(EventMissionCategoryTest, ASharedRecordReachesItsContainersInCreationOrder) {
  // The subscriptions are deliberately not in the expected order: "missions" is followed before
  // "voyage log" but is told after it below. The order therefore comes from the containers, not
  // from who subscribed first.
  Follow<T::Missions>("missions");
  Follow<T::OnNotifyUpdateSevenDaysMissionsData>("seven days");
  Follow<T::OnFundCenterVoyageLogList>("voyage log");
  Follow<T::TargetSectorAchievementAlarm>("alarm");
  Follow<T::TargetSectorAchievementHistory>("history");
  Follow<T::TargetSectorAchievementAreaHistoryList>("area list");
  Follow<T::TargetSectorAchievementClearMission>("clear");
  Follow<T::TargetUpdateSectorAchievementAreaHistory>("area update");
  // The record is default-made, which shows that these two containers notify for the record type
  // even when nothing was put in it.
  Post({std::make_shared<P::SocketSevenDaysMissionDatas>()});
  EXPECT_EQ(log, (std::vector<std::string>{"missions", "seven days"}));

  log.clear();
  // The mission lists take a voyage-log list only with its product.
  Post({std::make_shared<P::FundCenterVoyageLogList>(std::vector<P::FundCenterVoyageLogProduct>(1))});
  EXPECT_EQ(log, (std::vector<std::string>{"voyage log", "missions"})) << "the fund centre is made before missions";

  // The area list only changes for area missions, which need map rows.
  LoadAreas();
  log.clear();
  // Mission ids travel as text while the map rows hold numbers: "501" here has to match
  // SECTOR_ACHIEVEMENT_KEY 501 in the rows for areas 2 and 3.
  P::SectorAchievementMissionRewardStateData reward;
  reward.mission_id = "501";
  Post({std::make_shared<P::SourceSectorAchievementMissionState>(
      std::vector<P::SectorAchievementMissionRewardStateData>{reward}, std::vector<std::string>{})});
  EXPECT_EQ(log, (std::vector<std::string>{"alarm", "history", "area list"}));

  log.clear();
  // The same reward in a clear record reaches a different pair of containers from the state record
  // above; neither the alarm nor the history is told.
  Post({std::make_shared<P::SourceSectorAchievementClearMission>(
      std::vector<P::SectorAchievementMissionRewardStateData>{reward}, std::vector<std::string>{})});
  EXPECT_EQ(log, (std::vector<std::string>{"clear", "area update"}));
  const auto update = Manager::GetTargetData<T::TargetUpdateSectorAchievementAreaHistory>();
  // The record carries no sector of its own, so the 7 is the server_id of the account posted in
  // SetUp.
  EXPECT_EQ(update->SectorId, 7);
  // Mission 501 stands in the rows for areas 2 and 3. The always open area 1 is absent because
  // this target lists what the notice opened, unlike the area history, which includes it.
  EXPECT_EQ(update->OpenAreaIds, (std::vector<int32_t>{2, 3}));

  // A clear notice that names nothing, or only missions that open no area.
  log.clear();
  // "999" matches no row and "x" is not a number. The two posts together yield a single "clear"
  // and no "area update", yet the ids held by `update` go from {2, 3} to empty, so that target can
  // change without telling its subscribers.
  Post({std::make_shared<P::SourceSectorAchievementClearMission>()});
  Post({std::make_shared<P::SourceSectorAchievementClearMission>(std::vector<P::SectorAchievementMissionRewardStateData>{},
                                                                  std::vector<std::string>{"999", "x"})});
  EXPECT_EQ(log, (std::vector<std::string>{"clear"}));
  EXPECT_TRUE(update->OpenAreaIds.empty());
}

TEST_F(EventMissionCategoryTest, AResetReplacesEveryTargetAndLeavesOldSubscribersBehind) {
  // The centre keeps an event only when event_base has its row.
  ASSERT_TRUE(Zov::Table::Manager::event_base.LoadTable(R"([{"KEY":7}])", false));
  // Builds a new record on each call, so the post after the reset does not reuse the object from
  // before it. Event code 7 matches the row just loaded; without that match the centre would stay
  // empty and the size checks would fail.
  const auto lobby = [] {
    auto record = std::make_shared<P::EveneLobby>();
    record->emplace_back().event_code = 7;
    return record;
  };
  // Keeping these pointers also keeps the old targets alive across the reset. A new target
  // therefore cannot land on the same address, which makes the inequality checks below reliable.
  const auto center = Manager::Event::EventCenter();
  const auto credit = Manager::Store::CreditStoreProduct();
  Follow<T::EveneCenter>("center");
  Follow<T::CreditStoreProductList>("credit");
  Post({lobby(), std::make_shared<P::CreditStoreProductList>()});
  EXPECT_EQ(log, (std::vector<std::string>{"center", "credit"}));
  ASSERT_EQ(center->Events().size(), 1u);

  Manager::Reset();
  // Cleared after the reset, so the later check for an empty log speaks only about posts made to
  // the new containers.
  log.clear();
  const auto freshCenter = Manager::Event::EventCenter();
  const auto freshCredit = Manager::Store::CreditStoreProduct();
  ASSERT_NE(freshCenter, nullptr);
  ASSERT_NE(freshCredit, nullptr);
  EXPECT_NE(freshCenter, center);
  EXPECT_NE(freshCredit, credit);
  EXPECT_TRUE(freshCenter->Events().empty()) << "no events in the new centre";
  // A null last record means the new target has not taken over the record that its predecessor
  // received.
  EXPECT_EQ(freshCredit->Last<P::CreditStoreProductList>(), nullptr);

  // The same two records as before the reset. The new centre does take the event, so the empty log
  // means that the old subscriptions are gone, not that the records were refused.
  Post({lobby(), std::make_shared<P::CreditStoreProductList>()});
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(freshCenter->Events().size(), 1u);
  // TearDown clears only map_area, so this test removes its own event rows.
  Zov::Table::Manager::event_base.dicData.Clear();
}

TEST_F(EventMissionCategoryTest, SettersReplaceTheTargetAndTellSubscribersWithTheNewObject) {
  std::vector<std::shared_ptr<T::OnFundCenterMenu>> menus;
  // Collects the object itself where Follow would record only a name, because the test must show
  // which target the subscribers are handed.
  const auto callback = Zov::Data::MakeCallback<T::OnFundCenterMenu>(
      [&menus](const std::shared_ptr<T::OnFundCenterMenu>& menu) { menus.push_back(menu); });
  Manager::AddOnChangeTargetDataCallback<T::OnFundCenterMenu>(callback);
  const auto other = std::make_shared<T::OnFundCenterMenu>();
  Manager::FundCenter::Menu(other);
  // One entry proves two things: the setter notified exactly once, and it passed the new object
  // and not the one it replaced.
  EXPECT_EQ(menus, (std::vector<std::shared_ptr<T::OnFundCenterMenu>>{other}));
  EXPECT_EQ(Manager::FundCenter::Menu(), other);
  EXPECT_EQ(Manager::GetTargetData<T::OnFundCenterMenu>(), other);

  // The same through a Mission setter: records then reach the new object.
  const auto invite = std::make_shared<T::FriendInviteInfo>();
  // Getter and setter share a name and differ only by the argument, so the call with `invite`
  // writes and the empty call further down reads.
  Manager::Mission::FriendInviteInfo(invite);
  // The two trailing text lists are easy to swap: the first becomes RewardAlarmList, the second
  // invite_gain_reward_step. Their different lengths here would expose a mix-up.
  Post({std::make_shared<P::FriendInvite>("CODE", std::vector<P::FriendInfo>{}, nullptr,
                                          std::vector<std::string>{"a"}, std::vector<std::string>{"1", "2"})});
  // The record was written into the installed object, not into a replacement, which is why the
  // fields can be read through `invite`.
  EXPECT_EQ(Manager::Mission::FriendInviteInfo(), invite);
  EXPECT_EQ(invite->InvitationCode, "CODE");
  EXPECT_EQ(invite->RewardAlarmList, (std::vector<std::string>{"a"}));
  EXPECT_EQ(invite->invite_gain_reward_step, (std::vector<std::string>{"1", "2"}));
}

// After an invitation registration the held invitation is posted again with
// the new mentor: everything else comes back as it was.
TEST_F(EventMissionCategoryTest, TheFriendInvitationPostedAgainTakesTheNewMentorAndKeepsTheRest) {
  // Two entries, so that a copy which kept only the first friend would be noticed when index 1 is
  // read at the end.
  std::vector<P::FriendInfo> invited(2);
  invited[0].account_id = "a1";
  invited[1].account_id = "a2";
  Post({std::make_shared<P::FriendInvite>("CODE", invited, nullptr, std::vector<std::string>{"alarm"},
                                          std::vector<std::string>{"1"})});
  auto mentor = std::make_shared<P::FriendInfo>();
  mentor->account_id = "m1";
  const auto held = Manager::Mission::FriendInviteInfo();
  // Combines the held target's fields with the mentor passed in and returns a new record. Nothing
  // changes in the store until that record is posted, which the next check confirms.
  const auto record = Manager::ToSourceFriendInviteData(*held, mentor);
  EXPECT_EQ(held->MentorInformation, nullptr) << "the target itself is unchanged";
  Post({record});
  // Fetched again after the post, so the test holds whether the manager updates the target in
  // place or swaps it.
  const auto after = Manager::Mission::FriendInviteInfo();
  ASSERT_NE(after->MentorInformation, nullptr);
  EXPECT_EQ(after->MentorInformation->account_id, "m1");
  EXPECT_EQ(after->InvitationCode, "CODE");
  ASSERT_EQ(after->InvitationList.size(), 2u);
  EXPECT_EQ(after->InvitationList[1].account_id, "a2");
  EXPECT_EQ(after->RewardAlarmList, (std::vector<std::string>{"alarm"}));
  EXPECT_EQ(after->invite_gain_reward_step, (std::vector<std::string>{"1"}));
}

TEST_F(EventMissionCategoryTest, TheRoamerCountFollowsItsRecordsAndIsWrittenWithoutCallbacks) {
  Follow<T::OnRoamerRewardCount>("roamer");
  EXPECT_EQ(Manager::Event::RoamerRewardCount(), 0);
  // The count has two sources, the account extras and its own record type, and either one updates
  // the target and notifies.
  auto extra = std::make_shared<P::AccountExtraInfo>();
  extra->roamer_touch_count = 3;
  Post({extra});
  EXPECT_EQ(Manager::Event::RoamerRewardCount(), 3);
  // The record's number replaces the count and is not added to it: 3 followed by 4 gives 4, not 7.
  Post({std::make_shared<P::RoamerRewardCount>(4)});
  EXPECT_EQ(Manager::Event::RoamerRewardCount(), 4);
  EXPECT_EQ(log, (std::vector<std::string>{"roamer", "roamer"}));

  // Writes the number inside the existing target, so the log stays at two entries. Setters that
  // install a whole new target, such as FundCenter::Menu, do notify.
  Manager::Event::RoamerRewardCount(0);
  EXPECT_EQ(Manager::Event::RoamerRewardCount(), 0);
  EXPECT_EQ(log.size(), 2u) << "the daily reset writes the count in place";
}

TEST_F(EventMissionCategoryTest, AreaHistoriesAreKeptPerSectorAndOnlyTheOwnSectorFollowsTheMissionStates) {
  LoadAreas();
  // A sector without a history gives null, not an empty history, so callers have to check before
  // reading.
  EXPECT_EQ(Manager::Mission::GetSectorAchievementAreaHistory(7), nullptr);

  // Another sector: its history is made, the own sector stays without one.
  Post({std::make_shared<P::SourceSectorAchievementAreaMission>(9, std::vector<std::string>{"502", "oops"})});
  const auto other = Manager::Mission::GetSectorAchievementAreaHistory(9);
  ASSERT_NE(other, nullptr);
  EXPECT_EQ(other->SectorId, 9);
  EXPECT_EQ(other->OpenAreaIds, (std::vector<int32_t>{1, 4})) << "area 1 needs no mission";
  EXPECT_TRUE(other->IsOpenArea(4));
  EXPECT_FALSE(other->IsOpenArea(2));
  EXPECT_EQ(Manager::Mission::GetSectorAchievementAreaHistory(7), nullptr);

  // Mission states open areas of the own sector only; a key that opens no
  // area, or one already taken, changes nothing.
  const auto list = Manager::GetTargetData<T::TargetSectorAchievementAreaHistoryList>();
  P::SectorAchievementMissionRewardStateData reward;
  reward.mission_id = "501";
  // UpdateBy is called directly, bypassing the manager, to see its return value: true when
  // something changed. Mission 501 comes in both lists, yet areas 2 and 3 end up in the history
  // once each.
  EXPECT_TRUE(list->UpdateBy(std::make_shared<P::SourceSectorAchievementMissionState>(
      std::vector<P::SectorAchievementMissionRewardStateData>{reward}, std::vector<std::string>{"501"})));
  // 501 has already been taken and 777 opens no area, so the call reports no change.
  EXPECT_FALSE(list->UpdateBy(std::make_shared<P::SourceSectorAchievementMissionState>(
      std::vector<P::SectorAchievementMissionRewardStateData>{reward}, std::vector<std::string>{"777"})));
  const auto mine = Manager::Mission::GetSectorAchievementAreaHistory(7);
  ASSERT_NE(mine, nullptr);
  // The history for sector 7 did not exist until the first accepted state made it. It begins with
  // the always open area 1, then gains 2 and 3 from mission 501.
  EXPECT_EQ(mine->OpenAreaIds, (std::vector<int32_t>{1, 2, 3}));
  EXPECT_EQ(other->OpenAreaIds, (std::vector<int32_t>{1, 4}));

  // The own sector's area list replaces what the states had gathered.
  Post({std::make_shared<P::SourceSectorAchievementAreaMission>(7, std::vector<std::string>{})});
  // An area list without missions cuts {1, 2, 3} back to {1}. The change shows through `mine`, so
  // the existing history object is rewritten in place.
  EXPECT_EQ(mine->OpenAreaIds, (std::vector<int32_t>{1}));
  EXPECT_TRUE(list->UpdateBy(std::make_shared<P::SourceSectorAchievementMissionState>(
      std::vector<P::SectorAchievementMissionRewardStateData>{}, std::vector<std::string>{"502"})));
  // Mission 502 adds area 4 to the shortened list. Areas 2 and 3 do not return, so the earlier
  // states were really dropped and not just hidden.
  EXPECT_EQ(mine->OpenAreaIds, (std::vector<int32_t>{1, 4}));
}

TEST_F(EventMissionCategoryTest, ThePopupListIsReplacedMergedAndTrimmedByMissionId) {
  // The steps run in order against one list, so each expected `ids` depends on the steps before
  // it; moving or removing a step changes the ones that follow.
  struct Step {
    const char* what;
    std::shared_ptr<Zov::Data::ISourceData> record;
    std::vector<std::string> ids;
    std::string nameOfSecond;  // the second entry's "name" parameter, when it has one
  };
  // Removals go in through the constructor and additions through a field, so the lambda hides that
  // difference from the table below.
  auto add = [](std::vector<P::SectorAchievementPopupData> popups, std::vector<std::string> removed) {
    auto record = std::make_shared<P::SourceSectorAchievementAddPopupList>(std::move(removed));
    record->AddPopups = std::move(popups);
    return record;
  };
  // Ids keep arrival order and are not sorted, hence "30" before "4". In the second step "4" stays
  // at index 1 while its name goes from "first" to "second", and "5" goes to the end. In the
  // third, "6" is both added and removed; removing first would have left it in the list.
  const std::vector<Step> steps = {
      {"set", std::make_shared<P::SourceSectorAchievementSetPopupList>(
                  std::vector<P::SectorAchievementPopupData>{Popup("30"), Popup("4", "first"), Popup("100")}),
       {"30", "4", "100"}, "first"},
      {"add merges by id, appends new ones", add({Popup("4", "second"), Popup("5")}, {}), {"30", "4", "100", "5"},
       "second"},
      {"removals after additions, unknown ids ignored", add({Popup("6")}, {"30", "77", "6", "5"}), {"4", "100"}, ""},
      {"set with nothing empties", std::make_shared<P::SourceSectorAchievementSetPopupList>(), {}, ""},
  };
  for (const auto& step : steps) {
    Post({step.record});
    EXPECT_EQ(PopupIds(), step.ids) << step.what;
    // An empty text skips the check. After the third step the second entry is "100", which has no
    // "name", and after the last step there is no second entry, so at() would throw in both cases.
    if (!step.nameOfSecond.empty()) {
      const auto& second = Manager::Mission::SectorAchievementPopupList()->PopupInformations.at(1);
      EXPECT_EQ(second.MessageParam.at("name"), step.nameOfSecond) << step.what;
    }
  }
}

// A live notice carries only the current index: the read mark comes from the
// log the store holds.
TEST_F(EventMissionCategoryTest, ALiveLogIndexKeepsTheReadMarkOfTheHeldLog) {
  // The meaning of the first argument depends on the form: with two numbers it is the read mark,
  // with one it is the current index. The second post therefore moves the current index to 20 and
  // leaves the read mark at 12.
  Post({std::make_shared<P::SourceSectorAchievementLogIndex>(12, 15)});
  Post({std::make_shared<P::SourceSectorAchievementLogIndex>(20)});
  const auto logs = Manager::Mission::SectorAchievementLogs();
  EXPECT_EQ(logs->LastReadLogIndex, 12);
  EXPECT_EQ(logs->CurrentLogIndex, 20);
}

}  // namespace
