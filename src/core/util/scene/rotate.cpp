/*
 * Start takes the angles once; Update then advances that stored copy and writes it back whole,
 * overriding rotation set elsewhere.
 */
#include "core/util/scene/rotate.h"

#include "platform/engine/frame_loop.h"
#include "platform/engine/transform.h"

void Rotate::Start() { angle = transform()->eulerAngles(); }

void Rotate::Update() {
  angle.y += static_cast<float>(Engine::FrameLoop::Main().Time().deltaTime) * 100.0f;
  transform()->eulerAngles(angle);
}
