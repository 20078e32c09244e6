/*
 * Fills the widgets of one tab: its name goes to the labels and the red dot follows a flag, and
 * both setters return the tab so that calls can be chained.
 */
#include "screens/events/center/ui_frame_tab_item.h"

#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "ui/kit/element_toggle.h"
#include "ui/widgets/icons/ui_icon_reddot.h"

namespace Zov::Scene::Ui::Content::Event::Center {

namespace {
// Runs once during static initialisation. Each string is the key under which the member beside it
// is registered, so renaming a member does not rename its key.
const bool kTabItemTypes = [] {
  Engine::TemplateTypes::Register<UiFrameTabItem>(UiFrameTabItem::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("toggleTabItem", &UiFrameTabItem::toggleTabItem)
      .Field("labelName", &UiFrameTabItem::labelName)
      .Field("reddot", &UiFrameTabItem::reddot);
  return true;
}();
}  // namespace

UiFrameTabItem::UiFrameTabItem(const UiFrameTabItem& other)
    : UiFrame(other), toggleTabItem(other.toggleTabItem), labelName(other.labelName), reddot(other.reddot) {}

UiFrameTabItem::~UiFrameTabItem() { (void)kTabItemTypes; }

void UiFrameTabItem::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(toggleTabItem), v(labelName), v(reddot);
}

UiFrameTabItem& UiFrameTabItem::SetText(const std::string& text) {
  // Null entries are skipped, so a tab with an unfilled label slot still names the others.
  for (const auto& label : labelName) {
    if (label) label->text(text);
  }
  return *this;
}

UiFrameTabItem& UiFrameTabItem::SetReddot(bool on) {
  if (reddot) reddot->Set(on ? UiReddot::State::Dot : UiReddot::State::None, 0);
  return *this;
}

}  // namespace Zov::Scene::Ui::Content::Event::Center
