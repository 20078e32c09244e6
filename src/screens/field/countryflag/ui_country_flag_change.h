#pragma once
// The shared page on which the player picks a country flag: one toggle per
// row of the country table, the caller's current flag preselected, and the
// chosen code handed to the caller's callback by the use button. The use
// button looks grey while the current flag is chosen (it still works).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/ui/ui_frame.h"
#include "ui/framework/ui_page_for_zov.h"

namespace Widgets {
class Label;
class Sprite;
class ScrollView;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace DevKit_::Toggle_ {
class ElementToggle;
}
namespace DevKit_::ToggleGroup_ {
class ElementToggleGroup;
}

namespace Zov::Scene::Ui::Content::CountryFlag {

class UiFrameCountryFlagItem : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.CountryFlag.UiFrameCountryFlagItem";
  UiFrameCountryFlagItem() = default;
  UiFrameCountryFlagItem(const UiFrameCountryFlagItem&) = default;

  std::vector<Engine::Ref<Widgets::Sprite>> spriteFlag;
  std::vector<Engine::Ref<Widgets::Label>> labelLanguage;
  Engine::Ref<DevKit_::Toggle_::ElementToggle> toggleFlag;
  std::string FlagCode;

  void Set(const std::string& flagCode);
  void Awake() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

class UiCountryFlagChange : public UiPageForZov {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.CountryFlag.UiCountryFlagChange";
  static constexpr int32_t kTextUse = 101404;
  using OnSelect = std::function<void(const std::string&)>;

  UiCountryFlagChange() = default;
  UiCountryFlagChange(const UiCountryFlagChange& other);

  Engine::Ref<Widgets::ScrollView> uiscrollview;
  Engine::Ref<UiFrameCountryFlagItem> uiframeFlag;
  Engine::Ref<DevKit_::ToggleGroup_::ElementToggleGroup> togglegroup;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonFlagUse;
  Engine::Ref<Widgets::Label> labelFlagUse;

  const std::vector<Engine::Ref<UiFrameCountryFlagItem>>& Items() const { return _visibleCountryFlagItemList; }
  const std::string& SelectFlagCode() const { return _selectFlagCode; }

  void SetContent(const std::string& flagCode, OnSelect onSelectFlag);
  void OnToggleSelect(int index);

  void InitializePage() override;
  void OnOpen() override;
  void OnClose() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void FocusScrollView(const Engine::Ref<UiFrameCountryFlagItem>& target);
  // One flag per country row, built once and again after the tables' next load.
  void BuildFlags();

  std::vector<Engine::Ref<UiFrameCountryFlagItem>> _visibleCountryFlagItemList;
  bool _flagsBuilt = false;
  uint64_t _flagsLoads = 0;  // Table::Manager::LoadCount when they were built
  std::string _inputFlagCode;
  std::string _selectFlagCode;
  OnSelect _onSelectFlag;
};

}  // namespace Zov::Scene::Ui::Content::CountryFlag
