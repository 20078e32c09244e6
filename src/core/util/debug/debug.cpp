/*
 * Holds the parts of the logging class that need the engine's drawing and debugger calls, which
 * are built only with ZOV_ACTIVE_LOG; the build check alone exists in every build.
 */
#include "core/util/debug/debug.h"

#if ZOV_ACTIVE_LOG
#include "platform/engine/debug_draw.h"
#endif

bool Debug::isDebugBuild() {
#if ZOV_ACTIVE_LOG
  return true;
#else
  return false;
#endif
}

#if ZOV_ACTIVE_LOG
// In builds without the log levels the header declares these names as templates that refuse to
// compile, so these bodies must stay inside the #if.
void Debug::Break() { Engine::BreakIntoDebugger(); }

void Debug::DebugBreak() { Engine::BreakIntoDebugger(); }

void Debug::ClearDeveloperConsole() { Engine::ClearDeveloperConsole(); }

void Debug::DrawLine(const Engine::Vector3& start, const Engine::Vector3& end) {
  Engine::DrawDebugLine(start, end, Engine::Color::white(), 0.0f, true);
}

void Debug::DrawLine(const Engine::Vector3& start, const Engine::Vector3& end, const Engine::Color& color,
                     float duration, bool depthTest) {
  Engine::DrawDebugLine(start, end, color, duration, depthTest);
}

// The direction is used at full length: (1,0,0) with (0,2,0) ends at (1,2,0).
void Debug::DrawRay(const Engine::Vector3& start, const Engine::Vector3& dir) {
  Engine::DrawDebugLine(start, start + dir, Engine::Color::white(), 0.0f, true);
}

void Debug::DrawRay(const Engine::Vector3& start, const Engine::Vector3& dir, const Engine::Color& color,
                    float duration, bool depthTest) {
  Engine::DrawDebugLine(start, start + dir, color, duration, depthTest);
}
#endif
