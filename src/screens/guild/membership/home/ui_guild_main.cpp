// The guild home page and its menu cell.
#include "screens/guild/membership/home/ui_guild_main.h"

#include <charconv>
#include <utility>

#include "core/data/module_type.h"
#include "core/number/number.h"
#include "core/time/timer.h"
#include "core/ui/ui_frame_extension.h"
#include "core/ui/ui_seam.h"
#include "core/util/scene/extension.h"
#include "core/util/text/date_text.h"
#include "core/util/text/string_format.h"
#include "data/records/account_records.h"
#include "data/records/council_records.h"
#include "data/records/guild_records.h"
#include "data/records/record_context.h"
#include "data/state/base/module_data.h"
#include "data/state/social/council_targets.h"
#include "data/state/social/guild_targets.h"
#include "data/store/categories/ability.h"
#include "data/store/categories/council.h"
#include "data/store/categories/guild.h"
#include "data/store/categories/module.h"
#include "data/store/categories/reddot.h"
#include "data/store/local/local_seams.h"
#include "data/tables/game_config_table.h"
#include "data/tables/guild_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "net/protocol/account/refresh_calls.h"
#include "net/protocol/council/council_calls.h"
#include "net/protocol/guild/guild_action_calls.h"
#include "net/protocol/guild/guild_cooperation_calls.h"
#include "net/protocol/guild/guild_edit_calls.h"
#include "net/protocol/guild/guild_membership_calls.h"
#include "net/protocol/guild/guild_territory_calls.h"
#include "net/web_manager.h"
#include "platform/engine/messages.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/seam.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "platform/widgets/player_text.h"
#include "platform/widgets/sprite.h"
#include "ui/content/council/guild_member_search.h"
#include "ui/content/guild/guild_building/ui_guild_building.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_content_page.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_facade.h"
#include "screens/guild/battle/ui_guild_battle.h"
#include "screens/guild/planets/ui_guild_occupation_planet.h"
#include "screens/guild/membership/home/frame_recorded.h"
#include "screens/guild/membership/home/ui_popup_text_input.h"
#include "screens/guild/membership/invite/ui_guild_invite_able_list.h"
#include "screens/guild/membership/management/ui_guild_management.h"
#include "screens/guild/membership/members/ui_guild_member.h"
#include "ui/kit/element_button.h"
#include "ui/widgets/icons/ui_icon_reddot.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::Guild::GuildMain {

