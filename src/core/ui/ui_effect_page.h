#pragma once
// The frame behind page effects: it renders the page in which it lies into a
// texture through its own camera, so that a subclass can animate that
// picture. Each effect page gets its own depth plane (-24, -28, -32, ...,
// again from -24 after a scene of the build list unloads) and keeps it for
// its whole life. While playing, the enclosing page is moved onto that plane
// and the effect camera, set up like the UI camera of the outermost page but
// seeing only the plane, draws it into the texture.
#include <memory>
#include <string>
#include <utility>

#include "core/ui/ui_frame.h"
#include "platform/engine/camera.h"
#include "platform/engine/texture.h"

namespace Vantel::Framework::UI {

class UiPage;

class UiEffectPage : public UiFrame {
 public:
  UiEffectPage() = default;
  // A clone keeps the settings; its plane and texture are its own.
  UiEffectPage(const UiEffectPage& other);
  ~UiEffectPage() override;

  // Stores the effect state to play and opens.
  void Play(const std::string& effectType);
  void OnOpen() override;
  void OnClose() override;
  bool Close() override;

  virtual std::string effectLayerName() = 0;
  virtual Engine::Ref<Engine::Camera> effectCamera() = 0;
  // Width and height in pixels: the screen's here.
  virtual std::pair<int, int> uiRootSize();

  const std::string& effectType() const { return _effectType; }
  float renderTextureRatio() const { return _renderTextureRatio; }
  void renderTextureRatio(float value) { _renderTextureRatio = value; }
  float worldPositionZOffset() const { return _worldPositionZOffset; }
  const std::shared_ptr<Engine::RenderTexture>& effectRenderTexture() const { return _effectRenderTexture; }
  // The outermost page above this effect page (found on open).
  Engine::Ref<UiPage> targetRootUiPage() const { return _targetRootUiPage; }

 protected:
  void OnDestroy() override;

 private:
  float _renderTextureRatio = 0.5f;
  float _worldPositionZOffset = 0.0f;
  std::shared_ptr<Engine::RenderTexture> _effectRenderTexture;
  std::string _effectType;
  Engine::Ref<UiPage> _targetRootUiPage;
};

}  // namespace Vantel::Framework::UI
