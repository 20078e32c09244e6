/*
 * Puts a sprite name and a caption into an icon frame, each only if the template has that part.
 */
#include "screens/events/slot/ui_event_description_icon.h"

#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"

namespace Zov::Scene::Ui::Content::Event::Slot::Items::Item {

namespace {

const bool kDescriptionIconTypes = [] {
  Engine::TemplateTypes::Register<UiEventDescriptionIcon>(UiEventDescriptionIcon::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("spriteIcon", &UiEventDescriptionIcon::spriteIcon)
      .Field("labelTitle", &UiEventDescriptionIcon::labelTitle);
  return true;
}();

}  // namespace

// The references are the only state this class adds, so a copy has nothing else to carry over.
UiEventDescriptionIcon::UiEventDescriptionIcon(const UiEventDescriptionIcon& other)
    : UiFrame(other), spriteIcon(other.spriteIcon), labelTitle(other.labelTitle) {}

UiEventDescriptionIcon::~UiEventDescriptionIcon() = default;

void UiEventDescriptionIcon::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(spriteIcon), v(labelTitle);
}

void UiEventDescriptionIcon::Awake() {
  UiFrame::Awake();
  (void)kDescriptionIconTypes;
}

// A missing sprite does not stop the caption from being set, nor the reverse. Empty strings are
// written like any others and neither part is hidden for them. The returned reference is the frame
// itself, so it lives no longer than the frame does.
UiEventDescriptionIcon& UiEventDescriptionIcon::Set(const std::string& iconName, const std::string& title) {
  if (spriteIcon) spriteIcon->spriteName = iconName;
  if (labelTitle) labelTitle->text(title);
  return *this;
}

}  // namespace Zov::Scene::Ui::Content::Event::Slot::Items::Item
