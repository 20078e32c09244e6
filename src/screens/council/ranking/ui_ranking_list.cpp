// The leaderboard page, its list, its rows and the own rows.
#include "screens/council/ranking/ui_ranking_list.h"

#include <algorithm>
#include <string>

#include "core/ui/ui_seam.h"
#include "core/util/text/string_format.h"
#include "data/records/council_records.h"
#include "data/records/record_context.h"
#include "data/state/social/council_targets.h"
#include "data/state/social/guild_targets.h"
#include "data/store/account_state.h"
#include "data/store/categories/commander.h"
#include "data/store/categories/common.h"
#include "data/store/categories/guild.h"
#include "data/store/local/local_seams.h"
#include "data/tables/to_localize.h"
#include "net/protocol/commander/commander_calls.h"
#include "net/protocol/guild/guild_membership_calls.h"
#include "screens/guild/membership/info/ui_guild_info.h"
#include "net/web_manager.h"
#include "platform/engine/messages.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/seam.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/player_text.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/table.h"
#include "platform/widgets/widget.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_content_page.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_scroll_view.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/kit/own_clones.h"
#include "ui/widgets/icons/ui_icon_profile.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::Ranking {

namespace {

namespace X = Zov::Scene::Ui::Extension;
namespace RP = Zov::Data::Source::Packet;
namespace W = Zov::Net::Web::Protocol;
using Zov::Extension::ToLocalize;
using Zov::Data::Target::Ranking::IRanking;

// These pages are looked up by class name at the time of the tap, so their headers are not needed
// here. A name that finds no class opens nothing.
constexpr const char* kCommanderOtherPage = "Zov.Scene.Ui.Content.Commander.UiCommanderOther";
constexpr const char* kGuildEntryPage = "Zov.Scene.Ui.Content.Guild.UiGuildCreateAndList";
constexpr const char* kOpenUiCommanderNode = "Zov.Shortcut.Node.OpenUiCommander";

// Runs once, when the static objects of this file are initialised, and ties the field names used
// in the templates to the members. A field added to one of these types needs an entry here, a
// place in the type's copy constructor and a line in its VisitReferences, as the present ones
// have.
const bool kRankingListTypes = [] {
  // Takes the registration as auto because the four row types each have their own. The six shared
  // members are named through the base class, so one list serves them all.
  auto base = [](auto& reg) {
    using R = UiFrameRankingRowBase;
    reg.Field("spriteMedalIcon", &R::spriteMedalIcon)
        .Field("tableRank", &R::tableRank)
        .Field("labelRank", &R::labelRank)
        .Field("labelRankSuffix", &R::labelRankSuffix)
        .Field("labelNickname", &R::labelNickname)
        .Field("labelValue", &R::labelValue);
  };
  // The extra parts of the two own rows, added on top of the shared ones.
  auto mine = [](auto& reg) {
    using R = UiFrameRankingMyItemBase;
    reg.Field("labelTitle", &R::labelTitle).Field("button", &R::button).Field("labelButton", &R::labelButton);
  };
  {
    auto reg = Engine::TemplateTypes::Register<UiFrameRankingGuildItem>(UiFrameRankingGuildItem::FullName);
    // The template parent is UiFrame, not the C++ row base, which is not registered itself. That
    // is why the base's members have to be added by the helper on the next line.
    reg.template Inherits<Vantel::Framework::UI::UiFrame>();
    base(reg);
    reg.Field("buttonBg", &UiFrameRankingGuildItem::buttonBg).Field("spriteIconMark", &UiFrameRankingGuildItem::spriteIconMark);
  }
  {
    auto reg = Engine::TemplateTypes::Register<UiFrameRankingUserItem>(UiFrameRankingUserItem::FullName);
    reg.template Inherits<Vantel::Framework::UI::UiFrame>();
    base(reg);
    reg.Field("buttonBg", &UiFrameRankingUserItem::buttonBg).Field("commanderSlot", &UiFrameRankingUserItem::commanderSlot);
  }
  {
    auto reg = Engine::TemplateTypes::Register<UiFrameRankingMyGuildItem>(UiFrameRankingMyGuildItem::FullName);
    reg.template Inherits<Vantel::Framework::UI::UiFrame>();
    base(reg);
    mine(reg);
    reg.Field("spriteIconMark", &UiFrameRankingMyGuildItem::spriteIconMark);
  }
  {
    auto reg = Engine::TemplateTypes::Register<UiFrameRankingMyUserItem>(UiFrameRankingMyUserItem::FullName);
    reg.template Inherits<Vantel::Framework::UI::UiFrame>();
    base(reg);
    mine(reg);
    reg.Field("commanderSlot", &UiFrameRankingMyUserItem::commanderSlot);
  }
  Engine::TemplateTypes::Register<UiFrameRankingGuildJoin>(UiFrameRankingGuildJoin::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("labelTitle", &UiFrameRankingGuildJoin::labelTitle)
      .Field("labelDescription", &UiFrameRankingGuildJoin::labelDescription)
      .Field("labelGuildJoinButton", &UiFrameRankingGuildJoin::labelGuildJoinButton)
      .Field("buttonGuildJoin", &UiFrameRankingGuildJoin::buttonGuildJoin);
  Engine::TemplateTypes::Register<UiFrameRankingList>(UiFrameRankingList::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("uiframeUserRanking", &UiFrameRankingList::uiframeUserRanking)
      .Field("uiframeGuildRanking", &UiFrameRankingList::uiframeGuildRanking)
      .Field("uiscrollview", &UiFrameRankingList::uiscrollview)
      .Field("table", &UiFrameRankingList::table);
  using Page = UiRankingList;
  Engine::TemplateTypes::Register<Page>(Page::FullName)
      .Inherits<Zov::Scene::Ui::UiPageForZov>()
      .Field("widgetRoot", &Page::widgetRoot)
      .Field("tableTop", &Page::tableTop)
      .Field("widgetTitleSub", &Page::widgetTitleSub)
      .Field("labelRankType", &Page::labelRankType)
      .Field("labelColumnRanking", &Page::labelColumnRanking)
      .Field("labelColumnName", &Page::labelColumnName)
      .Field("labelColumnValue", &Page::labelColumnValue)
      .Field("frameRankingList", &Page::frameRankingList)
      .Field("tableBottom", &Page::tableBottom)
      .Field("widgetBottomButton", &Page::widgetBottomButton)
      .Field("buttonBottom", &Page::buttonBottom)
      .Field("labelBottomButton", &Page::labelBottomButton)
      .Field("widgetMyRanking", &Page::widgetMyRanking)
      .Field("uiframeMyUserRanking", &Page::uiframeMyUserRanking)
      .Field("uiframeMyGuildRanking", &Page::uiframeMyGuildRanking)
      .Field("uiframeGuildJoin", &Page::uiframeGuildJoin);
  Engine::Messages::Register<Page>(UiContentPage::kRightTopButtonMessage, &Page::OnClickContentPageRightTopButton);
  // The event pages stand above the rankings and hand the list over in a message.
  Engine::Messages::Register<Page, std::pair<std::shared_ptr<IRanking>, std::string>>("SetData",
                                                                                      &Page::SetDataByMessage);
  return true;
}();

// Switches the whole scene object the component sits on, so whatever else is on that object goes
// with it. An empty reference is skipped, which lets a template leave parts out.
template <class C>
void RankShow(const Engine::Ref<C>& c, bool on) {
  if (c) c->sceneObject()->SetActive(on);
}

// Turns channels of 0 to 255 into the 0 to 1 that Color takes. The float divisor keeps the
// fraction: a channel of 51 becomes 0.2, where an integer division would give 0.
Engine::Color RankMine() {
  return Engine::Color(MY_RANK_COLOR[0] / 255.0f, MY_RANK_COLOR[1] / 255.0f, MY_RANK_COLOR[2] / 255.0f,
                       MY_RANK_COLOR[3] / 255.0f);
}

// Sets white as well as the own colour, because rows are reused: a row that last showed the player
// would otherwise keep the highlight for a stranger.
void RankColour(const Engine::Ref<Widgets::Label>& label, bool mine) {
  if (label) label->color = mine ? RankMine() : Engine::Color::white();
}

// "[SHORT]Name\n" master text " - " master name, the guild's name line.
std::string RankGuildName(const std::string& shortName, const std::string& name, const std::string& master) {
  // The tag and the two names go through EscapeMarkup, while the line break and the localised word
  // stay outside it. Short name "AB", name "Wolves" and master "Kim" give "[AB]Wolves" on the
  // first line and the master text, " - " and "Kim" on the second.
  return Widgets::EscapeMarkup("[" + shortName + "]" + name) + "\n" + ToLocalize(101428) + " - " +
         Widgets::EscapeMarkup(master);
}

int64_t RankOwnSector() { return Zov::Data::Source::Packet::RecordContext::MyServerId(); }

}  // namespace

// ---- shared row parts ----

UiFrameRankingRowBase::UiFrameRankingRowBase(const UiFrameRankingRowBase& other)
    : UiFrame(other), spriteMedalIcon(other.spriteMedalIcon), tableRank(other.tableRank), labelRank(other.labelRank),
      labelRankSuffix(other.labelRankSuffix), labelNickname(other.labelNickname), labelValue(other.labelValue) {}

// The own rows override this as well, and each override calls the one above it first, so the
// suffix is in place before they add their texts and handlers.
void UiFrameRankingRowBase::Awake() {
  UiFrame::Awake();
  // Every row's suffix from its making, so a medal row reads alike whether
  // the row is new or last showed a higher rank.
  X::SetText(labelRankSuffix, "th");
}

// Shows rank 4 and above as a number and the top three as a medal: rank 12 gives "12" with "th",
// rank 2 the medal icon for 2. Both branches set the medal, number and suffix on or off, since a
// reused row may come from the other case.
void UiFrameRankingRowBase::ShowRank(int32_t rank) {
  (void)kRankingListTypes;
  if (rank > 3) {
    RankShow(spriteMedalIcon, false);
    RankShow(labelRank, true);
    RankShow(labelRankSuffix, true);
    RankShow(tableRank, true);
    X::SetText(labelRank, std::to_string(rank));
    X::SetText(labelRankSuffix, "th");
    // The texts are set and their objects switched on before this call, so that the table arranges
    // the number and suffix as they now are.
    if (tableRank) tableRank->Reposition();
    return;
  }
  RankShow(spriteMedalIcon, true);
  X::SetIconRankIcon(spriteMedalIcon, rank);
  // The suffix goes with the number: a medal reads alone.
  RankShow(labelRank, false);
  RankShow(labelRankSuffix, false);
}

// Shows a rank that is ready-made text, such as "-" or "1000+" with an empty suffix. It switches
// the rank table on again, which the own rows turn off while they show a medal.
void UiFrameRankingRowBase::ShowRankText(const std::string& rank, const std::string& suffix) {
  RankShow(tableRank, true);
  RankShow(labelRank, true);
  RankShow(labelRankSuffix, true);
  RankShow(spriteMedalIcon, false);
  X::SetText(labelRank, rank);
  X::SetText(labelRankSuffix, suffix);
  if (tableRank) tableRank->Reposition();
}

// Reports the references this class holds, after those of its base. A new Ref member that is left
// out here stays unknown to the visitor.
void UiFrameRankingRowBase::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(spriteMedalIcon);
  v(tableRank);
  v(labelRank);
  v(labelRankSuffix);
  v(labelNickname);
  v(labelValue);
}

// ---- guild row ----

UiFrameRankingGuildItem::UiFrameRankingGuildItem(const UiFrameRankingGuildItem& other)
    : UiFrameRankingRowBase(other), buttonBg(other.buttonBg), spriteIconMark(other.spriteIconMark) {}

// Copies the two ids a later tap needs and keeps no pointer to the entry, so the row does not
// depend on the ranking data staying alive. Everything the row shows is written again, because it
// may have held another guild before.
void UiFrameRankingGuildItem::Set(const RP::RankingGuild& entry, int64_t serverId) {
  _guildId = entry.guild_id;
  _serverId = serverId;
  ShowRank(entry.rank);
  X::SetIconGuildMarkString(spriteIconMark, entry.guild_emblem);
  X::SetText(labelNickname, RankGuildName(entry.guild_short_name, entry.guild_name, entry.master_name));
  X::SetText(labelValue, entry.RankingContent());
  const bool mine = Zov::Data::Manager::Guild::IsMyGuild(entry.guild_id);
  for (const auto& label : {labelRankSuffix, labelRank, labelNickname}) RankColour(label, mine);
  // The handler holds a reference to the row, tests it, and reads the ids at the moment of the
  // tap. A reused row therefore opens the guild it shows now.
  Engine::Ref<UiFrameRankingGuildItem> self(this);
  X::SetClickEvent(buttonBg, [self] {
    if (self) self->OnClick();
  });
}

// Asks for the guild's details first and opens the guild page when the answer is in.
void UiFrameRankingGuildItem::OnClick() {
  // The sector is copied because the answer comes later, when this row may already show another
  // entry. The callback takes nothing from the row: the sector comes from this copy and the guild
  // id from the call itself.
  const int64_t server = _serverId;
  Zov::Scene::Ui::SendFor(*this,
      std::make_shared<W::GuildInfo>(server, _guildId),
      [server](W::GuildInfo& call) {
        // A failed call opens no page from here.
        if (!call.IsSuccess()) return;
        // The guild the answer brought, of the ranked sector.
        const int32_t guildId = call.Receive && call.Receive->guild ? call.Receive->guild->guild_id : call.Send.target_guild_id;
        // The details are read from the store of other guilds rather than from the answer. The
        // lookup takes guild id and sector together, and without a store the page is given a null
        // guild.
        auto others = Zov::Data::Manager::Guild::OtherGuildInfo();
        auto page = Zov::UI_::OpenContent<Zov::Scene::Ui::Content::Guild::UiGuildInfo>(ToLocalize(101300));
        if (page) page->SetContent(server, others ? others->GetOtherGuild(guildId, server) : nullptr);
      },
      nullptr, nullptr, LockType::Delayed);
}

void UiFrameRankingGuildItem::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrameRankingRowBase::VisitReferences(v);
  v(buttonBg);
  v(spriteIconMark);
}

