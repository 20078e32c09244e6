/*
 * Plays a page's opening animation over a texture as large as the UI root and closes the frame
 * when the animation ends. OnOpen gives the texture widget the render texture the base prepared
 * and then starts the animation; OnClose kills the animation before the base closes. The camera
 * component clears the render target through a pre-cull hook, which it holds by a handle from
 * enable to disable.
 */
#include "ui/hud/effects/ui_effect_ui_page.h"

#include <memory>

#include "display/effect/effect_frame.h"
#include "platform/engine/camera.h"
#include "platform/engine/camera_render.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/texture_widget.h"

namespace Zov::Scene::Ui::Content::UiEffect {

namespace {

using Zov::Effect::EffectFrame::Frames::EffectAnimation;

const bool kUiEffectUiPageTypes = [] {
  Engine::TemplateTypes::Register<UiEffectUiPage>(UiEffectUiPage::FullName)
      .Inherits<Vantel::Framework::UI::Widget::UiEffectPageForWidget>()
      .Field("effectanimationRoot", &UiEffectUiPage::effectanimationRoot)
      .Field("texture", &UiEffectUiPage::texture)
      .Field("cameraEffect", &UiEffectUiPage::cameraEffect);
  Engine::TemplateTypes::Register<UiEffectUiPageCamera>(UiEffectUiPageCamera::FullName);
  return true;
}();

}  // namespace

// Registers nothing itself, as the initialiser above does that. A call from another file refers to
// this one, which keeps a linker from dropping it out of a static library.
void UiEffectUiPage::RegisterTypes() { (void)kUiEffectUiPageTypes; }

UiEffectUiPage::UiEffectUiPage(const UiEffectUiPage& other)
    : UiEffectPageForWidget(other),
      effectanimationRoot(other.effectanimationRoot),
      texture(other.texture),
      cameraEffect(other.cameraEffect) {}

UiEffectUiPage::~UiEffectUiPage() = default;

void UiEffectUiPage::VisitReferences(Engine::ReferenceVisitor& v) {
  UiEffectPageForWidget::VisitReferences(v);
  v(effectanimationRoot);
  v(texture);
  v(cameraEffect);
}

void UiEffectUiPage::OnOpen() {
  // The base readies the camera and the render texture first.
  UiEffectPageForWidget::OnOpen();
  // The texture widget is optional: without it the animation below still plays.
  if (texture) {
    const auto [w, h] = uiRootSize();
    texture->width(w);
    texture->height(h);
    texture->mainTexture(effectRenderTexture());
  }
  if (!effectanimationRoot) return;
  // The start state and the end callback are both in place before Play, so even a very short
  // animation finds them.
  auto data = std::make_shared<EffectAnimation::PlayData>();
  data->_startStateName = effectType();
  effectanimationRoot->SetPlayData(data);
  Engine::Ref<UiEffectUiPage> self(this);
  // The end may arrive when the frame is gone or already closed, so both are tested before Close.
  effectanimationRoot->AddOnEnd(Zov::Effect::EffectFrame::Frames::MakeFrameCallback([self] {
    if (self && self->IsOpened()) self->Close();
  }));
  effectanimationRoot->Play();
}

void UiEffectUiPage::OnClose() {
  // A kill runs the kill list, not the end list: the close does not come back.
  if (effectanimationRoot) effectanimationRoot->Kill();
  UiEffectPageForWidget::OnClose();
}

// ---- effect camera ----

UiEffectUiPageCamera::~UiEffectUiPageCamera() = default;

void UiEffectUiPageCamera::VisitReferences(Engine::ReferenceVisitor& v) {
  Engine::Component::VisitReferences(v);
  v(_camera);
}

void UiEffectUiPageCamera::Awake() {
  Engine::Component::Awake();
  // Fetched once here; OnEnable relies on it and hooks nothing when the object has no camera.
  _camera = GetComponent<Engine::Camera>();
}

// Hooked while enabled, as a component's pre-cull runs only then.
void UiEffectUiPageCamera::OnEnable() {
  // A handle other than 0 means the hook is in place, so a repeated enable does not add a second
  // one.
  if (!_camera || _preCull != 0) return;
  Engine::Ref<UiEffectUiPageCamera> self(this);
  _preCull = Engine::AddPreCull(*_camera.Get(), [self] {
    if (self) self->OnPreCull();
  });
}

void UiEffectUiPageCamera::OnDisable() {
  Engine::RemovePreCull(_preCull);
  // Back to 0, or the next OnEnable would take the hook for present and add none.
  _preCull = 0;
}

void UiEffectUiPageCamera::OnDestroy() {
  Engine::RemovePreCull(_preCull);
  _preCull = 0;
}

void UiEffectUiPageCamera::OnPreCull() { Engine::ClearRenderTarget(true, true, Engine::Color{0, 0, 0, 0}); }

}  // namespace Zov::Scene::Ui::Content::UiEffect
