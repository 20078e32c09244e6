#pragma once
// The cinematic's video page: plays one file through the video player and
// tells its end handler when the video finished or is closing. Finishing
// closes the page; closing the page stops the player and closes the video.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/engine/component.h"
#include "platform/engine/object.h"
#include "platform/engine/video_player.h"

namespace Zov::Scene::Ui::Content::VideoPlayer {

class UiVideoPlayer : public Engine::Component {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.VideoPlayer.UiVideoPlayer";
  UiVideoPlayer() = default;
  UiVideoPlayer(const UiVideoPlayer& other) : Engine::Component(other) {}

  using FileLocation = Engine::VideoPlayer::FileLocation;
  // Opens the file from that folder; playback starts by itself.
  UiVideoPlayer& Set(FileLocation location, const std::string& fileName);
  // Replaces every end handler with this one.
  UiVideoPlayer& SetOnEnd(std::function<void()> action);
  // Closes the page (its object goes at the end of the frame).
  void Close();
  const Engine::Ref<Engine::VideoPlayer>& mediaplayer() const { return _mediaplayer; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void RunOnEnd();

  Engine::Ref<Engine::VideoPlayer> _mediaplayer;
  std::function<void()> _onEnd;
  uint64_t _listener = 0;
  bool _closed = false;
};

}  // namespace Zov::Scene::Ui::Content::VideoPlayer