// ---- commander row ----

UiFrameRankingUserItem::UiFrameRankingUserItem(const UiFrameRankingUserItem& other)
    : UiFrameRankingRowBase(other), buttonBg(other.buttonBg), commanderSlot(other.commanderSlot) {}

// Fills the row for one commander and keeps just the account id and the sector for the tap.
void UiFrameRankingUserItem::Set(const RP::RankingUser& entry, int64_t serverId) {
  _accountId = entry.account_id;
  _serverId = serverId;
  ShowRank(entry.rank);
  X::SetText(labelValue, entry.RankingContent());
  // An entry without an account id is not treated as the player's, even if the player's own id
  // were empty too.
  const bool mine = !entry.account_id.empty() && entry.account_id == RP::RecordContext::MyAccountId();
  // The player's own name comes from the account's commander data, so it follows that data and not
  // the name stored in the ranking entry.
  if (mine) {
    X::SetText(labelNickname, Widgets::EscapeMarkup(Zov::Data::Manager::Commander::FullNameWithLineBreak()));
  } else if (!entry.guild_short_name.empty()) {
    // Tag and name stand on two lines: tag "AB" and name "Kim" give "[AB]" above "Kim". A
    // commander without a guild tag gets the bare name from the branch below.
    X::SetText(labelNickname, Widgets::EscapeMarkup("[" + entry.guild_short_name + "]\n" + entry.name));
  } else {
    X::SetText(labelNickname, Widgets::EscapeMarkup(entry.name));
  }
  for (const auto& label : {labelRankSuffix, labelRank, labelNickname}) RankColour(label, mine);
  if (commanderSlot) {
    commanderSlot->Set(entry.profile_image);
    commanderSlot->SetSkin(entry.SkinAccountId());
  }
  Engine::Ref<UiFrameRankingUserItem> self(this);
  X::SetClickEvent(buttonBg, [self] {
    if (self) self->OnClick();
  });
}

