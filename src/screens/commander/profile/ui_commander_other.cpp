/*
 * Shows another player's commander on a profile page and on a detail page made of an information
 * block and a battle record. Both pages draw from one shared target, read through OtherInfo, so
 * they describe whichever player was loaded last. SetAcountId sends the request for a player, and
 * the profile page redraws when the target changes, while the detail page reads the target as it
 * opens. The mail, guild and block actions also look the target up when clicked, and copy what
 * they need before waiting for a reply or an answer.
 */
#include "screens/commander/profile/ui_commander_other.h"

#include <memory>
#include <string>

#include "core/ui/ui_seam.h"
#include "core/util/text/text_parser.h"
#include "core/util/text/value_format.h"
#include "data/state/commander/commander_targets.h"
#include "data/state/social/guild_targets.h"
#include "data/store/account_state.h"
#include "data/store/categories/commander.h"
#include "data/store/categories/common.h"
#include "data/store/categories/guild.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "net/protocol/commander/commander_calls.h"
#include "net/protocol/guild/guild_membership_calls.h"
#include "net/web_manager.h"
#include "platform/engine/input.h"
#include "platform/engine/messages.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "platform/widgets/player_text.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/texture_widget.h"
#include "platform/widgets/widget.h"
#include "screens/commander/profile/commander_ilust.h"
#include "screens/commander/commander_seams.h"
#include "screens/commander/equipment/ui_commander_equipment.h"
#include "screens/commander/profile/ui_frame_commander_battle_record.h"
#include "screens/commander/profile/ui_popup_commander_declaration.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_content_page.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_toggle.h"
#include "ui/widgets/icons/ui_icon_profile.h"
#include "ui/widgets/world/ui_model.h"
#include "ui/widgets/world/ui_model_item.h"
#include "ui/framework/send_then.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::Commander {

