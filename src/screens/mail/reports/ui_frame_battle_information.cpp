/*
 * Puts a war report's summary on screen by writing texts and switching widgets on and off through
 * references that are registered as template fields. Apply walks both sides of a summary and hands
 * each value to a small setter, and the picture slots go on to the side's profile strip. The
 * setters reach their widgets through shared helpers that skip a missing one, so a template with
 * fewer parts still works. Awake writes the fixed titles and ties the arrows to Step, which passes
 * a side and a direction to the page's callback. OnClose blanks the values so that the next
 * opening starts without them.
 */
#include "screens/mail/reports/ui_frame_battle_information.h"

#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "platform/widgets/player_text.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/kit/element_button.h"
#include "screens/mail/reports/mail_war_info_extension.h"
#include "ui/widgets/icons/ui_icon_profile.h"

namespace Zov::Scene::Ui::Content::Mail::Mail {

namespace {

using Vantel::Framework::UI::UiFrame;

// The lambda runs during static initialization, and the constant exists only to trigger it. Each
// string names the member beside it for the template, so renaming one means checking the templates
// that use it.
const bool kBattleInformationTypes = [] {
  using P = UiFrameBattleInformationProfile;
  // The profile strip is a registered type of its own, since the summary holds references to it in
  // uiframeProfiles.
  Engine::TemplateTypes::Register<P>(P::FullName)
      .Inherits<UiFrame>()
      .Field("commanderIcon", &P::commanderIcon)
      .Field("widgetGuildEmblem", &P::widgetGuildEmblem)
      .Field("spriteGuildEmblem", &P::spriteGuildEmblem);
  using B = UiFrameBattleInformation;
  // A new reference field belongs in three places in this file: this list, the copy constructor
  // and VisitReferences.
  Engine::TemplateTypes::Register<B>(B::FullName)
      .Inherits<UiFrame>()
      .Field("labelResult", &B::labelResult)
      .Field("labelTeamTotalTitle", &B::labelTeamTotalTitle)
      .Field("labelTeamTotalValue", &B::labelTeamTotalValue)
      .Field("widgetLeft", &B::widgetLeft)
      .Field("uiframeProfiles", &B::uiframeProfiles)
      .Field("widgetMemberCount", &B::widgetMemberCount)
      .Field("labelMemberCount", &B::labelMemberCount)
      .Field("widgetMemberIcon", &B::widgetMemberIcon)
      .Field("widgetLeaderIcon", &B::widgetLeaderIcon)
      .Field("spriteStationIcon", &B::spriteStationIcon)
      .Field("spriteAssembleIcon", &B::spriteAssembleIcon)
      .Field("buttonLeft", &B::buttonLeft)
      .Field("buttonRight", &B::buttonRight)
      .Field("labelPosition", &B::labelPosition)
      .Field("labelGuildShortName", &B::labelGuildShortName)
      .Field("labelNickname", &B::labelNickname)
      .Field("labelLossPower", &B::labelLossPower)
      .Field("widgetRight", &B::widgetRight)
      .Field("widgetBattleshipInformation", &B::widgetBattleshipInformation)
      .Field("labelDestructionTitle", &B::labelDestructionTitle)
      .Field("labelDestructionValue", &B::labelDestructionValue)
      .Field("labelDepartureTitle", &B::labelDepartureTitle)
      .Field("labelDepartureValue", &B::labelDepartureValue)
      .Field("labelDamagedTitle", &B::labelDamagedTitle)
      .Field("labelDamagedValue", &B::labelDamagedValue)
      .Field("labelRestoreTitle", &B::labelRestoreTitle)
      .Field("labelRestoreValue", &B::labelRestoreValue)
      .Field("labelDisrepairTitle", &B::labelDisrepairTitle)
      .Field("labelDisrepairValue", &B::labelDisrepairValue)
      .Field("labelDestroyTitle", &B::labelDestroyTitle)
      .Field("labelDestroyValue", &B::labelDestroyValue)
      .Field("widgetText", &B::widgetText)
      .Field("labelText", &B::labelText);
  return true;
}();

// The entry of a two- or three-slot array, none when the template lacks it.
template <class T>
Engine::Ref<T> BattleInfoAt(const std::vector<Engine::Ref<T>>& list, int32_t index) {
  // The sign is tested before the cast, so a negative index never becomes a huge unsigned one.
  // Index 2 in a list of two gives an empty reference, which the helpers below ignore.
  if (index < 0 || static_cast<size_t>(index) >= list.size()) return {};
  return list[static_cast<size_t>(index)];
}

// The enum's numbers are the array positions, Left 0 and Right 1, so they must keep matching the
// order in the template.
template <class T>
Engine::Ref<T> BattleInfoAt(const std::vector<Engine::Ref<T>>& list, UiFrameBattleInformation::Locate side) {
  return BattleInfoAt(list, static_cast<int32_t>(side));
}

// Switches the whole scene object the widget sits on, not just the widget. An empty reference is
// passed over.
template <class W>
void BattleInfoShow(const Engine::Ref<W>& w, bool shown) {
  if (w) w->sceneObject()->SetActive(shown);
}

// Writes the text as it is given. Escaping a player's own text is up to the caller, as SetNickname
// and SetGuildShortName do.
void BattleInfoText(const Engine::Ref<Widgets::Label>& label, const std::string& text) {
  if (label) label->text(text);
}

}  // namespace

// ---- the profile strip ----

UiFrameBattleInformationProfile::UiFrameBattleInformationProfile(const UiFrameBattleInformationProfile& other)
    : UiFrame(other),
      commanderIcon(other.commanderIcon),
      widgetGuildEmblem(other.widgetGuildEmblem),
      spriteGuildEmblem(other.spriteGuildEmblem) {}
// Defaulted here rather than in the header, because here the widget types that the header only
// declares are fully known.
UiFrameBattleInformationProfile::~UiFrameBattleInformationProfile() = default;

// Hands the visitor the references of the base frame first and then each of this strip's own, by
// reference, so the visitor works on the fields themselves and not on copies.
void UiFrameBattleInformationProfile::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  for (auto& r : commanderIcon) v(r);
  for (auto& r : widgetGuildEmblem) v(r);
  for (auto& r : spriteGuildEmblem) v(r);
}

