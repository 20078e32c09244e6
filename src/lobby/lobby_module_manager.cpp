/*
 * Keeps a list of slots that ties module ids to scene objects, and drives those objects through a
 * stay in the home base. OnEnter opens the HUD page, binds the store's records, starts the objects
 * and then subscribes to the store's notices. OnLeave stops all this but keeps the bindings, which
 * Release_ then drops together with the objects. The scene signals outlast a stay, while the enter
 * signals are subscribed for one stay at a time. New bindings pass through AddModuleInternal,
 * which keeps an id, and likewise an object, in at most one slot.
 */
#include "lobby/lobby_module_manager.h"

#include <algorithm>

#include <limits>

#include "data/records/module_records.h"
#include "data/state/base/common_targets.h"
#include "data/state/base/module_data.h"
#include "data/state/commander/vip_targets.h"
#include "data/state/state_seams.h"
#include "data/store/categories/module.h"
#include "data/store/categories/scenario.h"
#include "data/store/categories/vip.h"
#include "data/store/manager.h"
#include "data/store/signal_targets.h"
#include "lobby/module/lobby_module.h"
#include "lobby/module/module_fix.h"
#include "lobby/module/module_mines.h"
#include "lobby/module/ui_lobby_module_hud.h"
#include "platform/widgets/sprite.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/seam.h"
#include "core/ui/ui_page.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_roots.h"

namespace Zov::Scene::Lobby {

// The table is built at the first call, so static initialisers elsewhere can use it in whatever
// order they run.
LobbySeams& LobbySeamsOf() {
  static LobbySeams seams;
  return seams;
}

namespace {
void ListLobbySeams(Engine::SeamGroup::Visitor& visitor) {
  const auto& seams = LobbySeamsOf();
  ZOV_SEAM_MEMBER(visitor, seams, GetModuleObject);
  ZOV_SEAM_MEMBER(visitor, seams, RemoveModuleObject);
  ZOV_SEAM_MEMBER(visitor, seams, AddModuleObject);
  ZOV_SEAM_MEMBER(visitor, seams, ReportLocated);
  ZOV_SEAM_MEMBER(visitor, seams, ReportSelect);
  ZOV_SEAM_MEMBER(visitor, seams, ChangeToLobbyWithoutLoading);
  ZOV_SEAM_MEMBER(visitor, seams, GoToPatchAndAuth);
  ZOV_SEAM_MEMBER(visitor, seams, AuthTutorialLogin);
  ZOV_SEAM_MEMBER(visitor, seams, ReleaseMainUiRoot);
  ZOV_SEAM_MEMBER(visitor, seams, RunShortcutNode);
  ZOV_SEAM_MEMBER(visitor, seams, OpenShortenTime);
  ZOV_SEAM_MEMBER(visitor, seams, OpenLockerInventory);
  ZOV_SEAM_MEMBER(visitor, seams, OpenOwnDefenceSupport);
  ZOV_SEAM_MEMBER(visitor, seams, IsRunningShortcut);
  ZOV_SEAM_MEMBER(visitor, seams, PlayCinematicAudio);
  ZOV_SEAM_MEMBER(visitor, seams, StopAudioByClipName);
}
// LobbySeams holds nothing but std::function members, so the two sizes give the number of seams,
// 16 now. A member added to the struct needs its line in ListLobbySeams to keep the list complete.
const Engine::SeamGroup kLobbySeamsGroup("Zov::Scene::Lobby::LobbySeamsOf()", &ListLobbySeams, sizeof(LobbySeams),
                                         sizeof(std::function<void()>));
}  // namespace

}  // namespace Zov::Scene::Lobby

