#pragma once
// The animation viewer's context menu: a short list of entries shown where
// the touch landed; choosing one calls back with the entry and the data
// given at Show. On a touch screen the menu opens on a hold (where a mouse
// would click its right button) and each entry is a button.
#include <any>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/component.h"

namespace Widgets {
class Button;
class Label;
class PopupList;
}  // namespace Widgets

class XAVUICommonPopup : public Engine::Component {
 public:
  using Callback = std::function<void(const std::string& value, const std::any& data)>;

  Engine::Ref<Widgets::PopupList> popup_list;
  // One button per entry shown, in order; the ones beyond the entries hide.
  std::vector<Engine::Ref<Widgets::Button>> entry_buttons;
  Callback callback;
  std::any data;

  void Show(Callback on_choice, std::any with, const std::vector<std::string>& entries);
  void Close();
  // The list's change: the chosen entry goes to the callback.
  void Select();
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Start() override;
};
