/*
 * Converts points between world, camera, viewport and screen space, for a camera on a scene object
 * or one standing alone. WorldToViewportPoint applies worldToCameraMatrix and then
 * projectionMatrix; ViewportToWorldPoint undoes the projection and then uses cameraToWorldMatrix.
 * The pose comes from the transform when there is one, otherwise from the camera's own fields. An
 * aspect or projection that has been set replaces the computed one. In viewport and screen points,
 * z is the distance ahead of the camera.
 */
#include "platform/engine/camera.h"

#include "platform/engine/ray.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/screen.h"
#include "platform/engine/template.h"

namespace Engine {

namespace {
// The lambda runs while this constant is initialized, which registers the fields without an
// explicit call; its return value merely gives the constant something to hold.
const bool kCameraFields = [] {
  TemplateTypes::Register<Camera>()
      .Field("orthographic", &Camera::orthographic)
      .Field("orthographicSize", &Camera::orthographicSize)
      .Field("fieldOfView", &Camera::fieldOfView)
      .Field("nearClipPlane", &Camera::nearClipPlane)
      .Field("farClipPlane", &Camera::farClipPlane)
      .Field("rect", &Camera::rect)
      .Field("backgroundColor", &Camera::backgroundColor)
      .Field("cullingMask", &Camera::cullingMask)
      .Field("targetDisplay", &Camera::targetDisplay)
      .Field("depth", &Camera::depth);
  return true;
}();
}  // namespace

Vector3 Camera::Position() const {
  if (Ref<Transform> t = transform()) return t->position();
  return position;
}

Quaternion Camera::Rotation() const {
  if (Ref<Transform> t = transform()) return t->rotation();
  return rotation;
}

// Writes to the same place Position reads from, so a value set while a transform exists does not
// reach the `position` field.
void Camera::SetPosition(Vector3 value) {
  if (Ref<Transform> t = transform()) {
    t->position(value);
  } else {
    position = value;
  }
}

void Camera::SetRotation(Quaternion value) {
  if (Ref<Transform> t = transform()) {
    t->rotation(value);
  } else {
    rotation = value;
  }
}

// A target texture decides the size first, then the screen for a camera on a scene object, and
// last the camera's own field.
int Camera::TargetWidth() const {
  if (targetTexture) return targetTexture->width();
  return sceneObject().IsSet() ? Screen::width() : targetWidth;
}

int Camera::TargetHeight() const {
  if (targetTexture) return targetTexture->height();
  return sceneObject().IsSet() ? Screen::height() : targetHeight;
}

std::vector<Ref<Camera>> Camera::allCameras() {
  std::vector<Ref<Camera>> out;
  for (auto& c : FindObjectsOfType<Camera>()) {
    if (c->enabled()) out.push_back(c);
  }
  return out;
}

float Camera::aspect() const {
  if (aspect_) return *aspect_;
  const Rect r = pixelRect();
  // A target of zero height gives 1 in place of a division by zero.
  return r.height != 0.0f ? r.width / r.height : 1.0f;
}

Matrix4x4 Camera::projectionMatrix() const {
  if (projection_) return *projection_;
  const float a = aspect();
  if (orthographic) {
    // orthographicSize is half the visible height: size 5 at aspect 2 shows 10 units up and down
    // and 20 across.
    return Matrix4x4::Ortho(-orthographicSize * a, orthographicSize * a, -orthographicSize, orthographicSize,
                            nearClipPlane, farClipPlane);
  }
  return Matrix4x4::Perspective(fieldOfView, a, nearClipPlane, farClipPlane);
}

Matrix4x4 Camera::worldToCameraMatrix() const {
  // Camera space looks along negative z, so the flip puts a point 10 units ahead at z = -10. The
  // unit scale keeps the object's own scale out of the view.
  return Matrix4x4::Scale({1, 1, -1}) * Matrix4x4::TRS(Position(), Rotation(), Vector3::one()).inverse();
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  const Vector3 cam = worldToCameraMatrix().MultiplyPoint3x4(world);
  const Vector4 clip = projectionMatrix() * Vector4{cam.x, cam.y, cam.z, 1.0f};
  // Dividing by w gives -1..1, which is mapped to 0..1, so the middle 0 becomes 0.5. A point
  // behind the camera gets a negative z.
  return {(clip.x / clip.w) * 0.5f + 0.5f, (clip.y / clip.w) * 0.5f + 0.5f, -cam.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
  // The viewport point's line of sight, from the near to the far clip plane in
  // camera space, walked to the asked distance.
  const Matrix4x4 inverse_projection = projectionMatrix().inverse();
  // Reverses the mapping of WorldToViewportPoint: 0.75 becomes 0.5.
  const float nx = viewport.x * 2.0f - 1.0f;
  const float ny = viewport.y * 2.0f - 1.0f;
  const Vector3 near_point = inverse_projection.MultiplyPoint({nx, ny, -1.0f});
  const Vector3 far_point = inverse_projection.MultiplyPoint({nx, ny, 1.0f});
  const float near_distance = -near_point.z;
  const float far_distance = -far_point.z;
  const float span = far_distance - near_distance;
  // With planes at 1 and 101, a distance of 51 gives t = 0.5. Distances outside the planes give t
  // below 0 or above 1, hence the unclamped lerp. Equal distances fall back to the near point.
  const float t = span != 0.0f ? (viewport.z - near_distance) / span : 0.0f;
  const Vector3 cam = Vector3::LerpUnclamped(near_point, far_point, t);
  return cameraToWorldMatrix().MultiplyPoint3x4(cam);
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
  const Rect r = pixelRect();
  // With a rect starting at x = 100 and 800 wide, viewport 0.5 lands on 500; ScreenToViewportPoint
  // takes it back as (500 - 100) / 800.
  return {r.x + viewport.x * r.width, r.y + viewport.y * r.height, viewport.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
  const Rect r = pixelRect();
  // A rect without width or height gives 0 on that axis in place of a division by zero.
  return {r.width != 0.0f ? (screen.x - r.x) / r.width : 0.0f, r.height != 0.0f ? (screen.y - r.y) / r.height : 0.0f,
          screen.z};
}

// The ray starts on the near clip plane, not at the camera's position, and points at the same
// pixel on the far plane. This works for both projections, as each goes through the same
// unprojection.
Ray Camera::ScreenPointToRay(Vector3 screen) const {
  const Vector3 from = ScreenToWorldPoint({screen.x, screen.y, nearClipPlane});
  const Vector3 to = ScreenToWorldPoint({screen.x, screen.y, farClipPlane});
  return Ray(from, to - from);
}

}  // namespace Engine