namespace {

using Zov::Extension::ToLocalize;
namespace X = Zov::Scene::Ui::Extension;
namespace W = Zov::Net::Web::Protocol;
namespace T = Zov::Data::Target;
using Page = UiGuildMain;
using Menu = FrameMenu;
using GuildManager = Zov::Data::Manager::Guild;
using GuildReddot = Zov::Data::Manager::Reddot::GuildReddot;
using Zov::Data::Target::GuildPermission;

// Pages of the other guild areas, opened by their class names.
constexpr const char* kGuildResearch = "Zov.Scene.Ui.Content.Guild.GuildResearch.UiGuildResearch";
// This class name and the next two go through OpenNamed, so the page can open those screens
// without including their headers.
constexpr const char* kGuildDailyQuest = "Zov.Scene.Ui.Content.Guild.GuildDailyQuest.UiGuildDailyQuest";
constexpr const char* kGuildSupport = "Zov.Scene.Ui.Content.Guild.UiGuildSupport";
constexpr const char* kGuildKickback = "Zov.Scene.Ui.Content.Guild.GuildBribery.UiGuildKickback";
// These three are shortcut nodes, not screen classes. They are run through the local seams and
// cannot be given to OpenNamed.
constexpr const char* kNodeGuildMission = "Zov.Shortcut.Node.Guild.OpenUiGuildMission";
constexpr const char* kNodeGuildStore = "Zov.Shortcut.Node.Guild.OpenUiGuildStore";
constexpr const char* kNodeMessenger = "Zov.Shortcut.Node.OpenUiMessenger";

// Makes the registered name from the member's own name, so the two cannot drift apart. Renaming a
// member therefore also changes the name it is registered under.
#define ZOV_GUILD_MAIN_FIELD(name) .Field(#name, &Page::name)
// Registers the menu cell and the page at static start-up; the flag only gives the lambda a reason
// to run. A widget added to the page belongs in this list, in the copy constructor and in
// VisitReferences.
const bool kGuildMainTypes = [] {
  Engine::TemplateTypes::Register<Menu>(Menu::FullName)
      .Field("button", &Menu::button)
      .Field("labelTitle", &Menu::labelTitle)
      .Field("reddot", &Menu::reddot);
  Engine::TemplateTypes::Register<Page>(Page::FullName)
      .Inherits<Zov::Scene::Ui::UiPageForZov>()
      ZOV_GUILD_MAIN_FIELD(spriteEmblem) ZOV_GUILD_MAIN_FIELD(labelName) ZOV_GUILD_MAIN_FIELD(labelTerraformingTitle)
      ZOV_GUILD_MAIN_FIELD(labelPowerTitle) ZOV_GUILD_MAIN_FIELD(labelPowerValue)
      ZOV_GUILD_MAIN_FIELD(labelMasterTitle) ZOV_GUILD_MAIN_FIELD(labelMasterValue)
      ZOV_GUILD_MAIN_FIELD(labelMemberTitle) ZOV_GUILD_MAIN_FIELD(labelMemberValue)
      ZOV_GUILD_MAIN_FIELD(labelNationTitle) ZOV_GUILD_MAIN_FIELD(labelNationValue) ZOV_GUILD_MAIN_FIELD(spriteFlag)
      ZOV_GUILD_MAIN_FIELD(labelLanguageTitle) ZOV_GUILD_MAIN_FIELD(labelLanguageValue)
      ZOV_GUILD_MAIN_FIELD(buttonAppointment) ZOV_GUILD_MAIN_FIELD(labelAppointment) ZOV_GUILD_MAIN_FIELD(labelNotice)
      ZOV_GUILD_MAIN_FIELD(buttonNoticeEdit) ZOV_GUILD_MAIN_FIELD(labelNoticeEdit) ZOV_GUILD_MAIN_FIELD(buttonRecord)
      ZOV_GUILD_MAIN_FIELD(labelRecordText) ZOV_GUILD_MAIN_FIELD(labelRecordTime)
      ZOV_GUILD_MAIN_FIELD(scrollviewRecorded) ZOV_GUILD_MAIN_FIELD(frameRecorded) ZOV_GUILD_MAIN_FIELD(widgetMenu)
      ZOV_GUILD_MAIN_FIELD(buttonBattle) ZOV_GUILD_MAIN_FIELD(buttonBuilding) ZOV_GUILD_MAIN_FIELD(buttonPlanet)
      ZOV_GUILD_MAIN_FIELD(buttonResearch) ZOV_GUILD_MAIN_FIELD(buttonMission) ZOV_GUILD_MAIN_FIELD(buttonDailyMission)
      ZOV_GUILD_MAIN_FIELD(labelBattle) ZOV_GUILD_MAIN_FIELD(labelBuilding) ZOV_GUILD_MAIN_FIELD(labelBuildingCount)
      ZOV_GUILD_MAIN_FIELD(labelPlanet) ZOV_GUILD_MAIN_FIELD(labelPlanetCount) ZOV_GUILD_MAIN_FIELD(labelResearch)
      ZOV_GUILD_MAIN_FIELD(labelMission) ZOV_GUILD_MAIN_FIELD(labelDailyMission)
      ZOV_GUILD_MAIN_FIELD(reddotBattle) ZOV_GUILD_MAIN_FIELD(reddotPlanet) ZOV_GUILD_MAIN_FIELD(reddotResearch)
      ZOV_GUILD_MAIN_FIELD(reddotMission) ZOV_GUILD_MAIN_FIELD(reddotDailyMission)
      ZOV_GUILD_MAIN_FIELD(widgetCloseRecorded) ZOV_GUILD_MAIN_FIELD(buttonCloseRecorded)
      ZOV_GUILD_MAIN_FIELD(labelCloseRecorded) ZOV_GUILD_MAIN_FIELD(widgetBottomMenu)
      ZOV_GUILD_MAIN_FIELD(buttonSupport) ZOV_GUILD_MAIN_FIELD(buttonKickback) ZOV_GUILD_MAIN_FIELD(buttonStore)
      ZOV_GUILD_MAIN_FIELD(labelSupport) ZOV_GUILD_MAIN_FIELD(labelKickback) ZOV_GUILD_MAIN_FIELD(labelStore)
      ZOV_GUILD_MAIN_FIELD(reddotSupport) ZOV_GUILD_MAIN_FIELD(reddotKickback) ZOV_GUILD_MAIN_FIELD(reddotStore)
      ZOV_GUILD_MAIN_FIELD(buttonMail) ZOV_GUILD_MAIN_FIELD(buttonInvite) ZOV_GUILD_MAIN_FIELD(buttonMember)
      ZOV_GUILD_MAIN_FIELD(buttonOption) ZOV_GUILD_MAIN_FIELD(labelMail) ZOV_GUILD_MAIN_FIELD(labelInvite)
      ZOV_GUILD_MAIN_FIELD(labelMember) ZOV_GUILD_MAIN_FIELD(labelOption) ZOV_GUILD_MAIN_FIELD(reddotMember);
  // The page's top right button reaches the page as a message, so OnClickContentPageRightTopButton
  // is called through this registration and not by a click handler set in InitializePage.
  Engine::Messages::Register<Page>(Zov::Scene::Ui::UiContentPage::kRightTopButtonMessage,
                                   &Page::OnClickContentPageRightTopButton);
  return true;
}();
#undef ZOV_GUILD_MAIN_FIELD

// Both overloads accept an empty reference, so a layout may leave widgets out. This one takes a
// scene object directly.
void SetActive(const Engine::Ref<Engine::SceneObject>& object, bool active) {
  if (object) object->SetActive(active);
}
// For a component it switches the whole scene object the component sits on, not just the
// component.
template <class T>
void SetActive(const Engine::Ref<T>& component, bool active) {
  if (component) component->sceneObject()->SetActive(active);
}

// Binds a button to a page method without arguments. The page is held through a Ref and tested at
// the tap, so a click that comes after the page is gone does nothing.
void Click(const Engine::Ref<DevKit_::Button_::ElementButton>& button, Page* page, void (Page::*handler)()) {
  Engine::Ref<Page> self(page);
  X::SetClickEvent(button, [self, handler] {
    if (auto* page = self.Get()) (page->*handler)();
  });
}

// Tolerates a missing badge, so RefreshMenu and RefreshMember need no tests of their own.
void SetBadge(const Engine::Ref<UiReddot>& badge, const std::string& text) {
  if (badge) badge->Set(text);
}

// Looks the screen up by its class name. A name that is not found gives an empty reference and
// opens nothing, so the tap has no effect.
Engine::Ref<UiFrame> OpenNamed(const char* screen, int32_t title, UI_::EContentType type = UI_::EContentType::close) {
  auto frame = UI_::FrameClassByName(screen);
  if (!frame) return {};
  return UI_::OpenContent(*frame, UI_::ContentDataOf(ToLocalize(title), type));
}

// Returns 0 both for a module that is not there and for one at level 0; `exists` tells the two
// apart for callers to whom it matters.
int32_t ModuleLevel(Zov::Data::EModuleType type, bool& exists) {
  auto module = Zov::Data::Manager::Module::GetUnique(type);
  exists = static_cast<bool>(module);
  return module ? module->Level() : 0;
}

// Gives 0 when the player has no guild record.
int32_t MyGuildId() {
  auto mine = GuildManager::MyGuild();
  return mine ? mine->guild_id : 0;
}

// The emblem's number, or 0 for a text that is not one.
int32_t EmblemNumber(const std::string& text) {
  // The whole text must be a number: "12" gives 12, while "", "12a" and a number too large for
  // int32 give 0. SetContent reads 0 as no emblem to set.
  int32_t value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  return ec == std::errc() && ptr == end ? value : 0;
}

// Without guild data the answer is no.
bool HasPermission(GuildPermission permission) {
  auto guild = GuildManager::GuildData();
  return guild && guild->HasPermission(permission);
}

}  // namespace

