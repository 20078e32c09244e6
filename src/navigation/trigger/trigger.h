#pragma once
// The trigger hub: the one entry through which code all over the client
// reports typed facts. A fact goes through the local store's trigger target to
// the listener group, which shows it to every listener in order; `Update`
// returns after every listener has seen it and every released action has run.
// The hub also keeps the registry of trigger kinds by type id and reads
// `trigger_base` rows into kind objects.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "navigation/trigger/trigger_generater_group.h"
#include "navigation/trigger/trigger_listener.h"
#include "navigation/trigger/trigger_type.h"

namespace Zov::Table {
struct trigger_baseTableItem;
}

namespace Zov::Trigger {

class Trigger {
 public:
  // Makes the listeners anew (sector login, after the tables are loaded).
  static void StartListener();
  // Makes the generators anew (the last step of the sector login).
  static void StartGenerater();
  static void ResetListenerAll();
  template <class T>
  static void ResetListener() {
    GroupListener().ResetAndReObserve(T::kClassName);
  }

  // Delivers the facts one after the other, each completely.
  static void Update(const std::vector<TriggerPtr>& facts);
  template <class T>
  static void Update(const std::vector<std::shared_ptr<T>>& facts) {
    Update(std::vector<TriggerPtr>(facts.begin(), facts.end()));
  }
  static void Update(const TriggerPtr& fact) { Update(std::vector<TriggerPtr>{fact}); }

  static void UpdateByBaseKey(const std::vector<int32_t>& keys);
  // The facts of the rows, made from the shared kind objects (changed by
  // every call: keep them only until Update returns).
  static std::vector<TriggerPtr> GetByBaseKey(const std::vector<int32_t>& keys);
  // The same with new kind objects.
  static std::vector<TriggerPtr> CreateByBaseKey(const std::vector<int32_t>& keys);
  static TriggerPtr GetByDefineKey(const std::string& typeId);
  static TriggerPtr GetByDefineKey(int32_t typeId) { return GetByDefineKey(std::to_string(typeId)); }
  static TriggerPtr CreateByDefineKey(const std::string& typeId);
  static TriggerPtr CreateByDefineKey(int32_t typeId) { return CreateByDefineKey(std::to_string(typeId)); }
  template <class T>
  static std::shared_ptr<T> Create() {
    return std::make_shared<T>();
  }

  // The key's parameter texts, computed once.
  static const std::vector<std::string>& GetTriggerBaseTableValues(int32_t key);
  static const std::map<std::string, const TriggerKind*>& TriggerCategory();
  // The `trigger_base` row of a key; none when missing.
  static const Zov::Table::trigger_baseTableItem* TriggerBaseRow(int32_t key);

  static TriggerListenerGroup& GroupListener();
  static TriggerGeneraterGroup& GroupGenerater();

  // Set when the application quits: from then on facts are dropped.
  static void OnApplicationQuit();

 private:
  static std::vector<TriggerPtr> FromBaseKeys(const std::vector<int32_t>& keys, bool shared);
};

}  // namespace Zov::Trigger
