// The seven-day and comeback mission frames of the reward centre as a
// player meets them: the day the frame opens on, locked days, the lock
// message, the lines of a day and category (claimable first, their gauge,
// button and reward icons), the claims they send, and the point bar's boxes.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "data/store/manager.h"
#include "net/protocol/mission/mission_calls.h"
#include "net/web_manager.h"
#include "data/tables/event_tables.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/mission_tables.h"
#include "data/tables/reward_tables.h"
#include "data/tables/to_localize.h"
#include "platform/engine/messages.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "screens/base/module/module_page_seams.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_framework_seams.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_progress_bar.h"
#include "ui/kit/element_toggle.h"
#include "screens/rewards/ui_frame_day_item.h"
#include "screens/rewards/ui_frame_seven_days_mission.h"
#include "screens/rewards/ui_frame_seven_days_mission_list.h"
#include "screens/rewards/ui_module_reward_center.h"
#include "screens/rewards/ui_reward_popups.h"
#include "ui/widgets/common/common_fixture.h"
#include "ui/widgets/icons/ui_item.h"

namespace SevenDaysMissionTest {
namespace {

using Engine::Ref;
namespace RC = Zov::Scene::Ui::Content::Module::RewardCenter;
namespace Tables = Zov::Table;
using V = std::vector<std::string>;
using Zov::Extension::ToLocalize;
// Requested when a frame opens and sent again by the tests, so changing its answer in between
// plays a server update.
constexpr const char* kMissionList = "/api/user/account/mission/mission_list";

// The answer's seven-day missions as (id, value, flags) and the open days;
// `field` names the beginner's or the returning player's lists.
std::string SevenAnswer(const std::vector<std::tuple<int, int, int>>& missions, int days, const std::string& claimed,
                        const std::string& field = "seven_days_mission") {
  // Each tuple such as {501, 5, 3} becomes one record with its id as a string. No goal is sent;
  // the lines take theirs from the table's VALUE.
  std::string list;
  for (const auto& [id, value, flags] : missions) {
    if (!list.empty()) list += ",";
    list += R"({"mission_id":")" + std::to_string(id) + R"(","value":)" + std::to_string(value) + R"(,"flags":)" +
            std::to_string(flags) + "}";
  }
  // `field` is used twice: as it stands for the missions, and with "_reward" added for the open
  // days and the claimed boxes. `claimed` is put between the brackets unchanged, so "" gives an
  // empty list and "3" marks box 3.
  return R"({"status":0,"mission":{")" + field + R"(":[)" + list + R"(],")" + field + R"(_reward":{"days":)" +
         std::to_string(days) + R"(,"seven_days_reward_index":[)" + claimed + "]}}}";
}

// Sets up tables for both frames at once: missions of KIND 5 and boxes of KIND 1 belong to the
// seven-day frame, KIND 11 and KIND 2 to the comeback frame. A test chooses the server's records,
// opens a frame by its code, and compares the lines, tabs and boxes with the calls that taps send.
class SevenDaysFixture : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiModuleRewardCenter", "UiFrameSevenDaysMission", "UiFrameComebackMission", "UiPopupRewardGroupInfo",
          "UiRewardGroupInfo", "UiIconItem", "MessageBox"});
    auto& module = Zov::Scene::Ui::Content::Module::ModulePageSeams();
    savedSelect = module.ReportTriggerSelect;
    module.ReportTriggerSelect = [](const std::string&) {};
    // Shortcuts are caught here instead of leaving the page, and kept as "type:key" so that a test
    // can compare them as text.
    auto& seams = Zov::Scene::Ui::FrameworkSeamsOf();
    savedShortcut = seams.RunShortcut;
    seams.RunShortcut = [this](int32_t type, int32_t key) {
      shortcuts.push_back(std::to_string(type) + ":" + std::to_string(key));
    };
    ASSERT_TRUE(Tables::Manager::event_base.LoadTable(
        R"([{"KEY":103,"_NAME":101388,"SORT_REWARD":1},{"KEY":201,"_NAME":101388,"SORT_REWARD":2}])", false));
    // Day 1: two categories; day 2: one; days 3 and 4: one each. 502 has no
    // shortcut, 503 leads to 1:30; 501 pays 10 points.
    ASSERT_TRUE(Tables::Manager::mission_7days.LoadTable(
        R"([{"KEY":501,"KIND":5,"DAYS":1,"TYPE":1,"CATEGORY":101552,"VALUE":5,"GET_POINT":10,"REWARD_GROUP":7},)"
        R"({"KEY":502,"KIND":5,"DAYS":1,"TYPE":1,"CATEGORY":101552,"VALUE":5},)"
        R"({"KEY":503,"KIND":5,"DAYS":1,"TYPE":2,"CATEGORY":101854,"VALUE":5,"SHORT_CUT_TYPE":1,"SHORT_CUT1":30},)"
        R"({"KEY":512,"KIND":5,"DAYS":2,"TYPE":1,"CATEGORY":101552,"VALUE":5},)"
        R"({"KEY":511,"KIND":5,"DAYS":2,"TYPE":1,"CATEGORY":101552,"VALUE":5},)"
        R"({"KEY":521,"KIND":5,"DAYS":3,"TYPE":1,"CATEGORY":101552,"VALUE":5},)"
        R"({"KEY":531,"KIND":5,"DAYS":4,"TYPE":1,"CATEGORY":101552,"VALUE":5},)"
        R"({"KEY":901,"KIND":11,"DAYS":1,"TYPE":1,"CATEGORY":101552,"VALUE":5,"GET_POINT":5}])",
        false));
    // The seven-day boxes need 10, 20 and 40 points and are listed out of order, with the 40-point
    // row first; the comeback boxes need 5 and 50.
    ASSERT_TRUE(Tables::Manager::mission_7daily_reward.LoadTable(
        R"([{"KEY":3,"KIND":1,"GRADE":3,"POINT":40,"REWARD_GROUP":7},{"KEY":1,"KIND":1,"GRADE":1,"POINT":10,"REWARD_GROUP":7},)"
        R"({"KEY":2,"KIND":1,"GRADE":2,"POINT":20,"REWARD_GROUP":7},{"KEY":9,"KIND":2,"GRADE":1,"POINT":5,"REWARD_GROUP":7},)"
        R"({"KEY":10,"KIND":2,"GRADE":2,"POINT":50,"REWARD_GROUP":7}])",
        false));
    // Group 7: four items, more than a line's three slots.
    ASSERT_TRUE(Tables::Manager::item_group_reward.LoadTable(R"([{"KEY":7,"GROUP1":71}])", false));
    // Builds keys 71001 to 71004, all with CODE 71 and the same item, with counts 1 to 4.
    std::string rows = "[";
    for (int i = 1; i <= 4; ++i) {
      rows += (i > 1 ? "," : "") + std::string(R"({"KEY":)") + std::to_string(71000 + i) +
              R"(,"CODE":71,"ITEM":11010001,"NUM":)" + std::to_string(i) + "}";
    }
    ASSERT_TRUE(Tables::Manager::item_group.LoadTable(rows + "]", false));
    ASSERT_TRUE(Tables::Manager::item_base.LoadTable(R"([{"KEY":11010001,"_NAME":100194,"GRADE":2}])", false));
    // Both events are on offer, so either frame can be opened in any test.
    answers["/api/user/reward/lobby/check"] = R"({"status":0,"event_list":[103,201],"plural_event_list":[]})";
  }
  // The shortcut callback captures this fixture, so it has to be replaced before the fixture is
  // gone. The static tables and the store are emptied for the next test.
  void TearDown() override {
    Zov::Scene::Ui::Content::Module::ModulePageSeams().ReportTriggerSelect = savedSelect;
    Zov::Scene::Ui::FrameworkSeamsOf().RunShortcut = savedShortcut;
    for (auto* table : std::initializer_list<Tables::ITable*>{
             &Tables::Manager::event_base, &Tables::Manager::mission_7days, &Tables::Manager::mission_7daily_reward,
             &Tables::Manager::item_group_reward, &Tables::Manager::item_group, &Tables::Manager::item_base}) {
      table->ResetTable();
    }
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  // `code` chooses the frame the page opens and F is the class looked up afterwards, so the two
  // have to agree. The mission answer must be set first. An empty Ref tells the caller that a step
  // failed or the frame is not open.
  template <class F>
  Ref<F> OpenFrame(const std::string& code) {
    auto type = Zov::UI_::FrameClassByName(RC::UiModuleRewardCenter::FullName);
    if (!type) return {};
    auto page = Zov::UI_::OpenContent(*type, Zov::UI_::ContentDataOf(std::string("Reward centre")));
    if (!page) return {};
    Engine::Messages::Send(page->sceneObject(), "SetContents", code);
    // The page asks for its events and the frame for its missions, so the lookup waits for those
    // answers.
    Settle();
    auto frame = page.As<RC::UiModuleRewardCenter>()->GetOpened<F>();
    return frame && frame->IsOpened() ? frame : Ref<F>();
  }
  // The keys of the lines in display order, which makes sorting and filtering visible in one
  // comparison. It takes the base class so that both frames can use it.
  static V Lines(const Ref<RC::UiFrameSevenDaysMissionBase>& frame) {
    V out;
    for (const auto& line : frame->uiframeMissionList->VisibleItems()) out.push_back(std::to_string(line->Row()->KEY));
    return out;
  }
  // Hidden parents count as well: a widget that is active itself but lies under an inactive part
  // is not shown, nor is a null one.
  template <class C>
  static bool Shown(const Ref<C>& c) { return c && c->sceneObject()->activeInHierarchy(); }

  std::function<void(const std::string&)> savedSelect;
  std::function<void(int32_t, int32_t)> savedShortcut;
  V shortcuts;
};

