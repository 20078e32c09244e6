// The web page popup over the main root: the native view's margins follow the
// page area, the root's units per pixel and, when the UI camera is fitted to
// the safe area, that area's insets.
#include "ui/content/intro/ui_popup_webview.h"

#include <gtest/gtest.h>

#include "core/ui/update_viewport_for_safe_area.h"
#include "platform/engine/camera.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/screen.h"
#include "platform/engine/web_view.h"
#include "../../widgets/widgets_fixture.h"

namespace UiWidgetsTest {
namespace {

using Zov::Scene::Ui::Content::Intro::UiPopupWebview;

class UiPopupWebviewAreaTest : public WidgetsFixture {};

TEST_F(UiPopupWebviewAreaTest, TheViewsMarginsFollowTheRootsScaleAndTheFittedSafeArea) {
  // A 1080 x 2340 phone. The page area is 520 x 888 units, 32 below the
  // popup's centre: x -260..260, y -476..412 on a root 1280 units high.
  struct Case {
    const char* name;
    Engine::Rect safeArea;
    bool fittedCamera;
    Engine::WebViewObject::Margins margins;
  };
  const Case cases[] = {
      // rh = 2106/2340 = 0.9, rw = 1, adj = 1280/2340:
      // left = 0 + 0.9 * 2340/1280 * -260 + 540 = 112.2; right the same;
      // top = 132 + 1170 - 2340/1280 * 412 = 548.8; bottom = 102 + 1170 - 2340/1280 * 476 = 401.8.
      {"notch, camera fitted", {0, 102, 1080, 2106}, true, {112, 548, 112, 401}},
      // Without the fitting component the insets play no part.
      {"notch, camera on the whole screen", {0, 102, 1080, 2106}, false, {64, 416, 64, 299}},
      // A safe area that is the whole screen changes nothing.
      {"no notch, camera fitted", {0, 0, 1080, 2340}, true, {64, 416, 64, 299}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine::Screen::SetResolution(1080, 2340);
    Engine::Screen::SetSafeArea(c.safeArea);
    InstallFrames({"ui_frame/UiPopupWebview"});
    if (c.fittedCamera)
      main->UiCamera->sceneObject()->AddComponent<Vantel::Framework::UI::Widget::Utility::UpdateViewportForSafeArea>();
    auto popup = OpenPopup<UiPopupWebview>(true, true);
    ASSERT_TRUE(popup);
    StepFrames(30);  // the open tween has run out
    popup->SetContent("https://help.example/guide.html", "Help");
    StepFrames(2);
    ASSERT_TRUE(popup->webView());
    EXPECT_TRUE(popup->webView()->visible());
    EXPECT_EQ(popup->webView()->margins(), c.margins)
        << popup->webView()->margins().left << " " << popup->webView()->margins().top << " "
        << popup->webView()->margins().right << " " << popup->webView()->margins().bottom;
    Engine::Destroy(main->sceneObject());
    Engine::Destroy(system->sceneObject());
    StepFrame();
  }
}

}  // namespace
}  // namespace UiWidgetsTest
