/*
 * Asks for a number with a slider and passes it to the callbacks of the button that was pressed.
 * Callers set the popup up through chained setters, each of which returns the popup. They have to
 * do so after OnOpen, which clears the texts and the auto-close flag. OnClose drops the callbacks
 * and click handlers, so each opening adds its own, but the slider and the button labels are left
 * as they were.
 */
#include "ui/widgets/item_popups/ui_popup_slider.h"

#include "platform/widgets/template_state.h"

#include "core/ui/ui_opening.h"

#include "data/tables/item_tables.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_input.h"
#include "ui/kit/element_slider.h"

namespace Zov::Scene::Ui::Content::Popup {

namespace {
// Runs during static initialization and ties the template's field names to the members; the
// callbacks and the auto-close flag are set in code and are not registered.
const bool kTypes = [] {
  Engine::TemplateTypes::Register<UiPopupSlider>(UiPopupSlider::FullName)
      .Inherits<PopupContent>()
      .Field("buttonClose", &UiPopupSlider::buttonClose)
      .Field("labelTitle", &UiPopupSlider::labelTitle)
      .Field("labelInfo", &UiPopupSlider::labelInfo)
      .Field("slider", &UiPopupSlider::slider)
      .Field("labelName", &UiPopupSlider::labelName)
      .Field("buttonLeft", &UiPopupSlider::buttonLeft)
      .Field("labelLeft", &UiPopupSlider::labelLeft)
      .Field("buttonRight", &UiPopupSlider::buttonRight)
      .Field("labelRight", &UiPopupSlider::labelRight);
  return true;
}();

using Zov::Scene::Ui::Extension::SetText;

// An optional label: its text, and shown only while there is one.
void SetShownText(const Engine::Ref<Widgets::Label>& label, const std::string& text) {
  if (!label) return;
  label->text(text);
  label->sceneObject()->SetActive(!text.empty());
}
}  // namespace

// Copies the template fields only. The callback lists of a copy start empty, so it does not answer
// for the caller of the original.
UiPopupSlider::UiPopupSlider(const UiPopupSlider& other)
    : PopupContent(other),
      buttonClose(other.buttonClose),
      labelTitle(other.labelTitle),
      labelInfo(other.labelInfo),
      slider(other.slider),
      labelName(other.labelName),
      buttonLeft(other.buttonLeft),
      labelLeft(other.labelLeft),
      buttonRight(other.buttonRight),
      labelRight(other.labelRight) {}

void UiPopupSlider::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(buttonClose);
  v(labelTitle);
  v(labelInfo);
  v(slider);
  v(labelName);
  v(buttonLeft);
  v(labelLeft);
  v(buttonRight);
  v(labelRight);
}

void UiPopupSlider::InitializePage() {
  PopupContent::InitializePage();
  // Kept across openings: the slider's range and value are whatever the last
  // caller set until the next caller sets them.
  if (slider) Widgets::TemplateState::Keep(slider, Widgets::TemplateState::KeepValue);
  if (slider && slider->Input()) {
    std::vector<Engine::Ref<DevKit_::Button_::ElementButton>> buttons;
    // Buttons the template lacks are left out, so the input gets only references that are set.
    for (const auto& b : {buttonClose, buttonLeft, buttonRight}) {
      if (b) buttons.push_back(b);
    }
    slider->Input()->AddFocusButton(buttons);
  }
}

void UiPopupSlider::OnOpen() {
  PopupContent::OnOpen();
  // The same instance can be opened again, so the flag of the previous caller must not carry over.
  isAutoClose = false;
  Engine::Ref<UiPopupSlider> self(this);
  Extension::SetClickEvent(buttonClose, [self] {
    if (self) self->Close();
  });
  // The handler reads the list at the time of the press, so callbacks added after OnOpen still
  // run. It is added and not set, so OnClose has to clear it, or after a second opening one press
  // would run the callbacks twice.
  Extension::AddClickEvent(buttonLeft, [self] {
    if (self) self->Clicked(self->_onLeftClick);
  });
  Extension::AddClickEvent(buttonRight, [self] {
    if (self) self->Clicked(self->_onRightClick);
  });
  ClearTexts();
}

void UiPopupSlider::OnClose() {
  ClearTexts();
  // The lists are emptied here, so callbacks of one caller do not run for the next one.
  _onLeftClick.clear();
  _onRightClick.clear();
  Extension::ClearClickEvent(buttonLeft);
  Extension::ClearClickEvent(buttonRight);
  PopupContent::OnClose();
}

