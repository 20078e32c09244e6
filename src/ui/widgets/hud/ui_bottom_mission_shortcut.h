#pragma once
// The mission banner of the bottom shortcut bar: a panel folded away or
// unfolded by two buttons, each with its animation, a button to the mission
// page and the count of missions whose reward can be collected. The fold
// state is one for every banner of the process and is kept on the device, so
// the banner comes back as the player left it.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/ui_frame.h"
#include "core/util/scene/find_scene_object.h"
#include "ui/kit/element_scroll_view.h"
#include "ui/kit/ui_frame_handler.h"
#include "ui/framework/outstanding_call.h"

namespace Engine {
class Animator;
}
namespace Widgets {
class Button;
class Label;
class Sprite;
class Table;
class Widget;
}  // namespace Widgets
namespace Zov::Data::Target {
class Mission;
}

namespace Zov::Scene::Ui::Content {

class UiBottomMissionShortcut : public Vantel::Framework::UI::UiFrame,
                                public FindSceneObject::IFindSceneObject<FindSceneObject::FindTypes::Mission>,
                                public DevKit_::UI_::IUiFrameHandler {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.UiBottomMissionShortcut";
  // The animator states of the unfolded panel.
  static constexpr const char* kStateOpen = "ui_page_uibottomshortcut_popup_open";
  static constexpr const char* kStateOpenInstance = "ui_page_uibottomshortcut_popup_open_instance";
  static constexpr const char* kStateClose = "ui_page_uibottomshortcut_popup_close";
  // How long each fold or unfold animation runs before the banner settles.
  static constexpr double kToggleSeconds = 0.5;

  UiBottomMissionShortcut() = default;
  UiBottomMissionShortcut(const UiBottomMissionShortcut& other);
  ~UiBottomMissionShortcut() override;

  Engine::Ref<UiBottomMissionShortcut> uiframeMissionShortcut;
  Engine::Ref<Widgets::Sprite> spriteCommon;
  Engine::Ref<Widgets::Button> buttonInnerMission;
  Engine::Ref<Widgets::Sprite> spriteNew;
  Engine::Ref<Widgets::Label> labelNew;
  Engine::Ref<Widgets::Widget> widgetUnfold;
  Engine::Ref<Widgets::Widget> widgetPivotUnfoldGuide;
  Engine::Ref<Widgets::Widget> widgetPivotUnfoldGuideCharacter;
  Engine::Ref<Widgets::Button> buttonMissionFold;
  Engine::Ref<Widgets::Widget> widgetFold;
  Engine::Ref<Widgets::Widget> widgetPivotFoldGuide;
  Engine::Ref<Widgets::Widget> widgetPivotFoldGuideCharacter;
  Engine::Ref<Widgets::Button> buttonMissionUnfold;
  Engine::Ref<Widgets::Label> labelMission;
  Engine::Ref<Widgets::Widget> widgetUnfoldAnim;
  Engine::Ref<Widgets::Table> tableMission;

  // A reward request is outstanding.
  Zov::Scene::Ui::OutstandingCall isSending;

  // The fold state every banner shares.
  static bool IsFold();

  // Unfolds with the quick open animation and runs `onEndUnfold` once it
  // has settled; an unfolded banner runs it at once.
  void UnfoldImmediately(std::function<void()> onEndUnfold);
  void Fold();
  void UnFold();
  void MissionToggleAnim(bool open, bool instance);
  // Unfolds at once and runs `endProcess` on the next frame.
  void SetShorcutSelectRecommandMission(std::function<void()> endProcess);
  // "<mission id>:<flag name>": the banner walks its missions for it but
  // hands no object to the guide.
  Engine::Ref<Engine::SceneObject> FindSceneObject(const std::string& typeName, const std::string& id) override;
  // Reads the present missions; the location is not used.
  void RefreshMission(::DevKit_::ScrollView_::ElementScrollView::Location location);
  void RefreshRewardMission();
  // Asks for one mission's reward; nothing while a request is outstanding.
  void OnClickRecieveReward(const std::shared_ptr<Data::Target::Mission>& mission);

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  std::vector<std::shared_ptr<Data::Target::Mission>> _missions;
  bool _missionsRead = false;
  Engine::Ref<Engine::Animator> _unfoldAnimator;
  std::function<void()> _onEndUnfold;
};

}  // namespace Zov::Scene::Ui::Content
