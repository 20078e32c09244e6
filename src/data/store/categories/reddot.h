#pragma once
// The Reddot category: the guild's notification badges. Two signal
// containers tell the lobby and the guild main page that the badges may have
// changed (every guild support or guild battle refresh record); GuildReddot
// computes each badge on demand from the Guild category's targets. Badges are
// never stored.
#include <cstdint>
#include <string>

#include "data/store/manager.h"

namespace Zov::Data {

class Manager::Reddot : public Manager::IDataCategory {
 public:
  Reddot() { Init(); }
  // Makes the lobby's and the guild main page's signal containers.
  void Init() override;
  void Reset() override { Init(); }

  // Every answer is 0, false or "0" while the player is in no guild.
  class GuildReddot {
   public:
    static int32_t GetGuildBattleCount();
    static bool HasGuildBattle();
    // The research donation wait is over.
    static bool ShouldGuildResearch();
    // Daily quest rewards ready to collect.
    static int32_t GetCompleteGuildDailyQuest();
    static bool HasCompleteGuildDailyQuest();
    // The items of every kickback entry, summed.
    static int32_t GetGuildKickback();
    // At least one kickback entry.
    static bool HasGuildKickback();
    // Join requests plus position applicants.
    static int32_t GetGuildMemberReddotCount();
    static bool HasGuildMemberReddot();
    static bool HasGuildQuestCompleteCount();
    // "0" (no badge), "dot", or a count: the finished missions, plus one for
    // a free mission that can be taken.
    static std::string GetGuildQuestCompleteCountToReddotString();
    // Support requests of members other than the player.
    static bool HasGuildSupportReddotCount();
    static int32_t GetGuildSupportReddotCount();
    // The guild button's total.
    static int32_t GetGuildMainReddotCount();
  };
};

}  // namespace Zov::Data
