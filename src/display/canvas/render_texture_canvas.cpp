/*
 * Puts pooled scene objects in front of section cameras and tells listeners which rectangle of
 * which render texture shows them. A request goes from the static facade to a named group, which
 * sizes the source, wraps it in an item, asks the packer for a rectangle and hands the item its
 * texture and UV. Release runs the other way: the last listener leaving releases the item, a
 * callback takes it off its group's list, its source returns to a pool, and the group repacks once
 * at the end of the frame. Item lists and packer results are matched by index, as are visible
 * sections and packer sections. A group must be initialized before it accepts sources, and
 * disabling it ends that state.
 */
#include "display/canvas/render_texture_canvas.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/number/number.h"
#include "core/pool/storage.h"
#include "core/util/debug/debug.h"
#include "core/util/game/bundle_define.h"
#include "display/canvas/render_texture_canvas_section.h"
#include "display/canvas/render_texture_packer.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/texture.h"
#include "platform/engine/transform.h"

namespace Zov::Effect::RenderTextureCanvas {

using CanvasSection::RenderTextureCanvasItem;
using CanvasSection::RenderTextureCanvasSection;
using CanvasSection::RenderTextureCanvasSectionGroup;
using CanvasSection::RenderTextureCanvasSectionPool;
using CanvasSection::RenderTextureCanvasSectionUtility;
using Storage::RenderTextureCanvasSourcePool;

// Multiplied by source lengths: a source 3 units wide takes 30 pixels at ratio 1. An item reads it
// once, when constructed, so a later change leaves existing items at their old size.
int32_t RenderTextureCanvas::UNIT_PER_PIXEL = 10;
// Set by Awake and Instance, cleared by OnDisable. The static release paths read it directly
// instead of calling Instance, so a late release does not create a new facade.
Engine::Ref<RenderTextureCanvas> RenderTextureCanvas::_cachedInstance;

namespace {

// Kept in the packed layout to the right of and below each item, room allowing.
constexpr int32_t kItemGap = 1;
// The facade's own release callback on each item it makes.
constexpr const char* kCanvasReleaseKey = "RenderTextureCanvas.RemoveCanvasItem";

// The registration is a side effect of initializing this constant. The constructors mention it
// only to refer to it; they register nothing themselves.
const bool kRegistered = [] {
  Engine::TemplateTypes::Register<RenderTextureCanvas>(RenderTextureCanvas::FullName);
  return true;
}();

// Nearest, halves to even (the current rounding mode's default); held inside
// the int32 range (a NaN gives 0), since sizes come from authored templates.
int32_t RoundEven(float v) { return Zov::Number::RoundEvenToInt32(v); }

// The local pose is reset after parenting, so the child coincides with its parent whatever pose a
// new object starts with.
Engine::Ref<Engine::Transform> MakeChild(const Engine::Ref<Engine::Transform>& parent, const std::string& name) {
  auto object = Engine::SceneObject::Create(name);
  object->transform()->SetParent(parent, false);
  object->transform()->localPosition({0, 0, 0});
  object->transform()->localRotation(Engine::Quaternion::identity());
  object->transform()->localScale({1, 1, 1});
  return object->transform();
}

// Linear search over the enum, with Max as the exclusive end. Kinds without a name are skipped,
// the first match wins, and an unknown name gives nullopt, which PopCanvasSource turns into an
// empty source.
std::optional<int> BundleKindByName(const std::string& name) {
  using Kind = BundleDefine::bundleKind;
  for (int k = 0; k < static_cast<int>(Kind::Max); ++k) {
    const auto n = BundleDefine::BundleName(static_cast<Kind>(k));
    if (n && *n == name) return k;
  }
  return std::nullopt;
}

}  // namespace

namespace CanvasSection {

// ---- arithmetic ----

int32_t RenderTextureCanvasSectionUtility::CalculatePixelOnCanvas(float sourceLength, int32_t unitPerPixel,
                                                                   float fitPixelRatio) {
  // With 10 pixels per unit and ratio 1, a length of 0.25 gives 2.5 and so 2 pixels, while 0.75
  // gives 7.5 and so 8.
  return RoundEven(static_cast<float>(unitPerPixel) * sourceLength * fitPixelRatio);
}

// A fit of 0 leaves that side free. For a 200x100 source, fit 50x50 stretches each axis on its own
// to {0.25, 0.5}, fit 50x0 keeps the proportions with {0.25, 0.25}, fit 0x50 gives {0.5, 0.5}, and
// 0x0 gives {1, 1}. The source side belonging to a non-zero fit must not be 0, since it is the
// divisor.
Engine::Vector2 RenderTextureCanvasSectionUtility::CalculateFitPixelRatio(float sourcePixelWidth,
                                                                          float sourcePixelHeight, float fitPixelWidth,
                                                                          float fitPixelHeight) {
  if (fitPixelWidth != 0) {
    const float x = fitPixelWidth / sourcePixelWidth;
    return {x, fitPixelHeight != 0 ? fitPixelHeight / sourcePixelHeight : x};
  }
  if (fitPixelHeight != 0) {
    const float y = fitPixelHeight / sourcePixelHeight;
    return {y, y};
  }
  return {1, 1};
}

Engine::Vector2 RenderTextureCanvasSectionUtility::CalculateFitPixelRatio(Engine::Vector2Int sourcePixelSize,
                                                                          Engine::Vector2Int fitPixelSize) {
  return CalculateFitPixelRatio(static_cast<float>(sourcePixelSize.x), static_cast<float>(sourcePixelSize.y),
                                static_cast<float>(fitPixelSize.x), static_cast<float>(fitPixelSize.y));
}

Engine::Vector2 RenderTextureCanvasSectionUtility::CalculateFitPixelRatio(Engine::Vector2 sourceSize,
                                                                          Engine::Vector2Int fitPixelSize,
                                                                          int32_t unitPerPixel) {
  return CalculateFitPixelRatio(
      Engine::Vector2Int{CalculatePixelOnCanvas(sourceSize.x, unitPerPixel, 1),
                         CalculatePixelOnCanvas(sourceSize.y, unitPerPixel, 1)},
      fitPixelSize);
}

Engine::Vector2Int RenderTextureCanvasSectionUtility::CalculatePixelSizeOnCanvas(float sourceWidth, float sourceHeight,
                                                                               int32_t fitPixelWidth,
                                                                               int32_t fitPixelHeight,
                                                                               int32_t unitPerPixel) {
  const Engine::Vector2 ratio =
      CalculateFitPixelRatio({sourceWidth, sourceHeight}, Engine::Vector2Int{fitPixelWidth, fitPixelHeight}, unitPerPixel);
  return {CalculatePixelOnCanvas(sourceWidth, unitPerPixel, ratio.x),
          CalculatePixelOnCanvas(sourceHeight, unitPerPixel, ratio.y)};
}

Engine::Vector2Int RenderTextureCanvasSectionUtility::CalculatePixelSizeOnCanvas(Engine::Vector2 sourceSize,
                                                                               Engine::Vector2Int fitPixelSize,
                                                                               int32_t unitPerPixel) {
  return CalculatePixelSizeOnCanvas(sourceSize.x, sourceSize.y, fitPixelSize.x, fitPixelSize.y, unitPerPixel);
}

// x and z are horizontal and take the x ratio, y and w are vertical and take the y ratio. Border
// {1, 2, 3, 4} at 10 pixels per unit and ratio {0.5, 1} becomes {5, 20, 15, 40}.
Engine::Vector4 RenderTextureCanvasSectionUtility::CalculateBorderOnCanvas(Engine::Vector4 r, int32_t unitPerPixel,
                                                                          Engine::Vector2 ratio) {
  const float u = static_cast<float>(unitPerPixel);
  return {r.x * u * ratio.x, r.y * u * ratio.y, r.z * u * ratio.x, r.w * u * ratio.y};
}

Engine::Vector4 RenderTextureCanvasSectionUtility::CalculateBorderOnCanvas(Engine::Vector4 r, int32_t unitPerPixel) {
  return CalculateBorderOnCanvas(r, unitPerPixel, {1, 1});
}

// ---- the item ----

RenderTextureCanvasItem::RenderTextureCanvasItem(int32_t id, std::string canvasName,
                                                 Engine::Ref<RenderTextureCanvasSource> canvasSource,
                                                 int32_t fitPixelWidth, int32_t fitPixelHeight)
    : _id(id), _canvasName(std::move(canvasName)), _canvasSource(std::move(canvasSource)) {
  // A missing source counts as one unit square without border, offset or padding.
  const Engine::Vector2 total = _canvasSource ? _canvasSource->TotalSize() : Engine::Vector2{1, 1};
  const Engine::Vector4 border = _canvasSource ? _canvasSource->Border() : Engine::Vector4{0, 0, 0, 0};
  const Engine::Vector2 offset = _canvasSource ? _canvasSource->Offset() : Engine::Vector2{0, 0};
  const Engine::Vector4 padding = _canvasSource ? _canvasSource->Padding() : Engine::Vector4{0, 0, 0, 0};
  const int32_t u = RenderTextureCanvas::UNIT_PER_PIXEL;
  // The ratio comes first because every size below is derived from it.
  _fitPixelRatio = RenderTextureCanvasSectionUtility::CalculateFitPixelRatio(
      total, Engine::Vector2Int{fitPixelWidth, fitPixelHeight}, u);
  // The same formula as in CalculatePixelSizeOnCanvas, so the size given to the packer is the one
  // the group has checked against the section limit.
  _totalWidth = RenderTextureCanvasSectionUtility::CalculatePixelOnCanvas(total.x, u, _fitPixelRatio.x);
  _totalHieght = RenderTextureCanvasSectionUtility::CalculatePixelOnCanvas(total.y, u, _fitPixelRatio.y);
  _border = RenderTextureCanvasSectionUtility::CalculateBorderOnCanvas(border, u, _fitPixelRatio);
  // Offset and padding take only the ratio and stay in world units, unlike the border, which is in
  // pixels: they are used to find the source's world position.
  _offset = {offset.x * _fitPixelRatio.x, offset.y * _fitPixelRatio.y, 0};
  _padding = {padding.x * _fitPixelRatio.x, padding.y * _fitPixelRatio.y, padding.z * _fitPixelRatio.x,
              padding.w * _fitPixelRatio.y};
}

// The source reference doubles as the life flag: Release clears it, and an item built without a
// source counts as destroyed from the start.
bool RenderTextureCanvasItem::IsDestroyed() const { return !_canvasSource; }

void RenderTextureCanvasItem::RaiseChange() {
  // Listeners receive the rectangle and border by mutable reference. With these locals a
  // listener's change reaches the listeners after it, but not the item's own values.
  Engine::Rect uv = _textureUV;
  Engine::Vector4 border = _border;
  // A copy: a listener may leave while it is told.
  const auto listeners = _listeners;
  for (auto* listener : listeners) {
    if (listener) listener->OnChangeTexture(_canvasTexture, uv, border);
  }
}

// Moves the source to its place under the section's camera and derives the UV rectangle from r. r
// must be in fractions of the section side, 0 to 1, because y is flipped by subtracting from 1. A
// released item ignores the call.
void RenderTextureCanvasItem::SetTexture(const std::shared_ptr<Engine::RenderTexture>& targetTexture,
                                         const Engine::Rect& r, Engine::Vector3 canvasSourceWorldPosition) {
  if (IsDestroyed()) return;
  const auto t = _canvasSource->transform();
  t->position(canvasSourceWorldPosition);
  // Scaling the object itself makes it fill the fitted pixel size; depth stays unscaled.
  t->localScale({_fitPixelRatio.x, _fitPixelRatio.y, 1});
  _canvasTexture = targetTexture;
  const Engine::Vector2 total = _canvasSource->TotalSize();
  const Engine::Vector4 p = _canvasSource->Padding();
  // The content without its padding, from the top-down section space into
  // bottom-up texture coordinates.
  _textureUV.x = r.x + r.width / total.x * p.x;
  // Padding is left, bottom, right, top in x, y, z, w. With r {0.5, 0, 0.25, 0.5}, total {10, 20}
  // and padding {1, 2, 1, 2}, one unit is 0.025 of the texture on both axes, so x is 0.525, y is 1
  // - 0.5 + 0.05 = 0.55, the width is 0.2 and the height 0.4.
  _textureUV.y = 1 - (r.y + r.height) + r.height / total.y * p.y;
  _textureUV.width = r.width - r.width / total.x * (p.x + p.z);
  _textureUV.height = r.height - r.height / total.y * (p.y + p.w);
  RaiseChange();
}

// Reached when the last listener leaves and when the group is disabled. Order matters: listeners
// are told first, then the release callbacks run, then the source goes back. The item must be
// owned by a shared_ptr, or shared_from_this throws.
void RenderTextureCanvasItem::Release() {
  // Kept alive while its own callbacks drop the last references to it.
  const auto self = shared_from_this();
  // Cleared before RaiseChange, so listeners still present, as when a group is disabled, are
  // handed a null texture and can let go of the old one.
  _canvasTexture = nullptr;
  _textureUV = Engine::Rect{0, 0, 1, 1};
  RaiseChange();
  // Taken out of the member before the calls: the facade's callback comes back to
  // RemoveOnReleaseCanvasItem on this same item, which would otherwise erase from the list being
  // walked.
  auto onRelease = std::move(_onReleaseCanvasItem);
  _onReleaseCanvasItem.clear();
  for (const auto& [key, callback] : onRelease) {
    if (callback) callback(_canvasName, _id);
  }
  _listeners.clear();
  if (_canvasSource) {
    const auto source = _canvasSource;
    // Cleared before RestorePool, so the item already counts as destroyed when the source's
    // restore callbacks run.
    _canvasSource = {};
    source->RestorePool();
  }
}

// The item does not own its listeners; each must leave before it is deleted. Adding one twice
// gives two entries, two calls per change and the need for two removals. A new listener is not
// told the current texture and has to read it from the item.
RenderTextureCanvasItem& RenderTextureCanvasItem::AddListener(IRenderTextureCanvasEventListener* listener) {
  if (listener) _listeners.push_back(listener);
  return *this;
}

RenderTextureCanvasItem& RenderTextureCanvasItem::RemoveListener(IRenderTextureCanvasEventListener* listener) {
  if (listener) {
    auto it = std::find(_listeners.begin(), _listeners.end(), listener);
    if (it != _listeners.end()) _listeners.erase(it);
  }
  // Only the empty list is tested, not whether an entry was removed. On an item that never had a
  // listener, any call here, even with null, releases it.
  if (!IsDestroyed() && _listeners.empty()) Release();
  return *this;
}

// Keys need not be unique: a second entry under the same key is added beside the first, and both
// run on release in the order they were added.
RenderTextureCanvasItem& RenderTextureCanvasItem::AddOnReleaseCanvasItem(const std::string& key,
                                                                         ReleaseCallback callback) {
  _onReleaseCanvasItem.emplace_back(key, std::move(callback));
  return *this;
}

RenderTextureCanvasItem& RenderTextureCanvasItem::RemoveOnReleaseCanvasItem(const std::string& key) {
  if (key.empty()) return *this;
  auto it = std::find_if(_onReleaseCanvasItem.begin(), _onReleaseCanvasItem.end(),
                         [&](const auto& e) { return e.first == key; });
  // Takes out the first entry under the key only; duplicates stay.
  if (it != _onReleaseCanvasItem.end()) _onReleaseCanvasItem.erase(it);
  return *this;
}

// Passes on what the source reports, without the fit ratio that the stored _offset carries. After
// release it is zero.
Engine::Vector3 RenderTextureCanvasItem::GetOffset(int offsetIndex) const {
  return _canvasSource ? _canvasSource->GetTextureOffset(offsetIndex) : Engine::Vector3{0, 0, 0};
}

// ---- the group ----

RenderTextureCanvasSectionGroup::RenderTextureCanvasSectionGroup() { (void)kRegistered; }
// Copies the component base only. Items, sections and the packer, a unique_ptr that cannot be
// copied, start empty, so a copy needs its own Initialize.
RenderTextureCanvasSectionGroup::RenderTextureCanvasSectionGroup(const RenderTextureCanvasSectionGroup& other)
    : Engine::Component(other) {}
RenderTextureCanvasSectionGroup::~RenderTextureCanvasSectionGroup() = default;

// Both parents must exist before the first source arrives: accepted sources go under one, sections
// taken from the pool under the other.
void RenderTextureCanvasSectionGroup::Awake() {
  _parentCanvasSections = MakeChild(transform(), "parent_canvas_sections");
  _parentCanvasItems = MakeChild(transform(), "parent_canvas_items");
}

// Creates the packer but no sections; those come with the first PackAll. Until this has run,
// AddCanvasSource returns null.
RenderTextureCanvasSectionGroup& RenderTextureCanvasSectionGroup::Initialize(
    const std::string& canvasName, const Engine::Ref<RenderTextureCanvasSectionPool>& canvasItemPool,
    int32_t startSectionGroupSize, int32_t maxSizeSection) {
  _canvasName = canvasName;
  _canvasSectionPool = canvasItemPool;
  _startSectionGroupSize = startSectionGroupSize;
  _maxSizeSection = maxSizeSection;
  _packer = std::make_unique<Packer::RenderTexturePacker>(maxSizeSection);
  return *this;
}

RenderTextureCanvasSectionGroup::ItemPtr RenderTextureCanvasSectionGroup::AddCanvasSource(
    const Engine::Ref<RenderTextureCanvasSource>& canvasSource) {
  return AddCanvasSource(canvasSource, 0, 0);
}

// All checks come before any change to the group or the source. On null the source still belongs
// to the caller, and the facade uses that to send it back to its pool.
RenderTextureCanvasSectionGroup::ItemPtr RenderTextureCanvasSectionGroup::AddCanvasSource(
    const Engine::Ref<RenderTextureCanvasSource>& canvasSource, int32_t fitPixelWidth, int32_t fitPixelHeight) {
  if (!canvasSource) {
    Debug::LogError("RenderTextureCanvas: the canvas source is empty");
    return nullptr;
  }
  // No packer before Initialize or after OnDisable.
  if (!_packer) return nullptr;
  const int32_t u = RenderTextureCanvas::UNIT_PER_PIXEL;
  // A fit size divides by the source's own pixel size: a source without
  // width or height would be scaled by an infinite ratio, refused first.
  const Engine::Vector2 total = canvasSource->TotalSize();
  const int32_t sourceW = RenderTextureCanvasSectionUtility::CalculatePixelOnCanvas(total.x, u, 1);
  const int32_t sourceH = RenderTextureCanvasSectionUtility::CalculatePixelOnCanvas(total.y, u, 1);
  // Only a side with a fit size is a divisor. A source 0.04 units wide rounds to 0 pixels and is
  // refused for fit width 100, yet passes with fit 0x0, where the ratio is simply 1.
  const bool divides = (fitPixelWidth != 0 && sourceW == 0) || (fitPixelHeight != 0 && sourceH == 0) ||
                       (fitPixelWidth == 0 && fitPixelHeight != 0 && sourceH == 0);
  if (divides) {
    Debug::LogError("RenderTextureCanvas: a source without width or height cannot be fitted: " +
                    std::to_string(sourceW) + "x" + std::to_string(sourceH) + " pixels, fit " +
                    std::to_string(fitPixelWidth) + "x" + std::to_string(fitPixelHeight));
    return nullptr;
  }
  const Engine::Vector2Int pixels = RenderTextureCanvasSectionUtility::CalculatePixelSizeOnCanvas(
      canvasSource->TotalSize(), Engine::Vector2Int{fitPixelWidth, fitPixelHeight}, u);
  // The limit itself is excluded: with a section side of 2048, 2047 pixels pass and 2048 are
  // refused.
  if (pixels.x >= _maxSizeSection || pixels.y >= _maxSizeSection) {
    Debug::LogError("RenderTextureCanvas: the source is too large: " + std::to_string(pixels.x) + "x" +
                    std::to_string(pixels.y) + " pixels, a section holds less than " + std::to_string(_maxSizeSection) +
                    " at " + std::to_string(u) + " pixels per unit");
    return nullptr;
  }
  canvasSource->transform()->SetParent(_parentCanvasItems, true);
  // Incremented before use, so the first id is 1 and 0 stays free as the id of an empty handle.
  ++_nextItemId;
  auto item =
      std::make_shared<RenderTextureCanvasItem>(_nextItemId, _canvasName, canvasSource, fitPixelWidth, fitPixelHeight);
  _canvasItems.push_back(item);
  Insert(item);
  return item;
}

// Only takes the item off the list; releasing it is the caller's business. The packer is not told,
// so the freed rectangle stays taken until the delayed repack.
RenderTextureCanvasSectionGroup::ItemPtr RenderTextureCanvasSectionGroup::RemoveCanvasItem(int32_t canvasItemId) {
  auto it = std::find_if(_canvasItems.begin(), _canvasItems.end(),
                         [&](const ItemPtr& item) { return item && item->Id() == canvasItemId; });
  if (it == _canvasItems.end()) return nullptr;
  ItemPtr removed = *it;
  _canvasItems.erase(it);
  StartPackingDelayed();
  return removed;
}

void RenderTextureCanvasSectionGroup::Place(const ItemPtr& item, int32_t sectionIndex, const Engine::Rect& rect) {
  // The index can lie past the end when the section pool gave fewer sections than the packer
  // planned. The item then keeps the texture it had.
  if (sectionIndex < 0 || sectionIndex >= static_cast<int32_t>(_visibleCanvasSections.size())) return;
  const auto& section = _visibleCanvasSections[static_cast<size_t>(sectionIndex)];
  if (!section) return;
  const Engine::Vector3 offset = item->Offset();
  const Engine::Vector3 world =
      section->CanvasPositionToWorldPosition(rect, Engine::Vector2{offset.x, offset.y}, item->Padding());
  item->SetTexture(section->CanvasTexture(), rect, world);
}

// Tries the free space of the current layout first, which leaves the other items where they are.
// Only when that fails is everything packed again.
void RenderTextureCanvasSectionGroup::Insert(const ItemPtr& canvasItem) {
  const auto data = _packer->InsertRenderTextureCanvasItem(
      Packer::RenderTexturePacker::CanvasItem{canvasItem->TotalWidth(), canvasItem->TotalHieght(),
                                              !canvasItem->IsDestroyed()},
      kItemGap);
  // A full layout of size 512 is repacked starting from 1024; a packer still at size 0 starts from
  // _startSectionGroupSize.
  if (!data) {
    // The new item is in the list already: the repack places it with the others.
    PackAll(_packer->Size() < 1 ? _startSectionGroupSize : _packer->Size() * 2);
    return;
  }
  if (data->SectionIndex < 0 || data->SectionIndex >= static_cast<int32_t>(_visibleCanvasSections.size())) return;
  const auto& section = _visibleCanvasSections[static_cast<size_t>(data->SectionIndex)];
  // PackAll may have switched this section off as unused. It has to be active before Place reads
  // its texture, since an inactive section has released it.
  if (section) section->sceneObject()->SetActive(true);
  Place(canvasItem, data->SectionIndex, data->CanvasItemPositionRect);
}

// Lays out the whole list anew in a fixed order: pack, match the number of sections, size them,
// then place the items. Placing comes last because it hands out the sections' textures, and each
// placed item notifies its listeners even if its rectangle is unchanged.
void RenderTextureCanvasSectionGroup::PackAll(int32_t startCanvasSize) {
  if (!_packer) return;
  std::vector<std::optional<Packer::RenderTexturePacker::PackingData>> entries;
  if (!_canvasItems.empty()) {
    std::vector<Packer::RenderTexturePacker::CanvasItem> sizes;
    sizes.reserve(_canvasItems.size());
    // One entry per item, destroyed ones included, so that entries[k] below belongs to
    // _canvasItems[k].
    for (const auto& item : _canvasItems) sizes.push_back({item->TotalWidth(), item->TotalHieght(), !item->IsDestroyed()});
    entries = _packer->PackRenderTextureCanvasItems(sizes, startCanvasSize, kItemGap);
  } else {
    // entries stays empty here, so any section still visible counts as unused below.
    _packer->Clear();
  }

  const size_t n = _packer->Sections().size();
  // Surplus sections leave from the back, which keeps the index of the remaining ones equal to the
  // packer's section index.
  while (_visibleCanvasSections.size() > n) {
    auto section = _visibleCanvasSections.back();
    _visibleCanvasSections.pop_back();
    if (section) {
      section->sceneObject()->SetActive(false);
      if (_canvasSectionPool) _canvasSectionPool->Push(section);
    }
  }
  while (_visibleCanvasSections.size() < n) {
    const size_t i = _visibleCanvasSections.size();
    Engine::Ref<RenderTextureCanvasSection> section = _canvasSectionPool ? _canvasSectionPool->Pop() : nullptr;
    // Without a pool, or when it gives nothing, the group goes on with fewer sections, and Place
    // skips items meant for the others.
    if (!section) break;
    const auto t = section->transform();
    t->SetParent(_parentCanvasSections, false);
    t->localRotation(Engine::Quaternion::identity());
    t->localScale({1, 1, 1});
    section->sceneObject()->SetActive(true);
    // One row, a section's side apart.
    t->localPosition({static_cast<float>(i) * static_cast<float>(_maxSizeSection), 0, 0});
    _visibleCanvasSections.push_back(section);
  }

  const auto& sections = _packer->Sections();
  // After the two loops above there are at most n visible sections, so sections[i] is in range.
  for (size_t i = 0; i < _visibleCanvasSections.size(); ++i) {
    const auto& section = _visibleCanvasSections[i];
    if (!section) continue;
    const bool used = std::any_of(entries.begin(), entries.end(), [&](const auto& e) {
      return e && e->SectionIndex == static_cast<int32_t>(i);
    });
    const int32_t size = RoundEven(sections[i].PositionRect.width);
    if (used) {
      // Sized before it is switched on, so a section coming back starts with the new size.
      section->CanvasSize(size);
      if (!section->sceneObject()->activeSelf()) section->sceneObject()->SetActive(true);
    } else {
      // Inactive: the texture is released and the size waits for the next activation.
      if (section->sceneObject()->activeSelf()) section->sceneObject()->SetActive(false);
      section->CanvasSize(size);
    }
  }

  for (size_t k = 0; k < _canvasItems.size() && k < entries.size(); ++k) {
    // An item the packer found no place for has no entry and keeps its previous texture and
    // rectangle.
    if (entries[k]) Place(_canvasItems[k], entries[k]->SectionIndex, entries[k]->CanvasItemPositionRect);
  }
}

// _isChangeCanvas marks a pending repack, so several removals in one frame lead to a single one.
void RenderTextureCanvasSectionGroup::StartPackingDelayed() {
  if (_isChangeCanvas) return;
  // A disabled group schedules nothing: it is being torn down.
  if (!enabled() || !sceneObject()->activeInHierarchy()) return;
  _isChangeCanvas = true;
  StopPackingDelayed();
  _routinePackingDelayed = StartCoroutine(PackingDelayed());
  // Set after the start without being overwritten: the routine waits for the end of the frame
  // before it clears this flag.
  _routineRunning = true;
}

// Leaves _isChangeCanvas as it is. OnDisable resets it separately, because StartPackingDelayed
// does nothing while it is set.
void RenderTextureCanvasSectionGroup::StopPackingDelayed() {
  if (_routineRunning) StopCoroutine(_routinePackingDelayed);
  _routineRunning = false;
}

Engine::Routine RenderTextureCanvasSectionGroup::PackingDelayed() {
  co_await Engine::WaitForEndOfFrame();
  // 64-bit sums: many large items (or a canvas grown past 46340) would
  // overflow 32 bits and shrink the canvas on a wrapped, negative area.
  int64_t area = 0;
  for (const auto& item : _canvasItems) area += int64_t{item->TotalWidth()} * item->TotalHieght();
  int32_t size = _packer ? _packer->Size() : 0;
  // Shrink while the items would fill at most 70 % of the halved canvas.
  for (;;) {
    // With size 2048, start size 512 and an area of 200000: half is 1024, 70 % of its square is
    // about 734003, so the size drops to 1024. The next half is 512 with about 183500, which is
    // too little, so 1024 stays. With no items the size falls to 512, where the next half is below
    // the start size.
    const int32_t half = size / 2;
    if (half < _startSectionGroupSize) break;
    if (static_cast<float>(area) > static_cast<float>(int64_t{half} * half) * 0.7f) break;
    size = half;
  }
  // Cleared before PackAll: its listeners may disable the group, and StopPackingDelayed must not
  // then stop the routine that is still executing.
  _routineRunning = false;
  PackAll(size);
  _isChangeCanvas = false;
}

// The repack is cancelled and the packer dropped before any item is released. The item list is
// emptied first as well, so a release callback that reaches RemoveCanvasItem finds nothing and
// schedules nothing. Afterwards the group refuses sources until Initialize runs again.
void RenderTextureCanvasSectionGroup::OnDisable() {
  StopPackingDelayed();
  _isChangeCanvas = false;
  _packer.reset();
  _canvasSectionPool = {};
  // A copy: the release callbacks reach back into this group.
  const auto items = std::move(_canvasItems);
  _canvasItems.clear();
  for (const auto& item : items) {
    // Remaining listeners get a null texture here, and the sources are sent back to their pools.
    if (item && !item->IsDestroyed()) item->Release();
  }
}

void RenderTextureCanvasSectionGroup::VisitReferences(Engine::ReferenceVisitor& visitor) {
  visitor(_canvasSectionPool);
  visitor(_visibleCanvasSections);
  visitor(_parentCanvasSections);
  visitor(_parentCanvasItems);
}

}  // namespace CanvasSection

// ---- the handle ----

bool RenderTextureCanvasItemHandler::Live() const { return _canvasItem && !_canvasItem->IsDestroyed(); }
// Still gives the item's id after release; 0 only for a handle without an item.
int32_t RenderTextureCanvasItemHandler::Id() const { return _canvasItem ? _canvasItem->Id() : 0; }
bool RenderTextureCanvasItemHandler::IsOnCanvas() const { return Live(); }
std::shared_ptr<Engine::RenderTexture> RenderTextureCanvasItemHandler::CanvasTexture() const {
  return _canvasItem ? _canvasItem->CanvasTexture() : nullptr;
}
// A released item still answers, with the full rectangle {0, 0, 1, 1} and a null texture, because
// the handle keeps it in memory. The zero rectangle means the handle never had an item.
Engine::Rect RenderTextureCanvasItemHandler::UV() const {
  return _canvasItem ? _canvasItem->UV() : Engine::Rect{0, 0, 0, 0};
}
Engine::Vector4 RenderTextureCanvasItemHandler::Border() const {
  return _canvasItem ? _canvasItem->Border() : Engine::Vector4{0, 0, 0, 0};
}
Engine::Vector3 RenderTextureCanvasItemHandler::GetOffset(int offsetIndex) const {
  return _canvasItem ? _canvasItem->GetOffset(offsetIndex) : Engine::Vector3{0, 0, 0};
}
// Ignored on a released item, so a listener cannot bring it back to life.
RenderTextureCanvasItemHandler& RenderTextureCanvasItemHandler::AddListener(IRenderTextureCanvasEventListener* l) {
  if (Live()) _canvasItem->AddListener(l);
  return *this;
}
// May release the item when the last listener goes. The handle's own pointer keeps the object in
// memory through that call.
RenderTextureCanvasItemHandler& RenderTextureCanvasItemHandler::RemoveListener(IRenderTextureCanvasEventListener* l) {
  if (Live()) _canvasItem->RemoveListener(l);
  return *this;
}
// On a released item the callback is dropped, not called.
RenderTextureCanvasItemHandler& RenderTextureCanvasItemHandler::AddOnReleaseCanvasItem(
    const std::string& key, CanvasSection::RenderTextureCanvasItem::ReleaseCallback cb) {
  if (Live()) _canvasItem->AddOnReleaseCanvasItem(key, std::move(cb));
  return *this;
}
// The facade's own entry is in the same list. Removing it by its key would leave the item on its
// group's list after release.
RenderTextureCanvasItemHandler& RenderTextureCanvasItemHandler::RemoveOnReleaseCanvasItem(const std::string& key) {
  if (Live()) _canvasItem->RemoveOnReleaseCanvasItem(key);
  return *this;
}

// ---- the facade ----

RenderTextureCanvas::RenderTextureCanvas() { (void)kRegistered; }
// As with the group, only the component base is copied; the maps and cached parents start empty.
RenderTextureCanvas::RenderTextureCanvas(const RenderTextureCanvas& other) : Engine::Component(other) {}
RenderTextureCanvas::~RenderTextureCanvas() = default;

// Looks in three steps: the cached facade if enabled, then an enabled one in the scene, then a new
// object. A disabled facade is passed over.
Engine::Ref<RenderTextureCanvas> RenderTextureCanvas::Instance() {
  if (_cachedInstance && _cachedInstance->enabled()) return _cachedInstance;
  for (const auto& found : Engine::FindObjectsOfType<RenderTextureCanvas>()) {
    if (found && found->enabled()) {
      _cachedInstance = found;
      return _cachedInstance;
    }
  }
  auto object = Engine::SceneObject::Create("RenderTextureCanvas");
  _cachedInstance = object->AddComponent<RenderTextureCanvas>();
  return _cachedInstance;
}

// The facade that woke last becomes the cached one, and it starts with no canvases or source
// pools.
void RenderTextureCanvas::Awake() {
  _cachedInstance = Engine::Ref<RenderTextureCanvas>(GetComponent<RenderTextureCanvas>());
  transform()->position({0, kCanvasDepth, 0});
  _sectionGroups.clear();
  _canvasSourcePools.clear();
  _nextSectionGroupPosition = {0, -1024, 0};
}

void RenderTextureCanvas::OnDisable() {
  // Cleared only if it points to this facade, so another one that took over stays in place. It
  // comes before the maps are emptied: from then on, static release calls find no facade and
  // return.
  if (_cachedInstance && _cachedInstance == GetComponent<RenderTextureCanvas>()) _cachedInstance = {};
  _sectionGroups.clear();
  _canvasSourcePools.clear();
}

Engine::Ref<Engine::Transform> RenderTextureCanvas::sectionGroupsParent() {
  if (!_sectionGroupsParent) _sectionGroupsParent = MakeChild(transform(), "section_groups");
  return _sectionGroupsParent;
}

// One pool serves all groups this facade makes, so a section given up by one canvas can be reused
// by another. It starts with no sections.
Engine::Ref<RenderTextureCanvasSectionPool> RenderTextureCanvas::CanvasSectonPool() {
  if (!_canvasSectionPool) {
    _canvasSectionPool =
        RenderTextureCanvasSectionPool::CreateRenderTextureCanvasSectionPool("canvas_section_pool", transform(), 0);
  }
  return _canvasSectionPool;
}

Engine::Ref<Engine::Transform> RenderTextureCanvas::canvasSourcePoolParent() {
  if (!_cachedCanvasSourcePoolParent) _cachedCanvasSourcePoolParent = MakeChild(transform(), "canvas source pool parent");
  return _cachedCanvasSourcePoolParent;
}

// Finds or creates: an unknown name, or one whose stored reference has become empty, gets a new
// group. The caller receives it only after Initialize, so it can accept sources at once.
Engine::Ref<RenderTextureCanvasSectionGroup> RenderTextureCanvas::GetCanvas(const std::string& canvasName) {
  if (canvasName.empty()) {
    Debug::LogError("RenderTextureCanvas: the canvas name is empty");
    return {};
  }
  if (auto it = _sectionGroups.find(canvasName); it != _sectionGroups.end() && it->second) return it->second;
  auto object = Engine::SceneObject::Create("canvas_" + canvasName);
  auto group = object->AddComponent<RenderTextureCanvasSectionGroup>();
  object->transform()->SetParent(sectionGroupsParent(), false);
  group->Initialize(canvasName, CanvasSectonPool(), START_SECTION_GROUP_SIZE, MAX_SECTION_SIZE);
  object->transform()->localPosition(_nextSectionGroupPosition);
  // The first group stands at y -1024, the next at 1024, then 3072. Sections within a group spread
  // along x, so rows one section side apart do not overlap.
  _nextSectionGroupPosition.y += static_cast<float>(MAX_SECTION_SIZE);
  _sectionGroups[canvasName] = group;
  return group;
}

// Looks the name up without creating the canvas, unlike GetCanvas.
bool RenderTextureCanvas::IsExistCanvas(const std::string& canvasName) const {
  if (canvasName.empty()) return false;
  auto it = _sectionGroups.find(canvasName);
  return it != _sectionGroups.end() && it->second;
}

// Keeps one pool per bundle and template, made at the first request: bundle "ui" with template
// "hero" uses the key "ui_hero". The instance it returns carries a callback that leads it back to
// that pool.
Engine::Ref<RenderTextureCanvasSource> RenderTextureCanvas::PopCanvasSource(const std::string& bundleName,
                                                                           const std::string& templateName) {
  if (bundleName.empty() || templateName.empty()) return {};
  const auto kind = BundleKindByName(bundleName);
  // An unknown bundle returns before the pool map is touched, so unlike a failed template it is
  // not remembered.
  if (!kind) return {};
  const std::string key = bundleName + "_" + templateName;
  auto it = _canvasSourcePools.find(key);
  if (it == _canvasSourcePools.end()) {
    Engine::Ref<RenderTextureCanvasSourcePool> pool;
    const auto prototype = Core_::Manager_::Storage_::Pool::LoadBundleAsset(*kind, templateName);
    if (!prototype) {
      Debug::LogError("RenderTextureCanvas: no template " + templateName + " in " + bundleName);
    } else if (const auto source = prototype->GetComponent<RenderTextureCanvasSource>(); !source) {
      Debug::LogError(std::string("RenderTextureCanvas: the template ") + templateName + " has no " +
                      RenderTextureCanvasSource::FullName);
    } else {
      pool = RenderTextureCanvasSourcePool::CreatePool(source, key, canvasSourcePoolParent(), 0);
    }
    // A key that failed is remembered and never loaded again.
    it = _canvasSourcePools.emplace(key, pool).first;
  }
  if (!it->second) return {};
  auto instance = it->second->Pop();
  if (!instance) return {};
  // The callback captures the key and not this facade, which may be gone by then; PushCanvasSource
  // looks up the current one.
  instance->AddOnRestorePool(key, [key](const Engine::Ref<RenderTextureCanvasSource>& source) {
    PushCanvasSource(key, source);
  });
  return instance;
}

// Does nothing when there is no facade or no pool under this name, as after OnDisable has cleared
// both.
void RenderTextureCanvas::PushCanvasSource(const std::string& poolName,
                                           const Engine::Ref<RenderTextureCanvasSource>& canvasSource) {
  if (!_cachedInstance || !canvasSource) return;
  auto it = _cachedInstance->_canvasSourcePools.find(poolName);
  if (it != _cachedInstance->_canvasSourcePools.end() && it->second) it->second->Push(canvasSource);
}

RenderTextureCanvasItemHandler RenderTextureCanvas::AddCanvasSource(const std::string& canvasName,
                                                                    const std::string& bundleName,
                                                                    const std::string& templateName) {
  return AddCanvasSource(canvasName, bundleName, templateName, 0, 0);
}

// The canvas is found or made before the source is fetched, so a request with a bad template name
// can still leave an empty canvas behind. Each failure gives an empty handle.
RenderTextureCanvasItemHandler RenderTextureCanvas::AddCanvasSource(const std::string& canvasName,
                                                                    const std::string& bundleName,
                                                                    const std::string& templateName,
                                                                    int32_t fitPixelWidth, int32_t fitPixelHeight) {
  const auto canvas = Instance();
  const auto group = canvas->GetCanvas(canvasName);
  if (!group) return RenderTextureCanvasItemHandler();
  const auto source = canvas->PopCanvasSource(bundleName, templateName);
  if (!source) {
    Debug::LogError("RenderTextureCanvas: the canvas source is empty");
    return RenderTextureCanvasItemHandler();
  }
  auto item = group->AddCanvasSource(source, fitPixelWidth, fitPixelHeight);
  if (!item) {
    // Refused (too large): the instance goes back to its pool unplaced.
    source->RestorePool();
    return RenderTextureCanvasItemHandler();
  }
  // This callback ties the item's Release to the group's list and so to the delayed repack.
  item->AddOnReleaseCanvasItem(kCanvasReleaseKey, [](const std::string& name, int32_t id) { RemoveCanvasItem(name, id); });
  // The item has no listeners yet and stays on the canvas until one has been added and removed
  // again.
  return RenderTextureCanvasItemHandler(item);
}

void RenderTextureCanvas::RemoveCanvasItem(const std::string& canvasName, int32_t canvasItemId) {
  if (!_cachedInstance || !_cachedInstance->enabled()) return;
  auto it = _cachedInstance->_sectionGroups.find(canvasName);
  if (it == _cachedInstance->_sectionGroups.end() || !it->second) return;
  // During Release the callback list has already been moved out, so this finds nothing. On a
  // direct call the item is taken off the list but not released, and dropping the callback keeps a
  // later Release from looking for it again.
  if (auto removed = it->second->RemoveCanvasItem(canvasItemId)) removed->RemoveOnReleaseCanvasItem(kCanvasReleaseKey);
}

void RenderTextureCanvas::VisitReferences(Engine::ReferenceVisitor& visitor) {
  visitor(_sectionGroupsParent);
  visitor(_canvasSectionPool);
  visitor(_cachedCanvasSourcePoolParent);
}

}  // namespace Zov::Effect::RenderTextureCanvas