// The player's own row runs the shortcut to the own commander page and sends nothing. Another
// commander's details are requested first, and the page opens after a successful answer.
void UiFrameRankingUserItem::OnClick() {
  if (_accountId == RP::RecordContext::MyAccountId()) {
    ZOV_CALL_SEAM(Zov::Data::Local::LocalSeamsOf().RunShortcutNode, std::string(kOpenUiCommanderNode), false, nullptr);
    return;
  }
  Zov::Scene::Ui::SendFor(*this,
      // The commander of the ranked sector, not of the player's own.
      std::make_shared<W::CommanderOtherInformation>(_accountId, _serverId),
      [](W::CommanderOtherInformation& call) {
        // A failed call leaves the player on the ranking. On success the answer is not passed
        // along here: the page is opened with a plain ContentDataOf().
        if (!call.IsSuccess()) return;
        if (auto page = Zov::UI_::FrameClassByName(kCommanderOtherPage)) {
          Zov::UI_::OpenContent(*page, Zov::UI_::ContentDataOf());
        }
      },
      nullptr, nullptr, LockType::Delayed);
}

void UiFrameRankingUserItem::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrameRankingRowBase::VisitReferences(v);
  v(buttonBg);
  v(commanderSlot);
}

// ---- own rows ----

UiFrameRankingMyItemBase::UiFrameRankingMyItemBase(const UiFrameRankingMyItemBase& other)
    : UiFrameRankingRowBase(other), labelTitle(other.labelTitle), button(other.button),
      labelButton(other.labelButton) {}

