/*
 * Plays named clips as plain timing data, one AnimationState per clip. Access to the states starts
 * with states(), directly or through operator[], which merges in the authored clips the first
 * time. Play enables one state, Update advances the enabled ones, and playing_ names the clip last
 * played until it ends or Stop clears it.
 */
#include "platform/engine/legacy_animation.h"

#include <cmath>

#include "platform/engine/frame_loop.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"

namespace Engine {

namespace {
const bool kLegacyAnimationFields = [] {
  TemplateTypes::Register<Animation>().Field("clip", &Animation::clip);
  TemplateTypes::Register<AnimationClip>()
      .Field("clipName", &AnimationClip::clipName)
      .Field("length", &AnimationClip::length)
      .Field("loop", &AnimationClip::loop);
  return true;
}();
}  // namespace

void Animation::TakeAuthoredClips() const {
  if (authoredTaken_) return;
  // Set before the search, so the child components are scanned once; clips added below the object
  // later are not picked up.
  authoredTaken_ = true;
  (void)kLegacyAnimationFields;
  for (const auto& authored : GetComponentsInChildren<AnimationClip>(true)) {
    if (!authored || authored->clipName.empty()) continue;
    bool known = false;
    // Of several authored clips with one name, the first found is kept.
    for (const auto& s : states_) known = known || s.name == authored->clipName;
    if (known) continue;  // a clip added in code before keeps its values
    AnimationState state;
    state.name = authored->clipName;
    state.length = authored->length;
    state.loop = authored->loop;
    states_.push_back(state);
  }
}

void Animation::AddClip(const std::string& name, float length, bool loop) {
  // The lookup takes the authored clips first, so values given here replace authored ones of the
  // same name.
  if (AnimationState* s = (*this)[name]) {
    s->length = length;
    s->loop = loop;
    return;
  }
  AnimationState state;
  state.name = name;
  state.length = length;
  state.loop = loop;
  states_.push_back(state);
}

const std::vector<AnimationState>& Animation::states() const {
  TakeAuthoredClips();
  return states_;
}

std::vector<AnimationState>& Animation::states() {
  TakeAuthoredClips();
  return states_;
}

float Animation::DefaultClipLength() const {
  if (clip.empty()) return 0.0f;
  for (const auto& s : states()) {
    if (s.name == clip) return s.length;
  }
  return 0.0f;
}

bool Animation::HasClip(const std::string& name) const {
  for (const auto& s : states()) {
    if (s.name == name) return true;
  }
  return false;
}

AnimationState* Animation::operator[](const std::string& name) {
  for (auto& s : states()) {
    if (s.name == name) return &s;
  }
  return nullptr;
}

bool Animation::Play() { return !clip.empty() && Play(clip); }

bool Animation::Play(const std::string& name) {
  // Looked up before anything changes, so an unknown name leaves the current clip playing.
  AnimationState* target = (*this)[name];
  if (!target) return false;
  for (auto& s : states_) {
    s.enabled = false;
    s.weight = 0.0f;
  }
  target->time = 0.0f;
  target->enabled = true;
  target->weight = 1.0f;
  playing_ = name;
  return true;
}

void Animation::Stop() {
  for (auto& s : states()) {
    s.enabled = false;
    s.time = 0.0f;
  }
  playing_.clear();
}

void Animation::Sample() { ++samples_; }

void Animation::Update() { Update(static_cast<float>(FrameLoop::Main().Time().deltaTime)); }

void Animation::Update(float deltaTime) {
  for (auto& s : states()) {
    if (!s.enabled) continue;
    s.time += deltaTime;
    if (s.time < s.length) continue;
    // At length 2, a time of 1.9 plus a step of 0.3 gives 2.2 and wraps to 0.2. A looping clip of
    // length 0 fails this test and ends like a non-looping one, which keeps a zero divisor out of
    // fmod.
    if (s.loop && s.length > 0.0f) {
      s.time = std::fmod(s.time, s.length);
      continue;
    }
    // A clip played to its end stops there, rewound.
    s.enabled = false;
    s.weight = 0.0f;
    s.time = 0.0f;
    if (playing_ == s.name) playing_.clear();
  }
}

}  // namespace Engine
