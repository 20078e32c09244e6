#pragma once
// The fleet preset list: one row per preset slot the commander has, saved or
// not; a row opens the preset creator on that slot. The rows appear once a
// fresh copy of the presets has reached the client state.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/framework/popup_content.h"

namespace Widgets {
class Button;
class Grid;
class Label;
class Widget;
}  // namespace Widgets

namespace Zov::Scene::Ui::Content::Module::Harbor {

class UiPopupHarborFleetSelectItem : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.Harbor.UiPopupHarborFleetSelectItem";
  UiPopupHarborFleetSelectItem() = default;
  UiPopupHarborFleetSelectItem(const UiPopupHarborFleetSelectItem&) = default;

  Engine::Ref<Widgets::Label> labelNumber, labelName;
  Engine::Ref<Widgets::Button> button;

  // An empty name reads text 103141 and the number.
  void Set(const std::string& name, int32_t number);
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

class UiPopupHarborFleetSelect : public Zov::Scene::Ui::PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.Harbor.UiPopupHarborFleetSelect";
  UiPopupHarborFleetSelect() = default;
  UiPopupHarborFleetSelect(const UiPopupHarborFleetSelect& other);

  Engine::Ref<Widgets::Widget> contentRoot;
  Engine::Ref<Widgets::Grid> gridTrans;
  Engine::Ref<UiPopupHarborFleetSelectItem> ItemSet;
  Engine::Ref<Widgets::Label> labelTitle, labelOk;
  Engine::Ref<Widgets::Button> buttonOk, buttonClose;
  int32_t originHeight = 0;
  std::vector<Engine::Ref<UiPopupHarborFleetSelectItem>> itemSetList;

  void SetContent();
  using PopupContent::SetContent;
  void Refresh();

  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

}  // namespace Zov::Scene::Ui::Content::Module::Harbor
