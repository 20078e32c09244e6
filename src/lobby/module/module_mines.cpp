/*
 * Runs the resource mines and the platforms that hold them. A platform takes a mine from a pool
 * kept per resource type, places it under a slot's pivot and registers it under its module id. The
 * mine then handles its gather and buff effects, its badges and ring, the choice of resource, and
 * one shared notification for full storage. Changes arrive through data callbacks and web replies,
 * after which RefreshModule reads the stored data again. Since mines are reused, Clear has to
 * release what a mine subscribed to or opened before it joins the spares.
 */
#include "lobby/module/module_mines.h"

#include <algorithm>
#include <map>
#include <utility>

#include "core/number/number.h"
#include "core/pool/storage.h"
#include "core/time/local_notification_seam.h"
#include "core/time/notification_ids.h"
#include "core/util/game/bundle_define.h"
#include "core/util/game/core_services.h"
#include "core/util/game/option_extension.h"
#include "core/util/scene/find.h"
#include "core/x/x_util_scene.h"
#include "data/records/module_records.h"
#include "data/records/resource_type.h"
#include "data/state/base/module_data.h"
#include "data/state/base/module_targets.h"
#include "data/store/manager.h"
#include "data/store/categories/common.h"
#include "data/state/base/inventory_targets.h"
#include "data/store/categories/module.h"
#include "data/store/categories/task.h"
#include "data/tables/manager_decl.h"
#include "data/tables/system_tables.h"
#include "data/tables/to_localize.h"
#include "lobby/lobby_module_manager.h"
#include "platform/engine/seam.h"
#include "lobby/module/ui_lobby_module_command.h"
#include "net/protocol/station/mine_calls.h"
#include "net/web_manager.h"
#include "display/display_manager.h"
#include "display/effect/effect_frame.h"
#include "display/effect/effect_pool.h"
#include "display/effect/fx_ui_frame_data.h"
#include "platform/engine/messages.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/button.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_roots.h"
#include "ui/framework/ui_send.h"
#include "ui/hud/effects/ui_hud_effect.h"

