#pragma once
// The developer's switches: one on/off row per diagnostic option kept in the
// device preferences. No menu leads here; a developer opens it by its class.
#include <functional>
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

namespace Zov::Scene::Ui::Content::Option {

class UiOptionDebugToggle : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Option.UiOptionDebugToggle";
  UiOptionDebugToggle() = default;
  UiOptionDebugToggle(const UiOptionDebugToggle& other);

  Engine::Ref<DevKit_::Toggle_::ElementToggle> toggleDebug;
  Engine::Ref<Widgets::Label> labelTitle;
  std::function<void(bool)> OnToggleChanged;

  bool IsToggled() const;
  // Sets the toggle and runs its change handlers.
  void IsToggled(bool value);
  const Engine::Ref<DevKit_::Toggle_::ElementToggle>& Toggle() const { return toggleDebug; }
  const Engine::Ref<Widgets::Label>& DebugName() const { return labelTitle; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
};

class UiOptionDebug : public Zov::Scene::Ui::UiPageForZov {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Option.UiOptionDebug";
  UiOptionDebug() = default;
  UiOptionDebug(const UiOptionDebug& other);

  Engine::Ref<Widgets::Grid> gridRoot;
  Engine::Ref<UiOptionDebugToggle> DebugToggle;

  void Refresh();
  void AddDebugOption(const std::string& prefKey, const std::string& label);
  const std::vector<Engine::Ref<UiOptionDebugToggle>>& Rows() const { return _debugToggles; }

  void InitializePage() override;
  void OnOpen() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  std::vector<Engine::Ref<UiOptionDebugToggle>> _debugToggles;
};

}  // namespace Zov::Scene::Ui::Content::Option
