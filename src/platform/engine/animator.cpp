#include "platform/engine/animator.h"

#include "platform/engine/frame_loop.h"
#include "platform/engine/template.h"

namespace Engine {

namespace {
const bool kFields = [] {
  TemplateTypes::Register<Animator>();
  TemplateTypes::Register<AnimatorState>()
      .Field("stateName", &AnimatorState::stateName)
      .Field("length", &AnimatorState::length)
      .Field("nextState", &AnimatorState::nextState);
  return true;
}();
}  // namespace

int32_t Animator::StringToHash(const std::string& name) {
  (void)kFields;
  // FNV-1a over the bytes: stable across runs, so a stored hash compares.
  uint32_t hash = 2166136261u;
  for (unsigned char c : name) {
    hash ^= c;
    hash *= 16777619u;
  }
  return static_cast<int32_t>(hash);
}

void Animator::Play(const std::string& stateName) {
  current_ = stateName;
  started_ = FrameLoop::Main().Time().time;
  ++plays_;
  const int32_t hash = StringToHash(stateName);
  // A listener may remove itself (or another) while it runs.
  auto listeners = listeners_;
  for (const auto& [id, listener] : listeners) {
    bool still = false;
    for (const auto& entry : listeners_) still = still || entry.first == id;
    if (still && listener) listener(hash);
  }
}

void Animator::Update() {
  if (current_.empty()) return;
  for (const auto& state : GetComponentsInChildren<AnimatorState>(true)) {
    if (!state || state->stateName != current_) continue;
    if (state->nextState.empty()) return;
    if (FrameLoop::Main().Time().time - started_ >= static_cast<double>(state->length)) Play(state->nextState);
    return;
  }
}

int64_t Animator::AddStateListener(StateListener listener) {
  const int64_t id = ++nextListener_;
  listeners_.emplace_back(id, std::move(listener));
  return id;
}

void Animator::RemoveStateListener(int64_t id) {
  std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}

}  // namespace Engine
