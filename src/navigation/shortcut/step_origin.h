#pragma once
// What a run of shortcut steps acts over: the opening it was started from
// (Scene::Ui::OpeningOfRun: the HUD page whose button was tapped, else the
// HUD). A step's calls are sent for it, and so are the calls sent from their
// answers and the later steps of the same run, so that a run started over a
// HUD that has closed and opened again since opens nothing over the new one.
#include "core/ui/ui_opening.h"

namespace Zov::Shortcut {

class StepOrigin {
 public:
  // While it lives, `origin` is what the steps that run and the calls they
  // send act over.
  explicit StepOrigin(Vantel::Framework::UI::Opening origin);
  ~StepOrigin();
  StepOrigin(const StepOrigin&) = delete;
  StepOrigin& operator=(const StepOrigin&) = delete;

  // The origin of the step running now; none outside a step.
  static const Vantel::Framework::UI::Opening* Current();
  // What a run started now acts over: the step's own when a step starts it,
  // else Scene::Ui::OpeningOfRun().
  static Vantel::Framework::UI::Opening ForNewRun();

 private:
  const StepOrigin* _previous;
  Vantel::Framework::UI::Opening _origin;
};

}  // namespace Zov::Shortcut