namespace {

using Other = UiCommanderOther;
using OtherInfoFrame = UiFrameOtherCommanderInfo;
using OtherRecord = UiFrameOtherBattleRecord;
using OtherDetail = UiCommanderOtherDetailInfo;
using OtherTarget = Data::Target::CommanderInfromationOther;
using Zov::Extension::ToLocalize;
namespace W = Net::Web::Protocol;
namespace X = Extension;

constexpr int32_t kTextBlockedMail = 103251;
constexpr int32_t kTextBlocked = 103250;
constexpr int32_t kTextUnblocked = 103248;
constexpr int32_t kTextBlockLimit = 103429;
constexpr int32_t kTextBlockQuestion = 103249;
// This caption and the next serve both the invitation button of the profile page and the
// federation button of the detail page, which run the same OtherGuildAction.
constexpr int32_t kTextViewGuild = 100366;
constexpr int32_t kTextInvite = 101302;
constexpr int32_t kTextNoInvitePermission = 102918;
constexpr int32_t kTextJoinedDirectly = 102109;
constexpr int32_t kTextInvited = 300047;

// Builds the registered key from the member's own name, so key and member pointer cannot drift
// apart. Renaming a member therefore renames its key as well, and templates that use the old key
// have to follow.
#define ZOV_OTHER_FIELD(Type, name) .Field(#name, &Type::name)
// Registers all four types of this screen in one go during static initialization.
const bool kOtherCommanderTypes = [] {
  Engine::TemplateTypes::Register<Other>(Other::FullName)
      .Inherits<UiPageForZov>()
      ZOV_OTHER_FIELD(Other, textureCommanderIlust) ZOV_OTHER_FIELD(Other, labelAttackPowerTitle)
      ZOV_OTHER_FIELD(Other, labelAttackPowerValue) ZOV_OTHER_FIELD(Other, labelLevel)
      ZOV_OTHER_FIELD(Other, widgetSloganOn) ZOV_OTHER_FIELD(Other, labelProfileText)
      ZOV_OTHER_FIELD(Other, spriteLocality) ZOV_OTHER_FIELD(Other, widgetSloganOff)
      ZOV_OTHER_FIELD(Other, uiframeCommanderEquipment) ZOV_OTHER_FIELD(Other, buttonMail)
      ZOV_OTHER_FIELD(Other, labelMailButton) ZOV_OTHER_FIELD(Other, buttonDetailInfo)
      ZOV_OTHER_FIELD(Other, labelDetailInfoButton) ZOV_OTHER_FIELD(Other, buttonInvitation)
      ZOV_OTHER_FIELD(Other, labelInvitationButton1) ZOV_OTHER_FIELD(Other, labelInvitationButton2)
      ZOV_OTHER_FIELD(Other, buttonBlock) ZOV_OTHER_FIELD(Other, labelBlock)
      ZOV_OTHER_FIELD(Other, buttonUnblock) ZOV_OTHER_FIELD(Other, labelUnblock)
      ZOV_OTHER_FIELD(Other, toggleEquipView) ZOV_OTHER_FIELD(Other, _ilustOrthCameraOrthographicSize);
  // The handler is reached through this message from the content page, not through an onClick
  // binding like the page's own buttons.
  Engine::Messages::Register<Other>(UiContentPage::kRightTopButtonMessage, &Other::OnClickContentPageRightTopButton);
  Engine::TemplateTypes::Register<OtherInfoFrame>(OtherInfoFrame::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      ZOV_OTHER_FIELD(OtherInfoFrame, labelUserName) ZOV_OTHER_FIELD(OtherInfoFrame, labelLevelTitle)
      ZOV_OTHER_FIELD(OtherInfoFrame, labelLevel) ZOV_OTHER_FIELD(OtherInfoFrame, labelTotalPowerTitle)
      ZOV_OTHER_FIELD(OtherInfoFrame, labelTotalPower) ZOV_OTHER_FIELD(OtherInfoFrame, labelTotalKillTitle)
      ZOV_OTHER_FIELD(OtherInfoFrame, labelTotalKill) ZOV_OTHER_FIELD(OtherInfoFrame, labelNationTitle)
      ZOV_OTHER_FIELD(OtherInfoFrame, labelNation) ZOV_OTHER_FIELD(OtherInfoFrame, spriteNation)
      ZOV_OTHER_FIELD(OtherInfoFrame, labelSectorTitle) ZOV_OTHER_FIELD(OtherInfoFrame, labelSector)
      ZOV_OTHER_FIELD(OtherInfoFrame, commanderProfile) ZOV_OTHER_FIELD(OtherInfoFrame, buttonDeclaration)
      ZOV_OTHER_FIELD(OtherInfoFrame, labelDeclarationButton) ZOV_OTHER_FIELD(OtherInfoFrame, labelSlogan);
  Engine::TemplateTypes::Register<OtherRecord>(OtherRecord::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      ZOV_OTHER_FIELD(OtherRecord, scrollviewitemRecordItem);
  Engine::TemplateTypes::Register<OtherDetail>(OtherDetail::FullName)
      .Inherits<UiPageForZov>()
      ZOV_OTHER_FIELD(OtherDetail, uiframeCommanderInfo) ZOV_OTHER_FIELD(OtherDetail, buttonSendMail)
      ZOV_OTHER_FIELD(OtherDetail, labelSendMailButton) ZOV_OTHER_FIELD(OtherDetail, buttonFederation)
      ZOV_OTHER_FIELD(OtherDetail, labelFederationButton) ZOV_OTHER_FIELD(OtherDetail, labelTitle)
      ZOV_OTHER_FIELD(OtherDetail, uiframeBattleRecord);
  return true;
}();
#undef ZOV_OTHER_FIELD

// May return null, so callers either give up or draw from an empty target. Callbacks call it again
// when they run instead of holding an earlier result, which keeps them on the player currently
// loaded.
std::shared_ptr<OtherTarget> OtherInfo() { return Data::Manager::Commander::CommanderInfromationOther(); }

// Switches the whole scene object, not just the component, and skips a null reference so that a
// template may leave the widget out.
template <class C>
void OtherShow(const Engine::Ref<C>& c, bool shown) {
  if (c) c->sceneObject()->SetActive(shown);
}

void OtherClick(const Engine::Ref<DevKit_::Button_::ElementButton>& button, std::function<void()> onClick) {
  if (button) button->onClick.Set(std::move(onClick));
}

void OtherToast(int32_t text) { UI::ShowToastMessage(ToLocalize(text)); }

// The other player's sector id is kept in 32 bits; the player's own in 64.
bool OtherSameSector(const OtherTarget& info) {
  // Without an account the answer is false, and callers then hide what is reserved for players of
  // the same sector.
  const auto account = Data::Manager::Common::Account();
  // The 32-bit id is widened instead of the 64-bit one being cut. Cut to 32 bits, an own id of
  // 4294967303 would become 7 and wrongly match sector 7.
  return account && static_cast<int64_t>(info.SeverId) == account->server_id;
}

// Mail button of both pages. The block check comes first, so a blocked player gets a toast and the
// messenger stays closed.
void OtherMail() {
  const auto info = OtherInfo();
  if (!info) return;
  if (Data::Manager::Commander::IsBlockByAccoutId(info->AccoundId)) {
    OtherToast(kTextBlockedMail);
    return;
  }
  OpenSendMessenger(info->Nickname, info->AccoundId);
}

// The player's guild when there is one, else an invitation into the player's own.
void OtherGuildAction(const Engine::Ref<Engine::Component>& owner) {
  // The branch is decided from the target at the moment of the click, not from the caption drawn
  // earlier.
  const auto info = OtherInfo();
  if (!info) return;
  if (info->IsGuildJoined()) {
    auto call = std::make_shared<W::GuildInfo>(static_cast<int64_t>(info->SeverId), info->GuildId);
    Zov::Scene::Ui::SendFor(owner,
        call, nullptr,
        [](W::GuildInfo& done) {
          // The sector is taken from the request that was sent, so it belongs to this reply even
          // if another player has been loaded in the meantime.
          const int64_t sector = done.Send.server_id;
          const auto others = Data::Manager::Guild::OtherGuildInfo();
          // A reply without a guild gives id 0, and the lookup below then runs with that id.
          const int32_t guildId = done.Receive && done.Receive->guild ? done.Receive->guild->guild_id : 0;
          // The guild shown comes from the guild manager's store of other guilds, looked up by id
          // and sector together; the reply supplies just the id.
          OpenGuildInfo(sector, others ? others->GetOtherGuild(guildId, sector) : nullptr);
        },
        nullptr, LockType::Delayed);
    return;
  }
  const auto guild = Data::Manager::Guild::GuildData();
  // Having no guild and lacking the invite permission end in the same toast, and no request is
  // sent.
  if (!guild || !guild->HasPermission(Data::Target::GuildPermission::INVITE_MEMBER)) {
    OtherToast(kTextNoInvitePermission);
    return;
  }
  // Copied now because the reply arrives later, when the shared target may already hold a
  // different player.
  const std::string nickname = info->Nickname;
  Zov::Scene::Ui::SendThen(Vantel::Framework::UI::Opening::Of(owner),
      std::make_shared<W::GuildInvite>(info->AccoundId),
      [nickname](W::GuildInvite& done, const Vantel::Framework::UI::Opening&) {
        if (!done.IsSuccess()) return;
        // The reply tells whether the player joined at once or was merely invited; the second case
        // goes on to a toast that carries the name.
        if (done.Receive && done.Receive->direct_join) {
          OtherToast(kTextJoinedDirectly);
          return;
        }
        Zov::Utility::TextParser::Params params;
        // The nickname is escaped before it is put into the text, so markup characters in it show
        // as plain characters.
        params["user_name"] = Widgets::EscapeMarkup(nickname);
        UI::ShowToastMessage(Zov::Utility::TextParser::TextParser::ParseParam(ToLocalize(kTextInvited), params, false).Text);
      });
}

}  // namespace

// ---- the profile page ----

Other::UiCommanderOther() = default;
// Copies the registered fields. The illustration model is not named here, so a copied page starts
// without the source's model.
Other::UiCommanderOther(const UiCommanderOther& other)
    : UiPageForZov(other), textureCommanderIlust(other.textureCommanderIlust),
      labelAttackPowerTitle(other.labelAttackPowerTitle), labelAttackPowerValue(other.labelAttackPowerValue),
      labelLevel(other.labelLevel), widgetSloganOn(other.widgetSloganOn), labelProfileText(other.labelProfileText),
      spriteLocality(other.spriteLocality), widgetSloganOff(other.widgetSloganOff),
      uiframeCommanderEquipment(other.uiframeCommanderEquipment), buttonMail(other.buttonMail),
      labelMailButton(other.labelMailButton), buttonDetailInfo(other.buttonDetailInfo),
      labelDetailInfoButton(other.labelDetailInfoButton), buttonInvitation(other.buttonInvitation),
      labelInvitationButton1(other.labelInvitationButton1), labelInvitationButton2(other.labelInvitationButton2),
      buttonBlock(other.buttonBlock), labelBlock(other.labelBlock), buttonUnblock(other.buttonUnblock),
      labelUnblock(other.labelUnblock), toggleEquipView(other.toggleEquipView),
      _ilustOrthCameraOrthographicSize(other._ilustOrthCameraOrthographicSize) {}
// Stands in for all four registrations: naming the constant once is enough to count as its use.
Other::~UiCommanderOther() { (void)kOtherCommanderTypes; }

void Other::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  // The illustration model is visited although it is neither registered nor copied, because the
  // page obtains it while running and holds on to it.
  v(textureCommanderIlust), v(labelAttackPowerTitle), v(labelAttackPowerValue), v(labelLevel), v(widgetSloganOn),
      v(labelProfileText), v(spriteLocality), v(widgetSloganOff), v(uiframeCommanderEquipment), v(buttonMail),
      v(labelMailButton), v(buttonDetailInfo), v(labelDetailInfoButton), v(buttonInvitation),
      v(labelInvitationButton1), v(labelInvitationButton2), v(buttonBlock), v(labelBlock), v(buttonUnblock),
      v(labelUnblock), v(toggleEquipView), v(_commanderIlustModel);
}

void Other::InitializePage() {
  UiPageForZov::InitializePage();
  _commanderIlustModel = {};
  X::SetLocalized(labelAttackPowerTitle, kTextAttackPower);
  X::SetLocalized(labelMailButton, kTextMail);
  X::SetLocalized(labelDetailInfoButton, kTextDetailInfo);
  X::SetLocalized(labelBlock, kTextBlock);
  X::SetLocalized(labelUnblock, kTextUnblock);
  Engine::Ref<Other> self(this);
  // This handler and the next capture nothing from the page, since what they act on is the shared
  // target.
  OtherClick(buttonMail, OtherMail);
  OtherClick(buttonDetailInfo, [] { UI_::OpenContent<UiCommanderOtherDetailInfo>(ToLocalize(kTextDetailTitle)); });
  OtherClick(buttonUnblock, [self] {
    if (self) self->OnClickUnblock();
  });
  OtherClick(buttonBlock, [self] {
    if (self) self->OnClickBlock();
  });
  if (toggleEquipView) {
    toggleEquipView->OnToggleChange.AddListener([self](bool on) {
      if (self) self->SetEquipView(on);
    });
    // Set after the listener is attached, so that the change can reach SetEquipView and the page
    // starts in the equipment view.
    toggleEquipView->SetToggle(true, true);
  }
  // Draws what the target holds at opening, which may be null. The binding below redraws when the
  // requested player's data arrives.
  OnOpenEvent.AddListener([self] {
    if (self) self->UpdateCommanderInfromationOther(OtherInfo());
  });
  EventHandlerExtensions::BindEvent<OtherTarget>(
      Engine::Ref<UiFrame>(this),
      [self](const std::shared_ptr<OtherTarget>& info) {
        if (self) self->UpdateCommanderInfromationOther(info);
      },
      EventBind::OpenAndClose);
  // The model is given up on closing rather than on sleeping, so it is still there when the page
  // wakes again.
  OnCloseEvent.AddListener([self] {
    if (self) self->ReleaseCommanderIlust();
  });
  // Gives the kept model its camera size again on waking. No model may exist yet if nothing has
  // been drawn.
  OnWakeUpEvent.AddListener([self] {
    if (self && self->_commanderIlustModel) {
      self->_commanderIlustModel->SetCameraOrthographicSize(self->_ilustOrthCameraOrthographicSize);
    }
  });
}

// Returns as soon as the request is sent, before any data is there. The reply is not handled here;
// the page is filled through its binding to the target. Returning the page allows chaining.
Other& Other::SetAcountId(const std::string& accountId) {
  Net::Web::Manager::Send(std::make_shared<W::CommanderOtherInformation>(accountId), LockType::Delayed);
  return *this;
}

// The two slogan widgets exclude each other: on shows the first together with the equipment, off
// shows the second alone.
void Other::SetEquipView(bool on) {
  OtherShow(widgetSloganOn, on);
  OtherShow(uiframeCommanderEquipment, on);
  OtherShow(widgetSloganOff, !on);
}

void Other::UpdateCommanderInfromationOther(const std::shared_ptr<OtherTarget>& target) {
  // Stands in for a null target so that the rest of the method can read info without checks. It
  // has to stay in this scope because info may refer to it.
  const OtherTarget empty;
  const OtherTarget& info = target ? *target : empty;
  X::SetText(labelLevel, ToLocalize(kTextLevel) + " " + std::to_string(info.Level));
  X::SetIconFlag(spriteLocality, info.Nation);
  X::SetText(labelProfileText, Widgets::EscapeMarkup(info.TextProfile));
  X::SetCount(labelAttackPowerValue, info.AttackPower, 1);

  // The slots take their options before their pieces, so the level badges
  // show from the first drawing.
  if (uiframeCommanderEquipment) {
    // Checks the target when clicked, not when drawn. It explains the empty slots if the player
    // hides the equipment; when the equipment is visible a click does nothing here.
    auto hidden = [] {
      const auto now = OtherInfo();
      if (!now || !now->EquipmentView) OtherToast(kTextEquipmentHidden);
    };
    uiframeCommanderEquipment->Set([hidden](UiCommanderEquipment::CodeType) { hidden(); }, hidden, hidden, false, true,
                                   false);
  }

  if (uiframeCommanderEquipment) {
    if (info.EquipmentView) {
      uiframeCommanderEquipment->Refresh(&info.Equipments, info.NuclearConvergence, info.BatteryKey);
    } else {
      // Hidden equipment is drawn as an empty set instead of being skipped, so pieces from an
      // earlier drawing do not stay on screen.
      const UiCommanderEquipment::EquipItems none;
      uiframeCommanderEquipment->Refresh(&none, 0, 0);
    }
  }

  // The title belongs to the surrounding content page. Where the page has no such parent, the name
  // is simply not shown as a title.
  if (auto shell = sceneObject()->GetComponentInParent<UiContentPage>()) {
    auto data = std::make_shared<UiContentPage::ContentData>();
    data->ContentType = UiContentPage::EContentType::commander_other;
    data->Title = Widgets::EscapeMarkup(info.Nickname);
    shell->SetContent(data);
  }

  const bool joined = info.IsGuildJoined();
  if (buttonInvitation) {
    // This method runs again on each data change, so the handler from the previous drawing is
    // cleared before the new one is set.
    buttonInvitation->onClick.Clear();
    X::SetLocalized(labelInvitationButton1, joined ? kTextViewGuild : kTextInvite);
    X::SetText(labelInvitationButton2, joined ? "ALLIANCE" : "INVITATION");
    buttonInvitation->onClick.Set([owner = Engine::Ref<Engine::Component>(this)] { OtherGuildAction(owner); });
  }

  const bool blocked = info.IsBlocked();
  const bool sameSector = OtherSameSector(info);
  // In the same sector exactly one of the two buttons shows: a blocked player gets unblock, any
  // other gets block. For another sector both are hidden.
  OtherShow(buttonBlock, !blocked && sameSector);
  OtherShow(buttonUnblock, blocked && sameSector);

  RefreshCommanderIlust(info.Character);

  OtherShow(buttonMail, sameSector);
  // A guild can be viewed across sectors, but an invitation needs the same sector. A player from
  // another sector without a guild therefore gets no button.
  OtherShow(buttonInvitation, sameSector || joined);
}

void Other::OnClickContentPageRightTopButton() {
  const auto info = OtherInfo();
  // Copies the nickname as stored, without the escaping used for labels, so the pasted text
  // matches the real name. Without a target the text is empty.
  Engine::Clipboard::text(info ? info->Nickname : std::string());
  OtherToast(kTextNicknameCopied);
}

void Other::OnClickUnblock() {
  const auto info = OtherInfo();
  if (!info) return;
  // The false asks for the block to be lifted; OnClickBlock sends the same call with true. No
  // confirmation is asked in this direction.
  Zov::Scene::Ui::SendThen(Vantel::Framework::UI::Opening::Of(*this),
                           std::make_shared<W::CommanderBlockUser>(false, info->AccoundId),
                           [](W::CommanderBlockUser& done, const Vantel::Framework::UI::Opening&) {
                             if (done.IsSuccess()) OtherToast(kTextUnblocked);
                           });
}

void Other::OnClickBlock() {
  const auto info = OtherInfo();
  if (!info) return;
  // Checked before the question is asked. The comparison includes the limit itself: with a limit
  // of 50, a player with 49 blocked may go on and one with 50 is refused.
  if (Data::Manager::Commander::BlockUserCount() >= Table::Manager::game_config.GetInt("COMMANDER_BLOCK_MAX_NUM")) {
    OtherToast(kTextBlockLimit);
    return;
  }
  // Copied before the box opens, so a Yes applies to the player the question was about even if the
  // target changes while it waits.
  const std::string accountId = info->AccoundId;
  UI_::OpenMessageBoxYesNo(ToLocalize(kTextBlockQuestion), [accountId, owner = Engine::Ref<Engine::Component>(this)](Result result) {
    if (result != Result::Yes) return;
    Zov::Scene::Ui::SendThen(Vantel::Framework::UI::Opening::Of(owner),
                             std::make_shared<W::CommanderBlockUser>(true, accountId),
                             [](W::CommanderBlockUser& done, const Vantel::Framework::UI::Opening&) {
                               if (done.IsSuccess()) OtherToast(kTextBlocked);
                             });
  });
}

// Runs on each redraw and hands over the model kept by the page, along with whether the page is
// awake. A redraw can also happen during sleep, because the target is bound from open to close.
void Other::RefreshCommanderIlust(const std::string& character) {
  IlustStage::Show(_commanderIlustModel, character, textureCommanderIlust, _isWakedUp,
                       _ilustOrthCameraOrthographicSize);
}

void Other::ReleaseCommanderIlust() { IlustStage::Release(_commanderIlustModel); }

// ---- the information block ----

OtherInfoFrame::UiFrameOtherCommanderInfo() = default;
OtherInfoFrame::UiFrameOtherCommanderInfo(const UiFrameOtherCommanderInfo& other)
    : UiFrame(other), labelUserName(other.labelUserName), labelLevelTitle(other.labelLevelTitle),
      labelLevel(other.labelLevel), labelTotalPowerTitle(other.labelTotalPowerTitle),
      labelTotalPower(other.labelTotalPower), labelTotalKillTitle(other.labelTotalKillTitle),
      labelTotalKill(other.labelTotalKill), labelNationTitle(other.labelNationTitle), labelNation(other.labelNation),
      spriteNation(other.spriteNation), labelSectorTitle(other.labelSectorTitle), labelSector(other.labelSector),
      commanderProfile(other.commanderProfile), buttonDeclaration(other.buttonDeclaration),
      labelDeclarationButton(other.labelDeclarationButton), labelSlogan(other.labelSlogan) {}
OtherInfoFrame::~UiFrameOtherCommanderInfo() = default;

void OtherInfoFrame::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(labelUserName), v(labelLevelTitle), v(labelLevel), v(labelTotalPowerTitle), v(labelTotalPower),
      v(labelTotalKillTitle), v(labelTotalKill), v(labelNationTitle), v(labelNation), v(spriteNation),
      v(labelSectorTitle), v(labelSector), v(commanderProfile), v(buttonDeclaration), v(labelDeclarationButton),
      v(labelSlogan);
}

