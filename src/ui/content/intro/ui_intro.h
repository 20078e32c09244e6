#pragma once
// The intro scene's own frames: the intro page with the build version, and
// the progress frame of the intro tables (its bar, the step's message and
// the bar as a whole percentage); and the patch scene's progress frames of
// the patch and of the login. All open on the main root.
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

// A progress frame of the patch scene: a loading tip, and the bottom part
// with the bar and its whole percentage. The bottom part is hidden whenever
// the frame opens, until the first step shows it.
class UiTipProgressFrame : public Vantel::Framework::UI::UiFrame {
 public:
  UiTipProgressFrame() = default;
  UiTipProgressFrame(const UiTipProgressFrame&) = default;

  Engine::Ref<Widgets::Slider> progressbar;
  Engine::Ref<Widgets::Widget> widgetBottom;
  Engine::Ref<Widgets::Label> labelTip;
  Engine::Ref<Widgets::Label> labelValue;

  void SetTip(const std::string& tip);
  void ShowBottom(bool shown);
  void SetBar(float value);

  void Awake() override;
  void OnOpen() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

// The patch's progress (the real patch's downloads, or the simulated patch).
class UiPatchProgress : public UiTipProgressFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Intro.UiPatchProgress";
  UiPatchProgress() = default;
  UiPatchProgress(const UiPatchProgress&) = default;
};

// The login's progress (the session start's stages and its creep).
class UiAuthProgress : public UiTipProgressFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Intro.UiAuthProgress";
  UiAuthProgress() = default;
  UiAuthProgress(const UiAuthProgress&) = default;
};

}  // namespace Zov::Scene::Ui::Content::Intro
