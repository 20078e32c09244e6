/*
 * Keeps a bar's value as a fraction from 0 to 1 and shows it through a foreground sprite and an
 * optional handle. Typed bars turn a value in their own range into that fraction and pass it to
 * the base SetValue, which draws first and then tells the change handlers. Touches take the
 * opposite way, from a screen point to a fraction. The animation is one of those handlers: it
 * replays a change over several frames by writing fractions back with notification off, so its own
 * writes do not reach it again.
 */
#include "ui/kit/element_progress_bar.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

#include "platform/engine/camera.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/ray.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/event_listener.h"
#include "platform/widgets/ui_camera.h"

namespace DevKit_::ProgressBar_ {

namespace {
// The bars that frame templates wire.
const bool kTypes = [] {
  Engine::TemplateTypes::Register<ElementProgressBar>()
      .Field("_sprite", &ElementProgressBar::_sprite)
      .Field("_background", &ElementProgressBar::_background)
      .Field("_handle", &ElementProgressBar::_handle)
      .Field("_fillDirection", &ElementProgressBar::_fillDirection)
      .Field("_useBackground", &ElementProgressBar::_useBackground)
      .Field("_useHandle", &ElementProgressBar::_useHandle);
  Engine::TemplateTypes::Register<ElementProgressBarInt>().Inherits<ElementProgressBar>();
  Engine::TemplateTypes::Register<ElementProgressBarLong>().Inherits<ElementProgressBar>();
  Engine::TemplateTypes::Register<ElementProgressBarFloat>().Inherits<ElementProgressBar>();
  // A fill animator set up in a template (its settings through their setters).
  Engine::TemplateTypes::Register<ElementProgressBarAnimation>()
      .Property("_playAnimation", &ElementProgressBarAnimation::PlayAnimation)
      .Property("_isFixedDuration", &ElementProgressBarAnimation::IsFixedDuration)
      .Property("_fixedDuration", &ElementProgressBarAnimation::FixedDuration)
      .Property("_durationPerUnit", &ElementProgressBarAnimation::DurationPerUnit);
  return true;
}();
}  // namespace

ElementProgressBar& ElementProgressBar::SetValue(float value, bool is_on_change_event) {
  (void)kTypes;
  // NaN has to go first: std::clamp compares, and NaN fails both comparisons and would come out
  // unchanged.
  if (std::isnan(value)) value = 0;
  value = std::clamp(value, 0.0f, 1.0f);
  const float before = _value;
  _value = value;
  // The foreground goes before the handle, because for a sliced sprite it sets the invert flag
  // that PlaceHandle reads.
  DrawForeground();
  PlaceHandle();
  // Compares clamped values: on a full bar, SetValue(1.5, true) draws again but calls no handler.
  if (is_on_change_event && before != _value) {
    const auto handlers = onChange_;  // a handler may change the list
    for (const auto& [id, handler] : handlers)
      if (handler) handler(_value);
  }
  return *this;
}

void ElementProgressBar::fillDirection(FillDirection direction) {
  _fillDirection = direction;
  DrawForeground();
}

MoveDirection ElementProgressBar::moveDirection() const {
  return _fillDirection == FillDirection::BottomToTop || _fillDirection == FillDirection::TopToBottom
             ? MoveDirection::Vertical
             : MoveDirection::Horizontal;
}

Engine::Ref<Widgets::Sprite> ElementProgressBar::Foreground() const { return _sprite; }

ElementProgressBar& ElementProgressBar::SetOnChange(OnChange callback) {
  // Drops the handlers added through AddOnChange too; their ids then match nothing, and removing
  // them later has no effect.
  onChange_.clear();
  AddOnChange(std::move(callback));
  return *this;
}

int32_t ElementProgressBar::AddOnChange(OnChange callback) {
  // Ids come from a running counter, not from list positions, so a removal does not shift the ids
  // of the remaining handlers. The animation below reads 0 as "no handler", so no handler may be
  // given that id.
  const int32_t id = nextHandler_++;
  onChange_.emplace_back(id, std::move(callback));
  return id;
}

ElementProgressBar& ElementProgressBar::RemoveOnChange(int32_t id) {
  std::erase_if(onChange_, [id](const auto& h) { return h.first == id; });
  return *this;
}

void ElementProgressBar::VisitReferences(Engine::ReferenceVisitor& v) {
  v(_sprite);
  v(_background);
  v(_handle);
}

void ElementProgressBar::Awake() {
  Engine::Ref<ElementProgressBar> self(this);
  auto listen = [self](const Engine::Ref<Engine::SceneObject>& o) {
    auto listener = Widgets::EventListener::Get(o);
    // The pressed flag is ignored, so press and release both move the bar to the touch. The
    // reference is tested on each call because the listener may outlive the bar.
    listener->onPress.AddListener([self](Engine::Ref<Engine::SceneObject>, bool) {
      if (self) self->FollowTouch();
    });
    listener->onDrag.AddListener([self](Engine::Ref<Engine::SceneObject>, Engine::Vector2) {
      if (self) self->FollowTouch();
    });
  };
  listen(sceneObject());
  // A handle on an object of its own needs its own listener; one on the bar's object is already
  // covered, and a second registration would handle each touch twice.
  if (_handle && _handle->sceneObject() != sceneObject()) listen(_handle->sceneObject());
}

void ElementProgressBar::FollowTouch() {
  if (Widgets::UiCamera::currentScheme() == Widgets::ControlScheme::Controller) return;
  auto cam = Widgets::UiCamera::FindCameraForLayer(sceneObject()->layer());
  if (!cam || !_sprite) return;
  const Engine::Vector2 screen = Widgets::UiCamera::lastTouchPosition();
  const Engine::Ray ray = cam->ScreenPointToRay({screen.x, screen.y, 0});
  // The plane through the bar that faces its backward direction.
  auto t = transform();
  const Engine::Vector3 normal = t->forward() * -1.0f;
  const float facing = Engine::Vector3::Dot(ray.direction, normal);
  // The ray runs almost parallel to the bar's plane, so there is no usable hit point and the
  // division below would blow up.
  if (std::fabs(facing) < 1e-6f) return;
  const float along = Engine::Vector3::Dot(t->position() - ray.origin, normal) / facing;
  const Engine::Vector3 hit = ray.origin + ray.direction * along;
  const Engine::Vector3 local = t->InverseTransformPoint(hit);
  // The foreground's corners in the bar's space.
  auto corners = _sprite->localCorners();
  auto st = _sprite->transform();
  // Sprite space to world to bar space, so that the corners can be compared with the hit point.
  for (auto& c : corners) c = t->InverseTransformPoint(st->TransformPoint(c));
  float f = 0;
  if (moveDirection() == MoveDirection::Horizontal) {
    const float left = corners[0].x, right = corners[2].x;
    if (right == left) return;
    f = (local.x - left) / (right - left);
  } else {
    const float bottom = corners[0].y, top = corners[1].y;
    if (top == bottom) return;
    f = (local.y - bottom) / (top - bottom);
  }
  // An inverted bar counts from the other end: a touch a quarter of the way from the left gives
  // 0.75. Touches beyond the ends give fractions outside 0 to 1, which SetValue clamps.
  SetValue(_sprite->invert ? 1 - f : f, true);
}

bool ElementProgressBar::IsInverted() const {
  return _fillDirection == FillDirection::RightToLeft || _fillDirection == FillDirection::TopToBottom;
}

void ElementProgressBar::DrawForeground() {
  if (!_sprite) return;
  const float f = _value;
  // Filled sprites take the fraction directly and keep their own invert setting; sliced ones are
  // cut by a draw region. Other sprite types are left as they are.
  if (_sprite->type == Widgets::Sprite::Type::Filled) {
    _sprite->fillAmount(f);
  } else if (_sprite->type == Widgets::Sprite::Type::Sliced) {
    _sprite->enabled(f > 0);
    const bool inverted = IsInverted();
    _sprite->invert = inverted;
    // The region is left, bottom, right, top in fractions of the sprite. At f = 0.25 a horizontal
    // bar draws (0, 0, 0.25, 1), or (0.75, 0, 1, 1) when inverted.
    if (moveDirection() == MoveDirection::Horizontal)
      _sprite->drawRegion = inverted ? Engine::Vector4(1 - f, 0, 1, 1) : Engine::Vector4(0, 0, f, 1);
    else
      _sprite->drawRegion = inverted ? Engine::Vector4(0, 1 - f, 1, 1) : Engine::Vector4(0, 0, 1, f);
  }
}

void ElementProgressBar::PlaceHandle() {
  if (!_handle || !_sprite) return;
  // Brings the sprite's size up to date before its corners are read.
  _sprite->UpdateAnchors();
  auto corners = _sprite->localCorners();  // bottom-left, top-left, top-right, bottom-right
  const Engine::Vector4 b = _sprite->border();  // left, bottom, right, top
  // The handle travels inside the border: a sprite 100 wide with borders of 10 moves it from 10 to
  // 90, so 0.25 puts it at 30.
  corners[0].x += b.x, corners[1].x += b.x, corners[2].x -= b.z, corners[3].x -= b.z;
  corners[0].y += b.y, corners[3].y += b.y, corners[1].y -= b.w, corners[2].y -= b.w;
  auto t = _sprite->transform();
  for (auto& c : corners) c = t->TransformPoint(c);
  Engine::Vector3 from, to;
  if (moveDirection() == MoveDirection::Horizontal) {
    from = (corners[0] + corners[1]) * 0.5f;
    to = (corners[2] + corners[3]) * 0.5f;
  } else {
    from = (corners[0] + corners[3]) * 0.5f;
    to = (corners[1] + corners[2]) * 0.5f;
  }
  const float at = std::clamp(_sprite->invert ? 1 - _value : _value, 0.0f, 1.0f);
  const Engine::Vector3 target = from + (to - from) * at;
  auto handle = _handle->transform();
  if (auto parent = handle->parent()) {
    Engine::Vector3 local = parent->InverseTransformPoint(target);
    // Snapped to whole units in the parent's space, with depth reset to 0.
    local = {std::nearbyint(local.x), std::nearbyint(local.y), 0};  // halves go to the even neighbour
    if ((handle->localPosition() - local).magnitude() > 0.001f) handle->localPosition(local);
  } else if ((handle->position() - target).magnitude() > 0.00001f) {
    handle->position(target);
  }
}

// ---- typed bars ----

template <class T>
ElementProgressBarTyped<T>& ElementProgressBarTyped<T>::SetMin(T min) {
  // The new minimum stops at the current maximum, so the order of calls matters. To move 0..10 up
  // to 20..30, call SetMax first; SetMin(20) alone would give 10.
  _min = std::min(min, _max);
  Redraw();
  return *this;
}

template <class T>
ElementProgressBarTyped<T>& ElementProgressBarTyped<T>::SetMax(T max) {
  _max = std::max(max, _min);
  Redraw();
  return *this;
}

template <class T>
ElementProgressBarTyped<T>& ElementProgressBarTyped<T>::SetMinMax(T min, T max) {
  // The 64-bit bar replaces both ends and sorts swapped ones. The others hold each end against the
  // stored range: from 0..10, a call with 20 and 30 gives 10..30 there and 20..30 here.
  if constexpr (std::is_same_v<T, int64_t>) {
    _min = std::min(min, max);
    _max = std::max(min, max);
  } else {
    _min = std::min(min, _max);
    _max = std::max(max, _min);
  }
  Redraw();
  return *this;
}

template <class T>
ElementProgressBarTyped<T>& ElementProgressBarTyped<T>::SetValue(T value) {
  _valueTyped = value < _min ? _min : value > _max ? _max : value;
  Redraw();
  return *this;
}

template <class T>
float ElementProgressBarTyped<T>::FractionOf(T value) const {
  // An empty range is a full bar, never a division by zero.
  if (_min == _max) return 1;
  if constexpr (std::is_floating_point_v<T>) {
    return static_cast<float>((value - _min) / (_max - _min));
  } else {
    // The differences in a wider type, so a range across the whole type does not overflow.
    const double span = static_cast<double>(_max) - static_cast<double>(_min);
    return static_cast<float>((static_cast<double>(value) - static_cast<double>(_min)) / span);
  }
}

template <class T>
void ElementProgressBarTyped<T>::Redraw() {
  // A range change does not clamp the typed value again. With 8 in 0..10, lowering the maximum to
  // 4 gives a fraction of 2, drawn as full; raising it back to 10 shows 0.8 again.
  ElementProgressBar::SetValue(FractionOf(_valueTyped), true);
}

// Offset from the sprite's pivot along the fill axis. With width 200, a centred pivot and a
// fraction of 0.25, it is -50 from left to right and 50 from right to left. The value is not
// clamped, so one outside the range lands beyond the sprite.
template <class T>
float ElementProgressBarTyped<T>::GetPositionByValue(T value) {
  auto s = sprite();
  const float r = FractionOf(value);
  const float w = static_cast<float>(s->width());
  const float h = static_cast<float>(s->height());
  const Engine::Vector2 p = s->pivotOffset();
  switch (_fillDirection) {
    case FillDirection::RightToLeft:
      return w - p.x * w - r * w;
    case FillDirection::BottomToTop:
      return r * h - p.y * h;
    case FillDirection::TopToBottom:
      return h - p.y * h - r * h;
    default:
      return r * w - p.x * w;
  }
}

template <class T>
Engine::Ref<Widgets::Sprite> ElementProgressBarTyped<T>::sprite() {
  if (!_sprite) {
    _sprite = sceneObject()->template GetComponent<Widgets::Sprite>();
    if (!_sprite) _sprite = sceneObject()->template AddComponent<Widgets::Sprite>();
  }
  return _sprite;
}

// The member bodies live in this source file, so a bar over another number type needs its own line
// here to link.
template class ElementProgressBarTyped<int32_t>;
template class ElementProgressBarTyped<int64_t>;
template class ElementProgressBarTyped<float>;

}  // namespace DevKit_::ProgressBar_

