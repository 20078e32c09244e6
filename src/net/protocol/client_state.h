#pragma once
// What the catalogue's constructors and handlers read or change of the client
// state that the data store's categories hold. Each operation names the
// category member it stands for. Until that category holds the state, a read
// answers "not held" and a change does nothing; the calls then behave as the
// design says for state the client does not hold.
#include <cstdint>
#include <optional>
#include <string>

namespace Zov::Net::Web::Protocol::ClientState {

// Zov.Data.Manager.Common captain list: the level and experience of a held captain.
struct HeldHero {
  int32_t level = 0;
  int32_t exp = 0;
};
std::optional<HeldHero> FindHero(const std::string& heroId);

// Zov.Data.Manager.Common Gacha: the cool-down the client holds now.
struct HeldGacha {
  int64_t coolStart = 0;
  int64_t coolEnd = 0;
};
HeldGacha Gacha();

// Zov.Data.Manager.Common chat messages: the prev_index of the chat group of a
// message type, when the client holds that group.
std::optional<int64_t> ChatGroupPrevIndex(int32_t messageType);

}  // namespace Zov::Net::Web::Protocol::ClientState
