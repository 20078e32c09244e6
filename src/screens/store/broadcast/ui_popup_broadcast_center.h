#pragma once
// The broadcast centre: rewards for watching advertisement videos, one step
// at a time. Every step of the table is a row; the server says which step is
// due, from when it may be watched and which steps were rewarded. A row shows
// one button for its state: locked, waiting (with a countdown), watch,
// collect or done. An advertisement that could not be loaded or shown is
// replaced by the advert-end popup's wait, and the step's reward is claimed
// only when the player closes that popup with its button.
#include <cstdint>
#include <vector>

#include "core/time/itimer.h"
#include "data/tables/system_tables.h"
#include "platform/rx/disposable.h"
#include "ui/framework/popup_content.h"
#include "ui/kit/element_scroll_view.h"

namespace Widgets {
class Label;
class Widget;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace Zov::Scene::Ui::Content {
class UiItem;
}

namespace Zov::Scene::Ui::Content::Popup {

class UiPopupBroadcastCenterItem;

class UiPopupBroadcastCenter : public Zov::Scene::Ui::PopupContent, public DevKit_::ScrollView_::IScrollViewController {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Popup.UiPopupBroadcastCenter";
  static constexpr int32_t kTextTitle = 106086;
  UiPopupBroadcastCenter() = default;
  UiPopupBroadcastCenter(const UiPopupBroadcastCenter& other);
  ~UiPopupBroadcastCenter() override;

  Engine::Ref<Widgets::Label> labelTitle;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonClose;
  Engine::Ref<DevKit_::ScrollView_::ElementScrollView> scrollview;
  Engine::Ref<UiPopupBroadcastCenterItem> scrollviewitem;

  // Rebuilds the list and puts the due step at the front.
  void Refresh();
  const std::vector<Zov::Table::broad_listTableItem>& BroadList() const { return _broadList; }

  void OnBuildScrollViewData(std::vector<Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>>& buildMeta) override;
  void OnUpdateScrollViewInstance(int index, const Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>& item) override;

  void InitializePage() override;
  void OnOpen() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  std::vector<Zov::Table::broad_listTableItem> _broadList;
  bool _built = false;
};

// One step: its number, its reward items and the button of its state.
class UiPopupBroadcastCenterItem : public DevKit_::ScrollView_::IScrollViewItem {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Popup.UiPopupBroadcastCenterItem";
  static constexpr int32_t kTextReward = 103304;
  static constexpr int32_t kTextComplete = 101551;
  static constexpr int32_t kTextWatch = 106078;
  static constexpr int32_t kTextReceive = 101552;
  UiPopupBroadcastCenterItem() = default;
  UiPopupBroadcastCenterItem(const UiPopupBroadcastCenterItem& other);
  ~UiPopupBroadcastCenterItem() override;

  Engine::Ref<Widgets::Label> labelNum, labelReward, labelOn, labelOff, labelTime, labelComplete, labelRecieve;
  std::vector<Engine::Ref<Zov::Scene::Ui::Content::UiItem>> itemIcon;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonOn, buttonOff, buttonComplete, buttonRecieve;
  Engine::Ref<Widgets::Widget> widgetTime;

  void Set(const Zov::Table::broad_listTableItem& tableData);
  // Draws the row's state from the broadcast state held now.
  void Refresh();
  // Stops the countdown.
  void Clear();
  int32_t Key() const { return _tableData.KEY; }
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void SendReceive();
  void WatchAd();
  Zov::Table::broad_listTableItem _tableData;
  Vantel::Utility::ITimerPtr _timer;
  Rx::Disposable _everySecond, _afterEnd, _afterDelay;
};

}  // namespace Zov::Scene::Ui::Content::Popup
