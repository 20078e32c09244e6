#pragma once
// The generators of the client that report facts by themselves. Only those
// whose watched data the store holds so far are here.
#include <string>

#include "navigation/trigger/trigger_generater_group.h"

namespace Zov::Trigger::Generater {

// Reports the starting facts of the closes and switches that conditions wait
// for: every listed page closed, every listed effect switched off.
class GeneraterUI : public BaseTriggerGenerater {
 public:
  static constexpr const char* kClassName = "GeneraterUI";
  GeneraterUI();
  std::string Name() const override { return kClassName; }
};

// Enters the generator classes in the program's generator list, in the order
// they are made (the sector login calls it before `Trigger::StartGenerater`).
void RegisterBuiltInGeneraters();

}  // namespace Zov::Trigger::Generater
