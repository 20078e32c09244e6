/*
 * Draws the enclosing page into a render texture while the effect is open. OnOpen settles the
 * depth plane, finds the outermost page, sizes the texture, moves page and camera onto the plane
 * and switches the camera on. OnClose puts the page back at depth 0 and takes the texture from the
 * camera; OnDestroy releases it. The effect pages share one counter for their planes.
 */
#include "core/ui/ui_effect_page.h"

#include <cmath>
#include <optional>

#include "core/number/number.h"
#include "core/ui/ui_page.h"
#include "core/util/debug/debug.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/screen.h"
#include "platform/engine/template.h"
#include "platform/widgets/ui_rect.h"

namespace Vantel::Framework::UI {

namespace {

struct PlaneState {
  bool _isRegistOnUnloadScene = false;
  float _nextWorldPositionZOffset = -20.0f;
};

PlaneState& Planes() {
  static Engine::ResettableStatic<PlaneState> state("Vantel.Framework.UI.UiEffectPage");
  return *state;
}

// The nearest page on this object or above it.
Engine::Ref<UiPage> NearestPage(const Engine::Ref<Engine::SceneObject>& o) {
  return o ? o->GetComponentInParent<UiPage>(true) : Engine::Ref<UiPage>();
}

// Each search starts at the parent, so a page does not find itself again. The guard ends the climb
// after 1024 pages, and no page in gives no page out.
Engine::Ref<UiPage> FindTopUiPage(Engine::Ref<UiPage> page) {
  Engine::Ref<UiPage> last = page;
  for (int guard = 0; page && guard < 1024; ++guard) {
    last = page;
    Engine::Ref<Engine::Transform> parent = page->transform()->parent();
    page = parent ? NearestPage(parent->sceneObject()) : Engine::Ref<UiPage>();
  }
  return last;
}

void MoveToWorldZ(const Engine::Ref<Engine::Transform>& t, float z) {
  if (!t) return;
  const Engine::Vector3 p = t->position();
  t->position({p.x, p.y, z});
}

const bool kFields = [] {
  Engine::TemplateTypes::Register<UiEffectPage>()
      .Inherits<UiFrame>()
      .Property("_renderTextureRatio", &UiEffectPage::renderTextureRatio);
  return true;
}();

}  // namespace

// The plane stays 0 in the copy, so the clone takes one on its own first opening. The effect type
// is not carried over either.
UiEffectPage::UiEffectPage(const UiEffectPage& other)
    : UiFrame(other), _renderTextureRatio(other._renderTextureRatio) {}

UiEffectPage::~UiEffectPage() = default;

void UiEffectPage::Play(const std::string& effectType) {
  _effectType = effectType;
  OnOpen();
}

std::pair<int, int> UiEffectPage::uiRootSize() { return {Engine::Screen::width(), Engine::Screen::height()}; }

void UiEffectPage::OnOpen() {
  PlaneState& planes = Planes();
  if (!planes._isRegistOnUnloadScene) {
    Engine::SceneManager::sceneUnloaded().AddListener([](Engine::Scene scene) {
      if (scene.buildIndex() != -1) Planes()._nextWorldPositionZOffset = -20.0f;
    });
    planes._isRegistOnUnloadScene = true;
  }
  // Zero stands for no plane yet, so a page that opens again skips this and leaves the counter
  // alone.
  if (_worldPositionZOffset == 0.0f) {
    planes._nextWorldPositionZOffset -= 4.0f;
    _worldPositionZOffset = planes._nextWorldPositionZOffset;
  }
  Engine::Ref<UiPage> enclosing = NearestPage(sceneObject());
  _targetRootUiPage = FindTopUiPage(enclosing);

  Engine::Ref<Engine::Camera> camera = effectCamera();
  if (!camera) {
    Debug::LogError("There is no camera for the UI effect");
  } else if (!_targetRootUiPage) {
    Debug::LogError("The root object of the UI effect was not found");
  } else {
    const auto [w, h] = uiRootSize();
    // At the default ratio of 0.5 a root of 1281 by 721 gives a texture of 640 by 360.
    const int tw = Zov::Number::FloorToInt32(_renderTextureRatio * static_cast<float>(w));
    const int th = Zov::Number::FloorToInt32(_renderTextureRatio * static_cast<float>(h));
    if (!_effectRenderTexture) {
      _effectRenderTexture = std::make_shared<Engine::RenderTexture>(tw, th, 24, Engine::RenderTextureFormat::ARGB32);
      _effectRenderTexture->useMipMap = false;
      _effectRenderTexture->autoGenerateMips = false;
      _effectRenderTexture->Create();
    } else if (_effectRenderTexture->width() != tw || _effectRenderTexture->height() != th) {
      // The same texture object is kept across a change of size, so those who hold it need no new
      // pointer.
      _effectRenderTexture->Release();
      _effectRenderTexture->width(tw);
      _effectRenderTexture->height(th);
      _effectRenderTexture->Create();
    }
    Engine::Ref<Engine::Camera> reference = _targetRootUiPage->sceneObject()->GetComponentInChildren<Engine::Camera>();
    // The order matters: moving the page carries the objects below it along, so this object is put
    // back to depth 0 afterwards and the camera is placed last.
    MoveToWorldZ(enclosing ? enclosing->transform() : Engine::Ref<Engine::Transform>(), _worldPositionZOffset);
    MoveToWorldZ(transform(), 0.0f);
    MoveToWorldZ(camera->transform(), _worldPositionZOffset);
    camera->orthographic = true;
    if (reference) {
      camera->orthographicSize = reference->orthographicSize;
      camera->cullingMask = reference->cullingMask;
    }
    // The view reaches one unit to either side of the camera. Neighbouring planes lie 4 apart and
    // so stay out of the picture.
    camera->nearClipPlane = -1.0f;
    camera->farClipPlane = 1.0f;
    camera->targetTexture = _effectRenderTexture;
    camera->sceneObject()->SetActive(true);
  }
  // Reached after a logged error too, so the frame still opens, without its picture being set up.
  UiFrame::OnOpen();
}

void UiEffectPage::OnClose() {
  UiFrame::OnClose();
  if (Engine::Ref<UiPage> enclosing = NearestPage(sceneObject())) {
    MoveToWorldZ(enclosing->transform(), 0.0f);
    if (auto rect = enclosing->GetComponent<Widgets::UiRect>()) rect->Invalidate(true);
  }
  if (Engine::Ref<Engine::Camera> camera = effectCamera()) {
    camera->sceneObject()->SetActive(false);
    // Only the camera lets go of the texture; the page keeps it for its next opening.
    camera->targetTexture.reset();
  }
}

bool UiEffectPage::Close() {
  OnClose();
  return UiFrame::Close();
}

void UiEffectPage::OnDestroy() {
  if (Engine::Ref<Engine::Camera> camera = effectCamera()) camera->targetTexture.reset();
  if (_effectRenderTexture) {
    _effectRenderTexture->Release();
    _effectRenderTexture.reset();
  }
}

}  // namespace Vantel::Framework::UI
