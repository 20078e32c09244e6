#pragma once
// A component on animated scene objects (home-base modules) that plays and
// stops displays from the animation events of its object's animator: the
// animator calls its Event_ operations by name with the event's text.
#include <map>
#include <string>

#include "platform/engine/animator.h"
#include "platform/engine/component.h"

namespace Zov::Scene::Display {

class DisplayEvent : public Engine::Component, public Engine::AnimationEventReceiver {
 public:
  static constexpr const char* FullName = "Zov.Scene.Display.DisplayEvent";
  DisplayEvent();
  DisplayEvent(const DisplayEvent& other) : Engine::Component(other), ToolMode(other.ToolMode) {}

  // Missing-display errors are logged only in the tools.
  bool ToolMode = false;

  void Event_PlayDisplay(const std::string& sName);
  void Event_PlayDisplayOne(const std::string& sName);
  void Event_StopDisplay(const std::string& sName);
  void Event_AllDisplayStop();
  void Event_OnEffectStart(const std::string& sEffectName);
  void Event_OnEffectEnd(const std::string& sEffectName);
  void Event_ActiveObject(const std::string& ObjectName);
  void Event_DeActiveObject(const std::string& ObjectName);

  // The animator's events, by function name.
  void OnAnimationEvent(const Engine::AnimationEvent& animationEvent) override;

  size_t PlayingCount() const { return _displayMap.size(); }

 private:
  void LogError(const std::string& PlayfunctionName, const std::string& sName) const;

  std::map<std::string, int32_t> _displayMap;
};

}  // namespace Zov::Scene::Display