namespace Zov::Scene::Lobby::Module {

using Zov::Data::EModuleType;

// The callbacks are kept because removing one takes the same callback object that was added.
struct Manager::SceneSignals {
  Zov::Data::Callback<Zov::Data::Target::OnGoToIntroScene> intro;
  Zov::Data::Callback<Zov::Data::Target::OnGoToPatchScene> patch;
};

// Makes the callbacks once and subscribes nothing; that is left to SubscribeSceneSignals, which
// runs at each entry. A second call returns before it could replace callbacks that are still
// subscribed.
void Manager::Init() {
  Zov::Scene::FindSceneObject::FindSceneObject::RegisterServingClass<Manager>();
  if (_sceneSignals) return;
  _sceneSignals = std::make_shared<SceneSignals>();
  _sceneSignals->intro = Zov::Data::MakeCallback<Zov::Data::Target::OnGoToIntroScene>([](const auto&) { Release_(); });
  _sceneSignals->patch = Zov::Data::MakeCallback<Zov::Data::Target::OnGoToPatchScene>([](const auto&) { Release_(); });
}

void Manager::SubscribeSceneSignals() {
  // Release drops the callbacks, so an entry after it has to make them again.
  if (!_sceneSignals) Init();
  // Removed first, so each stays subscribed once however often this runs
  // (a session's store reset drops them, the next entry adds them again).
  Zov::Data::Manager::RemoveOnChangeTargetDataCallback<Zov::Data::Target::OnGoToIntroScene>(_sceneSignals->intro);
  Zov::Data::Manager::RemoveOnChangeTargetDataCallback<Zov::Data::Target::OnGoToPatchScene>(_sceneSignals->patch);
  Zov::Data::Manager::AddOnChangeTargetDataCallback<Zov::Data::Target::OnGoToIntroScene>(_sceneSignals->intro);
  Zov::Data::Manager::AddOnChangeTargetDataCallback<Zov::Data::Target::OnGoToPatchScene>(_sceneSignals->patch);
}

// Made at the first entry and used again for later ones; the subscribed flag pairs each
// subscribing with one unsubscribing.
struct Manager::EnterSignals {
  Zov::Data::Callback<Zov::Data::Target::OnResponseModuleUpgradeRequest> upgradeRequest;
  Zov::Data::Callback<Zov::Data::Target::OnResponseModuleDestroyComplete> destroyComplete;
  Zov::Data::Callback<Zov::Data::Target::VIPInformation> vip;
  Zov::Data::Callback<Zov::Data::Target::OnRefreshTime> refreshTime;
  Zov::Data::Callback<Zov::Data::Target::Scenario::TargetScenario> scenario;
  Zov::Data::Target::VIPInformation::Handler vipEnd;
  // The VIP record the end handler was added to (a store reset makes a new one).
  std::weak_ptr<Zov::Data::Target::VIPInformation> vipHeld;
  bool subscribed = false;
};

// Serves both the VIP record's change and its end timer. The loop walks the copy LobbyModules
// returns, so a refresh that changes the bindings does not disturb it.
void Manager::OnVipEnd() {
  for (const auto& [id, module] : LobbyModules()) {
    if (module) module->RefreshModule();
  }
}

void Manager::OnRefreshTime() { ZOV_CALL_SEAM(Zov::Data::StateSeamsOf().RefreshModule, EModuleType::supplyship); }

// Called for the upgrade of whatever module; RebindMine drops the records that are not mines.
void Manager::OnStartModuleUpgrade(const std::shared_ptr<Zov::Data::Source::Packet::ModuleBase>& record) {
  RebindMine(record);
}

void Manager::OnCompleteModuleDestroy(const std::shared_ptr<Zov::Data::Source::Packet::ModuleBase>& record) {
  RebindMine(record);
}

// Works in two steps: the callbacks are made when there are none yet, then added unless they
// already are. A second call during the same stay therefore adds nothing.
void Manager::SubscribeEnterSignals() {
  namespace T = Zov::Data::Target;
  if (!_enterSignals) {
    auto s = std::make_shared<EnterSignals>();
    s->upgradeRequest = Zov::Data::MakeCallback<T::OnResponseModuleUpgradeRequest>(
        [](const std::shared_ptr<T::OnResponseModuleUpgradeRequest>& t) {
          // No callback captures the manager. Each asks IsValid when the notice comes, so a notice
          // that outlives the manager does nothing.
          if (t && IsValid()) Instance()->OnStartModuleUpgrade(t->ModuleData());
        });
    s->destroyComplete = Zov::Data::MakeCallback<T::OnResponseModuleDestroyComplete>(
        [](const std::shared_ptr<T::OnResponseModuleDestroyComplete>& t) {
          if (t && IsValid()) Instance()->OnCompleteModuleDestroy(t->ModuleData());
        });
    s->vip = Zov::Data::MakeCallback<T::VIPInformation>([](const auto&) { OnVipEnd(); });
    s->refreshTime = Zov::Data::MakeCallback<T::OnRefreshTime>([](const auto&) { OnRefreshTime(); });
    s->scenario = Zov::Data::MakeCallback<T::Scenario::TargetScenario>([](const auto&) {
      if (IsValid()) Instance()->OnTargetScenario();
    });
    s->vipEnd = Zov::Data::MakeCallback<Vantel::Utility::ITimer>([](const auto&) { OnVipEnd(); });
    _enterSignals = s;
  }
  auto& s = *_enterSignals;
  if (s.subscribed) return;
  s.subscribed = true;
  Zov::Data::Manager::AddOnChangeTargetDataCallback<T::OnResponseModuleUpgradeRequest>(s.upgradeRequest);
  Zov::Data::Manager::AddOnChangeTargetDataCallback<T::OnResponseModuleDestroyComplete>(s.destroyComplete);
  Zov::Data::Manager::AddOnChangeTargetDataCallback<T::VIPInformation>(s.vip);
  Zov::Data::Manager::AddOnChangeTargetDataCallback<T::OnRefreshTime>(s.refreshTime);
  Zov::Data::Manager::AddOnChangeTargetDataCallback<T::Scenario::TargetScenario>(s.scenario);
  // The end handler sits on the VIP record itself, not in the store's callback list, so the record
  // is remembered to take the handler off the right one later. Without a record at entry there is
  // no end handler for this stay.
  if (auto vip = Zov::Data::Manager::VIP::Information()) {
    vip->AddOnDeactivate(s.vipEnd);
    s.vipHeld = vip;
  }
}

void Manager::UnsubscribeEnterSignals() {
  namespace T = Zov::Data::Target;
  if (!_enterSignals || !_enterSignals->subscribed) return;
  auto& s = *_enterSignals;
  s.subscribed = false;
  // The store may hold another VIP record by now, so the handler is removed from the one it was
  // added to. If that record is gone, lock gives null and nothing is left to remove.
  if (auto vip = s.vipHeld.lock()) vip->RemoveOnDeactivate(s.vipEnd);
  s.vipHeld.reset();
  Zov::Data::Manager::RemoveOnChangeTargetDataCallback<T::OnResponseModuleUpgradeRequest>(s.upgradeRequest);
  Zov::Data::Manager::RemoveOnChangeTargetDataCallback<T::OnResponseModuleDestroyComplete>(s.destroyComplete);
  Zov::Data::Manager::RemoveOnChangeTargetDataCallback<T::VIPInformation>(s.vip);
  Zov::Data::Manager::RemoveOnChangeTargetDataCallback<T::OnRefreshTime>(s.refreshTime);
  Zov::Data::Manager::RemoveOnChangeTargetDataCallback<T::Scenario::TargetScenario>(s.scenario);
}

// Finds the mine's platform by number, not by module id: a mine with platform_number 2 goes to the
// first bound platform whose platformNumber is 2. A record of another kind, or a mine whose
// platform is not bound, changes nothing.
void Manager::RebindMine(const std::shared_ptr<Zov::Data::Source::Packet::ModuleBase>& record) {
  auto mine = std::dynamic_pointer_cast<Zov::Data::Source::Packet::mine_module>(record);
  if (!mine) return;
  for (const auto& slot : _lobbyModules) {
    auto platform = slot ? slot->second.As<ModuleMinePlatform>() : Engine::Ref<ModuleMinePlatform>();
    if (!platform || platform->platformNumber != mine->platform_number) continue;
    platform->AddMine(mine);
    // Leaving at once keeps the loop from going on over _lobbyModules after AddMine, which may
    // have changed the list.
    return;
  }
}

// Works in three passes: objects are grouped by asset name, one candidate is picked from each
// group, and the candidates for which the scenario store has an entry become targets. The last
// loop then compares the targets with the marks already set.
void Manager::OnTargetScenario() {
  const auto entries = LobbyModules();
  // One candidate per asset name, the first of its group; the mine platforms
  // share one candidate: the lowest-numbered platform of the first such group.
  std::vector<std::pair<std::string, std::vector<Engine::Ref<LobbyModule>>>> groups;
  for (const auto& [id, module] : entries) {
    if (!module) continue;
    // Objects without a record share the empty name, so together they give one candidate.
    const std::string asset = module->moduleData() ? module->moduleData()->AssetName() : std::string();
    auto group = std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == asset; });
    if (group == groups.end()) {
      groups.push_back({asset, {module}});
    } else {
      group->second.push_back(module);
    }
  }
  auto platformNumberOf = [](const Engine::Ref<LobbyModule>& module) {
    auto data = std::dynamic_pointer_cast<Zov::Data::Target::mineplatformData>(module->moduleData());
    // A platform without its record counts as the highest number, so it loses to a numbered one.
    return data ? data->platform_number : std::numeric_limits<int32_t>::max();
  };
  std::vector<Engine::Ref<LobbyModule>> chosen;
  Engine::Ref<LobbyModule> platformChoice;
  for (const auto& [asset, members] : groups) {
    Engine::Ref<LobbyModule> pick = members.front();
    if (pick->ModuleType() == EModuleType::mineplatform) {
      // The choice is made once, at the first platform group, and reused for later ones. If that
      // group holds platforms 3, 1 and 2, the choice is 1; a second platform group gives the same
      // object again, and the search in chosen below keeps it from being entered twice.
      if (!platformChoice) {
        platformChoice = pick;
        for (const auto& member : members) {
          if (platformNumberOf(member) < platformNumberOf(platformChoice)) platformChoice = member;
        }
      }
      pick = platformChoice;
    }
    if (std::find(chosen.begin(), chosen.end(), pick) == chosen.end()) chosen.push_back(pick);
  }
  std::vector<Engine::Ref<LobbyModule>> targets;
  for (const auto& module : chosen) {
    std::string targetId(Zov::Data::ModuleTypeName(module->ModuleType()));
    // A mine slot is looked up by type and resource, joined as type name, colon, resource name.
    // Other objects are looked up by the type name alone.
    if (auto slot = module.As<ModuleMineSlot>()) {
      targetId += ":" + std::string(Zov::Data::ResourceTypeName(slot->ResourceType()));
    }
    if (const auto* info = Zov::Data::Manager::Scenario::GetInformationByTargetId(targetId)) {
      module->ScenarioSubMetaKey(info->MetaKey);
      targets.push_back(module);
    }
  }
  for (const auto& [id, module] : entries) {
    if (!module) continue;
    const bool target = std::find(targets.begin(), targets.end(), module) != targets.end();
    // The icon is opened again only where the mark changes, so a scenario notice that leaves the
    // targets as they were does not touch the icons.
    if (target && !module->IsInScenario()) {
      module->IsInScenario(true);
      module->OpenStateIcon();
    } else if (!target && module->IsInScenario()) {
      module->IsInScenario(false);
      module->OpenStateIcon();
    }
  }
}

