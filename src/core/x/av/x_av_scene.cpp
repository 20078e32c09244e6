/*
 * Assembles the viewer's object tree in code and returns references to its parts. The project, the
 * controllers and the camera rig are made first because the manager is then wired to them. The
 * screens are an optional last stage, joined to the manager and the rig once they exist.
 */
#include "core/x/av/x_av_scene.h"

#include "core/ui/template_file.h"
#include "core/x/av/x_av_ui.h"
#include "platform/engine/camera.h"
#include "platform/widgets/ui_camera.h"
#include "platform/widgets/ui_root.h"
#include "platform/widgets/widget_tools.h"
#include "platform/engine/scene_object.h"

XAVScene XAVScene::Build(const std::string& project_resource, bool with_screens) {
  XAVScene s;
  auto root = Engine::SceneObject::Create("AnimViewer");
  s.project = root->AddComponent<XAVProjectFile>();
  // Set straight after the component is made, ahead of its start on the next frame, so that the
  // chosen resource replaces the default path in time.
  s.project->project_resource = project_resource;
  s.controller_legacy = root->AddComponent<XAVAnimationController_Legacy>();
  s.controller_animator = root->AddComponent<XAVAnimationController_Animator>();
  s.controller_no_ani = root->AddComponent<XAVAnimationController_NoAni>();

  auto pivot = Engine::SceneObject::Create("CameraPivot");
  auto camera_object = Engine::SceneObject::Create("MainCamera");
  camera_object->transform()->SetParent(pivot->transform(), false);
  s.camera = camera_object->AddComponent<Engine::Camera>();
  s.camera_rig = pivot->AddComponent<XAVCamera>();
  s.camera_rig->camera_object = camera_object;
  s.project->main_camera = s.camera_rig;

  s.manager = root->AddComponent<XAVManager>();
  s.manager->project = s.project;
  s.manager->controller_legacy = s.controller_legacy;
  s.manager->controller_animator = s.controller_animator;
  s.manager->controller_no_ani = s.controller_no_ani;
  // On this early return screens and ui_camera stay empty, and neither the manager's ui_manager
  // nor the rig's root_ui is assigned here.
  if (!with_screens) return s;

  // The screens: a UI root 1280 units high on the UI layer, its camera, and
  // the template (a template that does not load is its loader's error line).
  constexpr int kUiLayer = 5;
  auto ui_object = Engine::SceneObject::Create("UI Root");
  auto ui_root = ui_object->AddComponent<Widgets::UiRoot>();
  ui_root->manualHeight = 1280;
  ui_object->layer(kUiLayer);
  auto ui_cam_object = Widgets::WidgetTools::AddChild(ui_object, "Camera");
  ui_cam_object->transform()->localPosition({0, 0, -100});
  s.ui_camera = ui_cam_object->AddComponent<Engine::Camera>();
  // The mask has the single bit 1 << 5 = 32, so this camera covers the UI layer and no other.
  s.ui_camera->cullingMask = 1 << kUiLayer;
  s.ui_camera->nearClipPlane = -1000;
  s.ui_camera->farClipPlane = 1000;
  ui_cam_object->AddComponent<Widgets::UiCamera>();
  // Runs after manualHeight is set and before the screens are made, so they are instantiated under
  // a root that already has its scale.
  ui_root->UpdateScale();
  if (auto screens = Vantel::Framework::TemplateFile::LoadTemplate(kScreens)) {
    if (auto made = screens->Instantiate(ui_object->transform())) s.screens = made->GetComponent<XAVUIManager>();
  }
  // If the template did not load or has no XAVUIManager, this reference is empty and the scene is
  // still returned with its UI root and camera.
  s.manager->ui_manager = s.screens;
  s.camera_rig->root_ui = ui_object;
  return s;
}
