#include "ui/content/intro/ui_patch_skip.h"

#include <utility>

#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "ui/framework/ui_extension_label.h"

namespace Zov::Scene::Ui::Content::Intro {

namespace {
const bool kPatchSkipTypes = [] {
  Engine::TemplateTypes::Register<UiPatchSkip>(UiPatchSkip::FullName)
      .Inherits<UiPageForZov>()
      .Field("labelSkip", &UiPatchSkip::labelSkip);
  return true;
}();
}  // namespace

void UiPatchSkip::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(labelSkip);
}

Engine::Ref<Widgets::Button> UiPatchSkip::SkipButton() const {
  return labelSkip ? labelSkip->GetComponent<Widgets::Button>() : Engine::Ref<Widgets::Button>();
}

void UiPatchSkip::InitializePage() {
  UiPageForZov::InitializePage();
  Zov::Scene::Ui::Extension::SetText(labelSkip, kSkipText);
  Engine::Ref<UiPatchSkip> self(this);
  Zov::Scene::Ui::Extension::SetClickEvent(SkipButton(), [self] {
    if (!self) return;
    // The action may end the scene: it runs after the page has closed and
    // with its own copy, so a second tap before the close reaches nothing.
    auto action = std::move(self->_onSkip);
    self->_onSkip = nullptr;
    self->Close();
    if (action) action();
  });
}

void UiPatchSkip::SetContent(std::function<void()> skipAction) { _onSkip = std::move(skipAction); }

}  // namespace Zov::Scene::Ui::Content::Intro
