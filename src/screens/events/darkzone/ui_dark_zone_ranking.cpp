/*
 * Draws the dark zone's ranking page: column titles, a scrolling list of ranked commanders and the
 * player's own standing. SetDarkZoneType only sends a request; the page is redrawn by callbacks on
 * the normal and deep ranking data, which store the ranking in _baseRankingData and call
 * RefreshRankingData. That method sorts the entries and hands them to the list, which fills one
 * row per entry. The edition is not kept as a flag but read from the dynamic type of the data.
 * Callbacks are bound from waking to sleeping, while the data lasts until the page closes.
 */
#include "screens/events/popup/reward_group_preview.h"
#include "screens/events/darkzone/ui_dark_zone_ranking.h"

#include <vector>
#include <algorithm>
#include <string>

#include "core/ui/ui_seam.h"
#include "core/util/text/string_format.h"
#include "data/records/council_records.h"
#include "data/records/event_records.h"
#include "data/state/progress/event_center.h"
#include "data/state/social/council_targets.h"
#include "data/state/social/guild_targets.h"
#include "data/state/target_data.h"
#include "data/store/account_state.h"
#include "data/store/categories/commander.h"
#include "data/store/categories/common.h"
#include "data/store/categories/event.h"
#include "data/store/categories/guild.h"
#include "data/store/categories/ranking.h"
#include "data/store/local/local_seams.h"
#include "data/store/manager.h"
#include "data/tables/event_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "net/protocol/commander/commander_calls.h"
#include "net/protocol/event/dark_zone_calls.h"
#include "net/web_manager.h"
#include "platform/engine/messages.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/seam.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/label.h"
#include "platform/widgets/player_text.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/table.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_content_page.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/widgets/icons/ui_icon_profile.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::Event::DarkZone {

