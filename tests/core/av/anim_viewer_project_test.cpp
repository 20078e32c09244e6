// The sample project of the assets: its characters come from its file, a
// chosen one is made from its template and becomes the target with its
// states as clips; a file that is no project is reported, not fatal.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "core/x/av/x_av_project_file.h"
#include "core/x/av/x_av_scene.h"
#include "core/x/av/x_av_ui.h"
#include "platform/widgets/label.h"
#include "platform/engine/camera.h"
#include "platform/engine/application.h"
#include "platform/engine/scene_object.h"
#include "support/log_capture.h"
#include "support/loop_fixture.h"
#include "support/sample_resources_fixture.h"

namespace {

// Builds a viewer whose project is read from a file. Only the animator and no-animation
// controllers are wired to the manager; the legacy one is left out. SetUp runs no frame, so a test
// can still change the project before the manager starts it.
class AnimViewerProjectTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    // Without ZOV_SOURCE_DIR the path is relative to the working directory, so the tests must then
    // be run from the source root.
    const char* source = std::getenv("ZOV_SOURCE_DIR");
    Engine::Application::SetResourcesPath(std::string(source ? source : ".") + "/assets/resources");
    auto scene = Engine::SceneObject::Create("viewer");
    project = scene->AddComponent<XAVProjectFile>();
    animator = scene->AddComponent<XAVAnimationController_Animator>();
    auto no_ani = scene->AddComponent<XAVAnimationController_NoAni>();
    manager = scene->AddComponent<XAVManager>();
    manager->project = project;
    manager->controller_animator = animator;
    manager->controller_no_ani = no_ani;
  }
  void TearDown() override {
    // The resources path is set through a static call and would outlive the fixture, so it is
    // replaced here rather than left for the next test.
    Engine::Application::SetResourcesPath("");
    LoopFixture::TearDown();
  }
  Engine::Ref<XAVProjectFile> project;
  Engine::Ref<XAVAnimationController_Animator> animator;
  Engine::Ref<XAVManager> manager;
};

TEST_F(AnimViewerProjectTest, TheSampleCharactersLoadFromTheirTemplates) {
  StepFrame();  // the manager starts the project
  ASSERT_EQ(project->GetCharacterKeyList(), (std::vector<std::string>{"pilot", "turret"}));
  ASSERT_EQ(project->event_info_list.size(), 6u);

  project->OnSelectCharacter("pilot");
  ASSERT_TRUE(animator->IsValidAnimation());
  EXPECT_EQ(XAVHelper::GetTargetName(), "pilot");
  ASSERT_EQ(animator->info_list.size(), 4u);
  animator->SelectClip("attack");
  auto info = animator->cur_ani_info();
  EXPECT_EQ(info->total_frame, 60);
  ASSERT_EQ(info->events.size(), 2u);
  EXPECT_EQ(info->events[0]->stringParameter, "rate=1;");
  auto pilot = animator->target_object;

  // Playing past 1 s calls Hit on the target's handler with its text.
  animator->Play();
  // Steps of 0.02 s carry playback to about 1.1 s, past the event at 1 s but well short of a
  // second pass.
  RunFor(1.1, 0.02);
  auto handler = pilot->GetComponent<XAVExampleEventHandler>();
  ASSERT_TRUE(handler);
  // The fallback of 0 differs from the expected 1, so this passes only if the handler really
  // parsed the event's text.
  EXPECT_FLOAT_EQ(handler->arg_parser.GetFloat("rate", 0.0f), 1.0f);

  project->OnSelectCharacter("turret");
  StepFrame();
  EXPECT_FALSE(pilot) << "the previous target is destroyed";
  EXPECT_EQ(XAVHelper::GetTargetName(), "turret");
  project->OnSelectCharacter("nobody");
  EXPECT_EQ(XAVHelper::GetTargetName(), "turret") << "an unknown key changes nothing";
}