// A place shows either a commander's portrait or a guild emblem. The emblem is hidden first, so
// that one left from an earlier participant does not stay next to the portrait.
void UiFrameBattleInformationProfile::SetCommanderProfile(int32_t place, const std::string& picture,
                                                          const std::string& skinAccountId) {
  BattleInfoShow(BattleInfoAt(widgetGuildEmblem, place), false);
  const auto icon = BattleInfoAt(commanderIcon, place);
  BattleInfoShow(icon, true);
  // The skin's account goes along with the picture; both come from the same slot of the summary.
  if (icon) icon->Set(picture, skinAccountId);
}

// The reverse of SetCommanderProfile: the portrait is hidden and the emblem shown in the same
// place.
void UiFrameBattleInformationProfile::SetGuildMark(int32_t place, const std::string& emblem) {
  BattleInfoShow(BattleInfoAt(commanderIcon, place), false);
  BattleInfoShow(BattleInfoAt(widgetGuildEmblem, place), true);
  // The emblem has two references per place: the widget is what gets switched on and off, the
  // sprite is what receives the picture. Either may be missing without stopping the other.
  if (const auto sprite = BattleInfoAt(spriteGuildEmblem, place)) Extension::SetIconGuildMarkString(sprite, emblem);
}

// Hides both kinds of picture but leaves their contents alone; the next SetCommanderProfile or
// SetGuildMark overwrites what it shows.
void UiFrameBattleInformationProfile::SetEmpty(int32_t place) {
  BattleInfoShow(BattleInfoAt(commanderIcon, place), false);
  BattleInfoShow(BattleInfoAt(widgetGuildEmblem, place), false);
}

// ---- the summary ----