namespace {

namespace DT = Zov::Data::Target;
namespace RP = Zov::Data::Source::Packet;
using Zov::Extension::ToLocalize;

constexpr int32_t kDzRankingTextMyRank = 101981, kDzRankingTextRankingTitle = 101543, kDzRankingTextRankingHelp = 100912;
constexpr int32_t kDzRankingTextColumnRank = 101544, kDzRankingTextColumnName = 101674, kDzRankingTextColumnValue = 105034;
constexpr int32_t kDzRankingTextColumnReward = 103304, kDzRankingTextRewards = 101549;
// Both targets are named by string: the node opens the player's own commander, and the page name
// is resolved to a class when another commander is opened.
constexpr const char* kCommanderNode = "Zov.Shortcut.Node.OpenUiCommander";
constexpr const char* kOtherCommanderPage = "Zov.Scene.Ui.Content.Commander.UiCommanderOther";

// Registers the row, the list, the own standing and the page in one static initialiser. A field
// string and its member belong together; a new reference also needs its place in the type's copy
// constructor and VisitReferences.
const bool kDarkZoneRankingTypes = [] {
  using Engine::TemplateTypes;
  using Item = UiFrameRewardRankingListItem;
  using List = UiFrameRewardRankingList;
  using Mine = UiFrameDarkZoneMyUserRanking;
  using Page = UiDarkZoneRanking;
  using Vantel::Framework::UI::UiFrame;
  TemplateTypes::Register<Item>(Item::FullName)
      .Inherits<UiFrame>()
      .Field("labelRank", &Item::labelRank)
      .Field("labelRankSuffix", &Item::labelRankSuffix)
      .Field("labelNickname", &Item::labelNickname)
      .Field("labelGuild", &Item::labelGuild)
      .Field("labelValue", &Item::labelValue)
      .Field("spriteMedalIcon", &Item::spriteMedalIcon)
      .Field("spriteRewardBox", &Item::spriteRewardBox)
      .Field("commanderSlot", &Item::commanderSlot)
      .Field("buttonRow", &Item::buttonRow)
      .Field("buttonReward", &Item::buttonReward);
  TemplateTypes::Register<List>(List::FullName)
      .Inherits<UiFrame>()
      .Field("scrollView", &List::scrollView)
      .Field("table", &List::table)
      .Field("itemTemplate", &List::itemTemplate);
  TemplateTypes::Register<Mine>(Mine::FullName)
      .Inherits<UiFrame>()
      .Field("labelTitle", &Mine::labelTitle)
      .Field("labelRank", &Mine::labelRank)
      .Field("labelRankSuffix", &Mine::labelRankSuffix)
      .Field("labelGuildName", &Mine::labelGuildName)
      .Field("labelNickname", &Mine::labelNickname)
      .Field("labelValue", &Mine::labelValue)
      .Field("spriteMedalIcon", &Mine::spriteMedalIcon)
      .Field("tableRank", &Mine::tableRank)
      .Field("commanderSlot", &Mine::commanderSlot);
  TemplateTypes::Register<Page>(Page::FullName)
      .Inherits<Vantel::Framework::UI::UiPage>()
      .Field("labelColumnRanking", &Page::labelColumnRanking)
      .Field("labelColumnName", &Page::labelColumnName)
      .Field("labelColumnValue", &Page::labelColumnValue)
      .Field("labelColumnReward", &Page::labelColumnReward)
      .Field("uiframeRankList", &Page::uiframeRankList)
      .Field("uiframeMyRank", &Page::uiframeMyRank);
  Engine::Messages::Register<Page>(Zov::Scene::Ui::UiContentPage::kRightTopButtonMessage,
                                   &Page::OnClickContentPageRightTopButton);
  return true;
}();

// Switches the whole scene object on or off, not just the widget, and ignores a part the template
// does not have.
template <class T>
void RankingShow(const Engine::Ref<T>& part, bool show) {
  if (part) part->sceneObject()->SetActive(show);
}

// Returns null for a normal entry. The result serves both as the test for the edition and as the
// way to the server id, which is read from deep entries only.
const RP::RankingDarkZoneDeep* RankingDeepEntry(const RP::BaseRankingDarkZone& entry) {
  return dynamic_cast<const RP::RankingDarkZoneDeep*>(&entry);
}

// The player's name as the own rows show it: a blank after it in both
// editions (as on every row), then "#" with the account's sector for the deep
// edition.
std::string RankingOwnName(bool deep) {
  // The nickname is player text, so markup in it is escaped before the label can interpret it.
  std::string name = Widgets::EscapeMarkup(Zov::Data::Manager::Commander::Nickname()) + " ";
  if (deep) {
    const auto account = Zov::Data::Manager::Common::Account();
    // Without account data the sector is written as "#0".
    name += Zov::Text::Format("#{0}", account ? account->server_id : 0);
  }
  return name;
}

// Gives an empty string when membership data is missing, the guild id is 0 or the guild's own data
// is missing, so callers can put the result straight into a label.
std::string RankingOwnGuild() {
  const auto mine = Zov::Data::Manager::Guild::MyGuild();
  const auto guild = Zov::Data::Manager::Guild::GuildData();
  if (!mine || mine->guild_id == 0 || !guild) return std::string();
  return Widgets::EscapedTag(guild->short_name);
}

}  // namespace

// ---- row ----

UiFrameRewardRankingListItem::UiFrameRewardRankingListItem(const UiFrameRewardRankingListItem& other)
    : UiFrame(other),
      labelRank(other.labelRank),
      labelRankSuffix(other.labelRankSuffix),
      labelNickname(other.labelNickname),
      labelGuild(other.labelGuild),
      labelValue(other.labelValue),
      spriteMedalIcon(other.spriteMedalIcon),
      spriteRewardBox(other.spriteRewardBox),
      commanderSlot(other.commanderSlot),
      buttonRow(other.buttonRow),
      buttonReward(other.buttonReward) {}

UiFrameRewardRankingListItem::~UiFrameRewardRankingListItem() = default;

// Only engine references are visited; the rank, account id and reward values are plain data that
// Set fills in.
void UiFrameRewardRankingListItem::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(labelRank), v(labelRankSuffix), v(labelNickname), v(labelGuild), v(labelValue), v(spriteMedalIcon);
  v(spriteRewardBox), v(commanderSlot), v(buttonRow), v(buttonReward);
}

