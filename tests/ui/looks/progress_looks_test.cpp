// The tutorial focus overlay in the look test: the overlay dimmed around one
// target, a focus object, each effect (the bubble with a long description)
// and the developer page listing targets that were not found.
#include "looks.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/widget.h"
#include "ui/progress/focus/focus_effects.h"
#include "ui/progress/focus/ui_focus.h"
#include "ui/progress/focus/ui_focus_object.h"
#include "ui/progress/focus/ui_frame_background.h"

namespace UiWidgetsTest {
namespace {

namespace Focus = Zov::Scene::Ui::Content::Focus;

void AddProgressLooks(Looks& looks) {
  looks[typeid(Focus::UiFocus)] = {
      {"", Nothing},
      {"dimmed",
       [](const Ref<UiFrame>& frame) {
         auto focus = frame.As<Focus::UiFocus>();
         focus->SetShowBackground(true);
         auto widget = focus->uiframeBackground->sceneObject()->GetComponent<Widgets::Widget>();
         Focus::FitToScreen(widget);
         focus->uiframeBackground->SetBackground(
             {{widget->width() / 2 - 60, widget->height() / 2 - 40, 120, 80}});
       }},
  };
  looks[typeid(Focus::UiFocusObject)] = {{"", Nothing}};
  looks[typeid(Focus::Effect::UiFrameEdge)] = {{"", Nothing}};
  looks[typeid(Focus::Effect::UiFrameTouchPoint)] = {{"", Nothing}};
  looks[typeid(Focus::Effect::UiFrameTouchPointArrow)] = {{"", Nothing}};
  looks[typeid(Focus::Effect::UiFrameBubble)] = {
      {"", Nothing},
      {"description",
       [](const Ref<UiFrame>& frame) {
         auto bubble = frame.As<Focus::Effect::UiFrameBubble>();
         bubble->SetTarget(bubble->widgetBound, Focus::FocusData("look", "Mission", 101671, 0, 0, false, {}));
       }},
  };
  looks[typeid(Focus::UiFrameNotFindMessage)] = {
      {"", [](const Ref<UiFrame>& frame) {
         frame.As<Focus::UiFrameNotFindMessage>()->Set(
             "[MenuRingCommand] ModuleUpgrade\nThe object was not found.\n[Mission] 1\nThe object is not the "
             "top-most element.\n",
             nullptr);
       }}};
}

const LookArea kProgressLooks(AddProgressLooks);

}  // namespace
}  // namespace UiWidgetsTest
