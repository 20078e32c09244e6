#pragma once
// The galaxy map HUD's upper half and the router of taps on the map. The
// field camera and the field mode post ShowFieldCommand (an object or an
// empty cell was tapped) and HideFieldCommand (let go of it); this frame
// decides whether a command may be shown at all (the map areas the player has
// not opened yet are refused), selects the object or opens the empty-cell
// command, marks the selection and closes everything again on the hide. It
// also dims the screen while another sector is viewed, announces the planet
// area under the camera, queues the first-kill popup and hands council-turret
// attacks to the turret and the centre council on the map.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "core/field/field_position.h"
#include "platform/rx/disposable.h"
#include "ui/framework/ui_main_frame.h"

namespace Widgets {
class Sprite;
class Widget;
}  // namespace Widgets
namespace Engine {
class Transform;
}
namespace Zov::Data::Target {
class OnShowFieldCommand;
class OnHideFieldCommand;
class OnViewSectorChanged;
class LastKill;
class OnCouncilTurretAttack;
}  // namespace Zov::Data::Target
namespace Zov::Scene::Field::Object {
class IFieldObjectSelectable;
}
namespace Zov::Scene::Ui::Content::Field::Hud {
class UiFieldObjectCommand;
class UiFieldCommand;
}  // namespace Zov::Scene::Ui::Content::Field::Hud

namespace Zov::Scene::Ui::Content::Field::Main {

// What the frame asks of the game modes (they sit above the screens).
// Installed by start-up.
struct FieldMainFrameSeamsT {
  // Switches the camera of the current game mode on or off.
  std::function<void(bool active)> SetCameraActive;
};
FieldMainFrameSeamsT& FieldMainFrameSeams();

class UiFieldMainFrame : public UiMainFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Field.Main.UiFieldMainFrame";
  // The toast of another sector in view ("{0}": the sector id) and of the
  // planet area under the camera (guild's, open, not yet open).
  static constexpr int32_t kTextViewSector = 101727;
  static constexpr int32_t kTextAreaOfGuild = 105300;
  static constexpr int32_t kTextAreaOpen = 105301;
  static constexpr int32_t kTextAreaClosed = 106281;

  UiFieldMainFrame();
  UiFieldMainFrame(const UiFieldMainFrame& other);
  ~UiFieldMainFrame() override;

  Engine::Ref<Widgets::Sprite> spriteDim;
  Engine::Ref<Widgets::Widget> widgetUiConditions;

  // An object is selected, or an object or empty-cell command is set.
  bool IsFieldCommandOpened() const;

  void OnShowFieldCommand(const std::shared_ptr<Zov::Data::Target::OnShowFieldCommand>& target);
  void OnHideFieldCommand(const std::shared_ptr<Zov::Data::Target::OnHideFieldCommand>& target);
  void OnViewSectorChanged(const std::shared_ptr<Zov::Data::Target::OnViewSectorChanged>& target);
  void OnRecvMonsterFirstKill(const std::shared_ptr<Zov::Data::Target::LastKill>& target);
  void OnRecvCouncilTurretAttack(const std::shared_ptr<Zov::Data::Target::OnCouncilTurretAttack>& target);
  // True: a command is refused at the position (a map area not opened yet).
  bool OnDisableViewCommand(const Zov::FieldPosition& position);
  void OnCurrentLookAtFieldPosition(const Zov::FieldPosition& position);

  // What the frame holds now (for the HUD's neighbours and the tests).
  Engine::Ref<Zov::Scene::Field::Object::IFieldObjectSelectable> SelectedObject() const;
  Engine::Ref<Hud::UiFieldObjectCommand> FieldObjectCommand() const;
  Engine::Ref<Hud::UiFieldCommand> FieldCommand() const;
  Engine::Ref<Engine::Transform> PickingPosition() const;
  int32_t CurrentViewAreaId() const { return _currentViewAreaId; }

  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void OnDestroy() override;

 private:
  void OpenChildFrames();
  void DropLookAt();

  struct Held;
  std::unique_ptr<Held> _held;
  int32_t _currentViewAreaId = 0;
  std::optional<Rx::Disposable> _disposableOnViewAreaChanged;
  // The locks raised while another sector's toast plays, and their timers.
  std::shared_ptr<Rx::CompositeDisposable> _lockTimers = std::make_shared<Rx::CompositeDisposable>();
  int32_t _pendingLocks = 0;
};

}  // namespace Zov::Scene::Ui::Content::Field::Main
