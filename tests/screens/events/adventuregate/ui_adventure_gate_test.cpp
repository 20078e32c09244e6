// The exploration gate as the player meets it: every gate event of the
// tables, live or not, in state order with its status and countdown, the
// taps that open a running event's page or say it is not running, and the
// list following the lobby (a countdown's end, a page closed meanwhile).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/time/timer.h"
#include "data/state/progress/event_center.h"
#include "data/store/categories/event.h"
#include "data/store/manager.h"
#include "data/tables/event_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "net/protocol/state/state_calls.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "ui/content/event/ui_web_image.h"
#include "screens/events/adventuregate/ui_adventure_gate.h"
#include "screens/events/adventuregate/ui_event_item.h"
#include "screens/events/timed_page_seams.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/widgets/common/common_fixture.h"

namespace AdventureGateTest {
namespace {

namespace AG = Zov::Scene::Ui::Content::Event::AdventureGate;
namespace T = Zov::Table;
using Engine::Ref;
using Zov::Extension::ToLocalize;

constexpr const char* kLobbyPath = "/api/user/event/lobby/get";

// A gate or other event_base row, and where the lobby has it: seconds from
// now to its start and end, or not sent at all.
struct GateEvent {
  int32_t code;
  int32_t bits;
  bool live;
  int64_t startIn = 0, endIn = 0;
  int32_t shortcut = 0;
};

class AdventureGateTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiAdventureGate"});
    Zov::Net::Web::Protocol::InstallStateCalls();
    saved_ = Zov::Scene::Ui::Content::Event::TimedPageSeamsOf();
    Zov::Scene::Ui::Content::Event::TimedPageSeamsOf().RunShortcutFromThis = [this](int32_t key) {
      shortcuts.push_back(key);
      return key != 0;
    };
  }
  void TearDown() override {
    Zov::Scene::Ui::Content::Event::TimedPageSeamsOf() = saved_;
    T::Manager::event_base.dicData.Clear();
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  void Serve(const std::vector<GateEvent>& events) {
    const int64_t now = static_cast<int64_t>(Vantel::Utility::Timer::SynchronizedSecond());
    std::string rows = "[", list;
    auto n = [](int64_t v) { return std::to_string(v); };
    for (const auto& e : events) {
      if (rows.size() > 1) rows += ",";
      rows += "{\"KEY\":" + n(e.code) + ",\"PAGE_BIT\":" + n(e.bits) + ",\"_NAME\":190101,\"UI_SHORTCUT\":" +
              n(e.shortcut) + "}";
      if (!e.live) continue;
      if (!list.empty()) list += ",";
      list += "{\"event_code\":" + n(e.code) + ",\"start_time\":" + n(now + e.startIn) + ",\"end_time\":" +
              n(now + e.endIn) + "}";
    }
    ASSERT_TRUE(T::Manager::event_base.LoadTable(rows + "]", false));
    answers[kLobbyPath] = R"({"status":0,"event_list":[)" + list + "]}";
  }
  Ref<AG::UiAdventureGate> OpenGate() {
    auto page = Zov::UI_::OpenContent<AG::UiAdventureGate>();
    Settle();
    return page;
  }
  static std::vector<int32_t> Codes(const Ref<AG::UiAdventureGate>& page) {
    std::vector<int32_t> codes;
    for (const auto& item : page->Items()) codes.push_back(item->Information()->EventCode);
    return codes;
  }
  static Ref<AG::UiEventItem> ItemOf(const Ref<AG::UiAdventureGate>& page, int32_t code) {
    for (const auto& item : page->Items()) {
      if (item->Information()->EventCode == code) return item;
    }
    return {};
  }
  template <class X>
  static bool Shown(const Ref<X>& x) {
    return x && x->sceneObject()->activeInHierarchy();
  }
  static std::string Wrapped(int32_t text) {
    const std::string t = ToLocalize(text);
    return t.substr(0, t.find("{0}"));
  }

  Zov::Scene::Ui::Content::Event::TimedPageSeams saved_;
  std::vector<int32_t> shortcuts;
};

TEST_F(AdventureGateTest, OpeningListsEveryGateEventRunningThenComingThenEnded) {
  Serve({
      {31, 8, true, 600, 3600},     // coming
      {22, 9, true, -100, 3600},    // running, the higher code
      {14, 1, true, -100, 3600},    // running, but no gate event
      {27, 8, false},               // a gate event the server did not send
      {21, 8, true, -100, 3600},    // running, the lower code
      {12, 8, true, -3600, -60},    // ended
  });
  auto page = OpenGate();
  ASSERT_TRUE(page);
  ASSERT_EQ(TakeCalls(), std::vector<std::string>{kLobbyPath});
  EXPECT_EQ(bodies.back(), R"({"access_token":"tok","user_id":""})");
  EXPECT_EQ(Codes(page), (std::vector<int32_t>{21, 22, 31, 12, 27}));

  auto running = ItemOf(page, 21);
  EXPECT_EQ(running->labelTitle->text(), ToLocalize(190101));
  EXPECT_EQ(running->labelStatus->text(), ToLocalize(AG::UiEventItem::kTextRunning));
  EXPECT_EQ(running->labelTime->text().rfind(Wrapped(AG::UiEventItem::kTextEndsIn), 0), 0u)
      << running->labelTime->text();
  EXPECT_TRUE(Shown(running->spritePoint));
  EXPECT_FALSE(Shown(running->widgetDisabled));

  auto coming = ItemOf(page, 31);
  EXPECT_EQ(coming->labelStatus->text(), ToLocalize(AG::UiEventItem::kTextSoon));
  EXPECT_EQ(coming->labelTime->text().rfind(Wrapped(AG::UiEventItem::kTextStartsIn), 0), 0u)
      << coming->labelTime->text();
  EXPECT_TRUE(Shown(coming->widgetDisabled));

  // Not sent: last among the ended, greyed, no time, no name, its code's picture.
  auto absent = ItemOf(page, 27);
  EXPECT_EQ(absent->labelStatus->text(), ToLocalize(AG::UiEventItem::kTextNotRunning));
  EXPECT_EQ(absent->labelTitle->text(), "");
  EXPECT_FALSE(Shown(absent->widgetTime));
  EXPECT_FALSE(Shown(absent->spritePoint));
  EXPECT_TRUE(Shown(absent->widgetDisabled));
  EXPECT_EQ(absent->eventimageWebImage->MainName(), "27");
}

TEST_F(AdventureGateTest, ARunningEntryOpensItsShortcutAndAnyOtherSaysItIsNotRunning) {
  Serve({{21, 8, true, -100, 3600, 60013}, {22, 8, true, -100, 3600, 0}, {31, 8, true, 600, 3600, 60002},
         {12, 8, false, 0, 0, 60004}});
  auto page = OpenGate();
  Tap(ItemOf(page, 21)->buttonEvnetitem);
  EXPECT_EQ(shortcuts, std::vector<int32_t>{60013});
  EXPECT_TRUE(ui->toasts.empty());

  for (int32_t code : {31, 12}) {
    Tap(ItemOf(page, code)->buttonEvnetitem);
    EXPECT_EQ(shortcuts.size(), 1u) << code << " ran a shortcut";
    ASSERT_FALSE(ui->toasts.empty());
    EXPECT_EQ(ui->toasts.back(), ToLocalize(AG::UiEventItem::kTextNotRunning));
  }
  ui->toasts.clear();
  // A running event without a shortcut: the developer is told.
  Tap(ItemOf(page, 22)->buttonEvnetitem);
  ASSERT_EQ(ui->toasts.size(), 1u);
  EXPECT_NE(ui->toasts[0].find("not implemented"), std::string::npos) << ui->toasts[0];
}

// The list lies below the content shell's header: a finger on the shell's
// back button closes the page and never reaches the first entry (which would
// open the running event's page instead).
TEST_F(AdventureGateTest, TheShellsBackButtonOverTheListClosesThePage) {
  Serve({{21, 8, true, -100, 3600, 60013}, {22, 8, true, -100, 3600, 60002}});
  auto page = OpenGate();
  ASSERT_TRUE(page);
  ASSERT_TRUE(Shown(page));
  auto back = Engine::SceneObject::Find("UiContentPage(Clone)/buttonBack");
  ASSERT_TRUE(back);
  Tap(back->transform());
  StepFrames(3);
  EXPECT_TRUE(shortcuts.empty()) << "the tap reached an entry under the header";
  EXPECT_FALSE(Shown(page)) << "the back button closed the page";
}

TEST_F(AdventureGateTest, TheCountdownFollowsTheClockAndAnEndedEventMovesDownWithTheNextLobby) {
  Serve({{21, 8, true, -100, 3}, {22, 8, true, -100, 3600}});
  auto page = OpenGate();
  ASSERT_EQ(Codes(page), (std::vector<int32_t>{21, 22}));
  auto entry = ItemOf(page, 21);
  const std::string before = entry->labelTime->text();
  RunFor(1.5, 0.1);
  EXPECT_NE(entry->labelTime->text(), before) << "the countdown moves every second";
  TakeCalls();
  Serve({{21, 8, true, -200, -1}, {22, 8, true, -100, 3600}});
  RunFor(4.0, 0.1);
  Settle();
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{kLobbyPath}) << "an event's end asks for a fresh lobby";
  EXPECT_EQ(Codes(page), (std::vector<int32_t>{22, 21}));
  auto ended = ItemOf(page, 21);
  EXPECT_EQ(ended->labelStatus->text(), ToLocalize(AG::UiEventItem::kTextNotRunning));
  EXPECT_FALSE(Shown(ended->widgetTime));
  EXPECT_TRUE(Shown(ended->widgetDisabled));
}

