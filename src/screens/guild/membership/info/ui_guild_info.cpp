// A guild's public information page and its detail frame.
#include "screens/guild/membership/info/ui_guild_info.h"

#include <charconv>
#include <memory>
#include <string>
#include <utility>

#include "core/ui/ui_seam.h"
#include "core/util/text/string_format.h"
#include "data/records/account_records.h"
#include "data/state/social/guild_targets.h"
#include "data/store/account_state.h"
#include "data/store/categories/commander.h"
#include "data/store/categories/common.h"
#include "data/tables/guild_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "net/protocol/guild/guild_membership_calls.h"
#include "net/web_manager.h"
#include "platform/engine/messages.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/seam.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "platform/widgets/player_text.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/sprite.h"
#include "field/hud/ui_field_object_attachments.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_facade.h"
#include "screens/guild/membership/members/ui_guild_member.h"
#include "ui/kit/element_button.h"
#include "screens/guild/membership/membership_seams.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::Guild {

namespace {

using Zov::Extension::ToLocalize;
namespace X = Zov::Scene::Ui::Extension;
namespace W = Zov::Net::Web::Protocol;
using Detail = UiGuildInfoDetail;


// Fills a guild information frame from one guild record and wires its buttons, while a thin page
// opens that frame and passes the guild on. SetContent stores the guild before anything else,
// because the introduction and the member requests read _guild_data later. Two buttons send the
// same member request when pressed: one picks a member to write to, the other opens the member
// list. The introduction switches between original and translated text through OnRevert and
// OnTranslate, which both end in ShowIntro. The server id passed along decides whether the two
// messaging buttons are shown.
#define ZOV_INFO_FIELD(name) .Field(#name, &Detail::name)
// The bool exists only so that the lambda runs during static initialisation and registers the
// types. The macro turns the member's own name into the field key, so renaming a member also
// changes the key it is registered under.
const bool kGuildInfoTypes = [] {
  Engine::TemplateTypes::Register<Detail>(Detail::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      ZOV_INFO_FIELD(spriteEmblem) ZOV_INFO_FIELD(spriteFlag) ZOV_INFO_FIELD(labelName) ZOV_INFO_FIELD(labelPowerTitle)
      ZOV_INFO_FIELD(labelPower) ZOV_INFO_FIELD(labelMasterTitle) ZOV_INFO_FIELD(labelMaster)
      ZOV_INFO_FIELD(labelMemberTitle) ZOV_INFO_FIELD(labelMember) ZOV_INFO_FIELD(labelNationTitle)
      ZOV_INFO_FIELD(labelNation) ZOV_INFO_FIELD(labelLanguageTitle) ZOV_INFO_FIELD(labelLanguage)
      ZOV_INFO_FIELD(buttonMessage) ZOV_INFO_FIELD(buttonContactMaster) ZOV_INFO_FIELD(buttonMember)
      ZOV_INFO_FIELD(labelMessage) ZOV_INFO_FIELD(labelContactMaster) ZOV_INFO_FIELD(labelMemberButton)
      ZOV_INFO_FIELD(labelJoinTypeTitle) ZOV_INFO_FIELD(labelJoinType) ZOV_INFO_FIELD(labelJoinLevelTitle)
      ZOV_INFO_FIELD(labelJoinLevel) ZOV_INFO_FIELD(labelJoinPowerTitle) ZOV_INFO_FIELD(labelJoinPower)
      ZOV_INFO_FIELD(labelIntroTitle) ZOV_INFO_FIELD(labelIntro) ZOV_INFO_FIELD(scrollviewIntro)
      ZOV_INFO_FIELD(buttonTranslate) ZOV_INFO_FIELD(buttonRevert) ZOV_INFO_FIELD(labelTranslate);
  Engine::TemplateTypes::Register<UiGuildInfo>(UiGuildInfo::FullName).Inherits<Zov::Scene::Ui::UiPageForZov>();
  // A message handler takes one value, so the sector and the guild travel as a pair that
  // SetContentByMessage unpacks.
  Engine::Messages::Register<UiGuildInfo, const std::pair<int64_t, std::shared_ptr<Zov::Data::Target::Guild>>&>(
      "SetContent", &UiGuildInfo::SetContentByMessage);
  return true;
}();
#undef ZOV_INFO_FIELD

// Accepts the text only if all of it is one int32 number: "12" gives 12, while "12a", " 12", an
// empty text and a number out of range return false. Use value only after a true result, since
// "12a" still writes 12 into it.
bool ParsesAsInt(const std::string& text, int32_t& value) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  return ec == std::errc() && ptr == end && !text.empty();
}

template <class C>
void InfoShow(const Engine::Ref<C>& c, bool shown) {
  if (c) c->sceneObject()->SetActive(shown);
}

// Join types 0 and 1 have their own texts. Every other value falls back to 103349, the id
// SetContent also uses for the title of that row.
std::string JoinTypeText(int32_t joinType) {
  if (joinType == 0) return ToLocalize(101407);
  if (joinType == 1) return ToLocalize(101408);
  return ToLocalize(103349);
}

}  // namespace

