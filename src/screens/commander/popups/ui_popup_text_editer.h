#pragma once
// The general popup that asks the player for one line of text: title,
// description, one input with a placeholder, a start text and a length
// limit, and a confirm button that carries a price or a free marker. Every
// shown value comes from a callback the caller installs through the chained
// setters, and the confirm is the caller's callback too; the popup itself
// only refuses an empty input.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "ui/framework/popup_content.h"

namespace Widgets {
class Label;
class Sprite;
class Widget;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace DevKit_::Input_ {
class ElementInput;
}

namespace Zov::Scene::Ui::Content::Commander {

class UiPopupTextEditer : public PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Commander.UiPopupTextEditer";
  // The limit of the input when the caller gives none.
  static constexpr int32_t kDefaultMaxTextLength = 50;

  // Every callback is given the popup, so a confirm reads `text`.
  using TextCallback = std::function<std::string(UiPopupTextEditer&)>;
  using IntCallback = std::function<int32_t(UiPopupTextEditer&)>;
  using PriceCallback = std::function<int64_t(UiPopupTextEditer&)>;
  using BoolCallback = std::function<bool(UiPopupTextEditer&)>;
  // The payment kind's type; none (or a type that is no payment kind) is gold.
  using PaymentCallback = std::function<std::optional<std::type_index>(UiPopupTextEditer&)>;
  using Action = std::function<void(UiPopupTextEditer&)>;

  UiPopupTextEditer() = default;
  UiPopupTextEditer(const UiPopupTextEditer&) = default;

  Engine::Ref<Widgets::Label> labelTitle;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonClose;
  Engine::Ref<DevKit_::Input_::ElementInput> inputText;
  Engine::Ref<Widgets::Label> labelDescription;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonConfirm;
  Engine::Ref<Widgets::Widget> widgetFree;
  std::vector<Engine::Ref<Widgets::Label>> labelConfirmButton;
  Engine::Ref<Widgets::Widget> widgetPayment;
  Engine::Ref<Widgets::Sprite> spritePriceResource;
  Engine::Ref<Widgets::Label> labelPrice;
  Engine::Ref<Widgets::Sprite> widgetCover;

  // The input's value as last read on a change or a submit.
  const std::string& text() const { return _text; }
  void text(const std::string& value) { _text = value; }

  // Each setter keeps the stored callback when given none, then applies it.
  UiPopupTextEditer& SetTitle(TextCallback title);
  UiPopupTextEditer& SetDescription(TextCallback description);
  UiPopupTextEditer& SetInputDefaultText(TextCallback input_default_text);
  UiPopupTextEditer& SetInputStartText(TextCallback input_start_text);
  UiPopupTextEditer& SetInputMaxTextLength(IntCallback input_max_text_length);
  UiPopupTextEditer& SetConfirmButtonText(TextCallback confirm_button_text);
  UiPopupTextEditer& SetPaymentItem(PaymentCallback payment_item);
  UiPopupTextEditer& SetPrice(PriceCallback price);
  UiPopupTextEditer& SetPaymentActive(BoolCallback payment_active);
  UiPopupTextEditer& SetOnConfirm(Action on_confirm);
  UiPopupTextEditer& SetOnSubmit(Action on_submit);
  // Applies every stored callback in the order of the setters.
  UiPopupTextEditer& Refresh();

  void InitializePage() override;
  void OnClose() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void ApplyPrice();
  void ShowCover();
  void OnClickConfirm();

  std::string _text;
  TextCallback _onTitle;
  TextCallback _onDescription;
  TextCallback _onInputDefaultText;
  TextCallback _onInputStartText;
  IntCallback _onInputMaxTextLength;
  TextCallback _onConfirmButtonText;
  PaymentCallback _onPaymentItem;
  PriceCallback _onPrice;
  BoolCallback _onPaymentActive;
  Action _onConfirm;
  Action _onSubmit;
};

}  // namespace Zov::Scene::Ui::Content::Commander
