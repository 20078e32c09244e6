/*
 * Shows a line of talk in a bubble: SetTalk writes the label, then restarts the bubble's animation
 * state. The parts and the state name are fields registered with the template system under their
 * member names.
 */
#include "field/hud/ui_field_npc_bubble.h"

#include "platform/engine/animator.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "ui/framework/ui_extension_label.h"

namespace Zov::Scene::Ui::Content::Field::Hud {

namespace {
const bool kTypes = [] {
  using B = UiFieldNpcBubble;
  Engine::TemplateTypes::Register<B>(B::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("labelTalk", &B::labelTalk)
      .Field("animatorBubble", &B::animatorBubble)
      .Field("startStateName", &B::startStateName)
      .Field("animationDuration", &B::animationDuration);
  return true;
}();
}  // namespace

UiFieldNpcBubble::UiFieldNpcBubble(const UiFieldNpcBubble& other)
    : UiFrame(other), labelTalk(other.labelTalk), animatorBubble(other.animatorBubble),
      startStateName(other.startStateName), animationDuration(other.animationDuration) {}
UiFieldNpcBubble::~UiFieldNpcBubble() = default;

// The cast of kTypes to void marks the registration constant as used, so it draws no
// unused-variable warning.
void UiFieldNpcBubble::VisitReferences(Engine::ReferenceVisitor& v) {
  (void)kTypes;
  UiFrame::VisitReferences(v);
  v(labelTalk), v(animatorBubble);
}

void UiFieldNpcBubble::SetTalk(const std::string& text) {
  Zov::Scene::Ui::Extension::SetText(labelTalk, text);
  // The zero start time rewinds the state, so a line set while the last one still plays starts
  // over.
  if (animatorBubble) animatorBubble->Play(startStateName, 0, 0.0f);
}

}  // namespace Zov::Scene::Ui::Content::Field::Hud
