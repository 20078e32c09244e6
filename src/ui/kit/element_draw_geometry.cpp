/*
 * Mirrors a widget's vertices into a private mesh that is drawn with the material of the widget's
 * batch. Awake creates the mesh and sets the widget's change and write callbacks; Update then sets
 * or clears the render hook as the widget gains or loses its draw call. From there the widget
 * drives the work: a change only raises a flag, and the next render copies material, sorting and
 * clip values and rebuilds the mesh if the flag is up. The index arrays are shared by all
 * elements, because they depend on the vertex count alone.
 */
#include "ui/kit/element_draw_geometry.h"

#include <algorithm>
#include <array>

#include "platform/engine/matrix4x4.h"
#include "platform/engine/resettable_static.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/widgets/panel.h"

namespace DevKit_::DrawGeometry_ {

namespace {

using IndexCache = std::vector<std::shared_ptr<const std::vector<int>>>;

IndexCache& Cache() {
  static Engine::ResettableStatic<IndexCache> cache("DevKit_.DrawGeometry_.ElementDrawGeometry");
  return *cache;
}

// Looked up once by name. The toolkit's shaders number their clips 0 to 3.
struct PropertyIds {
  std::array<int, 4> clipRange;
  std::array<int, 4> clipArgs;
  int panelWorldToLocal;
};

// Built on the first call rather than at program start, then kept for the life of the process.
const PropertyIds& Ids() {
  static const PropertyIds ids{
      {Engine::PropertyToID("_ClipRange0"), Engine::PropertyToID("_ClipRange1"), Engine::PropertyToID("_ClipRange2"),
       Engine::PropertyToID("_ClipRange3")},
      {Engine::PropertyToID("_ClipArgs0"), Engine::PropertyToID("_ClipArgs1"), Engine::PropertyToID("_ClipArgs2"),
       Engine::PropertyToID("_ClipArgs3")},
      Engine::PropertyToID("_PanelWorldToLocal")};
  return ids;
}

// In the batch the widget is written white and fully transparent.
void WriteTransparent(std::vector<Engine::Color>& colors) {
  for (Engine::Color& c : colors) c = Engine::Color{1, 1, 1, 0};
}

}  // namespace

// Copies the component base only. Mesh, property block, references and the material callback start
// out empty, so a copy does not draw into its source's mesh; Awake gives it its own.
ElementDrawGeometry::ElementDrawGeometry(const ElementDrawGeometry& other) : Engine::Component(other) {}

const IndexCache& ElementDrawGeometry::IndexBufferCache() { return Cache(); }

// The size alone identifies an array, because the quad pattern is fixed: 8 vertices give the 12
// indices 2,1,0, 0,3,2, 6,5,4, 4,7,6. Callers must therefore pass matching counts, six indices for
// every four vertices.
std::shared_ptr<const std::vector<int>> ElementDrawGeometry::GetIndexBuffer(int vertexCount, int indexCount) {
  IndexCache& cache = Cache();
  for (const auto& indices : cache) {
    if (static_cast<int>(indices->size()) == indexCount) return indices;
  }
  auto built = std::make_shared<std::vector<int>>();
  built->reserve(static_cast<size_t>(std::max(indexCount, 0)));
  for (int v = 0; v < vertexCount; v += 4) built->insert(built->end(), {v + 2, v + 1, v, v, v + 3, v + 2});
  // The oldest array leaves first. Elements still drawing with it hold their own share, so it
  // stays alive for them.
  if (static_cast<int>(cache.size()) > MAX_INDEX_BUFFER_CACHE) cache.erase(cache.begin());
  cache.push_back(built);
  return built;
}

void ElementDrawGeometry::VisitReferences(Engine::ReferenceVisitor& visitor) {
  visitor(_meshRenderer);
  visitor(_meshFilter);
  visitor(_targetWidget);
}

void ElementDrawGeometry::Awake() {
  _meshFilter = GetComponent<Engine::MeshFilter>();
  if (!_meshFilter) _meshFilter = sceneObject()->AddComponent<Engine::MeshFilter>();
  _meshRenderer = GetComponent<Engine::MeshRenderer>();
  if (!_meshRenderer) _meshRenderer = sceneObject()->AddComponent<Engine::MeshRenderer>();
  _mesh = std::make_shared<Engine::Mesh>();
  _materialPropertyBlock = std::make_shared<Engine::MaterialPropertyBlock>();
  _lists.Clear();
  _isRefreshGeometry = false;
  _meshFilter->mesh = _mesh;
  _targetWidget = GetComponent<Widgets::Widget>();
  if (_targetWidget) {
    Engine::Ref<ElementDrawGeometry> self(this);
    // Only raises the flag, so many changes before one render cost a single rebuild.
    _targetWidget->onChange = [self] {
      if (self) self->RefreshGeometry();
    };
    _targetWidget->onCustomWrite = &WriteTransparent;
  }
}

void ElementDrawGeometry::Update() { UpkeepRenderHook(); }

void ElementDrawGeometry::UpkeepRenderHook() {
  if (!_targetWidget) return;
  const std::optional<Widgets::DrawCall> call = _targetWidget->drawCall();
  const bool hooked = static_cast<bool>(_targetWidget->onRender);
  // Nothing to do while hook and draw call agree: both there or both gone.
  if (hooked == call.has_value()) return;
  if (!call) {
    _targetWidget->onRender = nullptr;
    // Without a draw call the batch's material must not stay on the renderer, or the mesh would go
    // on drawing outside any batch.
    if (_meshRenderer) _meshRenderer->material.reset();
    return;
  }
  if (_meshRenderer) {
    _meshRenderer->shadowCastingMode = call->shadowCastingMode;
    _meshRenderer->receiveShadows = call->receiveShadows;
  }
  Engine::Ref<ElementDrawGeometry> self(this);
  _targetWidget->onRender = [self](const Widgets::DrawCall& drawCall) {
    if (self) self->Render(drawCall);
  };
}

void ElementDrawGeometry::Render(const Widgets::DrawCall& call) {
  // A disabled element keeps its mesh and material empty.
  if (!_meshRenderer || !isActiveAndEnabled()) return;
  if (!_meshRenderer->material || _meshRenderer->material != call.material) {
    // Runs before the assignment, so the callback can still reach the old material through
    // meshRenderer().
    if (_onChangeMaterial) _onChangeMaterial();
    _meshRenderer->material = call.material;
    _meshRenderer->sortingLayerName = call.sortingLayerName;
    _meshRenderer->sortingOrder = call.sortingOrder;
  }
  Engine::Ref<Widgets::Panel> panel = _targetWidget ? _targetWidget->panel() : Engine::Ref<Widgets::Panel>();
  const int clips = panel ? panel->clipCount() : 0;
  if (clips >= 1 && call.properties) {
    const PropertyIds& ids = Ids();
    // The id arrays hold four entries, so clips past the fourth are not read.
    for (int i = 0; i < std::min(clips, 4); ++i) {
      if (i == 0) call.properties->SetMatrix(ids.panelWorldToLocal, panel->transform()->worldToLocalMatrix());
      if (call.properties->HasVector(ids.clipRange[i])) {
        _materialPropertyBlock->SetVector(ids.clipRange[i], call.properties->GetVector(ids.clipRange[i]));
      }
      if (call.properties->HasVector(ids.clipArgs[i])) {
        _materialPropertyBlock->SetVector(ids.clipArgs[i], call.properties->GetVector(ids.clipArgs[i]));
      }
    }
  }
  // Handed over on every render, so values a caller put into the block show from the next one.
  _meshRenderer->SetPropertyBlock(*_materialPropertyBlock);
  if (_isRefreshGeometry) {
    // Cleared before the rebuild, so a change notice raised during it stays pending for the next
    // render.
    _isRefreshGeometry = false;
    RebuildMesh();
  }
}

void ElementDrawGeometry::RebuildMesh() {
  if (!_targetWidget || !_mesh) return;
  _lists.Clear();
  // The mesh shows the widget's real colours: written without the
  // transparent write.
  auto customWrite = std::move(_targetWidget->onCustomWrite);
  // A moved-from function has an unspecified state, so it is emptied explicitly before the write.
  _targetWidget->onCustomWrite = nullptr;
  _targetWidget->WriteGeometry(_lists);
  _targetWidget->onCustomWrite = std::move(customWrite);

  Engine::Ref<Widgets::Panel> panel = _targetWidget->panel();
  if (panel) {
    // The written positions are in the panel's space, while the mesh is drawn at the widget's
    // transform, so they go through world space into the widget's.
    const Engine::Matrix4x4 toLocal =
        _targetWidget->transform()->worldToLocalMatrix() * panel->transform()->localToWorldMatrix();
    for (Engine::Vector3& p : _lists.positions) p = toLocal.MultiplyPoint3x4(p);
  }

  const int vertexCount = static_cast<int>(_lists.positions.size());
  const int indexCount = vertexCount / 2 * 3;
  bool newIndices = !_cachedIndexBuffer || static_cast<int>(_cachedIndexBuffer->size()) != indexCount;
  if (vertexCount != _mesh->vertexCount()) {
    _mesh->Clear();
    // Clear also drops the triangles, so they have to be set again even when the cached array has
    // the right size.
    newIndices = true;
  }
  _mesh->vertices = _lists.positions;
  _mesh->uv = _lists.uvs;
  _mesh->colors = _lists.colors;
  const size_t n = _lists.positions.size();
  // The optional channels count only with one entry per vertex; otherwise an empty list replaces
  // what the mesh had.
  _mesh->uv2 = _lists.uv2.size() == n ? _lists.uv2 : std::vector<Engine::Vector2>();
  _mesh->normals = _lists.normals.size() == n ? _lists.normals : std::vector<Engine::Vector3>();
  _mesh->tangents = _lists.tangents.size() == n ? _lists.tangents : std::vector<Engine::Vector4>();
  if (newIndices) {
    _cachedIndexBuffer = GetIndexBuffer(vertexCount, indexCount);
    _mesh->triangles = _cachedIndexBuffer;
  }
  _mesh->RecalculateBounds();
}

void ElementDrawGeometry::OnDisable() {
  // The hook may stay if the widget still has its draw call; Render then returns early while this
  // element is disabled.
  UpkeepRenderHook();
  if (_materialPropertyBlock) _materialPropertyBlock->Clear();
  if (_mesh) _mesh->Clear();
  if (_meshRenderer) _meshRenderer->material.reset();
  _cachedIndexBuffer.reset();
  _isRefreshGeometry = false;
  _lists.Clear();
}

// Gives up this element's share and the filter's. The mesh lives on only while someone who took it
// from mesh() holds it.
void ElementDrawGeometry::OnDestroy() {
  _materialPropertyBlock.reset();
  _mesh.reset();
  if (_meshFilter) _meshFilter->mesh.reset();
}

}  // namespace DevKit_::DrawGeometry_