// Sets the captions, which do not depend on the player. The values wait for Refresh, which the
// owning page has to call because this frame binds no data event.
void OtherInfoFrame::Awake() {
  UiFrame::Awake();
  X::SetLocalized(labelLevelTitle, 103194);
  X::SetLocalized(labelTotalPowerTitle, 101925);
  X::SetLocalized(labelTotalKillTitle, 102777);
  X::SetLocalized(labelNationTitle, 101362);
  X::SetLocalized(labelSectorTitle, 101595);
  X::SetLocalized(labelDeclarationButton, 103252);
  OtherClick(buttonDeclaration, [] { UI_::OpenPopUp<UiPopupCommanderDeclaration>(false, true); });
}

// Draws an empty target when none is loaded, so values of an earlier player are overwritten rather
// than left standing.
void OtherInfoFrame::Refresh() {
  const auto target = OtherInfo();
  const OtherTarget empty;
  const OtherTarget& info = target ? *target : empty;
  X::SetIconFlag(spriteNation, info.Nation);
  X::SetText(labelNation, info.Nation);
  if (commanderProfile) commanderProfile->Set(info.ProfileImage, info.AccoundId);
  X::SetText(labelSlogan, Widgets::EscapeMarkup(info.TextProfile));
  X::SetCount(labelTotalPower, info.AttackPower, 1);
  X::SetCount(labelTotalKill, info.DestroyedShipCount, 1);
  X::SetText(labelLevel, std::to_string(info.Level));
  const std::string name = Widgets::EscapeMarkup(info.Nickname);
  // The guild's short name goes in front when there is one. Both parts are escaped separately, so
  // the joined text must not be escaped again.
  X::SetText(labelUserName,
             info.GuildShortName.empty() ? name : Widgets::EscapedTag(info.GuildShortName) + name);
  X::SetText(labelSector, std::to_string(info.SeverId));
  OtherShow(buttonDeclaration, OtherSameSector(info));
}

