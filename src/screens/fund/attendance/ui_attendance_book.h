#pragma once
// The attendance book: a paid check-in product of the fund centre. Once a
// book is bought one day after another becomes claimable until its end. The
// page shows a tab per book (from two books on), the chosen book's banner,
// title with the time left, description and one slot per day, and the buy
// bar while the book is not bought.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/time/itimer.h"
#include "core/ui/ui_frame.h"
#include "data/records/fund_records.h"
#include "platform/rx/disposable.h"
#include "ui/framework/ui_page_for_zov.h"

namespace Widgets {
class Label;
class ScrollView;
class Table;
class Widget;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace DevKit_::ToggleGroup_ {
class ElementToggleGroup;
}
namespace Zov::Scene::Ui::Content {
class UiItem;
class UiReddot;
}  // namespace Zov::Scene::Ui::Content
namespace Zov::Scene::Ui::Content::StoreBM {
class UiPackageWebImage;
}

namespace Zov::Scene::Ui::Content::Module::FundCenter::AttendanceBook {

using AttendanceProduct = Zov::Data::Source::Packet::FundAttendanceBookProduct;
using AttendanceDay = Zov::Data::Source::Packet::FundAttendanceBookProduct::Item;

// The day the list centres: day 1 for a book not bought; else the first
// claimable day, or the last claimed one, or day 1; a day outside 1 to
// `slotCount` is day 1.
int32_t AttendanceFocusDay(const AttendanceProduct& book, int32_t slotCount);

class UiAttendanceBookSlotItem : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName =
      "Zov.Scene.Ui.Content.Module.FundCenter.AttendanceBook.UiAttendanceBookSlotItem";
  UiAttendanceBookSlotItem();
  UiAttendanceBookSlotItem(const UiAttendanceBookSlotItem& other);
  ~UiAttendanceBookSlotItem() override;

  Engine::Ref<Zov::Scene::Ui::Content::UiItem> item;
  Engine::Ref<Widgets::Label> labelDay;
  Engine::Ref<Widgets::Widget> widgetDisable, widgetAvailable, widgetComplete;

  Engine::Ref<UiAttendanceBookSlotItem> Set(int32_t eventId, int32_t productId, const AttendanceDay& slotItemData);
  AttendanceProduct::State State() const { return _currentState; }
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  // Set up as it wakes, before its list records what it shows as made, so
  // that its captions and taps are part of that record.
  void Awake() override;

 private:
  void SetUp();
  void OnClick();
  bool _setUp = false;
  AttendanceProduct::State _currentState = AttendanceProduct::State::Lock;
  int32_t _day = 0, _productId = 0, _eventId = 0, _itemId = 0, _amount = 0;
};

class UiAttendanceBookTabButton : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName =
      "Zov.Scene.Ui.Content.Module.FundCenter.AttendanceBook.UiAttendanceBookTabButton";
  UiAttendanceBookTabButton();
  UiAttendanceBookTabButton(const UiAttendanceBookTabButton& other);
  ~UiAttendanceBookTabButton() override;

  std::vector<Engine::Ref<Widgets::Label>> labelName;
  Engine::Ref<Zov::Scene::Ui::Content::UiReddot> reddot;
  int32_t IdInTab = 0;

  Engine::Ref<UiAttendanceBookTabButton> Set(int32_t id, const std::string& text);
  Engine::Ref<UiAttendanceBookTabButton> SetReddot(bool isShow);
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

class UiAttendanceBook : public Zov::Scene::Ui::UiPageForZov {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.FundCenter.AttendanceBook.UiAttendanceBook";
  static constexpr int32_t kHelpKey = 30060013;
  UiAttendanceBook();
  UiAttendanceBook(const UiAttendanceBook& other);
  ~UiAttendanceBook() override;

  Engine::Ref<Widgets::Widget> widgetRoot, widgetTabBar, widgetBanner, widgetItemList, widgetBottom;
  Engine::Ref<Widgets::ScrollView> scrollviewTab, scrollviewItem;
  Engine::Ref<DevKit_::ToggleGroup_::ElementToggleGroup> toggleGroupTab;
  Engine::Ref<UiAttendanceBookTabButton> uiframeTabButton;
  Engine::Ref<Zov::Scene::Ui::Content::StoreBM::UiPackageWebImage> packageimageBanner;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonHelp, buttonBuy;
  Engine::Ref<Widgets::Label> labelDesc, labelTitle, labelPrice;
  Engine::Ref<UiAttendanceBookSlotItem> uiframeSlotItem;
  Engine::Ref<Widgets::Table> tableItem;

  void SetContent(int32_t eventId);
  void SetAttendanceBookPage(int32_t productId);
  void ClearAttendanceBookPage();
  void AllPush();
  void Draw();
  int32_t SelectedProductId() const { return _selectedProductId; }
  const std::vector<Engine::Ref<UiAttendanceBookSlotItem>>& Slots() const { return _visible; }
  std::vector<Engine::Ref<UiAttendanceBookTabButton>> TabButtons() const;
  void InitializePage() override;
  void OnWakeUp() override;
  void OnSleep() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void OnTab(int index);
  void LayOut();
  void StopTimer();
  void Buy();
  int32_t _eventId = 0;
  int32_t _selectedProductId = 0;
  std::vector<Engine::Ref<UiAttendanceBookSlotItem>> _visible, _pool;
  Vantel::Utility::ITimerPtr _timer;
  Rx::Disposable _countdown;
  std::shared_ptr<const void> _watch;
};

}  // namespace Zov::Scene::Ui::Content::Module::FundCenter::AttendanceBook
