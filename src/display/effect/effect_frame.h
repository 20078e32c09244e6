#pragma once
// Effect frames: the component at the root of an effect template. A frame
// plays one kind of content, reports its natural end or its killing through
// callback lists that each play fills anew, and can be placed under any
// parent. A frame's data component (one per template) holds the widgets that
// callers fill with numbers and icons.
//
// The frame kinds supply the content through IsContentEnd, PlayContent and
// KillContent; everything else (callbacks, play data, activation) is the
// base's, so a kind cannot change when the callbacks run.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/routine.h"

namespace Engine {
class Transform;
}

namespace Engine {
class Animator;
class AnimatorState;
class ParticleSystem;
}

namespace Zov::Effect::EffectComponent {
class EffectComponentContainer;
}

namespace Zov::Effect::EffectFrame::FrameData {

// The base of the per-template data components.
class EffectFrameData : public Engine::Component {
 public:
  EffectFrameData() = default;
  EffectFrameData(const EffectFrameData& other);
  ~EffectFrameData() override;
};

}  // namespace Zov::Effect::EffectFrame::FrameData

namespace Zov::Effect::EffectFrame::Frames {

// The play data of a frame kind derive from this; callers make one per play.
class BasePlayData {
 public:
  virtual ~BasePlayData();
};

// A callback of a frame's lists. Lists hold shared callbacks so that one
// registration can be removed again (by identity).
using FrameCallback = std::shared_ptr<const std::function<void()>>;
FrameCallback MakeFrameCallback(std::function<void()> action);

class IEffectFrame {
 public:
  virtual ~IEffectFrame();
  virtual Engine::Ref<Engine::SceneObject> CachedSceneObject() const = 0;
  virtual bool IsPlaying() = 0;
  virtual IEffectFrame& SetParent(const Engine::Ref<Engine::Transform>& parent, Engine::Vector3 localPosition,
                                  Engine::Quaternion localRotation) = 0;
  virtual IEffectFrame& AddOnEnd(const FrameCallback& callback) = 0;
  virtual IEffectFrame& RemoveOnEnd(const FrameCallback& callback) = 0;
  virtual IEffectFrame& AddOnKill(const FrameCallback& callback) = 0;
  virtual IEffectFrame& RemoveOnKill(const FrameCallback& callback) = 0;
  virtual IEffectFrame& AddOnInActivate(const FrameCallback& callback) = 0;
  virtual IEffectFrame& RemoveOnInActivate(const FrameCallback& callback) = 0;
  virtual IEffectFrame& Play() = 0;
  virtual IEffectFrame& Kill() = 0;
};

// The non-template part of every frame kind.
class EffectFrameBase : public Engine::Component, public IEffectFrame {
 public:
  EffectFrameBase() = default;
  EffectFrameBase(const EffectFrameBase& other);
  ~EffectFrameBase() override;

  Engine::Ref<Engine::SceneObject> CachedSceneObject() const final;
  bool IsPlaying() final;
  bool PlayOnAwake() const { return _playOnAwake; }
  void PlayOnAwake(bool value) { _playOnAwake = value; }
  IEffectFrame& SetParent(const Engine::Ref<Engine::Transform>& parent, Engine::Vector3 localPosition,
                          Engine::Quaternion localRotation) override;
  IEffectFrame& AddOnEnd(const FrameCallback& callback) final;
  IEffectFrame& RemoveOnEnd(const FrameCallback& callback) final;
  IEffectFrame& AddOnKill(const FrameCallback& callback) final;
  IEffectFrame& RemoveOnKill(const FrameCallback& callback) final;
  IEffectFrame& AddOnInActivate(const FrameCallback& callback) final;
  IEffectFrame& RemoveOnInActivate(const FrameCallback& callback) final;
  IEffectFrame& Play() final;
  IEffectFrame& Kill() final;

  // The template's data component, found on first request and kept; none
  // when it is missing or of another type.
  template <class UEffectFrameData>
  Engine::Ref<UEffectFrameData> GetEffectFrameData() {
    return FindEffectFrameData().template As<UEffectFrameData>();
  }

  bool _playOnAwake = false;

 protected:
  virtual bool IsContentEnd() = 0;
  virtual void PlayContent() = 0;
  virtual void KillContent() = 0;
  // The end routine: the content is killed, the lists and the play data are
  // cleared, then the kill list runs when it was playing, else the end list.
  void Stop();

 public:
  // A frame entering its pool forgets its last owner: the callback lists and
  // the play data go even when it was never played (a kill clears them only
  // for a frame that was playing).
  void ForgetOwner();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

  std::shared_ptr<BasePlayData> _playData;

 private:
  Engine::Ref<FrameData::EffectFrameData> FindEffectFrameData();

  std::vector<FrameCallback> _onEnd;
  std::vector<FrameCallback> _onKill;
  std::vector<FrameCallback> _onInActivate;
  Engine::Ref<FrameData::EffectFrameData> _effectFrameData;
  bool _effectFrameDataLooked = false;
};

// A frame kind of one play-data class.
template <class TPlayData>
class EffectFrame : public EffectFrameBase {
 public:
  using PlayDataType = TPlayData;
  EffectFrame() = default;
  EffectFrame(const EffectFrame& other) : EffectFrameBase(other) {}

