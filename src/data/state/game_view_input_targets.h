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

// The last click, drag step and pinch step (null before the first of each).
class OnInputEvent : public RecordKeeper<Input::Click, Input::Drag, Input::Pinch> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.GameViewInput.OnInputEvent";
  const std::shared_ptr<Input::Click>& CurrentClick() const { return Last<Input::Click>(); }
  const std::shared_ptr<Input::Drag>& CurrentDrag() const { return Last<Input::Drag>(); }
  const std::shared_ptr<Input::Pinch>& CurrentPinch() const { return Last<Input::Pinch>(); }
};

// Each keeps the screen values of its last signal.
class OnClickInput : public RecordKeeper<Input::Click> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.GameViewInput.OnClickInput";
  Engine::Vector2 TouchPosition;
  bool UpdateBy(const std::shared_ptr<Input::Click>& source) override;
};

class OnDragStartInput : public RecordKeeper<Input::DragStart> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.GameViewInput.OnDragStartInput";
  Engine::Vector2 TouchPosition;
  bool UpdateBy(const std::shared_ptr<Input::DragStart>& source) override;
};

class OnDragInput : public RecordKeeper<Input::Drag> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.GameViewInput.OnDragInput";
  Engine::Vector2 Delta;
  Engine::Vector2 TouchPosition;
  bool UpdateBy(const std::shared_ptr<Input::Drag>& source) override;
};

class OnDragEndInput : public RecordKeeper<Input::DragEnd> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.GameViewInput.OnDragEndInput";
  Engine::Vector2 TouchPosition;
  bool UpdateBy(const std::shared_ptr<Input::DragEnd>& source) override;
};

class OnPinchInput : public RecordKeeper<Input::Pinch> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.GameViewInput.OnPinchInput";
  float Delta = 0.0f;
  bool UpdateBy(const std::shared_ptr<Input::Pinch>& source) override;
};

ZOV_INPUT_TARGET(OnPinchStartInput, Input::PinchStart)
ZOV_INPUT_TARGET(OnPinchEndInput, Input::PinchEnd)

#undef ZOV_INPUT_TARGET

}  // namespace Zov::Data::Target::GameViewInput
