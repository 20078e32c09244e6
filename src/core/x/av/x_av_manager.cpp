/*
 * Turns a loaded target's animator states into clip records, selects one by index, and samples or
 * plays it. A load starts in the manager, which offers the target to its controllers in turn, then
 * tells the screens and the project which object was kept. The current controller is worked out on
 * every request from whether its target still has an animator, so nothing caches the choice. Keys
 * and screens act through that controller, and clip changes travel back through the manager. The
 * event catalogue, its example handler and the message registrations at the end are tied together
 * only by function names.
 */
#include "core/x/av/x_av_manager.h"

#include <cmath>
#include <stdexcept>
#include <typeindex>

#include "core/number/number.h"
#include "core/util/debug/debug.h"
#include "core/x/av/x_av_camera.h"
#include "platform/engine/animator.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/input.h"
#include "platform/engine/messages.h"
#include "platform/engine/number_format.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"

// ---- controllers --------------------------------------------------------

std::shared_ptr<XAVAnimInfo> XAVAnimationController::cur_ani_info() const {
  // Clear leaves index 0 with an empty list, so null is the normal answer while nothing is loaded.
  if (cur_ani_index < 0 || cur_ani_index >= static_cast<int32_t>(info_list.size())) return nullptr;
  return info_list[static_cast<size_t>(cur_ani_index)];
}

// Compares the clip object, not its name: a reload builds new clips, so one held from before is no
// longer found.
bool XAVAnimationController::IsExist(const std::shared_ptr<XAVClip>& clip) const {
  for (const auto& info : info_list) {
    if (info && info->clip == clip) return true;
  }
  return false;
}

void XAVAnimationController::Start() { ReloadTarget(target_object); }

void XAVAnimationController::ClearTarget() {
  // A target destroyed elsewhere still leaves its clip records here: they go
  // too, so the screens never list the clips of a dead target.
  if (!target_object.IsSet()) return;
  if (target_object) Engine::ObjectOps::Destroy(Engine::Ref<Engine::Object>(target_object));
  // A virtual call, so the animator controller also resets its paused time and playing flag.
  Clear();
}

// Lets go of the target without destroying it; ClearTarget is the one that destroys.
void XAVAnimationController::Clear() {
  target_object = {};
  info_list.clear();
  cur_ani_index = 0;
}

// Refuses every target. The controllers that inherit this make the manager's ReloadTarget pass on
// to the next one.
bool XAVAnimationController::ReloadTarget(const Engine::Ref<Engine::SceneObject>& target) {
  (void)target;
  return false;
}

// The first clip with the name wins; an unknown name leaves the selection as it was.
void XAVAnimationController::SelectClip(const std::string& name) {
  for (size_t i = 0; i < info_list.size(); ++i) {
    if (info_list[i] && info_list[i]->name() == name) {
      SelectClip(static_cast<int32_t>(i), true);
      return;
    }
  }
}

void XAVAnimationController::SelectClip(int32_t index, bool notify) {
  (void)index;
  (void)notify;
}

void XAVAnimationController::Sample(float time) { (void)time; }

void XAVAnimationController::OnKeyLeftRight(Engine::KeyCode key) {
  auto info = cur_ani_info();
  if (!info) return;
  const int step = key == Engine::KeyCode::LeftArrow ? -1 : (key == Engine::KeyCode::RightArrow ? 1 : 0);
  const int total = info->total_frame;
  // Adding 0.4 before truncating absorbs float error: a position computed as 14.9999 becomes
  // 15.3999 and so frame 15, not 14. At 0.5 s of a 1 s, 30-frame clip, Right gives frame 16 and
  // samples 16/30 s.
  const int frame = static_cast<int>(cur_ani_rate() * static_cast<float>(total) + 0.4f);
  const int next = Engine::Mathf::Clamp(frame + step, 0, total);
  const float length = cur_ani_length();
  Sample(total > 0 ? static_cast<float>(next) / static_cast<float>(total) * length : 0.0f);
  if (auto m = XAVManager::Instance(); m && m->ui_manager) m->ui_manager->UpdateTimeLine();
}

