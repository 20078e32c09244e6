#pragma once
// The animation viewer's screens that are built: the screens' manager, which
// hands the viewer's notifications on; the main menu (character name, time
// scale, reload, camera reset) and the clip chooser. Their widgets and the
// bindings to their buttons come from the template
// tools/anim_viewer/AnimViewerUi of the assets.
#include "core/x/av/x_av_manager.h"

namespace Widgets {
class Button;
class Label;
class PopupList;
}  // namespace Widgets
class XAVUITimeLine;
class XAVUIEventPopup;
class XAVUICommonPopup;

class XAVUIMainMenu : public Engine::Component {
 public:
  static constexpr double kTimeScaleStep = 0.1;
  static constexpr double kTimeScaleMax = 3.0;

  Engine::Ref<Widgets::Label> label_time_scale;
  Engine::Ref<Widgets::Label> label_character;
  Engine::Ref<Widgets::Button> button_time_scale_up;
  Engine::Ref<Widgets::Button> button_time_scale_down;
  Engine::Ref<Widgets::Button> button_reload;
  Engine::Ref<Widgets::Button> button_reset_camera;

  void Refresh();
  void OnReloadTarget();
  void OnTimeScaleUp();
  void OnTimeScaleDown();
  void OnButtonResetCamera();
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Start() override;
};

class XAVUIAnimationPopup : public Engine::Component {
 public:
  Engine::Ref<Widgets::PopupList> popup_list;
  Engine::Ref<Widgets::Label> label_animation;

  void OnTargetCleared();
  void OnTargetChanged();
  void OnAnimationClipChanaged();
  // The list's change: the controller takes the chosen clip.
  void Select();
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Start() override;
};

class XAVUIManager : public XAVUIManagerBase {
 public:
  // The first one made; a later one does not replace it.
  static Engine::Ref<XAVUIManager> instance();

  Engine::Ref<XAVUIMainMenu> ui_main_menu;
  Engine::Ref<XAVUIAnimationPopup> ui_animation_popup;
  Engine::Ref<XAVUITimeLine> ui_time_line;
  Engine::Ref<XAVUIEventPopup> ui_event_popup;
  Engine::Ref<XAVUICommonPopup> ui_common_popup;

  void OnTargetCleared() override;
  void OnTargetChanged(const Engine::Ref<Engine::SceneObject>& target) override;
  void OnAnimationClipChanaged() override;
  void OnAnimationEventChanaged() override;
  void UpdateTimeLine() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
  // Escape hides an open event editor.
  void Update() override;
};
