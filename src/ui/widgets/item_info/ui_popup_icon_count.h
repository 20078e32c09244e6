#pragma once
// A small confirmation: a title, a message, one icon with an amount under it
// and one action button. The caller gives every text, the icon's sprite name
// (a sprite of the atlas the template's icon uses) and the action, which runs
// once per tap of the button, after the popup has closed.
#include <functional>
#include <string>

#include "ui/framework/popup_content.h"

namespace Widgets {
class Button;
class Label;
class Sprite;
}  // namespace Widgets

namespace Zov::Scene::Ui::Content::Popup {

class UiPopupIconCount : public PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Popup.UiPopupIconCount";
  static constexpr int32_t kTextTitle = 101671;
  static constexpr int32_t kTextComment = 103244;
  static constexpr int32_t kTextUse = 101668;

  UiPopupIconCount() = default;
  UiPopupIconCount(const UiPopupIconCount&) = default;

  Engine::Ref<Widgets::Label> labelComment;
  Engine::Ref<Widgets::Sprite> spriteIcon;
  Engine::Ref<Widgets::Label> labelAmount;
  Engine::Ref<Widgets::Button> buttonClose;
  Engine::Ref<Widgets::Label> labelInfo;
  Engine::Ref<Widgets::Button> buttonUse;
  Engine::Ref<Widgets::Label> labelUse;

  // `content` is the amount as the caller formatted it.
  Engine::Ref<UiPopupIconCount> SetContent(const std::string& title, const std::string& message,
                                           const std::string& iconName, const std::string& content,
                                           const std::string& buttonString, std::function<void()> onClick);

  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

}  // namespace Zov::Scene::Ui::Content::Popup
