#pragma once
// Lets a flat texture widget show a canvas source (an animated character
// drawn from sprites, which the widget toolkit cannot draw itself). The
// atlas asks the render-texture canvas for items on a canvas of its own and
// shares one item among all images that show the same source unscaled; an
// image listens to its item, puts the texture, rectangle and border into its
// widget, sizes it by its fit type and moves by a display offset the source
// offers.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "display/canvas/render_texture_canvas.h"
#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace Widgets {
class TextureWidget;
}

namespace Zov::Effect::RenderTextureAtlas {

class RenderTextureAtlas : public Engine::Component {
 public:
  static constexpr const char* FullName = "Zov.Effect.RenderTextureAtlas.RenderTextureAtlas";
  using Handler = RenderTextureCanvas::RenderTextureCanvasItemHandler;

  RenderTextureAtlas() = default;
  RenderTextureAtlas(const RenderTextureAtlas& other) : Engine::Component(other) {}

  static Engine::Ref<RenderTextureAtlas> Instance();
  static std::shared_ptr<Handler> GetAtlasImage(int bundleKind, const std::string& templateName, int32_t fitPixelWidth,
                                                int32_t fitPixelHeight, bool isCached);
  std::shared_ptr<Handler> GetOrCreateCanvasItem(const std::string& bundleName, const std::string& templateName,
                                                 int32_t fitPixelWidth, int32_t fitPixelHeight, bool isChached);
  void OnReleaseCanvasItem(const std::string& canvasName, int32_t id);

  const std::string& CanvasName() const { return _canvasName; }
  size_t CachedCount() const { return _itemHandlers.size(); }

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  static Engine::Ref<RenderTextureAtlas> _cachedInstance;
  std::map<std::string, std::shared_ptr<Handler>> _itemHandlers;
  std::string _canvasName;
};

class RenderTextureAtlasImage : public Engine::Component,
                                public RenderTextureCanvas::IRenderTextureCanvasEventListener {
 public:
  static constexpr const char* FullName = "Zov.Effect.RenderTextureAtlas.RenderTextureAtlasImage";
  enum class FitPixelType : int32_t { None = 0, FitWidth = 1, FitHeight = 2, FitWidthAndHeight = 3 };

  RenderTextureAtlasImage();
  RenderTextureAtlasImage(const RenderTextureAtlasImage& other);
  ~RenderTextureAtlasImage() override;

  RenderTextureAtlasImage& SetImage(const std::string& sourceName, bool isCached);
  RenderTextureAtlasImage& SetImage(const std::string& bundleKind, const std::string& sourceName, bool isCached);
  RenderTextureAtlasImage& SetImage(const std::string& bundleKind, const std::string& sourceName,
                                    FitPixelType fitPixelType, bool isCached);
  RenderTextureAtlasImage& SetImage(int bundleKind, const std::string& sourceName, bool isCached);
  RenderTextureAtlasImage& SetImage(int bundleKind, const std::string& sourceName, FitPixelType fitPixelType,
                                    bool isCached);
  RenderTextureAtlasImage& SetNoClearImageOndisable(bool noClearImageOndisable);
  RenderTextureAtlasImage& SetOffsetIndex(int32_t index);
  RenderTextureAtlasImage& RefreshImage();
  RenderTextureAtlasImage& RefreshOffset();
  RenderTextureAtlasImage& ClearImage();
  void OnChangeTexture(const std::shared_ptr<Engine::RenderTexture>& texture, Engine::Rect& uv,
                       Engine::Vector4& border) override;

  Engine::Ref<Widgets::TextureWidget> targetTexture();
  const std::shared_ptr<RenderTextureAtlas::Handler>& Handler() const { return _handler; }

  std::string _bundleKind;
  std::string _canvasSourceName;
  bool _isCached = false;
  FitPixelType _fitPixelType = FitPixelType::None;
  bool _noClearImageOnDisable = false;
  int32_t _offsetIndex = 0;

  void VisitReferences(Engine::ReferenceVisitor& visitor) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnApplicationQuit() override;

 private:
  bool HandlerLive() const;
  Engine::Ref<Widgets::TextureWidget> _cachedTargetTexture;
  std::shared_ptr<RenderTextureAtlas::Handler> _handler;
  Engine::Vector3 _beforeOffset{0, 0, 0};
  // Where this image last put itself. A different position means its holder
  // has placed it since: that position is then the designed one, and the
  // old offset is not taken off it.
  std::optional<Engine::Vector3> _placedPosition;
};

}  // namespace Zov::Effect::RenderTextureAtlas
