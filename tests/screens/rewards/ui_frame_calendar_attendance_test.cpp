// The calendar attendance of the reward centre: the main grid's states, focus
// and title (a countdown once today's reward is taken), the bonus block by
// days in total (cells along the bar, the bar's value) or by the longest run
// (its title, day count and arrows), the reward type each claim sends, and a
// cell handed out again for another reward.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/util/text/string_format.h"
#include "data/store/manager.h"
#include "net/protocol/reward/attendance_invitation_calls.h"
#include "net/web_manager.h"
#include "data/tables/event_tables.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "platform/engine/messages.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/widgets/label.h"
#include "platform/widgets/widget.h"
#include "screens/base/module/module_page_seams.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_progress_bar.h"
#include "ui/kit/x/xui_label.h"
#include "screens/rewards/ui_frame_calendar_attendance.h"
#include "screens/rewards/ui_module_reward_center.h"
#include "ui/widgets/common/common_fixture.h"

namespace CalendarAttendanceTest {
namespace {

using Engine::Ref;
namespace RC = Zov::Scene::Ui::Content::Module::RewardCenter;
using V = std::vector<std::string>;
using Zov::Extension::ToLocalize;
constexpr const char* kCheck = "/api/user/reward/custom_attendance/check";

// Builds the whole answer as text, so the arguments go in unescaped: `received` must be an empty
// string or a comma list of numbers. The ten main days pay 100 times their day, which is where the
// "600" checked for day 6 comes from. The list of received bonuses is fixed as empty, so a reached
// bonus day can still be claimed.
std::string CalendarJson(int cumulative, const std::string& received, int subType, const std::string& subDays,
                         int consecutive, int maxConsecutive) {
  std::string main, sub;
  for (int d = 1; d <= 10; ++d) {
    main += (d > 1 ? "," : "") + std::string(R"({"id":11010001,"amount":)") + std::to_string(100 * d) +
            R"(,"day_count":)" + std::to_string(d) + R"(,"highlight":0})";
  }
  // Splits the comma list by hand. With "3,7" the first comma is at index 1, so "3" is taken and
  // the next search starts at 2; no further comma is found there, so "7" runs to the end and the
  // loop breaks. An empty string skips the loop and leaves the bonus list empty.
  size_t start = 0;
  while (start < subDays.size()) {
    const size_t end = subDays.find(',', start);
    const std::string d = subDays.substr(start, end == std::string::npos ? std::string::npos : end - start);
    sub += (sub.empty() ? "" : ",") + std::string(R"({"id":11010001,"amount":7,"day_count":)") + d + R"(,"highlight":1})";
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return R"({"status":0,"my_data":{"consecutive":)" + std::to_string(consecutive) + R"(,"max_consecutive":)" +
         std::to_string(maxConsecutive) + R"(,"cumulative":)" + std::to_string(cumulative) +
         R"(,"reward_index_list":[)" + received + R"(],"sub_reward_index_list":[]},"attendance":{"id":"ev3","name":"Cal",)"
         R"("type":3,"sub_reward_type":)" + std::to_string(subType) + R"(,"main_reward_list":[)" + main +
         R"(],"sub_reward_list":[)" + sub + "]}}";
}

class CalendarAttendanceFixture : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiModuleRewardCenter", "UiFrameCalendarAttendance", "UiEventAttendancePopup", "UiFrameHorizontalAttendance",
          "UiPopupItemInfo", "UiIconItem", "MessageBox"});
    auto& module = Zov::Scene::Ui::Content::Module::ModulePageSeams();
    // The seams are one shared object held by reference. The callback is saved before the empty
    // one replaces it, so that TearDown can put it back for the tests that follow.
    savedSelect = module.ReportTriggerSelect;
    module.ReportTriggerSelect = [](const std::string&) {};
    ASSERT_TRUE(Zov::Table::Manager::event_base.LoadTable(R"([{"KEY":3,"_NAME":101388,"SORT_REWARD":1}])", false));
    ASSERT_TRUE(Zov::Table::Manager::item_base.LoadTable(R"([{"KEY":11010001,"_NAME":100194,"GRADE":4}])", false));
    // The event's type 3 matches the KEY of the event row above, and its id "ev3" is the one
    // CalendarJson answers with and the tests ask for again.
    answers["/api/user/reward/lobby/check"] =
        R"({"status":0,"event_list":[],"plural_event_list":[{"id":"ev3","type":3,"name":"Cal","icon":""}]})";
  }
  // The callback, the tables and the stored data outlive a single test, so they are put back here
  // before the base fixture is torn down.
  void TearDown() override {
    Zov::Scene::Ui::Content::Module::ModulePageSeams().ReportTriggerSelect = savedSelect;
    Zov::Table::Manager::event_base.ResetTable();
    Zov::Table::Manager::item_base.ResetTable();
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  // Goes in the way the page does: it opens the reward centre, then sends it the name of the
  // content to show. An unknown class, a page that did not open or a frame that is not open each
  // give an empty Ref, so callers assert on the result before they use it.
  Ref<RC::UiFrameCalendarAttendance> OpenFrame() {
    auto type = Zov::UI_::FrameClassByName(RC::UiModuleRewardCenter::FullName);
    if (!type) return {};
    auto page = Zov::UI_::OpenContent(*type, Zov::UI_::ContentDataOf(std::string("Reward centre")));
    if (!page) return {};
    Engine::Messages::Send(page->sceneObject(), "SetContents", std::string("CalendarAttendance"));
    Settle();
    auto frame = page.As<RC::UiModuleRewardCenter>()->GetOpened<RC::UiFrameCalendarAttendance>();
    return frame && frame->IsOpened() ? frame : Ref<RC::UiFrameCalendarAttendance>();
  }
  // Turns each cell's state into a word, so that a failed comparison prints readable lists. The
  // state's number is the index into the names, so their order has to follow the enum's values.
  static V States(const std::vector<Ref<RC::SlotItem::UiCalendarAttendanceItem>>& cells) {
    static const char* kNames[] = {"off", "claim", "done"};
    V out;
    for (const auto& cell : cells) out.push_back(kNames[static_cast<int>(cell->CurrentState())]);
    return out;
  }
  // Whether a request body sent since the last TakeCalls held the text.
  bool Sent(const std::string& text) const {
    // Looks back over the last `sentFrom` bodies. With ten bodies the search covers indexes 7 to
    // 9; with two it starts at 0, because the `min` keeps the unsigned subtraction from wrapping
    // round.
    for (size_t i = bodies.size() - std::min(bodies.size(), sentFrom); i < bodies.size(); ++i) {
      if (bodies[i].find(text) != std::string::npos) return true;
    }
    return false;
  }
  // A count back from the end of `bodies`, not an index into it.
  size_t sentFrom = 3;
  // An empty Ref counts as not shown. A widget that is active itself but sits under an inactive
  // parent also counts as not shown.
  template <class C>
  static bool Shown(const Ref<C>& c) { return c && c->sceneObject()->activeInHierarchy(); }

  std::function<void(const std::string&)> savedSelect;
};