void XAVAnimationController::HandleKeys() {
  using Engine::Input;
  using Engine::KeyCode;
  if (Input::GetKeyUp(KeyCode::Space)) {
    if (IsPlaying()) {
      Pasue();
    } else {
      Play();
    }
    return;
  }
  const bool up = Input::GetKeyUp(KeyCode::UpArrow);
  if (up || Input::GetKeyUp(KeyCode::DownArrow)) {
    // With no clips this is -1: Down then ends at -1, which SelectClip ignores, and Up stays at 0.
    const int upper = static_cast<int>(info_list.size()) - 1;
    int index = cur_ani_index + (up ? -1 : 1);
    if (index < 0) {
      index = 0;
    } else if (index > upper) {
      index = upper;
    }
    // At either end of the list the index is unchanged and nothing is selected; selecting the same
    // clip again would rewind it to its start.
    if (index != cur_ani_index) SelectClip(index, true);
    return;
  }
  if (Input::GetKeyUp(KeyCode::LeftArrow)) {
    OnKeyLeftRight(KeyCode::LeftArrow);
  } else if (Input::GetKeyUp(KeyCode::RightArrow)) {
    OnKeyLeftRight(KeyCode::RightArrow);
  }
}

// Looked up on each call, so the result turns null as soon as the target or its animator is gone.
// Callers check it before use.
Engine::Animator* XAVAnimationController_Animator::animator() const {
  if (!target_object) return nullptr;
  auto a = target_object->GetComponent<Engine::Animator>();
  return a ? a.Get() : nullptr;
}

// XAVManager::controller() relies on this to decide whether this controller is the current one.
bool XAVAnimationController_Animator::IsValidAnimation() const { return animator() != nullptr; }

void XAVAnimationController_Animator::Clear() {
  XAVAnimationController::Clear();
  paused_time_ = 0.0f;
  playing_ = false;
}

// Rebuilds the clip list from the target's states. Returns false, leaving the controller empty,
// when there is no target or it has no animator; an animator without states still counts as
// loaded.
bool XAVAnimationController_Animator::ReloadTarget(const Engine::Ref<Engine::SceneObject>& given) {
  // Reloading without a target (the menu's reload) reads the current one again.
  const Engine::Ref<Engine::SceneObject> target = given ? given : target_object;
  // The target was copied first because this empties target_object, and Start passes that very
  // field as the argument.
  Clear();
  if (!target || !target->GetComponent<Engine::Animator>()) return false;
  target_object = target;
  // The events a state's template carries are the clip's stored events.
  const auto keys = target->GetComponentsInChildren<Engine::AnimationEventKey>(true);
  for (const auto& state : target->GetComponentsInChildren<Engine::AnimatorState>(true)) {
    // Each reload makes fresh clips from the template, so events stored since with
    // SetAnimationEvents stay on the old clip objects and are not carried over.
    auto clip = std::make_shared<XAVClip>();
    clip->name = state->stateName;
    clip->length = state->length;
    clip->frame_rate = kFrameRate;
    for (const auto& key : keys) {
      // Keys belong to a state by name alone, so two states with one name each get their own
      // copies of the same events.
      if (key->stateName != state->stateName) continue;
      auto e = std::make_shared<Engine::AnimationEvent>();
      e->functionName = key->functionName;
      e->stringParameter = key->stringParameter;
      e->intParameter = key->intParameter;
      e->floatParameter = key->floatParameter;
      e->time = key->time;
      clip->stored_events.push_back(std::move(e));
    }
    auto info = std::make_shared<XAVAnimInfo>();
    info->clip = clip;
    // At least one frame, as frame stepping divides by this count: 0.5 s gives 15, while 0.01 s
    // rounds to 0 and is raised to 1.
    info->total_frame = std::max(1, Zov::Number::RoundToInt32(state->length * kFrameRate));
    info->LoadAnimEvent(false);
    info_list.push_back(std::move(info));
  }
  // No clip notification here: when the manager loads a target, it announces the new target itself
  // after this returns.
  if (!info_list.empty()) SelectClip(0, false);
  return true;
}

void XAVAnimationController_Animator::SelectClip(int32_t index, bool notify) {
  if (index < 0 || index >= static_cast<int32_t>(info_list.size())) return;
  // Set before sampling, because Sample finds the clip through this index. The playing flag is
  // kept, so a playing controller goes on with the new clip from its start.
  cur_ani_index = index;
  Sample(0.0f);
  if (notify) {
    if (auto m = XAVManager::Instance()) m->OnAnimationClipChanaged();
  }
}

float XAVAnimationController_Animator::cur_ani_time() const {
  auto* a = animator();
  auto info = cur_ani_info();
  if (!a || !info) return 0.0f;
  if (!playing_) return paused_time_;
  // The animator may be in a state other than the selected clip; its time would then belong to the
  // wrong clip, so 0 is given.
  return a->CurrentState() == info->name() ? static_cast<float>(a->StateTime()) : 0.0f;
}