void UiFrameRewardRankingListItem::Awake() {
  UiFrame::Awake();
  (void)kDarkZoneRankingTypes;
  if (labelRankSuffix) labelRankSuffix->text("th");
  // The handlers are attached once per row and read the row's fields when clicked, so they follow
  // the latest Set without being attached again.
  Engine::Ref<UiFrameRewardRankingListItem> self(this);
  if (buttonRow) {
    Zov::Scene::Ui::Extension::SetClickEvent(buttonRow, [self] {
      if (self) self->OnClickRow();
    });
  }
  if (buttonReward) {
    // The reward preview belongs to the reward centre's screens, by name.
    Zov::Scene::Ui::Extension::SetClickEvent(buttonReward, [self] {
      if (!self) return;
      Popup::OpenRewardGroupPreview(Zov::Extension::ToLocalize(101549),
                                    std::vector<int32_t>{0, 0, 0, 0, _gp2, self->_gp3, self->_rewardGroup},
                                    true);
    });
  }
}

// Fills the row from one entry and keeps what the click handlers need later. isMine comes from the
// list; it switches the colour, the source of name and guild, and what a click on the row opens.
UiFrameRewardRankingListItem& UiFrameRewardRankingListItem::Set(const RP::BaseRankingDarkZone& entry, bool isMine) {
  const auto* deep = RankingDeepEntry(entry);
  const auto account = Zov::Data::Manager::Common::Account();
  _rank = entry.rank;
  _accountId = entry.account_id;
  _isMine = isMine;
  // The server to ask when the row is clicked. Only another player's deep entry brings its own:
  // with the account on server 3, a deep entry from server 7 stores 7, while a normal entry or the
  // player's own stores 3. Without an account the fallback is 0.
  _serverId = isMine || !deep ? (account ? account->server_id : 0) : deep->server_id;
  // Places 1 to 3 show a medal in place of the number; from 4 on the number is shown. Both parts
  // are switched each time, so a second Set leaves nothing over from the first.
  const bool medal = _rank <= 3;
  RankingShow(labelRank, !medal);
  RankingShow(spriteMedalIcon, medal);
  if (medal) {
    Zov::Scene::Ui::Extension::SetIconRankIcon(spriteMedalIcon, _rank);
  } else if (labelRank) {
    labelRank->text(std::to_string(_rank));
  }
  // The box changes at the same border as the medal: rank 3 gets the "03" box, rank 4 the "01"
  // box.
  if (spriteRewardBox) spriteRewardBox->spriteName = _rank < 4 ? "icon_darkzone_box_03" : "icon_darkzone_box_01";
  if (labelValue) labelValue->text(entry.RankingContent());
  // The player's own row is gold, the others white. The channels are divided by 255 because the
  // colour takes fractions: 190 becomes about 0.745. White is written explicitly, so that a row
  // set again does not keep the gold.
  const Engine::Color colour = isMine ? Engine::Color(255 / 255.0f, 190 / 255.0f, 19 / 255.0f, 1.0f) : Engine::Color::white();
  // labelValue is not in this list and keeps the colour it has.
  for (const auto& label : {labelRank, labelRankSuffix, labelNickname, labelGuild}) {
    if (label) label->color = colour;
  }
  if (commanderSlot) commanderSlot->Set(entry.profile_image, entry.SkinAccountId());
  // The own row takes guild and name from the local account data through the same helpers as the
  // own standing, so both show the same text even if the ranking entry holds older values.
  if (isMine) {
    if (labelGuild) labelGuild->text(RankingOwnGuild());
    if (labelNickname) labelNickname->text(RankingOwnName(deep != nullptr));
  } else {
    if (labelGuild) {
      // An empty guild name must skip EscapedTag, so that no tag is built around nothing.
      labelGuild->text(entry.guild_short_name.empty() ? std::string()
                                                      : Widgets::EscapedTag(entry.guild_short_name));
    }
    // Builds the same form as RankingOwnName: a commander "Nova" of server 7 reads "Nova #7" in
    // the deep edition and "Nova " in the normal one.
    std::string name = Widgets::EscapeMarkup(entry.UserOrNPCName()) + " ";
    if (deep) name += Zov::Text::Format("#{0}", deep->server_id);
    if (labelNickname) labelNickname->text(name);
  }
  // The reward tier of the rank: the first band of this edition holding it.
  _rewardGroup = 0;
  // Both reward values are cleared before the search, so a rank outside every band ends with 0 and
  // not with the reward of an earlier entry.
  _gp3 = 0;
  // The same event codes as kDeepCode and kNormalCode in UiDarkZoneMain; they must stay equal for
  // the bands to match the edition.
  const int32_t code = deep ? 115 : 110;
  for (const auto row : Zov::Table::Manager::event_reward_rank.dicData) {
    const auto* band = row.value;
    // Both ends of a band are inclusive: a band from 4 to 10 holds rank 4 and rank 10, and 11
    // needs the next one. Where bands overlap, the break keeps the first in table order.
    if (band && band->EVENT_CODE == code && band->RANK_MIN <= _rank && _rank <= band->RANK_MAX) {
      _rewardGroup = band->REWARD_GROUP;
      _gp3 = band->GP3;
      break;
    }
  }
  return *this;
}