// Wires both taps once. The handlers look up the stored callback at the time of the tap, so the
// setters below can exchange or clear it later without binding again.
void UiFrameRankingMyItemBase::Awake() {
  UiFrameRankingRowBase::Awake();
  Engine::Ref<UiFrameRankingMyItemBase> self(this);
  X::SetClickEvent(button, [self] {
    if (self && self->_onClickButton) self->_onClickButton();
  });
  // The row's own button (on the row object, under its parts) is a tap on
  // the row; the parts with taps of their own (the button, the portrait)
  // sit above it and keep theirs.
  X::SetClickEvent(GetComponent<Widgets::Button>(), [self] {
    if (self) self->OnClick();
  });
}

// These setters return the common base, so the page can configure the guild row and the commander
// row in one loop with the same chain of calls.
UiFrameRankingMyItemBase& UiFrameRankingMyItemBase::SetShowButton(bool show) {
  RankShow(button, show);
  return *this;
}
UiFrameRankingMyItemBase& UiFrameRankingMyItemBase::SetButtonText(const std::string& text) {
  X::SetText(labelButton, text);
  return *this;
}
// Passing nullptr empties the callback, after which a tap on the button does nothing. The page
// does this when it closes, which also lets go of whatever the callback had captured.
UiFrameRankingMyItemBase& UiFrameRankingMyItemBase::SetOnClickButton(std::function<void()> onClick) {
  _onClickButton = std::move(onClick);
  return *this;
}
UiFrameRankingMyItemBase& UiFrameRankingMyItemBase::SetOnClickItem(std::function<void()> onClick) {
  _onClickItem = std::move(onClick);
  return *this;
}
// Does nothing until SetOnClickItem has given a callback. The page gives one that scrolls the list
// to the player's own entry.
void UiFrameRankingMyItemBase::OnClick() {
  if (_onClickItem) _onClickItem();
}
void UiFrameRankingMyItemBase::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrameRankingRowBase::VisitReferences(v);
  v(labelTitle);
  v(button);
  v(labelButton);
}

UiFrameRankingMyGuildItem::UiFrameRankingMyGuildItem(const UiFrameRankingMyGuildItem& other)
    : UiFrameRankingMyItemBase(other), spriteIconMark(other.spriteIconMark) {}

void UiFrameRankingMyGuildItem::Awake() {
  UiFrameRankingMyItemBase::Awake();
  // The caption is the same for whatever entry is shown, so it is written once here and Set leaves
  // it alone.
  X::SetLocalized(labelTitle, kTextTitle);
}

// Shows the guild's entry, or its unranked form when the entry is null or its rank is below 1.
// Rank 2 shows a medal, rank 15 shows "15" with "th", and rank 0 shows "-".
void UiFrameRankingMyGuildItem::Set(const RP::RankingGuild* entry) {
  if (entry && entry->rank > 0) {
    if (entry->rank < 4) {
      // Hides the whole rank table, where ShowRank hides its two labels. ShowRankText switches the
      // table on again, so the row can go from a medal back to a number.
      RankShow(tableRank, false);
      RankShow(spriteMedalIcon, true);
      X::SetIconRankIcon(spriteMedalIcon, entry->rank);
    } else {
      ShowRankText(std::to_string(entry->rank), "th");
    }
    X::SetIconGuildMarkString(spriteIconMark, entry->guild_emblem);
    X::SetText(labelNickname, RankGuildName(entry->guild_short_name, entry->guild_name, entry->master_name));
    X::SetText(labelValue, entry->RankingContent());
    return;
  }
  // Without a usable entry, the emblem and names come from the player's guild data, so the row
  // still says whose it is. If there is no guild data either, the name line is cleared and does
  // not keep its earlier text.
  ShowRankText("-", "");
  auto guild = Zov::Data::Manager::Guild::GuildData();
  X::SetIconGuildMarkString(spriteIconMark, guild ? guild->emblem : std::string());
  X::SetText(labelNickname, guild ? RankGuildName(guild->short_name, guild->name, guild->master_name) : std::string());
  X::SetText(labelValue, "-");
}

void UiFrameRankingMyGuildItem::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrameRankingMyItemBase::VisitReferences(v);
  v(spriteIconMark);
}

UiFrameRankingMyUserItem::UiFrameRankingMyUserItem(const UiFrameRankingMyUserItem& other)
    : UiFrameRankingMyItemBase(other), commanderSlot(other.commanderSlot) {}

void UiFrameRankingMyUserItem::Awake() {
  UiFrameRankingMyItemBase::Awake();
  X::SetLocalized(labelTitle, kTextTitle);
}

// A null entry and an entry with a rank below 1 are different cases. Null shows "-" for both rank
// and value; rank 0 shows "1000+" and still shows the entry's value. From there on, rank 3 gets a
// medal and rank 4 shows "4" with "th".
void UiFrameRankingMyUserItem::Set(const RP::RankingUser* entry) {
  if (!entry) {
    ShowRankText("-", "");
    X::SetText(labelValue, "-");
  } else {
    if (entry->rank < 1) {
      ShowRankText("1000+", "");
    } else if (entry->rank > 3) {
      ShowRankText(std::to_string(entry->rank), "th");
    } else {
      RankShow(tableRank, false);
      RankShow(spriteMedalIcon, true);
      X::SetIconRankIcon(spriteMedalIcon, entry->rank);
    }
    X::SetText(labelValue, entry->RankingContent());
  }
  // Portrait and name are taken from the account and not from the entry, so they are filled in for
  // an unranked player too.
  if (commanderSlot) {
    auto profile = Zov::Data::Manager::Common::AccountProfile();
    commanderSlot->Set(profile ? profile->ProfileURLOrCharacter() : std::string());
    commanderSlot->SetSkin(RP::RecordContext::MyAccountId());
  }
  X::SetText(labelNickname, Widgets::EscapeMarkup(Zov::Data::Manager::Commander::FullNameWithLineBreak()));
}

