#pragma once
// What the records' derived properties ask of the running client: the game
// clock and a few facts of the player's own state (account, sector, guild,
// shelter, sector-achievement log). The player's state lives in layers above
// the records, so it reaches them through these answers, which the client data
// store installs when it starts. Until something is installed the clock is the
// game clock and the other answers are neutral: no account id, no guild,
// sector 0, counts 0.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/engine/date_time.h"

namespace Zov::Data::Source::Packet {

class RecordContext {
 public:
  struct Providers {
    std::function<double()> SynchronizedSecond;       // epoch seconds now; default: the game clock
    std::function<std::string()> MyAccountId;         // the player's account id
    std::function<int64_t()> MyServerId;              // the player's own sector
    std::function<int32_t()> MyGuildId;               // the player's guild id, 0 without a guild
    std::function<int32_t(int32_t)> ShelterShipCount;  // sheltered ships of a ship key
    std::function<int32_t()> LastReadSectorAchievementLogIndex;
  };

  // Replaces every answer; returns the previous set so a caller can put it back.
  static Providers Install(Providers providers);
  static const Providers& Current();

  static double SynchronizedSecond();
  static std::string MyAccountId();
  static int64_t MyServerId();
  static int32_t MyGuildId();
  // `Zov.Data.Manager.Guild.IsGuildJoined`: the player's guild id is not 0.
  static bool IsGuildJoined() { return MyGuildId() != 0; }
  // `Zov.Data.Manager.Guild.IsMyGuild`: joined, and the id is the own guild's.
  static bool IsMyGuild(int32_t guild_id) { return IsGuildJoined() && guild_id == MyGuildId(); }
  // `Zov.Data.Target.Account.IsMe`: ordinal equality with the player's account id.
  static bool IsMe(const std::string& account_id) { return account_id == MyAccountId(); }
  static int32_t ShelterShipCount(int32_t ship_key);
  static int32_t LastReadSectorAchievementLogIndex();

  // 1970-01-01 00:00 UTC plus `seconds`; the epoch itself, with an error line, for a
  // count outside the range of dates.
  static Engine::DateTime ToDate(int64_t seconds);

  // Whether the epoch second `seconds` lies strictly before the game clock's now.
  static bool IsPassed(int64_t seconds) { return SynchronizedSecond() - static_cast<double>(seconds) > 0.0; }
};

}  // namespace Zov::Data::Source::Packet