// Three days are open. Day 1 has a completed mission and no ready one, day 2 has 511 ready, and
// day 4 has 531 ready but is locked, so the frame picks index 1.
TEST_F(SevenDaysFixture, TheFrameOpensOnTheFirstClaimableDayAndLocksTheDaysNotOpenYet) {
  answers[kMissionList] = SevenAnswer({{501, 5, 3}, {512, 2, 1}, {511, 5, 2}, {531, 5, 2}}, 3, "");
  auto frame = OpenFrame<RC::UiFrameSevenDaysMission>("SevenDays");
  ASSERT_TRUE(frame);
  // The tabs come from the days in the table, four of them, and not from the three that are open.
  ASSERT_EQ(frame->DayTabs().size(), 4u);
  EXPECT_EQ(frame->SelectedDayIndex(), 1) << "day 2 has the claimable mission";
  // The table lists 512 before 511, so this order can come only from sorting by state.
  EXPECT_EQ(Lines(frame), (V{"511", "512"})) << "the claimable line first";
  EXPECT_FALSE(Shown(frame->widgetLock));
  // One word per day: widgetOff tells locked from open, and "+N" is added when the new mark is
  // visible.
  V marks;
  for (const auto& tab : frame->DayTabs()) {
    marks.push_back(std::string(Shown(tab->widgetOff) ? "locked" : "open") + (Shown(tab->widgetIconNew) ? "+N" : ""));
  }
  EXPECT_EQ(marks, (V{"open", "open+N", "open", "locked"})) << "a locked day shows no mark, even with a ready mission";
  EXPECT_FALSE(frame->DayTabs()[3]->toggle->sceneObject()->activeSelf()) << "a locked day cannot be chosen";

  Tap(frame->DayTabs()[0]->toggle);
  EXPECT_EQ(frame->SelectedDayIndex(), 0);
  // Day 1 holds missions of TYPE 1 and TYPE 2, which become its two categories.
  ASSERT_EQ(frame->CategoryTabs().size(), 2u);
  EXPECT_EQ(frame->CategoryTabs()[0]->labelTitleOn->text(), ToLocalize(101552));
  // Mission 502 has no record and counts as in progress with a value of zero; 501 has flags 3 and
  // sinks to the end.
  EXPECT_EQ(Lines(frame), (V{"502", "501"})) << "in progress before complete";
  Tap(frame->CategoryTabs()[1]);
  EXPECT_EQ(frame->SelectedCategoryIndex(), 1);
  EXPECT_EQ(Lines(frame), (V{"503"}));

  // A later change keeps the chosen day and category.
  answers[kMissionList] = SevenAnswer({{501, 5, 3}, {503, 5, 2}, {512, 2, 1}, {511, 5, 2}}, 3, "");
  // Day 2 still has 511 to claim, so choosing the day afresh would jump to index 1. Staying on
  // index 0 shows that an update respects the player's choice.
  Zov::Net::Web::Manager::Send(std::make_shared<Zov::Net::Web::Protocol::MissionList>());
  Settle();
  EXPECT_EQ(frame->SelectedDayIndex(), 0);
  EXPECT_EQ(frame->SelectedCategoryIndex(), 1);
  // Mission 503 is now ready, and its category gets the mark even though it is the one already
  // open.
  EXPECT_TRUE(Shown(frame->CategoryTabs()[1]->spriteNew));
}