// Ends the subscriptions only; the module objects and their bindings are the work of Release_. The
// enter signals go first, because the early return below would otherwise skip them.
void Manager::Release() {
  UnsubscribeEnterSignals();
  if (!_sceneSignals) return;
  Zov::Data::Manager::RemoveOnChangeTargetDataCallback<Zov::Data::Target::OnGoToIntroScene>(_sceneSignals->intro);
  Zov::Data::Manager::RemoveOnChangeTargetDataCallback<Zov::Data::Target::OnGoToPatchScene>(_sceneSignals->patch);
  _sceneSignals.reset();
}

bool IsShipFactory(EModuleType type) {
  return type == EModuleType::shipfactory_1 || type == EModuleType::shipfactory_2 ||
         type == EModuleType::shipfactory_3 || type == EModuleType::shipfactory_4;
}

// Returns a copy without the holes. Callers clear, refresh and destroy modules while walking it,
// which would be unsafe on the live list if a binding changed meanwhile.
std::vector<Manager::Entry> Manager::LobbyModules() {
  std::vector<Entry> entries;
  if (!IsValid()) return entries;
  for (const auto& slot : Instance()->_lobbyModules) {
    if (slot) entries.push_back(*slot);
  }
  return entries;
}

// The slot is emptied rather than erased, so the other entries keep their positions and the
// indexes stored in _holes stay right.
void Manager::RemoveAt(size_t index) {
  _lobbyModules[index].reset();
  _holes.push_back(index);
}

