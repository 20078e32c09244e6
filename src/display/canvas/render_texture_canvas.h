#pragma once
// The render-texture canvas: small scene-object templates (canvas sources,
// such as animated 2D characters) stand 20000 world units below the world
// origin, each inside the square of a canvas section chosen by rectangle
// packing, and each section's camera films them every frame into its render
// texture, so flat widgets can show a live source as a texture rectangle.
//
// A canvas is a named group of sections. A caller asks the facade for a
// source by bundle kind and template name and gets a handle on a canvas
// item; listeners on the item learn which texture, rectangle and nine-slice
// border show the source now. The listeners are the item's reference count:
// when the last leaves, the item is released, its source goes back to its
// pool, and the canvas repacks (smaller when it can) at the end of the frame.
//
// Rounding to integers is to the nearest, halves to even.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/routine.h"
#include "platform/engine/vector2int.h"

namespace Engine {
class RenderTexture;
}

namespace Zov::Effect::RenderTextureCanvas {

class RenderTextureCanvasSource;
namespace CanvasSection {
class RenderTextureCanvasSection;
class RenderTextureCanvasSectionPool;
class RenderTextureCanvasSectionGroup;
class RenderTextureCanvasItem;
}  // namespace CanvasSection
namespace Packer {
class RenderTexturePacker;
}
namespace Storage {
class RenderTextureCanvasSourcePool;
}

using delegateChangeTexture =
    std::function<void(const std::shared_ptr<Engine::RenderTexture>& texture, Engine::Rect& uv, Engine::Vector4& border)>;

class IRenderTextureCanvasEventListener {
 public:
  virtual ~IRenderTextureCanvasEventListener() = default;
  virtual void OnChangeTexture(const std::shared_ptr<Engine::RenderTexture>& texture, Engine::Rect& uv,
                               Engine::Vector4& border) = 0;
};

namespace CanvasSection {

// Pixel-size arithmetic of sources on the canvas.
class RenderTextureCanvasSectionUtility {
 public:
  static int32_t CalculatePixelOnCanvas(float sourceLength, int32_t unitPerPixel, float fitPixelRatio);
  static Engine::Vector2 CalculateFitPixelRatio(float sourcePixelWidth, float sourcePixelHeight, float fitPixelWidth,
                                                float fitPixelHeight);
  static Engine::Vector2 CalculateFitPixelRatio(Engine::Vector2Int sourcePixelSize, Engine::Vector2Int fitPixelSize);
  static Engine::Vector2 CalculateFitPixelRatio(Engine::Vector2 sourceSize, Engine::Vector2Int fitPixelSize,
                                                int32_t unitPerPixel);
  static Engine::Vector2Int CalculatePixelSizeOnCanvas(float sourceWidth, float sourceHeight, int32_t fitPixelWidth,
                                                       int32_t fitPixelHeight, int32_t unitPerPixel);
  static Engine::Vector2Int CalculatePixelSizeOnCanvas(Engine::Vector2 sourceSize, Engine::Vector2Int fitPixelSize,
                                                       int32_t unitPerPixel);
  static Engine::Vector4 CalculateBorderOnCanvas(Engine::Vector4 sourceRect, int32_t unitPerPixel,
                                                 Engine::Vector2 fitPixelRatio);
  static Engine::Vector4 CalculateBorderOnCanvas(Engine::Vector4 sourceRect, int32_t unitPerPixel);
};

class RenderTextureCanvasItem : public std::enable_shared_from_this<RenderTextureCanvasItem> {
 public:
  using ReleaseCallback = std::function<void(const std::string& canvasName, int32_t id)>;

  RenderTextureCanvasItem(int32_t id, std::string canvasName, Engine::Ref<RenderTextureCanvasSource> canvasSource,
                          int32_t fitPixelWidth, int32_t fitPixelHeight);

  int32_t Id() const { return _id; }
  const std::string& CanvasName() const { return _canvasName; }
  std::shared_ptr<Engine::RenderTexture> CanvasTexture() const { return _canvasTexture; }
  Engine::Rect UV() const { return _textureUV; }
  Engine::Ref<RenderTextureCanvasSource> CanvasSource() const { return _canvasSource; }
  int32_t TotalWidth() const { return _totalWidth; }
  int32_t TotalHieght() const { return _totalHieght; }
  Engine::Vector4 Border() const { return _border; }
  Engine::Vector3 Offset() const { return _offset; }
  Engine::Vector4 Padding() const { return _padding; }
  Engine::Vector2 FitPixelRatio() const { return _fitPixelRatio; }
  bool IsDestroyed() const;
  size_t ListenerCount() const { return _listeners.size(); }

