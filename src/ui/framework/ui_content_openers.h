#pragma once
// Content screens that the lower libraries open by class name (`Zov::UI::
// OpenPopup`, which opens a popup or content of that class): a screen that
// is content, not a popup, registers how it opens from the text its data
// was summarised as, so it gets its shell and title like any other content.
#include <functional>
#include <string>
#include <typeindex>

#include "platform/engine/object.h"

namespace Vantel::Framework::UI {
class UiFrame;
}  // namespace Vantel::Framework::UI

namespace Zov {

class UiContentOpeners {
 public:
  // The opened screen, or none when it could not be opened.
  using Opener = std::function<Engine::Ref<Vantel::Framework::UI::UiFrame>(const std::string& content)>;
  static void Register(std::type_index screen, Opener opener);
  // The opener of a class, or null for a class that opens as a popup.
  static const Opener* Find(std::type_index screen);
};

}  // namespace Zov