// ---- menu cell ----

Menu::FrameMenu(const FrameMenu& other)
    : IScrollViewItem(other), button(other.button), labelTitle(other.labelTitle), reddot(other.reddot) {}

// The badge text is written even while the badge is hidden, so a reused cell does not keep an old
// one. The click handler is replaced on each call and tolerates an empty action.
void Menu::SetData(const std::string& title, bool showBadge, const std::string& badgeText,
                   std::function<void()> onClick) {
  X::SetText(labelTitle, title);
  if (reddot) {
    reddot->sceneObject()->SetActive(showBadge);
    reddot->Set(badgeText);
  }
  X::SetClickEvent(button, [onClick = std::move(onClick)] {
    if (onClick) onClick();
  });
}

// Covers the three references that the registration and the copy constructor of the cell also
// name.
void Menu::VisitReferences(Engine::ReferenceVisitor& v) {
  IScrollViewItem::VisitReferences(v);
  v(button);
  v(labelTitle);
  v(reddot);
}

// ---- page ----

#define ZOV_COPY(name) name(other.name)
// Copies the bases and the widget references. A member not named here, such as the current view,
// takes its default; InitializePage then sets the view and binds the clicks and events to the copy
// itself.
Page::UiGuildMain(const UiGuildMain& other)
    : UiPageForZov(other), IScrollViewControllerSize(other), ZOV_COPY(spriteEmblem), ZOV_COPY(labelName),
      ZOV_COPY(labelTerraformingTitle), ZOV_COPY(labelPowerTitle), ZOV_COPY(labelPowerValue),
      ZOV_COPY(labelMasterTitle), ZOV_COPY(labelMasterValue), ZOV_COPY(labelMemberTitle), ZOV_COPY(labelMemberValue),
      ZOV_COPY(labelNationTitle), ZOV_COPY(labelNationValue), ZOV_COPY(spriteFlag), ZOV_COPY(labelLanguageTitle),
      ZOV_COPY(labelLanguageValue), ZOV_COPY(buttonAppointment), ZOV_COPY(labelAppointment), ZOV_COPY(labelNotice),
      ZOV_COPY(buttonNoticeEdit), ZOV_COPY(labelNoticeEdit), ZOV_COPY(buttonRecord), ZOV_COPY(labelRecordText),
      ZOV_COPY(labelRecordTime), ZOV_COPY(scrollviewRecorded), ZOV_COPY(frameRecorded), ZOV_COPY(widgetMenu),
      ZOV_COPY(buttonBattle), ZOV_COPY(buttonBuilding), ZOV_COPY(buttonPlanet), ZOV_COPY(buttonResearch),
      ZOV_COPY(buttonMission), ZOV_COPY(buttonDailyMission), ZOV_COPY(labelBattle), ZOV_COPY(labelBuilding),
      ZOV_COPY(labelBuildingCount), ZOV_COPY(labelPlanet), ZOV_COPY(labelPlanetCount), ZOV_COPY(labelResearch),
      ZOV_COPY(labelMission), ZOV_COPY(labelDailyMission), ZOV_COPY(reddotBattle), ZOV_COPY(reddotPlanet),
      ZOV_COPY(reddotResearch), ZOV_COPY(reddotMission), ZOV_COPY(reddotDailyMission), ZOV_COPY(widgetCloseRecorded),
      ZOV_COPY(buttonCloseRecorded), ZOV_COPY(labelCloseRecorded), ZOV_COPY(widgetBottomMenu), ZOV_COPY(buttonSupport),
      ZOV_COPY(buttonKickback), ZOV_COPY(buttonStore), ZOV_COPY(labelSupport), ZOV_COPY(labelKickback),
      ZOV_COPY(labelStore), ZOV_COPY(reddotSupport), ZOV_COPY(reddotKickback), ZOV_COPY(reddotStore),
      ZOV_COPY(buttonMail), ZOV_COPY(buttonInvite), ZOV_COPY(buttonMember), ZOV_COPY(buttonOption),
      ZOV_COPY(labelMail), ZOV_COPY(labelInvite), ZOV_COPY(labelMember), ZOV_COPY(labelOption),
      ZOV_COPY(reddotMember) {}
