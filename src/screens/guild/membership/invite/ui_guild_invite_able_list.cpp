// The invitation page, its two-player lines and the player popup.
#include "screens/guild/membership/invite/ui_guild_invite_able_list.h"

#include <algorithm>
#include <utility>

#include "core/time/timer.h"
#include "core/ui/ui_seam.h"
#include "core/util/text/string_utility.h"
#include "core/util/text/text_parser.h"
#include "data/records/account_records.h"
#include "data/records/record_context.h"
#include "data/state/base/inventory_targets.h"
#include "data/state/social/guild_targets.h"
#include "data/store/account_state.h"
#include "data/store/categories/commander.h"
#include "data/store/categories/common.h"
#include "data/store/categories/guild.h"
#include "data/store/local/local_seams.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "net/protocol/commander/commander_calls.h"
#include "net/protocol/common/common_calls.h"
#include "net/protocol/guild/guild_action_calls.h"
#include "net/protocol/guild/guild_management_calls.h"
#include "net/protocol/guild/guild_membership_calls.h"
#include "net/web_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/seam.h"
#include "platform/engine/template.h"
#include "platform/widgets/box_collider.h"
#include "platform/widgets/label.h"
#include "platform/widgets/player_text.h"
#include "platform/widgets/sprite.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_input.h"
#include "ui/widgets/icons/ui_icon_profile.h"
#include "ui/widgets/payment.h"
#include "screens/guild/membership/membership_seams.h"
#include "ui/framework/send_then.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::Guild::GuildInvite {

