#pragma once
// What a war report's frames are given, worked out from its war record: the
// loot, each side's battle summary (the owner's side on the left), the sector
// numbers of the battle report, the turn chart's lines and team icons, and
// the dark-zone notice. The summaries and the chart are plain records, so
// the frame that draws them only lays out what it is handed.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/x/ordered_map.h"
#include "platform/engine/math.h"
#include "screens/mail/reports/mail_war_records.h"

namespace Zov::Data::Source::Packet {
struct MailWarInfo;
struct MailAdditionalInfo;
}  // namespace Zov::Data::Source::Packet

namespace Zov::Scene::Ui::Content::Mail::Mail {

class UiFrameResource;
class UiFrameInformation;
class UiFrameBattleInformation;
class UiFrameBattleReport;
class UiFrameBattleTurnInformation;

using MailMessageParams = Zov::X::OrderedMap<std::string, std::string>;

// One picture of a side's profile strip: nothing, a guild's mark (a team
// entry) or a commander's portrait (a participant).
struct MailWarProfileSlot {
  enum class Kind { Empty, GuildMark, Commander };
  Kind kind = Kind::Empty;
  std::string ProfileImageName;
  std::string SkinAccountId;
};

// One side of the battle summary, its counts already written as shown.
struct MailWarSideSummary {
  std::string TeamTotalShipCount;
  std::string Result;
  // A participant's place; a team has none.
  std::optional<std::pair<int32_t, int32_t>> Position;
  std::string GuildShortName;
  std::string Nickname;
  int64_t LostPower = 0;
  int32_t Index = 0;
  int32_t Count = 0;
  bool IsTeam = false;
  bool IsLeader = false;
  std::string KillRate;
  std::string Departure, Damaged, Restore, Disrepair, Destroy;
  // The neighbour before, the entry shown, the neighbour after.
  std::array<MailWarProfileSlot, 3> Profiles;
};

struct MailWarSummary {
  MailWarSideSummary Left;
  MailWarSideSummary Right;
};

// A point of a team's line: its ships at a time (epoch seconds).
struct GraphCellData {
  int64_t Point = 0;
  int64_t TimeStamp = 0;
};

struct TurnGraphData {
  std::string Id;
  Engine::Color GraphColor;
  std::vector<GraphCellData> CellList;
};

struct TurnTeamIconData {
  std::string Id;
  std::string GuildShortName;
  std::string GuildEmblem;
  std::string NickName;
  std::string ProfileImage;
  bool IsUser = false;
  int64_t Point = 0;
  int64_t TimeStamp = 0;
  std::string ProfileImageSkinAccountId;
  int32_t ServerId = 0;
};

// What the turn chart draws; Empty when the battle has no turns.
struct MailWarTurnChart {
  bool Empty = true;
  int64_t MinPoint = 0, MaxPoint = 0;
  int64_t MinTimeStamp = 0, MaxTimeStamp = 0;
  std::vector<TurnGraphData> Graphs;
  std::vector<TurnTeamIconData> TeamIcons;
};

namespace War {

class MailWarInfoExtension {
 public:
  // Title 102307 when the owner attacked, else 103438, then the four
  // resources. The loot block is always present on the record.
  static bool FillUi(const Data::Source::Packet::MailWarInfo& war, UiFrameResource& frame);

  // Both sides of the summary; none when an index lies outside its list.
  // Sector numbers follow a name only in a battle between sectors.
  static std::optional<MailWarSummary> Summary(const Data::Source::Packet::MailWarInfo& war,
                                               const MailMessageParams& params,
                                               const Data::Source::Packet::MailAdditionalInfo* addInfo,
                                               const std::vector<MailWarUserProfileInformation>& left,
                                               const std::vector<MailWarUserProfileInformation>& right,
                                               int32_t leftIndex, int32_t rightIndex, int32_t leftTotal,
                                               int32_t rightTotal);

  // The summary shown, with the ship figures below; false, frame untouched,
  // when an index lies outside its list.
  static bool FillUi(const Data::Source::Packet::MailWarInfo& war, const MailMessageParams& params,
                     const Data::Source::Packet::MailAdditionalInfo* addInfo,
                     const std::vector<MailWarUserProfileInformation>& left,
                     const std::vector<MailWarUserProfileInformation>& right, int32_t leftIndex, int32_t rightIndex,
                     int32_t leftTotal, int32_t rightTotal, UiFrameBattleInformation& frame);

  // The battle report's sector numbers, left then right; 0 and 0 outside a
  // battle between sectors.
  static std::pair<int32_t, int32_t> ReportServerIds(const MailMessageParams& params,
                                                     const Data::Source::Packet::MailAdditionalInfo* addInfo);

  // The battle report of the entries at these indices (Reset first when
  // asked); false, and nothing filled but the reset, when an index lies
  // outside its list.
  static bool FillUi(const Data::Source::Packet::MailWarInfo& war, const std::string& mailId,
                     const MailMessageParams& params, const Data::Source::Packet::MailAdditionalInfo* addInfo,
                     const std::vector<MailWarUserProfileInformation>& left,
                     const std::vector<MailWarUserProfileInformation>& right, int32_t leftIndex, int32_t rightIndex,
                     bool reset, UiFrameBattleReport& frame);

  // The chart's lines (one per team, the owner's side blue) and team icons;
  // the interval is the game setting "BATTLE_DAMAGE_INTERVAL".
  static MailWarTurnChart TurnChart(const Data::Source::Packet::MailWarInfo* war, const std::string& mailId,
                                    const MailMessageParams& params,
                                    const Data::Source::Packet::MailAdditionalInfo* addInfo);
  // The chart drawn from TurnChart, or emptied for a battle without turns.
  static void FillUi(const Data::Source::Packet::MailWarInfo* war, const std::string& mailId,
                     const MailMessageParams& params, const Data::Source::Packet::MailAdditionalInfo* addInfo,
                     UiFrameBattleTurnInformation& frame);
};

class CategoryIdExtension {
 public:
  // The dark-zone notice (101671, 300396) for a category whose id names the
  // dark zone; false, frame untouched, for any other.
  static bool FillUi(const std::string& categoryId, UiFrameInformation& frame);
};

}  // namespace War

namespace WarDefeat {

class MailWarInfoExtension {
 public:
  static constexpr const char* kMask = "?????????";

  // As the war report's summary, but without sector numbers, with the
  // owner's kill rate and every ship count of the opposing side masked.
  static std::optional<MailWarSummary> Summary(const Data::Source::Packet::MailWarInfo& war,
                                               const std::vector<MailWarUserProfileInformation>& left,
                                               const std::vector<MailWarUserProfileInformation>& right,
                                               int32_t leftIndex, int32_t rightIndex, int32_t leftTotal,
                                               int32_t rightTotal);
  // The masked summary shown; the frame's lower panel is left as it is.
  static bool FillUi(const Data::Source::Packet::MailWarInfo& war,
                     const std::vector<MailWarUserProfileInformation>& left,
                     const std::vector<MailWarUserProfileInformation>& right, int32_t leftIndex, int32_t rightIndex,
                     int32_t leftTotal, int32_t rightTotal, UiFrameBattleInformation& frame);
};

}  // namespace WarDefeat

}  // namespace Zov::Scene::Ui::Content::Mail::Mail
