// The rebel strikes back event's page as the player meets it: the record
// asked for when the page is set to the event, the carousel of the three
// shared frames with its cursors and indicator, the start confirmed in the
// status frame, and the next record taking the player to the rebels.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/time/timer.h"
#include "data/records/guild_records.h"
#include "data/store/local/local_seams.h"
#include "data/store/manager.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/table.h"
#include "platform/widgets/widget.h"
#include "screens/events/frame/ui_frame_rebel_info.h"
#include "screens/events/frame/ui_frame_rebel_point_info.h"
#include "screens/events/frame/ui_frame_rebel_reward_info.h"
#include "platform/engine/transform.h"
#include "screens/events/rebel/ui_event_rebel_strikes_back_pages.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/widgets/common/common_fixture.h"

namespace RebelPagesTest {
namespace {

namespace P = Zov::Data::Source::Packet;
using Engine::Ref;
using Zov::Scene::Ui::Content::Event::UiEventRebelStrikesBackPages;

// The get path is asked by SetContents and the start path by the confirmed button. Both also key
// the answers and the expected call lists.
constexpr const char* kGetPath = "/api/user/event/rebels/get";
constexpr const char* kStartPath = "/api/user/event/rebels/start";

class RebelPagesTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    // The page builds its carousel from the three shared frames, so their templates are opened
    // together with its own.
    Open({"UiEventRebelStrikesBackPages", "UiFrameRebelInfo", "UiFrameRebelPointInfo", "UiFrameRebelRewardInfo"});
    // The whole set of seams is copied before one is replaced, so TearDown can put back what was
    // there and drop the lambda that captures this fixture.
    saved_ = Zov::Data::Local::LocalSeamsOf();
    // A move is written as one line, the node and then its values, each after a bar. An empty
    // value shows as two bars in a row, so a missing value and an empty one give different lines.
    Zov::Data::Local::LocalSeamsOf().RunShortcutNodeSetValues = [this](const std::string& node,
                                                                       const std::vector<std::string>& values) {
      std::string line = node;
      for (const auto& v : values) line += "|" + v;
      moves.push_back(line);
    };
  }
  void TearDown() override {
    Zov::Data::Local::LocalSeamsOf() = saved_;
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  // The rebels' record of `code` in `state` (0 ready to start, 1 started:
  // only then do the rebels have a place).
  static std::string Record(int32_t code, int32_t x, int32_t y, int32_t state = 0) {
    // The times are set around the synchronized clock: begun an hour ago, ending in a day, next
    // change in ten minutes. The event is thus running whenever the tests are run.
    const int64_t now = static_cast<int64_t>(Vantel::Utility::Timer::SynchronizedSecond());
    return R"({"status":0,"user_event_data":{"event_code":)" + std::to_string(code) + R"(,"start_time":)" +
           std::to_string(now - 3600) + R"(,"end_time":)" + std::to_string(now + 86400) +
           R"(,"rebels_event_state":)" + std::to_string(state) + R"(,"rebels_event":{"next_time":)" + std::to_string(now + 600) +
           R"(,"rebels_location":[)" + std::to_string(x) + "," + std::to_string(y) + "]}}}";
  }
  // The player a member of rank 5 of guild 7, whose ranks hold no permission.
  static void JoinGuild() {
    auto guild = std::make_shared<P::Guild>();
    guild->guild_id = 7;
    guild->permissions = {0, 0, 0, 0};
    // The membership and the guild go in together and share the id 7. The starts below are sent
    // although this guild's permissions are all 0.
    Zov::Data::Manager::UpdateSourceData({std::make_shared<P::MyGuild>(7, 5), guild});
  }
  // Opening alone does not set the event; SetContents does, and it asks for the record. Settle
  // then lets the answer arrive, so callers see the page already drawn or, for a record of another
  // event, still hidden.
  Ref<UiEventRebelStrikesBackPages> OpenPage() {
    auto page = Zov::UI_::OpenContent<UiEventRebelStrikesBackPages>();
    if (page) page->SetContents(UiEventRebelStrikesBackPages::kEventCode);
    Settle();
    return page;
  }
  // The whole chain of parents counts, so a frame that is itself active under a hidden root is not
  // shown. A null reference counts as not shown too, which lets tests pass frames unchecked.
  template <class X>
  static bool Shown(const Ref<X>& x) {
    return x && x->sceneObject()->activeInHierarchy();
  }

  Zov::Data::Local::LocalSeams saved_;
  std::vector<std::string> moves;
};

TEST_F(RebelPagesTest, TheRecordShowsTheCarouselWhoseCursorsStopAtItsEnds) {
  answers[kGetPath] = Record(112, 120, 345);
  auto page = OpenPage();
  ASSERT_TRUE(page);
  ASSERT_EQ(TakeCalls(), std::vector<std::string>{kGetPath});
  // The body is compared whole and names no event, so the answer could be of another one. The page
  // has to check the event code of what it gets.
  EXPECT_EQ(bodies.back(), R"({"access_token":"tok","user_id":""})");
  ASSERT_TRUE(Shown(page->widgetRoot));
  ASSERT_TRUE(page->StatusFrame() && page->PointFrame() && page->RewardFrame());
  EXPECT_EQ(page->IndicatorIndex(), 0);

  Tap(page->buttonLeft);
  EXPECT_EQ(page->IndicatorIndex(), 0) << "no page before the first";
  // Three taps for two steps: the index goes 0, 1, 2 and stays at 2.
  for (int i = 0; i < 3; ++i) Tap(page->buttonRight);
  EXPECT_EQ(page->IndicatorIndex(), 2) << "no page after the rewards";
  Tap(page->buttonLeft);
  // One step back from 2 gives 1, so the extra tap at the end was not stored up.
  EXPECT_EQ(page->IndicatorIndex(), 1);
}

// The three frames close with the page; the page opened again (the same
// pooled page) shows them again, drawn from the new record.
TEST_F(RebelPagesTest, ThePageOpenedAgainShowsItsThreeFramesAgain) {
  answers[kGetPath] = Record(112, 120, 345);
  auto page = OpenPage();
  ASSERT_TRUE(page && page->StatusFrame());
  ASSERT_TRUE(Shown(page->StatusFrame()));
  page->Close();
  Settle();
  EXPECT_FALSE(Shown(page->widgetRoot));

  // The second record is in state 1 where the first was in state 0, so a frame left as it was
  // drawn before would still show its ready part and fail the last checks.
  answers[kGetPath] = Record(112, 0, 0, 1);
  auto again = OpenPage();
  ASSERT_TRUE(again);
  ASSERT_TRUE(Shown(again->widgetRoot));
  // The frames have three different types; turning them into component references lets one loop
  // check them all.
  for (const auto& frame : {Ref<Engine::Component>(again->StatusFrame()), Ref<Engine::Component>(again->PointFrame()),
                            Ref<Engine::Component>(again->RewardFrame())}) {
    EXPECT_TRUE(Shown(frame));
    // Being visible is not enough: a frame taken again must also be put back under the page's
    // grid, or the carousel would not lay it out.
    EXPECT_TRUE(frame && frame->transform()->parent() == again->grid->transform()) << "in the carousel";
  }
  EXPECT_TRUE(Shown(again->StatusFrame()->widgetBattle)) << "the started rebels of the new record";
  EXPECT_FALSE(Shown(again->StatusFrame()->widgetReady));
}

TEST_F(RebelPagesTest, AConfirmedStartTakesThePlayerToTheRebelsWithTheNextRecordOnly) {
  JoinGuild();
  answers[kGetPath] = Record(112, 120, 345);
  answers[kStartPath] = R"({"status":0,"result":true})";
  auto page = OpenPage();
  // The opening's get is dropped here, so the list after the confirmation must hold the start and
  // nothing else. The page does not ask for the next record by itself, which is why the test calls
  // SetContents again.
  TakeCalls();
  Tap(page->StatusFrame()->buttonReady);
  ASSERT_EQ(ui->boxes.size(), 1u) << "the status frame asks first";
  ui->Close(0, Zov::Scene::Ui::Result::Yes);
  Settle();
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{kStartPath});
  EXPECT_EQ(bodies.back(), R"({"access_token":"tok","user_id":""})");
  EXPECT_TRUE(moves.empty()) << "the start's own answer moves nothing";

