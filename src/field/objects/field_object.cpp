/*
 * Ties an entity record to what the player sees of it: a pooled model, a command menu, a HUD card
 * and a status icon. SetEntity stores the record, takes or keeps the model, lets the kind apply
 * the record and then plays the appearance effect. Selecting the object opens or closes the menu
 * and sets the flag by which FuncOpenHud picks the card. Deactivate takes all this down so that
 * the object can serve another entity. The record is held weakly, so code that needs it has to
 * test for null first.
 */
#include "field/objects/field_object.h"

#include <functional>

#include "core/time/timer.h"
#include "core/util/scene/extension.h"
#include "core/util/scene/find.h"
#include "data/state/signal_records.h"
#include "data/store/manager.h"
#include "field/command/ui_field_object_command.h"
#include "field/objects/battle_manager.h"
#include "data/records/map_entity_records.h"
#include "display/display_manager.h"
#include "field/hud/ui_field_object_attachments.h"
#include "field/hud/ui_field_object_hud.h"
#include "field/world/sector_manager.h"
#include "ui/framework/ui_facade.h"
#include "field/objects/field_object_manager.h"
#include "field/structures/fixed_field_object.h"
#include "platform/engine/seam.h"
#include "platform/widgets/box_collider.h"
#include "field/world/se_camera_game_mod.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"

