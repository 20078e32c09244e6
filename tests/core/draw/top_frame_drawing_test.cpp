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

const bool kTypes = [] {
  Engine::TemplateTypes::Register<DrawnPage>("UiTest.DrawnPage").Inherits<UiPage>();
  return true;
}();

bool Near(Color a, Color b) {
  return std::abs(a.r - b.r) < 0.02f && std::abs(a.g - b.g) < 0.02f && std::abs(a.b - b.b) < 0.02f;
}

class TopFrameDrawingTest : public PageFixture {
 protected:
  void SetUp() override {
    PageFixture::SetUp();
    Engine::Screen::SetResolution(1280, 720, false);
    Install({Engine::TemplateBuilder("A").Active(false).Add<FrameA>().Add<Widgets::Panel>().Make(),
             Engine::TemplateBuilder("B").Active(false).Add<FrameB>().Add<Widgets::Panel>().Make()});
  }
  // A box of the frame's own, overlapping the other frame's.
  static void Fill(const Ref<UiFrame>& frame, Color color, float x) {
    if (frame->transform()->childCount() > 0) return;  // a frame back from the pool keeps its box
    auto box = Widgets::WidgetTools::AddWidget<Widgets::Sprite>(frame->sceneObject(), 1);
    box->color = color;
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
  page->OnOpen();

  const Color red{1, 0, 0, 1}, green{0, 1, 0, 1};
  auto a = page->OpenUiFrame<FrameA>(false);
  Fill(a, red, -100);
  auto b = page->OpenUiFrame<FrameB>(false);
  Fill(b, green, 100);
  // Where the boxes overlap the newest frame shows.
  Drawing d = ZovTest::WriteDrawing(root, "top_frame_b_over_a");
  EXPECT_TRUE(Near(d.ColorAt({0, 0}), green));
  EXPECT_TRUE(Near(d.ColorAt({-200, 0}), red));

  // A comes back on top: its panel is numbered after B's, so A draws over B.
  page->OpenUiFrame<FrameA>(false);
  d = ZovTest::WriteDrawing(root, "top_frame_a_back_on_top");
  EXPECT_GT(a->GetComponent<Widgets::Panel>()->depth(), b->GetComponent<Widgets::Panel>()->depth());
  EXPECT_TRUE(Near(d.ColorAt({0, 0}), red));
  EXPECT_TRUE(Near(d.ColorAt({200, 0}), green));
}

// A page that carries no panel of its own, opened inside a shell whose panel
// draws a backdrop: a soft-clipped list on the page is numbered above that
// panel when the page's top frame changes, so the window's drawing of the
// root shows the list's card over the backdrop, not hidden behind it.
TEST_F(TopFrameDrawingTest, AClippedListOnAPageWithoutAPanelDrawsOverTheShellThatHoldsIt) {
  auto root = Engine::SceneObject::Create("UI Root");
  root->AddComponent<Widgets::UiRoot>()->manualHeight = 720;
  auto shell = Widgets::WidgetTools::AddChild(root, "Shell");
  shell->AddComponent<Widgets::Panel>()->depth(3);
  const Color grey{0.5f, 0.5f, 0.5f, 1}, blue{0, 0, 1, 1};
  auto backdrop = Widgets::WidgetTools::AddWidget<Widgets::Sprite>(shell, 1);
  backdrop->color = grey;
  backdrop->SetDimensions(800, 600);
  auto pageObject = Widgets::WidgetTools::AddChild(shell, "Page");
  auto page = pageObject->AddComponent<DrawnPage>();
  auto list = Widgets::WidgetTools::AddChild(pageObject, "List");
  auto listPanel = list->AddComponent<Widgets::Panel>();
  listPanel->depth(5);
  listPanel->clipping = Widgets::Clipping::SoftClip;
  listPanel->baseClipRegion({0, 0, 400, 300});
  auto card = Widgets::WidgetTools::AddWidget<Widgets::Sprite>(list, 1);
  card->color = blue;
  card->SetDimensions(200, 100);
  page->OnOpen();

  page->OpenUiFrame<FrameB>(false);
  EXPECT_GT(listPanel->depth(), 3) << "numbered on from the shell's panel";
  const Drawing d = Drawing::DrawClear(root);
  ZovTest::WriteDrawing(root, "top_frame_list_over_shell");
  EXPECT_TRUE(Near(d.ColorAt({0, 0}), blue));
  EXPECT_TRUE(Near(d.ColorAt({300, 0}), grey));
}

}  // namespace
}  // namespace UiTest
