#pragma once
// The event calendar: a week around today (three days before, three after,
// one column a day) and one row per event whose period touches that week,
// with a bar over the days the event runs inside it. A row's tap closes the
// calendar and leads on to the event. Every change of the client's event
// centre builds the whole content again; the week moves with the game clock
// only then.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/ui_frame.h"
#include "data/state/progress/event_center.h"
#include "ui/framework/popup_content.h"
#include "ui/kit/ui_appearance.h"
#include "ui/kit/ui_frame_handler.h"

namespace Widgets {
class Grid;
class Label;
class ScrollView;
class Sprite;
class Widget;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace Zov::Scene::Ui::Utility {
template <class TItem>
class UiFrameItemPool;
}
namespace Engine {
class DateTime;
}

namespace Zov::Scene::Ui::Content::Event::Calendar {

class UiFrameDayOfTheWeekAndDate : public Vantel::Framework::UI::UiFrame, public DevKit_::UI_::IUiFrameHandler {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Event.Calendar.UiFrameDayOfTheWeekAndDate";
  UiFrameDayOfTheWeekAndDate() = default;
  UiFrameDayOfTheWeekAndDate(const UiFrameDayOfTheWeekAndDate& other);
  ~UiFrameDayOfTheWeekAndDate() override;

  Engine::Ref<Widgets::Label> labelDayOfTheWeek, labelDate;

  // The day's weekday name and its date as "MM.dd".
  UiFrameDayOfTheWeekAndDate& Set(const Engine::DateTime& date);
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

class UiFrameEventCalendarItem : public Vantel::Framework::UI::UiFrame, public DevKit_::UI_::IUiFrameHandler {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Event.Calendar.UiFrameEventCalendarItem";
  static constexpr const char* kClickEventNode = "Zov.Shortcut.Node.ClickEvent";
  static constexpr const char* kColorIng = "#00C3AE";
  static constexpr const char* kColorOther = "#FF9C00";
  UiFrameEventCalendarItem() = default;
  UiFrameEventCalendarItem(const UiFrameEventCalendarItem& other);
  ~UiFrameEventCalendarItem() override;

  Engine::Ref<Widgets::Label> labelEventTitle;
  Engine::Ref<Widgets::Sprite> spriteIcon, spriteArrow;
  Engine::Ref<Widgets::Widget> widgetEventItem, widgetEventArrow;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonEventItem;

  UiFrameEventCalendarItem& Set(const Zov::Data::Target::EveneCenter::InformationPtr& event);
  UiFrameEventCalendarItem& SetOnClose(std::function<void()> onClose);
  int32_t Order() const { return _event ? _event->SortOrderEvent : 0; }
  const Zov::Data::Target::EveneCenter::InformationPtr& Event() const { return _event; }
  // The whole days the bar leaves free on the left and on the right.
  int LeftDays() const { return _leftDays; }
  int RightDays() const { return _rightDays; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  void OnClick();

  Zov::Data::Target::EveneCenter::InformationPtr _event;
  std::function<void()> _onClose;
  int _leftDays = 0;
  int _rightDays = 0;
};

class UiPopupEventCalendar : public Zov::Scene::Ui::PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Event.Calendar.UiPopupEventCalendar";
  // The calendar bit of an event's view flags.
  static constexpr int32_t kViewCalendar = 256;
  // The popup's look, found by name in the popup's own appearance loader.
  static constexpr const char* kAppearance = "event_calendar";
  UiPopupEventCalendar() = default;
  UiPopupEventCalendar(const UiPopupEventCalendar& other);
  ~UiPopupEventCalendar() override;

  // The look's widgets, taken by name when the popup is first set up.
  Engine::Ref<DevKit_::Button_::ElementButton> buttonClose;
  Engine::Ref<Widgets::Grid> gridDayOfTheWeekAndDate, gridEventList;
  Engine::Ref<UiFrameDayOfTheWeekAndDate> uiframeDayOfTheWeekAndDate;
  Engine::Ref<UiFrameEventCalendarItem> uiframeEventItem;
  Engine::Ref<Widgets::ScrollView> uiscrollviewEventList;

  // The named widget(s) of that kind in the popup's look (none without it).
  template <class T>
  Engine::Ref<T> Get(const std::string& name) {
    const auto look = Appearance();
    return look ? look->Get<T>(name) : Engine::Ref<T>();
  }
  template <class T>
  std::vector<Engine::Ref<T>> GetArray(const std::string& name) {
    const auto look = Appearance();
    return look ? look->GetArray<T>(name) : std::vector<Engine::Ref<T>>();
  }

  // The events the calendar lists at `nowSeconds`, in its order.
  static std::vector<Zov::Data::Target::EveneCenter::InformationPtr> CalendarEvents(
      const std::shared_ptr<Zov::Data::Target::EveneCenter>& center, int64_t nowSeconds);
  // The rows and day headers shown, in order.
  std::vector<Engine::Ref<UiFrameEventCalendarItem>> Rows() const;
  std::vector<Engine::Ref<UiFrameDayOfTheWeekAndDate>> Days() const;

  void InitializePage() override;
  void OnOpen() override;
  void OnClose() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  Engine::Ref<DevKit_::UI_::_Appearance::UIAppearance> Appearance();
  void OnUpdateEventInformation();
  void Unbind();
  Engine::Ref<DevKit_::UI_::_Appearance::UIAppearanceLoader> _appearanceLoader;

  struct Bindings;
  std::unique_ptr<Bindings> _bindings;
  std::shared_ptr<Zov::Scene::Ui::Utility::UiFrameItemPool<UiFrameDayOfTheWeekAndDate>> _dayPool;
  std::shared_ptr<Zov::Scene::Ui::Utility::UiFrameItemPool<UiFrameEventCalendarItem>> _rowPool;
};

}  // namespace Zov::Scene::Ui::Content::Event::Calendar
