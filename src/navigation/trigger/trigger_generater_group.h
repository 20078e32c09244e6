#pragma once
// The generator group: generators watch the client data store and report
// facts by themselves. The group makes them anew at the end of every sector
// login; each reports its initial facts while it is made.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Zov::Trigger {

class BaseTriggerGenerater {
 public:
  virtual ~BaseTriggerGenerater() = default;
  virtual std::string Name() const = 0;
};

struct TriggerGeneraterType {
  std::string className;
  std::function<std::unique_ptr<BaseTriggerGenerater>()> make;
};

class TriggerGeneraterGroup {
 public:
  // Drops the live generators (their subscriptions end with them) and makes
  // every registered generator class anew, in registration order.
  void Run();
  const std::vector<std::unique_ptr<BaseTriggerGenerater>>& Generaters() const { return _generaters; }

  // Adds a generator class to the program's list (same name: replaced).
  static void RegisterGeneraterType(TriggerGeneraterType type);

 private:
  std::vector<std::unique_ptr<BaseTriggerGenerater>> _generaters;
};

}  // namespace Zov::Trigger