// Mission 501 is in progress and no other has a record, so no day qualifies and both choices fall
// back to index 0. Lines of equal state appear in ascending key order.
TEST_F(SevenDaysFixture, WithNothingToClaimTheFrameOpensOnDayOneAtItsFirstCategory) {
  answers[kMissionList] = SevenAnswer({{501, 1, 1}}, 2, "");
  auto frame = OpenFrame<RC::UiFrameSevenDaysMission>("SevenDays");
  ASSERT_TRUE(frame);
  EXPECT_EQ(frame->SelectedDayIndex(), 0);
  EXPECT_EQ(frame->SelectedCategoryIndex(), 0);
  EXPECT_EQ(Lines(frame), (V{"501", "502"}));
}

// Zero open days lock even day 1. Its two category tabs are still built from the table, but its
// missions are held back from the list.
TEST_F(SevenDaysFixture, WithNoOpenDayTheFirstDayShowsItsCategoriesAndTheLockOverAnEmptyList) {
  answers[kMissionList] = SevenAnswer({{501, 1, 1}}, 0, "");
  auto frame = OpenFrame<RC::UiFrameSevenDaysMission>("SevenDays");
  ASSERT_TRUE(frame);
  EXPECT_EQ(frame->SelectedDayIndex(), 0);
  EXPECT_EQ(frame->CategoryTabs().size(), 2u);
  EXPECT_TRUE(Shown(frame->widgetLock));
  EXPECT_EQ(frame->labelLock->text(), "LOCKED");
  EXPECT_TRUE(Lines(frame).empty());
}