#undef ZOV_COPY

// InitializePage gave the scroll view this page as its controller. The link is cut so that the
// view cannot call into a destroyed page.
Page::~UiGuildMain() {
  if (scrollviewRecorded) scrollviewRecorded->SetController(nullptr);
}

// One-time set-up: fixed captions, click handlers, the starting view and the data events. What
// depends on the guild is left to SetContent and the Refresh methods, which the events bound here
// call again when data changes.
void Page::InitializePage() {
  UiPageForZov::InitializePage();
  // Hidden until RefreshConsulAppointment has the data to decide whether the player may appoint.
  SetActive(buttonAppointment, false);
  // The record cell is a template for the list, so it is not shown itself.
  if (frameRecorded) frameRecorded->sceneObject()->SetActive(false);
  X::SetText(labelTerraformingTitle, "Terraforming centre (to do)");
  X::SetLocalized(labelPowerTitle, 104497);
  X::SetLocalized(labelMasterTitle, 101428);
  X::SetLocalized(labelMemberTitle, 101296);
  X::SetLocalized(labelNationTitle, 101362);
  X::SetLocalized(labelLanguageTitle, 100502);
  X::SetLocalized(labelAppointment, 100857);
  X::SetLocalized(labelNoticeEdit, 101921);
  X::SetLocalized(labelMail, 103368);
  X::SetLocalized(labelInvite, 101302);
  X::SetLocalized(labelMember, 101296);
  X::SetLocalized(labelOption, 100186);
  X::SetLocalized(labelCloseRecorded, 101669);
  X::SetLocalized(labelBuilding, 102246);
  X::SetLocalized(labelPlanet, 103936);
  X::SetLocalized(labelBattle, 103155);
  X::SetLocalized(labelResearch, 101293);
  X::SetLocalized(labelMission, 102146);
  X::SetLocalized(labelDailyMission, 102593);
  X::SetLocalized(labelSupport, 101291);
  X::SetLocalized(labelStore, 103355);
  X::SetLocalized(labelKickback, 103371);

  Click(buttonAppointment, this, &Page::OnClickAppointment);
  Click(buttonNoticeEdit, this, &Page::OnButtonGuildDescEdit);
  Click(buttonBattle, this, &Page::OnClickGuildBattle);
  Click(buttonBuilding, this, &Page::OnClickGuildBuilding);
  Click(buttonPlanet, this, &Page::OnClickGuildOccupationPlanet);
  Click(buttonResearch, this, &Page::OnClickGuildResearchDonation);
  Click(buttonMission, this, &Page::OnClickGuildMission);
  Click(buttonDailyMission, this, &Page::OnClickGuildDailyMission);
  Click(buttonSupport, this, &Page::OnClickGuildSupport);
  Click(buttonStore, this, &Page::OnClickGuildStore);
  Click(buttonKickback, this, &Page::OnClickGuildKickback);
  Click(buttonMail, this, &Page::OnClickBottomGuildMail);
  Click(buttonInvite, this, &Page::OnClickBottomGuildInvite);
  Click(buttonMember, this, &Page::OnClickBottomGuildMember);
  Click(buttonOption, this, &Page::OnClickBottomGuildOption);
  Engine::Ref<Page> self(this);
  // A lambda rather than Click, because the target view is chosen at the tap: the button opens the
  // records from the menu and returns to the menu from the records.
  X::SetClickEvent(buttonRecord, [self] {
    if (!self) return;
    self->SetView(self->_currentViewType == ScrollViewType::Menu ? ScrollViewType::Recorded : ScrollViewType::Menu);
  });
  X::SetClickEvent(buttonCloseRecorded, [self] {
    if (self) self->SetView(ScrollViewType::Menu);
  });
  // The menu view does not build the record list, so it can be set before the scroll view is
  // initialised at the end of this method.
  SetView(ScrollViewType::Menu);

  auto frame = Engine::Ref<UiFrame>(this);
  using Ext = EventHandlerExtensions;
  const auto bind = EventBind::OpenAndClose;
  // The event's own guild is ignored; SetContent gets the stored one, the same source OnWakeUp
  // uses.
  Ext::BindEvent<T::Guild>(frame, [self](const std::shared_ptr<T::Guild>&) {
    if (self) self->SetContent(GuildManager::GuildData());
  }, bind);
  // This event and the next feed the one badge on the member button, so both end in RefreshMember.
  Ext::BindEvent<T::GuildJoinUserList>(frame, [self](const auto&) { if (self) self->RefreshMember(); }, bind);
  Ext::BindEvent<T::GuildApplicantInfo>(frame, [self](const auto&) { if (self) self->RefreshMember(); }, bind);
  // The appointment button needs the occupation and the council record together, and they arrive
  // as separate events in either order. Each one repeats the check, and the button stays hidden
  // until both are there.
  Ext::BindEvent<T::CouncilOccupyInfo>(frame, [self](const auto&) { if (self) self->RefreshConsulAppointment(); }, bind);
  Ext::BindEvent<T::CouncilInfo>(frame, [self](const auto&) { if (self) self->RefreshConsulAppointment(); }, bind);
  Ext::BindEvent<T::GuildReddotGuildMain>(frame, [self](const auto&) { if (self) self->RefreshMenu(); }, bind);
  // Makes the page the list's controller, which OnBuildScrollViewData, GetItemSize and
  // OnUpdateScrollViewInstance serve. The destructor undoes it.
  if (scrollviewRecorded) scrollviewRecorded->Initialize(this);
}