TEST_F(CalendarAttendanceFixture, TheGridFocusesTodayAndItsTitleCountsDownOnceTodayIsTaken) {
  // Five days reached and four received leave day 5 as the one to claim.
  answers[kCheck] = CalendarJson(5, "1,2,3,4", 1, "3,7", 1, 3);
  auto frame = OpenFrame();
  ASSERT_TRUE(frame);
  auto cells = frame->_Calendar->ShownCells();
  ASSERT_EQ(cells.size(), 10u);
  const V states = States(cells);
  EXPECT_EQ(V(states.begin(), states.begin() + 6), (V{"done", "done", "done", "done", "claim", "off"}));
  EXPECT_EQ(frame->_Calendar->FocusCell(), cells[4]);
  EXPECT_EQ(frame->_Calendar->title->label->text(), ToLocalize(101387));
  // Index 5 is day 6, and 100 * 6 gives the text.
  EXPECT_EQ(cells[5]->labelItemcount->text(), "600");

  // Now all five reached days are received. The check is sent directly, so the frame that is
  // already open has to follow the new answer without being opened again.
  answers[kCheck] = CalendarJson(5, "1,2,3,4,5", 1, "3,7", 1, 3);
  Zov::Net::Web::Manager::Send(std::make_shared<Zov::Net::Web::Protocol::RewardCustomAttendanceCheck>("ev3"));
  Settle();
  EXPECT_EQ(frame->_Calendar->title->text_type, XUILabel::EType::TimeLeft);
  EXPECT_EQ(frame->_Calendar->FocusCell(), cells[4]) << "the last reached day stays in view";

  TakeCalls();
  StepFrames(60);
  // A sixth day reached with only five received makes day 6 claimable, so the tap on index 5 below
  // has something to claim.
  answers[kCheck] = CalendarJson(6, "1,2,3,4,5", 1, "3,7", 1, 3);
  Zov::Net::Web::Manager::Send(std::make_shared<Zov::Net::Web::Protocol::RewardCustomAttendanceCheck>("ev3"));
  Settle();
  StepFrames(60);
  Tap(frame->_Calendar->ShownCells()[5]->button);
  Settle();
  EXPECT_TRUE(Sent(R"("reward_type":"1")")) << "a main cell claims type 1";
}

