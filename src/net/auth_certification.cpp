#include "net/auth_certification.h"

#include "platform/engine/player_prefs.h"

namespace Zov::Net::Auth {

namespace {
// Appended in place: a joined temporary draws g++ 12's false -Warray-bounds at -O2.
std::string Key() {
  std::string key(AuthCertification::_prefText);
  key.append("UUID");
  return key;
}
}  // namespace

std::string AuthCertification::UUID() { return Engine::PlayerPrefs::GetString(Key(), ""); }

void AuthCertification::UUID(const std::string& value) {
  Engine::PlayerPrefs::SetString(Key(), value);
  // The UUID names the device's account: commit it now rather than at the next pause.
  Engine::PlayerPrefs::Save();
}

}  // namespace Zov::Net::Auth
