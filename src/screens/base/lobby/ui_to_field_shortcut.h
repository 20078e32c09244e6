/*
 * A frame of one button and one label, both registered as template fields: waking sets the text
 * and the click action, and a click runs the shortcut node named here.
 */
#pragma once
// The home base's button to the galaxy map.
#include <cstdint>

#include "core/ui/ui_frame.h"

namespace Widgets {
class Label;
}
namespace DevKit_::Button_ {
class ElementButton;
}

namespace Zov::Scene::Ui::Content::Lobby::Main {

class UiToFieldShortcut : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Lobby.Main.UiToFieldShortcut";
  static constexpr const char* kGoToFieldNode = "Zov.Shortcut.Node.GoToField";
  // A localization key, not display text; Awake resolves it once, so the label keeps that wording
  // until something sets it again.
  static constexpr int32_t kTextField = 101106;
  UiToFieldShortcut() = default;
  UiToFieldShortcut(const UiToFieldShortcut& other);
  ~UiToFieldShortcut() override;

  Engine::Ref<DevKit_::Button_::ElementButton> buttonField;
  Engine::Ref<Widgets::Label> labelField;

  void OnButtonField();
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
};

// Registers the frame for the templates (once).
void RegisterToFieldShortcut();

}  // namespace Zov::Scene::Ui::Content::Lobby::Main