// Opens the commander behind the row: none for an account id containing "npc", the player's own
// through a shortcut node, and another's after a request to that commander's server.
void UiFrameRewardRankingListItem::OnClickRow() {
  if (_accountId.find("npc") != std::string::npos) return;
  if (_isMine) {
    ZOV_CALL_SEAM(Zov::Data::Local::LocalSeamsOf().RunShortcutNode, std::string(kCommanderNode), false,
                  std::function<void()>());
    return;
  }
  auto call = std::make_shared<Zov::Net::Web::Protocol::CommanderOtherInformation>(_accountId);
  call->Send.server_id = _serverId;
  // The page is opened from the answer's callback, not at the click, so the information has been
  // received by then. If the name resolves to no class, nothing opens.
  Zov::Scene::Ui::SendFor(*this, call, nullptr, [](Zov::Net::Web::Protocol::CommanderOtherInformation&) {
    if (auto page = Zov::UI_::FrameClassByName(kOtherCommanderPage)) Zov::UI_::OpenContent(*page, nullptr);
  });
}

// ---- list ----

UiFrameRewardRankingList::UiFrameRewardRankingList(const UiFrameRewardRankingList& other)
    : UiFrame(other), scrollView(other.scrollView), table(other.table), itemTemplate(other.itemTemplate) {}

UiFrameRewardRankingList::~UiFrameRewardRankingList() = default;

// The rows made at run time are held by _rows and not by a template field, so they have to be
// visited through it.
void UiFrameRewardRankingList::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(scrollView), v(table), v(itemTemplate);
  _rows.Visit(v);
}

void UiFrameRewardRankingList::Awake() {
  UiFrame::Awake();
  (void)kDarkZoneRankingTypes;
  // The template is only a pattern for rows; left active, it would show up as an extra, unfilled
  // row.
  if (itemTemplate) itemTemplate->sceneObject()->SetActive(false);
}

// Gives the page access to the list's own widget, whose bottom anchor RefreshRankingData moves.
Engine::Ref<Widgets::Widget> UiFrameRewardRankingList::Widget() const { return GetComponent<Widgets::Widget>(); }

// Builds the rows anew in the order given; sorting is the caller's task. Null entries are skipped
// and take up no row.
UiFrameRewardRankingList& UiFrameRewardRankingList::Set(const std::vector<const RP::BaseRankingDarkZone*>& entries) {
  _rows.Reset(itemTemplate);
  const auto account = Zov::Data::Manager::Common::Account();
  for (const auto* entry : entries) {
    if (!entry) continue;
    // Rows go under the table when the template has one, otherwise directly under this frame.
    auto row = _rows.Next(itemTemplate, table ? table->transform() : transform());
    // Without account data no row counts as the player's own.
    if (row) row->Set(*entry, account && account->IsMe(entry->account_id));
  }
  // Runs once after the loop, because the table can only lay out rows that are already there.
  if (table) table->Reposition();
  return *this;
}

// Resets the rows without asking for new ones; the page uses it on closing and when it holds no
// ranking.
UiFrameRewardRankingList& UiFrameRewardRankingList::SetEmpty() {
  _rows.Reset(itemTemplate);
  return *this;
}

// Moves the list back to its start. The page calls it after Set, so that there is content to
// scroll over.
UiFrameRewardRankingList& UiFrameRewardRankingList::ResetScrollView() {
  if (scrollView) scrollView->ResetPosition();
  return *this;
}

// ---- own standing ----

