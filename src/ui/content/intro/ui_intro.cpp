/*
 * Writes the intro page's version label and runs the progress frames, which pair a bar with a
 * percentage label. Callers move only the bar, through SetProgressDelegate or SetBar. A handler
 * attached to the bar in Awake then rewrites the label, so neither setter touches the number
 * itself. The bottom widget starts hidden in both kinds of frame and is shown on request.
 */
#include "ui/content/intro/ui_intro.h"

#include <cmath>

#include "core/number/number.h"
#include "core/util/device/build_option.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "platform/widgets/progress_bar.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_extension_label.h"

namespace Zov::Scene::Ui::Content::Intro {

namespace {
// Initialising this constant runs the registrations as a side effect. The field names are plain
// strings, so renaming a member does not rename its registered field.
const bool kIntroFrameTypes = [] {
  Engine::TemplateTypes::Register<UiIntro>(UiIntro::FullName)
      .Inherits<UiPageForZov>()
      .Field("label_version", &UiIntro::label_version);
  Engine::TemplateTypes::Register<UiIntroProgress>(UiIntroProgress::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("progressbar", &UiIntroProgress::progressbar)
      .Field("widgetBottom", &UiIntroProgress::widgetBottom)
      .Field("labelDesc", &UiIntroProgress::labelDesc)
      .Field("labelValue", &UiIntroProgress::labelValue);
  Engine::TemplateTypes::Register<UiTipProgressFrame>("Zov.Scene.Ui.Content.Intro.UiTipProgressFrame")
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("progressbar", &UiTipProgressFrame::progressbar)
      .Field("widgetBottom", &UiTipProgressFrame::widgetBottom)
      .Field("labelTip", &UiTipProgressFrame::labelTip)
      .Field("labelValue", &UiTipProgressFrame::labelValue);
  // Neither type adds a field; both rely on those registered for UiTipProgressFrame just above.
  Engine::TemplateTypes::Register<UiPatchProgress>(UiPatchProgress::FullName).Inherits<UiTipProgressFrame>();
  Engine::TemplateTypes::Register<UiAuthProgress>(UiAuthProgress::FullName).Inherits<UiTipProgressFrame>();
  return true;
}();
}  // namespace

namespace {
// The frame's percentage label follows every change of its bar.
template <class TFrame>
void ShowPercentOfBar(const Engine::Ref<TFrame>& frame) {
  if (!frame->progressbar) return;
  // The handler outlives this call, so it checks the frame and its bar again at each change.
  frame->progressbar->onChange.Add([frame] {
    if (frame && frame->progressbar) {
      Zov::Scene::Ui::Extension::SetText(frame->labelValue, UiIntroProgress::PercentText(frame->progressbar->value()));
    }
  });
  // The handler covers later changes only, so the starting value is written once here.
  Zov::Scene::Ui::Extension::SetText(frame->labelValue, UiIntroProgress::PercentText(frame->progressbar->value()));
}
}  // namespace

// ---- the intro page ----

void UiIntro::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(label_version);
}

void UiIntro::SetContent() { Zov::Scene::Ui::Extension::SetText(label_version, VersionText()); }

// With patch_type "a" and build_version "1.2" the result is "a_1.2 ", trailing space included;
// without a version it is "a_ ".
std::string UiIntro::VersionText() {
  auto option = Zov::Utility::Option::BuildOption::GetBuildOption();
  if (!option) return "Version Invalid";
  auto version = Zov::Utility::Option::BuildVersion::GetBuildVersion();
  return option->patch_type + "_" + (version ? version->build_version : std::string()) + " ";
}

// ---- the progress frame ----

void UiIntroProgress::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(progressbar), v(widgetBottom), v(labelDesc), v(labelValue);
}

// Takes a fraction and adds no percent sign: 0.667 gives "67". Nothing is clamped, so 1.2 would
// give "120".
std::string UiIntroProgress::PercentText(float value) {
  return std::to_string(Zov::Number::RoundToInt32(static_cast<double>(value) * 100.0));
}

void UiIntroProgress::Awake() {
  UiFrame::Awake();
  if (widgetBottom) widgetBottom->sceneObject()->SetActive(false);
  ShowPercentOfBar(Engine::Ref<UiIntroProgress>(this));
}

void UiIntroProgress::SetProgressDelegate(ProgressState state, const std::string& message) {
  if (widgetBottom) widgetBottom->sceneObject()->SetActive(true);
  // The state's number counts thirds: 1 fills a third and the label reads 33, while 3 fills the
  // bar.
  if (progressbar) progressbar->value(static_cast<float>(static_cast<int32_t>(state)) / 3.0f);
  Zov::Scene::Ui::Extension::SetText(labelDesc, message);
}

// ---- the patch scene's progress frames ----

void UiTipProgressFrame::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(progressbar), v(widgetBottom), v(labelTip), v(labelValue);
}

void UiTipProgressFrame::Awake() {
  UiFrame::Awake();
  ShowPercentOfBar(Engine::Ref<UiTipProgressFrame>(this));
}

void UiTipProgressFrame::OnOpen() {
  UiFrame::OnOpen();
  // Hiding on open rather than in Awake means a reopened frame also starts without its bottom
  // widget.
  ShowBottom(false);
}

void UiTipProgressFrame::SetTip(const std::string& tip) { Zov::Scene::Ui::Extension::SetText(labelTip, tip); }

void UiTipProgressFrame::ShowBottom(bool shown) {
  // SetActive is skipped when the object's own flag already matches, so repeated calls cost
  // nothing.
  if (widgetBottom && widgetBottom->sceneObject()->activeSelf() != shown) widgetBottom->sceneObject()->SetActive(shown);
}

void UiTipProgressFrame::SetBar(float value) {
  if (progressbar) progressbar->value(value);
}

}  // namespace Zov::Scene::Ui::Content::Intro
