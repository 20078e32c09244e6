#pragma once
// The reward centre: a column of tabs, one per reward event the server lists
// (in the reward order of the event table), each opening its event's frame
// in the page; the tab with something to claim is chosen unless one is asked
// for. The attendance shell hosts the welcome and daily boards; the welcome
// notice tells the player the welcome attendance has ended.
#include <any>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/util/scene/find_scene_object.h"
#include "data/state/progress/reward_targets.h"
#include "data/tables/event_tables.h"
#include "ui/framework/popup_content.h"
#include "ui/framework/ui_page_for_zov.h"

namespace Widgets {
class Grid;
class Label;
class ScrollView;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace DevKit_::ToggleGroup_ {
class ElementToggleGroup;
}
namespace Zov::Scene::Ui {
class UiTabButton;
}

namespace Zov::Scene::Ui::Content::Module::RewardCenter {

// Hosts one attendance board, with a help button the tabs keep hidden.
class UiRewardCenterAttendance : public Zov::Scene::Ui::UiShellPageForZov {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.RewardCenter.UiRewardCenterAttendance";
  UiRewardCenterAttendance() = default;
  UiRewardCenterAttendance(const UiRewardCenterAttendance& other);

  Engine::Ref<DevKit_::Button_::ElementButton> buttonHelp;

  bool IsHelpButtonActive() const;
  void IsHelpButtonActive(bool active);
  void OnClickHelpButton(std::function<void()> action);

  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

class UiModuleRewardCenter
    : public Zov::Scene::Ui::UiShellPageForZov,
      public Zov::Scene::FindSceneObject::IFindSceneObject<Zov::Scene::FindSceneObject::FindTypes::Event> {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.RewardCenter.UiModuleRewardCenter";
  static constexpr int32_t kTextTitle = 102282;
  using MenuItem = Zov::Data::Target::OnRewardCenterMenu::Item;
  UiModuleRewardCenter() = default;
  UiModuleRewardCenter(const UiModuleRewardCenter& other);

  Engine::Ref<Widgets::ScrollView> uiscrollviewMenu;
  Engine::Ref<Zov::Scene::Ui::UiTabButton> uiframeMenuSample;
  Engine::Ref<DevKit_::ToggleGroup_::ElementToggleGroup> togglegroupMenu;
  Engine::Ref<Widgets::Grid> gridMenu;
  std::vector<Engine::Ref<Zov::Scene::Ui::UiTabButton>> FrameTab;

  void SetContents();
  void SetContents(Zov::Table::event_baseTable::EventCode eEvent);
  void SetContents(const std::string& event_id);
  // "SetContents" as a message: no argument, an event code or an event id.
  void OnSetContentsMessage(const std::any& argument);

  Engine::Ref<Engine::SceneObject> FindSceneObject(const std::string& typeName, const std::string& id) override;
  const std::vector<MenuItem>& TabMenuItems() const { return _tabMenuItems; }
  const std::string& OpenEventIdTab() const { return _onOpenEventIdTab; }

  void InitializePage() override;
  void OnOpen() override;
  void OnClose() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void OnChangeMenu();
  void RefreshAlarm();
  void BuildTabs();
  void OnClickTab(int index, bool changed);
  void ShowTab(int index);

  std::vector<MenuItem> _tabMenuItems;
  std::string _onOpenEventIdTab;
  // The event whose tab shows now, empty before the first.
  std::string _shownEventIdTab;
  bool _built = false;
};

namespace PopUp {

// Tells that the welcome attendance has ended.
class UiPopupWelcomeAlarm : public Zov::Scene::Ui::PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.RewardCenter.PopUp.UiPopupWelcomeAlarm";
  UiPopupWelcomeAlarm() = default;
  UiPopupWelcomeAlarm(const UiPopupWelcomeAlarm& other);

  Engine::Ref<Widgets::Label> labelTitle, labeldesc, labelButton;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonOk;

  void SetContents(const std::string& title, const std::string& message);
  // The popup queue hands the texts over as "title|message".
  void SetQueueContent(std::string content);

  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  bool _built = false;
};

}  // namespace PopUp

}  // namespace Zov::Scene::Ui::Content::Module::RewardCenter
