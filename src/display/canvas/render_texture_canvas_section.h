#pragma once
// The scene-side pieces of the render-texture canvas: a section (one square
// render texture and the orthographic camera that films into it, which maps
// a section-normalised rectangle to where a source must stand to appear in
// it), the source component on a template (its content box, pivot offset,
// padding, nine-slice border and display offsets), and the pools of idle
// sections and idle source instances.
//
// Units: world units, canvas pixels (UNIT_PER_PIXEL of them per world unit)
// and section-normalised rectangles (fractions of the section's side, x to
// the right, y down from the top-left corner).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace Engine {
class Camera;
class RenderTexture;
class SceneObject;
}  // namespace Engine

namespace Zov::Effect::RenderTextureCanvas {

// A display offset, chosen by index by whoever shows the picture.
struct TextureOffset {
  Engine::Vector3 Offset{0, 0, 0};
  std::string Tag;
};

class RenderTextureCanvasSource : public Engine::Component {
 public:
  static constexpr const char* FullName = "Zov.Effect.RenderTextureCanvas.RenderTextureCanvasSource";
  using RestoreCallback = std::function<void(const Engine::Ref<RenderTextureCanvasSource>&)>;

  RenderTextureCanvasSource();
  // A copy keeps the measured values, not the restore callbacks.
  RenderTextureCanvasSource(const RenderTextureCanvasSource& other);

  Engine::Vector2 _offset{0, 0};
  Engine::Vector2 _size{0, 0};
  Engine::Vector4 _border{0, 0, 0, 0};   // left, bottom, right, top
  Engine::Vector4 _padding{0, 0, 0, 0};  // left, bottom, right, top
  std::vector<TextureOffset> _textureOffsets;

  Engine::Vector2 Offset() const { return _offset; }
  Engine::Vector4 Border() const { return _border; }
  Engine::Vector4 Padding() const { return _padding; }
  // The content box with its padding.
  Engine::Vector2 TotalSize() const;

  Engine::Vector3 GetTextureOffset(int index) const;
  // Runs every restore callback once and drops them.
  void RestorePool();
  RenderTextureCanvasSource& AddOnRestorePool(RestoreCallback onRestorePool);
  // Callbacks are told apart by the key given with them; an empty key adds
  // one that cannot be removed.
  RenderTextureCanvasSource& AddOnRestorePool(const std::string& key, RestoreCallback onRestorePool);
  RenderTextureCanvasSource& RemoveOnRestorePool(const std::string& key);

 private:
  std::vector<std::pair<std::string, RestoreCallback>> _onRestorePool;
};

namespace CanvasSection {

class RenderTextureCanvasSection : public Engine::Component {
 public:
  static constexpr const char* FullName = "Zov.Effect.RenderTextureCanvas.CanvasSection.RenderTextureCanvasSection";
  RenderTextureCanvasSection() = default;
  RenderTextureCanvasSection(const RenderTextureCanvasSection& other);

  std::shared_ptr<Engine::RenderTexture> CanvasTexture() const { return _canvasTexture; }
  int32_t CanvasSize() const { return _canvasSize; }
  // A new size is applied at once while the section is active, else kept
  // for its next activation.
  void CanvasSize(int32_t size);
  void Resize();
  Engine::Vector3 CanvasPositionToWorldPosition(const Engine::Rect& canvasPosition, Engine::Vector2 offset,
                                                Engine::Vector4 padding) const;

  Engine::Ref<Engine::Transform> _transformLeftTop;
  Engine::Ref<Engine::Camera> _canvasCamera;
  std::shared_ptr<Engine::RenderTexture> _canvasTexture;
  int32_t _canvasSize = 0;
  float _pixelPerUnit = 0.1f;

  void VisitReferences(Engine::ReferenceVisitor& visitor) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
};

class RenderTextureCanvasSectionPool : public Engine::Component {
 public:
  static constexpr const char* FullName =
      "Zov.Effect.RenderTextureCanvas.CanvasSection.RenderTextureCanvasSectionPool";
  RenderTextureCanvasSectionPool() = default;
  RenderTextureCanvasSectionPool(const RenderTextureCanvasSectionPool& other) : Engine::Component(other) {}

  static Engine::Ref<RenderTextureCanvasSectionPool> CreateRenderTextureCanvasSectionPool(
      const std::string& poolName, const Engine::Ref<Engine::Transform>& parent, int32_t preloadCount);
  RenderTextureCanvasSectionPool& Initialize(const Engine::Ref<RenderTextureCanvasSection>& resource,
                                             int32_t capacity);
  Engine::Ref<RenderTextureCanvasSection> Pop();
  void Push(const Engine::Ref<RenderTextureCanvasSection>& pushCanvasSection);
  size_t PooledCount() const { return _pooledCanvasSections.size(); }

  void VisitReferences(Engine::ReferenceVisitor& visitor) override;

 protected:
  void OnDisable() override;

 private:
  std::vector<Engine::Ref<RenderTextureCanvasSection>> _pooledCanvasSections;  // a stack: the back is the top
  Engine::Ref<Engine::SceneObject> _resource;
  int32_t _capacity = 0;
  int32_t _nextId = 0;
};

}  // namespace CanvasSection

namespace Storage {

class RenderTextureCanvasSourcePool : public Engine::Component {
 public:
  static constexpr const char* FullName = "Zov.Effect.RenderTextureCanvas.Storage.RenderTextureCanvasSourcePool";
  RenderTextureCanvasSourcePool() = default;
  RenderTextureCanvasSourcePool(const RenderTextureCanvasSourcePool& other) : Engine::Component(other) {}

  static Engine::Ref<RenderTextureCanvasSourcePool> CreatePool(
      const Engine::Ref<RenderTextureCanvasSource>& instantiateSource, const std::string& poolName,
      const Engine::Ref<Engine::Transform>& parent, int32_t preloadCount);
  RenderTextureCanvasSourcePool& Initialize(const Engine::Ref<RenderTextureCanvasSource>& resource, int32_t capacity);
  Engine::Ref<RenderTextureCanvasSource> Pop();
  void Push(const Engine::Ref<RenderTextureCanvasSource>& pushCanvasSource);
  void Create();
  size_t PooledCount() const { return _pooledCanvasSources.size(); }
  Engine::Ref<Engine::Transform> PooledParent() const { return _pooledCanvasSourcesParent; }

  void VisitReferences(Engine::ReferenceVisitor& visitor) override;

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  std::vector<Engine::Ref<RenderTextureCanvasSource>> _pooledCanvasSources;
  Engine::Ref<Engine::SceneObject> _resource;
  Engine::Ref<Engine::Transform> _pooledCanvasSourcesParent;
  int32_t _capacity = 0;
  int32_t _nextId = 0;
};

}  // namespace Storage

}  // namespace Zov::Effect::RenderTextureCanvas
