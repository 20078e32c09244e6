#pragma once
// Scenery on the galaxy map. A decoration layer holds placement records
// authored for one sector and repeats them in every sector that is built;
// the sector manager adds single decorations to the main layer at run time
// (the occupation-planet markers). Each decoration is a carrier in the
// culling index and has a scene object, from a pool per asset, only while
// its rectangle is in its layer's view.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/field/carrying.h"
#include "core/field/field_position.h"
#include "core/pool/mono_singleton.h"
#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace Engine {
class Camera;
class SceneObject;
}  // namespace Engine
namespace Vantel::Framework {
template <class T, class TCarrier>
class ObjectPool;
template <class TBase, class TDerived>
class PooledObject;
}  // namespace Vantel::Framework

namespace Zov::Scene::Field::Deco {

// What the map layers ask of the asset services, installed by start-up:
// a template loaded synchronously from a bundle kind (none when it does not
// load), and the text of a data asset of a bundle kind (none when missing).
struct DecoSeams {
  std::function<Engine::Ref<Engine::SceneObject>(const std::string& bundleKind, const std::string& assetName)>
      LoadTemplate;
  std::function<std::optional<std::string>(const std::string& bundleKind, const std::string& assetName)> LoadText;
};
DecoSeams& DecoSeamsOf();

// The bundle kind whose bundle is named `bundleName` (the first in the
// bundle table); none when no kind has that bundle.
std::optional<std::string> BundleKindOfBundle(const std::string& bundleName);

// One placement: which template, its footprint before scaling (x, z), and
// its offset, rotation (degrees) and scale from the sector's world origin.
struct PostData {
  std::string AssetBundleName;
  std::string AssetName;
  Engine::Vector2 Size;
  Engine::Vector3 Position;
  Engine::Vector3 Rotation;
  Engine::Vector3 Scale{1.0f, 1.0f, 1.0f};

  std::string AssetKey() const { return AssetBundleName + "/" + AssetName; }
  Engine::Vector3 WorldScale() const { return Engine::Vector3(Scale.x * Size.x, Scale.y, Scale.z * Size.y); }
  // The footprint in galaxy cells in the sector at `sectorPosition`.
  Engine::Rect LogicalRect(const Zov::FieldPosition& sectorPosition) const;
};

class Carrier : public ICarrying {
 public:
  Carrier(const std::string& prefix, int32_t index, const PostData& postData, const Zov::FieldPosition& sectorPosition);

  PostData PostData_;
  Engine::Vector3 PositionInGalaxy;
  const Engine::Rect& LogicalRect() const { return _logicalRect; }

  const std::string& Id() const override { return _id; }
  int32_t SectorId() const override { return _sectorId; }
  bool IsContained(const Engine::Rect& rect) const override;
  bool IsContains(Engine::Vector2Int locationInGalaxy) const override;

 private:
  Engine::Rect _logicalRect;
  std::string _id;
  int32_t _sectorId = 0;
};
using CarrierPtr = std::shared_ptr<Carrier>;

// One decoration layer: its placement records and the objects it shows.
class Renderer : public Engine::Component {
 public:
  static constexpr const char* FullName = "Zov.Scene.Field.Deco.Renderer";
  using Pool = Vantel::Framework::ObjectPool<Engine::SceneObject, void>;
  using Pooled = Vantel::Framework::PooledObject<Engine::SceneObject, void>;

  Renderer();
  Renderer(const Renderer& other);
  ~Renderer() override;

  // Part of every carrier id of the layer and the filter of its view.
  std::string LayerName;
  // Authoring only: the configuration an editor tool turned into PostDatas.
  std::string ConfigAssetName;
  // Height of the plane the layer's view is taken on.
  float CullingLayer = 0.0f;
  std::vector<PostData> PostDatas;

  // The layer's records for one sector (nothing without records).
  void Build(const Zov::FieldPosition& sectorPosition);
  // One more decoration, indexed after the carriers already held.
  void AddCarrier(const PostData& postData, const Zov::FieldPosition& sectorPosition);
  // Releases decorations that left the view, shows the ones that came in.
  void UpdateCulled(const std::vector<CarrierPtr>& carriers);

  const std::vector<CarrierPtr>& Carriers() const { return _carriers; }
  const std::vector<CarrierPtr>& ActivatedCarriers() const { return _activatedCarriers; }
  // The shown object of a carrier id, or none.
  Engine::Ref<Engine::SceneObject> ShownObject(const std::string& id) const;
  bool HasPool(const std::string& assetKey) const { return _assetPools.count(assetKey) > 0; }

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  void MakePool(const PostData& postData);
  void Add(int32_t index, const PostData& postData, const Zov::FieldPosition& sectorPosition);

  std::vector<CarrierPtr> _carriers;
  std::vector<CarrierPtr> _activatedCarriers;
  std::map<std::string, std::shared_ptr<Pool>> _assetPools;
  std::map<std::string, std::shared_ptr<Pooled>> _activatedPooledObjects;
  std::vector<CarrierPtr> _tempCarrierBuffer;
};

// The decoration layers of the field scene: every active layer on the
// manager's object and its children when it is set up, in hierarchy order.
class Manager : public MonoSingleton<Manager> {
 public:
  static constexpr const char* FullName = "Zov.Scene.Field.Deco.Manager";
  Manager() = default;
  Manager(const Manager& other) : MonoSingleton<Manager>(other), _mainLayer(other._mainLayer) {}

  void Init() override;
  void Release() override;
  void Build(const Zov::FieldPosition& sectorPosition);
  // Culls every layer with a view of its own height.
  void UpdateRenderers(Engine::Camera& camera, const Engine::Camera* uiCamera);
  // The main layer, set in the scene: where run-time decorations go.
  Engine::Ref<Renderer> Main() const { return _mainLayer; }
  const std::vector<Engine::Ref<Renderer>>& Renderers() const { return _decoRenderers; }

  void VisitReferences(Engine::ReferenceVisitor& visitor) override;

  // Set in the scene.
  Engine::Ref<Renderer> _mainLayer;

 private:
  std::vector<Engine::Ref<Renderer>> _decoRenderers;
  std::vector<CarrierPtr> _tempCarrierBuffer;
};

}  // namespace Zov::Scene::Field::Deco
