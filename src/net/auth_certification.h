#pragma once
// The device UUID, kept in the device preferences under "Zov.Certification.UUID".
#include <string>

namespace Zov::Net::Auth {

class AuthCertification {
 public:
  static constexpr const char* _prefText = "Zov.Certification.";

  // The stored UUID; empty text when none is stored.
  static std::string UUID();
  static void UUID(const std::string& value);
};

}  // namespace Zov::Net::Auth
