#pragma once
// The opening effect of a page: the page framework takes this frame from the
// frame pool under a page's content root when the page opens with an effect
// type (not empty, not "None"); the frame's camera renders the page into a
// texture, and the frame plays the effect type as the start state of its
// animation over that texture, closing itself when the animation ends.
#include <string>

#include "core/ui/ui_effect_page_for_widget.h"
#include "platform/engine/component.h"

namespace Engine {
class Camera;
}
namespace Widgets {
class TextureWidget;
}
namespace Zov::Effect::EffectFrame::Frames {
class EffectAnimation;
}

namespace Zov::Scene::Ui::Content::UiEffect {

class UiEffectUiPage : public Vantel::Framework::UI::Widget::UiEffectPageForWidget {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.UiEffect.UiEffectUiPage";
  static constexpr const char* kLayerName = "UI_PageEffect";

  UiEffectUiPage() = default;
  UiEffectUiPage(const UiEffectUiPage& other);
  ~UiEffectUiPage() override;
  static void RegisterTypes();

  Engine::Ref<Zov::Effect::EffectFrame::Frames::EffectAnimation> effectanimationRoot;
  Engine::Ref<Widgets::TextureWidget> texture;
  Engine::Ref<Engine::Camera> cameraEffect;

  Engine::Ref<Engine::Camera> effectCamera() override { return cameraEffect; }
  std::string effectLayerName() override { return kLayerName; }

  void OnOpen() override;
  void OnClose() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

// On the effect camera: every frame of the effect starts from an empty,
// transparent texture.
class UiEffectUiPageCamera : public Engine::Component {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.UiEffect.UiEffectUiPageCamera";

  UiEffectUiPageCamera() = default;
  UiEffectUiPageCamera(const UiEffectUiPageCamera& other) : Engine::Component(other) {}
  ~UiEffectUiPageCamera() override;

  Engine::Ref<Engine::Camera> camera() const { return _camera; }
  // Before each culling pass of the camera: clears its current target,
  // colour to transparent black and depth.
  void OnPreCull();
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  Engine::Ref<Engine::Camera> _camera;
  uint64_t _preCull = 0;
};

}  // namespace Zov::Scene::Ui::Content::UiEffect
