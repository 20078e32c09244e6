#pragma once
// The interface language: the offered languages, the current one first; a
// choice asks in the chosen language, and a yes stores it and logs in again,
// after which every text comes in the new language.
#include <string>
#include <vector>

#include "core/ui/ui_frame.h"
#include "ui/framework/ui_page_for_zov.h"

namespace Widgets {
class Grid;
class Label;
}  // namespace Widgets
namespace DevKit_::Toggle_ {
class ElementToggle;
}
namespace DevKit_::ToggleGroup_ {
class ElementToggleGroup;
}

namespace Zov::Scene::Ui::Content::Option {

class UiOptionLanguageButton : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Option.UiOptionLanguageButton";
  UiOptionLanguageButton() = default;
  UiOptionLanguageButton(const UiOptionLanguageButton& other);

  Engine::Ref<DevKit_::Toggle_::ElementToggle> toggleLanguage;
  Engine::Ref<Widgets::Label> labelLanguageOn, labelLanguageOff;

  const std::string& Language() const { return _language; }
  // Keeps the code and names the language in itself on both looks.
  void Language(const std::string& code);

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  std::string _language;
};

class UiOptionLanguage : public Zov::Scene::Ui::UiPageForZov {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Option.UiOptionLanguage";
  static constexpr int32_t kTextTitle = 100502;
  UiOptionLanguage() = default;
  UiOptionLanguage(const UiOptionLanguage& other);

  Engine::Ref<Widgets::Label> labelComment;
  Engine::Ref<DevKit_::ToggleGroup_::ElementToggleGroup> togglegroupLanguageRoot;
  Engine::Ref<Widgets::Grid> gridLanguageButtonRoot;
  Engine::Ref<UiOptionLanguageButton> LanguageButton;

  void UpdateLanguageButtons();
  const std::vector<Engine::Ref<UiOptionLanguageButton>>& Buttons() const { return _languageButtons; }

  void InitializePage() override;
  void OnOpen() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void OnSelectLanguage(int index);
  std::vector<Engine::Ref<UiOptionLanguageButton>> _languageButtons;
};

}  // namespace Zov::Scene::Ui::Content::Option
