#pragma once
// The Scenario category of the client data store: the scenario list, the
// scenarios offered to the player, one entry per `scenario_sub` key.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/records/guidance_records.h"
#include "data/state/target_data.h"
#include "data/store/manager.h"

namespace Zov::Data::Target::DataScenario {

class TargetScenario : public TargetOf<Source::Packet::SourceScenarioAdd, Source::Packet::SourceScenarioRemove> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.DataScenario.TargetScenario";
  struct Entry {
    int32_t Key = 0;
    // From the key's `scenario_sub` row (0 and empty without one).
    int32_t ActionGroup = 0;
    std::string Target;
  };

  // Adds an entry unless the list holds the key; true when it did.
  bool UpdateBy(const std::shared_ptr<Source::Packet::SourceScenarioAdd>& source) override;
  // Drops the key's entry; true when there was one.
  bool UpdateBy(const std::shared_ptr<Source::Packet::SourceScenarioRemove>& source) override;

  const std::vector<Entry>& Entries() const { return _entries; }
  bool Contains(int32_t key) const;

 private:
  std::vector<Entry> _entries;
};

}  // namespace Zov::Data::Target::DataScenario

namespace Zov::Data {

class Manager::Scenario : public Manager::IDataCategory {
 public:
  Scenario() { Init(); }
  // Makes the scenario list's container (empty).
  void Init() override;
  void Reset() override { Init(); }

  // The current scenario list (none before the store is made).
  static std::shared_ptr<Target::DataScenario::TargetScenario> Data();
  // Posts a scenario-add record for the `scenario_sub` key.
  static void AddScenario(int32_t scenarioKey);
};

}  // namespace Zov::Data
