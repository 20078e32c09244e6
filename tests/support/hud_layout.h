#pragma once
// What a whole HUD shows wrongly on one screen: a drawn piece of one frame
// over a piece of a frame beside it, or a drawn piece outside the safe area.
// The look test and the start-up test both measure a HUD this way.
#include <optional>
#include <string>
#include <vector>

#include "core/ui/ui_frame.h"
#include "platform/engine/camera.h"
#include "platform/engine/math.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/widget.h"

namespace Widgets {
class Label;
}

namespace ZovTest {

// A screen: its size and its safe area, in pixels from the bottom left.
struct HudScreen {
  int width, height;
  Engine::Rect safeArea;
};

// A widget's box on the screen (pixels from the bottom left), cut by every
// panel above it that cuts what is drawn (a soft clip): a scrolled list's
// widget counts only with its visible part. A panel that only keeps its
// contents in place cuts nothing. False when nothing of it is left.
bool ShownBox(const Engine::Ref<Widgets::Widget>& widget, const Engine::Ref<Engine::Camera>& camera, float& x0,
              float& y0, float& x1, float& y1);

// Where on the screen (pixels from the bottom left) `label` draws its link
// `url`: a point inside the link, none when the label draws no such link.
std::optional<Engine::Vector2> LinkScreenPoint(const Engine::Ref<Widgets::Label>& label, const std::string& url,
                                               const Engine::Ref<Engine::Camera>& camera);

// A frame's name without the "(Clone)" its instances carry.
std::string HudFrameName(const Engine::Ref<Vantel::Framework::UI::UiFrame>& frame);

// A drawn piece (a sprite, a texture, a shown text, a drawn widget) and the
// frame it belongs to, the nearest frame above it.
struct HudPiece {
  Engine::Ref<Vantel::Framework::UI::UiFrame> frame;
  std::string name;
  float x0, y0, x1, y1;
};

// Every drawn piece under `root` with something of it shown.
std::vector<HudPiece> HudPieces(const Engine::Ref<Engine::SceneObject>& root, const Engine::Ref<Engine::Camera>& camera);

// One line per fault, sorted, each once: "<frame>/<piece> leaves the safe
// area (...)" or "<frame>/<piece> (...) covers <frame>/<piece> (...)". A
// frame holds what lies inside it (a menu's backdrop its entries, a button
// its red dot), and a piece that covers the whole screen is a backdrop.
std::vector<std::string> HudLayoutFaults(const std::vector<HudPiece>& pieces, const HudScreen& screen);

}  // namespace ZovTest