// Gives 0 while there is no account record, so callers get a number in either case and need no
// null check.
int64_t OwnServerId() {
  auto account = Zov::Data::Manager::Common::Account();
  return account ? account->server_id : 0;
}

// ---- detail frame ----

#define ZOV_COPY(name) name(other.name)
// Copies the widget references only. _guild_data and _translating keep their default values, so a
// copy starts without a guild and with no translation pending.
Detail::UiGuildInfoDetail(const UiGuildInfoDetail& other)
    : UiFrame(other), ZOV_COPY(spriteEmblem), ZOV_COPY(spriteFlag), ZOV_COPY(labelName), ZOV_COPY(labelPowerTitle),
      ZOV_COPY(labelPower), ZOV_COPY(labelMasterTitle), ZOV_COPY(labelMaster), ZOV_COPY(labelMemberTitle),
      ZOV_COPY(labelMember), ZOV_COPY(labelNationTitle), ZOV_COPY(labelNation), ZOV_COPY(labelLanguageTitle),
      ZOV_COPY(labelLanguage), ZOV_COPY(buttonMessage), ZOV_COPY(buttonContactMaster), ZOV_COPY(buttonMember),
      ZOV_COPY(labelMessage), ZOV_COPY(labelContactMaster), ZOV_COPY(labelMemberButton), ZOV_COPY(labelJoinTypeTitle),
      ZOV_COPY(labelJoinType), ZOV_COPY(labelJoinLevelTitle), ZOV_COPY(labelJoinLevel), ZOV_COPY(labelJoinPowerTitle),
      ZOV_COPY(labelJoinPower), ZOV_COPY(labelIntroTitle), ZOV_COPY(labelIntro), ZOV_COPY(scrollviewIntro),
      ZOV_COPY(buttonTranslate), ZOV_COPY(buttonRevert), ZOV_COPY(labelTranslate) {}
#undef ZOV_COPY

void Detail::SetContent(const std::shared_ptr<Zov::Data::Target::Guild>& guild) { SetContent(OwnServerId(), guild); }

