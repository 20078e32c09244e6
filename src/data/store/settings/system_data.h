#pragma once
// Settings of the device rather than of the account, kept in the stored
// preferences under "Zov.Data.System." + the setting's name. They outlive
// logins, restarts and store resets.
#include <string>

namespace Zov::Data {

class SystemData {
 public:
  static constexpr const char* _prefText = "Zov.Data.System.";

  // The version and sub-version of the last table archive that was unpacked
  // ("MetaVersion", "MetaSubVersion"; empty when none).
  static std::string LastMetaVersion();
  static void SetLastMetaVersion(const std::string& value);
  static std::string LastMetaSubVersion();
  static void SetLastMetaSubVersion(const std::string& value);
};

}  // namespace Zov::Data
