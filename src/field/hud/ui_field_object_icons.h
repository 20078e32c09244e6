#pragma once
// The plain icons over a field object besides its status and rally icons:
// the beacon of a visit object, the captain icon a fleet may carry, and the
// bare sprite frame. The beacon and captain icons follow a world transform;
// their openers keep them and close them.
#include <memory>
#include <string>

#include "field/hud/ui_field_object_attachments.h"

namespace Widgets {
class Sprite;
class Widget;
}  // namespace Widgets

namespace Zov::Scene::Ui::Content::Field::Hud {

class UiFieldObjectBeaconIcon : public UiFieldAttachment {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Field.Hud.UiFieldObjectBeaconIcon";
  UiFieldObjectBeaconIcon() = default;
  UiFieldObjectBeaconIcon(const UiFieldObjectBeaconIcon& other)
      : UiFieldAttachment(other), spriteIcon(other.spriteIcon) {}
  Engine::Ref<Widgets::Sprite> spriteIcon;
  UiFieldObjectBeaconIcon* SetTarget(const Engine::Ref<Engine::Transform>& target, Engine::Vector3 offset);
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

// A captain over a fleet: either the captain's profile icon (a pooled
// captain icon fitted under the icon root) or the commander sprite of the
// captain's list entry.
class UiFieldObjectIconCaptain : public UiFieldAttachment {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Field.Hud.UiFieldObjectIconCaptain";
  UiFieldObjectIconCaptain() = default;
  UiFieldObjectIconCaptain(const UiFieldObjectIconCaptain& other)
      : UiFieldAttachment(other), widgetIconRoot(other.widgetIconRoot), spriteCaptain(other.spriteCaptain) {}
  ~UiFieldObjectIconCaptain() override;

  Engine::Ref<Widgets::Widget> widgetIconRoot;
  Engine::Ref<Widgets::Sprite> spriteCaptain;

  UiFieldObjectIconCaptain* SetTarget(const Engine::Ref<Engine::Transform>& target, Engine::Vector3 offset);
  // `iconName` is a captain's hero key.
  UiFieldObjectIconCaptain* Set(const std::string& iconName, bool isProfile);
  // The pooled profile icon, or none when its template did not load.
  Engine::Ref<Engine::Component> ProfileIcon() const;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  struct Pooled;
  std::shared_ptr<Pooled> _pooled;
};

// One sprite and nothing else.
class UiFieldIcon : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Field.Hud.UiFieldIcon";
  UiFieldIcon() = default;
  UiFieldIcon(const UiFieldIcon& other) : UiFrame(other), sprite(other.sprite) {}
  Engine::Ref<Widgets::Sprite> sprite;
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

}  // namespace Zov::Scene::Ui::Content::Field::Hud
