/*
 * Shows a title and a value in two labels that are filled independently, each hidden while its
 * text is empty.
 */
#include "screens/events/slot/ui_event_page_pair_text.h"

#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"

namespace Zov::Scene::Ui::Content::Event::Slot::Items {

namespace {

const bool kPairTextTypes = [] {
  Engine::TemplateTypes::Register<UiEventPagePairText>(UiEventPagePairText::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("labelTitle", &UiEventPagePairText::labelTitle)
      .Field("labelValue", &UiEventPagePairText::labelValue);
  return true;
}();

// Shows or hides the label's whole scene object, so anything placed under the label goes with it.
// A hidden label keeps its former text, which is replaced before it matters, since the label is
// shown again only by a call that also writes new text.
void PairTextShow(const Engine::Ref<Widgets::Label>& label, const std::string& text) {
  if (!label) return;
  label->sceneObject()->SetActive(!text.empty());
  if (!text.empty()) label->text(text);
}

}  // namespace

UiEventPagePairText::UiEventPagePairText(const UiEventPagePairText& other)
    : UiFrame(other), labelTitle(other.labelTitle), labelValue(other.labelValue) {}

UiEventPagePairText::~UiEventPagePairText() = default;

void UiEventPagePairText::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(labelTitle), v(labelValue);
}

void UiEventPagePairText::Awake() {
  UiFrame::Awake();
  (void)kPairTextTypes;
}

void UiEventPagePairText::Set(const std::string& title, const std::string& value) {
  // With the title "Rank 1" and an empty value, the first label shows the text and the second is
  // switched off.
  PairTextShow(labelTitle, title);
  PairTextShow(labelValue, value);
}

}  // namespace Zov::Scene::Ui::Content::Event::Slot::Items