// ---- the battle record ----

OtherRecord::UiFrameOtherBattleRecord() = default;
// Leaves out the scroll view, its initialized flag and the rows, so a copy finds and initializes
// its own view with itself as controller.
OtherRecord::UiFrameOtherBattleRecord(const UiFrameOtherBattleRecord& other)
    : UiFrame(other), IScrollViewController(other), scrollviewitemRecordItem(other.scrollviewitemRecordItem) {}
OtherRecord::~UiFrameOtherBattleRecord() = default;

void OtherRecord::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(scrollviewitemRecordItem), v(_scrollView);
}

void OtherRecord::Awake() {
  UiFrame::Awake();
  // This item is the pattern handed to the scroll view for each row; it is hidden so that it does
  // not appear as a row itself.
  if (scrollviewitemRecordItem) scrollviewitemRecordItem->sceneObject()->SetActive(false);
}

// Finds the view on first use and initializes it once with this frame as controller. The flag is
// needed because each Refresh comes through here. If the component is missing, null is returned
// and the next call looks again.
Engine::Ref<DevKit_::ScrollView_::ElementScrollView> OtherRecord::scrollView() {
  if (!_scrollView) _scrollView = GetComponent<DevKit_::ScrollView_::ElementScrollView>();
  if (_scrollView && !_initialized) {
    _scrollView->Initialize(this);
    _initialized = true;
  }
  return _scrollView;
}

