/*
 * A new value is stored first and this list made the current one, so the handlers that then run
 * can read both.
 */
#include "platform/widgets/popup_list.h"

#include "platform/engine/template.h"

namespace Widgets {

namespace {
PopupList* g_currentPopupList = nullptr;

const bool kFields = [] {
  Engine::TemplateTypes::Register<PopupList>()
      .Field("items", &PopupList::items)
      .Field("isLocalized", &PopupList::isLocalized)
      .Property("value", static_cast<void (PopupList::*)(const std::string&)>(&PopupList::value));
  return true;
}();
}  // namespace

PopupList* PopupList::current() { return g_currentPopupList; }

void PopupList::value(const std::string& text) {
  if (text == value_) return;
  value_ = text;
  // Restoring the previous list, not null, keeps nested changes right: after a handler sets
  // another list, its own list is current again.
  struct Current {
    PopupList* previous;
    ~Current() { g_currentPopupList = previous; }
  } restore{g_currentPopupList};
  g_currentPopupList = this;
  onChange.Execute();
}

}  // namespace Widgets