namespace {

using Zov::Extension::ToLocalize;
namespace X = Zov::Scene::Ui::Extension;
namespace W = Zov::Net::Web::Protocol;
namespace T = Zov::Data::Target;
using Context = Zov::Data::Source::Packet::RecordContext;
using Line = FrameUserInformationTwoPeople;
using UserPopup = UiPopupUserInformation;
using InvitePage = UiGuildInviteAbleList;
using NoticePopup = UiPopupEditInviteNotice;
using Location = DevKit_::ScrollView_::ElementScrollView::Location;

// Runs the guild invitation page: a scroll list of recommended players shown two to a line, a
// search by name, and a paid advertisement. Pressing a player opens a popup with three actions,
// which copies what it needs, closes, and then acts. The page does not take the recommended list
// from its own request; a bound event calls the refresh, which rebuilds the rows from the stored
// list. _searchState decides whether the rows show that list or the single search result. The
// advertisement popup edits the saved text and sends it, then reports the new count to the page so
// that its price follows.
constexpr const char* kCommanderOther = "Zov.Scene.Ui.Content.Commander.UiCommanderOther";
constexpr const char* kNodeCommander = "Zov.Shortcut.Node.OpenUiCommander";

// Registers the four classes during static initialisation; the bool only gives the lambda a place
// to run. The keys are written by hand, so each string has to stay paired with its member.
const bool kInviteTypes = [] {
  Engine::TemplateTypes::Register<Line>(Line::FullName)
      .Field("widgetSlots", &Line::widgetSlots)
      .Field("iconProfiles", &Line::iconProfiles)
      .Field("labelNames", &Line::labelNames)
      .Field("labelPowerTitles", &Line::labelPowerTitles)
      .Field("labelPowers", &Line::labelPowers)
      .Field("labelLanguages", &Line::labelLanguages)
      .Field("spriteFlags", &Line::spriteFlags)
      .Field("buttonOpens", &Line::buttonOpens);
  Engine::TemplateTypes::Register<UserPopup>(UserPopup::FullName)
      .Inherits<PopupContent>()
      .Field("iconProfile", &UserPopup::iconProfile)
      .Field("labelName", &UserPopup::labelName)
      .Field("buttonLeft", &UserPopup::buttonLeft)
      .Field("buttonCenter", &UserPopup::buttonCenter)
      .Field("buttonRight", &UserPopup::buttonRight)
      .Field("labelLeft", &UserPopup::labelLeft)
      .Field("labelCenter", &UserPopup::labelCenter)
      .Field("labelRight", &UserPopup::labelRight);
  Engine::TemplateTypes::Register<NoticePopup>(NoticePopup::FullName)
      .Inherits<PopupContent>()
      .Field("buttonClose", &NoticePopup::buttonClose)
      .Field("labelTitle", &NoticePopup::labelTitle)
      .Field("labelDesc", &NoticePopup::labelDesc)
      .Field("input", &NoticePopup::input)
      .Field("labelContent", &NoticePopup::labelContent)
      .Field("buttonEditOrSave", &NoticePopup::buttonEditOrSave)
      .Field("labelEditOrSave", &NoticePopup::labelEditOrSave)
      .Field("buttonSend", &NoticePopup::buttonSend)
      .Field("labelSend", &NoticePopup::labelSend)
      .Field("labelPrice", &NoticePopup::labelPrice);
  Engine::TemplateTypes::Register<InvitePage>(InvitePage::FullName)
      .Inherits<Zov::Scene::Ui::UiPageForZov>()
      .Field("lineTemplate", &InvitePage::lineTemplate)
      .Field("buttonSearch", &InvitePage::buttonSearch)
      .Field("labelSearch", &InvitePage::labelSearch)
      .Field("inputSearch", &InvitePage::inputSearch)
      .Field("labelListTitle", &InvitePage::labelListTitle)
      .Field("buttonRefresh", &InvitePage::buttonRefresh)
      .Field("scrollview", &InvitePage::scrollview)
      .Field("labelEmpty", &InvitePage::labelEmpty)
      .Field("buttonAdvertise", &InvitePage::buttonAdvertise)
      .Field("labelAdvertise", &InvitePage::labelAdvertise)
      .Field("labelPrice", &InvitePage::labelPrice);
  return true;
}();

template <class C>
void InviteShow(const Engine::Ref<C>& component, bool active) {
  if (component) component->sceneObject()->SetActive(active);
}

// Gives an empty reference past the end of the list, so a line template with fewer widgets than
// two players need is still filled without reading out of bounds.
template <class C>
Engine::Ref<C> InviteAt(const std::vector<Engine::Ref<C>>& list, size_t index) {
  return index < list.size() ? list[index] : Engine::Ref<C>();
}

// Reads the same three config values that the page stores in InitializePage, and shares
// AdvertisementPrice with it, so page and popup reach the same price for the same count.
int64_t InvitePriceFor(int64_t count) {
  const auto& config = Zov::Table::Manager::game_config;
  return AdvertisementPrice(config.GetInt("GUILD_JOIN_CHAT_CREDITS"), config.GetInt("GUILD_JOIN_CHAT_CREDITS_UP"),
                            config.GetInt("GUILD_JOIN_CHAT_CREDITS_MAX"), count);
}

std::string InvitePRString() {
  auto info = Zov::Data::Manager::Guild::GuildPRInfo();
  return info ? info->GetPRString() : std::string();
}

void InviteRefreshRecommended() {
  if (auto list = Zov::Data::Manager::Guild::GuildUserInvitRecommendList()) list->SendRefresh();
}

}  // namespace

// The price grows by one step per advertisement already counted and stops at the cap. With base
// 100, step 50 and cap 300, a count of 0 costs 100, a count of 3 costs 250, and a count of 5 would
// be 350 but costs 300.
int64_t AdvertisementPrice(int64_t base, int64_t step, int64_t cap, int64_t count) {
  return std::min(base + step * count, cap);
}

// ---- line ----

Line::FrameUserInformationTwoPeople() = default;

// Copies the widget lists only. The players and the _activated mark are not taken over, so a
// copied line sets up its own titles at its first SetData.
Line::FrameUserInformationTwoPeople(const FrameUserInformationTwoPeople& other)
    : IScrollViewItem(other), widgetSlots(other.widgetSlots), iconProfiles(other.iconProfiles),
      labelNames(other.labelNames), labelPowerTitles(other.labelPowerTitles), labelPowers(other.labelPowers),
      labelLanguages(other.labelLanguages), spriteFlags(other.spriteFlags), buttonOpens(other.buttonOpens) {}

