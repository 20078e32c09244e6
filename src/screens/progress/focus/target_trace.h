#pragma once
// Following a focused object's rectangle on the overlay's screen widget: a
// widget of a page (TargetTraceUI) through the camera that draws its page and
// back through the UI root's camera, or a 3D object of the home base or the
// field (TargetTrace3D) as a square from its colliders' bounds and their
// distance to the game camera.
#include <vector>

#include "platform/engine/component.h"
#include "screens/progress/focus/focus_rect.h"

namespace Engine {
class Camera;
class SceneObject;
}  // namespace Engine
namespace Widgets {
class BoxCollider;
class UiRect;
class Widget;
}  // namespace Widgets

namespace Zov::Scene::Ui::Content::Focus {

class BaseTargetTrace {
 public:
  explicit BaseTargetTrace(Engine::Ref<Engine::SceneObject> target);
  virtual ~BaseTargetTrace();
  BaseTargetTrace(const BaseTargetTrace&) = delete;
  BaseTargetTrace& operator=(const BaseTargetTrace&) = delete;

  Engine::Ref<Engine::SceneObject> TargetSceneObject;
  RectInt Rect;

  virtual bool IsValidate() const;
  // Recomputes Rect; true when it changed.
  virtual bool CalculateRect() = 0;
  // The first enabled camera that draws `layer`, or none.
  static Engine::Ref<Engine::Camera> FindCamera(int layer);
};

class TargetTraceUI : public BaseTargetTrace {
 public:
  TargetTraceUI(Engine::Ref<Engine::SceneObject> target, Engine::Ref<Widgets::Widget> widgetScreen);
  bool IsValidate() const override;
  bool CalculateRect() override;

 private:
  Engine::Ref<Widgets::UiRect> _targetUiRect;
  Engine::Ref<Widgets::Widget> _widgetScreen;
  Engine::Ref<Engine::Camera> _targetCamera;
  Engine::Ref<Engine::Camera> _uiRootCamera;
};

class TargetTrace3D : public BaseTargetTrace {
 public:
  static constexpr float WIDGET_LENGTH = 100.0f;
  static constexpr float VIEWPORT_Z_PER_SIZE = 0.25f;

  TargetTrace3D(Engine::Ref<Engine::SceneObject> target, Engine::Ref<Widgets::Widget> widgetScreen);
  bool IsValidate() const override;
  bool CalculateRect() override;

 private:
  std::vector<Engine::Ref<Widgets::BoxCollider>> _targetColliders;
  Engine::Ref<Widgets::Widget> _widgetScreen;
  Engine::Ref<Engine::Camera> _targetCamera;
  Engine::Ref<Engine::Camera> _uiRootCamera;
  float _viewportProjectionValue = 0.0f;
};

}  // namespace Zov::Scene::Ui::Content::Focus