UiFrameDarkZoneMyUserRanking::UiFrameDarkZoneMyUserRanking(const UiFrameDarkZoneMyUserRanking& other)
    : UiFrame(other),
      labelTitle(other.labelTitle),
      labelRank(other.labelRank),
      labelRankSuffix(other.labelRankSuffix),
      labelGuildName(other.labelGuildName),
      labelNickname(other.labelNickname),
      labelValue(other.labelValue),
      spriteMedalIcon(other.spriteMedalIcon),
      tableRank(other.tableRank),
      commanderSlot(other.commanderSlot) {}

UiFrameDarkZoneMyUserRanking::~UiFrameDarkZoneMyUserRanking() = default;

// Passes on the base frame's references first, then this frame's own.
void UiFrameDarkZoneMyUserRanking::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(labelTitle), v(labelRank), v(labelRankSuffix), v(labelGuildName), v(labelNickname), v(labelValue);
  v(spriteMedalIcon), v(tableRank), v(commanderSlot);
}

void UiFrameDarkZoneMyUserRanking::Awake() {
  UiFrame::Awake();
  (void)kDarkZoneRankingTypes;
  Zov::Scene::Ui::Extension::SetLocalized(labelTitle, kDzRankingTextMyRank);
}

// Shows the own standing, with or without a ranking entry. A null entry gives "-", rank 0 gives
// "1000+", rank 27 gives "27" with its suffix, and rank 2 gives a medal without text.
void UiFrameDarkZoneMyUserRanking::Set(const RP::BaseRankingDarkZone* entry) {
  auto text = [](const Engine::Ref<Widgets::Label>& label, const std::string& value) {
    if (label) label->text(value);
  };
  // The medal is switched through the widget's enabled flag here, while the rank label is switched
  // through its scene object.
  auto medal = [this](bool on) {
    if (spriteMedalIcon) spriteMedalIcon->enabled(on);
  };
  // Tested first, because a rank below 1 would otherwise fall through to the medal branch, which
  // takes everything up to 3.
  if (!entry || entry->rank < 1) {
    RankingShow(labelRank, true);
    text(labelRank, entry ? "1000+" : "-");
    text(labelRankSuffix, "");
    medal(false);
  } else if (entry->rank > 3) {
    // Switched on again explicitly, since an earlier medal place may have hidden the label.
    RankingShow(labelRank, true);
    text(labelRank, std::to_string(entry->rank));
    text(labelRankSuffix, "th");
    medal(false);
  } else {
    // A medal stands for the place: no number, so no suffix either.
    RankingShow(labelRank, false);
    text(labelRankSuffix, "");
    medal(true);
    Zov::Scene::Ui::Extension::SetIconRankIcon(spriteMedalIcon, entry->rank);
  }
  text(labelValue, entry ? entry->RankingContent() : "-");
  // The rank texts and the medal have just changed, so the table is laid out again after them.
  if (tableRank) tableRank->Reposition();
  if (commanderSlot) {
    // The picture comes from the local account and not from the entry, so it is there for an
    // unranked player too. Missing profile or account data is passed on as an empty string.
    const auto profile = Zov::Data::Manager::Common::AccountProfile();
    const auto account = Zov::Data::Manager::Common::Account();
    commanderSlot->Set(profile ? profile->ProfileURLOrCharacter() : std::string(),
                       account ? account->account_id : std::string());
  }
  text(labelGuildName, RankingOwnGuild());
  // Without an entry the edition cannot be told, so the name is shown in the normal form, without
  // the sector.
  const bool deep = entry && RankingDeepEntry(*entry);
  text(labelNickname, RankingOwnName(deep));
}

// ---- page ----

struct UiDarkZoneRanking::Bindings {
  // The two editions are separate data types, so each needs its own callback. Both are registered
  // together, and whichever ranking changes is the one shown.
  Zov::Data::Callback<DT::Ranking::RankingDarkZone> normal;
  Zov::Data::Callback<DT::Ranking::RankingDarkZoneDeep> deep;
};

// Copies the widget references only; the ranking held, the scroll flag and the bindings are left
// out.
UiDarkZoneRanking::UiDarkZoneRanking(const UiDarkZoneRanking& other)
    : UiPageForZov(other),
      labelColumnRanking(other.labelColumnRanking),
      labelColumnName(other.labelColumnName),
      labelColumnValue(other.labelColumnValue),
      labelColumnReward(other.labelColumnReward),
      uiframeRankList(other.uiframeRankList),
      uiframeMyRank(other.uiframeMyRank) {}

