/*
 * Declares a list popup and the row type it is filled with. UiPopupBookmark holds the current
 * filter and makes rows for the records that pass it. A row keeps a copy of one record and its
 * cell, and receives a callback for its delete button, so the row reports and the popup acts. A
 * tap on a row goes the other way: the popup asks the list for its selection and reads the cell
 * through the row's accessors.
 */
#pragma once
// The player's bookmarks and the guild's flags in one list, filtered by kind
// through five tabs. A row jumps the field to its cell, shares it in chat or
// deletes it. The list follows the store while the popup is open.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/state/local_records.h"
#include "data/state/signal_records.h"
#include "screens/field/bookmark/ui_popup_add_bookmark.h"
#include "ui/framework/popup_content.h"
#include "ui/kit/x/xui_list_view.h"

namespace Widgets {
class Label;
class Sprite;
}  // namespace Widgets

namespace Zov::Scene::Ui::Content::Field::Bookmark {

class UiPopupBookmarkItem : public XUIListViewItem {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Field.Bookmark.UiPopupBookmarkItem";
  using BookmarkRecord = Data::Source::Bookmark;
  using GuildFlagRecord = Data::Source::GuildFlag;

  UiPopupBookmarkItem() = default;
  UiPopupBookmarkItem(const UiPopupBookmarkItem&) = default;

  Engine::Ref<Widgets::Sprite> Icon;
  Engine::Ref<Widgets::Label> LabelName;
  Engine::Ref<Widgets::Label> LabelCoordination;
  Engine::Ref<DevKit_::Button_::ElementButton> BtnShare;
  Engine::Ref<DevKit_::Button_::ElementButton> BtnDelete;
  Engine::Ref<Widgets::Sprite> BackGround;

  // The icons of the kinds important, friendly and hostile.
  static const std::vector<std::string>& icon_names();

  // Both are empty before the first Init and after OnClose. After an Init exactly one holds a
  // value, which tells what the row shows.
  const std::optional<BookmarkRecord>& bookmark() const { return _bookmark; }
  const std::optional<GuildFlagRecord>& guildFlag() const { return _guildFlag; }
  int32_t PosX() const { return _posX; }
  int32_t PosY() const { return _posY; }

  // onDelete may be empty; the delete button then does nothing. Otherwise it gets the copy taken
  // at this call.
  void Init(const BookmarkRecord& bookmark, const std::string& backgroundColor,
            std::function<void(const BookmarkRecord&)> onDelete);
  void Init(const GuildFlagRecord& flag, const std::string& backgroundColor,
            std::function<void(const GuildFlagRecord&)> onDelete);

  void OnClose() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  // kind goes into the share line alone; the icon is chosen by the two callers.
  void Fill(const std::string& icon, const std::string& name, int32_t x, int32_t y, const std::string& color,
            int32_t kind);

  std::optional<BookmarkRecord> _bookmark;
  std::optional<GuildFlagRecord> _guildFlag;
  // The cell is kept after OnClose, so test the records before using it.
  int32_t _posX = 0;
  int32_t _posY = 0;
};

class UiPopupBookmark : public PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Field.Bookmark.UiPopupBookmark";
  static constexpr int32_t kTextTitle = 101860;
  static constexpr int32_t kTextAll = 101383;
  static constexpr int32_t kTextAlliance = 100366;
  static constexpr int32_t kTextEmpty = 103169;
  // Takes the place of kTextEmpty while the guild flag tab is open.
  static constexpr int32_t kTextEmptyFlags = 106590;
  static constexpr int32_t kTextNoPermission = 102917;
  // Picked by the shown row's number modulo 2: rows 0 and 2 take the first colour, row 1 the
  // second.
  static constexpr const char* kRowColors[2] = {"#533C1EFF", "#132232FF"};

  UiPopupBookmark() = default;
  UiPopupBookmark(const UiPopupBookmark&) = default;

  Engine::Ref<Widgets::Label> LabelTitle;
  Engine::Ref<DevKit_::Button_::ElementButton> BtnClose;
  Engine::Ref<Widgets::Label> TextNum;
  Engine::Ref<XUIToggleButton> ItemAll, ItemImportant, ItemFriendly, ItemHostile, ItemAlliance;
  Engine::Ref<Widgets::Label> LabelAll, LabelImportant, LabelFriendly, LabelHostile, LabelAlliance;
  Engine::Ref<XUIListView> ListView;
  // The list's empty notice.
  Engine::Ref<Widgets::Label> LabelEmpty;

  // OnChangeType writes it and Refresh reads it, so setting it directly changes nothing on screen
  // until the next Refresh.
  Type bookmark_type = Type::all;
  // Empty until OnWakeUp or OnOpen fills it, in the order of Type's values from all to guildflag.
  std::vector<Engine::Ref<XUIToggleButton>> toggle_group;

  static std::string GetBookmarkTypeName(int32_t type) { return BookmarkTypeTag(type); }

  void Refresh();
  void OnChangeType(const Engine::Ref<XUIToggleButton>& toggle);
  void OnClickBookmarkItem();
  void OnClickDeleteBookmark(const UiPopupBookmarkItem::BookmarkRecord& bookmark);
  void OnClickDeleteGuildFlag(const UiPopupBookmarkItem::GuildFlagRecord& flag);

  void InitializePage() override;
  void OnOpen() override;
  void OnWakeUp() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

}  // namespace Zov::Scene::Ui::Content::Field::Bookmark
