/*
 * Builds the scene from the root down, adding each object under one that already exists, and
 * returns references to its parts.
 */
#include "support/scroll_cards.h"

#include <string>

#include "platform/engine/camera.h"
#include "platform/engine/screen.h"
#include "platform/widgets/box_collider.h"
#include "platform/widgets/ui_camera.h"
#include "platform/widgets/widget_tools.h"
#include "support/ui_root_with_camera.h"

namespace ZovTest {

ScrollCards ScrollCards::Make() {
  using namespace Widgets;
  ScrollCards s;
  // Set before the root is made, because UiRootWithCamera updates the root's scale as its last
  // step.
  Engine::Screen::SetResolution(1920, 1080);
  s.root = UiRootWithCamera("UI Root", 5);

  auto view = WidgetTools::AddChild(s.root->sceneObject(), "View");
  s.panel = view->AddComponent<Panel>();
  s.panel->clipping = Clipping::SoftClip;
  s.panel->baseClipRegion({0, 0, 400, 200});
  s.scroll = view->AddComponent<ScrollView>();
  s.scroll->movement = ScrollView::Movement::Horizontal;
  s.content = WidgetTools::AddChild(view, "Cards");
  for (int i = 0; i < 5; ++i) {
    auto w = WidgetTools::AddWidget<Widget>(s.content, 1);
    w->sceneObject()->name("Card" + std::to_string(i));
    w->SetDimensions(200, 200);
    // The centres are -100, 100, 300, 500 and 700. Card0 spans -200 to 0, starting at the left
    // edge of the clip, so the first two cards fill the view and the other three start outside it.
    w->transform()->localPosition({-100.0f + 200.0f * i, 0, 0});
    w->sceneObject()->AddComponent<BoxCollider>();
    w->ResizeCollider();
    s.cards.push_back(w->sceneObject());
  }
  return s;
}

}  // namespace ZovTest