Line::~FrameUserInformationTwoPeople() = default;

// Fills a line with up to two players. The scroll list may hand the same line over again for
// another row, so everything that depends on the players is written on each call, while the fixed
// power titles are set only the first time.
Line& Line::SetData(const std::vector<AccountSummary>& users) {
  if (!_activated) {
    _activated = true;
    for (const auto& label : labelPowerTitles) X::SetLocalized(label, 101925);
  }
  _userInformations = users;
  // Both halves are hidden first and only the used ones come back. Without this, a line that
  // showed two players and now gets one would keep the old second player.
  for (const auto& slot : widgetSlots) {
    if (slot) slot->SetActive(false);
  }
  // The index serves all the widget lists, so entry i of each list has to belong to the same half
  // of the line. Players beyond the second are ignored.
  for (size_t i = 0; i < users.size() && i < 2; ++i) {
    const AccountSummary& user = users[i];
    if (auto slot = InviteAt(widgetSlots, i)) slot->SetActive(true);
    if (auto icon = InviteAt(iconProfiles, i)) icon->Set(user.profile_image);
    X::SetText(InviteAt(labelNames, i), Widgets::EscapeMarkup(user.name));
    X::SetText(InviteAt(labelPowers, i), std::to_string(user.force_value));
    X::SetText(InviteAt(labelLanguages, i), Widgets::EscapeMarkup(user.language));
    X::SetIconFlag(InviteAt(spriteFlags, i), user.nation);
    // The handler owns a copy of the player, because the users list belongs to the caller and may
    // be gone by the time of the click.
    X::SetClickEvent(InviteAt(buttonOpens, i), [user] {
      if (auto popup = UI_::OpenPopUp<UiPopupUserInformation>(false, true)) popup->SetUser(user);
    });
  }
  return *this;
}

void Line::VisitReferences(Engine::ReferenceVisitor& v) {
  IScrollViewItem::VisitReferences(v);
  for (auto& o : widgetSlots) v(o);
  for (auto& o : iconProfiles) v(o);
  for (auto& o : labelNames) v(o);
  for (auto& o : labelPowerTitles) v(o);
  for (auto& o : labelPowers) v(o);
  for (auto& o : labelLanguages) v(o);
  for (auto& o : spriteFlags) v(o);
  for (auto& o : buttonOpens) v(o);
}

// ---- player popup ----

UserPopup::UiPopupUserInformation() : _userInformation(std::make_unique<AccountSummary>()) {}

// The player record is held by a unique_ptr, so it cannot be shared: each copy gets an empty one
// of its own. The pointer is therefore set from construction on, and the other methods use it
// without a check.
UserPopup::UiPopupUserInformation(const UiPopupUserInformation& other)
    : PopupContent(other), iconProfile(other.iconProfile), labelName(other.labelName), buttonLeft(other.buttonLeft),
      buttonCenter(other.buttonCenter), buttonRight(other.buttonRight), labelLeft(other.labelLeft),
      labelCenter(other.labelCenter), labelRight(other.labelRight), _userInformation(std::make_unique<AccountSummary>()) {}

UserPopup::~UiPopupUserInformation() = default;

// The handlers are set once and read the player at the click, so SetUser can change the player
// without binding them again.
void UserPopup::InitializePage() {
  PopupContent::InitializePage();
  Engine::Ref<UserPopup> self(this);
  X::SetLocalized(labelLeft, 103027);
  X::SetLocalized(labelCenter, 101302);
  X::SetLocalized(labelRight, 100765);
  X::SetClickEvent(buttonLeft, [self] { if (self) self->Information(); });
  X::SetClickEvent(buttonCenter, [self] { if (self) self->Invite(); });
  X::SetClickEvent(buttonRight, [self] { if (self) self->Mail(); });
}

UserPopup& UserPopup::SetUser(const AccountSummary& user) {
  *_userInformation = user;
  X::SetText(labelName, Widgets::EscapeMarkup(user.name));
  if (iconProfile) iconProfile->Set(user.profile_image);
  return *this;
}