// A null guild is stored too, which makes the member requests and OnTranslate do nothing, but the
// labels keep what they showed before.
void Detail::SetContent(int64_t sectorId, const std::shared_ptr<Zov::Data::Target::Guild>& guild) {
  _guild_data = guild;
  if (!guild) return;
  // The emblem arrives as text; if it is not a plain number the sprite is left as it was.
  if (int32_t emblem = 0; ParsesAsInt(guild->emblem, emblem)) X::SetIconGuildMark(spriteEmblem, emblem);
  // Names and the introduction are what players typed: text, never markup.
  X::SetText(labelName, Widgets::EscapedTag(guild->short_name) + Widgets::EscapeMarkup(guild->name));
  X::SetLocalized(labelPowerTitle, 104497);
  X::SetText(labelPower, X::ToCount(guild->force_value, 1));
  X::SetLocalized(labelMasterTitle, 101428);
  X::SetText(labelMaster, Widgets::EscapeMarkup(guild->master_name));
  X::SetLocalized(labelMemberTitle, 101296);
  X::SetText(labelMember, Zov::Text::Format("{0}/{1}", guild->member_count, guild->max_member));
  X::SetLocalized(labelNationTitle, 101362);
  X::SetText(labelNation, Widgets::EscapeMarkup(guild->nation));
  // The flag is looked up by the raw nation value; only the label above needs the escaped form.
  X::SetIconFlag(spriteFlag, guild->nation);
  X::SetLocalized(labelLanguageTitle, 100502);
  // A locale without a row in the language table leaves the label empty.
  const auto* language = Zov::Table::Manager::guild_language.GetItem(guild->locale);
  X::SetText(labelLanguage, language ? ToLocalize(language->NAME_) : std::string());

  Engine::Ref<Detail> self(this);
  X::SetLocalized(labelMessage, 103346);
  X::SetClickEvent(buttonMessage, [] { Zov::UI::ShowToastMessage(ToLocalize(102780)); });
  X::SetLocalized(labelContactMaster, 103347);
  // Compares with the raw master_name, not the escaped text put in the label, since escaping could
  // make equal names differ.
  if (buttonContactMaster) buttonContactMaster->SetGrayScaler(Zov::Data::Manager::Commander::Nickname() == guild->master_name);
  // The guild is read from the frame at the click, but the sector is the one captured here, so
  // both come from the latest SetContent that had a guild.
  X::SetClickEvent(buttonContactMaster, [self, sectorId] {
    if (!self || !self->_guild_data) return;
    Zov::Scene::Ui::SendFor(self,
        std::make_shared<W::GuildMember>(sectorId, self->_guild_data->guild_id),
        [](W::GuildMember& call) {
          if (!call.IsSuccess()) return;
          for (const auto& member : call.Receive->user_list) {
            // The guild record is used here only for its id; whom to write to comes from the
            // member list. The first member with rank 5 is taken, and without one the click ends
            // with nothing opened.
            if (member.guild_rank != 5) continue;
            OpenSendMessenger(member.name, member.account_id);
            return;
          }
        },
        nullptr, nullptr, LockType::Delayed);
  });
  X::SetLocalized(labelMemberButton, 101296);
  X::SetClickEvent(buttonMember, [self, sectorId] {
    if (self) self->ShowMember(sectorId);
  });
  X::SetLocalized(labelJoinTypeTitle, 103349);
  X::SetText(labelJoinType, JoinTypeText(guild->join_type));
  X::SetLocalized(labelJoinLevelTitle, 101409);
  // Zero is shown as a dash, so a level of 0 gives "-" and 25 gives "25". The power condition
  // below follows the same rule.
  X::SetText(labelJoinLevel, guild->join_level == 0 ? "-" : std::to_string(guild->join_level));
  X::SetLocalized(labelJoinPowerTitle, 103348);
  X::SetText(labelJoinPower, guild->join_force == 0 ? "-" : std::to_string(guild->join_force));
  X::SetLocalized(labelIntroTitle, 101400);
  X::SetClickEvent(buttonTranslate, [self] {
    if (self) self->OnTranslate();
  });
  X::SetClickEvent(buttonRevert, [self] {
    if (self) self->OnRevert();
  });
  // Puts the introduction back to the original text and offers translation again, so a frame
  // filled a second time does not keep the previous guild's translation. It reads _guild_data,
  // which therefore has to be set by now.
  OnRevert();
  // With an own server id of 12, a guild shown for sector 12 has both messaging buttons and one
  // for sector 15 has neither. The member button stays in both cases.
  const bool ownServer = sectorId == OwnServerId();
  InfoShow(buttonMessage, ownServer);
  InfoShow(buttonContactMaster, ownServer);
}

// The filter runs on the raw text and escaping comes last, so the filter never sees escape
// sequences. The scroll position is reset after the text changes, so that a long text scrolled
// down does not leave the next one part-way.
void Detail::ShowIntro(const std::string& text) {
  X::SetText(labelIntro, Widgets::EscapeMarkup(X::ToProhibitFilterText(text)));
  if (scrollviewIntro) scrollviewIntro->ResetPosition();
}