// Walks one day through the three kinds of line: ready with a claim, in progress with or without a
// shortcut, and complete.
TEST_F(SevenDaysFixture, EachLineShowsItsStateAndItsButtonClaimsOrMoves) {
  answers[kMissionList] = SevenAnswer({{501, 2, 2}, {503, 1, 1}}, 3, "");
  auto frame = OpenFrame<RC::UiFrameSevenDaysMission>("SevenDays");
  ASSERT_TRUE(frame);
  ASSERT_EQ(frame->SelectedDayIndex(), 0);
  // Fetched again after each tab change or update below, because the visible lines and their order
  // change with them.
  auto lines = frame->uiframeMissionList->VisibleItems();
  ASSERT_EQ(lines.size(), 2u);
  using Line = RC::SlotItem::UiFrameSevenDaysMissionItem;
  // 501 is ready with a stored value below its goal.
  EXPECT_EQ(lines[0]->labelCount->text(), "5 / 5");
  // The ready flag outweighs the stored value: 2 of 5 is shown as a full "5 / 5" in the reward
  // colour.
  EXPECT_EQ(lines[0]->spriteForeground->color, Line::GAUGE_COLOR_REWARD);
  EXPECT_EQ(lines[0]->labelButton->text(), ToLocalize(101552));
  EXPECT_EQ(lines[0]->button->sceneObject()->GetComponent<Widgets::Sprite>()->spriteName, "btn_small_02");
  // Each visible slot adds one. Reward group 7 has four items, so the fourth finds no slot.
  int slots = 0;
  for (const auto& slot : lines[0]->itemSlot) slots += Shown(slot);
  EXPECT_EQ(slots, 3) << "four rewards, three slots";
  // 502 has no data and no shortcut.
  EXPECT_EQ(lines[1]->labelCount->text(), "0 / 5");
  // The gauge has the colour of a mission in progress even though there is no button to move
  // anywhere.
  EXPECT_EQ(lines[1]->spriteForeground->color, Line::GAUGE_COLOR_MOVE);
  EXPECT_FALSE(Shown(lines[1]->button));
  TakeCalls();
  Tap(lines[0]->button);
  Settle();
  // Only the first call is compared, which leaves room for requests that follow the claim.
  EXPECT_EQ(TakeCalls().front(), "/api/user/reward/seven_mission/reward");
  EXPECT_NE(bodies.back().find(R"("mission_id":"501")"), std::string::npos) << bodies.back();

  Tap(frame->CategoryTabs()[1]);
  lines = frame->uiframeMissionList->VisibleItems();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]->labelButton->text(), ToLocalize(101854));
  // Mission 503 has SHORT_CUT_TYPE 1 and SHORT_CUT1 30, so the tap hands over "1:30". The callback
  // runs within the tap, and no waiting is needed.
  Tap(lines[0]->button);
  EXPECT_EQ(shortcuts, V{"1:30"});

  // Completes 501 while the other category is open, so returning to the first one has to show the
  // new state.
  answers[kMissionList] = SevenAnswer({{501, 5, 3}}, 3, "");
  Zov::Net::Web::Manager::Send(std::make_shared<Zov::Net::Web::Protocol::MissionList>());
  Settle();
  Tap(frame->CategoryTabs()[0]);
  lines = frame->uiframeMissionList->VisibleItems();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1]->labelButton->text(), ToLocalize(101875));
  EXPECT_FALSE(lines[1]->button->isEnabled()) << "a completed mission's button is off";
  EXPECT_EQ(lines[1]->spriteForeground->color, Line::GAUGE_COLOR_COMPLETE);
}

