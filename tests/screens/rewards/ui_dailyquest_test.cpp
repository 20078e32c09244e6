// The daily quests in the reward centre: the day's missions with claimable
// ones first, points counted once a mission is claimed, the point bar's boxes
// at and between their thresholds (a claimed grade empty even below its
// points), a box claim that opens again after a refusal, a locked box's
// preview, one mission claim at a time, the countdown with no timer, and a
// line handed out again for another mission.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "data/records/mission_records.h"
#include "data/state/progress/mission_entry.h"
#include "data/store/manager.h"
#include "data/tables/event_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/mission_tables.h"
#include "data/tables/reward_tables.h"
#include "platform/engine/messages.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "support/fake_http_client.h"
#include "support/web_call_data.h"
#include "screens/base/module/module_page_seams.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_progress_bar.h"
#include "screens/rewards/ui_dailyquest.h"
#include "screens/rewards/ui_module_reward_center.h"
#include "screens/rewards/ui_popup_daily_quest_item_info.h"
#include "screens/rewards/ui_reward_popups.h"
#include "ui/widgets/common/common_fixture.h"

namespace DailyquestTest {
namespace {

using Engine::Ref;
namespace RC = Zov::Scene::Ui::Content::Module::RewardCenter;
namespace Tables = Zov::Table;
using V = std::vector<std::string>;
using State = RC::QuestProgress::UiFrameQuestProgressItem::eState;
constexpr const char* kMissionList = "/api/user/account/mission/mission_list";
constexpr const char* kBoxReward = "/api/user/reward/dailymission/reward";
constexpr const char* kMissionReward = "/api/user/reward/dailymission/get_reward";

// id, value, flags (1 in progress, 2 ready, 3 complete, 4 passed).
std::string MissionList(const std::vector<std::tuple<int, int, int>>& missions, const std::string& claimed) {
  std::string list;
  for (const auto& [id, value, flags] : missions) {
    list += (list.empty() ? "" : ",") + std::string(R"({"mission_id":")") + std::to_string(id) + R"(","value":)" +
            std::to_string(value) + R"(,"flags":)" + std::to_string(flags) + "}";
  }
  return R"({"status":0,"mission":{"daily_mission":[)" + list +
         R"(],"daily_mission_reward":{"daily_level":1,"daily_reward_index":[)" + claimed + "]}}}";
}

class DailyquestFixture : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiModuleRewardCenter", "UiDailyquest", "UiPopupRewardGroupInfo", "UiRewardGroupInfo",
          "UiPopupDailyQuestItemInfo", "MessageBox"});
    auto& module = Zov::Scene::Ui::Content::Module::ModulePageSeams();
    savedSelect = module.ReportTriggerSelect;
    module.ReportTriggerSelect = [](const std::string&) {};
    ASSERT_TRUE(Tables::Manager::event_base.LoadTable(R"([{"KEY":2,"_NAME":101290,"SORT_REWARD":1}])", false));
    // Goal 10 in 10 steps; each mission gives its points once done.
    std::string rows = "[";
    const int points[] = {20, 30, 40, 10, 10, 10};
    for (int i = 0; i < 6; ++i) {
      rows += (i ? "," : "") + std::string(R"({"KEY":)") + std::to_string(i + 1) +
              R"(,"VALUE":10,"REPEAT":10,"GET_POINT":)" + std::to_string(points[i]) + R"(,"_DESC1":101290)" +
              (i == 4 ? R"(,"R3":1500,"SHORT_CUT1":0})" : "}");
    }
    ASSERT_TRUE(Tables::Manager::mission_daily.LoadTable(rows + "]", false));
    ASSERT_TRUE(Tables::Manager::mission_daily_reward.LoadTable(
        R"([{"KEY":11,"LEVEL":1,"GRADE":1,"POINT":20,"R1":100,"REWARD_GROUP":0},)"
        R"({"KEY":12,"LEVEL":1,"GRADE":2,"POINT":50,"REWARD_GROUP":0},)"
        R"({"KEY":13,"LEVEL":1,"GRADE":3,"POINT":100,"R2":300,"REWARD_GROUP":0},)"
        R"({"KEY":21,"LEVEL":2,"GRADE":1,"POINT":10,"REWARD_GROUP":0}])",
        false));
    answers["/api/user/reward/lobby/check"] = R"({"status":0,"event_list":[2],"plural_event_list":[]})";
  }
  void TearDown() override {
    Zov::Scene::Ui::Content::Module::ModulePageSeams().ReportTriggerSelect = savedSelect;
    for (auto* table : std::initializer_list<Tables::ITable*>{&Tables::Manager::event_base,
                                                             &Tables::Manager::mission_daily,
                                                             &Tables::Manager::mission_daily_reward}) {
      table->ResetTable();
    }
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  // The reward centre on its daily quest tab, as the HUD opens it.
  Ref<RC::UiDailyquest> OpenQuests() {
    auto type = Zov::UI_::FrameClassByName(RC::UiModuleRewardCenter::FullName);
    if (!type) return {};
    auto page = Zov::UI_::OpenContent(*type, Zov::UI_::ContentDataOf(std::string("Reward centre")));
    if (!page) return {};
    Engine::Messages::Send(page->sceneObject(), "SetContents", std::string("Dailyquest"));
    Settle();
    auto frame = page.As<RC::UiModuleRewardCenter>()->GetOpened<RC::UiDailyquest>();
    return frame && frame->IsOpened() ? frame : Ref<RC::UiDailyquest>();
  }
  static V Ids(const Ref<RC::UiDailyquest>& quests) {
    V ids;
    for (const auto& line : quests->VisibleItems()) ids.push_back(std::to_string(line->Mission()->MissionId));
    return ids;
  }
  static std::vector<State> States(const Ref<RC::UiDailyquest>& quests) {
    std::vector<State> states;
    for (const auto& box : quests->uiframeQuestProgress->VisibleItems()) states.push_back(box->State());
    return states;
  }

  std::function<void(const std::string&)> savedSelect;
};

