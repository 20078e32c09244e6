/*
 * Fills a popup list with the player's bookmarks and the guild's flags and carries out what is
 * tapped on a row. A tab change or a store event ends in Refresh, which drops the rows and builds
 * them again from the store under the current filter. Rows copy their record and pass it back
 * through a delete callback, so the popup decides how to delete: a bookmark through the data
 * manager, a flag by a web request. Neither path edits the list itself. toggle_group must be
 * filled before OnChangeType runs, because a tab's position in it gives the filter.
 */
#include "screens/field/bookmark/ui_popup_bookmark.h"

#include <algorithm>
#include <memory>
#include <string_view>

#include "core/ui/ui_seam.h"
#include "core/util/text/string_format.h"
#include "data/state/base/field_entities.h"
#include "data/state/social/guild_targets.h"
#include "data/store/categories/field.h"
#include "data/store/categories/guild.h"
#include "data/store/manager.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "data/tables/map_tables.h"
#include "data/tables/to_localize.h"
#include "net/protocol/commander/commander_account_calls.h"
#include "net/socket/socket_manager.h"
#include "net/web_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "platform/widgets/player_text.h"
#include "platform/widgets/sprite.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/kit/x/xui_color_list.h"
#include "ui/kit/x/xui_toggle_button.h"
#include "ui/widgets/ui_popup_share.h"