void UiFrameRankingMyUserItem::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrameRankingMyItemBase::VisitReferences(v);
  v(commanderSlot);
}

// ---- guild join ----

UiFrameRankingGuildJoin::UiFrameRankingGuildJoin(const UiFrameRankingGuildJoin& other)
    : UiFrame(other), labelTitle(other.labelTitle), labelDescription(other.labelDescription),
      labelGuildJoinButton(other.labelGuildJoinButton), buttonGuildJoin(other.buttonGuildJoin) {}

// The texts and the handler are fixed, so this frame has no Set: the page just shows or hides it.
void UiFrameRankingGuildJoin::Awake() {
  UiFrame::Awake();
  X::SetLocalized(labelTitle, 103122);
  X::SetLocalized(labelDescription, 101384);
  X::SetLocalized(labelGuildJoinButton, 100350);
  // Captures nothing, since opening the guild entry page needs no state from this frame.
  X::SetClickEvent(buttonGuildJoin, [] {
    if (auto page = Zov::UI_::FrameClassByName(kGuildEntryPage)) {
      Zov::UI_::OpenContent(*page, Zov::UI_::ContentDataOf(ToLocalize(101691)));
    }
  });
}

void UiFrameRankingGuildJoin::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(labelTitle);
  v(labelDescription);
  v(labelGuildJoinButton);
  v(buttonGuildJoin);
}

// ---- list ----

UiFrameRankingList::UiFrameRankingList(const UiFrameRankingList& other)
    : UiFrame(other), uiframeUserRanking(other.uiframeUserRanking), uiframeGuildRanking(other.uiframeGuildRanking),
      uiscrollview(other.uiscrollview), table(other.table) {}

// Hides the two template rows, which serve as patterns for cloning and hold no entry of their own.
// It then records the starting height and follows the widget's changes.
void UiFrameRankingList::Awake() {
  UiFrame::Awake();
  RankShow(uiframeUserRanking, false);
  RankShow(uiframeGuildRanking, false);
  if (Engine::Ref<Widgets::Widget> widget = ListWidget()) {
    // The height that later changes are measured from. It has to be taken before the handler is
    // attached.
    _laidHeight = widget->height();
    Engine::Ref<UiFrameRankingList> self(this);
    widget->onChange = [self] {
      if (self) self->KeepTheRowsUnderTheTop();
    };
  }
}

void UiFrameRankingList::KeepTheRowsUnderTheTop() {
  Engine::Ref<Widgets::Widget> widget = ListWidget();
  if (!widget) return;
  // The list's area is anchored to the page, which takes its size after the
  // rows were laid out (a page opens, is filled, and is fitted to the screen
  // in the next frame). A resized widget moves its centre, and the scroll
  // view with it, so the rows would slide off the list's top; they move back
  // by what the top moved in the list's own space.
  const float grown = static_cast<float>(widget->height() - _laidHeight) * (1.0f - widget->pivotOffset().y);
  // Stored before the view is moved, so that another change message at the same height yields 0
  // and does not shift the rows twice.
  _laidHeight = widget->height();
  if (uiscrollview && grown != 0.0f) uiscrollview->MoveRelative(Engine::Vector3(0, grown, 0));
}

// Puts the shown rows of both kinds back into their pools. Both lists are emptied because the next
// ranking may be of the other kind.
void UiFrameRankingList::AllPush() {
  for (const auto& row : _visibleUserItems) {
    if (!row) continue;
    DevKit_::UI_::ParkOwnClone(row);
    // Takes the row out of the table, so that the table's next Reposition does not lay out parked
    // rows. The local position need not be kept, as RankTake sets it again.
    row->transform()->SetParent(transform(), false);
    _poolUserItems.push_back(row);
  }
  _visibleUserItems.clear();
  for (const auto& row : _visibleGuildItems) {
    if (!row) continue;
    DevKit_::UI_::ParkOwnClone(row);
    row->transform()->SetParent(transform(), false);
    _poolGuildItems.push_back(row);
  }
  _visibleGuildItems.clear();
}

// Drops the ranking but keeps the cloned rows in the pools, so the next Set can fill them without
// cloning again.
void UiFrameRankingList::Release() {
  _rankingInfo.reset();
  AllPush();
}

template <class Row>
static Engine::Ref<Row> RankTake(std::vector<Engine::Ref<Row>>& pool, const Engine::Ref<Row>& tmpl,
                                 const Engine::Ref<Widgets::Table>& table) {
  Engine::Ref<Row> row;
  // The row parked last is reused first. After rows A, B and C were parked in that order, the
  // first new entry gets C, so a row seldom returns to the entry it had and its Set must overwrite
  // everything it shows.
  if (!pool.empty()) {
    row = pool.back();
    pool.pop_back();
  } else if (tmpl) {
    row = Engine::Instantiate(tmpl, table ? table->transform() : Engine::Ref<Engine::Transform>());
  }
  // Empty when the pool had no row and the template is missing; the caller then skips the entry.
  if (!row) return row;
  // Needed for a pooled row, which AllPush had moved under the list. A fresh clone was already
  // made under the table.
  if (table) row->transform()->SetParent(table->transform(), false);
  // Clears the position left from the last layout, so that the row starts from the table's origin
  // until Reposition places it.
  row->transform()->localPosition(Engine::Vector3(0, 0, 0));
  row->transform()->localScale(Engine::Vector3(1, 1, 1));
  // The counterpart of ParkOwnClone in AllPush: a row is parked on its way into the pool and
  // handed out on its way back.
  DevKit_::UI_::HandOutOwnClone(row);
  return row;
}

