// The horizontal attendance of the reward centre: each day slot's state by
// the days attended and received, the slot the row focuses, the countdown
// once today's reward is taken, the day backgrounds, the claim and its menu
// refresh, and the bonus popup whose slots take no claim.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "data/records/mission_records.h"
#include "data/state/progress/attendance_info.h"
#include "data/store/categories/mission.h"
#include "data/store/manager.h"
#include "data/tables/event_tables.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "platform/engine/messages.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "screens/base/module/module_page_seams.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "screens/rewards/ui_frame_horizontal_attendance.h"
#include "screens/rewards/ui_module_reward_center.h"
#include "screens/rewards/ui_reward_popups.h"
#include "ui/widgets/common/common_fixture.h"

namespace HorizontalAttendanceTest {
namespace {

using Engine::Ref;
namespace RC = Zov::Scene::Ui::Content::Module::RewardCenter;
using V = std::vector<std::string>;
using State = RC::SlotItem::UiFrameHorizontalAttendanceSlot::State;
// These paths serve twice: as keys into `answers`, which holds the stubbed replies, and as the
// entries TakeCalls returns, so a test compares against the same constant it stubbed.
constexpr const char* kCheck = "/api/user/reward/custom_attendance/check";
constexpr const char* kReward = "/api/user/reward/custom_attendance/reward";

// Seven days of rewards, two bonus ones; `received` and `cumulative` as the server tells.
std::string AttendanceJson(int cumulative, const std::string& received) {
  std::string main, sub;
  // Day d pays 1000 * d, so day 4 carries 4000 and its slot reads "x 4,000"; day 7 alone is
  // highlighted.
  for (int d = 1; d <= 7; ++d) {
    main += (d > 1 ? "," : "") + std::string(R"({"id":11010001,"amount":)") + std::to_string(1000 * d) +
            R"(,"day_count":)" + std::to_string(d) + R"(,"highlight":)" + (d == 7 ? "1" : "0") + "}";
  }
  // The bonuses fall on days 3 and 6, and the first alone is highlighted.
  sub = R"({"id":11010001,"amount":5,"day_count":3,"highlight":1},{"id":11010001,"amount":9,"day_count":6,"highlight":0})";
  // `received` goes into the array as it stands, so it has to be comma-separated numbers such as
  // "1,2". The bonus list of received indexes stays empty in every answer.
  return R"({"status":0,"my_data":{"consecutive":1,"max_consecutive":1,"cumulative":)" + std::to_string(cumulative) +
         R"(,"reward_index_list":[)" + received + R"(],"sub_reward_index_list":[]},"attendance":{"id":"ev4","name":"Row",)"
         R"("type":4,"main_reward_list":[)" + main + R"(],"sub_reward_list":[)" + sub + "]}}";
}

// Drives the real page on canned answers: a test sets the attendance answer, OpenFrame walks from
// the reward centre to the frame, and the test then reads slots or taps them and looks at the
// recorded calls.
class HorizontalAttendanceFixture : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiModuleRewardCenter", "UiFrameHorizontalAttendance", "UiEventAttendancePopup", "UiPopupItemInfo",
          "UiIconItem", "MessageBox"});
    auto& module = Zov::Scene::Ui::Content::Module::ModulePageSeams();
    // The seams object is shared and outlives the test, so the old callback is kept for TearDown
    // before a silent one replaces it.
    savedSelect = module.ReportTriggerSelect;
    module.ReportTriggerSelect = [](const std::string&) {};
    ASSERT_TRUE(Zov::Table::Manager::event_base.LoadTable(R"([{"KEY":4,"_NAME":101388,"SORT_REWARD":1}])", false));
    // Every reward in the answers uses this item, and its GRADE 3 is what the slot's
    // "Bg_icontier_03" background is checked against.
    ASSERT_TRUE(Zov::Table::Manager::item_base.LoadTable(R"([{"KEY":11010001,"_NAME":100194,"GRADE":3}])", false));
    // The event comes only through the plural list; its id "ev4" has to reappear as event_id in
    // the attendance request.
    answers["/api/user/reward/lobby/check"] =
        R"({"status":0,"event_list":[],"plural_event_list":[{"id":"ev4","type":4,"name":"Row","icon":""}]})";
  }
  // Tables, seams and the data store are static, so whatever is left here would be seen by the
  // next test.
  void TearDown() override {
    Zov::Scene::Ui::Content::Module::ModulePageSeams().ReportTriggerSelect = savedSelect;
    Zov::Table::Manager::event_base.ResetTable();
    Zov::Table::Manager::item_base.ResetTable();
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  // Gives an empty Ref when any step fails, so callers assert on it before use. The answer for
  // kCheck has to be set beforehand, because opening the frame is what requests it.
  Ref<RC::UiFrameHorizontalAttendance> OpenFrame() {
    auto type = Zov::UI_::FrameClassByName(RC::UiModuleRewardCenter::FullName);
    if (!type) return {};
    auto page = Zov::UI_::OpenContent(*type, Zov::UI_::ContentDataOf(std::string("Reward centre")));
    if (!page) return {};
    Engine::Messages::Send(page->sceneObject(), "SetContents", std::string("HorizontalAttendance"));
    // The frame is looked up only after pending answers and frames have run; directly after the
    // message it may not be open yet.
    Settle();
    auto frame = page.As<RC::UiModuleRewardCenter>()->GetOpened<RC::UiFrameHorizontalAttendance>();
    return frame && frame->IsOpened() ? frame : Ref<RC::UiFrameHorizontalAttendance>();
  }
  static V States(const Ref<RC::UiFrameHorizontalAttendance>& frame) {
    // Indexed by the numeric value of State, so the names must keep the enum's order: 0 off, 1
    // claim, 2 done.
    static const char* kNames[] = {"off", "claim", "done"};
    V out;
    for (const auto& slot : frame->ShownSlots()) out.push_back(kNames[static_cast<int>(slot->AttendanceState())]);
    return out;
  }
  // A null widget counts as not shown, and so does an active one under an inactive parent, since
  // activeInHierarchy looks at the whole chain.
  template <class C>
  static bool Shown(const Ref<C>& c) { return c && c->sceneObject()->activeInHierarchy(); }

  std::function<void(const std::string&)> savedSelect;
};