// Removes the callbacks of a page destroyed while still awake. It does nothing if sleeping or
// closing has already done so.
UiDarkZoneRanking::~UiDarkZoneRanking() { Unbind(); }

void UiDarkZoneRanking::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(labelColumnRanking), v(labelColumnName), v(labelColumnValue), v(labelColumnReward), v(uiframeRankList);
  v(uiframeMyRank);
}

void UiDarkZoneRanking::Awake() {
  UiPageForZov::Awake();
  (void)kDarkZoneRankingTypes;
  using Zov::Scene::Ui::Extension::SetLocalized;
  // Hidden until ranking data arrives, since whether it shows depends on the edition.
  RankingShow(uiframeMyRank, false);
  SetLocalized(labelColumnRanking, kDzRankingTextColumnRank);
  SetLocalized(labelColumnName, kDzRankingTextColumnName);
  SetLocalized(labelColumnValue, kDzRankingTextColumnValue);
  SetLocalized(labelColumnReward, kDzRankingTextColumnReward);
}

void UiDarkZoneRanking::OnOpen() {
  UiPageForZov::OnOpen();
  // Unlike the entry page, the title here is a localised text and not the event's name, so it is
  // the same for both editions.
  if (auto shell = sceneObject()->GetComponentInParent<UiContentPage>()) {
    if (!shell->Contents) shell->Contents = std::make_shared<UiContentPage::ContentData>();
    shell->Contents->ContentType = UiContentPage::EContentType::information;
    shell->Contents->Title = ToLocalize(kDzRankingTextRankingTitle);
    shell->Refresh();
  }
  // The list starts at its top: reset once its rows are in, since a scroll
  // view reset over no content has no start to go to.
  _resetScroll = true;
}

// Registers for ranking changes and draws what is already held. After a sleep that is the ranking
// from before; on a fresh opening there is none yet, and the page is drawn empty.
void UiDarkZoneRanking::OnWakeUp() {
  UiPageForZov::OnWakeUp();
  // Waking twice in a row must not leave the first pair of callbacks registered with their handles
  // lost.
  Unbind();
  _bindings = std::make_unique<Bindings>();
  Engine::Ref<UiDarkZoneRanking> self(this);
  // Shared by both callbacks, which pass their own ranking type as the common base. Storing comes
  // before drawing, because RefreshRankingData reads only the stored pointer.
  auto keep = [self](const std::shared_ptr<DT::Ranking::BaseRankingDarkZone>& ranking) {
    if (!self) return;
    self->_baseRankingData = ranking;
    self->RefreshRankingData();
  };
  _bindings->normal = Zov::Data::MakeCallback<DT::Ranking::RankingDarkZone>(
      [keep](const std::shared_ptr<DT::Ranking::RankingDarkZone>& r) { keep(r); });
  _bindings->deep = Zov::Data::MakeCallback<DT::Ranking::RankingDarkZoneDeep>(
      [keep](const std::shared_ptr<DT::Ranking::RankingDarkZoneDeep>& r) { keep(r); });
  Zov::Data::Manager::AddOnChangeTargetDataCallback<DT::Ranking::RankingDarkZone>(_bindings->normal);
  Zov::Data::Manager::AddOnChangeTargetDataCallback<DT::Ranking::RankingDarkZoneDeep>(_bindings->deep);
  RefreshRankingData();
}

// Removes the callbacks with the handles they were added with. A second call returns at once, so
// sleeping, closing and destruction may follow each other in any order.
void UiDarkZoneRanking::Unbind() {
  if (!_bindings) return;
  Zov::Data::Manager::RemoveOnChangeTargetDataCallback<DT::Ranking::RankingDarkZone>(_bindings->normal);
  Zov::Data::Manager::RemoveOnChangeTargetDataCallback<DT::Ranking::RankingDarkZoneDeep>(_bindings->deep);
  _bindings.reset();
}

// Stops listening but keeps the ranking, so that waking can draw it again; only OnClose lets it
// go.
void UiDarkZoneRanking::OnSleep() {
  Unbind();
  UiPageForZov::OnSleep();
}