TEST_F(DailyquestFixture, MissionsSortClaimableFirstAndOnlyClaimedOnesCountTowardsTheBoxes) {
  // 1 and 2 done (20 + 30 points), 3 ready (40 not yet counted), 4 and 5 in
  // progress (5 further along), 6 past its reward period.
  answers[kMissionList] = MissionList({{1, 10, 3}, {2, 10, 3}, {3, 10, 2}, {4, 2, 1}, {5, 7, 1}, {6, 10, 4}}, "1");
  auto quests = OpenQuests();
  ASSERT_TRUE(quests);
  EXPECT_EQ(Ids(quests), (V{"3", "5", "4", "1", "2", "6"}));
  EXPECT_EQ(quests->labelMyPoint->text(), "My points: 50");
  EXPECT_EQ(quests->VisibleItems()[1]->labelGauge->text(), "70%");
  EXPECT_EQ(quests->VisibleItems()[1]->labelCount->text(), "7/10");
  EXPECT_TRUE(quests->VisibleItems()[0]->buttonReceive->sceneObject()->activeSelf());
  EXPECT_TRUE(quests->VisibleItems()[3]->spriteComplete->sceneObject()->activeSelf());
  // 20 claimed, 50 reached exactly, 100 ahead; the bar at half.
  EXPECT_EQ(States(quests), (std::vector<State>{State::eEMPTY, State::eCANOPEN, State::eLOCK}));
  EXPECT_FLOAT_EQ(quests->uiframeQuestProgress->progressBar->value(), 0.5f);
  const auto& boxes = quests->uiframeQuestProgress->VisibleItems();
  EXPECT_EQ(boxes[1]->spriteBox->spriteName, "icon_box_open");
  EXPECT_TRUE(boxes[0]->spriteOverlay->sceneObject()->activeSelf());
  EXPECT_LT(boxes[0]->transform()->localPosition().x, boxes[1]->transform()->localPosition().x);

  // A claimed grade is empty even below its points.
  answers[kMissionList] = MissionList({{1, 10, 3}, {3, 10, 2}}, "1,3");
  quests->Close();
  StepFrames(3);
  quests = OpenQuests();
  ASSERT_TRUE(quests);
  EXPECT_EQ(States(quests), (std::vector<State>{State::eEMPTY, State::eLOCK, State::eEMPTY}));
  EXPECT_EQ(quests->uiframeQuestProgress->VisibleItems().size(), 3u) << "boxes reused, not added";
  EXPECT_EQ(quests->labelRefreshTime->text(), "Resets in 00:00:00") << "no refresh timer runs";
}