UiFrameBattleInformation::UiFrameBattleInformation(const UiFrameBattleInformation& other)
    : UiFrame(other),
      labelResult(other.labelResult),
      labelTeamTotalTitle(other.labelTeamTotalTitle),
      labelTeamTotalValue(other.labelTeamTotalValue),
      widgetLeft(other.widgetLeft),
      uiframeProfiles(other.uiframeProfiles),
      widgetMemberCount(other.widgetMemberCount),
      labelMemberCount(other.labelMemberCount),
      widgetMemberIcon(other.widgetMemberIcon),
      widgetLeaderIcon(other.widgetLeaderIcon),
      spriteStationIcon(other.spriteStationIcon),
      spriteAssembleIcon(other.spriteAssembleIcon),
      buttonLeft(other.buttonLeft),
      buttonRight(other.buttonRight),
      labelPosition(other.labelPosition),
      labelGuildShortName(other.labelGuildShortName),
      labelNickname(other.labelNickname),
      labelLossPower(other.labelLossPower),
      widgetRight(other.widgetRight),
      widgetBattleshipInformation(other.widgetBattleshipInformation),
      labelDestructionTitle(other.labelDestructionTitle),
      labelDestructionValue(other.labelDestructionValue),
      labelDepartureTitle(other.labelDepartureTitle),
      labelDepartureValue(other.labelDepartureValue),
      labelDamagedTitle(other.labelDamagedTitle),
      labelDamagedValue(other.labelDamagedValue),
      labelRestoreTitle(other.labelRestoreTitle),
      labelRestoreValue(other.labelRestoreValue),
      labelDisrepairTitle(other.labelDisrepairTitle),
      labelDisrepairValue(other.labelDisrepairValue),
      labelDestroyTitle(other.labelDestroyTitle),
      labelDestroyValue(other.labelDestroyValue),
      widgetText(other.widgetText),
      labelText(other.labelText) {}
UiFrameBattleInformation::~UiFrameBattleInformation() = default;

// The fixed titles are not in the list, since only Awake writes them. The labels are blanked
// before the base frame closes.
void UiFrameBattleInformation::OnClose() {
  // A report opened next that leaves a value unset shows it empty, not this
  // report's (a team total of another battle).
  for (auto* list : {&labelResult, &labelTeamTotalValue, &labelMemberCount, &labelPosition, &labelGuildShortName,
                     &labelNickname, &labelLossPower, &labelDestructionValue, &labelDepartureValue,
                     &labelDamagedValue, &labelRestoreValue, &labelDisrepairValue, &labelDestroyValue})
    for (auto& r : *list) BattleInfoText(r, "");
  UiFrame::OnClose();
}

void UiFrameBattleInformation::VisitReferences(Engine::ReferenceVisitor& v) {
  // The base frame's own references come first, as in the profile strip.
  UiFrame::VisitReferences(v);
  // A braced list holds pointers of one type, so the fields are grouped by what they refer to:
  // labels, widgets, sprites, buttons. A field with a new type needs a loop of its own.
  for (auto* list : {&labelResult, &labelTeamTotalValue, &labelMemberCount, &labelPosition, &labelGuildShortName,
                     &labelNickname, &labelLossPower, &labelDestructionValue, &labelDepartureValue,
                     &labelDamagedValue, &labelRestoreValue, &labelDisrepairValue, &labelDestroyValue})
    for (auto& r : *list) v(r);
  for (auto* list : {&widgetMemberCount, &widgetMemberIcon, &widgetLeaderIcon})
    for (auto& r : *list) v(r);
  for (auto* list : {&spriteStationIcon, &spriteAssembleIcon})
    for (auto& r : *list) v(r);
  for (auto* list : {&buttonLeft, &buttonRight})
    for (auto& r : *list) v(r);
  for (auto& r : uiframeProfiles) v(r);
  // These fields are single references shared by both sides or standing for one of them, so they
  // are visited directly instead of in a loop.
  v(labelTeamTotalTitle), v(widgetLeft), v(widgetRight), v(widgetBattleshipInformation);
  v(labelDestructionTitle), v(labelDepartureTitle), v(labelDamagedTitle), v(labelRestoreTitle);
  v(labelDisrepairTitle), v(labelDestroyTitle), v(widgetText), v(labelText);
}

