// The one-text popup: builders, the centre button and a fresh state per open.
#include "screens/guild/membership/home/ui_popup_text_input.h"

#include <utility>

#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_input.h"

namespace Zov::Scene::Ui::Content::Guild::GuildMain {

namespace {

using Popup = UiPopupTextInput;
namespace X = Zov::Scene::Ui::Extension;

const bool kTextInputTypes = [] {
  Engine::TemplateTypes::Register<Popup>(Popup::FullName)
      .Inherits<PopupContent>()
      .Field("buttonClose", &Popup::buttonClose)
      .Field("labelTitle", &Popup::labelTitle)
      .Field("labelContentTitle", &Popup::labelContentTitle)
      .Field("inputContent", &Popup::inputContent)
      .Field("labelContent", &Popup::labelContent)
      .Field("buttonCenter", &Popup::buttonCenter)
      .Field("labelCenter", &Popup::labelCenter);
  return true;
}();

}  // namespace

Popup::UiPopupTextInput(const UiPopupTextInput& other)
    : PopupContent(other), buttonClose(other.buttonClose), labelTitle(other.labelTitle),
      labelContentTitle(other.labelContentTitle), inputContent(other.inputContent), labelContent(other.labelContent),
      buttonCenter(other.buttonCenter), labelCenter(other.labelCenter) {}

void Popup::InitializePage() {
  PopupContent::InitializePage();
  Engine::Ref<Popup> self(this);
  X::SetClickEvent(buttonClose, [self] {
    if (self) self->Close(true);
  });
  X::SetClickEvent(buttonCenter, [self] {
    if (self) self->OnClickCenter();
  });
}

// A popup comes back from the pool with what its last caller set: every open
// starts without callback, auto close, typed text or first text. On opening,
// not on waking up: a box answered over the popup wakes it, and what was
// typed stays.
void Popup::OnOpen() {
  PopupContent::OnOpen();
  _isAutoClose = false;
  _onClickCenterButton = nullptr;
  if (inputContent) inputContent->SetValue("", false);
  X::SetText(labelContent, "");
}

Popup& Popup::SetAutoClose(bool is_auto_close) {
  _isAutoClose = is_auto_close;
  return *this;
}

Popup& Popup::SetTitle(const std::string& text) {
  X::SetText(labelTitle, text);
  return *this;
}

Popup& Popup::SetContentTitle(const std::string& text) {
  X::SetText(labelContentTitle, text);
  return *this;
}

Popup& Popup::SetContentFirstText(const std::string& text) {
  X::SetText(labelContent, text);
  return *this;
}

Popup& Popup::SetContentLimit(int32_t limit) {
  if (inputContent) inputContent->MaxCharacterCount(limit);
  return *this;
}

Popup& Popup::SetCenterButtonText(const std::string& text) {
  X::SetText(labelCenter, text);
  return *this;
}

Popup& Popup::SetOnClickCenterButton(OnClick callback) {
  _onClickCenterButton = std::move(callback);
  return *this;
}

void Popup::AddOnClickCenterButton(OnClick callback) {
  if (!callback) return;
  if (!_onClickCenterButton) {
    _onClickCenterButton = std::move(callback);
    return;
  }
  _onClickCenterButton = [first = std::move(_onClickCenterButton), second = std::move(callback)](const std::string& t) {
    first(t);
    second(t);
  };
}

void Popup::Close(bool is_close) {
  if (is_close) PopupContent::Close();
}

void Popup::OnClickCenter() {
  // Read before closing: the close may hand the popup back to the pool.
  const std::string value = inputContent ? inputContent->Value() : std::string();
  OnClick callback = _onClickCenterButton;
  if (_isAutoClose) Close(true);
  if (callback) callback(value);
}

void Popup::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(buttonClose);
  v(labelTitle);
  v(labelContentTitle);
  v(inputContent);
  v(labelContent);
  v(buttonCenter);
  v(labelCenter);
}

}  // namespace Zov::Scene::Ui::Content::Guild::GuildMain
