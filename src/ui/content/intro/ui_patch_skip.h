#pragma once
// The patch scene's skip page: once the login is done during the first patch,
// the player may skip what is left of the background sequence. Its one
// button (on the label's object) closes the page, then runs the skip action.
#include <functional>

#include "ui/framework/ui_page_for_zov.h"

namespace Widgets {
class Button;
class Label;
}  // namespace Widgets

namespace Zov::Scene::Ui::Content::Intro {

class UiPatchSkip : public UiPageForZov {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Intro.UiPatchSkip";
  static constexpr const char* kSkipText = "SKIP >>";

  UiPatchSkip() = default;
  UiPatchSkip(const UiPatchSkip&) = default;

  Engine::Ref<Widgets::Label> labelSkip;

  // The button closes the page, then runs the action (when one is given).
  void SetContent(std::function<void()> skipAction);
  // The button on the label's object.
  Engine::Ref<Widgets::Button> SkipButton() const;

  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  std::function<void()> _onSkip;
};

}  // namespace Zov::Scene::Ui::Content::Intro
