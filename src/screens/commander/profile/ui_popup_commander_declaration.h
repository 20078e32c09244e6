#pragma once
// The form for reporting another player's commander: the commander's name,
// four reasons as toggles and a reason text that only the first reason lets
// the player type (the others bring a fixed text). The form sends nothing:
// its confirm button has no action.
#include <cstdint>
#include <vector>

#include "ui/framework/popup_content.h"

namespace Widgets {
class Label;
}
namespace DevKit_::Button_ {
class ElementButton;
}
namespace DevKit_::Input_ {
class ElementInput;
}
namespace DevKit_::ToggleGroup_ {
class ElementToggleGroup;
}

namespace Zov::Scene::Ui::Content::Commander {

class UiPopupCommanderDeclaration : public PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Commander.UiPopupCommanderDeclaration";
  enum class DeclarationReason : int32_t { Hacking = 0, CommanderName = 1, Slogan = 2, Thumbnail = 3 };
  static constexpr int32_t REASON_STRING_ARRAY[] = {103441, 103442, 103443, 103444};
  static constexpr int32_t kTextTitle = 103252;
  static constexpr int32_t kTextReasonPlaceholder = 103450;
  static constexpr int32_t kTextFixedReason = 103449;
  static constexpr int32_t kTextCancel = 101654;
  static constexpr int32_t kTextConfirm = 101656;

  UiPopupCommanderDeclaration() = default;
  UiPopupCommanderDeclaration(const UiPopupCommanderDeclaration&) = default;

  Engine::Ref<Widgets::Label> labelPopupName;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonClose;
  Engine::Ref<Widgets::Label> labelUserName;
  Engine::Ref<DevKit_::Input_::ElementInput> inputReason;
  Engine::Ref<DevKit_::ToggleGroup_::ElementToggleGroup> togglegroupReason;
  std::vector<Engine::Ref<Widgets::Label>> labelToggleTitle;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonCancel;
  Engine::Ref<Widgets::Label> labelCancelButton;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonConfirm;
  Engine::Ref<Widgets::Label> labelConfirmButton;

  // What the form holds now: the chosen reason and the reason text.
  DeclarationReason Reason() const { return _reason; }

  void InitializePage() override;
  void OnOpen() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void OnReason(int index);
  DeclarationReason _reason = DeclarationReason::Hacking;
};

}  // namespace Zov::Scene::Ui::Content::Commander