// Requests the guild's log on coming to the top. No callback is passed: the records shown are read
// from the stored guild, in SetContent and in the list methods.
void Page::OnTop() {
  UiPageForZov::OnTop();
  // A player without a guild has no log to ask for.
  if (!GuildManager::IsGuildJoined()) return;
  Net::Web::Manager::Send(std::make_shared<W::GuildLogList>(), nullptr, nullptr, nullptr, LockType::Delayed);
}

// Shows the stored guild at once and returns to the menu view, then asks the server for a refresh.
// The page thus has content while the request is under way, and if it fails the stored content
// stays.
void Page::OnWakeUp() {
  UiPageForZov::OnWakeUp();
  if (!GuildManager::IsGuildJoined()) return;
  SetContent(GuildManager::GuildData());
  SetView(ScrollViewType::Menu);
  Engine::Ref<Page> self(this);
  Zov::Scene::Ui::SendFor(*this,
      std::make_shared<W::RefreshGuild>(),
      [self](W::RefreshGuild& call) {
        if (!call.IsSuccess()) return;
        // Only the badges are drawn again here. The guild's own fields follow through the Guild
        // event, which calls SetContent.
        self->RefreshMenu();
        self->RefreshMember();
      },
      nullptr, nullptr, LockType::Delayed);
}

// Fills everything that depends on the guild record. It runs on waking and on each Guild event, so
// it must be repeatable: each label is written again, with an empty or default text where data is
// missing. A null guild leaves the page as it is.
void Page::SetContent(const std::shared_ptr<T::Guild>& guild) {
  if (!guild) return;
  // Guild names and the notice are what players typed: text, never markup.
  X::SetText(labelName, Widgets::EscapedTag(guild->short_name) + Widgets::EscapeMarkup(guild->name));
  // A text that is no positive number keeps the emblem sprite as it was, rather than setting a
  // mark for 0.
  if (const int32_t emblem = EmblemNumber(guild->emblem); emblem > 0) X::SetIconGuildMark(spriteEmblem, emblem);
  X::SetText(labelPowerValue, X::ToCount(guild->force_value, 1));
  X::SetText(labelMasterValue, Widgets::EscapeMarkup(guild->master_name));
  // Members and capacity in one label: 37 of 50 reads "37/50".
  X::SetText(labelMemberValue, Zov::Text::Format("{0}/{1}", guild->member_count, guild->max_member));
  X::SetText(labelNationValue, Widgets::EscapeMarkup(guild->nation));
  X::SetIconFlag(spriteFlag, guild->nation);
  // A locale that the language table does not know leaves the label empty.
  const auto* language = Zov::Table::Manager::guild_language.GetItem(guild->locale);
  X::SetText(labelLanguageValue, language ? ToLocalize(language->NAME_) : std::string());
  // The word filter runs before the escaping, so it sees the notice as typed and not with escape
  // characters between the letters. An empty notice is replaced by text 101694.
  X::SetText(labelNotice, guild->notice.empty() ? ToLocalize(101694)
                                                : Widgets::EscapeMarkup(X::ToProhibitFilterText(guild->notice)));
  // The preview beside the record button shows the first record of the list alone; the whole list
  // appears in the Recorded view.
  if (!guild->logs.empty()) {
    const auto& first = guild->logs.front();
    FrameRecorded::GetResultLog(first, labelRecordText);
    X::SetText(labelRecordTime, FrameRecorded::TimeText(first, "hh:mm:ss"));
  } else {
    // Goes through GetResultLog instead of just clearing the text, because that call also removes
    // a location link left on the label by an earlier record.
    FrameRecorded::GetResultLog(Data::Source::Packet::GuildLog{}, labelRecordText);
    X::SetText(labelRecordTime, "");
  }
  // The edit button is hidden from members without the right. It is decided again at each fill, so
  // a changed right takes effect with the next guild record.
  SetActive(buttonNoticeEdit, guild->HasPermission(GuildPermission::CHANGE_NOTICE));
  // A building list that is not loaded counts as 0, and so does the planet list below.
  auto buildings = GuildManager::GuildBuildingList();
  X::SetText(labelBuildingCount, std::to_string(buildings ? buildings->GetBuildingCount() : 0));
  auto planets = GuildManager::GuildOccupationPlanetList();
  const size_t planetCount = planets ? planets->planet_key_list.size() : 0;
  // The limit is the configured base plus the ability bonus without its fraction, brought into
  // int32 range. With a base of 3 and a bonus of 2.7 it is 3 + 2 = 5, so 4 planets read "4/5".
  const int32_t maxPlanets = Zov::Number::ClampTo<int32_t>(
      Zov::Number::Add(Zov::Table::Manager::game_config.GetInt("MAX_PLANET_BASE"),
                       Zov::Number::TruncToInt64(Zov::Data::Ability::MAX_PLANET())));
  X::SetText(labelPlanetCount, Zov::Text::Format("{0}", planetCount) + Zov::Text::Format("/{0}", maxPlanets));
  // Each fill also asks for the council occupation. A new record comes back to the page as a
  // CouncilOccupyInfo event and leads to RefreshConsulAppointment.
  Net::Web::Manager::Send(std::make_shared<W::CouncilOccupyInfo>(), nullptr, nullptr, nullptr, LockType::Delayed);
}