std::string OtherRecord::WinRateText(int32_t win, int32_t lose) {
  // Added in 64 bits because two large 32-bit counts can overflow: 2,000,000,000 wins and as many
  // losses make 4,000,000,000, beyond the 32-bit limit of 2,147,483,647.
  const int64_t battles = int64_t{win} + lose;
  // No battles gives 0 instead of a division by zero. With 3 wins and 1 loss, 3 / 4 * 100 gives
  // 75.
  const float rate = battles == 0 ? 0.0f : static_cast<float>(win) / static_cast<float>(battles) * 100.0f;
  return Zov::Text::FormatValues("{0:.00}{1}", rate, ToLocalize(UiFrameCommanderBattleRecord::kTextPercent));
}

void OtherRecord::Refresh() {
  const auto target = OtherInfo();
  const OtherTarget empty;
  const OtherTarget& info = target ? *target : empty;
  // The rows are rebuilt from scratch, so repeated calls do not pile up. The order of the pushes
  // below is the order of the list.
  _rows.clear();
  _rows.push_back({ToLocalize(103239), X::ToNumberWithComma(info.Win)});
  _rows.push_back({ToLocalize(101446), X::ToNumberWithComma(info.Lose)});
  _rows.push_back({ToLocalize(100265), X::ToNumberWithComma(info.AttackSuccess)});
  _rows.push_back({ToLocalize(103240), X::ToNumberWithComma(info.AttackFail)});
  _rows.push_back({ToLocalize(103241), X::ToNumberWithComma(info.DefenceSuccess)});
  _rows.push_back({ToLocalize(103242), WinRateText(info.Win, info.Lose)});
  _rows.push_back({ToLocalize(103243), X::ToNumberWithComma(info.Scout)});
  _rows.push_back({ToLocalize(102777), X::ToNumberWithComma(info.DestroyShipCount)});
  _rows.push_back({ToLocalize(103245), X::ToNumberWithComma(info.ShipsDestroyed)});
  _rows.push_back({ToLocalize(103246), X::ToNumberWithComma(info.ShipsRepaired)});
  // Comes last because the two callbacks below read _rows while the view is built and filled.
  if (auto view = scrollView()) view->BuildAndRefresh(DevKit_::ScrollView_::ElementScrollView::Location::Front);
}