float XAVAnimationController_Animator::cur_ani_length() const {
  auto info = cur_ani_info();
  return info && info->clip ? info->clip->length : 1.0f;
}

float XAVAnimationController_Animator::cur_ani_rate() const {
  const float length = cur_ani_length();
  // The position as a fraction of the clip: 0.5 s into 2 s is 0.25. A clip of zero length gives 0
  // instead of dividing by zero.
  return length > 0.0f ? cur_ani_time() / length : 0.0f;
}

void XAVAnimationController_Animator::Sample(float time) {
  auto* a = animator();
  auto info = cur_ani_info();
  if (!a || !info) return;
  const float length = cur_ani_length();
  // The animator takes the position as a fraction, not in seconds: 1.5 s of a 3 s clip is passed
  // as 0.5.
  a->Play(info->name(), 0, length > 0.0f ? time / length : 0.0f);
  paused_time_ = time;
  if (!playing_) a->enabled(false);
}

void XAVAnimationController_Animator::Play() {
  auto* a = animator();
  if (!a || !cur_ani_info()) return;
  // Only needed when the animator is not already in the selected state; otherwise it resumes where
  // it stands. While paused, Sample disables the animator, so enabling it must come last.
  if (a->CurrentState() != cur_ani_info()->name()) Sample(paused_time_);
  playing_ = true;
  a->enabled(true);
}

void XAVAnimationController_Animator::Pasue() {
  auto* a = animator();
  if (!a) return;
  // Must be read before playing_ is cleared, since cur_ani_time returns the old paused time once
  // the flag is false.
  paused_time_ = cur_ani_time();
  playing_ = false;
  a->enabled(false);
}

void XAVAnimationController_Animator::Stop() {
  // Pausing first clears the playing flag, so the Sample that rewinds also leaves the animator
  // disabled.
  Pasue();
  Sample(0.0f);
}

// Tells what was last asked for: it stays true until Pasue, Stop or Clear, even if the animator
// has left the clip's state.
bool XAVAnimationController_Animator::IsPlaying() const { return playing_; }

// ---- project ------------------------------------------------------------

void XAVProjectBase::InitProject() { (void)XAVManager::Instance(); }

void XAVProjectBase::ClearCharacter() {
  // Goes through the manager so that the controllers drop the target and the screens are told.
  if (auto m = XAVManager::Instance()) m->ClearTarget();
}

std::shared_ptr<XAVAnimationEventInfo> XAVProjectBase::GetEventInfo(const std::string& function_name) const {
  // If two entries share a function name, the first added is found.
  for (const auto& info : event_info_list) {
    if (info && info->function_name == function_name) return info;
  }
  return nullptr;
}

void XAVProjectExample::InitEvent(const Engine::Ref<Engine::SceneObject>& target) {
  (void)target;
  using P = XAVAnimationEventInfo::Param;
  using T = XAVAnimationEventInfo::ParamType;
  // This runs at project start and again on each target change; without clearing, every entry
  // would be listed again.
  ClearEvent();
  AddEventInfo(std::make_shared<XAVAnimationEventInfo>(
      "Hit", std::vector<std::shared_ptr<P>>{std::make_shared<P>("rate", XAVArg(1.0f))}));
  AddEventInfo(std::make_shared<XAVAnimationEventInfo>("Shot"));
  AddEventInfo(std::make_shared<XAVAnimationEventInfo>(
      "Custom", std::vector<std::shared_ptr<P>>{std::make_shared<EventParam_Custom>("key")}));
  // The Simple entries have one unnamed parameter, which the handler takes from the event field of
  // that type. Hit and Custom have named parameters, which the handler parses out of the event's
  // text.
  AddEventInfo(std::make_shared<XAVAnimationEventInfo>(
      "SimpleInt", std::vector<std::shared_ptr<P>>{std::make_shared<P>(T::Int)}));
  AddEventInfo(std::make_shared<XAVAnimationEventInfo>(
      "SimpleFloat", std::vector<std::shared_ptr<P>>{std::make_shared<P>(T::Float)}));
  AddEventInfo(std::make_shared<XAVAnimationEventInfo>(
      "SimpleString", std::vector<std::shared_ptr<P>>{std::make_shared<P>(T::String)}));
}

void XAVProjectExample::ResetCamera() {
  if (main_camera) main_camera->ResetCamera();
}

