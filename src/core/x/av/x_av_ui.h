#pragma once
// The animation viewer's screens that are built: the screens' manager, which
// hands the viewer's notifications on; the main menu (character name, time
// scale, reload, camera reset) and the clip chooser. Their widgets and the
// bindings to their buttons come from the template
// tools/anim_viewer/AnimViewerUi of the assets.
#include <string>
#include <vector>

#include "core/util/ui/scroll_view_pool.h"
#include "core/x/av/x_av_manager.h"

namespace Widgets {
class Button;
class Label;
class PopupList;
class TextureWidget;
}  // namespace Widgets
class XAVUITimeLine;
class XAVUIEventPopup;
class XAVUICommonPopup;
class XAVUICharacterPopup;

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
  Engine::Ref<Widgets::Button> button_character_list;

  void Refresh();
  void OnButtonCharacterList();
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
  Engine::Ref<XAVUICharacterPopup> ui_character_popup;

  void OnTargetCleared() override;
  void OnTargetChanged(const Engine::Ref<Engine::SceneObject>& target) override;
  void OnAnimationClipChanaged() override;
  void OnAnimationEventChanaged() override;
  void UpdateTimeLine() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
  // Escape hides an open event editor and an open character list.
  void Update() override;
};

// The character list: one entry per key the project offers, built at its
// first opening; choosing one loads that character and closes the list.
class XAVUICharacterPopup_Item;
class XAVUICharacterPopup : public Engine::Component {
 public:
  XAVUICharacterPopup() = default;
  // A copy takes the references; its entries are its own, made at its first
  // opening.
  XAVUICharacterPopup(const XAVUICharacterPopup& other)
      : Engine::Component(other),
        sample(other.sample),
        grid(other.grid),
        scroll_view(other.scroll_view),
        button_close(other.button_close) {}

  Engine::Ref<XAVUICharacterPopup_Item> sample;
  Engine::Ref<Widgets::Grid> grid;
  Engine::Ref<Widgets::ScrollView> scroll_view;
  Engine::Ref<Widgets::Button> button_close;
  // The entries, clones of `sample` in `grid` inside `scroll_view`.
  ScrollViewPool<XAVUICharacterPopup_Item> item_list;
  bool is_init = false;

  void Open();
  void Close();
  void OnButtonClose() { Close(); }
  void Select(const std::string& key);
  // The entries in use, in order.
  std::vector<Engine::Ref<XAVUICharacterPopup_Item>> items() const;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Start() override;
};

class XAVUICharacterPopup_Item : public Engine::Component {
 public:
  Engine::Ref<XAVUICharacterPopup> owner;
  Engine::Ref<Widgets::Label> label_key;
  // The character's preview, as the project gives it.
  Engine::Ref<Widgets::TextureWidget> icon;
  Engine::Ref<Widgets::Button> button;
  std::string key;

  void Init(const std::string& character_key);
  void OnClick();
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};
