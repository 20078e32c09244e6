/*
 * Chains the logo clip to the intro scene. The video player's end event reaches a watcher
 * component, which switches its own object off and runs one stored action; the scene's controller
 * sets that action. Registration builds the video object before the controller, because the
 * controller searches for the watcher when it awakes.
 */
#include "startup/logo/scene_logo.h"

#include <memory>

#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"

namespace Zov::Scene::Logo {

using EventType = Engine::VideoPlayer::EventType;

LogoVideoPlayer& LogoVideoPlayer::OnEnd(std::function<void()> action) {
  _onEnd = std::move(action);
  return *this;
}

// Without a video player nothing is subscribed and the handle stays 0, which OnDestroy takes as
// nothing to remove.
void LogoVideoPlayer::Awake() {
  if (!mediaPlayer) mediaPlayer = sceneObject()->GetComponent<Engine::VideoPlayer>();
  if (!mediaPlayer) return;
  Engine::Ref<LogoVideoPlayer> self(this);
  subscription_ = mediaPlayer->Events().AddListener([self](Engine::VideoPlayer&, EventType type) {
    if (self) self->OnVideoEvent(type);
  });
}

void LogoVideoPlayer::OnDestroy() {
  if (mediaPlayer && subscription_ != 0) mediaPlayer->Events().RemoveListener(subscription_);
  subscription_ = 0;
}

void LogoVideoPlayer::OnVideoEvent(EventType type) {
  // An end reported while the object is inactive in the hierarchy is dropped, like the other event
  // types.
  if (type != EventType::FinishedPlaying || !sceneObject()->activeInHierarchy()) return;
  // Deactivated first, so a second end report cannot run the action again.
  sceneObject()->SetActive(false);
  if (_onEnd) _onEnd();
}

void SceneLogo::Awake() {
  if (!videoPlayer) videoPlayer = Engine::FindObjectOfType<LogoVideoPlayer>();
  if (!videoPlayer) return;
  static const auto loadIntro = std::make_shared<std::function<void()>>(
      [] { Engine::SceneManager::LoadScene("intro", Engine::LoadSceneMode::Single); });
  videoPlayer->OnEnd(*loadIntro);
}

void RegisterLogoScene(double clipSeconds) {
  Engine::SceneManager::RegisterSceneContent(SceneLogo::kSceneName, [clipSeconds](Engine::Scene) {
    auto video = Engine::SceneObject::Create("LogoVideo");
    auto player = video->AddComponent<Engine::VideoPlayer>();
    player->clipLength = clipSeconds;
    video->AddComponent<LogoVideoPlayer>();
    Engine::SceneObject::Create("SceneLogo")->AddComponent<SceneLogo>();
  });
}

}  // namespace Zov::Scene::Logo
