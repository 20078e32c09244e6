#pragma once
// The missions that unlock a mine platform: their progress, a way to where
// each open one is played, and the unlock once every one is ready.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/ui_frame.h"
#include "ui/framework/popup_content.h"
#include "ui/kit/element_scroll_view.h"

namespace Widgets {
class Label;
class ScrollView;
class Widget;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace Zov::Data::Target {
class PlatformMission;
class PlatformMissions;
}  // namespace Zov::Data::Target
namespace Zov::Net::Web::Protocol {
class MinePlatformUnlock;
}

namespace Zov::Scene::Ui::Content::Mission {

class UiPopupMissionPlatformItem : public DevKit_::ScrollView_::IScrollViewItem {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Mission.UiPopupMissionPlatformItem";
  UiPopupMissionPlatformItem() = default;
  UiPopupMissionPlatformItem(const UiPopupMissionPlatformItem& other);

  Engine::Ref<Widgets::ScrollView> scrollView;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonMove;
  Engine::Ref<Widgets::Label> labelMove, labelName, labelValue;
  Engine::Ref<Widgets::Widget> widgetCheck;

  UiPopupMissionPlatformItem& SetOnClickMove(std::function<void(int32_t, int32_t)> action);
  UiPopupMissionPlatformItem& Set(const std::shared_ptr<Zov::Data::Target::PlatformMission>& platformMission);

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  void OnClickMove();
  std::shared_ptr<Zov::Data::Target::PlatformMission> _platformMission;
  std::function<void(int32_t, int32_t)> _onClickMove;
};

class UiPopupMissionPlatform : public Zov::Scene::Ui::PopupContent, public DevKit_::ScrollView_::IScrollViewController {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Mission.UiPopupMissionPlatform";
  UiPopupMissionPlatform() = default;
  UiPopupMissionPlatform(const UiPopupMissionPlatform& other);
  ~UiPopupMissionPlatform() override;

  Engine::Ref<DevKit_::Button_::ElementButton> buttonClose, buttonConfirm, buttonInstall;
  Engine::Ref<Widgets::Label> labelTitle, labelConfirm, labelInstall;
  Engine::Ref<DevKit_::ScrollView_::ElementScrollView> scrollView;
  Engine::Ref<UiPopupMissionPlatformItem> itemTemplate;
  Engine::Ref<Widgets::ScrollView> uiScrollView;

  UiPopupMissionPlatform& SetPlatformModuleId(std::string platformModuleId);
  // The home base opens this popup with the platform's module id as its
  // message argument.
  void SetPlatformModuleIdMessage(std::string platformModuleId) { SetPlatformModuleId(std::move(platformModuleId)); }
  void UpdateByPlatformMissions(const std::shared_ptr<Zov::Data::Target::PlatformMissions>& platformMissions);
  void OnClickMoveButton(int32_t shortcutType, int32_t shortcutKey);
  // The unlock's success for the home base: its platform object refreshed
  // and given the new mines. False when the home base shows no such platform.
  static bool OnModuleUnLock(Zov::Net::Web::Protocol::MinePlatformUnlock& call);

  const std::string& PlatformModuleId() const { return _platformModuleId; }
  const std::vector<std::shared_ptr<Zov::Data::Target::PlatformMission>>& PlatformMissions() const {
    return _platformMissions;
  }

  void OnBuildScrollViewData(std::vector<Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>>& buildMeta) override;
  void OnUpdateScrollViewInstance(int index, const Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>& item) override;

  void InitializePage() override;
  void OnOpen() override;
  void OnClose() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void Rebuild();
  void OnClickInstall();

  std::string _platformModuleId;
  std::vector<std::shared_ptr<Zov::Data::Target::PlatformMission>> _platformMissions;
  bool _built = false;
};

}  // namespace Zov::Scene::Ui::Content::Mission
