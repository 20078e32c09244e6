#pragma once
// The animation viewer's scene as the tool program and the tests make it:
// the manager with the project read from the assets, the three controllers,
// the camera rig on its pivot with the viewing camera and, when asked, the
// screens of the assets under a UI root of their own.
#include <string>

#include "core/x/av/x_av_camera.h"
#include "core/x/av/x_av_project_file.h"

namespace Engine {
class Camera;
}
class XAVUIManager;

struct XAVScene {
  Engine::Ref<XAVManager> manager;
  Engine::Ref<XAVProjectFile> project;
  Engine::Ref<XAVAnimationController_Legacy> controller_legacy;
  Engine::Ref<XAVAnimationController_Animator> controller_animator;
  Engine::Ref<XAVAnimationController_NoAni> controller_no_ani;
  Engine::Ref<XAVCamera> camera_rig;
  Engine::Ref<Engine::Camera> camera;
  Engine::Ref<XAVUIManager> screens;  // none without screens
  Engine::Ref<Engine::Camera> ui_camera;

  // Made in the active scene; the components start on the next frame.
  static constexpr const char* kScreens = "tools/anim_viewer/AnimViewerUi";
  static XAVScene Build(const std::string& project_resource = "tools/anim_viewer/project", bool with_screens = false);
};