TEST_F(DailyquestFixture, ABoxClaimOpensAgainAfterARefusalAndALockedBoxShowsItsReward) {
  answers[kMissionList] = MissionList({{1, 10, 3}, {2, 10, 3}}, "");
  auto quests = OpenQuests();
  ASSERT_TRUE(quests);
  auto boxes = quests->uiframeQuestProgress->VisibleItems();
  ASSERT_EQ(boxes.size(), 3u);
  EXPECT_EQ(States(quests), (std::vector<State>{State::eCANOPEN, State::eCANOPEN, State::eLOCK}));
  TakeCalls();
  answers[kBoxReward] = R"({"status":1105})";
  Tap(boxes[1]->buttonBox);
  Settle();
  EXPECT_EQ(TakeCalls(), V{kBoxReward});
  EXPECT_NE(bodies.back().find(R"("daily_mission_reward_id":"12")"), std::string::npos) << bodies.back();
  EXPECT_EQ(boxes[1]->State(), State::eCANOPEN) << "a refusal reopens the box";
  Tap(boxes[1]->buttonBox);
  Settle();
  EXPECT_EQ(TakeCalls(), V{kBoxReward});

  Tap(boxes[2]->buttonBox);
  StepFrames(25);
  auto popup = Zov::UI_::GetPopUp<RC::PopUp::UiPopupRewardGroupInfo>();
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->labelTitle->text(), "Reward box 3");
  ASSERT_TRUE(popup->RewardGroupInfo());
  ASSERT_EQ(popup->RewardGroupInfo()->EquipData().size(), 1u);
  EXPECT_EQ(popup->RewardGroupInfo()->EquipData()[0].count, 300) << "the row's metal";
  EXPECT_TRUE(TakeCalls().empty());
}

TEST_F(DailyquestFixture, OneMissionClaimAtATime) {
  answers[kMissionList] = MissionList({{3, 10, 2}, {4, 10, 2}}, "");
  auto quests = OpenQuests();
  ASSERT_TRUE(quests);
  TakeCalls();
  http->SetResponder([this](const Engine::Net::HttpRequest& r) -> std::optional<Engine::Net::HttpResponse> {
    calls.push_back(r.url.substr(r.url.find("/api")));
    bodies.push_back(ZovTest::WebCallData(r.body));
    return std::nullopt;
  });
  Tap(quests->VisibleItems()[0]->buttonReceive);
  Tap(quests->VisibleItems()[1]->buttonReceive);
  EXPECT_EQ(TakeCalls(), V{kMissionReward}) << "the second claim waits for the first";
  EXPECT_NE(bodies.back().find(R"("mission_id":"3")"), std::string::npos) << bodies.back();
  http->Respond(http->Requests().size() - 1, ZovTest::FakeHttpClient::Ok(R"({"status":1105})"));
  Settle();
  Tap(quests->VisibleItems()[1]->buttonReceive);
  EXPECT_EQ(TakeCalls(), V{kMissionReward});
}

// A mission in progress describes itself on a tap: its progress, points and
// the gas it gives; without a shortcut the button only closes.
TEST_F(DailyquestFixture, AMissionInProgressOpensItsDescriptionAndAClaimableOneDoesNot) {
  answers[kMissionList] = MissionList({{3, 10, 2}, {5, 7, 1}}, "");
  auto quests = OpenQuests();
  ASSERT_TRUE(quests);
  Tap(quests->VisibleItems()[0]);
  StepFrames(25);
  EXPECT_FALSE(Zov::UI_::GetPopUp<RC::PopUp::UiPopupDailyQuestItemInfo>()) << "a claimable line opens nothing";
  Tap(quests->VisibleItems()[1]);
  StepFrames(25);
  auto popup = Zov::UI_::GetPopUp<RC::PopUp::UiPopupDailyQuestItemInfo>();
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->labelProgressValue->text(), "7/10");
  EXPECT_EQ(popup->labelPointValue->text(), "10 P");
  ASSERT_EQ(popup->VisibleItems().size(), 1u) << "only the gas";
  EXPECT_EQ(popup->VisibleItems()[0]->labelValue->text(), "1,500");
  EXPECT_EQ(popup->labelMove->text(), "OK");
  Tap(popup->buttonMove);
  EXPECT_FALSE(popup->IsOpened());
}