namespace Zov::Scene::Field::Object {

namespace {
struct Pivot : Display::Camera::IFollowable {
  Engine::Ref<Engine::Transform> pivot;
  Engine::Ref<Engine::Transform> FollowPivot() const override { return pivot; }
  // No transform, no scene object, or one hidden through a parent all count as inactive.
  bool IsActive() const override {
    if (!pivot) return false;
    auto object = pivot->sceneObject();
    return object && object->activeInHierarchy();
  }
};
// The lambda runs once, when this constant is initialised, and registers both component types
// under their full names. The strings are the names the fields are known by, so renaming a member
// does not mean renaming its string.
const bool kPickerType = [] {
  Engine::TemplateTypes::Register<IFieldObjectPicker>(IFieldObjectPicker::FullName).Field("Target", &IFieldObjectPicker::Target);
  Engine::TemplateTypes::Register<EffectInfo>(EffectInfo::FullName)
      .Field("Appearance", &EffectInfo::Appearance)
      .Field("AppearanceDuration", &EffectInfo::AppearanceDuration)
      .Field("IgnoreAppreancePivotRotation", &EffectInfo::IgnoreAppreancePivotRotation)
      .Field("Destruction", &EffectInfo::Destruction)
      .Field("DestructionDuration", &EffectInfo::DestructionDuration)
      .Field("IgnoreDesturctionPivotRotation", &EffectInfo::IgnoreDesturctionPivotRotation)
      .Field("ConstructComplete", &EffectInfo::ConstructComplete)
      .Field("ConstructCompleteDuration", &EffectInfo::ConstructCompleteDuration)
      .Field("ConstructCompleteObjectShowTime", &EffectInfo::ConstructCompleteObjectShowTime)
      .Field("Disappearance", &EffectInfo::Disappearance)
      .Field("DisappearanceDuration", &EffectInfo::DisappearanceDuration)
      .Field("IgnoreDisappearancePivotRotation", &EffectInfo::IgnoreDisappearancePivotRotation)
      .Field("HpPivot", &EffectInfo::HpPivot);
  return true;
}();
}  // namespace

IFieldObjectSelectable::~IFieldObjectSelectable() = default;
EffectInfo::~EffectInfo() = default;
void EffectInfo::VisitReferences(Engine::ReferenceVisitor& v) { v(HpPivot); }

std::string EffectInfo::GetHPEffectName(float hpRate) const {
  for (const auto& entry : HPEffectList) {
    if (hpRate >= entry.minHPRate * 0.01f) return entry.EffectName;
  }
  return std::string();
}

IFieldObjectPicker::~IFieldObjectPicker() = default;

Engine::Ref<IFieldObjectSelectable> IFieldObjectPicker::Picked() const {
  (void)kPickerType;
  // A target set outright, as CreateRenderingObject does for the touch plane, goes before a search
  // through the parents.
  if (Target) return Target;
  return GetComponentInParent<IFieldObjectSelectable>();
}
Engine::Vector3 IFieldObjectSelectable::CenterPos() const {
  return transform() ? transform()->position() : Engine::Vector3();
}

Zov::FieldPosition IFieldObjectSelectable::FieldPosition() const {
  return Zov::FieldPosition::FromWorldPostion(CenterPos());
}
Engine::Ref<Engine::Transform> FieldObject::IdentifierTransform() const { return transform(); }

Engine::Vector3 FieldObject::CenterPos() const {
  if (TemplateRoot) return TemplateRoot->position();
  return transform() ? transform()->localPosition() : Engine::Vector3();
}
void FieldObject::VisitReferences(Engine::ReferenceVisitor& visitor) { visitor(TemplateRoot); }
// Falls back to the object's own transform, so the result is null only without one. A caller that
// must know whether the pivot exists compares the result with transform(), as CommandPivot does.
Engine::Ref<Engine::Transform> FieldObject::GetPivot(const std::string& pivotName) const {
  auto root = transform();
  if (!root) return {};
  if (pivotName.empty()) return root;
  auto found = Zov::Utility::Find::FindActiveChildRecursively(root, pivotName);
  return found ? found : root;
}

// Has no fallback to the root, unlike GetPivot: an empty name or a missing transform gives false
// and leaves the result list alone.
bool FieldObject::GetAllPivots(const std::string& pivotName, std::vector<Engine::Ref<Engine::Transform>>& result) const {
  auto root = transform();
  if (!root || pivotName.empty()) return false;
  return Zov::Utility::Find::FindAllChildRecursively(root, pivotName, result);
}

Engine::Ref<Engine::Transform> FieldObject::FxPivot() const {
  // Looked up once and kept, and the fallback to the root is kept as well. ResetPivots must
  // therefore run when the model changes, or the pivot would still belong to the old one.
  if (!_fxPivot) _fxPivot = GetPivot("fx_pivot");
  return _fxPivot;
}

Engine::Ref<Engine::Transform> FieldObject::HudPivot() const {
  if (!_hudPivot) _hudPivot = GetPivot("hud_pivot");
  return _hudPivot;
}

Engine::Ref<Engine::Transform> FieldObject::CommandPivot() const {
  if (!_commandPivot) {
    // A model without a place of its own for the menu puts it where the HUD is.
    _commandPivot = GetPivot("command_pivot");
    // Getting the root back means there is no "command_pivot". The second lookup can end at the
    // root too, and that is then accepted.
    if (_commandPivot && _commandPivot == transform()) _commandPivot = GetPivot("hud_pivot");
  }
  return _commandPivot;
}

Engine::Vector3 FieldObject::HudOffset() const {
  auto entity = EntityData();
  const float grid = static_cast<float>(Zov::FieldPosition::GridSize());
  const int32_t size = entity ? entity->entity_size : 0;
  // Sizes below 4 move back by half a cell, larger ones by half their side: size 3 gives 0.5
  // cells, size 6 gives 3. Without a record the size is 0, which also gives half a cell.
  const float back = size < 4 ? grid * 0.5f : static_cast<float>(size) * 0.5f * grid;
  return Engine::Vector3(-back, 0.0f, -back);
}

void FieldObject::ResetPivots() {
  _fxPivot = {};
  _hudPivot = {};
  _commandPivot = {};
}

bool FieldObject::IsInBattle() const { return Battle::Manager::IsInBattle(Id); }
// This is the entity's full side in cells, not half of it; CheckOverlap relies on that.
int32_t FieldObject::Radius() const {
  auto entity = EntityData();
  return entity ? entity->entity_size : 0;
}

bool FieldObject::CheckOverlap(const std::vector<Engine::Vector2Int>& cells) const {
  auto entity = EntityData();
  if (!entity) return false;
  const auto at = entity->FieldPosition().LocationInSector;
  const int32_t r = Radius();
  for (const auto& cell : cells) {
    // The entity's location is its lowest corner. At (10, 10) with size 3 it covers 10 to 12 on
    // both axes: cell (12, 11) gives offsets 2 and 1 and overlaps, while (13, 10) gives 3 and does
    // not. A size of 0 overlaps nothing.
    const int32_t i = cell.x - at.x, j = cell.y - at.y;
    if (i >= 0 && j >= 0 && i < r && j < r) return true;
  }
  return false;
}

// Copies only the template settings. The record, model, menu, HUD and cached pivots are not taken
// over, so two objects never hold the same pooled model.
FieldObject::FieldObject(const FieldObject& other)
    : IFieldObjectSelectable(other), IFieldObjectIdentifier(other), TemplateRoot(other.TemplateRoot), IsFleetCarrier(other.IsFleetCarrier), Selectable(other.Selectable) {}
FieldObject::~FieldObject() = default;

bool FieldObject::SetEntity(const EntityPtr& entity, bool isActivated) {
  if (!entity) {
    // No record to show: the object leaves use as it would on a removal.
    Deactivate();
    return false;
  }
  // Read before the new record replaces it. If the old record has already been freed, the entity
  // counts as changed.
  const auto previous = _entityData.lock();
  const bool same = previous && previous->Equals(entity.get());
  // Must be stored before CreateRenderingObject and OnSetEntity, which read the record through
  // EntityData() and not from an argument.
  _entityData = entity;
  Id = entity->id;
  ++_setCount;
  const bool made = CreateRenderingObject() == PoolingResult::Instantiated;
  // OnSetEntity stands on the left so that it runs in every case; the other way round, a newly
  // made model would skip it.
  const bool set = OnSetEntity(isActivated) || made;
  if (!same) OnEntityChanged();
  // Comes last because it needs the new model's EffectInfo and a pivot that is already in place.
  PlayAppearance(*entity);
  return set;
}

void FieldObject::PlayAppearance(const Zov::Data::Source::Packet::MapEntity& entity) {
  if (!_effectInfo || _effectInfo->Appearance.empty() || entity.update_time <= 0) return;
  // Only an entity made moments ago appears; one met later is just there.
  // Measured in seconds, not as a date: a creation time beyond the calendar
  // is still only old or new.
  const double age = Vantel::Utility::Timer::SynchronizedSecond() - static_cast<double>(entity.create_time);
  // With a duration of 3, an entity created 2 seconds ago still plays the effect and one created 3
  // seconds ago does not. A creation time slightly ahead of the clock gives a negative age and
  // plays it.
  if (age >= _effectInfo->AppearanceDuration) return;
  auto display = Zov::Scene::Display::DisplayManager::Instance();
  auto pivot = FxPivot();
  if (!display || !pivot) return;
  const auto rotation = _effectInfo->IgnoreAppreancePivotRotation ? Engine::Quaternion::identity() : pivot->rotation();
  display->PlayEffect(_effectInfo->Appearance, pivot->position(), rotation, pivot->lossyScale(),
                      _effectInfo->AppearanceDuration);
}

// Keeps the model together with the callback that returns it, so that ReleaseRenderingObject needs
// nothing else.
struct FieldObject::RenderingHandle {
  Engine::Ref<Engine::SceneObject> object;
  std::function<void()> restore;
};

// Only a model newly built by the pool gives Instantiated. Reused also stands for the cases where
// no model could be taken, so it does not prove that there is one.
FieldObject::PoolingResult FieldObject::CreateRenderingObject() {
  auto entity = EntityData();
  const std::string name = entity ? entity->RenderingObjectTemplateName() : std::string();
  if (name.empty()) {
    IsRotatable = false;
    ShowRenderingObject(true);
    return PoolingResult::Reused;
  }
  // Both tests are needed: _templateName is not cleared on release, so the name alone could match
  // when no model is held.
  if (RenderingObject() && _templateName == name) {
    ShowRenderingObject(true);
    return PoolingResult::Reused;
  }
  // The pivots may sit on the model that is about to change.
  ResetPivots();
  ReleaseRenderingObject();
  auto taken = Engine::CallSeam("Zov::Scene::Field::Object::FieldObjectSeamsOf().TakePooled",
                                FieldObjectSeamsOf().TakePooled, std::string(RenderingBundleKind()), name);
  if (!taken || !taken->object) {
    IsRotatable = false;
    ShowRenderingObject(true);
    return PoolingResult::Reused;
  }
  _pooledRenderingObject = std::make_shared<RenderingHandle>(RenderingHandle{taken->object, taken->restore});
  _templateName = name;
  auto object = taken->object;
  // The touch plane of the model covers the entity's cells.
  const std::function<Engine::Ref<Engine::Transform>(const Engine::Ref<Engine::Transform>&)> plane =
      [&plane](const Engine::Ref<Engine::Transform>& at) -> Engine::Ref<Engine::Transform> {
    // Searches depth first, starting with the model's own root, and the first "Plane" found wins.
    // A model without one gets neither the collider size nor the picker.
    if (at->name() == "Plane") return at;
    for (int32_t i = 0; i < at->childCount(); ++i) {
      if (auto found = plane(at->GetChild(i))) return found;
    }
    return {};
  };
  if (auto found = plane(object->transform())) {
    if (auto collider = found->sceneObject()->GetComponent<Widgets::BoxCollider>()) {
      // In floats: the entity's size comes from the server, and its product
      // with the grid leaves the int range long before a float's.
      const float side =
          static_cast<float>(Zov::FieldPosition::GridSize()) * static_cast<float>(entity->entity_size);
      // The collider is a flat square over the cells: with a grid of 10 and an entity size of 3 it
      // is 30 by 1 by 30.
      collider->size = Engine::Vector3(side, 1.0f, side);
      // A tap on the plane picks this object.
      auto picker = found->sceneObject()->GetComponent<IFieldObjectPicker>();
      // A model from the pool may still have the picker of an earlier use, so one is added only if
      // missing.
      if (!picker) picker = found->sceneObject()->AddComponent<IFieldObjectPicker>();
      // Set on every take, because a reused picker may still point at the object that had the
      // model before.
      picker->Target = Engine::Ref<IFieldObjectSelectable>(this);
    }
  }
  auto root = TemplateRoot ? TemplateRoot : transform();
  object->transform()->SetParent(root, false);
  // SetParent with false keeps the local pose, and a pooled model can arrive with any, so position
  // and rotation are reset here.
  object->transform()->localPosition(Engine::Vector3(0, 0, 0));
  object->transform()->localRotation(Engine::Quaternion::identity());
  // Models keep their authored facing unless the kind turns them (a marker
  // component the map structures know).
  IsRotatable = false;
  if (TemplateRoot) TemplateRoot->localRotation(Engine::Quaternion::identity());
  // Runs after the parenting, the pose reset and the clearing of IsRotatable, so what a kind sets
  // for these here lasts. Visibility is still forced on afterwards.
  OnRefreshRenderingObject(object);
  // A new model is always shown: a hide of the object's last use (a model
  // hidden through a completion or warp effect) does not carry over.
  _renderingShown = true;
  object->SetActive(true);
  // Null for a model without the component, in which case PlayAppearance does nothing.
  _effectInfo = object->GetComponent<EffectInfo>();
  return taken->instantiated ? PoolingResult::Instantiated : PoolingResult::Reused;
}

void FieldObject::ReleaseRenderingObject() {
  if (!_pooledRenderingObject) return;
  // The handle leaves the member before the callback runs, so a nested call returns at the first
  // test and the model is given back once.
  auto handle = std::move(_pooledRenderingObject);
  _pooledRenderingObject.reset();
  _effectInfo = {};
  if (handle->object) handle->object->SetActive(false);
  if (handle->restore) handle->restore();
}

Engine::Ref<Engine::SceneObject> FieldObject::RenderingObject() const {
  return _pooledRenderingObject ? _pooledRenderingObject->object : Engine::Ref<Engine::SceneObject>();
}

void FieldObject::ShowRenderingObject(bool show) {
  // Remembered even while there is no model to switch.
  _renderingShown = show;
  if (auto object = RenderingObject()) object->SetActive(show);
}

bool FieldObject::OnSetEntity(bool) {
  auto entity = EntityData();
  // The base kind only moves to the record's position. It reports no change, so SetEntity's result
  // then depends on the model alone.
  if (auto t = transform(); t && entity) t->position(entity->Position());
  // The rendering objects of the kinds come with the map graphics; none is made here.
  return false;
}

// Also reached from SetEntity with a null record. The menu is closed with false so that no HUD
// card is opened again just before the HUD is closed.
void FieldObject::Deactivate() {
  CloseCommand(false);
  FieldObjectExtension::CloseHud(Id);
  _hud = {};
  CloseStatusIcon();
  ReleaseRenderingObject();
  OnDeactivate();
  // Dropped only after OnDeactivate, so that the hook can still read the entity that is leaving.
  _entityData.reset();
  _renderingShown = true;  // the next user starts with its model shown
  _level = 0;              // and with no level of the last entity's
}

void FieldObject::Destroy(const EntityPtr& entity) {
  // Shown before Deactivate, while the model and the record are still there for the effect to use.
  // Kinds that do not implement the interface leave without one.
  if (auto* destructible = dynamic_cast<IFieldObjectDestructible*>(this)) destructible->ShowDestroyEffect(entity);
  Deactivate();
  OnDestroyed();
}

void FieldObject::TextEffect(const std::string& text, int32_t fontSize, Engine::Color color,
                             std::optional<Engine::Vector2> moveTo) {
  // Bounded: an object in a long battle is asked for a number every pass.
  constexpr size_t kKeptTexts = 16;
  // One text is added per call, so testing for equality is enough: the seventeenth text pushes out
  // the first.
  if (_shownTexts.size() == kKeptTexts) _shownTexts.erase(_shownTexts.begin());
  _shownTexts.push_back(text);
  std::optional<Engine::Vector3> travel;
  if (moveTo) travel = Engine::Vector3(moveTo->x, moveTo->y, 0.0f);
  FieldObjectExtension::TextEffect(Engine::Ref<FieldObject>(this), text, fontSize, color, travel);
}

Engine::Ref<Engine::Transform> FieldObject::FollowPivot() const { return transform(); }

std::shared_ptr<Display::Camera::IFollowable> FieldObject::Followable() {
  // Each call makes a new follower that holds the transform found at that moment; a later change
  // of FollowPivot does not reach it.
  auto pivot = std::make_shared<Pivot>();
  pivot->pivot = FollowPivot();
  return pivot;
}

// ---- command menu ----

void FieldObject::Selected(bool isSelect) {
  if (isSelect) {
    OpenCommand();
  } else {
    CloseCommand(true);
  }
}

Engine::Ref<FieldObject::CommandMenu> FieldObject::OnOpenCommand() { return {}; }

void FieldObject::OpenCommand() {
  // Set before the menu opens and before RefreshHud, which reads it to choose the command card.
  _hudOnCommand = true;
  _command = OnOpenCommand();
  // Also without a menu: another player's fleet opens none but still starts
  // the countdown its HUD shows.
  OnRefreshCommand(_command);
  RefreshHud();
  if (const int32_t key = AudioKeyTouch(); key != 0) PlayTouchSound(key);
}

void FieldObject::RefreshOpenCommand() {
  // Here the flag follows the menu, so the HUD refresh that comes next in RefreshUi shows the
  // command card only while a menu is open.
  _hudOnCommand = static_cast<bool>(_command);
  if (!_command) return;
  OnRefreshCommand(_command);
  OnRefreshCommandButtons(_command);
}

// With a menu open the whole command is hidden; without one there is only the select mark to take
// away.
void FieldObject::CloseCommand(bool isOnCloseRestoreHud) {
  namespace Src = Zov::Data::Source;
  if (_command) {
    Zov::Data::Manager::UpdateSourceData({std::make_shared<Src::HideFieldCommand>()});
    _command = {};
  } else {
    Zov::Data::Manager::UpdateSourceData({std::make_shared<Src::HideFieldSelectMark>()});
  }
  OnCloseCommand(isOnCloseRestoreHud);
  // Cleared before RefreshHud, which would otherwise choose the command card again. The
  // OnCloseCommand hook still sees the old value.
  _hudOnCommand = false;
  if (isOnCloseRestoreHud) RefreshHud();
}

// ---- the HUD ----

std::string FieldObject::Name() const {
  auto entity = EntityData();
  return entity ? entity->Name() : std::string();
}

bool FieldObject::IsEnableViewUi() const {
  auto entity = EntityData();
  return entity && Sector::Manager::IsOpenArea(entity->FieldPosition());
}

std::function<Engine::Ref<FieldObject::ObjectHud>()> FieldObject::FuncOpenHud() {
  // A fight the display has begun over the object counts before the battle
  // record names it, so a record arriving in between keeps the battle card.
  if (IsInBattleState() || IsInBattle()) return [this] { return OpenHudOnBattle(); };
  if (_hudOnCommand) return [this] { return OpenHudOnCommand(); };
  return [this] { return OpenHud(); };
}

void FieldObject::RefreshHud() {
  if (!IsEnableViewUi()) return;
  // An empty function leaves the present card as it is.
  if (auto open = FuncOpenHud()) _hud = open();
}

void FieldObject::RefreshUi() {
  // Goes first because it may change the flag by which RefreshHud picks the card.
  RefreshOpenCommand();
  RefreshHud();
}

void FieldObject::OpenHudDefault() {
  if (!IsEnableViewUi()) return;
  // Chooses between the command card and the plain one without looking at battles, unlike
  // RefreshHud.
  _hud = _hudOnCommand ? OpenHudOnCommand() : OpenHud();
}

Engine::Ref<FieldObject::ObjectHud> FieldObject::GetHud() {
  if (!EntityData()) return {};
  return FieldObjectExtension::Hud(Engine::Ref<FieldObject>(this), HudPivot(), HudOffset());
}

Engine::Ref<FieldObject::ObjectHud> FieldObject::TakeHud() {
  // A card already held is taken again and put back to its initial state, so the caller has to
  // fill it anew and call Complete.
  auto hud = _hud ? _hud : GetHud();
  if (hud) hud->Init();
  return hud;
}

// Gives the held card with its contents untouched; only when there is none does it take and
// initialise one.
Engine::Ref<FieldObject::ObjectHud> FieldObject::KeptHud() { return _hud ? _hud : TakeHud(); }

Engine::Ref<FieldObject::ObjectHud> FieldObject::OpenHud() {
  // Brings back the icon that OpenHudOnBattle hides.
  ShowStatusIcon(true);
  auto hud = TakeHud();
  if (hud) hud->SetName(Level(), NameCard())->Complete();
  return hud;
}

Engine::Ref<FieldObject::ObjectHud> FieldObject::OpenHudOnBattle() {
  ShowStatusIcon(false);
  // The held card is not initialised again, so whatever else it shows stays through the fight. A
  // card first taken in battle simply gets no name.
  if (_hud) {
    // The name tag is hidden while the fight lasts.
    _hud->HideName();
    _hud->Complete();
    return _hud;
  }
  auto hud = TakeHud();
  if (hud) hud->Complete();
  return hud;
}

void FieldObject::SetStatusIcon(Engine::Vector3 offset, const std::string& iconName) {
  // The frame is opened on first use and kept; later calls only move it and change the icon. If
  // the root or the frame is not available, nothing is kept and the next call tries again.
  if (!_statusIcon) {
    auto root = Zov::UI_::FieldObjectHudRoot();
    if (!root) return;
    _statusIcon = root->OpenNewUiFrame<ObjectIcon>(false);
    if (!_statusIcon) return;
  }
  _statusIcon->SetTarget(HudPivot(), offset);
  _statusIcon->SetIcon(iconName);
}

void FieldObject::CloseStatusIcon() {
  Zov::Scene::Ui::Content::Field::CloseFieldFrame(_statusIcon);
  // Dropping the reference makes the next SetStatusIcon open a new frame.
  _statusIcon = {};
}

// Only hides or shows the frame, so its target and icon are still set when it comes back.
void FieldObject::ShowStatusIcon(bool show) {
  if (_statusIcon) _statusIcon->sceneObject()->SetActive(show);
}

}  // namespace Zov::Scene::Field::Object
