// The rankings page and its menu frames.
#include "screens/council/ranking/ui_ranking.h"

#include <string>

#include "core/ui/ui_seam.h"
#include "core/util/text/string_format.h"
#include "data/records/council_records.h"
#include "data/records/record_context.h"
#include "data/state/social/council_targets.h"
#include "data/store/categories/ranking.h"
#include "data/store/local/local_seams.h"
#include "data/tables/to_localize.h"
#include "field/world/sector_manager.h"
#include "net/protocol/ranking/ranking_calls.h"
#include "net/web_manager.h"
#include "platform/engine/messages.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/seam.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/label.h"
#include "platform/widgets/player_text.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/table.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_content_page.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"

namespace Zov::Scene::Ui::Content::Ranking {

namespace {

namespace X = Zov::Scene::Ui::Extension;
namespace W = Zov::Net::Web::Protocol;
using Zov::Extension::ToLocalize;
using MenuKind = UiRanking::RankingType;

// One menu entry's look. The title is a text id resolved through localization, while sub is a
// literal shown as it stands in each language.
struct MenuRow {
  MenuKind kind;
  int32_t title;
  const char* sub;
  const char* sprite;
};
// Looked up by kind, so the order of the rows does not affect the order on screen; that comes from
// the lists InitializePage passes to AddSection.
constexpr MenuRow kMenuRows[] = {
    {MenuKind::GuildForce, 103114, "GUILD COMBAT POWER", "bg_ranking_list_01"},
    {MenuKind::GuildKillCount, 103115, "GUILD KILL RANKING", "bg_ranking_list_02"},
    {MenuKind::UserForce, 103116, "ATTACK RANKING", "bg_ranking_list_03"},
    {MenuKind::UserKillCount, 103117, "KILL RANKING", "bg_ranking_list_04"},
    {MenuKind::UserCommanderLevel, 103119, "COMMANDER LEVEL RANKING", "bg_ranking_list_06"},
    {MenuKind::UserCommandCenterLevel, 103118, "COMMAND POST LEVEL RANKING", "bg_ranking_list_05"},
};
// Indexed by the numeric value of RankingType, so the names must stay in the enum's order.
// MoveMenu sends these strings on, so renaming one changes the destination that is requested.
constexpr const char* kNodeNames[] = {"None", "GuildForce", "GuildKillCount", "UserForce", "UserKillCount",
                                      "UserCommanderLevel", "UserCommandCenterLevel"};

// The lambda runs once during static initialization, and the bool exists only to trigger it. The
// types register the members that are also copied by their copy constructors; runtime state such
// as _rows and _onClick is left out.
const bool kRankingPageTypes = [] {
  using Item = UiFrameRankingMenuItem;
  Engine::TemplateTypes::Register<Item>(Item::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("buttonMove", &Item::buttonMove)
      .Field("spriteTitle", &Item::spriteTitle)
      .Field("labelLeftTitle", &Item::labelLeftTitle)
      .Field("labelSubTitle", &Item::labelSubTitle)
      .Field("labelTitle", &Item::labelTitle);
  Engine::TemplateTypes::Register<UiFrameRankingMenu>(UiFrameRankingMenu::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("uiframeItem", &UiFrameRankingMenu::uiframeItem);
  Engine::TemplateTypes::Register<UiFrameRankingMenuTitle>(UiFrameRankingMenuTitle::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("labelTitle", &UiFrameRankingMenuTitle::labelTitle);
  Engine::TemplateTypes::Register<UiRanking>(UiRanking::FullName)
      .Inherits<Zov::Scene::Ui::UiPageForZov>()
      .Field("spriteGuildMark", &UiRanking::spriteGuildMark)
      .Field("labelGuildForceTitle", &UiRanking::labelGuildForceTitle)
      .Field("labelGuildShortName", &UiRanking::labelGuildShortName)
      .Field("labelGuildName", &UiRanking::labelGuildName)
      .Field("tableMenu", &UiRanking::tableMenu)
      .Field("uiframeRankingMenu", &UiRanking::uiframeRankingMenu)
      .Field("uiframeRankingTitle", &UiRanking::uiframeRankingTitle);
  // Ties the content page's button message to the handler; nothing else in this file calls that
  // handler.
  Engine::Messages::Register<UiRanking>(UiContentPage::kRightTopButtonMessage,
                                        &UiRanking::OnClickContentPageRightTopButton);
  return true;
}();

// Returns null for a kind without a row, so the caller must check. A returned pointer stays valid
// for the whole run because the table is static.
const MenuRow* MenuRowOf(MenuKind kind) {
  for (const auto& row : kMenuRows) {
    if (row.kind == kind) return &row;
  }
  return nullptr;
}

}  // namespace

// ---- menu entry ----

UiFrameRankingMenuItem::UiFrameRankingMenuItem(const UiFrameRankingMenuItem& other)
    : UiFrame(other), buttonMove(other.buttonMove), spriteTitle(other.spriteTitle),
      labelLeftTitle(other.labelLeftTitle), labelSubTitle(other.labelSubTitle), labelTitle(other.labelTitle) {}

// Fills the entry, shows it and wires its button. A kind without a table row leaves the labels and
// sprite as they were, but the entry is still shown and reports that kind when clicked.
UiFrameRankingMenuItem& UiFrameRankingMenuItem::Set(MenuKind type) {
  _rankingType = type;
  if (const auto* row = MenuRowOf(type)) {
    X::SetLocalized(labelTitle, row->title);
    X::SetText(labelSubTitle, row->sub);
    X::SetText(labelLeftTitle, "RANKING LIST");
    if (spriteTitle) spriteTitle->spriteName = row->sprite;
  }
  sceneObject()->SetActive(true);
  Engine::Ref<UiFrameRankingMenuItem> self(this);
  // The handler reads _onClick and _rankingType at click time, not now. That is why AddSection can
  // call Set first and supply the callback afterwards; until then a click does nothing.
  X::SetClickEvent(buttonMove, [self] {
    if (self && self->_onClick) self->_onClick(self->_rankingType);
  });
  return *this;
}

// Replaces any earlier callback. An empty function switches the click off, since the button
// handler tests it first.
UiFrameRankingMenuItem& UiFrameRankingMenuItem::SetOnClick(std::function<void(MenuKind)> onClick) {
  _onClick = std::move(onClick);
  return *this;
}

// Only hides the entry; its kind and callback remain, and a later Set shows it again.
void UiFrameRankingMenuItem::SetEmpty() { sceneObject()->SetActive(false); }

void UiFrameRankingMenuItem::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(buttonMove);
  v(spriteTitle);
  v(labelLeftTitle);
  v(labelSubTitle);
  v(labelTitle);
}

// ---- menu row ----

UiFrameRankingMenu::UiFrameRankingMenu(const UiFrameRankingMenu& other)
    : UiFrame(other), uiframeItem(other.uiframeItem) {}

// Pairs slots and kinds by index. With two slots and one kind, slot 0 is filled and slot 1 is
// hidden. Kinds beyond the last slot are ignored, so the caller must split longer lists.
UiFrameRankingMenu& UiFrameRankingMenu::Set(const std::vector<MenuKind>& kinds) {
  for (size_t i = 0; i < uiframeItem.size(); ++i) {
    if (!uiframeItem[i]) continue;
    if (i < kinds.size()) {
      uiframeItem[i]->Set(kinds[i]);
    } else {
      uiframeItem[i]->SetEmpty();
    }
  }
  return *this;
}

// Each entry stores its own copy of the callback, hidden ones included. One callback can serve the
// whole row because the entry passes its own kind as the argument.
UiFrameRankingMenu& UiFrameRankingMenu::SetOnClickRankingMenu(std::function<void(MenuKind)> onClick) {
  for (const auto& item : uiframeItem) {
    if (item) item->SetOnClick(onClick);
  }
  return *this;
}

void UiFrameRankingMenu::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  for (auto& item : uiframeItem) v(item);
}

// ---- section title ----

UiFrameRankingMenuTitle::UiFrameRankingMenuTitle(const UiFrameRankingMenuTitle& other)
    : UiFrame(other), labelTitle(other.labelTitle) {}

// Shows the text unchanged, so the caller localizes it first, as AddSection does.
UiFrameRankingMenuTitle& UiFrameRankingMenuTitle::SetTitle(const std::string& text) {
  X::SetText(labelTitle, text);
  return *this;
}

void UiFrameRankingMenuTitle::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(labelTitle);
}

// ---- page ----

UiRanking::UiRanking(const UiRanking& other)
    : UiPageForZov(other), spriteGuildMark(other.spriteGuildMark), labelGuildForceTitle(other.labelGuildForceTitle),
      labelGuildShortName(other.labelGuildShortName), labelGuildName(other.labelGuildName), tableMenu(other.tableMenu),
      uiframeRankingMenu(other.uiframeRankingMenu), uiframeRankingTitle(other.uiframeRankingTitle) {}

// Picks whose rankings to show: the viewed sector, or the player's own server in the lobby or when
// the viewed id is negative. Outside the lobby a viewed id of 12 gives 12, while -1 gives the own
// server id.
int64_t UiRanking::RankingSectorId() {
  const auto& lobby = Data::Local::LocalSeamsOf().IsGameModeLobby;
  // The installed check comes first so that the seam is called only when present; without it the
  // player counts as not in the lobby.
  const bool inLobby = Engine::SeamInstalled("Zov::Data::Local::LocalSeamsOf().IsGameModeLobby", lobby) && lobby();
  const int32_t viewed = Scene::Field::Sector::Manager::CurrentLookAtSectorId();
  if (inLobby || viewed < 0) return Data::Source::Packet::RecordContext::MyServerId();
  return viewed;
}

// Clones a title and then one menu row per two kinds under tableMenu. Each call appends, so
// repeating it for the same kinds adds a second section. The caller repositions the table
// afterwards.
void UiRanking::AddSection(int32_t title, const std::vector<MenuKind>& kinds) {
  if (uiframeRankingTitle && tableMenu) {
    auto t = Engine::Instantiate(uiframeRankingTitle, tableMenu->transform());
    if (t) {
      t->SetTitle(ToLocalize(title));
      t->sceneObject()->SetActive(true);
      _titles.push_back(t);
    }
  }
  Engine::Ref<UiRanking> self(this);
  std::vector<MenuKind> pending;
  for (size_t i = 0; i < kinds.size(); ++i) {
    pending.push_back(kinds[i]);
    // Waits for a pair unless this is the last kind. With three kinds, i=0 waits, i=1 emits two,
    // and i=2 emits one alone because 3 < 3 is false.
    if (pending.size() < 2 && i + 1 < kinds.size()) continue;
    if (uiframeRankingMenu && tableMenu) {
      auto row = Engine::Instantiate(uiframeRankingMenu, tableMenu->transform());
      if (row) {
        // The template was deactivated in InitializePage, so its clone is switched on explicitly.
        row->sceneObject()->SetActive(true);
        row->Set(pending).SetOnClickRankingMenu([self](MenuKind kind) {
          if (self) self->MoveMenu(kind);
        });
        _rows.push_back(row);
      }
    }
    // Cleared even when no row could be created; otherwise the next kinds would be added to the
    // old ones and the pairing would shift.
    pending.clear();
  }
}

void UiRanking::InitializePage() {
  UiPageForZov::InitializePage();
  (void)kRankingPageTypes;
  // The templates are hidden so that only their clones appear in the menu.
  if (uiframeRankingMenu) uiframeRankingMenu->sceneObject()->SetActive(false);
  if (uiframeRankingTitle) uiframeRankingTitle->sceneObject()->SetActive(false);
  Engine::Ref<UiRanking> self(this);
  // The handler ignores the event's payload and reads the ranking from the data manager, so the
  // event serves purely as a signal to redraw.
  EventHandlerExtensions::BindEvent<Zov::Data::Target::Ranking::RankingGuildForce>(
      Engine::Ref<UiFrame>(this), [self](const auto&) { if (self) self->OnUpdateByRankingGuildForce(); },
      EventBind::WakeUpAndSleep);
  AddSection(kTextGuilds, {MenuKind::GuildForce, MenuKind::GuildKillCount});
  // Four kinds make two rows: force with kill count, then command center level with commander
  // level.
  AddSection(kTextCommanders,
             {MenuKind::UserForce, MenuKind::UserKillCount, MenuKind::UserCommandCenterLevel, MenuKind::UserCommanderLevel});
  // Runs after both sections exist, so the layout covers all the clones at once.
  if (tableMenu) tableMenu->Reposition();
  X::SetLocalized(labelGuildForceTitle, 103114);
}

// Sets the title and requests the guild force ranking on each opening, since the viewed sector may
// have changed. Nothing here handles the reply; the header is redrawn through the event bound in
// InitializePage.
void UiRanking::OnOpen() {
  UiPageForZov::OnOpen();
  const int64_t sector = RankingSectorId();
  std::string title = ToLocalize(kTextTitle);
  // Only a foreign sector is marked: for sector 12 the title gets "#12" appended, while the own
  // server shows the plain title.
  if (sector != Data::Source::Packet::RecordContext::MyServerId()) {
    title = Zov::Text::Format("{0}#{1}", title, std::to_string(sector));
  }
  Title(title);
  // If the parent is not a UiContentPage the cast gives null, and only this page's own title is
  // set.
  if (auto content = ParentPage().As<UiContentPage>()) {
    auto data = std::make_shared<UiContentPage::ContentData>();
    data->ContentType = UiContentPage::EContentType::information;
    data->Title = title;
    content->SetContent(data);
    content->ContentTitle(title);
  }
  Net::Web::Manager::Send(std::make_shared<W::RankingGuildForce>(sector), nullptr, nullptr, nullptr, LockType::Delayed);
}

void UiRanking::OnUpdateByRankingGuildForce() {
  auto ranking = Zov::Data::Manager::Ranking::GuildForce();
  // Covers both no data yet and a ranking without entries. The mark and short name are cleared and
  // the name becomes "-", so no guild from an earlier sector stays on screen.
  if (!ranking || ranking->RankingList.empty()) {
    if (spriteGuildMark) spriteGuildMark->spriteName.clear();
    X::SetText(labelGuildShortName, "");
    X::SetText(labelGuildName, "-");
    return;
  }
  // Takes the first entry as the guild to show without sorting, so it relies on the list's order.
  // The return above guarantees that an entry exists.
  const auto& first = ranking->RankingList.front();
  X::SetIconGuildMarkString(spriteGuildMark, first.guild_emblem);
  // Guild names are free text, so they are escaped to keep the label from treating parts of them
  // as markup.
  X::SetText(labelGuildShortName, Widgets::EscapeMarkup(first.guild_short_name));
  X::SetText(labelGuildName, Widgets::EscapeMarkup(first.guild_name));
}

// Turns the kind into a node name for the shortcut seam. There are seven names, so index 7 falls
// back to "None"; a negative value becomes a huge size_t and does the same.
void UiRanking::MoveMenu(MenuKind type) {
  const auto index = static_cast<size_t>(type);
  const std::string name = index < std::size(kNodeNames) ? kNodeNames[index] : "None";
  ZOV_CALL_SEAM(Data::Local::LocalSeamsOf().RunShortcutNodeSetTo, std::string(kRankingListNode), name);
}

void UiRanking::OnClickContentPageRightTopButton() { Zov::UI::OpenMessageBoxOk(ToLocalize(kTextInformation)); }

// Visits the cloned rows and titles as well as the registered fields. A new Engine::Ref member
// needs an entry here, in the copy constructor and, if it is a template field, in the registration
// above.
void UiRanking::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(spriteGuildMark);
  v(labelGuildForceTitle);
  v(labelGuildShortName);
  v(labelGuildName);
  v(tableMenu);
  v(uiframeRankingMenu);
  v(uiframeRankingTitle);
  for (auto& row : _rows) v(row);
  for (auto& title : _titles) v(title);
}

}  // namespace Zov::Scene::Ui::Content::Ranking
