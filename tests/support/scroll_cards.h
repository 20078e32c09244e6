#pragma once
// A scene for tests of scrolling: a UI root with its camera on layer 5 of a
// 1920x1080 screen (1.5 pixels a unit), and under it a horizontal scroll view
// clipped to 400x200 units holding five 200x200 cards with colliders, side by
// side from the view's left edge ("Card0" .. "Card4").
#include <vector>

#include "platform/engine/scene_object.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/ui_root.h"

namespace ZovTest {

struct ScrollCards {
  Engine::Ref<Widgets::UiRoot> root;
  Engine::Ref<Widgets::Panel> panel;
  Engine::Ref<Widgets::ScrollView> scroll;
  Engine::Ref<Engine::SceneObject> content;
  std::vector<Engine::Ref<Engine::SceneObject>> cards;

  static ScrollCards Make();
};

}  // namespace ZovTest
