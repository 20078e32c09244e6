#include "ui/content/fx/ui_screen_alarm.h"

#include "platform/engine/template.h"

namespace Zov::Scene::Ui::Content::Fx::Screen {

namespace {
const bool kTypes = [] {
  Engine::TemplateTypes::Register<UiScreenAlarm>(UiScreenAlarm::FullName).Inherits<Vantel::Framework::UI::UiFrame>();
  return true;
}();
}  // namespace

UiScreenAlarm::~UiScreenAlarm() { (void)kTypes; }

}  // namespace Zov::Scene::Ui::Content::Fx::Screen
