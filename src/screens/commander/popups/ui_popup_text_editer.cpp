/*
 * Asks the player for a text, with callbacks supplying the shown values and the reactions. A
 * setter for a shown value stores its callback and applies it at once, so a chain of setters
 * already draws the popup, and Refresh applies the stored callbacks again. Typing copies the
 * input's value into `_text`, which decides whether the cover shows and which callbacks read
 * through `text`. A confirm runs the caller's callback and closes the popup, while a submit leaves
 * it open. OnClose clears the callbacks, so they must be installed again after each opening.
 */
#include "screens/commander/popups/ui_popup_text_editer.h"

#include <memory>
#include <utility>

#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_input.h"
#include "ui/widgets/payment.h"

namespace Zov::Scene::Ui::Content::Commander {

namespace {

using TextEditer = UiPopupTextEditer;

const bool kTextEditerTypes = [] {
  Engine::TemplateTypes::Register<TextEditer>(TextEditer::FullName)
      .Inherits<PopupContent>()
      .Field("labelTitle", &TextEditer::labelTitle)
      .Field("buttonClose", &TextEditer::buttonClose)
      .Field("inputText", &TextEditer::inputText)
      .Field("labelDescription", &TextEditer::labelDescription)
      .Field("buttonConfirm", &TextEditer::buttonConfirm)
      .Field("widgetFree", &TextEditer::widgetFree)
      .Field("labelConfirmButton", &TextEditer::labelConfirmButton)
      .Field("widgetPayment", &TextEditer::widgetPayment)
      .Field("spritePriceResource", &TextEditer::spritePriceResource)
      .Field("labelPrice", &TextEditer::labelPrice)
      .Field("widgetCover", &TextEditer::widgetCover);
  return true;
}();

template <class TWidget>
void ShowWidget(const Engine::Ref<TWidget>& widget, bool shown) {
  if (widget) widget->sceneObject()->SetActive(shown);
}

// An empty callback leaves the stored one in place, which is what lets Refresh pass nullptr
// everywhere. It also means that no setter can remove a callback; OnClose does that. TCallback is
// deduced from both arguments, so `given` has to be an rvalue of the stored type, hence the
// std::move at the calls.
template <class TCallback>
void Keep(TCallback& stored, TCallback&& given) {
  if (given) stored = std::move(given);
}

}  // namespace

void TextEditer::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(labelTitle), v(buttonClose), v(inputText), v(labelDescription), v(buttonConfirm), v(widgetFree);
  for (auto& label : labelConfirmButton) v(label);
  v(widgetPayment), v(spritePriceResource), v(labelPrice), v(widgetCover);
}

void TextEditer::InitializePage() {
  PopupContent::InitializePage();
  Engine::Ref<TextEditer> self(this);
  if (buttonClose) {
    buttonClose->onClick.Set([self] {
      if (self) self->Close();
    });
  }
  if (inputText) {
    inputText->OnChange.AddListener([self] {
      if (!self || !self->inputText) return;
      // The text is stored before ShowCover, which reads `_text` and not the input.
      self->_text = self->inputText->Value();
      self->ShowCover();
    });
    inputText->OnSubmit.AddListener([self] {
      if (!self || !self->inputText) return;
      self->_text = self->inputText->Value();
      if (self->_onSubmit) {
        // Run from a local copy: if the callback closes the popup, OnClose sets `_onSubmit` to
        // null, which would destroy the function while it is running.
        auto onSubmit = self->_onSubmit;
        onSubmit(*self.Get());
      }
    });
  }
  // No change has been reported yet, so the cover is set once from the text held now; with the
  // initial empty text it is shown.
  ShowCover();
  if (buttonConfirm) {
    buttonConfirm->onClick.Set([self] {
      if (self) self->OnClickConfirm();
    });
  }
}

void TextEditer::OnClickConfirm() {
  // An empty input makes the tap do nothing: no callback runs and the popup stays open.
  if (!inputText || inputText->Value().empty()) return;
  // The callback may set the popup up again (a pooled popup reopened by
  // it); run the one stored at the tap.
  if (auto onConfirm = _onConfirm) onConfirm(*this);
  Close();
}

void TextEditer::OnClose() {
  // A pooled popup starts its next use with no caller's callbacks; the text
  // stays until a start text is applied.
  _onTitle = nullptr;
  _onDescription = nullptr;
  _onInputDefaultText = nullptr;
  _onInputStartText = nullptr;
  _onInputMaxTextLength = nullptr;
  _onConfirmButtonText = nullptr;
  _onPaymentItem = nullptr;
  _onPrice = nullptr;
  _onPaymentActive = nullptr;
  _onConfirm = nullptr;
  _onSubmit = nullptr;
  PopupContent::OnClose();
}

// The cover shows exactly while the stored text is empty.
void TextEditer::ShowCover() { ShowWidget(widgetCover, _text.empty()); }

