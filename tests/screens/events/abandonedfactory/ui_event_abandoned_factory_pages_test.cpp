// The abandoned factory page as the player meets it: the capsule block
// hidden until the capsule list answers, the three compact slots in their
// states, a running capsule counting down on the game clock and asking for
// the list again at its end, an answer after the page closed drawing
// nothing, the way to the player's station while the event runs and the
// notice once it has ended, and the slots' way to the time-capsule page.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/time/timer.h"
#include "data/records/event_records.h"
#include "data/records/fleet_records.h"
#include "data/state/base/common_targets.h"
#include "data/store/categories/common.h"
#include "data/store/local/local_seams.h"
#include "data/store/manager.h"
#include "data/tables/event_tables.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "core/util/text/string_format.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "screens/events/abandonedfactory/ui_event_abandoned_factory_pages.h"
#include "screens/events/timecapsule/ui_time_capsule.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/widgets/common/common_fixture.h"

namespace AbandonedFactoryTest {
namespace {

namespace T = Zov::Table;
namespace P = Zov::Data::Source::Packet;
using Engine::Ref;
using Zov::Extension::ToLocalize;
using Zov::Scene::Ui::Content::Event::UiEventAbandonedFactoryPages;
using V = std::vector<std::string>;

constexpr int64_t kClockNow = 1'767'225'600;  // 2026-01-01 00:00:00 UTC
// Serves both as the key of the canned answer and as the call the tests expect to see recorded.
constexpr const char* kStatusPath = "/api/user/account/store/time_box/status";

// Puts the page on a fixed game clock with a lobby event and a capsule list built relative to that
// clock. Lobby writes the event straight into the store, while capsules arrive through the canned
// answer to kStatusPath, so a test can act between the page's request and its answer.
class AbandonedFactoryTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiEventAbandonedFactoryPages", "UiTimeCapsule"});
    // The game clock on a present-day date, as the server's time sets it:
    // capsule times are then positive epoch seconds, and no time near "now"
    // is the 0 that stands for an empty slot.
    Vantel::Utility::Timer::Sync(Vantel::Utility::Timer::SecondsToTick(kClockNow));
    Zov::Data::Manager::Reset();
    // Copies the whole set of seams before one is replaced. TearDown puts it back, so the lambda
    // holding this fixture does not outlive it.
    saved_ = Zov::Data::Local::LocalSeamsOf();
    // Records a shortcut as one line, the node and then each value after a bar, such as
    // node|sector|x|y.
    Zov::Data::Local::LocalSeamsOf().RunShortcutNodeSetValues = [this](const std::string& node, const V& values) {
      std::string line = node;
      for (const auto& v : values) line += "|" + v;
      shortcuts.push_back(line);
    };
    // The smallest tables the page needs: event 111 for the lobby record, and the item that Box
    // names as origin_item, whose name text 101825 the first slot must show.
    ASSERT_TRUE(T::Manager::event_base.LoadTable(R"([{"KEY":111,"_NAME":190111}])", false));
    ASSERT_TRUE(T::Manager::item_base.LoadTable(R"([{"KEY":13100002,"CODE":1311,"_NAME":101825}])", false));
  }
  void TearDown() override {
    Zov::Data::Local::LocalSeamsOf() = saved_;
    // The tables are static and outlive the fixture, so the rows are removed for the tests that
    // follow.
    T::Manager::event_base.dicData.Clear();
    T::Manager::item_base.dicData.Clear();
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  static int64_t Now() { return static_cast<int64_t>(Vantel::Utility::Timer::SynchronizedSecond()); }
  // The event running until `endIn` seconds from now (ended when negative).
  static void Lobby(int64_t endIn) {
    auto lobby = std::make_shared<P::EveneLobby>();
    auto& record = lobby->emplace_back();
    record.event_code = 111;
    // The start is always an hour back, so the sign of endIn alone decides the state: 86400 is
    // running for another day, -60 ended a minute ago.
    record.start_time = Now() - 3600;
    record.end_time = Now() + endIn;
    Zov::Data::Manager::UpdateSourceData({lobby});
  }
  // One capsule as the server sends it, lasting an hour and ending endIn seconds from now. With
  // endIn 900 it started 2700 seconds ago. An empty slot is marked by both end times being 0,
  // whatever endIn says.
  static std::string Box(int32_t slot, int64_t endIn, int32_t gained = 0, bool empty = false) {
    const int64_t end = Now() + endIn;
    return R"({"slot":)" + std::to_string(slot) + R"(,"gained":)" + std::to_string(gained) +
           R"(,"reward_grade":1,"time_box_start":)" + std::to_string(end - 3600) + R"(,"time_box_end":)" +
           std::to_string(empty ? 0 : end) + R"(,"time_box_origin_end":)" + std::to_string(empty ? 0 : end) +
           R"(,"reward_group":1,"origin_item":13100002,"key":11})";
  }
  static std::string List(const V& boxes) {
    std::string out = R"({"status":0,"time_box":[)";
    // A comma goes before each box but the first; with no boxes the result is a valid answer with
    // an empty array.
    for (size_t i = 0; i < boxes.size(); ++i) out += (i ? "," : "") + boxes[i];
    return out + "]}";
  }
  // Does not settle, unlike a plain open-and-wait helper, so the caller can look at the page or
  // close it before the list answers. A page that failed to open is returned as null for the test
  // to assert on.
  Ref<UiEventAbandonedFactoryPages> OpenPage() {
    auto page = Zov::UI_::OpenContent<UiEventAbandonedFactoryPages>(ToLocalize(190111));
    if (page) {
      page->SetContent(UiEventAbandonedFactoryPages::kEventCode, UiEventAbandonedFactoryPages::kTargetSprite,
                       UiEventAbandonedFactoryPages::kTextTarget);
    }
    return page;
  }
  template <class X>
  static bool Shown(const Ref<X>& x) {
    // Counts hidden parents too: a part whose own flag is on is still not shown under a hidden
    // block. A null reference counts as not shown.
    return x && x->sceneObject()->activeInHierarchy();
  }
  // What slot i shows: "empty", "on" or "complete", with its status.
  static std::string SlotLook(const UiEventAbandonedFactoryPages::TimecapsuleSlot& s) {
    // Condenses the slot into one string, so a check such as "on/on/move" covers its body, status
    // and move button together. A dash means that none of the three is shown.
    std::string look = Shown(s.SlotEmpty) ? "empty" : Shown(s.SlotOn) ? "on" : Shown(s.SlotComplete) ? "complete" : "-";
    look += Shown(s.StatusWait) ? "/wait" : Shown(s.StatusOn) ? "/on" : Shown(s.StatusComplete) ? "/complete" : "/-";
    look += Shown(s.TimecapsuleMoveButton) ? "/move" : "";
    return look;
  }

  Zov::Data::Local::LocalSeams saved_;
  V shortcuts;
};

TEST_F(AbandonedFactoryTest, TheCapsuleBlockWaitsForTheListThenEachSlotShowsItsState) {
  Lobby(86400);
  // One capsule for each state: 900 seconds left, finished a minute ago, and empty. The fourth is
  // running and is there to be left out.
  answers[kStatusPath] = List({Box(1, 900), Box(2, -60), Box(3, 0, 0, true), Box(4, 600)});
  auto page = OpenPage();
  ASSERT_TRUE(page);
  // Has to come before Settle, which lets the answer in.
  EXPECT_FALSE(Shown(page->widgetTimeCapsule)) << "hidden until the list answers";
  Settle();
  EXPECT_EQ(TakeCalls(), V{kStatusPath});
  EXPECT_EQ(bodies.back(), R"({"access_token":"tok","user_id":""})");
  EXPECT_TRUE(Shown(page->widgetTimeCapsule));
  EXPECT_EQ(page->labelTitle->text(), ToLocalize(101674));
  EXPECT_EQ(page->labelEventTarget->text(), ToLocalize(102762));
  EXPECT_EQ(page->spriteEventTarget->spriteName, "icon_event_npc_timekeeper");
  // Looks just for a colon, since the exact text depends on the time left.
  EXPECT_NE(page->labelRemainTime->text().find(":"), std::string::npos) << page->labelRemainTime->text();

  const auto& slots = page->Slots();
  ASSERT_EQ(slots.size(), 3u) << "a fourth capsule has no slot on this page";
  EXPECT_EQ(SlotLook(slots[0]), "on/on/move");
  EXPECT_EQ(slots[0].TimecapsuleName->text(), ToLocalize(101825));
  EXPECT_EQ(SlotLook(slots[1]), "complete/complete/move");
  EXPECT_EQ(slots[1].StatusCompleteLabel->text(), ToLocalize(100450));
  // No "/move" at the end: an empty slot offers no button to the capsule page.
  EXPECT_EQ(SlotLook(slots[2]), "empty/wait");
  EXPECT_EQ(slots[2].StatusWaitLabel->text(), ToLocalize(100462));
  EXPECT_FALSE(Shown(slots[2].TimecapsuleName));

  // A slot leads to the time-capsule page, which asks for the list itself.
  Tap(slots[1].TimecapsuleMoveButton);
  Settle();
  EXPECT_TRUE(Zov::UI_::GetTopContent<Zov::Scene::Ui::Content::Event::TimeCapsule::UiTimeCapsule>());
  // The first request was already taken above, so this one belongs to the page just opened.
  EXPECT_EQ(TakeCalls(), V{kStatusPath});
}

TEST_F(AbandonedFactoryTest, ARunningCapsuleCountsDownOnTheClockAndAsksForTheListAtItsEnd) {
  Lobby(86400);
  answers[kStatusPath] = List({Box(1, 3)});
  auto page = OpenPage();
  Settle();
  // Discards the opening request, leaving the later check to count the countdown's request alone.
  TakeCalls();
  const auto& slot = page->Slots()[0];
  const std::string before = slot.StatusOnLabel->text();
  EXPECT_FALSE(before.empty());
  // Long enough to cross a whole second, yet short of the capsule's end at 3 seconds.
  RunFor(1.5, 0.1);
  EXPECT_NE(slot.StatusOnLabel->text(), before) << "the countdown moves every second";
  // The new answer must be in place before the countdown ends, as the page fetches it at that
  // moment. It has the capsule finished a second ago.
  answers[kStatusPath] = List({Box(1, -1)});
  // Together with the 1.5 seconds above this makes 4 seconds, past the end at 3. The surplus also
  // gives a repeated request time to show up.
  RunFor(2.5, 0.1);
  Settle();
  EXPECT_EQ(TakeCalls(), V{kStatusPath}) << "one request as the capsule's time runs out";
  EXPECT_EQ(SlotLook(page->Slots()[0]), "complete/complete/move");
}

TEST_F(AbandonedFactoryTest, ClosingThePageStopsTheSlotCountdownsAndReopeningAsksAgain) {
  Lobby(86400);
  answers[kStatusPath] = List({Box(1, 3)});
  auto page = OpenPage();
  page->Close();  // before the answer is in
  Settle();
  EXPECT_EQ(TakeCalls(), V{kStatusPath});
  // Asks for the object's own flag, because under a closed page Shown could be false even if the
  // answer had switched the block on.
  EXPECT_FALSE(page->widgetTimeCapsule->sceneObject()->activeSelf()) << "the closed page drew nothing";
  EXPECT_FALSE(page->Slots()[0].SlotOn->sceneObject()->activeSelf());

  page = OpenPage();
  Settle();
  TakeCalls();
  const std::string before = page->Slots()[0].StatusOnLabel->text();
  page->Close();
  // Runs past the 3-second end, where an open page would have asked for the list again.
  RunFor(4.0, 0.1);
  Settle();
  EXPECT_TRUE(TakeCalls().empty()) << "a closed page's countdown asks nothing at its end";
  EXPECT_EQ(page->Slots()[0].StatusOnLabel->text(), before);

  // The slot was last drawn as running, so "empty/wait" below proves that the old look is cleared.
  answers[kStatusPath] = List({Box(1, 0, 0, true)});
  page = OpenPage();
  Settle();
  EXPECT_EQ(TakeCalls(), V{kStatusPath});
  EXPECT_EQ(SlotLook(page->Slots()[0]), "empty/wait") << "the slot drawn anew from the new list";
}

TEST_F(AbandonedFactoryTest, TheMoveButtonGoesToTheStationWhileTheEventRunsAndSaysWhenItHasEnded) {
  auto station = std::make_shared<P::Station>();
  station->location = {120, 340};
  Zov::Data::Manager::UpdateSourceData({station});
  // Taken by value before the loop, which resets the store on each pass.
  const auto position = Zov::Data::Manager::Common::Station()->Position();
  const struct {
    int64_t endIn;  // 0: no such event in the centre
    bool moves;
  } cases[] = {{86400, true}, {-60, false}, {0, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.endIn);
    // Without this the event of an earlier case would still be in the store for the last one,
    // which needs none. The station goes back in each time, so the event is all that differs.
    Zov::Data::Manager::Reset();
    Zov::Data::Manager::UpdateSourceData({station});
    if (c.endIn != 0) Lobby(c.endIn);
    answers[kStatusPath] = List({});
    auto page = OpenPage();
    Settle();
    // Cleared after the page has opened, so what is recorded next comes from the tap.
    shortcuts.clear();
    ui->toasts.clear();
    Tap(page->buttonMoveField);
    if (c.moves) {
      // Expected as sector, then x and y inside that sector, not the station's raw location of
      // 120, 340.
      EXPECT_EQ(shortcuts, V{"Zov.Shortcut.Node.FocusFieldPosition|" + std::to_string(position.SectorId) + "|" +
                             std::to_string(position.LocationInSector.x) + "|" +
                             std::to_string(position.LocationInSector.y)});
      EXPECT_TRUE(ui->toasts.empty());
    } else {
      EXPECT_TRUE(shortcuts.empty());
      // An ended event and a missing one give the same notice.
      EXPECT_EQ(ui->toasts, V{ToLocalize(101559)});
      if (c.endIn == 0) {
        EXPECT_EQ(page->labelRemainTime->text(), "") << "no event, no time left";
      }
    }
    page->Close();
    Settle();
  }
}

}  // namespace
}  // namespace AbandonedFactoryTest
