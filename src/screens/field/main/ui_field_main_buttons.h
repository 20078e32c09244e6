#pragma once
// Small frames of the field HUD: the coordinate label under the camera's
// look point (a touch opens the coordinate popup) and the bookmark and search
// buttons, which show only while the player's home sector is in view. The
// viewed sector is the view record's, or the home sector while that is
// negative.
#include <cstdint>
#include <functional>
#include <memory>

#include "core/field/field_position.h"
#include "core/ui/ui_frame.h"
#include "platform/rx/disposable.h"

namespace Widgets {
class Label;
class Widget;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace Zov::Data::Target {
class OnViewSectorChanged;
class OnFieldCameraLookAtUpdate;
}  // namespace Zov::Data::Target

namespace Zov::Scene::Ui::Content::Field::Main {

// Whether the viewed sector of a view record is the player's home sector.
bool IsViewingHomeSector(const std::shared_ptr<Data::Target::OnViewSectorChanged>& view);

class UiFieldCoordinateFrame : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Field.Main.UiFieldCoordinateFrame";
  static constexpr int32_t kTextSector = 101595;
  UiFieldCoordinateFrame() = default;
  UiFieldCoordinateFrame(const UiFieldCoordinateFrame&) = default;

  Engine::Ref<DevKit_::Button_::ElementButton> buttonCoordination;
  Engine::Ref<Widgets::Label> labelCoordination;

  const Zov::FieldPosition& ViewFieldPosition() const { return _viewFieldPosition; }
  void OnUpdateLookAt(const std::shared_ptr<Data::Target::OnFieldCameraLookAtUpdate>& target);

  void Awake() override;
  void OnWakeUp() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  Zov::FieldPosition _viewFieldPosition;
};

class UiFieldBookmarkButtonFrame : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Field.Main.UiFieldBookmarkButtonFrame";
  UiFieldBookmarkButtonFrame() = default;
  UiFieldBookmarkButtonFrame(const UiFieldBookmarkButtonFrame&) = default;

  Engine::Ref<Widgets::Widget> widgetRoot;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonBookmark;
  Engine::Ref<Widgets::Widget> widgetReddot;

  void Awake() override;
  void OnOpen() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

class UiFieldSearchButtonFrame : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Field.Main.UiFieldSearchButtonFrame";
  UiFieldSearchButtonFrame() = default;
  UiFieldSearchButtonFrame(const UiFieldSearchButtonFrame&) = default;

  Engine::Ref<Widgets::Widget> widgetRoot;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonSearch;

  void OnSearchButton();
  void Awake() override;
  void OnOpen() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

// The map button: it runs the space map's shortcut, which opens the map of
// the sector in view.
class UiFieldMapButtonFrame : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Field.Main.UiFieldMapButtonFrame";
  UiFieldMapButtonFrame() = default;
  UiFieldMapButtonFrame(const UiFieldMapButtonFrame&) = default;

  Engine::Ref<DevKit_::Button_::ElementButton> buttonMap;

  void Awake() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

// What the map button asks of the layers above it, installed at start-up:
// run the cached space-map shortcut node.
struct MapButtonSeamsT {
  std::function<void()> openSpaceMap;
};
MapButtonSeamsT& MapButtonSeams();

}  // namespace Zov::Scene::Ui::Content::Field::Main

namespace Zov::Scene::Display::Camera {
class SECameraGameMod;
}

namespace Zov::Scene::Ui::Content::Field::Main {

// What the home navigation asks of the field mode, installed at start-up: the
// field camera (none outside the field), and the camera's move home.
struct HomeNavigationSeamsT {
  std::function<Engine::Ref<Display::Camera::SECameraGameMod>()> fieldCamera;
  std::function<void()> moveToStation;
};
HomeNavigationSeamsT& HomeNavigationSeams();

// The arrow from the screen centre towards the player's station while it is
// off screen, with its distance; shown only while the home sector is viewed.
class UiHomeNavigation : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Field.Main.UiHomeNavigation";
  UiHomeNavigation() = default;
  UiHomeNavigation(const UiHomeNavigation& other);
  ~UiHomeNavigation() override;

  Engine::Ref<Widgets::Widget> widgetRoot;
  Engine::Ref<Widgets::Widget> widgetRootNavigation;
  Engine::Ref<Engine::Transform> transformArrow;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonHome;
  Engine::Ref<Widgets::Label> labelDistance;

  float OldDistance() const { return _oldDistance; }
  // One frame's update (the frame loop runs it while the frame is awake).
  void UpdateNavigation();

  void Awake() override;
  void OnOpen() override;
  void OnWakeUp() override;
  void OnSleep() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  Engine::Ref<Display::Camera::SECameraGameMod> _modeCamera;
  float _screenHeight = 0;
  float _screenWidth = 0;
  float _baseDistancePerCell = 0;
  float _oldDistance = 0;
  Rx::Disposable _everyFrame;
};

}  // namespace Zov::Scene::Ui::Content::Field::Main