TEST_F(AdventureGateTest, AFailedLobbyKeepsTheListAndAClosedPageHearsNoAnswer) {
  Serve({{21, 8, true, -100, 3600}, {31, 8, true, 600, 3600}});
  auto page = OpenGate();
  ASSERT_EQ(Codes(page), (std::vector<int32_t>{21, 31}));
  page->Close();
  StepFrames(2);

  answers[kLobbyPath] = R"({"status":1001})";
  page = OpenGate();
  ASSERT_TRUE(page);
  EXPECT_EQ(Codes(page), (std::vector<int32_t>{21, 31})) << "drawn from the event data held";

  // The next answer has event 31 running.
  Serve({{21, 8, true, -100, 3600}, {31, 8, true, -10, 3600}});
  page->Close();
  StepFrames(2);
  page = Zov::UI_::OpenContent<AG::UiAdventureGate>();
  ASSERT_TRUE(page);
  page->Close();  // before the answer is in
  Settle();
  ASSERT_TRUE(Zov::Data::Manager::Event::EventCenter()->GetEvent(31)->IsIng()) << "the answer came in";
  EXPECT_EQ(ItemOf(page, 31)->labelStatus->text(), ToLocalize(AG::UiEventItem::kTextSoon))
      << "the closed page drew nothing from the answer";
}

}  // namespace
}  // namespace AdventureGateTest