// Binds the object under the id and first undoes what stands against it. With slots a:X and b:Y,
// adding X under c clears X, empties slot 0 and fills it again as c:X. Adding X under b clears
// both X and Y, leaves slot 0 as a hole and turns slot 1 into b:X.
void Manager::AddModuleInternal(const std::string& moduleId, const Engine::Ref<LobbyModule>& module) {
  if (!module) return;
  auto find = [this](auto&& match) -> std::optional<size_t> {
    for (size_t i = 0; i < _lobbyModules.size(); ++i) {
      if (_lobbyModules[i] && match(*_lobbyModules[i])) return i;
    }
    return std::nullopt;
  };
  auto underId = find([&](const Entry& e) { return e.first == moduleId; });
  if (!underId) {
    // An object is bound under one id at most: bound under a new one (a mine
    // slot taken by the mine built in its place), it leaves the old one.
    if (auto same = find([&](const Entry& e) { return e.second == module; })) {
      module->Clear();
      RemoveAt(*same);
    }
    // The hole made last is filled first, so an object that has just left its old id comes back in
    // the same position.
    if (!_holes.empty()) {
      const size_t hole = _holes.back();
      _holes.pop_back();
      _lobbyModules[hole] = Entry{moduleId, module};
    } else {
      _lobbyModules.push_back(Entry{moduleId, module});
    }
    return;
  }
  Engine::Ref<LobbyModule> existing;
  if (auto same = find([&](const Entry& e) { return e.second == module; })) {
    // Read before RemoveAt, which empties the slot that holds the id.
    const bool wasUnderId = _lobbyModules[*same]->first == moduleId;
    module->Clear();
    RemoveAt(*same);
    // An object that was under this very id has displaced nobody, so existing stays empty and the
    // object is cleared only once. Otherwise the id still has its own holder, which must be
    // cleared below.
    if (!wasUnderId) {
      if (auto still = find([&](const Entry& e) { return e.first == moduleId; })) existing = _lobbyModules[*still]->second;
    }
  } else {
    existing = _lobbyModules[*underId]->second;
  }
  if (existing == module) return;
  if (existing) existing->Clear();
  // The id's slot is still there when another object held it, and then only the object is
  // exchanged. When the object was under this id already, its slot is a hole by now and the next
  // branch fills it again.
  if (auto slot = find([&](const Entry& e) { return e.first == moduleId; })) {
    _lobbyModules[*slot]->second = module;
  } else if (!_holes.empty()) {
    const size_t hole = _holes.back();
    _holes.pop_back();
    _lobbyModules[hole] = Entry{moduleId, module};
  } else {
    _lobbyModules.push_back(Entry{moduleId, module});
  }
}

