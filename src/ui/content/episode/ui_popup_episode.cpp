#include "ui/content/episode/ui_popup_episode.h"

#include <utility>

#include "data/store/local/local_seams.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/seam.h"
#include "platform/engine/template.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/kit/element_button.h"

namespace Zov::Scene::Ui::Content::Episode {

namespace {
const bool kEpisodePopupTypes = [] {
  Engine::TemplateTypes::Register<UiPopupEpisode>(UiPopupEpisode::FullName)
      .Inherits<Zov::Scene::Ui::UiPageForZov>()
      .Field("buttonNext", &UiPopupEpisode::buttonNext);
  return true;
}();
}  // namespace

void UiPopupEpisode::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(buttonNext);
}

void UiPopupEpisode::InitializePage() {
  (void)kEpisodePopupTypes;
  UiPageForZov::InitializePage();
  Engine::Ref<UiPopupEpisode> self(this);
  auto end = [self] {
    if (self && self->_running) self->End();
  };
  Zov::Scene::Ui::Extension::SetClickEvent(buttonNext, end);
}

UiPopupEpisode& UiPopupEpisode::SetSceneNumber(int32_t sceneNumber) {
  _sceneNumber = sceneNumber;
  return *this;
}

UiPopupEpisode& UiPopupEpisode::SetDurationOnAutoClose(float seconds) {
  _durationOnAutoClose = seconds;
  return *this;
}

UiPopupEpisode& UiPopupEpisode::SetViewSkipButton(bool view) {
  _isViewSkipButton = view;
  return *this;
}

UiPopupEpisode& UiPopupEpisode::SetOnCompleted(std::function<void()> action) {
  _onCompleted = std::move(action);
  return *this;
}

void UiPopupEpisode::Execute() {
  _running = true;
}

void UiPopupEpisode::Update() {
  UiPageForZov::Update();
  if (!_running || _durationOnAutoClose <= 0.0f) return;
  _durationOnAutoClose -= Engine::FrameLoop::Main().Time().deltaTime;
  if (_durationOnAutoClose <= 0.0f) End();
}

void UiPopupEpisode::End() {
  _running = false;
  ZOV_CALL_SEAM(Zov::Data::Local::LocalSeamsOf().ReportEpisodeEnd, _sceneNumber);
  // The action may open the next story step: it runs after the close, once.
  auto action = std::move(_onCompleted);
  _onCompleted = nullptr;
  Close();
  if (action) action();
}

}  // namespace Zov::Scene::Ui::Content::Episode
