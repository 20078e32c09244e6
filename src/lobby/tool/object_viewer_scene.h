#pragma once
// The object viewer's scene as the tools program opens it: a UI root with
// its camera and the viewer's screen (lists of animations, effects and
// module states, the stand's buttons, the play controls, the progress bar
// with its event markers and the information labels), the view camera, and
// the viewer's components wired to the screen's controls.
#include "platform/engine/object.h"

namespace Engine {
class Camera;
class SceneObject;
}  // namespace Engine

namespace Zov::Utility::Tool {

class ObjectViewer_Tool;
class ObjectViewer_ToolUI;
class ViewCamera;

struct ObjectViewerScene {
  static constexpr const char* kScreen = "tools/object_viewer/ObjectViewerUi";

  Engine::Ref<Engine::SceneObject> screen;
  Engine::Ref<Engine::Camera> uiCamera;
  Engine::Ref<ViewCamera> viewCamera;
  Engine::Ref<ObjectViewer_Tool> tool;
  Engine::Ref<ObjectViewer_ToolUI> ui;

  // None of the members when the screen's template does not load (its
  // loader logs why).
  static ObjectViewerScene Build();
  // The animation list from the loaded model's states (the tool offers
  // them; the scene lists them).
  void FillAnimationList() const;
};

}  // namespace Zov::Utility::Tool
