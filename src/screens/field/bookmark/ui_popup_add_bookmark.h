#pragma once
// Bookmarking a map cell. The simple popup stores a personal bookmark of one
// of three kinds; a guild member whose rank may set guild flags gets the
// two-tab popup instead, whose first tab sets (or removes) a guild flag on
// the cell and whose second tab stores a personal bookmark. Both copy the
// cell to the clipboard and share it in chat.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/framework/popup_content.h"

namespace Widgets {
class Label;
class Widget;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace DevKit_::Input_ {
class ElementInput;
}
namespace Zov::Scene::Ui::ElementImpl {
class DescToggleGroup;
}
class XUIToggleButton;

namespace Zov::Scene::Ui::Content::Field::Bookmark {

// The kinds of a personal bookmark and the filters of the bookmark list.
enum class Type : int32_t { all = 0, important = 1, friendly = 2, hostile = 3, guildflag = 4 };

// The kind tag of a share line: friendly green, hostile red, any other white.
std::string BookmarkTypeTag(int32_t type);
// The share line of a cell and kind: "{@string/300570} x:y (tag)".
std::string ShareLine(int32_t posX, int32_t posY, int32_t type);
// Opens the popup the player may use on a cell: the two-tab one for a guild
// member allowed to set guild flags, else the simple one.
void OpenAddBookmark(int32_t posX, int32_t posY, const std::string& name);

class UiPopupAddBookmark : public PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Field.Bookmark.UiPopupAddBookmark";
  static constexpr int32_t kTextTitle = 103163;
  static constexpr int32_t kTextCancel = 101654;
  static constexpr int32_t kTextOk = 102519;
  static constexpr int32_t kTextImportant = 103164;
  static constexpr int32_t kTextFriendly = 103165;
  static constexpr int32_t kTextHostile = 103166;
  static constexpr int32_t kTextListFull = 101051;
  static constexpr int32_t kTextSaved = 103167;
  static constexpr int32_t kTextUnnamed = 100019;
  static constexpr int32_t kTextCopied = 101855;
  static constexpr int32_t kTextShared = 102152;
  static constexpr int32_t kTextShareBox = 103183;

  UiPopupAddBookmark() = default;
  UiPopupAddBookmark(const UiPopupAddBookmark&) = default;

  Engine::Ref<Widgets::Label> LabelTitle;
  Engine::Ref<DevKit_::Button_::ElementButton> BtnClose;
  Engine::Ref<Widgets::Label> LabelCoordinates;
  Engine::Ref<DevKit_::Button_::ElementButton> BtnCopy;
  Engine::Ref<DevKit_::Button_::ElementButton> BtnShare;
  Engine::Ref<XUIToggleButton> ItemFriendly;
  Engine::Ref<Widgets::Label> LabelFriendly;
  Engine::Ref<XUIToggleButton> ItemImportant;
  Engine::Ref<Widgets::Label> LabelImportant;
  Engine::Ref<XUIToggleButton> ItemHostile;
  Engine::Ref<Widgets::Label> LabelHostile;
  Engine::Ref<DevKit_::Input_::ElementInput> InputName;
  Engine::Ref<DevKit_::Button_::ElementButton> BtnCancel;
  Engine::Ref<DevKit_::Button_::ElementButton> BtnOk;
  // The captions of the two buttons.
  Engine::Ref<Widgets::Label> LabelCancel, LabelOk;

  Type bookmark_type = Type::important;
  std::vector<Engine::Ref<XUIToggleButton>> toggle_group;

  void Init(int32_t posX, int32_t posY, const std::string& name);
  void OnToggleChange(const Engine::Ref<XUIToggleButton>& toggle);
  void OnClickCopy();
  void OnClickShare();
  void OnClickOK();

  int32_t PosX() const { return _posX; }
  int32_t PosY() const { return _posY; }

  void InitializePage() override;
  void OnWakeUp() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  int32_t _posX = 0;
  int32_t _posY = 0;
};

class UiPopupAddBookmarkAlliance : public PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Field.Bookmark.UiPopupAddBookmarkAlliance";
  static constexpr int32_t kTextTabFlag = 106578;
  static constexpr int32_t kTextTabBookmark = 100894;
  static constexpr int32_t kTextDeleteAsk = 103168;
  static constexpr int32_t kTextYes = 101656;
  static constexpr int32_t kFlagKinds = 8;

  UiPopupAddBookmarkAlliance() = default;
  UiPopupAddBookmarkAlliance(const UiPopupAddBookmarkAlliance&) = default;

  Engine::Ref<Widgets::Label> LabelTitle;
  Engine::Ref<DevKit_::Button_::ElementButton> BtnClose;
  Engine::Ref<Widgets::Label> LabelCoordinates;
  Engine::Ref<DevKit_::Button_::ElementButton> BtnCopy;
  Engine::Ref<DevKit_::Button_::ElementButton> BtnShare;
  Engine::Ref<DevKit_::Button_::ElementButton> BtnDelete;
  Engine::Ref<ElementImpl::DescToggleGroup> TabSelect;
  Engine::Ref<Widgets::Widget> WidgetAllianceFlag;
  // The eight flag toggles in kind order: attack, defense, support, move,
  // sun, moon, star, heart.
  Engine::Ref<XUIToggleButton> ItemAttack, ItemDefense, ItemSupport, ItemMove, ItemSun, ItemMoon, ItemStar, ItemHeart;
  Engine::Ref<Widgets::Label> LabelAttack, LabelDefense, LabelSupport, LabelMove, LabelSun, LabelMoon, LabelStar,
      LabelHeart;
  Engine::Ref<Widgets::Widget> WidgetBookmark;
  Engine::Ref<XUIToggleButton> ItemImportant, ItemFriendly, ItemHostile;
  Engine::Ref<Widgets::Label> LabelImportant, LabelFriendly, LabelHostile;
  Engine::Ref<DevKit_::Input_::ElementInput> InputName;
  Engine::Ref<DevKit_::Button_::ElementButton> BtnCancel;
  Engine::Ref<DevKit_::Button_::ElementButton> BtnOk;
  // The captions of the two buttons.
  Engine::Ref<Widgets::Label> LabelCancel, LabelOk;

  int32_t bookmark_type = 1;
  std::vector<Engine::Ref<XUIToggleButton>> toggle_group;

  int32_t PosX() const { return _posX; }
  void PosX(int32_t v) { _posX = v; }
  int32_t PosY() const { return _posY; }
  void PosY(int32_t v) { _posY = v; }
  bool IsTabAllianceFlag() const;

  Engine::Ref<UiPopupAddBookmarkAlliance> Init(int32_t posX, int32_t posY, const std::string& name);
  void OnChangeTabSelect(int32_t index);
  void OnChangeBookmarkType(const Engine::Ref<XUIToggleButton>& toggle);
  void OnClickCopy();
  void OnClickShare();
  void OnClickOK();
  void OnClickDelete();

  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  std::vector<Engine::Ref<XUIToggleButton>> FlagToggles() const;
  std::vector<Engine::Ref<XUIToggleButton>> BookmarkToggles() const;
  int32_t _tab = 0;
  int32_t _posX = 0;
  int32_t _posY = 0;
};

}  // namespace Zov::Scene::Ui::Content::Field::Bookmark