TEST_F(SevenDaysFixture, ThePointBarOpensReachedBoxesPreviewsTheOthersAndIgnoresClaimedOnes) {
  // 501 is complete: 10 points, exactly the first threshold; box 3 was claimed.
  answers[kMissionList] = SevenAnswer({{501, 5, 3}}, 3, "3");
  auto frame = OpenFrame<RC::UiFrameSevenDaysMission>("SevenDays");
  ASSERT_TRUE(frame);
  auto bar = frame->uiframePoint;
  using State = RC::SlotItem::SevenDaysMissionPointState;
  // The seven-day kind has three rows: the 10- and 20-point boxes are in the list, and the
  // 40-point one is `lastBox`.
  ASSERT_EQ(bar->VisibleBoxes().size(), 2u) << "the last row takes the fixed last box";
  // Reaching the threshold exactly is enough, as 10 points open the 10-point box; 20 is still out
  // of reach.
  EXPECT_EQ(bar->VisibleBoxes()[0]->State(), State::Open);
  EXPECT_EQ(bar->VisibleBoxes()[1]->State(), State::Lock);
  // The claimed mark wins over the points: this box needs 40 and the player has 10, yet it is
  // empty and not locked.
  EXPECT_EQ(bar->lastBox->State(), State::Empty);
  EXPECT_EQ(bar->labelPoint->text(), "10");
  TakeCalls();
  Tap(bar->lastBox);
  Settle();
  EXPECT_TRUE(TakeCalls().empty()) << "a claimed box takes no tap";
  Tap(bar->VisibleBoxes()[0]);
  Settle();
  EXPECT_EQ(TakeCalls(), V{"/api/user/reward/seven_mission/point"});
  // The 10-point row has id 1 although it is second in the table, so the boxes are sorted before
  // they are shown.
  EXPECT_NE(bodies.back().find(R"("reward_id":"1")"), std::string::npos) << bodies.back();
  Tap(bar->VisibleBoxes()[1]);
  // The popup is given some frames to open before it is looked for at the top.
  StepFrames(25);
  EXPECT_TRUE(Zov::UI_::GetTopPopup<RC::PopUp::UiPopupRewardGroupInfo>()) << "a box ahead shows its rewards";
}

// The answer fills only the returning player's lists. Mission 901 is the single row of its kind,
// which leaves one day and one line, without any of the beginner's missions.
TEST_F(SevenDaysFixture, TheComebackFrameReadsItsOwnRowsAndSendsItsOwnClaims) {
  answers[kMissionList] = SevenAnswer({{901, 5, 2}}, 1, "", "return_seven_days_mission");
  auto frame = OpenFrame<RC::UiFrameComebackMission>("ComebackMission");
  ASSERT_TRUE(frame);
  EXPECT_EQ(frame->Days(), std::vector<int32_t>{1});
  EXPECT_EQ(Lines(frame), V{"901"});
  TakeCalls();
  // at() throws on an empty list, so a missing line fails the test instead of reading past the
  // end.
  Tap(frame->uiframeMissionList->VisibleItems().at(0)->button);
  Settle();
  EXPECT_EQ(TakeCalls().front(), "/api/user/reward/return_seven_mission/reward");
  auto bar = frame->uiframePoint;
  // Of the two comeback boxes the 50-point one is the fixed last box, which leaves one in the
  // list.
  ASSERT_EQ(bar->VisibleBoxes().size(), 1u);
  // Mission 901 pays 5 points and this box needs 5, so it would open if the ready mission already
  // counted; with flags 2 the total is still 0.
  EXPECT_EQ(bar->VisibleBoxes()[0]->State(), RC::SlotItem::SevenDaysMissionPointState::Lock)
      << "a ready mission's points count only once it is complete";
}

}  // namespace
}  // namespace SevenDaysMissionTest