  // The place differs from the first record's 120 and 345, so the move below proves that the new
  // record's coordinates are used.
  answers[kGetPath] = Record(112, 150, 222, 1);
  page->SetContents(UiEventRebelStrikesBackPages::kEventCode);
  Settle();
  // Four values follow the node: the two coordinates, an empty one and 0.
  EXPECT_EQ(moves, std::vector<std::string>{std::string(UiEventRebelStrikesBackPages::kSelectFieldPositionNode) +
                                            "|150|222||0"});
  // The same started record comes once more. The wait for a move must have been used up by the
  // first one, or the player would be moved at each refresh.
  page->SetContents(UiEventRebelStrikesBackPages::kEventCode);
  Settle();
  EXPECT_EQ(moves.size(), 1u) << "a later record draws the carousel again";
}

// A start answered, then the page closed before the next record: the page
// opened again keeps nothing of that opening. Its first record draws the
// carousel from the first page, and takes the player nowhere.
TEST_F(RebelPagesTest, APageClosedAfterAStartDrawsItsCarouselWhenOpenedAgain) {
  JoinGuild();
  answers[kGetPath] = Record(112, 120, 345);
  answers[kStartPath] = R"({"status":0,"result":true})";
  auto page = OpenPage();
  ASSERT_TRUE(page);
  Tap(page->StatusFrame()->buttonReady);
  ASSERT_EQ(ui->boxes.size(), 1u);
  ui->Close(0, Zov::Scene::Ui::Result::Yes);
  Settle();
  ASSERT_EQ(TakeCalls().back(), kStartPath);
  // The carousel is left on its last page, so that an index of 0 after reopening shows a real
  // reset and not an untouched start value.
  Tap(page->buttonRight), Tap(page->buttonRight);
  ASSERT_EQ(page->IndicatorIndex(), 2);
  // The page closes while it still waits for the record that follows the start; closing has to end
  // that wait.
  page->Close();
  Settle();

  answers[kGetPath] = Record(112, 150, 222, 1);
  auto again = OpenPage();
  // The same object comes back, so whatever closing does not clear would still be in its fields.
  // The checks below depend on this being the reused page.
  ASSERT_EQ(again, page) << "the pool hands the same page out again";
  EXPECT_TRUE(moves.empty()) << "the start belonged to the last opening";
  EXPECT_EQ(again->IndicatorIndex(), 0);
  ASSERT_TRUE(again->StatusFrame());
  EXPECT_TRUE(Shown(again->StatusFrame()->widgetBattle)) << "the carousel drawn from the new record";
}