// The account id is copied before closing, because a closed popup may be filled with another
// player while the request is still on its way.
void UserPopup::Information() {
  const std::string accountId = _userInformation->account_id;
  // The other commander's page opens after this popup has closed.
  const auto beneath = Zov::Scene::Ui::OpeningBeneath(*this);
  Close();
  // The player's own entry goes to the own commander page through a shortcut node and needs no
  // request. Anyone else's data is fetched first, and the page opens only if that succeeds.
  if (Context::IsMe(accountId)) {
    ZOV_CALL_SEAM(Zov::Data::Local::LocalSeamsOf().RunShortcutNode, std::string(kNodeCommander), false,
                  std::function<void()>());
    return;
  }
  Zov::Scene::Ui::SendFor(beneath,
      std::make_shared<W::CommanderOtherInformation>(accountId),
      [](W::CommanderOtherInformation& call) {
        if (!call.IsSuccess()) return;
        // The page is found by its class name, so this code needs no header of the commander
        // screens. If the name is not registered, nothing opens.
        if (auto page = UI_::FrameClassByName(kCommanderOther)) UI_::OpenContent(*page, UI_::ContentDataOf());
      },
      nullptr, nullptr, LockType::Delayed);
}

// Takes a full copy of the player before closing, since the answer needs the account's name for
// the toast long after the popup has let go of it.
void UserPopup::Invite() {
  const AccountSummary user = *_userInformation;
  // The invitation's toast shows after this popup has closed, whatever is
  // open by then.
  const auto beneath = Zov::Scene::Ui::OpeningBeneath(*this);
  Close();
  Zov::Scene::Ui::SendThen(beneath,
      std::make_shared<W::GuildInvite>(user.account_id),
      [user](W::GuildInvite& call, const Vantel::Framework::UI::Opening&) {
        if (!call.IsSuccess()) return;
        // A direct join has a fixed text. Otherwise the name is put into text 300047, escaped
        // first because a player chose it and the toast text may carry markup.
        if (call.Receive->direct_join) {
          Zov::UI::ShowToastMessage(ToLocalize(102109));
        } else {
          Zov::Utility::TextParser::Params params;
          params["user_name"] = Widgets::EscapeMarkup(user.name);
          Zov::UI::ShowToastMessage(Zov::Utility::TextParser::TextParser::ParseParam(ToLocalize(300047), params, false).Text);
        }
        // Reached only after a successful invitation, so that the list is asked for again; a
        // failed one returns earlier and leaves the list alone.
        InviteRefreshRecommended();
      });
}

void UserPopup::Mail() {
  // The block check comes before Close, so the popup stays open under the toast and the other two
  // actions remain within reach.
  if (Zov::Data::Manager::Commander::IsBlockByAccoutId(_userInformation->account_id)) {
    Zov::UI::ShowToastMessage(ToLocalize(103251));
    return;
  }
  const AccountSummary user = *_userInformation;
  Close();
  OpenSendMessenger(user.name, user.account_id);
}

void UserPopup::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(iconProfile);
  v(labelName);
  v(buttonLeft);
  v(buttonCenter);
  v(buttonRight);
  v(labelLeft);
  v(labelCenter);
  v(labelRight);
}

// ---- page ----

InvitePage::UiGuildInviteAbleList() : _searchResult(std::make_unique<AccountSummary>()) {}

// Takes over the widget references and gives the copy its own empty search result. The timer, its
// subscription and the cached prices are left out, so they are not shared between pages.
InvitePage::UiGuildInviteAbleList(const UiGuildInviteAbleList& other)
    : UiPageForZov(other), IScrollViewController(other), lineTemplate(other.lineTemplate),
      buttonSearch(other.buttonSearch), labelSearch(other.labelSearch), inputSearch(other.inputSearch),
      labelListTitle(other.labelListTitle), buttonRefresh(other.buttonRefresh), scrollview(other.scrollview),
      labelEmpty(other.labelEmpty), buttonAdvertise(other.buttonAdvertise), labelAdvertise(other.labelAdvertise),
      labelPrice(other.labelPrice), _searchResult(std::make_unique<AccountSummary>()) {}

