/*
 * Turns a value from 0 to 1 into the look of a bar and, for a slider, turns a touch back into a
 * value. Set clamps and stores the raw value, redraws through ForceUpdate and then runs the
 * handlers. BarRect gives both directions the same full rectangle, so the thumb's place and the
 * value read under a touch agree.
 */
#include "platform/widgets/progress_bar.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/camera.h"
#include "platform/engine/messages.h"
#include "platform/engine/template.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/ui_camera.h"
#include "platform/widgets/widget.h"

namespace Widgets {

namespace {
ProgressBar* g_currentProgressBar = nullptr;

const bool kRegistered = [] {
  Engine::TemplateTypes::Register<ProgressBar>()
      .Field("foregroundWidget", &ProgressBar::foregroundWidget)
      .Field("backgroundWidget", &ProgressBar::backgroundWidget)
      .Field("thumb", &ProgressBar::thumb)
      .Field("fillDirection", &ProgressBar::fillDirection)
      .Field("numberOfSteps", &ProgressBar::numberOfSteps)
      .Property("value", static_cast<void (ProgressBar::*)(float)>(&ProgressBar::value));
  Engine::TemplateTypes::Register<Slider>().Inherits<ProgressBar>();
  Engine::Messages::Register<Slider>("OnPress", &Slider::OnPress);
  Engine::Messages::Register<Slider>("OnDrag", &Slider::OnDrag);
  return true;
}();
}  // namespace

ProgressBar* ProgressBar::current() { return g_currentProgressBar; }

// With steps, the raw value is rounded only when read: 5 steps and a raw 0.6 give round(2.4) / 4 =
// 0.5.
float ProgressBar::value() const {
  if (numberOfSteps > 1) return std::round(raw_ * (numberOfSteps - 1)) / (numberOfSteps - 1);
  return raw_;
}

void ProgressBar::Set(float v, bool notify) {
  const float before = value();
  raw_ = std::clamp(std::isnan(v) ? 0.0f : v, 0.0f, 1.0f);
  // The rounded values are compared, so a move within one step neither redraws nor notifies.
  if (value() == before) return;
  ForceUpdate();
  if (!notify) return;
  ProgressBar* previous = g_currentProgressBar;
  g_currentProgressBar = this;
  onChange.Execute();
  // A handler may set another bar; the outer bar is current again once that one is done.
  g_currentProgressBar = previous;
}

float ProgressBar::alpha() const { return foregroundWidget ? foregroundWidget->alpha() : 1.0f; }

void ProgressBar::alpha(float a) {
  if (foregroundWidget) foregroundWidget->alpha(a);
  if (backgroundWidget) backgroundWidget->alpha(a);
}

// The background is preferred because the foreground may be resized with the value. With neither
// widget `bar` is left as it was, null in the callers here, which test it before using the
// rectangle.
Engine::Vector4 ProgressBar::BarRect(Engine::Ref<Engine::Transform>& bar) {
  Engine::Ref<Widget> w = backgroundWidget ? backgroundWidget : foregroundWidget;
  if (!w) return {};
  bar = w->transform();
  if (w == foregroundWidget && fullWidth_ >= 0) {
    // The foreground was resized: its full rectangle from its pivot.
    const Engine::Vector2 pv = w->pivotOffset();
    const float left = -pv.x * fullWidth_, bottom = -pv.y * fullHeight_;
    return {left, bottom, left + fullWidth_, bottom + fullHeight_};
  }
  return w->drawingDimensions();
}

void ProgressBar::ForceUpdate() {
  const float v = value();
  if (foregroundWidget) {
    auto sprite = foregroundWidget.As<Sprite>();
    if (sprite && sprite->type == Sprite::Type::Filled) {
      sprite->fillAmount(v);
    } else {
      // A negative width means the full size is not yet recorded. It is taken once, before the
      // first resize; read later from a shrunken foreground, it would make the bar shrink further
      // with each update.
      if (fullWidth_ < 0) {
        fullWidth_ = backgroundWidget ? backgroundWidget->width() : foregroundWidget->width();
        fullHeight_ = backgroundWidget ? backgroundWidget->height() : foregroundWidget->height();
      }
      if (isHorizontal()) {
        // A full width of 200 at value 0.25 gives 50.
        foregroundWidget->width(static_cast<int>(std::lround(fullWidth_ * v)));
      } else {
        foregroundWidget->height(static_cast<int>(std::lround(fullHeight_ * v)));
      }
    }
  }
  if (thumb) {
    Engine::Ref<Engine::Transform> bar;
    const Engine::Vector4 r = BarRect(bar);
    if (bar) {
      const float t = isInverted() ? 1.0f - v : v;
      const Engine::Vector3 local = isHorizontal()
                                        ? Engine::Vector3{r.x + (r.z - r.x) * t, (r.y + r.w) * 0.5f, 0}
                                        : Engine::Vector3{(r.x + r.z) * 0.5f, r.y + (r.w - r.y) * t, 0};
      thumb->position(bar->TransformPoint(local));
    }
  }
}

void Slider::OnPress(bool pressed) {
  if (pressed && enabled()) FollowTouch();
}

void Slider::OnDrag(Engine::Vector2) {
  if (enabled()) FollowTouch();
}

void Slider::FollowTouch() {
  const UiTouch* touch = UiCamera::currentTouch();
  Engine::Ref<Engine::Transform> bar;
  // Called only to learn whether there is a bar. ScreenToValue answers 0 without a bar or camera,
  // and passing that on would reset the slider.
  BarRect(bar);
  // Without a bar or a camera there is no point under the touch.
  if (!touch || !bar || !UiCamera::FindCameraForLayer(sceneObject()->layer())) return;
  value(ScreenToValue(touch->pos));
}

// The reverse of the thumb's placement: on a bar from -100 to 100, x = 50 gives 0.75, or 0.25 when
// inverted. A bar without length gives 0 before inversion, and points beyond the ends give values
// outside 0..1.
float ProgressBar::LocalToValue(Engine::Vector3 local) {
  Engine::Ref<Engine::Transform> bar;
  const Engine::Vector4 r = BarRect(bar);
  if (!bar) return 0.0f;
  const float v = isHorizontal() ? (r.z > r.x ? (local.x - r.x) / (r.z - r.x) : 0.0f)
                                 : (r.w > r.y ? (local.y - r.y) / (r.w - r.y) : 0.0f);
  return isInverted() ? 1.0f - v : v;
}

float ProgressBar::ScreenToValue(Engine::Vector2 screen) {
  Engine::Ref<Engine::Transform> bar;
  BarRect(bar);
  if (!bar) return 0.0f;
  Engine::Ref<Engine::Camera> cam = UiCamera::FindCameraForLayer(sceneObject()->layer());
  if (!cam) return 0.0f;
  return LocalToValue(bar->InverseTransformPoint(cam->ScreenToWorldPoint({screen.x, screen.y, 0})));
}

}  // namespace Widgets