TEST_F(AnimViewerProjectTest, AFileThatIsNoProjectIsReportedAndOffersNothing) {
  ZovTest::LogCapture log;
  struct Case {
    const char* text;
    size_t characters;
    const char* error;
  };
  // Each row gives the text, how many characters survive and a piece of the expected error. In the
  // third row entry 0 lacks a template and entry 2 is a bare number, so only "b" is kept: a bad
  // entry is skipped without losing its neighbours. Entries are numbered from 0 in the message.
  const Case cases[] = {
      {"{\"characters\": [", 0, "Animation viewer project 'tools/anim_viewer/project': "},
      {"{\"list\": []}", 0, "no \"characters\" list"},
      {"{\"characters\": [{\"key\": \"a\"}, {\"key\": \"b\", \"template\": \"t\"}, 3]}", 1,
       "character 0 has no key and template"},
      {"{\"characters\": [{\"key\": \"\", \"template\": \"t\"}]}", 0, "character 0 has no key and template"},
  };
  for (const auto& c : cases) {
    // The last two rows expect the same message, so without clearing, the earlier row's error
    // could satisfy the later check.
    log.Clear();
    project->ReadProject(c.text);
    EXPECT_EQ(project->characters().size(), c.characters) << c.text;
    EXPECT_TRUE(log.Contains(c.error)) << c.text;
  }
  // One byte over the limit; the text is all spaces, so it could offer no characters in any case.
  project->ReadProject(std::string(XAVProjectFile::kMaxBytes + 1, ' '));
  EXPECT_TRUE(project->characters().empty());

  // The name must change before the first frame of this test, because that frame is when the
  // manager starts the project and reads its file.
  project->project_resource = "tools/anim_viewer/missing";
  StepFrame();
  EXPECT_TRUE(log.Contains("'tools/anim_viewer/missing': no such file"));
  EXPECT_TRUE(project->GetCharacterKeyList().empty());
}

class AnimViewerSceneTest : public ZovTest::SampleResourcesFixture {};

TEST_F(AnimViewerSceneTest, TheBuiltSceneLoadsTheSampleAndItsResetButtonResetsTheRig) {
  ZovTest::LogCapture log;
  XAVScene scene = XAVScene::Build();
  StepFrame();
  scene.project->OnSelectCharacter("turret");
  EXPECT_EQ(scene.manager->controller(), scene.controller_animator);
  EXPECT_EQ(scene.controller_animator->info_list.size(), 2u);

  // Three separate values are disturbed, the view size, the camera's local z and the rig's turn,
  // so the checks below show that one reset covers them all.
  scene.camera->orthographicSize = 9.0f;
  scene.camera_rig->camera_object->transform()->localPosition({0, 0, -3});
  scene.camera_rig->transform()->localEulerAngles({0, 45, 0});
  scene.project->ResetCamera();
  EXPECT_FLOAT_EQ(scene.camera->orthographicSize, 5.0f) << "back to its size at start";
  EXPECT_NEAR(scene.camera_rig->camera_object->transform()->localPosition().z, 0.0f, 1e-6);
  EXPECT_NEAR(scene.camera_rig->transform()->localEulerAngles().y, 0.0f, 1e-4);
  // The capture was opened before Build, so this covers building, loading, selecting and resetting
  // together.
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
  EXPECT_FALSE(scene.screens) << "no screens unless asked";
}

TEST_F(AnimViewerSceneTest, WithScreensTheManagerTellsThem) {
  ZovTest::LogCapture log;
  XAVScene scene = XAVScene::Build("tools/anim_viewer/project", true);
  ASSERT_TRUE(scene.screens);
  EXPECT_EQ(scene.manager->ui_manager, scene.screens);
  StepFrame();
  scene.project->OnSelectCharacter("pilot");
  // No frame runs between the selection and this check: the label must be written during the call
  // itself.
  EXPECT_EQ(scene.screens->ui_main_menu->label_character->text(), "pilot");
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u) << (log.Texts().empty() ? "" : log.Texts().front());
}

}  // namespace
