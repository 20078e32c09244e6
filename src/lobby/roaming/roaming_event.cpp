/*
 * Keeps ships flying over the home base and answers taps on them. Init draws which kinds may
 * appear, OnEnter makes one slot per drawn kind and sends the first ships off, and a repeating
 * check later refills free slots one at a time. Fly lends a slot a pooled ship and a path; the end
 * of the path, an explosion or OnLeave takes both back through RestoreToPool. The list of flying
 * slots is the shared truth: touch and path handlers act only on a slot still found in it. Init
 * must run before OnEnter, which does nothing without the state Init creates.
 */
#include "lobby/roaming/roaming_event.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/number/number.h"
#include "core/ui/opened_frame.h"
#include "core/pool/storage.h"
#include "core/ui/ui_page.h"
#include "data/tables/to_localize.h"
#include "data/store/manager.h"
#include "data/store/signal_targets.h"
#include "display/display_manager.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_roots.h"
#include "ui/framework/ui_send.h"
#include "ui/widgets/world/ui_hud.h"
#include "core/util/game/bundle_define.h"
#include "data/store/categories/event.h"
#include "data/tables/battle_tables.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "data/tables/table_services.h"
#include "lobby/roaming/roaming_path.h"
#include "net/protocol/commander/commander_account_calls.h"
#include "net/web_manager.h"
#include "platform/engine/random.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/rx/disposable.h"
#include "platform/rx/frame_sources.h"