// The scroll view was given this page as its controller in InitializePage and must not keep
// pointing at it. The timer subscription is dropped as well.
InvitePage::~UiGuildInviteAbleList() {
  if (scrollview) scrollview->SetController(nullptr);
  _disposable.Dispose();
}

void InvitePage::InitializePage() {
  UiPageForZov::InitializePage();
  X::SetLocalized(labelSearch, 101690);
  X::SetLocalized(labelListTitle, 103425);
  X::SetLocalized(labelAdvertise, 103294);
  X::SetLocalized(labelEmpty, 104028);
  InviteShow(labelEmpty, false);
  // The three price values are read once and kept, so that ShowPrice needs only the count. This
  // has to happen before OnOpen, whose answer already shows a price.
  const auto& config = Zov::Table::Manager::game_config;
  _priceBase = config.GetInt("GUILD_JOIN_CHAT_CREDITS");
  _priceStep = config.GetInt("GUILD_JOIN_CHAT_CREDITS_UP");
  _priceCap = config.GetInt("GUILD_JOIN_CHAT_CREDITS_MAX");
  Engine::Ref<InvitePage> self(this);
  X::SetClickEvent(buttonSearch, [self] { if (self) self->OnClickSearch(); });
  X::SetClickEvent(buttonRefresh, [self] { if (self) self->OnClickRefresh(); });
  X::SetClickEvent(buttonAdvertise, [self] { if (self) self->OnClickAdvertise(); });
  // The template line serves only as the pattern for the rows and is hidden itself.
  if (lineTemplate) lineTemplate->sceneObject()->SetActive(false);
  if (scrollview) scrollview->Initialize(this);
  // This is the way recommended players reach the list: OnOpen, the refresh button and an
  // invitation merely ask for them, and this event triggers the rebuild.
  EventHandlerExtensions::BindEvent<T::DataGuildUserInvitRecommendList>(
      Engine::Ref<UiFrame>(this), [self](const auto& list) { if (self) self->RefreshByUserInvitRecommendList(list); },
      EventBind::OpenAndClose);
}

int64_t InvitePage::Price(int64_t count) const { return AdvertisementPrice(_priceBase, _priceStep, _priceCap, count); }

void InvitePage::ShowPrice(int64_t count) {
  const int64_t price = Price(count);
  Zov::Scene::Ui::ExtensionUILabel::SetPriceText<Zov::Scene::Ui::PaymentGold>(labelPrice, price);
  Zov::Scene::Ui::ExtensionUILabel::SetPriceTextColor<Zov::Scene::Ui::PaymentGold>(labelPrice, price);
}

// Sends two independent requests. The price label is written when the count arrives, and the
// players appear through the event bound in InitializePage, so neither waits for the other.
void InvitePage::OnOpen() {
  UiPageForZov::OnOpen();
  Engine::Ref<InvitePage> self(this);
  Zov::Scene::Ui::SendFor(*this,
      std::make_shared<W::GuildPRCount>(),
      [self](W::GuildPRCount& call) {
        if (call.IsSuccess()) self->ShowPrice(call.Receive->pr_count);
      },
      nullptr, nullptr, LockType::Delayed);
  InviteRefreshRecommended();
}

// The subscription that would remove the grey is disposed here, so the button has to be restored
// by hand; otherwise it would still be grey at the next opening.
void InvitePage::OnClose() {
  // The cooldown ends with the page: opened again, the refresh is ready.
  if (_refreshTimer) _refreshTimer->Stop();
  _refreshTimer.reset();
  _disposable.Dispose();
  if (buttonRefresh) buttonRefresh->SetGrayScaler(false);
  UiPageForZov::OnClose();
}

std::vector<AccountSummary> InvitePage::Recommended() const {
  auto list = Zov::Data::Manager::Guild::GuildUserInvitRecommendList();
  return list ? list->userList() : std::vector<AccountSummary>{};
}

