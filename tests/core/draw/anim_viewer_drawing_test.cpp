// The animation viewer's screens drawn at three screen sizes (a phone, a tall
// phone with a notch and a home bar, a tablet) with a character loaded: no
// label is cut and every button lies inside the safe area. The drawings go to
// <build>/drawings/look_anim_viewer_<width>x<height>.png.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "core/ui/template_file.h"
#include "core/x/av/x_av_event_popup.h"
#include "core/x/av/x_av_scene.h"
#include "core/x/av/x_av_ui.h"
#include "platform/engine/application.h"
#include "platform/engine/camera.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/screen.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/ui_camera.h"
#include "platform/widgets/ui_root.h"
#include "platform/widgets/widget.h"
#include "platform/widgets/widget_tools.h"
#include "support/log_capture.h"
#include "support/loop_fixture.h"
#include "support/widget_png.h"

namespace {

// One screen to lay the viewer out on: its size in pixels and the part of it in which buttons must
// lie. The test uses `safe` for its own bounds check and passes just the width and height to the
// engine.
struct AvScreenSize {
  int width, height;
  Engine::Rect safe;
};

class AnimViewerDrawingTest : public ZovTest::LoopFixture {};

TEST_F(AnimViewerDrawingTest, TheScreensReadWellAtEverySize) {
  // Each rect is x, y, width, height. On the second screen it starts at y = 102 and is 2340 - 102
  // - 132 = 2106 high, so it ends at 2208, which leaves 132 pixels beyond it. The other two
  // screens are safe over their full area.
  const AvScreenSize sizes[] = {{720, 1280, {0, 0, 720, 1280}},
                                {1080, 2340, {0, 102, 1080, 2340 - 102 - 132}},
                                {1536, 2048, {0, 0, 1536, 2048}}};
  const char* source = std::getenv("ZOV_SOURCE_DIR");
  Engine::Application::SetResourcesPath(std::string(source ? source : ".") + "/assets/resources");
  ZovTest::LogCapture log;
  // The scene and its character are built once and serve all three sizes; the loop makes just the
  // UI anew. The log capture starts before the scene, so errors from building and loading it count
  // as well.
  XAVScene scene = XAVScene::Build();
  StepFrame();
  scene.project->OnSelectCharacter("pilot");
  for (const auto& size : sizes) {
    Engine::Screen::SetResolution(size.width, size.height);
    auto root_object = Engine::SceneObject::Create("UI Root");
    auto root = root_object->AddComponent<Widgets::UiRoot>();
    // The root stays 1280 units high whatever the screen, so it is the width in units that varies:
    // 720 on the first screen, about 591 on the second (2340 / 1280 = 1.83 pixels a unit) and 960
    // on the third (1.6 pixels a unit). The second is thus the tightest for labels.
    root->manualHeight = 1280;
    root_object->layer(5);
    auto cam_object = Widgets::WidgetTools::AddChild(root_object, "Camera");
    cam_object->transform()->localPosition({0, 0, -100});
    auto camera = cam_object->AddComponent<Engine::Camera>();
    // Bit 5 stands for layer 5, which the root was given above; the two numbers have to change
    // together.
    camera->cullingMask = 1 << 5;
    camera->nearClipPlane = -1000;
    camera->farClipPlane = 1000;
    cam_object->AddComponent<Widgets::UiCamera>();
    root->UpdateScale();
    auto screens = Vantel::Framework::TemplateFile::LoadTemplate("tools/anim_viewer/AnimViewerUi");
    ASSERT_TRUE(screens);
    auto ui = screens->Instantiate(root->transform())->GetComponent<XAVUIManager>();
    scene.manager->ui_manager = ui;
    StepFrame();
    // The character was chosen before these screens existed, so it is loaded again now that the
    // manager knows them. The clip is selected after that, for the reload fills the chooser
    // afresh.
    scene.manager->ReloadTarget({});
    scene.controller_animator->SelectClip("attack");
    // The event editor is hidden until opened; opening it here brings its labels and buttons into
    // the checks and the drawing.
    ui->ui_event_popup->Show_Add(0.5f);
    StepFrame();
    const std::string at = std::to_string(size.width) + "x" + std::to_string(size.height);

    for (const auto& label : root_object->GetComponentsInChildren<Widgets::Label>()) {
      // The processed text is what remains after the label has fitted its text to its box, so a
      // difference means that characters were dropped or lines changed.
      EXPECT_EQ(label->processedText(), label->text()) << at << " " << label->sceneObject()->name() << " is cut";
    }
    for (const auto& button : root_object->GetComponentsInChildren<Widgets::Button>()) {
      auto widget = button->sceneObject()->GetComponent<Widgets::Widget>();
      ASSERT_TRUE(widget);
      for (const auto& corner : widget->worldCorners()) {
        const Engine::Vector3 p = camera->WorldToScreenPoint(corner);
        // Half a pixel of slack absorbs rounding in the projection: on the second screen y may run
        // from 101.5 to 2208.5.
        EXPECT_TRUE(p.x >= size.safe.x - 0.5f && p.x <= size.safe.x + size.safe.width + 0.5f &&
                    p.y >= size.safe.y - 0.5f && p.y <= size.safe.y + size.safe.height + 0.5f)
            << at << " " << button->sceneObject()->name() << " lies outside the safe area at " << p.x << "," << p.y;
      }
    }
    ZovTest::WriteDrawing(root_object, "look_anim_viewer_" + at);
    // Destroyed at once, not at the end of a frame, so that the next size starts without this root
    // and its camera. The manager's `ui_manager` is set again early in the next pass, before the
    // reload uses it.
    Engine::ObjectOps::DestroyImmediate(Engine::Ref<Engine::Object>(root_object));
  }
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u) << (log.Texts().empty() ? "" : log.Texts().front());
  Engine::Application::SetResourcesPath("");
}

}  // namespace
