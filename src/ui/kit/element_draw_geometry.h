#pragma once
// Draws one widget's geometry through a mesh renderer of its own instead of
// through its panel's batch, so the widget can take per-object shader values
// (a property block) while keeping its place in the panel: the batch's
// material, sorting and clipping. In the batch the widget's vertices are
// written fully transparent, so only this mesh shows.
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/mesh.h"
#include "platform/widgets/widget.h"

namespace DevKit_::DrawGeometry_ {

class ElementDrawGeometry : public Engine::Component {
 public:
  static constexpr const char* FullName = "DevKit_.DrawGeometry_.ElementDrawGeometry";
  static constexpr int MAX_INDEX_BUFFER_CACHE = 10;

  ElementDrawGeometry() = default;
  ElementDrawGeometry(const ElementDrawGeometry& other);

  // The mesh is rebuilt at the next render of the batch.
  void RefreshGeometry() { _isRefreshGeometry = true; }
  Engine::MaterialPropertyBlock& GetMaterialPropertyBlock() { return *_materialPropertyBlock; }
  // Run before the element switches to another material.
  void SetOnChangeMaterial(std::function<void()> callback) { _onChangeMaterial = std::move(callback); }

  const std::shared_ptr<Engine::Mesh>& mesh() const { return _mesh; }
  Engine::Ref<Engine::MeshRenderer> meshRenderer() const { return _meshRenderer; }
  bool isRefreshGeometry() const { return _isRefreshGeometry; }
  // The index arrays shared by all elements, oldest first.
  static const std::vector<std::shared_ptr<const std::vector<int>>>& IndexBufferCache();
  static std::shared_ptr<const std::vector<int>> GetIndexBuffer(int vertexCount, int indexCount);

  void VisitReferences(Engine::ReferenceVisitor& visitor) override;

 protected:
  void Awake() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void UpkeepRenderHook();
  void Render(const Widgets::DrawCall& call);
  void RebuildMesh();

  Engine::Ref<Engine::MeshRenderer> _meshRenderer;
  Engine::Ref<Engine::MeshFilter> _meshFilter;
  std::shared_ptr<Engine::Mesh> _mesh;
  Engine::Ref<Widgets::Widget> _targetWidget;
  std::shared_ptr<Engine::MaterialPropertyBlock> _materialPropertyBlock;
  std::shared_ptr<const std::vector<int>> _cachedIndexBuffer;
  bool _isRefreshGeometry = false;
  Widgets::WidgetGeometry _lists;
  std::function<void()> _onChangeMaterial;
};

}  // namespace DevKit_::DrawGeometry_