// Switches between the two layouts of the page. The menu with its bottom bar and the record list
// with its close bar are exact opposites, so one flag drives all four.
void Page::SetView(ScrollViewType view_type) {
  // Set before the list is built: OnUpdateScrollViewInstance fills cells only while this says
  // Recorded, so with the old value the cells would stay unfilled.
  _currentViewType = view_type;
  const bool menu = view_type == ScrollViewType::Menu;
  SetActive(widgetMenu, menu);
  // The scroll view is switched on before BuildAndRefresh runs on it.
  SetActive(scrollviewRecorded, !menu);
  if (!menu) {
    // The list is rebuilt at each opening and starts from the front, so records that came in while
    // the menu was shown are included.
    if (scrollviewRecorded) scrollviewRecorded->BuildAndRefresh(DevKit_::ScrollView_::ElementScrollView::Location::Front);
    Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIPannelDepth(Engine::Ref<UiFrame>(this));
  }
  SetActive(widgetBottomMenu, menu);
  SetActive(widgetCloseRecorded, !menu);
}

// One entry per record, each the same template; the index tells the records apart later. Without a
// guild or a template the list stays empty.
void Page::OnBuildScrollViewData(std::vector<Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>>& buildMeta) {
  auto guild = GuildManager::GuildData();
  if (!guild || !frameRecorded) return;
  for (size_t i = 0; i < guild->logs.size(); ++i) buildMeta.push_back(frameRecorded);
}

// Fills one cell from the stored guild. Both the scroll view and GetItemSize call it.
void Page::OnUpdateScrollViewInstance(int index, const Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>& item) {
  if (_currentViewType != ScrollViewType::Recorded) return;
  auto cell = item.As<FrameRecorded>();
  auto guild = GuildManager::GuildData();
  // The records may have changed since the list was built, so the index is checked against the
  // present ones; one that no longer fits leaves the cell as it is.
  if (!cell || !guild || index < 0 || static_cast<size_t>(index) >= guild->logs.size()) return;
  cell->SetData(guild->logs[static_cast<size_t>(index)], nullptr);
}

// A record's height depends on its text, so it cannot be told from the index alone. The item is
// filled with the record first and then asked for its size: a text 60 high gives 100, a short one
// the minimum of 72.
int Page::GetItemSize(int index, const Engine::Ref<DevKit_::ScrollView_::IScrollViewItemSize>& item) {
  // Without an item to measure, the minimum height stands in.
  if (!item) return FrameRecorded::kMinSize;
  OnUpdateScrollViewInstance(index, item);
  return item->Size();
}

// Writes all the menu badges again from the current counts. Some carry a number, others just "dot"
// for something to see, and an empty text means nothing to show. It runs on the GuildMain badge
// event and after a successful guild refresh.
void Page::RefreshMenu() {
  SetBadge(reddotBattle, std::to_string(GuildReddot::GetGuildBattleCount()));
  SetBadge(reddotResearch, GuildReddot::ShouldGuildResearch() ? "dot" : "");
  SetBadge(reddotMission, GuildReddot::GetGuildQuestCompleteCountToReddotString());
  SetBadge(reddotDailyMission, std::to_string(GuildReddot::GetCompleteGuildDailyQuest()));
  SetBadge(reddotSupport, std::to_string(GuildReddot::GetGuildSupportReddotCount()));
  // The store has no count of its own here, so its badge is always emptied.
  SetBadge(reddotStore, "");
  SetBadge(reddotKickback, std::to_string(GuildReddot::GetGuildKickback()));
  auto resources = GuildManager::GuildOccupationPlanetResource();
  // Planet resources that are not loaded count as nothing to collect.
  SetBadge(reddotPlanet, resources && resources->RedDot() ? "dot" : "");
  Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIWidgetDepth(Engine::Ref<UiFrame>(this));
}

// The count is reduced to a mark: 1 and 9 both show "N", and 0 shows nothing.
void Page::RefreshMember() {
  SetBadge(reddotMember, GuildReddot::GetGuildMemberReddotCount() > 0 ? "N" : "");
}

// Decides whether the player may appoint a consul for the page's sector. `show` starts as false,
// so any record that has not arrived yet keeps the button hidden.
void Page::RefreshConsulAppointment() {
  bool show = false;
  auto councils = Zov::Data::Manager::Council::CouncilInfo();
  auto occupy = Zov::Data::Manager::Council::CouncilOccupyInfo();
  auto council = councils ? councils->Get(_serverId) : nullptr;
  if (council && occupy && occupy->occupyInfo) {
    const auto& info = *occupy->occupyInfo;
    // All conditions must hold: the sector has no consul, the player's own guild holds it, an
    // election end is set and not yet passed, and the player is the guild master. An end time of 0
    // means none is set and is ruled out before it is turned into a date.
    show = !council->consul && info.guild_id == MyGuildId() && info.election_end_time != 0 &&
           !Zov::Extension::IsPassed(Data::Source::Packet::RecordContext::ToDate(info.election_end_time)) &&
           GuildManager::IsGuildMaster();
  }
  SetActive(buttonAppointment, show);
}

