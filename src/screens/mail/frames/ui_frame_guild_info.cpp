/*
 * Fills the card of one guild from its mail record. The captions are written once on Awake, while
 * the values are rewritten by every Invite or Deport. Both of those go through Fill and differ
 * only in the flag that shows or hides the two side zones, so a card can be reused for either kind
 * of mail.
 */
#include "screens/mail/frames/ui_frame_guild_info.h"

#include <string>

#include "data/records/mail_report_records.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "platform/widgets/player_text.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_sprite.h"

namespace Zov::Scene::Ui::Content::Mail::Mail {

namespace {

using GuildInfoSelf = UiFrameGuildInfo;
using Zov::Extension::ToLocalize;

// Runs during static initialization, to tie each field name to its member. A widget added to the
// card has to be listed here, in the copy constructor and in VisitReferences.
const bool kGuildInfoTypes = [] {
  Engine::TemplateTypes::Register<GuildInfoSelf>(GuildInfoSelf::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("spriteSymbol", &GuildInfoSelf::spriteSymbol)
      .Field("labelShortName", &GuildInfoSelf::labelShortName)
      .Field("labelName", &GuildInfoSelf::labelName)
      .Field("widgetLeft", &GuildInfoSelf::widgetLeft)
      .Field("widgetRight", &GuildInfoSelf::widgetRight)
      .Field("labelPowerCaption", &GuildInfoSelf::labelPowerCaption)
      .Field("labelPower", &GuildInfoSelf::labelPower)
      .Field("labelLeaderCaption", &GuildInfoSelf::labelLeaderCaption)
      .Field("labelLeader", &GuildInfoSelf::labelLeader)
      .Field("labelMembersCaption", &GuildInfoSelf::labelMembersCaption)
      .Field("labelMembers", &GuildInfoSelf::labelMembers)
      .Field("labelNationCaption", &GuildInfoSelf::labelNationCaption)
      .Field("spriteFlag", &GuildInfoSelf::spriteFlag);
  return true;
}();

}  // namespace

// The alias stands for the class before the colons, but the constructor and destructor keep the
// class's own name.
GuildInfoSelf::UiFrameGuildInfo(const UiFrameGuildInfo& other)
    : UiFrame(other),
      spriteSymbol(other.spriteSymbol),
      labelShortName(other.labelShortName),
      labelName(other.labelName),
      widgetLeft(other.widgetLeft),
      widgetRight(other.widgetRight),
      labelPowerCaption(other.labelPowerCaption),
      labelPower(other.labelPower),
      labelLeaderCaption(other.labelLeaderCaption),
      labelLeader(other.labelLeader),
      labelMembersCaption(other.labelMembersCaption),
      labelMembers(other.labelMembers),
      labelNationCaption(other.labelNationCaption),
      spriteFlag(other.spriteFlag) {}
GuildInfoSelf::~UiFrameGuildInfo() = default;

void GuildInfoSelf::VisitReferences(Engine::ReferenceVisitor& v) {
  // The base holds references of its own, which this override would otherwise leave out.
  UiFrame::VisitReferences(v);
  v(spriteSymbol), v(labelShortName), v(labelName), v(widgetLeft), v(widgetRight), v(labelPowerCaption);
  v(labelPower), v(labelLeaderCaption), v(labelLeader), v(labelMembersCaption), v(labelMembers);
  v(labelNationCaption), v(spriteFlag);
}

// These texts do not depend on the guild, so Fill never touches them and a refilled card keeps
// them.
void GuildInfoSelf::Awake() {
  UiFrame::Awake();
  Extension::SetText(labelPowerCaption, ToLocalize(kTextPower));
  Extension::SetText(labelLeaderCaption, ToLocalize(kTextLeader));
  Extension::SetText(labelMembersCaption, ToLocalize(kTextMembers));
  Extension::SetText(labelNationCaption, ToLocalize(kTextNation));
}

void GuildInfoSelf::Invite(const Data::Source::Packet::MailGuildInfo& guild) { Fill(guild, true); }
void GuildInfoSelf::Deport(const Data::Source::Packet::MailGuildInfo& guild) { Fill(guild, false); }

// Every value is written on each call, whatever the flag, so a reused card does not keep parts of
// the guild shown before. The flag is applied to each side zone on its own, and a zone that is not
// set is skipped.
void GuildInfoSelf::Fill(const Data::Source::Packet::MailGuildInfo& guild, bool sides) {
  if (widgetLeft) widgetLeft->sceneObject()->SetActive(sides);
  if (widgetRight) widgetRight->sceneObject()->SetActive(sides);
  // Names and tags are what the guild's players typed.
  Extension::SetText(labelShortName, Widgets::EscapeMarkup(guild.short_name));
  // Escaped so that the label shows the characters as typed and does not read them as markup. Any
  // further text that comes from players needs the same treatment.
  Extension::SetText(labelName, Widgets::EscapeMarkup(guild.name));
  // Numbers cannot hold markup, so they go in as they are, in plain digits without separators:
  // 1250000 reads "1250000".
  Extension::SetText(labelPower, std::to_string(guild.force_value));
  // The leader's name is player text as well, so it is escaped like the guild's names.
  Extension::SetText(labelLeader, Widgets::EscapeMarkup(guild.master_name));
  Extension::SetText(labelMembers, std::to_string(guild.member_count));
  // The emblem is set for both kinds of mail, as it stands with the names and not under the side
  // zones' flag.
  Extension::SetIconGuildMark(spriteSymbol, guild.emblem);
  Extension::SetIconFlag(spriteFlag, guild.nation);
}

}  // namespace Zov::Scene::Ui::Content::Mail::Mail
