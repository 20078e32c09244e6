/*
 * Sets up the square sections that a canvas renders into, works out where a source must stand to
 * show up in a given part of one, and recycles both sections and sources through pools. A section
 * is taken with Pop, given a CanvasSize and activated by its user; Resize then keeps camera,
 * corner marker and texture in step with that size. Disabling a section resets its size to 0 and
 * releases the texture memory. Both pools copy a template object when they run empty, and both
 * skip pooled references that have gone null.
 */
#include "display/canvas/render_texture_canvas_section.h"

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "display/canvas/render_texture_canvas.h"
#include "platform/engine/camera.h"
#include "platform/engine/layers.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/texture.h"
#include "platform/engine/transform.h"

namespace Zov::Effect::RenderTextureCanvas {

namespace {

// The display offsets of a source template, one text per entry:
// "<x> <y> <z>" and, after a further blank, the entry's tag (free text).
void TextureOffsetsOf(RenderTextureCanvasSource& source, const Engine::TemplateValue& value,
                      const Engine::TemplateResolver& resolver) {
  // Entries are gathered in a local list and moved over at the end, so a malformed entry throws
  // before the source's existing offsets are touched.
  std::vector<TextureOffset> offsets;
  for (const std::string& entry : Engine::TemplateValueAs<std::vector<std::string>>(value, resolver)) {
    std::istringstream in(entry);
    TextureOffset offset;
    // The three numbers are required and the tag is the rest of the line, blanks included: "1 2 0
    // left hand" gives (1, 2, 0) and "left hand", while "1 2 0" leaves the tag empty.
    if (!(in >> offset.Offset.x >> offset.Offset.y >> offset.Offset.z)) {
      throw Engine::TemplateError("texture offset '" + entry + "' is not '<x> <y> <z> [tag]'");
    }
    in >> std::ws;
    std::getline(in, offset.Tag);
    offsets.push_back(std::move(offset));
  }
  source._textureOffsets = std::move(offsets);
}

// The lambda runs once, while the namespace's statics are initialised, and the bool exists only to
// carry that call. The offsets take a custom converter because each entry is text that has to be
// parsed.
const bool kRegistered = [] {
  Engine::TemplateTypes::Register<RenderTextureCanvasSource>(RenderTextureCanvasSource::FullName)
      .Field("_offset", &RenderTextureCanvasSource::_offset)
      .Field("_size", &RenderTextureCanvasSource::_size)
      .Field("_border", &RenderTextureCanvasSource::_border)
      .Field("_padding", &RenderTextureCanvasSource::_padding)
      .Custom("_textureOffsets", &TextureOffsetsOf);
  return true;
}();

void DefaultLocal(const Engine::Ref<Engine::Transform>& t) {
  t->localPosition({0, 0, 0});
  t->localRotation(Engine::Quaternion::identity());
  t->localScale({1, 1, 1});
}

}  // namespace

// ---- the source ----

RenderTextureCanvasSource::RenderTextureCanvasSource() { (void)kRegistered; }

// The fields are copied by hand, so a new field must be added to this list or copies will start
// with its default.
RenderTextureCanvasSource::RenderTextureCanvasSource(const RenderTextureCanvasSource& other)
    : Engine::Component(other),
      _offset(other._offset),
      _size(other._size),
      _border(other._border),
      _padding(other._padding),
      _textureOffsets(other._textureOffsets) {}

// Padding is ordered left, bottom, right, top, so x and z widen the box while y and w heighten it.
// A 100 by 50 box with padding (2, 3, 4, 5) comes to 106 by 58.
Engine::Vector2 RenderTextureCanvasSource::TotalSize() const {
  return {_size.x + _padding.x + _padding.z, _size.y + _padding.y + _padding.w};
}

Engine::Vector3 RenderTextureCanvasSource::GetTextureOffset(int index) const {
  // An index outside the list, including any index into an empty list, means no displacement
  // rather than an error.
  if (index < 0 || index >= static_cast<int>(_textureOffsets.size())) return {0, 0, 0};
  return _textureOffsets[static_cast<size_t>(index)].Offset;
}

void RenderTextureCanvasSource::RestorePool() {
  // Taken first, so a callback that adds another does not run it now.
  auto callbacks = std::move(_onRestorePool);
  // A moved-from vector is valid but its content is unspecified; the clear guarantees that
  // callbacks added from here on start from an empty list.
  _onRestorePool.clear();
  const auto self = GetComponent<RenderTextureCanvasSource>();
  // Callbacks run in the order they were added. Removing a key from inside one does not stop a
  // later one in this run, since removal searches the member list and not this local one.
  for (const auto& [key, callback] : callbacks) {
    if (callback) callback(self);
  }
}

RenderTextureCanvasSource& RenderTextureCanvasSource::AddOnRestorePool(RestoreCallback onRestorePool) {
  return AddOnRestorePool(std::string(), std::move(onRestorePool));
}

RenderTextureCanvasSource& RenderTextureCanvasSource::AddOnRestorePool(const std::string& key,
                                                                      RestoreCallback onRestorePool) {
  // Keys are not checked for duplicates: two callbacks under one key are both kept and both run.
  _onRestorePool.emplace_back(key, std::move(onRestorePool));
  return *this;
}

RenderTextureCanvasSource& RenderTextureCanvasSource::RemoveOnRestorePool(const std::string& key) {
  if (key.empty()) return *this;
  // Only the oldest entry with the key is removed, so a key that was added twice takes two calls.
  auto it = std::find_if(_onRestorePool.begin(), _onRestorePool.end(), [&](const auto& e) { return e.first == key; });
  if (it != _onRestorePool.end()) _onRestorePool.erase(it);
  return *this;
}

namespace CanvasSection {

// ---- the section ----

RenderTextureCanvasSection::RenderTextureCanvasSection(const RenderTextureCanvasSection& other)
    : Engine::Component(other) {}

// Builds the two children that the other methods rely on, the corner marker and the camera. The
// copy constructor carries over none of the section's own fields, so a copied section starts
// without them and gets its own here.
void RenderTextureCanvasSection::Awake() {
  // Holds the world size of one canvas pixel, the inverse of UNIT_PER_PIXEL; Resize and
  // CanvasPositionToWorldPosition multiply pixel counts by it.
  _pixelPerUnit = 1.0f / static_cast<float>(RenderTextureCanvas::UNIT_PER_PIXEL);
  const int ui = Engine::LayerMask::NameToLayer("UI");
  sceneObject()->layer(ui);
  auto leftTop = Engine::SceneObject::Create("left_top");
  leftTop->layer(ui);
  leftTop->transform()->SetParent(transform(), false);
  _transformLeftTop = leftTop->transform();

  auto cameraObject = Engine::SceneObject::Create("canvas_camera");
  auto camera = cameraObject->AddComponent<Engine::Camera>();
  // Clearing to zero alpha leaves the parts of the canvas that no source covers fully transparent.
  camera->clearFlags = Engine::CameraClearFlags::SolidColor;
  camera->backgroundColor = Engine::Color{0, 0, 0, 0};
  camera->cullingMask = static_cast<int>(Engine::LayerMask::GetMask({"UI", "Bone2D"}));
  camera->orthographic = true;
  // A negative near plane: the camera sees the sources at the section's own depth.
  camera->nearClipPlane = -10;
  camera->farClipPlane = 10;
  camera->rect = Engine::Rect{0, 0, 1, 1};
  camera->depth = 0;
  camera->renderingPath = Engine::RenderingPath::UsePlayerSettings;
  // May still be null at this point; Resize assigns the target again once the texture has been
  // created.
  camera->targetTexture = _canvasTexture;
  camera->useOcclusionCulling = false;
  camera->allowHDR = false;
  camera->allowMSAA = false;
  camera->allowDynamicResolution = false;
  cameraObject->transform()->SetParent(transform(), false);
  cameraObject->transform()->localPosition({0, 0, 1});
  cameraObject->layer(sceneObject()->layer());
  _canvasCamera = camera;
}

void RenderTextureCanvasSection::OnEnable() { Resize(); }

// Zeroing the size sends Resize down its release branch. The old size is not remembered, so a
// section that is used again needs a new CanvasSize, set either before or after it is enabled.
void RenderTextureCanvasSection::OnDisable() {
  _canvasSize = 0;
  Resize();
}

void RenderTextureCanvasSection::CanvasSize(int32_t size) {
  if (size == _canvasSize) return;
  _canvasSize = size;
  if (sceneObject()->activeInHierarchy()) Resize();
}

// Applies _canvasSize to camera, marker and texture. The null checks on camera and marker let it
// run before Awake has made them.
void RenderTextureCanvasSection::Resize() {
  const int32_t s = _canvasSize;
  if (s != 0) {
    // An orthographic size is half the visible height, so the view spans exactly the canvas. For
    // 512 pixels at 0.1 units each it is 25.6, and the marker below goes to (-25.6, 25.6, 0).
    if (_canvasCamera) _canvasCamera->orthographicSize = static_cast<float>(s) * 0.5f * _pixelPerUnit;
    if (_transformLeftTop) {
      const float half = static_cast<float>(s) / 2 * _pixelPerUnit;
      _transformLeftTop->localPosition({-half, half, 0});
    }
    if (!_canvasTexture) {
      _canvasTexture = std::make_shared<Engine::RenderTexture>(s, s, 24, Engine::RenderTextureFormat::ARGB32);
      _canvasTexture->useMipMap = false;
      _canvasTexture->autoGenerateMips = false;
    }
    // The camera lets go of the texture before it is released, and the dimensions change only
    // while it is released. The same object is created again, so pointers obtained from
    // CanvasTexture() keep referring to the current texture.
    if (_canvasTexture->IsCreated()) {
      if (_canvasCamera) _canvasCamera->targetTexture = nullptr;
      _canvasTexture->Release();
    }
    _canvasTexture->width(s);
    _canvasTexture->height(s);
    _canvasTexture->Create();
    if (_canvasCamera) _canvasCamera->targetTexture = _canvasTexture;
    return;
  }
  // Detached first, so that the camera is not left pointing at a released texture.
  if (_canvasCamera) _canvasCamera->targetTexture = nullptr;
  // The texture object stays for reuse.
  if (_canvasTexture) _canvasTexture->Release();
}

// Takes the rectangle's centre, scales it to world units from the top-left corner and flips y,
// because canvas y runs down and world y up. Offset and padding are already in world units; uneven
// padding moves the content off centre by half the difference. With 512 pixels at 0.1, no offset
// and no padding, the rectangle (0.25, 0, 0.5, 0.25) has its centre at (25.6, -6.4) from the
// corner, which is (0, 19.2) in the section's own space.
Engine::Vector3 RenderTextureCanvasSection::CanvasPositionToWorldPosition(const Engine::Rect& r, Engine::Vector2 offset,
                                                                         Engine::Vector4 padding) const {
  const float s = static_cast<float>(_canvasSize);
  const float u = _pixelPerUnit;
  const float x = u * (r.x + r.width / 2) * s - offset.x + (padding.x - padding.z) / 2;
  const float y = u * (r.y + r.height / 2) * (-s) - offset.y + (padding.y - padding.w) / 2;
  // Before Awake there is no marker, and the result stays relative to the corner.
  if (!_transformLeftTop) return {x, y, 0};
  return _transformLeftTop->TransformPoint({x, y, 0});
}

void RenderTextureCanvasSection::VisitReferences(Engine::ReferenceVisitor& visitor) {
  visitor(_transformLeftTop);
  visitor(_canvasCamera);
}

// ---- the section pool ----

Engine::Ref<RenderTextureCanvasSectionPool> RenderTextureCanvasSectionPool::CreateRenderTextureCanvasSectionPool(
    const std::string& poolName, const Engine::Ref<Engine::Transform>& parent, int32_t preloadCount) {
  auto resource = Engine::SceneObject::Create("CanvasSection");
  // Switched off before the section is added, so the template does not serve as a live section
  // itself; it is only there to be copied.
  resource->SetActive(false);
  auto section = resource->AddComponent<RenderTextureCanvasSection>();
  auto object = Engine::SceneObject::Create(poolName.empty() ? "RenderTextureCanvasSectionPool" : poolName);
  auto pool = object->AddComponent<RenderTextureCanvasSectionPool>();
  object->transform()->SetParent(parent, false);
  DefaultLocal(object->transform());
  pool->Initialize(section, preloadCount);
  return pool;
}

RenderTextureCanvasSectionPool& RenderTextureCanvasSectionPool::Initialize(
    const Engine::Ref<RenderTextureCanvasSection>& resource, int32_t capacity) {
  // Without a template the pool stays empty and Pop returns an empty reference.
  if (!resource) return *this;
  _resource = resource->sceneObject();
  _resource->transform()->SetParent(transform(), false);
  DefaultLocal(_resource->transform());
  _capacity = capacity;
  // A negative capacity would turn into a huge size_t and make reserve throw, hence the lower
  // bound of 0.
  _pooledCanvasSections.reserve(static_cast<size_t>(std::max(0, capacity)));
  std::vector<Engine::Ref<RenderTextureCanvasSection>> queue;
  // All sections are popped before the first is pushed back. Pushing each one straight away would
  // make the next Pop return that same section, and a capacity of 3 would yield a single copy.
  for (int32_t i = 0; i < capacity; ++i) queue.push_back(Pop());
  for (const auto& section : queue) Push(section);
  return *this;
}

// Hands out the most recently pushed section, or a fresh copy when none is left. Activating and
// placing it is up to the caller.
Engine::Ref<RenderTextureCanvasSection> RenderTextureCanvasSectionPool::Pop() {
  if (!_resource) return {};
  while (!_pooledCanvasSections.empty()) {
    auto top = _pooledCanvasSections.back();
    _pooledCanvasSections.pop_back();
    if (top) return top;
  }
  // The copy is inactive, like its template.
  auto copy = Engine::Instantiate(_resource);
  ++_nextId;
  copy->name(_resource->name() + " " + std::to_string(_nextId));
  return copy->GetComponent<RenderTextureCanvasSection>();
}

// Expects a section that is not already pooled, since the stack is not searched for duplicates.
void RenderTextureCanvasSectionPool::Push(const Engine::Ref<RenderTextureCanvasSection>& pushCanvasSection) {
  if (!pushCanvasSection) return;
  pushCanvasSection->sceneObject()->SetActive(false);
  pushCanvasSection->transform()->SetParent(transform(), true);
  _pooledCanvasSections.push_back(pushCanvasSection);
}

// The template is kept, so a later Pop still works and makes new copies.
void RenderTextureCanvasSectionPool::OnDisable() { _pooledCanvasSections.clear(); }

void RenderTextureCanvasSectionPool::VisitReferences(Engine::ReferenceVisitor& visitor) {
  visitor(_pooledCanvasSections);
  visitor(_resource);
}

}  // namespace CanvasSection

namespace Storage {

// ---- the source pool ----

void RenderTextureCanvasSourcePool::Awake() {
  auto parked = Engine::SceneObject::Create("pooled_parent");
  parked->transform()->SetParent(transform(), false);
  DefaultLocal(parked->transform());
  parked->SetActive(false);
  _pooledCanvasSourcesParent = parked->transform();
}

Engine::Ref<RenderTextureCanvasSourcePool> RenderTextureCanvasSourcePool::CreatePool(
    const Engine::Ref<RenderTextureCanvasSource>& instantiateSource, const std::string& poolName,
    const Engine::Ref<Engine::Transform>& parent, int32_t preloadCount) {
  auto object = Engine::SceneObject::Create(poolName);
  auto pool = object->AddComponent<RenderTextureCanvasSourcePool>();
  object->transform()->SetParent(parent, false);
  DefaultLocal(object->transform());
  pool->Initialize(instantiateSource, preloadCount);
  return pool;
}

RenderTextureCanvasSourcePool& RenderTextureCanvasSourcePool::Initialize(
    const Engine::Ref<RenderTextureCanvasSource>& resource, int32_t capacity) {
  if (!resource) return *this;
  _resource = resource->sceneObject();
  _capacity = capacity;
  // Sources already pooled count towards the capacity, so a repeated call only tops the pool up.
  while (static_cast<int32_t>(_pooledCanvasSources.size()) < capacity) {
    const size_t before = _pooledCanvasSources.size();
    Create();
    // Create adds nothing when the copy fails or has no source component; without this exit the
    // loop would never end.
    if (_pooledCanvasSources.size() == before) break;
  }
  return *this;
}

void RenderTextureCanvasSourcePool::Create() {
  if (!_resource) return;
  auto copy = Engine::Instantiate(_resource, _pooledCanvasSourcesParent, false);
  if (!copy) return;
  ++_nextId;
  copy->name(_resource->name() + " (" + std::to_string(_nextId) + ")");
  if (auto source = copy->GetComponent<RenderTextureCanvasSource>()) _pooledCanvasSources.push_back(source);
}

// A source comes out still attached to the parked parent, so it stays hidden until the caller
// moves it elsewhere.
Engine::Ref<RenderTextureCanvasSource> RenderTextureCanvasSourcePool::Pop() {
  if (!_resource) return {};
  while (true) {
    if (_pooledCanvasSources.empty()) Create();
    // Still empty right after Create means that no copy can be made, so the search ends here.
    if (_pooledCanvasSources.empty()) return {};
    auto top = _pooledCanvasSources.back();
    _pooledCanvasSources.pop_back();
    if (top) return top;
  }
}

void RenderTextureCanvasSourcePool::Push(const Engine::Ref<RenderTextureCanvasSource>& pushCanvasSource) {
  if (!pushCanvasSource) return;
  pushCanvasSource->transform()->SetParent(_pooledCanvasSourcesParent, true);
  _pooledCanvasSources.push_back(pushCanvasSource);
}

// Drops the template too, unlike the section pool: Pop returns an empty reference until Initialize
// is called again.
void RenderTextureCanvasSourcePool::OnDisable() {
  _resource = {};
  _pooledCanvasSources.clear();
}

void RenderTextureCanvasSourcePool::VisitReferences(Engine::ReferenceVisitor& visitor) {
  visitor(_pooledCanvasSources);
  visitor(_resource);
  visitor(_pooledCanvasSourcesParent);
}

}  // namespace Storage

}  // namespace Zov::Effect::RenderTextureCanvas
