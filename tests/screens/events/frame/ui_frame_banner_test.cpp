// An event page's header from its template: the page picture of the event,
// the time left on the game clock (hidden for the sunk-ship, journey-war and
// sector events, and once the event ends), and the festival store's event
// item with the count held, cleared again when the header is reused.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/time/timer.h"
#include "core/ui/template_file.h"
#include "data/records/commander_records.h"
#include "data/state/progress/event_structures.h"
#include "data/store/manager.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/store_tables.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/widget.h"
#include "ui/content/event/ui_web_image.h"
#include "data/store/local/local_seams.h"
#include "screens/events/frame/ui_frame_banner.h"
#include "screens/events/frame/ui_frame_move.h"
#include "screens/events/frame/ui_frame_sector_page_banner.h"
#include "ui/kit/element_button.h"
#include "ui/framework/sprite_cache.h"
#include "screens/events/nocturnfesta/ui_nocturn_festa_store.h"
#include "ui/framework/ui_content_page.h"
#include "ui/framework/ui_facade.h"
#include "ui/widgets/common/common_fixture.h"

namespace EventPageHeaderTest {
namespace {

using Engine::Ref;
using Zov::Scene::Ui::Content::Event::Frame::UiFrameBanner;
namespace P = Zov::Data::Source::Packet;
namespace T = Zov::Table;

// Keeps one header open for the whole test. The tests call Set on it repeatedly, so they also
// cover what a reused header carries over from the event before.
class EventPageHeaderTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiFrameBanner", "UiFrameSectorPageBanner", "UiFrameMove", "UiNocturnFestaStore", "UiTopResource"});
    // Serves the sprite cache from the template files of ui_frame and nothing for other bundles. A
    // template is loaded on the first request and kept in icons, so later requests get the same
    // prototype; a load that failed is tried again.
    Zov::Scene::Ui::SpriteCacheSeamsOf().LoadAsset = [this](BundleDefine::bundleKind kind, const std::string& name) {
      if (kind != BundleDefine::bundleKind::ui_frame) return Ref<Engine::SceneObject>();
      auto& t = icons[name];
      if (!t) t = Vantel::Framework::TemplateFile::LoadTemplate("ui_frame/" + name);
      return t ? t->Prototype() : Ref<Engine::SceneObject>();
    };
    header = mode->OpenUiFrame<UiFrameBanner>(false);
    ASSERT_TRUE(header);
    StepFrames(2);
  }
  // The store and item rows and the player's data outlive the fixture, so they are emptied here
  // before the base class finishes.
  void TearDown() override {
    T::Manager::store_event_store.dicData.Clear();
    T::Manager::item_base.dicData.Clear();
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  // Builds an event that began a minute ago and ends endIn seconds from now on the synchronized
  // clock. Event(105, 3) has three seconds left, while Event(106, -5) ended five seconds ago. The
  // clock is read at the call, so build the event just before using it.
  static std::shared_ptr<Zov::Data::Target::BaseEvent> Event(int32_t code, int64_t endIn) {
    auto event = std::make_shared<Zov::Data::Target::BaseEvent>();
    event->event_code = code;
    const int64_t now = static_cast<int64_t>(Vantel::Utility::Timer::SynchronizedSecond());
    event->start_time = Vantel::Utility::Timer::ToEpochFromSeconds(now - 60);
    event->end_time = Vantel::Utility::Timer::ToEpochFromSeconds(now + endIn);
    return event;
  }
  template <class X>
  static bool Shown(const Ref<X>& x) {
    // A null reference counts as not shown, and so does an object whose parent is inactive.
    return x && x->sceneObject()->activeInHierarchy();
  }

  Ref<UiFrameBanner> header;
  // Owns the loaded templates by name for as long as the fixture lives.
  std::map<std::string, std::shared_ptr<Engine::Template>> icons;
};

TEST_F(EventPageHeaderTest, TheTimeLeftShowsForMostPagesAndGoesWhenTheEventEnds) {
  // These events still have an hour to run, so the label is hidden because of the category and not
  // because time is up.
  for (int32_t category : {107, 108, 109}) {
    header->Set(category, Event(category, 3600));
    EXPECT_FALSE(Shown(header->labelTime)) << category;
  }
  // Three seconds are enough to see the clock change after 1.5 and, 3.0 later, to be past the end:
  // 4.5 seconds in total.
  header->Set(105, Event(105, 3));
  EXPECT_EQ(header->webimageBanner->Part(), "page");
  EXPECT_EQ(header->webimageBanner->MainName(), "105");
  ASSERT_TRUE(Shown(header->labelTime));
  StepFrames(2);
  const std::string first = header->labelTime->text();
  EXPECT_FALSE(first.empty());
  // More than one second passes, so a clock showing whole seconds must have changed, and the event
  // is still running.
  RunFor(1.5, 0.1);
  EXPECT_NE(header->labelTime->text(), first) << "counts on the game clock";
  RunFor(3.0, 0.1);
  EXPECT_FALSE(Shown(header->labelTime)) << "hidden once the event has ended";
  EXPECT_FALSE(Shown(header->widgetItemInfo)) << "the item block is the festival store's";
}

TEST_F(EventPageHeaderTest, TheFestivalStoreShowsItsEventItemAndAReusedHeaderClearsIt) {
  // Row 1 has another event's code and row 3 comes second for event 106, both with item 11010001.
  // Only taking the first row whose EVENT_CODE is 106 gives 12010001.
  ASSERT_TRUE(T::Manager::store_event_store.LoadTable(
      R"([{"KEY":1,"EVENT_CODE":999,"EVENT_ITEM_CODE":11010001},{"KEY":2,"EVENT_CODE":106,"EVENT_ITEM_CODE":12010001},
          {"KEY":3,"EVENT_CODE":106,"EVENT_ITEM_CODE":11010001}])",
      false));
  ASSERT_TRUE(T::Manager::item_base.LoadTable(R"([{"KEY":12010001,"_NAME":100194}])", false));
  // The held item's id is text while the store row's code is a number, so the header has to match
  // the two to find the amount, 2500000, which it shows with separators.
  P::Item held;
  held.item_id = "12010001";
  held.amount = 2500000;
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::Items>(std::vector<P::Item>{held})});
  header->Set(106, Event(106, 3600));
  ASSERT_TRUE(Shown(header->widgetItemInfo));
  EXPECT_EQ(header->ShownItem(), 12010001) << "the event's first store row";
  EXPECT_EQ(header->labelEventItemValue->text(), "2,500,000");
  EXPECT_FALSE(header->labelEventItem->text().empty());

  // Event 101 is not the festival, so the block hides. The item and the count must be cleared as
  // well, or the next use of the header could show old values.
  header->Set(101, Event(101, 3600));
  EXPECT_FALSE(Shown(header->widgetItemInfo));
  EXPECT_EQ(header->ShownItem(), 0);
  EXPECT_EQ(header->labelEventItemValue->text(), "");

  // A festival without a store row: the block shows, empty.
  T::Manager::store_event_store.dicData.Clear();
  // The player still holds the item, but without a store row nothing links it to the event, so the
  // name stays empty.
  header->Set(106, Event(106, 3600));
  EXPECT_TRUE(Shown(header->widgetItemInfo));
  EXPECT_EQ(header->labelEventItem->text(), "");
}

