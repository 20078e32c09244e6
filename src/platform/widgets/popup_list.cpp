#include "platform/widgets/popup_list.h"

#include "platform/engine/template.h"

namespace Widgets {

namespace {
PopupList* g_current = nullptr;

const bool kFields = [] {
  Engine::TemplateTypes::Register<PopupList>()
      .Field("items", &PopupList::items)
      .Field("isLocalized", &PopupList::isLocalized)
      .Property("value", static_cast<void (PopupList::*)(const std::string&)>(&PopupList::value));
  return true;
}();
}  // namespace

PopupList* PopupList::current() { return g_current; }

void PopupList::value(const std::string& text) {
  if (text == value_) return;
  value_ = text;
  struct Current {
    PopupList* previous;
    ~Current() { g_current = previous; }
  } restore{g_current};
  g_current = this;
  onChange.Execute();
}

}  // namespace Widgets