// ---- controls ----

void Page::OnClickAppointment() {
  // The council's member search hands back the chosen member, appointed
  // consul of the page's sector; the new council record hides the button.
  const int64_t sector = _serverId;
  // The sector is captured by value, so the choice made in the search does not need this page to
  // be alive still.
  Zov::Scene::Ui::Content::Council::OpenGuildMemberSearch([sector](const std::string& accountId) {
    Net::Web::Manager::Send(std::make_shared<W::CouncilApppointmentConsul>(sector, accountId), nullptr, nullptr, nullptr,
                            LockType::Delayed);
  });
}

void Page::OnButtonGuildDescEdit() {
  auto guild = GuildManager::GuildData();
  auto popup = UI_::OpenPopUp<UiPopupTextInput>();
  // The setters below are chained on the popup, so there must be one.
  if (!popup) return;
  const std::string notice = guild ? guild->notice : std::string();
  popup->SetAutoClose(true)
      .SetTitle(ToLocalize(101695))
      .SetContentTitle(ToLocalize(101694))
      .SetContentFirstText(notice.empty() ? ToLocalize(101694) : Widgets::EscapeMarkup(notice))
      .SetCenterButtonText(ToLocalize(101673))
      .SetContentLimit(Zov::Table::Manager::game_config.GetInt("GUILD_NOTICE_LIMIT"))
      .SetOnClickCenterButton([](const std::string& text) {
        // Sends the entered text as it is; escaping and word filter are applied when SetContent
        // displays it. The page is not captured, and the new notice shows once the guild record
        // changes.
        Net::Web::Manager::Send(std::make_shared<W::GuildEditAdNotice>(2, text), nullptr, nullptr, nullptr,
                                LockType::Delayed);
      });
}

// The page opens only after the server has answered with success, so its SetContent can work from
// the war status just received. On failure the player stays here.
void Page::OnClickGuildBattle() {
  Zov::Scene::Ui::SendFor(*this,
      std::make_shared<W::GuildWarStatus>(),
      [](W::GuildWarStatus& call) {
        if (!call.IsSuccess()) return;
        using Zov::Scene::Ui::Content::Guild::GuildBattle::UiGuildBattle;
        if (auto page = UI_::OpenContent<UiGuildBattle>(ToLocalize(UiGuildBattle::kTextTitle))) page->SetContent();
      },
      nullptr, nullptr, LockType::Delayed);
}

// Needs no request first and opens straight away.
void Page::OnClickGuildBuilding() {
  using Zov::Scene::Ui::Content::Guild::GuildBuilding::UiGuildBuilding;
  if (auto page = UI_::OpenContent<UiGuildBuilding>(ToLocalize(102246))) page->SetContent(Engine::Vector3(0, 0, 0));
}

// Tested against the stored planet list. With no planet the player gets a message instead of an
// empty page.
void Page::OnClickGuildOccupationPlanet() {
  auto planets = GuildManager::GuildOccupationPlanetList();
  if (!planets || planets->planet_key_list.empty()) {
    Zov::UI::ShowToastMessage(ToLocalize(105325));
    return;
  }
  using Zov::Scene::Ui::Content::Guild::GuildOccupationPlanet::UiGuildOccupationPlanet;
  if (auto page = UI_::OpenContent<UiGuildOccupationPlanet>(ToLocalize(UiGuildOccupationPlanet::kTextTitle))) {
    page->SetContens();
  }
}

// Uses the caption of the button, 101293, as the page title.
void Page::OnClickGuildResearchDonation() { OpenNamed(kGuildResearch, 101293); }

// Runs the mission shortcut with the value "accept" instead of opening a page class itself.
void Page::OnClickGuildMission() {
  ZOV_CALL_SEAM(Zov::Data::Local::LocalSeamsOf().RunShortcutNodeSetTo, std::string(kNodeGuildMission), std::string("accept"));
}

void Page::OnClickGuildDailyMission() {
  // Before the check time has passed the tap does nothing, and no message is shown from here.
  if (!GuildManager::IsPassedDailyMissionCheckTime()) return;
  OpenNamed(kGuildDailyQuest, 102593);
}

// Needs an embassy of at least level 1. A missing one comes back as level 0 and gets the same
// message, so `exists` is not looked at.
void Page::OnClickGuildSupport() {
  bool exists = false;
  if (ModuleLevel(Zov::Data::EModuleType::embassy, exists) < 1) {
    Zov::UI::OpenMessageBoxOk(ToLocalize(101392));
    return;
  }
  // The support list is fetched before the page is opened by name; a failed call opens nothing.
  Zov::Scene::Ui::SendFor(*this,
      std::make_shared<W::GuildActionSupportList>(),
      [](W::GuildActionSupportList& call) {
        if (call.IsSuccess()) OpenNamed(kGuildSupport, 101291);
      },
      nullptr, nullptr, LockType::Delayed);
}

// Runs the store shortcut with no follow-up action.
void Page::OnClickGuildStore() {
  ZOV_CALL_SEAM(Zov::Data::Local::LocalSeamsOf().RunShortcutNode, std::string(kNodeGuildStore), false,
                std::function<void()>());
}

