#pragma once
// Inventory items whose time limit runs out soon: one row per item that
// expires before now plus the "LOBBY_ITEM_END_TIME_MSG" window (seconds, on
// the synchronised game clock), with its icon, name, a live countdown and a
// button that jumps to the item in the inventory. The list changes only
// through SetContent: the popup does not follow the inventory.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/owned_disposable.h"
#include "platform/rx/disposable.h"
#include "ui/framework/popup_content.h"
#include "ui/kit/element_scroll_view.h"
#include "ui/widgets/icons/ui_icon.h"

namespace Widgets {
class Button;
class Label;
class Widget;
}  // namespace Widgets
namespace Zov::Data::Target {
struct Item;
}
namespace Zov::Scene::Ui {
class UiIconItem;
}

namespace Zov::Scene::Ui::Content::Popup {

class UiPopupItemLimitScrollItem : public DevKit_::ScrollView_::IScrollViewItem {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Popup.UiPopupItemLimitScrollItem";
  static constexpr int32_t kTextTime = 101636;
  static constexpr int32_t kTextMove = 101854;
  static constexpr const char* kSelectItemNode = "Zov.Shortcut.Node.SelectItemInInventory";

  UiPopupItemLimitScrollItem() = default;
  // Settings only: a copy holds no icon or countdown of its own.
  UiPopupItemLimitScrollItem(const UiPopupItemLimitScrollItem& other);
  ~UiPopupItemLimitScrollItem() override;

  Engine::Ref<Widgets::Label> labelItemName;
  Engine::Ref<Widgets::Label> labelTime;
  Engine::Ref<Widgets::Label> labelTimer;
  Engine::Ref<Widgets::Widget> widgetItemIcon;
  Engine::Ref<Widgets::Button> buttonMove;
  Engine::Ref<Widgets::Label> labelMove;

  Engine::Ref<UiPopupItemLimitScrollItem> Set(const std::shared_ptr<Data::Target::Item>& item);
  // The row's icon while it holds one.
  Engine::Ref<UiIconItem> Icon() const;

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  void ShowRemaining();
  void EndCountdown();

  IconHandle<UiIconItem> _pooledIconItem;
  Engine::OwnedDisposable _disposableExpireTimer;
  std::shared_ptr<Data::Target::Item> _item;
};

class UiPopupItemLimit : public PopupContent, public DevKit_::ScrollView_::IScrollViewController {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Popup.UiPopupItemLimit";
  static constexpr int32_t kTextTitle = 101671;
  static constexpr int32_t kTextName = 102959;
  static constexpr int32_t kTextGetItem = 101656;
  static constexpr const char* kWindowKey = "LOBBY_ITEM_END_TIME_MSG";

  UiPopupItemLimit() = default;
  // Settings only: a copy lists nothing.
  UiPopupItemLimit(const UiPopupItemLimit& other);

  Engine::Ref<Widgets::Button> buttonClose;
  Engine::Ref<Widgets::Label> labelTitle;
  Engine::Ref<Widgets::Label> labelName;
  Engine::Ref<UiPopupItemLimitScrollItem> scrollviewitemLimitItem;
  Engine::Ref<DevKit_::ScrollView_::ElementScrollView> scrollviewLimitItemList;
  Engine::Ref<Widgets::Button> buttonGetItem;
  Engine::Ref<Widgets::Label> labelGetItem;

  Engine::Ref<UiPopupItemLimit> SetContent(const std::vector<std::shared_ptr<Data::Target::Item>>& expireItems);
  void Refresh();
  // The items of the last build that got a row, in list order.
  const std::vector<std::shared_ptr<Data::Target::Item>>& Shown() const { return _shown; }

  void OnBuildScrollViewData(std::vector<Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>>& buildMeta) override;
  void OnUpdateScrollViewInstance(int index, const Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>& item) override;

  void InitializePage() override;
  void OnClose() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

  // The popup queue's content: the ids of the expiring items, in expiry
  // order, joined by ","; each is listed as the inventory holds it now.
  void SetQueueContent(std::string content);

  // The rows' messages.
  void OnMessageClose();
  void OnMessageRefresh() { Refresh(); }

 private:
  std::vector<std::shared_ptr<Data::Target::Item>> _expireItems;
  std::vector<std::shared_ptr<Data::Target::Item>> _shown;
};

}  // namespace Zov::Scene::Ui::Content::Popup