// Replaces the shown rows with those of a ranking, in the order of its base list. Null empties the
// list.
void UiFrameRankingList::Set(const std::shared_ptr<IRanking>& data) {
  _rankingInfo = data;
  // Comes before the filling, so calling Set again with the same ranking reuses its rows and does
  // not add a second set.
  AllPush();
  if (!data) {
    if (uiscrollview) uiscrollview->ResetPosition();
    return;
  }
  // The kind is decided once for the whole ranking. An entry whose actual type does not match it
  // fails the cast below, gets no row and is skipped.
  const bool guild = data->IsGuildRanking();
  for (const RP::RankingBase* entry : data->RankingBaseList()) {
    if (!entry) continue;
    if (guild) {
      const auto* g = dynamic_cast<const RP::RankingGuild*>(entry);
      auto row = g ? RankTake(_poolGuildItems, uiframeGuildRanking, table) : Engine::Ref<UiFrameRankingGuildItem>();
      if (!row) continue;
      // The row is listed as shown before it is filled, because AllPush and the focus search find
      // rows through this list.
      _visibleGuildItems.push_back(row);
      row->Set(*g, data->ServerId());
    } else {
      const auto* u = dynamic_cast<const RP::RankingUser*>(entry);
      auto row = u ? RankTake(_poolUserItems, uiframeUserRanking, table) : Engine::Ref<UiFrameRankingUserItem>();
      if (!row) continue;
      _visibleUserItems.push_back(row);
      row->Set(*u, data->ServerId());
    }
  }
  if (table) table->Reposition();
  // The view goes to the top once the rows are in: placed over no rows it
  // would measure an empty list and leave the first rows above the view.
  if (uiscrollview) uiscrollview->ResetPosition();
}

// Looks the widget up on first use and keeps it. The layout and the height tracking go through
// here, so they work on the same widget.
Engine::Ref<Widgets::Widget> UiFrameRankingList::ListWidget() {
  if (!_cachedWidget) _cachedWidget = GetComponent<Widgets::Widget>();
  return _cachedWidget;
}

// Sets the list's edges as offsets from its anchors: a negative top lowers the upper edge, a
// positive bottom raises the lower one. With -108 and 200 the list starts 108 below its top anchor
// and ends 200 above its bottom anchor.
void UiFrameRankingList::RepositionTopAndBottomAnchor(int32_t top, int32_t bottom) {
  Engine::Ref<Widgets::Widget> widget = ListWidget();
  if (!widget) return;
  // The template anchors the list's top and bottom to the page's frame; the
  // offsets make room for the captions above and the bottom area below.
  widget->topAnchor.absolute = top;
  widget->bottomAnchor.absolute = bottom;
  widget->ResetAndUpdateAnchors();
  // The scroll view's clip region is anchored to the list and follows it.
  Engine::Ref<Widgets::Panel> panel = uiscrollview ? uiscrollview->panel() : Engine::Ref<Widgets::Panel>();
  if (panel && panel->isAnchored()) panel->ResetAndUpdateAnchors();
}

void UiFrameRankingList::CenterOn(const Engine::Ref<Engine::Transform>& row) {
  if (!row || !uiscrollview) return;
  // From wherever the view stands, a spring brings the row to the middle of
  // the list, held within the list's ends.
  ExtensionUIScrollView::SmoothFocusRestrictPanel(uiscrollview, row, false, ExtensionUIScrollView::Location::Center);
}

// Finds the row by the entry's id, since rows do not keep their entries. A null entry fails both
// casts, so an unranked player's tap moves nothing.
void UiFrameRankingList::Focus(const RP::RankingBase* entry) {
  if (const auto* u = dynamic_cast<const RP::RankingUser*>(entry)) {
    FocusUser(u->account_id);
  } else if (const auto* g = dynamic_cast<const RP::RankingGuild*>(entry)) {
    FocusGuild(g->guild_id);
  }
}

// Searches the rows on show. If the account is not among them, the view stays where it is.
void UiFrameRankingList::FocusUser(const std::string& accountId) {
  if (accountId.empty()) return;
  for (const auto& row : _visibleUserItems) {
    if (row && row->AccountId() == accountId) {
      CenterOn(row->transform());
      return;
    }
  }
}

void UiFrameRankingList::FocusGuild(int32_t guildId) {
  for (const auto& row : _visibleGuildItems) {
    if (row && row->GuildId() == guildId) {
      CenterOn(row->transform());
      return;
    }
  }
}

// The pools are visited along with the shown rows: a parked row is still held by this list and
// will be used again. A row is in one of the two lists at a time.
void UiFrameRankingList::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(uiframeUserRanking);
  v(uiframeGuildRanking);
  v(uiscrollview);
  v(table);
  v(_cachedWidget);
  // Loops over pointers to the lists, so the visitor gets the stored references themselves and not
  // copies of them.
  for (auto* rows : {&_visibleUserItems, &_poolUserItems}) {
    for (auto& row : *rows) v(row);
  }
  for (auto* rows : {&_visibleGuildItems, &_poolGuildItems}) {
    for (auto& row : *rows) v(row);
  }
}

// ---- page ----

UiRankingList::UiRankingList(const UiRankingList& other)
    : UiPageForZov(other), widgetRoot(other.widgetRoot), tableTop(other.tableTop), widgetTitleSub(other.widgetTitleSub),
      labelRankType(other.labelRankType), labelColumnRanking(other.labelColumnRanking),
      labelColumnName(other.labelColumnName), labelColumnValue(other.labelColumnValue),
      frameRankingList(other.frameRankingList), tableBottom(other.tableBottom),
      widgetBottomButton(other.widgetBottomButton), buttonBottom(other.buttonBottom),
      labelBottomButton(other.labelBottomButton), widgetMyRanking(other.widgetMyRanking),
      uiframeMyUserRanking(other.uiframeMyUserRanking), uiframeMyGuildRanking(other.uiframeMyGuildRanking),
      uiframeGuildJoin(other.uiframeGuildJoin) {}

