#pragma once
// A finger dragged across the middle of a ship factory page's tier carousel,
// as the production and the progress page tests swipe it.
#include <functional>

#include "platform/engine/camera.h"
#include "platform/engine/input.h"
#include "platform/engine/transform.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_roots.h"

namespace ShipFactoryTestSupport {

// Drags by `dx` units of the page across the carousel's middle; `step` runs
// one frame of the given seconds. Leaves the centring 60 frames to settle.
inline void SwipeCarousel(const Engine::Ref<Engine::Transform>& page, float dx,
                          const std::function<void(double)>& step) {
  const auto camera = Zov::UI_::Root()->UiCamera;
  const Engine::Vector3 middle(0, 300, 0);
  const Engine::Vector3 at = camera->WorldToScreenPoint(page->TransformPoint(middle));
  const Engine::Vector3 edge = camera->WorldToScreenPoint(page->TransformPoint(middle + Engine::Vector3(dx, 0, 0)));
  Engine::Input::BeginTouch(0, Engine::Vector2(at.x, at.y));
  step(0.02);
  for (int i = 1; i <= 8; ++i) {
    Engine::Input::MoveTouch(0, Engine::Vector2(at.x + (edge.x - at.x) * i / 8.0f, at.y));
    step(0.02);
  }
  Engine::Input::EndTouch(0, Engine::Vector2(edge.x, at.y));
  for (int i = 0; i < 60; ++i) step(0.02);
}

}  // namespace ShipFactoryTestSupport