// With three days attended and 1 and 2 received, day 3 is the one slot between done and off. Slots
// count from zero, so day 3 is slots[2].
TEST_F(HorizontalAttendanceFixture, TodaysSlotIsClaimableAndFocusedAndTheCountdownWaitsForItsClaim) {
  answers[kCheck] = AttendanceJson(3, "1,2");
  auto frame = OpenFrame();
  ASSERT_TRUE(frame);
  // Opening the page sends several requests, so all recorded bodies are searched instead of
  // relying on the position of this one.
  EXPECT_NE(bodies.end(), std::find_if(bodies.begin(), bodies.end(), [](const std::string& b) {
              return b.find(R"("event_id":"ev4")") != std::string::npos;
            }));
  EXPECT_EQ(States(frame), (V{"done", "done", "claim", "off", "off", "off", "off"}));
  auto slots = frame->ShownSlots();
  EXPECT_EQ(frame->FocusSlot(), slots[2]);
  EXPECT_FALSE(Shown(frame->TiemUiWidget)) << "no countdown before today's claim";
  // Days 1 and 2 are both done yet expect different sprites, so the state alone does not decide
  // the background.
  V backgrounds;
  for (int i = 0; i < 3; ++i) backgrounds.push_back(slots[i]->_BgSprite->spriteName);
  EXPECT_EQ(backgrounds, (V{"bg_ranking_list_05", "bg_ranking_list_06", "bg_ranking_list_02"}));
  EXPECT_EQ(slots[3]->labelItemcount->text(), "x 4,000");
  EXPECT_EQ(slots[3]->spriteGradebg->spriteName, "Bg_icontier_03");
  EXPECT_TRUE(Shown(slots[6]->widgetHighlight));

  answers[kReward] = R"({"status":0,"my_data":{"cumulative":3,"reward_index_list":[1,2,3]}})";
  // Drops the calls made while opening; otherwise calls[0] would not be the claim.
  TakeCalls();
  StepFrames(60);  // the row's scroll to its focus comes to rest
  Tap(slots[2]->ProcessingButton);
  Settle();
  const V calls = TakeCalls();
  // At least two, because only the order of the first two matters: the claim, then the menu
  // request its answer triggers.
  ASSERT_GE(calls.size(), 2u);
  EXPECT_EQ(calls[0], kReward);
  EXPECT_EQ(calls[1], "/api/user/reward/lobby/check") << "the claim refreshes the menu";
}

