/*
 * Fits a layout drawn for one screen shape to the screen in use, by changing a camera's size,
 * angle or viewport, or by moving an object to the edge of a view. Both camera components work
 * from Awake and share the same two helpers for the orthographic and perspective cases, while the
 * viewport modes cut down the camera's pixel rectangle instead. The anchor works from Start and
 * only reads its camera. The camera corrections scale the values they find, so running one twice
 * applies it twice.
 */
#include "ui/kit/x/x_camera_rate.h"

#include "platform/widgets/template_state.h"

#include <cmath>

#include "platform/engine/camera.h"
#include "platform/engine/screen.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"

namespace {
// The constant exists for its initialiser, which registers the types as the program loads. The
// quoted names are independent of the C++ ones, so renaming a member does not change the name it
// is registered under.
const bool kRegistered = [] {
  Engine::TemplateTypes::Register<XCameraRate>("XCameraRate")
      .Field("IsAble", &XCameraRate::IsAble)
      .Field("baseWidth", &XCameraRate::baseWidth)
      .Field("baseHeight", &XCameraRate::baseHeight)
      .Field("_camera", &XCameraRate::_camera)
      .Field("cameraType", &XCameraRate::cameraType);
  Engine::TemplateTypes::Register<XWidgetCameraRate>("XWidgetCameraRate")
      .Field("IsAble", &XWidgetCameraRate::IsAble)
      .Field("baseWidth", &XWidgetCameraRate::baseWidth)
      .Field("baseHeight", &XWidgetCameraRate::baseHeight)
      .Field("_camera", &XWidgetCameraRate::_camera)
      .Field("cameraType", &XWidgetCameraRate::cameraType);
  Engine::TemplateTypes::Register<XAnchor3D>("XAnchor3D")
      .Field("editorScreenX", &XAnchor3D::editorScreenX)
      .Field("editorScreenY", &XAnchor3D::editorScreenY)
      .Field("curMode", &XAnchor3D::curMode)
      .Field("targetCamera", &XAnchor3D::targetCamera)
      .Field("side", &XAnchor3D::side);
  return true;
}();

// std::tan and std::atan2 work in radians and fieldOfView is in degrees: multiply by this on the
// way in, divide on the way out.
constexpr float kDegToRad = 3.14159265358979f / 180.0f;

float ScreenW() { return static_cast<float>(Engine::Screen::width()); }
float ScreenH() { return static_cast<float>(Engine::Screen::height()); }

// How much taller than the screen's the layout's shape is: above 1 on
// screens narrower than the layout.
float WidthKeepingRate(float baseWidth, float baseHeight) { return baseWidth / baseHeight * ScreenH() / ScreenW(); }

void FixOrthographic(Engine::Camera& camera, float baseWidth, float baseHeight) {
  // A 1280 x 720 layout on a 1024 x 768 screen gives 1.778 * 0.75 = 1.333, so a size of 5 becomes
  // 6.67. On a screen wider than the layout the rate is below 1 and the size shrinks.
  camera.orthographicSize *= WidthKeepingRate(baseWidth, baseHeight);
}

// The vertical angle that shows the layout's full width.
void FixFieldOfView(Engine::Camera& camera, float baseWidth, float baseHeight) {
  const float h = ScreenH();
  const float rate = WidthKeepingRate(baseWidth, baseHeight);
  // The distance at which half the angle spans h. The angle cannot simply be multiplied by the
  // rate, because the visible width grows with its tangent. h cancels out in the next line: with
  // 60 degrees and a rate of 1.333, tan 30 = 0.577 becomes 0.770, the tangent of 37.6 degrees, so
  // the new angle is 75.2.
  const float distance = h / std::tan(camera.fieldOfView * 0.5f * kDegToRad);
  camera.fieldOfView = 2.0f * std::atan2(rate * h, distance) / kDegToRad;
}

// The camera's viewport as pixels of its target, and back.
void SetPixelRect(Engine::Camera& camera, Engine::Rect pixels) {
  const float w = static_cast<float>(camera.TargetWidth());
  const float h = static_cast<float>(camera.TargetHeight());
  // A target without a size would turn the fractions below into infinities or NaN, so the viewport
  // stays as it was.
  if (w <= 0.0f || h <= 0.0f) return;
  camera.rect = {pixels.x / w, pixels.y / h, pixels.width / w, pixels.height / h};
}
}  // namespace

void XCameraRate::Awake() {
  if (!IsAble) return;
  switch (cameraType) {
    case EType::E_FixedWidth_2D: FixedWidth_2D(); break;
    case EType::E_FixedWidth_3D: FixedWidth_3D(); break;
    case EType::E_FixedWidth_Viewport: FixedWidth_Viewport(); break;
    case EType::E_FixedHeight_Viewport: FixedHeight_Viewport(); break;
    case EType::E_None: break;
  }
}

void XCameraRate::FixedWidth_2D() {
  if (_camera) FixOrthographic(*_camera.Get(), baseWidth, baseHeight);
}

