#include "core/x/av/x_av_scene.h"

#include "platform/engine/camera.h"
#include "platform/engine/scene_object.h"

XAVScene XAVScene::Build(const std::string& project_resource) {
  XAVScene s;
  auto root = Engine::SceneObject::Create("AnimViewer");
  s.project = root->AddComponent<XAVProjectFile>();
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
  return s;
}
