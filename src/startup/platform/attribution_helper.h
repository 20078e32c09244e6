#pragma once
// Install attribution: the attribution service is told of named events and of
// purchases. There is no attribution SDK on this machine: the events are kept
// in order (what a device build would send), for the tests and the developer.
#include <map>
#include <string>
#include <vector>

namespace Zov::Utility::AttributionPYM {

class AttributionHelper {
 public:
  static constexpr const char* FullName = "Zov.Utility.AttributionPYM.AttributionHelper";

  struct Event {
    std::string name;
    std::map<std::string, std::string> values;
  };

  // Starts the service with the developer key (a build setting, never
  // logged), the store id (iPhone only) and the device's id as customer id.
  static void Initialize();
  static bool IsInitialized();
  // An event with that name and no values (an empty name is sent too).
  static void ReportEvent(const std::string& eventName);
  // The standard purchase event of a product key: currency, revenue,
  // quantity 1 and the product's report text, from the current platform's
  // purchase information.
  static void ReportEventPurchase(int productKey);

  static const std::vector<Event>& SentEvents();
  static std::string CustomerUserId();
};

}  // namespace Zov::Utility::AttributionPYM
