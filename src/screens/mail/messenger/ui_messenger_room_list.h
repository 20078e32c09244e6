/*
 * Declares the room list page and the entry it repeats for each room. The page binds an entry with
 * SetData, hooks its callback with SetOnSelectChange and then sets the mode with SetSelectMode, in
 * that order. Entries never talk to each other: a toggle change goes up to the page, which asks
 * all its entries for their state.
 */
#pragma once
// The private-message rooms of the mailbox, newest conversation first: an
// entry opens its conversation; the bar marks every room read, writes a new
// message, or in select mode leaves the selected rooms (a locked room cannot
// be selected).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/ui_frame.h"
#include "ui/framework/ui_page_for_zov.h"
#include "ui/kit/ui_frame_handler.h"

namespace Widgets {
class Label;
class ScrollView;
class Sprite;
class Table;
class Widget;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace DevKit_::Toggle_ {
class ElementToggle;
}
namespace Zov::Data::Target::DataMessenger {
class TargetMessengerRoom;
}
namespace Zov::Scene::Ui {
class UiCommanderProfile;
}

namespace Zov::Scene::Ui::Content::Mail::MessengerRoomList {

// One row of the list. It is reused for different rooms, so nothing about a room except its id is
// stored here.
class UiFrameMessengerRoomItem : public Vantel::Framework::UI::UiFrame, public DevKit_::UI_::IUiFrameHandler {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Mail.MessengerRoomList.UiFrameMessengerRoomItem";
  static constexpr const char* kMessengerNode = "Zov.Shortcut.Node.OpenUiMessenger";

  UiFrameMessengerRoomItem() = default;
  UiFrameMessengerRoomItem(const UiFrameMessengerRoomItem& other);
  ~UiFrameMessengerRoomItem() override;

  Engine::Ref<Widgets::Widget> widget;
  Engine::Ref<UiCommanderProfile> commanderProfile;
  Engine::Ref<Widgets::Sprite> spriteRedDot;
  Engine::Ref<Widgets::Label> labelTitle, labelDescription, labelDate;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonOpen;
  Engine::Ref<Widgets::Sprite> spriteLock;
  // Shown in select mode on an unlocked room; widgetDisableSelect takes its place on a locked one.
  Engine::Ref<DevKit_::Toggle_::ElementToggle> toggleSelect;
  Engine::Ref<Widgets::Widget> widgetDisableSelect;
  // What the entry's right edge follows.
  Engine::Ref<Widgets::Widget> widgetRightAnchor;

  UiFrameMessengerRoomItem& SetData(const std::string& roomId);
  UiFrameMessengerRoomItem& SetSelectMode(bool isSelectMode);
  // Never on a locked room.
  UiFrameMessengerRoomItem& SetSelect(bool isSelect);
  // Null removes the callback, as the page does when it parks the entry.
  UiFrameMessengerRoomItem& SetOnSelectChange(std::function<void()> callback);
  bool Select() const;
  // The partner's account id, or the room id when the room has no partner or is unknown.
  std::string AccountId() const;
  bool IsRead() const;
  bool IsLock() const;
  const std::string& RoomId() const { return _roomId; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  void OnClickOpen();
  // The key for every store lookup; empty until SetData is called.
  std::string _roomId;
  std::function<void()> _onSelectChange;
};

// The page and owner of the entries. Each entry it has made is either in _items or in _spare,
// never in both.
class UiMessengerRoomList : public Zov::Scene::Ui::UiPageForZov {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Mail.MessengerRoomList.UiMessengerRoomList";
  // Ids of localized texts, turned into strings by ToLocalize when they are shown.
  static constexpr int32_t kTextBoxTitle = 101671;
  static constexpr int32_t kTextEmpty = 102911;
  static constexpr int32_t kTextNothingSelected = 103719;
  static constexpr int32_t kTextLeaveUnread = 100810;
  static constexpr int32_t kTextLeave = 100809;
  static constexpr int32_t kTextSelect = 101726;
  static constexpr int32_t kTextReadAll = 101723;
  static constexpr int32_t kTextSelectAll = 101620;
  static constexpr int32_t kTextUnselectAll = 102522;
  static constexpr int32_t kTextCancel = 101654;
  static constexpr int32_t kTextWrite = 102701;

  UiMessengerRoomList() = default;
  UiMessengerRoomList(const UiMessengerRoomList& other);
  ~UiMessengerRoomList() override;

  // Copied for new entries and not shown itself.
  Engine::Ref<UiFrameMessengerRoomItem> itemTemplate;
  Engine::Ref<Widgets::ScrollView> uiScrollView;
  Engine::Ref<Widgets::Table> tableItem;
  Engine::Ref<Widgets::Label> labelEmpty;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonLeft, buttonCenter, buttonRight;
  Engine::Ref<Widgets::Label> labelLeftButton, labelCenterButton, labelRightButton;

  UiMessengerRoomList& SetData(const std::string& categoryId);
  void RefreshMessenger(const std::shared_ptr<Data::Target::DataMessenger::TargetMessengerRoom>& rooms);
  // Resets the selection of every entry in use, even when the mode does not change. Switching on
  // with no entries shows a toast and keeps the mode as it is.
  void SetSelectMode(bool isSelectMode);
  void OnSelectChange();
  // Parks all entries in use; the list is empty until the next RefreshMessenger.
  void AllPush();
  bool IsSelectMode() const { return _isSelectMode; }
  // The entries in use, in room order.
  const std::vector<Engine::Ref<UiFrameMessengerRoomItem>>& Items() const { return _items; }

  void InitializePage() override;
  void OnOpen() override;
  void OnClose() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void ApplyCenterButton();
  bool EveryItemLockedOrSelected() const;
  void OnClickLeft();
  void OnClickCenter();
  void OnClickRight();
  std::vector<Engine::Ref<UiFrameMessengerRoomItem>> _items;
  // Parked entries waiting for reuse. It grows to the largest number of rooms shown so far, less
  // those in use.
  std::vector<Engine::Ref<UiFrameMessengerRoomItem>> _spare;
  // Applied to each entry as it is handed out, so entries added by a refresh match the others.
  bool _isSelectMode = false;
};

}  // namespace Zov::Scene::Ui::Content::Mail::MessengerRoomList
