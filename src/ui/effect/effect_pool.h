#pragma once
// Effects played from a pool by name: the least of the effect frames that
// screens play (an animation started in a named state, ending after its
// play time) and the frame data a screen fills (the floating count of the
// resource counters). An effect is a scene object of the UI effect bundle;
// the pool keeps the ones that ended for the next Get of that name.
//
//   auto fx = EffectPool::Get("fx_ui_uitopesource_resources_e01", true);
//   fx->SetPlayData({"ui_uitopesource_resources_plus"}).SetParent(pivot, {}, {}).Play();
//   if (auto data = fx->GetEffectFrameData<FrameData::FxUiUiTopResourceResourcesE01>()) data->SetCount(120);
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/scene_object.h"

namespace Widgets {
class Label;
}

namespace Zov::Effect::EffectFrame {

namespace Frames {

// An effect frame that plays an animation: it starts in the play data's
// state and ends once `playTime` seconds (scaled time) have passed.
class EffectAnimation : public Engine::Component {
 public:
  struct PlayData {
    std::string _startStateName;
    // Called with the short name hash of each new playing state.
    std::function<void(int32_t)> _onChangeAnimationState;
  };

  EffectAnimation() = default;
  EffectAnimation(const EffectAnimation& other) : Engine::Component(other), playTime(other.playTime) {}

  // Seconds one play lasts; set in the effect's template.
  float playTime = 1.0f;

  // Replaces the play data (the state callback with it).
  void SetPlayData(PlayData data);
  const PlayData& playData() const { return _playData; }
  void AddOnEnd(std::function<void()> action);
  void Play();
  // Stops a playing animation; no end actions run.
  void Kill();
  bool IsPlaying() const { return _playing; }
  // The state played now; empty when not playing.
  const std::string& CurrentStateName() const { return _currentState; }

 protected:
  void Update() override;

 private:
  PlayData _playData;
  std::vector<std::function<void()>> _onEnd;
  bool _playing = false;
  float _elapsed = 0.0f;
  std::string _currentState;
};

}  // namespace Frames

namespace FrameData {

// The floating count of the resource counters' gain-or-loss effect.
class FxUiUiTopResourceResourcesE01 : public Engine::Component {
 public:
  FxUiUiTopResourceResourcesE01() = default;
  FxUiUiTopResourceResourcesE01(const FxUiUiTopResourceResourcesE01&) = default;

  // Shows the count; wired in the effect's template.
  Engine::Ref<Widgets::Label> labelCount;

  void SetCount(int64_t count);
  int64_t Count() const { return _count; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  int64_t _count = 0;
};

}  // namespace FrameData

// A taken effect: place it, give it its play data, play it, read its frame
// data; it goes back to the pool when it ends (when asked to) or when given
// back.
class EffectHandler {
 public:
  EffectHandler(std::string name, Engine::Ref<Engine::SceneObject> effect);

  // The effect's animation frame takes the play data.
  EffectHandler& SetPlayData(Frames::EffectAnimation::PlayData data);
  // Under the parent at the local position and rotation.
  EffectHandler& SetParent(const Engine::Ref<Engine::Transform>& parent, Engine::Vector3 localPosition,
                           Engine::Quaternion localRotation);
  EffectHandler& AddOnEnd(std::function<void()> action);
  EffectHandler& Play();
  void Kill();
  bool IsPlaying() const;
  // Deactivates the effect and keeps it for the next Get of its name.
  void RestoreToPool();
  // Not given back and its effect still exists.
  bool IsValid() const;

  const Engine::Ref<Engine::SceneObject>& Target() const { return _effect; }
  template <class T>
  Engine::Ref<T> GetEffectFrameData() const {
    return IsValid() ? _effect->GetComponent<T>() : Engine::Ref<T>();
  }

 private:
  Engine::Ref<Frames::EffectAnimation> Animation() const;

  std::string _name;
  Engine::Ref<Engine::SceneObject> _effect;
  bool _restored = false;
};

class EffectPool {
 public:
  // An effect of that name (a scene object of the UI effect bundle), from
  // the pool when one ended; none, logged, for an empty or unknown name.
  // With `autoPushOnEnd` it goes back to the pool when it ends.
  static std::shared_ptr<EffectHandler> Get(const std::string& name, bool autoPushOnEnd);
  // Destroys the idle effects and forgets the loaded ones.
  static void Clear();
};

}  // namespace Zov::Effect::EffectFrame