// Sets up what stays the same for the life of the page: captions, handlers and the account
// binding. What depends on the ranking is left to SetData and Refresh.
void UiRankingList::InitializePage() {
  UiPageForZov::InitializePage();
  (void)kRankingListTypes;
  Engine::Ref<UiRankingList> self(this);
  // Account changes affect the own name, portrait and guild state, so they rebuild the page.
  // Before SetData has run, Refresh returns at once and the event has no effect.
  EventHandlerExtensions::BindEvent<Zov::Data::Target::Account>(
      Engine::Ref<UiFrame>(this), [self](const auto&) { if (self) self->Refresh(); }, EventBind::OpenAndClose);
  X::SetLocalized(labelColumnRanking, kTextRank);
  X::SetLocalized(labelColumnName, kTextName);
  // Reads the ranking at the time of the tap, so this one handler serves whichever ranking SetData
  // brings later.
  auto focusMine = [self] {
    if (!self || !self->_rankingData || !self->frameRankingList) return;
    self->frameRankingList->Focus(self->_rankingData->MyRankingBase());
  };
  // The casts give both pointers the same type, which the braced list needs. Either may be null if
  // the template lacks that row, hence the test in the loop.
  for (UiFrameRankingMyItemBase* row : {static_cast<UiFrameRankingMyItemBase*>(uiframeMyUserRanking.Get()),
                                        static_cast<UiFrameRankingMyItemBase*>(uiframeMyGuildRanking.Get())}) {
    if (row) row->SetShowButton(false).SetOnClickItem(focusMine);
  }
  // Looks at the stored callback on each tap, so SetData can replace it without binding the button
  // again.
  X::SetClickEvent(buttonBottom, [self] {
    if (self && self->_onClickBottomButton) self->_onClickBottomButton();
  });
}

// Undoes what callers set on the own rows' buttons, so that the next ranking does not inherit
// them. The tap on the row itself stays, because InitializePage sets it and OnClose does not
// restore it.
void UiRankingList::OnClose() {
  if (frameRankingList) frameRankingList->Release();
  for (UiFrameRankingMyItemBase* row : {static_cast<UiFrameRankingMyItemBase*>(uiframeMyUserRanking.Get()),
                                        static_cast<UiFrameRankingMyItemBase*>(uiframeMyGuildRanking.Get())}) {
    if (row) row->SetShowButton(false).SetButtonText("").SetOnClickButton(nullptr);
  }
  _rankingData.reset();
  UiPageForZov::OnClose();
}

// The message carries a single argument, so the ranking and the caption of its value column arrive
// as a pair.
void UiRankingList::SetDataByMessage(std::pair<std::shared_ptr<IRanking>, std::string> dataAndColumn) {
  SetData(dataAndColumn.first, dataAndColumn.second);
}

// The short forms pass blanks on to the full one, which resets what an earlier call had set: the
// type line and the bottom button are hidden again and the title falls back to the standard text.
UiRankingList& UiRankingList::SetData(const std::shared_ptr<IRanking>& data, const std::string& culumnValueName) {
  return SetData(data, culumnValueName, "", "", "", nullptr);
}

UiRankingList& UiRankingList::SetData(const std::shared_ptr<IRanking>& data, const std::string& culumnValueName,
                                      const std::string& pageTitle, const std::string& rankingTypeName) {
  return SetData(data, culumnValueName, pageTitle, rankingTypeName, "", nullptr);
}

// Stores the ranking and sets the captions, then lets Refresh draw. The order matters: Refresh
// reads whether the type line and the bottom button are active to work out the list's edges, so
// both must be switched before it runs.
UiRankingList& UiRankingList::SetData(const std::shared_ptr<IRanking>& data, const std::string& culumnValueName,
                                      const std::string& pageTitle, const std::string& rankingTypeName,
                                      const std::string& bottomButtonText, std::function<void()> onClickBottomButton) {
  _rankingData = data;
  X::SetText(labelColumnValue, culumnValueName);
  X::SetText(labelRankType, rankingTypeName);
  RankShow(widgetTitleSub, !rankingTypeName.empty());
  if (tableTop) tableTop->Reposition();
  // Must be decided before the callback is moved into the member further down, since a moved-from
  // std::function no longer tells whether there was one.
  RankShow(widgetBottomButton, static_cast<bool>(onClickBottomButton));
  X::SetText(labelBottomButton, bottomButtonText);
  _onClickBottomButton = std::move(onClickBottomButton);
  _pageTitle = pageTitle;
  Refresh();
  return *this;
}

// This and the five setters after it reach through to the own rows and take effect at once,
// without a Refresh. OnClose clears what they set, so a caller that wants the button must set it
// again after reopening the page. A missing row is passed over.
UiRankingList& UiRankingList::SetShowMyGuildButton(bool show) {
  if (uiframeMyGuildRanking) uiframeMyGuildRanking->SetShowButton(show);
  return *this;
}
UiRankingList& UiRankingList::SetMyGuildButtonText(const std::string& text) {
  if (uiframeMyGuildRanking) uiframeMyGuildRanking->SetButtonText(text);
  return *this;
}
UiRankingList& UiRankingList::SetOnClickMyGuildButton(std::function<void()> onClick) {
  if (uiframeMyGuildRanking) uiframeMyGuildRanking->SetOnClickButton(std::move(onClick));
  return *this;
}
UiRankingList& UiRankingList::SetShowMyUserButton(bool show) {
  if (uiframeMyUserRanking) uiframeMyUserRanking->SetShowButton(show);
  return *this;
}
UiRankingList& UiRankingList::SetMyUserButtonText(const std::string& text) {
  if (uiframeMyUserRanking) uiframeMyUserRanking->SetButtonText(text);
  return *this;
}
UiRankingList& UiRankingList::SetOnClickMyUserButton(std::function<void()> onClick) {
  if (uiframeMyUserRanking) uiframeMyUserRanking->SetOnClickButton(std::move(onClick));
  return *this;
}