void XAVProjectBase::InitEventFromMethods(const Engine::Component* t) {
  ClearEvent();
  if (!t) return;
  using Kind = Engine::Messages::ParamKind;
  using Type = XAVAnimationEventInfo::ParamType;
  // typeid on the dereferenced pointer gives the object's actual class, so a handler held through
  // a base reference still yields its own operations.
  for (const auto& m : Engine::Messages::MethodsOf(std::type_index(typeid(*t)))) {
    if (m.param == Kind::None) {
      AddEventInfo(std::make_shared<XAVAnimationEventInfo>(m.name));
      continue;
    }
    const Type type = m.param == Kind::Int     ? Type::Int
                      : m.param == Kind::Float ? Type::Float
                      : m.param == Kind::Text  ? Type::String
                                               : Type::None;
    if (type == Type::None) continue;
    AddEventInfo(std::make_shared<XAVAnimationEventInfo>(
        m.name, std::vector<std::shared_ptr<XAVAnimationEventInfo::Param>>{
                    std::make_shared<XAVAnimationEventInfo::Param>(type)}));
  }
}

// Picks the handler by function name and passes the one event field it reads; an unknown name does
// nothing.
void XAVExampleEventHandler::OnAnimationEvent(const Engine::AnimationEvent& e) {
  try {
    if (e.functionName == "Hit") {
      Hit(e.stringParameter);
    } else if (e.functionName == "Shot") {
      Shot(e.stringParameter);
    } else if (e.functionName == "Custom") {
      Custom(e.stringParameter);
    } else if (e.functionName == "SimpleInt") {
      SimpleInt(e.intParameter);
    } else if (e.functionName == "SimpleFloat") {
      SimpleFloat(e.floatParameter);
    } else if (e.functionName == "SimpleString") {
      SimpleString(e.stringParameter);
    }
  } catch (const std::invalid_argument& error) {
    // Only std::invalid_argument is caught; any other exception reaches the caller.
    Debug::LogError(std::string("animation event ") + e.functionName + ": " + error.what());
  }
}

// ---- manager ------------------------------------------------------------

Engine::Ref<XAVAnimationController> XAVManager::controller() const {
  // The legacy controller inherits an IsValidAnimation that is false, so in practice the choice is
  // between the animator controller and the one without animation.
  if (controller_legacy && controller_legacy->IsValidAnimation()) return controller_legacy.As<XAVAnimationController>();
  if (controller_animator && controller_animator->IsValidAnimation()) {
    return controller_animator.As<XAVAnimationController>();
  }
  return controller_no_ani.As<XAVAnimationController>();
}

void XAVManager::ReloadTarget(const Engine::Ref<Engine::SceneObject>& target) {
  // The first controller to accept the target ends the search. With an empty target, the animator
  // controller reads its current one again.
  if (!(controller_legacy && controller_legacy->ReloadTarget(target))) {
    if (!(controller_animator && controller_animator->ReloadTarget(target))) {
      if (controller_no_ani) controller_no_ani->ReloadTarget(target);
    }
  }
  auto c = controller();
  // Reports the object the controller holds rather than the argument, which is empty when the
  // current target is merely reloaded.
  OnTargetChanged(c ? c->target_object : Engine::Ref<Engine::SceneObject>());
}

// Clears each controller, not just the current one: once a target has been destroyed elsewhere,
// controller() no longer picks the controller that still lists its clips.
void XAVManager::ClearTarget() {
  if (controller_legacy) controller_legacy->ClearTarget();
  if (controller_animator) controller_animator->ClearTarget();
  if (controller_no_ani) controller_no_ani->ClearTarget();
  if (ui_manager) ui_manager->OnTargetCleared();
}

// Only passes the notice on; ClearTarget does the clearing.
void XAVManager::OnTargetCleared() {
  if (ui_manager) ui_manager->OnTargetCleared();
}

void XAVManager::OnTargetChanged(const Engine::Ref<Engine::SceneObject>& target) {
  // Screens come before the project, so a screen that reads the event catalogue in this call sees
  // it as it was before the project rebuilds it.
  if (ui_manager) ui_manager->OnTargetChanged(target);
  if (project) project->OnTargetChanged(target);
}

void XAVManager::OnAnimationClipChanaged() {
  if (ui_manager) ui_manager->OnAnimationClipChanaged();
}

void XAVManager::OnAnimationEventChanaged() {
  if (ui_manager) ui_manager->OnAnimationEventChanaged();
}

