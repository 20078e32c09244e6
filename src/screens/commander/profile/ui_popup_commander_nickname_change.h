#pragma once
// The popup that renames the commander: the typed name is judged while it
// is typed (length, prohibited words), the cost is one rename item when the
// player owns one and gold otherwise, and the popup closes when the store
// reports the new name.
#include <cstdint>
#include <string>

#include "platform/engine/math.h"
#include "ui/framework/popup_content.h"

namespace Widgets {
class Label;
class Sprite;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace DevKit_::Input_ {
class ElementInput;
}

namespace Zov::Scene::Ui::Content::Commander {

class UiPopupCommanderNicknameChange : public PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Commander.UiPopupCommanderNicknameChange";
  static constexpr const char* kTriggerTarget = "UiPopupCommanderNicknameChange";
  static constexpr int32_t NAME_CHANGE_ITEM_KEY = 130601;
  static constexpr int32_t kTextTitle = 100192;
  static constexpr int32_t kTextPlaceholder = 100700;
  static constexpr int32_t kTextEmpty = 103136;
  static constexpr int32_t kTextProhibited = 103132;
  static constexpr int32_t kTextTooShort = 100707;
  static constexpr int32_t kTextAvailable = 103134;
  static constexpr int32_t kTextTooLong = 103137;
  static constexpr int32_t kTextChanged = 103133;
  inline static const Engine::Color EMPTY_INPUT_COLOR{96 / 255.0f, 133 / 255.0f, 163 / 255.0f, 1.0f};

  UiPopupCommanderNicknameChange() = default;
  UiPopupCommanderNicknameChange(const UiPopupCommanderNicknameChange&) = default;

  Engine::Ref<Widgets::Label> labelTitle;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonClose;
  Engine::Ref<DevKit_::Input_::ElementInput> inputNickname;
  Engine::Ref<Widgets::Label> labelDescription;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonNicknameChange;
  Engine::Ref<Widgets::Label> labelNicknameChangeButton;
  Engine::Ref<Widgets::Sprite> spritePriceResource;
  Engine::Ref<Widgets::Label> labelPrice;
  Engine::Ref<Widgets::Sprite> widgetButtonDisable;

  bool IsSending() const { return _isSend; }

  void InitializePage() override;
  void OnOpen() override;
  void OnClose() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void CheckNickname();
  void OnClickChange();
  void ShowCost();

  int32_t _minLengthNickname = 0;
  int32_t _maxLengthNickname = 0;
  bool _isSend = false;
};

}  // namespace Zov::Scene::Ui::Content::Commander
