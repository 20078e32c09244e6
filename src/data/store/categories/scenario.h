#pragma once
// The Scenario category of the client data store: the story scenarios
// waiting on a home-base module, one entry per `scenario_sub` key.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/records/guidance_records.h"
#include "data/state/target_data.h"
#include "data/store/manager.h"

namespace Zov::Table {
struct scenario_subTableItem;
}  // namespace Zov::Table

namespace Zov::Data::Target::Scenario {

class ScenarioInformation {
 public:
  int32_t MetaKey = 0;
  ScenarioInformation& Set(int32_t key) {
    MetaKey = key;
    return *this;
  }
  // The key's scenario_sub row, looked up on each call (null without one).
  const Zov::Table::scenario_subTableItem* TableItem() const;
  // The module that shows the scenario (the row's TARGET; empty without a row).
  std::string TargetId() const;
  // The row's SCENARIO_ACTION_GROUP; 0 without a row.
  int32_t ShortcutGroupKey() const;
};

class TargetScenario : public TargetOf<Source::Packet::SourceScenarioAdd, Source::Packet::SourceScenarioRemove> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.Scenario.TargetScenario";
  // What the scenario listener's readers look at.
  struct Entry {
    int32_t Key = 0;
    int32_t ActionGroup = 0;
    std::string Target;
  };

  std::map<int32_t, ScenarioInformation> ScenarioObjects;

  // Adds an entry unless the key is held; true when it did.
  bool UpdateBy(const std::shared_ptr<Source::Packet::SourceScenarioAdd>& source) override;
  // Drops the key's entry; true when there was one.
  bool UpdateBy(const std::shared_ptr<Source::Packet::SourceScenarioRemove>& source) override;

  // The held scenarios by key.
  std::vector<Entry> Entries() const;
  bool Contains(int32_t key) const { return ScenarioObjects.count(key) != 0; }
};

}  // namespace Zov::Data::Target::Scenario

namespace Zov::Data {

class Manager::Scenario : public Manager::IDataCategory {
 public:
  Scenario() { Init(); }
  // Makes the scenario list's container (empty).
  void Init() override;
  void Reset() override { Init(); }

  // The current scenario list (none before the store is made).
  static std::shared_ptr<Target::Scenario::TargetScenario> Data();
  // The first held scenario (by key) shown by that module; null when none.
  static const Target::Scenario::ScenarioInformation* GetInformationByTargetId(const std::string& targetId);
  // Posts a scenario-add record for the `scenario_sub` key.
  static void AddScenario(int32_t scenarioSubMetaKey);
  // Plays a held scenario: removes it, reports "Scenario:{key}" on and then
  // off, and runs its shortcut group when it has one. A key not held does nothing.
  static void ActivateScenario(int32_t scenarioSubMetaKey);
  // Runs a shortcut group by its key in decimal, without a completion action;
  // installed by the shortcut runner. Unset: nothing runs.
  static std::function<void(const std::string& group)>& RunShortcutGroup();
};

}  // namespace Zov::Data
