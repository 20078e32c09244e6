#pragma once
// The logo scene: plays the logo clip, then loads the intro scene. Only the
// clip's end leads on; there is no skip and no time-out.
#include <functional>

#include "platform/engine/component.h"
#include "platform/engine/engine_event.h"
#include "platform/engine/video_player.h"

namespace Zov::Scene::Logo {

// Watches the scene's video player and runs its end action once the clip
// finished playing.
class LogoVideoPlayer : public Engine::Component {
 public:
  static constexpr const char* FullName = "Zov.Scene.Logo.LogoVideoPlayer";

  Engine::Ref<Engine::VideoPlayer> mediaPlayer;

  // Replaces the end action (it does not add to it); returns the player.
  LogoVideoPlayer& OnEnd(std::function<void()> action);

  void VisitReferences(Engine::ReferenceVisitor& visitor) override { visitor(mediaPlayer); }

 protected:
  // Subscribes to the video player (the one on its own object when none was set).
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnVideoEvent(Engine::VideoPlayer::EventType type);

  std::function<void()> _onEnd;
  Engine::EngineEvent<Engine::VideoPlayer&, Engine::VideoPlayer::EventType>::Handle subscription_ = 0;
};

class SceneLogo : public Engine::Component {
 public:
  static constexpr const char* FullName = "Zov.Scene.Logo.SceneLogo";
  static constexpr const char* kSceneName = "logo";

  Engine::Ref<LogoVideoPlayer> videoPlayer;

  void VisitReferences(Engine::ReferenceVisitor& visitor) override { visitor(videoPlayer); }

 protected:
  // Sets the player's end action: load the scene "intro".
  void Awake() override;
};

// Registers the scene "logo": the clip (of that length in seconds) on its
// player, then the scene's controller.
void RegisterLogoScene(double clipSeconds);

}  // namespace Zov::Scene::Logo
