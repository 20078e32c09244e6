#pragma once
// The fund centre: a strip of tabs, one per fund event the server runs (in
// the events' fund order), above the page of one event. The shell knows none
// of its pages: a tab runs the shortcut its event names, and that shortcut's
// node opens the page inside the shell.
#include <cstdint>
#include <string>
#include <vector>

#include "core/ui/ui_frame.h"
#include "core/util/scene/find_scene_object.h"
#include "ui/framework/ui_page_for_zov.h"

namespace Widgets {
class Grid;
class ScrollView;
}  // namespace Widgets
namespace DevKit_::ToggleGroup_ {
class ElementToggleGroup;
}
namespace DevKit_::Toggle_ {
class ElementToggle;
}
namespace Zov::Scene::Ui {
class UiTabButton;
}

namespace Zov::Scene::Ui::Content::Module::FundCenter {

// Guides and the tutorial's focus find a tab by its event id (look-up type Event).
class UiFundCenter : public Zov::Scene::Ui::UiShellPageForZov,
                     public Zov::Scene::FindSceneObject::IFindSceneObject<Zov::Scene::FindSceneObject::FindTypes::Event> {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.FundCenter.UiFundCenter";
  UiFundCenter();
  UiFundCenter(const UiFundCenter& other);

  Engine::Ref<Widgets::ScrollView> uiscrollview;
  Engine::Ref<Zov::Scene::Ui::UiTabButton> uiframeTapButtonSample;
  Engine::Ref<DevKit_::ToggleGroup_::ElementToggleGroup> togglegroupTopMenu;
  Engine::Ref<Widgets::Grid> gridTopMenu;

  // Opens the page of the event through its event's shortcut.
  void SetContent(int32_t eventId);
  // Centres and selects the event's tab (the first without one) without opening its page.
  void SelectTabOnly(int32_t eventId);
  void FocusTabOnly(int32_t eventId);
  bool Back() override { return false; }
  const std::vector<Engine::Ref<DevKit_::Toggle_::ElementToggle>>& TabToggles() const;
  const std::vector<Engine::Ref<Zov::Scene::Ui::UiTabButton>>& TabButtons() const { return _tabButtons; }
  int32_t SelectedEventId() const { return _selectedEventId; }
  Engine::Ref<Engine::SceneObject> FindSceneObject(const std::string& type, const std::string& id) override;

  void BuildTabs();
  void ApplyRewardMarks();

  void InitializePage() override;
  void OnOpen() override;
  void OnClose() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  int TabIndexOf(int32_t eventId) const;
  void OnTabChange(int index, bool on);

  int32_t _selectedEventId = -1;
  std::vector<Engine::Ref<Zov::Scene::Ui::UiTabButton>> _tabButtons;
};

// The fund events of the menu that have an event_base row, by SORT_FUND
// (stable: equal values keep the server's order).
std::vector<int32_t> FundCenterTabOrder(const std::vector<int32_t>& eventIds);

}  // namespace Zov::Scene::Ui::Content::Module::FundCenter
