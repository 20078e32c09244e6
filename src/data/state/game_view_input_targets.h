#pragma once
// The targets of the game view's touch signals: each keeps the last signal
// it accepted and tells its listeners of every one. OnInputEvent gathers
// clicks, drag steps and pinch steps, so one listener hears every input.
#include "data/state/signal_records.h"
#include "data/state/target_data.h"

namespace Zov::Data::Target::GameViewInput {

namespace Input = Source::GameViewInput;

#define ZOV_INPUT_TARGET(Name, ...)                                                 \
  class Name : public RecordKeeper<__VA_ARGS__> {                                   \
   public:                                                                          \
    static constexpr const char* FullName = "Zov.Data.Target.GameViewInput." #Name; \
  };

ZOV_INPUT_TARGET(OnInputEvent, Input::Click, Input::Drag, Input::Pinch)
ZOV_INPUT_TARGET(OnClickInput, Input::Click)
ZOV_INPUT_TARGET(OnDragStartInput, Input::DragStart)
ZOV_INPUT_TARGET(OnDragInput, Input::Drag)
ZOV_INPUT_TARGET(OnDragEndInput, Input::DragEnd)
ZOV_INPUT_TARGET(OnPinchStartInput, Input::PinchStart)
ZOV_INPUT_TARGET(OnPinchInput, Input::Pinch)
ZOV_INPUT_TARGET(OnPinchEndInput, Input::PinchEnd)

#undef ZOV_INPUT_TARGET

}  // namespace Zov::Data::Target::GameViewInput