// Writes the texts that do not depend on a report, then connects the four arrows. Nothing here
// needs a summary, so Apply can come later and fill in the values.
void UiFrameBattleInformation::Awake() {
  UiFrame::Awake();
  using Zov::Extension::ToLocalize;
  BattleInfoText(labelTeamTotalTitle, ToLocalize(kTextTeamTotal));
  BattleInfoText(labelDestructionTitle, ToLocalize(kTextDestruction));
  BattleInfoText(labelDepartureTitle, ToLocalize(kTextDeparture));
  BattleInfoText(labelDamagedTitle, ToLocalize(kTextDamaged));
  BattleInfoText(labelRestoreTitle, ToLocalize(kTextRestore));
  BattleInfoText(labelDisrepairTitle, ToLocalize(kTextDisrepair));
  BattleInfoText(labelDestroyTitle, ToLocalize(kTextDestroy));
  // A starting text only; SetBottomText replaces it.
  BattleInfoText(labelText, ToLocalize(kTextBottom));
  // Each click handler keeps its own copy of this reference and tests it when the click comes,
  // before it calls Step.
  const Engine::Ref<UiFrameBattleInformation> self(this);
  auto bind = [&](const std::vector<Engine::Ref<DevKit_::Button_::ElementButton>>& buttons, Locate side,
                  int32_t step) {
    // A template without this arrow simply gets no handler for it.
    if (const auto button = BattleInfoAt(buttons, side)) {
      button->onClick.Set([self, side, step] {
        if (self) self->Step(side, step);
      });
    }
  };
  // The list says which way the arrow points and the side says whose participants it moves
  // through. The left arrow of the right side therefore sends Right and -1.
  bind(buttonLeft, Locate::Left, -1);
  bind(buttonLeft, Locate::Right, -1);
  bind(buttonRight, Locate::Left, +1);
  bind(buttonRight, Locate::Right, +1);
}

// Both halves come back each time the frame is enabled. A caller that wants one hidden has to call
// SetTopInformationActive after that, or this undoes it.
void UiFrameBattleInformation::OnEnable() {
  UiFrame::OnEnable();
  SetTopInformationActive(Locate::Left, true);
  SetTopInformationActive(Locate::Right, true);
}

// Only reports the wish to move. The frame keeps no index, so the counter and names stay as they
// are until the page sets new ones. Without a callback the click does nothing.
void UiFrameBattleInformation::Step(Locate side, int32_t step) {
  if (_onMoveNextInformation) _onMoveNextInformation(side, step);
}

// The ship figures and the plain text share the lower part: choosing one kind hides the other. The
// figures are kept while hidden and can be filled in before or after this call.
UiFrameBattleInformation& UiFrameBattleInformation::SetBottomInformationActive(BottomInformationType kind) {
  BattleInfoShow(widgetBattleshipInformation, kind == BottomInformationType::BattleShip);
  BattleInfoShow(widgetText, kind == BottomInformationType::Text);
  return *this;
}

// Changes the text but not whether it can be seen; that takes SetBottomInformationActive with
// Text.
UiFrameBattleInformation& UiFrameBattleInformation::SetBottomText(const std::string& text) {
  BattleInfoText(labelText, text);
  return *this;
}

// The total arrives as finished text, so any number format is the caller's choice.
UiFrameBattleInformation& UiFrameBattleInformation::SetTeamTotalShipCount(Locate side, const std::string& text) {
  BattleInfoText(BattleInfoAt(labelTeamTotalValue, side), text);
  return *this;
}

// The halves are two separate fields and not an array by side, hence the choice here instead of a
// lookup.
UiFrameBattleInformation& UiFrameBattleInformation::SetTopInformationActive(Locate side, bool shown) {
  BattleInfoShow(side == Locate::Left ? widgetLeft : widgetRight, shown);
  return *this;
}

// The frame holds one callback: a second call replaces the first, and an empty one makes the
// arrows do nothing.
UiFrameBattleInformation& UiFrameBattleInformation::SetOnMoveNextInformation(MoveNext callback) {
  _onMoveNextInformation = std::move(callback);
  return *this;
}

// Sets the upper part of one side in a single call, each value through its own setter.
UiFrameBattleInformation& UiFrameBattleInformation::SetTopInformation(
    Locate side, const std::string& result, const std::optional<std::pair<int32_t, int32_t>>& position,
    const std::string& guildShortName, const std::string& nickname, int64_t lostPower, int32_t index, int32_t count,
    bool isTeam, bool isLeader) {
  SetResult(side, result);
  SetPosition(side, position);
  SetGuildShortName(side, guildShortName);
  SetNickname(side, nickname);
  SetLostPower(side, lostPower);
  SetMember(side, index, count);
  // Being leader outranks being a member: isTeam and isLeader both true give Leader, isTeam alone
  // gives Member, and neither gives Single.
  return SetCommanderStateIcon(side, isLeader ? CommanderState::Leader
                                     : isTeam ? CommanderState::Member
                                              : CommanderState::Single);
}