void XCameraRate::FixedWidth_3D() {
  if (_camera) FixFieldOfView(*_camera.Get(), baseWidth, baseHeight);
}

void XCameraRate::FixedWidth_Viewport() {
  if (!_camera) return;
  const float a = WidthKeepingRate(baseWidth, baseHeight);
  // At 1 or below the screen is at least as wide as the layout and needs no bars. For 1280 x 720
  // on 1024 x 768, a is 1.333: a full viewport shrinks from 768 to 576 pixels high and starts at y
  // = 96.
  if (a <= 1.0f) return;
  Engine::Rect pixels = _camera->pixelRect();
  const float height = pixels.height / a;
  // Needs the old height, so it has to run before the height is replaced.
  pixels.y = (pixels.height - height) / 2.0f;
  pixels.height = height;
  SetPixelRect(*_camera.Get(), pixels);
}

void XCameraRate::FixedHeight_Viewport() {
  if (!_camera) return;
  // The inverse of WidthKeepingRate, above 1 on screens wider than the layout. On 2560 x 1080 it
  // is 2.370 / 1.778 = 1.333, so a full viewport becomes 1920 pixels wide and starts at x = 320.
  const float a = (ScreenW() / ScreenH()) / (baseWidth / baseHeight);
  if (a <= 1.0f) return;
  Engine::Rect pixels = _camera->pixelRect();
  const float width = pixels.width / a;
  pixels.x = (pixels.width - width) / 2.0f;
  pixels.width = width;
  SetPixelRect(*_camera.Get(), pixels);
}

void XCameraRate::VisitReferences(Engine::ReferenceVisitor& v) { v(_camera); }

void XWidgetCameraRate::Awake() {
  if (!IsAble) return;
  // There is no "none" type here: a value other than E_2D takes the perspective path, and only
  // IsAble turns the correction off.
  if (cameraType == EType::E_2D)
    Init2D();
  else
    Init3D();
}

void XWidgetCameraRate::Init2D() {
  if (_camera) FixOrthographic(*_camera.Get(), baseWidth, baseHeight);
}

void XWidgetCameraRate::Init3D() {
  if (_camera) FixFieldOfView(*_camera.Get(), baseWidth, baseHeight);
}

void XWidgetCameraRate::VisitReferences(Engine::ReferenceVisitor& v) { v(_camera); }

void XAnchor3D::Start() {
  // Must come before the call below, so that the position marked as made is the anchored one.
  UpdatePos(ScreenW(), ScreenH());
  // The place it starts at is its made one: a hand-out of its tree keeps it.
  Widgets::TemplateState::PlaceIsMade(transform());
}

Engine::Vector3 XAnchor3D::GetPos() const {
  const Engine::Vector3 p = transform()->localPosition();
  // Swapping y and z is its own inverse, so SetPos uses the same swap: a local (1, 2, 3) reads as
  // (1, 3, 2) and is written back as (1, 2, 3).
  if (curMode == EMode::E_WidthX_HeightZ) return {p.x, p.z, p.y};
  return p;
}

void XAnchor3D::SetPos(Engine::Vector3 pos) {
  if (curMode == EMode::E_WidthX_HeightZ)
    transform()->localPosition({pos.x, pos.z, pos.y});
  else
    transform()->localPosition(pos);
}

void XAnchor3D::UpdatePos(float screenWidth, float screenHeight) {
  if (!targetCamera) return;
  const auto cameraTransform = targetCamera->transform();
  const Engine::Vector3 c = cameraTransform ? cameraTransform->localPosition() : targetCamera->position;
  const Engine::Vector3 p = GetPos();
  const float half = targetCamera->fieldOfView * 0.5f;
  // The absolute value makes the side of the camera the object is on irrelevant. With a 60 degree
  // field of view and d = 10, hh is 10 * tan 30 = 5.77 and, at 1280 x 720, hw is 10 * tan 53.3 =
  // 13.43.
  const float d = std::fabs(p.z - c.z);
  const float hh = d * std::tan(half * kDegToRad);
  // The tangent of the widened angle, not the widened tangent.
  const float hw = d * std::tan(screenWidth / screenHeight * half * kDegToRad);
  float x = c.x;
  float y = c.y;
  // A side that names no left or right edge keeps the camera's x, and one that names no top or
  // bottom edge keeps its y.
  switch (side) {
    case Side::TopLeft: x = -hw; y = hh; break;
    case Side::Top: y = hh; break;
    case Side::TopRight: x = hw; y = hh; break;
    case Side::Left: x = -hw; break;
    case Side::Center: break;
    case Side::Right: x = hw; break;
    case Side::BottomLeft: x = -hw; y = -hh; break;
    case Side::Bottom: y = -hh; break;
    case Side::BottomRight: x = hw; y = -hh; break;
  }
  // The depth goes back unchanged, so a later call with another screen size starts from the same
  // distance.
  SetPos({x, y, p.z});
}

void XAnchor3D::VisitReferences(Engine::ReferenceVisitor& v) { v(targetCamera); }
