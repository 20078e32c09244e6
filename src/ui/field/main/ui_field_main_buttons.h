#pragma once
// Small frames of the field HUD: the coordinate label under the camera's
// look point (a touch opens the coordinate popup) and the bookmark and search
// buttons, which show only while the player's home sector is in view. The
// viewed sector is the view record's, or the home sector while that is
// negative.
#include <cstdint>

#include "core/field/field_position.h"
#include "core/ui/ui_frame.h"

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

}  // namespace Zov::Scene::Ui::Content::Field::Main
