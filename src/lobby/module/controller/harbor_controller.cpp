/*
 * Reads berth groups from template text and fills their berths with pooled ship models. Awake
 * links the berths to the harbour and empties them; after that IsShowSlots(true), or enabling
 * while the flag is set, leads to Refresh. Refresh counts the ships of a kind, picks one look and
 * hands models from TakeModel to the berths through SetShip. A model's record moves between two
 * lists: TakeModel puts it in _lent, and a berth giving the model up sends it through Return back
 * to _pool.
 */
#include "lobby/module/controller/harbor_controller.h"

#include <algorithm>

#include "core/pool/storage.h"
#include "core/util/game/bundle_define.h"
#include "core/util/scene/find.h"
#include "core/x/x_util_scene.h"
#include "data/state/base/ship_targets.h"
#include "data/store/categories/common.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "data/tables/ship_tables.h"
#include "display/material_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/tween/tweener.h"

namespace Zov::Scene::Lobby::Module::Controller {

namespace {
// A template's berth groups, one text per ship kind in kind order: "<group
// object> <berth> <berth> ...", each a path of the template's objects ("."
// the root), every berth an object with a HarborSlot.
void HarborSlotGroupListOf(HarborController& harbor, const Engine::TemplateValue& value,
                           const Engine::TemplateResolver& resolver) {
  // Built aside and moved into the harbour at the end, so an entry that throws halfway leaves the
  // harbour's list as it was.
  std::vector<HarborController::SlotGroup> groups;
  for (const std::string& entry : Engine::TemplateValueAs<std::vector<std::string>>(value, resolver)) {
    std::vector<std::string> paths;
    // Splits at spaces, and a run of spaces yields no empty path. For "dock  a" the words are
    // "dock" (0 to 4), nothing at 5, then "a" at 6. The last word ends at entry.size(), which puts
    // `at` past the end and stops the loop.
    for (size_t at = 0; at < entry.size();) {
      const size_t space = entry.find(' ', at);
      const size_t end = space == std::string::npos ? entry.size() : space;
      if (end > at) paths.push_back(entry.substr(at, end - at));
      at = end + 1;
    }
    if (paths.empty()) throw Engine::TemplateError("berth group '" + entry + "' names no group object");
    auto refOf = [](const std::string& path, const char* component) {
      return Engine::TemplateRef{path == "." ? std::string() : path, component};
    };
    HarborController::SlotGroup group;
    group.station_group_slot = resolver.Resolve(refOf(paths.front(), "")).As<Engine::SceneObject>();
    if (!group.station_group_slot) {
      throw Engine::TemplateError("berth group '" + entry + "': '" + paths.front() + "' names no object");
    }
    for (size_t i = 1; i < paths.size(); ++i) {
      auto slot = resolver.Resolve(refOf(paths[i], HarborSlot::FullName)).As<HarborSlot>();
      if (!slot) throw Engine::TemplateError("berth group '" + entry + "': '" + paths[i] + "' is no berth");
      group.slot_list.push_back(slot);
    }
    groups.push_back(std::move(group));
  }
  harbor.slot_group_list = std::move(groups);
}

// The initializer registers both types as a side effect. slot_group_list needs a custom reader
// because the template holds it as text, not as SlotGroup values.
const bool kHarborRegistered = [] {
  Engine::TemplateTypes::Register<HarborSlot>(HarborSlot::FullName);
  Engine::TemplateTypes::Register<HarborController>(HarborController::FullName)
      .Custom("slot_group_list", &HarborSlotGroupListOf);
  return true;
}();
}  // namespace

// ---- HarborSlot ----

HarborSlot::HarborSlot() { (void)kHarborRegistered; }

// The tween rests until SetShip brings a model. Without the named child both references stay
// empty, and SetShip falls back to the berth's own transform.
void HarborSlot::Awake() {
  _shipRoot = Zov::Utility::Find::FindChildRecursively(transform(), _shipRootObjectName);
  if (_shipRoot) {
    _shipTweener = _shipRoot->GetComponent<Widgets::Tweener>();
    if (_shipTweener) _shipTweener->enabled(false);
  }
}

// The owner is set in HarborController::Awake. A berth without one can only hide the model, which
// then stays where it is parented.
void HarborSlot::ReturnToPool(const Engine::Ref<Engine::SceneObject>& model) {
  if (!model) return;
  if (_owner) {
    _owner->Return(model);
  } else {
    model->SetActive(false);
  }
}

void HarborSlot::SetShip(const Engine::Ref<Engine::SceneObject>& model) {
  // Setting the same model again must stop here: going on would send it to the pool while the
  // berth still holds it.
  if (model == _pooledShip) return;
  if (_pooledShip) ReturnToPool(_pooledShip);
  _pooledShip = model;
  if (!model) return;
  model->SetActive(true);
  // Without its tween child the berth itself carries the model.
  model->transform()->SetParent(_shipRoot ? _shipRoot : transform(), false);
  // Clears any offset or turn the model brought from its template or an earlier berth.
  model->transform()->localPosition(Engine::Vector3{});
  model->transform()->localRotation(Engine::Quaternion::identity());
  if (_shipTweener) _shipTweener->enabled(true);
}

void HarborSlot::RemoveShip() {
  if (_pooledShip) ReturnToPool(_pooledShip);
  _pooledShip = {};
  if (_shipTweener) _shipTweener->enabled(false);
}

void HarborSlot::VisitReferences(Engine::ReferenceVisitor& v) {
  Engine::Component::VisitReferences(v);
  v(_shipRoot);
  v(_shipTweener);
  v(_pooledShip);
  v(_owner);
}

// ---- HarborController ----

void HarborController::SlotGroup::Clear() {
  // Each model removed here goes to the harbour's pool through its berth, so the next Refresh can
  // take it again.
  for (const auto& slot : slot_list) {
    if (slot) slot->RemoveShip();
  }
  if (station_group_slot) station_group_slot->SetActive(false);
}

HarborController::HarborController() { (void)kHarborRegistered; }
// Only the groups are copied. The pool, the lent list and the show flag start fresh, so two
// harbours don't list the same models.
HarborController::HarborController(const HarborController& other)
    : Engine::Component(other), slot_group_list(other.slot_group_list) {}
HarborController::~HarborController() = default;

void HarborController::Awake() {
  _isShowSlots = false;
  for (auto& group : slot_group_list) {
    for (const auto& slot : group.slot_list) {
      // The owner must be set before group.Clear() below, as a berth returns its model through it.
      if (slot) slot->_owner = Engine::Ref<HarborController>(this);
    }
    group.Clear();
  }
  _maxShipCountPerSlotGroup = Zov::Table::Manager::game_config.GetInt("LOBBY_HARBOR_STANDBY_SHIP_COUNT");
}

// OnDisable empties the berths but leaves the show flag alone, so enabling again rebuilds the
// display if it was on.
void HarborController::OnEnable() { Refresh(); }

void HarborController::OnDisable() {
  for (auto& group : slot_group_list) group.Clear();
}

void HarborController::IsShowSlots(bool value) {
  // Repeating the current value rebuilds nothing; after a change in the player's ships, Refresh
  // has to be called directly.
  if (value == _isShowSlots) return;
  _isShowSlots = value;
  if (value) {
    Refresh();
  } else {
    for (auto& group : slot_group_list) group.Clear();
  }
}

void HarborController::Refresh() {
  if (!_isShowSlots) return;
  auto ships = Zov::Data::Manager::Common::Ships();
  // Bounded by both the four kinds and the groups present: with two groups only kinds 1 and 2 are
  // handled, and a fifth group would never be filled.
  for (int32_t kind = 1; kind <= 4 && kind <= static_cast<int32_t>(slot_group_list.size()); ++kind) {
    auto& group = slot_group_list[static_cast<size_t>(kind - 1)];
    // Without ship data the list is empty, so the count stays 0 and the group is cleared below.
    const auto list = ships ? ships->GetShips(kind) : std::vector<Zov::Data::Target::ShipData::Ship>{};
    // Summed in 64 bits: many records near the top of their range.
    int64_t anchored = 0;
    const Zov::Table::unit_shipTableItem* look = nullptr;
    for (const auto& ship : list) {
      anchored += ship.anchor;
      const auto* row = ship.table_item();
      // The strict comparison keeps the first of equal grades: with grades 2, 5, 5 the first 5
      // gives the look. A ship without a table row still counts in `anchored` but can't give the
      // look.
      if (row && (!look || row->GRADE > look->GRADE)) look = row;
    }
    if (anchored < 1) {
      group.Clear();
      continue;
    }
    // The group object shows from one anchored ship on, even when the division below gives no
    // model.
    if (group.station_group_slot) group.station_group_slot->SetActive(true);
    // A setting of 0 or below shows no model.
    int64_t count = _maxShipCountPerSlotGroup > 0 ? anchored / _maxShipCountPerSlotGroup : 0;
    // The division rounds down and the berths cap it. With a setting of 10 and 5 berths, 7 ships
    // show no model, 25 show 2, and 95 give 9, cut to 5.
    count = std::min<int64_t>(count, static_cast<int64_t>(group.slot_list.size()));
    // Emptying all berths first puts their models back in _pool, where TakeModel finds them again
    // instead of instantiating new ones.
    for (const auto& slot : group.slot_list) {
      if (slot) slot->RemoveShip();
    }
    // No ship of the kind had a table row, so there is no prefab to show; the group object stays
    // visible with empty berths.
    if (!look) continue;
    for (int64_t i = 0; i < count; ++i) {
      const auto& slot = group.slot_list[static_cast<size_t>(i)];
      if (slot) slot->SetShip(TakeModel(look->PREFAB, look->AtlasName()));
    }
  }
}

// Looks for a pooled model of the same prefab first, and loads and instantiates one only when
// there is none. The atlas is applied at creation, so a reused model keeps the materials it has.
Engine::Ref<Engine::SceneObject> HarborController::TakeModel(const std::string& prefab, const std::string& atlas) {
  for (auto it = _pool.begin(); it != _pool.end(); ++it) {
    if (it->prefab != prefab || !it->model) continue;
    auto model = it->model;
    // The record is copied to _lent before the erase, which invalidates `it`.
    _lent.push_back(*it);
    _pool.erase(it);
    return model;
  }
  auto source = Core_::Manager_::Storage_::Pool::LoadBundleAsset(static_cast<int>(::BundleDefine::bundleKind::lobbyship),
                                                                 prefab);
  // A failed load or instantiation records nothing and returns an empty reference, which SetShip
  // takes as no ship.
  if (!source) return {};
  auto model = XUtil::Instantiate(source, transform());
  if (!model) return {};
  if (auto materials = Zov::Utility::Matrial::MaterialManager::Instance()) {
    materials->MakeMeshRender(Zov::Utility::Atlas::AtlasDefine::TextureType::ShipLobbyTexture, atlas, model);
  }
  _lent.push_back(Pooled{prefab, model});
  return model;
}

// Expects a model that isn't null, which HarborSlot::ReturnToPool checks. The model is hidden and
// moved under the harbour, so it leaves the berth's tweened child.
void HarborController::Return(const Engine::Ref<Engine::SceneObject>& model) {
  model->SetActive(false);
  model->transform()->SetParent(transform(), false);
  auto it = std::find_if(_lent.begin(), _lent.end(), [&](const Pooled& p) { return p.model == model; });
  // A model that TakeModel didn't lend is hidden and reparented, but doesn't enter the pool.
  if (it == _lent.end()) return;
  _pool.push_back(*it);
  _lent.erase(it);
}

void HarborController::VisitReferences(Engine::ReferenceVisitor& v) {
  Engine::Component::VisitReferences(v);
  for (auto& group : slot_group_list) {
    v(group.slot_list);
    v(group.station_group_slot);
  }
}

}  // namespace Zov::Scene::Lobby::Module::Controller
