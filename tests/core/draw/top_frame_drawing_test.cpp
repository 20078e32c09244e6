/*
 * Opens two overlapping frames on one page, draws the result and reads pixels back to prove that
 * the frame opened last covers the other. Each frame carries its own panel, and the page is
 * expected to renumber the panels' depths whenever the top frame changes. Opening the first frame
 * again must therefore raise it over the second, which is checked both in the depths and in the
 * colours.
 */
#include <gtest/gtest.h>

#include "core/ui/ui_page_for_widget.h"
#include "core/ui/ui_test_frames.h"
#include "platform/engine/screen.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/ui_root.h"
#include "platform/widgets/widget_tools.h"
#include "support/widget_png.h"

namespace UiTest {
namespace {

using Engine::Color;
using Vantel::Framework::UI::Widget::UiPageForWidget;
using Widgets::Drawing;

class DrawnPage : public LoggedPage<UiPageForWidget> {};

// The initialiser runs before the tests start, so the page type is registered with its base by the
// time a test adds it.
const bool kTypes = [] {
  Engine::TemplateTypes::Register<DrawnPage>("UiTest.DrawnPage").Inherits<UiPage>();
  return true;
}();

// Allows a difference of just under 0.02 in each channel, about 5 steps of 255, and ignores alpha.
bool Near(Color a, Color b) {
  return std::abs(a.r - b.r) < 0.02f && std::abs(a.g - b.g) < 0.02f && std::abs(a.b - b.b) < 0.02f;
}

class TopFrameDrawingTest : public PageFixture {
 protected:
  void SetUp() override {
    PageFixture::SetUp();
    Engine::Screen::SetResolution(1280, 720, false);
    // Both templates have a panel of their own, since the test compares the frames by panel depth.
    Install({Engine::TemplateBuilder("A").Active(false).Add<FrameA>().Add<Widgets::Panel>().Make(),
             Engine::TemplateBuilder("B").Active(false).Add<FrameB>().Add<Widgets::Panel>().Make()});
  }
  // A box of the frame's own, overlapping the other frame's.
  static void Fill(const Ref<UiFrame>& frame, Color color, float x) {
    if (frame->transform()->childCount() > 0) return;  // a frame back from the pool keeps its box
    auto box = Widgets::WidgetTools::AddWidget<Widgets::Sprite>(frame->sceneObject(), 1);
    box->color = color;
    // With x at -100 and 100 the 300-unit boxes span -250 to 50 and -50 to 250, so they share the
    // strip from -50 to 50.
    box->SetDimensions(300, 300);
    box->transform()->localPosition({x, 0, 0});
  }
};

TEST_F(TopFrameDrawingTest, TheTopFrameDrawsOverTheOthersEachTimeItChanges) {
  auto root = Engine::SceneObject::Create("UI Root");
  root->AddComponent<Widgets::UiRoot>()->manualHeight = 720;
  auto pageObject = Widgets::WidgetTools::AddChild(root, "Page");
  pageObject->AddComponent<Widgets::Panel>();
  auto page = pageObject->AddComponent<DrawnPage>();
  // The page was put together by hand, so the test itself opens it before asking it for frames.
  page->OnOpen();

  const Color red{1, 0, 0, 1}, green{0, 1, 0, 1};
  auto a = page->OpenUiFrame<FrameA>(false);
  Fill(a, red, -100);
  auto b = page->OpenUiFrame<FrameB>(false);
  Fill(b, green, 100);
  // Where the boxes overlap the newest frame shows.
  Drawing d = ZovTest::WriteDrawing(root, "top_frame_b_over_a");
  // x = 0 lies in the shared strip and shows which frame is on top; x = -200 lies in A's box alone
  // and shows that A is still drawn.
  EXPECT_TRUE(Near(d.ColorAt({0, 0}), green));
  EXPECT_TRUE(Near(d.ColorAt({-200, 0}), red));

  // A comes back on top: its panel is numbered after B's, so A draws over B.
  page->OpenUiFrame<FrameA>(false);
  d = ZovTest::WriteDrawing(root, "top_frame_a_back_on_top");
  // `a` was taken at the first opening, so this also relies on the second opening bringing back
  // the same frame instead of making another.
  EXPECT_GT(a->GetComponent<Widgets::Panel>()->depth(), b->GetComponent<Widgets::Panel>()->depth());
  EXPECT_TRUE(Near(d.ColorAt({0, 0}), red));
  EXPECT_TRUE(Near(d.ColorAt({200, 0}), green));
}

}  // namespace
}  // namespace UiTest