  // Kept for the next Play.
  IEffectFrame& SetPlayData(std::shared_ptr<TPlayData> playData) {
    _playData = std::move(playData);
    return *this;
  }

 protected:
  TPlayData* CurrentPlayData() const { return static_cast<TPlayData*>(_playData.get()); }
};

// Plays an animator state of its template and ends when a non-looping state
// has run to its end.
class EffectAnimation;
struct EffectAnimationPlayData : BasePlayData {
  // None: the animator's default state.
  std::string _startStateName;
  float _startNormalizedTime = 0.0f;
  // Called with the short name hash of each state the animator enters
  // (the start state's first); may be empty.
  std::function<void(int32_t)> _onChangeAnimationState;
};

class EffectAnimation : public EffectFrame<EffectAnimationPlayData> {
 public:
  using PlayData = EffectAnimationPlayData;
  static constexpr const char* FullName = "Zov.Effect.EffectFrame.Frames.EffectAnimation";
  EffectAnimation() = default;
  EffectAnimation(const EffectAnimation& other);
  ~EffectAnimation() override;

  // The state and time a play starts with: the play data's, else the first
  // clip of the animator's controller from its beginning.
  std::string startStateName() const;
  float startNormalizedTime() const;
  // Whether the state last seen is the named one; false for an empty name.
  bool IsCurrentStateName(const std::string& stateName) const;
  // The first clip of the animator's controller named exactly so; null for
  // an empty name, without an animator or without such a clip.
  const Engine::AnimatorState* GetAnimationClip(const std::string& clipName) const;

  // Template data: the effect components its states switch on; may be empty.
  Engine::Ref<EffectComponent::EffectComponentContainer> componentContainer;

 protected:
  void Awake() override;
  bool IsContentEnd() override;
  void PlayContent() override;
  void KillContent() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  // The end detection: from the frame update after a play, once per update,
  // the animator's state is read; a new state is told to the play data's
  // callback, and a non-looping state at its end is the natural end.
  Engine::Routine CheckPlaying(uint64_t play);

  Engine::Ref<Engine::Animator> _animator;
  // Counts plays and kills, so the end check of one play knows when a
  // callback has killed or replayed the frame under it.
  uint64_t _playCount = 0;
  int32_t _currentStateShortNameHash = -1;
  float _currentNormalizedTime = 1.0f;
  bool _isCurrentStateLoop = false;
  Engine::RoutineHandle _routineCheckPlaying;
};

// Plays the particle systems of its template and ends when they have all
// died out; with any looping system it plays until killed.
struct EffectParticlePlayData : BasePlayData {};
class EffectParticle : public EffectFrame<EffectParticlePlayData> {
 public:
  using PlayData = EffectParticlePlayData;
  static constexpr const char* FullName = "Zov.Effect.EffectFrame.Frames.EffectParticle";
  EffectParticle() = default;
  EffectParticle(const EffectParticle& other);
  ~EffectParticle() override;

  // The placement of every frame; then each system takes the parent's local scale.
  IEffectFrame& SetParent(const Engine::Ref<Engine::Transform>& parent, Engine::Vector3 localPosition,
                          Engine::Quaternion localRotation) override;

 protected:
  void Awake() override;
  bool IsContentEnd() override;
  void PlayContent() override;
  void KillContent() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void CollectParticles();
  // The end detection: from the frame update after a play, once per update,
  // whether the main system (with its children) still lives.
  Engine::Routine CheckPlaying();

  std::vector<Engine::Ref<Engine::ParticleSystem>> _particles;
  Engine::Ref<Engine::ParticleSystem> _mainParticle;
  bool _collected = false;
  bool _isAlive = false;
  bool _isLoop = false;
  Engine::RoutineHandle _routineCheckPlaying;
};

// Shows the direct children of its object while playing; never ends by itself.
struct EffectPropsPlayData : BasePlayData {};
class EffectProps : public EffectFrame<EffectPropsPlayData> {
 public:
  using PlayData = EffectPropsPlayData;
  static constexpr const char* FullName = "Zov.Effect.EffectFrame.Frames.EffectProps";
  EffectProps() = default;
  EffectProps(const EffectProps& other);
  ~EffectProps() override;

  // Shows or hides the children collected on first use (later ones are not touched).
  void SetActivated(bool activated);
  const std::vector<Engine::Ref<Engine::SceneObject>>& cachedChildren();

 protected:
  bool IsContentEnd() override { return !_isActivated; }
  void PlayContent() override { SetActivated(true); }
  void KillContent() override { SetActivated(false); }
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  bool _isActivated = false;
  bool _childrenCollected = false;
  std::vector<Engine::Ref<Engine::SceneObject>> _cachedChildren;
};

}  // namespace Zov::Effect::EffectFrame::Frames