// A new recommended list ends a search: the found player gives way to the list. The argument is
// not used because the build reads the stored list through Recommended.
void InvitePage::RefreshByUserInvitRecommendList(const std::shared_ptr<T::DataGuildUserInvitRecommendList>&) {
  _searchState = false;
  if (scrollview) scrollview->BuildAndRefresh(Location::None);
}

// Pushes the same template once per row; only the number of entries and their type matter here,
// and OnUpdateScrollViewInstance fills in the players. A search result takes exactly one row, so
// the empty text is hidden for it.
void InvitePage::OnBuildScrollViewData(std::vector<Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>>& buildMeta) {
  if (!lineTemplate) return;
  const Engine::Ref<DevKit_::ScrollView_::IScrollViewItem> line(lineTemplate.Get());
  if (_searchState) {
    InviteShow(labelEmpty, false);
    buildMeta.push_back(line);
    return;
  }
  const auto users = Recommended();
  InviteShow(labelEmpty, users.empty());
  // Rounds up to whole lines: 5 players give (5 + 1) / 2 = 3 rows, 4 give 2, and none gives 0.
  for (size_t i = 0; i < (users.size() + 1) / 2; ++i) buildMeta.push_back(line);
}

// Turns a row number into its players: row 1 starts at player 2. Of 5 players, row 2 starts at
// player 4 and has no partner, so the pair holds one entry and SetData leaves the second half
// hidden.
void InvitePage::OnUpdateScrollViewInstance(int index, const Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>& item) {
  auto line = item.As<Line>();
  if (!line || index < 0) return;
  if (_searchState) {
    line->SetData({*_searchResult});
    return;
  }
  const auto users = Recommended();
  const auto first = static_cast<size_t>(index) * 2;
  // The list is read afresh for each row and may be shorter than when the rows were built, so a
  // row past its end is skipped.
  if (first >= users.size()) return;
  std::vector<AccountSummary> pair{users[first]};
  if (first + 1 < users.size()) pair.push_back(users[first + 1]);
  line->SetData(pair);
}

// A blank name sends nothing. While a request is under way, and after one that fails or finds
// nobody, the current list stays as it is.
void InvitePage::OnClickSearch() {
  const std::string name = inputSearch ? inputSearch->Value() : std::string();
  if (Zov::Utility::String::StringExtentions::IsNullOrWhiteSpace(name)) return;
  Engine::Ref<InvitePage> self(this);
  Zov::Scene::Ui::SendFor(*this,
      std::make_shared<W::CommonUserFind>(name, true),
      [self](W::CommonUserFind& call) {
        if (!call.IsSuccess()) return;
        if (!call.Receive->user_info) {
          Zov::UI::ShowToastMessage(ToLocalize(103299));
          return;
        }
        *self->_searchResult = *call.Receive->user_info;
        // The result and this mark must both be set before the rebuild: the mark makes it build
        // one row, and the result fills that row.
        self->_searchState = true;
        if (self->scrollview) self->scrollview->BuildAndRefresh(Location::None);
      },
      nullptr, nullptr, LockType::Delayed);
}

// Starts the cooldown over and asks for the next page of players, whereas opening the page and
// inviting use SendRefresh.
void InvitePage::OnClickRefresh() {
  const int32_t cooldown = Zov::Table::Manager::game_config.GetInt("REFERSH_TOUCH_TIME");
  // The old timer and its subscription go before a new one is made, so an earlier cooldown running
  // out cannot remove the grey from the button during the new one.
  if (_refreshTimer) _refreshTimer->Stop();
  _disposable.Dispose();
  _refreshTimer = Vantel::Utility::Timer::CreateFromSeconds(int64_t{cooldown}, int64_t{0}, false);
  Engine::Ref<InvitePage> self(this);
  if (_refreshTimer) {
    // Subscribing comes before Start, so that the end cannot be missed however short the cooldown
    // is.
    _disposable = _refreshTimer->ObservableOnEnd().Subscribe([self](const Vantel::Utility::ITimerPtr&) {
      if (self && self->buttonRefresh) self->buttonRefresh->SetGrayScaler(false);
    });
    _refreshTimer->Start();
  }
  if (buttonRefresh) buttonRefresh->SetGrayScaler(true);
  if (auto list = Zov::Data::Manager::Guild::GuildUserInvitRecommendList()) list->SendNextPage();
}