// Adds the same pattern item once per row, so the ten rows from Refresh make ten entries. Without
// a pattern the list stays empty.
void OtherRecord::OnBuildScrollViewData(std::vector<Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>>& buildMeta) {
  if (!scrollviewitemRecordItem) return;
  for (size_t i = 0; i < _rows.size(); ++i) buildMeta.push_back(scrollviewitemRecordItem);
}

void OtherRecord::OnUpdateScrollViewInstance(int index, const Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>& item) {
  // The index is a position in _rows, matching the entries built above. One outside the current
  // rows is ignored, as is an item of another type below.
  if (index < 0 || index >= static_cast<int>(_rows.size())) return;
  if (auto row = item.As<UiFrameBattleRecordItem>()) {
    row->Set(_rows[static_cast<size_t>(index)].title, _rows[static_cast<size_t>(index)].value);
  }
}

// ---- the detail page ----

OtherDetail::UiCommanderOtherDetailInfo() = default;
OtherDetail::UiCommanderOtherDetailInfo(const UiCommanderOtherDetailInfo& other)
    : UiPageForZov(other), uiframeCommanderInfo(other.uiframeCommanderInfo), buttonSendMail(other.buttonSendMail),
      labelSendMailButton(other.labelSendMailButton), buttonFederation(other.buttonFederation),
      labelFederationButton(other.labelFederationButton), labelTitle(other.labelTitle),
      uiframeBattleRecord(other.uiframeBattleRecord) {}
