#pragma once
// An icon with its caption, as an event's description lists what the event
// is about; the filling returns the frame, so a page can place it at once.
#include <string>

#include "core/ui/ui_frame.h"

namespace Widgets {
class Label;
class Sprite;
}  // namespace Widgets

namespace Zov::Scene::Ui::Content::Event::Slot::Items::Item {

class UiEventDescriptionIcon : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Event.Slot.Items.Item.UiEventDescriptionIcon";
  UiEventDescriptionIcon() = default;
  UiEventDescriptionIcon(const UiEventDescriptionIcon& other);
  ~UiEventDescriptionIcon() override;

  Engine::Ref<Widgets::Sprite> spriteIcon;
  Engine::Ref<Widgets::Label> labelTitle;

  UiEventDescriptionIcon& Set(const std::string& iconName, const std::string& title);

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
};

}  // namespace Zov::Scene::Ui::Content::Event::Slot::Items::Item