UiFrameBattleInformation& UiFrameBattleInformation::SetResult(Locate side, const std::string& text) {
  BattleInfoText(BattleInfoAt(labelResult, side), text);
  return *this;
}

// A participant without a position has the label hidden, so old coordinates cannot be seen even
// though their text is still in it.
UiFrameBattleInformation& UiFrameBattleInformation::SetPosition(
    Locate side, const std::optional<std::pair<int32_t, int32_t>>& position) {
  const auto label = BattleInfoAt(labelPosition, side);
  BattleInfoShow(label, position.has_value());
  if (label && position) Extension::SetPosition(label, position->first, position->second);
  return *this;
}

// Accepts a raw location list. A null pointer or fewer than two numbers counts as no position, and
// numbers past the second are ignored.
UiFrameBattleInformation& UiFrameBattleInformation::SetPosition(Locate side, const std::vector<int32_t>* location) {
  if (!location || location->size() < 2) return SetPosition(side, std::nullopt);
  // The pair converts to the optional of the overload above, so this does not call itself.
  return SetPosition(side, std::make_pair((*location)[0], (*location)[1]));
}

// Names are the players' own text: shown as typed, never read as markup.
UiFrameBattleInformation& UiFrameBattleInformation::SetGuildShortName(Locate side, const std::string& shortName) {
  // An empty name skips EscapedTag, so a player without a guild gets a plainly empty label.
  BattleInfoText(BattleInfoAt(labelGuildShortName, side),
                 shortName.empty() ? std::string() : Widgets::EscapedTag(shortName));
  return *this;
}

UiFrameBattleInformation& UiFrameBattleInformation::SetNickname(Locate side, const std::string& name) {
  BattleInfoText(BattleInfoAt(labelNickname, side), Widgets::EscapeMarkup(name));
  return *this;
}

// The loss comes in as a positive amount and is shown negated: 1500 is passed on as -1500, and 0
// stays 0.
UiFrameBattleInformation& UiFrameBattleInformation::SetLostPower(Locate side, int64_t lostPower) {
  if (const auto label = BattleInfoAt(labelLossPower, side)) Extension::SetComma(label, -lostPower, 0);
  return *this;
}

// The index counts from 0 and the text from 1. Index 1 of 3 reads "2/3" with both arrows shown;
// index 0 hides the left arrow and index 2 the right one, so stepping does not wrap around. A
// single participant has neither counter nor arrows.
UiFrameBattleInformation& UiFrameBattleInformation::SetMember(Locate side, int32_t index, int32_t count) {
  BattleInfoShow(BattleInfoAt(widgetMemberCount, side), count > 1);
  BattleInfoText(BattleInfoAt(labelMemberCount, side), std::to_string(index + 1) + "/" + std::to_string(count));
  BattleInfoShow(BattleInfoAt(buttonLeft, side), index > 0);
  BattleInfoShow(BattleInfoAt(buttonRight, side), index < count - 1);
  return *this;
}

// The two icons exclude each other, and Single hides both.
UiFrameBattleInformation& UiFrameBattleInformation::SetCommanderStateIcon(Locate side, CommanderState state) {
  BattleInfoShow(BattleInfoAt(widgetMemberIcon, side), state == CommanderState::Member);
  BattleInfoShow(BattleInfoAt(widgetLeaderIcon, side), state == CommanderState::Leader);
  return *this;
}

// All six values are text of the same type, so a swapped pair compiles without complaint; the
// order here is kill rate, departure, damaged, restore, disrepair, destroy.
UiFrameBattleInformation& UiFrameBattleInformation::SetBottomInformation(
    Locate side, const std::string& killRate, const std::string& departure, const std::string& damaged,
    const std::string& restore, const std::string& disrepair, const std::string& destroy) {
  return SetKillRate(side, killRate)
      .SetDeartureShipCount(side, departure)
      .SetDamagedShipCount(side, damaged)
      .SetRestoreShipCount(side, restore)
      .SetDisrepairShipCount(side, disrepair)
      .SetDestoryShipCount(side, destroy);
}

// The kill rate goes into the value under the destruction title, which is a different label from
// the one SetDestoryShipCount fills.
UiFrameBattleInformation& UiFrameBattleInformation::SetKillRate(Locate side, const std::string& text) {
  BattleInfoText(BattleInfoAt(labelDestructionValue, side), text);
  return *this;
}

