#pragma once
// A component on animated scene objects (home-base modules) that plays and
// stops displays from the animation events of its object's animator: the
// animator calls its Event_ operations by name with the event's text.
#include <map>
#include <string>
#include <vector>

#include "display/construct/qn_construct_effect.h"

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

  // Every construction effect of the subtree given `status`; while the object
  // is selected the status is only remembered for the deselection.
  void Event_ConstructEffectAll(QNStructureConstructEffect::ConstructStatus status);
  void OnSelectStatus(QNStructureConstructEffect::ConstructStatus status);
  // The first construction effect's status; None without one.
  QNStructureConstructEffect::ConstructStatus getConstructStatus();
  // Selecting shows the selection look and holds later changes back;
  // deselecting applies the status from before (or the last one asked for).
  void OnSelect(bool bSelect);

  // The animator's events, by function name.
  void OnAnimationEvent(const Engine::AnimationEvent& animationEvent) override;

  size_t PlayingCount() const { return _displayMap.size(); }

 private:
  void LogError(const std::string& PlayfunctionName, const std::string& sName) const;

  void CollectConstructEffects();

  std::map<std::string, int32_t> _displayMap;
  Engine::Ref<QNStructureConstructEffect> _construct;
  std::vector<Engine::Ref<QNStructureConstructEffect>> _trChildList;
  QNStructureConstructEffect::ConstructStatus _Flagstatus = QNStructureConstructEffect::ConstructStatus::None;
  bool bFlagBanChangeState = false;

 protected:
  void Start() override;
};

}  // namespace Zov::Scene::Display
