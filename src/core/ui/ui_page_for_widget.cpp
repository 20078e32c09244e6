#include "core/ui/ui_page_for_widget.h"

#include "core/ui/ui_frame_extension.h"
#include "platform/engine/parent_notice.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/template_state.h"
#include "platform/widgets/ui_rect.h"
#include "platform/widgets/ui_root.h"

namespace Vantel::Framework::UI::Widget {

namespace {
const bool kFields = [] {
  Engine::TemplateTypes::Register<UiPageForWidget>().Inherits<UiPage>();
  return true;
}();
}  // namespace

namespace {
// A frame its page placed and then moved elsewhere (a card put into the
// page's table, a banner into its slot) fills its holder no more: the
// holder's anchor ends and its made size comes back, so what lays it out
// there measures the frame, not the page.
void ReleaseALeftHolder(Engine::Transform& moved, Engine::Transform* oldParent) {
  if (oldParent == nullptr) return;
  const Engine::Ref<Engine::SceneObject> o = moved.sceneObject();
  if (!o || !o->GetComponent<UI::UiFrame>()) return;
  const Engine::Ref<Widgets::UiRect> rect = o->GetComponent<Widgets::UiRect>();
  const Engine::Ref<Engine::Transform> holder(oldParent);
  if (!rect || rect->leftAnchor.target != holder || rect->rightAnchor.target != holder ||
      rect->bottomAnchor.target != holder || rect->topAnchor.target != holder) {
    return;
  }
  rect->SetAnchor(Engine::Ref<Engine::Transform>(), 0, 0, 0, 0);
  Widgets::TemplateStateHolder::RestoreRootSize(o);
}

const bool kReleaseOnMove = [] {
  Engine::AddParentChangedListener(&ReleaseALeftHolder);
  return true;
}();

void AnchorBelow(const Engine::Ref<Engine::Transform>& t) {
  for (int i = 0; i < t->childCount(); ++i) {
    const Engine::Ref<Engine::Transform> child = t->GetChild(i);
    if (!child || !child->sceneObject()->activeSelf()) continue;
    for (const auto& r : child->sceneObject()->GetComponents<Widgets::UiRect>()) {
      if (r->isAnchored()) r->UpdateAnchors();
    }
    AnchorBelow(child);
  }
}
}  // namespace

// The frame fills its holder's content root, anchored before it opens: the
// frames it opens under itself then fit the size it has there, not the one
// it was made at.
UiPageForWidget::UiFrameFormForWidget::UiFrameFormForWidget(std::type_index frameClass,
                                                            const Engine::Ref<UiPage>& parentPage,
                                                            const Engine::Ref<Engine::Transform>& parentTransform)
    : UiFrameForm(frameClass, parentPage, parentTransform, [parentTransform](const Engine::Ref<UI::UiFrame>& frame) {
        if (!frame || !parentTransform) return;
        Engine::Ref<Widgets::UiRect> rect = frame->sceneObject()->GetComponent<Widgets::UiRect>();
        if (!rect || !parentTransform->GetComponent<Widgets::UiRect>()) return;
        rect->SetAnchor(parentTransform->sceneObject(), 0, 0, 0, 0);
        // What is anchored inside it took its sides as it was enabled, from
        // the size it had then: they follow the new one, parents first.
        AnchorBelow(frame->transform());
      }) {}

void UiPageForWidget::UiFrameFormForWidget::OnPopFromStack() {
  const Engine::Ref<UI::UiFrame> frame = UiFrame();
  UiFrameForm::OnPopFromStack();
  if (!frame || !_parentTransform) return;
  Engine::Ref<Widgets::UiRect> rect = frame->sceneObject()->GetComponent<Widgets::UiRect>();
  if (!rect || rect->leftAnchor.target != _parentTransform) return;
  rect->SetAnchor(Engine::Ref<Engine::Transform>(), 0, 0, 0, 0);
  Widgets::TemplateStateHolder::RestoreRootSize(frame->sceneObject());
}

void UiPageForWidget::InitializePage() {
  MyPannel = GetComponent<Widgets::Panel>();
  if (!MyPannel) return;
  MyPannel->clipSoftness = {0, 0};
  MyPannel->clipping = Widgets::Clipping::ConstrainButDontClip;
  // The root page's panel spans the UI's area from now on, not from the
  // root's next update: a frame placed in this same frame fills that area.
  if (auto root = GetComponent<Widgets::UiRoot>()) root->UpdateScale();
}

std::shared_ptr<UiPage::IUiFrameForm> UiPageForWidget::CreateUiFrameForm(
    std::type_index frameClass, const Engine::Ref<UiPage>& parentPage,
    const Engine::Ref<Engine::Transform>& parentTransform) {
  return std::make_shared<UiFrameFormForWidget>(frameClass, parentPage, parentTransform);
}

void UiPageForWidget::OnSetTopUiFrameForm(const std::shared_ptr<HistoryItem>&) {
  UiFrameExtension::AdjustUIPannelDepth(Engine::Ref<UI::UiFrame>(this));
}

}  // namespace Vantel::Framework::UI::Widget