// Like the setters that follow, it changes one side's label and returns the frame, so that calls
// can be chained.
UiFrameBattleInformation& UiFrameBattleInformation::SetDeartureShipCount(Locate side, const std::string& text) {
  BattleInfoText(BattleInfoAt(labelDepartureValue, side), text);
  return *this;
}

UiFrameBattleInformation& UiFrameBattleInformation::SetDamagedShipCount(Locate side, const std::string& text) {
  BattleInfoText(BattleInfoAt(labelDamagedValue, side), text);
  return *this;
}

UiFrameBattleInformation& UiFrameBattleInformation::SetRestoreShipCount(Locate side, const std::string& text) {
  BattleInfoText(BattleInfoAt(labelRestoreValue, side), text);
  return *this;
}

UiFrameBattleInformation& UiFrameBattleInformation::SetDisrepairShipCount(Locate side, const std::string& text) {
  BattleInfoText(BattleInfoAt(labelDisrepairValue, side), text);
  return *this;
}

// Fills labelDestroyValue, not labelDestructionValue.
UiFrameBattleInformation& UiFrameBattleInformation::SetDestoryShipCount(Locate side, const std::string& text) {
  BattleInfoText(BattleInfoAt(labelDestroyValue, side), text);
  return *this;
}

// Passes the picture on to the side's strip, with the place turned into its index there. Without a
// strip for that side nothing happens.
UiFrameBattleInformation& UiFrameBattleInformation::SetCommanderProfile(Locate side, ProfileLocate place,
                                                                        const std::string& picture,
                                                                        const std::string& skinAccountId) {
  if (const auto strip = BattleInfoAt(uiframeProfiles, side))
    strip->SetCommanderProfile(static_cast<int32_t>(place), picture, skinAccountId);
  return *this;
}

UiFrameBattleInformation& UiFrameBattleInformation::SetGuildMark(Locate side, ProfileLocate place,
                                                                 const std::string& emblem) {
  if (const auto strip = BattleInfoAt(uiframeProfiles, side)) strip->SetGuildMark(static_cast<int32_t>(place), emblem);
  return *this;
}

// An unused place has to be cleared explicitly, because a strip keeps showing what it was last
// given.
UiFrameBattleInformation& UiFrameBattleInformation::SetEmptyProfile(Locate side, ProfileLocate place) {
  if (const auto strip = BattleInfoAt(uiframeProfiles, side)) strip->SetEmpty(static_cast<int32_t>(place));
  return *this;
}

// Fills in values only. Which kind of lower part is shown, whether a half is hidden, and the
// arrows' callback are left as they were, so the page sets those itself.
UiFrameBattleInformation& UiFrameBattleInformation::Apply(const MailWarSummary& summary) {
  for (const auto side : {Locate::Left, Locate::Right}) {
    const auto& s = side == Locate::Left ? summary.Left : summary.Right;
    SetTeamTotalShipCount(side, s.TeamTotalShipCount);
    SetTopInformation(side, s.Result, s.Position, s.GuildShortName, s.Nickname, s.LostPower, s.Index, s.Count, s.IsTeam,
                      s.IsLeader);
    SetBottomInformation(side, s.KillRate, s.Departure, s.Damaged, s.Restore, s.Disrepair, s.Destroy);
    // The three steps match the places Left 0, Center 1 and Right 2 as well as the summary's
    // slots, so the same number serves for both.
    for (int32_t k = 0; k < 3; ++k) {
      const auto place = static_cast<ProfileLocate>(k);
      const auto& slot = s.Profiles[static_cast<size_t>(k)];
      // Each kind sets the visibility of its place anew, so stepping from a participant with three
      // pictures to one with a single picture leaves no old ones behind.
      switch (slot.kind) {
        case MailWarProfileSlot::Kind::Empty: SetEmptyProfile(side, place); break;
        case MailWarProfileSlot::Kind::GuildMark: SetGuildMark(side, place, slot.ProfileImageName); break;
        case MailWarProfileSlot::Kind::Commander:
          SetCommanderProfile(side, place, slot.ProfileImageName, slot.SkinAccountId);
          break;
      }
    }
  }
  return *this;
}

}  // namespace Zov::Scene::Ui::Content::Mail::Mail