// ---- animation ----

namespace DevKit_::ProgressBar_ {

// Copies settings and the bar reference, but neither the handler id nor a running animation; Awake
// then looks up the bar on the copy's own object and registers there.
ElementProgressBarAnimation::ElementProgressBarAnimation(const ElementProgressBarAnimation& other)
    : Engine::Component(other),
      _playAnimation(other._playAnimation),
      _isFixedDuration(other._isFixedDuration),
      _fixedDuration(other._fixedDuration),
      _durationPerUnit(other._durationPerUnit),
      _progressBar(other._progressBar) {}

void ElementProgressBarAnimation::Awake() {
  _progressBar = sceneObject()->GetComponent<ElementProgressBar>();
  if (!_progressBar) return;
  Engine::Ref<ElementProgressBarAnimation> self(this);
  handler_ = _progressBar->AddOnChange([self](float f) {
    if (self) self->OnBarChanged(f);
  });
  _beforeValue = _targetValue = _progressBar->value();
}

void ElementProgressBarAnimation::OnDestroy() {
  if (_progressBar && handler_ != 0) _progressBar->RemoveOnChange(handler_);
  handler_ = 0;
}

// The bar already holds f when this runs. With animation on, Begin sets it back to the last shown
// fraction within the same call; otherwise f simply becomes the new starting point.
void ElementProgressBarAnimation::OnBarChanged(float f) {
  running_ = false;  // stopped where it is, no jump
  if (sceneObject()->activeInHierarchy() && _playAnimation) {
    _targetValue = f;
    Begin();
  } else {
    _beforeValue = _targetValue = f;
  }
}

void ElementProgressBarAnimation::Begin() {
  if (_beforeValue == _targetValue) {
    Finish();
    return;
  }
  from_ = _beforeValue;
  // The per-unit setting divides, so a larger one means a shorter run: from 0.2 to 0.7 at 0.5
  // takes 0.5 / 5 = 0.1 seconds.
  duration_ = _isFixedDuration ? _fixedDuration : std::fabs(_targetValue - _beforeValue) / (_durationPerUnit * 10.0);
  elapsed_ = 0;
  running_ = true;
  if (elapsed_ < duration_) {
    Show(from_);  // this frame shows where the animation starts
  } else {
    Finish();
  }
}

void ElementProgressBarAnimation::Update() {
  if (!running_) return;
  elapsed_ += Engine::FrameLoop::Main().Time().deltaTime;
  if (elapsed_ < duration_) {
    const float f = from_ + (_targetValue - from_) * static_cast<float>(elapsed_ / duration_);
    // Remembers what is on screen, so a new target or duration in mid-run continues from here.
    _beforeValue = f;
    Show(f);
  } else {
    Finish();
  }
}

void ElementProgressBarAnimation::Finish() {
  running_ = false;
  // Ends on the exact target, free of interpolation rounding.
  _beforeValue = _targetValue;
  Show(_targetValue);
}

void ElementProgressBarAnimation::StopWithJump() {
  if (!running_) return;
  Finish();
}

void ElementProgressBarAnimation::Show(float f) {
  // Notifying here would call OnBarChanged, which would stop the run and take the intermediate
  // fraction as a new target.
  if (_progressBar) _progressBar->SetValue(f, false);
}

void ElementProgressBarAnimation::PlayAnimation(bool play) {
  _playAnimation = play;
  if (!play) StopWithJump();
}

void ElementProgressBarAnimation::FixedDuration(float seconds) {
  _fixedDuration = seconds;
  // Restarts from the fraction now shown towards the same target, with the full new duration ahead
  // of it.
  if (running_) Begin();
}

void ElementProgressBarAnimation::DurationPerUnit(float perUnit) {
  _durationPerUnit = perUnit;
  if (running_) Begin();
}

}  // namespace DevKit_::ProgressBar_
