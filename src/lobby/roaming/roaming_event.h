#pragma once
// The roaming ships of the home base: small ships that fly fixed paths over
// the station while the player is there. Which kinds fly, how many at once
// and when another starts come from the game settings; touching one makes
// it stop a moment or explode, and may earn a small reward a limited number
// of times a day.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/pool/x_singleton_scene_object.h"
#include "platform/engine/object.h"

namespace Vantel::Framework::UI {
class UiPage;
}  // namespace Vantel::Framework::UI

namespace Zov::Scene::Lobby::Roaming {

class Roamer;
class RoamingPath;

class Event : public XSingletonSceneObject<Event> {
 public:
  static constexpr const char* FullName = "Zov.Scene.Lobby.Roaming.Event";
  static constexpr const char* kExplosionEffect = "fx_lobby_roaming_explosion_e01";
  enum class TouchReactionType : int32_t { SpeechBubble = 0, Explosion = 1, NoReaction = 2 };

  // What a ship kind keeps of its roamer_list row (a copy: a later session
  // loads the tables anew).
  struct RoamerRow {
    int32_t KEY = 0;
    std::string PREFAB_FILENAME;
    int32_t TOUCH_STRING_GROUP = 0;
  };
  // One ship kind, chosen at creation.
  struct RoamerData : std::enable_shared_from_this<RoamerData> {
    std::shared_ptr<RoamerRow> TableData;
    bool _isRewarded = false;
    // Shared by every kind, read again at each Init.
    static inline int32_t _maxRewardCount = 0;
    static inline int32_t _rewardDelay = 0;
    // Asks the server for the touch reward, once until the reward delay has
    // passed after a success (never again today once the count is used up).
    void Reward();
  };
  // One ship slot: idle or flying.
  struct RoamerEvent;

  // Starts the roaming ships of the home base; leaving stops them.
  static void OnEnter();
  static void OnLeave();
  static bool IsActivated();

  void Init() override;
  void Release() override;

  // The reaction to a touch of a ship of that row: the row's text group
  // decides whether a speech bubble can come at all.
  TouchReactionType GetReactionType(const RoamerRow& tableData) const;
  // A new day: today's rewarded touches start again from zero.
  static void OnRefreshTime();
  // Starts up to that many more ships on random idle slots.
  void Respawn(int32_t respawnCount);
  // The ships flying now, in start order.
  std::vector<Engine::Ref<Roamer>> FlyingRoamers() const;
  const std::vector<std::shared_ptr<RoamerData>>& RoamerDatas() const { return _roamerDatas; }
  int32_t MaxRespawnCount() const { return _maxRespawnCount; }

  Event();
  // A clone flies nothing; its kinds are chosen when it is created.
  Event(const Event& other);
  ~Event() override;

 private:
  struct State;
  void ActivateRoamers();
  void LoadShipTemplates();
  // A random idle ship slot, or none when every slot flies.
  std::shared_ptr<RoamerEvent> NewEvent();
  // A ship object of that template: an idle one, else a new copy.
  Engine::Ref<Roamer> GetRoamer(const std::string& key);
  // The page over the home base that holds the ships' speech bubbles,
  // opened when it is not.
  Engine::Ref<Vantel::Framework::UI::UiPage> RoamerHudRoot();
  void Fly(const std::shared_ptr<RoamerEvent>& slot, const Engine::Ref<RoamingPath>& path);
  void OnTouch(const std::shared_ptr<RoamerEvent>& slot);
  // The flying slot at that address of that event, while both are there.
  static std::shared_ptr<RoamerEvent> FlyingSlot(const Event* event, const RoamerEvent* slot);
  // Ends the slot's flight: the ship back to its pool, its bubble closed.
  void RestoreToPool(const std::shared_ptr<RoamerEvent>& slot);
  // Opens a bubble over the ship with one line of its kind's text group.
  void OpenSpeechBubble(RoamerEvent& slot);
  void SubscribeDaySignals();
  void UnsubscribeDaySignals();
  struct DaySignals;
  std::shared_ptr<DaySignals> _daySignals;
  std::unique_ptr<State> _state;
  std::vector<std::shared_ptr<RoamerData>> _roamerDatas;
  int32_t _defaultRespawnCount = 0;
  int32_t _maxRespawnCount = 0;
  int32_t _respawnCheckCycle = 0;
  int32_t _respawnRate = 0;
  float _touchReactionRate[3] = {0, 0, 0};
  float _sumOfTouchReactionRate = 0;
  int32_t _speechBubbleDisplayTime = 0;
  bool _activated = false;
};

}  // namespace Zov::Scene::Lobby::Roaming
