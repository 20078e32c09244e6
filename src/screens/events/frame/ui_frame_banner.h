#pragma once
// The header of an event page: the event's picture (part "page"), the time
// left until the event ends on the game clock (not for the sunk-ship,
// journey-war and sector events), and for the festival store event the
// event item with the count the player holds.
#include <cstdint>
#include <memory>

#include "core/ui/ui_frame.h"
#include "ui/widgets/icons/ui_icon.h"

namespace Widgets {
class Label;
class Widget;
}  // namespace Widgets
namespace Zov::Data::Target {
class BaseEvent;
}
namespace Zov::Scene::Ui {
class UiIconItem;
}
namespace Zov::Scene::Ui::Content::Event {
class UiWebImage;
}

namespace Zov::Scene::Ui::Content::Event::Frame {

class UiFrameBanner : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Event.Frame.UiFrameBanner";
  static constexpr const char* PAGE_BANNER = "page";

  UiFrameBanner() = default;
  UiFrameBanner(const UiFrameBanner& other);
  ~UiFrameBanner() override;

  Engine::Ref<UiWebImage> webimageBanner;
  Engine::Ref<Widgets::Label> labelTime, labelEventItem, labelEventItemValue;
  // The item block, and the widget its item icon fills.
  Engine::Ref<Widgets::Widget> widgetItemInfo, widgetEventItem;

  // `category` is the page's event code (Data::EventPages).
  void Set(int32_t category, const std::shared_ptr<Zov::Data::Target::BaseEvent>& event);
  // The item the block shows (0: none).
  int32_t ShownItem() const { return _shownItem; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  IconHandle<UiIconItem> _eventItem;
  int32_t _shownItem = 0;
};

}  // namespace Zov::Scene::Ui::Content::Event::Frame