// Passes on each reference the class declares; a new one needs a line here too, or visitors will
// not reach it.
void XAVManager::VisitReferences(Engine::ReferenceVisitor& v) {
  v(project);
  v(ui_manager);
  v(controller_legacy);
  v(controller_animator);
  v(controller_no_ani);
}

void XAVManager::Start() {
  // Returns the main loop to normal speed, so a time scale set earlier does not carry over into
  // playback here.
  Engine::FrameLoop::Main().MutableTime().timeScale = 1.0;
  if (project) project->InitProject();
}

// ---- helpers ------------------------------------------------------------

std::string XAVHelper::GetTargetName() {
  auto target = GetTarget();
  return target ? target->name() : std::string();
}

// Follows the current controller, so the result is empty without a manager or when that controller
// holds no target.
Engine::Ref<Engine::SceneObject> XAVHelper::GetTarget() {
  auto m = XAVManager::Instance();
  auto c = m ? m->controller() : Engine::Ref<XAVAnimationController>();
  return c ? c->target_object : Engine::Ref<Engine::SceneObject>();
}

std::shared_ptr<XAVClip> XAVHelper::GetCurAnimationClip() {
  auto m = XAVManager::Instance();
  auto c = m ? m->controller() : Engine::Ref<XAVAnimationController>();
  auto info = c ? c->cur_ani_info() : nullptr;
  return info ? info->clip : nullptr;
}

// Orders by time alone. Events at the same time compare equal, so only a stable sort keeps their
// relative order.
int XAVHelper::CompareAnimationEvent(const Engine::AnimationEvent& a, const Engine::AnimationEvent& b) {
  if (a.time < b.time) return -1;
  if (a.time > b.time) return 1;
  return 0;
}

XAVEventArray XAVHelper::GetAnimationEvents(const std::shared_ptr<XAVClip>& clip) {
  // Adding to or removing from the returned array leaves the clip alone until SetAnimationEvents,
  // but editing a record in it changes the clip's event at once.
  return clip ? clip->stored_events : XAVEventArray{};
}

void XAVHelper::SetAnimationEvents(const std::shared_ptr<XAVClip>& clip, const XAVEventArray& events) {
  if (clip) clip->stored_events = events;
}

std::string XAVHelper::ToFrameTimeString(int32_t frame, float frameRate) {
  // The rate is cut to a whole number, so 29.97 counts as 29. Frame 95 at 30 gives "3:05"; a rate
  // of 0 puts all the frames after "0:".
  const int32_t rate = static_cast<int32_t>(frameRate);
  const int32_t seconds = rate != 0 ? frame / rate : 0;
  const int32_t frames = frame - seconds * rate;
  return std::to_string(seconds) + ":" + Engine::NumberFormat::Format(frames, "D2");
}

std::string XAVHelper::ToFrameTimeString(float time, float frameRate) {
  const float seconds = std::floor(time);
  // The part after the colon is the fraction of a second counted in frames: 2.5 s at 30 gives
  // "2:15". Halves round to the even number, so 0.125 s at 100 is 12.5 and gives "0:12".
  const auto frames = Zov::Number::RoundEvenToInt32((time - seconds) * frameRate);
  return std::to_string(static_cast<int32_t>(seconds)) + ":" + Engine::NumberFormat::Format(frames, "D2");
}

std::string XAVHelper::ToTimeString(float time) { return Engine::NumberFormat::Format(time, "0.##"); }

void XAVProjectExample::VisitReferences(Engine::ReferenceVisitor& v) {
  v(main_camera);
}

void XAVAnimationController::VisitReferences(Engine::ReferenceVisitor& v) { v(target_object); }

namespace {
// The example handler is placed on the sample characters' templates.
const bool kAvTemplateTypes = [] {
  // The constant exists so that this registration runs during static initialisation, without
  // anyone calling it.
  Engine::TemplateTypes::Register<XAVExampleEventHandler>("XAVExampleEventHandler");
  using H = XAVExampleEventHandler;
  // These names must match the ones compared in OnAnimationEvent and listed in the example
  // catalogue. Their order here is the order in which a catalogue built from the handler lists
  // them.
  Engine::Messages::Register<H>("Hit", &H::Hit);
  Engine::Messages::Register<H>("Shot", &H::Shot);
  Engine::Messages::Register<H>("Custom", &H::Custom);
  Engine::Messages::Register<H>("SimpleInt", &H::SimpleInt);
  Engine::Messages::Register<H>("SimpleFloat", &H::SimpleFloat);
  Engine::Messages::Register<H>("SimpleString", &H::SimpleString);
  return true;
}();
}  // namespace
