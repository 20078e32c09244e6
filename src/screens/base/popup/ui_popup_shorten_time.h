#pragma once
// The speed-up popup of one running home-base task (an upgrade or demolition
// on a build queue, a ship build or upgrade, a repair, a crafting, a
// research): its progress and time left, the owned acceleration items that
// fit the task with a count to use, a warning before items would be wasted,
// and the finish for gold. Every action is a request; the popup waits for the
// store to report the change and then refreshes or closes.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/time/itimer.h"
#include "data/tables/item_tables.h"
#include "data/tables/row_ref.h"
#include "platform/engine/date_time.h"
#include "platform/rx/disposable.h"
#include "ui/framework/popup_content.h"
#include "ui/kit/element_scroll_view.h"

namespace Zov::Table {
struct ad_uiTableItem;
}
namespace Widgets {
class Button;
class Label;
}  // namespace Widgets
namespace DevKit_::Toggle_ {
class ElementToggle;
}
namespace DevKit_::Button_ {
class ElementButton;
}
namespace DevKit_::Slider_ {
class ElementSlider;
}
namespace DevKit_::ProgressBar_ {
class ElementProgressBarLong;
}
namespace Zov::Data {
enum class ETaskType : int32_t;
}
namespace Zov::Data::Target {
class DataTaskBase;
}
namespace Zov::Scene::Ui {
class IEventHandler;
}
namespace Vantel::Framework::UI {
class Opening;
}
namespace Zov::Scene::Ui::Content {
class UiItem;
}

namespace Zov::Scene::Ui::Content::Popup::ShortenTime {

// One selectable row of the item list: an acceleration item and its count.
class UiShortenTimeItem : public DevKit_::ScrollView_::IScrollViewItem {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Popup.ShortenTime.UiShortenTimeItem";
  UiShortenTimeItem() = default;
  UiShortenTimeItem(const UiShortenTimeItem& other);
  ~UiShortenTimeItem() override;

  Engine::Ref<UiItem> itemIcon;
  Engine::Ref<Widgets::Label> labelName;
  // The selection toggle; a tap that turns it on picks the row.
  Engine::Ref<DevKit_::Toggle_::ElementToggle> toggle;

  // An advertisement row (isAd) shows the advertisement and today's views
  // out of limit; any other row the item of key with its count.
  void Set(int32_t key, int32_t count, int32_t index, bool selected, bool isAd, int32_t limit,
           std::function<void(int32_t)> onClick);
  void Toggle_onToggleChange(bool on);
  int32_t Index() const { return _index; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  static constexpr const char* kAdColour = "FFC740";
  static constexpr int32_t kTextAdName = 106078, kTextAdDesc = 106080, kTextAdValue = 106097, kAdIconId = 120101;

  std::function<void(int32_t)> _onclickShortenTimeItem;
  int32_t _index = 0;
  // Set while the row writes its toggle, so a fill never picks the row.
  bool _filling = false;
};

class UiPopupShortenTime : public PopupContent, public DevKit_::ScrollView_::IScrollViewController {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Popup.ShortenTime.UiPopupShortenTime";
  static constexpr int32_t kTextTitle = 101769;
  static constexpr int32_t kTextAcquisition = 102690;
  static constexpr int32_t kTextUseItem = 104660;
  static constexpr int32_t kTextGold = 100288;
  static constexpr int32_t kTextConfirm = 101668;
  static constexpr int32_t kTextTimeInfo = 104661;
  static constexpr int32_t kTextFreeTime = 104662;
  static constexpr int32_t kTextFreeTimeSuffix = 104663;
  static constexpr int32_t kTextWaste = 101160;
  static constexpr int32_t kConfirmSound = 301009;
  using AccelerationType = Zov::Table::item_baseTableItem::AccelerationType;

  struct ItemInfo {
    int32_t Id = 0;
    int32_t Count = 0;
    int32_t Code = 0;
    int32_t Value = 0;
    bool IsNew = false;
    Engine::DateTime ExpireTime;
    bool isAd = false;
    ItemInfo() = default;
    ItemInfo(int32_t id, int32_t count, int32_t value, bool isNew, Engine::DateTime expireTime, int32_t code,
             bool ad)
        : Id(id), Count(count), Code(code), Value(value), IsNew(isNew), ExpireTime(expireTime), isAd(ad) {}
  };

  UiPopupShortenTime() = default;
  UiPopupShortenTime(const UiPopupShortenTime& other);
  ~UiPopupShortenTime() override;

