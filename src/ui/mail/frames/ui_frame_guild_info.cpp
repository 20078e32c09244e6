/*
 * Fills a mail frame with one guild's tag, name, power, leader, member count, emblem and flag.
 * Awake writes the captions, which are the same for each guild, and Invite or Deport then passes a
 * guild record to Fill, which overwrites the values. The two differ only in whether the left and
 * right side widgets show.
 */
#include "ui/mail/frames/ui_frame_guild_info.h"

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

using Self = UiFrameGuildInfo;
using Zov::Extension::ToLocalize;

// The lambda runs for its side effect, the registration, while the program's static objects are
// set up; the constant's value carries no information. A new wired field needs an entry here, in
// the copy constructor and in VisitReferences.
const bool kGuildInfoTypes = [] {
  Engine::TemplateTypes::Register<Self>(Self::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("spriteSymbol", &Self::spriteSymbol)
      .Field("labelShortName", &Self::labelShortName)
      .Field("labelName", &Self::labelName)
      .Field("widgetLeft", &Self::widgetLeft)
      .Field("widgetRight", &Self::widgetRight)
      .Field("labelPowerCaption", &Self::labelPowerCaption)
      .Field("labelPower", &Self::labelPower)
      .Field("labelLeaderCaption", &Self::labelLeaderCaption)
      .Field("labelLeader", &Self::labelLeader)
      .Field("labelMembersCaption", &Self::labelMembersCaption)
      .Field("labelMembers", &Self::labelMembers)
      .Field("labelNationCaption", &Self::labelNationCaption)
      .Field("spriteFlag", &Self::spriteFlag);
  return true;
}();

}  // namespace

Self::UiFrameGuildInfo(const UiFrameGuildInfo& other)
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
Self::~UiFrameGuildInfo() = default;

// The base visits its own references first; then come the same thirteen fields that are registered
// above.
void Self::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(spriteSymbol), v(labelShortName), v(labelName), v(widgetLeft), v(widgetRight), v(labelPowerCaption);
  v(labelPower), v(labelLeaderCaption), v(labelLeader), v(labelMembersCaption), v(labelMembers);
  v(labelNationCaption), v(spriteFlag);
}

// The caption texts depend on no guild, so they are set here and Fill leaves them alone.
void Self::Awake() {
  UiFrame::Awake();
  Extension::SetText(labelPowerCaption, ToLocalize(kTextPower));
  Extension::SetText(labelLeaderCaption, ToLocalize(kTextLeader));
  Extension::SetText(labelMembersCaption, ToLocalize(kTextMembers));
  Extension::SetText(labelNationCaption, ToLocalize(kTextNation));
}

void Self::Invite(const Data::Source::Packet::MailGuildInfo& guild) { Fill(guild, true); }
void Self::Deport(const Data::Source::Packet::MailGuildInfo& guild) { Fill(guild, false); }

// Writes each value on every call, so a frame used for one guild can be filled with the next
// without a reset. The side widgets are set both ways, not just switched on: a Deport after an
// Invite hides them again.
void Self::Fill(const Data::Source::Packet::MailGuildInfo& guild, bool sides) {
  if (widgetLeft) widgetLeft->sceneObject()->SetActive(sides);
  if (widgetRight) widgetRight->sceneObject()->SetActive(sides);
  // Names and tags are what the guild's players typed.
  Extension::SetText(labelShortName, Widgets::EscapeMarkup(guild.short_name));
  Extension::SetText(labelName, Widgets::EscapeMarkup(guild.name));
  // to_string adds neither thousands separators nor markup, so the numbers go to their labels
  // without escaping.
  Extension::SetText(labelPower, std::to_string(guild.force_value));
  Extension::SetText(labelLeader, Widgets::EscapeMarkup(guild.master_name));
  Extension::SetText(labelMembers, std::to_string(guild.member_count));
  Extension::SetIconGuildMark(spriteSymbol, guild.emblem);
  Extension::SetIconFlag(spriteFlag, guild.nation);
}

}  // namespace Zov::Scene::Ui::Content::Mail::Mail
