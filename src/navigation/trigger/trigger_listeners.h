#pragma once
// The four listeners of the client, in the order the group shows them a
// fact: tutorials, the ordered popup queue, guides, scenarios. Each builds its
// conditions when it is made (at every sector login).
#include <memory>
#include <string>

#include "navigation/trigger/trigger_listener.h"

namespace Zov::Trigger::Listener {

// Starts the table-driven tutorials (`tutorial_sub`), one at a time, and
// catches the player leaving a running tutorial's path (its exception groups).
class TriggerListenerTutorial : public BaseTriggerListener {
 public:
  static constexpr const char* kClassName = "TriggerListenerTutorial";
  static constexpr int kOrder = 1;
  TriggerListenerTutorial();
  std::string Name() const override { return kClassName; }
};

// Wakes the ordered popup queue whenever the screen may have room for its
// next entry.
class TriggerListenerOrderedToast : public BaseTriggerListener {
 public:
  static constexpr const char* kClassName = "TriggerListenerOrderedToast";
  static constexpr int kOrder = 2;
  TriggerListenerOrderedToast();
  std::string Name() const override { return kClassName; }
};

// Plays the short beginner guides of `action_sub` while the command centre is
// low enough and nothing else guides the player.
class TriggerListenerGuide : public BaseTriggerListener {
 public:
  static constexpr const char* kClassName = "TriggerListenerGuide";
  static constexpr int kOrder = 3;
  TriggerListenerGuide();
  std::string Name() const override { return kClassName; }
};

// Offers the scenarios of `scenario_sub` by adding them to the scenario list.
class TriggerListenerScenario : public BaseTriggerListener {
 public:
  static constexpr const char* kClassName = "TriggerListenerScenario";
  static constexpr int kOrder = 4;
  TriggerListenerScenario();
  std::string Name() const override { return kClassName; }
};

// Enters the four listener classes in the program's listener list (the
// sector login calls it before `Trigger::StartListener`).
void RegisterBuiltInListeners();

}  // namespace Zov::Trigger::Listener
