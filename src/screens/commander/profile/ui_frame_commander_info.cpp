/*
 * Fills the block with the player's own name, level, power, nation, sector, slogan and portrait,
 * and wires the buttons that change them. Awake runs the part that does not depend on data: the
 * localised titles and the tap handlers. Refresh reads the current values from the store and
 * writes them to the labels. No store event is bound here, so a change made through one of the
 * buttons becomes visible with the next Refresh.
 */
#include "screens/commander/profile/ui_frame_commander_info.h"

#include <string>

#include "data/state/base/common_targets.h"
#include "data/store/account_state.h"
#include "data/store/categories/commander.h"
#include "data/store/categories/common.h"
#include "data/tables/to_localize.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "platform/widgets/player_text.h"
#include "platform/widgets/sprite.h"
#include "screens/commander/profile/commander_profile_actions.h"
#include "screens/commander/profile/ui_popup_commander_nickname_change.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"

namespace Zov::Scene::Ui::Content::Commander {

namespace {

using Info = UiFrameCommanderInfo;
namespace X = Extension;

// Builds the template string from the member's own name, so the two cannot drift apart. Renaming a
// member therefore also changes the name that a template has to use.
#define ZOV_COMMANDER_INFO_FIELD(name) .Field(#name, &Info::name)
// The nineteen fields appear in three lists in this file: here, in the copy constructor and in
// VisitReferences. A new widget has to go into all of them; the compiler reports none of the
// omissions.
const bool kCommanderInfoTypes = [] {
  Engine::TemplateTypes::Register<Info>(Info::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      ZOV_COMMANDER_INFO_FIELD(labelUserName) ZOV_COMMANDER_INFO_FIELD(buttonChangeName)
      ZOV_COMMANDER_INFO_FIELD(labelLevelTitle) ZOV_COMMANDER_INFO_FIELD(labelLevel)
      ZOV_COMMANDER_INFO_FIELD(labelTotalPowerTitle) ZOV_COMMANDER_INFO_FIELD(labelTotalPower)
      ZOV_COMMANDER_INFO_FIELD(labelTotalKillTitle) ZOV_COMMANDER_INFO_FIELD(labelTotalKill)
      ZOV_COMMANDER_INFO_FIELD(labelNationTitle) ZOV_COMMANDER_INFO_FIELD(labelNation)
      ZOV_COMMANDER_INFO_FIELD(spriteNation) ZOV_COMMANDER_INFO_FIELD(buttonChangeNation)
      ZOV_COMMANDER_INFO_FIELD(labelSectorTitle) ZOV_COMMANDER_INFO_FIELD(labelSector)
      ZOV_COMMANDER_INFO_FIELD(labelSlogan) ZOV_COMMANDER_INFO_FIELD(buttonChangeSlogan)
      ZOV_COMMANDER_INFO_FIELD(labelChangeSloganButton) ZOV_COMMANDER_INFO_FIELD(buttonProfile)
      ZOV_COMMANDER_INFO_FIELD(spriteCommanderBig);
  return true;
}();
#undef ZOV_COMMANDER_INFO_FIELD

// Buttons are optional: one that the template does not provide is passed over, so the same frame
// can serve a layout without, say, the nation button.
void CommanderInfoClick(const Engine::Ref<DevKit_::Button_::ElementButton>& button, std::function<void()> onClick) {
  if (button) button->onClick.Set(std::move(onClick));
}

}  // namespace

Info::UiFrameCommanderInfo() = default;
// Written out by hand, base first. A field missing from the list would start empty in a copy, and
// its label would then simply stay unwritten.
Info::UiFrameCommanderInfo(const UiFrameCommanderInfo& other)
    : UiFrame(other),
      labelUserName(other.labelUserName),
      buttonChangeName(other.buttonChangeName),
      labelLevelTitle(other.labelLevelTitle),
      labelLevel(other.labelLevel),
      labelTotalPowerTitle(other.labelTotalPowerTitle),
      labelTotalPower(other.labelTotalPower),
      labelTotalKillTitle(other.labelTotalKillTitle),
      labelTotalKill(other.labelTotalKill),
      labelNationTitle(other.labelNationTitle),
      labelNation(other.labelNation),
      spriteNation(other.spriteNation),
      buttonChangeNation(other.buttonChangeNation),
      labelSectorTitle(other.labelSectorTitle),
      labelSector(other.labelSector),
      labelSlogan(other.labelSlogan),
      buttonChangeSlogan(other.buttonChangeSlogan),
      labelChangeSloganButton(other.labelChangeSloganButton),
      buttonProfile(other.buttonProfile),
      spriteCommanderBig(other.spriteCommanderBig) {}
// Naming the constant here marks it as used; the registration itself happens in its initialiser
// and not at this point.
Info::~UiFrameCommanderInfo() { (void)kCommanderInfoTypes; }

void Info::VisitReferences(Engine::ReferenceVisitor& v) {
  // The base class goes first so that the references it holds are reported as well.
  UiFrame::VisitReferences(v);
  v(labelUserName), v(buttonChangeName), v(labelLevelTitle), v(labelLevel), v(labelTotalPowerTitle);
  v(labelTotalPower), v(labelTotalKillTitle), v(labelTotalKill), v(labelNationTitle), v(labelNation);
  v(spriteNation), v(buttonChangeNation), v(labelSectorTitle), v(labelSector), v(labelSlogan);
  v(buttonChangeSlogan), v(labelChangeSloganButton), v(buttonProfile), v(spriteCommanderBig);
}

void Info::Awake() {
  UiFrame::Awake();
  // Titles are set once here and are not touched by Refresh, so a change of language while the
  // frame lives does not reach them through Refresh.
  X::SetLocalized(labelLevelTitle, kTextLevel);
  X::SetLocalized(labelTotalPowerTitle, kTextTotalPower);
  X::SetLocalized(labelTotalKillTitle, kTextTotalKill);
  X::SetLocalized(labelNationTitle, kTextNation);
  X::SetLocalized(labelSectorTitle, kTextSector);
  X::SetLocalized(labelChangeSloganButton, kTextChangeSlogan);
  CommanderInfoClick(buttonChangeSlogan, [] { ProfileActions::OpenSloganEdit(); });
  CommanderInfoClick(buttonChangeName, [] { UI_::OpenPopUp<UiPopupCommanderNicknameChange>(false, true); });
  CommanderInfoClick(buttonChangeNation, [] { ProfileActions::OpenNationChange(); });
  CommanderInfoClick(buttonProfile, [] {
    // The page is found by name at the tap. An unknown name gives no type and nothing opens.
    if (auto type = UI_::FrameClassByName(kAppearanceClass)) {
      UI_::OpenContent(*type, UI_::ContentDataOf(Zov::Extension::ToLocalize(kTextAppearance)));
    }
  });
}

void Info::Refresh() {
  using Data::Manager;
  // The nickname is text chosen by a player. It is escaped so that characters that look like label
  // markup are shown as typed instead of changing the formatting; the slogan below is treated the
  // same way.
  X::SetText(labelUserName, Widgets::EscapeMarkup(Manager::Commander::Nickname()));
  X::SetText(labelLevel, std::to_string(Manager::Commander::Level()));
  const auto force = Manager::Common::ForceValue();
  // Without a force value in the store the label shows 0 and is not left with an old figure. The
  // 64-bit zero keeps both branches in a wide type.
  X::SetText(labelTotalPower, X::ToNumberWithComma(force ? force->Force : int64_t{0}));
  // The player's own state keeps no count of destroyed ships for this block.
  X::SetCount(labelTotalKill, 0, 1);
  // One string serves twice, as the key for the flag and as the text beside it, so the label shows
  // the nation value as it is stored, without localisation.
  const std::string nation = Manager::Commander::Nation();
  X::SetIconFlag(spriteNation, nation);
  X::SetText(labelNation, nation);
  const auto account = Manager::Common::Account();
  // The sector shown is the account's server id. Before an account is loaded it reads 0.
  X::SetText(labelSector, std::to_string(account ? account->server_id : int64_t{0}));
  X::SetText(labelSlogan, Widgets::EscapeMarkup(Manager::Commander::TextProfile()));
  const auto profile = Manager::Common::AccountProfile();
  // Without a profile an empty string is handed on, so the call is still made and the portrait is
  // not skipped.
  ExtensionUISprite::SetIconCommanderBig(spriteCommanderBig, profile ? profile->ProfileURLOrCharacter() : std::string());
}

}  // namespace Zov::Scene::Ui::Content::Commander
