#pragma once
// A flip-book on the ElementSprite of the same object: the sprite's name
// steps through a list of atlas sprites at a rate, shaped by a curve, with
// optional looping and a pause before each new cycle. Screens place it in
// templates; nothing drives it after creation.
#include <string>
#include <vector>

#include "platform/engine/animation_curve.h"
#include "platform/engine/component.h"
#include "platform/engine/routine.h"

namespace DevKit_::Sprite_ {
class ElementSprite;
}

namespace DevKit_::SpriteAnimation_ {

class ElementSpriteAnimation : public Engine::Component {
 public:
  static constexpr const char* FullName = "DevKit_.SpriteAnimation_.ElementSpriteAnimation";

  ElementSpriteAnimation();
  ElementSpriteAnimation(const ElementSpriteAnimation& other);

  int _fps = 30;
  std::vector<std::string> _spriteNameList;
  Engine::AnimationCurve _animationCurve;
  bool _isLoop = true;
  float _loopInterval = 0;
  bool _isSnap = true;
  bool _playOnAwake = true;
  bool _returnFristSpriteOnEnd = true;
  std::string _prefixSpriteName;

  int FramesPerSecond() const { return _fps; }
  // A new rate rebuilds the list, which stops a running animation.
  void FramesPerSecond(int value);
  const std::string& NamePrefix() const { return _prefixSpriteName; }
  // A new prefix lists the atlas's sprites of that prefix anew.
  void NamePrefix(const std::string& value);
  bool IsLoop() const { return _isLoop; }
  void IsLoop(bool value) { _isLoop = value; }
  float LoopInterval() const { return _loopInterval; }
  void LoopInterval(float value) { _loopInterval = value; }
  bool PlayOnAwake() const { return _playOnAwake; }
  void PlayOnAwake(bool value) { _playOnAwake = value; }
  bool ReturnFirstSpriteOnEnd() const { return _returnFristSpriteOnEnd; }
  void ReturnFirstSpriteOnEnd(bool value) { _returnFristSpriteOnEnd = value; }
  bool IsPlaying() const { return _isActive; }
  int Frames() const { return static_cast<int>(_animationSpriteNameList.size()); }
  Engine::Ref<Sprite_::ElementSprite> TargetSprite();
  int CurrentFrameIndex() const { return _currentFrameIndex; }
  // Progress in the current cycle, 0 up to 1.
  float Factor() const { return _factor; }
  // Cycles per second.
  float AmountPerDelta() const { return _amountPerDelta; }

  // Nothing with fewer than two names, no rate, or while running.
  void Play();
  void ResetToBeginning();
  void StopSpriteAnimation();
  void RebuildSpriteList();
  void RebuildSpriteNameList();

  void VisitReferences(Engine::ReferenceVisitor& visitor) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::Routine RoutineAnimation();
  void UpdateFrameIndex();
  void ShowFrame(int index);

  Engine::Ref<Sprite_::ElementSprite> _cachedTargetSprite;
  std::vector<std::string> _animationSpriteNameList;
  float _amountPerDelta = 0;
  float _factor = 0;
  int _currentFrameIndex = 0;
  float _currentLoopInterval = 0;
  bool _isActive = false;
  Engine::RoutineHandle _routineAnimation;
  bool _routineRunning = false;
};

}  // namespace DevKit_::SpriteAnimation_