void Manager::AddModule(const std::string& moduleId, const Engine::Ref<LobbyModule>& module, bool initialise) {
  if (moduleId.empty() || !module) return;
  auto manager = Instance();
  if (!manager) return;
  // A record bound to the object it is registered under (SetModuleData)
  // changes nothing; a registration that initialises clears it first, as any
  // registration of a registered object does.
  if (!initialise) {
    for (const auto& slot : manager->_lobbyModules) {
      if (slot && slot->first == moduleId && slot->second == module) return;
    }
  }
  manager->AddModuleInternal(moduleId, module);
  // Runs after the binding, so GetModule already finds the object under its id while Initalize
  // works.
  if (initialise) module->Initalize(moduleId);
}

// Goes over the records twice, because a mine needs its platform bound first and the store may
// list them in another order. Nothing is initialised here; OnEnter does that for the whole list
// afterwards.
void Manager::CreateAllModules() {
  std::vector<std::shared_ptr<Zov::Data::Target::ModuleData>> mines;
  for (const auto& record : Zov::Data::Manager::Module::GetAll()) {
    if (!record || record->ModuleId().empty()) continue;
    // Bindings survive OnLeave, so on a later entry only records that have no object yet are
    // handled.
    const bool bound = std::any_of(_lobbyModules.begin(), _lobbyModules.end(),
                                   [&](const auto& slot) { return slot && slot->first == record->ModuleId(); });
    if (bound) continue;
    if (record->ModuleType() == EModuleType::mine) {
      mines.push_back(record);
      continue;
    }
    auto object = ZOV_CALL_SEAM(LobbySeamsOf().GetModuleObject, record->AssetName());
    // A record without a scene object, or whose object has no LobbyModule, is passed over; the
    // next entry tries it again.
    auto module = object ? object->GetComponent<LobbyModule>() : Engine::Ref<LobbyModule>();
    if (module) AddModuleInternal(record->ModuleId(), module);
  }
  // Mines hang in the slots of their platforms, which are all bound by now;
  // a mine whose platform has no object gets none.
  for (const auto& record : mines) {
    auto mine = std::dynamic_pointer_cast<Zov::Data::Target::MineData>(record);
    auto packet = mine ? mine->MineModule() : nullptr;
    if (!packet) continue;
    for (const auto& slot : _lobbyModules) {
      auto platform = slot ? slot->second.As<ModuleMinePlatform>() : Engine::Ref<ModuleMinePlatform>();
      if (!platform || platform->platformNumber != packet->platform_number) continue;
      platform->AddMine(packet);
      // One platform takes the mine, and the loop must not go on over a list that AddMine may have
      // changed.
      break;
    }
  }
}

