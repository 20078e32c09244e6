// The viewer's screens of the assets, tapped as a user taps them: the main
// menu's time scale, reload and camera reset buttons, and the clip chooser
// with the time line following the chosen clip.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "core/ui/template_file.h"
#include "core/x/av/x_av_common_popup.h"
#include "core/x/av/x_av_event_popup.h"
#include "core/x/av/x_av_markers.h"
#include "core/x/av/x_av_scene.h"
#include "core/x/av/x_av_time_line.h"
#include "core/x/av/x_av_ui.h"
#include "platform/engine/application.h"
#include "platform/engine/camera.h"
#include "platform/engine/desktop_input.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/input.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/screen.h"
#include "platform/widgets/button.h"
#include "platform/widgets/input_field.h"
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
  template <class T>
  void TapOn(const Ref<T>& widget) {
    ASSERT_TRUE(widget);
    ASSERT_TRUE(widget->sceneObject()->activeInHierarchy()) << widget->sceneObject()->name() << " is hidden";
    const Engine::Vector3 p = ui_camera->WorldToScreenPoint(widget->transform()->position());
    Engine::Input::BeginTouch(0, {p.x, p.y});
    StepFrame();
    Engine::Input::EndTouch(0, {p.x, p.y});
    StepFrames(2);
  }
  // Taps the row's input, clears it and types `text`.
  void TypeInto(const Ref<XAVUIEventPopup_Param>& row, const std::string& text) {
    TapOn(row->input);
    Engine::Input::TypeText(std::string(row->input->value().size(), '\b') + text);
    StepFrame();
  }
  void Escape() {
    Engine::Input::PressKey(Engine::KeyCode::Escape);
    StepFrame();
    Engine::Input::ReleaseKey(Engine::KeyCode::Escape);
    StepFrame();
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

TEST_F(AnimViewerUiTest, TheEventEditorAddsAndEditsEventsWithTheirParametersEncoded) {
  ZovTest::LogCapture log;
  scene.project->OnSelectCharacter("pilot");
  scene.controller_animator->SelectClip("attack");
  auto info = scene.controller_animator->cur_ani_info();
  auto editor = ui->ui_event_popup;
  ASSERT_TRUE(editor);
  EXPECT_FALSE(editor->sceneObject()->activeSelf()) << "hidden until opened";
  ASSERT_EQ(info->events.size(), 2u);

  // A new event starts with the catalogue's first function and its defaults.
  editor->Show_Add(0.5f);
  StepFrame();
  EXPECT_EQ(Text(editor->label_function), "Hit");
  EXPECT_EQ(Text(editor->label_time), "0.5");
  ASSERT_EQ(editor->rows().size(), 1u);
  EXPECT_EQ(Text(editor->rows()[0]->label_key), "rate");
  EXPECT_EQ(editor->rows()[0]->input->value(), "1");
  TapOn(editor->button_ok);
  EXPECT_FALSE(editor->sceneObject()->activeSelf());
  ASSERT_EQ(info->events.size(), 3u);
  EXPECT_EQ(info->events[2]->functionName, "Hit");
  EXPECT_EQ(info->events[2]->stringParameter, "rate=1;");
  EXPECT_FLOAT_EQ(info->events[2]->time, 0.5f);

  // An unnamed int: its row is labelled by its type; the typed number goes
  // into the int parameter and the text stays.
  auto event = info->events[2];
  editor->Show_Edit(event);
  editor->popup_function->value("SimpleInt");
  ASSERT_EQ(editor->rows().size(), 1u);
  EXPECT_EQ(Text(editor->rows()[0]->label_key), "int");
  EXPECT_EQ(editor->rows()[0]->input->value(), "0");
  TypeInto(editor->rows()[0], "7");
  TapOn(editor->button_ok);
  EXPECT_EQ(event->functionName, "SimpleInt");
  EXPECT_EQ(event->intParameter, 7);
  EXPECT_EQ(event->stringParameter, "rate=1;");

  // Text that is no number keeps the editor open and the event as it was.
  editor->Show_Edit(event);
  ASSERT_EQ(editor->rows().size(), 1u);
  EXPECT_EQ(editor->rows()[0]->input->value(), "7") << "the stored value is shown";
  TypeInto(editor->rows()[0], "x");
  TapOn(editor->button_ok);
  EXPECT_TRUE(editor->sceneObject()->activeSelf());
  EXPECT_EQ(event->intParameter, 7);
  EXPECT_TRUE(log.Contains("not a number"));
  TapOn(editor->button_cancel);
  EXPECT_FALSE(editor->sceneObject()->activeSelf());

  // A choice shows the stored name among the names offered.
  event->functionName = "Custom";
  event->stringParameter = "key=green;";
  editor->Show_Edit(event);
  ASSERT_EQ(editor->rows().size(), 1u);
  auto row = editor->rows()[0];
  EXPECT_EQ(Text(row->label_key), "key");
  EXPECT_EQ(row->popup_list->items, (std::vector<std::string>{"red", "green", "blue"}));
  EXPECT_EQ(Text(row->label_value), "green");
  EXPECT_FALSE(row->input->sceneObject()->activeSelf()) << "one control a row";
  Escape();
  EXPECT_FALSE(editor->sceneObject()->activeSelf()) << "Escape closes the editor";

  // A function without parameters: no row, and OK clears all three.
  editor->Show_Edit(event);
  editor->popup_function->value("Shot");
  EXPECT_TRUE(editor->rows().empty());
  TapOn(editor->button_ok);
  EXPECT_EQ(event->functionName, "Shot");
  EXPECT_EQ(event->stringParameter, "");
  EXPECT_EQ(event->intParameter, 0);
  EXPECT_EQ(info->clip->stored_events.size(), 3u) << "kept with the clip";
}

TEST_F(AnimViewerUiTest, MarkersStackInLanesAndADraggedOneMovesItsEventToTheNearestFrame) {
  scene.project->OnSelectCharacter("pilot");
  scene.controller_animator->SelectClip("attack");  // Hit at 1 s, Shot at 1.5 s
  auto info = scene.controller_animator->cur_ani_info();
  auto row = ui->ui_time_line->group_event;
  ASSERT_TRUE(row);
  ASSERT_EQ(row->items().size(), 2u);
  EXPECT_EQ(Text(row->items()[0]->label_event), "Hit");
  EXPECT_EQ(row->items()[0]->layer, 0);
  EXPECT_EQ(row->items()[1]->layer, 0) << "a quarter of the bar apart: no overlap";

  // Two more at the time of the first take the lanes above it.
  info->AddAnimEvent("Shot", XAVArg(), 1.0f);
  info->AddAnimEvent("Shot", XAVArg(), 1.0f);
  ASSERT_EQ(row->items().size(), 4u) << "rebuilt on the change";
  EXPECT_EQ(row->items()[2]->layer, 1);
  EXPECT_EQ(row->items()[3]->layer, 2);
  EXPECT_FLOAT_EQ(row->items()[3]->transform()->localPosition().y, 90.0f);

  // Drag the Hit marker a tenth of the bar to the right plus a bit: its event
  // lands on the nearest whole frame (the bar is 600 units, 60 frames).
  auto hit = row->items()[0];
  auto hit_event = hit->anim_event;
  const Engine::Vector3 start = ui_camera->WorldToScreenPoint(hit->transform()->position());
  const float units = 600.0f * 0.1f + 4.0f;  // 6.4 frames
  const Engine::Vector3 end =
      ui_camera->WorldToScreenPoint(hit->transform()->position() + Engine::Vector3{units, 0, 0} *
                                                                       hit->transform()->lossyScale().x);
  // The drag starts once the finger has gone past the threshold; the marker
  // keeps the distance at which it was grabbed then.
  const float grab = Widgets::UiCamera::touchDragThreshold + 10.0f;
  Engine::Input::BeginTouch(0, {start.x, start.y});
  StepFrame();
  Engine::Input::MoveTouch(0, {start.x + grab, start.y});
  StepFrame();
  for (int i = 1; i <= 4; ++i) {
    Engine::Input::MoveTouch(0, {start.x + grab + (end.x - start.x) * (i / 4.0f), start.y});
    StepFrame();
  }
  Engine::Input::EndTouch(0, {end.x + grab, start.y});
  StepFrames(2);
  EXPECT_NEAR(hit_event->time, 36.0f / 30.0f, 1e-4) << "frame 30 + 6.4 lands on frame 36";
  EXPECT_EQ(info->events[0], hit_event) << "moved in place, not re-added";
  EXPECT_EQ(info->events.size(), 4u);
}

TEST_F(AnimViewerUiTest, HoldingAMarkerOffersEditAndDelete) {
  scene.project->OnSelectCharacter("pilot");
  scene.controller_animator->SelectClip("attack");  // Hit at 1 s, Shot at 1.5 s
  auto info = scene.controller_animator->cur_ani_info();
  auto row = ui->ui_time_line->group_event;
  auto menu = ui->ui_common_popup;
  ASSERT_TRUE(row && menu);
  auto hold = [&](const Ref<XAVUIAnimationEvent_Item>& marker) {
    const Engine::Vector3 p = ui_camera->WorldToScreenPoint(marker->transform()->position());
    Engine::Input::BeginTouch(0, {p.x, p.y});
    RunFor(Widgets::UiCamera::tooltipDelay + 0.1);
    Engine::Input::EndTouch(0, {p.x, p.y});
    StepFrames(2);
  };
  auto shot = info->events[1];
  hold(row->items()[1]);
  ASSERT_TRUE(menu->sceneObject()->activeSelf());
  EXPECT_EQ(menu->popup_list->items, (std::vector<std::string>{"Edit Event", "Delete Event"}));
  EXPECT_FALSE(menu->entry_buttons[2]->sceneObject()->activeSelf()) << "two entries, two buttons";
  TapOn(menu->entry_buttons[1]);
  EXPECT_FALSE(menu->sceneObject()->activeSelf());
  ASSERT_EQ(info->events.size(), 1u);
  EXPECT_EQ(info->events[0]->functionName, "Hit");
  EXPECT_EQ(row->items().size(), 1u) << "the marker went with its event";
  EXPECT_EQ(std::find(info->clip->stored_events.begin(), info->clip->stored_events.end(), shot),
            info->clip->stored_events.end());

  hold(row->items()[0]);
  TapOn(menu->entry_buttons[0]);
  auto editor = ui->ui_event_popup;
  ASSERT_TRUE(editor->sceneObject()->activeSelf()) << "Edit Event opens the editor on the marker's event";
  EXPECT_EQ(editor->anim_event, info->events[0]);
  EXPECT_EQ(Text(editor->label_function), "Hit");
  EXPECT_EQ(editor->rows()[0]->input->value(), "1") << "the stored rate=1";
}

// The menu acts on the event it was opened on: the arrow keys may choose
// another clip while it is open, and the pooled markers then show that
// clip's events; deleting must not take one of them.
TEST_F(AnimViewerUiTest, AMarkersMenuDeletesTheEventItWasOpenedOnAfterTheClipChanged) {
  scene.project->OnSelectCharacter("pilot");
  auto& clips = scene.controller_animator->info_list;
  const auto die = *std::find_if(clips.begin(), clips.end(), [](const auto& c) { return c->name() == "die"; });
  die->AddAnimEvent("SimpleInt", XAVArg(int32_t{1}), 0.2f);
  die->AddAnimEvent("SimpleInt", XAVArg(int32_t{2}), 0.6f);
  scene.controller_animator->SelectClip("attack");  // Hit at 1 s, Shot at 1.5 s; "die" comes next
  const auto attack = scene.controller_animator->cur_ani_info();
  const auto hit = attack->events[0];
  const auto row = ui->ui_time_line->group_event;
  const auto menu = ui->ui_common_popup;
  const Engine::Vector3 p = ui_camera->WorldToScreenPoint(row->items()[1]->transform()->position());
  Engine::Input::BeginTouch(0, {p.x, p.y});
  RunFor(Widgets::UiCamera::tooltipDelay + 0.1);
  Engine::Input::EndTouch(0, {p.x, p.y});
  StepFrames(2);
  ASSERT_TRUE(menu->sceneObject()->activeSelf());

  Engine::Input::PressKey(Engine::KeyCode::DownArrow);
  StepFrame();
  Engine::Input::ReleaseKey(Engine::KeyCode::DownArrow);
  StepFrame();
  ASSERT_EQ(scene.controller_animator->cur_ani_info(), die);
  ASSERT_EQ(row->items().size(), 2u) << "the markers show the new clip's events";

  TapOn(menu->entry_buttons[1]);  // "Delete Event"
  EXPECT_EQ(die->events.size(), 2u) << "the clip shown now keeps its events";
  ASSERT_EQ(attack->events.size(), 1u) << "the held marker's event went";
  EXPECT_EQ(attack->events[0], hit);
}

// On the desktop the right button is the context click: on the slider it
// offers "Add Event" at the frame under the pointer, on a marker its edit and
// delete entries; the left button does neither.
TEST_F(AnimViewerUiTest, TheRightButtonOpensTheTimeLinesAndTheMarkersMenus) {
  scene.project->OnSelectCharacter("pilot");
  scene.controller_animator->SelectClip("attack");
  auto menu = ui->ui_common_popup;
  auto slider = ui->ui_time_line->slider;
  auto row = ui->ui_time_line->group_event;
  ASSERT_TRUE(menu && slider && row);
  auto click = [&](int button, Engine::Vector3 world) {
    const Engine::Vector3 p = ui_camera->WorldToScreenPoint(world);
    Engine::Mouse::MoveTo({p.x, p.y});
    Engine::Mouse::PressButton(button);
    StepFrame();
    Engine::Mouse::ReleaseButton(button);
    StepFrames(2);
  };
  click(0, slider->GetWorldPosByRate(0.5f));
  EXPECT_FALSE(menu->sceneObject()->activeSelf()) << "the left button is a finger, not a context click";
  click(1, slider->GetWorldPosByRate(0.5f));
  ASSERT_TRUE(menu->sceneObject()->activeSelf());
  EXPECT_EQ(menu->popup_list->items, (std::vector<std::string>{"Add Event"}));
  TapOn(menu->entry_buttons[0]);
  ASSERT_TRUE(ui->ui_event_popup->sceneObject()->activeSelf());
  EXPECT_EQ(Text(ui->ui_event_popup->label_time), "1") << "frame 30 of 60 in a 2-second clip";
  ui->ui_event_popup->OnButtonCancel();

  click(1, row->items()[0]->transform()->position());
  ASSERT_TRUE(menu->sceneObject()->activeSelf());
  EXPECT_EQ(menu->popup_list->items, (std::vector<std::string>{"Edit Event", "Delete Event"}));
}

// The ticks stand under the 600-unit bar: a tick per frame under 100 frames,
// none at the ends; a clip of other length re-lays them and hides the spare.
TEST_F(AnimViewerUiTest, TheFrameTicksFollowTheChosenClip) {
  auto gauge = ui->ui_time_line->frame_gauge;
  ASSERT_TRUE(gauge);
  scene.project->OnSelectCharacter("pilot");
  scene.controller_animator->SelectClip("attack");  // 60 frames
  const auto shown = [&] {
    std::vector<float> xs;
    for (int i = 0; i < gauge->transform()->childCount(); ++i) {
      const auto child = gauge->transform()->GetChild(i);
      if (child->sceneObject()->activeSelf()) xs.push_back(child->localPosition().x);
    }
    return xs;
  };
  auto xs = shown();
  ASSERT_EQ(xs.size(), 59u);
  EXPECT_FLOAT_EQ(xs.front(), 10.0f);
  EXPECT_FLOAT_EQ(xs.back(), 590.0f);
  // Ticks stand under the bar's left end and run its length.
  const Engine::Vector3 left = gauge->transform()->TransformPoint({0, 0, 0});
  const Engine::Vector3 bar_left = ui->ui_time_line->slider->GetWorldPosByRate(0.0f);
  EXPECT_NEAR(left.x, bar_left.x, 1e-3);

  scene.controller_animator->SelectClip("idle");  // 30 frames
  xs = shown();
  ASSERT_EQ(xs.size(), 29u) << "the spare ticks are hidden";
  EXPECT_FLOAT_EQ(xs.front(), 20.0f);
}

TEST_F(AnimViewerUiTest, ADoubleTapOnAMarkerOpensTheEditorOnItsEvent) {
  scene.project->OnSelectCharacter("pilot");
  scene.controller_animator->SelectClip("attack");  // Hit at 1 s, Shot at 1.5 s
  auto info = scene.controller_animator->cur_ani_info();
  auto marker = ui->ui_time_line->group_event->items()[1];
  auto editor = ui->ui_event_popup;
  TapOn(marker);
  EXPECT_FALSE(editor->sceneObject()->activeSelf()) << "one tap opens nothing";
  TapOn(marker);
  ASSERT_TRUE(editor->sceneObject()->activeSelf());
  EXPECT_EQ(editor->anim_event, info->events[1]);
  EXPECT_EQ(Text(editor->label_function), "Shot");
}

TEST_F(AnimViewerUiTest, HoldingTheSliderAddsAnEventAtTheFrameUnderTheFinger) {
  scene.project->OnSelectCharacter("pilot");
  scene.controller_animator->SelectClip("attack");  // 2 s, 60 frames, two events
  auto info = scene.controller_animator->cur_ani_info();
  auto slider = ui->ui_time_line->slider;
  // A quarter along the 600-unit bar, a little past frame 15.
  const Engine::Vector3 at = slider->transform()->position() +
                             Engine::Vector3{-150.0f + 3.0f, 0, 0} * slider->transform()->lossyScale().x;
  const Engine::Vector3 p = ui_camera->WorldToScreenPoint(at);
  Engine::Input::BeginTouch(0, {p.x, p.y});
  RunFor(Widgets::UiCamera::tooltipDelay + 0.1);
  Engine::Input::EndTouch(0, {p.x, p.y});
  StepFrames(2);
  auto menu = ui->ui_common_popup;
  ASSERT_TRUE(menu->sceneObject()->activeSelf());
  EXPECT_EQ(menu->popup_list->items, (std::vector<std::string>{"Add Event"}));
  TapOn(menu->entry_buttons[0]);
  auto editor = ui->ui_event_popup;
  ASSERT_TRUE(editor->sceneObject()->activeSelf());
  EXPECT_EQ(Text(editor->label_time), "0.5") << "the whole frame under the finger";
  TapOn(editor->button_ok);
  ASSERT_EQ(info->events.size(), 3u);
  EXPECT_FLOAT_EQ(info->events[2]->time, 0.5f);
  EXPECT_EQ(info->events[2]->stringParameter, "rate=1;");
  EXPECT_EQ(ui->ui_time_line->group_event->items().size(), 3u) << "its marker is shown";
}

TEST_F(AnimViewerUiTest, TheCharacterListLoadsTheChosenOneAndEscapeClosesItWithTheEditor) {
  auto menu = ui->ui_main_menu;
  auto list = ui->ui_character_popup;
  ASSERT_TRUE(list);
  EXPECT_FALSE(list->sceneObject()->activeSelf());
  TapOn(menu->button_character_list);
  ASSERT_TRUE(list->sceneObject()->activeSelf());
  ASSERT_EQ(list->items().size(), 2u);
  EXPECT_EQ(Text(list->items()[1]->label_key), "turret");
  TapOn(list->items()[1]->button);
  EXPECT_FALSE(list->sceneObject()->activeSelf()) << "a choice closes the list";
  EXPECT_EQ(Text(menu->label_character), "turret");
  EXPECT_EQ(ui->ui_animation_popup->popup_list->items, (std::vector<std::string>{"aim", "fire"}));

  // One Escape closes the editor and the list together.
  TapOn(menu->button_character_list);
  EXPECT_EQ(list->items().size(), 2u) << "built once";
  ui->ui_event_popup->Show_Add(0.0f);
  Escape();
  EXPECT_FALSE(list->sceneObject()->activeSelf());
  EXPECT_FALSE(ui->ui_event_popup->sceneObject()->activeSelf());
  TapOn(menu->button_character_list);
  TapOn(list->button_close);
  EXPECT_FALSE(list->sceneObject()->activeSelf());
}

}  // namespace