// The other text setters follow this pattern: the callback in force is called with the popup and
// its answer written straight away. With nothing given and nothing stored, the label is blanked
// and keeps no text from an earlier use.
TextEditer& TextEditer::SetTitle(TextCallback title) {
  Keep(_onTitle, std::move(title));
  if (labelTitle) labelTitle->text(_onTitle ? _onTitle(*this) : std::string());
  return *this;
}

TextEditer& TextEditer::SetDescription(TextCallback description) {
  Keep(_onDescription, std::move(description));
  if (labelDescription) labelDescription->text(_onDescription ? _onDescription(*this) : std::string());
  return *this;
}

TextEditer& TextEditer::SetInputDefaultText(TextCallback input_default_text) {
  Keep(_onInputDefaultText, std::move(input_default_text));
  if (inputText) inputText->DefaultText(_onInputDefaultText ? _onInputDefaultText(*this) : std::string());
  return *this;
}

TextEditer& TextEditer::SetInputStartText(TextCallback input_start_text) {
  Keep(_onInputStartText, std::move(input_start_text));
  // Every application puts the start text back, so a Refresh while the player is typing replaces
  // what was typed.
  if (inputText) inputText->SetValue(_onInputStartText ? _onInputStartText(*this) : std::string(), true);
  return *this;
}

TextEditer& TextEditer::SetInputMaxTextLength(IntCallback input_max_text_length) {
  Keep(_onInputMaxTextLength, std::move(input_max_text_length));
  if (inputText) inputText->MaxCharacterCount(_onInputMaxTextLength ? _onInputMaxTextLength(*this) : kDefaultMaxTextLength);
  return *this;
}

TextEditer& TextEditer::SetConfirmButtonText(TextCallback confirm_button_text) {
  Keep(_onConfirmButtonText, std::move(confirm_button_text));
  for (const auto& label : labelConfirmButton) {
    // The callback is asked once per label that is set, so with two labels it runs twice for the
    // same text.
    if (label) label->text(_onConfirmButtonText ? _onConfirmButtonText(*this) : std::string());
  }
  return *this;
}

TextEditer& TextEditer::SetPaymentItem(PaymentCallback payment_item) {
  Keep(_onPaymentItem, std::move(payment_item));
  // Icon, amount and colour depend on both the payment kind and the price, so either setter
  // redraws all three. In a chain on a fresh popup this call draws a price of 0 and SetPrice then
  // redraws it.
  ApplyPrice();
  return *this;
}

TextEditer& TextEditer::SetPrice(PriceCallback price) {
  Keep(_onPrice, std::move(price));
  ApplyPrice();
  return *this;
}

TextEditer& TextEditer::SetPaymentActive(BoolCallback payment_active) {
  Keep(_onPaymentActive, std::move(payment_active));
  // Without a callback the popup counts as paid. The payment and free widgets are always set to
  // opposite states.
  const bool shown = _onPaymentActive ? _onPaymentActive(*this) : true;
  ShowWidget(widgetPayment, shown);
  ShowWidget(widgetFree, !shown);
  return *this;
}

// Storing is all that happens here, as there is nothing to draw. Refresh therefore leaves out this
// setter and SetOnSubmit.
TextEditer& TextEditer::SetOnConfirm(Action on_confirm) {
  Keep(_onConfirm, std::move(on_confirm));
  return *this;
}

TextEditer& TextEditer::SetOnSubmit(Action on_submit) {
  Keep(_onSubmit, std::move(on_submit));
  return *this;
}

// Falls back to gold in three cases: no callback, a callback that answers with no type, and a type
// for which Payment::Get finds no kind. A missing price callback counts as 0.
void TextEditer::ApplyPrice() {
  std::shared_ptr<IPaymentItem> kind;
  if (_onPaymentItem) {
    if (const auto type = _onPaymentItem(*this)) kind = Payment::Get(*type);
  }
  if (!kind) kind = Payment::Get<PaymentGold>();
  const int64_t price = _onPrice ? _onPrice(*this) : 0;
  ExtensionUISprite::SetIconPaymentItem(spritePriceResource, kind.get(), price);
  ExtensionUILabel::SetPriceText(labelPrice, kind.get(), price);
  ExtensionUILabel::SetPriceTextColor(labelPrice, kind.get(), price);
}

// Each nullptr becomes an empty std::function, which Keep ignores, so the setters only apply what
// they already hold.
TextEditer& TextEditer::Refresh() {
  return SetTitle(nullptr)
      .SetDescription(nullptr)
      .SetInputDefaultText(nullptr)
      .SetInputStartText(nullptr)
      .SetInputMaxTextLength(nullptr)
      .SetConfirmButtonText(nullptr)
      .SetPaymentItem(nullptr)
      .SetPrice(nullptr)
      .SetPaymentActive(nullptr);
}

}  // namespace Zov::Scene::Ui::Content::Commander