// The order matters: the page is open before the modules start, as they put their plates and icons
// on it, and scenario marks are set once every module has its data. The enter signals come after
// that, so these handlers do not act on a half-built list.
void Manager::OnEnter() {
  // The module templates name the kinds; they load below.
  RegisterModuleKinds();
  auto manager = Instance();
  if (!manager) return;
  manager->SubscribeSceneSignals();
  // A page still open from before is kept. Where there is no content root or the class name is
  // unknown, the page stays empty and the modules are started all the same.
  if (!manager->_uiLobbyModule || !manager->_uiLobbyModule->IsOpened()) {
    auto contents = Zov::UI_::OpenRoot3dContentRoot();
    auto type = contents ? Zov::UI_::FrameClassByName(kHudPageClass) : std::nullopt;
    manager->_uiLobbyModule =
        type ? contents->OpenUiFrame(*type, false).As<Vantel::Framework::UI::UiPage>() : Engine::Ref<Vantel::Framework::UI::UiPage>();
  }
  manager->CreateAllModules();
  for (const auto& [id, module] : LobbyModules()) {
    if (!module) continue;
    // OnLeave switched the objects off, so those kept from an earlier stay have to be shown again.
    module->sceneObject()->SetActive(true);
    module->Initalize(id);
    module->RefreshModule();
  }
  manager->OnTargetScenario();
  manager->SubscribeEnterSignals();
  // Set last: until then IsActivated answers false and FindSceneObject finds nothing.
  manager->_activated = true;
}

// Does little harm when nothing was entered, as each step checks its own state. The flag and the
// subscriptions go first, so no notice refreshes a module that is being cleared, and the HUD page
// closes after the modules have closed their own parts on it.
void Manager::OnLeave() {
  if (!IsValid()) return;
  auto manager = Instance();
  manager->_activated = false;
  manager->UnsubscribeEnterSignals();
  for (const auto& [id, module] : LobbyModules()) {
    if (!module) continue;
    module->CloseAllHud();
    module->Clear();
    // Tested again, in case the object ended during the two calls above.
    if (module && module->sceneObject()) module->sceneObject()->SetActive(false);
  }
  if (manager->_uiLobbyModule && manager->_uiLobbyModule->IsOpened()) manager->_uiLobbyModule->Close();
  manager->_uiLobbyModule = {};
}

