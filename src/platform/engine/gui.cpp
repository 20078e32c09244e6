/*
 * Holds the labels of the latest GUI pass: DrawPass empties the list, then the components' Label
 * calls refill it.
 */
#include "platform/engine/gui.h"

#include "platform/engine/frame_loop.h"
#include "platform/engine/registry.h"

namespace Engine {

namespace {
struct GuiState {
  std::vector<GUILabel> labels;
};
GuiState& State() {
  static ResettableStatic<GuiState, StaticLifetime::NeverEnds> state("Engine.GUI");
  return *state;
}
}  // namespace

void GUI::DrawPass() {
  State().labels.clear();
  Registry::Get().GuiPass();
}

void GUI::Label(const Rect& rect, std::string_view text, const GUIStyle& style) {
  State().labels.push_back(GUILabel{rect, std::string(text), style});
}

// This is the live list, not a copy: the next pass empties it under whoever kept the reference.
const std::vector<GUILabel>& GUI::Labels() { return State().labels; }

}  // namespace Engine
