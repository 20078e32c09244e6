/*
 * Tracks emission and particle life by clock readings instead of simulating particles. Play
 * records the start time; Stop, or a duration that has run out, turns emission off and sets when
 * the last particles die, and the alive queries compare that with the frame loop's time. Calls
 * with children apply the same per-system step to each live system found from the scene object.
 * Template fields are registered during static initialisation.
 */
#include "platform/engine/particle_system.h"

#include <algorithm>

#include "platform/engine/frame_loop.h"
#include "platform/engine/particle_system_renderer.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"

namespace Engine {

namespace {
double ParticleNow() { return FrameLoop::Main().Time().time; }

const bool kParticleFields = [] {
  TemplateTypes::Register<ParticleSystem>()
      .Field("duration", &ParticleSystem::duration)
      .Field("loop", &ParticleSystem::loop)
      .Field("playOnAwake", &ParticleSystem::playOnAwake)
      .Field("startLifetime", &ParticleSystem::startLifetime)
      .Custom("startColor",
              [](ParticleSystem& ps, const TemplateValue& value, const TemplateResolver& resolver) {
                // A template gives one colour, so both ends take it and color() returns it; the
                // mode is left as it was.
                ps.startColor.colorMin = ps.startColor.colorMax = TemplateValueAs<Color>(value, resolver);
              })
      .Field("startSize3D", &ParticleSystem::startSize3D)
      .Field("startSize", &ParticleSystem::startSize)
      .Field("startSizeX", &ParticleSystem::startSizeX)
      .Field("startSizeY", &ParticleSystem::startSizeY)
      .Field("startSizeZ", &ParticleSystem::startSizeZ)
      .Field("startSpeed", &ParticleSystem::startSpeed)
      .Field("startSizeRandomBetweenConstants", &ParticleSystem::startSizeRandomBetweenConstants)
      .Field("startSizeConstantMin", &ParticleSystem::startSizeConstantMin)
      .Field("startSizeConstantMax", &ParticleSystem::startSizeConstantMax)
      .Field("shapeScale", &ParticleSystem::shapeScale)
      .Field("shapeRadius", &ParticleSystem::shapeRadius);
  TemplateTypes::Register<ParticleSystemRenderer>().Inherits<Renderer>();
  return true;
}();

// Falls back to this system alone when it has no scene object to search from.
template <class Fn>
void ForSystems(ParticleSystem& self, bool withChildren, Fn fn) {
  if (!withChildren || !self.sceneObject()) {
    fn(self);
    return;
  }
  for (const auto& ps : self.sceneObject()->GetComponentsInChildren<ParticleSystem>(true))
    if (ps) fn(*ps.Get());
}
}  // namespace

ParticleSystem::ParticleSystem() { (void)kParticleFields; }

// Playing while already emitting restarts the duration from now.
void ParticleSystem::PlaySelf() {
  emitting_ = true;
  started_ = ParticleNow();
  particlesUntil_ = -1.0;
}

void ParticleSystem::StopSelf(ParticleSystemStopBehavior stopBehavior) {
  const double now = ParticleNow();
  if (stopBehavior == ParticleSystemStopBehavior::StopEmittingAndClear) {
    particlesUntil_ = -1.0;
  } else if (emitting_) {
    // With startLifetime 2, a stop at time 10 gives 12. The emitting_ check keeps a second stop at
    // 11 from moving that to 13.
    particlesUntil_ = startLifetime > 0.0f ? now + startLifetime : -1.0;
  }
  emitting_ = false;
}

bool ParticleSystem::isEmitting() const { return emitting_; }

bool ParticleSystem::AliveSelf() const {
  if (emitting_) return true;
  return particlesUntil_ >= 0.0 && ParticleNow() < particlesUntil_;
}

void ParticleSystem::Play(bool withChildren) {
  ForSystems(*this, withChildren, [](ParticleSystem& ps) { ps.PlaySelf(); });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior stopBehavior) {
  ForSystems(*this, withChildren, [stopBehavior](ParticleSystem& ps) { ps.StopSelf(stopBehavior); });
}

void ParticleSystem::Clear(bool withChildren) {
  // Only leftover particles go: a system that is emitting keeps emitting and still counts as
  // alive.
  ForSystems(*this, withChildren, [](ParticleSystem& ps) { ps.particlesUntil_ = -1.0; });
}

bool ParticleSystem::IsAlive(bool withChildren) const {
  if (!withChildren || !sceneObject()) return AliveSelf();
  const auto systems = sceneObject()->GetComponentsInChildren<ParticleSystem>(true);
  return std::any_of(systems.begin(), systems.end(), [](const Ref<ParticleSystem>& ps) { return ps && ps->AliveSelf(); });
}

void ParticleSystem::Update() {
  if (emitting_ && !loop && ParticleNow() - started_ >= static_cast<double>(duration)) {
    emitting_ = false;
    // Counted from the planned end, not from this frame: started at 10 with duration 5 and
    // lifetime 2, a frame at 15.3 still gives 17.
    particlesUntil_ = startLifetime > 0.0f ? started_ + duration + startLifetime : -1.0;
  }
}

}  // namespace Engine
