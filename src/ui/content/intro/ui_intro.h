#pragma once
// The intro scene's own frames: the intro page with the build version, and
// the progress frame of the intro tables (its bar, the step's message and
// the bar as a whole percentage). Both open on the main root.
#include <cstdint>
#include <string>

#include "core/ui/ui_frame.h"
#include "ui/framework/ui_page_for_zov.h"

namespace Widgets {
class Label;
class Slider;
class Widget;
}  // namespace Widgets

namespace Zov::Scene::Ui::Content::Intro {

class UiIntro : public UiPageForZov {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Intro.UiIntro";

  UiIntro() = default;
  UiIntro(const UiIntro&) = default;

  Engine::Ref<Widgets::Label> label_version;

  // The version label: VersionText().
  void SetContent();
  // "<patch type>_<build version> " (one trailing blank), or "Version
  // Invalid" without a build option.
  static std::string VersionText();

  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

class UiIntroProgress : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Intro.UiIntroProgress";
  enum class ProgressState : int32_t { None = 0, BundleInit = 1, TableDownload = 2, End = 3 };

  UiIntroProgress() = default;
  UiIntroProgress(const UiIntroProgress&) = default;

  Engine::Ref<Widgets::Slider> progressbar;
  Engine::Ref<Widgets::Widget> widgetBottom;
  Engine::Ref<Widgets::Label> labelDesc;
  Engine::Ref<Widgets::Label> labelValue;

  // Shows the bottom part, sets the bar to state / 3 and the message.
  void SetProgressDelegate(ProgressState state, const std::string& message);
  // The bar as a whole percentage, plain digits.
  static std::string PercentText(float value);

  void Awake() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

}  // namespace Zov::Scene::Ui::Content::Intro
