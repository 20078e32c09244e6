#pragma once
// The page that fills the screen in a game mode (the home base, the field):
// it hosts the mode's main frame and the content root, and is registered as
// the main root's mode page each time it wakes up.
#include "ui/framework/ui_page_for_zov.h"

namespace Zov::Scene::Ui {

class UiModePage : public UiPageForZov {
 public:
  UiModePage() = default;
  UiModePage(const UiModePage&) = default;

  // The mode's main frame, set by the subclass when it opens it.
  Engine::Ref<Vantel::Framework::UI::UiPage> Main() const { return _main; }
  void Main(const Engine::Ref<Vantel::Framework::UI::UiPage>& value) { _main = value; }

 private:
  Engine::Ref<Vantel::Framework::UI::UiPage> _main;
};

}  // namespace Zov::Scene::Ui
