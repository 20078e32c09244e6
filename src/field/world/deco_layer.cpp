/*
 * Turns placement records into carriers in the culling index and swaps pooled scene objects in and
 * out as those carriers enter and leave the view. Manager::Init gathers the layers, Build gives a
 * sector's records to each of them, and UpdateRenderers culls once per layer and hands the matches
 * to Renderer::UpdateCulled. The sector's quad tree has to exist before Build, because carriers
 * added without one are not stored.
 */
#include "field/world/deco_layer.h"

#include <algorithm>

#include "core/pool/object_pool.h"
#include "core/util/debug/debug.h"
#include "core/util/game/bundle_define.h"
#include "field/world/cull_entities.h"
#include "platform/engine/camera.h"
#include "platform/engine/resettable_static.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/seam.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"

namespace Zov::Scene::Field::Deco {

namespace {
const bool kTypes = [] {
  Engine::TemplateTypes::Register<Renderer>(Renderer::FullName)
      .Field("LayerName", &Renderer::LayerName)
      .Field("ConfigAssetName", &Renderer::ConfigAssetName)
      .Field("CullingLayer", &Renderer::CullingLayer);
  Engine::TemplateTypes::Register<Manager>(Manager::FullName).Field("_mainLayer", &Manager::_mainLayer);
  return true;
}();

DecoSeams& Seams() {
  static Engine::ResettableStatic<DecoSeams> seams("Zov.Scene.Field.Deco.DecoSeams");
  return *seams;
}
void ListDecoSeams(Engine::SeamGroup::Visitor& visitor) {
  const auto& seams = Seams();
  ZOV_SEAM_MEMBER(visitor, seams, LoadTemplate);
  ZOV_SEAM_MEMBER(visitor, seams, LoadText);
}
const Engine::SeamGroup kDecoSeamsGroup("Zov::Scene::Field::Deco::DecoSeamsOf()", &ListDecoSeams, sizeof(DecoSeams),
                                        sizeof(std::function<void()>));

// Compares pointers, not ids: a carrier counts as held only if it is the same object.
bool Holds(const std::vector<CarrierPtr>& list, const CarrierPtr& carrier) {
  return std::find(list.begin(), list.end(), carrier) != list.end();
}
}  // namespace

DecoSeams& DecoSeamsOf() { return Seams(); }

// A matching entry whose kind has no name does not end the search; the loop goes on to the next
// one.
std::optional<std::string> BundleKindOfBundle(const std::string& bundleName) {
  for (const auto& [kind, info] : BundleDefine::_bundleDatas) {
    if (info._bundleName != bundleName) continue;
    if (auto name = BundleDefine::BundleName(kind)) return std::string(*name);
  }
  return std::nullopt;
}

// The record's position is the centre of the footprint, so half the scaled size comes off before
// dividing by the cell size. With cells 10 units wide, Position.x 50, Scale.x 2 and Size.x 30, w
// is 60: the rectangle starts 2 cells right of the sector's location and is 6 cells wide.
Engine::Rect PostData::LogicalRect(const Zov::FieldPosition& sector) const {
  const float g = static_cast<float>(Zov::FieldPosition::GridSize());
  const float w = Scale.x * Size.x;
  const float h = Scale.z * Size.y;
  return Engine::Rect((Position.x - w / 2.0f) / g + static_cast<float>(sector.SectorLocationInGalaxy.x),
                      (Position.z - h / 2.0f) / g + static_cast<float>(sector.SectorLocationInGalaxy.y), w / g, h / g);
}

// PositionInGalaxy is in world units while the rectangle is in cells. Sector 7, prefix "rocks" and
// index 3 give the id "7_deco_rocks_3"; Manager::UpdateRenderers picks out a layer's carriers by
// the prefix inside it.
Carrier::Carrier(const std::string& prefix, int32_t index, const PostData& postData,
                 const Zov::FieldPosition& sectorPosition)
    : PostData_(postData),
      PositionInGalaxy(postData.Position + sectorPosition.SectorWorldPosition),
      _logicalRect(postData.LogicalRect(sectorPosition)),
      _id(std::to_string(sectorPosition.SectorId) + "_deco_" + prefix + "_" + std::to_string(index)),
      _sectorId(sectorPosition.SectorId) {}

bool Carrier::IsContained(const Engine::Rect& rect) const { return RectOverlaps(_logicalRect, rect); }
bool Carrier::IsContains(Engine::Vector2Int cell) const {
  return RectContains(_logicalRect, static_cast<float>(cell.x), static_cast<float>(cell.y));
}

Renderer::Renderer() = default;
Renderer::Renderer(const Renderer& other)
    : Engine::Component(other),
      LayerName(other.LayerName),
      ConfigAssetName(other.ConfigAssetName),
      CullingLayer(other.CullingLayer),
      PostDatas(other.PostDatas) {}
Renderer::~Renderer() = default;

void Renderer::Awake() {
  _carriers.clear();
  _activatedCarriers.clear();
  _activatedPooledObjects.clear();
  _tempCarrierBuffer.clear();
}

// Objects go back to their pools before the map that tracks them is emptied. The pools themselves
// stay, so a later Build needs no second load of the same templates.
void Renderer::OnDisable() {
  for (auto& [id, pooled] : _activatedPooledObjects) {
    if (pooled) pooled->RestoreToPool();
  }
  _activatedPooledObjects.clear();
  _activatedCarriers.clear();
  _carriers.clear();
  _tempCarrierBuffer.clear();
}

void Renderer::MakePool(const PostData& postData) {
  const std::string key = postData.AssetKey();
  // Pools are shared by asset, so later sectors skip the load. A failed load leaves no entry: the
  // carrier is still made, but UpdateCulled passes over it.
  if (_assetPools.count(key)) return;
  const auto kind = BundleKindOfBundle(postData.AssetBundleName);
  if (!kind) {
    ZOV_LOG_WARNING("{0}", "[" + std::string(FullName) + "] : no bundle kind has the bundle \"" + postData.AssetBundleName +
                      "\"; decorations of " + key + " are not shown.");
    return;
  }
  auto source = Engine::CallSeam("Zov::Scene::Field::Deco::DecoSeamsOf().LoadTemplate", Seams().LoadTemplate, *kind,
                                 postData.AssetName);
  if (!source) {
    ZOV_LOG_WARNING("{0}", "[" + std::string(FullName) + "] : the template " + key + " does not load; its decorations are not shown.");
    return;
  }
  _assetPools.emplace(key, std::make_shared<Pool>(source));
}

void Renderer::Add(int32_t index, const PostData& postData, const Zov::FieldPosition& sectorPosition) {
  MakePool(postData);
  auto carrier = std::make_shared<Carrier>(LayerName, index, postData, sectorPosition);
  // The index does not keep carriers alive, so this list must hold the carrier for as long as
  // queries should find it.
  _carriers.push_back(carrier);
  CullEntities::Add(carrier);
}

void Renderer::Build(const Zov::FieldPosition& sectorPosition) {
  // Indices restart at 0 for each sector and the sector id keeps the carrier ids apart, so a
  // second call for the same sector would repeat its ids.
  for (size_t i = 0; i < PostDatas.size(); ++i) Add(static_cast<int32_t>(i), PostDatas[i], sectorPosition);
}

void Renderer::AddCarrier(const PostData& postData, const Zov::FieldPosition& sectorPosition) {
  Add(static_cast<int32_t>(_carriers.size()), postData, sectorPosition);
}

void Renderer::UpdateCulled(const std::vector<CarrierPtr>& carriers) {
  std::vector<CarrierPtr> leaving;
  for (const auto& shown : _activatedCarriers) {
    if (Holds(carriers, shown)) continue;
    auto it = _activatedPooledObjects.find(shown->Id());
    if (it != _activatedPooledObjects.end()) {
      if (it->second) it->second->RestoreToPool();
      _activatedPooledObjects.erase(it);
    }
    // Collected here and erased after the loop, since erasing from _activatedCarriers now would
    // invalidate the iteration.
    leaving.push_back(shown);
  }
  std::erase_if(_activatedCarriers, [&leaving](const CarrierPtr& c) { return Holds(leaving, c); });

  auto layer = transform();
  for (const auto& carrier : carriers) {
    if (!carrier || Holds(_activatedCarriers, carrier)) continue;
    auto pool = _assetPools.find(carrier->PostData_.AssetKey());
    if (pool == _assetPools.end()) continue;
    auto pooled = pool->second->GetPooledObject([layer](const Engine::Ref<Engine::SceneObject>& object) {
      if (object) object->transform()->SetParent(layer, true);
    });
    auto object = pooled ? pooled->Target() : Engine::Ref<Engine::SceneObject>();
    if (!object) continue;
    object->SetActive(true);
    // A pooled object may still have the placement of its last use, so position, rotation and
    // scale are all set again.
    object->transform()->position(carrier->PositionInGalaxy);
    object->transform()->eulerAngles(carrier->PostData_.Rotation);
    object->transform()->localScale(carrier->PostData_.Scale);
    _activatedPooledObjects[carrier->Id()] = pooled;
    _activatedCarriers.push_back(carrier);
  }
}

Engine::Ref<Engine::SceneObject> Renderer::ShownObject(const std::string& id) const {
  auto it = _activatedPooledObjects.find(id);
  return it != _activatedPooledObjects.end() && it->second ? it->second->Target() : Engine::Ref<Engine::SceneObject>();
}

void Manager::Init() {
  MonoSingleton<Manager>::Init();
  _tempCarrierBuffer.clear();
  _decoRenderers = sceneObject()->GetComponentsInChildren<Renderer>(false);
}

void Manager::Release() {
  _decoRenderers.clear();
  MonoSingleton<Manager>::Release();
}

void Manager::Build(const Zov::FieldPosition& sectorPosition) {
  for (auto& layer : _decoRenderers) {
    if (layer) layer->Build(sectorPosition);
  }
}

void Manager::UpdateRenderers(Engine::Camera& camera, const Engine::Camera* uiCamera) {
  for (auto& layer : _decoRenderers) {
    if (!layer) continue;
    const Engine::Rect view = CullEntities::CalcViewRect(CullEntities::CalcFrustum(camera, uiCamera, layer->CullingLayer));
    _tempCarrierBuffer.clear();
    // The culled list is shared and can hold carriers of other kinds and layers; the matches are
    // copied out, so UpdateCulled does not depend on that list staying unchanged.
    for (const auto& c : CullEntities::Culling(view)) {
      auto deco = std::dynamic_pointer_cast<Carrier>(c);
      if (deco && deco->Id().find(layer->LayerName) != std::string::npos) _tempCarrierBuffer.push_back(std::move(deco));
    }
    layer->UpdateCulled(_tempCarrierBuffer);
  }
}

void Manager::VisitReferences(Engine::ReferenceVisitor& visitor) { visitor(_mainLayer); }

}  // namespace Zov::Scene::Field::Deco
