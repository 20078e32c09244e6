#pragma once
// The cinematic's video page: plays one file through the video player and
// tells its end handler when the video finished or is closing. Finishing
// closes the page; closing the page (its skip control, or from outside)
// stops the player and closes the video, whose closing report runs the end
// handler too.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/engine/object.h"
#include "platform/engine/video_player.h"
#include "ui/framework/ui_page_for_zov.h"

namespace DevKit_::Button_ {
class ElementButton;
}

namespace Zov::Scene::Ui::Content::VideoPlayer {

class UiVideoPlayer : public Zov::Scene::Ui::UiPageForZov {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.VideoPlayer.UiVideoPlayer";
  UiVideoPlayer() = default;
  UiVideoPlayer(const UiVideoPlayer& other)
      : UiPageForZov(other), mediaplayer(other.mediaplayer), buttonSkip(other.buttonSkip) {}

  using FileLocation = Engine::VideoPlayer::FileLocation;

  Engine::Ref<Engine::VideoPlayer> mediaplayer;
  // The page's own control: closes the page, which ends the video.
  Engine::Ref<DevKit_::Button_::ElementButton> buttonSkip;

  // Opens the file from that folder; playback starts by itself.
  UiVideoPlayer& Set(FileLocation location, const std::string& fileName);
  // Replaces every end handler with this one.
  UiVideoPlayer& SetOnEnd(std::function<void()> action);

  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void OnDestroy() override;

 private:
  void RunOnEnd();
  void StopAndCloseVideo();

  // One handler at most: SetOnEnd replaces it.
  std::function<void()> _onEnd;
  uint64_t _listener = 0;
  uint64_t _closeListener = 0;
};

}  // namespace Zov::Scene::Ui::Content::VideoPlayer
