#pragma once
// Components that fit scene views to the device's screen shape, placed in
// templates and never called by game code:
// - XCameraRate and XWidgetCameraRate correct a camera once, when their
//   object is created, so a view laid out for baseWidth x baseHeight keeps
//   its width (or, for one mode, its height) on screens of another aspect;
// - XAnchor3D puts its object at an edge or corner of a perspective camera's
//   view, at the object's own depth, on its first frame.
#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace Engine {
class Camera;
}

class XCameraRate : public Engine::Component {
 public:
  enum class EType { E_None = 0, E_FixedWidth_2D = 1, E_FixedWidth_3D = 2, E_FixedWidth_Viewport = 3, E_FixedHeight_Viewport = 4 };

  XCameraRate() = default;
  XCameraRate(const XCameraRate&) = default;

  bool IsAble = true;
  float baseWidth = 1280.0f;
  float baseHeight = 720.0f;
  Engine::Ref<Engine::Camera> _camera;
  EType cameraType = EType::E_None;

  // One per correction; each reads the screen's size now.
  void FixedWidth_2D();
  void FixedWidth_3D();
  // Bars above and below on screens narrower than the layout.
  void FixedWidth_Viewport();
  // Bars left and right on screens wider than the layout.
  void FixedHeight_Viewport();

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
};

class XWidgetCameraRate : public Engine::Component {
 public:
  enum class EType { E_2D = 0, E_3D = 1 };

  XWidgetCameraRate() = default;
  XWidgetCameraRate(const XWidgetCameraRate&) = default;

  bool IsAble = true;
  float baseWidth = 1280.0f;
  float baseHeight = 720.0f;
  Engine::Ref<Engine::Camera> _camera;
  EType cameraType = EType::E_2D;

  void Init2D();
  void Init3D();

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
};

class XAnchor3D : public Engine::Component {
 public:
  // Which local axes hold the width and the height; the third is the depth.
  enum class EMode { E_WidthX_HeightY = 0, E_WidthX_HeightZ = 1 };
  enum class Side { TopLeft = 0, Top = 1, TopRight = 2, Left = 3, Center = 4, Right = 5, BottomLeft = 6, Bottom = 7, BottomRight = 8 };

  XAnchor3D() = default;
  XAnchor3D(const XAnchor3D&) = default;

  float editorScreenX = 1280.0f;
  float editorScreenY = 720.0f;
  EMode curMode = EMode::E_WidthX_HeightY;
  Engine::Ref<Engine::Camera> targetCamera;
  Side side = Side::Center;

  // Places the object for a screen of this size; nothing without a camera.
  void UpdatePos(float screenWidth, float screenHeight);
  // The local position as (x, height, depth) by curMode, and back.
  Engine::Vector3 GetPos() const;
  void SetPos(Engine::Vector3 pos);

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Start() override;
};
