/*
 * Plays a flip-book by writing names to the sprite on the same object. Awake builds a working list
 * from the configured names and OnEnable starts a coroutine, which moves a progress value from 0
 * towards 1 frame by frame, maps it through the curve to an index and shows that name. _isActive
 * tells the loop to go on, while _routineRunning tells that a coroutine exists and makes Play
 * refuse a second one.
 */
#include "ui/kit/element_sprite_animation.h"

#include <algorithm>
#include <cmath>

#include "core/number/number.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "ui/kit/element_sprite.h"

namespace DevKit_::SpriteAnimation_ {

namespace {
const bool kRegistered = [] {
  Engine::TemplateTypes::Register<ElementSpriteAnimation>()
      .Field("_fps", &ElementSpriteAnimation::_fps)
      .Field("_spriteNameList", &ElementSpriteAnimation::_spriteNameList)
      .Field("_isLoop", &ElementSpriteAnimation::_isLoop)
      .Field("_loopInterval", &ElementSpriteAnimation::_loopInterval)
      .Field("_isSnap", &ElementSpriteAnimation::_isSnap)
      .Field("_playOnAwake", &ElementSpriteAnimation::_playOnAwake)
      .Field("_returnFristSpriteOnEnd", &ElementSpriteAnimation::_returnFristSpriteOnEnd)
      .Field("_prefixSpriteName", &ElementSpriteAnimation::_prefixSpriteName);
  return true;
}();

// Runs from (0, 0) to (1, 1) with slope 1 at both ends, so progress 0.25 gives 0.25 and every
// frame lasts equally long.
Engine::AnimationCurve Straight() {
  return Engine::AnimationCurve({Engine::Keyframe(0, 0, 1, 1), Engine::Keyframe(1, 1, 1, 1)});
}
}  // namespace

ElementSpriteAnimation::ElementSpriteAnimation() : _animationCurve(Straight()) {}

// Settings only: the working state starts afresh in the copy.
ElementSpriteAnimation::ElementSpriteAnimation(const ElementSpriteAnimation& other)
    : Engine::Component(other),
      _fps(other._fps),
      _spriteNameList(other._spriteNameList),
      _animationCurve(other._animationCurve),
      _isLoop(other._isLoop),
      _loopInterval(other._loopInterval),
      _isSnap(other._isSnap),
      _playOnAwake(other._playOnAwake),
      _returnFristSpriteOnEnd(other._returnFristSpriteOnEnd),
      _prefixSpriteName(other._prefixSpriteName) {}

void ElementSpriteAnimation::VisitReferences(Engine::ReferenceVisitor& visitor) { visitor(_cachedTargetSprite); }

Engine::Ref<Sprite_::ElementSprite> ElementSpriteAnimation::TargetSprite() {
  if (!_cachedTargetSprite) _cachedTargetSprite = GetComponent<Sprite_::ElementSprite>();
  return _cachedTargetSprite;
}

// Playback does not resume here: after a change the animation rests until Play, ResetToBeginning
// or the next OnEnable with _playOnAwake set.
void ElementSpriteAnimation::FramesPerSecond(int value) {
  if (value == _fps) return;
  _fps = value;
  RebuildSpriteList();
}

void ElementSpriteAnimation::NamePrefix(const std::string& value) {
  if (value == _prefixSpriteName) return;
  _prefixSpriteName = value;
  RebuildSpriteNameList();
}

void ElementSpriteAnimation::Awake() { RebuildSpriteList(); }

void ElementSpriteAnimation::OnEnable() {
  if (_playOnAwake) Play();
}

void ElementSpriteAnimation::OnDisable() { StopSpriteAnimation(); }

// Keeps _factor and what is left of a pause, so a later Play, as when a hidden object is shown
// again, goes on from the same point.
void ElementSpriteAnimation::StopSpriteAnimation() {
  _isActive = false;
  if (_routineRunning) StopCoroutine(_routineAnimation);
  _routineRunning = false;
  _routineAnimation = {};
}

void ElementSpriteAnimation::Play() {
  if (Frames() <= 1 || _fps <= 0 || _routineRunning) return;
  // A hidden object runs no routine: marking it as playing would leave it
  // stuck, since showing it again would then find a routine "running".
  // Showing it plays it (OnEnable).
  if (!sceneObject() || !sceneObject()->activeInHierarchy()) return;
  // Both flags are set before the start, because the routine can run its first step inside
  // StartCoroutine: the loop tests _isActive there, and its end clears _routineRunning.
  _isActive = true;
  _routineRunning = true;
  Engine::RoutineHandle handle = StartCoroutine(RoutineAnimation());
  // A cycle that ends in its first step has finished already.
  if (_routineRunning) _routineAnimation = handle;
}

// With a routine already running, Play does nothing and that routine goes on from the zeroed
// values.
void ElementSpriteAnimation::ResetToBeginning() {
  _factor = 0;
  _currentFrameIndex = 0;
  _currentLoopInterval = 0;
  if (TargetSprite() && Frames() > 1) ShowFrame(0);
  Play();
}

// The names end up empty when there is no sprite, atlas or prefix. The sort compares characters,
// so run_10 comes before run_2, while run_02 comes before run_10.
void ElementSpriteAnimation::RebuildSpriteNameList() {
  _spriteNameList.clear();
  Engine::Ref<Sprite_::ElementSprite> sprite = TargetSprite();
  if (sprite && sprite->atlas && !_prefixSpriteName.empty()) {
    for (const std::string& name : sprite->atlas->GetListOfSprites()) {
      if (name.compare(0, _prefixSpriteName.size(), _prefixSpriteName) == 0) _spriteNameList.push_back(name);
    }
    std::sort(_spriteNameList.begin(), _spriteNameList.end());
  }
  RebuildSpriteList();
}

void ElementSpriteAnimation::RebuildSpriteList() {
  StopSpriteAnimation();
  _animationSpriteNameList = _spriteNameList;
  _amountPerDelta = 0;
  _factor = 0;
  _currentFrameIndex = 0;
  if (TargetSprite() && Frames() > 1) {
    // 30 frames per second over 60 names gives 0.5, a cycle of two seconds. An integer division
    // would give 0 here and progress would stand still.
    _amountPerDelta = static_cast<float>(_fps) / static_cast<float>(Frames());
    ShowFrame(0);
  }
}

void ElementSpriteAnimation::ShowFrame(int index) {
  Engine::Ref<Sprite_::ElementSprite> sprite = TargetSprite();
  if (!sprite || index < 0 || index >= Frames()) return;
  sprite->spriteName = _animationSpriteNameList[static_cast<size_t>(index)];
  if (_isSnap) sprite->MakePixelPerfect();
}

void ElementSpriteAnimation::UpdateFrameIndex() {
  const int frames = Frames();
  if (frames <= 0) return;
  const float position = std::clamp(_animationCurve.Evaluate(_factor), 0.0f, 1.0f);
  // Position 0.5 of 6 frames gives index 3. Position 1 gives 6, which the remainder wraps to 0
  // instead of running past the list.
  const int index = Zov::Number::FloorToInt32(position * static_cast<float>(frames)) % frames;
  if (index == _currentFrameIndex) return;
  _currentFrameIndex = index;
  ShowFrame(index);
}

Engine::Routine ElementSpriteAnimation::RoutineAnimation() {
  while (_isActive) {
    const float dt = static_cast<float>(Engine::FrameLoop::Main().Time().deltaTime);
    if (_currentLoopInterval > 0) {
      _currentLoopInterval -= dt;
    } else {
      _factor += _amountPerDelta * dt;
      if (_factor >= 1) {
        _isActive = _isLoop;
        // Keeps only the part beyond the whole cycles: 1.1 becomes 0.1, which with 6 frames and a
        // straight curve is index 0. Without _returnFristSpriteOnEnd the last frame shown stays,
        // through the pause or after the end.
        _factor -= std::floor(_factor);
        if (_isLoop) _currentLoopInterval = _loopInterval;
        if (_returnFristSpriteOnEnd) UpdateFrameIndex();
      } else {
        UpdateFrameIndex();
      }
    }
    // Leaves before the wait, so the running flag is cleared in the step that ends the cycle and
    // Play can start again at once.
    if (!_isActive) break;
    co_await Engine::WaitForNextFrame{};
  }
  _routineRunning = false;
  _routineAnimation = {};
}

}  // namespace DevKit_::SpriteAnimation_
