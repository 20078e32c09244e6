#pragma once
// The mission banner's idle guide: for a player whose command centre is still
// low, an arrow and a guide character with a line of speech appear beside the
// banner after "MISSION_ARROW_MARK_LATENCY_TIME" seconds without a completed
// touch, and go again with the next lifted finger, a running tutorial, an
// open focus guide or an open command menu. The banner hands it the anchor
// points for its folded and unfolded look.
#include <cstdint>
#include <memory>

#include "core/ui/ui_frame.h"
#include "platform/rx/disposable.h"

namespace Engine {
class Transform;
}
namespace Widgets {
class Widget;
class Label;
class TextureWidget;
}  // namespace Widgets
namespace Zov::Data::Target {
class ModuleData;
}

namespace Zov::Scene::Ui::Content::MainFrame {

class UiFrameBottomMissionShortcutGuide : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.MainFrame.UiFrameBottomMissionShortcutGuide";
  static constexpr int32_t kTextGuide = 106594;
  static constexpr const char* kArrowLevelKey = "MISSION_ARROW_MARK_USE_LEVEL";
  static constexpr const char* kCharacterLevelKey = "MISSION_IMAGE_GUIDE_USE_LEVEL";
  static constexpr const char* kLatencyKey = "MISSION_ARROW_MARK_LATENCY_TIME";
  static constexpr const char* kLobbyCommandClass = "Zov.Scene.Ui.Content.Lobby.UiLobbyModuleCommand";
  static constexpr const char* kFieldCommandClass = "Zov.Scene.Ui.Content.Field.Hud.UiFieldObjectCommand";

  UiFrameBottomMissionShortcutGuide() = default;
  UiFrameBottomMissionShortcutGuide(const UiFrameBottomMissionShortcutGuide& other);
  ~UiFrameBottomMissionShortcutGuide() override;
  // Registers the guide for templates (once).
  static void RegisterTypes();

  Engine::Ref<Widgets::Widget> widgetGuide;
  Engine::Ref<Widgets::Widget> widgetTargetTrace;
  Engine::Ref<Engine::SceneObject> effectparticlePoint;
  Engine::Ref<Widgets::Widget> widgetGuideCharacterRoot;
  Engine::Ref<Widgets::Widget> widgetGuideCharacter;
  Engine::Ref<Widgets::TextureWidget> renderimageCharacter;
  Engine::Ref<Widgets::Label> labelGuideCharacterText;

  void Initialize(const Engine::Ref<Engine::Transform>& pivotUnfoldGuide,
                  const Engine::Ref<Engine::Transform>& pivotUnfoldGuideCharacter,
                  const Engine::Ref<Engine::Transform>& pivotFoldGuide,
                  const Engine::Ref<Engine::Transform>& pivotFoldGuideCharacter);
  void StartDetectingTouch();
  void StopDetectingTouch();
  void RefreshInputGuide();
  static bool IsTouched();
  static bool IsOpenedCommandMenu();
  void OnUpdateByCommandCenterData(const std::shared_ptr<Zov::Data::Target::ModuleData>& module);
  // The levels up to which the arrow and the character are used (a missing
  // setting reads 0), read at every use.
  static int32_t guideUseLevel();
  static int32_t guideCharacterLevel();
  // The command centre's level (1 without one) is at most the arrow's (the
  // character's) level.
  static bool isShowGuide();
  static bool isShowGuideCharacter();

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Binding;
  void StartActivation();
  void PlaceGuide();
  void CheckEverySecond();
  static bool IsBlocked();

  Engine::Ref<Engine::Transform> _pivotUnfoldGuide;
  Engine::Ref<Engine::Transform> _pivotUnfoldGuideCharacter;
  Engine::Ref<Engine::Transform> _pivotFoldGuide;
  Engine::Ref<Engine::Transform> _pivotFoldGuideCharacter;
  bool _beforeTouch = false;
  std::shared_ptr<Rx::Disposable> _routineDetectTouch;
  std::shared_ptr<Rx::Disposable> _routineActivateInputGuide;
  std::unique_ptr<Binding> _binding;
};

}  // namespace Zov::Scene::Ui::Content::MainFrame
