/*
 * Fills an event page's text box in two independent steps: Awake writes the fixed title, and Set
 * puts the page's own localized text under it each time it is given a page record.
 */
#include "screens/events/frame/ui_frame_info.h"

#include "data/tables/to_localize.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "screens/events/data/eventpage_info.h"
#include "ui/framework/ui_extension_label.h"

namespace Zov::Scene::Ui::Content::Event::Frame {

namespace {
// Runs during static initialization and pairs each field name with its member. A new reference
// member also has to go into the copy constructor and VisitReferences, which list the same two
// labels by hand.
const bool kFrameInfoTypes = [] {
  Engine::TemplateTypes::Register<UiFrameInfo>(UiFrameInfo::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("labelTitle", &UiFrameInfo::labelTitle)
      .Field("labelExplain", &UiFrameInfo::labelExplain);
  return true;
}();
}  // namespace

UiFrameInfo::UiFrameInfo(const UiFrameInfo& other)
    : UiFrame(other), labelTitle(other.labelTitle), labelExplain(other.labelExplain) {}

UiFrameInfo::~UiFrameInfo() { (void)kFrameInfoTypes; }

void UiFrameInfo::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(labelTitle), v(labelExplain);
}

void UiFrameInfo::Awake() {
  UiFrame::Awake();
  Zov::Scene::Ui::Extension::SetLocalized(labelTitle, kTextTitle);
}

void UiFrameInfo::Set(const Data::eventpageInfo& info) {
  if (labelExplain) labelExplain->text(Zov::Extension::ToLocalize(info.explain));
}

}  // namespace Zov::Scene::Ui::Content::Event::Frame
