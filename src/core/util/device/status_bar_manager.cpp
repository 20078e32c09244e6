#include "core/util/device/status_bar_manager.h"

#include "platform/engine/frame_loop.h"

namespace {

struct State {
  int show = -1;
  int style = -1;
  int anim = -1;
  int calls = 0;
};

State& S() {
  static Engine::ResettableStatic<State, Engine::StaticLifetime::NeverEnds> state("StatusBarManager");
  return *state;
}

}  // namespace

void StatusBarManager::Show(bool isShow) {
  S().show = isShow ? 1 : 0;
  ++S().calls;
}
void StatusBarManager::BarStyle(int style) {
  S().style = style;
  ++S().calls;
}
void StatusBarManager::BarAnim(int anim) {
  S().anim = anim;
  ++S().calls;
}
int StatusBarManager::lastShow() { return S().show; }
int StatusBarManager::lastStyle() { return S().style; }
int StatusBarManager::lastAnim() { return S().anim; }
int StatusBarManager::callCount() { return S().calls; }
