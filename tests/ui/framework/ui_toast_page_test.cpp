/*
 * Tests the plain and ordered toast pages against a small set of test toasts, views and processes.
 * The fixture ties each data type to a view class and a category, then opens the plain page, so a
 * message added afterwards can bring up a view. Views and processes write a trace line when they
 * open or run, and the tests compare that trace with what they expect, which checks order as well
 * as count. The ordered page is opened by the tests that need it, and its processes wait for a
 * load-end record.
 */
#include "ui/framework/ui_toast_page.h"

#include <gtest/gtest.h>

#include "data/state/signal_records.h"
#include "data/store/local/ordered_toast.h"
#include "data/store/manager.h"
#include "framework_fixture.h"
#include "support/log_capture.h"

namespace UiFrameworkTest {
namespace {

namespace Toast = Zov::Data::Local::ToastMessage;
namespace OT = Zov::Data::Local::OrderedToast;
using Zov::Scene::Ui::UiOrderedToastPage;
using Zov::Scene::Ui::UiToastPage;

// Carries a text so that a test can tell which of several queued toasts is at the head; the empty
// types below differ only by type, which is what a view is registered for.
struct CenterData : Toast::IToastData {
  explicit CenterData(std::string t) : text(std::move(t)) {}
  std::string text;
};
struct BottomData : Toast::IToastData {};
struct NamelessData : Toast::IToastData {};
struct UnmadeData : Toast::IToastData {};

// A toast view: shows the head of its category; the test says when it is done.
class ToastView : public Vantel::Framework::UI::UiFrame {
 public:
  void OnOpen() override {
    UiFrame::OnOpen();
    Trace("open " + Short());
  }
  std::string Short() const {
    std::string n = name();
    // Cuts the name at the clone suffix, so "CenterView(Clone)" gives "CenterView". Without the
    // suffix find returns npos and substr keeps the whole name.
    return n.substr(0, n.find("(Clone)"));
  }
};
class CenterView : public ToastView {};
class BottomView : public ToastView {};
class UnmadeView : public ToastView {};  // a class without a template

// Runs as a static initialiser, so the classes are registered before a test body looks them up.
// The names must match the strings given to RegisterView.
const bool kViews = [] {
  Engine::TemplateTypes::Register<CenterView>("UiFrameworkTest.CenterView").Inherits<Vantel::Framework::UI::UiFrame>();
  Engine::TemplateTypes::Register<BottomView>("UiFrameworkTest.BottomView").Inherits<Vantel::Framework::UI::UiFrame>();
  Engine::TemplateTypes::Register<UnmadeView>("UiFrameworkTest.UnmadeView").Inherits<Vantel::Framework::UI::UiFrame>();
  return true;
}();

class Process : public OT::OrderedToastProcessFrame {
 public:
  // The id is passed by pointer, so it points at a static that outlives every process.
  explicit Process(std::string name) : OrderedToastProcessFrame(std::move(name), &kNoId) {}
  // Always ready, so a process that does not run is held back by the page or the queue, not by
  // itself.
  bool IsExcutable() override { return true; }
  void Excute() override { Trace("run " + TypeName()); }
  static inline const int32_t kNoId = 0;
};

class ToastPageTest : public FrameworkFixture {
 protected:
  void SetUp() override {
    FrameworkFixture::SetUp();
    // UnmadeView gets no template here; the dropped-toast test depends on that.
    Install({Engine::TemplateBuilder("CenterView").Active(false).Add<CenterView>().Make(),
             Engine::TemplateBuilder("BottomView").Active(false).Add<BottomView>().Make(),
             Engine::TemplateBuilder("UiToastPage").Active(false).Add<UiToastPage>().Make(),
             Engine::TemplateBuilder("UiOrderedToastPage").Active(false).Add<UiOrderedToastPage>().Make()});
    MakeRoots();
    Toast::ToastMessage::RegisterView<CenterData>("UiFrameworkTest.CenterView", Toast::ToastCategory::Center);
    Toast::ToastMessage::RegisterView<BottomData>("UiFrameworkTest.BottomView", Toast::ToastCategory::Bottom);
    page = main->UncontrollerbleLayer->OpenUiFrame<UiToastPage>(false);
  }
  // Asks the page afresh on each call. Closing a view can open the next one at once, so a list
  // taken before a Close is out of date after it.
  template <class TView>
  std::vector<Ref<TView>> Views() {
    return page->GetOpenedAll<TView>();
  }
  Ref<UiToastPage> page;
};

TEST_F(ToastPageTest, ToastsOfOneCategoryShowOneAfterAnother) {
  for (const char* t : {"one", "two", "three"}) Toast::ToastMessage::AddMessage(std::make_shared<CenterData>(t));
  EXPECT_EQ(Take(), (V{"open CenterView"}));
  ASSERT_EQ(Views<CenterView>().size(), 1u);
  EXPECT_EQ(std::dynamic_pointer_cast<CenterData>(Toast::ToastMessage::GetData(Toast::ToastCategory::Center)->Data)->text,
            "one");
  // Close alone moves the queue on, with no frame step between it and the check. Three toasts give
  // one open at the start, one after each of the first two closes, and none after the third.
  Views<CenterView>()[0]->Close();
  EXPECT_EQ(Take(), (V{"open CenterView"}));
  Views<CenterView>()[0]->Close();
  EXPECT_EQ(Take(), (V{"open CenterView"}));
  Views<CenterView>()[0]->Close();
  EXPECT_EQ(Take(), V{});
  EXPECT_TRUE(Views<CenterView>().empty());
  EXPECT_FALSE(Toast::ToastMessage::Exist(Toast::ToastCategory::Center));
  EXPECT_FALSE(Toast::ToastMessage::GetTarget()->StateOf(Toast::ToastCategory::Center).IsOpening);
}

// A toast whose view cannot be opened (no such class, no template) is logged
// and dropped; the toasts after it in its category still show.
TEST_F(ToastPageTest, AToastWithoutAViewIsDroppedAndTheCategoryGoesOn) {
  // The two failures differ: NoSuchView was never registered as a class, while UnmadeView is a
  // class that has no template.
  Toast::ToastMessage::RegisterView<NamelessData>("UiFrameworkTest.NoSuchView", Toast::ToastCategory::Center);
  Toast::ToastMessage::RegisterView<UnmadeData>("UiFrameworkTest.UnmadeView", Toast::ToastCategory::Center);
  // Must exist before the messages are added, since the drops are logged while they are handled.
  ZovTest::LogCapture log;
  Toast::ToastMessage::AddMessage(std::make_shared<NamelessData>());
  Toast::ToastMessage::AddMessage(std::make_shared<UnmadeData>());
  Toast::ToastMessage::AddMessage(std::make_shared<CenterData>("after"));
  EXPECT_EQ(Take(), (V{"open CenterView"}));
  ASSERT_EQ(Views<CenterView>().size(), 1u);
  EXPECT_EQ(std::dynamic_pointer_cast<CenterData>(Toast::ToastMessage::GetData(Toast::ToastCategory::Center)->Data)->text,
            "after");
  EXPECT_TRUE(log.Has("UiToastPage: no toast view UiFrameworkTest.NoSuchView could be opened; the toast is dropped."));
  EXPECT_TRUE(log.Has("UiToastPage: no toast view UiFrameworkTest.UnmadeView could be opened; the toast is dropped."));
  Views<CenterView>()[0]->Close();
  EXPECT_FALSE(Toast::ToastMessage::Exist(Toast::ToastCategory::Center));
}

TEST_F(ToastPageTest, CategoriesShowSideBySide) {
  Toast::ToastMessage::AddMessage(std::make_shared<BottomData>());
  Toast::ToastMessage::AddMessage(std::make_shared<CenterData>("c"));
  EXPECT_EQ(Take(), (V{"open BottomView", "open CenterView"}));
  EXPECT_EQ(Views<BottomView>().size(), 1u);
  EXPECT_EQ(Views<CenterView>().size(), 1u);
  // The bottom view's close moves its own category on, not the centre's.
  Toast::ToastMessage::AddMessage(std::make_shared<CenterData>("c2"));
  // At this point "c" is on show and "c2" waits behind it. A shown toast stays in its queue until
  // its view closes, so the centre still counts 2 and no new view opens.
  Views<BottomView>()[0]->Close();
  EXPECT_EQ(Take(), V{});
  EXPECT_EQ(Toast::ToastMessage::GetDataCount(Toast::ToastCategory::Center), 2);
}

TEST_F(ToastPageTest, AClosedToastPageShowsNothing) {
  page->Close();
  Toast::ToastMessage::AddMessage(std::make_shared<CenterData>("late"));
  EXPECT_EQ(Take(), V{});
}

// The toast pages refuse the back key: it goes on to the controllable layer.
TEST_F(ToastPageTest, TheBackKeyPassesOverTheToasts) {
  auto ordered = main->UncontrollerbleLayer->OpenUiFrame<UiOrderedToastPage>(false);
  auto plain = main->ControllerbleLayer->OpenUiFrame<PlainFrame>(false);
  main->ControllerbleLayer->OpenUiFrame<PlainFrame>(false);
  // Puts a toast on show before the key is pressed, so the test covers an open toast view as well
  // as the two pages.
  Toast::ToastMessage::AddMessage(std::make_shared<CenterData>("c"));
  EXPECT_TRUE(main->OnBackKey());
  EXPECT_EQ(Views<CenterView>().size(), 1u);
  EXPECT_TRUE(ordered->IsOpened());
  EXPECT_FALSE(plain->IsOpened());
}

TEST_F(ToastPageTest, OrderedPopupsStartAtTheModesLoadEndAndStopWithThePage) {
  auto ordered = main->UncontrollerbleLayer->OpenUiFrame<UiOrderedToastPage>(false);
  OT::OrderedToast::AddProcess(std::make_shared<Process>("First"), true);
  StepFrames(2);
  EXPECT_EQ(Take(), V{});  // the mode has not loaded yet
  Zov::Data::Manager::UpdateSourceData({std::make_shared<Zov::Data::Source::LoadEnd>()});
  // The load-end record makes the page follow at once, but the process runs only on the next
  // frame.
  EXPECT_TRUE(ordered->IsFollowing());
  StepFrame();
  EXPECT_EQ(Take(), (V{"run First"}));
  // First is ended before the page closes, so the silence that follows is due to the closed page
  // and not to a process still running.
  OT::OrderedToast::EndProcess();
  ordered->Close();
  // Added while no ordered page is open: it does not run, yet it stays queued and is the one that
  // runs after the page is opened again and a new load-end arrives.
  OT::OrderedToast::AddProcess(std::make_shared<Process>("Second"), true);
  StepFrames(2);
  EXPECT_EQ(Take(), V{});
  // Open again: the next load-end starts it.
  ordered = main->UncontrollerbleLayer->OpenUiFrame<UiOrderedToastPage>(false);
  Zov::Data::Manager::UpdateSourceData({std::make_shared<Zov::Data::Source::LoadEnd>()});
  StepFrame();
  EXPECT_EQ(Take(), (V{"run Second"}));
}

}  // namespace
}  // namespace UiFrameworkTest