namespace Zov::Scene::Ui::Content::Field::Bookmark {

namespace {
using Zov::Extension::ToLocalize;
using Zov::Scene::Ui::Extension::SetText;

// The registered key is the member's own name turned into text, so renaming a member also changes
// its key.
#define ZOV_FIELD(Class, name) .Field(#name, &Class::name)
const bool kTypes = [] {
  using I = UiPopupBookmarkItem;
  Engine::TemplateTypes::Register<I>(I::FullName)
      .Inherits<XUIListViewItem>()
      ZOV_FIELD(I, Icon) ZOV_FIELD(I, LabelName) ZOV_FIELD(I, LabelCoordination) ZOV_FIELD(I, BtnShare)
      ZOV_FIELD(I, BtnDelete) ZOV_FIELD(I, BackGround);
  using P = UiPopupBookmark;
  Engine::TemplateTypes::Register<P>(P::FullName)
      .Inherits<PopupContent>()
      ZOV_FIELD(P, LabelTitle) ZOV_FIELD(P, BtnClose) ZOV_FIELD(P, TextNum) ZOV_FIELD(P, ItemAll)
      ZOV_FIELD(P, ItemImportant) ZOV_FIELD(P, ItemFriendly) ZOV_FIELD(P, ItemHostile) ZOV_FIELD(P, ItemAlliance)
      ZOV_FIELD(P, LabelAll) ZOV_FIELD(P, LabelImportant) ZOV_FIELD(P, LabelFriendly) ZOV_FIELD(P, LabelHostile)
      ZOV_FIELD(P, LabelAlliance) ZOV_FIELD(P, ListView) ZOV_FIELD(P, LabelEmpty);
  return true;
}();
#undef ZOV_FIELD

// First argument of SendChat: a share to the guild uses 1000, any other type except VIP uses 0.
constexpr int32_t kBookmarkChatAll = 0;
constexpr int32_t kBookmarkChatGuild = 1000;

// onYes is moved into the box's callback and may run after the caller has returned, so it must own
// what it uses; both callers here capture copies. A result other than Yes does nothing.
void AskDelete(std::function<void()> onYes) {
  Zov::UI::OpenMessageBoxYesNo(
      "", ToLocalize(UiPopupAddBookmarkAlliance::kTextDeleteAsk),
      [onYes = std::move(onYes)](Result result) {
        if (result == Result::Yes) onYes();
      },
      ToLocalize(UiPopupAddBookmarkAlliance::kTextYes), ToLocalize(UiPopupAddBookmark::kTextCancel), false, true, 0,
      0);
}
}  // namespace

// ---- a row ----

const std::vector<std::string>& UiPopupBookmarkItem::icon_names() {
  // The position is the kind minus one: hostile, kind 3, takes index 2 and so icon_bookmark_06.
  static const std::vector<std::string> names{"icon_bookmark_05", "icon_bookmark_04", "icon_bookmark_06"};
  return names;
}

void UiPopupBookmarkItem::VisitReferences(Engine::ReferenceVisitor& v) {
  XUIListViewItem::VisitReferences(v);
  v(Icon), v(LabelName), v(LabelCoordination), v(BtnShare), v(BtnDelete), v(BackGround);
}

// A closed row forgets its record. OnClickBookmarkItem ignores a row that has neither record, so a
// leftover selection sends no jump.
void UiPopupBookmarkItem::OnClose() {
  _bookmark.reset();
  _guildFlag.reset();
}

// The part both Init overloads share. It stores the cell a tap on the row jumps to and builds the
// share line once, so the share button sends the cell and kind the row was filled with.
void UiPopupBookmarkItem::Fill(const std::string& icon, const std::string& name, int32_t x, int32_t y,
                               const std::string& color, int32_t kind) {
  if (Icon) Icon->spriteName = icon;
  // A bookmark's name and a flag's description are typed by players.
  SetText(LabelName, Widgets::EscapeMarkup(name));
  SetText(LabelCoordination, Zov::Text::Format("X {0} : Y {1}", x, y));
  // Colours are written "#RRGGBBAA"; a text that does not read leaves white.
  const std::string_view hex = !color.empty() && color[0] == '#' ? std::string_view(color).substr(1) : color;
  // "#533C1EFF" loses its first character and is read as 533C1EFF; a text without the # is passed
  // on whole.
  if (BackGround) BackGround->color = XUIColorList::FromHex(hex).value_or(Engine::Color::white());
  _posX = x;
  _posY = y;
  const std::string line = ShareLine(x, y, kind);
  if (BtnShare) {
    BtnShare->onClick.Set([line] {
      UI_::OpenShareBox(
          ToLocalize(UiPopupAddBookmark::kTextShareBox),
          [line](ShareType type) {
            // VIP has to be sorted out before the channel is picked, as the next line would send
            // it to channel 0.
            if (type == ShareType::VIP) return;
            Net::Socket::Manager::SendChat(type == ShareType::Guild ? kBookmarkChatGuild : kBookmarkChatAll, line);
          },
          true, true);
    });
  }
}

// Clearing the other record keeps the rule that a filled row holds either a bookmark or a flag.
// The delete button captures its own copy, so it does not depend on _bookmark still being set.
void UiPopupBookmarkItem::Init(const BookmarkRecord& bookmark, const std::string& backgroundColor,
                               std::function<void(const BookmarkRecord&)> onDelete) {
  _guildFlag.reset();
  _bookmark = bookmark;
  const auto& names = icon_names();
  // A kind outside the three keeps the first kind's icon rather than none.
  const size_t index = bookmark.type >= 1 && bookmark.type <= 3 ? static_cast<size_t>(bookmark.type - 1) : 0;
  Fill(names[index], bookmark.name, bookmark.posX, bookmark.posY, backgroundColor, bookmark.type);
  if (BtnDelete) BtnDelete->onClick.Set([bookmark, onDelete] { if (onDelete) onDelete(bookmark); });
}

void UiPopupBookmarkItem::Init(const GuildFlagRecord& flag, const std::string& backgroundColor,
                               std::function<void(const GuildFlagRecord&)> onDelete) {
  _bookmark.reset();
  _guildFlag = flag;
  // The lookup may find no row for the key; the flag then gets an empty sprite name, while its
  // text, cell and buttons are still filled in.
  const auto* row = Table::Manager::alliance_bookmark.GetItem(flag.flag_key);
  Fill(row ? row->ICON : std::string(), flag.flag_desc, flag.x_pos, flag.y_pos, backgroundColor, flag.flag_key);
  if (BtnDelete) BtnDelete->onClick.Set([flag, onDelete] { if (onDelete) onDelete(flag); });
}

// ---- the popup ----

void UiPopupBookmark::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(LabelTitle), v(BtnClose), v(TextNum), v(ItemAll), v(ItemImportant), v(ItemFriendly), v(ItemHostile);
  v(ItemAlliance), v(LabelAll), v(LabelImportant), v(LabelFriendly), v(LabelHostile), v(LabelAlliance);
  v(ListView), v(LabelEmpty);
  // toggle_group holds its own references to the tabs, so they are visited in addition to the
  // named members.
  for (auto& t : toggle_group) v(t);
}

