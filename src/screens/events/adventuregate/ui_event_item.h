#pragma once
// One entry of the exploration gate: the event's picture and name, its state
// and, while it is coming or running, the countdown to its start or end. A tap
// on a running entry opens the event's own page; any other shows that the
// event is not running.
#include <cstdint>

#include "core/ui/ui_frame.h"
#include "data/state/progress/event_center.h"
#include "platform/rx/disposable.h"
#include "ui/kit/ui_frame_handler.h"

namespace Widgets {
class Label;
class Sprite;
class Widget;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace Zov::Scene::Ui::Content::Event {
class UiWebImage;
}

namespace Zov::Scene::Ui::Content::Event::AdventureGate {

class UiEventItem : public Vantel::Framework::UI::UiFrame, public DevKit_::UI_::IUiFrameHandler {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Event.AdventureGate.UiEventItem";
  static constexpr int32_t kTextSoon = 101560;
  static constexpr int32_t kTextStartsIn = 101561;
  static constexpr int32_t kTextNotRunning = 101559;
  static constexpr int32_t kTextRunning = 100547;
  static constexpr int32_t kTextEndsIn = 101562;

  UiEventItem() = default;
  UiEventItem(const UiEventItem& other);
  ~UiEventItem() override;
  static void RegisterTypes();

  Engine::Ref<DevKit_::Button_::ElementButton> buttonEvnetitem;
  Engine::Ref<Event::UiWebImage> eventimageWebImage;
  Engine::Ref<Widgets::Label> labelTitle, labelStatus, labelTime;
  Engine::Ref<Widgets::Widget> widgetTime, widgetDisabled;
  Engine::Ref<Widgets::Sprite> spritePoint;

  // Running shows the mark; anything else the grey cover.
  void IsIng(bool value);
  void Set(const Zov::Data::Target::EveneCenter::InformationPtr& information);
  const Zov::Data::Target::EveneCenter::InformationPtr& Information() const { return _information; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void EndTimer();
  void OnTap();

  Zov::Data::Target::EveneCenter::InformationPtr _information;
  Rx::Disposable _cancelableTimer;
};

}  // namespace Zov::Scene::Ui::Content::Event::AdventureGate