void Detail::OnRevert() {
  InfoShow(buttonTranslate, true);
  InfoShow(buttonRevert, false);
  ShowIntro(_guild_data ? _guild_data->GetAD() : std::string());
}

// _translating holds back further requests until the answer arrives. The translate button stays
// visible meanwhile, and the buttons swap only once there is a translation to show.
void Detail::OnTranslate() {
  if (_translating || !_guild_data) return;
  _translating = true;
  Engine::Ref<Detail> self(this);
  ZOV_CALL_SEAM(Zov::Scene::Ui::Content::Field::Hud::HudSeams().Translate, _guild_data->GetAD(),
                std::function<void(const std::string&)>([self](const std::string& translation) {
                  // The answer can come after the frame is gone, so the reference is tested before
                  // any member is touched.
                  if (!self) return;
                  self->_translating = false;
                  InfoShow(self->buttonTranslate, false);
                  InfoShow(self->buttonRevert, true);
                  self->ShowIntro(translation);
                }));
}

void Detail::ShowMember(int64_t sectorId) {
  if (!_guild_data) return;
  Engine::Ref<Detail> self(this);
  Zov::Scene::Ui::SendFor(*this,
      std::make_shared<W::GuildMember>(sectorId, _guild_data->guild_id),
      [self, sectorId](W::GuildMember& call) {
        self->OnGuildMemberCallback(sectorId, call);
      },
      nullptr, nullptr, LockType::Delayed);
}

// Passes on the members from this reply together with the guild the frame holds. A failed call, an
// empty reply or a page that does not open ends here without a message.
void Detail::OnGuildMemberCallback(int64_t sectorId, W::GuildMember& call) {
  if (!call.IsSuccess() || !call.Receive) return;
  if (auto page = UI_::OpenContent<GuildMember::UiGuildMember>(ToLocalize(101296))) {
    page->SetContent(sectorId, _guild_data, call.Receive->user_list);
  }
}

// Every widget reference of the frame is visited here. A new one also belongs in the copy
// constructor and the field registration, so keep the three lists in step.
void Detail::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  for (auto* ref : {&spriteEmblem, &spriteFlag}) v(*ref);
  for (auto* ref : {&labelName, &labelPowerTitle, &labelPower, &labelMasterTitle, &labelMaster, &labelMemberTitle,
                    &labelMember, &labelNationTitle, &labelNation, &labelLanguageTitle, &labelLanguage, &labelMessage,
                    &labelContactMaster, &labelMemberButton, &labelJoinTypeTitle, &labelJoinType, &labelJoinLevelTitle,
                    &labelJoinLevel, &labelJoinPowerTitle, &labelJoinPower, &labelIntroTitle, &labelIntro,
                    &labelTranslate}) {
    v(*ref);
  }
  for (auto* ref : {&buttonMessage, &buttonContactMaster, &buttonMember, &buttonTranslate, &buttonRevert}) v(*ref);
  v(scrollviewIntro);
}

// ---- page ----

void UiGuildInfo::SetContent(const std::shared_ptr<Zov::Data::Target::Guild>& guild) { SetContent(OwnServerId(), guild); }

// Opens the frame on every call and keeps the result in _detail. The page stores no guild itself;
// if no frame opens, the content is dropped.
void UiGuildInfo::SetContent(int64_t sectorId, const std::shared_ptr<Zov::Data::Target::Guild>& guild) {
  _detail = OpenUiFrame<UiGuildInfoDetail>(true);
  if (_detail) _detail->SetContent(sectorId, guild);
}

void UiGuildInfo::SetContentByMessage(
    const std::pair<int64_t, std::shared_ptr<Zov::Data::Target::Guild>>& sectorAndGuild) {
  SetContent(sectorAndGuild.first, sectorAndGuild.second);
}

}  // namespace Zov::Scene::Ui::Content::Guild