TEST_F(RebelPagesTest, ARefusedStartAndARecordOfAnotherEventChangeNothing) {
  JoinGuild();
  // Code 113 differs from the page's 112 and must leave the root hidden. The same page then draws
  // a fitting record, so the mismatch does not block it.
  answers[kGetPath] = Record(113, 1, 1);
  auto page = OpenPage();
  EXPECT_FALSE(Shown(page->widgetRoot)) << "a record of another event is not this page's";

  answers[kGetPath] = Record(112, 120, 345);
  // A status other than 0 is a refusal. It arrives as an ordinary answer, so the page must look at
  // the status before it starts to wait for a move.
  answers[kStartPath] = R"({"status":1001})";
  page->SetContents(UiEventRebelStrikesBackPages::kEventCode);
  Settle();
  ASSERT_TRUE(Shown(page->widgetRoot));
  Tap(page->StatusFrame()->buttonReady);
  ASSERT_EQ(ui->boxes.size(), 1u);
  ui->Close(0, Zov::Scene::Ui::Result::Yes);
  Settle();
  // This is the started record that would move the player after an accepted start, so an empty
  // list of moves shows that the refusal left no wait behind.
  answers[kGetPath] = Record(112, 150, 222, 1);
  page->SetContents(UiEventRebelStrikesBackPages::kEventCode);
  Settle();
  EXPECT_TRUE(moves.empty()) << "a refused start moves nowhere";
}

}  // namespace
}  // namespace RebelPagesTest
