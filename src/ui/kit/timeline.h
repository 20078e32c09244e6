#pragma once
// The process-wide player of timeline assets: one timeline at a time, taken
// from the asset bundles by name, placed under the player's own object, with
// one end callback. Its end is reported once; the ended timeline's object
// stays until the next Play, Stop or Clear.
#include <functional>

#include "platform/engine/component.h"
#include "platform/engine/engine_event.h"

namespace Engine {
class PlayableDirector;
}

namespace DevKit_::_Timeline {

class Timeline : public Engine::Component {
 public:
  static constexpr const char* FullName = "DevKit_._Timeline.Timeline";
  static constexpr const char* kObjectName = "Singleton - [Timeline]";
  // The bundle kind of timeline assets.
  static constexpr int kBundleKind = 12;

  using OnStoped = std::function<void(const Engine::Ref<Engine::PlayableDirector>&)>;

  Timeline() = default;
  Timeline(const Timeline&) : Engine::Component() {}

  // The live player; else one found in the loaded scenes; else a new one.
  static Engine::Ref<Timeline> instance();

  // Replaces what plays (without reporting its end) by the named timeline.
  // A timeline that is missing is logged and reported as ended at once, so a
  // caller waiting for its end goes on.
  Timeline& Play(const std::string& name, OnStoped onStoped);
  Timeline& Clear();
  // For the current director or none: reports the end when not reported yet
  // and removes the director's object. Another director is ignored.
  void Stop(const Engine::Ref<Engine::PlayableDirector>& director);

  Engine::Ref<Engine::PlayableDirector> playableDirector() const { return _playableDirector; }
  bool isStop() const { return _isStop; }

  void VisitReferences(Engine::ReferenceVisitor& visitor) override;

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  void Unsubscribe();

  Engine::Ref<Engine::PlayableDirector> _playableDirector;
  OnStoped _onStoped;
  bool _isStop = false;
  Engine::Ref<Engine::PlayableDirector> _subscribed;
  Engine::EngineEvent<Engine::PlayableDirector&>::Handle _stoppedHandle = 0;
};

}  // namespace DevKit_::_Timeline