// The menu and its marks follow a claim also when the player leaves the
// reward centre before the claim's answer.
TEST_F(HorizontalAttendanceFixture, AClaimStillRefreshesTheMenuWhenTheCentreClosedBeforeItsAnswer) {
  answers[kCheck] = AttendanceJson(3, "1,2");
  auto frame = OpenFrame();
  ASSERT_TRUE(frame);
  StepFrames(60);
  // Replaces the fixture's responder to hold back one answer. It has to record the paths itself,
  // or TakeCalls would see nothing.
  http->SetResponder([this](const Engine::Net::HttpRequest& r) -> std::optional<Engine::Net::HttpResponse> {
    // Cuts the URL down to its path. With the scheme "http" and a four-letter host, "://" is found
    // at 4, the search resumes at 7 and the slash at 11 begins the path.
    const std::string path = r.url.substr(r.url.find('/', r.url.find("://") + 3));
    calls.push_back(path);
    // No value leaves the request pending until Respond is called for it below.
    if (path == kReward) return std::nullopt;
    return ZovTest::FakeHttpClient::Ok(answers[path]);
  });
  TakeCalls();
  Tap(frame->ShownSlots()[2]->ProcessingButton);
  Settle();
  // Only the claim has gone out: the menu is not refreshed before the answer arrives.
  ASSERT_EQ(TakeCalls(), V{kReward});
  auto page = Engine::FindObjectOfType<RC::UiModuleRewardCenter>();
  ASSERT_TRUE(page);
  page->Close();
  StepFrames(3);
  // The last request is the pending claim, which holds as long as closing the page sends nothing
  // of its own.
  http->Respond(http->Requests().size() - 1,
                ZovTest::FakeHttpClient::Ok(R"({"status":0,"my_data":{"cumulative":3,"reward_index_list":[1,2,3]}})"));
  Settle();
  EXPECT_EQ(TakeCalls(), V{"/api/user/reward/lobby/check"});
}

// Three days attended and all three received leave nothing claimable, so the focus falls to day 4
// at index 3.
TEST_F(HorizontalAttendanceFixture, WithTodayTakenTheFirstNotYetSlotIsFocusedAndTheCountdownRuns) {
  answers[kCheck] = AttendanceJson(3, "1,2,3");
  auto frame = OpenFrame();
  ASSERT_TRUE(frame);
  EXPECT_EQ(States(frame), (V{"done", "done", "done", "off", "off", "off", "off"}));
  EXPECT_EQ(frame->FocusSlot(), frame->ShownSlots()[3]);
  EXPECT_TRUE(Shown(frame->TiemUiWidget));
  // Emptied before the wait, so the check below covers both the 60 idle frames and the tap.
  TakeCalls();
  StepFrames(60);
  Tap(frame->ShownSlots()[3]->ProcessingButton);
  StepFrames(25);
  EXPECT_TRUE(TakeCalls().empty()) << "a day ahead previews its reward";
  EXPECT_TRUE(Zov::UI_::GetTopPopup<RC::PopUp::UiPopupItemInfo>());
}

// With all seven days done there is neither a claimable slot nor one still to come, and FocusSlot
// gives an empty Ref.
TEST_F(HorizontalAttendanceFixture, EverySlotTakenLeavesNoFocus) {
  answers[kCheck] = AttendanceJson(7, "1,2,3,4,5,6,7");
  auto frame = OpenFrame();
  ASSERT_TRUE(frame);
  EXPECT_FALSE(frame->FocusSlot());
}

TEST_F(HorizontalAttendanceFixture, TheBonusPopupShowsEveryBonusWithoutClaims) {
  answers[kCheck] = AttendanceJson(3, "1,2");
  auto frame = OpenFrame();
  ASSERT_TRUE(frame);
  auto popup = OpenPopup<RC::PopUp::UiEventAttendancePopup>();
  ASSERT_TRUE(popup && popup->HorizontalAttendance());
  // The popup is filled from the stored attendance, which the check answer supplied, so the frame
  // has to be opened first.
  popup->SetContents(*Zov::Data::Manager::Mission::AttendanceInfo());
  auto inner = popup->HorizontalAttendance();
  ASSERT_EQ(inner->ShownSlots().size(), 2u);
  // Three attended days already reach the bonus of day 3, yet neither its claim part nor its
  // complete part may show.
  for (const auto& slot : inner->ShownSlots()) {
    EXPECT_TRUE(Shown(slot->widgetItemSlot));
    EXPECT_FALSE(Shown(slot->widgetProcessing));
    EXPECT_FALSE(Shown(slot->widgetComplete));
  }
  EXPECT_TRUE(Shown(inner->ShownSlots()[0]->widgetHighlight));
  EXPECT_EQ(inner->FocusSlot(), inner->ShownSlots()[0]);
  TakeCalls();
  Tap(inner->ShownSlots()[0]->ProcessingButton);
  Settle();
  EXPECT_TRUE(TakeCalls().empty()) << "a bonus slot takes no claim";
}

}  // namespace
}  // namespace HorizontalAttendanceTest