// Started by the scene signals, which it leaves subscribed. OnLeave comes first, so the modules
// close their HUD and are cleared while their objects still exist.
void Manager::Release_() {
  if (!IsValid()) return;
  OnLeave();
  auto manager = Instance();
  for (const auto& [id, module] : LobbyModules()) {
    if (!module) continue;
    const std::string assetName = module->moduleData() ? module->moduleData()->AssetName() : std::string();
    const bool removed =
        !assetName.empty() && LobbySeamsOf().RemoveModuleObject && LobbySeamsOf().RemoveModuleObject(assetName);
    // An object that has no asset name, or that the registry did not hold, is destroyed here
    // directly, so it does not stay behind in the scene.
    if (!removed && module && module->sceneObject()) Engine::Destroy(module->sceneObject());
  }
  // Both lists are emptied together: an index left in _holes would point past the end of the empty
  // slot list.
  manager->_lobbyModules.clear();
  manager->_holes.clear();
  ModuleMinePlatform::ClearMineSlotPool();
}

bool Manager::IsActivated() { return IsValid() && Instance()->_activated; }

Engine::Ref<Engine::SceneObject> Manager::FindSceneObject(const std::string&, const std::string& id) {
  if (!_activated) return {};
  int32_t number = 0;
  try {
    size_t used = 0;
    number = std::stoi(id, &used);
    // The whole text must be a number: for "12a" stoi reads two of three characters, and the id is
    // refused. Empty text or a number too large for an int makes stoi throw, which gives none as
    // well.
    if (used != id.size()) return {};
  } catch (const std::exception&) {
    return {};
  }
  for (const auto& module : GetModules(Zov::Data::EModuleType::mineplatform)) {
    auto platform = module ? std::dynamic_pointer_cast<Zov::Data::Target::mineplatformData>(module->moduleData()) : nullptr;
    if (!platform || platform->platform_number != number) continue;
    // The first platform with that number decides. If it has no plate 0 or no mark on it, the
    // search ends with none and no other platform is tried.
    auto hud = module->FindHud(0);
    if (hud && hud->SpriteEventLocked) return hud->SpriteEventLocked->sceneObject();
    return {};
  }
  return {};
}

Engine::Ref<Vantel::Framework::UI::UiPage> Manager::UiLobbyModule() {
  if (!IsValid()) return {};
  return Instance()->_uiLobbyModule;
}

void Manager::VisitReferences(Engine::ReferenceVisitor& v) {
  Engine::Component::VisitReferences(v);
  v(_uiLobbyModule);
}

Engine::Ref<LobbyModule> Manager::GetModule(const std::shared_ptr<Zov::Data::Target::ModuleData>& data) {
  if (!data) return nullptr;
  return GetModule(data->ModuleId());
}

Engine::Ref<LobbyModule> Manager::GetModule(const std::string& moduleId) {
  if (moduleId.empty() || !IsValid()) return nullptr;
  for (const auto& slot : Instance()->_lobbyModules) {
    if (slot && slot->first == moduleId) return slot->second;
  }
  return nullptr;
}

std::vector<Engine::Ref<LobbyModule>> Manager::GetModules(EModuleType type) {
  std::vector<Engine::Ref<LobbyModule>> found;
  for (const auto& [id, module] : LobbyModules()) {
    if (module && module->ModuleType() == type) found.push_back(module);
  }
  return found;
}

// Where several objects share the type, the one in the lowest slot wins, and a refilled hole can
// change which one that is.
Engine::Ref<LobbyModule> Manager::GetUniqueModule(EModuleType type) {
  auto all = GetModules(type);
  return all.empty() ? Engine::Ref<LobbyModule>() : all.front();
}

void Manager::RefreshLobbyModule(const std::shared_ptr<Zov::Data::Target::ModuleData>& data) {
  // GetModule gives none for a null record or an unbound id, so callers need not check beforehand.
  if (auto module = GetModule(data)) module->RefreshModule();
}

}  // namespace Zov::Scene::Lobby::Module
