#pragma once
// The story episode popup as the opening cinematic and the guides open it:
// it shows the episode of its scene number and lets the player tap through
// it. A tap on the page ends the episode (there are no dialogue rows to type
// out yet): the episode-end fact is reported for the scene number, the popup
// closes, then the completion action runs. With an automatic close time the
// episode also ends by itself after that many seconds.
#include <cstdint>
#include <functional>

#include "ui/framework/ui_page_for_zov.h"

namespace DevKit_::Button_ {
class ElementButton;
}

namespace Zov::Scene::Ui::Content::Episode {

class UiPopupEpisode : public Zov::Scene::Ui::UiPageForZov {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Episode.UiPopupEpisode";
  UiPopupEpisode() = default;
  UiPopupEpisode(const UiPopupEpisode&) = default;

  // The tap area that advances the episode.
  Engine::Ref<DevKit_::Button_::ElementButton> buttonNext;

  UiPopupEpisode& SetSceneNumber(int32_t sceneNumber);
  // Seconds until the episode ends by itself; 0 never.
  UiPopupEpisode& SetDurationOnAutoClose(float seconds);
  // Whether a skip control is offered (the dialogue's own; this page keeps
  // the choice for it).
  UiPopupEpisode& SetViewSkipButton(bool view);
  UiPopupEpisode& SetOnCompleted(std::function<void()> action);
  // Starts the episode.
  void Execute();

  int32_t sceneNumber() const { return _sceneNumber; }
  bool isViewSkipButton() const { return _isViewSkipButton; }
  bool isRunning() const { return _running; }

  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Update() override;

 private:
  void End();

  int32_t _sceneNumber = 0;
  float _durationOnAutoClose = 0.0f;
  bool _isViewSkipButton = true;
  std::function<void()> _onCompleted;
  bool _running = false;
};

}  // namespace Zov::Scene::Ui::Content::Episode
