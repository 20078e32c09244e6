// The viewer's screens of the assets, tapped as a user taps them: the main
// menu's time scale, reload and camera reset buttons, and the clip chooser
// with the time line following the chosen clip.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "core/ui/template_file.h"
#include "core/x/av/x_av_scene.h"
#include "core/x/av/x_av_time_line.h"
#include "core/x/av/x_av_ui.h"
#include "platform/engine/application.h"
#include "platform/engine/camera.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/input.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/screen.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/popup_list.h"
#include "platform/widgets/progress_bar.h"
#include "platform/widgets/ui_camera.h"
#include "platform/widgets/ui_root.h"
#include "platform/widgets/widget_tools.h"
#include "support/log_capture.h"
#include "support/loop_fixture.h"

namespace {

using Engine::Ref;

// A portrait screen 720 by 1280 with a UI root as high: a unit a pixel.
class AnimViewerUiTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    const char* source = std::getenv("ZOV_SOURCE_DIR");
    Engine::Application::SetResourcesPath(std::string(source ? source : ".") + "/assets/resources");
    Engine::Screen::SetResolution(720, 1280);
    auto root = Engine::SceneObject::Create("UI Root")->AddComponent<Widgets::UiRoot>();
    root->manualHeight = 1280;
    root->sceneObject()->layer(5);
    auto cam_object = Widgets::WidgetTools::AddChild(root->sceneObject(), "Camera");
    cam_object->transform()->localPosition({0, 0, -100});
    ui_camera = cam_object->AddComponent<Engine::Camera>();
    ui_camera->cullingMask = 1 << 5;
    ui_camera->nearClipPlane = -1000;
    ui_camera->farClipPlane = 1000;
    cam_object->AddComponent<Widgets::UiCamera>();
    root->UpdateScale();

    scene = XAVScene::Build();
    auto screens = Vantel::Framework::TemplateFile::LoadTemplate("tools/anim_viewer/AnimViewerUi");
    ASSERT_TRUE(screens);
    ui = screens->Instantiate(root->transform())->GetComponent<XAVUIManager>();
    ASSERT_TRUE(ui);
    scene.manager->ui_manager = ui;
    StepFrame();
  }
  void TearDown() override {
    Engine::Application::SetResourcesPath("");
    LoopFixture::TearDown();
  }
  void Tap(const Ref<Widgets::Button>& button) {
    ASSERT_TRUE(button);
    const Engine::Vector3 p = ui_camera->WorldToScreenPoint(button->transform()->position());
    Engine::Input::BeginTouch(0, {p.x, p.y});
    StepFrame();
    Engine::Input::EndTouch(0, {p.x, p.y});
    StepFrames(2);
  }
  std::string Text(const Ref<Widgets::Label>& label) { return label ? label->text() : "<none>"; }

  Ref<Engine::Camera> ui_camera;
  XAVScene scene;
  Ref<XAVUIManager> ui;
};

TEST_F(AnimViewerUiTest, TheMenuStepsTheTimeScaleWithinItsBoundsAndShowsIt) {
  auto menu = ui->ui_main_menu;
  ASSERT_TRUE(menu);
  EXPECT_EQ(Text(menu->label_time_scale), "1");
  Tap(menu->button_time_scale_up);
  Tap(menu->button_time_scale_up);
  EXPECT_EQ(Text(menu->label_time_scale), "1.2");
  EXPECT_DOUBLE_EQ(Engine::FrameLoop::Main().Time().timeScale, 1.2);
  for (int i = 0; i < 20; ++i) Tap(menu->button_time_scale_up);
  EXPECT_EQ(Text(menu->label_time_scale), "3") << "stops at 3";
  for (int i = 0; i < 31; ++i) Tap(menu->button_time_scale_down);
  EXPECT_EQ(Text(menu->label_time_scale), "0") << "stops at 0";
  Tap(menu->button_time_scale_up);
  EXPECT_EQ(Text(menu->label_time_scale), "0.1");
}

TEST_F(AnimViewerUiTest, AChosenCharacterFillsTheChooserAndTheTimeLineFollowsTheClip) {
  ZovTest::LogCapture log;
  auto menu = ui->ui_main_menu;
  auto chooser = ui->ui_animation_popup;
  auto time_line = ui->ui_time_line;
  ASSERT_TRUE(chooser && time_line);
  scene.project->OnSelectCharacter("pilot");
  EXPECT_EQ(Text(menu->label_character), "pilot");
  EXPECT_EQ(chooser->popup_list->items, (std::vector<std::string>{"idle", "walk", "attack", "die"}));
  EXPECT_EQ(chooser->popup_list->value(), "idle");
  EXPECT_EQ(Text(chooser->label_animation), "idle");
  EXPECT_EQ(Text(time_line->label_frame), "Frame : 0 / 30");

  chooser->popup_list->value("attack");
  EXPECT_EQ(scene.controller_animator->cur_ani_info()->name(), "attack");
  EXPECT_EQ(Text(chooser->label_animation), "attack");
  EXPECT_EQ(Text(time_line->label_time), "Time : 0.00 / 2.00");

  // Frame by frame with the arrow key; the time line shows each frame.
  for (int i = 0; i < 3; ++i) {
    Engine::Input::PressKey(Engine::KeyCode::RightArrow);
    StepFrame();
    Engine::Input::ReleaseKey(Engine::KeyCode::RightArrow);
    StepFrame();
  }
  EXPECT_EQ(Text(time_line->label_frame), "Frame : 3 / 60");
  EXPECT_EQ(Text(time_line->label_time), "Time : 0.10 / 2.00");
  EXPECT_NEAR(time_line->slider->value(), 0.05f, 1e-4);

  // Reload reads the character again; the chooser is refilled.
  Tap(menu->button_reload);
  EXPECT_EQ(Text(menu->label_character), "pilot");
  EXPECT_EQ(chooser->popup_list->items.size(), 4u);

  // The camera button puts the rig back.
  scene.camera_rig->transform()->localEulerAngles({0, 40, 0});
  Tap(menu->button_reset_camera);
  EXPECT_NEAR(scene.camera_rig->transform()->localEulerAngles().y, 0.0f, 1e-4);

  scene.manager->ClearTarget();
  EXPECT_TRUE(chooser->popup_list->items.empty());
  EXPECT_EQ(chooser->popup_list->value(), "");
  EXPECT_EQ(Text(menu->label_character), "");
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u) << (log.Texts().empty() ? "" : log.Texts().front());
}

}  // namespace
