#pragma once
// What the war report pages build from a war record and hand to their frames:
// one entry of a side's profile list (a whole team or one participant), and
// one ship type of a fleet; and the two ordered profile lists of a report,
// the mail owner's side on the left.
#include <cstdint>
#include <string>
#include <vector>

namespace Zov::Data::Source::Packet {
struct MailWarInfo;
}

namespace Zov::Scene::Ui::Content::Mail::Mail {

struct MailWarUserProfileInformation {
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Mail.Mail.MailWarUserProfileInformation";
  // A team's id for a team entry, the account id for a participant.
  std::string TeamIdOrAccountId;
  bool IsTeamInformation = false;
  bool IsTeam = false;
  bool IsLeader = false;
  std::string LeaderAccountId;
  int32_t KillCount = 0;
  std::string TeamId;
  std::string GuildShortName;
  // The participant's name, or the guild's for a team entry.
  std::string Nickname;
  // The portrait, or the guild emblem's number for a team entry.
  std::string ProfileImageName;
  // Empty for a team entry.
  std::string SkinAccountId;
};

struct MailWarShipInformation {
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Mail.Mail.MailWarShipInformation";
  int32_t ShipId = 0;
  int32_t ShipCount = 0;
  // The ship's KIND and GRADE, 0 without its unit_ship row.
  int32_t Kind = 0;
  int32_t Grade = 0;
};

struct MailWarProfileLists {
  std::vector<MailWarUserProfileInformation> Left;
  std::vector<MailWarUserProfileInformation> Right;
  int32_t LeftTotal = 0;
  int32_t RightTotal = 0;
};

// Teams first (an attacking rally, the defending side when it has two or
// more fleets), then their members leaders first, each by kills; swapped so
// that the left side is the owner's. A record without defenders gives empty
// lists.
MailWarProfileLists BuildMailWarProfileLists(const Data::Source::Packet::MailWarInfo& war, const std::string& mailId);

}  // namespace Zov::Scene::Ui::Content::Mail::Mail
