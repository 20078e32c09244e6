#pragma once
// The leaderboard node: it fetches one of the six standing rankings of the
// sector in view (the player's own in the home base) and opens the
// leaderboard page on it, with the kind's column and type captions.
#include <cstdint>
#include <string>

#include "navigation/shortcut/action_nodes.h"
#include "navigation/shortcut/shortcut_node.h"

namespace Zov::Shortcut::Node {

// The rankings page, behind the check that the ranking module is built.
class OpenUiRanking : public BaseShortcutNode_<FindBuildedModule> {
  ZOV_SHORTCUT_NODE("30054", "Zov.Shortcut.Node.OpenUiRanking")

 protected:
  void SetParentShortcutNodeValue(FindBuildedModule* parent) override;
  void Process() override;
};

class OpenUiRankingList : public BaseShortcutNode_<BaseShortcutNode> {
  ZOV_SHORTCUT_NODE("30079", "Zov.Shortcut.Node.OpenUiRankingList")
  // `Zov.Scene.Ui.Content.Ranking.UiRanking.RankingType`.
  enum class RankingType : int32_t {
    None = 0, GuildForce = 1, GuildKillCount = 2, UserForce = 3, UserKillCount = 4, UserCommanderLevel = 5,
    UserCommandCenterLevel = 6
  };

  OpenUiRankingList& SetRankingType(RankingType type);
  // The kind of slot 0: a kind's name or a decimal number; anything else is None.
  RankingType GetRankingType() const;
  static const char* Name(RankingType type);
  // The sector the rankings are of: the player's own in the home base or
  // when no sector is in view, else the one in view.
  static int64_t RankingSectorId();

 protected:
  bool InspectProcess() override;
  void Process() override;
};

}  // namespace Zov::Shortcut::Node