namespace Zov::Scene::Lobby::Module {

namespace T = Zov::Data::Target;
using Zov::Data::EModuleType;
using Zov::Data::EResourceType;
using Zov::Data::ETaskType;
using ButtonType = Zov::Scene::Ui::Content::Lobby::UiLobbyModuleCommandButton::Type;

// The static makes repeated calls register once. The quoted field names are separate from the
// member names, so renaming a member does not change the name it is registered under.
void RegisterMineModuleKinds() {
  static const bool registered = [] {
    using Engine::TemplateTypes;
    TemplateTypes::Register<ModuleMineSlot>(ModuleMineSlot::FullName)
        .Inherits<ModuleFix>()
        .Field("resourceType", &ModuleMineSlot::resourceType);
    TemplateTypes::Register<ModuleMinePlatform>(ModuleMinePlatform::FullName)
        .Inherits<ModuleFixFake>()
        .Field("platformNumber", &ModuleMinePlatform::platformNumber)
        .Field("PivotsTransform", &ModuleMinePlatform::PivotsTransform);
    return true;
  }();
  (void)registered;
}

namespace {
// One pool per resource type: the template it copies and its spare objects.
struct MinePool {
  Engine::Ref<Engine::SceneObject> source;
  std::vector<Engine::Ref<ModuleMineSlot>> spare;
};
// The pools are created on first use and shared by all platforms. References into a std::map stay
// valid when other types are added, which lets MinePoolOf hand one out.
std::map<EResourceType, MinePool>& _mineSlotPool() {
  static std::map<EResourceType, MinePool> pools;
  return pools;
}

MinePool& MinePoolOf(EResourceType type) {
  auto& pool = _mineSlotPool()[type];
  // The template loads on the first request for a type and is tried again on later calls while it
  // is missing, which also covers the time after ClearMineSlotPool.
  if (!pool.source) {
    // The asset name follows the type: none gives "mine_cover", and a type named "iron" would give
    // "mine_iron".
    const std::string name =
        type == EResourceType::none ? std::string("mine_cover") : "mine_" + std::string(Zov::Data::ResourceTypeName(type));
    pool.source = Core_::Manager_::Storage_::Pool::LoadBundleAsset(
        static_cast<int>(::BundleDefine::bundleKind::lobbymodule), name);
  }
  return pool;
}

// Clear comes first so that a spare no longer listens to gather or option changes. The mine is not
// re-parented here; GetMineSlot does that when it is used again. The caller must pass the type the
// mine was made for, or a later request would get the wrong kind of mine.
void MineReturnToPool(EResourceType type, const Engine::Ref<ModuleMineSlot>& mine) {
  if (!mine) return;
  mine->Clear();
  mine->sceneObject()->SetActive(false);
  _mineSlotPool()[type].spare.push_back(mine);
}

Engine::Ref<ModuleMineSlot> GetPooledMineSlot(EResourceType type, const Engine::Ref<Engine::Transform>& parent) {
  auto& pool = MinePoolOf(type);
  // The spare returned last is taken first, and empty references are dropped on the way. A reused
  // spare is still inactive and under its old parent; the parent argument serves new copies only.
  while (!pool.spare.empty()) {
    auto mine = pool.spare.back();
    pool.spare.pop_back();
    if (mine) return mine;
  }
  // Without a template, or without the component on the copy, the result is empty and the caller
  // has to check it.
  if (!pool.source) return {};
  auto object = XUtil::Instantiate(pool.source, parent);
  return object ? object->GetComponent<ModuleMineSlot>() : Engine::Ref<ModuleMineSlot>();
}
}  // namespace

size_t SpareMineSlotCount(EResourceType resourceType) {
  // A lookup with find keeps a mere count from adding an empty pool for the type.
  auto it = _mineSlotPool().find(resourceType);
  return it == _mineSlotPool().end() ? 0 : it->second.spare.size();
}

// ---- mine ----

const int32_t ModuleMineSlot::_mineFullNotificationId =
    Zov::NotificationIds::Make(Zov::NotificationIds::Block::MineFull, int32_t{0});

// All mines share one notification id, so the old entry is cancelled and one is registered for the
// mine that fills last. With 600, 1800 and 0 seconds remaining it is due in 1800; when no mine has
// time left, none stays registered.
void ModuleMineSlot::ScheduleMineFullNotification() {
  auto& notifications = Zov::LocalNotificationSeam::Manager();
  notifications.CancelNotification(_mineFullNotificationId);
  double last = 0.0;
  for (const auto& module : Zov::Data::Manager::Module::GetAll(EModuleType::mine)) {
    if (auto mine = std::dynamic_pointer_cast<T::MineData>(module)) last = std::max(last, mine->RemainSecondsToStoredMax());
  }
  if (last <= 0.0) return;
  // Multiplying by the ticks before truncating keeps fractions of a second: 1.5 s becomes one and
  // a half times TicksPerSecond, not one.
  const auto delay =
      Engine::TimeSpan::FromTicks(Zov::Number::TruncToInt64(last * static_cast<double>(Engine::TimeSpan::TicksPerSecond)));
  notifications.RegisterNotification(_mineFullNotificationId, delay, Zov::Extension::ToLocalize(kTextMineFullTitle),
                                     Zov::Extension::ToLocalize(kTextMineFullMessage), kMineFullShortcut);
}

// Switching the option off cancels at once. Switching it on schedules nothing here; the next
// RefreshModule of a mine does.
void ModuleMineSlot::OnUpdateOption() {
  if (Zov::OptionExtension::IsOn(Zov::Data::PushAlarmType::produce_resource)) return;
  Zov::LocalNotificationSeam::Manager().CancelNotification(_mineFullNotificationId);
}

void ModuleMineSlot::OnMineGatherNotify(const std::shared_ptr<T::MineGatherNotify>& notice) {
  if (!notice) return;
  // One notice covers many mines and reaches each subscribed one, so a mine looks up its own id
  // and plays the effect only if it is listed.
  const auto gathered = notice->gatherInfo.find(ModuleId());
  if (gathered != notice->gatherInfo.end()) {
    using Zov::Effect::EffectFrame::EffectPool;
    using Zov::Effect::EffectFrame::FrameData::FxUiLobbyResourcesGetE01;
    using Zov::Scene::Ui::Content::HudEffect::UiHudEffect;
    auto effect = EffectPool::Get<Zov::Effect::EffectFrame::Frames::EffectAnimation::PlayData>(kGatherEffect, true);
    // Without its template the rise is skipped: an empty effect page would
    // never close.
    if (effect && effect->IsValid()) {
      if (auto count = effect->GetEffectFrameData<FxUiLobbyResourcesGetE01>()) {
        count->SetCount(static_cast<int32_t>(ResourceType()), gathered->second);
      }
      auto root = Zov::UI_::OpenRoot3dEffectRoot();
      auto page = root ? root->OpenUiFrame<UiHudEffect>(false) : Engine::Ref<UiHudEffect>();
      if (page) page->PlayHudEffect(effect, HudPivot());
    }
  }
  // This check is independent of the effect above: a mine can change state without an amount
  // listed for it, or when the effect could not be played.
  if (notice->IsUpdateModule(ModuleId())) SetState(ModuleState::WorkCompleted, true, false);
}

void ModuleMineSlot::RefreshModule() {
  ModuleFix::RefreshModule();
  // A refresh of one mine recalculates the shared notification over all mines, so it follows
  // whichever now fills last.
  if (Zov::OptionExtension::IsOn(Zov::Data::PushAlarmType::produce_resource)) ScheduleMineFullNotification();
  auto mine = std::dynamic_pointer_cast<T::MineData>(moduleData());
  // The buff effect belongs to a mine that has a buff and no running task; in other cases it goes
  // back to its pool.
  if (!mine || mine->IsTasking() || !mine->HasBuff()) {
    ReturnBuffEffect();
    return;
  }
  // An effect already held is kept, otherwise each refresh would start another and lose the
  // reference needed to return the first.
  if (_buffEffect) return;
  if (auto display = Zov::Scene::Display::DisplayManager::Instance()) _buffEffect = display->PlayEffect(kBuffEffect, FxPivot(), 0.0f);
}

struct ModuleMineSlot::GatherSignal {
  Zov::Data::Callback<T::MineGatherNotify> callback;
  bool subscribed = false;
};

void ModuleMineSlot::Initalize(const std::string& moduleId) {
  ModuleFix::Initalize(moduleId);
  // The callback is made once per object and survives Clear, while the subscription is renewed for
  // each use. The flag stops a second Initalize from subscribing twice.
  if (!_gatherSignal) {
    _gatherSignal = std::make_shared<GatherSignal>();
    Engine::Ref<ModuleMineSlot> self(this);
    _gatherSignal->callback = Zov::Data::MakeCallback<T::MineGatherNotify>([self](const std::shared_ptr<T::MineGatherNotify>& notice) {
      if (self) self->OnMineGatherNotify(notice);
    });
  }
  if (_gatherSignal->subscribed) return;
  _gatherSignal->subscribed = true;
  Zov::Data::Manager::AddOnChangeTargetDataCallback<T::MineGatherNotify>(_gatherSignal->callback);
  // The option callback is registered under this object's address, and Clear removes it by the
  // same key.
  Zov::CoreService::AddOnChangeOptionCallback(this, [] { OnUpdateOption(); });
}

// Undoes what Initalize, RefreshModule and OpenSelectMineType set up. It can run on a mine that
// never subscribed or opened a choice, since each part checks first.
void ModuleMineSlot::Clear() {
  ReturnBuffEffect();
  // The resource choice belongs to this use of the object: a pooled mine
  // handed out again must not be refreshed when an old choice closes.
  if (auto choice = std::exchange(_selectMineTypeHud, {})) {
    // The listener goes before Close, because closing would otherwise call OpendHudForUiEvent and
    // refresh the mine that is being cleared.
    choice->OnCloseEvent.RemoveListener(std::exchange(_selectMineTypeListener, 0));
    if (choice->IsOpened()) choice->Close();
  }
  if (_gatherSignal && _gatherSignal->subscribed) {
    _gatherSignal->subscribed = false;
    Zov::Data::Manager::RemoveOnChangeTargetDataCallback<T::MineGatherNotify>(_gatherSignal->callback);
    Zov::CoreService::RemoveOnChangeOptionCallback(this);
  }
  ModuleFix::Clear();
}

void ModuleMineSlot::ReturnBuffEffect() {
  if (!_buffEffect) return;
  _buffEffect->RestoreToPool();
  _buffEffect.reset();
}

// Adds the storage level to the base's answer, but only where the base says Normal and a resource
// is set. Work means the mine is still filling, Working that it is full.
ModuleState ModuleMineSlot::NextStateByModuleData() {
  const ModuleState byBase = ModuleFix::NextStateByModuleData();
  if (byBase != ModuleState::Normal) return byBase;
  auto mine = std::dynamic_pointer_cast<T::MineData>(moduleData());
  if (!mine || mine->ResourceType == EResourceType::none) return byBase;
  const int64_t most = mine->MaxStorable();
  // With 750 of 1000 stored the ratio is 0.75 and the mine is not full; at 1000 it is 1.0 and
  // full. A maximum of zero or less would break the division, so there any production counts as
  // full.
  const bool full = most <= 0 ? mine->CurrentProducted() > 0 : mine->CurrentProducted() / static_cast<double>(most) >= 1.0;
  return full ? ModuleState::Working : ModuleState::Work;
}

// A tap is tried in order: an unbuilt mine that is not upgrading opens the resource choice, then a
// touchable badge takes it, and only then may the command ring open.
void ModuleMineSlot::SelectInternal(bool isOpenCommand) {
  const auto& data = moduleData();
  if (!data || data->ModuleType() == EModuleType::none) return;
  if (!data->IsUpgrading() && !data->IsConstructed()) {
    OpenSelectMineType();
    return;
  }
  // A badge that takes taps (the collect badge) answers the tap on the mine
  // as a tap on itself.
  for (size_t pivot = 0; pivot < std::max<size_t>(state_pivots.size(), 1); ++pivot) {
    auto icon = GetStateIcon(static_cast<int32_t>(pivot));
    if (!icon || !icon->IsTouchable()) continue;
    auto button = icon->IconButton();
    // A touchable badge without a click handler ends the search, and the tap goes on to the
    // command ring.
    if (!button || button->onClick.empty()) break;
    button->onClick.Execute();
    return;
  }
  if (isOpenCommand && !CheckUpgradeFreeTime()) OpenCommand();
}

void ModuleMineSlot::OpenSelectMineType() {
  // The resource choice is a frame of the home-base HUD, found by its class.
  CloseAllHud();
  auto root = Zov::UI_::OpenRoot3dModuleCommandRoot(false);
  auto type = Zov::UI_::FrameClassByName(kSelectMineTypeClass);
  if (!root || !type) return;
  auto frame = root->OpenNewUiFrame(*type, false);
  if (!frame) return;
  frame->SetContent(Zov::UI_::ContentDataOf(moduleData()));
  // The module's HUD comes back once the choice is gone.
  if (_selectMineTypeHud) _selectMineTypeHud->OnCloseEvent.RemoveListener(_selectMineTypeListener);
  // The frame and its listener id are kept as a pair, because Clear and OpendHudForUiEvent need
  // both to detach from it.
  _selectMineTypeHud = frame;
  Engine::Ref<ModuleMineSlot> self(this);
  _selectMineTypeListener = frame->OnCloseEvent.AddListener([self] {
    if (self) self->OpendHudForUiEvent();
  });
}

void ModuleMineSlot::OpendHudForUiEvent() {
  // Locals first: removing the listener destroys the closure that runs this.
  const auto closed = std::exchange(_selectMineTypeHud, {});
  const uint64_t listener = std::exchange(_selectMineTypeListener, 0);
  // The members are already empty at this point, so a later Clear finds no choice left to detach
  // or close.
  RefreshModule();
  if (closed) closed->OnCloseEvent.RemoveListener(listener);
}

void ModuleMineSlot::SetHudContents(UiLobbyModuleCommand& ring) {
  auto mine = std::dynamic_pointer_cast<T::MineData>(moduleData());
  const bool upgrading = mine && mine->IsUpgrading();
  const bool buff = mine && mine->HasBuff();
  // The item boosts come only to a player who holds this resource's boost item.
  auto inventory = Zov::Data::Manager::Common::Inventory();
  // Zero stands for no boost item, either because there is no mine data or because the lookup gave
  // none.
  const int32_t boostCode = mine ? Zov::UI_::GetProductBoostItemCodeFromResourceType(static_cast<int32_t>(mine->ResourceType)) : 0;
  const bool boostItem = inventory && boostCode != 0 && inventory->GetItemCount(boostCode) > 0;
  // With a boost item and no buff the calls are ResourceAcc, ResourceAccWithGold, GatherResource,
  // ResourceAccAll. An active buff adds BuffRemainTime before GatherResource and drops
  // ResourceAccAll. During an upgrade only BuffRemainTime can remain.
  if (!upgrading) {
    if (boostItem) ring.SetNextButton(ButtonType::ResourceAcc);
    ring.SetNextButton(ButtonType::ResourceAccWithGold);
  }
  if (buff) ring.SetNextButton(ButtonType::BuffRemainTime);
  if (!upgrading) {
    ring.SetNextButton(ButtonType::GatherResource);
    if (boostItem && !buff) ring.SetNextButton(ButtonType::ResourceAccAll);
  }
}

void ModuleMineSlot::SetExtraHudContents(UiLobbyModuleCommand& ring) {
  // A mine with a destroy task gets no extra button, even while its buff runs.
  if (Zov::Data::Manager::Task::Get(ModuleId(), ETaskType::destroy)) return;
  auto mine = std::dynamic_pointer_cast<T::MineData>(moduleData());
  if (mine && mine->HasBuff()) ring.SetNextButton(ButtonType::BuffRemainTime);
}

void ModuleMineSlot::MineBuild(const std::string& resource_type, bool isUseGold) {
  Net::Web::Manager::Send(std::make_shared<Net::Web::Protocol::Minebuild>(ModuleId(), resource_type, isUseGold ? 1 : 0),
                          Net::Web::Manager::LockType::Delayed);
}

void ModuleMineSlot::MineDestory(bool isUseGold) {
  auto mine = std::dynamic_pointer_cast<T::MineData>(moduleData());
  // The request carries the name of the mine's resource, so nothing is sent without mine data.
  if (!mine) return;
  Net::Web::Manager::Send(std::make_shared<Net::Web::Protocol::Minedestroy>(
                              ModuleId(), std::string(Zov::Data::ResourceTypeName(mine->ResourceType)), isUseGold ? 1 : 0),
                          Net::Web::Manager::LockType::Delayed);
}

// ---- platform ----

ModuleMinePlatform::~ModuleMinePlatform() = default;

void ModuleMinePlatform::Awake() {
  ModuleFixFake::Awake();
  // Clearing first keeps a second Awake from doubling the slots.
  _slots.clear();
  // Slots count from 1 but pivot names from 0, so slot 1 looks for the pivot name followed by "0".
  // A slot exists even without its pivot; GetMineSlot then uses the platform's own transform.
  for (int32_t n = 1; n <= _maxSlotCount; ++n) {
    Slot slot;
    slot.SlotNumber = n;
    if (PivotsTransform) {
      slot.SlotPivot =
          Zov::Utility::Find::FindChildRecursively(PivotsTransform, _slotPivotName + std::to_string(n - 1));
    }
    _slots.push_back(slot);
  }
}

void ModuleMinePlatform::Start() {
  ModuleFixFake::Start();
  if (moduleData()) return;
  // The mines a template carries in its slots join the pool.
  for (auto& slot : _slots) {
    if (!slot.SlotPivot) continue;
    // MineReturnToPool does not re-parent, so pooling a child leaves the indexes of this loop in
    // step.
    for (int i = 0; i < slot.SlotPivot->childCount(); ++i) {
      auto child = slot.SlotPivot->GetChild(i);
      auto mine = child ? child->GetComponent<ModuleMineSlot>() : Engine::Ref<ModuleMineSlot>();
      if (mine) AddMineSlotToPool(slot, mine);
    }
  }
}

void ModuleMinePlatform::OnDestroy() {
  for (auto& slot : _slots) {
    if (slot.PooledMineSlot) MineReturnToPool(slot.ResourceType, slot.PooledMineSlot);
    slot.PooledMineSlot = {};
  }
  ModuleFixFake::OnDestroy();
}

void ModuleMinePlatform::AddMineSlotToPool(Slot& slot, const Engine::Ref<ModuleMineSlot>& mine) {
  // Called for its side effect: it loads the type's template now, which MineReturnToPool would not
  // do.
  MinePoolOf(mine->ResourceType());
  // The first active mine keeps the slot, while inactive or further ones become spares. Of two
  // active children, the first stays in place and the second is pooled.
  if (slot.PooledMineSlot || !mine->sceneObject()->activeSelf()) {
    MineReturnToPool(mine->ResourceType(), mine);
    return;
  }
  slot.ResourceType = mine->ResourceType();
  slot.PooledMineSlot = mine;
}

// Asking again for the same slot and type gives back the mine already there, so a repeated record
// makes no second one. A slot number outside the platform gives an empty result.
Engine::Ref<ModuleMineSlot> ModuleMinePlatform::GetMineSlot(int32_t slotNumber, EResourceType resourceType) {
  auto it = std::find_if(_slots.begin(), _slots.end(), [&](const Slot& s) { return s.SlotNumber == slotNumber; });
  if (it == _slots.end()) return {};
  Slot& slot = *it;
  if (slot.ResourceType == resourceType && slot.PooledMineSlot) return slot.PooledMineSlot;
  if (slot.ResourceType != resourceType) {
    // The mine goes back under the slot's old type, so this must happen before ResourceType is
    // overwritten.
    if (slot.PooledMineSlot) MineReturnToPool(slot.ResourceType, slot.PooledMineSlot);
    slot.PooledMineSlot = {};
    slot.ResourceType = resourceType;
  }
  const auto parent = slot.SlotPivot ? slot.SlotPivot : transform();
  auto mine = GetPooledMineSlot(resourceType, parent);
  // On failure the slot keeps the requested type but holds no mine, so the next call goes to the
  // pool again.
  if (!mine) return {};
  slot.PooledMineSlot = mine;
  mine->sceneObject()->SetActive(true);
  // A spare may still sit under another platform's pivot. It is moved here, and its local position
  // and rotation are then reset so that it lines up with this pivot.
  mine->transform()->SetParent(parent, false);
  mine->transform()->localPosition(Engine::Vector3{});
  mine->transform()->localRotation(Engine::Quaternion::identity());
  return mine;
}

void ModuleMinePlatform::AddMine(const std::shared_ptr<Zov::Data::Source::Packet::mine_module>& record) {
  if (!record) return;
  auto mine = GetMineSlot(record->slot_number, record->ResourceType());
  if (!mine) return;
  // The mine is registered under its module id before the refresh, because RefreshModule works
  // from moduleData().
  Manager::AddModule(record->module_id, mine);
  mine->RefreshModule();
}

void ModuleMinePlatform::AddToLoadedModules() {
  if (moduleType == EModuleType::none) return;
  ZOV_CALL_SEAM(LobbySeamsOf().AddModuleObject, Zov::Data::EnumExtension::ModuleAssetName(moduleType, platformNumber),
                sceneObject());
}

// Builds the row key of the platform table: the module type name, an underscore and the number, so
// platform 2 ends in "_2". UnLockModule and NextStateByUnlockCondition both look up by it.
std::string ModuleMinePlatform::PlatformKey() const {
  return std::string(Zov::Data::ModuleTypeName(ModuleType())) + "_" + std::to_string(platformNumber);
}

void ModuleMinePlatform::SelectInternal(bool) {
  const auto& data = moduleData();
  if (data && data->ModuleType() != EModuleType::none && !data->IsConstructed()) UnLockModule();
}

void ModuleMinePlatform::UnLockModule() {
  const auto* row = Zov::Table::Manager::platform.GetItem(PlatformKey());
  // A platform with a quest is not unlocked from here: the method returns after trying the popup,
  // even if that did not open. Without a row, or with QUEST at 0, the unlock request is sent.
  if (row && row->QUEST != 0) {
    // The quest's popup belongs to the missions; it is told the platform's
    // module id, over the page still shown behind it.
    auto type = Zov::UI_::FrameClassByName(kMissionPlatformPopup);
    auto popup = type ? Zov::UI_::OpenPopUp(*type, false, true) : Engine::Ref<Vantel::Framework::UI::UiFrame>();
    if (popup) Engine::Messages::Send(popup->sceneObject(), "SetPlatformModuleId", ModuleId());
    return;
  }
  Engine::Ref<ModuleMinePlatform> self(this);
  Zov::Scene::Ui::SendFor(self, std::make_shared<Net::Web::Protocol::MinePlatformUnlock>(ModuleId()), nullptr,
                          [self](Net::Web::Protocol::MinePlatformUnlock& call) {
                            if (self) self->OnReceiveModuleUnLock(call);
                          });
}

void ModuleMinePlatform::OnReceiveModuleUnLock(Net::Web::Protocol::MinePlatformUnlock& call) {
  // The platform refreshes even when the call carries no reply; only the mines depend on one.
  ModuleFixFake::RefreshModule();
  if (!call.Receive) return;
  for (const auto& mine : call.Receive->mine_modules) AddMine(mine);
}

ModuleState ModuleMinePlatform::NextStateByUnlockCondition() {
  const auto* row = Zov::Table::Manager::platform.GetItem(PlatformKey());
  // No row, or a condition of another type, leaves the platform open to unlocking.
  if (!row || row->CONDITION_TYPE != "module") return ModuleState::AbleOpen;
  EModuleType type = EModuleType::none;
  Zov::Data::TryParseModuleType(row->CONDITION_VALUE, type);
  int32_t highest = 0;
  for (const auto& module : Zov::Data::Manager::Module::GetAll(type)) {
    if (module) highest = std::max(highest, module->Level());
  }
  const int32_t required = row->CONDITION_LEVEL;
  // For a required level of 5, a highest level of 5 gives AbleOpen, 4 gives NotOpenCompleted and 3
  // gives NotOpen. A highest level of 0 does not reach AbleOpen, whatever is required.
  if (highest != 0 && highest >= required) return ModuleState::AbleOpen;
  return required == highest + 1 ? ModuleState::NotOpenCompleted : ModuleState::NotOpen;
}

// Destroys the spares only; mines placed in slots stay. Dropping the template makes MinePoolOf
// load it again on the next request.
void ModuleMinePlatform::ClearMineSlotPool() {
  for (auto& [type, pool] : _mineSlotPool()) {
    for (const auto& mine : pool.spare) {
      if (mine) Engine::Destroy(mine->sceneObject());
    }
    pool.spare.clear();
    pool.source = {};
  }
}

// The slots are plain structs, so their references are passed on one by one; a new reference in
// Slot needs its own line here.
void ModuleMinePlatform::VisitReferences(Engine::ReferenceVisitor& v) {
  ModuleFixFake::VisitReferences(v);
  v(PivotsTransform);
  for (auto& slot : _slots) {
    v(slot.SlotPivot);
    v(slot.PooledMineSlot);
  }
}

// The destroy task's badge wins even over one already opened. The mine's own state badge comes
// last, when neither of the others exists.
Engine::Ref<LobbyModule::BaseStateIcon> ModuleMineSlot::OnOpenMainState(const Engine::Ref<BaseStateIcon>& opened) {
  if (auto icon = OpenTaskState(0, Zov::Data::ETaskType::destroy)) return icon;
  if (opened) return opened;
  if (auto mine = OpenMineStateIcon(0)) return mine;
  return opened;
}

}  // namespace Zov::Scene::Lobby::Module
