#pragma once
// A camera as data: its world placement, its projection and its viewport,
// with the conversions between world, viewport and screen points. Nothing is
// drawn; this is what game code, the widget toolkit's touch dispatch and
// camera transitions read and write.
//
// A camera is a component: on a scene object it is placed by the object's
// transform and draws to the screen (or to its target texture); a camera made
// on its own (std::make_shared<Camera>()) is placed by its `position` and
// `rotation` and draws to a target of `targetWidth` by `targetHeight` pixels.
// Position(), Rotation() and their setters work for both.
//
// Conventions (the engine's):
//   - the camera looks along +z of its rotation; camera space looks down -z;
//   - viewport points run from (0, 0) at the bottom left to (1, 1) at the top
//     right of the camera's viewport rectangle; screen points are pixels of
//     the target (screen or texture) from its bottom left;
//   - the z of a viewport or screen point is the distance in front of the
//     camera along its forward direction (world units).
// The aspect ratio follows the viewport's pixel size until SetAspect fixes
// it; the projection matrix follows the camera's settings until
// SetProjectionMatrix fixes it (changing `orthographic` afterwards does not
// undo that; ResetProjectionMatrix does).
#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/matrix4x4.h"
#include "platform/engine/texture.h"

namespace Engine {

struct Ray;  // platform/engine/ray.h

// What a camera clears its target to before it draws.
enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };
// How a camera draws; UsePlayerSettings takes the project's choice.
enum class RenderingPath { UsePlayerSettings = -1, VertexLit = 0, Forward = 1, DeferredShading = 3 };

class Camera : public Component {
 public:
  Camera() = default;
  // A copy keeps the settings (and shares the target texture).
  Camera(const Camera&) = default;

  // World placement of a camera that is not on a scene object.
  Vector3 position;
  Quaternion rotation;

  // The world placement: the transform's on a scene object, else the fields.
  Vector3 Position() const;
  Quaternion Rotation() const;
  void SetPosition(Vector3 value);
  void SetRotation(Quaternion value);

  bool orthographic = false;
  float orthographicSize = 5.0f;  // half the viewport's height in world units
  float fieldOfView = 60.0f;      // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  Rect rect{0, 0, 1, 1};  // the viewport, as parts of the target
  Color backgroundColor{0, 0, 0, 0};
  CameraClearFlags clearFlags = CameraClearFlags::Skybox;
  int cullingMask = -1;
  RenderingPath renderingPath = RenderingPath::UsePlayerSettings;
  // Drawing features, kept as settings: nothing here draws.
  bool useOcclusionCulling = true;
  bool allowHDR = true;
  bool allowMSAA = true;
  bool allowDynamicResolution = false;
  // The display it draws to; 0 is the first.
  int targetDisplay = 0;
  float depth = 0.0f;
  // Pixel size of what a camera without an object or texture draws to.
  int targetWidth = 1280;
  int targetHeight = 720;
  // Where the camera draws instead of the screen; none for the screen.
  std::shared_ptr<RenderTexture> targetTexture;

  // The pixel size of the target: the texture's, else the screen's for a
  // camera on a scene object, else targetWidth by targetHeight.
  int TargetWidth() const;
  int TargetHeight() const;

  Vector3 forward() const { return Rotation() * Vector3{0, 0, 1}; }

  Rect pixelRect() const {
    const float w = static_cast<float>(TargetWidth());
    const float h = static_cast<float>(TargetHeight());
    return {rect.x * w, rect.y * h, rect.width * w, rect.height * h};
  }
  int pixelWidth() const { return static_cast<int>(pixelRect().width); }
  int pixelHeight() const { return static_cast<int>(pixelRect().height); }

  float aspect() const;
  void SetAspect(float value) { aspect_ = value; }
  void ResetAspect() { aspect_.reset(); }

  Matrix4x4 projectionMatrix() const;
  void SetProjectionMatrix(const Matrix4x4& m) { projection_ = m; }
  void ResetProjectionMatrix() { projection_.reset(); }
  bool HasCustomProjection() const { return projection_.has_value(); }

  Matrix4x4 worldToCameraMatrix() const;
  Matrix4x4 cameraToWorldMatrix() const { return worldToCameraMatrix().inverse(); }

  Vector3 WorldToViewportPoint(Vector3 world) const;
  Vector3 ViewportToWorldPoint(Vector3 viewport) const;
  Vector3 WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }
  Vector3 ScreenToWorldPoint(Vector3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }
  Vector3 ViewportToScreenPoint(Vector3 viewport) const;
  Vector3 ScreenToViewportPoint(Vector3 screen) const;
  // The line of sight through a screen point (its z unused): from the near
  // clip plane, away from the camera.
  Ray ScreenPointToRay(Vector3 screen) const;

  // Enabled cameras on objects active in the hierarchy, in creation order.
  static std::vector<Ref<Camera>> allCameras();

 private:
  std::optional<float> aspect_;
  std::optional<Matrix4x4> projection_;
};

}  // namespace Engine
