#include "platform/engine/particle_system.h"

#include "platform/engine/frame_loop.h"
#include "platform/engine/template.h"

namespace Engine {

namespace {
const bool kFields = [] {
  TemplateTypes::Register<ParticleSystem>()
      .Field("duration", &ParticleSystem::duration)
      .Field("loop", &ParticleSystem::loop)
      .Field("playOnAwake", &ParticleSystem::playOnAwake);
  return true;
}();
}  // namespace

void ParticleSystem::Play() {
  alive_ = true;
  started_ = FrameLoop::Main().Time().time;
}

void ParticleSystem::Update() {
  if (alive_ && !loop && FrameLoop::Main().Time().time - started_ >= static_cast<double>(duration)) alive_ = false;
}

}  // namespace Engine