// Like the support page: the server's answer comes first, and the page is opened by name only on
// success.
void Page::OnClickGuildKickback() {
  Zov::Scene::Ui::SendFor(*this,
      std::make_shared<W::GuildActionKickbackInfo>(),
      [](W::GuildActionKickbackInfo& call) {
        if (call.IsSuccess()) OpenNamed(kGuildKickback, 103371);
      },
      nullptr, nullptr, LockType::Delayed);
}

// Guild mail depends on the command centre's level. With 10 required, level 9 gets a message that
// names the 10, while level 10 goes on to the messenger.
void Page::OnClickBottomGuildMail() {
  bool exists = false;
  const int32_t level = ModuleLevel(Zov::Data::EModuleType::commandcenter, exists);
  const int32_t needed = Zov::Table::Manager::game_config.GetInt("GUILD_ALL_MAIL_LEVEL");
  if (exists && level < needed) {
    Zov::UI::ShowToastMessage(Zov::Text::Format(ToLocalize(102181), needed));
    return;
  }
  // The value "GUILD" goes to the messenger shortcut along with its node name.
  ZOV_CALL_SEAM(Zov::Data::Local::LocalSeamsOf().RunShortcutNodeSetTo, std::string(kNodeMessenger), std::string("GUILD"));
}

// Unlike the notice button, this one stays visible without the right, so the right is tested at
// the tap and a message explains the refusal.
void Page::OnClickBottomGuildInvite() {
  if (!HasPermission(GuildPermission::INVITE_MEMBER)) {
    Zov::UI::ShowToastMessage(ToLocalize(102918));
    return;
  }
  UI_::OpenContent<GuildInvite::UiGuildInviteAbleList>(ToLocalize(GuildInvite::UiGuildInviteAbleList::kTextTitle));
}

// The member list is requested anew at each tap, and the member page is opened from the answer
// through OnGuildMembers.
void Page::OnClickBottomGuildMember() {
  Engine::Ref<Page> self(this);
  Zov::Scene::Ui::SendFor(*this,
      std::make_shared<W::GuildMember>(MyGuildId()),
      [self](W::GuildMember& call) {
        if (call.IsSuccess()) self->OnGuildMembers(call.Receive->user_list);
      },
      nullptr, nullptr, LockType::Delayed);
}

// Pairs the members from the answer with the guild as stored at that moment, and hands both to the
// page if it opened.
void Page::OnGuildMembers(const std::vector<Zov::Data::Source::Packet::AccountSummary>& members) {
  using MemberPage = GuildMember::UiGuildMember;
  if (auto page = UI_::OpenContent<MemberPage>(ToLocalize(MemberPage::kTextTitle))) {
    page->SetContent(GuildManager::GuildData(), members);
  }
}

// Opens without a permission test at this point.
void Page::OnClickBottomGuildOption() {
  UI_::OpenContent<UiGuildManagement>(ToLocalize(UiGuildManagement::kTextTitle));
}

// Called through the message registered at the top, with the help list chosen by the page's own
// key.
void Page::OnClickContentPageRightTopButton() { UI_::OpenHelpList(kHelpListKey); }

// Names each widget reference of the page after those of the base class, in the order used by the
// registration and the copy constructor, which makes the three lists easy to compare.
void Page::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(spriteEmblem);
  v(labelName);
  v(labelTerraformingTitle);
  v(labelPowerTitle);
  v(labelPowerValue);
  v(labelMasterTitle);
  v(labelMasterValue);
  v(labelMemberTitle);
  v(labelMemberValue);
  v(labelNationTitle);
  v(labelNationValue);
  v(spriteFlag);
  v(labelLanguageTitle);
  v(labelLanguageValue);
  v(buttonAppointment);
  v(labelAppointment);
  v(labelNotice);
  v(buttonNoticeEdit);
  v(labelNoticeEdit);
  v(buttonRecord);
  v(labelRecordText);
  v(labelRecordTime);
  v(scrollviewRecorded);
  v(frameRecorded);
  v(widgetMenu);
  v(buttonBattle);
  v(buttonBuilding);
  v(buttonPlanet);
  v(buttonResearch);
  v(buttonMission);
  v(buttonDailyMission);
  v(labelBattle);
  v(labelBuilding);
  v(labelBuildingCount);
  v(labelPlanet);
  v(labelPlanetCount);
  v(labelResearch);
  v(labelMission);
  v(labelDailyMission);
  v(reddotBattle);
  v(reddotPlanet);
  v(reddotResearch);
  v(reddotMission);
  v(reddotDailyMission);
  v(widgetCloseRecorded);
  v(buttonCloseRecorded);
  v(labelCloseRecorded);
  v(widgetBottomMenu);
  v(buttonSupport);
  v(buttonKickback);
  v(buttonStore);
  v(labelSupport);
  v(labelKickback);
  v(labelStore);
  v(reddotSupport);
  v(reddotKickback);
  v(reddotStore);
  v(buttonMail);
  v(buttonInvite);
  v(buttonMember);
  v(buttonOption);
  v(labelMail);
  v(labelInvite);
  v(labelMember);
  v(labelOption);
  v(reddotMember);
}

}  // namespace Zov::Scene::Ui::Content::Guild::GuildMain