TEST_F(EventPageHeaderTest, TheSectorPagesHeaderCountsDownExceptForTheUntimedPages) {
  using Zov::Scene::Ui::Content::Event::Frame::UiFrameSectorPageBanner;
  // The sector page's header is another class with the same rules for time: none for 109 even with
  // an hour left, and a clock for 104 until it ends.
  auto sector = mode->OpenUiFrame<UiFrameSectorPageBanner>(false);
  ASSERT_TRUE(sector);
  StepFrames(2);
  sector->Set(109, Event(109, 3600));
  EXPECT_EQ(sector->webimageBanner->MainName(), "109");
  EXPECT_FALSE(Shown(sector->labelTime));
  sector->Set(104, Event(104, 2));
  ASSERT_TRUE(Shown(sector->labelTime));
  // The event has two seconds left, so three seconds carry the clock past its end.
  RunFor(3.0, 0.1);
  EXPECT_FALSE(Shown(sector->labelTime)) << "hidden once the event has ended";
}

TEST_F(EventPageHeaderTest, TheMoveButtonsGoWhereTheEventIsPlayedAndNowhereOnceItEnded) {
  using Zov::Scene::Ui::Content::Event::Frame::UiFrameMove;
  auto move = mode->OpenUiFrame<UiFrameMove>(false);
  ASSERT_TRUE(move);
  StepFrames(2);
  // Both kinds of shortcut are written to one list, a key as its decimal text and a node by its
  // name, so a single comparison also shows that nothing else ran.
  std::vector<std::string> runs;
  auto& seams = Zov::Data::Local::LocalSeamsOf();
  seams.RunShortcutByPush = [&runs](int32_t key) { runs.push_back(std::to_string(key)); };
  seams.RunShortcutNode = [&runs](const std::string& node, bool, std::function<void()>) { runs.push_back(node); };
  // The event's code, whether the store button shows for it, and the one shortcut its field button
  // must run.
  struct Case {
    int32_t code;
    bool store;
    std::string run;
  } cases[] = {{106, true, "3003563"}, {107, false, "3003563"}, {101, false, "Zov.Shortcut.Node.GoToField"},
               {105, false, "3003501"}};
  // Ended: a toast, and the player stays.
  ui->toasts.clear();
  // The end lies five seconds back. Each of the two taps must give the toast 101559 and leave the
  // list of runs empty.
  move->Set(Event(106, -5));
  StepFrames(2);
  Tap(move->buttonMoveField);
  Tap(move->buttonMoveStore);
  EXPECT_TRUE(runs.empty());
  EXPECT_EQ(ui->toasts, (std::vector<std::string>{Zov::Extension::ToLocalize(101559), Zov::Extension::ToLocalize(101559)}));
  // The pirate raid's goes back to the main screen first, so it comes last.
  for (const auto& c : cases) {
    // Cleared for each event, so the comparison below sees only this tap's shortcut.
    runs.clear();
    move->Set(Event(c.code, 3600));
    StepFrames(2);
    EXPECT_EQ(Shown(move->buttonMoveStore), c.store) << c.code;
    Tap(move->buttonMoveField);
    EXPECT_EQ(runs, std::vector<std::string>{c.run}) << c.code;
  }
  // The seams are shared beyond this test and their functions refer to the local list, so they are
  // taken out before it goes away.
  seams.RunShortcutByPush = nullptr;
  seams.RunShortcutNode = nullptr;
}

