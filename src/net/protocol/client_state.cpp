#include "net/protocol/client_state.h"

namespace Zov::Net::Web::Protocol::ClientState {

// The categories that hold these are not in the data store yet.
std::optional<HeldHero> FindHero(const std::string&) { return std::nullopt; }
HeldGacha Gacha() { return {}; }
std::optional<int64_t> ChatGroupPrevIndex(int32_t) { return std::nullopt; }

}  // namespace Zov::Net::Web::Protocol::ClientState
