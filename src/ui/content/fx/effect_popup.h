#pragma once
// What the full-screen effect popups share: their skip states, the pause of
// "UI_EFFECT_LOOP_TO_END_TIME" seconds after each part before the next, the
// skip button's reaction in each state, and the UI sound a popup may stop
// (the sound service lives above the UI, so start-up lends it through a seam).
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/engine/object.h"
#include "platform/engine/routine.h"

namespace Engine {
class Component;
}
namespace Zov::Effect::EffectFrame::Frames {
class EffectAnimation;
struct EffectAnimationPlayData;
}  // namespace Zov::Effect::EffectFrame::Frames
namespace Zov::Scene::Ui {
class PopupContent;
}

namespace Zov::Scene::Ui::Content::Fx {

// Play: the part runs and a tap does nothing; EnableSkip: a tap jumps
// ahead; CompleteAnimation: a tap (or Back) closes.
enum class EffectPopupState : int32_t { Play = 0, EnableSkip = 1, CompleteAnimation = 2 };

inline constexpr const char* kLoopToEndTimeKey = "UI_EFFECT_LOOP_TO_END_TIME";

// The pause after a part, from the game settings.
float LoopToEndTime();

// The part-by-part run of one popup. It holds references into its popup (the
// state and the routine handle the popup names), so it lives as its member.
class EffectPopupSteps {
 public:
  EffectPopupSteps(Engine::Component& owner, EffectPopupState& state, Engine::RoutineHandle& routine);

  // Plays a part on `frame` from `data`; when the part ends (at once when
  // the popup has no frame) waits the pause and runs `next`.
  void PlayPart(const Engine::Ref<Zov::Effect::EffectFrame::Frames::EffectAnimation>& frame,
                std::shared_ptr<Zov::Effect::EffectFrame::Frames::EffectAnimationPlayData> data,
                std::function<void()> next);
  // The pause, then `next`; a pause already running is dropped first.
  void WaitThen(std::function<void()> next);
  // Drops the running pause.
  void StopWait();
  // The skip button: closes `popup` in CompleteAnimation, runs `jumpAhead`
  // in EnableSkip, nothing while a part must play.
  void Skip(PopupContent& popup, const std::function<void()>& jumpAhead) const;
  // Closes `popup` as its own last step. Its Back refuses until the state
  // says the animation is complete, so the state is set first.
  void Finish(PopupContent& popup) const;
  // Whether Back is refused (handled without closing).
  bool RefusesBack() const { return _state != EffectPopupState::CompleteAnimation; }

 private:
  Engine::Routine Wait(std::function<void()> next);
  Engine::Component& _owner;
  EffectPopupState& _state;
  Engine::RoutineHandle& _routine;
};

// A UI sound that its player may stop before it ends. Empty once stopped
// or ended; stopping an empty one does nothing.
class StoppableUiSound {
 public:
  StoppableUiSound() = default;
  // Plays the UI sound `soundKey`; empty when nothing plays.
  static StoppableUiSound Play(int32_t soundKey);
  explicit operator bool() const;
  // Stops at once, without delay or fade, and empties the handle.
  void Stop();

 private:
  struct State;
  std::shared_ptr<State> _state;
};

struct EffectPopupSeams {
  // Plays the UI sound `soundKey`; `onStopped` runs once when it stops. The
  // answer stops it at once (none when no sound plays).
  std::function<std::function<void()>(int32_t soundKey, std::function<void()> onStopped)> PlaySoundUIStoppable;
  // Plays the UI sound `soundKey` as a loop (no limit on copies) and stops it
  // `seconds` later, without a fade.
  std::function<void(int32_t soundKey, float seconds)> PlaySoundUILoopFor;
};

EffectPopupSeams& EffectPopupSeamsOf();

}  // namespace Zov::Scene::Ui::Content::Fx