// The popup opens only after the count request has succeeded. It gets a callback that passes the
// count after a sent advertisement to ShowPrice, which keeps the price on the page in step.
void InvitePage::OnClickAdvertise() {
  Engine::Ref<InvitePage> self(this);
  Zov::Scene::Ui::SendFor(*this,
      std::make_shared<W::GuildPRCount>(),
      [self](W::GuildPRCount& call) {
        if (!call.IsSuccess()) return;
        auto popup = UI_::OpenPopUp<UiPopupEditInviteNotice>(false, true);
        if (!popup) return;
        popup->SetContent([self](int32_t count) {
          if (self) self->ShowPrice(count);
        });
      },
      nullptr, nullptr, LockType::Delayed);
}

// ---- advertisement popup ----

NoticePopup::UiPopupEditInviteNotice(const UiPopupEditInviteNotice& other)
    : PopupContent(other), buttonClose(other.buttonClose), labelTitle(other.labelTitle), labelDesc(other.labelDesc),
      input(other.input), labelContent(other.labelContent), buttonEditOrSave(other.buttonEditOrSave),
      labelEditOrSave(other.labelEditOrSave), buttonSend(other.buttonSend), labelSend(other.labelSend),
      labelPrice(other.labelPrice) {}

// Sets up what stays the same across openings. The send button is bound in SetContent instead,
// next to the callback it depends on.
void NoticePopup::InitializePage() {
  PopupContent::InitializePage();
  X::SetLocalized(labelTitle, 103294);
  X::SetLocalized(labelDesc, 103295);
  X::SetLocalized(labelSend, 103294);
  Engine::Ref<NoticePopup> self(this);
  X::SetClickEvent(buttonClose, [self] { if (self) self->Close(); });
  X::SetClickEvent(buttonEditOrSave, [self] { if (self) self->OnClickEditOrSave(); });
  EventHandlerExtensions::BindEvent<T::Guild>(
      Engine::Ref<UiFrame>(this),
      [self](const std::shared_ptr<T::Guild>& guild) {
        // An edit under way keeps its text.
        if (!self || !self->input || !guild) return;
        // A focused input belongs to the player and a disabled one is left alone; in both cases
        // the incoming guild data does not overwrite the text.
        if (self->input->IsFocus() || !self->input->enabled()) return;
        self->input->SetValue(guild->ad, false);
      },
      EventBind::OpenAndClose);
}

// Without advertisement info the count is taken as 0, which gives the base price, or the cap if
// that is lower.
int64_t NoticePopup::Price() const {
  auto info = Zov::Data::Manager::Guild::GuildPRInfo();
  return InvitePriceFor(info ? info->pr_count : 0);
}

// Has to be called after opening: it stores the callback, returns the button to its edit state and
// shows price and saved text. A missing cash record counts as too little gold, so the price is
// then red.
void NoticePopup::SetContent(std::function<void(int32_t)> onSent) {
  _onSent = std::move(onSent);
  RefreshEditOrSaveButton(ButtonState::Edit);
  const int64_t price = Price();
  auto cash = Zov::Data::Manager::Common::Cash();
  const bool short_ = !cash || !cash->IsEnough(price);
  X::SetText(labelPrice, (short_ ? "[FF0000FF]" : "[F2B135FF]") + std::to_string(price) + "[-]");
  if (input) {
    input->MaxCharacterCount(Zov::Table::Manager::game_config.GetInt("GUILD_INVITE_CHAT_TEXT_LIMIT"));
    // Text typed at an earlier opening and never saved would not be sent:
    // an empty input shows the saved text, the one Send sends.
    input->SetValue("", false);
    input->DefaultText(InvitePRString());
  }
  Engine::Ref<NoticePopup> self(this);
  X::SetClickEvent(buttonSend, [self] { if (self) self->OnClickSend(); });
}