TEST_F(CalendarAttendanceFixture, TheTotalBlockPlacesItsCellsAlongTheBarAndFillsItToTheDaysReached) {
  // Bonus type 2 brings up the block for days in total. Twelve days reach the bonuses of days 5
  // and 10 but not those of 15 and 20.
  answers[kCheck] = CalendarJson(12, "", 2, "5,10,15,20", 1, 1);
  auto frame = OpenFrame();
  ASSERT_TRUE(frame);
  EXPECT_TRUE(Shown(frame->_AccumulateSlot));
  EXPECT_FALSE(Shown(frame->_ContinuousSlot));
  auto block = frame->_AccumulateSlot;
  auto cells = block->ShownCells();
  ASSERT_EQ(cells.size(), 4u);
  EXPECT_EQ(States(cells), (V{"claim", "claim", "off", "off"}));
  // The bar fills by cells reached, not by days: two of four cells is 0.5, while 12 of 20 days
  // would be 0.6.
  EXPECT_FLOAT_EQ(block->Percent(), 0.5f);
  // The focus goes to the furthest reached cell, even though the one before it is still waiting to
  // be claimed.
  EXPECT_EQ(block->FocusCell(), cells[1]);
  auto bar = block->progressbarQuestProgress;
  for (int k = 1; k <= 4; ++k) {
    // The k-th of four cells sits at k / 4 of the bar, so the first is at 0.25 and the last at the
    // full end. Cell and bar use the same scale, which is why a fill of 0.5 ends at the second
    // cell.
    EXPECT_FLOAT_EQ(cells[static_cast<size_t>(k - 1)]->transform()->localPosition().x,
                    bar->GetPositionByValue(static_cast<float>(k) / 4.0f))
        << k;
  }
  // The title takes the 12 days themselves, not the last bonus day reached.
  EXPECT_EQ(block->title->text(), Zov::Text::Format(ToLocalize(101020), 12));
}

TEST_F(CalendarAttendanceFixture, TheRunBlockCountsTheLongestRunAndItsCellsClaimAsBonuses) {
  // The current run is 1 and the longest is 3, so the two can be told apart. Day 3's bonus is
  // claimable only if the longest run counts. All four main days are received, which leaves no
  // main reward waiting.
  answers[kCheck] = CalendarJson(4, "1,2,3,4", 1, "3,7", 1, 3);
  auto frame = OpenFrame();
  ASSERT_TRUE(frame);
  auto block = frame->_ContinuousSlot;
  EXPECT_TRUE(Shown(block));
  auto cells = block->ShownCells();
  ASSERT_EQ(cells.size(), 2u);
  EXPECT_EQ(States(cells), (V{"claim", "off"}));
  // The arrow leads on to a next cell, so the last cell has none.
  EXPECT_TRUE(Shown(cells[0]->next_arrow));
  EXPECT_FALSE(Shown(cells[1]->next_arrow));
  EXPECT_EQ(block->title->text(), Zov::Text::Format(ToLocalize(101776), 3));
  // The day count equals the answer's current run of 1, while the title above holds the longest
  // run of 3.
  EXPECT_EQ(block->day->text(), "1" + ToLocalize(104830));
  TakeCalls();
  StepFrames(60);
  Tap(cells[0]->button);
  Settle();
  // A bonus cell sends type 2 where a main cell sends 1. The type travels as a quoted string and
  // the day as a plain number, so the searched texts differ in form.
  EXPECT_TRUE(Sent(R"("reward_type":"2")"));
  EXPECT_TRUE(Sent(R"("reward_day":3)"));
}

