/*
 * Runs an effect popup part by part and lets UI code stop a sound it has started. PlayPart waits
 * for the animation's end, then WaitThen starts the pause as a coroutine on the owner, and Wait
 * runs the next step, which may play another part. The state and the routine handle belong to the
 * popup, so both sides see each other's changes. Sounds go through a seam; until it is installed,
 * Play returns an empty handle.
 */
#include "ui/content/fx/effect_popup.h"

#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "display/effect/effect_frame.h"
#include "platform/engine/component.h"
#include "platform/engine/resettable_static.h"
#include "platform/engine/seam.h"
#include "ui/framework/popup_content.h"

namespace Zov::Scene::Ui::Content::Fx {

float LoopToEndTime() { return Table::Manager::game_config.GetFloat(kLoopToEndTimeKey); }

EffectPopupSteps::EffectPopupSteps(Engine::Component& owner, EffectPopupState& state, Engine::RoutineHandle& routine)
    : _owner(owner), _state(state), _routine(routine) {}

void EffectPopupSteps::PlayPart(const Engine::Ref<Zov::Effect::EffectFrame::Frames::EffectAnimation>& frame,
                                std::shared_ptr<Zov::Effect::EffectFrame::Frames::EffectAnimationPlayData> data,
                                std::function<void()> next) {
  if (!frame) {
    // Without its animation a part has nothing to wait for but the pause.
    WaitThen(std::move(next));
    return;
  }
  frame->SetPlayData(std::move(data));
  // The frame's end list outlives a destroyed popup; the weak reference
  // keeps a late end from reaching it.
  Engine::Ref<Engine::Component> owner(&_owner);
  EffectPopupSteps* self = this;
  // Added before Play, so an end reported during Play is not missed.
  frame->AddOnEnd(Zov::Effect::EffectFrame::Frames::MakeFrameCallback([owner, self, next] {
    // The raw self pointer relies on this object being a member of the owner: while the owner
    // lives, so does self.
    if (owner) self->WaitThen(next);
  }));
  frame->Play();
}

void EffectPopupSteps::WaitThen(std::function<void()> next) {
  // Only the latest request survives: with a pause for step A running, a call for step B drops A.
  StopWait();
  _routine = _owner.StartCoroutine(Wait(std::move(next)));
}

// Taken by value, so the coroutine keeps its own copy across the wait.
Engine::Routine EffectPopupSteps::Wait(std::function<void()> next) {
  co_await Engine::WaitForSeconds(LoopToEndTime());
  // Cleared before next runs: next may call WaitThen, whose StopWait would otherwise stop the
  // coroutine that is running it.
  _routine = {};
  if (next) next();
}

void EffectPopupSteps::StopWait() {
  if (_routine.IsValid()) _owner.StopCoroutine(_routine);
  _routine = {};
}

void EffectPopupSteps::Skip(PopupContent& popup, const std::function<void()>& jumpAhead) const {
  switch (_state) {
    case EffectPopupState::CompleteAnimation:
      popup.Close();
      return;
    case EffectPopupState::EnableSkip:
      if (jumpAhead) jumpAhead();
      return;
    case EffectPopupState::Play:
      return;
  }
}

void EffectPopupSteps::Finish(PopupContent& popup) const {
  // Allowed in a const method because _state is a reference to the popup's own value.
  _state = EffectPopupState::CompleteAnimation;
  popup.Close();
}

// ---- a UI sound that can be stopped ----

struct StoppableUiSound::State {
  std::function<void()> stop;
  bool playing = false;
};

StoppableUiSound StoppableUiSound::Play(int32_t soundKey) {
  StoppableUiSound sound;
  auto& seam = EffectPopupSeamsOf().PlaySoundUIStoppable;
  if (!ZOV_SEAM_INSTALLED(EffectPopupSeamsOf().PlaySoundUIStoppable)) return sound;
  auto state = std::make_shared<State>();
  // The end callback holds the state weakly, so it does not keep the state alive once the handles
  // are gone.
  std::weak_ptr<State> weak = state;
  // Set before the call because the sound may end inside it: the callback then makes this false,
  // and the check below returns an empty handle even though a stop function came back.
  state->playing = true;
  state->stop = seam(soundKey, [weak] {
    if (auto s = weak.lock()) {
      s->playing = false;
      s->stop = nullptr;
    }
  });
  if (!state->stop) state->playing = false;
  if (state->playing) sound._state = std::move(state);
  return sound;
}

// Copies of a handle share one state, so stopping through one copy makes the others read as empty
// too.
StoppableUiSound::operator bool() const { return _state && _state->playing; }

void StoppableUiSound::Stop() {
  auto state = std::move(_state);
  if (!state || !state->playing) return;
  state->playing = false;
  // Moved to a local because stopping may run the end callback, which clears state->stop while the
  // function is still executing.
  auto stop = std::move(state->stop);
  if (stop) stop();
}

EffectPopupSeams& EffectPopupSeamsOf() {
  static Engine::ResettableStatic<EffectPopupSeams> seams("Zov.Scene.Ui.Content.Fx.EffectPopupSeams");
  return *seams;
}

namespace {
// A seam added to EffectPopupSeams needs its own line here to be visited.
void ListEffectPopupSeams(Engine::SeamGroup::Visitor& visitor) {
  const auto& seams = EffectPopupSeamsOf();
  ZOV_SEAM_MEMBER(visitor, seams, PlaySoundUIStoppable);
  ZOV_SEAM_MEMBER(visitor, seams, PlaySoundUILoopFor);
}
const Engine::SeamGroup kEffectPopupSeamsGroup("Zov::Scene::Ui::Content::Fx::EffectPopupSeamsOf()",
                                               &ListEffectPopupSeams, sizeof(EffectPopupSeams),
                                               sizeof(std::function<void()>));
}  // namespace

}  // namespace Zov::Scene::Ui::Content::Fx
