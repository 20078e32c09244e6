#pragma once
// A general popup that asks for a count: a title, an optional explanation, an
// optional name, a count slider and two buttons. It knows nothing of the
// feature that opens it and sends nothing: the caller chains its setters after
// opening it and acts in the button callbacks, which get the slider's value.
// The instance is pooled, so every close forgets texts, callbacks and button
// handlers; only the slider keeps its last range and value.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/framework/popup_content.h"

namespace Widgets {
class Label;
}
namespace DevKit_::Button_ {
class ElementButton;
}
namespace DevKit_::Slider_ {
class ElementSlider;
}
namespace Zov::Table {
struct item_baseTableItem;
}

namespace Zov::Scene::Ui::Content::Popup {

class UiPopupSlider : public PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Popup.UiPopupSlider";
  using OnClick = std::function<void(int32_t)>;

  UiPopupSlider() = default;
  // A clone keeps the template's references, no callbacks.
  UiPopupSlider(const UiPopupSlider& other);

  Engine::Ref<DevKit_::Button_::ElementButton> buttonClose;
  Engine::Ref<Widgets::Label> labelTitle;
  Engine::Ref<Widgets::Label> labelInfo;
  Engine::Ref<DevKit_::Slider_::ElementSlider> slider;
  Engine::Ref<Widgets::Label> labelName;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonLeft;
  Engine::Ref<Widgets::Label> labelLeft;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonRight;
  Engine::Ref<Widgets::Label> labelRight;

  bool isAutoClose = false;

  Engine::Ref<UiPopupSlider> SetAutoClose(bool is_auto);
  Engine::Ref<UiPopupSlider> SetLabelTitle(const std::string& label_title);
  // Shown only when not empty.
  Engine::Ref<UiPopupSlider> SetLabelContents(const std::string& label_contents);
  // The item's name in its grade colour; shown only when not empty.
  Engine::Ref<UiPopupSlider> SetLabelItem(const Table::item_baseTableItem& item);
  Engine::Ref<UiPopupSlider> SetLabeName(const std::string& name);
  Engine::Ref<UiPopupSlider> SetButtonLeftLabel(const std::string& button_left_label);
  Engine::Ref<UiPopupSlider> SetButtonRightText(const std::string& button_right_label);
  // A minimum of exactly 1 turns the slider's minimum-one rule on (nothing
  // turns it off); the range is then 0 to `max_value`.
  Engine::Ref<UiPopupSlider> SetSliderContentsMinMaxValue(int32_t min_vlaue, int32_t max_value);
  // Clamped by the slider, with its change notice.
  Engine::Ref<UiPopupSlider> SetSliderContentsValue(int32_t vlaue);
  // Each call adds one more callback; all run in the order added.
  Engine::Ref<UiPopupSlider> AddOnButtonLeftClick(OnClick on_click);
  Engine::Ref<UiPopupSlider> AddOnButtonRightClick(OnClick on_click);
  using PopupContent::Close;
  Engine::Ref<UiPopupSlider> Close(bool is_close);

  void InitializePage() override;
  void OnOpen() override;
  void OnClose() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void Clicked(const std::vector<OnClick>& callbacks);
  void ClearTexts();

  std::vector<OnClick> _onLeftClick;
  std::vector<OnClick> _onRightClick;
};

}  // namespace Zov::Scene::Ui::Content::Popup