TEST_F(EventPageHeaderTest, TheFestivalsStoreButtonOpensItsStoreUnderItsTitle) {
  using Zov::Scene::Ui::Content::Event::Frame::UiFrameMove;
  auto move = mode->OpenUiFrame<UiFrameMove>(false);
  ASSERT_TRUE(move);
  StepFrames(2);
  std::vector<std::string> runs;
  auto& seams = Zov::Data::Local::LocalSeamsOf();
  // Both recorders are installed only to show that neither is called, since this button opens a
  // page directly.
  seams.RunShortcutByPush = [&runs](int32_t key) { runs.push_back(std::to_string(key)); };
  seams.RunShortcutNode = [&runs](const std::string& node, bool, std::function<void()>) { runs.push_back(node); };
  // The festival's store button opens its store under the button's title.
  move->Set(Event(106, 3600));
  StepFrames(2);
  Tap(move->buttonMoveStore);
  EXPECT_TRUE(runs.empty()) << "the store button runs no shortcut";
  auto store = Zov::UI_::GetTopContent<Zov::Scene::Ui::Content::Event::NocturnFesta::UiNocturnFestaStore>();
  ASSERT_TRUE(store) << "the festival store is the top content";
  // The title belongs to the page shell around the store and not to the store itself, so the shell
  // is found among its parents.
  auto shell = store->sceneObject()->GetComponentInParent<Zov::Scene::Ui::UiContentPage>();
  ASSERT_TRUE(shell && shell->Contents);
  EXPECT_EQ(shell->Contents->Title, Zov::Extension::ToLocalize(105403));
  seams.RunShortcutByPush = nullptr;
  seams.RunShortcutNode = nullptr;
}

}  // namespace
}  // namespace EventPageHeaderTest