void UiPopupBookmark::InitializePage() {
  PopupContent::InitializePage();
  SetText(LabelTitle, ToLocalize(kTextTitle));
  SetText(LabelAll, ToLocalize(kTextAll));
  SetText(LabelImportant, ToLocalize(UiPopupAddBookmark::kTextImportant));
  SetText(LabelFriendly, ToLocalize(UiPopupAddBookmark::kTextFriendly));
  SetText(LabelHostile, ToLocalize(UiPopupAddBookmark::kTextHostile));
  SetText(LabelAlliance, ToLocalize(kTextAlliance));
  SetText(LabelEmpty, ToLocalize(kTextEmpty));
  if (BtnClose) BtnClose->onClick.Set([this] { Close(); });
  Engine::Ref<UiFrame> self(this);
  // Changes to bookmarks and to guild flags lead to the same full rebuild, so the delete handlers
  // need not touch the rows.
  EventHandlerExtensions::BindEvent<Data::Target::Bookmarks>(
      self, [this](const std::shared_ptr<Data::Target::Bookmarks>&) { Refresh(); }, EventBind::OpenAndClose);
  EventHandlerExtensions::BindEvent<Data::Target::GuildFlag>(
      self, [this](const std::shared_ptr<Data::Target::GuildFlag>&) { Refresh(); }, EventBind::OpenAndClose);
  for (const auto& toggle : {ItemAll, ItemImportant, ItemFriendly, ItemHostile, ItemAlliance}) {
    if (!toggle) continue;
    // The handler keeps its own reference to the tab, because OnChangeType finds the tab's
    // position by comparing references.
    Engine::Ref<XUIToggleButton> t = toggle;
    toggle->SetChangeEvent([this, t](XUIToggleButton&) { OnChangeType(t); });
  }
}

void UiPopupBookmark::OnWakeUp() {
  PopupContent::OnWakeUp();
  // The order must match the values of Type, since the position is cast to the filter. A missing
  // tab keeps its empty slot, so the later ones do not shift.
  toggle_group = {ItemAll, ItemImportant, ItemFriendly, ItemHostile, ItemAlliance};
  if (ListView) {
    // Old listeners go first: if the popup wakes more than once, a second listener would make one
    // tap send the jump twice.
    ListView->onSelect.RemoveAllListeners();
    ListView->onSelect.AddListener([this] { OnClickBookmarkItem(); });
  }
}

void UiPopupBookmark::OnOpen() {
  PopupContent::OnOpen();
  toggle_group = {ItemAll, ItemImportant, ItemFriendly, ItemHostile, ItemAlliance};
  // Going through the tab handler sets the highlight and the filter and fills the list in one
  // step.
  OnChangeType(ItemAll);
}

// ItemHostile, for example, sits at position 3, which is Type::hostile. A null toggle matches
// nothing because empty slots are skipped, so the highlights go off and the old filter stays in
// force.
void UiPopupBookmark::OnChangeType(const Engine::Ref<XUIToggleButton>& toggle) {
  for (size_t i = 0; i < toggle_group.size(); ++i) {
    if (!toggle_group[i]) continue;
    const bool on = toggle_group[i] == toggle;
    toggle_group[i]->SetHighlight(on);
    if (on) bookmark_type = static_cast<Type>(i);
  }
  Refresh();
}