// The state names what the next press will do, so Save means that editing is under way. Outside
// editing the collider is off and touches do not reach the input, which keeps the text read-only.
void NoticePopup::RefreshEditOrSaveButton(ButtonState state) {
  buttonState = state;
  const bool editing = state == ButtonState::Save;
  X::SetLocalized(labelEditOrSave, editing ? 102519 : 101921);
  if (input) {
    if (auto collider = input->sceneObject()->GetComponent<Widgets::BoxCollider>()) collider->enabled(editing);
    input->IsSelectAllOnFocus(editing);
  }
}

// The first press only unlocks the input; the second sends its text. The button does not go back
// to Edit at the press but in the last callback of the request.
void NoticePopup::OnClickEditOrSave() {
  if (buttonState == ButtonState::Edit) {
    RefreshEditOrSaveButton(ButtonState::Save);
    return;
  }
  Engine::Ref<NoticePopup> self(this);
  Zov::Scene::Ui::SendThen(Vantel::Framework::UI::Opening::Of(*this),
      std::make_shared<W::GuildChangePRText>(input ? input->Value() : std::string()),
      [](W::GuildChangePRText& call, const Vantel::Framework::UI::Opening&) {
        if (call.IsSuccess()) Zov::UI::ShowToastMessage(ToLocalize(103297));
      },
      nullptr,
      [self](W::GuildChangePRText&) {
        // The text is read from the stored guild info again instead of reusing what was typed, so
        // the default text matches what OnClickSend will send.
        if (self->input) self->input->DefaultText(InvitePRString());
        self->RefreshEditOrSaveButton(ButtonState::Edit);
      });
}

// Works out price and gold again at the press, since both may have changed since SetContent showed
// them. Too little gold leads to the store popup and leaves this one open.
void NoticePopup::OnClickSend() {
  const int64_t price = Price();
  auto cash = Zov::Data::Manager::Common::Cash();
  if (!cash || !cash->IsEnough(price)) {
    UI_::OpenInduceGoldStorePopup(nullptr);
    return;
  }
  // The saved text goes, not what is typed and unsaved.
  const std::string text = InvitePRString();
  // Copied before closing, because the box is answered later and _onSent may by then belong to
  // another opening.
  auto onSent = _onSent;
  // The box's Yes sends after this popup has closed; the page hears the price.
  const auto beneath = Zov::Scene::Ui::OpeningBeneath(*this);
  Close();
  Zov::UI::OpenMessageboxUseGold(
      ToLocalize(103298), price,
      [price, text, onSent, beneath](Result result) {
        // The price captured above is both shown in the box and sent, so the player pays what was
        // agreed to. Any answer but Yes sends nothing, and the popup is closed already.
        if (result != Result::Yes) return;
        Zov::Scene::Ui::SendThen(beneath,
            std::make_shared<W::GuildPRSend>(price, text),
            [](W::GuildPRSend& call, const Vantel::Framework::UI::Opening&) {
              if (call.IsSuccess()) Zov::UI::ShowToastMessage(ToLocalize(104548));
            },
            [onSent](W::GuildPRSend& call) {
              // The new count goes to the page's ShowPrice. With base 100, step 50 and cap 300, a
              // returned count of 2 changes the page's price to 200.
              if (call.IsSuccess() && onSent) onSent(call.Receive->pr_count);
            });
      },
      false, true);
}

void NoticePopup::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(buttonClose);
  v(labelTitle);
  v(labelDesc);
  v(input);
  v(labelContent);
  v(buttonEditOrSave);
  v(labelEditOrSave);
  v(buttonSend);
  v(labelSend);
  v(labelPrice);
}

// Lists the page's widget references; a new one has to be added here, in the copy constructor and
// in the registration at the top.
void InvitePage::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(lineTemplate);
  v(buttonSearch);
  v(labelSearch);
  v(inputSearch);
  v(labelListTitle);
  v(buttonRefresh);
  v(scrollview);
  v(labelEmpty);
  v(buttonAdvertise);
  v(labelAdvertise);
  v(labelPrice);
}

}  // namespace Zov::Scene::Ui::Content::Guild::GuildInvite
