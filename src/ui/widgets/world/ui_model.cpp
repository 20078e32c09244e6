/*
 * Hands out shared stages by key and keeps them in one row. A Get call first tries Reuse, which
 * adds a use to the stage filed under the key; failing that it builds a stage, gives it the next
 * id and a model, and lets Register file and place it. A map per kind leads from key to id and one
 * common map from id to stage, so an id has to enter and leave both together. Each stage a Get
 * call returns carries one use for ReleaseTexture to take back. The static calls reach the manager
 * through the record behind State.
 */
#include "ui/widgets/world/ui_model.h"

#include <string>

#include "core/util/scene/scene_object_extension.h"
#include "data/tables/commander_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/ship_tables.h"
#include "display/adapter_component.h"
#include "display/atlas_define.h"
#include "display/material_manager.h"
#include "platform/engine/resettable_static.h"
#include "platform/engine/seam.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "ui/framework/sprite_cache.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_model_loaders.h"
#include "ui/framework/ui_roots.h"
#include "ui/widgets/world/ui_model_item.h"
#include "ui/widgets/world/world_seams.h"

namespace Zov::Scene::Ui::Content {

namespace {

struct ManagerState {
  Engine::Ref<UiModel> instance;
  bool isDestroyed = true;
};

// Returned by reference, so what Awake and OnDisable write is what the static calls read next.
ManagerState& State() {
  static Engine::ResettableStatic<ManagerState> state("Zov.Scene.Ui.Content.UiModel");
  return *state;
}

// A model instance made for a stage: on the stages' layer, at the pivot, at
// the stages' scale.
void PrepareForStage(const Engine::Ref<Engine::SceneObject>& instance) {
  // Every child needs the layer, because a stage's camera draws nothing outside it.
  Vantel::Framework::Extension::SceneObjectExtension::SetLayerRecursively(instance, UIModelItem::kLayerName);
  instance->transform()->localPosition({0, 0, 0});
  instance->transform()->localScale({UiModel::kModelScale, UiModel::kModelScale, UiModel::kModelScale});
}

Engine::Ref<Engine::SceneObject> LoadTemplate(BundleDefine::bundleKind kind, const std::string& assetName) {
  return ZOV_CALL_SEAM(SpriteCacheSeamsOf().LoadAsset, kind, assetName);
}

}  // namespace

UiModel::~UiModel() = default;

bool UiModel::IsDestroyed() { return State().isDestroyed; }

UiModel& UiModel::Instance() {
  auto& state = State();
  if (!state.instance) {
    auto object = Engine::SceneObject::Create(kObjectName);
    auto manager = object->AddComponent<UiModel>();
    // Awake names the manager; an inactive scene gives it no Awake yet.
    if (!state.instance) state.instance = manager;
  }
  return *state.instance.Get();
}

// Starts an empty row with ids from 1 again, so two managers can give the same id to different
// stages; ReleaseTexture compares the stage itself for that reason.
void UiModel::Awake() {
  auto& state = State();
  state.isDestroyed = false;
  state.instance = Engine::Ref<UiModel>(this);
  _captainModelDic.clear();
  _commanderModelDic.clear();
  _shipModelDic.clear();
  _lobbyModuleModelDic.clear();
  _modelDic.clear();
  _modelId = 1;
  const auto controllable = UI_::Controllable();
  transform()->SetParent(controllable ? controllable->transform() : Engine::Ref<Engine::Transform>(), false);
  // Set after the parent, so the row's coordinates are measured from the parent's own origin.
  transform()->localPosition({0, 0, 0});
  transform()->localScale({1, 1, 1});
  transform()->localRotation(Engine::Quaternion());
}

void UiModel::OnDisable() {
  _captainModelDic.clear();
  _commanderModelDic.clear();
  _shipModelDic.clear();
  _modelDic.clear();
  auto& state = State();
  state.isDestroyed = true;
  if (state.instance.Unchecked() == this) state.instance = {};
}

// A stage destroyed other than by ReleaseTexture (a screen or a scene
// unload took it) leaves its id behind: forgotten, it holds no place in the
// row and its key gets a new stage.
bool UiModel::ForgetDestroyedStages() {
  bool forgot = false;
  for (auto it = _modelDic.begin(); it != _modelDic.end();) {
    // A reference whose object was destroyed tests false, so living stages are passed over here.
    if (it->second) {
      ++it;
      continue;
    }
    // The id is copied out because the erase below ends the entry. It sits in one kind's map at
    // most, and the calls for the other kinds find nothing.
    const int32_t id = it->first;
    ForgetFirst(_captainModelDic, id);
    ForgetFirst(_commanderModelDic, id);
    ForgetFirst(_shipModelDic, id);
    ForgetFirst(_lobbyModuleModelDic, id);
    it = _modelDic.erase(it);
    forgot = true;
  }
  return forgot;
}

// Dead stages are forgotten before the lookup, since that may remove entries from the very map
// `kindMap` refers to. An empty result tells the caller to build a new stage; any other result
// already has its use counted.
template <class Key>
Engine::Ref<UIModelItem> UiModel::Reuse(const std::map<Key, int32_t>& kindMap, const Key& key) {
  if (ForgetDestroyedStages()) Reposition();
  const auto found = kindMap.find(key);
  if (found == kindMap.end()) return {};
  const auto item = _modelDic.find(found->second);
  if (item == _modelDic.end() || !item->second) return {};
  item->second->AddReference();
  return item->second;
}

// The stage must already have been given the current `_modelId` by SetModel or SetModelAsync,
// because the same number is filed here and only then advanced. With an empty row and the next id
// 1, the first stage is filed as 1 at x = 0 with one use, and the second as 2 at x = 780.
template <class Key>
Engine::Ref<UIModelItem> UiModel::Register(std::map<Key, int32_t>& kindMap, const Key& key,
                                           const Engine::Ref<UIModelItem>& item) {
  item->AddReference();
  kindMap[key] = _modelId;
  _modelDic[_modelId] = item;
  // The stage is in the map by now, so this call gives it its place too.
  Reposition();
  ++_modelId;
  return item;
}

// The maps are ordered by key, so finding an id means walking the entries. The return right after
// the erase matters: the iterator is no longer valid for another step.
template <class Key>
void UiModel::ForgetFirst(std::map<Key, int32_t>& kindMap, int32_t modelId) {
  for (auto it = kindMap.begin(); it != kindMap.end(); ++it) {
    if (it->second == modelId) {
      kindMap.erase(it);
      return;
    }
  }
}

Engine::Ref<UIModelItem> UiModel::GetCaptainTexture(const std::string& captainIcon) {
  auto& m = Instance();
  if (auto kept = m.Reuse(m._captainModelDic, captainIcon)) return kept;
  auto item = Engine::SceneObject::Create(captainIcon)->AddComponent<UIModelItemILust>();
  // AddComponent comes first because the stage's Awake builds the pivot the illustration will hang
  // under. The stage is returned at once and its illustration may arrive later, so a caller can
  // meet an empty stage.
  item->SetModelAsync(m._modelId, Utility::CaptainModel::LoadObservable(captainIcon), m.transform());
  return m.Register(m._captainModelDic, captainIcon, item);
}

Engine::Ref<UIModelItem> UiModel::GetCommanderTexture(const std::string& commanderIcon) {
  auto& m = Instance();
  if (auto kept = m.Reuse(m._commanderModelDic, commanderIcon)) return kept;
  // Checked before anything is created, so an unknown icon leaves no object behind and uses up no
  // id.
  if (!Table::Manager::commander_list.GetItem(commanderIcon)) return {};
  auto item = Engine::SceneObject::Create(commanderIcon)->AddComponent<UIModelItemILust>();
  item->SetModelAsync(m._modelId, Utility::CommanderModel::LoadObservable(commanderIcon), m.transform());
  return m.Register(m._commanderModelDic, commanderIcon, item);
}

Engine::Ref<UIModelItem> UiModel::GetShipTexture(int32_t shipDataKey) {
  auto& m = Instance();
  if (auto kept = m.Reuse(m._shipModelDic, shipDataKey)) return kept;
  const auto* row = Table::Manager::unit_ship.GetItem(shipDataKey);
  if (!row) return {};
  // A missing row or template ends the call before a stage exists; the row and the id counter stay
  // as they were.
  const auto shipTemplate = LoadTemplate(BundleDefine::bundleKind::lobbyship, row->PREFAB);
  if (!shipTemplate) return {};
  // The stage gets a copy of its own, which it may change and later destroy without touching the
  // template.
  auto instance = Engine::Instantiate(shipTemplate);
  // A model with an adapter is put together from parts; one without gets its material from the
  // ship atlas named by its table row.
  if (const auto adapter = instance->GetComponent<Display::Combination::AdapterComponent>()) {
    adapter->MakeCombine(instance->transform());
  } else {
    Zov::Utility::Matrial::MaterialManager::Instance()->MakeMeshRender(
        Zov::Utility::Atlas::AtlasDefine::TextureType::ShipLobbyTexture,
        row->AtlasName(), instance);
  }
  // The home base's ship behaviour switches shadow and effect off over the
  // whole model: after its parts are combined, so theirs go off too.
  ZOV_CALL_SEAM(WorldSeamsOf().AddLobbyShipBehaviour, instance, shipDataKey);
  const std::string name = std::to_string(shipDataKey);
  instance->name(name);
  // Done after combining, so the layer also reaches parts added under the model. The scale of 50
  // holds on the stage because the stage, its root and its pivot all have scale 1.
  PrepareForStage(instance);
  auto item = Engine::SceneObject::Create(name)->AddComponent<UIModelItemShip>();
  item->SetModel(m._modelId, instance, m.transform());
  return m.Register(m._shipModelDic, shipDataKey, item);
}

Engine::Ref<UIModelItem> UiModel::GetLobbyModuleTexture(const std::string& assetName) {
  auto& m = Instance();
  if (auto kept = m.Reuse(m._lobbyModuleModelDic, assetName)) return kept;
  const auto moduleTemplate = LoadTemplate(BundleDefine::bundleKind::lobbymodule, assetName);
  if (!moduleTemplate) return {};
  auto instance = Engine::Instantiate(moduleTemplate);
  // SetModel below keeps local values when it moves the model, so the placement made here
  // survives.
  PrepareForStage(instance);
  auto item = Engine::SceneObject::Create(assetName)->AddComponent<UIModelItemModule>();
  item->SetModel(m._modelId, instance, m.transform());
  return m.Register(m._lobbyModuleModelDic, assetName, item);
}

void UiModel::ReleaseTexture(const Engine::Ref<UIModelItem>& modelItem) {
  if (!modelItem) return;
  // A stage of an earlier manager outlives it and carries an id the current
  // manager hands out again: releasing it must not take a use from the
  // current stage of that id.
  auto& state = State();
  if (state.isDestroyed || !state.instance) return;
  const auto& models = state.instance->_modelDic;
  const auto found = models.find(modelItem->ModelId());
  if (found == models.end() || found->second != modelItem) return;
  ReleaseTexture(modelItem->ModelId());
}

// Takes one use from the stage and removes it when none is left. After two Get calls for one key
// the count is 2: the first release brings it to 1 and returns, the second to 0 and goes on to the
// removal.
void UiModel::ReleaseTexture(int32_t modelId) {
  auto& state = State();
  if (state.isDestroyed || !state.instance) return;
  auto& m = *state.instance.Get();
  const auto found = m._modelDic.find(modelId);
  if (found == m._modelDic.end()) return;
  // A copy, because the map entry is erased before the stage is destroyed. If the stage is already
  // gone, the count is skipped and only its id is cleared away.
  const auto item = found->second;
  if (item && item->RemoveReference() > 0) return;
  ForgetFirst(m._captainModelDic, modelId);
  ForgetFirst(m._commanderModelDic, modelId);
  ForgetFirst(m._shipModelDic, modelId);
  ForgetFirst(m._lobbyModuleModelDic, modelId);
  m._modelDic.erase(found);
  if (item) Engine::Destroy(item->sceneObject());
  // Called once the entry is out of the map, so the stages behind it move up. With ids 1, 2 and 3
  // at x = 0, 780 and 1560, releasing 2 puts 3 at 780; its id stays 3.
  Reposition();
}

void UiModel::Reposition() {
  auto& state = State();
  if (!state.instance) return;
  state.instance->ForgetDestroyedStages();
  // Counts places, not ids, so the gaps that released ids leave do not show in the row.
  int index = 0;
  for (const auto& [id, item] : state.instance->_modelDic) {
    if (item) item->SetPosition({kStageSpacing * static_cast<float>(index), kStageHeight, 0});
    ++index;
  }
}

}  // namespace Zov::Scene::Ui::Content