// The info and name labels are also hidden when emptied, while the title only loses its text.
void UiPopupSlider::ClearTexts() {
  SetText(labelTitle, "");
  SetShownText(labelInfo, "");
  SetShownText(labelName, "");
}

void UiPopupSlider::Clicked(const std::vector<OnClick>& callbacks) {
  // Read once before the loop, so the callbacks of one press all get the same number even if one
  // of them moves the slider. Without a slider they get 0.
  const int32_t value = slider ? static_cast<int32_t>(slider->value()) : 0;
  // The close belongs to the opening that was clicked: a callback may close
  // the popup and open the pooled instance again for a follow-up question,
  // which the end of this click must leave open.
  const auto clicked = Vantel::Framework::UI::Opening::Of(*this);
  // A callback may close or reopen the popup, which empties the lists: run a copy.
  const std::vector<OnClick> run = callbacks;
  for (const auto& callback : run) {
    if (callback) callback(value);
  }
  // The flag is read after the callbacks, so one of them can still change it through SetAutoClose.
  if (isAutoClose && clicked.IsCurrent()) Close();
}

Engine::Ref<UiPopupSlider> UiPopupSlider::SetAutoClose(bool is_auto) {
  isAutoClose = is_auto;
  return Engine::Ref<UiPopupSlider>(this);
}

Engine::Ref<UiPopupSlider> UiPopupSlider::SetLabelTitle(const std::string& label_title) {
  SetText(labelTitle, label_title);
  return Engine::Ref<UiPopupSlider>(this);
}

Engine::Ref<UiPopupSlider> UiPopupSlider::SetLabelContents(const std::string& label_contents) {
  SetShownText(labelInfo, label_contents);
  return Engine::Ref<UiPopupSlider>(this);
}

// An item with an empty name hides the label; otherwise the name takes the color of the item's
// grade.
Engine::Ref<UiPopupSlider> UiPopupSlider::SetLabelItem(const Table::item_baseTableItem& item) {
  SetShownText(labelName, item.NAME());
  Extension::SetColorEquipGrade(labelName, item.GRADE);
  return Engine::Ref<UiPopupSlider>(this);
}

Engine::Ref<UiPopupSlider> UiPopupSlider::SetLabeName(const std::string& name) {
  SetShownText(labelName, name);
  return Engine::Ref<UiPopupSlider>(this);
}

Engine::Ref<UiPopupSlider> UiPopupSlider::SetButtonLeftLabel(const std::string& button_left_label) {
  SetText(labelLeft, button_left_label);
  return Engine::Ref<UiPopupSlider>(this);
}

Engine::Ref<UiPopupSlider> UiPopupSlider::SetButtonRightText(const std::string& button_right_label) {
  SetText(labelRight, button_right_label);
  return Engine::Ref<UiPopupSlider>(this);
}

Engine::Ref<UiPopupSlider> UiPopupSlider::SetSliderContentsMinMaxValue(int32_t min_vlaue, int32_t max_value) {
  if (slider) {
    // For a minimum of 1 and a maximum of 20, the limit of one is switched on here and the range
    // is then set as 0 to 20.
    if (min_vlaue == 1) slider->SetMinimumValueOne(true);
    slider->SetMinMax(0, max_value);
  }
  return Engine::Ref<UiPopupSlider>(this);
}

Engine::Ref<UiPopupSlider> UiPopupSlider::SetSliderContentsValue(int32_t vlaue) {
  if (slider) slider->SetValue(vlaue, true);
  return Engine::Ref<UiPopupSlider>(this);
}

// Callbacks run in the order they were added and last until the popup closes, so they are added
// anew for each opening.
Engine::Ref<UiPopupSlider> UiPopupSlider::AddOnButtonLeftClick(OnClick on_click) {
  _onLeftClick.push_back(std::move(on_click));
  return Engine::Ref<UiPopupSlider>(this);
}

Engine::Ref<UiPopupSlider> UiPopupSlider::AddOnButtonRightClick(OnClick on_click) {
  _onRightClick.push_back(std::move(on_click));
  return Engine::Ref<UiPopupSlider>(this);
}

// Lets a chain of setters end in a conditional close: with false the popup stays open. The popup
// is returned in both cases.
Engine::Ref<UiPopupSlider> UiPopupSlider::Close(bool is_close) {
  if (is_close) Close();
  return Engine::Ref<UiPopupSlider>(this);
}

}  // namespace Zov::Scene::Ui::Content::Popup