  void SetTexture(const std::shared_ptr<Engine::RenderTexture>& targetTexture, const Engine::Rect& canvasItemPosition,
                  Engine::Vector3 canvasSourceWorldPosition);
  void Release();
  RenderTextureCanvasItem& AddListener(IRenderTextureCanvasEventListener* listener);
  RenderTextureCanvasItem& RemoveListener(IRenderTextureCanvasEventListener* listener);
  // Release callbacks are told apart by a key; an empty key cannot be removed.
  RenderTextureCanvasItem& AddOnReleaseCanvasItem(const std::string& key, ReleaseCallback callback);
  RenderTextureCanvasItem& RemoveOnReleaseCanvasItem(const std::string& key);
  Engine::Vector3 GetOffset(int offsetIndex) const;

 private:
  void RaiseChange();

  int32_t _id;
  std::string _canvasName;
  std::shared_ptr<Engine::RenderTexture> _canvasTexture;
  Engine::Rect _textureUV{0, 0, 0, 0};
  Engine::Ref<RenderTextureCanvasSource> _canvasSource;
  int32_t _totalWidth = 0;
  int32_t _totalHieght = 0;
  Engine::Vector4 _border{0, 0, 0, 0};
  Engine::Vector3 _offset{0, 0, 0};
  Engine::Vector4 _padding{0, 0, 0, 0};
  Engine::Vector2 _fitPixelRatio{1, 1};
  // One entry per listener; the listeners' count keeps the item alive. The
  // change callback (_onChangeTexture, one OnChangeTexture per listener
  // entry) is this list itself: adding and removing a listener adds and
  // removes its one callback entry.
  std::vector<IRenderTextureCanvasEventListener*> _listeners;
  std::vector<std::pair<std::string, ReleaseCallback>> _onReleaseCanvasItem;
};

class RenderTextureCanvasSectionGroup : public Engine::Component {
 public:
  static constexpr const char* FullName =
      "Zov.Effect.RenderTextureCanvas.CanvasSection.RenderTextureCanvasSectionGroup";
  using ItemPtr = std::shared_ptr<RenderTextureCanvasItem>;

  RenderTextureCanvasSectionGroup();
  RenderTextureCanvasSectionGroup(const RenderTextureCanvasSectionGroup& other);
  ~RenderTextureCanvasSectionGroup() override;

  RenderTextureCanvasSectionGroup& Initialize(const std::string& canvasName,
                                              const Engine::Ref<RenderTextureCanvasSectionPool>& canvasItemPool,
                                              int32_t startSectionGroupSize, int32_t maxSizeSection);
  ItemPtr AddCanvasSource(const Engine::Ref<RenderTextureCanvasSource>& canvasSource);
  ItemPtr AddCanvasSource(const Engine::Ref<RenderTextureCanvasSource>& canvasSource, int32_t fitPixelWidth,
                          int32_t fitPixelHeight);
  ItemPtr RemoveCanvasItem(int32_t canvasItemId);
  void Insert(const ItemPtr& canvasItem);
  void PackAll(int32_t startCanvasSize);
  void StartPackingDelayed();
  void StopPackingDelayed();

  const std::string& CanvasName() const { return _canvasName; }
  const std::vector<ItemPtr>& Items() const { return _canvasItems; }
  const std::vector<Engine::Ref<RenderTextureCanvasSection>>& Sections() const { return _visibleCanvasSections; }
  const Packer::RenderTexturePacker* PackerOf() const { return _packer.get(); }
  bool IsChangeCanvas() const { return _isChangeCanvas; }

  void VisitReferences(Engine::ReferenceVisitor& visitor) override;

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  Engine::Routine PackingDelayed();
  void Place(const ItemPtr& item, int32_t sectionIndex, const Engine::Rect& rect);