// Closed while the answer is on the way: it changes nothing here.
void UiDarkZoneRanking::OnClose() {
  Unbind();
  // Dropped on closing, because OnWakeUp draws whatever is held: a page reopened for the other
  // edition would first show the old ranking.
  _baseRankingData.reset();
  if (uiframeRankList) uiframeRankList->SetEmpty();
  RankingShow(uiframeMyRank, false);
  UiPageForZov::OnClose();
}

void UiDarkZoneRanking::OnClickContentPageRightTopButton() { Zov::UI::OpenMessageBoxOk(ToLocalize(kDzRankingTextRankingHelp)); }

// Requests the ranking of one edition. The type itself is not stored, so darkZoneType keeps
// describing the data on screen until a new ranking arrives.
UiDarkZoneRanking& UiDarkZoneRanking::SetDarkZoneType(EventDarkZoneType type) {
  namespace W = Zov::Net::Web::Protocol;
  if (type == EventDarkZoneType::Deep) {
    Zov::Net::Web::Manager::Send(std::make_shared<W::EventDarkZoneDeepRanking>(), Zov::Scene::Ui::LockType::Delayed);
  } else {
    Zov::Net::Web::Manager::Send(std::make_shared<W::EventDarkZoneRanking>(), Zov::Scene::Ui::LockType::Delayed);
  }
  return *this;
}

// With no ranking held the cast gives null and the answer is Normal, so that result alone does not
// prove that normal data is there.
EventDarkZoneType UiDarkZoneRanking::darkZoneType() const {
  return std::dynamic_pointer_cast<DT::Ranking::RankingDarkZoneDeep>(_baseRankingData) ? EventDarkZoneType::Deep
                                                                                       : EventDarkZoneType::Normal;
}

// Redraws the whole page from _baseRankingData. The own standing is settled first, because the
// height of the list depends on whether it shows.
void UiDarkZoneRanking::RefreshRankingData() {
  const auto& ranking = _baseRankingData;
  if (!ranking) {
    if (uiframeRankList) uiframeRankList->SetEmpty();
    RankingShow(uiframeMyRank, false);
    return;
  }
  const bool deep = darkZoneType() == EventDarkZoneType::Deep;
  // The normal edition shows the own standing in every case; the deep one only for a commander
  // admitted to event 115. The entry page also sends commanders who are not admitted to this
  // ranking, and they see the list alone.
  bool showMine = !deep;
  if (deep) {
    const auto center = Zov::Data::Manager::Event::EventCenter();
    const auto entry = center ? center->GetEvent(115) : nullptr;
    showMine = entry && entry->CanParticipate();
  }
  RankingShow(uiframeMyRank, showMine);
  // Filled even while hidden, so the frame holds current values in both cases.
  if (uiframeMyRank) uiframeMyRank->Set(ranking->MyRankingBase());
  auto list = uiframeRankList ? uiframeRankList->Widget() : Engine::Ref<Widgets::Widget>();
  // The anchor's target comes from the template; a list without one keeps its place.
  if (list && list->bottomAnchor.target) {
    // The list ends above the own standing when that shows, else it runs to the bottom.
    list->bottomAnchor.relative = showMine ? 1.0f : 0.0f;
    // The two anchor values change as a pair: 1.0 with 13 when the own standing shows, 0.0 with 0
    // when it does not. UpdateAnchors follows once both are written.
    list->bottomAnchor.absolute = showMine ? 13 : 0;
    list->UpdateAnchors();
  }
  // A vector of its own, so sorting the pointers does not reorder the ranking that was stored.
  auto entries = ranking->RankingBaseList();
  // Stable, so that tied commanders keep the order they came in: ranks 3, 1, 1 become 1, 1, 3 with
  // the two firsts in their given order.
  std::stable_sort(entries.begin(), entries.end(), [](const auto* a, const auto* b) { return a->rank < b->rank; });
  if (uiframeRankList) uiframeRankList->Set(entries);
  // The flag from OnOpen is used up only by a list that has entries; an empty first answer leaves
  // it set for the next one. Later updates find it cleared and leave the player's scroll position
  // alone.
  if (_resetScroll && uiframeRankList && !entries.empty()) {
    _resetScroll = false;
    uiframeRankList->ResetScrollView();
  }
}

}  // namespace Zov::Scene::Ui::Content::Event::DarkZone
