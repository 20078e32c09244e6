/*
 * Gives widgets a picture drawn on the render-texture canvas and keeps it current. An image's
 * settings pass through SetImage to RefreshImage, which drops the old item, asks the atlas for a
 * new one, listens to it and writes its texture, rectangle and border to the widget. The atlas
 * keeps the shareable items in a map by bundle and template name and forgets an item when the
 * canvas releases it. Enabling and disabling an image run the same refresh and clear steps, so an
 * image set up while inactive gets its picture once it is enabled.
 */
#include "display/canvas/render_texture_atlas.h"

#include <cmath>

#include "core/number/number.h"
#include "core/util/game/bundle_define.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/texture2d.h"
#include "platform/engine/transform.h"
#include "platform/widgets/texture_widget.h"

namespace Zov::Effect::RenderTextureAtlas {

namespace {

constexpr const char* kReleaseKey = "RenderTextureAtlas.OnReleaseCanvasItem";
// Serves both as the exclusive upper bound of valid kinds and as the value for a name that matches
// none.
constexpr int kMaxKind = static_cast<int>(BundleDefine::bundleKind::Max);

// Runs during static initialisation. The names given here are tied to the image's settings; its
// handler and offset state are left out, as they belong to the running object.
const bool kRegistered = [] {
  using I = RenderTextureAtlasImage;
  Engine::TemplateTypes::Register<RenderTextureAtlas>(RenderTextureAtlas::FullName);
  Engine::TemplateTypes::Register<I>(I::FullName)
      .Field("_bundleKind", &I::_bundleKind)
      .Field("_canvasSourceName", &I::_canvasSourceName)
      .Field("_isCached", &I::_isCached)
      .Field("_fitPixelType", &I::_fitPixelType)
      .Field("_noClearImageOnDisable", &I::_noClearImageOnDisable)
      .Field("_offsetIndex", &I::_offsetIndex);
  return true;
}();

// The kind's text form; the end marker is "Max".
std::string KindName(int kind) {
  // The range is tested before the cast. A kind inside the range that has no bundle name also
  // falls through to the end marker.
  if (kind >= 0 && kind < kMaxKind) {
    if (const auto name = BundleDefine::BundleName(static_cast<BundleDefine::bundleKind>(kind))) return std::string(*name);
  }
  return "Max";
}

// The kind of a name (case-sensitive); the end marker when it names none.
int ParseKind(const std::string& name) {
  for (int k = 0; k < kMaxKind; ++k) {
    if (KindName(k) == name) return k;
  }
  return kMaxKind;
}

// "Max" needs its own test, because ParseKind answers kMaxKind for an unknown name as well.
bool IsKindName(const std::string& name) { return name == "Max" || ParseKind(name) != kMaxKind; }

// The picture of an image that shows nothing.
std::shared_ptr<Engine::Texture> BlackTexture() {
  // Built on the first call and shared by every image that shows nothing; the 16 colours fill the
  // 4 by 4 pixels.
  static const std::shared_ptr<Engine::Texture2D> black = [] {
    auto t = std::make_shared<Engine::Texture2D>(4, 4);
    t->SetPixels32(std::vector<Engine::Color32>(16, Engine::Color32{0, 0, 0, 255}));
    t->name = "Black";
    return t;
  }();
  return black;
}

}  // namespace

// ---- the atlas ----

Engine::Ref<RenderTextureAtlas> RenderTextureAtlas::_cachedInstance;

// Finds the atlas in three steps: the cached one while it is enabled, then an enabled one already
// among the objects, then a new object. A disabled atlas is passed over, since its OnDisable has
// emptied its map.
Engine::Ref<RenderTextureAtlas> RenderTextureAtlas::Instance() {
  (void)kRegistered;
  if (_cachedInstance && _cachedInstance->enabled()) return _cachedInstance;
  for (const auto& found : Engine::FindObjectsOfType<RenderTextureAtlas>()) {
    if (found && found->enabled()) return _cachedInstance = found;
  }
  auto object = Engine::SceneObject::Create("RenderTextureAtlas");
  _cachedInstance = object->AddComponent<RenderTextureAtlas>();
  return _cachedInstance;
}

// The copy constructor takes over neither name nor map, so this is where an atlas gets the canvas
// name its requests use.
void RenderTextureAtlas::Awake() {
  _canvasName = "RenderTextureAtlas";
  _itemHandlers.clear();
}

// Takes the release callbacks off before the handles are dropped, because an image may share a
// handle and keep it alive, and the callback holds a reference to this atlas.
void RenderTextureAtlas::OnDisable() {
  for (auto& [key, handle] : _itemHandlers) {
    if (handle) handle->RemoveOnReleaseCanvasItem(kReleaseKey);
  }
  _itemHandlers.clear();
}

std::shared_ptr<RenderTextureAtlas::Handler> RenderTextureAtlas::GetAtlasImage(int bundleKind,
                                                                              const std::string& templateName,
                                                                              int32_t fitPixelWidth,
                                                                              int32_t fitPixelHeight, bool isCached) {
  return Instance()->GetOrCreateCanvasItem(KindName(bundleKind), templateName, fitPixelWidth, fitPixelHeight, isCached);
}

// Returns a shared handle for a plain cached request and a new one otherwise. A repeated request
// for the same two names gets the same handle, so several images can listen to one item.
std::shared_ptr<RenderTextureAtlas::Handler> RenderTextureAtlas::GetOrCreateCanvasItem(const std::string& bundleName,
                                                                                      const std::string& templateName,
                                                                                      int32_t fitPixelWidth,
                                                                                      int32_t fitPixelHeight,
                                                                                      bool isChached) {
  using Canvas = RenderTextureCanvas::RenderTextureCanvas;
  // A fitted or uncached request always has an item of its own.
  if (fitPixelWidth != 0 || fitPixelHeight != 0 || !isChached) {
    return std::make_shared<Handler>(
        Canvas::AddCanvasSource(_canvasName, bundleName, templateName, fitPixelWidth, fitPixelHeight));
  }
  // Stays empty when either name is empty; such an item is handed out but never stored.
  std::string key;
  if (!bundleName.empty() && !templateName.empty()) {
    key = bundleName + "_" + templateName;
    if (auto it = _itemHandlers.find(key); it != _itemHandlers.end()) return it->second;
  }
  auto handle = std::make_shared<Handler>(Canvas::AddCanvasSource(_canvasName, bundleName, templateName, 0, 0));
  if (key.empty()) return handle;
  // A handle that did not get onto the canvas is not stored, so the next request for the same
  // names tries again instead of finding the failed one.
  if (handle->IsOnCanvas()) {
    const auto self = GetComponent<RenderTextureAtlas>();
    handle->AddOnReleaseCanvasItem(kReleaseKey, [self](const std::string& canvasName, int32_t id) {
      if (self) self->OnReleaseCanvasItem(canvasName, id);
    });
    _itemHandlers[key] = handle;
  }
  return handle;
}

void RenderTextureAtlas::OnReleaseCanvasItem(const std::string& /*canvasName*/, int32_t id) {
  // Every cached item is on this atlas's canvas, where ids are unique.
  for (auto it = _itemHandlers.begin(); it != _itemHandlers.end(); ++it) {
    if (it->second && it->second->Id() == id) {
      if (it->first.empty()) return;
      // The callback comes off while the map still holds the handle. After the erase, the next
      // request for these names creates a new item.
      it->second->RemoveOnReleaseCanvasItem(kReleaseKey);
      _itemHandlers.erase(it);
      return;
    }
  }
}

// ---- the image ----

RenderTextureAtlasImage::RenderTextureAtlasImage() { (void)kRegistered; }

// Copies the settings alone. The widget, handler and placement start empty, so the copy looks up
// its own widget and does not hold a handler it never registered with as a listener.
RenderTextureAtlasImage::RenderTextureAtlasImage(const RenderTextureAtlasImage& other)
    : Engine::Component(other),
      RenderTextureCanvas::IRenderTextureCanvasEventListener(other),
      _bundleKind(other._bundleKind),
      _canvasSourceName(other._canvasSourceName),
      _isCached(other._isCached),
      _fitPixelType(other._fitPixelType),
      _noClearImageOnDisable(other._noClearImageOnDisable),
      _offsetIndex(other._offsetIndex) {}

RenderTextureAtlasImage::~RenderTextureAtlasImage() = default;

// The lookup is repeated until a widget is found, so null is returned for as long as there is
// none.
Engine::Ref<Widgets::TextureWidget> RenderTextureAtlasImage::targetTexture() {
  if (!_cachedTargetTexture) _cachedTargetTexture = GetComponent<Widgets::TextureWidget>();
  return _cachedTargetTexture;
}

// Holding a handler is not enough: its item may have left the canvas since.
bool RenderTextureAtlasImage::HandlerLive() const { return _handler && _handler->IsOnCanvas(); }

// Keeps the current bundle kind. An empty or unknown kind parses to kMaxKind and is then stored as
// "Max".
RenderTextureAtlasImage& RenderTextureAtlasImage::SetImage(const std::string& sourceName, bool isCached) {
  return SetImage(ParseKind(_bundleKind), sourceName, FitPixelType::None, isCached);
}

RenderTextureAtlasImage& RenderTextureAtlasImage::SetImage(const std::string& bundleKind,
                                                           const std::string& sourceName, bool isCached) {
  return SetImage(bundleKind, sourceName, FitPixelType::None, isCached);
}

RenderTextureAtlasImage& RenderTextureAtlasImage::SetImage(const std::string& bundleKind,
                                                           const std::string& sourceName, FitPixelType fitPixelType,
                                                           bool isCached) {
  return SetImage(ParseKind(bundleKind), sourceName, fitPixelType, isCached);
}

RenderTextureAtlasImage& RenderTextureAtlasImage::SetImage(int bundleKind, const std::string& sourceName,
                                                           bool isCached) {
  return SetImage(bundleKind, sourceName, FitPixelType::None, isCached);
}

RenderTextureAtlasImage& RenderTextureAtlasImage::SetImage(int bundleKind, const std::string& sourceName,
                                                           FitPixelType fitPixelType, bool isCached) {
  const std::string kindName = KindName(bundleKind);
  // Compared before the fields are overwritten. Repeating a call with the same values leaves the
  // handler and the picture alone, where a refresh would clear the widget and request the item
  // again.
  const bool unchanged = !_bundleKind.empty() && kindName == _bundleKind && sourceName == _canvasSourceName &&
                         isCached == _isCached && fitPixelType == _fitPixelType;
  _bundleKind = kindName;
  _canvasSourceName = sourceName;
  _isCached = isCached;
  _fitPixelType = fitPixelType;
  if (!unchanged) RefreshImage();
  return *this;
}

RenderTextureAtlasImage& RenderTextureAtlasImage::SetNoClearImageOndisable(bool noClearImageOndisable) {
  _noClearImageOnDisable = noClearImageOndisable;
  // OnDisable has already run for an inactive object and kept the picture under the old flag, so
  // it is cleared now.
  if (!noClearImageOndisable && !sceneObject()->activeInHierarchy()) ClearImage();
  return *this;
}

RenderTextureAtlasImage& RenderTextureAtlasImage::SetOffsetIndex(int32_t index) {
  _offsetIndex = index;
  return RefreshOffset();
}

// Clearing comes first so that this image stops listening to a live old item before the handler is
// replaced. The widget keeps its size through the clear, so the fit below still reads the right
// sides. With an inactive object or incomplete settings the picture stays black.
RenderTextureAtlasImage& RenderTextureAtlasImage::RefreshImage() {
  ClearImage();
  if (sceneObject()->activeInHierarchy() && !_canvasSourceName.empty() && !_bundleKind.empty() &&
      IsKindName(_bundleKind)) {
    const auto widget = targetTexture();
    const int w = widget ? widget->width() : 0;
    const int h = widget ? widget->height() : 0;
    const bool fitW = _fitPixelType == FitPixelType::FitWidth || _fitPixelType == FitPixelType::FitWidthAndHeight;
    const bool fitH = _fitPixelType == FitPixelType::FitHeight || _fitPixelType == FitPixelType::FitWidthAndHeight;
    // A side that is not fitted is passed as 0. FitWidth on a 200 by 100 widget asks for 200 by 0,
    // and that non-zero side gives the image an item of its own even when _isCached is set.
    _handler = RenderTextureAtlas::GetAtlasImage(ParseKind(_bundleKind), _canvasSourceName, fitW ? w : 0, fitH ? h : 0,
                                                 _isCached);
    if (HandlerLive()) {
      _handler->AddListener(this);
      // Adding a listener announces nothing: the current state is read here.
      Engine::Rect uv = _handler->UV();
      Engine::Vector4 border = _handler->Border();
      OnChangeTexture(_handler->CanvasTexture(), uv, border);
    }
  }
  return RefreshOffset();
}

// Swaps the old offset for the current one without letting offsets add up. With a designed x of 10
// and an offset of 5 the image sits at 15; a later offset of 3 first brings it back to 10 and then
// to 13. Had its holder moved it to 40 meanwhile, 40 would count as designed and the result would
// be 43.
RenderTextureAtlasImage& RenderTextureAtlasImage::RefreshOffset() {
  const auto t = transform();
  const Engine::Vector3 p = t->localPosition();
  const bool placedByMe = _placedPosition && *_placedPosition == p;
  const Engine::Vector3 designed =
      placedByMe ? Engine::Vector3{p.x - _beforeOffset.x, p.y - _beforeOffset.y, p.z - _beforeOffset.z} : p;
  // Without a handler the offset is zero, which puts the image back at its designed position.
  _beforeOffset = _handler ? _handler->GetOffset(_offsetIndex) : Engine::Vector3{0, 0, 0};
  t->localPosition({designed.x + _beforeOffset.x, designed.y + _beforeOffset.y, designed.z + _beforeOffset.z});
  // Read back from the transform, so the next comparison is with what the transform reports and
  // not with the sum computed here.
  _placedPosition = t->localPosition();
  return *this;
}

RenderTextureAtlasImage& RenderTextureAtlasImage::ClearImage() {
  if (HandlerLive()) {
    // The local copy keeps the handler alive during the removal, while the member is already empty
    // for anything that calls back into this image.
    const auto handler = _handler;
    _handler.reset();
    handler->RemoveListener(this);
  }
  Engine::Rect uv{0, 0, 1, 1};
  Engine::Vector4 border{0, 0, 0, 0};
  // A null texture means the black picture at the widget's present size. The position is not
  // touched, so the old offset stays until the next RefreshOffset takes it off.
  OnChangeTexture(nullptr, uv, border);
  return *this;
}

void RenderTextureAtlasImage::OnChangeTexture(const std::shared_ptr<Engine::RenderTexture>& texture, Engine::Rect& uv,
                                              Engine::Vector4& border) {
  const auto widget = targetTexture();
  if (!widget) return;
  // Start from the present size, which is written back unchanged for a null texture or for
  // FitPixelType::None.
  int w = widget->width();
  int h = widget->height();
  if (!texture) {
    widget->mainTexture(BlackTexture());
  } else {
    widget->mainTexture(texture);
    const float tw = static_cast<float>(texture->width());
    const float th = static_cast<float>(texture->height());
    switch (_fitPixelType) {
      case FitPixelType::FitWidth:
        w = Zov::Number::FloorToInt32(uv.width * tw);
        h = Zov::Number::FloorToInt32(uv.height * tw);
        break;
      case FitPixelType::FitHeight:
        w = Zov::Number::FloorToInt32(uv.width * th);
        h = Zov::Number::FloorToInt32(uv.height * th);
        break;
      case FitPixelType::FitWidthAndHeight:
        // The rectangle is in texture coordinates, so a 0.25 by 0.5 part of a 1024 by 512 texture
        // gives a widget of 256 by 256.
        w = Zov::Number::FloorToInt32(uv.width * tw);
        h = Zov::Number::FloorToInt32(uv.height * th);
        break;
      case FitPixelType::None:
        break;
    }
  }
  widget->uvRect = uv;
  widget->border = border;
  widget->width(w);
  widget->height(h);
}

void RenderTextureAtlasImage::OnEnable() {
  // The handler is still live when _noClearImageOnDisable kept it through the disable; the picture
  // is then already in place.
  if (HandlerLive()) return;
  RefreshImage();
}

void RenderTextureAtlasImage::OnDisable() {
  if (!_noClearImageOnDisable) ClearImage();
}

// Detaches without ClearImage, so the widget is not written to during destruction. Removing the
// listener matters because a shared item can outlive this image and holds it by plain pointer.
void RenderTextureAtlasImage::OnDestroy() {
  if (HandlerLive()) _handler->RemoveListener(this);
  _handler.reset();
}

void RenderTextureAtlasImage::OnApplicationQuit() {
  if (!HandlerLive()) return;
  const auto handler = _handler;
  _handler.reset();
  handler->RemoveListener(this);
}

// The handler is held by shared pointer and is not reported; the cached widget is the engine
// reference this class adds.
void RenderTextureAtlasImage::VisitReferences(Engine::ReferenceVisitor& visitor) { visitor(_cachedTargetTexture); }

}  // namespace Zov::Effect::RenderTextureAtlas
