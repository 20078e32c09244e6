#include "navigation/shortcut/step_origin.h"

#include <utility>

#include "ui/framework/ui_send.h"

namespace Zov::Shortcut {

namespace {
// The innermost origin in force: set and put back by scopes on the main
// thread only, so it is never left set between two frames.
const StepOrigin* g_current = nullptr;
}  // namespace

StepOrigin::StepOrigin(Vantel::Framework::UI::Opening origin) : _previous(g_current), _origin(std::move(origin)) {
  g_current = this;
}

StepOrigin::~StepOrigin() { g_current = _previous; }

const Vantel::Framework::UI::Opening* StepOrigin::Current() { return g_current ? &g_current->_origin : nullptr; }

Vantel::Framework::UI::Opening StepOrigin::ForNewRun() {
  if (const auto* origin = Current()) return *origin;
  return Scene::Ui::OpeningOfRun();
}

}  // namespace Zov::Shortcut
