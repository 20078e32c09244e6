/*
 * Copies the screen values out of each touch signal into the target's own fields. A null signal is
 * accepted too: it empties last_ but leaves the values of the signal before it in place, so a
 * filled position does not prove that a signal is held.
 */
#include "data/state/game_view_input_targets.h"

namespace Zov::Data::Target::GameViewInput {

bool OnClickInput::UpdateBy(const std::shared_ptr<Input::Click>& source) {
  last_ = source;
  if (source) TouchPosition = source->TouchPosition;
  return true;
}

bool OnDragStartInput::UpdateBy(const std::shared_ptr<Input::DragStart>& source) {
  last_ = source;
  if (source) TouchPosition = source->TouchPosition;
  return true;
}

bool OnDragInput::UpdateBy(const std::shared_ptr<Input::Drag>& source) {
  last_ = source;
  if (source) {
    Delta = source->Delta;
    TouchPosition = source->TouchPosition;
  }
  return true;
}

bool OnDragEndInput::UpdateBy(const std::shared_ptr<Input::DragEnd>& source) {
  last_ = source;
  if (source) TouchPosition = source->TouchPosition;
  return true;
}

bool OnPinchInput::UpdateBy(const std::shared_ptr<Input::Pinch>& source) {
  last_ = source;
  if (source) Delta = source->Delta;
  return true;
}

}  // namespace Zov::Data::Target::GameViewInput