OtherDetail::~UiCommanderOtherDetailInfo() = default;

void OtherDetail::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(uiframeCommanderInfo), v(buttonSendMail), v(labelSendMailButton), v(buttonFederation), v(labelFederationButton),
      v(labelTitle), v(uiframeBattleRecord);
}

void OtherDetail::InitializePage() {
  UiPageForZov::InitializePage();
  X::SetLocalized(labelTitle, kTextTitle);
  X::SetLocalized(labelSendMailButton, Other::kTextMail);
  // Both buttons run the same functions as on the profile page, so the rules on blocking and
  // permission hold here too.
  OtherClick(buttonFederation, [owner = Engine::Ref<Engine::Component>(this)] { OtherGuildAction(owner); });
  OtherClick(buttonSendMail, OtherMail);
  Engine::Ref<OtherDetail> self(this);
  // The page shows the player as it was when it opened.
  OnOpenEvent.AddListener([self] {
    if (!self) return;
    const auto target = OtherInfo();
    const OtherTarget empty;
    const OtherTarget& info = target ? *target : empty;
    // The caption is chosen once at opening, while a click on the button checks guild membership
    // afresh.
    X::SetLocalized(self->labelFederationButton, info.IsGuildJoined() ? kTextViewGuild : kTextInvite);
    // Neither frame listens for data changes, so these two calls are what fills them.
    if (self->uiframeBattleRecord) self->uiframeBattleRecord->Refresh();
    if (self->uiframeCommanderInfo) self->uiframeCommanderInfo->Refresh();
    const bool sameSector = OtherSameSector(info);
    // Same rule as on the profile page: a guild can be viewed from any sector, while inviting and
    // mail need the player's own.
    OtherShow(self->buttonFederation, sameSector || info.IsGuildJoined());
    OtherShow(self->buttonSendMail, sameSector);
  });
}

}  // namespace Zov::Scene::Ui::Content::Commander
