/*
 * Offers the same entries as a list and as buttons, and sends both ways of choosing through the
 * list's change event. A button sets the list's value, the change runs Select, and Select closes
 * the menu and calls back. Show stores the callback and data, so it must come before any choice.
 */
#include "core/x/av/x_av_common_popup.h"

#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/popup_list.h"
#include "platform/widgets/ui_camera.h"

namespace {
const bool kAvCommonPopupTypes = [] {
  Engine::TemplateTypes::Register<XAVUICommonPopup>("XAVUICommonPopup")
      .Field("popup_list", &XAVUICommonPopup::popup_list)
      .Field("entry_buttons", &XAVUICommonPopup::entry_buttons);
  return true;
}();
}  // namespace

void XAVUICommonPopup::Start() {
  const Engine::Ref<XAVUICommonPopup> self(this);
  if (popup_list) {
    popup_list->onChange.Add([self] {
      if (self) self->Select();
    });
  }
  for (size_t i = 0; i < entry_buttons.size(); ++i) {
    if (!entry_buttons[i]) continue;
    entry_buttons[i]->onClick.Add([self, i] {
      // The entry is looked up at the click, so button i follows the latest Show; an index past
      // the entries does nothing.
      if (!self || !self->popup_list || i >= self->popup_list->items.size()) return;
      self->popup_list->value(self->popup_list->items[i]);
    });
  }
}

void XAVUICommonPopup::Show(Callback on_choice, std::any with, const std::vector<std::string>& entries) {
  callback = std::move(on_choice);
  data = std::move(with);
  sceneObject()->SetActive(true);
  if (popup_list) {
    popup_list->items = entries;
    popup_list->value("");  // choosing an entry is always a change
  }
  for (size_t i = 0; i < entry_buttons.size(); ++i) {
    if (!entry_buttons[i]) continue;
    const bool shown = i < entries.size();
    entry_buttons[i]->sceneObject()->SetActive(shown);
    if (!shown) continue;
    if (auto label = entry_buttons[i]->sceneObject()->GetComponentInChildren<Widgets::Label>()) label->text(entries[i]);
  }
  // Where the touch landed.
  transform()->position(Widgets::UiCamera::lastWorldPosition());
}

void XAVUICommonPopup::Close() { sceneObject()->SetActive(false); }

void XAVUICommonPopup::Select() {
  const auto* list = Widgets::PopupList::current();
  // The empty value that Show sets is no choice and stops here.
  if (list == nullptr || list->value().empty() || !callback) return;
  // The copy keeps the chosen text valid for the callback even if the list's value changes
  // meanwhile.
  const std::string chosen = list->value();
  Close();
  callback(chosen, data);
}

void XAVUICommonPopup::VisitReferences(Engine::ReferenceVisitor& v) {
  v(popup_list);
  v(entry_buttons);
}
