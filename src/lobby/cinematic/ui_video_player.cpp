/*
 * Ties one engine video player to the life of its page. InitializePage adds a listener to the
 * player's events and another to the page's close event, and OnDestroy takes both off by the ids
 * kept from adding them. The end handler is started only from the player's events, so a page
 * without a player never calls it.
 */
#include "lobby/cinematic/ui_video_player.h"

#include <utility>

#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/kit/element_button.h"

namespace Zov::Scene::Ui::Content::VideoPlayer {

namespace {
const bool kVideoPageTypes = [] {
  Engine::TemplateTypes::Register<UiVideoPlayer>(UiVideoPlayer::FullName)
      .Inherits<Zov::Scene::Ui::UiPageForZov>()
      .Field("mediaplayer", &UiVideoPlayer::mediaplayer)
      .Field("buttonSkip", &UiVideoPlayer::buttonSkip);
  return true;
}();
}  // namespace

void UiVideoPlayer::InitializePage() {
  (void)kVideoPageTypes;
  UiPageForZov::InitializePage();
  // The callbacks hold this reference and test it on each call, as an event may come when the page
  // is already gone.
  Engine::Ref<UiVideoPlayer> self(this);
  if (mediaplayer) {
    mediaplayer->autoStart = false;
    _listener = mediaplayer->Events().AddListener([self](Engine::VideoPlayer&, Engine::VideoPlayer::EventType type) {
      if (!self) return;
      if (type == Engine::VideoPlayer::EventType::FinishedPlaying) {
        // For a video played to its end the handler can run twice: here, and again on the Closing
        // event that follows from closing the page.
        self->RunOnEnd();
        self->Close();
      } else if (type == Engine::VideoPlayer::EventType::Closing) {
        self->RunOnEnd();
      }
    });
  }
  // However the page closes, the video stops with it.
  _closeListener = OnCloseEvent.AddListener([self] {
    if (self) self->StopAndCloseVideo();
  });
  Zov::Scene::Ui::Extension::SetClickEvent(buttonSkip, [self] {
    if (self) self->Close();
  });
}

void UiVideoPlayer::RunOnEnd() {
  if (!_onEnd) return;
  // A copy: the handler may replace itself or close the page.
  auto action = _onEnd;
  action();
}

void UiVideoPlayer::StopAndCloseVideo() {
  if (!mediaplayer) return;
  mediaplayer->Stop();
  mediaplayer->CloseMedia();
}

UiVideoPlayer& UiVideoPlayer::Set(FileLocation location, const std::string& fileName) {
  // Without a player nothing is opened, but the chain still goes on to SetOnEnd.
  if (mediaplayer) mediaplayer->OpenMedia(location, fileName, true);
  return *this;
}

UiVideoPlayer& UiVideoPlayer::SetOnEnd(std::function<void()> action) {
  _onEnd = std::move(action);
  return *this;
}

void UiVideoPlayer::OnDestroy() {
  if (mediaplayer) mediaplayer->Events().RemoveListener(_listener);
  OnCloseEvent.RemoveListener(_closeListener);
  UiPageForZov::OnDestroy();
}

void UiVideoPlayer::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(mediaplayer), v(buttonSkip);
}

}  // namespace Zov::Scene::Ui::Content::VideoPlayer
