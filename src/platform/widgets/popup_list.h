#pragma once
// A list of choices that shows one (the value). Setting another value runs
// the change handlers with the list as `current()`; whether the items are
// keys of the string table or texts as they stand is `isLocalized`.
#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/widgets/event_delegate.h"

namespace Widgets {

class PopupList : public Engine::Component {
 public:
  PopupList() = default;
  PopupList(const PopupList&) = default;

  std::vector<std::string> items;
  bool isLocalized = false;
  EventDelegateList onChange;

  const std::string& value() const { return value_; }
  // Runs onChange when the value differs.
  void value(const std::string& text);
  void AddItem(const std::string& item) { items.push_back(item); }
  void Clear() { items.clear(); }

  // The list whose handlers are running, else none.
  static PopupList* current();

 private:
  std::string value_;
};

}  // namespace Widgets
