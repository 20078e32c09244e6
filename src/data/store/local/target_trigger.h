#pragma once
// The trigger facts' way through the device-local store: the record that
// carries one reported fact and the local target that holds the latest one.
// The target is a local target like the queues, so it has its container from
// the first reset on and a fact reported before the listeners start is kept,
// not dropped. The fact kinds themselves belong to the trigger hub above the
// store; here they are only named.
#include <memory>
#include <utility>

#include "data/store/local_manager.h"

namespace Zov::Data::Local::Trigger {

namespace TriggerType {
class ITriggerType;
using TriggerPtr = std::shared_ptr<ITriggerType>;
}  // namespace TriggerType

namespace Source {

// The record that carries one fact through the local store.
class SourceTriggerUpdate : public ISourceData {
 public:
  static constexpr const char* FullName = "Zov.Data.Local.Trigger.Source.SourceTriggerUpdate";
  explicit SourceTriggerUpdate(TriggerType::TriggerPtr trigger = nullptr) : Trigger(std::move(trigger)) {}
  TriggerType::TriggerPtr Trigger;
};

}  // namespace Source

namespace Target {

// The local target whose current `Trigger` is the fact being delivered.
class TargetTrigger : public TargetOf<Source::SourceTriggerUpdate> {
 public:
  static constexpr const char* FullName = "Zov.Data.Local.Trigger.Target.TargetTrigger";
  bool UpdateBy(const std::shared_ptr<Source::SourceTriggerUpdate>& source) override {
    Trigger = source ? source->Trigger : nullptr;
    return Trigger != nullptr;
  }
  TriggerType::TriggerPtr Trigger;
};

}  // namespace Target

}  // namespace Zov::Data::Local::Trigger
