#pragma once
// The captain information popup at its least: the captain of a `hero_base`
// key with portrait, name, level and grade, as the player's list holds it.
#include <string>

#include "ui/framework/popup_content.h"

namespace Widgets {
class Button;
class Label;
class Sprite;
}  // namespace Widgets

namespace Zov::Scene::Ui::Content::Popup {

class UiPopupCaptainInfo : public PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Popup.UiPopupCaptainInfo";
  UiPopupCaptainInfo() = default;
  UiPopupCaptainInfo(const UiPopupCaptainInfo&) = default;

  Engine::Ref<Widgets::Button> buttonClose;
  Engine::Ref<Widgets::Sprite> spriteIcon;
  Engine::Ref<Widgets::Sprite> spriteGrade;
  Engine::Ref<Widgets::Label> labelName;
  Engine::Ref<Widgets::Label> labelLevel;

  void InitializePage() override;
  // A key the player's list does not hold shows the table's captain at level 1.
  void SetContent(const std::string& heroKey);
  const std::string& HeroKey() const { return _heroKey; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  std::string _heroKey;
};

}  // namespace Zov::Scene::Ui::Content::Popup