// The popup is pooled: reopened for a mission whose row is missing, it keeps
// nothing of the mission it showed before, and its button only closes.
TEST_F(DailyquestFixture, TheReopenedDescriptionOfAMissionWithoutItsRowShowsNothingOfTheLastOne) {
  answers[kMissionList] = MissionList({{5, 7, 1}}, "");
  auto quests = OpenQuests();
  ASSERT_TRUE(quests);
  Tap(quests->VisibleItems()[0]);
  StepFrames(25);
  auto popup = Zov::UI_::GetPopUp<RC::PopUp::UiPopupDailyQuestItemInfo>();
  ASSERT_TRUE(popup);
  ASSERT_EQ(popup->labelPointValue->text(), "10 P");
  popup->Close();
  StepFrames(25);
  auto again = Zov::UI_::OpenPopUp<RC::PopUp::UiPopupDailyQuestItemInfo>();
  ASSERT_TRUE(again);
  Zov::Data::Source::Packet::Mission packet;
  packet.mission_id = "99";
  packet.value = 3;
  packet.flags = 1;
  again->SetDailyMission(std::make_shared<Zov::Data::Target::DailyMission>(packet));
  StepFrames(5);
  for (const auto* label :
       {&again->labelDesc1, &again->labelDesc2, &again->labelProgressValue, &again->labelPointValue}) {
    EXPECT_EQ((*label)->text(), "");
  }
  EXPECT_TRUE(again->VisibleItems().empty());
  EXPECT_EQ(again->labelMove->text(), "OK");
}

// A mission line the list takes back and hands out for the next day's
// mission shows that mission only: nothing of the last one's texts, icon,
// marks or claim button when the new one has no row, and its taps act for
// the new mission.
TEST_F(DailyquestFixture, ALineHandedOutForAnotherMissionShowsAndSendsForThatMissionOnly) {
  struct Case {
    const char* what;
    std::tuple<int, int, int> next;
    const char* count;  // null: the line's own made texts and marks
    int receive;  // whether the claim button shows; -1: as the line was made
    const char* claimed;  // the mission a tap on the claim button sends for, or null
    const char* described;  // the progress a tap on the line describes, or null
  };
  const Case cases[] = {
      {"a mission without its table row", {99, 3, 1}, nullptr, -1, nullptr, nullptr},
      {"a mission in progress", {4, 2, 1}, "2/10", 0, nullptr, "2/10"},
      {"another claimable mission", {4, 10, 2}, "10/10", 1, R"("mission_id":"4")", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // First a claimable mission, complete with its claim button.
    answers[kMissionList] = MissionList({{3, 10, 2}}, "");
    auto quests = OpenQuests();
    ASSERT_TRUE(quests);
    ASSERT_EQ(quests->VisibleItems().size(), 1u);
    const auto first = quests->VisibleItems()[0];
    ASSERT_TRUE(first->buttonReceive->sceneObject()->activeSelf());
    quests->Close();
    StepFrames(3);

    answers[kMissionList] = MissionList({c.next}, "");
    quests = OpenQuests();
    ASSERT_TRUE(quests);
    ASSERT_EQ(quests->VisibleItems().size(), 1u);
    const auto line = quests->VisibleItems()[0];
    ASSERT_EQ(line.InstanceId(), first.InstanceId()) << "the same line, handed out again";
    const auto& made = quests->itemTemplate;
    if (c.count) {
      EXPECT_EQ(line->labelCount->text(), c.count);
    } else {
      using Line = RC::SlotItem::UiDailyquestSlotItem;
      for (auto label : {&Line::labelName, &Line::labelCount, &Line::labelPoint, &Line::labelGauge}) {
        EXPECT_EQ((line.Get()->*label)->text(), (made.Get()->*label)->text());
      }
      EXPECT_EQ(line->spriteIcon->spriteName, made->spriteIcon->spriteName);
      EXPECT_EQ(line->spriteComplete->sceneObject()->activeSelf(), made->spriteComplete->sceneObject()->activeSelf());
    }
    const bool receive = c.receive < 0 ? made->buttonReceive->sceneObject()->activeSelf() : c.receive == 1;
    EXPECT_EQ(line->buttonReceive->sceneObject()->activeSelf(), receive) << "the last mission's claim button";
    TakeCalls();
    if (c.claimed) {
      answers[kMissionReward] = R"({"status":1105})";
      Tap(line->buttonReceive);
      Settle();
      EXPECT_EQ(TakeCalls(), V{kMissionReward});
      EXPECT_NE(bodies.back().find(c.claimed), std::string::npos) << bodies.back();
    }
    if (c.described) {
      Tap(line);
      StepFrames(25);
      auto popup = Zov::UI_::GetPopUp<RC::PopUp::UiPopupDailyQuestItemInfo>();
      ASSERT_TRUE(popup);
      EXPECT_EQ(popup->labelProgressValue->text(), c.described);
      popup->Close();
      StepFrames(25);
    }
    EXPECT_TRUE(TakeCalls().empty());
    quests->Close();
    StepFrames(3);
  }
}

}  // namespace
}  // namespace DailyquestTest