// Reached through the content page's right top button message, which the registration above ties
// to this method.
void UiRankingList::OnClickContentPageRightTopButton() { Zov::UI::OpenMessageBoxOk(ToLocalize(kTextInformation)); }

// Rebuilds the page from the stored ranking, and can run repeatedly. It goes from the title to the
// bottom area, the list's edges, the own row and finally the rows; the edges depend on what is
// visible by then, and the rows on the edges.
void UiRankingList::Refresh() {
  if (!_rankingData) return;
  std::string title = _pageTitle.empty() ? ToLocalize(kTextTitle) : _pageTitle;
  const bool own = _rankingData->ServerId() == RankOwnSector();
  // A ranking of another sector carries its number: the title "Ranking" for sector 12 becomes
  // "Ranking#12".
  if (!own) title = Zov::Text::Format("{0}#{1}", title, std::to_string(_rankingData->ServerId()));
  _shownTitle = title;
  Title(title);
  // The title is passed on when the parent is a content page. The information type goes with it in
  // the same data.
  if (auto content = ParentPage().As<UiContentPage>()) {
    auto data = std::make_shared<UiContentPage::ContentData>();
    data->ContentType = UiContentPage::EContentType::information;
    data->Title = title;
    content->SetContent(data);
    content->ContentTitle(title);
  }
  // The own row belongs to the player's sector, so the area is hidden for another sector's
  // ranking, where the player has no place to show.
  RankShow(widgetMyRanking, own);
  if (tableBottom) tableBottom->Reposition();
  // Asks for the object's own switch, the one SetData sets, and not whether its parents are shown.
  // The answer is therefore right even while the page is hidden.
  const bool typeLine = widgetTitleSub && widgetTitleSub->sceneObject()->activeSelf();
  // Adds up the heights of the parts shown below the list. An own row of 120 and a button of 80
  // give 200; for another sector's ranking the same button gives 80.
  int32_t bottom = 0;
  if (own && widgetMyRanking) bottom += widgetMyRanking->height();
  if (widgetBottomButton && widgetBottomButton->sceneObject()->activeSelf()) bottom += widgetBottomButton->height();
  if (frameRankingList) {
    // The type line takes another 40 units above the list, so with it the list starts at -108 and
    // without it at -68.
    frameRankingList->RepositionTopAndBottomAnchor(typeLine ? -108 : -68, bottom);
    // The bottom area (own row, bottom button) starts where the list ends.
    // The template anchors it to the list's bottom edge, so it also follows
    // the list when the page is fitted to the screen later; without that
    // anchor it is placed there now.
    Engine::Ref<Widgets::Widget> list = frameRankingList->ListWidget();
    Engine::Ref<Widgets::UiRect> hook =
        tableBottom ? tableBottom->GetComponent<Widgets::UiRect>() : Engine::Ref<Widgets::UiRect>();
    if (hook && hook->isAnchored()) {
      hook->UpdateAnchors();
    } else if (tableBottom && list) {
      Engine::Ref<Engine::Transform> t = tableBottom->transform();
      const Engine::Vector3 p = t->localPosition();
      // Side 3 is the bottom edge. It is measured in the space of the table's parent, because
      // localPosition is relative to that parent; x and z keep their values.
      t->localPosition(Engine::Vector3(p.x, list->GetSides(t->parent())[3].y, p.z));
    }
  }
  // Null when the ranking has no entry for the player. The casts below turn it, or an entry of the
  // other kind, into a null that the own rows show as unranked.
  const RP::RankingBase* mine = _rankingData->MyRankingBase();
  if (_rankingData->IsGuildRanking()) {
    // On a guild ranking, either the guild's row or the invitation to join is shown, depending on
    // whether the player has a guild id above 0. The commander row is switched off, as it may be
    // left on from an earlier ranking.
    const bool inGuild = RP::RecordContext::MyGuildId() > 0;
    RankShow(uiframeMyGuildRanking, inGuild);
    RankShow(uiframeGuildJoin, !inGuild);
    RankShow(uiframeMyUserRanking, false);
    if (uiframeMyGuildRanking) uiframeMyGuildRanking->Set(dynamic_cast<const RP::RankingGuild*>(mine));
  } else {
    RankShow(uiframeMyGuildRanking, false);
    RankShow(uiframeGuildJoin, false);
    RankShow(uiframeMyUserRanking, true);
    if (uiframeMyUserRanking) uiframeMyUserRanking->Set(dynamic_cast<const RP::RankingUser*>(mine));
  }
  // Comes last because filling the list ends by moving the view to the top, which has to be
  // measured against the edges set above.
  if (frameRankingList) frameRankingList->Set(_rankingData);
}

// Covers the references to template parts. The rows cloned for the ranking are reported by the
// list frame, which holds them.
void UiRankingList::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(widgetRoot);
  v(tableTop);
  v(widgetTitleSub);
  for (auto* l : {&labelRankType, &labelColumnRanking, &labelColumnName, &labelColumnValue, &labelBottomButton}) v(*l);
  v(frameRankingList);
  v(tableBottom);
  v(widgetBottomButton);
  v(buttonBottom);
  v(widgetMyRanking);
  v(uiframeMyUserRanking);
  v(uiframeMyGuildRanking);
  v(uiframeGuildJoin);
}

}  // namespace Zov::Scene::Ui::Content::Ranking