  Engine::Ref<Widgets::Button> buttonClose;
  Engine::Ref<Widgets::Label> labelTitle;
  Engine::Ref<DevKit_::ProgressBar_::ElementProgressBarLong> progressbar;
  Engine::Ref<Widgets::Label> labelProgressTime;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonAcquisition;
  Engine::Ref<Widgets::Label> labelButtonAcquisition;
  Engine::Ref<Widgets::Label> labelUseItem;
  Engine::Ref<DevKit_::ScrollView_::ElementScrollView> scrollview;
  Engine::Ref<UiShortenTimeItem> scrollviewitem;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonItemNext;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonItemPrev;
  Engine::Ref<DevKit_::Slider_::ElementSlider> slider;
  Engine::Ref<Widgets::Label> labelTimeInfo;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonCancel;
  Engine::Ref<Widgets::Label> labelButtonCancel;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonConfirm;
  Engine::Ref<Widgets::Label> labelButtonConfirm;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonGold;
  Engine::Ref<Widgets::Label> labelButtonGold;
  Engine::Ref<Widgets::Label> labelButtonGoldValue;

  // Shows the task; false (the popup closed itself) when it cannot be shortened.
  bool SetContent(const std::shared_ptr<Zov::Data::Target::DataTaskBase>& task);
  // Opens the popup on the task, as every screen that offers a speed-up does:
  // true when the popup took the task, also when it had no items to offer and
  // handed over to the popup of where they are had (the caller falls back to
  // another screen only on false).
  static bool OpenFor(const std::shared_ptr<Zov::Data::Target::DataTaskBase>& task);

  // The acceleration kind of a task type.
  static AccelerationType AccelerationTypeOf(Zov::Data::ETaskType type);
  const std::vector<ItemInfo>& AccItems() const { return _accItems; }
  int32_t SelectedIndex() const { return _selectedIndex; }
  bool IsVaildSelectItem() const;
  // Entry 0 is the advertisement entry when one was added.
  bool IsAdItem(int32_t index) const { return index == 0 && _isAddedAdItem; }
  bool HasFreeTime() const;
  int32_t RemainSec() const;
  const std::shared_ptr<Zov::Data::Target::DataTaskBase>& Task() const { return _task; }
  bool ConfirmButtonEnabled() const { return _confirmEnabled; }

  void OnClickShortenTimeItem(int32_t index);
  void OnBuildScrollViewData(std::vector<Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>>& buildMeta) override;
  void OnUpdateScrollViewInstance(int index, const Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>& item) override;

  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  struct Handlers;
  bool UpdateTimer();
  void Refresh();
  void RefreshInventoryAccItem();
  void RefreshAutoItemSelect();
  void SetSelectedIndex(int32_t index);
  void OnSelected();
  void UpdateSlider(int64_t max, int64_t proposed);
  void OnChangeSliderValue();
  void UpdateTimeInfo(int32_t value, int64_t count);
  void OnConfirm();
  // What a Confirm or Gold tap asks for is taken at the tap (the task, the
  // item and its count): the answer that sends it (the advertisement's end,
  // the warning's Yes, the gold confirmation) may come after the popup has
  // refreshed its list, closed, or been opened again for another task.
  // `opening` is the tap's: only while it lasts does the answer give the
  // Confirm button back or close the popup.
  using TaskPtr = std::shared_ptr<Zov::Data::Target::DataTaskBase>;
  static void SendUseItem(const TaskPtr& task, int32_t itemId, int32_t count,
                          const Vantel::Framework::UI::Opening& opening, std::function<void(bool)> onReceive);
  // The same speed-up for a watched advertisement instead of items.
  static void SendUseAD(const TaskPtr& task, const Vantel::Framework::UI::Opening& opening,
                        std::function<void(bool)> onReceive);
  static void OnAdWatched(const TaskPtr& task, const Vantel::Framework::UI::Opening& opening,
                          std::function<void()> reenable, int32_t result);
  void OnClickGold();
  static void OnRequestImmediate(const TaskPtr& task, AccelerationType accType,
                                 const Vantel::Framework::UI::Opening& opening, const Engine::Ref<UiPopupShortenTime>& popup);
  void OpenAcquisition();
  void Subscribe();
  // The store's handlers and the countdown's subscriptions.
  void Unsubscribe();
  void UnbindHandlers();
  void EnableConfirm(bool enabled);
  void ShowGoldCost();

  AccelerationType _accType = AccelerationType::Common;
  std::vector<ItemInfo> _accItems;
  int32_t _selectedIndex = 0;
  std::shared_ptr<Zov::Data::Target::DataTaskBase> _task;
  Vantel::Utility::ITimerPtr _taskTimer;
  std::shared_ptr<Rx::CompositeDisposable> _cancelables;
  std::unique_ptr<Handlers> _handlers;
  Engine::Color _originalNeedGoldColor;
  bool _confirmEnabled = true;
  bool _isAddedAdItem = false;
  // The advertisement row of the speed-up popup (none without the table row).
  Zov::Table::RowRef<Zov::Table::ad_uiTableItem> _ad;
};

}  // namespace Zov::Scene::Ui::Content::Popup::ShortenTime