namespace Zov::Scene::Lobby::Roaming {

namespace {
int32_t RoamerSetting(const char* key) { return Zov::Table::Manager::game_config.GetInt(key); }
float RoamerSettingFloat(const char* key) { return Zov::Table::Manager::game_config.GetFloat(key); }

constexpr const char* kRoamerHostPageClass = "Zov.Scene.Ui.Content.Lobby.UiLobbyModule";
constexpr const char* kRoamerHudPageClass = "Zov.Scene.Ui.Content.Lobby.UiLobbyRoamer";

// The page of that class open in `parent`, opened there when it is not.
Engine::Ref<Vantel::Framework::UI::UiPage> RoamerOpenPageIn(const Engine::Ref<Vantel::Framework::UI::UiPage>& parent,
                                                           const char* fullName) {
  // A missing parent gives an empty page instead of an error, so lookups can be chained and only
  // the last result tested.
  if (!parent) return {};
  auto type = Zov::UI_::FrameClassByName(fullName);
  if (!type) return {};
  if (auto open = parent->GetOpened(*type)) return open.As<Vantel::Framework::UI::UiPage>();
  return parent->OpenUiFrame(*type, false).As<Vantel::Framework::UI::UiPage>();
}
}  // namespace

// One slot for a flying ship. The kind stays for the whole visit, while the ship and the path are
// set only during a flight; a slot without a ship is free for a respawn.
struct Event::RoamerEvent {
  std::shared_ptr<RoamerData> _roamerData;
  // False during the stop after a touch, so further taps neither restart the stop nor draw another
  // reaction.
  bool _isTouchable = true;
  Engine::Ref<Roamer> _pooled;
  Engine::Ref<RoamingPath> _path;
  // Holds the timer that ends the current stop. Landing clears it, so an old timer can't act on
  // the slot's next flight.
  Rx::CompositeDisposable _cancelables;
  // Held for its own opening: a bubble that something else closed may be
  // the next ship's by the time this stop ends.
  Vantel::Framework::UI::OpenedFrame<Zov::Scene::Ui::Content::UiSpeechBubble> _speechBubble;
  void CloseSpeechBubble() { _speechBubble.Close(); }
};

struct Event::DaySignals {
  Zov::Data::Callback<Zov::Data::Target::OnRefreshTime> refreshTime;
  // Keeps subscribing and unsubscribing paired: a second call of either does nothing.
  bool subscribed = false;
};

// The ship templates by file name, their idle objects, the slots, the
// flying ones and the respawn check.
struct Event::State {
  struct ShipPool {
    std::string key;
    Engine::Ref<Engine::SceneObject> prototype;
    std::vector<Engine::Ref<Roamer>> idle;
  };
  std::vector<ShipPool> _roamerPools;
  std::vector<std::shared_ptr<RoamerEvent>> _roamerEvents;
  // The ships flying now, in start order.
  std::vector<std::shared_ptr<RoamerEvent>> _activatedRoamers;
  Rx::Disposable respawnCheck;
  // Points into the vector, so the result must not be kept across a load or clear of the pools.
  ShipPool* Find(const std::string& key) {
    for (auto& pool : _roamerPools) {
      if (pool.key == key) return &pool;
    }
    return nullptr;
  }
};

Event::Event() = default;
Event::Event(const Event& other) : XSingletonSceneObject<Event>(other) {}
Event::~Event() = default;

void Event::Init() {
  _state = std::make_unique<State>();
  _defaultRespawnCount = RoamerSetting("ROAMER_DEFAULT_COUNT");
  // A negative setting counts as zero, which leaves no slots and so no ships.
  _maxRespawnCount = std::max(0, RoamerSetting("ROAMER_MAX_COUNT"));
  _respawnCheckCycle = RoamerSetting("ROAMER_SPAWN_CHECK_DELAY");
  _respawnRate = Zov::Number::RoundToInt32(RoamerSettingFloat("ROAMER_SPAWN_RATE"));
  const float r1 = RoamerSettingFloat("ROAMER_BASIC_TOUCH_REACTION_RATE[1]");
  const float r2 = RoamerSettingFloat("ROAMER_BASIC_TOUCH_REACTION_RATE[2]");
  const float r3 = RoamerSettingFloat("ROAMER_BASIC_TOUCH_REACTION_RATE[3]");
  // Running sums rather than single rates, so one draw can be compared with each bound in turn.
  // Rates of 50, 30 and 20 are stored as 50, 80 and 100, and the last sum is also the range of the
  // draw.
  _touchReactionRate[0] = r1;
  _touchReactionRate[1] = r1 + r2;
  _touchReactionRate[2] = r1 + r2 + r3;
  _sumOfTouchReactionRate = _touchReactionRate[2];
  _speechBubbleDisplayTime = RoamerSetting("ROAMER_BASIC_TOUCH_SPEECH_BUBBLE_DISPLAY_TIME");
  RoamerData::_maxRewardCount = RoamerSetting("ROAMER_BASIC_TOUCH_REWARD_MAX_COUNT");
  RoamerData::_rewardDelay = RoamerSetting("ROAMER_BASIC_TOUCH_REWARD_DELAY");

  std::vector<const Zov::Table::roamer_listTableItem*> candidates;
  for (const auto& entry : Zov::Table::Manager::roamer_list.dicData) {
    if (entry.value->RANDOM_SPAWN == 1) candidates.push_back(entry.value);
  }
  // Kinds already drawn are kept while their number still fits the setting, and with them whether
  // each was rewarded. Release empties the list, which forces a new draw.
  if (static_cast<int32_t>(_roamerDatas.size()) != _maxRespawnCount) {
    _roamerDatas.clear();
    auto working = candidates;
    // Draws without repeats until each candidate was used once, then fills up from the full list.
    // With 3 candidates and a maximum of 5, the first three entries are all different and the last
    // two may repeat any of them. Without candidates the list stays empty.
    for (int32_t i = 0; i < _maxRespawnCount && !candidates.empty(); ++i) {
      const Zov::Table::roamer_listTableItem* row = nullptr;
      if (!working.empty()) {
        const int index = Zov::Table::Service::RandomRange(0, static_cast<int>(working.size()));
        // The clamp keeps the index inside the list even if the draw returns its upper bound.
        row = working[static_cast<size_t>(std::clamp(index, 0, static_cast<int>(working.size()) - 1))];
        working.erase(std::find(working.begin(), working.end(), row));
      } else {
        const int index = Zov::Table::Service::RandomRange(0, static_cast<int>(candidates.size()));
        row = candidates[static_cast<size_t>(std::clamp(index, 0, static_cast<int>(candidates.size()) - 1))];
      }
      auto data = std::make_shared<RoamerData>();
      data->TableData = std::make_shared<RoamerRow>(RoamerRow{row->KEY, row->PREFAB_FILENAME, row->TOUCH_STRING_GROUP});
      _roamerDatas.push_back(std::move(data));
    }
  }
  LoadShipTemplates();
}

void Event::LoadShipTemplates() {
  // A later session loads the bundles anew: templates of the last one are gone.
  std::erase_if(_state->_roamerPools, [](const State::ShipPool& pool) { return !pool.prototype; });
  for (const auto& data : _roamerDatas) {
    const std::string& name = data->TableData->PREFAB_FILENAME;
    // Several entries can share one template, which is loaded once and serves them all from one
    // pool.
    if (_state->Find(name)) continue;
    auto asset = Core_::Manager_::Storage_::Pool::LoadBundleAsset(static_cast<int>(::BundleDefine::bundleKind::lobby), name);
    // An asset that is missing or has no Roamer gets no pool; GetRoamer then returns nothing for
    // that kind and Fly leaves its slot free.
    if (asset && asset->GetComponent<Roamer>()) {
      // Room for every ship of the kind that can fly at once, so a ship
      // coming back to its pool asks the heap for nothing.
      _state->_roamerPools.push_back(State::ShipPool{name, asset, {}});
      _state->_roamerPools.back().idle.reserve(static_cast<size_t>(std::max(1, _maxRespawnCount)));
    }
  }
  PathManager::Instance()->Initialize();
}

void Event::Release() {
  // Landing comes first, because RestoreToPool needs the pools to hand the ships back to.
  OnLeave();
  _roamerDatas.clear();
  if (_state) _state->_roamerPools.clear();
}

bool Event::IsActivated() { return IsValid() && Instance()->_activated; }

void Event::OnEnter() {
  auto event = Instance();
  if (!event || !event->_state) return;
  // Loaded again on each entry, before any ship starts, since Fly can only take ships of kinds
  // that have a pool.
  event->LoadShipTemplates();
  auto& state = *event->_state;
  state._roamerEvents.clear();
  for (const auto& data : event->_roamerDatas) {
    auto slot = std::make_shared<RoamerEvent>();
    slot->_roamerData = data;
    state._roamerEvents.push_back(std::move(slot));
  }
  // Room for every slot flying at once: a ship sent off later (a respawn)
  // never grows the list in a frame of the home base.
  state._activatedRoamers.reserve(state._roamerEvents.size());
  event->_activated = true;
  event->ActivateRoamers();
  event->SubscribeDaySignals();
}

// Zeroes the count that RoamerData::Reward compares with the maximum, so rewards can be asked for
// again after the refresh signal.
void Event::OnRefreshTime() { Zov::Data::Manager::Event::RoamerRewardCount(0); }

void Event::SubscribeDaySignals() {
  if (!_daySignals) {
    _daySignals = std::make_shared<DaySignals>();
    // Made once and kept, because the same callback object is handed over again to unsubscribe.
    _daySignals->refreshTime = Zov::Data::MakeCallback<Zov::Data::Target::OnRefreshTime>([](const auto&) { OnRefreshTime(); });
  }
  if (_daySignals->subscribed) return;
  _daySignals->subscribed = true;
  Zov::Data::Manager::AddOnChangeTargetDataCallback<Zov::Data::Target::OnRefreshTime>(_daySignals->refreshTime);
}

void Event::UnsubscribeDaySignals() {
  if (!_daySignals || !_daySignals->subscribed) return;
  _daySignals->subscribed = false;
  Zov::Data::Manager::RemoveOnChangeTargetDataCallback<Zov::Data::Target::OnRefreshTime>(_daySignals->refreshTime);
}

// The single way a flight ends; it also accepts a slot that isn't flying. Pass a handle of your
// own, not a reference to an element of the flying list, because the erase below shifts or
// destroys those elements.
void Event::RestoreToPool(const std::shared_ptr<RoamerEvent>& slot) {
  if (!slot || !_state) return;
  auto& state = *_state;
  // Taken off the list before the path is stopped: should stopping run the path's end handlers,
  // they find no flying slot and do nothing.
  std::erase(state._activatedRoamers, slot);
  slot->_isTouchable = true;
  slot->CloseSpeechBubble();
  slot->_cancelables.Clear();
  // The slot forgets its path before stopping it, so nothing reached from Stop can see or stop it
  // a second time.
  auto path = std::exchange(slot->_path, {});
  if (path) path->Stop();
  if (slot->_pooled) {
    slot->_pooled->sceneObject()->SetActive(false);
    if (auto* pool = state.Find(slot->_roamerData->TableData->PREFAB_FILENAME)) pool->idle.push_back(slot->_pooled);
  }
  slot->_pooled = {};
}

void Event::OnLeave() {
  if (!IsValid()) return;
  auto event = Instance();
  event->_activated = false;
  if (!event->_state) return;
  auto& state = *event->_state;
  event->UnsubscribeDaySignals();
  // Ended before the ships land, so the check can't see the emptied sky and send a new one.
  state.respawnCheck.Dispose();
  // The copy keeps each slot alive and the loop steady, whatever a landing sets off.
  auto slots = state._roamerEvents;
  for (const auto& slot : slots) event->RestoreToPool(slot);
  state._roamerEvents.clear();
  state._activatedRoamers.clear();
}

Engine::Ref<Roamer> Event::GetRoamer(const std::string& key) {
  auto* pool = _state ? _state->Find(key) : nullptr;
  if (!pool) return {};
  // Takes the ship returned last and drops handles whose object has since been destroyed. When
  // none is left, a new ship is made from the template, so the pool grows only on demand.
  while (!pool->idle.empty()) {
    auto idle = pool->idle.back();
    pool->idle.pop_back();
    if (idle) return idle;
  }
  if (!pool->prototype) return {};
  auto object = Engine::Instantiate(pool->prototype, transform(), false);
  return object ? object->GetComponent<Roamer>() : Engine::Ref<Roamer>();
}

// Sends a free slot's ship along the given path, or along a new one when the path is empty. The
// slot must not be flying already, or it would be listed twice. On failure the slot is left
// without ship or path and unlisted, which is how ActivateRoamers can tell.
void Event::Fly(const std::shared_ptr<RoamerEvent>& slot, const Engine::Ref<RoamingPath>& path) {
  auto& state = *_state;
  const std::string& name = slot->_roamerData->TableData->PREFAB_FILENAME;
  auto* pool = state.Find(name);
  if (!slot->_pooled) slot->_pooled = GetRoamer(name);
  if (!slot->_pooled) {
    // The caller has already taken this path from the manager, so it is stopped here rather than
    // left waiting for a ship.
    if (path) path->Stop();
    return;
  }
  slot->_pooled->sceneObject()->SetActive(true);
  auto flight = path ? path : PathManager::Instance()->GetNewPath(name);
  if (!flight) {
    // No route to fly: the ship goes straight back to its pool, since RestoreToPool will never see
    // this slot as flying.
    slot->_pooled->sceneObject()->SetActive(false);
    if (pool) pool->idle.push_back(slot->_pooled);
    slot->_pooled = {};
    return;
  }
  flight->Play(slot->_pooled->transform());
  slot->_path = flight;
  // The handlers name the event and the slot by address only, small enough
  // to live inside their std::function: a ship sent on a new path asks the
  // heap for nothing. Each finds its slot among the flying ones again, so a
  // slot that has landed or an event that is gone is left alone.
  Event* event = this;
  const RoamerEvent* flying = slot.get();
  // Assigned, not added: a pooled ship still carries the handler of its last flight, which may
  // name another slot of the same kind.
  slot->_pooled->OnTouched = {[event, flying] {
    if (auto touched = FlyingSlot(event, flying)) event->OnTouch(touched);
  }};
  // A path that ends on its own lets the ship go as any other end does; one
  // stopped here has already dropped the slot.
  flight->OnPathEnd.push_back([event, flying] {
    auto ended = FlyingSlot(event, flying);
    if (!ended || !ended->_path) return;
    // Cleared first so that RestoreToPool doesn't stop a path that is already ending by itself.
    ended->_path = {};
    event->RestoreToPool(ended);
  });
  // Listed last, so a slot in the list has both its ship and its path.
  state._activatedRoamers.push_back(slot);
}

std::shared_ptr<Event::RoamerEvent> Event::FlyingSlot(const Event* event, const RoamerEvent* slot) {
  // The event pointer may be stale, so it is only compared with the living instance and not
  // followed until the two match. The slot pointer is never followed at all.
  if (!IsValid() || Instance().Get() != event || !event->_state) return nullptr;
  for (const auto& flying : event->_state->_activatedRoamers) {
    if (flying.get() == slot) return flying;
  }
  return nullptr;
}

void Event::OnTouch(const std::shared_ptr<RoamerEvent>& touched) {
  if (!_state || !touched->_isTouchable || !touched->_pooled) return;
  // Asked for before the reaction is drawn, so even a ship that explodes or says nothing can earn
  // its reward.
  touched->_roamerData->Reward();
  const auto reaction = GetReactionType(*touched->_roamerData->TableData);
  if (reaction == TouchReactionType::Explosion) {
    if (auto display = Zov::Scene::Display::DisplayManager::Instance()) {
      // Played before the landing, which takes away the ship whose position is read here.
      display->PlayEffect(kExplosionEffect, Engine::Ref<Engine::Transform>(), touched->_pooled->transform()->position(),
                          Engine::Quaternion{0, 0, 0, 0}, Engine::Vector3{1, 1, 1}, 0.0f, false);
    }
    RestoreToPool(touched);
    return;
  }
  // The ship stops a moment, then flies on; a bubble lasts as long as the stop.
  touched->_isTouchable = false;
  if (touched->_path) touched->_path->Pause(true);
  touched->_cancelables.Clear();
  // The slot owns this timer through its cancelables; a strong handle in the callback would make
  // the two keep each other alive.
  std::weak_ptr<RoamerEvent> weak = touched;
  Rx::Timer(static_cast<double>(_speechBubbleDisplayTime)).Subscribe([weak](const int64_t&) {
    auto stopped = weak.lock();
    if (!stopped) return;
    stopped->CloseSpeechBubble();
    stopped->_isTouchable = true;
    if (stopped->_path) stopped->_path->Pause(false);
  }).AddTo(touched->_cancelables);
  // Only this reaction opens a bubble; a ship with nothing to say still makes the same stop.
  if (reaction == TouchReactionType::SpeechBubble) OpenSpeechBubble(*touched);
}

Engine::Ref<Vantel::Framework::UI::UiPage> Event::RoamerHudRoot() {
  // Opens a chain of pages, each inside the last. If one can't be had, the empty result passes
  // through and the caller shows no bubble.
  auto contents = Zov::UI_::OpenRoot3dContentRoot();
  auto host = RoamerOpenPageIn(contents.As<Vantel::Framework::UI::UiPage>(), kRoamerHostPageClass);
  return RoamerOpenPageIn(host, kRoamerHudPageClass);
}

void Event::OpenSpeechBubble(RoamerEvent& slot) {
  auto hudRoot = RoamerHudRoot();
  if (!hudRoot) return;
  // One line of the kind's group, each row drawn a key and the smallest taken.
  const Zov::Table::roamer_string_groupTableItem* line = nullptr;
  int bestKey = 0;
  for (const auto& entry : Zov::Table::Manager::roamer_string_group.dicData) {
    if (entry.value->STRING_GROUP != slot._roamerData->TableData->TOUCH_STRING_GROUP) continue;
    const int key = Zov::Table::Service::RandomRange(0, 100);
    // A tie keeps the earlier row: keys of 40, 12 and 12 choose the second line. A group without
    // rows leaves no line, and the bubble opens with empty text.
    if (!line || key < bestKey) {
      line = entry.value;
      bestKey = key;
    }
  }
  auto bubble = hudRoot->OpenNewUiFrame<Zov::Scene::Ui::Content::UiSpeechBubble>(false);
  if (!bubble) return;
  bubble->Set(slot._pooled->transform(), Engine::Vector3{0, 0, 0});
  bubble->SetContent(line ? Zov::Extension::ToLocalize(line->STRING_) : std::string());
  slot._speechBubble = Vantel::Framework::UI::OpenedFrame<Zov::Scene::Ui::Content::UiSpeechBubble>(bubble);
}

void Event::ActivateRoamers() {
  auto& state = *_state;
  // As many ships as may fly at once, each on any route.
  PathManager::Instance()->Prepare(std::max(_maxRespawnCount, _defaultRespawnCount));
  std::vector<const Zov::Table::roamer_pathTableItem*> rows;
  for (const auto& entry : Zov::Table::Manager::roamer_path.dicData) rows.push_back(entry.value);
  for (const auto& slot : state._roamerEvents) {
    // The first flights stop at the default count or when the routes run out; slots left over wait
    // for the respawn check.
    if (static_cast<int32_t>(state._activatedRoamers.size()) >= _defaultRespawnCount || rows.empty()) break;
    const std::string& name = slot->_roamerData->TableData->PREFAB_FILENAME;
    // A route suits a ship when its list contains the template's file name as plain text.
    auto row = std::find_if(rows.begin(), rows.end(), [&](const auto* r) { return r->ROAMER_LIST.find(name) != std::string::npos; });
    if (row == rows.end()) continue;
    auto path = PathManager::Instance()->GetPath((*row)->PATH_NAME);
    if (!path) continue;
    const size_t before = state._activatedRoamers.size();
    Fly(slot, path);
    // The route is used up only if the ship really started, so a failed start leaves it to the
    // next slot. No two of these first ships share a route row.
    if (state._activatedRoamers.size() > before) rows.erase(row);
  }
  state.respawnCheck.Dispose();
  // A cycle of zero or less turns respawning off; the old check is already disposed of by then.
  if (_respawnCheckCycle <= 0) return;
  Engine::Ref<Event> self(this);
  state.respawnCheck = Rx::Interval(static_cast<double>(_respawnCheckCycle)).Subscribe([self](const int64_t&) {
    if (!self || !self->_state) return;
    // Only tells whether there is room: with a maximum of 5 and 3 flying the need is 2, yet a tick
    // sends one ship at most.
    const int32_t need = self->_maxRespawnCount - static_cast<int32_t>(self->_state->_activatedRoamers.size());
    if (need <= 0) return;
    if (Zov::Table::Service::RandomRange(0, 100) <= self->_respawnRate) self->Respawn(1);
  });
}

void Event::Respawn(int32_t respawnCount) {
  if (!_state) return;
  for (int32_t i = 0; i < respawnCount; ++i) {
    auto chosen = NewEvent();
    if (!chosen) return;
    Fly(chosen, {});
  }
}

// Picks a random free slot by giving each a random key and taking the smallest, the earlier one on
// a tie. Returns null when every slot is flying, which ends Respawn early.
std::shared_ptr<Event::RoamerEvent> Event::NewEvent() {
  if (!_state) return nullptr;
  auto& state = *_state;
  std::shared_ptr<RoamerEvent> chosen;
  int bestKey = static_cast<int>(state._roamerEvents.size());
  for (const auto& slot : state._roamerEvents) {
    if (std::find(state._activatedRoamers.begin(), state._activatedRoamers.end(), slot) != state._activatedRoamers.end()) continue;
    const int key = Zov::Table::Service::RandomRange(0, static_cast<int>(state._roamerEvents.size()));
    if (!chosen || key < bestKey) {
      chosen = slot;
      bestKey = key;
    }
  }
  return chosen;
}

std::vector<Engine::Ref<Roamer>> Event::FlyingRoamers() const {
  std::vector<Engine::Ref<Roamer>> flying;
  if (!_state) return flying;
  for (const auto& slot : _state->_activatedRoamers) flying.push_back(slot->_pooled);
  return flying;
}

// Draws the reaction by weight. With bounds 50, 80 and 100, a draw of 60 passes the first bound
// and gives the second reaction.
Event::TouchReactionType Event::GetReactionType(const RoamerRow& tableData) const {
  float bounds[3] = {_touchReactionRate[0], _touchReactionRate[1], _touchReactionRate[2]};
  float range = _sumOfTouchReactionRate;
  if (tableData.TOUCH_STRING_GROUP == 0) {
    // Nothing to say: a speech bubble can never come.
    bounds[0] = -1.0f;
    bounds[1] = _touchReactionRate[1] - _touchReactionRate[0];
    bounds[2] = _touchReactionRate[2] - _touchReactionRate[0];
    range = _sumOfTouchReactionRate - _touchReactionRate[0];
  }
  const float draw = Engine::Random::Range(0.0f, range);
  for (int i = 0; i < 3; ++i) {
    if (bounds[i] > draw) return static_cast<TouchReactionType>(i);
  }
  // Reached when the draw equals the last bound, since the comparison is strict, or when all rates
  // are zero.
  return TouchReactionType::NoReaction;
}

void Event::RoamerData::Reward() {
  if (_isRewarded || !TableData || !Event::IsValid()) return;
  // Set before the request goes out, so a second touch while the reply is pending sends nothing.
  _isRewarded = true;
  if (Zov::Data::Manager::Event::RoamerRewardCount() >= _maxRewardCount) return;
  const double delay = _rewardDelay;
  auto call = std::make_shared<Net::Web::Protocol::RoamerReward>(std::to_string(TableData->KEY));
  // Works because Init creates the data in a shared pointer. Holding it weakly lets a late reply
  // or timer find the kind gone after Release.
  std::weak_ptr<RoamerData> weak = weak_from_this();
  // Sent for the ships' own component, which holds the kinds: the kind opens
  // again after its delay whatever the HUD has closed or opened meanwhile.
  Zov::Scene::Ui::SendFor(*Event::Instance().Get(),
      call, nullptr,
      [weak, delay](Net::Web::Protocol::RoamerReward&) {
        // The delay counts from this callback, not from the touch.
        Rx::Timer(delay).Subscribe([weak](const int64_t&) {
          if (auto data = weak.lock()) data->_isRewarded = false;
        });
      },
      nullptr, Net::Web::Manager::LockType::None);
}

}  // namespace Zov::Scene::Lobby::Roaming
