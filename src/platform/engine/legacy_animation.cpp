#include "platform/engine/legacy_animation.h"

#include "platform/engine/template.h"

namespace Engine {

namespace {
const bool kLegacyAnimationFields = [] {
  TemplateTypes::Register<Animation>().Field("clip", &Animation::clip);
  return true;
}();
}  // namespace

void Animation::AddClip(const std::string& name, float length) {
  if (AnimationState* s = (*this)[name]) {
    s->length = length;
    return;
  }
  states_.push_back(AnimationState{name, length});
}

bool Animation::HasClip(const std::string& name) const {
  for (const auto& s : states_) {
    if (s.name == name) return true;
  }
  return false;
}

AnimationState* Animation::operator[](const std::string& name) {
  for (auto& s : states_) {
    if (s.name == name) return &s;
  }
  return nullptr;
}

bool Animation::Play() { return !clip.empty() && Play(clip); }

bool Animation::Play(const std::string& name) {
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
  for (auto& s : states_) {
    s.enabled = false;
    s.time = 0.0f;
  }
  playing_.clear();
}

void Animation::Sample() { ++samples_; }

}  // namespace Engine