  std::string _canvasName;
  int32_t _nextItemId = 0;
  int32_t _startSectionGroupSize = 512;
  int32_t _maxSizeSection = 2048;
  Engine::Ref<RenderTextureCanvasSectionPool> _canvasSectionPool;
  std::vector<Engine::Ref<RenderTextureCanvasSection>> _visibleCanvasSections;
  std::vector<ItemPtr> _canvasItems;
  std::unique_ptr<Packer::RenderTexturePacker> _packer;
  Engine::Ref<Engine::Transform> _parentCanvasSections;
  Engine::Ref<Engine::Transform> _parentCanvasItems;
  Engine::RoutineHandle _routinePackingDelayed;
  bool _routineRunning = false;
  bool _isChangeCanvas = false;
};

}  // namespace CanvasSection

// What a caller holds: a handle on an item, or on nothing for a failed
// request, on which every operation does nothing and reads give neutral values.
class RenderTextureCanvasItemHandler {
 public:
  explicit RenderTextureCanvasItemHandler(std::shared_ptr<CanvasSection::RenderTextureCanvasItem> item = nullptr)
      : _canvasItem(std::move(item)) {}

  int32_t Id() const;
  bool IsOnCanvas() const;
  std::shared_ptr<Engine::RenderTexture> CanvasTexture() const;
  Engine::Rect UV() const;
  Engine::Vector4 Border() const;
  Engine::Vector3 GetOffset(int offsetIndex) const;
  RenderTextureCanvasItemHandler& AddListener(IRenderTextureCanvasEventListener* listener);
  RenderTextureCanvasItemHandler& RemoveListener(IRenderTextureCanvasEventListener* listener);
  RenderTextureCanvasItemHandler& AddOnReleaseCanvasItem(const std::string& key,
                                                         CanvasSection::RenderTextureCanvasItem::ReleaseCallback cb);
  RenderTextureCanvasItemHandler& RemoveOnReleaseCanvasItem(const std::string& key);

 private:
  bool Live() const;
  std::shared_ptr<CanvasSection::RenderTextureCanvasItem> _canvasItem;
};

class RenderTextureCanvas : public Engine::Component {
 public:
  static constexpr const char* FullName = "Zov.Effect.RenderTextureCanvas.RenderTextureCanvas";
  static int32_t UNIT_PER_PIXEL;
  static constexpr int32_t START_SECTION_GROUP_SIZE = 512;
  static constexpr int32_t MAX_SECTION_SIZE = 2048;
  // Where the canvas stands: below everything the scene cameras see.
  static constexpr float kCanvasDepth = -20000;

  RenderTextureCanvas();
  RenderTextureCanvas(const RenderTextureCanvas& other);
  ~RenderTextureCanvas() override;

  static Engine::Ref<RenderTextureCanvas> Instance();
  static RenderTextureCanvasItemHandler AddCanvasSource(const std::string& canvasName, const std::string& bundleName,
                                                        const std::string& templateName);
  static RenderTextureCanvasItemHandler AddCanvasSource(const std::string& canvasName, const std::string& bundleName,
                                                        const std::string& templateName, int32_t fitPixelWidth,
                                                        int32_t fitPixelHeight);
  static void RemoveCanvasItem(const std::string& canvasName, int32_t canvasItemId);
  static void PushCanvasSource(const std::string& poolName, const Engine::Ref<RenderTextureCanvasSource>& canvasSource);

  Engine::Ref<CanvasSection::RenderTextureCanvasSectionGroup> GetCanvas(const std::string& canvasName);
  bool IsExistCanvas(const std::string& canvasName) const;
  Engine::Ref<RenderTextureCanvasSource> PopCanvasSource(const std::string& bundleName,
                                                         const std::string& templateName);

  Engine::Ref<Engine::Transform> sectionGroupsParent();
  Engine::Ref<CanvasSection::RenderTextureCanvasSectionPool> CanvasSectonPool();
  Engine::Ref<Engine::Transform> canvasSourcePoolParent();

  void VisitReferences(Engine::ReferenceVisitor& visitor) override;

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  static Engine::Ref<RenderTextureCanvas> _cachedInstance;
  Engine::Ref<Engine::Transform> _sectionGroupsParent;
  Engine::Ref<CanvasSection::RenderTextureCanvasSectionPool> _canvasSectionPool;
  std::map<std::string, Engine::Ref<CanvasSection::RenderTextureCanvasSectionGroup>> _sectionGroups;
  Engine::Vector3 _nextSectionGroupPosition{0, -1024, 0};
  Engine::Ref<Engine::Transform> _cachedCanvasSourcePoolParent;
  // An entry without a pool: a template that failed to load, not tried again.
  std::map<std::string, Engine::Ref<Storage::RenderTextureCanvasSourcePool>> _canvasSourcePools;
};

}  // namespace Zov::Effect::RenderTextureCanvas