void UiPopupBookmark::Refresh() {
  auto store = Data::Manager::Field::Bookmarks();
  std::vector<Data::Source::Bookmark> marks = store ? store->List() : std::vector<Data::Source::Bookmark>{};
  // Taken before the filter, so the counter shows the stored bookmarks whichever tab is open;
  // guild flags do not count toward it.
  const size_t total = marks.size();
  // The last stored bookmark comes first. The vector is a local copy, so the store keeps its own
  // order.
  std::reverse(marks.begin(), marks.end());
  SetText(TextNum, Zov::Text::Format("{0} / {1}", total,
                                     Table::Manager::game_config.GetInt("FAVORITE_LOCATION_MAX_COUNT")));
  if (!ListView) return;
  ListView->RemoveAll();
  SetText(LabelEmpty, ToLocalize(bookmark_type == Type::guildflag ? kTextEmptyFlags : kTextEmpty));
  size_t row = 0;
  // The number advances just for rows that are shown and runs on from bookmarks to flags. Three
  // bookmarks take colours 0, 1, 0 and the first flag takes 1, so the stripes keep alternating.
  auto color = [&row] { return std::string(kRowColors[row++ % 2]); };
  for (const auto& mark : marks) {
    if (bookmark_type != Type::all && mark.type != static_cast<int32_t>(bookmark_type)) continue;
    auto item = ListView->NewItem().As<UiPopupBookmarkItem>();
    // Without a row of the expected type there is nothing to fill. The loop stops, but the flags
    // and the list's own Refresh still follow.
    if (!item) break;
    item->Init(mark, color(), [this](const Data::Source::Bookmark& b) { OnClickDeleteBookmark(b); });
  }
  // Flags come from a separate store and are not tested one by one: the tab alone decides whether
  // they are listed.
  if (bookmark_type == Type::all || bookmark_type == Type::guildflag) {
    if (auto flags = Data::Manager::Field::GuildFlags()) {
      for (const auto& flag : flags->GuildFlagList) {
        auto item = ListView->NewItem().As<UiPopupBookmarkItem>();
        if (!item) break;
        item->Init(flag, color(), [this](const Data::Source::GuildFlag& f) { OnClickDeleteGuildFlag(f); });
      }
    }
  }
  ListView->Refresh();
}

void UiPopupBookmark::OnClickBookmarkItem() {
  if (!ListView) return;
  auto item = ListView->GetSelectCurrent().As<UiPopupBookmarkItem>();
  // With nothing selected, or a row whose record was dropped, no jump is sent and the popup stays
  // open.
  if (!item || (!item->bookmark() && !item->guildFlag())) return;
  Net::Socket::Manager::SendShortCut(item->PosX(), item->PosY(), "");
  Close();
}

// The record is copied into the question's callback, because a store event may rebuild the rows
// while the box is open.
void UiPopupBookmark::OnClickDeleteBookmark(const UiPopupBookmarkItem::BookmarkRecord& bookmark) {
  AskDelete([bookmark] {
    auto remove = std::make_shared<Data::Source::DeleteBookmark>();
    remove->Bookmark = bookmark;
    Data::Manager::UpdateSourceData({remove});
  });
}

void UiPopupBookmark::OnClickDeleteGuildFlag(const UiPopupBookmarkItem::GuildFlagRecord& flag) {
  auto guild = Data::Manager::Guild::GuildData();
  // The right is checked before the question, so a member without it gets a notice instead of a
  // confirmation. Missing guild data counts as having no right.
  if (!guild || !guild->HasPermission(Data::Target::GuildPermission::ADD_GUILD_FLAG)) {
    Zov::UI::OpenMessageBoxOk(ToLocalize(kTextNoPermission));
    return;
  }
  const int32_t x = flag.x_pos, y = flag.y_pos;
  // The request needs just the cell, so two numbers are copied rather than the whole record.
  AskDelete([x, y] {
    Net::Web::Manager::Send(std::make_shared<Net::Web::Protocol::RemoveGuildFlag>(x, y), LockType::Delayed);
  });
}

}  // namespace Zov::Scene::Ui::Content::Field::Bookmark
