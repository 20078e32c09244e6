#pragma once
// Two popups that show items the player has received: the item rewards of an
// opened item, as a grid of icons with tooltips, highest item id first; and a
// mail's compensation, its text and its attached items, with a button to the
// package store (or to the update in a build without a store). The mail
// popup's close action lets its opener go on with its queue, whatever closed it.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/x/ordered_map.h"
#include "platform/engine/routine.h"
#include "ui/framework/popup_content.h"
#include "ui/widgets/icons/ui_icon_item.h"

namespace Widgets {
class Grid;
class Label;
class ScrollView;
class Table;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace Vantel::Framework {
template <class T, class TCarrier>
class ObjectPool;
}
namespace Zov::Data::Target {
struct Item;
}
namespace Zov::Scene::Ui::Content {
class UiItem;
}

namespace Zov::Scene::Ui::Content::Popup {

class UiPopupItemReward : public PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Popup.UiPopupItemReward";
  static constexpr int kAudioKeyOpen = 303064;
  static constexpr int32_t kTextTitle = 104352;
  static constexpr int32_t kTextOk = 101656;
  static constexpr int kIconSize = 140;

  UiPopupItemReward() = default;
  UiPopupItemReward(const UiPopupItemReward& other);
  ~UiPopupItemReward() override;

  Engine::Ref<Widgets::Label> labelTitle;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonClose;
  Engine::Ref<Widgets::ScrollView> uiscrollviewItem;
  Engine::Ref<Widgets::Grid> gridItemroot;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonOk;
  Engine::Ref<Widgets::Label> labelOk;

  int AudioKeyOpen() override { return kAudioKeyOpen; }
  // The items with their counts, highest id first (equal ids keep their order).
  Engine::Ref<UiPopupItemReward> SetContent(const std::vector<Data::Target::Item>& rewardItems);
  // The icons shown, in their order.
  std::vector<Engine::Ref<UiIconItem>> Icons() const;

  void InitializePage() override;
  void OnClose() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void ReturnIcons();
  Engine::Routine LayOutNextFrame();

  std::vector<IconHandle<UiIconItem>> _pooledIconItems;
};

class UiPopupZeroingReward : public PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Popup.UiPopupZeroingReward";
  static constexpr int32_t kTextTitle = 103630;
  static constexpr int32_t kTextItemList = 100559;
  static constexpr int32_t kTextConfirm = 101656;
  static constexpr int32_t kTextPackage = 103636;
  static constexpr int32_t kTextUpdate = 300546;
  static constexpr int32_t kPackageStoreShortcut = 3004603;
  using SlotPool = Vantel::Framework::ObjectPool<Content::UiItem, void>;

  UiPopupZeroingReward() = default;
  UiPopupZeroingReward(const UiPopupZeroingReward& other);
  ~UiPopupZeroingReward() override;

  Engine::Ref<DevKit_::Button_::ElementButton> buttonClose;
  Engine::Ref<Widgets::Label> labelTitle;
  Engine::Ref<Widgets::Label> labelDesc;
  Engine::Ref<Widgets::Label> labelItemList;
  Engine::Ref<Content::UiItem> item;
  Engine::Ref<Widgets::ScrollView> uiscrollview;
  Engine::Ref<Widgets::Table> table;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonConfirm;
  Engine::Ref<Widgets::Label> labelConfirm;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonPackage;
  Engine::Ref<Widgets::Label> labelPackage;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonUpdate;
  Engine::Ref<Widgets::Label> labelUpdate;

  // `items`: item id in decimal text to count, shown in the map's order;
  // keys that are no number are left out. `OnClose` runs at every close.
  void SetContent(const std::string& desc, const Zov::X::OrderedMap<std::string, int32_t>& items,
                  std::function<void()> OnClose);
  const std::vector<Engine::Ref<Content::UiItem>>& Slots() const { return _itemList; }
  // The mail text and items as the ordered popup queue hands them over:
  // "<text>|<key>x<count>,<key>x<count>...".
  static void ParseQueueContent(const std::string& content, std::string& desc,
                                Zov::X::OrderedMap<std::string, int32_t>& items);

  void InitializePage() override;
  void OnClose() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  std::function<void()> _onClose;
  std::shared_ptr<SlotPool> _item;
  std::vector<Engine::Ref<Content::UiItem>> _itemList;
};

}  // namespace Zov::Scene::Ui::Content::Popup
