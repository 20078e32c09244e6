#include "lobby/cinematic/ui_video_player.h"

#include <utility>

#include "platform/engine/scene_object.h"

namespace Zov::Scene::Ui::Content::VideoPlayer {

void UiVideoPlayer::Awake() {
  _mediaplayer = GetComponent<Engine::VideoPlayer>();
  if (!_mediaplayer) _mediaplayer = sceneObject()->AddComponent<Engine::VideoPlayer>();
  _mediaplayer->autoStart = false;
  Engine::Ref<UiVideoPlayer> self(this);
  _listener = _mediaplayer->Events().AddListener([self](Engine::VideoPlayer&, Engine::VideoPlayer::EventType type) {
    if (!self) return;
    if (type == Engine::VideoPlayer::EventType::FinishedPlaying) {
      self->RunOnEnd();
      self->Close();
    } else if (type == Engine::VideoPlayer::EventType::Closing) {
      self->RunOnEnd();
    }
  });
}

void UiVideoPlayer::RunOnEnd() {
  if (!_onEnd) return;
  // A copy: the handler may replace itself or close the page.
  auto action = _onEnd;
  action();
}

UiVideoPlayer& UiVideoPlayer::Set(FileLocation location, const std::string& fileName) {
  if (_mediaplayer) _mediaplayer->OpenMedia(location, fileName, true);
  return *this;
}

UiVideoPlayer& UiVideoPlayer::SetOnEnd(std::function<void()> action) {
  _onEnd = std::move(action);
  return *this;
}

void UiVideoPlayer::Close() {
  if (_closed) return;
  _closed = true;
  if (_mediaplayer) {
    _mediaplayer->Stop();
    _mediaplayer->CloseMedia();
  }
  Engine::Destroy(sceneObject());
}

void UiVideoPlayer::OnDestroy() {
  if (!_closed && _mediaplayer) {
    _closed = true;
    _mediaplayer->Stop();
    _mediaplayer->CloseMedia();
  }
  if (_mediaplayer) _mediaplayer->Events().RemoveListener(_listener);
}

void UiVideoPlayer::VisitReferences(Engine::ReferenceVisitor& v) {
  Engine::Component::VisitReferences(v);
  v(_mediaplayer);
}

}  // namespace Zov::Scene::Ui::Content::VideoPlayer