// The grid's cells are taken back and handed out again at each fill: a day
// whose reward changed shows the new reward only, nothing of the last (its
// icon, grade and count stay as the cell was made when the new item has no
// row and no amount), and its claim is the new state's.
TEST_F(CalendarAttendanceFixture, ACellHandedOutForAnotherRewardShowsThatRewardOnly) {
  ASSERT_TRUE(Zov::Table::Manager::item_base.LoadTable(R"([{"KEY":11010002,"_NAME":100195,"GRADE":2}])", true));
  struct Case {
    const char* what;
    // The text stops before the closing brace on purpose: it replaces only the start of an entry,
    // and the entry's own highlight field and brace still follow it.
    const char* reward;  // day 6's reward in the second fill
    const char* count;   // its count, or null: the cell's own made look
    const char* grade;
  };
  const Case cases[] = {
      {"an item without its row and no amount", R"({"id":99,"amount":0,"day_count":6)", nullptr, nullptr},
      {"another item", R"({"id":11010002,"amount":50,"day_count":6)", "50", "Bg_icontier_02"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Set again in each round, because the round before left its changed answer in place.
    answers[kCheck] = CalendarJson(5, "1,2,3,4", 1, "3,7", 1, 3);
    auto frame = OpenFrame();
    ASSERT_TRUE(frame);
    const auto first = frame->_Calendar->ShownCells().at(5);
    ASSERT_EQ(first->labelItemcount->text(), "600");

    // Day 6 reached and its reward replaced.
    std::string next = CalendarJson(6, "1,2,3,4,5", 1, "3,7", 1, 3);
    const std::string old = R"({"id":11010001,"amount":600,"day_count":6)";
    // Without a match there would be no position to replace at. The check ties this test to the
    // exact field order that CalendarJson writes.
    ASSERT_NE(next.find(old), std::string::npos);
    next.replace(next.find(old), old.size(), c.reward);
    answers[kCheck] = next;
    Zov::Net::Web::Manager::Send(std::make_shared<Zov::Net::Web::Protocol::RewardCustomAttendanceCheck>("ev3"));
    Settle();
    const auto cell = frame->_Calendar->ShownCells().at(5);
    // The checks on leftovers mean something only when the very same cell is filled twice; a new
    // cell would pass them without proving anything.
    ASSERT_EQ(cell.InstanceId(), first.InstanceId()) << "the same cell, handed out again";
    // The expected untouched look is read from the grid's sample cell, so the test does not depend
    // on what text or sprites the prefab holds.
    const auto& made = frame->_Calendar->sample;
    EXPECT_EQ(cell->labelItemcount->text(), c.count ? c.count : made->labelItemcount->text());
    EXPECT_EQ(cell->spriteGradebg->spriteName, c.grade ? c.grade : made->spriteGradebg->spriteName);
    if (!c.count) {
      EXPECT_EQ(cell->spriteItemIcon->spriteName, made->spriteItemIcon->spriteName);
    }
    // Six days are reached and five received, so day 6 can be claimed whatever its reward is.
    EXPECT_EQ(cell->CurrentState(), RC::SlotItem::UiCalendarAttendanceItem::State::Enable);
    TakeCalls();
    Tap(cell->button);
    Settle();
    EXPECT_TRUE(Sent(R"("reward_type":"1")")) << "day 6 claims, as the new state has it";
    frame->Close();
    StepFrames(3);
  }
}

}  // namespace
}  // namespace CalendarAttendanceTest
